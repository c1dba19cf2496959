#pragma once
// The inclined scheme: three bodies about a face that leaves the origin at an
// angle to the vertical, two area-load bands above them, two heights and an
// angle. One point construction serves the 2D drawing (a member of
// CDrawStyle) and the 3D one here.
#include "helpers/XYRecords.h"

namespace graph2d {
class Canvas;
}
namespace graph3d {
class Canvas;
}

// The scheme's points for the basic size a, the heights h1 and h2, the face's
// angle alpha from the vertical (taken as 0 from 90 degrees on either way),
// the angle beta and the length L; P holds 11, S 8 and U 4 points. The symbol
// size 0.08 a goes to symbolSize.
void BuildInclinedScheme(XY P[11], XY S[8], XY U[4], double a, double h1, double h2, double alpha, double beta,
                         double L, double& symbolSize);

// The scheme's bodies extruded from z = 0 to -a in the 3D control, with the
// height texts and the loads as value diagrams; the 2D control only gives the
// text height (textPercent x 4 % of its fitted view's height). Returns the
// frame's corners; nothing and ((0, 0), (0, 0)) without a 3D control.
XYPair DrawInclinedScheme3D(graph3d::Canvas* view3D, graph2d::Canvas* view2D, double a, double h1, double h2, double alpha,
                            double beta, double q1, double q2, double L, bool showDimensions, bool showLoads,
                            double textPercent);
