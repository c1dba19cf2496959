#pragma once
// The main dialog of the watertight-concrete module: five tabbed pages
// (variables, control values, system, loads, results) on one data object,
// which the dialog owns. Entering the results tab always calculates, reads
// the position back and refills the results page; the preview then shows
// its 2D tab.
#include <string>

#include "basedata/TabbedDlgLayout.h"
#include "dialogs/CDlgVarDef.h"
#include "lito/CLitoData.h"
#include "lito/CLitoResultDlg.h"
#include "lito/LitoPages.h"
#include "ui/CMainDlgBase.h"
#include "win/CTabCtrl.h"

class CLitoDlg : public CMainDlgBase {
    DECLARE_DYNCREATE(CLitoDlg)
public:
    static constexpr UINT IDD = 26000;
    static constexpr int kTabId = 26000;
    static constexpr int kFrameId = 26006;  // never shown; marks the page area
    enum Tab { kTabVar = 0, kTabSteuer = 1, kTabSystem = 2, kTabLasten = 3, kTabErgebnis = 4, kTabs = 5 };

    CLitoDlg();
    ~CLitoDlg() override;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnTabChanged() override;
    // Every page with the data, in the direction given, then the dialog's own controls.
    virtual void UpdateAllPages(BOOL save);
    void RecalcLayout();
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    // F1: the help file of the tab ("Grundlagen.chm" on tab 0, else the module's).
    BOOL OnHelpInfo();
    static const char* HelpFile(int tab);
    static const char* HelpTopic(int tab);
    CWnd* PageOf(int tab);

    CLitoData m_data;  // first, so that it goes last
    CDlgVarDef m_varPage;
    CLitoSteuerDlg m_steuerPage;
    CLitoSysDlg m_sysPage;
    CLitoLastDlg m_lastPage;
    CLitoResultDlg m_resultPage;
    CTabCtrl m_tab;
    MainDlgLayout m_layout;
    // The preview is the data object's (m_data.m_pPreviewDlg): one pointer,
    // which the preview clears when it goes.

private:
    // A page other than the variable page, into (TRUE) or from the data.
    void ExchangePage(int tab, BOOL save);
};
