// The numeric blocks of a beam check in the report: strains, lever arm,
// stresses, safety or reinforcement groups; the shear block and the crack
// block of the design code. All values come from the check's design record.
#include <cmath>
#include <cstdlib>

#include "kernel/CSPANNBETONBEMESSUNG.h"
#include "kernel/KernelHelpers.h"
#include "kernel/KernelRtf.h"
#include "kernel/MaterialWerte.h"
#include "rovacalc/RovaRecord.h"
#include "rovacalc/RovaChecks.h"
#include "rovacalc/RovaEdgeBars.h"
#include "rovacalc/RovaReport.h"
#include "rovacalc/RovaShearBox.h"
#include "system/FormatText.h"

namespace {

// Report classes of the kernel's checks.
constexpr int kKlasseSpannungen = 2;
constexpr int kKlasseSicherheit = 3;
constexpr int kKlasseBemessung = 4;
constexpr int kArtSchub = 1;
constexpr int kArtZustandI = 3;
constexpr int kArtZustandII = 4;
constexpr int kArtRiss = 5;
// The action of a collective that is quasi-permanent ("Ed,perm").
constexpr int kGruppeQuasiStaendig = 2;
// The shear block's lever arm (m) and strut angle of the beam routines.
constexpr int kBlockHebelarm = 24;
constexpr int kBlockCotTheta = 0;
// The acting shear force and the torsional resistance (kN, kNm) of the beam routines.
constexpr int kBlockVEd = 14;
constexpr int kBlockTRdMax = 20;
// Torsion of the beam routines: f_yd (MN/m²), t_ef (m), A_k (m²), the links
// from T_Ed and their minimum per leg (cm²/m).
constexpr int kBlockFyd = 1;
constexpr int kBlockTef = 7;
constexpr int kBlockAk = 16;
constexpr int kBlockAswT = 21;
constexpr int kBlockAswTMin = 27;

std::string T(std::string_view german) { return RovaReportWriter::T(german); }

// A line that heads the lines below it: kept on the page of the next line.
std::string Kopf(std::string_view german) { return "\\keepn " + T(german); }

const CSPANNBETONBEMESSUNG& record(int j) { return g_RovaBemessung[j]; }

double block(int j, int i) { return RovaSchubBlock(record(j), i); }

const char* const kAusreichend = "\\b vorhandene Bewehrung ausreichend";
const char* const kBemessen = "\\b Bewehrung bemessen";

// What group g (1 bottom, 2 top) needs: a circle's or ring's group is its
// bars, one to a segment, so its areas are one bar's.
std::string groupRequired(int g, bool jeStab, double value) {
    return FormatTextV(T(jeStab ? (g == 1 ? " ⇒ erf. As je Stab in Gruppe %d (unten)= %.2f cm²"
                                          : " ⇒ erf. As je Stab in Gruppe %d (oben)= %.2f cm²")
                                : (g == 1 ? " ⇒ erf. As in Gruppe %d (unten)= %.2f cm²"
                                          : " ⇒ erf. As in Gruppe %d (oben)= %.2f cm²")),
                       g, value);
}

// What the group needs beside what it holds (a, none when 0).
std::string groupArea(int g, bool jeStab, double a, double value) {
    std::string text = groupRequired(g, jeStab, value);
    if (a > 0.0)
        text += FormatTextV(T(jeStab ? " %s vorh. As je Stab = %.2f cm²" : " %s vorh. As = %.2f cm²"),
                            value <= a + 0.005 ? "≤" : ">", a);
    return text;
}

// The group's status line and its verdict: what it needs beside what it
// holds, or, where it needs more, the designed area beside the bars it
// starts from; at a state the section cannot take (not bemessbar) no
// reinforcement to lay.
void groupStatus(RovaReportWriter& w, int g, bool jeStab, bool bemessbar, double a, bool ok, double value) {
    std::string comparison = FormatTextV(
        T(jeStab ? (g == 1 ? "erf. A{\\sub s} je Stab unten = %.2f cm²" : "erf. A{\\sub s} je Stab oben = %.2f cm²")
                 : (g == 1 ? "erf. A{\\sub s} unten = %.2f cm²" : "erf. A{\\sub s} oben = %.2f cm²")),
        value);
    if (!bemessbar) {
        // The design's area at a state the section cannot take (the
        // design state below says why): no reinforcement to lay.
        w.VerdictParagraph(T("\\cf6 \\b Bemessung nicht erfüllt") + groupArea(g, jeStab, a, value));
        comparison += T(" (Bemessungszustand nicht zulässig)");
        w.Verdict(comparison, false);
        return;
    }
    if (ok) {
        w.VerdictParagraph(T(kAusreichend) + groupArea(g, jeStab, a, value));
        if (a > 0.0)
            comparison += FormatTextV(T(jeStab ? " %s vorh. A{\\sub s} je Stab = %.2f cm²" : " %s vorh. A{\\sub s} = %.2f cm²"),
                                      value <= a + 0.005 ? "≤" : ">", a);
    } else {
        std::string text = T(kBemessen) + groupRequired(g, jeStab, value);
        if (a > 0.0)
            text += FormatTextV(T(jeStab ? " (vorh. As je Stab = %.2f cm² wird erhöht)" : " (vorh. As = %.2f cm² wird erhöht)"), a);
        w.VerdictParagraph(text);
        comparison += T(" bemessen");
        if (a > 0.0)
            comparison += FormatTextV(
                T(jeStab ? " (vorh. A{\\sub s} je Stab = %.2f cm² wird erhöht)" : " (vorh. A{\\sub s} = %.2f cm² wird erhöht)"), a);
    }
    w.Verdict(comparison, true);
}

// One reinforcement group of a design check: values g (group index), f
// (factor), r (required area, the group's) from the kernel, a what the
// group holds, its records' areas summed (shown beside what it needs). The
// kernel designs only the edge bars marked to be increased (property 1
// bottom, 2 top): the area they hold is where the design starts and the
// required area is its result. Where that exceeds what the bars hold it is
// shown as designed and the check holds; bars not marked to be increased are
// never designed, and a section they do not carry fails in the kernel
// (failedCheck). A circle's or ring's areas are per bar (jeStab).
void group(RovaReportWriter& w, const CRovaCalcData::RovaErg& e, double gWert, double f, double r, double a, bool same,
           bool maxPassRan, bool jeStab, bool bemessbar) {
    const int g = RoundToInt(gWert) + 1;
    if (g != 1 && g != 2) return;
    if (f <= 1e-5) return;
    auto factorLine = [&](double shown) { w.Paragraph(0, FormatTextV(T("Gruppe %d Faktor = %.4f"), g, shown)); };
    auto status = [&](bool ok, double value) { groupStatus(w, g, jeStab, bemessbar, a, ok, value); };
    const bool abweichend = a > 0.0 && std::fabs(r - f * a) > 0.01;
    if (f > 1.0) {
        if (abweichend && same) {
            factorLine(r / a);
            status(!(r / a > 1.0), r);
        } else if (abweichend) {
            factorLine(f);
            status(false, f * a);
        } else {
            factorLine(f);
            status(false, r);
        }
        return;
    }
    factorLine(abweichend && same && !maxPassRan ? f * r / a : f);
    if (maxPassRan) {
        w.Paragraph(0, g == 1 ? FormatTextV(T(jeStab ? "\\b minimal einzulegende Bewehrung je Stab (unten) as= %.2lf cm²"
                                                     : "\\b minimal einzulegende Bewehrung (unten) as= %.2lf cm²"),
                                            e.m_G1erfAs)
                              : FormatTextV(T(jeStab ? "\\b minimal einzulegende Bewehrung je Stab (oben) as= %.2lf cm²"
                                                     : "\\b minimal einzulegende Bewehrung (oben) as= %.2lf cm²"),
                                            e.m_G2erfAs));
    } else if (abweichend && same) {
        status(!(f * r / a >= 1.0), f * r);
    } else if (abweichend) {
        status(true, f * a);
    } else {
        status(true, r);
    }
}

// "erfüllt" or, in red, "nicht erfüllt".
std::string Urteil(bool ok) { return T(ok ? "erfüllt" : "\\cf6 nicht erfüllt"); }
const char* Vergleich(bool ok) { return ok ? "≤" : ">"; }

// The longitudinal reinforcement of a column against the largest its code
// allows, all bars together against the gross concrete area: EN 1992-1-1
// 9.5.2 (3) recommends 0.04 A_c outside laps; the German annex (NA 9.5.2
// (3)) and DIN 1045-1 13.5.2 (2) allow 0.09 A_c, laps included. The French
// and British annexes and SIA 262 are not checked here.
void columnMaximum(RovaReportWriter& w, const CSPANNBETONBEMESSUNG& rec) {
    double anteil = 0.0;
    const char* quelle = "";
    switch (rec.m_Norm) {
        case kBemEc2: anteil = 0.04, quelle = "EN 1992-1-1 9.5.2 (3), außerhalb von Stößen"; break;
        case kBemEc2De: anteil = 0.09, quelle = "EC2 NA (DE) 9.5.2 (3)"; break;
        case kBemDin1045_1: anteil = 0.09, quelle = "DIN 1045-1 13.5.2 (2)"; break;
        default: return;
    }
    const CSPANNBETONBEMESSUNG::Bemessungszustand& z = rec.m_BemZustand;
    const double ac = rec.m_Kern.m_abeton * 1e4;
    if (!(ac > 0.0)) return;
    const double as = z.asZug + z.asDruck, asMax = anteil * ac;
    const bool ok = as <= asMax + 0.005;
    const std::string text =
        FormatTextV(T("Druckglied: A{\\sub s} = %.2f cm² = %.2f %% A{\\sub c} %s A{\\sub s,max} = %.2f A{\\sub c} = %.2f cm²"),
                    as, 100.0 * as / ac, Vergleich(ok), anteil, asMax);
    w.Verdict(text, ok);
    w.VerdictParagraph((ok ? std::string() : std::string("\\cf6 ")) + text + " (" + T(quelle) + "): " + Urteil(ok));
}

// The state a design check reached at its required reinforcement and the
// bounds of a member in bending there: the tension steel yields (else the
// design tables call for compression reinforcement), and the bars stay
// within A_s,max of the code.
void designState(RovaReportWriter& w, const CSPANNBETONBEMESSUNG& rec) {
    const CSPANNBETONBEMESSUNG::Bemessungszustand& z = rec.m_BemZustand;
    if (!z.gerechnet) return;
    const bool fliesst = z.epsS >= z.epsYd;
    w.Paragraph(0, FormatTextV(T("Bemessungszustand:\t\tx/d = %.2f\tε{\\sub s} = %.2f ‰ %s ε{\\sub yd} = %.2f ‰"), z.xd,
                               z.epsS, fliesst ? "≥" : "<", z.epsYd));
    if (z.stuetze) {
        w.Paragraph(0, T("Druckglied (e{\\sub d}/h ≤ 3.5): die Grenzen eines Biegebauteils für x/d und A{\\sub s,max} "
                         "gelten nicht"));
        columnMaximum(w, rec);
        return;
    }
    const std::string fliessen =
        FormatTextV(T("x/d = %.2f %s %.2f: ε{\\sub s} = %.2f ‰ %s ε{\\sub yd} = %.2f ‰"), z.xd, fliesst ? "≤" : ">",
                    z.XdFliessgrenze(), z.epsS, fliesst ? "≥" : "<", z.epsYd);
    w.Verdict(fliessen, fliesst);
    w.VerdictParagraph(fliesst ? fliessen + T(": die Zugbewehrung fließt, ") + Urteil(true)
                               : "\\cf6 " + fliessen +
                                     T(": die Zugbewehrung erreicht die Streckgrenze nicht, die Druckzone trägt das "
                                       "Moment nur mit Druckbewehrung: ") +
                                     Urteil(false));
    const char* quelle = "EN 1992-1-1 9.2.1.1 (3)";
    switch (rec.m_Norm) {
        case kBemEc2De: quelle = "EC2 NA (DE) 9.2.1.1 (3)"; break;
        case kBemDin1045_1: quelle = "DIN 1045-1 13.2.1"; break;
        case kBemSia262: quelle = "SIA 262 5.5.4.2"; break;
        default: break;
    }
    const bool inGrenze = z.InAsMax();
    // The bars laid: the design's area where it raises them, else the bars
    // as they lie (CSPANNBETONBEMESSUNG::TakeDesignState).
    const std::string was =
        z.asMaxSumme
            ? FormatTextV(T("A{\\sub s,vorh} = %.2f + %.2f = %.2f cm²"), z.asZug, z.asDruck, z.asZug + z.asDruck)
            : FormatTextV(T(z.asZug >= z.asDruck ? "A{\\sub s,vorh} (Zug) = %.2f cm²" : "A{\\sub s,vorh} (Druck) = %.2f cm²"),
                          std::max(z.asZug, z.asDruck));
    const std::string grenze = FormatTextV(T("%s %s A{\\sub s,max} = %.2f A{\\sub c} = %.2f cm²"), was,
                                           Vergleich(inGrenze), z.asMaxAnteil, z.asMax);
    w.Verdict(grenze, inGrenze);
    w.VerdictParagraph((inGrenze ? std::string() : std::string("\\cf6 ")) + grenze + " (" + quelle + "): " +
                       Urteil(inGrenze));
}

// The service stresses of a check against the limits of its code: the
// concrete in compression against k1 f_ck (EC2 7.2 (2) and (3), DIN 1045-1
// 11.1.2: 0.60 under the characteristic and 0.45 under the quasi-permanent
// combination), the steel against 0.80 f_yk (EC2 7.2 (5), DIN 1045-1
// 11.1.3); in state I also the concrete in tension against f_ctm (EC2 7.1
// (2)), beyond which the section cracks and state I no longer holds. SIA 262
// sets no such limits.
struct Spannungsgrenzen {
    bool ok = true;        // every limit holds
    bool gerissen = false;  // state I: the concrete's tension beyond f_ctm
};
Spannungsgrenzen stressLimits(RovaReportWriter& w, const RovaInput& d, const RovaResults& erg, int j, const double* v,
                              bool zustandI) {
    const CSPANNBETONBEMESSUNG& rec = record(j);
    if (rec.m_Norm == kBemSia262 || rec.m_Norm == kBemDin1045) {
        w.Paragraph(0, T("Grenzen der Spannungen im Gebrauchszustand: keine nach dieser Norm"));
        return {};
    }
    const bool din = rec.m_Norm == kBemDin1045_1;
    const int collective = erg.m_Nachweis.at(static_cast<std::size_t>(j)).m_Nummer / 100 - 1;
    const bool quasiStaendig = collective >= 0 && collective < static_cast<int>(d.m_RovaLastdaten.size()) &&
                               d.m_RovaLastdaten[static_cast<std::size_t>(collective)].Gruppe == kGruppeQuasiStaendig;
    const double fck = HoleBetonWert(rec.m_Norm, rec.m_BetGuete[0], 0, 1, 0, 1.0, 0);
    const double fctm = HoleBetonWert(rec.m_Norm, rec.m_BetGuete[0], 4, 1, 0, 1.0, 0);
    const double fyk = HoleStahlWert(rec.m_Norm, rec.m_KernStahl, 1, 0);
    const double k1 = quasiStaendig ? 0.45 : 0.60;
    const double druck = std::max(0.0, -v[22]);
    const bool betonOk = druck <= k1 * fck;
    w.Verdict(FormatTextV(T("|σ{\\sub c}| = %.2f MN/m² %s %.2f f{\\sub ck} = %.2f MN/m²"), druck, Vergleich(betonOk), k1,
                          k1 * fck),
              betonOk);
    w.Paragraph(0, FormatTextV(T("Betondruckspannung:\t\t|σ{\\sub c}| = %.2f MN/m² %s %.2f f{\\sub ck} = %.2f MN/m² (%s): "),
                               druck, Vergleich(betonOk), k1, k1 * fck,
                               din ? (quasiStaendig ? "DIN 1045-1 11.1.2 (2)" : "DIN 1045-1 11.1.2 (1)")
                                   : (quasiStaendig ? "EC2 7.2 (3)" : "EC2 7.2 (2)")) +
                       Urteil(betonOk));
    const bool stahlOk = v[23] <= 0.8 * fyk;
    w.Verdict(FormatTextV(T("σ{\\sub s} = %.1f MN/m² %s 0.80 f{\\sub yk} = %.1f MN/m²"), v[23], Vergleich(stahlOk), 0.8 * fyk),
              stahlOk);
    w.Paragraph(0, FormatTextV(T("Stahlspannung:\t\t\tσ{\\sub s} = %.1f MN/m² %s 0.80 f{\\sub yk} = %.1f MN/m² (%s): "), v[23],
                               Vergleich(stahlOk), 0.8 * fyk, din ? "DIN 1045-1 11.1.3" : "EC2 7.2 (5)") +
                       Urteil(stahlOk));
    bool zugOk = true;
    if (zustandI) {
        zugOk = v[21] <= fctm;
        w.Verdict(FormatTextV(T("σ{\\sub ct} = %.2f MN/m² %s f{\\sub ctm} = %.2f MN/m²"), std::max(0.0, v[21]),
                              Vergleich(zugOk), fctm),
                  zugOk);
        w.Paragraph(0, FormatTextV(T(zugOk ? "Betonzugspannung:\t\tσ{\\sub ct} = %.2f MN/m² ≤ f{\\sub ctm} = %.2f MN/m²: "
                                             "ungerissen, Zustand I gilt"
                                           : "\\cf6 Betonzugspannung:\t\tσ{\\sub ct} = %.2f MN/m² > f{\\sub ctm} = %.2f "
                                             "MN/m²: gerissen, Zustand I gilt nicht"),
                                   std::max(0.0, v[21]), fctm));
    }
    return {betonOk && stahlOk && zugOk, !zugOk};
}

// The material law the service stresses were computed with, as the kernel
// used it: linear-elastic with gamma_M = 1.0 (EC2 2.4.2.4 (2), 7.1, 7.2;
// DIN 1045-1 11.1), the concrete with E_cm or, under creep, E_cm / (1 + phi),
// the steel with E_s up to its yield strength.
void serviceLaw(RovaReportWriter& w, int j) {
    const CSPANNBETONBEMESSUNG& rec = record(j);
    if (rec.m_GebrauchEc <= 0.0) return;
    const bool din1045 = rec.m_Norm == kBemDin1045;
    std::string text = T("Werkstoffgesetz:\t\t\tlinear-elastisch, ");
    if (rec.m_GebrauchPhi > 0.0)
        text += FormatTextV("E{\\sub c,eff} = E{\\sub cm}/(1+φ) = %.0f MN/m² (φ = %.2f)", rec.m_GebrauchEc,
                            rec.m_GebrauchPhi);
    else
        text += FormatTextV(din1045 ? "E{\\sub b} = %.0f MN/m²" : "E{\\sub cm} = %.0f MN/m²", rec.m_GebrauchEc);
    if (rec.m_GebrauchEs > 0.0)
        text += FormatTextV(T(din1045 ? ", E{\\sub s} = %.0f MN/m² bis β{\\sub S} = %.0f MN/m²"
                                      : ", E{\\sub s} = %.0f MN/m² bis f{\\sub yk} = %.0f MN/m²"),
                            rec.m_GebrauchEs, rec.m_GebrauchFyk);
    w.Paragraph(0, text + ", γ{\\sub M} = 1.0");
}

// A check the kernel could not complete: its values are no result.
bool failedCheck(RovaReportWriter& w, int j) {
    switch (record(j).m_ErgStatus) {
        case kNachweisKernFehler:
            w.Verdict(T("der Querschnitt trägt die Schnittgrößen nicht"), false);
            w.VerdictParagraph(T("\\cf6 \\b Nachweis nicht erfüllt: der Querschnitt trägt die Schnittgrößen nicht, die "
                             "Bewehrung kann nicht erhöht werden"));
            return true;
        case kNachweisBewehrungsgrenze:
            w.Verdict(T("der Querschnitt trägt die Schnittgrößen auch mit 10 % Bewehrung nicht"), false);
            w.VerdictParagraph(T("\\cf6 \\b Nachweis nicht erfüllt: der Querschnitt trägt die Schnittgrößen auch mit 10 % "
                             "Bewehrung nicht"));
            return true;
        case kNachweisEingabeFehler:
            w.Verdict(T("Nachweis nicht geführt: der Querschnitt ist fehlerhaft"), false);
            w.VerdictParagraph(T("\\cf6 \\b Nachweis nicht geführt: der Querschnitt ist fehlerhaft"));
            return true;
        default: return false;
    }
}

// The minimum crack reinforcement of the bottom (0) or top (1) layer for its bar diameter.
double crackMinimum(int j, int layer) {
    const CSPANNBETONBEMESSUNG& rec = record(j);
    const double dm_cm = layer == 0 ? rec.m_Kern.m_dsu : rec.m_Kern.m_dso;
    const int index = HoleStabIndex(static_cast<int>(std::lround(dm_cm * 10.0)));
    return index >= 0 && index < 10 ? rec.m_AsRiss[layer][index] : 0.0;
}

// How the limit diameter of a layer came about: the diameter of the code's
// table at the steel stress the check took, and the diameter the check
// compares with the bars after modifying it for the tension zone (EC2
// 7.3.3 (2) eq. 7.6N, German annex eq. 7.7.1DE, DIN 1045-1 eq. 131) or, for
// DIN-FB 102, converting it to f_ct,eff. The label names which.
struct Grenzdurchmesser {
    const char* tabelle;
    const char* modifikation;
    const char* zeichen;
};

Grenzdurchmesser grenzdurchmesser(const CSPANNBETONBEMESSUNG& rec) {
    switch (rec.m_Norm) {
        case kBemDin1045_1:
            if (rec.m_Steuer[0] == 1) return {"Tab. 4.130", "umgerechnet d{\\sub s}*·f{\\sub ct,eff}/3.0", "d"};
            return {"Tab. 20", "modifiziert nach Gl. (131)", "d"};
        case kBemEc2De: return {"Tab. 7.2DE", "modifiziert nach Gl. (7.7.1DE)", "φ"};
        default: return {"Tab. 7.2N", "modifiziert nach Gl. (7.6N)", "φ"};
    }
}

// The spacing of a layer's bars as the check took it (mm), beside its
// largest spacing; one not determined says so (the spacing proves nothing).
std::string vorhandenerAbstand(double s_mm, double zul_mm) {
    if (s_mm >= 10.0 * kRovaAbstandUnbestimmt_cm)
        return T(", vorh. s nicht bestimmt (weniger als zwei Stäbe in der Lage): Stababstand nicht nachgewiesen");
    return FormatTextV(T(" %s vorh. s = %.0f mm"), s_mm <= zul_mm + 0.5 ? "≥" : "<", s_mm);
}

// One tensioned layer: the limits of the tables beside the bars provided,
// the reinforcement the check needs beside what the section holds. sigma is
// the steel stress the tables were read at (MN/m²), diameter the modified
// limit diameter (mm).
bool crackLayer(RovaReportWriter& w, int j, bool top, double sigma, double diameter, double spacing, double as,
                double vorh, bool jeStab) {
    const CSPANNBETONBEMESSUNG& rec = record(j);
    const CSTB3D& k = rec.m_Kern;
    w.Paragraph(0, top ? Kopf("oben:") : Kopf("unten:"));
    const double ds = 10.0 * (top ? k.m_dso : k.m_dsu), s = 10.0 * k.m_sabst[top ? 1 : 0];
    const Grenzdurchmesser g = grenzdurchmesser(rec);
    const int klasse = rec.m_Norm == kBemDin1045_1 && rec.m_Steuer[0] != 1 ? std::abs(k.m_iwk) : k.m_iwk;
    const double tabelle = CSTB3D::GrenzdurchmesserTabelle(rec.m_Norm, klasse, sigma);
    w.Paragraph(0, FormatTextV(T("Grenzdurchmesser %s{\\sub s}* (%s) bei σ{\\sub s} = %.1f MN/m² = %.1f mm"), g.zeichen,
                               g.tabelle, sigma, tabelle));
    w.Paragraph(0, FormatTextV(T("%s:\t%s{\\sub s} = %.0f mm"), T(g.modifikation).c_str(), g.zeichen, diameter) +
                       FormatTextV(T(" %s vorh. %s{\\sub s} = %.0f mm"), ds <= diameter + 0.5 ? "≥" : "<", g.zeichen,
                                   ds));
    w.Paragraph(0, FormatTextV(T("Höchstwert Stababstand        = %.0f mm"), spacing) + vorhandenerAbstand(s, spacing));
    const bool minimum = std::fabs(as - crackMinimum(j, top ? 1 : 0)) < 0.001;
    w.Paragraph(0, FormatTextV(T(minimum ? "\\b ⇒ Mindestbewehrung\t\tA{\\sub s,min} = %.1f cm²"
                                         : "\\b ⇒ Rissbewehrung\t\tA{\\sub s,riss} = %.1f cm²"),
                               as));
    const int staebe = jeStab ? RovaGroupBars(rec, top ? 2 : 1) : 0;
    if (vorh > 0.0 && staebe > 0) {
        // A circle's or ring's bars of the group share the area, each against one bar.
        const double proStab = as / staebe;
        const bool ok = proStab <= vorh + 0.005;
        w.Verdict(FormatTextV(T(top ? "oben: erf. A{\\sub s} je Stab = %.2f cm² %s vorh. A{\\sub s} je Stab = %.2f cm²"
                                    : "unten: erf. A{\\sub s} je Stab = %.2f cm² %s vorh. A{\\sub s} je Stab = %.2f cm²"),
                              proStab, Vergleich(ok), vorh),
                  ok);
        w.VerdictParagraph(FormatTextV(T("erf. A{\\sub s} je Stab = %.1f cm² / %d Stäbe = %.2f cm² %s vorh. A{\\sub s} je Stab "
                                         "= %.2f cm²: "),
                                       as, staebe, proStab, Vergleich(ok), vorh) +
                           Urteil(ok));
        return ok;
    }
    if (vorh > 0.0) {
        // Both areas to the same digits, compared to half the last of them.
        const bool ok = as <= vorh + 0.005;
        w.Verdict(FormatTextV(T(top ? "oben: erf. A{\\sub s} = %.2f cm² %s vorh. A{\\sub s} = %.2f cm²"
                                    : "unten: erf. A{\\sub s} = %.2f cm² %s vorh. A{\\sub s} = %.2f cm²"),
                              as, Vergleich(ok), vorh),
                  ok);
        w.VerdictParagraph(FormatTextV(T("erf. A{\\sub s} = %.2f cm² %s vorh. A{\\sub s} = %.2f cm²: "), as, Vergleich(ok), vorh) +
                           Urteil(ok));
        return ok;
    }
    return true;
}

void crackDinEc2(RovaReportWriter& w, int j, double vorhUnten, double vorhOben, bool jeStab) {
    const double lage = block(j, 32);
    const bool oben = lage >= 0.2;
    bool flaechen = crackLayer(w, j, oben, block(j, 29), block(j, 35), block(j, 30), block(j, 33),
                               oben ? vorhOben : vorhUnten, jeStab);
    if (lage > 2.0)
        flaechen = crackLayer(w, j, false, block(j, 36), block(j, 38), block(j, 37), block(j, 31), vorhUnten, jeStab) &&
                   flaechen;
    bool ok = record(j).m_ErgStatus != kNachweisRissNichtErfuellt;
    if (!ok) w.Verdict(T("Grenzdurchmesser oder Höchstwert des Stababstands überschritten"), false);
    ok = ok && flaechen;
    w.VerdictParagraph(T(ok ? "\\b Rissnachweis erfüllt" : "\\cf6 \\b Rissnachweis nicht erfüllt"));
}

// The width the shear check took as b_w and where it comes from.
void shearWidth(RovaReportWriter& w, int j) {
    const CSTB3D& k = record(j).m_Kern;
    const char* herkunft = "(vorgegebene Breite)";
    switch (k.m_bwArt) {
        case CSTB3D::kBreiteSteg: herkunft = "(Stegbreite des Querschnitts)"; break;
        case CSTB3D::kBreiteZugzone: herkunft = "(kleinste Breite der Zugzone)"; break;
        case CSTB3D::kBreiteGeschaetzt: herkunft = "(ohne Zugzone angenommen: 0.65 h)"; break;
        case CSTB3D::kBreiteQuer: herkunft = "(Breite des Querschnitts quer zur Querkraft)"; break;
        default: break;
    }
    w.Paragraph(0, FormatTextV(T("Stegbreite\t\t\tb{\\sub w}  = %.2f cm "), 100.0 * k.m_bw) + T(herkunft));
}

// The minimum links as the check formed them, with the rule, its clause
// and the width: a_sw,min = rho_w,min b.
void minimumLinks(RovaReportWriter& w, int j) {
    const CSTB3D& k = record(j).m_Kern;
    if (!(k.m_rhowMin > 0.0 && k.m_bwMin > 0.0)) {
        w.Paragraph(0, FormatTextV(T("Mindestbügel\t\t\tmin a{\\sub sw} = %.2f cm²/m"), block(j, 26)));
        return;
    }
    const char* regel = "EN 1992-1-1 9.2.2 (5), ρ{\\sub w,min} = 0.08 √f{\\sub ck}/f{\\sub yk} (9.5N)";
    if (record(j).m_Norm == kBemDin1045_1) regel = "DIN 1045-1 13.2.3 (5), ρ{\\sub w,min} nach Tabelle 29";
    if (record(j).m_Norm == kBemEc2De) regel = "EN 1992-1-1 9.2.2 (5) mit NA (DE): ρ{\\sub w,min} = 0.16 f{\\sub ctm}/f{\\sub yk}";
    w.Paragraph(0, FormatTextV(T("Mindestbügel\t\t\tmin a{\\sub sw} = ρ{\\sub w,min} b{\\sub w} = %.7f · %.2f cm = %.2f "
                                 "cm²/m (%s)"),
                               k.m_rhowMin, 100.0 * k.m_bwMin, block(j, 26), T(regel)));
}

void shearDinEc2(RovaReportWriter& w, int j, bool din) {
    const CSPANNBETONBEMESSUNG& rec = record(j);
    // These routines put their state into the torsion indicator: whether a
    // torque acts is the load's.
    w.Paragraph(0, Kopf(rec.m_Lf[0][3] != 0.0 ? "\\b Schub aus Querkraft+Torsion" : "\\b Schub aus Querkraft,Torsion"));
    w.Paragraph(0, Kopf("\\b 1. Bemessung für Querkraft"));
    shearWidth(w, j);
    // The tension reinforcement V_Rd,c counts (EC2 6.2.2 (1), DIN 1045-1
    // 10.3.3): the bars the bending that goes with the shear pulls, not a
    // bar another moment component pulls (CSTB3D::AslSchub).
    w.Paragraph(0, FormatTextV(T("Längsbewehrungsgrad\t\tρ{\\sub l}    = %.4f (A{\\sub sl}: die Stäbe, die die Biegung %s "
                                 "zieht)"),
                               block(j, 11), rec.m_Kern.SchubQuerY() ? "um z zu V{\\sub y}" : "um y zu V{\\sub z}"));
    const double ved = block(j, kBlockVEd), vrdc = block(j, 4), vrdmax = block(j, 6);
    const char* vrdcName = din ? "V{\\sub Rd,ct}" : "V{\\sub Rd,c}";
    w.Paragraph(0, FormatTextV(T("Bemessungsquerkraft\t\tV{\\sub Ed}  = %.1f kN"), ved));
    w.Paragraph(0, FormatTextV(T("Querkrafttragfähigkeit\t\t%s  = %.1f kN"), vrdcName, vrdc) +
                       FormatTextV(T("\tDruckstrebe\t\tV{\\sub Rd,max}  = %.1f kN"), vrdmax));
    w.Paragraph(0, FormatTextV(T("\t\t\t\tcot θ   = %.2f"), block(j, kBlockCotTheta)));
    const bool mitHebel = block(j, kBlockHebelarm) > 0.0;
    if (!mitHebel) w.Verdict(T("a{\\sub sw} nicht berechnet da z<0"), false);
    if (mitHebel) {
        w.Paragraph(0, FormatTextV(T("\\b ⇒ erf. Bügelbewehrung\ta{\\sub sw}     = %.2f cm²/m"), block(j, 3)));
        minimumLinks(w, j);
    } else
        w.Paragraph(0, T("\\b ⇒ erf. Bügelbewehrung\ta{\\sub sw}\t   = nicht berechnet da z<0"));

    // What is demanded against what the section resists, and the verdict.
    w.Paragraph(0, FormatTextV(T(ved > vrdc ? "V{\\sub Ed} = %.1f kN > %s = %.1f kN: Querkraftbewehrung erforderlich"
                                            : "V{\\sub Ed} = %.1f kN ≤ %s = %.1f kN: keine Querkraftbewehrung "
                                              "erforderlich (Mindestbewehrung)"),
                               ved, vrdcName, vrdc));
    const bool strebe = ved <= vrdmax;
    w.Verdict(FormatTextV(T("V{\\sub Ed} = %.1f kN %s V{\\sub Rd,max} = %.1f kN"), ved, Vergleich(strebe), vrdmax), strebe);
    w.VerdictParagraph(FormatTextV(T(strebe ? "V{\\sub Ed} = %.1f kN ≤ V{\\sub Rd,max} = %.1f kN: Druckstrebe erfüllt"
                                        : "\\cf6 V{\\sub Ed} = %.1f kN > V{\\sub Rd,max} = %.1f kN: Druckstrebe nicht "
                                          "erfüllt"),
                               ved, vrdmax));
    bool torsion = true;
    const double ted = std::fabs(rec.m_Lf[0][3]);
    if (ted > 0.0) {
        const double trdmax = block(j, kBlockTRdMax);
        w.Paragraph(0, Kopf("\\b 2. Bemessung für Torsion"));
        w.Paragraph(0, FormatTextV(T("Bemessungsmoment\t\tT{\\sub Ed}  = %.2f kNm"), ted) +
                           FormatTextV(T("\tDruckstrebe\t\tT{\\sub Rd,max}  = %.2f kNm"), trdmax));
        // The links per leg: what the torque needs beside the minimum of a
        // wall of thickness t_ef, the larger of the two is required.
        const double ausT = block(j, kBlockAswT), minimum = block(j, kBlockAswTMin);
        w.Paragraph(0, FormatTextV(T("Torsionsbügel aus T{\\sub Ed}\ta{\\sub sw,T}   = T{\\sub Ed}/(2 A{\\sub k} f{\\sub yd} "
                                     "cot θ) = %.2f cm²/m (%s)"),
                                   ausT, din ? "DIN 1045-1 10.4.2" : "EC2 6.3.2 (3)") +
                           FormatTextV(T(", A{\\sub k} = %.4f m², f{\\sub yd} = %.1f MN/m²"), block(j, kBlockAk),
                                       block(j, kBlockFyd)));
        // EN 1992-1-1 9.2.3 (2) takes the links of 9.2.2 (5) as the minimum
        // torsion links: a minimum per wall is DIN 1045-1's alone.
        if (din)
            w.Paragraph(0, FormatTextV(T("Mindestwert je Wand\t\ta{\\sub sw,T,min} = ρ{\\sub w,min} t{\\sub ef} = %.2f "
                                         "cm²/m (%s), t{\\sub ef} = %.1f cm"),
                                       minimum, "DIN 1045-1 13.2.3", 100.0 * block(j, kBlockTef)));
        w.Paragraph(0, FormatTextV(T("\\b ⇒ erf. Torsionsbügel\ta{\\sub sw,T}   = %.2f cm²/m je Schenkel"), block(j, 18)) +
                           T(!din || ausT >= minimum ? " (aus T{\\sub Ed})" : " (Mindestwert)") +
                           FormatTextV(T("\t\\b erf. Torsionslängsbewehrung A{\\sub sl,T} = %.2f cm²"), block(j, 19)));
        // EC2 6.3.2 (4) eq. 6.29 as the kernel checks it; DIN 1045-1 10.4.2 (5) eq. 94.
        const double t = trdmax > 0.0 ? ted / trdmax : 0.0, v = vrdmax > 0.0 ? ved / vrdmax : 0.0;
        const double wert = din ? t * t + v * v : t + v;
        torsion = wert <= 1.0;
        w.Verdict(FormatTextV(T(din ? "(T{\\sub Ed}/T{\\sub Rd,max})² + (V{\\sub Ed}/V{\\sub Rd,max})² = %.2f %s 1"
                                    : "T{\\sub Ed}/T{\\sub Rd,max} + V{\\sub Ed}/V{\\sub Rd,max} = %.2f %s 1"),
                              wert, Vergleich(torsion)),
                  torsion);
        const char* formel = din ? "(T{\\sub Ed}/T{\\sub Rd,max})² + (V{\\sub Ed}/V{\\sub Rd,max})² = %.2f %s 1: %s"
                                 : "T{\\sub Ed}/T{\\sub Rd,max} + V{\\sub Ed}/V{\\sub Rd,max} = %.2f %s 1: %s";
        w.VerdictParagraph((torsion ? std::string() : std::string("\\cf6 ")) +
                           FormatTextV(T(formel), wert, torsion ? "≤" : ">",
                                       T(torsion ? "erfüllt" : "nicht erfüllt")));
    }
    w.VerdictParagraph(T(strebe && torsion && mitHebel ? "\\b Nachweis erfüllt" : "\\cf6 \\b Nachweis nicht erfüllt"));
}

// Reads the results v (v[18] to v[20] the strains, ‰) and the kernel's limit
// strains; writes the governing strains, or the failed verdict when they lie
// beyond the limits. The strains of a state the materials can reach: the
// concrete not beyond its ultimate strain, the steel not beyond its limit
// strain. A strain beyond them is no state of the section and is not printed.
void reportStrains(RovaReportWriter& w, const CSTB3D& kern, const double* v) {
    const bool betonDehnung = !(kern.m_epscu < 0.0) || v[18] >= kern.m_epscu - 0.0005;
    const bool stahlDehnung = !(kern.m_epssu > 0.0) || (v[20] <= kern.m_epssu + 0.0005 && v[20] >= kern.m_epscu - 0.0005);
    if (std::isfinite(v[18]) && std::isfinite(v[19]) && std::isfinite(v[20]) && betonDehnung && stahlDehnung) {
        w.Paragraph(0, FormatTextV(T("maßgebende Dehnungen:\tε{\\sub 1.b}     = %.3f ‰\tε{\\sub 2.b}   = "
                                     "%.3f ‰\tε{\\sub 2.s}   = %.3f ‰"),
                                   v[18], v[19], v[20]));
    } else {
        const std::string text = FormatTextV(T("maßgebende Dehnungen nicht bestimmt: sie lägen außerhalb der Grenzdehnungen "
                                               "ε{\\sub cu} = %.2f ‰ und ε{\\sub su} = %.2f ‰"),
                                             kern.m_epscu, kern.m_epssu);
        w.Verdict(text, false);
        w.VerdictParagraph("\\cf6 \\b " + text);
    }
}

// Reads design record j, its results v and the data; writes the service-state
// checks: stresses against the limits of the code, and their verdict.
void reportServiceChecks(RovaReportWriter& w, const RovaInput& d, const RovaResults& erg, int j, const double* v,
                         bool zustandI, int kind) {
    const Spannungsgrenzen grenzen = stressLimits(w, d, erg, j, v, zustandI);
    // State I of a section that cracks does not hold: its stresses are
    // not the section's, the checks in state II are (EC2 7.1 (2)).
    if (zustandI && grenzen.gerissen) {
        w.Meaning(T("gerissen, maßgebend sind die Nachweise im Zustand II"));
        w.VerdictParagraph(T("\\cf6 \\b Spannungsnachweis im Zustand I nicht erfüllt: der Querschnitt ist gerissen, "
                             "maßgebend sind die Nachweise im Zustand II (Spannungen nach Z II, Rissnachweis)"));
    } else if (kind != kArtRiss) {
        w.VerdictParagraph(T(grenzen.ok ? "\\b Spannungsnachweis erfüllt" : "\\cf6 \\b Spannungsnachweis nicht erfüllt"));
    }
}

// Reads the record's design forces and its results v (v[0] to v[2] the
// ultimate forces, v[12] the safety); writes both and the safety's verdict.
void reportSafety(RovaReportWriter& w, const CSPANNBETONBEMESSUNG& rec, const double* v) {
    w.Paragraph(0, FormatTextV(T("Einwirkung:\t\t\tN{\\sub Ed}    = %.2f kN\tM{\\sub y,Ed} = %.2f kNm\tM{\\sub z,Ed} = "
                                 "%.2f kNm"),
                               rec.m_Lf[0][0], rec.m_Lf[0][4], rec.m_Lf[0][5]));
    w.Paragraph(0, FormatTextV(T("Bruchschnittgrößen:\t\tN{\\sub U}     = %.2f kN\tM{\\sub y,U} = %.2f "
                                 "kNm\tM{\\sub z,U} = %.2f kNm"),
                               v[0], v[1], v[2]));
    const bool ok = v[12] >= 1.0 || CompareChar(v[12], 1.0) == '=';
    w.Verdict(FormatTextV(T("ν = %.3f %s 1"), v[12], ok ? "≥" : "<"), ok);
    w.VerdictParagraph(FormatTextV(T("\\cf%d \\b Bruchsicherheit:\t\tν       = %.3f %c 1: "), ok ? 1 : 6, v[12],
                                   CompareChar(v[12], 1.0)) +
                       Urteil(ok));
}

// Reads design record j, its results v (v[5] to v[11] the two groups), the
// data and the largest areas below and above; writes the reinforcement
// groups, what governs a design from the minimum ratio, and the design state.
void reportDesign(RovaReportWriter& w, const RovaInput& d, const RovaResults& erg, int j, const double* v,
                  double maxUnten, double maxOben, bool maxPassRan) {
    const CSPANNBETONBEMESSUNG& rec = record(j);
    const CRovaCalcData::RovaErg& e = erg.m_Nachweis.at(static_cast<std::size_t>(j));
    const bool same = std::fabs(v[6] - v[10]) < 0.01;
    const double maxFuer[3] = {0.0, maxUnten, maxOben};
    auto a = [&](double gWert) {
        const int g = RoundToInt(gWert) + 1;
        return g == 1 || g == 2 ? maxFuer[g] : 0.0;
    };
    const bool jeStab = RovaRoundSection(d.m_Querschnitt);
    const bool bemessbar = rec.m_BemZustand.Haelt();
    group(w, e, v[5], v[6], v[7], a(v[5]), same, maxPassRan, jeStab, bemessbar);
    group(w, e, v[9], v[10], v[11], a(v[9]), same, maxPassRan, jeStab, bemessbar);
    // What governs a design whose minimum ratio already carries the
    // forces: the ratio is scaled down by the safety reached there, which
    // leaves more than the least area that reaches nu = 1.
    if (const CSTB3D::AusMindestgrad& m = rec.m_Kern.m_ausMindestgrad; m.gesetzt && m.verhaeltnis > 0.0)
        w.Paragraph(0, FormatTextV(T("maßgebend: der Mindestbewehrungsgrad der Vorbemessung μ{\\sub min} = %.2f %% "
                                     "trägt mit ν = %.3f; bemessen ist μ{\\sub min}/ν = %.3f %%, mehr als die "
                                     "kleinste Bewehrung mit ν = 1"),
                                   m.mueMin, m.verhaeltnis, m.mueMin / m.verhaeltnis));
    designState(w, rec);
}

// Reads the record's result status and tension edge; writes why a crack
// check was not made, when it was not.
void reportCrackNotChecked(RovaReportWriter& w, const CSPANNBETONBEMESSUNG& rec) {
    if (rec.m_ErgStatus == kNachweisRissNichtGeprueft) {
        w.Verdict(T("Rissnachweis nicht geführt: die Stahlspannung liegt außerhalb der Tabellen"), false);
        w.VerdictParagraph(T("\\cf6 \\b Rissnachweis nicht geführt: die Stahlspannung liegt außerhalb der Tabellen"));
    }
    if (rec.m_ErgStatus == kNachweisRissOhneLage) {
        // The limit diameter and spacing belong to a layer of bars: its
        // diameter and its axis distance from the face (h - d). Basic
        // reinforcement that is not designed forms none.
        static const char* const kKante[3] = {"unten", "oben", "unten und oben"};
        const int rand = rec.m_Kern.HoleRand();
        const std::string text = FormatTextV(
            T("Rissnachweis nicht geführt: die gezogene Kante (%s) hat keine Bewehrungslage, deren Durchmesser und "
              "Achsabstand der Nachweis braucht (Randbewehrung der Eigenschaft untere bzw. obere Bewehrung)"),
            T(kKante[rand >= 0 && rand <= 2 ? rand : 2]));
        w.Verdict(text, false);
        w.VerdictParagraph("\\cf6 \\b " + text);
    }
}

}  // namespace

