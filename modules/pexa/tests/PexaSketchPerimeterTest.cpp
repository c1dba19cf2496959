// The perimeters of the sketch: the arc-point generators (how many points,
// in which direction, with which flags), a sector closed through the column
// centre, a full circle, the parts around a rectangle's corners and the
// polygon around a circular edge column as filled areas and as their flagged
// segments only, and the SIA 262 area. Points are at 1 cm per unit here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "PexaSketchSupport.h"
#include "kernel/KernelSketch.h"
#include "pexacalc/PexaSketch.h"
#include "pexacalc/PexaGeometry.h"

using pexa_sketch_test::Basis;
using pexa_sketch_test::Count;
using pexa_sketch_test::CountLines;
using pexa_sketch_test::Targets;

namespace {

double deg(double d) { return d * std::numbers::pi / 180.0; }

// The points of the first polygon of the device context, as text.
std::string firstPolygon(const std::string& dc) {
    const std::size_t at = dc.find("polygon ");
    if (at == std::string::npos) return "";
    return dc.substr(at, dc.find('\n', at) - at);
}

int points(const std::string& line) {
    int n = 0;
    for (char c : line) n += c == '(';
    return n;
}

}  // namespace

// From 0 to 360 degrees: 361 points at 1 to 361 degrees, the last one past
// the end and without a flag; the outline uses the 360 up to the end.
TEST(PexaSketchPerimeter, ArcPointsRunOnePastTheEnd) {
    std::vector<POINT> p(kDrawPointCount);
    std::vector<int> flags(kDrawPointCount, 0);
    int count = 0;
    AddArcPoints(p.data(), 0, 0, 4, 100.0, 0.0, 360.0, count, flags.data(), 7);
    EXPECT_EQ(count, 361);
    // 100 (cos 1, sin 1) = (99.98, 1.75): (100, 2); 90 degrees at index 4 + 90.
    EXPECT_EQ(p[5].x, 100);
    EXPECT_EQ(p[5].y, 2);
    EXPECT_EQ(p[94].x, 0);
    EXPECT_EQ(p[94].y, 100);
    EXPECT_EQ(p[365].x, 100);  // 361 degrees
    EXPECT_EQ(p[365].y, 2);
    EXPECT_EQ(flags[4], 0);
    EXPECT_EQ(flags[5], 7);
    EXPECT_EQ(flags[364], 7);
    EXPECT_EQ(flags[365], 0);

    // From 10 to 12.5: 11, 12 and the overshooting 13 degrees.
    std::fill(flags.begin(), flags.end(), 0);
    AddArcPoints(p.data(), 10, 20, 0, 50.0, 10.0, 12.5, count, flags.data(), -1);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(p[3].x, 10 + 49);  // 50 cos 13 = 48.7
    EXPECT_EQ(p[3].y, 20 + 11);  // 50 sin 13 = 11.2
    EXPECT_EQ(std::count(flags.begin(), flags.end(), -1), 0);  // a negative flag value writes none
}

