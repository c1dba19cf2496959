/*
 * Checks CIdxPro, which wraps an integer section handle, against the section library itself:
 * sections are built by direct library calls or read from a small database file, passed through
 * the wrapper and read back. Centring, cloning, storage, contour, document output and drawing are
 * covered. Handles are released by explicit Delete calls. The message box and drawing logs are
 * shared test state, so they are reset before their entries are counted.
 */
#include "materials/CIdxPro.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ProfileTestLibrary.h"
#include "materials/CProfileDBCache.h"
#include "orv_tables/ProfileShapes.h"
#include "win/msgbox.h"

using profiletest::Root;

namespace {

// A flat bar 1 x 2 centred on (cy, cz).
void bar(int o, double cy, double cz) {
    ORV_PRO_Init(o, 0);
    ORVdefWLine l;
    // One upright line from cz - 1 to cz + 1 with constant thickness, so by symmetry its centroid
    // is exactly (cy, cz).
    l.y1 = l.y2 = cy;
    l.z1 = cz - 1.0;
    l.z2 = cz + 1.0;
    l.t1 = l.t2 = 1.0;
    ORV_PRO_AddWLine(o, l);
}

}  // namespace

TEST(CIdxPro, MovesToTheCentroidOnlyBeyondOneHundredth) {
    struct Case {
        double y, z;
        double movedY, movedZ;
    };
    // In the first case both offsets stay below 0.01 and must survive unchanged; in the second,
    // 0.02 exceeds the limit and the section moves to the origin.
    const Case cases[] = {{0.005, -0.008, 0.005, -0.008}, {0.02, 0.0, 0.0, 0.0}};
    for (const Case& c : cases) {
        const int o = ORV_PRO_Create();
        bar(o, c.y, c.z);
        CIdxPro pro;
        pro.SetHandle(o);
        double v[24];
        // Entries 4 and 5 hold the centroid's y and z, which show whether SetHandle moved the
        // section.
        ORVEXT_GetValues(o, v);
        EXPECT_NEAR(v[4], c.movedY, 1e-12);
        EXPECT_NEAR(v[5], c.movedZ, 1e-12);
        pro.Delete();
        EXPECT_EQ(pro.GetHandle(), -1);
    }
}

TEST(CIdxPro, CloneCopiesLinesGroupsAndParametersAndCentres) {
    const int o = ORV_PRO_Create();
    orv::shapes::MakeRolledI(o, 200, 100, 5.6, 8.5, 12);
    ORV_PRO_Move(o, 5.0, 1.0);
    // Each line gets its own group and parameter, G0 with 10 up to G2 with 12, so a lost or
    // swapped entry shows in the clone.
    for (int i = 0; i < 3; ++i) {
        const std::string g = "G" + std::to_string(i);
        ORV_PRO_SetWLineGroup(o, i, i, g.c_str());
        ORV_PRO_SetWLineParam(o, i, i, 10 + i);
    }
    CIdxPro source;
    // The handle is set directly because SetHandle would centre the section at once. The source
    // stays at its offset, and the zero centroid checked below must come from Clone.
    source.m_handle = o;
    CIdxPro clone = source.Clone();
    ASSERT_NE(clone.GetHandle(), o);
    ASSERT_EQ(ORV_PRO_GetnWLine(clone.GetHandle()), 3);
    for (int i = 0; i < 3; ++i) {
        char g[36];
        int param = 0;
        ORV_PRO_GetWLineGroup(clone.GetHandle(), i, g);
        ORV_PRO_GetWLineParam(clone.GetHandle(), i, &param);
        EXPECT_EQ(std::string(g), "G" + std::to_string(i));
        EXPECT_EQ(param, 10 + i);
    }
    double v[24];
    ORVEXT_GetValues(clone.GetHandle(), v);
    EXPECT_NEAR(v[4], 0.0, 1e-12);
    EXPECT_NEAR(v[5], 0.0, 1e-12);
    // IPE 200 (EN 10365): A 28.48, Iy 1943, Iz 142.4; It 6.98.
    EXPECT_EQ(clone.GetValuesText(), "A=28.48 Iy=1943.17 Iz=142.37 It=6.98 ym=0.00 zm=0.00 phi=0.00");
    // Without a handle the text still comes out, with zeros, and cloning gives another object
    // without a handle.
    CIdxPro empty;
    EXPECT_EQ(empty.GetValuesText(), "A=0.00 Iy=0.00 Iz=0.00 It=0.00 ym=0.00 zm=0.00 phi=0.00");
    EXPECT_EQ(empty.Clone().GetHandle(), -1);
    clone.Delete();
    source.Delete();
}

