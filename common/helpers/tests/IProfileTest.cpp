/*
 * Builds sections from web and flange plates and checks line count, area and two further values
 * that must be zero; a flange of zero thickness adds no line.
 */
#include "helpers/IProfile.h"

#include <gtest/gtest.h>

#include "orv/orv.h"

TEST(IProfile, BuildsCentredFlangedSections) {
    struct Case {
        const char* name;
        double h, tw, bo, to, bu, tu, r;
        int lines;
        double area;  // cm²
    };
    const Case cases[] = {
        // The plates of IPE 200 (EN 10365): A = 28.48 cm².
        {"IPE 200", 20, 0.56, 10, 0.85, 10, 0.85, 1.2, 3, 28.48},
        // A T: web 20 x 1 under a flange 10 x 2: A = 10 * 2 + 18 * 1.
        {"T", 20, 1, 10, 2, 0, 0, 0, 2, 38.0},
        {"web only", 20, 1, 10, 0, 10, 0, 0, 1, 20.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int o = MakeIProfile(c.h, c.tw, c.bo, c.to, c.bu, c.tu, c.r);
        ASSERT_GE(o, 0);
        EXPECT_EQ(ORV_PRO_GetnWLine(o), c.lines);
        double v[24];
        ASSERT_EQ(ORVEXT_GetValues(o, v), 0);
        // For IPE 200, flanges 17, web 18.3 * 0.56 = 10.248 and fillets (4 - pi) * 1.2² = 1.236
        // sum to 28.484, within the tolerance.
        EXPECT_NEAR(v[0], c.area, 0.005);
        EXPECT_NEAR(v[4], 0.0, 1e-12);
        EXPECT_NEAR(v[5], 0.0, 1e-12);
        ORV_PRO_Delete(o);
    }
}
