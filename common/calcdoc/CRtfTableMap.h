#pragma once
// The header tables of an RTF text (colours, fonts, styles), which the body
// refers to by number ("\cf2", "\f1", "\s3"): read them, find entries by
// name, and renumber the body's references, so that a calculation document
// fits the header of the report template it is inserted into.
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "calcdoc/CRtfBuffer.h"
#include "winsys/windef.h"

// One table: its entries as written, the numbers the body uses for them, and
// a key per entry that is unique within the table (a repeated name gets "_"
// appended). Index errors give empty texts and -1.
class CRtfTableMap {
public:
    virtual ~CRtfTableMap() = default;

    // Keyword, all entries in order, then "}".
    virtual void Write(std::string& out) const = 0;
    // The number a new entry gets.
    virtual int GetFreeNumber() const = 0;
    // From the start of an entry, moves pos to its end; TRUE while further
    // entries follow.
    virtual BOOL FindEntryEnd(const std::string& text, std::size_t& pos) const = 0;
    virtual int GetEntryNumber(int index, const std::string& entry) const = 0;
    virtual std::string GetEntryKey(const std::string& entry) const = 0;
    // Rewrites the number inside the entry's text and records it.
    virtual void Renumber(int index, int newNumber) = 0;

    // Reads the table that begins with the keyword from block 0: start is
    // the keyword's position, end the table's end (just past the closing
    // brace for colours, the brace itself for fonts and styles); both -1
    // when the keyword does not occur.
    void Parse(const CRtfBuffer& rtf, const char* keyword, int& start, int& end);
    // Appends an entry (the key is taken as it is); returns its index.
    int AddEntry(int number, const std::string& entry, const std::string& key);
    int FindKey(const std::string& key) const;
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    std::string GetKey(int index) const;
    // The key without any "_" (the name, without the marks that made it
    // unique, and without any "_" of its own); empty for an index out of range.
    const std::string& GetName(int index) const;
    int GetNumber(int index) const;
    std::string GetEntry(int index) const;

    // Rewrites every reference "<keyword><digits>" of block 0 outside
    // rangeStart..rangeEnd (both -1: everywhere) whose number is one of the
    // old numbers (the last equal one decides) to the new number at the same
    // index. The buffer then holds one NUL-terminated block.
    void RenumberReferences(const std::vector<int>& oldNumbers, const std::vector<int>& newNumbers,
                            const char* keyword, CRtfBuffer& rtf, int rangeStart, int rangeEnd) const;

protected:
    void writeWithKeyword(std::string& out, const char* keyword) const;
    // Replaces "<word><current number>" in the entry by the new number.
    void renumberControlWord(int index, int newNumber, const char* word);
    // The smallest number from "from" on that no entry has.
    int smallestFreeNumber(int from) const;

    std::vector<std::string> m_entries;
    std::vector<int> m_numbers;
    std::vector<std::string> m_keys;
    std::vector<std::string> m_names;  // the keys without "_"
    std::unordered_map<std::string, int> m_keyIndex;

private:
    // The key for a name: the name, with "_" appended while an entry has it.
    std::string uniqueKey(const std::string& name);
    void addNumber(int number);
    void changeNumber(int from, int to);

    // How often each number is taken, and the last answers of
    // smallestFreeNumber per start (valid while no number is given up): a
    // table of thousands of fonts is read and fitted in linear time.
    std::map<int, int> m_numberCount;
    mutable std::map<int, int> m_freeFrom;
    // Per name, how many "_" its last key needed.
    std::unordered_map<std::string, std::size_t> m_underscores;
};

// Entries end at ";"; an entry's number is its index; the key is the entry
// without ";", trimmed ("default" for the automatic colour).
class CRtfColorTable : public CRtfTableMap {
public:
    void Write(std::string& out) const override;
    int GetFreeNumber() const override;
    BOOL FindEntryEnd(const std::string& text, std::size_t& pos) const override;
    int GetEntryNumber(int index, const std::string& entry) const override;
    std::string GetEntryKey(const std::string& entry) const override;
    void Renumber(int index, int newNumber) override;
};

// Entries are brace groups "{\f1\fswiss\fcharset0 Arial;}"; the number is
// the one after "\f", the key the font name.
class CRtfFontTable : public CRtfTableMap {
public:
    void Write(std::string& out) const override;
    int GetFreeNumber() const override;
    BOOL FindEntryEnd(const std::string& text, std::size_t& pos) const override;
    int GetEntryNumber(int index, const std::string& entry) const override;
    std::string GetEntryKey(const std::string& entry) const override;
    void Renumber(int index, int newNumber) override;
};

// Entries are brace groups; the number is the one after "\s", the key the
// style name.
class CRtfStyleTable : public CRtfTableMap {
public:
    void Write(std::string& out) const override;
    int GetFreeNumber() const override;
    BOOL FindEntryEnd(const std::string& text, std::size_t& pos) const override;
    int GetEntryNumber(int index, const std::string& entry) const override;
    std::string GetEntryKey(const std::string& entry) const override;
    void Renumber(int index, int newNumber) override;
};

// The colours of the buffer's colour table in table order, as colour
// references (the automatic colour at its head gives 0).
void ReadColorTable(const CRtfBuffer& rtf, std::vector<COLORREF>& colors);
// Index of the colour in that list (the last equal entry); 1 when missing.
int GetColorIndex(const CRtfBuffer& rtf, COLORREF color);
// TRUE when the colour table holds the colour.
bool HasColor(const CRtfBuffer& rtf, COLORREF color);

// Fits the document RTF to the report template: its colours, fonts and
// styles are renumbered to the template's (those the template lacks get the
// numbers new template entries would get), its own header is dropped, the
// editor's marks become report RTF (hidden text, page breaks, rows kept
// together). false when the template cannot be read; the buffer is then
// unchanged.
bool AdaptRtfToTemplate(const std::string& templatePath, CRtfBuffer& rtf);

// Every font of block 0 but Symbol becomes "gill sans MT".
void ReplaceFontsExceptSymbol(CRtfBuffer& rtf);
