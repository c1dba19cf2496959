#pragma once
// What the two value-takeover dialogs share: the list of the positions of
// the current directory, the exported values of a position as a tree, and
// the variable name a taken-over value is known by.
#include <string>
#include <unordered_map>
#include <vector>

#include "exchange/CImportData.h"
#include "qvdom/qvdom.h"
#include "win/CListCtrl.h"
#include "win/CTreeCtrl.h"

// The name of a value named varName taken over from the position: the
// position's file name after its last backslash without ".qvx" (or ".QVX"),
// "P_" in front when it begins with a digit, "_", the value's name; then
// every character that is not an ASCII letter, a digit or "_" becomes "_"
// (one for each character, also one written with several bytes).
// "12 A.qvx" and "x" give "P_12_A_x".
std::string MakeImportVarName(const std::string& position, const std::string& varName);

// Position name -> row of the position list.
using PositionIndex = std::unordered_map<std::string, int>;
// Path of an offered value -> its tree item.
using ValueItems = std::unordered_map<std::string, HTREEITEM>;

// The columns "Position" and "Programm" (texts of the dialog's context),
// the program images, full-row selection, then one row per position file of
// the current directory that a program handles, sorted by name.
void FillPositionList(CListCtrl& list, const char* context, PositionIndex& index);
// The name of the one selected position; empty unless exactly one is selected.
std::string SelectedPosition(CListCtrl& list);
// Selects, focuses and shows the row of the position (case-blind); false
// when the list has no such position.
bool SelectPosition(CListCtrl& list, const std::string& name);

// The values of a level and then those of its folders, in document order:
// each value's record (path = the level's path, backslash, its "desc") and
// its display text "<path>\<desc> [<unit>] = <val>".
void CollectOfferedValues(QVDOMHANDLE element, const std::string& path, std::vector<CImportData::ImpVal>& values,
                          std::vector<std::string>& displays);

// Empties tree, items and offered values, then shows the values the position
// file exports: each display text without its first part as a path, the
// value's number + 1 as item data. A file without "exports" shows one item
// saying so; one that cannot be opened shows nothing.
void ShowPositionValues(const std::string& file, const char* context, CTreeCtrl& tree,
                        std::vector<CImportData::ImpVal>& offered, ValueItems& items);
