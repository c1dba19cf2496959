#pragma once
// Free drawing helpers of the graph controls that need no style: lines and
// polylines in 2D, edges, texts and extrusions of defined profiles in 3D,
// and the small view calls that are harmless with a null control.
#include <string>

#include "helpers/DrawColours.h"
#include "helpers/XYRecords.h"

class CQuorvis2D;
class CQuorvis3D;

// One line with the pen set in the control.
void DrawLine2D(CQuorvis2D* view, double x1, double y1, double x2, double y2);
// Lines from each point to the next; not closed; fewer than two points draw nothing.
void DrawPolyline2D(CQuorvis2D* view, XYVector points);
// One edge between two points.
void DrawLine3D(CQuorvis3D* view, XYZ a, XYZ b);
// A text at the point in the control's current 3D colour and font.
void DrawText3D(CQuorvis3D* view, XYZ point, const std::string& text);
// Extrudes defined profiles from one point to another; needs a control.
void ExtrudeProfiles3D(CQuorvis3D* view, int startProfile, int endProfile, XYZ from, XYZ to);

// The visible world rectangle's corners as the control has it, nothing fitted; (0, 0) without a control.
XY GetViewWindowMin(CQuorvis2D* view);
XY GetViewWindowMax(CQuorvis2D* view);
// Fits the view to the drawing.
void FitGraph2D(CQuorvis2D* view);
// Repaints, then shows the whole drawing again.
void RefreshGraph2D(CQuorvis2D* view);
void RefreshGraph3D(CQuorvis3D* view);
// The 3D background; -1 takes the program-wide 3D background colour.
void SetGraph3DBackground(CQuorvis3D* view, int colour);
// An empty sketch with a title: cleared, an invisible unit frame, the caption at the left.
void PrepareTitledView(CQuorvis2D* view, const std::string& title);
