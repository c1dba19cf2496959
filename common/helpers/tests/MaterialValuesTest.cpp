// The ranges of the material values every module calculates with, at both
// bounds: each bound of the code tables is taken and the value just beyond
// it refused, with a message naming the property, the value, the material
// and the range. The bounds are stated here independently of the module's
// table, so a wrong bound there fails.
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
    const char* category;  // "" for every category
    const char* shortName;
    double min;
    double max;
    const char* unit;
};

// The smallest and largest values of the tables. Concrete: C12/15 has f_ck
// 12, C100/115 f_ck 100, f_cm 108, f_ctm 5.2, f_ctk;0,05 3.7 and f_ctk;0,95
// 6.8 N/mm² (DIN 1045-1 Tabelle 9; EN 1992-1-1 Tabelle 3.1 ends at C90/105);
// LC12/13 has f_ck,cube 13 (Tabelle 11.3.1). A lightweight concrete of 800
// kg/m³ scales f_ctm by eta_1 = 0.40 + 0.60 * 800 / 2200 = 0.618 (C12/15:
// 1.6 -> 0.99) and E_cm by eta_E = (800 / 2200)² = 0.132 (DIN 1045-1 C12/15:
// 21 800 -> 2 883). DIN 1045:1988 B 15 to B 55: beta_R 10.5 to 30, beta_WN
// 15 to 55 (Tabelle 12), E 26 000 to 39 000 (Tabelle 11); beta_S of BSt 220 S
// to BSt 500 S 220 to 500 (Tabelle 6). Steel: f_yk 400 to 600 (EN 1992-1-1
// Tabelle C.1), E_s 200 000 (3.2.7 (4)) to 210 000; eps_su from 5 per mille
// (DIN 1045:1988 17.2.1). Unit weights 9 (LC 1.0, reinforced) to 27 kN/m³,
// steel 77 to 78.5 (EN 1991-1-1 Tabellen A.1, A.4). Bars of 4 to 50 mm:
// 0.126 to 19.6 cm². Partial factors from the codes' (gamma_c 1.5, precast
// 1.35, accidental 1.2; gamma_s 1.15, accidental 1.0) up to 2.0 and 1.5;
// strains: eps_c2 -2.0 to -2.6 and eps_cu2 -3.5 to -2.2 per mille (EN 1992-1-1
// Tabelle 3.1, DIN 1045-1 Tabelle 9), the exponent n 2.0 to 1.4.
const Expected kExpected[] = {
    {"", "fck", 12, 100, "N/mm²"},          {"", "fctm", 0.98, 5.2, "N/mm²"},
    {"", "Ecm", 2880, 50000, "N/mm²"},      {"", "Ec0m", 3400, 50000, "N/mm²"},
    {"", "beta_r", 10.5, 30, "N/mm²"},      {"", "beta_wn", 15, 55, "N/mm²"},
    {"", "fyk", 400, 600, "N/mm²"},         {"", "beta_s", 220, 500, "N/mm²"},
    {"Stahl", "E", 200000, 210000, "N/mm²"}, {"Beton", "E", 26000, 39000, "N/mm²"},
    {"Beton", "gamma", 9, 27, "kN/m³"},      {"Stahl", "gamma", 77, 78.5, "kN/m³"},
    {"", "As", 0.126, 19.7, "cm²"},         {"", "fcm", 20, 108, "N/mm²"},
    {"", "fck_cube", 13, 115, "N/mm²"},     {"", "fctk_005", 0.68, 3.7, "N/mm²"},
    {"", "fctk_095", 1.23, 6.8, "N/mm²"},   {"", "gamma_cg", 1.5, 2, ""},
    {"", "gamma_cgf", 1.35, 2, ""},         {"", "gamma_ca", 1.2, 2, ""},
    {"", "gamma_sg", 1.15, 1.5, ""},        {"", "gamma_sa", 1, 1.5, ""},
    {"", "epsilon_c2", -3.5, -1.5, "‰"},    {"", "epsilon_c2u", -3.5, -2.0, "‰"},
    {"", "epsilon_szul", 5, 100, "‰"},      {"", "n", 1, 2, ""},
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
        SCOPED_TRACE(std::string(e.category) + " " + e.shortName);
        const MaterialValueRange* range = FindMaterialValueRange(e.category, e.shortName);
        ASSERT_NE(range, nullptr);
        EXPECT_EQ(range->min, e.min);
        EXPECT_EQ(range->max, e.max);
        EXPECT_STREQ(range->unit, e.unit);
        for (const auto& c : BoundCases(e.min, e.max, false)) {
            SCOPED_TRACE(c.which);
            const bool taken = c.value >= e.min && c.value <= e.max;
            const std::string message =
                CategoryValueMessage(e.category, "C30/37", e.shortName, kostra::testing::NumberText(c.value));
            EXPECT_EQ(message.empty(), taken) << message;
            if (!taken)
                EXPECT_EQ(message, std::string("Der Materialwert ") + e.shortName + " = " +
                                       withUnit(outsideText(c.value, e.min, e.max), e.unit) +
                                       " von \"C30/37\" liegt nicht zwischen " + BoundText(e.min) + " und " +
                                       withUnit(BoundText(e.max), e.unit) + ".");
        }
    }
    // Without its category, a property whose range depends on it takes the
    // span of them all: a modulus of 1e-320 is still refused.
    const MaterialValueRange* any = FindMaterialValueRange("E");
    ASSERT_NE(any, nullptr);
    EXPECT_EQ(any->min, 26000);
    EXPECT_EQ(any->max, 210000);
    EXPECT_NE(MaterialValueMessage("B500B", "E", 1e-320), "");
    EXPECT_EQ(FindMaterialValueRange("kappa"), nullptr);
    // Where the material was read follows its name; a partial factor of 0
    // (f_yd = f_yk / 0) or of 1000 (3,107 cm² for a small beam) is refused.
    EXPECT_EQ(MaterialValueMessage("B500B", "gamma_sg", 0.0, "Materialdatenbank user.material.dat"),
              "Der Materialwert gamma_sg = 0 von \"B500B\" (Materialdatenbank user.material.dat) liegt nicht "
              "zwischen 1.15 und 1.5.");
    EXPECT_NE(MaterialValueMessage("B500B", "gamma_sg", 1150.0), "");
    // A modulus of 1e308 is named in six digits, not in its 309; one of a
    // thousandth of C35/45's 34 000 N/mm² lies below every table.
    EXPECT_EQ(MaterialValueMessage("C30/37", "Ecm", 1e308),
              "Der Materialwert Ecm = 1e+308 N/mm² von \"C30/37\" liegt nicht zwischen 2880 und 50000 N/mm².");
    EXPECT_EQ(MaterialValueMessage("C35/45", "Ecm", 34.0),
              "Der Materialwert Ecm = 34 N/mm² von \"C35/45\" liegt nicht zwischen 2880 und 50000 N/mm².");
    // f_ck 0.03 N/mm² is no concrete.
    EXPECT_NE(MaterialValueMessage("C35/45", "fck", 0.03), "");
}