void RovaReportNumericResults(RovaReportWriter& w, const RovaInput& d, const RovaResults& erg, int j, int outputClass,
                              double maxUnten, double maxOben, bool maxPassRan, int kind) {
    const RovaReportWriter::BlockEnd end(w);
    double v[30];
    const CSPANNBETONBEMESSUNG& rec = record(j);
    rec.HoleErgebnisse(0, v);
    w.Paragraph(4, T("numerische Ergebnisse"));
    if (failedCheck(w, j)) return;
    reportStrains(w, rec.m_Kern, v);
    // A shear check takes the lever arm of its shear design (m).
    const double z = kind == kArtSchub && outputClass == kKlasseSpannungen ? 100.0 * block(j, kBlockHebelarm) : v[25];
    w.Paragraph(0, FormatTextV(T("Hebelarm der inneren Kräfte:\tz        = %.2f cm "), z) +
                       FormatTextV(T("\tb{\\sub 0}     = %.2f cm"), v[26]));
    const bool zustandI = kind == kArtZustandI;
    if (zustandI || kind == kArtZustandII || kind == kArtRiss) serviceLaw(w, j);
    if (outputClass == kKlasseSpannungen || zustandI) {
        w.Paragraph(0, FormatTextV(T("max. Betonspannung:\t\tσ{\\sub c}      = %.2f MN/m²"), v[21]) +
                           FormatTextV(T("\tmin. Betonspannung:\tσ{\\sub c}    = %.2f MN/m²"), v[22]));
        w.Paragraph(0, FormatTextV(T("max. Stahlspannung:\t\tσ{\\sub s}      = %.1f MN/m² "), v[23]) +
                           FormatTextV(T("\tmin. Stahlspannung:\tσ{\\sub s}    = %.1f MN/m²"), v[24]));
    }
    if (zustandI || kind == kArtZustandII || kind == kArtRiss) reportServiceChecks(w, d, erg, j, v, zustandI, kind);
    if (outputClass == kKlasseSicherheit && !zustandI) reportSafety(w, rec, v);
    if (outputClass == kKlasseBemessung) reportDesign(w, d, erg, j, v, maxUnten, maxOben, maxPassRan);
    reportCrackNotChecked(w, rec);
}

