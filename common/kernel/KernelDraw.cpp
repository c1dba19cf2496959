// The drawing primitives over a device context, and their DXF form.
#include "kernel/KernelDraw.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "draw/Fonts.h"
#include "kernel/DrawColors.h"
#include "kernel/KernelDrawDxf.h"
#include "kernel/KernelHelpers.h"

namespace {

// A circle in DXF: 16 chords.
constexpr int kDxfChords = 16;
constexpr double kDxfChordStep = 0.3926991;  // 2 pi / 16

// A failed write stays recorded in the flag until the output is closed, because the drawing
// primitives return no error of their own.
struct DxfOutput {
    FILE* file = nullptr;
    bool failed = false;
};

DxfOutput& Dxf() {
    static DxfOutput output;
    return output;
}

// Without an open file this does nothing. A short write only sets the flag, and later entities are
// still attempted.
void DxfWrite(const std::string& text) {
    DxfOutput& d = Dxf();
    if (d.file && std::fwrite(text.data(), 1, text.size(), d.file) != text.size()) d.failed = true;
}

std::string Format(const char* format, double a, double b, double c, double d) {
    char buf[256];
    std::snprintf(buf, sizeof buf, format, a, b, c, d);
    return buf;
}

// DXF text of release 12 is single-byte; every other character goes as the
// \U+XXXX escape that CAD programs read.
std::string DxfText(std::string_view text) {
    std::string out;
    for (char32_t c : draw::DecodeUtf8(text)) {
        // Control characters match neither branch and are dropped. A line break inside the text
        // would otherwise split the DXF pairs of code line and value line.
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else if (c >= 0x20) {
            // Four hex digits at least: U+00E4 becomes \U+00E4.
            char buf[16];
            std::snprintf(buf, sizeof buf, "\\U+%04X", static_cast<unsigned>(c));
            out += buf;
        }
    }
    return out;
}

// The range check matters because the next Windows pen style, 5, is the null pen, which draws
// nothing.
int PenStyle(int style) { return style >= kLineSolid && style <= kLineDashDotDot ? style : PS_SOLID; }

// Gives null for a null handle, so each primitive tests the result before drawing.
CDC* Dc(HDC hdc) { return hdc ? CDC::FromHandle(hdc) : nullptr; }

// Selects an object for the lifetime of the guard and the old one back afterwards.
template <typename Object>
class Selected {
public:
    // Declare the guard after the pen, brush or font it selects. Locals are destroyed in reverse
    // order, so the old object is back in the context before the selected one is deleted. GDI does
    // not delete an object properly while it is selected.
    Selected(CDC& dc, Object& object) : m_dc(dc), m_old(dc.SelectObject(&object)) {}
    ~Selected() {
        if (m_old) m_dc.SelectObject(m_old);
    }
    // A copy would select the old object back a second time.
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    CDC& m_dc;
    Object* m_old;
};

}  // namespace

// --- DXF ---------------------------------------------------------------------

bool DxfOpen(const std::string& path) {
    DxfOutput& d = Dxf();
    // A second open is refused and leaves the running output as it is.
    if (d.file) return false;
    // Binary mode keeps the line ends as the single \n written below.
    d.file = std::fopen(path.c_str(), "wb");
    if (!d.file) return false;
    d.failed = false;
    // The ENTITIES section stays open for the primitives to append to, and DxfClose ends it. A
    // failure in this write is first reported by DxfClose.
    DxfWrite("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n");
    return true;
}

bool DxfClose() {
    DxfOutput& d = Dxf();
    if (!d.file) return false;
    DxfWrite("0\nENDSEC\n0\nEOF\n");
    // The flush brings out errors still hidden in the stream's buffer. Closing is a statement of
    // its own so that the file is released even when writing has failed.
    const bool ok = !d.failed && std::fflush(d.file) == 0;
    const bool closed = std::fclose(d.file) == 0;
    d.file = nullptr;
    d.failed = false;
    return ok && closed;
}

bool DxfIsOpen() { return Dxf().file != nullptr; }

