/*
 * Puts the 2D graph control behind a window object: calls go down to the control, events come back
 * up to the dialog's handlers. Create registers the control's window class and makes the window;
 * after that each drawing or setting method asks GetControl for the control of the current window
 * handle and passes its arguments on in the same order. No control pointer is kept, so a call made
 * without a control is dropped, or gives 0 or FALSE where a result is due, and is not replayed
 * later. In the other direction WindowProc turns the control's event message into a call through
 * m_events.
 */
#include "graphics/CQuorvis2D.h"

#include "graph2d/Control.h"
#include "winsys/paths.h"

IMPLEMENT_DYNAMIC(CQuorvis2D, CWnd)

CQuorvis2D::CQuorvis2D() = default;

CQuorvis2D::~CQuorvis2D() = default;

// The class name and the create context are not read: the window is made with kWindowClass
// whatever the caller names. A null windowName is replaced by an empty string before it reaches
// CWnd::Create, whose result is returned unchanged.
BOOL CQuorvis2D::Create(const char*, const char* windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                        CCreateContext*) {
    // Has to come before CWnd::Create, because Windows refuses to create a window of a class it
    // does not know. It runs on each Create, so RegisterWindowClass must put up with repeated
    // calls when a program opens several of these controls.
    graph2d::RegisterWindowClass();
    return CWnd::Create(graph2d::kWindowClass, windowName ? windowName : "", style, rect, parent, id);
}

// The control's events come to its window as a message; this object hears
// them first and hands them to the event map.
LRESULT CQuorvis2D::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Ordinary messages go on to the base class, which keeps the normal window handling working.
    // Event messages end here and do not reach it.
    if (message != graph2d::kEventMessage) return CWnd::WindowProc(message, wParam, lParam);
    // The event is read in place through the pointer in lParam, not copied, so the sender must
    // keep it alive until the handler has returned.
    const graph2d::Event& e = *reinterpret_cast<const graph2d::Event*>(lParam);
    // Each handler is tested first because calling an empty std::function throws
    // std::bad_function_call. The handler's BOOL becomes the result of the message; a handler that
    // is not set and an unknown id both give FALSE.
    switch (e.id) {
        case graph2d::kEventMouseDown: return m_events.onEvent1 ? m_events.onEvent1(e.x, e.y) : FALSE;
        // For this event x and y hold a displacement, not a position: an event with x = 3 and y =
        // -2 calls onEvent2(3, -2), which the handler receives as dx and dy.
        case graph2d::kEventObjectMoved: return m_events.onEvent2 ? m_events.onEvent2(e.x, e.y) : FALSE;
        case graph2d::kEventObjectPicked:
            // The number field changes meaning with the event id: 7 is object 7 in a pick or
            // hover, but command 7 in a menu choice.
            return m_events.onEvent3 ? m_events.onEvent3(e.number, e.x, e.y, e.flag1, e.flag2) : FALSE;
        case graph2d::kEventViewChanged: return m_events.onEvent4 ? m_events.onEvent4() : FALSE;
        case graph2d::kEventMouseMove: return m_events.onEvent5 ? m_events.onEvent5(e.x, e.y) : FALSE;
        case graph2d::kEventObjectHover: return m_events.onEvent6 ? m_events.onEvent6(e.number, e.x, e.y) : FALSE;
        case graph2d::kEventMenuCommand: return m_events.onEvent7 ? m_events.onEvent7(e.number) : FALSE;
        default: return FALSE;
    }
}

// Looks the control up from m_hWnd on each call, so there is no stored pointer to go stale when
// the window is destroyed. The methods here use the result within one call and then let it go; new
// ones should do the same.
graph2d::Control* CQuorvis2D::GetControl() const { return graph2d::FromWindow(m_hWnd); }

BOOL CQuorvis2D::SavePng(std::string_view path) const {
    const graph2d::Control* c = GetControl();
    // The && binds tighter than the ?:, so the result is TRUE only when there is a control and its
    // own SavePng succeeds. Without a control the path is not even converted.
    return c && c->SavePng(win::ToNativePath(path)) ? TRUE : FALSE;
}

void CQuorvis2D::AboutBox() {
    if (auto* control = GetControl()) control->AboutBox();
}

// Acts on the control alone. The handlers in m_events stay set, so they need not be bound again
// after a Clear.
void CQuorvis2D::Clear() {
    if (auto* control = GetControl()) control->Clear();
}

