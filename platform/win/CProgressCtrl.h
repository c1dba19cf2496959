#pragma once
// The progress bar control: a range, a position and a step; every change
// answers with the position before it. It shows the position as a bar of
// blocks in a sunken frame.
#include "win/CWnd.h"

constexpr UINT PBM_SETRANGE = WM_USER + 1;  // lParam: low word lower, high word upper (16 bits each)
constexpr UINT PBM_SETPOS = WM_USER + 2;
constexpr UINT PBM_DELTAPOS = WM_USER + 3;
constexpr UINT PBM_SETSTEP = WM_USER + 4;
constexpr UINT PBM_STEPIT = WM_USER + 5;
constexpr UINT PBM_GETPOS = WM_USER + 8;

class WIN_API CProgressCtrl : public CWnd {
    DECLARE_DYNAMIC(CProgressCtrl)
public:
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

    void SetRange(short lower, short upper);
    void GetRange(int& lower, int& upper) const;
    // Each returns the previous position. Positions are kept within the range;
    // a step past the upper end starts over at the lower end.
    int SetPos(int pos);
    int OffsetPos(int delta);
    int SetStep(int step);  // returns the previous step
    int StepIt();
    int GetPos() const { return m_pos; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }

private:
    int clamp(int pos) const { return pos < m_lower ? m_lower : pos > m_upper ? m_upper : pos; }
    int m_lower = 0;
    int m_upper = 100;
    int m_pos = 0;
    int m_step = 10;
};
