// Shear and torsion checks per design code. Each code's result block is
// compared element by element with an evaluator of the code's formulas
// written out here once more, over a table of beams and slabs; published or
// hand-checked values pin the formulas themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "CSTB3DBalken.h"
#include "kernel/CSTB3D.h"
#include "kernel/MaterialWerte.h"
#include "win/msgbox.h"

using namespace stbtest;

namespace {

using Block = std::array<double, 30>;

// C30/37 and B500 as stored for the codes 1, 2, 11, 12 and 13.
constexpr double kFck = 30, kFctm = 2.9, kGc = 1.5, kFyk = 500, kFydS = 500 / 1.15;

struct Fall {
    const char* was;
    int art;                       // shear member kind m_ischub1
    double b, h;                   // cm
    double oben, unten;            // edge strains, per mille
    double z;                      // lever arm of the bending design (m)
    double n, vy, vz, t, my, mz;   // kN, kNm
    double p;                      // additional normal force (MN)
    double cot;                    // prescribed cot theta, 0 = computed
    int fb102;
    double aszug;                  // slab: tensioned reinforcement (sign = edge)
    double bwf;                    // reinforcement factor
    double bw;                     // web width stored before the check (m)
};

// Bars: 10 cm² at 4 cm from the bottom, 5 cm² at 4 cm from the top; covers
// 3 cm; torsion box with t_eff = 8 cm along the centre lines of the walls.
constexpr double kAu = 4, kAo = 4, kAsu = 10, kAso = 5, kC = 3, kTeff = 8;
// Direction of the bottom bars of a slab (rad).
constexpr double kAlfu = 0.3;

struct Geometrie {
    double bw, d, au, ao, cu, co, asl;  // m, m²
    double ac, hg;
    double ak, uk, teff, kernbreite;
};

// What the record offers the check, worked out from the case directly.
Geometrie Lies(const Fall& f) {
    Geometrie g{};
    g.ac = f.b * f.h * 1e-4;
    g.hg = f.h / 100;
    const bool nullinie = (f.oben < 0 && f.unten > 0) || (f.oben > 0 && f.unten < 0);
    g.bw = nullinie ? f.b / 100 : f.bw;
    g.au = kAu / 100, g.ao = kAo / 100, g.cu = kC / 100, g.co = kC / 100;
    if (g.bw == 0) {
        g.bw = 0.65 * g.hg;
        g.au = g.ao = g.cu = g.co = 0;
    }
    auto eps = [&](double z_cm) { return f.unten + (f.unten - f.oben) / f.h * z_cm; };
    double asl = 0;
    if (eps(-kAu) > 0) asl += kAsu;
    if (eps(-(f.h - kAo)) > 0) asl += kAso;
    if (asl == 0) asl = kAsu;  // the bars within a quarter of the depth from z = 0
    g.asl = asl * 1e-4 * (f.bwf > 1 ? f.bwf : 1.0);
    const double bk = (f.b - kTeff) / 100, hk = (f.h - kTeff) / 100;
    g.ak = bk * hk, g.uk = 2 * (bk + hk), g.teff = kTeff / 100, g.kernbreite = bk;
    return g;
}

double Kappa1(double d) { return d < 0.6 ? 0.0525 : d > 0.8 ? 0.0375 : 0.0525 - (d - 0.6) * 0.075; }

struct Soll {
    Block s{};
    double hebel;  // lever arm left in the record
    bool geschrieben = true;
};

// ---- DIN 1045-1 10.3 and 10.4 -----------------------------------------------

Soll Din1045_1(const Fall& f, bool platte) {
    Soll o;
    const Geometrie g = Lies(f);
    const double v = std::hypot(f.vy, f.vz) / 1000, t = std::fabs(f.t) / 1000, m = f.my / 1000;
    const double ned = f.n / 1000 + f.p;
    const double fcd = 0.85 * kFck / kGc;
    const double d = g.hg - (m < 0 ? g.ao : g.au);
    o.hebel = std::fabs(f.z) < 0.5 * d ? d : f.z;
    const double c = m >= 0 ? g.co : g.cu;
    const double z = std::min(o.hebel, std::max(d - 2 * c, d - c - 0.03));
    const double scd = ned / g.ac;
    const double kappa = std::min(1 + std::sqrt(0.2 / d), 2.0);
    const double cotMax = f.fb102 ? 1.75 : 3.0;
    const double bw = platte ? 1.0 : g.bw;
    const double rho = std::min(g.asl / (bw * d), 0.02);
    // eq. 70a and 70
    const double vmin = (std::pow(kappa, 1.5) * Kappa1(d) / kGc * std::sqrt(kFck) - 0.12 * scd) * bw * d;
    auto vct = [&](double hundertRho) {
        return (0.15 / kGc * kappa * std::pow(hundertRho * kFck, 0.3333) - 0.12 * scd) * bw * d;
    };
    const double vrdct = std::max(vmin, vct(100 * rho));
    // eq. 74 and 73
    const double vrdc = 0.24 * std::cbrt(kFck) * (1 + 1.2 * scd / fcd) * bw * z;
    auto cotAus = [&](double ved, double vc) {
        return ved >= vc ? (1.2 - 1.4 * scd / fcd) / (1 - vc / ved) : cotMax;
    };
    double* s = o.s.data();
    if (platte) {
        if (v == 0) {
            o.hebel = f.z;
            o.geschrieben = false;
            return o;
        }
        const double vccd = std::fabs(m / o.hebel) * std::sin(kAlfu);
        double cot = f.cot != 0 ? f.cot : cotAus(v, vrdc);
        cot = std::clamp(cot, 0.58, cotMax);
        const double vgr = std::max(vrdct, vmin);
        double asw = 0, asr = -1, rhoErg = rho, vErg = vrdct;
        if (vgr < v) {
            asw = (v - vccd) / (z * kFydS * cot) * 1e4;
            asr = rhoErg = 0;
            for (int q = 0; q < 200; ++q) {
                vErg = vct(q / 100.0);  // q / 100 is the ratio in %
                if (vErg > v) {
                    rhoErg = q / 100.0, asr = q * d;
                    break;
                }
            }
        }
        const double v2 = v * v * 1e6;
        s[0] = (vgr < v) + 0.1, s[1] = d, s[2] = z, s[3] = m * 1000, s[4] = asw, s[5] = vgr * 1000;
        s[6] = vErg * 1000, s[7] = 0.75 * fcd * z / (cot + 1 / cot) * 1000, s[8] = asr * f.vy * f.vy / v2;
        s[9] = vgr * 1000, s[10] = 1, s[11] = kappa, s[12] = rhoErg, s[13] = cot, s[14] = 2.4, s[15] = v * 1000;
        s[16] = scd, s[17] = asw * f.vz * f.vz / v2, s[18] = asr * f.vz * f.vz / v2, s[19] = ned * 1000;
        s[20] = o.hebel, s[26] = 0.1, s[27] = 9.3;  // Tab. 29, C30/37: 0.93 per mille
        return o;
    }
    const double vrdcT = vrdc / bw * g.teff;
    const int it = (t > v * bw / 4.5 || v * (1 + 4.5 * t / (v * bw)) > vrdct) ? 1 : 0;
    const double vtv = v * g.teff / bw + t * z / (2 * g.ak);
    double cot = std::min(cotAus(vtv, vrdcT), cotAus(v, vrdc));
    if (f.cot != 0) cot = f.cot;
    cot = std::clamp(cot, 0.58, cotMax);
    const double vrdmax = 0.75 * fcd * bw * z / (cot + 1 / cot);
    const double trdmax = 2 * 0.525 * fcd * g.ak * g.teff / (cot + 1 / cot);  // eq. 94
    double asw = 0, aswT = 0, aslT = 0, r = 0;
    if (it) {
        asw = v / (z * kFydS * cot) * 1e4;
        aswT = t / (2 * g.ak * kFydS * cot) * 1e4;
        aslT = t * g.uk * cot / (2 * g.ak * kFydS) * 1e4;
        r = std::pow(t / trdmax, 2) + std::pow(v / vrdmax, 2);
    }
    const double rhoMin = 9.3;  // Tab. 29, C30/37, in units of 1e-4 (cm²/m per m)
    const double bk = g.kernbreite + g.teff;
    double aswmin = rhoMin * bk, aswTmin = rhoMin * g.teff;
    double aslTmin = rhoMin * g.teff * cot * cot / (2 * v / std::max(t, 1e-6) * g.teff * (bk - g.teff) / bk + 1);
    if (f.art == 2) aswmin = aswTmin = aslTmin = 0;
    s[0] = it + 0.1, s[1] = cot, s[2] = kFydS, s[4] = std::max(asw, aswmin), s[5] = vrdct * 1000;
    s[6] = vrdc * 1000, s[7] = vrdmax * 1000, s[8] = g.teff, s[9] = vmin * 1000, s[10] = bk, s[11] = kappa;
    s[12] = rho, s[13] = 0.525, s[14] = 2.4, s[15] = v * 1000, s[16] = scd, s[17] = g.ak, s[18] = g.uk;
    s[19] = std::max(aswTmin, aswT), s[20] = std::max(aslTmin, aslT), s[21] = trdmax * 1000, s[23] = r;
    s[25] = z, s[26] = 0.1, s[27] = aswmin, s[28] = aswTmin, s[29] = aslTmin;
    return o;
}

// ---- EC2 6.2, 6.3 and 9.2 with the annexes ---------------------------------

Soll Ec2(const Fall& f, int norm, bool platte) {
    Soll o;
    const Geometrie g = Lies(f);
    const bool de = norm == 11, na = norm == 12 || norm == 13;
    const double v = std::hypot(f.vy, f.vz) / 1000, t = std::fabs(f.t) / 1000, m = f.my / 1000;
    const double ned = f.n / 1000;
    const double fcd = (de ? 0.85 : 1.0) * kFck / kGc;
    const double scp = -ned / g.ac;
    double* s = o.s.data();
    // German annex: C_Rd,c = 0.15 / gamma_c, k1 = 0.12, v_min = kappa_1 / gamma_c k^1.5 f_ck^0.5.
    const double cRdc = de ? 0.15 / kGc : 0.18 / kGc, k1 = de ? 0.12 : 0.15;
    if (platte) {
        o.hebel = f.z;
        if (v == 0) {
            o.geschrieben = false;
            return o;
        }
        const double d = g.hg - (f.aszug < 0 ? g.ao : g.au);
        const double z = 0.9 * d;
        const double rho = std::min(0.02, std::fabs(f.aszug) / d * 1e-4);
        const double k = std::min(1 + std::sqrt(0.2 / d), 2.0);
        const double vmin = ((de ? Kappa1(d) / kGc : 0.035) * std::pow(k, 1.5) * std::sqrt(kFck) + k1 * scp) * d;
        auto vc = [&](double q) { return (cRdc * k * std::pow(q * kFck / 100, 0.3333) + k1 * scp) * d; };
        const double vrdc = std::max((cRdc * k * std::pow(100 * rho * kFck, 0.3333) + k1 * scp) * d, vmin);
        double cot, vrdmax;
        if (!de) {
            cot = std::clamp(f.cot == 0 ? 2.5 : f.cot, 1.0, 2.5);
            vrdmax = 0.6 * (1 - kFck / 250) * fcd * z / (cot + 1 / cot);
        } else {
            const double vcc = 0.24 * std::cbrt(kFck) * (1 - 1.2 * scp / fcd) * z;
            const double cotV = v < vcc ? 3.0 : std::min(3.0, (1.2 + 1.4 * scp / fcd) / (1 - vcc / v));
            cot = std::min(std::max(f.cot != 0 ? f.cot : cotV, 1.0), cotV);
            vrdmax = 0.675 * fcd * z / (cot + 1 / cot);
        }
        const bool noetig = v > std::max(vrdc, vmin);
        const double asw = noetig ? v / (z * kFydS * cot) * 1e4 : 0.0;
        double asr = -1, rhoErg = rho, vErg = vrdc;
        if (noetig) {
            asr = rhoErg = 0;
            for (int q = 0; q < 200; ++q) {
                vErg = vc(q);
                if (vErg > v) {
                    rhoErg = q / 100.0, asr = q * d;
                    break;
                }
            }
        }
        const double v2 = v * v * 1e6;
        s[0] = noetig + 0.1, s[1] = d, s[2] = z, s[4] = asw, s[5] = s[9] = vmin * 1000, s[6] = vErg * 1000;
        s[7] = vrdmax * 1000, s[8] = asr * f.vy * f.vy / v2, s[10] = 1, s[11] = k, s[12] = rhoErg, s[13] = cot;
        s[15] = v * 1000, s[16] = norm == 2 ? ned / g.ac : scp, s[17] = asw * f.vz * f.vz / v2;
        s[18] = asr * f.vz * f.vz / v2, s[19] = ned * 1000, s[20] = f.z, s[26] = 0.1;
        return o;
    }
    const double d = g.hg - (m < 0 ? g.ao : g.au);
    o.hebel = std::fabs(f.z) < 0.5 * d ? d : f.z;
    double z = std::min(0.9 * d, o.hebel);
    if (de) {
        const double a = m < 0 ? g.ao : g.au;
        z = std::min({z, d - 2 * a, d - a - 0.03});
    }
    const double k = std::min(1 + std::sqrt(0.2 / d), 2.0);
    const double rho = std::min(g.asl / (g.bw * d), 0.02);
    const double bw = g.bw;
    const double vmin = ((de ? Kappa1(d) / kGc : 0.035) * std::pow(k, 1.5) * std::sqrt(kFck) + k1 * scp) * bw * d;
    const double vrdc = std::max((cRdc * k * std::pow(100 * rho * kFck, 0.3333) + k1 * scp) * bw * d, vmin);
    double cot, vrdmax, trdmax;
    int state = 0;
    if (!de) {
        cot = std::clamp(f.cot == 0 ? 2.5 : f.cot, 1.0, 2.5);
        const double nu = 0.6 * (1 - kFck / 250);
        const double sc = 1 / (cot + 1 / cot);  // sin theta cos theta
        vrdmax = nu * fcd * bw * z * sc;
        trdmax = 2 * nu * fcd * g.ak * g.teff * sc;
        const double trdc = 2 * g.ak * g.teff * 0.7 * kFctm / (na ? 1.5 : kGc);
        const double tt = na ? z * t / (2 * g.ak) : t;
        state = tt / trdmax + v / vrdmax > 1 ? 4 : v > vrdmax ? 3 : tt / trdc + v / vrdc > 1 ? 2 : v > vrdc ? 1 : 0;
    } else {
        const double zaehler = 1.2 + 1.4 * scp / fcd;
        const double vcc = 0.24 * std::cbrt(kFck) * (1 - 1.2 * scp / fcd) * bw * z;
        const double cotV = v < vcc ? 3.0 : std::min(3.0, zaehler / (1 - vcc / v));
        cot = std::min(std::max(f.cot != 0 ? f.cot : cotV, 1.0), cotV);
        if (t > v * bw / 4.5 || vrdc < v * (1 + 4.5 * t / (v * bw))) {
            const double vtv = z * t / (2 * g.ak) + g.teff * v / bw;
            const double vccT = vcc / bw * g.teff;
            const double cotT = vccT > vtv ? 3.0 : std::min(3.0, zaehler / (1 - vccT / vtv));
            cot = std::min(cotT, std::max(1.0, f.cot != 0 ? f.cot : cot));
            state = 2;
        } else {
            state = v > vrdc ? 1 : 0;
        }
        const double sc = 1 / (cot + 1 / cot);
        vrdmax = 0.75 * std::min(1.0, 1.1 - kFck / 500) * fcd * bw * z * sc;
        trdmax = 2 * 0.525 * fcd * g.ak * g.teff * sc;
        if (t / trdmax + v / vrdmax > 1)
            state = 4;
        else if (v > vrdmax)
            state = 3;
    }
    double asw = 0, aswT = 0, aslT = 0, w23 = 0;
    if (state) {
        asw = v / (z * kFydS * cot) * 1e4;
        aswT = t / (2 * g.ak * kFydS * cot) * 1e4;
        aslT = t * g.uk * cot / (2 * g.ak * kFydS) * 1e4;
        w23 = de ? std::pow(t / trdmax, 2) + std::pow(v / vrdmax, 2) : state;
    }
    const double rhow = de ? 0.16 * kFctm / kFyk : 0.08 * std::sqrt(kFck) / kFyk;
    const double bk = g.kernbreite + 2 * g.teff;
    double aswmin = rhow * bk * 1e4, aswTmin = 0, aslmin = 0;
    if (f.art == 1) {
        aslmin = std::max(0.26 * kFctm / kFyk, 0.0013) * g.teff * d * 1e4;
        aswTmin = rhow * g.teff * 1e4;
    } else if (f.art == 2) {
        aswmin = 0;
    }
    s[0] = state + 0.1, s[1] = cot, s[2] = kFydS, s[4] = std::max(aswmin, asw), s[5] = s[6] = vrdc * 1000;
    s[7] = vrdmax * 1000, s[8] = g.teff, s[9] = vmin * 1000, s[10] = bk, s[11] = k, s[12] = rho, s[13] = 1;
    s[15] = v * 1000, s[16] = norm == 2 ? ned / g.ac : scp, s[17] = g.ak, s[18] = g.uk;
    s[19] = std::max(aswTmin, aswT), s[20] = std::max(aslmin, aslT), s[21] = trdmax * 1000, s[23] = w23;
    s[25] = z, s[26] = 0.1, s[27] = aswmin, s[28] = aswTmin, s[29] = aslmin;
    return o;
}

// ---- the record of a case ---------------------------------------------------

struct Aufbau {
    Balken balken;
};

Aufbau Baue(const Fall& f, int norm) {
    Aufbau a{Balken(f.b, f.h, kAsu, kAu, kAso, kAo)};
    CSTB3D& r = a.balken.rec();
    a.balken.Dehnung(f.oben, f.unten);
    r.m_Norm = norm;
    r.m_ibeton = HoleBetonIndex(norm, "C30/37");
    r.m_istahl = HoleStahlIndex(norm, norm == 1 ? "BSt 500 SB" : "B500B");
    r.m_ischub1 = f.art;
    r.m_cu = r.m_co = kC;
    r.m_ctgtheta = f.cot;
    r.m_fb102 = f.fb102;
    r.m_schub3 = f.p;
    r.m_bwf = f.bwf;
    r.m_bw = f.bw;
    r.m_resultante[6] = f.z;
    r.m_alfu = kAlfu;
    const double last[6] = {f.n, f.vy, f.vz, f.t, f.my, f.mz};
    std::copy(last, last + 6, r.m_last);
    if (f.aszug != 0) r.m_aszug = f.aszug;
    const double bk = f.b - kTeff, hk = f.h - kTeff;
    const double yk[4] = {-bk / 2, bk / 2, bk / 2, -bk / 2}, zk[4] = {-hk / 2 - kTeff / 2, -hk / 2 - kTeff / 2, hk / 2, hk / 2};
    r.m_nkern = 4;
    std::copy(yk, yk + 4, r.m_ykern);
    std::copy(zk, zk + 4, r.m_zkern);
    r.m_tkern = kTeff;
    r.m_akern = bk * hk * 1e-4;
    r.m_ukern = 2 * (bk + hk) / 100;
    return a;
}

void Rufe(CSTB3D& r, int norm, bool platte) {
    switch (norm) {
    case 1: platte ? r.Schub1045NPlatte() : r.Schub1045N(); break;
    case 2: platte ? r.SchubEC2Platte() : r.SchubEC2(); break;
    case 11: platte ? r.SchubEC2NADEPlatte() : r.SchubEC2NADE(); break;
    case 12: platte ? r.SchubEC2NA12Platte() : r.SchubEC2NA12(); break;
    case 13: platte ? r.SchubEC2NA13Platte() : r.SchubEC2NA13(); break;
    default: FAIL() << norm;
    }
}

void Vergleiche(const double* ist, const Block& soll) {
    for (int i = 0; i < 30; ++i)
        EXPECT_NEAR(ist[i], soll[i], 1e-9 * std::max(1.0, std::fabs(soll[i]))) << "element " << i;
}

// Beams 30 x 60 cm: sagging planes put the zero line inside the web.
const Fall kBalken[] = {
    // was, art, b, h, oben, unten, z, N, Vy, Vz, T, My, Mz, P, cot, fb, aszug, bwf, bw
    {"shear, computed angle", 1, 30, 60, -2.0, 3.0, 0.48, 0, 0, 150, 0, 120, 0, 0, 0, 0, 0, 0, 0},
    {"light shear", 1, 30, 60, -2.0, 3.0, 0.48, 0, 0, 40, 0, 120, 0, 0, 0, 0, 0, 0, 0},
    {"shear with torsion", 1, 30, 60, -2.0, 3.0, 0.48, 0, 20, 120, 25, 100, 0, 0, 0, 0, 0, 0, 0},
    {"axial compression and prestress", 1, 30, 60, -2.5, 1.0, 0.45, -600, 0, 200, 10, 150, 0, -0.3, 0, 0, 0, 0, 0},
    {"axial tension", 1, 30, 60, -1.0, 3.5, 0.5, 200, 0, 80, 0, 60, 0, 0, 0, 0, 0, 0, 0},
    {"hogging", 1, 30, 60, 3.0, -2.0, 0.48, 0, 30, 100, 5, -90, 0, 0, 0, 0, 0, 0, 0},
    {"angle below the lower limit", 1, 30, 60, -2.0, 3.0, 0.48, 0, 0, 250, 15, 120, 0, 0, 0.4, 0, 0, 0, 0},
    {"angle above the upper limit", 1, 30, 60, -2.0, 3.0, 0.48, 0, 0, 250, 15, 120, 0, 0, 4.0, 0, 0, 0, 0},
    {"upper limit of the Fachbericht", 1, 30, 60, -2.0, 3.0, 0.48, 0, 0, 250, 15, 120, 0, 0, 4.0, 1, 0, 0, 0},
    {"shear beyond the struts", 1, 30, 60, -2.0, 3.0, 0.48, 0, 0, 900, 40, 300, 0, 0, 0, 0, 0, 0, 0},
    {"torsion beyond the struts", 1, 30, 60, -2.0, 3.0, 0.48, 0, 0, 100, 90, 300, 0, 0, 0, 0, 0, 0, 0},
    {"short lever arm", 1, 30, 60, -2.0, 3.0, 0.1, 0, 0, 150, 0, 120, 0, 0, 0, 0, 0, 0, 0},
    {"without minimum reinforcement", 2, 30, 60, -2.0, 3.0, 0.48, 0, 0, 150, 20, 120, 0, 0, 0, 0, 0, 0, 0},
    {"raised reinforcement", 1, 30, 60, -2.0, 3.0, 0.48, 0, 0, 300, 0, 120, 0, 0, 0, 0, 0, 1.4, 0},
    {"fully compressed, stored width", 1, 30, 60, -1.0, -0.5, 0.3, -1500, 0, 150, 5, 10, 0, 0, 0, 0, 0, 0, 0.25},
    {"fully compressed, no width", 1, 30, 60, -1.0, -0.5, 0.3, -1500, 0, 150, 5, 10, 0, 0, 0, 0, 0, 0, 0},
    {"no load", 1, 30, 60, -2.0, 3.0, 0.48, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Slab strips 100 x 25 cm per metre; aszug gives the tensioned layer (cm²/m).
const Fall kPlatten[] = {
    {"light shear", 0, 100, 25, -2.0, 3.0, 0.19, 0, 10, 60, 0, 40, 0, 0, 0, 0, 10, 0, 0},
    {"shear needing stirrups", 0, 100, 25, -2.0, 3.0, 0.19, 0, 40, 200, 0, 60, 0, 0, 0, 0, 10, 0, 0},
    {"search without success", 0, 100, 25, -2.0, 3.0, 0.19, 0, 0, 900, 0, 60, 0, 0, 0, 0, 10, 0, 0},
    {"compression, prescribed angle", 0, 100, 25, -2.0, 1.0, 0.18, -800, 0, 150, 0, 40, 0, -0.2, 1.2, 0, 10, 0, 0},
    {"tension", 0, 100, 25, -1.0, 3.0, 0.2, 300, 20, 120, 0, 30, 0, 0, 0, 0, 10, 0, 0},
    {"hogging, top layer", 0, 100, 25, 3.0, -2.0, 0.19, 0, 0, 180, 0, -50, 0, 0, 0.5, 0, -8, 0, 0},
    {"angle above the upper limit", 0, 100, 25, -2.0, 3.0, 0.19, 0, 0, 200, 0, 60, 0, 0, 4.0, 0, 10, 0, 0},
    {"short lever arm", 0, 100, 25, -2.0, 3.0, 0.05, 0, 0, 200, 0, 60, 0, 0, 0, 0, 10, 0, 0},
    {"no shear", 0, 100, 25, -2.0, 3.0, 0.19, 0, 0, 0, 0, 60, 0, 0, 0, 0, 10, 0, 0},
};

}  // namespace

TEST(CSTB3DSchub, BeamsOfEveryCodeAgreeWithTheirFormulas) {
    for (int norm : {1, 2, 11, 12, 13}) {
        int zustaende[5] = {};
        for (const Fall& f : kBalken) {
            SCOPED_TRACE(std::to_string(norm) + ": " + f.was);
            Aufbau a = Baue(f, norm);
            CSTB3D& r = a.balken.rec();
            Rufe(r, norm, false);
            const Soll soll = norm == 1 ? Din1045_1(f, false) : Ec2(f, norm, false);
            Vergleiche(r.m_schuberg, soll.s);
            EXPECT_NEAR(r.m_resultante[6], soll.hebel, 1e-12);
            EXPECT_NEAR(r.m_bw, Lies(f).bw, 1e-12);
            zustaende[static_cast<int>(r.m_schuberg[0])]++;
        }
        // The table reaches every state of the code. The EC2 codes never
        // report 1 or 3: the interaction tests come first, and with T = 0 they
        // already hold once V_Ed exceeds V_Rd,c or V_Rd,max.
        for (int i : norm == 1 ? std::vector<int>{0, 1} : std::vector<int>{0, 2, 4})
            EXPECT_GT(zustaende[i], 0) << norm << " state " << i;
        if (norm != 1) {
            EXPECT_EQ(zustaende[1], 0);
            EXPECT_EQ(zustaende[3], 0);
        }
    }
}

TEST(CSTB3DSchub, SlabsOfEveryCodeAgreeWithTheirFormulas) {
    for (int norm : {1, 2, 11, 12, 13}) {
        for (const Fall& f : kPlatten) {
            SCOPED_TRACE(std::to_string(norm) + ": " + f.was);
            Aufbau a = Baue(f, norm);
            CSTB3D& r = a.balken.rec();
            std::fill(r.m_schuberg, r.m_schuberg + 30, 0.0);
            Rufe(r, norm, true);
            const Soll soll = norm == 1 ? Din1045_1(f, true) : Ec2(f, norm, true);
            Vergleiche(r.m_schuberg, soll.s);
            EXPECT_NEAR(r.m_resultante[6], soll.hebel, 1e-12);
            if (!soll.geschrieben) {
                EXPECT_EQ(r.m_au, kAu);
            }
        }
    }
}

TEST(CSTB3DSchub, Ec2ResistancesOfAPublishedBeam) {
    // 300 x 500 mm, d = 450 mm, C30/37, rho_l = 1 % (13.5 cm²), N = 0.
    // EC2 6.2.2 eq. 6.2a: k = 1 + sqrt(200 / 450) = 1.667,
    // V_Rd,c = 0.12 * 1.667 * (100 * 0.01 * 30)^(1/3) * 300 * 450 = 83.9 kN;
    // v_min = 0.035 k^1.5 fck^0.5 = 0.4125 MN/m², V_Rd,c,min = 55.7 kN.
    // EC2 6.2.3 eq. 6.9: nu_1 = 0.528, f_cd = 20, z = 0.9 d = 405 mm:
    // V_Rd,max = 0.528 * 20 * 300 * 405 / (cot + tan) = 641.5, 552.7 and
    // 442.4 kN at cot theta = 1, 1.75 and 2.5.
    struct Fall {
        double cot, vrdmax;
    };
    for (const Fall& f : {Fall{1.0, 641.5}, Fall{1.75, 552.7}, Fall{2.5, 442.4}}) {
        SCOPED_TRACE(f.cot);
        Balken s(30, 50, 13.5, 5, 0.5, 5);
        s.Dehnung(-3.5, 5.0);
        CSTB3D& r = s.rec();
        r.m_Norm = 2;
        r.m_ibeton = 4;
        r.m_istahl = 1;
        r.m_ischub1 = 1;
        r.m_ctgtheta = f.cot;
        r.m_resultante[6] = 0.42;
        r.m_last[2] = 100;
        r.m_last[4] = 150;
        ASSERT_EQ(r.SchubEC2(), 0);
        EXPECT_NEAR(r.m_schuberg[12], 0.01, 1e-12);
        EXPECT_NEAR(r.m_schuberg[6], 83.9, 0.05);
        EXPECT_NEAR(r.m_schuberg[9], 55.7, 0.05);
        EXPECT_NEAR(r.m_schuberg[7], f.vrdmax, 0.05);
        EXPECT_NEAR(r.m_schuberg[1], f.cot, 0);
        EXPECT_NEAR(r.m_schuberg[0], 2.1, 1e-12);  // 100 kN > V_Rd,c: stirrups
        // EC2 6.2.3 eq. 6.8: A_sw / s = V_Ed / (z f_ywd cot theta).
        EXPECT_NEAR(r.m_schuberg[4], 0.1 / (0.405 * 500 / 1.15 * f.cot) * 1e4, 1e-9);
    }
}

TEST(CSTB3DSchub, GermanAnnexComputesTheStrutAngle) {
    // 300 x 500 mm, bars 50 mm from the edges, C30/37, V_Ed = 300 kN, N = 0.
    // z = min(0.9 d, d - 2 a, d - a - 30 mm) = min(405, 350, 370) = 350 mm;
    // German annex eq. 6.7bDE: V_Rd,cc = 0.24 * 30^(1/3) * 300 * 350 = 78.3 kN;
    // eq. 6.7aDE: cot theta = 1.2 / (1 - 78.3 / 300) = 1.624. With
    // N = -450 kN (sigma_cp = 3 MN/m², f_cd = 17): V_Rd,cc = 0.24 * 3.107 *
    // (1 - 1.2 * 3 / 17) * 0.105 = 61.72 kN and cot theta = (1.2 + 1.4 * 3 / 17)
    // / (1 - 61.72 / 300) = 1.822; a small V_Ed gives the limit 3.0.
    struct Fall {
        double n, v, cot;
    };
    const double vcc0 = 0.24 * std::cbrt(30.0) * 0.3 * 0.35;
    const double vccN = vcc0 * (1 - 1.2 * 3 / 17.0);
    const Fall faelle[] = {
        {0, 300, 1.2 / (1 - vcc0 / 0.3)},
        {-450, 300, (1.2 + 1.4 * 3 / 17.0) / (1 - vccN / 0.3)},
        {0, 60, 3.0},
    };
    EXPECT_NEAR(faelle[0].cot, 1.624, 0.001);
    EXPECT_NEAR(faelle[1].cot, 1.822, 0.001);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.n);
        Balken s(30, 50, 10, 5, 5, 5);
        s.Dehnung(-3.5, 5.0);
        CSTB3D& r = s.rec();
        r.m_Norm = 11;
        r.m_ibeton = 4;
        r.m_istahl = 1;
        r.m_ischub1 = 1;
        r.m_resultante[6] = 0.42;
        r.m_last[0] = f.n;
        r.m_last[2] = f.v;
        r.m_last[4] = 150;
        ASSERT_EQ(r.SchubEC2NADE(), 0);
        EXPECT_NEAR(r.m_schuberg[25], 0.35, 1e-12);
        EXPECT_NEAR(r.m_schuberg[1], f.cot, 1e-9);
    }
}

