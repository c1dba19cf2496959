#include "pexacalc/PexaCalc.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>

#include "frame/InputRange.h"
#include "kernel/FlaeBemKnoten.h"
#include "kernel/Kennlinien.h"
#include "kernel/KernelGlobals.h"
#include "kernel/KernelMaterial.h"
#include "kernel/MaterialWerte.h"
#include "pexacalc/PexaGeometry.h"
#include "pexacalc/PexaRanges.h"
#include "pexacalc/PexaText.h"

namespace {

// Shear stress limits tau_011 and tau_02 of DIN 1045 Tab. 13 [MN/m²], B 15 .. B 55.
constexpr double kTau011[5] = {0.35, 0.5, 0.6, 0.7, 0.8};
constexpr double kTau02[5] = {1.2, 1.8, 2.4, 2.7, 3.0};

bool kraftNorm(DesignCode norm) { return norm == kPexaDin1045_1 || norm == kPexaSia262; }

// The stud rails' resistance V_Rd,sy = m n A_a f_yd / eta [kN] and the load it carries, beta V_Ed.
struct Duebelwiderstand {
    double vrdsy, vsd;
};
Duebelwiderstand duebelwiderstand(const PexaCalcRecord& r) {
    const int bd = std::clamp(r.Bdur, 0, kPexaDuebel - 1);
    const double ved = r.Ved[std::clamp(r.MassgLf, 0, kPexaMaxLastfaelle - 1)].GetValue();
    return {r.nLeisten * r.nC * kDuebelFlaeche[bd] * 0.001 * kDuebelFyd / DuebelEta(r.dm), ved * r.beta};
}

int pruefe(PexaCalcRecord& r, int lf) {
    switch (r.Norm) {
        case kPexaDin1045: return PexaaNachweis(r, lf);
        case kPexaDin1045_1: return PexaaNachweis1045_1(r, lf);
        case kPexaEc2: return PexaaNachweisEC2(r, lf);
        case kPexaSia262: return PexaaNachweisSIA262(r, lf);
        case kPexaEc2De: return PexaaNachweisEC2NAD(r, lf);
        case kPexaEc2F: return PexaaNachweisEC2NAF(r, lf);
        case kPexaEc2Gb: return PexaaNachweisEC2NAGB(r, lf);
        default: return 0;
    }
}

// Steps 6.1 to 6.4 of the driver for one load case.
int rechneLastfall(PexaCalcRecord& r, int lf) {
    RechneBiegung(r, lf);
    r.Neubem = r.NeubemLf[lf];
    if (r.Neubem) {
        r.asx0 = std::max(r.Asx.GetValue(), r.asxErf);
        r.asy0 = std::max(r.Asy.GetValue(), r.asyErf);
    } else {
        r.asx0 = r.Asx.GetValue();
        r.asy0 = r.Asy.GetValue();
    }
    return pruefe(r, lf);
}

bool endlich(const CDouble& c) { return std::isfinite(c.GetValue()); }

}  // namespace

// Every number and choice within its range of the module's table: the slab
// and column, then each load case and each opening the record holds.
std::vector<std::string> PexaBereichsMeldungen(const PexaCalcRecord& r) {
    std::vector<std::string> m;
    if (std::string material = PexaMaterialMeldung(r); !material.empty()) m.push_back(std::move(material));
    auto T = [](std::string_view german) { return PexaFormat("Pe1045", german); };
    auto check = [&m](const FieldRange& f, const std::string& label, std::optional<double> value) {
        if (!value) return;
        if (std::string message = FieldOutOfRange(f, label, *value); !message.empty()) m.push_back(std::move(message));
    };
    for (const FieldRange& f : PexaFieldRanges())
        if (std::string_view(f.element) == "system") check(f, T(f.label), PexaStoredValue(r, f.element, f.key, 0));
    for (int i = 0; i < r.LastfallAnzahl(); ++i)
        for (const FieldRange& f : PexaFieldRanges())
            if (std::string_view(f.element) == "Belastung")
                check(f, PexaFormat("Pe1045", "%s der Einwirkung %d", T(f.label), i + 1),
                      PexaStoredValue(r, f.element, f.key, i));
    for (int i = 0; i < r.AussparungAnzahl(); ++i)
        for (const FieldRange& f : PexaFieldRanges())
            if (std::string_view(f.element) == "Aussparung")
                check(f, PexaFormat("Pe1045", "%s der Aussparung %d", T(f.label), i + 1),
                      PexaStoredValue(r, f.element, f.key, i));
    return m;
}

