// Crack checks of the section-design record without a crack-width
// calculation: the admissible bar diameter and spacing for the steel stress of
// the cracked section, per design code, and the minimum crack reinforcement
// per bar diameter.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "kernel/CSTB3D.h"
#include "kernel/KernelHelpers.h"
#include "kernel/MaterialWerte.h"

namespace {

// DIN 1045 17.6: steel-stress bounds of the intervals (MN/m²), calculation
// strength beta_WN per grade index, limit diameters (mm; entries 1 to 5 are
// read) and bar spacings (cm) for the normal row and for the row of crack
// classes -2 and below, and the factor of the restraint kind.
const double kSigGrenzen1045[6] = {160, 200, 240, 280, 350, 400};
const double kBetaW1045[5] = {15, 25, 35, 45, 55};
const double kGrenzDm1045[2][6] = {{37, 36, 28, 25, 16, 10}, {28, 20, 16, 12, 8, 5}};
const double kAbstand1045[2][5] = {{25, 25, 25, 20, 15}, {25, 20, 15, 10, 7}};
const double kZwang1045[2] = {0.4, 1.0};

// Steel stresses (MN/m²) over which the limit diameters and the bar spacings
// are given, and per crack class (wk 0.2, 0.3, 0.4 mm) the index of the
// highest admissible stress.
const double kSigst[8] = {160, 200, 240, 280, 320, 360, 400, 450};
const int kIdgr[3] = {3, 5, 5};
// Limit diameters ds* (mm): DIN 1045-1 Tab. 20, EC2 Tab. 7.2N as the kernel
// has always held it (at 160 MN/m² the diameters of 200 MN/m²), and the
// German annex's Tab. 7.2DE.
const double kGrenzDin[3][8] = {
    {28, 18, 13, 9, 7, 6, 5, 4}, {42, 28, 19, 14, 11, 8, 7, 5}, {56, 36, 25, 18, 14, 11, 9, 7}};
const double kGrenzEc2[3][8] = {
    {16, 16, 12, 8, 6, 5, 4, 0}, {25, 25, 16, 12, 10, 8, 6, 5}, {32, 32, 20, 16, 12, 10, 8, 6}};
const double kGrenzEc2De[3][8] = {
    {27, 17, 12, 9, 7, 5, 4, 3}, {41, 26, 18, 13, 10, 8, 7, 5}, {54, 35, 24, 18, 14, 11, 9, 7}};
// Largest bar spacings (mm): DIN 1045-1 Tab. 21, EC2 Tab. 7.3N.
const double kAbstand[3][8] = {
    {200, 150, 100, 50, 0, 0, 0, 0}, {300, 250, 200, 150, 100, 50, 0, 0}, {300, 300, 250, 200, 150, 100, 0, 0}};

// Bar diameters (mm) of the minimum crack reinforcement table.
const double kStaebe[9] = {6, 8, 10, 12, 14, 16, 20, 25, 28};

// SIA 262:2003 Fig. 31: largest bar spacing (mm) over the steel stress for
// the requirement classes B and C.
const double kSiaSigB[6] = {255, 291, 327, 363, 399, 435};
const double kSiaAbstB[6] = {300, 250, 210, 180, 150, 130};
const double kSiaSigC[6] = {135, 195, 255, 315, 375, 435};
const double kSiaAbstC[6] = {300, 200, 120, 80, 65, 55};

enum class Variante { Din, DinFB, Ec2, Ec2De, Ec2Na };

double AmStahl(const double* zeile, double sig) { return InterpolateTable(zeile, kSigst, 8, sig); }

// Tensile strength the limit diameters of DIN 1045-1 Tab. 20 hold for (MN/m²).
constexpr double kFct0 = 3.0;

// The limit diameter of the table converted to the concrete's effective
// tensile strength, d_s = d_s* f_ct,eff / f_ct,0 (DIN 1045-1 11.2.2 and
// 11.2.3, likewise DIN-FB 102): the crack spacing grows as
// sigma_s d_s / (3.6 f_ct,eff), so the same width at the same steel stress
// allows a diameter in proportion to f_ct,eff: thinner bars below f_ct,0.
double UmgerechneterDurchmesser(double dsStern, double fct) { return dsStern * fct / kFct0; }

// The row of limit diameters of a variant and crack class (0 to 2).
const double* GrenzZeile(Variante v, int klasse) {
    if (v == Variante::Ec2De) return kGrenzEc2De[klasse];
    if (v == Variante::Ec2 || v == Variante::Ec2Na) return kGrenzEc2[klasse];
    return kGrenzDin[klasse];
}

// Height factor k of the minimum reinforcement: DIN 1045-1 11.2.2 (5).
double KDin(double h) {
    if (h <= 0.3) return 0.8;
    if (h >= 0.8) return 0.5;
    return 0.8 - 0.6 * (h - 0.3);
}

// EC2 7.3.2 (2): 1.0 up to 300 mm, 0.65 from 800 mm.
double KEc2(double h) {
    if (h <= 0.3) return 1.0;
    if (h >= 0.8) return 0.65;
    return 1.0 - 0.7 * (h - 0.3);
}

// kc = 0.4 (1 + sigma_c / D), at most 1; a negative value gives 0.4.
double Kc(double sigc, double nenner) {
    double kc = 0.4 * (1.0 + sigc / nenner);
    kc = std::min(kc, 1.0);
    return (kc < 0.0) ? 0.4 : kc;
}

double Fcteff(const CSTB3D& r) { return HoleBetonWert(r.m_Norm, r.m_ibeton, kBetonFctm, 1, 0, 1.0, r.m_aussergew); }

// Depth h_cr (m) of the tension zone at an edge (0 bottom, the side of
// larger z; 1 top) just before the first crack (EC2 7.3.2 (2) and 7.3.3 (2),
// DIN 1045-1 11.2.2: h_t before the first crack): the uncracked concrete
// section with f_ct,eff at the edge and the axial stress sigc (MN/m²,
// tension positive) at its centroid, the stress linear between them; the
// whole depth when the zero line lies beyond the far edge. Not the tension
// zone of the cracked section, which reaches deeper and would raise the
// limit diameter.
double ZugzoneVorDemRiss(const CSTB3D& r, int kante, double sigc, double fct) {
    double zmin = 1e30, zmax = -1e30;
    for (int g = 0; g < r.m_nqgr; ++g) {
        const int mat = r.m_isdlgr[g];
        if (r.m_flaech[g] != 1 || mat < 1 || mat > CSTB3D::kMaxMaterial || r.m_beton[mat - 1] != 1) continue;
        for (int i = r.m_bindexr[g] - 1; i >= 0 && i < r.m_bindexr[g] - 1 + r.m_bnpgr[g]; ++i) {
            zmin = std::min(zmin, r.m_zpkt[i]);
            zmax = std::max(zmax, r.m_zpkt[i]);
        }
    }
    double ys = 0.0, zs = 0.0, a = 0.0, iy = 0.0, iz = 0.0;
    r.Querschnittswerte(ys, zs, a, iy, iz);
    const double h = zmax - zmin;
    if (!(h > 0.0) || !(a > 0.0)) return 0.0;
    if (!(fct > sigc)) return h;
    const double abstand = kante == 0 ? zmax - zs : zs - zmin;
    return std::min(h, abstand * fct / (fct - sigc));
}

int RissNachweis(CSTB3D& r, Variante v, double maxsig, double actArg) {
    std::fill(r.m_brissErg, r.m_brissErg + 10, 0.0);
    const int klasse = (v == Variante::Din) ? std::abs(r.m_iwk) : r.m_iwk;
    const double h = std::fabs(r.m_zmax);
    const double sigzuw = r.m_erg[23] - r.m_erg[24];
    r.m_brissErg[5] = sigzuw;
    // Only the classes of the tables exist; with the Fachbericht switch 0 and 1.
    const int letzteKlasse = (v == Variante::DinFB) ? 1 : 2;
    if (klasse < 0 || klasse > letzteKlasse) return -1;

    const int rand = r.HoleRand();
    const int e = (rand == 0) ? 0 : 1;
    const double s = r.m_sabst[e] * 10.0;
    const double dm = ((e == 0) ? r.m_dsu : r.m_dso) * 10.0;
    const double fct = Fcteff(r);
    // The check reads the tensioned edge's layer: its bar diameter and the
    // distance of its axis from the face (h - d). Bars that form no layer
    // (basic reinforcement not designed) leave both 0, and the limit
    // diameter would divide by h - d = 0: the check cannot be made.
    auto ohneLage = [&r](int kante) { return !(((kante == 0) ? r.m_au : r.m_ao) > 0.0); };
    if (ohneLage(e) || (rand == 2 && ohneLage(0))) return CSTB3D::kRissOhneLage;

    const double* grenz = GrenzZeile(v, klasse);
    const double* abst = kAbstand[klasse];
    const double sigZul = kSigst[kIdgr[klasse]];
    if (sigzuw > sigZul) return -1;

    double dss = AmStahl(abst, sigzuw);
    if (v == Variante::Ec2Na && s > dss) return -1;

    const double sigc = r.m_last[0] * 0.001 / r.m_abeton;
    const double hStern = std::min(h, 1.0);
    const double k1 = (sigc <= 0.0) ? 1.5 : h / hStern * 2.0 / 3.0;
    const bool din = v == Variante::Din || v == Variante::DinFB;
    const double kc = Kc(sigc, din ? k1 * fct : h / hStern * k1 * fct);
    const double k = din ? KDin(h) : KEc2(h);
    const double act = (v == Variante::Ec2) ? r.m_azug : actArg;
    const double ht = ZugzoneVorDemRiss(r, e, sigc, fct);

    // Modification of the limit diameter for the tension zone (DIN 1045-1
    // eq. 131, EC2 eq. 7.6N, German annex eq. 7.7.1DE); hd = h - d in m,
    // hcr = h_cr of the edge in m.
    auto modifikation = [&](double hd, double hcr) {
        switch (v) {
        case Variante::Din:
        case Variante::DinFB:
            return std::max(fct / 3.0, kc * k * hcr / (4.0 * hd) * fct / 3.0);
        case Variante::Ec2De:
            return std::max(fct / 2.9, kc * k * hcr / (4.0 * hd) * fct / 2.9);
        case Variante::Ec2:
        case Variante::Ec2Na:
            break;
        }
        return kc * hcr / (2.0 * hd) * fct / 2.9;
    };

    const double j = modifikation(((e == 0) ? r.m_au : r.m_ao) / 100.0, ht);
    double grenzdm = 0.0;
    if (v == Variante::DinFB) {
        dss *= j;
        grenzdm = UmgerechneterDurchmesser(AmStahl(grenz, sigzuw), fct);
        if (dm > grenzdm && s > dss) return -1;
    } else if (v == Variante::Ec2Na) {
        grenzdm = AmStahl(grenz, sigzuw) * j;
        if (dm > grenzdm) return -1;
    } else {
        // Either a small enough diameter or a small enough spacing will do.
        grenzdm = AmStahl(grenz, sigzuw) * j;
        if (dm > grenzdm && std::min(abst[0], s) > dss) return -1;
    }
    r.m_brissErg[0] = sigzuw;
    r.m_brissErg[1] = dss;
    r.m_brissErg[3] = rand + 0.1;
    if (v == Variante::Ec2)
        r.m_brissErg[5] = kc * k * fct * act / sigzuw;
    else if (v != Variante::Ec2De)
        r.m_brissErg[5] = maxsig;
    r.m_brissErg[6] = grenzdm;
    if (rand != 2) return 0;

    // Both edges in tension: the bottom edge with the stress of its lowest bar
    // and its own tension zone before cracking.
    const double sig2 = r.StahlspannungRand();
    const double htUnten = ZugzoneVorDemRiss(r, 0, sigc, fct);
    const double s2 = r.m_sabst[0] * 10.0;
    const double dm2 = r.m_dsu * 10.0;
    if (sig2 > sigZul) return -1;
    const double dss2 = AmStahl(abst, sig2);
    double grenzdm2 = 0.0;
    if (v == Variante::DinFB) {
        grenzdm2 = UmgerechneterDurchmesser(AmStahl(grenz, sig2), fct);
        if (dm2 > grenzdm2 && s2 > dss2) return -1;
    } else if (v == Variante::Ec2Na) {
        if (s2 > dss2) return -1;
        grenzdm2 = modifikation(r.m_au / 100.0, htUnten) * AmStahl(grenz, sig2);
        if (dm2 > grenzdm2) return -1;
    } else {
        grenzdm2 = modifikation(r.m_au / 100.0, htUnten) * AmStahl(grenz, sig2);
        if (dm2 > grenzdm2 && std::min(abst[0], s2) > dss2) return -1;
    }
    r.m_brissErg[7] = sig2;
    r.m_brissErg[8] = dss2;
    r.m_brissErg[9] = grenzdm2;
    return 0;
}

// Row of minimum crack reinforcement As = kc k f_ct,eff A_ct / sigma_s (cm²),
// sigma_s the stress at which the bar diameter, converted to the reference
// tensile strength of 3.0 MN/m², is the limit diameter.
void AsRissZeile(double* zeile, const double* grenz, double kck, double fct, double act) {
    for (int i = 0; i < 9; ++i) {
        zeile[i] = 0.0;
        const double phiStern = kStaebe[i] * 3.0 / fct;
        if (fct / 3.0 > phiStern) continue;
        const double sigs = InterpolateTable(kSigst, grenz, 8, phiStern);
        zeile[i] = kck * fct * act / sigs * 10000.0;
    }
}

void LeereAsRiss(CSTB3D& r) {
    for (double* zeile : r.m_asriss) std::fill(zeile, zeile + 9, 0.0);
}

int AsRissTabelle(CSTB3D& r, Variante v, double n) {
    const int klasse = std::abs(r.m_iwk);
    if (klasse > 2) {
        LeereAsRiss(r);
        return -1;
    }
    const double sigc = n * 0.001 / r.m_abeton;
    const double fct = Fcteff(r);
    const double h = std::fabs(r.m_zmax);
    double f = 0.0, act = 0.0, tiefe = 0.0;
    r.ZugzoneRand(0, sigc, fct, f, act, tiefe);
    const double hStern = std::min(h, 1.0);
    const double k1 = (sigc <= 0.0) ? 1.5 * h / hStern : 2.0 / 3.0;
    const bool na = v == Variante::Ec2Na;
    const double k = na ? KDin(h) : KEc2(h);
    const double kc = Kc(sigc, na ? k1 * fct : h / hStern * k1 * fct);
    const double* grenz = (v == Variante::Ec2De) ? kGrenzEc2De[klasse] : kGrenzEc2[klasse];
    AsRissZeile(r.m_asriss[0], grenz, kc * k, fct, act);
    r.ZugzoneRand(1, sigc, fct, f, act, tiefe);
    AsRissZeile(r.m_asriss[1], grenz, kc * k, fct, act);
    return 0;
}

// SIA 262:2003 4.4.2.3.10, Table 16 and Fig. 31: the steel stress and the bar
// spacing of an edge for the requirement class; false when not satisfied.
bool SiaKlasse(int klasse, double sig, double s, double& zulAbstand) {
    if (sig > 435.0) return false;
    if (klasse == 0) {
        zulAbstand = 300.0;
    } else {
        const bool b = klasse == 1;
        const double schwelle = b ? 255.0 : 135.0;
        zulAbstand = (sig < schwelle) ? 300.0 : InterpolateTable(b ? kSiaAbstB : kSiaAbstC, b ? kSiaSigB : kSiaSigC, 6, sig);
    }
    return s <= zulAbstand;
}

}  // namespace

