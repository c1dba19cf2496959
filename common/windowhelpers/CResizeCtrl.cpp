/*
 * Places windows from stored edge rules: each edge is a percentage of the client width or height
 * plus a pixel offset. Add and AddAsPlaced append entries to one list, and Resize walks it to
 * compute and set the rectangles. AddAsPlaced uses the same share function as Resize, so the
 * truncation cancels out and an unchanged size gives back the starting position. The free
 * functions below keep no state: SeenClientRect measures how much of a page its parents show, and
 * the GetChild functions build on GetChildRect.
 */
#include "windowhelpers/CResizeCtrl.h"

#include <algorithm>

namespace {

// p % of size in single precision, truncated toward zero.
int share(int percent, int size) { return static_cast<int>(static_cast<float>(percent) / 100.0f * static_cast<float>(size)); }

}  // namespace

void CResizeCtrl::Add(HWND hwnd, int leftPct, int topPct, int rightPct, int bottomPct, int leftOff, int topOff,
                      int rightOff, int bottomOff) {
    // Entry holds the offsets before the percentages, the reverse of the parameter order; all are
    // int, so a mix-up would compile unnoticed.
    m_entries.push_back({hwnd, leftOff, topOff, rightOff, bottomOff, leftPct, topPct, rightPct, bottomPct});
}

// Solves the edge rule for the offset. With a client 400 wide, a left edge at 150 and leftPct 50,
// the offset is 150 - 200 = -50; at a width of 600 Resize then puts the edge at -50 + 300 = 250.
void CResizeCtrl::AddAsPlaced(HWND parent, HWND hwnd, int leftPct, int topPct, int rightPct, int bottomPct) {
    if (!::IsWindow(parent) || !::IsWindow(hwnd)) return;
    RECT client, r;
    ::GetClientRect(parent, &client);
    ::GetWindowRect(hwnd, &r);
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    for (POINT& p : corners) ::ScreenToClient(parent, &p);
    const int w = client.right - client.left, h = client.bottom - client.top;
    Add(hwnd, leftPct, topPct, rightPct, bottomPct, corners[0].x - share(leftPct, w), corners[0].y - share(topPct, h),
        corners[1].x - share(rightPct, w), corners[1].y - share(bottomPct, h));
}

void CResizeCtrl::Resize(const RECT& rc) {
    const int w = rc.right - rc.left;
    const int h = rc.bottom - rc.top;
    // An empty client, as a minimized window has, would collapse the controls; they keep their
    // last place instead.
    if (w <= 0 || h <= 0) return;
    for (const Entry& e : m_entries) {
        const int x = rc.left + e.leftOff + share(e.leftPct, w);
        const int y = rc.top + e.topOff + share(e.topPct, h);
        // Right and bottom count from the client origin.
        const int right = e.rightOff + share(e.rightPct, w);
        const int bottom = e.bottomOff + share(e.bottomPct, h);
        ::SetWindowPos(e.hwnd, nullptr, x, y, right - x, bottom - y, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

int CResizeCtrl::GetEntry(HWND hwnd, int& leftPct, int& topPct, int& rightPct, int& bottomPct, int& leftOff,
                          int& topOff, int& rightOff, int& bottomOff) const {
    int count = 0;
    for (const Entry& e : m_entries) {
        if (e.hwnd != hwnd) continue;
        ++count;
        leftPct = e.leftPct;
        topPct = e.topPct;
        rightPct = e.rightPct;
        bottomPct = e.bottomPct;
        leftOff = e.leftOff;
        topOff = e.topOff;
        rightOff = e.rightOff;
        bottomOff = e.bottomOff;
    }
    return count;
}

int CResizeCtrl::SetAnchors(HWND hwnd, int leftPct, int topPct, int rightPct, int bottomPct, int leftOff, int topOff,
                            int rightOff, int bottomOff) {
    int count = 0;
    for (Entry& e : m_entries) {
        if (e.hwnd != hwnd) continue;
        ++count;
        e = {hwnd, leftOff, topOff, rightOff, bottomOff, leftPct, topPct, rightPct, bottomPct};
    }
    return count;
}

// Only the right and bottom edges are cut; left and top stay 0. With a client 800 wide starting at
// screen x 100 and a parent ending at 700, right becomes 600. Were the parent to end at 250, the
// 150 left would be raised to a least width of 300.
RECT SeenClientRect(HWND hwnd, SIZE least) {
    RECT client{0, 0, 0, 0};
    if (!::IsWindow(hwnd)) return client;
    ::GetClientRect(hwnd, &client);
    POINT origin{0, 0};
    ::ClientToScreen(hwnd, &origin);
    // The client's right and bottom edges on the screen, cut by each parent's
    // client area up to the top-level window.
    int right = origin.x + client.right, bottom = origin.y + client.bottom;
    // GetParent returns the owner for a popup window, and an owner does not clip; the WS_CHILD
    // test ends the walk there.
    for (HWND child = hwnd, parent = ::GetParent(hwnd); parent && (::GetWindowLongPtr(child, GWL_STYLE) & WS_CHILD);
         child = parent, parent = ::GetParent(parent)) {
        RECT shown;
        ::GetClientRect(parent, &shown);
        POINT corner{shown.right, shown.bottom};
        ::ClientToScreen(parent, &corner);
        right = std::min(right, static_cast<int>(corner.x));
        bottom = std::min(bottom, static_cast<int>(corner.y));
    }
    RECT seen = client;
    // The lower bound is itself limited to the client size, because std::clamp needs its low bound
    // not above its high one.
    seen.right = std::clamp(static_cast<int>(right - origin.x), static_cast<int>(std::min(least.cx, client.right)),
                            static_cast<int>(client.right));
    seen.bottom = std::clamp(static_cast<int>(bottom - origin.y), static_cast<int>(std::min(least.cy, client.bottom)),
                             static_cast<int>(client.bottom));
    return seen;
}

void GetChildRect(HWND parent, HWND child, RECT* rc) {
    if (!rc || !::IsWindow(parent) || !::IsWindow(child)) return;
    RECT p, c;
    ::GetWindowRect(parent, &p);
    ::GetWindowRect(child, &c);
    *rc = {c.left - p.left, c.top - p.top, c.right - p.left, c.bottom - p.top};
}

int GetChildWidth(HWND parent, HWND child) {
    // GetChildRect leaves the rectangle untouched when a window is missing, so these zeros become
    // the result.
    RECT r{0, 0, 0, 0};
    GetChildRect(parent, child, &r);
    return r.right - r.left;
}

int GetChildHeight(HWND parent, HWND child) {
    RECT r{0, 0, 0, 0};
    GetChildRect(parent, child, &r);
    return r.bottom - r.top;
}

void GetChildPos(HWND parent, HWND child, int& x, int& y) {
    RECT r{0, 0, 0, 0};
    GetChildRect(parent, child, &r);
    x = r.left;
    y = r.top;
}
