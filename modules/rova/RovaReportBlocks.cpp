// The numeric blocks of a beam check in the report: strains, lever arm,
// stresses, safety or reinforcement groups; the shear block and the crack
// block of the design code. All values come from the check's design record.
#include <cmath>

#include "kernel/CSPANNBETONBEMESSUNG.h"
#include "kernel/KernelHelpers.h"
#include "kernel/KernelRtf.h"
#include "kernel/MaterialWerte.h"
#include "rova/CRovaData.h"
#include "rova/RovaChecks.h"
#include "rova/RovaReport.h"
#include "system/FormatText.h"

namespace {

// Report classes of the kernel's checks.
constexpr int kKlasseSpannungen = 2;
// Gates the ultimate force line and the safety factor line in RovaReportNumericResults. The three
// class values exclude each other, so one call prints at most one of the stress, safety and
// reinforcement blocks.
constexpr int kKlasseSicherheit = 3;
constexpr int kKlasseBemessung = 4;
// Compared with the check's kind, not with outputClass. The lever arm is replaced by the shear
// design's own value when the kind is this one and the class is kKlasseSpannungen.
constexpr int kArtSchub = 1;
// The shear block's lever arm (m) and strut angle of the beam routines.
constexpr int kBlockHebelarm = 24;
// These positions hold for the DIN and EC2 layout of the block. The SIA layout puts other
// quantities at the same numbers (its position 14 is printed as the strut inclination, not as
// V_Ed), so RovaReportShearSia uses plain indices.
constexpr int kBlockCotTheta = 0;
// The acting shear force and the torsional resistance (kN, kNm) of the beam routines.
constexpr int kBlockVEd = 14;
constexpr int kBlockTRdMax = 20;

std::string T(std::string_view german) { return RovaReportWriter::T(german); }

// Reads the global kernel records, while RovaReportNumericResults takes its m_Nachweis entry from
// the data object passed in. Both are indexed with the same j, so the two lists have to stay in
// step.
const CSPANNBETONBEMESSUNG& record(int j) { return g_RovaBemessung[j]; }

double block(int j, int i) { return RovaSchubBlock(record(j), i); }

// The RTF colour and bold words stand in front because group() appends the area text to the same
// paragraph, which then takes on the same formatting.
const char* const kNichtAusreichend = "\\cf06 \\b vorhandene Bewehrung nicht ausreichend";
const char* const kAusreichend = "\\b vorhandene Bewehrung ausreichend";

// One reinforcement group of a design check: values g (group index), f
// (factor), r (required area) from the kernel, a the largest edge-group area.
void group(RovaReportWriter& w, const CRovaData::RovaErg& e, double gWert, double f, double r, double a, bool same,
           bool maxPassRan) {
    // The kernel's group value counts from 0, the report from 1: 0 becomes group 1 (bottom), 1
    // becomes group 2 (top). Any other value prints nothing.
    const int g = RoundToInt(gWert) + 1;
    if (g != 1 && g != 2) return;
    // A factor of practically zero means there is nothing to report for this group, so not even
    // the factor line is written.
    if (f <= 1e-5) return;
    auto area = [&](double value) {
        return FormatTextV(T(g == 1 ? " {\\f2 Þ} erf. As in Gruppe %d (unten)= %.2f cm{\\super 2}"
                                    : " {\\f2 Þ} erf. As in Gruppe %d (oben)= %.2f cm{\\super 2}"),
                           g, value);
    };
    auto factorLine = [&](double shown) { w.Paragraph(0, FormatTextV(T("Gruppe %d Faktor = %.4f"), g, shown)); };
    // True when the kernel's required area r is not simply factor times the largest edge-group
    // area a, beyond 0.01 cm². The test a > 0 also keeps the divisions by a below valid, since a
    // is -1 when there is no such area.
    const bool abweichend = a > 0.0 && std::fabs(r - f * a) > 0.01;
    if (f > 1.0) {
        // With one common factor for both groups, the factor is restated relative to this group's
        // own largest area. For f = 1.5, r = 6 and a = 5, f * a is 7.5, so the line shows 6 / 5 =
        // 1.20 and "nicht ausreichend" with 6.00 cm². With r = 4 it would show 0.80 and
        // "ausreichend".
        if (abweichend && same) {
            factorLine(r / a);
            w.Paragraph(0, T(r / a > 1.0 ? kNichtAusreichend : kAusreichend) + area(r));
        } else if (abweichend) {
            // The groups have different factors here, so the factor stands as it is and the area
            // follows from it: f = 1.5 and a = 5 give 7.50 cm², whatever r says.
            factorLine(f);
            w.Paragraph(0, T(kNichtAusreichend) + area(f * a));
        } else {
            factorLine(f);
            w.Paragraph(0, T(kNichtAusreichend) + area(r));
        }
        return;
    }
    // For f up to 1 the restated factor is f * r / a: f = 0.8, r = 6 and a = 4 show 1.20, and the
    // branch below then reports "nicht ausreichend" with f * r = 4.80 cm². After the
    // maximum-reinforcement pass the plain factor is kept, because the area printed next comes
    // from the check's stored result and not from this ratio.
    factorLine(abweichend && same && !maxPassRan ? f * r / a : f);
    if (maxPassRan) {
        w.Paragraph(0, g == 1 ? FormatTextV(T("\\b minimal einzulegende Bewehrung (unten) as= %.2lf cm{\\super 2}"),
                                            e.m_G1erfAs)
                              : FormatTextV(T("\\b minimal einzulegende Bewehrung (oben) as= %.2lf cm{\\super 2}"),
                                            e.m_G2erfAs));
    } else if (abweichend && same) {
        w.Paragraph(0, T(f * r / a >= 1.0 ? kNichtAusreichend : kAusreichend) + area(f * r));
    } else if (abweichend) {
        w.Paragraph(0, T(kAusreichend) + area(f * a));
    } else {
        w.Paragraph(0, T(kAusreichend) + area(r));
    }
}

// The minimum crack reinforcement of the bottom (0) or top (1) layer for its bar diameter.
double crackMinimum(int j, int layer) {
    const CSPANNBETONBEMESSUNG& rec = record(j);
    const double dm_cm = layer == 0 ? rec.m_Kern.m_dsu : rec.m_Kern.m_dso;
    // The bar diameter is held in cm and looked up in whole mm, so 1.0 cm asks for the index of 10
    // mm. An index outside 0 to 9 yields 0.0, and crackLayer then words any noticeable area as
    // crack reinforcement instead of minimum reinforcement.
    const int index = HoleStabIndex(static_cast<int>(dm_cm * 10.0));
    return index >= 0 && index < 10 ? rec.m_AsRiss[layer][index] : 0.0;
}

// Writes one layer: its heading, the limit diameter and spacing, then the required area as. The
// din flag and, within it, m_Steuer[0] select just the table number quoted in the text; the values
// are passed in ready.
void crackLayer(RovaReportWriter& w, int j, bool din, bool top, double diameter, double spacing, double as) {
    w.Paragraph(0, top ? T("oben:") : T("unten:"));
    const std::string grenz =
        din ? FormatTextV(T("Grenzdurchmesser nach Tab. %s         = %.0f mm\t"),
                          record(j).m_Steuer[0] == 1 ? "4.130" : "20", diameter)
            : FormatTextV(T("Grenzdurchmesser nach Tab. 7.2         = %.0f mm\t\t"), diameter);
    w.Paragraph(0, grenz + FormatTextV(T("Höchstwert Stababstand        = %.0f mm"), spacing));
    // No flag is read for which requirement governs. It is inferred by comparing the area with the
    // minimum stored for the layer's bar diameter, to within 0.001 cm².
    const bool minimum = std::fabs(as - crackMinimum(j, top ? 1 : 0)) < 0.001;
    w.Paragraph(0, FormatTextV(T(minimum ? "\\b {\\f2 Þ} Mindestbewehrung\t\tA{\\sub s,min} = %.1f cm{\\super 2}"
                                         : "\\b {\\f2 Þ} Rissbewehrung\t\tA{\\sub s,riss} = %.1f cm{\\super 2}"),
                               as));
}

void crackDinEc2(RovaReportWriter& w, int j, bool din) {
    // Block 32 tells which layers were checked. Below 0.2 the first set of values belongs to the
    // bottom, from 0.2 to 2.0 to the top, and above 2.0 the first set is the top and a second set
    // for the bottom follows. A value of 3 therefore prints top, then bottom.
    const double lage = block(j, 32);
    crackLayer(w, j, din, lage >= 0.2, block(j, 35), block(j, 30), block(j, 33));
    if (lage > 2.0) crackLayer(w, j, din, false, block(j, 38), block(j, 37), block(j, 31));
}

// The width the shear check took as b_w and where it comes from.
void shearWidth(RovaReportWriter& w, int j) {
    const CSTB3D& k = record(j).m_Kern;
    // Stands for every width kind the switch does not name, so a new kind in CSTB3D would be
    // reported as a given width until it gets its own case. The width itself is converted from m
    // to cm below.
    const char* herkunft = "(vorgegebene Breite)";
    switch (k.m_bwArt) {
        case CSTB3D::kBreiteSteg: herkunft = "(Stegbreite des Querschnitts)"; break;
        case CSTB3D::kBreiteZugzone: herkunft = "(kleinste Breite der Zugzone)"; break;
        case CSTB3D::kBreiteGeschaetzt: herkunft = "(ohne Zugzone angenommen: 0.65 h)"; break;
        default: break;
    }
    w.Paragraph(0, FormatTextV(T("Stegbreite\t\t\tb{\\sub w}  = %.2f cm "), 100.0 * k.m_bw) + T(herkunft));
}

// Shared body of the DIN and both EC2 shear reports. The din flag changes the symbol of the
// concrete resistance and the interaction formula; the block positions are the same for all. The
// closing verdict gathers the strut check, the torsion interaction and the existence of a lever
// arm.
void shearDinEc2(RovaReportWriter& w, int j, bool din) {
    const CSPANNBETONBEMESSUNG& rec = record(j);
    w.Paragraph(0, T(RovaTorsionsAnzeiger(rec) > 0.0 ? "\\b Schub aus Querkraft+Torsion"
                                                      : "\\b Schub aus Querkraft,Torsion"));
    w.Paragraph(0, T("\\b 1. Bemessung für Querkraft"));
    shearWidth(w, j);
    const double ved = block(j, kBlockVEd), vrdc = block(j, 4), vrdmax = block(j, 6);
    const char* vrdcName = din ? "V{\\sub Rd,ct}" : "V{\\sub Rd,c}";
    w.Paragraph(0, FormatTextV(T("Bemessungsquerkraft\t\tV{\\sub Ed}  = %.1f kN"), ved));
    w.Paragraph(0, FormatTextV(T("Querkrafttragfähigkeit\t\t%s  = %.1f kN"), vrdcName, vrdc) +
                       FormatTextV(T("\tDruckstrebe\t\tV{\\sub Rd,max}  = %.1f kN"), vrdmax));
    w.Paragraph(0, FormatTextV(T("\t\t\t\tcot θ   = %.2f"), block(j, kBlockCotTheta)));
    // Without a positive lever arm the stirrup area is replaced by a note, and the closing verdict
    // becomes "nicht erfüllt" even when the strut check passes.
    const bool mitHebel = block(j, kBlockHebelarm) > 0.0;
    if (mitHebel)
        w.Paragraph(0, FormatTextV(T("\\b ⇒ erf. Bügelbewehrung\ta{\\sub sw}     = %.2f cm²/m"), block(j, 3)) +
                           FormatTextV(T("\t(min a{\\sub sw} = %.2f cm²/m)"), block(j, 26)));
    else
        w.Paragraph(0, T("\\b ⇒ erf. Bügelbewehrung\ta{\\sub sw}\t   = nicht berechnet da z<0"));

    // What is demanded against what the section resists, and the verdict.
    w.Paragraph(0, FormatTextV(T(ved > vrdc ? "V{\\sub Ed} = %.1f kN > %s = %.1f kN: Querkraftbewehrung erforderlich"
                                            : "V{\\sub Ed} = %.1f kN ≤ %s = %.1f kN: keine Querkraftbewehrung "
                                              "erforderlich (Mindestbewehrung)"),
                               ved, vrdcName, vrdc));
    // Exceeding V_Rd,c merely calls for stirrups and does not fail the check; exceeding V_Rd,max
    // does, since this flag enters the closing verdict.
    const bool strebe = ved <= vrdmax;
    w.Paragraph(0, FormatTextV(T(strebe ? "V{\\sub Ed} = %.1f kN ≤ V{\\sub Rd,max} = %.1f kN: Druckstrebe erfüllt"
                                        : "\\cf6 V{\\sub Ed} = %.1f kN > V{\\sub Rd,max} = %.1f kN: Druckstrebe nicht "
                                          "erfüllt"),
                               ved, vrdmax));
    // Stays true without a torsional moment, so that pure shear is judged by the strut and the
    // lever arm alone.
    bool torsion = true;
    // The sign of the moment is dropped, as its direction does not matter to the resistance. This
    // load value decides whether the torsion part is written, while the heading above goes by
    // RovaTorsionsAnzeiger.
    const double ted = std::fabs(rec.m_Lf[0][3]);
    if (ted > 0.0) {
        const double trdmax = block(j, kBlockTRdMax);
        w.Paragraph(0, T("\\b 2. Bemessung für Torsion"));
        w.Paragraph(0, FormatTextV(T("Bemessungsmoment\t\tT{\\sub Ed}  = %.2f kNm"), ted) +
                           FormatTextV(T("\tDruckstrebe\t\tT{\\sub Rd,max}  = %.2f kNm"), trdmax));
        w.Paragraph(0, FormatTextV(T("\\b ⇒ erf. Torsionsbügel\ta{\\sub sw,T}   = %.2f cm²/m"), block(j, 18)) +
                           FormatTextV(T("\t\\b erf. Torsionslängsbewehrung A{\\sub sl,T} = %.2f cm²"), block(j, 19)));
        // EC2 6.3.2 (4) eq. 6.29 as the kernel checks it; DIN 1045-1 10.4.2 (5) eq. 94.
        const double t = trdmax > 0.0 ? ted / trdmax : 0.0, v = vrdmax > 0.0 ? ved / vrdmax : 0.0;
        // The quadratic form is the milder one: with both ratios at 0.6 it gives 0.36 + 0.36 =
        // 0.72 and passes, while the linear EC2 sum gives 1.2 and fails.
        const double wert = din ? t * t + v * v : t + v;
        torsion = wert <= 1.0;
        const char* formel = din ? "(T{\\sub Ed}/T{\\sub Rd,max})² + (V{\\sub Ed}/V{\\sub Rd,max})² = %.2f %s 1: %s"
                                 : "T{\\sub Ed}/T{\\sub Rd,max} + V{\\sub Ed}/V{\\sub Rd,max} = %.2f %s 1: %s";
        w.Paragraph(0, (torsion ? std::string() : std::string("\\cf6 ")) +
                           FormatTextV(T(formel), wert, torsion ? "≤" : ">",
                                       T(torsion ? "erfüllt" : "nicht erfüllt")));
    }
    w.Paragraph(0, T(strebe && torsion && mitHebel ? "\\b Nachweis erfüllt" : "\\cf6 \\b Nachweis nicht erfüllt"));
}

}  // namespace