namespace kernel_dxf {

// Device y grows downwards and DXF y upwards, hence the negated y.
void Line(double x1, double y1, double x2, double y2) {
    DxfWrite(Format("0\nLINE\n8\n1\n62\n7\n10\n%.5f\n20\n%.5f\n30\n0.\n11\n%.5f\n21\n%.5f\n31\n0.\n", x1, -y1, x2,
                    -y2));
}

void Text(double x, double y, double height, double angle, std::string_view text) {
    char head[128];
    // Only the numbers go through the fixed buffers. The text is joined between head and tail as a
    // string, so its length is not limited by them.
    std::snprintf(head, sizeof head, "0\nTEXT\n8\n1\n62\n7\n40\n%.5f\n50\n%.2f\n1\n", height, angle);
    char tail[128];
    std::snprintf(tail, sizeof tail, "\n7\nSTANDARD\n72\n0\n10\n%.3f\n20\n%.3f\n30\n0.\n", x, -y);
    DxfWrite(head + DxfText(text) + tail);
}

void Circle(double x, double y, double r) {
    for (int k = 0; k < kDxfChords; ++k) {
        // For radius 10 about the origin, the first chord runs from (10, 0) to (9.239, 3.827)
        // before y is negated.
        const double a = k * kDxfChordStep, b = (k + 1) * kDxfChordStep;
        Line(x + r * std::cos(a), y + r * std::sin(a), x + r * std::cos(b), y + r * std::sin(b));
    }
}

void Polygon(const POINT* points, int n) {
    for (int i = 0; i < n; ++i) {
        const POINT& p = points[i];
        // The modulo closes the outline: with four points, the last pass joins point 3 to point 0.
        const POINT& q = points[(i + 1) % n];
        Line(p.x, p.y, q.x, q.y);
    }
}

void Rectangle(int left, int top, int right, int bottom) {
    // The corners must go round the rectangle in order, since Polygon joins neighbours.
    const POINT corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    Polygon(corners, 4);
}

}  // namespace kernel_dxf

// --- primitives ----------------------------------------------------------------

void DrawLine(HDC hdc, int x1, int y1, int x2, int y2, COLORREF colour, int style) {
    DrawLineEx(hdc, x1, y1, x2, y2, 0, colour, style);
}

void DrawLineEx(HDC hdc, int x1, int y1, int x2, int y2, int width, COLORREF colour, int style) {
    // The DXF test comes before the device context is looked at, here and in the other primitives,
    // so a null hdc will do while a DXF output is open. Width, colour and style are not passed on
    // to the file.
    if (DxfIsOpen()) return kernel_dxf::Line(x1, y1, x2, y2);
    CDC* dc = Dc(hdc);
    if (!dc) return;
    CPen pen(PenStyle(style), width, colour);
    Selected<CPen> use(*dc, pen);
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
}

void DrawPolyline(HDC hdc, const POINT* points, int n, COLORREF colour, int style) {
    DrawPolylineEx(hdc, points, n, 0, colour, style);
}

void FillPolygon(HDC hdc, const POINT* points, int n, COLORREF colour) {
    // Unlike the polylines, a negative n is not a request to close the shape. It draws nothing.
    if (!points || n < 2) return;
    if (DxfIsOpen()) return kernel_dxf::Polygon(points, n);
    CDC* dc = Dc(hdc);
    if (!dc) return;
    CBrush brush(colour);
    Selected<CBrush> use(*dc, brush);
    dc->Polygon(points, n);
}

void FillCircle(HDC hdc, int x, int y, int r, COLORREF colour) {
    if (DxfIsOpen()) return kernel_dxf::Circle(x, y, r);
    CDC* dc = Dc(hdc);
    if (!dc) return;
    CBrush brush(colour);
    Selected<CBrush> use(*dc, brush);
    dc->Ellipse(x - r, y - r, x + r, y + r);
}

void FillRectangle(HDC hdc, int left, int top, int right, int bottom, COLORREF colour) {
    if (DxfIsOpen()) return kernel_dxf::Rectangle(left, top, right, bottom);
    CDC* dc = Dc(hdc);
    if (!dc) return;
    CBrush brush(colour);
    Selected<CBrush> use(*dc, brush);
    dc->Rectangle(left, top, right, bottom);
}

