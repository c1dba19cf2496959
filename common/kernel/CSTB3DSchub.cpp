// Shear and torsion checks of the section-design record per design code:
// DIN 1045 by shear-stress zones, DIN 1045-1, EC2 with its national annexes
// and SIA 262 by the truss model, for beams and for slabs per metre width.
#include <algorithm>
#include <cmath>

#include "kernel/CSTB3D.h"
#include "kernel/MaterialWerte.h"
#include "system/CallerMessages.h"

namespace {

// DIN 1045:1988 Tab. 13 per grade index (MN/m²): tau_02, tau_03, tau_012 of
// beams, tau_011 of slabs, and the factor k1 of the slab limit.
const double kTau02[5] = {1.2, 1.8, 2.4, 2.7, 3.0};
const double kTau03[5] = {2.0, 3.0, 4.0, 4.5, 5.0};
const double kTau012[5] = {0.50, 0.75, 1.00, 1.10, 1.25};
const double kTau011[5] = {0.25, 0.35, 0.40, 0.50, 0.55};
const double kK1[5] = {0.35, 0.50, 0.60, 0.70, 0.80};

// DIN 1045-1 Tab. 29: minimum shear reinforcement ratio per grade index
// 0 (C12/15) to 14 (C100/115) in units of 1e-4, so that the ratio times a
// width in m gives cm²/m.
const double kRhoMin1045N[15] = {5.1, 6.1, 7.0, 8.3, 9.3, 10.2, 11.2, 12.1, 13.1, 13.4, 14.1, 14.7, 15.4, 16.0, 16.6};

// SIA 262: default inclination of the compression field, 25 degrees.
const double kCotSia = 2.1445069;
// SIA 262 4.2.1.7: strength reduction k_c of a compression field in a web.
const double kKcSia = 0.6;

const char kTextOhneB0[] = "Schubnachweis nach DIN 1045 nicht möglich: Die Nullinie hat im Beton die Länge b0 = 0.";

// Actions of the load case in MN and MNm.
struct Einwirkung {
    double vy, vz;  // kN, for the shares of a slab
    double ved, ted, med;
    double ned;
};

Einwirkung ReadActions(const CSTB3D& r, bool mitVorspannung) {
    Einwirkung e{};
    e.vy = r.m_last[1];
    e.vz = r.m_last[2];
    e.ved = std::hypot(r.m_last[1], r.m_last[2]) * 0.001;
    e.ted = std::fabs(r.m_last[3]) * 0.001;
    e.med = (r.m_qtyp == 3) ? std::hypot(r.m_last[4], r.m_last[5]) * 0.001 : r.m_last[4] * 0.001;
    e.ned = r.m_last[0] * 0.001 + (mitVorspannung ? r.m_schub3 : 0.0);
    return e;
}

// Width for shear where a zero line crosses the concrete (m): the web the
// caller gave or the smallest width across the tension zone, whichever is
// smaller; 0 without a zero line. The length of the zero line itself would
// be a T-beam's whole flange where the line lies in it.
double BreiteMitNullinie(const CSTB3D& r, double b0, int& art) {
    if (!(b0 > 0.0)) return 0.0;
    const double zone = r.KleinsteBreiteZugzone();
    const double steg = r.m_bwSteg;
    double breite = b0;  // no tension zone could be measured: the zero line's length
    art = CSTB3D::kBreiteZugzone;
    if (steg > 0.0 && (zone <= 0.0 || steg <= zone * (1.0 + 1e-9))) {
        art = CSTB3D::kBreiteSteg;
        breite = steg;
    } else if (zone > 0.0) {
        breite = zone;
    }
    // b_w is the web across the shear force (EC2 6.2.1 (3), Fig. 6.3; DIN
    // 1045-1 10.3.1), never wider than the section across any of its
    // components, however many act.
    const double quer = r.BreiteQuerZurQuerkraft();
    if (quer > 0.0 && breite > quer) {
        art = CSTB3D::kBreiteQuer;
        breite = quer;
    }
    return breite;
}

struct Kern {
    double ak, uk, teff;  // m², m, m
};

Kern ReadCore(const CSTB3D& r) {
    auto geschuetzt = [](double x) { return (std::fabs(x) < 1e-10) ? 1e-10 : x; };
    return {geschuetzt(r.m_akern), geschuetzt(r.m_ukern), geschuetzt(r.m_tkern / 100.0)};
}

// Width of the core polygon across y (m).
double Kernbreite(const CSTB3D& r) {
    if (r.m_nkern <= 0) return 0.0;
    const auto [kleinster, groesster] = std::minmax_element(r.m_ykern, r.m_ykern + r.m_nkern);
    return (std::fabs(*groesster) + std::fabs(*kleinster)) / 100.0;
}

// Effective depth to the tension reinforcement by the sign of the moment (m).
double Nutzhoehe(const CSTB3D& r, double med) {
    return r.m_hoehe - ((med < 0.0) ? r.m_ao : r.m_au) / 100.0;
}

// A lever arm below half the effective depth is taken as the depth itself.
double Hebelarm(CSTB3D& r, double d) {
    if (std::fabs(r.m_resultante[6]) < 0.5 * d) r.m_resultante[6] = d;
    return r.m_resultante[6];
}

// A_sl of the shear check (m²) with the area of each bar as flaeche(i).
// EC2 6.2.2 (1) and DIN 1045-1 10.3.3 (1): A_sl is the tension
// reinforcement of the bending that goes with the shear: for Vz the bars
// the plane's part in z pulls (below for My > 0), for Vy those its part in
// y pulls. A bar that only the other moment component pulls (the plane's
// strain at the bar, with the other coordinate taken at the centroid, is not
// tensile) is not A_sl of this shear.
template <typename F>
double ZugstaebeSchub(const CSTB3D& r, F flaeche) {
    const bool querY = r.SchubQuerY();
    double ys = 0.0, zs = 0.0, a = 0.0, iy = 0.0, iz = 0.0;
    r.Querschnittswerte(ys, zs, a, iy, iz);
    auto eigeneDehnung = [&](int i) {
        return querY ? r.m_eps0 + r.m_ky * r.m_ypkt[i] + r.m_kz * zs : r.m_eps0 + r.m_ky * ys + r.m_kz * r.m_zpkt[i];
    };
    double gezogen = 0.0, eigene = 0.0, unten = 0.0;
    const double viertel = std::fabs(r.m_zmax) / 4.0;
    for (int g = 0; g < r.m_nqgr; ++g) {
        if (r.m_btypgr[g] != 1) continue;
        for (int i = r.m_bindexr[g] - 1; i >= 0 && i < r.m_bindexr[g] - 1 + r.m_bnpgr[g] && i < CSTB3D::kMaxPunkte;
             ++i) {
            if (r.m_sigpkt[i] > 0.0) {
                gezogen += r.m_pktas[i];
                if (eigeneDehnung(i) > 0.0) eigene += flaeche(i);
            }
            if (std::fabs(r.m_zpkt[i]) < viertel) unten += flaeche(i);
        }
    }
    return (gezogen == 0.0) ? unten : eigene;
}


// Depth of a beam check (m) and the axis distance of its tension bars from
// their face (m). Across Vz from the layers in z by the sign of M_Ed; across
// Vy (SchubQuerY) from the fibre in y that Mz compresses to the centroid of
// the bars counted as A_sl (EC2 6.2.2 (1), DIN 1045-1 10.3.3 (1), SIA 262
// 4.3.3: d reaches the tension reinforcement); the layers in z where Mz or
// those bars are missing.
struct Tiefe {
    double d, a;
};
Tiefe BalkenNutzhoehe(const CSTB3D& r, double med) {
    const Tiefe inZ{Nutzhoehe(r, med), ((med < 0.0) ? r.m_ao : r.m_au) / 100.0};
    const double mz = r.m_last[5];
    if (!r.SchubQuerY() || mz == 0.0) return inZ;
    const double a = ZugstaebeSchub(r, [&](int i) { return r.m_pktas[i]; });
    if (!(a > 0.0)) return inZ;
    const double yc = ZugstaebeSchub(r, [&](int i) { return r.m_pktas[i] * r.m_ypkt[i]; }) / a;
    double ymin = 1e30, ymax = -1e30;
    for (int g = 0; g < r.m_nqgr; ++g) {
        const int mat = r.m_isdlgr[g];
        if (r.m_flaech[g] != 1 || mat < 1 || mat > CSTB3D::kMaxMaterial || r.m_beton[mat - 1] != 1) continue;
        for (int i = r.m_bindexr[g] - 1; i >= 0 && i < r.m_bindexr[g] - 1 + r.m_bnpgr[g] && i < CSTB3D::kMaxPunkte; ++i) {
            ymin = std::min(ymin, r.m_ypkt[i]);
            ymax = std::max(ymax, r.m_ypkt[i]);
        }
    }
    // Mz > 0 pulls the side of smaller y.
    const Tiefe inY = (mz > 0.0) ? Tiefe{ymax - yc, yc - ymin} : Tiefe{yc - ymin, ymax - yc};
    return (inY.d > 0.0 && ymax > ymin) ? inY : inZ;
}

// A_sl (m²): the design's area of the bars, raised by the reinforcement
// factor, or the bars as laid where they are more (EC2 6.2.2 (1): the
// tensile reinforcement that is there).
double Asl(const CSTB3D& r) {
    const double asl = r.AslSchub(0.0);
    return std::max((r.m_bwf > 1.0) ? asl * r.m_bwf : asl, r.AslSchubVerlegt());
}

// DIN 1045-1 10.3.3 (1): kappa_1 of the minimum resistance by the depth.
double Kappa1(double d) {
    if (d < 0.6) return 0.0525;
    if (d > 0.8) return 0.0375;
    return 0.0525 - (d - 0.6) * 0.015 / 0.2;
}

double CotPlusTan(double cot) { return cot + 1.0 / cot; }

// Width that the minimum stirrups are formed with (m): EC2 9.2.2 (5) eq. 9.4
// and DIN 1045-1 13.2.3 (5) take the web width b_w: the one the caller gave
// where there is one, else the shear checks' width bw. The neutral-axis
// length would be a T-beam's whole flange where the axis lies in it. Without
// a torsion box the box's width is practically 0, so only where torsion acts
// does it come in, and then only where it is the wider.
double MindestBreite(const CSTB3D& r, double bw, double bk, double ted) {
    const double steg = (r.m_bwSteg > 0.0) ? r.m_bwSteg : bw;
    return (ted > 0.0 && r.m_nkern > 0) ? std::max(steg, bk) : steg;
}

// EC2 6.2.2 (1): the axial stress in V_Rd,c, sigma_cp = N_Ed / A_c < 0.2 f_cd
// (compression positive); the German annex keeps the limit.
double SigcpGrenze(double sigcp, double fcd) { return std::min(sigcp, 0.2 * fcd); }

// Longitudinal ratio that makes shear reinforcement unnecessary: the first of
// q = 0 ... 199 whose resistance exceeds V_Ed gives rho = q/100 (%) and
// A_sr = q d (cm²/m); none gives 0 for both. vq is the last resistance formed.
struct LongitudinalRatio {
    double rho, asr, vq;
};

template <typename F>
LongitudinalRatio FindLongitudinalRatio(double ved, double d, F widerstand) {
    LongitudinalRatio s{0.0, 0.0, 0.0};
    for (int q = 0; q < 200; ++q) {
        s.vq = widerstand(static_cast<double>(q));
        if (s.vq > ved) {
            s.rho = q / 100.0;
            s.asr = q * d;
            break;
        }
    }
    return s;
}

// Shares of the slab reinforcement by the directions of the shear force.
double Anteil(double wert, double v_kN, double ved) {
    return (ved == 0.0) ? 0.0 : wert * v_kN * v_kN * 1e-6 / (ved * ved);
}

// Shear zones 1 and 2 of DIN 1045 17.5.5; false beyond tau_02, where the
// caller decides on zone 3.
bool SchubzoneAllein(int art, double tau0, double tgr, double t02, double& zone, double& tau) {
    if (tau0 <= tgr) {
        zone = 1;
        tau = 0.4 * tau0;
    } else if (tau0 <= t02) {
        zone = 2;
        tau = (art == 2) ? tau0 : std::min(tau0, tau0 * tau0 / t02);
    } else {
        return false;
    }
    return true;
}

enum class Ec2Art { Ec2, De, Na };

// Material values of the EC2 shear checks (MN/m²).
struct Ec2Baustoffe {
    double fck, fctm, gc, fyd, fyk, fctd, fcd;
};

Ec2Baustoffe ReadEc2Materials(const CSTB3D& r, Ec2Art art) {
    const int norm = r.m_Norm, ib = r.m_ibeton, ag = r.m_aussergew;
    Ec2Baustoffe b{};
    b.fck = HoleBetonWert(norm, ib, kBetonFck, 1, 0, 1.0, ag);
    b.fctm = HoleBetonWert(norm, ib, kBetonFctm, 1, 0, 1.0, ag);
    b.gc = HoleBetonWert(norm, ib, kBetonGammaC, 1, 0, 1.0, ag);
    b.fyd = HoleStahlWert(norm, r.m_istahl, kStahlFyd, ag);
    b.fyk = HoleStahlWert(norm, r.m_istahl, kStahlFyk, ag);
    b.fctd = 0.7 * b.fctm / ((art == Ec2Art::Na) ? 1.5 : b.gc);
    b.fcd = ((art == Ec2Art::De) ? 0.85 : 1.0) * b.fck / b.gc;
    return b;
}

// The beam's section for shear: web width, longitudinal reinforcement,
// torsion core, effective depth and lever arm (m, m²), the axial stress and
// the factors of V_Rd,c.
struct Ec2Balken {
    double bw, asl;
    Kern kern;
    double d, z;
    double sigcp, k, rhol;
};

Ec2Balken ReadEc2Beam(CSTB3D& r, Ec2Art art, const Einwirkung& e) {
    Ec2Balken q{};
    q.bw = r.SchubBreite();
    q.asl = Asl(r);
    q.kern = ReadCore(r);
    const Tiefe t = BalkenNutzhoehe(r, e.med);
    q.d = t.d;
    q.z = std::min(0.9 * q.d, Hebelarm(r, q.d));
    if (art == Ec2Art::De) q.z = std::min({q.z, q.d - 2.0 * t.a, q.d - t.a - 0.03});

    // EC2 6.2.2 (1): sigma_cp with compression positive.
    q.sigcp = -e.ned / r.m_abeton;
    q.k = std::min(1.0 + std::sqrt(0.2 / q.d), 2.0);
    q.rhol = std::min(q.asl / (q.bw * q.d), 0.02);
    return q;
}

// Resistances (MN, MNm), strut inclination and the state of the check:
// 0 no shear reinforcement needed, 1 shear, 2 shear and torsion
// reinforcement, 3 V_Rd,max exceeded, 4 the interaction of 6.29 exceeded.
struct Ec2Widerstand {
    double cot = 0.0, vrdc = 0.0, vrdcmin = 0.0, vrdmax = 0.0, trdmax = 0.0;
    int zustand = 0;
};

// EC2 and the annexes that follow its recommended values.
Ec2Widerstand Ec2Widerstaende(const CSTB3D& r, Ec2Art art, const Einwirkung& e, const Ec2Baustoffe& b,
                              const Ec2Balken& q) {
    Ec2Widerstand w;
    const double fck = b.fck, gc = b.gc, fcd = b.fcd, fctd = b.fctd;
    const double bw = q.bw, d = q.d, z = q.z, k = q.k, rhol = q.rhol, sigcp = SigcpGrenze(q.sigcp, fcd);
    const Kern& kern = q.kern;
    w.cot = std::clamp((r.m_ctgtheta == 0.0) ? 2.5 : r.m_ctgtheta, 1.0, 2.5);
    // EC2 6.2.2 (1), eq. 6.2a/b.
    w.vrdcmin = (0.035 * std::pow(k, 1.5) * std::sqrt(fck) + 0.15 * sigcp) * bw * d;
    w.vrdc = std::max((0.18 / gc * k * std::pow(100.0 * rhol * fck, 0.3333) + 0.15 * sigcp) * bw * d, w.vrdcmin);
    // EC2 6.2.3 (3) eq. 6.9 with alpha_cw = 1; 6.3.2 (4) eq. 6.30; 6.3.2 (5).
    const double nu = 0.6 * (1.0 - fck / 250.0);
    w.vrdmax = nu * fcd * bw * z / CotPlusTan(w.cot);
    const double theta = std::atan(1.0 / w.cot);
    w.trdmax = 2.0 * nu * fcd * kern.ak * kern.teff * std::sin(theta) * std::cos(theta);
    const double trdc = 2.0 * kern.ak * kern.teff * fctd;
    const double t = (art == Ec2Art::Na) ? z * e.ted / (2.0 * kern.ak) : e.ted;
    // EC2 6.3.2 (4) eq. 6.29 and (5) eq. 6.31.
    if (std::fabs(t / w.trdmax) + std::fabs(e.ved / w.vrdmax) > 1.0)
        w.zustand = 4;
    else if (std::fabs(e.ved) > std::fabs(w.vrdmax))
        w.zustand = 3;
    else if (std::fabs(t / trdc) + std::fabs(e.ved / w.vrdc) > 1.0)
        w.zustand = 2;
    else if (std::fabs(e.ved) > std::fabs(w.vrdc))
        w.zustand = 1;
    return w;
}

// The German annex: its own V_Rd,c and the strut angle from V_Rd,cc.
Ec2Widerstand DeWiderstaende(const CSTB3D& r, const Einwirkung& e, const Ec2Baustoffe& b, const Ec2Balken& q) {
    Ec2Widerstand w;
    const double fck = b.fck, gc = b.gc, fcd = b.fcd;
    const double bw = q.bw, d = q.d, z = q.z, k = q.k, rhol = q.rhol, sigcp = q.sigcp;
    const Kern& kern = q.kern;
    // German annex 6.2.2 (1): C_Rd,c = 0.15 / gamma_c, k1 = 0.12, v_min with kappa_1.
    const double sigcpV = SigcpGrenze(sigcp, fcd);
    w.vrdcmin = (Kappa1(d) / gc * std::pow(k, 1.5) * std::sqrt(fck) + 0.12 * sigcpV) * bw * d;
    w.vrdc = std::max((0.15 / gc * k * std::pow(100.0 * rhol * fck, 0.3333) + 0.12 * sigcpV) * bw * d, w.vrdcmin);
    // German annex eq. 6.7aDE and 6.7bDE: strut angle from V_Rd,cc.
    const double fck3 = std::pow(fck, 1.0 / 3.0);
    const double zaehler = 1.2 + 1.4 * sigcp / fcd;
    const double vrdcc = 0.24 * fck3 * (1.0 - 1.2 * sigcp / fcd) * bw * z;
    const double cotV = (e.ved < vrdcc) ? 3.0 : std::min(3.0, zaehler / (1.0 - vrdcc / e.ved));
    double cot = (r.m_ctgtheta != 0.0) ? r.m_ctgtheta : cotV;
    cot = std::max(cot, 1.0);
    cot = std::min(cot, cotV);
    if (e.ted > e.ved * bw / 4.5 || w.vrdc < e.ved * (1.0 + 4.5 * e.ted / (e.ved * bw))) {
        const double vtv = z * e.ted / (2.0 * kern.ak) + kern.teff * e.ved / bw;
        const double vrdccT = 0.24 * fck3 * (1.0 - 1.2 * sigcp / fcd) * kern.teff * z;
        const double cotT = (vrdccT > vtv) ? 3.0 : std::min(3.0, zaehler / (1.0 - vrdccT / vtv));
        cot = std::min(cotT, std::max(1.0, (r.m_ctgtheta != 0.0) ? r.m_ctgtheta : cot));
        w.zustand = 2;
    } else {
        w.zustand = (std::fabs(e.ved) > std::fabs(w.vrdc)) ? 1 : 0;
    }
    w.cot = cot;
    // German annex eq. 6.9 with nu_1 = 0.75 nu_2; 6.3.2 (4).
    w.vrdmax = 0.75 * std::min(1.0, 1.1 - fck / 500.0) * fcd * bw * z / CotPlusTan(cot);
    const double theta = std::atan(1.0 / cot);
    w.trdmax = 1.05 * fcd * kern.ak * kern.teff * std::sin(theta) * std::cos(theta);
    if (std::fabs(e.ted / w.trdmax) + std::fabs(e.ved / w.vrdmax) > 1.0)
        w.zustand = 4;
    else if (e.ved > std::fabs(w.vrdmax))
        w.zustand = 3;
    return w;
}

// Shear and torsion reinforcement (cm²/m, cm²), required and minimum, the
// width of the core that the minimum takes, and the utilisation row 23.
struct Ec2Bewehrung {
    double asw = 0.0, aswT = 0.0, aslT = 0.0, wert23 = 0.0;
    double bk = 0.0, aswmin = 0.0, aswTmin = 0.0, aslmin = 0.0;
};

// EC2 6.2.3 (3) eq. 6.8 and 6.3.2 (2) eq. 6.28.
void ErfBewehrung(Ec2Art art, const Einwirkung& e, const Ec2Baustoffe& b, const Ec2Balken& q,
                  const Ec2Widerstand& w, Ec2Bewehrung& as) {
    if (w.zustand == 0) return;
    const double fyd = b.fyd, z = q.z, cot = w.cot;
    const Kern& kern = q.kern;
    as.asw = e.ved / (z * fyd * cot) * 1e4;
    as.aswT = e.ted / (2.0 * kern.ak * fyd * cot) * 1e4;
    as.aslT = cot * e.ted * kern.uk / (2.0 * kern.ak * fyd) * 1e4;
    as.wert23 = (art == Ec2Art::De) ? std::pow(e.ted / w.trdmax, 2) + std::pow(e.ved / w.vrdmax, 2) : w.zustand;
}

// EC2 9.2.2 (5): a_sw,min = rho_w,min b_w sin(alpha), the links vertical,
// b_w the web's breadth, with torsion as without (9.2.3 (2): the links of
// 9.2.2 (5) are the minimum torsion links, no minimum per wall of its own);
// rho_w,min by eq. 9.5N, the German annex 0.16 f_ctm / f_yk. The record's
// shear switch decides what of it applies.
void Mindestbewehrung(CSTB3D& r, Ec2Art art, const Einwirkung& e, const Ec2Baustoffe& b, const Ec2Balken& q,
                      const Ec2Widerstand& w, Ec2Bewehrung& as) {
    const double fctm = b.fctm, fyk = b.fyk, fck = b.fck, d = q.d;
    const Kern& kern = q.kern;
    const double rhow = (art == Ec2Art::De) ? 0.16 * fctm / fyk : 0.08 * std::sqrt(fck) / fyk;
    as.bk = Kernbreite(r) + 2.0 * kern.teff;
    const double steg = MindestBreite(r, q.bw, 0.0, 0.0);
    as.aswmin = rhow * steg * 1e4;
    r.m_rhowMin = rhow;
    r.m_bwMin = steg;
    switch (r.m_ischub1) {
    case 1:
        // The minimum longitudinal torsion reinforcement of the walls
        // belongs to a torque: without one there is none.
        if (e.ted > 0.0) as.aslmin = std::max(0.26 * fctm / fyk * kern.teff * d, 0.0013 * kern.teff * d) * 1e4;
        break;
    case 2:
        as.aswmin = 0.0;
        r.m_rhowMin = r.m_bwMin = 0.0;
        break;
    case 0:
        as.aswT = as.aslT = 0.0;
        if (w.vrdcmin > e.ved) {
            as.asw = as.aswmin = 0.0;
            r.m_rhowMin = r.m_bwMin = 0.0;
        }
        break;
    default:
        break;
    }
}

void WriteEc2Beam(CSTB3D& r, Ec2Art art, const Einwirkung& e, const Ec2Baustoffe& b, const Ec2Balken& q,
                  const Ec2Widerstand& w, const Ec2Bewehrung& as) {
    const Kern& kern = q.kern;
    double* s = r.m_schuberg;
    s[0] = w.zustand + 0.1;
    s[1] = w.cot;
    s[2] = b.fyd;
    s[4] = std::max(as.aswmin, as.asw);
    s[5] = s[6] = w.vrdc * 1000.0;
    s[7] = w.vrdmax * 1000.0;
    s[8] = kern.teff;
    s[9] = w.vrdcmin * 1000.0;
    s[10] = as.bk;
    s[11] = q.k;
    s[12] = q.rhol;
    s[13] = 1.0;
    s[14] = 0.0;
    s[15] = e.ved * 1000.0;
    s[16] = (art == Ec2Art::Ec2) ? e.ned / r.m_abeton : q.sigcp;
    s[17] = kern.ak;
    s[18] = kern.uk;
    s[19] = std::max(as.aswTmin, as.aswT);
    s[20] = std::max(as.aslmin, as.aslT);
    s[21] = w.trdmax * 1000.0;
    // The torsion links the torque needs before the minimum (EC2 6.3.2 (3)),
    // so that the report can show which of the two governs element 19.
    s[22] = as.aswT;
    s[23] = as.wert23;
    s[24] = 0.0;
    s[25] = q.z;
    s[26] = 0.1;
    s[27] = as.aswmin;
    s[28] = as.aswTmin;
    s[29] = as.aslmin;
}

int SchubEC2Balken(CSTB3D& r, Ec2Art art) {
    const Einwirkung e = ReadActions(r, false);
    const Ec2Baustoffe b = ReadEc2Materials(r, art);
    const Ec2Balken q = ReadEc2Beam(r, art, e);
    const Ec2Widerstand w = (art != Ec2Art::De) ? Ec2Widerstaende(r, art, e, b, q) : DeWiderstaende(r, e, b, q);
    Ec2Bewehrung as;
    ErfBewehrung(art, e, b, q, w, as);
    Mindestbewehrung(r, art, e, b, q, w, as);
    WriteEc2Beam(r, art, e, b, q, w, as);
    return 0;
}

int PlattenschubEc2(CSTB3D& r, Ec2Art art) {
    const Einwirkung e = ReadActions(r, false);
    if (e.ved == 0.0) return 0;
    const int norm = r.m_Norm, ib = r.m_ibeton, ag = r.m_aussergew;
    const double fck = HoleBetonWert(norm, ib, kBetonFck, 1, 0, 1.0, ag);
    const double gc = HoleBetonWert(norm, ib, kBetonGammaC, 1, 0, 1.0, ag);
    const double fyd = HoleStahlWert(norm, r.m_istahl, kStahlFyd, ag);
    const double fcd = ((art == Ec2Art::De) ? 0.85 : 1.0) * fck / gc;

    // The tensioned reinforcement's sign tells the edge: negative the top.
    const double at = r.m_aszug;
    const double d = r.m_hoehe - ((at < 0.0) ? r.m_ao : r.m_au) / 100.0;
    const bool de = art == Ec2Art::De;
    double z = 0.9 * d;
    if (de) {
        // German annex to 6.2.3 (1), as DIN 1045-1 10.3.4 (2): z at most
        // max(d - c_v,l - 30 mm, d - 2 c_v,l), c_v,l the cover of the
        // longitudinal bars in the compression zone (the other face).
        const double c = ((at < 0.0) ? r.m_cu : r.m_co) / 100.0;
        z = std::min(z, std::max(d - c - 0.03, d - 2.0 * c));
        // A cover that leaves no lever arm designs nothing.
        if (!(z > 0.0)) return -1;
    }
    const double rhol = std::min(0.02, std::fabs(at) / d * 0.0001);
    const double k = std::min(1.0 + std::sqrt(0.2 / d), 2.0);
    const double sigcp = -e.ned / r.m_abeton;

    const double cRdc = de ? 0.15 / gc : 0.18 / gc;
    const double k1 = de ? 0.12 : 0.15;
    const double vmin = de ? Kappa1(d) / gc * std::pow(k, 1.5) * std::sqrt(fck) : 0.035 * std::pow(k, 1.5) * std::sqrt(fck);
    const double sigcpV = SigcpGrenze(sigcp, fcd);
    const double vrdcmin = (vmin + k1 * sigcpV) * d;
    auto widerstand = [&](double q) { return (cRdc * k * std::pow(q * fck / 100.0, 0.3333) + k1 * sigcpV) * d; };
    const double vrdc = std::max(widerstand(1e4 * rhol), vrdcmin);

    double cot = 0.0, vrdmax = 0.0;
    if (!de) {
        cot = std::clamp((r.m_ctgtheta == 0.0) ? 2.5 : r.m_ctgtheta, 1.0, 2.5);
        vrdmax = 0.6 * (1.0 - fck / 250.0) * fcd * z / CotPlusTan(cot);
    } else {
        const double vrdcc = 0.24 * std::pow(fck, 1.0 / 3.0) * (1.0 - 1.2 * sigcp / fcd) * z;
        const double cotV =
            (e.ved < vrdcc) ? 3.0 : std::min(3.0, (1.2 + 1.4 * sigcp / fcd) / (1.0 - vrdcc / e.ved));
        cot = (r.m_ctgtheta != 0.0) ? r.m_ctgtheta : cotV;
        cot = std::min(std::max(cot, 1.0), cotV);
        // German annex eq. 6.9 with nu_1 = 0.75 nu_2, nu_2 = 1.1 - f_ck / 500 <= 1.0
        // (NA to 6.2.3 (3)), as for the beam.
        vrdmax = 0.75 * std::min(1.0, 1.1 - fck / 500.0) * fcd * z / CotPlusTan(cot);
    }
    double asw = e.ved / (z * fyd * cot) * 1e4;

    int flag = 0;
    double rho = rhol, asr = -1.0, vrdcErg = vrdc;
    if (e.ved > std::max(vrdc, vrdcmin)) {
        flag = 1;
        const LongitudinalRatio su = FindLongitudinalRatio(e.ved, d, widerstand);
        rho = su.rho;
        asr = su.asr;
        vrdcErg = su.vq;
    } else {
        // No shear reinforcement needed: no longitudinal equivalent either.
        asw = 0.0;
    }

    double* s = r.m_schuberg;
    s[0] = flag + 0.1;
    s[1] = d;
    s[2] = z;
    s[3] = 0.0;
    s[4] = asw;
    s[5] = s[9] = vrdcmin * 1000.0;
    s[6] = vrdcErg * 1000.0;
    s[7] = vrdmax * 1000.0;
    s[8] = Anteil(asr, e.vy, e.ved);
    s[10] = 1.0;
    s[11] = k;
    s[12] = rho;
    s[13] = cot;
    s[14] = 0.0;
    s[15] = e.ved * 1000.0;
    s[16] = (art == Ec2Art::Ec2) ? e.ned / r.m_abeton : sigcp;
    s[17] = Anteil(asw, e.vz, e.ved);
    s[18] = Anteil(asr, e.vz, e.ved);
    s[19] = e.ned * 1000.0;
    s[20] = r.m_resultante[6];
    s[26] = 0.1;
    if (!de) s[27] = 0.0;
    return 0;
}

}  // namespace

