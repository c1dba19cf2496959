/*
 * Keeps a table of all tabs, hidden ones included, beside the control, which holds just the
 * visible ones. Hiding or showing a tab changes its flag and rebuilds the items from the table;
 * the table turns ids into item positions and back.
 */
#include "ui/CQVITabCtrl.h"

IMPLEMENT_DYNCREATE(CQVITabCtrl, CTabCtrl)

int CQVITabCtrl::AddTab(int id, const std::string& text) {
    const int index = static_cast<int>(InsertItem(id, text.c_str()));
    m_tabs.push_back({index, id, text, true});
    return id;
}

void CQVITabCtrl::HideTab(int id) {
    const int at = FindById(id);
    if (at < 0) return;
    m_tabs[static_cast<std::size_t>(at)].visible = false;
    RebuildTabs();
}

void CQVITabCtrl::ShowTab(int id) {
    const int at = FindById(id);
    if (at < 0) return;
    m_tabs[static_cast<std::size_t>(at)].visible = true;
    RebuildTabs();
}

void CQVITabCtrl::RebuildTabs() {
    DeleteAllItems();
    // The loop refills m_tabs, so it must run over a copy.
    const std::vector<TabEntry> copy = m_tabs;
    m_tabs.clear();
    for (TabEntry entry : copy) {
        // The returned position is stored because it can differ from the id: with tab 1 of 0, 1, 2
        // hidden, tab 2 lands at position 1.
        entry.itemIndex = entry.visible ? static_cast<int>(InsertItem(entry.id, entry.text.c_str())) : -1;
        m_tabs.push_back(entry);
    }
}

int CQVITabCtrl::SelectTab(int id) {
    const int at = FindById(id);
    if (at < 0) return -1;
    const int previous = SetCurSel(m_tabs[static_cast<std::size_t>(at)].itemIndex);
    const int was = FindByItemIndex(previous);
    return was < 0 ? -1 : m_tabs[static_cast<std::size_t>(was)].id;
}

int CQVITabCtrl::GetCurTabId() const {
    const int at = FindByItemIndex(GetCurSel());
    return at < 0 ? -1 : m_tabs[static_cast<std::size_t>(at)].id;
}

bool CQVITabCtrl::IsTabVisible(int id) const {
    const int at = FindById(id);
    return at >= 0 && m_tabs[static_cast<std::size_t>(at)].visible;
}

int CQVITabCtrl::FindByItemIndex(int itemIndex) const {
    // Hidden tabs carry -1, so without this check "no selection" would match the first hidden tab.
    if (itemIndex < 0) return -1;
    for (std::size_t i = 0; i < m_tabs.size(); ++i)
        if (m_tabs[i].itemIndex == itemIndex) return static_cast<int>(i);
    return -1;
}

int CQVITabCtrl::FindById(int id) const {
    for (std::size_t i = 0; i < m_tabs.size(); ++i)
        if (m_tabs[i].id == id) return static_cast<int>(i);
    return -1;
}
