// The checks of every design code against the test's own evaluator of the
// codes' rules: the design shear, both resistances, beta, k, the ratio and
// its raising, the shear reinforcement and its rows, the outer perimeter and
// the stud rails, over a table of column cases, codes and reinforcement kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "PexaEvaluator.h"
#include "PexaCalcTestSupport.h"
#include "pexacalc/PexaCalc.h"

using pexa_eval::Case;
using pexa_eval::PerimeterFn;
using pexa_eval::Result;

namespace {

constexpr double kPi = 3.14159265358979323846;

// What a row is meant to reach, so a change of numbers cannot quietly move it
// into another branch.
enum class Expect { NoShear, Shear, Raised, Capped, Exceeded, Studs };

struct Row {
    const char* name;
    Case c;
    int lage;
    std::function<PerimeterFn(const Case&)> perimeter;
    Expect expect;
    double rd = 0, rb = 0;  // edge distances
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

Case make(int norm, int fall, int ibTyp, double V, std::function<void(Case&)> edit = {}) {
    Case c;
    c.norm = norm, c.fall = fall, c.ibTyp = ibTyp, c.V = V;
    c.beton = pexa_test::ConcreteIndex(norm);
    c.h = 25, c.cx = 4, c.cy = 5, c.B = 40, c.D = 40, c.asx = 12, c.asy = 12;
    if (norm == 0) c.sauf = 0;
    if (fall >= 4 && fall <= 6) c.B = c.D;
    if (edit) edit(c);
    return c;
}

std::function<PerimeterFn(const Case&)> edgeX(double e) { return pexa_test::EdgeAcrossX(e); }

// Corner column with edges at -x (Rd) and -y (Rb) (case 3, Lage 0).
std::function<PerimeterFn(const Case&)> corner(double rd, double rb) {
    return [rd, rb](const Case& c) -> PerimeterFn {
        return [c, rd, rb](double k) {
            const double a = k * c.d();
            pexa_eval::Perimeter p;
            p.u = std::min(c.B + c.D + kPi * a / 2 + rd + rb, 2 * (c.B + c.D) + 2 * kPi * a);
            return p;
        };
    };
}

// Circular edge column (case 5, Lage 2: edge on -y at Rb): a half ring and
// two straight pieces of length max(s, Rb + r0), s = D/2 (d for SIA).
std::function<PerimeterFn(const Case&)> circleEdge(double rb) {
    return [rb](const Case& c) -> PerimeterFn {
        return [c, rb](double k) {
            const double r0 = c.D / 2, R = r0 + k * c.d();
            const double piece = std::max(c.D / 2, rb + r0);
            pexa_eval::Perimeter p;
            p.u = std::min(2 * piece + kPi * R, 2 * kPi * R);
            return p;
        };
    };
}

// Wall end (case 8): two parts around the end of the wall, w by code.
PerimeterFn wallEnd(const Case& c) {
    return [c](double k) {
        const double a = k * c.d(), D = c.D, d = c.d();
        const double w = c.norm == 1 || c.norm == 11 ? std::min(D, 1.4 * d) : std::min(2 * D, 2.8 * d);
        pexa_eval::Perimeter p;
        p.u = 2 * w + D + kPi * a;
        return p;
    };
}

// Wall corner (case 7): one part, w by code.
PerimeterFn wallCorner(const Case& c) {
    return [c](double k) {
        const double a = k * c.d(), D = c.D, d = c.d();
        const double w = c.norm == 1 || c.norm == 11 ? std::max(std::min(2 * D, 1.4 * d), std::min(D, 2.8 * d))
                                                     : std::min(2 * D, 2.8 * d);
        pexa_eval::Perimeter p;
        p.u = 2 * w + kPi * a / 2;
        return p;
    };
}

// SIA 262, inner rectangle: the pieces along the sides change by
// sin 30° (a - 0.5 d) at each of their eight ends; outside the critical
// perimeter the widened pieces of neighbouring corners meet at the column's
// centre lines and are cut there, so only a shortening remains.
PerimeterFn siaRectangle(const Case& c) {
    return [c](double k) {
        const double a = k * c.d(), dy = 0.5 * (a - 0.5 * c.d());
        pexa_eval::Perimeter p;
        p.u = 2 * (c.B + c.D) + 2 * kPi * a + 8 * std::min(0.0, dy);
        return p;
    };
}

// DIN 1045, rectangle with sides within 1 : 1.5: circle of 1.13 sqrt(B D).
PerimeterFn din1045Circle(const Case& c) {
    return [c](double k) {
        const double R = 1.13 * std::sqrt(c.B * c.D) / 2 + k * c.d();
        pexa_eval::Perimeter p;
        p.u = 2 * kPi * R;
        return p;
    };
}

// A circular opening of radius ro at (X, Y) in the shadow of an inner
// rectangle: the length lost lies between the tangents from the column centre,
// the angle 2 asin(ro / sqrt(X² + Y²)) (EN 1992-1-1 Fig. 6.14), times
// (sqrt(B D) / 2 + a).
// Where the ray from the centre at the angle phi meets the perimeter of the
// inner rectangle (half sides hx along x, hy along y) at the distance a,
// measured along the perimeter from (hx + a, -hy) counterclockwise: its
// four straight sides and four quarter arcs about the corners in turn.
double alongThePerimeter(double hx, double hy, double a, double phi) {
    const double ex = std::cos(phi), ey = std::sin(phi);
    double s = 0.0;
    // The sides: x = +-(hx + a) for |y| <= hy, y = +-(hy + a) for |x| <= hx.
    struct Side {
        double x0, y0, x1, y1;
    };
    const Side sides[4] = {{hx + a, -hy, hx + a, hy}, {hx, hy + a, -hx, hy + a}, {-hx - a, hy, -hx - a, -hy},
                           {-hx, -hy - a, hx, -hy - a}};
    const double cornerX[4] = {hx, -hx, -hx, hx}, cornerY[4] = {hy, hy, -hy, -hy};
    for (int i = 0; i < 4; ++i) {
        const Side& l = sides[i];
        const double dx = l.x1 - l.x0, dy = l.y1 - l.y0, len = std::hypot(dx, dy);
        const double den = ey * dx - ex * dy;
        if (std::fabs(den) > 1e-15) {
            const double t = (ex * l.y0 - ey * l.x0) / den;
            const double along = (l.x0 + t * dx) * ex + (l.y0 + t * dy) * ey;
            if (t >= 0.0 && t <= 1.0 && along > 0.0) return s + t * len;
        }
        s += len;
        // The quarter arc about the corner from 90 i to 90 (i + 1) degrees.
        const double cx = cornerX[i], cy = cornerY[i];
        const double ec = ex * cx + ey * cy, disc = ec * ec - (cx * cx + cy * cy) + a * a;
        if (disc >= 0.0) {
            const double t = ec + std::sqrt(disc);
            double w = std::atan2(t * ey - cy, t * ex - cx) - i * kPi / 2;
            while (w < 0.0) w += 2 * kPi;
            if (w <= kPi / 2 + 1e-12) return s + a * w;
        }
        s += a * kPi / 2;
    }
    return s;
}

// EN 1992-1-1 6.4.2 (3): the part of the perimeter between the two tangents
// from the column centre to a circular opening of radius ro at (X, -Y) is lost.
std::function<PerimeterFn(const Case&)> rectangleWithOpening(double ro, double X, double Y) {
    return [ro, X, Y](const Case& c) -> PerimeterFn {
        return [c, ro, X, Y](double k) {
            pexa_eval::Perimeter p = pexa_test::InnerRectangle(c)(k);
            const double a = k * c.d();
            const double half = std::asin(ro / std::hypot(X, Y)), middle = std::atan2(-Y, X);
            const double total = 2 * (c.B + c.D) + 2 * kPi * a;
            const double from = alongThePerimeter(c.D / 2, c.B / 2, a, middle - half);
            const double to = alongThePerimeter(c.D / 2, c.B / 2, a, middle + half);
            p.u -= std::fmod(to - from + total, total);
            return p;
        };
    };
}

// Steep heads 20 cm high reaching 20 cm beyond the column (c hs > lsx) act
// as an enlarged column: DIN 1045-1 (c = 1.5) on a circular column of 40 has
// the head's radius 20 + 20 = 40 cm and ra = 1.5 d + 40; EC2 (c = 2) on a
// 40 x 40 column 0.56 sqrt(80 x 80) = 44.8 cm and ra = 2 d + 44.8. The circles
// about the centre count their distance k d from that face, the rows too.
double headRadius(const Case& c) { return c.norm == 1 ? 40.0 : 0.56 * 80; }
PerimeterFn headCircle(const Case& c) {
    return [c](double k) {
        pexa_eval::Perimeter p;
        p.u = 2 * kPi * (headRadius(c) + k * c.d());
        return p;
    };
}

Case withHead(Case c) {
    c.kcrit = c.dra = c.norm == 1 ? 1.5 : 2.0;
    return c;
}

PerimeterFn rect(const Case& c) { return pexa_test::InnerRectangle(c); }
PerimeterFn circle(const Case& c) { return pexa_test::InnerCircle(c); }

using pexa_test::ExpectNear;
Result evaluate(const Case& c, const PerimeterFn& u, const pexa_eval::Material& m) {
    return pexa_test::EvaluateByCode(c, u, m);
}

const Row kRows[] = {
    // DIN 1045-1
    {"DIN 1045-1 inner, no shear reinforcement", make(1, 0, 1, 300), 0, rect, Expect::NoShear},
    {"DIN 1045-1 inner, shear reinforcement", make(1, 0, 1, 650), 0, rect, Expect::Shear},
    {"DIN 1045-1 inner, vertical stirrups", make(1, 0, 1, 650, [](Case& c) { c.sauf = 2; }), 0, rect, Expect::Shear},
    {"DIN 1045-1 inner, 60 degree bars", make(1, 0, 1, 600, [](Case& c) { c.sauf = 1; }), 0, rect, Expect::Shear},
    {"DIN 1045-1 inner, raising suffices", make(1, 0, 0, 470, [](Case& c) { c.asx = c.asy = 8; }), 0, rect,
     Expect::Raised},
    {"DIN 1045-1 inner, raising alone not enough", make(1, 0, 0, 900), 0, rect, Expect::Capped},
    {"DIN 1045-1 inner, raising then shear", make(1, 0, 2, 900), 0, rect, Expect::Shear},
    {"DIN 1045-1 inner, capacity exceeded", make(1, 0, 1, 1200), 0, rect, Expect::Exceeded},
    {"DIN 1045-1 inner, load increase 10 %", make(1, 0, 1, 600, [](Case& c) { c.fakt = 10; }), 0, rect,
     Expect::Shear},
    {"DIN 1045-1 edge across x", make(1, 2, 1, 330), 1, edgeX(10), Expect::Shear, 10, 0},
    {"DIN 1045-1 corner", make(1, 3, 1, 180), 0, corner(5, 8), Expect::Shear, 5, 8},
    {"DIN 1045-1 circular inner", make(1, 4, 1, 550), 0, circle, Expect::Shear},
    {"DIN 1045-1 circular edge", make(1, 5, 1, 300), 2, circleEdge(15), Expect::Shear, 0, 15},
    {"DIN 1045-1 wall end", make(1, 8, 1, 280, [](Case& c) { c.D = 25; }), 3, wallEnd, Expect::Shear},
    {"DIN 1045-1 wall corner", make(1, 7, 1, 170, [](Case& c) { c.D = 25; }), 3, wallCorner, Expect::Shear},
    {"DIN 1045-1 base slab", make(1, 0, 1, 1500, [](Case& c) { c.s = 150, c.h = 40, c.asx = c.asy = 20; }), 0, rect,
     Expect::Shear},
    // Suction under a base slab with a small column: the perimeter at 1.0 d,
    // with all of the pressure inside it and the raising u(1.5 d) / u(1.0 d),
    // governs from the first pass on and keeps governing while the bars are raised.
    {"DIN 1045-1 base slab under suction, raising",
     make(1, 0, 0, 600, [](Case& c) { c.s = -20, c.h = 40, c.B = c.D = 8, c.asx = c.asy = 6; }), 0, rect,
     Expect::Raised},
    // The same slab at 800 kN: raised to 22.50 cm²/m it holds at 1.0 d with f
    // (and at 1.5 d with half the suction inside it as well), so neither kind
    // 0 gives up nor kind 2 lays out shear reinforcement.
    {"DIN 1045-1 base slab under suction, raising to 22.5",
     make(1, 0, 0, 800, [](Case& c) { c.s = -20, c.h = 40, c.B = c.D = 8, c.asx = c.asy = 6; }), 0, rect,
     Expect::Raised},
    {"DIN 1045-1 base slab under suction, raising before shear",
     make(1, 0, 2, 800, [](Case& c) { c.s = -20, c.h = 40, c.B = c.D = 8, c.asx = c.asy = 6; }), 0, rect,
     Expect::Raised},
    {"DIN 1045-1 stud rails", make(1, 0, 3, 700), 0, rect, Expect::Studs},
    {"DIN 1045-1 stud rails, long zone", make(1, 0, 3, 850, [](Case& c) { c.bdur = 1; }), 0, rect, Expect::Studs},
    {"DIN 1045-1 circular column with a head", withHead(make(1, 4, 1, 900)), 0, headCircle, Expect::Shear},
    {"DIN 1045-1 stud rails with a head", withHead(make(1, 4, 3, 1000)), 0, headCircle, Expect::Studs},
    // DIN 1045
    {"DIN 1045 inner", make(0, 0, 1, 330), 0, din1045Circle, Expect::Shear},
    {"DIN 1045 inner, no shear reinforcement", make(0, 0, 1, 150), 0, din1045Circle, Expect::NoShear},
    {"DIN 1045 inner, raising", make(0, 0, 0, 260, [](Case& c) { c.asx = c.asy = 8; }), 0, din1045Circle,
     Expect::Raised},
    // tau_R = 480 / (206.40 20.5) = 1.134 MN/m² above tau_1 at the cap 25 beta_WN / beta_S =
    // 1.4881 %: 1.3 1.3 sqrt(1.4881) 0.5 = 1.031 MN/m² (DIN 1045 22.5.1.1).
    {"DIN 1045 inner, capped", make(0, 0, 0, 480), 0, din1045Circle, Expect::Capped},
    {"DIN 1045 inner, exceeded", make(0, 0, 1, 900), 0, din1045Circle, Expect::Exceeded},
    // DIN 1045 lays out no rails: only the outer zone.
    {"DIN 1045 stud rails", make(0, 0, 3, 350), 0, din1045Circle, Expect::Shear},
    // EC2, recommended values
    {"EC2 inner, no shear reinforcement", make(2, 0, 1, 280), 0, rect, Expect::NoShear},
    {"EC2 inner, shear reinforcement", make(2, 0, 1, 550), 0, rect, Expect::Shear},
    {"EC2 inner, 45 degree bars", make(2, 0, 1, 550, [](Case& c) { c.sauf = 0; }), 0, rect, Expect::Shear},
    {"EC2 inner, raising suffices", make(2, 0, 0, 500, [](Case& c) { c.asx = c.asy = 8; }), 0, rect,
     Expect::Raised},
    {"EC2 inner, raising alone not enough", make(2, 0, 0, 800), 0, rect, Expect::Capped},
    {"EC2 inner, raising then shear", make(2, 0, 2, 800), 0, rect, Expect::Shear},
    {"EC2 inner, column face exceeded", make(2, 0, 1, 1600), 0, rect, Expect::Exceeded},
    {"EC2 circular inner", make(2, 4, 1, 450), 0, circle, Expect::Shear},
    {"EC2 edge across x", make(2, 2, 1, 330), 1, edgeX(0), Expect::Shear},
    {"EC2 wall end", make(2, 8, 1, 300, [](Case& c) { c.D = 25; }), 3, wallEnd, Expect::Shear},
    {"EC2 opening", make(2, 0, 1, 500), 0, rectangleWithOpening(10, 60, 30), Expect::Shear},
    {"EC2 column with a head", withHead(make(2, 0, 1, 900)), 0, headCircle, Expect::Shear},
    {"EC2 base slab, searched distance", make(2, 0, 1, 2700, [](Case& c) { c.s = 200, c.h = 50, c.asx = c.asy = 25; }),
     0, rect, Expect::Shear},
    // The outer rows of a long reinforced zone (C30/37, d = 21.25 cm, eight
    // rows 0.6786 d = 14.42 cm apart): rows 4 to 8 hold the A_sw of one
    // perimeter at u1, (1573.77 - 0.75 652.44) 4.4704 0.1442 / (1.5 303125) =
    // 15.37 cm² (EN 1992-1-1 6.4.5 (1)), more than (6.52) at their own
    // perimeters (rows 7 and 8: 5.68 and 4.38) and than their own minima
    // s_r u_k 0.08 sqrt(f_ck) / f_yk / (1.5 sin a + cos a) (9.4.3 (2), (9.11);
    // 6.66 and 7.42). A row at its own minimum is a hand case of its own
    // (PexaHandCases.TheOuterRowsHoldTheirOwnMinimum).
    {"EC2 inner, outer rows at the area of one perimeter",
     make(2, 0, 1, 1300, [](Case& c) { c.B = c.D = 45, c.h = 26, c.cy = 5.5, c.asx = 15.7, c.asy = 14.1; }), 0, rect,
     Expect::Shear},
    // German annex
    {"EC2 NA (DE) inner, small column", make(11, 0, 1, 420, [](Case& c) { c.B = c.D = 20; }), 0, rect, Expect::Shear},
    {"EC2 NA (DE) inner", make(11, 0, 1, 550), 0, rect, Expect::Shear},
    {"EC2 NA (DE) raising then shear", make(11, 0, 2, 800), 0, rect, Expect::Shear},
    {"EC2 NA (DE) wall corner", make(11, 7, 1, 150, [](Case& c) { c.D = 25; }), 3, wallCorner, Expect::Shear},
    {"EC2 NA (DE) base slab near the edge",
     make(11, 0, 1, 2000, [](Case& c) { c.s = 200, c.h = 50, c.asx = c.asy = 25, c.alimD = 1.6; }), 0, rect,
     Expect::Shear},
    {"EC2 NA (DE) base slab far from the edge",
     make(11, 0, 1, 2400, [](Case& c) { c.s = 200, c.h = 50, c.asx = c.asy = 25, c.alimD = 10; }), 0, rect,
     Expect::Shear},
    // Kind 2 raises the bars before it lays out shear reinforcement; the maximum
    // 1.4 max(v_Rd,c, v_Rd,c at the capped ratio) takes both resistances raised
    // by 2 d / a for the base slab (DIN EN 1992-1-1/NA, NDP to 6.4.5 (3), 6.4.4 (2)):
    // at 1.0 d, v_Ed = (1300 - 150 0.62003) 1.1 / (2.88805 0.205) = 2242.54 kN/m²
    // below 1.4 x 2 x 926.75 = 2594.89 (v_Rd,c at the cap 1.955 %), where the
    // capped value left unraised, 1.4 max(2 x 620.06, 926.75) = 1736.16, fails it.
    {"EC2 NA (DE) base slab, raising then shear",
     make(11, 0, 2, 1300, [](Case& c) { c.s = 150, c.alimD = 10; }), 0, rect, Expect::Shear},
    // French and British annexes
    {"EC2 NA (F) inner", make(12, 0, 1, 500), 0, rect, Expect::Shear},
    {"EC2 NA (F) ground pressure below 1 kN/m²", make(12, 0, 1, 500, [](Case& c) { c.s = 0.5; }), 0, rect,
     Expect::Shear},
    {"EC2 NA (GB) inner, raising then shear", make(13, 0, 2, 800), 0, rect, Expect::Shear},
    {"EC2 NA (GB) circular", make(13, 4, 1, 450), 0, circle, Expect::Shear},
    // SIA 262
    {"SIA 262 inner, shear reinforcement", make(3, 0, 1, 650), 0, siaRectangle, Expect::Shear},
    {"SIA 262 inner, no shear reinforcement", make(3, 0, 1, 250), 0, siaRectangle, Expect::NoShear},
    {"SIA 262 inner, raising", make(3, 0, 0, 550, [](Case& c) { c.asx = c.asy = 6; }), 0, siaRectangle,
     Expect::Raised},
    {"SIA 262 inner, capped", make(3, 0, 0, 900, [](Case& c) { c.asx = c.asy = 20; }), 0, siaRectangle, Expect::Capped},
    {"SIA 262 inner, exceeded", make(3, 0, 1, 900), 0, siaRectangle, Expect::Exceeded},
    {"SIA 262 stud rails", make(3, 0, 3, 650), 0, siaRectangle, Expect::Studs},
};

class PexaChecks : public ::testing::TestWithParam<Row> {
protected:
    void SetUp() override { pexa_test::ToldAlone().clear(); }
};

}  // namespace

TEST_P(PexaChecks, AgreeWithTheEvaluator) {
    const Row& row = GetParam();
    Case c = row.c;
    // The minimum moments the driver derives (SIA 262's k_r uses them).
    const double v = std::fabs(c.V);
    if (c.fall == 0 || c.fall == 4) c.msxO = 0.125 * v, c.msyO = 0.125 * v;

    PexaCalcRecord r;
    pexa_test::SetUpRecord(r, c, row.lage);
    r.ein.Rd = row.rd;
    r.ein.Rb = row.rb;
    if (c.kcrit > 0) {
        r.ein.Verstaerkung = 1;
        r.ein.KopfHoehe = 20.0;
        r.ein.KopfBreite = 20.0;
        r.ein.KopfDicke = 20.0;
    }
    if (std::string(row.name) == "EC2 opening") {
        r.ein.AnzAus = 1;
        r.ein.Typaus[0] = 1;
        r.ein.Baus[0] = 20.0;
        r.ein.Xaus[0] = 60.0;
        r.ein.Yaus[0] = 30.0;
    }
    if (c.norm == 11 && c.s > 1.0) {
        // alim = (lx - b) / 2 in m; lx chosen so that alim / d is the case's value.
        r.ein.Lx = c.alimD * c.d() / 100.0 * 2.0 + c.B / 100.0;
        r.ein.Ly = r.ein.Lx.GetValue();
    }
    ASSERT_EQ(RechneDurchstanzen(r), 0) << row.name;
    const Result e = evaluate(c, row.perimeter(c), pexa_test::MaterialOf(c.norm));

    SCOPED_TRACE(row.name);
    if (std::getenv("PEXA_SHOW"))
        std::printf("%-45s vEd %10.3f vRdc %10.3f vRdmax %10.3f AsErh %d Reihen %d Asw %.3f\n", row.name, r.erg.vEd,
                    r.erg.vRdc, r.erg.vRdmax, r.erg.AsErh, r.erg.AnzReihen, r.erg.Asw);
    ExpectNear("beta", r.erg.beta, e.beta);
    ExpectNear("ucrit", r.erg.ucrit, e.ucrit);
    ExpectNear("vEd", r.erg.vEd, e.vEd);
    ExpectNear("vRdc", r.erg.vRdc, e.vRdc);
    ExpectNear("vRdmax", r.erg.vRdmax, e.vRdmax);
    ExpectNear("rhol", r.erg.rhol, e.rhol);
    ExpectNear("asx0", r.erg.asx0, e.asx0);
    ExpectNear("asy0", r.erg.asy0, e.asy0);
    if (c.norm != 0) ExpectNear("kappa", r.erg.kappa, e.kappa);
    EXPECT_EQ(r.erg.AsErh, e.asErh);
    EXPECT_EQ(r.erg.AnzReihen, e.anzReihen);
    ExpectNear("Asw", r.erg.Asw, e.Asw);
    // Rows whose hand perimeter gives no areas leave the ratio of the shear reinforcement out.
    if (row.perimeter(c)(2.0).acrit > 0.0) {
        ExpectNear("rhow", r.erg.rhow, e.rhow);
        ExpectNear("rhowMin", r.erg.rhowMin, e.rhowMin);
    }
    ExpectNear("lw", r.erg.lw, e.lw);
    ExpectNear("sw", r.erg.sw, e.sw);
    ExpectNear("u0", r.erg.u0, e.u0);
    ExpectNear("vEd0", r.erg.vEd0, e.vEd0);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        ExpectNear("AswReihe", r.erg.AswReihe[i], e.AswReihe[i]);
        ExpectNear("uReihe", r.erg.uReihe[i], e.uReihe[i]);
        ExpectNear("vEdReihe", r.erg.vEdReihe[i], e.vEdReihe[i]);
        ExpectNear("lReihe", r.erg.lReihe[i], e.lReihe[i]);
    }
    if (c.norm == 1 && row.expect == Expect::Shear) ExpectNear("vRdcta", r.erg.vRdcta, e.vRdcta);
    if (row.expect == Expect::Studs) {
        for (int k = 0; k < 6; ++k) EXPECT_EQ(r.erg.nic[k], e.nic[k]) << "diameter " << k;
        EXPECT_EQ(r.erg.nLeisten, e.nLeisten);
        EXPECT_EQ(r.erg.nD, e.nD);
        EXPECT_EQ(r.ein.Bolbild, e.bolbild);
        ExpectNear("lEinbau", r.erg.lEinbau, e.lEinbau);
        ExpectNear("ls", r.erg.ls, e.ls);
    }

