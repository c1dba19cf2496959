/*
 * Turns a Document back into RTF text. WriteRtf runs one Writer over the document, which first
 * gathers the fonts and colours the runs use, because their tables stand at the head of the
 * output. It then writes the paragraphs in order, each with its properties, numbering, runs and
 * end mark. Paragraph and character formatting is written as a difference from what went before,
 * so the order of the calls matters. Characters go out as themselves, as hex bytes or as numeric
 * escapes, depending on the code point and the run's font.
 */
#include "richedit/RtfWriter.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>

namespace richedit {

namespace {

// Reads one code point and moves i past it; i must be below s.size() on entry. The lead byte gives
// the number of following bytes, and the mask keeps its payload bits: for E2 82 AC, more is 2 and
// the mask 0x0F, so 2 grows to 0x82 and then to 0x20AC. A sequence cut off by the end of the text
// gives the bits read so far.
std::uint32_t DecodeUtf8(std::string_view s, std::size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
    std::uint32_t cp = c & (0x3F >> more);
    while (more-- > 0 && i < s.size()) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
}

// Windows-1252 byte of a code point; 0 when it has none.
unsigned char Cp1252Byte(std::uint32_t cp) {
    static const std::map<std::uint32_t, unsigned char> upper = [] {
        std::map<std::uint32_t, unsigned char> m;
        // Code points of the bytes 0x80 to 0x9F, in byte order. The five entries below 0x100 stand
        // for themselves, so U+0081 still finds byte 0x81.
        const std::uint16_t table[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                         0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                         0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                         0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
        for (int i = 0; i < 32; ++i) m[table[i]] = static_cast<unsigned char>(0x80 + i);
        return m;
    }();
    // From 0xA0 up, byte and code point are equal. ASCII is not covered and gives 0, so RunText
    // deals with it before asking here.
    if (cp >= 0xA0 && cp <= 0xFF) return static_cast<unsigned char>(cp);
    const auto it = upper.find(cp);
    return it == upper.end() ? 0 : it->second;
}

// The Symbol font's byte of a character it shows; 0 when it has none.
unsigned char SymbolByte(const std::string& utf8) {
    static const std::map<std::string, unsigned char> bytes = [] {
        std::map<std::string, unsigned char> m;
        // Counting down lets the lowest byte win when several bytes show the same character, as
        // later assignments overwrite earlier ones.
        for (int b = 0xFF; b >= 0x20; --b) m[SymbolCharacter(static_cast<unsigned char>(b))] = static_cast<unsigned char>(b);
        return m;
    }();
    const auto it = bytes.find(utf8);
    return it == bytes.end() ? 0 : it->second;
}

// Appends a byte as a two-digit escape, 0xE9 as \'e9; four characters and the terminator fit the
// buffer.
void Hex(std::string& out, unsigned char b) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\'%02x", b);
    out += buf;
}

// Holds the state of a single pass: the new table numbers and the format last written. It keeps a
// reference to the document, which must outlive it.
class Writer {
public:
    explicit Writer(const Document& doc) : m_doc(doc) {}

