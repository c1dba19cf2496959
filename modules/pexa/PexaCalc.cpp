/*
 * Carries out the punching-shear check of a slab at a column for seven design codes.
 * RechneDurchstanzen leads: it refuses unusable input, derives the material values, sets up the
 * perimeter, then runs the bending design and the code's check for one load case after another.
 * All steps share one PexaCalcRecord, and later steps read what earlier ones left there, so their
 * order is fixed. With several load cases the governing one is calculated again last, because the
 * result text describes only that case. The two input checks take the record as const and only
 * return messages.
 */
#include "pexa/PexaCalc.h"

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
#include "kernel/MaterialWerte.h"
#include "pexa/PexaGeometry.h"
#include "pexa/PexaText.h"

namespace {

// Shear stress limits tau_011 and tau_02 of DIN 1045 Tab. 13 [MN/m²], B 15 .. B 55.
constexpr double kTau011[5] = {0.35, 0.5, 0.6, 0.7, 0.8};
constexpr double kTau02[5] = {1.2, 1.8, 2.4, 2.7, 3.0};

// These two codes compare forces in kN, so vEd, vRdc and vRdmax hold forces here. For the Eurocode
// variants the same fields hold stresses in kN/m², for DIN 1045 stresses in kN/cm².
bool kraftNorm(int norm) { return norm == kPexaDin1045_1 || norm == kPexaSia262; }

// Passes the load case to the check of the record's code and hands its return value through; the
// driver stops when that value is kPexaAbbruch. A code without a branch gives 0.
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
    // The bending design has to come first: the reinforcement chosen below is taken from the
    // asxErf and asyErf it writes.
    RechneBiegung(r, lf);
    // The choice is kept per load case, but the result text reads the single field Neubem, so the
    // current case's value is copied there.
    r.Neubem = r.NeubemLf[lf];
    if (r.Neubem) {
        // A new design can raise the entered reinforcement but never lower it: with 10 cm²/m
        // entered, a required 12.5 gives 12.5, while a required 8 leaves 10.
        r.asx0 = std::max(r.Asx.GetValue(), r.asxErf);
        r.asy0 = std::max(r.Asy.GetValue(), r.asyErf);
    } else {
        // Without a new design the check takes the entered bars even if the bending design asks
        // for more; the result text then points out the difference.
        r.asx0 = r.Asx.GetValue();
        r.asy0 = r.Asy.GetValue();
    }
    return pruefe(r, lf);
}

// False for NaN as well as for both infinities.
bool endlich(const CDouble& c) { return std::isfinite(c.GetValue()); }

}  // namespace

