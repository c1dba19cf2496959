// The design record's pictures on a recording context: the section sketch's
// scale and origin, the shaded tension zone, the colour bands of the stress
// diagram, holes, labels, the polygon cut, and a T-beam check's three
// drawings as golden files (also written as PNG and SVG for review).
#include "kernel/CSPANNBETONBEMESSUNG.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Golden.h"
#include "PictureFolder.h"
#include "draw/CDC.h"
#include "draw/Pictures.h"
#include "kernel/CMquer.h"
#include "kernel/DrawColors.h"
#include "kernel/KernelDraw.h"
#include "KernelTold.h"

using kostra::testing::MatchesGolden;
using kostra::testing::PicturePath;

namespace {

using Record = CSPANNBETONBEMESSUNG;
using Points = std::vector<std::pair<double, double>>;

class Picture {
public:
    Picture() {
        InitDrawColors();
        m_dc.CreateCompatibleDC(nullptr);
    }
    HDC Dc() { return m_dc.GetSafeHdc(); }
    const draw::Recording& Drawn() const { return m_dc.GetRecording(); }
    template <typename T>
    std::vector<const T*> All() const {
        std::vector<const T*> out;
        for (const draw::Primitive& p : Drawn().Items())
            if (const auto* t = std::get_if<T>(&p)) out.push_back(t);
        return out;
    }
    std::vector<const draw::Polygon*> Filled(COLORREF colour) const {
        std::vector<const draw::Polygon*> out;
        for (const draw::Polygon* p : All<draw::Polygon>())
            if (p->brush.colour == colour) out.push_back(p);
        return out;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const draw::Text* t : All<draw::Text>()) out.push_back(t->text);
        return out;
    }

private:
    CDC m_dc;
};

Points Corners(const draw::Polygon& p) {
    Points out;
    for (const draw::Point& q : p.points) out.emplace_back(q.x, q.y);
    return out;
}

// A record whose graphics slot holds a rectangle b x h (m; z 0 at the
// bottom, negative upwards), optional holes, and bars (y, z in m) with their
// values: strains and stresses per point in the order outline, holes, bars.
struct Slot {
    double b = 0.3, h = 0.5;
    std::vector<Points> holes;
    Points bars;
    std::vector<double> eps, sig;
};

void Fill(Record& r, const Slot& s) {
    r = Record();
    int g = 0, p = 0;
    auto group = [&](int type, const Points& points) {
        r.m_GrafikTyp[g] = r.m_Typgr[g] = type;
        r.m_GrafikNpkt[g] = r.m_Nqgr[g] = static_cast<int>(points.size());
        r.m_GrafikIndex[g] = r.m_Indgr[g] = p + 1;
        for (const auto& [y, z] : points) {
            r.m_GrafikY[p] = y, r.m_GrafikZ[p] = z;
            ++p;
        }
        ++g;
    };
    group(-1, {{-s.b / 2, 0}, {-s.b / 2, -s.h}, {s.b / 2, -s.h}, {s.b / 2, 0}});
    for (std::size_t k = 0; k < s.holes.size(); ++k) group(-11 - static_cast<int>(k), s.holes[k]);
    for (const auto& bar : s.bars) group(1, {bar});
    r.m_GrafikN = g;
    for (std::size_t i = 0; i < s.eps.size(); ++i) r.m_EpsPkt[i] = s.eps[i];
    for (std::size_t i = 0; i < s.sig.size(); ++i) r.m_SigPkt[i] = s.sig[i];
}

constexpr RECT kPanel{0, 0, 248, 248};

}  // namespace