std::string PexaMaterialMeldung(const PexaCalcRecord& r) {
    if (!IsKnown(r.Norm)) return {};
    auto text = [](std::string_view german, auto... args) { return PexaFormat("Pe1045", german, args...); };
    char beton[kMaxBetonNamen][kNamenLaenge];
    char stahl[kMaxStahlNamen][kNamenLaenge];
    int anzBeton = 0, anzStahl = 0;
    HoleMaterialNamen(KernelCodeOf(r.Norm), beton, stahl, anzBeton, anzStahl);
    if (r.Norm == kPexaDin1045) anzBeton = std::min(anzBeton, 5);
    if (r.Norm == kPexaDin1045_1) anzBeton = std::min(anzBeton, 15);
    // An empty list names the database, not an index range "0 to -1".
    if (anzBeton == 0 || anzStahl == 0) return KernelMaterialMeldung(KernelCodeOf(r.Norm), 0, 0);
    // The index as the file has it: one added to the largest int would overflow.
    if (r.BetonID < 0 || r.BetonID >= anzBeton)
        return text("Der Beton \"BetonID\" %d ist in der Liste der Norm nicht vorhanden (0 bis %d).", r.BetonID,
                    anzBeton - 1);
    if (r.BetontahlID < 0 || r.BetontahlID >= anzStahl)
        return text("Der Betonstahl \"BetontahlID\" %d ist in der Liste der Norm nicht vorhanden (0 bis %d).",
                    r.BetontahlID, anzStahl - 1);
    return KernelMaterialMeldung(KernelCodeOf(r.Norm), r.BetonID, r.BetontahlID);
}

