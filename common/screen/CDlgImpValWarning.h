#pragma once
// Dialog 562 "Wertübernahme": the taken-over values whose source is gone, as
// a tree of their paths. The engineer may drop single references (the tree's
// context menu), all of them ("Alle entfernen"), or keep calculating with the
// last values.
//
// The dialog keeps its lines and a list of the tree's items in tree order
// beside the tree control, so that what its buttons and its menu do can be
// asked of it with or without a window.
#include <string>
#include <vector>

#include "win/CTreeCtrl.h"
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

    // Registers template 562 on first use.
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
    // The tree item of an item of the list; null without a window.
    HTREEITEM GetTreeItem(int index) const;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // A right click in the tree lets the context menu follow.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // "Übernahme entfernen", offered while an item is selected.
    void OnContextMenu(CWnd* window, CPoint screenPoint) override;

    std::vector<std::string> m_lines;  // one backslash path per value; empty: reference removed
    CTreeCtrl m_tree;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void fillTree();
    void fillTreeControl();

    std::vector<Item> m_items;
    std::vector<HTREEITEM> m_treeItems;  // by item, while the tree control holds them
    int m_selected = -1;
    bool m_filling = false;
};

// Shows dialog 562 (no parent window) with the lines. True when it ended with
// OK: the lines are then as the engineer left them, an empty one for every
// reference to remove. False for Cancel: the lines stay unchanged.
bool AskUnavailableImportedValues(std::vector<std::string>& lines);
