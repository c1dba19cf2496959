#pragma once
// PLACEHOLDER until the result tree of the stairs module lands: the result
// tree that the corbel module shares with the stairs module belongs to the
// shared library modules/stov/stov_common ("stov_common/ResultTree.h"). This
// header holds only what the corbel results use of it, under the same names
// (ResultTree with its note and entries and AddEntry; ResultEntry; the icon
// ids). When the shared library has it, this header goes away: the corbel
// library includes "stov_common/ResultTree.h" in BralResult.h instead and
// links stov_common.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "helpers/XYRecords.h"

// One row of an entry: the label (translated) and the value text.
using ResultRow = STRVector;

// Icons of the tree's nodes (program icon resource ids).
enum ResultIcon : int {
    kIconFolder = 519,  // a node with sub-entries
    kIconCheck = 520,   // a leaf entry
};

struct ResultEntry {
    std::int32_t id = 0;  // the result-sketch code of the entry
    std::string path;     // levels separated by "\"; no "\" for a top-level node
    std::string tip;      // handed to the host's help-tip routine when selected
    int icon = kIconCheck;
    bool expanded = false;  // the results page makes the node visible
    std::vector<ResultRow> rows;
};

class ResultTree {
public:
    void Clear() {
        m_message.clear();
        m_entries.clear();
    }
    // Appends a copy; an empty tip takes the tip of the entry added last.
    void AddEntry(ResultEntry entry) {
        if (entry.tip.empty() && !m_entries.empty()) entry.tip = m_entries.back().tip;
        m_entries.push_back(std::move(entry));
    }

    std::string m_message;  // note text shown beside the rows when not empty
    std::vector<ResultEntry> m_entries;
};
