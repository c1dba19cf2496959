// Section and reinforcement set-up of the design record: outline, topping and
// holes from a section record, the reinforcement points placed along the edge
// rows and at the single bars, and the bottom and top design layers.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include <fmt/format.h>

#include "kernel/CMquer.h"
#include "kernel/CSPANNBETONBEMESSUNG.h"
#include "kernel/MaterialWerte.h"
#include "kernel/QuerWerte.h"
#include "kernel/Umriss.h"
#include "system/CallerMessages.h"

namespace {

// Generated outline points closer than this (cm) to their predecessor count as one.
constexpr double kDoppelpunkt = 0.001;
// Rows and single bars below this area (cm²) place no point.
constexpr double kMinAs = 0.1;

// SetzeQuer calls a generator for exactly these types, so the two lists must change together. For
// the rest, such as 0, 4 or 7, the copied point pairs stay the outline.
bool HasGenerator(int typ) { return typ < 0 || typ == 1 || typ == 2 || typ == 3 || typ == 5 || typ == 6; }

}  // namespace

// Takes over a section record and returns 0, or -1 with m_QuerFehler set. A negative faktor stops
// after the outline pairs are copied and leaves areas and reinforcement as they were.
// SetzeAusMquer, which does the rest, does not clear m_QuerFehler itself, so the reset here
// matters for a second run on the same object.
int CSPANNBETONBEMESSUNG::SetzeQuerAusCq(const CMquer& quer, double faktor, double kante_cm) {
    m_QuerFehler = 0;
    const std::string fehler = quer.CheckCounts();
    if (!fehler.empty()) {
        TellCaller(fehler);
        m_QuerFehler = 1;
        return -1;
    }
    // The copied pairs are the outline only where no generator rebuilds it.
    const int n = std::max(0, quer.neckp);
    if (n > kMaxUmriss && (faktor < 0.0 || !HasGenerator(quer.qtyp))) {
        TellCaller(fmt::format("Mehr als {} Umrisspunkte", kMaxUmriss));
        m_QuerFehler = 1;
        return -1;
    }
    // Where a generator follows, surplus pairs are allowed because SetzeQuer reads the record
    // again; the cut keeps this copy inside the arrays.
    m_NeckF = std::min(n, kMaxUmriss);
    m_NeckA = 0;
    for (int i = 0; i < m_NeckF; ++i) {
        m_YquerF[i] = quer.werte[2 * i];
        m_ZquerF[i] = quer.werte[2 * i + 1];
    }
    if (faktor < 0.0) return 0;

    double umfang = 0.0;
    // Coordinates are in cm, so a rectangle of 30 by 50 yields 0.15 m² and 1.6 m. When a generator
    // runs, SetzeQuer overwrites both; for the other types these values remain.
    m_A[0] = PolyFlaeche(m_NeckF, m_YquerF, m_ZquerF, umfang) * 0.0001;
    m_U[0] = umfang * 0.01;
    m_Aufb = 0;
    m_NeckA = 0;
    m_A[1] = 0.0;
    m_U[1] = 0.0;
    m_Qtyp = quer.qtyp;
    return SetzeAusMquer(quer, faktor, kante_cm);
}

