// The sketch record of the stairs: colours, the active flight and landing in
// metres with proportional defaults, the stair geometry and the dimension
// texts every system sketch draws from.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "helpers/CValueList.h"
#include "helpers/DrawColours.h"
#include "helpers/SmallHelpers.h"
#include "helpers/SmallMaths.h"
#include "helpers/TextFunctions.h"
#include "helpers/Trigonometry.h"
#include "stovcalc/StovSketch.h"
#include "stovcalc/StovText.h"

namespace stovcalc {
namespace {

using Skizze = SketchRecord;

constexpr COLORREF kSecondary = 0x01000000;  // a secondary part of a 3D sketch
// The drawing colour table's entry of the colour scheme's "rgb7".
constexpr int kSchemeRgb7 = 5;

std::string draft(const std::string& german) { return StovTranslate("StovDraft", german); }

// A length with two decimals, or the symbol when it was not entered (0).
std::string lengthLabel(double value, const std::string& symbol) {
    return value != 0 ? SketchValueLabel(value, 2) : symbol;
}
// A depth in metres written in centimetres with one decimal, or the symbol.
std::string depthLabel(double value, const std::string& symbol) {
    return value != 0 ? SketchValueLabel(value * 100, 1) : symbol;
}

// Reads the active flight as entered (none: nullptr); writes its lengths in
// m and its depths cm -> m to the record, or zeros.
void takeLauf(Skizze& r, const Flight* l) {
    if (l) {
        r.ll = l->laenge;
        r.lb = l->breite;
        r.ls = l->steigung / 100;
        r.la = l->auftritt / 100;
        r.luu = l->unbelastetU;
        r.luo = l->unbelastetO;
        r.lbu = l->belastetU;
        r.lbo = l->belastetO;
        r.geom_u_einsp = l->einspU;
        r.geom_o_einsp = l->einspO;
        r.lh = l->h / 100;
        r.ld = l->d / 100;
        r.lpu = l->lpu;
        r.lpo = l->lpo;
        r.alu = l->alu;
        r.alo = l->alo;
        r.geom_u_cl = l->lastlaengeU;
        r.geom_o_cl = l->lastlaengeO;
    } else {
        r.ll = r.lb = r.ls = r.la = r.luu = r.luo = r.lbu = r.lbo = 0;
        r.geom_u_einsp = r.geom_o_einsp = r.lh = r.ld = 0;
        r.lpu = r.lpo = r.alu = r.alo = r.geom_u_cl = r.geom_o_cl = 0;
    }
}

// Reads the active landing as entered (none: nullptr); writes its lengths in
// m, its depths cm -> m and its count of supported edges to the record, or
// zeros.
void takePode(Skizze& r, const Landing* p) {
    if (p) {
        r.pl = p->laenge;
        r.pb = p->breite;
        r.pbt = p->stovBreite;
        r.par = p->abst;
        r.ph = p->h / 100;
        r.pd = p->d / 100;
        r.edgeCount = p->lagerungsart + 2;
    } else {
        r.pl = r.pb = r.pbt = r.par = r.ph = r.pd = 0;
        r.edgeCount = 0;
    }
}

// Reads the record's sizes as entered; writes the dimension texts that
// follow them, a symbol where a size was not entered.
void labelEnteredSizes(Skizze& r) {
    r.labels[Skizze::kLuu] = lengthLabel(r.luu, draft("unbel. unten"));
    r.labels[Skizze::kLastUnten] = draft("Lauflast unten");
    r.labels[Skizze::kLbu] = lengthLabel(r.lbu, draft("bel. unten"));
    r.labels[Skizze::kLl] = lengthLabel(r.ll, draft("Gesamtlänge"));
    r.labels[Skizze::kLuo] = lengthLabel(r.luo, draft("unbel. oben"));
    r.labels[Skizze::kLastOben] = draft("Lauflast oben");
    r.labels[Skizze::kLbo] = lengthLabel(r.lbo, draft("bel. oben"));
    r.labels[Skizze::kLs] = lengthLabel(r.ls, draft("Steigung"));
    r.labels[Skizze::kLa] = lengthLabel(r.la, draft("Auftritt"));
    r.labels[Skizze::kLb] = lengthLabel(r.lb, draft("Breite"));
    r.labels[Skizze::kLh] = depthLabel(r.lh, draft("h"));
    r.labels[Skizze::kLd] = depthLabel(r.ld, draft("d"));
    r.labels[Skizze::kLpu] = lengthLabel(r.lpu, draft("lpu"));
    r.labels[Skizze::kLpo] = lengthLabel(r.lpo, draft("lpo"));
    r.labels[Skizze::kAlu] = lengthLabel(r.alu, draft("alu"));
    r.labels[Skizze::kAlo] = lengthLabel(r.alo, draft("alo"));
    r.labels[Skizze::kClUnten] = FormatDouble(r.geom_u_cl, 2) + " m";
    r.labels[Skizze::kClOben] = FormatDouble(r.geom_o_cl, 2) + " m";
    r.labels[Skizze::kPar] = lengthLabel(r.par, "aR");
    r.labels[Skizze::kPbt] = lengthLabel(r.pbt, "bT");
    r.labels[Skizze::kPl] = lengthLabel(r.pl, "l");
    r.labels[Skizze::kPb] = lengthLabel(r.pb, "b");
    r.labels[Skizze::kPh] = depthLabel(r.ph, "h");
    r.labels[Skizze::kPd] = depthLabel(r.pd, "d");
}

// Reads the flight's sizes of the record; writes the list of the flight's
// sizes with their defaults (kept for the support block) and the sizes not
// entered back to the record, in proportion to the total length (or to the
// first size entered); the part lengths have no default.
void defaultLaufSizes(Skizze& r, CScaledValueList& lauf) {
    lauf.Clear();
    lauf.Add("ll", 3.4, r.ll);
    lauf.Add("lb", 1.0, r.lb);
    lauf.Add("ls", 0.13, r.ls);
    lauf.Add("la", 0.25, r.la);
    lauf.Add("luu", 0, r.luu);
    lauf.Add("luo", 0, r.luo);
    lauf.Add("lbu", 0, r.lbu);
    lauf.Add("lbo", 0, r.lbo);
    lauf.Add("lh", 0.16, r.lh);
    lauf.Add("ld", 0.14, r.ld);
    lauf.Add("std", 0.2, 0);
    lauf.Add("tst", 0.12, 0);
    lauf.SetReference("ll");
    lauf.SetUnsetMarker(0);
    r.ll = lauf.GetValue("ll", FALSE);
    r.lb = lauf.GetValue("lb", FALSE);
    r.ls = lauf.GetValue("ls", FALSE);
    r.la = lauf.GetValue("la", FALSE);
    r.luu = lauf.GetValue("luu", FALSE);
    r.luo = lauf.GetValue("luo", FALSE);
    r.lbu = lauf.GetValue("lbu", FALSE);
    r.lbo = lauf.GetValue("lbo", FALSE);
    r.lh = lauf.GetValue("lh", FALSE);
    r.ld = lauf.GetValueWithRef("ld", "lh", FALSE);
}

// Reads the landing's sizes of the record; writes the list of the landing's
// sizes with their defaults (kept for the support block) and the sizes not
// entered back to the record, in proportion to the landing's length.
void defaultPodeSizes(Skizze& r, CScaledValueList& pode) {
    pode.Clear();
    pode.Add("pl", 2.5, r.pl);
    pode.Add("pb", 1.5, r.pb);
    pode.Add("pbt", 1.0, r.pbt);
    pode.Add("par", 0.1, r.par);
    pode.Add("ph", 0.16, r.ph);
    pode.Add("pd", 0.14, r.pd);
    pode.Add("std", 0.15, 0);
    pode.Add("ts", 0.07, 0);
    pode.Add("tst", 0.1, 0);
    pode.SetReference("pl");
    pode.SetUnsetMarker(0);
    r.pl = pode.GetValue("pl", FALSE);
    r.pb = pode.GetValue("pb", FALSE);
    r.pbt = pode.GetValue("pbt", FALSE);
    r.par = pode.GetValue("par", FALSE);
    r.ph = pode.GetValue("ph", FALSE);
    r.pd = pode.GetValueWithRef("pd", "ph", FALSE);
}

// Reads the flight's length, landing portions, riser, tread and depth of the
// record; writes the run, the count of steps, the fitted tread, the rise,
// the slope and the widths of the inclined slab; returns the slope the
// calculation takes (rad).
double fitSteps(Skizze& r) {
    // The steps fill the run between the landing portions (as entered) with
    // whole treads; the tread is fitted to the run. The run is the inclined
    // part the calculation has, from the end of the lower landing portion to
    // the start of the upper one, so that the drawing is as long as the
    // flight; the count of whole treads allows for a tenth of a per cent.
    r.run = std::max(0.0, r.ll - r.lpu - r.lpo);
    // The slope the calculation takes: riser over tread as entered, on a
    // flight with an inclined part. The drawing fits whole treads to the run
    // and may lean a little otherwise; the input checks name that difference.
    const double calculatedSlope = r.run > 0 ? AtanRatio(r.la, r.ls) : 0.0;
    const double treads = r.la > 0 ? RoundTo(r.run, 3) * 1.001 / r.la + 0.05 : 0.0;
    r.stepCount = treads >= 1.0 && std::isfinite(treads) ? static_cast<int>(treads) : 0;
    if (r.stepCount > 0) {
        r.la = r.run / r.stepCount;
        r.lht = r.stepCount * r.ls;
        r.slope = AtanRatio(r.run, r.lht);
        r.inclinedWidth = HypotenuseFromOpposite(r.slope, r.lh);
        r.cotPart = MulCot(r.slope, r.lh);
    } else {
        // No step fits: the entered tread stays, and a flat slab keeps every
        // figure finite (its slab is h thick, its soffit not offset).
        r.lht = 0;
        r.slope = 0;
        r.inclinedWidth = r.lh;
        r.cotPart = r.lh;
    }
    r.soffitOffset = r.inclinedWidth - r.cotPart;
    return calculatedSlope;
}

}  // namespace

std::string SketchValueLabel(double value, int decimals) {
    // A value entered to the millimetre (a riser of 17.5 cm, 0.175 m) keeps
    // the digit that two decimals would round away; at most four more.
    for (int n = decimals; n < decimals + 4; ++n) {
        const std::string text = FormatDouble(value, n);
        if (std::fabs(std::strtod(text.c_str(), nullptr) - value) <= 1e-9 * std::max(1.0, std::fabs(value)))
            return text;
    }
    return FormatDouble(value, decimals + 4);
}

void SketchRecord::SetDefaultColours() {
    colours[kLaufKoerper] = RGB(212, 212, 212);
    colours[kStufenPodest] = RGB(192, 192, 192);
    colours[kWand] = RGB(212, 212, 212);
    colours[kPodestKoerper] = RGB(235, 240, 240);
    colours[kLaufQuerschnitt] = RGB(192, 192, 192);
    colours[kPodestQuerschnitt] = RGB(192, 192, 192);
    colours[kPodestAuflager] = RGB(212, 212, 212);
    colours[kLauf3D] = g_DrawColors[kSchemeRgb7];
    colours[kWand3D] = colours[kLauf3D] + kSecondary;
    colours[kLastzone3D] = RGB(192, 64, 64);
    colours[kPodest3D] = RGB(220, 150, 0);
    colours[kSteigung3D] = RGB(192, 64, 64) + kSecondary;
    colours[kPodestAuflager3D] = RGB(192, 64, 64);
    colours[kLaufstutzen3D] = RGB(64, 192, 64);
}

void BuildSketchRecord(const Flight* flight, const Landing* landing, bool scaleToFlight, SketchRecord& r) {
    r.SetDefaultColours();

    // The flight and landing as entered.
    takeLauf(r, flight);
    takePode(r, landing);

    // The rise and the slope follow from the length, the riser and the tread
    // together: with any of them not entered the sketch's figures come from
    // defaults, which no text may give out as the flight's.
    const bool stepsEntered = r.ll != 0 && r.ls != 0 && r.la != 0;

    // The texts follow what was entered, before the defaults fill the gaps.
    labelEnteredSizes(r);

    CScaledValueList lauf;
    defaultLaufSizes(r, lauf);
    CScaledValueList pode;
    defaultPodeSizes(r, pode);

    const double calculatedSlope = fitSteps(r);

    // The support blocks scale with the member being edited.
    if (scaleToFlight) {
        lauf.Add("lht", r.lht, r.lht);
        r.std = lauf.GetValueMaxRef("std", "ll", "lht");
    } else {
        r.std = pode.GetValueMaxRef("std", "pl", "pb");
    }
    r.textHeight = 0.07;

    r.labels[Skizze::kHoehe] = stepsEntered ? draft("Höhe = ") + SketchValueLabel(r.lht, 2) + " m" : draft("Höhe");
    r.labels[Skizze::kNeigung] = stepsEntered ? FormatDouble(RadToDeg(calculatedSlope), 2) + " °" : "α";
}

}  // namespace stovcalc
