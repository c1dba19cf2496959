#pragma once
// The calculation document of a cross-section position: header, annotations,
// the variable table, the input (section picture, materials, plate
// reinforcement, loads, checks) and per result record the check's section
// with its stress and strain diagrams and its numeric blocks, written as an
// RTF file next to the position file.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "draw/wingdi.h"
#include "frame/CRtfOutput.h"
#include "frame/CalcOutcome.h"

class CRovaCalcData;
struct RovaInput;
struct RovaResults;
class ReportDraft;
class CSPANNBETONBEMESSUNG;

// One comparison a check makes: what is demanded beside what is resisted
// (RTF text as the report shows it, "V{\sub Ed} = 120.0 kN ≤ V{\sub Rd,max} =
// 310.5 kN") and whether it holds.
struct RovaVerdict {
    std::string comparison;
    bool ok = true;
};

// The verdict of one result record: the check as the report heads it (plain
// text), its collective's number and its comparisons.
struct RovaCheckVerdict {
    int record = 0;
    int collective = 0;
    std::string name;   // the check's name ("Bruchsicherheit (M+N)", "Biegebemessung")
    std::string check;  // its heading, with the collective
    std::vector<RovaVerdict> verdicts;
    // What a check that does not hold means where "nicht erfüllt" alone
    // would mislead (a state I that a cracked section does not meet); empty
    // otherwise.
    std::string meaning;
    bool Holds() const {
        for (const RovaVerdict& v : verdicts)
            if (!v.ok) return false;
        return true;
    }
    // The check as the list of checks that do not hold names it.
    std::string UnsatisfiedText() const { return meaning.empty() ? check : check + ": " + meaning; }
};

// The writer the report's sections share: translation of the report texts,
// the RTF output, whether any operation of the library failed, and the
// comparisons the check blocks made since the last TakeVerdicts.
class RovaReportWriter {
public:
    explicit RovaReportWriter(CRtfOutput& out) : m_out(out) {}

    // A report text translated for the module's calculation texts.
    static std::string T(std::string_view german);
    // A paragraph is written when the next output comes, so that a verdict
    // can keep the line before it on its page (VerdictParagraph).
    void Paragraph(int level, std::string_view text) {
        Flush();
        m_pending = {level, std::string(text)};
        m_hasPending = true;
    }
    // A line that says whether the check holds: never alone at the top of a
    // page, the line before it is kept with it ("\keepn"; a heading is).
    void VerdictParagraph(std::string_view text) {
        if (m_hasPending && m_pending.first == 0 && m_pending.second.rfind("\\keepn", 0) != 0)
            m_pending.second = "\\keepn " + m_pending.second;
        Paragraph(0, text);
    }
    void EmptyParagraph() { Paragraph(0, ""); }
    void Table(const std::vector<double>& widths) {
        Flush();
        m_out.BeginTable(static_cast<int>(widths.size()), widths.data());
    }
    void HeaderRows(int on) {
        Flush();
        m_out.HeaderRows(on);
    }
    void Text(std::string_view text) {
        Flush();
        m_out.TextCell(text);
    }
    void Int(std::string_view format, int value) {
        Flush();
        m_out.IntCell(format, value);
    }
    void Number(std::string_view format, double value) {
        Flush();
        m_out.NumberCell(format, value);
    }
    void EndTable() {
        Flush();
        if (!m_out.EndTable()) m_failed = true;
    }
    void Fail() { m_failed = true; }
    bool Failed() const { return m_failed; }
    // The output itself, everything written so far in it.
    CRtfOutput& Output() {
        Flush();
        return m_out;
    }
    // Writes the paragraph a block still holds when the block ends: each
    // block of the report (a check's numbers, its shear or crack block)
    // leaves nothing behind.
    class BlockEnd {
    public:
        explicit BlockEnd(RovaReportWriter& w) : m_w(w) {}
        ~BlockEnd() { m_w.Flush(); }
        BlockEnd(const BlockEnd&) = delete;
        BlockEnd& operator=(const BlockEnd&) = delete;

    private:
        RovaReportWriter& m_w;
    };
    // Writes the paragraph still held.
    void Flush() {
        if (!m_hasPending) return;
        m_hasPending = false;
        m_out.Paragraph(m_pending.first, m_pending.second);
    }
    // A comparison of the check being written (see RovaVerdict).
    void Verdict(std::string comparison, bool ok) { m_verdicts.push_back({std::move(comparison), ok}); }
    std::vector<RovaVerdict> TakeVerdicts() { return std::exchange(m_verdicts, {}); }
    // What the check's failure means (RovaCheckVerdict::meaning).
    void Meaning(std::string meaning) { m_meaning = std::move(meaning); }
    std::string TakeMeaning() { return std::exchange(m_meaning, {}); }

private:
    CRtfOutput& m_out;
    bool m_failed = false;
    std::vector<RovaVerdict> m_verdicts;
    std::string m_meaning;
    std::pair<int, std::string> m_pending;
    bool m_hasPending = false;
};

// Writes the report of the calculated data into the draft: count result
// records, the largest edge-group areas of property 1 and 2 (-1 for none)
// and whether the maximum-reinforcement pass ran. When the library fails at
// any step one message says so (added to told, for the caller to show) and
// false comes back; the draft then is no report. Work files live in the
// draft's private folder.
bool RovaWriteReport(CRovaCalcData& data, const ReportDraft& draft, int count, double maxUnten, double maxOben,
                     bool maxPassRan, CRtfOutput& out = CRtfOutput::Library(),
                     std::vector<std::string>* told = nullptr);

