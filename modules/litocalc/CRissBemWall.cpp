// The wall concreted on a hardened base slab: restraint by the heat of
// hydration, the wall length below which no cracks are expected, and the
// crack-controlling reinforcement of both faces (DIN 1045-1 11.2.2).
#include <algorithm>
#include <cmath>

#include "litocalc/CRissBem.h"
#include "litocalc/RissTables.h"

namespace {

// Steps of the search for the crack-free wall length, m.
constexpr double kLengthStep = 0.1;

}  // namespace

bool CRissBem::CalcWall() {
    using namespace riss_tables;
    ClearResults();
    static_cast<RissMeldungen&>(*this) = {};
    Materials mat;
    if (!CheckInput(false) || !LookupMaterials(false, mat)) return false;

    const double d = WandDicke.GetValue(), L = WandLaenge.GetValue(), H = WandHoehe.GetValue();
    const double d1 = deckung.GetValue() / 1000;  // m
    const double w = wk.GetValue() / 1000;        // m
    const int cement = ZementID >= 1 && ZementID <= 3 ? ZementID : 0;
    const CrackSpacingRule rule = CrackSpacingRuleOf(Norm);
    double c = 0;  // cover of the bars, m
    if (rule == CrackSpacingRule::En1992_1_1 && !EnCover(d1, mat.ds, c)) return false;

    // Hydration: reduction by the thickness, time of the peak (days), heat, temperature rise.
    const double Rt = HeatReduction(d);
    const double t_days = PeakAge_days(d, ZementID);
    Qh = Interpolate(kHeat[cement], kDays, 7, t_days);
    DelatTbh = Zement.GetValue() * Rt * Qh / kHeatCapacity;

    // The wall reaches the fresh concrete's temperature plus its rise by
    // hydration; the restraint follows its cooling to the slab's temperature.
    // Strains follow temperature differences (EN 1992-1-1 3.1.3 (5), alpha_T =
    // 10e-6/K): the fresh concrete's temperature enters whole, never scaled,
    // as a share of a Celsius value would change with the scale's zero.
    Tbm = TempBeton.GetValue() + DelatTbh;
    DeltaTbwf = Tbm - TempPlatte.GetValue();

    // Restraint stress (units of 10 kN/m²) with the modulus at the time of the peak.
    const double EcAtPeak = ModulusFactor(t_days * 24) * mat.Ec;
    SigmaCt = EcAtPeak * 1e-6 * DeltaTbwf;
    kctd = Interpolate(kKctd, kLengthRatio, 7, L / H);
    SigmaCtd = kctd * SigmaCt;

    const double fcteff = std::max(kzt.GetValue(), 0.1) * mat.fctm;
    const double F = d * 10 * SigmaCtd;  // restraint force per metre of height, kN/m

    // Crack-free length: the first of L - 0.1 m, L - 0.2 m, ... (while above 0)
    // at which the restraint stays below a tenth of the effective tensile
    // strength. The restraint falls with the length, so that step is found by
    // halving the range of steps.
    const double limit = 0.1 * fcteff;
    if (SigmaCtd > limit && L > 0) {
        auto crackFree = [&](long long step) {
            return Interpolate(kKctd, kLengthRatio, 7, (L - kLengthStep * static_cast<double>(step)) / H) * SigmaCt <
                   limit;
        };
        // Beyond 1e15 steps a step no longer changes a length held in a double.
        long long last = static_cast<long long>(std::min(std::ceil(L / kLengthStep), 1e15));
        while (last >= 1 && !(L - kLengthStep * static_cast<double>(last) > 0)) --last;
        if (last >= 1 && crackFree(last)) {
            long long lo = 1, hi = last;
            while (lo < hi) {
                const long long mid = lo + (hi - lo) / 2;
                if (crackFree(mid))
                    hi = mid;
                else
                    lo = mid + 1;
            }
            MinWandLaenge = L - kLengthStep * static_cast<double>(lo);
        }
    }

    // Effective tension area of both faces.
    const double Act = 2 * EffectiveTensionZone(true, true, d, d1, Norm).depth;

    // Reinforcement of both faces, m²/m; a restraint that is not tension needs none.
    double As = 0;
    if (rule == CrackSpacingRule::En1992_1_1) {
        // Each face carries half the force in its half of the tension area
        // (pure tension, k2 = 1.0), with s_r,max by EN 1992-1-1 (7.11); the
        // steel stays below its yield strength.
        if (F > 0)
            As = 2 * std::max(EnDesignArea({F / 2, Act / 2, 0.4, fcteff, mat.Es, EcAtPeak, mat.ds, c,
                                            EnStrainDistributionFactor(true), w},
                                           mat.AsBar),
                              F / 2 / mat.fyk);
    } else if (F > 0) {
        const double A = std::min(mat.ds * Act / (3.6 * w), F * mat.ds / (3.6 * fcteff * w));
        const double Bq = 0.2 * A * fcteff / mat.Ec;
        const double As1 = std::sqrt(Bq * Bq + std::max(0.0, (F - 0.4 * fcteff * Act) * A / mat.Es)) - Bq;
        const double As2 = std::sqrt(0.6 * A * F / mat.Es);
        const double As3 = F / mat.fyk;
        As = std::max({As1, As2, As3});
    }
    erfAs = As * 0.5 * 10000;
    Acteff = Act / 2;
    Fs = F / 2;
    Fnue = Fmin = Fcr = F;

    if (!FinalSteps({F / 2, Act / 2, 0.4, fcteff, mat.Es, EcAtPeak, mat.ds, mat.AsBar, wk.GetValue(), rule, c,
                     EnStrainDistributionFactor(true)}))
        return false;
    return CheckResultsFinite();
}
