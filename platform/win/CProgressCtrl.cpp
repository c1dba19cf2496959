/*
 * Draws a progress bar and keeps its range, position and step behind the PBM_ messages. The
 * setters send a message to the control's own window, where WindowProc changes the fields and
 * answers with the old value, so a method call and a plain SendMessage take the same path. Without
 * a window the setters change nothing, as CWnd::SendMessage then answers 0. OnPaint works from the
 * same fields.
 */
#include "win/CProgressCtrl.h"

#include <algorithm>

#include "win/CPaintDC.h"
#include "win/ControlKit.h"

IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)

namespace win::detail {
void RegisterProgressClass() {
    WindowClass c;
    c.name = PROGRESS_CLASS;
    c.cursor = LoadCursor(nullptr, IDC_ARROW);
    c.makeObject = [] { return new CProgressCtrl; };
    RegisterControlClass(std::move(c));
}
}  // namespace win::detail

BOOL CProgressCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
    return CWnd::Create(PROGRESS_CLASS, "", style, rect, parent, id);
}

void CProgressCtrl::OnPaint() {
    CPaintDC dc(this);
    CRect r;
    GetClientRect(&r);
    dc.DrawEdge(&r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    dc.FillSolidRect(&r, GetSysColor(COLOR_3DFACE));
    const int span = m_upper - m_lower;
    // An empty or reversed range would make the division below fail or turn negative.
    if (span <= 0 || r.IsRectEmpty()) return;
    // Range 0 to 100, position 30 and width 200 give 60. Multiplying first matters: 30 / 100 alone
    // is 0 in whole numbers.
    const int filled = r.Width() * (m_pos - m_lower) / span;
    // Blocks of two thirds of the height with a gap of two pixels.
    const int block = std::max(2, r.Height() * 2 / 3), gap = 2;
    // A height of 18 gives blocks of 12; with left 0 and filled 60 they start at 1, 15, 29, 43 and
    // 57, and std::min cuts the last to 3 pixels.
    for (int x = r.left + 1; x < r.left + filled; x += block + gap) {
        const CRect b(x, r.top + 1, std::min(x + block, r.left + filled), r.bottom - 1);
        dc.FillSolidRect(&b, GetSysColor(COLOR_HIGHLIGHT));
    }
}

void CProgressCtrl::SetRange(short lower, short upper) {
    // The WORD casts keep the sign bits of a negative lower out of upper's half: -10 and 100 pack
    // to 0x0064FFF6, and WindowProc restores -10 through short.
    SendMessage(PBM_SETRANGE, 0, static_cast<LPARAM>(static_cast<WORD>(lower) | (static_cast<DWORD>(static_cast<WORD>(upper)) << 16)));
}

void CProgressCtrl::GetRange(int& lower, int& upper) const {
    lower = m_lower;
    upper = m_upper;
}

int CProgressCtrl::SetPos(int pos) { return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(pos))); }
int CProgressCtrl::OffsetPos(int delta) { return static_cast<int>(SendMessage(PBM_DELTAPOS, static_cast<WPARAM>(delta))); }
int CProgressCtrl::SetStep(int step) { return static_cast<int>(SendMessage(PBM_SETSTEP, static_cast<WPARAM>(step))); }
int CProgressCtrl::StepIt() { return static_cast<int>(SendMessage(PBM_STEPIT)); }

LRESULT CProgressCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const int previous = m_pos;
    if (message >= PBM_SETRANGE && message <= PBM_GETPOS && message != PBM_GETPOS && m_hWnd) Invalidate();
    switch (message) {
        case PBM_SETRANGE: {
            const LRESULT old = static_cast<WORD>(m_lower) | (static_cast<LRESULT>(static_cast<WORD>(m_upper)) << 16);
            m_lower = static_cast<short>(lParam & 0xffff);
            m_upper = static_cast<short>((lParam >> 16) & 0xffff);
            m_pos = clamp(m_pos);
            return old;
        }
        case PBM_SETPOS:
            m_pos = clamp(static_cast<int>(wParam));
            return previous;
        case PBM_DELTAPOS:
            m_pos = clamp(m_pos + static_cast<int>(wParam));
            return previous;
        case PBM_SETSTEP: {
            const int old = m_step;
            m_step = static_cast<int>(wParam);
            return old;
        }
        case PBM_STEPIT:
            m_pos += m_step;
            if (m_pos > m_upper) m_pos = m_lower;
            return previous;
        case PBM_GETPOS:
            return m_pos;
        default:
            return CWnd::WindowProc(message, wParam, lParam);
    }
}
