/*
 * Translates point records into geometry objects and back, with the two point conversions at the
 * bottom of the other functions. A geometry point takes over only x, y and z, so a record's own
 * eps is lost on the way in and a round trip comes back with the default one.
 */
#include "helpers/XYGeometry.h"

#include <vector>

CGVPunkt PunktFromXYZ(XYZ p) { return CGVPunkt(p.x, p.y, p.z); }

XYZ XYZFromPunkt(CGVPunkt p) { return MakeXYZ(p.m_x, p.m_y, p.m_z); }

CGVGerade GeradeFromXYZ(XYZ a, XYZ b) { return CGVGerade(PunktFromXYZ(a), PunktFromXYZ(b)); }

CGVEbene EbeneFromXYZ(XYZ a, XYZ b, XYZ c) { return CGVEbene(PunktFromXYZ(a), PunktFromXYZ(b), PunktFromXYZ(c)); }

CGVVieleck VieleckFromXYZVector(XYZVector points) {
    // Must come before the plane is built, because points[0] to points[2] are read without a
    // further check.
    if (points.size() < 3) return CGVVieleck();
    const CGVEbene plane = EbeneFromXYZ(points[0], points[1], points[2]);
    std::vector<CGVPunkt> corners;
    corners.reserve(points.size());
    for (const XYZ& p : points) corners.push_back(PunktFromXYZ(p));
    return CGVVieleck(plane, corners);
}

XYZVector GeradeToXYZVector(CGVGerade line) {
    return {XYZFromPunkt(line.GetOrigin()), XYZFromPunkt(line.GetEnd())};
}

XYZVector EbeneToXYZVector(CGVEbene plane) {
    const CGVPunkt origin = plane.m_Origin;
    // The axes are vectors relative to the origin; adding the origin turns them into points of the
    // plane.
    return {XYZFromPunkt(origin), XYZFromPunkt(origin + plane.m_U), XYZFromPunkt(origin + plane.m_V)};
}

XYZVector PolygonToXYZVector(CGVPolygon polygon) {
    std::vector<CGVPunkt> points;
    polygon.GetPointList(points, 1);
    XYZVector out;
    out.reserve(points.size());
    for (const CGVPunkt& p : points) out.push_back(XYZFromPunkt(p));
    return out;
}
