/*
 * Compares the two masonry strength lookups with expected table values, including classes between
 * the rows and arguments outside the tables. Each row is put through both functions, whose results
 * must differ by the factor 2.67 whichever of the two the row states. The first test uses code 9
 * throughout, the second code 10 and, in its last row, code 0, which must give the same value as
 * code 10.
 */
#include "helpers/Masonry.h"

#include <gtest/gtest.h>

namespace {
enum { kNormal = 0, kThinBed = 1, kLight = 2 };
enum { kStone = 0, kUnits = 1 };
}  // namespace

TEST(Masonry, BasicValuesOfDin1053) {
    struct Case {
        const char* what;
        int method;
        double strength;
        int type, group;
        double sigma0;  // MN/m², DIN 1053-1 tables
    };
    // With method 1 a class without a row falls back to the class 2 row, while a class whose cell
    // is empty gives 0. With method 0 the result is proportional to the strength within a band: 9
    // * 0.35 = 3.15, 11 * 0.32 = 3.52, 25 * 0.30 = 7.5. Strengths between or outside the bands
    // give 0.
    const Case cases[] = {
        {"class 12, MG IIIa", 1, 12, kNormal, 4, 1.9},
        {"class 12, thin-bed", 1, 12, kThinBed, 3, 2.2},
        {"class 10 not in the table: class 2 row", 1, 10, kNormal, 0, 0.3},
        {"class 28, MG I: no value", 1, 28, kNormal, 0, 0.0},
        {"class 60, MG IIIa", 1, 60, kNormal, 4, 5.0},
        {"class 20, LM 36", 1, 20, kLight, 1, 1.1},
        {"class 4, LM 21", 1, 4, kLight, 0, 0.7},
        {"normal mortar group 5", 1, 12, kNormal, 5, 0.0},
        {"lightweight group 2", 1, 12, kLight, 2, 0.0},
        {"mortar type 3", 1, 12, 3, 0, 0.0},
        {"test strength 1", 0, 1, kNormal, 0, 0.35},
        {"test strength 9", 0, 9, kNormal, 0, 3.15},
        {"test strength 10: gap", 0, 10, kNormal, 0, 0.0},
        {"test strength 11", 0, 11, kNormal, 0, 3.52},
        {"test strength 14: gap", 0, 14, kNormal, 0, 0.0},
        {"test strength 25", 0, 25, kNormal, 0, 7.5},
        {"test strength 26", 0, 26, kNormal, 0, 0.0},
        {"test strength 0.5", 0, 0.5, kNormal, 0, 0.0},
        {"method 2", 2, 12, kNormal, 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Unit kind, quality class and thin-bed variant do not matter here.
        EXPECT_NEAR(GetMasonrySigma0(9, c.method, c.strength, c.type, c.group, kStone, 3, 1), c.sigma0, 1e-12);
        // The rows state sigma0, so fk is expected as its multiple: 1.9 * 2.67 = 5.073.
        EXPECT_NEAR(GetMasonryFk(9, c.method, c.strength, c.type, c.group, kUnits, 0, 0), c.sigma0 * 2.67, 1e-12);
    }
}

TEST(Masonry, CharacteristicValuesOfDin1053Part100) {
    struct Case {
        const char* what;
        NormCode code;
        int method;
        double strength;
        int type, group, kind, quality, variant;
        double fk;  // MN/m², DIN 1053-100 tables
    };
    const Case cases[] = {
        {"units class 12, MG II", 10, 1, 12, kNormal, 1, kUnits, 0, 0, 3.7},
        {"units class 10, MG IIa", 10, 1, 10, kNormal, 2, kUnits, 0, 0, 4.4},
        {"units class 60, MG IIIa", 10, 1, 60, kNormal, 4, kUnits, 0, 0, 15.5},
        {"units class 36, MG I: no value", 10, 1, 36, kNormal, 0, kUnits, 0, 0, 0.0},
        {"units class 7: class 2 row", 10, 1, 7, kNormal, 1, kUnits, 0, 0, 1.5},
        {"units class 10, LM 21", 10, 1, 10, kLight, 0, kUnits, 0, 0, 2.7},
        {"units, normal group 5", 10, 1, 12, kNormal, 5, kUnits, 0, 0, 0.0},
        {"thin-bed curve 0, class 17", 10, 1, 17, kThinBed, 0, kUnits, 0, 0, 10.0},
        {"thin-bed curve 0, class 2", 10, 1, 2, kThinBed, 0, kUnits, 0, 0, 1.8},
        {"thin-bed curve 0, class 25", 10, 1, 25, kThinBed, 0, kUnits, 0, 0, 11.6},
        {"thin-bed curve 1, class 4", 10, 1, 4, kThinBed, 0, kUnits, 0, 1, 2.8},
        {"thin-bed curve 1, class 17", 10, 1, 17, kThinBed, 0, kUnits, 0, 5, 7.5},
        {"strength given", 10, 0, 5, kNormal, 0, kUnits, 0, 0, 5.0},
        {"units, method 2", 10, 2, 12, kNormal, 1, kUnits, 0, 0, 0.0},
        {"stone N4, 100, MG III", 10, 1, 100, kNormal, 3, kStone, 3, 0, 21.0},
        {"stone N4, 7, MG II", 10, 1, 7, kNormal, 1, kStone, 3, 0, 2.0},
        {"stone N4, 4.9: row 0", 10, 1, 4.9, kNormal, 1, kStone, 3, 0, 1.5},
        {"stone N1, 49, MG IIa", 10, 1, 49, kNormal, 2, kStone, 0, 0, 2.4},
        {"stone N1, 50, MG IIa", 10, 1, 50, kNormal, 2, kStone, 0, 0, 2.7},
        {"stone N3, 50, group 7 reads MG I", 10, 1, 50, kNormal, 7, kStone, 2, 0, 2.1},
        {"stone, quality 5: row 0", 10, 1, 200, kNormal, 3, kStone, 5, 0, 3.6},
        {"stone ignores the method", 10, 2, 20, kNormal, 0, kStone, 1, 0, 1.2},
        {"other codes alike: EC2", 0, 1, 12, kNormal, 1, kUnits, 0, 0, 3.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(GetMasonryFk(c.code, c.method, c.strength, c.type, c.group, c.kind, c.quality, c.variant), c.fk,
                    1e-12);
        // Here the rows state fk, so the conversion runs the other way: 3.7 / 2.67 is about 1.386.
        EXPECT_NEAR(GetMasonrySigma0(c.code, c.method, c.strength, c.type, c.group, c.kind, c.quality, c.variant),
                    c.fk / 2.67, 1e-12);
    }
}