// The steps build on each other: holes are stored before SetzeQuer because it resolves them
// against the finished outline, and SetzeSchlaffUm needs that outline as well as the rows copied
// by SetzeSchlaff. The steps report trouble through m_QuerFehler; their return values are ignored
// here.
int CSPANNBETONBEMESSUNG::SetzeAusMquer(const CMquer& quer, double faktor, double kante_cm) {
    m_Norm = quer.norm;
    m_BetGuete[0] = quer.ibeton;
    m_BetGuete[1] = quer.iaufbeton;
    m_KsZeit[0] = 0.0;
    m_KernStahl = quer.istahl;
    m_fcm = HoleBetonWert(m_Norm, m_BetGuete[0], kBetonFcm, 1, 0, m_FaktorBeton, m_Kern.m_aussergew);

    m_Kern.SetzeKernquerschnitt(quer);
    // Cleared first because the placement below is skipped after an outline error, and the bars of
    // an earlier section would otherwise still count.
    m_NSb = 0;
    SetzeAussparungen(quer.nausp, quer.ausptyp, quer.auspanz, &quer.auspwerte[0][0]);
    SetzeQuer(quer.qtyp, 0, quer.neckp, quer.werte);
    SetzeSchlaff(quer.nkant, quer.kstahl, quer.kwert2, quer.kgruppe, quer.kstab, quer.kwert5, quer.kwert6, quer.ke,
                 quer.kas, quer.kc0, quer.kwert9, quer.kwert10, quer.nstab, quer.stab1, quer.stab2, quer.stab3,
                 quer.stabi1, quer.stabi2, quer.stabi3, quer.stab4, quer.stab5);
    if (!m_QuerFehler) SetzeSchlaffUm(faktor, kante_cm);

    m_NKs = quer.nkriech;
    m_Zement = quer.zement;
    for (int j = 0; j < m_NKs; ++j) {
        m_RH[j] = quer.rh[j];
        m_tks[j] = quer.tks[j];
        m_t0[j] = quer.t0[j];
        m_ts[j] = quer.ts[j];
    }
    for (int j = 0; j < m_NKs; ++j) KriechenSchwinden(j);

    m_NKern = std::min(quer.ntors, CSTB3D::kMaxKern);
    m_KernT = quer.teff;
    for (int i = 0; i < m_NKern; ++i) {
        m_KernY[i] = quer.ytors[i];
        m_KernZ[i] = quer.ztors[i];
    }
    m_KernZwang = quer.schub5;
    m_KernIwk = m_Steuer[3];
    m_KernSchub1 = quer.balken;
    m_KernSchub2 = quer.schub4;
    m_KernCotTheta = quer.cottheta;
    m_KernSchub8 = quer.schub8;
    return m_QuerFehler ? -1 : 0;
}

// werte is one flat block with kAuspPunkte values per hole, so the rows of the record must have
// exactly this width. A negative count gives no holes, and a surplus is cut off at kMaxAusp.
int CSPANNBETONBEMESSUNG::SetzeAussparungen(int anzahl, const int* typ, const int* punkte, const double* werte) {
    const int n = std::max(0, std::min(anzahl, kMaxAusp));
    for (int i = 0; i < n; ++i) {
        m_AuspTyp[i] = typ[i];
        m_AuspNein[i] = punkte[i];
        std::copy(werte + i * kAuspPunkte, werte + (i + 1) * kAuspPunkte, m_AuspWerte[i]);
    }
    m_Nausp = n;
    return 0;
}

// Stores generated points as the outline without repeated ones. Each point is compared with the
// generated point before it, even if that one was left out itself. With no points it returns true
// and touches nothing, so the caller has to reset m_NeckF.
bool CSPANNBETONBEMESSUNG::UmrissAusPunkten(const double* y, const double* z, int n) {
    if (n <= 0) return true;
    m_YquerF[0] = y[0];
    m_ZquerF[0] = z[0];
    int k = 1;
    for (int j = 1; j < n; ++j) {
        if (std::hypot(y[j] - y[j - 1], z[j] - z[j - 1]) < kDoppelpunkt) continue;
        if (k >= kMaxUmriss) {
            TellCaller(fmt::format("Mehr als {} Umrisspunkte", kMaxUmriss));
            m_QuerFehler = 1;
            return false;
        }
        m_YquerF[k] = y[j];
        m_ZquerF[k] = z[j];
        ++k;
    }
    m_NeckF = k;
    return true;
}

