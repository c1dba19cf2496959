// The 2D system sketch of a flight: its name in the header strip, the side
// view with every dimension of the input, the plan, and the sections
// "Stützung" and "Feld". Every view is fitted to its control; text heights
// are fractions of the fitted view's height.
#include <algorithm>
#include <cmath>

#include "sketch/CDrawStyle.h"
#include "graphscene/Canvas2D.h"
#include "sketch/Primitives.h"
#include "sketch/sketches/Annotations.h"
#include "helpers/SmallHelpers.h"
#include "helpers/TextFunctions.h"
#include "stovcalc/StovSketch.h"
#include "stovcalc/StovSketchDrawing.h"

namespace stovcalc {

using namespace stov_sketch;

namespace {

using Skizze = SketchRecord;

// Side-view texts in a fraction of the view height, smaller in the report.
constexpr double kSideTextScreen = 0.1;
constexpr double kSideTextDocument = 0.06;

// Element numbers of the flight sketch.
enum Element {
    kNone = 0, kLuu = 1, kLl = 4, kLuo = 5, kLs = 8, kLa = 9, kLb = 10, kEinspUnten = 11, kEinspOben = 12,
    kLh = 13, kLd = 14, kLpu = 15, kLpo = 16, kAlu = 17, kAlo = 18, kLastUnten = 19, kLastOben = 20,
};

// The side view's bodies: the flight with both landing portions and its
// steps, the supports coloured by their degree of fixity and the walls
// beyond them, whose outer edges are wiped.
void drawSideBodies(CDrawStyle& style, graph2d::Canvas* v, const Skizze& k, const FlightSketchGeometry& g) {
    const XY* P = g.P;
    // Body: both landing portions, the steps and the soffit in one polygon.
    XYVector body{P[0], P[1], P[2]};
    body.insert(body.end(), g.steps.begin(), g.steps.end());
    body.insert(body.end(), {P[3], P[4], P[5], P[6], P[7]});
    style.SetPenAndFill(v, kBlack, 1, k.colours[Skizze::kLaufKoerper], 1);
    style.DrawPolygon(v, body);
    style.SetColourAndLineStyle(v, kBlack, 0);
    line(v, P[2], P[3]);

    // Supports coloured by their degree of fixity, the walls beyond them.
    style.SetColourAndLineStyle(v, kBlack, 0);
    style.SetFill(v, static_cast<int>(ColorGreenToRed(static_cast<int>(k.geom_u_einsp))), 0);
    style.DrawRectangle(v, P[8], P[10]);
    style.SetFill(v, static_cast<int>(ColorGreenToRed(static_cast<int>(k.geom_o_einsp))), 0);
    style.DrawRectangle(v, P[12], P[14]);
    style.SetPenAndFill(v, kBlack, 1, k.colours[Skizze::kWand], 1);
    style.DrawPolygon(v, {P[16], P[17], P[18], P[19]});
    style.DrawPolygon(v, {P[20], P[21], P[22], P[23]});
    // The walls go on beyond the picture: their outer edges are wiped.
    style.SetColourAndLineStyle(v, kWhite, 1);
    line(v, P[17], P[18]);
    line(v, P[21], P[22]);
}

// The side view's dimensions, the slope's angle and the loads on the landing
// portions, each with its element number.
void drawSideDimensionsAndLoads(CDrawStyle& style, graph2d::Canvas* v, const Skizze& k, const XY* P) {
    const double s = k.std;
    style.SetPenAndFill(v, kPickable, 0, kPickable, 3);
    dimension(style, v, P[32], P[33], k.labels[Skizze::kLuu], kLuu, false);
    dimension(style, v, P[36], P[37], k.labels[Skizze::kLl], kLl, false);
    dimension(style, v, P[38], P[39], k.labels[Skizze::kLuo], kLuo, false);
    dimension(style, v, P[42], P[43], k.labels[Skizze::kHoehe], kNone, true);
    dimension(style, v, P[44], P[45], k.labels[Skizze::kLs], kLs, true);
    dimension(style, v, P[46], P[47], k.labels[Skizze::kLa], kLa, false);
    dimension(style, v, P[49], P[50], k.labels[Skizze::kLpu], kLpu, false);
    dimension(style, v, P[51], P[52], k.labels[Skizze::kLpo], kLpo, false);
    dimension(style, v, P[53], P[54], k.labels[Skizze::kAlu], kAlu, false);
    dimension(style, v, P[55], P[56], k.labels[Skizze::kAlo], kAlo, false);

    style.DrawAngleMark(v, P[7].x, P[7].y, P[48].x, P[48].y, k.slope, k.labels[Skizze::kNeigung], kNone);

    if (k.geom_u_cl != 0)
        elementLoad(style, v, P[57], P[58], s, k.labels[Skizze::kClUnten], kLastUnten);
    if (k.geom_o_cl != 0)
        elementLoad(style, v, P[59], P[60], s, k.labels[Skizze::kClOben], kLastOben);
}

// The degrees of fixity centred over their support blocks, half a text
// height up; the record keeps where they stand for the 3D view.
void drawFixityLabels(CDrawStyle& style, graph2d::Canvas* v, Skizze& k, const XY* P) {
    const std::string lower = IntToString(static_cast<int>(k.geom_u_einsp), 10) + "%";
    const std::string upper = IntToString(static_cast<int>(k.geom_o_einsp), 10) + "%";
    const float th = static_cast<float>(k.textHeight);
    const double wl = style.GetTextWidth(v, lower, th);
    k.lowerFixityLabel = XY{P[10].x + (std::fabs(P[11].x - P[10].x) - wl) / 2, P[10].y + k.textHeight / 2};
    const double wu = style.GetTextWidth(v, upper, th);
    k.upperFixityLabel = XY{P[12].x + (std::fabs(P[13].x - P[12].x) - wu) / 2, P[12].y + k.textHeight / 2};
    style.SetTextSize(v, th, 16);
    style.SetColourAndLineStyle(v, kBlack, 0);
    elementText(style, v, k.lowerFixityLabel, lower, kEinspUnten);
    elementText(style, v, k.upperFixityLabel, upper, kEinspOben);
}

void drawSideView(graph2d::Canvas* v, Skizze& k, const FlightSketchGeometry& g, double f) {
    const XY* P = g.P;
    const double s = k.std;
    CDrawStyle style;
    startElementNumbers(v);

    drawSideBodies(style, v, k, g);

    style.SetColourAndLineStyle(v, kBlack, 3);
    line(v, P[24], P[25]);
    line(v, P[26], P[27]);
    line(v, P[28], P[29]);
    line(v, P[30], P[31]);
    // Room below the overall dimension.
    style.SetColourAndLineStyle(v, kWhite, 3);
    line(v, XY{P[36].x, P[36].y - 0.2}, P[37]);
    style.SetColourAndLineStyle(v, kBlack, 3);
    FitGraph2D(v);

    const double viewHeight = style.GetViewHeight(v);
    k.textHeight = viewHeight * f;
    k.textHeight3D = 1.1 * k.textHeight;
    k.titleHeight = viewHeight * f;
    style.SetTextSize(v, static_cast<float>(k.textHeight), 16);

    drawSideDimensionsAndLoads(style, v, k, P);

    // Room for the title at the lower end.
    style.SetColourAndLineStyle(v, kWhite, 0);
    line(v, P[17], XY{P[17].x - 2.5 * s, P[17].y});
    // The total rise's label stands beside its line, or, longer than the
    // rise, beyond its upper end: room for it there, so that the fitted view
    // keeps it whole.
    const double riseLabel = style.GetTextWidth(v, k.labels[Skizze::kHoehe], static_cast<float>(k.textHeight));
    if (riseLabel > P[43].y - P[42].y)
        line(v, XY{P[43].x + 1.5 * k.textHeight, P[43].y}, XY{P[43].x, P[43].y + riseLabel + k.textHeight});
    XY c1, c2;
    style.ZoomToFit(v, c1, c2, true);

    drawFixityLabels(style, v, k, P);

    const XY title{P[17].x, std::max(c2.y - k.titleHeight, k.upperFixityLabel.y)};
    style.SetTextSize(v, static_cast<float>(k.titleHeight), 16);
    style.SetColourAndLineStyle(v, kBlack, 0);
    style.DrawText(v, title, draft("Seitenansicht"), kNone);
    RefreshGraph2D(v);
}

void drawPlanView(graph2d::Canvas* v, Skizze& k, const FlightSketchGeometry& g) {
    const XY* R = g.R;
    const double t = k.la, lb = k.lb;
    CDrawStyle style;
    startElementNumbers(v);

    style.SetPenAndFill(v, kBlack, 1, kBlack, 3);
    style.DrawRectangle(v, R[0], R[2]);
    line(v, XY{R[7].x - t, R[7].y}, XY{R[12].x - t, R[12].y});
    line(v, R[6], R[13]);
    style.SetColourAndLineStyle(v, kBlack, 3);
    line(v, R[7], R[12]);
    line(v, R[4], R[15]);
    line(v, R[5], R[14]);
    line(v, R[8], R[11]);
    line(v, R[9], R[10]);
    style.SetColourAndLineStyle(v, kBlack, 0);
    for (std::size_t i = 0; i + 1 < g.planSteps.size(); i += 2) line(v, g.planSteps[i], g.planSteps[i + 1]);

    style.SetColourAndLineStyle(v, kBlack, 0);
    style.SetFill(v, static_cast<int>(ColorGreenToRed(static_cast<int>(k.geom_u_einsp))), 0);
    style.DrawRectangle(v, R[16], R[18]);
    style.SetFill(v, static_cast<int>(ColorGreenToRed(static_cast<int>(k.geom_o_einsp))), 0);
    style.DrawRectangle(v, R[20], R[22]);
    style.SetPenAndFill(v, kBlack, 1, k.colours[Skizze::kWand], 1);
    style.DrawPolygon(v, {R[24], R[25], R[26], R[27]});
    style.DrawPolygon(v, {R[28], R[29], R[30], R[31]});
    style.SetColourAndLineStyle(v, kWhite, 1);
    line(v, R[25], R[26]);
    line(v, R[29], R[30]);
    // The run arrow points up the flight, to the last riser.
    style.SetColourAndLineStyle(v, kBlack, 1);
    const XY tip{R[7].x - t, -lb / 2};
    line(v, R[6], tip);
    line(v, R[13], tip);
    FitGraph2D(v);

    style.SetColourAndLineStyle(v, kWhite, 0);
    line(v, R[32], R[33]);
    line(v, R[34], R[35]);
    line(v, R[25], XY{R[25].x, R[25].y + 0.4 * lb});
    const double viewHeight = style.GetViewHeight(v);
    k.textHeight = viewHeight * 0.12;
    k.titleHeight = viewHeight * 0.13;
    style.SetTextSize(v, static_cast<float>(k.textHeight), 16);
    style.SetColourAndLineStyle(v, kPickable, 0);
    dimension(style, v, R[32], R[33], k.labels[Skizze::kLl], kLl, false);
    dimension(style, v, R[34], R[35], k.labels[Skizze::kLb], kLb, true);

    XY c1, c2;
    style.ZoomToFit(v, c1, c2, true);
    drawTitle(style, v, XY{R[25].x, std::max(c2.y - k.titleHeight, R[25].y + 1.2 * k.titleHeight)},
              draft("Draufsicht"), k.titleHeight);
    RefreshGraph2D(v);
}

}  // namespace

void DrawFlightSketch2D(const Flight& flight, const Landing* landing, SketchRecord& record, const SketchViews& views,
                        const SketchOptions& options) {
    graph2d::Canvas* const* v = views.views2D;
    const auto prepare = [&options](graph2d::Canvas* view) {
        if (options.prepare2D) options.prepare2D(view);
    };
    const double f = options.forDocument ? kSideTextDocument : kSideTextScreen;
    BuildSketchRecord(&flight, landing, options.scaleToFlight, record);
    FlightSketchGeometry geometry;
    ComputeFlightGeometry(record, geometry);
    DrawSketchHeader(v[0], 0.9, flight.name);

    graph2d::Canvas* side = v[1];
    clearView(side);
    prepare(side);
    drawSideView(side, record, geometry, f);

    graph2d::Canvas* plan = v[2];
    ClearGraph2D(plan);
    prepare(plan);
    drawPlanView(plan, record, geometry);

    graph2d::Canvas* sections = v[3];
    ClearGraph2D(sections);
    prepare(sections);
    SectionPair pair;
    pair.h = record.lh;
    pair.d = record.ld;
    pair.stripColour = static_cast<int>(record.colours[Skizze::kLaufQuerschnitt]);
    pair.fieldBelow = false;
    pair.textFactor = 0.12;
    pair.titleFactor = 0.13;
    pair.hLabel = record.labels[Skizze::kLh];
    pair.dLabel = record.labels[Skizze::kLd];
    pair.fieldHLabel = pair.hLabel;
    pair.fieldDLabel = pair.dLabel;
    pair.hNumber = kLh;
    pair.dNumber = kLd;
    drawSections(sections, record, pair);
}

}  // namespace stovcalc
