// How a member is supported: a pinned support in 2D, a support pyramid and a
// line support in 3D, reaction arrows with their labels, and two details: a
// wall and slab with a bearing pad under a section, and a row of bar
// sections under a plate.
#include <algorithm>
#include <cmath>

#include "sketch/CDrawStyle.h"
#include "graphscene/Canvas2D.h"
#include "graphscene/Canvas3D.h"
#include "helpers/SmallMaths.h"

namespace {

constexpr int kBlack = 0;
constexpr int kSolid = 0;
constexpr int kThick = 1;
// Fill style 3 leaves a shape unfilled. It is switched on around the moment arcs, which are meant
// as plain lines.
constexpr int kNoFill = 3;
constexpr int kBarSegments = 28;

// Bearing details: kinds that stand and kinds that hang; the bit mirrors.
constexpr int kStanding = 0;
constexpr int kHanging = 1;
// The bit combines with either kind, so 0x10 is standing and mirrored and 0x11 is hanging and
// mirrored.
constexpr int kMirrored = 0x10;

}  // namespace

// Draws a black disc at the hinge and a black triangle under it, with everything scaled by size.
// For size 10 the disc gets 2 and the triangle's tip lies 1.2 below the hinge in y, inside the
// drawing of the disc, with a head of 7.5 by 7.5.
void CDrawStyle::DrawPinnedSupport(graph2d::Canvas* view, XY hinge, double size) {
    if (!view) return;
    // The circle saves and restores the record itself.
    const DrawStyleRecord entry = current;
    current.colour = kBlack;
    current.lineStyle = kSolid;
    ApplyPen(view);
    current.fillColour = kBlack;
    current.fillStyle = kSolid;
    ApplyPen(view);
    DrawCircle(view, hinge.x, hinge.y, 0.2 * size);
    DrawArrowHead(view, XY{hinge.x, hinge.y - 0.12 * size}, 90, 0.75 * size, 0.75 * size);
    // Putting the record back does not by itself change the canvas; the pen has to be applied
    // again for later drawing to use the caller's style.
    current = entry;
    ApplyPen(view);
    ApplyPen(view);
}

// Outlines four triangles that share the apex; the square base gets its edges from them and has no
// face of its own. An apex at the origin with size 2 puts the base at y = -2 with corners at x and
// z of -1 and 1. No colour is set here, so the caller's colour must already be applied.
void CDrawStyle::DrawSupportPyramid3D(graph3d::Canvas* view, XYZ apex, double size) {
    if (!view) return;
    const double b = size / 2, x = apex.x, y = apex.y - size, z = apex.z;
    const XYZ a = MakeXYZ(apex.x, apex.y, apex.z);
    DrawOutline3D(view, XYZVectorVector{XYZVector{a, MakeXYZ(x - b, y, z + b), MakeXYZ(x + b, y, z + b)},
                                        XYZVector{a, MakeXYZ(x - b, y, z - b), MakeXYZ(x + b, y, z - b)},
                                        XYZVector{a, MakeXYZ(x - b, y, z - b), MakeXYZ(x - b, y, z + b)},
                                        XYZVector{a, MakeXYZ(x + b, y, z - b), MakeXYZ(x + b, y, z + b)}});
}

// Has the proportions of DrawPinnedSupport, with a bar along z in place of the disc and a pyramid
// at each end. For size 10 the apexes lie 1.2 below the bar's axis and the bases 7.5 below that.
// The ends z1 and z2 may come in either order.
void CDrawStyle::DrawLineSupport3D(graph3d::Canvas* view, XY position, double z1, double z2, double size) {
    if (!view) return;
    const DrawStyleRecord entry = current;
    current.colour = kBlack;
    current.lineStyle = kSolid;
    ApplyColour3D(view);
    const double x = position.x, y = position.y;
    DrawRoundBar3D(view, MakeXYZ(x, y, z1), MakeXYZ(x, y, z2), static_cast<float>(0.2 * size), kBarSegments);
    DrawSupportPyramid3D(view, MakeXYZ(x, y - 0.12 * size, z1), 0.75 * size);
    DrawSupportPyramid3D(view, MakeXYZ(x, y - 0.12 * size, z2), 0.75 * size);
    current = entry;
    ApplyColour3D(view);
    ApplyColour3D(view);
}