// Returns 0 in every case; failures show in m_QuerFehler. The generators put the outline into the
// first n entries of y and z and, if start is not negative, nZusatz topping points from start on.
int CSPANNBETONBEMESSUNG::SetzeQuer(int typ, int aufbeton, int anzahl, const double* werte) {
    // Room for a general section of 100 points or an outline with its topping.
    double y[kUmrissMaxPunkte + 4] = {};
    double z[kUmrissMaxPunkte + 4] = {};
    int start = -1, n = 0, nZusatz = 0;
    // The control value is the generators' option: their subdivision points.
    const int option = m_Steuer[1];
    bool erzeugt = true;
    if (typ == 1)
        UmrissRechteck(option, werte, y, z, start, n, nZusatz, option);
    else if (typ == 2)
        UmrissPlattenbalken(option, werte, y, z, start, n, nZusatz, option);
    else if (typ == 3)
        UmrissKreis(option, werte, y, z, start, n, nZusatz);
    else if (typ == 5)
        UmrissDoppelT(option, werte, y, z, start, n, nZusatz, option);
    else if (typ == 6 || typ < 0)
        UmrissPolygon(option, anzahl, werte, y, z, start, n, nZusatz);
    else
        erzeugt = false;

    if (erzeugt && UmrissAusPunkten(y, z, n)) {
        if (n <= 0) m_NeckF = 0;
        m_NeckA = (start >= 0) ? std::min(nZusatz, kMaxUmriss) : 0;
        for (int i = 0; i < m_NeckA; ++i) {
            m_YquerA[i] = y[start + i];
            m_ZquerA[i] = z[start + i];
        }
        double umfang = 0.0;
        m_A[0] = PolyFlaeche(m_NeckF, m_YquerF, m_ZquerF, umfang) * 0.0001;
        m_U[0] = umfang * 0.01;
        if (aufbeton >= 1) {
            m_A[1] = PolyFlaeche(m_NeckA, m_YquerA, m_ZquerA, umfang) * 0.0001;
            m_U[1] = umfang * 0.01;
        } else {
            m_A[1] = m_U[1] = 0.0;
        }
    }
    m_Qtyp = std::abs(typ);
    m_Aufb = aufbeton;

    // Polygon holes bring their point count; circles and rectangles get theirs.
    for (int k = 0; k < m_Nausp; ++k) m_AuspNpkt[k] = m_AuspNein[k];
    // Runs for types without a generator too, because their holes refer to the copied outline. The
    // second condition keeps an earlier outline error from being followed by another message.
    if (UmrissAussparungen(m_Nausp, m_AuspTyp, &m_AuspWerte[0][0], m_AuspNpkt, &m_AuspY[0][0], &m_AuspZ[0][0],
                           m_YquerF, m_ZquerF, m_NeckF) != 0 &&
        !m_QuerFehler) {
        TellCaller("Querschnittsdaten fehlerhaft: eine Aussparung bezieht sich auf einen Punkt außerhalb des "
                   "Umrisses.");
        m_QuerFehler = 1;
    }
    return 0;
}

// Keeps the rows and bars as given, with areas in cm², because both SetzeSchlaffUm and
// SetzeBewehrungslagen read them later.
int CSPANNBETONBEMESSUNG::SetzeSchlaff(int nRand, const int* stahl, const int* nr, const int* gruppe, const int* dm,
                                       const int* fall, const int* flag, const double* e, const double* as,
                                       const double* c0, const double* w4, const double* w5, int nEinzel,
                                       const double* y, const double* z, const double* asEinzel,
                                       const int* stahlEinzel, const int* gruppeEinzel, const int* i3,
                                       const double* w4Einzel, const double* w5Einzel) {
    m_NRand = std::max(0, std::min(nRand, kMaxReihen));
    for (int k = 0; k < m_NRand; ++k) {
        m_RandStg[k] = stahl[k];
        m_RandNr[k] = nr[k];
        m_RandGruppe[k] = gruppe[k];
        m_RandDm[k] = dm[k];
        m_RandFall[k] = fall[k];
        m_RandFlag[k] = flag[k];
        m_RandE[k] = e[k];
        m_RandAs[k] = as[k];
        m_RandC0[k] = c0[k];
        m_RandW4[k] = w4[k];
        m_RandW5[k] = w5[k];
    }
    m_NEinzel = std::max(0, std::min(nEinzel, kMaxReihen));
    for (int k = 0; k < m_NEinzel; ++k) {
        m_EinzelY[k] = y[k];
        m_EinzelZ[k] = z[k];
        m_EinzelAs[k] = asEinzel[k];
        m_EinzelStg[k] = stahlEinzel[k];
        m_EinzelGruppe[k] = gruppeEinzel[k];
        m_EinzelI3[k] = i3[k];
        m_EinzelW4[k] = w4Einzel[k];
        m_EinzelW5[k] = w5Einzel[k];
    }
    return 0;
}

