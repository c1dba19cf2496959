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
#include "geometry/Angles.h"
#include "kernel/CSTB3D.h"
#include "kernel/MaterialWerte.h"
#include "KernelTold.h"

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

// DIN 1045-1 10.3 and 10.4.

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
    // 13.2.3 (5): the stirrups' minimum over the web width; the box's width
    // only where torsion acts and the box is the wider.
    double aswmin = rhoMin * (t > 0 ? std::max(bw, bk) : bw), aswTmin = rhoMin * g.teff;
    double aslTmin = rhoMin * g.teff * cot * cot / (2 * v / std::max(t, 1e-6) * g.teff * (bk - g.teff) / bk + 1);
    if (f.art == 2) aswmin = aswTmin = aslTmin = 0;
    if (t == 0) aswTmin = aslTmin = 0;  // no torque, no torsion minimum (13.2.4)
    s[0] = it + 0.1, s[1] = cot, s[2] = kFydS, s[4] = std::max(asw, aswmin), s[5] = vrdct * 1000;
    s[6] = vrdc * 1000, s[7] = vrdmax * 1000, s[8] = g.teff, s[9] = vmin * 1000, s[10] = bk, s[11] = kappa;
    s[12] = rho, s[13] = 0.525, s[14] = 2.4, s[15] = v * 1000, s[16] = scd, s[17] = g.ak, s[18] = g.uk;
    s[19] = std::max(aswTmin, aswT), s[20] = std::max(aslTmin, aslT), s[21] = trdmax * 1000, s[22] = aswT, s[23] = r;
    s[25] = z, s[26] = 0.1, s[27] = aswmin, s[28] = aswTmin, s[29] = aslTmin;
    return o;
}

// EC2 6.2, 6.3 and 9.2 with the annexes.

Soll Ec2(const Fall& f, int norm, bool platte) {
    Soll o;
    const Geometrie g = Lies(f);
    const bool de = norm == 11, na = norm == 12 || norm == 13;
    const double v = std::hypot(f.vy, f.vz) / 1000, t = std::fabs(f.t) / 1000, m = f.my / 1000;
    const double ned = f.n / 1000;
    const double fcd = (de ? 0.85 : 1.0) * kFck / kGc;
    const double scp = -ned / g.ac;
    const double scpV = std::min(scp, 0.2 * fcd);  // 6.2.2 (1): sigma_cp < 0.2 f_cd in V_Rd,c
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
        double z = 0.9 * d;
        // German annex 6.2.3 (1): z <= max(d - c_v,l - 30 mm, d - 2 c_v,l) with the
        // cover of the bars on the compression face.
        const double cv = f.aszug < 0 ? g.cu : g.co;
        if (de) z = std::min(z, std::max(d - cv - 0.03, d - 2 * cv));
        const double rho = std::min(0.02, std::fabs(f.aszug) / d * 1e-4);
        const double k = std::min(1 + std::sqrt(0.2 / d), 2.0);
        const double vmin = ((de ? Kappa1(d) / kGc : 0.035) * std::pow(k, 1.5) * std::sqrt(kFck) + k1 * scpV) * d;
        auto vc = [&](double q) { return (cRdc * k * std::pow(q * kFck / 100, 0.3333) + k1 * scpV) * d; };
        const double vrdc = std::max((cRdc * k * std::pow(100 * rho * kFck, 0.3333) + k1 * scpV) * d, vmin);
        double cot, vrdmax;
        if (!de) {
            cot = std::clamp(f.cot == 0 ? 2.5 : f.cot, 1.0, 2.5);
            vrdmax = 0.6 * (1 - kFck / 250) * fcd * z / (cot + 1 / cot);
        } else {
            const double vcc = 0.24 * std::cbrt(kFck) * (1 - 1.2 * scp / fcd) * z;
            const double cotV = v < vcc ? 3.0 : std::min(3.0, (1.2 + 1.4 * scp / fcd) / (1 - vcc / v));
            cot = std::min(std::max(f.cot != 0 ? f.cot : cotV, 1.0), cotV);
            vrdmax = 0.75 * std::min(1.0, 1.1 - kFck / 500) * fcd * z / (cot + 1 / cot);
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
    const double vmin = ((de ? Kappa1(d) / kGc : 0.035) * std::pow(k, 1.5) * std::sqrt(kFck) + k1 * scpV) * bw * d;
    const double vrdc = std::max((cRdc * k * std::pow(100 * rho * kFck, 0.3333) + k1 * scpV) * bw * d, vmin);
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
    // 9.2.2 (5) eq. 9.4: over the web width, with torsion as without; 9.2.3
    // (2) takes these links as the minimum torsion links (none per wall).
    double aswmin = rhow * bw * 1e4, aswTmin = 0, aslmin = 0;
    if (f.art == 1 && t > 0) {  // the longitudinal torsion minimum belongs to a torque
        aslmin = std::max(0.26 * kFctm / kFyk, 0.0013) * g.teff * d * 1e4;
    } else if (f.art == 2) {
        aswmin = 0;
    }
    s[0] = state + 0.1, s[1] = cot, s[2] = kFydS, s[4] = std::max(aswmin, asw), s[5] = s[6] = vrdc * 1000;
    s[7] = vrdmax * 1000, s[8] = g.teff, s[9] = vmin * 1000, s[10] = bk, s[11] = k, s[12] = rho, s[13] = 1;
    s[15] = v * 1000, s[16] = norm == 2 ? ned / g.ac : scp, s[17] = g.ak, s[18] = g.uk;
    s[19] = std::max(aswTmin, aswT), s[20] = std::max(aslmin, aslT), s[21] = trdmax * 1000, s[22] = aswT;
    s[23] = w23;
    s[25] = z, s[26] = 0.1, s[27] = aswmin, s[28] = aswTmin, s[29] = aslmin;
    return o;
}

// The record of a case.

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
    {"lever arm just below half the depth", 1, 30, 60, -2.0, 3.0, 0.25, 0, 0, 150, 0, 120, 0, 0, 0, 0, 0, 0, 0},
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
    {"lever arm just below half the depth", 0, 100, 25, -2.0, 3.0, 0.1, 0, 0, 200, 0, 60, 0, 0, 0, 0, 10, 0, 0},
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
        // EC2 6.2.3 eq. 6.8: A_sw / s = V_Ed / (z f_ywd cot theta), at least
        // the minimum of 9.2.2 (5) over the web: eq. 9.5N rho_w,min = 0.08
        // sqrt(30) / 500 = 0.000876, times b_w = 0.30 m: 2.629 cm²/m, which
        // governs at cot theta = 2.5 (2.272 cm²/m from eq. 6.8).
        const double aswmin = 0.08 * std::sqrt(30.0) / 500.0 * 0.30 * 1e4;
        EXPECT_NEAR(r.m_schuberg[27], 2.629, 5e-4);
        EXPECT_NEAR(r.m_schuberg[4], std::max(0.1 / (0.405 * 500 / 1.15 * f.cot) * 1e4, aswmin), 1e-9);
    }
}

TEST(CSTB3DSchub, BeamsWithoutTorsionGetTheMinimumStirrupsOfTheirWeb) {
    // Without a torsion box the box's width is 0: the minimum stirrups are
    // formed over the web width (EC2 9.2.2 (5) eq. 9.4, DIN 1045-1 13.2.3
    // (5)). 300 x 500 mm, C30/37, B500, V_Ed = 20 kN (no shear reinforcement
    // needed): EC2 eq. 9.5N 0.08 sqrt(30) / 500 * 0.30 m = 2.629 cm²/m; the
    // German annex 0.16 f_ctm / f_yk = 0.16 * 2.9 / 500 * 0.30 m = 2.784
    // cm²/m; DIN 1045-1 Tab. 29 0.93 per mille * 0.30 m = 2.79 cm²/m.
    struct Fall {
        int norm;
        double aswmin;
    };
    for (const Fall& f : {Fall{2, 2.629}, Fall{11, 2.784}, Fall{12, 2.629}, Fall{1, 2.79}}) {
        SCOPED_TRACE(f.norm);
        Balken s(30, 50, 13.5, 5, 0.5, 5);
        s.Dehnung(-3.5, 5.0);
        CSTB3D& r = s.rec();
        r.m_nkern = 0;
        r.m_akern = r.m_ukern = r.m_tkern = 0.0;
        r.m_Norm = f.norm;
        r.m_ibeton = 4;
        r.m_istahl = 1;
        r.m_ischub1 = 1;
        r.m_resultante[6] = 0.42;
        r.m_last[2] = 20;
        r.m_last[4] = 50;
        switch (f.norm) {
        case 1: ASSERT_EQ(r.Schub1045N(), 0); break;
        case 2: ASSERT_EQ(r.SchubEC2(), 0); break;
        case 11: ASSERT_EQ(r.SchubEC2NADE(), 0); break;
        default: ASSERT_EQ(r.SchubEC2NA12(), 0); break;
        }
        EXPECT_NEAR(r.m_schuberg[0], 0.1, 1e-12);
        EXPECT_NEAR(r.m_schuberg[27], f.aswmin, 5e-4);
        EXPECT_NEAR(r.m_schuberg[4], f.aswmin, 5e-4);
    }
}

