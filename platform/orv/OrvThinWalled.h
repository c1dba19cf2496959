#pragma once
// Thin-walled values of the plates' mid-line model (cm): centroid and moments
// of the mid-lines, sectorial coordinates, warping constants and shear
// centre, and the torsion terms of a plate and of a rolled fillet.
#include <vector>

#include "orv/OrvOutline.h"

namespace orv::detail {

// The mid-line model of the plates: what thin-walled theory works on.
struct MidSegment {
    V a, b;
    double t;
    int na, nb;
};

struct MidValues {
    double A = 0, y0 = 0, z0 = 0, Iy = 0, Iz = 0, Iyz = 0;
};

MidValues midValues(const std::vector<MidSegment>& segs);

// Sectorial coordinates of an open (tree) mid-line model about a pole,
// normalised so that ∫ ω dA = 0.
std::vector<double> sectorial(const std::vector<MidSegment>& segs, int nodes, V pole, double area);

struct WarpingValues {
    double Iyw = 0, Izw = 0, Iw = 0;
    V shear;
};

// Warping products and constant about the shear centre of an open model.
WarpingValues warping(const std::vector<MidSegment>& segs, int nodes);

// Torsion constant of a rolled T-junction fillet (the root fillets of one
// web end), as in the rolled-section tables: alpha D^4.
double filletTorsion(double t, double s, double r);

// ∫ t³ ds / 3 over a length with linear thickness from ta to tb.
double stVenant(double length, double ta, double tb);

}  // namespace orv::detail
