// The safety iteration and the strain-state iteration step by step as first
// built: derivatives by finite differences (one or two extra integrations per
// step), every safety iteration from its own start, the strain state after a
// safety check of the forces. The record runs them when m_referenceIterations
// is set; tests compare the faster iterations with them.
#include <algorithm>
#include <cmath>

#include "geometry/Angles.h"
#include "kernel/CSTB3D.h"

namespace {

const double kHalbPi = 2.0 * std::atan(1.0);

// Largest number of steps of the safety iteration.
constexpr int kMaxSchritteSicher = 124;

constexpr int kMaxJacobi = 25;
constexpr int kMaxNewtonSchritte = 100;

}  // namespace

int CSTB3D::SicherReferenz(double alpha, double start, double& n, double& my, double& mz, double& sicherheit,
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
        const SicherSchritt schrittWerte =
            GedaempfterSchritt(schief, d1, d2, d1h, d1a, d2h, d2a, abstand, h, hUnten, hOben);
        const double dh = schrittWerte.dh, da = schrittWerte.da, dhb = schrittWerte.dhb, dab = schrittWerte.dab;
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

int CSTB3D::DEHNZUReferenz(double& n, double& my, double& mz, double eps0, double ky, double kz, double& steifigkeit,
                   int& flag) {
    steifigkeit = 0.0;
    flag = 0;

    // Forces beyond the ultimate state have no strain state: report that state.
    const double ziel[3] = {n, my, mz};
    double sicherheit = 0.0;
    int abbruch = 0;
    SicherReferenz(0.0, 99.0, n, my, mz, sicherheit, abbruch);
    if (sicherheit < 0.95 || abbruch != 0) {
        flag = 1;
        double s = 0.0, q = 0.0;
        ErgebnisAusgabe(3, 2, n, my, mz, s, sicherheit, q);
        return 0;
    }
    n = ziel[0];
    my = ziel[1];
    mz = ziel[2];
    flag = DehnzuNewton(n, my, mz, eps0, ky, kz, steifigkeit);
    return 0;
}

int CSTB3D::DehnzuNewton(double& n, double& my, double& mz, double eps0, double ky, double kz, double& steifigkeit) {
    const double ziel[3] = {n, mz, my};
    const double myZiel = my, mzZiel = mz;
    steifigkeit = 0.0;

    double p[3];
    double kraft[3];
    auto auswerten = [&](double* f) {
        m_eps0 = p[0];
        m_ky = p[1];
        m_kz = p[2];
        double rn = 0.0, rmy = 0.0, rmz = 0.0;
        spareq(2, 0.0, 99.0, rn, rmy, rmz);
        f[0] = rn;
        f[1] = rmz;
        f[2] = rmy;
    };
    auto rueckgabe = [&]() {
        n = kraft[0];
        mz = kraft[1];
        my = kraft[2];
    };

    double jacobi[3][4] = {};
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        p[0] = eps0;
        p[1] = ky;
        p[2] = kz;
        auswerten(kraft);
        int anzahlJacobi = 0;
        bool erneuern = true;
        int schritte = 0;
        double d = 1.0, dAlt = 1.0;
        while (m_eps1b >= m_epscu && m_eps2s <= m_epssu) {
            double r = 0.0;
            for (int i = 0; i < 3; ++i) {
                const double t = (ziel[i] - kraft[i]) / std::fmax(1.0, std::fabs(ziel[i]));
                r += t * t;
            }
            r = std::sqrt(r);

            if (anzahlJacobi == 0 || erneuern) {
                for (int k = 0; k < 3; ++k) {
                    double delta = std::fmax(0.01, 0.01 * std::fabs(p[k]));
                    if (p[k] < 0.0) delta = -delta;
                    const double alt = p[k];
                    p[k] += delta;
                    double fd[3];
                    auswerten(fd);
                    for (int i = 0; i < 3; ++i) jacobi[i][k] = (fd[i] - kraft[i]) / delta;
                    p[k] = alt;
                }
                d = Unterdeterminante(0, jacobi);
                if (std::fabs(d) < 1e-9) d = Vorzeichen(1e-9, d);
                ++anzahlJacobi;
                // Keep the Jacobian once its determinant has settled.
                if (anzahlJacobi >= 2) erneuern = (d / dAlt <= 0.5);
                dAlt = d;
                if (anzahlJacobi >= kMaxJacobi) {
                    rueckgabe();
                    return 1;
                }
            }

            double dp[3];
            for (int i = 0; i < 3; ++i) jacobi[i][3] = ziel[i] - kraft[i];
            const double daempfung = (durchgang == 1) ? 1.0 - std::pow(0.5, anzahlJacobi) : 1.0;
            for (int k = 0; k < 3; ++k) dp[k] = Unterdeterminante(k + 1, jacobi) / d * daempfung;

            // Change of strain at three points spread over the section.
            bool gross = false;
            for (int i = 1; i <= 3; ++i) {
                const double s = (i == 2) ? -1.0 : 1.0;
                const double de = dp[0] + s * dp[1] * m_ymax + std::cos(i * kPi / 5.0) * dp[2] * m_zmax;
                if (std::fabs(de) >= 1e-4) gross = true;
            }
            const bool weiter = gross && r >= 1e-4;
            if (weiter && ++schritte > kMaxNewtonSchritte) {
                // The plane has not settled: no strain state.
                rueckgabe();
                return 1;
            }
            for (int k = 0; k < 3; ++k) p[k] += dp[k];
            auswerten(kraft);
            if (weiter) continue;

            // Converged: stiffnesses along the moment direction.
            const double mbetrag = std::hypot(kraft[1], kraft[2]);
            double u[3] = {0.0, 0.0, 1.0};
            if (std::fabs(kraft[1]) >= 1e-4 || std::fabs(kraft[2]) >= 1e-4) {
                u[1] = kraft[1] / mbetrag;
                u[2] = kraft[2] / mbetrag;
            }
            for (int i = 0; i < 3; ++i) jacobi[i][3] = u[i];
            const double dky = Unterdeterminante(2, jacobi) / d;
            const double dkz = Unterdeterminante(3, jacobi) / d;
            const double laenge = std::hypot(dky, dkz);
            steifigkeit = (laenge > 0.0) ? 1.0 / laenge : 0.0;
            if (std::fabs(m_kz) <= 1e-5 || std::fabs(m_ky) <= 1e-5) {
                // Without curvature about an axis the uncracked stiffness stands.
                double werte[5];
                Steifigkeiten(werte);
            }
            m_By = (std::fabs(m_kz) > 1e-5) ? std::fabs(myZiel / m_kz) : m_EIy;
            m_Bz = (std::fabs(m_ky) > 1e-5) ? std::fabs(mzZiel / m_ky) : m_EIz;
            rueckgabe();
            return 0;
        }
    }
    rueckgabe();
    return 1;
}
