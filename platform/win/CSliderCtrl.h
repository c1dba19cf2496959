#pragma once
// The trackbar (slider): a thumb on a channel standing for a position in a
// range. The mouse drags the thumb or pages towards a click on the channel,
// the arrow keys move it by the line size and Page Up and Page Down by the
// page size; each move is told to the parent as WM_HSCROLL (WM_VSCROLL for
// TBS_VERT) with a TB_ code, the end of a move with TB_ENDTRACK, and the
// release of the mouse with NM_RELEASEDCAPTURE.
#include "win/CWnd.h"

constexpr const char* TRACKBAR_CLASS = "msctls_trackbar32";

constexpr DWORD TBS_AUTOTICKS = 0x0001;
constexpr DWORD TBS_HORZ = 0x0000;
constexpr DWORD TBS_VERT = 0x0002;
constexpr DWORD TBS_NOTICKS = 0x0010;

constexpr UINT TBM_GETPOS = WM_USER;
constexpr UINT TBM_GETRANGEMIN = WM_USER + 1;
constexpr UINT TBM_GETRANGEMAX = WM_USER + 2;
constexpr UINT TBM_SETPOS = WM_USER + 5;        // wParam: redraw, lParam: the position
constexpr UINT TBM_SETRANGE = WM_USER + 6;      // wParam: redraw, lParam: minimum (low) and maximum (high)
constexpr UINT TBM_SETRANGEMIN = WM_USER + 7;
constexpr UINT TBM_SETRANGEMAX = WM_USER + 8;
constexpr UINT TBM_SETPAGESIZE = WM_USER + 21;  // returns the old size
constexpr UINT TBM_GETPAGESIZE = WM_USER + 22;
constexpr UINT TBM_SETLINESIZE = WM_USER + 23;
constexpr UINT TBM_GETLINESIZE = WM_USER + 24;
constexpr UINT TBM_GETTHUMBRECT = WM_USER + 25;  // lParam: RECT* in client coordinates
constexpr UINT TBM_GETCHANNELRECT = WM_USER + 26;

// Scroll codes of WM_HSCROLL and WM_VSCROLL from a trackbar.
constexpr UINT TB_LINEUP = 0;
constexpr UINT TB_LINEDOWN = 1;
constexpr UINT TB_PAGEUP = 2;
constexpr UINT TB_PAGEDOWN = 3;
constexpr UINT TB_THUMBPOSITION = 4;
constexpr UINT TB_THUMBTRACK = 5;
constexpr UINT TB_TOP = 6;
constexpr UINT TB_BOTTOM = 7;
constexpr UINT TB_ENDTRACK = 8;

constexpr UINT NM_RELEASEDCAPTURE = NM_FIRST - 16;

class WIN_API CSliderCtrl : public CWnd {
    DECLARE_DYNAMIC(CSliderCtrl)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetRange(int minimum, int maximum, BOOL redraw = FALSE);
    void GetRange(int& minimum, int& maximum) const;
    int GetRangeMin() const;
    int GetRangeMax() const;
    // The position is kept within the range.
    void SetPos(int pos);
    int GetPos() const;
    int SetLineSize(int size);  // the old size
    int GetLineSize() const;
    int SetPageSize(int size);
    int GetPageSize() const;
    void GetThumbRect(RECT* rect) const;
    void GetChannelRect(RECT* rect) const;
};
