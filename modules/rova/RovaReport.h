#pragma once
// The calculation document of a cross-section position: header, annotations,
// the variable table, the input (section, materials, plate reinforcement,
// loads, checks) and per result record the check's section with its numeric
// blocks, written as an RTF file next to the position file.
//
// The pictures (the section, the stress and strain diagrams) are not drawn
// yet: a report that asks for one writes its heading, leaves the picture out
// and says so in the start-up log, until the kernel's drawings exist.
#include <string>
#include <string_view>
#include <vector>

#include "frame/CRtfOutput.h"

class CRovaData;
class CSPANNBETONBEMESSUNG;

// The writer the report's sections share: translation of the report texts,
// the RTF output, and whether any operation of the library failed.
class RovaReportWriter {
public:
    explicit RovaReportWriter(CRtfOutput& out) : m_out(out) {}

    // A report text translated for the module's calculation texts.
    static std::string T(std::string_view german);
    void Paragraph(int level, std::string_view text) { m_out.Paragraph(level, text); }
    void EmptyParagraph() { m_out.Paragraph(0, ""); }
    void Table(const std::vector<double>& widths) { m_out.BeginTable(static_cast<int>(widths.size()), widths.data()); }
    void HeaderRows(int on) { m_out.HeaderRows(on); }
    void Text(std::string_view text) { m_out.TextCell(text); }
    void Int(std::string_view format, int value) { m_out.IntCell(format, value); }
    void Number(std::string_view format, double value) { m_out.NumberCell(format, value); }
    void EndTable() {
        if (!m_out.EndTable()) m_failed = true;
    }
    void Fail() { m_failed = true; }
    bool Failed() const { return m_failed; }
    CRtfOutput& Output() { return m_out; }

private:
    CRtfOutput& m_out;
    bool m_failed = false;
};

// Writes the report of the calculated data: count result records, the
// largest edge-group areas of property 1 and 2 (-1 for none) and whether the
// maximum-reinforcement pass ran. Written whole or not at all: when the
// library fails at any step one message says so, no report is left and
// false comes back. Work files live in a private temporary folder.
bool RovaWriteReport(CRovaData& data, int count, double maxUnten, double maxOben, bool maxPassRan,
                     CRtfOutput& out = CRtfOutput::Library());

// The sections of the report.
void RovaReportLoadTable(RovaReportWriter& w, const CRovaData& data);
void RovaReportCheckTable(RovaReportWriter& w, const CRovaData& data);
void RovaReportPlateDefinition(RovaReportWriter& w, const CRovaData& data);
void RovaReportPlateBending(RovaReportWriter& w, int collectiveNumber, int record, const CRovaData& data);
void RovaReportPlateShear(RovaReportWriter& w, int collectiveNumber, int record, const CRovaData& data);
// The heading that closes "Eingabedaten (Nachweise nach " for the data's code and mode.
std::string RovaReportCodeText(const CRovaData& data);
// The heading of beam check j of kind (0 to 5) with the kernel's check name.
std::string RovaReportCheckHeading(const CRovaData& data, int kind, const std::string& name, int collectiveNumber);

// The numeric blocks of a beam check (design record j).
void RovaReportNumericResults(RovaReportWriter& w, const CRovaData& data, int j, int outputClass, double maxUnten,
                              double maxOben, bool maxPassRan, int kind);
void RovaReportShearDin(RovaReportWriter& w, int j);
void RovaReportShearEc2(RovaReportWriter& w, int j);
void RovaReportShearEc2Na(RovaReportWriter& w, int j);
void RovaReportShearSia(RovaReportWriter& w, int j);
void RovaReportCrack(RovaReportWriter& w, int j, int kernelCode);
void RovaReportCrackDin(RovaReportWriter& w, int j);
void RovaReportCrackEc2(RovaReportWriter& w, int j);
void RovaReportCrackEc2Na(RovaReportWriter& w, int j);