std::string PexaPruefeEingabe(const PexaCalcRecord& r) {
    auto text = [](std::string_view german, auto... args) { return PexaFormat("Pe1045", german, args...); };
    if (r.AnzLf < 0 || r.AnzLf > kPexaMaxLastfaelle)
        return text("Die Anzahl der Einwirkungen %d liegt nicht zwischen 0 und %d.", r.AnzLf, kPexaMaxLastfaelle);
    if (r.AnzAus < 0 || r.AnzAus > kPexaMaxAussparungen)
        return text("Die Anzahl der Aussparungen %d liegt nicht zwischen 0 und %d.", r.AnzAus, kPexaMaxAussparungen);
    if (!IsKnown(r.Norm)) return text("Die Bemessungsnorm %d ist unbekannt.", KernelCodeOf(r.Norm));
    if (r.Fall < 0 || r.Fall > 8) return text("Der Stützentyp %d ist unbekannt.", r.Fall);

    // Every number the calculation reads must be a number.
    for (const CDouble* c : {&r.Plattendicke, &r.cx, &r.cy, &r.Breite, &r.Dicke, &r.KopfHoehe, &r.KopfBreite,
                             &r.KopfDicke, &r.Asx, &r.Asy, &r.Rd, &r.Rb, &r.Lx, &r.Ly})
        if (!endlich(*c)) return text("Eine Eingabe der Platte oder der Stütze ist keine Zahl.");
    for (int i = 0; i < r.LastfallAnzahl(); ++i)
        for (const CDouble* c : PexaLoadCaseFields().Numbers(r, static_cast<std::size_t>(i)))
            if (!endlich(*c)) return text("Eine Eingabe der Einwirkung %d ist keine Zahl.", i + 1);
    for (int i = 0; i < r.AussparungAnzahl(); ++i)
        for (const CDouble* c : {&r.Baus[i], &r.Daus[i], &r.Xaus[i], &r.Yaus[i]})
            if (!endlich(*c)) return text("Eine Eingabe der Aussparung %d ist keine Zahl.", i + 1);

    const double h = r.Plattendicke.GetValue();
    if (h <= 0.0) return text("Die Plattendicke %.2f cm muss größer als 0 sein.", h);
    // The bars' axes lie inside the slab: an axis distance of 0 is one not given.
    if (r.cx.GetValue() <= 0.0 || r.cy.GetValue() <= 0.0)
        return text("Die Schwerachsabstände dx = %.2f und dy = %.2f cm müssen größer als 0 sein.", r.cx.GetValue(),
                    r.cy.GetValue());
    const double dm = h - (r.cx.GetValue() + r.cy.GetValue()) / 2.0;
    if (dm <= 0.0 || r.cx.GetValue() >= h || r.cy.GetValue() >= h)
        return text("Die Nutzhöhe der Platte muss größer als 0 sein (Plattendicke %.2f cm, Schwerachsabstände "
                    "%.2f und %.2f cm).",
                    h, r.cx.GetValue(), r.cy.GetValue());
    if (r.Norm == kPexaSia262 && h - (r.cx.GetValue() + r.cy.GetValue()) <= 0.0)
        return text("Die Plattendicke abzüglich beider Schwerachsabstände muss größer als 0 sein.");
    // A circular column has its one size, the diameter "Dicke"; the width a
    // position may still store is not taken (PexaStuetzenBreite).
    if (r.Dicke.GetValue() <= 0.0 || (r.Fall <= kFallRechteckEcke && r.Breite.GetValue() <= 0.0))
        return text("Die Abmessungen der Stütze müssen größer als 0 sein.");
    if (r.Asx.GetValue() < 0.0 || r.Asy.GetValue() < 0.0)
        return text("Die vorhandene Bewehrung as,x = %.2f, as,y = %.2f cm²/m darf nicht negativ sein.",
                    r.Asx.GetValue(), r.Asy.GetValue());

    if (std::string material = PexaMaterialMeldung(r); !material.empty()) return material;
    if (r.IbTyp < 0 || r.IbTyp > 3) return text("Die Bewehrungsart %d ist unbekannt.", r.IbTyp);
    if (r.IbTyp == 3 && PexaIstEc2(r.Norm))
        return text("Dübelleisten werden nach dieser Norm nicht bemessen: bitte eine andere Bewehrungsart wählen.");
    if (r.Sauf < 0 || r.Sauf > 2) return text("Der Aufbiegewinkel \"Sauf\" %d ist unbekannt.", r.Sauf);
    if (r.Bdur < 0 || r.Bdur >= kPexaDuebel) return text("Der Ankerdurchmesser \"Bdur\" %d ist unbekannt.", r.Bdur);
    if (r.IbTyp == 3) {
        int erstes = 0, anzahl = 0;
        DuebelFamilie(r, erstes, anzahl);
        if (r.Bolbild < 0 || r.Bolbild >= anzahl)
            return text("Die Leistenanordnung \"Bolbild\" %d gibt es für diesen Stützentyp nicht (0 bis %d).",
                        r.Bolbild, anzahl - 1);
    }
    for (int i = 0; i < r.AussparungAnzahl(); ++i) {
        if (r.Typaus[i] == 0) continue;
        const double rad = r.Baus[i].GetValue() / 2.0, X = r.Xaus[i].GetValue(), Y = r.Yaus[i].GetValue();
        if (X * X + Y * Y <= rad * rad)
            return text("Die kreisförmige Aussparung %d umschließt den Stützenmittelpunkt.", i + 1);
    }
    // The rotation of SIA 262 and the foundation search of the German annex need the spans.
    bool bodenplatte = false;
    for (int i = 0; i < r.LastfallAnzahl(); ++i) bodenplatte = bodenplatte || std::fabs(r.Pressung[i].GetValue()) > 1.0;
    if (r.Norm == kPexaSia262 && (r.Lx.GetValue() <= 0.0 || r.Ly.GetValue() <= 0.0))
        return text("Die Stützweiten lx = %.2f und ly = %.2f m müssen größer als 0 sein.", r.Lx.GetValue(),
                    r.Ly.GetValue());
    if (r.Norm == kPexaEc2De && bodenplatte) {
        const bool kreisOderWand = r.Fall >= kFallKreisInnen;
        const double B = PexaStuetzenBreite(r) / 100.0, D = r.Dicke.GetValue() / 100.0;
        const double lx = r.Lx.GetValue(), ly = r.Ly.GetValue();
        const double alim = kreisOderWand ? std::min((lx - D) / 2.0, (ly - B) / 2.0) : std::min((lx - B) / 2.0, (ly - D) / 2.0);
        if (alim <= 0.0)
            return text("Die Fundamentabmessungen lx = %.2f und ly = %.2f m müssen größer als die Stütze sein.", lx,
                        ly);
    }
    return {};
}

