// Filled figures of concrete members in the 2D sketches: a strip cut at both
// ends with zigzag break lines, round and rectangular sections with their
// bars fitted into a box, a circle at a point, and a block with one solid edge.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "sketch/CDrawStyle.h"
#include "graphscene/Canvas2D.h"

namespace {

constexpr int kBlack = 0;
constexpr int kConcrete = 0xD4D4D4;
constexpr int kLayerGrey = 0xC0C0C0;
// Serves as line style and as fill style. kThick and kInvisible are line styles, kHatched is a
// fill style, so the equal values of kThick and kHatched do not clash.
constexpr int kSolid = 0;
constexpr int kThick = 1;
constexpr int kHatched = 1;
constexpr int kInvisible = 4;

// Placement of the section symbols in their box.
constexpr int kRight = 0x02;
constexpr int kBottom = 0x04;
// The centring bits are tested after kRight and kBottom and win over them; with no bit set the
// symbol stays at the first corner.
constexpr int kCentreY = 0x10;
constexpr int kCentreX = 0x20;

// Block edges.
constexpr int kEdgeLeft = 1;
constexpr int kEdgeRight = 2;
constexpr int kEdgeBottom = 4;
constexpr int kEdgeTop = 8;

}  // namespace

// A depth of 0 or less gives teeth of 7.5 % of the height. With h = 200 and 4 teeth per side, s is
// 25 and a side takes 8 steps, the odd ones pushed out by t = 15. The teeth stand outside x1 and
// x2, so the figure is wider than the rectangle given.
void CDrawStyle::DrawHatchedShape(graph2d::Canvas* view, XY p1, XY p2, double toothDepth, double teethPerSide,
                                  double stirrupCount) {
    if (!view) return;
    const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
    const double w = x2 - x1, h = y2 - y1;
    const double t = toothDepth > 0 ? toothDepth : 0.075 * h;
    const double s = h / (2 * teethPerSide);  // two steps make one tooth

    // Right break line downwards, left break line upwards.
    XYVector outline{XY{x1, y2}, XY{x2, y2}};
    for (int k = 1; k <= 2 * teethPerSide; ++k) outline.push_back(XY{k % 2 == 1 ? x2 + t : x2, y2 - k * s});
    // For a whole number of teeth the last step already lies on this corner; with 2.5 teeth it
    // ends on a tip, and this point leads the outline back to x2.
    outline.push_back(XY{x2, y1});
    outline.push_back(XY{x1, y1});
    for (int k = 1; k <= 2 * teethPerSide; ++k) outline.push_back(XY{k % 2 == 1 ? x1 - t : x1, y1 + k * s});

    SaveStyle();
    SetPenAndFill(view, kBlack, kSolid, kConcrete, kSolid);
    DrawPolygon(view, outline);
    SetLineStyle(view, kThick);
    SetColour(view, kLayerGrey, false);
    view->DrawLine(x1, y1 + 0.15 * h, x2, y1 + 0.15 * h);
    view->DrawLine(x1, y2 - 0.15 * h, x2, y2 - 0.15 * h);
    SetColour(view, kBlack, false);
    for (int k = 0; k < stirrupCount; ++k) {
        // Stirrups stand in the middle of equal shares of the width: 3 of them over 300 come at
        // 50, 150 and 250. A count of 0 skips the loop and with it the division.
        const double x = x1 + (k + 0.5) * w / stirrupCount;
        view->DrawLine(x, y2 - 0.075 * h, x, y1 + 0.075 * h);
    }
    RestoreAndApply(view);
}

