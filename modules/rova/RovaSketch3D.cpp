// The data object's 3D sketch in the preview's 3D view (rovacalc/
// RovaSketch.h), with the kind's default names given to a position without
// any, as the 2D sketch gives them.
#include "graphics/CQuorvis3D.h"
#include "rova/CRovaData.h"
#include "rovacalc/RovaSectionOutline.h"
#include "rovacalc/RovaSketch.h"

void CRovaData::Draw3D(int) {
    UpdateColors();
    CQuorvis3D* v = m_pGraph3D;
    if (!v) return;
    RovaFillDefaultNames(rec.ein);
    RovaDrawSketch3D(rec.ein, rec.kept, rec.view, *v);
}
