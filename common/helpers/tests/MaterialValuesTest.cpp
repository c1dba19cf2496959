// The ranges of the material values every module calculates with, at both
// bounds: zero is refused (a value must be positive), the largest value of
// the code tables is taken and the value just beyond it refused, with a
// message naming the property, the value, the material and the range. The
// bounds are stated here independently of the module's table, so a wrong
// bound there fails.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "RangeBounds.h"
#include "helpers/MaterialValues.h"

using kostra::testing::BoundCases;
using kostra::testing::BoundText;

namespace {

struct Expected {
    const char* shortName;
    double max;
    const char* unit;
};

// The largest values of the tables: C100/115 has f_ck 100 and f_ctm 5.2
// N/mm² (DIN 1045-1 Tabelle 9; EN 1992-1-1 Tabelle 3.1 ends at C90/105 with
// 90 and 5.0), its tangent modulus 45 200 N/mm², the moduli bounded by 50 000;
// B 55 of DIN 1045:1988 has beta_R 30 and beta_WN 55 N/mm² (Tabelle 12);
// f_yk at most 600 N/mm² (EN 1992-1-1 Annex C, Tabelle C.1: 400 to 600),
// beta_S of BSt 500 is 500 N/mm² (DIN 1045:1988 Tabelle 6); the steel modulus
// 210 000 N/mm²; the heaviest unit weight that of steel, 78.5 kN/m³; a bar of
// 50 mm has 19.6 cm², the bar areas end at 20 cm².
const Expected kExpected[] = {
    {"fck", 100, "N/mm²"},     {"fctm", 5.2, "N/mm²"},    {"Ecm", 50000, "N/mm²"}, {"Ec0m", 50000, "N/mm²"},
    {"beta_r", 30, "N/mm²"},   {"beta_wn", 55, "N/mm²"},  {"fyk", 600, "N/mm²"},   {"beta_s", 500, "N/mm²"},
    {"E", 210000, "N/mm²"},    {"gamma", 78.5, "kN/m³"},  {"As", 20, "cm²"},
};

}  // namespace

TEST(MaterialValues, EachPropertyIsTakenUpToItsTableValueAndRefusedBeyond) {
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(e.shortName);
        const MaterialValueRange* range = FindMaterialValueRange(e.shortName);
        ASSERT_NE(range, nullptr);
        EXPECT_EQ(range->max, e.max);
        EXPECT_STREQ(range->unit, e.unit);
        // Zero is the lower bound, itself refused: a strength or modulus of 0
        // divides or designs nothing.
        for (const auto& c : BoundCases(0.0, e.max, false)) {
            SCOPED_TRACE(c.which);
            const bool taken = c.value > 0.0 && c.value <= e.max;
            const std::string message = MaterialValueMessage("C30/37", e.shortName, c.value);
            EXPECT_EQ(message.empty(), taken) << message;
            if (!taken)
                EXPECT_NE(message.find(std::string("Der Materialwert ") + e.shortName + " = " + BoundText(c.value) +
                                       " " + e.unit + " von \"C30/37\" liegt nicht zwischen 0 (ausgeschlossen) und " +
                                       BoundText(e.max) + " " + e.unit + "."),
                          std::string::npos)
                    << message;
        }
    }
    EXPECT_EQ(FindMaterialValueRange("fcm"), nullptr);
}

// Values that are no numbers, infinite or not positive are refused for every
// property; one the tables do not bound is only checked for that.
TEST(MaterialValues, NoNumberInfinityOrNotPositiveIsRefused) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const char* property : {"fck", "fcm"}) {
        SCOPED_TRACE(property);
        for (const double v : {-30.0, -0.0, inf, -inf, nan})
            EXPECT_FALSE(MaterialValueMessage("C30/37", property, v).empty()) << v;
        EXPECT_EQ(MaterialValueMessage("C30/37", property, 38.0), "");
    }
    EXPECT_EQ(MaterialValueMessage("C30/37", "fcm", 1e6), "");
    EXPECT_EQ(MaterialValueMessage("C30/37", "fcm", -1.0),
              "Der Materialwert fcm = -1 von \"C30/37\" ist keine positive Zahl.");

    // The stored text: read whole or refused, naming what it holds.
    EXPECT_EQ(MaterialValueMessage("C30/37", "fck", std::string("30")), "");
    for (const char* text : {"abc", "", "  ", "30abc", "1e400"}) {
        SCOPED_TRACE(text);
        const std::string message = MaterialValueMessage("C30/37", "fck", std::string(text));
        EXPECT_FALSE(message.empty());
        EXPECT_NE(message.find("fck"), std::string::npos) << message;
        EXPECT_NE(message.find("C30/37"), std::string::npos) << message;
    }
    EXPECT_EQ(MaterialValueMessage("C30/37", "fck", std::string("abc")),
              "Der Materialwert fck von \"C30/37\" ist keine Zahl (\"abc\").");
}
