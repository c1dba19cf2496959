#pragma once
// The free 3D symbol operation: defined profiles extruded between two points.
// The drawing style's 3D symbols (bars, supports, marks, masonry walls,
// triangulation) are members of CDrawStyle.
#include "helpers/XYRecords.h"

namespace graph3d {
class Canvas;
}

// Extrudes startProfile from `from` to endProfile at `to` (endProfile -1: the
// start profile at both ends). Needs a control; without one nothing is drawn.
void ExtrudeProfileBetween(graph3d::Canvas* view, XYZ from, XYZ to, int startProfile, int endProfile);
