#pragma once
// Polygon computations around a section: gross section values of an outline
// with holes, removal of coincident points, and the line along a section edge
// on which reinforcement bars are placed. Units are those of the points (cm).

// Gross section values of an outline with holes.
struct QuerWerteRec {
    double ys = 0.0;  // centroid
    double zs = 0.0;
    double ymin = 0.0;  // extremes of the outline points (holes not included)
    double zmin = 0.0;
    double ymax = 0.0;
    double zmax = 0.0;
    double iy = 0.0;     // second moment about the centroidal axis parallel to y
    double iz = 0.0;     // second moment about the centroidal axis parallel to z
    double a = 0.0;      // area, outline minus holes
    double u = 0.0;      // perimeter of the outline
    double uausp = 0.0;  // perimeter of all holes together
};

// Section values of the closed outline (n points) and holes (hole k's points
// in block k of auspY/auspZ, 20 apart). Holes count with their own sense of
// rotation, negative for the hole polygons of the outline functions. Returns 0.
int QuerWerte(QuerWerteRec& rec, int n, const double* y, const double* z, int nausp, const int* auspAnz,
              const double* auspY, const double* auspZ);

// Removes, in place, every point closer than 0.001 to its predecessor (the
// first point always stays); returns the new count.
int EntferneDoppelpunkte(int n, double* y, double* z);

// Copies n points stored as 2n doubles.
void KopierePunkte(const double* quelle, double* ziel, int n);

void Tausche(double& a, double& b);

// The rounding of a bar spacing as it is typed and shown, to two decimals
// (cm): a spacing stands for every value within half a unit of its last
// digit. Bars that miss their room by no more than that fit, and bars whose
// axes lie that much closer than their diameter still lie side by side.
constexpr double kStabRundung = 0.005;

// Number of bars on a line of length d at spacing s (both cm, s > 0): one
// more than the intervals that fit, each interval allowed the rounding of
// the spacing (kStabRundung): 4 bars at 5.67 cm (17/3) fit 17.00 cm. 0 for a
// line shorter than 0 by more than the rounding, -1 for a length or spacing
// that is no finite number or a spacing not above 0; the count is cut at
// INT_MAX.
int StabAnzahl(double d, double s);

// Bar line along the edge P1 -> P2 (P2 -> P1 when reverse is non-zero), inset
// by c at both ends and offset by c to the side, in output coordinates with y
// negated: start (ya, za), end (ye, ze), step (dy, dz). Returns the number of
// bars for spacing s (StabAnzahl), 0 without spacing (s <= 0; ends set, step
// 0), -1 for an edge shorter than 0.001 or values that are no finite numbers.
int TrafoKante(double y1, double z1, double y2, double z2, double& ya, double& za, double& ye, double& ze,
               double& dy, double& dz, double c, double s, int reverse);