// Each flag adds one part independently of the others. A size of exactly -1 is derived: with a
// text height of 4 the arrows become 8 long, the heads 3 and the gap before the point 0.75. Other
// negative sizes are used as they are.
void CDrawStyle::DrawReactionArrows(graph2d::Canvas* view, XY point, double arrowLength, double headSize, double textHeight,
                                    BOOL labels, BOOL fromMinusX, BOOL fromPlusY, BOOL arcHeadAtStart, BOOL fromPlusX,
                                    BOOL fromMinusY, BOOL arcHeadAtEnd) {
    if (!view) return;
    const double th = textHeight == -1 ? current.textHeight : textHeight;
    const double L = arrowLength == -1 ? 2 * th : arrowLength;
    const double h = headSize == -1 ? 0.75 * th : headSize;
    const double g = 0.25 * h;  // between an arrow's tip and the point
    const double x = point.x, y = point.y;

    // Saved before the text size is set, so the text height in the record goes back to the
    // caller's value at the end together with the pen.
    const DrawStyleRecord entry = current;
    if (labels) {
        view->FitView();
        SetTextSize(view, static_cast<float>(th), 16);
    }
    SetPenAndFill(view, kBlack, kSolid, kBlack, kSolid);
    const auto label = [&](double lx, double ly, const char* text) {
        if (labels) DrawText(view, XY{lx, ly}, text, 0);
    };
    if (fromPlusY) {
        DrawArrow(view, XY{x, y + L}, XY{x, y + g}, h, 0);
        label(x - th, y + L - th, "P");
    }
    if (fromMinusX) {
        DrawArrow(view, XY{x - L, y}, XY{x - g, y}, h, 0);
        label(x - L, y, "H");
    }
    if (fromPlusX) {
        DrawArrow(view, XY{x + L, y}, XY{x + g, y}, h, 0);
        label(x + L - th, y, "H");
    }
    if (fromMinusY) {
        DrawArrow(view, XY{x, y - L}, XY{x, y - g}, h, 0);
        label(x - th, y - L, "P");
    }
    // Centred on the point, with both ends at a distance of 0.707 L. The fill is off only for the
    // arc; the head that follows needs it solid again.
    const auto arc = [&] {
        SetFillStyle(view, kNoFill);
        view->DrawArc(x, y, x + L / 2, y + L / 2, x - L / 2, y + L / 2);
        SetFillStyle(view, kSolid);
    };
    if (arcHeadAtStart) {
        arc();
        // The tail lies 0.693 L from the point, almost on the arc, so this short line follows the
        // arc's end and gives the head its direction.
        DrawArrow(view, XY{x + 0.4 * L, y + 0.566 * L}, XY{x + L / 2, y + L / 2}, h, 0);
        label(x + L / 2 + 0.25 * th, y + L / 2 + 0.25 * th, "M");
    }
    if (arcHeadAtEnd) {
        arc();
        DrawArrow(view, XY{x - 0.4 * L, y + 0.566 * L}, XY{x - L / 2, y + L / 2}, h, 0);
        label(x - L / 2 - 0.5 * th, y + L / 2 + 0.5 * th, "M");
    }
    SetFillStyle(view, kNoFill);
    current = entry;
    ApplyPen(view);
    ApplyPen(view);
}

