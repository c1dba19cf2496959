// The result sketches of the stairs: one small diagram of the check selected
// in the result tree, drawn into the preview's result control. Bending shows
// the reinforcement above and below the member's strip (with the crack
// reinforcement when asked, and for a landing a plan pictogram with the
// section marked), support forces the permanent and variable loads as bars,
// shear the stirrups beside a pictogram of the support. They draw only and
// change no data. World units, x to the right and y up.
#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>
#include <vector>

#include "dialogkit/CBaseDataGraphics.h"
#include "sketch/CDrawStyle.h"
#include "graphics/CQuorvis2D.h"
#include "sketch/Primitives.h"
#include "sketch/sketches/Annotations.h"
#include "helpers/TextFunctions.h"
#include "stov/CStovData.h"
#include "stov/StovText.h"

namespace {

constexpr int kRed = 0x4040C0;
constexpr int kGreen = 0x40C040;
constexpr int kBlue = 0xC04040;
constexpr int kGrey = 0xC0C0C0;
constexpr int kLightGrey = 0xF0F0EB;
constexpr int kMidGrey = 0xD4D4D4;
constexpr int kWhite = 0xFFFFFF;
constexpr int kBlack = 0;
constexpr int kTitlePosition = 36;
constexpr int kTitleSize = 25;
// Layouts of the value labels: lines growing upward (3) and downward (4).
constexpr int kUpward = 3;
constexpr int kDownward = 4;

// Positions of a flight and sections of a landing (bits 16 up of a sketch code).
constexpr int kFeld = 0x10000, kEinspannungUnten = 0x20000, kEinspannungOben = 0x30000;
constexpr int kMitLauf = 0x40000, kOhneLauf = 0x50000, kMxRand = 0x60000, kMxMitte = 0x70000, kMyMitte = 0x80000,
              kM1Drill = 0x90000, kM2Drill = 0xA0000;

std::string resu(const std::string& german) { return StovTranslate("StovDraftResu", german); }

void line(CQuorvis2D* g, XY a, XY b) { DrawLine2D(g, a.x, a.y, b.x, b.y); }

// "hydratation" in any case halves the restraint reinforcement.
bool isHydratation(const std::string& typ) {
    std::string lower = typ;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "hydratation";
}

double largest(std::initializer_list<double> values) { return std::max(values); }

// The frame every sketch shares: the cleared control with two invisible
// lines that span its extent (a to b, and from b 25 up), the fitted view and
// the title.
void startSketch(CQuorvis2D* g, CDrawStyle& style, XY a, XY b, const std::string& title) {
    ClearGraph2D(g);
    style.SetColourAndLineStyle(g, kWhite, 0);
    line(g, a, b);
    line(g, b, XY{b.x, b.y + 25});
    style.SetColourAndLineStyle(g, kBlack, 0);
    FitGraph2D(g);
    style.SetSketchTitle(g, title, kTitlePosition, false, kTitleSize);
}

// A scale of 0 has nothing to scale: the blocks keep their frame and
// captions but show no value.
template <class Item>
std::vector<Item> shown(std::vector<Item> items, double scale) {
    if (!(scale > 0)) items.clear();
    return items;
}

// One block of support forces: g red and q green, their parts above the
// unit line in their own colour or blue.
struct ForceBlock {
    XY a, b;
    double g, q;
    bool blueAbove;
    const char* caption;
    const char* sideCaption;
};

void drawForces(CQuorvis2D* g, CDrawStyle& style, const std::vector<ForceBlock>& blocks, double scale) {
    for (const ForceBlock& f : blocks) {
        std::vector<SketchBarItem> items{SketchBarItem(kRed, f.blueAbove ? kBlue : kRed, "gk", f.g, "", ""),
                                         SketchBarItem(kGreen, f.blueAbove ? kBlue : kGreen, "qk", f.q, "", "")};
        style.DrawValueBars(g, f.a, f.b, 5.0, scale, shown(items, scale), f.caption[0] ? resu(f.caption) : "",
                            f.sideCaption[0] ? resu(f.sideCaption) : "", 15.0, 0.0, false, true);
    }
}

// The "kN/m" legend at x0 for each row (y1 the tick, y0 the arrow's tip).
void forceLegend(CQuorvis2D* g, CDrawStyle& style, std::initializer_list<double> xs,
                 std::initializer_list<std::pair<double, double>> rows) {
    style.SetPenAndFill(g, kBlack, 0, kBlack, 0);
    style.SetTextSize(g, 5.0f, 16);
    for (double x0 : xs)
        for (const auto& [y1, y0] : rows) {
            line(g, XY{x0 - 3, y1}, XY{x0 + 3, y1});
            style.DrawArrow(g, XY{x0, y1}, XY{x0, y0}, 4, 0);
            const double w = style.GetTextWidth(g, "kN/m", -1.0f);
            style.DrawText(g, XY{x0 - w / 2, y0 - 7}, "kN/m", 0);
        }
}

// Texts of the diagrams, in the sketch's units (a diagram is 150 wide). A
// landing's bending sketch (with its plan beside the diagram) and its
// two-sided shear sketch are well over twice as wide as a flight's and shown
// in the same control: their texts half as high again stay readable there.
constexpr double kText = 6.0;
constexpr double kLandingText = 9.0;

// One block of stirrups: a red "asw = " entry under its caption.
struct ShearBlock {
    XY a, b;
    double asw;
    const char* caption;
};

void drawShear(CQuorvis2D* g, CDrawStyle& style, const std::vector<ShearBlock>& blocks, double scale,
               double textHeight = kText) {
    for (const ShearBlock& s : blocks) {
        std::vector<SketchValueItem> items{SketchValueItem(kRed, "asw = " + FormatDouble(s.asw, 2), s.asw)};
        style.DrawValueLabels(g, s.a, s.b, kDownward, textHeight, scale, shown(items, scale), "cm²/m",
                              resu(s.caption));
    }
}

void verticalLines(CQuorvis2D* g, CDrawStyle& style, std::initializer_list<std::pair<XY, XY>> lines) {
    style.SetLineStyle(g, 3);
    for (const auto& [a, b] : lines) line(g, a, b);
}

void supports(CQuorvis2D* g, CDrawStyle& style, std::initializer_list<std::pair<XY, XY>> corners) {
    for (const auto& [a, b] : corners) style.DrawHatchedShape(g, a, b, -1.0, 15.0, 4.0);
}

// A marker line of the pictogram, red and dashed when it is the section shown.
void marker(CQuorvis2D* g, CDrawStyle& style, XY a, XY b, bool shown) {
    style.SetColourAndLineStyle(g, shown ? kRed : kBlack, shown ? 1 : 0);
    line(g, a, b);
}

// The text centred on x, its height below the line at y.
void markerText(CQuorvis2D* g, CDrawStyle& style, double x, double y, const std::string& text, double height) {
    const double w = style.GetTextWidth(g, text, -1.0f);
    style.DrawText(g, XY{x - w / 2, y - height}, text, 0);
}

// The plan of a landing l long and b wide (m) in the box x -205 to -55, y
// -100 to 50, with its supports, the two flights at the lower edge and the
// inspected section marked. A landing without length and width has no scale:
// no pictogram.
void landingPictogram(CQuorvis2D* g, CDrawStyle& style, double l, double b, double bT, double aR, bool threeSided,
                      int section) {
    constexpr double W = 150, right = -55, centreY = -25;
    if (!(std::max(l, b) > 0)) return;
    const double s = 0.92 * W / std::max(l, b);
    const double v = 0.04 * W, m = 6 * v;
    const double ls = l * s, bs = b * s;
    const double x1 = right - v, x0 = x1 - ls, y0 = centreY - bs / 2, y1 = centreY + bs / 2;
    const double cx = (x0 + x1) / 2, cy = centreY;

    // Outlines solid: the dashed style belongs to the separating line.
    style.SetPenAndFill(g, kBlack, 0, kLightGrey, 0);
    style.DrawPolygon(g, {XY{x0, y0}, XY{x1, y0}, XY{x1, y1}, XY{x0, y1}});
    style.SetFill(g, kMidGrey, 1);
    style.DrawPolygon(g, {XY{x0 - v, y0}, XY{x0, y0}, XY{x0, y1}, XY{x0 - v, y1}});
    style.DrawPolygon(g, {XY{x1, y0}, XY{x1 + v, y0}, XY{x1 + v, y1}, XY{x1, y1}});
    if (threeSided) style.DrawPolygon(g, {XY{x0, y1}, XY{x1, y1}, XY{x1, y1 + v}, XY{x0, y1 + v}});
    // The flights at the lower edge, aR from either end and bT wide.
    for (double x : {x0 + aR * s, x0 + (aR + bT) * s, x1 - aR * s, x1 - (aR + bT) * s})
        line(g, XY{x, y0}, XY{x, y0 - v});

    if (!threeSided) {
        const double y = y0 + std::min(ls / 6, bs / 2);
        marker(g, style, XY{cx - m / 2, y}, XY{cx + m / 2, y}, section == kMitLauf);
        markerText(g, style, cx, y, resu("mit Lauf"), kLandingText);
        if (bs > ls / 3) {
            const double yLine = y0 + ls / 3, yOhne = (yLine + y1) / 2;
            style.SetColourAndLineStyle(g, kBlack, 2);
            line(g, XY{x0, yLine}, XY{x1, yLine});
            marker(g, style, XY{cx - m / 2, yOhne}, XY{cx + m / 2, yOhne}, section == kOhneLauf);
            markerText(g, style, cx, yOhne, resu("ohne Lauf"), kLandingText);
        }
        return;
    }
    marker(g, style, XY{cx - m / 2, cy}, XY{cx + m / 2, cy}, section == kMxMitte);
    marker(g, style, XY{cx, cy - m / 2}, XY{cx, cy + m / 2}, section == kMyMitte);
    marker(g, style, XY{cx - m / 2, y0 + v}, XY{cx + m / 2, y0 + v}, section == kMxRand);
    for (const bool top : {false, true}) {
        const double y = top ? y1 : y0, dy = top ? -1 : 1;
        const bool drill = section == (top ? kM2Drill : kM1Drill);
        marker(g, style, XY{x0 + 3, y + 3 * dy}, XY{x0 + 9, y + 9 * dy}, drill);
        marker(g, style, XY{x1 - 3, y + 3 * dy}, XY{x1 - 9, y + 9 * dy}, drill);
    }
}

// The reinforcement above (as2) and below (as1) the member's strip, scaled
// by the larger; with the crack flag the restraint reinforcement joins them.
void drawBending(CQuorvis2D* g, CDrawStyle& style, double as1, double as2, const StovRissResult& riss, bool crack,
                 double textHeight = kText) {
    const double factor = isHydratation(riss.zwang_typ) ? 0.5 : 1.0;
    const double scale = largest({as1, as2});
    std::vector<SketchValueItem> top{SketchValueItem(kRed, "as2 = " + FormatDouble(as2, 2), as2)};
    std::vector<SketchValueItem> bottom{SketchValueItem(kRed, "as1 = " + FormatDouble(as1, 2), as1)};
    if (crack) {
        const std::string prefix = resu("as risse = ");
        if (factor < 1) {
            const double asz = factor * riss.zwang_asz;
            top.emplace_back(kGreen, prefix + FormatDouble(asz, 2), asz);
            bottom.emplace_back(kGreen, prefix + FormatDouble(asz, 2), asz);
        } else {
            const double asz = riss.zwang_asz;
            if (as2 > 0) top.emplace_back(kGreen, prefix + FormatDouble(asz, 2), asz);
            if (as1 > 0) bottom.emplace_back(kGreen, prefix + FormatDouble(asz, 2), asz);
        }
    }
    style.DrawValueLabels(g, XY{0, 0}, XY{150, 50}, kUpward, textHeight, scale, shown(top, scale), "as/m",
                          resu("oben"));
    style.DrawValueLabels(g, XY{0, -100}, XY{150, -50}, kDownward, textHeight, scale, shown(bottom, scale), "as/m",
                          resu("unten"));
    style.SetPenAndFill(g, kBlack, 0, kGrey, 0);
    style.DrawRectangle(g, XY{0, -15}, XY{150, -35});
}

}  // namespace

