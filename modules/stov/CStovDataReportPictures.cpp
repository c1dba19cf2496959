// The sketch pictures of the report written beside the position: each
// flight's side view and each landing's plan, and their 3D sketches, drawn
// off the screen from the data alone by the calculation's sketches, as the
// calculation draws them into its report.
#include <filesystem>

#include "frame/SketchFileName.h"
#include "frame/CalcRoutine.h"
#include "stov/CStovData.h"
#include "stovcalc/StovSketchPictures.h"
#include "ui/CPlauCtrlV2.h"
#include "winsys/paths.h"

namespace {

namespace fs = std::filesystem;

// The pattern with its "*" replaced by the prefix and the member's part, in
// the folder: the last "*", the one the ending put there; one in the
// position's own name ("a*.qvx") stays a character of the name.
std::string pictureFile(const std::string& folder, const std::string& pattern, const char* prefix,
                        const std::string& part) {
    const std::size_t star = pattern.rfind('*');
    if (star == std::string::npos) return "";
    return (fs::path(folder) / (pattern.substr(0, star) + prefix + part + pattern.substr(star + 1))).string();
}

}  // namespace

// "haus.rtf" with ".rtf" replaced; a name without it gets the ending appended.
std::string CStovData::SketchPattern(const std::string& outputName, const char* ending) {
    std::string base = outputName;
    if (base.size() >= 4 && base.compare(base.size() - 4, 4, ".rtf") == 0) base.resize(base.size() - 4);
    return base + ending;
}

void CStovData::BeforeCreateOutput() { WriteReportPictures(); }

void CStovData::WriteReportPictures() {
    const std::string position = GetPositionFileName();
    const std::string output = fs::path(GetOutputFileName()).filename().string();
    const std::string p2 = SketchPattern(output, "_*2D.emf"), p3 = SketchPattern(output, "_*3D.bmp");
    m_steu.skizze2d_datei = p2;
    m_steu.skizze3d_datei = p3;
    m_reportPictureRefusal.clear();
    // The pictures go beside the position; a position without a file has no place for them.
    if (position.empty() || output.empty()) return;
    // Input the checks refuse is neither calculated nor drawn: a number read
    // only in part, or a position the plausibility check stops.
    if (!UnreadableNumbersMessage(m_hDoc).empty()) return;
    CPlauCtrlV2 checks;
    if (!CheckPlausibility(checks, 0)) return;
    const std::string folder = fs::path(win::ToNativePath(position)).parent_path().string();

    // The pictures as the report draws them: the calculation's sketches of
    // the members, from the data alone, in canvases of their own.
    stovcalc::Position members;
    for (const StovLauf& l : m_lauf) members.flights.push_back(SketchFlight(l));
    for (const StovPode& p : m_pode) members.landings.push_back(SketchLanding(p));
    members.activeLanding = m_nActivePode;
    members.bemassung3d = m_steu.bemassung3d;
    members.perspektive3d = m_steu.perspektive3d;
    stovcalc::StovSketchPictures pictures(
        members, [this](const std::string& file, const std::function<void(const std::string&)>& save) {
            WriteSketchPicture(file, save);
        });

    std::vector<std::string> names;
    for (const StovLauf& l : m_lauf) names.push_back(l.bezeichnung);
    const std::vector<std::string> laufParts = SketchFileNameParts(names);
    names.clear();
    for (const StovPode& p : m_pode) names.push_back(p.bezeichnung);
    const std::vector<std::string> podeParts = SketchFileNameParts(names);

    const auto file = [&folder](int on, const std::string& pattern, const char* prefix, const std::string& part) {
        return on ? pictureFile(folder, pattern, prefix, part) : std::string();
    };
    for (std::size_t i = 0; i < m_lauf.size(); ++i) {
        const stovcalc::Flight& f = members.flights[i];
        if (f.skizze2d || f.skizze3d)
            pictures.Flight(f, file(f.skizze2d, p2, "ls", laufParts[i]), file(f.skizze3d, p3, "l", laufParts[i]));
    }
    for (std::size_t i = 0; i < m_pode.size(); ++i) {
        const stovcalc::Landing& l = members.landings[i];
        if (l.skizze2d || l.skizze3d)
            pictures.Landing(l, file(l.skizze2d, p2, "pd", podeParts[i]), file(l.skizze3d, p3, "p", podeParts[i]));
    }
}
