/*
 * Puts a scene into a window and turns mouse, wheel and menu input into events for its owner.
 * ControlProc creates the Control in WM_NCCREATE, finds it again through a window property and
 * deletes it in WM_NCDESTROY. Mouse messages become Click, Drag, Hover or Wheel, which pick in the
 * scene and call Fire; the event returns to ControlProc as kEventMessage and from there reaches
 * the sink. The setters log their call and store flags that the mouse methods read later.
 */
#include "graph2d/Control.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <numbers>

#include "draw/CDC.h"
#include "draw/CallLog.h"
#include "draw/Fonts.h"
#include "draw/Pictures.h"
#include "win/ItemMenu.h"
#include "winsys/paths.h"

namespace graph2d {

namespace {

using draw::calllog::Arg;
using draw::calllog::Colour;

// Raised in the constructor and lowered in the destructor; LiveControls reports it.
int g_liveControls = 0;

std::string Arg(const VARIANT& v) {
    if (v.vt == VT_R8) return Arg(v.dblVal);
    if (v.vt == VT_I4 || v.vt == VT_BOOL) return Arg(v.lVal);
    return "empty";
}
}  // namespace

// The fold runs from left to right, and the first flag leaves out the comma before the first
// argument: a and b give "name(a, b)", no arguments give "name()".
template <class... A>
void Control::Log(const char* name, const A&... args) {
    std::string call = std::string(name) + "(";
    bool first = true;
    ((call += (first ? "" : ", ") + Arg(args), first = false), ...);
    LogCall(call + ")");
}

Control::Control(HWND window) : m_window(window) { ++g_liveControls; }


// An event goes to the window as a message, so that the object attached to
// it (the owner's wrapper) hears it first; the class procedure hands what
// reaches it to the sink. A control without a window calls the sink itself.
BOOL Control::Fire(const Event& e) {
    // SendMessage returns after the message has been handled, so the event may live on the
    // caller's stack; a posted message would outlive it.
    if (m_window && ::IsWindow(m_window))
        return static_cast<BOOL>(::SendMessage(m_window, kEventMessage, 0, reinterpret_cast<LPARAM>(&e)));
    return DeliverToSink(e);
}

// --- methods -------------------------------------------------------------------

void Control::Refresh() {
    SceneCanvas::Refresh();
    if (m_window && ::IsWindow(m_window)) ::InvalidateRect(m_window, nullptr, FALSE);
}

// CRect takes edges, not a size: x = 10 with width = 300 gives a right edge of 310.
void Control::SetWindowRect(short x, short y, short width, short height) {
    SceneCanvas::SetWindowRect(x, y, width, height);
    if (CWnd* w = CWnd::FromHandle(m_window)) w->MoveWindow(CRect(x, y, x + width, y + height));
}

std::string Control::NativePath(std::string_view path) const { return win::ToNativePath(path); }

void Control::AboutBox() { Log("AboutBox"); }




// Like the other numbered Dispatch methods, this records the call and changes no member; those
// with a result return 0.
void Control::Dispatch4(const VARIANT& a, const VARIANT& b) { Log("Dispatch4", a, b); }






void Control::Dispatch10(double a, double b, double c, double d, double e, short f, std::string_view text) {
    Log("Dispatch10", a, b, c, d, e, f, text);
}



void Control::Dispatch13(double a, double b, double c, double d, double e, double f, double g, double h,
                         std::string_view text, short i, short j) {
    Log("Dispatch13", a, b, c, d, e, f, g, h, text, i, j);
}

void Control::Dispatch14(double a, double b, double c, double d, double e, double f, short g, double h,
                         std::string_view text, short i, short j) {
    Log("Dispatch14", a, b, c, d, e, f, g, h, text, i, j);
}



// Read by Drag, for moving the view, and by Wheel, for zooming.
void Control::SetMouseNavigation(BOOL on) {
    Log("SetMouseNavigation", on);
    m_mouseNavigation = on;
}

void Control::Dispatch18(LONG a, double b, double c) { Log("Dispatch18", a, b, c); }
void Control::Dispatch19(LONG a, LONG b, double c, double d, double e, double f) {
    Log("Dispatch19", a, b, c, d, e, f);
}
void Control::Dispatch20(LONG a, LONG b, double c, double d, short e, short f) { Log("Dispatch20", a, b, c, d, e, f); }





// Clears the stored point whatever the arguments are; they go to the log alone. The next Click in
// pick mode 1 stores a new one.
void Control::ResetPickPoint(double x, double y, short flag) {
    Log("ResetPickPoint", x, y, flag);
    m_pickPoint.reset();
}

// Drag tests this before mouse navigation, so with both on a drag over empty ground spans a
// rectangle and the view stays.
void Control::SetSelectionMode(BOOL on) {
    Log("SetSelectionMode", on);
    m_selectionMode = on;
}

void Control::Dispatch27(LONG a) { Log("Dispatch27", a); }

// Click compares the mode with 1 and stores the clicked world point for that value.
void Control::SetPickMode(LONG mode) {
    Log("SetPickMode", mode);
    m_pickMode = mode;
}




double Control::Dispatch32(short a, std::string_view text) {
    Log("Dispatch32", a, text);
    return 0.0;
}

double Control::Dispatch33(short a, std::string_view text) {
    Log("Dispatch33", a, text);
    return 0.0;
}



void Control::ResetPickRect(double x1, double y1, double x2, double y2, LONG a, LONG b) {
    Log("ResetPickRect", x1, y1, x2, y2, a, b);
    m_pickRect.reset();
}




void Control::Dispatch40(double a, double b, double c, double d, double e, std::string_view text) {
    Log("Dispatch40", a, b, c, d, e, text);
}

void Control::Dispatch41(LONG a, double* b, double c, double d, LONG e, LONG f) { Log("Dispatch41", a, b, c, d, e, f); }

void Control::Dispatch42(LONG a, double* b, double c, double d, LONG e, LONG f, std::string_view text, double g,
                         double h) {
    Log("Dispatch42", a, b, c, d, e, f, text, g, h);
}

// Hover looks at the flag alone; the delay is stored but does not hold the event back there.
void Control::SetHoverInfo(BOOL on, LONG milliseconds) {
    Log("SetHoverInfo", on, milliseconds);
    m_hoverInfo = on;
    m_hoverMilliseconds = milliseconds;
}

void Control::SetHoverText(std::string_view text) {
    Log("SetHoverText", text);
    m_hoverText = text;
}


void Control::Dispatch46(LONG a, double* b, double c, double d, LONG e) { Log("Dispatch46", a, b, c, d, e); }

LONG Control::Dispatch47(double a) {
    Log("Dispatch47", a);
    return 0;
}

void Control::Dispatch48(double a, LONG* b) { Log("Dispatch48", a, b); }
void Control::Dispatch49() { Log("Dispatch49"); }
void Control::Dispatch50(double a, LONG b, double* c, double* d) { Log("Dispatch50", a, b, c, d); }


void Control::Dispatch52(BOOL a) { Log("Dispatch52", a); }




void Control::Dispatch56(std::string_view text) { Log("Dispatch56", text); }

void Control::Dispatch57(double a, double b, double c, double d, double e, std::string_view text) {
    Log("Dispatch57", a, b, c, d, e, text);
}

// --- owner and test side ------------------------------------------------------------

CSize Control::PixelSize() const {
    // The client area counts once it has an extent; without a window, or while that area is empty,
    // the base class's size is used.
    if (const CWnd* w = CWnd::FromHandle(m_window)) {
        CRect r;
        w->GetClientRect(&r);
        if (!r.IsRectEmpty()) return CSize(r.Width(), r.Height());
    }
    return SceneCanvas::PixelSize();
}






// Returns the object's number rather than its index in the scene, and -1 where nothing is hit.
LONG Control::PickAt(CPoint pixel) const {
    const int i = m_scene.PickIndex(View(), Point{double(pixel.x), double(pixel.y)});
    return i < 0 ? -1 : m_scene.Objects()[i].number;
}

// Position and object are worked out before the first event, since a handler may change the scene
// or view. The pick point is also stored by then, so the mouse-down handler can already read it.
void Control::Click(CPoint pixel) {
    const ViewTransform v = View();
    const Point w = v.ToWorld({double(pixel.x), double(pixel.y)});
    const int i = m_scene.PickIndex(v, {double(pixel.x), double(pixel.y)});
    const LONG number = i < 0 ? 0 : m_scene.Objects()[i].number;
    if (m_pickMode == 1) m_pickPoint = w;
    Fire(Event{kEventMouseDown, 0, w.x, w.y});
    if (i >= 0) Fire(Event{kEventObjectPicked, number, w.x, w.y, FALSE, FALSE});
}

// A drag that starts on a draggable object moves it (the owner is told how
// far); otherwise it spans the selection rectangle in selection mode, or moves
// the view when mouse navigation is on.
void Control::Drag(CPoint from, CPoint to) {
    // Both ends go through the same transform, taken before any event, so their difference is a
    // true world distance.
    const ViewTransform v = View();
    const Point a = v.ToWorld({double(from.x), double(from.y)}), b = v.ToWorld({double(to.x), double(to.y)});
    const int i = m_scene.PickIndex(v, {double(from.x), double(from.y)});
    const bool draggable = i >= 0 && m_scene.Objects()[i].draggable;
    const LONG number = i < 0 ? 0 : m_scene.Objects()[i].number;
    Fire(Event{kEventMouseDown, 0, a.x, a.y});
    if (draggable) {
        Fire(Event{kEventObjectPicked, number, a.x, a.y, FALSE, FALSE});
        // Carries the distance, not the new position: from (10, 5) to (13, 4) it sends 3 and -1.
        // Its number is 0, so the owner knows the object from the picked event just before; keep
        // that order.
        Fire(Event{kEventObjectMoved, 0, b.x - a.x, b.y - a.y});
    } else if (m_selectionMode) {
        // Sorting the corners makes the drag direction irrelevant: (5, 1) to (2, 4) gives 2, 1, 5,
        // 4.
        m_pickRect = draw::Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    } else if (m_mouseNavigation) {
        const draw::Box box = ViewBox();
        // The view shifts against the drag so that the grabbed point stays under the mouse: 10
        // units to the right turn 0..100 into -10..90.
        m_view = {box.left - (b.x - a.x), box.top - (b.y - a.y), box.right - (b.x - a.x), box.bottom - (b.y - a.y)};
        m_wholeView = false;
        Fire(Event{kEventViewChanged});
    }
}

// The move event goes out every time; the hover event needs both an object under the mouse and
// SetHoverInfo switched on.
void Control::Hover(CPoint pixel) {
    const ViewTransform v = View();
    const Point w = v.ToWorld({double(pixel.x), double(pixel.y)});
    const int i = m_scene.PickIndex(v, {double(pixel.x), double(pixel.y)});
    const LONG number = i < 0 ? 0 : m_scene.Objects()[i].number;
    Fire(Event{kEventMouseMove, 0, w.x, w.y});
    if (m_hoverInfo && i >= 0) Fire(Event{kEventObjectHover, number, w.x, w.y});
}

// One notch (120) zooms in by a fifth about the point under the mouse.
void Control::Wheel(int delta, CPoint pixel) {
    if (!m_mouseNavigation || delta == 0) return;
    const ViewTransform v = View();
    const Point c = v.ToWorld({double(pixel.x), double(pixel.y)});
    draw::Box box = ViewBox();
    // Scaling an empty box would leave it empty, so zooming starts from what is visible.
    if (box.Width() <= 0 || box.Height() <= 0) box = v.VisibleWorld();
    // A notch of 120 gives 0.8 and -120 gives 1.25, so in and out cancel. With edges 0..100 and
    // the mouse at 25, one notch in gives 5..85, and 25 still lies a quarter of the way across.
    const double f = std::pow(0.8, delta / 120.0);
    m_view = {c.x + (box.left - c.x) * f, c.y + (box.top - c.y) * f, c.x + (box.right - c.x) * f,
              c.y + (box.bottom - c.y) * f};
    m_wholeView = false;
    Fire(Event{kEventViewChanged});
}

// An id that the current menu does not offer is refused with FALSE and fires nothing. TRUE means
// the event was sent, whatever the sink answered.
BOOL Control::ChooseMenuItem(LONG id) {
    if (!draw::ChoosableMenuItem(MenuItems(), id)) return FALSE;
    Fire(Event{kEventMenuCommand, id});
    return TRUE;
}

// --- the control's window ---------------------------------------------------------

namespace {

constexpr const char* kControlProp = "Quorvis2D.Control";
constexpr int kDragThreshold = 3;  // pixels the mouse moves before a press becomes a drag

// Mouse state of one window between press and release.
struct Press {
    bool down = false;
    bool dragging = false;
    CPoint from;
};
std::map<HWND, Press>& Presses() {
    static std::map<HWND, Press> presses;
    return presses;
}

// The coordinates are signed: during capture the mouse may be left of or above the window, where x
// = -1 must not become 65535.
CPoint PointOf(LPARAM l) { return CPoint(GET_X_LPARAM(l), GET_Y_LPARAM(l)); }

void Paint(HWND h, Control& c) {
    PAINTSTRUCT ps;
    const HDC hdc = ::BeginPaint(h, &ps);
    // The test encloses the drawing alone, because BeginPaint must be matched by EndPaint in every
    // case.
    if (CDC* dc = CDC::FromHandle(hdc)) {
        CRect client;
        ::GetClientRect(h, &client);
        dc->FillSolidRect(&client, RGB(255, 255, 255));  // the control's white ground
        dc->PlayPicture(c.Render(), &client);
    }
    ::EndPaint(h, &ps);
}

// The first switch handles the object's lifetime, the second needs the object. During WM_NCCREATE
// c stays null, so DefWindowProc answers and lets the creation go on.
LRESULT CALLBACK ControlProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    Control* c = FromWindow(h);
    switch (message) {
        case WM_NCCREATE:
            if (!c) ::SetProp(h, kControlProp, reinterpret_cast<HANDLE>(new Control(h)));
            break;
        case WM_NCDESTROY:
            ::RemoveProp(h, kControlProp);
            // The property is gone before the object is deleted, so FromWindow cannot return a
            // dangling pointer; clearing c then sends the message on to DefWindowProc.
            Presses().erase(h);
            delete c;
            c = nullptr;
            break;
        default: break;
    }
    if (!c) return ::DefWindowProc(h, message, wParam, lParam);
    switch (message) {
        case kEventMessage: return c->DeliverToSink(*reinterpret_cast<const Event*>(lParam));
        case WM_SIZE: ::InvalidateRect(h, nullptr, FALSE); return 0;
        case WM_ERASEBKGND: return 1;  // the paint covers the whole client area
        case WM_PAINT: Paint(h, *c); return 0;
        case WM_LBUTTONDOWN: {
            ::SetCapture(h);
            // With the capture set, the release arrives even when the button goes up outside the
            // window.
            Presses()[h] = Press{true, false, PointOf(lParam)};
            return 0;
        }
        case WM_MOUSEMOVE: {
            // The lookup adds an entry with down = false when there is none, so a move without a
            // press counts as hovering.
            Press& p = Presses()[h];
            const CPoint at = PointOf(lParam);
            if (p.down) {
                // Three pixels still count as a click, four start a drag. The flag stays set even
                // if the mouse returns to where it began.
                if (std::abs(at.x - p.from.x) > kDragThreshold || std::abs(at.y - p.from.y) > kDragThreshold)
                    p.dragging = true;
            } else {
                c->Hover(at);
            }
            return 0;
        }
        case WM_LBUTTONUP: {
            // The state is copied first, because ReleaseCapture sends WM_CAPTURECHANGED at once
            // and that handler may erase the entry.
            const Press p = Presses()[h];
            Presses().erase(h);
            if (::GetCapture() == h) ::ReleaseCapture();
            if (!p.down) return 0;
            // A drag acts on release, with both ends; a click is reported where the button went
            // down, ignoring the small drift.
            if (p.dragging)
                c->Drag(p.from, PointOf(lParam));
            else
                c->Click(p.from);
            return 0;
        }
        case WM_CAPTURECHANGED:
            // lParam names the window that gains the capture; when another one takes it, the press
            // is dropped and the later release does nothing.
            if (reinterpret_cast<HWND>(lParam) != h) Presses().erase(h);
            return 0;
        case WM_MOUSEWHEEL: {
            // Wheel and context menu messages carry screen coordinates, unlike the button
            // messages, so the point must be converted before picking or zooming.
            POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            ::ScreenToClient(h, &at);
            c->Wheel(GET_WHEEL_DELTA_WPARAM(wParam), CPoint(at.x, at.y));
            ::InvalidateRect(h, nullptr, FALSE);
            return 0;
        }
        case WM_CONTEXTMENU: {
            POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            if (at.x == -1 && at.y == -1) {  // from the keyboard: at the window's corner
                at = POINT{0, 0};
                ::ClientToScreen(h, &at);
            }
            // Zero means that nothing was chosen, and no command is fired.
            if (const UINT id = win::TrackItemMenu(c->MenuItems(), h, at)) c->ChooseMenuItem(static_cast<LONG>(id));
            return 0;
        }
        default: return ::DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace

Control::~Control() { --g_liveControls; }

// Without a sink the answer is FALSE.
BOOL Control::DeliverToSink(const Event& e) { return m_sink ? m_sink(e) : FALSE; }

// Both names share one window procedure. A name that is already registered is passed over, so
// calling this again does not register it twice.
void RegisterWindowClass() {
    for (const char* name : {kWindowClass, kClassId}) {
        WNDCLASS wc;
        if (::GetClassInfo(nullptr, name, &wc)) continue;
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = &ControlProc;
        wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
        wc.lpszClassName = name;
        ::RegisterClass(&wc);
    }
}

// Null for a window that is gone or that carries no control; ControlProc relies on this before
// creation.
Control* FromWindow(HWND window) {
    return window && ::IsWindow(window) ? reinterpret_cast<Control*>(::GetProp(window, kControlProp)) : nullptr;
}

int LiveControls() { return g_liveControls; }

namespace {
// The classes are there as soon as the library is: templates may name them.
const bool g_registered = (RegisterWindowClass(), true);
}  // namespace

}  // namespace graph2d
