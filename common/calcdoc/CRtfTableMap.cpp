/*
 * Reads the colour, font and style tables of an RTF text and maps their numbers onto those of
 * another text. Parse holds the shared loop; the derived classes decide where an entry ends, what
 * its key is and where its number stands. Entries, numbers, keys and names are parallel vectors
 * under one index, and the key index and number counts must change along with them. adaptTable
 * matches two tables by name and passes old and new numbers to RenumberReferences.
 * AdaptRtfToTemplate runs it for all three tables before it cuts the header they are read from.
 */
#include "calcdoc/CRtfTableMap.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "calcdoc/RtfPlainText.h"
#include "lingora/lingora.h"
#include "winsys/paths.h"

namespace {

using Table = CRtfTableMap;

// The casts to unsigned char are needed because std::isspace is undefined for negative values,
// which bytes above 127 can be.
std::string trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

std::string removeAll(std::string s, char c) {
    s.erase(std::remove(s.begin(), s.end(), c), s.end());
    return s;
}

// The search resumes behind the inserted text, so a replacement that contains its own search text
// ("\trowd" by "\trowd\trkeep") ends. An empty search text would match at every position and is
// therefore ignored.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (std::size_t p = text.find(from); p != std::string::npos; p = text.find(from, p + to.size()))
        text.replace(p, from.size(), to);
}

// The integer after the first occurrence of the word; 0 without one.
int numberAfter(const std::string& entry, const char* word) {
    // The first occurrence decides: in "{\f1\fswiss Arial;}" the "\f" of "\f1" comes before the
    // one of "\fswiss", which gives 1. atoi also gives 0 when no digit follows the word.
    const std::size_t p = entry.find(word);
    if (p == std::string::npos) return 0;
    return std::atoi(entry.c_str() + p + std::char_traits<char>::length(word));
}

// Brace-group entries (fonts, styles): past the group that starts at the
// next "{"; FALSE, with pos on the table's closing brace, at the end.
BOOL findGroupEnd(const std::string& text, std::size_t& pos) {
    const std::size_t open = text.find('{', pos);
    const std::size_t close = text.find('}', pos);
    if (open == std::string::npos || (close != std::string::npos && close < open)) {
        pos = close == std::string::npos ? text.size() : close;
        return FALSE;
    }
    // Counting the depth keeps a nested group inside its entry: in "{\f0{\*\panose 020b}Arial;}"
    // the first "}" only brings the depth from 2 to 1, and the entry ends at the second. An
    // unclosed group runs to the end of the text.
    int depth = 0;
    std::size_t i = open;
    for (; i < text.size(); ++i) {
        if (text[i] == '{') ++depth;
        if (text[i] == '}' && --depth == 0) {
            ++i;
            break;
        }
    }
    pos = i;
    // Looks ahead without moving: if another "{" comes before the next "}", pos stays right behind
    // this group and the next entry starts there. Otherwise pos moves on to the table's brace, and
    // anything between the last group and that brace belongs to the last entry.
    const std::size_t nextOpen = text.find('{', pos);
    const std::size_t nextClose = text.find('}', pos);
    if (nextOpen != std::string::npos && (nextClose == std::string::npos || nextOpen < nextClose)) return TRUE;
    pos = nextClose == std::string::npos ? text.size() : nextClose;
    return FALSE;
}

// Name of a font or style entry: its plain text after the first "{", without
// a leading group (the panose group of a font), up to the next "}", without ";".
std::string groupEntryName(const std::string& entry) {
    std::string plain;
    RtfToPlainText(plain, entry, 0, nullptr);
    // A plain text "{{020b}Arial;}" becomes "{020b}Arial;}" here, then "Arial;}" without the
    // leading group, then "Arial;" after the cut, and "Arial" without the semicolon.
    if (const std::size_t open = plain.find('{'); open != std::string::npos) plain.erase(0, open + 1);
    const std::size_t open = plain.find('{'), close = plain.find('}');
    if (open != std::string::npos && close != std::string::npos && open < close) plain.erase(open, close - open + 1);
    if (const std::size_t cut = plain.find('}'); cut != std::string::npos) plain.erase(cut);
    return removeAll(plain, ';');
}

std::string translate(const char* german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_uVEX", "RichEditCtrl", german);
}