// 30 x 50 cm in 400 x 300 with margin 50: s = min(300 / 30, 200 / 50) = 4,
// the section centred: x0 = 200, y0 = 50 + (200 - 200) / 2 + 200 = 250.
TEST(ZeichneQuerschnitt, ScalesTheSectionIntoTheRectangle) {
    auto r = std::make_unique<Record>();
    r->m_NeckF = 4;
    const double y[4] = {-15, -15, 15, 15}, z[4] = {0, -50, -50, 0};
    std::copy(y, y + 4, r->m_YquerF);
    std::copy(z, z + 4, r->m_ZquerF);
    r->m_NSb = 2;
    r->m_Sb_Y[0] = -10, r->m_Sb_Z[0] = -5;
    r->m_Sb_Y[1] = 10, r->m_Sb_Z[1] = -5;
    r->m_NKern = 4;
    r->m_KernT = 9.0;
    const double ky[4] = {-10.5, -10.5, 10.5, 10.5}, kz[4] = {-4.5, -45.5, -45.5, -4.5};
    std::copy(ky, ky + 4, r->m_KernY);
    std::copy(kz, kz + 4, r->m_KernZ);
    r->m_NSpNV = 2;
    r->m_Nv_anz[0] = 3, r->m_Nv_y[0] = 0, r->m_Nv_z[0] = -10;
    r->m_Nv_anz[1] = 0, r->m_Nv_y[1] = 0, r->m_Nv_z[1] = -40;
    Picture pic;
    EXPECT_EQ(r->ZeichneQuerschnitt(pic.Dc(), RECT{0, 0, 400, 300}, 50), 0);

    const auto outline = pic.Filled(ColorGrey192);
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(Corners(*outline[0]), (Points{{260, 250}, {260, 50}, {140, 50}, {140, 250}}));
    // The point numbers stand inside the outline (x 140 to 260, y 50 to 250),
    // in the corner's quadrant towards its middle (200, 150), 3 units from
    // the corner along x: right of the middle ending there, left of it
    // beginning there; a corner above the middle has its number below it,
    // one below the middle above it. Their boxes as drawn:
    struct Number {
        std::string text;
        double left, right, top, bottom;
    };
    std::vector<Number> numbers;
    for (const draw::Text* t : pic.All<draw::Text>())
        if (t->text.size() == 1 && t->text[0] >= '1' && t->text[0] <= '4') {
            const std::vector<draw::Point> c = draw::TextCorners(*t);
            numbers.push_back({t->text, c[0].x, c[1].x, c[0].y, c[2].y});
        }
    ASSERT_EQ(numbers.size(), 4u);
    const double ends[4][2] = {{257, 250}, {257, 65}, {143, 65}, {143, 250}};  // x (right or left), bottom
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        SCOPED_TRACE(numbers[i].text);
        EXPECT_EQ(numbers[i].text, std::to_string(i + 1));
        EXPECT_NEAR(i < 2 ? numbers[i].right : numbers[i].left, ends[i][0], 1.0);
        EXPECT_NEAR(numbers[i].bottom, ends[i][1], 1e-9);
        EXPECT_NEAR(numbers[i].bottom - numbers[i].top, kLabelHeight, 1e-9);
    }
    // Bars as red dots of radius 2, the torsion core closed in grey 128.
    std::vector<draw::Box> red;
    for (const draw::Ellipse* e : pic.All<draw::Ellipse>())
        if (e->brush.colour == ColorRed) red.push_back(e->box);
    ASSERT_EQ(red.size(), 2u);
    EXPECT_EQ(red[0].left, 240 - 2);
    EXPECT_EQ(red[0].top, 230 - 2);
    int core = 0;
    for (const draw::Polyline* l : pic.All<draw::Polyline>())
        if (l->pen.colour == ColorGrey128) ++core;
    EXPECT_EQ(core, 4);
    // Tendons: one with strands as a grey dot, one without as a white 18-gon
    // of radius rnd(4.5 s) = 18, numbered from 201.
    const auto gon = pic.Filled(ColorWhite);
    ASSERT_EQ(gon.size(), 1u);
    EXPECT_EQ(gon[0]->points.size(), 18u);
    EXPECT_EQ(gon[0]->points[0].x, 200 + 18);
    const std::vector<std::string> texts = pic.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "201"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "202"), texts.end());
    // The axis cross at the origin: two blue lines of width 2 and a blue dot.
    int blue = 0;
    for (const draw::Polyline* l : pic.All<draw::Polyline>())
        if (l->pen.colour == ColorBlue && l->pen.width == 2.0) {
            EXPECT_EQ(l->points[0].x, 200);
            EXPECT_EQ(l->points[0].y, 250);
            ++blue;
        }
    EXPECT_EQ(blue, 2);
    // The horizontal axis lies in the bottom margin: y = 300 - 50 + 50 - 3.
    const draw::Polyline* axis = pic.All<draw::Polyline>().front();
    EXPECT_EQ(axis->points[0].y, 297);
    EXPECT_EQ(axis->points[0].x, 140);
    EXPECT_EQ(axis->points[1].x, 260);

    // Without outline points, or with one, nothing is drawn (the scale would be infinite).
    for (int n : {0, 1}) {
        r->m_NeckF = n;
        Picture none;
        EXPECT_EQ(r->ZeichneQuerschnitt(none.Dc(), RECT{0, 0, 400, 300}, 50), 0);
        EXPECT_TRUE(none.Drawn().IsEmpty()) << n;
    }
}

