#pragma once
// The bending-moment diagram of a single span fitted into a rectangle.
#include <string>

#include "helpers/XYRecords.h"

namespace graph2d {
class Canvas;
}

// The span runs from corner1.x to corner2.x; the area always fills the
// rectangle, on the side the sign of the maximum moment maxM (kNm) chooses;
// its maximum lies xM (m) from the left end of the span length L (m). With
// grid a background grid of 8 x 12 lines; fillColour 0 leaves the area
// unfilled; th is the text height and the arrow size. Draws with a style of
// its own; nothing for L = 0 or corners of equal x.
void DrawMomentCurve(graph2d::Canvas* view, XY corner1, XY corner2, double L, double xM, double maxM, BYTE grid,
                     int fillColour, const std::string& leftLabel, const std::string& rightLabel, double th,
                     BYTE endArrows);
