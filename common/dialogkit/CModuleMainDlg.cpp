/*
 * Moves selection and keyboard focus to one grid cell, provided the grid has a window.
 */
#include "dialogkit/CModuleMainDlg.h"

#include "grid/CQVIGridCtrl.h"

void FocusModuleGridCell(CQVIGridCtrl* grid, int row, int column) {
    if (!grid || !grid->m_hWnd) return;
    grid->SelectCell(row, column);
    grid->SetFocus();
}