double CSTB3D::GrenzdurchmesserTabelle(int norm, int klasse, double sigma) {
    if (klasse < 0 || klasse > 2) return 0.0;
    switch (norm) {
    case kBemDin1045_1: return AmStahl(GrenzZeile(Variante::Din, klasse), sigma);
    case kBemEc2: return AmStahl(GrenzZeile(Variante::Ec2, klasse), sigma);
    case kBemEc2De: return AmStahl(GrenzZeile(Variante::Ec2De, klasse), sigma);
    case kBemEc2F:
    case kBemEc2Gb: return AmStahl(GrenzZeile(Variante::Ec2Na, klasse), sigma);
    default: return 0.0;
    }
}

int CSTB3D::RissTabelle(double maxsig, double minsig, double act) {
    if ((maxsig <= 0.0 && minsig <= 0.0) || act <= 0.0) return 1;
    const int k = std::min(m_iwk, 1);
    const double sigs = m_erg[23];
    // DIN 1045 17.6.2: beta_bZ = 0.25 beta_WN^(2/3), beta_WN at least 35.
    const int ib = std::clamp(m_ibeton, 0, 4);
    double betaBZ = 0.25 * std::pow(std::max(35.0, kBetaW1045[ib]), 2.0 / 3.0);
    if (k < 0) betaBZ *= 0.5;
    const double sigZul = 0.8 * HoleStahlWert(m_Norm, m_istahl, kStahlFyd, m_aussergew);
    if (sigs > sigZul) return -1;
    const double hoehenfaktor = std::max(1.0, m_hoehe / 0.5);
    int intervall = 0;
    for (int i = 1; i <= 5 && intervall == 0; ++i)
        if (kSigGrenzen1045[i - 1] <= sigs && sigs <= kSigGrenzen1045[i]) intervall = i;
    if (intervall == 0) return -2;
    const int zeile = (k <= -2) ? 1 : 0;
    double ds = kGrenzDm1045[zeile][intervall];
    if (k < 0) ds = ds * 2.1 / betaBZ;
    // The spacing row ends one entry before the last interval, which takes its
    // last entry.
    const double abstand = kAbstand1045[zeile][std::min(intervall, 4)];
    const double zwang = kZwang1045[std::clamp(m_zwangart, 0, 1)];
    double muez = zwang * 100.0 * betaBZ / std::min(sigs, sigZul);
    if (maxsig > 0.0 && minsig > 0.0) muez *= 2.0;
    m_brissErg[0] = sigs;
    m_brissErg[1] = ds * hoehenfaktor;
    m_brissErg[2] = muez;
    m_brissErg[3] = muez * act * 100.0;
    m_brissErg[4] = act * 1e4;
    m_brissErg[5] = abstand;
    m_brissErg[6] = zwang;
    m_brissErg[7] = betaBZ;
    return 0;
}

