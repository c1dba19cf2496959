#pragma once
// Moving, turning, mirroring and scaling whole point lists before they are
// drawn, and comparisons of 3D polygons. The array forms work on a plain
// array of count points.
#include "helpers/XYRecords.h"

// Counter-clockwise (y up) about the centre; an angle of exactly 0 changes nothing.
void RotateAbout(XYVector& points, XY centre, double angle);
void RotateAboutPointArray(XY* points, int count, XY centre, double angle);
// About the origin, then moved by (dx, dy).
void RotateTranslate(XYVector& points, double angle, double dx, double dy);
void RotateTranslatePointArray(XY* points, int count, double angle, double dx, double dy);
void ScaleAbout(XYVector& points, XY centre, double factor);
void ScaleAboutXY(XYVector& points, XY centre, double factorX, double factorY);
// The factors are factors.x, .y, .z; every eps stays as it was.
void ScaleXYZAbout(XYZVector& points, XYZ centre, XYZ factors);
// x becomes a - x with the x flag, y becomes b - y with the y flag, where
// (a, b) is the reference: a = width of a sketch turns it within that width.
void MirrorPoints(XYVector& points, XY reference, BOOL flagY, BOOL flagX);
void MirrorPointArray(XY* points, int count, XY reference, BOOL flagY, BOOL flagX);
// Turns every point about the x axis, then the y axis, then the z axis
// (right-handed, radians; angles up to 1e-6 count as 0); coordinates of
// magnitude up to 1e-15 become exactly 0 and every eps becomes 1e-4.
void RotateXYZArray(XYZ* points, int count, double angleX, double angleY, double angleZ);

// The point that percentage of the way from p1 to p2 (eps 1e-4); outside 0
// to 100 it extrapolates.
XYZ XYZAtPercent(XYZ p1, XYZ p2, double percentage);
// The different x (y) values in order of first appearance, equal meaning
// equal at four decimals. The output is emptied first.
void DistinctX(XYVector points, DBLVector& values);
void DistinctY(XYVector points, DBLVector& values);
// Whether both lists describe the same closed polygon (at least 3 points),
// starting anywhere and running either way; coordinates match when they
// differ by less than the first list's point's eps.
bool IsSamePolygonXYZ(XYZVector first, XYZVector second);
// Whether every point lies in the plane of the first three: false for fewer
// than three points, true for exactly three, false when the first three lie
// on one line and more follow.
bool IsPlanarXYZ(XYZVector points);
