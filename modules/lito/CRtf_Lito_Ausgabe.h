#pragma once
// The printable report of a watertight-concrete position: system, requirement
// class, materials, loads, results and design, written as an RTF document
// next to the position file (".rtf" in place of ".qvx").
//
// The three pictures of the report (system view, slab loads, reinforcement)
// are not drawn yet: a picture the switches ask for is left out with its
// caption, and the start-up log says so, until the module's drawings exist.
#include <string>
#include <string_view>
#include <vector>

#include "system/FormatText.h"
#include "lito/LitoRtfOutput.h"
#include "qvdom/qvdom.h"

class CLitoData;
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
    void LeaveOutPicture(const char* switchName, std::string_view caption);
    // A name of the material list, "" outside it.
    std::string MaterialName(const char* category, const char* subcategory, int index) const;
    // A value of the "system" concrete of the code's list, as the database holds it.
    double ConcreteValue(const char* key) const;

    CLitoRtfOutput m_library;
    bool m_failed = false;
};
