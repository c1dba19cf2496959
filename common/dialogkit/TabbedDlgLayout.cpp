/*
 * Lays a tabbed dialog's pages over its page area and measures the tab stop of a result text.
 * Recalc gives the resizer its two anchors once, then resizes on each call and reads the area's
 * new place back for the pages.
 */
#include "dialogkit/TabbedDlgLayout.h"

#include "draw/CDC.h"
#include "win/CEdit.h"

namespace {

CRect rectIn(CWnd& parent, CWnd& child) {
    CRect r;
    child.GetWindowRect(&r);
    parent.ScreenToClient(&r);
    return r;
}

}  // namespace

void MainDlgLayout::Recalc(CWnd& dialog, CWnd& tab, CWnd& area, const std::vector<CWnd*>& pages,
                           const MainDlgInsets* insets) {
    if (!dialog.m_hWnd || !tab.m_hWnd || !area.m_hWnd) return;
    // Insets count only on the call that adds the anchors; later calls keep the first distances
    // even when others are passed.
    if (m_resizer.GetCount() == 0) {
        MainDlgInsets in{};
        if (insets) {
            in = *insets;
        } else {
            // Example: a tab control at left 7 and top 7 with the area's top at 30 gives insets 7,
            // 14 and 30 - 7 + 7 = 30.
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
    // Example: an average width of 6 and 150 pixels for the 100 units give 6 * 300 / 150 = 12.
    const int stop = static_cast<int>(tm.tmAveCharWidth) * 300 / units.Width();
    ::SendMessage(text.m_hWnd, EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&stop));
    return stop;
}