TEST(CSTB3DSchub, Din1045_1HandValues) {
    // 30 x 60 cm, d = 0.56 m, C30/37, rho_l = 10 / (30 * 56) = 0.595 %,
    // kappa = 1 + sqrt(0.2 / 0.56) = 1.598 (DIN 1045-1 10.3.3 eq. 70):
    // V_Rd,ct = 0.1 * 1.598 * (0.595 * 30)^(1/3) * 0.3 * 0.56 = 70.15 kN;
    // eq. 70a: V_Rd,ct,min = 0.0525 / 1.5 * sqrt(1.598³ * 30) * 0.3 * 0.56 = 65.0 kN.
    // z = min(0.48, max(0.56 - 0.06, 0.56 - 0.06)) = 0.48 m, V_Rd,c = 0.24 *
    // 30^(1/3) * 0.3 * 0.48 = 107.4 kN (eq. 74); V_Ed = 150 kN: cot theta =
    // 1.2 / (1 - 107.4 / 150) = 4.23, cut to 3.0 (eq. 73).
    Aufbau a = Baue(kBalken[0], 1);
    CSTB3D& r = a.balken.rec();
    ASSERT_EQ(r.Schub1045N(), 0);
    EXPECT_NEAR(r.m_schuberg[5], 70.15, 0.01);
    EXPECT_NEAR(r.m_schuberg[9], 65.0, 0.05);
    EXPECT_NEAR(r.m_schuberg[6], 107.4, 0.1);
    EXPECT_NEAR(r.m_schuberg[1], 3.0, 0);
    // eq. 76: V_Rd,max = 0.75 * 17 * 0.3 * 0.48 / (3 + 1/3) = 550.8 kN.
    EXPECT_NEAR(r.m_schuberg[7], 550.8, 0.05);
}

