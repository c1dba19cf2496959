// Materials and groups of the section core, rebuilt from the design record
// before every core run: concrete of the main part and topping, every steel
// in use, the tendons, the outlines and holes, and one group per point.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "kernel/CSPANNBETONBEMESSUNG.h"
#include "kernel/Kennlinien.h"
#include "kernel/MaterialWerte.h"
#include "kernel/TendonTable.h"
#include "system/CallerMessages.h"

namespace {

// First point area that marks a polygon group.
constexpr double kPolygon = -1e9;

}  // namespace

int CSPANNBETONBEMESSUNG::SetzeMaterialGruppen(int aufbeton, int b, int zeitpunkt, int nachweis, int zugAus,
                                               Gesetz gesetz) {
    (void)nachweis;  // pre-strains from an earlier check: no caller asks for them
    CSTB3D& k = m_Kern;
    k.SetzeMaterial(-1);
    const bool gebrauch = gesetz == Gesetz::Gebrauch;
    m_GebrauchEc = m_GebrauchPhi = m_GebrauchEs = m_GebrauchFyk = 0.0;
    int nMat = 0;
    bool refused = false;
    auto material = [&](const double* werte) {
        if (refused) return 0;
        if (k.SetzeMaterial(++nMat, werte) != 0) {
            TellCaller(fmt::format("Mehr als {} Materialien", CSTB3D::kMaxMaterial));
            refused = true;
        }
        return nMat;
    };

    // Concrete: parabola-rectangle law stretched by creep, shrinkage as
    // pre-strain, tensile peak at 0.95 of the compressive one (at most 1.99).
    // The service law is a straight line (n = 1) of the effective modulus up
    // to the ultimate strain, and where tension is on the same line in
    // tension. Returns the modulus of the service law (0 for the design law).
    auto beton = [&](int grade, double phi, double epsT, bool mitZeit) {
        double w[7] = {0.0, 0.0, 0.0, mitZeit ? -epsT * 0.01 : 0.0, 0.0, 0.0, 0.0};
        double ec = 0.0;
        if (gebrauch) {
            double f = 0.0, eps1 = 0.0;
            if (HoleBetonGebrauch(m_Norm, grade, phi, f, eps1, ec) != 0) refused = true;
            w[0] = f, w[1] = eps1, w[2] = eps1, w[5] = 1.0;
        } else {
            double fck = 0.0, fcd = 0.0, epsc2 = 0.0, epsc2u = 0.0, ecm = 0.0, n = 0.0;
            HoleBetonKennlinie(m_Norm, 0, 0, 1, grade, fck, fcd, epsc2, epsc2u, ecm, n, m_FaktorBeton,
                               k.m_aussergew);
            w[0] = fcd, w[1] = epsc2 * (1.0 + phi), w[2] = epsc2u * (1.0 + phi), w[5] = n;
        }
        w[4] = -0.95 * w[1];
        if (w[4] > 2.0) w[4] = 1.99;
        if (zugAus) w[4] = 0.0;
        material(w);
        return ec;
    };
    const bool mitZeit = zeitpunkt >= 0 && zeitpunkt < kMaxKs;
    const double phiF = mitZeit ? m_PhiF[zeitpunkt] : 0.0;
    m_GebrauchEc = beton(m_BetGuete[0], phiF, mitZeit ? m_EpsF[zeitpunkt] : 0.0, mitZeit);
    if (gebrauch) m_GebrauchPhi = std::max(phiF, 0.0);
    if (aufbeton == 1) beton(m_BetGuete[1], mitZeit ? m_PhiA[zeitpunkt] : 0.0, mitZeit ? m_EpsA[zeitpunkt] : 0.0, mitZeit);

    const int anzStaehle = std::min(HoleAnzahlStaehle(m_Norm), kMaxStaehle);
    if (m_NSb > 0) {
        for (int s = 0; s < anzStaehle; ++s) {
            if (m_Sb_Stsor[s] < 0) continue;
            double fyd = 0.0, epsyd = 0.0, epssu = 0.0, es = 0.0, fyk = 0.0;
            // The limit strain of the design law; the service law keeps 25.
            double grenze = StahlGrenzdehnungBemessung(0.0);
            if (gebrauch) {
                // Elastic with E_s up to f_yk, then the plateau at f_yk.
                if (HoleStahlGebrauch(m_Norm, s, fyd, epsyd, es) != 0) refused = true;
                if (m_GebrauchEs == 0.0) {
                    m_GebrauchEs = es;
                    m_GebrauchFyk = fyd * 0.001;
                }
            } else {
                HoleStahlKennlinie(m_Norm, s, fyd, epsyd, epssu, es, fyk, m_FaktorStahl, k.m_aussergew);
                grenze = StahlGrenzdehnungBemessung(epssu);
            }
            const double w[7] = {fyd, epsyd, grenze, 0.0, -epsyd, 1.0, 0.0};
            m_StahlMat[s] = material(w);
        }
    }

    int svMat[kMaxSV] = {};
    double svFlaeche[kMaxSV] = {};
    double summe = 0.0;
    for (int i = 0; i < m_NSpSV; ++i) {
        double a = 0.0, sigma = 0.0, eps = 0.0, kraft = 0.0;
        g_tendonTable.GetDesignValues(m_SpModus, m_SpSVMat[i], &a, &sigma, &eps, &kraft);
        const double w[7] = {sigma, -eps, 25.0, b <= 0 ? 0.0 : m_SpSVEps0[i], eps, 1.0, 0.0};
        svMat[i] = material(w);
        svFlaeche[i] = m_SpSVAnz[i] * a;
        summe += m_SpSVAnz[i] * kraft;
    }

    int nvMat[kMaxNV] = {};
    bool ohneVorspannung = false;
    for (int i = 0; i < m_NSpNV; ++i) {
        double a = 0.0, sigma = 0.0, eps = 0.0, kraft = 0.0;
        g_tendonTable.GetDesignValues(m_SpModus, m_SpNVMat[i], &a, &sigma, &eps, &kraft);
        const double p = m_Nv_eps0[i];
        if (p < 0.0) sigma = eps = 0.1;
        double w[7] = {sigma, -eps, p + 25.0, p, eps, 1.0, 0.0};
        if (p < 0.0) {
            std::fill(w, w + 5, 0.0);
            ohneVorspannung = true;
        }
        nvMat[i] = material(w);
    }
    if (refused) return -1;
    k.SetzeMaterial(-2);

    // An unprestressed unbonded tendon acts as an outer force about the
    // centroid of the main outline.
    double zs = 0.0;
    if (ohneVorspannung) {
        double a = 0.0, s = 0.0;
        for (int j = 0; j < m_NeckF; ++j) {
            const int n = (j + 1 < m_NeckF) ? j + 1 : 0;
            const double c = m_ZquerF[n] * m_YquerF[j] - m_YquerF[n] * m_ZquerF[j];
            s += (m_ZquerF[j] + m_ZquerF[n]) * c / 6.0;
            a += c / 2.0;
        }
        zs = (a != 0.0) ? s / a : 0.0;
    }
    double nvFlaeche[kMaxNV] = {};
    for (int i = 0; i < m_NSpNV; ++i) {
        double a = 0.0, kraft = 0.0;
        g_tendonTable.GetAreaAndForce(m_SpNVMat[i], m_Nv_eps0[i], &a, &kraft);
        if (ohneVorspannung && m_Nv_eps0[i] < 0.0) {
            m_Akt[0] += m_Nv_anz[i] * kraft * 1000.0;
            m_Akt[4] += kraft * m_Nv_anz[i] * 1000.0 * (m_Nv_z[i] - zs) / 100.0;
            m_NvEpsBasis[i] = 0.0;
            m_Nv_eps0[i] = 0.0;
        } else {
            nvFlaeche[i] = m_Nv_anz[i] * a;
            summe += m_Nv_anz[i] * kraft;
        }
    }

    // Groups; the set-up stops at the first group the core refuses (it has
    // shown why), so that no check runs on part of the section.
    int g = 0;
    const double polygon[1] = {kPolygon};
    auto gruppe = [&](int npkt, int mat, int typ, const double* y, const double* z, const double* flaeche,
                      int bemgr) {
        if (refused) return;
        if (g >= CSTB3D::kMaxGruppen) {
            TellCaller(fmt::format("Mehr als {} Gruppen", CSTB3D::kMaxGruppen));
            refused = true;
            return;
        }
        if (k.SetzeGruppe(++g, npkt, mat, typ, y, z, flaeche, bemgr) != 0) refused = true;
    };
    gruppe(m_NeckF, 1, -1, m_YquerF, m_ZquerF, polygon, -1);
    m_NpktQuer = m_NeckF;
    if (aufbeton == 1) {
        gruppe(m_NeckA, 2, -2, m_YquerA, m_ZquerA, polygon, -1);
        m_NpktQuer += m_NeckA;
    }
    for (int h = 0; h < m_Nausp; ++h) {
        gruppe(m_AuspNpkt[h], 1, -11 - h, m_AuspY[h], m_AuspZ[h], polygon, -1);
        m_NpktQuer += m_AuspNpkt[h];
    }
    for (int i = 0; i < m_NSb && !refused; ++i) {
        const int s = m_Sb_Stg[i];
        if (s < 0 || s >= anzStaehle || m_Sb_Stsor[s] < 0) {
            TellCaller(fmt::format("Bewehrungspunkt {}: Stahl {} ist nicht definiert", i + 1, s));
            refused = true;
            break;
        }
        gruppe(1, m_StahlMat[s], 1, &m_Sb_Y[i], &m_Sb_Z[i], &m_Sb_A[i], m_Sb_Stgru[i]);
    }
    for (int i = 0; i < m_NSpSV; ++i) gruppe(1, svMat[i], 2, &m_SpSVY[i], &m_SpSVZ[i], &svFlaeche[i], -1);
    for (int i = 0; i < m_NSpNV; ++i) gruppe(1, nvMat[i], 3, &m_Nv_y[i], &m_Nv_z[i], &nvFlaeche[i], -1);

    m_NvKraft = -summe;
    return refused ? -1 : 0;
}