// DrawCircle saves the style itself, so the style found at entry is kept here.
void CDrawStyle::DrawRoundSection(graph2d::Canvas* view, XY p1, XY p2, double unit, int placeFlags, int barCount) {
    if (!view) return;
    const double w = p2.x - p1.x, h = p2.y - p1.y;
    // A positive unit cancels out and leaves the shorter side of the box as diameter: 300 by 200
    // gives 200.
    const double d = std::min(w / unit, h / unit) * unit;
    const double r = d / 2;
    XY centre{p1.x + r, p1.y + r};
    if (placeFlags & kRight) centre.x = p2.x - r;
    if (placeFlags & kBottom) centre.y = p2.y - r;
    if (placeFlags & kCentreX) centre.x = p2.x - (w - d) / 2 - r;
    if (placeFlags & kCentreY) centre.y = p2.y - (h - d) / 2 - r;

    const DrawStyleRecord entry = current;
    SetPenAndFill(view, kBlack, kSolid, kConcrete, kSolid);
    DrawCircle(view, centre.x, centre.y, d);
    SetPenAndFill(view, kBlack, kSolid, kBlack, kSolid);
    // Whole degrees between the bars: 7 bars stand 51 degrees apart.
    if (barCount > 0) {
        // Rounding down leaves the rest in the last gap: 7 bars end at 90 + 306 degrees, 54 short
        // of the first.
        const int step = 360 / barCount;
        // At d = 200 the bar centres lie on a radius of 80 and the bars are 10 thick, which leaves
        // 15 to the rim.
        const double ring = r - 0.1 * d;
        for (int i = 0; i < barCount; ++i) {
            const double a = (90.0 + i * step) * std::numbers::pi / 180.0;
            DrawCircle(view, centre.x + ring * std::cos(a), centre.y + ring * std::sin(a), 0.05 * d);
        }
    }
    current = entry;
    ApplyPen(view);
    ApplyPen(view);
}

void CDrawStyle::DrawRectSection(graph2d::Canvas* view, double x1, double y1, double x2, double y2, double width,
                                 double depth, int placeFlags, int barRows) {
    if (!view) return;
    const double w = x2 - x1, h = y2 - y1;
    // One factor for both directions keeps the proportions: 300 by 500 in a box of 120 by 100
    // takes min(0.4, 0.2) and becomes 60 by 100. Width and depth are divisors and must not be 0.
    const double f = std::min(w / width, h / depth);
    const double sw = width * f, sd = depth * f;
    XY corner{x1, y1};
    if (placeFlags & kBottom) corner.y = y2 - sd;
    if (placeFlags & kRight) corner.x = x2 - sw;
    if (placeFlags & kCentreX) corner.x = x2 - (w - sw) / 2 - sw;
    if (placeFlags & kCentreY) corner.y = y2 - (h - sd) / 2 - sd;

    const DrawStyleRecord entry = current;
    SetPenAndFill(view, kBlack, kSolid, kConcrete, kSolid);
    DrawRectangle(view, corner, XY{corner.x + sw, corner.y + sd});
    SetPenAndFill(view, kBlack, kSolid, kBlack, kSolid);
    for (int j = 0; j < barRows; ++j) {
        // A row is a pair of bars in the middle of its share of the depth: 2 rows over 100 lie at
        // 25 and 75. The bar size follows the width alone.
        const double y = corner.y + (j + 0.5) * sd / barRows;
        DrawCircle(view, corner.x + 0.1 * sw, y, 0.05 * sw);
        DrawCircle(view, corner.x + sw - 0.1 * sw, y, 0.05 * sw);
    }
    current = entry;
    ApplyPen(view);
    ApplyPen(view);
}

void CDrawStyle::DrawCircleAt(graph2d::Canvas* view, XY centre, double diameter) {
    DrawCircle(view, centre.x, centre.y, diameter);
}

void CDrawStyle::DrawBlockWithEdge(graph2d::Canvas* view, XY p1, XY p2, int edge) {
    if (!view) return;
    SaveStyle();
    // The rectangle gets no visible outline, so that only the hatching shows and the chosen edge
    // stands out as the one solid line.
    SetColourAndLineStyle(view, kBlack, kInvisible);
    SetFill(view, kBlack, kHatched);
    DrawRectangle(view, p1, p2);
    SetColourAndLineStyle(view, kBlack, kSolid);
    // The edge is compared as a whole, not bit by bit: 3 does not draw left and right but no edge.
    switch (edge) {
        case kEdgeLeft:
            view->DrawLine(p1.x, p1.y, p1.x, p2.y);
            break;
        case kEdgeRight:
            view->DrawLine(p2.x, p1.y, p2.x, p2.y);
            break;
        case kEdgeBottom:
            view->DrawLine(p1.x, p2.y, p2.x, p2.y);
            break;
        case kEdgeTop:
            view->DrawLine(p1.x, p1.y, p2.x, p1.y);
            break;
        default:
            break;
    }
    RestoreAndApply(view);
}
