#pragma once
// The module frame's help for the graph controls of the modules: waiting and
// no-results captions, sketch-option context menus, sketches saved as
// pictures for the output document, and the drawing of result diagrams.
#include <string>

#include "basedata/CBaseData.h"
#include "ui/SketchDisplaySettings.h"

namespace graph2d {
class Canvas;
}
namespace graph3d {
class Canvas;
}

// Caption "Position wird gerechnet..." / "Es liegen keine Rechenergebnisse vor..."; nothing for no control.
void ShowCalculatingMessage(graph2d::Canvas* graph);
void ShowNoResultsMessage(graph2d::Canvas* graph);
// The view emptied but for a note: the check chosen has no result sketch.
void ShowNoSketchMessage(graph2d::Canvas* graph);

// Flags of the sketch options in menu order: dimensions, font size, and the
// twelve options from "Köcherloch sichtbar" to "Fundament transparent zeichnen".
struct SketchOptionFlags {
    BOOL flags[14] = {};
};
// The 19 result graphics 1030 to 1048 a results menu offers.
struct ResultOptionFlags {
    BOOL flags[19] = {};
};
void AppendSketchOptions2D(graph2d::Canvas* graph, const SketchDisplaySettings& settings, const SketchOptionFlags& flags);
void AppendSketchOptions3D(graph3d::Canvas* graph, const SketchDisplaySettings& settings, const SketchOptionFlags& flags);
void AppendResultOptions2D(graph2d::Canvas* graph, const SketchDisplaySettings& settings, const SketchOptionFlags& flags,
                           const ResultOptionFlags& results);

// An arrow of the length along the angle (degrees) ending at (x, y); kind 0 draws nothing.
void DrawResultArrow(graph2d::Canvas* graph, double x, double y, double length, int kind, double angleDeg);

// Result diagrams of a result item.
void DrawDiagram2D(graph2d::Canvas* graph, CBaseData::CResult& item);
void DrawDiagram3D(graph3d::Canvas* graph, const CBaseData::CResult& item);
void DrawOnMember(graph2d::Canvas* graph, CBaseData::CResult& item, int withLabels, int withArrows);
