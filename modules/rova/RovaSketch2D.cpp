// The data object's 2D sketch in the preview's 2D view: the outline the
// sketch leaves in the position, then the sketch itself (rovacalc/
// RovaSketch.h) with the view's picking switched off for it.
#include "graphics/CQuorvis2D.h"
#include "rova/CRovaData.h"
#include "rovacalc/RovaSectionOutline.h"
#include "rovacalc/RovaSketch.h"

void CRovaData::Draw2D(int) {
    UpdateColors();
    CQuorvis2D* v = m_pGraph2D;
    if (!v) return;
    RovaKeepSketchOutline(rec);
    RovaStartSketch2D(*v);
    v->SetPickMode(0);
    RovaDrawSketch2D(rec.ein, rec.view, *v);
}

void CRovaData::EstimateDimensions(float* values, float* ratios, int n, float defaultValue) {
    RovaEstimateDimensions(values, ratios, n, defaultValue);
}

void CRovaData::OnGraphHover(long, double, double) {
    if (m_pGraph2D) m_pGraph2D->SetHoverText("");
}
