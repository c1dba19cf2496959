// Section front end of the plate design: strips of a plate as section-design
// records, with the bending design, the crack check that raises the
// reinforcement until it passes, and the slab shear check.
#include "kernel/CFlaeBemQuerschnitt.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <fmt/format.h>

#include "kernel/CSPANNBETONBEMESSUNG.h"
#include "kernel/Kennlinien.h"
#include "kernel/KernelMaterial.h"
#include "kernel/MaterialWerte.h"
#include "kernel/Umriss.h"
#include "system/CallerMessages.h"

CFlaeBemQuerschnitt g_FlaeBemQuerschnitt;

namespace {

// Smallest bar of a layer whose area is not given: one bar of 12 mm (m²).
constexpr double kMindestStab = 1.13e-4;
// Area of six 12 mm bars (cm²), the least a circular layout carries.
constexpr double kMindestKreis = 6.78;
// Points of an outline closer than this (cm) count as one.
constexpr double kDoppelpunkt = 0.001;
// Raise of a layer per pass of the crack check.
constexpr double kRissFaktor = 1.02;

bool HasCrackCheck(int norm) {
    switch (norm) {
    case kBemDin1045_1:
    case kBemEc2:
    case kBemSia262:
    case kBemEc2De:
    case kBemEc2F:
    case kBemEc2Gb:
        return true;
    default:
        return false;
    }
}

}  // namespace

int CFlaeBemQuerschnitt::SetzeParameter(double kBeton, double kStahl, double kDritter, int fb102, int umrissOption,
                                        int weiterer, int rissZeile, int aussergew) {
    m_kBeton = kBeton;
    m_kStahl = kStahl;
    m_kDritter = kDritter;
    m_fb102 = fb102;
    m_umrissOption = umrissOption;
    m_weiterer = weiterer;
    m_iwk = rissZeile - 1;
    m_kern.m_iwk = m_iwk;
    m_kern.m_aussergew = aussergew;
    return 0;
}

int CFlaeBemQuerschnitt::Abmessungen(int qtyp, const double* abm, double* block) const {
    assert(abm && block);
    std::fill(block, block + kBlockWerte, 0.0);
    std::copy(abm, abm + 4, block);
    double* w = block + 4;  // the outline values, w1 at w[0]
    const double b = abm[0], h = abm[1];
    switch (qtyp) {
    case kRechteck:
        w[0] = b, w[1] = h;  // no topping
        return (b > 0.0 && h > 0.0) ? 0 : 1;
    case kKreis:
        w[0] = b;
        return b > 0.0 ? 0 : 1;
    case kPlattenbalken: {
        // Web b, height h, flange bf x hf on top: the T-beam table with a
        // straight web, no haunches and no bottom widening.
        const double bf = abm[4], hf = abm[5];
        if (!(b > 0.0 && h > hf && hf > 0.0 && bf >= b)) return 1;
        w[0] = hf, w[1] = 0.0, w[2] = h - hf;                // right: flange, haunch, web heights
        w[3] = (bf - b) / 2.0, w[4] = 0.0, w[5] = 0.0;       // right: flange, haunch, bottom widths
        w[6] = b;                                            // web at the bottom
        w[7] = 0.0, w[8] = 0.0, w[9] = (bf - b) / 2.0;       // left: bottom, haunch, flange widths
        w[10] = 0.0, w[11] = hf;                             // left: haunch and flange heights
        return 0;
    }
    case kDoppelT: {
        // Web b, height h, top flange bo x ho, bottom flange bu x hu.
        const double bo = abm[4], ho = abm[5], bu = abm[6], hu = abm[7];
        if (!(b > 0.0 && ho > 0.0 && hu > 0.0 && h > ho + hu && bo >= b && bu >= b)) return 1;
        w[0] = ho, w[1] = 0.0, w[2] = h - ho - hu, w[3] = 0.0;  // right side heights from the top
        w[4] = (bu - b) / 2.0, w[5] = b, w[6] = (bu - b) / 2.0;  // bottom flange and web at the bottom
        w[7] = hu, w[8] = 0.0, w[9] = h - ho - hu, w[10] = 0.0, w[11] = ho;  // left side heights
        w[12] = 0.0;                                             // no topping
        w[13] = (bo - b) / 2.0, w[14] = b, w[15] = (bo - b) / 2.0;  // top flange and web at the top
        return 0;
    }
    case kPolygon: {
        const int n = static_cast<int>(abm[4]);
        if (abm[4] != n || n < 3 || n > kMaxUmriss) return 1;
        w[0] = n;
        std::copy(abm + 5, abm + 5 + 2 * n, w + 1);
        return 0;
    }
    default:
        return 1;
    }
}

