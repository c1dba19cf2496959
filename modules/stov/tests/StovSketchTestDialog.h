#pragma once
// Stand-ins for the stairs main dialog and preview until they exist: a main
// dialog that records the tabs and grid cells a pick asks for, and a test
// dialog with the preview's graph-control windows (the six of the 2D page in
// page order, the 3D page's header strip and its 3D control), handed to a
// stairs data object as the preview would hand them.
#include <string>
#include <vector>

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
    void ShowEditButtons(int mode) override { editButtonModes.push_back(mode); }

    // Gives the data the windows and this preview.
    void Attach(CStovData& data);
    // Empties the call logs of every control.
    void ForgetCalls();
    // The calls control i (1 to 6, in page order) logged.
    const std::vector<std::string>& Calls(int control) const;
    const std::vector<std::string>& Calls3D() const;
    const std::vector<std::string>& CallsHeader3D() const;
    // Writes control i as <name>.png and <name>.svg into the pictures folder; TRUE when both are written.
    bool Keep(int control, const std::string& name);

    class CHost : public CWnd {};
    CHost host;
    CQuorvis2D views[6];
    CQuorvis2D header3D;
    CQuorvis3D view3D;
    std::vector<int> editButtonModes;
};

}  // namespace stov_test
