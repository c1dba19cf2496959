// Strain state of the section-design record under given forces: a Newton
// iteration on the strain plane with the full nonlinear law, its Jacobian by
// finite differences kept once its determinant settles; secant and tangent
// stiffnesses. Only when it finds no state does a safety check tell whether
// the forces are beyond the ultimate state.
#include <cmath>

#include "geometry/Angles.h"
#include "kernel/CSTB3D.h"

namespace {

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
    // The safety check only decides about forces the Newton iteration cannot
    // carry; where a state is found it changes nothing, so it runs only then.
    const double ziel[3] = {n, my, mz};
    flag = DehnzuNewton(n, my, mz, eps0, ky, kz, steifigkeit);
    if (flag == 0) return 0;

    // No state found: forces beyond the ultimate state report that state;
    // otherwise the iteration failed at the plane it reached, which stays.
    CSTB3D ende = *this;
    double sn = ziel[0], smy = ziel[1], smz = ziel[2], sicherheit = 0.0;
    int abbruch = 0;
    Sicher(0.0, 99.0, sn, smy, smz, sicherheit, abbruch);
    if (sicherheit < 0.95 || abbruch != 0) {
        n = sn;
        my = smy;
        mz = smz;
        steifigkeit = 0.0;
        double s = 0.0, q = 0.0;
        ErgebnisAusgabe(3, 2, n, my, mz, s, sicherheit, q);
        return 0;
    }
    // The plane and stresses of the failed iteration; what the safety check
    // normalised and reached stays, as when it ran first.
    ende.m_nn = m_nn;
    ende.m_myn = m_myn;
    ende.m_mzn = m_mzn;
    ende.m_kopplung[0] = m_kopplung[0];
    ende.m_kopplung[1] = m_kopplung[1];
    ende.m_sicherWinkel = m_sicherWinkel;
    ende.m_sicherBereich = m_sicherBereich;
    ende.m_integrationen = m_integrationen;
    *this = ende;
    return 0;
}
