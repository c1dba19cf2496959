#include "bralcalc/BralModels.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "bralcalc/BralInput.h"

namespace bralcalc {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kCm = 0.01;  // m per cm
// Geometry comparisons allow for the rounding of lengths entered in cm.
constexpr double kTolerance = 1e-9;

// The reinforcement for the required area area_cm2: the area typed as
// chosen where there is one, else bars of the chosen diameter.
TieDesign reinforcement(std::string key, std::string label, double diameter, double chosen_cm2, double area_cm2) {
    TieDesign t;
    t.key = std::move(key);
    t.label = std::move(label);
    t.diameter = diameter;
    t.chosen = chosen_cm2;
    t.area = area_cm2;
    if (t.Typed()) {
        t.provided = chosen_cm2;
    } else if (diameter > 0) {
        t.bars = BarCount(t.area, diameter);
        t.provided = t.bars * BarArea(diameter);
    }
    return t;
}

// A tie: As = F / fyd, kN / (MN/m²) = 10 cm²; a member in compression needs none.
TieDesign tie(std::string key, std::string label, double diameter, double chosen_cm2, double force, double fyd) {
    TieDesign t = reinforcement(std::move(key), std::move(label), diameter, chosen_cm2,
                                std::max(0.0, force) * 10.0 / fyd);
    t.force = force;
    return t;
}

// What the result leaves out for want of a chosen bar: the count and the
// provided reinforcement of each such tie and of the links the rule asks for.
std::vector<std::string> missingDiameters(const BralDesign& d) {
    std::vector<std::string> missing;
    auto note = [&missing](const TieDesign& t) {
        if (t.diameter <= 0 && !t.Typed())
            missing.push_back(t.label + ": Stabzahl und vorhandene Bewehrung, weder Stabdurchmesser noch Fläche gewählt");
    };
    for (const TieDesign& t : d.ties) note(t);
    if (d.links.richtung == 1) note(d.links.vertical);
    else note(d.links.horizontal);
    return missing;
}

// The link rule of a corbel: horizontal links from As,main when the load
// distance is at most half the depth, else vertical links from FEd.
LinkDesign designLinks(const BralInput& in, const BralDesign& d, double loadDistance, double depth, double width,
                       double effectiveDepth, double asMain, const char* part) {
    const CodeValues& code = ValuesOf(d.code);
    LinkDesign l;
    l.asMain = asMain;
    l.richtung = loadDistance > 0.5 * depth ? 1 : 2;
    double asVertical = 0, asHorizontal = 0;
    if (l.richtung == 2) {
        l.required = true;
        asHorizontal = code.linkHorizontal * asMain;
        l.rule = fmt::format("ac ≤ 0,5 hc {}: geschlossene horizontale Bügel, Σ As,lnk ≥ {:.2f} As,main ({})", part,
                             code.linkHorizontal, code.linkHorizontalClause);
    } else {
        l.required = true;
        if (code.verticalOnlyAboveVRdc) {
            l.resistanceUsed = true;
            l.resistance = ShearResistanceWithoutLinks(d.code, d.concrete.fck, width, effectiveDepth, asMain, d.HEd,
                                                       width * depth);
            l.required = d.FEd > l.resistance;
        }
        if (l.required) asVertical = code.linkVertical * d.FEd * 10.0 / d.fyd;
        l.rule = fmt::format("ac > 0,5 hc {}: geschlossene lotrechte Bügel, Σ As,lnk ≥ {:.2f} FEd / fyd{} ({})", part,
                             code.linkVertical, code.verticalOnlyAboveVRdc ? " bei FEd > VRd,c" : "",
                             code.linkVerticalClause);
    }
    l.vertical = reinforcement("vertikal", "Bügel lotrecht", in.dv, in.asv, asVertical);
    l.horizontal = reinforcement("horizontal", "Bügel horizontal", in.dh, in.ash, asHorizontal);
    return l;
}

// The result a check belongs to, as the result tree names it: the part
// ("konsole", "balken"), then its check.
std::string checkNode(const BralDesign& d, const char* check) {
    return std::string(d.variant == Variant::BeamEnd ? "balken/" : "konsole/") + check;
}

// The tree shows the corbel's ties as one tie entry, the beam end's
// hanger apart from its ties.
const char* tieCheck(const BralDesign& d, const TieDesign& t) {
    return d.variant == Variant::BeamEnd && t.key == "aufhaengung" ? "aufhaengung" : "zugband";
}

// The check of one reinforcement against what was chosen: not met where
// the chosen is less, not made where nothing was chosen.
void checkReinforcement(std::vector<UnsatisfiedCheck>& failed, const TieDesign& t, const std::string& node) {
    if (NotChecked(t))
        failed.emplace_back(NotCheckedText(t), node, true);
    else if (!Holds(t))
        failed.emplace_back(t.label, node);
}

// The checks of the designed model that do not hold or were not made.
std::vector<UnsatisfiedCheck> failedChecks(const BralDesign& d) {
    std::vector<UnsatisfiedCheck> failed;
    if (d.strut.utilisation > 1.0) failed.emplace_back("Druckstrebe", checkNode(d, "druckstrebe"));
    if (d.hasBearing && d.bearing.utilisation > 1.0) failed.emplace_back("Auflagerpressung", checkNode(d, "auflager"));
    for (const TieDesign& t : d.ties) checkReinforcement(failed, t, checkNode(d, tieCheck(d, t)));
    checkReinforcement(failed, d.links.richtung == 1 ? d.links.vertical : d.links.horizontal, checkNode(d, "buegel"));
    return failed;
}

// The last steps of either variant, once its model, ties, strut and links
// stand: what the result leaves out for want of bars, the variant's own
// last note (none when null), then the checks.
void finishDesign(BralDesign* d, const char* lastNote) {
    for (std::string& note : missingDiameters(*d)) d->notComputed.push_back(std::move(note));
    d->notComputed.push_back(BarArrangementNotChecked(*d));
    if (lastNote) d->notComputed.push_back(lastNote);
    d->failedChecks = failedChecks(*d);
    d->notComputed.push_back("Knoten- und Elementanzahl: kein Elementmodell, die Rechnung ist ein Stabwerk");
}

// ---- the corbel on a column ----

// The corbel's dimensions (m) and strut inclination, and where the loads
// put its nodes.
struct CorbelGeometry {
    double bxs, hc, hv, bk, lk, ac, bxl, byl, hl, d1, d2, d3, hno;
    double theta, t, alpha;
    // HEd acts on the bearing plate's top, aH above the tie; the bearing
    // force's line of action crosses the tie level at x1 (EC2 J.3, Bild J.5:
    // Ftd = FEd ac/z0 + HEd (aH + z0)/z0 about the lower node).
    double aH, x1, z0;
    double DepthAt(double x) const { return hc + (hv - hc) * x / lk; }
};

CorbelGeometry corbelGeometry(const BralInput& in, double fEd, double hEd) {
    CorbelGeometry g{};
    g.bxs = in.breite_s * kCm;
    g.hc = in.hoehea_k * kCm;
    g.hv = in.hoehev_k * kCm;
    g.bk = in.dicke_k * kCm;
    g.lk = in.ausk_k * kCm;
    g.ac = in.a_k * kCm;
    g.bxl = in.breite_l * kCm;
    g.byl = in.dicke_l * kCm;
    g.hl = in.hoehe_l * kCm;
    g.d1 = in.hs_s * kCm;
    g.d2 = in.hso_k * kCm;
    g.d3 = in.hss_k * kCm;
    g.hno = in.hno_s * kCm;
    g.theta = in.dsn_k * kPi / 180.0;
    g.t = std::tan(g.theta);
    g.alpha = in.aufh / 100.0;
    g.aH = g.d2 + g.hl;
    g.x1 = g.ac + g.aH * hEd / fEd;
    g.z0 = (g.x1 + g.d3) * g.t;
    return g;
}

// Why the corbel's nodes do not fit into it; empty when they do.
std::string corbelNodeFault(const BralInput& in, const CorbelGeometry& g) {
    if (g.ac - 0.5 * g.bxl < -kTolerance || g.ac + 0.5 * g.bxl > g.lk + kTolerance)
        return fmt::format("Knotengeometrie: die Lagerplatte (ac = {:.2f} cm, bxL = {:.2f} cm) liegt nicht ganz auf "
                           "der Konsole (lk = {:.2f} cm).",
                           in.a_k, in.breite_l, in.ausk_k);
    if (g.x1 >= g.lk || g.d2 >= g.DepthAt(g.x1))
        return "Knotengeometrie: der Knoten unter der Lagerplatte liegt außerhalb der Konsole.";
    if (g.d2 + g.z0 > g.hc + kTolerance)
        return fmt::format("Knotengeometrie: mit {:.2f}° liegt der Druckknoten am Stützenanschnitt unterhalb der "
                           "Konsole (d2 + z0 = {:.2f} cm > hc = {:.2f} cm).",
                           in.dsn_k, (g.d2 + g.z0) / kCm, in.hoehea_k);
    if (g.bxs - g.d1 <= g.d3)
        return "Knotengeometrie: die Verankerung des Zugbands (bxS - d1) liegt nicht hinter dem Druckknoten (d3).";
    if (g.alpha > 0 && g.z0 - g.d2 > g.hno + kTolerance)
        return fmt::format("Knotengeometrie: die Schrägaufhängung reicht {:.2f} cm in die Stütze oberhalb der "
                           "Konsole, vorhanden sind hoS = {:.2f} cm.",
                           (g.z0 - g.d2) / kCm, in.hno_s);
    return {};
}

// The member forces of the corbel (kN): node K1 takes the bearing force; the
// suspension carries the share α of FEd upwards into the column, mirrored to
// the strut (same inclination).
struct CorbelForces {
    double strut, suspension, top;
};

CorbelForces corbelForces(const CorbelGeometry& g, double fEd, double hEd) {
    const double sinT = std::sin(g.theta);
    return {(1.0 - g.alpha) * fEd / sinT, g.alpha * fEd / sinT, hEd + (1.0 - 2.0 * g.alpha) * fEd / g.t};
}

StrutTieModel corbelModel(const CorbelGeometry& g, const CorbelForces& f, double fEd, double hEd) {
    StrutTieModel m;
    const int k1 = m.AddNode("K1", "Knoten unter der Lagerplatte (Zugband, Druckstrebe, Last)", g.x1, -g.d2, false);
    const int k2 =
        m.AddNode("K2", "Druckknoten am Stützenanschnitt, d3 hinter der Stützenfläche", -g.d3, -g.d2 - g.z0, true);
    const int k3 =
        m.AddNode("K3", "Verankerung des Zugbands hinter der Stützenbewehrung (d1)", -(g.bxs - g.d1), -g.d2, true);
    m.loads.push_back({k1, {hEd, -fEd}});
    m.AddMember("oben", "Zugband oben", k1, k3, MemberKind::Tie, f.top);
    m.AddMember("druckstrebe", "Druckstrebe", k1, k2, MemberKind::Strut, -f.strut);
    if (g.alpha > 0) {
        const int k4 =
            m.AddNode("K4", "Verankerung der Schrägaufhängung in der Stütze oberhalb", -g.d3, -g.d2 + g.z0, true);
        m.AddMember("aufhaengung", "Schrägaufhängung", k1, k4, MemberKind::Tie, f.suspension);
    }
    return m;
}

// The strut from the bearing plate, a1 = bxL, checked against the smaller
// of strut and node strength.
StrutCheck corbelStrut(const BralInput& in, const CorbelGeometry& g, const ConcreteDesign& concrete, double force) {
    StrutCheck s;
    s.theta = in.dsn_k;
    s.force = force;
    s.bearingLength = g.bxl;
    s.tieZone = 2.0 * g.d2;
    s.width = g.bxl * std::sin(g.theta) + 2.0 * g.d2 * std::cos(g.theta);
    s.thickness = g.bk;
    s.sigma = std::min(concrete.strut, concrete.nodeCCT);
    s.capacity = s.sigma * s.width * s.thickness * 1000.0 / in.sdsn;
    s.utilisation = s.capacity > 0 ? s.force / s.capacity : 0;
    return s;
}

BearingCheck corbelBearing(const BralInput& in, const CorbelGeometry& g, const ConcreteDesign& concrete,
                           double fEd) {
    BearingCheck b;
    b.area = g.bxl * g.byl;
    b.vorh = fEd / 1000.0 / b.area;
    b.zul = concrete.nodeCCT / in.sap;
    b.utilisation = b.vorh / b.zul;
    return b;
}

std::string designCorbel(const BralInput& in, BralDesign* d) {
    const CorbelGeometry g = corbelGeometry(in, d->FEd, d->HEd);
    if (std::string fault = corbelNodeFault(in, g); !fault.empty()) return fault;
    d->leverHorizontal = g.aH;
    d->loadNodeX = g.x1;
    d->leverArm = g.z0;
    d->suspensionShare = g.alpha;
    d->barWidth = g.bk;
    d->typ = g.ac <= 0.5 * g.hc ? "kurze Konsole" : "lange Konsole";

    const CorbelForces f = corbelForces(g, d->FEd, d->HEd);
    d->model = corbelModel(g, f, d->FEd, d->HEd);
    d->ties.push_back(tie("oben", "Zugband oben", in.doz, in.asoz, f.top, d->fyd));
    if (g.alpha > 0) d->ties.push_back(tie("aufhaengung", "Schrägaufhängung", in.ds, in.ass, f.suspension, d->fyd));
    else
        d->notComputed.push_back("Schrägaufhängung (Zugkraft, Bewehrung, Stabzahl): ihr Anteil ist 0 %, das Modell hat "
                                 "keine Schrägaufhängung");
    d->notComputed.push_back("Zugband unten (Zugkraft, Bewehrung, Stabzahl): das Stabwerk der Konsole hat kein unteres "
                             "Zugband (der Druckknoten K2 liegt im Stützenanschnitt)");

    d->strut = corbelStrut(in, g, d->concrete, f.strut);
    d->hasBearing = true;
    d->bearing = corbelBearing(in, g, d->concrete, d->FEd);
    d->links = designLinks(in, *d, g.ac, g.hc, g.bk, g.hc - g.d2, d->ties.front().area, "(Konsole)");
    finishDesign(d, "Stützenlasten: sie belasten die Stütze, nicht das Stabwerk der Konsole, und werden nur berichtet");
    return {};
}

// ---- the notched beam end ----

// The beam end's dimensions (m) and strut inclination, and where the support
// force and the strut put its nodes.
struct BeamEndGeometry {
    double hb, bb, ha, la, lv, aa, c;
    double theta, t;
    // The support's force acts at the nib's soffit, c below the tie; its line
    // of action crosses the tie level at xA. The strut from there reaches the
    // top chord at xH, where the hanger stands; hD is the beam's depth there
    // (in the haunch, if any), xE where the strut behind the hanger ends.
    double xA, xH, hD, xE;
};

BeamEndGeometry beamEndGeometry(const BralInput& in, double r, double hEd) {
    BeamEndGeometry g{};
    g.hb = in.hoehe_t * kCm;
    g.bb = in.breite_b * kCm;
    g.ha = in.hoehe_b * kCm;
    g.la = in.ausk_b * kCm;
    g.lv = in.voute_b * kCm;
    g.aa = in.a_b * kCm;
    g.c = in.hs_b * kCm;
    g.theta = in.dsn_b * kPi / 180.0;
    g.t = std::tan(g.theta);
    g.xA = g.la - g.aa - g.c * hEd / r;
    g.xH = g.xA + (g.ha - 2.0 * g.c) / g.t;
    g.hD = g.lv > 0 ? g.ha + (g.hb - g.ha) * std::min(1.0, (g.xH - g.la) / g.lv) : g.hb;
    g.xE = g.xH + (g.hD - 2.0 * g.c) / g.t;
    return g;
}

// Why the beam end's nodes do not fit into it; empty when they do.
std::string beamEndNodeFault(const BralInput& in, const BeamEndGeometry& g) {
    if (g.aa >= g.la)
        return fmt::format("Knotengeometrie: das Auflager (aA = {:.2f} cm) liegt nicht unter der Ausklinkung "
                           "(lA = {:.2f} cm).",
                           in.a_b, in.ausk_b);
    if (g.ha <= 2.0 * g.c)
        return fmt::format("Knotengeometrie: die Ausklinkung (hA = {:.2f} cm) lässt zwischen Zugband und Obergurt "
                           "(je d1 = {:.2f} cm) keine Druckstrebe.",
                           in.hoehe_b, in.hs_b);
    if (g.xA <= 0) return "Knotengeometrie: die Horizontalkraft verschiebt den Auflagerknoten vor die Stirnfläche.";
    if (g.xH < g.la + g.c - kTolerance)
        return fmt::format("Knotengeometrie: die Druckstrebe mit {:.2f}° erreicht den Obergurt vor der "
                           "einspringenden Ecke; für die Aufhängung bleibt kein Platz (Neigung höchstens {:.2f}°).",
                           in.dsn_b, std::atan((g.ha - 2.0 * g.c) / (g.la + g.c - g.xA)) * 180.0 / kPi);
    return {};
}

StrutTieModel beamEndModel(const BeamEndGeometry& g, double r, double hEd, double strut, double lower) {
    StrutTieModel m;
    const double c = g.c;
    const int a = m.AddNode("A", "Auflagerknoten (Druckstrebe, Zugband unten, Auflagerkraft)", g.xA, -g.ha + c, false);
    const int b = m.AddNode("B", "Knoten oben an der Aufhängung", g.xH, -c, false);
    const int dn = m.AddNode("D", "Knoten unten an der Aufhängung", g.xH, -g.hD + c, false);
    const int e = m.AddNode("E", "Obergurtknoten im Balken", g.xE, -c, true);
    const int cn = m.AddNode("C", "Verankerung des Zugbands der Ausklinkung im Balken", g.xE, -g.ha + c, true);
    const int f = m.AddNode("F", "Verankerung des Zugbands im Balken", g.xE, -g.hD + c, true);
    m.loads.push_back({a, {-hEd, r}});
    m.AddMember("druckstrebe", "Druckstrebe in der Ausklinkung", a, b, MemberKind::Strut, -strut);
    m.AddMember("unten", "Zugband unten in der Ausklinkung", a, cn, MemberKind::Tie, lower);
    m.AddMember("aufhaengung", "Aufhängebewehrung", b, dn, MemberKind::Tie, r);
    m.AddMember("druckgurt", "Druckgurt über der Aufhängung", b, e, MemberKind::Chord, -r / g.t);
    m.AddMember("im_balken", "Druckstrebe im Balken", dn, e, MemberKind::Strut, -strut);
    m.AddMember("unten_balken", "Zugband unten im Balken", dn, f, MemberKind::Tie, r / g.t);
    return m;
}

// The nib's strut. No bearing plate is entered for the beam end: it starts
// from the longest bearing centred under the support force between end face
// and re-entrant corner.
StrutCheck beamEndStrut(const BralInput& in, const BeamEndGeometry& g, const ConcreteDesign& concrete, double force) {
    StrutCheck s;
    s.theta = in.dsn_b;
    s.force = force;
    s.bearingLength = 2.0 * std::min(g.aa, g.la - g.aa);
    s.tieZone = 2.0 * g.c;
    s.width = s.bearingLength * std::sin(g.theta) + 2.0 * g.c * std::cos(g.theta);
    s.thickness = g.bb;
    s.sigma = std::min(concrete.strut, concrete.nodeCCT);
    s.capacity = s.sigma * s.width * s.thickness * 1000.0 / in.sdsn;
    s.utilisation = s.capacity > 0 ? s.force / s.capacity : 0;
    s.inBeam = force;
    return s;
}

std::string designBeamEnd(const BralInput& in, BralDesign* d) {
    const double r = d->FEd, hEd = d->HEd;
    const BeamEndGeometry g = beamEndGeometry(in, r, hEd);
    if (std::string fault = beamEndNodeFault(in, g); !fault.empty()) return fault;
    d->leverHorizontal = g.c;
    d->loadNodeX = g.xA;
    d->leverArm = g.ha - 2.0 * g.c;
    d->barWidth = g.bb;
    d->typ = "Ausklinkung mit lotrechter Aufhängung";

    const double strut = r / std::sin(g.theta);
    const double lower = hEd + r / g.t;
    d->model = beamEndModel(g, r, hEd, strut, lower);
    d->ties.push_back(tie("unten", "Zugband unten in der Ausklinkung", in.doz, in.asoz, lower, d->fyd));
    d->ties.push_back(tie("unten_balken", "Zugband unten im Balken", in.duz, in.asuz, r / g.t, d->fyd));
    d->ties.push_back(tie("aufhaengung", "Aufhängebewehrung", in.ds, in.ass, r, d->fyd));
    d->notComputed.push_back("Zugband oben in der Ausklinkung (Zugkraft, Bewehrung, Stabzahl): über der Aufhängung "
                             "liegt der Druckgurt, das Modell hat kein oberes Zugband in der Ausklinkung");
    d->notComputed.push_back("Auflagerpressung: die Eingabe des Trägerendes hat keine Lagerplatte");
    if (in.aufh != 0)
        d->notComputed.push_back("Anteil der Schrägaufhängung: er gilt für die Schrägaufhängung der Konsole; die Aufhängung des "
                                 "Trägerendes trägt die ganze Auflagerkraft");

    d->strut = beamEndStrut(in, g, d->concrete, strut);
    d->links = designLinks(in, *d, g.aa, g.ha, g.bb, g.ha - g.c, d->ties.front().area, "(Ausklinkung)");
    finishDesign(d, nullptr);
    return {};
}

}  // namespace