int CFlaeBemQuerschnitt::SetzeUmriss(int qtyp, int aufbeton, int, const double* block) {
    double y[kUmrissMaxPunkte], z[kUmrissMaxPunkte];
    int start = -1, n = 0, nZusatz = 0;
    const double* w = block + 4;
    switch (qtyp) {
    case kRechteck:
        UmrissRechteck(0, w, y, z, start, n, nZusatz, m_umrissOption);
        break;
    case kPlattenbalken:
        UmrissPlattenbalken(0, w, y, z, start, n, nZusatz, m_umrissOption);
        break;
    case kKreis:
        UmrissKreis(0, w, y, z, start, n, nZusatz);
        break;
    case kDoppelT:
        UmrissDoppelT(0, w, y, z, start, n, nZusatz, m_umrissOption);
        break;
    case kPolygon:
        if (UmrissPolygon(0, static_cast<int>(w[0]), w + 1, y, z, start, n, nZusatz) != 0) return 1;
        break;
    default:
        return 1;
    }

    // Outline without coincident points; the topping is a polygon of its own.
    m_numriss = 0;
    for (int i = 0; i < n && m_numriss < kMaxUmriss; ++i) {
        if (m_numriss > 0 &&
            std::hypot(y[i] - m_yumriss[m_numriss - 1], z[i] - m_zumriss[m_numriss - 1]) < kDoppelpunkt)
            continue;
        m_yumriss[m_numriss] = y[i];
        m_zumriss[m_numriss] = z[i];
        ++m_numriss;
    }
    m_naufbeton = std::min(nZusatz, kMaxUmriss);
    for (int i = 0; i < m_naufbeton; ++i) {
        m_yaufbeton[i] = y[n + i];
        m_zaufbeton[i] = z[n + i];
    }

    m_nausp = 0;
    if (qtyp == 3 && std::fabs(block[0] - block[1]) > kDoppelpunkt) {
        // A ring: one circular hole of the inner diameter at the centre.
        m_nausp = 1;
        m_ausptyp[0] = 0;
        std::fill(std::begin(m_auspwerte[0]), std::end(m_auspwerte[0]), 0.0);
        m_auspwerte[0][2] = block[1] / 2.0;
    }

    double umfang = 0.0;
    if (PolyFlaeche(m_numriss, m_yumriss, m_zumriss, umfang) < 0.0) {
        // A polygon given clockwise: the groups take outlines counter-clockwise.
        std::reverse(m_yumriss, m_yumriss + m_numriss);
        std::reverse(m_zumriss, m_zumriss + m_numriss);
    }
    m_aumriss = PolyFlaeche(m_numriss, m_yumriss, m_zumriss, umfang) * 0.0001;
    if (!(m_aumriss > 0.0)) return 1;
    m_uumriss = umfang * 0.01;
    m_aaufbeton = m_uaufbeton = 0.0;
    if (aufbeton >= 1 && m_naufbeton > 0) {
        m_aaufbeton = PolyFlaeche(m_naufbeton, m_yaufbeton, m_zaufbeton, umfang) * 0.0001;
        m_uaufbeton = umfang * 0.01;
    }
    if (UmrissAussparungen(m_nausp, m_ausptyp, &m_auspwerte[0][0], m_auspn, m_auspy, m_auspz, m_yumriss,
                           m_zumriss, m_numriss) != 0)
        return 1;
    return SetzeStaebe(block[0], block[1], block[2], block[3]);
}

