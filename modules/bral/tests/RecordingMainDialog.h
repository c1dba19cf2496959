#pragma once
// A main dialog for the tests of the corbel data: it records the tabs and
// grid cells the data object brings before the user, and hands out a
// distinct stand-in address for each input grid so that messages can be
// told apart by their target. The addresses are never used as grids.
#include <array>
#include <vector>

#include "bral/BralMainDialog.h"
#include "win/CWnd.h"

class RecordingMainDialog : public BralMainDialog {
public:
    struct Cell {
        BralGrid grid;
        int row;
        int column;
        bool operator==(const Cell& o) const { return grid == o.grid && row == o.row && column == o.column; }
    };

    CWnd* MainWindow() override { return &window; }
    CQVIGridCtrl* Grid(BralGrid grid) override {
        return reinterpret_cast<CQVIGridCtrl*>(&m_gridTags[static_cast<std::size_t>(grid)]);
    }
    void SelectTab(int tab) override { tabs.push_back(tab); }
    void SelectGridCell(BralGrid grid, int row, int column) override { cells.push_back({grid, row, column}); }
    void ShowOutputSwitches() override { ++outputSwitchUpdates; }
    void Clear() {
        tabs.clear();
        cells.clear();
    }

    CWnd window;
    std::vector<int> tabs;
    std::vector<Cell> cells;
    int outputSwitchUpdates = 0;

private:
    std::array<char, 8> m_gridTags{};
};
