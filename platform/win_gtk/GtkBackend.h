#pragma once
// The GTK 3 screen: each top-level window is a native, undecorated window
// that shows the window's composed picture (win/Screen.h) through the cairo
// surface of the drawing layer; mouse, keys, focus and closing come back as
// the window layer's input. The window layer loads this library when
// KOSTRA_DISPLAY=gtk asks for it (win::LoadGtkBackend).
#include <cstdint>
#include <vector>

#include "win/Backend.h"

#define WIN_GTK_API __attribute__((visibility("default")))

// The backend, or null with the reason (no display) in the buffer.
extern "C" WIN_GTK_API win::Backend* kostra_make_gtk_backend(char* reason, int size);

namespace win::gtk {

// What the X server shows of a top-level window: pixels 0x00RRGGBB, rows from
// the top; empty when the window is not on the screen.
WIN_GTK_API std::vector<std::uint32_t> Screenshot(HWND hWnd, int& width, int& height);
// A press and release of the left button at a point of the window (window
// coordinates), sent through the X server as a user's click would come.
WIN_GTK_API bool SimulateClick(HWND hWnd, int x, int y);
// A press and release of a key (virtual key: letters, digits, Enter, Tab,
// Escape, the arrows and a few more) sent to the window through the X server.
WIN_GTK_API bool SimulateKey(HWND hWnd, UINT virtualKey);
// Whether the window has been drawn on the screen since it was shown.
WIN_GTK_API bool IsDrawn(HWND hWnd);

}  // namespace win::gtk
