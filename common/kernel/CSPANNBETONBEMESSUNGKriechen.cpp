// Time-dependent data of the design record: creep coefficients and shrinkage
// strains per time point, bonded and unbonded tendons, construction stages.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "kernel/CSPANNBETONBEMESSUNG.h"
#include "kernel/KernelGlobals.h"
#include "kernel/KernelHelpers.h"
#include "kernel/MaterialWerte.h"

namespace {

// Creep and shrinkage of the older DIN 1045 / DIN 4227 method. By
// environment class (in water, very humid air, open air, dry air): creep
// base value phi_f0, shrinkage base value eps_s0 (1e-5) and the factor k_ef
// of the effective thickness.
constexpr double kPhiF0[4] = {0.8, 1.3, 2.0, 2.7};
// The sign sets the direction: positive in water, so the member swells, and negative in the three
// air classes, where it shortens.
constexpr double kEpsS0[4] = {10.0, -13.0, -32.0, -46.0};
constexpr double kKef[4] = {30.0, 5.0, 1.5, 1.0};

// Delayed elastic coefficient k_v over t - t0 (days).
constexpr double kKvZeit[21] = {1,   2,   4,   6,    8,    10,   20,   40,   60,   80,   100,
                                200, 400, 600, 800, 1000, 2000, 4000, 6000, 8000, 10000};
constexpr double kKv[21] = {0.3,  0.32, 0.34, 0.36, 0.38, 0.4,  0.46, 0.53, 0.6, 0.65, 0.7,
                            0.82, 0.92, 0.96, 0.98, 0.99, 1.0,  1.0,  1.0,  1.0, 1.0};

// Creep coefficient k_f over the effective age, one time axis per cement
// class (slow, normal, rapid hardening), one curve per d_ef (cm).
constexpr double kKfZeit[3][14] = {
    {0, 3, 5, 10, 30, 50, 100, 200, 500, 1000, 3000, 5000, 10000, 30000},
    {1, 2, 3, 5, 10, 30, 50, 100, 300, 500, 1000, 3000, 5000, 10000},
    {0, 1, 2, 4, 8, 20, 40, 80, 200, 400, 800, 2000, 4000, 8000},
};
// Rows of kKf and kKs follow this order. ZwischenKurven relies on six ascending values, so a new
// thickness needs a new row in both tables and new limits there.
constexpr double kDef[6] = {5, 10, 20, 40, 80, 160};
// The 14 columns serve all three time axes of kKfZeit: the cement class shifts the times, not the
// coefficients.
constexpr double kKf[6][14] = {
    {0.18, 0.25, 0.38, 0.52, 0.7, 0.98, 1.22, 1.4, 1.62, 1.72, 1.79, 1.83, 1.84, 1.85},
    {0.16, 0.23, 0.34, 0.45, 0.6, 0.82, 1.05, 1.22, 1.42, 1.53, 1.6, 1.68, 1.69, 1.7},
    {0.14, 0.21, 0.3, 0.38, 0.5, 0.7, 0.86, 1.01, 1.2, 1.35, 1.42, 1.52, 1.54, 1.55},
    {0.13, 0.19, 0.26, 0.31, 0.42, 0.55, 0.69, 0.8, 0.98, 1.11, 1.22, 1.35, 1.38, 1.4},
    {0.12, 0.18, 0.23, 0.26, 0.35, 0.45, 0.52, 0.6, 0.75, 0.9, 1.0, 1.18, 1.24, 1.25},
    {0.1, 0.17, 0.19, 0.23, 0.28, 0.32, 0.38, 0.43, 0.58, 0.7, 0.83, 1.0, 1.09, 1.12},
};

// Shrinkage coefficient k_s over t, one curve per d_ef.
constexpr const double* kKsZeit = kKvZeit;
constexpr double kKs[6][21] = {
    {0.16, 0.21, 0.3, 0.35, 0.4, 0.43, 0.58, 0.72, 0.82, 0.88, 0.91, 1.02, 1.11, 1.14, 1.16, 1.18, 1.19, 1.2, 1.2,
     1.2, 1.2},
    {0.07, 0.09, 0.12, 0.18, 0.21, 0.24, 0.35, 0.48, 0.55, 0.62, 0.67, 0.8, 0.9, 0.93, 0.96, 0.98, 1.02, 1.04, 1.05,
     1.05, 1.05},
    {0.05, 0.051, 0.06, 0.08, 0.1, 0.11, 0.19, 0.26, 0.3, 0.35, 0.39, 0.5, 0.64, 0.71, 0.75, 0.78, 0.83, 0.88, 0.89,
     0.9, 0.9},
    {0.05, 0.051, 0.052, 0.053, 0.054, 0.06, 0.08, 0.11, 0.15, 0.18, 0.2, 0.29, 0.4, 0.48, 0.55, 0.59, 0.7, 0.78, 0.79,
     0.79, 0.8},
    {0.05, 0.0505, 0.051, 0.0515, 0.052, 0.0525, 0.053, 0.055, 0.06, 0.07, 0.08, 0.12, 0.2, 0.25, 0.29, 0.35, 0.5, 0.68,
     0.7, 0.73, 0.75},
    {0.05, 0.0505, 0.051, 0.0515, 0.052, 0.0525, 0.053, 0.0535, 0.054, 0.0545, 0.056, 0.07, 0.09, 0.11, 0.15, 0.19,
     0.3, 0.48, 0.55, 0.6, 0.7},
};

// DAfStb Heft 525 by cement class (slow, normal, rapid hardening): alpha_as
// of the autogenous shrinkage, alpha_ds1 and alpha_ds2 of the drying shrinkage.
constexpr double kAlphaAs[3] = {800.0, 700.0, 600.0};
constexpr double kAlphaDs1[3] = {3.0, 4.0, 6.0};
constexpr double kAlphaDs2[3] = {0.13, 0.12, 0.11};

// A coefficient between the curves of the bracketing effective thicknesses.
template <int N>
double ZwischenKurven(const double (&kurven)[6][N], const double* zeit, double t, double d) {
    // Thicknesses outside 5 to 160 cm take the edge curve instead of being extrapolated.
    if (d <= kDef[0]) return InterpolateTable(kurven[0], zeit, N, t);
    if (d >= kDef[5]) return InterpolateTable(kurven[5], zeit, N, t);
    // Stops at i = 4 at the latest, so curve i + 1 exists. A thickness equal to a table value ends
    // up as the upper neighbour and yields exactly that curve.
    int i = 0;
    while (i < 4 && d > kDef[i + 1]) ++i;
    const double ki = InterpolateTable(kurven[i], zeit, N, t);
    const double kj = InterpolateTable(kurven[i + 1], zeit, N, t);
    // Linear in d. For d = 22.5 the neighbours are 20 and 40, the weight of ki is 17.5 / 20 =
    // 0.875, and values of 1.55 and 1.4 give 1.53.
    return (ki - kj) * (kDef[i + 1] - d) / (kDef[i + 1] - kDef[i]) + kj;
}

// Event codes of the construction stages.
constexpr int kEreignisLagerEnde = 19;
constexpr int kEreignisEinbau = 20;
constexpr int kEreignisAufbeton = 21;
constexpr int kEreignisBelag = 22;
// A base number: unbonded tendon i gets 31 + i, and DruckeBauStufen recognises these tendons by a
// code between 30 and 40.
constexpr int kEreignisNV = 30;
constexpr int kEreignisNutzung = 40;

}  // namespace

