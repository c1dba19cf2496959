#include "orv/orv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TempDir.h"
#include "draw/CDC.h"
#include "orv_tables/ProfileShapes.h"
#include "orv_tables/ProfileTables.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

std::string standardDatabase() { return std::string(KOSTRA_SOURCE_DIR) + "/data/profil.yxw"; }

// An object loaded from a database, deleted with the guard.
struct Loaded {
    int object = ORV_PRO_Create();
    ~Loaded() { ORV_PRO_Delete(object); }
};

}  // namespace

// Values the section tables publish (ArcelorMittal / EN 10365, DIN 1026-1,
// EN 10056-1), compared within the rounding of their last digit. OrvReg
// computes them from the outline of the shipped database's objects.
TEST(Orv, ComputesThePublishedSectionValuesOfTheStandardDatabase) {
    struct Case {
        const char* member;
        double A, Iy, Iz, It, Iw, Avz;  // cm², cm⁴, cm⁶; a negative value is not compared
        double tolA, tolIy, tolIz, tolIt, tolIw, tolAvz;
    };
    const Case cases[] = {
        {"\\IPE\\IPE 200", 28.48, 1943, 142.4, 6.98, 12990, 14.00, 0.005, 0.5, 0.05, 0.005, 5, 0.005},
        {"\\HEB\\HEB 300", 149.1, 25170, 8563, 185.0, 1688000, 47.43, 0.05, 5, 0.5, 0.05, 500, 0.005},
        {"\\UPN\\UPN 200", 32.2, 1910, 148, -1, -1, -1, 0.05, 1.0, 0.5, 0, 0, 0},
        {"\\L gleichschenklig\\L 100x10", 19.2, 177, 177, -1, -1, -1, 0.05, 0.5, 0.5, 0, 0, 0},
    };
    const int db = ORV_DB_Open(standardDatabase().c_str(), 0);
    ASSERT_GE(db, 0) << orv::LastError();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        Loaded o;
        ASSERT_EQ(ORV_DB_GetProject(db, c.member, o.object), 0);
        ASSERT_EQ(ORV_PRO_Calculate(o.object), 0);
        ORVdefGqs g{};
        ASSERT_EQ(ORV_PRO_GetResultGqs(o.object, &g), 0);
        EXPECT_NEAR(g.A, c.A, c.tolA);
        EXPECT_NEAR(g.Ayy, c.Iy, c.tolIy);
        EXPECT_NEAR(g.Azz, c.Iz, c.tolIz);
        if (c.It >= 0) {
            EXPECT_NEAR(g.Ito + g.Itg, c.It, c.tolIt);
            EXPECT_NEAR(g.Aww, c.Iw, c.tolIw);
            EXPECT_NEAR(g.Bzz, c.Avz, c.tolAvz);
        }
    }
    // Centroid distances and principal values: UPN 200 e = 2.01 cm from the
    // back of the web; L 100x10 e = 2.82 cm, Iu = 280 cm⁴, Iv = 73.0 cm⁴.
    Loaded upn, angle;
    ORV_DB_GetProject(db, "\\UPN\\UPN 200", upn.object);
    ORV_DB_GetProject(db, "\\L gleichschenklig\\L 100x10", angle.object);
    double v[24];
    ASSERT_EQ(ORVEXT_GetValues(upn.object, v), 0);
    EXPECT_NEAR(v[4] - v[6], 2.01, 0.005);
    ASSERT_EQ(ORVEXT_GetValues(angle.object, v), 0);
    EXPECT_NEAR(v[4] - v[6], 2.82, 0.005);
    EXPECT_NEAR(v[9] - v[5], 2.82, 0.005);
    EXPECT_NEAR(v[14], 280, 0.5);
    EXPECT_NEAR(v[15], 73.0, 0.05);
    EXPECT_NEAR(std::fabs(v[16]), 45.0, 1e-9);
    ORV_DB_Close(db);
}

// The shipped database is what the dimension tables give: a change of either
// shows here until the file is written again with orv_make_profiles.
TEST(Orv, ShippedStandardDatabaseMatchesTheDimensionTables) {
    TempDir dir;
    ASSERT_EQ(orv::tables::WriteStandardDatabase(dir.file("profil.yxw")), 0);
    EXPECT_EQ(ReadFileBytes(dir.file("profil.yxw")), ReadFileBytes(standardDatabase()));
}

