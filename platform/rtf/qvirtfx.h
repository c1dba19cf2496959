#pragma once
// QVIRTFX: the RTF output library. Reports are written one document at a time:
// open, then paragraphs, tables, pictures and inserted RTF files, then close.
// Callers bind the operations by ordinal; each function names its ordinal.
// Texts are UTF-8 RTF text: markup passes unchanged, other characters become
// RTF escapes. Column widths, picture sizes are in cm.
#include <string>
#include <string_view>
#include <vector>

#define QVIRTFX_API __attribute__((visibility("default")))

// Ordinal 26: the path the next QVIRTFX_Open with an empty name writes to.
QVIRTFX_API void QVIRTFX_SetOutputFile(std::string_view path);

// Ordinal 1: opens a new document; a document still open is closed first.
// fileName empty takes the path of ordinal 26. headerBlock holds entries
// separated by zero bytes and ends with an empty entry or with the view:
// "Name=", "Titel=", "Version=", "@T=" (free text), "@A=" (project),
// "@P=" (position), "@x=", "@u=", "@v=", "@w=" (further header lines) and the
// bare entry "nologo" (no letterhead of customer lines). Pass the whole block
// (a std::string with its zero bytes), not a char pointer, which would stop at
// the first entry. Page numbers start at startPage (below 1: 1). flag and mode
// are accepted and change nothing. Returns 0 when the file cannot be written.
QVIRTFX_API int QVIRTFX_Open(std::string_view fileName, int flag, int mode, int startPage,
                             std::string_view headerBlock);

// Ordinal 2: completes the document and writes it to its file. 1 when written.
QVIRTFX_API int QVIRTFX_Close(int flag);

// Ordinal 22: closes a document still open and forgets the path of ordinal 26.
QVIRTFX_API void QVIRTFX_Reset();

// Ordinal 3: RTF text written as it is (for example "{\page}"). A whole RTF
// document ("{\rtf...") is merged like an inserted file (ordinal 35); groups
// left open are closed when the document is closed.
QVIRTFX_API void QVIRTFX_RawText(std::string_view rtf);

// Ordinal 7: one paragraph. Levels 1 to 4 and -1 to -4 are headings ranked
// by their absolute value (1 the highest; so 2, 3, 4 and -2, -3, -4 each
// decrease in rank); 0 and any other level are body text.
QVIRTFX_API void QVIRTFX_Paragraph(int level, std::string_view text);

// Ordinal 9: a picture file (enhanced metafile, BMP, PNG or JPEG) embedded in
// a paragraph of its own (an uncompressed BMP as a PNG of its pixels), flag 1
// centred, 0 left. A size of 0 follows from
// the other by the picture's aspect ratio; both 0: the picture's own size.
// A file that is missing or of no known kind writes nothing.
QVIRTFX_API void QVIRTFX_Picture(std::string_view file, int flag, double width_cm, double height_cm);

// Ordinal 10: a free picture; placed as ordinal 9 places it.
QVIRTFX_API void QVIRTFX_FreePicture(std::string_view file, int flag, double width_cm, double height_cm);

// Ordinal 35: merges the body of an RTF file into the document; its fonts,
// colours and styles are mapped onto the document's own tables, its page
// layout, headers and footers are dropped. A file that is not RTF is taken as
// plain text lines. text, a and b are accepted and change nothing.
// 1 when the file was read.
QVIRTFX_API int QVIRTFX_InsertRtfFile(std::string_view path, std::string_view text, int a, int b);

// Ordinal 11: begins a table of |columns| columns with the given widths (cm).
// Cells fill the rows left to right; a row ends after |columns| cells. A table
// that begins with header rows is ruled; one without header rows is not.
QVIRTFX_API void QVIRTFX_BeginTable(int columns, const double* widths_cm);

// Ordinal 12: 1 the following rows are header rows (bold, shaded, repeated
// on every page), 0 body rows.
QVIRTFX_API void QVIRTFX_HeaderRows(int on);

// Ordinal 18: the next cell with RTF text, left-aligned unless the text says
// otherwise ("\qc " centres).
QVIRTFX_API void QVIRTFX_TextCell(std::string_view text);

