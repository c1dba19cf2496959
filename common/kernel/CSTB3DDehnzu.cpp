// Strain state of the section-design record under given forces: a Newton
// iteration on the strain plane with the full nonlinear law, after a check
// that the forces can be carried at all; secant and tangent stiffnesses.
#include <cmath>

#include "geometry/Angles.h"
#include "kernel/CSTB3D.h"

namespace {

constexpr int kMaxJacobi = 25;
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
    const double ziel[3] = {n, mz, my};
    const double myZiel = my, mzZiel = mz;
    steifigkeit = 0.0;
    flag = 0;

    // Forces beyond the ultimate state have no strain state: report that state.
    double sicherheit = 0.0;
    int abbruch = 0;
    Sicher(0.0, 99.0, n, my, mz, sicherheit, abbruch);
    if (sicherheit < 0.95 || abbruch != 0) {
        flag = 1;
        double s = 0.0, q = 0.0;
        ErgebnisAusgabe(3, 2, n, my, mz, s, sicherheit, q);
        return 0;
    }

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
                    flag = 1;
                    rueckgabe();
                    return 0;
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
                flag = 1;
                rueckgabe();
                return 0;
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
            flag = 0;
            rueckgabe();
            return 0;
        }
    }
    flag = 1;
    rueckgabe();
    return 0;
}
