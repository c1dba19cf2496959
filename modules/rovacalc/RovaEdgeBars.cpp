#include "rovacalc/RovaEdgeBars.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "kernel/CMquer.h"
#include "kernel/CSPANNBETONBEMESSUNG.h"
#include "kernel/KernelMaterial.h"
#include "kernel/MaterialWerte.h"
#include "kernel/QuerWerte.h"
#include "kernel/Umriss.h"
#include "materials/MaterialChecks.h"
#include "rovacalc/RovaEdgeFields.h"
#include "rovacalc/RovaKernelInput.h"
#include "rovacalc/RovaShearBox.h"
#include "rovacalc/RovaText.h"
#include "helpers/MaterialValues.h"
#include "system/FormatText.h"

namespace {

const RovaEdgeName kRectangleEdges[] = {{"Höhe rechts", 0}, {"Breite oben", 2}, {"Höhe links", 0}, {"Breite unten", 1}};
const RovaEdgeName kTBeamEdges[] = {{"Voute Steg rechts", 1},   {"Voute Platte rechts", 0}, {"Breite Platte rechts", 2},
                                    {"Höhe Platte rechts", 2},  {"Breite Platte oben", 2},  {"Höhe Platte links", 2},
                                    {"Breits Platte links", 2}, {"Voute Platte links", 0},  {"Voute Steg links", 1},
                                    {"Breite Steg unten", 1}};
const char* const kCircleQuarters[] = {"Unten rechts", "Oben rechts", "Oben links", "Unten links"};
// The distributions as the edge dialog names them.
const char* const kVerteilungen[] = {"Anfang", "Mitte", "Ende", "Eckpunkten", "über Kante verteilt"};
constexpr int kSegmente = 20;

// The area below which the kernel lays no bar for a row
// (CSPANNBETONBEMESSUNG::SetzeSchlaffUm).
constexpr double kKeineFlaeche_cm2 = 0.1;
// Rounding of the coordinates: a bar whose surface meets the concrete's
// (edge distance 0) lies inside.
constexpr double kToleranz_cm = 1e-6;
// What a spacing typed to two decimals may be off (kStabRundung): bars
// lie side by side down to their diameter less this, as the kernel counts
// the bars that fit at a spacing (StabAnzahl).
constexpr double kNebeneinander_cm = kStabRundung;
// One bar more than the kernel takes in one section, which it refuses
// itself: enough to judge a row by.
constexpr int kMaxPunkte = CSPANNBETONBEMESSUNG::kMaxSb + 1;

std::string Edge(std::string_view german) { return RovaTranslate("CRovaDlgKantenBew", german); }

// Even-odd crossing test of a point and a closed polygon.
bool Inside(const std::vector<double>& y, const std::vector<double>& z, double py, double pz) {
    bool inside = false;
    const std::size_t n = y.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++)
        if ((z[i] > pz) != (z[j] > pz) && py < (y[j] - y[i]) * (pz - z[i]) / (z[j] - z[i]) + y[i]) inside = !inside;
    return inside;
}

double SegmentDistance(double py, double pz, double ay, double az, double by, double bz) {
    const double dy = by - ay, dz = bz - az, l2 = dy * dy + dz * dz;
    const double t = l2 > 0.0 ? std::clamp(((py - ay) * dy + (pz - az) * dz) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(py - (ay + t * dy), pz - (az + t * dz));
}

// The distance from the point to the nearest edge of the closed polygon.
double Clearance(const std::vector<double>& y, const std::vector<double>& z, double py, double pz) {
    double d = HUGE_VAL;
    const std::size_t n = y.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t k = (i + 1) % n;
        d = std::min(d, SegmentDistance(py, pz, y[i], z[i], y[k], z[k]));
    }
    return d;
}

