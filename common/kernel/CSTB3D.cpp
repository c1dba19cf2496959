// Set-up of the section-design record: reset, material table, groups of
// points and the geometric values of the concrete section.
#include "kernel/CSTB3D.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <iterator>
#include <cstdio>

#include "kernel/CMquer.h"
#include "system/CallerMessages.h"

// Signed area by the shoelace sum: positive for points running anticlockwise with y to the right
// and z up, negative for clockwise ones, which is how holes subtract. The last point is joined to
// the first and need not repeat it. umfang is reset here, not added to.
double PolyFlaeche(int n, const double* y, const double* z, double& umfang) {
    double a = 0.0;
    umfang = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1 < n) ? i + 1 : 0;
        a += (z[j] * y[i] - y[j] * z[i]) / 2.0;
        umfang += std::hypot(y[j] - y[i], z[j] - z[i]);
    }
    return a;
}

// Clips a closed polygon to the part where wert is not negative and returns the number of points
// written. Each crossing is written before the point that follows it, which keeps the order round
// the outline. The output arrays must be separate from the input and have room for 1.5 n points,
// or n + 1 if the polygon is convex.
int SchneideNullinie(const double* y, const double* z, const double* wert, double* yOut, double* zOut,
                     double* wertOut, int n) {
    if (n <= 1) return 0;
    int k = 0;
    for (int i = 0; i < n; ++i) {
        const int v = (i > 0) ? i - 1 : n - 1;
        // Values -1 and 3 give t = 0.25, a quarter of the way from the predecessor. A point at
        // exactly 0 makes no crossing and is kept once by the test below.
        if (wert[v] * wert[i] < 0.0) {
            const double t = wert[v] / (wert[v] - wert[i]);
            yOut[k] = y[v] + t * (y[i] - y[v]);
            zOut[k] = z[v] + t * (z[i] - z[v]);
            wertOut[k] = 0.0;
            ++k;
        }
        if (wert[i] >= 0.0) {
            yOut[k] = y[i];
            zOut[k] = z[i];
            wertOut[k] = wert[i];
            ++k;
        }
    }
    return k;
}

// Index -1 empties the record, 1 to kMaxMaterial stores a material, and -2 sorts the stored ones
// into concrete and steel. They are needed in this order and before SetzeGruppe, which reads
// m_beton to add up m_abeton. wert must hold seven values for index 1 and six for higher ones.
int CSTB3D::SetzeMaterial(int index, const double* wert) {
    m_nettoGueltig = false;
    if (index == -1) {
        for (int g = 0; g < kMaxGruppen; ++g) {
            m_isdlgr[g] = m_bnpgr[g] = m_bindexr[g] = m_btypgr[g] = m_beton[g] = m_flaech[g] = 0;
            m_agr[g] = 0.0;
        }
        std::fill(std::begin(m_mat), std::end(m_mat), 0.0);
        for (int i = 0; i < kMaxPunkte; ++i)
            m_pktas[i] = m_ypkt[i] = m_zpkt[i] = m_sigpkt[i] = m_epspkt[i] = 0.0;
        m_ymax = m_zmax = 0.0;
        m_nqgr = 0;
        m_abeton = 0.0;
        m_hoehe = 0.0;
        m_ybez = m_zbez = 0.0;
        m_nmat = 0;
        m_neu = 1;
        m_ebeton = 34000.0;
        return 0;
    }
    if (index > kMaxMaterial) return -1;
    if (index >= 1) {
        assert(wert != nullptr);
        for (int k = 0; k < 6; ++k) m_mat[MatIndex(k) + index] = wert[k];
        m_nmat = std::max(m_nmat, index);
        if (index == 1) m_ebeton = wert[6];
        return 0;
    }
    if (index == -2) {
        if (m_nmat <= 0) return -2;
        bool betonGefunden = false;
        bool stahlGefunden = false;
        for (int m = 1; m <= m_nmat; ++m) {
            // The comparison alone decides the kind: -2 against 0 is concrete, 2 against 200 is
            // not. The first material of each kind supplies the m_eps values, later ones only get
            // their flag.
            const bool beton = std::fabs(Mat(1, m)) > Mat(4, m);
            m_beton[m - 1] = beton ? 1 : 0;
            if (beton && !betonGefunden) {
                m_epscu = Mat(2, m);
                m_epsc2 = Mat(1, m);
                betonGefunden = true;
            } else if (!beton && !stahlGefunden) {
                m_epssu = Mat(2, m);
                stahlGefunden = true;
            }
        }
        return (betonGefunden && stahlGefunden) ? 0 : -2;
    }
    return 0;
}

