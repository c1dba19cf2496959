/*
 * Keeps the bolt, steel and concrete tables, turns their rows into records and computes connection
 * resistances and report lines from them. The fillers check the indices, then divide table
 * stresses and millimetres by 10, so the later formulas work in kN and cm without further factors.
 * A bolt or anchor record is filled first and then handed to the shear, bearing and
 * connection-line functions, which read its class, kind, clearance and diameters. The concrete and
 * steel lines fill a record of their own. Beam-end and section stresses depend on their arguments
 * alone. The only shared state is the constant tables, whose row order is tied to the index
 * constants of the header.
 */
#include "kernel/SteelTables.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "lingora/lingora.h"
#include "system/FormatText.h"

// Bolt classes and sizes: DIN 18800-1 Tab. 2 and the preloads of DIN 18800-7.
const BoltClass kBoltClasses[kBoltClassCount] = {
    {"4.6", 240, 400},
    {"5.6", 300, 500},
    {"8.8", 640, 800},
    {"10.9", 900, 1000},
};

// The preload is used as it stands except for class 8.8, which FillBoltRecord reduces. In each row
// the hole is 1 mm wider than the bolt, and TensionResistances relies on that.
const BoltSize kBoltSizes[kBoltSizeCount] = {
    {"M12", 12, 13, 0.843, 50}, {"M16", 16, 17, 1.57, 100}, {"M20", 20, 21, 2.45, 160}, {"M22", 22, 23, 3.03, 190},
    {"M24", 24, 25, 3.53, 220}, {"M27", 27, 28, 4.59, 290}, {"M30", 30, 31, 5.61, 350}, {"M36", 36, 37, 6.5, 510},
};

// The rows carry no size name, so their order is the only link to kBoltSizes: the third row
// belongs to M20. A size added to one table needs its row at the same place in the other.
const BoltDimensions kBoltDimensions[kBoltSizeCount] = {
    {{8, 3}, {12, 10}, {8, 8}, {18, 22}, {19.85, 23.91}, 2.4},
    {{8, 4}, {15.9, 13}, {10, 10}, {24, 27}, {26.17, 29.56}, 3.0},
    {{8, 4}, {19, 16}, {13, 13}, {30, 32}, {32.95, 35.03}, 3.7},
    {{8, 4}, {20.2, 18}, {14, 14}, {34, 36}, {37.29, 39.55}, 3.9},
    {{8, 4}, {22.3, 19}, {15, 15}, {36, 41}, {39.55, 45.2}, 4.4},
    {{8, 5}, {24.7, 22}, {17, 17}, {41, 46}, {45.2, 50.85}, 5.0},
    {{8, 5}, {26.4, 24}, {19, 19}, {46, 50}, {50.85, 55.37}, 5.6},
    {{8, 6}, {31.5, 29}, {23, 23}, {55, 60}, {60.79, 66.44}, 6.6},
};

// The position is the kind index: kKindSLV, kKindGV and kKindGVP point at entries 2, 4 and 5, so a
// new order here would change which kinds get the slip resistance.
const char* const kConnectionKinds[kConnectionKindCount] = {"SL", "SLP", "SLV", "SLVP", "GV", "GVP"};

// Yield strengths as the library's table; tensile strengths and the yield
// strengths over 40 mm from DIN 18800-1 Tab. 1 (St37, St52) and EN 1993-1-1
// Tab. 3.1 (the others); E = 210000, G = 81000, nu = 0.3.
const SteelGrade kSteelGrades[kSteelFamilyCount][kSteelGradeCount] = {
    {{"St37-2 (S235 JR)", 240, 360, 215, 210000, 81000, 0.3},
     {"USt37-2 (S235 JRG)", 240, 360, 215, 210000, 81000, 0.3},
     {"RSt37-2 (S235 JRG2)", 240, 360, 215, 210000, 81000, 0.3},
     {"St37-3 (S235 JO)", 240, 360, 215, 210000, 81000, 0.3},
     {"St52-3 (S355 JO)", 360, 520, 325, 210000, 81000, 0.3}},
    {{"Fe360B", 235, 360, 215, 210000, 81000, 0.3},
     {"Fe360BFU", 235, 360, 215, 210000, 81000, 0.3},
     {"Fe360BFN", 235, 360, 215, 210000, 81000, 0.3},
     {"Fe360C", 235, 360, 215, 210000, 81000, 0.3},
     {"Fe510C", 355, 510, 335, 210000, 81000, 0.3}},
    {{"FeE235", 235, 360, 215, 210000, 81000, 0.3},
     {"FeE275", 275, 430, 255, 210000, 81000, 0.3},
     {"FeE355", 355, 510, 335, 210000, 81000, 0.3},
     {"FeE460", 460, 540, 430, 210000, 81000, 0.3},
     {"FeE460", 460, 540, 430, 210000, 81000, 0.3}},
    {{"S235", 235, 360, 215, 210000, 81000, 0.3},
     {"S275", 275, 430, 255, 210000, 81000, 0.3},
     {"S355", 355, 510, 335, 210000, 81000, 0.3},
     {"S460", 460, 540, 430, 210000, 81000, 0.3},
     {"S460", 460, 540, 430, 210000, 81000, 0.3}},
};