TEST(CSTB3DSchub, MinimumStirrupsTakeTheWebNotAFlangeTheNeutralAxisCrosses) {
    // A section 1.00 m wide at its neutral axis, as a T-beam whose axis lies
    // in the flange: the shear checks and the minimum stirrups take the web
    // the caller gave (EC2 6.2.1 (b_w), 9.2.2 (5) eq. 9.4). C30/37, B500,
    // V_Ed = 20 kN: 0.08 sqrt(30) / 500 * 0.30 m = 2.629 cm²/m with a web of
    // 0.30 m; without one the section is 1.00 m wide all through its tension
    // zone: 0.08 sqrt(30) / 500 * 1.00 m = 8.764 cm²/m.
    struct Fall {
        double steg, bw, aswmin;
    };
    for (const Fall& f : {Fall{0.30, 0.30, 2.629}, Fall{0.0, 1.0, 8.764}}) {
        SCOPED_TRACE(f.steg);
        Balken s(100, 50, 13.5, 5, 0.5, 5);
        s.Dehnung(-3.5, 5.0);
        CSTB3D& r = s.rec();
        r.m_nkern = 0;
        r.m_akern = r.m_ukern = r.m_tkern = 0.0;
        r.m_Norm = 2;
        r.SetzeKlasse(4, f.steg);
        r.m_istahl = 1;
        r.m_ischub1 = 1;
        r.m_resultante[6] = 0.42;
        r.m_last[2] = 20;
        r.m_last[4] = 50;
        ASSERT_EQ(r.SchubEC2(), 0);
        EXPECT_NEAR(r.m_bw, f.bw, 1e-9);
        EXPECT_EQ(r.m_bwArt, f.steg > 0 ? CSTB3D::kBreiteSteg : CSTB3D::kBreiteZugzone);
        EXPECT_NEAR(r.m_schuberg[27], f.aswmin, 5e-4);
    }
}

namespace {

// The T-beam of the module's example: flange 100 x 20 cm on a web 30 x 50
// cm, h = 70 cm, C30/37, B500B, 4 bars of 4.9075 cm² (19.63 cm²) 4.75 cm
// above the bottom; bottom edge at z = 0, top at z = -70 cm. The plane
// -3.5 / +20 per mille puts the zero line in the flange (10.4 cm deep), so
// the line is 1.00 m long while the web is 0.30 m.
struct TBalken {
    Querschnitt q;
    TBalken(int norm, double steg) {
        q.Polygon({{-15, 0}, {-15, -50}, {-50, -50}, {-50, -70}, {50, -70}, {50, -50}, {15, -50}, {15, 0}});
        for (double y : {-10.25, -3.42, 3.42, 10.25}) q.Stab(y, -4.75, 4.9075);
        CSTB3D& r = q.rec;
        r.m_ky = 0.0;
        r.m_kz = 23.5 / 0.70;
        r.m_eps0 = 20.0;
        r.m_eps1b = -3.5;
        r.m_eps2b = 20.0;
        r.Spannungen(r.m_eps0, r.m_eps2b);
        r.Nullinie(r.m_b0, r.m_azug);
        r.m_Norm = norm;
        r.SetzeKlasse(HoleBetonIndex(norm, "C30/37"), steg);
        r.m_istahl = HoleStahlIndex(norm, norm == 1 ? "BSt 500 SB" : "B500B");
        r.m_ischub1 = 1;
        r.m_au = 4.75;
        r.m_ao = 4.75;
        r.m_cu = r.m_co = 3.5;
        r.m_resultante[6] = 0.63;
        r.m_last[2] = 230;
        r.m_last[4] = 420;
    }
};

}  // namespace

TEST(CSTB3DSchub, FlangedBeamResistsOverItsWeb) {
    // EC2 6.2.2 (1) eq. 6.2a with b_w = 0.30 m, d = 0.70 - 0.0475 = 0.6525 m:
    // k = 1 + sqrt(0.2 / 0.6525) = 1.5536, rho_l = 19.63 / (30 * 65.25) =
    // 0.010028, V_Rd,c = 0.18 / 1.5 * 1.5536 * (100 * 0.010028 * 30)^(1/3) *
    // 0.30 * 0.6525 = 0.12 * 1.5536 * 3.1098 * 0.19575 = 0.11349 MN (the
    // kernel's exponent is 0.3333: 30.084^0.3333 = 3.1098).
    // EC2 6.2.3 (3) eq. 6.9: z = 0.9 d = 0.58725 m, nu_1 = 0.6 (1 - 30 /
    // 250) = 0.528, cot theta = 2.5: V_Rd,max = 0.528 * 20 * 0.30 * 0.58725 /
    // 2.9 = 0.64152 MN. Over the zero line's 1.00 m they would read 253.3 and
    // 2138.4 kN, and 230 kN would seem to need no stirrups.
    // DIN 1045-1 10.3.3 eq. 70: V_Rd,ct = 0.10 * 1.5536 * 3.1098 * 0.19575 =
    // 0.09458 MN. The same whether the caller gives the web or not: the
    // smallest width across the tension zone is the web's.
    struct Fall {
        int norm;
        double steg;
        double vrdc, vrdmax;  // kN, 0 = not compared
    };
    const Fall faelle[] = {
        {2, 0.30, 113.49, 641.52}, {2, 0.0, 113.49, 641.52}, {12, 0.0, 113.49, 641.52},
        {1, 0.30, 94.58, 0},       {1, 0.0, 94.58, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.norm) + (f.steg > 0 ? ", web given" : ", no web given"));
        TBalken t(f.norm, f.steg);
        CSTB3D& r = t.q.rec;
        ASSERT_EQ(f.norm == 1 ? r.Schub1045N() : f.norm == 2 ? r.SchubEC2() : r.SchubEC2NA12(), 0);
        EXPECT_NEAR(r.m_bw, 0.30, 1e-6);
        EXPECT_EQ(r.m_bwArt, f.steg > 0 ? CSTB3D::kBreiteSteg : CSTB3D::kBreiteZugzone);
        EXPECT_NEAR(r.m_schuberg[5], f.vrdc, 0.01);
        if (f.vrdmax > 0) EXPECT_NEAR(r.m_schuberg[7], f.vrdmax, 0.01);
        // V_Ed = 230 kN exceeds V_Rd,c: shear reinforcement is needed.
        EXPECT_GE(r.m_schuberg[0], 1.0);
    }
}

TEST(CSTB3DSchub, SiaAndDin1045TakeTheWebToo) {
    // SIA 262:2003 (37): V_Rd = k_d tau_cd d b_w; DIN 1045 17.5.3: tau_0 =
    // Q / (b0 z). Neither divides by the 1.00 m of the zero line in the
    // flange: both take 0.30 m.
    TBalken sia(3, 0.0);
    sia.q.rec.m_bw = 0.0;
    ASSERT_EQ(sia.q.rec.SchubSIA(), 0);
    EXPECT_NEAR(sia.q.rec.m_bw, 0.30, 1e-6);
    EXPECT_EQ(sia.q.rec.m_bwArt, CSTB3D::kBreiteZugzone);

    TBalken din(0, 0.0);
    CSTB3D& r = din.q.rec;
    r.m_ibeton = 1;
    r.m_istahl = HoleStahlIndex(0, "BSt 500 S");
    r.m_resultante[6] = 0.6;
    ASSERT_EQ(r.Schub1045(), 0);
    // tau_0 = 0.230 / (0.30 * 0.60) = 1.2778 MN/m² (zone 2 of grade index 1).
    EXPECT_NEAR(r.m_schuberg[1], 0.230 / (0.30 * 0.60), 1e-6);
}

TEST(CSTB3DSchub, MinimumResistanceBetweenTheDepthLimitsOfKappa1) {
    // DIN 1045-1 10.3.3 eq. 70a and the German annex 6.2.2 (1) (v_min):
    // kappa_1 = 0.0525 up to d = 0.6 m, 0.0375 beyond 0.8 m, linear between.
    // 300 mm wide, C30/37, N = 0: d = 700 mm gives kappa = 1 + sqrt(0.2 /
    // 0.7) = 1.5345, kappa_1 = 0.045 and V_Rd,ct,min = 1.5345^1.5 * 0.045 /
    // 1.5 * sqrt(30) * 0.3 * 0.7 = 65.59 kN; d = 650 mm: kappa_1 = 0.04875,
    // 67.29 kN.
    struct Fall {
        double h_cm;
        double vmin;
    };
    for (const Fall& f : {Fall{75, 65.594}, Fall{70, 67.290}}) {
        for (int norm : {1, 11}) {
            SCOPED_TRACE(std::to_string(norm) + " h=" + std::to_string(f.h_cm));
            Balken s(30, f.h_cm, 13.5, 5, 0.5, 5);
            s.Dehnung(-3.5, 5.0);
            CSTB3D& r = s.rec();
            r.m_Norm = norm;
            r.m_ibeton = 4;
            r.m_istahl = 1;
            r.m_ischub1 = 1;
            r.m_resultante[6] = 0.6;
            r.m_last[2] = 20;
            r.m_last[4] = 50;
            ASSERT_EQ(norm == 1 ? r.Schub1045N() : r.SchubEC2NADE(), 0);
            EXPECT_NEAR(r.m_schuberg[9], f.vmin, 5e-3);
        }
    }
}

