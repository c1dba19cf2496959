#pragma once
// Scale axes of the kernel's sketches: the axis line, ticks of three lengths
// at a step that suits the drawing scale, and number labels spaced by their
// measured size so that none overprints its neighbour; and a grid of dashed
// lines through the ticks of two such axes.
#include "kernel/KernelDraw.h"

// Orientations of DrawAxisWithTicks.
constexpr int kAxisHorizontal = 0;  // below the rectangle
constexpr int kAxisVertical = 1;    // left of the rectangle

// One axis for the values wmin to wmax at scale device units per value unit.
// The labelled ticks are those of the scale's label period, or of the
// smallest multiple of it (2, 5, 10, 20, ... times) at which neighbouring
// labels stand apart: the labels' measured width and a gap on the
// horizontal axis, their height and a gap on the vertical one.
// origin: the device coordinate of the value 0 along the axis (x for the
// horizontal axis, y for the vertical one); tickLength: the long tick's
// length reference; labelFactor multiplies the horizontal axis's labels;
// direction +1 or -1. points (capacity entries, may be null with capacity 0)
// receives the axis point of every half-period tick, and *count (may be null)
// the number recorded. A range below 0.001 draws nothing and leaves *count alone.
void DrawAxisWithTicks(HDC hdc, int left, int top, int right, int bottom, int origin, int orientation, double wmin,
                       double wmax, double scale, double labelFactor, int tickLength, int direction, POINT* points,
                       int* count, int capacity);

// A horizontal axis (label factor 0.01) and a vertical axis (label factor 1),
// both of direction +1, and a dashed grid line in grey 192 across the
// rectangle through each of the first 250 half-period ticks of each axis.
void DrawAxisGrid(HDC hdc, int left, int top, int right, int bottom, int originX, int originY, double xmin,
                  double xmax, double ymin, double ymax, double scaleX, double scaleY, int tickLength);