// Strengths as the library's table. Moduli where a code table gives them:
// DIN 1045:1988 Tab. 11 for the B classes from B10, EC2 Tab. 3.1 (E_cm) for
// the C classes; G = E / (2 (1 + nu)); the classes of family 2 have none.
// The sixth class of family 2 continues the names of the five before it.
const ConcreteGrade kConcreteGrades[kConcreteFamilyCount][kConcreteGradeMax] = {
    {{"B5", 3.5, 0, 0, 0.2},
     {"B10", 7, 22000, 9167, 0.2},
     {"B15", 10.5, 26000, 10833, 0.2},
     {"B25", 17.5, 30000, 12500, 0.2},
     {"B35", 23, 34000, 14167, 0.2},
     {"B45", 27, 37000, 15417, 0.2},
     {"B55", 30, 39000, 16250, 0.2}},
    {{"C12/15", 12, 27000, 11250, 0.2},
     {"C16/20", 16, 29000, 12083, 0.2},
     {"C20/25", 20, 30000, 12500, 0.2},
     {"C25/30", 25, 31000, 12917, 0.2},
     {"C30/37", 30, 33000, 13750, 0.2},
     {"C35/45", 35, 34000, 14167, 0.2},
     {"C40/50", 40, 35000, 14583, 0.2},
     {"C45/55", 45, 36000, 15000, 0.2},
     {"C50/60", 50, 37000, 15417, 0.2}},
    {{"B20/10", 6.5, 0, 0, 0.2},
     {"B25/15", 10, 0, 0, 0.2},
     {"B30/20", 13, 0, 0, 0.2},
     {"B35/25", 16, 0, 0, 0.2},
     {"B40/30", 19.5, 0, 0, 0.2},
     {"B45/35", 23, 0, 0, 0.2}},
    {{"C12/15", 12, 27000, 11250, 0.2},
     {"C16/20", 16, 29000, 12083, 0.2},
     {"C20/25", 20, 30000, 12500, 0.2},
     {"C25/30", 25, 31000, 12917, 0.2},
     {"C30/37", 30, 33000, 13750, 0.2},
     {"C35/45", 35, 34000, 14167, 0.2},
     {"C40/50", 40, 35000, 14583, 0.2},
     {"C45/55", 45, 36000, 15000, 0.2},
     {"C50/60", 50, 37000, 15417, 0.2}},
};

// Rows in use per family. The shorter families leave zeroed rows with a null name at their end,
// and FillConcreteRecord must not reach these, because a std::string cannot be assigned from a
// null pointer.
const int kConcreteGradeCounts[kConcreteFamilyCount] = {7, 9, 6, 9};

namespace {

constexpr double kPi = std::numbers::pi;
// Factors of the tension resistances: A f_y / 1.1 of the shank and
// A_s f_u / 1.25 of the thread (DIN 18800-1 (46)), written with pi d² / 4.
constexpr double kShankDivisor = 4.4;
// Both divisors contain the 4 of pi d² / 4: 4 * 1.1 = 4.4 and 4 * 1.25 = 5.0.
constexpr double kThreadDivisor = 5.0;
// A bolt of at most this clearance (cm) is a fitted bolt.
constexpr double kFittedClearance = 0.03;
// Clearance (cm) added for the kinds with normal holes (SL, SLV, GV).
constexpr double kNormalHoleClearance = 0.4;
// The weld's factor drops above this design strength (kN/cm²).
constexpr double kWeldLimit = 30.0;
constexpr double kMaxBearingFactor = 3.0;

// The German text is the lookup key, and the result serves as a format string. A translation
// therefore has to keep the placeholders in number, type and order.
std::string T(const char* german) {
    return LINGORA_Translate("QVI Ausgabe", "ZUK_LIBRARIESo", "Stahl-RTF_funktionen", german);
}

bool NormalHole(int kind) { return kind == 0 || kind == kKindSLV || kind == kKindGV; }

// Tension resistances of a shank (or core) and a thread of the diameters (cm).
void TensionResistances(BoltRecord& r, double shank, double thread, double gamma) {
    // A bolt passes its hole diameter as shank, and the 0.1 cm leads back to the nominal one: 2.1
    // - 0.1 = 2.0 cm for M20. In class 10.9 with gamma 1.1 the shank gives pi * 4 * 90 / 4.84 =
    // 233.7 kN and the thread 9.8 * 100 / 5.5 = 178.2 kN, so the thread governs.
    r.zRdShank = kPi * (shank - 0.1) * (shank - 0.1) * r.yield / (kShankDivisor * gamma);
    r.zRdThread = kPi * thread * thread * r.tensile / (kThreadDivisor * gamma);
    r.zRd = std::min(r.zRdShank, r.zRdThread);
}

}  // namespace

