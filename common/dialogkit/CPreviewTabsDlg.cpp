/*
 * Supplies the parts of the tabbed preview that need no template parameters: two dialog templates
 * and the three views that serve directly as pages. The views depend on an order of calls:
 * Exchange attaches the graph controls, MakeDocument then measures the 3D view to place the
 * document, and TellRects passes the rectangles on after a layout.
 */
#include "dialogkit/CPreviewTabsDlg.h"

#include "graph2d/Control.h"
#include "graph3d/Control.h"
#include "win/DialogBuilder.h"

namespace {

CRect rectIn(CWnd& parent, CWnd& child) {
    CRect r;
    child.GetWindowRect(&r);
    parent.ScreenToClient(&r);
    return r;
}

template <class View>
void tellRect(View& view, const CRect& r) {
    view.SetWindowRect(static_cast<short>(r.left), static_cast<short>(r.top), static_cast<short>(r.Width()),
                       static_cast<short>(r.Height()));
}

}  // namespace

void RegisterButtonsPreviewTemplate(const PreviewShape& shape, int cx, PreviewBox edit, PreviewBox print,
                                    PreviewBox tab, PreviewBox area) {
    if (win::FindDialogTemplate(shape.templateId)) return;
    win::DialogBuilder::Page(cx, 216)
        .Style(WS_CHILD | DS_SETFONT)
        .Controls({
            win::PushButton("bearbeiten", shape.edit, edit.x, edit.y, edit.cx, edit.cy),
            win::PushButton("drucken", shape.print, print.x, print.y, print.cx, print.cy),
            win::Control("Tab1", shape.tab, WC_TABCONTROL, WS_TABSTOP, tab.x, tab.y, tab.cx, tab.cy),
            win::Hidden(win::LText("", shape.area, area.x, area.y, area.cx, area.cy)),
        })
        .Register(shape.templateId);
}

void PreviewSketchViews::RegisterTemplate(UINT templateId, int cx, int cy) {
    if (win::FindDialogTemplate(templateId)) return;
    // The window classes must exist before a dialog is made from this template, or its creation
    // fails.
    graph2d::RegisterWindowClass();
    graph3d::RegisterWindowClass();
    // With cx 400 and cy 216 the tab control ends at 396, 212 and the views at 392, 208, four
    // units inside it.
    win::DialogBuilder::Page(cx, cy)
        .Controls({
            // The views above the tab control that covers the dialog.
            win::Control("", kView2DId, graph2d::kClassId, 0, 8, 22, cx - 16, cy - 30),
            win::Control("", kView3DId, graph3d::kClassId, 0, 8, 22, cx - 16, cy - 30),
            win::Control("", kTabId, "SysTabControl32", WS_TABSTOP, 4, 4, cx - 8, cy - 8),
        })
        .Register(templateId);
}

void PreviewSketchViews::Exchange(CDataExchange* dx) {
    DDX_Control(dx, kView2DId, m_view2D);
    DDX_Control(dx, kView3DId, m_view3D);
}

void PreviewSketchViews::MakeDocument(CWnd& preview) {
    // The 3D view must already be attached by Exchange, since its window gives the place.
    CRect place = rectIn(preview, m_view3D);
    m_rtf.Create(WS_TABSTOP, place, &preview, kRtfId);
}

CWnd* PreviewSketchViews::PageOf(ModulePreviewDialog::Tab kind) {
    switch (kind) {
        case ModulePreviewDialog::kTab2D: return &m_view2D;
        case ModulePreviewDialog::kTab3D: return &m_view3D;
        case ModulePreviewDialog::kTabOutput: return &m_rtf;
        default: return nullptr;
    }
}

void PreviewSketchViews::TellRects(CWnd& preview) {
    // A layout can come from a size message before the document is made; nothing is told until all
    // three windows exist.
    if (!m_view2D.m_hWnd || !m_view3D.m_hWnd || !m_rtf.m_hWnd) return;
    tellRect(m_view3D, rectIn(preview, m_view3D));
    tellRect(m_view2D, rectIn(preview, m_view2D));
    tellRect(m_view3D, rectIn(preview, m_rtf));
}