// A circle of the given radius (cm) round the point lies in the concrete:
// within the outline and clear of every hole.
bool InConcrete(const RovaKernelSection& s, double py, double pz, double radius) {
    if (!std::isfinite(py) || !std::isfinite(pz)) return false;
    if (!Inside(s.y, s.z, py, pz) && Clearance(s.y, s.z, py, pz) > kToleranz_cm) return false;
    if (radius > 0.0 && Clearance(s.y, s.z, py, pz) < radius - kToleranz_cm) return false;
    for (std::size_t h = 0; h < s.holeY.size(); ++h) {
        if (s.holeY[h].size() < 3) continue;
        const double clear = Clearance(s.holeY[h], s.holeZ[h], py, pz);
        if (Inside(s.holeY[h], s.holeZ[h], py, pz) && clear > kToleranz_cm) return false;
        if (radius > 0.0 && clear < radius - kToleranz_cm) return false;
    }
    return true;
}

// Why the kernel would not lay the record's bars as it describes them (on
// no edge, fewer than recorded, on one another, not wholly in the concrete);
// empty when it would, or when the section cannot be built.
std::string PlacementMessage(const RovaInput& d, const CRovaCalcData::QData::S_Rand& r, const std::string& kante);

// The row of edge e in the kernel input, -1 when it writes none for it.
int RowOf(const RovaInput& d, int e) {
    const std::vector<int> edges = RovaKernelEdges(d);
    const auto it = std::find(edges.begin(), edges.end(), e);
    return it == edges.end() ? -1 : static_cast<int>(it - edges.begin());
}

}  // namespace

bool RovaRoundSection(int kind) { return kind == CRovaCalcData::kKreis || kind == CRovaCalcData::kKreisring; }

RovaEdgeName RovaEdgeNameOf(int kind, int edge) {
    if (RovaRoundSection(kind)) {
        if (edge >= 0 && edge < kSegmente) return {kCircleQuarters[edge / 5], 1};
        return {nullptr, 0};
    }
    if (kind == CRovaCalcData::kPlattenbalken) {
        if (edge >= 0 && edge < static_cast<int>(std::size(kTBeamEdges))) return kTBeamEdges[edge];
        return {nullptr, 0};
    }
    if (edge >= 0 && edge < static_cast<int>(std::size(kRectangleEdges))) return kRectangleEdges[edge];
    return {nullptr, 0};
}

std::string RovaEdgeLabel(int kind, int edge) {
    const RovaEdgeName name = RovaEdgeNameOf(kind, edge);
    // Counted from 1; the largest int has a successor too.
    if (!name.name) return FormatTextV(RovaText("Nr. %lld"), static_cast<long long>(edge) + 1);
    if (RovaRoundSection(kind)) return FormatTextV(RovaText("\"%s\", Segment %d"), Edge(name.name), edge + 1);
    return "\"" + Edge(name.name) + "\"";
}

bool RovaBuildKernelSection(const RovaInput& d, RovaKernelSection& s) {
    s = RovaKernelSection();
    double werte[kMquerWerte] = {};
    int qtyp = 0, neckp = 0, nausp = 0;
    int ausptyp[kMaxAusp] = {};
    double auspwerte[kMaxAusp * kAuspWerte] = {};
    const auto& masse = d.m_MassLiniendaten;
    const auto& linien = d.m_Liniendaten;
    switch (d.m_Querschnitt) {
        case CRovaCalcData::kRechteck:
        case CRovaCalcData::kPlatte:
            if (masse.size() < 2) return false;
            qtyp = 1, neckp = 3;
            werte[0] = masse[1].GetValue();
            werte[1] = masse[0].GetValue();
            break;
        case CRovaCalcData::kPlattenbalken:
            if (masse.size() < 12) return false;
            qtyp = 2, neckp = 13;
            for (std::size_t i = 0; i < 12; ++i) werte[i] = masse[i].GetValue();
            break;
        case CRovaCalcData::kKreis:
        case CRovaCalcData::kKreisring:
            if (linien.empty()) return false;
            qtyp = 3, neckp = 1;
            werte[0] = linien[0].GetValue();
            if (d.m_Querschnitt == CRovaCalcData::kKreisring) {
                if (linien.size() < 2) return false;
                // The hole as the kernel input writes it: a circle round the centre.
                nausp = 1;
                auspwerte[2] = linien[1].GetValue() * 0.5;
            }
            break;
        default: return false;
    }
    double y[kUmrissMaxPunkte + 4] = {}, z[kUmrissMaxPunkte + 4] = {};
    int n = 0, zusatz = 0;
    int anz[kMaxAusp] = {};
    double hy[kMaxAusp * kAuspMaxPunkte] = {}, hz[kMaxAusp * kAuspMaxPunkte] = {};
    if (QuerUmriss(qtyp, 0, neckp, werte, nausp, ausptyp, auspwerte, y, z, n, zusatz, anz, hy, hz, 1, 0, 0) != 0 ||
        n < 3)
        return false;
    s.y.assign(y, y + n);
    s.z.assign(z, z + n);
    for (int k = 0; k < nausp; ++k) {
        const double* from = hy + k * kAuspMaxPunkte;
        const double* fromZ = hz + k * kAuspMaxPunkte;
        s.holeY.emplace_back(from, from + anz[k]);
        s.holeZ.emplace_back(fromZ, fromZ + anz[k]);
    }
    return true;
}