// Two holes: each drawn with its own polygon in the sketch, in the stored
// section and once more by the labelling, white or grey 247.
TEST(ZeichneQuerschnitt, TwoHolesWithTheirOwnPolygons) {
    auto r = std::make_unique<Record>();
    r->m_NeckF = 4;
    const double y[4] = {-50, -50, 50, 50}, z[4] = {0, -40, -40, 0};
    std::copy(y, y + 4, r->m_YquerF);
    std::copy(z, z + 4, r->m_ZquerF);
    r->m_Nausp = 2;
    r->m_AuspNpkt[0] = 4, r->m_AuspNpkt[1] = 3;
    const double h0y[4] = {-30, -30, -10, -10}, h0z[4] = {-10, -30, -30, -10};
    const double h1y[3] = {10, 30, 20}, h1z[3] = {-10, -10, -30};
    std::copy(h0y, h0y + 4, r->m_AuspY[0]);
    std::copy(h0z, h0z + 4, r->m_AuspZ[0]);
    std::copy(h1y, h1y + 3, r->m_AuspY[1]);
    std::copy(h1z, h1z + 3, r->m_AuspZ[1]);
    Picture sketch;
    r->ZeichneQuerschnitt(sketch.Dc(), RECT{0, 0, 430, 430}, 50);
    const auto white = sketch.Filled(ColorWhite);
    ASSERT_EQ(white.size(), 2u);
    EXPECT_EQ(white[0]->points.size(), 4u);
    EXPECT_EQ(white[1]->points.size(), 3u);

    Slot s;
    s.b = 1.0, s.h = 0.4;
    s.holes = {{{-0.3, -0.1}, {-0.3, -0.3}, {-0.1, -0.3}, {-0.1, -0.1}}, {{0.1, -0.1}, {0.3, -0.1}, {0.2, -0.3}}};
    s.eps = {1, -1, -1, 1};
    Fill(*r, s);
    for (int grau : {0, 1}) {
        Picture diagram;
        r->GrafikDehnungen(diagram.Dc(), kPanel, 0, nullptr, 40, grau);
        // Once with the section in grey 247, once more after the shading.
        std::vector<const draw::Polygon*> holes;
        for (const draw::Polygon* p : diagram.All<draw::Polygon>())
            if (p->brush.colour == ColorGrey247 || p->brush.colour == ColorWhite) holes.push_back(p);
        ASSERT_EQ(holes.size(), 4u);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(holes[k]->brush.colour, k < 2 || grau ? ColorGrey247 : ColorWhite) << k;
            EXPECT_EQ(holes[k]->points.size(), k % 2 ? 3u : 4u) << k;
        }
        // The holes' corners carry no values: only the outline's two strains,
        // each written once.
        EXPECT_EQ(diagram.Texts(), (std::vector<std::string>{"Dehnungen in mm/m", "1.00", "-1.00"}));
    }
}

