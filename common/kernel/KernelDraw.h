#pragma once
// The kernel's drawing library: lines, polylines, filled polygons, circles,
// rectangles and turned texts straight into a device context, in the named
// colours of DrawColors.h. Every primitive makes the pen, brush or font it
// needs for the one call, selects it, draws, selects the old object back and
// deletes its own. Coordinates are device units; colours Windows colour
// values. While a DXF output is open, the primitives write DXF entities
// instead of drawing (DxfOpen).
#include <string>
#include <string_view>

#include "draw/CDC.h"
#include "draw/wingdi.h"

// Line styles of the pen-drawing primitives: the Windows pen styles of the
// same numbers; any other value draws solid.
constexpr int kLineSolid = 0;
constexpr int kLineDash = 1;
constexpr int kLineDot = 2;
constexpr int kLineDashDot = 3;
constexpr int kLineDashDotDot = 4;

// Text alignments the drawings pass to DrawRotatedText (all on the bottom of the text).
constexpr UINT kAlignLeft = TA_LEFT | TA_BOTTOM;      // 8
constexpr UINT kAlignRight = TA_RIGHT | TA_BOTTOM;    // 10
constexpr UINT kAlignCentre = TA_CENTER | TA_BOTTOM;  // 14

// Height (device units) of the number labels and titles of the drawings.
constexpr int kLabelHeight = 15;

// One segment with a pen of width 0 (one pixel).
void DrawLine(HDC hdc, int x1, int y1, int x2, int y2, COLORREF colour, int style);
// One segment with a pen of the given width.
void DrawLineEx(HDC hdc, int x1, int y1, int x2, int y2, int width, COLORREF colour, int style);
// Segments from point i to i + 1 of the first |n| points, a new one-pixel pen
// per segment; a negative n also joins the last point to the first; 0 draws nothing.
void DrawPolyline(HDC hdc, const POINT* points, int n, COLORREF colour, int style);
// Polygon of n points filled with a solid brush; the outline is drawn with
// the pen the context has selected.
void FillPolygon(HDC hdc, const POINT* points, int n, COLORREF colour);
// Ellipse in the box (x - r, y - r, x + r, y + r), filled solid; outline with the current pen.
void FillCircle(HDC hdc, int x, int y, int r, COLORREF colour);
// Rectangle filled solid; outline with the current pen.
void FillRectangle(HDC hdc, int left, int top, int right, int bottom, COLORREF colour);
// Rectangle with a one-pixel pen and a solid brush, both of the colour.
void DrawSolidRectangle(HDC hdc, int left, int top, int right, int bottom, COLORREF colour);
// With the current pen, (x1, y1)-(x1 + 1, y1) and (x2 - 1, y2)-(x2, y2): the two
// end pixels a line leaves out, which also mark a metafile's extent.
void DrawEndPixels(HDC hdc, int x1, int y1, int x2, int y2);
// The text in an "Arial" font of the height (cell height, device units),
// normal weight, turned by the angle in degrees rounded to whole degrees
// (RoundFloatToInt). Sets the text colour and the alignment align | TA_BOTTOM
// and leaves both set in the context.
void DrawRotatedText(HDC hdc, int x, int y, UINT align, double angle, int height, std::string_view text,
                     COLORREF colour);
// Width (device units) of the text as DrawRotatedText writes it upright at
// the height; while a DXF output is open an estimate of 0.6 height per character.
int MeasureTextWidth(HDC hdc, int height, std::string_view text);
// For n > 0 the number n, black, height 15, upright: right-aligned at x - offset
// when x < centreX, else left-aligned at x + offset, bottom at y.
void DrawNumberLabel(HDC hdc, int x, int y, int n, int centreX, int offset);

// DXF output. While it is open, the primitives write entities of layer "1",
// colour 7, into the file instead of drawing (y negated; a circle as 16
// chords, a filled shape as its outline) and DrawEndPixels does nothing. One
// output per process. DxfOpen: false when one is open already or the file
// cannot be created. DxfClose: false when none was open or the file could
// not be written whole.
bool DxfOpen(const std::string& path);
bool DxfClose();
bool DxfIsOpen();

// Routines of the library that nothing in the system calls yet.

// One segment with a solid one-pixel pen.
void DrawSolidLine(HDC hdc, int x1, int y1, int x2, int y2, COLORREF colour);
// DrawPolyline with a pen width.
void DrawPolylineEx(HDC hdc, const POINT* points, int n, int width, COLORREF colour, int style);
// Polygon filled with a hatched brush (HS_ kind) with transparent gaps;
// sets the background mode to TRANSPARENT and leaves it so.
void FillHatchedPolygon(HDC hdc, const POINT* points, int n, int hatch, COLORREF colour);
// DrawRotatedText with the arguments in another order.
void DrawRotatedTextAlt(HDC hdc, int x, int y, std::string_view text, int height, double angle, UINT align,
                        COLORREF colour);