void CStovData::DrawResultSketch(int code) {
    const auto bits = static_cast<unsigned>(code);
    const int index = static_cast<int>(bits & 0xFFFF);
    const int check = static_cast<int>(bits >> 16);
    const auto& podeResults = m_resultTree.m_podeResults;
    // A check without a sketch of its own (a fire point, a group) clears the
    // view with a note: the sketch of the check chosen before never stands
    // beside another one.
    bool drawn = false;
    if (index < static_cast<int>(m_resultTree.m_laufResults.size())) drawn = DrawLaufResultSketch(index, check);
    const StovPodeResult* landing =
        index < static_cast<int>(podeResults.size()) ? &podeResults[static_cast<std::size_t>(index)] : nullptr;
    if (landing && landing->bMitOhneLauf && DrawPode2ResultSketch(index, check)) drawn = true;
    if (landing && landing->bPlatte && DrawPode3ResultSketch(index, check)) drawn = true;
    if (!drawn) ShowNoSketchMessage(m_pResultGraph);
}

bool CStovData::DrawLaufResultSketch(int index, int check) {
    switch (check) {
        case 0x1000:
        case 0x1100:
        case 0x1101:
            DrawResuLaufBiegung(index, kFeld, false);
            return true;
        case 0x1102:
            DrawResuLaufBiegung(index, kEinspannungUnten, false);
            return true;
        case 0x1103:
            DrawResuLaufBiegung(index, kEinspannungOben, false);
            return true;
        case 0x1200:
            DrawResuLaufAuflager(index);
            return true;
        case 0x1300:
            DrawResuLaufSchub(index);
            return true;
        case 0x1400:
        case 0x1401:
            DrawResuLaufBiegung(index, kFeld, true);
            return true;
        case 0x1402:
            DrawResuLaufBiegung(index, kEinspannungUnten, true);
            return true;
        case 0x1403:
            DrawResuLaufBiegung(index, kEinspannungOben, true);
            return true;
        default:
            return false;
    }
}