// Quarter arcs of 9 points (10-degree steps) behind the index: quadrants 2
// and 4 with falling angles, 1, 3 and negative codes with rising ones.
TEST(PexaSketchPerimeter, QuarterArcsRunByTheirQuadrant) {
    struct Case {
        int q;
        POINT first, last;  // at 100 units: cos 10 = 98.5, sin 10 = 17.4
    };
    const Case cases[] = {
        {1, {98, 17}, {0, 100}},    // 10 ... 90 degrees
        {2, {-98, 17}, {0, 100}},   // 170 ... 90
        {3, {-98, -17}, {0, -100}}, // 190 ... 270
        {4, {98, -17}, {0, -100}},  // 350 ... 270
        {-2, {-17, 98}, {-100, 0}}, // 100 ... 180
        {-4, {17, -98}, {100, 0}},  // 280 ... 360
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.q);
        std::vector<POINT> p(kDrawPointCount, POINT{-999, -999});
        std::vector<int> flags(kDrawPointCount, 0);
        int count = 0;
        AddQuarterArcPoints(p.data(), 0, 0, 2, 100.0, c.q, 9, count, flags.data(), 1);
        EXPECT_EQ(count, 12);
        EXPECT_EQ(p[3].x, c.first.x);
        EXPECT_EQ(p[3].y, c.first.y);
        EXPECT_EQ(p[11].x, c.last.x);
        EXPECT_EQ(p[11].y, c.last.y);
        EXPECT_EQ(p[2].x, -999);  // nothing at or before the index
        EXPECT_EQ(flags[11], 1);
    }
    // Another code writes nothing and still advances the count.
    std::vector<POINT> p(kDrawPointCount, POINT{-999, -999});
    int count = 0;
    AddQuarterArcPoints(p.data(), 0, 0, 4, 100.0, 5, 9, count, nullptr, 1);
    EXPECT_EQ(count, 14);
    EXPECT_EQ(p[5].x, -999);
}

// A sector of the DIN 1045 edge column, 216 degrees from -18 at 50 cm: the
// area is the centre, the start point, 216 arc points and the centre again;
// as segments, every arc point's segment (the last one to the centre).
TEST(PexaSketchPerimeter, SectorClosesThroughTheCentre) {
    Targets t;
    PexaCalcRecord r;
    Basis(r);
    t.Attach();
    DrawScale = 1.0f;
    r.erg.RsArt = 0;
    r.erg.RsX[0] = 50.0 * std::cos(deg(-18.0)), r.erg.RsY[0] = 50.0 * std::sin(deg(-18.0));  // (47.55, -15.45)
    r.erg.RsX[1] = -18.0, r.erg.RsY[1] = 198.0, r.erg.RsX[2] = 1.0, r.erg.RsY[3] = 50.0;
    t.Clear();
    DrawPerimeter(r, t.On(r), 125, 125, 48, 36, 23, 0, 0x808080);
    const std::string area = firstPolygon(t.DcLog());
    EXPECT_EQ(points(area), 219);
    EXPECT_EQ(area.find("(125.00,125.00) (173.00,110.00)"), area.find('('));
    EXPECT_EQ(area.rfind("(125.00,125.00)"), area.rfind('('));
    // The same in the 2D control (filled, then outlined) and as a 3D face at
    // the reinforcement level 0.2 Round(3 x 5 / 1) = 3.
    EXPECT_EQ(Count(t.Calls2D(), "DrawPolygon(219, [(125,125) (173,110)"), 2);
    EXPECT_EQ(Count(t.Calls3D(), "DrawPolygon(219, [125 125 3 173 110 3"), 1);

    t.Clear();
    DrawPerimeter(r, t.On(r), 125, 125, 48, 36, 23, 0, kPerimeterSegments);
    EXPECT_EQ(CountLines(t.DcLog(), "polyline pen=solid,1.00,#FF0000"), 216);
    EXPECT_EQ(Count(t.Calls2D(), "DrawLine("), 216);
    EXPECT_EQ(Count(t.Calls3D(), "DrawPolyline(2, "), 216);
    EXPECT_EQ(t.Calls2D().back(), "DrawLine(77, 110, 125, 125)");  // from 198 degrees: (-47.6, -15.5)
}

// A full circle of 30 cm: the start point and the 360 points up to 360 degrees.
TEST(PexaSketchPerimeter, FullCircleHasItsStartAnd360Points) {
    Targets t;
    PexaCalcRecord r;
    Basis(r);
    t.Attach(false, false);
    DrawScale = 1.0f;
    r.erg.RsArt = 0;
    r.erg.RsX[0] = 30.0, r.erg.RsY[0] = 0.0, r.erg.RsX[1] = 0.0, r.erg.RsY[1] = 360.0, r.erg.RsX[2] = 0.0,
    r.erg.RsY[3] = 30.0;
    t.Clear();
    DrawPerimeter(r, t.On(r), 100, 100, 0, 0, 0, 0, 0x808080);
    const std::string area = firstPolygon(t.DcLog());
    EXPECT_EQ(points(area), 361);
    EXPECT_EQ(area.find("(130.00,100.00) (130.00,101.00)"), area.find('('));  // 30 sin 1 = 0.52
    EXPECT_NE(area.find("(130.00,100.00)", area.rfind(' ')), std::string::npos);  // 360 degrees
}

