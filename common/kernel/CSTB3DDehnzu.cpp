// Strain state of the section-design record under given forces: a Newton
// iteration on the strain plane with the full nonlinear law and the tangent of
// each integration pass; secant and tangent stiffnesses. Only when it finds no
// state does a safety check tell whether the forces are beyond the ultimate state.
#include <cmath>

#include "geometry/Angles.h"
#include "kernel/CSTB3D.h"

namespace {

constexpr int kMaxNewtonSchritte = 100;

double Det3(const double a[3][3]) {
    return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}

}  // namespace

double CSTB3D::Unterdeterminante(int k, const double m[3][4]) {
    double a[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) a[i][j] = (j == k - 1) ? m[i][3] : m[i][j];
    return Det3(a);
}

int CSTB3D::DEHNZU(double& n, double& my, double& mz, double eps0, double ky, double kz, double& steifigkeit,
                   int& flag) {
    if (m_referenceIterations) return DEHNZUReferenz(n, my, mz, eps0, ky, kz, steifigkeit, flag);
    const double ziel[3] = {n, mz, my};
    const double myZiel = my, mzZiel = mz;
    steifigkeit = 0.0;
    flag = 0;

    // Forces (N, Mz, My) of the plane p and their Jacobian by p, from one pass.
    double p[3];
    double kraft[3];
    double jacobi[3][4] = {};
    auto auswerten = [&]() {
        m_eps0 = p[0];
        m_ky = p[1];
        m_kz = p[2];
        double t[3][3], rn = 0.0, rmy = 0.0, rmz = 0.0;
        SpareqTangente(rn, rmy, rmz, t);
        kraft[0] = rn;
        kraft[1] = rmz;
        kraft[2] = rmy;
        for (int k = 0; k < 3; ++k) {
            jacobi[0][k] = t[0][k];
            jacobi[1][k] = t[2][k];
            jacobi[2][k] = t[1][k];
        }
    };
    auto determinante = [&]() {
        double d = Unterdeterminante(0, jacobi);
        if (std::fabs(d) < 1e-9) d = Vorzeichen(1e-9, d);
        return d;
    };
    auto rueckgabe = [&]() {
        n = kraft[0];
        mz = kraft[1];
        my = kraft[2];
    };

    // Newton iteration on the plane, the second pass damped: true when a
    // state was found, false when both passes went beyond the limit strains
    // or a pass did not settle.
    auto iteriere = [&]() {
        for (int durchgang = 0; durchgang < 2; ++durchgang) {
            p[0] = eps0;
            p[1] = ky;
            p[2] = kz;
            auswerten();
            int schritte = 0;
            while (m_eps1b >= m_epscu && m_eps2s <= m_epssu) {
                double r = 0.0;
                for (int i = 0; i < 3; ++i) {
                    const double t = (ziel[i] - kraft[i]) / std::fmax(1.0, std::fabs(ziel[i]));
                    r += t * t;
                }
                r = std::sqrt(r);

                const double d = determinante();
                double dp[3];
                for (int i = 0; i < 3; ++i) jacobi[i][3] = ziel[i] - kraft[i];
                const double daempfung = (durchgang == 1) ? 1.0 - std::pow(0.5, schritte + 1) : 1.0;
                for (int k = 0; k < 3; ++k) dp[k] = Unterdeterminante(k + 1, jacobi) / d * daempfung;

                // Change of strain at three points spread over the section.
                bool gross = false;
                for (int i = 1; i <= 3; ++i) {
                    const double s = (i == 2) ? -1.0 : 1.0;
                    const double de = dp[0] + s * dp[1] * m_ymax + std::cos(i * kPi / 5.0) * dp[2] * m_zmax;
                    if (std::fabs(de) >= 1e-4) gross = true;
                }
                const bool weiter = gross && r >= 1e-4;
                if (weiter && ++schritte > kMaxNewtonSchritte) return false;
                for (int k = 0; k < 3; ++k) p[k] += dp[k];
                auswerten();
                if (!weiter) return true;
            }
        }
        return false;
    };

    if (!iteriere()) {
        // No state found: forces beyond the ultimate state report that state;
        // otherwise the iteration failed at the plane it reached.
        const double ende[3] = {p[0], p[1], p[2]};
        double sn = ziel[0], smy = myZiel, smz = mzZiel, sicherheit = 0.0;
        int abbruch = 0;
        Sicher(0.0, 99.0, sn, smy, smz, sicherheit, abbruch);
        flag = 1;
        if (sicherheit < 0.95 || abbruch != 0) {
            n = sn;
            my = smy;
            mz = smz;
            double s = 0.0, q = 0.0;
            ErgebnisAusgabe(3, 2, n, my, mz, s, sicherheit, q);
            return 0;
        }
        for (int k = 0; k < 3; ++k) p[k] = ende[k];
        auswerten();
        rueckgabe();
        return 0;
    }

    // Stiffnesses along the moment direction, with the Jacobian of the state.
    const double d = determinante();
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
    flag = 0;
    rueckgabe();
    return 0;
}
