// Calculation entry of the section-design record and the reinforcement design:
// pre-design of the reinforcement pattern and the designed groups, ratio
// iteration on the safety, and the designed areas by pattern.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "helpers/DesignCodes.h"
#include "kernel/CSTB3D.h"
#include "kernel/KernelGlobals.h"

namespace {

// kd* per concrete grade index 1 to 8: below it a singly reinforced section
// in bending is no longer economic (the compression zone governs).
double KdStern(int ibeton) {
    static const double kTabelle[8] = {1.93, 1.74, 1.54, 1.41, 1.3, 1.22, 1.15, 1.09};
    return (ibeton >= 1 && ibeton <= 8) ? kTabelle[ibeton - 1] : 1.5;
}

constexpr int kMaxSchritteRegulaFalsi = 100;

// Secant steps after the stop criterion of the regula falsi, and the relative
// distance from the required safety that ends them.
constexpr int kMaxNachSchritte = 3;
constexpr double kVerhaeltnisGenau = 1e-8;

// Secants from the smallest ratio towards the bracket: their aim, a little
// past the required safety, and their number.
constexpr double kSekantenZiel = 1.02;
constexpr int kMaxSekanten = 6;

// Elastic stress of the forces at a point of the section (kN/m²), with the
// centroid (m), area (m²) and moments of inertia (m⁴) of the concrete.
struct Elastisch {
    double ys, zs, a, iy, iz, n;
    double operator()(double y, double z, double m1, double m2) const {
        return (z - zs) * m1 / iy + n / a - (y - ys) * m2 / iz;
    }
};

// The extreme elastic stresses at the corners of the outline (group 1), and
// the outline's width and height (m).
struct Umriss {
    double sigmax = -1e30, sigmin = 1e30;
    double b = 0.0, h = 0.0;
};

Umriss SpannungenAmUmriss(const CSTB3D& r, const Elastisch& elastisch, double myd, double mzd) {
    Umriss u;
    double ymin = 1e30, ymax = -1e30, zmin = 1e30, zmax = -1e30;
    for (int i = r.m_bindexr[0]; i < r.m_bindexr[0] + r.m_bnpgr[0]; ++i) {
        const double y = r.m_ypkt[i - 1], z = r.m_zpkt[i - 1];
        const double sig = elastisch(y, z, myd, mzd);
        u.sigmax = std::max(u.sigmax, sig);
        u.sigmin = std::min(u.sigmin, sig);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
        zmin = std::min(zmin, z);
        zmax = std::max(zmax, z);
    }
    u.b = ymax - ymin;
    u.h = zmax - zmin;
    return u;
}

// 1 when every reinforcement group is designed, by the elastic stresses and,
// under biaxial bending, by the axial stress (MN/m²) and the eccentricities.
int RundumNachSpannungen(const Umriss& u, double sigN, double n, double my, double mz) {
    int t = (u.sigmax > 0.0) ? 0 : 1;
    if (std::fabs(my) > 0.1 && std::fabs(mz) > 0.1) {
        if (sigN < -0.1)
            t = 1;
        else if (std::fabs(sigN) < 0.1)
            t = 0;
        else
            t = (std::fabs(mz / n) * u.b > 0.2 || std::fabs(my / n) * u.h > 0.2) ? 1 : 0;
    }
    return t;
}

// Compression reinforcement adapted to the moment ms above the limit mStern
// of the singly reinforced section: the groups on the compression side get
// the share of that moment in the ratio of the two sides' areas.
void PasseDruckbewehrungAn(CSTB3D& r, double ms, double mStern, double my) {
    double s1 = 0.0, s2 = 0.0;
    for (int g = 0; g < r.m_nqgr; ++g) {
        if (r.m_exbemgr[g] == 1) s1 += r.m_agr[g];
        if (r.m_exbemgr[g] == 2) s2 += r.m_agr[g];
    }
    const double rs = (std::fabs(ms) - mStern) / std::fabs(ms);
    const int gruppe = (my > 0.0) ? 2 : (my < 0.0 ? 1 : 0);
    const double zaehler = (gruppe == 2) ? s1 : s2;
    const double nenner = (gruppe == 2) ? s2 : s1;
    if (gruppe != 0 && nenner > 0.0) {
        const double f = rs * zaehler / nenner;
        for (int g = 0; g < r.m_nqgr; ++g) {
            if (r.m_exbemgr[g] != gruppe || r.m_bnpgr[g] <= 0) continue;
            r.m_agr[g] *= f;
            r.m_pktas[r.m_bindexr[g] + r.m_bnpgr[g] - 2] *= f;
        }
    }
}

// The moment about the tension reinforcement (kNm) and the kd method: below
// kd* the compression zone governs, so every group is designed (t = 1).
double KdVerfahren(CSTB3D& r, double n, double my, double b, double h, int& t) {
    const double au = r.m_au / 100.0, ao = r.m_ao / 100.0;
    double d, ms;
    if (my >= 0.0) {
        d = h - au;
        ms = my - (h / 2.0 - au) * n;
    } else {
        d = h - ao;
        ms = std::fabs(my - (h / 2.0 - ao) * n);
    }
    if (std::fabs(ms) > 0.1) {
        const double kdStern = KdStern(r.m_ibeton);
        const double kd = 100.0 * d / std::sqrt(std::fabs(ms) / b);
        if (kd < kdStern) {
            t = 1;
            const double mStern = (100.0 * d / kdStern) * (100.0 * d / kdStern) * b;
            if (r.m_asmin == 0 && g_compressionAdaptation == 1 && std::fabs(ms) > mStern &&
                std::fabs(ms) < 2.0 * mStern)
                PasseDruckbewehrungAn(r, ms, mStern, my);
        }
    }
    return ms;
}

// Tension with a small eccentricity: both sides, split by the lever arms and
// by the bar areas above and below the centroid; f1 and f2 scale the groups
// above and below it.
void ZugMitKleinerAusmitte(CSTB3D& r, double n, double my, double h, double zs, double& f1, double& f2) {
    const double e = std::fabs(my / n);
    double pa = (h / 2.0 + e) / h, qa = (h / 2.0 - e) / h;
    if (my < 0.0) std::swap(pa, qa);
    auto korrigiere = [](double v) {
        if (v < -1.0) v = std::fabs(v);
        if (v < 0.0) v = 0.01;
        return v;
    };
    pa = korrigiere(pa);
    qa = korrigiere(qa);
    if (pa > qa) {
        f2 = qa / pa;
        f1 = 1.0;
    } else {
        f1 = pa / qa;
        f2 = 1.0;
    }
    double aPlus = 0.0, aMinus = 0.0;
    for (int g = 0; g < r.m_nqgr; ++g) {
        if (r.m_exbemgr[g] < 0) continue;
        for (int i = r.m_bindexr[g]; i < r.m_bindexr[g] + r.m_bnpgr[g]; ++i) {
            if (r.m_zpkt[i - 1] - zs > 0.0)
                aPlus += r.m_agr[g];
            else
                aMinus += r.m_agr[g];
        }
    }
    if (aMinus > aPlus) {
        if (aMinus > 0.0) f2 *= aPlus / aMinus;
    } else if (aPlus > 0.0) {
        f1 *= aMinus / aPlus;
    }
    if (r.m_asmin == 0) r.m_bwbild = -2;
}

// Designed groups: bars not deep in compression, or all of them; with the
// split of a small eccentricity the groups are scaled and assigned to their
// side. When no group is left, every designable group is designed.
void BemesseneGruppen(CSTB3D& r, const Elastisch& elastisch, double m1, double m2, int t, double zs, double f1,
                      double f2) {
    for (int g = 0; g < r.m_nqgr; ++g) {
        if (r.m_exbemgr[g] != 1 && r.m_exbemgr[g] != 2) continue;
        for (int i = r.m_bindexr[g]; i < r.m_bindexr[g] + r.m_bnpgr[g]; ++i) {
            const double y = r.m_ypkt[i - 1], z = r.m_zpkt[i - 1];
            const double sig = elastisch(y, z, m1, m2);
            r.m_bemgr[g] = (sig > -100.0 || t == 1) ? 1 : 0;
            if (r.m_bwbild == -2) {
                if (z - zs > 0.0) {
                    r.m_agr[g] *= f1;
                    r.m_pktas[i - 1] *= f1;
                    r.m_exbemgr[g] = 1;
                } else if (z - zs < 0.0) {
                    r.m_agr[g] *= f2;
                    r.m_pktas[i - 1] *= f2;
                    r.m_exbemgr[g] = 2;
                }
            }
        }
    }
    double summe = 0.0;
    for (int g = 0; g < r.m_nqgr; ++g)
        if (r.m_bemgr[g]) summe += r.m_agr[g];
    if (summe == 0.0) {
        for (int g = 0; g < r.m_nqgr; ++g)
            if (r.m_exbemgr[g] == 1 || r.m_exbemgr[g] == 2) r.m_bemgr[g] = 1;
    }
}

// Limits of the reinforcement ratio (%): the code's minimum reinforcement
// when asked for, else the ratios by the design code.
void Bewehrungsgrenzen(CSTB3D& r, double n) {
    if (r.m_asmin != 0) {
        r.SetzeAsMin(r.m_Norm, n);
    } else if (r.m_Norm == kBemDin1045 || r.m_Norm == kBemDin1045_1 || r.m_Norm == kBemSia262 || r.m_Norm == kBemEc2De) {
        r.m_minmue = 0.4;
        r.m_maxmue = 10.0;
    } else if (r.m_Norm == kBemEc2 || r.m_Norm == kBemEc2F || r.m_Norm == kBemEc2Gb) {
        r.m_minmue = 0.2;
        r.m_maxmue = 10.0;
    }
}

}  // namespace

