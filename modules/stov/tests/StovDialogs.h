#pragma once
// The stairs main dialog and its preview as a host makes them, through the
// module's "CreateInputDlg" and "CreatePreviewDlg" on a host window, for
// tests that work the pages and sketches in the real dialogs. Beside them
// the user's hand on the pages: clicks on cells and buttons, typing into
// cells, picking list entries and row-menu commands, all through the window
// layer.
#include <string>
#include <vector>

#include "GridHand.h"
#include "stov/CStovDlg.h"
#include "stov/CStovPreviewDlg.h"
#include "win/CWnd.h"

class CGridCtrl;

namespace stov_test {

// A fixture member before the dialogs: the window layer reset (windows,
// scripts, logs) before they are made, and after they are destroyed.
struct ResetWindows {
    ResetWindows();
};

class StovDialogs {
public:
    StovDialogs();
    ~StovDialogs();
    StovDialogs(const StovDialogs&) = delete;
    StovDialogs& operator=(const StovDialogs&) = delete;

    CStovData& data() { return dlg->m_data; }
    CStovLaufDlg& lauf() { return dlg->m_laufPage; }
    CStovPodeDlg& pode() { return dlg->m_podePage; }
    CStovSteuDlg& steu() { return dlg->m_steuPage; }
    // The tab chosen as the user chooses it: the page left stores its
    // controls, the page shown is filled from the data.
    void Open(int tab) { dlg->SelectTab(tab); }
    // The main dialog on the tab without the tab change's exchange and
    // redraw (for the results tab, which would calculate).
    void ShowTabOnly(int tab) {
        if (dlg) dlg->m_tab.SetCurSel(tab);
    }

    // The pages as a new document leaves them, for data a test put into the
    // position directly: every page filled from the data, then the tab
    // shown as the user's tab change shows it (its page filled again, the
    // pages left storing what they now show).
    void Load(int tab) {
        if (!dlg) return;
        dlg->ExchangeAllPages(FALSE);
        ShowTabOnly(tab);
        dlg->OnTabChanged();
    }

    // Each redraw of the data invalidates the preview's controls with their
    // background; counted on the result control, which nothing else erases.
    int Redraws() const;
    void ForgetRedraws();
    // Whether a cell of the variable page's grid reads the text.
    bool VariablePageShows(const std::string& text) const;

    // The calls control i (1 to 6, in the 2D page's order) logged; those of
    // the 3D view, the 3D page's header strip and the result view.
    const std::vector<std::string>& Calls(int control) const;
    const std::vector<std::string>& Calls3D() const;
    const std::vector<std::string>& CallsHeader3D() const;
    const std::vector<std::string>& CallsResult() const;
    // Every call any preview control logged.
    std::size_t DrawCalls() const;
    // Empties the call logs of every preview control.
    void ForgetCalls();

    CWnd host;
    CStovDlg* dlg = nullptr;
    CStovPreviewDlg* preview = nullptr;
};

// The dialogs with the main dialog showing a tab (without the tab change's
// exchange and redraw), for drawing sketches on the preview's controls; the
// controls' logs start empty (what the preview drew when it was made goes).
struct StovSketches : StovDialogs {
    explicit StovSketches(int tab = CStovData::kTabLauf) {
        ShowTabOnly(tab);
        if (preview) ForgetCalls();
    }
    CStovData::StovLauf& AddLauf(const std::string& name) {
        data().m_lauf.emplace_back();
        data().m_lauf.back().bezeichnung = name;
        return data().m_lauf.back();
    }
    CStovData::StovPode& AddPode(const std::string& name) {
        data().m_pode.emplace_back();
        data().m_pode.back().bezeichnung = name;
        return data().m_pode.back();
    }
};

// The flight the 2D and 3D pictures share: 4.0 m long, landings of 1.0 m
// below and 0.5 m above with 0.3 m and 0.2 m unloaded, fixity 0 % and 100 %,
// flight loads 0.6 m and 0.4 m long, 0.2 m from the ends.
void AddFlightWithLandings(StovSketches& s);
// A landing borne on three sides, 3.0 × 1.4 m beside a 1.2 m flight.
void AddThreeSidedLanding(StovSketches& s);

// Writes the window as <name>.png and <name>.svg into the pictures folder; TRUE when both are written.
bool KeepWindow(CWnd& window, const std::string& name);

// The user's hand on the pages.
using gridhand::ClickButton;
using gridhand::ClickCell;
using gridhand::IsEnabled;
using gridhand::IsShown;
using gridhand::MenuOnCell;
using gridhand::PickInCell;
using gridhand::TypeInCell;

}  // namespace stov_test
