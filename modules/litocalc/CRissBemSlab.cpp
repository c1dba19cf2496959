// The base slab: restraint by friction on the subsoil, by a yielding sub-base
// and by hydration, the minimum restraint force, and the reinforcement that
// limits the crack width (DIN 1045-1 11.2.2 and 11.2.4).
#include <algorithm>
#include <cmath>

#include "litocalc/CRissBem.h"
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
    static_cast<RissMeldungen&>(*this) = {};
    Materials mat;
    if (!CheckInput(true) || !LookupMaterials(true, mat)) return false;

    const double h = PlattenDicke.GetValue(), L = PlattenLaenge.GetValue(), B = PlattenBreite.GetValue();
    const double mu = Reibung.GetValue();
    const double d1 = deckung.GetValue() / 1000;  // m
    const CrackSpacingRule rule = CrackSpacingRuleOf(Norm);
    double c = 0;  // cover of the bars, m
    if (rule == CrackSpacingRule::En1992_1_1 && !EnCover(d1, mat.ds, c)) return false;

    // Friction length and the factor kt for the duration of loading.
    const double Lr = FestPunktID == 0 ? L / 2 : L;
    double q = 0, kt = 0.4;
    if (LastTyp != 0) {
        q = Press.GetValue();
    } else {
        const double g = LastG.GetValue(), p = LastP.GetValue();
        q = Eigengewicht * h * mat.gamma + g + p;
        if (std::fabs(p) < 0.001)
            kt = 0.4;
        else if (Eigengewicht == 0 && std::fabs(g) < 0.001)
            kt = 0.6;
        else
            kt = 0.4 * (1 - std::fabs(p / q)) + 0.6 * std::fabs(p / q);
    }

    // Friction force per metre of width; central tension shares it between both faces.
    double Fm = mu * q * Lr;
    const bool friction = !(std::fabs(mu * q * Lr) < 0.001);
    if (ZugArt == 0) Fm /= 2;
    Fnue = Fm;

    // The time factor is taken at 0.1 at least; the input keeps what was entered.
    const double kztUsed = std::max(kzt.GetValue(), 0.1);
    const double EcEff = kztUsed < 0.21 ? 0.5 * mat.Ec : kztUsed < 0.51 ? 0.85 * mat.Ec : mat.Ec;

    double F = Fm;
    if (bUnterBoden == 1) {
        // Yielding sub-base: soil spring, slab and blinding concrete stiffnesses.
        const double Cu = UnterBodenEs.GetValue() * (B * (L / 2) / 3 + (L / 3) * (L / 3) * kPiSixth);
        const double Cb = h * EcEff;
        const double Ce = UnterBetonHoehe.GetValue() * mat.EcU;
        if (std::fabs(Cb) > 0.01 && std::fabs(B) > 0.01) {
            const double Fsub = (UnterDeltaT.GetValue() * Cu * kAlphaT / B) / (Cu / (B * Cb) + 1 + Ce / Cb);
            Funter = Fsub;
            // The sub-base's restraint follows from a temperature
            // difference that stays once the slab has cooled: a long-term
            // restraint, kt = 0.4 (DIN 1045-1 Gl. (137), EN 1992-1-1 7.3.4 (2)).
            if (Fm > Fsub) {
                F = Fsub;
                kt = 0.4;
            }
        }
    }

    // Thickness factor k (DIN 1045-1 11.2.2 (5); EN 1992-1-1 7.3.2 (2)).
    const double k = ThicknessFactor(h, Norm);
    const double fcteff = kztUsed * mat.fctm;
    // The minimum restraint force is the force that cracks the section at the
    // time of cracking, Fmin = kc k f_ct,eff A_ct per face (DIN 1045-1 11.2.2
    // (5), Gl. (127); EN 1992-1-1 (7.1)): the strength of the concrete at that
    // time, not the mean one of 28 days; kc = 1.0 for central tension, whose
    // A_ct is the whole section shared by both faces, 0.4 for bending with
    // A_ct = h/2. A slab without friction has none.
    const double kc = StressDistributionFactor(ZugArt);
    const bool withFmin = friction && bFmin == 1;
    Fmin = withFmin ? MinimumRestraintForce(kc, k, fcteff, h) : 0;

    // Effective tension area per metre.
    const double Act = EffectiveTensionZone(ZugArt == 0, friction, h, d1, Norm).depth;
    Acteff = Act;
    const double X = Act / k;

    // Restraint moment from the sub-base, M = W (f_ct,eff - F / A) in kNm/m,
    // and its share in the force of the bars in kN/m (EN 1992-1-1 7.3.2): the
    // force per metre of the restraint plus the bending share, one unit system.
    double dF = 0;
    if (friction && bUnterBoden == 1) {
        const double M = h * h / 6 * (fcteff - F / h);
        mzw = M;
        dF = BendingShare(M, F, h, d1);
    }

    double force = F + dF;
    if (force <= Fmin) {
        force = Fmin;
        kt = 0.4;
    }
    double cracking = 0;
    if (!friction) {
        // The force that cracks the section carries the design.
        force = MinimumRestraintForce(kc, k, fcteff, h);
        cracking = force;
    } else {
        cracking = Act * fcteff;
    }
    Fcr = cracking;
    Fs = force;
    SMinBewe = LitoTranslate("CRissBem", cracking > force
                                             ? "Die Mindestbewehrung wird auf Grundlage der nachgewiesenen "
                                               "Zwangsschnittgröße ermittelt."
                                             : "Die Rissbewehrung wird auf Grundlage der nachgewiesenen "
                                               "Zwangsschnittgröße ermittelt.");

    // Age of the slab at cracking, hours; the modular ratio with the modulus at that age.
    const double age_h = (0.8 * h + 1) * 24;
    const double EcAtAge = ModulusFactor(age_h) * mat.Ec;

    // Required reinforcement per metre, m²/m, from wk = s_r,max (eps_sm -
    // eps_cm) with the strain difference never below 0.6 sigma_s/E_s (DIN
    // 1045-1 Gl. (135) to (137), EN 1992-1-1 (7.8), (7.9)), so that the bars
    // found meet the crack width the final steps check; a force that is not
    // tension needs none.
    const double w = wk.GetValue() / 1000;
    const double bound = kStrainBoundFactor;
    double As = 0;
    if (rule == CrackSpacingRule::En1992_1_1) {
        // s_r,max by EN 1992-1-1 (7.11) whether one crack or many: k2 of
        // the slab's kind of tension.
        const double k2 = EnStrainDistributionFactor(ZugArt == 0);
        As = EnDesignArea({force, Act, kt, fcteff, mat.Es, EcAtAge, mat.ds, c, k2, w}, mat.AsBar);
    } else if (!friction) {
        if (X > h / 2 - d1)
            As = h * kc * k * 0.5 * std::sqrt(bound * mat.ds * fcteff / (3.6 * mat.Es * w));
        else
            As = std::sqrt(bound * kc * k * 0.5 * Act * h * mat.ds * fcteff / (3.6 * mat.Es * w));
    } else if (force > 0) {
        if (cracking > force)
            // Single cracks: s_r,max = sigma_s ds / (3.6 f_ct,eff). Below the
            // cracking force sigma_s - kt f_ct,eff/rho stays under 0.6 sigma_s
            // for every kt of at least 0.4, so the bound is the strain.
            As = std::sqrt(bound * mat.ds * force * force / (3.6 * mat.Es * w * fcteff));
        else
            // Stabilised cracking: s_r,max = ds / (3.6 rho) and the strain
            // (Fs - kt Fcr) / (As Es), or the bound 0.6 Fs / (As Es) where larger.
            As = std::sqrt(std::max(force - kt * cracking, bound * force) * Act * mat.ds / (3.6 * mat.Es * w));
    }
    erfAs = As * 10000;

    if (!FinalSteps({force, Act, kt, fcteff, mat.Es, EcAtAge, mat.ds, mat.AsBar, wk.GetValue(), rule, c,
                     EnStrainDistributionFactor(ZugArt == 0)}))
        return false;
    return CheckResultsFinite();
}