// Strains and lever arm are written for every class; outputClass then selects the block that
// follows. The values come from one call of HoleErgebnisse on record j, and maxUnten, maxOben and
// maxPassRan matter to the design class alone.
void RovaReportNumericResults(RovaReportWriter& w, const CRovaData& d, int j, int outputClass, double maxUnten,
                              double maxOben, bool maxPassRan, int kind) {
    double v[30];
    record(j).HoleErgebnisse(0, v);
    w.Paragraph(4, T("numerische Ergebnisse"));
    w.Paragraph(0, FormatTextV(T("maßgebende Dehnungen:\t{\\f2 e}{\\sub 1.b}     = %.3f mm/m\t{\\f2 e}{\\sub 2.b}   = "
                                 "%.3f mm/m\t{\\f2 e}{\\sub 2.s}   = %.3f mm/m"),
                               v[18], v[19], v[20]));
    // A shear check takes the lever arm of its shear design (m).
    const double z = kind == kArtSchub && outputClass == kKlasseSpannungen ? 100.0 * block(j, kBlockHebelarm) : v[25];
    w.Paragraph(0, FormatTextV(T("Hebelarm der inneren Kräfte:\tz        = %.2f cm "), z) +
                       FormatTextV(T("\tb{\\sub 0}     = %.2f cm"), v[26]));
    if (outputClass == kKlasseSpannungen) {
        w.Paragraph(0, FormatTextV(T("max. Betonspannung:\t\t{\\f2 s}{\\sub B}      = %.2f MN/m{\\super 2}"), v[21]) +
                           FormatTextV(T("\tmin. Betonspannung:\t{\\f2 s}{\\sub B}    = %.2f MN/m{\\super 2}"), v[22]));
        w.Paragraph(0, FormatTextV(T("max. Stahlspannung:\t\t{\\f2 s}{\\sub S}      = %.1f MN/m{\\super 2} "), v[23]) +
                           FormatTextV(T("\tmin. Stahlspannung:\t{\\f2 s}{\\sub S}    = %.1f MN/m{\\super 2}"), v[24]));
    }
    if (outputClass == kKlasseSicherheit) {
        w.Paragraph(0, FormatTextV(T("Bruchschnittgrößen:\t\tN{\\sub U}     = %.2f kN\tM{\\sub y,U} = %.2f "
                                     "kNm\tM{\\sub z.U} = %.2f kNm"),
                                   v[0], v[1], v[2]));
        // A safety below 1 switches the line to colour 6; the comparison sign is derived from the
        // same value, so text and colour agree.
        w.Paragraph(0, FormatTextV(T("\\cf0%d \\b Bruchsicherheit:\t\t{\\f2 n}       = %.3f %c 1\n"),
                                   v[12] < 1.0 ? 6 : 1, v[12], CompareChar(v[12], 1.0)));
    }
    if (outputClass == kKlasseBemessung) {
        // Checked access: if the data has no entry for j, this throws instead of reading a foreign
        // record.
        const CRovaData::RovaErg& e = d.m_Nachweis.at(static_cast<std::size_t>(j));
        // Nearly equal factors in both groups count as one common factor, and group() then relates
        // the result to each group's own largest area.
        const bool same = std::fabs(v[6] - v[10]) < 0.01;
        // Indexed by the report's group number, 1 for bottom and 2 for top; entry 0 is just a
        // filler. The lambda below repeats the rounding of group(), so both must number the groups
        // alike.
        const double maxFuer[3] = {0.0, maxUnten, maxOben};
        auto a = [&](double gWert) {
            const int g = RoundToInt(gWert) + 1;
            return g == 1 || g == 2 ? maxFuer[g] : 0.0;
        };
        // The kernel delivers two triples of group index, factor and required area, at 5 to 7 and
        // 9 to 11. Either triple may name either group, hence the area is looked up from the index
        // and not from the position.
        group(w, e, v[5], v[6], v[7], a(v[5]), same, maxPassRan);
        group(w, e, v[9], v[10], v[11], a(v[9]), same, maxPassRan);
    }
}

