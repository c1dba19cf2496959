/*
 * Edits the general output settings through member copies of the data object's fields.
 * OnInitDialog loads the copies and sends them to the controls; OnOK reads the controls back and
 * writes the data, so leaving by Cancel stores nothing. The caller has to set m_pData and
 * m_bOfferThickLines before the dialog runs, as both are read during initialisation.
 */
#include "dialogkit/CDlgAllg.h"

#include <mutex>

#include "basedata/CBaseData.h"
#include "frame/CRegSettings.h"
#include "lingora/lingora.h"
#include "win/DialogBuilder.h"

namespace dlgallg {

void RegisterTemplate() {
    // The once flag keeps the registration to a single run however many dialogs are constructed.
    // In the list, the page number's edit field must stand directly before the spin control:
    // UDS_AUTOBUDDY takes the preceding control as the buddy whose number it changes.
    static std::once_flag once;
    std::call_once(once, [] {
        win::DialogBuilder("Allgemeine Einstellungen", 322, 114)
            .Controls({
                win::GroupBox("Freie Textzeile", IDC_STATIC, 7, 7, 308, 32),
                win::EditText(kFreeText, 14, 19, 294, 14),
                win::GroupBox("Erste Seitennummer", IDC_STATIC, 7, 44, 100, 32),
                win::EditText(kFirstPage, 14, 56, 60, 14, ES_NUMBER | ES_AUTOHSCROLL | WS_TABSTOP),
                win::Control("", kSpin, UPDOWN_CLASS,
                             UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 74, 56,
                             10, 14),
                win::AutoCheckBox("Seitenumbruch nach Vortexttabellen einfügen", kPageBreak, 115, 50, 200, 10),
                win::AutoCheckBox("Höhere Strichstärke bei Grafiken", kThickLines, 115, 64, 200, 10),
                win::DefPushButton("OK", IDOK, 155, 93, 50, 14),
                win::PushButton("Abbrechen", IDCANCEL, 210, 93, 50, 14),
                win::PushButton("Hilfe", kHelp, 265, 93, 50, 14),
            })
            .Register(kTemplateId, nullptr);
    });
}

}  // namespace dlgallg

IMPLEMENT_DYNAMIC(CDlgAllg, CDialog)

CDlgAllg::CDlgAllg(CWnd* parent) : CDialog(dlgallg::kTemplateId, parent) { dlgallg::RegisterTemplate(); }

void CDlgAllg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, dlgallg::kSpin, m_spin);
    DDX_Text(dx, dlgallg::kFirstPage, m_firstPage);
    DDX_Text(dx, dlgallg::kFreeText, m_freeText);
    // The flags pass through locals as 0 or 1, so any nonzero value in a member ticks its box.
    // When saving, DDX_Check overwrites the locals and the last two lines carry the result back.
    int pageBreak = m_pageBreak ? 1 : 0;
    int thick = m_thickLines ? 1 : 0;
    DDX_Check(dx, dlgallg::kPageBreak, pageBreak);
    DDX_Check(dx, dlgallg::kThickLines, thick);
    m_pageBreak = pageBreak;
    m_thickLines = thick;
}

BOOL CDlgAllg::OnInitDialog() {
    // The base call runs the first data exchange, which attaches m_spin and fills the controls
    // from the members' initial values. The members loaded below therefore need the second
    // UpdateData(FALSE) to appear, and SetRange32 can only come after this call.
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_common", "dlgAllg", m_hWnd);
    if (m_pData) {
        m_freeText = m_pData->m_freeText;
        m_firstPage = m_pData->m_nPage;
        m_pageBreak = m_pData->m_varDef.bPageBreak;
        m_thickLines = m_pData->m_bThickLines ? TRUE : FALSE;
        UpdateData(FALSE);
    }
    m_spin.SetRange32(0, dlgallg::kMaxFirstPage);
    if (CWnd* thick = GetDlgItem(dlgallg::kThickLines)) thick->ShowWindow(m_bOfferThickLines ? SW_SHOW : SW_HIDE);
    return TRUE;
}

void CDlgAllg::OnOK() {
    if (m_pData) {
        // A failed exchange, such as a page number that can't be read, returns before anything is
        // stored and leaves the dialog open. Without a data object this block is skipped and the
        // dialog just closes.
        if (!UpdateData(TRUE)) return;
        m_pData->m_freeText = m_freeText;
        m_pData->m_nPage = m_firstPage;
        m_pData->m_varDef.bPageBreak = m_pageBreak ? 1 : 0;
        // Thicker lines only where the module offers them.
        m_pData->m_bThickLines = m_bOfferThickLines && m_thickLines;
    }
    CDialog::OnOK();
}

void CDlgAllg::OnHelp() {
    std::string language;
    g_RegSettings.GetRegString("LINGORA", "QVI Eingabe", language, "deutsch", "software\\QVI");
    // French has its own help file. For the other languages the path itself goes through the
    // translation table, so a language can name a different document there.
    if (language == "französisch")
        OpenFileInExeFolder("TK_Hebel.chm", "");
    else
        OpenFileInProgramRoot(
            LINGORA_Translate("QVI Eingabe", "kostra_i_common", "dlgAllg", "help\\Ausgabesteuerung Allgemeines.pdf"));
}

BOOL CDlgAllg::OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) {
    // The code is checked as well as the id, because command routing also asks for the state of a
    // control with other codes; those must reach the base class instead of opening the help.
    if (code == CN_COMMAND && id == static_cast<UINT>(dlgallg::kHelp)) {
        OnHelp();
        return TRUE;
    }
    return CDialog::OnCmdMsg(id, code, extra, handlerInfo);
}
