#pragma once
// The main dialog of the punching-shear module: five tabbed pages
// (variables, control values, system, loads, results) on one data object,
// which the dialog owns. Entering the results tab calculates without the
// calculation document and shows the summary.
#include <string>

#include "dialogs/CDlgVarDef.h"
#include "basedata/TabbedDlgLayout.h"
#include "pexa/CPexaData.h"
#include "pexa/CPexaLastenDlg.h"
#include "pexa/CPexaResultDlg.h"
#include "pexa/CPexaSteuer.h"
#include "pexa/CPexaSysDlg.h"
#include "ui/CMainDlgBase.h"
#include "win/CTabCtrl.h"

class CPexaDlg : public CMainDlgBase {
    DECLARE_DYNCREATE(CPexaDlg)
public:
    static constexpr UINT IDD = 26000;
    static constexpr int kTabId = 26000;
    static constexpr int kFrameId = 26006;  // hidden; marks the page area
    enum Tab { kTabVar = 0, kTabSteuer = 1, kTabSystem = 2, kTabLasten = 3, kTabErgebnis = 4, kTabs = 5 };

    CPexaDlg();
    ~CPexaDlg() override;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnTabChanged() override;
    // Every page with the data, in the direction given (the load grid writes
    // its rows at once and takes no part).
    virtual void UpdateAllPages(BOOL save);
    // The tab control and the page area follow the dialog; the pages lie on the area.
    void RecalcLayout();
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    // F1: the module's help ("pexa-b2.chm" for a base slab) at the topic of the tab.
    BOOL OnHelpInfo();
    // The help file and topic for the current state.
    std::string HelpFile() const;
    static const char* HelpTopic(int tab);
    CWnd* PageOf(int tab);

    CPexaData m_data;  // first, so that it goes last
    CDlgVarDef m_varPage;
    CPexaSysDlg m_sysPage;
    CPexaResultDlg m_resultPage;
    CPexaSteuer m_steuerPage;
    CPexaLastenDlg m_lastenPage;
    CTabCtrl m_tab;
    MainDlgLayout m_layout;

private:
    void SteuerToData();
    void SteuerFromData();
    void LastenToData();
};