// Plausible ranges (units of the record): a slab up to 5 m thick (the
// thickest foundation slabs), columns, walls and heads up to 20 m, cover to
// the bar axes up to 1 m, edge distances, openings and their places up to
// 100 m, spans up to 100 m; reinforcement up to 1000 cm²/m; moments up to
// 10^5 kNm/m, the punching load up to 10^6 kN (about ten times the largest
// column loads of high-rise buildings), ground pressure up to 10^5 kN/m² and
// the load factors up to 1000.
std::vector<std::string> PexaBereichsMeldungen(const PexaCalcRecord& r) {
    // Gathers a message for each value outside its range instead of stopping at the first one, so
    // the user sees them together. An empty list means that nothing was out of range.
    std::vector<std::string> m;
    // The range functions answer with an empty string for a value within its limits; those are
    // dropped here.
    auto add = [&m](std::string message) {
        if (!message.empty()) m.push_back(std::move(message));
    };
    auto T = [](std::string_view german) { return PexaFormat("Pe1045", german); };
    add(IndexOutOfRange(T("Die Anzahl der Einwirkungen"), r.AnzLf, 0, kPexaMaxLastfaelle));
    add(IndexOutOfRange(T("Die Anzahl der Aussparungen"), r.AnzAus, 0, kPexaMaxAussparungen));
    add(IndexOutOfRange(T("Der Stützentyp \"Fall\""), r.Fall, 0, 8));
    add(IndexOutOfRange(T("Die Bewehrungsart \"IbTyp\""), r.IbTyp, 0, 3));
    add(IndexOutOfRange(T("Der Aufbiegewinkel \"Sauf\""), r.Sauf, 0, 2));
    // Bdur is an index starting at 0, so the largest permitted value is one below the number of
    // anchors.
    add(IndexOutOfRange(T("Der Ankerdurchmesser \"Bdur\""), r.Bdur, 0, kPexaDuebel - 1));
    add(IndexOutOfRange(T("Die Plattenart \"Typ\""), r.Typ, 0, 1));
    // The rows hold references into the record, not copies, and serve only within this call. The
    // edge distances may be negative, the dimensions may not.
    const struct {
        const char* name;
        const CDouble& value;
        double min, max;
        const char* unit;
    } werte[] = {
        {"Plattendicke", r.Plattendicke, 0.0, 500.0, "cm"},
        {"Schwerachsabstand cx", r.cx, 0.0, 100.0, "cm"},
        {"Schwerachsabstand cy", r.cy, 0.0, 100.0, "cm"},
        {"Stützenbreite", r.Breite, 0.0, 2000.0, "cm"},
        {"Stützendicke", r.Dicke, 0.0, 2000.0, "cm"},
        {"Höhe des Stützenkopfs", r.KopfHoehe, 0.0, 2000.0, "cm"},
        {"Breite des Stützenkopfs", r.KopfBreite, 0.0, 2000.0, "cm"},
        {"Dicke des Stützenkopfs", r.KopfDicke, 0.0, 2000.0, "cm"},
        {"Bewehrung as,x", r.Asx, 0.0, 1000.0, "cm²/m"},
        {"Bewehrung as,y", r.Asy, 0.0, 1000.0, "cm²/m"},
        {"Randabstand Rd", r.Rd, -10000.0, 10000.0, "cm"},
        {"Randabstand Rb", r.Rb, -10000.0, 10000.0, "cm"},
        {"Stützweite lx", r.Lx, 0.0, 100.0, "m"},
        {"Stützweite ly", r.Ly, 0.0, 100.0, "m"},
    };
    for (const auto& w : werte) add(NumberOutOfRange(T(w.name), w.value.GetValue(), w.min, w.max, w.unit));
    // Names the load cases from 1 although the arrays start at 0: index 0 is reported as
    // "Einwirkung 1".
    for (int i = 0; i < r.LastfallAnzahl(); ++i) {
        const struct {
            const char* name;
            const CDouble& value;
            double limit;
            const char* unit;
        } lasten[] = {
            {"mx", r.mx[i], 1e5, "kNm/m"},   {"my", r.my[i], 1e5, "kNm/m"},   {"mxy", r.mxy[i], 1e5, "kNm/m"},
            {"VEd", r.Ved[i], 1e6, "kN"},    {"fakt", r.fakt[i], 1e3, ""},    {"faktdyn", r.faktdyn[i], 1e3, ""},
            {"Bodenpressung", r.Pressung[i], 1e5, "kN/m²"},
        };
        // Loads and moments carry a sign, so a single limit serves both directions: VEd may lie
        // between -1e6 and 1e6 kN.
        for (const auto& l : lasten)
            add(NumberOutOfRange(PexaFormat("Pe1045", "%s der Einwirkung %d", T(l.name), i + 1), l.value.GetValue(),
                                 -l.limit, l.limit, l.unit));
    }
    // Sizes of openings start at 0, while their places are measured from the column centre and may
    // lie on either side of it.
    for (int i = 0; i < r.AussparungAnzahl(); ++i) {
        add(NumberOutOfRange(PexaFormat("Pe1045", "Breite der Aussparung %d", i + 1), r.Baus[i].GetValue(), 0.0,
                             10000.0, "cm"));
        add(NumberOutOfRange(PexaFormat("Pe1045", "Dicke der Aussparung %d", i + 1), r.Daus[i].GetValue(), 0.0,
                             10000.0, "cm"));
        add(NumberOutOfRange(PexaFormat("Pe1045", "Lage x der Aussparung %d", i + 1), r.Xaus[i].GetValue(),
                             -10000.0, 10000.0, "cm"));
        add(NumberOutOfRange(PexaFormat("Pe1045", "Lage y der Aussparung %d", i + 1), r.Yaus[i].GetValue(),
                             -10000.0, 10000.0, "cm"));
    }
    return m;
}

