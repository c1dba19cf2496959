/*
 * Computes the crack-width reinforcement of a concrete slab or wall and returns the intermediate
 * values in a Result. Each entry point converts its inputs to kN and m, derives the restraint
 * force and the effective tension area, and solves the crack-width equation for the steel area in
 * cm² per face. It then calls finish, which reads that area from the Result, turns it into a bar
 * spacing and recalculates stress and crack width for the bars chosen. The tables are constant, so
 * calls share no changing state.
 */
#include "LitoEvaluator.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lito_eval {
namespace {

// Straight-line interpolation in a table of (x, y) points sorted by x, held at
// the end values outside it.
double lookup(const std::vector<std::pair<double, double>>& t, double x) {
    // The table must not be empty. Both ends return here, so the loop only sees x strictly inside,
    // and the first matching interval has x1 > x0, which keeps the division below from hitting
    // zero.
    if (x <= t.front().first) return t.front().second;
    if (x >= t.back().first) return t.back().second;
    for (std::size_t i = 1; i < t.size(); ++i)
        if (x <= t[i].first) {
            const auto [x0, y0] = t[i - 1];
            const auto [x1, y1] = t[i];
            return y0 + (y1 - y0) / (x1 - x0) * (x - x0);
        }
    // Reached only when x is NaN, since every comparison above is then false.
    return t.back().second;
}

const std::vector<std::pair<double, double>> kModulus = {{8, 0.1},   {12, 0.25}, {16, 0.45}, {24, 0.65},
                                                         {36, 0.8}, {48, 0.85}, {336, 1.0}};
const double kStress[8] = {160, 200, 240, 280, 320, 360, 400, 450};
const double kDs[5][8] = {{14, 9, 6, 5, 4, 3, 2, 2},
                          {21, 14, 9, 7, 5, 4, 3, 3},
                          {28, 18, 13, 9, 7, 6, 5, 4},
                          {42, 27, 19, 14, 11, 8, 7, 5},
                          {56, 36, 25, 18, 14, 11, 9, 7}};
const double kWk[5] = {0.1, 0.15, 0.2, 0.3, 0.4};

// One row of kDs as a table over stress; rows follow kWk, columns follow kStress.
std::vector<std::pair<double, double>> dsRow(int row) {
    std::vector<std::pair<double, double>> t;
    for (int i = 0; i < 8; ++i) t.emplace_back(kStress[i], kDs[row][i]);
    return t;
}

// Bars, stress, limiting diameter, crack spacing and width (DIN 1045-1 Gl. (135) to (137)).
void finish(Result& r, double Fs, double Act, double kt, double fcteff, double Es, double EcAlpha, const Materials& m,
            double wk) {
    // With no steel required, the spacing, stress and crack fields are left as they were.
    if (r.erfAs <= 0) {
        r.erfAs = 0;
        return;
    }
    // Bars per metre. Narrowing to float drops tiny rounding excess: a double a hair above 8
    // becomes 8, so the floor below gives 25 and not 24.
    const float n = static_cast<float>(r.erfAs / m.AsBar);
    // Above 200 bars the floor below would give spacing 0 and the next line would divide by it.
    if (n > 200) {
        r.tooManyBars = true;
        return;
    }
    // Spacing in cm, rounded down to half centimetres so the steel provided does not fall below
    // the requirement: n = 8.85 gives floor(22.6) * 0.5 = 11 cm.
    r.AsAbst = std::floor(200.0 / n) * 0.5;
    r.vorhAs = m.AsBar * 100 / r.AsAbst;
    r.vorhSigmaS = Fs * 10 / r.vorhAs;
    // 450 is the last stress in the table, and lookup would hold its end value beyond that.
    if (r.vorhSigmaS > 450) {
        r.dsStern = 0;
    } else {
        // Picks the two rows around wk, capped at 3 so that lower + 1 stays inside the table. For
        // wk = 0.25 and a stress of 200, rows 2 and 3 give 18 and 27, hence 22.5.
        int lower = 0;
        while (lower < 3 && wk > kWk[lower + 1]) ++lower;
        const double a = lookup(dsRow(lower), r.vorhSigmaS), b = lookup(dsRow(lower + 1), r.vorhSigmaS);
        r.dsStern = a + (b - a) * (wk - kWk[lower]) / (kWk[lower + 1] - kWk[lower]);
    }
    const double ds = m.ds / 1000;
    const double rho = r.vorhAs / 10000 / Act;
    const double alpha = Es / EcAlpha;
    const double sigma = r.vorhSigmaS * 1000;  // kN/m²
    // Never below 0.6 sigma_s/E_s, whatever kt (DIN 1045-1 Gl. (137), EN 1992-1-1 (7.9)).
    r.zulDeltaEps = 0.6 * sigma / Es;
    r.vorhDeltaEps = std::max((sigma - kt * fcteff / rho * (1 + alpha * rho)) / Es, r.zulDeltaEps);
    r.zulRissAbst = sigma * ds / (3.6 * fcteff) * 1000;
    r.vorhRissAbst = std::min(ds / (3.6 * rho) * 1000, r.zulRissAbst);
    r.vorhRiss = r.vorhDeltaEps * r.vorhRissAbst;
}

}  // namespace