void CSTB3D::Referenzpunkt() {
    // The centre of a uniform compression; while m_neu is 1 only the concrete
    // counts.
    m_ybez = m_zbez = 0.0;
    m_eps0 = -0.01;
    m_ky = m_kz = 0.0;
    double rn = 0.0, rmy = 0.0, rmz = 0.0;
    spareq(2, 0.0, 99.0, rn, rmy, rmz);
    if (rn != 0.0) {
        m_ybez = -rmz / rn;
        m_zbez = rmy / rn;
    }
}

int CSTB3D::stbm3d(int mode, const int* option, const double* last) {
    static const double kStart[3] = {-0.3, 0.0, 0.0};
    return stbm3d(mode, option, last, kStart);
}

int CSTB3D::stbm3d(int mode, const int* option, const double* last, const double* startEbene) {
    m_eps2b = 1e9;
    m_reserve = 0;
    std::fill(std::begin(m_bemgr), std::end(m_bemgr), 0);
    std::fill(std::begin(m_erg), std::end(m_erg), 0.0);
    for (int i = 0; i < 6; ++i) m_last[i] = last[i];
    m_ybez = m_zbez = 0.0;

    double soll = last[6];
    double n = last[0], my = last[4], mz = last[5];

    if (m_neu < 3) Referenzpunkt();
    m_neu = 0;
    m_ibeton = option[3];
    if (mode < 0) return 0;
    m_art = mode;

    double s = 0.0, p = 0.0, q = 0.0;
    switch (mode) {
        case 1: {
            const double winkel = last[0];
            m_eps1b = last[1];
            m_eps2s = last[2];
            const int art = option[0];
            if (art != 1 && art != 2) return -1;
            if (art == 1) m_eps2b = last[2];
            const int m = (art == 1) ? 1 : -1;
            s = winkel;
            p = last[6];
            ErgebnisAusgabe(m, 1, n, my, mz, s, p, q);
            spareq(1, winkel, 99.0, n, my, mz);
            ErgebnisAusgabe(m, 2, n, my, mz, s, p, q);
            return 0;
        }
        case 2: {
            ErgebnisAusgabe(2, 1, n, my, mz, s, p, q);
            int flag = 0;
            DEHNZU(n, my, mz, startEbene[0], startEbene[1], startEbene[2], s, flag);
            if (flag != 0) return flag;
            ErgebnisAusgabe(2, 2, n, my, mz, s, p, q);
            return 0;
        }
        case 3: {
            ErgebnisAusgabe(3, 1, n, my, mz, s, p, q);
            int abbruch = 0;
            Sicher(0.0, 99.0, n, my, mz, p, abbruch);
            if (abbruch != 0) return abbruch;
            ErgebnisAusgabe(3, 2, n, my, mz, s, p, q);
            return 0;
        }
        case 4: {
            Vorbemessung(n, my, mz);
            double summe = 0.0;
            for (int g = 0; g < m_nqgr; ++g)
                if (m_bemgr[g]) summe += m_agr[g];
            ErgebnisAusgabe(4, 1, n, my, mz, s, p, q);
            int abbruch = 0;
            double mue = 0.0;
            BewIteration(summe, n, my, mz, m_minmue, m_maxmue, mue, soll, abbruch);
            if (abbruch == 1) return abbruch;
            p = soll;
            q = mue;
            ErgebnisAusgabe(4, 2, n, my, mz, s, p, q);
            int bild = 0;
            double as[5];
            AsBewehrung(bild, as);
            // Even the largest ratio does not reach the required safety: the
            // rows show that state, and the result says the design failed.
            return abbruch;
        }
        default:
            return -1;
    }
}

