#pragma once
// The fixed points, lines and planes every geometry user refers to; built
// when the library is loaded, never changed. g_GeoPlaneXY is the reference
// plane in which plain 2D angles are measured.
#include "geometry/CGVEbene.h"

extern const CGVPunkt g_GeoOrigin;
extern const CGVGerade g_GeoZeroLine;   // degenerate, at the origin
extern const CGVEbene g_GeoZeroPlane;   // degenerate, at the origin
extern const CGVEbene g_GeoPlaneXY;     // normal +z
extern const CGVEbene g_GeoPlaneYZ;     // normal +x
extern const CGVEbene g_GeoPlaneZX;     // normal +y
