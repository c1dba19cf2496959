// The calculation routine of the test module, in a library of its own as the
// program record names it: the area of a rectangle b x h, with a short report.
// The input attribute "mode" lets tests provoke the routine's failure paths.
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "basedata/CBaseData.h"
#include "frame/CRtfOutput.h"
#include "frame/ReportDraft.h"
#include "qvdom/qvdom.h"

namespace {

// The report, written into a draft and put in place whole; false when it
// could not be written.
bool writeReport(QVDOMHANDLE doc, double b, double h, double area) {
    const ReportDraft draft(doc);
    if (!draft.IsValid()) return false;
    CRtfOutput& out = CRtfOutput::Library();
    static const char header[] = "Name=KOSTRATEST\0Titel=Rechteckquerschnitt\0Version=1.00\0";
    out.SetOutputFile(draft.Path());
    if (!out.Open("", 0, 0, 1, std::string_view(header, sizeof header))) return false;
    out.Paragraph(2, "Rechteckquerschnitt");
    // The variable table the frame stored for the output goes in first.
    InsertStoredVariableTable(out, doc, draft, "vardef.rtf");
    const double widths[3] = {6.0, 3.0, 2.0};
    out.BeginTable(3, widths);
    out.HeaderRows(1);
    out.TextCell("Größe");
    out.TextCell("\\qc Wert");
    out.TextCell("Einheit");
    out.HeaderRows(0);
    const struct {
        const char* name;
        double value;
        const char* unit;
    } rows[] = {{"Breite b", b, "m"}, {"Höhe h", h, "m"}, {"Fläche A = b · h", area, "m²"}};
    for (const auto& r : rows) {
        out.TextCell(r.name);
        out.NumberCell("@3", r.value);
        out.TextCell(r.unit);
    }
    return out.EndTable() && out.Close(0) && draft.PutInPlace();
}

std::int64_t calculate(QVDOMHANDLE doc, int withOutput) {
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    if (!root) return 0;
    QVDOM_SetInt(root, "testCalcCalls", QVDOM_GetInt(root, "testCalcCalls") + 1);  // tests count the calls
    const QVDOMHANDLE input = QVDOM_FindFirstChild(root, "input");
    const double b = QVDOM_GetDouble(input, "b"), h = QVDOM_GetDouble(input, "h");
    const std::string mode = QVDOM_GetString(input, "mode");
    if (mode == "throw") {
        QVDOM_SetInt(QVDOM_AddChildElement(root, "result"), "abbruch", 0);  // a partial result
        throw std::runtime_error("routine failed");
    }
    const QVDOMHANDLE result = QVDOM_AddChildElement(root, mode == "results" ? "results" : "result");
    if (mode == "abbruch" || b <= 0 || h <= 0) {
        QVDOM_SetInt(result, "abbruch", 1);
        QVDOM_SetString(result, "message", "Querschnitt ohne Fläche");
        return 1;
    }
    const double area = b * h;
    QVDOM_SetInt(result, "abbruch", 0);
    QVDOM_SetString(result, "message", "Berechnung fehlerfrei");
    QVDOM_SetDouble(result, "A", area);
    // One result item: the area along the height (entries of position and value).
    CBaseData::CResult item;
    item.title = "Fläche";
    item.path = "Querschnitt\\Fläche";
    item.unit = "m²";
    item.type = 0;
    item.data = {0.0f, 0.0f, static_cast<float>(h), static_cast<float>(area)};
    item.Write(result);
    // A report that cannot be written leaves the one before in place: the calculation failed.
    if (withOutput && !writeReport(doc, b, h, area)) return 0;
    return 1;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) std::int64_t testCalc(std::int64_t doc, int withOutput) {
    return calculate(doc, withOutput);
}
