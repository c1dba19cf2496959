/*
 * Fills in what a beam section lacks before design: it settles the dimensions a file gives,
 * appends the kind's default edge bars and sets a default hollow box for shear. Bars need
 * RovaEnteredOutline to succeed first, since the outline supplies their end points and, where no
 * edge length is stored, the lengths as well. RovaTakeEnteredDimensions has to run before that,
 * because a name that is not empty keeps the outline from being built. Two questions are answered
 * by running the same laying code on a copy of the input and looking at the result, so a change to
 * the defaults changes those answers too.
 */
#include "rovacalc/RovaStartReinforcement.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "rovacalc/RovaShearBox.h"
#include "rovacalc/RovaText.h"
#include "system/FormatText.h"

namespace {

using Point = CRovaCalcData::CRovaPoint;

// Edge reinforcement: the bar properties of "Rand".
enum { kBase = 0, kBottom = 1, kTop = 2 };

// The T-beam's dimension values in their order (hpl, hvl, hs, bpl, bvl, bsl,
// bs, bsr, bvr, bpr, hvr, hpr).
enum { kHpl, kHvl, kHs, kBpl, kBvl, kBsl, kBs, kBsr, kBvr, kBpr, kHvr, kHpr, kTBeamDimensions };

// Twenty steps of π/10 close the full circle. The default bars of circle and ring name their edges
// by index into these 20 points, so the two must change together.
constexpr int kCirclePoints = 20;
constexpr double kCircleStep = 0.3141592653589793;

// Where a circle's or ring's edge lengths start among its edge values: after
// its diameters.
std::size_t firstEdgeValue(int querschnitt) {
    // With this shift, edge 3 of a circle is read from Liniendaten[4] and edge 3 of a ring from
    // Liniendaten[5]; a rectangle's edge 3 is Liniendaten[3].
    return querschnitt == CRovaCalcData::kKreis ? 1 : querschnitt == CRovaCalcData::kKreisring ? 2 : 0;
}

// An empty name marks a dimension as entered. A section with no names at all counts as not
// entered, since all_of alone would be true for an empty list.
bool allEntered(const RovaInput& d) {
    return !d.m_Namen.empty() &&
           std::all_of(d.m_Namen.begin(), d.m_Namen.end(), [](const std::string& n) { return n.empty(); });
}

// An index past the end reads as 0, which the callers' tests for a value above 0 then treat as not
// given.
double value(const std::vector<CDouble>& values, std::size_t i) {
    return i < values.size() ? values[i].GetValue() : 0.0;
}

// Centred on the origin, from (0, r) at i = 0 through (r, 0) at i = 5. The first point is not
// repeated at the end; edge 19 is closed by the modulo where edges are formed.
void circle(double r, std::vector<Point>& outline) {
    for (int i = 0; i < kCirclePoints; ++i) {
        const double a = i * kCircleStep;
        outline.push_back({r * std::sin(a), r * std::cos(a)});
    }
}

}  // namespace

