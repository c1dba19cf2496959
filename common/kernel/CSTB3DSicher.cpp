// Ultimate strain planes of the section-design record: the strain domains from
// centric compression (0) over bending to centric tension (33), and the safety
// iteration that finds the ultimate state in the direction of given forces.
#include <algorithm>
#include <cmath>

#include "kernel/CSTB3D.h"

namespace {

const double kPi = 4.0 * std::atan(1.0);
const double kZweiPi = 8.0 * std::atan(1.0);
const double kHalbPi = 2.0 * std::atan(1.0);

// Largest number of steps of the safety iteration.
constexpr int kMaxSchritteSicher = 124;

}  // namespace

double CSTB3D::Winkel(double a, double b) {
    if (a == 0.0 && b == 0.0) return kHalbPi;
    return std::atan2(a, b);
}

double CSTB3D::Vorzeichen(double a, double b) { return (b < 0.0) ? -std::fabs(a) : std::fabs(a); }

double CSTB3D::Wrap(double x) {
    const double t = x / kZweiPi + 5.5;
    return (t - std::trunc(t)) * kZweiPi - kPi;
}

double CSTB3D::GammaDin1045(double eps) {
    // DIN 1045 (1988) 17.2.2: the global safety factor falls from 2.1 at a
    // steel strain of 0 to 1.75 at 3 per mille.
    return std::max(1.75, std::min(2.1, 2.1 - 0.35 * eps / 3.0));
}

int CSTB3D::dehn12(double x, int& schalter) {
    m_eps1b = 1e9;
    m_eps2b = -1e9;
    m_eps2s = -1e9;
    for (int g = 0; g < m_nqgr; ++g) {
        const int mat = m_isdlgr[g];
        const bool beton = mat >= 1 && mat <= kMaxMaterial && m_beton[mat - 1] == 1;
        for (int i = m_bindexr[g]; i < m_bindexr[g] + m_bnpgr[g]; ++i) {
            const double eps = m_eps0 + m_ky * m_ypkt[i - 1] + m_kz * m_zpkt[i - 1];
            if (beton) {
                m_eps1b = std::min(m_eps1b, eps);
                m_eps2b = std::max(m_eps2b, eps);
            } else {
                m_eps2s = std::max(m_eps2s, eps);
            }
        }
    }
    if (x >= 0.0 && x <= 33.0) {
        // Target strain a of the extreme compressed concrete fibre and c of the
        // reference fibre whose strain is now d.
        const int i = static_cast<int>(x);
        double a, c, d;
        if (i < 5) {
            a = m_epsc2 + (m_epscu - m_epsc2) * x / 5.0;
            c = (1.0 - x / 5.0) * m_epsc2;
            d = m_eps2b;
        } else if (i == 5) {
            a = m_epscu;
            c = 0.0;
            d = (x - 5.0) * m_eps2s + (6.0 - x) * m_eps2b;
        } else if (i <= 15) {
            a = m_epscu;
            c = (x - 6.0) * m_epssu / 10.0;
            d = m_eps2s;
        } else {
            a = m_epscu + (m_epssu - m_epscu) * (x - 16.0) / 17.0;
            c = m_epssu;
            d = m_eps2s;
        }
        const double k = (a - c) / (m_eps1b - d);
        m_ky *= k;
        m_kz *= k;
        m_eps0 = (m_eps1b * c - d * a) / (m_eps1b - d);
        m_eps1b = k * m_eps1b + m_eps0;
        m_eps2b = k * m_eps2b + m_eps0;
        m_eps2s = k * m_eps2s + m_eps0;
    }
    schalter = (std::fabs(m_eps0) < 5.0 * std::fabs(m_kz * m_hoehe)) ? 1 : 0;
    return 0;
}

int CSTB3D::DehnungNachWinkel(double winkel, double x, double& n, double& my, double& mz) {
    m_eps0 = 0.0;
    m_ky = std::cos(winkel);
    m_kz = std::sin(winkel);
    return spareq(2, 0.0, x, n, my, mz);
}

int CSTB3D::Normiere(double& n, double& my, double& mz, double& phi1, double& phi2, double& laenge) const {
    const double k1 = m_kopplung[0], k2 = m_kopplung[1];
    const double myn = (my - k2 * n) / m_myn;
    const double mzn = (k1 * n + mz) / m_mzn;
    const double nn = n / m_nn;
    const double c = std::sqrt(myn * myn + mzn * mzn);
    phi1 = Winkel(mzn, myn);
    phi2 = Winkel(nn, c);
    laenge = std::sqrt(nn * nn + c * c);
    n = nn;
    my = myn;
    mz = mzn;
    return 0;
}

