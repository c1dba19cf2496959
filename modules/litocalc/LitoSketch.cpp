// The six sketches of a watertight-concrete position and its report
// pictures, drawn from the record's input and results on a canvas.
#include "litocalc/LitoSketch.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "graphscene/Canvas2D.h"
#include "graphscene/Canvas3D.h"
#include "helpers/DrawColours.h"
#include "litocalc/C1Tetris.h"
#include "litocalc/LitoText.h"
#include "system/FormatText.h"

namespace {

// Below this a length counts as not entered: nothing is drawn.
constexpr double kGeometryGuard = 0.001;
// A load or water level up to this is no load.
constexpr double kLoadGuard = 0.01;
// The margin around a report picture, a share of its larger side.
constexpr double kPictureMargin = 0.08;
// The point size of the loads' values in the 2D sketch.
constexpr short kLoadPoints = 8;

constexpr LONG kLoadRed = 0xC04040;
// A check that does not hold: red, apart from the loads' red.
constexpr LONG kFailRed = 0xD00000;
constexpr LONG kFoilBlue = 0x4040C0;
constexpr LONG kCoatedFoilGreen = 0x40C040;
constexpr LONG kSand = 0x69E9A9;
constexpr LONG kGravel2D = 0x505050;
constexpr LONG kGravel3D = 0x787878;
constexpr LONG kTopByte = 0x1000000;  // the colour number as the 3D control takes some colours

// Pen line styles and fill styles of the 2D control.
constexpr LONG kSolid = 0, kDashed = 1, kDotted = 2, kHidden = 4;
constexpr LONG kFilled = 0, kOutline = 3;

// Bearings ("LagerungID"): the order of the system grid's list.
enum Bearing {
    kGleitlager = 0,
    kKies = 1,
    kSandbett = 2,
    kFolieSand = 3,
    kFolieUnterbeton = 4,
    kZweiFolienUnterbeton = 5,
    kPtfeUnterbeton = 6,
    kEigeneAngabe = 7,
};

LONG colour(int entry) { return static_cast<LONG>(g_DrawColors[entry]); }

std::string T(std::string_view german) { return LitoTranslate("CLitoData", german); }

void outlinePen(graph2d::Canvas& v) { v.SetPen(0, kSolid, kOutline, FALSE); }

// A polygon filled with the colour, then outlined in black.
void filledPolygon(graph2d::Canvas& v, LONG fill, std::initializer_list<double> xs, std::initializer_list<double> ys) {
    const std::vector<double> x(xs), y(ys);
    v.SetPen(fill, kSolid, kFilled, FALSE);
    v.DrawPolygon(static_cast<LONG>(x.size()), x.data(), y.data());
    outlinePen(v);
    v.DrawPolygon(static_cast<LONG>(x.size()), x.data(), y.data());
}

// A dimension whose value stands beside its line (side 1), where neither the
// line nor its arrows run through it.
void dimension(graph2d::Canvas& v, double x1, double y1, double x2, double y2, double dx, double dy, short font,
               double arrow, std::string_view text = "", short kind = 2, short side = 1) {
    v.DrawDimensionPt(x1, y1, x2, y2, dx, dy, font, arrow, text, kind, FALSE, side);
}

// Room for values that stand outside the drawing, beside a dimension line at
// its left or right edge: the control fits its view to what is drawn, and a
// value in points is not part of that. Two invisible points widen the fitted
// view by `left` and `right` pixels, at the scale the view will have then.
void keepRoomAside(graph2d::Canvas& v, double left, double right) {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    v.GetViewWindow(&x0, &y0, &x1, &y1);
    CRect client;
    v.GetClientRect(&client);
    constexpr double kFree = 2 * 8.0;  // the control keeps 8 pixels free on each side
    const double across = client.Width() - kFree - left - right;
    if (!(x1 > x0) || !(y1 > y0) || across <= 0 || client.Height() <= kFree) return;
    const double scale = std::min(across / (x1 - x0), (client.Height() - kFree) / (y1 - y0));
    v.SetPen(0, kHidden, kOutline, FALSE);
    v.DrawLine(x0 - left / scale, y0, x0 - left / scale, y0);
    v.DrawLine(x1 + right / scale, y0, x1 + right / scale, y0);
    outlinePen(v);
}

// Pixels a value of `points` needs beside its dimension line: its cell and
// the control's gap of a fifth of it.
double besideLine(short points) { return 1.2 * points * 96.0 / 72.0 + 1; }

// The water level: a triangle on its tip at (xw, yw), "BWS" above it and the
// height dimension from (xBase, yBase) to (xBase, yw). "BWS" is as high as
// two triangles in world units, so that the fitted view holds it whole where
// it stands at the drawing's right edge.
void waterMarker2D(graph2d::Canvas& v, double s, double xw, double yw, double xBase, double yBase, double offset,
                   double arrow) {
    v.SetPen(kLoadRed, kSolid, kOutline, FALSE);
    v.DrawLine(xw, yw, xw - s / 2, yw + s);
    v.DrawLine(xw - s / 2, yw + s, xw + s / 2, yw + s);
    v.DrawLine(xw + s / 2, yw + s, xw, yw);
    outlinePen(v);
    v.DrawText(xw - s / 2, yw + s + 0.02, 0, 2 * s, "BWS");
    dimension(v, xBase, yBase, xBase, yw, offset, 0, 12, arrow);
}

// One load block of the slab sketches: its value and label.
struct LoadBlock {
    double value;
    std::string label;
};

// A load block's label: the value with the unit the row of the load declares
// and the load's symbol ("5.0 kN/m² (P)").
std::string loadLabel(double value, CDouble RissEingabe::*member, const char* symbol) {
    return FormatTextV(T("%.1lf %s (%s)"), value, CRissBem::DeclarationOf(member)->unit, symbol);
}

// The slab's load blocks in drawing order and their reference value S; no
// block when S is not above the guard.
std::vector<LoadBlock> slabLoads(const RissEingabe& r, double& reference) {
    std::vector<LoadBlock> blocks;
    const double d = r.PlattenDicke.GetValue();
    reference = 0;
    if (r.LastTyp == 0) {
        // The self weight as the calculation takes it: unfactored, with the concrete's unit weight.
        const double self = CRissBem::ConcreteUnitWeight_kNm3(r) * d;
        if (r.Eigengewicht && self >= 0) reference = std::max(reference, self);
        if (std::fabs(r.LastG.GetValue()) > kLoadGuard) reference = std::max(reference, std::fabs(r.LastG.GetValue()));
        if (std::fabs(r.LastP.GetValue()) > kLoadGuard) reference = std::max(reference, std::fabs(r.LastP.GetValue()));
        if (std::fabs(reference) <= kLoadGuard) return {};
        // The self weight is a permanent load of the kind of g.
        if (r.Eigengewicht) blocks.push_back({self, loadLabel(self, &RissEingabe::LastG, "G")});
        blocks.push_back({r.LastG.GetValue(), loadLabel(r.LastG.GetValue(), &RissEingabe::LastG, "G")});
        blocks.push_back({r.LastP.GetValue(), loadLabel(r.LastP.GetValue(), &RissEingabe::LastP, "P")});
    } else {
        const double press = std::max(0.0, r.Press.GetValue());
        if (press <= kLoadGuard) return {};
        reference = press;
        blocks.push_back({press, loadLabel(press, &RissEingabe::Press, "Sigma")});
    }
    return blocks;
}

void box3D(graph3d::Canvas& v, LONG c, double textHeight, float x1, float y1, float z1, float x2, float y2, float z2) {
    v.SetColor(c, FALSE, "Arial", 0, static_cast<float>(textHeight));
    const float b[6] = {x1, y1, z1, x2, y2, z2};
    v.DrawBox(b, TRUE, TRUE);
}

// A dimension element of the 3D control: two points, the label point and the direction.
void dimension3D(graph3d::Canvas& v, float x1, float y1, float z1, float x2, float y2, float z2, float lx, float ly,
                 float lz, float dx, float dy, float dz) {
    const float p1[3] = {x1, y1, z1}, p2[3] = {x2, y2, z2}, label[3] = {lx, ly, lz}, dir[3] = {dx, dy, dz};
    v.DrawTextOriented(p1, p2, label, dir, "");
}

// The square water marker, extruded from (x, y, -(w + s)) to (x, y, -w), and "BWS" below it.
void waterMarker3D(graph3d::Canvas& v, double s, double x, double y, double w, double textHeight) {
    v.SetColor(kLoadRed, TRUE, "Arial", 12, static_cast<float>(textHeight));
    const float fs = static_cast<float>(s);
    const float square[10] = {-fs, -fs, fs, -fs, fs, fs, -fs, fs, -fs, -fs};
    const LONG profile = v.DefineProfile(5, square);
    const float from[3] = {float(x), float(y), float(-(w + s))}, to[3] = {float(x), float(y), float(-w)};
    v.ExtrudeProfile(from, to, profile, profile, 0);
    v.SetColor(0, TRUE, "Arial", 12, static_cast<float>(textHeight));
    const float at[3] = {float(x), float(y), float(-(w + s) - s)};
    v.DrawText(at, T("BWS"));
}

// The cross-section strip of thickness t and the edges of its effective
// tension zones; returns the zones' depth.
double drawStripWithTensionZones(graph2d::Canvas& v, const RissEingabe& in, const RissErgebnis& erg, double t,
                                  int zoneKind, double d1) {
    filledPolygon(v, colour(6), {0, 1, 1, 0}, {0, 0, t, t});
    outlinePen(v);
    v.DrawLine(0, 0, 1, 0);
    v.DrawLine(1, t, 0, t);
    // The effective tension zone of a face as the calculation took it (DIN
    // 1045-1 Bild 53, EN 1992-1-1 Figure 7.1).
    const bool friction = in.Bauteil != 0 || CRissBem::SlabHasFriction(in, erg);
    const double h = d1 > 0 ? CRissBem::EffectiveTensionZone(zoneKind == 0, friction, t, d1, in.Norm).depth : 0;
    v.SetPen(0, kDotted, kOutline, FALSE);
    v.DrawLine(0, h, 1, h);
    v.DrawLine(1, t - h, 0, t - h);
    return h;
}

// The row of bars at d1 from the faces asked for, from 0.05 on at the given
// spacing up to the strip's end; returns the bars' positions.
std::vector<double> drawBarRow(graph2d::Canvas& v, double t, double d1, double ds, double spacing, bool below,
                               bool above) {
    std::vector<double> xs;
    v.SetPen(kLoadRed, kSolid, kFilled, FALSE);
    for (int i = 0;; ++i) {
        const double x = 0.05 + i * spacing;
        if (x >= 1) break;
        xs.push_back(x);
        if (below) v.DrawArc(x, d1, x + ds / 2, d1, x + ds / 2, d1);
        if (above) v.DrawArc(x, t - d1, x + ds / 2, t - d1, x + ds / 2, t - d1);
    }
    return xs;
}

// The height of the values of the reinforcement sketch's dimensions, m: in
// world units, as the result lines above them, so that a value keeps its room
// beside its line at whatever size the sketch is shown. A value in points
// stayed as large on a small preview while the room between its line and the
// strip shrank with the drawing: "1.00" and the thickness stood on the
// strip's edges. 0.075 m are over 10 pixels in the narrowest preview (240
// pixels wide at 1280 x 1024) and about 16 points in the report's picture.
constexpr double kValueHeight = 0.075;
// The room a value takes beside its line: its cell, the gap of a fifth of it
// the renderer leaves, and as much again clear of what lies beyond.
constexpr double kValueRoom = 1.5 * kValueHeight;

// A dimension of the reinforcement sketch, its value kValueHeight high.
void valueDimension(graph2d::Canvas& v, double x1, double y1, double x2, double y2, double dx, double dy,
                    double arrow, std::string_view text = "", short kind = 2, short side = 1) {
    v.DrawDimension(x1, y1, x2, y2, dx, dy, kValueHeight, arrow, text, kind, FALSE, side);
}

// Invisible points that widen the fitted view to hold the dimensions' values,
// which the view's extent does not count.
void keepRoomAt(graph2d::Canvas& v, std::initializer_list<std::pair<double, double>> points) {
    v.SetPen(0, kHidden, kOutline, FALSE);
    for (const auto& [x, y] : points) v.DrawLine(x, y, x, y);
    outlinePen(v);
}

// The strip's width, the bars' spacing and diameter, the thickness and the
// tension zones, dimensioned around the strip; row is the spacing line's
// height. Every value stands on the side of its line away from the strip,
// where neither the strip's edges nor another line run through it: the
// width below its line, the diameter left of its line, the thickness right
// of its line and the tension zones right of theirs, which stand beyond the
// thickness's value with extension lines that start clear of it.
void drawReinforcementDimensions(graph2d::Canvas& v, const std::vector<double>& xs, double t, double h, double row,
                                 int ds_mm, double ds, double spacing, double diameterAt) {
    // Ticks of the values' scale whatever the thickness: a tick reaches no
    // farther across its line (0.0375/2 at 45°, 0.013 m) than the value stands
    // from it (a fifth of its height, 0.015 m), also where a value runs
    // beyond the ends of a short line (a bar's diameter, a thin tension zone).
    const double arrow = kValueHeight / 2;
    constexpr double kBelow = -0.1;   // the width's line below the strip
    constexpr double kLeft = -0.1;    // the diameter's line left of the strip
    constexpr double kRight = 1.12;   // the thickness's line right of the strip
    constexpr double kZones = kRight + kValueRoom + 0.04;  // the tension zones' line
    valueDimension(v, 0, 0, 1, 0, 0, kBelow, arrow, "", 2, -1);
    // The bars' spacing: a tick at every bar, and the spacing once for the
    // whole row, where a value per gap would overprint its neighbours. The
    // ticks rise from the slab's top to the row's line, and the value stands
    // above that line, where no tick reaches.
    for (std::size_t i = 0; i + 1 < xs.size(); ++i)
        valueDimension(v, xs[i], t, xs[i + 1], t, 0, row - t, arrow, " ", 3);
    if (xs.size() > 1)
        valueDimension(v, xs.front(), t, xs.back(), t, 0, row - t, arrow,
                       FormatTextV(T("%d × %.3f"), static_cast<int>(xs.size() - 1), spacing), 3);
    valueDimension(v, 0, diameterAt - ds / 2, 0, diameterAt + ds / 2, kLeft, 0, arrow, FormatTextV("%d mm", ds_mm), 2,
                   1);
    valueDimension(v, 1, 0, 1, t, kRight - 1, 0, arrow, "", 2, -1);
    // Both zones with the one depth's text: measured from t - h, the upper
    // one's length may round the other way (0.40 - 0.095 gave "0.09" beside
    // "0.10").
    const std::string zone = FormatTextV("%.2f", h);
    valueDimension(v, kZones - 0.04, 0, kZones - 0.04, h, 0.04, 0, arrow, zone, 2, -1);
    valueDimension(v, kZones - 0.04, t - h, kZones - 0.04, t, 0.04, 0, arrow, zone, 2, -1);
    keepRoomAt(v, {{0.5, kBelow - kValueRoom}, {kLeft - kValueRoom, diameterAt}, {kZones + kValueRoom, t / 2}});
}

// The required against the provided reinforcement above the spacing row,
// and the first failing check, if any, in red above that.
void drawReinforcementVerdict(graph2d::Canvas& v, const RissEingabe& in, const RissErgebnis& r, double row) {
    // The result above the spacing row in world units: the fitted view holds
    // the whole line with both values, however wide the control is.
    const bool asOk = CRissBem::ReinforcementSuffices(r);
    v.DrawText(0, row + 0.2, 0, 0.06,
               FormatTextV(T(asOk ? "erf.As = %.2lf [cm²/m] ≤ vorh. As = %.2lf [cm²/m]"
                                  : "erf.As = %.2lf [cm²/m] > vorh. As = %.2lf [cm²/m]"),
                           r.erfAs, r.vorhAs));
    // A position that fails a check never reads as holding here: the check
    // that governs, in the report's order (reinforcement, crack width, clear
    // spacing), in red above the result, no wider than the result (the
    // fitted view keeps its scale).
    std::string failed;
    if (!asOk)
        failed = T("nicht erfüllt: erf.As > vorh. As");
    else if (!CRissBem::CrackWidthHolds(in, r))
        failed = FormatTextV(T("nicht erfüllt: wk = %.2lf mm > wk,zul = %.2lf mm"), r.vorhRiss,
                             in.zulwk.GetValue());
    else if (!CRissBem::BarsFit(r))
        failed = FormatTextV(T("nicht erfüllt: lichter Abstand a = %.0lf mm < min a = %.0lf mm"),
                             r.aLicht, r.aLichtMin);
    if (!failed.empty()) {
        v.SetPen(kFailRed, kSolid, kOutline, FALSE);
        v.DrawText(0, row + 0.3, 0, 0.06, failed);
        outlinePen(v);
    }
}

// The cross-section strip of thickness t with its tension zones, bars at d1
// from the faces asked for, dimensions and the reinforcement text.
void drawReinforcement(graph2d::Canvas& v, const RissEingabe& in, const RissErgebnis& erg, double t, int zoneKind,
                       bool below, bool above, double diameterAt) {
    const double d1 = in.deckung.GetValue() * 0.001;
    const double h = drawStripWithTensionZones(v, in, erg, t, zoneKind, d1);

    const int ds_mm = CRissBem::BarDiameter_mm(in);
    const double ds = ds_mm * 0.001;
    const double spacing = erg.AsAbst * 0.01;
    // Bars only for a diameter of the list and a positive spacing: a row of
    // a spacing of 0 or below would never end.
    const bool bars = ds_mm > 0 && std::fabs(erg.AsAbst) >= kGeometryGuard && spacing > 0;
    if (!bars) return;
    const std::vector<double> xs = drawBarRow(v, t, d1, ds, spacing, below, above);
    v.SetViewWindow(0, 0, 0, 0);
    v.FitView();
    outlinePen(v);
    const double row = t + 0.15;
    drawReinforcementDimensions(v, xs, t, h, row, ds_mm, ds, spacing, diameterAt);
    drawReinforcementVerdict(v, in, erg, row);
}

// The 3D sketches count z downward (the bedding lies below the slab at
// z > d, the loads and the wall above it at z < 0): the view turns the
// drawing half a turn about x, so that down is down on the screen. A turn,
// not a mirror: a mirrored view would show the member from behind.
void upright(graph3d::Canvas& v) {
    const float origin[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, -1, 0}, z[3] = {0, 0, -1};
    v.SetCoordinateSystem(origin, x, y, z, TRUE);
}

// The bearing below the slab of length L and thickness d: rollers, gravel,
// sand, or foil on lean concrete; returns the offset of the length
// dimension below the bearing.
double drawSlabBearing2D(graph2d::Canvas& v, const RissEingabe& r, double L, double d) {
    double o = -4 * d;  // the offset of the length dimension below the bearing
    switch (r.LagerungID) {
        case kGleitlager:
            v.SetPen(0, kSolid, kFilled, FALSE);
            for (int i = 0; i <= 10; ++i) {
                const double x = L * i / 10;
                v.DrawArc(x, -0.1, x + 0.1, -0.1, x + 0.1, -0.1);
            }
            outlinePen(v);
            v.DrawLine(0, -0.2, L, -0.2);
            o = -0.2 - 2 * d;
            break;
        case kKies:
        case kEigeneAngabe: filledPolygon(v, kGravel2D, {0, L, L, 0}, {0, 0, -2 * d, -2 * d}); break;
        case kSandbett:
        case kFolieSand:
            filledPolygon(v, kSand, {0, L, L, 0}, {0, 0, -2 * d, -2 * d});
            if (r.LagerungID == kSandbett)
                outlinePen(v);
            else
                v.SetPen(kFoilBlue, kDashed, kOutline, FALSE);
            v.DrawLine(0, 0, L, 0);
            break;
        case kFolieUnterbeton:
        case kZweiFolienUnterbeton:
        case kPtfeUnterbeton:
            filledPolygon(v, colour(6), {0, L, L, 0}, {0, 0, -d, -d});
            v.SetPen(kFoilBlue, kDashed, kOutline, FALSE);
            v.DrawLine(0, 0, L, 0);
            if (r.LagerungID == kZweiFolienUnterbeton) v.DrawLine(0, 0.01, L, 0.01);
            o = -3 * d;
            break;
        default: break;
    }
    return o;
}

// The loads on the slab as stacked blocks above it, each with its value.
void drawSlabLoads2D(graph2d::Canvas& v, const RissEingabe& r, double L, double d) {
    double S = 0;
    const std::vector<LoadBlock> blocks = slabLoads(r, S);
    const double R = 0.06 * L;
    // The loads' values in points, as the 3D view writes them: at a
    // height of a fraction of the slab's length they were 3 to 4 pixels
    // in the preview beside the dialog. Their height in the drawing's
    // units at the scale the view will have, a slab's length across it.
    CRect client;
    v.GetClientRect(&client);
    const double across = client.Width() - 2 * 8.0;
    const double scale = across > 0 ? across / (1.2 * L) : 0;
    const double value = scale > 0 ? std::max(0.5 * R, 1.5 * kLoadPoints * 96.0 / 72.0 / scale) : 0.5 * R;
    C1Tetris placer;
    double top = d;
    for (const LoadBlock& b : blocks) {
        if (b.value == 0) continue;
        // A block is at most R high, its value 0.25 R above it: each
        // level holds the block, the gap and the value, so that no value
        // of a block lies on the block above it.
        const double f = placer.PlaceInterval(0, L, 0.1, L - 0.1, 1.25 * R + value, 0.01);
        const double y = d + f;
        const double h = std::fabs(b.value) * 0.75 * R / S + 0.25 * R;
        const float vy = static_cast<float>(b.value > 0 ? -0.25 * R : 0.25 * R);
        const float fh = static_cast<float>(std::fabs(h));
        v.SetPen(colour(10), kSolid, kFilled, TRUE);
        v.DrawDimensionTwoTexts(0, float(y), float(L), float(y), 0, vy, fh, fh, "", "");
        v.SetPen(h < 0 ? kFoilBlue : colour(10), kSolid, kOutline, FALSE);
        v.DrawDimensionTwoTexts(0, float(y), float(L), float(y), 0, vy, fh, fh, "", "");
        // The value once, above the block's left end.
        v.DrawTextPt(0, y + h + 0.25 * R, 0, kLoadPoints, b.label);
        top = std::max(top, y + h + 0.25 * R + value);
    }
    // The view reaches to the top of the highest value.
    v.SetPen(0, kHidden, kOutline, FALSE);
    v.DrawLine(0, top, 0, top);
    outlinePen(v);
}

// The bearing below the slab in 3D: rollers, gravel, sand, or foil on
// sand or lean concrete.
void drawSlabBearing3D(graph3d::Canvas& v, const RissEingabe& r, double L, double d, double th) {
    const float fL = float(L), fd = float(d);
    const LONG leanConcrete = colour(5) + kTopByte;
    switch (r.LagerungID) {
        case kGleitlager: {
            v.SetColor(0, FALSE, "Arial", 0, float(th));
            float circle[48];
            for (int k = 0; k < 24; ++k) {
                const double a = 2 * 3.14159265358979 * k / 24;
                circle[2 * k] = float(0.1 * std::cos(a));
                circle[2 * k + 1] = float(0.1 * std::sin(a));
            }
            const LONG profile = v.DefineProfile(24, circle);
            for (int i = 0; i <= 10; ++i) {
                const float x = float(L * i / 10);
                const float from[3] = {x, 0, fd + 0.1f}, to[3] = {x, 1, fd + 0.1f};
                v.ExtrudeProfile(from, to, profile, profile, 0);
            }
            break;
        }
        case kKies:
        case kEigeneAngabe: box3D(v, kGravel3D + kTopByte, th, 0, 0, fd, fL, 1, 2 * fd); break;
        case kSandbett: box3D(v, kSand + kTopByte, th, 0, 0, fd, fL, 1, 2 * fd); break;
        case kFolieSand:
            box3D(v, kFoilBlue, th, 0, 0, fd, fL, 1, fd + 0.01f);
            box3D(v, kSand + kTopByte, th, 0, 0, fd + 0.01f, fL, 1, 2 * fd + 0.01f);
            break;
        case kFolieUnterbeton:
        case kZweiFolienUnterbeton:
        case kPtfeUnterbeton: {
            const float foil = r.LagerungID == kZweiFolienUnterbeton ? 0.02f : 0.01f;
            box3D(v, r.LagerungID == kPtfeUnterbeton ? kCoatedFoilGreen : kFoilBlue, th, 0, 0, fd, fL, 1, fd + foil);
            box3D(v, leanConcrete, th, 0, 0, fd + foil, fL, 1, 2 * fd + foil);
            break;
        }
        default: break;
    }
}

// The loads on the slab in 3D as stacked blocks, each with its value.
void drawSlabLoads3D(graph3d::Canvas& v, const RissEingabe& r, double L) {
    const float fL = float(L);
    // The loads' values at the screen's 9 points (12 pixels), not at a
    // fiftieth of the slab's length: the slab is long and the preview beside
    // the dialog narrow, and there a fiftieth of its length was 5 to 7 pixels.
    v.SetColor(kLoadRed, TRUE, "Arial", 9, 0.0f);
    double S = 0;
    const std::vector<LoadBlock> blocks = slabLoads(r, S);
    const double R = 0.06 * L;
    C1Tetris placer;
    for (const LoadBlock& b : blocks) {
        if (std::fabs(b.value) <= kLoadGuard) continue;
        const double size = 0.5 * R + R * std::fabs(b.value) / S;
        const double f = placer.PlaceInterval(0, L, 0.1, L - 0.1, size, 0.01);
        // Each block's value once, on its own level: the values of stacked
        // blocks stand apart as their levels do, and inside the view, where
        // the control leaves out a value it cannot place. The value runs
        // along its level from three tenths of the length, three tenths
        // up its block's room above the level (the lowest level lies on the
        // slab; a level slopes across the view, and a level text would meet
        // the next one).
        const float p1[3] = {0, 0.5f, float(-f)}, p2[3] = {fL, 0.5f, float(-f)};
        const float at[3] = {0.3f * fL, 0.5f, float(-f - 0.3 * size)};
        const float along[3] = {1, 0, 0};
        const float height = float(R * b.value / S);
        const float middle[3] = {fL / 2, 0.5f, float(-f)};
        v.DrawDimension(p1, p2, middle, fL / 200, height, height, 5, "", "");
        v.DrawTextOriented(p1, p2, at, along, b.label);
    }
}

}  // namespace

