// Stud rails: anchors needed per stud diameter and the arrangement of rails
// with two anchors in zone C next to the column and the anchors of zone D.
#include <algorithm>
#include <cmath>

#include "kernel/KernelHelpers.h"
#include "pexacalc/PexaCalc.h"
#include "pexacalc/PexaText.h"

const int kDuebelDurchmesser[kPexaDuebel] = {10, 12, 14, 16, 20, 25};
const int kDuebelFlaeche[kPexaDuebel] = {79, 113, 154, 201, 314, 491};

namespace {

// The families A to G, in order.
constexpr DuebelMuster kMuster[] = {
    {"A8", 8},  {"A12", 12}, {"A16", 16}, {"A20", 20},                         // A: 0..3
    {"B10", 10}, {"B14", 14}, {"B18", 18},                                     // B: 4..6
    {"C6", 6},  {"C8", 8},   {"C10", 10}, {"C12", 12}, {"C14", 14}, {"C16", 16},  // C: 7..12
    {"D5", 5},  {"D6", 6},   {"D7", 7},   {"D8", 8},                           // D: 13..16
    {"E5", 5},  {"E6", 6},   {"E7", 7},   {"E8", 8},                           // E: 17..20
    {"F3", 3},  {"F4", 4},   {"F5", 5},                                        // F: 21..23
    {"G3", 3},  {"G4", 4},   {"G5", 5},                                        // G: 24..26
};

}  // namespace

const DuebelMuster& DuebelMusterAt(int index) { return kMuster[index]; }

void DuebelFamilie(const PexaEingabe& ein, int& erstes, int& anzahl) {
    switch (ein.Fall) {
        case kFallRechteckInnen: {
            const double B = ein.Breite.GetValue(), D = ein.Dicke.GetValue();
            if (B > 1.5 * D || D > 1.5 * B)
                erstes = 4, anzahl = 3;
            else
                erstes = 0, anzahl = 4;
            break;
        }
        case kFallKreisInnen: erstes = 7, anzahl = 6; break;
        case kFallRechteckRandD:
        case kFallRechteckRandB:
        case kFallWandende: erstes = 13, anzahl = 4; break;
        case kFallKreisRand: erstes = 17, anzahl = 4; break;
        case kFallRechteckEcke:
        case kFallWandecke: erstes = 21, anzahl = 3; break;
        default: erstes = 24, anzahl = 3; break;
    }
}

double DuebelEta(double dm) {
    if (dm < 20.0) return 1.0;
    if (dm > 80.0) return 1.6;
    return 1.0 + 0.6 * (dm - 20.0) / 60.0;
}

int RechneDuebelleisten(PexaCalcRecord& r, double F, double /*ui*/, double ua, double lw) {
    const double eta = DuebelEta(r.erg.dm);
    // The load already carries beta: anchors of zone C for eta F / (A_a f_yd).
    for (int k = 0; k < kPexaDuebel; ++k)
        r.erg.nic[k] =
            std::fabs(F) < 0.001 ? 0 : RoundToInt(eta * std::fabs(F) * 1000.0 / (kDuebelFlaeche[k] * kDuebelFyd)) + 1;
    r.erg.ls = lw;
    r.erg.ua = ua;
    OrdneDuebelleistenAn(r);
    return 0;
}

// Takes the whole record: a pattern that does not hold the anchors is
// replaced in the input (`Bolbild`) by the first of its family that does.
void OrdneDuebelleistenAn(PexaCalcRecord& r) {
    const double dm = r.erg.dm;
    const double b = r.erg.ls - dm * r.erg.dra;
    if (b <= 0.0) return;
    int erstes = 0, anzahl = 0;
    DuebelFamilie(r.ein, erstes, anzahl);
    const int muster = erstes + std::clamp(r.ein.Bolbild, 0, anzahl - 1);
    const int m = kMuster[muster].leisten;
    int nD = 4;
    double faktor = 4.2;
    if (b <= 1.05 * dm)
        nD = 0, faktor = 1.4;
    else if (b <= 1.75 * dm)
        nD = 1, faktor = 2.1;
    else if (b <= 2.45 * dm)
        nD = 2, faktor = 2.8;
    else if (b <= 3.15 * dm)
        nD = 3, faktor = 3.5;
    r.erg.nC = 2;
    r.erg.nD = nD;
    r.erg.nLeisten = m;
    r.erg.lEinbau = faktor * dm;
    for (int& n : r.erg.nDges) n = nD * m;
    const int bedarf = r.erg.nic[std::clamp(r.ein.Bdur, 0, kPexaDuebel - 1)];
    if (2 * m >= bedarf) return;
    for (int p = erstes; p < erstes + anzahl; ++p) {
        if (2 * kMuster[p].leisten >= bedarf) {
            PexaWarning(PexaFormat("Pe1045", "Leistenanordnung passt nicht, wird konstruktiv verändert zu %s",
                                   kMuster[p].name));
            for (int& n : r.erg.nDges) n = nD * kMuster[p].leisten;
            r.ein.Bolbild = p - erstes;
            r.erg.nLeisten = kMuster[p].leisten;
            return;
        }
    }
    PexaMessage(PexaText("Pe1045", "Leistenanordnung passt nicht! Bitte Anzahl oder Druchmesser erhöhern."));
}
