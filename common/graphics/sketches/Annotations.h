#pragma once
// Guarded forwards with which the result sketches start a 2D or 3D drawing
// and switch on the 3D axes; each does nothing without a control. The
// arrows, dimensions and angle marks are members of CDrawStyle.
#include <string>

#include "winsys/windef.h"

class CQuorvis2D;
class CQuorvis3D;

void ClearGraph2D(CQuorvis2D* view);
// The sketches pass 0, 1, 1.
void ClearGraph3D(CQuorvis3D* view, BOOL resetView, BOOL removeObjects, BOOL removeMenu);
void ShowAxes3D(CQuorvis3D* view, BOOL show, const std::string& xLabel, const std::string& yLabel,
                const std::string& zLabel);
