// The sketch record and the sketch geometry of the stairs, worked by hand:
// the defaults scale with what was entered (total length 3.4 m, width 1.0,
// riser 0.13, tread 0.25, h 0.16, d 0.14 for a flight; 2.5 x 1.5 with stairs
// 1.0 wide 0.1 from the edge for a landing), the steps fill the run with
// whole treads, slope = atan(rise / run), soffit offset = h tan(slope / 2).
#include <algorithm>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "StovDialogs.h"
#include "stov/CStovData.h"

using Skizze = CStovData::StovSkizze;

namespace {

struct LaufInput {
    double ll = 0, lb = 0, steigung_cm = 0, auftritt_cm = 0, lpu = 0, lpo = 0, h_cm = 0, d_cm = 0;
    double cl_u = 0, cl_o = 0;
};

CStovData::StovLauf Lauf(const LaufInput& in) {
    CStovData::StovLauf l;
    l.bezeichnung = "Lauf 1";
    l.geom_laenge = in.ll;
    l.geom_breite = in.lb;
    l.geom_steigung = in.steigung_cm;
    l.geom_auftritt = in.auftritt_cm;
    l.lpu = in.lpu;
    l.lpo = in.lpo;
    l.quer_h = in.h_cm;
    l.quer_d = in.d_cm;
    l.geom_u_cl = in.cl_u;
    l.geom_o_cl = in.cl_o;
    return l;
}

CStovData::StovPode Pode(double pl, double pb, int lagerungsart) {
    CStovData::StovPode p;
    p.bezeichnung = "Podest 1";
    p.geom_laenge = pl;
    p.geom_breite = pb;
    p.lagerungsart = lagerungsart;
    return p;
}

}  // namespace

