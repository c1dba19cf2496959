// The data object's six drawings: each draws the record's sketch
// (litocalc/LitoSketch.h) into the control it is given.
#include "graphscene/Canvas2D.h"
#include "graphscene/Canvas3D.h"
#include "lito/CLitoData.h"
#include "litocalc/LitoSketch.h"

// A null view draws nothing, as in the other five drawings. Any nonzero withLoads counts as true.
void CLitoData::DrawSlabSystem(graph2d::Canvas* view, BOOL withLoads) {
    if (view) LitoDrawSlabSystem(*view, m_rissBem.ein, withLoads != FALSE);
}

// The flag is ignored, so the TRUE that Draw2D passes has no effect on a wall.
void CLitoData::DrawWallSystem(graph2d::Canvas* view, BOOL) {
    if (view) LitoDrawWallSystem(*view, m_rissBem.ein);
}

void CLitoData::DrawSlab3D(graph3d::Canvas* view) {
    if (view) LitoDrawSlab3D(*view, m_rissBem.ein);
}

void CLitoData::DrawWall3D(graph3d::Canvas* view) {
    if (view) LitoDrawWall3D(*view, m_rissBem.ein);
}

// Unlike the system sketches, this one also needs the results in erg, so they have to be
// calculated or read beforehand.
void CLitoData::DrawSlabReinforcement(graph2d::Canvas* view) {
    if (view) LitoDrawSlabReinforcement(*view, m_rissBem.ein, m_rissBem.erg);
}

void CLitoData::DrawWallReinforcement(graph2d::Canvas* view) {
    if (view) LitoDrawWallReinforcement(*view, m_rissBem.ein, m_rissBem.erg);
}