// Returns the message of the first rule that is broken, or an empty string if the calculation may
// start. The order matters: the counts are tested before the loops that use them, and the numbers
// are tested for being finite before they are compared, since a NaN makes a comparison such as h
// <= 0 false and would slip through.
std::string PexaPruefeEingabe(const PexaCalcRecord& r) {
    auto text = [](std::string_view german, auto... args) { return PexaFormat("Pe1045", german, args...); };
    if (r.AnzLf < 0 || r.AnzLf > kPexaMaxLastfaelle)
        return text("Die Anzahl der Einwirkungen %d liegt nicht zwischen 0 und %d.", r.AnzLf, kPexaMaxLastfaelle);
    if (r.AnzAus < 0 || r.AnzAus > kPexaMaxAussparungen)
        return text("Die Anzahl der Aussparungen %d liegt nicht zwischen 0 und %d.", r.AnzAus, kPexaMaxAussparungen);
    if (!IsKernelCode(r.Norm)) return text("Die Bemessungsnorm %d ist unbekannt.", r.Norm);
    if (r.Fall < 0 || r.Fall > 8) return text("Der Stützentyp %d ist unbekannt.", r.Fall);

    // Every number the calculation reads must be a number.
    for (const CDouble* c : {&r.Plattendicke, &r.cx, &r.cy, &r.Breite, &r.Dicke, &r.KopfHoehe, &r.KopfBreite,
                             &r.KopfDicke, &r.Asx, &r.Asy, &r.Rd, &r.Rb, &r.Lx, &r.Ly})
        if (!endlich(*c)) return text("Eine Eingabe der Platte oder der Stütze ist keine Zahl.");
    for (int i = 0; i < r.LastfallAnzahl(); ++i)
        for (const CDouble* c : {&r.mx[i], &r.my[i], &r.mxy[i], &r.Ved[i], &r.fakt[i], &r.faktdyn[i], &r.Pressung[i]})
            if (!endlich(*c)) return text("Eine Eingabe der Einwirkung %d ist keine Zahl.", i + 1);
    for (int i = 0; i < r.AussparungAnzahl(); ++i)
        for (const CDouble* c : {&r.Baus[i], &r.Daus[i], &r.Xaus[i], &r.Yaus[i]})
            if (!endlich(*c)) return text("Eine Eingabe der Aussparung %d ist keine Zahl.", i + 1);

    const double h = r.Plattendicke.GetValue();
    if (h <= 0.0) return text("Die Plattendicke %.2f cm muss größer als 0 sein.", h);
    // Mean effective depth: 20 cm with cx = 3 and cy = 4 gives 20 - 3.5 = 16.5 cm. The mean alone
    // is not enough: cx = 1 and cy = 22 still give 8.5 cm although one bar layer lies outside the
    // slab, hence the separate tests of cx and cy.
    const double dm = h - (r.cx.GetValue() + r.cy.GetValue()) / 2.0;
    if (dm <= 0.0 || r.cx.GetValue() >= h || r.cy.GetValue() >= h)
        return text("Die Nutzhöhe der Platte muss größer als 0 sein (Plattendicke %.2f cm, Schwerachsabstände "
                    "%.2f und %.2f cm).",
                    h, r.cx.GetValue(), r.cy.GetValue());
    // This code needs the depth left after taking off both distances in full: 20 cm with cx = cy =
    // 10 passes the mean test above with 10 cm but leaves 0 here.
    if (r.Norm == kPexaSia262 && h - (r.cx.GetValue() + r.cy.GetValue()) <= 0.0)
        return text("Die Plattendicke abzüglich beider Schwerachsabstände muss größer als 0 sein.");
    // "Dicke" is needed for each column type, "Breite" at this point only for the rectangular
    // ones; the circular ones follow below with a message of their own.
    if (r.Dicke.GetValue() <= 0.0 || (r.Fall <= kFallRechteckEcke && r.Breite.GetValue() <= 0.0))
        return text("Die Abmessungen der Stütze müssen größer als 0 sein.");
    // The perimeter at the face, the loaded area and the load introduction of a
    // circular column take its diameter from "Breite" as well.
    if (r.Fall >= kFallKreisInnen && r.Fall <= kFallKreisEcke && r.Breite.GetValue() <= 0.0)
        return text("Der Durchmesser der Kreisstütze im Feld \"Breite\" ist %.2f cm: er muss größer als 0 sein.",
                    r.Breite.GetValue());
    // Zero is allowed and means that nothing was entered; RechneMaterialwerte then puts in a
    // default.
    if (r.Asx.GetValue() < 0.0 || r.Asy.GetValue() < 0.0)
        return text("Die vorhandene Bewehrung as,x = %.2f, as,y = %.2f cm²/m darf nicht negativ sein.",
                    r.Asx.GetValue(), r.Asy.GetValue());

    char beton[kMaxBetonNamen][kNamenLaenge];
    char stahl[kMaxStahlNamen][kNamenLaenge];
    int anzBeton = 0, anzStahl = 0;
    // The number of materials depends on the code, so an index valid for one code may be refused
    // after the code is changed.
    HoleMaterialNamen(r.Norm, beton, stahl, anzBeton, anzStahl);
    // The shear stress tables of this code have five entries, so concretes further down the list
    // have no limits to look up.
    if (r.Norm == kPexaDin1045) anzBeton = std::min(anzBeton, 5);
    if (r.Norm == kPexaDin1045_1) anzBeton = std::min(anzBeton, 15);
    if (r.BetonID < 0 || r.BetonID >= anzBeton)
        return text("Der Beton Nr. %d ist in der Liste der Norm nicht vorhanden.", r.BetonID + 1);
    if (r.BetontahlID < 0 || r.BetontahlID >= anzStahl)
        return text("Der Betonstahl Nr. %d ist in der Liste der Norm nicht vorhanden.", r.BetontahlID + 1);
    if (r.IbTyp < 0 || r.IbTyp > 3) return text("Die Bewehrungsart %d ist unbekannt.", r.IbTyp);
    if (r.IbTyp == 3 && PexaIstEc2(r.Norm))
        return text("Dübelleisten werden nach dieser Norm nicht bemessen: bitte eine andere Bewehrungsart wählen.");
    if (r.Sauf < 0 || r.Sauf > 2) return text("Der Aufbiegewinkel Nr. %d ist unbekannt.", r.Sauf + 1);
    if (r.Bdur < 0 || r.Bdur >= kPexaDuebel) return text("Der Ankerdurchmesser Nr. %d ist unbekannt.", r.Bdur + 1);
    // The number of stud arrangements depends on the column type, so Bolbild is tested against the
    // family that belongs to it. For the other kinds of reinforcement its value does not matter
    // here.
    if (r.IbTyp == 3) {
        int erstes = 0, anzahl = 0;
        DuebelFamilie(r, erstes, anzahl);
        if (r.Bolbild < 0 || r.Bolbild >= anzahl)
            return text("Die Leistenanordnung Nr. %d gibt es für diesen Stützentyp nicht.", r.Bolbild + 1);
    }
    for (int i = 0; i < r.AussparungAnzahl(); ++i) {
        // Type 0 is left out of the test; other types are treated as circles with "Baus" as the
        // diameter.
        if (r.Typaus[i] == 0) continue;
        const double rad = r.Baus[i].GetValue() / 2.0, X = r.Xaus[i].GetValue(), Y = r.Yaus[i].GetValue();
        // Compares squares, which saves the root. A diameter of 30 cm at X = 9, Y = 12 gives 225
        // <= 225 and is refused: a circle that just touches the column centre counts as enclosing
        // it.
        if (X * X + Y * Y <= rad * rad)
            return text("Die kreisförmige Aussparung %d umschließt den Stützenmittelpunkt.", i + 1);
    }
    // The rotation of SIA 262 and the foundation search of the German annex need the spans.
    bool bodenplatte = false;
    // One load case with more than 1 kN/m² of ground pressure, of either sign, is enough to treat
    // the slab as a foundation.
    for (int i = 0; i < r.LastfallAnzahl(); ++i) bodenplatte = bodenplatte || std::fabs(r.Pressung[i].GetValue()) > 1.0;
    if (r.Norm == kPexaSia262 && (r.Lx.GetValue() <= 0.0 || r.Ly.GetValue() <= 0.0))
        return text("Die Stützweiten lx = %.2f und ly = %.2f m müssen größer als 0 sein.", r.Lx.GetValue(),
                    r.Ly.GetValue());
    if (r.Norm == kPexaEc2De && bodenplatte) {
        const bool kreisOderWand = r.Fall >= kFallKreisInnen;
        const double B = r.Breite.GetValue() / 100.0, D = r.Dicke.GetValue() / 100.0;
        const double lx = r.Lx.GetValue(), ly = r.Ly.GetValue();
        // Smaller free overhang between column face and foundation edge in metres; the column
        // sides change places for circular columns and walls. A rectangular column of B = 0.4 and
        // D = 0.6 m under 3 by 3 m gives min(1.3, 1.2) = 1.2 m. Zero or less would leave no room
        // for a perimeter search.
        const double alim = kreisOderWand ? std::min((lx - D) / 2.0, (ly - B) / 2.0) : std::min((lx - B) / 2.0, (ly - D) / 2.0);
        if (alim <= 0.0)
            return text("Die Fundamentabmessungen lx = %.2f und ly = %.2f m müssen größer als die Stütze sein.", lx,
                        ly);
    }
    return {};
}