// Computes creep and shrinkage of the main part for slot j and stores them in m_PhiF and m_EpsF,
// from where SetzeMaterialGruppen takes them. The topping values m_PhiA and m_EpsA are not touched
// here.
int CSPANNBETONBEMESSUNG::KriechenSchwinden(int j) {
    const double h = (m_U[0] != 0.0) ? m_A[0] / m_U[0] : 0.0;
    double phi = 0.0, eps = 0.0;
    if (m_Norm == kBemDin1045) {
        // Slot j covers the interval from m_KsZeit[j] to m_KsZeit[j + 1]. With a negative class or
        // a later slot nothing is written, so values entered through SetzeKriechwerte stay in
        // force.
        if (j < 2 && m_KsUmgebung[j] >= 0 && m_KsZement[j] >= 0) {
            KriechSchwindAlt(m_KsUmgebung[j], m_KsZement[j], m_KsZeit[j], m_KsZeit[j + 1], m_KsFaktor[j], m_A[0],
                             m_U[0], phi, eps);
            m_PhiF[j] = phi;
            m_EpsF[j] = eps;
        }
        return 0;
    }
    // Unlike the branch above, this one always overwrites the slot: standards other than DIN
    // 1045-1 store zeros, as does a refused calculation. The factor turns A / U in m into h0 = 2 A
    // / U in mm, so 0.075 m gives 150 mm.
    if (m_Norm == kBemDin1045_1 &&
        KriechSchwindNeu(m_Zement, m_fcm, 2.0 * h * 1000.0, m_RH[j], m_tks[j], m_t0[j], m_ts[j], phi, eps) != 0)
        phi = eps = 0.0;
    m_PhiF[j] = phi;
    // Kept in units of 1e-5 with shortening negative. SetzeMaterialGruppen multiplies by -0.01 for
    // the pre-strain, so -50 becomes 0.5.
    m_EpsF[j] = eps;
    return 0;
}

