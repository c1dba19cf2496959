// Plate and shell reinforcement at a node: principal values and design forces
// of every load case, then the strip designs of the xsi and eta directions.
#include "kernel/FlaeBemKnoten.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "geometry/Angles.h"
#include "kernel/Bewehrungschnittgroessen.h"
#include "kernel/CFlaeBemQuerschnitt.h"
#include "kernel/FlaeBem.h"
#include "kernel/KernelGlobals.h"
#include "kernel/KernelHelpers.h"
#include "kernel/MaterialWerte.h"

namespace {

// Work array: three input and three output values of the principal-value
// routine, then per load case the values below.
constexpr int kArbeitBasis = 9;
// Must equal the number of entries in Wert, or the blocks of neighbouring load cases would
// overlap.
constexpr int kJeLastfall = 12;
// Offsets into a load case's block. Haupt fills three cells in a row from kN1 and from kM1, so
// each pair of principal values must stay directly followed by its direction.
enum Wert { kN1, kN2, kRichtungN, kM1, kM2, kRichtungM, kXsiN, kEtaN, kStrebeN, kXsiM, kEtaM, kStrebeM };

// Load case 0 starts at cell 9 and load case 2 at 9 + 12 * 2 = 33, which leaves the cells below 9
// free for Haupt.
double* Arbeit(int lf) { return g_kernelWorkDoubles + kArbeitBasis + kJeLastfall * lf; }

// Principal values of (xx, yy, xy): first the one whose direction lies
// within 45 degrees of x, then the other, then that direction in degrees,
// where a direction below 0.01 degrees counts as 0.0001 degrees.
void Haupt(double xx, double yy, double xy, double* out) {
    // The first cells of the shared work array serve as scratch and are overwritten on every call.
    // The results are copied to out, which may lie in the same array from cell 9 on.
    double* a = g_kernelWorkDoubles;
    a[0] = xx;
    a[1] = yy;
    a[2] = xy;
    PrincipalValues(0, 3);
    out[0] = a[3];
    out[1] = a[4];
    double grad = a[5] * kRadToDeg;
    // Small negative angles also become +0.0001, so the direction handed on is never exactly zero.
    if (std::fabs(grad) < 0.01) grad = 0.0001;
    out[2] = grad;
}

// Principal values and design forces of load case lf into the work array;
// the code of the design forces.
int Bemessungskraefte(int lf, const double* sg, double d, const double* alpha00) {
    double* w = Arbeit(lf);
    Haupt(sg[0], sg[1], sg[2], w + kN1);
    Haupt(sg[3], sg[4], sg[5], w + kM1);
    const double m12[2] = {w[kM1], w[kM2]};
    const double n12[2] = {w[kN1], w[kN2]};
    // Moment direction first, normal force direction second, the reverse of the order in the
    // block. The local copy keeps the stored directions unchanged whatever the call does with
    // delta.
    double delta[2] = {w[kRichtungM], w[kRichtungN]};
    double kraefte[3], momente[3];
    const int code = Bewehrungschnittgroessen(d, kFlaeBemSchichten, m12, delta, n12, alpha00, kraefte, momente);
    w[kXsiN] = kraefte[0];
    w[kEtaN] = kraefte[1];
    w[kStrebeN] = kraefte[2];
    w[kXsiM] = momente[0];
    w[kEtaM] = momente[1];
    w[kStrebeM] = momente[2];
    return code;
}

// The thickness or a direction that the design forces refuse.
bool Unbrauchbar(int code) { return code != kBsgBerechnet && code != kBsgKeineSchnittgroessen; }

// Section data of a direction from its bottom (u) and top (o) bars.
void Querwerte(int u, int o, const double* achsabstand, const int* stab, const double* abstand, double* q) {
    // Bar area times bars per metre: a spacing of 20 cm gives 100 / 20 = 5 bars. A spacing of zero
    // or less means no reinforcement and avoids the division.
    auto flaeche = [&](int i) { return abstand[i] > 0.0 ? HoleStabFlaeche(stab[i]) * 100.0 / abstand[i] : 0.0; };
    const double dmU = HoleStabDurchmesser(stab[u], 0, 1), dmO = HoleStabDurchmesser(stab[o], 0, 1);
    q[0] = flaeche(u);
    q[1] = flaeche(o);
    q[2] = achsabstand[u];
    q[3] = achsabstand[o];
    // Diameters stay in cm here; HoleMinbewehrung multiplies them by 10 to find the bar in its
    // table in mm, so 2.0 finds the 20 mm bar.
    q[4] = dmU;
    q[5] = dmO;
    q[6] = achsabstand[u] - dmU / 2.0;
    q[7] = achsabstand[o] - dmO / 2.0;
    q[8] = abstand[u];
    q[9] = abstand[o];
    q[10] = q[11] = 0.0;
}

// Strip design of one direction in mode 0 over the candidate load cases; the
// larger results go to erg[0] (bottom) and erg[1] (top).
int BiegungRichtung(int norm, int ibeton, int istahl, double t, const double* quer, int nlf, int wertN, int wertM,
                    double* erg, int* massgebend) {
    // -1 marks an unused place. Up to three load cases are all designed; from four on, only those
    // with the largest and smallest N and M are, so at most four designs run per direction.
    int kandidaten[4] = {-1, -1, -1, -1};
    int anzahl = 0;
    if (nlf <= 3) {
        for (int i = 0; i < nlf; ++i) kandidaten[anzahl++] = i;
    } else {
        double nMax = -100000.0, nMin = 100000.0, mMax = -100000.0, mMin = 100000.0;
        for (int i = 0; i < nlf; ++i) {
            const double* w = Arbeit(i);
            // The strict comparisons keep the first of equal load cases. One load case may hold
            // several places; designing it again changes nothing, because only a larger result
            // replaces the stored one.
            if (w[wertN] > nMax) nMax = w[wertN], kandidaten[0] = i;
            if (w[wertN] < nMin) nMin = w[wertN], kandidaten[1] = i;
            if (w[wertM] > mMax) mMax = w[wertM], kandidaten[2] = i;
            if (w[wertM] < mMin) mMin = w[wertM], kandidaten[3] = i;
        }
        anzahl = 4;
    }

    int code = 0;
    for (int k = 0; k < anzahl; ++k) {
        const int i = kandidaten[k];
        if (i < 0) continue;
        const double lf[kFlaeBemLastWerte] = {Arbeit(i)[wertN], 0.0, 0.0, 0.0, Arbeit(i)[wertM], 0.0};
        double as2[2] = {0.0, 0.0};
        // Each candidate is designed alone so that the governing load case can be named. If the
        // design fails, as2 keeps its zeros and cannot raise a result.
        code = FlaeBem(norm, ibeton, istahl, t, quer, 1, lf, as2);
        for (int s = 0; s < 2; ++s) {
            if (as2[s] > erg[s]) {
                // Bottom and top may come from different load cases, numbered from 1. A face that
                // needs no reinforcement keeps the -1 set by FlaeBemKnoten.
                erg[s] = as2[s];
                massgebend[s] = i + 1;
            }
        }
    }
    return code;
}

}  // namespace