TEST(CSTB3DSchub, AxialCompressionRaisesVRdcUpToAFifthOfFcd) {
    // EC2 6.2.2 (1): sigma_cp = N_Ed / A_c < 0.2 f_cd. 300 x 500 mm, d = 450
    // mm, C30/37, rho_l = 1 %, k = 1.667: EC2 (f_cd 20, limit 4 MN/m²)
    // V_Rd,c = (0.12 k 30^(1/3) + 0.15 sigma_cp) b_w d = (0.6215 + 0.15
    // sigma_cp) * 0.135 MN: 144.65 kN at N = -450 kN (3 MN/m²), 164.90 kN from
    // 4 MN/m² on. German annex (f_cd 17, limit 3.4): (0.5179 + 0.12 sigma_cp)
    // * 0.135: 118.52 kN at 3 MN/m², 124.99 kN from 3.4 on. The row of the
    // axial stress keeps the stress itself.
    struct Fall {
        int norm;
        double n, vrdc;
    };
    const Fall faelle[] = {{2, -450, 144.65},   {2, -600, 164.90},   {2, -1500, 164.90}, {2, -3000, 164.90},
                           {11, -450, 118.52},  {11, -510, 124.99},  {11, -3000, 124.99}, {12, -3000, 164.90}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.norm) + " N=" + std::to_string(f.n));
        Balken s(30, 50, 13.5, 5, 0.5, 5);
        s.Dehnung(-3.5, 5.0);
        CSTB3D& r = s.rec();
        r.m_Norm = f.norm;
        r.m_ibeton = 4;
        r.m_istahl = 1;
        r.m_ischub1 = 1;
        r.m_resultante[6] = 0.42;
        r.m_last[0] = f.n;
        r.m_last[2] = 100;
        r.m_last[4] = 150;
        ASSERT_EQ(f.norm == 2 ? r.SchubEC2() : f.norm == 11 ? r.SchubEC2NADE() : r.SchubEC2NA12(), 0);
        EXPECT_NEAR(r.m_schuberg[6], f.vrdc, 0.05);
        EXPECT_NEAR(std::fabs(r.m_schuberg[16]), -f.n * 1e-3 / 0.15, 1e-9);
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

namespace {

// DIN 1045:1988 17.5.

struct Din1045Fall {
    const char* was;
    int ischub1;
    double hoehe;                 // m
    double b0, z;                 // m
    double sigcmax, sigcmin, azug;
    double v, t;                  // kN, kNm
    int ergebnis;
};

// Grade index 1 of the table (tau_02 = 1.8, tau_03 = 3.0, tau_012 = 0.75,
// tau_011 = 0.35 MN/m²), BSt 500 S: sigma_s = 500 / 1.75 MN/m².
constexpr double kAk = 0.1, kTk = 0.08;

struct Din1045Soll {
    int ergebnis;
    Block s{};
};

Din1045Soll Din1045(const Din1045Fall& f) {
    Din1045Soll o{0, {}};
    const int art = f.ischub1 + 1;
    if (art < 0 || (f.v < 0.001 && f.t < 0.001)) return o;
    const double sigs = 500.0 / 1.75;  // MN/m²
    const double t02 = 1.8, t03 = art < 2 ? 3.0 : 0.0;
    const double c = std::clamp(0.12 / f.hoehe + 0.6, 0.7, 1.0), e = std::clamp(0.2 / f.hoehe + 0.33, 0.5, 1.0);
    const double tgrTab[9] = {0.75, 0.75, 0.35, 0.35 * e, 0.35 * c, 0.5 * e, 0.5 * c, 0.35 * e, 0.35 * c};
    const double tgr = tgrTab[std::max(art, 0)];
    const double tauT = f.t >= 0.001 ? f.t / 1000 / (2 * kAk * kTk) : 0.0;  // MN/m²
    const double asT = f.t / 1000 * 1e4 / (2 * kAk * sigs);
    double* s = o.s.data();
    auto fehlt = [&] { return f.b0 == 0; };
    auto allein = [&](double tau0, double& zone, double& tau) {
        if (tau0 <= tgr) return zone = 1, tau = 0.4 * tau0, true;
        if (tau0 <= t02) return zone = 2, tau = art == 2 ? tau0 : tau0 * tau0 / t02, true;
        return false;
    };
    double zone = 0, tau0 = 0, tau = 0, faktor = 1;
    const bool zug = f.sigcmax > 0 && f.sigcmin > 0, druck = f.sigcmax < 0 && f.sigcmin < 0;
    if (!zug && (druck || f.azug <= 0)) {
        if (fehlt()) return {-1, {}};
        const double sv = f.v / 1000 * 2.9 / (f.b0 * f.z);
        if (sv >= t02 && sv > 2 * t03) return {-1, {}};
        s[1] = 0.001, s[3] = tgr, s[4] = t02, s[5] = t03;
        s[6] = s[12] = art > 3 ? 0.001 * f.b0 * 1e4 / sigs : 0.0;
        s[7] = 1;
        return o;
    }
    if (zug) {
        if (fehlt()) return {-1, {}};
        tau0 = f.v / 1000 / (f.hoehe * f.b0);
        if (!allein(tau0, zone, tau)) return {-1, {}};
    } else if (f.v < 0.001) {
        const double as = tauT > 0.25 * t02 ? asT : 0.0;
        if (tauT > t02) return {-1, {}};
        s[7] = 1, s[10] = tauT, s[11] = s[12] = as;
        return o;
    } else {
        if (fehlt()) return {-1, {}};
        tau0 = f.v / 1000 / (f.b0 * f.z);
        if (f.t >= 0.001) {
            if (tau0 > t03 || tauT > t02) return {-1, {}};
            if (tau0 / (f.b0 < 0.3 ? t02 : t03) + tauT / t02 > 1.3) return {-1, {}};
        }
        if (f.t < 0.001 || tauT < 0.25 * t02) {
            if (!allein(tau0, zone, tau)) return {-1, {}};
        } else {
            if (!allein(tau0, zone, tau)) {
                if (f.hoehe < 0.3) return {-1, {}};
                zone = 3, tau = tau0;
            }
            faktor = 0.5;
        }
    }
    const double asT2 = tauT > 0.25 * t02 ? asT : 0.0;
    s[0] = zone, s[1] = tau0, s[2] = tau, s[3] = tgr, s[4] = t02, s[5] = t03;
    s[6] = faktor * tau * f.b0 * 1e4 / sigs, s[7] = faktor, s[10] = tauT, s[11] = asT2, s[12] = s[6] + asT2;
    return o;
}

}  // namespace

