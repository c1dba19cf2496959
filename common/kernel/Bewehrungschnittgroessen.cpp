// Design forces of two skew reinforcement directions by a layer model: the
// linear elastic stresses over the thickness are integrated per layer, and
// the principal forces of each layer are carried by the two reinforcement
// directions and a strut along the bisector between them (the equilibrium of
// the "Schubfeld" after Baumann, which gives the classical n + |nxy| rule for
// orthogonal reinforcement).
#include "kernel/Bewehrungschnittgroessen.h"

#include <cassert>
#include <cmath>

#include "geometry/Angles.h"

namespace {

// Below this a layer force component, and the angle between a layer's
// principal direction and a reinforcement direction, count as zero.
constexpr double kKlein = 0.001;

double InRadiant(double grad) { return grad * kPi / 180.0; }

// Brings a direction (degrees) into [0, 180).
double Richtung0bis180(double grad) {
    double r = std::fmod(grad, 180.0);
    if (r < 0.0) r += 180.0;
    return r;
}

// Angle between a reinforcement direction and the first principal direction
// of a layer, as a direction in [0.001, pi): the strut must lie on the
// bisector that belongs to the directions taken in this range, otherwise it
// is turned by 90 degrees and carries tension.
double Zwischenwinkel(double a) {
    if (std::fabs(a) < kKlein) return kKlein;
    if (a < 0.0) a += kPi;
    if (a >= kPi) a -= kPi;
    return a < kKlein ? kKlein : a;
}

struct Schicht {
    double fx = 0.0, fy = 0.0, fxy = 0.0;  // layer forces (kN/m)
    double z = 0.0;                         // lever arm from the middle plane towards face 0 (m)
};

// Force of one stress component over a layer of thickness h with the values
// u at its upper and w at its lower point, and the position of that force
// measured from the layer's upper point.
void Trapez(double u, double w, double h, double& kraft, double& lage) {
    kraft = 0.0;
    lage = 0.5 * h;
    if (u == -w) return;
    const double t = (2.0 * w + u) * h / (3.0 * (w + u));
    if (std::fabs(t) > h) return;
    kraft = (u + w) / 2.0 * h;
    lage = t;
}

}  // namespace

HauptwerteErg Hauptwerte(double xx, double yy, double xy) {
    HauptwerteErg e;
    const double mitte = (xx + yy) / 2.0;
    const double r = std::sqrt(std::pow((xx - yy) / 2.0, 2) + xy * xy);
    e.h1 = mitte + r;
    e.h2 = mitte - r;
    const double quotient = (xx != yy) ? 2.0 * xy / (xx - yy) : 2.0 * xy * 1e12;
    e.phi = 0.5 * std::atan(quotient);
    if (std::fabs(xx) < kKlein && std::fabs(yy) < kKlein) e.phi = xy >= 0.0 ? kPi / 4.0 : 3.0 * kPi / 4.0;
    return e;
}