// Values that are no numbers, infinite or not positive are refused for every
// property; one the tables do not bound is only checked for that.
TEST(MaterialValues, NoNumberInfinityOrNotPositiveIsRefused) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const char* property : {"fck", "kappa"}) {
        SCOPED_TRACE(property);
        for (const double v : {-30.0, -0.0, inf, -inf, nan})
            EXPECT_FALSE(MaterialValueMessage("C30/37", property, v).empty()) << v;
        EXPECT_EQ(MaterialValueMessage("C30/37", property, 38.0), "");
    }
    EXPECT_EQ(MaterialValueMessage("C30/37", "kappa", 1e6), "");
    EXPECT_EQ(MaterialValueMessage("C30/37", "kappa", -1.0),
              "Der Materialwert kappa = -1 von \"C30/37\" ist keine positive Zahl.");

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

// A material value's text is read as a position's numbers are: the number
// the check passes is the number the design takes. "1,15" was 1.15 to the
// check and 1 to the design (gamma_s 1.00), "+-3.5" -3.5 to the check and 0
// to the design (eps_c2u 0).
TEST(MaterialValues, TheCheckAndTheDesignReadTheSameNumber) {
    const struct {
        const char* text;
        double value;  // NaN: no number
    } cases[] = {
        {"1,15", 1.15}, {" 1.15 ", 1.15}, {"-3,5", -3.5}, {"+3.5", 3.5}, {"2.5e1", 25.0}, {"", 0.0},
        {"+-3.5", NAN}, {"1,15x", NAN},   {"1.15.", NAN}, {"1,1,5", NAN}, {"inf", NAN},    {"1e999", NAN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const double read = MaterialNumber(c.text);
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(read)) << read;
            EXPECT_NE(MaterialValueMessage("B500B", "gamma_sg", std::string(c.text)), "");
        } else {
            EXPECT_EQ(read, c.value);
        }
    }
    // What the check passes is in range as the design reads it.
    EXPECT_EQ(MaterialValueMessage("B500B", "gamma_sg", std::string("1,15")), "");
    EXPECT_EQ(MaterialValueMessage("C30/37", "epsilon_c2u", std::string("+-3.5")),
              "Der Materialwert epsilon_c2u von \"C30/37\" ist keine Zahl (\"+-3.5\").");
}