// Fills the strengths and default reinforcement that the load case steps rely on, and changes the
// record's own Asx and Asy where they are 0.
void RechneMaterialwerte(PexaCalcRecord& r) {
    // Has to be noted before the defaults are written, because afterwards neither value is 0 and
    // an entered one can no longer be told from a default.
    r.AsVorh = r.Asx.GetValue() != 0.0 || r.Asy.GetValue() != 0.0 ? 1 : 0;
    RechneDma(r);
    // Without entered bars: 0.5 % of the effective depth over a 1 m strip.
    if (r.Asx.GetValue() == 0.0) r.Asx = 0.5 * r.dm;
    // Each direction is filled on its own, so an entered as,x stays beside a default as,y. A depth
    // of 20 cm gives 10 cm²/m, which is 0.5 % of 20 x 100 cm².
    if (r.Asy.GetValue() == 0.0) r.Asy = 0.5 * r.dm;
    double fck = 0.0, fcd = 0.0, e1 = 0.0, e2 = 0.0, ecm = 0.0, n = 0.0;
    HoleBetonKennlinie(r.Norm, 0, 0, 0, r.BetonID, fck, fcd, e1, e2, ecm, n, 0.0, 0);
    // From kN/m² to MN/m², the unit in which the result text prints it: 25000 becomes 25.
    r.fck = fck * 0.001;
    r.fcdGrenz = fcd * 0.001;
    double fyd = 0.0, epsyd = 0.0, epssu = 0.0, es = 0.0, fyk = 0.0;
    HoleStahlKennlinie(r.Norm, r.BetontahlID, fyd, epsyd, epssu, es, fyk, 0.0, 0);
    r.fyd = fyd * 0.001;
    if (r.Norm == kPexaDin1045) {
        const int i = std::clamp(r.BetonID, 0, 4);
        // From MN/m² to kN/cm², the unit of the stresses under this code: 0.5 MN/m² becomes 0.05
        // kN/cm².
        r.tau012 = kTau011[i] / 10.0;
        r.tau02 = kTau02[i] / 10.0;
    }
}

