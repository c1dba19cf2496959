#include "dialogkit/PreviewTabs.h"

PreviewTabs::PreviewTabs(const char* const tips[kTabs]) : m_tips(tips) {}

bool PreviewTabs::Select(int shown, int tab) {
    if (tab == shown) return false;
    if (shown != kTabResult && shown >= 0) m_lastTab = shown;
    return true;
}

std::string PreviewTabs::Tip(int tab) const {
    if (tab < 0 || tab >= kTabs || !m_tips || !m_tips[tab]) return "";
    return m_tips[tab];
}

void PreviewTabs::Layout(CWnd& preview, CResizeCtrl& resizer, CWnd& tabControl, CWnd* area,
                         CWnd* const (&pages)[kTabs]) {
    if (!tabControl.m_hWnd || !area) return;
    if (resizer.GetCount() == 0) {
        resizer.Add(tabControl.m_hWnd, 0, 0, 100, 100, 2, 2, -2, -2);
        resizer.Add(area->m_hWnd, 0, 0, 100, 100, 4, 23, -4, -4);
    }
    CRect client;
    preview.GetClientRect(&client);
    resizer.Resize(client);
    CRect place;
    GetChildRect(preview.m_hWnd, area->m_hWnd, &place);
    for (CWnd* page : pages)
        if (page && page->m_hWnd)
            page->SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(),
                               SWP_NOZORDER | SWP_NOACTIVATE);
}
