// Strip designs of the plate design at a node: bending of one strip through
// the section front end, and its crack reinforcement from the minimum crack
// reinforcement tables and the crack check of every load case.
#include "kernel/FlaeBem.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "kernel/CFlaeBemQuerschnitt.h"
#include "kernel/KernelHelpers.h"
#include "kernel/MaterialWerte.h"

namespace {

constexpr int kDurchmesser = 9;
constexpr int kSpannungen = 8;
const double kStabDurchmesser[kDurchmesser] = {6, 8, 10, 12, 14, 16, 20, 25, 28};  // mm
const double kStahlspannung[kSpannungen] = {160, 200, 240, 280, 320, 360, 400, 450};  // MN/m²

// Limit diameters (mm) over the steel stresses for wk 0.2, 0.3 and 0.4 mm:
// EC2 Table 7.2N, the German annex's Table 7.2DE, DIN 1045-1 Table 20.
using Zeilen = double[3][kSpannungen];
const Zeilen kGrenzEc2 = {{16, 16, 12, 8, 6, 5, 4, 0}, {25, 25, 16, 12, 10, 8, 6, 5}, {32, 32, 20, 16, 12, 10, 8, 6}};
const Zeilen kGrenzEc2De = {
    {27, 17, 12, 9, 7, 5, 4, 3}, {41, 26, 18, 13, 10, 8, 7, 5}, {54, 35, 24, 18, 14, 11, 9, 7}};
const Zeilen kGrenzDin = {{28, 18, 13, 9, 7, 6, 5, 4}, {42, 28, 19, 14, 11, 8, 7, 5}, {56, 36, 25, 18, 14, 11, 9, 7}};
const double kNullZeile[kSpannungen] = {};

// Strip width of the front end and the dimension block of a strip (cm).
constexpr double kStreifen = 100.0;

enum class Regel { Ec2, Din };

// Minimum crack reinforcement A_s = kc k f_ct,eff A_ct / sigma_s with
// A_ct = h/2 per metre, sigma_s from the limit diameter phi* = phi R / f_ct,eff.
int AsRissPlatte(Regel regel, const Zeilen& zeilen, double bezug, int norm, double n, int ibeton, double h,
                 double* out, int auswahl) {
    assert(out);
    std::fill(out, out + kAsRissWerte, 0.0);
    const double act = h / 2.0;
    const double sigc = n * 0.001 / h;
    const double fct = HoleBetonWert(norm, ibeton, kBetonFctm, 1, 0, 1.0, 0);
    if (fct <= 0.0) return 0;
    const double hStern = std::min(h, 1.0);

    double kc = 0.0, k = 0.0;
    if (regel == Regel::Ec2) {
        const double k1 = sigc <= 0.0 ? 1.5 : (h / hStern) * 2.0 / 3.0;
        k = h <= 0.3 ? 1.0 : h >= 0.8 ? 0.65 : 1.0 - 0.35 * (h - 0.3) / 0.5;
        kc = 0.4 * (1.0 + sigc / ((h / hStern) * k1 * fct));
    } else {
        const double k1 = sigc <= 0.0 ? 1.5 * h / hStern : 2.0 / 3.0;
        k = h <= 0.3 ? 0.8 : h >= 0.8 ? 0.5 : 0.8 - 0.6 * (h - 0.3);
        kc = 0.4 * (1.0 + sigc / (k1 * fct));
    }
    kc = std::min(kc, 1.0);
    if (kc < 0.0) kc = 0.4;

    const double* zeile = (auswahl >= 1 && auswahl <= 3) ? zeilen[auswahl - 1] : kNullZeile;
    for (int i = 0; i < kDurchmesser; ++i) {
        const double phiStern = kStabDurchmesser[i] * bezug / fct;
        double wert = 0.0;
        if (fct / bezug <= phiStern) {
            const double sigs = InterpolateTable(kStahlspannung, zeile, kSpannungen, phiStern);
            wert = kc * k * fct * act / sigs * 10000.0;
        }
        out[i] = out[10 + i] = wert;
    }
    return 0;
}

// Index of a diameter (mm) in the table, or -1.
int TabellenIndex(int dm) {
    for (int i = 0; i < kDurchmesser; ++i)
        if (std::fabs(kStabDurchmesser[i] - dm) < 0.001) return i;
    return -1;
}

// Running values of one face of the strip.
struct Lauf {
    double as = 0.0;   // cm²/m
    double dm = 0.0;   // mm
    double s = 0.0;    // mm
    double sig = 0.0;  // MN/m²
};

// A crack check's report replaces the running values of a face when it needs
// more reinforcement, or when the running bars are thicker or wider apart
// than the check admits.
void Uebernimm(Lauf& lauf, double as, double zulDm, double zulS, double sig) {
    if (as >= lauf.as || lauf.dm > zulDm || zulS < lauf.s) {
        lauf.as = as;
        lauf.dm = std::max(lauf.dm, zulDm);
        lauf.s = std::max(lauf.s, zulS);
        lauf.sig = std::max(lauf.sig, sig);
    }
}

}  // namespace

int AsRissPlatteEC2(int norm, double n, int ibeton, double h_m, double* out, int auswahl) {
    return AsRissPlatte(Regel::Ec2, kGrenzEc2, 2.9, norm, n, ibeton, h_m, out, auswahl);
}