    std::string Run() {
        // Must come first: the header below needs both finished tables, and Switches later looks
        // its numbers up in them.
        CollectTables();
        const int deff = m_fontNumbers.count(m_doc.defaultFont) ? m_fontNumbers[m_doc.defaultFont] : 0;
        std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff" + std::to_string(deff) + "\\nouicompat\\deflang1031{\\fonttbl";
        for (const auto& [number, written] : m_fontNumbers) {
            // A run may name a font that the document's table lacks; it still gets an entry here,
            // as Arial with family nil and character set 0, so that its \f number resolves.
            const FontEntry* e = m_doc.Font(number);
            const std::string family = e && !e->family.empty() ? e->family : "nil";
            out += "{\\f" + std::to_string(written) + "\\f" + family + "\\fcharset" + std::to_string(e ? e->charset : 0) +
                   " " + Escaped(e ? e->face : std::string("Arial")) + ";}";
        }
        out += "}\r\n";
        if (!m_colourOrder.empty()) {
            // The empty entry before the first semicolon is index 0, the automatic colour, so real
            // colours count from 1. A COLORREF holds red in its lowest byte, then green, then
            // blue.
            out += "{\\colortbl ;";
            for (COLORREF c : m_colourOrder)
                out += "\\red" + std::to_string(c & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) + "\\blue" +
                       std::to_string((c >> 16) & 0xFF) + ";";
            out += "}\r\n";
        }
        out += "{\\*\\generator Msftedit 5.41.15.1503;}\\viewkind4\\uc1 \r\n";
        const Paragraph* previous = nullptr;
        for (std::size_t i = 0; i < m_doc.paragraphs.size(); ++i) {
            const Paragraph& p = m_doc.paragraphs[i];
            // Each row carries its full definition, and its \pard is written even when the
            // properties match those of the row before.
            if (p.row) {
                out += RowDefinitionText(*p.row);
                out += "\\pard\\intbl" + ParagraphProperties(p);
            } else if (!previous || previous->row || ParagraphProperties(*previous) != ParagraphProperties(p) ||
                       previous->numbering != p.numbering) {
                out += "\\pard" + ParagraphProperties(p);
            }
            if (p.numbering) out += NumberingGroup(p);
            // The type is qualified because inside this class the plain name Run means the method.
            for (const richedit::Run& r : p.runs) RunText(out, r);
            // the last paragraph's mark is written only when the text holds it
            const bool last = i + 1 == m_doc.paragraphs.size();
            if (p.row) out += "\\row\r\n";
            else if (!last || m_doc.finalMark) out += "\\par\r\n";
            previous = &p;
        }
        out += "}\r\n";
        return out;
    }

private:
    // Puts a backslash before the three characters that are RTF syntax, so that a font name cannot
    // open or close a group.
    static std::string Escaped(const std::string& text) {
        std::string out;
        for (char c : text) {
            if (c == '\\' || c == '{' || c == '}') out += '\\';
            out += c;
        }
        return out;
    }

    // Fonts and colours in use, numbered as they are written.
    void CollectTables() {
        // The map serves as a sorted set: fonts are numbered by ascending document number, so 0, 5
        // and 9 become 0, 1 and 2. The default font joins only if the table has it.
        std::map<int, bool> used;
        if (m_doc.Font(m_doc.defaultFont)) used[m_doc.defaultFont] = true;
        for (const Paragraph& p : m_doc.paragraphs)
            for (const richedit::Run& r : p.runs) {
                used[r.format.font] = true;
                // Called for its side effect of entering the colour; the result is not needed yet.
                for (int index : {r.format.colour, r.format.background, r.format.highlight}) Colour(index);
            }
        int next = 0;
        for (const auto& [number, yes] : used) m_fontNumbers[number] = next++;
    }

    // Gives the written index of a document colour, adding it on first sight. Index 0, an index
    // out of range and an automatic entry all give 0. Equal colours share a number: if entries 3
    // and 5 are both the same red, both give the same index. CollectTables has visited all runs by
    // the time Switches asks, so nothing is added after the table is written.
    int Colour(int index) {
        if (index <= 0 || index >= static_cast<int>(m_doc.colours.size()) ||
            m_doc.colours[static_cast<std::size_t>(index)].automatic)
            return 0;
        const COLORREF c = m_doc.colours[static_cast<std::size_t>(index)].colour;
        for (std::size_t i = 0; i < m_colourOrder.size(); ++i)
            if (m_colourOrder[i] == c) return static_cast<int>(i + 1);
        m_colourOrder.push_back(c);
        return static_cast<int>(m_colourOrder.size());
    }

    static std::string RowDefinitionText(const RowDefinition& row) {
        std::string out = "\\trowd" + row.rowDef;
        // The right boundaries decide the number of cells; a cell without a definition of its own
        // gets just its \cellx.
        for (std::size_t i = 0; i < row.cellRight.size(); ++i)
            out += (i < row.cellDefs.size() ? row.cellDefs[i] : std::string()) + "\\cellx" + std::to_string(row.cellRight[i]);
        return out;
    }

    // Writes only what differs from the state after \pard, so left alignment and zero indents
    // leave no trace. Run also compares two of these strings to decide whether a new \pard is
    // needed, so a property added here takes part in that comparison too.
    static std::string ParagraphProperties(const Paragraph& p) {
        std::string out;
        // Style -2 gives \s1 and -10 gives \s9; normal (-1) writes nothing.
        if (p.style < -1 && p.style >= -10) out += "\\s" + std::to_string(-p.style - 1);
        if (p.alignment == kAlignCenter) out += "\\qc";
        if (p.alignment == kAlignRight) out += "\\qr";
        if (p.alignment == kAlignJustify) out += "\\qj";
        if (p.firstIndent) out += "\\fi" + std::to_string(p.firstIndent);
        if (p.leftIndent) out += "\\li" + std::to_string(p.leftIndent);
        if (p.rightIndent) out += "\\ri" + std::to_string(p.rightIndent);
        if (p.spaceBefore) out += "\\sb" + std::to_string(p.spaceBefore);
        if (p.spaceAfter) out += "\\sa" + std::to_string(p.spaceAfter);
        // Without a positive spacing value the rule is ignored and treated as single, and a value
        // of zero writes nothing at all.
        switch (p.lineSpacing > 0 ? p.lineRule : kSpacingSingle) {
            case kSpacingSingle:
                if (p.lineSpacing) out += "\\sl240\\slmult1";
                break;
            case kSpacingOneAndHalf: out += "\\sl360\\slmult1"; break;
            case kSpacingDouble: out += "\\sl480\\slmult1"; break;
            case kSpacingAtLeast: out += "\\sl" + std::to_string(p.lineSpacing) + "\\slmult0"; break;
            // RTF marks an exact line height by a negative \sl, so 300 twips become \sl-300.
            case kSpacingExactly: out += "\\sl-" + std::to_string(p.lineSpacing) + "\\slmult0"; break;
            // Twentieths of a line become 240ths: 20 gives 240, a single line, and 30 gives 360,
            // one and a half.
            case kSpacingMultiple: out += "\\sl" + std::to_string(p.lineSpacing * 12) + "\\slmult1"; break;
            default: break;
        }
        for (int t : p.tabStops) out += "\\tx" + std::to_string(t);
        return out;
    }

    static std::string NumberingGroup(const Paragraph& p) {
        static const char* kinds[] = {"", "\\pnlvlblt", "\\pnlvlbody\\pndec", "\\pnlvlbody\\pnlcltr",
                                      "\\pnlvlbody\\pnucltr", "\\pnlvlbody\\pnlcrm", "\\pnlvlbody\\pnucrm"};
        std::string out = "{\\*\\pn";
        // A kind outside 1 to 6 falls back to arabic numbers, which keeps the index within the
        // array.
        out += kinds[p.numbering >= 1 && p.numbering <= 6 ? p.numbering : 2];
        out += "\\pnindent" + std::to_string(p.numberingTab) + "\\pnstart" + std::to_string(p.numberingStart);
        // Bullets take no surrounding text. For numbers, style 0x300 matches no branch and leaves
        // the number bare.
        if (p.numbering != 1) {
            if (p.numberingStyle == 0x100) out += "{\\pntxtb (}{\\pntxta )}";
            else if (p.numberingStyle == 0x200) out += "{\\pntxta .}";
            else if (p.numberingStyle == 0) out += "{\\pntxta )}";
        }
        return out + "}";
    }

    // Writes the control words that lead from the last written format to f, then remembers f. The
    // state carries over from one paragraph to the next, because \pard resets paragraph properties
    // but not character formatting.
    void Switches(std::string& out, const CharFormat& f) {
        std::string s;
        const int font = m_fontNumbers.count(f.font) ? m_fontNumbers[f.font] : 0;
        if (!m_format || font != m_fontWritten) s += "\\f" + std::to_string(font);
        m_fontWritten = font;
        // Before the first run, font and size are set to impossible values and the effects to off,
        // so the first run states its font and size and just those effects it has.
        const CharFormat was = m_format.value_or(CharFormat{-1, -1, 0, 0, 0});
        if (!m_format || f.halfPoints != was.halfPoints) s += "\\fs" + std::to_string(f.halfPoints);
        // Colours are compared by written index, so two document entries of the same colour cause
        // no switch.
        const int colour = Colour(f.colour), background = Colour(f.background), highlight = Colour(f.highlight);
        auto changed = [&](int now, int before) { return m_format ? now != before : now != 0; };
        if (changed(colour, m_colour)) s += "\\cf" + std::to_string(colour);
        if (changed(background, m_background)) s += "\\cb" + std::to_string(background);
        if (changed(highlight, m_highlight)) s += "\\highlight" + std::to_string(highlight);
        auto effect = [&](bool now, bool before, const char* on, const char* off) {
            if (now != before) s += now ? on : off;
        };
        effect(f.bold, was.bold, "\\b", "\\b0");
        effect(f.italic, was.italic, "\\i", "\\i0");
        effect(f.underline, was.underline, "\\ul", "\\ulnone");
        effect(f.strike, was.strike, "\\strike", "\\strike0");
        effect(f.hidden, was.hidden, "\\v", "\\v0");
        if (f.script != was.script)
            s += f.script == Script::Super ? "\\super" : f.script == Script::Sub ? "\\sub" : "\\nosupersub";
        m_format = f;
        m_colour = colour;
        m_background = background;
        m_highlight = highlight;
        // The space ends the last control word and is swallowed by the reader. It is needed even
        // without switches: after \pard, the text "Hello" would otherwise read as \pardHello.
        if (!s.empty() || EndsInControlWord(out)) out += s + " ";
    }

    // Whether the text ends in a control word, which a space must end
    // before text follows.
    static bool EndsInControlWord(const std::string& out) {
        const std::size_t slash = out.find_last_of('\\');
        if (slash == std::string::npos || slash + 1 >= out.size()) return false;
        // In an escaped backslash followed by "abc", the count is 2, so "abc" is text; after \pard
        // it is 1, a real control word.
        std::size_t run = 0;  // an even run of backslashes is escaped ones
        for (std::size_t i = slash + 1; i-- > 0 && out[i] == '\\';) ++run;
        if (run % 2 == 0) return false;
        if (!std::isalpha(static_cast<unsigned char>(out[slash + 1]))) return false;
        // Anything but letters, digits or a minus sign, such as a space, brace or line end, has
        // already ended the word.
        for (std::size_t i = slash + 1; i < out.size(); ++i)
            if (!std::isalnum(static_cast<unsigned char>(out[i])) && out[i] != '-') return false;
        return true;
    }

    // Writes one run: its format switches, then either the kept group of a picture or object
    // unchanged, or the text character by character.
    void RunText(std::string& out, const richedit::Run& r) {
        Switches(out, r.format);
        if (!r.object.empty()) {
            out += r.object;
            return;
        }
        const FontEntry* font = m_doc.Font(r.format.font);
        const bool symbol = font && font->charset == 2;
        // DecodeUtf8 advances i, while from keeps the start, so that the character's own UTF-8
        // bytes can be looked up in the Symbol table.
        for (std::size_t i = 0; i < r.text.size();) {
            const std::size_t from = i;
            const std::uint32_t cp = DecodeUtf8(r.text, i);
            if (cp == '\t') {
                out += "\\tab ";
            } else if (cp == '\v') {
                out += "\\line ";
            } else if (cp == static_cast<unsigned char>(kCellMark)) {
                out += "\\cell ";
            } else if (symbol) {
                // the font's byte; one that RTF gives a meaning of its own goes as "\'hh"
                const unsigned char b = SymbolByte(r.text.substr(from, i - from));
                if (b >= 0x20 && b < 0x80 && b != '\\' && b != '{' && b != '}') out += static_cast<char>(b);
                else if (b) Hex(out, b);
                else out += "\\u" + std::to_string(static_cast<std::int16_t>(cp)) + "?";
            } else if (cp == '\\' || cp == '{' || cp == '}') {
                out += '\\';
                out += static_cast<char>(cp);
            } else if (cp < 0x80) {
                out += static_cast<char>(cp);
            } else if (const unsigned char b = Cp1252Byte(cp)) {
                Hex(out, b);
            } else {
                out += "\\u" + std::to_string(static_cast<std::int16_t>(cp)) + "?";
            }
        }
    }

    const Document& m_doc;
    // Document font number to written font number.
    std::map<int, int> m_fontNumbers;
    // Distinct colours in order of first use; the written index is the position plus 1.
    std::vector<COLORREF> m_colourOrder;
    // Format of the last run written; empty until the first one.
    std::optional<CharFormat> m_format;
    int m_fontWritten = -1;
    // Written indices now in force, not document indices; 0 is automatic, which is also the state
    // at the start.
    int m_colour = 0, m_background = 0, m_highlight = 0;
};

}  // namespace

// A new Writer for each call, so no format or table number carries over between documents.
std::string WriteRtf(const Document& doc) { return Writer(doc).Run(); }

}  // namespace richedit
