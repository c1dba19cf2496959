#pragma once
// The RTF writer of the rich-edit control: a document (or a range cut out
// of one) as the control streams it out. Its dialect: "{\rtf1\ansi
// \ansicpg1252\deff0", a font table of the fonts the text uses, a colour
// table of the colours the text uses only (numbered in the order of their
// first use), a generator group, "\viewkind4\uc1", then "\pard" with the
// paragraph's properties whenever they change, "\fN", "\fsN", "\cfN " and the
// effects whenever the characters' format changes, "\par" with CR LF behind
// each paragraph, table rows as "\trowd ... \cellxN\pard\intbl ... \cell
// ... \row", pictures and objects as the groups they were read as.
// Characters of a Symbol font are written as the font's bytes, others above
// 127 as "\'hh" in Windows-1252 or "\uN?".
//
// Writing what the reader made of written text gives the same bytes.
#include <string>

#include "richedit/RtfReader.h"

namespace richedit {

RICHEDIT_API std::string WriteRtf(const Document& doc);

}  // namespace richedit
