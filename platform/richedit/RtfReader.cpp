/*
 * Turns RTF source into a Document in one pass over its bytes. Reader::Run copies the group state
 * at each opening brace and restores it at the closing one, so character formatting ends with its
 * group. Control words change that state or the document's last paragraph, while characters pass
 * through Character or Code into Text, which appends them to the last run. Paragraph properties
 * live in the paragraph itself, so a closing brace does not undo them. Bytes of a possible UTF-8
 * sequence are held back and must be flushed before the state changes. PlainDocument builds the
 * same structure from plain text without the reader.
 */
#include "richedit/RtfReader.h"

#include "winsys/utf8.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <algorithm>

namespace richedit {

namespace {

// Encodes one code point in one to four bytes, the first carrying the length and the high bits,
// the others six bits each. For example 0x20AC gives 0xE0 | 2, 0x80 | 0x02 and 0x80 | 0x2C, which
// is E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Windows-1252 from 0x80 to 0x9F; the rest of the upper half is Latin-1.
constexpr std::uint16_t kCp1252[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                       0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

// Outside 0x80 to 0x9F the byte's value already is its code point, so only that range needs the
// table.
std::uint32_t Cp1252(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return kCp1252[byte - 0x80];
    return byte;
}

// The Symbol font's letters: A..Z and a..z give the Greek alphabet in the
// font's order, the upper half the mathematical signs.
constexpr const char16_t* kSymbolUpper = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
// Both strings must keep 26 characters of one UTF-16 unit each, because the letter's distance from
// 'A' or 'a' is the index: 'c' is index 2 and gives chi.
constexpr const char16_t* kSymbolLower = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";

// Letters are looked up by position, signs by the switch.
std::uint32_t SymbolCodePoint(unsigned char byte) {
    if (byte >= 'A' && byte <= 'Z') return kSymbolUpper[byte - 'A'];
    if (byte >= 'a' && byte <= 'z') return kSymbolLower[byte - 'a'];
    switch (byte) {
        case 0x22: return 0x2200;  // for all
        case 0x24: return 0x2203;  // there exists
        case 0x27: return 0x220B;
        case 0x2A: return 0x2217;
        case 0x2D: return 0x2212;  // minus
        case 0x40: return 0x2245;
        case 0x5C: return 0x2234;  // therefore
        case 0x5E: return 0x22A5;
        case 0x60: return 0xF8E5;
        case 0x7E: return 0x223C;
        case 0xA1: return 0x03D2;
        case 0xA2: return 0x2032;  // prime
        case 0xA3: return 0x2264;  // less or equal
        case 0xA4: return 0x2044;
        case 0xA5: return 0x221E;  // infinity
        case 0xA6: return 0x0192;
        case 0xA7: return 0x2663;
        case 0xAB: return 0x2194;
        case 0xAC: return 0x2190;
        case 0xAD: return 0x2191;
        case 0xAE: return 0x2192;
        case 0xAF: return 0x2193;
        case 0xB0: return 0x00B0;  // degree
        case 0xB1: return 0x00B1;  // plus-minus
        case 0xB2: return 0x2033;
        case 0xB3: return 0x2265;  // greater or equal
        case 0xB4: return 0x00D7;  // times
        case 0xB5: return 0x221D;
        case 0xB6: return 0x2202;  // partial
        case 0xB7: return 0x2022;
        case 0xB8: return 0x00F7;  // divided by
        case 0xB9: return 0x2260;  // not equal
        case 0xBA: return 0x2261;
        case 0xBB: return 0x2248;  // almost equal
        case 0xBC: return 0x2026;
        case 0xC6: return 0x2205;
        case 0xC7: return 0x2229;
        case 0xC8: return 0x222A;
        case 0xD0: return 0x2220;  // angle
        case 0xD1: return 0x2207;
        case 0xD5: return 0x220F;
        case 0xD6: return 0x221A;  // square root
        case 0xD7: return 0x22C5;
        case 0xD8: return 0x00AC;
        case 0xD9: return 0x2227;
        case 0xDA: return 0x2228;
        case 0xDB: return 0x21D4;
        case 0xDE: return 0x21D2;
        case 0xE5: return 0x2211;  // sum
        case 0xF2: return 0x222B;  // integral
        // Digits, the space and other unlisted ASCII bytes stand for themselves; unlisted bytes of
        // the upper half are read as Windows-1252.
        default: return byte < 0x80 ? byte : Cp1252(byte);
    }
}

// What a group holds: character text, or a table or a destination.
enum class Destination { Text, FontTable, FontEntry, ColourTable, Numbering, Skip };

struct GroupState {
    CharFormat format;
    Destination destination = Destination::Text;
    int unicodeSkip = 1;
};

// Reads one text once: the position and the half-built entries are members that Run does not
// reset. The reader holds only a view of the source and a reference to the document, so both must
// outlive it.
class Reader {
public:
    Reader(std::string_view rtf, Document& doc) : m_in(rtf), m_doc(doc) {}

    // Returns true only when the outermost group was closed. Input that breaks off returns false
    // but leaves what was read in the document; input without the RTF signature leaves one empty
    // paragraph.
    bool Run() {
        m_doc = Document{};
        m_doc.paragraphs.emplace_back();
        if (m_in.substr(0, 5) != "{\\rtf") return false;
        std::vector<GroupState> stack;
        GroupState state;
        bool started = false;
        while (m_at < m_in.size()) {
            const char c = m_in[m_at];
            if (c == '{') {
                // Held bytes belong to the text before the brace and need the format that was in
                // force there, so they go out before the state is pushed.
                FlushPendingUtf8(state);
                // KeepGroup has moved past the whole group when it returns true, so nothing is
                // pushed for it. It is asked only in text, which keeps pictures inside skipped
                // destinations out of the document.
                if (started && state.destination == Destination::Text && KeepGroup(state)) continue;
                ++m_at;
                // The outermost brace pushes nothing, so an empty stack at a closing brace means
                // the document has ended.
                if (started) stack.push_back(state);
                started = true;
                // "{\*\dest": a destination the reader may not know
                if (m_in.substr(m_at, 2) == "\\*") {
                    m_at += 2;
                    // Only a default: the word that follows is still read, and Word tests for the
                    // destinations it knows before it looks at Skip. "{\*\pn" therefore becomes
                    // Numbering, while an unknown name stays skipped.
                    state.destination = Destination::Skip;
                }
                continue;
            }
            if (c == '}') {
                FlushPendingUtf8(state);
                ++m_at;
                // An entry whose name lacks the closing semicolon is stored here. After a
                // semicolon the entry is already closed and the call does nothing.
                if (state.destination == Destination::FontEntry) EndFontEntry();
                // The end of a "{\pntxta .}" group stops the collecting of numbering text, so
                // later characters of the outer "\pn" group are not added to it.
                if (state.destination == Destination::Numbering) m_numberingText = 0;
                // Nested groups inherit the Numbering destination, so only the brace that leads
                // back to another destination closes the numbering. By then the texts before and
                // after the number have both been read.
                if (m_numberingOpen && state.destination == Destination::Numbering && !stack.empty() &&
                    stack.back().destination != Destination::Numbering)
                    EndNumbering();
                if (stack.empty()) {
                    m_closed = true;
                    // Whatever follows the outermost group is not read.
                    break;
                }
                state = stack.back();
                stack.pop_back();
                continue;
            }
            if (c == '\\') {
                ControlWord(state);
                continue;
            }
            ++m_at;
            // Raw line ends only wrap the source and are no text. Held UTF-8 bytes are not flushed
            // here, so a character split by such a wrap is still put together.
            if (c == '\r' || c == '\n') continue;
            Character(state, static_cast<unsigned char>(c));
        }
        FlushPendingUtf8(state);
        Finish();
        return m_closed;
    }

private:
    // A picture or an embedded object is kept as its whole group: one
    // character of the text. The alternative of a picture for old readers
    // ("\nonshppict") is dropped, as the picture itself is kept.
    bool KeepGroup(GroupState& state) {
        const std::string_view rest = m_in.substr(m_at);
        const bool keep = rest.substr(0, 6) == "{\\pict" || rest.substr(0, 8) == "{\\object" ||
                          rest.substr(0, 11) == "{\\*\\shppict";
        const bool drop = rest.substr(0, 12) == "{\\nonshppict";
        if (!keep && !drop) return false;
        int depth = 0;
        std::size_t end = m_at;
        for (; end < m_in.size(); ++end) {
            const char ch = m_in[end];
            // The character after a backslash is passed over, so the escaped braces "\{" and "\}"
            // do not count towards the depth.
            if (ch == '\\') {
                ++end;
                continue;
            }
            if (ch == '{') ++depth;
            if (ch == '}' && --depth == 0) break;
        }
        // Without its end the group cannot be kept as one piece. Run then enters it like any other
        // group, and its own control word or "\*" turns it to Skip.
        if (end >= m_in.size()) return false;  // unclosed: read on as usual
        if (keep) {
            FlushPendingUtf8(state);
            std::vector<richedit::Run>& runs = Current().runs;
            // The run's text is the single mark, so the object takes one character position, while
            // its RTF source travels in the object field.
            runs.push_back({kObjectMark, state.format, std::string(m_in.substr(m_at, end + 1 - m_at))});
        }
        m_at = end + 1;
        return true;
    }

    void ControlWord(GroupState& state) {
        // Any control word or symbol ends a held sequence. Bytes written as hex are therefore
        // never joined: "\'c3\'a9" gives two characters of the code page, whereas the raw bytes C3
        // A9 give one.
        FlushPendingUtf8(state);
        // The place of the backslash, which "\cellx" needs to cut the row definition off just
        // before itself.
        m_wordStart = m_at;
        ++m_at;  // the backslash
        if (m_at >= m_in.size()) return;
        const char c = m_in[m_at];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++m_at;
            switch (c) {
                case '\\':
                case '{':
                // These go through Character rather than Code so that they also reach a font's
                // name or a numbering's text, and are mapped when the font is a symbol font.
                case '}': Character(state, static_cast<unsigned char>(c)); return;
                case '~': Code(state, 0xA0); return;
                case '_': Code(state, 0x2011); return;
                case '-': return;  // optional hyphen
                case '\'': {
                    if (m_at + 2 > m_in.size()) return;
                    const std::string hex(m_in.substr(m_at, 2));
                    m_at += 2;
                    // Digits that are not hexadecimal give 0, which Character drops as a control
                    // character.
                    Character(state, static_cast<unsigned char>(std::strtol(hex.c_str(), nullptr, 16)));
                    return;
                }
                case '\r':
                case '\n': EndParagraph(state); return;  // "\" before a line end is \par
                default: return;
            }
        }
        const std::size_t start = m_at;
        while (m_at < m_in.size() && std::isalpha(static_cast<unsigned char>(m_in[m_at]))) ++m_at;
        const std::string word(m_in.substr(start, m_at - start));
        // Kept apart from zero because a toggle without a number switches on, while the same word
        // with 0 switches off.
        std::optional<int> parameter;
        const std::size_t numberStart = m_at;
        if (m_at < m_in.size() && (m_in[m_at] == '-' || std::isdigit(static_cast<unsigned char>(m_in[m_at])))) {
            ++m_at;
            while (m_at < m_in.size() && std::isdigit(static_cast<unsigned char>(m_in[m_at]))) ++m_at;
            parameter = std::atoi(std::string(m_in.substr(numberStart, m_at - numberStart)).c_str());
        }
        if (m_at < m_in.size() && m_in[m_at] == ' ') ++m_at;  // the delimiting space belongs to the word
        Word(state, word, parameter);
    }

    // The order of the tests matters. Words that open a destination come first, then the words of
    // the destination already open, and only text reaches the document words at the end. So "\f1"
    // starts an entry inside the font table but selects a font in the text.
    void Word(GroupState& state, const std::string& word, std::optional<int> parameter) {
        const int n = parameter.value_or(0);
        const bool on = !parameter || *parameter != 0;  // toggles: "\b0" switches off
        CharFormat& f = state.format;
        // destinations
        if (word == "fonttbl") {
            state.destination = Destination::FontTable;
            return;
        }
        if (word == "colortbl") {
            state.destination = Destination::ColourTable;
            m_colourOpen = ColourEntry{};
            return;
        }
        if (word == "pn") {
            state.destination = Destination::Numbering;
            m_numberingOpen = true;
            return;
        }
        if (state.destination == Destination::Numbering) {
            NumberingWord(word, n);
            return;
        }
        if (word == "info" || word == "stylesheet" || word == "pict" || word == "header" || word == "footer" ||
            word == "footnote" || word == "object" || word == "xe" || word == "tc" || word == "listtable" ||
            word == "listoverridetable" || word == "revtbl" || word == "fldinst" || word == "pntext") {
            // Pictures and objects come here only when KeepGroup did not take their group. The
            // number written out in "\pntext" is dropped because the "\pn" group describes the
            // numbering.
            state.destination = Destination::Skip;
            return;
        }
        if (state.destination == Destination::FontTable || state.destination == Destination::FontEntry) {
            FontWord(state, word, parameter);
            return;
        }
        if (state.destination == Destination::ColourTable) {
            // Each component replaces its own byte of a COLORREF, red lowest, so their order does
            // not matter. Red 255, green 128 and blue 0 give 0x0080FF.
            if (word == "red") m_colourOpen.colour = (m_colourOpen.colour & 0xFFFF00) | (n & 0xFF);
            if (word == "green") m_colourOpen.colour = (m_colourOpen.colour & 0xFF00FF) | ((n & 0xFF) << 8);
            if (word == "blue") m_colourOpen.colour = (m_colourOpen.colour & 0x00FFFF) | ((n & 0xFF) << 16);
            // One named component is enough to make the entry a colour of its own, which
            // Document::Colour then returns instead of the caller's automatic colour.
            if (word == "red" || word == "green" || word == "blue") m_colourOpen.automatic = false;
            return;
        }
        if (state.destination == Destination::Skip) return;
        // document
        if (word == "deff") m_doc.defaultFont = n;
        else if (word == "deftab") m_doc.defaultTab = n;
        else if (word == "ansicpg") m_doc.codePage = n;
        else if (word == "uc") state.unicodeSkip = std::max(0, n);
        else if (word == "u") {
            // RTF writes the number as a signed 16-bit value, so those above 32767 arrive
            // negative: -3913 becomes 61623, which is 0xF0B7.
            Code(state, static_cast<std::uint32_t>(n < 0 ? n + 65536 : n));
            SkipReplacement(state.unicodeSkip);
        }
        // paragraphs
        else if (word == "par") {
            // a paragraph inside a table row stays in its cell as a line break
            if (Current().row && m_rowOpen) Text(state, "\v");
            else EndParagraph(state);
        }
        else if (word == "pard") {
            Paragraph fresh;
            // Only the text survives "\pard". Alignment, indents, numbering and style go back to
            // their defaults and the table row is let go, so a cell's paragraph needs "\intbl"
            // again afterwards.
            fresh.runs = std::move(Current().runs);
            Current() = std::move(fresh);
        }
        else if (word == "trowd") {
            // A new object rather than a cleared one, because paragraphs of earlier rows still
            // share the old definition.
            m_pendingRow = std::make_shared<RowDefinition>();
            m_defFrom = m_at;
            m_firstCellx = true;
        }
        else if (word == "cellx") {
            // A cell edge without "\trowd" before it starts a row definition
            // of its own: nothing before it is that row's.
            if (!m_pendingRow) {
                m_pendingRow = std::make_shared<RowDefinition>();
                m_defFrom = m_wordStart;
                m_firstCellx = true;
            }
            // The stretch runs from the end of "\trowd" or of the previous "\cellx" up to the
            // backslash of this one.
            const std::string def = RowProperties(m_in.substr(m_defFrom, m_wordStart - m_defFrom));
            // Before the first edge, row and cell properties stand together, so they are stored
            // whole as the row's and the first cell's own entry stays empty.
            // "\trowd\trgaph108\cellx2000\clvmgf\cellx4000" gives the row "\trgaph108", the cells
            // "" and "\clvmgf", and the edges 2000 and 4000. The two lists grow together, so one
            // index serves both.
            if (m_firstCellx) m_pendingRow->rowDef = def;
            m_pendingRow->cellDefs.push_back(m_firstCellx ? std::string() : def);
            m_pendingRow->cellRight.push_back(n);
            m_firstCellx = false;
            m_defFrom = m_at;
        }
        else if (word == "intbl") {
            if (m_pendingRow) {
                // The paragraph shares the definition instead of copying it. The definition stays
                // pending after "\row", so a following row that has only "\intbl" uses it again.
                Current().row = m_pendingRow;
                m_rowOpen = true;
            }
        }
        else if (word == "cell") {
            // A whole table row is one paragraph whose cells end in marks. Outside a row there is
            // no cell to end, and the text gets a tab.
            if (Current().row) Text(state, std::string(1, kCellMark));
            else Text(state, "\t");
        }
        else if (word == "row") {
            if (Current().row) {
                // Closed before the paragraph ends, so that a later "\par" ends a paragraph again
                // instead of becoming a line break in a cell.
                m_rowOpen = false;
                EndParagraph(state);
                // Current() is now the paragraph after the row, which was copied with the row's
                // definition. Only that copy lets go of it; the finished row keeps its own.
                Current().row.reset();
            } else {
                Text(state, "\t");
            }
        }
        else if (word == "s") Current().style = n >= 1 && n <= 9 ? -(n + 1) : -1;
        else if (word == "sb") Current().spaceBefore = n;
        else if (word == "sa") Current().spaceAfter = n;
        else if (word == "sl") m_sl = n, LineSpacing();
        else if (word == "slmult") m_slmult = n, LineSpacing();
        else if (word == "ql") Current().alignment = kAlignLeft;
        else if (word == "qc") Current().alignment = kAlignCenter;
        else if (word == "qr") Current().alignment = kAlignRight;
        else if (word == "qj") Current().alignment = kAlignJustify;
        else if (word == "tx") Current().tabStops.push_back(n);
        else if (word == "li") Current().leftIndent = n;
        else if (word == "ri") Current().rightIndent = n;
        else if (word == "fi") Current().firstIndent = n;
        else if (word == "tab") Text(state, "\t");
        else if (word == "line") Text(state, "\v");
        else if (word == "emdash") Code(state, 0x2014);
        else if (word == "endash") Code(state, 0x2013);
        else if (word == "bullet") Code(state, 0x2022);
        else if (word == "lquote") Code(state, 0x2018);
        else if (word == "rquote") Code(state, 0x2019);
        else if (word == "ldblquote") Code(state, 0x201C);
        else if (word == "rdblquote") Code(state, 0x201D);
        // characters
        else if (word == "plain") f = CharFormat{m_doc.defaultFont};
        else if (word == "f") f.font = n;
        else if (word == "fs") f.halfPoints = n > 0 ? n : 24;  // no size: the default 12 points
        else if (word == "cf") f.colour = n;
        else if (word == "cb") f.background = n;
        else if (word == "highlight") f.highlight = n;
        else if (word == "b") f.bold = on;
        else if (word == "i") f.italic = on;
        else if (word == "ul") f.underline = on;
        else if (word == "ulnone") f.underline = false;
        else if (word == "strike") f.strike = on;
        else if (word == "v") f.hidden = on;
        else if (word == "super") f.script = on ? Script::Super : Script::Normal;
        else if (word == "sub") f.script = on ? Script::Sub : Script::Normal;
        else if (word == "nosupersub") f.script = Script::Normal;
        else if (word == "up") f.script = n > 0 ? Script::Super : Script::Normal;
        else if (word == "dn") f.script = n > 0 ? Script::Sub : Script::Normal;
    }

    // The row and cell properties of a stretch of a row definition: its
    // control words of rows ("tr..."), cells ("cl...") and borders ("brdr...")
    // with their parameters; anything else there is not kept.
    static std::string RowProperties(std::string_view text) {
        // Words are copied with their backslash and number but without the delimiting space, so
        // "\trgaph108 \clvmgf " becomes "\trgaph108\clvmgf".
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '\\' || i + 1 >= text.size() || !std::isalpha(static_cast<unsigned char>(text[i + 1]))) continue;
            std::size_t j = i + 1;
            while (j < text.size() && std::isalpha(static_cast<unsigned char>(text[j]))) ++j;
            std::size_t k = j;
            if (k < text.size() && text[k] == '-') ++k;
            while (k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]))) ++k;
            const std::string_view word = text.substr(i + 1, j - i - 1);
            // "\trowd" begins a definition; it is none of its properties.
            if (word != "trowd" && (word.substr(0, 2) == "tr" || word.substr(0, 2) == "cl" || word.substr(0, 4) == "brdr"))
                out += std::string(text.substr(i, k - i));
            // One short of the word's end, because the loop adds one.
            i = k - 1;
        }
        return out;
    }

    // Writes straight into the current paragraph, and paragraphs begun after it inherit the
    // numbering by copy. For "\pntxta" and "\pntxtb" it only notes which text follows; Character
    // collects it.
    void NumberingWord(const std::string& word, int n) {
        Paragraph& p = Current();
        if (word == "pnlvlblt") p.numbering = 1;
        else if (word == "pndec") p.numbering = 2;
        else if (word == "pnlcltr") p.numbering = 3;
        else if (word == "pnucltr") p.numbering = 4;
        else if (word == "pnlcrm") p.numbering = 5;
        else if (word == "pnucrm") p.numbering = 6;
        else if (word == "pnstart") p.numberingStart = n;
        else if (word == "pnindent") p.numberingTab = n;
        else if (word == "pntxta") m_numberingText = 'a';
        else if (word == "pntxtb") m_numberingText = 'b';
        // A level word that names no kind counts as decimal until a kind is given.
        // "\pnlvlbody\pnucrm" first sets 2 and then 6, while "\pnlvlblt" has already set 1 and is
        // left alone.
        if (p.numbering == 0 && word.rfind("pnlvl", 0) == 0) p.numbering = 2;
    }

    // "\slN" with "\slmultM" as the paragraph format's rule and spacing.
    void LineSpacing() {
        // Runs after either word with the values of both, so their order does not matter. "\sl360"
        // alone means at least 360 twips; when "\slmult1" follows, the rule becomes one and a half
        // lines.
        Paragraph& p = Current();
        if (m_sl == 0) {
            p.lineRule = kSpacingSingle;
            p.lineSpacing = 0;
        } else if (m_sl < 0) {
            // A negative value means an exact height whatever the multiple says: "\sl-240" is
            // exactly 240 twips.
            p.lineRule = kSpacingExactly;
            p.lineSpacing = -m_sl;
        } else if (m_slmult == 1) {
            // As a multiple the source counts 240 to a line and the document 20, hence the
            // division by 12: 276 becomes 23, or 1.15 lines. The lower bound keeps tiny values
            // from becoming zero.
            if (m_sl == 240) p.lineRule = kSpacingSingle, p.lineSpacing = 20;
            else if (m_sl == 360) p.lineRule = kSpacingOneAndHalf, p.lineSpacing = 30;
            else if (m_sl == 480) p.lineRule = kSpacingDouble, p.lineSpacing = 40;
            else p.lineRule = kSpacingMultiple, p.lineSpacing = std::max(1, m_sl / 12);
        } else {
            p.lineRule = kSpacingAtLeast;
            p.lineSpacing = m_sl;
        }
    }

    void FontWord(GroupState& state, const std::string& word, std::optional<int> parameter) {
        const int n = parameter.value_or(0);
        if (word == "f") {
            // In a table without a group for each font, the next "\f" is what ends an entry that
            // has no semicolon.
            if (state.destination == Destination::FontEntry || m_fontOpen) EndFontEntry();
            state.destination = Destination::FontEntry;
            m_fontOpen = true;
            m_font = FontEntry{};
            m_font.number = n;
        } else if (word == "fcharset") {
            m_font.charset = n;
        } else if (word.size() > 1 && word[0] == 'f' &&
                   (word == "froman" || word == "fswiss" || word == "fmodern" || word == "fscript" ||
                    word == "fdecor" || word == "ftech" || word == "fnil" || word == "fbidi")) {
            // The family is kept without its leading letter, "swiss" for "\fswiss".
            m_font.family = word.substr(1);
        }
    }

    void EndFontEntry() {
        // A semicolon, a closing brace, the next "\f" and Finish can all end the same entry; only
        // the first of them stores it.
        if (!m_fontOpen) return;
        m_fontOpen = false;
        while (!m_font.face.empty() && m_font.face.back() == ' ') m_font.face.pop_back();
        // A number defined twice keeps its place and takes the later entry, so numbers stay unique
        // and Document::Font finds the latest.
        for (FontEntry& e : m_doc.fonts)
            if (e.number == m_font.number) {
                e = m_font;
                return;
            }
        m_doc.fonts.push_back(m_font);
    }

    // Counts a hex escape, a control word with its number and space, or a plain byte as one
    // replacement character each.
    void SkipReplacement(int count) {
        for (int i = 0; i < count && m_at < m_in.size(); ++i) {
            const char c = m_in[m_at];
            // A replacement never reaches over a brace. Skipping one here would put Run's group
            // stack out of step.
            if (c == '{' || c == '}') return;
            if (c == '\\') {
                if (m_in.substr(m_at, 2) == "\\'") {
                    m_at += 4;
                } else {
                    ++m_at;
                    while (m_at < m_in.size() && std::isalpha(static_cast<unsigned char>(m_in[m_at]))) ++m_at;
                    while (m_at < m_in.size() && (m_in[m_at] == '-' || std::isdigit(static_cast<unsigned char>(m_in[m_at])))) ++m_at;
                    if (m_at < m_in.size() && m_in[m_at] == ' ') ++m_at;
                }
            } else {
                ++m_at;
            }
        }
    }

    // Takes one byte of content to wherever the current destination collects it: font name, colour
    // table, numbering text or document text.
    void Character(GroupState& state, unsigned char byte) {
        // Control characters are no text, in a font's name or a numbering's
        // text either: a line end there is no character of RTF at all.
        if (byte < 0x20 && byte != '\t' && state.destination != Destination::ColourTable) return;
        if (state.destination == Destination::FontTable || state.destination == Destination::FontEntry) {
            if (byte == ';')
                EndFontEntry();
            else if (m_fontOpen)
                m_font.face += static_cast<char>(byte);
            return;
        }
        if (state.destination == Destination::ColourTable) {
            // The semicolon alone completes an entry, even one without components. A leading
            // semicolon therefore fills index 0, which keeps the indexes in line with the numbers
            // of "\cf".
            if (byte == ';') {
                m_doc.colours.push_back(m_colourOpen);
                m_colourOpen = ColourEntry{};
            }
            return;
        }
        if (state.destination == Destination::Numbering) {
            // Characters of the numbering group outside the two text groups match neither letter
            // and are dropped.
            if (m_numberingText == 'a') m_after += static_cast<char>(byte);
            if (m_numberingText == 'b') m_before += static_cast<char>(byte);
            return;
        }
        if (state.destination == Destination::Skip) return;
        if (byte < 0x20 && byte != '\t') return;  // control characters are no text
        // The font must already be in the table, so the table has to precede the text that uses
        // it.
        const FontEntry* font = m_doc.Font(state.format.font);
        // Character set 2 is the Windows symbol set. Its bytes are mapped one by one and never
        // joined as UTF-8. Nothing can be held at this point, because changing the font takes a
        // control word or a brace, and both flush.
        if (font && font->charset == 2) {
            Code(state, SymbolCodePoint(byte));
            return;
        }
        // bytes of a UTF-8 sequence in the source pass as they are
        if (byte >= 0x80) {
            std::string one(1, static_cast<char>(byte));
            // A lead byte is held until it is clear whether the bytes after it complete a
            // character.
            if (m_pendingUtf8.empty() && (byte & 0xC0) == 0xC0) {
                m_pendingUtf8 = one;
                return;
            }
            if (!m_pendingUtf8.empty() && (byte & 0xC0) == 0x80) {
                m_pendingUtf8 += one;
                const unsigned char lead = static_cast<unsigned char>(m_pendingUtf8[0]);
                // The lead byte tells the length: for E2 82 AC it is three, so the first two bytes
                // wait and the third releases the character.
                const std::size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
                if (m_pendingUtf8.size() == need) {
                    // Only a well-formed character: an overlong form ("\xC0\x83"
                    // for a control character), a surrogate or a code point beyond
                    // U+10FFFF is read byte by byte in the code page.
                    if (!win::IsUtf8(m_pendingUtf8)) {
                        FlushPendingUtf8(state);
                        return;
                    }
                    Text(state, m_pendingUtf8);
                    m_pendingUtf8.clear();
                }
                return;
            }
        }
        // The byte did not continue the held sequence, so the held bytes go out first to keep the
        // order: C3 followed by "x" gives the code page character for C3 and then "x".
        FlushPendingUtf8(state);
        std::string s;
        AppendUtf8(s, Cp1252(byte));
        Text(state, s);
    }

    // Gives up on a sequence and writes each held byte as a character of its own. It uses the
    // state passed in, so callers must flush before they change format, group or paragraph.
    void FlushPendingUtf8(GroupState& state) {
        if (m_pendingUtf8.empty()) return;
        std::string s;
        for (unsigned char b : m_pendingUtf8) AppendUtf8(s, Cp1252(b));
        m_pendingUtf8.clear();
        Text(state, s);
    }

    // Takes characters that control words name by code point, bypassing both the code page and the
    // UTF-8 joining.
    void Code(GroupState& state, std::uint32_t cp) {
        if (state.destination != Destination::Text) return;
        if (cp < 0x20 && cp != '\t') return;
        std::string s;
        AppendUtf8(s, cp);
        Text(state, s);
    }

    // The one place where text enters the document. It extends the last run while the format is
    // the same and starts a new one otherwise, so format changes without text between them leave
    // no empty runs. An object's run is never extended, as its text must stay the single mark.
    void Text(GroupState& state, const std::string& text) {
        if (state.destination != Destination::Text) return;
        std::vector<richedit::Run>& runs = Current().runs;
        if (runs.empty() || !(runs.back().format == state.format) || !runs.back().object.empty())
            runs.push_back({"", state.format, {}});
        runs.back().text += text;
    }

    void EndParagraph(GroupState& state) {
        if (state.destination != Destination::Text) return;
        FlushPendingUtf8(state);
        // The new paragraph inherits every property, as RTF keeps them until "\pard"; only the
        // runs start empty.
        Paragraph next = Current();
        next.runs.clear();
        m_doc.paragraphs.push_back(std::move(next));
    }

    // Derives the style from the texts around the number. The pair of brackets is tested before
    // the closing bracket alone, otherwise "(1)" would be taken for "1)". Both texts are cleared
    // for the next numbering.
    void EndNumbering() {
        m_numberingOpen = false;
        Paragraph& p = Current();
        if (m_before == "(" && m_after == ")") p.numberingStyle = 0x100;
        else if (m_after == ".") p.numberingStyle = 0x200;
        else if (m_after == ")") p.numberingStyle = 0;
        else p.numberingStyle = 0x300;
        m_before.clear();
        m_after.clear();
    }

    // The last paragraph mark ends the last paragraph: no empty one follows it.
    void Finish() {
        // Stores a font whose entry was still open when the input broke off.
        EndFontEntry();
        // cells that lost their row (a "\\pard" within it) are tab stops
        for (Paragraph& p : m_doc.paragraphs)
            if (!p.row)
                for (richedit::Run& r : p.runs)
                    if (r.object.empty()) std::replace(r.text.begin(), r.text.end(), kCellMark, '\t');
        // The last "\par" has begun a paragraph that got no text. "one\par two\par" thus ends with
        // two paragraphs and finalMark set. A lone empty paragraph stays, so the document is never
        // without one.
        if (m_doc.paragraphs.size() > 1 && m_doc.paragraphs.back().runs.empty()) {
            m_doc.paragraphs.pop_back();
            m_doc.finalMark = true;
        }
    }

    // Valid throughout, because Run adds a paragraph before reading. After EndParagraph it names a
    // different paragraph, so references taken earlier must not be used for the new one.
    Paragraph& Current() { return m_doc.paragraphs.back(); }

    std::string_view m_in;
    Document& m_doc;
    std::size_t m_at = 0;
    bool m_closed = false;
    bool m_fontOpen = false;
    FontEntry m_font;
    ColourEntry m_colourOpen;
    // The start of a UTF-8 sequence not yet complete; filled only while reading text.
    std::string m_pendingUtf8;
    std::size_t m_wordStart = 0;
    std::shared_ptr<RowDefinition> m_pendingRow;
    std::size_t m_defFrom = 0;
    bool m_firstCellx = true;
    // Set by "\intbl" and cleared by "\row"; together with the paragraph's row it decides whether
    // "\par" is a line break within a cell.
    bool m_rowOpen = false;
    int m_sl = 0, m_slmult = 0;
    bool m_numberingOpen = false;
    // Which numbering text is being collected: 'a' for after the number, 'b' for before it, 0 for
    // neither.
    char m_numberingText = 0;
    std::string m_before, m_after;
};

}  // namespace

