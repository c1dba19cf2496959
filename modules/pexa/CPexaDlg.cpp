#include "pexa/CPexaDlg.h"

#include <string>
#include <vector>

IMPLEMENT_DYNCREATE(CPexaDlg, CTabbedMainDlg)

CPexaDlg::CPexaDlg() : CTabbedMainDlg("kostra_i_pexa", "CPexaDlg") {
    RegisterTemplate(440, 290);
    Bind(m_data, {&m_varPage, &m_steuerPage, &m_sysPage, &m_lastenPage, &m_resultPage});
    m_varPage.SetData(&m_data);
    m_sysPage.SetData(&m_data);
    m_steuerPage.m_pData = &m_data;
    m_lastenPage.SetData(&m_data);
    m_resultPage.m_pData = &m_data;
    m_data.m_pMainDlg = this;
    m_steuerPage.m_adaptLoadFactors = [this] { m_sysPage.AdaptLoadFactors(); };
    m_lastenPage.m_refreshVariables = [this] {
        if (m_varPage.m_hWnd) m_varPage.UpdatePage(FALSE);
    };
}

CPexaDlg::~CPexaDlg() { m_data.m_pMainDlg = nullptr; }

void CPexaDlg::CreatePages() {
    m_varPage.Create(CDlgVarDef::IDD, this);
    m_sysPage.Create(CPexaSysDlg::IDD, this);
    m_steuerPage.Create(CPexaSteuer::IDD, this);
    m_lastenPage.Create(CPexaLastenDlg::IDD, this);
    m_resultPage.Create(CPexaResultDlg::IDD, this);
}

void CPexaDlg::SteuerToData() {
    m_steuerPage.UpdateData(TRUE);
    m_steuerPage.UpdatePage(TRUE);
}

void CPexaDlg::SteuerFromData() {
    m_steuerPage.UpdatePage(FALSE);
    m_steuerPage.UpdateData(FALSE);
    m_steuerPage.UpdatePage(TRUE);
}

void CPexaDlg::LastenToData() {
    m_lastenPage.UpdateData(TRUE);
    m_lastenPage.Redraw(TRUE);
    m_lastenPage.m_grid.Exchange(TRUE);
}

void CPexaDlg::UpdateAllPages(BOOL save) {
    if (m_varPage.m_hWnd) m_varPage.UpdatePage(save);
    if (m_steuerPage.m_hWnd) {
        if (save)
            SteuerToData();
        else
            SteuerFromData();
    }
    if (m_sysPage.m_hWnd) m_sysPage.ExchangeAll(save);
    if (m_hWnd) UpdateData(save);
}

void CPexaDlg::EnterTab(int tab) {
    switch (tab) {
        case kTabVar:
            SteuerToData();
            m_sysPage.ExchangeAll(TRUE);
            LastenToData();
            m_varPage.UpdatePage(FALSE);
            break;
        case kTabSteuer:
            SteuerFromData();
            m_varPage.UpdatePage(TRUE);
            m_sysPage.ExchangeAll(TRUE);
            LastenToData();
            break;
        case kTabSystem:
            SteuerToData();
            m_varPage.UpdatePage(TRUE);
            m_sysPage.ExchangeAll(FALSE);
            LastenToData();
            break;
        case kTabLasten:
            SteuerToData();
            m_varPage.UpdatePage(TRUE);
            m_sysPage.ExchangeAll(TRUE);
            m_lastenPage.Redraw(TRUE);
            m_lastenPage.UpdateData(FALSE);
            m_lastenPage.Redraw(TRUE);
            m_lastenPage.m_grid.Exchange(FALSE);
            break;
        case kTabErgebnis: {
            SteuerToData();
            m_sysPage.ExchangeAll(TRUE);
            LastenToData();
            m_varPage.UpdatePage(TRUE);
            std::vector<std::string> messages;
            m_data.CheckInput(messages, 0);
            const CBaseData::CalcResult result = m_data.Calculate(FALSE, TRUE);
            // The frame leaves a position whose calculation is up to date as
            // it is: the record takes the results of that calculation. One
            // that did not finish shows no results of an earlier one.
            const bool shown = result.calcFinished ||
                               (result.outcome == CalcOutcome::UpToDate && m_data.RecalculateUpToDateResults());
            const BOOL blank = shown ? FALSE : TRUE;
            m_resultPage.UpdateResultText(blank);
            m_resultPage.UpdateData(FALSE);
            m_resultPage.UpdateResultText(blank);
            break;
        }
        default: break;
    }
    m_data.Draw2D(0);
    m_data.Draw3D(0);
}

const char* CPexaDlg::HelpTopic(int tab) {
    static const char* const topics[kTabs] = {"Vortexttabellen.htm", "Steuerwerte.htm", "System.htm",
                                               "Belastung.htm", "Ergebnisse.htm"};
    return tab >= 0 && tab < kTabs ? topics[tab] : "";
}

std::string CPexaDlg::HelpFile() const { return m_data.m_Typ == 1 ? "pexa-b2.chm" : "pexa.chm"; }