std::string RovaTakeEnteredDimensions(RovaInput& d) {
    struct Copy {
        std::vector<CDouble>* values;
        std::size_t index;
        const char* key;
    };
    // The stored copies of dimension i of the kind.
    auto copiesOf = [&d](std::size_t i) {
        std::vector<Copy> c;
        switch (d.m_Querschnitt) {
            case CRovaCalcData::kRechteck:
            case CRovaCalcData::kPlatte:
                if (i < 2)
                    c = {{&d.m_Liniendaten, i, "Liniendaten"},
                         {&d.m_Liniendaten, i + 2, "Liniendaten"},
                         {&d.m_MassLiniendaten, i, "MassLiniendaten"}};
                break;
            case CRovaCalcData::kKreis:
            case CRovaCalcData::kKreisring:
                c = {{&d.m_Liniendaten, i, "Liniendaten"}, {&d.m_MassLiniendaten, i, "MassLiniendaten"}};
                break;
            case CRovaCalcData::kPlattenbalken: c = {{&d.m_MassLiniendaten, i, "MassLiniendaten"}}; break;
            default: break;
        }
        // Lists shorter than the kind expects lose their copies here, so the indexing below stays
        // in range. An unknown kind ends up with no copies and its dimensions stay open.
        std::erase_if(c, [](const Copy& x) { return x.index >= x.values->size(); });
        return c;
    };
    for (std::size_t i = 0; i < d.m_Namen.size(); ++i) {
        // An entered dimension is as the person typed it, formulas and all.
        if (d.m_Namen[i].empty()) continue;
        const std::vector<Copy> copies = copiesOf(i);
        const Copy* given = nullptr;
        for (const Copy& c : copies) {
            const double v = (*c.values)[c.index].GetValue();
            // An open dimension holds -1 or 0 (as a kind is set up), a copy
            // not yet written 0; any other value was typed.
            if (v == -1.0 || v == 0.0) continue;
            // The comparison is exact, so 30 and 30.0001 count as two values. The return comes in
            // mid-loop: dimensions before i have already been evened out and their names cleared
            // in d.
            if (given && (*given->values)[given->index].GetValue() != v)
                return FormatTextV(RovaText("Die Abmessung %d des Querschnitts steht mit zwei Werten in der Datei: %g "
                                            "(%s %d) und %g (%s %d)."),
                                   static_cast<int>(i) + 1, (*given->values)[given->index].GetValue(), given->key,
                                   static_cast<int>(given->index) + 1, v, c.key, static_cast<int>(c.index) + 1);
            if (!given) given = &c;
        }
        if (!given) continue;
        // Taken by value, because given points at one of the elements the loop below assigns.
        const CDouble value = (*given->values)[given->index];
        for (const Copy& c : copies) (*c.values)[c.index] = value;
        d.m_Namen[i].clear();
    }
    return {};
}

RovaDefaultBars RovaDefaultBarsOfKind(int querschnitt) {
    switch (querschnitt) {
        // The edge order of RovaEnteredOutline decides these indices. With z down, a rectangle's
        // edge 1 runs from (b, 0) to (0, 0) at the top and edge 3 from (0, h) to (b, h) at the
        // bottom.
        case CRovaCalcData::kRechteck: return {2, {1, 3}};
        // Edge 4 is the top of the flange, (W, 0) to (0, 0); edge 9 is the underside of the web,
        // from (B, E) back to the first point (C, E).
        case CRovaCalcData::kPlattenbalken: return {2, {4, 9}};
        case CRovaCalcData::kKreis:
        // Six bars do not divide 20 edges evenly: the gaps are 3, 4, 3, 3, 4 and, from 17 round to
        // 0, 3.
        case CRovaCalcData::kKreisring: return {6, {0, 3, 7, 10, 13, 17}};
        default: return {};
    }
}

void RovaAddDefaultEdgeBars(RovaInput& d, int count, const std::vector<int>& edges, const std::vector<Point>& outline) {
    const std::size_t shift = firstEdgeValue(d.m_Querschnitt);
    const bool pair = count == 1 || count == -1 || count == 2;
    std::vector<int> chosen = edges;
    // The single-record modes use the first edge only; an empty list stays empty and nothing is
    // added.
    if (count == 1 || count == -1) chosen.resize(std::min<std::size_t>(1, chosen.size()));
    for (std::size_t n = 0; n < chosen.size(); ++n) {
        const int e = chosen[n];
        if (e < 0) continue;
        const std::size_t valueIndex = static_cast<std::size_t>(e) + shift;
        if (valueIndex >= d.m_Liniendaten.size() || static_cast<std::size_t>(e) >= outline.size()) continue;
        // The length comes from the stored edge value, not from the distance between the outline's
        // points, so both have to describe the same section when this is called.
        const double length = d.m_Liniendaten[valueIndex].GetValue();
        CRovaCalcData::QData::S_Rand r;
        r.kante = e;
        const Point& from = outline[static_cast<std::size_t>(e)];
        // The modulo joins the last edge to point 0, as for edge 3 of a rectangle or 9 of a
        // T-beam.
        const Point& to = outline[(static_cast<std::size_t>(e) + 1) % outline.size()];
        r.y1 = from.y;
        r.z1 = from.z;
        r.y2 = to.y;
        r.z2 = to.z;
        r.c = 3.0;
        r.durchmesser = 6;
        r.durchmesserIndex = 0;
        r.modus = 0;
        if (pair) {
            // In mode 2 top and bottom follow from the place in the list, not from the edge's
            // position. A skipped first edge still uses up n = 0, so the second one remains the
            // bottom.
            r.eigenschaft = count == 1 ? kTop : count == -1 ? kBottom : (n == 0 ? kTop : kBottom);
            r.anzahl = 2;
            r.as = 0.56;
            r.verteilung = 4;
            // An edge of 30 cm gets laenge 23.4 and abstand 22.8; the single bar of the other
            // branch gets 30 and 29.4. RovaHoldsStartReinforcementOnly compares stored records
            // with these results, so a changed formula makes it stop recognising bars laid
            // earlier.
            r.laenge = length - 6.0 - 0.6;
            r.abstand = r.laenge - 0.6;
        } else {
            r.eigenschaft = kBottom;
            r.anzahl = 1;
            r.as = 0.28;
            r.verteilung = 1;
            r.laenge = length;
            r.abstand = length - 0.6;
        }
        d.m_Rand.push_back(r);
    }
}