// The strain diagram: the tension zone (strain >= 0) shaded in grey 244 up
// to the zero line; a check whose strains are all negative shades nothing.
TEST(GrafikDehnungen, ShadesTheTensionZone) {
    auto r = std::make_unique<Record>();
    Slot s;
    s.bars = {{-0.1, -0.05}, {0.1, -0.05}};
    // Outline points: bottom left, top left, top right, bottom right.
    s.eps = {6.0, -2.0, -2.0, 6.0, 5.0, 5.0};
    Fill(*r, s);
    Picture pic;
    EXPECT_EQ(r->GrafikDehnungen(pic.Dc(), kPanel, 0, nullptr, 40, 0), 0);
    // s = min((248 - 80) / 0.3, (248 - 80) / 0.5) = 336; x0 = 40 + 84 = 124;
    // y0 = 40 + (168 - 168) / 2 + 168 = 208. Zero at a quarter of the height
    // from the top: z = -0.375, v = 208 - 126 = 82.
    const auto zone = pic.Filled(ColorGrey244);
    ASSERT_EQ(zone.size(), 1u);
    EXPECT_EQ(Corners(*zone[0]), (Points{{174, 208}, {174, 82}, {74, 82}, {74, 208}}));
    // Each value once, though two points share it; bars keep two decimals
    // in the strain diagram.
    EXPECT_EQ(pic.Texts(), (std::vector<std::string>{"Dehnungen in mm/m", "6.00", "-2.00", "5.00"}));
    // Bars get grey dots of radius 2.
    int dots = 0;
    for (const draw::Ellipse* e : pic.All<draw::Ellipse>())
        if (e->brush.colour == RGB(128, 128, 128) && e->box.Width() == 4.0) ++dots;
    EXPECT_EQ(dots, 2 + 2);  // with the section, then with the labels

    s.eps = {-0.05, -3.5, -3.5, -0.05, -0.04, -0.04};
    Fill(*r, s);
    Picture none;
    r->GrafikDehnungen(none.Dc(), kPanel, 0, nullptr, 40, 0);
    EXPECT_TRUE(none.Filled(ColorGrey244).empty());
    // Values below 0.1 in magnitude are not written.
    EXPECT_EQ(none.Texts(), (std::vector<std::string>{"Dehnungen in mm/m", "-3.50"}));

    // A check that stored no section draws nothing.
    auto empty = std::make_unique<Record>();
    Picture nothing;
    EXPECT_EQ(empty->GrafikDehnungen(nothing.Dc(), kPanel, 0, nullptr, 40, 0), 0);
    EXPECT_TRUE(nothing.Drawn().IsEmpty());
}

// Colour bands: from sigma_min = -25 to sigma_max = 20 the range of 45
// advances in steps of 45 / 20 = 2; the fill colours follow the band level.
TEST(GrafikSpannungen, ColourBandsByStressLevel) {
    auto r = std::make_unique<Record>();
    Slot s;
    s.bars = {{0.0, -0.05}};
    s.eps = {1.0, -1.0, -1.0, 1.0, 1.0};
    // Tension at the bottom: the smallest stress lies higher.
    s.sig = {20.0, -25.0, -25.0, 20.0, 300.4};
    Fill(*r, s);
    Picture pic;
    EXPECT_EQ(r->GrafikSpannungen(pic.Dc(), kPanel, 0, 1, 40, 0), 0);
    std::vector<COLORREF> fills;
    for (const draw::Polygon* p : pic.All<draw::Polygon>())
        if (p->brush.colour != ColorGrey192) fills.push_back(p->brush.colour);
    // First the whole section in the blue tint of |19 - 20| * 10, then the
    // bands L = 20, 18, ..., -24 where the stress lies at or below L.
    ASSERT_EQ(fills.size(), 1u + 23u);
    EXPECT_EQ(fills[0], RGB(10, 10, 255));
    EXPECT_EQ(fills[1], RGB(0, 0, 255));        // L = 20
    EXPECT_EQ(fills[2], RGB(20, 20, 255));      // L = 18
    EXPECT_EQ(fills[11], RGB(255, 200, 200));   // L = 0 counts as red: (|0 + 20| 10) mod 256
    EXPECT_EQ(fills[12], RGB(255, 180, 180));   // L = -2
    EXPECT_EQ(fills[23], RGB(255, 40, 40));     // L = -24
    // Stresses: the bar's with no decimals.
    const std::vector<std::string> texts = pic.Texts();
    EXPECT_EQ(texts.front(), "Spannungen in MN/m²");
    EXPECT_EQ(texts.back(), "300");

    // The smallest stress lower down: red base of ((t + 19) 10) mod 256, bands upwards.
    s.sig = {-25.0, 20.0, 20.0, -25.0, 300.0};
    Fill(*r, s);
    Picture up;
    r->GrafikSpannungen(up.Dc(), kPanel, 0, 1, 40, 0);
    fills.clear();
    for (const draw::Polygon* p : up.All<draw::Polygon>())
        if (p->brush.colour != ColorGrey192) fills.push_back(p->brush.colour);
    ASSERT_EQ(fills.size(), 1u + 23u);
    EXPECT_EQ(fills[0], RGB(255, 0, 0));  // (t + 19) 10 = -60 < 0
    EXPECT_EQ(fills[1], RGB(255, 50, 50));  // L = -25: (|-25 + 20| 10)
    EXPECT_EQ(fills[23], RGB(10, 10, 255));    // L = 19: blue of |20 - 19| 10
}

