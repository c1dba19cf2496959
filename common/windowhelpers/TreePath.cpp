/*
 * Finds, inserts, selects, deletes and lists tree items by backslash paths. The path lookups go
 * through findBelow, which takes one path part per level and calls itself for the rest; insertion
 * uses it to learn which parents exist and then adds the lacking ones from the top down. The
 * public functions check the tree before the helpers use it, since findBelow and insertText do
 * not. Because the backslash always separates parts, an item whose own text contains one cannot be
 * reached by its path.
 */
#include "windowhelpers/TreePath.h"

#include <strings.h>

#include "system/CLogFile.h"

namespace {

bool usable(const CTreeCtrl* tree) { return tree && ::IsWindow(tree->m_hWnd); }

bool sameText(const std::string& a, const std::string& b, BOOL ignoreCase) {
    return ignoreCase ? ::strcasecmp(a.c_str(), b.c_str()) == 0 : a == b;
}

std::string trimLeft(const std::string& s) {
    const std::size_t first = s.find_first_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : s.substr(first);
}

// The first child of start whose text is the first part of the path (or,
// with byData, whose data is data), then the rest below it.
BOOL findBelow(HTREEITEM& item, HTREEITEM start, const std::string& path, CTreeCtrl* tree, BOOL ignoreCase,
               const DWORD_PTR* byData) {
    // Cleared first, so a failure at a deeper level leaves null and not a partial match.
    item = nullptr;
    const std::size_t cut = path.find('\\');
    // Without a backslash cut is npos and substr takes the whole path. "A\B" gives "A" here and
    // "B" for the next level; a trailing backslash leaves an empty last part, which only an item
    // with empty text matches.
    const std::string first = path.substr(0, cut);
    HTREEITEM match = nullptr;
    for (HTREEITEM child = tree->GetChildItem(start); child; child = tree->GetNextSiblingItem(child)) {
        // Text and data are tested together for each sibling, so an earlier match by data wins
        // over a later one by text.
        if (sameText(tree->GetItemText(child), first, ignoreCase) || (byData && tree->GetItemData(child) == *byData)) {
            match = child;
            break;
        }
    }
    if (!match) return FALSE;
    if (cut == std::string::npos) {
        item = match;
        return TRUE;
    }
    // Passes no data on, which limits matching by data to the first level. There is no way back
    // either: if the rest is missing below this match, later siblings are not tried.
    return findBelow(item, match, path.substr(cut + 1), tree, ignoreCase, nullptr);
}

HTREEITEM insertText(CTreeCtrl* tree, const std::string& text, HTREEITEM parent, HTREEITEM insertAfter) {
    TVINSERTSTRUCT ins;
    ins.hParent = parent ? parent : TVI_ROOT;
    ins.hInsertAfter = insertAfter;
    // Only the text is marked as valid, so the structure's other item fields are not read.
    ins.item.mask = TVIF_TEXT;
    ins.item.pszText = const_cast<char*>(text.c_str());
    return tree->InsertItem(&ins);
}

}  // namespace

BOOL TreeFindItem(HTREEITEM& item, HTREEITEM start, const std::string& path, CTreeCtrl* tree, BOOL ignoreCase) {
    item = nullptr;
    if (!usable(tree)) return FALSE;
    return findBelow(item, start, path, tree, ignoreCase, nullptr);
}

BOOL TreeFindItemByTextOrData(HTREEITEM& item, HTREEITEM start, const std::string& path, DWORD_PTR data,
                              CTreeCtrl* tree, BOOL ignoreCase) {
    item = nullptr;
    const std::string trimmed = trimLeft(path);
    if (!usable(tree) || trimmed.empty()) return FALSE;
    return findBelow(item, start, trimmed, tree, ignoreCase, &data);
}

// Works from the leaf upwards. For "A\B\C" with only "A" present, the whole path and then "A\B"
// are not found; the inner call finds "A", inserts "B" below it and hands it back as the parent
// for "C". Each inner call gets a shorter path, so the recursion ends.
BOOL TreeFindOrInsertPath(HTREEITEM& item, const std::string& path, CTreeCtrl* tree, HTREEITEM insertAfter,
                          BOOL ignoreCase) {
    item = nullptr;
    if (!usable(tree) || path.empty()) return FALSE;
    if (findBelow(item, nullptr, path, tree, ignoreCase, nullptr)) return TRUE;
    const std::size_t cut = path.rfind('\\');
    if (cut == std::string::npos) {
        item = insertText(tree, path, nullptr, insertAfter);
        return TRUE;
    }
    const std::string parentPath = path.substr(0, cut);
    HTREEITEM parent = nullptr;
    if (!findBelow(parent, nullptr, parentPath, tree, ignoreCase, nullptr))
        TreeFindOrInsertPath(parent, parentPath, tree, insertAfter, ignoreCase);
    // A parent that cannot be made (an empty part before the first
    // backslash) leaves the leaf at the top level.
    item = insertText(tree, path.substr(cut + 1), parent, insertAfter);
    return TRUE;
}

