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

#include "stovcalc/StovSketchResults.h"

#include "graphscene/Canvas2D.h"
#include "helpers/TextFunctions.h"
#include "sketch/CDrawStyle.h"
#include "sketch/Primitives.h"
#include "sketch/sketches/Annotations.h"
#include "stovcalc/StovText.h"

namespace stovcalc {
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

std::string resu(const std::string& german) { return StovTranslate("StovDraftResu", german); }

void line(graph2d::Canvas* g, XY a, XY b) { DrawLine2D(g, a.x, a.y, b.x, b.y); }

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
void startSketch(graph2d::Canvas* g, CDrawStyle& style, XY a, XY b, const std::string& title) {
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

void drawForces(graph2d::Canvas* g, CDrawStyle& style, const std::vector<ForceBlock>& blocks, double scale) {
    for (const ForceBlock& f : blocks) {
        std::vector<SketchBarItem> items{SketchBarItem(kRed, f.blueAbove ? kBlue : kRed, "gk", f.g, "", ""),
                                         SketchBarItem(kGreen, f.blueAbove ? kBlue : kGreen, "qk", f.q, "", "")};
        style.DrawValueBars(g, f.a, f.b, 5.0, scale, shown(items, scale), f.caption[0] ? resu(f.caption) : "",
                            f.sideCaption[0] ? resu(f.sideCaption) : "", 15.0, 0.0, false, true);
    }
}

// The "kN/m" legend at x0 for each row (y1 the tick, y0 the arrow's tip).
void forceLegend(graph2d::Canvas* g, CDrawStyle& style, std::initializer_list<double> xs,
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

void drawShear(graph2d::Canvas* g, CDrawStyle& style, const std::vector<ShearBlock>& blocks, double scale,
               double textHeight = kText) {
    for (const ShearBlock& s : blocks) {
        std::vector<SketchValueItem> items{SketchValueItem(kRed, "asw = " + FormatDouble(s.asw, 2), s.asw)};
        style.DrawValueLabels(g, s.a, s.b, kDownward, textHeight, scale, shown(items, scale), "cm²/m",
                              resu(s.caption));
    }
}

void verticalLines(graph2d::Canvas* g, CDrawStyle& style, std::initializer_list<std::pair<XY, XY>> lines) {
    style.SetLineStyle(g, 3);
    for (const auto& [a, b] : lines) line(g, a, b);
}

void supports(graph2d::Canvas* g, CDrawStyle& style, std::initializer_list<std::pair<XY, XY>> corners) {
    for (const auto& [a, b] : corners) style.DrawHatchedShape(g, a, b, -1.0, 15.0, 4.0);
}

// A marker line of the pictogram, red and dashed when it is the section shown.
void marker(graph2d::Canvas* g, CDrawStyle& style, XY a, XY b, bool shown) {
    style.SetColourAndLineStyle(g, shown ? kRed : kBlack, shown ? 1 : 0);
    line(g, a, b);
}

// The text centred on x, its height below the line at y.
void markerText(graph2d::Canvas* g, CDrawStyle& style, double x, double y, const std::string& text, double height) {
    const double w = style.GetTextWidth(g, text, -1.0f);
    style.DrawText(g, XY{x - w / 2, y - height}, text, 0);
}

// The plan of a landing l long and b wide (m) in the box x -205 to -55, y
// -100 to 50, with its supports, the two flights at the lower edge and the
// inspected section marked. A landing without length and width has no scale:
// no pictogram.
void landingPictogram(graph2d::Canvas* g, CDrawStyle& style, double l, double b, double bT, double aR, bool threeSided,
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
void drawBending(graph2d::Canvas* g, CDrawStyle& style, const BendingSketch& b, double textHeight = kText) {
    const double as1 = b.as1, as2 = b.as2;
    const bool crack = b.crack;
    const double factor = isHydratation(b.restraintKind) ? 0.5 : 1.0;
    const double scale = largest({as1, as2});
    std::vector<SketchValueItem> top{SketchValueItem(kRed, "as2 = " + FormatDouble(as2, 2), as2)};
    std::vector<SketchValueItem> bottom{SketchValueItem(kRed, "as1 = " + FormatDouble(as1, 2), as1)};
    if (crack) {
        const std::string prefix = resu("as risse = ");
        if (factor < 1) {
            const double asz = factor * b.restraintAs;
            top.emplace_back(kGreen, prefix + FormatDouble(asz, 2), asz);
            bottom.emplace_back(kGreen, prefix + FormatDouble(asz, 2), asz);
        } else {
            const double asz = b.restraintAs;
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

void DrawFlightBendingSketch(graph2d::Canvas* g, const std::string& name, int position, const BendingSketch& b) {
    g->SetViewFlag(TRUE);
    CDrawStyle style;
    const char* suffix = position == kEinspannungUnten  ? " Einspannung (unten)"
                         : position == kEinspannungOben ? " Einspannung (oben)"
                                                        : " Feld";
    startSketch(g, style, XY{0, -100}, XY{150, 50}, name + resu(" - Biegebewehrung") + resu(suffix));
    drawBending(g, style, b);
    RefreshGraph2D(g);
}

const char* LandingSectionSuffix(int section) {
    switch (section) {
        case kMitLauf:
            return " (mit Lauf)";
        case kOhneLauf:
            return " (ohne Lauf)";
        case kMxRand:
            return " (M.x Rand)";
        case kMxMitte:
            return " (M.x Mitte)";
        case kMyMitte:
            return " (M.y Mitte)";
        case kM1Drill:
            return " (M.1 Drill)";
        case kM2Drill:
            return " (M.2 Drill)";
        default:
            return nullptr;
    }
}

void DrawLandingBendingSketch(graph2d::Canvas* g, const std::string& name, int section, const BendingSketch& b,
                              const Landing* landing) {
    g->SetViewFlag(TRUE);
    CDrawStyle style;
    const char* suffix = LandingSectionSuffix(section);
    if (!suffix) return;
    startSketch(g, style, XY{-205, -110}, XY{150, 50}, name + resu(" - Biegebewehrung") + resu(suffix));
    drawBending(g, style, b, kLandingText);

    style.SetLineStyle(g, 3);
    line(g, XY{-45, -110}, XY{-45, 60});  // clear of the scale caption "oben" / "unten"
    style.SetTextSize(g, static_cast<float>(kLandingText), 16);
    // The landing's input gives the pictogram its plan.
    double l = 0, w = 0, bT = 0, aR = 0;
    if (landing) {
        l = landing->laenge;
        w = landing->breite;
        bT = landing->stovBreite;
        aR = landing->abst;
    }
    landingPictogram(g, style, l, w, bT, aR, section >= kMxRand, section);
    RefreshGraph2D(g);
}

void DrawFlightSupportSketch(graph2d::Canvas* g, const std::string& name, SupportForces lower, SupportForces upper) {
    g->SetViewFlag(TRUE);
    CDrawStyle style;
    const double scale = largest({lower.g, lower.q, upper.g, upper.q});
    startSketch(g, style, XY{-70, -5}, XY{175, 50}, name + resu(" - Auflager"));
    drawForces(g, style,
               {{XY{0, 0}, XY{50, 50}, lower.g, lower.q, false, "unten", ""},
                {XY{75, 0}, XY{125, 50}, upper.g, upper.q, true, "oben", ""}},
               scale);
    forceLegend(g, style, {-17}, {{50, 0}});
    RefreshGraph2D(g);
}

void DrawLanding2SupportSketch(graph2d::Canvas* g, const std::string& name, SupportForces without,
                               SupportForces leftWith, SupportForces rightWith) {
    g->SetViewFlag(TRUE);
    CDrawStyle style;
    const bool ohne = without.g != 0 || without.q != 0;  // forces without the flight
    std::vector<ForceBlock> blocks;
    if (ohne) {
        blocks.push_back({XY{0, 0}, XY{50, 50}, without.g, without.q, false, "links", "ohne Lauf"});
        blocks.push_back({XY{100, 0}, XY{150, 50}, without.g, without.q, false, "rechts", "ohne Lauf"});
    }
    blocks.push_back({XY{0, -75}, XY{50, -25}, leftWith.g, leftWith.q, false, "links", "mit Lauf"});
    blocks.push_back({XY{100, -75}, XY{150, -25}, rightWith.g, rightWith.q, false, "rechts", "mit Lauf"});
    double scale = 0;
    for (const ForceBlock& f : blocks) scale = largest({scale, f.g, f.q});
    startSketch(g, style, XY{-70, -82}, XY{175, ohne ? 50.0 : -25.0}, name + resu(" - Auflager"));
    drawForces(g, style, blocks, scale);
    if (ohne)
        forceLegend(g, style, {-17, 83}, {{50, 0}, {-25, -75}});
    else
        forceLegend(g, style, {-17, 83}, {{-25, -75}});
    RefreshGraph2D(g);
}

void DrawLanding3SupportSketch(graph2d::Canvas* g, const std::string& name, SupportForces side, SupportForces back) {
    g->SetViewFlag(TRUE);
    CDrawStyle style;
    const double scale = largest({side.g, side.q, back.g, back.q});
    startSketch(g, style, XY{-70, -5}, XY{175, 50}, name + resu(" - Auflager"));
    drawForces(g, style,
               {{XY{0, 0}, XY{50, 50}, side.g, side.q, false, "", "seitlich"},
                {XY{100, 0}, XY{150, 50}, back.g, back.q, true, "", "hinten"}},
               scale);
    forceLegend(g, style, {-17, 83}, {{50, 0}});
    RefreshGraph2D(g);
}

void DrawFlightShearSketch(graph2d::Canvas* g, const std::string& name, double aswUpper, double aswLower) {
    g->SetViewFlag(TRUE);
    CDrawStyle style;
    const double scale = largest({aswUpper, aswLower});
    startSketch(g, style, XY{0, -100}, XY{150, 50}, name + resu(" - Schub am Auflager"));
    drawShear(g, style,
              {{XY{0, 0}, XY{150, 50}, aswUpper, "oberes Auflager"}, {XY{0, -75}, XY{150, -25}, aswLower, "unteres Auflager"}},
              scale);
    verticalLines(g, style, {{XY{-30, 60}, XY{-30, -85}}});
    supports(g, style, {{XY{-120, 20}, XY{-50, 50}}, {XY{-120, -55}, XY{-50, -25}}});
    RefreshGraph2D(g);
}

void DrawLanding2ShearSketch(graph2d::Canvas* g, const std::string& name, bool without, double aswWithout,
                             double aswLeft, double aswRight) {
    g->SetViewFlag(TRUE);
    CDrawStyle style;
    const bool ohne = without;  // shear without the flight
    std::vector<ShearBlock> blocks;
    if (ohne) {
        blocks.push_back({XY{0, 0}, XY{75, 50}, aswWithout, "ohne Lauf"});
        blocks.push_back({XY{115, 0}, XY{190, 50}, aswWithout, "ohne Lauf"});
    }
    blocks.push_back({XY{0, -75}, XY{75, -25}, aswLeft, "mit Lauf"});
    blocks.push_back({XY{115, -75}, XY{190, -25}, aswRight, "mit Lauf"});
    double scale = 0;
    for (const ShearBlock& s : blocks) scale = largest({scale, s.asw});
    startSketch(g, style, XY{-90, -100}, XY{265, ohne ? 60.0 : -15.0}, name + resu(" - Schub am Auflager"));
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

void DrawLanding3ShearSketch(graph2d::Canvas* g, const std::string& name, double aswSide, double aswBack) {
    g->SetViewFlag(TRUE);
    CDrawStyle style;
    const double scale = largest({aswSide, aswBack});
    startSketch(g, style, XY{0, -100}, XY{150, 50}, name + resu(" - Schub am Auflager"));
    drawShear(g, style,
              {{XY{0, 0}, XY{150, 50}, aswSide, "seitlich"}, {XY{0, -75}, XY{150, -25}, aswBack, "hinten"}}, scale);
    verticalLines(g, style, {{XY{-30, 60}, XY{-30, -85}}});
    supports(g, style, {{XY{-120, 20}, XY{-50, 50}}, {XY{-120, -55}, XY{-50, -25}}});
    RefreshGraph2D(g);
}

}  // namespace stovcalc