Result EvaluateSlab(const Slab& s, const Materials& m) {
    Result r;
    const double fctm = m.fctm * 1000, Ec = m.Ec0m * 1000, Es = m.Es * 1000;  // kN/m²
    const double d1 = s.d1 / 1000, w = s.wk / 1000, ds = m.ds / 1000;
    // Friction adds up over the whole length with festPunkt set, otherwise over half of it.
    const double Lr = s.festPunkt ? s.L : s.L / 2;
    double q, kt;
    if (s.lastTyp) {
        q = s.press;
        kt = 0.4;
    } else {
        q = s.eigengewicht * s.h * m.gamma + s.g + s.p;
        // With no load at all this is 0/0, but kt then takes the first branch and ignores it. With
        // g = p and no self-weight the share is 0.5 and kt 0.5.
        const double share = std::fabs(s.p / q);
        kt = std::fabs(s.p) < 0.001 ? 0.4 : (s.eigengewicht == 0 && std::fabs(s.g) < 0.001) ? 0.6
                                                                                            : 0.4 + 0.2 * share;
    }
    const double friction = s.mu * q * Lr;
    const bool withFriction = std::fabs(friction) >= 0.001;
    // zugArt 0 splits the force between two faces; otherwise one face carries all of it.
    const double Fm = s.zugArt == 0 ? friction / 2 : friction;
    r.Fnue = Fm;
    const double kzt = std::max(s.kzt, 0.1);
    const double EcEff = Ec * (kzt < 0.21 ? 0.5 : kzt < 0.51 ? 0.85 : 1.0);
    double F = Fm;
    if (s.unterBoden) {
        const double Cu = s.EsSoil * (s.B * s.L / 6 + s.L * s.L / 9 * M_PI / 6);
        const double Cb = s.h * EcEff, Ce = s.hu * m.EcBlinding * 1000;
        if (std::fabs(Cb) > 0.01 && std::fabs(s.B) > 0.01) {
            r.Funter = s.dT * 1e-5 * Cu / s.B / (1 + Cu / (s.B * Cb) + Ce / Cb);
            // The sub-base's restraint stays: long-term loading, kt = 0.4
            // (DIN 1045-1 11.2.4, EN 1992-1-1 7.3.4 (2)).
            if (Fm > r.Funter) {
                F = r.Funter;
                kt = 0.4;
            }
        }
    }
    // Falls linearly from 0.8 at h = 0.3 to 0.5 at h = 0.8; h = 0.5 gives 0.68.
    const double k = std::clamp(0.8 - 0.6 * (s.h - 0.3), 0.5, 0.8);
    const double fcteff = kzt * fctm;
    // The minimum restraint force per face kc k f_ct,eff A_ct (DIN 1045-1 Gl. (127)):
    // central tension kc = 1.0 on the whole section, h/2 per face; bending kc =
    // 0.4 on the tension half h/2.
    const double kc = s.zugArt == 0 ? 1.0 : 0.4;
    r.Fmin = withFriction && s.bFmin == 1 ? kc * k * fcteff * s.h / 2 : 0;
    double Act;
    if (s.zugArt == 0) {
        // Effective depth as a multiple of d1, at most half the section: h = 0.5 and d1 = 0.05
        // give ratio 10, factor 3 and 0.15 m.
        Act = std::min(lookup({{0, 0}, {5, 2.5}, {30, 5}}, s.h / d1) * d1, s.h / 2);
    } else {
        const double ratio = (withFriction ? 1.0 : 0.5) * s.h / d1;
        Act = std::min(lookup({{0, 0}, {10, 2.5}, {60, 5}}, ratio) * d1, (s.h - 0.6 * (s.h - d1)) / 2);
    }
    r.Acteff = Act;
    // The restraint moment of the sub-base, M = W (f_ct,eff - F/A) in kNm/m, and
    // the force it adds to the bars at d1: moments about the compression face
    // give Fs (h - d1) = M + F h/2, so the share is Fs - F in kN/m.
    double share = 0;
    if (withFriction && s.unterBoden) {
        const double M = s.h * s.h / 6 * (fcteff - F / s.h);
        r.mzw = M;
        share = (M + F * s.h / 2) / (s.h - d1) - F;
    }
    double Fs = F + share;
    // Without a minimum force Fmin is 0, so a negative Fs becomes 0 here and no steel is
    // calculated.
    if (Fs <= r.Fmin) {
        Fs = r.Fmin;
        kt = 0.4;
    }
    if (!withFriction) {
        Fs = kc * 0.5 * k * fcteff * s.h;
        r.Fcr = Fs;
    } else {
        r.Fcr = Act * fcteff;
    }
    r.Fs = Fs;
    double As = 0;
    if (!withFriction) {
        // Both formulas below are those of the friction branch with Fs = 0.5 kc k fcteff h
        // inserted: the first for single cracks, the second for stabilised cracking with the 0.6
        // strain floor.
        const double base = 0.6 * ds * fcteff / (3.6 * Es * w);
        As = Act / k > s.h / 2 - d1 ? s.h * kc * k * 0.5 * std::sqrt(base) : std::sqrt(kc * k * 0.5 * Act * s.h * base);
    } else if (Fs > 0) {
        // wk = s_r,max * strain with the strain at least 0.6 Fs/(As Es): single
        // cracks take s_r,max = sigma_s ds/(3.6 f_ct,eff), stabilised ones ds/(3.6 rho).
        As = r.Fcr > Fs ? Fs * std::sqrt(0.6 * ds / (3.6 * Es * w * fcteff))
                        : std::sqrt(std::max(Fs - kt * r.Fcr, 0.6 * Fs) * Act * ds / (3.6 * Es * w));
    }
    r.erfAs = As * 1e4;
    // The age only sets the modulus for finish: h = 0.5 gives 33.6 hours and a factor of 0.77.
    const double ageHours = 24 * (1 + 0.8 * s.h);
    finish(r, Fs, Act, kt, fcteff, Es, lookup(kModulus, ageHours) * Ec, m, s.wk);
    return r;
}