// An object contributes its single mark, so positions in this text agree with character positions
// in the runs.
std::string Paragraph::Text() const {
    std::string text;
    for (const Run& r : runs) text += r.text;
    return text;
}

bool Paragraph::SameFormat(const Paragraph& o) const {
    // Rows read from separate but equal definitions count as the same, so pointers that differ are
    // compared by content.
    const bool sameRow = row == o.row || (row && o.row && *row == *o.row);
    return alignment == o.alignment && tabStops == o.tabStops && leftIndent == o.leftIndent &&
           rightIndent == o.rightIndent && firstIndent == o.firstIndent && spaceBefore == o.spaceBefore &&
           spaceAfter == o.spaceAfter && lineRule == o.lineRule && lineSpacing == o.lineSpacing &&
           numbering == o.numbering && numberingStyle == o.numberingStyle && numberingTab == o.numberingTab &&
           numberingStart == o.numberingStart && style == o.style && sameRow;
}

// Returns null for a number the font table does not define, which callers must expect.
const FontEntry* Document::Font(int number) const {
    for (const FontEntry& f : fonts)
        if (f.number == number) return &f;
    return nullptr;
}

COLORREF Document::Colour(int index, COLORREF automatic) const {
    // Index 0, an index outside the table and an entry marked automatic all yield the caller's
    // colour, so no document can make this read past the table.
    if (index <= 0 || index >= static_cast<int>(colours.size()) || colours[index].automatic) return automatic;
    return colours[index].colour;
}

