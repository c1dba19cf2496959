/*
 * Wraps the 3D graph control in a window object in the same way as the 2D class: Create makes the
 * window, and the methods then find the control through its handle and forward their arguments
 * unchanged. Geometry goes down as plain float arrays with separate counts, which are not checked
 * or copied on the way, so the caller answers for their size and lifetime. Calls without a control
 * do nothing, or return 0 or FALSE where a result is due. Coming back up, WindowProc passes on a
 * single kind of event, the menu command.
 */
#include "graphics/CQuorvis3D.h"

#include "graph3d/Control.h"
#include "winsys/paths.h"

IMPLEMENT_DYNAMIC(CQuorvis3D, CWnd)

CQuorvis3D::CQuorvis3D() = default;

CQuorvis3D::~CQuorvis3D() = default;

// Neither the class name nor the create context is used; kWindowClass decides which control
// appears. FALSE from CWnd::Create goes straight back to the caller, and drawing calls made after
// such a failure find no control.
BOOL CQuorvis3D::Create(const char*, const char* windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                        CCreateContext*) {
    // The class must be known to Windows before the window is created, or the creation fails.
    graph3d::RegisterWindowClass();
    return CWnd::Create(graph3d::kWindowClass, windowName ? windowName : "", style, rect, parent, id);
}

// The control's events come to its window as a message; this object hears
// them first and hands them to the event map.
LRESULT CQuorvis3D::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages other than the control's own keep their usual handling in the base class.
    if (message != graph3d::kEventMessage) return CWnd::WindowProc(message, wParam, lParam);
    const graph3d::Event& e = *reinterpret_cast<const graph3d::Event*>(lParam);
    // The id and the handler are tested together, so a menu command with no handler bound falls
    // through to the same FALSE as any other event. Note the numbering: onEvent1 is the menu
    // command here, while in the 2D class it is the mouse press and the menu command is onEvent7.
    if (e.id == graph3d::kEventMenuCommand && m_events.onEvent1) return m_events.onEvent1(e.number);
    return FALSE;
}

// Depends on m_hWnd alone, so the answer follows the window: the lookup is repeated for each call
// and the methods keep no copy of the pointer.
graph3d::Control* CQuorvis3D::GetControl() const { return graph3d::FromWindow(m_hWnd); }

BOOL CQuorvis3D::SavePng(std::string_view path) const {
    const graph3d::Control* c = GetControl();
    // The path is converted to its native form only after a control has been found; a missing
    // control and a failed write both come back as FALSE.
    return c && c->SavePng(win::ToNativePath(path)) ? TRUE : FALSE;
}

void CQuorvis3D::AboutBox() {
    if (auto* control = GetControl()) control->AboutBox();
}

void CQuorvis3D::Refresh() {
    if (auto* control = GetControl()) control->Refresh();
}

// The count is a short, so one call can take at most 32767: 70000 would arrive as 4464. The points
// array must be large enough for n, since no length is passed with it.
void CQuorvis3D::DrawPolyline(short n, const float* points) {
    if (auto* control = GetControl()) control->DrawPolyline(n, points);
}

void CQuorvis3D::DrawPolygon(short n, const float* points, BOOL filled) {
    if (auto* control = GetControl()) control->DrawPolygon(n, points, filled);
}

void CQuorvis3D::DrawBox(const float* box, BOOL a, BOOL b) {
    if (auto* control = GetControl()) control->DrawBox(box, a, b);
}

// Returns the control's number as it is, or 0 without a control. The count is a LONG here, not a
// short as in DrawPolygon.
LONG CQuorvis3D::DefineProfile(LONG n, const float* planePoints) {
    auto* control = GetControl();
    return control ? control->DefineProfile(n, planePoints) : 0;
}

// The two profiles are given as LONG numbers, not as point arrays, so the outlines themselves have
// to be known to the control before this call.
void CQuorvis3D::ExtrudeProfile(const float* from, const float* to, LONG startProfile, LONG endProfile, float turn) {
    if (auto* control = GetControl()) control->ExtrudeProfile(from, to, startProfile, endProfile, turn);
}

void CQuorvis3D::SetWindowRect(short x, short y, short width, short height) {
    if (auto* control = GetControl()) control->SetWindowRect(x, y, width, height);
}

