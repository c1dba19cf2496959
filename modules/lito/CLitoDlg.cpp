#include "lito/CLitoDlg.h"

#include <string>
#include <vector>

#include "frame/CalcOutcome.h"
#include "lito/LitoPreviewDialog.h"

IMPLEMENT_DYNCREATE(CLitoDlg, CTabbedMainDlg)

namespace {

// The module's own help file.
constexpr const char* kHelpFile = "lito.chm";

}  // namespace

CLitoDlg::CLitoDlg() : CTabbedMainDlg("kostra_i_lito", "CLitoDlg") {
    RegisterTemplate(660, 176);
    Bind(m_data, {&m_varPage, &m_steuerPage, &m_sysPage, &m_lastPage, &m_resultPage});
    m_data.m_pMainDlg = this;
    m_data.m_anmerkungen.resize(CLitoData::kRemarkLines);
    m_varPage.SetData(&m_data);
    m_steuerPage.m_pData = &m_data;
    m_sysPage.m_pData = &m_data;
    m_lastPage.m_pData = &m_data;
    m_resultPage.m_pData = &m_data;
}

CLitoDlg::~CLitoDlg() { m_data.m_pMainDlg = nullptr; }

void CLitoDlg::CreatePages() {
    m_varPage.Create(CDlgVarDef::IDD, this);
    m_steuerPage.Create(CLitoSteuerDlg::IDD, this);
    m_sysPage.Create(CLitoSysDlg::IDD, this);
    m_lastPage.Create(CLitoLastDlg::IDD, this);
    m_resultPage.Create(CLitoResultDlg::IDD, this);
}

void CLitoDlg::AfterInitDialog() {
    m_tab.SetCurSel(kTabVar);
    if (m_sysPage.m_hWnd) m_sysPage.SetFocus();
}

void CLitoDlg::ExchangePage(int tab, BOOL save) {
    switch (tab) {
        case kTabVar:
            if (m_varPage.m_hWnd) m_varPage.UpdatePage(save);
            break;
        case kTabSteuer: m_steuerPage.ExchangeData(save); break;
        case kTabSystem: m_sysPage.ExchangeData(save); break;
        case kTabLasten: m_lastPage.ExchangeData(save); break;
        default: break;
    }
}

void CLitoDlg::UpdateAllPages(BOOL save) {
    for (int t : {kTabVar, kTabSteuer, kTabSystem, kTabLasten}) ExchangePage(t, save);
    if (m_resultPage.m_hWnd) m_resultPage.FillResultText(save);
    if (m_hWnd) UpdateData(save);
}

void CLitoDlg::EnterTab(int tab) {
    for (int t : {kTabVar, kTabSteuer, kTabSystem, kTabLasten})
        if (t != tab) ExchangePage(t, TRUE);
    ExchangePage(tab, FALSE);
    if (tab != kTabErgebnis) {
        m_data.Draw2D(FALSE);
        m_data.Draw3D(TRUE);
        return;
    }
    std::vector<std::string> messages;
    m_data.CheckInput(messages, 0);
    const CBaseData::CalcResult calc = m_data.Calculate(FALSE, TRUE);
    // Only a position the calculation wrote, with its results or its stop
    // record, is read back. A request refused or failed may have left the
    // document as it was before the dialog's edits: reading it would undo
    // every value typed, so the data keep them. Where nothing was
    // calculated the page says why instead of showing results.
    const bool written = ResultsBelongToInput(calc.outcome) || calc.outcome == CalcOutcome::Stopped;
    if (written && m_data.m_hDoc) m_data.ReadData(m_data.m_hDoc);
    // A stop record stands in place of the results, also when the input is
    // unchanged since the calculation stopped.
    const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(m_data.m_hDoc), "result");
    const bool stopped = written && result && QVDOM_GetIntWithDefault(result, "abbruch", 0) != 0;
    if (!ResultsBelongToInput(calc.outcome))
        m_resultPage.ShowNotCalculated(calc.reason);
    else if (stopped)
        m_resultPage.ShowNotCalculated(QVDOM_GetString(result, "message"));
    else
        m_resultPage.FillResultText(FALSE);
    if (m_data.m_pPreviewDlg) m_data.m_pPreviewDlg->SelectTab(ModulePreviewDialog::kTab2D, FALSE);
}

const char* CLitoDlg::HelpFile(int tab) {
    if (tab == kTabVar) return "Grundlagen.chm";
    return tab > kTabVar && tab < kTabs ? kHelpFile : "";
}

const char* CLitoDlg::HelpTopic(int tab) {
    static const char* const topics[kTabs] = {"Vortexttabellen.htm", "STB_Steuerwerte.htm", "STB_System.htm",
                                               "STB_Belastung.htm", "Ergebnis.htm"};
    return tab >= 0 && tab < kTabs ? topics[tab] : "";
}