void LitoDrawSlabSystem(graph2d::Canvas& v, const RissEingabe& r, bool withLoads) {
    const double L = r.PlattenLaenge.GetValue(), d = r.PlattenDicke.GetValue();
    if (std::fabs(L) < kGeometryGuard || std::fabs(d) < kGeometryGuard) return;
    filledPolygon(v, colour(6), {0, L, L, 0}, {0, 0, d, d});

    const double o = drawSlabBearing2D(v, r, L, d);
    v.FitView();
    outlinePen(v);
    // The length's value below its line, clear of the slab and its bearing:
    // above it, on a long slab in the narrow preview, the slab covered it.
    dimension(v, 0, 0, L, 0, 0, o, 12, L / 50, "", 2, -1);

    if (withLoads) drawSlabLoads2D(v, r, L, d);
    const double w = r.HoeheWasser.GetValue();
    if (w > kLoadGuard) {
        // The water level stands right of the slab; the loads' values stand at its left end.
        const double s = L / 50;
        waterMarker2D(v, s, L + s, w + d, L, d, L / 20, L / 50);
    }
    // The thickness's value left of its line, beyond the fitted drawing.
    dimension(v, 0, 0, 0, d, -L / 20, 0, 12, L / 50);
    v.FitView();
    keepRoomAside(v, besideLine(12), 0);
}

