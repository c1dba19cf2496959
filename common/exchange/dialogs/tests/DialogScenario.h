#pragma once
// What the tests of the exchange windows share: a data object that counts
// its refreshes, a main dialog that holds the variable-definition page as a
// module's main dialog does, the hands of a user on a grid (a click, text
// typed into a cell, an entry picked from a cell's list, a context-menu
// command), and a project folder with positions that export values.
#include <string>
#include <vector>

#include "TempDir.h"
#include "basedata/CBaseData.h"
#include "dialogs/CDlgVarDef.h"
#include "grid/CQVIGridCtrl.h"
#include "ui/CMainDlgBase.h"

namespace scenario {

// A module's data object; it counts what the pages ask of it.
class CCountingData : public CBaseData {
public:
    bool CheckInput(std::vector<std::string>&, int) override { return true; }
    void UpdateVariables() override {
        ++updates;
        CBaseData::UpdateVariables();
    }
    void Draw2D(int) override { ++draws2D; }
    void Draw3D(int) override { ++draws3D; }
    void Redraw(int) override { ++redraws; }
    int updates = 0, draws2D = 0, draws3D = 0, redraws = 0;
};

// A main dialog with the variable-definition page as its first page, bound
// to the data object and sized as a host would size it.
class CTestMainDlg : public CMainDlgBase {
public:
    static constexpr UINT IDD = 47530;
    explicit CTestMainDlg(CBaseData& data);
    BOOL OnInitDialog() override;
    void OnSize(UINT type, int cx, int cy) override;
    CDlgVarDef page;
    CBaseData& data;
};

// The centre of a cell in the grid's client coordinates.
CPoint CentreOf(CGridCtrl& grid, int row, int col);
void ClickCell(CQVIGridCtrl& grid, int row, int col);
// A click into the cell, its text selected and replaced by the text typed, Enter.
void TypeInCell(CQVIGridCtrl& grid, int row, int col, const std::string& text);
// A click into the cell opens its list; the entry is picked with the arrow keys and Enter.
void PickInCell(CQVIGridCtrl& grid, int row, int col, int entry);
// A right click into the cell with the command chosen from its context menu.
void MenuOnCell(CQVIGridCtrl& grid, int row, int col, int command);
// The texts of the context menu a right click into the cell offers, with
// their submenus as paths; a ticked entry ends in " *".
std::vector<std::string> MenuTextsOfCell(CQVIGridCtrl& grid, int row, int col);

// The texts of the message boxes shown since the last reset.
std::vector<std::string> Messages();

// A project folder: "12 A.qvx" (a value without folder, a folder "Lasten"
// with two values and a folder "Auflager" inside it), "Stütze Ö.qvx" (one
// value), "Dach.qvx" (no "exports"), "notiz.qvx" (no position of any
// program), "Sub/P9.qvx" (in a folder below).
class ProjectFolder {
public:
    ProjectFolder();
    const std::string& path() const { return m_dir.path(); }
    std::string file(const std::string& name) const { return m_dir.file(name); }
    std::string write(const std::string& name, const std::string& bytes) const { return m_dir.write(name, bytes); }

private:
    kostra::testing::TempDir m_dir;
};

}  // namespace scenario