// The flag is not remembered in this object. Set before Create it has no effect on the control
// made later, and the same goes for the other settings below, such as the pen, the view window and
// the coordinate system.
void CQuorvis2D::SetViewFlag(BOOL flag) {
    if (auto* control = GetControl()) control->SetViewFlag(flag);
}

void CQuorvis2D::DrawLine(double x1, double y1, double x2, double y2) {
    if (auto* control = GetControl()) control->DrawLine(x1, y1, x2, y2);
}

// Both VARIANTs are passed by reference and are neither copied nor cleared here, so releasing what
// they hold stays with the caller.
void CQuorvis2D::Dispatch4(const VARIANT& a, const VARIANT& b) {
    if (auto* control = GetControl()) control->Dispatch4(a, b);
}

// Neither n nor the two pointers are checked on the way, so x and y must be valid for the count
// given in n.
void CQuorvis2D::DrawPolygon(LONG n, const double* x, const double* y) {
    if (auto* control = GetControl()) control->DrawPolygon(n, x, y);
}

void CQuorvis2D::DrawRectangle(double x1, double y1, double x2, double y2) {
    if (auto* control = GetControl()) control->DrawRectangle(x1, y1, x2, y2);
}

// The text travels as pointer and length with no terminator promised. Its characters must live
// until the call returns, which a temporary std::string built in the argument list does.
void CQuorvis2D::DrawText(double x, double y, double angle, double height, std::string_view text) {
    if (auto* control = GetControl()) control->DrawText(x, y, angle, height, text);
}

// Unlike the double height of DrawText, pointSize is a short: a caller's 10.5 is cut to 10 before
// it gets here.
void CQuorvis2D::DrawTextPt(double x, double y, double angle, short pointSize, std::string_view text) {
    if (auto* control = GetControl()) control->DrawTextPt(x, y, angle, pointSize, text);
}

void CQuorvis2D::DrawTextInRect(double x1, double y1, double x2, double y2, double angle, double height,
                                std::string_view text) {
    if (auto* control = GetControl()) control->DrawTextInRect(x1, y1, x2, y2, angle, height, text);
}

void CQuorvis2D::Dispatch10(double a, double b, double c, double d, double e, short f, std::string_view text) {
    if (auto* control = GetControl()) control->Dispatch10(a, b, c, d, e, f, text);
}

void CQuorvis2D::DrawDimension(double x1, double y1, double x2, double y2, double dx, double dy, double textHeight,
                               double arrowSize, std::string_view text, short kind, BOOL flag, short side) {
    if (auto* control = GetControl())
        control->DrawDimension(x1, y1, x2, y2, dx, dy, textHeight, arrowSize, text, kind, flag, side);
}

// Has the same argument list as DrawDimension except for the seventh, a short pointSize in place
// of the double textHeight. Numbers convert silently between the two, so a mix-up of the methods
// still compiles.
void CQuorvis2D::DrawDimensionPt(double x1, double y1, double x2, double y2, double dx, double dy, short pointSize,
                                 double arrowSize, std::string_view text, short kind, BOOL flag, short side) {
    if (auto* control = GetControl())
        control->DrawDimensionPt(x1, y1, x2, y2, dx, dy, pointSize, arrowSize, text, kind, flag, side);
}

void CQuorvis2D::Dispatch13(double a, double b, double c, double d, double e, double f, double g, double h,
                            std::string_view text, short i, short j) {
    if (auto* control = GetControl()) control->Dispatch13(a, b, c, d, e, f, g, h, text, i, j);
}

// Differs from Dispatch13 only in g, which is a short here: 2.5 arrives as 2, while Dispatch13
// passes on 2.5.
void CQuorvis2D::Dispatch14(double a, double b, double c, double d, double e, double f, short g, double h,
                            std::string_view text, short i, short j) {
    if (auto* control = GetControl()) control->Dispatch14(a, b, c, d, e, f, g, h, text, i, j);
}

void CQuorvis2D::Refresh() {
    if (auto* control = GetControl()) control->Refresh();
}

// Takes a width and a height, not a right and bottom edge: a window from x = 10 to x = 110 has
// width 100. The values are shorts, so they must stay within -32768 to 32767; 40000 would arrive
// as -25536.
void CQuorvis2D::SetWindowRect(short x, short y, short width, short height) {
    if (auto* control = GetControl()) control->SetWindowRect(x, y, width, height);
}

