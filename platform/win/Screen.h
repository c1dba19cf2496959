#pragma once
// What the screen shows of windows: a window with its frame, caption, scroll
// bars, painting and children composed into one picture (PNG or SVG for a
// person, the primitives for a golden test), and the logs of what was
// invalidated, painted and drawn at once.
#include <string>
#include <vector>

#include "draw/Recording.h"
#include "winsys/windef.h"

namespace win {

// The window as the screen shows it, in window coordinates, after the
// paints that are due; the children on top in z-order, each cut to its
// parent's client area. An empty picture for no window.
WIN_API draw::Recording WindowPicture(HWND hWnd);
// Paths of this machine; false when the file cannot be written.
WIN_API bool WriteWindowPng(HWND hWnd, const std::string& path);
WIN_API bool WriteWindowSvg(HWND hWnd, const std::string& path);

namespace test {
// One invalidation: the window, the rectangle (client coordinates) and
// whether the background is to be erased.
struct Invalidation {
    HWND hwnd;
    RECT rect;
    bool erase;
};
// One WM_PAINT: the window, the box of its update region and what the
// paint drew (client coordinates).
struct Paint {
    HWND hwnd;
    RECT update;
    draw::Recording picture;
};
// One drawing through a client-area context (GetDC, CClientDC) outside a
// paint: the window, the box of what was drawn and the drawing (client
// coordinates), logged when the context is given back.
struct Drawing {
    HWND hwnd;
    RECT bounds;
    draw::Recording picture;
};
WIN_API const std::vector<Invalidation>& Invalidations();
WIN_API const std::vector<Paint>& Paints();
WIN_API const std::vector<Drawing>& Drawings();
WIN_API void ClearPaintLogs();
}  // namespace test

}  // namespace win
