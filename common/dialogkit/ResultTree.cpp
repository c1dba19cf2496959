#include "dialogkit/ResultTree.h"

void ResultTree::Clear() {
    m_message.clear();
    m_entries.clear();
}

void ResultTree::AddEntry(ResultEntry entry) {
    if (entry.tip.empty() && !m_entries.empty()) entry.tip = m_entries.back().tip;
    m_entries.push_back(std::move(entry));
}