void CQuorvis2D::SetMouseNavigation(BOOL on) {
    if (auto* control = GetControl()) control->SetMouseNavigation(on);
}

void CQuorvis2D::Dispatch18(LONG a, double b, double c) {
    if (auto* control = GetControl()) control->Dispatch18(a, b, c);
}

void CQuorvis2D::Dispatch19(LONG a, LONG b, double c, double d, double e, double f) {
    if (auto* control = GetControl()) control->Dispatch19(a, b, c, d, e, f);
}

void CQuorvis2D::Dispatch20(LONG a, LONG b, double c, double d, short e, short f) {
    if (auto* control = GetControl()) control->Dispatch20(a, b, c, d, e, f);
}

void CQuorvis2D::SetTextBackground(LONG value, LONG mode) {
    if (auto* control = GetControl()) control->SetTextBackground(value, mode);
}

// The coordinates are floats, not doubles as in DrawLine, and keep about seven significant digits:
// 16777217 arrives as 16777216. Large drawing coordinates can therefore shift slightly against
// lines drawn at the same place.
void CQuorvis2D::DrawArrow(float x, float y, float dx, float dy, float length, std::string_view text) {
    if (auto* control = GetControl()) control->DrawArrow(x, y, dx, dy, length, text);
}

void CQuorvis2D::DrawDimensionTwoTexts(float x1, float y1, float x2, float y2, float dx, float dy, float size1,
                                       float size2, std::string_view text1, std::string_view text2) {
    if (auto* control = GetControl())
        control->DrawDimensionTwoTexts(x1, y1, x2, y2, dx, dy, size1, size2, text1, text2);
}

void CQuorvis2D::DrawArc(double cx, double cy, double sx, double sy, double ex, double ey) {
    if (auto* control = GetControl()) control->DrawArc(cx, cy, sx, sy, ex, ey);
}

void CQuorvis2D::ResetPickPoint(double x, double y, short flag) {
    if (auto* control = GetControl()) control->ResetPickPoint(x, y, flag);
}

void CQuorvis2D::SetSelectionMode(BOOL on) {
    if (auto* control = GetControl()) control->SetSelectionMode(on);
}

void CQuorvis2D::Dispatch27(LONG a) {
    if (auto* control = GetControl()) control->Dispatch27(a);
}

void CQuorvis2D::SetPickMode(LONG mode) {
    if (auto* control = GetControl()) control->SetPickMode(mode);
}

void CQuorvis2D::DrawPoint(double x, double y, double size) {
    if (auto* control = GetControl()) control->DrawPoint(x, y, size);
}

void CQuorvis2D::SetCaption(std::string_view text, short position, short size) {
    if (auto* control = GetControl()) control->SetCaption(text, position, size);
}

// Without a control the width is 0, so a caller that divides by it or scales to it has to handle
// that value.
double CQuorvis2D::GetTextWidth(double height, std::string_view text) {
    auto* control = GetControl();
    return control ? control->GetTextWidth(height, text) : 0;
}

double CQuorvis2D::Dispatch32(short a, std::string_view text) {
    auto* control = GetControl();
    return control ? control->Dispatch32(a, text) : 0;
}

// Has the same signature as Dispatch32, so the compiler cannot catch one being called for the
// other.
double CQuorvis2D::Dispatch33(short a, std::string_view text) {
    auto* control = GetControl();
    return control ? control->Dispatch33(a, text) : 0;
}

void CQuorvis2D::SetViewWindow(double x1, double y1, double x2, double y2) {
    if (auto* control = GetControl()) control->SetViewWindow(x1, y1, x2, y2);
}

void CQuorvis2D::SetPen(LONG colour, LONG lineStyle, LONG fillStyle, BOOL flag) {
    if (auto* control = GetControl()) control->SetPen(colour, lineStyle, fillStyle, flag);
}

void CQuorvis2D::ResetPickRect(double x1, double y1, double x2, double y2, LONG a, LONG b) {
    if (auto* control = GetControl()) control->ResetPickRect(x1, y1, x2, y2, a, b);
}

// Colour, line style and fill style come in the same order as in SetPen, but after the object
// number. All four are LONGs, so swapped arguments compile without a warning.
void CQuorvis2D::SetObjectStyle(LONG number, LONG colour, LONG lineStyle, LONG fillStyle) {
    if (auto* control = GetControl()) control->SetObjectStyle(number, colour, lineStyle, fillStyle);
}

