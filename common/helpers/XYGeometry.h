#pragma once
// Conversions between the plain point records and the geometry objects
// (point, line, plane, polygon, polygon area). Every XYZ made carries eps 0.0001.
#include "geometry/CGVPolygon.h"
#include "geometry/CGVVieleck.h"
#include "helpers/XYRecords.h"

CGVPunkt PunktFromXYZ(XYZ p);
XYZ XYZFromPunkt(CGVPunkt p);
// Origin a, direction b - a.
CGVGerade GeradeFromXYZ(XYZ a, XYZ b);
// Origin a, axis vectors b - a and c - a.
CGVEbene EbeneFromXYZ(XYZ a, XYZ b, XYZ c);
// The polygon area of the points in the plane through the first three; an
// empty area for fewer than three points.
CGVVieleck VieleckFromXYZVector(XYZVector points);
// Origin, origin + direction.
XYZVector GeradeToXYZVector(CGVGerade line);
// Origin, origin + first axis, origin + second axis.
XYZVector EbeneToXYZVector(CGVEbene plane);
// The outline points, one point per arc segment.
XYZVector PolygonToXYZVector(CGVPolygon polygon);