double PexaBetaWN1045(int betonId) { return KernelBeton(kBemDin1045, betonId).Value("beta_wn"); }

void RechneMaterialwerte(PexaCalcRecord& r) {
    r.AsVorh = r.Asx.GetValue() != 0.0 || r.Asy.GetValue() != 0.0 ? 1 : 0;
    RechneDma(r);
    // Without entered bars: 0.5 % of the effective depth over a 1 m strip.
    r.AsxAngesetzt = r.Asx.GetValue() == 0.0;
    r.AsyAngesetzt = r.Asy.GetValue() == 0.0;
    if (r.AsxAngesetzt) r.Asx = 0.5 * r.dm;
    if (r.AsyAngesetzt) r.Asy = 0.5 * r.dm;
    double fck = 0.0, fcd = 0.0, e1 = 0.0, e2 = 0.0, ecm = 0.0, n = 0.0;
    HoleBetonKennlinie(KernelCodeOf(r.Norm), 0, 0, 0, r.BetonID, fck, fcd, e1, e2, ecm, n, 0.0, 0);
    r.fck = fck * 0.001;
    r.fcdGrenz = fcd * 0.001;
    if (r.Norm == kPexaDin1045) r.fcdGrenz = PexaBetaWN1045(r.BetonID);
    double fyd = 0.0, epsyd = 0.0, epssu = 0.0, es = 0.0, fyk = 0.0;
    HoleStahlKennlinie(KernelCodeOf(r.Norm), r.BetontahlID, fyd, epsyd, epssu, es, fyk, 0.0, 0);
    r.fyd = fyd * 0.001;
    if (r.Norm == kPexaDin1045) {
        const int i = std::clamp(r.BetonID, 0, 4);
        r.tau012 = kTau011[i] / 10.0;
        r.tau02 = kTau02[i] / 10.0;
    }
}

void RechneMindestmomente(PexaCalcRecord& r, double V) {
    const double v = std::fabs(V);
    // Minimum moments m_Ed = eta V_Ed (DIN 1045-1 10.5.6, Tab. 14), top and bottom, x and y.
    double k[4] = {0, 0, 0, 0};
    int fall = r.Fall;
    if (fall == kFallKreisRand) fall = r.Lage <= 1 ? kFallRechteckRandD : kFallRechteckRandB;
    switch (fall) {
        case kFallRechteckInnen:
        case kFallKreisInnen: k[0] = 0.125, k[2] = 0.125; break;
        case kFallRechteckRandD: k[0] = 0.25, k[2] = 0.125, k[3] = 0.125; break;
        case kFallRechteckRandB: k[0] = 0.125, k[1] = 0.125, k[2] = 0.25; break;
        case kFallRechteckEcke:
        case kFallKreisEcke:
        case kFallWandecke:
        case kFallWandende: k[0] = k[1] = k[2] = k[3] = 0.5; break;
        default: break;
    }
    r.msdxOben = k[0] * v;
    r.msdxUnten = k[1] * v;
    r.msdyOben = k[2] * v;
    r.msdyUnten = k[3] * v;
}