bool FillBoltRecord(BoltRecord& r, int size, int boltClass, int kind, double clearance_mm, double gamma) {
    // The negated comparison also turns away a gamma that is NaN. All tests come before the record
    // is touched.
    if (size < 0 || size >= kBoltSizeCount || boltClass < 0 || boltClass >= kBoltClassCount || kind < 0 ||
        kind >= kConnectionKindCount || !(gamma > 0.0))
        return false;
    const BoltClass& c = kBoltClasses[boltClass];
    const BoltSize& s = kBoltSizes[size];
    const BoltDimensions& dim = kBoltDimensions[size];
    // Clears what an earlier use left behind, such as the size -1 of an anchor.
    r = BoltRecord();
    r.size = size, r.boltClass = boltClass, r.kind = kind;
    r.yield = c.yield / 10.0, r.tensile = c.tensile / 10.0;
    r.d = s.d / 10.0, r.hole = s.hole / 10.0;
    r.stressArea = s.stressArea;
    r.preload = boltClass == kBoltClass88 ? 0.7 * s.preload : s.preload;
    // Diameter of the circle with the thread's stress area, 1.77 cm for the 2.45 cm² of M20.
    r.dEquivalent = 2.0 * std::sqrt(s.stressArea / kPi);
    r.further = dim.further;
    const int column = boltClass < kBoltClass88 ? 0 : 1;
    const double* pairs[5] = {dim.first, dim.second, dim.head, dim.acrossFlats, dim.acrossCorners};
    for (int i = 0; i < 5; ++i) r.dims[i] = pairs[i][column] / 10.0;
    // The added 0.4 cm lies above kFittedClearance, so with a clearance_mm of 0 or more the kinds
    // SL, SLV and GV take the nominal diameter in BoltShearResistance. An SLP bolt with 0.2 mm
    // gets 0.02 cm and counts as fitted.
    r.clearance = clearance_mm / 10.0 + (NormalHole(kind) ? kNormalHoleClearance : 0.0);
    // Reads yield and tensile from the record, so it has to follow their assignment.
    TensionResistances(r, r.hole, r.dEquivalent, gamma);
    r.name = std::string(s.name) + " " + kConnectionKinds[kind] + "," + c.name;
    return true;
}

// Diameters up to 2 mm are refused because the core, 2 mm less, would vanish. Kind and clearance
// stay 0, so BoltShearResistance takes an anchor for fitted and computes with the core kept in
// hole.
bool FillAnchorRecord(BoltRecord& r, int d_mm, int boltClass, double gamma) {
    if (d_mm <= 2 || boltClass < 0 || boltClass >= kBoltClassCount || !(gamma > 0.0)) return false;
    const BoltClass& c = kBoltClasses[boltClass];
    r = BoltRecord();
    r.size = -1, r.boltClass = boltClass;
    r.yield = c.yield / 10.0, r.tensile = c.tensile / 10.0;
    r.d = d_mm / 10.0;
    r.hole = (d_mm - 2) / 10.0;  // the core
    TensionResistances(r, r.hole, r.hole, gamma);
    r.name = FormatTextV("M%d", d_mm);
    return true;
}

// The arguments come as row, family while the table is indexed family first. Both are int, so the
// compiler does not notice a swap.
bool FillSteelRecord(SteelRecord& r, int row, int family) {
    if (family < 0 || family >= kSteelFamilyCount || row < 0 || row >= kSteelGradeCount) return false;
    const SteelGrade& s = kSteelGrades[family][row];
    r.yield = s.yield / 10.0, r.tensile = s.tensile / 10.0, r.yield2 = s.yield2 / 10.0;
    r.e = s.e / 10.0, r.g = s.g / 10.0, r.nu = s.nu;
    r.name = s.name;
    return true;
}