// Adds one group, converting positions from cm to m and taking bar areas as passed. Groups have to
// be set in ascending order, since each start is derived from the groups below. Setting a group
// again without a reset would add its concrete area to m_abeton twice.
int CSTB3D::SetzeGruppe(int iqgr, int npkt, int mat, int typ, const double* y_cm, const double* z_cm,
                        const double* flaeche, int bemgr) {
    assert(iqgr >= 1 && iqgr <= kMaxGruppen);
    if (iqgr < 1 || iqgr > kMaxGruppen || npkt < 0) return 1;
    // The points follow those of the group before. A group number that was
    // skipped holds no points, so the slot after the nearest group below that
    // has points is taken; otherwise the points would land before the array.
    int ipa = 1;
    // Starts count from 1: with four points in group 1 and group 2 skipped, group 3 starts at 1 +
    // 4 = 5.
    for (int g = iqgr - 1; g >= 1; --g) {
        if (m_bindexr[g - 1] >= 1) {
            ipa = m_bindexr[g - 1] + m_bnpgr[g - 1];
            break;
        }
    }
    if (ipa + npkt > kMaxPunkte) {
        char text[64];
        std::snprintf(text, sizeof text, "Mehr als %d Eckpunkte", kMaxPunkte);
        TellCaller(text);
        return 1;
    }
    m_nettoGueltig = false;
    const bool polygon = npkt > 0 && flaeche[0] < -1e8;
    double zmin = 1e30, zmax = -1e30;
    for (int i = 0; i < npkt; ++i) {
        const int p = ipa + i - 1;
        m_ypkt[p] = y_cm[i] * 0.01;
        m_zpkt[p] = z_cm[i] * 0.01;
        m_pktas[p] = polygon ? 0.0 : flaeche[i];
        m_ymax = std::max(m_ymax, std::fabs(m_ypkt[p]));
        m_zmax = std::max(m_zmax, std::fabs(m_zpkt[p]));
        zmin = std::min(zmin, m_zpkt[p]);
        zmax = std::max(zmax, m_zpkt[p]);
    }
    const int g = iqgr - 1;
    // The first point decides for the whole group. An area of 0 makes it an outline, so a bar
    // group must begin with a non-zero area.
    m_flaech[g] = (npkt > 0 && std::fabs(m_pktas[ipa - 1]) <= 0.0) ? 1 : 0;
    if (m_flaech[g] == 1) {
        double umfang = 0.0;
        m_agr[g] = PolyFlaeche(npkt, y_cm, z_cm, umfang) * 0.0001;
        m_hoehe = std::max(m_hoehe, zmax - zmin);
    } else {
        double summe = 0.0;
        for (int i = 0; i < npkt; ++i) summe += m_pktas[ipa + i - 1];
        m_agr[g] = summe;
    }
    if (mat >= 1 && mat <= kMaxMaterial && m_beton[mat - 1] == 1) m_abeton += m_agr[g];
    m_nqgr = std::max(m_nqgr, iqgr);
    m_bnpgr[g] = npkt;
    m_btypgr[g] = typ;
    m_bindexr[g] = ipa;
    m_exbemgr[g] = bemgr;
    m_isdlgr[g] = mat;
    return 0;
}

namespace {

// Winding number of the closed polygon of n points about (py, pz): +1 inside
// an anticlockwise outline, -1 inside a clockwise one (a hole), 0 outside.
int Umlaufzahl(const double* y, const double* z, int n, double py, double pz) {
    int w = 0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1 < n) ? i + 1 : 0;
        const double seite = (y[j] - y[i]) * (pz - z[i]) - (py - y[i]) * (z[j] - z[i]);
        // An edge counts its lower end but not its upper one, so a corner at the height of the
        // point is not counted twice. seite is positive when the point lies left of the edge.
        if (z[i] <= pz) {
            if (z[j] > pz && seite > 0.0) ++w;
        } else if (z[j] <= pz && seite < 0.0) {
            --w;
        }
    }
    return w;
}

}  // namespace