void CQuorvis3D::Dispatch8(short a) {
    if (auto* control = GetControl()) control->Dispatch8(a);
}

void CQuorvis3D::Dispatch9(float* a, std::string_view text) {
    if (auto* control = GetControl()) control->Dispatch9(a, text);
}

void CQuorvis3D::Dispatch10(LONG a, float* b, LONG c, float d) {
    if (auto* control = GetControl()) control->Dispatch10(a, b, c, d);
}

// Four pointers of the same type follow one another, so the compiler cannot notice swapped axes;
// keep the order origin, x, y, z.
void CQuorvis3D::SetCoordinateSystem(const float* origin, const float* xAxis, const float* yAxis, const float* zAxis,
                                     BOOL flag) {
    if (auto* control = GetControl()) control->SetCoordinateSystem(origin, xAxis, yAxis, zAxis, flag);
}

void CQuorvis3D::SetBackground(LONG colour) {
    if (auto* control = GetControl()) control->SetBackground(colour);
}

void CQuorvis3D::DrawArrow(const float* point, const float* vector, float head, float width, std::string_view text) {
    if (auto* control = GetControl()) control->DrawArrow(point, vector, head, width, text);
}

void CQuorvis3D::DrawDimension(const float* p1, const float* p2, const float* p3, float a, float b, float c, LONG kind,
                               std::string_view text1, std::string_view text2) {
    if (auto* control = GetControl()) control->DrawDimension(p1, p2, p3, a, b, c, kind, text1, text2);
}

void CQuorvis3D::DrawValueDiagram(LONG n, const float* points, const float* values, float scale, const float* direction,
                                  std::string_view text) {
    if (auto* control = GetControl()) control->DrawValueDiagram(n, points, values, scale, direction, text);
}

void CQuorvis3D::SetColor(LONG colour, BOOL reflective, std::string_view fontName, short fontSize, float textHeight) {
    if (auto* control = GetControl()) control->SetColor(colour, reflective, fontName, fontSize, textHeight);
}

void CQuorvis3D::DrawText(const float* point, std::string_view text) {
    if (auto* control = GetControl()) control->DrawText(point, text);
}

void CQuorvis3D::DrawTextOriented(const float* point, const float* d1, const float* d2, const float* d3,
                                  std::string_view text) {
    if (auto* control = GetControl()) control->DrawTextOriented(point, d1, d2, d3, text);
}

void CQuorvis3D::SetEdgeStyle(LONG colour, BOOL show, short width, float value) {
    if (auto* control = GetControl()) control->SetEdgeStyle(colour, show, width, value);
}

// The position comes before the text, the reverse of SetCaption in the 2D class, which also takes
// a size.
void CQuorvis3D::SetCaption(short position, std::string_view text) {
    if (auto* control = GetControl()) control->SetCaption(position, text);
}

void CQuorvis3D::DrawMomentArrow(const float* point, const float* vector, float size, std::string_view text1,
                                 std::string_view text2, std::string_view text3) {
    if (auto* control = GetControl()) control->DrawMomentArrow(point, vector, size, text1, text2, text3);
}

void CQuorvis3D::DrawPrism(const float* origin, const float* edge1, const float* edge2, float depth, BOOL flag) {
    if (auto* control = GetControl()) control->DrawPrism(origin, edge1, edge2, depth, flag);
}

// Three independent switches, unlike the 2D Clear, which takes none. Even with removeMenu set, the
// handler in m_events stays bound, because it belongs to this object and not to the control.
void CQuorvis3D::Clear(BOOL resetView, BOOL removeObjects, BOOL removeMenu) {
    if (auto* control = GetControl()) control->Clear(resetView, removeObjects, removeMenu);
}

void CQuorvis3D::Dispatch24(LONG a, float* b, LONG* c, float* d) {
    if (auto* control = GetControl()) control->Dispatch24(a, b, c, d);
}

// The values of n, counts and points have to agree with one another. Nothing here compares them,
// so a count that is too high makes the control read past the caller's data.
void CQuorvis3D::DrawPolygons(LONG n, const LONG* counts, const float* points, BOOL filled) {
    if (auto* control = GetControl()) control->DrawPolygons(n, counts, points, filled);
}

LONG CQuorvis3D::Dispatch26(LONG a, LONG* b, float* c) {
    auto* control = GetControl();
    return control ? control->Dispatch26(a, b, c) : 0;
}

