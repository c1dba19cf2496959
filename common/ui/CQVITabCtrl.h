#pragma once
// A tab control whose tabs carry stable ids: a dialog hides and shows tabs
// and selects them by id without renumbering its own page logic.
#include <string>
#include <vector>

#include "win/CTabCtrl.h"

class CQVITabCtrl : public CTabCtrl {
    DECLARE_DYNCREATE(CQVITabCtrl)
public:
    struct TabEntry {
        int itemIndex = -1;  // position in the control, -1 while hidden
        int id = 0;
        std::string text;
        bool visible = true;
    };

    // Inserts a tab at position id (the id doubles as the position; past the
    // end it appends) and records it; returns the id.
    int AddTab(int id, const std::string& text);
    // Hide or show the tab of the id and rebuild the items; an unknown id changes nothing.
    void HideTab(int id);
    void ShowTab(int id);
    // Selects the tab of the id; the id of the tab selected before, or -1 when
    // the id is unknown or the previous selection belonged to no tab.
    int SelectTab(int id);
    int GetCurTabId() const;
    int GetCurrentTabId() const { return GetCurTabId(); }
    bool IsTabVisible(int id) const;

    // Positions in the table, -1 when there is none.
    int FindByItemIndex(int itemIndex) const;
    int FindById(int id) const;
    int GetCurrentIndex() const { return GetCurSel(); }
    const std::vector<TabEntry>& GetTabs() const { return m_tabs; }

private:
    void RebuildTabs();

    std::vector<TabEntry> m_tabs;
};