void DrawSolidRectangle(HDC hdc, int left, int top, int right, int bottom, COLORREF colour) {
    if (DxfIsOpen()) return kernel_dxf::Rectangle(left, top, right, bottom);
    CDC* dc = Dc(hdc);
    if (!dc) return;
    CPen pen(PS_SOLID, 0, colour);
    CBrush brush(colour);
    // Two guards can share the context: the brush is put back first, then the pen, and only then
    // are both objects deleted.
    Selected<CPen> usePen(*dc, pen);
    Selected<CBrush> useBrush(*dc, brush);
    dc->Rectangle(left, top, right, bottom);
}

void DrawEndPixels(HDC hdc, int x1, int y1, int x2, int y2) {
    if (DxfIsOpen()) return;
    CDC* dc = Dc(hdc);
    if (!dc) return;
    // LineTo leaves out its end point, so each pair sets one pixel. With x1 = 10 and x2 = 50 these
    // are pixels 10 and 49.
    dc->MoveTo(x1, y1);
    dc->LineTo(x1 + 1, y1);
    dc->MoveTo(x2 - 1, y2);
    dc->LineTo(x2, y2);
}

void DrawRotatedText(HDC hdc, int x, int y, UINT align, double angle, int height, std::string_view text,
                     COLORREF colour) {
    const int degrees = RoundFloatToInt(static_cast<float>(angle));
    if (DxfIsOpen()) return kernel_dxf::Text(x, y, height, degrees, text);
    CDC* dc = Dc(hdc);
    if (!dc) return;
    CFont font;
    // The font takes tenths of a degree: an angle of 89.6 is rounded to 90 and passed as 900.
    CreateArialFont(font, height, degrees * 10, 0);
    Selected<CFont> use(*dc, font);
    dc->SetTextColor(colour);
    dc->SetTextAlign(align | TA_BOTTOM);
    dc->TextOut(x, y, text);
}

int MeasureTextWidth(HDC hdc, int height, std::string_view text) {
    CDC* dc = Dc(hdc);
    // Also the fallback for a null context. Characters are counted after decoding, not bytes, so
    // an umlaut counts once: four characters at height 15 give 36.
    if (DxfIsOpen() || !dc) return static_cast<int>(std::lround(0.6 * height * draw::DecodeUtf8(text).size()));
    CFont font;
    CreateArialFont(font, height, 0, 0);
    Selected<CFont> use(*dc, font);
    return dc->GetTextExtent(text).cx;
}

void DrawNumberLabel(HDC hdc, int x, int y, int n, int centreX, int offset) {
    if (n <= 0) return;
    const std::string text = std::to_string(n);
    // The label is moved away from the centre, to the left for points left of it. A point exactly
    // on centreX gets its label on the right.
    if (x < centreX)
        DrawRotatedText(hdc, x - offset, y, TA_RIGHT, 0.0, kLabelHeight, text, ColorBlack);
    else
        DrawRotatedText(hdc, x + offset, y, TA_LEFT, 0.0, kLabelHeight, text, ColorBlack);
}

// --- the routines nothing calls yet --------------------------------------------

void DrawSolidLine(HDC hdc, int x1, int y1, int x2, int y2, COLORREF colour) {
    DrawLineEx(hdc, x1, y1, x2, y2, 0, colour, kLineSolid);
}

void DrawPolylineEx(HDC hdc, const POINT* points, int n, int width, COLORREF colour, int style) {
    if (!points || n == 0) return;
    // The sign of n only asks for closing. With n = -4, three segments join points 0 to 3 and a
    // fourth returns to point 0; a single point draws nothing.
    const int count = std::abs(n);
    for (int i = 0; i + 1 < count; ++i)
        DrawLineEx(hdc, points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, width, colour, style);
    if (n < 0 && count > 1)
        DrawLineEx(hdc, points[count - 1].x, points[count - 1].y, points[0].x, points[0].y, width, colour, style);
}