// Turns rows and single bars into points and returns their number. faktor scales every area, with
// 0 meaning unscaled. Positions stay in cm, while areas are converted to m² at the end. After a
// stop for lack of room the points placed so far remain, and SetzeAusMquer returns -1.
int CSPANNBETONBEMESSUNG::SetzeSchlaffUm(double faktor, double kante_cm) {
    const double f = (faktor == 0.0) ? 1.0 : faktor;
    const int anzStaehle = std::min(HoleAnzahlStaehle(m_Norm), kMaxStaehle);
    for (int k = 0; k < anzStaehle; ++k) m_Sb_Stsor[k] = -1;
    std::fill(std::begin(m_Sb_Stgru), std::end(m_Sb_Stgru), -1);
    auto stahlBenutzt = [&](int stahl) {
        if (stahl >= 0 && stahl < kMaxStaehle) m_Sb_Stsor[stahl] = 1;
    };

    double zmin = 1e10;
    for (int i = 0; i < m_NeckF; ++i) zmin = std::min(zmin, m_ZquerF[i]);
    if (kante_cm != 0.0) zmin = kante_cm;

    int j = 0;
    // A placement that does not fit the 100 points stops the set-up: a
    // section without some of its bars must not be designed.
    auto zuViele = [&](const char* text) {
        TellCaller(text);
        m_QuerFehler = 1;
    };
    auto punkt = [&](int k, double y, double z, double a) {
        m_Sb_Y[j] = y;
        m_Sb_Z[j] = z;
        m_Sb_A[j] = a;
        m_Sb_Stg[j] = m_RandStg[k];
        m_Sb_Stgru[j] = m_RandGruppe[k];
        ++j;
    };
    for (int k = 0; k < m_NRand && !m_QuerFehler; ++k) {
        // Rows follow the outline edge by edge; the last row closes the outline.
        const int p1 = k;
        const int p2 = (k == m_NRand - 1) ? 0 : k + 1;
        if (m_RandAs[k] < kMinAs) continue;
        double ya = 0.0, za = 0.0, ye = 0.0, ze = 0.0, dy = 0.0, dz = 0.0;
        const int n = TrafoKante(m_YquerF[p1], m_ZquerF[p1], m_YquerF[p2], m_ZquerF[p2], ya, za, ye, ze, dy, dz,
                                 m_RandC0[k], m_RandE[k], m_RandFlag[k]);
        if (n < 0) continue;
        stahlBenutzt(m_RandStg[k]);
        // The y axis is mirrored against the result of TrafoKante. The step dy must change sign
        // with the ends, or the points of case 4 would run away from ye.
        ya = -ya;
        ye = -ye;
        dy = -dy;
        // With an edge given, rows of groups 1 and 2 no longer follow their outline edge but lie
        // level. For a kante_cm of -60 and a C0 of 4, group 1 goes to z = -4 and group 2 to z =
        // -56. dz is zeroed so that the points of case 4 keep that height.
        if (kante_cm != 0.0) {
            if (m_RandGruppe[k] == 1) {
                za = ze = -m_RandC0[k];
                dz = 0.0;
            } else if (m_RandGruppe[k] == 2) {
                za = ze = zmin + m_RandC0[k];
                dz = 0.0;
            }
        }
        const double as = f * m_RandAs[k];
        // Points the row will need, checked before the first is written so that a row is placed
        // whole or not at all. With 99 points placed and room for 100, a case 3 row is refused.
        // Case 4 with n = 0 needs none and never reaches the division by n.
        const int bedarf = (m_RandFall[k] == 3) ? 2 : (m_RandFall[k] == 4) ? n : 1;
        if (m_RandFall[k] >= 0 && m_RandFall[k] <= 4 && bedarf > 0 && j + bedarf > kMaxSb) {
            zuViele("zu viele Bewehrungspunkte");
            break;
        }
        // The area goes to the start, the middle or the end of the row, half to each end, or
        // evenly over n points. In case 4 an area of 12 with n = 4 gives 3 per point, the last one
        // at ya + 3 * dy.
        switch (m_RandFall[k]) {
        case 0:
            punkt(k, ya, za, as);
            break;
        case 1:
            punkt(k, (ya + ye) / 2.0, (za + ze) / 2.0, as);
            break;
        case 2:
            punkt(k, ye, ze, as);
            break;
        case 3:
            punkt(k, ya, za, as / 2.0);
            punkt(k, ye, ze, as / 2.0);
            break;
        case 4:
            for (int i = 0; i < n; ++i) punkt(k, ya + i * dy, za + i * dz, as / n);
            break;
        default:
            break;
        }
    }
    for (int k = 0; k < m_NEinzel && !m_QuerFehler; ++k) {
        if (m_EinzelAs[k] < kMinAs) continue;
        if (j >= kMaxSb) {
            zuViele("zu viele Einzelstäbe");
            break;
        }
        // A single bar's steel needs its material as much as a row's does.
        stahlBenutzt(m_EinzelStg[k]);
        m_Sb_Y[j] = m_EinzelY[k];
        m_Sb_Z[j] = m_EinzelZ[k];
        m_Sb_A[j] = f * m_EinzelAs[k];
        m_Sb_Stg[j] = m_EinzelStg[k];
        m_Sb_Stgru[j] = m_EinzelGruppe[k];
        ++j;
    }
    for (int i = 0; i < j; ++i) m_Sb_A[i] *= 0.0001;
    m_NSb = j;
    return j;
}

