#pragma once
// The main dialog of the watertight-concrete module: five tabbed pages
// (variables, control values, system, loads, results) on one data object,
// which the dialog owns, declared as a table of tabs. Entering the results
// tab always calculates; a position the calculation wrote is read back and
// the results page refilled, a refused or failed one keeps what the pages
// hold and the page says why; the preview then shows its 2D tab.
#include "dialogkit/CModuleMainDlg.h"
#include "lito/CLitoData.h"
#include "lito/CLitoResultDlg.h"
#include "lito/CLitoLastDlg.h"
#include "lito/CLitoSteuerDlg.h"
#include "lito/CLitoSysDlg.h"

class CLitoDlg : public CModuleMainDlg<CLitoData> {
    DECLARE_DYNCREATE(CLitoDlg)
public:
    static constexpr UINT IDD = 26000;
    static constexpr int kTabId = 26000;
    static constexpr int kFrameId = 26006;  // never shown; marks the page area
    enum Tab { kTabVar = 0, kTabSteuer = 1, kTabSystem = 2, kTabLasten = 3, kTabErgebnis = 4, kTabs = 5 };

    CLitoDlg();

    // Every page with the data, in the direction given, then the results text.
    void UpdateAllPages(BOOL save) { ExchangeAllPages(save); }

    // Every page, then the results text.
    int ExchangeAllPages(int save) override;

    // m_data and m_varPage are the kit's main dialog's.
    CLitoSteuerDlg m_steuerPage;
    CLitoSysDlg m_sysPage;
    CLitoLastDlg m_lastPage;
    CLitoResultDlg m_resultPage;
    // The preview is the data object's (m_data.m_pPreviewDlg): one pointer,
    // which the preview clears when it goes.

protected:
    void CreatePages() override;
    // The first tab selected and the system page focused.
    void AfterInitDialog() override;
    // F1: "Grundlagen.chm" on the variables, the module's own file on the other tabs.
    std::string HelpFile(int tab) const override;
    std::optional<std::span<std::string>> NoteList() override { return m_data.m_anmerkungen; }

private:
    static const TabTableEntry kTabTable[kTabs];
    void ExchangeSteuerPage(BOOL save) { m_steuerPage.ExchangeData(save); }
    void ExchangeSysPage(BOOL save) { m_sysPage.ExchangeData(save); }
    void ExchangeLastPage(BOOL save) { m_lastPage.ExchangeData(save); }
    void DrawSketches();
    // Calculates and reads the position back; the results page shows the results or why there are none.
    void EnterResults();
};
