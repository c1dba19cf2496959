#pragma once
// The hands of a user on the punching-shear pages, as the page tests drive
// them without a screen: a click on a control, text typed into a grid cell,
// a context-menu command on a cell.
#include <string>

#include "grid/CQVIGridCtrl.h"
#include "win/CWnd.h"

namespace pexa_test {

// A click on the middle of the page's control with the id; a test failure
// when the page has none.
void ClickControl(CWnd& page, int id);
// The centre of a cell in the grid's client coordinates, the cell scrolled into view.
CPoint CentreOf(CQVIGridCtrl& grid, int row, int col);
// A click into the cell, its text selected and replaced by the text typed, Enter.
void TypeInCell(CQVIGridCtrl& grid, int row, int col, const std::string& text);
// A right click into the cell with the command chosen from its context menu.
void MenuOnCell(CQVIGridCtrl& grid, int row, int col, int command);

}  // namespace pexa_test