void RechneBiegung(PexaCalcRecord& r, int lf) {
    r.asxErf = r.asyErf = r.asxErf2 = r.asyErf2 = 0.0;
    r.msdxOben = r.msdxUnten = r.msdyOben = r.msdyUnten = 0.0;
    double mx = r.mx[lf].GetValue(), my = r.my[lf].GetValue();
    const double mxy = r.mxy[lf].GetValue(), V = r.Ved[lf].GetValue();

    bool bemessen = false;
    switch (r.Norm) {
        case kPexaDin1045_1:
        case kPexaSia262:
        case kPexaEc2De:
        case kPexaEc2F:
        case kPexaEc2Gb: {
            RechneMindestmomente(r, V);
            const double sx = std::fabs(mx) + std::fabs(mxy), sy = std::fabs(my) + std::fabs(mxy);
            if (mx > 0.0 && std::fabs(r.msdxUnten) > sx)
                mx = r.msdxUnten, bemessen = true;
            else if (mx <= 0.0 && std::fabs(r.msdxOben) > sx)
                mx = -r.msdxOben, bemessen = true;
            if (my > 0.0 && std::fabs(r.msdyUnten) > sy)
                my = r.msdyUnten, bemessen = true;
            else if (my <= 0.0 && std::fabs(r.msdyOben) > sy)
                my = -r.msdyOben, bemessen = true;
            break;
        }
        case kPexaEc2: bemessen = true; break;
        default: break;
    }
    if (!bemessen) return;

    // The required reinforcement is designed whatever the load case's
    // "Neubemessung" says; whether the check then takes it is the person's
    // choice, which the calculation never changes (the box, the record and
    // the results agree).
    // Without moments there is nothing to design.
    if (std::fabs(mx) < 1e-9 && std::fabs(my) < 1e-9 && std::fabs(mxy) < 1e-9) return;
    const double achsabstand[4] = {r.cx.GetValue(), r.cx.GetValue(), r.cy.GetValue(), r.cy.GetValue()};
    const double richtungen[2] = {0.0, 90.0};
    const double kraefte[kFlaeBemSchnittgroessen] = {0.0, 0.0, 0.0, mx, my, mxy, 0.0, 0.0};
    double erg[31] = {};
    int massgebend[4] = {};
    const int stab[4] = {0, 0, 0, 0};
    const double abstand[4] = {0.0, 0.0, 0.0, 0.0};
    const int code = FlaeBemKnoten(KernelCodeOf(r.Norm), r.BetonID, r.BetontahlID, r.Plattendicke.GetValue(), achsabstand,
                                   richtungen, 1, kraefte, erg, massgebend, kFlaeBemBiegung, 0, stab, abstand, 0, 0);
    if (code != 0)
        PexaWarning(PexaFormat("Pe1045", "Biegebemessung der Einwirkung %d nicht möglich (Rückgabe %d).", lf + 1, code));
    for (int i = 0; i < 4; ++i)
        if (erg[i] < 0.05) erg[i] = 0.0;
    if (mx <= 0.0)
        r.asxErf = erg[1], r.asxErf2 = erg[0];
    else
        r.asxErf = erg[0], r.asxErf2 = erg[1];
    if (my <= 0.0)
        r.asyErf = erg[3], r.asyErf2 = erg[2];
    else
        r.asyErf = erg[2], r.asyErf2 = erg[3];
}

int RechneDurchstanzen(PexaCalcRecord& r) {
    // A calculation that stops leaves no summary of an earlier one behind.
    r.ResultText.clear();
    const std::string fehler = PexaPruefeEingabe(r);
    if (!fehler.empty()) {
        PexaMessage(fehler);
        return 1;
    }
    std::optional<KernelWorkArrays> speicher;
    try {
        speicher.emplace();
    } catch (const std::bad_alloc&) {
        PexaMessage(PexaText("Pe1045", "Nicht genügend Arbeitsspeicher für die Berechnung."));
        return 1;
    }
    r.kopfMeldungGezeigt = false;
    RechneMaterialwerte(r);
    if (!(r.fck > 0.0) || !(r.fcdGrenz > 0.0) || !(r.fyd > 0.0) || !std::isfinite(r.fck + r.fcdGrenz + r.fyd)) {
        PexaMessage(PexaText("Pe1045", "Die Festigkeiten von Beton und Betonstahl müssen größer als 0 sein."));
        return 1;
    }
    RechneRundschnitt(r, 0.0, 0.0, 1);
    r.MassgLf = 0;
    r.vEd = 0.0;
    r.vEdMax = 0.0;
    const int n = r.LastfallAnzahl();
    for (int i = 0; i < n; ++i)
        if (rechneLastfall(r, i) == kPexaAbbruch) return 1;
    // The governing load case once more, so that every per-load-case value belongs to it.
    if (n > 1 && rechneLastfall(r, r.MassgLf) == kPexaAbbruch) return 1;
    SchreibeErgebnistext(r);
    return 0;
}

