#pragma once
// The punching-shear calculation document: header block, annotation line,
// variable table, the input section "Eingabedaten" with the sketch of the
// situation and the result section of the design code, written as an RTF file
// next to the position file. The calculation writes it and draws the sketch
// itself (pexacalc/PexaReportPicture.h), as a picture in the report's work
// folder.
#include <string>
#include <string_view>

#include "frame/CRtfOutput.h"
#include "pexacalc/PexaRecord.h"
#include "qvdom/qvdom.h"

class ReportDraft;

// The sketch's picture: its file name in the report's work folder and its
// size in the report (cm), the second cell of the input section's table.
inline constexpr const char* kSketchPictureName = "HHHH.EMF";
constexpr double kSketchPictureCm = 6.0;

// What the report prints besides the calculated record: the data object's
// switches and annotation.
struct PexaReportSettings {
    bool printInput = true;    // "Ausgabe_Eingabe"
    bool printResults = true;  // "Ausgabe_Ergebnis"
    std::string annotation;    // the first annotation of the main dialog; "" none
};

// Writes the report of the calculated record for the document into the
// draft, with the sketch drawn into the draft's work folder first (when it
// cannot be made the sketch's cell holds " " and the start-up log says so). When a call of the RTF component fails one message says so and
// false comes back; the draft then is no report. The RTF component is the
// library itself when output is null.
bool PexaWriteReport(QVDOMHANDLE doc, const PexaCalcRecord& r, const PexaReportSettings& settings,
                     const ReportDraft& draft, CRtfOutput* output = nullptr);

// The cell of the sketch: the picture at 6 x 6 cm, or a cell " " and one line
// in the start-up log when there is no picture (empty file name).
void PexaReportSketchCell(CRtfOutput& out, const std::string& picture);
// The start-up log's line for a picture ("Skizze", "Umriss") left out of the report.
void PexaLogPictureLeftOut(const char* what);

// The translated name of a column case; other cases leave the text unchanged.
void GetColumnCaseName(std::string& text, int fall);

class CPexaReport {
public:
    // sketchPicture: the sketch's picture file for the input section; "" none.
    CPexaReport(const PexaCalcRecord& record, CRtfOutput& output, const PexaReportSettings& settings = {},
                std::string sketchPicture = {});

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
    // The unit of a field of "system" as its row gives it, written for RTF.
    std::string Einheit(CDouble PexaEingabe::*member) const;
    void Para(std::string_view text, int level = 0);
    void Table(std::initializer_list<double> widths);
    void EndTable();
    void Text(std::string_view text);
    void Int(std::string_view format, int value);
    void Number(std::string_view format, double value);
    int Heading() const { return r.ein.iUebDiff - 2; }

    // The input block: its title, the lines of the slab and column, those of
    // the bars and the head (the materials stand between), the sketch's legend.
    std::string EingabeTitel() const;
    std::string SystemZeilen() const;
    std::string BewehrungsZeilen() const;
    std::string SkizzenLegende() const;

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
    // SIA 262: the moments k_r comes from, r_y and k_r with their clauses.
    void SiaBeiwertKr();

    const PexaCalcRecord& r;
    const PexaReportSettings m_settings;
    std::string m_sketchPicture;  // the sketch's picture file; "" none
    CRtfOutput& m_out;
    char m_seite = 'o';  // face letter: "o" floor slab, "u" base slab
    bool m_failed = false;
};
