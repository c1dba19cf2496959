/*
 * Keeps each byte block in a vector of its own, so a block's address holds while others are
 * appended and ends when the blocks are cleared, joined or replaced. GetText reads block 0 alone,
 * so text spread over several blocks has to go through Join first. Read positions live apart from
 * the blocks: neither SetText nor CopyFrom resets them, so reading new content from its start
 * needs SetReadPosition.
 */
#include "calcdoc/CRtfBuffer.h"

#include <cstring>

char* CRtfBuffer::AllocBlock(int n) {
    m_blocks.emplace_back(static_cast<std::size_t>(n > 0 ? n : 0));
    return m_blocks.back().data();
}

void CRtfBuffer::AppendBlock(const char* source, int n) {
    if (n < 0 || (!source && n > 0)) n = 0;
    m_blocks.emplace_back(source, source + n);
}

void CRtfBuffer::SetText(const std::string& text) {
    RemoveAll();
    // The + 1 takes in the terminating NUL of c_str().
    AppendBlock(text.c_str(), static_cast<int>(text.size() + 1));
}

void CRtfBuffer::CopyFrom(const CRtfBuffer& other) {
    if (&other != this) m_blocks = other.m_blocks;
}

void CRtfBuffer::RemoveAll() { m_blocks.clear(); }

const char* CRtfBuffer::GetBlock(int i) const {
    if (i < 0 || i >= GetBlockCount()) return nullptr;
    // An empty block (an empty or undecodable calculation document) is an
    // empty text, never a null pointer.
    const auto& b = m_blocks[static_cast<std::size_t>(i)];
    return b.empty() ? "" : b.data();
}

int CRtfBuffer::GetBlockSize(int i) const {
    return i >= 0 && i < GetBlockCount() ? static_cast<int>(m_blocks[static_cast<std::size_t>(i)].size()) : 0;
}

void CRtfBuffer::Join() {
    std::vector<char> all;
    // NULs at block ends are copied too; GetText on the result then stops at the first of them.
    for (const auto& b : m_blocks) all.insert(all.end(), b.begin(), b.end());
    m_blocks.clear();
    m_blocks.push_back(std::move(all));
}

const char* CRtfBuffer::ReadAt(int i, int n) {
    if (i < 0 || i >= GetBlockCount()) return nullptr;
    if (static_cast<int>(m_readPositions.size()) <= i) m_readPositions.resize(static_cast<std::size_t>(i) + 1, 0);
    int& position = m_readPositions[static_cast<std::size_t>(i)];
    const int size = static_cast<int>(m_blocks[static_cast<std::size_t>(i)].size());
    if (position < 0 || position > size) return nullptr;
    const char* at = m_blocks[static_cast<std::size_t>(i)].data() + position;
    // The position may run past the end: a 10-byte block read in steps of 4 gives bytes 0, 4 and
    // 8, then null at 12.
    position += n;
    return at;
}

void CRtfBuffer::SetReadPosition(int i, int position) {
    if (i < 0) return;
    if (static_cast<int>(m_readPositions.size()) <= i) m_readPositions.resize(static_cast<std::size_t>(i) + 1, 0);
    m_readPositions[static_cast<std::size_t>(i)] = position;
}

std::string CRtfBuffer::GetText() const {
    if (m_blocks.empty()) return {};
    const auto& b = m_blocks.front();
    if (b.empty()) return {};
    // A block from AllocBlock or AppendBlock may hold no NUL, so its size bounds the search.
    return std::string(b.data(), strnlen(b.data(), b.size()));
}
