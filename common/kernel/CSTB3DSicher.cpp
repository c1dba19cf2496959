// Ultimate strain planes of the section-design record: the strain domains from
// centric compression (0) over bending to centric tension (33), and the safety
// iteration that finds the ultimate state in the direction of given forces by
// Newton steps whose derivatives come from the integration pass itself.
#include <algorithm>
#include <cmath>

#include "kernel/CSTB3D.h"

namespace {

const double kPi = 4.0 * std::atan(1.0);
const double kZweiPi = 8.0 * std::atan(1.0);
const double kHalbPi = 2.0 * std::atan(1.0);

// Largest number of steps of the safety iteration.
constexpr int kMaxSchritteSicher = 124;

// Steps after the stop criterion, and the distance from the direction of the
// forces (radians in the normalised space) that ends them.
constexpr int kMaxNachSchritte = 4;
constexpr double kAbstandGenau = 1e-8;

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

CSTB3D::SicherSchritt CSTB3D::GedaempfterSchritt(bool schief, double d1, double d2, double d1h, double d1a,
                                                 double d2h, double d2a, double abstand, double h, double hUnten,
                                                 double hOben) {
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
    return {dh, da, dhb, dab};
}

double CSTB3D::GammaDin1045(double eps) {
    // DIN 1045 (1988) 17.2.2: the global safety factor falls from 2.1 at a
    // steel strain of 0 to 1.75 at 3 per mille.
    return std::max(1.75, std::min(2.1, 2.1 - 0.35 * eps / 3.0));
}

int CSTB3D::dehn12(double x, int& schalter) {
    // The extremes in locals: the loop then stays in registers.
    double eps1b = 1e9, eps2b = -1e9, eps2s = -1e9;
    const double eps0 = m_eps0, ky = m_ky, kz = m_kz;
    for (int g = 0; g < m_nqgr; ++g) {
        const int mat = m_isdlgr[g];
        const bool beton = mat >= 1 && mat <= kMaxMaterial && m_beton[mat - 1] == 1;
        const int ende = m_bindexr[g] + m_bnpgr[g];
        for (int i = m_bindexr[g]; i < ende; ++i) {
            const double eps = eps0 + ky * m_ypkt[i - 1] + kz * m_zpkt[i - 1];
            if (beton) {
                eps1b = std::min(eps1b, eps);
                eps2b = std::max(eps2b, eps);
            } else {
                eps2s = std::max(eps2s, eps);
            }
        }
    }
    m_eps1b = eps1b;
    m_eps2b = eps2b;
    m_eps2s = eps2s;
    ScaleToDomain(x, schalter);
    return 0;
}

void CSTB3D::ScaleToDomain(double x, int& schalter) {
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

int CSTB3D::DehnungNachWinkelTangente(double winkel, double x, double& n, double& my, double& mz,
                                      double ableitung[3][2]) {
    const double cw = std::cos(winkel);
    const double sw = std::sin(winkel);
    // Extremes of the unscaled plane (as dehn12 finds them) and how their
    // strains turn with the direction: d(cos w y + sin w z)/dw at the point.
    double e1 = 1e9, e2b = -1e9, e2s = -1e9;
    double de1 = 0.0, de2b = 0.0, de2s = 0.0;
    for (int g = 0; g < m_nqgr; ++g) {
        const int mat = m_isdlgr[g];
        const bool beton = mat >= 1 && mat <= kMaxMaterial && m_beton[mat - 1] == 1;
        for (int i = m_bindexr[g]; i < m_bindexr[g] + m_bnpgr[g]; ++i) {
            const double y = m_ypkt[i - 1], z = m_zpkt[i - 1];
            const double eps = 0.0 + cw * y + sw * z;
            const double deps = -sw * y + cw * z;
            if (beton) {
                if (eps < e1) e1 = eps, de1 = deps;
                if (eps > e2b) e2b = eps, de2b = deps;
            } else if (eps > e2s) {
                e2s = eps, de2s = deps;
            }
        }
    }

    m_eps0 = 0.0;
    m_ky = cw;
    m_kz = sw;
    m_eps1b = e1;
    m_eps2b = e2b;
    m_eps2s = e2s;
    int schalter = 0;
    ScaleToDomain(x, schalter);
    double t[9];
    IntegrateGroups<true>(schalter, n, my, mz, t);

    // Derivatives of the plane (m_eps0, m_ky, m_kz) by the angle (column 0)
    // and the domain value (column 1), from the scaling of dehn12: target
    // strain a of the compressed fibre, c of the reference fibre of strain d.
    double dp[3][2] = {{0.0, 0.0}, {-sw, 0.0}, {cw, 0.0}};
    if (x >= 0.0 && x <= 33.0) {
        const int i = static_cast<int>(x);
        double a, c, d, dax = 0.0, dcx = 0.0, ddx = 0.0, ddw;
        if (i < 5) {
            a = m_epsc2 + (m_epscu - m_epsc2) * x / 5.0;
            c = (1.0 - x / 5.0) * m_epsc2;
            d = e2b;
            dax = (m_epscu - m_epsc2) / 5.0;
            dcx = -m_epsc2 / 5.0;
            ddw = de2b;
        } else if (i == 5) {
            a = m_epscu;
            c = 0.0;
            d = (x - 5.0) * e2s + (6.0 - x) * e2b;
            ddx = e2s - e2b;
            ddw = (x - 5.0) * de2s + (6.0 - x) * de2b;
        } else if (i <= 15) {
            a = m_epscu;
            c = (x - 6.0) * m_epssu / 10.0;
            d = e2s;
            dcx = m_epssu / 10.0;
            ddw = de2s;
        } else {
            a = m_epscu + (m_epssu - m_epscu) * (x - 16.0) / 17.0;
            c = m_epssu;
            d = e2s;
            dax = (m_epssu - m_epscu) / 17.0;
            ddw = de2s;
        }
        const double nenner = e1 - d;
        const double k = (a - c) / nenner;
        const double zaehler = e1 * c - d * a;
        const double dnw = de1 - ddw, dnx = -ddx;
        const double dkw = -(a - c) * dnw / (nenner * nenner);
        const double dkx = (dax - dcx) / nenner - (a - c) * dnx / (nenner * nenner);
        const double dzw = de1 * c - ddw * a;
        const double dzx = e1 * dcx - ddx * a - d * dax;
        dp[0][0] = dzw / nenner - zaehler * dnw / (nenner * nenner);
        dp[0][1] = dzx / nenner - zaehler * dnx / (nenner * nenner);
        dp[1][0] = dkw * cw - k * sw;
        dp[1][1] = dkx * cw;
        dp[2][0] = dkw * sw + k * cw;
        dp[2][1] = dkx * sw;
    }
    for (int r = 0; r < 3; ++r)
        for (int j = 0; j < 2; ++j)
            ableitung[r][j] = t[3 * r] * dp[0][j] + t[3 * r + 1] * dp[1][j] + t[3 * r + 2] * dp[2][j];
    return 0;
}

namespace {

// The safety iteration in its steps: resistances that normalise the forces,
// the target direction, the start, Newton steps on the direction angle and
// the strain-domain value with derivatives from the integration pass, and the
// ultimate forces. A later iteration of the same section may start from the
// state the previous one converged to.
class SicherIteration {
public:
    explicit SicherIteration(CSTB3D& r) : m_r(r) {}

    // Axial resistance and the coupling of N into the moments about the
    // reference point, bending resistances in domain 12. False when the
    // section has no resistance in one of the three directions (no
    // reinforcement for tension, no lever for bending): the forces cannot be
    // carried.
    bool Widerstaende(double n, double my, double mz) {
        CSTB3D& r = m_r;
        r.DehnungNachWinkel(0.0, n > 0.0 ? 33.0 : 0.0, r.m_nn, r.m_myn, r.m_mzn);
        m_k1 = -r.m_mzn / r.m_nn;
        m_k2 = r.m_myn / r.m_nn;
        if (std::fabs(m_k1) < 1e-6) m_k1 = 0.0;
        if (std::fabs(m_k2) < 1e-6) m_k2 = 0.0;
        r.m_kopplung[0] = m_k1;
        r.m_kopplung[1] = m_k2;
        r.m_nn = std::fabs(r.m_nn);

        double nr = 0.0, leer = 0.0;
        r.DehnungNachWinkel((my - m_k2 * n < 0.0) ? -kHalbPi : kHalbPi, 12.0, nr, r.m_myn, leer);
        r.m_myn = std::fabs(r.m_myn - nr * m_k2);
        r.DehnungNachWinkel((n * m_k1 + mz < 0.0) ? 0.0 : kPi, 12.0, nr, leer, r.m_mzn);
        r.m_mzn = std::fabs(nr * m_k1 + r.m_mzn);
        return r.m_nn > 0.0 && r.m_myn > 0.0 && r.m_mzn > 0.0 && std::isfinite(r.m_nn + r.m_myn + r.m_mzn);
    }

    // The normalisation of the previous iteration of the same section. Any
    // fixed linear normalisation gives the same ultimate state: the state lies
    // on the ray of the forces, and the safety is the ratio of lengths on it.
    bool AlteWiderstaende() {
        const CSTB3D& r = m_r;
        m_k1 = r.m_kopplung[0];
        m_k2 = r.m_kopplung[1];
        return r.m_nn > 0.0 && r.m_myn > 0.0 && r.m_mzn > 0.0 && std::isfinite(r.m_nn + r.m_myn + r.m_mzn);
    }

    // Direction (phi1, phi2) and length of the forces in the normalised space;
    // the forces become their normalised values.
    void Ziel(double& n, double& my, double& mz) {
        m_r.Normiere(n, my, mz, m_phi1, m_phi2, m_laengeS);
        m_my = my;
        m_mz = mz;
    }

    // Start domain value and direction, and whether the iteration is skew
    // (the angle moves as well). Forces with both moments and a given start
    // are skew whatever the section; otherwise two planes at the start value
    // tell how the moments follow the two curvatures.
    void Start(double alpha, double start) {
        CSTB3D& r = m_r;
        m_h = std::min(20.0, m_phi2 * 30.0 / kPi + 16.0);
        if (start <= 33.0) m_h = start;
        const bool beideMomente = std::fabs(m_my) > 1e-6 && std::fabs(m_mz) > 1e-6;
        if (beideMomente && start <= 33.0) {
            m_schief = true;
            m_alpha = alpha;
            return;
        }
        double rn = 0.0, rmy = 0.0, rmz = 0.0, p1 = 0.0, p2 = 0.0, l = 0.0;
        r.DehnungNachWinkel(m_my < 0.0 ? -kHalbPi : kHalbPi, m_h, rn, rmy, rmz);
        r.Normiere(rn, rmy, rmz, p1, p2, l);
        const double wy = rmy / r.m_kz;
        double vz = rmz / r.m_kz;
        r.DehnungNachWinkel(m_mz < 0.0 ? 0.0 : kPi, m_h, rn, rmy, rmz);
        r.Normiere(rn, rmy, rmz, p1, p2, l);
        double ty = rmy / r.m_ky;
        const double uy = rmz / r.m_ky;
        if (std::fabs(ty) < 1e-9) ty = 0.0;
        if (std::fabs(vz) < 1e-9) vz = 0.0;
        m_schief = std::fabs(ty / uy) > 0.001 || std::fabs(vz / wy) > 0.001 || beideMomente;
        m_alpha = alpha;
        if (!m_schief) {
            m_alpha = CSTB3D::Wrap(m_phi1 + kHalbPi);
        } else if (start > 33.0) {
            double d = ty * vz - uy * wy;
            if (std::fabs(d) < 1e-5) d = 1.0;
            r.m_ky = (vz * m_my - wy * m_mz) / d;
            r.m_kz = (ty * m_mz - uy * m_my) / d;
            m_alpha = CSTB3D::Winkel(r.m_kz, r.m_ky);
        }
    }

    // Deviation of the resistance's direction at (alpha, h) from the forces',
    // with its derivatives by alpha and h from the same integration pass.
    void Auswerten() {
        CSTB3D& r = m_r;
        double f[3], a[3][2];
        r.DehnungNachWinkelTangente(m_alpha, m_h, f[0], f[1], f[2], a);
        m_n = f[0];
        m_rmy = f[1];
        m_rmz = f[2];
        double p1 = 0.0, p2 = 0.0;
        r.Normiere(m_n, m_rmy, m_rmz, p1, p2, m_laengeR);
        m_d1 = CSTB3D::Wrap(p1 - m_phi1);
        m_d2 = CSTB3D::Wrap(p2 - m_phi2);
        m_abstand = std::sqrt(m_d1 * m_d1 + m_d2 * m_d2);

        // The normalisation is linear; the two angles are atan2 of its values.
        const double c2 = m_rmy * m_rmy + m_rmz * m_rmz;
        const double c = std::sqrt(c2);
        m_ableitung = c > 1e-9;
        if (!m_ableitung) return;
        const double l2 = m_n * m_n + c2;
        double dd1[2], dd2[2];
        for (int j = 0; j < 2; ++j) {
            const double dn = a[0][j] / r.m_nn;
            const double dmy = (a[1][j] - m_k2 * a[0][j]) / r.m_myn;
            const double dmz = (m_k1 * a[0][j] + a[2][j]) / r.m_mzn;
            dd1[j] = (m_rmy * dmz - m_rmz * dmy) / c2;
            const double dc = (m_rmy * dmy + m_rmz * dmz) / c;
            dd2[j] = (c * dn - m_n * dc) / l2;
        }
        m_d1a = dd1[0];
        m_d1h = dd1[1];
        m_d2a = dd2[0];
        m_d2h = dd2[1];
    }

    // Derivatives by differences where the angles have none (a state without
    // moments): one or two more planes.
    void Differenzen() {
        double tl = 0.0, t1 = 0.0, t2 = 0.0, ta = 0.0, tn = 0.0, tmy = 0.0, tmz = 0.0;
        m_r.Abweichung(m_alpha, m_h + 0.01, m_phi1, m_phi2, tl, t1, t2, ta, tn, tmy, tmz);
        m_d1h = (t1 - m_d1) / 0.01;
        m_d2h = (t2 - m_d2) / 0.01;
        if (m_schief) {
            m_r.Abweichung(m_alpha + 0.01, m_h, m_phi1, m_phi2, tl, t1, t2, ta, tn, tmy, tmz);
            m_d1a = (t1 - m_d1) / 0.01;
            m_d2a = (t2 - m_d2) / 0.01;
        }
    }

    // Domain values known to lie below and above the ultimate state. The
    // resistance turns from compression towards tension as h grows, so a
    // state whose N-M angle falls short of the forces' (d2 < 0) lies below
    // it, one that goes past them above it. In the skew case the angle moves
    // as well, and a bound found at another angle may no longer hold: a state
    // on its wrong side, or an interval that has closed without meeting the
    // forces, drops it.
    void Eingrenzen() {
        if (m_d2 < 0.0) {
            if (m_h >= m_hOben) m_hOben = 32.0;
            m_hUnten = std::max(m_hUnten, m_h);
        } else if (m_d2 > 0.0) {
            if (m_h <= m_hUnten) m_hUnten = 0.0;
            m_hOben = std::min(m_hOben, m_h);
        }
        if (m_hOben - m_hUnten < 1e-9) {
            m_hUnten = 0.0;
            m_hOben = 32.0;
        }
    }

    // One damped Newton step and the state it reaches; true when converged.
    bool Schritt() {
        if (!m_ableitung) Differenzen();
        const CSTB3D::SicherSchritt schrittWerte = CSTB3D::GedaempfterSchritt(
            m_schief, m_d1, m_d2, m_d1h, m_d1a, m_d2h, m_d2a, m_abstand, m_h, m_hUnten, m_hOben);
        const double dh = schrittWerte.dh, da = schrittWerte.da, dhb = schrittWerte.dhb, dab = schrittWerte.dab;
        m_h += dhb;
        m_alpha = CSTB3D::Wrap(m_alpha + dab);
        Auswerten();
        Eingrenzen();
        return (std::fabs(da) < 1e-4 && std::fabs(dh) <= 1e-4) || m_abstand < 1e-4;
    }

    // The ultimate forces from their normalised values and the safety factor
    // as the ratio of the two lengths in the normalised space.
    void Ergebnis(double& n, double& my, double& mz, double& sicherheit) const {
        const CSTB3D& r = m_r;
        n = r.m_nn * m_n;
        my = m_rmy * r.m_myn + n * m_k2;
        mz = m_rmz * r.m_mzn - n * m_k1;
        sicherheit = m_laengeR / m_laengeS;
    }

    // Back to the state (alpha, h), evaluated again.
    void Setze(double alpha, double h) {
        m_alpha = alpha;
        m_h = h;
        Auswerten();
    }

    double Abstand() const { return m_abstand; }
    double Alpha() const { return m_alpha; }
    double Bereich() const { return m_h; }

private:
    CSTB3D& m_r;
    double m_k1 = 0.0, m_k2 = 0.0;
    double m_phi1 = 0.0, m_phi2 = 0.0, m_laengeS = 0.0;
    double m_my = 0.0, m_mz = 0.0;
    bool m_schief = false;
    double m_alpha = 0.0, m_h = 0.0;
    double m_hUnten = 0.0, m_hOben = 32.0;
    double m_n = 0.0, m_rmy = 0.0, m_rmz = 0.0, m_laengeR = 0.0;
    double m_d1 = 0.0, m_d2 = 0.0, m_abstand = 0.0;
    bool m_ableitung = false;
    double m_d1a = 0.0, m_d1h = 0.0, m_d2a = 0.0, m_d2h = 0.0;
};

// The stop criterion leaves the state up to 1e-4 off the direction of the
// forces, and where it stops depends on the path: a warm start stops
// elsewhere than a cold one. A few more Newton steps, which converge
// quadratically from there, reach the state itself, so that every start
// gives the same ultimate forces and safety in all printed digits. A step
// that no longer brings the state closer (a kink of the law or of the
// outline) ends it at the closer state.
void Nachiterieren(SicherIteration& it) {
    for (int k = 0; k < kMaxNachSchritte && it.Abstand() > kAbstandGenau; ++k) {
        const double vorher = it.Abstand(), alpha = it.Alpha(), h = it.Bereich();
        it.Schritt();
        if (!(it.Abstand() < vorher)) {
            it.Setze(alpha, h);
            return;
        }
    }
}

}  // namespace

int CSTB3D::Sicher(double alpha, double start, double& n, double& my, double& mz, double& sicherheit,
                   int& abbruch) {
    if (m_referenceIterations) return SicherReferenz(alpha, start, n, my, mz, sicherheit, abbruch);
    return IterateSafety(alpha, start, n, my, mz, sicherheit, abbruch, true);
}

int CSTB3D::IterateSafety(double alpha, double start, double& n, double& my, double& mz, double& sicherheit,
                          int& abbruch, bool widerstaende, bool* genau) {
    abbruch = 0;
    const double n0 = n, my0 = my, mz0 = mz;
    if (my == 0.0 && mz == 0.0) my = 1e-9;

    SicherIteration it(*this);
    if (widerstaende ? !it.Widerstaende(n, my, mz) : !it.AlteWiderstaende()) {
        abbruch = 1;
        sicherheit = 0.0;
        return 0;
    }
    it.Ziel(n, my, mz);
    it.Start(alpha, start);
    it.Auswerten();
    it.Eingrenzen();
    for (int schritt = 1;; ++schritt) {
        if (it.Schritt()) break;
        if (schritt > kMaxSchritteSicher) {
            // The last step is no ultimate state: the callers must know.
            abbruch = 1;
            break;
        }
    }
    // A state that stopped moving without meeting the direction of the forces
    // is no ultimate state of them.
    if (it.Abstand() > 1e-3) abbruch = 1;
    if (abbruch == 0) Nachiterieren(it);
    if (abbruch != 0) {
        // Where an extreme point of the section changes, the derivatives jump
        // and the Newton steps may circle; the steps with differences, which
        // average over such a change, take over.
        n = n0;
        my = my0;
        mz = mz0;
        return SicherReferenz(alpha, start, n, my, mz, sicherheit, abbruch);
    }
    it.Ergebnis(n, my, mz, sicherheit);
    if (genau) *genau = it.Abstand() <= kAbstandGenau;
    m_sicherWinkel = it.Alpha();
    m_sicherBereich = it.Bereich();
    return 0;
}