int AsRissPlatteEC2NADE(int norm, double n, int ibeton, double h_m, double* out, int auswahl) {
    return AsRissPlatte(Regel::Ec2, kGrenzEc2De, 2.9, norm, n, ibeton, h_m, out, auswahl);
}

int AsRissPlatteDIN(int norm, double n, int ibeton, double h_m, double* out, int auswahl) {
    return AsRissPlatte(Regel::Din, kGrenzDin, 3.0, norm, n, ibeton, h_m, out, auswahl);
}

int FlaeBem(int norm, int ibeton, int istahl, double t_cm, const double* quer, int nlf, const double* lastfaelle,
            double* as2) {
    assert(quer && as2);
    CFlaeBemQuerschnitt& fq = g_FlaeBemQuerschnitt;
    const double abm[4] = {kStreifen, t_cm, 0.0, 0.0};
    fq.m_bemgrSchalter = 1;
    int zustand = 0;
    double as4[4];
    const int code = fq.BerechneBiegung(norm, 1, ibeton, istahl, 0, abm, 0, nlf, lastfaelle, zustand, as4, quer);
    if (code == 0) {
        as2[0] = as4[0];
        as2[1] = as4[1];
    }
    return code;
}

int HoleMinbewehrung(int norm, int ibeton, int istahl, double t_cm, const double* quer, int nlf,
                     const double* lastfaelle, double* erg, const void*, int rissZeile) {
    assert(quer && erg);
    double kopie[kFlaeBemQuerWerte];
    std::copy(quer, quer + kFlaeBemQuerWerte, kopie);
    const double abm[4] = {kStreifen, t_cm, 0.0, 0.0};
    std::fill(erg, erg + kMinbewehrungWerte, 0.0);

    const int dmUnten = static_cast<int>(quer[4] * 10.0);
    const int dmOben = static_cast<int>(quer[5] * 10.0);
    const double nErster = nlf >= 1 ? lastfaelle[0] : 0.0;
    double tafel[kAsRissWerte] = {};
    switch (norm) {
    case 1:
        AsRissPlatteDIN(norm, nErster, ibeton, t_cm / 100.0, tafel, rissZeile);
        break;
    case 2:
    case 12:
    case 13:
        AsRissPlatteEC2(norm, nErster, ibeton, t_cm / 100.0, tafel, rissZeile);
        break;
    case 11:
        AsRissPlatteEC2NADE(norm, nErster, ibeton, t_cm / 100.0, tafel, rissZeile);
        break;
    default:
        break;
    }
    const int iOben = TabellenIndex(dmOben);
    if (iOben < 0) return -1;
    const int iUnten = TabellenIndex(dmUnten);
    if (iUnten < 0) return -2;
    double asu = tafel[iUnten], aso = tafel[iOben];

    // A face needs crack reinforcement only when some load case pulls it
    // (elastic stress above -1 MN/m², i.e. not clearly compressed).
    bool untenZug = false, obenZug = false;
    for (int i = 0; i < nlf; ++i) {
        const double* l = lastfaelle + kFlaeBemLastWerte * i;
        const double sigN = l[0] * 0.1 / t_cm;
        const double sigM = l[4] * 60.0 / (t_cm * t_cm);
        untenZug = untenZug || sigN + sigM > -1.0;
        obenZug = obenZug || sigN - sigM > -1.0;
    }
    if (!untenZug) asu = 0.0;
    if (!obenZug) aso = 0.0;

    kopie[0] = std::max(kopie[0], asu);
    kopie[1] = std::max(kopie[1], aso);
    Lauf unten{kopie[0], quer[4] * 10.0, quer[8] * 10.0, 0.0};
    Lauf oben{kopie[1], quer[5] * 10.0, quer[9] * 10.0, 0.0};

    CFlaeBemQuerschnitt& fq = g_FlaeBemQuerschnitt;
    int code = 0;
    double rand = 0.0;
    for (int i = 0; i < nlf; ++i) {
        const double* l = lastfaelle + kFlaeBemLastWerte * i;
        if (std::fabs(l[0]) < 0.001 && std::fabs(l[4]) < 0.001) continue;
        int zustand = 0;
        double r[CFlaeBemQuerschnitt::kRissWerte];
        code = fq.BerechneRiss(norm, 1, ibeton, istahl, 0, abm, 0, 1, l, zustand, r, kopie);
        if (code != 0) continue;
        rand = r[0];
        switch (static_cast<int>(r[0])) {
        case 0:
            Uebernimm(unten, r[1], r[8], r[2], r[6]);
            break;
        case 1:
            Uebernimm(oben, r[1], r[8], r[2], r[6]);
            break;
        case 2:
            // Both edges: the first pass checked the top edge, the second the bottom.
            Uebernimm(oben, r[1], r[8], r[2], r[6]);
            Uebernimm(unten, r[3], r[7], r[5], r[4]);
            break;
        default:
            break;
        }
    }

    erg[0] = unten.as;
    erg[1] = oben.as;
    erg[2] = unten.dm;
    erg[3] = oben.dm;
    erg[4] = unten.s;
    erg[5] = oben.s;
    erg[6] = unten.sig;
    erg[7] = oben.sig;
    erg[8] = rand;
    erg[9] = kopie[0];
    erg[10] = kopie[1];
    return code;
}