int CSTB3D::Vorbemessung(double n, double my, double mz) {
    m_druckbew = 0;
    double ys = 0.0, zs = 0.0, a = 0.0, iy = 0.0, iz = 0.0;
    Querschnittswerte(ys, zs, a, iy, iz);
    const Elastisch elastisch{ys, zs, a, iy, iz, n};
    const bool myDominant = std::fabs(my) > std::fabs(mz);
    const double myd = myDominant ? my : 0.0;
    const double mzd = myDominant ? 0.0 : mz;
    const Umriss u = SpannungenAmUmriss(*this, elastisch, myd, mzd);
    const double b = u.b, h = u.h;

    const double sigN = n / a / 1000.0;
    int t = RundumNachSpannungen(u, sigN, n, my, mz);
    const double ms = KdVerfahren(*this, n, my, b, h, t);
    if (sigN > 0.01) {
        const double ez = (std::fabs(my) < 1.0) ? h : std::fabs(my / n);
        const double ey = (std::fabs(mz) < 1.0) ? b : std::fabs(mz / n);
        if (ms < 0.0 || ey < 0.45 * b || ez < 0.45 * h) t = 1;
    }
    if (u.sigmin > 0.0 || u.sigmax < 0.0 || m_qtyp == 3) t = 1;

    // The reinforcement pattern: all round, or the side of the dominant moment.
    m_bwbild = 0;
    double m1 = myd, m2 = mzd;
    if (m_asmin != 0 || t == 1) {
        m_bwbild = -1;
        m1 = my;
        m2 = mz;
    } else if (myDominant) {
        m_bwbild = (my > 0.0) ? 1 : 2;
    } else {
        m_bwbild = (mz > 0.0) ? 4 : 3;
    }

    double f1 = 1.0, f2 = 1.0;
    if (t == 1 && m_qtyp != 3 && n > 0.0) ZugMitKleinerAusmitte(*this, n, my, h, zs, f1, f2);
    BemesseneGruppen(*this, elastisch, m1, m2, t, zs, f1, f2);
    Bewehrungsgrenzen(*this, n);
    return 0;
}

