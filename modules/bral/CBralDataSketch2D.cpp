// The corbel's 2D sketch in the preview: the calculation library draws it
// from the geometry (bralcalc/BralSketch.h); the data object hands it its
// control, its lettering and the sketch menu, and refreshes what the
// preview shows.
#include "bral/CBralData.h"
#include "bralcalc/BralSketch.h"
#include "dialogkit/CBaseDataGraphics.h"
#include "graphics/CQuorvis2D.h"
#include "graphscene/Canvas2D.h"
#include "graphscene/Canvas3D.h"

namespace {

// Sketch option flags in menu order: font size at 1, "Skizze in
// Ausgabedokument übernehmen" (menu id 150) at index 10.
constexpr int kOptionFontSize = 1;
constexpr int kOptionSketchToOutput = 10;
constexpr int kMenuSketchToOutput = 150;

}  // namespace

void CBralData::FillSketchDimensions(SketchDimensions& dims) {
    bralcalc::FillSketchDimensions(bralcalc::PlainGeometry(geom), dims);
}

void CBralData::BuildSketchPoints(SketchPointTable& points, SketchDimensions dims) {
    bralcalc::BuildSketchPoints(points, dims);
}

bralcalc::SketchOptions CBralData::SketchOptions() const {
    bralcalc::SketchOptions options;
    options.fontScale2D = steu.schriftgrad2d;
    options.fontScale3D = steu.schriftgrad3d;
    options.dimensions3D = steu.bemassung3d != 0;
    return options;
}

void CBralData::Draw2D(int) {
    if (!m_p2DGraph) return;
    bralcalc::SketchOptions options = SketchOptions();
    options.menu2D = [this](graph2d::Canvas& g) {
        SketchDisplaySettings settings;
        settings.fontScale2D = steu.schriftgrad2d;
        settings.flags2D[kMenuSketchToOutput] = steu.skizze2d;
        SketchOptionFlags flags;
        flags.flags[kOptionFontSize] = TRUE;
        flags.flags[kOptionSketchToOutput] = TRUE;
        AppendSketchOptions2D(&g, settings, flags);
    };
    bralcalc::DrawSketch2D(bralcalc::PlainGeometry(geom), options, *m_p2DGraph);
}

void CBralData::Redraw(int flag) {
    if (!m_pPreviewDlg) return;
    if (m_pMainDlg) m_pMainDlg->ShowOutputSwitches();
    UpdateColors();
    switch (m_pPreviewDlg->SelectedTab()) {
        case BralPreviewWindow::kTab3D:
            Draw3D(flag);
            break;
        case BralPreviewWindow::kTab2D:
            Draw2D(flag);
            break;
        case BralPreviewWindow::kTabResult:
            DrawResultSketch(m_nCurResult);
            break;
        default:
            break;
    }
    if (!m_p2DGraph) return;
    for (CWnd* control : {dynamic_cast<CWnd*>(m_p2DGraph), dynamic_cast<CWnd*>(m_p3DGraph),
                          static_cast<CWnd*>(m_pResultGraph)})
        if (control && control->GetSafeHwnd()) control->Invalidate(TRUE);
}
