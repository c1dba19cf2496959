/*
 * Gives the stairs module's grids and pages their runtime classes and three shared helpers, for
 * row titles, sketch highlights and taking over load values.
 */
#include "stov/CDlgBaseStov.h"

#include "graphics/CQuorvis2D.h"
#include "stov/StovText.h"
#include "dialogkit/ModuleGridCells.h"

IMPLEMENT_DYNAMIC(CQVIGridCtrlStov, CQVIGridCtrl)
IMPLEMENT_DYNAMIC(CDlgBaseStov, CDlgBase)

void StovRowTitles(CQVIGridCtrl& grid, const char* context, std::initializer_list<const char*> titles) {
    int row = 1;
    for (const char* title : titles) grid.SetCellText(row++, 0, StovTranslate(context, title));
    grid.SetColumnReadOnly(0, TRUE);
}

void StovHighlightDimension(CStovData* data, int firstGraph, int graphs, int graph, int element) {
    constexpr COLORREF kDimensionColour = 0xC04040;
    if (!data) return;
    // Clearing all sketches first removes a highlight left in another one.
    for (int g = 0; g < graphs; ++g)
        data->HighlightGraphElement(data->m_p2DGraphs[firstGraph + g], 0, false, kDimensionColour);
    if (element > 0)
        data->HighlightGraphElement(data->m_p2DGraphs[firstGraph + graph], element, false, kDimensionColour);
}

void StovTakeOverValue(CQVIGridCtrlStov& grid, CStovData& data, int row, int column) {
    ModuleTakeOverValue<CStovData>(grid, data, row, column, [&data] {
        // Without a main dialog there is no page to refresh, and the value is still taken over.
        if (data.m_pMainDlg) data.m_pMainDlg->UpdateVariablePage(FALSE);
    });
}
