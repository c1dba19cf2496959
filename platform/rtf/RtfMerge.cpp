/*
 * Turns an inserted document into one RTF group that can stand in the body of another.
 * MergeRtfBody wraps text that does not begin as RTF line by line into paragraphs. RTF is read
 * twice with the same kind of Lexer: the first pass enters fonts and colours into the receiving
 * header and fills a Mapping from the document's numbers to the header's; the second copies the
 * body token by token, leaves out header groups and document settings, and replaces the numbers.
 * The first pass must be finished before the second starts, and the receiving header has to be
 * written after the merge, since merging can add entries to it.
 */
#include "rtf/RtfMerge.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <map>
#include <set>

#include "rtf/RtfText.h"

namespace rtf {
namespace {

// The views point into the text given to the Lexer, which must outlive the token. A fresh token
// has the kind End, which is how Next reports the end of the text.
struct Token {
    enum Kind { Open, Close, Word, Symbol, Text, End };
    Kind kind = End;
    std::string_view raw;     // the token as written
    std::string_view word;    // control word without backslash and parameter
    bool hasParam = false;
    long param = 0;
    std::string_view binary;  // the bytes that follow \binN
};

// Splits RTF text into groups, control words, control symbols and text runs.
class Lexer {
public:
    explicit Lexer(std::string_view text) : m_text(text) {}
    std::size_t Position() const { return m_pos; }
    void Rewind(std::size_t position) { m_pos = position; }

    // Consumes at least one character unless the text is at its end, so loops that run until End
    // do finish.
    Token Next() {
        Token t;
        if (m_pos >= m_text.size()) return t;
        const std::size_t start = m_pos;
        const char c = m_text[m_pos];
        if (c == '{' || c == '}') {
            t.kind = c == '{' ? Token::Open : Token::Close;
            ++m_pos;
        } else if (c == '\\') {
            ++m_pos;
            if (m_pos < m_text.size() && std::isalpha(static_cast<unsigned char>(m_text[m_pos]))) {
                t.kind = Token::Word;
                const std::size_t wordStart = m_pos;
                while (m_pos < m_text.size() && std::isalpha(static_cast<unsigned char>(m_text[m_pos]))) ++m_pos;
                t.word = m_text.substr(wordStart, m_pos - wordStart);
                ReadParameter(t);
                // One space after a control word is its delimiter and belongs to the word; a
                // second one is text. "\b  x" gives the word "b" and then the text " x".
                if (m_pos < m_text.size() && m_text[m_pos] == ' ') ++m_pos;
                if (t.word == "bin" && t.hasParam && t.param > 0) {
                    // Takes no more than what is left: "\bin10" before the last 4 bytes yields 4.
                    // The bytes are stepped over here so that braces among them do not count as
                    // groups.
                    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(t.param), m_text.size() - m_pos);
                    t.binary = m_text.substr(m_pos, n);
                    m_pos += n;
                }
            } else {
                t.kind = Token::Symbol;
                if (m_pos < m_text.size()) {
                    // \'hh carries two hex digits
                    const bool hex = m_text[m_pos] == '\'';
                    // "\'e4" becomes one token of 4 characters. If the digits are missing the
                    // token is shorter, which MergeRtfBody checks by its length.
                    ++m_pos;
                    if (hex)
                        for (int k = 0; k < 2 && m_pos < m_text.size() &&
                                        std::isxdigit(static_cast<unsigned char>(m_text[m_pos]));
                             ++k)
                            ++m_pos;
                }
            }
        } else {
            t.kind = Token::Text;
            while (m_pos < m_text.size() && m_text[m_pos] != '{' && m_text[m_pos] != '}' && m_text[m_pos] != '\\')
                ++m_pos;
        }
        t.raw = m_text.substr(start, m_pos - start);
        return t;
    }

    // Consumes the rest of a group whose "{" was read; false at the end of the text.
    bool SkipGroup() {
        // Starts at 1 for the brace the caller has read. Counting tokens instead of characters
        // keeps "\}" and braces in binary data out of the depth.
        int depth = 1;
        for (Token t = Next(); t.kind != Token::End; t = Next()) {
            if (t.kind == Token::Open) ++depth;
            if (t.kind == Token::Close && --depth == 0) return true;
        }
        return false;
    }

