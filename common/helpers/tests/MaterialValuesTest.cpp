// The ranges of the material values every module calculates with, at both
// bounds: zero is refused where a value must be positive, each bound of the
// code tables is taken and the value just beyond it refused, with a message
// naming the property, the value, the material and the range. The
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
    double min;  // positive: 0, itself refused
    double max;
    const char* unit;
    bool positive;
};

// The ranges of the tables: C100/115 has f_ck 100 (f_ck,cube 115, f_cm 108)
// and f_ctm 5.2 N/mm², f_ctk;0,05 3.7 and f_ctk;0,95 6.8 (DIN 1045-1 Tabelle
// 9; EN 1992-1-1 Tabelle 3.1 ends at C90/105 with 90 and 5.0), its tangent
// modulus 45 200 N/mm², the moduli bounded by 50 000; B 55 of DIN 1045:1988
// has beta_R 30 and beta_WN 55 N/mm² (Tabelle 12); f_yk at most 600 N/mm²
// (EN 1992-1-1 Annex C, Tabelle C.1: 400 to 600), beta_S of BSt 500 is 500
// N/mm² (DIN 1045:1988 Tabelle 6); the steel modulus 210 000 N/mm²; the
// heaviest unit weight that of steel, 78.5 kN/m³; a bar of 50 mm has 19.6
// cm², the bar areas end at 20 cm². Partial factors: gamma_c 1.5 / 1.2 (EN
// 1992-1-1 Tabelle 2.1N) up to 1.67 for C100/115 (DIN 1045-1 5.3.3 (9)),
// gamma_s 1.15 / 1.0; strains: eps_c2 -2.0 to -2.6 and eps_cu2 -3.5 to -2.2
// per mille (EN 1992-1-1 Tabelle 3.1, DIN 1045-1 Tabelle 9), the exponent n
// 2.0 to 1.4.
const Expected kExpected[] = {
    {"fck", 0, 100, "N/mm²", true},        {"fctm", 0, 5.2, "N/mm²", true},
    {"Ecm", 0, 50000, "N/mm²", true},      {"Ec0m", 0, 50000, "N/mm²", true},
    {"beta_r", 0, 30, "N/mm²", true},      {"beta_wn", 0, 55, "N/mm²", true},
    {"fyk", 0, 600, "N/mm²", true},        {"beta_s", 0, 500, "N/mm²", true},
    {"E", 0, 210000, "N/mm²", true},       {"gamma", 0, 78.5, "kN/m³", true},
    {"As", 0, 20, "cm²", true},            {"fcm", 0, 108, "N/mm²", true},
    {"fctk_005", 0, 3.7, "N/mm²", true},   {"fctk_095", 0, 6.8, "N/mm²", true},
    {"gamma_cg", 1, 2, "", false},         {"gamma_ca", 1, 2, "", false},
    {"gamma_sg", 1, 1.5, "", false},       {"gamma_sa", 1, 1.5, "", false},
    {"epsilon_c2", -3.5, -1.5, "‰", false}, {"epsilon_c2u", -3.5, -2.0, "‰", false},
    {"n", 1, 2, "", false},
};

// The value as a message shows one outside its range: six digits, or the
// shortest exact text where six would read as inside ("0.1" for 0.099999999).
std::string outsideText(double value, double min, double max) {
    const std::string six = BoundText(value);
    const double shown = std::stod(six);
    return shown >= min && shown <= max ? kostra::testing::NumberText(value) : six;
}

std::string withUnit(const std::string& number, const char* unit) {
    return *unit ? number + " " + unit : number;
}

}  // namespace

TEST(MaterialValues, EachPropertyIsTakenWithinItsTableRangeAndRefusedBeyond) {
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(e.shortName);
        const MaterialValueRange* range = FindMaterialValueRange(e.shortName);
        ASSERT_NE(range, nullptr);
        EXPECT_EQ(range->min, e.min);
        EXPECT_EQ(range->max, e.max);
        EXPECT_STREQ(range->unit, e.unit);
        EXPECT_EQ(range->positive, e.positive);
        // With positive, zero is the lower bound, itself refused: a strength
        // or modulus of 0 divides or designs nothing.
        for (const auto& c : BoundCases(e.min, e.max, false)) {
            SCOPED_TRACE(c.which);
            const bool taken = c.value <= e.max && (e.positive ? c.value > 0.0 : c.value >= e.min);
            const std::string message = MaterialValueMessage("C30/37", e.shortName, c.value);
            EXPECT_EQ(message.empty(), taken) << message;
            const std::string lower = e.positive ? "0 (ausgeschlossen)" : BoundText(e.min);
            if (!taken)
                EXPECT_EQ(message, std::string("Der Materialwert ") + e.shortName + " = " +
                                       withUnit(outsideText(c.value, e.min, e.max), e.unit) +
                                       " von \"C30/37\" liegt nicht zwischen " + lower + " und " +
                                       withUnit(BoundText(e.max), e.unit) + ".");
        }
    }
    EXPECT_EQ(FindMaterialValueRange("eta1"), nullptr);
    // Where the material was read follows its name; a partial factor of 0
    // (f_yd = f_yk / 0) or of 1000 (3,107 cm² for a small beam) is refused.
    EXPECT_EQ(MaterialValueMessage("B500B", "gamma_sg", 0.0, "Materialdatenbank user.material.dat"),
              "Der Materialwert gamma_sg = 0 von \"B500B\" (Materialdatenbank user.material.dat) liegt nicht "
              "zwischen 1 und 1.5.");
    EXPECT_NE(MaterialValueMessage("B500B", "gamma_sg", 1150.0), "");
    // A modulus of 1e308 is named in six digits, not in its 309.
    EXPECT_EQ(MaterialValueMessage("C30/37", "Ecm", 1e308),
              "Der Materialwert Ecm = 1e+308 N/mm² von \"C30/37\" liegt nicht zwischen 0 (ausgeschlossen) und "
              "50000 N/mm².");
}

// Values that are no numbers, infinite or not positive are refused for every
// property; one the tables do not bound is only checked for that.
TEST(MaterialValues, NoNumberInfinityOrNotPositiveIsRefused) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const char* property : {"fck", "eta1"}) {
        SCOPED_TRACE(property);
        for (const double v : {-30.0, -0.0, inf, -inf, nan})
            EXPECT_FALSE(MaterialValueMessage("C30/37", property, v).empty()) << v;
        EXPECT_EQ(MaterialValueMessage("C30/37", property, 38.0), "");
    }
    EXPECT_EQ(MaterialValueMessage("C30/37", "eta1", 1e6), "");
    EXPECT_EQ(MaterialValueMessage("C30/37", "eta1", -1.0),
              "Der Materialwert eta1 = -1 von \"C30/37\" ist keine positive Zahl.");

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
