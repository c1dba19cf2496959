// The base slab: restraint by friction on the subsoil, by a yielding sub-base
// and by hydration, the minimum restraint force, and the reinforcement that
// limits the crack width (DIN 1045-1 11.2.2 and 11.2.4).
#include <algorithm>
#include <cmath>

#include "litocalc/LitoRecord.h"
#include "litocalc/LitoText.h"
#include "litocalc/RissTables.h"

namespace {

constexpr double kPiSixth = 0.5235987755982988;
// Thermal expansion of concrete, 1/K.
constexpr double kAlphaT = 1e-5;

}  // namespace

bool CRissBem::CalcBaseSlab() {
    using namespace riss_tables;
    ClearResults();
    meldungen = {};
    Materials mat;
    if (!CheckInput(true) || !LookupMaterials(true, mat)) return false;

    const RissEingabe& in = ein;
    const double h = in.PlattenDicke.GetValue(), L = in.PlattenLaenge.GetValue();
    const double mu = in.Reibung.GetValue();
    const double d1 = in.deckung.GetValue() / 1000;  // m
    const CrackSpacingRule rule = CrackSpacingRuleOf(in.Norm);
    // The cover of the bars (m) that EN 1992-1-1 (7.11) takes; positive,
    // since the input check refuses bars outside the member.
    const double c = d1 - mat.ds / 2;

    // Friction length and the factor kt for the duration of loading.
    const double Lr = in.FestPunktID == 0 ? L / 2 : L;
    const SlabLoad load = SlabGroundLoad(in, h, mat.gamma);

    // Friction force per metre of width; central tension shares it between both faces.
    double Fm = mu * load.q * Lr;
    const bool friction = !(std::fabs(mu * load.q * Lr) < 0.001);
    if (in.ZugArt == 0) Fm /= 2;
    erg.Fnue = Fm;

    // The time factor is taken at 0.1 at least; the input keeps what was entered.
    const double kztUsed = std::max(in.kzt.GetValue(), 0.1);
    const double EcEff = kztUsed < 0.21 ? 0.5 * mat.Ec : kztUsed < 0.51 ? 0.85 * mat.Ec : mat.Ec;

    SlabRestraint restraint{Fm, load.kt};
    if (in.bUnterBoden == 1) {
        restraint = SlabSubBaseRestraint(in, restraint, h, EcEff, mat.EcU);
        erg.Funter = restraint.Funter;
    }
    const SlabBarForces s = SlabBarForce(in, restraint, h, d1, friction, kztUsed * mat.fctm);
    erg.Fmin = s.minimum;
    erg.Acteff = s.Act;
    erg.mzw = s.mzw;
    erg.Fcr = s.cracking;
    erg.Fs = s.force;
    erg.SMinBewe = s.sentence;

    // Age of the slab at cracking, hours; the modular ratio with the modulus at that age.
    const double age_h = (0.8 * h + 1) * 24;
    const double EcAtAge = ModulusFactor(age_h) * mat.Ec;

    erg.erfAs = SlabRequiredArea(in, s, mat, h, d1, friction, rule, c, EcAtAge) * 10000;

    if (!FinalSteps({s.force, s.Act, s.kt, s.fcteff, mat.Es, EcAtAge, mat.ds, mat.AsBar, in.wk.GetValue(), rule, c,
                     EnStrainDistributionFactor(in.ZugArt == 0)}))
        return false;
    return CheckResultsFinite();
}

// Reads the load kind, contact pressure, surcharges and whether the self
// weight counts; returns the ground pressure q (kN/m²) of the slab h (m) of
// unit weight gamma (kN/m³) and the factor kt for the duration of loading.
CRissBem::SlabLoad CRissBem::SlabGroundLoad(const RissEingabe& in, double h_m, double gamma_kNm3) {
    SlabLoad out{0, 0.4};
    if (in.LastTyp != 0) {
        out.q = in.Press.GetValue();
    } else {
        const double g = in.LastG.GetValue(), p = in.LastP.GetValue();
        out.q = in.Eigengewicht * h_m * gamma_kNm3 + g + p;
        if (std::fabs(p) < 0.001)
            out.kt = 0.4;
        else if (in.Eigengewicht == 0 && std::fabs(g) < 0.001)
            out.kt = 0.6;
        else
            out.kt = 0.4 * (1 - std::fabs(p / out.q)) + 0.6 * std::fabs(p / out.q);
    }
    return out;
}

// Reads the yielding sub-base's soil modulus, temperature difference and
// blinding height and the slab's length and width; returns the sub-base's
// restraint force (Funter, 0 for a slab of no width or stiffness) and the
// restraint taken: the sub-base's where it is smaller than friction's, else
// friction's as given.
CRissBem::SlabRestraint CRissBem::SlabSubBaseRestraint(const RissEingabe& in, SlabRestraint friction, double h_m,
                                                        double EcEff_kNm2, double EcU_kNm2) {
    const double L = in.PlattenLaenge.GetValue(), B = in.PlattenBreite.GetValue();
    SlabRestraint out = friction;
    // Yielding sub-base: soil spring, slab and blinding concrete stiffnesses.
    const double Cu = in.UnterBodenEs.GetValue() * (B * (L / 2) / 3 + (L / 3) * (L / 3) * kPiSixth);
    const double Cb = h_m * EcEff_kNm2;
    const double Ce = in.UnterBetonHoehe.GetValue() * EcU_kNm2;
    if (std::fabs(Cb) > 0.01 && std::fabs(B) > 0.01) {
        const double Fsub = (in.UnterDeltaT.GetValue() * Cu * kAlphaT / B) / (Cu / (B * Cb) + 1 + Ce / Cb);
        out.Funter = Fsub;
        // The sub-base's restraint follows from a temperature
        // difference that stays once the slab has cooled: a long-term
        // restraint, kt = 0.4 (DIN 1045-1 Gl. (137), EN 1992-1-1 7.3.4 (2)).
        if (friction.F > Fsub) {
            out.F = Fsub;
            out.kt = 0.4;
        }
    }
    return out;
}

