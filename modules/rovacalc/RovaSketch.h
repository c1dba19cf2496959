#pragma once
// The 2D and 3D sketches of a cross-section position, drawn from its record
// on any canvas: the preview's graph controls, or a scene without a window.
// They read the record and change nothing in it; what the 2D sketch leaves
// in the position (its outline points, centroid and, in edge picking, its
// edge lengths) is stored by RovaKeepSketchOutline, which the data object
// calls before it draws. Colours are the sketch colours of the moment
// (g_DrawColors). A position without any open-dimension names is drawn with
// the names of its kind (RovaFillDefaultNames).
#include "graphscene/Canvas2D.h"
#include "graphscene/Canvas3D.h"
#include "rovacalc/RovaRecord.h"

// The interaction mode in which the engineer picks an edge of the 2D sketch
// (RovaViewState::m_nInteraktion).
constexpr int kRovaEdgePicking = 2;

// A 2D canvas emptied, with the section's axes: y to the right, z down.
void RovaStartSketch2D(graph2d::Canvas& view);

// The 2D sketch onto a started canvas: the axes (not for plate design), the
// section of its kind with dimension lines and caption, the edge
// reinforcement as bar circles (a plate its layers of bars instead), then
// the canvas shown. In edge picking the outline's edges are drawn tagged
// 2 i - 1 for edge i - 1 and the caption asks for an edge. False, with the
// canvas not shown, when the position's lists are shorter than its kind
// needs.
bool RovaDrawSketch2D(const RovaInput& in, const RovaViewState& view, graph2d::Canvas& canvas);

// What the 2D sketch leaves in the position, as its outline is built: the
// kind's default names where it has none (RovaFillDefaultNames), the
// outline points ("Punkte"), the centroid and, in edge picking, the edge
// lengths of circles, rings and T-beams. False, with only the names filled,
// when the outline cannot be built.
bool RovaKeepSketchOutline(RovaRecord& rec);

// The 3D sketch: the canvas emptied, the section extruded along the
// negative x axis with its dimension labels (a plate the unit element with
// its four layers of bars), the edge reinforcement as bar bodies and the
// loads of the current collective at the centroid the 2D sketch kept, then
// the canvas shown. False, with the canvas not shown, when the position's
// lists are shorter than its kind needs or the current collective's loads
// cannot be placed.
bool RovaDrawSketch3D(const RovaInput& in, const RovaKeptInput& kept, const RovaViewState& view,
                      graph3d::Canvas& canvas);