double CSTB3D::SchubBreite() {
    double b0 = 0.0, azug = 0.0;
    Nullinie(b0, azug);
    int art = kBreiteGespeichert;
    const double b = BreiteMitNullinie(*this, b0, art);
    if (b > 0.0) {
        m_bw = b;
    } else if (m_bw == 0.0) {
        m_bw = 0.65 * m_hoehe;
        m_au = m_ao = m_cu = m_co = 0.0;
        art = kBreiteGeschaetzt;
    }
    m_bwArt = art;
    return m_bw;
}

double CSTB3D::AslSchub(double) const {
    return ZugstaebeSchub(*this, [&](int i) { return m_pktas[i]; });
}

double CSTB3D::AslSchubVerlegt() const {
    return ZugstaebeSchub(*this, [&](int i) { return m_pktasVerlegt[i]; });
}

int CSTB3D::SchubGrenzen1045(int ibeton, int reduktion, int art, double h, double& tgr, double& t02, double& t03) {
    // The table has the grades 0 to 4; another index reads its last or first row.
    const bool imBereich = ibeton >= 0 && ibeton <= 4;
    const int i = std::clamp(ibeton, 0, 4);
    if (art < 2) {
        t02 = kTau02[i];
        t03 = kTau03[i];
        tgr = kTau012[i];
    } else {
        t02 = kTau02[i];
        t03 = 0.0;
        double t011 = imBereich ? kTau011[i] : h;
        double k1 = imBereich ? kK1[i] : h;
        if (reduktion > 0) {
            t011 *= 0.6;
            k1 *= 0.6;
        }
        // DIN 1045 17.5.5: factors of the slab limit by the slab thickness.
        const double c = std::min(1.0, std::max(0.7, 0.12 / h + 0.6));
        const double e = std::min(1.0, std::max(0.5, 0.2 / h + 0.33));
        switch (art) {
        case 3:
        case 7:
            tgr = t011 * e;
            break;
        case 4:
        case 8:
            tgr = t011 * c;
            break;
        case 5:
            tgr = k1 * e;
            break;
        case 6:
            tgr = k1 * c;
            break;
        default:
            tgr = t011;
            break;
        }
    }
    tgr *= 1000.0;
    t02 *= 1000.0;
    t03 *= 1000.0;
    return 0;
}

