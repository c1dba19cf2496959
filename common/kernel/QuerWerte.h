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

// Bar line along the edge P1 -> P2 (P2 -> P1 when reverse is non-zero), inset
// by c at both ends and offset by c to the side, in output coordinates with y
// negated: start (ya, za), end (ye, ze), step (dy, dz). Returns the number of
// bars for spacing s, 0 without spacing (s <= 0; ends set, step 0), -1 for an
// edge shorter than 0.001.
int TrafoKante(double y1, double z1, double y2, double z2, double& ya, double& za, double& ye, double& ze,
               double& dy, double& dz, double c, double s, int reverse);
