#pragma once
// The RTF reader of the rich-edit control: turns an RTF document into
// paragraphs of runs, each run with its character format (font, size,
// colours, weight, slant, underline, sub- and superscript), each paragraph
// with its alignment and tab stops, beside the document's font and colour
// tables. What the reader does not know it skips: unknown control words are
// ignored, unknown destinations ("\*" groups, "\info", "\stylesheet",
// "\pict" and the like) are passed over with everything inside them.
//
// Characters come out as UTF-8: "\'hh" and bytes above 127 are read in the
// code page of the run's font (Windows-1252, or the Symbol font's own table
// for a font of character set 2, which gives the Greek letters and the
// mathematical signs), "\uN" is read as the code point N (its "\ucN"
// replacement characters skipped).
//
// Tables come out as paragraphs that are rows: their cells end in the cell
// mark (U+0007), their row properties kept as written. Pictures and embedded
// objects are one character each (U+FFFC) that keeps its RTF group as read,
// so that writing the document gives it back unchanged.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "draw/wintypes.h"

#define RICHEDIT_API __attribute__((visibility("default")))

namespace richedit {

// Paragraph alignments (as PFA_ of the rich-edit control).
constexpr int kAlignLeft = 1;
constexpr int kAlignRight = 2;
constexpr int kAlignCenter = 3;
constexpr int kAlignJustify = 4;

// Vertical offset of a run.
enum class Script { Normal, Sub, Super };

struct FontEntry {
    int number = 0;
    std::string face;
    int charset = 0;        // 2: symbol
    std::string family;     // "roman", "swiss", "modern", "script", "decor", "tech", "nil"
};

// One entry of the colour table; an entry without colour words is the
// automatic colour (the text's default).
struct ColourEntry {
    bool automatic = true;
    COLORREF colour = 0;
};

struct CharFormat {
    int font = 0;            // number in the font table
    int halfPoints = 24;     // \fsN
    int colour = 0;          // index into the colour table (0: automatic)
    int background = 0;      // \cbN
    int highlight = 0;       // \highlightN
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;     // \v
    Script script = Script::Normal;
    bool operator==(const CharFormat&) const = default;
};

// The cell mark that ends each cell of a table row, and the character a
// picture or an embedded object stands as.
constexpr char kCellMark = '\a';
constexpr const char* kObjectMark = "\xEF\xBF\xBC";  // U+FFFC

struct Run {
    std::string text;  // UTF-8; "\t" for a tab, "\v" for a line break within the paragraph
    CharFormat format;
    std::string object;  // a picture or object: its whole RTF group; text is then kObjectMark
};

// The properties of a table row: what stands between "\trowd" and the first
// "\cellx", and for each cell what stands before its "\cellx" and its right
// boundary.
struct RowDefinition {
    std::string rowDef;
    std::vector<std::string> cellDefs;
    std::vector<int> cellRight;  // twips
    bool operator==(const RowDefinition&) const = default;
};

// Line-spacing rules (as the rich-edit control's paragraph format has them).
constexpr int kSpacingSingle = 0;
constexpr int kSpacingOneAndHalf = 1;
constexpr int kSpacingDouble = 2;
constexpr int kSpacingAtLeast = 3;
constexpr int kSpacingExactly = 4;
constexpr int kSpacingMultiple = 5;

struct RICHEDIT_API Paragraph {
    int alignment = kAlignLeft;
    std::vector<int> tabStops;  // twips
    int leftIndent = 0, rightIndent = 0, firstIndent = 0;  // twips
    int spaceBefore = 0, spaceAfter = 0;                   // twips
    int lineRule = kSpacingSingle;
    int lineSpacing = 0;     // as the paragraph format gives it (twips, or 20ths of a line for the multiple)
    int numbering = 0;       // 0 none, 1 bullets, 2 arabic, 3 a, 4 A, 5 i, 6 I
    int numberingStyle = 0;  // 0 "1)", 0x100 "(1)", 0x200 "1.", 0x300 "1"
    int numberingTab = 0;    // twips
    int numberingStart = 1;
    int style = -1;          // built-in style: -1 normal, -2 to -10 headings 1 to 9
    std::shared_ptr<const RowDefinition> row;  // set: the paragraph is a table row
    std::vector<Run> runs;
    std::string Text() const;
    // The paragraph's own properties equal (the runs aside).
    bool SameFormat(const Paragraph& other) const;
};

struct RICHEDIT_API Document {
    int defaultFont = 0;  // \deffN
    int defaultTab = 720;  // \deftabN, twips
    int codePage = 1252;   // \ansicpgN
    std::vector<FontEntry> fonts;
    std::vector<ColourEntry> colours;
    std::vector<Paragraph> paragraphs;  // at least one; the last has no paragraph mark
    bool finalMark = false;  // the text read ended in a paragraph mark of its own

    // The font of that number; null when the table has none.
    const FontEntry* Font(int number) const;
    // The colour of a table index; the automatic colour (and an index beyond
    // the table) gives automatic.
    COLORREF Colour(int index, COLORREF automatic) const;
    // The text as the control answers it: paragraphs separated by "\r\n".
    std::string PlainText() const;
    bool IsEmpty() const { return paragraphs.size() == 1 && paragraphs.front().runs.empty(); }
};

// Reads an RTF document; false (and the document as far as it was read)
// when the text does not start with "{\rtf" or its groups do not close.
RICHEDIT_API bool ReadRtf(std::string_view rtf, Document& document);

// A plain text as a document of the default format: paragraphs at "\r\n",
// "\r" or "\n".
RICHEDIT_API Document PlainDocument(std::string_view text);

// The character a byte stands for in a font of character set 2 (Symbol),
// as UTF-8; bytes without a letter of their own stay themselves.
RICHEDIT_API std::string SymbolCharacter(unsigned char byte);

}  // namespace richedit
