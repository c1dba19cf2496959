#pragma once
// The plausible range of every number and choice of a punching-shear
// position, one table: the slab and column ("system"), each load case
// ("Belastung") and each opening ("Aussparung"). The input check, the cells
// of the pages and the tests take the bounds from it.
#include <optional>
#include <span>
#include <string_view>

#include "helpers/FieldRange.h"

struct PexaCalcRecord;

std::span<const FieldRange> PexaFieldRanges();
// The field of the table; null when it lacks one.
const FieldRange* PexaField(std::string_view element, std::string_view key);
// The number stored under a key of the record: for "system" the slab and
// column, for "Belastung" and "Aussparung" the load case or opening at
// index; nothing for a key it does not store.
std::optional<double> PexaStoredValue(const PexaCalcRecord& r, std::string_view element, std::string_view key,
                                      int index);
