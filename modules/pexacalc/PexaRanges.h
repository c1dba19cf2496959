#pragma once
// The plausible range of every number and choice of a punching-shear
// position, one table: the slab and column ("system"), each load case
// ("Belastung") and each opening ("Aussparung"). The input check, the cells
// of the pages and the tests take the bounds from it.
#include <optional>
#include <span>
#include <string_view>

#include "frame/RecordBinder.h"
#include "helpers/FieldRange.h"
#include "pexacalc/PexaCalcRecord.h"

std::span<const FieldRange> PexaFieldRanges();
// The record's keys of "system" (but the counts and the kind of slab, which
// the data object writes in their places), bound to their declarations.
const RecordBinder<PexaCalcRecord>& PexaSystemFields();
// One load case ("Belastung", entry i of the record's load arrays) and one
// opening ("Aussparung", entry i of its opening arrays): their keys in
// document order, bound to their declarations.
using PexaLoadCaseBinder = RecordRowBinder<PexaCalcRecord, kPexaMaxLastfaelle>;
using PexaOpeningBinder = RecordRowBinder<PexaCalcRecord, kPexaMaxAussparungen>;
const PexaLoadCaseBinder& PexaLoadCaseFields();
const PexaOpeningBinder& PexaOpeningFields();
// The field of the table; null when it lacks one.
const FieldRange* PexaField(std::string_view element, std::string_view key);
// The number stored under a key of the record: for "system" the slab and
// column, for "Belastung" and "Aussparung" the load case or opening at
// index; nothing for a key it does not store.
std::optional<double> PexaStoredValue(const PexaCalcRecord& r, std::string_view element, std::string_view key,
                                      int index);