int CFlaeBemQuerschnitt::SetzeStaebe(double a, double b, double c, double d) {
    m_nstaebe = 0;
    m_asgesamt = 0.0;
    auto stab = [&](double flaeche, double y, double z) {
        m_stabas[m_nstaebe] = flaeche;
        m_staby[m_nstaebe] = y;
        m_stabz[m_nstaebe] = z;
        m_asgesamt += flaeche;
        ++m_nstaebe;
    };

    if (m_stabart == 0) {
        double u = c, v = c;
        if (c == 0.0 && d == 0.0) {
            u = m_kern.m_au != 0.0 ? m_kern.m_au : 3.0;
            v = m_kern.m_ao != 0.0 ? m_kern.m_ao : 3.0;
        }
        // Each layer as two bars of half its area; the top layer first, so
        // that the bottom bars are the third and fourth.
        const double oben = m_aso > 0.0 ? m_aso / 20000.0 : kMindestStab;
        const double unten = m_asu > 0.0 ? m_asu / 20000.0 : kMindestStab;
        stab(oben, a / 2.0 - c, -(b - v));
        stab(oben, c - a / 2.0, -(b - v));
        stab(unten, a / 2.0 - c, -u);
        stab(unten, c - a / 2.0, -u);
        return 0;
    }
    if (m_stabart == 1 || m_stabart == 2) {
        // Layouts of eight and sixteen bars in rows have no bar positions.
        TellCaller(fmt::format("Die Stabanordnung {} wird nicht unterstützt.", m_stabart));
        return 1;
    }
    if (m_stabart > 2) {
        double y[20], z[20];
        const int n = KreisPunkte(1, 0.0, 0.0, (a - c) / 2.0, y, z);
        const double gesamt = std::max(kMindestKreis, m_asu + m_aso);
        for (int i = 0; i < n; ++i) stab(gesamt / n * 1e-4, y[i], z[i]);
        if (m_stabart == 4) {
            const int n2 = KreisPunkte(1, 0.0, 0.0, (b + c) / 2.0, y, z);
            for (int i = 0; i < n2; ++i) stab(kMindestKreis / n2 * 1e-4, y[i], z[i]);
        }
        return 0;
    }
    return 1;
}

int CFlaeBemQuerschnitt::SetzeMaterialien(int, int, int, int, int betonZugAus, bool gebrauch) {
    CSTB3D& k = m_kern;
    k.SetzeMaterial(-1);

    double fck = 0, fcd = 0, epsc2 = 0, epsc2u = 0, ecm = 0, n = 2.0;
    if (gebrauch) {
        // A straight line of E_cm up to the ultimate strain (n = 1).
        if (HoleBetonGebrauch(m_Norm, m_ibeton, 0.0, fcd, epsc2, ecm) != 0) return 1;
        epsc2u = epsc2, n = 1.0;
    } else if (HoleBetonKennlinie(m_Norm, 0, 0, 0, m_ibeton, fck, fcd, epsc2, epsc2u, ecm, n, m_kBeton,
                                  k.m_aussergew) != 0) {
        return 1;
    }
    double zug = -0.95 * epsc2;
    if (zug > 2.0) zug = 1.99;
    if (betonZugAus) zug = 0.0;
    const double beton[7] = {fcd, epsc2, epsc2u, 0.0, zug, n, ecm};
    k.SetzeMaterial(1, beton);
    if (m_nstaebe > 0) {
        double fyd = 0, epsyd = 0, epssu = 0, es = 0, fyk = 0;
        if (HoleStahlKennlinie(m_Norm, m_istahl, fyd, epsyd, epssu, es, fyk, m_kStahl, k.m_aussergew) != 0) return 1;
        // The service law: E_s up to f_yk, then the plateau at f_yk; the
        // limit strain stays the steel's.
        if (gebrauch && HoleStahlGebrauch(m_Norm, m_istahl, fyd, epsyd, es) != 0) return 1;
        const double stahl[7] = {fyd, epsyd, epssu, 0.0, -epsyd, 1.0, es};
        k.SetzeMaterial(2, stahl);
    }
    if (k.SetzeMaterial(-2) != 0) return 1;

    int gruppe = 1;
    const double polygon[kUmrissMaxPunkte] = {-1e9};
    if (k.SetzeGruppe(gruppe++, m_numriss, 1, -1, m_yumriss, m_zumriss, polygon, -1) != 0) return 1;
    for (int h = 0; h < m_nausp; ++h)
        if (k.SetzeGruppe(gruppe++, m_auspn[h], 1, -11 - h, m_auspy + 20 * h, m_auspz + 20 * h, polygon, -1) != 0)
            return 1;
    for (int i = 0; i < m_nstaebe; ++i) {
        const int bemgr = (m_bemgrSchalter && i >= 2) ? 1 : 2;
        if (k.SetzeGruppe(gruppe++, 1, 2, 1, &m_staby[i], &m_stabz[i], &m_stabas[i], bemgr) != 0) return 1;
    }
    return 0;
}

