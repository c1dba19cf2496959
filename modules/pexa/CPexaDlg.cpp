#include "pexa/CPexaDlg.h"

#include <string>
#include <vector>

IMPLEMENT_DYNCREATE(CPexaDlg, CMainDlgBase)

const TabTableEntry CPexaDlg::kTabTable[kTabs] = {
    {nullptr, "common_stdValDlg.rtf", "Vortexttabellen.htm", TabPage<&CPexaDlg::m_varPage>,
     TabExchange<&CPexaDlg::UpdateVariablePage>, TabStep<&CPexaDlg::DrawSketches>},
    {"Steuerwerte", "PexaSteuDlg.rtf", "Steuerwerte.htm", TabPage<&CPexaDlg::m_steuerPage>,
     TabExchange<&CPexaDlg::ExchangeSteuerPage>, TabStep<&CPexaDlg::DrawSketches>},
    {"System", "PexaSystDlg.rtf", "System.htm", TabPage<&CPexaDlg::m_sysPage>, TabExchange<&CPexaDlg::ExchangeSysPage>,
     TabStep<&CPexaDlg::DrawSketches>},
    // The load grid writes its rows at once: it takes no part when every page is exchanged.
    {"Belastung", "PexaLastDlg.rtf", "Belastung.htm", TabPage<&CPexaDlg::m_lastenPage>,
     TabExchange<&CPexaDlg::ExchangeLastenPage>, TabStep<&CPexaDlg::DrawSketches>, TabTableEntry::kTabChangeOnly},
    // The results page hands its tip on itself: it takes no part when the pages are exchanged.
    {"Ergebnisse", "PexaResuDlg.rtf", "Ergebnisse.htm", TabPage<&CPexaDlg::m_resultPage>, nullptr,
     TabStep<&CPexaDlg::EnterResults>, TabTableEntry::kStepShowsTip},
};

namespace {

// A tab change stores the control values first: the other pages read the
// code and the slab type from the record.
const int kExchangeOrder[] = {CPexaDlg::kTabSteuer, CPexaDlg::kTabVar, CPexaDlg::kTabSystem, CPexaDlg::kTabLasten};

}  // namespace

CPexaDlg::CPexaDlg()
    : CModuleMainDlg({IDD, kTabId, kFrameId, "kostra_i_pexa", "CPexaDlg", kTabTable,
                      TabTableShape::Exchange::kInPlace, kExchangeOrder}) {
    RegisterTemplate(440, 290, {4, 4, 432, 282}, {8, 22, 424, 262});
    m_sysPage.SetData(&m_data);
    m_steuerPage.m_pData = &m_data;
    m_lastenPage.SetData(&m_data);
    m_resultPage.m_pData = &m_data;
    m_steuerPage.m_adaptLoadFactors = [this] { m_sysPage.AdaptLoadFactors(); };
    m_lastenPage.m_refreshVariables = [this] { UpdateVariablePage(FALSE); };
}

void CPexaDlg::CreatePages() {
    m_varPage.Create(CDlgVarDef::IDD, this);
    m_sysPage.Create(CPexaSysDlg::IDD, this);
    m_steuerPage.Create(CPexaSteuer::IDD, this);
    m_lastenPage.Create(CPexaLastenDlg::IDD, this);
    m_resultPage.Create(CPexaResultDlg::IDD, this);
}

void CPexaDlg::ExchangeSteuerPage(BOOL save) {
    if (!m_steuerPage.m_hWnd) return;
    if (save) {
        m_steuerPage.UpdateData(TRUE);
        m_steuerPage.UpdatePage(TRUE);
    } else {
        m_steuerPage.UpdatePage(FALSE);
        m_steuerPage.UpdateData(FALSE);
        m_steuerPage.UpdatePage(TRUE);
    }
}

void CPexaDlg::ExchangeSysPage(BOOL save) {
    if (m_sysPage.m_hWnd) m_sysPage.ExchangeAll(save);
}

void CPexaDlg::ExchangeLastenPage(BOOL save) {
    if (save) {
        m_lastenPage.UpdateData(TRUE);
        m_lastenPage.Redraw(TRUE);
        m_lastenPage.m_grid.Exchange(TRUE);
    } else {
        m_lastenPage.Redraw(TRUE);
        m_lastenPage.UpdateData(FALSE);
        m_lastenPage.Redraw(TRUE);
        m_lastenPage.m_grid.Exchange(FALSE);
    }
}

void CPexaDlg::DrawSketches() {
    m_data.Draw2D(0);
    m_data.Draw3D(0);
}

void CPexaDlg::EnterResults() {
    std::vector<std::string> messages;
    m_data.CheckInput(messages, 0);
    const LookingAtPosition looking(m_data);
    const CBaseData::CalcResult result = m_data.Calculate(FALSE, TRUE);
    // The frame leaves a position whose calculation is up to date as
    // it is: the record takes the results of that calculation. One
    // that did not finish shows no results of an earlier one.
    const bool shown =
        result.calcFinished || (result.outcome == CalcOutcome::UpToDate && m_data.RecalculateUpToDateResults());
    const BOOL blank = shown ? FALSE : TRUE;
    m_resultPage.UpdateResultText(blank);
    m_resultPage.UpdateData(FALSE);
    m_resultPage.UpdateResultText(blank);
    DrawSketches();
    ShowTip(kTabErgebnis);
}

std::string CPexaDlg::HelpFile() const { return m_data.m_Typ == 1 ? "pexa-b2.chm" : "pexa.chm"; }