void RovaReportShearDin(RovaReportWriter& w, int j) { shearDinEc2(w, j, true); }

void RovaReportShearEc2(RovaReportWriter& w, int j) { shearDinEc2(w, j, false); }

void RovaReportShearEc2Na(RovaReportWriter& w, int j) { shearDinEc2(w, j, false); }

// The SIA shear block has its own layout, for example 3 for the acting force and 4 for the
// resistance. Here one torsion flag controls both the heading and the torsion part, and no verdict
// is written.
void RovaReportShearSia(RovaReportWriter& w, int j) {
    const bool torsion = RovaTorsionsAnzeiger(record(j)) > 0.0;
    w.Paragraph(0, T(torsion ? "\\b Schub aus Querkraft+Torsion" : "\\b Schub aus Querkraft,Torsion"));
    w.Paragraph(0, T("\\b 1. Bemessung für Querkraft"));
    w.Paragraph(0, FormatTextV(T("Querkrafttragfähigkeit\t\tV{\\sub Rd}    = %.1f kN"), block(j, 4)) +
                       FormatTextV(T("\t\tBemessungsquerkraft\tV{\\sub d}    = %.1f kN"), block(j, 3)));
    w.Paragraph(0, FormatTextV(T("Schubspannungsgrenze\t\t{\\f2 t}{\\sub cd}      = %.1f MN/m²"), block(j, 0)) +
                       FormatTextV(T("\tDruckfeldneigung\tcot{\\f2 q} = %.2f"), block(j, 14)));
    w.Paragraph(0, FormatTextV(T("Mindeststegbreite:\t\tb        = %.2f cm"), block(j, 6)) +
                       FormatTextV(T("\tStahlspannung\t\tf{\\sub sd}    = %.0f MN/m{\\super 2}"), block(j, 7)));
    w.Paragraph(0, FormatTextV(T("\\b {\\f2 Þ} erf. Bügelbewehrung\tA{\\sub sw}    = %.2f cm{\\super 2}/m"),
                               block(j, 2)));
    if (torsion) {
        w.Paragraph(0, T("\\b 2. Bemessung für Torsion"));
        w.Paragraph(0, FormatTextV(T("Querschnittsfläche ideell\tA{\\sub k}      = %.3f m{\\super 2}"), block(j, 8)) +
                           FormatTextV(T("\tUmfang ideell\t\tu{\\sub k}     = %.2f m "), block(j, 9)));
        w.Paragraph(0, FormatTextV(T("Torsionstragfähigkeit\t\tV{\\sub Rdt}   = %.1f kN "), block(j, 4)) +
                           FormatTextV(T("\t\tScheibenquerkraft\tV{\\sub di}    = %.1f kN "), block(j, 11)));
        w.Paragraph(0, FormatTextV(T("Mineststegbreite(Torsion):\tb       = %.2f cm"), block(j, 13)) +
                           FormatTextV(T("\tStahlspannung\t\tf{\\sub sd}     = %.0f MN/m{\\super 2}"), block(j, 7)));
        w.Paragraph(0, FormatTextV(T("\\b {\\f2 Þ} erf. Bügelbewehrung(Tor.)\tA{\\sub sw}    = %.2f "
                                     "cm{\\super 2}/m"),
                                   block(j, 10)));
    }
    w.EmptyParagraph();
}