std::string BarArrangementNotChecked(const BralDesign& d) {
    return fmt::format("Anordnung der Stäbe (lichter Stababstand, Lagen) in der Breite b = {:.2f} cm: nicht "
                       "nachgewiesen, die gewählten Stäbe sind darin unterzubringen",
                       d.barWidth / kCm);
}

bool NotChecked(const TieDesign& t) { return t.area > 0 && t.provided <= 0; }

// The report gives areas to the hundredth of a cm²: a chosen area equal to
// the required one as printed holds.
bool Holds(const TieDesign& t) { return !NotChecked(t) && t.area <= t.provided + 0.005; }

std::string NotCheckedText(const TieDesign& t) {
    return t.label + " nicht nachgewiesen (weder Stabdurchmesser noch Fläche gewählt)";
}

double BarArea(double diameter_mm) { return kPi * diameter_mm * diameter_mm / 400.0; }

int BarCount(double area_cm2, double diameter_mm) {
    if (area_cm2 <= 0 || diameter_mm <= 0) return 0;
    // The small allowance keeps an exact multiple from rounding up.
    const double count = std::ceil(area_cm2 / BarArea(diameter_mm) - 1e-9);
    // A count no int holds is no count (and converting it would be undefined).
    if (!(count < static_cast<double>(std::numeric_limits<int>::max()))) return -1;
    return static_cast<int>(count);
}

std::string Design(const BralInput& input, BralDesign* design) {
    std::string fault = FirstInputFault(input);
    if (!fault.empty()) return fault;
    BralDesign d;
    d.variant = input.variant;
    d.code = input.code;
    d.concrete = DesignConcrete(input.code, input.concrete.strength);
    d.fyd = SteelDesign(input.code, input.steel.strength);
    d.FEd = input.FEd();
    d.HEdInput = input.HEd();
    d.HEd = std::max(0.0, d.HEdInput);
    fault = input.variant == Variant::Corbel ? designCorbel(input, &d) : designBeamEnd(input, &d);
    if (!fault.empty()) return fault;
    for (const TieDesign& t : d.ties)
        if (t.bars < 0) return "Das Zugband lässt sich mit keiner Stabzahl ausführen (" + t.label + ").";
    for (const TieDesign* t : {&d.links.vertical, &d.links.horizontal})
        if (t->bars < 0) return "Die Bügel lassen sich mit keiner Stabzahl ausführen (" + t->label + ").";
    // A damaged file that never passed the module's input check.
    if (fault = FirstRangeFault(input); !fault.empty()) return fault;
    *design = std::move(d);
    return {};
}

}  // namespace bralcalc
