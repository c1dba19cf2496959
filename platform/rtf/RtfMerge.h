#pragma once
// Merging an RTF document into one being written: its body is kept, its font,
// colour and style numbers are mapped onto the receiving header (which grows
// by the fonts and colours it lacks), and what belongs to a whole document
// (header tables, information, page and section layout, headers and footers)
// is dropped, so the result stays one valid document.
#include <string>
#include <string_view>

#include "rtf/RtfHeader.h"

namespace rtf {

// The body to append: one group that ends its last paragraph. Text that does
// not begin with "{\rtf" is taken as plain text, one paragraph per line.
std::string MergeRtfBody(std::string_view document, RtfHeader& header);

}  // namespace rtf