void CDrawStyle::DrawBearingDetail(graph2d::Canvas* view, int kind, int colour, XY point, double height, double length,
                                   double slabThickness, double bearingWidth, double wallThickness, XYVector outline) {
    if (!view) return;
    // Both signs mirror about the point: sv turns the detail over in y for a hanging kind, sh
    // turns it round in x.
    const double sv = (kind & ~kMirrored) == kHanging ? -1 : 1;
    const double sh = (kind & kMirrored) ? -1 : 1;
    const bool standing = kind == kStanding || kind == (kStanding | kMirrored);
    const bool hanging = kind == kHanging || kind == (kHanging | kMirrored);
    double low = 0, high = 0;
    // The smallest and largest elements of an empty list cannot be dereferenced. Without an
    // outline both levels stay 0, and the pad has no thickness.
    if (!outline.empty()) {
        const auto [lo, hi] = std::minmax_element(outline.begin(), outline.end(), [](XY a, XY b) { return a.y < b.y; });
        low = lo->y;
        high = hi->y;
    }
    const double g = 0.2 * (high - low);
    const double x = point.x, y = point.y, h = height, L = length, ts = slabThickness, b = bearingWidth,
                 tw = wallThickness;

    XYVector shape, pad;
    // Another kind leaves shape and pad empty, while the slab's end line and the outline are still
    // drawn.
    if (standing || hanging) {
        shape = XYVector{point, XY{x, y + sv * h}, XY{x + sh * L, y + sv * h}, XY{x + sh * L, y + sv * (h - ts)}};
        // Standing adds a second wall. With the point at the origin, h 100, L 300, ts 20, b 30 and
        // tw 25, the first wall covers x from 0 to 25 and the second 35 to 60, reaching down to -g
        // / 2.
        if (standing) {
            shape.insert(shape.end(),
                         {XY{x + sh * 2 * b, y + sv * (h - ts)}, XY{x + sh * 2 * b, y - sv * g / 2},
                          XY{x + sh * (2 * b - tw), y - sv * g / 2}, XY{x + sh * (2 * b - tw), y + sv * (h - ts)}});
        }
        shape.insert(shape.end(), {XY{x + sh * tw, y + sv * (h - ts)}, XY{x + sh * tw, y}});
        const double w = standing ? 2 * b : b;
        pad = XYVector{XY{x, y - g / 2}, XY{x + sh * w, y - g / 2}, XY{x + sh * w, y + g / 2}, XY{x, y + g / 2}};
    }
    SetPenAndFill(view, kBlack, kSolid, colour, kSolid);
    DrawPolygon(view, std::move(shape));
    SetPenAndFill(view, kBlack, kSolid, kBlack, kSolid);
    DrawPolygon(view, std::move(pad));
    SetColour(view, colour, false);
    // Overpaints the black edge at the slab's free end with the fill colour, so the slab looks
    // continued. It must follow the polygon that draws this edge.
    view->DrawLine(x + sh * L, y + sv * h, x + sh * L, y + sv * (h - ts));
    for (XY& p : outline) p = XY{sh * p.x + x + sh * b, sh * p.y + y};
    SetPenAndFill(view, kBlack, kSolid, colour, kSolid);
    DrawPolygon(view, std::move(outline));
}

// Spacings add up from the point: 0, 100, 100 from x = 50 puts bars at 50, 150 and 250. Kind 1
// puts the plate on the other side in y.
void CDrawStyle::DrawBarRowDetail(graph2d::Canvas* view, int kind, int colour, XY point, std::vector<double> spacings,
                                  double plateLevel, double plateThickness, double barDiameter, double leftOverhang,
                                  double rightOverhang) {
    if (!view) return;
    const double sv = kind == 1 ? -1 : 1;
    const double x = point.x, y = point.y, a = plateLevel, t = plateThickness, d = barDiameter;
    // The end lines pass the plate's inner face by a quarter of its distance from the bar axis.
    // Level 40 and thickness 20 give 25, so a line runs from 40 to 15 beside a plate from 20 to
    // 40.
    const double k = t + 0.25 * AbsDiff(a, t);
    double e1 = leftOverhang, e2 = rightOverhang;
    const auto endLine = [&](double xe) {
        SetColourAndLineStyle(view, kBlack, kThick);
        view->DrawLine(xe, y + sv * a, xe, y + sv * (a - k));
    };
    if (e1 != 0) endLine(x - e1);
    double xn = x;
    for (double spacing : spacings) {
        xn += spacing;
        // Set again for each bar, because the previous pass ended with a thick line style and a
        // black fill.
        SetPenAndFill(view, kBlack, kSolid, colour, kSolid);
        DrawCircle(view, xn, y, d);
        SetLineStyle(view, kThick);
        view->DrawLine(xn, y, xn, y + sv * a);
        SetFillColour(view, kBlack);
        DrawCircle(view, xn, y, 0.2 * d);
    }
    if (e2 != 0) endLine(xn + e2);
    // A negative overhang still draws its end line inside the row, but does not shorten the plate.
    e1 = std::max(e1, 0.0);
    e2 = std::max(e2, 0.0);
    SetPenAndFill(view, kBlack, kSolid, colour, kSolid);
    // Drawn last, so its fill covers the parts of the bar lines that run through the plate.
    DrawRectangle(view, XY{x - e1, y + sv * (a - t)}, XY{xn + e2, y + sv * a});
}
