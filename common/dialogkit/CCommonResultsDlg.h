#pragma once
// The results page ("Ergebnisse", dialog 6552) of the stairs and corbel
// modules. It has no results of its own: it shows the result tree that the
// module's data object filled from the outside calculation as a tree of
// checks. Selecting a check lists its rows under "Größe" and "Wert", tells
// the data object which check is selected (its current result), so that the
// preview's result sketch can follow, and hands the entry's tip to the
// host's help-tip routine. A button produces the calculation document.
#include <string>

#include "frame/InterfaceCallDoc.h"
#include "ui/CDlgBase.h"
#include "win/CListCtrl.h"
#include "win/CTreeCtrl.h"

class CBaseData;
class CQuorvis2D;
class ResultTree;
struct ResultEntry;

class CCommonResultsDlg : public CDlgBase {
    DECLARE_DYNAMIC(CCommonResultsDlg)
public:
    enum { IDD = 6552 };
    // Controls of the template.
    enum Control {
        kTree = 53034,            // result entries by path
        kList = 22058,            // rows of the selected entry
        kPath = 11082,            // path of the selected entry
        kMessage = 11126,         // the result tree's note text; hidden while empty
        kCreateDocument = 53346,  // "Ergebnisdokument erzeugen"
        kSinglePoints = 11127,    // "Einzelpunktnachweise mit QV-MEQO": stays hidden
    };

    // The page on its template (registered with the current resources on
    // first use).
    explicit CCommonResultsDlg(CWnd* parent = nullptr);
    // Makes the page as a child window of the main dialog.
    BOOL Create(CWnd* parent);

    // What the main dialog gives the page when the preview is made; none of
    // them is owned. The tip routine is the module's slot of the routine the
    // host registered ("RegisterShowRtfTip"), read at each selection.
    void AttachData(CBaseData* data) override { m_pData = data; }
    void SetResultTree(ResultTree* tree) { m_pResultTree = tree; }
    void SetResultGraph(CQuorvis2D* graph) { m_pResultGraph = graph; }
    void SetShowTip(TYPE_SHOWRTFTIP* routine) { m_pShowTip = routine; }
    // With the flag set a change of the selected check redraws the sketches;
    // the main dialog turns it off while it switches tabs.
    void SetFollowSelection(BOOL follow) { m_bFollowSelection = follow; }

    // Rebuilds the tree from the result tree's entries in their order; with
    // the flag the top-level items are expanded. The first entry's item ends
    // up selected.
    void FillTree(BOOL expandTopLevel);
    // Clears the tree to the single item "Keine Rechenergebnisse" and writes
    // the message for missing results into the preview's result control;
    // does nothing when the page holds no result control.
    void ShowNoResults();

    // TVN_SELCHANGED of the tree.
    void OnSelChanged(NMHDR* header, LRESULT* result);
    // The button "Ergebnisdokument erzeugen": the calculation with output,
    // the document handed to the user; the selected check stays selected.
    void OnCreateResultDocument();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Enter and Escape leave the page alone.
    void OnOK() override {}
    void OnCancel() override {}
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT type, int cx, int cy) override;

    CTreeCtrl m_tree;
    CListCtrl m_list;
    std::string m_path;  // shown in kPath

private:
    void fillList(const ResultEntry& entry);
    void redrawSketches();

    CBaseData* m_pData = nullptr;
    ResultTree* m_pResultTree = nullptr;
    CQuorvis2D* m_pResultGraph = nullptr;
    TYPE_SHOWRTFTIP* m_pShowTip = nullptr;
    BOOL m_bFollowSelection = FALSE;
};