int CSTB3D::RissMindestbewehrung(double n) {
    const int klasse = std::abs(m_iwk);
    if (klasse > 2) {
        LeereAsRiss(*this);
        return -1;
    }
    // DIN 1045-1 11.2.2: As = kc k f_ct,eff A_ct / sigma_s per edge.
    const double sigc = n / m_abeton * 0.001;
    const double fct = Fcteff(*this);
    const double h = std::fabs(m_zmax);
    double f = 0.0, act = 0.0, tiefe = 0.0;
    ZugzoneRand(0, sigc, fct, f, act, tiefe);
    const double k1 = (sigc <= 0.0) ? 1.5 * h / std::min(1.0, h) : 2.0 / 3.0;
    const double kc = Kc(sigc, k1 * fct);
    const double k = KDin(h);
    AsRissZeile(m_asriss[0], kGrenzDin[klasse], kc * k, fct, act);
    ZugzoneRand(1, sigc, fct, f, act, tiefe);
    AsRissZeile(m_asriss[1], kGrenzDin[klasse], kc * k, fct, act);
    return 0;
}

int CSTB3D::RissFb102(double maxsig, double, double act) { return RissNachweis(*this, Variante::Din, maxsig, act); }

int CSTB3D::RissFb102FB(double maxsig, double, double act) {
    return RissNachweis(*this, Variante::DinFB, maxsig, act);
}