// Reads the tension kind, the code and the switches of the minimum force
// and the sub-base; returns what the design of the bars takes with the
// results of the step: the minimum restraint force, the effective tension
// area, the restraint moment, the cracking force, the force of the bars and
// the text that names which of them carries the design (Fmin, Acteff, mzw,
// Fcr, Fs, SMinBewe).
CRissBem::SlabBarForces CRissBem::SlabBarForce(const RissEingabe& in, SlabRestraint restraint, double h, double d1,
                                                bool friction, double fcteff) {
    SlabBarForces s;
    s.kt = restraint.kt;
    s.fcteff = fcteff;
    // Thickness factor k (DIN 1045-1 11.2.2 (5); EN 1992-1-1 7.3.2 (2)).
    s.k = ThicknessFactor(h, in.Norm);
    // The minimum restraint force is the force that cracks the section at the
    // time of cracking, Fmin = kc k f_ct,eff A_ct per face (DIN 1045-1 11.2.2
    // (5), Gl. (127); EN 1992-1-1 (7.1)): the strength of the concrete at that
    // time, not the mean one of 28 days; kc = 1.0 for central tension, whose
    // A_ct is the whole section shared by both faces, 0.4 for bending with
    // A_ct = h/2. A slab without friction has none.
    s.kc = StressDistributionFactor(in.ZugArt);
    const bool withFmin = friction && in.bFmin == 1;
    s.minimum = withFmin ? MinimumRestraintForce(s.kc, s.k, fcteff, h) : 0;

    // Effective tension area per metre.
    s.Act = EffectiveTensionZone(in.ZugArt == 0, friction, h, d1, in.Norm).depth;

    // Restraint moment from the sub-base, M = W (f_ct,eff - F / A) in kNm/m,
    // and its share in the force of the bars in kN/m (EN 1992-1-1 7.3.2): the
    // force per metre of the restraint plus the bending share, one unit system.
    const double F = restraint.F;
    double dF = 0;
    if (friction && in.bUnterBoden == 1) {
        const double M = h * h / 6 * (fcteff - F / h);
        s.mzw = M;
        dF = BendingShare(M, F, h, d1);
    }

    s.force = F + dF;
    if (s.force <= s.minimum) {
        s.force = s.minimum;
        s.kt = 0.4;
    }
    if (!friction) {
        // The force that cracks the section carries the design.
        s.force = MinimumRestraintForce(s.kc, s.k, fcteff, h);
        s.cracking = s.force;
    } else {
        s.cracking = s.Act * fcteff;
    }
    s.sentence = LitoTranslate("CRissBem", s.cracking > s.force
                                             ? "Die Mindestbewehrung wird auf Grundlage der nachgewiesenen "
                                               "Zwangsschnittgröße ermittelt."
                                             : "Die Rissbewehrung wird auf Grundlage der nachgewiesenen "
                                               "Zwangsschnittgröße ermittelt.");
    return s;
}

// Reads the design crack width and the tension kind; writes nothing and
// returns the required reinforcement per metre of one face, m²/m, from wk =
// s_r,max (eps_sm - eps_cm) with the strain difference never below 0.6
// sigma_s/E_s (DIN 1045-1 Gl. (135) to (137), EN 1992-1-1 (7.8), (7.9)), so
// that the bars found meet the crack width the final steps check; a force
// that is not tension needs none.
double CRissBem::SlabRequiredArea(const RissEingabe& in, const SlabBarForces& s, const Materials& mat, double h,
                                  double d1, bool friction, CrackSpacingRule rule, double c, double EcAtAge) {
    const double w = in.wk.GetValue() / 1000;
    const double bound = kStrainBoundFactor;
    const double X = s.Act / s.k;
    const double force = s.force, cracking = s.cracking, fcteff = s.fcteff;
    double As = 0;
    if (rule == CrackSpacingRule::En1992_1_1) {
        // s_r,max by EN 1992-1-1 (7.11) whether one crack or many: k2 of
        // the slab's kind of tension.
        const double k2 = EnStrainDistributionFactor(in.ZugArt == 0);
        As = EnDesignArea({force, s.Act, s.kt, fcteff, mat.Es, EcAtAge, mat.ds, c, k2, w}, mat.AsBar);
    } else if (!friction) {
        if (X > h / 2 - d1)
            As = h * s.kc * s.k * 0.5 * std::sqrt(bound * mat.ds * fcteff / (3.6 * mat.Es * w));
        else
            As = std::sqrt(bound * s.kc * s.k * 0.5 * s.Act * h * mat.ds * fcteff / (3.6 * mat.Es * w));
    } else if (force > 0) {
        if (cracking > force)
            // Single cracks: s_r,max = sigma_s ds / (3.6 f_ct,eff). Below the
            // cracking force sigma_s - kt f_ct,eff/rho stays under 0.6 sigma_s
            // for every kt of at least 0.4, so the bound is the strain.
            As = std::sqrt(bound * mat.ds * force * force / (3.6 * mat.Es * w * fcteff));
        else
            // Stabilised cracking: s_r,max = ds / (3.6 rho) and the strain
            // (Fs - kt Fcr) / (As Es), or the bound 0.6 Fs / (As Es) where larger.
            As = std::sqrt(std::max(force - s.kt * cracking, bound * force) * s.Act * mat.ds / (3.6 * mat.Es * w));
    }
    return As;
}
