#pragma once
// The DXF entities the drawing primitives write while a DXF output is open
// (KernelDraw.h): device coordinates in, y negated in the file. For the
// kernel's drawing code only.
#include <string_view>

#include "draw/wingdi.h"

namespace kernel_dxf {

void Line(double x1, double y1, double x2, double y2);
// A text at its insertion point, height and angle in degrees.
void Text(double x, double y, double height, double angle, std::string_view text);
// A circle as 16 chords.
void Circle(double x, double y, double r);
// The closed outline of n points.
void Polygon(const POINT* points, int n);
void Rectangle(int left, int top, int right, int bottom);

}  // namespace kernel_dxf
