/*
 * Gives the scene canvas a window of its own. The window procedure creates a Control when its
 * window is created, finds it again through a window property on later messages, and deletes it
 * with the window. Mouse and wheel messages change the camera and invalidate the window; the next
 * paint replays the picture that Render returns. Events leave through Fire, pass through the
 * window as a message and come back to DeliverToSink. The numbered Dispatch methods only log their
 * call.
 */
#include "graph3d/Control.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <numbers>

#include "draw/CDC.h"
#include "draw/CallLog.h"
#include "draw/Fonts.h"
#include "draw/Pictures.h"
#include "win/ItemMenu.h"
#include "winsys/paths.h"

namespace graph3d {

namespace {

using draw::calllog::Arg;

// Raised in the constructor and lowered in the destructor; copying is deleted, so no control
// escapes the count.
int g_liveControls = 0;

}  // namespace

template <class... A>
void Control::Log(const char* name, const A&... args) {
    std::string call = std::string(name) + "(";
    // The fold puts the separator before every argument but the first; without arguments it adds
    // nothing, so AboutBox logs as "AboutBox()".
    bool first = true;
    ((call += (first ? "" : ", ") + Arg(args), first = false), ...);
    LogCall(call + ")");
}

Control::Control(HWND window) : m_window(window) { ++g_liveControls; }







// --- methods ------------------------------------------------------------------

void Control::Refresh() {
    SceneCanvas::Refresh();
    // No erase is asked for, since the paint fills the background itself.
    if (m_window && ::IsWindow(m_window)) ::InvalidateRect(m_window, nullptr, FALSE);
}

void Control::SetWindowRect(short x, short y, short width, short height) {
    SceneCanvas::SetWindowRect(x, y, width, height);
    // The rectangle takes right and bottom edges, not sizes: x 10 and width 300 give a right edge
    // of 310.
    if (CWnd* w = CWnd::FromHandle(m_window)) w->MoveWindow(CRect(x, y, x + width, y + height));
}

std::string Control::NativePath(std::string_view path) const { return win::ToNativePath(path); }

void Control::AboutBox() { Log("AboutBox"); }








void Control::Dispatch8(short a) { Log("Dispatch8", a); }
void Control::Dispatch9(float* a, std::string_view text) { Log("Dispatch9", a, text); }
void Control::Dispatch10(LONG a, float* b, LONG c, float d) { Log("Dispatch10", a, b, c, d); }














void Control::Dispatch24(LONG a, float* b, LONG* c, float* d) { Log("Dispatch24", a, b, c, d); }


LONG Control::Dispatch26(LONG a, LONG* b, float* c) {
    Log("Dispatch26", a, b, c);
    return 0;
}

void Control::Dispatch27(LONG a, float* b, float c, float d, LONG e, LONG f) { Log("Dispatch27", a, b, c, d, e, f); }

void Control::Dispatch28(LONG a, double* b, double c, double d, LONG e, LONG f, std::string_view text, double g) {
    Log("Dispatch28", a, b, c, d, e, f, text, g);
}

void Control::Dispatch29(float* a, std::string_view text, BOOL b) { Log("Dispatch29", a, text, b); }





void Control::Dispatch34(float* a, float* b, float* c, float* d, BOOL e) { Log("Dispatch34", a, b, c, d, e); }
void Control::Dispatch35(LONG a, BOOL b, BOOL c) { Log("Dispatch35", a, b, c); }






void Control::Dispatch41(float* a, float* b, float c, std::string_view text, BOOL d) {
    Log("Dispatch41", a, b, c, text, d);
}
void Control::Dispatch42(LONG a, LONG b) { Log("Dispatch42", a, b); }

LONG Control::Dispatch43(LONG* a) {
    Log("Dispatch43", a);
    return 0;
}

void Control::Dispatch44(LONG a, LONG* b) { Log("Dispatch44", a, b); }

LONG Control::Dispatch45(LONG a) {
    Log("Dispatch45", a);
    return 0;
}

// --- owner and test side ------------------------------------------------------------

CSize Control::PixelSize() const {
    // The client area decides while it has an extent; an empty one, as of a minimised window,
    // falls back to the canvas's own size.
    if (const CWnd* w = CWnd::FromHandle(m_window)) {
        CRect r;
        w->GetClientRect(&r);
        if (!r.IsRectEmpty()) return CSize(r.Width(), r.Height());
    }
    return SceneCanvas::PixelSize();
}





void Control::Drag(CPoint from, CPoint to) {
    // Half a unit of angle per pixel: from (100, 100) to (140, 80) takes 20 off the azimuth and 10
    // off the elevation. Only the elevation is limited, just short of 90. The caller must
    // invalidate the window.
    m_camera.azimuth -= (to.x - from.x) * 0.5;
    m_camera.elevation = std::clamp(m_camera.elevation + (to.y - from.y) * 0.5, -89.9, 89.9);
}

// One wheel notch is 120, a factor of 1.25; 240 gives 1.5625 and -120 gives 0.8, so a notch back
// undoes a notch forward.
void Control::Wheel(int delta) { m_camera.zoom *= std::pow(1.25, delta / 120.0); }

BOOL Control::ChooseMenuItem(LONG id) {
    // TRUE means the item could be chosen, whatever the handler answered.
    if (!draw::ChoosableMenuItem(MenuItems(), id)) return FALSE;
    Fire(Event{kEventMenuCommand, id});
    return TRUE;
}

// An event goes to the window as a message, so that the object attached to
// it (the owner's wrapper) hears it first; the class procedure hands what
// reaches it to the sink. A control without a window calls the sink itself.
BOOL Control::Fire(const Event& e) {
    // SendMessage returns only after the event is handled, so the pointer to the caller's event
    // stays valid throughout.
    if (m_window && ::IsWindow(m_window))
        return static_cast<BOOL>(::SendMessage(m_window, kEventMessage, 0, reinterpret_cast<LPARAM>(&e)));
    return DeliverToSink(e);
}

BOOL Control::DeliverToSink(const Event& e) { return m_sink ? m_sink(e) : FALSE; }

Control::~Control() { --g_liveControls; }

// --- the control's window ---------------------------------------------------------

namespace {

constexpr const char* kControlProp = "Quorvis3D.Control";

// Where the left button went down, while it is held: a drag turns the view.
std::map<HWND, CPoint>& Presses() {
    static std::map<HWND, CPoint> presses;
    return presses;
}

// The coordinates are signed: with the mouse captured, a drag can run to negative positions left
// of or above the window.
CPoint PointOf(LPARAM l) { return CPoint(GET_X_LPARAM(l), GET_Y_LPARAM(l)); }

void Paint(HWND h, Control& c) {
    PAINTSTRUCT ps;
    const HDC hdc = ::BeginPaint(h, &ps);
    if (CDC* dc = CDC::FromHandle(hdc)) {
        CRect client;
        ::GetClientRect(h, &client);
        dc->FillSolidRect(&client, c.Background());
        dc->PlayPicture(c.Render(), &client);
    }
    ::EndPaint(h, &ps);
}

LRESULT CALLBACK ControlProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    Control* c = FromWindow(h);
    switch (message) {
        case WM_NCCREATE:
            // c stays null for this message, so it still reaches DefWindowProc, whose answer lets
            // the creation go on.
            if (!c) ::SetProp(h, kControlProp, reinterpret_cast<HANDLE>(new Control(h)));
            break;
        case WM_NCDESTROY:
            ::RemoveProp(h, kControlProp);
            // A later window may get the same handle value and must not inherit a press.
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
        case WM_LBUTTONDOWN:
            ::SetCapture(h);
            Presses()[h] = PointOf(lParam);
            return 0;
        case WM_MOUSEMOVE: {
            auto it = Presses().find(h);
            if (it == Presses().end()) return 0;
            const CPoint at = PointOf(lParam);
            c->Drag(it->second, at);
            // Each step starts where the last one ended. From x 100 over 110 to 120 the view turns
            // by 10 and 10 pixels; measured from the press it would be 10 and 20.
            it->second = at;
            ::InvalidateRect(h, nullptr, FALSE);
            return 0;
        }
        case WM_LBUTTONUP:
            // The press goes first, because ReleaseCapture sends WM_CAPTURECHANGED back into this
            // procedure before it returns.
            Presses().erase(h);
            if (::GetCapture() == h) ::ReleaseCapture();
            return 0;
        case WM_CAPTURECHANGED:
            // Once another window has the capture, the button's release may never arrive here, so
            // the drag ends now.
            if (reinterpret_cast<HWND>(lParam) != h) Presses().erase(h);
            return 0;
        case WM_MOUSEWHEEL:
            c->Wheel(GET_WHEEL_DELTA_WPARAM(wParam));
            ::InvalidateRect(h, nullptr, FALSE);
            return 0;
        case WM_CONTEXTMENU: {
            POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            if (at.x == -1 && at.y == -1) {  // from the keyboard: at the window's corner
                at = POINT{0, 0};
                ::ClientToScreen(h, &at);
            }
            // An id of 0 means that nothing was chosen.
            if (const UINT id = win::TrackItemMenu(c->MenuItems(), h, at)) c->ChooseMenuItem(static_cast<LONG>(id));
            return 0;
        }
        default: return ::DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace

void RegisterWindowClass() {
    for (const char* name : {kWindowClass, kClassId}) {
        WNDCLASS wc;
        // A name already registered is skipped, which makes repeated calls harmless.
        if (::GetClassInfo(nullptr, name, &wc)) continue;
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = &ControlProc;
        wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
        wc.lpszClassName = name;
        ::RegisterClass(&wc);
    }
}

Control* FromWindow(HWND window) {
    return window && ::IsWindow(window) ? reinterpret_cast<Control*>(::GetProp(window, kControlProp)) : nullptr;
}

int LiveControls() { return g_liveControls; }

namespace {
// The classes are there as soon as the library is: templates may name them.
const bool g_registered = (RegisterWindowClass(), true);
}  // namespace

}  // namespace graph3d
