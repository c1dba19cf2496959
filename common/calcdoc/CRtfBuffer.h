#pragma once
// RTF text as it travels between the calculation document, the variable
// table, the editor, the formula engine and the report output: a list of byte
// blocks; a document in use is one block of NUL-terminated RTF.
#include <string>
#include <vector>

class CRtfBuffer {
public:
    // Address of a new uninitialised block of n bytes at the end (0 for n < 0).
    char* AllocBlock(int n);
    // Appends a copy of n bytes as a new block (none for n < 0).
    void AppendBlock(const char* source, int n);
    // One block holding the text and its terminating NUL.
    void SetText(const std::string& text);
    // Frees the own blocks, then copies every block of the other buffer.
    void CopyFrom(const CRtfBuffer& other);
    // Frees every block; the read positions stay.
    void RemoveAll();
    int GetBlockCount() const { return static_cast<int>(m_blocks.size()); }
    // Blocks outside the list give null and 0.
    const char* GetBlock(int i) const;
    int GetBlockSize(int i) const;
    // Replaces all blocks by one holding their bytes in order; no byte is added.
    void Join();
    // Address of block i at its read position, then advances that position
    // by n; null for a block outside the list or a position past its end.
    const char* ReadAt(int i, int n);
    // Sets the read position of block i (the position list grows as needed).
    void SetReadPosition(int i, int position);
    // Text of block 0 up to its first NUL; empty without a block.
    std::string GetText() const;

private:
    std::vector<std::vector<char>> m_blocks;
    std::vector<int> m_readPositions;  // per block; the stream-in of the editor uses entry 0
};
