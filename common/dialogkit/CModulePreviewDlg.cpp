/*
 * Registers the dialog template of a module preview, once per template id: two output buttons, the
 * tab control and a hidden text control whose rectangle marks where the pages go.
 */
#include "dialogkit/CModulePreviewDlg.h"

void RegisterModulePreviewTemplate(const ModulePreviewShape& shape, int cx, ModulePreviewBox edit,
                                   ModulePreviewBox print, ModulePreviewBox tab) {
    // A later call with the same id changes nothing, so the boxes of the first call stay in force.
    if (win::FindDialogTemplate(shape.templateId)) return;
    win::DialogTemplate t;
    t.style = WS_CHILD | DS_SETFONT;
    t.fontFace = "MS Sans Serif";
    t.fontPointSize = 8;
    t.cx = cx;
    t.cy = 216;
    win::DialogItem area = win::LText("", shape.area, 13, 23, 398, 181);
    area.hidden = true;
    t.items = {
        win::PushButton("bearbeiten", shape.edit, edit.x, edit.y, edit.cx, edit.cy),
        win::PushButton("drucken", shape.print, print.x, print.y, print.cx, print.cy),
        win::Control("Tab1", shape.tab, WC_TABCONTROL, WS_TABSTOP, tab.x, tab.y, tab.cx, tab.cy),
        area,
    };
    win::RegisterDialogTemplate(AfxGetResourceHandle(), shape.templateId, std::move(t));
}
