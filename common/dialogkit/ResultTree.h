#pragma once
// The results of an outside calculation as the results page shows them: a flat
// list of entries, each a node of the result tree given by its backslash path,
// with an icon, the rows of values shown when it is selected and the id that
// tells the result sketch what to draw. A module's data fills it from the
// document its calculation wrote (the stairs module keeps its flight and
// landing results beside it, StovResultTree), then has the entries of its
// checks marked by the verdict stored with the same results (MarkVerdict):
// the tick a person reads in the tree is the one the frame's line and the
// host's exit status read, never one of its own.
#include <cstdint>
#include <string>
#include <vector>

#include "frame/CalcOutcome.h"
#include "helpers/XYRecords.h"
#include "qvdom/qvdom.h"

class CTreeCtrl;

// One row of an entry: the label (translated) and the value text.
using ResultRow = STRVector;

// Icons of the tree's nodes (program icon resource ids).
enum ResultIcon : int {
    kIconFolder = 519,   // a node with sub-entries
    kIconCheck = 520,    // a check that holds: a sheet with a green tick
    kIconNotMet = 522,   // a check that does not hold: a sheet with a red cross
    kIconNotMade = 523,  // a check not made, or whose verdict is not known: a sheet with a grey question mark
    kIconGroup = 104,    // the crack and fire groups
};

struct ResultEntry {
    std::int32_t id = 0;
    std::string path;  // levels separated by "\"; no "\" for a top-level node
    std::string tip;   // handed to the host's help-tip routine when selected
    int icon = kIconCheck;
    bool expanded = false;  // the results page makes the node visible
    std::vector<ResultRow> rows;
    // The result the entry shows, as the calculation names it where it stores
    // a check that does not hold (UnsatisfiedCheck::node, levels by "/");
    // empty for an entry that holds no check and lies above none.
    std::string check;
    // The results hold what the check needs; false makes it a check not made.
    bool made = true;
};

class ResultTree {
public:
    // Empties the note and the entries.
    void Clear();
    // Appends a copy; an empty tip takes the tip of the entry added last.
    void AddEntry(ResultEntry entry);

    // The icons of the entries by the stored verdict, the checks of the
    // calculated position that do not hold or were not made. An entry with
    // a check key is related to a stored check when either key lies within
    // the other ("podest/0" holds "podest/0/brand/mxr", and a check of the
    // whole member holds for each of its points):
    // - a check entry (kIconCheck) shows kIconNotMet when a related stored
    //   check was made and does not hold; else kIconNotMade when a related
    //   one was not made, when the entry is not made, or when the verdict
    //   holds a check that no entry is related to (it cannot say where it
    //   belongs, so no check reads as met); else kIconCheck;
    // - a folder or group above checks shows kIconNotMet or kIconNotMade by
    //   the same rules for its related checks, else keeps its icon;
    // - a check entry without a key shows kIconNotMade: nothing says it holds;
    // - then every folder or group shows the worst mark of the entries below
    //   it by path (kIconNotMet before kIconNotMade), with a key or without
    //   one, so that a collapsed tree shows where a check fails.
    void MarkVerdict(const std::vector<UnsatisfiedCheck>& stored);
    // The same with the verdict stored under the document root's "result".
    void MarkStoredVerdict(QVDOMHANDLE root) { MarkVerdict(StoredUnsatisfiedChecks(root)); }

    std::string m_message;  // note text shown beside the rows when not empty
    std::vector<ResultEntry> m_entries;
};

// Whether two result keys are related: equal, or one lies within the other
// (its levels followed by "/" begin the other).
bool ResultKeysRelated(const std::string& a, const std::string& b);

// Rebuilds a tree control from the entries in their order: each path split at
// "\" into levels, the item data the entry's id, the image (normal and
// selected) the program image of its icon; an entry whose path has no "\" is
// bold, made visible and, with the flag, expanded; an entry whose expanded
// flag is set is made visible. The first entry's item ends up selected.
void FillResultTreeControl(CTreeCtrl& tree, const ResultTree& results, bool expandTopLevel);