    // The destination word of a group whose "{" was just read ("\*" skipped),
    // without consuming anything; empty when the group starts otherwise.
    std::string_view PeekDestination(bool& starred) {
        // The position is put back afterwards, so the caller can still skip, parse or copy the
        // whole group.
        const std::size_t keep = m_pos;
        starred = false;
        Token t = Next();
        if (t.kind == Token::Symbol && t.raw == "\\*") {
            starred = true;
            t = Next();
        }
        m_pos = keep;
        return t.kind == Token::Word ? t.word : std::string_view();
    }

private:
    void ReadParameter(Token& t) {
        std::size_t p = m_pos;
        const bool negative = p < m_text.size() && m_text[p] == '-';
        if (negative) ++p;
        // A minus without a digit is no parameter; m_pos has not moved yet, so the minus stays in
        // the text.
        if (p >= m_text.size() || !std::isdigit(static_cast<unsigned char>(m_text[p]))) return;
        long value = 0;
        while (p < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[p]))) {
            // Further digits are read but dropped once the value comes near LONG_MAX, so the
            // multiplication cannot overflow and no digits are left behind as text.
            if (value < LONG_MAX / 10 - 10) value = value * 10 + (m_text[p] - '0');
            ++p;
        }
        t.hasParam = true;
        t.param = negative ? -value : value;
        m_pos = p;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

// Groups of a document's header and of its page frame: not part of its body.
const std::set<std::string_view, std::less<>> kHeaderDestinations = {
    "fonttbl", "colortbl", "stylesheet", "info", "filetbl", "revtbl", "listtable", "listoverridetable", "rsidtbl",
    "generator", "latentstyles", "themedata", "colorschememapping", "datastore", "xmlnstbl", "defchp", "defpap",
    "pgdsctbl", "mmathPr", "userprops", "wgrffmtfilter", "pgptbl", "protusertbl", "docvar", "fchars", "lchars",
    "passwordhash", "template", "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr",
    "footerf", "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn", "operator", "company"};

// Control words that set up a whole document or a section; the receiving
// document has its own.
bool IsDocumentWord(std::string_view w) {
    static const std::set<std::string_view, std::less<>> kWords = {
        "rtf",      "ansi",      "mac",       "pc",        "pca",       "ansicpg",   "deff",     "adeff",
        "deflang",  "deflangfe", "adeflang",  "stshfdbch", "stshfloch", "stshfhich", "stshfbi",  "paperw",
        "paperh",   "psz",       "gutter",    "landscape", "facingp",   "deftab",    "viewkind", "viewscale",
        "viewzk",   "cols",      "colsx",     "colno",     "colsr",     "colw",      "linebetcol", "titlepg",
        "headery",  "footery",   "endnhere",  "vertalt",   "vertalb",   "vertalc",   "vertalj",  "rtlsect",
        "ltrsect",  "twoonone",  "gutterprl", "rtlgutter", "margmirror"};
    if (kWords.count(w)) return true;
    // The prefixes catch whole families, such as "margl" and "margr" by "marg". "sectd" is a
    // setting, but "sect" itself is a break, which MergeRtfBody turns into a paragraph end.
    const auto starts = [&](std::string_view p) { return w.substr(0, p.size()) == p; };
    const auto ends = [&](std::string_view s) { return w.size() >= s.size() && w.substr(w.size() - s.size()) == s; };
    return starts("marg") || starts("pgn") || starts("sbk") || starts("pgbrdr") || ends("sxn") ||
           (starts("sect") && w != "sect");
}

bool IsFontReference(std::string_view w) { return w == "f" || w == "af" || w == "pnf"; }
bool IsColourReference(std::string_view w) {
    static const std::set<std::string_view, std::less<>> kWords = {
        "cf",      "cb",      "highlight", "chcbpat", "chcfpat", "cbpat",      "cfpat",      "clcbpat",
        "clcfpat", "trcbpat", "trcfpat",   "brdrcf",  "ulc",     "clcbpatraw", "clcfpatraw", "pncf"};
    return kWords.count(w) > 0;
}

// Line breaks and blanks between groups do not count, otherwise the merge would add an empty
// paragraph at the end.
bool HasVisibleText(std::string_view text) {
    for (char c : text)
        if (c != ' ' && c != '\r' && c != '\n' && c != '\t') return true;
    return false;
}

// Numbers of the inserted document's tables, mapped onto the receiving header.
struct Mapping {
    std::map<long, int> fonts;
    std::map<long, int> colours;
    std::map<long, int> styles;  // paragraph styles only
    // Already a number of the receiving header, unlike the keys of the maps; it stands in for
    // fonts the document uses but does not define.
    int defaultFont = 0;
};

// Reads "\fonttbl" after its word: flat entries or one group per entry.
void ParseFontTable(Lexer& lex, RtfHeader& header, Mapping& map) {
    long number = -1;
    RtfFont font;
    std::string name;
    // Runs at a semicolon, at a closing brace and before a new font number. In "{\f0 Arial;}" it
    // runs twice; the second time number is -1 and the name empty, so nothing is added.
    const auto finish = [&] {
        while (!name.empty() && name.back() == ' ') name.pop_back();
        while (!name.empty() && name.front() == ' ') name.erase(0, 1);
        if (number >= 0 && !name.empty()) {
            font.name = name;
            map.fonts[number] = header.FontFor(font);
        }
        number = -1;
        font = RtfFont();
        name.clear();
    };
    int depth = 1;
    for (Token t = lex.Next(); t.kind != Token::End; t = lex.Next()) {
        if (t.kind == Token::Open) {
            bool starred = false;
            lex.PeekDestination(starred);
            if (starred) {  // \*\panose, \*\falt and the like
                lex.SkipGroup();
                continue;
            }
            // The depth tells the end of an entry's group from the end of the table, which is
            // where it falls to 0.
            ++depth;
        } else if (t.kind == Token::Close) {
            finish();
            if (--depth == 0) return;
        } else if (t.kind == Token::Word) {
            if (t.word == "f" && t.hasParam) {
                if (number >= 0) finish();
                number = t.param;
            } else if (t.word == "fcharset" && t.hasParam) {
                font.charset = static_cast<int>(t.param);
            } else if (t.word == "fnil" || t.word == "froman" || t.word == "fswiss" || t.word == "fmodern" ||
                       t.word == "fscript" || t.word == "fdecor" || t.word == "ftech" || t.word == "fbidi") {
                font.family = std::string(t.word);
            }
        } else if (t.kind == Token::Symbol && t.raw.size() > 2 && t.raw[1] == '\'') {
            // Escaped characters stay as written, so that RtfHeader::Write can put the name back
            // into a font table unchanged.
            name += t.raw;
        } else if (t.kind == Token::Text) {
            for (char c : t.raw) {
                if (c == ';')
                    finish();
                else if (c != '\r' && c != '\n')
                    name += c;
            }
        }
    }
}

void ParseColourTable(Lexer& lex, RtfHeader& header, Mapping& map) {
    // Counts entries by their semicolons. In ";\red255\green0\blue0;" the first one maps 0 to 0,
    // "auto", and the second maps 1 to the header's red, number 6.
    long index = 0;
    RtfColour colour;
    bool given = false;
    for (Token t = lex.Next(); t.kind != Token::End; t = lex.Next()) {
        if (t.kind == Token::Close) return;
        if (t.kind == Token::Open) {
            lex.SkipGroup();
        } else if (t.kind == Token::Word && t.hasParam) {
            const int value = static_cast<int>(std::clamp(t.param, 0L, 255L));
            if (t.word == "red" || t.word == "green" || t.word == "blue") {
                (t.word == "red" ? colour.red : t.word == "green" ? colour.green : colour.blue) = value;
                given = true;
            }
        } else if (t.kind == Token::Text) {
            for (char c : t.raw) {
                if (c != ';') continue;
                map.colours[index++] = given ? header.ColourFor(colour) : 0;  // an entry without values is "auto"
                colour = RtfColour();
                given = false;
            }
        }
    }
}

// Reads "\stylesheet": one group per style; only paragraph styles are mapped.
void ParseStyleSheet(Lexer& lex, RtfHeader& header, Mapping& map) {
    for (Token t = lex.Next(); t.kind != Token::End; t = lex.Next()) {
        if (t.kind == Token::Close) return;
        if (t.kind != Token::Open) continue;
        bool starred = false;
        lex.PeekDestination(starred);
        if (starred) {  // character, section and table styles
            lex.SkipGroup();
            continue;
        }
        // An entry without "\s" counts as style 0.
        long number = 0;
        std::string name;
        bool named = false;
        for (Token e = lex.Next(); e.kind != Token::End; e = lex.Next()) {
            if (e.kind == Token::Close) break;
            if (e.kind == Token::Open) {
                // Text in inner groups must not get into the style's name.
                lex.SkipGroup();
            } else if (e.kind == Token::Word && e.word == "s" && e.hasParam) {
                number = e.param;
            } else if (e.kind == Token::Text && !named) {
                for (char c : e.raw) {
                    if (c == ';') {
                        named = true;
                        break;
                    }
                    if (c != '\r' && c != '\n') name += c;
                }
            }
        }
        while (!name.empty() && name.front() == ' ') name.erase(0, 1);
        while (!name.empty() && name.back() == ' ') name.pop_back();
        // The header's style list does not grow: a style is mapped when its name matches one
        // there. "heading 2" with number 5 maps 5 to 2; an unknown name leaves no entry, and the
        // merge drops its "\s".
        const int ours = header.StyleFor(name);
        if (ours >= 0) map.styles[number] = ours;
    }
}

// First pass: the tables of the document's top group, wherever they stand.
void ReadTables(std::string_view rtf, RtfHeader& header, Mapping& map) {
    Lexer lex(rtf);
    int depth = 0;
    long defaultFont = 0;
    for (Token t = lex.Next(); t.kind != Token::End; t = lex.Next()) {
        if (t.kind == Token::Open) {
            bool starred = false;
            const std::string_view destination = lex.PeekDestination(starred);
            if (depth == 1 && !starred && (destination == "fonttbl" || destination == "colortbl" ||
                                           destination == "stylesheet")) {
                // The parsers expect to stand behind this word and read up to the table's closing
                // brace, so depth stays at 1.
                lex.Next();  // the destination word
                if (destination == "fonttbl") ParseFontTable(lex, header, map);
                if (destination == "colortbl") ParseColourTable(lex, header, map);
                if (destination == "stylesheet") ParseStyleSheet(lex, header, map);
                continue;
            }
            // Other groups inside the top one are skipped whole, so the loop sees just the words
            // of the top level, "\deff" among them.
            if (depth >= 1) {
                lex.SkipGroup();
                continue;
            }
            ++depth;
        } else if (t.kind == Token::Close) {
            if (--depth <= 0) break;
        } else if (t.kind == Token::Word && t.word == "deff" && t.hasParam) {
            defaultFont = t.param;
        }
    }
    // Looked up after the loop because "\deff" usually stands before the font table it refers to.
    // A number without an entry gives font 0.
    const auto it = map.fonts.find(defaultFont);
    map.defaultFont = it != map.fonts.end() ? it->second : 0;
}

// Makes one paragraph of each line. "\r\n" counts as one break, an empty line gives an empty
// paragraph, and a break at the very end adds none: "a\r\n\nb" becomes three paragraphs.
std::string PlainTextBody(std::string_view text) {
    std::string out = "{";
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        out += "\\pard\\plain" + RtfHeader::StyleWords(0) + " " + EncodePlainText(text.substr(start, end - start)) +
               "\\par\n";
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++end;
        start = end + 1;
    }
    out += "}\n";
    return out;
}

