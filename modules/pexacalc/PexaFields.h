#pragma once
// The fields of a punching-shear position, one row each: the slab and
// column ("system"), each load case ("Belastung") and each opening
// ("Aussparung"). A row names the record's member with its key, label,
// unit, print format, range with its source and the value of a new record;
// the data object's reading and writing, the calculation's reading, the
// input check, the cells of the pages and the report's units come from it.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "frame/RecordBinder.h"
#include "helpers/FieldRange.h"
#include "pexacalc/PexaRecord.h"

// The record's keys of "system" but the two counts: the kind of slab, the
// code, the column, the reinforcement and the head, in the order written.
const RecordBinder<PexaEingabe>& PexaSystemFields();
// The counts of openings ("AnzAus") and load cases ("AnzLf"), each written
// before the rows it counts.
const RecordBinder<PexaEingabe>& PexaOpeningCountField();
const RecordBinder<PexaEingabe>& PexaLoadCaseCountField();
// One load case ("Belastung", entry i of the record's load arrays) and one
// opening ("Aussparung", entry i of its opening arrays): their keys in
// document order.
using PexaLoadCaseBinder = RecordRowBinder<PexaEingabe, kPexaMaxLastfaelle>;
using PexaOpeningBinder = RecordRowBinder<PexaEingabe, kPexaMaxAussparungen>;
const PexaLoadCaseBinder& PexaLoadCaseFields();
const PexaOpeningBinder& PexaOpeningFields();

// Every declared field of the tables above: the two counts, then "system",
// each load case's and each opening's, each in its table's order.
std::span<const FieldRange> PexaFieldRanges();
// The field of the tables; null when they lack one.
const FieldRange* PexaField(std::string_view element, std::string_view key);
// The number stored under a key of the record: for "system" the slab and
// column, for "Belastung" and "Aussparung" the load case or opening at
// index; nothing for a key it does not store.
std::optional<double> PexaStoredValue(const PexaEingabe& r, std::string_view element, std::string_view key, int index);

// The record's part of the element "system": its fields, then the count of
// openings with the openings, then the count of load cases with the load
// cases. Reading takes the counts as stored (the input check refuses those
// beyond the record) and reads children only into the record's room.
void PexaReadSystem(QVDOMHANDLE system, PexaEingabe& r);
void PexaWriteSystem(QVDOMHANDLE system, PexaEingabe& r);
// Every field that has a row to the value of a new record.
void PexaResetRows(PexaEingabe& r);

// A row's unit as the report writes it (RTF): "cm²/m" as "cm{\super 2}/m".
std::string PexaReportUnit(const FieldRange& f);
