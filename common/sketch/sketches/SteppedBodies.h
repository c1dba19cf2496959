#pragma once
// The free 3D line grids: lines spanning a quadrilateral and three families
// of lines through a box. The stepped rod and bar are members of CDrawStyle.
#include "helpers/XYRecords.h"

namespace graph3d {
class Canvas;
}

// n + 1 lines from the edge P1-P2 to the edge P4-P3, then n + 1 from P1-P4 to
// P2-P3. Nothing without a control or for n below 0.
void DrawGridQuad3D(graph3d::Canvas* view, XYZ p1, XYZ p2, XYZ p3, XYZ p4, int n);
// Lines along x, y and z through the box with the corner origin and the
// edge lengths sizes, n + 1 of each climbing along a diagonal of the two
// other directions. Nothing without a control or for n below 0.
void DrawGridBox3D(graph3d::Canvas* view, XYZ origin, XYZ sizes, int n);
