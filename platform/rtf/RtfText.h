#pragma once
// Text for RTF output: UTF-8 text turned into RTF escapes, and the number
// formats of table cells.
#include <cstddef>
#include <string>
#include <string_view>

namespace rtf {

// Keeps ASCII, and with it all RTF markup; a tab character becomes "\tab ".
// A Latin-1 character above 127 becomes \'xx, any other character \uN? (N
// the signed UTF-16 unit, one replacement character: the document says
// \uc1), also those Windows-1252 has at 0x80 to 0x9F (per mille, dashes).
// A byte that does not begin valid UTF-8 is taken as a Windows-1252 byte.
std::string EncodeText(std::string_view utf8);

// Plain text for RTF: backslash and braces escaped, then EncodeText.
std::string EncodePlainText(std::string_view utf8);

// Keeps the text's groups inside the document: a "}" that would close a group
// the text (or earlier text, counted in depth) did not open is dropped; depth
// comes back with the groups still open.
std::string DropUnopenedCloses(std::string_view rtf, int& depth);

// The text with every group it opens closed again.
std::string BalancedText(std::string_view rtf);

// A number cell format: RTF control words, then "@" (or "\@") and the number
// of decimals. Without "@" the whole format is the prefix.
struct CellFormat {
    std::string prefix;  // ends with a delimiter when it ends with a control word
    int decimals = 0;
};
CellFormat ParseCellFormat(std::string_view format, int defaultDecimals);

// "%.*f", without the sign of a value that rounds to zero.
std::string FormatNumber(double value, int decimals);

// Bytes as the hex digits of a picture's data: a line break before every 64
// bytes, two lower-case digits a byte.
void AppendHexLines(std::string& out, const unsigned char* data, std::size_t size);

// cm to twips (1 in = 2.54 cm = 1440 twips), rounded.
int CmToTwips(double cm);

}  // namespace rtf
