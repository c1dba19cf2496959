#pragma once
// Items of a tree control addressed by a backslash path of their texts from
// the top level down ("Läufe\Lauf 1\Biegebewehrung"): finding, inserting
// with the missing parents, the path of an item, selecting, deleting and
// collecting items. A null item stands for the invisible root, whose
// children are the top-level items. Every call first checks that the tree
// exists and has a window; otherwise it does nothing and answers false.
// Texts compare exactly, or with the case flag without regard to the case
// of ASCII letters.
#include <string>
#include <vector>

#include "win/CTreeCtrl.h"

// The item of the path below start (its children being the first level);
// item is null when the path is not there. Of two siblings with the same
// text only the first is followed.
BOOL TreeFindItem(HTREEITEM& item, HTREEITEM start, const std::string& path, CTreeCtrl* tree, BOOL ignoreCase);
// As TreeFindItem for the path without its leading blanks (an empty path is
// not found); on the first level an item also matches by its data.
BOOL TreeFindItemByTextOrData(HTREEITEM& item, HTREEITEM start, const std::string& path, DWORD_PTR data,
                              CTreeCtrl* tree, BOOL ignoreCase);
// The item of the path from the top level, inserted when it is missing
// (its missing parents first, each with its path part as text, each after
// insertAfter among its siblings). False only for no tree or an empty path;
// an insertion that failed leaves item null.
BOOL TreeFindOrInsertPath(HTREEITEM& item, const std::string& path, CTreeCtrl* tree,
                          HTREEITEM insertAfter = TVI_LAST, BOOL ignoreCase = FALSE);
// TreeFindOrInsertPath for the path without its leading blanks, then the
// item's data and its normal and selected image.
BOOL TreeInsertPathWithData(HTREEITEM& item, const std::string& path, DWORD_PTR data, int image, CTreeCtrl* tree,
                            HTREEITEM insertAfter = TVI_LAST, BOOL ignoreCase = FALSE);
// The path of an item; false (and an empty path) for no tree or no item.
BOOL TreeGetItemPath(std::string& path, HTREEITEM item, CTreeCtrl* tree);
// Selects the item of the path, made visible; when it is not there, the
// first visible item (and false). Then redraws the tree.
BOOL TreeSelectPath(HTREEITEM& item, const std::string& path, CTreeCtrl* tree, BOOL ignoreCase);
// Deletes the item of the path with what lies below it; false when not there.
BOOL TreeDeletePath(const std::string& path, CTreeCtrl* tree, BOOL ignoreCase);
// Appends the items below start: without withStart its children, then the
// children of each of them in turn (level by level within each branch);
// with withStart the start item (unless null) and then, in pre-order, the
// items below it.
void TreeCollectItems(HTREEITEM start, CTreeCtrl* tree, std::vector<HTREEITEM>& items, BOOL withStart);
// Switches drawing on and redraws the window at once.
BOOL TreeRedraw(CWnd* window);
// Appends the path of every item below the first top-level item (not that
// item itself, nor the later top-level items) to the log, one stamped line each.
void TreeDumpToLog(CTreeCtrl* tree, const std::string& logPath);
