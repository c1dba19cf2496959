#include "windowhelpers/CShortInfoDlg.h"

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
    // The display timer. Time does not pass by itself here: a test fires the
    // timer, and a modal run left to itself ends at once with OK, as the box
    // does when its time has passed.
    SetTimer(kTimerId, m_milliseconds);
    return FALSE;  // as MFC: the box has seen to the focus itself
}

LRESULT CShortInfoDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CDialog::WindowProc(message, wParam, lParam);
    if (message == WM_TIMER && wParam == kTimerId) OnOK();
    return result;
}
