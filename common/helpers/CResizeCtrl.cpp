#include "helpers/CResizeCtrl.h"

namespace {

// p % of size in single precision, truncated toward zero.
int share(int percent, int size) { return static_cast<int>(static_cast<float>(percent) / 100.0f * static_cast<float>(size)); }

}  // namespace

void CResizeCtrl::Add(HWND hwnd, int leftPct, int topPct, int rightPct, int bottomPct, int leftOff, int topOff,
                      int rightOff, int bottomOff) {
    m_entries.push_back({hwnd, leftOff, topOff, rightOff, bottomOff, leftPct, topPct, rightPct, bottomPct});
}

void CResizeCtrl::Resize(const RECT& rc) {
    const int w = rc.right - rc.left;
    const int h = rc.bottom - rc.top;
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

void GetChildRect(HWND parent, HWND child, RECT* rc) {
    if (!rc || !::IsWindow(parent) || !::IsWindow(child)) return;
    RECT p, c;
    ::GetWindowRect(parent, &p);
    ::GetWindowRect(child, &c);
    *rc = {c.left - p.left, c.top - p.top, c.right - p.left, c.bottom - p.top};
}

int GetChildWidth(HWND parent, HWND child) {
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