// Writes the four minimum moments as positive amounts, whatever the sign of V; RechneBiegung adds
// the sign of the side. The factors in k stand in the order x top, x bottom, y top, y bottom.
void RechneMindestmomente(PexaCalcRecord& r, double V) {
    const double v = std::fabs(V);
    // Minimum moments m_Ed = eta V_Ed (DIN 1045-1 10.5.6, Tab. 14), top and bottom, x and y.
    double k[4] = {0, 0, 0, 0};
    int fall = r.Fall;
    // A circular edge column has no factors of its own; "Lage" decides which of the two
    // rectangular edge cases it borrows from.
    if (fall == kFallKreisRand) fall = r.Lage <= 1 ? kFallRechteckRandD : kFallRechteckRandB;
    // For kFallRechteckRandD and V = 400 kN this gives 100 for x top, 50 each for y top and y
    // bottom, and 0 for x bottom. Column types without a branch keep zeros and so have no minimum
    // moment.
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
    // Cleared before the early returns below, so that a load case without a design does not show
    // the values of the one before it.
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
            // The twisting moment is added to the bending moment in both directions before the
            // comparison with the minimum. For an inner column with V = 600, mx = -50 and mxy =
            // 10, the minimum 75 exceeds 60, so mx becomes -75.
            const double sx = std::fabs(mx) + std::fabs(mxy), sy = std::fabs(my) + std::fabs(mxy);
            // A positive moment is compared with the bottom minimum, a negative or zero one with
            // the top minimum, and the replacement keeps that sign because the sides are told
            // apart by it further down.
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
        // Designs with the moments of the load case as they are, without minimum moments.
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
    // The moments take places 3 to 5 of the section forces; the remaining places stay 0, so the
    // design sees pure bending.
    const double kraefte[kFlaeBemSchnittgroessen] = {0.0, 0.0, 0.0, mx, my, mxy, 0.0, 0.0};
    double erg[31] = {};
    int massgebend[4] = {};
    const int stab[4] = {0, 0, 0, 0};
    const double abstand[4] = {0.0, 0.0, 0.0, 0.0};
    const int code = FlaeBemKnoten(r.Norm, r.BetonID, r.BetontahlID, r.Plattendicke.GetValue(), achsabstand,
                                   richtungen, 1, kraefte, erg, massgebend, kFlaeBemBiegung, 0, stab, abstand, 0, 0);
    // A failed design only gives a warning and the load case goes on; erg was set to zero
    // beforehand, so no undefined numbers are read.
    if (code != 0)
        PexaWarning(PexaFormat("Pe1045", "Biegebemessung der Einwirkung %d nicht möglich (Rückgabe %d).", lf + 1, code));
    // Amounts below 0.05, negative ones included, count as no reinforcement.
    for (int i = 0; i < 4; ++i)
        if (erg[i] < 0.05) erg[i] = 0.0;
    // The sign used in the design picks the side: asxErf gets the side in tension, asxErf2 the
    // opposite one. The y direction does the same with places 2 and 3.
    if (mx <= 0.0)
        r.asxErf = erg[1], r.asxErf2 = erg[0];
    else
        r.asxErf = erg[0], r.asxErf2 = erg[1];
    if (my <= 0.0)
        r.asyErf = erg[3], r.asyErf2 = erg[2];
    else
        r.asyErf = erg[2], r.asyErf2 = erg[3];
}

