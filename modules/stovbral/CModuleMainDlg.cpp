/*
 * Builds the main dialog's template in code and puts the selection and focus on a grid cell.
 */
#include "stovbral/CModuleMainDlg.h"

#include "grid/CQVIGridCtrl.h"

void RegisterModuleMainDlgTemplate(const ModuleMainDlgShape& shape, int cx, int cy, ModuleMainDlgBox tab,
                                   ModuleMainDlgBox area) {
    // A template id already registered keeps its first sizes; later ones are ignored.
    if (win::FindDialogTemplate(shape.templateId)) return;
    win::DialogTemplate t;
    t.cx = cx;
    t.cy = cy;
    t.style = WS_CHILD | DS_CONTROL | DS_SETFONT;
    t.fontFace = "MS Sans Serif";
    win::DialogItem frame = win::LText("", shape.area, area.x, area.y, area.cx, area.cy);
    // Never seen, the frame only marks the rectangle that RecalcLayout reads to place the pages.
    frame.hidden = true;
    t.items = {
        win::Control("", shape.tabControl, "SysTabControl32", WS_TABSTOP, tab.x, tab.y, tab.cx, tab.cy),
        frame,
    };
    win::RegisterDialogTemplate(AfxGetResourceHandle(), shape.templateId, std::move(t));
}

void FocusModuleGridCell(CQVIGridCtrl* grid, int row, int column) {
    if (!grid || !grid->m_hWnd) return;
    grid->SelectCell(row, column);
    grid->SetFocus();
}