int Bewehrungschnittgroessen(double d, int s, const double* m12, double* delta, const double* n12,
                             const double* alpha00, double* kraefte, double* momente) {
    assert(m12 && delta && n12 && alpha00 && kraefte && momente);
    assert(s >= 1);
    for (int i = 0; i < 3; ++i) kraefte[i] = momente[i] = 0.0;

    if (d <= 0.07) return kBsgDickeZuKlein;
    if (std::fabs(alpha00[0]) >= 180.0) return kBsgXsiUngueltig;
    if (std::fabs(alpha00[1]) >= 180.0) return kBsgEtaUngueltig;
    // Compared as directions: -30 and 150 degrees are the same bars.
    const double xsiGrad = Richtung0bis180(alpha00[0]);
    const double etaGrad = Richtung0bis180(alpha00[1]);
    if (xsiGrad == etaGrad) return kBsgEtaUngueltig;
    if (m12[0] == 0.0 && m12[1] == 0.0 && n12[0] == 0.0 && n12[1] == 0.0) return kBsgKeineSchnittgroessen;

    const double ax = InRadiant(xsiGrad);
    const double ae = InRadiant(etaGrad);
    const double psiM = InRadiant(Richtung0bis180(delta[0]));
    const double psiN = InRadiant(Richtung0bis180(delta[1]));
    delta[0] = psiM;
    delta[1] = psiN;

    // Stresses of the two faces (kN/m²); the moments add on face 0.
    const double cm = std::cos(psiM), sm = std::sin(psiM);
    const double cn = std::cos(psiN), sn = std::sin(psiN);
    const double w = d * d / 6.0;
    const double sxn = (n12[0] * cn * cn + n12[1] * sn * sn) / d;
    const double syn = (n12[0] * sn * sn + n12[1] * cn * cn) / d;
    const double txn = std::sin(2.0 * psiN) * (n12[0] - n12[1]) / 2.0 / d;
    const double sxm = (m12[0] * cm * cm + m12[1] * sm * sm) / w;
    const double sym = (m12[0] * sm * sm + m12[1] * cm * cm) / w;
    const double txm = std::sin(2.0 * psiM) * (m12[0] - m12[1]) / 2.0 / w;
    const double flaeche0[3] = {sxn + sxm, syn + sym, txn + txm};
    const double flaeche1[3] = {sxn - sxm, syn - sym, txn - txm};
    auto punkt = [&](int k, int i) { return flaeche0[k] + (flaeche1[k] - flaeche0[k]) * i / s; };

    const double h = d / s;
    for (int b = 1; b <= s; ++b) {
        Schicht sch;
        double* f[3] = {&sch.fx, &sch.fy, &sch.fxy};
        double lageSumme = 0.0;
        for (int k = 0; k < 3; ++k) {
            double lage = 0.0;
            Trapez(punkt(k, b - 1), punkt(k, b), h, *f[k], lage);
            lageSumme += (b - 1) * h + lage;
        }
        sch.z = d / 2.0 - lageSumme / 3.0;

        // Principal forces of the layer; phi is the direction of F1. The
        // quarter turn applies whenever fy exceeds fx (then the larger value
        // lies near y): a layer whose fx or fy happens to be close to zero is
        // no exception, or its force would go to the wrong bars and the
        // result would depend on the axes the forces are given in.
        const HauptwerteErg hw = Hauptwerte(sch.fx, sch.fy, sch.fxy);
        const double f1 = hw.h1, f2 = hw.h2;
        double phi = hw.phi;
        const bool beideKlein = std::fabs(sch.fx) < kKlein && std::fabs(sch.fy) < kKlein;
        if (!beideKlein && sch.fy > sch.fx) phi += kPi / 2.0;

        const double S = Zwischenwinkel(ax - phi);
        const double V = Zwischenwinkel(ae - phi);
        const double theta = (S + V) / 2.0;
        const double nenner = std::sin(V - S);
        const double axi = (f1 * std::sin(V) * std::sin(theta) + f2 * std::cos(V) * std::cos(theta)) /
                           (std::sin(theta - S) * nenner);
        const double aeta = (f1 * std::sin(S) * std::sin(theta) + f2 * std::cos(S) * std::cos(theta)) /
                            (std::sin(V - theta) * nenner);
        auto q = [](double x) { return x * x; };
        double strebe = f1 * q(std::cos(theta)) + f2 * q(std::sin(theta)) - axi * q(std::cos(theta - S)) -
                        aeta * q(std::cos(V - theta));
        if ((axi < 0.0) != (aeta < 0.0)) {
            // One direction would be compressed: the strut takes the layer's
            // compression alone, in the direction that leaves the other bars
            // in tension.
            const double gamma = axi < 0.0 ? V : S;
            if (f1 == 0.0) {
                // No tensile principal force: the limit F1 -> 0 puts the whole
                // of F2 into the strut and nothing into the bars.
                strebe = f2;
            } else {
                const double thetaS = gamma < 1e-8 ? kPi / 2.0 : std::atan(-(f2 / f1) / std::tan(gamma));
                const double aStrich = f2 / (q(std::cos(gamma)) * f2 / f1 + q(std::sin(gamma)));
                strebe = f1 * q(std::cos(thetaS)) + f2 * q(std::sin(thetaS)) - aStrich * q(std::cos(thetaS - gamma));
            }
        }

        kraefte[0] += axi;
        kraefte[1] += aeta;
        kraefte[2] += strebe;
        momente[0] += axi * sch.z;
        momente[1] += aeta * sch.z;
        momente[2] += strebe * sch.z;
    }

    // A vanishing design moment is handed on as a nominal 1 kNm/m.
    for (int i = 0; i < 2; ++i)
        if (std::fabs(momente[i]) < kKlein) momente[i] = 1.0;
    return kBsgBerechnet;
}
