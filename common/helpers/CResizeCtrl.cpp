/*
 * Lays out the controls of a page from percentages and pixel offsets held in parallel arrays, one
 * index per registration. Registrations are appended first; a later resize walks them in that
 * order and moves the windows. The free functions at the end measure a child window against its
 * parent, one doing the measuring and three reading its result.
 */
#include "helpers/CResizeCtrl.h"

#include "win/CWnd.h"
#include "win/winuser.h"

void CResizeCtrl::Add(HWND hwnd, int leftPct, int topPct, int rightPct, int bottomPct, int leftOff, int topOff,
                      int rightOff, int bottomOff) {
    m_windows.push_back(hwnd);
    m_leftOff.push_back(leftOff);
    m_topOff.push_back(topOff);
    m_rightOff.push_back(rightOff);
    m_bottomOff.push_back(bottomOff);
    m_leftPct.push_back(leftPct);
    m_topPct.push_back(topPct);
    m_rightPct.push_back(rightPct);
    m_bottomPct.push_back(bottomPct);
}

namespace {

// The share of a size that an edge moves with, in single precision and
// truncated toward zero as the pages have always been laid out.
int Share(int percent, int size) {
    // Example: 50 percent of 301 is 150.5, which gives 150.
    return static_cast<int>(static_cast<float>(percent) / 100.0f * static_cast<float>(size));
}

}  // namespace

void CResizeCtrl::Resize(const RECT& rc) {
    const int w = rc.right - rc.left;
    const int h = rc.bottom - rc.top;
    if (w <= 0 || h <= 0) return;
    for (size_t i = 0; i < m_windows.size(); ++i) {
        // In a 400 by 300 client area at the origin, a left edge of 50 percent plus 5 starts at
        // 205 and a right edge of 100 percent minus 5 ends at 395, so the control is 190 wide.
        const int x = rc.left + m_leftOff[i] + Share(m_leftPct[i], w);
        const int y = rc.top + m_topOff[i] + Share(m_topPct[i], h);
        const int right = m_rightOff[i] + Share(m_rightPct[i], w);
        const int bottom = m_bottomOff[i] + Share(m_bottomPct[i], h);
        ::SetWindowPos(m_windows[i], nullptr, x, y, right - x, bottom - y, SWP_NOZORDER);
    }
}

int CResizeCtrl::GetEntry(HWND hwnd, int& leftPct, int& topPct, int& rightPct, int& bottomPct, int& leftOff,
                          int& topOff, int& rightOff, int& bottomOff) const {
    int count = 0;
    for (size_t i = 0; i < m_windows.size(); ++i) {
        // The loop runs on after a match, so a later registration overwrites the values of an
        // earlier one.
        if (m_windows[i] != hwnd) continue;
        ++count;
        leftPct = m_leftPct[i];
        topPct = m_topPct[i];
        rightPct = m_rightPct[i];
        bottomPct = m_bottomPct[i];
        leftOff = m_leftOff[i];
        topOff = m_topOff[i];
        rightOff = m_rightOff[i];
        bottomOff = m_bottomOff[i];
    }
    return count;
}

void GetChildRect(HWND parent, HWND child, RECT* rc) {
    if (!rc || !::IsWindow(parent) || !::IsWindow(child)) return;
    // Both rectangles come in screen coordinates, so the difference counts from the parent's outer
    // corner, frame and caption included.
    RECT p{}, c{};
    ::GetWindowRect(parent, &p);
    ::GetWindowRect(child, &c);
    *rc = RECT{c.left - p.left, c.top - p.top, c.right - p.left, c.bottom - p.top};
}

int GetChildWidth(HWND parent, HWND child) {
    // Zeroed first, since GetChildRect leaves it alone when a window is missing; the width is then
    // 0.
    RECT rc{};
    GetChildRect(parent, child, &rc);
    return rc.right - rc.left;
}

int GetChildHeight(HWND parent, HWND child) {
    RECT rc{};
    GetChildRect(parent, child, &rc);
    return rc.bottom - rc.top;
}

void GetChildPos(HWND parent, HWND child, int& x, int& y) {
    RECT rc{};
    GetChildRect(parent, child, &rc);
    x = rc.left;
    y = rc.top;
}