// Returns 0 when the result text was written and 1 when the input was refused, memory ran out or a
// check broke off. In the cases with 1 ResultText is not rewritten here.
int RechneDurchstanzen(PexaCalcRecord& r) {
    const std::string fehler = PexaPruefeEingabe(r);
    if (!fehler.empty()) {
        PexaMessage(fehler);
        return 1;
    }
    // The optional lets the work arrays be created inside the try block and still live until the
    // function ends, so they are released on each return path.
    std::optional<KernelWorkArrays> speicher;
    try {
        speicher.emplace();
    } catch (const std::bad_alloc&) {
        PexaMessage(PexaText("Pe1045", "Nicht genügend Arbeitsspeicher für die Berechnung."));
        return 1;
    }
    r.kopfMeldungGezeigt = false;
    RechneMaterialwerte(r);
    // Written as "not greater than 0" so that a NaN is refused too; the sum catches an infinite
    // strength in any of the three.
    if (!(r.fck > 0.0) || !(r.fcdGrenz > 0.0) || !(r.fyd > 0.0) || !std::isfinite(r.fck + r.fcdGrenz + r.fyd)) {
        PexaMessage(PexaText("Pe1045", "Die Festigkeiten von Beton und Betonstahl müssen größer als 0 sein."));
        return 1;
    }
    // The perimeter has to exist before the load cases are checked, and the governing case must
    // start from 0 so that nothing from an earlier run decides it.
    RechneRundschnitt(r, 0.0, 0.0, 1);
    r.MassgLf = 0;
    r.vEd = 0.0;
    r.vEdMax = 0.0;
    const int n = r.LastfallAnzahl();
    // A break-off in one load case ends the whole calculation without a result text. With a single
    // load case the repetition below is left out, as the record already holds its values.
    for (int i = 0; i < n; ++i)
        if (rechneLastfall(r, i) == kPexaAbbruch) return 1;
    // The governing load case once more, so that every per-load-case value belongs to it.
    if (n > 1 && rechneLastfall(r, r.MassgLf) == kPexaAbbruch) return 1;
    SchreibeErgebnistext(r);
    return 0;
}

// Gives the verdict from the values of the last calculated load case, so it is meaningful only
// after the checks have run. The upper limit and the column face come first, because shear
// reinforcement cannot make up for either.
bool PexaNachweisErfuellt(const PexaCalcRecord& r) {
    // Equal values take the side of "not", as the checks themselves do.
    if (!(r.vRdmax > r.vEd) || PexaAnschnittUeberschritten(r)) return false;
    // Up to vRdc the concrete carries the load alone, whatever kind of reinforcement was chosen.
    if (!(r.vEd > r.vRdc)) return true;
    if (r.IbTyp == 3) {
        const int bd = std::clamp(r.Bdur, 0, kPexaDuebel - 1);
        // The same formula stands in SchreibeErgebnistext; both must be changed together, or the
        // printed VRd,sy would contradict the verdict.
        const double vrdsy = r.nLeisten * r.nC * kDuebelFlaeche[bd] * 0.001 * kDuebelFyd / DuebelEta(r.dm);
        return vrdsy > r.Ved[std::clamp(r.MassgLf, 0, kPexaMaxLastfaelle - 1)].GetValue() * r.beta;
    }
    // A negative number of rows is the sign that the check found no sufficient reinforcement; the
    // result text reports the same state as not fulfilled.
    return r.AnzReihen >= 0;
}