bool RovaEnteredOutline(const RovaInput& d, std::vector<Point>& outline) {
    outline.clear();
    if (!allEntered(d)) return false;
    const std::vector<CDouble>& ev = d.m_Liniendaten;
    switch (d.m_Querschnitt) {
        case CRovaCalcData::kRechteck: {
            const double h = value(ev, 0), b = value(ev, 1);
            // Written as a negated test so that NaN is refused along with zero and negative
            // values.
            if (!(h > 0.0) || !(b > 0.0)) return false;
            outline = {{b, h}, {b, 0.0}, {0.0, 0.0}, {0.0, h}};
            return true;
        }
        case CRovaCalcData::kPlattenbalken: {
            if (d.m_MassLiniendaten.size() < kTBeamDimensions) return false;
            double t[kTBeamDimensions];
            for (int i = 0; i < kTBeamDimensions; ++i) {
                t[i] = d.m_MassLiniendaten[static_cast<std::size_t>(i)].GetValue();
                // Zero is allowed for a single part, such as a missing haunch; only the total
                // width W and total height E must be above 0.
                if (!(t[i] >= 0.0)) return false;
            }
            // A to W are running sums along the width from the left, D and E depths on the left
            // side, G the depth of the right haunch. With bpl 40, bvl 10, bsl 0, bs 30, bsr 0, bvr
            // 10, bpr 40 they give A = B = 50, C = F = 80, H = 90, W = 130; hpl 20, hvl 5, hs 55
            // give D = 25, E = 80.
            const double A = t[kBpl] + t[kBvl], B = A + t[kBsl], C = B + t[kBs], F = C + t[kBsr], H = F + t[kBvr],
                         W = H + t[kBpr], D = t[kHpl] + t[kHvl], E = D + t[kHs], G = t[kHvr] + t[kHpr];
            if (!(W > 0.0) || !(E > 0.0)) return false;
            // With the widths and depths above, hvr 5 and hpr 20, the points run (80, 80), (80,
            // 25), (90, 20), (130, 20), (130, 0), (0, 0), (0, 20), (40, 20), (50, 25), (50, 80).
            const double y[10] = {C, F, H, W, W, 0.0, 0.0, t[kBpl], A, B};
            const double z[10] = {E, G, t[kHpr], t[kHpr], 0.0, 0.0, t[kHpl], t[kHpl], D, E};
            for (int i = 0; i < 10; ++i) outline.push_back({y[i], z[i]});
            return true;
        }
        case CRovaCalcData::kKreis:
        case CRovaCalcData::kKreisring: {
            const double dAussen = value(ev, 0);
            if (!(dAussen > 0.0)) return false;
            circle(0.5 * dAussen, outline);
            return true;
        }
        default: return false;
    }
}