bool CStovData::DrawPode2ResultSketch(int index, int check) {
    switch (check) {
        case 0x2000:
        case 0x2100:
        case 0x2104:
            DrawResuPodeBiegung(index, kMitLauf, false);
            return true;
        case 0x2105:
            DrawResuPodeBiegung(index, kOhneLauf, false);
            return true;
        case 0x2200:
        case 0x2204:
        case 0x2205:
            DrawResuPode2Auflager(index);
            return true;
        case 0x2300:
            DrawResuPode2Schub(index);
            return true;
        case 0x2400:
        case 0x2404:
            DrawResuPodeBiegung(index, kMitLauf, true);
            return true;
        case 0x2405:
            DrawResuPodeBiegung(index, kOhneLauf, true);
            return true;
        default:
            return false;
    }
}

bool CStovData::DrawPode3ResultSketch(int index, int check) {
    switch (check) {
        case 0x2000:
        case 0x2100:
            DrawResuPodeBiegung(index, kMxRand, false);
            return true;
        case 0x2106:
        case 0x2107:
        case 0x2108:
        case 0x2109:
        case 0x210A:
            DrawResuPodeBiegung(index, (check - 0x2100) << 16, false);
            return true;
        case 0x2200:
            DrawResuPode3Auflager(index);
            return true;
        case 0x2300:
            DrawResuPode3Schub(index);
            return true;
        case 0x2400:
            DrawResuPodeBiegung(index, kMxRand, true);
            return true;
        case 0x2406:
        case 0x2407:
        case 0x2408:
        case 0x2409:
        case 0x240A:
            DrawResuPodeBiegung(index, (check - 0x2400) << 16, true);
            return true;
        default:
            return false;
    }
}

