// The corbel's result sketches: one small diagram per check of the result
// tree, labelled reinforcement areas for ties, stirrups and suspension in
// the colour of their check's verdict, and demand against capacity with the
// utilisation for struts and the bearing.
// They draw from the checks read back from the result and change no data.
#include <algorithm>
#include <string>
#include <vector>

#include "bralcalc/BralSketch.h"
#include "bralcalc/BralTranslate.h"
#include "graphscene/Canvas2D.h"
#include "helpers/TextFunctions.h"
#include "sketch/CDrawStyle.h"
#include "sketch/Primitives.h"
#include "sketch/sketches/Annotations.h"

namespace bralcalc {

namespace {

constexpr int kRed = 0x4040C0;
constexpr int kGreen = 0x40C040;
constexpr int kWhite = 0xFFFFFF;
constexpr int kBlack = 0;
constexpr int kTitlePosition = 36;
constexpr int kTitleSize = 25;
constexpr int kLabelsDownward = 4;  // layout of the value labels: lines growing downward

std::string resuText(const std::string& german) { return BralTranslate("BralDraftResu", german); }

// A labelled area: the translated prefix and the value with two decimals.
struct Area {
    const char* prefix;
    double value;
    int colour;
};

// The frame of a diagram: the extent from a to b and d up from b.
struct Frame {
    XY a, b;
    double d;
};
constexpr Frame kLabelFrame{{-50, -25}, {200, 75}, 25};
constexpr Frame kBarFrame{{-60, -5}, {210, 60}, 12.5};

// Steps every diagram shares: the view flag, then (after the entries and the
// title are made) the cleared control with its invisible extent, the fitted
// view and the title.
void startDiagram(graph2d::Canvas* g, CDrawStyle& style, const Frame& f, const std::string& title) {
    ClearGraph2D(g);
    style.SetColourAndLineStyle(g, kWhite, 0);
    DrawLine2D(g, f.a.x, f.a.y, f.b.x, f.b.y);
    DrawLine2D(g, f.b.x, f.b.y, f.b.x, f.b.y + f.d);
    style.SetColourAndLineStyle(g, kBlack, 0);
    FitGraph2D(g);
    style.SetSketchTitle(g, title, kTitlePosition, false, kTitleSize);
}

// The height of a label diagram's scale (world units): 50, or taller up to
// 100 where two values lie so close that the texts between their lines,
// 6 high, would be crossed by a line (a tie of 6.77 cm² with 8.04 provided
// beside another of 9.42): lines at least 1.4 text heights apart. Equal
// values share their line; their texts stand side by side.
double labelScaleHeight(const std::vector<SketchValueItem>& items, double maxValue) {
    constexpr double kTextHeight = 6.0, kLeast = 50.0, kMost = 100.0;
    std::vector<double> values;
    for (const SketchValueItem& item : items) values.push_back(item.value);
    std::sort(values.begin(), values.end());
    double closest = maxValue;
    for (std::size_t i = 1; i < values.size(); ++i)
        if (values[i] - values[i - 1] > 0.005) closest = std::min(closest, values[i] - values[i - 1]);
    if (!(closest > 0) || !(maxValue > 0)) return kLeast;
    // The lines stand 3/3.5 of the height times the value's share of the largest apart.
    const double needed = 1.4 * kTextHeight * 3.5 / 3.0 * maxValue / closest;
    return std::clamp(needed, kLeast, kMost);
}

// The caption comes translated.
void labelDiagram(graph2d::Canvas* g, const std::string& caption, std::initializer_list<Area> areas) {
    if (!g) return;
    g->SetViewFlag(TRUE);
    CDrawStyle style;
    std::vector<SketchValueItem> items;
    double maxValue = 0;
    for (const Area& a : areas) {
        if (a.value > 0) items.emplace_back(a.colour, resuText(a.prefix) + FormatDouble(a.value, 2), a.value);
        maxValue = std::max(maxValue, a.value);
    }
    const double height = labelScaleHeight(items, maxValue);
    Frame frame = kLabelFrame;
    frame.b.y += height - 50.0;
    startDiagram(g, style, frame, caption);
    style.DrawValueLabels(g, XY{0, 0}, XY{150, height}, kLabelsDownward, 6.0, maxValue, items, "cm²", "");
    RefreshGraph2D(g);
}

// Demand against capacity, each as its share of the larger one, and the
// utilisation; both 0 give no bars rather than 0 / 0.
void barDiagram(graph2d::Canvas* g, const std::string& title, const char* demandLabel, double demand,
                const char* capacityLabel, double capacity, double utilisation, const char* unit) {
    if (!g) return;
    g->SetViewFlag(TRUE);
    CDrawStyle style;
    const double larger = std::max(demand, capacity);
    const auto ratio = [larger](double v) { return larger != 0 ? v / larger : 0.0; };
    std::vector<SketchBarItem> items;
    items.emplace_back(kRed, kRed, resuText(demandLabel), ratio(demand), FormatDouble(demand, 2) + unit, "");
    items.emplace_back(kRed, kRed, resuText(capacityLabel), ratio(capacity), FormatDouble(capacity, 2) + unit, "");
    items.emplace_back(kWhite, kWhite, " ", 0.0, " ", "");
    items.emplace_back(kGreen, kRed, resuText("Ausnutzungsgrad"), utilisation, FormatDouble(utilisation, 2), "");
    const std::string caption = resuText(title);
    startDiagram(g, style, kBarFrame, caption);
    style.DrawValueBars(g, XY{0, 0}, XY{150, 50}, 5.0, std::max(1.0, utilisation), items, "", "", 20.0, 10.0, true,
                        true);
    RefreshGraph2D(g);
}

// A reinforcement's colour is its check's verdict: green where what is
// provided covers what is required (to the hundredth of a cm² the report
// prints), red where it does not or nothing is provided.
int verdictColour(double required, double provided) {
    return provided > 0 && required <= provided + 0.005 ? kGreen : kRed;
}

std::string stirrupTitle(const char* member, int richtung) {
    return resuText(member) + resuText(richtung == 1 ? " (vertikal)" : " (horizontal)");
}

// Each pair of required and provided links in its verdict's colour.
void stirrupDiagram(graph2d::Canvas* g, const char* member, const BralStirrups& b) {
    if (!g) return;
    const int horizontal = verdictColour(b.as_horizontal, b.asv_horizontal);
    const int vertical = verdictColour(b.as_vertikal, b.asv_vertikal);
    labelDiagram(g, stirrupTitle(member, b.richtung),
                 {{"as = ", b.as_horizontal, horizontal},
                  {"asv = ", b.asv_horizontal, horizontal},
                  {"as = ", b.as_vertikal, vertical},
                  {"asv = ", b.asv_vertikal, vertical}});
}

int verdictColour(const BralTie& t) { return verdictColour(t.as, t.asv); }

// One diagram per check; each returns at once without a canvas.
void drawKonsoleZugband(const BralKonsoleResult& k, graph2d::Canvas* g) {
    labelDiagram(g, resuText("Konsole - Zugband"),
                 {{"asu = ", k.unten.as, verdictColour(k.unten)},
                  {"asvu = ", k.unten.asv, verdictColour(k.unten)},
                  {"aso = ", k.oben.as, verdictColour(k.oben)},
                  {"asvo = ", k.oben.asv, verdictColour(k.oben)}});
}

void drawKonsoleDruckstrebe(const BralKonsoleResult& k, graph2d::Canvas* g) {
    const BralStrut& s = k.druckstrebe;
    barDiagram(g, "Konsole - Druckstrebe", "aufzunehmen", s.aufzunehmen, "aufnehmbar", s.aufnehmbar, s.ausnutzung,
               " kN");
}

void drawKonsoleAuflager(const BralKonsoleResult& k, graph2d::Canvas* g) {
    const BralBearing& b = k.auflager;
    barDiagram(g, "Konsole - Auflager", "vorh.Sigma", b.vorh_sigma, "zul.Sigma", b.zul_sigma, b.ausnutzung, " MN/m²");
}

void drawKonsoleBuegel(const BralKonsoleResult& k, graph2d::Canvas* g) {
    stirrupDiagram(g, "Konsole - Bügel", k.buegel);
}

void drawBalkenZugband(const BralBalkenResult& b, graph2d::Canvas* g) {
    labelDiagram(g, resuText("Balken - Zugband"),
                 {{"asu = ", b.unten.as, verdictColour(b.unten)},
                  {"asvu = ", b.unten.asv, verdictColour(b.unten)},
                  {"aso = ", b.oben.as, verdictColour(b.oben)},
                  {"asvo = ", b.oben.asv, verdictColour(b.oben)},
                  {"asbalken = ", b.unten_balken.as, verdictColour(b.unten_balken)},
                  {"asvbalken = ", b.unten_balken.asv, verdictColour(b.unten_balken)}});
}

void drawBalkenDruckstrebe(const BralBalkenResult& b, graph2d::Canvas* g) {
    const BralStrut& s = b.druckstrebe;
    barDiagram(g, "Balken - Druckstrebe", "aufzunehmen", s.aufzunehmen, "aufnehmbar", s.aufnehmbar, s.ausnutzung,
               " kN");
}

void drawBalkenBuegel(const BralBalkenResult& b, graph2d::Canvas* g) { stirrupDiagram(g, "Balken - Bügel", b.buegel); }

void drawBalkenAufhaengung(const BralBalkenResult& b, graph2d::Canvas* g) {
    labelDiagram(g, resuText("Balken - Aufhängung"), {{"as = ", b.aufhaengung.as, verdictColour(b.aufhaengung)}});
}

// A folder's code draws its first check present.
void drawKonsole(const BralKonsoleResult& k, graph2d::Canvas* g) {
    if (k.bZugband)
        drawKonsoleZugband(k, g);
    else if (k.bDruckstrebe)
        drawKonsoleDruckstrebe(k, g);
    else if (k.bAuflager)
        drawKonsoleAuflager(k, g);
}

void drawBalken(const BralBalkenResult& b, graph2d::Canvas* g) {
    if (b.bZugband)
        drawBalkenZugband(b, g);
    else if (b.bDruckstrebe)
        drawBalkenDruckstrebe(b, g);
    else if (b.bBuegel)
        drawBalkenBuegel(b, g);
}

}  // namespace

void DrawResultSketch(const BralKonsoleResult& konsole, const BralBalkenResult& balken, int code,
                      graph2d::Canvas* g) {
    switch (code) {
        case kResultKonsole:
            drawKonsole(konsole, g);
            break;
        case kResultKonsoleZugband:
            drawKonsoleZugband(konsole, g);
            break;
        case kResultKonsoleDruckstrebe:
            drawKonsoleDruckstrebe(konsole, g);
            break;
        case kResultKonsoleAuflager:
            drawKonsoleAuflager(konsole, g);
            break;
        case kResultKonsoleBuegel:
            drawKonsoleBuegel(konsole, g);
            break;
        case kResultBalken:
            drawBalken(balken, g);
            break;
        case kResultBalkenZugband:
            drawBalkenZugband(balken, g);
            break;
        case kResultBalkenDruckstrebe:
            drawBalkenDruckstrebe(balken, g);
            break;
        case kResultBalkenBuegel:
            drawBalkenBuegel(balken, g);
            break;
        case kResultBalkenAufhaengung:
            drawBalkenAufhaengung(balken, g);
            break;
        default:
            break;
    }
}

}  // namespace bralcalc