bool RovaSetDefaultShearSection(RovaInput& d, RovaKeptInput& kept) {
    // The box's reference size d_m and its default wall: d_m / 6, for a
    // ring a quarter of the wall.
    const double dm = RovaShearReferenceSize(d);
    double t = 0.0;
    int divisor = 0;
    if (d.m_Querschnitt == CRovaCalcData::kKreisring) {
        t = (dm - value(d.m_Liniendaten, 1)) / 4;
        divisor = RovaShearDivisor(dm, t);
    } else if (d.m_Querschnitt == CRovaCalcData::kRechteck || d.m_Querschnitt == CRovaCalcData::kPlattenbalken ||
               d.m_Querschnitt == CRovaCalcData::kKreis) {
        t = dm / 6;
        divisor = 6;
    }
    // SIA 262 4.3.5: the wall of the substitute box is at most d_m / 8 thick.
    if (dm > 0.0 && RovaSiaWallTooThick(d, divisor, t)) {
        // For d_m = 48 the wall drops from 8 to 6. Thickness and divisor are replaced together
        // because both are stored and both appear in the message.
        t = dm / 8;
        divisor = 8;
    }
    // A section without its dimensions (open ones are -1) has no box yet.
    if (!(t > 0.0)) return false;
    // The points are built in local lists, and the fields below are assigned only once that has
    // succeeded.
    std::vector<double> py, pz;
    if (!RovaShearBoxPoints(d, t, py, pz)) return false;
    d.m_Schub = 1;
    // Holds the divisor, 6 or 8 for instance, and not the size d_m itself.
    d.m_SchubDm = divisor;
    d.m_SchubTeff = t;
    kept.m_SchubTheta = 1.0;
    d.m_SchubNachweisTyp = 0;
    d.m_SchubPX = py;
    d.m_SchubPY = pz;
    d.m_nSchubPunkte = static_cast<int>(py.size());
    return true;
}

std::vector<std::string> RovaLayStartReinforcement(RovaInput& d, RovaKeptInput& kept) {
    std::vector<std::string> laid;
    // Plate mode gets neither bars nor box.
    if (d.m_Flaebem != 0) return laid;
    std::vector<Point> outline;
    const bool measured = RovaEnteredOutline(d, outline);
    if (d.m_Rand.empty() && measured) {
        const RovaDefaultBars bars = RovaDefaultBarsOfKind(d.m_Querschnitt);
        const std::size_t shift = firstEdgeValue(d.m_Querschnitt);
        // A T-beam's, circle's or ring's edges measured from its outline,
        // as edge picking measures them, when none of them is stored.
        const bool gemessen = shift > 0 || d.m_Querschnitt == CRovaCalcData::kPlattenbalken;
        // A single stored length other than 0 blocks the measuring, so stored lengths are not
        // overwritten. The size test asks for 21 values for a circle and 22 for a ring.
        if (gemessen && d.m_Liniendaten.size() >= shift + outline.size() &&
            std::all_of(d.m_Liniendaten.begin() + static_cast<std::ptrdiff_t>(shift), d.m_Liniendaten.end(),
                        [](const CDouble& v) { return v.GetValue() == 0.0; }))
            for (std::size_t i = 0; i < outline.size(); ++i) {
                const Point& a = outline[i];
                const Point& b = outline[(i + 1) % outline.size()];
                // The straight distance between neighbouring points: a circle of diameter 100 gets
                // about 15.64 per edge. The element's own m_parser is handed on to the new value.
                d.m_Liniendaten[shift + i] =
                    CDouble(std::hypot(b.y - a.y, b.z - a.z), d.m_Liniendaten[shift + i].m_parser);
            }
        // Every edge chosen for a bar needs a length above 0, otherwise no bar is laid at all. A
        // rectangle's lengths are not measured above, so its edge values 1 and 3 must already be
        // stored.
        const bool lengths = !bars.edges.empty() && std::all_of(bars.edges.begin(), bars.edges.end(), [&](int e) {
            return value(d.m_Liniendaten, static_cast<std::size_t>(e) + shift) > 0.0;
        });
        if (lengths) {
            RovaAddDefaultEdgeBars(d, bars.count, bars.edges, outline);
            laid.push_back(RovaText(bars.count == 6 ? "Der Querschnitt hat keine Kantenbewehrung: die Bemessung beginnt mit "
                                                      "6 Ø 6 am Rand und erhöht sie."
                                                    : "Der Querschnitt hat keine Kantenbewehrung: die Bemessung beginnt mit "
                                                      "2 Ø 6 oben und 2 Ø 6 unten und erhöht sie."));
        }
    }
    // Independent of the bars: a section that has bars, or could get none, may still receive the
    // box. The emptiness tests come first because the call writes into d.
    if (d.m_SchubPX.empty() && d.m_SchubPY.empty() && RovaSetDefaultShearSection(d, kept))
        laid.push_back(
            FormatTextV(RovaText("Der Querschnitt hat keinen Ersatzhohlkasten für Schub und Torsion: gerechnet "
                                 "wird mit der Vorgabe t_eff = d_m/%d = %.2f cm."),
                        d.m_SchubDm, d.m_SchubTeff));
    return laid;
}

