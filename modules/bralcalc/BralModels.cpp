#include "bralcalc/BralModels.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "system/FormatText.h"

namespace bralcalc {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kCm = 0.01;  // m per cm
// Geometry comparisons allow for the rounding of lengths entered in cm.
constexpr double kTolerance = 1e-9;

std::string format(const char* pattern, double value) { return FormatTextV(pattern, value); }

// Reinforcement of the area area_cm2 in bars of the chosen diameter.
TieDesign reinforcement(std::string key, std::string label, const char* diameterKey, double diameter,
                        double area_cm2) {
    TieDesign t;
    t.key = std::move(key);
    t.label = std::move(label);
    t.diameterKey = diameterKey;
    t.diameter = diameter;
    t.area = area_cm2;
    if (diameter > 0) {
        t.bars = BarCount(t.area, diameter);
        t.provided = t.bars * BarArea(diameter);
    }
    return t;
}

// A tie: As = F / fyd, kN / (MN/m²) = 10 cm²; a member in compression needs none.
TieDesign tie(std::string key, std::string label, const char* diameterKey, double diameter, double force,
              double fyd) {
    TieDesign t = reinforcement(std::move(key), std::move(label), diameterKey, diameter, std::max(0.0, force) * 10.0 / fyd);
    t.force = force;
    return t;
}

void noteDiameters(BralDesign* d) {
    auto note = [d](const TieDesign& t) {
        if (t.diameter <= 0)
            d->notComputed.push_back(t.label + ": Stabzahl und vorhandene Bewehrung, kein Stabdurchmesser gewählt");
    };
    for (const TieDesign& t : d->ties) note(t);
    if (d->links.richtung == 1) note(d->links.vertical);
    else note(d->links.horizontal);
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
        l.rule = std::string("ac ≤ 0,5 hc ") + part + ": geschlossene horizontale Bügel, Σ As,lnk ≥ " +
                 format("%.2f", code.linkHorizontal) + " As,main (" + code.linkHorizontalClause + ")";
    } else {
        l.required = true;
        if (code.verticalOnlyAboveVRdc) {
            l.resistanceUsed = true;
            l.resistance = ShearResistanceWithoutLinks(d.code, d.concrete.fck, width, effectiveDepth, asMain, d.HEd,
                                                       width * depth);
            l.required = d.FEd > l.resistance;
        }
        if (l.required) asVertical = code.linkVertical * d.FEd * 10.0 / d.fyd;
        l.rule = std::string("ac > 0,5 hc ") + part + ": geschlossene lotrechte Bügel, Σ As,lnk ≥ " +
                 format("%.2f", code.linkVertical) + " FEd / fyd" +
                 (code.verticalOnlyAboveVRdc ? " bei FEd > VRd,c" : "") + " (" + code.linkVerticalClause + ")";
    }
    l.vertical = reinforcement("vertikal", "Bügel lotrecht", "dv", in.dv, asVertical);
    l.horizontal = reinforcement("horizontal", "Bügel horizontal", "dh", in.dh, asHorizontal);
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

void finishChecks(BralDesign* d) {
    if (d->strut.utilisation > 1.0) d->failedChecks.emplace_back("Druckstrebe", checkNode(*d, "druckstrebe"));
    if (d->hasBearing && d->bearing.utilisation > 1.0)
        d->failedChecks.emplace_back("Auflagerpressung", checkNode(*d, "auflager"));
    // A reinforcement the model needs but no bar was chosen for is not
    // checked against what is built: that check is not made, never met.
    for (const TieDesign& t : d->ties)
        if (NotChecked(t)) d->failedChecks.emplace_back(NotCheckedText(t), checkNode(*d, tieCheck(*d, t)), true);
    if (const TieDesign& l = d->links.richtung == 1 ? d->links.vertical : d->links.horizontal; NotChecked(l))
        d->failedChecks.emplace_back(NotCheckedText(l), checkNode(*d, "buegel"), true);
    d->notComputed.push_back("Knoten- und Elementanzahl: kein Elementmodell, die Rechnung ist ein Stabwerk");
}

std::string designCorbel(const BralInput& in, BralDesign* d) {
    const double bxs = in.breite_s * kCm, hc = in.hoehea_k * kCm, hv = in.hoehev_k * kCm;
    const double bk = in.dicke_k * kCm, lk = in.ausk_k * kCm, ac = in.a_k * kCm;
    const double bxl = in.breite_l * kCm, byl = in.dicke_l * kCm, hl = in.hoehe_l * kCm;
    const double d1 = in.hs_s * kCm, d2 = in.hso_k * kCm, d3 = in.hss_k * kCm, hno = in.hno_s * kCm;
    const double theta = in.dsn_k * kPi / 180.0, t = std::tan(theta);
    const double alpha = in.aufh / 100.0;
    const double fEd = d->FEd, hEd = d->HEd;

    // HEd acts on the bearing plate's top, aH above the tie; the bearing
    // force's line of action crosses the tie level at x1 (EC2 J.3, Bild J.5:
    // Ftd = FEd ac/z0 + HEd (aH + z0)/z0 about the lower node).
    const double aH = d2 + hl;
    const double x1 = ac + aH * hEd / fEd;
    const double z0 = (x1 + d3) * t;
    const auto depthAt = [&](double x) { return hc + (hv - hc) * x / lk; };

    if (ac - 0.5 * bxl < -kTolerance || ac + 0.5 * bxl > lk + kTolerance)
        return "Knotengeometrie: die Lagerplatte (ac = " + format("%.2f", in.a_k) + " cm, bxL = " +
               format("%.2f", in.breite_l) + " cm) liegt nicht ganz auf der Konsole (lk = " +
               format("%.2f", in.ausk_k) + " cm).";
    if (x1 >= lk || d2 >= depthAt(x1))
        return "Knotengeometrie: der Knoten unter der Lagerplatte liegt außerhalb der Konsole.";
    if (d2 + z0 > hc + kTolerance)
        return "Knotengeometrie: mit " + format("%.2f", in.dsn_k) +
               "° liegt der Druckknoten am Stützenanschnitt unterhalb der Konsole (d2 + z0 = " +
               format("%.2f", (d2 + z0) / kCm) + " cm > hc = " + format("%.2f", in.hoehea_k) + " cm).";
    if (bxs - d1 <= d3)
        return "Knotengeometrie: die Verankerung des Zugbands (bxS - d1) liegt nicht hinter dem Druckknoten (d3).";
    if (alpha > 0 && z0 - d2 > hno + kTolerance)
        return "Knotengeometrie: die Schrägaufhängung reicht " + format("%.2f", (z0 - d2) / kCm) +
               " cm in die Stütze oberhalb der Konsole, vorhanden sind hoS = " + format("%.2f", in.hno_s) + " cm.";

    d->leverHorizontal = aH;
    d->loadNodeX = x1;
    d->leverArm = z0;
    d->suspensionShare = alpha;
    d->typ = ac <= 0.5 * hc ? "kurze Konsole" : "lange Konsole";

    // Node K1 takes the bearing force; the suspension carries the share α of
    // FEd upwards into the column, mirrored to the strut (same inclination).
    const double sinT = std::sin(theta);
    const double strut = (1.0 - alpha) * fEd / sinT;
    const double suspension = alpha * fEd / sinT;
    const double top = hEd + (1.0 - 2.0 * alpha) * fEd / t;

    StrutTieModel& m = d->model;
    const int k1 = m.AddNode("K1", "Knoten unter der Lagerplatte (Zugband, Druckstrebe, Last)", x1, -d2, false);
    const int k2 = m.AddNode("K2", "Druckknoten am Stützenanschnitt, d3 hinter der Stützenfläche", -d3, -d2 - z0, true);
    const int k3 = m.AddNode("K3", "Verankerung des Zugbands hinter der Stützenbewehrung (d1)", -(bxs - d1), -d2, true);
    m.loads.push_back({k1, {hEd, -fEd}});
    m.AddMember("oben", "Zugband oben", k1, k3, MemberKind::Tie, top);
    m.AddMember("druckstrebe", "Druckstrebe", k1, k2, MemberKind::Strut, -strut);
    if (alpha > 0) {
        const int k4 = m.AddNode("K4", "Verankerung der Schrägaufhängung in der Stütze oberhalb", -d3, -d2 + z0, true);
        m.AddMember("aufhaengung", "Schrägaufhängung", k1, k4, MemberKind::Tie, suspension);
    }

    d->ties.push_back(tie("oben", "Zugband oben", "doz", in.doz, top, d->fyd));
    if (alpha > 0) d->ties.push_back(tie("aufhaengung", "Schrägaufhängung", "ds", in.ds, suspension, d->fyd));
    else
        d->notComputed.push_back("Schrägaufhängung (Zugkraft, Bewehrung, Stabzahl): ihr Anteil ist 0 %, das Modell hat "
                                 "keine Schrägaufhängung");
    d->notComputed.push_back("Zugband unten (Zugkraft, Bewehrung, Stabzahl): das Stabwerk der Konsole hat kein unteres "
                             "Zugband (der Druckknoten K2 liegt im Stützenanschnitt)");

    StrutCheck& s = d->strut;
    s.theta = in.dsn_k;
    s.force = strut;
    s.bearingLength = bxl;
    s.tieZone = 2.0 * d2;
    s.width = bxl * sinT + 2.0 * d2 * std::cos(theta);
    s.thickness = bk;
    s.sigma = std::min(d->concrete.strut, d->concrete.nodeCCT);
    s.capacity = s.sigma * s.width * s.thickness * 1000.0 / in.sdsn;
    s.utilisation = s.capacity > 0 ? s.force / s.capacity : 0;

    d->hasBearing = true;
    d->bearing.area = bxl * byl;
    d->bearing.vorh = fEd / 1000.0 / d->bearing.area;
    d->bearing.zul = d->concrete.nodeCCT / in.sap;
    d->bearing.utilisation = d->bearing.vorh / d->bearing.zul;

    d->links = designLinks(in, *d, ac, hc, bk, hc - d2, d->ties.front().area, "(Konsole)");
    noteDiameters(d);
    d->notComputed.push_back("Stützenlasten: sie belasten die Stütze, "
                             "nicht das Stabwerk der Konsole, und werden nur berichtet");
    finishChecks(d);
    return {};
}

std::string designBeamEnd(const BralInput& in, BralDesign* d) {
    const double hb = in.hoehe_t * kCm, bb = in.breite_b * kCm, ha = in.hoehe_b * kCm;
    const double la = in.ausk_b * kCm, lv = in.voute_b * kCm, aa = in.a_b * kCm, c = in.hs_b * kCm;
    const double theta = in.dsn_b * kPi / 180.0, t = std::tan(theta);
    const double r = d->FEd, hEd = d->HEd;

    if (aa >= la)
        return "Knotengeometrie: das Auflager (aA = " + format("%.2f", in.a_b) +
               " cm) liegt nicht unter der Ausklinkung (lA = " + format("%.2f", in.ausk_b) + " cm).";
    if (ha <= 2.0 * c)
        return "Knotengeometrie: die Ausklinkung (hA = " + format("%.2f", in.hoehe_b) +
               " cm) lässt zwischen Zugband und Obergurt (je d1 = " + format("%.2f", in.hs_b) +
               " cm) keine Druckstrebe.";
    // The support's force acts at the nib's soffit, c below the tie; its line
    // of action crosses the tie level at xA.
    const double xR = la - aa;
    const double xA = xR - c * hEd / r;
    if (xA <= 0) return "Knotengeometrie: die Horizontalkraft verschiebt den Auflagerknoten vor die Stirnfläche.";
    const double xH = xA + (ha - 2.0 * c) / t;
    if (xH < la + c - kTolerance)
        return "Knotengeometrie: die Druckstrebe mit " + format("%.2f", in.dsn_b) +
               "° erreicht den Obergurt vor der einspringenden Ecke; für die Aufhängung bleibt kein Platz "
               "(Neigung höchstens " +
               format("%.2f", std::atan((ha - 2.0 * c) / (la + c - xA)) * 180.0 / kPi) + "°).";
    const double hD = lv > 0 ? ha + (hb - ha) * std::min(1.0, (xH - la) / lv) : hb;
    const double xE = xH + (hD - 2.0 * c) / t;

    d->leverHorizontal = c;
    d->loadNodeX = xA;
    d->leverArm = ha - 2.0 * c;
    d->typ = "Ausklinkung mit lotrechter Aufhängung";

    const double sinT = std::sin(theta);
    const double strut = r / sinT;
    const double lower = hEd + r / t;

    StrutTieModel& m = d->model;
    const int a = m.AddNode("A", "Auflagerknoten (Druckstrebe, Zugband unten, Auflagerkraft)", xA, -ha + c, false);
    const int b = m.AddNode("B", "Knoten oben an der Aufhängung", xH, -c, false);
    const int dn = m.AddNode("D", "Knoten unten an der Aufhängung", xH, -hD + c, false);
    const int e = m.AddNode("E", "Obergurtknoten im Balken", xE, -c, true);
    const int cn = m.AddNode("C", "Verankerung des Zugbands der Ausklinkung im Balken", xE, -ha + c, true);
    const int f = m.AddNode("F", "Verankerung des Zugbands im Balken", xE, -hD + c, true);
    m.loads.push_back({a, {-hEd, r}});
    m.AddMember("druckstrebe", "Druckstrebe in der Ausklinkung", a, b, MemberKind::Strut, -strut);
    m.AddMember("unten", "Zugband unten in der Ausklinkung", a, cn, MemberKind::Tie, lower);
    m.AddMember("aufhaengung", "Aufhängebewehrung", b, dn, MemberKind::Tie, r);
    m.AddMember("druckgurt", "Druckgurt über der Aufhängung", b, e, MemberKind::Chord, -r / t);
    m.AddMember("im_balken", "Druckstrebe im Balken", dn, e, MemberKind::Strut, -strut);
    m.AddMember("unten_balken", "Zugband unten im Balken", dn, f, MemberKind::Tie, r / t);

    d->ties.push_back(tie("unten", "Zugband unten in der Ausklinkung", "doz", in.doz, lower, d->fyd));
    d->ties.push_back(tie("unten_balken", "Zugband unten im Balken", "duz", in.duz, r / t, d->fyd));
    d->ties.push_back(tie("aufhaengung", "Aufhängebewehrung", "ds", in.ds, r, d->fyd));
    d->notComputed.push_back("Zugband oben in der Ausklinkung (Zugkraft, Bewehrung, Stabzahl): über der Aufhängung "
                             "liegt der Druckgurt, das Modell hat kein oberes Zugband in der Ausklinkung");
    d->notComputed.push_back("Auflagerpressung: die Eingabe des Trägerendes hat keine Lagerplatte");
    if (in.aufh != 0)
        d->notComputed.push_back("Anteil der Schrägaufhängung: er gilt für die Schrägaufhängung der Konsole; die Aufhängung des "
                                 "Trägerendes trägt die ganze Auflagerkraft");

    StrutCheck& s = d->strut;
    s.theta = in.dsn_b;
    s.force = strut;
    // No bearing plate is entered for the beam end: the longest bearing
    // centred under the support force between end face and re-entrant corner.
    s.bearingLength = 2.0 * std::min(aa, la - aa);
    s.tieZone = 2.0 * c;
    s.width = s.bearingLength * sinT + 2.0 * c * std::cos(theta);
    s.thickness = bb;
    s.sigma = std::min(d->concrete.strut, d->concrete.nodeCCT);
    s.capacity = s.sigma * s.width * s.thickness * 1000.0 / in.sdsn;
    s.utilisation = s.capacity > 0 ? s.force / s.capacity : 0;
    s.inBeam = strut;

    d->links = designLinks(in, *d, aa, ha, bb, ha - c, d->ties.front().area, "(Ausklinkung)");
    noteDiameters(d);
    finishChecks(d);
    return {};
}

}  // namespace

bool NotChecked(const TieDesign& t) { return t.area > 0 && t.diameter <= 0; }

std::string NotCheckedText(const TieDesign& t) {
    return t.label + " nicht nachgewiesen (kein Stabdurchmesser gewählt)";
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