int CFlaeBemQuerschnitt::NeuerLastfall(int art, const double* werte) {
    Lastfall l;
    l.art = art;
    std::copy(werte, werte + 6, l.werte);
    m_lastfaelle.push_back(l);
    return 0;
}

int CFlaeBemQuerschnitt::SetzeKernFlaeche(int qtyp, const double* abm) {
    CSTB3D& k = m_kern;
    k.m_nkern = 0;
    k.m_tkern = k.m_akern = k.m_ukern = 0.0;
    const double a = abm[0], b = abm[1];
    const double h = std::min(a, b) / 12.0;
    if (!(h > 0.0)) return 0;
    double y[CSTB3D::kMaxKern], z[CSTB3D::kMaxKern];
    int n = 0;
    if (qtyp == kRechteck) {
        const double yr[4] = {-(a / 2 - h), -(a / 2 - h), a / 2 - h, a / 2 - h};
        const double zr[4] = {-h, h - b, h - b, -h};
        n = 4;
        std::copy(yr, yr + 4, y);
        std::copy(zr, zr + 4, z);
    } else {
        // The outline moved inwards by h: every edge shifted along its inner
        // normal, the corners where neighbouring shifted edges meet.
        n = std::min(m_numriss, static_cast<int>(CSTB3D::kMaxKern));
        if (n < 3 || n != m_numriss) return 0;
        const double* py = m_yumriss;
        const double* pz = m_zumriss;
        for (int j = 0; j < n; ++j) {
            const int i = (j + n - 1) % n, l = (j + 1) % n;
            const double d1y = py[j] - py[i], d1z = pz[j] - pz[i];
            const double d2y = py[l] - py[j], d2z = pz[l] - pz[j];
            const double l1 = std::hypot(d1y, d1z), l2 = std::hypot(d2y, d2z);
            if (l1 == 0.0 || l2 == 0.0) return 0;
            // Inner normals of a counter-clockwise outline: to the left.
            const double n1y = -d1z / l1 * h, n1z = d1y / l1 * h;
            const double n2y = -d2z / l2 * h, n2z = d2y / l2 * h;
            const double kreuz = d1y * d2z - d1z * d2y;
            if (std::fabs(kreuz) < 1e-9 * l1 * l2) {
                y[j] = py[j] + n2y, z[j] = pz[j] + n2z;
                continue;
            }
            // Point on the first shifted edge: (p_i + n1) + t d1 meets (p_j + n2) + u d2.
            const double ry = (py[j] + n2y) - (py[i] + n1y), rz = (pz[j] + n2z) - (pz[i] + n1z);
            const double t = (ry * d2z - rz * d2y) / kreuz;
            y[j] = py[i] + n1y + t * d1y;
            z[j] = pz[i] + n1z + t * d1z;
        }
    }
    double umfang = 0.0;
    const double flaeche = PolyFlaeche(n, y, z, umfang);
    if (!(flaeche > 0.0)) return 0;  // the walls fill the section
    k.m_nkern = n;
    std::copy(y, y + n, k.m_ykern);
    std::copy(z, z + n, k.m_zkern);
    k.m_tkern = 2.0 * h;
    k.m_akern = flaeche * 0.0001;
    k.m_ukern = umfang / 100.0;
    return 0;
}

int CFlaeBemQuerschnitt::ErhoeheLagen(double fUnten, double fSonst) {
    double zmax = -1e30;
    for (int i = 0; i < m_nstaebe; ++i) zmax = std::max(zmax, m_stabz[i]);
    m_asgesamt = 0.0;
    for (int i = 0; i < m_nstaebe; ++i) {
        const bool unten = std::fabs(m_stabz[i] - zmax) <= 0.01;
        m_stabas[i] *= std::max(1.0, unten ? fUnten : fSonst);
        m_asgesamt += m_stabas[i];
    }
    return m_asgesamt > 0.1 * m_aumriss ? 1 : 0;
}

void CFlaeBemQuerschnitt::SummeLagen(double& unten, double& sonst) const {
    double zmax = -1e30;
    for (int i = 0; i < m_nstaebe; ++i) zmax = std::max(zmax, m_stabz[i]);
    unten = sonst = 0.0;
    for (int i = 0; i < m_nstaebe; ++i) (std::fabs(m_stabz[i] - zmax) <= 0.01 ? unten : sonst) += m_stabas[i] * 1e4;
}

