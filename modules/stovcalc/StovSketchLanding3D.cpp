// The 3D system sketch of a landing: the slab, its supports at both ends
// (and along the outer edge when it is supported on three sides), two stubs
// of flights of a fixed size that arrive at and leave the landing with the
// planes of their pitch, and the landing's dimensions.
//
// x runs across the landing from the edge where the flights attach (x = 0)
// to the opposite edge (x = b), y up from the top surface (y = 0), z along
// the landing from one end (z = 0) to the other (z = -l).
#include <algorithm>
#include <cmath>
#include <string>

#include "sketch/CDrawStyle.h"
#include "graphscene/Canvas3D.h"
#include "sketch/Primitives.h"
#include "sketch/sketches/Annotations.h"
#include "helpers/Trigonometry.h"
#include "stovcalc/StovSketch.h"
#include "stovcalc/StovSketchDrawing.h"

namespace stovcalc {
namespace {

using Skizze = SketchRecord;

constexpr double kDocumentTextFactor = 0.8;
// A text's height as a share of the bodies' largest extent, which the view
// is fitted to, as the corbel's 3D texts are sized: a height taken from the
// 2D sketch, whose view may be narrow, wrote the texts a fifth of a narrow
// view high, on the supports and partly out of the view. The stubs make the
// extent long beside the landing, which lies flat in the view, so the share
// is 6.5 % (5 % writes them 7 pixels high in the preview beside the main
// dialog, 240 pixels wide).
constexpr double kTextShare3D = 0.065;
// The gap between a text's baseline and the edge it stands beside, in text heights.
constexpr double kTextGap = 0.3;
constexpr double kBoundaryMargin = 0.04;  // of the depth: the pitch planes stand out by it
constexpr int kDreiseitig = 1;            // "lagerungsart" of a landing supported on three sides
// The share of its length a line along the landing shows with in the view
// the 3D page opens with (from the front to the right, 30° above the
// landing): two thirds.
constexpr double kAlongLandingShown = 2.0 / 3.0;

// The stubs: four steps of 0.25 by 0.13 and a last tread of 0.125.
constexpr double kTread = 0.25;
constexpr double kRiser = 0.13;
constexpr int kSteps = 4;
constexpr double kLastTread = 0.125;
constexpr double kReach = kSteps * kTread + kLastTread;  // 1.125 from the first riser

// A face at the level z through the points of the x-y plane.
XYZVector atZ(const XYVector& outline, double z) {
    XYZVector face;
    for (const XY& p : outline) face.push_back(XYToXYZ(p, z));
    return face;
}

// The face that the segment a-b of the x-y plane sweeps from z1 to z2.
XYZVector band(XY a, XY b, double z1, double z2) {
    return {XYToXYZ(a, z1), XYToXYZ(b, z1), XYToXYZ(b, z2), XYToXYZ(a, z2)};
}

// A box from (x1, y1, z1) to (x2, y2, z2) as the faces the flags ask for.
struct BoxFaces {
    bool front, back, left, right, top, bottom;  // z2, z1, x1, x2, y2, y1
};
XYZVectorVector box(double x1, double y1, double z1, double x2, double y2, double z2, BoxFaces f) {
    XYZVectorVector faces;
    if (f.front) faces.push_back({MakeXYZ(x1, y1, z2), MakeXYZ(x2, y1, z2), MakeXYZ(x2, y2, z2), MakeXYZ(x1, y2, z2)});
    if (f.back) faces.push_back({MakeXYZ(x1, y1, z1), MakeXYZ(x2, y1, z1), MakeXYZ(x2, y2, z1), MakeXYZ(x1, y2, z1)});
    if (f.left) faces.push_back({MakeXYZ(x1, y1, z1), MakeXYZ(x1, y2, z1), MakeXYZ(x1, y2, z2), MakeXYZ(x1, y1, z2)});
    if (f.right) faces.push_back({MakeXYZ(x2, y1, z1), MakeXYZ(x2, y2, z1), MakeXYZ(x2, y2, z2), MakeXYZ(x2, y1, z2)});
    if (f.top) faces.push_back({MakeXYZ(x1, y2, z1), MakeXYZ(x2, y2, z1), MakeXYZ(x2, y2, z2), MakeXYZ(x1, y2, z2)});
    if (f.bottom)
        faces.push_back({MakeXYZ(x1, y1, z1), MakeXYZ(x2, y1, z1), MakeXYZ(x2, y1, z2), MakeXYZ(x1, y1, z2)});
    return faces;
}

// One stub between the levels z1 and z2: the strip under the landing's edge
// to where the soffit starts, the level strip at the top, the soffit, a face
// per step segment from (-s, 0) on, the two sides and the end face.
XYZVectorVector stub(double s, double H, XY underEnd, const XYVector& steps, XY soffitStart, XY soffitEnd, double z1,
                     double z2) {
    XYZVectorVector faces;
    faces.push_back(band(XY{0, -H}, underEnd, z1, z2));
    faces.push_back(band(XY{0, 0}, XY{-s, 0}, z1, z2));
    faces.push_back(band(soffitStart, soffitEnd, z1, z2));
    XY from{-s, 0};
    for (const XY& to : steps) {
        faces.push_back(band(from, to, z1, z2));
        from = to;
    }
    XYVector side{XY{0, 0}, XY{-s, 0}};
    side.insert(side.end(), steps.begin(), steps.end());
    side.insert(side.end(), {soffitEnd, soffitStart, XY{0, -H}});
    faces.push_back(atZ(side, z1));
    faces.push_back(atZ(side, z2));
    faces.push_back(band(soffitEnd, steps.back(), z1, z2));
    return faces;
}

// A dimension on the top surface (y = 0) along x or along z: its label
// centred on the measured span [a, b] of that axis, but kept within [low,
// high] (so that a text longer than a short span stays off the supports at
// the landing's ends and off the labels beside it), beside the edge that
// runs along that axis at `edge` of the other axis, wholly on the side of
// `side` (the nearest the text comes to the edge), which the control keeps
// whichever way the view turns.
void dimension3D(CDrawStyle& style, graph3d::Canvas* g, graph2d::Canvas* measure, bool alongX, double a, double b, double edge,
                 double side, double low, double high, double textHeight, const std::string& label) {
    // A text keeps its size on the screen, a length along the landing shows
    // shortened by the view's tilt: such a text covers more of the landing
    // than its width.
    const double width =
        style.GetTextWidth(measure, label, static_cast<float>(textHeight)) / (alongX ? 1.0 : kAlongLandingShown);
    // Where there is not room for it between low and high, it keeps off high.
    double start = std::max(low, std::min(a, b) + (std::fabs(b - a) - width) / 2);
    if (start + width > high) start = high - width;
    const double length = std::max(width, std::fabs(b - a));
    // The landing lies flat, the viewer in front of its end at z = 0: along
    // x the text reads left to right (+x); along z from its end nearer z = 0
    // away from the viewer, upward on the screen.
    const auto at = [alongX](double along, double across) {
        return alongX ? MakeXYZ(along, 0, across) : MakeXYZ(across, 0, -along);
    };
    const XYZ from = at(start, edge), to = at(start + length, edge), point = at(start, side);
    const float p[3] = {static_cast<float>(from.x), static_cast<float>(from.y), static_cast<float>(from.z)};
    const float q[3] = {static_cast<float>(to.x), static_cast<float>(to.y), static_cast<float>(to.z)};
    const float r[3] = {static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(point.z)};
    const float d[3] = {q[0] - p[0], q[1] - p[1], q[2] - p[2]};
    style.SetColourAndLineStyle3D(g, style.current.highlightColour, 0);
    g->DrawTextOriented(p, q, r, d, label);
}

// The stubs' profiles after the point (-s, 0) where their steps begin: the
// lower one steps down from the landing, the upper one up; their soffits lie
// H square to the slope, alpha the slope's angle.
struct StubProfiles {
    double alpha;
    XYVector lower, upper;
    XY lowerSoffitStart, lowerSoffitEnd, upperSoffitStart, upperSoffitEnd;
};

// Reads the support width s and the landing's depth H; writes nothing.
// Returns the stubs' profiles.
StubProfiles stubProfiles(double s, double H) {
    StubProfiles p;
    p.alpha = AtanRatio(kTread, kRiser);
    const double alpha = p.alpha;
    const double S = HypotenuseFromOpposite(alpha, H) - MulCot(alpha, H);
    for (int i = 1; i <= kSteps; ++i) {
        p.lower.push_back(XY{-s - i * kTread, -(i - 1) * kRiser});
        p.lower.push_back(XY{-s - i * kTread, -i * kRiser});
        p.upper.push_back(XY{-s - i * kTread, (i - 1) * kRiser});
        p.upper.push_back(XY{-s - i * kTread, i * kRiser});
    }
    p.lower.push_back(XY{-s - kReach, -kSteps * kRiser});
    p.upper.push_back(XY{-s - kReach, kSteps * kRiser});
    p.lowerSoffitStart = XY{-s + S, -H};
    p.lowerSoffitEnd = XY{-s - kReach, -H - MulTan(alpha, S + kReach)};
    p.upperSoffitStart = XY{-s - S, -H};
    p.upperSoffitEnd = XY{-s - kReach, -H + MulTan(alpha, kReach - S)};
    return p;
}

// Reads the record's sizes and colours; writes the slab and its supports
// into the control.
void drawSlabAndSupports(CDrawStyle& style, graph3d::Canvas* g, const Skizze& k, bool dreiseitig) {
    const double L = k.pl, B = k.pb, H = k.ph, s = k.std;
    style.SetColour3D(g, static_cast<int>(k.colours[Skizze::kPodest3D]), false);
    style.DrawOutline3D(g, box(0, -H, -L, B, 0, 0, {true, true, true, true, true, true}));

    // End supports s/2 beyond each end; the side against the slab stays open.
    style.SetColour3D(g, static_cast<int>(k.colours[Skizze::kPodestAuflager3D]), false);
    style.DrawOutline3D(g, box(0, -H, 0, B, 0, s / 2, {true, false, true, true, true, true}));
    style.DrawOutline3D(g, box(0, -H, -L - s / 2, B, 0, -L, {false, true, true, true, true, true}));
    if (dreiseitig)
        style.DrawOutline3D(g, box(B, -H, -L, B + s / 2, 0, 0, {true, true, false, true, true, true}));
}

// Reads the record's sizes and colours and the stubs' profiles; writes the
// two flight stubs and their pitch planes into the control.
void drawFlightStubs(CDrawStyle& style, graph3d::Canvas* g, const Skizze& k, const StubProfiles& p) {
    const double L = k.pl, T = k.pbt, A = k.par, H = k.ph, s = k.std;
    const double m = kBoundaryMargin * H;
    const double drop = MulTan(p.alpha, kReach);
    style.SetColour3D(g, static_cast<int>(k.colours[Skizze::kLaufstutzen3D]), false);
    style.DrawOutline3D(g, stub(s, H, p.lowerSoffitStart, p.lower, p.lowerSoffitStart, p.lowerSoffitEnd, -A, -A - T));
    style.SetColour3D(g, static_cast<int>(k.colours[Skizze::kSteigung3D]), false);
    style.DrawPolygon3D(g,
                        {MakeXYZ(-s, 0, -A + m), MakeXYZ(-s, 0, -A - T - m), MakeXYZ(-s - kReach, -drop, -A - T - m),
                         MakeXYZ(-s - kReach, -drop, -A + m)},
                        FALSE);

    style.SetColour3D(g, static_cast<int>(k.colours[Skizze::kLaufstutzen3D]), false);
    style.DrawOutline3D(
        g, stub(s, H, p.upperSoffitStart, p.upper, p.upperSoffitStart, p.upperSoffitEnd, -L + A, -L + A + T));
    style.SetColour3D(g, static_cast<int>(k.colours[Skizze::kSteigung3D]), false);
    style.DrawPolygon3D(g,
                        {MakeXYZ(-s, 0, -L + A + T + m), MakeXYZ(-s, 0, -L + A - m),
                         MakeXYZ(-s - kReach, drop, -L + A - m), MakeXYZ(-s - kReach, drop, -L + A + T + m)},
                        FALSE);
}

// Reads the record's sizes and labels and the text height; writes the
// landing's dimensions on its top surface into the control, measuring the
// texts in `measure`.
void dimensionLanding(CDrawStyle& style, graph3d::Canvas* g, graph2d::Canvas* measure, const Skizze& k, double textHeight,
                      bool dreiseitig) {
    const double L = k.pl, B = k.pb, T = k.pbt, A = k.par, H = k.ph, s = k.std;
    style.SetTextSize3D(g, static_cast<float>(textHeight), 16);
    // On the top surface, clear of the supports: the lengths along the
    // landing (end distances, flight widths) inside the flights' edge,
    // the length inside the outer edge, the width inside the end at
    // z = 0; the thickness beside the outer edge, beyond the side
    // support of a landing borne on three sides. A support's underside
    // shows beside its top by the view's tilt, as far as the landing is
    // thick: the texts keep that much more away from a supported edge.
    const double h = textHeight, gap = kTextGap * h, clear = gap + H;
    // Along z, as distances from z = 0; the letters lean towards the
    // far end on the screen by up to their height.
    const double lo = clear, hi = L - clear - h;
    const auto along = [&](double a, double b, double edge, double side, Skizze::Label label, double low,
                           double high) {
        dimension3D(style, g, measure, false, a, b, edge, side, low, high, h, k.labels[label]);
    };
    // The chain along the flights' edge in two rows: an end distance is
    // shorter than its text, which would run into the flight's width
    // beside it; the widths stand a row further in (a distance across
    // the landing shows at about three quarters of its size).
    const double row2 = gap + 1.5 * h + gap;
    // They keep clear of the width, which stands inside the end at z = 0.
    const double lo2 = clear + 1.5 * h + gap;
    along(0, A, 0, gap, Skizze::kPar, lo, hi);
    along(A, A + T, 0, row2, Skizze::kPbt, lo2, hi);
    along(L - A - T, L - A, 0, row2, Skizze::kPbt, lo2, hi);
    along(L - A, L, 0, gap, Skizze::kPar, lo, hi);
    // The width clear of the chain's first row, which its letters lean towards.
    const double outer = B + (dreiseitig ? s / 2 : 0);
    dimension3D(style, g, measure, true, 0, B, 0, -clear - h, row2 + 2 * h, dreiseitig ? B - clear : B, h,
                k.labels[Skizze::kPb]);
    along(0, L, B, B - gap, Skizze::kPl, lo, hi);
    along(L / 2 - H / 2, L / 2 + H / 2, outer, outer + clear, Skizze::kPh, lo, hi);
}

}  // namespace

void DrawLandingSketch3D(const Flight* flight, const Landing& landing, SketchRecord& record, const SketchViews& views,
                         const SketchOptions& options) {
    graph3d::Canvas* g = views.view3D;
    BuildSketchRecord(flight, &landing, options.scaleToFlight, record);
    const Skizze& k = record;
    const double L = k.pl, B = k.pb, H = k.ph, s = k.std;
    const bool dreiseitig = landing.lagerungsart == kDreiseitig;
    // The bodies' largest extent: the stubs and the supports included.
    const double extent = std::max(B + s + kReach + (dreiseitig ? s / 2 : 0), L + s);
    const double textHeight = kTextShare3D * extent * (options.forDocument ? kDocumentTextFactor : 1.0);
    DrawSketchHeader(views.header3D, 0.9, landing.name);
    const StubProfiles profiles = stubProfiles(s, H);

    CDrawStyle style;
    ClearGraph3D(g, FALSE, TRUE, TRUE);
    stov_sketch::standUpright(g);
    SetGraph3DBackground(g, Graph3DBackgroundColour());
    if (options.prepare3D) options.prepare3D(g);
    drawSlabAndSupports(style, g, k, dreiseitig);
    drawFlightStubs(style, g, k, profiles);
    if (options.dimensions3D) dimensionLanding(style, g, views.header3D, k, textHeight, dreiseitig);

    ShowAxes3D(g, TRUE, "-Y", "-Z", "X");
    RefreshGraph3D(g);
}

}  // namespace stovcalc
