#pragma once
// The part of the stairs main dialog until it exists: a frame window that
// holds the flights, landings and control-values pages on one stairs data
// object, exchanges them as a tab change does, and hands the data the
// preview's test windows, into which every redraw draws. Beside it the
// user's hand on the pages: clicks on cells and buttons, typing into cells,
// picking list entries and row-menu commands, all through the window layer.
#include <string>
#include <vector>

#include "StovDialogs.h"
#include "StovSketchTestDialog.h"
#include "win/CDialog.h"
#include "stov/CStovLaufDlg.h"
#include "stov/CStovPodeDlg.h"
#include "stov/CStovSteuDlg.h"

namespace stov_test {

// Stairs data that counts its redraws; each still draws.
class CCountedStovData : public CStovData {
public:
    void Redraw(int option) override {
        ++redraws;
        CStovData::Redraw(option);
    }
    int redraws = 0;
};

class CStovPagesHost : public StovMainDialog {
public:
    CStovPagesHost();
    ~CStovPagesHost() override;

    int GetCurrentTab() const override { return tab; }
    void SelectTab(int newTab) override { tab = newTab; }
    void SelectGridCell(StovGrid, int, int) override {}
    void UpdateVariablePage(int save) override { variablePageUpdates.push_back(save); }
    void UpdateLaufPage(int save) override;
    void UpdatePodePage(int save) override;

    // The page of the tab made (once) as a child of the frame, shown, and
    // filled from the data as the main dialog's tab change fills it.
    void OpenLauf();
    void OpenPode();
    void OpenSteu();
    // Leaving the tab: the page's controls into the data.
    void LeaveLauf() { lauf.UpdatePage(TRUE); }
    void LeavePode() { pode.UpdatePage(TRUE); }

    CWnd frame;
    CCountedStovData data;
    CTestPreviewDlg preview;
    CStovLaufDlg lauf;
    CStovPodeDlg pode;
    CStovSteuDlg steu;
    int tab = CStovData::kTabLauf;
    std::vector<int> variablePageUpdates;
};

}  // namespace stov_test