TEST(Orv, OutlineOfAnISectionHasTheRootFilletsAsArcs) {
    Loaded o;
    orv::shapes::MakeRolledI(o.object, 200, 100, 5.6, 8.5, 12);
    int n = 0;
    ASSERT_EQ(ORV_PRO_GetDrawingPoints(o.object, nullptr, &n), n);
    std::vector<ORVdefDrawPt> pts(static_cast<std::size_t>(n));
    ASSERT_EQ(ORV_PRO_GetDrawingPoints(o.object, pts.data(), &n), n);
    // 12 corners, four of them rounded (tangent, centre, tangent), the start repeated.
    ASSERT_EQ(n, 8 + 4 * 3 + 1);
    EXPECT_EQ(pts.front().type, 0);
    EXPECT_EQ(pts.back().y, pts.front().y);
    EXPECT_EQ(pts.back().z, pts.front().z);
    int arcs = 0;
    double ymin = 1e9, ymax = -1e9, zmin = 1e9, zmax = -1e9;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        if (std::abs(pts[i].type) == 2) {
            ++arcs;
            // Both tangent points lie on the root radius 1.2 cm around the centre.
            EXPECT_NEAR(std::hypot(pts[i - 1].y - pts[i].y, pts[i - 1].z - pts[i].z), 1.2, 1e-12);
            EXPECT_NEAR(std::hypot(pts[i + 1].y - pts[i].y, pts[i + 1].z - pts[i].z), 1.2, 1e-12);
            continue;
        }
        ymin = std::min(ymin, pts[i].y);
        ymax = std::max(ymax, pts[i].y);
        zmin = std::min(zmin, pts[i].z);
        zmax = std::max(zmax, pts[i].z);
    }
    EXPECT_EQ(arcs, 4);
    EXPECT_NEAR(ymax - ymin, 10.0, 1e-12);
    EXPECT_NEAR(zmax - zmin, 20.0, 1e-12);
}

