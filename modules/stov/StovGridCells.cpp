/*
 * Puts a value picked from another position into a grid cell as a variable's name.
 */
#include "stov/StovGridCells.h"

#include "dialogs/CDlgSimpleImportVal.h"

void StovTakeOverValue(CQVIGridCtrlStov& grid, CStovData& data, int row, int column) {
    CDlgSimpleImportVal dlg;
    if (dlg.DoModal() != IDOK) return;
    grid.ExchangeData(TRUE);
    // The variable is added first, so it exists when the cell's text names it.
    dlg.AddValueTo(data);
    CDouble value = grid.GetCellCDouble(row, column);
    value.m_parser = &data.GetFormulaParser();
    value.SetText(dlg.picked.varName.c_str());
    grid.SetCellCDouble(row, column, value);
    grid.SelectCell(row, column);
    if (data.m_pMainDlg) data.m_pMainDlg->UpdateVariablePage(FALSE);
    data.Redraw(0);
}