// Stores for each bar point the surrounding concrete material and its winding sum under the index
// of the point; 0 means none. Among the bar groups those of type 1 are handled. The result holds
// until SetzeMaterial or SetzeGruppe clears m_nettoGueltig.
void CSTB3D::FindNetConcrete() {
    std::fill(std::begin(m_nettoMat), std::end(m_nettoMat), 0);
    std::fill(std::begin(m_nettoGewicht), std::end(m_nettoGewicht), 0.0);
    for (int g = 0; g < m_nqgr; ++g) {
        const int mat = m_isdlgr[g];
        if (m_btypgr[g] != 1 || m_flaech[g] == 1 || mat < 1 || mat > kMaxMaterial || m_beton[mat - 1] == 1) continue;
        for (int i = m_bindexr[g] - 1; i >= 0 && i < m_bindexr[g] - 1 + m_bnpgr[g]; ++i) {
            // The concrete materials in the order of their groups: the first
            // whose polygons hold the point (their windings summed) is its.
            for (int c = 0; c < m_nqgr && m_nettoMat[i] == 0; ++c) {
                const int cm = m_isdlgr[c];
                if (m_flaech[c] != 1 || cm < 1 || cm > kMaxMaterial || m_beton[cm - 1] != 1) continue;
                int w = 0;
                // Inside a hole the +1 of the outline and the -1 of the hole cancel, so the point
                // is not in this concrete and the search goes on.
                for (int h = 0; h < m_nqgr; ++h)
                    if (m_flaech[h] == 1 && m_isdlgr[h] == cm && m_bindexr[h] >= 1)
                        w += Umlaufzahl(m_ypkt + m_bindexr[h] - 1, m_zpkt + m_bindexr[h] - 1, m_bnpgr[h], m_ypkt[i],
                                        m_zpkt[i]);
                if (w != 0) {
                    m_nettoMat[i] = cm;
                    m_nettoGewicht[i] = w;
                }
            }
        }
    }
    m_nettoGueltig = true;
}

int CSTB3D::SetzeKlasse(int ibeton, double bw_m) {
    m_ibeton = ibeton;
    // A width of practically zero leaves the widths set before in force.
    if (std::fabs(bw_m) > 1e-6) m_bw = m_bwSteg = bw_m;
    return 0;
}

void CSTB3D::SetzeKernquerschnitt(const CMquer& quer) {
    m_nkern = std::max(0, std::min(quer.ntors, kMaxKern));
    for (int i = 0; i < m_nkern; ++i) {
        m_ykern[i] = quer.ytors[i];
        m_zkern[i] = quer.ztors[i];
    }
    m_istahl = quer.istahl;
    m_ischub1 = quer.balken;
    m_ischub2 = quer.schub4;
    m_tkern = quer.teff;
    m_ctgtheta = quer.cottheta;
    m_schub2 = quer.schub8;
    m_zwangart = quer.schub5;
    m_iwk = quer.schub6;
    double umfang = 0.0;
    // The points may run either way round, because the absolute value makes the area positive.
    m_akern = std::fabs(PolyFlaeche(m_nkern, m_ykern, m_zkern, umfang)) * 0.0001;
    m_ukern = umfang * 0.01;
}

void CSTB3D::HoleGruppen(int* npunkte, int* index, int* typ) const {
    for (int g = 0; g < kMaxGruppen; ++g) {
        npunkte[g] = m_bnpgr[g];
        index[g] = m_bindexr[g];
        typ[g] = m_btypgr[g];
    }
}

// Returns the point count of the slot, or -1 with erster untouched if the type differs. erster
// counts from 0, whereas HoleGruppen hands out starts that count from 1.
int CSTB3D::HoleGruppe(int typ, int& erster, int slot) const {
    assert(slot >= 0 && slot < kMaxGruppen);
    if (m_btypgr[slot] != typ) return -1;
    erster = m_bindexr[slot] - 1;
    return m_bnpgr[slot];
}

