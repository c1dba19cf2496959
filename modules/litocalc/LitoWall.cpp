// The wall concreted on a hardened base slab: restraint by the heat of
// hydration, the wall length below which no cracks are expected, and the
// crack-controlling reinforcement of both faces (DIN 1045-1 11.2.2).
#include <algorithm>
#include <cmath>

#include "litocalc/LitoRecord.h"
#include "litocalc/RissTables.h"

namespace {

// Steps of the search for the crack-free wall length, m.
constexpr double kLengthStep = 0.1;

}  // namespace

bool CRissBem::CalcWall() {
    ClearResults();
    meldungen = {};
    Materials mat;
    if (!CheckInput(false) || !LookupMaterials(false, mat)) return false;

    const RissEingabe& in = ein;
    const double d = in.WandDicke.GetValue();
    const double d1 = in.deckung.GetValue() / 1000;  // m
    const CrackSpacingRule rule = CrackSpacingRuleOf(in.Norm);
    // The cover of the bars (m) that EN 1992-1-1 (7.11) takes; positive,
    // since the input check refuses bars outside the member.
    const double c = d1 - mat.ds / 2;

    const WallRestraint w = WallHydrationRestraint(in, mat.Ec);
    erg.Qh = w.Qh;
    erg.DelatTbh = w.DelatTbh;
    erg.Tbm = w.Tbm;
    erg.DeltaTbwf = w.DeltaTbwf;
    erg.SigmaCt = w.SigmaCt;
    erg.kctd = w.kctd;
    erg.SigmaCtd = w.SigmaCtd;

    const double fcteff = std::max(in.kzt.GetValue(), 0.1) * mat.fctm;
    erg.MinWandLaenge = CrackFreeWallLength(in, w, fcteff);

    // Effective tension area of both faces.
    const double Act = 2 * EffectiveTensionZone(true, true, d, d1, in.Norm).depth;
    erg.erfAs = WallRequiredArea(in, mat, w, Act, fcteff, rule, c) * 0.5 * 10000;
    erg.Acteff = Act / 2;
    erg.Fs = w.F / 2;
    erg.Fnue = erg.Fmin = erg.Fcr = w.F;

    if (!FinalSteps({w.F / 2, Act / 2, 0.4, fcteff, mat.Es, w.EcAtPeak, mat.ds, mat.AsBar, in.wk.GetValue(), rule, c,
                     EnStrainDistributionFactor(true)}))
        return false;
    return CheckResultsFinite();
}

// Reads the wall's thickness, length and height, its cement and cement
// content and the two temperatures; returns the hydration's heat and
// temperatures, the restraint stress and the restraint force per metre of
// height, with the concrete's modulus Ec (kN/m²) at the temperature peak.
CRissBem::WallRestraint CRissBem::WallHydrationRestraint(const RissEingabe& in, double Ec_kNm2) {
    using namespace riss_tables;
    WallRestraint w;
    const double d = in.WandDicke.GetValue(), L = in.WandLaenge.GetValue(), H = in.WandHoehe.GetValue();
    const int cement = in.ZementID >= 1 && in.ZementID <= 3 ? in.ZementID : 0;

    // Hydration: reduction by the thickness, time of the peak (days), heat, temperature rise.
    const double Rt = HeatReduction(d);
    const double t_days = PeakAge_days(d, in.ZementID);
    w.Qh = Interpolate(kHeat[cement], kDays, 7, t_days);
    w.DelatTbh = in.Zement.GetValue() * Rt * w.Qh / kHeatCapacity;

    // The wall reaches the fresh concrete's temperature plus its rise by
    // hydration; the restraint follows its cooling to the slab's temperature.
    // Strains follow temperature differences (EN 1992-1-1 3.1.3 (5), alpha_T =
    // 10e-6/K): the fresh concrete's temperature enters whole, never scaled,
    // as a share of a Celsius value would change with the scale's zero.
    w.Tbm = in.TempBeton.GetValue() + w.DelatTbh;
    w.DeltaTbwf = w.Tbm - in.TempPlatte.GetValue();

    // Restraint stress (units of 10 kN/m²) with the modulus at the time of the peak.
    w.EcAtPeak = ModulusFactor(t_days * 24) * Ec_kNm2;
    w.SigmaCt = w.EcAtPeak * 1e-6 * w.DeltaTbwf;
    w.kctd = Interpolate(kKctd, kLengthRatio, 7, L / H);
    w.SigmaCtd = w.kctd * w.SigmaCt;
    w.F = d * 10 * w.SigmaCtd;
    return w;
}

// Reads the wall's length and height; returns the crack-free length (m):
// the first of L - 0.1 m, L - 0.2 m, ... (while above 0) at which the
// restraint stays below a tenth of the effective tensile strength fcteff
// (kN/m²); 0 where the wall's own length keeps below it or none does. The
// restraint falls with the length, so that step is found by halving the
// range of steps.
double CRissBem::CrackFreeWallLength(const RissEingabe& in, const WallRestraint& w, double fcteff) {
    using namespace riss_tables;
    const double L = in.WandLaenge.GetValue(), H = in.WandHoehe.GetValue();
    const double limit = 0.1 * fcteff;
    if (!(w.SigmaCtd > limit && L > 0)) return 0;
    auto crackFree = [&](long long step) {
        return Interpolate(kKctd, kLengthRatio, 7, (L - kLengthStep * static_cast<double>(step)) / H) * w.SigmaCt <
               limit;
    };
    // Beyond 1e15 steps a step no longer changes a length held in a double.
    long long last = static_cast<long long>(std::min(std::ceil(L / kLengthStep), 1e15));
    while (last >= 1 && !(L - kLengthStep * static_cast<double>(last) > 0)) --last;
    if (last < 1 || !crackFree(last)) return 0;
    long long lo = 1, hi = last;
    while (lo < hi) {
        const long long mid = lo + (hi - lo) / 2;
        if (crackFree(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    return L - kLengthStep * static_cast<double>(lo);
}

// Reads the design crack width; returns the reinforcement of both faces,
// m²/m, for the restraint force over the tension area Act of both faces
// (m²/m); a restraint that is not tension needs none.
double CRissBem::WallRequiredArea(const RissEingabe& in, const Materials& mat, const WallRestraint& wall, double Act,
                                  double fcteff, CrackSpacingRule rule, double c) {
    const double w = in.wk.GetValue() / 1000;  // m
    const double F = wall.F;
    if (!(F > 0)) return 0;
    if (rule == CrackSpacingRule::En1992_1_1) {
        // Each face carries half the force in its half of the tension area
        // (pure tension, k2 = 1.0), with s_r,max by EN 1992-1-1 (7.11); the
        // steel stays below its yield strength.
        return 2 * std::max(EnDesignArea({F / 2, Act / 2, 0.4, fcteff, mat.Es, wall.EcAtPeak, mat.ds, c,
                                          EnStrainDistributionFactor(true), w},
                                         mat.AsBar),
                            F / 2 / mat.fyk);
    }
    const double A = std::min(mat.ds * Act / (3.6 * w), F * mat.ds / (3.6 * fcteff * w));
    const double Bq = 0.2 * A * fcteff / mat.Ec;
    const double As1 = std::sqrt(Bq * Bq + std::max(0.0, (F - 0.4 * fcteff * Act) * A / mat.Es)) - Bq;
    const double As2 = std::sqrt(0.6 * A * F / mat.Es);
    const double As3 = F / mat.fyk;
    return std::max({As1, As2, As3});
}
