#pragma once
// The GTK 3 screen: each top-level window is a native, undecorated window
// that shows the window's composed picture (win/Screen.h) through the cairo
// surface of the drawing layer; mouse, keys, focus and closing come back as
// the window layer's input. The window manager moves and sizes a window when
// the user drags its caption or frame, keeps an owned window above its
// owner and lists windows by their titles; where it puts a window comes back
// to the window layer. The window layer loads this library when
// KOSTRA_DISPLAY=gtk asks for it (win::LoadGtkBackend).
#include <cstdint>
#include <string>
#include <vector>

#include "win/Backend.h"

#define WIN_GTK_API __attribute__((visibility("default")))

// The backend, or null with the reason (no display) in the buffer.
extern "C" WIN_GTK_API win::Backend* kostra_make_gtk_backend(char* reason, int size);

namespace win::gtk {

// What the X server shows of a top-level window: pixels 0x00RRGGBB, rows from
// the top, in the screen's own pixels (ScreenScale times the window's size);
// empty when the window is not on the screen.
WIN_GTK_API std::vector<std::uint32_t> Screenshot(HWND hWnd, int& width, int& height);
// What the X server shows in a rectangle of the screen (the units windows
// are placed in), every window over it included; the same pixels as above.
WIN_GTK_API std::vector<std::uint32_t> ScreenshotOfArea(const RECT& area, int& width, int& height);
// A press and release of the left button at a point of the window (window
// coordinates), sent through the X server as a user's click would come.
WIN_GTK_API bool SimulateClick(HWND hWnd, int x, int y);
// The same with the right button (a context menu's click).
WIN_GTK_API bool SimulateRightClick(HWND hWnd, int x, int y);
// The item of the next context menu that reads the text is chosen as a
// person chooses it: once the menu is on the screen, the pointer moves onto
// the item and clicks it through the X server. A menu without such an item
// closes with nothing chosen.
WIN_GTK_API void ChooseInNextMenu(std::string text);
// A press and release of a key (virtual key: letters, digits, Enter, Tab,
// Escape, the arrows, the function keys, minus, period, comma and a few
// more) sent to the window through the X server.
WIN_GTK_API bool SimulateKey(HWND hWnd, UINT virtualKey);
// Whether the window has been drawn on the screen since it was shown.
WIN_GTK_API bool IsDrawn(HWND hWnd);

// A person's hand on the X server's real pointer (its test extension): moved
// to a screen point (and clicked there), or pressed there, moved to another
// point in steps and released. Points in the units windows are placed in. False
// where the server has no test extension.
WIN_GTK_API bool PointerMove(POINT screen);
WIN_GTK_API bool PointerClick(POINT screen);
WIN_GTK_API bool PointerDrag(POINT from, POINT to);
// The wheel turned at a screen point through the X server: notches away
// from the user (up) when positive, towards the user when negative.
WIN_GTK_API bool PointerWheel(POINT screen, int notches);

// The window manager's view of the windows: whether one runs, the windows
// it manages from the bottom of the stack to the top (the others left out),
// and the title it lists a window under (empty when it does not list it).
WIN_GTK_API bool HasWindowManager();
WIN_GTK_API std::vector<HWND> StackingOrder();
WIN_GTK_API std::string ListedTitle(HWND hWnd);
// Where the X server shows a top-level window (its origin on the root
// window and its size, in the units windows are placed in); empty when it
// is not shown. The scale of the screen's pixels to those units.
WIN_GTK_API RECT ShownAt(HWND hWnd);
WIN_GTK_API int ScreenScale();

}  // namespace win::gtk
