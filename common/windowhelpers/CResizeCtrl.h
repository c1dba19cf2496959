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
    // Registers the control with the shares; the offsets are taken from where
    // it lies in the parent's client area now, so that the present size
    // keeps it there and each edge takes its share of a change of size
    // (0: stays with the left or top side, 100: with the right or bottom).
    void AddAsPlaced(HWND parent, HWND hwnd, int leftPct, int topPct, int rightPct, int bottomPct);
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

// The part of a window's client area that its parents show, in client
// coordinates from the client's origin, kept at least as large as least and
// at most the client area: a page wider or taller than the part of the
// frame it is seen in places its anchored controls within what is seen.
RECT SeenClientRect(HWND hwnd, SIZE least);

// The child's window rectangle relative to the top-left corner of the
// parent's window rectangle; rc unchanged when a window is missing.
void GetChildRect(HWND parent, HWND child, RECT* rc);
// Parts of that rectangle; 0 when a window is missing.
int GetChildWidth(HWND parent, HWND child);
int GetChildHeight(HWND parent, HWND child);
void GetChildPos(HWND parent, HWND child, int& x, int& y);
