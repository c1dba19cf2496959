#pragma once
// RTF text as it travels between the calculation document, the variable
// table and the report output: a list of byte blocks; a document in use is
// one block of NUL-terminated RTF.
#include <string>
#include <vector>

class CRtfBuffer {
public:
    // Address of a new uninitialised block of n bytes at the end.
    char* AllocBlock(int n);
    void AppendBlock(const char* source, int n);
    // One block holding the text and its terminating NUL.
    void SetText(const std::string& text);
    void CopyFrom(const CRtfBuffer& other);
    void RemoveAll();
    int GetBlockCount() const { return static_cast<int>(m_blocks.size()); }
    // Blocks outside the list give null and 0.
    const char* GetBlock(int i) const;
    int GetBlockSize(int i) const;
    // Replaces all blocks by one holding their bytes in order.
    void Join();
    // Text of block 0 up to its first NUL; empty without a block.
    std::string GetText() const;

private:
    std::vector<std::vector<char>> m_blocks;
};
