// The stairs calculation: flights as single-span strips with elastically
// fixed ends, two-sided landings as strips with and without the flights'
// loads, three-sided landings as plates with one free edge; every place
// designed through the kernel's plate strip, with shear, cracks and fire.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "stovcalc/Beam.h"
#include "stovcalc/FireTables.h"
#include "stovcalc/Plate.h"
#include "stovcalc/StovCalc.h"
#include "stovcalc/StovInput.h"
#include "stovcalc/StovText.h"

namespace stovcalc {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Unit weight of reinforced concrete (kN/m³), EN 1991-1-1 Table A.1.
constexpr double kWichte = 25.0;
// Poisson's ratio of concrete, EN 1992-1-1 3.1.3 (4).
constexpr double kQuerdehnung = 0.2;
// Harmonics of the plate series and the points where a plate is examined.
constexpr int kHarmonische = 250;
constexpr int kRasterX = 21, kRasterY = 11, kRandpunkte = 41;

// A calculation that cannot go on: the message the position gets.
struct Stop : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

// Loads at the ends of a member: a flight's characteristic reactions.
struct Reactions {
    double gU = 0, qU = 0, gO = 0, qO = 0;
};

// Where the steps of one member put the checks they find not satisfied or
// not made: the position's list of them, each under the member's result node
// ("lauf/0", "podest/1") and the part and place below it. The member's name
// as the texts give it ("Lauf "L1"") comes with it.
class MemberChecks {
public:
    MemberChecks(std::vector<UnsatisfiedCheck>& list, std::string name, std::string node)
        : m_list(list), m_name(std::move(name)), m_node(std::move(node)) {}