// Part 0 of a rectangle's perimeter (half widths 20, 15 at a = 30): vertices
// (0, 0), (0, -15), (30, -15), the quarter arc of radius 30 instead of
// (30, 0), (0, 30), (-20, 30), (-20, 0) from the corner (24, 18) of the
// column: 15 points. Counted are the piece along x, the arc and the piece
// along y: 1 + 9 + 1 segments; an uncounted piece stays blank.
TEST(PexaSketchPerimeter, OuterPerimeterShowsOnlyItsCountedSegments) {
    Targets t;
    PexaCalcRecord r;
    Basis(r);
    t.Attach();
    DrawScale = 1.0f;
    r.erg.RsArt = 1, r.erg.RsAnzTeile = 4;
    r.erg.RsTeilAktiv[0] = 1, r.erg.RsTeilAktiv[1] = r.erg.RsTeilAktiv[2] = r.erg.RsTeilAktiv[3] = 0;
    r.erg.RsTeilX[0] = 24.0, r.erg.RsTeilY[0] = 18.0;
    const double x[7] = {0, 0, 30, 30, 0, -20, -20}, y[7] = {0, -15, -15, 0, 30, 30, 0};
    const int aktiv[7] = {0, 0, 1, 1, 1, 0, 0};
    for (int i = 0; i < 7; ++i) r.erg.RsX[i] = x[i], r.erg.RsY[i] = y[i], r.erg.RsPktAktiv[i] = aktiv[i];
    r.erg.RsPktArt[3] = 1;

    t.Clear();
    DrawPerimeter(r, t.On(r), 100, 100, 0, 0, 0, 0, 0x808080);
    const std::string area = firstPolygon(t.DcLog());
    EXPECT_EQ(points(area), 15);
    // Shifted to the corner (124, 118): (124, 118), (124, 103), (154, 103),
    // 30 (cos 10, sin 10) = (29.5, 5.2), ... (0, 30), (0, 30), (-20, 30), (-20, 0).
    EXPECT_EQ(area.find("(124.00,118.00) (124.00,103.00) (154.00,103.00) (154.00,123.00)"), area.find('('));
    EXPECT_NE(area.find("(124.00,148.00) (124.00,148.00) (104.00,148.00) (104.00,118.00)"), std::string::npos);

    t.Clear();
    DrawPerimeter(r, t.On(r), 100, 100, 0, 0, 0, 0, kPerimeterSegments);
    EXPECT_EQ(CountLines(t.DcLog(), "polyline pen=solid,1.00,#FF0000"), 11);
    EXPECT_TRUE(pexa_sketch_test::Has(t.Calls2D(), "DrawLine(124, 148, 104, 148)"));
    // An opening takes the piece along y out of the count.
    r.erg.RsPktAktiv[4] = 0;
    t.Clear();
    DrawPerimeter(r, t.On(r), 100, 100, 0, 0, 0, 0, kPerimeterSegments);
    EXPECT_EQ(CountLines(t.DcLog(), "polyline pen=solid,1.00,#FF0000"), 10);
    EXPECT_FALSE(pexa_sketch_test::Has(t.Calls2D(), "DrawLine(124, 148, 104, 148)"));
    // Parts not in use are not drawn.
    r.erg.RsTeilAktiv[0] = 0;
    t.Clear();
    DrawPerimeter(r, t.On(r), 100, 100, 0, 0, 0, 0, 0x808080);
    EXPECT_TRUE(t.DcLog().empty());
}

