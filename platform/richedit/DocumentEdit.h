#pragma once
// Editing a rich-edit document: positions counted as the control counts
// them (characters, a paragraph mark is one, a cell mark one, a picture
// one), the text of a range, a range cut out as a document of its own,
// deleting, inserting a document or a text, and changing the format of the
// runs of a range.
#include <functional>
#include <string>

#include "richedit/RtfReader.h"

namespace richedit {

// Number of characters of a UTF-8 text.
RICHEDIT_API long CharCount(std::string_view utf8);
// Byte offset of character n of a UTF-8 text (the size for n past the end).
RICHEDIT_API std::size_t ByteOffset(std::string_view utf8, long n);

// Paragraph and character within it of a position.
struct Place {
    std::size_t paragraph = 0;
    long offset = 0;
};

// Every character with the paragraph marks, the final one included.
RICHEDIT_API long Length(const Document& doc);
RICHEDIT_API long ParagraphLength(const Paragraph& p);  // without its mark
RICHEDIT_API long ParagraphStart(const Document& doc, std::size_t paragraph);
// A position clamped to the document.
RICHEDIT_API Place PlaceOf(const Document& doc, long position);

// The text of a range: paragraph marks as "\r", cell marks as "\t".
RICHEDIT_API std::string RangeText(const Document& doc, long start, long end);
// The range as a document of its own, with the document's font and colour
// tables; finalMark when it ends behind a paragraph mark.
RICHEDIT_API Document Slice(const Document& doc, long start, long end);
// Deletes the range; the final paragraph mark stays.
RICHEDIT_API void Erase(Document& doc, long start, long end);
// Inserts a document at a position (its fonts and colours joined to the
// document's tables); returns the position behind the inserted text.
RICHEDIT_API long Insert(Document& doc, long at, Document fragment);
// Inserts plain text in one format ("\r", "\n" or "\r\n" end paragraphs,
// which take the properties of the paragraph they are typed in).
RICHEDIT_API long InsertText(Document& doc, long at, std::string_view text, const CharFormat& format);
// Calls change for every run of the range (runs split at its ends); the
// paragraphs touched are then tidied (equal runs joined).
RICHEDIT_API void ChangeFormat(Document& doc, long start, long end, const std::function<void(Run&)>& change);
// The characters a text shows in a Symbol font (its bytes read as the
// font's), and back; characters without a byte of their own stay.
RICHEDIT_API std::string ToSymbolFont(std::string_view utf8);
RICHEDIT_API std::string FromSymbolFont(std::string_view utf8);
// The paragraphs from the one holding start to the one holding end.
RICHEDIT_API std::pair<std::size_t, std::size_t> ParagraphRange(const Document& doc, long start, long end);
// The format of the character before a position in its paragraph, else of
// the one after, else the last one of the paragraphs before; fallback when
// the document has no text.
RICHEDIT_API CharFormat FormatAt(const Document& doc, long position, const CharFormat& fallback);
// The number of a font with that face (added to the table when missing).
RICHEDIT_API int FontNumber(Document& doc, const std::string& face, int charset);
// The colour table index of a colour (added when missing; never 0, which is
// the automatic colour).
RICHEDIT_API int ColourIndex(Document& doc, COLORREF colour);

}  // namespace richedit