int CSTB3D::Schub1045() {
    std::fill(m_schuberg, m_schuberg + 30, 0.0);
    const double v = std::hypot(m_last[1], m_last[2]);  // kN
    const double t = std::fabs(m_last[3]);              // kNm
    const int art = m_ischub1 + 1;
    if (art < 0 || (v < 0.001 && t < 0.001)) return 0;

    // DIN 1045 17.5.3: tau_0 = Q / (b0 z) with b0 the web, not the zero
    // line's length where it runs in a flange.
    int breiteArt = kBreiteGespeichert;
    const double b0 = BreiteMitNullinie(*this, m_b0, breiteArt);
    m_bwArt = breiteArt;
    const double h = m_hoehe, teff = m_tkern / 100.0, ak = m_akern, z = m_resultante[6];
    // DIN 1045 17.5.5: permissible steel stress beta_S / 1.75 (kN/m²).
    const double sigs = HoleStahlWert(m_Norm, m_istahl, kStahlFyd, m_aussergew) * 1000.0 / 1.75;
    double tgr = 0.0, t02 = 0.0, t03 = 0.0;
    SchubGrenzen1045(m_ibeton, 0, art, h, tgr, t02, t03);
    const double tauT = (t >= 0.001) ? t / (2.0 * ak * teff) : 0.0;
    auto asTorsion = [&] { return t * 1e4 / (2.0 * ak * sigs); };

    // Every shear stress divides by the width b0.
    auto ohneBreite = [&] {
        if (b0 != 0.0) return false;
        TellCaller(kTextOhneB0);
        return true;
    };
    auto schreibeGrenzen = [&] {
        m_schuberg[3] = tgr / 1000.0;
        m_schuberg[4] = t02 / 1000.0;
        m_schuberg[5] = t03 / 1000.0;
    };

    const bool gezogen = m_sigcmax > 0.0 && m_sigcmin > 0.0;
    const bool gedrueckt = m_sigcmax < 0.0 && m_sigcmin < 0.0;
    double zone = 0.0, tau0 = 0.0, tau = 0.0, faktor = 1.0;
    if (!gezogen && (gedrueckt || m_azug <= 0.0)) {
        // Compressed section or no tension zone: only the strut is checked.
        if (ohneBreite()) return -1;
        const double s = v * 2.9 / (b0 * z);
        if (s >= t02 && s > 2.0 * t03) return -1;
        m_schuberg[0] = 0.0;
        m_schuberg[1] = 0.001;
        m_schuberg[2] = 0.0;
        schreibeGrenzen();
        m_schuberg[6] = (art > 3) ? 1.0 * b0 * 1e4 / sigs : 0.0;
        m_schuberg[7] = 1.0;
        m_schuberg[12] = m_schuberg[6];
        return 0;
    }
    if (gezogen) {
        if (ohneBreite()) return -1;
        tau0 = v / (h * b0);
        if (tgr >= 1.0) {
            if (!SchubzoneAllein(art, tau0, tgr, t02, zone, tau)) return -1;
        } else {
            if (tau0 > t02) return -1;
            zone = 2;
            tau = tau0;
        }
    } else if (v < 0.001) {
        // Torsion alone (DIN 1045 17.5.6).
        double as = 0.0;
        if (tauT > 0.25 * t02) {
            if (tauT > t02) return -1;
            as = asTorsion();
        }
        m_schuberg[7] = 1.0;
        m_schuberg[10] = tauT / 1000.0;
        m_schuberg[11] = as;
        m_schuberg[12] = as;
        return 0;
    } else {
        if (ohneBreite()) return -1;
        tau0 = v / (b0 * z);
        if (t >= 0.001) {
            // Shear with torsion (DIN 1045 17.5.7).
            if (tau0 > t03 || tauT > t02) return -1;
            const double j = (b0 < 0.3) ? t02 : t03;
            if (tau0 / j + tauT / t02 > 1.3) return -1;
        }
        if (t < 0.001 || tauT < 0.25 * t02) {
            if (!SchubzoneAllein(art, tau0, tgr, t02, zone, tau)) return -1;
        } else {
            // Beside torsion, zone 3 is open to members of 0.3 m depth and more.
            if (!SchubzoneAllein(art, tau0, tgr, t02, zone, tau)) {
                if (tau0 > t03 || h < 0.3) return -1;
                zone = 3;
                tau = tau0;
            }
            faktor = 0.5;
        }
    }

    const double buegel = faktor * tau * b0 * 1e4 / sigs;
    double as = 0.0;
    if (tauT > 0.25 * t02) {
        if (tauT > t02) return -1;
        as = asTorsion();
    }
    m_schuberg[0] = zone;
    m_schuberg[1] = tau0 / 1000.0;
    m_schuberg[2] = tau / 1000.0;
    schreibeGrenzen();
    m_schuberg[6] = buegel;
    m_schuberg[7] = faktor;
    m_schuberg[10] = tauT / 1000.0;
    m_schuberg[11] = as;
    m_schuberg[12] = buegel + as;
    return 0;
}

