#include "dialogkit/TabbedDlgLayout.h"

#include "draw/CDC.h"
#include "frame/CRegSettings.h"
#include "win/CEdit.h"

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

void MainDlgLayout::Recalc(CWnd& dialog, CWnd& tab, CWnd& area, const std::vector<CWnd*>& pages,
                           const MainDlgInsets* insets) {
    if (!dialog.m_hWnd || !tab.m_hWnd || !area.m_hWnd) return;
    if (m_resizer.GetCount() == 0) {
        MainDlgInsets in{};
        if (insets) {
            in = *insets;
        } else {
            const CRect t = rectIn(dialog, tab), a = rectIn(dialog, area);
            in = {t.left, 2 * t.left, a.top - t.top + t.left};
        }
        m_resizer.Add(tab.m_hWnd, 0, 0, 100, 100, in.tab, in.tab, -in.tab, -in.tab);
        m_resizer.Add(area.m_hWnd, 0, 0, 100, 100, in.areaSide, in.areaTop, -in.areaSide, -in.areaSide);
    }
    CRect client;
    dialog.GetClientRect(&client);
    m_resizer.Resize(client);
    const CRect a = rectIn(dialog, area);
    for (CWnd* page : pages)
        if (page && page->m_hWnd)
            page->SetWindowPos(nullptr, a.left, a.top, a.Width(), a.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void PreviewLayout::Recalc(CWnd& dialog, CWnd& tab, CQuorvis2D& view2D, CQuorvis3D& view3D, CWnd& document) {
    if (!dialog.m_hWnd || !view2D.m_hWnd || !view3D.m_hWnd || !document.m_hWnd || !tab.m_hWnd) return;
    if (m_resizer.GetCount() == 0) {
        const CRect t = rectIn(dialog, tab), v = rectIn(dialog, view3D);
        const int d = v.left - t.left;
        const int top = v.top + d - t.top;
        for (CWnd* w : {static_cast<CWnd*>(&view3D), static_cast<CWnd*>(&view2D), &document})
            m_resizer.Add(w->m_hWnd, 0, 0, 100, 100, 2 * d, top, -2 * d, -2 * d);
        m_resizer.Add(tab.m_hWnd, 0, 0, 100, 100, d, d, -d, -d);
    }
    CRect client;
    dialog.GetClientRect(&client);
    m_resizer.Resize(client);
    tellRect(view3D, rectIn(dialog, view3D));
    tellRect(view2D, rectIn(dialog, view2D));
    // The 3D control is told the document's rectangle too: the three share it.
    tellRect(view3D, rectIn(dialog, document));
}

void PreviewLayout::ShowPage(int tab, CQuorvis2D& view2D, CQuorvis3D& view3D, CRichTextViewer& document,
                             CBaseData* data) {
    if (view2D.m_hWnd) view2D.ShowWindow(tab == kTab2D ? SW_SHOW : SW_HIDE);
    if (view3D.m_hWnd) view3D.ShowWindow(tab == kTab3D ? SW_SHOW : SW_HIDE);
    if (!document.m_hWnd) return;
    document.ShowWindow(tab == kTabOutput ? SW_SHOW : SW_HIDE);
    document.EnableWindow(tab == kTabOutput ? TRUE : FALSE);
    if (tab != kTabOutput) return;
    int colour = kDefaultColour;
    g_RegSettings.GetRegInt("", kColourName, colour, kDefaultColour);
    document.SetBackColor(static_cast<COLORREF>(colour));
    if (data) data->ShowOutput(&document);
}

int SetResultTextTabStop(CWnd& page, CWnd& text) {
    if (!page.m_hWnd || !text.m_hWnd) return 0;
    // The text's font measured as the edit measures it.
    CDC dc;
    if (!dc.CreateCompatibleDC(nullptr)) return 0;
    if (CFont* font = text.GetFont()) dc.SelectObject(font);
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    CRect units(0, 0, 100, 1);
    page.MapDialogRect(&units);
    if (units.Width() <= 0) return 0;
    const int stop = static_cast<int>(tm.tmAveCharWidth) * 300 / units.Width();
    ::SendMessage(text.m_hWnd, EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&stop));
    return stop;
}