// Builds the text with tabs and plain line feeds from the record as the governing load case left
// it, and only at the end turns it into the stored form.
void SchreibeErgebnistext(PexaCalcRecord& r) {
    auto T = [](std::string_view german, auto... args) { return PexaFormat("Pe1045", german, args...); };
    const int norm = r.Norm;
    const bool kraft = kraftNorm(norm), spannung = PexaIstEc2(norm);
    const bool boden = r.Typ == 1;
    const int lf = std::clamp(r.MassgLf, 0, kPexaMaxLastfaelle - 1);
    const double ved = r.Ved[lf].GetValue();
    // In a foundation slab the load comes from below, so the main reinforcement is named as the
    // bottom one and the second as the top one; in a floor slab it is the other way round.
    const char* ersteSeite = boden ? "unten: as,x\t = %.2f [cm²/m]\tas,y\t\t = %.2f [cm²/m]\n"
                                   : "oben: as,x\t = %.2f [cm²/m]\tas,y\t\t = %.2f [cm²/m]\n";
    const char* zweiteSeite = boden ? "oben: as,x\t = %.2f [cm²/m]\tas,y\t\t = %.2f [cm²/m]\n"
                                    : "unten: as,x\t = %.2f [cm²/m]\tas,y\t\t = %.2f [cm²/m]\n";
    std::string t;
    t += T(boden ? "Durchstanznachweis Bodenplatte für maßgebende Einwirkung %d mit:\n"
                 : "Durchstanznachweis Deckenplatte für maßgebende Einwirkung %d mit:\n",
           r.MassgLf + 1);
    // Vsd is the load raised by beta: 400 kN with beta = 1.15 gives 460 kN.
    t += T("Ved\t\t\t = %.2lf[kN]\tVsd\t\t = %.2lf[kN]\n", ved, ved * r.beta);
    if (r.Neubem) {
        t += T("Neubemessung für vorhandene Momente unter Berücksichtigung der Mindestmomente:\n");
        t += T(ersteSeite, r.asxErf, r.asyErf);
        // The opposite side is mentioned only if the design asks for bars there.
        if (r.asxErf2 + r.asyErf2 > 0.00001) t += T(zweiteSeite, r.asxErf2, r.asyErf2);
    } else {
        t += T("vorhandene Bewehrung ohne Neubemessung für vorhandene Momente:\n");
        t += T(ersteSeite, r.Asx.GetValue(), r.Asy.GetValue());
        if (PexaBewehrungZuKlein(r)) {
            t += T("Die Bemessung für die vorhandenen Momente erfordert mehr Bewehrung (ohne Neubemessung nicht "
                   "angesetzt):\n");
            t += T(ersteSeite, r.asxErf, r.asyErf);
        }
    }
    t += "Kritischer Rundschnitt:\n";
    const double um = r.ucrit / 100.0;
    // vEd is a force for these codes and is spread over the perimeter: 460 kN over 4 m gives 115
    // kN/m. The lower bound on the length avoids a division by zero.
    if (kraft)
        t += T("ui\t\t\t = %.2f m\t\tvsd\t\t = %.2lf kN/m\n", um, um > 0.000001 ? r.vEd / um : 0.0);
    else if (spannung)
        t += T("ui\t\t\t = %.2f m\t\tved\t\t = %.2lf kN/m²\n", um, r.vEd);
    if (r.AsErh && (r.IbTyp == 0 || r.IbTyp == 2)) {
        t += T("Erhöhte Bewehrung:\n");
        t += T(ersteSeite, r.asx0, r.asy0);
    }
    t += T(norm == kPexaSia262 ? "mit fck\t\t = %.2f MN/m²\tkr\t\t = %.2f\n" : "mit fck\t\t = %.2f MN/m²\tk\t\t = %.2f\n",
           r.fck, r.kappa);
    if (kraft)
        t += T("VR,ct\t\t = %.2f kN\t\tVRdmax\t = %.2f kN\n", r.vRdc, r.vRdmax);
    else if (spannung)
        t += T("vRd,c\t\t = %.2f kN/m²\t\tvRdmax\t = %.2f kN/m²\n", r.vRdc, r.vRdmax);
    // An exceeded column face suppresses the lines on shear reinforcement further down, which
    // would otherwise suggest that the check could still succeed.
    const bool anschnitt = PexaAnschnittUeberschritten(r);
    if (r.u0 > 0.0) t += T("u0\t\t\t = %.2f m\t\tved,0\t\t = %.2lf kN/m²\n", r.u0 / 100.0, r.vEd0);
    if (anschnitt)
        t += T("**** Grenztragfähigkeit am Stützenanschnitt überschritten, da ved,0 = %.2lf [kN/m²] > vRdmax = %.2lf "
               "[kN/m²] ****\n",
               r.vEd0, r.vRdmax);
    if (r.vRdc > r.vEd && !anschnitt) {
        if (kraft)
            t += T("**** keine Schubbewehrung nötig, da VSd = %.2lf [kN] < VR,ct = %.2lf [kN] ****\n", r.vEd, r.vRdc);
        else if (spannung)
            t += T("**** keine Schubbewehrung nötig, da ved = %.2lf [kN/m²] < vRd,c = %.2lf [kN/m²] ****\n", r.vEd,
                   r.vRdc);
    }
    if (r.vRdmax > r.vEd && !anschnitt) {
        if (r.IbTyp == 3 && r.vEd > r.vRdc) {
            const int bd = std::clamp(r.Bdur, 0, kPexaDuebel - 1);
            t += T("gewählte Ausführung mit Ankerdurchmesser %d mm Einbaulänge = %.1f cm\n", kDuebelDurchmesser[bd],
                   r.lEinbau);
            t += T("%d Dübelleisten mit je %d Ankern im Bereich C und je %d Ankern im Bereich D\n", r.nLeisten, r.nC,
                   r.nD);
            // Compared with the load raised by beta, not with vEd, since the studs are measured by
            // the total force they carry.
            const double vrdsy = r.nLeisten * r.nC * kDuebelFlaeche[bd] * 0.001 * kDuebelFyd / DuebelEta(r.dm);
            const double vsd = ved * r.beta;
            if (vrdsy > vsd)
                t += T("VRd,sy = m*n*Aa*fyd/eta = %.2lf kN > %.2lf kN = VSd\n", vrdsy, vsd);
            else
                t += T("VRd,sy = m*n*Aa*fyd/eta = %.2lf kN < %.2lf kN = VSd. Nachweis nicht erbracht!\n", vrdsy, vsd);
        } else if (r.IbTyp != 3 && r.vEd > r.vRdc && r.AnzReihen >= 0) {
            if (kraft)
                t += T("**** Schubbewehrung erforderlich, da VSd = %.2lf [kN] > VRd,ct = %.2lf [kN] ****\n", r.vEd,
                       r.vRdc);
            else if (spannung)
                t += T("**** Schubbewehrung erforderlich, da ved = %.2lf [kN/m²] > vRd,c = %.2lf [kN/m²] ****\n", r.vEd,
                       r.vRdc);
            // The order follows Sauf: 0 is 45°, 1 is 60° and 2 stands for vertical stirrups.
            static const char* const kAsw[3] = {
                "erf. Schubbewehrung im kritischen Rundschnitt ASw = %.2lf cm² (Aufbiegungen unter 45°)\n",
                "erf. Schubbewehrung im kritischen Rundschnitt ASw = %.2lf cm² (Aufbiegungen unter 60°)\n",
                "erf. Schubbewehrung im kritischen Rundschnitt ASw = %.2lf cm² (senkrechte Bügel)\n"};
            t += T(kAsw[std::clamp(r.Sauf, 0, 2)], r.Asw);
        } else if (r.IbTyp != 3 && r.vEd > r.vRdc) {
            t += T("**** Nachweis nicht erbracht: nur Erhöhung der Längsbewehrung reicht nicht aus ****\n");
        }
    }
    if (r.Verstaerkung && r.dri == 0.0)
        t += T("**** Nachweis im Bereich der Stützenkopfverstärkung nicht erforderlich ****\n");
    if (r.vEd > r.vRdmax) {
        if (kraft)
            t += T("**** Grenztragfähigkeit überschritten, da VSd = %.2lf [kN] > VRdmax = %.2lf [kN] ****\n", r.vEd,
                   r.vRdmax);
        else if (spannung)
            t += T("**** Grenztragfähigkeit überschritten, da ved = %.2lf [kN/m²] > vRdmax = %.2lf [kN/m²] ****\n",
                   r.vEd, r.vRdmax);
        else if (norm == kPexaDin1045)
            // DIN 1045 works with shear stresses in kN/cm²; stated in MN/m² as the report does.
            t += T("**** Grenztragfähigkeit überschritten, da tauR = %.2lf [MN/m²] > tau2 = %.2lf [MN/m²] ****\n",
                   r.vEd * 10.0, r.vRdmax * 10.0);
    }
    if (norm == kPexaDin1045)
        // DIN 1045: the shear stress at the perimeter beside its limits (MN/m²).
        t += T("tauR\t\t = %.2lf MN/m²\ttau1\t = %.2lf MN/m²\ttau2\t = %.2lf MN/m²\n", r.vEd * 10.0,
               r.vRdc * 10.0, r.vRdmax * 10.0);
    // The verdict comes from the shared function, so that the text cannot disagree with other
    // callers of it.
    t += T(PexaNachweisErfuellt(r) ? "**** Durchstanznachweis erfüllt ****\n"
                                   : "**** Durchstanznachweis nicht erfüllt ****\n");
    // Puts a carriage return before each line feed, for Windows line ends. The text above must
    // therefore use plain line feeds, or the returns would be doubled. The 32 extra characters are
    // only a first estimate; the string grows if there are more lines.
    std::string crlf;
    crlf.reserve(t.size() + 32);
    for (char c : t) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    r.ResultText = std::move(crlf);
}
