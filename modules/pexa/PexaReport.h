#pragma once
// The punching-shear calculation document: header block, annotation line,
// variable table, the input section "Eingabedaten" with the sketch of the
// situation and the result section of the design code, written as an RTF file
// next to the position file.
#include <string>
#include <string_view>

#include "pexacalc/PexaCalcRecord.h"
#include "frame/CRtfOutput.h"
#include "qvdom/qvdom.h"

class CPexaData;
class ReportDraft;

// Writes the report of the data object's calculated record for the document
// into the draft. When a call of the RTF component fails one message says so
// and false comes back; the draft then is no report. The RTF component is
// the library itself when output is null.
bool PexaWriteReport(QVDOMHANDLE doc, CPexaData& data, const ReportDraft& draft, CRtfOutput* output = nullptr);

// The translated name of a column case; other cases leave the text unchanged.
void GetColumnCaseName(std::string& text, int fall);

class CPexaReport {
public:
    CPexaReport(CPexaData& data, CRtfOutput& output);

    bool Write(QVDOMHANDLE doc, const ReportDraft& draft);

    void PexaReportInput();
    void PexaReportMaterials(std::string& text);
    void PexaReportOpenings();
    void PexaReportLoads();
    void PexaReportResultDin1045();
    void PexaReportResultDin10451();
    void PexaReportResultEc2();
    void PexaReportResultEc2De();
    void PexaReportResultSia262();
    void PexaReportReinforcement();
    void PexaReportHeadNote();
    void PexaReportSections();
    void PexaReportStudRails();
    // The design shear beside the resistances and the verdict in words.
    void PexaReportVerdict();

private:
    // Translated with the report's context ("Drucken").
    std::string T(std::string_view german) const;
    template <class... Args>
    std::string F(std::string_view german, const Args&... args) const;
    // Untranslated.
    template <class... Args>
    std::string U(std::string_view format, const Args&... args) const;
    void Para(std::string_view text, int level = 0);
    void Table(std::initializer_list<double> widths);
    void EndTable();
    void Text(std::string_view text);
    void Int(std::string_view format, int value);
    void Number(std::string_view format, double value);
    int Heading() const { return r.iUebDiff - 2; }

    void Einwirkung(bool duebel);
    void Bodenplatte(bool spannung);
    void Erhoehung();
    void Bewehrungsgrad();
    // Block S; false when it ends the section (no layout).
    bool Schubbewehrung(const std::string& erforderlich, const std::string& menge);
    std::string Nutzhoehe() const;
    // The minimum shear reinforcement ratio beside the one the design needs, and the one that governs.
    std::string MindestSchubbewehrung() const;
    void AngesetzteBewehrung();
    void AeussererSchnitt();

    CPexaData& m_data;
    const PexaCalcRecord& r;
    CRtfOutput& m_out;
    char m_seite = 'o';  // face letter: "o" floor slab, "u" base slab
    std::string m_skizze;  // the sketch picture's file in the report's work folder
    bool m_failed = false;
};
