#pragma once
// Column geometry and punching perimeters: effective depths and column-head
// zones, the outline of a perimeter at a distance from the loaded area by the
// rules of the record's design code (circle or sector, parts around the
// corners of a rectangle, polygon around a circular edge or corner column),
// its length less what openings shadow, and the loaded and enclosed areas.
// Axes: x along `Dicke`, y along `Breite` towards the side called "unten",
// origin at the column centre; lengths in cm.
#include "pexacalc/PexaRecord.h"

// Kinds of RechneUkr and RechneFlaeche.
enum PexaUmrissArt { kUmrissKreis = 0, kUmrissPolygon = 1, kUmrissTeile = 2 };

// Distance factor of the critical perimeter of a design code: 0.5 (DIN 1045,
// SIA 262), 1.5 (DIN 1045-1), 2.0 (EC2 and its annexes); 0 for another code.
double PexaKcrit(DesignCode norm);
bool PexaIstEc2(DesignCode norm);

// Column cases 4 to 6: a circular column, whose one size is its diameter `Dicke`.
bool PexaIstKreisstuetze(int fall);
// The column's `Breite` as the calculation takes it [cm]: a circular column's
// diameter `Dicke`, whatever width the position still stores; `Breite` else.
double PexaStuetzenBreite(const PexaEingabe& ein);

// Mean effective depth, distance factors and column-head zones from the input.
void RechneDma(PexaCalcRecord& r);

// Builds and stores the perimeter at k x dm from the loaded area (k <= 0: at
// kcrit); V is the load of the load case (SIA 262 only). Returns its length
// less the part openings shadow; with withAreas also writes Aload and Acrit.
double RechneRundschnitt(PexaCalcRecord& r, double V, double k, int withAreas);

// A record holding of the input and results only what RechneRundschnitt
// reads: the design code, the column case and its position, the slab, column,
// head and opening sizes (formulas as their values) and fcdGrenz; the head
// message counts as shown when the results say so. Perimeters built on it
// rewrite its own geometry and outline, so that a check measures them without
// touching the results it was taken from.
PexaCalcRecord PexaRundschnittAuszug(const PexaEingabe& ein, const PexaErgebnis& erg);

// The openings near the column: each one's shadow angle (SalAus), their sum
// (Sal), the arc they take at the critical distance (Slf, for the codes that
// do not cut the perimeter between the tangents) and their area (Fehlf).
// Returns the sum of the shadow angles [degrees].
double RechneAussparungen(const PexaEingabe& ein, PexaErgebnis& erg);
// The two directions from the column centre (x to the right, y downward, as
// the stored outline runs) between which opening i shadows the perimeter:
// false when the opening does not count or the code does not cut the
// perimeter between the opening's tangents (DIN 1045, SIA 262).
bool PexaOeffnungsSchatten(const PexaEingabe& ein, const PexaErgebnis& erg, int i, double& ax, double& ay, double& bx,
                           double& by);

// Part p of a rectangular outline with half-widths hx, hy at distance a.
void RundschnittEcke(const PexaEingabe& ein, PexaErgebnis& erg, int p, double hx, double hy, double a,
                     const double ex[4], const double ey[4], double a0, double alpha0);
// The polygon of a circular edge (kind 1) or corner (kind 2) column.
void RundschnittKreis(PexaErgebnis& erg, int kind, double r0, double s, double a, int q, const double ex[4],
                      const double ey[4], double a0, double alpha0);
// SIA 262: the load-introduction outline for the sketch.
void RundschnittSIA(PexaErgebnis& erg, int fall, int q, double dsd, double dsb, double D, double B);
// SIA 262: reduced load-introduction area and dimensions; returns the gross column area A0 [cm²].
double RechneLasteinleitung(const PexaEingabe& ein, const PexaErgebnis& erg, double V, double& ared, double& dsd,
                            double& dsb);

double RechneUkr(const PexaErgebnis& erg, int kind);
double RechneFlaeche(const PexaErgebnis& erg, int kind);
// Area of the closed piece of n vertices starting at vertex 10 x part.
double RechnePolygonflaeche(const PexaErgebnis& erg, int part, int n);

// The largest angle [degrees] between two corners of the rectangle (x1, y1),
// (x2, y2) seen from the origin, corners inside the tolerances left out; the
// two corners go to x, y. 0 (outputs unchanged) with fewer than two corners.
double OpeningShadowAngle(double x[2], double y[2], double x1, double y1, double x2, double y2, double tolX,
                          double tolY);
