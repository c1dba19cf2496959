/*
 * Packs result ids, translates the result texts and fills the flat entry list.
 */
#include "stovbral/ResultTree.h"

#include <cassert>

#include "lingora/lingora.h"

std::int32_t MakeResultId(int kind, int point, int index) {
    assert(kind >= 0 && kind <= 0xFF && point >= 0 && point <= 0xFF);
    assert(index >= 0 && index < kMaxResultMembers);
    // Kind 0x11, point 1 and index 2 give 0x11010002; unsigned shifts keep a kind from 0x80 up off
    // the sign bit.
    const std::uint32_t id = (static_cast<std::uint32_t>(kind) << 24) | (static_cast<std::uint32_t>(point) << 16) |
                             static_cast<std::uint32_t>(index);
    return static_cast<std::int32_t>(id);
}

std::string TranslateStovData(const std::string& german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_stov", "StovData", german);
}

void ResultTree::Clear() {
    m_message.clear();
    m_entries.clear();
    m_laufResults.clear();
    m_podeResults.clear();
}

void ResultTree::AddEntry(ResultEntry entry) {
    // The inherited tip is stored, so it passes on through a run of entries without tips.
    if (entry.tip.empty() && !m_entries.empty()) entry.tip = m_entries.back().tip;
    m_entries.push_back(std::move(entry));
}