void CQuorvis3D::Dispatch27(LONG a, float* b, float c, float d, LONG e, LONG f) {
    if (auto* control = GetControl()) control->Dispatch27(a, b, c, d, e, f);
}

// Here b points to doubles, while Dispatch27 takes floats. The pointer types do not convert, so a
// float array has to be copied into doubles first.
void CQuorvis3D::Dispatch28(LONG a, double* b, double c, double d, LONG e, LONG f, std::string_view text, double g) {
    if (auto* control = GetControl()) control->Dispatch28(a, b, c, d, e, f, text, g);
}

void CQuorvis3D::Dispatch29(float* a, std::string_view text, BOOL b) {
    if (auto* control = GetControl()) control->Dispatch29(a, text, b);
}

LONG CQuorvis3D::GetViewParamCount() {
    auto* control = GetControl();
    return control ? control->GetViewParamCount() : 0;
}

// No buffer length is passed, so the caller must know the size beforehand; GetViewParamCount is
// there to ask for it. Without a control that count is 0 and the buffer is left as it was, so the
// two answers agree.
void CQuorvis3D::GetViewParams(float* buffer) {
    if (auto* control = GetControl()) control->GetViewParams(buffer);
}

// Values read with GetViewParams can be handed back here to restore a view. The array is passed
// without a length, so it must be a full set and not a part of one.
void CQuorvis3D::SetViewParams(const float* values) {
    if (auto* control = GetControl()) control->SetViewParams(values);
}

void CQuorvis3D::SaveBitmap(std::string_view path) {
    if (auto* control = GetControl()) control->SaveBitmap(path);
}

void CQuorvis3D::Dispatch34(float* a, float* b, float* c, float* d, BOOL e) {
    if (auto* control = GetControl()) control->Dispatch34(a, b, c, d, e);
}

void CQuorvis3D::Dispatch35(LONG a, BOOL b, BOOL c) {
    if (auto* control = GetControl()) control->Dispatch35(a, b, c);
}

// The chosen item is reported as kEventMenuCommand, and its number goes to onEvent1.
void CQuorvis3D::AddMenuItem(std::string_view text, LONG id, BOOL enabled, BOOL checked) {
    if (auto* control = GetControl()) control->AddMenuItem(text, id, enabled, checked);
}

void CQuorvis3D::DrawColumnBody(const float* point, const float* axis, float size1, float size2) {
    if (auto* control = GetControl()) control->DrawColumnBody(point, axis, size1, size2);
}

void CQuorvis3D::ShowAxes(BOOL show, std::string_view xLabel, std::string_view yLabel, std::string_view zLabel) {
    if (auto* control = GetControl()) control->ShowAxes(show, xLabel, yLabel, zLabel);
}

LONG CQuorvis3D::TriangulatePolygon(LONG n, const float* points) {
    auto* control = GetControl();
    return control ? control->TriangulatePolygon(n, points) : 0;
}

// Like GetViewParams, this takes a buffer without a length, so its size has to be settled before
// the call. When there is no control it returns 0 and writes nothing; test the result before
// reading the buffer.
LONG CQuorvis3D::GetTriangulation(float* buffer) {
    auto* control = GetControl();
    return control ? control->GetTriangulation(buffer) : 0;
}

void CQuorvis3D::Dispatch41(float* a, float* b, float c, std::string_view text, BOOL d) {
    if (auto* control = GetControl()) control->Dispatch41(a, b, c, text, d);
}

void CQuorvis3D::Dispatch42(LONG a, LONG b) {
    if (auto* control = GetControl()) control->Dispatch42(a, b);
}

// A result of 0 can mean that there is no control, in which case nothing was written through a.
LONG CQuorvis3D::Dispatch43(LONG* a) {
    auto* control = GetControl();
    return control ? control->Dispatch43(a) : 0;
}

// Has no result to show whether b was filled, so set the target to a known value before calling.
void CQuorvis3D::Dispatch44(LONG a, LONG* b) {
    if (auto* control = GetControl()) control->Dispatch44(a, b);
}

LONG CQuorvis3D::Dispatch45(LONG a) {
    auto* control = GetControl();
    return control ? control->Dispatch45(a) : 0;
}
