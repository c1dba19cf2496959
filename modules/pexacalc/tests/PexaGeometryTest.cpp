// Perimeters of every column case by design code against hand formulas: the
// ring around a rectangle 2 (B + D) + 2 pi a, the DIN 1045 circles and
// sectors (41.5 cm for 50 x 30), edge and corner columns running to the
// free edge only where that is shorter, walls, column heads, openings and
// their shadow angles, and the SIA 262 load introduction (A0 / 4).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "PexaCalcTestSupport.h"
#include "pexacalc/PexaCalc.h"
#include "pexacalc/PexaGeometry.h"
#include "pexacalc/PexaNachweisHilfen.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A record with its depths set up: h 25 cm, covers 4 and 5 (d = 20.5 cm).
struct Geo {
    explicit Geo(int norm, int fall, double B = 40, double D = 40, int lage = 0) {
        r.ein.Norm = StoredDesignCode(norm);
        r.ein.Fall = fall;
        r.ein.Lage = lage;
        r.ein.Plattendicke = 25.0;
        r.ein.cx = 4.0;
        r.ein.cy = 5.0;
        r.ein.Breite = B;
        r.ein.Dicke = D;
        r.erg.fcdGrenz = 17.0;
        RechneDma(r);
    }
    double u(double k, double V = 0.0, int areas = 0) { return RechneRundschnitt(r, V, k, areas); }
    PexaCalcRecord r;
};

constexpr double d = 20.5;

struct Row {
    const char* name;
    int norm, fall, lage;
    double B, D, rd, rb;
    double k;
    double want;  // hand formula
};