bool FillConcreteRecord(ConcreteRecord& r, int row, int family) {
    // The family is tested before the row because the row's limit is itself looked up by family.
    if (family < 0 || family >= kConcreteFamilyCount || row < 0 || row >= kConcreteGradeCounts[family]) return false;
    const ConcreteGrade& c = kConcreteGrades[family][row];
    r.strength = c.strength / 10.0, r.e = c.e / 10.0, r.g = c.g / 10.0;
    r.name = c.name;
    return true;
}

// A null pointer skips that result. For fy = 24 and gammaM = 1.1 the values are 21.82, 12.60 and
// 20.73 kN/cm². The weld value drops at the limit: exactly 30 gives 28.5, while fy = 36 gives f =
// 32.73 and only 26.18.
void SteelDesignStrengths(double fy, double gammaM, double* fyd, double* tau, double* weld) {
    const double f = fy / gammaM;
    if (fyd) *fyd = f;
    if (tau) *tau = f / std::sqrt(3.0);
    if (weld) *weld = (f > kWeldLimit ? 0.8 : 0.95) * f;
}

double BoltShearResistance(const BoltRecord& b, double gamma, int planes) {
    const double alpha = b.boltClass == kBoltClass109 ? 0.55 : 0.6;
    // M20 of class 10.9 in one plane with gamma 1.1 carries 157.1 kN on its 2.0 cm, and 173.2 kN
    // as a fitted bolt on the 2.1 cm of the hole.
    const double d = b.clearance <= kFittedClearance ? b.hole : b.d;
    return kPi * d * d / 4.0 * planes * alpha * b.tensile / gamma;
}

double BearingFactor(double e1OrE_d, double e2_d, double e3_d, bool edgeBolt) {
    if (e2_d < 1.2) return 0.0;
    // DIN 18800-1 Tab. 7: the upper values with e2 >= 1.5 d and e3 >= 3 d,
    // the lower ones at e2 = 1.2 d, linear in e2 / d between.
    const double upper = edgeBolt ? 1.1 * e1OrE_d - 0.3 : 1.08 * e1OrE_d - 0.77;
    // Turns negative for a very small distance along the force; BoltBearingResistance catches
    // that.
    const double lower = edgeBolt ? 0.73 * e1OrE_d - 0.2 : 0.72 * e1OrE_d - 0.51;
    // Tested before the upper case, so a close spacing across the force gives the lower value
    // however large e2 is. An e3 left at 0 counts as close.
    if (e3_d < 3.0) return lower;
    if (e2_d >= 1.5) return upper;
    // For an edge bolt with e1/d = 3 and e2/d = 1.35, halfway between 1.2 and 1.5, lower 1.99 and
    // upper 3.0 give 2.495.
    return lower + (upper - lower) * (e2_d - 1.2) / 0.3;
}

double BoltBearingResistance(const BoltRecord& b, double gamma, const BearingCase& c) {
    if (!(gamma > 0.0) || !(b.hole > 0.0)) return 0.0;
    if ((b.kind == kKindGV || b.kind == kKindGVP) && c.stress >= 0.99 * c.yield / gamma) {
        // Keeps the slip resistance from turning negative. With a preload of 160 kN, a tension of
        // 40 kN and gamma 1.1 the next line gives 0.75 * 80 / 1.265 = 47.4 kN.
        if (c.tension > b.preload) return 0.0;
        return (1.0 - c.tension / b.preload) * 0.5 * b.preload / (1.15 * gamma);
    }
    const double e = c.edgeBolt ? c.e1 : c.e;
    double alpha = BearingFactor(e / b.hole, c.e2 / b.hole, c.e3 / b.hole, c.edgeBolt);
    // Has to come before the SLV addition, which would otherwise give 0.5 to a bolt whose edge
    // distance is too small.
    if (alpha <= 0.0) return 0.0;
    alpha = std::min(alpha, kMaxBearingFactor);
    if (b.kind == kKindSLV) alpha = std::min(alpha + 0.5, kMaxBearingFactor);
    // The ratios above use the hole, the bearing area the nominal diameter. M20 of kind SL as edge
    // bolt with e1 = e2 = 4.2, e3 = 8.4, t = 1 and yield 24 has alpha = 1.1 * 2 - 0.3 = 1.9, hence
    // 2 * 1.9 * 24 / 1.1 = 82.9 kN.
    return c.t * b.d * alpha * c.yield / gamma;
}

