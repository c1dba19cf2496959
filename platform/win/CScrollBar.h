#pragma once
// The scroll-bar control: a range, a page and a position; its arrows, track
// and thumb send WM_VSCROLL or WM_HSCROLL to the parent (with the control as
// lParam); like every scroll bar it moves only when it is told to.
#include "win/CWnd.h"

class WIN_API CScrollBar : public CWnd {
    DECLARE_DYNAMIC(CScrollBar)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetScrollPos() const;
    int SetScrollPos(int pos, BOOL redraw = TRUE);
    void GetScrollRange(int* minPos, int* maxPos) const;
    void SetScrollRange(int minPos, int maxPos, BOOL redraw = TRUE);
    BOOL SetScrollInfo(SCROLLINFO* info, BOOL redraw = TRUE);
    BOOL GetScrollInfo(SCROLLINFO* info, UINT mask = SIF_ALL);
};