// a = k d; for k = 1.5: a = 30.75; k = 2: a = 41.
const Row kRows[] = {
    // Inner rectangle: 2 (B + D) + 2 pi a in every code with parts.
    {"DIN 1045-1 inner", 1, 0, 0, 40, 30, 0, 0, 1.5, 2 * 70 + 2 * kPi * 1.5 * d},
    {"EC2 inner", 2, 0, 0, 40, 30, 0, 0, 2.0, 2 * 70 + 2 * kPi * 2.0 * d},
    {"EC2 NA (DE) inner", 11, 0, 0, 40, 30, 0, 0, 2.0, 2 * 70 + 2 * kPi * 2.0 * d},
    {"EC2 NA (GB) inner at 0.5 d", 13, 0, 0, 40, 30, 0, 0, 0.5, 2 * 70 + 2 * kPi * 0.5 * d},
    {"SIA 262 inner", 3, 0, 0, 40, 30, 0, 0, 0.5, 2 * 70 + 2 * kPi * 0.5 * d},
    // Elongated rectangle (B / D > 2): the side is limited to min(B, 2 D, 5.6 d - min(D, 2.8 d)).
    {"DIN 1045-1 elongated", 1, 0, 0, 100, 30, 0, 0, 1.5, 2 * (30 + 60) + 2 * kPi * 1.5 * d},
    // DIN 1045: circle of 1.13 sqrt(B D), of 1.13 sqrt(1.5 D²) for 1.5 < B/D <= 2 (41.5 cm for 50 x 30).
    {"DIN 1045 square", 0, 0, 0, 40, 40, 0, 0, 0.5, 2 * kPi * (1.13 * 40 / 2 + 0.5 * d)},
    {"DIN 1045 50 x 30", 0, 0, 0, 50, 30, 0, 0, 0.5, 2 * kPi * (1.13 * std::sqrt(1.5 * 900) / 2 + 0.5 * d)},
    {"DIN 1045 50 x 20 (parts)", 0, 0, 0, 50, 20, 0, 0, 0.5, 2 * (20 + 40) + 2 * kPi * 0.5 * d},
    {"DIN 1045 edge: 216 degrees", 0, 1, 0, 40, 40, 0, 0, 0.5, 216 * kPi * (1.13 * 20 + 0.5 * d) / 180},
    {"DIN 1045 corner: 108 degrees", 0, 3, 0, 40, 40, 5, 5, 0.5, 108 * kPi * (1.13 * 20 + 0.5 * d) / 180},
    {"DIN 1045 circular edge", 0, 5, 0, 30, 30, 0, 5, 0.5, 216 * kPi * (15 + 0.5 * d) / 180},
    // Edge column, edge on +x at Rd: B + 2 D + pi a + 2 Rd while shorter than the ring.
    {"DIN 1045-1 edge at the column", 1, 2, 1, 40, 30, 0, 0, 1.5, 40 + 60 + kPi * 1.5 * d},
    {"DIN 1045-1 edge at 10 cm", 1, 2, 1, 40, 30, 10, 0, 1.5, 40 + 60 + kPi * 1.5 * d + 20},
    {"DIN 1045-1 edge far away: the ring", 1, 2, 1, 40, 30, 200, 0, 1.5, 2 * 70 + 2 * kPi * 1.5 * d},
    // The same column turned (case 1, edge across y, B and D exchanged).
    {"DIN 1045-1 edge across y, turned", 1, 1, 0, 30, 40, 0, 10, 1.5, 40 + 60 + kPi * 1.5 * d + 20},
    {"EC2 edge on the left", 2, 2, 0, 40, 30, 5, 0, 2.0, 40 + 60 + kPi * 2 * d + 10},
    // Corner (edges -x at Rd, -y at Rb): B + D + pi a / 2 + Rd + Rb.
    {"EC2 corner", 2, 3, 0, 40, 30, 5, 8, 2.0, 70 + kPi * d + 13},
    {"DIN 1045-1 corner far away: the ring", 1, 3, 0, 40, 30, 300, 300, 1.5, 2 * 70 + 2 * kPi * 1.5 * d},
    // Circular columns: ring pi (D + 2 a); edge: half ring and two pieces to the edge.
    {"EC2 circular inner", 2, 4, 0, 30, 30, 0, 0, 2.0, kPi * (30 + 4 * d)},
    {"DIN 1045-1 circular edge", 1, 5, 2, 30, 30, 0, 10, 1.5, kPi * (15 + 1.5 * d) + 2 * (10 + 15)},
    {"DIN 1045-1 circular corner", 1, 6, 0, 30, 30, 4, 6, 1.5, kPi * (15 + 1.5 * d) / 2 + (15 + 6) + (15 + 4)},
    // Walls (D the thickness): end 2 w + D + pi a, corner 2 w + pi a / 2.
    {"DIN 1045-1 wall end", 1, 8, 3, 25, 25, 0, 0, 1.5, 2 * std::min(25.0, 1.4 * d) + 25 + kPi * 1.5 * d},
    {"EC2 wall end", 2, 8, 0, 25, 25, 0, 0, 2.0, 2 * std::min(50.0, 2.8 * d) + 25 + kPi * 2 * d},
    {"DIN 1045-1 wall corner", 1, 7, 1, 25, 25, 0, 0, 1.5, 2 * std::max(std::min(50.0, 1.4 * d), std::min(25.0, 2.8 * d)) + kPi * 1.5 * d / 2},
    {"EC2 NA (F) wall corner", 12, 7, 2, 25, 25, 0, 0, 2.0, 2 * std::min(50.0, 2.8 * d) + kPi * d},
};

class PexaPerimeters : public ::testing::TestWithParam<Row> {};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

}  // namespace

TEST_P(PexaPerimeters, MatchTheHandFormula) {
    const Row& row = GetParam();
    Geo g(row.norm, row.fall, row.B, row.D, row.lage);
    g.r.ein.Rd = row.rd;
    g.r.ein.Rb = row.rb;
    EXPECT_NEAR(g.u(row.k), row.want, 1e-9 * row.want) << row.name;
    EXPECT_NEAR(RechneUkr(g.r.erg, g.r.erg.RsArt == 0   ? kUmrissKreis
                                   : g.r.erg.RsArt == 1 ? kUmrissTeile
                                                        : kUmrissPolygon),
                row.want, 1e-9 * row.want);
}

