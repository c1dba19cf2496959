#pragma once
// The fields of an edge reinforcement record (CRovaCalcData::QData::S_Rand,
// stored byte for byte in the attribute "Rand"), declared once: each with
// its name, unit, the print format of the edge dialog's fields, its range
// and where the range comes from. The edge dialog shows its values in these
// formats, and the check of a record (RovaEdgeRecordMessage) takes the
// bounds from here; a damaged file is refused by the calculation as the
// dialog refuses the typed value.
#include <span>
#include <string>
#include <string_view>

#include "frame/RecordBinder.h"
#include "helpers/FieldRange.h"
#include "rovacalc/RovaRecord.h"

using RovaEdgeRecord = CRovaCalcData::QData::S_Rand;

// The element the declarations are stored under: the byte record's attribute.
inline constexpr const char* kRovaEdgeElement = "Rand";

std::span<const FieldRange> RovaEdgeFields();
// The field of the record under its key (the member's name: "c",
// "durchmesser", ...); one the table lacks is a programming error.
const FieldRange& RovaEdgeField(std::string_view key);
// The record's members bound to their declarations.
const RecordBinder<RovaEdgeRecord>& RovaEdgeBinder();

// The first field of the record outside its range, as the message names it
// (the label completed with the edge as RovaEdgeLabel writes it); empty when
// every field lies within.
std::string RovaEdgeRangeMessage(const RovaEdgeRecord& r, const std::string& edge);

// A value as the edge dialog shows the field: in its declared print format.
std::string RovaEdgeText(std::string_view key, double value);
