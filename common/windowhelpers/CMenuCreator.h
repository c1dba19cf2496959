#pragma once
// Popup menus built from item paths: "Lasten\Eigengewicht\anzeigen" puts the
// item into the submenu "Eigengewicht" of the submenu "Lasten", creating the
// submenus on first use. The menu exists only while it is tracked.
#include <memory>
#include <string>
#include <vector>

#include "winsys/windef.h"

class CMenuCreator {
public:
    struct CEntry {
        std::string text;  // this level's part of the path
        UINT flags = 0;    // leaf items: MF_SEPARATOR and/or MF_CHECKED
        int id = 0;        // leaf items: the command id; 0 for a submenu level
        std::vector<std::unique_ptr<CEntry>> children;
        CEntry* parent = nullptr;  // not owned; null at the top level
    };

    CMenuCreator() = default;
    virtual ~CMenuCreator() = default;
    CMenuCreator(const CMenuCreator&) = delete;
    CMenuCreator& operator=(const CMenuCreator&) = delete;

    // Adds the leaf of the path (levels separated by "\"). A level that
    // exists already (exact text) is reused, so an item whose path was added
    // before keeps its first id and flags; an empty path adds nothing.
    void AddItem(const char* path, int id, BOOL bSeparator = FALSE, BOOL bChecked = FALSE);
    // Shows the menu at the screen point for the owner and waits; the chosen
    // command id, 0 when the menu was dismissed (or has no items). The items
    // stay for another call.
    int TrackMenu(int x, int y, HWND owner);

    const std::vector<std::unique_ptr<CEntry>>& Entries() const { return m_entries; }

private:
    std::vector<std::unique_ptr<CEntry>> m_entries;
};