std::vector<std::string> PexaNichtErfuellt(const PexaCalcRecord& r) {
    std::vector<std::string> checks;
    auto T = [](std::string_view german) { return PexaText("Pe1045", german); };
    // Equal values take the side of "not", as the checks themselves do.
    if (!(r.vRdmax > r.vEd)) checks.push_back(T("Durchstanzwiderstand im kritischen Rundschnitt (Grenztragfähigkeit)"));
    if (PexaAnschnittUeberschritten(r)) checks.push_back(T("Durchstanzwiderstand am Stützenanschnitt"));
    if (!checks.empty() || !(r.vEd > r.vRdc)) return checks;
    if (r.IbTyp == 3) {
        const Duebelwiderstand w = duebelwiderstand(r);
        if (!(w.vrdsy > w.vsd)) checks.push_back(T("Tragfähigkeit der Dübelleisten"));
    } else if (PexaErhoehungReichtNicht(r)) {
        checks.push_back(T("Durchstanzbewehrung: die Erhöhung der Längsbewehrung allein reicht nicht aus"));
    }
    return checks;
}

bool PexaNachweisErfuellt(const PexaCalcRecord& r) { return PexaNichtErfuellt(r).empty(); }

std::vector<std::string> PexaVersagen(const PexaCalcRecord& r) {
    auto T = [](std::string_view german, auto... args) { return PexaFormat("Pe1045", german, args...); };
    const DesignCode norm = r.Norm;
    std::vector<std::string> v;
    const bool anschnitt = PexaAnschnittUeberschritten(r);
    if (anschnitt)
        v.push_back(T("**** Grenztragfähigkeit am Stützenanschnitt überschritten, da ved,0 = %.2lf [kN/m²] > vRdmax = "
                      "%.2lf [kN/m²] ****",
                      r.vEd0, r.vRdmax));
    if (!anschnitt && r.vRdmax > r.vEd && r.vEd > r.vRdc) {
        if (r.IbTyp == 3) {
            const Duebelwiderstand w = duebelwiderstand(r);
            if (!(w.vrdsy > w.vsd))
                v.push_back(T("VRd,sy = m*n*Aa*fyd/eta = %.2lf kN < %.2lf kN = VSd. Nachweis nicht erbracht!", w.vrdsy,
                              w.vsd));
        } else if (PexaErhoehungReichtNicht(r)) {
            v.push_back(T("**** Nachweis nicht erbracht: nur Erhöhung der Längsbewehrung reicht nicht aus ****"));
        }
    }
    if (r.vEd > r.vRdmax) {
        if (kraftNorm(norm))
            v.push_back(T("**** Grenztragfähigkeit überschritten, da VSd = %.2lf [kN] > VRdmax = %.2lf [kN] ****", r.vEd,
                          r.vRdmax));
        else if (PexaIstEc2(norm))
            v.push_back(T("**** Grenztragfähigkeit überschritten, da ved = %.2lf [kN/m²] > vRdmax = %.2lf [kN/m²] ****",
                          r.vEd, r.vRdmax));
        else if (norm == kPexaDin1045)
            // DIN 1045 works with shear stresses in kN/cm²; stated in MN/m² as the report does.
            v.push_back(T("**** Grenztragfähigkeit überschritten, da tauR = %.2lf [MN/m²] > tau2 = %.2lf [MN/m²] ****",
                          r.vEd * 10.0, r.vRdmax * 10.0));
    }
    return v;
}