void RovaReportShearDin(RovaReportWriter& w, int j) {
    const RovaReportWriter::BlockEnd end(w);
    shearDinEc2(w, j, true);
}

void RovaReportShearEc2(RovaReportWriter& w, int j) {
    const RovaReportWriter::BlockEnd end(w);
    shearDinEc2(w, j, false);
}

void RovaReportShearEc2Na(RovaReportWriter& w, int j) {
    const RovaReportWriter::BlockEnd end(w);
    shearDinEc2(w, j, false);
}

namespace {

// The torsion part of the SIA 262 shear block: the hollow box, the links
// and longitudinal steel for the torque and the shared compression field;
// whether the compression field holds.
bool shearSiaTorsion(RovaReportWriter& w, int j, const CSPANNBETONBEMESSUNG& rec, double vd, const RovaInput* data) {
    w.Paragraph(0, Kopf("\\b 2. Bemessung für Torsion"));
    // The wall of the box A_k and u_k belong to, with its divisor; SIA
    // 262 4.3.5 allows at most d_m / 8 (RovaDesignShearBox).
    if (data) {
        const RovaShearBox box = RovaDesignShearBox(*data);
        const double teff = rec.m_KernT;
        const std::string teiler = box.divisor > 0 && std::fabs(box.dm / box.divisor - teff) < 0.005
                                       ? FormatTextV("%d", box.divisor)
                                       : FormatTextV("%.2f", teff > 0.0 ? box.dm / teff : 0.0);
        w.Paragraph(0, FormatTextV(T("Ersatzhohlkasten:\t\tt{\\sub eff}   = d{\\sub m}/%s = %.2f cm, d{\\sub m} = %.2f cm"),
                                   teiler, teff, box.dm));
        if (box.corrected)
            w.Paragraph(0, FormatTextV(T("Wanddicke nach SIA 262 4.3.5 höchstens d{\\sub m}/8: eingegeben "
                                         "t{\\sub eff} = %.2f cm (d{\\sub m}/%d), gerechnet mit d{\\sub m}/8 = %.2f cm"),
                                       box.storedTeff, box.storedDivisor, box.teff));
    }
    w.Paragraph(0, FormatTextV(T("Querschnittsfläche ideell\tA{\\sub k}      = %.3f m²"), block(j, 8) * 1e-4) +
                       FormatTextV(T("\tUmfang ideell\t\tu{\\sub k}     = %.2f m "), block(j, 9)));
    // V_Rdt is the web's shear resistance without links (the V_Rd of
    // the shear block); the torque takes no share of the concrete (SIA
    // 262 4.3.5): the links and the longitudinal steel of the hollow
    // section carry all of it.
    w.Paragraph(0, FormatTextV(T("Querkraftwiderstand des Stegs\tV{\\sub Rdt}   = %.1f kN (ohne Bügel, wie V{\\sub Rd})"),
                               block(j, 4)) +
                       FormatTextV(T("\tScheibenquerkraft\tV{\\sub di}    = %.1f kN "), block(j, 11)));
    w.Paragraph(0, FormatTextV(T("\\b ⇒ erf. Bügelbewehrung(Tor.)\ta{\\sub sw,T} = T{\\sub d}/(2 A{\\sub k} f{\\sub sd} "
                                 "cot α) = %.2f cm²/m je Wand (SIA 262 4.3.5)"),
                               block(j, 10)));
    w.Paragraph(0, FormatTextV(T("\\b ⇒ erf. Torsionslängsbewehrung\tA{\\sub sl,T} = T{\\sub d} u{\\sub k} cot α/(2 "
                                 "A{\\sub k} f{\\sub sd}) = %.2f cm² (SIA 262 4.3.5)"),
                               block(j, 17)));
    // SIA 262 4.3.5: the torsion struts in the walls of thickness t_k,
    // sharing the compression field with the shear (4.3.3.4.6, k_c =
    // 0.6); the kernel's values, the verdict on their sum.
    const double trdc = block(j, 15), vrdc = block(j, 16), tk = block(j, 18);
    const double td = std::fabs(rec.m_Lf[0][3]);
    w.Paragraph(0, FormatTextV(T("Druckfeld der Torsion:\t\tT{\\sub Rd,c} = 2 A{\\sub k} t{\\sub k} k{\\sub c} "
                                 "f{\\sub cd} sin α cos α = %.1f kNm (SIA 262 4.3.5, t{\\sub k} = %.2f cm, "
                                 "k{\\sub c} = 0.6)"),
                               trdc, 100.0 * tk));
    w.Paragraph(0, FormatTextV(T("Druckfeld der Querkraft:\tV{\\sub Rd,c} = b{\\sub w} z k{\\sub c} f{\\sub cd} "
                                 "sin α cos α = %.1f kN (SIA 262 4.3.3.4.6)"),
                               vrdc));
    const double anteilV = vrdc > 0.0 ? vd / vrdc : 0.0, anteilT = trdc > 0.0 ? td / trdc : 0.0;
    const double summe = anteilV + anteilT;
    const bool okT = trdc > 0.0 && vrdc > 0.0 && summe <= 1.0 + 1e-9;
    w.Verdict(FormatTextV(T("V{\\sub d}/V{\\sub Rd,c} + T{\\sub d}/T{\\sub Rd,c} = %.2f %s 1"), summe,
                          Vergleich(okT)),
              okT);
    w.VerdictParagraph(FormatTextV(T("V{\\sub d}/V{\\sub Rd,c} + T{\\sub d}/T{\\sub Rd,c} = %.1f/%.1f + %.1f/%.1f = "
                                     "%.2f %s 1: Druckfeld aus Querkraft und Torsion "),
                                   vd, vrdc, td, trdc, summe, Vergleich(okT)) +
                       Urteil(okT));
    return okT;
}

}  // namespace