// Load case values pass through the global work array and strip parameters through
// g_FlaeBemQuerschnitt, so two calls must not overlap. A mode that matches none of the three
// branches designs nothing and returns kFlaeBemNichtsBemessen.
int FlaeBemKnoten(int norm, int ibeton, int istahl, double t_cm, const double* achsabstand, const double* alpha00,
                  int nlf, const double* schnittgroessen, double* erg, int* massgebend, int modus, int zusatz,
                  const int* stab, const double* abstand, int rissZeile, int modus2) {
    assert(achsabstand && alpha00 && erg && massgebend && stab && abstand);
    assert(g_kernelWorkDoubles && "the module allocates the kernel work arrays before a run");
    // Cleared before the early returns, so these leave zeros and -1 behind. Some modes write
    // further: the bending extras reach erg[19], the minimum reinforcement erg[30].
    std::fill(erg, erg + 6, 0.0);
    std::fill(massgebend, massgebend + 4, -1);
    // Admits up to 832 load cases: 12 * 832 + 9 = 9993, while 833 would need 10005 cells.
    if (kJeLastfall * nlf + kArbeitBasis > 10000) return kFlaeBemZuVieleLastfaelle;
    if (nlf < 1) return kFlaeBemNichtsBemessen;
    assert(schnittgroessen);

    const double t = t_cm;
    // The design forces take the thickness in metres, the strip designs in cm.
    const double d = t / 100.0;
    double querXsi[kFlaeBemQuerWerte], querEta[kFlaeBemQuerWerte];
    // In achsabstand, stab and abstand, entries 0 and 1 are bottom and top of xsi, 2 and 3 those
    // of eta.
    Querwerte(0, 1, achsabstand, stab, abstand, querXsi);
    Querwerte(2, 3, achsabstand, stab, abstand, querEta);
    // Must come before the strip designs, because FlaeBem and HoleMinbewehrung work on this same
    // global object.
    g_FlaeBemQuerschnitt.SetzeParameter(1.0, 1.0, 1.0, 0, 0, modus2, rissZeile, 0);
    auto sg = [&](int i) { return schnittgroessen + kFlaeBemSchnittgroessen * i; };

    if (modus == kFlaeBemBiegung) {
        // All blocks must be filled before the first strip design, since BiegungRichtung searches
        // every load case for its extremes.
        for (int i = 0; i < nlf; ++i) {
            const int code = Bemessungskraefte(i, sg(i), d, alpha00);
            if (Unbrauchbar(code)) return code;
        }
        BiegungRichtung(norm, ibeton, istahl, t, querXsi, nlf, kXsiN, kXsiM, erg, massgebend);
        const int code = BiegungRichtung(norm, ibeton, istahl, t, querEta, nlf, kEtaN, kEtaM, erg + 2, massgebend + 2);
        // On request, the principal values and design forces of the last load case go to erg[10]
        // to erg[19], moments ahead of normal forces.
        if (zusatz == -2) {
            const double* w = Arbeit(nlf - 1);
            const double zusatzWerte[10] = {w[kM1],   w[kM2],   w[kRichtungM], w[kN1],   w[kN2],
                                            w[kRichtungN], w[kXsiN], w[kXsiM], w[kEtaN], w[kEtaM]};
            std::copy(zusatzWerte, zusatzWerte + 10, erg + 10);
        }
        return code;
    }

    if (modus == kFlaeBemSchub) {
        int massg = 0;
        // Starting from load case 0 keeps massg valid even without any shear. The resultant
        // decides: components 30 and 40 count as 50.
        double vMax = std::hypot(sg(0)[6], sg(0)[7]);
        for (int i = 1; i < nlf; ++i) {
            const double v = std::hypot(sg(i)[6], sg(i)[7]);
            if (v > vMax) vMax = v, massg = i;
        }
        massgebend[0] = massg + 1;
        double n = 0.0;
        for (int i = 0; i < nlf; ++i) {
            const double* s = sg(i);
            // Load cases without membrane forces are passed over; if that holds for all of them, n
            // stays 0.
            if (std::fabs(s[0]) + std::fabs(s[1]) + std::fabs(s[2]) <= 1e-4) continue;
            const int code = Bemessungskraefte(i, s, d, alpha00);
            if (Unbrauchbar(code)) return code;
            n = std::max(Arbeit(i)[kXsiN], Arbeit(i)[kEtaN]);
        }
        const double abm[4] = {100.0, t, 0.0, 0.0};
        // The two shear components take the second and third places; the moment place stays 0.
        const double lf[kFlaeBemLastWerte] = {n, sg(massg)[6], sg(massg)[7], 0.0, 0.0, 0.0};
        int zustand = 0;
        const int code =
            g_FlaeBemQuerschnitt.BerechneSchub(norm, 1, ibeton, istahl, 0, abm, 0, 1, lf, zustand, erg, querXsi);
        // Written only after a successful design: the third load case has massgebend[0] = 3 and
        // gives 4.1.
        if (code == 0) erg[11] = massgebend[0] + 1.1;
        return code;
    }

    if (modus == kFlaeBemMindest) {
        for (int i = 0; i < nlf; ++i) {
            const int code = Bemessungskraefte(i, sg(i), d, alpha00);
            if (Unbrauchbar(code)) return code;
        }
        const double* w = Arbeit(nlf - 1);
        // HoleMinbewehrung reads N from place 0 and M from place 4.
        const double lfXsi[kFlaeBemLastWerte] = {w[kXsiN], 0.0, 0.0, 0.0, w[kXsiM], 0.0};
        const double lfEta[kFlaeBemLastWerte] = {w[kEtaN], 0.0, 0.0, 0.0, w[kEtaM], 0.0};
        // Each call clears and fills eleven values: xsi in erg[0] to erg[10], eta in erg[20] to
        // erg[30]. massgebend keeps its -1 entries in this mode.
        HoleMinbewehrung(norm, ibeton, istahl, t, querXsi, 1, lfXsi, erg, nullptr, rissZeile);
        return HoleMinbewehrung(norm, ibeton, istahl, t, querEta, 1, lfEta, erg + 20, nullptr, rissZeile);
    }
    return kFlaeBemNichtsBemessen;
}