INSTANTIATE_TEST_SUITE_P(Table, PexaPerimeters, ::testing::ValuesIn(kRows), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(PexaGeometry, DepthsAndDistanceFactorsByCode) {
    const struct {
        int norm;
        double kcrit;
    } codes[] = {{0, 0.5}, {1, 1.5}, {2, 2.0}, {3, 0.5}, {11, 2.0}, {12, 2.0}, {13, 2.0}};
    for (const auto& c : codes) {
        Geo g(c.norm, 0);
        EXPECT_DOUBLE_EQ(g.r.erg.kcrit, c.kcrit) << c.norm;
        EXPECT_DOUBLE_EQ(g.r.erg.dm, 20.5);
        EXPECT_DOUBLE_EQ(g.r.erg.dxSt, 21.0);
        EXPECT_DOUBLE_EQ(g.r.erg.dySt, 20.0);
        EXPECT_DOUBLE_EQ(g.r.erg.dra, c.kcrit);
        EXPECT_EQ(g.r.erg.FallRs, 0);
    }
}

TEST(PexaGeometry, AreasOfTheRingAndTheLoadedArea) {
    Geo g(1, 0, 40, 30);
    g.u(1.5, 0, 1);
    const double a = 1.5 * d;
    EXPECT_NEAR(g.r.erg.Aload, 40 * 30, 1e-9);
    EXPECT_NEAR(g.r.erg.Acrit, 2 * a * 70 + kPi * a * a, 1e-9);
    // A circle encloses the column: Acrit is the ring outside it.
    Geo c(2, 4, 30, 30);
    c.u(2.0, 0, 1);
    EXPECT_NEAR(c.r.erg.Aload, kPi * 900 / 4, 1e-9);
    EXPECT_NEAR(c.r.erg.Acrit, kPi * (std::pow(15 + 2 * d, 2) - 225), 1e-9);
    Geo f(12, 0, 40, 30);  // French annex: no loaded area
    f.u(2.0, 0, 1);
    EXPECT_EQ(f.r.erg.Aload, 0.0);
}

TEST(PexaGeometry, DinSectorsFaceAwayFromTheEdge) {
    Geo edge(0, 1, 40, 40, 0);  // edge on -y ("oben"): sector centred on +y
    edge.u(0.5);
    EXPECT_EQ(edge.r.erg.RsArt, 0);
    EXPECT_NEAR((edge.r.erg.RsX[1] + edge.r.erg.RsY[1]) / 2, 90.0, 1e-9);
    EXPECT_NEAR(edge.r.erg.RsY[1] - edge.r.erg.RsX[1], 216.0, 1e-9);
    Geo corner(0, 3, 40, 40, 0);  // edges -x and -y: centred on +x/+y
    corner.u(0.5);
    EXPECT_NEAR((corner.r.erg.RsX[1] + corner.r.erg.RsY[1]) / 2, 45.0, 1e-9);
    EXPECT_EQ(corner.r.erg.RsX[2], 1.0);
    Geo elongated(0, 0, 50, 20);
    elongated.u(0.5);
    EXPECT_EQ(elongated.r.erg.Nicht1045, 1);
    EXPECT_EQ(elongated.r.erg.FallRs, 0);
}

// The sides a rectangular edge or corner column stands at (as the sketch and
// the report name them: x to the right, y down towards "unten") are those
// on which the EC2 perimeter runs to the free edge. Column 40 x 30
// (B along y, D along x), Rd = 5, Rb = 8, a = 2 d = 41: the outline reaches
// D / 2 + Rd = 20 or B / 2 + Rb = 28 from the centre towards an edge,
// D / 2 + a = 56 or B / 2 + a = 61 elsewhere (EN 1992-1-1 6.4.2 (4), Fig. 6.15).
TEST(PexaGeometry, EdgeSidesAreWhereThePerimeterMeetsTheEdge) {
    struct Side {
        int fall, lage;
        int links, rechts, oben, unten;
    };
    const Side kSides[] = {
        {1, 0, 0, 0, 1, 0}, {1, 1, 0, 0, 0, 1},  // edge across y
        {2, 0, 1, 0, 0, 0}, {2, 1, 0, 1, 0, 0},  // edge across x
        {3, 0, 1, 0, 1, 0}, {3, 1, 0, 1, 1, 0}, {3, 2, 1, 0, 0, 1}, {3, 3, 0, 1, 0, 1},
    };
    for (const Side& s : kSides) {
        Geo g(2, s.fall, 40, 30, s.lage);
        g.r.ein.Rd = 5.0;
        g.r.ein.Rb = 8.0;
        g.u(2.0);
        SCOPED_TRACE(::testing::Message() << "case " << s.fall << " position " << s.lage);
        EXPECT_EQ(g.r.erg.links, s.links);
        EXPECT_EQ(g.r.erg.rechts, s.rechts);
        EXPECT_EQ(g.r.erg.oben, s.oben);
        EXPECT_EQ(g.r.erg.unten, s.unten);
        ASSERT_EQ(g.r.erg.RsArt, 1);
        double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
        for (int p = 0; p < 4; ++p) {
            if (!g.r.erg.RsTeilAktiv[p]) continue;
            for (int i = 10 * p; i <= 10 * p + 6; ++i) {
                const double x = g.r.erg.RsTeilX[p] + g.r.erg.RsX[i], y = g.r.erg.RsTeilY[p] + g.r.erg.RsY[i];
                xMin = std::min(xMin, x), xMax = std::max(xMax, x);
                yMin = std::min(yMin, y), yMax = std::max(yMax, y);
            }
        }
        EXPECT_NEAR(-xMin, s.links ? 20.0 : 56.0, 1e-9);
        EXPECT_NEAR(xMax, s.rechts ? 20.0 : 56.0, 1e-9);
        EXPECT_NEAR(-yMin, s.oben ? 28.0 : 61.0, 1e-9);
        EXPECT_NEAR(yMax, s.unten ? 28.0 : 61.0, 1e-9);
    }
}

TEST(PexaGeometry, ColumnHeadZones) {
    // Circular inner column with a flat head (DIN 1045-1): 1.5 hs < lsx.
    Geo g(1, 4, 40, 40);
    g.r.ein.Verstaerkung = 1;
    g.r.ein.KopfHoehe = 10.0;
    g.r.ein.KopfBreite = 60.0;
    g.r.ein.KopfDicke = 60.0;
    RechneDma(g.r);
    EXPECT_EQ(g.r.erg.FallRs, 4);
    EXPECT_DOUBLE_EQ(g.r.erg.rStuetze, 20.0);
    EXPECT_DOUBLE_EQ(g.r.erg.rKopf, 80.0);
    EXPECT_DOUBLE_EQ(g.r.erg.hmi, 30.5);
    EXPECT_DOUBLE_EQ(g.r.erg.hma, 20.5);
    EXPECT_DOUBLE_EQ(g.r.erg.dxSt, 31.0);
    // Distances from the column's face: 1.5 (hm + hs) inside, 1.5 hm + 60 outside.
    const double ri = 1.5 * (20.5 + 10) + 20, ra = 1.5 * 20.5 + 60 + 20;
    EXPECT_DOUBLE_EQ(g.r.erg.dri, (ri - 20) / 30.5);
    EXPECT_DOUBLE_EQ(g.r.erg.dra, (ra - 20) / 20.5);
    EXPECT_DOUBLE_EQ(g.r.erg.kcrit, (ri - 20) / 30.5);
    // The perimeters are circles about the centre, k d from the column's face.
    EXPECT_NEAR(g.u(g.r.erg.dri), 2 * kPi * ri, 1e-9);
    EXPECT_DOUBLE_EQ(g.r.erg.dm, 30.5);  // inside the head zone: the head's depth
    // A haunched head interpolates the depth between column and head edge: at
    // k = 2 the distance t = 20 + 2 d(t), d(t) = 30.5 - (t - 20)/6, is 65.75 cm.
    g.r.ein.voute = 1;
    g.u(2.0);
    EXPECT_NEAR(g.r.erg.dm, 30.5 - (65.75 - 20) / 6, 1e-12);
    g.u(4.5);  // 20 + 4.5 x 20.5 = 112.25 cm: outside the head
    EXPECT_DOUBLE_EQ(g.r.erg.dm, 20.5);

    // A steep head: one perimeter outside it, 2 d from the head's face, whose
    // radius is 0.56 sqrt(80 x 80) = 44.8 cm (EN 1992-1-1 (6.42)).
    Geo s(2, 0, 40, 40);
    s.r.ein.Verstaerkung = 1;
    s.r.ein.KopfHoehe = 30.0;
    s.r.ein.KopfBreite = 20.0;
    s.r.ein.KopfDicke = 20.0;
    RechneDma(s.r);
    EXPECT_DOUBLE_EQ(s.r.erg.dri, 0.0);
    EXPECT_DOUBLE_EQ(s.r.erg.dra, 2.0);
    EXPECT_NEAR(s.u(0.0), 2 * kPi * (44.8 + 2 * 20.5), 1e-9);

    // No height: no head, and the record keeps the cleared flag.
    Geo n(1, 0);
    n.r.ein.Verstaerkung = 1;
    n.r.ein.KopfHoehe = 0.0;
    RechneDma(n.r);
    EXPECT_EQ(n.r.ein.Verstaerkung, 0);
    EXPECT_NEAR(n.u(1.5), 160 + 2 * kPi * 1.5 * d, 1e-9);
}

TEST(PexaGeometry, AHeadOnAnEdgeColumnIsReportedOncePerCalculation) {
    pexa_test::ToldAlone().clear();
    Geo g(1, 2, 40, 40, 1);
    g.r.ein.Verstaerkung = 1;
    g.r.ein.KopfHoehe = 10.0;
    g.u(1.5);
    g.u(2.0);
    EXPECT_EQ(pexa_test::ToldAlone(),
              std::vector<std::string>{"Dieser Fall ist mit Stützenkopfverstärkungen nicht erlaubt 2"});
    EXPECT_EQ(g.r.ein.Verstaerkung, 1);
}

TEST(PexaGeometry, OpeningsShadowThePerimeter) {
    // A circular opening of radius 10 at (60, 30): the angle between the tangents
    // from the column centre, 2 asin(r / sqrt(X² + Y²)).
    Geo g(2, 0, 40, 30);
    g.r.ein.AnzAus = 1;
    g.r.ein.Typaus[0] = 1;
    g.r.ein.Baus[0] = 20.0;
    g.r.ein.Xaus[0] = 60.0;
    g.r.ein.Yaus[0] = 30.0;
    const double angle = 2 * std::asin(10.0 / std::sqrt(3600.0 + 900.0)) * 180 / kPi;
    const double a = 2 * d;
    // The length lost is the perimeter's own between the tangents (EN 1992-1-1
    // 6.4.2 (3)): 1.820 cm of the face x = 56 and 17.369 cm of the arc about
    // (15, -20), worked out in PexaHandCasesTest.
    EXPECT_NEAR(g.u(2.0), 140 + 2 * kPi * a - 19.1891, 1e-3);
    EXPECT_NEAR(g.r.erg.Sal.GetValue(), angle, 1e-12);
    EXPECT_NEAR(g.r.erg.Fehlf.GetValue(), kPi * 100, 1e-9);
    EXPECT_NEAR(g.r.erg.Slf.GetValue(), 19.1891, 1e-3);
    // Outside 6 d + sqrt(B D) / 2 it does not count.
    g.r.ein.Xaus[0] = 200.0;
    EXPECT_NEAR(g.u(2.0), 140 + 2 * kPi * a, 1e-9);
    EXPECT_EQ(g.r.erg.SalAus[0], 0.0);
    // DIN 1045 looks only 1.5 d + sqrt(B D) / 2 far.
    Geo din(0, 0, 40, 40);
    din.r.ein.AnzAus = 1;
    din.r.ein.Typaus[0] = 1;
    din.r.ein.Baus[0] = 20.0;
    din.r.ein.Xaus[0] = 70.0;
    din.u(0.5);
    EXPECT_EQ(din.r.erg.SalAus[0], 0.0);
}

TEST(PexaGeometry, ShadowAngleOfARectangle) {
    double x[2] = {7, 7}, y[2] = {7, 7};
    // Entirely inside the tolerances: 0, outputs unchanged.
    EXPECT_EQ(OpeningShadowAngle(x, y, -5, -5, 5, 5, 10, 10), 0.0);
    EXPECT_EQ(x[0], 7.0);
    // To the right of the column, straddling the x axis: the corners nearest the column.
    const double w = OpeningShadowAngle(x, y, 50, -10, 70, 20, 20, 20);
    EXPECT_NEAR(w, (std::atan2(20.0, 50.0) + std::atan2(10.0, 50.0)) * 180 / kPi, 1e-12);
    EXPECT_EQ(x[0], 50.0);
    EXPECT_EQ(x[1], 50.0);
    EXPECT_EQ(std::min(y[0], y[1]), -10.0);
    EXPECT_EQ(std::max(y[0], y[1]), 20.0);
}

TEST(PexaGeometry, SiaLoadIntroduction) {
    Geo g(3, 0, 40, 30);
    g.r.erg.fcdGrenz = 20.0;
    double ared = 0, dsd = 0, dsb = 0;
    // Without load a quarter of the column area.
    EXPECT_DOUBLE_EQ(RechneLasteinleitung(g.r.ein, g.r.erg, 0.0, ared, dsd, dsb), 1200.0);
    EXPECT_DOUBLE_EQ(ared, 300.0);
    EXPECT_DOUBLE_EQ(dsb, 300.0 / 30);
    EXPECT_DOUBLE_EQ(dsd, 30.0);
    // V = 400 kN: Ared = V 10 / f_cd = 200 cm².
    RechneLasteinleitung(g.r.ein, g.r.erg, 400.0, ared, dsd, dsb);
    EXPECT_DOUBLE_EQ(ared, 200.0);
    // Never more than the column.
    RechneLasteinleitung(g.r.ein, g.r.erg, 4000.0, ared, dsd, dsb);
    EXPECT_DOUBLE_EQ(ared, 1200.0);
    // Corner column: sqrt(2 Ared) when both sides are larger.
    Geo c(3, 3, 40, 30);
    c.r.erg.fcdGrenz = 20.0;
    RechneLasteinleitung(c.r.ein, c.r.erg, 0.0, ared, dsd, dsb);
    EXPECT_DOUBLE_EQ(dsd, std::sqrt(600.0));
    // Edge column (case 2): two parts of half width dsd / 2, and the widened
    // pieces reach the edge only beyond the critical perimeter.
    Geo e(3, 2, 40, 30, 1);
    e.r.erg.fcdGrenz = 20.0;
    const double u = e.u(0.5, 100.0);
    EXPECT_EQ(e.r.erg.RsTeilAktiv[1] + e.r.erg.RsTeilAktiv[2], 2);
    EXPECT_EQ(e.r.erg.RsTeilAktiv[0] + e.r.erg.RsTeilAktiv[3], 0);
    EXPECT_GT(u, 0.0);
    EXPECT_EQ(e.r.erg.RsAnzSia, 4);
}

// The checks measure their perimeters on what the geometry reads of the
// record, taken once: every perimeter must come out as the whole record gives
// it (an input left out of the extract would be measured at its reset value),
// and the record keeps the outline, depth and areas it had. The cases set
// every input the geometry reads to a value no new record has.
TEST(PexaGeometry, TheChecksMeasureAsTheWholeRecordAndLeaveItAsItWas) {
    struct Column {
        const char* name;
        int norm, fall, lage;
        double B, D, rd, rb;
        double V;
    };
    const Column columns[] = {
        {"SIA 262 inner with load", 3, 0, 0, 44, 31, 0, 0, 380},
        {"SIA 262 corner", 3, 3, 2, 38, 33, 7, 9, 250},
        {"SIA 262 circular edge", 3, 5, 3, 36, 36, 0, 11, 300},
        {"EC2 edge", 2, 2, 1, 42, 29, 13, 0, 0},
        {"DIN 1045-1 wall end", 1, 8, 3, 27, 27, 0, 0, 0},
        {"DIN 1045 corner", 0, 3, 1, 41, 37, 6, 4, 0},
        {"EC2 (DE) inner with a haunched head", 11, 0, 0, 43, 39, 0, 0, 0},
        {"DIN 1045-1 circular inner with a head", 1, 4, 0, 35, 35, 0, 0, 0},
    };
    for (const Column& f : columns) {
        SCOPED_TRACE(f.name);
        PexaCalcRecord r;
        r.ein.Norm = StoredDesignCode(f.norm);
        r.ein.Fall = f.fall, r.ein.Lage = f.lage;
        r.ein.Plattendicke = 27.0, r.ein.cx = 3.5, r.ein.cy = 4.5;
        r.ein.Breite = f.B, r.ein.Dicke = f.D, r.ein.Rd = f.rd, r.ein.Rb = f.rb;
        r.erg.fcdGrenz = 19.0;
        if (f.fall == 0 || f.fall == 4) {
            r.ein.Verstaerkung = 1, r.ein.voute = f.norm == 11 ? 1 : 0;
            r.ein.KopfHoehe = 12.0, r.ein.KopfBreite = 22.0, r.ein.KopfDicke = 18.0;
        }
        // A rectangular and a circular opening near the column.
        r.ein.AnzAus = 2;
        r.ein.Typaus[0] = 0, r.ein.Baus[0] = 16.0, r.ein.Daus[0] = 12.0, r.ein.Xaus[0] = 55.0, r.ein.Yaus[0] = -8.0;
        r.ein.Typaus[1] = 1, r.ein.Baus[1] = 18.0, r.ein.Xaus[1] = -20.0, r.ein.Yaus[1] = 62.0;
        RechneRundschnitt(r, f.V, 0.0, 1);
        const PexaCalcRecord before = r;

        const pexa_detail::Rundschnittmesser measurer(r.ein, r.erg);
        for (const double k : {0.0, 0.5, 1.35, 2.0, 3.1}) {
            for (const bool areas : {true, false}) {
                SCOPED_TRACE(k);
                PexaCalcRecord whole = before;
                const double u = RechneRundschnitt(whole, f.V, k, areas ? 1 : 0);
                const pexa_detail::Rundschnitt rs = measurer.Miss(f.V, k, areas);
                EXPECT_EQ(rs.u, u / 100.0);
                EXPECT_EQ(rs.d, whole.erg.dm / 100.0);
                EXPECT_EQ(rs.aload, areas ? whole.erg.Aload * 0.0001 : 0.0);
                EXPECT_EQ(rs.acrit, areas ? whole.erg.Acrit * 0.0001 : 0.0);
                EXPECT_EQ(pexa_detail::MissRundschnitt(r.ein, r.erg, f.V, k, areas).u, rs.u);
            }
        }
        EXPECT_EQ(r.erg.dm, before.erg.dm);
        EXPECT_EQ(r.erg.Aload, before.erg.Aload);
        EXPECT_EQ(r.erg.Acrit, before.erg.Acrit);
        EXPECT_EQ(r.erg.kcrit, before.erg.kcrit);
        EXPECT_EQ(r.erg.RsArt, before.erg.RsArt);
        EXPECT_EQ(r.erg.quadrant, before.erg.quadrant);
        EXPECT_EQ(r.erg.Slf.GetValue(), before.erg.Slf.GetValue());
        EXPECT_TRUE(std::equal(std::begin(r.erg.RsX), std::end(r.erg.RsX), std::begin(before.erg.RsX)));
        EXPECT_TRUE(std::equal(std::begin(r.erg.RsY), std::end(r.erg.RsY), std::begin(before.erg.RsY)));
        EXPECT_TRUE(std::equal(std::begin(r.erg.SalAus), std::end(r.erg.SalAus), std::begin(before.erg.SalAus)));
    }
}
