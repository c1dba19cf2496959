#pragma once
// The screen under the window layer. The layer tells its backend what
// happens to top-level windows and asks it for the time and for one step of
// the loop; a backend hands the user's input back through win/Input.h. Two
// exist: headless (tests and the command-line host: a clock that runs only
// when a test moves it, modal runs answered by scripts) and GTK 3, chosen
// with KOSTRA_DISPLAY=gtk, where each top-level window is a native one.
#include <string>
#include <vector>

#include "win/winuser.h"

namespace win {

// One entry of a popup menu as a backend shows it.
struct MenuEntry {
    std::string text;  // "\t" separates the right-hand column
    UINT id = 0;
    UINT flags = 0;  // MF_SEPARATOR, MF_CHECKED, MF_GRAYED, MF_DISABLED
    std::vector<MenuEntry> children;  // a submenu
};

class WIN_API Backend {
public:
    virtual ~Backend();
    virtual const char* Name() const = 0;

    // Top-level windows: made, gone, moved or sized (screen rectangle),
    // shown or hidden, part of them to be painted anew (window coordinates),
    // retitled.
    virtual void WindowCreated(HWND) {}
    virtual void WindowDestroyed(HWND) {}
    virtual void WindowMoved(HWND, const RECT&) {}
    virtual void WindowShown(HWND, bool) {}
    virtual void WindowInvalidated(HWND, const RECT&) {}
    virtual void WindowTextChanged(HWND) {}
    virtual void CaptureChanged(HWND) {}
    virtual void CursorChanged(HCURSOR) {}

    // The user drags a top-level window by its caption (hit HTCAPTION) or
    // sizes it by a frame edge (HTLEFT to HTBOTTOMRIGHT), starting at a
    // screen point: the screen takes the drag over and reports the window's
    // new place through win::input::WindowPlaced. False when it cannot.
    virtual bool BeginDrag(HWND, int /*hit*/, POINT /*screen*/) { return false; }
    // The screen's size and its work area (without panels), in the units
    // windows are placed in; false when there is no screen of its own (the
    // system metrics hold).
    virtual bool ScreenArea(RECT& /*screen*/, RECT& /*workArea*/) { return false; }

    // The tick count in milliseconds.
    virtual DWORD Now() = 0;
    // Whether modal runs and menus wait for a person (else scripts answer).
    virtual bool Interactive() const = 0;
    // One step of the loop: gathers the screen's input, waiting for it up to
    // timeout_ms when wait is set.
    virtual void Step(bool wait, DWORD timeout_ms) = 0;
    // Shows a popup menu at a screen point for the owner and waits for the
    // choice: the command, or 0 when the menu was dismissed.
    virtual UINT TrackMenu(const std::vector<MenuEntry>& menu, POINT screen, HWND owner) = 0;
};

// The backend in use: the one KOSTRA_DISPLAY names ("gtk"), else headless.
WIN_API Backend& CurrentBackend();
// Puts a backend in place (a test's own, or null to return to headless); the
// caller keeps it alive while it is in use.
WIN_API void SetBackend(Backend* backend);
// Loads the GTK backend (the library next to this one); null with the
// reason in error when there is no display or no library.
WIN_API Backend* LoadGtkBackend(std::string& error);

}  // namespace win