double CopedBeamShear(const CopedBeam& b, int shape) {
    double web = 0.0;  // height of the web that carries the shear
    switch (shape) {
        case 0: web = b.h - 2.0 * b.tf; break;
        // The cut replaces the flange on its side, so its depth is measured from the beam's outer
        // edge and includes the flange.
        case 1: web = b.h - b.cutTop - b.tf; break;
        case 2: web = b.h - b.cutBottom - b.tf; break;
        case 3: web = b.h - b.cutTop - b.cutBottom; break;
        case 4: web = b.h; break;
        default: return 0.0;
    }
    if (web <= 0.0 || b.tw <= 0.0) return 0.0;
    double v = b.tauAllowed * web * b.tw;
    // Over the cut's length the remaining web carries the moment V * length.
    if (shape != 0 && b.cutLength > 0.0) v = std::min(v, b.sigmaAllowed * b.tw * web * web / 6.0 / b.cutLength);
    return v;
}

// b and h have to be above 0, as both stresses divide by them. The shear stress follows a parabola
// and the normal stress a straight line over the height.
void BeamSectionStresses(double b, double h, double v, double m, double* tau, double* sigma, double* comparison) {
    const double t = 1.5 * v / (b * h);
    const double s = 6.0 * m / (b * h * h);
    double worst = 0.0;
    // The squared comparison stress is convex in r², so its maximum lies at an edge or at
    // mid-height. Both are among the points (i = 0, 10, 20), so the step width costs no accuracy.
    for (int i = 0; i <= 20; ++i) {
        const double r = -1.0 + i / 10.0;  // 2 z / h from the top edge to the bottom edge
        const double ti = t * (1.0 - r * r);
        const double si = s * r;
        worst = std::max(worst, std::sqrt(si * si + 3.0 * ti * ti));
    }
    if (tau) *tau = t;
    if (sigma) *sigma = s;
    if (comparison) *comparison = worst;
}

bool RtfConcreteLine(int row, double gammaB, int family, CRtfOutput& out) {
    ConcreteRecord c;
    // Leaves before anything is written, so a wrong row adds no paragraph to the report.
    if (!FillConcreteRecord(c, row, family)) return false;
    // The quotient uses the unrounded strength: B25 is printed as 1.8, but with gamma_B = 2.1 the
    // result is 1.75 / 2.1 = 0.83.
    out.Paragraph(0, FormatTextV(T("Beton: %s mit β{\\sub R} = %.1f kN/cm{\\super 2}  γ{\\sub B} = %.2f "
                                   "⇒ zul σ{\\sub B} = %.2f kN/cm{\\super 2}"),
                                 c.name, c.strength, gammaB, c.strength / gammaB));
    return true;
}

bool RtfSteelLine(int row, double gammaM, int family, CRtfOutput& out) {
    SteelRecord s;
    if (!FillSteelRecord(s, row, family)) return false;
    out.Paragraph(0, FormatTextV(T("Stahl: %s mit f{\\sub yk} = %.1f kN/cm{\\super 2}  γ{\\sub M} = %.2f  "
                                   "⇒ f{\\sub yd} = %.1f kN/cm{\\super 2}"),
                                 s.name, s.yield, gammaM, s.yield / gammaM));
    return true;
}

void RtfConnectionLine(const BoltRecord& b, bool anchor, CRtfOutput& out) {
    // Asked first because an anchor's record has kind 0 and would otherwise be printed as an SL
    // bolt.
    if (anchor) {
        out.Paragraph(0, FormatTextV(T("Anker: %-3.3s  mit Z{\\sub Rd} = %.1f kN"), b.name, b.zRd));
    } else if (b.kind == kKindGV || b.kind == kKindGVP) {
        out.Paragraph(0, FormatTextV(T("Verbindung: %s Δd = %.1f mm ; F{\\sub V} = %.1f kN  D = %.f mm "
                                       "Z{\\sub Rd} = %.1f kN"),
                                     b.name, b.clearance * 10.0, b.preload, b.d * 10.0, b.zRd));
    } else {
        out.Paragraph(0, FormatTextV(T("Verbindung: %s Δd = %.1f mm ; mit D = %.f mm Z{\\sub Rd} = %.1f kN"),
                                     b.name, b.clearance * 10.0, b.d * 10.0, b.zRd));
    }
}