std::vector<RovaBarPoint> RovaPlaceEdgeBars(const RovaKernelSection& s, int row, const CRovaCalcData::QData::S_Rand& r) {
    std::vector<RovaBarPoint> bars;
    const int n = static_cast<int>(s.y.size());
    if (row < 0 || row >= n || !(r.as >= kKeineFlaeche_cm2)) return bars;
    const std::size_t p1 = static_cast<std::size_t>(row), p2 = row == n - 1 ? 0 : p1 + 1;
    // The axis distance as the kernel input writes it.
    const double achsabstand = r.c + r.durchmesser * 0.05;
    double ya = 0, za = 0, ye = 0, ze = 0, dy = 0, dz = 0;
    const int anzahl = TrafoKante(s.y[p1], s.z[p1], s.y[p2], s.z[p2], ya, za, ye, ze, dy, dz, achsabstand, r.abstand, 0);
    if (anzahl < 0) return bars;
    // The edge's frame is mirrored in y.
    ya = -ya, ye = -ye, dy = -dy;
    switch (r.verteilung) {
        case 0: bars.push_back({ya, za}); break;
        case 1: bars.push_back({(ya + ye) / 2.0, (za + ze) / 2.0}); break;
        case 2: bars.push_back({ye, ze}); break;
        case 3:
            bars.push_back({ya, za});
            bars.push_back({ye, ze});
            break;
        case 4:
            for (int i = 0; i < std::min(anzahl, kMaxPunkte); ++i) bars.push_back({ya + i * dy, za + i * dz});
            break;
        default: break;
    }
    return bars;
}

namespace {

const CRovaCalcData::QData::S_Rand* RecordOf(const RovaInput& d, int e) {
    for (const CRovaCalcData::QData::S_Rand& r : d.m_Rand)
        if (r.kante == e) return &r;
    return nullptr;
}

}  // namespace

std::optional<double> RovaLayerSpacing(const RovaInput& d, int gruppe) {
    RovaKernelSection s;
    if (!RovaBuildKernelSection(d, s)) return std::nullopt;
    const std::vector<int> edges = RovaKernelEdges(d);
    if (!RovaRoundSection(d.m_Querschnitt)) {
        // The kernel takes the layer's bar and axis distance from the
        // group's last row; its bars lie evenly spaced along the row.
        const CRovaCalcData::QData::S_Rand* layer = nullptr;
        int layerRow = -1;
        for (std::size_t row = 0; row < edges.size(); ++row)
            if (const auto* r = RecordOf(d, edges[row]); r && r->eigenschaft == gruppe)
                layer = r, layerRow = static_cast<int>(row);
        if (!layer) return std::nullopt;
        const std::vector<RovaBarPoint> bars = RovaPlaceEdgeBars(s, layerRow, *layer);
        if (bars.size() < 2) return std::nullopt;
        double largest = 0.0;
        for (std::size_t i = 1; i < bars.size(); ++i)
            largest = std::max(largest, std::hypot(bars[i].y - bars[i - 1].y, bars[i].z - bars[i - 1].z));
        return largest;
    }
    // A round section's bars lie one to a segment on a circle round the
    // centre of its regular outline: neighbours by their angle.
    double cy = 0.0, cz = 0.0;
    for (std::size_t i = 0; i < s.y.size(); ++i) cy += s.y[i], cz += s.z[i];
    cy /= static_cast<double>(s.y.size());
    cz /= static_cast<double>(s.z.size());
    struct Stab {
        double winkel, radius;
        bool derGruppe;
    };
    std::vector<Stab> staebe;
    for (std::size_t row = 0; row < edges.size(); ++row) {
        const auto* r = RecordOf(d, edges[row]);
        if (!r) continue;
        for (const RovaBarPoint& b : RovaPlaceEdgeBars(s, static_cast<int>(row), *r))
            staebe.push_back({std::atan2(b.z - cz, b.y - cy), std::hypot(b.y - cy, b.z - cz), r->eigenschaft == gruppe});
    }
    if (staebe.size() < 2 || std::none_of(staebe.begin(), staebe.end(), [](const Stab& b) { return b.derGruppe; }))
        return std::nullopt;
    std::sort(staebe.begin(), staebe.end(), [](const Stab& a, const Stab& b) { return a.winkel < b.winkel; });
    double largest = 0.0;
    for (std::size_t i = 0; i < staebe.size(); ++i) {
        const Stab& a = staebe[i];
        const Stab& b = staebe[(i + 1) % staebe.size()];
        if (!a.derGruppe && !b.derGruppe) continue;
        double winkel = b.winkel - a.winkel;
        if (i + 1 == staebe.size()) winkel += 2.0 * std::numbers::pi;
        // The arc on the bar circle, its radius the two bars' mean.
        largest = std::max(largest, winkel * (a.radius + b.radius) / 2.0);
    }
    return largest;
}