// Integrates over the concrete outlines, each edge forming a triangle with the origin, and then
// shifts the moments to the centroid. A rectangle 0.3 wide and 0.5 high with its lower left corner
// at the origin gives a = 0.15, zs = 0.25 and iy = 0.0125 - 0.15 * 0.0625 = 0.003125. Without any
// area all results are zero, which avoids the division.
void CSTB3D::Querschnittswerte(double& ys, double& zs, double& a, double& iy, double& iz) const {
    double sy = 0.0, sz = 0.0, jy = 0.0, jz = 0.0;
    a = 0.0;
    for (int g = 0; g < m_nqgr; ++g) {
        const int mat = m_isdlgr[g];
        if (mat < 1 || mat > kMaxMaterial || m_beton[mat - 1] != 1) continue;
        const int erster = m_bindexr[g] - 1;
        const int n = m_bnpgr[g];
        for (int j = 0; j < n; ++j) {
            const int p1 = erster + j;
            const int p2 = erster + ((j + 1 < n) ? j + 1 : 0);
            const double y1 = m_ypkt[p1], z1 = m_zpkt[p1];
            const double y2 = m_ypkt[p2], z2 = m_zpkt[p2];
            const double l = z2 * y1 - y2 * z1;
            a += l / 2.0;
            sy += (y1 + y2) * l / 6.0;
            sz += (z1 + z2) * l / 6.0;
            jy += ((z1 + z2) * (z1 + z2) - z1 * z2) * l / 12.0;
            jz += ((y1 + y2) * (y1 + y2) - y1 * y2) * l / 12.0;
        }
    }
    if (a == 0.0) {
        ys = zs = iy = iz = 0.0;
        return;
    }
    ys = sy / a;
    zs = sz / a;
    iy = jy - a * zs * zs;
    iz = jz - a * ys * ys;
}

// werte needs room for five values. The last is scaled by 1000, so an m_ebeton of 34000 is
// returned as 34000000, while m_EIy and m_EIz use the unscaled value.
void CSTB3D::Steifigkeiten(double* werte) {
    double ys = 0.0, zs = 0.0, a = 0.0, iy = 0.0, iz = 0.0;
    Querschnittswerte(ys, zs, a, iy, iz);
    m_EIy = m_ebeton * iy;
    m_EIz = m_ebeton * iz;
    werte[0] = a;
    werte[1] = iy;
    werte[2] = iz;
    werte[3] = std::min(iy, iz);
    werte[4] = m_ebeton * 1000.0;
}

void CSTB3D::HoleSpannungen(double& sigcmax, double& sigcmin, double& azug) const {
    sigcmax = m_sigcmax;
    sigcmin = m_sigcmin;
    azug = m_azug;
}

double CSTB3D::SummeAs() const {
    double summe = 0.0;
    for (int g = 0; g < m_nqgr; ++g) {
        const int mat = m_isdlgr[g];
        if (mat < 1 || mat > kMaxMaterial || m_beton[mat - 1] == 1) continue;
        for (int i = m_bindexr[g]; i < m_bindexr[g] + m_bnpgr[g]; ++i) summe += m_pktas[i - 1];
    }
    return summe;
}

// flaechen, if given, is read straight through over all non-concrete groups and must hold a value
// in m² for each of their points. Otherwise each such group receives the full as_cm2, spread
// evenly: 20 on four points puts 0.0005 on each. Groups without points are passed over before the
// division.
void CSTB3D::SetzeAsStahl(double as_cm2, const double* flaechen) {
    int k = 0;
    for (int g = 0; g < m_nqgr; ++g) {
        const int mat = m_isdlgr[g];
        if (mat < 1 || mat > kMaxMaterial || m_beton[mat - 1] == 1 || m_bnpgr[g] <= 0) continue;
        double summe = 0.0;
        for (int i = m_bindexr[g]; i < m_bindexr[g] + m_bnpgr[g]; ++i) {
            m_pktas[i - 1] = flaechen ? flaechen[k++] : as_cm2 / m_bnpgr[g] * 1e-4;
            summe += m_pktas[i - 1];
        }
        m_agr[g] = summe;
    }
}