TEST(CStovDataSketchRecord, FlightDefaultsStepsAndTexts) {
    struct Case {
        const char* what;
        LaufInput in;
        double ll, ls, run, la;
        int steps;
        double lht, std;
        const char* slope;  // the rise's and the slope's texts
        const char* rise;
        const char* llText;
        const char* lsText;
        const char* laText;
        const char* lpuText;
    };
    const Case cases[] = {
        // Nothing entered: the run is the whole 3.4; 3.4 x 1.001 / 0.25 + 0.05
        // -> 13 steps of 3.4 / 13 = 0.261538, rise 13 x 0.13 = 1.69, atan(1.69
        // / 3.4) = 26.43 °, the sketch's own: the texts name the rise and the slope.
        {"new flight", {}, 3.4, 0.13, 3.4, 3.4 / 13, 13, 1.69, 0.2, "α", "Höhe", "Gesamtlänge", "Steigung",
         "Auftritt", "lpu"},
        // 4.0 - 1.0 - 0.5 = 2.5 between the landing portions; 2.5025 / 0.28 +
        // 0.05 = 8.99 -> 8 steps of 0.3125, rise 8 x 0.17 = 1.36, drawn at
        // atan(1.36 / 2.5) = 28.55 °; std = 0.2 x 4.0 / 3.4. The slope written
        // is the calculation's, riser over tread as entered: atan(17 / 28) =
        // 31.26 ° (the input checks warn that 2.5 m is no multiple of 0.28).
        {"landing portions, riser and tread",
         {4.0, 0, 17, 28, 1.0, 0.5},
         4.0, 0.17, 2.5, 0.3125, 8, 1.36, 0.2 * 4.0 / 3.4, "31.26 °", "Höhe = 1.36 m", "4.00", "0.17", "0.28",
         "1.00"},
        // Only the length 6.8 = 2 x 3.4: riser 0.26, tread 0.5, std 0.4; run
        // 6.8 -> 13 steps of 0.523077, rise 3.38, atan(3.38 / 6.8) = 26.43 °,
        // again the defaults' and not said.
        {"only the length", {6.8}, 6.8, 0.26, 6.8, 6.8 / 13, 13, 3.38, 0.4, "α", "Höhe", "6.80", "Steigung",
         "Auftritt", "lpu"},
        // A riser of 17.5 cm and a tread of 28.25 cm keep the millimetre two
        // decimals would round away: 0.175 and 0.2825; 3.2 - 0.4 = 2.8,
        // 2.8028 / 0.2825 + 0.05 = 9.97 -> 9 steps, rise 9 x 0.175 = 1.575;
        // the slope written atan(17.5 / 28.25) = 31.78 °.
        {"riser and tread to the millimetre",
         {3.2, 0, 17.5, 28.25, 0.4},
         3.2, 0.175, 2.8, 2.8 / 9, 9, 1.575, 0.2, "31.78 °", "Höhe = 1.575 m", "3.20", "0.175", "0.2825", "0.40"},
        // A run of whole treads draws the slope it writes: 3.0 m of 10 treads
        // of 0.30 with risers of 0.16, rise 1.60, atan(1.6 / 3.0) =
        // atan(16 / 30) = 28.07 °.
        {"whole treads", {3.0, 0, 16, 30}, 3.0, 0.16, 3.0, 0.3, 10, 1.6, 0.2, "28.07 °", "Höhe = 1.60 m", "3.00",
         "0.16", "0.30", "lpu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The main dialog as the host makes it, on the flights tab.
        stov_test::StovDialogs dialogs;
        ASSERT_NE(dialogs.dlg, nullptr);
        dialogs.ShowTabOnly(CStovData::kTabLauf);
        CStovData& data = dialogs.data();
        data.m_lauf.push_back(Lauf(c.in));
        Skizze r;
        data.BuildSketchRecord(r);
        EXPECT_NEAR(r.ll, c.ll, 1e-12);
        EXPECT_NEAR(r.ls, c.ls, 1e-12);
        EXPECT_NEAR(r.run, c.run, 1e-12);
        EXPECT_EQ(r.stepCount, c.steps);
        EXPECT_NEAR(r.la, c.la, 1e-12);
        EXPECT_NEAR(r.lht, c.lht, 1e-12);
        EXPECT_NEAR(r.std, c.std, 1e-12);
        EXPECT_NEAR(r.slope, std::atan(c.lht / c.run), 1e-12);
        EXPECT_NEAR(r.soffitOffset, r.lh * std::tan(r.slope / 2), 1e-12);
        EXPECT_EQ(r.labels[Skizze::kNeigung], c.slope);
        EXPECT_EQ(r.labels[Skizze::kLl], c.llText);
        EXPECT_EQ(r.labels[Skizze::kLs], c.lsText);
        EXPECT_EQ(r.labels[Skizze::kLa], c.laText);
        EXPECT_EQ(r.labels[Skizze::kLpu], c.lpuText);
        EXPECT_EQ(r.labels[Skizze::kHoehe], c.rise);
        EXPECT_NEAR(r.textHeight, 0.07, 1e-15);
    }
}

TEST(CStovDataSketchRecord, ANewFlightShowsEverySymbol) {
    CStovData data;
    data.m_lauf.push_back(Lauf({}));
    Skizze r;
    data.BuildSketchRecord(r);
    const std::pair<Skizze::Label, const char*> symbols[] = {
        {Skizze::kLuu, "unbel. unten"}, {Skizze::kLastUnten, "Lauflast unten"}, {Skizze::kLbu, "bel. unten"},
        {Skizze::kLuo, "unbel. oben"},  {Skizze::kLastOben, "Lauflast oben"},   {Skizze::kLbo, "bel. oben"},
        {Skizze::kLb, "Breite"},        {Skizze::kLh, "h"},                      {Skizze::kLd, "d"},
        {Skizze::kLpo, "lpo"},          {Skizze::kAlu, "alu"},                   {Skizze::kAlo, "alo"},
        {Skizze::kClUnten, "0.00 m"},   {Skizze::kClOben, "0.00 m"},             {Skizze::kPar, "aR"},
        {Skizze::kPbt, "bT"},           {Skizze::kPl, "l"},                      {Skizze::kPb, "b"},
        {Skizze::kPh, "h"},             {Skizze::kPd, "d"},
    };
    for (const auto& [label, text] : symbols) EXPECT_EQ(r.labels[label], text) << label;
    EXPECT_NEAR(r.lb, 1.0, 1e-12);
    EXPECT_NEAR(r.lh, 0.16, 1e-12);
    EXPECT_NEAR(r.ld, 0.14, 1e-12);
    EXPECT_EQ(r.lpu, 0.0);
    EXPECT_EQ(r.luu, 0.0);
    // No landing: its sizes take their defaults, no supported edge.
    EXPECT_NEAR(r.pl, 2.5, 1e-12);
    EXPECT_NEAR(r.pb, 1.5, 1e-12);
    EXPECT_NEAR(r.pbt, 1.0, 1e-12);
    EXPECT_NEAR(r.par, 0.1, 1e-12);
    EXPECT_EQ(r.edgeCount, 0);
    // Colours: the 3D flight takes the scheme's "rgb7" (grey 0x808080 unless
    // a scheme sets another), the walls the same marked secondary.
    EXPECT_EQ(r.colours[Skizze::kLaufKoerper], 0xD4D4D4u);
    EXPECT_EQ(r.colours[Skizze::kPodestKoerper], 0xF0F0EBu);
    EXPECT_EQ(r.colours[Skizze::kLauf3D], 0x808080u);
    EXPECT_EQ(r.colours[Skizze::kWand3D], 0x1808080u);
    EXPECT_EQ(r.colours[Skizze::kSteigung3D], 0x14040C0u);
}

TEST(CStovDataSketchRecord, EnteredValuesAndTheirTexts) {
    // h 20 cm without d: d follows h as 0.14 / 0.16 of it, 0.175, labelled "d";
    // load lengths print as entered, 0 as 0.00 m.
    CStovData data;
    LaufInput in;
    in.h_cm = 20;
    in.cl_u = 1.25;
    data.m_lauf.push_back(Lauf(in));
    Skizze r;
    data.BuildSketchRecord(r);
    EXPECT_NEAR(r.lh, 0.2, 1e-12);
    EXPECT_NEAR(r.ld, 0.175, 1e-12);
    EXPECT_EQ(r.labels[Skizze::kLh], "20.0");
    EXPECT_EQ(r.labels[Skizze::kLd], "d");
    EXPECT_EQ(r.labels[Skizze::kClUnten], "1.25 m");
    EXPECT_EQ(r.labels[Skizze::kClOben], "0.00 m");
    // Without the total length the first entered size (h) sets the scale: 3.4 / 0.16 x 0.2.
    EXPECT_NEAR(r.ll, 4.25, 1e-12);
}

TEST(CStovDataSketchRecord, SupportWidthFollowsTheMemberBeingEdited) {
    struct Case {
        const char* what;
        bool mainDialog;
        int tab;
        double pl, pb;
        double std;
    };
    const Case cases[] = {
        // Flights page: 0.2 x max(1, ll / 3.4) with ll 6.8.
        {"flights page", true, CStovData::kTabLauf, 0, 0, 0.4},
        // Elsewhere the landing: 0.15 for 2.5 x 1.5, max(0.15 x 4 / 2.5, 0.15 x 2 / 1.5) = 0.24.
        {"variables page", true, CStovData::kTabVar, 0, 0, 0.15},
        {"control values page", true, CStovData::kTabSteu, 0, 0, 0.15},
        {"results page", true, CStovData::kTabResu, 0, 0, 0.15},
        {"landings page, 4.0 x 2.0", true, CStovData::kTabPode, 4.0, 2.0, 0.24},
        {"landings page, 2.0 x 3.0", true, CStovData::kTabPode, 2.0, 3.0, 0.3},
        {"no main dialog", false, 0, 0, 0, 0.15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The main dialog as the host makes it, showing the case's tab.
        stov_test::StovDialogs dialogs;
        ASSERT_NE(dialogs.dlg, nullptr);
        dialogs.ShowTabOnly(c.tab);
        CStovData alone;
        CStovData& data = c.mainDialog ? dialogs.data() : alone;
        LaufInput in;
        in.ll = 6.8;
        data.m_lauf.push_back(Lauf(in));
        data.m_pode.push_back(Pode(c.pl, c.pb, 1));
        Skizze r;
        data.BuildSketchRecord(r);
        EXPECT_NEAR(r.std, c.std, 1e-12);
        EXPECT_EQ(r.edgeCount, 3);
    }
}

TEST(CStovDataSketchRecord, ARunShorterThanATreadStaysFinite) {
    // 0.125 m with treads of 25 cm: 0.125125 / 0.25 + 0.05 = 0.55 -> no step.
    CStovData data;
    LaufInput in;
    in.ll = 0.125;
    in.auftritt_cm = 25;
    data.m_lauf.push_back(Lauf(in));
    Skizze r;
    data.BuildSketchRecord(r);
    EXPECT_EQ(r.stepCount, 0);
    EXPECT_NEAR(r.la, 0.25, 1e-12);
    EXPECT_EQ(r.slope, 0.0);
    EXPECT_EQ(r.lht, 0.0);
    EXPECT_EQ(r.soffitOffset, 0.0);
    EXPECT_TRUE(std::isfinite(r.inclinedWidth));
    EXPECT_TRUE(std::isfinite(r.cotPart));
    // The riser is not entered: the texts name the rise and the slope.
    EXPECT_EQ(r.labels[Skizze::kNeigung], "α");
    EXPECT_EQ(r.labels[Skizze::kHoehe], "Höhe");
    // With a riser of 17 cm no whole step fits and the drawing has no rise
    // (0.00 m); the slope written is still the one the calculation takes for
    // the inclined 0.125 m, atan(17 / 25) = 34.22 °.
    data.m_lauf[0].geom_steigung = 17;
    data.BuildSketchRecord(r);
    EXPECT_EQ(r.stepCount, 0);
    EXPECT_EQ(r.labels[Skizze::kNeigung], "34.22 °");
    EXPECT_EQ(r.labels[Skizze::kHoehe], "Höhe = 0.00 m");
}

TEST(CStovDataSketchRecord, ACopyKeepsEveryField) {
    CStovData data;
    data.m_lauf.push_back(Lauf({4.0, 1.2, 17, 28, 1.0, 0.5, 18, 15}));
    Skizze r;
    data.BuildSketchRecord(r);
    r.lowerFixityLabel = XY{1, 2};
    const Skizze copy(r);
    EXPECT_EQ(copy.labels[Skizze::kLl], "4.00");
    EXPECT_EQ(copy.stepCount, 8);
    EXPECT_EQ(copy.lb, 1.2);
    EXPECT_EQ(copy.lowerFixityLabel.y, 2.0);
    EXPECT_EQ(copy.colours[Skizze::kPodest3D], r.colours[Skizze::kPodest3D]);
}

// --- geometry ------------------------------------------------------------------------

TEST(CStovDataSketchGeometry, DefaultFlight) {
    // 13 steps of t = 3.4 / 13, r = 0.13, h = 0.16, s = 0.2 on the flights
    // page; no part lengths: the steps start at the outer end and end at the
    // total length 3.4.
    stov_test::StovDialogs dialogs;
    ASSERT_NE(dialogs.dlg, nullptr);
    dialogs.ShowTabOnly(CStovData::kTabLauf);
    CStovData& data = dialogs.data();
    data.m_lauf.push_back(Lauf({}));
    Skizze r;
    data.BuildSketchRecord(r);
    CStovData::StovLaufGeometrie g;
    data.ComputeLaufGeometry(r, g);
    const double t = 3.4 / 13, h = 0.16, e = h * std::tan(r.slope / 2);
    struct Point {
        int index;
        double x, y;
    };
    const Point points[] = {
        // Without an upper landing portion the soffit meets the end face
        // e x 1.69 / 3.4 below 1.69, not at a kink e beyond the support.
        {2, 0, h},           {3, 3.4, h + 1.69}, {4, 3.4, h + 1.69}, {5, 3.4, 1.69 - e * 1.69 / 3.4},
        {6, 3.4, 1.69 - e * 1.69 / 3.4},         {7, e, 0},          {28, 0, 0},         {29, 0, h},
        {30, 0, 0},          {31, 0, h},         {36, 0, -0.6},      {37, 3.4, -0.6},
        {42, 3.9, h},        {43, 3.9, h + 1.69}, {48, e + 0.6, 0},
        // The riser at the seventh step (index 6): nosing (6 t, h + 7 r); the
        // tread one step up, nosing (7 t, h + 8 r), its line r + s/2 above it.
        {44, 6 * t - 0.1, h + 0.91}, {45, 6 * t - 0.1, h + 1.04}, {46, 7 * t, h + 1.27}, {47, 8 * t, h + 1.27},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(p.index);
        EXPECT_NEAR(g.P[p.index].x, p.x, 1e-9);
        EXPECT_NEAR(g.P[p.index].y, p.y, 1e-9);
    }
    ASSERT_EQ(g.steps.size(), 26u);
    EXPECT_NEAR(g.steps[25].x, g.P[3].x, 1e-12);  // the last tread ends at P3
    EXPECT_NEAR(g.steps[25].y, g.P[3].y, 1e-12);
    ASSERT_EQ(g.planSteps.size(), 26u);
    EXPECT_NEAR(g.planSteps[2].x, t, 1e-12);
    EXPECT_NEAR(g.planSteps[3].y, -1.0, 1e-12);
    EXPECT_NEAR(g.R[34].x, 3.4 + 0.5, 1e-12);
    EXPECT_NEAR(g.R[32].y, -1.2, 1e-12);
}

TEST(CStovDataSketchGeometry, MiddleStepAndNoSteps) {
    struct Case {
        const char* what;
        LaufInput in;
        int steps;
        int middle;  // index of the step carrying the riser and tread dimensions, -1 none
    };
    const Case cases[] = {
        // 0.5 x 1.001 / 0.25 + 0.05 = 2.05 -> 2 steps: the first.
        {"2 steps", {0.5, 0, 0, 25}, 2, 0},
        // 1.25 x 1.001 / 0.25 + 0.05 = 5.06 -> 5 steps: the third.
        {"5 steps", {1.25, 0, 0, 25}, 5, 2},
        // 1.0 x 1.001 / 0.25 + 0.05 = 4.05 -> 4 steps: the second.
        {"4 steps", {1.0, 0, 0, 25}, 4, 1},
        {"no step", {0.125, 0, 0, 25}, 0, -1},
        // 2.0 - 1.2 - 0.7 = 0.1 m of run: no step between the landing portions.
        {"no step between landing portions", {2.0, 0, 0, 25, 1.2, 0.7}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CStovData data;
        data.m_lauf.push_back(Lauf(c.in));
        Skizze r;
        data.BuildSketchRecord(r);
        ASSERT_EQ(r.stepCount, c.steps);
        CStovData::StovLaufGeometrie g;
        data.ComputeLaufGeometry(r, g);
        EXPECT_EQ(g.steps.size(), static_cast<std::size_t>(2 * c.steps));
        EXPECT_EQ(g.planSteps.size(), static_cast<std::size_t>(2 * c.steps));
        EXPECT_NEAR(g.P[3].x, g.P[2].x + r.run, 1e-12);
        if (c.middle < 0) {
            for (int i = 44; i <= 47; ++i) {
                EXPECT_EQ(g.P[i].x, -1.0);
                EXPECT_EQ(g.P[i].y, -1.0);
            }
            EXPECT_EQ(g.P[6].x, g.P[3].x);  // flat: the soffit is not offset
            continue;
        }
        const XY nosing{g.P[2].x + c.middle * r.la, r.lh + (c.middle + 1) * r.ls};
        EXPECT_NEAR(g.P[44].x, nosing.x - r.std / 2, 1e-12);
        EXPECT_NEAR(g.P[44].y, nosing.y, 1e-12);
        // The tread's dimension one step further up, where there is one.
        const int up = std::min(c.middle + 1, c.steps - 1) - c.middle;
        const XY tread{nosing.x + up * r.la, nosing.y + up * r.ls};
        EXPECT_NEAR(g.P[47].x, tread.x + r.la, 1e-12);
        EXPECT_NEAR(g.P[47].y, tread.y + r.ls + r.std / 2, 1e-12);
    }
}

// The side view and the plan draw the flight the calculation has: the lower
// landing portion up to lpu, the steps over the run between the portions,
// the upper portion up to the total length, the supports at both outer ends
// and the boundaries of the imposed load at the unloaded lengths from them.
TEST(CStovDataSketchGeometry, PartLengthsPlaceBoundariesAndDimensions) {
    // ll 4.0 with lpu 1.0, lpo 0.5 (run 2.5), unloaded 0.3 / 0.2, loads 0.2
    // and 0.25 from the ends, 0.6 and 0.3 long; s = 0.2 x 4 / 3.4 on the
    // flights page, h = 0.16 x 4 / 3.4 (not entered). The loaded lengths
    // 0.4 / 0.1 an older file keeps move nothing: the calculation has none.
    stov_test::StovDialogs dialogs;
    ASSERT_NE(dialogs.dlg, nullptr);
    dialogs.ShowTabOnly(CStovData::kTabLauf);
    CStovData& data = dialogs.data();
    CStovData::StovLauf l = Lauf({4.0, 0, 17, 28, 1.0, 0.5});
    l.geom_u_c_unbe = 0.3;
    l.geom_u_c_be = 0.4;
    l.geom_o_c_unbe = 0.2;
    l.geom_o_c_be = 0.1;
    l.alu = 0.2;
    l.alo = 0.25;
    l.geom_u_cl = 0.6;
    l.geom_o_cl = 0.3;
    data.m_lauf.push_back(l);
    Skizze r;
    data.BuildSketchRecord(r);
    CStovData::StovLaufGeometrie g;
    data.ComputeLaufGeometry(r, g);
    const double s = 0.2 * 4.0 / 3.4, h = 0.16 * 4.0 / 3.4, H = 1.36;
    struct Point {
        int index;
        double x, y;
    };
    const Point points[] = {
        // The outline: the first riser at lpu, the last tread ending at
        // 4.0 - 0.5, the upper portion to the total length.
        {1, 0, h},          {2, 1.0, h},          {3, 3.5, h + H},        {4, 4.0, h + H},
        {5, 4.0, H},        {8, 0, 0},            {12, 4.0, h + H},       {13, 4.0 + s / 2, h + H},
        // Finishes and imposed load from 0.3 to 4.0 - 0.2.
        {24, 3.8, H},       {25, 3.8, h + H},     {26, 3.8, H},           {28, 0.3, 0},
        {29, 0.3, h},       {30, 0.3, 0},         {33, 0.3, -s},          {39, 3.8, -s},
        // The landing portions' dimensions, the overall one to the total length.
        {49, 0, -2 * s},    {50, 1.0, -2 * s},    {51, 3.5, -2 * s},      {52, 4.0, -2 * s},
        {36, 0, -3 * s},    {37, 4.0, -3 * s},
        // The flight loads where the calculation puts them: [0.2, 0.8] and
        // [4.0 - 0.25 - 0.3, 4.0 - 0.25].
        {54, 0.2, h + s},   {58, 0.8, h + s},     {55, 3.75, h + H + s},  {60, 3.45, h + H + s},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(p.index);
        EXPECT_NEAR(g.P[p.index].x, p.x, 1e-9);
        EXPECT_NEAR(g.P[p.index].y, p.y, 1e-9);
    }
    // The steps fill the run: 8 treads of 2.5 / 8 from 1.0 to 3.5.
    ASSERT_EQ(g.steps.size(), 16u);
    EXPECT_NEAR(g.steps.front().x, 1.0, 1e-12);
    EXPECT_NEAR(g.steps.back().x, 3.5, 1e-12);
    // The plan: the outline 4.0 long, first riser at 1.0, last at 3.5, the
    // boundaries at 0.3 and 3.8.
    EXPECT_NEAR(g.R[1].x, 4.0, 1e-12);
    EXPECT_NEAR(g.R[4].x, 0.3, 1e-12);
    EXPECT_NEAR(g.R[6].x, 1.0, 1e-12);
    EXPECT_NEAR(g.R[7].x, 3.5, 1e-12);
    EXPECT_NEAR(g.R[8].x, 3.8, 1e-12);
    EXPECT_NEAR(g.R[10].x, 3.8, 1e-12);
}

TEST(CStovDataSketchGeometry, Landings) {
    struct Case {
        const char* what;
        double pl, pb, pbt, par;
        int tab;
        double s;
    };
    const Case cases[] = {
        // The default landing on its page: s = 0.15.
        {"default", 0, 0, 0, 0, CStovData::kTabPode, 0.15},
        // 2.0 long, stairs 1.2 wide 0.1 from the edges: the stubs overlap (0.7 < 1.3).
        {"overlapping stubs", 2.0, 1.5, 1.2, 0.1, CStovData::kTabPode, 0.15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stov_test::StovDialogs dialogs;
        ASSERT_NE(dialogs.dlg, nullptr);
        dialogs.ShowTabOnly(c.tab);
        CStovData& data = dialogs.data();
        CStovData::StovPode p = Pode(c.pl, c.pb, 0);
        p.geom_stov_breite = c.pbt;
        p.geom_abst = c.par;
        data.m_pode.push_back(p);
        Skizze r;
        data.BuildSketchRecord(r);
        ASSERT_NEAR(r.std, c.s, 1e-12);
        CStovData::StovPodeGeometrie g;
        data.ComputePodeGeometry(r, g);
        const double pl = r.pl, pb = r.pb, pbt = r.pbt, par = r.par, s = r.std;
        EXPECT_NEAR(g.Q[10].x, par, 1e-12);
        EXPECT_NEAR(g.Q[11].x, par + pbt, 1e-12);
        EXPECT_NEAR(g.Q[14].x, pl - par - pbt, 1e-12);
        EXPECT_NEAR(g.Q[15].x, pl - par, 1e-12);
        EXPECT_NEAR(g.Q[12].y, -pb - 2.25 * s, 1e-12);
        EXPECT_NEAR(g.Q[22].y, -pb - 2 * s, 1e-12);
        EXPECT_NEAR(g.Q[29].x, pl - par, 1e-12);
        EXPECT_NEAR(g.Q[32].y, -pb - 3.25 * s, 1e-12);
        EXPECT_NEAR(g.Q[37].y, -pb - 4.25 * s, 1e-12);
        EXPECT_NEAR(g.Q[38].x, pl + 2.5 * s, 1e-12);
        EXPECT_NEAR(g.Q[9].y, s / 2, 1e-12);
    }
}