void LitoDrawWallSystem(graph2d::Canvas& v, const RissEingabe& r) {
    const double WL = r.WandLaenge.GetValue(), WH = r.WandHoehe.GetValue(), WD = r.WandDicke.GetValue();
    if (std::fabs(WL) < kGeometryGuard || std::fabs(WH) < kGeometryGuard || std::fabs(WD) < kGeometryGuard) return;
    filledPolygon(v, colour(6), {0, WL, WL, 0}, {0, 0, WH, WH});
    v.FitView();
    dimension(v, 0, 0, WL, 0, 0, -WD - WL / 10, 12, WL / 50);
    const double w = r.HoeheWasser.GetValue();
    if (w > kLoadGuard) {
        const double s = WL / 50;
        waterMarker2D(v, s, WL + s, w, WL, 0, WL / 10, WL / 50);
    }
    // The height left of the wall with its value between the line and the
    // wall: the fitted view reaches only to the line.
    dimension(v, 0, 0, 0, WH, -WL / 10, 0, 12, WL / 50, "", 2, -1);
    filledPolygon(v, colour(6), {0, WL, WL, 0}, {0, 0, -WD, -WD});
}

void LitoDrawSlab3D(graph3d::Canvas& v, const RissEingabe& r) {
    const double L = r.PlattenLaenge.GetValue(), d = r.PlattenDicke.GetValue();
    if (std::fabs(L) < kGeometryGuard || std::fabs(d) < kGeometryGuard) return;
    upright(v);
    const float fL = float(L), fd = float(d);
    const double th = L / 50;
    box3D(v, colour(5), th, 0, 0, 0, fL, 1, fd);
    drawSlabBearing3D(v, r, L, d, th);
    v.SetColor(0, TRUE, "Arial", 12, float(L / 40));
    v.SetEdgeStyle(0, TRUE, 2, 1.0f);
    dimension3D(v, 0, 1, 0, fL, 1, 0, fL / 2, 3, 0, 1, 0, 0);
    dimension3D(v, 0, 1, 0, 0, 1, fd, -fL / 20, 1, fd / 2, 0, 0, 1);

    drawSlabLoads3D(v, r, L);
    const double w = r.HoeheWasser.GetValue();
    if (w > kLoadGuard) {
        waterMarker3D(v, L / 100, L, 1, w, L / 40);
        dimension3D(v, fL, 1, 0, fL, 1, float(-w), fL + fL / 20, 1, float(-w / 2), 0, 0, -1);
    }
}