namespace {

// A line of the summary, translated and filled.
template <class... Args>
std::string zeile(std::string_view german, const Args&... args) {
    return PexaFormat("Pe1045", german, args...);
}

// The formats of the bars at the loaded face of the slab and at the other one:
// a base slab's lie at the bottom, a floor slab's at the top.
const char* ersteSeite(bool boden) {
    return boden ? "unten: as,x\t = %.2f [cm²/m]\tas,y\t\t = %.2f [cm²/m]\n"
                 : "oben: as,x\t = %.2f [cm²/m]\tas,y\t\t = %.2f [cm²/m]\n";
}
const char* zweiteSeite(bool boden) {
    return boden ? "oben: as,x\t = %.2f [cm²/m]\tas,y\t\t = %.2f [cm²/m]\n"
                 : "unten: as,x\t = %.2f [cm²/m]\tas,y\t\t = %.2f [cm²/m]\n";
}

// The governing load case: its loads and, for a base slab, the ground pressure.
std::string ergebnisKopf(const PexaCalcRecord& r) {
    const bool boden = r.Typ == 1;
    const int lf = std::clamp(r.MassgLf, 0, kPexaMaxLastfaelle - 1);
    const double ved = r.Ved[lf].GetValue();
    std::string t;
    t += zeile(boden ? "Durchstanznachweis Bodenplatte für maßgebende Einwirkung %d mit:\n"
                     : "Durchstanznachweis Deckenplatte für maßgebende Einwirkung %d mit:\n",
               r.MassgLf + 1);
    t += zeile("Ved\t\t\t = %.2lf[kN]\tVsd\t\t = %.2lf[kN]\n", ved, ved * r.beta);
    if (boden) t += zeile("Sigma\t\t = %.2lf[kN/m²]\tAcrit\t = %.2lf m²\n", r.Pressung[lf].GetValue(), r.Acrit * 0.0001);
    return t;
}

// The longitudinal bars the check took: designed anew, or the entered ones
// with what the bending design would need beside them.
std::string bewehrungsText(const PexaCalcRecord& r) {
    const bool boden = r.Typ == 1;
    std::string t;
    if (r.Neubem) {
        // EC2 with the recommended values designs for the moments alone.
        t += zeile(r.Norm == kPexaEc2
                       ? "Neubemessung für vorhandene Momente:\n"
                       : "Neubemessung für vorhandene Momente unter Berücksichtigung der Mindestmomente:\n");
        t += zeile(ersteSeite(boden), r.asxErf, r.asyErf);
        if (r.asxErf2 + r.asyErf2 > 0.00001) t += zeile(zweiteSeite(boden), r.asxErf2, r.asyErf2);
    } else {
        t += zeile("vorhandene Bewehrung ohne Neubemessung für vorhandene Momente:\n");
        t += zeile(ersteSeite(boden), r.Asx.GetValue(), r.Asy.GetValue());
        if (PexaBewehrungZuKlein(r)) {
            t += zeile("Die Bemessung für die vorhandenen Momente erfordert mehr Bewehrung (ohne Neubemessung nicht "
                       "angesetzt):\n");
            t += zeile(ersteSeite(boden), r.asxErf, r.asyErf);
        }
    }
    return t;
}

// The critical perimeter: its length and load, the raised bars, the
// resistances and the column face.
std::string rundschnittText(const PexaCalcRecord& r) {
    const DesignCode norm = r.Norm;
    const bool kraft = kraftNorm(norm), spannung = PexaIstEc2(norm);
    std::string t;
    t += "Kritischer Rundschnitt:\n";
    const double um = r.ucrit / 100.0;
    if (kraft)
        t += zeile("ui\t\t\t = %.2f m\t\tvsd\t\t = %.2lf kN/m\n", um, um > 0.000001 ? r.vEd / um : 0.0);
    else if (spannung)
        t += zeile("ui\t\t\t = %.2f m\t\tved\t\t = %.2lf kN/m²\n", um, r.vEd);
    if (r.AsErh && (r.IbTyp == 0 || r.IbTyp == 2)) {
        t += zeile("Erhöhte Bewehrung:\n");
        t += zeile(ersteSeite(r.Typ == 1), r.asx0, r.asy0);
    }
    t += zeile(norm == kPexaSia262 ? "mit fck\t\t = %.2f MN/m²\tkr\t\t = %.2f\n"
                                   : "mit fck\t\t = %.2f MN/m²\tk\t\t = %.2f\n",
               r.fck, r.kappa);
    if (kraft)
        t += zeile("VR,ct\t\t = %.2f kN\t\tVRdmax\t = %.2f kN\n", r.vRdc, r.vRdmax);
    else if (spannung)
        t += zeile("vRd,c\t\t = %.2f kN/m²\t\tvRdmax\t = %.2f kN/m²\n", r.vRdc, r.vRdmax);
    if (r.u0 > 0.0) t += zeile("u0\t\t\t = %.2f m\t\tved,0\t\t = %.2lf kN/m²\n", r.u0 / 100.0, r.vEd0);
    return t;
}

// The shear reinforcement below the maximum resistance: none needed, the
// stud rails chosen, or the area of links or bent-up bars required.
std::string schubbewehrungsText(const PexaCalcRecord& r) {
    const DesignCode norm = r.Norm;
    const bool kraft = kraftNorm(norm), spannung = PexaIstEc2(norm);
    const bool anschnitt = PexaAnschnittUeberschritten(r);
    std::string t;
    if (r.vRdc > r.vEd && !anschnitt) {
        if (kraft)
            t += zeile("**** keine Schubbewehrung nötig, da VSd = %.2lf [kN] < VR,ct = %.2lf [kN] ****\n", r.vEd,
                       r.vRdc);
        else if (spannung)
            t += zeile("**** keine Schubbewehrung nötig, da ved = %.2lf [kN/m²] < vRd,c = %.2lf [kN/m²] ****\n",
                       r.vEd, r.vRdc);
    }
    if (!(r.vRdmax > r.vEd && r.vEd > r.vRdc && !anschnitt)) return t;
    if (r.IbTyp == 3) {
        const int bd = std::clamp(r.Bdur, 0, kPexaDuebel - 1);
        t += zeile("gewählte Ausführung mit Ankerdurchmesser %d mm Einbaulänge = %.1f cm\n", kDuebelDurchmesser[bd],
                   r.lEinbau);
        t += zeile("%d Dübelleisten mit je %d Ankern im Bereich C und je %d Ankern im Bereich D\n", r.nLeisten, r.nC,
                   r.nD);
        const Duebelwiderstand w = duebelwiderstand(r);
        if (w.vrdsy > w.vsd) t += zeile("VRd,sy = m*n*Aa*fyd/eta = %.2lf kN > %.2lf kN = VSd\n", w.vrdsy, w.vsd);
    } else if (!PexaErhoehungReichtNicht(r)) {
        if (kraft)
            t += zeile("**** Schubbewehrung erforderlich, da VSd = %.2lf [kN] > VRd,ct = %.2lf [kN] ****\n", r.vEd,
                       r.vRdc);
        else if (spannung)
            t += zeile("**** Schubbewehrung erforderlich, da ved = %.2lf [kN/m²] > vRd,c = %.2lf [kN/m²] ****\n",
                       r.vEd, r.vRdc);
        static const char* const kAsw[3] = {
            "erf. Schubbewehrung im kritischen Rundschnitt ASw = %.2lf cm² (Aufbiegungen unter 45°)\n",
            "erf. Schubbewehrung im kritischen Rundschnitt ASw = %.2lf cm² (Aufbiegungen unter 60°)\n",
            "erf. Schubbewehrung im kritischen Rundschnitt ASw = %.2lf cm² (senkrechte Bügel)\n"};
        t += zeile(kAsw[std::clamp(r.Sauf, 0, 2)], r.Asw);
    }
    return t;
}

// A column head the perimeter lies inside of, and DIN 1045's shear stress at
// the perimeter beside its limits (MN/m²).
std::string hinweisText(const PexaCalcRecord& r) {
    std::string t;
    if (r.Verstaerkung && r.dri == 0.0)
        t += zeile("**** Nachweis im Bereich der Stützenkopfverstärkung nicht erforderlich ****\n");
    if (r.Norm == kPexaDin1045)
        t += zeile("tauR\t\t = %.2lf MN/m²\ttau1\t = %.2lf MN/m²\ttau2\t = %.2lf MN/m²\n", r.vEd * 10.0,
                   r.vRdc * 10.0, r.vRdmax * 10.0);
    return t;
}

// The verdict of a check that does not hold and its failures, one a line.
std::string nichtErfuelltText(const PexaCalcRecord& r) {
    std::string t = zeile("**** Durchstanznachweis nicht erfüllt ****\n");
    for (const std::string& z : PexaVersagen(r)) t += z + "\n";
    return t;
}

// The page shows lines ended by CR LF.
std::string mitCrLf(const std::string& t) {
    std::string crlf;
    crlf.reserve(t.size() + 32);
    for (char c : t) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return crlf;
}

}  // namespace

// The summary of the governing load case, the one text the results page shows:
// a check that does not hold opens it with its verdict and the failures, each
// on one line, before the values; one that holds closes with its verdict.
void SchreibeErgebnistext(PexaCalcRecord& r) {
    std::string t = ergebnisKopf(r);
    t += bewehrungsText(r);
    t += rundschnittText(r);
    t += schubbewehrungsText(r);
    t += hinweisText(r);
    if (PexaNachweisErfuellt(r))
        t += zeile("**** Durchstanznachweis erfüllt ****\n");
    else
        t = nichtErfuelltText(r) + t;
    r.ResultText = mitCrLf(t);
}