TEST(CSTB3DSchub, Din1045AgreesWithItsZones) {
    // b0 z = 0.3 * 0.4 = 0.12 m², so tau_0 = V / 120 MN/m² for V in kN;
    // tau_T = T / (2 * 0.1 * 0.08) = T / 16 MN/m² for T in kNm.
    const Din1045Fall faelle[] = {
        {"zone 1", 0, 0.6, 0.3, 0.4, 5, -10, 0.05, 72, 0, 0},
        {"zone 2", 0, 0.6, 0.3, 0.4, 5, -10, 0.05, 180, 0, 0},
        {"beyond tau_02", 0, 0.6, 0.3, 0.4, 5, -10, 0.05, 240, 0, -1},
        {"slab, zone 1", 1, 0.25, 0.3, 0.4, 5, -10, 0.05, 36, 0, 0},
        {"slab, zone 2 takes tau_0", 1, 0.25, 0.3, 0.4, 5, -10, 0.05, 60, 0, 0},
        {"kind 4, reduced limit", 3, 0.25, 0.3, 0.4, 5, -10, 0.05, 60, 0, 0},
        {"torsion alone", 0, 0.6, 0.3, 0.4, 5, -10, 0.05, 0, 10, 0},
        {"small torsion alone", 0, 0.6, 0.3, 0.4, 5, -10, 0.05, 0, 6, 0},
        {"torsion alone beyond tau_02", 0, 0.6, 0.3, 0.4, 5, -10, 0.05, 0, 30, -1},
        {"shear with small torsion", 0, 0.6, 0.3, 0.4, 5, -10, 0.05, 72, 4, 0},
        {"shear with torsion, zone 2", 0, 0.6, 0.3, 0.4, 5, -10, 0.05, 150, 10, 0},
        {"shear with torsion, zone 3", 0, 0.6, 0.3, 0.4, 5, -10, 0.05, 264, 10, 0},
        {"zone 3 of a thin member", 0, 0.25, 0.3, 0.4, 5, -10, 0.05, 264, 10, -1},
        {"interaction above 1.3", 0, 0.6, 0.3, 0.4, 5, -10, 0.05, 300, 25, -1},
        {"narrow web, interaction with tau_02", 0, 0.6, 0.25, 0.4, 5, -10, 0.05, 170, 12, -1},
        {"wide web, interaction with tau_03", 0, 0.6, 0.3, 0.4, 5, -10, 0.05, 170, 12, 0},
        {"compressed section", 4, 0.6, 0.3, 0.4, -1, -10, 0.05, 50, 5, 0},
        {"compressed slab, strut beyond tau_02", 4, 0.6, 0.3, 0.4, -1, -10, 0.05, 80, 0, -1},
        {"compressed section, kind 3", 2, 0.6, 0.3, 0.4, -1, -10, 0.05, 50, 5, 0},
        {"compressed beam", 0, 0.6, 0.3, 0.4, -1, -10, 0.05, 150, 5, 0},
        {"compressed section, strut fails", 0, 0.6, 0.3, 0.4, -1, -10, 0.05, 400, 0, -1},
        {"no tension zone", 0, 0.6, 0.3, 0.4, 5, -10, 0.0, 150, 0, 0},
        {"section in tension", 0, 0.6, 0.3, 0.4, 2, 1, 0.18, 150, 0, 0},
        {"no load", 0, 0.6, 0.3, 0.4, 5, -10, 0.05, 0, 0, 0},
        {"negative member kind", -2, 0.6, 0.3, 0.4, 5, -10, 0.05, 150, 0, 0},
    };
    for (const Din1045Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Balken s(30, 60, 10, 5, 5, 5);
        CSTB3D& r = s.rec();
        r.m_Norm = 0;
        r.m_ibeton = 1;
        r.m_istahl = HoleStahlIndex(0, "BSt 500 S");
        r.m_ischub1 = f.ischub1;
        r.m_hoehe = f.hoehe;
        r.m_b0 = f.b0;
        r.m_resultante[6] = f.z;
        r.m_sigcmax = f.sigcmax;
        r.m_sigcmin = f.sigcmin;
        r.m_azug = f.azug;
        r.m_akern = kAk;
        r.m_tkern = kTk * 100;
        r.m_last[2] = f.v;
        r.m_last[3] = f.t;
        std::fill(r.m_schuberg, r.m_schuberg + 30, 9.0);  // the routine clears its block
        const Din1045Soll soll = Din1045(f);
        ASSERT_EQ(soll.ergebnis, f.ergebnis);
        EXPECT_EQ(r.Schub1045(), f.ergebnis);
        if (f.ergebnis == 0) Vergleiche(r.m_schuberg, soll.s);
    }
}

TEST(CSTB3DSchub, Din1045ExamplesOfTheZones) {
    // Grade index 1, a beam: tau_0 = 0.6 is zone 1 with tau = 0.4 * 0.6 =
    // 0.24; tau_0 = 1.5 is zone 2 with tau = 1.5² / 1.8 = 1.25 MN/m²;
    // stirrups a_s = tau b0 / (beta_S / 1.75) = 1.25 * 0.3 / 285.7 * 1e4 = 13.125 cm²/m.
    Balken s(30, 60, 10, 5, 5, 5);
    CSTB3D& r = s.rec();
    r.m_Norm = 0;
    r.m_ibeton = 1;
    r.m_istahl = 1;
    r.m_b0 = 0.3;
    r.m_resultante[6] = 0.4;
    r.m_sigcmax = 1, r.m_sigcmin = -10, r.m_azug = 0.05;
    r.m_last[2] = 72;
    ASSERT_EQ(r.Schub1045(), 0);
    EXPECT_NEAR(r.m_schuberg[0], 1, 0);
    EXPECT_NEAR(r.m_schuberg[2], 0.24, 1e-12);
    r.m_last[2] = 180;
    ASSERT_EQ(r.Schub1045(), 0);
    EXPECT_NEAR(r.m_schuberg[0], 2, 0);
    EXPECT_NEAR(r.m_schuberg[2], 1.25, 1e-12);
    EXPECT_NEAR(r.m_schuberg[6], 13.125, 1e-9);
    r.m_last[2] = 240;
    EXPECT_EQ(r.Schub1045(), -1);
}

TEST(CSTB3DSchub, Din1045LimitStressesPerMemberKind) {
    // DIN 1045 Tab. 13 and 17.5.5: slab limits with c = min(1, max(0.7,
    // 0.12 / h + 0.6)) and e = min(1, max(0.5, 0.2 / h + 0.33)); h = 0.3 m
    // gives c = 1.0 and e = 0.99667. Grade index 4 (tau_011 0.55, k1 0.8).
    struct Fall {
        int art, reduktion, ibeton;
        double h, tgr, t02, t03;  // MN/m²
    };
    const double e = 0.2 / 0.3 + 0.33;
    const Fall faelle[] = {
        {1, 0, 4, 0.3, 1.25, 3.0, 5.0},          {2, 0, 4, 0.3, 0.55, 3.0, 0},
        {3, 0, 4, 0.3, 0.55 * e, 3.0, 0},        {4, 0, 4, 0.3, 0.55, 3.0, 0},
        {5, 0, 4, 0.3, 0.8 * e, 3.0, 0},         {6, 0, 4, 0.3, 0.8, 3.0, 0},
        {7, 0, 4, 0.15, 0.55, 3.0, 0},           {8, 0, 4, 1.0, 0.55 * 0.72, 3.0, 0},
        {5, 1, 4, 0.5, 0.6 * 0.8 * 0.73, 3.0, 0}, {3, 0, 0, 2.0, 0.25 * 0.5, 1.2, 0},
        // A grade beyond the table: tau_011 and k1 become h, the rest the last row.
        {2, 0, 7, 0.4, 0.4, 3.0, 0},             {1, 0, 9, 0.4, 1.25, 3.0, 5.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.art) + " at h = " + std::to_string(f.h));
        double tgr = -1, t02 = -1, t03 = -1;
        EXPECT_EQ(CSTB3D::SchubGrenzen1045(f.ibeton, f.reduktion, f.art, f.h, tgr, t02, t03), 0);
        EXPECT_NEAR(tgr, f.tgr * 1000, 1e-9);
        EXPECT_NEAR(t02, f.t02 * 1000, 1e-9);
        EXPECT_NEAR(t03, f.t03 * 1000, 1e-9);
    }
}