int CSTB3D::Abweichung(double winkel, double x, double phi1, double phi2, double& laenge, double& d1, double& d2,
                       double& abstand, double& n, double& my, double& mz) {
    DehnungNachWinkel(winkel, x, n, my, mz);
    double p1 = 0.0, p2 = 0.0;
    Normiere(n, my, mz, p1, p2, laenge);
    d1 = Wrap(p1 - phi1);
    d2 = Wrap(p2 - phi2);
    abstand = std::sqrt(d1 * d1 + d2 * d2);
    return 0;
}

int CSTB3D::Sicher(double alpha, double start, double& n, double& my, double& mz, double& sicherheit,
                   int& abbruch) {
    abbruch = 0;
    if (my == 0.0 && mz == 0.0) my = 1e-9;

    // Axial resistance and the coupling of N into the moments about the
    // reference point.
    DehnungNachWinkel(0.0, n > 0.0 ? 33.0 : 0.0, m_nn, m_myn, m_mzn);
    double k1 = -m_mzn / m_nn;
    double k2 = m_myn / m_nn;
    if (std::fabs(k1) < 1e-6) k1 = 0.0;
    if (std::fabs(k2) < 1e-6) k2 = 0.0;
    m_kopplung[0] = k1;
    m_kopplung[1] = k2;
    m_nn = std::fabs(m_nn);

    // Bending resistances in domain 12.
    double nr = 0.0, dummy = 0.0;
    DehnungNachWinkel((my - k2 * n < 0.0) ? -kHalbPi : kHalbPi, 12.0, nr, m_myn, dummy);
    m_myn = std::fabs(m_myn - nr * k2);
    DehnungNachWinkel((n * k1 + mz < 0.0) ? 0.0 : kPi, 12.0, nr, dummy, m_mzn);
    m_mzn = std::fabs(nr * k1 + m_mzn);

    // A section without resistance in one of the three directions (no
    // reinforcement for tension, no lever for bending) has no ultimate state
    // to search for: the forces cannot be carried.
    if (!(m_nn > 0.0 && m_myn > 0.0 && m_mzn > 0.0) || !std::isfinite(m_nn + m_myn + m_mzn)) {
        abbruch = 1;
        sicherheit = 0.0;
        return 0;
    }

    double phi1 = 0.0, phi2 = 0.0, laengeS = 0.0;
    Normiere(n, my, mz, phi1, phi2, laengeS);

    double h = std::min(20.0, phi2 * 30.0 / kPi + 16.0);
    if (start <= 33.0) h = start;

    // Sensitivity of the normalised moments to the two curvatures at h.
    double rn = 0.0, rmy = 0.0, rmz = 0.0, p1 = 0.0, p2 = 0.0, l = 0.0;
    DehnungNachWinkel(my < 0.0 ? -kHalbPi : kHalbPi, h, rn, rmy, rmz);
    Normiere(rn, rmy, rmz, p1, p2, l);
    const double wy = rmy / m_kz;
    double vz = rmz / m_kz;
    DehnungNachWinkel(mz < 0.0 ? 0.0 : kPi, h, rn, rmy, rmz);
    Normiere(rn, rmy, rmz, p1, p2, l);
    double ty = rmy / m_ky;
    const double uy = rmz / m_ky;
    if (std::fabs(ty) < 1e-9) ty = 0.0;
    if (std::fabs(vz) < 1e-9) vz = 0.0;

    const bool schief = std::fabs(ty / uy) > 0.001 || std::fabs(vz / wy) > 0.001 ||
                        (std::fabs(my) > 1e-6 && std::fabs(mz) > 1e-6);
    if (!schief) {
        alpha = Wrap(phi1 + kHalbPi);
    } else if (start > 33.0) {
        double d = ty * vz - uy * wy;
        if (std::fabs(d) < 1e-5) d = 1.0;
        m_ky = (vz * my - wy * mz) / d;
        m_kz = (ty * mz - uy * my) / d;
        alpha = Winkel(m_kz, m_ky);
    }

    double laengeR = 0.0, d1 = 0.0, d2 = 0.0, abstand = 0.0;
    double en = 0.0, emy = 0.0, emz = 0.0;
    Abweichung(alpha, h, phi1, phi2, laengeR, d1, d2, abstand, en, emy, emz);

    // Domain values known to lie below and above the ultimate state. The
    // resistance turns from compression towards tension as h grows, so a
    // state whose N-M angle falls short of the forces' (d2 < 0) lies below
    // it, one that goes past them above it. In the skew case the angle moves
    // as well, and a bound found at another angle may no longer hold: a state
    // on its wrong side, or an interval that has closed without meeting the
    // forces, drops it.
    double hUnten = 0.0, hOben = 32.0;
    auto eingrenzen = [&] {
        if (d2 < 0.0) {
            if (h >= hOben) hOben = 32.0;
            hUnten = std::max(hUnten, h);
        } else if (d2 > 0.0) {
            if (h <= hUnten) hUnten = 0.0;
            hOben = std::min(hOben, h);
        }
        if (hOben - hUnten < 1e-9) {
            hUnten = 0.0;
            hOben = 32.0;
        }
    };
    eingrenzen();

    double d1h = 0.0, d2h = 0.0, d1a = 0.0, d2a = 0.0;
    int seitAbleitung = 0;
    for (int schritt = 1;; ++schritt) {
        if (schritt == 1 || abstand > 0.001 || seitAbleitung >= 3) {
            double tl = 0.0, t1 = 0.0, t2 = 0.0, ta = 0.0, tn = 0.0, tmy = 0.0, tmz = 0.0;
            Abweichung(alpha, h + 0.01, phi1, phi2, tl, t1, t2, ta, tn, tmy, tmz);
            d1h = (t1 - d1) / 0.01;
            d2h = (t2 - d2) / 0.01;
            if (schief) {
                Abweichung(alpha + 0.01, h, phi1, phi2, tl, t1, t2, ta, tn, tmy, tmz);
                d1a = (t1 - d1) / 0.01;
                d2a = (t2 - d2) / 0.01;
            }
            seitAbleitung = 0;
        }
        double dh, da;
        bool flach;
        if (schief) {
            double f = d1a * d2h - d2a * d1h;
            flach = std::fabs(f) < 1e-9;
            if (flach) f = Vorzeichen(1e-9, f);
            dh = (d2a * d1 - d1a * d2) / f;
            da = (d1h * d2 - d2h * d1) / f;
        } else {
            double f = d2h;
            flach = std::fabs(f) < 1e-9;
            if (flach) f = Vorzeichen(1e-9, f);
            dh = -d2 / f;
            da = 0.0;
        }
        if (flach && abstand >= 1e-4) {
            // Beyond domain 19 or so all steel yields and the concrete is in
            // tension: the resistance no longer changes with h or the angle,
            // so the Newton step is empty although the direction is missed.
            // Step back towards the domains where the resistance changes.
            dh = -1.1;
            da = 0.0;
        }
        // Damping: h goes at most halfway to the ends of the domains and to
        // the bounds known on either side of the state, the angle moves by at
        // most about 13 degrees; a limited step keeps its direction. The
        // resistance turns sharply with h where the domains change the fibre
        // they turn about (from 5 to 6, and at 16, where the steel reaches its
        // limit strain) and, with little steel, where the last concrete
        // compression fades within a fraction of a domain. The Newton steps
        // overshoot to either side there for ever; halving the known interval
        // still closes in on the state.
        double unten = std::max(-1.1, -h / 2.0), oben = std::min(1.0, (32.0 - h) / 2.0);
        if (hUnten < h) unten = std::max(unten, (hUnten - h) / 2.0);
        if (hOben > h) oben = std::min(oben, (hOben - h) / 2.0);
        double dhb = std::min(std::max(dh, unten), oben);
        double dab = std::min(std::max(da, -0.2), 0.22);
        if (std::fabs(dhb) >= 1e-9 && std::fabs(dab) >= 1e-9 && dh != 0.0 && da != 0.0) {
            if (std::fabs(dab / da) >= std::fabs(dhb / dh))
                dab = dhb / dh * da;
            else
                dhb = dab / da * dh;
        }
        h += dhb;
        alpha = Wrap(alpha + dab);
        Abweichung(alpha, h, phi1, phi2, laengeR, d1, d2, abstand, en, emy, emz);
        eingrenzen();

        if (std::fabs(da) < 1e-4 && std::fabs(dh) <= 1e-4) break;
        ++seitAbleitung;
        if (abstand < 1e-4) break;
        if (schritt > kMaxSchritteSicher) {
            // The last step is no ultimate state: the callers must know.
            abbruch = 1;
            break;
        }
    }

    // A state that stopped moving without meeting the direction of the forces
    // is no ultimate state of them.
    if (abstand > 1e-3) abbruch = 1;

    n = m_nn * en;
    my = emy * m_myn + n * k2;
    mz = emz * m_mzn - n * k1;
    sicherheit = laengeR / laengeS;
    return 0;
}