void RovaReportShearSia(RovaReportWriter& w, int j, const RovaInput* data) {
    const RovaReportWriter::BlockEnd end(w);
    const CSPANNBETONBEMESSUNG& rec = record(j);
    const bool torsion = RovaTorsionsAnzeiger(rec) > 0.0;
    w.Paragraph(0, Kopf(torsion ? "\\b Schub aus Querkraft+Torsion" : "\\b Schub aus Querkraft,Torsion"));
    w.Paragraph(0, Kopf("\\b 1. Bemessung für Querkraft"));
    shearWidth(w, j);
    const double vrd = block(j, 4), vd = block(j, 3);
    w.Paragraph(0, FormatTextV(T("Querkrafttragfähigkeit\t\tV{\\sub Rd}    = %.1f kN"), vrd) +
                       FormatTextV(T("\t\tBemessungsquerkraft\tV{\\sub d}    = %.1f kN"), vd));
    w.Paragraph(0, FormatTextV(T("Schubspannungsgrenze\t\tτ{\\sub cd}      = %.1f MN/m²"), block(j, 0)) +
                       FormatTextV(T("\tDruckfeldneigung\tcot θ = %.2f"), block(j, 14)));
    // SIA 262 4.3.3.4.6: the web the compression field needs, V_d / (sin
    // theta cos theta 0.6 z f_cd), beside the web the section has (m).
    const double bw = rec.m_Kern.m_bw, erf = block(j, 6);
    w.Paragraph(0, FormatTextV(T("erf. Stegbreite:\t\tb{\\sub w,erf} = %.2f cm"), 100.0 * erf) +
                       FormatTextV(T("\tStahlspannung\t\tf{\\sub sd}    = %.0f MN/m²"), block(j, 7)));
    w.Paragraph(0, FormatTextV(T("\\b ⇒ erf. Bügelbewehrung\tA{\\sub sw}    = %.2f cm²/m"), block(j, 2)));
    w.Paragraph(0, FormatTextV(T(vd > vrd ? "V{\\sub d} = %.1f kN > V{\\sub Rd} = %.1f kN: Querkraftbewehrung erforderlich"
                                          : "V{\\sub d} = %.1f kN ≤ V{\\sub Rd} = %.1f kN: keine Querkraftbewehrung "
                                            "erforderlich (Mindestbewehrung)"),
                               vd, vrd));
    bool ok = erf <= bw + 1e-6;
    w.Verdict(FormatTextV(T("b{\\sub w,erf} = %.2f cm %s b{\\sub w} = %.2f cm"), 100.0 * erf, Vergleich(ok), 100.0 * bw), ok);
    w.VerdictParagraph(FormatTextV(T("b{\\sub w,erf} = %.2f cm %s b{\\sub w} = %.2f cm: Druckfeld "), 100.0 * erf,
                               Vergleich(ok), 100.0 * bw) +
                       Urteil(ok));
    if (torsion) ok = shearSiaTorsion(w, j, rec, vd, data) && ok;
    w.VerdictParagraph(T(ok ? "\\b Nachweis erfüllt" : "\\cf6 \\b Nachweis nicht erfüllt"));
    w.EmptyParagraph();
}