// Kind 2 shades the tension zone by the strains; the stresses label the points.
TEST(GrafikSpannungen, TensionZoneOfKindTwo) {
    auto r = std::make_unique<Record>();
    Slot s;
    s.eps = {6.0, -2.0, -2.0, 6.0};
    s.sig = {0.0, -12.5, -12.5, 0.05};
    Fill(*r, s);
    Picture pic;
    r->GrafikSpannungen(pic.Dc(), kPanel, 0, 2, 40, 0);
    const auto zone = pic.Filled(ColorGrey244);
    ASSERT_EQ(zone.size(), 1u);
    EXPECT_EQ(Corners(*zone[0]), (Points{{174, 208}, {174, 82}, {74, 82}, {74, 208}}));
    EXPECT_EQ(pic.Texts(), (std::vector<std::string>{"Spannungen in MN/m²", "-12.50"}));
}

// The work area follows the slot: 4 outline points and 96 bars; the one
// value is written once for the outline and once for the bars.
TEST(GrafikSpannungen, WorkAreaHoldsEveryPointOfTheSlot) {
    auto r = std::make_unique<Record>();
    Slot s;
    for (int i = 0; i < 96; ++i) s.bars.emplace_back(-0.12 + 0.0025 * i, -0.05);
    s.eps.assign(100, -1.0);
    s.sig.assign(100, 2.0);
    Fill(*r, s);
    Picture pic;
    r->GrafikSpannungen(pic.Dc(), kPanel, 0, 2, 40, 0);
    EXPECT_EQ(r->m_Dia.m_int.size(), 100u);
    EXPECT_EQ(pic.Texts(), (std::vector<std::string>{"Spannungen in MN/m²", "2.00", "2"}));
}

TEST(SchneidePolygon, KeepsThePartWhereTheWeightIsNotNegative) {
    const double y[4] = {0, 0, 2, 2}, z[4] = {0, 2, 2, 0};
    double yo[8], zo[8];
    // n <= 1: nothing.
    const double w1[1] = {1};
    EXPECT_EQ(Record::SchneidePolygon(y, z, w1, yo, zo, 1), 0);
    EXPECT_EQ(Record::SchneidePolygon(y, z, w1, yo, zo, 0), 0);
    // Two crossing edges: the crossing points join the kept corners.
    const double w[4] = {1, -1, -1, 3};
    ASSERT_EQ(Record::SchneidePolygon(y, z, w, yo, zo, 4), 4);
    EXPECT_EQ((Points{{yo[0], zo[0]}, {yo[1], zo[1]}, {yo[2], zo[2]}, {yo[3], zo[3]}}),
              (Points{{0, 0}, {0, 1}, {2, 1.5}, {2, 0}}));
    // A corner on zero is kept once, without a crossing.
    const double w0[4] = {1, 0, -1, 1};
    ASSERT_EQ(Record::SchneidePolygon(y, z, w0, yo, zo, 4), 4);
    EXPECT_EQ((Points{{yo[0], zo[0]}, {yo[1], zo[1]}, {yo[2], zo[2]}, {yo[3], zo[3]}}),
              (Points{{0, 0}, {0, 2}, {2, 1}, {2, 0}}));
    // All negative: nothing; all kept: the polygon.
    const double neg[4] = {-1, -1, -1, -1}, pos[4] = {0, 1, 2, 3};
    EXPECT_EQ(Record::SchneidePolygon(y, z, neg, yo, zo, 4), 0);
    EXPECT_EQ(Record::SchneidePolygon(y, z, pos, yo, zo, 4), 4);
}

