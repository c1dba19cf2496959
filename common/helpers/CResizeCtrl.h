#pragma once
// Keeps the controls of a resizable page in place: each registered control
// has, for each edge, a share of the page's client width or height in percent
// plus an offset in pixels; Resize places every control anew from them.
#include <vector>

#include "win/CWnd.h"

class CResizeCtrl {
public:
    CResizeCtrl() = default;
    virtual ~CResizeCtrl() = default;

    // A control may be registered more than once; Resize places every registration in order.
    void Add(HWND hwnd, int leftPct, int topPct, int rightPct, int bottomPct, int leftOff, int topOff, int rightOff,
             int bottomOff);
    // Places every registration for the client rectangle; nothing for an empty one.
    void Resize(const RECT& rc);
    // The values of the last registration of the window (left as they are when
    // it has none); the number of registrations.
    int GetEntry(HWND hwnd, int& leftPct, int& topPct, int& rightPct, int& bottomPct, int& leftOff, int& topOff,
                 int& rightOff, int& bottomOff) const;
    // Sets the values of every registration of the window; the number of registrations.
    int SetAnchors(HWND hwnd, int leftPct, int topPct, int rightPct, int bottomPct, int leftOff, int topOff,
                   int rightOff, int bottomOff);
    int GetCount() const { return static_cast<int>(m_entries.size()); }

private:
    struct Entry {
        HWND hwnd;
        int leftOff, topOff, rightOff, bottomOff;
        int leftPct, topPct, rightPct, bottomPct;
    };
    std::vector<Entry> m_entries;
};

// The child's window rectangle relative to the top-left corner of the
// parent's window rectangle; rc unchanged when a window is missing.
void GetChildRect(HWND parent, HWND child, RECT* rc);
// Parts of that rectangle; 0 when a window is missing.
int GetChildWidth(HWND parent, HWND child);
int GetChildHeight(HWND parent, HWND child);
void GetChildPos(HWND parent, HWND child, int& x, int& y);