TEST(CSTB3DSchub, Din1045RefusesANeutralAxisWithoutLength) {
    // tau_0 = V / (b0 z) has no value for b0 = 0: each branch that divides
    // by b0 refuses with a message instead.
    struct Fall {
        const char* was;
        double sigcmax, sigcmin, azug, v, t;
        size_t meldungen;
    };
    const Fall faelle[] = {
        {"bending", 5, -10, 0.05, 100, 0, 1},
        {"compressed", -1, -10, 0.05, 100, 0, 1},
        {"in tension", 2, 1, 0.05, 100, 0, 1},
        {"torsion alone needs no b0", 5, -10, 0.05, 0, 6, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        kerneltest::ForgetKernelTold();
        Balken s(30, 60, 10, 5, 5, 5);
        CSTB3D& r = s.rec();
        r.m_Norm = 0;
        r.m_ibeton = 1;
        r.m_istahl = 1;
        r.m_b0 = 0;
        r.m_resultante[6] = 0.4;
        r.m_sigcmax = f.sigcmax, r.m_sigcmin = f.sigcmin, r.m_azug = f.azug;
        r.m_akern = kAk, r.m_tkern = 8;
        r.m_last[2] = f.v;
        r.m_last[3] = f.t;
        EXPECT_EQ(r.Schub1045(), f.meldungen ? -1 : 0);
        ASSERT_EQ(kerneltest::KernelTold().size(), f.meldungen);
        if (f.meldungen) {
            EXPECT_EQ(kerneltest::KernelTold()[0],
                      "Schubnachweis nach DIN 1045 nicht möglich: Die Nullinie hat im Beton die Länge b0 = 0.");
            for (double w : r.m_schuberg) EXPECT_EQ(w, 0.0);
        }
    }
    kerneltest::ForgetKernelTold();
}

namespace {

// SIA 262:2003 4.3.3 and 4.3.5.

struct SiaFall {
    const char* was;
    bool platte;
    int art;
    double oben, unten, z;
    double vy, vz, t, my, mz;
    double cot;
    double sicherheit, myU, mzU;  // m_erg[12], [1], [2]
    double bw;                    // stored web width (m)
};

Soll Sia(const SiaFall& f, double b, double h, double taucd) {
    Soll o;
    const double fcd = 20, fsd = 500 / 1.15;
    const double v = std::hypot(f.vy, f.vz) / 1000, t = std::fabs(f.t) / 1000, m = f.my / 1000;
    const double d = h - (m < 0 ? kAo : kAu) / 100;
    o.hebel = std::fabs(f.z) < 0.5 * d ? d : f.z;
    double* s = o.s.data();
    const double cot25 = 2.1445069;
    if (f.platte) {
        const double c = (m >= 0 ? kC : kC) / 100;
        const double z = std::min(d - 2 * c, o.hebel);
        const double vrd = taucd * d / (1 + 2.2 * d);
        const double theta = std::atan(1 / cot25);  // 25 degrees as the cotangent gives it
        const double sc = std::sin(theta) * std::cos(theta);
        const double vrdc = std::max(sc * 0.6 * z * fcd, 0.0);
        const double asw = v <= vrd ? 0 : v / (z * fsd * cot25) * 1e4;
        s[0] = 1, s[1] = d, s[2] = z, s[3] = m, s[4] = asw, s[5] = taucd, s[6] = vrd * 1000;
        s[7] = (vrdc < vrd ? 1.01 * vrd : vrdc) * 1000, s[13] = cot25, s[15] = v * 1000;
        s[17] = v == 0 ? 0 : asw * f.vz * f.vz / (v * v * 1e6), s[20] = o.hebel;
        return o;
    }
    const bool nullinie = (f.oben < 0 && f.unten > 0) || (f.oben > 0 && f.unten < 0);
    const double bw = f.bw != 0 ? f.bw : nullinie ? b : 0;
    // SIA 262:2003 eq. 37 and 38: k_d = 1 / (1 + k_v d), k_v = 2.2 m_d / m_Rd.
    const double kv = f.sicherheit > 1 ? 2.2 * std::hypot(f.my, f.mz) / std::hypot(f.myU, f.mzU) : 2.2;
    const double z = std::min(0.9 * d, o.hebel);
    const double cot = std::fabs(f.cot) < 0.1 ? cot25 : f.cot;
    const double theta = std::atan(1 / cot), sc = std::sin(theta) * std::cos(theta);
    const double vrd = taucd * d * bw / (1 + kv * d);
    const double ak = (b - kTeff / 100) * (h - kTeff / 100);
    if (v <= vrd) {
        s[3] = f.art == 2 ? 0 : 0.002 * b * h * 1e4;
    } else {
        s[3] = v / (z * fsd * cot) * 1e4;
        s[7] = v / (sc * 0.6 * z * fcd);
    }
    // SIA 262 4.3.5: any torque is carried by links and stringers alone.
    const double uk = 2 * (b + h - 2 * kTeff / 100);
    const double vt = t > 0 ? z * t / (2 * ak) : 0.0;
    if (t > 0) s[11] = t / (2 * ak * fsd * cot) * 1e4, s[18] = t * uk * cot / (2 * ak * fsd) * 1e4;
    if (t > 0) {
        // SIA 262 4.3.5: the struts of torsion in the walls t_k, with shear
        // on one compression field.
        const double vrdc = bw * z * 0.6 * fcd * sc, trdc = 2 * ak * kTeff / 100 * 0.6 * fcd * sc;
        s[14] = 100 * (v / vrdc + t / trdc), s[16] = trdc * 1000, s[17] = vrdc * 1000, s[19] = kTeff / 100;
    }
    s[0] = t > 0, s[1] = taucd, s[2] = s[6] = s[25] = z, s[4] = v * 1000, s[5] = s[13] = vrd * 1000;
    s[8] = fsd, s[9] = ak * 1e4, s[10] = uk, s[12] = vt * 1000, s[15] = cot;
    return o;
}

}  // namespace

TEST(CSTB3DSchub, SiaAgreesWithItsFormulas) {
    const double taucd = HoleBetonWert(3, 4, 8, 1, 0, 1.0, 0);
    ASSERT_NEAR(taucd, 0.3 * std::sqrt(30.0) / 1.5, 1e-4);  // SIA 262 eq. 3
    const SiaFall faelle[] = {
        // was, platte, art, oben, unten, z, vy, vz, t, my, mz, cot, s, myU, mzU, bw
        {"light shear", false, 1, -2, 3, 0.48, 0, 60, 0, 100, 0, 0, 0, 0, 0, 0},
        {"light shear, no minimum", false, 2, -2, 3, 0.48, 0, 60, 0, 100, 0, 0, 0, 0, 0, 0},
        {"stirrups", false, 1, -2, 3, 0.48, 30, 250, 0, 100, 0, 0, 0, 0, 0, 0},
        {"after a safety run", false, 1, -2, 3, 0.48, 0, 120, 0, 100, 40, 0, 1.6, 190, 60, 0},
        {"prescribed angle", false, 1, -2, 3, 0.48, 0, 250, 0, 100, 0, 1.5, 0, 0, 0, 0},
        {"with torsion", false, 1, -2, 3, 0.48, 0, 150, 60, 100, 0, 0, 0, 0, 0, 0},
        {"a torsion of 0.5 kNm beside stirrups gets its links", false, 1, -2, 3, 0.48, 0, 150, 0.5, 100, 0, 0, 0, 0, 0, 0},
        {"hogging, short lever arm", false, 1, 3, -2, 0.2, 0, 250, 0, -100, 0, 0, 0, 0, 0, 0},
        {"stored width", false, 1, -2, 3, 0.48, 0, 250, 0, 100, 0, 0, 0, 0, 0, 0.2},
        {"slab, light shear", true, 0, -2, 3, 0.5, 0, 100, 0, 80, 0, 0, 0, 0, 0, 0},
        {"slab, stirrups", true, 0, -2, 3, 0.5, 20, 300, 0, 80, 0, 0, 0, 0, 0, 0},
        {"slab, hogging", true, 0, 3, -2, 0.1, 0, 300, 0, -80, 0, 0, 0, 0, 0, 0},
        {"slab, no shear", true, 0, -2, 3, 0.5, 0, 0, 0, 80, 0, 0, 0, 0, 0, 0},
    };
    for (const SiaFall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Beams 30 x 60 cm; slab strips 100 x 60 cm, so that the compression
        // field (per metre) reaches above V_Rd without the 1.01 raise.
        const double b = f.platte ? 100 : 30, h = 60;
        Balken s(b, h, kAsu, kAu, kAso, kAo);
        s.Dehnung(f.oben, f.unten);
        CSTB3D& r = s.rec();
        r.m_Norm = 3;
        r.m_ibeton = 4;
        r.m_istahl = 1;
        r.m_ischub1 = f.art;
        r.m_cu = r.m_co = kC;
        r.m_ctgtheta = f.cot;
        r.m_bw = f.bw;
        r.m_resultante[6] = f.z;
        r.m_erg[12] = f.sicherheit, r.m_erg[1] = f.myU, r.m_erg[2] = f.mzU;
        const double last[6] = {0, f.vy, f.vz, f.t, f.my, f.mz};
        std::copy(last, last + 6, r.m_last);
        r.m_tkern = kTeff;
        r.m_akern = (b - kTeff) * (h - kTeff) * 1e-4;
        r.m_ukern = 2 * (b + h - 2 * kTeff) / 100;
        ASSERT_EQ(f.platte ? r.SchubSIAPlatte() : r.SchubSIA(), 0);
        const Soll soll = Sia(f, b / 100, h / 100, taucd);
        Vergleiche(r.m_schuberg, soll.s);
        EXPECT_NEAR(r.m_resultante[6], soll.hebel, 1e-12);
        if (!f.platte) {
            EXPECT_NEAR(r.m_ctgtheta, std::fabs(f.cot) < 0.1 ? 2.1445069 : f.cot, 0);
        }
    }
}

// The struts of torsion lie in the walls of the box (SIA 262 4.3.5, 4.3.3
// with k_c = 0.6): T_Rd,c = 2 A_k t_k k_c f_cd sin a cos a, shared with the
// shear as V_d / V_Rd,c + T_d / T_Rd,c <= 1. Beam 30 x 50 cm, C25/30
// (f_cd = 25 / 1.5 = 16.667 MN/m², eta_fc = 1), a = 25° (sin a cos a =
// 0.383022), T_d = 60 kNm, V_d = 110 kN, z = 0.9 (50 - 4) = 41.4 cm:
//   t_k = d_m / 8 = 3.75 cm: A_k = 26.25 x 46.25 = 1214.06 cm², T_Rd,c =
//     2 x 0.121406 x 0.0375 x 0.6 x 16.667 x 0.383022 = 34.87 kNm < 60;
//   t_k = 9 cm: A_k = 21 x 41 = 861 cm², T_Rd,c = 59.36 kNm < 60.
// V_Rd,c = 0.30 x 0.414 x 0.6 x 16.667 x 0.383022 = 475.7 kN. With the
// 3.75 cm wall: 110 / 475.7 + 60 / 34.87 = 1.952 > 1; 25 kNm: 0.948 <= 1.
// The web width once stood for the wall (b_w,erf 6.45 cm <= 30 cm: met).
TEST(CSTB3DSchub, SiaTorsionStrutsLieInTheWallOfTheBox) {
    const struct {
        double tk_cm, t_kNm;
        double trdc, summe;
    } faelle[] = {{3.75, 60, 34.87, 1.952}, {9.0, 60, 59.36, 1.242}, {3.75, 25, 34.87, 0.948}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.tk_cm) + " " + std::to_string(f.t_kNm));
        Balken s(30, 50, kAsu, kAu, kAso, kAo);
        s.Dehnung(-2, 3);
        CSTB3D& r = s.rec();
        r.m_Norm = 3;
        r.m_ibeton = HoleBetonIndex(3, "C25/30");
        r.m_istahl = 1;
        r.m_ischub1 = 1;
        r.m_resultante[6] = 0.45;
        const double last[6] = {0, 0, 110, f.t_kNm, 120, 0};
        std::copy(last, last + 6, r.m_last);
        r.m_tkern = f.tk_cm;
        r.m_akern = (30 - f.tk_cm) * (50 - f.tk_cm) * 1e-4;
        r.m_ukern = 2 * (80 - 2 * f.tk_cm) / 100;
        ASSERT_EQ(r.SchubSIA(), 0);
        EXPECT_NEAR(r.m_schuberg[16], f.trdc, 0.01);
        EXPECT_NEAR(r.m_schuberg[17], 475.7, 0.1);
        EXPECT_NEAR(r.m_schuberg[14] / 100, f.summe, 0.001);
    }
}

