#include "win/CProgressCtrl.h"

IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)

void CProgressCtrl::SetRange(short lower, short upper) {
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
