#pragma once
// The plausible range of every number and choice of a cross-section
// position, one table. A label with "%d" or "%s" is completed with the
// number of the dimension, load case or collective, or with the layer. The
// input check, the cells of the pages and the tests take the bounds from it.
#include <span>
#include <string_view>

#include "helpers/FieldRange.h"

std::span<const FieldRange> RovaFieldRanges();
// The field of the table; a field the table lacks is a programming error.
const FieldRange& RovaField(std::string_view element, std::string_view key);