// The DIN and EC2 codes are handed on to their own functions, code 3 continues with the SIA output
// below, and an unknown code writes nothing.
void RovaReportCrack(RovaReportWriter& w, int j, int kernelCode) {
    switch (kernelCode) {
        case 1: RovaReportCrackDin(w, j); return;
        case 2: RovaReportCrackEc2(w, j); return;
        case 11:
        case 12:
        case 13: RovaReportCrackEc2Na(w, j); return;
        case 3: break;
        default: return;
    }
    static const char* const kKlassen[3] = {"\\b Nachweis für Anforderungsklasse A",
                                            "\\b Nachweis für Anforderungsklasse B",
                                            "\\b Nachweis für Anforderungsklasse C"};
    // The kernel's requirement class, numbered like "wkid": 0 A, 1 B, 2 C.
    const int klasse = static_cast<int>(block(j, 33));
    // A class outside 0 to 2 leaves out the heading, which also keeps the array access in range;
    // the stresses and spacings are still written.
    if (klasse >= 0 && klasse <= 2) w.Paragraph(0, T(kKlassen[klasse]));
    w.Paragraph(0, FormatTextV(T("Stahlspannung\t\t\tf{\\sub sd}       = %.0f MN/m{\\super 2}"), block(j, 31)) +
                       FormatTextV(T("\tvorh. Stahlspannung:\t{\\f2 s}{\\sub S}    = %.1f MN/m{\\super 2}"),
                                   block(j, 29)));
    const double lage = block(j, 32);
    const std::string unten = T("Mindestabstand unten\t\ts         = %.0f mm");
    const std::string oben = T("Mindestabstand oben\t\ts         = %.0f mm");
    // Above 2.0 both layers are printed, and block 30 then holds the top spacing while 37 holds
    // the bottom one. With a single layer, block 30 belongs to whichever layer was checked, so the
    // label has to follow the value.
    if (lage > 2.0) {
        w.Paragraph(0, FormatTextV(unten, block(j, 37)));
        w.Paragraph(0, FormatTextV(oben, block(j, 30)));
    } else {
        w.Paragraph(0, FormatTextV(lage < 1.0 ? unten : oben, block(j, 30)));
    }
}

void RovaReportCrackDin(RovaReportWriter& w, int j) { crackDinEc2(w, j, true); }

void RovaReportCrackEc2(RovaReportWriter& w, int j) { crackDinEc2(w, j, false); }

// The national annex codes 11 to 13 get the same text and table number as plain EC2; any
// difference between them lies in the values of the design record.
void RovaReportCrackEc2Na(RovaReportWriter& w, int j) { crackDinEc2(w, j, false); }