BOOL TreeInsertPathWithData(HTREEITEM& item, const std::string& path, DWORD_PTR data, int image, CTreeCtrl* tree,
                            HTREEITEM insertAfter, BOOL ignoreCase) {
    if (!TreeFindOrInsertPath(item, trimLeft(path), tree, insertAfter, ignoreCase)) return FALSE;
    // The insertion failed; the result is still TRUE, so callers who need the item must test it
    // for null.
    if (!item) return TRUE;
    tree->SetItemData(item, data);
    tree->SetItemImage(item, image, image);
    return TRUE;
}

BOOL TreeGetItemPath(std::string& path, HTREEITEM item, CTreeCtrl* tree) {
    path.clear();
    if (!usable(tree) || !item) return FALSE;
    path = tree->GetItemText(item);
    // Climbs to the top level and puts each parent's text in front: "C", then "B\C", then "A\B\C".
    for (HTREEITEM p = tree->GetParentItem(item); p; p = tree->GetParentItem(p))
        path = tree->GetItemText(p) + "\\" + path;
    return TRUE;
}

BOOL TreeRedraw(CWnd* window) {
    if (!window || !::IsWindow(window->m_hWnd)) return FALSE;
    // A window with drawing switched off would not repaint, so this has to come before
    // RedrawWindow.
    window->SetRedraw(TRUE);
    return window->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

BOOL TreeSelectPath(HTREEITEM& item, const std::string& path, CTreeCtrl* tree, BOOL ignoreCase) {
    item = nullptr;
    if (!usable(tree)) return FALSE;
    const BOOL found = findBelow(item, nullptr, path, tree, ignoreCase, nullptr);
    if (found) {
        tree->EnsureVisible(item);
        tree->SelectItem(item);
    } else {
        tree->SelectItem(tree->GetFirstVisibleItem());
    }
    TreeRedraw(tree);
    return found;
}

BOOL TreeDeletePath(const std::string& path, CTreeCtrl* tree, BOOL ignoreCase) {
    HTREEITEM item = nullptr;
    if (!usable(tree) || !findBelow(item, nullptr, path, tree, ignoreCase, nullptr)) return FALSE;
    // Handles to this item and to those below it, for instance from TreeCollectItems, are invalid
    // afterwards.
    return tree->DeleteItem(item);
}

void TreeCollectItems(HTREEITEM start, CTreeCtrl* tree, std::vector<HTREEITEM>& items, BOOL withStart) {
    if (!usable(tree)) return;
    if (withStart) {
        if (start) items.push_back(start);
        for (HTREEITEM c = tree->GetChildItem(start); c; c = tree->GetNextSiblingItem(c))
            TreeCollectItems(c, tree, items, TRUE);
        return;
    }
    // The children are gathered first so that they all precede their own children. For A with
    // children A1 and A2, and x below A1, the order is A1, A2, x; with withStart it is A, A1, x,
    // A2.
    std::vector<HTREEITEM> children;
    for (HTREEITEM c = tree->GetChildItem(start); c; c = tree->GetNextSiblingItem(c)) children.push_back(c);
    items.insert(items.end(), children.begin(), children.end());
    for (HTREEITEM c : children) TreeCollectItems(c, tree, items, FALSE);
}

void TreeDumpToLog(CTreeCtrl* tree, const std::string& logPath) {
    if (!usable(tree)) return;
    const HTREEITEM first = tree->GetRootItem();
    if (!first) return;
    std::vector<HTREEITEM> items;
    TreeCollectItems(first, tree, items, FALSE);
    const CLogFile log(logPath);
    for (HTREEITEM item : items) {
        std::string path;
        // The path starts at the top level, so the logged lines include the text of the first item
        // even though it gets no line itself.
        TreeGetItemPath(path, item, tree);
        log.AppendLine(path.c_str());
    }
}