void CStovData::DrawResuLaufBiegung(int index, int position, bool crack) {
    CQuorvis2D* g = m_pResultGraph;
    if (!g || index < 0 || index >= static_cast<int>(m_resultTree.m_laufResults.size())) return;
    g->SetViewFlag(TRUE);
    CDrawStyle style;
    const StovLaufResult& r = m_resultTree.m_laufResults[static_cast<std::size_t>(index)];
    double as1 = r.feld_as1, as2 = r.feld_as2;
    const StovRissResult* riss = &r.risse[StovLaufResult::kRissFeld];
    std::string suffix = " Feld";
    if (position == kEinspannungUnten) {
        as1 = r.einspannung_unten_as1, as2 = r.einspannung_unten_as2;
        riss = &r.risse[StovLaufResult::kRissEinspannungUnten];
        suffix = " Einspannung (unten)";
    } else if (position == kEinspannungOben) {
        as1 = r.einspannung_oben_as1, as2 = r.einspannung_oben_as2;
        riss = &r.risse[StovLaufResult::kRissEinspannungOben];
        suffix = " Einspannung (oben)";
    }
    startSketch(g, style, XY{0, -100}, XY{150, 50}, r.bezeichnung + resu(" - Biegebewehrung") + resu(suffix));
    drawBending(g, style, as1, as2, *riss, crack);
    RefreshGraph2D(g);
}

