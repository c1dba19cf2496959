/*
 * Builds empty page templates and fits a page's controls to its current client area.
 */
#include "dialogkit/ModulePreviewPages.h"

#include "win/DialogBuilder.h"

win::DialogTemplate ModulePageTemplate(short cx, short cy) { return win::DialogBuilder::Page(cx, cy).Build(); }

void FitPageControls(CWnd& page, CResizeCtrl& resizer) {
    CRect client;
    page.GetClientRect(&client);
    resizer.Resize(client);
}

void FitPageControl(CWnd& page, CWnd& control, CResizeCtrl& resizer) {
    // A size message can arrive during creation, before the control has a window.
    if (!control.m_hWnd) return;
    if (resizer.GetCount() == 0) resizer.Add(control.m_hWnd, 0, 0, 100, 100, 2, 2, -2, -2);
    FitPageControls(page, resizer);
}