TEST(CSTB3DSchub, SiaSlabRaisesTheCompressionField) {
    // A thin strip: 0.6 z f_cd sin 25° cos 25° stays below V_Rd = k_d tau_cd d
    // and is reported as 1.01 V_Rd.
    Balken s(100, 12, kAsu, kAu, kAso, kAo);
    s.Dehnung(-2, 3);
    CSTB3D& r = s.rec();
    r.m_Norm = 3;
    r.m_ibeton = 4;
    r.m_istahl = 1;
    r.m_cu = r.m_co = 3.5;
    r.m_resultante[6] = 0.07;
    r.m_last[2] = 40;
    r.m_last[4] = 10;
    ASSERT_EQ(r.SchubSIAPlatte(), 0);
    const double d = 0.08, z = d - 0.07;
    ASSERT_LT(0.6 * z * 20 * std::sin(25 * kPi / 180) * std::cos(25 * kPi / 180), r.m_schuberg[6] / 1000);
    EXPECT_NEAR(r.m_schuberg[7], 1.01 * r.m_schuberg[6], 1e-9);
    EXPECT_NEAR(r.m_schuberg[2], z, 1e-12);
    EXPECT_NEAR(r.m_bw, 1.0, 0);
}

TEST(CSTB3DSchub, SlabsWithoutStirrupsHaveNoLongitudinalEquivalent) {
    // Every slab routine that needs no shear reinforcement reports -1 as
    // longitudinal equivalent, shared out by the squares of Vy and Vz.
    for (int norm : {1, 2, 11, 12, 13}) {
        SCOPED_TRACE(norm);
        Fall f = kPlatten[0];
        f.vy = 30, f.vz = 40;
        Aufbau a = Baue(f, norm);
        CSTB3D& r = a.balken.rec();
        Rufe(r, norm, true);
        EXPECT_NEAR(r.m_schuberg[0], 0.1, 1e-12);
        EXPECT_NEAR(r.m_schuberg[4], 0.0, 0);
        EXPECT_NEAR(r.m_schuberg[8], -0.36, 1e-12);
        EXPECT_NEAR(r.m_schuberg[18], -0.64, 1e-12);
    }
}

TEST(CSTB3DSchub, Ec2TorsionMinimaOfAWeakConcrete) {
    // C20/25 (f_ctm 2.2): 0.26 f_ctm / f_yk = 0.001144 falls below 0.0013,
    // which then gives A_sl,min = 0.0013 t_ef d (EC2 9.2.1.1 (1) form). The
    // minimum links are rho_w,min b_w = 0.08 sqrt(20) / 500 x 0.30 m =
    // 0.000716 x 0.30 = 2.15 cm²/m (eq. 9.5N, 9.2.2 (5)) under the torque
    // too; no minimum per wall of the box (9.2.3 (2)).
    Aufbau a = Baue(kBalken[2], 2);
    CSTB3D& r = a.balken.rec();
    r.m_ibeton = HoleBetonIndex(2, "C20/25");
    ASSERT_EQ(r.SchubEC2(), 0);
    EXPECT_NEAR(r.m_schuberg[29], 0.0013 * 0.08 * 0.56 * 1e4, 1e-12);
    EXPECT_NEAR(r.m_schuberg[27], 2.15, 0.005);
    EXPECT_NEAR(r.m_rhowMin, 0.08 * std::sqrt(20.0) / 500, 1e-12);
    EXPECT_NEAR(r.m_bwMin, 0.30, 1e-12);
    EXPECT_EQ(r.m_schuberg[28], 0.0);
}

TEST(CSTB3DSchub, SlabStrutLimitPerAnnex) {
    // Slab strip 100 x 25 cm, tension bars 4 cm from the edge: d = 0.21 m,
    // z = 0.9 d = 0.189 m (EC2); the German annex 6.2.3 (1) caps it at
    // max(d - c_v,l - 30 mm, d - 2 c_v,l) = max(0.15, 0.15) = 0.15 m with the
    // cover c_v,l = 3 cm of the top bars. cot theta = 1 prescribed (V_Ed = 200 kN
    // leaves the German annex's own limit at 1.2 / (1 - 111.86 / 200) = 2.72 for
    // C30/37, V_Rd,cc = 0.24 * 30^(1/3) * 0.15 = 111.86 kN/m, so the prescribed
    // angle holds).
    // German annex 6.2.3 (3) eq. 6.9: V_Rd,max = nu_1 f_cd z / (cot + tan) with
    // nu_1 = 0.75 nu_2, nu_2 = 1.1 - f_ck / 500 <= 1.0 and f_cd = 0.85 f_ck / 1.5:
    //   C30/37: 0.75 * 17.0 * 0.15 / 2 = 956.25 kN/m
    //   C70/85: 0.75 * 0.96 * 39.667 * 0.15 / 2 = 2142.00 kN/m
    // EN 1992-1-1 6.2.3 (3) recommended nu = 0.6 (1 - f_ck / 250), f_cd = f_ck / 1.5
    // (the French annex keeps it): C30/37: 0.528 * 20 * 0.189 / 2 = 997.92 kN/m.
    struct Stufe {
        int norm;
        const char* beton;
        double vrdmax;
    };
    const Stufe faelle[] = {
        {11, "C30/37", 956.25},
        {11, "C70/85", 2142.00},
        {2, "C30/37", 997.92},
        {12, "C30/37", 997.92},
    };
    for (const Stufe& f : faelle) {
        SCOPED_TRACE(std::to_string(f.norm) + " " + f.beton);
        Fall platte = kPlatten[1];
        platte.cot = 1.0;
        Aufbau a = Baue(platte, f.norm);
        CSTB3D& r = a.balken.rec();
        r.m_ibeton = HoleBetonIndex(f.norm, f.beton);
        Rufe(r, f.norm, true);
        EXPECT_NEAR(r.m_schuberg[1], 0.21, 1e-12);
        EXPECT_NEAR(r.m_schuberg[13], 1.0, 1e-12);
        EXPECT_NEAR(r.m_schuberg[7], f.vrdmax, 0.01);
    }
}

