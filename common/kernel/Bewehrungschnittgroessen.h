#pragma once
// Design forces of the reinforcement of a plate or shell element at one point:
// the elastic stresses of the principal moments and normal forces are cut into
// layers, and each layer force is split into two reinforcement directions (xsi
// and eta, not necessarily orthogonal) and a concrete strut.

// Result codes of Bewehrungschnittgroessen.
constexpr int kBsgBerechnet = 0;
constexpr int kBsgDickeZuKlein = 255;       // thickness 0.07 m or less
constexpr int kBsgXsiUngueltig = 254;       // |xsi direction| of 180 degrees or more
constexpr int kBsgEtaUngueltig = 253;       // |eta direction| of 180 degrees or more, or both alike
constexpr int kBsgKeineSchnittgroessen = 252;  // all principal values 0

// d: thickness (m); s: number of layers (1 or more); m12: principal moments
// (kNm/m); delta: direction of m_1 and of n_1 (degrees in, radians in
// [0, pi) out); n12: principal normal forces (kN/m); alpha00: directions of
// xsi and eta (degrees from the x axis). Out kraefte: normal force in xsi,
// in eta and in the struts (kN/m); momente: the same as moments (kNm/m),
// positive where they stretch the face on which the moments add to the
// membrane stresses. The outputs are 0 whenever the result is not 0, and
// delta is then left alone.
int Bewehrungschnittgroessen(double d, int s, const double* m12, double* delta, const double* n12,
                             const double* alpha00, double* kraefte, double* momente);

// Principal values of a plane state (xx, yy, xy): the larger first, and the
// direction 0.5 atan(2 xy / (xx - yy)) in radians (pi/4 or 3pi/4 when xx and
// yy are both below 0.001 in magnitude), which belongs to the first value
// when xx >= yy.
struct HauptwerteErg {
    double h1 = 0.0;
    double h2 = 0.0;
    double phi = 0.0;
};
HauptwerteErg Hauptwerte(double xx, double yy, double xy);
