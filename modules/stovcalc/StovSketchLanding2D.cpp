// The 2D system sketch of a landing: its name in the header strip, the plan
// with its supported edges and the two flight stubs, and the sections
// "Stützung" and "Feld" with the landing's depth h and effective depth d.
#include <algorithm>

#include "sketch/CDrawStyle.h"
#include "graphscene/Canvas2D.h"
#include "sketch/Primitives.h"
#include "sketch/sketches/Annotations.h"
#include "stovcalc/StovSketch.h"
#include "stovcalc/StovSketchDrawing.h"

namespace stovcalc {

using namespace stov_sketch;

namespace {

using Skizze = SketchRecord;

// Element numbers of the landing sketch.
enum Element { kPbt = 40, kPar = 41, kPl = 42, kPb = 43, kPh = 44, kPd = 45 };
// "lagerungsart" of a landing supported on three sides.
constexpr int kDreiseitig = 1;

// Draws the bodies first, fits the view to them, and only then derives the text heights and adds
// the dimensions. The three heights are left in the record for the caller.
void drawPlan(graph2d::Canvas* v, Skizze& k, const LandingSketchGeometry& g, int lagerungsart) {
    const XY* Q = g.Q;
    CDrawStyle style;
    startElementNumbers(v);
    // The dimension area belongs to the fitted view.
    style.SetColourAndLineStyle(v, kWhite, 0);
    // Both invisible lines start at the top left, Q[8]. One reaches the width dimension 2.5 s
    // right of the landing, the other the overall row 4.25 s below its flight edge.
    line(v, Q[8], Q[39]);
    line(v, Q[8], Q[36]);

    style.SetPenAndFill(v, kBlack, 1, k.colours[Skizze::kPodestKoerper], 0);
    style.DrawPolygon(v, {Q[0], Q[1], Q[2], Q[3]});
    style.SetFill(v, k.colours[Skizze::kPodestAuflager], 1);
    style.DrawPolygon(v, {Q[4], Q[5], Q[0], Q[3]});
    style.DrawPolygon(v, {Q[1], Q[6], Q[7], Q[2]});
    // The third support is a strip s / 2 deep along y = 0, the edge opposite the flight stubs.
    if (lagerungsart == kDreiseitig) style.DrawPolygon(v, {Q[0], Q[8], Q[9], Q[1]});
    line(v, Q[10], Q[12]);
    line(v, Q[11], Q[13]);
    line(v, Q[14], Q[16]);
    line(v, Q[15], Q[17]);
    // The landing edge under each stub becomes a joint line.
    style.SetColourAndLineStyle(v, kWhite, 1);
    // White goes first to cover the solid black outline, which would otherwise show through the
    // line drawn next.
    line(v, Q[10], Q[11]);
    line(v, Q[14], Q[15]);
    style.SetColourAndLineStyle(v, kBlack, 2);
    line(v, Q[10], Q[11]);
    line(v, Q[14], Q[15]);
    style.SetColourAndLineStyle(v, k.colours[Skizze::kStufenPodest], 0);
    // Consecutive points are the two ends of one step: 18 to 23 give three steps in the left stub,
    // 24 to 29 three in the right.
    for (int i = 18; i < 30; i += 2) line(v, Q[i], Q[i + 1]);
    style.SetColourAndLineStyle(v, kBaseLine, 0);
    line(v, Q[36], Q[37]);
    line(v, Q[38], Q[39]);
    FitGraph2D(v);

    // Read after the fit, since the heights are shares of the fitted view: a view height of 4
    // gives texts of 0.2, 0.22 in 3D, and titles of 0.24.
    const double viewHeight = style.GetViewHeight(v);
    k.textHeight = viewHeight * 0.05;
    k.textHeight3D = 1.1 * k.textHeight;
    k.titleHeight = viewHeight * 0.06;
    style.SetTextSize(v, static_cast<float>(k.textHeight), 16);

    style.SetPenAndFill(v, kPickable, 0, kPickable, 3);
    dimension(style, v, Q[30], Q[31], k.labels[Skizze::kPar], kPar, false);
    dimension(style, v, Q[31], Q[32], k.labels[Skizze::kPbt], kPbt, false);
    // The right stub mirrors the left, so it shares its labels and element numbers. The gap from
    // Q[32] to Q[33] gets no dimension.
    dimension(style, v, Q[33], Q[34], k.labels[Skizze::kPbt], kPbt, false);
    dimension(style, v, Q[34], Q[35], k.labels[Skizze::kPar], kPar, false);
    dimension(style, v, Q[36], Q[37], k.labels[Skizze::kPl], kPl, false);
    dimension(style, v, Q[38], Q[39], k.labels[Skizze::kPb], kPb, true);

    XY c1, c2;
    style.ZoomToFit(v, c1, c2, true);
    // The title stays at least 1.2 title heights above Q[8]: with Q[8].y = 0.1, a title height of
    // 0.24 and c2.y = 0.3, it stands at 0.388, not 0.06.
    drawTitle(style, v, XY{Q[4].x, std::max(c2.y - k.titleHeight, Q[8].y + 1.2 * k.titleHeight)},
              draft("Draufsicht"), k.titleHeight);
    RefreshGraph2D(v);
}

}  // namespace

void DrawLandingSketch2D(const Flight* flight, const Landing& landing, SketchRecord& record, const SketchViews& views,
                         const SketchOptions& options) {
    graph2d::Canvas* const* v = views.views2D;
    const auto prepare = [&options](graph2d::Canvas* view) {
        if (options.prepare2D) options.prepare2D(view);
    };
    // The record must be filled before the geometry, which takes its lengths from it.
    BuildSketchRecord(flight, &landing, options.scaleToFlight, record);
    LandingSketchGeometry geometry;
    ComputeLandingGeometry(record, geometry);
    DrawSketchHeader(v[0], 0.9, landing.name);

    graph2d::Canvas* plan = v[4];
    clearView(plan);
    prepare(plan);
    drawPlan(plan, record, geometry, landing.lagerungsart);

    graph2d::Canvas* sections = v[5];
    ClearGraph2D(sections);
    prepare(sections);
    SectionPair pair;
    pair.h = record.ph;
    pair.d = record.pd;
    pair.stripColour = static_cast<int>(record.colours[Skizze::kPodestQuerschnitt]);
    pair.fieldBelow = true;
    pair.textFactor = 0.05;
    pair.titleFactor = 0.06;
    // Both sections show the same depths, so they share labels and element numbers.
    pair.hLabel = pair.fieldHLabel = record.labels[Skizze::kPh];
    pair.dLabel = pair.fieldDLabel = record.labels[Skizze::kPd];
    pair.hNumber = kPh;
    pair.dNumber = kPd;
    drawSections(sections, record, pair);
}

}  // namespace stovcalc