void CStovData::DrawResuPodeBiegung(int index, int section, bool crack) {
    CQuorvis2D* g = m_pResultGraph;
    if (!g || index < 0 || index >= static_cast<int>(m_resultTree.m_podeResults.size())) return;
    g->SetViewFlag(TRUE);
    CDrawStyle style;
    const StovPodeResult& r = m_resultTree.m_podeResults[static_cast<std::size_t>(index)];
    struct Section {
        int section;
        double StovPodeResult::*as1;
        double StovPodeResult::*as2;
        int riss;
        const char* suffix;
    };
    static const Section kSections[] = {
        {kMitLauf, &StovPodeResult::mit_lauf_as1, &StovPodeResult::mit_lauf_as2, StovPodeResult::kRissMitLauf,
         " (mit Lauf)"},
        {kOhneLauf, &StovPodeResult::ohne_lauf_as1, &StovPodeResult::ohne_lauf_as2, StovPodeResult::kRissOhneLauf,
         " (ohne Lauf)"},
        {kMxRand, &StovPodeResult::mx_rand_as1, &StovPodeResult::mx_rand_as2, StovPodeResult::kRissMxRand,
         " (M.x Rand)"},
        {kMxMitte, &StovPodeResult::mx_mitte_as1, &StovPodeResult::mx_mitte_as2, StovPodeResult::kRissMxMitte,
         " (M.x Mitte)"},
        {kMyMitte, &StovPodeResult::my_mitte_as1, &StovPodeResult::my_mitte_as2, StovPodeResult::kRissMyMitte,
         " (M.y Mitte)"},
        {kM1Drill, &StovPodeResult::m1_drill_as1, &StovPodeResult::m1_drill_as2, StovPodeResult::kRissM1Drill,
         " (M.1 Drill)"},
        {kM2Drill, &StovPodeResult::m2_drill_as1, &StovPodeResult::m2_drill_as2, StovPodeResult::kRissM2Drill,
         " (M.2 Drill)"},
    };
    const Section* s = nullptr;
    for (const Section& candidate : kSections)
        if (candidate.section == section) s = &candidate;
    if (!s) return;
    startSketch(g, style, XY{-205, -110}, XY{150, 50}, r.bezeichnung + resu(" - Biegebewehrung") + resu(s->suffix));
    drawBending(g, style, r.*(s->as1), r.*(s->as2), r.risse[s->riss], crack, kLandingText);

    style.SetLineStyle(g, 3);
    line(g, XY{-45, -110}, XY{-45, 60});  // clear of the scale caption "oben" / "unten"
    style.SetTextSize(g, static_cast<float>(kLandingText), 16);
    // The landing's input gives the pictogram its plan.
    double l = 0, b = 0, bT = 0, aR = 0;
    if (index < static_cast<int>(m_pode.size())) {
        const StovPode& p = m_pode[static_cast<std::size_t>(index)];
        l = p.geom_laenge.GetValue();
        b = p.geom_breite.GetValue();
        bT = p.geom_stov_breite.GetValue();
        aR = p.geom_abst.GetValue();
    }
    landingPictogram(g, style, l, b, bT, aR, section >= kMxRand, section);
    RefreshGraph2D(g);
}

