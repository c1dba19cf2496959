// Results of the section-design record: the result block of the last
// calculation, the states kept per mode, and the neutral axis and tension zone
// of the last stress evaluation.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "geometry/Angles.h"
#include "kernel/CSTB3D.h"
#include "kernel/KernelGlobals.h"

// Works on the point strains and stresses left by the last stress evaluation, so that must have
// run for the current strain plane. Each concrete area group is clipped at the neutral axis; b0
// sums the cut edges and azug the clipped areas. It also overwrites m_sigcmax and m_sigcmin, which
// keep the start values -1e10 and 1e10 when no concrete group has points.
void CSTB3D::Nullinie(double& b0, double& azug) {
    b0 = 0.0;
    azug = 0.0;
    double sigmax = -1e10, sigmin = 1e10;
    // A clipped polygon has at most twice the points of the group.
    double y[2 * kMaxPunkte], z[2 * kMaxPunkte], w[2 * kMaxPunkte];
    for (int g = 0; g < m_nqgr; ++g) {
        const int mat = m_isdlgr[g];
        // The range check on mat has to come before m_beton is indexed, as material numbers count
        // from 1.
        if (m_flaech[g] != 1 || mat < 1 || mat > kMaxMaterial || m_beton[mat - 1] != 1) continue;
        const int erster = m_bindexr[g] - 1;
        const int n = m_bnpgr[g];
        if (n <= 0) continue;
        for (int i = erster; i < erster + n; ++i) {
            sigmax = std::max(sigmax, m_sigpkt[i] / 1000.0);
            sigmin = std::min(sigmin, m_sigpkt[i] / 1000.0);
        }
        const int k = SchneideNullinie(m_ypkt + erster, m_zpkt + erster, m_epspkt + erster, y, z, w, n);
        double umfang = 0.0;
        azug += PolyFlaeche(k, y, z, umfang);
        const double vorzeichen = (m_agr[g] < 0.0) ? -1.0 : 1.0;
        for (int i = 0; i < k; ++i) {
            const int j = (i + 1 < k) ? i + 1 : 0;
            // An edge counts towards the width only if the clipped values at both ends are
            // practically zero, meaning it runs along the cut. Groups with negative area subtract
            // their part.
            if (std::fabs(w[i]) < 1e-5 && std::fabs(w[j]) < 1e-5) b0 += vorzeichen * std::hypot(y[j] - y[i], z[j] - z[i]);
        }
    }
    m_sigcmax = sigmax;
    m_sigcmin = sigmin;
}

// Gives about six significant digits, with at most four decimals: 1234.5 has log10 of 3.09, cut to
// 3, which leaves 2 decimals; 2e6 would give -1 and is clamped to 0. The negated comparison also
// sends NaN to the early return.
int CSTB3D::Nachkommastellen(double wert) {
    const double betrag = std::fabs(wert);
    if (!(betrag >= 1.0)) return 4;
    const int stellen = 5 - static_cast<int>(std::log10(betrag));
    return std::clamp(stellen, 0, 4);
}

void CSTB3D::Tabellenzeile(const char* text, double a, double b, double c) const {
    if (!g_kernelTrace) return;
    std::fprintf(g_kernelTrace, "%-28s", text ? text : "");
    // Values of 1e9 and above are left out of the row rather than printed.
    for (double wert : {a, b, c})
        if (wert < 1e9) std::fprintf(g_kernelTrace, " %14.*f", Nachkommastellen(wert), wert);
    std::fprintf(g_kernelTrace, "\n");
}

void CSTB3D::DruckeTest() const {
    if (!g_kernelTrace) return;
    std::fprintf(g_kernelTrace, "Gruppen: %d  Materialien: %d  Betonflaeche: %.6f m2\n", m_nqgr, m_nmat, m_abeton);
    for (int g = 0; g < m_nqgr; ++g)
        std::fprintf(g_kernelTrace, "Gruppe %3d  Material %2d  Typ %4d  Punkte %3d ab %3d  Flaeche %12.6f  Bemessung %2d%s\n",
                     g + 1, m_isdlgr[g], m_btypgr[g], m_bnpgr[g], m_bindexr[g], m_agr[g], m_exbemgr[g],
                     m_bemgr[g] ? " bemessen" : "");
}

void CSTB3D::DruckeStahl() const {
    if (!g_kernelTrace) return;
    std::fprintf(g_kernelTrace, "%5s %10s %10s %12s %10s %12s\n", "Punkt", "y [m]", "z [m]", "As [cm2]", "eps", "sig [MN/m2]");
    for (int g = 0; g < m_nqgr; ++g) {
        const int mat = m_isdlgr[g];
        if (mat < 1 || mat > kMaxMaterial || m_beton[mat - 1] == 1) continue;
        // Point numbers start at 1, hence the i - 1 in each access; the bounds keep a bad group
        // index out of the arrays.
        for (int i = m_bindexr[g]; i < m_bindexr[g] + m_bnpgr[g] && i >= 1 && i <= kMaxPunkte; ++i) {
            // Converts m2 to cm2 and scales designed groups only: 0.0005 m2 with m_bwf 1.2 prints
            // as 6.0.
            const double as = m_pktas[i - 1] * 1e4 * (m_bemgr[g] ? m_bwf : 1.0);
            std::fprintf(g_kernelTrace, "%5d %10.4f %10.4f %12.4f %10.4f %12.4f\n", i, m_ypkt[i - 1], m_zpkt[i - 1], as,
                         m_epspkt[i - 1], m_sigpkt[i - 1] / 1000.0);
        }
    }
}

