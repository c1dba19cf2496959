// The inclined scheme sketch in 2D and 3D: its point construction, the frame
// that gives the view and the text height, the three bodies, the height
// dimensions, the angle mark and the area loads.
#include "sketch/sketches/InclinedScheme.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sketch/CDrawStyle.h"
#include "graphscene/Canvas2D.h"
#include "graphscene/Canvas3D.h"
#include "sketch/Primitives.h"
#include "sketch/sketches/Annotations.h"
#include "helpers/DrawColours.h"
#include "helpers/PlaneGeometry.h"
#include "helpers/SmallMaths.h"
#include "helpers/TextFunctions.h"
#include "helpers/XYLine.h"

namespace {

// Both drawings start from one set of points worked out from the sizes and angles, so the flat and
// the extruded form show the same geometry. A frame taken from those points is first drawn in the
// 2D view and fitted, since the text height is a share of the fitted view's height. The frame is
// then raised by one line of text and goes back to the caller as two corners. Bodies come first,
// then the dimensions and the loads when asked for. The 2D drawing clears and fits its view again
// before the bodies, so the measuring line does not stay in it.
constexpr int kBlack = 0;
constexpr int kWhite = 0xFFFFFF;
constexpr int kGrey = 0x808080;
constexpr int kSolid = 0;
constexpr int kHatched = 1;
constexpr int kInvisible = 4;

// P holds the outline corners, S the points for dimensions and the angle mark, U the ends of the
// two load bands' base lines. The indices are fixed by BuildInclinedScheme, and both drawings rely
// on them.
struct Scheme {
    XY P[11];
    XY S[8];
    XY U[4];
    double s = 0.0;
    XY F1, F2;  // the frame
};

// The frame runs from the outer dimension line's foot to one symbol size above the upper band.
// With a = 200, L = 50, h1 = 100 and both angles 0 it goes from (-200, 0) to (90, 236): 200 + 20
// for the upper band, + 16 for the symbol.
Scheme MakeScheme(double a, double h1, double h2, double alpha, double beta, double L) {
    Scheme k;
    BuildInclinedScheme(k.P, k.S, k.U, a, h1, h2, alpha, beta, L, k.s);
    k.F1 = k.S[2];
    k.F2 = XY{k.P[4].x, k.U[3].y + k.s};
    return k;
}

// The frame line in white fitted into the view: the view's height gives the
// text height, textPercent x 4 % of it, which becomes the style's at font
// size 16. The control is cleared again.
double MeasureTextHeight(CDrawStyle& style, graph2d::Canvas* view, const Scheme& k, double textPercent) {
    ClearGraph2D(view);
    style.SetColourAndLineStyle(view, kWhite, kInvisible);
    DrawLine2D(view, k.F1.x, k.F1.y, k.F2.x, k.F2.y);
    FitGraph2D(view);
    // The 3D drawing checks only its 3D control before it comes here, so the 2D view may be null
    // at this direct call.
    if (view) view->SetViewWindow(0, 0, 0, 0);
    XY minCorner, maxCorner;
    style.ZoomToFit(view, minCorner, maxCorner, true);
    const double height = std::fabs(minCorner.y - maxCorner.y);
    ClearGraph2D(view);
    const double th = textPercent * 4 * height * 0.01;
    style.SetTextSize(view, static_cast<float>(th), 16);
    return th;
}

// Heights come in centimetres: 250 is shown as 2.5 in metres.
std::string Metres(double centimetres) { return FormatDouble(centimetres / 100, 2) + " m"; }
std::string AreaLoad(double q) { return FormatDouble(q, 2) + " kN/m²"; }

}  // namespace

