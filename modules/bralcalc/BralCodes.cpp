/*
 * Holds the numbers in which the four design codes differ and turns them into strengths. One
 * constant table per code carries the partial factors, link rules and clause texts, and ValuesOf
 * picks the table for the functions below. The factors of struts, nodes and shear resistance are
 * not in the tables but in the switches of DesignConcrete and ShearResistanceWithoutLinks, while
 * the clause texts quote some of them, so a changed factor may need its text changed as well.
 * Strengths are in MN/m², the shear resistance in kN.
 */
#include "bralcalc/BralCodes.h"

#include <algorithm>
#include <cmath>

namespace bralcalc {

namespace {

// The tables are filled by position, so their entries must follow the member order of CodeValues.
// Swapping two neighbouring numbers, such as the tan θ limits 1.0 and 2.5, would still compile.
const CodeValues kEC2 = {
    DesignCode::Ec2,
    "EC2 (EN 1992-1-1)",
    "Stabwerkmodell nach EC2 6.5",
    "Konsole nach EC2 Anhang J.3, Bild J.5",
    "ausgeklinktes Trägerende nach EC2 10.9.4.6, Bild 10.4 a) (lotrechte Aufhängebewehrung)",
    1.5,
    1.15,
    "EC2 2.4.2.4 (1), Tabelle 2.1N",
    1.0,
    "EC2 3.1.6 (1), α_cc = 1,0",
    "EC2 6.5.2 (2), (6.56) mit ν' nach (6.57N)",
    "EC2 6.5.4 (4) b), (6.61), k2 = 0,85",
    1.0,
    2.5,
    "EC2 J.3 (2)",
    0.25,
    0.5,
    true,
    "EC2 J.3 (3), k1 = 0,25",
    "EC2 J.3 (4), k2 = 0,5",
    "EC2 6.2.2 (1), (6.2a), (6.2b)",
};

// In its numbers this table departs from kEC2 only in alphaCC (0.85 for 1.0) and in the horizontal
// link share (0.5 for 0.25).
const CodeValues kEC2_DE = {
    DesignCode::Ec2De,
    "EC2 NA (DE) (DIN EN 1992-1-1 mit DIN EN 1992-1-1/NA)",
    "Stabwerkmodell nach EC2 6.5 mit DIN EN 1992-1-1/NA",
    "Konsole nach EC2 Anhang J.3, Bild J.5, mit DIN EN 1992-1-1/NA",
    "ausgeklinktes Trägerende nach EC2 10.9.4.6, Bild 10.4 a) (lotrechte Aufhängebewehrung)",
    1.5,
    1.15,
    "DIN EN 1992-1-1/NA 2.4.2.4 (1), Tabelle 2.1DE",
    0.85,
    "DIN EN 1992-1-1/NA 3.1.6 (1), α_cc = 0,85",
    "DIN EN 1992-1-1/NA 6.5.2 (2): 0,75 ν_2 fcd",
    "DIN EN 1992-1-1/NA 6.5.4 (4) b), k2 = 0,75",
    1.0,
    2.5,
    "EC2 J.3 (2)",
    0.5,
    0.5,
    true,
    "DIN EN 1992-1-1/NA J.3 (3), k1 = 0,5",
    "DIN EN 1992-1-1/NA J.3 (4), k2 = 0,5",
    "DIN EN 1992-1-1/NA 6.2.2 (1), (6.2a), (6.2b)",
};

// Vertical links take 0.7 FEd here, against 0.5 in the other tables: for FEd = 500 kN that is 350
// kN instead of 250 kN.
const CodeValues kDIN = {
    DesignCode::Din1045_1,
    "DIN 1045-1",
    "Stabwerkmodell nach DIN 1045-1 10.6",
    "Konsole mit dem Stabwerk von DAfStb Heft 525 zu DIN 1045-1 (wie EC2 Bild J.5)",
    "ausgeklinktes Trägerende mit lotrechter Aufhängebewehrung (Stabwerk wie EC2 10.9.4.6, Bild 10.4 a))",
    1.5,
    1.15,
    "DIN 1045-1 5.3.3, Tabelle 2",
    0.85,
    "DIN 1045-1 9.1.6 (2), α = 0,85; über C50/60 γ_c' nach 5.3.3 (9)",
    "DIN 1045-1 10.6.2 (3): 0,75 η_1 fcd",
    "DIN 1045-1 10.6.3 (4): 0,75 fcd",
    1.0,
    2.5,
    "wie EC2 J.3 (2); DIN 1045-1 nennt für Konsolen keine eigene Grenze",
    0.5,
    0.7,
    true,
    "DAfStb Heft 525 zu DIN 1045-1 (Konsolen): horizontale Bügel 0,5 As",
    "DAfStb Heft 525 zu DIN 1045-1 (Konsolen): lotrechte Bügel für 0,7 FEd",
    "DIN 1045-1 10.3.3 (1), (70), (70a)",
};

// The false flag, the empty last clause and the zero returned by ShearResistanceWithoutLinks
// belong together: this code has no exemption from vertical links. Its alphaCC does not enter fcd,
// which DesignConcrete reduces by η_fc instead.
const CodeValues kSIA = {
    DesignCode::Sia262,
    "SIA 262:2003",
    "Spannungsfeld- und Stabwerkmodell nach SIA 262 4.1.4 mit fcd kc nach 4.2.1.7",
    "Konsole mit dem Stabwerk von EC2 Bild J.5",
    "ausgeklinktes Trägerende mit lotrechter Aufhängebewehrung (Stabwerk wie EC2 10.9.4.6, Bild 10.4 a))",
    1.5,
    1.15,
    "SIA 262 2.3.2",
    1.0,
    "SIA 262 2.3.2, fcd = η_fc fck / γ_c, η_fc = (30/fck)^(1/3) ≤ 1",
    "SIA 262 4.2.1.7, kc = 0,6",
    "SIA 262 4.2.1.7, kc = 0,8",
    1.0,
    2.5,
    "wie EC2 J.3 (2); SIA 262 nennt für Konsolen keine eigene Grenze",
    0.25,
    0.5,
    false,
    "wie EC2 J.3 (3) mit k1 = 0,25 (SIA 262 nennt keine eigene Regel)",
    "wie EC2 J.3 (4) mit k2 = 0,5, ohne Ausnahme für FEd ≤ VRd,c (SIA 262 nennt keine eigene Regel)",
    "",
};

// EC2 6.2.2 (1): k = 1 + sqrt(200/d) <= 2 and ρl <= 0.02, d in mm.
double sizeFactor(double d_mm) { return std::min(2.0, 1.0 + std::sqrt(200.0 / d_mm)); }

// The German minimum shear resistance factor κ1 of DIN EN 1992-1-1/NA (6.3aDE)
// and DIN 1045-1 (70a): 0.0525 up to d = 600 mm, 0.0375 from 800 mm, linear between.
double minimumFactor(double d_mm) {
    if (d_mm <= 600.0) return 0.0525;
    if (d_mm >= 800.0) return 0.0375;
    // Meets both limits without a jump; d = 700 mm gives 0.0525 - 0.5 · 0.015 = 0.045.
    return 0.0525 - (d_mm - 600.0) / 200.0 * 0.015;
}

}  // namespace

bool DesignsBy(DesignCode norm) {
    return IsEc2Recommended(norm) || IsGermanAnnex(norm) || IsDin1045_1(norm) || IsSia262(norm);
}

const CodeValues& ValuesOf(DesignCode norm) {
    switch (norm) {
        case DesignCode::Ec2: return kEC2;
        case DesignCode::Ec2De: return kEC2_DE;
        case DesignCode::Din1045_1: return kDIN;
        // Every code other than the three above lands here, so ask DesignsBy first when the code
        // may be one the calculation does not cover.
        default: return kSIA;
    }
}

ConcreteDesign DesignConcrete(DesignCode norm, double fck) {
    const CodeValues& code = ValuesOf(norm);
    ConcreteDesign c;
    c.fck = fck;
    // A code without a case keeps zero strengths. For EC2 and fck = 35: fcd = 23.33, ν' = 0.86,
    // strut 12.04 and node with a tie 17.06 MN/m².
    switch (norm) {
        case DesignCode::Ec2:
            c.fcd = code.alphaCC * fck / code.gammaC;
            c.reduction = 1.0 - fck / 250.0;  // ν' (6.57N)
            c.strut = 0.6 * c.reduction * c.fcd;
            c.nodeCCT = 0.85 * c.reduction * c.fcd;  // (6.61)
            c.nodeCCC = 1.0 * c.reduction * c.fcd;   // (6.60)
            break;
        case DesignCode::Ec2De:
            c.fcd = code.alphaCC * fck / code.gammaC;
            // The cap holds up to fck = 50; fck = 60 gives 0.98.
            c.reduction = std::min(1.0, 1.1 - fck / 500.0);  // ν2
            c.strut = 0.75 * c.reduction * c.fcd;
            c.nodeCCT = 0.75 * c.reduction * c.fcd;
            c.nodeCCC = 1.1 * c.reduction * c.fcd;
            break;
        case DesignCode::Din1045_1: {
            // DIN 1045-1 5.3.3 (9): γc' = 1 / (1.1 - fck/500) >= 1 above C50/60.
            const double gammaPrime = std::max(1.0, 1.0 / (1.1 - fck / 500.0));
            // For fck = 60, γc' = 1 / 0.98, so fcd = 0.85 · 60 / 1.5 · 0.98 = 33.32 MN/m². Up to
            // fck = 50 the maximum keeps γc' at 1.
            c.fcd = code.alphaCC * fck / (code.gammaC * gammaPrime);
            c.reduction = 1.0;  // η1 of normal concrete
            c.strut = 0.75 * c.reduction * c.fcd;
            c.nodeCCT = 0.75 * c.fcd;  // 10.6.3 (4)
            c.nodeCCC = 1.1 * c.fcd;   // 10.6.3 (3)
            break;
        }
        case DesignCode::Sia262: {
            // Stays 1 up to fck = 30; fck = 35 gives about 0.95 and fcd of about 22.2 MN/m².
            const double etaFc = std::min(1.0, std::cbrt(30.0 / fck));
            c.fcd = etaFc * fck / code.gammaC;
            c.reduction = 0.6;  // kc of a compression field crossed by cracks
            c.strut = 0.6 * c.fcd;
            c.nodeCCT = 0.8 * c.fcd;
            c.nodeCCC = 1.0 * c.fcd;
            break;
        }
    }
    return c;
}

double SteelDesign(DesignCode norm, double fyk) { return fyk / ValuesOf(norm).gammaS; }

double ShearResistanceWithoutLinks(DesignCode norm, double fck, double bw_m, double d_m, double asMain_cm2,
                                   double tension_kN, double area_m2) {
    const CodeValues& code = ValuesOf(norm);
    const double bw = bw_m * 1000.0, d = d_m * 1000.0;  // mm
    // Returns before the divisions by d, bw · d and the area below. A zero therefore means either
    // an unusable section or a code without this resistance.
    if (bw <= 0 || d <= 0 || area_m2 <= 0 || IsSia262(norm)) return 0.0;
    const double k = sizeFactor(d);
    // The factor 100 turns cm² into mm²: 10 cm² in 300 × 500 mm gives 0.0067, and steel beyond 30
    // cm² no longer raises the resistance of that section.
    const double rho = std::min(0.02, asMain_cm2 * 100.0 / (bw * d));
    const double tension = tension_kN / 1000.0 / area_m2;  // MN/m², tension positive
    double v = 0;                                          // MN/m²
    switch (norm) {
        case DesignCode::Ec2: {
            // (6.2a), (6.2b) with CRd,c = 0.18/γc, vmin = 0.035 k^1.5 fck^0.5, k1 = 0.15.
            const double vc = 0.18 / code.gammaC * k * std::cbrt(100.0 * rho * fck);
            const double vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(fck);
            // Tension counts as positive, so it is subtracted, and from the larger of the two
            // values: it lowers the minimum too.
            v = std::max(vc, vmin) - 0.15 * tension;
            break;
        }
        case DesignCode::Ec2De: {
            // NA (DE): CRd,c = 0.15/γc, vmin = κ1/γc k^1.5 fck^0.5, k1 = 0.12.
            const double vc = 0.15 / code.gammaC * k * std::cbrt(100.0 * rho * fck);
            const double vmin = minimumFactor(d) / code.gammaC * std::pow(k, 1.5) * std::sqrt(fck);
            v = std::max(vc, vmin) - 0.12 * tension;
            break;
        }
        case DesignCode::Din1045_1: {
            // (70): 0.10 κ η1 (100 ρl fck)^(1/3) - 0.12 σcd; (70a) the minimum with κ1/γc.
            const double vc = 0.10 * k * 1.0 * std::cbrt(100.0 * rho * fck);
            const double vmin = 1.0 * minimumFactor(d) / code.gammaC * std::sqrt(k * k * k * fck);
            v = std::max(vc, vmin) - 0.12 * tension;
            break;
        }
        case DesignCode::Sia262: break;
    }
    // Strong tension can push v below zero, which counts as no resistance. MN/m² times m² gives
    // MN, hence the 1000 for kN: v = 0.5 on 0.3 × 0.5 m is 75 kN.
    return std::max(0.0, v) * bw_m * d_m * 1000.0;
}

}  // namespace bralcalc
