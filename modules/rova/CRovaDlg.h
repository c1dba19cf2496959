#pragma once
// The tabbed input dialog of a cross-section position: the variable table,
// control values, system, loads, checks and results pages, declared as a
// table of tabs, the position's data object, and the road to the results:
// each tab change stores the pages left, hands the tab's help tip to the
// host, redraws the preview and loads the page shown; the results tab first
// checks the edge reinforcement, completes missing defaults and calculates.
#include <string>
#include <vector>

#include "dialogkit/CModuleMainDlg.h"
#include "rova/CRovaData.h"
#include "rova/CRovaDlgAuflager.h"
#include "rova/CRovaDlgErgebnisse.h"
#include "rova/CRovaDlgLasten.h"
#include "rova/CRovaDlgSteuer.h"
#include "rova/CRovaDlgSystem.h"
#include "rova/RovaDialogLinks.h"
#include "rovacalc/RovaStartReinforcement.h"

class CRovaDlg : public CModuleMainDlg<CRovaData, RovaMainDialogLink> {
    DECLARE_DYNCREATE(CRovaDlg)
public:
    static constexpr UINT kTemplate = 9002;
    enum { kTabCtrl = 22010, kPageArea = 22011, kValueTakeover = 14156 };
    enum Tab { kTabVarDef = 0, kTabSteuer = 1, kTabSystem = 2, kTabLasten = 3, kTabNachweise = 4, kTabErgebnisse = 5 };
    static constexpr int kTabs = 6;
    // The "System" tab, where a position opens unless another was remembered.
    static constexpr int kStartTab = kTabSystem;

    CRovaDlg();

    // The selected tab, -1 for none.
    int GetCurSel() const;
    // Selects a tab (0 to 5, or -1 for none) without the tab change's
    // exchange; the previous selection, or -1 and no change for another value.
    int SetCurSel(int tab) override;
    // Selects a tab as a click on it does: the tab change runs.
    void SelectTab(int tab) override;
    // The selected tab, also while there is no tab control (the kit's main
    // dialog gives the window, the variable page and every page exchanged).
    int GetCurrentTab() const override { return GetCurSel(); }
    // The system page's layout for the position read.
    void LayoutSystemPage() override { m_system.LayoutControls(); }

    // "SetData": the document into the data object, every page loaded, the
    // sketches drawn, the document's start tab selected.
    void SetData(QVDOMHANDLE doc);
    // "GetData": the variable page and the page shown stored, the data object
    // into its document, the tab remembered.
    void GetData(QVDOMHANDLE doc);

    BOOL DestroyWindow() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The takeover button shown on the loads alone, the preview back on its
    // last view and the current collective set, then the tab's table entry.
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
    using DefaultBars = RovaDefaultBars;
    DefaultBars DefaultBarsOfKind() const;
    void AddDefaultEdgeBarsOfKind();
    // The equivalent hollow box for shear and torsion of the section kind;
    // under SIA 262 its wall is at most d_m / 8 (divisor 8).
    void SetDefaultShearSection();
    // "Lastübernahme": the value-takeover dialog; on OK every page reloads.
    void OnValueTakeover();
    // F1: the help file of the section kind ("" for none) at the topic of
    // the tab, the system's by the section kind, "Inhalt.htm" without a tab.
    HelpPlace HelpOf(int tab) const override;
    // The help file and topic of the selected tab.
    std::string HelpFile() const { return HelpOf(GetCurSel()).file; }
    std::string HelpTopic() const { return HelpOf(GetCurSel()).topic; }

    // m_data and m_varPage are the kit's main dialog's: the data object
    // outlives the pages that point to it.
    CRovaDlgSystem m_system;
    CRovaDlgAuflager m_checks;
    CRovaDlgLasten m_loads;
    CRovaDlgErgebnisse m_results;
    CRovaDlgSteuer m_steuer;

protected:
    void CreatePages() override;
    // The system page focused.
    void AfterInitDialog() override;
    std::optional<std::span<std::string>> NoteList() override { return m_data.rec.ein.m_Anmerkungen; }

private:
    static const TabTableEntry kTabTable[kTabs];
    void ExchangeSteuer(BOOL save);
    void ExchangeSystem(BOOL save);
    void ExchangeLoads(BOOL save);
    void ExchangeChecks(BOOL save);
    void ExchangeResults(BOOL save);
    // An input tab entered: the system shows the preview's 2D view; the
    // preview redrawn without hover info.
    void EnterInputTab();
    // The results tab entered: the input stored, checked, completed and calculated.
    void EnterResults();
    void RedrawPreview();
    void HoverInfo(BOOL on);
    int m_nCurTab = -1;  // the selection while there is no tab control
};