// Takes the end time t before the loading age t0, the reverse of KriechSchwindAlt. h0 is in mm, rh
// in percent, and times are in days, with ts the start of drying.
int CSPANNBETONBEMESSUNG::KriechSchwindNeu(int zement, double fcm, double h0, int rh, double t, double t0,
                                           double ts, double& phi, double& eps) {
    // Leaves phi and eps unset; the caller has to supply values, as KriechenSchwinden does with
    // zeros.
    if (t < 1.0) return -1;
    const int z = std::max(0, std::min(zement, 2));
    const double rel = rh / 100.0;
    // Creep after DAfStb Heft 525 on DIN 1045-1 9.1.4, without the factors
    // alpha_1 to alpha_3 for the higher strengths.
    const double betaH = std::min(1500.0, 1.5 * h0 * (1.0 + std::pow(0.012 * rh, 18.0)) + 250.0);
    const double betaC = std::pow((t - t0) / (betaH + t - t0), 0.3);
    // At 50 % humidity and h0 = 150 mm this is 1 + 0.5 / 0.531 = 1.94; drier air and thinner
    // members creep more.
    const double phiRH = 1.0 + (1.0 - rel) / (0.1 * std::pow(h0, 0.333333));
    const double betaFcm = 16.8 / std::sqrt(fcm);
    // Early loading raises creep: t0 = 28 days gives 1 / (0.1 + 1.95) = 0.49.
    const double betaT0 = 1.0 / (0.1 + std::pow(t0, 0.2));
    phi = betaC * phiRH * betaFcm * betaT0;
    // Shrinkage after Heft 525: autogenous and drying part, in units of 1e-5.
    const double betaRH = (99.0 * std::pow(35.0 / fcm, 0.1) > rh) ? -1.55 * (1.0 - rel * rel * rel) : 0.25;
    // The final 0.1 converts 1e-6 to 1e-5. For normal cement and fcm = 40 the end value is -700 *
    // 0.4^2.5 * 0.1 = -7.1, of which 63 % is reached after 25 days.
    const double epsCas =
        (1.0 - std::exp(-0.2 * std::sqrt(t))) * -kAlphaAs[z] * std::pow((fcm / 10.0) / (fcm / 10.0 + 6.0), 2.5) * 0.1;
    // Drying counts from ts, not from t0. With h0 = 150 mm and 365 days of drying the share is
    // sqrt(365 / 1152.5) = 0.56.
    const double betaDs = std::sqrt((t - ts) / (0.035 * h0 * h0 + t - ts));
    // The sign comes from betaRH: negative in ordinary air, positive (swelling) near saturation.
    // Normal cement, fcm = 40 and 50 % humidity give 40.8 * -1.36 = -55 before betaDs.
    const double epsCds = (220.0 + 110.0 * kAlphaDs1[z]) * std::exp(-0.1 * kAlphaDs2[z] * fcm) * 0.1 * betaRH * betaDs;
    eps = epsCas + epsCds;
    return 0;
}