Result EvaluateWall(const Wall& c, const Materials& m) {
    static const double hours[4][4] = {{22, 26, 29, 32}, {24.7, 28.7, 32, 36}, {27.4, 31.4, 35, 39}, {30, 34, 38, 42}};
    static const double heat[4][7] = {{200, 270, 320, 350, 359, 368, 375},
                                      {170, 240, 275, 300, 320, 330, 340},
                                      {150, 210, 240, 250, 259, 268, 275},
                                      {125, 170, 210, 225, 237, 240, 245}};
    Result r;
    const double fctm = m.fctm * 1000, Ec = m.Ec0m * 1000, Es = m.Es * 1000, fyk = m.fyk * 1000;
    const double d1 = c.d1 / 1000, w = c.wk / 1000, ds = m.ds / 1000;
    // Values outside 1 to 3 use row 0, which keeps the table index valid.
    const int z = c.zement >= 1 && c.zement <= 3 ? c.zement : 0;
    const double Rt = lookup({{0.4, 0.75}, {0.6, 0.8}, {0.8, 0.85}, {1.0, 0.95}, {2.0, 1.0}}, c.d);
    // Age in days; the hours table applies below 1 m. For row 0, d = 0.6 gives 26 / 24 = 1.08
    // days, while d = 0.4 gives 0.92, for which lookup holds the heat of day 1.
    const double t = c.d >= 1.0 ? 0.8 * c.d + 1
                                : lookup({{0.4, hours[z][0]}, {0.6, hours[z][1]}, {0.8, hours[z][2]}, {1.0, hours[z][3]}},
                                         c.d) / 24;
    std::vector<std::pair<double, double>> heatTable;
    for (int day = 1; day <= 7; ++day) heatTable.emplace_back(day, heat[z][day - 1]);
    r.Qh = lookup(heatTable, t);
    r.DelatTbh = c.cement * Rt * r.Qh / 2500;
    // The fresh concrete's temperature plus its rise; cooled to the slab's.
    r.Tbm = c.tConcrete + r.DelatTbh;
    r.DeltaTbwf = r.Tbm - c.tSlab;
    const double EcT = lookup(kModulus, 24 * t) * Ec;
    // Carried at a tenth of the scale of fcteff. The factor 10 in F and the 0.1 fcteff in the
    // comparisons below match this, so the three must change together.
    r.SigmaCt = EcT * 1e-6 * r.DeltaTbwf;
    const std::vector<std::pair<double, double>> kct = {{1, 0.35}, {2, 0.5},  {3, 0.6},  {4, 0.7},
                                                        {6, 0.85}, {8, 0.95}, {8.1, 1.0}};
    r.kctd = lookup(kct, c.L / c.H);
    r.SigmaCtd = r.kctd * r.SigmaCt;
    const double fcteff = std::max(c.kzt, 0.1) * fctm;
    const double F = c.d * 10 * r.SigmaCtd;
    if (r.SigmaCtd > 0.1 * fcteff && c.L > 0) {
        // Shortens the wall in 0.1 m steps and stops at the first, hence longest, length whose
        // stress drops below the limit. If none does, MinWandLaenge is not set.
        for (double L = c.L - 0.1; L > 0; L -= 0.1)
            if (lookup(kct, L / c.H) * r.SigmaCt < 0.1 * fcteff) {
                r.MinWandLaenge = L;
                break;
            }
    }
    // Both faces together; the results and finish get half.
    const double Act = 2 * std::min(lookup({{0, 0}, {5, 2.5}, {30, 5}}, c.d / d1) * d1, c.d / 2);
    double As = 0;
    if (F > 0) {
        // The smaller term corresponds to the smaller of the stabilised and single crack spacings.
        const double A = std::min(ds * Act / (3.6 * w), F * ds / (3.6 * fcteff * w));
        // B comes from the alpha * rho part of the strain, which makes the equation quadratic: As²
        // + 2 B As = (F - 0.4 fcteff Act) A / Es. The line below takes its positive root, then
        // applies the 0.6 strain floor and the yield limit F / fyk.
        const double B = 0.2 * A * fcteff / Ec;
        As = std::max({std::sqrt(B * B + std::max(0.0, (F - 0.4 * fcteff * Act) * A / Es)) - B,
                       std::sqrt(0.6 * A * F / Es), F / fyk});
    }
    r.erfAs = As * 1e4 / 2;
    r.Acteff = Act / 2;
    r.Fs = F / 2;
    r.Fnue = r.Fmin = r.Fcr = F;
    finish(r, F / 2, Act / 2, 0.4, fcteff, Es, EcT, m, c.wk);
    return r;
}

}  // namespace lito_eval
