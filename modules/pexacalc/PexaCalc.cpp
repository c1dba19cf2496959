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
#include "pexacalc/PexaFields.h"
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
    const int bd = std::clamp(r.ein.Bdur, 0, kPexaDuebel - 1);
    const double ved = r.ein.Ved[std::clamp(r.erg.MassgLf, 0, kPexaMaxLastfaelle - 1)].GetValue();
    return {r.erg.nLeisten * r.erg.nC * kDuebelFlaeche[bd] * 0.001 * kDuebelFyd / DuebelEta(r.erg.dm), ved * r.erg.beta};
}

int pruefe(PexaCalcRecord& r, int lf) {
    switch (r.ein.Norm) {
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
    r.erg.Neubem = r.ein.NeubemLf[lf];
    if (r.erg.Neubem) {
        r.erg.asx0 = std::max(r.ein.Asx.GetValue(), r.erg.asxErf);
        r.erg.asy0 = std::max(r.ein.Asy.GetValue(), r.erg.asyErf);
    } else {
        r.erg.asx0 = r.ein.Asx.GetValue();
        r.erg.asy0 = r.ein.Asy.GetValue();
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
        if (std::string_view(f.element) == "system") check(f, T(f.label), PexaStoredValue(r.ein, f.element, f.key, 0));
    for (int i = 0; i < r.ein.LastfallAnzahl(); ++i)
        for (const FieldRange& f : PexaFieldRanges())
            if (std::string_view(f.element) == "Belastung")
                check(f, PexaFormat("Pe1045", "%s der Einwirkung %d", T(f.label), i + 1),
                      PexaStoredValue(r.ein, f.element, f.key, i));
    for (int i = 0; i < r.ein.AussparungAnzahl(); ++i)
        for (const FieldRange& f : PexaFieldRanges())
            if (std::string_view(f.element) == "Aussparung")
                check(f, PexaFormat("Pe1045", "%s der Aussparung %d", T(f.label), i + 1),
                      PexaStoredValue(r.ein, f.element, f.key, i));
    return m;
}

std::string PexaMaterialMeldung(const PexaCalcRecord& r) {
    if (!IsKnown(r.ein.Norm)) return {};
    auto text = [](std::string_view german, auto... args) { return PexaFormat("Pe1045", german, args...); };
    char beton[kMaxBetonNamen][kNamenLaenge];
    char stahl[kMaxStahlNamen][kNamenLaenge];
    int anzBeton = 0, anzStahl = 0;
    HoleMaterialNamen(KernelCodeOf(r.ein.Norm), beton, stahl, anzBeton, anzStahl);
    if (r.ein.Norm == kPexaDin1045) anzBeton = std::min(anzBeton, 5);
    if (r.ein.Norm == kPexaDin1045_1) anzBeton = std::min(anzBeton, 15);
    // An empty list names the database, not an index range "0 to -1".
    if (anzBeton == 0 || anzStahl == 0) return KernelMaterialMeldung(KernelCodeOf(r.ein.Norm), 0, 0);
    // The index as the file has it: one added to the largest int would overflow.
    if (r.ein.BetonID < 0 || r.ein.BetonID >= anzBeton)
        return text("Der Beton \"BetonID\" %d ist in der Liste der Norm nicht vorhanden (0 bis %d).", r.ein.BetonID,
                    anzBeton - 1);
    if (r.ein.BetontahlID < 0 || r.ein.BetontahlID >= anzStahl)
        return text("Der Betonstahl \"BetontahlID\" %d ist in der Liste der Norm nicht vorhanden (0 bis %d).",
                    r.ein.BetontahlID, anzStahl - 1);
    return KernelMaterialMeldung(KernelCodeOf(r.ein.Norm), r.ein.BetonID, r.ein.BetontahlID);
}

std::string PexaPruefeEingabe(const PexaCalcRecord& r) {
    auto text = [](std::string_view german, auto... args) { return PexaFormat("Pe1045", german, args...); };
    if (r.ein.AnzLf < 0 || r.ein.AnzLf > kPexaMaxLastfaelle)
        return text("Die Anzahl der Einwirkungen %d liegt nicht zwischen 0 und %d.", r.ein.AnzLf, kPexaMaxLastfaelle);
    if (r.ein.AnzAus < 0 || r.ein.AnzAus > kPexaMaxAussparungen)
        return text("Die Anzahl der Aussparungen %d liegt nicht zwischen 0 und %d.", r.ein.AnzAus, kPexaMaxAussparungen);
    if (!IsKnown(r.ein.Norm)) return text("Die Bemessungsnorm %d ist unbekannt.", KernelCodeOf(r.ein.Norm));
    if (r.ein.Fall < 0 || r.ein.Fall > 8) return text("Der Stützentyp %d ist unbekannt.", r.ein.Fall);

    // Every number the calculation reads must be a number.
    for (const CDouble* c : {&r.ein.Plattendicke, &r.ein.cx, &r.ein.cy, &r.ein.Breite, &r.ein.Dicke, &r.ein.KopfHoehe, &r.ein.KopfBreite,
                             &r.ein.KopfDicke, &r.ein.Asx, &r.ein.Asy, &r.ein.Rd, &r.ein.Rb, &r.ein.Lx, &r.ein.Ly})
        if (!endlich(*c)) return text("Eine Eingabe der Platte oder der Stütze ist keine Zahl.");
    for (int i = 0; i < r.ein.LastfallAnzahl(); ++i)
        for (const CDouble* c : PexaLoadCaseFields().Numbers(r.ein, static_cast<std::size_t>(i)))
            if (!endlich(*c)) return text("Eine Eingabe der Einwirkung %d ist keine Zahl.", i + 1);
    for (int i = 0; i < r.ein.AussparungAnzahl(); ++i)
        for (const CDouble* c : {&r.ein.Baus[i], &r.ein.Daus[i], &r.ein.Xaus[i], &r.ein.Yaus[i]})
            if (!endlich(*c)) return text("Eine Eingabe der Aussparung %d ist keine Zahl.", i + 1);

    const double h = r.ein.Plattendicke.GetValue();
    if (h <= 0.0) return text("Die Plattendicke %.2f cm muss größer als 0 sein.", h);
    // The bars' axes lie inside the slab: an axis distance of 0 is one not given.
    if (r.ein.cx.GetValue() <= 0.0 || r.ein.cy.GetValue() <= 0.0)
        return text("Die Schwerachsabstände dx = %.2f und dy = %.2f cm müssen größer als 0 sein.", r.ein.cx.GetValue(),
                    r.ein.cy.GetValue());
    const double dm = h - (r.ein.cx.GetValue() + r.ein.cy.GetValue()) / 2.0;
    if (dm <= 0.0 || r.ein.cx.GetValue() >= h || r.ein.cy.GetValue() >= h)
        return text("Die Nutzhöhe der Platte muss größer als 0 sein (Plattendicke %.2f cm, Schwerachsabstände "
                    "%.2f und %.2f cm).",
                    h, r.ein.cx.GetValue(), r.ein.cy.GetValue());
    if (r.ein.Norm == kPexaSia262 && h - (r.ein.cx.GetValue() + r.ein.cy.GetValue()) <= 0.0)
        return text("Die Plattendicke abzüglich beider Schwerachsabstände muss größer als 0 sein.");
    // A circular column has its one size, the diameter "Dicke"; the width a
    // position may still store is not taken (PexaStuetzenBreite).
    if (r.ein.Dicke.GetValue() <= 0.0 || (r.ein.Fall <= kFallRechteckEcke && r.ein.Breite.GetValue() <= 0.0))
        return text("Die Abmessungen der Stütze müssen größer als 0 sein.");
    if (r.ein.Asx.GetValue() < 0.0 || r.ein.Asy.GetValue() < 0.0)
        return text("Die vorhandene Bewehrung as,x = %.2f, as,y = %.2f cm²/m darf nicht negativ sein.",
                    r.ein.Asx.GetValue(), r.ein.Asy.GetValue());

    if (std::string material = PexaMaterialMeldung(r); !material.empty()) return material;
    if (r.ein.IbTyp < 0 || r.ein.IbTyp > 3) return text("Die Bewehrungsart %d ist unbekannt.", r.ein.IbTyp);
    if (r.ein.IbTyp == 3 && PexaIstEc2(r.ein.Norm))
        return text("Dübelleisten werden nach dieser Norm nicht bemessen: bitte eine andere Bewehrungsart wählen.");
    if (r.ein.Sauf < 0 || r.ein.Sauf > 2) return text("Der Aufbiegewinkel \"Sauf\" %d ist unbekannt.", r.ein.Sauf);
    if (r.ein.Bdur < 0 || r.ein.Bdur >= kPexaDuebel) return text("Der Ankerdurchmesser \"Bdur\" %d ist unbekannt.", r.ein.Bdur);
    if (r.ein.IbTyp == 3) {
        int erstes = 0, anzahl = 0;
        DuebelFamilie(r, erstes, anzahl);
        if (r.ein.Bolbild < 0 || r.ein.Bolbild >= anzahl)
            return text("Die Leistenanordnung \"Bolbild\" %d gibt es für diesen Stützentyp nicht (0 bis %d).",
                        r.ein.Bolbild, anzahl - 1);
    }
    for (int i = 0; i < r.ein.AussparungAnzahl(); ++i) {
        if (r.ein.Typaus[i] == 0) continue;
        const double rad = r.ein.Baus[i].GetValue() / 2.0, X = r.ein.Xaus[i].GetValue(), Y = r.ein.Yaus[i].GetValue();
        if (X * X + Y * Y <= rad * rad)
            return text("Die kreisförmige Aussparung %d umschließt den Stützenmittelpunkt.", i + 1);
    }
    // The rotation of SIA 262 and the foundation search of the German annex need the spans.
    bool bodenplatte = false;
    for (int i = 0; i < r.ein.LastfallAnzahl(); ++i) bodenplatte = bodenplatte || std::fabs(r.ein.Pressung[i].GetValue()) > 1.0;
    if (r.ein.Norm == kPexaSia262 && (r.ein.Lx.GetValue() <= 0.0 || r.ein.Ly.GetValue() <= 0.0))
        return text("Die Stützweiten lx = %.2f und ly = %.2f m müssen größer als 0 sein.", r.ein.Lx.GetValue(),
                    r.ein.Ly.GetValue());
    if (r.ein.Norm == kPexaEc2De && bodenplatte) {
        const bool kreisOderWand = r.ein.Fall >= kFallKreisInnen;
        const double B = PexaStuetzenBreite(r) / 100.0, D = r.ein.Dicke.GetValue() / 100.0;
        const double lx = r.ein.Lx.GetValue(), ly = r.ein.Ly.GetValue();
        const double alim = kreisOderWand ? std::min((lx - D) / 2.0, (ly - B) / 2.0) : std::min((lx - B) / 2.0, (ly - D) / 2.0);
        if (alim <= 0.0)
            return text("Die Fundamentabmessungen lx = %.2f und ly = %.2f m müssen größer als die Stütze sein.", lx,
                        ly);
    }
    return {};
}

double PexaBetaWN1045(int betonId) { return KernelBeton(kBemDin1045, betonId).Value("beta_wn"); }

void RechneMaterialwerte(PexaCalcRecord& r) {
    r.erg.AsVorh = r.ein.Asx.GetValue() != 0.0 || r.ein.Asy.GetValue() != 0.0 ? 1 : 0;
    RechneDma(r);
    // Without entered bars: 0.5 % of the effective depth over a 1 m strip.
    r.erg.AsxAngesetzt = r.ein.Asx.GetValue() == 0.0;
    r.erg.AsyAngesetzt = r.ein.Asy.GetValue() == 0.0;
    if (r.erg.AsxAngesetzt) r.ein.Asx = 0.5 * r.erg.dm;
    if (r.erg.AsyAngesetzt) r.ein.Asy = 0.5 * r.erg.dm;
    double fck = 0.0, fcd = 0.0, e1 = 0.0, e2 = 0.0, ecm = 0.0, n = 0.0;
    HoleBetonKennlinie(KernelCodeOf(r.ein.Norm), 0, 0, 0, r.ein.BetonID, fck, fcd, e1, e2, ecm, n, 0.0, 0);
    r.erg.fck = fck * 0.001;
    r.erg.fcdGrenz = fcd * 0.001;
    if (r.ein.Norm == kPexaDin1045) r.erg.fcdGrenz = PexaBetaWN1045(r.ein.BetonID);
    double fyd = 0.0, epsyd = 0.0, epssu = 0.0, es = 0.0, fyk = 0.0;
    HoleStahlKennlinie(KernelCodeOf(r.ein.Norm), r.ein.BetontahlID, fyd, epsyd, epssu, es, fyk, 0.0, 0);
    r.erg.fyd = fyd * 0.001;
    if (r.ein.Norm == kPexaDin1045) {
        const int i = std::clamp(r.ein.BetonID, 0, 4);
        r.erg.tau012 = kTau011[i] / 10.0;
        r.erg.tau02 = kTau02[i] / 10.0;
    }
}

void RechneMindestmomente(PexaCalcRecord& r, double V) {
    const double v = std::fabs(V);
    // Minimum moments m_Ed = eta V_Ed (DIN 1045-1 10.5.6, Tab. 14), top and bottom, x and y.
    double k[4] = {0, 0, 0, 0};
    int fall = r.ein.Fall;
    if (fall == kFallKreisRand) fall = r.ein.Lage <= 1 ? kFallRechteckRandD : kFallRechteckRandB;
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
    r.erg.msdxOben = k[0] * v;
    r.erg.msdxUnten = k[1] * v;
    r.erg.msdyOben = k[2] * v;
    r.erg.msdyUnten = k[3] * v;
}

void RechneBiegung(PexaCalcRecord& r, int lf) {
    r.erg.asxErf = r.erg.asyErf = r.erg.asxErf2 = r.erg.asyErf2 = 0.0;
    r.erg.msdxOben = r.erg.msdxUnten = r.erg.msdyOben = r.erg.msdyUnten = 0.0;
    double mx = r.ein.mx[lf].GetValue(), my = r.ein.my[lf].GetValue();
    const double mxy = r.ein.mxy[lf].GetValue(), V = r.ein.Ved[lf].GetValue();

    bool bemessen = false;
    switch (r.ein.Norm) {
        case kPexaDin1045_1:
        case kPexaSia262:
        case kPexaEc2De:
        case kPexaEc2F:
        case kPexaEc2Gb: {
            RechneMindestmomente(r, V);
            const double sx = std::fabs(mx) + std::fabs(mxy), sy = std::fabs(my) + std::fabs(mxy);
            if (mx > 0.0 && std::fabs(r.erg.msdxUnten) > sx)
                mx = r.erg.msdxUnten, bemessen = true;
            else if (mx <= 0.0 && std::fabs(r.erg.msdxOben) > sx)
                mx = -r.erg.msdxOben, bemessen = true;
            if (my > 0.0 && std::fabs(r.erg.msdyUnten) > sy)
                my = r.erg.msdyUnten, bemessen = true;
            else if (my <= 0.0 && std::fabs(r.erg.msdyOben) > sy)
                my = -r.erg.msdyOben, bemessen = true;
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
    const double achsabstand[4] = {r.ein.cx.GetValue(), r.ein.cx.GetValue(), r.ein.cy.GetValue(), r.ein.cy.GetValue()};
    const double richtungen[2] = {0.0, 90.0};
    const double kraefte[kFlaeBemSchnittgroessen] = {0.0, 0.0, 0.0, mx, my, mxy, 0.0, 0.0};
    double erg[31] = {};
    int massgebend[4] = {};
    const int stab[4] = {0, 0, 0, 0};
    const double abstand[4] = {0.0, 0.0, 0.0, 0.0};
    const int code = FlaeBemKnoten(KernelCodeOf(r.ein.Norm), r.ein.BetonID, r.ein.BetontahlID, r.ein.Plattendicke.GetValue(), achsabstand,
                                   richtungen, 1, kraefte, erg, massgebend, kFlaeBemBiegung, 0, stab, abstand, 0, 0);
    if (code != 0)
        PexaWarning(PexaFormat("Pe1045", "Biegebemessung der Einwirkung %d nicht möglich (Rückgabe %d).", lf + 1, code));
    for (int i = 0; i < 4; ++i)
        if (erg[i] < 0.05) erg[i] = 0.0;
    if (mx <= 0.0)
        r.erg.asxErf = erg[1], r.erg.asxErf2 = erg[0];
    else
        r.erg.asxErf = erg[0], r.erg.asxErf2 = erg[1];
    if (my <= 0.0)
        r.erg.asyErf = erg[3], r.erg.asyErf2 = erg[2];
    else
        r.erg.asyErf = erg[2], r.erg.asyErf2 = erg[3];
}

int RechneDurchstanzen(PexaCalcRecord& r) {
    // A calculation that stops leaves no summary of an earlier one behind.
    r.erg.ResultText.clear();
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
    r.erg.kopfMeldungGezeigt = false;
    RechneMaterialwerte(r);
    if (!(r.erg.fck > 0.0) || !(r.erg.fcdGrenz > 0.0) || !(r.erg.fyd > 0.0) || !std::isfinite(r.erg.fck + r.erg.fcdGrenz + r.erg.fyd)) {
        PexaMessage(PexaText("Pe1045", "Die Festigkeiten von Beton und Betonstahl müssen größer als 0 sein."));
        return 1;
    }
    RechneRundschnitt(r, 0.0, 0.0, 1);
    r.erg.MassgLf = 0;
    r.erg.vEd = 0.0;
    r.erg.vEdMax = 0.0;
    const int n = r.ein.LastfallAnzahl();
    for (int i = 0; i < n; ++i)
        if (rechneLastfall(r, i) == kPexaAbbruch) return 1;
    // The governing load case once more, so that every per-load-case value belongs to it.
    if (n > 1 && rechneLastfall(r, r.erg.MassgLf) == kPexaAbbruch) return 1;
    SchreibeErgebnistext(r);
    return 0;
}

std::vector<std::string> PexaNichtErfuellt(const PexaCalcRecord& r) {
    std::vector<std::string> checks;
    auto T = [](std::string_view german) { return PexaText("Pe1045", german); };
    // Equal values take the side of "not", as the checks themselves do.
    if (!(r.erg.vRdmax > r.erg.vEd)) checks.push_back(T("Durchstanzwiderstand im kritischen Rundschnitt (Grenztragfähigkeit)"));
    if (PexaAnschnittUeberschritten(r)) checks.push_back(T("Durchstanzwiderstand am Stützenanschnitt"));
    if (!checks.empty() || !(r.erg.vEd > r.erg.vRdc)) return checks;
    if (r.ein.IbTyp == 3) {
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
    const DesignCode norm = r.ein.Norm;
    std::vector<std::string> v;
    const bool anschnitt = PexaAnschnittUeberschritten(r);
    if (anschnitt)
        v.push_back(T("**** Grenztragfähigkeit am Stützenanschnitt überschritten, da ved,0 = %.2lf [kN/m²] > vRdmax = "
                      "%.2lf [kN/m²] ****",
                      r.erg.vEd0, r.erg.vRdmax));
    if (!anschnitt && r.erg.vRdmax > r.erg.vEd && r.erg.vEd > r.erg.vRdc) {
        if (r.ein.IbTyp == 3) {
            const Duebelwiderstand w = duebelwiderstand(r);
            if (!(w.vrdsy > w.vsd))
                v.push_back(T("VRd,sy = m*n*Aa*fyd/eta = %.2lf kN < %.2lf kN = VSd. Nachweis nicht erbracht!", w.vrdsy,
                              w.vsd));
        } else if (PexaErhoehungReichtNicht(r)) {
            v.push_back(T("**** Nachweis nicht erbracht: nur Erhöhung der Längsbewehrung reicht nicht aus ****"));
        }
    }
    if (r.erg.vEd > r.erg.vRdmax) {
        if (kraftNorm(norm))
            v.push_back(T("**** Grenztragfähigkeit überschritten, da VSd = %.2lf [kN] > VRdmax = %.2lf [kN] ****", r.erg.vEd,
                          r.erg.vRdmax));
        else if (PexaIstEc2(norm))
            v.push_back(T("**** Grenztragfähigkeit überschritten, da ved = %.2lf [kN/m²] > vRdmax = %.2lf [kN/m²] ****",
                          r.erg.vEd, r.erg.vRdmax));
        else if (norm == kPexaDin1045)
            // DIN 1045 works with shear stresses in kN/cm²; stated in MN/m² as the report does.
            v.push_back(T("**** Grenztragfähigkeit überschritten, da tauR = %.2lf [MN/m²] > tau2 = %.2lf [MN/m²] ****",
                          r.erg.vEd * 10.0, r.erg.vRdmax * 10.0));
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
    const bool boden = r.ein.Typ == 1;
    const int lf = std::clamp(r.erg.MassgLf, 0, kPexaMaxLastfaelle - 1);
    const double ved = r.ein.Ved[lf].GetValue();
    std::string t;
    t += zeile(boden ? "Durchstanznachweis Bodenplatte für maßgebende Einwirkung %d mit:\n"
                     : "Durchstanznachweis Deckenplatte für maßgebende Einwirkung %d mit:\n",
               r.erg.MassgLf + 1);
    t += zeile("Ved\t\t\t = %.2lf[kN]\tVsd\t\t = %.2lf[kN]\n", ved, ved * r.erg.beta);
    if (boden) t += zeile("Sigma\t\t = %.2lf[kN/m²]\tAcrit\t = %.2lf m²\n", r.ein.Pressung[lf].GetValue(), r.erg.Acrit * 0.0001);
    return t;
}

// The longitudinal bars the check took: designed anew, or the entered ones
// with what the bending design would need beside them.
std::string bewehrungsText(const PexaCalcRecord& r) {
    const bool boden = r.ein.Typ == 1;
    std::string t;
    if (r.erg.Neubem) {
        // EC2 with the recommended values designs for the moments alone.
        t += zeile(r.ein.Norm == kPexaEc2
                       ? "Neubemessung für vorhandene Momente:\n"
                       : "Neubemessung für vorhandene Momente unter Berücksichtigung der Mindestmomente:\n");
        t += zeile(ersteSeite(boden), r.erg.asxErf, r.erg.asyErf);
        if (r.erg.asxErf2 + r.erg.asyErf2 > 0.00001) t += zeile(zweiteSeite(boden), r.erg.asxErf2, r.erg.asyErf2);
    } else {
        t += zeile("vorhandene Bewehrung ohne Neubemessung für vorhandene Momente:\n");
        t += zeile(ersteSeite(boden), r.ein.Asx.GetValue(), r.ein.Asy.GetValue());
        if (PexaBewehrungZuKlein(r)) {
            t += zeile("Die Bemessung für die vorhandenen Momente erfordert mehr Bewehrung (ohne Neubemessung nicht "
                       "angesetzt):\n");
            t += zeile(ersteSeite(boden), r.erg.asxErf, r.erg.asyErf);
        }
    }
    return t;
}

// The critical perimeter: its length and load, the raised bars, the
// resistances and the column face.
std::string rundschnittText(const PexaCalcRecord& r) {
    const DesignCode norm = r.ein.Norm;
    const bool kraft = kraftNorm(norm), spannung = PexaIstEc2(norm);
    std::string t;
    t += "Kritischer Rundschnitt:\n";
    const double um = r.erg.ucrit / 100.0;
    if (kraft)
        t += zeile("ui\t\t\t = %.2f m\t\tvsd\t\t = %.2lf kN/m\n", um, um > 0.000001 ? r.erg.vEd / um : 0.0);
    else if (spannung)
        t += zeile("ui\t\t\t = %.2f m\t\tved\t\t = %.2lf kN/m²\n", um, r.erg.vEd);
    if (r.erg.AsErh && (r.ein.IbTyp == 0 || r.ein.IbTyp == 2)) {
        t += zeile("Erhöhte Bewehrung:\n");
        t += zeile(ersteSeite(r.ein.Typ == 1), r.erg.asx0, r.erg.asy0);
    }
    t += zeile(norm == kPexaSia262 ? "mit fck\t\t = %.2f MN/m²\tkr\t\t = %.2f\n"
                                   : "mit fck\t\t = %.2f MN/m²\tk\t\t = %.2f\n",
               r.erg.fck, r.erg.kappa);
    if (kraft)
        t += zeile("VR,ct\t\t = %.2f kN\t\tVRdmax\t = %.2f kN\n", r.erg.vRdc, r.erg.vRdmax);
    else if (spannung)
        t += zeile("vRd,c\t\t = %.2f kN/m²\t\tvRdmax\t = %.2f kN/m²\n", r.erg.vRdc, r.erg.vRdmax);
    if (r.erg.u0 > 0.0) t += zeile("u0\t\t\t = %.2f m\t\tved,0\t\t = %.2lf kN/m²\n", r.erg.u0 / 100.0, r.erg.vEd0);
    return t;
}

// The shear reinforcement below the maximum resistance: none needed, the
// stud rails chosen, or the area of links or bent-up bars required.
std::string schubbewehrungsText(const PexaCalcRecord& r) {
    const DesignCode norm = r.ein.Norm;
    const bool kraft = kraftNorm(norm), spannung = PexaIstEc2(norm);
    const bool anschnitt = PexaAnschnittUeberschritten(r);
    std::string t;
    if (r.erg.vRdc > r.erg.vEd && !anschnitt) {
        if (kraft)
            t += zeile("**** keine Schubbewehrung nötig, da VSd = %.2lf [kN] < VR,ct = %.2lf [kN] ****\n", r.erg.vEd,
                       r.erg.vRdc);
        else if (spannung)
            t += zeile("**** keine Schubbewehrung nötig, da ved = %.2lf [kN/m²] < vRd,c = %.2lf [kN/m²] ****\n",
                       r.erg.vEd, r.erg.vRdc);
    }
    if (!(r.erg.vRdmax > r.erg.vEd && r.erg.vEd > r.erg.vRdc && !anschnitt)) return t;
    if (r.ein.IbTyp == 3) {
        const int bd = std::clamp(r.ein.Bdur, 0, kPexaDuebel - 1);
        t += zeile("gewählte Ausführung mit Ankerdurchmesser %d mm Einbaulänge = %.1f cm\n", kDuebelDurchmesser[bd],
                   r.erg.lEinbau);
        t += zeile("%d Dübelleisten mit je %d Ankern im Bereich C und je %d Ankern im Bereich D\n", r.erg.nLeisten, r.erg.nC,
                   r.erg.nD);
        const Duebelwiderstand w = duebelwiderstand(r);
        if (w.vrdsy > w.vsd) t += zeile("VRd,sy = m*n*Aa*fyd/eta = %.2lf kN > %.2lf kN = VSd\n", w.vrdsy, w.vsd);
    } else if (!PexaErhoehungReichtNicht(r)) {
        if (kraft)
            t += zeile("**** Schubbewehrung erforderlich, da VSd = %.2lf [kN] > VRd,ct = %.2lf [kN] ****\n", r.erg.vEd,
                       r.erg.vRdc);
        else if (spannung)
            t += zeile("**** Schubbewehrung erforderlich, da ved = %.2lf [kN/m²] > vRd,c = %.2lf [kN/m²] ****\n",
                       r.erg.vEd, r.erg.vRdc);
        static const char* const kAsw[3] = {
            "erf. Schubbewehrung im kritischen Rundschnitt ASw = %.2lf cm² (Aufbiegungen unter 45°)\n",
            "erf. Schubbewehrung im kritischen Rundschnitt ASw = %.2lf cm² (Aufbiegungen unter 60°)\n",
            "erf. Schubbewehrung im kritischen Rundschnitt ASw = %.2lf cm² (senkrechte Bügel)\n"};
        t += zeile(kAsw[std::clamp(r.ein.Sauf, 0, 2)], r.erg.Asw);
    }
    return t;
}

// A column head the perimeter lies inside of, and DIN 1045's shear stress at
// the perimeter beside its limits (MN/m²).
std::string hinweisText(const PexaCalcRecord& r) {
    std::string t;
    if (r.ein.Verstaerkung && r.erg.dri == 0.0)
        t += zeile("**** Nachweis im Bereich der Stützenkopfverstärkung nicht erforderlich ****\n");
    if (r.ein.Norm == kPexaDin1045)
        t += zeile("tauR\t\t = %.2lf MN/m²\ttau1\t = %.2lf MN/m²\ttau2\t = %.2lf MN/m²\n", r.erg.vEd * 10.0,
                   r.erg.vRdc * 10.0, r.erg.vRdmax * 10.0);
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
    r.erg.ResultText = mitCrLf(t);
}