// Ordinals 15, 16, 17: the next cell with a number. format is optional RTF
// control words, then "@" (or "\@") and the number of decimals, as "@0",
// "@2", "\qc @1", "\b @0"; numbers are right-aligned unless the format says
// otherwise.
QVIRTFX_API void QVIRTFX_IntCell(std::string_view format, int value);       // ordinal 15
QVIRTFX_API void QVIRTFX_FloatCell(std::string_view format, float value);   // ordinal 16
QVIRTFX_API void QVIRTFX_NumberCell(std::string_view format, double value); // ordinal 17

// Ordinal 19: the next cell with a picture (as ordinal 9); a missing picture
// leaves the cell empty.
QVIRTFX_API void QVIRTFX_PictureCell(std::string_view file, int flag, double width_cm, double height_cm);

// Ordinal 14: ends the table; a row left incomplete is filled with empty
// cells. Returns 1.
QVIRTFX_API int QVIRTFX_EndTable();

// Ordinal 23: the output settings, kept in the registry of the current user
// under "software\QVI\QVIRTFX". "sets/<name>" stores the text in buffer
// (zero-terminated; size 0 or the buffer's size) and returns 1. "gets/<name>"
// and a plain name copy the stored text into buffer (at most size - 1 bytes
// and a zero) and return 1; without a stored value the buffer is left alone
// and 0 returned. The plain name "vorlage" always gives the report template
// ("Standard Vorlage.rtf" in the installation root unless "Vorlage" is set);
// "QV-Version/qvirtfx" gives the library's version text.
QVIRTFX_API int QVIRTFX_Setting(std::string_view name, char* buffer, int size);

// Ordinal 24: shows the text to the user in a message box.
QVIRTFX_API void QVIRTFX_Message(std::string_view text);

namespace qvirtfx::test {
// The recording side. While recording, every call is logged by its ordinal
// with its arguments beside the document it writes: texts in double quotes
// (a zero byte of a header block as "\0"), numbers as "%g", column widths in
// braces: 1("a.rtf", 0, 1, 0, "nologo"), 11(2, {6, 10}), 18("\ql b").
QVIRTFX_API void RecordCalls(bool on);
QVIRTFX_API const std::vector<std::string>& CallLog();
QVIRTFX_API void ResetCallLog();
}  // namespace qvirtfx::test

// Binding by ordinal: QVIRTFX_GetProc<7>() is &QVIRTFX_Paragraph with its own
// type; an ordinal the library does not offer does not compile.
template <int Ordinal>
struct QVIRTFX_Ordinal;
#define QVIRTFX_ORDINAL(n, function)                        \
    template <>                                             \
    struct QVIRTFX_Ordinal<n> {                             \
        static constexpr decltype(&function) proc = &function; \
    }
QVIRTFX_ORDINAL(1, QVIRTFX_Open);
QVIRTFX_ORDINAL(2, QVIRTFX_Close);
QVIRTFX_ORDINAL(3, QVIRTFX_RawText);
QVIRTFX_ORDINAL(7, QVIRTFX_Paragraph);
QVIRTFX_ORDINAL(9, QVIRTFX_Picture);
QVIRTFX_ORDINAL(10, QVIRTFX_FreePicture);
QVIRTFX_ORDINAL(11, QVIRTFX_BeginTable);
QVIRTFX_ORDINAL(12, QVIRTFX_HeaderRows);
QVIRTFX_ORDINAL(14, QVIRTFX_EndTable);
QVIRTFX_ORDINAL(15, QVIRTFX_IntCell);
QVIRTFX_ORDINAL(16, QVIRTFX_FloatCell);
QVIRTFX_ORDINAL(17, QVIRTFX_NumberCell);
QVIRTFX_ORDINAL(18, QVIRTFX_TextCell);
QVIRTFX_ORDINAL(19, QVIRTFX_PictureCell);
QVIRTFX_ORDINAL(22, QVIRTFX_Reset);
QVIRTFX_ORDINAL(23, QVIRTFX_Setting);
QVIRTFX_ORDINAL(24, QVIRTFX_Message);
QVIRTFX_ORDINAL(26, QVIRTFX_SetOutputFile);
QVIRTFX_ORDINAL(35, QVIRTFX_InsertRtfFile);
#undef QVIRTFX_ORDINAL

template <int Ordinal>
constexpr auto QVIRTFX_GetProc() {
    return QVIRTFX_Ordinal<Ordinal>::proc;
}
