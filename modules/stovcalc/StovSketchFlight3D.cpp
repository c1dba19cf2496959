// The 3D system sketch of a flight: the slab with its steps and landing
// parts extruded across the width, the supports coloured by their degree of
// fixity, the wall blocks, the boundaries of the load zones, the dimensions
// and fixities on the front face, and the flight loads on the landing portions.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "sketch/CDrawStyle.h"
#include "graphscene/Canvas2D.h"
#include "graphscene/Canvas3D.h"
#include "sketch/Primitives.h"
#include "sketch/sketches/Annotations.h"
#include "helpers/SmallHelpers.h"
#include "helpers/TextFunctions.h"
#include "stovcalc/StovSketch.h"
#include "stovcalc/StovSketchDrawing.h"

namespace stovcalc {
namespace {

using Skizze = SketchRecord;

constexpr int kBlack = 0x000000;
// The report's picture writes its texts at this share of the screen's height.
constexpr double kDocumentTextFactor = 0.6;
// The boundaries of the load zones stand out of the slab by this share of its depth.
constexpr double kBoundaryMargin = 0.04;

XYVector points(const XY* p, int first, int last) { return XYVector(p + first, p + last + 1); }

int fixityColour(double percent) { return static_cast<int>(ColorGreenToRed(static_cast<int>(percent))); }

// The texts of the view in a share of the flight's length between the
// outer faces of its wall blocks, so that they keep their size to the
// flight, which the view is fitted to, whatever the size of the side view
// they are taken from.
constexpr double kTextShareOfLength = 0.04;

// A dimension on the front face, its label centred on the segment from a
// to b and reading from left to right or from bottom to top. A segment of
// no length has nothing to label (the side view draws no dimension there
// either): its label would be the bare name of a length not given.
void dimension3D(CDrawStyle& style, graph3d::Canvas* g, graph2d::Canvas* measure, XY a, XY b, double textHeight,
                 const std::string& label) {
    if (a.x == b.x && a.y == b.y) {
        // What follows is drawn in the dimensions' colour all the same.
        style.SetColourAndLineStyle3D(g, style.current.highlightColour, 0);
        return;
    }
    if (b.x < a.x || (b.x == a.x && b.y < a.y)) std::swap(a, b);
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const XY u{(b.x - a.x) / length, (b.y - a.y) / length};
    const double width = style.GetTextWidth(measure, label, static_cast<float>(textHeight));
    const XY start{(a.x + b.x - u.x * width) / 2, (a.y + b.y - u.y * width) / 2};
    style.DrawOrientedText3D(g, XYToXYZ(start, 0), XYToXYZ(XY{start.x + u.x * length, start.y + u.y * length}, 0),
                             label);
}

// A flight load over the landing portion from a to b, across the whole width:
// the diagram stands the support width high and points down.
void flightLoad(CDrawStyle& style, graph3d::Canvas* g, XY a, XY b, double width, double size, const std::string& label) {
    const std::vector<ValuePoint3D> values{MakeXYZValue(XYToXYZ(a, 0), 1.0f), MakeXYZValue(XYToXYZ(a, -width), 1.0f),
                                           MakeXYZValue(XYToXYZ(b, -width), 1.0f), MakeXYZValue(XYToXYZ(b, 0), 1.0f)};
    style.DrawValueDiagram3D(g, values, 1.0, size, MakeXYZ(0, -1, 0), label, -1);
}

// The flight's slab with its steps, the two supports coloured by their
// degree of fixity and the two wall blocks, each extruded from the front
// face (z = 0) to the back (z = -W).
void drawBodies3D(CDrawStyle& style, graph3d::Canvas* g, const Skizze& k,
                  const FlightSketchGeometry& geometry, double W) {
    const XY* P = geometry.P;
    XYVector slab{P[0], P[1], P[2]};
    slab.insert(slab.end(), geometry.steps.begin(), geometry.steps.end());
    slab.insert(slab.end(), {P[3], P[4], P[5], P[6], P[7]});
    style.SetColour3D(g, static_cast<int>(k.colours[Skizze::kLauf3D]), false);
    style.DrawExtrudedOutline3D(g, slab, 0, -W);
    style.SetColour3D(g, fixityColour(k.geom_u_einsp), false);
    style.DrawExtrudedOutline3D(g, points(P, 8, 11), 0, -W);
    style.SetColour3D(g, fixityColour(k.geom_o_einsp), false);
    style.DrawExtrudedOutline3D(g, points(P, 12, 15), 0, -W);
    style.SetColour3D(g, static_cast<int>(k.colours[Skizze::kWand3D]), false);
    style.DrawExtrudedOutline3D(g, points(P, 16, 19), 0, -W);
    style.SetColour3D(g, static_cast<int>(k.colours[Skizze::kWand3D]), false);
    style.DrawExtrudedOutline3D(g, points(P, 20, 23), 0, -W);
}

// The boundaries of the load zones: a plane a little larger than the slab's section.
void drawLoadZoneBoundaries3D(CDrawStyle& style, graph3d::Canvas* g, const Skizze& k, const XY* P, double W) {
    const double m = kBoundaryMargin * k.lh;
    style.SetColour3D(g, static_cast<int>(k.colours[Skizze::kLastzone3D]), false);
    for (int bottom : {24, 28}) {
        const double x = P[bottom].x, y1 = P[bottom].y, y2 = P[bottom + 1].y;
        style.DrawPolygon3D(g,
                            {MakeXYZ(x, y1 - m, m), MakeXYZ(x, y1 - m, -W - m), MakeXYZ(x, y2 + m, -W - m),
                             MakeXYZ(x, y2 + m, m)},
                            FALSE);
    }
}

// The dimensions of the side view on the front face, with the degrees of
// fixity written among them in the side view's order.
void drawDimensionsAndFixities3D(CDrawStyle& style, graph3d::Canvas* g, graph2d::Canvas* measure, const Skizze& k,
                                 const XY* P, double textHeight) {
    style.SetTextSize3D(g, static_cast<float>(textHeight), 16);
    const auto dim = [&](int from, int to, Skizze::Label label) {
        dimension3D(style, g, measure, P[from], P[to], textHeight, k.labels[label]);
    };
    dim(32, 33, Skizze::kLuu);
    dim(36, 37, Skizze::kLl);
    dim(38, 39, Skizze::kLuo);
    dim(42, 43, Skizze::kHoehe);
    dim(44, 45, Skizze::kLs);
    dim(46, 47, Skizze::kLa);
    style.SetColour3D(g, kBlack, false);
    DrawText3D(g, XYToXYZ(k.lowerFixityLabel, 0), IntToString(static_cast<int>(k.geom_u_einsp), 10) + "%");
    DrawText3D(g, XYToXYZ(k.upperFixityLabel, 0), IntToString(static_cast<int>(k.geom_o_einsp), 10) + "%");
    dim(49, 50, Skizze::kLpu);
    dim(51, 52, Skizze::kLpo);
    dim(53, 54, Skizze::kAlu);
    dim(55, 56, Skizze::kAlo);
}

}  // namespace

void DrawFlightSketch3D(const Flight& flight, const Landing* landing, SketchRecord& record, const SketchViews& views,
                        const SketchOptions& options) {
    graph3d::Canvas* g = views.view3D;
    BuildSketchRecord(&flight, landing, options.scaleToFlight, record);
    FlightSketchGeometry geometry;
    ComputeFlightGeometry(record, geometry);
    const Skizze& k = record;
    const XY* P = geometry.P;
    const double W = k.lb;
    // The report's smaller texts are this drawing's only: the record keeps
    // its height. No text is higher than its share of the flight's length.
    double left = P[0].x, right = P[0].x;
    for (int i = 0; i <= 23; ++i) left = std::min(left, P[i].x), right = std::max(right, P[i].x);
    const double recordHeight = std::min(k.textHeight3D, kTextShareOfLength * (right - left));
    const double textHeight = options.forDocument ? recordHeight * kDocumentTextFactor : recordHeight;
    graph2d::Canvas* measure = views.header3D;
    DrawSketchHeader(views.header3D, 0.9, flight.name);

    CDrawStyle style;
    ClearGraph3D(g, FALSE, TRUE, TRUE);
    stov_sketch::standUpright(g);
    if (options.prepare3D) options.prepare3D(g);
    SetGraph3DBackground(g, Graph3DBackgroundColour());

    drawBodies3D(style, g, k, geometry, W);

    drawLoadZoneBoundaries3D(style, g, k, P, W);

    if (options.dimensions3D) drawDimensionsAndFixities3D(style, g, measure, k, P, textHeight);

    // Flight loads whatever the load switches say, in the colour set last.
    if (k.geom_u_cl != 0) flightLoad(style, g, P[57], P[58], W, k.std, k.labels[Skizze::kClUnten]);
    if (k.geom_o_cl != 0) flightLoad(style, g, P[59], P[60], W, k.std, k.labels[Skizze::kClOben]);

    ShowAxes3D(g, TRUE, "X", "-Z", "Y");
    RefreshGraph3D(g);
}

}  // namespace stovcalc