void LitoDrawWall3D(graph3d::Canvas& v, const RissEingabe& r) {
    const double WL = r.WandLaenge.GetValue(), WH = r.WandHoehe.GetValue(), WD = r.WandDicke.GetValue();
    if (std::fabs(WL) < kGeometryGuard || std::fabs(WH) < kGeometryGuard || std::fabs(WD) < kGeometryGuard) return;
    upright(v);
    const float L = float(WL), H = float(WH), D = float(WD);
    box3D(v, colour(5), WL / 50, 0, 0, 0, L, D, -H);
    v.SetColor(0, TRUE, "Arial", 12, L / 40);
    v.SetEdgeStyle(0, TRUE, 2, 1.0f);
    dimension3D(v, 0, 3 * D, 0, L, 3 * D, 0, L / 2, 3.5f * D, 0, 1, 0, 0);
    dimension3D(v, 0, D, 0, 0, D, -H, -L / 20, D, -H / 2, 0, 0, -1);
    dimension3D(v, 0, 0, -H, 0, D, -H, -L / 20, D / 2, -H, 0, 1, 0);
    const double w = r.HoeheWasser.GetValue();
    if (w > kLoadGuard) {
        waterMarker3D(v, WL / 100, WL, WD, w, WL / 40);
        dimension3D(v, L, D, 0, L, D, float(-w), L + L / 20, D, float(-w / 2), 0, 0, -1);
        v.SetColor(kLoadRed, TRUE, "Arial", 12, L / 40);
        const float water[10] = {0, 0, -L, 0, -L, -3 * D, 0, -3 * D, 0, 0};
        const LONG profile = v.DefineProfile(5, water);
        const float from[3] = {0, 0, 0}, to[3] = {0, 0, float(-w)};
        v.ExtrudeProfile(from, to, profile, profile, 0);
    }
    box3D(v, colour(5), WL / 50, 0, 0, 0, L, 3 * D, D);
}

