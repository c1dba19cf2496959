#include "geometry/GeoConstants.h"

// One translation unit, so that they are built in this order.
const CGVPunkt g_GeoOrigin(0.0, 0.0, 0.0);
const CGVGerade g_GeoZeroLine(g_GeoOrigin, g_GeoOrigin);
const CGVEbene g_GeoZeroPlane(g_GeoOrigin, g_GeoOrigin, g_GeoOrigin);
const CGVEbene g_GeoPlaneXY(0, g_GeoOrigin);
const CGVEbene g_GeoPlaneYZ(2, g_GeoOrigin);
const CGVEbene g_GeoPlaneZX(1, g_GeoOrigin);