TEST(CSTB3DSchub, PrescribedStrutAnglesAreLimited) {
    // DIN 1045-1 10.3.4 eq. 73: 0.58 <= cot theta <= 3.0 (1.75 with the
    // Fachbericht); EC2 6.2.3 (2): 1 <= cot theta <= 2.5; the German annex
    // bounds a prescribed angle by 1 and by its computed value.
    struct Grenze {
        int norm;
        double cot;
        int fb102;
        double erwartet;
    };
    const Grenze faelle[] = {
        {1, 0.4, 0, 0.58}, {1, 4.0, 0, 3.0}, {1, 4.0, 1, 1.75}, {1, 2.0, 0, 2.0}, {2, 0.0, 0, 2.5},
        {2, 0.5, 0, 1.0},  {2, 3.0, 0, 2.5}, {12, 0.5, 0, 1.0}, {13, 3.0, 0, 2.5}, {11, 0.5, 0, 1.0},
    };
    for (const Grenze& g : faelle) {
        SCOPED_TRACE(std::to_string(g.norm) + " at " + std::to_string(g.cot));
        Fall f = kBalken[0];
        f.cot = g.cot;
        f.fb102 = g.fb102;
        Aufbau a = Baue(f, g.norm);
        Rufe(a.balken.rec(), g.norm, false);
        EXPECT_NEAR(a.balken.rec().m_schuberg[1], g.erwartet, 0);
    }
}
