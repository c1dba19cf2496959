#pragma once
// The results of an outside calculation as the results page shows them: a flat
// list of entries, each a node of the result tree given by its backslash path,
// with an icon, the rows of values shown when it is selected and the id that
// tells the result sketch what to draw. The stairs and the corbel data fill it;
// for the stairs it also keeps the flight and landing results it was built from.
#include <cstdint>
#include <string>
#include <vector>

#include "helpers/XYRecords.h"
#include "qvdom/qvdom.h"
#include "stovbral/StovResults.h"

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

// Kinds of the stairs result ids (bits 31 to 24).
enum StovResultKind : int {
    kKindLauf = 0x10,  // the header "Läufe" and the flight nodes
    kKindLaufBiegung = 0x11,
    kKindLaufAuflager = 0x12,
    kKindLaufSchub = 0x13,
    kKindLaufRisse = 0x14,
    kKindLaufBrand = 0x15,
    kKindPode = 0x20,  // the header "Podeste" and the landing nodes
    kKindPodeBiegung = 0x21,
    kKindPodeAuflager = 0x22,
    kKindPodeSchub = 0x23,
    kKindPodeRisse = 0x24,
    kKindPodeBrand = 0x25,
};

// Points of the stairs result ids (bits 23 to 16).
enum StovResultPoint : int {
    kPointGroup = 0,  // a header, a member node or a group entry
    kPointFeld = 1,
    kPointUnten = 2,
    kPointOben = 3,
    kPointMitLauf = 4,
    kPointOhneLauf = 5,
    kPointMxRand = 6,
    kPointMxMitte = 7,
    kPointMyMitte = 8,
    kPointM1Drill = 9,
    kPointM2Drill = 10,
};

// Ids address at most this many flights and as many landings (16 bits).
constexpr int kMaxResultMembers = 0x10000;

// kind · 2^24 + point · 2^16 + member index (index below kMaxResultMembers).
std::int32_t MakeResultId(int kind, int point, int index);
inline int ResultIdKind(std::int32_t id) { return static_cast<int>((static_cast<std::uint32_t>(id) >> 24) & 0xFF); }
inline int ResultIdPoint(std::int32_t id) { return static_cast<int>((static_cast<std::uint32_t>(id) >> 16) & 0xFF); }
inline int ResultIdIndex(std::int32_t id) { return static_cast<int>(static_cast<std::uint32_t>(id) & 0xFFFF); }

// A text of the stairs results, translated (section "QVI Eingabe", module
// "kostra_i_stov", context "StovData").
std::string TranslateStovData(const std::string& german);

class ResultTree {
public:
    // Empties the note, the entries and both result lists.
    void Clear();
    // Appends a copy; an empty tip takes the tip of the entry added last.
    void AddEntry(ResultEntry entry);
    // Rebuilds the tree from "result" under the document's root element; a
    // document without "result" leaves it empty.
    void ReadStovResults(QVDOMHANDLE root);

    std::string m_message;  // note text shown beside the rows when not empty
    std::vector<ResultEntry> m_entries;
    std::vector<StovLaufResult> m_laufResults;  // one per "laufgruppe", in document order
    std::vector<StovPodeResult> m_podeResults;  // one per "podestgruppe", in document order
};