// Older method for the interval from t0 to t, with a in m² and u in m. Both results are
// differences of tabulated curves.
int CSPANNBETONBEMESSUNG::KriechSchwindAlt(int umgebung, int zement, double t0, double t, double faktor, double a,
                                           double u, double& phi, double& eps) {
    const int k = std::max(0, std::min(umgebung, 3));
    // phi = 0.4 k_v + phi_f0 (k_f,t - k_f,t0) and eps = eps_s0 (k_s,t - k_s,t0).
    const double kv = (t - t0 > 9999.0) ? 1.0 : BeiwertKv(t - t0);
    // d_ef = k_ef * 2 A / U in cm: open air with 0.12 m² and 1.6 m gives 1.5 * 200 * 0.075 = 22.5.
    // The floor of 5 is the thinnest curve and also serves a zero perimeter.
    const double def = std::max(5.0, (u != 0.0) ? kKef[k] * 200.0 * a / u : 5.0);
    // faktor scales the delayed elastic share alone; the flow share depends on both ages, not just
    // on their difference.
    phi = 0.4 * kv * faktor + kPhiF0[k] * (BeiwertKf(zement, t, def) - BeiwertKf(zement, t0, def));
    eps = kEpsS0[k] * (BeiwertKs(t, def) - BeiwertKs(t0, def));
    return 0;
}

// Cement classes other than 1 and 2 use the first time axis, so no clamping is needed.
double CSPANNBETONBEMESSUNG::BeiwertKf(int zement, double t, double def) {
    const double* zeit = (zement == 1) ? kKfZeit[1] : (zement == 2) ? kKfZeit[2] : kKfZeit[0];
    return ZwischenKurven(kKf, zeit, t, def);
}

double CSPANNBETONBEMESSUNG::BeiwertKs(double t, double def) { return ZwischenKurven(kKs, kKsZeit, t, def); }

double CSPANNBETONBEMESSUNG::BeiwertKv(double dt) { return InterpolateTable(kKv, kKvZeit, 21, dt); }

int CSPANNBETONBEMESSUNG::HoleKriechwerte(int j, double& phi, double& eps) const {
    phi = m_PhiF[j];
    eps = m_EpsF[j];
    return 0;
}

// Has two modes. A positive n replaces slots 0 to n - 1, cut off at kMaxKs; otherwise only slot -n
// is set from the first array elements, so -2 writes slot 2 and 0 writes slot 0. A slot out of
// range is ignored, still with result 0.
int CSPANNBETONBEMESSUNG::SetzeKriechwerte(int n, const double* phiF, const double* epsF, const double* phiA,
                                           const double* epsA) {
    if (n > 0) {
        for (int j = 0; j < std::min(n, kMaxKs); ++j) {
            m_PhiF[j] = phiF[j];
            m_EpsF[j] = epsF[j];
            m_PhiA[j] = phiA[j];
            m_EpsA[j] = epsA[j];
        }
    } else if (-n < kMaxKs) {
        m_PhiF[-n] = phiF[0];
        m_EpsF[-n] = epsF[0];
        m_PhiA[-n] = phiA[0];
        m_EpsA[-n] = epsA[0];
    }
    return 0;
}

// Replaces the whole list of bonded tendons. Entries beyond kMaxSV are dropped without an error,
// and a negative n empties the list.
int CSPANNBETONBEMESSUNG::SetzeSpannSV(int n, const int* mat, const int* tag, const int* anz, const double* y,
                                       const double* z, const double* eps0, const double* w7) {
    m_NSpSV = std::max(0, std::min(n, kMaxSV));
    for (int i = 0; i < m_NSpSV; ++i) {
        m_SpSVMat[i] = mat[i];
        m_SpSVTag[i] = tag[i];
        m_SpSVAnz[i] = anz[i];
        m_SpSVY[i] = y[i];
        m_SpSVZ[i] = z[i];
        m_SpSVEps0[i] = eps0[i];
        m_SpSVW7[i] = w7[i];
    }
    return 0;
}

// epsBasis is kept beside eps0 as the reference for SetzeVordehnungNV. SetzeMaterialGruppen turns
// a tendon with negative eps0 into an outer force and zeroes both values, so the list must be set
// again before that tendon can be scaled.
int CSPANNBETONBEMESSUNG::SetzeSpannNV(int n, const int* mat, const int* tag, const double* anz, const double* y,
                                       const double* z, const double* eps0, const double* epsBasis) {
    m_NSpNV = std::max(0, std::min(n, kMaxNV));
    for (int i = 0; i < m_NSpNV; ++i) {
        m_SpNVMat[i] = mat[i];
        m_SpNVTag[i] = tag[i];
        m_Nv_anz[i] = anz[i];
        m_Nv_y[i] = y[i];
        m_Nv_z[i] = z[i];
        m_Nv_eps0[i] = eps0[i];
        m_NvEpsBasis[i] = epsBasis[i];
    }
    return 0;
}

