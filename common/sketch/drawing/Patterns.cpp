#include "sketch/drawing/Patterns.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "helpers/PointTransforms.h"
#include "helpers/SmallMaths.h"

void MakeZigzagLine(XYVector& out, XY p1, XY p2, int teeth, double amplitude) {
    const double step = Distance(p1.x, p1.y, p2.x, p2.y) / teeth;
    if (amplitude <= 0) amplitude = 2 * step;
    // Built along the local y axis, then turned onto the line.
    XYVector points{XY{0, 0}};
    for (int i = 0; i < teeth; ++i) points.push_back(XY{i % 2 == 0 ? -amplitude / 2 : amplitude / 2, (i + 0.5) * step});
    RotateTranslate(points, DirectionAngle(p1.x, p1.y, p2.x, p2.y) - std::numbers::pi / 2, p1.x, p1.y);
    points.push_back(p2);
    out.insert(out.end(), points.begin(), points.end());
}

XYPairVector MakeBrickPattern(double x1, double y1, double x2, double y2, double brickHeight, double brickLength,
                              double joint) {
    XYPairVector bricks;
    if (brickLength == 0 || brickHeight == 0) return bricks;
    // A row clipped at the top edge (a brick at the right edge) is followed by
    // one a joint further: with a negative joint that one is clipped again, for ever.
    if (!(brickHeight > 0) || joint < 0) return bricks;
    const double xmin = std::min(x1, x2), xmax = std::max(x1, x2);
    const double ymin = std::min(y1, y2), ymax = std::max(y1, y2);
    const double width = xmax - xmin;
    const double unit = brickLength > 0 ? brickLength : 2 * brickHeight;
    // Where the first brick of the odd and of the even rows ends: the bond.
    double oddEnd = xmin + (width - std::trunc(width / unit) * unit) / 2;
    double evenEnd = oddEnd + unit / 2;
    if (brickLength > width) oddEnd = evenEnd = xmax;

    double bottom = ymin;
    for (int row = 0;; ++row) {
        const double top = std::min(ymax, bottom + brickHeight);
        const double firstEnd = row == 0 ? xmin + unit : row % 2 == 1 ? oddEnd : evenEnd;
        double right = std::min(xmax, firstEnd);
        bricks.push_back(XYPair{XY{xmin, bottom}, XY{right, top}});
        while (right + joint < xmax) {
            const double left = right + joint;
            right = std::min(xmax, left + unit);
            bricks.push_back(XYPair{XY{left, bottom}, XY{right, top}});
        }
        bottom = top + joint;
        if (!(bottom < ymax)) break;
    }
    return bricks;
}