TEST(Orv, ShapeRecordDescribesTheSectionFamily) {
    struct Case {
        const char* name;
        void (*build)(int);
        int ptyp;
        double hs, ts, bo, to, bu, tu;
    };
    const Case cases[] = {
        {"IPE 200", [](int o) { orv::shapes::MakeRolledI(o, 200, 100, 5.6, 8.5, 12); }, ORV_PTYP_I, 18.3, 0.56, 10, 0.85,
         10, 0.85},
        {"UPN 200", [](int o) { orv::shapes::MakeChannel(o, 200, 75, 8.5, 11.5, 11.5, 6, 0.08); }, ORV_PTYP_U, 17.7,
         0.85, 7.5, 1.15, 7.5, 1.15},
        // Angles: bo the horizontal leg, hs + ts the vertical one.
        {"L 60x40x6", [](int o) { orv::shapes::MakeAngle(o, 60, 40, 6, 6, 3); }, ORV_PTYP_L, 5.4, 0.6, 4, 0.6, 0, 0},
        {"RHS 200x100x8", [](int o) { orv::shapes::MakeRectangularHollow(o, 200, 100, 8); }, ORV_PTYP_RHS, 18.4, 0.8,
         10, 0.8, 10, 0.8},
        {"CHS 168.3x8", [](int o) { orv::shapes::MakeCircularHollow(o, 168.3, 8); }, ORV_PTYP_CHS, 16.83, 0.8, 0, 0, 0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loaded o;
        c.build(o.object);
        ORVdefSqs s{};
        ASSERT_EQ(ORV_PRO_GetResultSqs(o.object, &s), 0);
        EXPECT_EQ(s.Ptyp, c.ptyp);
        EXPECT_NEAR(s.hs, c.hs, 1e-9);
        EXPECT_NEAR(s.ts, c.ts, 1e-9);
        EXPECT_NEAR(s.bo, c.bo, 1e-9);
        EXPECT_NEAR(s.to, c.to, 1e-9);
        EXPECT_NEAR(s.bu, c.bu, 1e-9);
        EXPECT_NEAR(s.tu, c.tu, 1e-9);
    }
}

TEST(Orv, DatabaseKeepsFoldersAndMembersInOrderAcrossSaving) {
    TempDir dir;
    const std::string path = dir.file("own.yxw");
    int db = ORV_DB_Open(path.c_str(), 1);
    ASSERT_GE(db, 0);
    Loaded o;
    orv::shapes::MakeAngle(o.object, 50, 50, 5, 7, 3.5);
    ORV_PRO_SetWLineGroup(o.object, 1, 1, "Schenkel");
    ORV_PRO_SetWLineParam(o.object, 1, 1, 7);
    EXPECT_EQ(ORV_DB_MakeFolder(db, "\\Walz\\IPE"), 0);
    EXPECT_EQ(ORV_DB_AddProject(db, "\\zweiter", o.object), 0);
    EXPECT_EQ(ORV_DB_AddProject(db, "\\Walz\\IPE\\L 50", o.object), 0);
    EXPECT_EQ(ORV_DB_AddProject(db, "\\erster", o.object), 0);
    EXPECT_EQ(ORV_DB_AddProject(db, "\\erster", o.object), -1);     // already there
    EXPECT_EQ(ORV_DB_AddProject(db, ("\\" + std::string(36, 'n')).c_str(), o.object), -1);
    // A carriage return at a name's end would stand before the file's line
    // end and be read as part of it: the name is kept without it.
    EXPECT_EQ(ORV_DB_AddProject(db, "\\dritter\r", o.object), 0);
    // Folders are found regardless of case; a new one lies below the one found.
    EXPECT_EQ(ORV_DB_AddProject(db, "\\walz\\Neu\\L 60", o.object), 0);
    ASSERT_EQ(ORV_DB_Save(db, nullptr), 0);
    ORV_DB_Close(db);

    db = ORV_DB_Open(path.c_str(), 0);
    ASSERT_GE(db, 0);
    char name[36];
    std::vector<std::string> listed;
    for (int r = ORV_DB_GetFirstFolderMember(db, "", name); r != -1; r = ORV_DB_GetNextFolderMember(db, name))
        listed.push_back(std::string(r ? "folder " : "object ") + name);
    EXPECT_EQ(listed, (std::vector<std::string>{"folder Walz", "object zweiter", "object erster", "object dritter"}));
    char found[260];
    ASSERT_NE(ORV_DB_FindFirstMember(db, "l 50", found), 0);
    EXPECT_STREQ(found, "\\Walz\\IPE\\L 50");
    EXPECT_EQ(ORV_DB_FindFirstMember(db, "L 51", found), 0);

    Loaded back;
    ASSERT_EQ(ORV_DB_GetProject(db, "\\walz\\ipe\\L 50", back.object), 0);
    ASSERT_EQ(ORV_PRO_GetnWLine(back.object), 2);
    char group[36];
    int param = 0;
    ORV_PRO_GetWLineGroup(back.object, 1, group);
    ORV_PRO_GetWLineParam(back.object, 1, &param);
    EXPECT_STREQ(group, "Schenkel");
    EXPECT_EQ(param, 7);
    ORVdefGqs a{}, b{};
    ORV_PRO_GetResultGqs(o.object, &a);
    ORV_PRO_GetResultGqs(back.object, &b);
    EXPECT_EQ(a.A, b.A);  // numbers are written so that they read back exactly
    EXPECT_EQ(ORV_DB_GetProject(db, "\\Walz\\L 50", back.object), -1);
    // What is saved reads back equal: saved again, the file is the same.
    const std::string again = dir.file("again.yxw");
    ASSERT_EQ(ORV_DB_Save(db, again.c_str()), 0);
    EXPECT_EQ(ReadFileBytes(again), ReadFileBytes(path));
    ORV_DB_Close(db);
}

TEST(Orv, MissingOrCorruptFilesDoNotOpen) {
    TempDir dir;
    struct Case {
        const char* file;
        const char* bytes;  // null: no file
        int mode;
        const char* reason;
    };
    const Case cases[] = {
        {"missing.yxw", nullptr, 0, "no such file"},
        {"text.yxw", "hello\n", 0, "not a cross-section database"},
        {"number.yxw", "ORV-DB 1\nF\t\\A\nO\t\\A\\x\nL\t0\t1\t2\t3\t4\t5\t6\t0\t0\t0\tzz\t0\t\n", 0, "line 4: bad number"},
        {"orphan.yxw", "ORV-DB 1\nO\t\\B\\x\n", 1, "line 2: object outside a known folder"},
        {"junk.yxw", "ORV-DB 1\nQ\tstuff\n", 3, "line 2: unknown record"},
        // A line parameter beyond an int is refused before it is converted
        // (1e300 was converted regardless: undefined behaviour).
        {"param.yxw", "ORV-DB 1\nF\t\\A\nO\t\\A\\x\nL\t0\t1\t2\t3\t4\t5\t6\t0\t0\t0\t0\t1e300\t\n", 0,
         "line 4: bad line parameter"},
        {"param2.yxw", "ORV-DB 1\nF\t\\A\nO\t\\A\\x\nL\t0\t1\t2\t3\t4\t5\t6\t0\t0\t0\t0\t2147483648\t\n", 0,
         "line 4: bad line parameter"},
        {"param3.yxw", "ORV-DB 1\nF\t\\A\nO\t\\A\\x\nL\t0\t1\t2\t3\t4\t5\t6\t0\t0\t0\t0\t-3e9\t\n", 0,
         "line 4: bad line parameter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = c.bytes ? dir.write(c.file, c.bytes) : dir.file(c.file);
        EXPECT_EQ(ORV_DB_Open(path.c_str(), c.mode), -1);
        EXPECT_EQ(orv::LastError(), path + ": " + c.reason);
    }
    // The ends of the int range are taken.
    const int ok = ORV_DB_Open(
        dir.write("edge.yxw", "ORV-DB 1\nF\t\\A\nO\t\\A\\x\nL\t0\t1\t2\t3\t4\t5\t6\t0\t0\t0\t0\t-2147483648\t\n")
            .c_str(),
        0);
    EXPECT_GE(ok, 0) << orv::LastError();
    ORV_DB_Close(ok);
    // Writing modes start an empty database when the file is missing, and creates it on saving.
    const int db = ORV_DB_Open(dir.file("new.yxw").c_str(), 1);
    ASSERT_GE(db, 0);
    char name[36];
    EXPECT_EQ(ORV_DB_GetFirstFolderMember(db, "", name), -1);
    EXPECT_EQ(ORV_DB_Save(db, nullptr), 0);
    ORV_DB_Close(db);
    EXPECT_EQ(ReadFileBytes(dir.file("new.yxw")), "ORV-DB 1\n");
}

TEST(Orv, ObjectsCountTheirPointsMoveAndFailOnRequest) {
    Loaded o;
    int n = 0;
    EXPECT_EQ(ORV_PRO_GetDrawingPoints(o.object, nullptr, &n), 0);  // no lines, no outline
    EXPECT_EQ(ORV_PRO_Calculate(o.object), -1);
    orv::shapes::MakeRolledI(o.object, 100, 100, 6, 10, 12);
    ORV_PRO_Move(o.object, 3.0, -2.0);
    double v[24];
    ASSERT_EQ(ORVEXT_GetValues(o.object, v), 0);
    EXPECT_NEAR(v[4], 3.0, 1e-12);
    EXPECT_NEAR(v[5], -2.0, 1e-12);
    ORVdefTqs t{};
    orv::test::FailNext("ORV_PRO_GetResultTqs");
    EXPECT_EQ(ORV_PRO_GetResultTqs(o.object, 0, &t), -1);
    EXPECT_EQ(ORV_PRO_GetResultTqs(o.object, 0, &t), 0);
    EXPECT_NEAR(t.yc, 3.0, 1e-12);
    EXPECT_EQ(ORV_PRO_GetnTqe(o.object, 0), 3);
    ORVdefTqe e{};
    ASSERT_EQ(ORV_PRO_GetResultTqe(o.object, 0, 0, &e), 0);
    EXPECT_DOUBLE_EQ(e.r0, 1.2);
    EXPECT_EQ(ORV_PRO_Delete(o.object), o.object);
    EXPECT_EQ(ORV_PRO_Delete(o.object), -1);
    o.object = ORV_PRO_Create();
}

TEST(Orv, TirsaDrawsTheOutlineIntoTheContextSet) {
    Loaded o;
    orv::shapes::MakeRectangularHollow(o.object, 100, 100, 5);  // outer corners r = 7.5 mm, inner 5 mm
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    Tirsa_SetDevice(&dc);
    EXPECT_EQ(Tirsa_DrawSection(o.object, 0, 10.0), 0);  // 10 device units per cm
    Tirsa_SetDevice(nullptr);
    EXPECT_EQ(Tirsa_DrawSection(-5, 0, 10.0), -1);
    // Two contours, each with four quarter arcs in 9 chords of 10 degrees.
    ASSERT_EQ(dc.GetRecording().Items().size(), 2u);
    const draw::Box box = dc.GetRecording().Bounds();
    EXPECT_NEAR(box.right - box.left, 100.0, 1.0);
    EXPECT_NEAR(box.bottom - box.top, 100.0, 1.0);
    ASSERT_FALSE(orv::test::DrawnSections().empty());
    EXPECT_EQ(orv::test::DrawnSections().back().object, o.object);
}