int CFlaeBemQuerschnitt::SetUpTask(int norm, int qtyp, int ibeton, int istahl, int stabart, const double* abm,
                                   int asmin, int nlf, const double* lastfaelle, int& zustand, double* aus,
                                   int nAus, const double* quer, bool schub, double* block) {
    assert(abm && quer && aus);
    zustand = -2;
    std::fill(aus, aus + nAus, 0.0);
    if (!KernelHasMaterials(norm)) return 1;

    m_Norm = norm;
    m_ibeton = ibeton;
    m_istahl = istahl;
    m_stabart = stabart;
    CSTB3D& k = m_kern;
    k.m_asmin = asmin;
    k.m_fb102 = m_fb102;
    k.m_iwk = m_iwk;
    k.m_Norm = norm;
    // The factor of an earlier bending design belongs to that strip: the
    // shear check would otherwise take its longitudinal reinforcement as
    // raised by it (DIN 1045-1 10.3.3 (1) rho_l).
    k.m_bwf = 0.0;
    m_nausp = 0;
    k.m_qtyp = qtyp;
    m_asu = quer[0];
    m_aso = quer[1];
    CSPANNBETONBEMESSUNG::SetzeLagen(k, quer + 2);
    if (Abmessungen(qtyp, abm, block) != 0) return 1;
    if (SetzeUmriss(qtyp, m_aufbeton, -1, block) != 0) return 1;
    if (schub) {
        k.m_istahl = istahl;
        k.m_ischub1 = m_ischub1;
        SetzeKernFlaeche(qtyp, block);
    }
    if (SetzeMaterialien(0, 0, 0, 0, 1) != 0) return 1;
    if (nlf < 1) return 1;
    assert(lastfaelle);

    m_lastfaelle.clear();
    NeuerLastfall(0, lastfaelle);
    m_nlf = nlf;
    return SetzeMaterialien(0, 0, 0, 0, 1);
}

// Load and option records of stbm3d from the stored load case. Design code 0
// designs with its variable global safety factor, the others with the
// partial factors already in the materials.
void CFlaeBemQuerschnitt::Lastsatz(int* option) {
    std::copy(m_lastfaelle[0].werte, m_lastfaelle[0].werte + 6, m_last);
    m_last[6] = SollSicherheit(m_Norm);
    option[0] = 0;
    option[1] = 1 - m_nausp;
    option[2] = m_nausp;
    option[3] = m_ibeton;
}

int CFlaeBemQuerschnitt::BerechneBiegung(int norm, int qtyp, int ibeton, int istahl, int stabart, const double* abm,
                                         int asmin, int nlf, const double* lastfaelle, int& zustand, double* as4,
                                         const double* quer) {
    double block[kBlockWerte];
    if (SetUpTask(norm, qtyp, ibeton, istahl, stabart, abm, asmin, nlf, lastfaelle, zustand, as4, 4, quer, false,
        block) != 0)
        return 1;
    int option[4];
    Lastsatz(option);
    if (m_kern.stbm3d(4, option, m_last) != 0) return 1;

    int bild = 0;
    double as5[5];
    m_kern.AsBewehrung(bild, as5);
    switch (bild) {
    case -2:
        as4[0] = as5[0];
        as4[1] = as5[1];
        zustand = -1;
        break;
    case -1:
        if (qtyp == 3) {
            as4[0] = as5[0];
        } else {
            as4[0] = as5[0] / 2.0;
            as4[1] = as5[0] / 2.0;
        }
        zustand = -1;
        break;
    case 1:
    case 2:
    case 3:
    case 4:
        as4[bild - 1] = as5[bild];
        zustand = bild;
        break;
    default:
        zustand = 0;
        break;
    }
    return 0;
}

