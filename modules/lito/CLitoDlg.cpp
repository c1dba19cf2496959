#include "lito/CLitoDlg.h"

#include <string>
#include <vector>

#include "frame/CalcOutcome.h"
#include "lito/LitoPreviewDialog.h"

IMPLEMENT_DYNCREATE(CLitoDlg, CMainDlgBase)

const TabTableEntry CLitoDlg::kTabTable[kTabs] = {
    {nullptr, "common_stdValDlg.rtf", "Vortexttabellen.htm", TabPage<&CLitoDlg::m_varPage>,
     TabExchange<&CLitoDlg::UpdateVariablePage>, TabStep<&CLitoDlg::DrawSketches>},
    {"Steuerwerte", "LitoSteuerDlg.rtf", "STB_Steuerwerte.htm", TabPage<&CLitoDlg::m_steuerPage>,
     TabExchange<&CLitoDlg::ExchangeSteuerPage>, TabStep<&CLitoDlg::DrawSketches>},
    {"System", "LitoSysDlg.rtf", "STB_System.htm", TabPage<&CLitoDlg::m_sysPage>, TabExchange<&CLitoDlg::ExchangeSysPage>,
     TabStep<&CLitoDlg::DrawSketches>},
    {"Belastung", "LitoLastDlg.rtf", "STB_Belastung.htm", TabPage<&CLitoDlg::m_lastPage>,
     TabExchange<&CLitoDlg::ExchangeLastPage>, TabStep<&CLitoDlg::DrawSketches>},
    {"Ergebnisse", "LitoResultDlg.rtf", "Ergebnis.htm", TabPage<&CLitoDlg::m_resultPage>, nullptr,
     TabStep<&CLitoDlg::EnterResults>},
};

CLitoDlg::CLitoDlg() : CModuleMainDlg({IDD, kTabId, kFrameId, "kostra_i_lito", "CLitoDlg", kTabTable}) {
    RegisterTemplate(550, 284, {4, 4, 542, 276}, {8, 22, 534, 256});
    m_data.m_anmerkungen.resize(CLitoData::kRemarkLines);
    m_steuerPage.m_pData = &m_data;
    m_sysPage.m_pData = &m_data;
    m_lastPage.m_pData = &m_data;
    m_resultPage.m_pData = &m_data;
}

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

int CLitoDlg::ExchangeAllPages(int save) {
    const BOOL result = ExchangeEveryPage(save);
    if (m_resultPage.m_hWnd) m_resultPage.FillResultText(save);
    return result;
}

void CLitoDlg::DrawSketches() {
    m_data.Draw2D(FALSE);
    m_data.Draw3D(TRUE);
}

void CLitoDlg::EnterResults() {
    std::vector<std::string> messages;
    m_data.CheckInput(messages, 0);
    const LookingAtPosition looking(m_data);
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

std::string CLitoDlg::HelpFile(int tab) const {
    if (tab == kTabVar) return "Grundlagen.chm";
    return tab > kTabVar && tab < kTabs ? "lito.chm" : "";
}