// The polygon around a circular edge column (R = 40, straight pieces of 20):
// (40, -20), the arcs of quadrants 1 and 2 rising (10 ... 90, 100 ... 180
// degrees), (-40, 0), (-40, -20): 21 points.
TEST(PexaSketchPerimeter, PolygonArcsRiseThroughTheirQuadrants) {
    Targets t;
    PexaCalcRecord r;
    Basis(r);
    t.Attach(false, false);
    DrawScale = 1.0f;
    r.erg.RsArt = 2;
    const double x[5] = {40, 40, 0, -40, -40}, y[5] = {-20, 0, 40, 0, -20};
    for (int i = 0; i < 5; ++i) r.erg.RsX[i] = x[i], r.erg.RsY[i] = y[i], r.erg.RsPktAktiv[i] = i < 4;
    r.erg.RsPktArt[1] = 1, r.erg.RsPktArt[2] = 2;
    t.Clear();
    DrawPerimeter(r, t.On(r), 100, 100, 0, 0, 0, 0, 0x808080);
    const std::string area = firstPolygon(t.DcLog());
    EXPECT_EQ(points(area), 21);
    // 40 (cos 10, sin 10) = (39.4, 6.9); 40 (cos 100, sin 100) = (-6.9, 39.4).
    EXPECT_EQ(area.find("(140.00,80.00) (139.00,107.00)"), area.find('('));
    EXPECT_NE(area.find("(100.00,140.00) (93.00,139.00)"), std::string::npos);
    EXPECT_NE(area.find("(60.00,100.00) (60.00,100.00) (60.00,80.00)"), std::string::npos);
}

// SIA 262: the load-introduction area filled dark grey with a black border;
// three points of a corner, an arc along a circular column from its start
// point, nothing without an area.
TEST(PexaSketchPerimeter, SiaArea) {
    Targets t;
    PexaCalcRecord r;
    Basis(r);
    t.Attach();
    DrawScale = 1.0f;
    r.erg.RsAnzSia = 3;
    r.erg.RsSiaX[0] = 24, r.erg.RsSiaY[0] = 18, r.erg.RsSiaX[1] = 10, r.erg.RsSiaY[1] = 18, r.erg.RsSiaX[2] = 24,
    r.erg.RsSiaY[2] = 4;
    t.Clear();
    DrawSiaArea(r, t.On(r), 100, 100, 48);
    EXPECT_EQ(firstPolygon(t.DcLog()),
              "polygon pen=solid,1.00,#000000 brush=solid,#323232 (124.00,118.00) (110.00,118.00) (124.00,104.00)");
    EXPECT_EQ(t.Calls2D()[0], "SetPen(0x323232, 0, 0, 0)");
    EXPECT_EQ(t.Calls2D()[2], "SetPen(0x000000, 0, 3, 0)");
    EXPECT_EQ(Count(t.Calls3D(), "DrawPolygon(3, "), 1);

    // An arc of 20 degrees from 80 along a column of 48 cm: start point
    // 24 (cos 80, sin 80) = (4.2, 23.6), then 81 ... 100 degrees.
    r.erg.RsAnzSia = -1;
    r.erg.RsSiaX[0] = std::cos(deg(80.0)), r.erg.RsSiaY[0] = std::sin(deg(80.0)), r.erg.RsSiaX[1] = 80.0,
    r.erg.RsSiaY[1] = 100.0;
    t.Clear();
    DrawSiaArea(r, t.On(r), 100, 100, 48);
    const std::string arc = firstPolygon(t.DcLog());
    EXPECT_EQ(points(arc), 21);
    EXPECT_EQ(arc.find("(104.00,124.00)"), arc.find('('));
    EXPECT_EQ(arc.rfind("(96.00,124.00)"), arc.rfind('('));  // 100 degrees: (-4.2, 23.6)

    r.erg.RsAnzSia = 0;
    t.Clear();
    DrawSiaArea(r, t.On(r), 100, 100, 48);
    EXPECT_TRUE(t.DcLog().empty());
    EXPECT_TRUE(t.Calls2D().empty());
}

