/*
 * Builds a dialog template in memory and runs a dialog on it whose fields travel through
 * DoDataExchange. RegisterTemplate has to run before a CSampleDlg is created from kTemplateId.
 * OnInitDialog fills the controls, then starts a timer and posts a message, which OnTimer and
 * WindowProc count as the loop delivers them.
 */
#include "SampleDialog.h"

#include "win/CComboBox.h"
#include "win/CSpinButtonCtrl.h"

namespace sample {

void RegisterTemplate() {
    win::DialogTemplate t;
    t.caption = "Bauteil";
    t.cx = 180;
    t.cy = 110;
    // Order matters: UDS_AUTOBUDDY makes the spin button take the control before it, the count
    // edit, as its buddy, and WS_GROUP on the first radio button and on OK encloses the two radio
    // buttons.
    t.items = {
        win::LText("&Name:", IDC_STATIC, 7, 9, 40, 8),
        win::EditText(kName, 50, 7, 120, 14),
        win::LText("&Anzahl:", IDC_STATIC, 7, 27, 40, 8),
        win::EditText(kCount, 50, 25, 40, 14, ES_NUMBER | ES_AUTOHSCROLL | WS_TABSTOP),
        win::Control("", kSpin, UPDOWN_CLASS, UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS, 90, 25,
                     10, 14),
        win::LText("&Beton:", IDC_STATIC, 7, 45, 40, 8),
        win::ComboBox(kConcrete, 50, 43, 80, 60),
        win::GroupBox("Lagerung", IDC_STATIC, 7, 62, 166, 26),
        win::AutoRadioButton("&gelenkig", kHinged, 14, 73, 60, 10, WS_GROUP | WS_TABSTOP),
        win::AutoRadioButton("&eingespannt", kFixed, 90, 73, 70, 10),
        win::DefPushButton("OK", IDOK, 66, 92, 50, 14, WS_GROUP | WS_TABSTOP),
        win::PushButton("Abbrechen", IDCANCEL, 123, 92, 50, 14),
    };
    win::RegisterDialogTemplate(nullptr, kTemplateId, t);
}

IMPLEMENT_DYNAMIC(CSampleDlg, CDialog)

CSampleDlg::CSampleDlg(CWnd* parent) : CDialog(kTemplateId, parent) {}

BOOL CSampleDlg::OnInitDialog() {
    // The grades go in before the base class call, which loads the members into the controls
    // through DoDataExchange: m_concrete = 1 can select "C25/30" only once the list holds it.
    auto* concrete = static_cast<CComboBox*>(GetDlgItem(kConcrete));
    for (const char* grade : {"C20/25", "C25/30", "C30/37"}) concrete->AddString(grade);
    static_cast<CSpinButtonCtrl*>(GetDlgItem(kSpin))->SetRange32(1, 50);
    CDialog::OnInitDialog();
    SetTimer(kTimerId, 100);
    PostMessage(kPing);
    return TRUE;
}

void CSampleDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, kName, m_name);
    DDV_MaxChars(dx, m_name, 20);
    DDX_Text(dx, kCount, m_count);
    DDV_MinMaxInt(dx, m_count, 1, 50);
    DDX_CBIndex(dx, kConcrete, m_concrete);
    // 0 is kHinged and 1 is kFixed, counted from the group's first button.
    DDX_Radio(dx, kHinged, m_support);
}

LRESULT CSampleDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kPing) {
        ++m_pings;
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

void CSampleDlg::OnTimer(UINT_PTR id) {
    if (id == kTimerId) ++m_ticks;
    CDialog::OnTimer(id);
}

POINT CentreOf(CWnd& dialog, int id) {
    CWnd* c = dialog.GetDlgItem(id);
    CRect r;
    c->GetWindowRect(&r);
    dialog.ScreenToClient(&r);
    return r.CenterPoint();
}

}  // namespace sample
