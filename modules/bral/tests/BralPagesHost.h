#pragma once
// The part of the corbel main dialog until it exists: a frame window that
// holds the geometry, loads, control-values and reinforcement pages on one
// corbel data object, exchanges them as a tab change does, answers what the
// data and the pages ask of the main dialog, and hands the data a 2D graph
// control and a preview showing its 2D tab, into which every redraw draws.
#include <string>
#include <vector>

#include "GridHand.h"
#include "bral/CBralBeweDlg.h"
#include "bral/CBralGeomDlg.h"
#include "bral/CBralLastDlg.h"
#include "bral/CBralSteuDlg.h"
#include "graph2d/Control.h"
#include "graphics/CQuorvis2D.h"
#include "win/CDialog.h"

namespace bral_test {

// Corbel data that counts its redraws; each still draws.
class CCountedBralData : public CBralData {
public:
    void Redraw(int option) override {
        ++redraws;
        CBralData::Redraw(option);
    }
    int redraws = 0;
};

// A fixture member before the host: the window layer reset before the host
// makes its windows, which it destroys itself.
struct ResetWindows {
    ResetWindows() { win::test::Reset(); }
};

class CBralPagesHost : public BralMainDialog, public BralPreviewWindow {
public:
    CBralPagesHost();
    ~CBralPagesHost() override;

    // --- the main dialog's part ---
    CWnd* Window() override { return &frame; }
    CQVIGridCtrl* Grid(BralGrid grid) override;
    void SelectTab(int newTab) override { tab = newTab; }
    void SelectGridCell(BralGrid grid, int row, int column) override;
    void ShowOutputSwitches() override;
    void UpdateVariablePage(int save) override { variablePageUpdates.push_back(save); }
    void UpdateSteuPage(int save) override;
    void UpdateGeomPage(int save) override;
    // --- the preview's part ---
    int SelectedTab() override { return kTab2D; }

    // The page of the tab made (once) as a child of the frame, shown and
    // filled from the data as the main dialog's tab change fills it.
    void OpenGeom();
    void OpenLast();
    void OpenSteu();
    void OpenBewe();
    // Leaving the tab: the page's controls into the data.
    void LeaveGeom() { geom.ExchangeData(TRUE); }
    void LeaveLast() { last.ExchangeData(TRUE); }
    void LeaveSteu() { steu.ExchangePage(TRUE); }
    void LeaveBewe() { bewe.ExchangeData(TRUE); }
    // The document read as "SetData" reads it.
    void Read(QVDOMHANDLE doc);

    // The 2D control's logged calls since the last Forget.
    const std::vector<std::string>& Calls2D() { return view2D.GetControl()->Calls(); }
    void Forget() { view2D.GetControl()->ClearCalls(); }

    CWnd frame;
    CQuorvis2D view2D;
    CCountedBralData data;
    CBralGeomDlg geom;
    CBralLastDlg last;
    CBralSteuDlg steu;
    CBralBeweDlg bewe;
    int tab = CBralData::kTabGeom;
    std::vector<int> variablePageUpdates;
    std::vector<int> steuPageUpdates, geomPageUpdates;
};

using namespace gridhand;

}  // namespace bral_test
