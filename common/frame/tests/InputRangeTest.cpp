// The range messages of the modules' input checks: the limits belong to the
// range, the value is written as the file has it, and an integer beyond an
// int is shown whole.
#include "frame/InputRange.h"

#include <gtest/gtest.h>

TEST(InputRange, LimitsBelongToTheRangeAndTheMessageNamesFieldValueAndRange) {
    EXPECT_EQ(NumberOutOfRange("Wandhöhe H", 0.0, 0.0, 100.0, "m"), "");
    EXPECT_EQ(NumberOutOfRange("Wandhöhe H", 100.0, 0.0, 100.0, "m"), "");
    EXPECT_EQ(NumberOutOfRange("Wandhöhe H", 1e160, 0.0, 100.0, "m"),
              "Wandhöhe H = 1e+160 m liegt nicht zwischen 0 und 100 m.");
    EXPECT_EQ(NumberOutOfRange("Wandhöhe H", 100.5, 0.0, 100.0, "m"),
              "Wandhöhe H = 100.5 m liegt nicht zwischen 0 und 100 m.");
    EXPECT_EQ(NumberOutOfRange("Reibungsbeiwert", -0.25, 0.0, 10.0, ""),
              "Reibungsbeiwert = -0.25 liegt nicht zwischen 0 und 10.");
    EXPECT_EQ(IndexOutOfRange("Die Anzahl der Aussparungen", 5, 0, 5), "");
    EXPECT_EQ(IndexOutOfRange("Die Anzahl der Aussparungen", 6, 0, 5),
              "Die Anzahl der Aussparungen 6 liegt nicht zwischen 0 und 5.");
    EXPECT_EQ(IndexOutOfRange("Stabdurchmesser", 2147483648L, 0, 5),
              "Stabdurchmesser 2147483648 liegt nicht zwischen 0 und 5.");
    EXPECT_EQ(IndexOutOfRange("Stabdurchmesser", -7, 0, 5), "Stabdurchmesser -7 liegt nicht zwischen 0 und 5.");
}

// A value just beyond a bound is written with the digits that show it
// beyond: six digits would round 0.099999999 to the bound 0.1 and the message
// would name a value inside the range. A fraction is never named as the index
// it is not.
TEST(InputRange, AValueJustBeyondABoundIsWrittenSoThatItLiesBeyond) {
    const struct {
        double value, min, max;
        const char* shown;
    } cases[] = {
        {0.099999999, 0.1, 0.4, "0.099999999"},
        {0.4000000001, 0.1, 0.4, "0.4000000001"},
        {100.0000001, 0.0, 100.0, "100.0000001"},
        {-1e-12, 0.0, 100.0, "-1e-12"},
        {0.05, 0.1, 0.4, "0.05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(NumberOutOfRange("Rissbreite wk", c.value, c.min, c.max, "mm"),
                  "Rissbreite wk = " + std::string(c.shown) + " mm liegt nicht zwischen " +
                      RangeNumberText(c.min) + " und " + RangeNumberText(c.max) + " mm.");
    }
    const FieldRange index{"system", "BetonID", "Beton", 0, 12, "", FieldRange::kIndex};
    EXPECT_EQ(FieldOutOfRange(index, "Beton", 13), "Beton 13 liegt nicht zwischen 0 und 12.");
    EXPECT_EQ(FieldOutOfRange(index, "Beton", 12.5), "Beton = 12.5 liegt nicht zwischen 0 und 12.");
}

// A field where 0 stands for "none" takes 0 and its range, nothing between:
// a chosen reinforcement of 1e-320 cm²/m printed 0.00 and ran the landing's
// crack check for 20 s. A number closer to 0 than a normal double is
// written as the file has it, not with the digits "%.6g" invents for it.
TEST(InputRange, ZeroForNoneIsTakenAndNothingBetweenItAndTheLeastValue) {
    const FieldRange chosen = ZeroOr(
        {"podegruppe", "bewe_mxr_gew_as1", "gewählte Bewehrung", 0.01, 1000.0, "cm²/m", FieldRange::kNumber});
    const struct {
        double value;
        const char* message;  // empty: taken
    } cases[] = {
        {0.0, ""},
        {0.01, ""},
        {1000.0, ""},
        {1e-320, "gewählte Bewehrung = 1e-320 cm²/m ist weder 0 noch zwischen 0.01 und 1000 cm²/m."},
        {1e-300, "gewählte Bewehrung = 1e-300 cm²/m ist weder 0 noch zwischen 0.01 und 1000 cm²/m."},
        {0.004, "gewählte Bewehrung = 0.004 cm²/m ist weder 0 noch zwischen 0.01 und 1000 cm²/m."},
        {-0.5, "gewählte Bewehrung = -0.5 cm²/m ist weder 0 noch zwischen 0.01 und 1000 cm²/m."},
        {1000.5, "gewählte Bewehrung = 1000.5 cm²/m ist weder 0 noch zwischen 0.01 und 1000 cm²/m."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(chosen.Holds(c.value), *c.message == '\0');
        EXPECT_EQ(FieldOutOfRange(chosen, chosen.label, c.value), c.message);
    }
    // Without "none" 0 lies below a least value like any other.
    const FieldRange width{"laufgruppe", "geom_breite", "Breite", 0.01, 100.0, "m", FieldRange::kNumber};
    EXPECT_EQ(FieldOutOfRange(width, "Breite", 0.0), "Breite = 0 m liegt nicht zwischen 0.01 und 100 m.");
    EXPECT_EQ(FieldOutOfRange(width, "Breite", 1e-320), "Breite = 1e-320 m liegt nicht zwischen 0.01 und 100 m.");
    EXPECT_EQ(FieldOutOfRange(width, "Breite", -4.9e-324),
              "Breite = -5e-324 m liegt nicht zwischen 0.01 und 100 m.");
}

// A plate typed 0,2 cm thick (meant 0.20 m) beside covers of 3 and 4 cm has no
// room for its bars; at 20 cm it has. Equal room is no room either: the bars
// would have no concrete around them.
TEST(InputRange, AMemberTooSmallForItsBarsIsNamedWithWhatDoesNotFit) {
    EXPECT_EQ(TooSmallForItsBars("Höhe h", 0.2, "Betondeckung oben + Betondeckung unten", 7.0, "cm"),
              "Der Querschnitt ist zu klein für seine Bewehrung: Höhe h = 0.2 cm ist nicht größer als "
              "Betondeckung oben + Betondeckung unten = 7 cm.");
    EXPECT_EQ(TooSmallForItsBars("Höhe h", 7.0, "Betondeckung oben + Betondeckung unten", 7.0, "cm"),
              "Der Querschnitt ist zu klein für seine Bewehrung: Höhe h = 7 cm ist nicht größer als "
              "Betondeckung oben + Betondeckung unten = 7 cm.");
    EXPECT_EQ(TooSmallForItsBars("Höhe h", 20.0, "Betondeckung oben + Betondeckung unten", 7.0, "cm"), "");
}
