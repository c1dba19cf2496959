#pragma once
// The results of an outside calculation as the results page shows them: a flat
// list of entries, each a node of the result tree given by its backslash path,
// with an icon, the rows of values shown when it is selected and the id that
// tells the result sketch what to draw. A module's data fills it from the
// document its calculation wrote (the stairs module keeps its flight and
// landing results beside it, StovResultTree).
#include <cstdint>
#include <string>
#include <vector>

#include "helpers/XYRecords.h"

// One row of an entry: the label (translated) and the value text.
using ResultRow = STRVector;

// Icons of the tree's nodes (program icon resource ids).
enum ResultIcon : int {
    kIconFolder = 519,  // a node with sub-entries
    kIconCheck = 520,   // a leaf entry
    kIconGroup = 104,   // the crack and fire groups
};

struct ResultEntry {
    std::int32_t id = 0;
    std::string path;  // levels separated by "\"; no "\" for a top-level node
    std::string tip;   // handed to the host's help-tip routine when selected
    int icon = kIconCheck;
    bool expanded = false;  // the results page makes the node visible
    std::vector<ResultRow> rows;
};

class ResultTree {
public:
    // Empties the note and the entries.
    void Clear();
    // Appends a copy; an empty tip takes the tip of the entry added last.
    void AddEntry(ResultEntry entry);

    std::string m_message;  // note text shown beside the rows when not empty
    std::vector<ResultEntry> m_entries;
};