// An outline of 1500 points whose weight changes sign at every point: the
// cut gives up to twice as many points, and the polygon and the labels of
// all points reach the context whole.
TEST(SchneidePolygon, LongOutlinesReachTheContextWhole) {
    constexpr int n = 1500;
    std::vector<double> u(n), z(n), w(n);
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * 3.14159265358979 * i / n;
        u[i] = 0.5 * std::cos(a), z[i] = 0.5 * std::sin(a), w[i] = i % 2 ? -1.0 : 1.0;
    }
    std::vector<double> uo(2 * n), zo(2 * n);
    const int m = Record::SchneidePolygon(u.data(), z.data(), w.data(), uo.data(), zo.data(), n);
    EXPECT_EQ(m, n + n / 2);  // every edge crosses, every other corner stays
    std::vector<POINT> points;
    for (int i = 0; i < m; ++i) points.push_back({124 + static_cast<LONG>(std::lround(uo[i] * 160)),
                                                  124 + static_cast<LONG>(std::lround(zo[i] * 160))});
    auto r = std::make_unique<Record>();
    Picture pic;
    FillPolygon(pic.Dc(), points.data(), m, ColorGrey244);
    std::vector<int> types(n, -1);
    r->DiagrammBeschriftung(pic.Dc(), n, 124, 124, 124, 160.0, u.data(), z.data(), w.data(), types.data(), 0, 0, 0);
    ASSERT_EQ(pic.All<draw::Polygon>().size(), 1u);
    EXPECT_EQ(pic.All<draw::Polygon>()[0]->points.size(), static_cast<std::size_t>(m));
    // The points' two values, each written once.
    EXPECT_EQ(pic.Texts(), (std::vector<std::string>{"1.00", "-1.00"}));
}

TEST(HoleGruppeKopie, FirstIndexOfAGroupOfThatType) {
    auto r = std::make_unique<Record>();
    r->m_Typgr[3] = 1, r->m_Indgr[3] = 7, r->m_Nqgr[3] = 1;
    int n = -1;
    EXPECT_EQ(r->HoleGruppeKopie(1, n, 3), 6);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(r->HoleGruppeKopie(-1, n, 3), -1);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(r->HoleGruppeKopie(1, n, 100), -1);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(r->HoleGruppeKopie(1, n, -1), -1);
}

// A T-beam through the protocol (the section of the cross-section module's
// example, tests/data/PlattenbalkenRovaInput.dat, under a moment, the
// state-II stresses): the sketch and both diagrams are pinned as golden
// drawings and written as pictures for review.
TEST(CSPANNBETONBEMESSUNGGrafik, TBeamDrawingsAsGolden) {
    kerneltest::ForgetKernelTold();
    CMquer q;
    FILE* f = std::fopen(KOSTRA_TEST_DATA "/PlattenbalkenRovaInput.dat", "r");
    ASSERT_NE(f, nullptr);
    int unten = 0, oben = 0;
    ASSERT_EQ(q.Datei(f, 1, unten, oben), 0);
    std::fclose(f);
    auto r = std::make_unique<Record>();
    const double faktoren[3] = {1.0, 1.0, 1.0};
    r->SetzeFaktoren(faktoren, 0);
    r->SetzeSteuerwerte(0, 0, 0, 2);
    r->SetzeQuerAusCq(q, 1.0, 0.0);
    r->LoescheLastfaelle();
    const double lf[6] = {0.0, 0.0, 140.0, 0.0, 250.0, 0.0};
    r->NeuerLastfall(1, lf);
    int flags[7] = {0, 0, 0, 0, 1, 0, 0};
    const int tags[1] = {1};
    r->SetzeNachweise(1, flags, 7, tags);
    r->SetzeBewehrungslagen();
    ASSERT_EQ(r->RechneNachweise(), 0);

    struct Drawing {
        const char* name;
        RECT rect;
        std::function<void(HDC, const RECT&)> draw;
    };
    const Drawing drawings[] = {
        {"tbeam_querschnitt", RECT{0, 0, 430, 430}, [&](HDC dc, const RECT& rc) { r->ZeichneQuerschnitt(dc, rc, 50); }},
        {"tbeam_spannungen", kPanel,
         [&](HDC dc, const RECT& rc) { r->GrafikSpannungen(dc, rc, 0, 2, 40, 0); }},
        {"tbeam_dehnungen", kPanel,
         [&](HDC dc, const RECT& rc) { r->GrafikDehnungen(dc, rc, 0, nullptr, 40, 0); }},
    };
    for (const Drawing& d : drawings) {
        SCOPED_TRACE(d.name);
        Picture pic;
        d.draw(pic.Dc(), d.rect);
        draw::Recording out = pic.Drawn();
        out.SetSize(d.rect.right, d.rect.bottom);
        EXPECT_TRUE(MatchesGolden(out.Dump(), std::string(KOSTRA_TEST_DATA "/") + d.name + ".txt"));
        EXPECT_TRUE(draw::WritePng(out, PicturePath(std::string(d.name) + ".png")));
        EXPECT_TRUE(draw::WriteSvg(out, PicturePath(std::string(d.name) + ".svg")));
    }
    EXPECT_TRUE(kerneltest::KernelTold().empty());
}