void CSTB3D::SetzeAsMin(int norm, double n) {
    const double nd = (n < 0.0) ? std::fabs(n) : 0.0;
    const double fy = Mat(0, 2);
    const double ac = m_abeton * 1e4;
    const double c15 = (fy > 0.0) ? 0.15 * nd / (fy * 1e-4) : 0.0;
    const double c10 = (fy > 0.0) ? 0.1 * nd / (fy * 1e-4) : 0.0;
    double asmin = 0.0;
    bool mitMinimum = true;
    switch (norm) {
        case kBemDin1045:  // DIN 1045 (1988) 17.2.1: a ratio of 0.8 % of the concrete area
            mitMinimum = false;
            m_minmue = 0.8;
            m_maxmue = 10.0;
            break;
        case kBemDin1045_1:  // DIN 1045-1 13.1.1: 0.15 |N| / fyd, at least 0.3 % of Ac
            asmin = std::max(c15, 0.003 * ac);
            m_maxmue = 9.0;
            break;
        case kBemEc2:  // EC2 9.5.2 (2): 0.10 |N| / fyd, at least 0.2 % of Ac
            asmin = std::max(c10, 0.002 * ac);
            m_maxmue = 8.0;
            break;
        case kBemSia262:  // SIA 262 5.5.4.2: at least 0.6 % of Ac
            asmin = std::max(c15, 0.006 * ac);
            m_maxmue = 8.0;
            break;
        case kBemEc2De:
        case kBemEc2F:
        case kBemEc2Gb:
            asmin = std::max(c15, 0.002 * ac);
            m_maxmue = 9.0;
            break;
        default:
            mitMinimum = false;
            if (norm > kBemDin1045) m_minmue = 0.0;
            break;
    }
    if (mitMinimum && ac > 0.0) m_minmue = asmin / ac * 100.0;
    m_asmin = 1;
    RaiseToAsMin(asmin);
}

