// Tension side of a section: which edge is in tension, the steel stress at
// the lowest bar, the tension zone of a linear stress over the height, and
// the tension zone and tensile force of the concrete beyond a straight line.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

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

// Length (m) of the polygon's part of the line where the value w is the
// level, measured along t (the unit vector of the line): the crossings of the
// edges sorted along the line, taken in pairs (even-odd rule).
double SehneAufStufe(const CSTB3D& r, int erster, int n, const std::vector<double>& w, double stufe, double ty,
                     double tz) {
    std::vector<double> t;
    for (int i = 0; i < n; ++i) {
        const int a = erster + (i == 0 ? n - 1 : i - 1);
        const int b = erster + i;
        const double ea = w[a] - stufe, eb = w[b] - stufe;
        if (ea * eb >= 0.0) continue;
        const double f = ea / (ea - eb);
        const double y = r.m_ypkt[a] + (r.m_ypkt[b] - r.m_ypkt[a]) * f;
        const double z = r.m_zpkt[a] + (r.m_zpkt[b] - r.m_zpkt[a]) * f;
        t.push_back(ty * y + tz * z);
    }
    std::sort(t.begin(), t.end());
    double laenge = 0.0;
    for (std::size_t i = 0; i + 1 < t.size(); i += 2) laenge += t[i + 1] - t[i];
    return laenge;
}

// Extent (m) of the concrete along the unit vector (uy, uz).
double Ausdehnung(const CSTB3D& r, double uy, double uz) {
    double kleinste = std::numeric_limits<double>::infinity(), groesste = -kleinste;
    for (int g = 0; g < r.m_nqgr; ++g) {
        if (!IstBetonGruppe(r, g)) continue;
        for (int i = r.m_bindexr[g] - 1; i >= 0 && i < r.m_bindexr[g] - 1 + r.m_bnpgr[g] && i < CSTB3D::kMaxPunkte;
             ++i) {
            const double w = uy * r.m_ypkt[i] + uz * r.m_zpkt[i];
            kleinste = std::min(kleinste, w);
            groesste = std::max(groesste, w);
        }
    }
    return groesste > kleinste ? groesste - kleinste : 0.0;
}

}  // namespace

double CSTB3D::KleinsteBreiteZugzone() const {
    const double k = std::hypot(m_ky, m_kz);
    if (!(k > 0.0)) return 0.0;
    // Levels run along the shear's component, widths across it (EC2 6.2.1
    // (3) and Fig. 6.3: b_w is the web's width across the shear; DIN 1045-1
    // 10.3.1): across Vz along y at levels of z, across Vy along z at levels
    // of y. Along a skew zero line a web would read wider than it is.
    const bool querY = SchubQuerY();
    const double uy = querY ? 1.0 : 0.0, uz = querY ? 0.0 : 1.0;
    const double ty = -uz, tz = uy;
    std::vector<double> w(kMaxPunkte, 0.0);
    for (int i = 0; i < kMaxPunkte; ++i) w[i] = uy * m_ypkt[i] + uz * m_zpkt[i];

    // The tension chord: the level of the tensioned bars' centroid.
    double summe = 0.0, summeW = 0.0;
    for (int g = 0; g < m_nqgr; ++g) {
        if (m_btypgr[g] != 1) continue;
        for (int i = m_bindexr[g] - 1; i >= 0 && i < m_bindexr[g] - 1 + m_bnpgr[g] && i < kMaxPunkte; ++i) {
            if (m_epspkt[i] <= 0.0) continue;
            summe += m_pktas[i];
            summeW += m_pktas[i] * w[i];
        }
    }

    // Where the zero line crosses the concrete's edges, and the corners.
    bool zug = false, druck = false;
    double nullMin = std::numeric_limits<double>::infinity(), nullMax = -nullMin;
    std::vector<double> ecken;
    for (int g = 0; g < m_nqgr; ++g) {
        if (!IstBetonGruppe(*this, g)) continue;
        const int erster = m_bindexr[g] - 1;
        const int n = std::min(m_bnpgr[g], kMaxPunkte - erster);
        if (erster < 0 || n <= 1) continue;
        for (int i = 0; i < n; ++i) {
            const int a = erster + (i == 0 ? n - 1 : i - 1);
            const int b = erster + i;
            const double ea = m_epspkt[a], eb = m_epspkt[b];
            zug = zug || eb > 0.0;
            druck = druck || eb < 0.0;
            ecken.push_back(w[b]);
            double kreuzung = 0.0;
            if (eb == 0.0) {
                kreuzung = w[b];
            } else if (ea * eb < 0.0) {
                kreuzung = w[a] + (w[b] - w[a]) * ea / (ea - eb);
            } else {
                continue;
            }
            nullMin = std::min(nullMin, kreuzung);
            nullMax = std::max(nullMax, kreuzung);
        }
    }
    if (!zug || !druck || !(nullMax >= nullMin)) return 0.0;

    // The band from the chord to the zero line's farthest point; the zero
    // line's own levels without tensioned bars.
    double von = nullMin, bis = nullMax;
    if (summe > 0.0) {
        const double gurt = summeW / summe;
        const double fern = (std::fabs(nullMin - gurt) > std::fabs(nullMax - gurt)) ? nullMin : nullMax;
        von = std::min(gurt, fern);
        bis = std::max(gurt, fern);
    }
    // Between corners the width is linear in the level, so the smallest lies
    // at a corner's level (on either side of it: an edge along the levels
    // makes it jump) or at an end of the band. Levels are taken a hair inside.
    const double hauch = 1e-7 * std::max(1.0, bis - von);
    std::vector<double> stufen;
    if (bis - von > 2.0 * hauch) {
        stufen = {von + hauch, bis - hauch};
        for (const double e : ecken) {
            if (e > von + hauch && e < bis - hauch) {
                stufen.push_back(std::max(von + hauch, e - hauch));
                stufen.push_back(std::min(bis - hauch, e + hauch));
            }
        }
    } else {
        stufen = {0.5 * (von + bis)};
    }

    double kleinste = std::numeric_limits<double>::infinity();
    for (const double stufe : stufen) {
        double breite = 0.0;
        for (int g = 0; g < m_nqgr; ++g) {
            if (!IstBetonGruppe(*this, g)) continue;
            const int erster = m_bindexr[g] - 1;
            const int n = std::min(m_bnpgr[g], kMaxPunkte - erster);
            if (erster < 0 || n <= 1) continue;
            const double vorzeichen = (m_agr[g] < 0.0) ? -1.0 : 1.0;
            breite += vorzeichen * SehneAufStufe(*this, erster, n, w, stufe, ty, tz);
        }
        kleinste = std::min(kleinste, breite);
    }
    return std::isfinite(kleinste) && kleinste > 0.0 ? kleinste : 0.0;
}

double CSTB3D::BreiteQuerZurQuerkraft() const {
    return SchubQuerY() ? Ausdehnung(*this, 0.0, 1.0) : Ausdehnung(*this, 1.0, 0.0);
}

bool CSTB3D::SchubQuerY() const {
    const bool vy = m_last[1] != 0.0, vz = m_last[2] != 0.0;
    if (!vy || m_ischub1 == 0) return false;
    if (!vz) return true;
    // The check takes the resultant shear over the web of the component with
    // the larger shear per width: V / b_w is then no less than either
    // component's own V_i / b_i, so the check covers both directions, and a
    // small second component does not narrow a wide web.
    const double querZ = Ausdehnung(*this, 1.0, 0.0), querY = Ausdehnung(*this, 0.0, 1.0);
    return std::fabs(m_last[1]) * querZ > std::fabs(m_last[2]) * querY;
}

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