int CSPANNBETONBEMESSUNG::SetzeVordehnungNV(int i, double faktor) {
    // Scales the basis, not the current value, so repeated calls do not accumulate: 0.9 twice
    // still gives 0.9 of the basis.
    if (i >= 0 && i < kMaxNV) m_Nv_eps0[i] = faktor * m_NvEpsBasis[i];
    return 0;
}

// Note the order of the arguments: belag comes before aufbeton. The stage list changes only when
// BauStufen runs again.
int CSPANNBETONBEMESSUNG::SetzeBauzeiten(int einbau, int belag, int aufbeton, int nutzung) {
    m_TEinbau = einbau;
    m_TBelag = belag;
    m_TAufbeton = aufbeton;
    m_TNutzung = nutzung;
    return 0;
}

// Builds the stage list in order of time from the tendon tags and the dates of SetzeBauzeiten, so
// both must be set first.
int CSPANNBETONBEMESSUNG::BauStufen() {
    struct Ereignis {
        int code, tag;
    };
    Ereignis e[4 + kMaxSV + kMaxNV + 1];
    int n = 0;
    // The start entry is written directly as stage 0, which is why the sorting loop begins at
    // entry 1.
    e[n++] = {0, 0};
    e[n++] = {kEreignisEinbau, m_TEinbau};
    e[n++] = {kEreignisNutzung, m_TNutzung};
    for (int i = 0; i < m_NSpSV; ++i) e[n++] = {i + 1, m_SpSVTag[i]};
    e[n++] = {kEreignisLagerEnde, m_TEinbau};
    e[n++] = {kEreignisAufbeton, m_TAufbeton};
    for (int i = 0; i < m_NSpNV; ++i) e[n++] = {kEreignisNV + i + 1, m_SpNVTag[i]};
    e[n++] = {kEreignisBelag, m_TBelag};

    m_StufeArt = 3;
    m_StufeTag[0] = 0;
    m_StufeCode[0] = 0;
    m_NStufen = 1;
    int tmax = 0;
    for (int i = 0; i < n; ++i) tmax = std::max(tmax, e[i].tag);
    // Walking day by day sorts the events; those of the same day keep their order in e. Events
    // dated day 0 or earlier yield no stage, and once kMaxStufen is reached later ones are left
    // out.
    for (int d = 1; d <= tmax; ++d)
        for (int i = 1; i < n; ++i)
            if (e[i].tag == d && m_NStufen < kMaxStufen) {
                m_StufeTag[m_NStufen] = d;
                m_StufeCode[m_NStufen] = e[i].code;
                ++m_NStufen;
            }
    // The latest event day, even if its stage no longer fitted into the list.
    m_StufeTmax = tmax;
    return 0;
}

// Prints the list BauStufen left behind, and nothing without a trace file. Stage 0 is the fixed
// heading; bonded tendons are numbered from 101 and unbonded ones from 201 (170 + 31).
void CSPANNBETONBEMESSUNG::DruckeBauStufen() const {
    FILE* f = g_kernelTrace;
    if (!f) return;
    std::fprintf(f, "Fertigteil T = 0 Tage\n - Eigengewicht Fertigteil\n");
    for (int i = 1; i < m_NStufen; ++i) {
        const int code = m_StufeCode[i], tag = m_StufeTag[i];
        if (code >= 1 && code <= kMaxSV)
            std::fprintf(f, " - Vorspannung SV Sp %d nach %d Tagen\n - K+S \n", 100 + code, tag);
        else if (code == kEreignisLagerEnde)
            std::fprintf(f, " - Lagerung bis T = %d Tage\n", tag);
        else if (code == kEreignisEinbau)
            std::fprintf(f, "Einbauzustand nach T = %d Tagen\n", tag);
        else if (code == kEreignisAufbeton)
            std::fprintf(f, " - Einbringen des Aufbetons nach T = %d Tagen\n", tag);
        else if (code == kEreignisBelag)
            std::fprintf(f, " - Aufbringen Belag nach %d Tagen\n", tag);
        else if (code > kEreignisNV && code < kEreignisNutzung)
            std::fprintf(f, " - Vorspannung NV Sp %d nach %d Tagen\n", 170 + code, tag);
        else if (code == kEreignisNutzung)
            std::fprintf(f, "Nutzungsbeginn nach T = %d Tagen\n - Verkehrslasten \n - Nutzung t unendl.\n", tag);
    }
}