bool readFile(const std::string& path, std::string& bytes) {
    std::ifstream in(win::ToNativePath(path), std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

// Appends to whatever the table already holds, so a fresh object is needed to read one table
// alone. The loop body runs at least once: a table without entries still yields one record with an
// empty text. Block 0 is only read, and start and end are positions in it as it is now.
void Table::Parse(const CRtfBuffer& rtf, const char* keyword, int& start, int& end) {
    start = end = -1;
    const std::string text = rtf.GetText();
    const std::size_t at = text.find(keyword);
    if (at == std::string::npos) return;
    start = static_cast<int>(at);
    std::size_t p = at + std::char_traits<char>::length(keyword);
    for (;;) {
        const std::size_t entryStart = p;
        const BOOL more = FindEntryEnd(text, p);
        const std::string entry = text.substr(entryStart, p - entryStart);
        const std::string name = GetEntryKey(entry);
        const std::string key = uniqueKey(name);
        // GetCount() is still the index this entry is about to get, which is what a colour uses as
        // its number.
        const int number = GetEntryNumber(GetCount(), entry);
        m_entries.push_back(entry);
        m_numbers.push_back(number);
        addNumber(number);
        m_keys.push_back(key);
        m_names.push_back(removeAll(name, '_'));
        // The number was just read from the entry, so this leaves the text and the counts as they
        // are.
        Renumber(GetCount() - 1, number);
        m_keyIndex[key] = GetCount() - 1;
        if (!more || p >= text.size()) break;
    }
    // For colours the loop stops behind the last ";", and this call moves on past the closing
    // brace. For fonts and styles p is already on the brace and stays there.
    FindEntryEnd(text, p);
    end = static_cast<int>(std::min(p, text.size()));
}

int Table::AddEntry(int number, const std::string& entry, const std::string& key) {
    m_entries.push_back(entry);
    m_numbers.push_back(number);
    addNumber(number);
    m_keys.push_back(key);
    m_names.push_back(removeAll(key, '_'));
    const int index = GetCount() - 1;
    // The entry may come from another document and still carry its old number in its text; this
    // writes the new one into it. The counts already include the new number.
    Renumber(index, number);
    m_keyIndex[key] = index;
    return index;
}

std::string Table::uniqueKey(const std::string& name) {
    // Equal names are common (a table of 10,000 "Arial" took minutes when
    // every one tried all the keys before it): each name resumes where its
    // last key ended.
    std::size_t& underscores = m_underscores[name];
    std::string key = name + std::string(underscores, '_');
    // Three entries "Arial" get the keys "Arial", "Arial_" and "Arial__". The lookup is still
    // needed with the stored count, because another entry may be named "Arial_" itself.
    while (m_keyIndex.count(key)) {
        key += '_';
        ++underscores;
    }
    return key;
}

void Table::addNumber(int number) { ++m_numberCount[number]; }

void Table::changeNumber(int from, int to) {
    if (from == to) return;
    // A count that reaches 0 is erased, since smallestFreeNumber takes the mere presence of a
    // number in the map as taken. While another entry shares the number it stays taken, and the
    // cached answers remain valid.
    if (const auto it = m_numberCount.find(from); it != m_numberCount.end() && --it->second == 0) {
        m_numberCount.erase(it);
        m_freeFrom.clear();  // a number given up may be the smallest free one
    }
    addNumber(to);
}

// Walks up the sorted numbers until there is a gap: with 0, 1 and 3 taken and from 0, the answer
// is 2. Newly taken numbers can only raise the answer, so the next call may start at the cached
// one; changeNumber clears the cache when a number becomes free.
int Table::smallestFreeNumber(int from) const {
    const auto cached = m_freeFrom.find(from);
    int n = cached == m_freeFrom.end() ? from : cached->second;
    for (auto it = m_numberCount.lower_bound(n); it != m_numberCount.end() && it->first == n; ++it) ++n;
    m_freeFrom[from] = n;
    return n;
}

int Table::FindKey(const std::string& key) const {
    const auto it = m_keyIndex.find(key);
    return it == m_keyIndex.end() ? -1 : it->second;
}

std::string Table::GetKey(int index) const {
    return index >= 0 && index < GetCount() ? m_keys[static_cast<std::size_t>(index)] : std::string();
}

const std::string& Table::GetName(int index) const {
    // Static, so that the reference returned for a bad index outlives the call.
    static const std::string none;
    return index >= 0 && index < GetCount() ? m_names[static_cast<std::size_t>(index)] : none;
}

int Table::GetNumber(int index) const {
    return index >= 0 && index < GetCount() ? m_numbers[static_cast<std::size_t>(index)] : -1;
}

std::string Table::GetEntry(int index) const {
    return index >= 0 && index < GetCount() ? m_entries[static_cast<std::size_t>(index)] : std::string();
}

void Table::RenumberReferences(const std::vector<int>& oldNumbers, const std::vector<int>& newNumbers,
                               const char* keyword, CRtfBuffer& rtf, int rangeStart, int rangeEnd) const {
    const std::string text = rtf.GetText();
    const std::size_t keyLength = std::char_traits<char>::length(keyword);
    std::string out;
    out.reserve(text.size() + 64);
    std::size_t copied = 0;
    // Old number -> index of the last entry with it.
    std::unordered_map<int, std::size_t> indexOf;
    for (std::size_t i = 0; i < oldNumbers.size() && i < newNumbers.size(); ++i) indexOf[oldNumbers[i]] = i;
    // One pass over the unchanged text builds the output, so swaps work: with 1 to 2 and 2 to 1, a
    // "\cf1" written as "\cf2" is not met again. Digits must follow the keyword directly, which
    // leaves "\fs20" alone when the keyword is "\f".
    for (std::size_t p = text.find(keyword); p != std::string::npos; p = text.find(keyword, p)) {
        const std::size_t digits = p + keyLength;
        std::size_t q = digits;
        while (q < text.size() && std::isdigit(static_cast<unsigned char>(text[q]))) ++q;
        // The table's own definitions lie in this range and keep their numbers. The positions
        // refer to the text before any replacement of this call.
        const bool inRange = rangeStart != -1 && rangeEnd != -1 && static_cast<long>(p) >= rangeStart &&
                             static_cast<long>(p) <= rangeEnd;
        // All the digits make the number, however many there are.
        if (!inRange && q > digits && q - digits <= 9) {
            // At most nine digits reach this point, so the value fits an int; longer runs are
            // copied unchanged.
            const int value = std::atoi(text.c_str() + digits);
            if (const auto found = indexOf.find(value); found != indexOf.end()) {
                out.append(text, copied, digits - copied);
                out += std::to_string(newNumbers[found->second]);
                copied = q;
            }
        }
        p = q > digits ? q : digits;
    }
    out.append(text, copied, std::string::npos);
    rtf.SetText(out);
}

// Writes no opening brace: Parse reports the keyword's position as the start, so the "{" before it
// stays with the surrounding text.
void Table::writeWithKeyword(std::string& out, const char* keyword) const {
    out = keyword;
    out += ' ';
    for (const std::string& e : m_entries) out += e;
    out += '}';
}

void Table::renumberControlWord(int index, int newNumber, const char* word) {
    if (index < 0 || index >= GetCount()) return;
    std::string& entry = m_entries[static_cast<std::size_t>(index)];
    // The number to look for is taken from the entry's text, not from m_numbers, because AddEntry
    // has already recorded the new one there. "{\f3\fswiss Arial;}" with new number 7 becomes
    // "{\f7\fswiss Arial;}".
    const std::string current = word + std::to_string(GetEntryNumber(index, entry));
    for (std::size_t p = entry.find(current); p != std::string::npos; p = entry.find(current, p + 1)) {
        const std::size_t after = p + current.size();
        // Skips a match that is only the beginning of a longer number, such as "\f1" in "\f12".
        if (after < entry.size() && std::isdigit(static_cast<unsigned char>(entry[after]))) continue;
        entry.replace(p, current.size(), word + std::to_string(newNumber));
        break;
    }
    // Runs even if the entry's text holds no number to replace; the table then records the new
    // number and the text stays as it is.
    changeNumber(m_numbers[static_cast<std::size_t>(index)], newNumber);
    m_numbers[static_cast<std::size_t>(index)] = newNumber;
}

// Colours

void CRtfColorTable::Write(std::string& out) const { writeWithKeyword(out, "\\colortbl"); }

// A colour's number is its position, so the next free one is the index that AddEntry is about to
// fill.
int CRtfColorTable::GetFreeNumber() const { return GetCount(); }

BOOL CRtfColorTable::FindEntryEnd(const std::string& text, std::size_t& pos) const {
    const std::size_t semi = text.find(';', pos);
    const std::size_t close = text.find('}', pos);
    // No ";" before the closing brace means that no entry is left; pos then goes past the brace,
    // which is how Parse gets the end of the table.
    if (semi == std::string::npos || (close != std::string::npos && close < semi)) {
        pos = close == std::string::npos ? text.size() : close + 1;
        return FALSE;
    }
    pos = semi + 1;
    // TRUE only if another ";" comes before the brace. In "\colortbl ;\red1\green2\blue3;}" the
    // first call returns TRUE behind the first ";", the second FALSE behind the last.
    const std::size_t next = text.find(';', pos);
    return next != std::string::npos && (close == std::string::npos || next < close) ? TRUE : FALSE;
}

int CRtfColorTable::GetEntryNumber(int index, const std::string&) const { return index; }

std::string CRtfColorTable::GetEntryKey(const std::string& entry) const {
    const std::string key = trim(removeAll(entry, ';'));
    // The automatic colour is an entry without any text; a common key lets those of two tables
    // match each other.
    return key.empty() ? std::string("default") : key;
}

// Nothing to rewrite: a colour entry holds no number, its position is the number.
void CRtfColorTable::Renumber(int, int) {}

// Fonts

void CRtfFontTable::Write(std::string& out) const { writeWithKeyword(out, "\\fonttbl"); }

int CRtfFontTable::GetFreeNumber() const { return smallestFreeNumber(0); }

BOOL CRtfFontTable::FindEntryEnd(const std::string& text, std::size_t& pos) const {
    return findGroupEnd(text, pos);
}

int CRtfFontTable::GetEntryNumber(int, const std::string& entry) const {
    return numberAfter(entry, "\\f");
}

std::string CRtfFontTable::GetEntryKey(const std::string& entry) const {
    return groupEntryName(entry);
}

void CRtfFontTable::Renumber(int index, int newNumber) {
    renumberControlWord(index, newNumber, "\\f");
}

// Styles

void CRtfStyleTable::Write(std::string& out) const { writeWithKeyword(out, "\\stylesheet"); }

// Starts at 1 because an entry without "\s" reads as number 0, so added styles stay clear of it.
int CRtfStyleTable::GetFreeNumber() const { return smallestFreeNumber(1); }

BOOL CRtfStyleTable::FindEntryEnd(const std::string& text, std::size_t& pos) const {
    return findGroupEnd(text, pos);
}

int CRtfStyleTable::GetEntryNumber(int, const std::string& entry) const {
    return numberAfter(entry, "\\s");
}

std::string CRtfStyleTable::GetEntryKey(const std::string& entry) const {
    return trim(groupEntryName(entry));
}

void CRtfStyleTable::Renumber(int index, int newNumber) {
    renumberControlWord(index, newNumber, "\\s");
}

// Free operations

void ReadColorTable(const CRtfBuffer& rtf, std::vector<COLORREF>& colors) {
    colors.clear();
    const std::string text = rtf.GetText();
    const std::size_t at = text.find("\\colortbl");
    if (at == std::string::npos) return;
    const std::size_t close = text.find('}', at);
    const std::string table = text.substr(at, close == std::string::npos ? std::string::npos : close - at + 1);
    const auto component = [](const std::string& entry, const char* word) {
        const std::size_t p = entry.find(word);
        // The mask keeps each component within one byte, so it cannot spill into its neighbour in
        // the colour value.
        return p == std::string::npos ? 0 : std::atoi(entry.c_str() + p + std::char_traits<char>::length(word)) & 0xFF;
    };
    std::size_t p = std::char_traits<char>::length("\\colortbl");
    // Stops before the last character, the closing brace, so that it is not read as a colour.
    // "\colortbl ;\red7\green13\blue255;}" gives two values: 0 for the empty entry, and 7 + 13 *
    // 256 + 255 * 65536 = 16715015.
    while (table.size() > 0 && p < table.size() - 1) {
        const std::size_t semi = table.find(';', p);
        const std::string entry = table.substr(p, semi == std::string::npos ? table.size() - 1 - p : semi - p);
        p = semi == std::string::npos ? table.size() : semi + 1;
        colors.push_back(static_cast<COLORREF>(component(entry, "\\red") + component(entry, "\\green") * 256 +
                                               component(entry, "\\blue") * 65536));
    }
}

int GetColorIndex(const CRtfBuffer& rtf, COLORREF color) {
    std::vector<COLORREF> colors;
    ReadColorTable(rtf, colors);
    for (int i = static_cast<int>(colors.size()) - 1; i >= 0; --i)
        if (colors[static_cast<std::size_t>(i)] == color) return i;
    // Looks the same as a colour really found at index 1; a caller that has to tell them apart
    // needs HasColor.
    return 1;
}

bool HasColor(const CRtfBuffer& rtf, COLORREF color) {
    std::vector<COLORREF> colors;
    ReadColorTable(rtf, colors);
    // Black (0) also matches the automatic entry, which ReadColorTable gives as 0.
    return std::find(colors.begin(), colors.end(), color) != colors.end();
}

namespace {

// Maps each entry of the document's table to the template entry of the same name. With Arial 0 and
// Symbol 2 in the template, a document with Symbol 0, Courier 1 and Arial 2 gets 0 to 2, 1 to 1
// and 2 to 0. A document without the table is left as it is.
template <class T>
void adaptTable(CRtfBuffer& document, const CRtfBuffer& templateRtf, const char* keyword,
                std::initializer_list<const char*> references) {
    T own;
    int start = -1, end = -1;
    own.Parse(document, keyword, start, end);
    if (start < 0) return;
    T target;
    int tStart = -1, tEnd = -1;
    target.Parse(templateRtf, keyword, tStart, tEnd);
    std::vector<int> oldNumbers, newNumbers;
    for (int i = 0; i < own.GetCount(); ++i) {
        // The name without "_" lets a repeated "Arial" of the document find the template's first
        // one. The reference stays valid because only target grows in this loop.
        const std::string& key = own.GetName(i);
        int mapped = target.FindKey(key);
        // Adding the missing entry to target, which is a local copy, takes its number: the next
        // missing entry gets another one, and a later entry of the same name finds this one.
        if (mapped < 0) mapped = target.AddEntry(target.GetFreeNumber(), own.GetEntry(i), key);
        oldNumbers.push_back(own.GetNumber(i));
        newNumbers.push_back(target.GetNumber(mapped));
    }
    for (const char* reference : references)
        own.RenumberReferences(oldNumbers, newNumbers, reference, document, start, end);
}

}  // namespace

bool AdaptRtfToTemplate(const std::string& templatePath, CRtfBuffer& rtf) {
    std::string templateText;
    // Read before anything else, so a failure returns with the caller's buffer untouched.
    if (!readFile(templatePath, templateText)) return false;
    CRtfBuffer templateRtf;
    templateRtf.SetText(templateText);

    CRtfBuffer document;
    // The steps work on a copy; the caller's buffer is written once, at the end.
    document.SetText(rtf.GetText());
    // The tables must be fitted while the document still has its header, because each call parses
    // its table from there. Each call also parses anew, since the one before may have shifted
    // positions.
    adaptTable<CRtfColorTable>(document, templateRtf, "\\colortbl", {"\\cf", "\\cb"});
    adaptTable<CRtfFontTable>(document, templateRtf, "\\fonttbl", {"\\f"});
    adaptTable<CRtfStyleTable>(document, templateRtf, "\\stylesheet", {"\\s"});

    std::string text = document.GetText();
    // The header of the document goes: the report has the template's.
    if (const std::size_t body = text.find("{\\*\\generator Msftedit"); body != std::string::npos) text.erase(0, body);
    replaceAll(text, "\\viewkind4", "\\viewkind1");
    // Finds the mark only in the wording of the current translation; an empty translation changes
    // nothing.
    replaceAll(text, translate("[Seitenumbruch]"), "\\page ");
    // The form with the space goes first: that space only ends the control word and would
    // otherwise be left behind as text.
    replaceAll(text, "\\ulwave ", "");
    replaceAll(text, "\\ulwave", "");
    replaceAll(text, "/*", "\\v ");
    replaceAll(text, "*/", "\\v0 ");
    replaceAll(text, "\\trowd", "\\trowd\\trkeep");
    // When the header was cut, the document's outermost "{" went with it, so the matching "}" at
    // the end has to go too.
    if (const std::size_t last = text.rfind('}'); last != std::string::npos) text.erase(last, 1);
    rtf.SetText(text);
    return true;
}

// Changes only the names inside the font entries. Their numbers and order stay, so the references
// in the body still hold. Without a font table the buffer is left unchanged.
void ReplaceFontsExceptSymbol(CRtfBuffer& rtf) {
    CRtfFontTable fonts;
    int start = -1, end = -1;
    fonts.Parse(rtf, "\\fonttbl", start, end);
    if (start < 0) return;
    std::string entries;
    for (int i = 0; i < fonts.GetCount(); ++i) {
        std::string entry = fonts.GetEntry(i);
        const std::string& name = fonts.GetName(i);
        // GetName gives the name without the "_" that Parse adds to repeated fonts, so it can be
        // found in the entry's text. The comparison ignores case, and an entry with an empty name
        // is left alone by replaceAll.
        if (::strcasecmp(name.c_str(), "symbol") != 0) replaceAll(entry, name, "gill sans MT");
        entries += entry;
    }
    const std::string text = rtf.GetText();
    // For fonts, end is the closing brace itself, so + 1 skips it and the new table brings its
    // own. The limit covers a table that is never closed, where end is already the text's length.
    const std::size_t behind = std::min(static_cast<std::size_t>(end) + 1, text.size());
    rtf.SetText(text.substr(0, static_cast<std::size_t>(start)) + "\\fonttbl " + entries + "}" + text.substr(behind));
}