void CStovData::DrawResuLaufAuflager(int index) {
    CQuorvis2D* g = m_pResultGraph;
    if (!g || index < 0 || index >= static_cast<int>(m_resultTree.m_laufResults.size())) return;
    g->SetViewFlag(TRUE);
    CDrawStyle style;
    const StovLaufResult& r = m_resultTree.m_laufResults[static_cast<std::size_t>(index)];
    const double scale = largest({r.unten_g, r.unten_q, r.oben_g, r.oben_q});
    startSketch(g, style, XY{-70, -5}, XY{175, 50}, r.bezeichnung + resu(" - Auflager"));
    drawForces(g, style,
               {{XY{0, 0}, XY{50, 50}, r.unten_g, r.unten_q, false, "unten", ""},
                {XY{75, 0}, XY{125, 50}, r.oben_g, r.oben_q, true, "oben", ""}},
               scale);
    forceLegend(g, style, {-17}, {{50, 0}});
    RefreshGraph2D(g);
}

void CStovData::DrawResuPode2Auflager(int index) {
    CQuorvis2D* g = m_pResultGraph;
    if (!g || index < 0 || index >= static_cast<int>(m_resultTree.m_podeResults.size())) return;
    g->SetViewFlag(TRUE);
    CDrawStyle style;
    const StovPodeResult& r = m_resultTree.m_podeResults[static_cast<std::size_t>(index)];
    const bool ohne = r.g_ohne != 0 || r.q_ohne != 0;  // forces without the flight
    std::vector<ForceBlock> blocks;
    if (ohne) {
        blocks.push_back({XY{0, 0}, XY{50, 50}, r.g_ohne, r.q_ohne, false, "links", "ohne Lauf"});
        blocks.push_back({XY{100, 0}, XY{150, 50}, r.g_ohne, r.q_ohne, false, "rechts", "ohne Lauf"});
    }
    blocks.push_back({XY{0, -75}, XY{50, -25}, r.g_links_mit, r.q_links_mit, false, "links", "mit Lauf"});
    blocks.push_back({XY{100, -75}, XY{150, -25}, r.g_rechts_mit, r.q_rechts_mit, false, "rechts", "mit Lauf"});
    double scale = 0;
    for (const ForceBlock& f : blocks) scale = largest({scale, f.g, f.q});
    startSketch(g, style, XY{-70, -82}, XY{175, ohne ? 50.0 : -25.0}, r.bezeichnung + resu(" - Auflager"));
    drawForces(g, style, blocks, scale);
    if (ohne)
        forceLegend(g, style, {-17, 83}, {{50, 0}, {-25, -75}});
    else
        forceLegend(g, style, {-17, 83}, {{-25, -75}});
    RefreshGraph2D(g);
}

void CStovData::DrawResuPode3Auflager(int index) {
    CQuorvis2D* g = m_pResultGraph;
    if (!g || index < 0 || index >= static_cast<int>(m_resultTree.m_podeResults.size())) return;
    g->SetViewFlag(TRUE);
    CDrawStyle style;
    const StovPodeResult& r = m_resultTree.m_podeResults[static_cast<std::size_t>(index)];
    const double scale = largest({r.seitlich_g, r.seitlich_q, r.hinten_g, r.hinten_q});
    startSketch(g, style, XY{-70, -5}, XY{175, 50}, r.bezeichnung + resu(" - Auflager"));
    drawForces(g, style,
               {{XY{0, 0}, XY{50, 50}, r.seitlich_g, r.seitlich_q, false, "", "seitlich"},
                {XY{100, 0}, XY{150, 50}, r.hinten_g, r.hinten_q, true, "", "hinten"}},
               scale);
    forceLegend(g, style, {-17, 83}, {{50, 0}});
    RefreshGraph2D(g);
}

