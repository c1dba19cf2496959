#include "materials/ProfileDimensions.h"

#include <gtest/gtest.h>

#include "ProfileTestLibrary.h"
#include "helpers/VectorSearch.h"
#include "materials/CStdProfile.h"
#include "orv_tables/ProfileShapes.h"

// The global library reads the shipped standard database; its values are
// centimetres, these functions answer millimetres.
TEST(ProfileDimensions, ExtentsAndSizesInMillimetres) {
    double w = -1, h = -1, v = -1;
    EXPECT_EQ(GetProfileExtents("IPE", "IPE 200", &w, &h, &v), 0);
    EXPECT_NEAR(w, 100.0, 1e-9);
    EXPECT_NEAR(h, 200.0, 1e-9);
    EXPECT_NEAR(v, 100.0, 1e-9);  // the top edge lies 100 mm above the centroid
    double size[2];
    GetProfileSize("ipe", "ipe 200", size);
    EXPECT_NEAR(size[0], 1000.0, 1e-9);
    EXPECT_NEAR(size[1], 2000.0, 1e-9);
    XYVector outline;
    GetProfileOutline("HEB", "HEB 300", XY{0, 0}, outline, 1000);
    EXPECT_NEAR(MaxX(outline) - MinX(outline), 300.0, 1e-9);

    // OrvReg failing the part record: no value, everything else as before.
    orv::test::FailNext("ORV_PRO_GetResultTqs");
    EXPECT_EQ(GetProfileExtents("IPE", "IPE 200", &w, &h, &v), 0);
    EXPECT_EQ(v, 0.0);
    EXPECT_NEAR(w, 100.0, 1e-9);

    // Unknown profiles.
    EXPECT_EQ(GetProfileExtentsByIndex(-1, 0, &w, &h, &v), -1);
    EXPECT_EQ(w + h + v, 0.0);
    GetProfileOutlineByIndex(-1, 0, XY{0, 0}, outline, 1000);
    EXPECT_TRUE(outline.empty());
    EXPECT_EQ(GetProfileTqsValue("IPE", "IPE 999"), 0.0);
}

TEST(ProfileDimensions, PlateAndLegDimensions) {
    struct Case {
        const char *series, *name;
        double bo, bu, hs, to, tu, ts, r;
    };
    const Case cases[] = {
        {"IPE", "IPE 200", 100, 100, 183, 8.5, 8.5, 5.6, 12},  // EN 10365 plate dimensions
        {"RHS", "RHS 200x100x8", 0, 100, 200, 0, 0, 0, 0},     // type 3: the outline's width and height
        {"IPE", "IPE 999", 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double d[7];
        GetSectionDimensions(c.series, c.name, &d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6]);
        const double expected[7] = {c.bo, c.bu, c.hs, c.to, c.tu, c.ts, c.r};
        for (int i = 0; i < 7; ++i) EXPECT_NEAR(d[i], expected[i], 1e-9) << i;
    }
    double first, second, t;
    GetLegDimensions("L ungleichschenklig", "L 60x40x6", &first, &second, &t);
    EXPECT_NEAR(first, 40.0, 1e-9);
    EXPECT_NEAR(second, 60.0, 1e-9);
    EXPECT_NEAR(t, 6.0, 1e-9);
    GetLegDimensions("IPE", "IPE 200", &first, &second, &t);  // not an angle: outline height and width
    EXPECT_NEAR(first, 200.0, 1e-9);
    EXPECT_NEAR(second, 100.0, 1e-9);
    EXPECT_EQ(t, 0.0);
}

TEST(ProfileDimensions, RadiusFoldsTheNonZeroPlateRadii) {
    profiletest::Root root;  // the database lives in a temporary folder
    // An I-section whose web carries the radii 1.2, 0, 1.8, 0 (database values).
    const std::string db = profiletest::WriteDatabase(root.dir.file("radii.yxw"), {{"\\Radien\\R", [](int o) {
        orv::shapes::MakeRolledI(o, 200, 100, 5.6, 8.5, 0);
        ORVdefWLine web;
        ORV_PRO_GetWLine(o, 0, &web);
        ORV_PRO_Init(o, 0);
        web.r0 = 1.2;
        web.r2 = 1.8;
        ORV_PRO_AddWLine(o, web);
        ORV_PRO_AddWLine(o, ORVdefWLine{0, -5, -9.575, 5, -9.575, 0.85, 0.85, 0, 0, 0, 0});
        ORV_PRO_AddWLine(o, ORVdefWLine{0, -5, 9.575, 5, 9.575, 0.85, 0.85, 0, 0, 0, 0});
    }}});
    const int h = g_StdProfile.AddDatabase(db, TRUE);
    double d[7];
    GetSectionDimensions("Radien", "R", &d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6]);
    EXPECT_NEAR(d[6], 15.0, 1e-9);  // (1.2 + 1.8) / 2 times 10
    g_StdProfile.RemoveDatabase(h);
}