void CSTB3D::SetzeAsMin(double asmin_cm2) {
    const double ac = m_abeton * 1e4;
    if (ac > 0.0) m_minmue = asmin_cm2 / ac * 100.0;
    m_asmin = 1;
    RaiseToAsMin(asmin_cm2);
}

void CSTB3D::RaiseToAsMin(double asmin) {
    const double summe = AsErhoeheung(0.0);
    if (summe > 0.0 && asmin * 1e-4 / summe > 1.0) {
        const double f = asmin * 1e-4 / summe;
        for (int g = 0; g < m_nqgr; ++g) {
            const int mat = m_isdlgr[g];
            if (mat < 1 || mat > kMaxMaterial || m_beton[mat - 1] == 1) continue;
            double neu = 0.0;
            for (int i = m_bindexr[g]; i < m_bindexr[g] + m_bnpgr[g]; ++i) {
                m_pktas[i - 1] *= f;
                neu += m_pktas[i - 1];
            }
            if (neu > m_agr[g]) m_agr[g] = neu;
        }
    }
}

double CSTB3D::AsErhoeheung(double faktor) {
    double summe = 0.0;
    for (int g = 0; g < m_nqgr; ++g) {
        const int mat = m_isdlgr[g];
        if (mat < 1 || mat > kMaxMaterial || m_beton[mat - 1] == 1) continue;
        for (int i = m_bindexr[g]; i < m_bindexr[g] + m_bnpgr[g]; ++i) {
            if (faktor >= 1.0) m_pktas[i - 1] *= faktor;
            summe += m_pktas[i - 1];
        }
        if (faktor > 0.0) m_agr[g] *= faktor;
    }
    return summe;
}

double CSTB3D::BewFaktor(double s, double mue) const { return m_abeton / s * mue / 100.0; }

int CSTB3D::RegulaFalsi(int art, double& xFest, double& xAlt, double& xNeu, double& yFest, double& yAlt, double yNeu,
                        double ziel) {
    // Pegasus variant of the regula falsi.
    const double a = (yNeu - ziel) / (yAlt - ziel);
    if (art == 3 || a < 0.0) {
        xFest = xAlt;
        yFest = yAlt;
    } else if (art == 1 && a <= 1.0) {
        yFest = (yFest - ziel) / (a + 1.0) + ziel;
    }
    xAlt = xNeu;
    yAlt = yNeu;
    xNeu = xNeu - (xNeu - xFest) * (yNeu - ziel) / (yNeu - yFest);
    return 0;
}

