/*
 * Checks the factor TimberKindFactor gives for a timber kind and three numbers, and how
 * ReplaceMissingMaterialName repairs a name its database level lacks. The first test runs through
 * a table of inputs and expected factors; the second brings a small database with two concretes.
 */
#include "materials/MaterialHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "MateTestDatabases.h"

using matetest::Database;
using matetest::Databases;
using matetest::Objekt;
using matetest::Prop;

TEST(MaterialHelpers, TimberKindFactorFollowsTheTables) {
    struct Case {
        const char* kind;
        double v;
        int code;
        double w;
        double factor;
    };
    // The two LH rows sit on either side of a step: v 450 still gives 0.5, v 451 already 0.7.
    const Case cases[] = {
        {"BS", 500, 3, 1, 0.55},
        {"BS", 300, 32, 1, 0.7},
        {"NH", 200, 3, 2, 0.975},  // 0.65 * sqrt(450/200) * sqrt(20/20)
        {"NH", 300, 3, 2, 0.8},
        {"FSH", 500, 32, 1, 0.7},
        {"FSH", 300, 3, 2, 0.65 * std::sqrt(1.5)},
        {"LH", 450, 1, 1, 0.5},
        {"LH", 451, 1, 1, 0.7},
        {"FSH", 500, 1, 1, 0.0},
        {"nh", 500, 1, 1, 0.0},  // kinds compare case-sensitively
        {"BS", 100, 5, 1, 0.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " v " << c.v << " code " << c.code);
        EXPECT_NEAR(TimberKindFactor(c.kind, c.v, c.code, c.w), c.factor, 1e-12);
    }
}

TEST(MaterialHelpers, AMissingNameBecomesTheLevelsDefault) {
    // The default mark is on the second object, so getting C25/30 below proves that the mark
    // decides and not the order.
    Databases db(Database("Beton", "Normalbeton", "EC2",
                          Objekt("C20/25", "0", Prop("fck", "20")) +
                              Objekt("C25/30", "1", Prop("fck", "25"), " default=\"1\"")),
                 "");
    std::string name = "C20/25";
    EXPECT_FALSE(ReplaceMissingMaterialName("EC2", "Beton", "Normalbeton", &name));
    EXPECT_EQ(name, "C20/25");
    name = "C99/99";
    EXPECT_TRUE(ReplaceMissingMaterialName("EC2", "Beton", "Normalbeton", &name));
    EXPECT_EQ(name, "C25/30");
    // The database has an EC2 level only, so under DIN 1045-1 there is no default to take and the
    // unknown name stays.
    name = "C99/99";
    EXPECT_FALSE(ReplaceMissingMaterialName("DIN 1045-1", "Beton", "Normalbeton", &name));
    EXPECT_EQ(name, "C99/99");
}
