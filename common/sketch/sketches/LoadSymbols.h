#pragma once
// The 3D load symbols: a line load between two points and a point load. The
// 2D load symbols are members of CDrawStyle. Values are scaled against ref
// into lengths of size (ref 0 or less: the values are the lengths); pct is
// the head size in percent of size, below 0 the default 20.
#include <string>

#include "helpers/XYRecords.h"

namespace graph3d {
class Canvas;
}

// Nothing when both values are 0 or the points agree to 4 decimals; each
// length is at least 1.5 head sizes.
void DrawLineLoad3D(graph3d::Canvas* view, XYZ p1, XYZ p2, double ref, double size, double q1, double q2, XYZ direction,
                    const std::string& text1, const std::string& text2, double pct);
// An arrow of the length size for any value but 0.
void DrawPointLoad3D(graph3d::Canvas* view, XYZ point, double ref, double size, double value, XYZ direction,
                     const std::string& text, double pct);
