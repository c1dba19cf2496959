#pragma once
// The main dialog of the punching-shear module: five tabbed pages
// (variables, control values, system, loads, results) on one data object,
// which the dialog owns, declared as a table of tabs. Entering the results
// tab calculates without the calculation document and shows the summary;
// entering any tab draws.
#include <string>

#include "dialogkit/CModuleMainDlg.h"
#include "pexa/CPexaData.h"
#include "pexa/CPexaLastenDlg.h"
#include "pexa/CPexaResultDlg.h"
#include "pexa/CPexaSteuer.h"
#include "pexa/CPexaSysDlg.h"

class CPexaDlg : public CModuleMainDlg<CPexaData> {
    DECLARE_DYNCREATE(CPexaDlg)
public:
    static constexpr UINT IDD = 26000;
    static constexpr int kTabId = 26000;
    static constexpr int kFrameId = 26006;  // never shown; marks the page area
    enum Tab { kTabVar = 0, kTabSteuer = 1, kTabSystem = 2, kTabLasten = 3, kTabErgebnis = 4, kTabs = 5 };

    CPexaDlg();

    // Every page with the data, in the direction given (the load grid writes
    // its rows at once and takes no part).
    void UpdateAllPages(BOOL save) { ExchangeAllPages(save); }
    // The help file for the current state ("pexa-b2.chm" for a base slab).
    std::string HelpFile() const;

    // m_data and m_varPage are the kit's main dialog's.
    CPexaSysDlg m_sysPage;
    CPexaResultDlg m_resultPage;
    CPexaSteuer m_steuerPage;
    CPexaLastenDlg m_lastenPage;

protected:
    void CreatePages() override;
    std::string HelpFile(int) const override { return HelpFile(); }
    std::optional<std::span<std::string>> NoteList() override { return m_data.m_anmerkungen; }

private:
    static const TabTableEntry kTabTable[kTabs];
    void ExchangeSteuerPage(BOOL save);
    void ExchangeSysPage(BOOL save);
    void ExchangeLastenPage(BOOL save);
    // The results tab calculates without the calculation document and shows the summary, then draws.
    void EnterResults();
    void DrawSketches();
};