namespace {

// Why the record's bar-list row is not the bar it holds: a row the kernel's
// bar list lacks, or a row of another diameter; empty when it is.
std::string BarListMessage(const CRovaCalcData::QData::S_Rand& r, const std::string& kante) {
    const std::vector<std::string> liste = KernelStabNamen();
    const int zeilen = static_cast<int>(liste.size());
    if (zeilen == 0) return EmptyMaterialListMessage(0, "Bewehrung", "Betonstahl", "DIN 488");
    if (r.durchmesserIndex < 0 || r.durchmesserIndex >= zeilen)
        return FormatTextV(RovaText("Die Randbewehrung der Kante %s nennt den Eintrag %d der Stabliste DIN 488; die "
                                    "Liste hat die Einträge 0 bis %d (Ø %s bis %s mm)."),
                           kante, static_cast<int>(r.durchmesserIndex), zeilen - 1, liste.front(), liste.back());
    // The kernel takes the bar of the row (its crack checks, its layers); the
    // axis distance is written with the record's diameter.
    std::string name;
    const int zeile = HoleStabName(r.durchmesserIndex, name);
    if (zeile != r.durchmesser)
        return FormatTextV(RovaText("Die Randbewehrung der Kante %s hat Stäbe Ø %d mm, ihr Eintrag %d der Stabliste "
                                    "DIN 488 ist aber Ø %d mm."),
                           kante, static_cast<int>(r.durchmesser), static_cast<int>(r.durchmesserIndex), zeile);
    return {};
}

}  // namespace

std::string RovaEdgeRecordValuesMessage(const RovaInput& d, const CRovaCalcData::QData::S_Rand& r) {
    const std::string kante = RovaEdgeLabel(d.m_Querschnitt, r.kante);
    // A value that is no number is named before anything is reckoned with it.
    for (const double v : {r.abstand, r.as, r.c, r.laenge, r.y1, r.z1, r.y2, r.z2})
        if (!std::isfinite(v)) return RovaEdgeRangeMessage(r, kante);
    const FieldRange& verteilung = RovaEdgeField("verteilung");
    if (r.anzahl < RovaEdgeField("anzahl").min)
        return FormatTextV(RovaText("Die Randbewehrung der Kante %s hat %d Stäbe; es muss mindestens ein Stab sein."),
                           kante, static_cast<int>(r.anzahl));
    if (!(r.as > 0.0))
        return FormatTextV(
            RovaText("Die Randbewehrung der Kante %s hat die Fläche As = %.2f cm²; sie muss größer als 0 sein."), kante,
            r.as);
    if (const double least = RovaEdgeField("as").min; r.as < least)
        return FormatTextV(RovaText("Die Randbewehrung der Kante %s hat die Fläche As = %.2f cm²; die Bemessung legt "
                                    "erst ab %.2f cm² Stäbe."),
                           kante, r.as, least);
    // An area beyond its range is named by its range, before the bars it
    // would give are reckoned with it.
    if (r.as > RovaEdgeField("as").max) return RovaEdgeRangeMessage(r, kante);
    if (r.durchmesser <= 0)
        return FormatTextV(
            RovaText("Die Randbewehrung der Kante %s hat den Stabdurchmesser %d mm; er muss größer als 0 sein."), kante,
            static_cast<int>(r.durchmesser));
    if (std::string liste = BarListMessage(r, kante); !liste.empty()) return liste;
    if (!verteilung.Holds(r.verteilung))
        return FormatTextV(RovaText("Die Randbewehrung der Kante %s hat die Verteilung %d; bekannt sind %d bis %d."),
                           kante, static_cast<int>(r.verteilung), static_cast<int>(verteilung.min),
                           static_cast<int>(verteilung.max));
    return {};
}

