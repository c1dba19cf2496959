// Small 2D figures placed at points: arrow heads, load arrows with their
// labels, point marks and masonry.
#include <cmath>

#include "sketch/CDrawStyle.h"
#include "graphscene/Canvas2D.h"
#include "sketch/drawing/Patterns.h"
#include "helpers/SmallMaths.h"
#include "helpers/TextFunctions.h"

namespace {

constexpr int kSolid = 0;
constexpr int kNoFill = 3;
constexpr int kBlack = 0;

// Position codes of the control's arrow: from the point, to it, centred on it.
constexpr int kArrowFromPoint = 0;
constexpr int kArrowToPoint = -1;
constexpr int kArrowCentred = 1;
constexpr double kDefaultHead = -1.0;

}  // namespace

// The angle is in degrees and gives the way the head points. Tip (0, 0), angle 0, length 10 and
// width 4 give the base centre (-10, 0) and the corners (-10, -2) and (-10, 2). Pen and fill are
// the caller's to set beforehand.
void CDrawStyle::DrawArrowHead(graph2d::Canvas* view, XY tip, double angle, double length, double width) {
    if (!view) return;
    const double a = DegToRad(angle);
    const XY base{tip.x - length * std::cos(a), tip.y - length * std::sin(a)};
    const XY across{width / 2 * std::sin(a), -width / 2 * std::cos(a)};
    DrawPolygon(view,
                XYVector{tip, XY{base.x + across.x, base.y + across.y}, XY{base.x - across.x, base.y - across.y}});
}

void CDrawStyle::DrawArrowHead(graph2d::Canvas* view, XY tip, double angle, double size) {
    DrawArrowHead(view, tip, angle, size, size);
}

// The arrow is filled in the shade colour, then outlined in black; the label
// stands beyond the arrow's far end.
void CDrawStyle::DrawLoadArrow(graph2d::Canvas* view, XY point, int kind, double angle, std::string label) {
    // Kind 0 means no arrow, and then the label is dropped too.
    if (!view || kind == 0) return;
    const double length = current.symbolSize > 0 ? current.symbolSize : current.textHeight;
    // Kinds other than 1 and 2, negative ones included, end up centred.
    const int position = kind == 1 ? kArrowFromPoint : kind == 2 ? kArrowToPoint : kArrowCentred;
    const double a = DegToRad(angle);
    // The vector runs against the given angle: length 10 at 90 degrees gives dy = -10.
    const double dx = -length * std::cos(a), dy = -length * std::sin(a);
    view->SetPen(current.shadeColour, 0, kSolid, 0);
    view->DrawArrowVector(point.x, point.y, dx, dy, kDefaultHead, position, 0.0, TRUE);
    view->SetPen(kBlack, 0, kNoFill, 0);
    view->DrawArrowVector(point.x, point.y, dx, dy, kDefaultHead, position, 0.0, TRUE);
    if (label.empty()) return;
    // With dy = -10 and text height 2 the label's y is point.y + 18 - 2. Its x is centred on the
    // point whatever the angle.
    const double y = point.y - 1.8 * dy - current.textHeight;
    const double w = GetTextWidth(view, label, current.textHeight);
    DrawText(view, XY{point.x - w / 2, y}, std::move(label), 0);
}

void CDrawStyle::MarkPoint(graph2d::Canvas* view, XY point, double halfSize, bool withCoordinates, int colour,
                           std::string label) {
    if (!view) return;
    // The fields of current are overwritten below, so the caller's style has to be saved before
    // the first change.
    SaveStyle();
    current.colour = colour;
    current.penFlag = 0;
    ApplyPen(view);
    view->DrawLine(point.x - halfSize, point.y, point.x + halfSize, point.y);
    view->DrawLine(point.x, point.y - halfSize, point.x, point.y + halfSize);
    if (withCoordinates) {
        // A half size of 20 gives a text height of 5. The label is appended to the coordinates, so
        // it appears only together with them.
        current.textHeight = static_cast<float>(0.25 * halfSize);
        DrawText(view, point, "(" + FormatDouble(point.x, 2) + "," + FormatDouble(point.y, 2) + ") " + label, 0);
    }
    RestoreAndApply(view);
}

void CDrawStyle::MarkPoints(graph2d::Canvas* view, XYVector points, double halfSize, bool withCoordinates, int colour,
                            std::string label) {
    if (!view) return;
    // Each mark saves and restores the style itself, so the loop needs no saving of its own.
    for (const XY& p : points) MarkPoint(view, p, halfSize, withCoordinates, colour, label);
}

// The joint colour fills the whole rectangle; the bricks lie on it, and the
// outline is drawn last.
void CDrawStyle::DrawMasonry(graph2d::Canvas* view, XY corner1, XY corner2, int brickColour, int jointColour,
                             int outlineColour, double brickHeight, double brickLength) {
    if (!view) return;
    SaveStyle();
    SetPenAndFill(view, jointColour, 0, jointColour, kSolid);
    DrawRectangle(view, corner1, corner2);
    // A brick height of 100 without a length gives bricks of 200 with joints of 5. For a height of
    // 0 or less the list is empty, and only the joint area and the outline are drawn.
    const XYPairVector bricks = MakeBrickPattern(corner1.x, corner1.y, corner2.x, corner2.y, brickHeight,
                                                 brickLength > 0 ? brickLength : 2 * brickHeight, 0.05 * brickHeight);
    // The brick borders take the joint colour, so they merge with the joints.
    current.colour = jointColour;
    current.lineStyle = 0;
    current.fillColour = brickColour;
    current.fillStyle = kSolid;
    for (const XYPair& brick : bricks) DrawRectangle(view, brick.p1, brick.p2);
    current.fillColour = jointColour;
    current.colour = outlineColour;
    current.lineStyle = 0;
    // The fill must be off here, or the outline's rectangle would cover the bricks.
    current.fillStyle = kNoFill;
    DrawRectangle(view, corner1, corner2);
    RestoreAndApply(view);
}
