#pragma once
// The steel-connection tables of the kernel's older report library: bolt
// strength classes, sizes and dimensions, connection kinds, structural-steel
// grades and concrete classes of several codes; records filled from them,
// bolt, weld and beam-end resistances, and the material lines of a report.
// Stresses in the records are in kN/cm² (table values in N/mm² / 10),
// lengths in cm (table values in mm / 10), forces in kN.
#include <string>

#include "frame/CRtfOutput.h"

constexpr int kBoltClassCount = 4;     // "4.6", "5.6", "8.8", "10.9"
constexpr int kBoltSizeCount = 8;      // "M12" to "M36"
constexpr int kConnectionKindCount = 6;  // "SL", "SLP", "SLV", "SLVP", "GV", "GVP"
constexpr int kSteelFamilyCount = 4;
constexpr int kSteelGradeCount = 5;    // rows per steel family
constexpr int kConcreteFamilyCount = 4;
constexpr int kConcreteGradeMax = 10;  // rows per concrete family at most

// Indices the resistances single out.
constexpr int kBoltClass88 = 2;
constexpr int kBoltClass109 = 3;
constexpr int kKindSLV = 2;
constexpr int kKindGV = 4;
constexpr int kKindGVP = 5;

struct BoltClass {
    const char* name;
    double yield;    // N/mm²
    double tensile;  // N/mm²
};
struct BoltSize {
    const char* name;
    double d;           // mm
    double hole;        // mm
    double stressArea;  // cm²
    double preload;     // kN
};
// Dimensions of a size in mm: each as a pair, the first for the classes 4.6
// and 5.6, the second for 8.8 and 10.9; and the further value in cm.
struct BoltDimensions {
    double first[2];
    double second[2];
    double head[2];
    double acrossFlats[2];
    double acrossCorners[2];
    double further;  // cm
};
struct SteelGrade {
    const char* name;
    double yield;     // N/mm²
    double tensile;   // N/mm²
    double yield2;    // N/mm², the yield strength of thick products (over 40 mm)
    double e, g, nu;  // N/mm², N/mm², -
};
struct ConcreteGrade {
    const char* name;
    double strength;  // N/mm²
    double e, g, nu;  // N/mm² (0: the table gives none), -
};

extern const BoltClass kBoltClasses[kBoltClassCount];
extern const BoltSize kBoltSizes[kBoltSizeCount];
extern const BoltDimensions kBoltDimensions[kBoltSizeCount];
extern const char* const kConnectionKinds[kConnectionKindCount];
extern const SteelGrade kSteelGrades[kSteelFamilyCount][kSteelGradeCount];
extern const ConcreteGrade kConcreteGrades[kConcreteFamilyCount][kConcreteGradeMax];
extern const int kConcreteGradeCounts[kConcreteFamilyCount];

// A bolt or anchor of a connection.
struct BoltRecord {
    int size = 0, boltClass = 0, kind = 0;  // table indices (size -1 for an anchor)
    double yield = 0, tensile = 0;           // kN/cm²
    double d = 0, hole = 0;                  // cm; an anchor's core diameter as hole
    double stressArea = 0;                   // cm²
    double preload = 0;                      // kN
    double dEquivalent = 0;                  // cm: 2 sqrt(area / pi)
    double further = 0;                      // cm
    double dims[5] = {};                     // cm: the class's column of the dimension pairs
    double clearance = 0;                    // cm
    double zRdShank = 0, zRdThread = 0, zRd = 0;  // tension resistances, kN
    std::string name;
};
struct SteelRecord {
    double yield = 0, tensile = 0, yield2 = 0, e = 0, g = 0;  // kN/cm²
    double nu = 0;
    std::string name;
};
struct ConcreteRecord {
    double strength = 0, e = 0, g = 0;  // kN/cm²
    std::string name;
};

// Each filler returns false, leaving the record alone, for an index outside its table.
// A bolt of size and class as connection kind with a clearance (mm) and the
// partial factor gamma: table values, preload (times 0.7 for class 8.8),
// tension resistances of the shank and of the thread and their minimum,
// the name "M20 GV,10.9".
bool FillBoltRecord(BoltRecord& record, int size, int boltClass, int kind, double clearance_mm, double gamma);
// An anchor of diameter d (mm), core diameter d - 2 mm, named "M%d".
bool FillAnchorRecord(BoltRecord& record, int d_mm, int boltClass, double gamma);
bool FillSteelRecord(SteelRecord& record, int row, int family);
bool FillConcreteRecord(ConcreteRecord& record, int row, int family);