TEST(CIdxPro, LoadsAndStoresMembersUnderTheirFolders) {
    Root root;
    const std::string db = profiletest::WriteDatabase(root.dir.file("walz.yxw"), {{"\\Walz\\IPE 100", profiletest::Ipe100}});
    struct Case {
        const char* folder;
        const char* stored;  // the member SaveToDatabase writes
    };
    // A folder with or without the leading backslash must lead to the same member, and an empty
    // folder puts the member at the root.
    const Case cases[] = {{"Walz", "\\Walz\\IPE 100"}, {"\\Walz", "\\Walz\\IPE 100"}, {"", "\\IPE 100"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        CIdxPro pro;
        pro.LoadFromDatabase(db, "Walz", "IPE 100");
        ASSERT_EQ(ORV_PRO_GetnWLine(pro.GetHandle()), 3);
        pro.SaveToDatabase(root.dir.file("out.yxw"), c.folder, "IPE 100");
        // Reads the member back through the library directly, so the stored path is checked
        // without relying on LoadFromDatabase.
        const int h = ORV_DB_Open(root.dir.file("out.yxw").c_str(), 0);
        const int probe = ORV_PRO_Create();
        EXPECT_EQ(ORV_DB_GetProject(h, c.stored, probe), 0);
        ORV_PRO_Delete(probe);
        ORV_DB_Close(h);
        pro.Delete();
    }
    // After the loads and saves the cache entry must have no users left.
    EXPECT_EQ(g_ProfileDBCache.UseCount(0), 0);
}

TEST(CIdxPro, ContourFailureIsShownAndLeavesTheOutlineEmpty) {
    win::test::ResetMessageBoxes();
    CIdxPro pro;
    pro.Create(FALSE);
    orv::shapes::MakeRolledI(pro.GetHandle(), 200, 100, 5.6, 8.5, 12);
    // The point put in beforehand must be replaced, not added to: the count expected below is 8 +
    // 20 + 1 = 29.
    std::vector<double> y{1.0}, z{1.0};
    pro.GetContour(y, z, 3);
    EXPECT_EQ(y.size(), 8u + 4u * (2u + 3u) + 1u);  // sharp corners, each fillet as its ends and three points, the start again
    // The outline still holds those 29 points when the next library call is made to fail, so an
    // empty result proves that GetContour clears it.
    orv::test::FailNext("ORV_PRO_GetDrawingPoints");
    pro.GetContour(y, z, 3);
    EXPECT_TRUE(y.empty());
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].text, "GetContour::GetDrawingPoints failed");

    const QVDOMHANDLE doc = QVDOM_CreateDoc("x");
    const QVDOMHANDLE e = QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "profil");
    // The failed contour must not harm the section: its area and its three plates are still
    // written.
    pro.WriteToDom(e, "D:\\db.yxw", "\\Walz", "IPE 200");
    EXPECT_EQ(QVDOM_GetString(e, "DBPath"), "D:\\db.yxw");
    EXPECT_NEAR(QVDOM_GetDouble(e, "A"), 28.48, 0.005);
    EXPECT_EQ(QVDOM_GetDouble(e, "Ptyp"), 0.0);
    int plates = 0;
    for (QVDOMHANDLE b = QVDOM_FindFirstChild(e, "blech"); b; b = QVDOM_FindNextChild(b, "blech")) ++plates;
    EXPECT_EQ(plates, 3);
    QVDOM_CloseDoc(doc);
    orv::test::ResetDrawnSections();
    pro.Draw(4, 0.5);
    ASSERT_EQ(orv::test::DrawnSections().size(), 1u);
    EXPECT_EQ(orv::test::DrawnSections()[0].mode, 4);
    pro.Delete();
}