// The report's pictures: the section of design record 0 (mode 0), or the
// stress and strain diagrams of design record `record` side by side (mode 1).
constexpr int kRovaBildQuerschnitt = 0;
constexpr int kRovaBildDiagramme = 1;
// Picture units per cm at which the report inserts them (the kernel's
// picture scale), and the sizes that follow (cm): the section 330 units
// square, the diagrams 1.5 x 330 by 0.75 x 330 units.
constexpr double kRovaBildMassstab = 30.0;
constexpr double kRovaBildQuerschnittCm = 330.0 / kRovaBildMassstab;
constexpr double kRovaBildDiagrammeBreiteCm = 330.0 * 1.5 / kRovaBildMassstab;
constexpr double kRovaBildDiagrammeHoeheCm = 330.0 * 0.75 / kRovaBildMassstab;
// The extent a picture of the mode marks (its two end pixels), in picture
// units: it has the proportions of the picture's size in the report.
RECT RovaReportPictureExtent(int mode);
// Draws the picture into a device context; false (nothing drawn) for a
// section without extent or a check that stored no section.
bool RovaDrawReportPicture(const RovaInput& data, HDC hdc, int mode, int record);
// Draws the picture as an enhanced metafile into the file; false when it
// cannot be drawn or written, and then no file is left.
bool RovaDrawReportPicture(const RovaInput& data, const std::string& file, int mode, int record);

// The verdict of each of the first count result records of the calculated
// data, made by the report's own check blocks (whatever the output switches
// say): the same comparisons the report prints. Needs the kernel's design
// records of the run.
std::vector<RovaCheckVerdict> RovaCheckVerdicts(const RovaInput& data, const RovaResults& erg, int count,
                                                double maxUnten, double maxOben, bool maxPassRan);
// The checks of the verdicts that do not hold, as the report heads them.
std::vector<std::string> RovaUnsatisfiedChecks(const std::vector<RovaCheckVerdict>& verdicts);
// The same, each with the result it belongs to: the number of its result
// record ("m_Nummer", 100 x (collective's place + 1) + check kind), which
// the results tree names its check by.
std::vector<UnsatisfiedCheck> RovaStoredVerdict(const RovaResults& erg, const std::vector<RovaCheckVerdict>& verdicts);
// The numeric summary of the results ("Zusammenfassung"): one table row per
// check with its collective, its comparisons and its verdict.
void RovaReportSummary(RovaReportWriter& w, const std::vector<RovaCheckVerdict>& verdicts);

// The sections of the report.
void RovaReportLoadTable(RovaReportWriter& w, const RovaInput& data);
void RovaReportCheckTable(RovaReportWriter& w, const RovaInput& data);
void RovaReportPlateDefinition(RovaReportWriter& w, const RovaInput& data);
void RovaReportPlateBending(RovaReportWriter& w, int collectiveNumber, int record, const RovaInput& data,
                            const RovaResults& erg);
void RovaReportPlateShear(RovaReportWriter& w, int collectiveNumber, int record, const RovaInput& data,
                          const RovaResults& erg);
// The heading that closes "Eingabedaten (Nachweise nach " for the data's code and mode.
std::string RovaReportCodeText(const RovaInput& data);
// The heading of beam check j of kind (0 to 5) with the kernel's check name.
std::string RovaReportCheckHeading(const RovaInput& data, int kind, const std::string& name, int collectiveNumber);

// The numeric blocks of a beam check (design record j).
void RovaReportNumericResults(RovaReportWriter& w, const RovaInput& data, const RovaResults& erg, int j,
                              int outputClass, double maxUnten, double maxOben, bool maxPassRan, int kind);
void RovaReportShearDin(RovaReportWriter& w, int j);
void RovaReportShearEc2(RovaReportWriter& w, int j);
void RovaReportShearEc2Na(RovaReportWriter& w, int j);
// With the input, the torsion block names the hollow box's wall and divisor
// as designed (RovaDesignShearBox).
void RovaReportShearSia(RovaReportWriter& w, int j, const RovaInput* data = nullptr);
// The crack block with the areas the design groups hold at the bottom and
// the top (cm², 0 or less: not known), beside which the block sets the area
// the check needs, and the spacing of the bars as laid beside the largest
// spacing (not determined: kRovaAbstandUnbestimmt_cm).
// For a circle or ring (jeStab) the areas are those of one bar, and the
// check shares the area it needs among the bars of the layer's group, as
// the maximum required reinforcement does.
void RovaReportCrack(RovaReportWriter& w, int j, int kernelCode, double vorhUnten = -1.0, double vorhOben = -1.0,
                     bool jeStab = false);
void RovaReportCrackDin(RovaReportWriter& w, int j, double vorhUnten = -1.0, double vorhOben = -1.0,
                        bool jeStab = false);
void RovaReportCrackEc2(RovaReportWriter& w, int j, double vorhUnten = -1.0, double vorhOben = -1.0,
                        bool jeStab = false);
void RovaReportCrackEc2Na(RovaReportWriter& w, int j, double vorhUnten = -1.0, double vorhOben = -1.0,
                          bool jeStab = false);