int CSTB3D::Schub1045N() {
    const int norm = m_Norm, ag = m_aussergew;
    const Einwirkung e = ReadActions(*this, true);
    const double fck = HoleBetonWert(norm, m_ibeton, kBetonFck, 1, 0, 1.0, ag);
    const double gc = HoleBetonWert(norm, m_ibeton, kBetonGammaC, 1, 0, 1.0, ag);
    const double fcd = 0.85 * fck / gc;
    const double fyd = HoleStahlWert(norm, m_istahl, kStahlFyd, ag);

    const double bw = SchubBreite();
    const double asl = Asl(*this);
    const Kern kern = ReadCore(*this);
    // DIN 1045-1 10.3.4 (2): z at most max(d - 2 c, d - c - 30 mm), c the
    // cover of the compression reinforcement.
    const double d = BalkenNutzhoehe(*this, e.med).d;
    const double c = ((e.med >= 0.0) ? m_co : m_cu) / 100.0;
    const double z = std::min(Hebelarm(*this, d), std::max(d - 2.0 * c, d - c - 0.03));

    const double sigcd = e.ned / m_abeton;
    const double kappa = std::min(1.0 + std::sqrt(0.2 / d), 2.0);
    const double cotMax = m_fb102 ? 1.75 : 3.0;
    const double rhol = std::min(asl / (bw * d), 0.02);

    // DIN 1045-1 10.3.3 eq. 70 and 70a.
    const double vrdctmin = (std::pow(kappa, 1.5) * Kappa1(d) / gc * std::sqrt(fck) - 0.12 * sigcd) * bw * d;
    const double vrdct =
        std::max(vrdctmin, (0.15 / gc * kappa * std::pow(100.0 * rhol * fck, 0.3333) - 0.12 * sigcd) * bw * d);
    // DIN 1045-1 10.3.4 eq. 74, for torsion with t_eff in place of b_w.
    const double vrdcFaktor = 0.24 * std::pow(fck, 1.0 / 3.0) * (1.0 + 1.2 * sigcd / fcd) * z;
    const double vrdc = vrdcFaktor * bw;
    const double vrdcT = vrdcFaktor * kern.teff;

    // DIN 1045-1 10.4.2: torsion needs its own reinforcement.
    const int it = (e.ted > e.ved * bw / 4.5 || e.ved * (1.0 + 4.5 * e.ted / (e.ved * bw)) > vrdct) ? 1 : 0;
    const double vedT = e.ted * z / (2.0 * kern.ak);
    const double vedTV = e.ved * kern.teff / bw + vedT;

    // DIN 1045-1 10.3.4 eq. 73.
    const double zaehler = 1.2 - 1.4 * sigcd / fcd;
    const double cotT = (vedTV >= vrdcT) ? zaehler / (1.0 - vrdcT / vedTV) : cotMax;
    const double cotV = (e.ved >= vrdc) ? zaehler / (1.0 - vrdc / e.ved) : cotMax;
    double cot = std::min(cotT, cotV);
    if (m_ctgtheta != 0.0) cot = m_ctgtheta;
    cot = std::min(std::max(cot, 0.58), cotMax);

    // DIN 1045-1 10.3.4 eq. 76 and 10.4.2 eq. 94.
    const double vrdmax = 0.75 * fcd * bw * z / CotPlusTan(cot);
    const double trdmax = 1.05 * fcd * kern.ak * kern.teff / CotPlusTan(cot);

    double asw = 0.0, aswT = 0.0, aslT = 0.0, r = 0.0;
    if (it == 1) {
        asw = e.ved / (z * fyd * cot) * 1e4;
        aswT = e.ted / (2.0 * kern.ak * fyd * cot) * 1e4;
        aslT = cot * e.ted * kern.uk / (2.0 * kern.ak * fyd) * 1e4;
        r = std::pow(e.ted / trdmax, 2) + std::pow(e.ved / vrdmax, 2);
    }

    // DIN 1045-1 13.2.3: minimum ratios of stirrups and torsion reinforcement.
    const double rho = kRhoMin1045N[std::clamp(m_ibeton, 0, 14)];
    const double bk = Kernbreite(*this) + kern.teff;
    m_rhowMin = rho * 1e-4;
    m_bwMin = MindestBreite(*this, bw, bk, e.ted);
    double aswmin = rho * m_bwMin;
    double aswTmin = rho * kern.teff;
    double aslTmin = rho * kern.teff * cot * cot /
                     (2.0 * e.ved / std::max(e.ted, 1e-6) * kern.teff * (bk - kern.teff) / bk + 1.0);
    // Without a torque there is no torsion reinforcement, its minimum
    // included (DIN 1045-1 13.2.4).
    if (m_ischub1 == 2) {
        aswmin = aswTmin = aslTmin = 0.0;
        m_rhowMin = m_bwMin = 0.0;
    } else if (e.ted == 0.0) {
        aswTmin = aslTmin = 0.0;
    }
    if (m_ischub1 == 0) {
        aswT = aslT = aswTmin = aslTmin = 0.0;
        if (vrdctmin > e.ved) {
            asw = aswmin = 0.0;
            m_rhowMin = m_bwMin = 0.0;
        }
    }

    double* s = m_schuberg;
    s[0] = it + 0.1;
    s[1] = cot;
    s[2] = fyd;
    s[4] = std::max(asw, aswmin);
    s[5] = vrdct * 1000.0;
    s[6] = vrdc * 1000.0;
    s[7] = vrdmax * 1000.0;
    s[8] = kern.teff;
    s[9] = vrdctmin * 1000.0;
    s[10] = bk;
    s[11] = kappa;
    s[12] = rhol;
    s[13] = 0.525;
    s[14] = 2.4;
    s[15] = e.ved * 1000.0;
    s[16] = sigcd;
    s[17] = kern.ak;
    s[18] = kern.uk;
    s[19] = std::max(aswTmin, aswT);
    s[20] = std::max(aslTmin, aslT);
    s[21] = trdmax * 1000.0;
    // The torsion links the torque needs before the minimum (DIN 1045-1
    // 10.4.2), so that the report can show which of the two governs element 19.
    s[22] = aswT;
    s[23] = r;
    s[24] = 0.0;
    s[25] = z;
    s[26] = 0.1;
    s[27] = aswmin;
    s[28] = aswTmin;
    s[29] = aslTmin;
    return 0;
}

