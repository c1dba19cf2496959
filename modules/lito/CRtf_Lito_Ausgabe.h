#pragma once
// The printable report of a watertight-concrete position: system, requirement
// class, materials, loads, results and design, written as an RTF document
// next to the position file (".rtf" in place of ".qvx").
//
// The three pictures (system view, slab loads, reinforcement) are drawn into
// an off-screen 2D control, each into the cleared control, saved as a
// metafile in the draft's private folder, inserted and deleted; a picture
// that cannot be made is left out with its caption and one line in the
// start-up log.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "system/FormatText.h"
#include "lito/LitoRtfOutput.h"
#include "qvdom/qvdom.h"

class CLitoData;
class CQuorvis2D;
class CRissBem;
class ReportDraft;

class CRtf_Lito_Ausgabe {
public:
    CRtf_Lito_Ausgabe();
    virtual ~CRtf_Lito_Ausgabe();

    // Writes the whole report of the data for the document into the draft,
    // with the start page and the two integers passed on to the RTF
    // component's open. On any failure of the RTF component one message says
    // so and false comes back; the draft then is no report. Work files live
    // in the draft's private folder.
    bool Write(QVDOMHANDLE doc, const ReportDraft& draft, int startPage, int flag, int mode);

    void WriteSystem();
    void WriteRequirementClass();
    void WriteMaterials();
    void WriteLoads();
    void WriteResults();
    void WriteDesign();

    std::string m_normText;        // material-list level of the report's code
    CLitoData* m_pData = nullptr;  // not owned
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
    // The drawing in the cleared view saved as the picture file, its caption
    // and the picture at "BildBreite", the file deleted; false, one line in the
    // start-up log and nothing in the report when there is no view or the
    // file was not written.
    bool InsertPicture(CQuorvis2D* view, const ReportDraft& draft, const std::function<void(CQuorvis2D&)>& drawing,
                       const char* switchName, std::string_view caption);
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

    CLitoRtfOutput m_library;
    bool m_failed = false;
};
