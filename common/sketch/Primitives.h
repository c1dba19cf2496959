#pragma once
// Free drawing helpers of the graph controls that need no style: lines and
// polylines in 2D, edges, texts and extrusions of defined profiles in 3D,
// and the small view calls that are harmless with a null control.
#include <string>

#include "helpers/DrawColours.h"
#include "helpers/XYRecords.h"

namespace graph2d {
class Canvas;
}
namespace graph3d {
class Canvas;
}

// One line with the pen set in the control.
void DrawLine2D(graph2d::Canvas* view, double x1, double y1, double x2, double y2);
// Lines from each point to the next; not closed; fewer than two points draw nothing.
void DrawPolyline2D(graph2d::Canvas* view, XYVector points);
// One edge between two points.
void DrawLine3D(graph3d::Canvas* view, XYZ a, XYZ b);
// A text at the point in the control's current 3D colour and font.
void DrawText3D(graph3d::Canvas* view, XYZ point, const std::string& text);
// Extrudes defined profiles from one point to another; needs a control.
void ExtrudeProfiles3D(graph3d::Canvas* view, int startProfile, int endProfile, XYZ from, XYZ to);

// The visible world rectangle's corners as the control has it, nothing fitted; (0, 0) without a control.
XY GetViewWindowMin(graph2d::Canvas* view);
XY GetViewWindowMax(graph2d::Canvas* view);
// Fits the view to the drawing.
void FitGraph2D(graph2d::Canvas* view);
// Repaints, then shows the whole drawing again.
void RefreshGraph2D(graph2d::Canvas* view);
void RefreshGraph3D(graph3d::Canvas* view);
// The 3D background; -1 takes the program-wide 3D background colour.
void SetGraph3DBackground(graph3d::Canvas* view, int colour);
// An empty sketch with a title: cleared, an invisible unit frame, the caption at the left.
void PrepareTitledView(graph2d::Canvas* view, const std::string& title);
