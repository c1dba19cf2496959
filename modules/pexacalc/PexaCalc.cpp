#include "pexacalc/PexaCalc.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <utility>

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
Duebelwiderstand duebelwiderstand(const PexaEingabe& ein, const PexaErgebnis& erg) {
    const int bd = std::clamp(ein.Bdur, 0, kPexaDuebel - 1);
    const double ved = ein.Ved[std::clamp(erg.MassgLf, 0, kPexaMaxLastfaelle - 1)].GetValue();
    return {erg.nLeisten * erg.nC * kDuebelFlaeche[bd] * 0.001 * kDuebelFyd / DuebelEta(erg.dm), ved * erg.beta};
}

int pruefe(PexaCalcRecord& r, int lf) {
    switch (r.ein.Norm) {
        case kPexaDin1045: return PexaaNachweis(r.ein, r.erg, lf);
        case kPexaDin1045_1: return PexaaNachweis1045_1(r, lf);
        case kPexaEc2: return PexaaNachweisEC2(r.ein, r.erg, lf);
        case kPexaSia262: return PexaaNachweisSIA262(r, lf);
        case kPexaEc2De: return PexaaNachweisEC2NAD(r.ein, r.erg, lf);
        case kPexaEc2F: return PexaaNachweisEC2NAF(r.ein, r.erg, lf);
        case kPexaEc2Gb: return PexaaNachweisEC2NAGB(r.ein, r.erg, lf);
        default: return 0;
    }
}