void RovaReportCrack(RovaReportWriter& w, int j, int kernelCode, double vorhUnten, double vorhOben, bool jeStab) {
    const RovaReportWriter::BlockEnd end(w);
    // A check not made has no values to show (its block above says why).
    if (record(j).m_ErgStatus == kNachweisRissOhneLage) return;
    switch (kernelCode) {
        case 1: RovaReportCrackDin(w, j, vorhUnten, vorhOben, jeStab); return;
        case 2: RovaReportCrackEc2(w, j, vorhUnten, vorhOben, jeStab); return;
        case 11:
        case 12:
        case 13: RovaReportCrackEc2Na(w, j, vorhUnten, vorhOben, jeStab); return;
        case 3: break;
        default: return;
    }
    static const char* const kKlassen[3] = {"\\b Nachweis für Anforderungsklasse A",
                                            "\\b Nachweis für Anforderungsklasse B",
                                            "\\b Nachweis für Anforderungsklasse C"};
    // The kernel's requirement class, numbered like "wkid": 0 A, 1 B, 2 C.
    const int klasse = static_cast<int>(block(j, 33));
    if (klasse >= 0 && klasse <= 2) w.Paragraph(0, Kopf(kKlassen[klasse]));
    w.Paragraph(0, FormatTextV(T("Stahlspannung\t\t\tf{\\sub sd}       = %.0f MN/m²"), block(j, 31)) +
                       FormatTextV(T("\tvorh. Stahlspannung:\tσ{\\sub s}    = %.1f MN/m²"), block(j, 29)));
    // SIA 262 Fig. 31: the largest bar spacing for the steel stress, beside
    // the spacing of the bars.
    const CSTB3D& k = record(j).m_Kern;
    const double lage = block(j, 32);
    auto zeile = [&](bool obenLage, double zul) {
        w.Paragraph(0, FormatTextV(T(obenLage ? "Höchstabstand oben\t\ts{\\sub max} = %.0f mm"
                                              : "Höchstabstand unten\t\ts{\\sub max} = %.0f mm"),
                                   zul) +
                           vorhandenerAbstand(10.0 * k.m_sabst[obenLage ? 1 : 0], zul));
    };
    if (lage > 2.0) {
        zeile(false, block(j, 37));
        zeile(true, block(j, 30));
    } else {
        zeile(lage >= 1.0, block(j, 30));
    }
    if (record(j).m_ErgStatus == kNachweisRissNichtErfuellt)
        w.Verdict(T("Höchstabstand der Stäbe überschritten"), false);
    w.VerdictParagraph(T(record(j).m_ErgStatus != kNachweisRissNichtErfuellt ? "\\b Rissnachweis erfüllt"
                                                                         : "\\cf6 \\b Rissnachweis nicht erfüllt"));
}

void RovaReportCrackDin(RovaReportWriter& w, int j, double vorhUnten, double vorhOben, bool jeStab) {
    const RovaReportWriter::BlockEnd end(w);
    crackDinEc2(w, j, vorhUnten, vorhOben, jeStab);
}

void RovaReportCrackEc2(RovaReportWriter& w, int j, double vorhUnten, double vorhOben, bool jeStab) {
    const RovaReportWriter::BlockEnd end(w);
    crackDinEc2(w, j, vorhUnten, vorhOben, jeStab);
}

void RovaReportCrackEc2Na(RovaReportWriter& w, int j, double vorhUnten, double vorhOben, bool jeStab) {
    const RovaReportWriter::BlockEnd end(w);
    crackDinEc2(w, j, vorhUnten, vorhOben, jeStab);
}