void BuildInclinedScheme(XY P[11], XY S[8], XY U[4], double a, double h1, double h2, double alpha, double beta,
                         double L, double& symbolSize) {
    symbolSize = 0.08 * a;
    // From a right angle on, the face no longer rises from the origin and its tangent is of no
    // use, so it is drawn vertical instead.
    if (alpha >= std::numbers::pi / 2 || alpha <= -std::numbers::pi / 2) alpha = 0;
    const double t = std::tan(alpha);
    const XYLine face(0, 0, t, 1);
    const auto horizontal = [](double y) { return XYLine(0, y, 1, y); };

    P[0] = XY{0, 0};
    P[1] = XY{a * t, a};
    // The step of length L is at right angles to the face, whose direction is (sin alpha, cos
    // alpha); a positive alpha therefore puts P[2] lower than P[1].
    P[2] = XY{P[1].x + L * std::cos(alpha), P[1].y - L * std::sin(alpha)};
    // The line through P[2] runs parallel to the face. It climbs by 1 for a sideways step of t, so
    // it is never horizontal and has a crossing with the level L.
    P[3] = IntersectLines(XYLine(P[2].x, P[2].y, P[2].x + t, P[2].y + 1), horizontal(L));
    P[4] = XY{std::max(P[2].x, P[3].x) + 0.2 * a, P[3].y};
    P[5] = XY{P[4].x, 0};
    P[6] = XY{std::min(0.0, P[1].x) - 0.8 * a, 0};
    P[7] = XY{P[6].x, h2};
    P[9] = IntersectLines(face, horizontal(h1));
    // The upper edge climbs to the left from P[9] at beta until it meets the vertical through
    // P[6].
    P[8] = IntersectLines(XYLine(P[6].x, 0, P[6].x, 1), XYLine(P[9].x, P[9].y, P[9].x - 1, P[9].y + std::tan(beta)));
    P[10] = XY{h2 * t, h2};

    S[0] = XY{P[6].x - 0.1 * a, 0};
    S[1] = XY{S[0].x, h2};
    S[2] = XY{S[0].x - 0.1 * a, 0};
    S[3] = XY{S[2].x, h1};
    S[4] = P[3];
    S[5] = XY{P[3].x, P[3].y + 0.1 * a};
    S[6] = P[9];
    S[7] = XY{P[9].x - 0.1 * a, P[9].y};

    // The bands start at the highest of these three corners, as P[2] lies above P[1] for a
    // negative alpha and P[8] rises with beta. The second band sits 0.1 a higher, which leaves
    // room for the first, at most 0.08 a tall.
    const double yU = std::max({P[1].y, P[2].y, P[8].y});
    U[0] = XY{P[8].x, yU};
    U[1] = XY{P[9].x, yU};
    U[2] = XY{P[8].x, yU + 0.1 * a};
    U[3] = XY{P[9].x, yU + 0.1 * a};
}

