#pragma once
// The printable report of a watertight-concrete position: system, requirement
// class, materials, loads, results and design, written as an RTF document
// next to the position file (".rtf" in place of ".qvx").
//
// The three pictures (system view, slab loads, reinforcement) are the
// module's sketches (LitoSketch.h), which the report draws on a canvas of its
// own with no window: each is saved as a metafile in the draft's private
// folder, inserted and deleted; a picture whose file cannot be written is
// left out with its caption and one line in the start-up log. The report
// opens no window: a report that cannot be written says why in m_failure,
// which its caller tells.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "helpers/DesignCodes.h"
#include "litocalc/LitoRecord.h"
#include "litocalc/LitoRtfOutput.h"
#include "litocalc/LitoSketch.h"
#include "materials/CExpositionsKlassen.h"
#include "qvdom/qvdom.h"
#include "system/FormatText.h"

class ReportDraft;
namespace graph2d {
class SceneCanvas;
}

// What the report takes of a watertight-concrete position: its design code,
// concrete and steel of "system", exposure classes, five remark lines (one
// per tab of the main dialog), the crack-width record and the default an
// older file took. The module's data object is made of it.
struct LitoReportData {
    static constexpr int kRemarkLines = 5;

    // The design code of "Norm" as the exposure classes take it: Unknown for
    // a code the module has no material list of.
    DesignCode HeaderNorm() const;

    int m_nBetonID = 3;       // "BetonID": concrete in the code's list
    int m_nBiegeStahlID = 0;  // "BiegeStahlID": reinforcing steel in the code's list
    DesignCode m_nNorm = DesignCode::Din1045_1;  // "Norm" (the kernel's number): DIN 1045-1, EC2 or SIA 262:2003
    CExpositionsKlassen m_expositionsKlassen;
    std::vector<std::string> m_anmerkungen = std::vector<std::string>(kRemarkLines);  // "Anmerkung_0" to "Anmerkung_4"
    CRissBem m_rissBem;
    // The default the last reading took for a value its older file does not
    // store (the time of cracking before version 1.1), as the report names
    // it; empty when the file stores every value.
    std::string m_olderFileDefault;
};

class CRtf_Lito_Ausgabe {
public:
    CRtf_Lito_Ausgabe();
    virtual ~CRtf_Lito_Ausgabe();

    // Writes the whole report of the data for the document into the draft,
    // with the start page and the two integers passed on to the RTF
    // component's open. On any failure of the RTF component m_failure says
    // so and false comes back; the draft then is no report. Work files live
    // in the draft's private folder.
    bool Write(QVDOMHANDLE doc, const ReportDraft& draft, int startPage, int flag, int mode);

    void WriteSystem();
    void WriteRequirementClass();
    void WriteMaterials();
    void WriteLoads();
    void WriteResults();
    void WriteDesign();

    std::string m_normText;                   // material-list level of the report's code
    const LitoReportData* m_pData = nullptr;  // not owned
    // Why the last Write gave no report; empty when it wrote one.
    std::string m_failure;
    // The RTF component; the library itself unless a test sets another.
    CLitoRtfOutput* m_pOutput = nullptr;
    // The metafile of a picture, in the draft's private folder.
    std::string m_pictureName = "Bild.emf";

private:
    std::string T(std::string_view german) const;
    // The translated format filled with the arguments.
    std::string F(std::string_view german, const std::vector<FormatArg>& args) const;
    void Paragraph(int level, std::string_view text);
    void EmptyParagraph();
    void Table(const std::vector<double>& widths);
    void HeadingRows(const std::vector<std::string>& first, const std::vector<std::string>& second);
    void Text(std::string_view text);
    void Number(const char* format, double value);
    void EndTable();
    void Remark(std::size_t line);
    // The picture drawn as the picture file, its caption and the picture at
    // "BildBreite", the file deleted; false, one line in the start-up log and
    // nothing in the report when the file was not written.
    bool InsertPicture(const ReportDraft& draft, LitoPicture picture, const char* switchName,
                       std::string_view caption);
    // A name of the material list, "" outside it.
    std::string MaterialName(const char* category, const char* subcategory, int index) const;
    // A value of the "system" concrete of the code's list, as the database holds it.
    double ConcreteValue(const char* key) const;
    // The clause a line names, by the code the position is designed by: an
    // EC2 position the clause of EN 1992-1-1 (or of its German annex where
    // the method takes that), any other the one of DIN 1045-1, whose method
    // the calculation applies.
    std::string Clause(const char* din, const char* ec2) const;
    // A paragraph kept on the page of the next one: the lines of a check and
    // its verdict stand together.
    void KeptParagraph(std::string_view text);

    // The steps of WriteResults; kztUsed is the time factor the calculation
    // took. Each says what it reads and writes where it is defined.
    void WriteTimeFactor(double kztUsed);
    void WriteCrackWidthMethod(const char* formula);
    void WriteEnCrackSpacing();
    void WriteSlabResults(double kztUsed);
    void WriteSlabForces(double kztUsed);
    void WriteWallResults(double kztUsed);
    void WriteWallCrackVerdict(double kztUsed);
    // The steps of WriteDesign for a section that needs bars; each says what
    // it reads and writes where it is defined.
    void WriteDesignTable();
    void WriteDesignVerdicts();

    CLitoRtfOutput m_library;
    bool m_failed = false;
    // The canvas of the pictures, 640 x 480 pixels, made for the first one
    // and cleared for each.
    std::unique_ptr<graph2d::SceneCanvas> m_canvas;
};
