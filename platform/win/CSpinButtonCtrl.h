#pragma once
// The spin button (up-down control): a position within a range, stepped by
// its arrows (UDN_DELTAPOS first, which the parent may refuse, then
// WM_VSCROLL or WM_HSCROLL with the new position), with a buddy window that
// shows the position (UDS_SETBUDDYINT) and whose arrow keys step it
// (UDS_ARROWKEYS); UDS_AUTOBUDDY takes the control before it,
// UDS_ALIGNRIGHT sits at its right edge.
#include "win/CWnd.h"

class WIN_API CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetRange(short lower, short upper);
    void SetRange32(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    DWORD GetRange() const;
    int SetPos(int pos);  // returns the previous position
    int GetPos() const;    // high word non-zero: the buddy's text is no number
    int SetPos32(int pos);
    int GetPos32(BOOL* error = nullptr) const;
    CWnd* SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const;
    int SetBase(int base);
    UINT GetBase() const;
};
