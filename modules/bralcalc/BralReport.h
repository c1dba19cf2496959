#pragma once
// The calculation document of a corbel position: header, the variable table
// the frame stored, the input, the strut-and-tie model with its nodes and
// member forces, the checks with their clauses, what was not computed, and
// the sketch pictures the module saved beside the position.
#include <string>

#include "bralcalc/BralRecord.h"
#include "qvdom/qvdom.h"

class CRtfOutput;
class ReportDraft;

namespace bralcalc {

// The output document's name: the position's file name with ".qvx" replaced
// by ".rtf" (the name the frame looks for).
std::string OutputDocumentName(const std::string& positionPath);

// The picture file a sketch name stands for: its file name part as written
// ("*" and "?" are characters of the name, never a pattern that would take
// the pictures of other positions), in the position's folder; found tells
// whether it is there.
struct SketchPicture {
    std::string name;  // as "steu" holds it
    std::string path;  // where it was looked for (empty for a name without a file name part)
    bool found = false;
};
SketchPicture FindSketchPicture(const std::string& positionPath, const std::string& name);

// Writes the report into the draft through the RTF output. Returns false (and
// the reason) when the document cannot be written.
bool WriteReport(QVDOMHANDLE doc, const ReportDraft& draft, const BralInput& input, const BralDesign& design,
                 CRtfOutput& out, std::string* failure);

}  // namespace bralcalc
