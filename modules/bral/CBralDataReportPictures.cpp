// The sketch pictures written beside the position before a calculation
// document is made, drawn off the screen from the data alone and named in
// the sketch settings. The report itself draws its own pictures
// (bralcalc/BralSketch.h) and reads none of these files.
#include "bral/CBralData.h"
#include "frame/CalcRoutine.h"
#include "sketch/OffScreenSketches.h"
#include "ui/CPlauCtrlV2.h"

namespace {
// The pictures' size (pixels).
constexpr int kBildBreite = 800, kBildHoehe = 600;
}  // namespace

void CBralData::BeforeCreateOutput() { WriteReportPictures(); }

void CBralData::WriteReportPictures() {
    steu.skizze2d_datei.clear();
    steu.skizze3d_datei.clear();
    m_reportPictureRefusal.clear();
    // A position without a file has no place for them.
    if ((!steu.skizze2d && !steu.skizze3d) || GetOutputFileName().empty()) return;
    // Input the checks refuse is neither calculated nor drawn: a number read
    // only in part, or a position the plausibility check stops.
    if (!UnreadableNumbersMessage(m_hDoc).empty()) return;
    CPlauCtrlV2 checks;
    if (!CheckPlausibility(checks, 0)) return;
    COffScreenSketches offScreen(1, kBildBreite, kBildHoehe);
    graph2d::Canvas* const saved2D = m_p2DGraph;
    graph3d::Canvas* const saved3D = m_p3DGraph;
    m_p2DGraph = offScreen.View2D(0);
    m_p3DGraph = offScreen.View3D();
    // The axes and the stored view the preview's 3D page has.
    if (m_p3DGraph) SetSketchAxes3D(*m_p3DGraph);
    offScreen.RestoreView3D(steu.perspektive3d);
    // Save2DPicture and Save3DPicture draw into these canvases and write
    // beside the position; the 3D sketch sizes its texts by the 2D canvas.
    if (steu.skizze2d && m_p2DGraph) steu.skizze2d_datei = Save2DPicture(m_p2DGraph, 1);
    if (steu.skizze3d && m_p3DGraph) steu.skizze3d_datei = Save3DPicture(m_p3DGraph, 1);
    m_p2DGraph = saved2D;
    m_p3DGraph = saved3D;
}
