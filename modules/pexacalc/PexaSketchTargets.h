#pragma once
// What the routines of the punching-shear sketch share: the sizes every part
// derives from the record and DrawScale, the safe rounding, the colours, and
// the calls that put one shape into each target that is present.
#include <string>
#include <vector>

#include "draw/CDC.h"
#include "graphscene/Canvas2D.h"
#include "graphscene/Canvas3D.h"
#include "pexacalc/PexaRecord.h"

namespace pexa_sketch {

// Colours of the 3D scene besides the module's drawing colours (DrawColors.h),
// which every target takes (Windows colour values).
constexpr COLORREF kDefault3D = 0x7A7A7A;        // (122, 122, 122)
constexpr COLORREF kSlabFace3D = 0x01969696;     // (150, 150, 150), secondary part
constexpr COLORREF kSlabDisc3D = 0x01F4F4F4;     // (244, 244, 244), secondary part
constexpr COLORREF kWallBlocks3D = 0x404040;     // (64, 64, 64)
// Line styles of the 2D pen, fill styles of the 2D pen.
constexpr LONG kLineSolid2D = 0;
constexpr LONG kLineEdge2D = 1;  // slab edges and stud rails
constexpr LONG kFillSolid2D = 0;
constexpr LONG kFillNone2D = 3;
// Font of the control texts and dimensions.
constexpr short kFontSize = 15;
constexpr float kText3DHeight = 12.0f;
constexpr double kArrowSize = 3.0;
constexpr short kDimensionKind = 2;

// RoundToInt of a value held to what a drawing area can take (a length
// that is not finite counts 0), so that no input makes the conversion fail.
int Round(double v);

// The sizes of one drawing: s = DrawScale (cm per unit), the factors of a
// column head, the slab radius R, the 3D slab thickness T, the sign S of a
// base slab and the reinforcement level Zr (already signed).
struct Sizes {
    double s = 1.0;
    double k = 5.0;   // 10 with a column head
    double f = 0.2;   // 0.1 with a column head
    int R = 0;
    double T = 0.0;
    int S = 1;
    double Zr = 0.0;
};
Sizes SizesOf(const PexaCalcRecord& r);

// "%.1lf" of the value.
std::string Value1(double v);

// 2D pen (colour, line style, fill style, FALSE); nothing without a control.
void Pen2D(graph2d::Canvas* g, COLORREF colour, LONG lineStyle, LONG fillStyle);
// 3D colour with the sketch's font: (colour, FALSE, "Arial", 15, height).
void Colour3D(graph3d::Canvas* g, COLORREF colour, float textHeight = 0.0f);
// The black text and edge style every 3D value text is preceded by.
void TextStyle3D(graph3d::Canvas* g);
void Text3D(graph3d::Canvas* g, const float p[3], const float d1[3], const float d2[3], const float d3[3],
            const std::string& text);
// The value of the segment p-d1 written at it: along the direction d3 (a unit
// vector), centred on the segment's middle and moved off it by `side` in
// half text heights (pointing away from the body measured), so that a
// reader finds the value at the edge it measures.
void MeasureText3D(graph3d::Canvas* g, const float p[3], const float d1[3], const float side[3], const float d3[3],
                   const std::string& text);
// A 2D dimension with the sketch's font and arrows; nothing without a control.
void Dimension2D(graph2d::Canvas* g, double x1, double y1, double x2, double y2, double dx, double dy, double value,
                 short side);
// Lines of points (x, y, z).
void Polyline3D(graph3d::Canvas* g, const std::vector<float>& xyz);
void Polygon3D(graph3d::Canvas* g, const std::vector<float>& xyz);

// Filled shapes in the sense of the sketch: in the device context the
// module's routine (circle and polygon with the context's pen, the solid
// rectangle in pen and brush of the colour, the open rectangle with the
// context's pen), in the 2D control the shape in the colour and again as a
// black outline.
void FilledCircle(HDC hdc, graph2d::Canvas* g, int x, int y, int radius, COLORREF colour);
void FilledSolidRectangle(HDC hdc, graph2d::Canvas* g, int x1, int y1, int x2, int y2, COLORREF colour);
void FilledOpenRectangle(HDC hdc, graph2d::Canvas* g, int x1, int y1, int x2, int y2, COLORREF colour);
// The polygon filled in the device context and the 2D control (the 2D
// control's fill may differ from the context's, as the walls' do).
void FilledPolygon(HDC hdc, graph2d::Canvas* g, const std::vector<POINT>& points, COLORREF dcColour,
                   COLORREF colour2D);
// A line in the colour: device context one pixel, 2D solid pen.
void Line(HDC hdc, graph2d::Canvas* g, int x1, int y1, int x2, int y2, COLORREF colour);

}  // namespace pexa_sketch
