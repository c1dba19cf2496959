#pragma once
// Design of a 100 cm wide slab strip of depth h and effective depth d through
// the kernel's plate-strip front end (CFlaeBemQuerschnitt): bending, shear,
// the steel stress of the cracked section; the minimum reinforcement for
// ductility, the crack checks by limit diameter and the minimum reinforcement
// for restraint by the formulas of the design code.
// Units: h, d cm; moments kNm/m; shear forces kN/m; reinforcement cm²/m;
// stresses MN/m² (N/mm²); bar diameters mm.
#include <string>

#include "helpers/DesignCodes.h"

namespace stovcalc {

// The materials of a member as the kernel knows them.
struct Material {
    DesignCode norm = DesignCode::Unknown;  // position design code
    int kernNorm = -1;                      // the kernel's number of it
    int ibeton = 0, istahl = 0;
    std::string beton, stahl;
    double fck = 0, fctm = 0, fyk = 0, fyd = 0, gammaC = 0, gammaS = 0;
};

// Whether the stairs calculation designs by the code: EC2, EC2 with the
// German annex, DIN 1045-1 and SIA 262.
bool DesignsBy(DesignCode norm);

// Looks the grades up in the kernel's lists of the code. False with a message
// when the code or a grade is missing (or the grade has no usable values).
bool FindMaterial(DesignCode norm, const std::string& beton, const std::string& stahl, Material& m, std::string& message);

// The compression zone of the strip without compression reinforcement, by
// hand: μ_Ed = |M_Ed| / (b d² f_cd) against the limit μ_Ed,lim of the limit
// x/d of the code, with x/d of the parabola-rectangle diagram.
struct CompressionZone {
    double fcd = 0.0;    // MN/m², the code's α_cc f_ck / γ_c
    double mu = 0.0;     // μ_Ed
    double muLim = 0.0;  // μ_Ed,lim at x/d = xiLim
    double xi = -1.0;    // x/d that carries μ_Ed; -1 when no x/d up to 1 carries it
    double xiLim = 0.0;  // limit of x/d
    bool ok = true;      // μ_Ed ≤ μ_Ed,lim
};
CompressionZone CheckCompressionZone(const Material& m, double d, double mEd);
// The clauses of f_cd and of the limit x/d for the report.
std::string CompressionZoneClause(DesignCode norm);

struct Bending {
    bool ok = false;
    double asUnten = 0.0, asOben = 0.0;
    // Tension and compression side: As1 (tension), As2 (compression).
    double as1 = 0.0, as2 = 0.0;
    CompressionZone zone;
};
// Design for the moment (sagging positive); a moment below 0.01 kNm/m needs
// nothing. The compression zone is checked whatever the kernel designs.
Bending DesignBending(const Material& m, double h, double d, double mEd);

// The largest reinforcement of the strip, tension and compression together:
// A_s,max = 0.04 A_c (EN 1992-1-1 9.2.1.1 (3), DIN 1045-1 13.1.1), cm²/m.
double MaximumReinforcement(double h);

struct Shear {
    bool ok = false;
    bool needsReinforcement = false;
    double ved = 0, vrd1 = 0, vrd2 = 0, vrd3 = 0, asw = 0;  // kN/m, cm²/m²
    double z = 0, cot = 0, d = 0;                           // m, -, m
    double rhoL = 0;                                        // longitudinal ratio used
};
// Shear check at a support under V (kN/m) with the support moment (kNm/m)
// and the longitudinal reinforcement at the bottom and top (cm²/m).
Shear CheckShear(const Material& m, double h, double d, double vEd, double mEd, double asUnten, double asOben);

// Ductility (minimum) reinforcement of the strip: EC2 9.3.1.1 (1) with
// 9.2.1.1 (1); DIN 1045-1 13.1.1 (1), the German annex 9.2.1.1 (1) and
// SIA 262 by the cracking moment.
double MinimumReinforcement(const Material& m, double h, double d);
// The clause the minimum reinforcement follows.
std::string MinimumReinforcementClause(DesignCode norm);

// Steel stress of the cracked strip under a moment with the reinforcement As1
// at the tension side; the kernel raises the reinforcement (2 % a pass) while
// the stress exceeds the highest stress its crack table admits.
struct CrackedStress {
    bool ok = false;
    double sigmaS = 0.0;   // MN/m²
    double as = 0.0;       // cm²/m at the tension side after any raise
    bool raised = false;
};
CrackedStress SteelStress(const Material& m, double h, double d, double mPerm, double as1, int rissweite);

// Limit diameters ds* of the code's table (EC2 Table 7.2N, the German
// annex's Table 7.2DE, DIN 1045-1 Table 20) for wk 0.2, 0.3, 0.4 mm
// (rissweite 0..2) at the steel stress; false beyond the table.
bool LimitDiameter(DesignCode norm, int rissweite, double sigmaS, double& dsStern);
// The steel stress at which the table gives the limit diameter; false beyond it.
bool StressForLimitDiameter(DesignCode norm, int rissweite, double dsStern, double& sigmaS);
std::string LimitDiameterTable(DesignCode norm);

struct CrackLoad {
    bool ok = false;
    double mPerm = 0, sigmaS = 0, dsStern = 0, ds = 0, as = 0;
    bool raised = false;
    bool inTable = false;  // ds* and ds lie within the table
    std::string formula;   // the modification applied
};
// Crack width under load without direct calculation: σs of the cracked
// section, ds* of the table, ds modified for the member (EC2 (7.6N), German
// annex (7.6DE), DIN 1045-1 (130)). fcteff 0 takes f_ctm.
CrackLoad CheckCrackLoad(const Material& m, double h, double d, double mPerm, double as1, int rissweite,
                         double fcteff);

struct CrackRestraint {
    bool ok = false;
    std::string typ;
    double kc = 0, k = 0, fcteff = 0, act = 0, ht = 0;  // -, -, MN/m², cm²/m, cm
    double ds = 0, dsStern = 0, sigmaS = 0, asz = 0;     // mm, mm, MN/m², cm²/m per face
    bool inTable = false;
};
// Minimum reinforcement for restraint (EC2 (7.1), DIN 1045-1 (127)) of one
// face for the estimated bar diameter, the kind of restraint (0 bending,
// 1 centric) and fct,eff (halved for restraint from hydration).
CrackRestraint CheckCrackRestraint(const Material& m, double h, double d, double ds_mm, int kind, double fcteff,
                                   bool hydratation, int rissweite);

}  // namespace stovcalc
