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
// The reader is the one of the control; the editing control grows from it
// (tables, pictures and fields are read as plain text so far).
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
    Script script = Script::Normal;
    bool operator==(const CharFormat&) const = default;
};

struct Run {
    std::string text;  // UTF-8; "\t" for a tab, "\v" for a line break within the paragraph
    CharFormat format;
};

struct RICHEDIT_API Paragraph {
    int alignment = kAlignLeft;
    std::vector<int> tabStops;  // twips
    int leftIndent = 0, rightIndent = 0, firstIndent = 0;  // twips
    std::vector<Run> runs;
    std::string Text() const;
};

struct RICHEDIT_API Document {
    int defaultFont = 0;  // \deffN
    int defaultTab = 720;  // \deftabN, twips
    int codePage = 1252;   // \ansicpgN
    std::vector<FontEntry> fonts;
    std::vector<ColourEntry> colours;
    std::vector<Paragraph> paragraphs;  // at least one; the last has no paragraph mark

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
