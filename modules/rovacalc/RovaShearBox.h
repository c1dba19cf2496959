#pragma once
// The substitute hollow box for shear and torsion: its reference size d_m,
// its wall t_eff with the divisor d_m / t_eff, and the centre line of its
// wall. The shear dialog, the main dialog's default box and the calculation
// build it here alike; under SIA 262 the calculation designs with the wall
// the code allows (at most d_m / 8), whatever wall the position stores, so
// that a position calculated without its dialogs designs the box the
// dialogs would have made.
#include <vector>

#include "rovacalc/RovaRecord.h"

// The box's reference size d_m (cm), the smaller of the section's two
// sizes: a rectangle's height and width (edge values 0 and 1), a T-beam's
// web width and total height ("bs"; "hpl" + "hvl" + "hs"), a circle's or
// ring's outer diameter; 0 for the kinds without reference sizes.
double RovaShearReferenceSize(const RovaInput& d);

// The divisor of a wall typed for d_m, rounded to the nearest whole number
// (30 / 4 = 7.5 gives 8); 0 for a wall not above 0 or no d_m.
int RovaShearDivisor(double dm, double teff);

// SIA 262 4.3.5: the wall of the substitute box is at most d_m / 8.
// Whether the divisor n and the wall t break it (n below 8, or t above
// d_m / 8); false for the other codes.
bool RovaSiaWallTooThick(const RovaInput& d, int n, double teff);

// The centre line of the box's wall for the wall thickness teff (cm), in the
// position's coordinates (y across, z 0 at the top and negative downwards):
// 4 points for a rectangle and a T-beam (the T-beam's box widening with its
// web haunches), 20 on a circle for circles and rings. False, with no
// points, for a kind without a box and for a ring whose centre line would
// lie inside its hole.
bool RovaShearBoxPoints(const RovaInput& d, double teff, std::vector<double>& py, std::vector<double>& pz);

// The box a calculation designs with: the stored one, or under SIA 262,
// when the stored wall is thicker than d_m / 8 or its divisor below 8, the
// wall d_m / 8 with its centre line (none for a ring whose hole it would
// cut), and what was stored beside it.
struct RovaShearBox {
    double dm = 0.0;    // reference size (cm)
    int divisor = 0;    // "SchubDm" as designed
    double teff = 0.0;  // wall (cm) as designed
    std::vector<double> py, pz;
    bool corrected = false;  // SIA 262: the stored wall gave way to d_m / 8
    int storedDivisor = 0;
    double storedTeff = 0.0;
};
RovaShearBox RovaDesignShearBox(const RovaInput& d);