    // The branch the row is meant to reach.
    switch (row.expect) {
        case Expect::NoShear:
            EXPECT_GE(r.erg.vRdc, r.erg.vEd);
            EXPECT_EQ(r.erg.AsErh, 0);
            break;
        case Expect::Shear:
            EXPECT_GT(r.erg.vEd, r.erg.vRdc);
            EXPECT_GT(r.erg.vRdmax, r.erg.vEd);
            if (c.ibTyp != 3) EXPECT_GT(r.erg.Asw, 0.0);
            EXPECT_GT(r.erg.uReihe[9], 0.0);
            break;
        case Expect::Raised:
            EXPECT_EQ(r.erg.AsErh, 1);
            EXPECT_GT(r.erg.asx0, c.asx);
            EXPECT_GE(r.erg.vRdc, r.erg.vEd);
            break;
        case Expect::Capped: EXPECT_EQ(r.erg.AnzReihen, -1); break;
        case Expect::Exceeded:
            EXPECT_GT(r.erg.vEd, r.erg.vRdc);
            EXPECT_EQ(r.erg.Asw, 0.0);
            EXPECT_EQ(r.erg.AnzReihen, 0);
            break;
        case Expect::Studs:
            EXPECT_GT(r.erg.vEd, r.erg.vRdc);
            EXPECT_GT(r.erg.nic[c.bdur], 0);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PexaChecks, ::testing::ValuesIn(kRows), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

// The evaluator itself against values worked by hand (the same cases as the
// module's hand tests), so that it is not a copy of the module's code:
// EN 1992-1-1 6.4.5 (3) for a 20 x 20 column, d = 30 cm, C20/25, 870 kN:
// u0 = 80 cm, v_Ed,0 = 1.15 870 / 0.24 = 4168.75 > v_Rd,max = 0.4 0.6 0.92 13.33 = 2944 kN/m²;
// DIN 1045-1 base slab, circular column 40 cm, d = 26 cm, C30/37, 20 cm²/m,
// 200 kN/m², 830 kN: at 1.0 d (731.90 kN <= 756.67 kN at 1.5 d) v_Sd =
// 253.23 kN/m, stored as 731.90 kN against V_R,ct = 721.11 kN;
// DIN 1045-1 base slab under 20 kN/m² suction, column 8 x 8, h = 40, d = 35.5 cm,
// C30/37, 6 cm²/m, 800 kN: u(1.0 d) = 32 + 2 pi 35.5 = 255.05 cm around
// 64 + 1136 + pi 35.5² = 5159.19 cm², u(1.5 d) = 366.58 cm around 10676.18 cm²;
// 1.05 (800 + 20 0.516) = 850.83 kN at 1.0 d <= 1.05 (800 + 20 1.0676 / 2) =
// 851.21 kN at 1.5 d, so 1.0 d with f = 366.58 / 255.05 = 1.4373: 333.59 kN/m
// against 0.14 1.7506 (100 rho 30)^(1/3) 355 f, which needs rho >= 0.6328 %; 6
// cm²/m raised 265 times by 0.5 % is 22.50 cm²/m, rho = 0.6339 %, v_R,ct =
// 232.22 kN/m, stored as 851.28 kN >= 850.83 kN;
// German annex wall end, d = 20.5 cm: beta 1.35, v_Ed = 1.35 300 /
// (2.03805 0.205) = 969.36 kN/m²;
// the inner-column example (45 x 45, slab 26 cm, axes 4 and 5.5 cm: d =
// 21.25 cm, C35/45, asx 15.7 and asy 14.1 cm²/m: rho = sqrt(15.7/22 x
// 14.1/20.5) = 0.70060 %, k = 1 + sqrt(20/21.25) = 1.97014, v_Rd,c = 0.12 k
// 24.521^(1/3) = 686.84 kN/m²):
//   German annex, a base slab (150 kN/m²) far from its edges, kind 2, 1650 kN:
//   at 1.0 d (DIN EN 1992-1-1/NA 6.4.4 (2)) u = 180 + 2 pi 21.25 = 313.52 cm
//   around 2025 + 3825 + pi 21.25² = 7268.63 cm², v_Ed = (1650 - 109.03) 1.1 /
//   (3.13518 0.2125) = 2544.29 kN/m²; at the cap min(0.02, 0.5 19.833 / 434.78)
//   = 2 %: 0.12 k 70^(1/3) = 974.34 kN/m², v_Rd,max = 1.4 x 2 x 974.34 =
//   2728.16 kN/m² (NDP to 6.4.5 (3), each resistance times 2 d / a): it holds
//   (1.4 max(2 x 686.84, 974.34) = 1923.17 failed it);
//   EC2, kind 1, vertical stirrups, 1300 kN, beta 1.15: u1 = 180 + 4 pi 21.25
//   = 447.04 cm, v_Ed = 1495 / (4.47035 0.2125) = 1573.77 kN/m²; u_out at the
//   first 0.05 d step with v_Rd,c > 1495 / (u 0.2125): 6.35 d = 134.94 cm
//   (684.48; at 6.30 d 688.91), rows from 0.5 d at s = (6.35 - 0.5 - 1.5) d / 6
//   = 0.725 d, seven in all; f_ywd,ef = 250 + 2.5 21.25 = 303.13 MN/m²; row 6 at
//   4.125 d (u = 730.76 cm, v = 962.74 kN/m²): (6.52) (962.74 - 515.13) 4.47035
//   0.15406 / (1.5 303.125) = 6.78 < s_r u 0.08 sqrt(35) / 500 / 1.5 = 7.10 cm²;
//   row 7 at 4.85 d (u = 827.56 cm, v = 850.12): 5.07 < 8.05 cm² (9.4.3 (2),
//   (9.11)); row 5 at 3.40 d: 9.01 > 6.16 cm². Tolerance 0.01.
TEST(PexaEvaluator, AgreesWithHandCalculations) {
    Case face;
    face.norm = 2, face.fall = 0, face.ibTyp = 1, face.B = face.D = 20, face.h = 35, face.cx = face.cy = 5;
    face.asx = face.asy = 60, face.V = 870;
    pexa_eval::Material c20 = pexa_test::MaterialOf(2);
    c20.fck = 20, c20.fcd = 20 / 1.5;
    const Result f = pexa_eval::Ec2(face, c20, pexa_test::InnerRectangle(face));
    EXPECT_NEAR(f.u0, 80.0, 1e-9);
    EXPECT_NEAR(f.vEd0, 4168.75, 0.01);
    EXPECT_NEAR(f.vRdmax, 2944.0, 0.01);
    EXPECT_NEAR(f.vEd, 729.77, 0.01);
    EXPECT_EQ(f.Asw, 0.0);

    Case base;
    base.norm = 1, base.fall = 4, base.ibTyp = 1, base.B = base.D = 40, base.h = 30, base.cx = base.cy = 4;
    base.asx = base.asy = 20, base.V = 830, base.s = 200;
    const Result b = pexa_eval::Din1045_1(base, pexa_test::MaterialOf(1), pexa_test::InnerCircle(base));
    EXPECT_NEAR(b.vEd, 731.90, 0.01);
    EXPECT_NEAR(b.vRdc, 721.11, 0.01);
    EXPECT_NEAR(b.ucrit, 2 * kPi * 46, 1e-9);

    Case suction;
    suction.norm = 1, suction.fall = 0, suction.ibTyp = 0, suction.B = suction.D = 8, suction.h = 40;
    suction.cx = 4, suction.cy = 5, suction.asx = suction.asy = 6, suction.V = 800, suction.s = -20;
    const Result sg = pexa_eval::Din1045_1(suction, pexa_test::MaterialOf(1), pexa_test::InnerRectangle(suction));
    EXPECT_NEAR(sg.ucrit, 255.05, 0.01);
    EXPECT_NEAR(sg.vEd, 850.83, 0.01);
    EXPECT_NEAR(sg.vRdc, 851.28, 0.01);
    EXPECT_NEAR(sg.asx0, 22.50, 0.01);
    EXPECT_EQ(sg.asErh, 1);
    EXPECT_EQ(sg.anzReihen, 0);

    Case wall;
    wall.norm = 11, wall.fall = 8, wall.ibTyp = 1, wall.B = wall.D = 25, wall.cy = 5, wall.V = 300;
    const Result w = pexa_eval::Ec2(wall, pexa_test::MaterialOf(11), wallEnd(wall));
    EXPECT_DOUBLE_EQ(w.beta, 1.35);
    EXPECT_NEAR(w.vEd, 969.36, 0.01);

    Case example;
    example.fall = 0, example.sauf = 2, example.B = example.D = 45, example.h = 26, example.cx = 4, example.cy = 5.5;
    example.asx = 15.7, example.asy = 14.1;
    pexa_eval::Material c35;
    c35.fck = 35, c35.gc = 1.5, c35.fyk = 500, c35.fyd = 500 / 1.15;

    Case slab = example;
    slab.norm = 11, slab.ibTyp = 2, slab.V = 1650, slab.s = 150;
    pexa_eval::Material c35De = c35;
    c35De.fcd = 0.85 * 35 / 1.5;
    const Result bs = pexa_eval::Ec2(slab, c35De, pexa_test::InnerRectangle(slab));
    EXPECT_NEAR(bs.ucrit, 313.52, 0.01);
    EXPECT_NEAR(bs.vEd, 2544.29, 0.01);
    EXPECT_NEAR(bs.vRdmax, 2728.16, 0.01);
    EXPECT_NEAR(bs.rhol, 0.02, 1e-12);
    EXPECT_GT(bs.Asw, 0.0);

    Case rows = example;
    rows.norm = 2, rows.ibTyp = 1, rows.V = 1300;
    pexa_eval::Material c35Ec2 = c35;
    c35Ec2.fcd = 35 / 1.5;
    const Result ec = pexa_eval::Ec2(rows, c35Ec2, pexa_test::InnerRectangle(rows));
    EXPECT_NEAR(ec.vEd, 1573.77, 0.01);
    EXPECT_NEAR(ec.vRdc, 686.84, 0.01);
    EXPECT_NEAR(ec.lw, 134.94, 0.01);
    ASSERT_EQ(ec.anzReihen, 7);
    // EN 1992-1-1 6.4.5 (1), (6.52): one perimeter's links with the widest
    // step laid, s_r = 0.725 d = 15.406 cm, f_ywd,ef = 250 + 0.25 * 212.5 =
    // 303.125 MN/m², u1 = 180 + 2 pi 42.5 = 447.035 cm:
    // A_sw = (1.57377 - 0.75 * 0.68684) * 447.035 * 15.406 / (1.5 * 303.125) = 16.04 cm².
    // Every perimeter inside u_out holds it; the outer rows' own minimum
    // (9.4.3 (2): s_r u 0.08 sqrt(f_ck)/f_yk / 1.5, row 7: 8.05 cm² at u = 8.28 m)
    // lies below it, and the rows at the column keep their larger areas.
    EXPECT_NEAR(ec.Asw, 16.04, 0.01);
    EXPECT_NEAR(ec.sw, 15.41, 0.01);
    EXPECT_NEAR(ec.AswReihe[0], 36.60, 0.01);
    EXPECT_NEAR(ec.AswReihe[2], 16.40, 0.01);
    for (int k = 3; k < 7; ++k) EXPECT_NEAR(ec.AswReihe[k], 16.04, 0.01) << "row " << k + 1;

    // At 600 kN the minimum governs A_sw (9.4.3 (2) over u1 with s_r =
    // 0.75 d = 15.94 cm: 0.08 sqrt(35)/500 * 447.035 * 15.9375 / 1.5 = 4.50 cm²,
    // where (6.52) asks (0.72635 - 0.51513) * 447.035 * 15.9375 / 454.6875 = 3.31 cm²).
    Case light = rows;
    light.V = 600;
    const Result lt = pexa_eval::Ec2(light, c35Ec2, pexa_test::InnerRectangle(light));
    EXPECT_NEAR(lt.vEd, 726.35, 0.01);
    ASSERT_EQ(lt.anzReihen, 2);
    EXPECT_NEAR(lt.Asw, 4.50, 0.01);
}