XYPair CDrawStyle::DrawInclinedScheme(graph2d::Canvas* view, double a, double h1, double h2, double alpha, double beta,
                                      double q1, double q2, double L, int background1, int background2, int,
                                      int angleBackground, int load1Background, int load2Background,
                                      bool showDimensions, bool showLoads, double textPercent) {
    if (!view) return XYPair{};
    Scheme k = MakeScheme(a, h1, h2, alpha, beta, L);
    const double th = MeasureTextHeight(*this, view, k, textPercent);

    // The frame again, higher by a line of text, and the view fitted to it.
    k.F2.y += th;
    view->Clear();
    view->DrawLine(k.F1.x, k.F1.y, k.F2.x, k.F2.y);
    view->FitView();
    view->SetViewFlag(TRUE);

    const XY* P = k.P;
    SetPenAndFill(view, kBlack, kSolid, static_cast<int>(g_DrawColors[kDrawColourBody2D]), kSolid);
    // This outline reaches down to the base line; the hatched one covers its part up to h2 and so
    // has to follow it.
    DrawPolygon(view, XYVector{P[0], P[6], P[8], P[9]});
    SetPenAndFill(view, HatchColour(), kSolid, HatchColour(), kHatched);
    DrawPolygon(view, XYVector{P[0], P[6], P[7], P[10]});
    SetPenAndFill(view, kBlack, kSolid, kGrey, kSolid);
    DrawPolygon(view, XYVector{P[0], P[1], P[2], P[3], P[4], P[5]});

    const XY* S = k.S;
    if (showDimensions) {
        DrawDimensionOnLine(view, S[0].x, S[0].y, S[1].x, S[1].y, Metres(h2), background2, 0, 0);
        DrawDimensionOnLine(view, S[2].x, S[2].y, S[3].x, S[3].y, Metres(h1), background1, 0, 0);
        // The slope rises to the left, so the turn from the arm towards S[7] is clockwise and beta
        // goes in negated, while the text shows it as given.
        DrawAngleMark(view, S[6].x, S[6].y, S[7].x, S[7].y, -beta, FormatDouble(RadToDeg(beta), 2) + " °",
                      angleBackground);
    }
    const XY* U = k.U;
    if (showLoads) {
        const double ref = std::max(q1, q2);
        // The larger load gets the full symbol height and the other its share. A load of 0 leaves
        // out its own band only.
        DrawLineLoad(view, U[0], U[1], ref, k.s, q1, q1, 0, load1Background, AreaLoad(q1), "", -1);
        DrawLineLoad(view, U[2], U[3], ref, k.s, q2, q2, 0, load2Background, AreaLoad(q2), "", -1);
    }
    view->FitView();
    return XYPair{k.F1, k.F2};
}

XYPair DrawInclinedScheme3D(graph3d::Canvas* view3D, graph2d::Canvas* view2D, double a, double h1, double h2, double alpha,
                            double beta, double q1, double q2, double L, bool showDimensions, bool showLoads,
                            double textPercent) {
    if (!view3D) return XYPair{};
    CDrawStyle style;
    Scheme k = MakeScheme(a, h1, h2, alpha, beta, L);
    const double th = MeasureTextHeight(style, view2D, k, textPercent);
    ClearGraph2D(view2D);
    k.F2.y += th;

    style.ApplyColour3D(view3D);
    ClearGraph3D(view3D, 0, 1, 1);
    view3D->SetBackground(kWhite);

    const XY* P = k.P;
    const auto body = [&](int colour, XYVector outline) {
        style.SetPenAndFill3D(view3D, colour, kSolid, colour, kSolid);
        style.DrawExtrudedOutline3D(view3D, std::move(outline), 0, -a);
    };
    // Unlike the 2D outline this body begins at h2, so it meets the hatched body at that level and
    // the two solids do not overlap.
    body(static_cast<int>(g_DrawColors[kDrawColourBody3D]), XYVector{P[10], P[7], P[8], P[9]});
    body(HatchColour(), XYVector{P[0], P[6], P[7], P[10]});
    body(kGrey, XYVector{P[0], P[1], P[2], P[3], P[4], P[5]});

    const XY* S = k.S;
    if (showDimensions) {
        style.DrawOrientedText3D(view3D, XYToXYZ(S[0], 0), XYToXYZ(S[1], 0), Metres(h2));
        style.DrawOrientedText3D(view3D, XYToXYZ(S[2], 0), XYToXYZ(S[3], 0), Metres(h1));
    }
    const XY* U = k.U;
    if (showLoads) {
        const double ref = std::max(q1, q2);
        const auto band = [&](XY left, XY right, double q) {
            const auto point = [&](XY p, double z) { return MakeXYZValue(XYToXYZ(p, z), static_cast<float>(q)); };
            style.DrawValueDiagram3D(view3D, {point(left, 0), point(left, -a), point(right, -a), point(right, 0)}, ref,
                                     0.8 * k.s, MakeXYZ(0, -1, 0), AreaLoad(q), -1);
        };
        band(U[0], U[1], q1);
        band(U[2], U[3], q2);
    }
    return XYPair{k.F1, k.F2};
}
