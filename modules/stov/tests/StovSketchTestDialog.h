#pragma once
// Stand-ins for the stairs main dialog and preview until they exist: a main
// dialog that records the tabs and grid cells a pick asks for, and a test
// dialog with the preview's graph-control windows (the six of the 2D page in
// page order, the 3D page's header strip and its 3D control, the result
// page's control) and a selected tab, handed to a stairs data object as the
// preview would hand them.
#include <cstdlib>
#include <string>
#include <vector>

#include "CallLog.h"
#include "graphics/CQuorvis2D.h"
#include "graphics/CQuorvis3D.h"
#include "stov/CStovData.h"
#include "win/CWnd.h"

namespace stov_test {

class CTestMainDlg : public StovMainDialog {
public:
    struct Cell {
        int tab;
        StovGrid grid;
        int row, column;
    };

    int GetCurrentTab() const override { return tab; }
    // Records the tab; a change of tab redraws the data's 2D sketch, as the
    // main dialog's page change does, when a data object is attached.
    void SelectTab(int newTab) override;
    void SelectGridCell(StovGrid grid, int row, int column) override;

    int tab = CStovData::kTabLauf;
    CStovData* redraws = nullptr;
    std::vector<int> selectedTabs;
    std::vector<Cell> cells;
};

class CTestPreviewDlg : public StovPreviewDialog {
public:
    CTestPreviewDlg();
    ~CTestPreviewDlg() override;
    int SelectedTab() const override { return tab; }
    void ShowEditButtons(int mode) override { editButtonModes.push_back(mode); }

    // Gives the data the windows and this preview.
    void Attach(CStovData& data);
    // Empties the call logs of every control.
    void ForgetCalls();
    // The calls control i (1 to 6, in page order) logged.
    const std::vector<std::string>& Calls(int control) const;
    const std::vector<std::string>& Calls3D() const;
    const std::vector<std::string>& CallsHeader3D() const;
    const std::vector<std::string>& CallsResult() const;
    // Writes control i as <name>.png and <name>.svg into the pictures folder; TRUE when both are written.
    bool Keep(int control, const std::string& name);
    // The same for any of the windows.
    static bool KeepWindow(CWnd& window, const std::string& name);

    class CHost : public CWnd {};
    CHost host;
    CQuorvis2D views[6];
    CQuorvis2D header3D;
    CQuorvis3D view3D;
    CQuorvis2D result;
    int tab = kTab2D;
    std::vector<int> editButtonModes;
};

using calllog::Calls;
using calllog::Contains;
using calllog::Joined;
using calllog::Named;
using calllog::Numbers;

// A stairs position on the preview's test windows, the main dialog on a tab.
struct Sketches {
    CStovData data;
    CTestMainDlg main;
    CTestPreviewDlg preview;
    explicit Sketches(int tab = CStovData::kTabLauf) {
        main.tab = tab;
        data.SetMainDlg(&main);
        preview.Attach(data);
    }
    CStovData::StovLauf& AddLauf(const std::string& name) {
        data.m_lauf.emplace_back();
        data.m_lauf.back().bezeichnung = name;
        return data.m_lauf.back();
    }
    CStovData::StovPode& AddPode(const std::string& name) {
        data.m_pode.emplace_back();
        data.m_pode.back().bezeichnung = name;
        return data.m_pode.back();
    }
};

// The flight the 2D and 3D pictures share: 4.0 m long, landings of 1.0 m
// below and 0.5 m above with 0.3 m and 0.2 m unloaded, fixity 0 % and 100 %,
// flight loads 0.6 m and 0.4 m long, 0.2 m from the ends.
inline void AddFlightWithLandings(Sketches& s) {
    CStovData::StovLauf& l = s.AddLauf("Lauf EG-OG");
    l.geom_laenge = 4.0;
    l.geom_breite = 1.2;
    l.geom_steigung = 17;
    l.geom_auftritt = 28;
    l.lpu = 1.0;
    l.lpo = 0.5;
    l.geom_u_c_unbe = 0.3;
    l.geom_o_c_unbe = 0.2;
    l.geom_u_einsp = 0;
    l.geom_o_einsp = 100;
    l.alu = 0.2;
    l.alo = 0.2;
    l.geom_u_cl = 0.6;
    l.geom_o_cl = 0.4;
    l.quer_h = 18;
    l.quer_d = 15;
}

// A landing borne on three sides, 3.0 × 1.4 m beside a 1.2 m flight.
inline void AddThreeSidedLanding(Sketches& s) {
    CStovData::StovPode& p = s.AddPode("Zwischenpodest");
    p.lagerungsart = 1;
    p.geom_laenge = 3.0;
    p.geom_breite = 1.4;
    p.geom_stov_breite = 1.2;
    p.geom_abst = 0.15;
    p.quer_h = 20;
    p.quer_d = 17;
}



}  // namespace stov_test
