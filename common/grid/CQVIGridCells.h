#pragma once
// The cell classes behind the typed grid's control types, and the few calls
// the typed grid makes on them (check state, inactive flag, options, combo
// style, the rich cell's window).
#include <string>
#include <vector>

#include "grid/CGridCellBase.h"
#include "win/CObject.h"

namespace qvicells {

// The class of the cell object for a type of the typed grid.
const CRuntimeClass* ClassOf(int type);
// Check-box and radio cells: the check state and the inactive flag (0 for other cells).
int GetCheck(CGridCellBase* cell);
int SetCheck(CGridCellBase* cell, int n);  // the previous state
BOOL IsInactive(CGridCellBase* cell);
void SetInactive(CGridCellBase* cell, BOOL inactive);
// Combo cells: the options and the style (2 drop-down, 3 drop-down list).
bool GetOptions(CGridCellBase* cell, std::vector<std::string>& out);
void SetOptions(CGridCellBase* cell, const std::vector<std::string>& options);
void SetComboStyle(CGridCellBase* cell, DWORD style);
// Rich-text cells: the window laid over the cell is destroyed (it is made again when drawn).
void DestroyRichWindow(CGridCellBase* cell);

}  // namespace qvicells