std::string RovaEdgeRecordMessage(const RovaInput& d, const CRovaCalcData::QData::S_Rand& r) {
    if (std::string values = RovaEdgeRecordValuesMessage(d, r); !values.empty()) return values;
    const std::string kante = RovaEdgeLabel(d.m_Querschnitt, r.kante);
    if (r.verteilung == 4 && !(r.abstand > 0.0))
        return FormatTextV(
            RovaText("Die Randbewehrung der Kante %s hat den Stababstand %.2f cm; er muss größer als 0 sein."), kante,
            r.abstand);
    // Where the bars would lie comes first: an edge distance below 0 puts
    // them partly outside, which says more than its range.
    if (std::string placement = PlacementMessage(d, r, kante); !placement.empty()) return placement;
    return RovaEdgeRangeMessage(r, kante);
}

namespace {

std::string PlacementMessage(const RovaInput& d, const CRovaCalcData::QData::S_Rand& r, const std::string& kante) {
    RovaKernelSection s;
    if (!RovaBuildKernelSection(d, s)) return {};
    const int row = RowOf(d, r.kante);
    if (row < 0 || row >= static_cast<int>(s.y.size()))
        return FormatTextV(RovaText("Die Randbewehrung der Kante %s liegt auf keiner Kante des Querschnitts."), kante);
    const std::vector<RovaBarPoint> bars = RovaPlaceEdgeBars(s, row, r);
    const int gelegt = static_cast<int>(bars.size());
    const double ds_cm = r.durchmesser * 0.1;
    // The kernel lays the record's area into the bars it places: as many as
    // the record holds, never fewer (it would merge them) nor more.
    if (r.verteilung == 4 && gelegt < r.anzahl)
        return FormatTextV(RovaText("Die %d Stäbe Ø %d mm der Kante %s passen im Abstand %.2f cm nicht auf die Kante: "
                                    "dort ist Platz für %d."),
                           static_cast<int>(r.anzahl), static_cast<int>(r.durchmesser), kante, r.abstand, gelegt);
    for (std::size_t i = 1; i < bars.size(); ++i)
        if (std::hypot(bars[i].y - bars[i - 1].y, bars[i].z - bars[i - 1].z) < ds_cm - kNebeneinander_cm)
            return FormatTextV(RovaText("Die Stäbe Ø %d mm der Kante %s lägen aufeinander: ihr Achsabstand ist kleiner "
                                        "als der Stabdurchmesser."),
                               static_cast<int>(r.durchmesser), kante);
    for (const RovaBarPoint& b : bars)
        if (!InConcrete(s, b.y, b.z, ds_cm / 2.0))
            return FormatTextV(RovaText("Die Stäbe Ø %d mm der Kante %s liegen mit dem Randabstand c = %.2f cm nicht "
                                        "ganz im Querschnitt."),
                               static_cast<int>(r.durchmesser), kante, r.c);
    if (r.verteilung == 4 && gelegt > r.anzahl)
        return FormatTextV(RovaText("Auf der Kante %s legt die Bemessung im Abstand %.2f cm %d Stäbe Ø %d mm, die "
                                    "Randbewehrung hält aber %d. Bitte Abstand oder Anzahl angleichen."),
                           kante, r.abstand, gelegt, static_cast<int>(r.durchmesser), static_cast<int>(r.anzahl));
    if (gelegt != r.anzahl)
        return FormatTextV(RovaText("Die Randbewehrung der Kante %s hält %d Stäbe, mit ihrer Verteilung \"%s\" legt "
                                    "die Bemessung aber %d."),
                           kante, static_cast<int>(r.anzahl), RovaTranslate("CRovaDlgKantenBew", kVerteilungen[r.verteilung]),
                           gelegt);
    // "Berechne As": the area is the bars' of the diameter, each bar the
    // record's; an area laid into fewer or other bars than it was made of
    // would be designed and checked as bars of another size. Both areas are
    // shown to two decimals (A1 of 6 mm as 0.28 cm²): each may be off by
    // half a unit of the last digit.
    if (r.modus == 0 && gelegt > 0) {
        // The bar's area is the database's: one beyond the code tables is
        // named as that (4 × 1e308 cm² was printed with its 309 digits).
        std::string name;
        HoleStabName(r.durchmesserIndex, name);
        const KernelMaterial bar = KernelStab(name);
        if (std::string bad = MaterialValueMessage(name, "As", bar.Text("As"), MaterialSource(bar.Object()));
            !bad.empty())
            return bad;
        const double a1 = HoleStabFlaeche(r.durchmesserIndex);
        if (std::fabs(r.as - gelegt * a1) > kStabRundung * (gelegt + 1))
            return FormatTextV(RovaText("Die Randbewehrung der Kante %s hat As = %.2f cm²; die Bemessung legt sie als %d "
                                        "× %.2f cm², Stäbe Ø %d mm ergeben aber %d × %.2f = %.2f cm²."),
                               kante, r.as, gelegt, r.as / gelegt, static_cast<int>(r.durchmesser), gelegt, a1,
                               gelegt * a1);
    }
    return {};
}

}  // namespace

