// The sketch pictures of the report: each flight's side view and each
// landing's plan, and their 3D sketches, drawn off the screen from the data
// alone and written beside the position, where the stairs calculation looks
// for them.
#include <filesystem>

#include "frame/SketchFileName.h"
#include "frame/CalcRoutine.h"
#include "graphscene/Canvas2D.h"
#include "graphscene/Canvas3D.h"
#include "stov/CStovData.h"
#include "sketch/OffScreenSketches.h"
#include "ui/CPlauCtrlV2.h"
#include "winsys/paths.h"

namespace {

namespace fs = std::filesystem;

// The controls' size (pixels): a side view is wider than high.
constexpr int kBildBreite = 800, kBildHoehe = 500;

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

    std::vector<std::string> names;
    for (const StovLauf& l : m_lauf) names.push_back(l.bezeichnung);
    const std::vector<std::string> laufParts = SketchFileNameParts(names);
    names.clear();
    for (const StovPode& p : m_pode) names.push_back(p.bezeichnung);
    const std::vector<std::string> podeParts = SketchFileNameParts(names);

    // Every picture in controls of its own, never the preview's: what the
    // preview shows (its captions, its size) is no part of a report picture.
    COffScreenSketches offScreen(7, kBildBreite, kBildHoehe);
    graph2d::Canvas* const saved2D[6] = {m_p2DGraphs[0], m_p2DGraphs[1], m_p2DGraphs[2],
                                    m_p2DGraphs[3], m_p2DGraphs[4], m_p2DGraphs[5]};
    graph2d::Canvas* const savedHeader = m_p3DHeaderGraph;
    graph3d::Canvas* const saved3D = m_p3DGraph;
    StovMainDialog* const savedMain = m_pMainDlg;
    const int activeLauf = m_nActiveLauf, activePode = m_nActivePode;
    const StovSkizze savedSkizze = m_skizze;
    for (int i = 0; i < 6; ++i) m_p2DGraphs[i] = offScreen.View2D(i);
    m_p3DHeaderGraph = offScreen.View2D(6);
    m_p3DGraph = offScreen.View3D();
    offScreen.RestoreView3D(m_steu.perspektive3d);
    // The sketch follows the data, not the tab the main dialog shows.
    m_pMainDlg = nullptr;

    // The 2D sketch first in any case: it leaves the text heights the 3D sketch takes.
    for (std::size_t i = 0; i < m_lauf.size(); ++i) {
        if (!m_lauf[i].skizze2d && !m_lauf[i].skizze3d) continue;
        m_nActiveLauf = static_cast<int>(i);
        DrawLauf2D(true);
        if (m_lauf[i].skizze2d && m_p2DGraphs[1])
            WriteSketchPicture(pictureFile(folder, p2, "ls", laufParts[i]),
                               [this](const std::string& f) { m_p2DGraphs[1]->SaveMetafile(f); });
        if (m_lauf[i].skizze3d && m_p3DGraph) {
            DrawLauf3D(true);
            WriteSketchPicture(pictureFile(folder, p3, "l", laufParts[i]),
                               [this](const std::string& f) { m_p3DGraph->SaveBitmap(f); });
        }
    }
    for (std::size_t i = 0; i < m_pode.size(); ++i) {
        if (!m_pode[i].skizze2d && !m_pode[i].skizze3d) continue;
        m_nActivePode = static_cast<int>(i);
        DrawPode2D(true);
        if (m_pode[i].skizze2d && m_p2DGraphs[4])
            WriteSketchPicture(pictureFile(folder, p2, "pd", podeParts[i]),
                               [this](const std::string& f) { m_p2DGraphs[4]->SaveMetafile(f); });
        if (m_pode[i].skizze3d && m_p3DGraph) {
            DrawPode3D(true);
            WriteSketchPicture(pictureFile(folder, p3, "p", podeParts[i]),
                               [this](const std::string& f) { m_p3DGraph->SaveBitmap(f); });
        }
    }

    for (int i = 0; i < 6; ++i) m_p2DGraphs[i] = saved2D[i];
    m_p3DHeaderGraph = savedHeader;
    m_p3DGraph = saved3D;
    m_pMainDlg = savedMain;
    m_nActiveLauf = activeLauf;
    m_nActivePode = activePode;
    m_skizze = savedSkizze;
}
