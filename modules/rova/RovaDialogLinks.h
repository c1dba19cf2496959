#pragma once
// What the cross-section data and its pages ask of the main dialog and the
// preview beyond the kit's interfaces: a tab selected without the tab
// change's exchange (the preview's edge pick returns to the system page), the
// system page laid out for a position read, the 2D sketch's edit state, the
// plan shown for picking an edge and the return from the output tab. The
// main dialog and the preview implement these; the data object names no page.
#include "dialogkit/DialogLinks.h"

class RovaMainDialogLink : public ModuleMainDialog {
public:
    // Selects a tab (-1 for none) without the tab change's exchange; the
    // previous selection, or -1 and no change for another value.
    virtual int SetCurSel(int tab) = 0;
    // The system page's controls laid out for the position's kind (a plate,
    // "B4", gives the section grid the upper half); nothing before the page
    // has a window.
    virtual void LayoutSystemPage() {}
};

class RovaPreviewDialogLink : public ModulePreviewDialog {
public:
    // The 2D sketch's edit state (CRovaPreviewDlg2D::EditState).
    virtual void SetSketchEditState(int state) = 0;
    // The 2D page shown and its tab selected, without the tab change, so
    // that an edge can be picked on it; nothing without a window.
    virtual void ShowPlanForPicking() = 0;
    // The 2D tab selected and shown as a click on it would.
    virtual void ShowPlan() = 0;
    // Back from the output tab to the 2D or 3D tab shown before it.
    virtual void RestoreLastViewPage() = 0;
};
