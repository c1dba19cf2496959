#pragma once
// Point lists of two 2D patterns that the sketches draw: a zigzag (spring)
// line between two points and masonry laid in running bond.
#include "helpers/XYRecords.h"

// Appends p1, n tooth points and p2 (n + 2 points) to out. The teeth stand
// across the line at steps of |p2 - p1| / n, the first to the left of the
// direction p1 -> p2; amplitude 0 or less: twice the step.
void MakeZigzagLine(XYVector& out, XY p1, XY p2, int teeth, double amplitude);

// The bricks of the rectangle x1, y1 - x2, y2 (corners in any order), rows
// from the smaller y, each brick as (smaller x and y, larger x and y).
// brickLength below 0 takes 2 x brickHeight. Empty when brickHeight or
// brickLength is 0, and when brickHeight or the joint is negative (the rows or
// bricks would never reach the far edge).
XYPairVector MakeBrickPattern(double x1, double y1, double x2, double y2, double brickHeight, double brickLength,
                              double joint);