    const std::string& Name() const { return m_name; }
    // A check of the member; node below it, empty for the member as a whole.
    void Unsatisfied(std::string text, const std::string& node, bool notMade = false) {
        m_list.emplace_back(std::move(text), node.empty() ? m_node : m_node + "/" + node, notMade);
    }

private:
    std::vector<UnsatisfiedCheck>& m_list;
    std::string m_name, m_node;
};

void checkSection(const std::string& what, double h, double d) {
    if (h <= 0.0) throw Stop(TrF("%s: Die Gesamthöhe h ist nicht größer als 0.", what));
    if (d <= 0.0) throw Stop(TrF("%s: Die statische Höhe d ist nicht größer als 0.", what));
    if (const std::string outside = BarsOutsideSection(h, d); !outside.empty()) throw Stop(what + ": " + outside);
}

// g and q of an end load, from another flight's reaction or as given.
bool endLoad(const EndLoad& e, const std::vector<Reactions>& earlier, double& g, double& q) {
    g = q = 0.0;
    switch (e.kind) {
    case EndLoadKind::None:
        return false;
    case EndLoadKind::Given:
        g = e.g;
        q = e.q;
        return g != 0.0 || q != 0.0;
    case EndLoadKind::FromFlight: {
        const Reactions& r = earlier.at(static_cast<std::size_t>(e.flight));
        g = e.end == 0 ? r.gU : r.gO;
        q = e.end == 0 ? r.qU : r.qO;
        return true;
    }
    }
    return false;
}

std::string endLoadText(const EndLoad& e, const Position& p) {
    if (e.kind == EndLoadKind::Given) return Tr("Linienlast");
    const std::string& name = p.flights[static_cast<std::size_t>(e.flight)].name;
    return TrF(e.end == 0 ? "Auflager unten von Lauf %s" : "Auflager oben von Lauf %s", quoted(name));
}

// The restraint reinforcement a place needs per face (cm²/m), 0 where none
// is asked for or none could be determined.
double restraintNeed(const Place& place) {
    return place.crackZwang && place.zwang.inTable ? place.zwang.asz : 0.0;
}

// The chosen reinforcement where the user chose one, else the required one:
// the bending reinforcement, at least the minimum reinforcement and the
// restraint reinforcement. Then the checks of what is provided: the
// compression zone, A_s,max, and a chosen reinforcement against the
// restraint reinforcement.
void provide(Place& place, const Chosen& chosen, double asMin, double h, MemberChecks& checks) {
    place.chosen = chosen.as1 > 0.0;
    place.asProv = place.chosen ? chosen.as1 : std::max({place.bending.as1, asMin, restraintNeed(place)});
    if (place.chosen && place.bending.as1 > place.asProv + 0.005)
        checks.Unsatisfied(TrF("%s, %s: Biegung: erf. As1 = %.2f cm²/m > vorh. As = %.2f cm²/m.", checks.Name(),
                               place.label, place.bending.as1, place.asProv),
                           "biegung/" + place.key);
    const CompressionZone& z = place.bending.zone;
    if (!z.ok)
        checks.Unsatisfied(z.xi >= 0.0 ? TrF("%s, %s: Biegung: Druckzone überlastet, μ_Ed = %.3f > μ_Ed,lim = %.3f "
                                             "(x/d = %.2f > %.2f).",
                                             checks.Name(), place.label, z.mu, z.muLim, z.xi, z.xiLim)
                                       : TrF("%s, %s: Biegung: Druckzone überlastet, μ_Ed = %.3f > μ_Ed,lim = %.3f "
                                             "(x/d > 1, Grenze %.2f).",
                                             checks.Name(), place.label, z.mu, z.muLim, z.xiLim),
                           "biegung/" + place.key);
    place.asMax = MaximumReinforcement(h);
    if (place.AsTotal() > place.asMax + 0.005)
        checks.Unsatisfied(TrF("%s, %s: Biegung: A_s1 + A_s2 = %.2f > A_s,max = 0,04 A_c = %.2f cm²/m.", checks.Name(),
                               place.label, place.AsTotal(), place.asMax),
                           "biegung/" + place.key);
    if (place.crackZwang && place.zwang.ok && !place.zwang.inTable)
        checks.Unsatisfied(TrF("%s, %s: Zwang: die Zwangbewehrung ist nicht bestimmbar (ds* jenseits der "
                               "Tabelle oder kein Stabdurchmesser geschätzt); nicht nachgewiesen.",
                               checks.Name(), place.label),
                           "risse/" + place.key, true);
    if (place.chosen && restraintNeed(place) > place.asProv + 0.005)
        checks.Unsatisfied(TrF("%s, %s: Zwang: erf. As = %.2f cm²/m > vorh. As = %.2f cm²/m.", checks.Name(),
                               place.label, restraintNeed(place), place.asProv),
                           "risse/" + place.key);
}

void design(Place& place, const Material& mat, double h, double d, const std::string& member) {
    place.bending = DesignBending(mat, h, d, place.mEd);
    if (!place.bending.ok)
        throw Stop(TrF("%s: Die Biegebemessung (%s, M_Ed = %.2f kNm/m) ist nicht möglich.", member, place.label,
                       place.mEd));
}

// The restraint reinforcement of a place, where the crack input asks for it:
// it does not depend on the reinforcement, and may govern it.
void restraint(Place& place, const Material& mat, double h, double d, const Cracks& c, bool on) {
    place.crackZwang = on && c.zwang && !IsSia262(mat.norm);
    if (place.crackZwang)
        place.zwang = CheckCrackRestraint(mat, h, d, c.ds_mm, c.kc, c.fcteff, c.hydratation, c.rissweite);
}

void checkShear(ShearPoint& s, const Material& mat, double h, double d, MemberChecks& checks) {
    // The German annex 6.2.3 (1) and DIN 1045-1 10.3.4 (2) bound the lever
    // arm of the strut by the cover c of the compression bars, here the axis
    // distance h - d: z <= max(d - c - 30 mm, d - 2 c). A cover that leaves no
    // lever arm carries no shear force; the input is refused by its values.
    if (mat.norm == DesignCode::Ec2De || mat.norm == DesignCode::Din1045_1) {
        const double c = h - d;
        const double zMax = std::max(d - c - 3.0, d - 2.0 * c);
        if (zMax <= 0.0)
            throw Stop(TrF("%s: Querkraft (%s): der Achsabstand h − d = %.1f cm lässt dem Fachwerk keinen Hebelarm "
                           "(max(d − c − 30 mm; d − 2 c) = %.1f cm mit d = %.1f cm).",
                           checks.Name(), s.label, c, zMax, d));
    }
    s.shear = CheckShear(mat, h, d, s.vEd, s.mEd, s.asUnten, s.asOben);
    if (!s.shear.ok) throw Stop(TrF("%s: Der Querkraftnachweis (%s) ist nicht möglich.", checks.Name(), s.label));
    // The strut that cannot carry the shear force fails as the report says.
    if (s.shear.vrd2 > 0.0 && s.shear.ved > s.shear.vrd2)
        checks.Unsatisfied(TrF("%s, %s: Querkraft: V_Ed = %.2f > V_Rd,max = %.2f kN/m.", checks.Name(), s.label,
                               s.shear.ved, s.shear.vrd2),
                           "schub/" + s.key);
}

// Cracks under load and restraint at a place, as the crack input asks.
void cracks(Place& place, const Material& mat, double h, double d, const Cracks& c, const LoadFactors& f,
            MemberChecks& checks) {
    place.crackLast = c.last && !f.quasiPermanent.empty();
    if (place.crackLast) {
        place.last = CheckCrackLoad(mat, h, d, place.mPerm, place.asProv, c.rissweite, c.fcteff);
        if (!place.last.ok)
            throw Stop(TrF("%s: Die Stahlspannung für den Rissnachweis (%s) ist nicht bestimmbar.", checks.Name(),
                           place.label));
        // A designed reinforcement is raised to what the crack width needs;
        // a chosen one short of it fails.
        if (place.chosen && place.last.as > place.asProv + 0.005)
            checks.Unsatisfied(TrF("%s, %s: Rissbreitenbegrenzung erfordert As = %.2f cm²/m > vorh. As = %.2f cm²/m.",
                                   checks.Name(), place.label, place.last.as, place.asProv),
                               "risse/" + place.key);
        if (!place.last.inTable && !IsSia262(mat.norm))
            checks.Unsatisfied(TrF("%s, %s: Rissbreite nicht nachgewiesen (σs = %.1f N/mm² jenseits der Tabelle).",
                                   checks.Name(), place.label, place.last.sigmaS),
                               "risse/" + place.key, true);
    }
}

// Fire at a place: the design moment of the fire situation, and by the
// code's tables the axis distance and the depth; under EN 1992-1-2 also the
// utilisation and the critical temperature (5.2 (5)).
void fire(Place& place, const Material& mat, double h, double d, const Fire& in, const LoadFactors& f, bool bottomBars,
          MemberChecks& checks) {
    place.fire = true;
    FirePoint& p = place.firePoint;
    auto notComputed = [&p](const std::string& why) { p.whyNot += (p.whyNot.empty() ? "" : "; ") + why; };
    const bool en = IsEc2(mat.norm);
    p.ort = FirePlaceText(in.ort);
    p.fwk = FireClassText(in.fwk, en);
    p.mdfi = LoadFactors::Extreme(f.fire, place.mG, place.mQ);
    p.topReinforcement = !bottomBars;
    const FireTableRow row = en ? En1992Table58(in.fwk) : Din4102Table10(in.fwk);
    if (!row.ok) {
        p.beyondTable = true;
        notComputed(Tr("Feuerwiderstandsklasse außerhalb der Tabelle"));
        checks.Unsatisfied(TrF("%s, %s: Brandschutz nicht nachgewiesen (%s).", checks.Name(), place.label, p.whyNot),
                           "brand/" + place.fireKey, true);
        return;
    }
    p.hMin_mm = row.hMin_mm;
    p.aTable_mm = row.a_mm;
    p.depthOk = h * 10.0 >= row.hMin_mm - 1e-9;
    if (!p.depthOk)
        checks.Unsatisfied(TrF("%s: Mindestdicke %.0f mm für %s nicht eingehalten (h = %.0f mm).", checks.Name(),
                               row.hMin_mm, p.fwk, h * 10.0),
                           "brand/" + place.fireKey);
    if (en) {
        // EN 1992-1-2 5.2 (5) (5.2): σs,fi / fyk = (E_d,fi / E_d) / γs · As,req / As,prov.
        if (std::fabs(place.mEd) > 0.0 && place.asProv > 0.0) {
            const double ks = std::fabs(p.mdfi / place.mEd) / mat.gammaS * place.bending.as1 / place.asProv;
            p.utilisation = ks;
            p.hasUtilisation = CriticalTemperature(ks, p.thetaCr);
            if (!p.hasUtilisation) {
                p.beyondTable = true;
                notComputed(Tr("Ausnutzung außerhalb der Stahlkurve"));
            }
        } else {
            notComputed(Tr("ohne Bemessungsmoment keine Ausnutzung"));
        }
    }
    // The tables give the axis distance of the bottom bars, on the face the
    // fire reaches; the top bars of a fixed end lie on the other face, and
    // no table gives one for them: the point has no axis distance to check.
    if (!bottomBars) notComputed(Tr("Achsabstand der oberen Bewehrung, für die die Tabelle keinen angibt"));
    // What the check needs and could not get leaves it not proven.
    if (!p.whyNot.empty())
        checks.Unsatisfied(
            TrF("%s, %s: Brandschutz %s nicht nachgewiesen (%s).", checks.Name(), place.label, p.fwk, p.whyNot),
            "brand/" + place.fireKey, true);
    if (!bottomBars) return;
    if (en) {
        if (!p.hasUtilisation) return;
        // A cool bar may lie closer to the surface, but not closer than the
        // table's least axis distance (REI 30).
        p.deltaA_mm = AxisDistanceChange(p.thetaCr);
        p.umin_cm = RequiredAxisDistance(std::max(En1992Table58(0).a_mm, p.aTable_mm + p.deltaA_mm)) / 10.0;
    } else {
        p.umin_cm = RequiredAxisDistance(p.aTable_mm) / 10.0;
    }
    p.hasUmin = true;
    // The bottom bars lie h - d above the face the fire reaches.
    p.aVorh_mm = (h - d) * 10.0;
    p.axisOk = p.aVorh_mm >= p.umin_cm * 10.0 - 1e-9;
    if (!p.axisOk)
        checks.Unsatisfied(TrF("%s, %s: Achsabstand a = %.0f mm kleiner als der für %s erforderliche %.0f mm.",
                               checks.Name(), place.label, p.aVorh_mm, p.fwk, p.umin_cm * 10.0),
                           "brand/" + place.fireKey);
}

// ---- flights ----

// Refuses a flight whose geometry cannot be calculated (reads the flight
// and its place i among the flights; writes nothing).
void checkFlight(const Flight& in, std::size_t i, const std::string& member) {
    if (in.laenge <= 0.0) throw Stop(TrF("%s: Die Gesamtlänge ist nicht größer als 0.", member));
    checkSection(member, in.h, in.d);
    const double a = in.lpu, b = in.laenge - in.lpo;  // the inclined part
    if (in.lpu < 0.0 || in.lpo < 0.0 || b < a)
        throw Stop(TrF("%s: Die Podestlängen sind zusammen länger als der Lauf.", member));
    if (b > a && (in.steigung <= 0.0 || in.auftritt <= 0.0))
        throw Stop(TrF("%s: Steigung und Auftritt müssen größer als 0 sein.", member));
    for (const EndLoad* e : {&in.lower, &in.upper})
        if (e->kind == EndLoadKind::FromFlight && (e->flight < 0 || static_cast<std::size_t>(e->flight) >= i))
            throw Stop(TrF("%s: Die Lauflast verweist auf den Lauf selbst oder einen späteren Lauf (Nr. %d).",
                           member, static_cast<long long>(e->flight) + 1));  // no overflow for the largest int
}

// The flight's permanent and imposed loads on its beam (reads the flight,
// the self-weights in out and the reactions of earlier flights; writes the
// load list of out).
struct FlightBeams {
    Beam g, q;
};
FlightBeams flightLoads(const Position& pos, const Flight& in, const std::vector<Reactions>& reactions,
                        FlightResult& out) {
    const double l = in.laenge;
    const double a = in.lpu, b = l - in.lpo;  // the inclined part
    Beam g(l, out.etaU, out.etaO), q(l, out.etaU, out.etaO);
    auto add = [&](const std::string& what, double x0, double x1, double gv, double qv) {
        x0 = std::clamp(x0, 0.0, l);
        x1 = std::clamp(x1, 0.0, l);
        if (x1 <= x0 || (gv == 0.0 && qv == 0.0)) return;
        g.Add(x0, x1, gv);
        q.Add(x0, x1, qv);
        out.loads.push_back({what, x0, x1, gv, qv, false});
    };
    add(Tr("Eigengewicht Podest unten"), 0.0, a, out.gSwLanding, 0.0);
    add(Tr("Eigengewicht Lauf"), a, b, out.gSwIncline, 0.0);
    add(Tr("Eigengewicht Podest oben"), b, l, out.gSwLanding, 0.0);
    // Finishes and imposed load act outside the unloaded lengths at the ends.
    const double lo = std::max(0.0, in.unbelastetU), hi = l - std::max(0.0, in.unbelastetO);
    add(Tr("Belag und Nutzlast Podest unten"), lo, std::min(a, hi), in.putzPodest, in.nutzPodest);
    add(Tr("Belag und Nutzlast Lauf"), std::max(a, lo), std::min(b, hi), in.putzLauf, in.nutzLauf);
    add(Tr("Belag und Nutzlast Podest oben"), std::max(b, lo), hi, in.putzPodest, in.nutzPodest);

    // Flight loads: a line load R (kN/m) spread over its length, or across
    // the strip at its distance when it has no length.
    auto flightLoad = [&](const EndLoad& e, double x0, double length, const char* what) {
        double gv = 0.0, qv = 0.0;
        if (!endLoad(e, reactions, gv, qv)) return;
        const std::string text = TrF(what, endLoadText(e, pos));
        if (length > 0.0) {
            add(text, x0, x0 + length, gv / length, qv / length);
        } else {
            g.AddPoint(x0, gv);
            q.AddPoint(x0, qv);
            out.loads.push_back({text, x0, x0, gv, qv, true});
        }
    };
    flightLoad(in.lower, in.alu, in.lastlaengeU, "Lauflast unten (%s)");
    flightLoad(in.upper, l - in.alo - std::max(0.0, in.lastlaengeO), in.lastlaengeO, "Lauflast oben (%s)");
    return {std::move(g), std::move(q)};
}

// The three design places with their moments: the span where a design
// combination gives the largest moment, and both ends (reads the beams and
// the factors; writes the places of out).
void flightPlaces(const FlightBeams& beams, const LoadFactors& f, double l, FlightResult& out) {
    const Beam &g = beams.g, &q = beams.q;
    double bestM = -1e300, at = 0.0;
    for (const Combination& c : f.ultimate) {
        double x = 0.0;
        const double m = g.Combined(c.fG, q, c.fQ).MaxMoment(x);
        if (m > bestM) {
            bestM = m;
            at = x;
        }
    }
    auto place = [&](Place& p, const char* key, const char* fireKey, const char* label, double x, double mG,
                     double mQ) {
        p.present = true;
        p.key = key;
        p.fireKey = fireKey;
        p.label = Tr(label);
        p.x = x;
        p.mG = mG;
        p.mQ = mQ;
        p.mEd = LoadFactors::Extreme(f.ultimate, mG, mQ);
        p.mPerm = LoadFactors::Extreme(f.quasiPermanent, mG, mQ);
    };
    place(out.feld, "feld", "feld", "Feld", at, g.Moment(at), q.Moment(at));
    place(out.unten, "einspannung_unten", "unten_links", "Einspannung unten", 0.0, g.MomentStart(), q.MomentStart());
    place(out.oben, "einspannung_oben", "oben_rechts", "Einspannung oben", l, g.MomentEnd(), q.MomentEnd());
}

// Bending: the steel each place needs, its least value and what the flight
// provides (reads the flight, its cracking input and the places; writes the
// places and their checks).
void flightBending(const Position& pos, const Flight& in, const Material& mat, FlightResult& out,
                   MemberChecks& checks) {
    out.asMin = MinimumReinforcement(mat, in.h, in.d);
    design(out.feld, mat, in.h, in.d, checks.Name());
    design(out.unten, mat, in.h, in.d, checks.Name());
    design(out.oben, mat, in.h, in.d, checks.Name());
    const Cracks& c = pos.risseLauf;
    out.cracks = in.risse && (c.last || c.zwang);
    restraint(out.feld, mat, in.h, in.d, c, out.cracks);
    restraint(out.unten, mat, in.h, in.d, c, out.cracks && out.etaU > 0.0);
    restraint(out.oben, mat, in.h, in.d, c, out.cracks && out.etaO > 0.0);
    provide(out.feld, in.mitte, out.asMin, in.h, checks);
    // An end without fixity has no moment: nothing to provide there.
    provide(out.unten, in.unten, out.etaU > 0.0 ? out.asMin : 0.0, in.h, checks);
    provide(out.oben, in.oben, out.etaO > 0.0 ? out.asMin : 0.0, in.h, checks);
}

// Shear at both supports, then crack widths and fire where the flight asks
// for them (reads the flight, the factors and the designed places; writes
// the shear points, the places' checks and the checks not satisfied).
void flightChecks(const Position& pos, const Flight& in, const Material& mat, const LoadFactors& f,
                  FlightResult& out, MemberChecks& checks) {
    // Half the span reinforcement reaches the supports (EC2 9.3.1.2 (1),
    // DIN 1045-1 13.3.2 (1)); a fixed end has its top bars.
    auto shear = [&](ShearPoint& s, const char* key, const char* label, double vG, double vQ, const Place& end) {
        s.key = key;
        s.label = Tr(label);
        s.vEd = LoadFactors::Extreme(f.ultimate, vG, vQ);
        s.mEd = end.mEd;
        s.asUnten = 0.5 * out.feld.asProv;
        s.asOben = end.mEd < 0.0 ? end.asProv : 0.0;
        checkShear(s, mat, in.h, in.d, checks);
    };
    shear(out.su, "unten", "unten", out.au.g, out.au.q, out.unten);
    shear(out.so, "oben", "oben", out.ao.g, out.ao.q, out.oben);

    const Cracks& c = pos.risseLauf;
    if (out.cracks) {
        cracks(out.feld, mat, in.h, in.d, c, f, checks);
        if (out.etaU > 0.0) cracks(out.unten, mat, in.h, in.d, c, f, checks);
        if (out.etaO > 0.0) cracks(out.oben, mat, in.h, in.d, c, f, checks);
    }
    out.fire = in.brand.on && !IsSia262(pos.Code());
    if (out.fire) {
        fire(out.feld, mat, in.h, in.d, in.brand, f, true, checks);
        if (out.etaU > 0.0) fire(out.unten, mat, in.h, in.d, in.brand, f, false, checks);
        if (out.etaO > 0.0) fire(out.oben, mat, in.h, in.d, in.brand, f, false, checks);
    }
}

// The flight i of the position with the reactions of the flights before it;
// its checks not satisfied go to the list.
FlightResult flight(const Position& pos, std::size_t i, const Material& mat, const LoadFactors& f,
                    const std::vector<Reactions>& reactions, std::vector<UnsatisfiedCheck>& unsatisfied) {
    const Flight& in = pos.flights[i];
    MemberChecks checks(unsatisfied, TrF("Lauf %s", quoted(in.name)), "lauf/" + std::to_string(i));
    FlightResult out;
    out.name = in.name;
    checkFlight(in, i, checks.Name());

    const double l = in.laenge;
    const double a = in.lpu, b = l - in.lpo;  // the inclined part
    out.span = l;
    out.etaU = std::clamp(in.einspU / 100.0, 0.0, 1.0);
    out.etaO = std::clamp(in.einspO / 100.0, 0.0, 1.0);
    const double alpha = b > a ? std::atan(in.steigung / in.auftritt) : 0.0;
    out.alphaDeg = alpha * 180.0 / kPi;
    const double h = in.h / 100.0;
    out.gSwLanding = kWichte * h;
    // The incline: the slab's vertical depth h / cos α and half a riser.
    out.gSwIncline = kWichte * (h / std::cos(alpha) + in.steigung / 200.0);

    const FlightBeams beams = flightLoads(pos, in, reactions, out);
    flightPlaces(beams, f, l, out);
    flightBending(pos, in, mat, out, checks);
    out.au = {"unten", Tr("unten"), beams.g.ReactionStart(), beams.q.ReactionStart()};
    out.ao = {"oben", Tr("oben"), beams.g.ReactionEnd(), beams.q.ReactionEnd()};
    flightChecks(pos, in, mat, f, out, checks);
    return out;
}

// ---- landings ----

struct EdgeLoads {
    bool left = false, right = false;
    double gL = 0, qL = 0, gR = 0, qR = 0;
    double xL0 = 0, xL1 = 0, xR0 = 0, xR1 = 0;
    std::string leftText, rightText;
};

EdgeLoads edgeLoads(const Position& pos, const Landing& in, const std::vector<Reactions>& reactions,
                    const std::string& member) {
    EdgeLoads e;
    for (const EndLoad* l : {&in.left, &in.right})
        if (l->kind == EndLoadKind::FromFlight &&
            (l->flight < 0 || static_cast<std::size_t>(l->flight) >= pos.flights.size()))
            throw Stop(TrF("%s: Die Randlast verweist auf einen Lauf, den es nicht gibt (Nr. %d).", member,
                           static_cast<long long>(l->flight) + 1));  // no overflow for the largest int
    e.left = endLoad(in.left, reactions, e.gL, e.qL);
    e.right = endLoad(in.right, reactions, e.gR, e.qR);
    if ((e.left || e.right) && in.stovBreite <= 0.0)
        throw Stop(TrF("%s: Die Treppenbreite ist nicht größer als 0.", member));
    e.xL0 = in.abst;
    e.xL1 = in.abst + in.stovBreite;
    e.xR0 = in.laenge - in.abst - in.stovBreite;
    e.xR1 = in.laenge - in.abst;
    if (e.left) e.leftText = TrF("Randlast links (%s)", endLoadText(in.left, pos));
    if (e.right) e.rightText = TrF("Randlast rechts (%s)", endLoadText(in.right, pos));
    return e;
}

Place makePlace(const char* key, const char* fireKey, const char* label, const LoadFactors& f, double mG,
                double mQ, double x = 0.0, double y = 0.0) {
    Place p;
    p.present = true;
    p.key = key;
    p.fireKey = fireKey;
    p.label = Tr(label);
    p.x = x;
    p.y = y;
    p.mG = mG;
    p.mQ = mQ;
    p.mEd = LoadFactors::Extreme(f.ultimate, mG, mQ);
    p.mPerm = LoadFactors::Extreme(f.quasiPermanent, mG, mQ);
    return p;
}

void landingTwoSides(const Position& pos, const Landing& in, const Material& mat, const LoadFactors& f,
                     const EdgeLoads& e, LandingResult& out, MemberChecks& checks) {
    const double l = in.laenge;
    // The flights' reactions act along the free edge; the edge strip of the
    // landing, 1 m wide or the whole landing when it is narrower, carries them.
    out.stripWidth = std::min(in.breite, 1.0);
    Beam g0(l, 0.0, 0.0), q0(l, 0.0, 0.0);
    g0.Add(0.0, l, out.gSw + in.putz);
    q0.Add(0.0, l, in.nutz);
    Beam gm = g0, qm = q0;
    auto edge = [&](const std::string& text, double x0, double x1, double gv, double qv) {
        gm.Add(x0, x1, gv / out.stripWidth);
        qm.Add(x0, x1, qv / out.stripWidth);
        out.loads.push_back({TrF("%s / b_R", text), x0, x1, gv / out.stripWidth, qv / out.stripWidth, false});
    };
    if (e.left) edge(e.leftText, e.xL0, e.xL1, e.gL, e.qL);
    if (e.right) edge(e.rightText, e.xR0, e.xR1, e.gR, e.qR);
    auto span = [&](const Beam& g, const Beam& q, double& mG, double& mQ) {
        double best = -1e300, at = 0.0;
        for (const Combination& c : f.ultimate) {
            double x = 0.0;
            const double m = g.Combined(c.fG, q, c.fQ).MaxMoment(x);
            if (m > best) {
                best = m;
                at = x;
            }
        }
        mG = g.Moment(at);
        mQ = q.Moment(at);
        return at;
    };
    double mG = 0, mQ = 0;
    double x = span(g0, q0, mG, mQ);
    out.places.push_back(makePlace("ohne_lauf", "ohne_stov", "ohne Lauf", f, mG, mQ, x));
    x = span(gm, qm, mG, mQ);
    out.places.push_back(makePlace("mit_lauf", "mit_stov", "mit Lauf", f, mG, mQ, x));
    out.asMin = MinimumReinforcement(mat, in.h, in.d);
    // The chosen reinforcement of a landing with and without the flights
    // stands in its first two rows: "mit Lauf", then "ohne Lauf".
    design(out.places[0], mat, in.h, in.d, checks.Name());
    restraint(out.places[0], mat, in.h, in.d, pos.rissePode, out.cracks);
    provide(out.places[0], in.mxm, out.asMin, in.h, checks);
    design(out.places[1], mat, in.h, in.d, checks.Name());
    restraint(out.places[1], mat, in.h, in.d, pos.rissePode, out.cracks);
    provide(out.places[1], in.mxr, out.asMin, in.h, checks);
    out.supports.push_back({"ohne_lauf", Tr("ohne Lauf"), g0.ReactionStart(), q0.ReactionStart()});
    out.supports.push_back({"mit_lauf_links", Tr("mit Lauf, links"), gm.ReactionStart(), qm.ReactionStart()});
    out.supports.push_back({"mit_lauf_rechts", Tr("mit Lauf, rechts"), gm.ReactionEnd(), qm.ReactionEnd()});
    auto shear = [&](const char* key, const char* label, double vG, double vQ, const Place& p) {
        ShearPoint s;
        s.key = key;
        s.label = Tr(label);
        s.vEd = LoadFactors::Extreme(f.ultimate, vG, vQ);
        s.asUnten = 0.5 * p.asProv;
        checkShear(s, mat, in.h, in.d, checks);
        out.shears.push_back(s);
    };
    shear("ohne_lauf", "ohne Lauf", g0.ReactionStart(), q0.ReactionStart(), out.places[0]);
    shear("links", "mit Lauf, links", gm.ReactionStart(), qm.ReactionStart(), out.places[1]);
    shear("rechts", "mit Lauf, rechts", gm.ReactionEnd(), qm.ReactionEnd(), out.places[1]);
}

// Characteristic values of the plate under G and under Q at a point.
struct PlatePoint {
    double x, y;
    Plate::Values g, q;
};

// The three-sided landing as two plates, one under the permanent and one
// under the imposed loads.
struct LandingPlates {
    Plate g, q;
    PlatePoint At(double x, double y) const { return PlatePoint{x, y, g.At(x, y), q.At(x, y)}; }
};

// The plates under the landing's own loads and the flights' loads along its
// free edge (reads the landing and its self-weight in out; writes the load
// list of out).
LandingPlates plateLoads(const Landing& in, const EdgeLoads& e, LandingResult& out) {
    const double a = in.laenge, b = in.breite;
    LandingPlates p{Plate(a, b, kQuerdehnung, Plate::FarEdge::Free, kHarmonische),
                    Plate(a, b, kQuerdehnung, Plate::FarEdge::Free, kHarmonische)};
    p.g.AddUniform(out.gSw + in.putz);
    p.q.AddUniform(in.nutz);
    auto edge = [&](const std::string& text, double x0, double x1, double gv, double qv) {
        p.g.AddEdgeLoad(x0, x1, gv);
        p.q.AddEdgeLoad(x0, x1, qv);
        out.loads.push_back({text, x0, x1, gv, qv, true});
    };
    if (e.left) edge(e.leftText, e.xL0, e.xL1, e.gL, e.qL);
    if (e.right) edge(e.rightText, e.xR0, e.xR1, e.gR, e.qR);
    return p;
}

// The points the plate is examined at: along the free edge, its middle line
// and the back edge, along both sides (x = 0 and x = a in turn), and a grid
// over the whole plate.
struct PlateSamples {
    std::vector<PlatePoint> freeEdge, middle, field, back, sides;
};

PlateSamples plateSamples(const LandingPlates& plates, double a, double b) {
    PlateSamples s;
    for (int i = 0; i < kRandpunkte; ++i) {
        const double x = a * i / (kRandpunkte - 1);
        s.freeEdge.push_back(plates.At(x, b));
        s.middle.push_back(plates.At(x, b / 2.0));
        s.back.push_back(plates.At(x, 0.0));
    }
    for (int j = 0; j < kRandpunkte; ++j) {
        const double y = b * j / (kRandpunkte - 1);
        s.sides.push_back(plates.At(0.0, y));
        s.sides.push_back(plates.At(a, y));
    }
    for (int i = 0; i <= kRasterX; ++i)
        for (int j = 0; j <= kRasterY; ++j) s.field.push_back(plates.At(a * i / kRasterX, b * j / kRasterY));
    return s;
}

// The point of the largest design moment of a kind among the points.
PlatePoint governing(const std::vector<PlatePoint>& pts, double Plate::Values::*m, const LoadFactors& f) {
    const PlatePoint* best = &pts.front();
    double bestV = -1.0;
    for (const PlatePoint& p : pts) {
        const double v = std::fabs(LoadFactors::Extreme(f.ultimate, p.g.*m, p.q.*m));
        if (v > bestV) {
            bestV = v;
            best = &p;
        }
    }
    return *best;
}

// The plate's five design places: the largest M.x along the free edge and
// along the middle, the largest M.y over the plate, and the twisting moments
// at the two corners of the back edge.
std::vector<Place> platePlaces(const LandingPlates& plates, const PlateSamples& s, const LoadFactors& f, double a) {
    const PlatePoint pr = governing(s.freeEdge, &Plate::Values::mx, f);
    const PlatePoint pm = governing(s.middle, &Plate::Values::mx, f);
    const PlatePoint py = governing(s.field, &Plate::Values::my, f);
    const PlatePoint c1 = plates.At(0.0, 0.0), c2 = plates.At(a, 0.0);
    return {makePlace("mx_rand", "mxr", "M.x Rand", f, pr.g.mx, pr.q.mx, pr.x, pr.y),
            makePlace("mx_mitte", "mxm", "M.x Mitte", f, pm.g.mx, pm.q.mx, pm.x, pm.y),
            makePlace("my_mitte", "mym", "M.y Mitte", f, py.g.my, py.q.my, py.x, py.y),
            makePlace("m1_drill", "mdrill1", "M.1 Drill", f, std::fabs(c1.g.mxy), std::fabs(c1.q.mxy), 0.0, 0.0),
            makePlace("m2_drill", "mdrill2", "M.2 Drill", f, std::fabs(c2.g.mxy), std::fabs(c2.q.mxy), a, 0.0)};
}

// Bending at the plate's places with the chosen reinforcement of each
// (reads the landing and its cracking input; writes the places of out and
// their checks).
void plateBending(const Position& pos, const Landing& in, const Material& mat, LandingResult& out,
                  MemberChecks& checks) {
    out.asMin = MinimumReinforcement(mat, in.h, in.d);
    const Chosen* chosen[] = {&in.mxr, &in.mxm, &in.mym, &in.md1, &in.md2};
    for (std::size_t k = 0; k < out.places.size(); ++k) {
        Place& p = out.places[k];
        design(p, mat, in.h, in.d, checks.Name());
        if (k >= 3) {
            // Twisting: the same reinforcement at the bottom and at the top.
            p.bothFaces = true;
            p.bending.as2 = p.bending.as1;
        }
        restraint(p, mat, in.h, in.d, pos.rissePode, out.cracks);
        provide(p, *chosen[k], out.asMin, in.h, checks);
    }
}

// Reactions and shear at the side and at the back: the Kirchhoff edge
// forces, the largest along each edge (reads the samples and the designed
// places; writes the supports and shear points of out and their checks).
void plateSupports(const PlateSamples& s, const Landing& in, const Material& mat, const LoadFactors& f,
                   LandingResult& out, MemberChecks& checks) {
    double sideG = 0, sideQ = 0, sideEd = 0, backG = 0, backQ = 0, backEd = 0;
    for (std::size_t k = 0; k < s.sides.size(); ++k) {
        const double sign = (k % 2 == 0) ? 1.0 : -1.0;  // x = a: the force on the support is -V_x
        sideG = std::max(sideG, sign * s.sides[k].g.vx);
        sideQ = std::max(sideQ, sign * s.sides[k].q.vx);
        sideEd = std::max(sideEd, LoadFactors::Extreme(f.ultimate, sign * s.sides[k].g.vx, sign * s.sides[k].q.vx));
    }
    for (const PlatePoint& p : s.back) {
        backG = std::max(backG, p.g.vy);
        backQ = std::max(backQ, p.q.vy);
        backEd = std::max(backEd, LoadFactors::Extreme(f.ultimate, p.g.vy, p.q.vy));
    }
    out.supports.push_back({"seitlich", Tr("seitlich"), sideG, sideQ});
    out.supports.push_back({"hinten", Tr("hinten"), backG, backQ});
    auto shear = [&](const char* key, const char* label, double vEd, const Place& p) {
        ShearPoint sp;
        sp.key = key;
        sp.label = Tr(label);
        sp.vEd = vEd;
        sp.asUnten = 0.5 * p.asProv;
        checkShear(sp, mat, in.h, in.d, checks);
        out.shears.push_back(sp);
    };
    shear("seitlich", "seitlich", sideEd, out.places[1]);
    shear("hinten", "hinten", backEd, out.places[2]);
}

void landingPlate(const Position& pos, const Landing& in, const Material& mat, const LoadFactors& f,
                  const EdgeLoads& e, LandingResult& out, MemberChecks& checks) {
    const LandingPlates plates = plateLoads(in, e, out);
    const PlateSamples samples = plateSamples(plates, in.laenge, in.breite);
    out.places = platePlaces(plates, samples, f, in.laenge);
    plateBending(pos, in, mat, out, checks);
    plateSupports(samples, in, mat, f, out, checks);
}

// The landing j of the position under the reactions of the flights; its
// checks not satisfied go to the list.
LandingResult landing(const Position& pos, std::size_t j, const Material& mat, const LoadFactors& f,
                      const std::vector<Reactions>& reactions, std::vector<UnsatisfiedCheck>& unsatisfied) {
    const Landing& in = pos.landings[j];
    MemberChecks checks(unsatisfied, TrF("Podest %s", quoted(in.name)), "podest/" + std::to_string(j));
    const std::string& member = checks.Name();
    LandingResult out;
    out.name = in.name;
    out.plate = in.lagerungsart == 1;
    if (in.laenge <= 0.0) throw Stop(TrF("%s: Die Länge ist nicht größer als 0.", member));
    if (in.breite <= 0.0) throw Stop(TrF("%s: Die Breite ist nicht größer als 0.", member));
    checkSection(member, in.h, in.d);
    out.span = in.laenge;
    out.width = in.breite;
    out.gSw = kWichte * in.h / 100.0;
    out.loads.push_back({Tr("Eigengewicht"), 0.0, in.laenge, out.gSw, 0.0, false});
    out.loads.push_back({Tr("Belag und Nutzlast"), 0.0, in.laenge, in.putz, in.nutz, false});
    const EdgeLoads e = edgeLoads(pos, in, reactions, member);
    const Cracks& c = pos.rissePode;
    out.cracks = in.risse && (c.last || c.zwang);
    if (out.plate)
        landingPlate(pos, in, mat, f, e, out, checks);
    else
        landingTwoSides(pos, in, mat, f, e, out, checks);

    out.fire = in.brand.on && !IsSia262(pos.Code());
    for (Place& p : out.places) {
        if (out.cracks) cracks(p, mat, in.h, in.d, c, f, checks);
        if (out.fire) fire(p, mat, in.h, in.d, in.brand, f, true, checks);
    }
    return out;
}

// Every place and support of the results, for the survey of what was not computed.
template <class F>
void forEachPlace(const StovResult& r, F f) {
    for (const FlightResult& fl : r.flights)
        for (const Place* p : {&fl.feld, &fl.unten, &fl.oben}) f(*p);
    for (const LandingResult& l : r.landings)
        for (const Place& p : l.places) f(p);
}

// What the calculation of the position leaves out, and why (reads the
// position and its results).
std::vector<std::string> notComputed(const StovResult& r) {
    const Position& p = r.position;
    std::vector<std::string> out;
    out.push_back(Tr("Expositionsklasse: die Eingabe enthält keine Expositionsklasse."));
    out.push_back(Tr("Knoten- und Elementanzahl: die Berechnung verwendet kein Elementmodell."));
    bool fire = false, crackLast = false, durch = false;
    for (const Flight& f : p.flights) {
        fire = fire || f.brand.on;
        crackLast = crackLast || (f.risse && p.risseLauf.last);
        durch = durch || f.durch;
    }
    for (const Landing& l : p.landings) {
        fire = fire || l.brand.on;
        crackLast = crackLast || (l.risse && p.rissePode.last);
    }
    if (fire && IsSia262(p.Code()))
        out.push_back(Tr("Brandschutz nach SIA 262: die Berechnung kennt dafür keine Tabellenwerte; "
                         "es wird kein Brandschutznachweis geschrieben."));
    if (fire && IsDin1045_1(p.Code()))
        out.push_back(Tr("Ausnutzungsgrad und kritische Temperatur: DIN 4102-4 bemisst nach Tabellen ohne diese "
                         "Werte."));
    bool topFire = false, beyond = false;
    forEachPlace(r, [&](const Place& place) {
        if (place.fire) {
            topFire = topFire || place.firePoint.topReinforcement;
            beyond = beyond || place.firePoint.beyondTable;
        }
        if (place.crackLast && !place.last.inTable && !IsSia262(p.Code())) beyond = true;
        if (place.crackZwang && !place.zwang.inTable) beyond = true;
    });
    if (topFire)
        out.push_back(Tr("Achsabstand der oberen Bewehrung an Einspannungen: die Brandschutztabellen gelten für "
                         "die untere Bewehrung."));
    bool withoutStirrups = false;
    for (const FlightResult& f : r.flights)
        withoutStirrups = withoutStirrups || f.su.shear.asw <= 0.0 || f.so.shear.asw <= 0.0;
    for (const LandingResult& l : r.landings)
        for (const ShearPoint& s : l.shears) withoutStirrups = withoutStirrups || s.shear.asw <= 0.0;
    if (withoutStirrups)
        out.push_back(Tr("Querkraftwiderstand mit Querkraftbewehrung V_Rd,s: nur angegeben, wo "
                         "Querkraftbewehrung erforderlich ist."));
    if (beyond)
        out.push_back(Tr("Werte jenseits ihrer Tabelle (Grenzdurchmesser, Zwangbewehrung, kritische "
                         "Temperatur, Achsabstand) werden nicht geschrieben; der Bericht nennt sie je "
                         "Stelle."));
    if (IsSia262(p.Code()) && (p.risseLauf.zwang || p.rissePode.zwang || crackLast))
        out.push_back(Tr("Rissnachweise nach SIA 262: Grenzdurchmesser und Zwangbewehrung hängen vom "
                         "Stababstand ab, den die Eingabe nicht enthält; nur die Stahlspannung unter "
                         "Last wird ausgegeben."));
    if (crackLast && r.factors.ok && r.factors.quasiPermanent.empty())
        out.push_back(Tr("Rissnachweis unter Last: die Lastkombinationsnorm bildet keine quasi-ständige "
                         "Kombination."));
    if (durch) out.push_back(Tr("Durchbiegungsnachweis: nicht Teil dieser Berechnung."));
    return out;
}

}  // namespace

