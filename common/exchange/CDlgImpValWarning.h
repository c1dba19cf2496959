#pragma once
// Dialog 562 "Wertübernahme": the taken-over values whose source is gone, as
// a tree of their paths. The engineer may drop single references, all of
// them, or keep calculating with the last values.
//
// This holds the dialog's lines and its tree of items with what its buttons
// and context menu do to them; the window's controls and its context menu
// come with the value-takeover dialogs.
#include <string>
#include <vector>

#include "win/CWnd.h"

class CDlgImpValWarning : public CDialog {
    DECLARE_DYNAMIC(CDlgImpValWarning)
public:
    static constexpr UINT IDD = 562;
    static constexpr int kTreeId = 11159;
    static constexpr int kRemoveAllId = 11160;   // "Alle entfernen"
    static constexpr int kRemoveCommand = 1;     // context menu "Übernahme entfernen"

    // One item of the tree, in tree order.
    struct Item {
        std::string text;
        std::string path;          // backslash path of the item
        int level = 0;             // 0 for the top items
        std::vector<int> numbers;  // line number + 1 of every line ending at this item
    };

    explicit CDlgImpValWarning(CWnd* parent = nullptr);

    // The items of the tree, every one expanded.
    const std::vector<Item>& GetItems() const { return m_items; }
    // The selected item; -1 for none.
    int GetSelectedItem() const { return m_selected; }
    void SelectItem(int index);
    // Selects the item of the path (case-blind); false when there is none.
    bool SelectPath(const std::string& path);
    // Whether the context menu opens: only while an item is selected.
    bool HasContextMenu() const { return m_selected >= 0; }
    // The context menu's command: kRemoveCommand empties the lines of the
    // selected item and of every item below it, then fills the tree again.
    void OnMenuCommand(int command);
    // "Alle entfernen": empties every line and closes with OK.
    void RemoveAll();

    BOOL OnInitDialog() override;

    std::vector<std::string> m_lines;  // one backslash path per value; empty: reference removed

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void fillTree();

    std::vector<Item> m_items;
    int m_selected = -1;
};

// Shows dialog 562 (no parent window) with the lines. True when it ended with
// OK: the lines are then as the engineer left them, an empty one for every
// reference to remove. False for Cancel: the lines stay unchanged.
bool AskUnavailableImportedValues(std::vector<std::string>& lines);