bool RovaLaysDefaultBarsOnNewSection(const RovaInput& d) {
    if (!d.m_Rand.empty()) return false;
    const std::size_t shift = firstEdgeValue(d.m_Querschnitt);
    const bool open = std::any_of(d.m_Namen.begin(), d.m_Namen.end(), [](const std::string& n) { return !n.empty(); });
    // The size test must come first, as begin() + shift would otherwise pass the end of a short
    // list.
    const bool noEdges = d.m_Liniendaten.size() <= shift ||
                         std::all_of(d.m_Liniendaten.begin() + static_cast<std::ptrdiff_t>(shift),
                                     d.m_Liniendaten.end(), [](const CDouble& v) { return v.GetValue() == 0.0; });
    if (!open && !noEdges) return false;
    // A trial run on a copy, so the caller's names, values and bars stay as they are. Dimensions
    // given with conflicting values answer false.
    RovaInput probe = d;
    RovaKeptInput kept;
    if (!RovaTakeEnteredDimensions(probe).empty()) return false;
    RovaLayStartReinforcement(probe, kept);
    return !probe.m_Rand.empty();
}

bool RovaHoldsStartReinforcementOnly(const RovaInput& d) {
    if (d.m_Flaebem != 0) return false;
    RovaInput probe = d;
    RovaKeptInput kept;
    // Only bars and box are emptied; the dimensions and stored edge lengths stay, so the defaults
    // are laid on the section as it stands now.
    probe.m_Rand.clear();
    probe.m_SchubPX.clear();
    probe.m_SchubPY.clear();
    RovaLayStartReinforcement(probe, kept);
    // The outline the dialog draws is in single precision.
    auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-4 * std::max(1.0, std::fabs(a)); };
    if (!d.m_Rand.empty()) {
        // Records are compared by position, so the default bars in another order do not count as
        // the defaults.
        if (probe.m_Rand.size() != d.m_Rand.size()) return false;
        for (std::size_t i = 0; i < d.m_Rand.size(); ++i) {
            const CRovaCalcData::QData::S_Rand &a = d.m_Rand[i], &b = probe.m_Rand[i];
            // Fields set from fixed values are compared exactly; the lengths and coordinates,
            // which depend on the section's dimensions, go through near below.
            if (a.kante != b.kante || a.eigenschaft != b.eigenschaft || a.anzahl != b.anzahl ||
                a.verteilung != b.verteilung || a.durchmesser != b.durchmesser ||
                a.durchmesserIndex != b.durchmesserIndex || a.modus != b.modus || a.as != b.as || a.c != b.c)
                return false;
            for (auto [x, y] : {std::pair{a.laenge, b.laenge}, {a.abstand, b.abstand}, {a.y1, b.y1}, {a.z1, b.z1},
                                {a.y2, b.y2}, {a.z2, b.z2}})
                if (!near(x, y)) return false;
        }
    }
    // An empty box is skipped, like empty bars above, so a beam section holding neither returns
    // true.
    if (!d.m_SchubPX.empty() || !d.m_SchubPY.empty()) {
        if (probe.m_SchubPX.size() != d.m_SchubPX.size() || probe.m_SchubPY.size() != d.m_SchubPY.size() ||
            probe.m_SchubDm != d.m_SchubDm || probe.m_SchubNachweisTyp != d.m_SchubNachweisTyp ||
            !near(probe.m_SchubTeff, d.m_SchubTeff))
            return false;
        for (std::size_t i = 0; i < d.m_SchubPX.size(); ++i)
            if (!near(probe.m_SchubPX[i], d.m_SchubPX[i]) || !near(probe.m_SchubPY[i], d.m_SchubPY[i])) return false;
    }
    return true;
}
