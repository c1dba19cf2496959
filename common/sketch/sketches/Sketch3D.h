#pragma once
// The free operation of the 3D sketches: an axis cross. The other 3D sketch
// operations (profiles, oriented texts, value diagrams, bars, planes, panels,
// labelled prisms) are members of CDrawStyle.
#include "helpers/XYRecords.h"

namespace graph3d {
class Canvas;
}

// Three edges from the origin along x, y and z, lengths.x, .y and .z long;
// with labels "X", "Y" and "Z" at their ends. Nothing without a control.
void DrawAxisCross3D(graph3d::Canvas* view, XYZ origin, XYZ lengths, bool withLabels);