// Fills m_Lagen in pairs, the even slot for group 1 and the odd one for group 2. If several rows
// share a group, the last one wins. Without rows it returns -1; if no row belongs to either group
// it returns 0 with all entries zero.
int CSPANNBETONBEMESSUNG::SetzeBewehrungslagen() {
    std::fill(std::begin(m_Lagen), std::end(m_Lagen), 0.0);
    if (m_NRand <= 0) return -1;
    double lage[2] = {}, abstand[2] = {};
    int stab[2] = {}, vorhanden[2] = {};
    for (int k = 0; k < m_NRand; ++k) {
        const int s = m_RandGruppe[k] - 1;
        if (s < 0 || s > 1) continue;
        lage[s] = m_RandC0[k];
        abstand[s] = m_RandE[k];
        stab[s] = m_RandDm[k];
        vorhanden[s] = 1;
    }
    if (!vorhanden[0] && !vorhanden[1]) return 0;
    for (int s = 0; s < 2; ++s) {
        const double dm = HoleStabDurchmesser(stab[s], 0, 1);
        m_Lagen[s] = lage[s];
        m_Lagen[2 + s] = dm;
        // Half the diameter comes off the C0 value: 4.0 with a diameter of 1.2 leaves 3.4.
        m_Lagen[4 + s] = lage[s] - dm / 2.0;
        m_Lagen[6 + s] = abstand[s];
        // The added fractions leave the whole part intact: number 12 is stored as 12.1 and a
        // present group as 1.000001, so cutting off the decimals gives back 12 and 1.
        m_Lagen[10 + s] = stab[s] + 0.1;
        m_Lagen[12 + s] = vorhanden[s] + 0.000001;
    }
    m_Lagen[8] = 0.0;
    m_Lagen[9] = 0.001;
    return 0;
}
