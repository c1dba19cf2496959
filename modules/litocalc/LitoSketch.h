#pragma once
// The sketches of a watertight-concrete position, drawn from its record's
// parts on any drawing surface: the system sketches of a base slab (with its
// bearing and, when asked, its loads and water level) and of a wall on a
// base slab, their 3D sketches, and the reinforcement sketch of each. The
// preview draws them into its controls, the report onto canvases of its own.
#include <string>

#include "litocalc/LitoRecord.h"

namespace graph2d {
class Canvas;
}
namespace graph3d {
class Canvas;
}

// Lengths in m. The system and 3D sketches neither clear nor repaint the
// canvas; the reinforcement sketches clear it, fit the view and repaint.
// Geometry below 0.001 m draws nothing.
void LitoDrawSlabSystem(graph2d::Canvas& view, const RissEingabe& in, bool withLoads);
void LitoDrawWallSystem(graph2d::Canvas& view, const RissEingabe& in);
void LitoDrawSlab3D(graph3d::Canvas& view, const RissEingabe& in);
void LitoDrawWall3D(graph3d::Canvas& view, const RissEingabe& in);
// The cross-section with its tension zones and bars, and the results of the
// last calculation beside it.
void LitoDrawSlabReinforcement(graph2d::Canvas& view, const RissEingabe& in, const RissErgebnis& erg);
void LitoDrawWallReinforcement(graph2d::Canvas& view, const RissEingabe& in, const RissErgebnis& erg);

// The report's pictures: the system view (with the slab's loads for Loads)
// and the reinforcement.
enum class LitoPicture { System, Loads, Reinforcement };
// The pixel size of a report picture.
constexpr int kLitoPictureWidth = 640;
constexpr int kLitoPictureHeight = 480;
// A report picture on the canvas as the report shows it: the canvas cleared,
// the sketch of the member drawn, the view fitted to it with a margin around
// it and repainted.
void LitoDrawReportPicture(graph2d::Canvas& view, LitoPicture picture, const RissEingabe& in,
                           const RissErgebnis& erg);