StovResult Calculate(const Position& position) {
    StovResult r;
    r.position = position;
    try {
        const Position& p = position;
        if (p.flights.empty() && p.landings.empty())
            throw Stop(Tr("Die Position enthält weder Läufe noch Podeste."));
        if (!DesignsBy(p.Code()))
            throw Stop(TrF("Die Bemessungsnorm %s wird von der Treppenberechnung nicht unterstützt.",
                           p.norm.Described()));
        std::string message;
        if (!p.flights.empty() && !FindMaterial(p.Code(), p.betonLauf.spez, p.stahlLauf.spez, r.matLauf, message))
            throw Stop(TrF("Läufe: %s", message));
        if (!p.landings.empty() && !FindMaterial(p.Code(), p.betonPode.spez, p.stahlPode.spez, r.matPode, message))
            throw Stop(TrF("Podeste: %s", message));
        r.factors = FindLoadFactors(p.lknorm);
        if (!r.factors.ok) throw Stop(r.factors.message);
        std::vector<Reactions> reactions;
        for (std::size_t i = 0; i < p.flights.size(); ++i) {
            r.flights.push_back(flight(p, i, r.matLauf, r.factors, reactions, r.warnings));
            const FlightResult& fl = r.flights.back();
            reactions.push_back({fl.au.g, fl.au.q, fl.ao.g, fl.ao.q});
        }
        for (std::size_t j = 0; j < p.landings.size(); ++j)
            r.landings.push_back(landing(p, j, r.matPode, r.factors, reactions, r.warnings));
        r.notComputed = notComputed(r);
    } catch (const Stop& stop) {
        r.abbruch = true;
        r.message = stop.what();
        r.flights.clear();
        r.landings.clear();
    }
    return r;
}

}  // namespace stovcalc