namespace {

// The boxes of the texts drawn, from their recorded primitives.
std::vector<draw::Box> TextBoxes(const Picture& pic) {
    std::vector<draw::Box> out;
    for (const draw::Text* t : pic.All<draw::Text>()) {
        const std::vector<draw::Point> c = draw::TextCorners(*t);
        draw::Box b{c[0].x, c[0].y, c[0].x, c[0].y};
        for (const draw::Point& p : c) {
            b.left = std::min(b.left, p.x), b.right = std::max(b.right, p.x);
            b.top = std::min(b.top, p.y), b.bottom = std::max(b.bottom, p.y);
        }
        out.push_back(b);
    }
    return out;
}

}  // namespace

// Crowded labels: ten bars in a row 1 cm apart with ten different stresses,
// and the outline's corners. No two labels overlap, each stays inside the
// panel, and the labels are a 22nd of the panel high (248 / 22 = 11 units).
TEST(GrafikSpannungen, LabelsNeitherOverlapNorLeaveThePicture) {
    auto r = std::make_unique<Record>();
    Slot s;
    for (int i = 0; i < 10; ++i) s.bars.emplace_back(-0.05 + 0.01 * i, -0.05);
    s.eps = {2.0, -2.0, -2.0, 2.0};
    s.sig = {0.0, -12.5, -13.25, 0.0};
    for (int i = 0; i < 10; ++i) {
        s.eps.push_back(1.5);
        s.sig.push_back(201.0 + 3.0 * i);
    }
    Fill(*r, s);
    for (int art : {1, 2}) {
        SCOPED_TRACE(art);
        Picture pic;
        r->GrafikSpannungen(pic.Dc(), kPanel, 0, art, 40, 0);
        const std::vector<draw::Box> boxes = TextBoxes(pic);
        ASSERT_GE(boxes.size(), 4u);  // the title, both concrete values and some bars
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_GE(boxes[i].left, kPanel.left) << i;
            EXPECT_LE(boxes[i].right, kPanel.right) << i;
            EXPECT_GE(boxes[i].top, kPanel.top) << i;
            EXPECT_LE(boxes[i].bottom, kPanel.bottom) << i;
            for (std::size_t k = i + 1; k < boxes.size(); ++k) {
                const bool getrennt = boxes[i].right <= boxes[k].left || boxes[k].right <= boxes[i].left ||
                                      boxes[i].bottom <= boxes[k].top || boxes[k].bottom <= boxes[i].top;
                EXPECT_TRUE(getrennt) << i << " and " << k;
            }
        }
        for (const draw::Box& b : boxes) EXPECT_NEAR(b.Height(), 11.0, 0.5);
        const std::vector<std::string> texts = pic.Texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), "-12.50"), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), "-13.25"), texts.end());
    }
}
