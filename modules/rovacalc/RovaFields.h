#pragma once
// The stored fields of a cross-section position, one row each: the member it
// fills with its key, label, unit, print format, plausible range with its
// source and the value of a new position (frame/RecordBinder.h). One table
// per element of the document; the document part reads and writes the
// position through them, the input check refuses what lies outside a row's
// range by the row's label, and the cells of the pages take format, unit and
// bounds from the rows. A label with "%d" or "%s" is completed with the
// number of the dimension, load case or collective, or with the layer.
//
// The values held in lists (the section's dimensions and edge values, the
// hollow box's points) have no member of their own: each list has one row
// of declaration, RovaListField.
#include <cstddef>
#include <span>
#include <string_view>

#include "frame/RecordBinder.h"
#include "helpers/FieldRange.h"
#include "rovacalc/RovaRecord.h"

// "system": the integers, in the order they are written.
const RecordBinder<CRovaCalcData>& RovaSystemFields();
// "system": the numbers written after the outline, centroid and hollow box.
const RecordBinder<CRovaCalcData>& RovaSystemValues();
// "Ausgabe": the output switches.
const RecordBinder<CRovaCalcData>& RovaOutputFields();
// "PlatData": the plate's bar diameters, spacings, covers and directions.
const RecordBinder<CRovaCalcData>& RovaPlateFields();
// "PlatData" "Bemessen": whether the mesh is the minimum the design raises
// layer by layer to what it needs (1, a new plate) or is checked as given
// (0). Apart from the other plate fields: a position written before the
// switch existed does not hold it and keeps its mesh checked.
const RecordBinder<CRovaCalcData>& RovaPlateDesignField();
// "Einwirkungen": the design situations of characteristic loads.
const RecordBinder<CRovaCalcData>& RovaSituationFields();
// "GridLastdaten": one load row.
const RecordBinder<CRovaCalcData::GridLasten>& RovaLoadRowFields();
// "RovaLastdaten": one load collective with its check switches.
const RecordBinder<CRovaCalcData::RovaLasten>& RovaCollectiveFields();
// The value of a list: "MassLiniendaten"/"Liniendaten" "Wert", "system"
// "SchubPX"/"SchubPY"; a list the module lacks is a programming error.
const FieldRange& RovaListField(std::string_view element, std::string_view key);

// How many edge values ("Liniendaten") and dimension values
// ("MassLiniendaten") a section of the kind holds, as its page sizes them;
// none for a kind that is not designed.
struct RovaSectionValueCounts {
    std::size_t edges = 0, dimensions = 0;
};
RovaSectionValueCounts RovaValueCountsOf(int querschnitt);

// Every row's declaration of the tables above, gathered once.
std::span<const FieldRange> RovaFieldRanges();