int CSTB3D::BewIteration(double s, double& n, double& my, double& mz, double muemin, double muemax, double& mue,
                         double& sicherheit, int& abbruch) {
    abbruch = 0;
    m_erfas = 0.0;
    m_ausMindestgrad = {};
    if (s <= 0.0) {
        // No designed area that a factor could scale.
        abbruch = 2;
        return 0;
    }
    const bool variabel = (sicherheit == 0.0);
    double soll = sicherheit;
    double erreicht = 0.0;
    double cn = 0.0, cmy = 0.0, cmz = 0.0;
    // The ultimate state moves little from one ratio to the next: each safety
    // iteration after the first starts from the state the previous one
    // reached, and within the regula falsi, where the ratio changes little,
    // keeps its normalisation. Should such a start not settle, the iteration
    // runs again from its own start.
    bool warm = false;
    // Safety of the forces with the designed groups at the ratio mu, relative
    // to the required value; the ultimate forces land in cn, cmy, cmz.
    // Any fixed linear normalisation has the same exact ultimate state (it
    // lies on the ray of the forces, and the safety is a ratio of lengths on
    // it), so the regula falsi keeps the one of the previous call. The stop
    // criterion alone would leave the state up to 1e-4 off in the normalised
    // space, which with a normalisation from a far ratio (the upper end of
    // the bracket) is too far for the regula falsi to settle; the safety
    // iteration therefore goes on to the exact state, and where it cannot
    // (a kink in the way) the call is made again with fresh resistances.
    auto verhaeltnis = [&](double mu, bool gleicheNormierung) {
        m_bwf = BewFaktor(s, mu);
        cn = n;
        cmy = my;
        cmz = mz;
        int ab = 0;
        if (warm) {
            bool genau = false;
            IterateSafety(m_sicherWinkel, m_sicherBereich, cn, cmy, cmz, erreicht, ab, !gleicheNormierung, &genau);
            if (ab == 0 && gleicheNormierung && !genau) {
                cn = n;
                cmy = my;
                cmz = mz;
                IterateSafety(m_sicherWinkel, m_sicherBereich, cn, cmy, cmz, erreicht, ab, true);
            }
            if (ab != 0) {
                cn = n;
                cmy = my;
                cmz = mz;
                Sicher(0.0, 99.0, cn, cmy, cmz, erreicht, ab);
            }
        } else {
            Sicher(0.0, 99.0, cn, cmy, cmz, erreicht, ab);
        }
        warm = (ab == 0 && !m_referenceIterations);
        if (ab != 0) abbruch = 1;
        if (variabel) soll = GammaDin1045(m_eps2s);
        return erreicht / soll;
    };
    auto ergebnis = [&](double mu) {
        mue = mu;
        m_bwf = BewFaktor(s, mu);
        sicherheit = erreicht;
        n = cn;
        my = cmy;
        mz = cmz;
    };

    const double rMin = verhaeltnis(muemin, false);
    if (abbruch != 0) return 0;
    if (rMin >= 1.0) {
        const double mu = (m_asmin != 0 && !variabel) ? muemin : muemin / rMin;
        if (mu != muemin) m_ausMindestgrad = {true, muemin, rMin};
        // The ratio falls by the whole reserve: a state of its own.
        warm = false;
        verhaeltnis(mu, false);
        ergebnis(mu);
        return 0;
    }
    // The bracket of the regula falsi. The step-by-step design takes the
    // largest ratio for its upper end. The faster one steps out from the
    // smallest ratio by secants aimed a little past the required safety (the
    // safety grows about in proportion to the ratio), so that the bracket
    // closes near the ratio sought; it goes to the largest ratio only when
    // the secants get there or stop rising.
    double xUnten = muemin, yUnten = rMin, xOben = muemax, yOben = 0.0;
    bool oben = false;
    if (!m_referenceIterations && rMin > 0.0) {
        double xa = muemin, ya = rMin;
        double x = std::min(muemax, muemin * kSekantenZiel / rMin);
        for (int k = 0; k < kMaxSekanten && x > xa; ++k) {
            const double y = verhaeltnis(x, true);
            if (abbruch != 0) return 0;
            if (y > 1.0) {
                xOben = x;
                yOben = y;
                oben = true;
                break;
            }
            if (x >= muemax) {
                // Even the largest ratio does not reach the required safety.
                ergebnis(muemax);
                abbruch = 2;
                return 0;
            }
            xUnten = x;
            yUnten = y;
            if (!(y > ya)) break;
            const double weiter = x + (kSekantenZiel - y) * (x - xa) / (y - ya);
            xa = x;
            ya = y;
            x = std::min(muemax, weiter);
        }
    }
    if (!oben) {
        yOben = verhaeltnis(muemax, false);
        if (abbruch != 0) return 0;
        if (yOben <= 1.0) {
            ergebnis(muemax);
            abbruch = 2;
            return 0;
        }
    }

    double xFest = xUnten, yFest = yUnten;
    double xAlt = xUnten, yAlt = yUnten;
    double xNeu = xOben, yNeu = yOben;
    for (int schritt = 1; schritt <= kMaxSchritteRegulaFalsi; ++schritt) {
        RegulaFalsi(schritt == 1 ? 3 : 1, xFest, xAlt, xNeu, yFest, yAlt, yNeu, 1.0);
        yNeu = verhaeltnis(xNeu, true);
        if (abbruch != 0) return 0;
        if (std::fabs(erreicht - soll) < 1e-4) {
            // The stop criterion leaves the ratio up to 1e-4 short of or past
            // the required safety, where it lands depending on the path. Secant
            // steps, superlinear from there, reach the ratio itself, so that the
            // designed areas do not depend on the path in their printed
            // digits. A step that does not come closer is not taken.
            double xa = xAlt, ya = yAlt, xb = xNeu, yb = yNeu;
            const int nachSchritte = m_referenceIterations ? 0 : kMaxNachSchritte;
            for (int k = 0; k < nachSchritte && std::fabs(yb - 1.0) > kVerhaeltnisGenau && yb != ya; ++k) {
                const double x = xb - (xb - xa) * (yb - 1.0) / (yb - ya);
                const double y = verhaeltnis(x, true);
                if (abbruch != 0 || !(std::fabs(y - 1.0) < std::fabs(yb - 1.0))) {
                    abbruch = 0;
                    verhaeltnis(xb, true);
                    if (abbruch != 0) return 0;
                    break;
                }
                xa = xb;
                ya = yb;
                xb = x;
                yb = y;
            }
            ergebnis(xb);
            return 0;
        }
    }
    // No convergence: the last ratio is no design.
    abbruch = 1;
    return 0;
}