// The parameter is written when there was one; a bare "\b" must not become "\b0", which turns bold
// off.
void AppendWord(std::string& out, std::string_view word, bool hasParam, long param) {
    out += '\\';
    out += word;
    if (hasParam) out += std::to_string(param);
    out += ' ';  // a delimiter is always safe and keeps the word apart from what follows
}

}  // namespace

// The result is one group whose braces are closed even when the document is cut short, so its
// formatting ends with it.
std::string MergeRtfBody(std::string_view document, RtfHeader& header) {
    std::size_t start = 0;
    // A UTF-8 byte order mark and leading white space are passed over first; otherwise an RTF file
    // that starts with them would be taken for plain text.
    if (document.substr(0, 3) == "\xEF\xBB\xBF") start = 3;
    while (start < document.size() && std::isspace(static_cast<unsigned char>(document[start]))) ++start;
    const std::string_view rtf = document.substr(start);
    if (rtf.substr(0, 5) != "{\\rtf") return PlainTextBody(rtf);

    Mapping map;
    // Must come before the second pass: a body word may use any number of the tables.
    ReadTables(rtf, header, map);

    // "\pard\plain" clears the paragraph and character formatting of the text before, so that the
    // inserted document starts from body text.
    std::string out = "{\\pard\\plain" + RtfHeader::StyleWords(0);
    // The words of style 0 already choose font 0, so just another default needs a word of its own.
    if (map.defaultFont != 0) out += "\\f" + std::to_string(map.defaultFont);
    out += "\n";
    Lexer lex(rtf);
    int depth = 0;
    bool pendingText = false;  // text since the last paragraph end
    for (Token t = lex.Next(); t.kind != Token::End; t = lex.Next()) {
        if (t.kind == Token::Open) {
            if (depth == 0) {
                // The document's outer brace is not copied, as the brace that opens the result
                // takes its place; depth 1 stands for that group.
                depth = 1;
                continue;
            }
            bool starred = false;
            const std::string_view destination = lex.PeekDestination(starred);
            // The tables were read in the first pass, and headers, footers and document
            // information would disturb the receiving document. Other groups are copied, a starred
            // one together with its "\*".
            if (kHeaderDestinations.count(destination)) {
                lex.SkipGroup();
                continue;
            }
            out += '{';
            ++depth;
        } else if (t.kind == Token::Close) {
            if (depth <= 1) break;  // the end of the document
            out += '}';
            --depth;
        } else if (t.kind == Token::Word) {
            const std::string_view w = t.word;
            if (w == "bin") {
                // The count of the bytes that are there: a file that ends before
                // the bytes it announced would make a reader swallow the rest of
                // the report as binary data.
                AppendWord(out, w, true, static_cast<long>(t.binary.size()));
                // The bytes follow directly on the one delimiter space that AppendWord has
                // written; anything more between them would be counted as data.
                out += t.binary;
            } else if (w == "sect") {
                // one document, one section: a section break ends the paragraph only
                out += "\\par ";
                pendingText = false;
            } else if (IsDocumentWord(w) || w == "ls" || w == "cs" || w == "ds" || w == "ts") {
                // lists, character, section and table styles are not carried over
            } else if (w == "s") {
                // Without a counterpart the word is dropped, while formatting words that the
                // paragraph repeats are still copied.
                const auto it = map.styles.find(t.param);
                if (it != map.styles.end()) AppendWord(out, w, true, it->second);
            } else if (IsFontReference(w) && t.hasParam) {
                const auto it = map.fonts.find(t.param);
                // With font 5 mapped to 1, "\f5" is written as "\f1 "; a number missing from the
                // table takes the default font.
                AppendWord(out, w, true, it != map.fonts.end() ? it->second : map.defaultFont);
            } else if (IsColourReference(w) && t.hasParam) {
                const auto it = map.colours.find(t.param);
                // A colour the table does not define becomes 0, "auto".
                AppendWord(out, w, true, it != map.colours.end() ? it->second : 0);
            } else {
                if (w == "par" || w == "row") pendingText = false;
                if (w == "u") pendingText = true;
                AppendWord(out, w, t.hasParam, t.param);
            }
        } else if (t.kind == Token::Symbol) {
            if (t.raw.size() < 2 || (t.raw[1] == '\'' && t.raw.size() < 4)) {
                // an escape cut short by the end of the text would swallow what follows
            } else if (t.raw == "\\\n" || t.raw == "\\\r") {
                // A backslash before a line break means the same as "\par" and is written out as
                // that word.
                out += "\\par ";
                pendingText = false;
            } else {
                out += t.raw;
                // Symbols such as "\'e4" or "\{" count as text; "\*" just marks its group.
                if (t.raw != "\\*") pendingText = true;
            }
        } else {
            out += t.raw;
            if (HasVisibleText(t.raw)) pendingText = true;
        }
    }
    // Closes the inner groups a cut-off document left open: at depth 3 two braces are added here,
    // and the one below closes the outer group.
    for (; depth > 1; --depth) out += '}';
    // Ends a last paragraph that has no "\par" of its own; without it the text that follows the
    // group would run on in the same paragraph.
    if (pendingText) out += "\\par";
    out += "}\n";
    return out;
}

}  // namespace rtf
