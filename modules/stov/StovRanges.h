#pragma once
// The plausible range of every number and choice of a stairs position, one
// table: the flights ("laufgruppe"), the landings ("podegruppe") and the
// crack input ("rissenachweis"). The input check, the cells of the pages and
// the tests take the bounds from it.
#include <span>
#include <string_view>

#include "helpers/FieldRange.h"

std::span<const FieldRange> StovFieldRanges();
// The field of the table; a field the table lacks is a programming error.
const FieldRange& StovField(std::string_view element, std::string_view key);