std::string RovaEdgeReinforcementMessage(const RovaInput& d) {
    if (d.m_Rand.empty()) return {};
    RovaKernelSection s;
    // Rows that do not meet the outline's edges one to one would carry bars to other edges.
    if (RovaBuildKernelSection(d, s) && RovaKernelEdges(d).size() != s.y.size())
        return FormatTextV(RovaText("Die Kantenlängen des Querschnitts passen nicht zu seinen Abmessungen: %d Kanten "
                                    "mit einer Länge über 0, der Umriss hat %d. Bitte den Querschnitt in der Vorschau "
                                    "neu zeichnen lassen und die Kantenbewehrung prüfen."),
                           static_cast<int>(RovaKernelEdges(d).size()), static_cast<int>(s.y.size()));
    for (const CRovaCalcData::QData::S_Rand& r : d.m_Rand)
        if (std::string message = RovaEdgeRecordMessage(d, r); !message.empty()) return message;
    return {};
}

std::string RovaHollowBoxMessage(const RovaInput& d) {
    if (d.m_Flaebem != 0 || d.m_SchubPX.empty()) return {};
    // The box the calculation designs with (under SIA 262 its wall d_m / 8).
    const RovaShearBox box = RovaDesignShearBox(d);
    if (box.corrected && box.py.empty())
        return FormatTextV(RovaText("Der Ersatzhohlkasten für Schub und Torsion mit der Wanddicke dm/8 = %.2f cm "
                                    "(SIA 262 4.3.5) läge im Innendurchmesser des Kreisrings."),
                           box.teff);
    RovaKernelSection s;
    if (!RovaBuildKernelSection(d, s)) return {};
    for (std::size_t i = 0; i < box.py.size() && i < box.pz.size(); ++i)
        if (!InConcrete(s, box.py[i], box.pz[i], 0.0))
            return FormatTextV(RovaText("Der Ersatzhohlkasten für Schub und Torsion liegt mit seinem Punkt %d (y = %.2f "
                                        "cm, z = %.2f cm) außerhalb des Querschnitts. Bitte den Schubquerschnitt neu "
                                        "festlegen."),
                               static_cast<int>(i + 1), box.py[i], box.pz[i]);
    return {};
}