TEST(CSTB3DSchub, GermanAnnexSlabLeverArmByTheCover) {
    // German annex 6.2.3 (1) (as DIN 1045-1 10.3.4 (2)): z = 0.9 d, but at most
    // max(d - c_v,l - 30 mm, d - 2 c_v,l), c_v,l the cover of the bars on the
    // compression face. Slab strip 100 x 25 cm, tension bars 4 cm from the
    // edge (d = 0.21 m), C30/37, V_Ed = sqrt(40² + 200²) = 203.96 kN/m, cot
    // theta = 1 prescribed: V_Rd,max = 0.75 * 17 * z / 2 (eq. 6.9, nu_1 = 0.75)
    // and a_sw = V_Ed / (z f_yd cot theta) (eq. 6.8), f_yd = 434.78 MN/m²:
    //   c = 3.0 cm: max(0.15, 0.15) = 0.150 m: 956.25 kN/m, 31.27 cm²/m²
    //   c = 2.0 cm: max(0.16, 0.17) = 0.170 m (d - 2 c): 1083.75, 27.59
    //   c = 4.5 cm: max(0.135, 0.12) = 0.135 m (d - c - 30 mm): 860.63, 34.75
    //   c = 0.5 cm: max(0.175, 0.20) = 0.20 > 0.9 d = 0.189 m: 1204.88, 24.82
    // A hogging strip (tension bars on top) takes the bottom cover. A cover
    // that leaves no lever arm (c = 20 cm: max(-0.02, -0.19)) designs nothing.
    struct Stufe {
        const char* was;
        double cu, co, aszug;  // cm, cm, cm²/m (sign = edge)
        double z, vrdmax, asw;
        bool gerechnet;
    };
    const Stufe faelle[] = {
        {"cover 3 cm", 5.0, 3.0, 10, 0.150, 956.25, 31.274, true},
        {"cover 2 cm", 5.0, 2.0, 10, 0.170, 1083.75, 27.595, true},
        {"cover 4.5 cm", 5.0, 4.5, 10, 0.135, 860.625, 34.749, true},
        {"cover 0.5 cm", 5.0, 0.5, 10, 0.189, 1204.875, 24.821, true},
        {"hogging takes the bottom cover", 2.0, 4.5, -10, 0.170, 1083.75, 27.595, true},
        {"no lever arm", 5.0, 20.0, 10, 0, 0, 0, false},
    };
    for (const Stufe& f : faelle) {
        SCOPED_TRACE(f.was);
        Fall platte = kPlatten[1];
        platte.cot = 1.0;
        platte.aszug = f.aszug;
        Aufbau a = Baue(platte, 11);
        CSTB3D& r = a.balken.rec();
        r.m_cu = f.cu, r.m_co = f.co;
        std::fill(r.m_schuberg, r.m_schuberg + 30, 0.0);
        EXPECT_EQ(r.SchubEC2NADEPlatte(), f.gerechnet ? 0 : -1);
        if (!f.gerechnet) {
            for (double w : r.m_schuberg) EXPECT_EQ(w, 0.0);
            continue;
        }
        EXPECT_NEAR(r.m_schuberg[1], 0.21, 1e-12);
        EXPECT_NEAR(r.m_schuberg[2], f.z, 1e-12);
        EXPECT_NEAR(r.m_schuberg[13], 1.0, 1e-12);
        EXPECT_NEAR(r.m_schuberg[7], f.vrdmax, 0.005);
        EXPECT_NEAR(r.m_schuberg[4], f.asw, 0.001);
    }
    // EC2 (code 2) keeps z = 0.9 d = 0.189 m whatever the cover.
    Fall platte = kPlatten[1];
    platte.cot = 1.0;
    Aufbau a = Baue(platte, 2);
    CSTB3D& r = a.balken.rec();
    r.m_cu = r.m_co = 4.5;
    ASSERT_EQ(r.SchubEC2Platte(), 0);
    EXPECT_NEAR(r.m_schuberg[2], 0.189, 1e-12);
}

TEST(CSTB3DSchub, Din10451SlabWithoutLeverArmDesignsNothing) {
    // DIN 1045-1 10.3.4 (2): z <= max(d - 2 c_v,l, d - c_v,l - 30 mm). A slab
    // 25 cm thick with 20 cm cover on both faces (d about 0.21 m) leaves
    // max(0.21 - 0.40, 0.21 - 0.20 - 0.03) < 0: no lever arm, nothing designed
    // or written, where a negative z would turn every resistance negative.
    Fall platte = kPlatten[1];
    Aufbau a = Baue(platte, 1);
    CSTB3D& r = a.balken.rec();
    r.m_cu = r.m_co = 20.0;
    std::fill(r.m_schuberg, r.m_schuberg + 30, 0.0);
    EXPECT_EQ(r.Schub1045NPlatte(), -1);
    for (double w : r.m_schuberg) EXPECT_EQ(w, 0.0);
    // The same slab with 3 cm cover designs: z = min(0.9 d, max(d - 0.06, d - 0.06)) > 0.
    r.m_cu = r.m_co = 3.0;
    EXPECT_EQ(r.Schub1045NPlatte(), 0);
    EXPECT_GT(r.m_schuberg[2], 0.0);
}

namespace {

// Rectangle 40 x 70 cm placed as the design driver places it (bottom edge
// at z = 0, top at z = -70 cm): four 20 mm bars (3.1416 cm² each) 4.5 cm
// above the bottom at y = -15.5, -5.17, 5.17, 15.5 cm and two 16 mm bars
// (2.0106 cm²) 4.5 cm below the top at y = +-15.5 cm. The plane eps = 10 -
// 20 y + 19.2857 z (per mille, y and z in m) bends about both axes as My > 0
// and Mz > 0 do: +10 per mille at the bottom edge and -3.5 at the top edge
// on y = 0, and the top bar at y = -15.5 cm pulled by the skew plane: 10 +
// 3.10 - 12.63 = +0.47 per mille. Loads N = +200 kN (tension), My = 380,
// Mz = 60 kNm, Vz = 250 kN, Vy as the case gives.
struct SchieferBalken {
    Querschnitt q;
    SchieferBalken(int norm, const char* beton, double vy) {
        q.Polygon(Rechteck(40, 70, 0, -35));
        for (double y : {-15.5, -31.0 / 6.0, 31.0 / 6.0, 15.5}) q.Stab(y, -4.5, kPi * 1.0 * 1.0);
        for (double y : {-15.5, 15.5}) q.Stab(y, -65.5, kPi * 0.8 * 0.8);
        CSTB3D& r = q.rec;
        r.m_eps0 = 10.0;
        r.m_ky = -20.0;
        r.m_kz = 13.5 / 0.70;
        r.m_eps1b = -7.5;
        r.m_eps2b = 12.2;
        r.Spannungen(r.m_eps0, r.m_eps2b);
        r.Nullinie(r.m_b0, r.m_azug);
        r.m_Norm = norm;
        r.SetzeKlasse(HoleBetonIndex(norm, beton), 0.0);
        r.m_istahl = HoleStahlIndex(norm, norm == 1 ? "BSt 500 SB" : "B500B");
        r.m_ischub1 = 1;
        r.m_au = r.m_ao = 4.5;
        r.m_cu = r.m_co = 3.5;
        r.m_resultante[6] = 0.58;
        r.m_bw = 0.0;
        const double last[6] = {200, vy, 250, 0, 380, 60};
        std::copy(last, last + 6, r.m_last);
    }
};

}  // namespace

// b_w is never wider than the section across the shear, whatever the number
// of its components (EC2 6.2.1 (3) and Fig. 6.3, DIN 1045-1 10.3.1, SIA 262
// 4.3.3): across Vz the rectangle is 40 cm wide, across Vy 70 cm, so both
// with Vy = 0 and with Vy = 40 kN the web is 0.40 m (the skew zero line
// measured 40.95 cm with two components, the width across the resultant
// (250 x 40 + 40 x 70) / 253.2 = 50.56 cm capped nothing). A_sl is the
// tension steel of the bending that goes with Vz, the four bottom bars My
// pulls, 12.566 cm², not the top bar the skew plane pulls (it added 2.01
// cm²). d = 0.70 - 0.045 = 0.655 m, b_w d = 0.262 m², rho_l = 12.566 / 2620
// = 0.0047963, k = kappa = 1 + sqrt(0.2 / 0.655) = 1.55258, sigma = N / A_c
// = 0.2 / 0.28 = 0.71429 MN/m² tension:
// - EC2 (6.2a), C55/67: 0.12 x 1.55258 x (0.47963 x 55)^(1/3) = 0.55456
//   MN/m², minus 0.15 x 0.71429 = 0.10714: V_Rd,c = 0.44742 x 0.262 =
//   117.22 kN (117.24 with the exponent 1/3 exactly; the kernel takes
//   0.3333); (6.2b) v_min = 0.035 x 1.55258^1.5 x sqrt(55) = 0.50214 gives
//   103.49 kN less.
// - DIN 1045-1 (70), C30/37: 0.10 x 1.55258 x (0.47963 x 30)^(1/3) -
//   0.12 x 0.71429 = 0.29188 MN/m²: V_Rd,ct = 76.47 kN.
// - SIA 262 (37), C30/37: tau_cd = 0.3 sqrt(30) / 1.5 = 1.09545 MN/m², k_d =
//   1 / (1 + 2.2 x 0.655) = 0.40967: V_Rd = 0.40967 x 1.09545 x 0.655 x
//   0.40 = 117.58 kN.
// Tolerance 0.05 kN.
TEST(CSTB3DSchub, TwoShearComponentsTakeTheWebAcrossVzAndTheBarsMyPulls) {
    struct Fall {
        int norm;
        const char* beton;
        double vy;
        double widerstand;  // kN: element 5 (V_Rd,c, V_Rd,ct, V_Rd)
    };
    const Fall faelle[] = {
        {2, "C55/67", 0.0, 117.22}, {2, "C55/67", 40.0, 117.22}, {1, "C30/37", 0.0, 76.47},
        {1, "C30/37", 40.0, 76.47}, {3, "C30/37", 0.0, 117.58},  {3, "C30/37", 40.0, 117.58},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.norm) + ", Vy = " + std::to_string(f.vy));
        SchieferBalken s(f.norm, f.beton, f.vy);
        CSTB3D& r = s.q.rec;
        ASSERT_GT(r.m_epspkt[r.m_bindexr[5] - 1], 0.0);  // the top bar at y = -15.5 cm is pulled
        EXPECT_FALSE(r.SchubQuerY());
        EXPECT_NEAR(r.AslSchub(0.0), 4 * kPi * 1e-4, 1e-9);
        switch (f.norm) {
        case 1: ASSERT_EQ(r.Schub1045N(), 0); break;
        case 2: ASSERT_EQ(r.SchubEC2(), 0); break;
        default: ASSERT_EQ(r.SchubSIA(), 0); break;
        }
        EXPECT_NEAR(r.m_bw, 0.40, 1e-9);
        EXPECT_NEAR(r.m_schuberg[5], f.widerstand, 0.05);
        if (f.norm != 3) EXPECT_NEAR(r.m_schuberg[12], 0.0047963, 5e-7);
    }
}

