#pragma once
// The hand of a user on a page without a screen: clicks on grid cells and
// buttons, text typed into a cell, an entry picked from a cell's list, a
// context-menu command chosen, all through the window layer's input; and
// what the page shows of a control. Included bare ("GridHand.h").
#include <string>

#include "grid/CGridCtrl.h"
#include "win/CWnd.h"

namespace gridhand {

void ClickCell(CGridCtrl& grid, int row, int col);
// Click, the cell's text replaced by the typed one, Enter.
void TypeInCell(CGridCtrl& grid, int row, int col, const std::string& text);
// Click on a list cell, the list's entry (0 the first) chosen with the
// keys and Enter; an editor Enter opens on the next cell is left with Escape.
void PickInCell(CGridCtrl& grid, int row, int col, int entry);
// A right click on the cell and the menu's command chosen.
void MenuOnCell(CGridCtrl& grid, int row, int col, int command);
// A click on the left of the control (the box of a check box or radio button).
void ClickButton(CWnd& page, int id);
bool IsEnabled(CWnd& page, int id);
bool IsShown(CWnd& page, int id);
// The text of a control of the page.
std::string TextOf(CWnd& page, int id);

}  // namespace gridhand
