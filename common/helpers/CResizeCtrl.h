#pragma once
// Anchoring of the controls of a resizable page: each edge of a registered
// control moves with a percentage of the page's client width or height plus
// a fixed offset in pixels. Pages register their controls once and call
// Resize with their client rectangle on every size change.
#include <vector>

#include "win/windef.h"

class CResizeCtrl {
public:
    CResizeCtrl() = default;
    virtual ~CResizeCtrl() = default;

    // Percentages of the client width (left, right) or height (top, bottom);
    // offsets in pixels. A control may be registered more than once.
    void Add(HWND hwnd, int leftPct, int topPct, int rightPct, int bottomPct, int leftOff, int topOff, int rightOff,
             int bottomOff);
    // Places every registration in order for the client rectangle; a
    // rectangle without width or height (a minimised page) moves nothing.
    // Right and bottom edges are measured from the client origin.
    void Resize(const RECT& rc);
    // The eight values of the last registration of hwnd (unchanged when it
    // has none); returns the number of registrations.
    int GetEntry(HWND hwnd, int& leftPct, int& topPct, int& rightPct, int& bottomPct, int& leftOff, int& topOff,
                 int& rightOff, int& bottomOff) const;

private:
    std::vector<HWND> m_windows;
    std::vector<int> m_leftOff, m_topOff, m_rightOff, m_bottomOff;
    std::vector<int> m_leftPct, m_topPct, m_rightPct, m_bottomPct;
};

// The child's window rectangle relative to the top-left corner of the
// parent's window rectangle; rc unchanged when a window is missing.
void GetChildRect(HWND parent, HWND child, RECT* rc);
// Width, height and position of that rectangle; 0 when a window is missing.
int GetChildWidth(HWND parent, HWND child);
int GetChildHeight(HWND parent, HWND child);
void GetChildPos(HWND parent, HWND child, int& x, int& y);