void FillHatchedPolygon(HDC hdc, const POINT* points, int n, int hatch, COLORREF colour) {
    if (!points || n < 2) return;
    if (DxfIsOpen()) return kernel_dxf::Polygon(points, n);
    CDC* dc = Dc(hdc);
    if (!dc) return;
    dc->SetBkMode(TRANSPARENT);
    CBrush brush(hatch, colour);
    Selected<CBrush> use(*dc, brush);
    dc->Polygon(points, n);
}

void DrawRotatedTextAlt(HDC hdc, int x, int y, std::string_view text, int height, double angle, UINT align,
                        COLORREF colour) {
    DrawRotatedText(hdc, x, y, align, angle, height, text, colour);
}

void RotatePoint(POINT& point, double angle) {
    const double a = angle * 3.14159265358979323846 / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    // Both coordinates are copied first, because point.x is overwritten before the new y is
    // computed. Turning (10, 0) by 90 degrees gives (0, -10), which is up on the screen.
    const double x = point.x, y = point.y;
    point.x = RoundHalfAway(c * x + s * y);
    point.y = RoundHalfAway(c * y - s * x);
}

BOOL CreateArialFont(CFont& font, int height, int escapement, int bold) {
    // The angle is passed as escapement and as orientation, so the characters turn together with
    // the line of text.
    return font.CreateFont(height, 0, escapement, escapement, bold ? FW_BOLD : FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0,
                           0, 0, 0, "Arial");
}

void CreateDrawObjects(KernelDrawObjects& o) {
    // The order must match the Brushes enum, because DrawRectangleStyled picks its brush by that
    // index.
    const COLORREF colours[KernelDrawObjects::kBrushCount] = {
        ColorWhite, ColorGrey244, ColorGrey192, ColorGrey160, ColorGrey128, ColorBlue,       ColorGrey50,
        ColorBlack, ColorSkyBlue, ColorSkyBlue, ColorGreen,   ColorLightGreen, ColorRed,     ColorGrey247};
    for (int i = 0; i < KernelDrawObjects::kBrushCount; ++i) {
        // Deleting first lets the function run again, for instance after the colours have changed.
        // None of the objects may be selected in a context at that time.
        o.brushes[i].DeleteObject();
        o.brushes[i].CreateSolidBrush(colours[i]);
    }
    const int widths[3] = {0, 2, 3};
    for (int i = 0; i < 3; ++i) {
        o.pens[i].DeleteObject();
        o.pens[i].CreatePen(PS_SOLID, widths[i], ColorBlack);
    }
    o.upright.DeleteObject();
    o.turned.DeleteObject();
    CreateArialFont(o.upright, KernelDrawObjects::kTextHeight, 0, 0);
    CreateArialFont(o.turned, KernelDrawObjects::kTextHeight, 900, 0);
}

void DrawRectangleStyled(HDC hdc, const KernelDrawObjects& o, int left, int top, int right, int bottom, int kind) {
    // Entry 0 only fills the place of kind 0, which the range check below turns away. Kind 2, for
    // example, leads to brushes[2].
    static const int kBrushOfKind[4] = {-1, KernelDrawObjects::kGrey244, KernelDrawObjects::kGrey192,
                                        KernelDrawObjects::kGrey128};
    if (kind < 1 || kind > 3) return;
    if (DxfIsOpen()) return kernel_dxf::Rectangle(left, top, right, bottom);
    CDC* dc = Dc(hdc);
    if (!dc) return;
    // The cast serves SelectObject, which is handed a non-const pointer; the brush itself is not
    // changed here.
    CBrush* brush = const_cast<CBrush*>(&o.brushes[kBrushOfKind[kind]]);
    if (!brush->GetSafeHandle()) return;  // CreateDrawObjects has not run
    CBrush* old = dc->SelectObject(brush);
    dc->Rectangle(left, top, right, bottom);
    // The brush belongs to the caller's stock, so it is only deselected and not deleted. Left
    // selected, it would be in the way of the next CreateDrawObjects.
    if (old) dc->SelectObject(old);
}