int CSTB3D::Schub1045NPlatte() {
    const Einwirkung e = ReadActions(*this, true);
    if (e.ved == 0.0) return 0;
    const int norm = m_Norm, ag = m_aussergew;
    const double fck = HoleBetonWert(norm, m_ibeton, kBetonFck, 1, 0, 1.0, ag);
    const double gc = HoleBetonWert(norm, m_ibeton, kBetonGammaC, 1, 0, 1.0, ag);
    const double fcd = 0.85 * fck / gc;
    const double fyd = HoleStahlWert(norm, m_istahl, kStahlFyd, ag);

    SchubBreite();
    const double asl = Asl(*this);
    const double d = Nutzhoehe(*this, e.med);
    const double zHebel = Hebelarm(*this, d);
    const double c = ((e.med >= 0.0) ? m_co : m_cu) / 100.0;
    const double z = std::min(zHebel, std::max(d - 2.0 * c, d - c - 0.03));
    // A cover that leaves no lever arm designs nothing.
    if (!(z > 0.0)) return -1;
    // DIN 1045-1 10.3.2 (2): the inclined compression chord of a slab.
    const double vccd = std::fabs(e.med / zHebel) * std::sin(m_alfu);

    const double sigcd = e.ned / m_abeton;
    const double kappa = std::min(1.0 + std::sqrt(0.2 / d), 2.0);
    const double cotMax = m_fb102 ? 1.75 : 3.0;
    const double rhol = std::min(asl / d, 0.02);

    const double vrdc = 0.24 * std::pow(fck, 1.0 / 3.0) * (1.0 + 1.2 * sigcd / fcd) * z;
    double cot = (e.ved >= vrdc) ? (1.2 - 1.4 * sigcd / fcd) / (1.0 - vrdc / e.ved) : cotMax;
    if (m_ctgtheta != 0.0) cot = m_ctgtheta;
    cot = std::min(std::max(cot, 0.58), cotMax);
    auto widerstand = [&](double q) {
        return (0.15 / gc * kappa * std::pow(q * fck / 100.0, 0.3333) - 0.12 * sigcd) * d;
    };
    const double vrdctmin = (std::pow(kappa, 1.5) * Kappa1(d) / gc * std::sqrt(fck) - 0.12 * sigcd) * d;
    const double vrdct = std::max(vrdctmin, widerstand(1e4 * rhol));
    const double vgr = std::max(vrdct, vrdctmin);
    const double vrdmax = 0.75 * fcd * z / CotPlusTan(cot);

    int flag = 0;
    double asw = 0.0, asr = -1.0, rho = rhol, vrdctErg = vrdct;
    if (vgr < e.ved) {
        flag = 1;
        asw = (e.ved - vccd) / (z * fyd * cot) * 1e4;
        const LongitudinalRatio su = FindLongitudinalRatio(e.ved, d, widerstand);
        rho = su.rho;
        asr = su.asr;
        vrdctErg = su.vq;
    }

    double* s = m_schuberg;
    s[0] = flag + 0.1;
    s[1] = d;
    s[2] = z;
    s[3] = e.med * 1000.0;
    s[4] = asw;
    s[5] = vgr * 1000.0;
    s[6] = vrdctErg * 1000.0;
    s[7] = vrdmax * 1000.0;
    s[8] = Anteil(asr, e.vy, e.ved);
    s[9] = vgr * 1000.0;
    s[10] = 1.0;
    s[11] = kappa;
    s[12] = rho;
    s[13] = cot;
    s[14] = 2.4;
    s[15] = e.ved * 1000.0;
    s[16] = sigcd;
    s[17] = Anteil(asw, e.vz, e.ved);
    s[18] = Anteil(asr, e.vz, e.ved);
    s[19] = e.ned * 1000.0;
    s[20] = m_resultante[6];
    s[26] = 0.1;
    s[27] = kRhoMin1045N[std::clamp(m_ibeton, 0, 14)];
    return 0;
}