// f_yd = f_y / gamma_M, tau = f_yd / sqrt 3, the weld's 0.95 f_yd, or 0.8 f_yd
// when f_yd exceeds 30 kN/cm².
void SteelDesignStrengths(double fy, double gammaM, double* fyd, double* tau, double* weld);
// pi d² / 4 * planes * alpha * tensile / gamma, alpha 0.55 for class 10.9 and
// 0.6 otherwise; d the hole's diameter for a fitted bolt (clearance at most
// 0.03 cm), else the nominal one.
double BoltShearResistance(const BoltRecord& bolt, double gamma, int planes);

// What the bearing resistance of a plate at a bolt needs (cm, kN/cm², kN).
struct BearingCase {
    double t = 0;        // plate thickness
    double e1 = 0;       // edge distance in the direction of the force (edge bolt)
    double e = 0;        // bolt spacing in the direction of the force (inner bolt)
    double e2 = 0;       // edge distance across the force
    double e3 = 0;       // bolt spacing across the force
    bool edgeBolt = true;
    double yield = 0;    // of the plate
    double stress = 0;   // stress of the connected part
    double tension = 0;  // tension on the bolt
};
// t d alpha yield / gamma with alpha from e1/d (edge bolt) or e/d (inner
// bolt) and e2/d, e3/d (d the hole's diameter): 1.1 e1/d - 0.3 or 1.08 e/d -
// 0.77 when e2/d >= 1.5 and e3/d >= 3, 0.73 e1/d - 0.2 or 0.72 e/d - 0.51 at
// e2/d = 1.2, linear between, at most 3.0 (0.5 more, at most 3.0, for kind
// SLV); 0 below e2/d = 1.2. For GV and GVP, once the stress reaches 0.99
// yield / gamma, the slip resistance (1 - N/Fv) 0.5 Fv / (1.15 gamma)
// instead, 0 when the tension exceeds the preload.
double BoltBearingResistance(const BoltRecord& bolt, double gamma, const BearingCase& c);
// The bearing factor alpha of BoltBearingResistance before its limit of 3.0.
double BearingFactor(double e1OrE_d, double e2_d, double e3_d, bool edgeBolt);

// A beam end: height, web thickness, flange width and thickness (cm); the
// depth of the top and bottom cut-outs and their length (cm); permissible
// shear and normal stress (kN/cm²).
struct CopedBeam {
    double h = 0, tw = 0, b = 0, tf = 0;
    double cutTop = 0, cutBottom = 0, cutLength = 0;
    double tauAllowed = 0, sigmaAllowed = 0;
};
// Permissible shear force (kN) of the beam end by cut-out shape: 0 uncut (the
// web between the flanges), 1 top cut out, 2 bottom cut out, 3 both, 4 both
// flanges cut flush (the web of full height). The cut-out shapes also carry
// the moment of the shear over the cut's length on the remaining web. 0 for
// an unknown shape or a web that nothing remains of.
double CopedBeamShear(const CopedBeam& beam, int shape);

// A rectangle b x h (cm) under V (kN) and M (kNcm): the largest shear stress
// 1.5 V / (b h), the edge stress 6 M / (b h²) and the largest comparison
// stress sqrt(sigma² + 3 tau²) over 21 points of the height (kN/cm²).
void BeamSectionStresses(double b, double h, double v, double m, double* tau, double* sigma, double* comparison);

// Report lines (paragraphs of level 0, translated): the concrete of a row
// with gamma_B, the steel of a row with gamma_M, the connection of a bolt or
// an anchor. Each returns false for a row outside its table.
bool RtfConcreteLine(int row, double gammaB, int family, CRtfOutput& out = CRtfOutput::Library());
bool RtfSteelLine(int row, double gammaM, int family, CRtfOutput& out = CRtfOutput::Library());
void RtfConnectionLine(const BoltRecord& bolt, bool anchor, CRtfOutput& out = CRtfOutput::Library());
