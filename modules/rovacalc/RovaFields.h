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
#include <functional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "frame/RecordBinder.h"
#include "helpers/FieldRange.h"
#include "rovacalc/RovaRecord.h"

// The rows of one element whose members lie in two parts of the record: the
// input (RovaInput) and the input a reset leaves (RovaKeptInput). Each row
// reads and writes its own part; the rows keep the order the document holds
// them in, whichever part they belong to.
class RovaSplitFields {
public:
    using Part = std::variant<const RecordBinder<RovaInput>*, const RecordBinder<RovaKeptInput>*>;
    explicit RovaSplitFields(std::vector<Part> parts);

    void Read(QVDOMHANDLE element, RovaInput& ein, RovaKeptInput& kept) const;
    void Write(QVDOMHANDLE element, RovaInput& ein, RovaKeptInput& kept) const;
    // The keys whose value the element does not hold, in row order.
    std::vector<const char*> Absent(QVDOMHANDLE element) const;
    // Every declared number outside its bounds, in row order.
    void OutOfRange(const RovaInput& ein, const RovaKeptInput& kept,
                    const std::function<void(const FieldRange&, double value)>& visit) const;
    // The declarations written in the rows, in row order.
    std::span<const FieldRange> Declarations() const { return m_declarations; }

private:
    std::vector<Part> m_parts;
    std::vector<FieldRange> m_declarations;
};

// "system": the integers, in the order they are written (the last, the
// load-combination switch "LKManuell", is kept input).
const RovaSplitFields& RovaSystemFields();
// "system": the numbers written after the outline and the hollow box: the
// centroid, the hollow box's wall, cot theta of the struts (kept input) and
// the shear switches.
const RovaSplitFields& RovaSystemValues();
// "Ausgabe": the output switches.
const RecordBinder<RovaInput>& RovaOutputFields();
// "PlatData": the plate's bar diameters, spacings, covers and directions.
const RecordBinder<RovaInput>& RovaPlateFields();
// "PlatData" "Bemessen": whether the mesh is the minimum the design raises
// layer by layer to what it needs (1, a new plate) or is checked as given
// (0). Apart from the other plate fields: a position written before the
// switch existed does not hold it and keeps its mesh checked.
const RecordBinder<RovaInput>& RovaPlateDesignField();
// "Einwirkungen": the design situations of characteristic loads.
const RecordBinder<RovaInput>& RovaSituationFields();
// "GridLastdaten": one load row.
const RecordBinder<RovaInput::GridLasten>& RovaLoadRowFields();
// "RovaLastdaten": one load collective with its check switches.
const RecordBinder<RovaInput::RovaLasten>& RovaCollectiveFields();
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
