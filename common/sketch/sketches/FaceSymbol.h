#pragma once
// The face symbol in 2D: a round smiling face with two ears, drawn with a
// style of its own. The 3D form is a member of CDrawStyle.
namespace graph2d {
class Canvas;
}

// The face of diameter size about (x, y); clear first and refresh at the end
// when asked. Nothing without a control.
void DrawFaceSymbol2D(graph2d::Canvas* view, double x, double y, double size, bool clear, bool refresh);
