#pragma once
// The design-code values of the corbel calculation: partial factors, design
// strengths of concrete in struts and nodes, the range of strut inclinations,
// the link rules of corbels and the shear resistance without links, for EC2,
// EC2 with the German annex, DIN 1045-1 and SIA 262. Every value names its clause.
#include <string>

#include "helpers/DesignCodes.h"

namespace bralcalc {

// Whether the corbel calculation designs by the code: EC2, EC2 with the
// German annex, DIN 1045-1 and SIA 262.
bool DesignsBy(DesignCode norm);

struct CodeValues {
    DesignCode norm;
    const char* name;         // the code as the report names it
    const char* method;       // the rules of struts, ties and nodes, for the report
    const char* corbelRule;   // where the corbel's model comes from
    const char* beamRule;     // where the notched beam end's model comes from
    double gammaC, gammaS;    // partial factors of concrete and reinforcing steel
    const char* gammaClause;
    double alphaCC;           // long-term factor on fck (EC2 3.1.6 (1), DIN 1045-1 9.1.6 (2) α)
    const char* fcdClause;
    const char* strutClause;  // strength of a strut in a cracked zone
    const char* nodeClause;   // strength of a node with an anchored tie
    // Range of tan θ of the struts of corbel and nib (angle to the tie).
    double tanThetaMin, tanThetaMax;
    const char* thetaClause;
    // Links of corbels: horizontal links ΣAs ≥ kH · As,main when ac ≤ 0.5 hc,
    // vertical links ΣAs ≥ kV · FEd / fyd when ac > 0.5 hc (and, where the
    // code says so, only when FEd > VRd,c).
    double linkHorizontal, linkVertical;
    bool verticalOnlyAboveVRdc;
    const char* linkHorizontalClause;
    const char* linkVerticalClause;
    const char* vrdcClause;  // empty: the code's rule has no exemption
};

const CodeValues& ValuesOf(DesignCode norm);

// Design strengths of concrete (MN/m²) for a characteristic strength fck.
struct ConcreteDesign {
    double fck = 0;
    double fcd = 0;
    double reduction = 0;  // ν', ν2, η1 or kc of the strut, as the code names it
    double strut = 0;      // σRd,max of a strut in a cracked zone
    double nodeCCT = 0;    // σRd,max of a node where a tie is anchored
    double nodeCCC = 0;    // σRd,max of a node of struts only
};
ConcreteDesign DesignConcrete(DesignCode norm, double fck);

// fyd = fyk / γs (MN/m²).
double SteelDesign(DesignCode norm, double fyk);

// Shear resistance without shear reinforcement (kN) of a section bw × d (m)
// with the longitudinal reinforcement asMain_cm2 under the axial tension
// tension_kN (≥ 0) over the gross area area_m2: EC2 6.2.2 (1) with the
// recommended or the German values, DIN 1045-1 10.3.3 (1). 0 for SIA 262,
// whose corbel rule has no exemption.
double ShearResistanceWithoutLinks(DesignCode norm, double fck, double bw_m, double d_m, double asMain_cm2,
                                   double tension_kN, double area_m2);

}  // namespace bralcalc