void CStovData::DrawResuLaufSchub(int index) {
    CQuorvis2D* g = m_pResultGraph;
    if (!g || index < 0 || index >= static_cast<int>(m_resultTree.m_laufResults.size())) return;
    g->SetViewFlag(TRUE);
    CDrawStyle style;
    const StovLaufResult& r = m_resultTree.m_laufResults[static_cast<std::size_t>(index)];
    const double scale = largest({r.schub_oben.asw, r.schub_unten.asw});
    startSketch(g, style, XY{0, -100}, XY{150, 50}, r.bezeichnung + resu(" - Schub am Auflager"));
    drawShear(g, style,
              {{XY{0, 0}, XY{150, 50}, r.schub_oben.asw, "oberes Auflager"},
               {XY{0, -75}, XY{150, -25}, r.schub_unten.asw, "unteres Auflager"}},
              scale);
    verticalLines(g, style, {{XY{-30, 60}, XY{-30, -85}}});
    supports(g, style, {{XY{-120, 20}, XY{-50, 50}}, {XY{-120, -55}, XY{-50, -25}}});
    RefreshGraph2D(g);
}

void CStovData::DrawResuPode2Schub(int index) {
    CQuorvis2D* g = m_pResultGraph;
    if (!g || index < 0 || index >= static_cast<int>(m_resultTree.m_podeResults.size())) return;
    g->SetViewFlag(TRUE);
    CDrawStyle style;
    const StovPodeResult& r = m_resultTree.m_podeResults[static_cast<std::size_t>(index)];
    const bool ohne = r.bSchubOhneLauf;  // shear without the flight
    std::vector<ShearBlock> blocks;
    if (ohne) {
        blocks.push_back({XY{0, 0}, XY{75, 50}, r.schub_ohne_lauf.asw, "ohne Lauf"});
        blocks.push_back({XY{115, 0}, XY{190, 50}, r.schub_ohne_lauf.asw, "ohne Lauf"});
    }
    blocks.push_back({XY{0, -75}, XY{75, -25}, r.schub_links.asw, "mit Lauf"});
    blocks.push_back({XY{115, -75}, XY{190, -25}, r.schub_rechts.asw, "mit Lauf"});
    double scale = 0;
    for (const ShearBlock& s : blocks) scale = largest({scale, s.asw});
    startSketch(g, style, XY{-90, -100}, XY{265, ohne ? 60.0 : -15.0}, r.bezeichnung + resu(" - Schub am Auflager"));
    drawShear(g, style, blocks, scale, kLandingText);
    verticalLines(g, style, {{XY{-30, -85}, XY{-30, -15}}, {XY{205, -85}, XY{205, -15}}});
    if (ohne) verticalLines(g, style, {{XY{-30, -15}, XY{-30, 60}}, {XY{205, -15}, XY{205, 60}}});
    if (ohne) supports(g, style, {{XY{-85, 30}, XY{-40, 50}}, {XY{215, 30}, XY{260, 50}}});
    supports(g, style, {{XY{-85, -45}, XY{-40, -25}}, {XY{215, -45}, XY{260, -25}}});
    style.SetTextSize(g, 9.0f, 16);
    const double y = ohne ? 55 : -20;
    style.DrawText(g, XY{30, y}, resu("links"), 0);
    style.DrawText(g, XY{140, y}, resu("rechts"), 0);
    RefreshGraph2D(g);
}

void CStovData::DrawResuPode3Schub(int index) {
    CQuorvis2D* g = m_pResultGraph;
    if (!g || index < 0 || index >= static_cast<int>(m_resultTree.m_podeResults.size())) return;
    g->SetViewFlag(TRUE);
    CDrawStyle style;
    const StovPodeResult& r = m_resultTree.m_podeResults[static_cast<std::size_t>(index)];
    const double scale = largest({r.schub_seitlich.asw, r.schub_hinten.asw});
    startSketch(g, style, XY{0, -100}, XY{150, 50}, r.bezeichnung + resu(" - Schub am Auflager"));
    drawShear(g, style,
              {{XY{0, 0}, XY{150, 50}, r.schub_seitlich.asw, "seitlich"},
               {XY{0, -75}, XY{150, -25}, r.schub_hinten.asw, "hinten"}},
              scale);
    verticalLines(g, style, {{XY{-30, 60}, XY{-30, -85}}});
    supports(g, style, {{XY{-120, 20}, XY{-50, 50}}, {XY{-120, -55}, XY{-50, -25}}});
    RefreshGraph2D(g);
}