// Turns the point about the origin by the angle (degrees, counter-clockwise
// on the screen): x' = cos x + sin y, y' = cos y - sin x, rounded half away from zero.
void RotatePoint(POINT& point, double angle);
// An "Arial" font of the cell height, the escapement (tenths of a degree,
// also the orientation) and bold when bold is non-zero. FALSE when the
// object holds a font already.
BOOL CreateArialFont(CFont& font, int height, int escapement, int bold);

// The library's stock of GDI objects: brushes (white, grey 244, 192, 160,
// 128, blue, grey 50, black, sky blue twice, green, light green, red, grey
// 247), black solid pens of width 0, 2 and 3, and "Arial" fonts of the text
// height 3, upright and at 90 degrees.
struct KernelDrawObjects {
    enum Brushes {
        kWhite, kGrey244, kGrey192, kGrey160, kGrey128, kBlue, kGrey50, kBlack, kSkyBlue, kSkyBlue2,
        kGreen, kLightGreen, kRed, kGrey247, kBrushCount
    };
    static constexpr int kTextHeight = 3;
    CBrush brushes[kBrushCount];
    CPen pens[3];
    CFont upright;
    CFont turned;
};
// Creates the objects in the current drawing colours (InitDrawColors first).
void CreateDrawObjects(KernelDrawObjects& objects);
// Rectangle filled with brush grey 244 (kind 1), grey 192 (2) or grey 128
// (3) of the objects, outline with the current pen; other kinds draw nothing.
void DrawRectangleStyled(HDC hdc, const KernelDrawObjects& objects, int left, int top, int right, int bottom,
                         int kind);

// Dimension chains. From (x, y) along x (vertical 0) or up along y
// (vertical non-zero) one segment per length: a line, a tick at every
// point and the length ("%g") centred above (left of) its segment, height
// 15. The plain chain draws 5 length units per device unit; the scaled one
// scale device units per length unit. Returns the device length drawn.
int DrawDimensionChain(HDC hdc, int x, int y, const double* lengths, int n, int vertical);
int DrawScaledDimensionChain(HDC hdc, int x, int y, const double* lengths, int n, int vertical, double scale);
// The same along the direction of the angle (degrees, counter-clockwise on
// the screen) with turned three-stroke marks and turned texts; the second
// variant writes the texts on the other side of the line.
int DrawRotatedDimensionChain(HDC hdc, int x, int y, const double* lengths, int n, double angle, double scale);
int DrawRotatedDimensionChainBelow(HDC hdc, int x, int y, const double* lengths, int n, double angle,
                                   double scale);
// The tick at a dimension point: a short stroke across the chain (size
// half its length) and a slanted stroke through the point.
void DrawDimensionTick(HDC hdc, int x, int y, int size, int vertical);
// Three strokes through the point, the middle one across a line of the
// angle's direction and the others slanted at 45 degrees to it, each of length size.
void DrawRotatedMark(HDC hdc, int x, int y, int size, double angle);
// n bolts from (x, y) along x at the spacings (device units, n - 1 of
// them): a cross and a circle of radius r each.
void DrawBoltRow(HDC hdc, int x, int y, const int* spacings, int n, int r);
// A span line from x1 to x2 at height y with end strokes of length size up and down.
void DrawSpanMark(HDC hdc, int x1, int x2, int y, int size);
// The number centred on a span: upright above the span from x = from to
// x = to on the line y = at, or (turned non-zero) turned by 90 degrees left
// of the span from y = from to y = to on the line x = at.
void DrawSpanNumber(HDC hdc, int from, int to, int at, int number, int turned);
// "%2d %s" at the end (x2, y2) of a leader line from (x1, y1).
void DrawLeaderLabel(HDC hdc, int x1, int y1, int x2, int y2, int number, std::string_view text);
// "%2d" at the end of a leader line of length length from (x, y) in the
// direction of the angle (degrees), aligned away from the point.
void DrawDirectedLabel(HDC hdc, int x, int y, double angle, int length, int number);
// A position flag: a leader line from (x, y) up to (x + size, y - size) and
// "%2d" on a short horizontal line there.
void DrawPositionFlag(HDC hdc, int x, int y, int size, int number);
// The text inside the rectangle shrunk by the margin: at its top left
// (corner 0), top right (1), bottom right (2) or bottom left (3).
void DrawMarginText(HDC hdc, const RECT& rect, int margin, int corner, std::string_view text);
// A polygon (ellipse 0) or an ellipse through the box of the first two
// points (ellipse non-zero) from float coordinates scaled by scale and moved
// by (dx, dy), filled in the colour; at most 100 points are taken.
void DrawScaledShape(HDC hdc, const float* x, const float* y, int n, float scale, int dx, int dy, int ellipse,
                     COLORREF colour);
