#pragma once
// The tabbed input dialog of a cross-section position: the variable table,
// control values, system, loads, checks and results pages on one tab
// control, the position's data object, and the road to the results: each
// tab change stores the pages left, loads the page shown, hands the tab's
// help tip to the host and redraws the preview; the results tab first
// checks the edge reinforcement, completes missing defaults and calculates.
#include <string>
#include <vector>

#include "dialogs/CDlgVarDef.h"
#include "helpers/CResizeCtrl.h"
#include "rova/CRovaData.h"
#include "rova/CRovaDlgAuflager.h"
#include "rova/CRovaDlgErgebnisse.h"
#include "rova/CRovaDlgLasten.h"
#include "rova/CRovaDlgSteuer.h"
#include "rova/CRovaDlgSystem.h"
#include "ui/CMainDlgBase.h"
#include "win/CTabCtrl.h"

class CRovaDlg : public CMainDlgBase {
    DECLARE_DYNCREATE(CRovaDlg)
public:
    static constexpr UINT kTemplate = 9002;
    enum { kTabCtrl = 22010, kPageArea = 22011, kValueTakeover = 14156 };
    enum Tab { kTabVarDef = 0, kTabSteuer = 1, kTabSystem = 2, kTabLasten = 3, kTabNachweise = 4, kTabErgebnisse = 5 };
    // The "System" tab, where a position opens unless another was remembered.
    static constexpr int kStartTab = kTabSystem;

    CRovaDlg();
    ~CRovaDlg() override;

    // The selected tab, -1 for none.
    int GetCurSel() const;
    // Selects a tab (0 to 5, or -1 for none) without the tab change's
    // exchange; the previous selection, or -1 and no change for another value.
    int SetCurSel(int tab);
    // Selects a tab as a click on it does: the tab change runs.
    void SelectTab(int tab);

    // "SetData": the document into the data object, every page loaded, the
    // sketches drawn, the document's start tab selected.
    void SetData(QVDOMHANDLE doc);
    // "GetData": the variable page and the page shown stored, the data object
    // into its document, the tab remembered.
    void GetData(QVDOMHANDLE doc);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL DestroyWindow() override;
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnTabChanged() override;

    // The edge reinforcement before a calculation: default bars where none
    // of a needed kind exist; FALSE (after a message) when the bars cannot
    // be designed as they stand.
    BOOL CheckReinforcement();
    // Appends default edge records: count 1 one top record, -1 one bottom
    // record, 2 top and bottom, any other count one bottom bar per edge.
    void AddDefaultEdgeBars(int count, const std::vector<int>& edges);
    // The default bars of the section kind (AddDefaultEdgeBars' count and
    // edges; no edges for kinds without), and those bars appended.
    struct DefaultBars {
        int count = 0;
        std::vector<int> edges;
    };
    DefaultBars DefaultBarsOfKind() const;
    void AddDefaultEdgeBarsOfKind();
    // The equivalent hollow box for shear and torsion of the section kind;
    // under SIA 262 its wall is at most d_m / 8 (divisor 8).
    void SetDefaultShearSection();
    void LayoutPages();
    // "Lastübernahme": the value-takeover dialog; on OK every page reloads.
    void OnValueTakeover();
    // F1: the help file of the section kind at the topic of the tab.
    BOOL OnHelpInfo();
    // The help file of the section kind ("" for none) and the topic of the tab.
    std::string HelpFile() const;
    std::string HelpTopic() const;

    // The data object goes first, so that it outlives the pages that point to it.
    CRovaData m_data;
    CTabCtrl m_tab;
    CDlgVarDef m_varDef;
    CRovaDlgSystem m_system;
    CRovaDlgAuflager m_checks;
    CRovaDlgLasten m_loads;
    CRovaDlgErgebnisse m_results;
    CRovaDlgSteuer m_steuer;
    CResizeCtrl m_resizer;

private:
    void SavePage(int tab);
    void LoadPage(int tab);
    void ShowTip(const char* path);
    void RedrawPreview();
    void HoverInfo(BOOL on);
    void OnResultsTab();
    CDlgBase* PageOf(int tab);
    int m_nCurTab = -1;  // the selection while there is no tab control
};