int CSTB3D::SchubEC2() { return SchubEC2Balken(*this, Ec2Art::Ec2); }
int CSTB3D::SchubEC2Platte() { return PlattenschubEc2(*this, Ec2Art::Ec2); }
int CSTB3D::SchubEC2NADE() { return SchubEC2Balken(*this, Ec2Art::De); }
int CSTB3D::SchubEC2NADEPlatte() { return PlattenschubEc2(*this, Ec2Art::De); }
int CSTB3D::SchubEC2NA12() { return SchubEC2Balken(*this, Ec2Art::Na); }
int CSTB3D::SchubEC2NA12Platte() { return PlattenschubEc2(*this, Ec2Art::Na); }
int CSTB3D::SchubEC2NA13() { return SchubEC2Balken(*this, Ec2Art::Na); }
int CSTB3D::SchubEC2NA13Platte() { return PlattenschubEc2(*this, Ec2Art::Na); }

int CSTB3D::SchubSIA() {
    const int norm = m_Norm, ag = m_aussergew;
    if (m_bw == 0.0) {
        double b0 = 0.0, azug = 0.0;
        Nullinie(b0, azug);
        int art = kBreiteGespeichert;
        m_bw = BreiteMitNullinie(*this, b0, art);
        m_bwArt = art;
    } else {
        m_bwArt = kBreiteGespeichert;
    }
    const Kern kern = ReadCore(*this);
    const double ved = std::hypot(m_last[1], m_last[2]) * 0.001;
    const double ted = std::fabs(m_last[3]) * 0.001;
    const double med = m_last[4] * 0.001;
    const double fcd = HoleBetonWert(norm, m_ibeton, kBetonFcd, 1, 0, 1.0, ag);
    const double taucd = HoleBetonWert(norm, m_ibeton, kBetonTau, 1, 0, 1.0, ag);
    const double fsd = HoleStahlWert(norm, m_istahl, kStahlFyd, ag);

    // SIA 262:2003 4.3.3.2.2: k_v = 2.2 m_d / m_Rd after a safety or design
    // run, else 2.2.
    double kv = 2.2;
    if (m_erg[12] > 1.0) kv = 2.2 * std::hypot(m_last[4], m_last[5]) / std::hypot(m_erg[1], m_erg[2]);

    const double d = BalkenNutzhoehe(*this, med).d;
    const double z = std::min(0.9 * d, Hebelarm(*this, d));
    if (std::fabs(m_ctgtheta) < 0.1) m_ctgtheta = kCotSia;
    const double cot = m_ctgtheta;
    const double theta = std::atan(1.0 / cot);
    const double sc = std::sin(theta) * std::cos(theta);

    // SIA 262:2003 eq. 37/38: V_Rd = k_d tau_cd d b_w, k_d = 1 / (1 + k_v d).
    const double vrd = 1.0 / (1.0 + kv * d) * taucd * d * m_bw;
    double* s = m_schuberg;
    if (ved <= vrd) {
        // Minimum reinforcement 0.2 % (SIA 262 5.5.2.2).
        s[3] = (m_ischub1 == 2) ? 0.0 : 0.002 * m_abeton * 1e4;
        s[7] = 0.0;
    } else {
        s[3] = ved / (z * fsd * cot) * 1e4;
        s[7] = ved / (sc * kKcSia * z * fcd);
    }
    double vedT = 0.0;
    s[11] = s[14] = s[18] = 0.0;
    // SIA 262 4.3.5: the torque is carried by the links and the stringers of
    // the substitute hollow section alone, the concrete takes no share of it:
    // whatever torque acts is designed, per wall a_sw,T = T_d / (2 A_k f_sd
    // cot a) (V_d,T = z T_d / (2 A_k) over z f_sd cot a), and the
    // longitudinal steel A_sl,T = T_d u_k cot a / (2 A_k f_sd).
    const bool torsion = ted > 0.0;
    if (torsion) {
        vedT = z * ted / (2.0 * kern.ak);
        s[11] = ted / (2.0 * kern.ak * fsd * cot) * 1e4;
        s[18] = ted * kern.uk * cot / (2.0 * kern.ak * fsd) * 1e4;
        // SIA 262 4.3.5 with 4.3.3.4.6 and k_c = 0.6 (4.2.1.7): the torsion
        // struts lie in the walls of the box, of thickness t_k, not in the
        // web: T_Rd,c = 2 A_k t_k k_c f_cd sin a cos a; shear and torsion
        // share the compression field, V_d / V_Rd,c + T_d / T_Rd,c <= 1
        // with V_Rd,c = b_w z k_c f_cd sin a cos a.
        const double vrdc = m_bw * z * kKcSia * fcd * sc;
        const double trdc = 2.0 * kern.ak * kern.teff * kKcSia * fcd * sc;
        s[14] = 100.0 * (ved / vrdc + ted / trdc);
        s[16] = trdc * 1000.0;
        s[17] = vrdc * 1000.0;
        s[19] = kern.teff;
    }
    s[0] = torsion ? 1.0 : 0.0;
    s[1] = taucd;
    s[2] = z;
    s[4] = ved * 1000.0;
    s[5] = vrd * 1000.0;
    s[6] = z;
    s[8] = fsd;
    s[9] = kern.ak * 1e4;
    s[10] = kern.uk;
    s[12] = vedT * 1000.0;
    s[13] = vrd * 1000.0;
    s[15] = cot;
    s[25] = z;
    return 0;
}