int CFlaeBemQuerschnitt::Rissnachweis() {
    CSTB3D& k = m_kern;
    switch (m_Norm) {
    case kBemDin1045_1:
        return k.RissFb102FB(k.m_sigcmax, k.m_sigcmin, k.m_azug);
    case kBemEc2:
        return k.RissEC2(k.m_sigcmax, k.m_sigcmin, k.m_azug);
    case kBemSia262:
        return k.RissSIA(k.m_sigcmax, k.m_sigcmin, k.m_azug);
    case kBemEc2De:
        return k.RissEC2NADE(k.m_sigcmax, k.m_sigcmin, k.m_azug);
    case kBemEc2F:
        return k.RissEC2NA12(k.m_sigcmax, k.m_sigcmin, k.m_azug);
    case kBemEc2Gb:
        return k.RissEC2NA13(k.m_sigcmax, k.m_sigcmin, k.m_azug);
    default:
        assert(false && "no crack check for this design code");
        return -1;
    }
}

int CFlaeBemQuerschnitt::BerechneRiss(int norm, int qtyp, int ibeton, int istahl, int stabart, const double* abm,
                                      int asmin, int nlf, const double* lastfaelle, int& zustand, double* erg9,
                                      const double* quer) {
    double block[kBlockWerte];
    if (SetUpTask(norm, qtyp, ibeton, istahl, stabart, abm, asmin, nlf, lastfaelle, zustand, erg9, kRissWerte,
        quer, false, block) != 0)
        return 1;
    // DIN 1045 checks cracks by its own table in the design record; the
    // strip has no check for it, and reporting the crack results of an
    // earlier section would pass them off as this one's.
    if (!HasCrackCheck(norm)) return 1;
    m_kern.SetzeKlasse(ibeton, 1.0);

    int option[4];
    Lastsatz(option);
    const double n = m_last[0], my = m_last[4];
    // The tensioned layer grows by 2 % a pass; under tension with a small
    // eccentricity (inside the section) both layers do.
    double fUnten = kRissFaktor, fSonst = kRissFaktor;
    if (!(n > 0.0 && block[1] / 2.0 > std::fabs(my * 100.0 / n))) {
        if (my > 0.0) fSonst = 1.0;
        if (my < 0.0) fUnten = 1.0;
    }

    int ergebnis = -1;
    for (;;) {
        // The cracked strip under its service loads: the linear-elastic law.
        // Its iteration starts from the plane of the design law, which lies
        // near and settles from the usual start.
        if (SetzeMaterialien(0, 0, 0, 0, 1) != 0) return 1;
        double start[3] = {-0.3, 0.0, 0.0};
        if (m_kern.stbm3d(2, option, m_last) == 0)
            start[0] = m_kern.m_eps0, start[1] = m_kern.m_ky, start[2] = m_kern.m_kz;
        if (SetzeMaterialien(0, 0, 0, 0, 1, true) != 0) return 1;
        if (m_kern.stbm3d(2, option, m_last, start) != 0) return 1;
        ergebnis = Rissnachweis();
        if (ergebnis >= 0) break;
        // Beyond 10 % of the concrete area the strip is no longer a
        // reinforced plate; the check has failed.
        if (ErhoeheLagen(fUnten, fSonst) != 0) {
            zustand = ergebnis;
            return 1;
        }
    }
    zustand = ergebnis;

    const double* r = m_kern.m_brissErg;
    double unten = 0.0, sonst = 0.0;
    SummeLagen(unten, sonst);
    erg9[0] = r[3];
    erg9[1] = erg9[0] < 0.11 ? unten : sonst;
    erg9[2] = r[1];
    erg9[3] = unten;
    erg9[4] = r[7];
    erg9[5] = r[8];
    erg9[6] = r[0];
    erg9[7] = r[9];
    erg9[8] = r[6];
    return 0;
}

