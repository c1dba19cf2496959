#include "helpers/CShortInfoDlg.h"

namespace {
constexpr UINT kTimerMessage = 0x0113;  // WM_TIMER
}

IMPLEMENT_DYNAMIC(CShortInfoDlg, CDialog)

CShortInfoDlg::CShortInfoDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CShortInfoDlg::SetInfo(const std::string& text, UINT milliseconds) {
    m_text = text;
    m_milliseconds = milliseconds;
}

BOOL CShortInfoDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The box's template: the text control (initially "Informationen werden
    // hier ausgegeben") inside a group box, and the OK button.
    m_textControl.CreateWnd(this, kTextControlId, CRect(7, 7, 179, 64), m_text, WS_CHILD | WS_VISIBLE);
    // The window layer has no timer service: the display time is kept, and a
    // modal run left to itself ends at once with OK, as the box does when its
    // time has passed.
    return FALSE;  // as MFC: the box has seen to the focus itself
}

LRESULT CShortInfoDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CDialog::WindowProc(message, wParam, lParam);
    if (message == kTimerMessage && wParam == kTimerId) OnOK();
    return result;
}