int CSTB3D::SchubSIAPlatte() {
    const int norm = m_Norm, ag = m_aussergew;
    m_bw = 1.0;
    const double vz = m_last[2];
    const double ved = std::hypot(m_last[1], m_last[2]) * 0.001;
    const double med = m_last[4] * 0.001;
    const double fcd = HoleBetonWert(norm, m_ibeton, kBetonFcd, 1, 0, 1.0, ag);
    const double taucd = HoleBetonWert(norm, m_ibeton, kBetonTau, 1, 0, 1.0, ag);
    const double fsd = HoleStahlWert(norm, m_istahl, kStahlFyd, ag);

    const double d = Nutzhoehe(*this, med);
    const double zHebel = Hebelarm(*this, d);
    const double c = ((med >= 0.0) ? m_cu : m_co) / 100.0;
    const double z = std::min(d - 2.0 * c, zHebel);
    const double theta = std::atan(1.0 / kCotSia);
    const double vrd = 1.0 / (1.0 + 2.2 * d) * taucd * d;
    double vrdc = std::sin(theta) * std::cos(theta) * 0.6 * z * fcd;
    if (vrdc < vrd) vrdc = 1.01 * vrd;
    const double asw = (ved <= vrd) ? 0.0 : ved / (z * fsd * kCotSia) * 1e4;

    double* s = m_schuberg;
    s[0] = 1.0;
    s[1] = d;
    s[2] = z;
    s[3] = med;
    s[4] = asw;
    s[5] = taucd;
    s[6] = vrd * 1000.0;
    s[7] = vrdc * 1000.0;
    s[8] = 0.0;
    s[12] = 0.0;
    s[13] = kCotSia;
    s[15] = ved * 1000.0;
    s[16] = 0.0;
    s[17] = Anteil(asw, vz, ved);
    s[18] = 0.0;
    s[19] = 0.0;
    s[20] = m_resultante[6];
    return 0;
}
