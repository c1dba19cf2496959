/*
 * Shows the summary text the record holds and opens the calculation document at the press of a
 * button. It calculates nothing itself: UpdateResultText takes the text as it stands, both into
 * the exchanged member and into the control.
 */
#include "pexa/CPexaResultDlg.h"

#include "dialogkit/TabbedDlgLayout.h"
#include "lingora/lingora.h"
#include "pexa/CPexaData.h"
#include "win/DialogBuilder.h"

IMPLEMENT_DYNAMIC(CPexaResultDlg, CDialog)

namespace {

constexpr const char* kContext = "CPexaResultDlg";

void registerTemplate() {
    if (win::FindDialogTemplate(CPexaResultDlg::IDD)) return;
    win::DialogBuilder::Page(400, 230)
        .Controls({
            win::EditText(CPexaResultDlg::kTextId, 7, 7, 386, 194,
                          ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP),
            win::PushButton("Ausgabe erzeugen", CPexaResultDlg::kAusgabeId, 7, 208, 90, 14),
        })
        .Register(CPexaResultDlg::IDD);
}

}  // namespace

CPexaResultDlg::CPexaResultDlg(CWnd* parent) : CDialog(IDD, parent) { registerTemplate(); }

BOOL CPexaResultDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_pexa", kContext, m_hWnd);
    return TRUE;
}

void CPexaResultDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, kTextId, m_text);
}

BOOL CPexaResultDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kAusgabeId) {
        if (m_pData) {
            // The fingerprint is made invalid first, so that OpenOutput does not meet one that
            // still counts as current.
            m_pData->InvalidateOutputFingerprint();
            m_pData->OpenOutput();
        }
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// Member and control get the same text, so a later UpdateData in either direction changes nothing.
// Before the window exists only the member is set. No data or an empty summary gives the single
// blank as well.
void CPexaResultDlg::UpdateResultText(BOOL blank) {
    if (CWnd* text = GetDlgItem(kTextId)) SetResultTextTabStop(*this, *text);
    // The summary the calculation stored with its results: built in one place.
    if (blank || !m_pData || m_pData->m_pRecord->erg.ResultText.empty())
        m_text = " ";
    else
        m_text = m_pData->m_pRecord->erg.ResultText;
    if (CWnd* text = GetDlgItem(kTextId)) text->SetWindowText(m_text.c_str());
}
