#pragma once
// Pieces the checks of every design code share.
#include <algorithm>
#include <cmath>

#include "pexacalc/PexaCalc.h"
#include "pexacalc/PexaGeometry.h"
#include "pexacalc/PexaText.h"

namespace pexa_detail {

// The record's units (cm, cm², cm²/m, MN/m²) and the SI units the checks
// compute in (m, m², m²/m, kN/m²): converted where the record is read or written.
inline constexpr double CmZuM(double cm) { return cm / 100.0; }
inline constexpr double MZuCm(double m) { return m * 100.0; }
inline constexpr double Cm2ZuM2(double cm2) { return cm2 * 0.0001; }
inline constexpr double M2ZuCm2(double m2) { return m2 * 10000.0; }
inline constexpr double MnZuKn(double mnJeM2) { return mnJeM2 * 1000.0; }

// A perimeter at a distance from the loaded area.
struct Rundschnitt {
    double u = 0.0;      // length less what openings shadow [m]
    double aload = 0.0;  // the loaded area [m²]; 0 unless the areas were asked for
    double acrit = 0.0;  // the area the perimeter encloses outside it [m²]; likewise
    double d = 0.0;      // the mean effective depth it was built with [m]
};

// Measures the perimeters of one record on what the geometry reads of it,
// taken once (PexaRundschnittAuszug): the record keeps its own outline, depth
// and areas. Measuring rewrites only the measurer's own outline.
class Rundschnittmesser {
public:
    Rundschnittmesser(const PexaEingabe& ein, const PexaErgebnis& erg) : m_auszug(PexaRundschnittAuszug(ein, erg)) {}