int CSTB3D::RissEC2(double maxsig, double, double act) { return RissNachweis(*this, Variante::Ec2, maxsig, act); }

int CSTB3D::RissEC2NADE(double maxsig, double, double act) {
    return RissNachweis(*this, Variante::Ec2De, maxsig, act);
}

int CSTB3D::RissEC2NA12(double maxsig, double, double act) {
    return RissNachweis(*this, Variante::Ec2Na, maxsig, act);
}

int CSTB3D::RissEC2NA13(double maxsig, double, double act) {
    return RissNachweis(*this, Variante::Ec2Na, maxsig, act);
}

int CSTB3D::RissSIA(double maxsig, double, double) {
    std::fill(m_brissErg, m_brissErg + 10, 0.0);
    const double sigzuw = m_erg[23] - m_erg[24];
    const int rand = HoleRand();
    m_brissErg[0] = sigzuw;
    m_brissErg[2] = HoleStahlWert(m_Norm, m_istahl, kStahlFyd, m_aussergew);
    m_brissErg[3] = rand + 0.1;
    m_brissErg[4] = m_iwk;
    m_brissErg[5] = maxsig;
    m_brissErg[6] = 32.0;
    // Requirement classes A, B and C only; any other class is not satisfied.
    if (m_iwk < 0 || m_iwk > 2) return -1;
    const int e = (rand == 0) ? 0 : 1;
    double zul = 0.0;
    if (!SiaKlasse(m_iwk, sigzuw, m_sabst[e] * 10.0, zul)) return -1;
    m_brissErg[1] = zul;
    if (rand != 2) return 0;
    const double sig2 = StahlspannungRand();
    double zul2 = 0.0;
    if (!SiaKlasse(m_iwk, sig2, m_sabst[0] * 10.0, zul2)) return -1;
    m_brissErg[7] = sig2;
    m_brissErg[8] = zul2;
    return 0;
}

int CSTB3D::AsRissTabelleEC2(const double* n) { return AsRissTabelle(*this, Variante::Ec2, *n); }

int CSTB3D::AsRissTabelleEC2NADE(const double* n) { return AsRissTabelle(*this, Variante::Ec2De, *n); }

int CSTB3D::AsRissTabelleEC2NA12(const double* n) { return AsRissTabelle(*this, Variante::Ec2Na, *n); }

int CSTB3D::AsRissTabelleEC2NA13(const double* n) { return AsRissTabelle(*this, Variante::Ec2Na, *n); }