void CSTB3D::AsBewehrung(int& bild, double* as_cm2) const {
    for (int i = 0; i < 5; ++i) as_cm2[i] = 0.0;
    for (int g = 0; g < m_nqgr; ++g) {
        if (!m_bemgr[g]) continue;
        const double as = m_bwf * m_agr[g] * 1e4;
        switch (m_bwbild) {
            case 1:
            case 2:
            case 3:
            case 4:
                as_cm2[m_bwbild] += as;
                break;
            case -1:
                as_cm2[0] += as;
                break;
            case -2:
                if (m_exbemgr[g] == 1 || m_exbemgr[g] == 2) as_cm2[m_exbemgr[g] - 1] += as;
                break;
            default:
                break;
        }
    }
    bild = m_bwbild;
}

int CSTB3D::SetzeAS(double as_cm2) {
    const double summe = SummeAs();
    if (!(summe > 0.0) || as_cm2 < 0.0) return -1;
    const double f = as_cm2 * 1e-4 / summe;
    for (int g = 0; g < m_nqgr; ++g) {
        const int mat = m_isdlgr[g];
        if (mat < 1 || mat > kMaxMaterial || m_beton[mat - 1] == 1) continue;
        for (int i = m_bindexr[g]; i < m_bindexr[g] + m_bnpgr[g]; ++i) m_pktas[i - 1] *= f;
        m_agr[g] *= f;
    }
    return 0;
}
