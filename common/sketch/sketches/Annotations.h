#pragma once
// Guarded forwards with which the result sketches start a 2D or 3D drawing
// and switch on the 3D axes; each does nothing without a control. The
// arrows, dimensions and angle marks are members of CDrawStyle.
#include <string>

#include "winsys/windef.h"

namespace graph2d {
class Canvas;
}
namespace graph3d {
class Canvas;
}

void ClearGraph2D(graph2d::Canvas* view);
// The sketches pass 0, 1, 1.
void ClearGraph3D(graph3d::Canvas* view, BOOL resetView, BOOL removeObjects, BOOL removeMenu);
void ShowAxes3D(graph3d::Canvas* view, BOOL show, const std::string& xLabel, const std::string& yLabel,
                const std::string& zLabel);
