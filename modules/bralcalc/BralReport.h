#pragma once
// The calculation document of a corbel position: header, the variable table
// the frame stored, the input, the strut-and-tie model with its nodes and
// member forces, the checks with their clauses, what was not computed, and
// the sketch pictures the position asks for, drawn for the report.
#include <string>

#include "bralcalc/BralRecord.h"
#include "qvdom/qvdom.h"

class CRtfOutput;
class ReportDraft;

namespace bralcalc {

// The output document's name: the position's file name with ".qvx" replaced
// by ".rtf" (the name the frame looks for).
std::string OutputDocumentName(const std::string& positionPath);

// Writes the report into the draft through the RTF output. Returns false (and
// the reason) when the document cannot be written.
bool WriteReport(QVDOMHANDLE doc, const ReportDraft& draft, const BralInput& input, const BralDesign& design,
                 CRtfOutput& out, std::string* failure);

}  // namespace bralcalc