    // The perimeter at k x d from the loaded area (k <= 0: at kcrit); V [kN]
    // is the load of the load case (SIA 262 only); with flaechen its areas.
    Rundschnitt Miss(double V, double k, bool flaechen) const {
        const double u = RechneRundschnitt(m_auszug, V, k, flaechen ? 1 : 0);
        Rundschnitt rs;
        rs.u = CmZuM(u);
        rs.d = CmZuM(m_auszug.erg.dm);
        if (flaechen) rs.aload = Cm2ZuM2(m_auszug.erg.Aload), rs.acrit = Cm2ZuM2(m_auszug.erg.Acrit);
        return rs;
    }

private:
    mutable PexaCalcRecord m_auszug;  // rewritten by every measurement
};

// One perimeter of the record, measured as above.
inline Rundschnitt MissRundschnitt(const PexaEingabe& ein, const PexaErgebnis& erg, double V, double k, bool flaechen) {
    return Rundschnittmesser(ein, erg).Miss(V, k, flaechen);
}

inline void LeereReihen(PexaErgebnis& erg) {
    std::fill(std::begin(erg.AswReihe), std::end(erg.AswReihe), 0.0);
    std::fill(std::begin(erg.uReihe), std::end(erg.uReihe), 0.0);
    std::fill(std::begin(erg.vEdReihe), std::end(erg.vEdReihe), 0.0);
    std::fill(std::begin(erg.lReihe), std::end(erg.lReihe), 0.0);
}

// Every check starts from cleared per-load-case results, so that what the
// governing load case does not compute is 0 and not a value of another one.
inline void BeginneNachweis(PexaErgebnis& erg) {
    LeereReihen(erg);
    erg.AnzReihen = 0;
    erg.Asw = erg.rhow = erg.rhowMin = erg.lw = erg.sw = erg.kappaA = erg.vRdcta = erg.u0 = erg.vEd0 = 0.0;
    erg.taur = erg.fakTau = erg.kappa1 = erg.kappa2 = 0.0;
    erg.sia = {};
    std::fill(std::begin(erg.nic), std::end(erg.nic), 0);
    std::fill(std::begin(erg.nDges), std::end(erg.nDges), 0);
    erg.ls = erg.ua = erg.lEinbau = 0.0;
    erg.nLeisten = erg.nC = erg.nD = 0;
}

// sin and cos of the bend-up angle by `Sauf`: 45°, 60°, vertical stirrups.
inline double SinAlpha(int sauf) { return sauf == 0 ? 0.707 : sauf == 1 ? 0.866 : 1.0; }
inline double CosAlpha(int sauf) { return sauf == 0 ? 0.707 : sauf == 1 ? 0.5 : 0.0; }

// Refuses longitudinal reinforcement that gives no ratio: raising it never
// ends and the resistance without shear reinforcement would be 0.
inline bool BewehrungVorhanden(const PexaErgebnis& erg, int lf) {
    if (erg.asx0 > 0.0 && erg.asy0 > 0.0) return true;
    PexaMessage(PexaFormat("Pe1045",
                           "Die Längsbewehrung as,x = %.2f, as,y = %.2f cm²/m der Einwirkung %d ergibt keinen "
                           "Bewehrungsgrad: der Durchstanznachweis ist so nicht möglich.",
                           erg.asx0, erg.asy0, lf + 1));
    return false;
}

// One raising of the longitudinal bars by 0.5 %; false (with the message)
// once the bound is reached.
inline bool Erhoehe(PexaErgebnis& erg, int& anzahl, int lf) {
    if (++anzahl > kPexaMaxErhoehungen) {
        PexaMessage(PexaFormat("Pe1045",
                               "Die Längsbewehrung der Einwirkung %d wurde %d-mal um 0,5 %% erhöht, ohne dass der "
                               "Nachweis erbracht oder der Grenzbewehrungsgrad erreicht wurde: die Berechnung wird "
                               "abgebrochen.",
                               lf + 1, kPexaMaxErhoehungen));
        return false;
    }
    erg.asx0 *= 1.005;
    erg.asy0 *= 1.005;
    erg.AsErh = 1;
    return true;
}

inline void MeldeSuchgrenze(int lf) {
    PexaMessage(PexaFormat("Pe1045",
                           "Der äußere Rundschnitt der Einwirkung %d liegt weiter als %d d von der Stütze entfernt: "
                           "die Berechnung wird abgebrochen.",
                           lf + 1, kPexaMaxSuchschritte / 20));
}

// The rows of shear reinforcement between the column and the outer perimeter
// at lw: a first row at c1 x dm when lw exceeds it, then m rows at the
// spacing sw, or one fixed second row.
struct Reihenplan {
    bool erste = false;
    bool festeZweite = false;
    int m = 0;
    int reihen = 0;
    double sw = 0.0;
};

inline Reihenplan PlaneReihen(double lw, double c1, double dm) {
    Reihenplan p;
    p.erste = lw > c1 * dm;
    const double rest = p.erste ? lw - c1 * dm : lw;
    if (rest > 1.5 * dm) {
        p.m = static_cast<int>((rest - 1.5 * dm) / (0.75 * dm)) + 1;
        p.sw = p.m > 1 ? (rest - 1.5 * dm) / p.m : 0.75 * dm;
    } else {
        p.m = 1;
        p.festeZweite = true;
    }
    p.reihen = (p.erste ? 1 : 0) + p.m;
    return p;
}

inline bool ReihenPassen(int reihen, int lf) {
    if (reihen <= kPexaMaxSchubreihen) return true;
    PexaMessage(PexaFormat("Pe1045",
                           "Die Schubbewehrung der Einwirkung %d bräuchte %d Reihen; mehr als %d Reihen werden nicht "
                           "ausgelegt (Abmessungen verändern).",
                           lf + 1, reihen, kPexaMaxSchubreihen));
    return false;
}

// Load increase factor from `fakt` of the load case, or the table value of the case.
inline double Lasterhoehung(const PexaEingabe& ein, int lf, const double tabelle[9]) {
    const double fakt = ein.fakt[lf].GetValue();
    if (std::fabs(fakt) > 0.001) return 1.0 + fakt / 100.0;
    return ein.Fall >= 0 && ein.Fall <= 8 ? tabelle[ein.Fall] : 1.0;
}

}  // namespace pexa_detail
