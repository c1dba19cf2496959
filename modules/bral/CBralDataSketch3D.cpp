// The corbel's 3D sketch in the preview: the calculation library draws it
// from the geometry (bralcalc/BralSketch.h); the data object hands it its
// controls, its lettering and the sketch menu.
#include "bral/CBralData.h"
#include "bralcalc/BralSketch.h"
#include "dialogkit/CBaseDataGraphics.h"
#include "graphscene/Canvas3D.h"

namespace {

// Sketch option flags in menu order: dimensions 0, font size 1, "Skizze in
// Ausgabedokument übernehmen" (menu id 150) 10.
constexpr int kOptionDimensions = 0;
constexpr int kOptionFontSize = 1;
constexpr int kOptionSketchToOutput = 10;
constexpr int kMenuDimensions = 30;
constexpr int kMenuSketchToOutput = 150;

}  // namespace

void CBralData::SetSketchAxes3D(graph3d::Canvas& view) { bralcalc::SetSketchAxes3D(view); }

void CBralData::Draw3D(int) {
    if (!m_p3DGraph) return;
    bralcalc::SketchOptions options = SketchOptions();
    options.menu3D = [this](graph3d::Canvas& g) {
        SketchDisplaySettings settings;
        settings.fontScale3D = steu.schriftgrad3d;
        settings.flags3D[kMenuDimensions] = steu.bemassung3d;
        settings.flags3D[kMenuSketchToOutput] = steu.skizze3d;
        SketchOptionFlags flags;
        flags.flags[kOptionDimensions] = TRUE;
        flags.flags[kOptionFontSize] = TRUE;
        flags.flags[kOptionSketchToOutput] = TRUE;
        AppendSketchOptions3D(&g, settings, flags);
    };
    bralcalc::DrawSketch3D(bralcalc::PlainGeometry(geom), options, *m_p3DGraph, m_p2DGraph);
}