// Mode -1 is handled as mode 1. The result block is filled only for art 2, whereas the state per
// mode is stored for every art.
int CSTB3D::ErgebnisAusgabe(int mode, int art, double n, double my, double mz, double& s, double& p, double& q) {
    const int m = (mode == -1) ? 1 : mode;
    if (g_kernelTrace) {
        Tabellenzeile(art == 1 ? "Berechnung, Modus" : "Ergebnis, Modus", mode);
        Tabellenzeile("N, My, Mz [kN, kNm]", n, my, mz);
    }
    if (art == 2) {
        m_erg[0] = n;
        m_erg[1] = my;
        m_erg[2] = mz;
        if (m == 4) {
            for (int g = 1; g < m_nqgr; ++g) {
                m_grmark[g] = -1;
                if (!m_bemgr[g]) continue;
                const int w = m_exbemgr[g] - 1;
                if (w < 0 || w > 1) continue;
                // Group kinds 1 and 2 use the slots 4 to 7 and 8 to 11. Areas are added to what
                // the slots hold, so they must be zero beforehand.
                m_erg[4 + 4 * w] += m_agr[g] * 1e4;
                m_erg[5 + 4 * w] = w;
                m_erg[6 + 4 * w] = m_bwf;
                // A factor below 1 does not reduce the area: 5 cm2 with m_bwf 0.8 adds 5, although
                // the slot before it still shows 0.8.
                m_erg[7 + 4 * w] += ((m_bwf > 1.0) ? m_bwf * m_agr[g] : m_agr[g]) * 1e4;
            }
        }
        m_erg[12] = (m == 2) ? s : p;
        m_erg[13] = Winkel(mz, my) * kRadToDeg;
        m_erg[14] = Winkel(m_kz, m_ky) * kRadToDeg;
        m_erg[15] = m_eps0;
        m_erg[16] = m_ky;
        m_erg[17] = m_kz;
        m_erg[18] = m_eps1b;
        m_erg[19] = m_eps2b;
        m_erg[20] = m_eps2s;
        // Must precede Nullinie, which reads the point values of the current plane.
        Spannungen(m_eps0, m_eps2b);
        m_erg[25] = m_resultante[6] * 100.0;
        Nullinie(m_b0, m_azug);
        m_erg[26] = m_b0 * 100.0;
        m_erg[27] = m_azug;
        if (g_kernelTrace) {
            Tabellenzeile("Wert s, p, q", s, p, q);
            Tabellenzeile("eps0, ky, kz", m_eps0, m_ky, m_kz);
            Tabellenzeile("eps1b, eps2b, eps2s", m_eps1b, m_eps2b, m_eps2s);
            Tabellenzeile("sigc max, min, sigs max", m_erg[21], m_erg[22], m_erg[23]);
            Tabellenzeile("Hebelarm, b0 [cm], Azug [m2]", m_erg[25], m_erg[26], m_erg[27]);
            if (m == 4) Tabellenzeile("As 1, As 2 [cm2], Faktor", m_erg[7], m_erg[11], m_bwf);
            if (g_kernelTraceSwitch) {
                DruckeTest();
                DruckeStahl();
            }
        }
    }
    SpeichereZustand(m, n, my, mz, s, p, q);
    return 0;
}

// Modes 1 to 4 map to the slots 0 to 3; any other mode is ignored without an error.
int CSTB3D::SpeichereZustand(int mode, double n, double my, double mz, double s, double p, double q) {
    if (mode < 1 || mode > 4) return 0;
    CSTB3DZustand& z = m_zustand;
    const int i = mode - 1;
    z.m_N[i] = n;
    z.m_My[i] = my;
    z.m_Mz[i] = mz;
    if (mode == 4) {
        z.m_bwf[i] = m_bwf;
        z.m_mue[i] = q;
    }
    const double winkelK = Winkel(m_kz, m_ky);
    z.m_winkelM[i] = Winkel(mz, my) * kRadToDeg;
    z.m_winkelK[i] = winkelK * kRadToDeg;
    z.m_wert[i] = (mode == 2) ? s : p;
    z.m_nullinie[i] = Wrap(winkelK - kPi / 2.0) * kRadToDeg;
    // Intercept of the zero-strain line on the y axis, from eps0 + ky * y = 0: eps0 = -1 and ky =
    // 2 give 0.5. Near-zero curvature has no usable intercept and stores 0, the same value as a
    // line through the origin.
    z.m_y0[i] = (std::fabs(m_ky) > 0.001) ? -m_eps0 / m_ky : 0.0;
    z.m_z0[i] = (std::fabs(m_kz) > 0.001) ? -m_eps0 / m_kz : 0.0;
    z.m_eps1b[i] = m_eps1b;
    z.m_eps2b[i] = m_eps2b;
    z.m_eps2s[i] = m_eps2s;
    if (mode == 2) {
        double aszug = 0.0, sigmax = 0.0, b0 = 0.0, azug = 0.0;
        sigeps(m_eps0, m_eps2b, m_ky, m_kz, aszug, sigmax);
        // Local results leave m_b0 and m_azug untouched, but the concrete stress extremes in the
        // record are still renewed.
        Nullinie(b0, azug);
        z.m_azug[i] = azug;
        z.m_aszug[i] = aszug;
        z.m_sigsmax[i] = sigmax;
    } else {
        z.m_azug[i] = z.m_aszug[i] = z.m_sigsmax[i] = 0.0;
    }
    return 0;
}