namespace {

// The area of every polygon of the device context filled in the colour,
// by the shoelace formula, in square units.
double filledArea(const std::string& dc, const std::string& brush) {
    double total = 0.0;
    std::size_t at = 0;
    while ((at = dc.find("polygon ", at)) != std::string::npos) {
        const std::string line = dc.substr(at, dc.find('\n', at) - at);
        at += line.size();
        if (line.find("brush=solid," + brush) == std::string::npos) continue;
        std::vector<std::pair<double, double>> p;
        for (std::size_t k = line.find('('); k != std::string::npos; k = line.find('(', k + 1)) {
            double x = 0, y = 0;
            if (std::sscanf(line.c_str() + k, "(%lf,%lf)", &x, &y) == 2) p.emplace_back(x, y);
        }
        double a = 0.0;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const auto& [x0, y0] = p[i];
            const auto& [x1, y1] = p[(i + 1) % p.size()];
            a += x0 * y1 - x1 * y0;
        }
        total += std::fabs(a) / 2.0;
    }
    return total;
}

}  // namespace

// EN 1992-1-1 6.4.2 (3), Figure 6.14: the area shaded as inside the control
// perimeter is the one whose length u1 the check takes, without the shadow
// of an opening. Inner column 40 x 40, h 25 with the axes 3.75 cm from the
// face (d = 21.25 cm), a = 2 d = 42.5 cm: the outline encloses, outside the
// column, 4 40 42.5 + pi 42.5² = 12474.5 cm² (u = 427.04 cm). An opening 20 x
// 40 at 15 cm from the face (x 35..55) shadows the wedge between -29.745° and
// +29.745°; each half holds the triangle to the face 0.5 62.5 20 = 625.0,
// the triangle to the tangent point on the corner arc (60.03, 34.30), 0.5
// |62.5 34.30 - 60.03 20| = 471.6, and the arc's segment of 19.66°, 42.5²/2
// (0.34313 - sin 0.34313) = 6.05, less the column's share 0.5 20 11.43 =
// 114.3: 1976.7 cm² in all, so 10497.8 cm² remain (u1 = 357.87 cm). At 1 cm
// per unit the outline's chords and whole units shift both areas alike by
// some 60 cm² (tolerance 1 %); their difference, the wedge, within 20 cm².
TEST(PexaSketchPerimeter, TheShadedAreaLeavesOutTheShadowOfAnOpening) {
    Targets t;
    PexaCalcRecord r;
    Basis(r, kFallRechteckInnen, kPexaEc2);
    t.Attach();
    DrawScale = 1.0f;
    r.ein.Plattendicke = 25.0, r.ein.cx = r.ein.cy = 3.75, r.ein.Breite = r.ein.Dicke = 40.0, r.ein.Rb = r.ein.Rd = 0.0;
    RechneRundschnitt(r, 0.0, 2.0, 0);
    t.Clear();
    DrawPerimeter(r, t.On(r), 300, 300, 40, 40, r.erg.dm, 0, 0x808080);
    const double full = filledArea(t.DcLog(), "#808080");
    EXPECT_NEAR(full, 12474.5, 125.0);

    r.ein.AnzAus = 1, r.ein.Typaus[0] = 0, r.ein.Baus[0] = 20, r.ein.Daus[0] = 40, r.ein.Xaus[0] = 45,
    r.ein.Yaus[0] = 0;
    const double u1 = RechneRundschnitt(r, 0.0, 2.0, 0);
    EXPECT_NEAR(u1, 357.87, 0.01);
    t.Clear();
    DrawPerimeter(r, t.On(r), 300, 300, 40, 40, r.erg.dm, 0, 0x808080);
    const double cut = filledArea(t.DcLog(), "#808080");
    EXPECT_NEAR(cut, 10497.8, 105.0);
    EXPECT_NEAR(full - cut, 1976.7, 20.0);
}
