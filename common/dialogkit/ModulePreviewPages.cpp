#include "dialogkit/ModulePreviewPages.h"

win::DialogTemplate ModulePageTemplate(short cx, short cy) {
    win::DialogTemplate t;
    t.style = WS_CHILD | DS_SETFONT | DS_CONTROL;
    t.fontFace = "MS Sans Serif";
    t.fontPointSize = 8;
    t.cx = cx;
    t.cy = cy;
    return t;
}

void FitPageControls(CWnd& page, CResizeCtrl& resizer) {
    CRect client;
    page.GetClientRect(&client);
    resizer.Resize(client);
}

void FitPageControl(CWnd& page, CWnd& control, CResizeCtrl& resizer) {
    if (!control.m_hWnd) return;
    if (resizer.GetCount() == 0) resizer.Add(control.m_hWnd, 0, 0, 100, 100, 2, 2, -2, -2);
    FitPageControls(page, resizer);
}