std::string Document::PlainText() const {
    std::string text;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        // Separates paragraphs but does not follow the last one, even when the document has a
        // final mark.
        if (i > 0) text += "\r\n";
        std::string t = paragraphs[i].Text();
        std::replace(t.begin(), t.end(), kCellMark, '\t');
        text += t;
    }
    return text;
}

bool ReadRtf(std::string_view rtf, Document& document) { return Reader(rtf, document).Run(); }

// Builds unformatted paragraphs. A line end at the close of the text leaves an empty last
// paragraph, so "a" with a line end gives two, unlike a final "\par" in ReadRtf. Empty text gives
// one paragraph without runs.
Document PlainDocument(std::string_view text) {
    Document doc;
    doc.paragraphs.emplace_back();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // A carriage return and line feed together are one line end; either alone counts as
            // one too.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            doc.paragraphs.emplace_back();
            continue;
        }
        auto& runs = doc.paragraphs.back().runs;
        // A run is made only when there is a character for it, so empty lines have none and every
        // other paragraph has exactly one.
        if (runs.empty()) runs.emplace_back();
        runs.back().text += c;
    }
    return doc;
}

// Offers the reader's own symbol mapping as UTF-8, so a symbol converted outside the reader
// matches what the reader stores.
std::string SymbolCharacter(unsigned char byte) {
    std::string s;
    AppendUtf8(s, SymbolCodePoint(byte));
    return s;
}

}  // namespace richedit
