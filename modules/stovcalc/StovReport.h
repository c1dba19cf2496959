#pragma once
// The calculation document of a stairs position: header, the stored variable
// table, the input, every step of the calculation with its method and
// clause, the sketch pictures and what was not computed. Written as an RTF
// file next to the position (".rtf" in place of ".qvx").
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qvdom/qvdom.h"

class ReportDraft;
#include "stovcalc/StovRecord.h"
#include "stovcalc/StovSketchPictures.h"
#include "frame/CRtfOutput.h"

namespace stovcalc {

class StovReport {
public:
    // Writes through the given component (the RTF library when null).
    explicit StovReport(CRtfOutput* output = nullptr);

    // Writes the report into the draft. On any failure of the RTF component
    // false comes back with the message that says so (Failure), for the
    // caller to tell; the draft then is no report. Work files live in the
    // draft's private folder.
    bool Write(QVDOMHANDLE doc, const ReportDraft& draft, const StovResult& result);
    // Why the last Write failed; empty after one that succeeded.
    const std::string& Failure() const { return m_failure; }

    // The picture file a sketch pattern names for a member (its last "*"
    // replaced by the prefix and the member's part of the name,
    // SketchFileNameParts), in the folder; empty when the pattern would lead
    // out of the folder. The report draws its pictures into files of these
    // names in its work folder.
    static std::string PictureFile(const std::string& folder, const std::string& pattern, const std::string& prefix,
                                   const std::string& part);
    // Text as RTF text: backslashes and braces of user input stay text.
    static std::string Escape(const std::string& text);

private:
    void basics();
    void cracksInput();
    void materials();
    void methods();
    void flight(const FlightResult& f, const Flight& in, const std::string& part);
    void landing(const LandingResult& l, const Landing& in, const std::string& part);
    void loads(const std::vector<LoadRow>& rows);
    void placesTable(const std::vector<const Place*>& places, double asMin);
    void shearTable(const std::vector<const ShearPoint*>& shears);
    void cracksTable(const std::vector<const Place*>& places);
    void crackLoadTable(const std::vector<const Place*>& places);
    void restraintTable(const std::vector<const Place*>& places);
    void fireTable(const std::vector<const Place*>& places);
    // The member's system sketch and 3D sketch as far as it asks for them
    // (s2d, s3d), drawn by draw into the files it is handed (empty: not
    // asked for), then taken into the report with their captions.
    void pictures(const std::string& prefix2d, const std::string& prefix3d, const std::string& part, int s2d, int s3d,
                  const std::function<void(const std::string&, const std::string&)>& draw);
    void closing();

    void heading(int level, const std::string& text);
    void text(const std::string& text);
    // What was checked and its verdict in words ("erfüllt", or in red "nicht erfüllt").
    void verdict(bool ok, const std::string& what);
    // A check that could not be made for want of a value, in red: never "erfüllt".
    void notProven(const std::string& what);
    void table(const std::vector<double>& widths, const std::vector<std::string>& head);
    void cell(const std::string& text);
    void number(double value, int decimals = 2);
    void endTable();

    CRtfOutput* m_out;
    const StovResult* m_r = nullptr;
    std::string m_folder;  // the draft's work folder
    std::unique_ptr<StovSketchPictures> m_sketches;
    bool m_failed = false;
    std::string m_failure;
};

}  // namespace stovcalc
