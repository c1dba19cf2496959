#pragma once
// Plane geometry on the point records for sketches and the module frame:
// distances, polar offsets, line intersection, the parabola through three
// points, linear interpolation in a value table, and a coplanarity test.
#include "helpers/XYLine.h"
#include "helpers/XYRecords.h"

double DistanceXY(XY a, XY b);
// b - a.
XY DifferenceXY(XY a, XY b);
XY PolarPoint(double x, double y, double angle, double r);
// Parallel lines give infinite or undefined coordinates.
XY IntersectLines(XYLine first, XYLine second);

// The point at x1 + g on the parabola through the three points. The middle
// point is nudged by 0.01 where it shares an abscissa or ordinate with a
// neighbour; x1 must differ from x3.
XY ParabolaPoint(double x1, double y1, double x2, double y2, double x3, double y3, double g);
// Appends the first point and n points of that parabola, at steps of
// |x3 - x1| / n toward increasing x.
void ParabolaPoints(XY first, double x2, double y2, double x3, double y3, int n, XYVector* points);

// Ordinate at x by linear interpolation in a table of n ascending abscissae;
// 0 for x <= 0 or at or below the first abscissa, the last ordinate beyond
// the last abscissa, 0 for an empty table.
double InterpolateTable(int n, const double* xs, const double* ys, double x);

// Whether all points of both lists lie in the plane through the first three
// points of the first list (or, when it has fewer, of the second); FALSE when
// neither list has three points.
BOOL AllPointsInPlane(XYZVector first, XYZVector second);
