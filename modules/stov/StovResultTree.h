#pragma once
// The stairs result tree: the entries the results page shows, built from the
// flight and landing results that the outside stairs calculation wrote, and
// those results themselves, which the result sketches and the
// reinforcement pages read. Result ids pack the kind of check, the point
// and the member.
#include <cstdint>
#include <string>
#include <vector>

#include "dialogkit/ResultTree.h"
#include "qvdom/qvdom.h"
#include "stov/StovResults.h"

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

class StovResultTree : public ResultTree {
public:
    // Empties the note, the entries and both result lists.
    void Clear();
    // Rebuilds the tree from "result" under the document's root element; a
    // document without "result" leaves it empty.
    void ReadStovResults(QVDOMHANDLE root);

    std::vector<StovLaufResult> m_laufResults;  // one per "laufgruppe", in document order
    std::vector<StovPodeResult> m_podeResults;  // one per "podestgruppe", in document order
};