// Steps 6.1 to 6.4 of the driver for one load case.
int rechneLastfall(PexaCalcRecord& r, int lf) {
    RechneBiegung(r.ein, r.erg, lf);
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
std::vector<std::string> PexaBereichsMeldungen(const PexaEingabe& ein) {
    std::vector<std::string> m;
    if (std::string material = PexaMaterialMeldung(ein); !material.empty()) m.push_back(std::move(material));
    auto T = [](std::string_view german) { return PexaFormat("Pe1045", german); };
    auto check = [&m](const FieldRange& f, const std::string& label, std::optional<double> value) {
        if (!value) return;
        if (std::string message = FieldOutOfRange(f, label, *value); !message.empty()) m.push_back(std::move(message));
    };
    for (const FieldRange& f : PexaFieldRanges())
        if (std::string_view(f.element) == "system") check(f, T(f.label), PexaStoredValue(ein, f.element, f.key, 0));
    for (int i = 0; i < ein.LastfallAnzahl(); ++i)
        for (const FieldRange& f : PexaFieldRanges())
            if (std::string_view(f.element) == "Belastung")
                check(f, PexaFormat("Pe1045", "%s der Einwirkung %d", T(f.label), i + 1),
                      PexaStoredValue(ein, f.element, f.key, i));
    for (int i = 0; i < ein.AussparungAnzahl(); ++i)
        for (const FieldRange& f : PexaFieldRanges())
            if (std::string_view(f.element) == "Aussparung")
                check(f, PexaFormat("Pe1045", "%s der Aussparung %d", T(f.label), i + 1),
                      PexaStoredValue(ein, f.element, f.key, i));
    return m;
}

std::string PexaMaterialMeldung(const PexaEingabe& ein) {
    if (!IsKnown(ein.Norm)) return {};
    auto text = [](std::string_view german, auto... args) { return PexaFormat("Pe1045", german, args...); };
    char beton[kMaxBetonNamen][kNamenLaenge];
    char stahl[kMaxStahlNamen][kNamenLaenge];
    int anzBeton = 0, anzStahl = 0;
    HoleMaterialNamen(KernelCodeOf(ein.Norm), beton, stahl, anzBeton, anzStahl);
    if (ein.Norm == kPexaDin1045) anzBeton = std::min(anzBeton, 5);
    if (ein.Norm == kPexaDin1045_1) anzBeton = std::min(anzBeton, 15);
    // An empty list names the database, not an index range "0 to -1".
    if (anzBeton == 0 || anzStahl == 0) return KernelMaterialMeldung(KernelCodeOf(ein.Norm), 0, 0);
    // The index as the file has it: one added to the largest int would overflow.
    if (ein.BetonID < 0 || ein.BetonID >= anzBeton)
        return text("Der Beton \"BetonID\" %d ist in der Liste der Norm nicht vorhanden (0 bis %d).", ein.BetonID,
                    anzBeton - 1);
    if (ein.BetontahlID < 0 || ein.BetontahlID >= anzStahl)
        return text("Der Betonstahl \"BetontahlID\" %d ist in der Liste der Norm nicht vorhanden (0 bis %d).",
                    ein.BetontahlID, anzStahl - 1);
    return KernelMaterialMeldung(KernelCodeOf(ein.Norm), ein.BetonID, ein.BetontahlID);
}

std::string PexaPruefeEingabe(const PexaEingabe& ein) {
    auto text = [](std::string_view german, auto... args) { return PexaFormat("Pe1045", german, args...); };
    if (ein.AnzLf < 0 || ein.AnzLf > kPexaMaxLastfaelle)
        return text("Die Anzahl der Einwirkungen %d liegt nicht zwischen 0 und %d.", ein.AnzLf, kPexaMaxLastfaelle);
    if (ein.AnzAus < 0 || ein.AnzAus > kPexaMaxAussparungen)
        return text("Die Anzahl der Aussparungen %d liegt nicht zwischen 0 und %d.", ein.AnzAus, kPexaMaxAussparungen);
    if (!IsKnown(ein.Norm)) return text("Die Bemessungsnorm %d ist unbekannt.", KernelCodeOf(ein.Norm));
    if (ein.Fall < 0 || ein.Fall > 8) return text("Der Stützentyp %d ist unbekannt.", ein.Fall);

    // Every number the calculation reads must be a number.
    for (const CDouble* c : {&ein.Plattendicke, &ein.cx, &ein.cy, &ein.Breite, &ein.Dicke, &ein.KopfHoehe,
                             &ein.KopfBreite, &ein.KopfDicke, &ein.Asx, &ein.Asy, &ein.Rd, &ein.Rb, &ein.Lx, &ein.Ly})
        if (!endlich(*c)) return text("Eine Eingabe der Platte oder der Stütze ist keine Zahl.");
    for (int i = 0; i < ein.LastfallAnzahl(); ++i)
        for (const CDouble* c : PexaLoadCaseFields().Numbers(ein, static_cast<std::size_t>(i)))
            if (!endlich(*c)) return text("Eine Eingabe der Einwirkung %d ist keine Zahl.", i + 1);
    for (int i = 0; i < ein.AussparungAnzahl(); ++i)
        for (const CDouble* c : {&ein.Baus[i], &ein.Daus[i], &ein.Xaus[i], &ein.Yaus[i]})
            if (!endlich(*c)) return text("Eine Eingabe der Aussparung %d ist keine Zahl.", i + 1);

    const double h = ein.Plattendicke.GetValue();
    if (h <= 0.0) return text("Die Plattendicke %.2f cm muss größer als 0 sein.", h);
    // The bars' axes lie inside the slab: an axis distance of 0 is one not given.
    if (ein.cx.GetValue() <= 0.0 || ein.cy.GetValue() <= 0.0)
        return text("Die Schwerachsabstände dx = %.2f und dy = %.2f cm müssen größer als 0 sein.", ein.cx.GetValue(),
                    ein.cy.GetValue());
    // Each layer's axis lies inside the slab, so that both effective depths
    // are positive; SIA 262 takes the depth between the two layers too (the
    // outer perimeter's h_s), which needs room for both.
    const auto label = [](std::string_view german) { return PexaText("Pe1045", german); };
    for (const auto& [axis, name] : {std::pair{ein.cx.GetValue(), "Schwerachsabstand dx"},
                                     std::pair{ein.cy.GetValue(), "Schwerachsabstand dy"}})
        if (std::string m = TooSmallForItsBars(label("Plattendicke"), h, label(name), axis, "cm"); !m.empty())
            return m;
    if (ein.Norm == kPexaSia262)
        if (std::string m = TooSmallForItsBars(label("Plattendicke"), h,
                                               label("Schwerachsabstand dx + Schwerachsabstand dy"),
                                               ein.cx.GetValue() + ein.cy.GetValue(), "cm");
            !m.empty())
            return m;
    // A circular column has its one size, the diameter "Dicke"; the width a
    // position may still store is not taken (PexaStuetzenBreite).
    if (ein.Dicke.GetValue() <= 0.0 || (ein.Fall <= kFallRechteckEcke && ein.Breite.GetValue() <= 0.0))
        return text("Die Abmessungen der Stütze müssen größer als 0 sein.");
    if (ein.Asx.GetValue() < 0.0 || ein.Asy.GetValue() < 0.0)
        return text("Die vorhandene Bewehrung as,x = %.2f, as,y = %.2f cm²/m darf nicht negativ sein.",
                    ein.Asx.GetValue(), ein.Asy.GetValue());

    if (std::string material = PexaMaterialMeldung(ein); !material.empty()) return material;
    if (ein.IbTyp < 0 || ein.IbTyp > 3) return text("Die Bewehrungsart %d ist unbekannt.", ein.IbTyp);
    if (ein.IbTyp == 3 && PexaIstEc2(ein.Norm))
        return text("Dübelleisten werden nach dieser Norm nicht bemessen: bitte eine andere Bewehrungsart wählen.");
    if (ein.Sauf < 0 || ein.Sauf > 2) return text("Der Aufbiegewinkel \"Sauf\" %d ist unbekannt.", ein.Sauf);
    if (ein.Bdur < 0 || ein.Bdur >= kPexaDuebel)
        return text("Der Ankerdurchmesser \"Bdur\" %d ist unbekannt.", ein.Bdur);
    if (ein.IbTyp == 3) {
        int erstes = 0, anzahl = 0;
        DuebelFamilie(ein, erstes, anzahl);
        if (ein.Bolbild < 0 || ein.Bolbild >= anzahl)
            return text("Die Leistenanordnung \"Bolbild\" %d gibt es für diesen Stützentyp nicht (0 bis %d).",
                        ein.Bolbild, anzahl - 1);
    }
    for (int i = 0; i < ein.AussparungAnzahl(); ++i) {
        if (ein.Typaus[i] == 0) continue;
        const double rad = ein.Baus[i].GetValue() / 2.0, X = ein.Xaus[i].GetValue(), Y = ein.Yaus[i].GetValue();
        if (X * X + Y * Y <= rad * rad)
            return text("Die kreisförmige Aussparung %d umschließt den Stützenmittelpunkt.", i + 1);
    }
    // The rotation of SIA 262 and the foundation search of the German annex need the spans.
    bool bodenplatte = false;
    for (int i = 0; i < ein.LastfallAnzahl(); ++i)
        bodenplatte = bodenplatte || std::fabs(ein.Pressung[i].GetValue()) > 1.0;
    if (ein.Norm == kPexaSia262 && (ein.Lx.GetValue() <= 0.0 || ein.Ly.GetValue() <= 0.0))
        return text("Die Stützweiten lx = %.2f und ly = %.2f m müssen größer als 0 sein.", ein.Lx.GetValue(),
                    ein.Ly.GetValue());
    if (ein.Norm == kPexaEc2De && bodenplatte) {
        const bool kreisOderWand = ein.Fall >= kFallKreisInnen;
        const double B = PexaStuetzenBreite(ein) / 100.0, D = ein.Dicke.GetValue() / 100.0;
        const double lx = ein.Lx.GetValue(), ly = ein.Ly.GetValue();
        const double alim = kreisOderWand ? std::min((lx - D) / 2.0, (ly - B) / 2.0) : std::min((lx - B) / 2.0, (ly - D) / 2.0);
        if (alim <= 0.0)
            return text("Die Fundamentabmessungen lx = %.2f und ly = %.2f m müssen größer als die Stütze sein.", lx,
                        ly);
    }
    return {};
}

double PexaBetaWN1045(int betonId) { return KernelBeton(kBemDin1045, betonId).Value("beta_wn"); }

// Takes the whole record: bars entered as 0 are replaced in the input by the
// ones the calculation assumes (AsxAngesetzt, AsyAngesetzt).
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

void RechneMindestmomente(const PexaEingabe& ein, PexaErgebnis& erg, double V) {
    const double v = std::fabs(V);
    // Minimum moments m_Ed = eta V_Ed (DIN 1045-1 10.5.6, Tab. 14), top and bottom, x and y.
    double k[4] = {0, 0, 0, 0};
    int fall = ein.Fall;
    if (fall == kFallKreisRand) fall = ein.Lage <= 1 ? kFallRechteckRandD : kFallRechteckRandB;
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
    erg.msdxOben = k[0] * v;
    erg.msdxUnten = k[1] * v;
    erg.msdyOben = k[2] * v;
    erg.msdyUnten = k[3] * v;
}

void RechneBiegung(const PexaEingabe& ein, PexaErgebnis& erg, int lf) {
    erg.asxErf = erg.asyErf = erg.asxErf2 = erg.asyErf2 = 0.0;
    erg.msdxOben = erg.msdxUnten = erg.msdyOben = erg.msdyUnten = 0.0;
    double mx = ein.mx[lf].GetValue(), my = ein.my[lf].GetValue();
    const double mxy = ein.mxy[lf].GetValue(), V = ein.Ved[lf].GetValue();

    bool bemessen = false;
    switch (ein.Norm) {
        case kPexaDin1045_1:
        case kPexaSia262:
        case kPexaEc2De:
        case kPexaEc2F:
        case kPexaEc2Gb: {
            RechneMindestmomente(ein, erg, V);
            const double sx = std::fabs(mx) + std::fabs(mxy), sy = std::fabs(my) + std::fabs(mxy);
            if (mx > 0.0 && std::fabs(erg.msdxUnten) > sx)
                mx = erg.msdxUnten, bemessen = true;
            else if (mx <= 0.0 && std::fabs(erg.msdxOben) > sx)
                mx = -erg.msdxOben, bemessen = true;
            if (my > 0.0 && std::fabs(erg.msdyUnten) > sy)
                my = erg.msdyUnten, bemessen = true;
            else if (my <= 0.0 && std::fabs(erg.msdyOben) > sy)
                my = -erg.msdyOben, bemessen = true;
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
    const double achsabstand[4] = {ein.cx.GetValue(), ein.cx.GetValue(), ein.cy.GetValue(), ein.cy.GetValue()};
    const double richtungen[2] = {0.0, 90.0};
    const double kraefte[kFlaeBemSchnittgroessen] = {0.0, 0.0, 0.0, mx, my, mxy, 0.0, 0.0};
    double flaeBem[31] = {};
    int massgebend[4] = {};
    const int stab[4] = {0, 0, 0, 0};
    const double abstand[4] = {0.0, 0.0, 0.0, 0.0};
    const int code =
        FlaeBemKnoten(KernelCodeOf(ein.Norm), ein.BetonID, ein.BetontahlID, ein.Plattendicke.GetValue(), achsabstand,
                      richtungen, 1, kraefte, flaeBem, massgebend, kFlaeBemBiegung, 0, stab, abstand, 0, 0);
    if (code != 0)
        PexaWarning(PexaFormat("Pe1045", "Biegebemessung der Einwirkung %d nicht möglich (Rückgabe %d).", lf + 1, code));
    for (int i = 0; i < 4; ++i)
        if (flaeBem[i] < 0.05) flaeBem[i] = 0.0;
    if (mx <= 0.0)
        erg.asxErf = flaeBem[1], erg.asxErf2 = flaeBem[0];
    else
        erg.asxErf = flaeBem[0], erg.asxErf2 = flaeBem[1];
    if (my <= 0.0)
        erg.asyErf = flaeBem[3], erg.asyErf2 = flaeBem[2];
    else
        erg.asyErf = flaeBem[2], erg.asyErf2 = flaeBem[3];
}

int RechneDurchstanzen(PexaCalcRecord& r) {
    // A calculation that stops leaves no summary of an earlier one behind.
    r.erg.ResultText.clear();
    const std::string fehler = PexaPruefeEingabe(r.ein);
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
    if (!(r.erg.fck > 0.0) || !(r.erg.fcdGrenz > 0.0) || !(r.erg.fyd > 0.0) ||
        !std::isfinite(r.erg.fck + r.erg.fcdGrenz + r.erg.fyd)) {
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
    SchreibeErgebnistext(r.ein, r.erg);
    return 0;
}

std::vector<std::string> PexaNichtErfuellt(const PexaEingabe& ein, const PexaErgebnis& erg) {
    std::vector<std::string> checks;
    auto T = [](std::string_view german) { return PexaText("Pe1045", german); };
    // Equal values take the side of "not", as the checks themselves do.
    if (!(erg.vRdmax > erg.vEd))
        checks.push_back(T("Durchstanzwiderstand im kritischen Rundschnitt (Grenztragfähigkeit)"));
    if (PexaAnschnittUeberschritten(erg)) checks.push_back(T("Durchstanzwiderstand am Stützenanschnitt"));
    if (!checks.empty() || !(erg.vEd > erg.vRdc)) return checks;
    if (ein.IbTyp == 3) {
        const Duebelwiderstand w = duebelwiderstand(ein, erg);
        if (!(w.vrdsy > w.vsd)) checks.push_back(T("Tragfähigkeit der Dübelleisten"));
    } else if (PexaErhoehungReichtNicht(erg)) {
        // The one place a person reads this failure: with what would help.
        checks.push_back(T("Durchstanzbewehrung: die Erhöhung der Längsbewehrung allein reicht nicht aus - abhelfen "
                           "kann Schubbewehrung (unter \"Art der Durchstanzbewehrung\") oder eine dickere Platte"));
    }
    return checks;
}

bool PexaNachweisErfuellt(const PexaEingabe& ein, const PexaErgebnis& erg) {
    return PexaNichtErfuellt(ein, erg).empty();
}

std::vector<std::string> PexaVersagen(const PexaEingabe& ein, const PexaErgebnis& erg) {
    auto T = [](std::string_view german, auto... args) { return PexaFormat("Pe1045", german, args...); };
    const DesignCode norm = ein.Norm;
    std::vector<std::string> v;
    const bool anschnitt = PexaAnschnittUeberschritten(erg);
    if (anschnitt)
        v.push_back(
            T("**** Grenztragfähigkeit am Stützenanschnitt überschritten, da ved,0 = %.2lf [kN/m²] > vRdmax = "
              "%.2lf [kN/m²] ****",
              erg.vEd0, erg.vRdmax));
    if (!anschnitt && erg.vRdmax > erg.vEd && erg.vEd > erg.vRdc) {
        if (ein.IbTyp == 3) {
            const Duebelwiderstand w = duebelwiderstand(ein, erg);
            if (!(w.vrdsy > w.vsd))
                v.push_back(T("VRd,sy = m*n*Aa*fyd/eta = %.2lf kN < %.2lf kN = VSd. Nachweis nicht erbracht!", w.vrdsy,
                              w.vsd));
        } else if (PexaErhoehungReichtNicht(erg)) {
            v.push_back(T("**** Nachweis nicht erbracht: nur Erhöhung der Längsbewehrung reicht nicht aus ****"));
        }
    }
    if (erg.vEd > erg.vRdmax) {
        if (kraftNorm(norm))
            v.push_back(T("**** Grenztragfähigkeit überschritten, da VSd = %.2lf [kN] > VRdmax = %.2lf [kN] ****",
                          erg.vEd, erg.vRdmax));
        else if (PexaIstEc2(norm))
            v.push_back(T("**** Grenztragfähigkeit überschritten, da ved = %.2lf [kN/m²] > vRdmax = %.2lf [kN/m²] ****",
                          erg.vEd, erg.vRdmax));
        else if (norm == kPexaDin1045)
            // DIN 1045 works with shear stresses in kN/cm²; stated in MN/m² as the report does.
            v.push_back(T("**** Grenztragfähigkeit überschritten, da tauR = %.2lf [MN/m²] > tau2 = %.2lf [MN/m²] ****",
                          erg.vEd * 10.0, erg.vRdmax * 10.0));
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
std::string ergebnisKopf(const PexaEingabe& ein, const PexaErgebnis& erg) {
    const bool boden = ein.Typ == 1;
    const int lf = std::clamp(erg.MassgLf, 0, kPexaMaxLastfaelle - 1);
    const double ved = ein.Ved[lf].GetValue();
    std::string t;
    t += zeile(boden ? "Durchstanznachweis Bodenplatte für maßgebende Einwirkung %d mit:\n"
                     : "Durchstanznachweis Deckenplatte für maßgebende Einwirkung %d mit:\n",
               erg.MassgLf + 1);
    t += zeile("Ved\t\t\t = %.2lf[kN]\tVsd\t\t = %.2lf[kN]\n", ved, ved * erg.beta);
    if (boden)
        t += zeile("Sigma\t\t = %.2lf[kN/m²]\tAcrit\t = %.2lf m²\n", ein.Pressung[lf].GetValue(), erg.Acrit * 0.0001);
    return t;
}

// The longitudinal bars the check took: designed anew, or the entered ones
// with what the bending design would need beside them.
std::string bewehrungsText(const PexaEingabe& ein, const PexaErgebnis& erg) {
    const bool boden = ein.Typ == 1;
    std::string t;
    if (erg.Neubem) {
        // EC2 with the recommended values designs for the moments alone.
        t += zeile(ein.Norm == kPexaEc2
                       ? "Neubemessung für vorhandene Momente:\n"
                       : "Neubemessung für vorhandene Momente unter Berücksichtigung der Mindestmomente:\n");
        t += zeile(ersteSeite(boden), erg.asxErf, erg.asyErf);
        if (erg.asxErf2 + erg.asyErf2 > 0.00001) t += zeile(zweiteSeite(boden), erg.asxErf2, erg.asyErf2);
    } else {
        t += zeile("vorhandene Bewehrung ohne Neubemessung für vorhandene Momente:\n");
        t += zeile(ersteSeite(boden), ein.Asx.GetValue(), ein.Asy.GetValue());
        if (PexaBewehrungZuKlein(ein, erg)) {
            t += zeile("Die Bemessung für die vorhandenen Momente erfordert mehr Bewehrung (ohne Neubemessung nicht "
                       "angesetzt):\n");
            t += zeile(ersteSeite(boden), erg.asxErf, erg.asyErf);
        }
    }
    return t;
}

// The critical perimeter: its length and load, the raised bars, the
// resistances and the column face.
std::string rundschnittText(const PexaEingabe& ein, const PexaErgebnis& erg) {
    const DesignCode norm = ein.Norm;
    const bool kraft = kraftNorm(norm), spannung = PexaIstEc2(norm);
    std::string t;
    t += "Kritischer Rundschnitt:\n";
    const double um = erg.ucrit / 100.0;
    if (kraft)
        t += zeile("ui\t\t\t = %.2f m\t\tvsd\t\t = %.2lf kN/m\n", um, um > 0.000001 ? erg.vEd / um : 0.0);
    else if (spannung)
        t += zeile("ui\t\t\t = %.2f m\t\tved\t\t = %.2lf kN/m²\n", um, erg.vEd);
    if (erg.AsErh && (ein.IbTyp == 0 || ein.IbTyp == 2)) {
        t += zeile("Erhöhte Bewehrung:\n");
        t += zeile(ersteSeite(ein.Typ == 1), erg.asx0, erg.asy0);
    }
    t += zeile(
        norm == kPexaSia262 ? "mit fck\t\t = %.2f MN/m²\tkr\t\t = %.2f\n" : "mit fck\t\t = %.2f MN/m²\tk\t\t = %.2f\n",
        erg.fck, erg.kappa);
    if (kraft)
        t += zeile("VR,ct\t\t = %.2f kN\t\tVRdmax\t = %.2f kN\n", erg.vRdc, erg.vRdmax);
    else if (spannung)
        t += zeile("vRd,c\t\t = %.2f kN/m²\t\tvRdmax\t = %.2f kN/m²\n", erg.vRdc, erg.vRdmax);
    if (erg.u0 > 0.0) t += zeile("u0\t\t\t = %.2f m\t\tved,0\t\t = %.2lf kN/m²\n", erg.u0 / 100.0, erg.vEd0);
    return t;
}

// The shear reinforcement below the maximum resistance: none needed, the
// stud rails chosen, or the area of links or bent-up bars required.
std::string schubbewehrungsText(const PexaEingabe& ein, const PexaErgebnis& erg) {
    const DesignCode norm = ein.Norm;
    const bool kraft = kraftNorm(norm), spannung = PexaIstEc2(norm);
    const bool anschnitt = PexaAnschnittUeberschritten(erg);
    std::string t;
    if (erg.vRdc > erg.vEd && !anschnitt) {
        if (kraft)
            t += zeile("**** keine Schubbewehrung nötig, da VSd = %.2lf [kN] < VR,ct = %.2lf [kN] ****\n", erg.vEd,
                       erg.vRdc);
        else if (spannung)
            t += zeile("**** keine Schubbewehrung nötig, da ved = %.2lf [kN/m²] < vRd,c = %.2lf [kN/m²] ****\n",
                       erg.vEd, erg.vRdc);
    }
    if (!(erg.vRdmax > erg.vEd && erg.vEd > erg.vRdc && !anschnitt)) return t;
    if (ein.IbTyp == 3) {
        const int bd = std::clamp(ein.Bdur, 0, kPexaDuebel - 1);
        t += zeile("gewählte Ausführung mit Ankerdurchmesser %d mm Einbaulänge = %.1f cm\n", kDuebelDurchmesser[bd],
                   erg.lEinbau);
        t += zeile("%d Dübelleisten mit je %d Ankern im Bereich C und je %d Ankern im Bereich D\n", erg.nLeisten,
                   erg.nC, erg.nD);
        const Duebelwiderstand w = duebelwiderstand(ein, erg);
        if (w.vrdsy > w.vsd) t += zeile("VRd,sy = m*n*Aa*fyd/eta = %.2lf kN > %.2lf kN = VSd\n", w.vrdsy, w.vsd);
    } else if (!PexaErhoehungReichtNicht(erg)) {
        if (kraft)
            t += zeile("**** Schubbewehrung erforderlich, da VSd = %.2lf [kN] > VRd,ct = %.2lf [kN] ****\n", erg.vEd,
                       erg.vRdc);
        else if (spannung)
            t += zeile("**** Schubbewehrung erforderlich, da ved = %.2lf [kN/m²] > vRd,c = %.2lf [kN/m²] ****\n",
                       erg.vEd, erg.vRdc);
        static const char* const kAsw[3] = {
            "erf. Schubbewehrung im kritischen Rundschnitt ASw = %.2lf cm² (Aufbiegungen unter 45°)\n",
            "erf. Schubbewehrung im kritischen Rundschnitt ASw = %.2lf cm² (Aufbiegungen unter 60°)\n",
            "erf. Schubbewehrung im kritischen Rundschnitt ASw = %.2lf cm² (senkrechte Bügel)\n"};
        t += zeile(kAsw[std::clamp(ein.Sauf, 0, 2)], erg.Asw);
    }
    return t;
}

// A column head the perimeter lies inside of, and DIN 1045's shear stress at
// the perimeter beside its limits (MN/m²).
std::string hinweisText(const PexaEingabe& ein, const PexaErgebnis& erg) {
    std::string t;
    if (ein.Verstaerkung && erg.dri == 0.0)
        t += zeile("**** Nachweis im Bereich der Stützenkopfverstärkung nicht erforderlich ****\n");
    if (ein.Norm == kPexaDin1045)
        t += zeile("tauR\t\t = %.2lf MN/m²\ttau1\t = %.2lf MN/m²\ttau2\t = %.2lf MN/m²\n", erg.vEd * 10.0,
                   erg.vRdc * 10.0, erg.vRdmax * 10.0);
    return t;
}

// The verdict of a check that does not hold and its failures, one a line.
std::string nichtErfuelltText(const PexaEingabe& ein, const PexaErgebnis& erg) {
    std::string t = zeile("**** Durchstanznachweis nicht erfüllt ****\n");
    for (const std::string& z : PexaVersagen(ein, erg)) t += z + "\n";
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
void SchreibeErgebnistext(const PexaEingabe& ein, PexaErgebnis& erg) {
    std::string t = ergebnisKopf(ein, erg);
    t += bewehrungsText(ein, erg);
    t += rundschnittText(ein, erg);
    t += schubbewehrungsText(ein, erg);
    t += hinweisText(ein, erg);
    if (PexaNachweisErfuellt(ein, erg))
        t += zeile("**** Durchstanznachweis erfüllt ****\n");
    else
        t = nichtErfuelltText(ein, erg) + t;
    erg.ResultText = mitCrLf(t);
}