void CQuorvis2D::SaveMetafile(std::string_view path) {
    if (auto* control = GetControl()) control->SaveMetafile(path);
}

void CQuorvis2D::SetCoordinateSystem(double ox, double oy, double xx, double xy, double yx, double yy) {
    if (auto* control = GetControl()) control->SetCoordinateSystem(ox, oy, xx, xy, yx, yy);
}

void CQuorvis2D::Dispatch40(double a, double b, double c, double d, double e, std::string_view text) {
    if (auto* control = GetControl()) control->Dispatch40(a, b, c, d, e, text);
}

// The pointer b is not const, so the control is free to write through it; the caller's own array
// is handed over, not a copy.
void CQuorvis2D::Dispatch41(LONG a, double* b, double c, double d, LONG e, LONG f) {
    if (auto* control = GetControl()) control->Dispatch41(a, b, c, d, e, f);
}

void CQuorvis2D::Dispatch42(LONG a, double* b, double c, double d, LONG e, LONG f, std::string_view text, double g,
                            double h) {
    if (auto* control = GetControl()) control->Dispatch42(a, b, c, d, e, f, text, g, h);
}

void CQuorvis2D::SetHoverInfo(BOOL on, LONG milliseconds) {
    if (auto* control = GetControl()) control->SetHoverInfo(on, milliseconds);
}

void CQuorvis2D::SetHoverText(std::string_view text) {
    if (auto* control = GetControl()) control->SetHoverText(text);
}

void CQuorvis2D::DrawArrowVector(double x, double y, double dx, double dy, double head, double position, double third,
                                 BOOL filled) {
    if (auto* control = GetControl()) control->DrawArrowVector(x, y, dx, dy, head, position, third, filled);
}

void CQuorvis2D::Dispatch46(LONG a, double* b, double c, double d, LONG e) {
    if (auto* control = GetControl()) control->Dispatch46(a, b, c, d, e);
}

LONG CQuorvis2D::Dispatch47(double a) {
    auto* control = GetControl();
    return control ? control->Dispatch47(a) : 0;
}

void CQuorvis2D::Dispatch48(double a, LONG* b) {
    if (auto* control = GetControl()) control->Dispatch48(a, b);
}

void CQuorvis2D::Dispatch49() {
    if (auto* control = GetControl()) control->Dispatch49();
}

// With no control nothing is written through c and d, and there is no return value to tell, so
// callers should give both variables a value first.
void CQuorvis2D::Dispatch50(double a, LONG b, double* c, double* d) {
    if (auto* control = GetControl()) control->Dispatch50(a, b, c, d);
}

// The four outputs are left untouched when there is no control. Initialise them before the call,
// or check GetControl first.
void CQuorvis2D::GetViewWindow(double* xmin, double* ymin, double* xmax, double* ymax) {
    if (auto* control = GetControl()) control->GetViewWindow(xmin, ymin, xmax, ymax);
}

void CQuorvis2D::Dispatch52(BOOL a) {
    if (auto* control = GetControl()) control->Dispatch52(a);
}

// A choice from the menu comes back through WindowProc as kEventMenuCommand and ends in onEvent7,
// so that handler must be bound for the item to have an effect in the dialog.
void CQuorvis2D::AddMenuItem(std::string_view text, LONG id, BOOL enabled, BOOL checked) {
    if (auto* control = GetControl()) control->AddMenuItem(text, id, enabled, checked);
}

// Each label follows the flag of its own axis: x flag, x label, y flag, y label.
void CQuorvis2D::ShowAxes(BOOL show, BOOL xReversed, std::string_view xLabel, BOOL yReversed, std::string_view yLabel) {
    if (auto* control = GetControl()) control->ShowAxes(show, xReversed, xLabel, yReversed, yLabel);
}

void CQuorvis2D::FitView() {
    if (auto* control = GetControl()) control->FitView();
}

void CQuorvis2D::Dispatch56(std::string_view text) {
    if (auto* control = GetControl()) control->Dispatch56(text);
}

// Shares its argument list with Dispatch40; only the method name decides which call the control
// receives.
void CQuorvis2D::Dispatch57(double a, double b, double c, double d, double e, std::string_view text) {
    if (auto* control = GetControl()) control->Dispatch57(a, b, c, d, e, text);
}
