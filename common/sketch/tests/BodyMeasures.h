#pragma once
// Areas and volumes of polygon bodies for the body tests, worked out from
// the faces alone: a wrong, missing or misplaced face shows as a wrong value.
#include <cmath>
#include <cstddef>

#include "helpers/XYRecords.h"

namespace bodies_test {

// Twice the area vector of a plane polygon (open or closed point list):
// the sum of the cross products of its fan about the first point.
inline XYZ AreaVector(const XYZVector& f) {
    XYZ n = MakeXYZ(0, 0, 0);
    for (std::size_t i = 1; i + 1 < f.size(); ++i) {
        const double ax = f[i].x - f[0].x, ay = f[i].y - f[0].y, az = f[i].z - f[0].z;
        const double bx = f[i + 1].x - f[0].x, by = f[i + 1].y - f[0].y, bz = f[i + 1].z - f[0].z;
        n.x += ay * bz - az * by;
        n.y += az * bx - ax * bz;
        n.z += ax * by - ay * bx;
    }
    return n;
}

inline double Area(const XYZVector& f) {
    const XYZ n = AreaVector(f);
    return std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z) / 2;
}

// Volume of a closed convex body given by faces first to last (both
// included), whatever way round each face runs: the sum of the pyramids
// from an inner point (the mean of the corners) to every face,
// area * distance / 3 = |N . (c - p0)| / 6 with N twice the area vector.
inline double ConvexVolume(const XYZVectorVector& faces, std::size_t first, std::size_t last) {
    double cx = 0, cy = 0, cz = 0;
    int corners = 0;
    for (std::size_t i = first; i <= last; ++i)
        for (const XYZ& p : faces[i]) cx += p.x, cy += p.y, cz += p.z, ++corners;
    if (corners == 0) return 0;
    cx /= corners, cy /= corners, cz /= corners;
    double volume = 0;
    for (std::size_t i = first; i <= last; ++i) {
        if (faces[i].empty()) continue;
        const XYZ n = AreaVector(faces[i]);
        const XYZ& p = faces[i][0];
        volume += std::fabs(n.x * (cx - p.x) + n.y * (cy - p.y) + n.z * (cz - p.z)) / 6;
    }
    return volume;
}

inline double ConvexVolume(const XYZVectorVector& faces) {
    return faces.empty() ? 0.0 : ConvexVolume(faces, 0, faces.size() - 1);
}

}  // namespace bodies_test