// The component the web is taken across: Vz alone across z, Vy alone
// across y, both across the component with the larger shear per width
// (V_i / b_i), so that the resultant over that web is no less than either
// component over its own: a 40 x 70 rectangle (40 cm across Vz, 70 across
// Vy) with Vz 250, Vy 40: 250/40 > 40/70, across Vz; with Vy 250, Vz 40:
// 250/70 > 40/40, across Vy. A wide flat beam 100 x 30 keeps its 1.00 m web
// under a small Vy (1/0.30 < 200/1.00) and takes 0.30 m once Vy/0.30 is
// the larger (100/0.30 > 200/1.00).
TEST(CSTB3DSchub, TheWebIsTakenAcrossTheComponentWithTheLargerShearPerWidth) {
    struct Fall {
        double b, h, vy, vz;
        bool querY;
        double breite;  // m
    };
    const Fall faelle[] = {
        {40, 70, 0, 250, false, 0.40},   {40, 70, 40, 0, true, 0.70},    {40, 70, 40, 250, false, 0.40},
        {40, 70, 250, 40, true, 0.70},   {70, 40, 40, 250, false, 0.70}, {70, 40, 250, 40, true, 0.40},
        {40, 70, 0, 0, false, 0.40},     {40, 40, 30, 30, false, 0.40},  {100, 30, 1, 200, false, 1.00},
        {100, 30, 100, 200, true, 0.30},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.b) + " x " + std::to_string(f.h) + ", Vy " + std::to_string(f.vy) + ", Vz " +
                     std::to_string(f.vz));
        Querschnitt q;
        q.Polygon(Rechteck(f.b, f.h, 0, -f.h / 2));
        q.rec.m_ischub1 = 1;
        q.rec.m_last[1] = f.vy;
        q.rec.m_last[2] = f.vz;
        EXPECT_EQ(q.rec.SchubQuerY(), f.querY);
        EXPECT_NEAR(q.rec.BreiteQuerZurQuerkraft(), f.breite, 1e-12);
    }
}

// SIA 262 4.3.5 carries a torque by the links and the stringers of the
// substitute hollow section; the concrete takes no share of it. Beam 30 x 50
// cm, C25/30 (tau_cd = 0.3 sqrt(25) / 1.5 = 1.0 MN/m²), B500B (f_sd = 500 /
// 1.15 = 434.78 MN/m²), My = 120 kNm, d = 0.46 m, z = 0.9 d = 0.414 m, a =
// 25° (cot a = 2.1445069), the wall d_m / 8 = 3.75 cm: A_k = 26.25 x 46.25
// = 0.121406 m², u_k = 2 (26.25 + 46.25) = 1.45 m. V_Rd = 1 / (1 + 2.2 x
// 0.46) x 1.0 x 0.46 x 0.30 = 68.6 kN (SIA 262 (37)). Per wall a_sw,T = T_d
// / (2 A_k f_sd cot a), beside it A_sl,T = T_d u_k cot a / (2 A_k f_sd):
// - T_d = 25 kNm: 0.025 / (2 x 0.121406 x 434.78 x 2.1445) = 1.10 cm²/m and
//   0.025 x 1.45 x 2.1445 / (2 x 0.121406 x 434.78) = 7.36 cm². Its V_d,T =
//   0.414 x 0.025 / (2 x 0.121406) = 42.6 kN lies below V_Rd = 68.6 kN,
//   where the links were left out (0.00) although V_d = 110 kN needs links.
// - T_d = 60 kNm: 2.65 cm²/m, 17.67 cm²; T_d = 0.5 kNm: 0.02 cm²/m, 0.15 cm²
//   (it counted as no torque, below 1 kNm).
// - V_d = 20 kN (no shear links needed) with T_d = 25 kNm: 1.10 cm²/m all the same.
TEST(CSTB3DSchub, SiaTorsionLinksWheneverATorqueActs) {
    const struct {
        double t, v;           // kNm, kN
        double aswT, aslT;     // cm²/m, cm²
        double vdt;            // kN
    } faelle[] = {{25, 110, 1.1043, 7.3636, 42.63}, {60, 110, 2.6502, 17.6727, 102.30},
                  {0.5, 110, 0.0221, 0.1473, 0.85}, {25, 20, 1.1043, 7.3636, 42.63}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.t) + " kNm, " + std::to_string(f.v) + " kN");
        Balken s(30, 50, kAsu, kAu, kAso, kAo);
        s.Dehnung(-2, 3);
        CSTB3D& r = s.rec();
        r.m_Norm = 3;
        r.m_ibeton = HoleBetonIndex(3, "C25/30");
        r.m_istahl = 1;
        r.m_ischub1 = 1;
        r.m_resultante[6] = 0.45;
        const double last[6] = {0, 0, f.v, f.t, 120, 0};
        std::copy(last, last + 6, r.m_last);
        r.m_tkern = 3.75;
        r.m_akern = 26.25 * 46.25 * 1e-4;
        r.m_ukern = 1.45;
        ASSERT_EQ(r.SchubSIA(), 0);
        EXPECT_EQ(r.m_schuberg[0], 1.0);
        EXPECT_NEAR(r.m_schuberg[5], 68.59, 0.01);
        EXPECT_NEAR(r.m_schuberg[11], f.aswT, 1e-4);
        EXPECT_NEAR(r.m_schuberg[18], f.aslT, 1e-4);
        EXPECT_NEAR(r.m_schuberg[12], f.vdt, 0.01);
    }
}

// Shear across y: the web is the section's depth in z and d runs along y
// from the fibre Mz compresses to the bars it pulls (EC2 6.2.2 (1), DIN
// 1045-1 10.3.3 (1), SIA 262 4.3.3: d reaches the tension reinforcement).
// The 40 x 70 beam of the skew case under eps = -35 y (per mille, y in m;
// Mz = 150 kNm pulls the side y < 0), Vy = 100 kN alone: the bars pulled
// are the bottom ones at y = -15.5 and -5.17 cm and the top one at -15.5
// cm, A_sl = 2 x 3.1416 + 2.0106 = 8.2938 cm², their centroid at y =
// -11.586 cm, so d = 20 + 11.586 = 31.586 cm (it took the 65.5 cm of the
// layers in z); b_w = 70 cm, b_w d = 0.22110 m², rho_l = 0.0037511, k =
// 1 + sqrt(0.2 / 0.31586) = 1.79574:
// - EC2 (6.2a/b), C30/37: 0.12 x 1.79574 x (0.37511 x 30)^(1/3) x 0.22110
//   = 106.76 kN (v_min: 101.99 kN); with d = 0.655 m it read v_min = 170.0 kN.
// - DIN 1045-1 (70), (70a): 0.10 x 1.79574 x 2.2412 x 0.22110 = 88.97 kN
//   below the minimum 0.0525 / 1.5 x 1.79574^1.5 x sqrt(30) x 0.22110 =
//   102.00 kN.
// - SIA 262 (37): 1 / (1 + 2.2 x 0.31586) x 1.09545 x 0.31586 x 0.70 =
//   142.90 kN (it read 205.8 kN).
TEST(CSTB3DSchub, ShearAcrossYTakesTheDepthAlongY) {
    struct Fall {
        int norm;
        double widerstand;  // kN, element 5
    };
    for (const Fall& f : {Fall{2, 106.76}, Fall{1, 102.00}, Fall{3, 142.90}}) {
        SCOPED_TRACE(f.norm);
        SchieferBalken s(f.norm, "C30/37", 100.0);
        CSTB3D& r = s.q.rec;
        r.m_eps0 = 0.0;
        r.m_ky = -35.0;
        r.m_kz = 0.0;
        r.m_eps1b = -7.0;
        r.m_eps2b = 7.0;
        r.Spannungen(r.m_eps0, r.m_eps2b);
        r.Nullinie(r.m_b0, r.m_azug);
        const double last[6] = {0, 100, 0, 0, 0, 150};
        std::copy(last, last + 6, r.m_last);
        r.m_resultante[6] = 0.25;
        ASSERT_TRUE(r.SchubQuerY());
        EXPECT_NEAR(r.AslSchub(0.0), (2 * kPi + kPi * 0.64) * 1e-4, 1e-9);
        switch (f.norm) {
        case 1: ASSERT_EQ(r.Schub1045N(), 0); break;
        case 2: ASSERT_EQ(r.SchubEC2(), 0); break;
        default: ASSERT_EQ(r.SchubSIA(), 0); break;
        }
        EXPECT_NEAR(r.m_bw, 0.70, 1e-9);
        EXPECT_NEAR(r.m_schuberg[5], f.widerstand, 0.05);
    }
}