int CFlaeBemQuerschnitt::BerechneSchub(int norm, int qtyp, int ibeton, int istahl, int stabart, const double* abm,
                                       int asmin, int nlf, const double* lastfaelle, int& zustand, double* erg20,
                                       const double* quer) {
    assert(erg20);
    // The EC2 slab checks take the tension reinforcement the caller found:
    // the bottom layer when it is the larger one, else the top one, negative.
    const bool ec2 = norm == kBemEc2 || norm == kBemEc2De || norm == kBemEc2F || norm == kBemEc2Gb;
    double aZug = 0.0;
    if (m_ischub1 == 0 && ec2) aZug = erg20[10] > erg20[11] ? erg20[10] : -erg20[11];

    const bool balken = m_ischub1 != 0;
    double block[kBlockWerte];
    if (SetUpTask(norm, qtyp, ibeton, istahl, stabart, abm, asmin, nlf, lastfaelle, zustand, erg20,
        balken ? kSchubWerteBalken : kSchubWerte, quer, true, block) != 0)
        return 1;
    int option[4];
    Lastsatz(option);
    CSTB3D& k = m_kern;
    if (balken) k.SetzeKlasse(ibeton, block[0] / 100.0);  // the web, where no neutral axis crosses it
    if (k.stbm3d(2, option, m_last) != 0) return 1;

    std::fill(std::begin(k.m_schuberg), std::end(k.m_schuberg), 0.0);
    if (balken) return SchubBalken(zustand, erg20);
    if (ec2) k.m_aszug = aZug;
    int code = 0;
    switch (norm) {
    case kBemDin1045_1:
        code = k.Schub1045NPlatte();
        break;
    case kBemEc2:
        code = k.SchubEC2Platte();
        break;
    case kBemSia262:
        code = k.SchubSIAPlatte();
        break;
    case kBemEc2De:
        code = k.SchubEC2NADEPlatte();
        break;
    case kBemEc2F:
        code = k.SchubEC2NA12Platte();
        break;
    case kBemEc2Gb:
        code = k.SchubEC2NA13Platte();
        break;
    default:
        // DIN 1045 has no slab shear check of its own here.
        return 1;
    }
    if (code != 0) return 1;

    const double* s = k.m_schuberg;
    const int von[] = {0, 4, 8, 13, 5, 6, 7, 15, 17, 18, 1, -1, 2, 3, 12, 16, 19, 20};
    for (int i = 0; i < 18; ++i)
        if (von[i] >= 0) erg20[i] = s[von[i]];
    zustand = 0;
    return 0;
}

int CFlaeBemQuerschnitt::SchubBalken(int& zustand, double* erg30) {
    CSTB3D& k = m_kern;
    int code = 0;
    switch (m_Norm) {
    case kBemDin1045:
        code = k.Schub1045();
        break;
    case kBemDin1045_1:
        code = k.Schub1045N();
        break;
    case kBemEc2:
        code = k.SchubEC2();
        break;
    case kBemSia262:
        code = k.SchubSIA();
        break;
    case kBemEc2De:
        code = k.SchubEC2NADE();
        break;
    case kBemEc2F:
        code = k.SchubEC2NA12();
        break;
    case kBemEc2Gb:
        code = k.SchubEC2NA13();
        break;
    default:
        return 1;
    }
    if (code != 0) return 1;
    std::copy(k.m_schuberg, k.m_schuberg + kSchubWerteBalken, erg30);
    zustand = 0;
    return 0;
}

int CFlaeBemQuerschnitt::BerechneBiegungKraefte(int norm, int qtyp, int ibeton, int istahl, int stabart,
                                                const double* abm, int asmin, int nlf, const double* lastfaelle,
                                                int& zustand, double* as4, const double* quer, double* kraefte3) {
    assert(kraefte3);
    std::fill(kraefte3, kraefte3 + 3, 0.0);
    if (BerechneBiegung(norm, qtyp, ibeton, istahl, stabart, abm, asmin, nlf, lastfaelle, zustand, as4, quer) != 0)
        return 1;
    std::copy(m_kern.m_erg, m_kern.m_erg + 3, kraefte3);
    return 0;
}

void CFlaeBemQuerschnitt::MergeDirections(const double* as1, int zustand1, const double* as2, int zustand2,
                                          double* aus4) {
    assert(as1 && as2 && aus4);
    std::fill(aus4, aus4 + 4, 0.0);
    auto beitrag = [&](const double* as, int zustand) {
        for (int i = 0; i < 4; ++i) {
            const bool traegt = (zustand == -1) ? i < 2 : (zustand >= 1 && zustand <= 4 && i == zustand - 1);
            if (traegt) aus4[i] = std::max(aus4[i], as[i]);
        }
    };
    beitrag(as1, zustand1);
    beitrag(as2, zustand2);
}

double CFlaeBemQuerschnitt::SollSicherheit(int norm) {
    if (norm == kBemDin1045) return 0.0;
    return KernelHasMaterials(norm) ? 1.0 : -1.0;
}

void CFlaeBemQuerschnitt::ScaleLoadCases(double faktor) {
    for (Lastfall& l : m_lastfaelle)
        for (double& w : l.werte) w *= faktor;
}
