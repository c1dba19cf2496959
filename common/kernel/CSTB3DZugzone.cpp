// Tension side of a section: which edge is in tension, the steel stress at
// the lowest bar, the tension zone of a linear stress over the height, and
// the tension zone and tensile force of the concrete beyond a straight line.
#include <algorithm>
#include <cmath>

#include "kernel/CSTB3D.h"
#include "kernel/KernelGlobals.h"
#include "kernel/KernelHelpers.h"

namespace {

bool IstBetonGruppe(const CSTB3D& r, int g) {
    const int mat = r.m_isdlgr[g];
    return r.m_flaech[g] == 1 && mat >= 1 && mat <= CSTB3D::kMaxMaterial && r.m_beton[mat - 1] == 1;
}

bool IstStahlGruppe(const CSTB3D& r, int g) {
    const int mat = r.m_isdlgr[g];
    return mat >= 1 && mat <= CSTB3D::kMaxMaterial && r.m_beton[mat - 1] != 1;
}

}  // namespace

int CSTB3D::HoleRand() const {
    double sigmax = -1e10, sigmin = 1e10, zSigmax = 0.0;
    const int mat = m_isdlgr[0];
    if (m_nqgr >= 1 && mat >= 1 && mat <= kMaxMaterial && m_beton[mat - 1] == 1 && m_bnpgr[0] > 1) {
        const int erster = m_bindexr[0] - 1;
        // The last corner of the outline is left out, as it always has been.
        for (int i = erster; i < erster + m_bnpgr[0] - 1; ++i) {
            if (m_sigpkt[i] > sigmax) {
                sigmax = m_sigpkt[i];
                zSigmax = m_zpkt[i];
            }
            sigmin = std::min(sigmin, m_sigpkt[i]);
        }
    }
    if ((sigmax < 0.0 && sigmin < 0.0) || (sigmax >= 0.0 && sigmin >= 0.0)) return 2;
    return (zSigmax < -0.5 * m_zmax) ? 1 : 0;
}

double CSTB3D::StahlspannungRand() const {
    double zUnten = -100000.0;
    double sig = 0.0;
    for (int g = 0; g < m_nqgr; ++g) {
        if (!IstStahlGruppe(*this, g)) continue;
        for (int i = m_bindexr[g] - 1; i < m_bindexr[g] - 1 + m_bnpgr[g]; ++i) {
            if (m_zpkt[i] <= zUnten) continue;
            zUnten = m_zpkt[i];
            sig = std::max(sig, m_sigpkt[i] / 1000.0);
        }
    }
    return sig;
}

void CSTB3D::ZugzoneRand(int rand, double sigSchwer, double sigRand, double& f, double& azug, double& tiefe) const {
    double ys = 0.0, zs = 0.0, a = 0.0, iy = 0.0, iz = 0.0;
    Querschnittswerte(ys, zs, a, iy, iz);
    azug = 0.0;
    double b0 = 0.0, z0 = 0.0;
    double w[kMaxPunkte];
    double yo[2 * kMaxPunkte], zo[2 * kMaxPunkte], wo[2 * kMaxPunkte];
    for (int g = 0; g < m_nqgr; ++g) {
        if (!IstBetonGruppe(*this, g)) continue;
        const int erster = m_bindexr[g] - 1;
        const int n = m_bnpgr[g];
        if (n <= 0) continue;
        for (int i = 0; i < n; ++i) {
            const double z = m_zpkt[erster + i];
            w[i] = (rand == 1) ? sigRand + (sigSchwer - sigRand) * (z + m_zmax) / (zs + m_zmax)
                               : sigRand + (sigSchwer - sigRand) * z / zs;
        }
        const int k = SchneideNullinie(m_ypkt + erster, m_zpkt + erster, w, yo, zo, wo, n);
        double umfang = 0.0;
        azug += PolyFlaeche(k, yo, zo, umfang);
        const double vorzeichen = (m_agr[g] < 0.0) ? -1.0 : 1.0;
        for (int i = 0; i < k; ++i) {
            const int j = (i + 1 < k) ? i + 1 : 0;
            if (std::fabs(wo[i]) < 1e-5 && std::fabs(wo[j]) < 1e-5) {
                b0 += vorzeichen * std::hypot(yo[j] - yo[i], zo[j] - zo[i]);
                z0 = zo[j];
            }
        }
    }
    tiefe = (rand == 1) ? std::fabs(m_zmax) + z0 : std::fabs(z0);
    if (rand == 0)
        f = std::min(b0, z0);
    else if (rand == 1)
        f = std::min(b0, tiefe);
    else
        f = m_abeton;
    // Without a zero line the whole section is in tension; each edge gets half.
    if (f == 0.0) azug *= 0.5;
    f = std::fabs(f);
}

