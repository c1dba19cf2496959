#include "grid/CQVIGridCells.h"

#include "grid/CGridCell.h"

namespace qvicells {

bool ControlCellsBuilt() { return false; }

const CRuntimeClass* ClassOf(int) { return RUNTIME_CLASS(CGridCell); }
int GetCheck(CGridCellBase*) { return 0; }
int SetCheck(CGridCellBase*, int) { return 0; }
BOOL IsInactive(CGridCellBase*) { return FALSE; }
void SetInactive(CGridCellBase*, BOOL) {}
bool GetOptions(CGridCellBase*, std::vector<std::string>&) { return false; }
void SetOptions(CGridCellBase*, const std::vector<std::string>&) {}
void SetComboStyle(CGridCellBase*, DWORD) {}
void DestroyRichWindow(CGridCellBase*) {}

}  // namespace qvicells