void LitoDrawSlabReinforcement(graph2d::Canvas& v, const RissEingabe& r, const RissErgebnis& erg) {
    v.Clear();
    const double L = r.PlattenLaenge.GetValue(), t = r.PlattenDicke.GetValue();
    if (std::fabs(L) < kGeometryGuard || std::fabs(t) < kGeometryGuard) return;
    const double d1 = r.deckung.GetValue() * 0.001;
    const int kind = r.ZugArt;
    drawReinforcement(v, r, erg, t, kind, kind != 2, kind != 1, kind == 1 ? d1 : t - d1);
    v.Refresh();
}

void LitoDrawWallReinforcement(graph2d::Canvas& v, const RissEingabe& r, const RissErgebnis& erg) {
    v.Clear();
    const double WL = r.WandLaenge.GetValue(), WH = r.WandHoehe.GetValue(), t = r.WandDicke.GetValue();
    if (std::fabs(WL) < kGeometryGuard || std::fabs(WH) < kGeometryGuard || std::fabs(t) < kGeometryGuard) return;
    const double d1 = r.deckung.GetValue() * 0.001;
    drawReinforcement(v, r, erg, t, 0, true, true, t - d1);
    v.Refresh();
}

void LitoDrawReportPicture(graph2d::Canvas& view, LitoPicture picture, const RissEingabe& in,
                           const RissErgebnis& erg) {
    const bool slab = in.Bauteil == 0;
    // Each picture on a cleared canvas.
    view.Clear();
    switch (picture) {
        case LitoPicture::System:
            if (slab)
                LitoDrawSlabSystem(view, in, false);
            else
                LitoDrawWallSystem(view, in);
            break;
        case LitoPicture::Loads: LitoDrawSlabSystem(view, in, true); break;
        case LitoPicture::Reinforcement:
            if (slab)
                LitoDrawSlabReinforcement(view, in, erg);
            else
                LitoDrawWallReinforcement(view, in, erg);
            break;
    }
    view.SetViewWindow(0, 0, 0, 0);
    // The drawing's extent holds its lines and points; the values of its
    // dimensions stand beside them at a size of their own. A margin keeps
    // them inside the picture.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    view.GetViewWindow(&x1, &y1, &x2, &y2);
    const double margin = kPictureMargin * std::max(std::fabs(x2 - x1), std::fabs(y2 - y1));
    if (margin > 0 && std::isfinite(margin)) view.SetViewWindow(x1 - margin, y1 - margin, x2 + margin, y2 + margin);
    view.Refresh();
}