void CSTB3D::ZugzoneTeilflaechen(int rand, double z0, double* out) {
    const double h = std::fabs(m_zmax);
    double abstand[kMaxPunkte];
    for (int i = 0; i < kMaxPunkte; ++i) abstand[i] = (rand == 0) ? m_zpkt[i] - z0 : h + m_zpkt[i] + z0;
    double act = 0.0, kraft = 0.0;
    double yo[2 * kMaxPunkte], zo[2 * kMaxPunkte], wo[2 * kMaxPunkte], sig[2 * kMaxPunkte];
    for (int g = 0; g < m_nqgr; ++g) {
        if (!IstBetonGruppe(*this, g)) continue;
        const int erster = m_bindexr[g] - 1;
        const int k = SchneideNullinie(m_ypkt + erster, m_zpkt + erster, abstand + erster, yo, zo, wo, m_bnpgr[g]);
        double umfang = 0.0;
        act += PolyFlaeche(k, yo, zo, umfang);
        SpannungenAnPunkten(yo, zo, sig, k);
        kraft = Zugkraft(yo, zo, sig, k);
    }
    out[0] = act;
    out[1] = kraft;
}

double CSTB3D::Zugkraft(const double* y, const double* z, const double* /*wert*/, int n) const {
    // Each edge spans a triangle with the origin; the mean of the stresses at
    // the midpoints of its sides integrates a stress of second degree exactly.
    double kraft = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1 < n) ? i + 1 : 0;
        const double a = (z[j] * y[i] - z[i] * y[j]) / 2.0;
        const double ym[3] = {y[i] / 2.0, (y[i] + y[j]) / 2.0, y[j] / 2.0};
        const double zm[3] = {z[i] / 2.0, (z[i] + z[j]) / 2.0, z[j] / 2.0};
        double s[3];
        SpannungenAnPunkten(ym, zm, s, 3);
        kraft += (s[0] + s[1] + s[2]) / 3.0 * a;
    }
    return kraft;
}

double CSTB3D::Randfaserwert(int rand) const {
    double ys = 0.0, zs = 0.0, a = 0.0, iy = 0.0, iz = 0.0;
    Querschnittswerte(ys, zs, a, iy, iz);
    double kleinster = 1e30, groesster = -1e30;
    for (int i = m_bindexr[0] - 1; i >= 0 && i < m_bindexr[0] - 1 + m_bnpgr[0]; ++i) {
        kleinster = std::min(kleinster, m_ypkt[i] - ys);
        groesster = std::max(groesster, m_ypkt[i] - ys);
    }
    if (rand == 1) return std::fabs(a / groesster);
    if (rand == -1) return std::fabs(a / kleinster);
    return a;
}

int CSTB3D::QuerschnittswerteOhneErgebnis() const {
    double ys = 0.0, zs = 0.0, a = 0.0, iy = 0.0, iz = 0.0;
    Querschnittswerte(ys, zs, a, iy, iz);
    return 0;
}

int CSTB3D::FehlerMelden(const char* text) { return LogErrorOrWarning(g_kernelLog, 1, text) ? 1 : 0; }
