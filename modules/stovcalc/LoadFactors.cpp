/*
 * Gets the partial factors, the psi values and the load combinations of a code from the vemdal
 * generator, for one permanent and one variable load case. The combinations are sorted by kind
 * into ultimate, quasi-permanent and fire lists, from which Extreme picks the governing value. The
 * result is ok only with at least one ultimate combination; the other two lists may be empty even
 * then.
 */
#include "stovcalc/LoadFactors.h"

#include <algorithm>
#include <cmath>

#include "stovcalc/StovText.h"
#include "vemdal/vemdal.h"

namespace stovcalc {
namespace {

// Load cases and actions handed to the generator.
constexpr int kLastfallG = 1;
constexpr int kLastfallQ = 2;
constexpr int kGruppeStaendig = 0;
constexpr int kGruppeVeraenderlich = 1;
constexpr int kKategorieA = 0;  // first category of every code: A (residential) or A, B
constexpr int kSlots = 16;
constexpr int kGammaIndexPersistent = 0;

}  // namespace

// Compares magnitudes but returns the signed value, and 0 for an empty list. With g = 5 and q =
// -10, factors 1.35 and 1.5 give -8.25, factors 1.0 and 1.5 give -10, so -10 wins.
double LoadFactors::Extreme(const std::vector<Combination>& combinations, double g, double q) {
    double best = 0.0;
    for (const Combination& c : combinations) {
        const double v = c.fG * g + c.fQ * q;
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
}

LoadFactors FindLoadFactors(int lknorm) {
    LoadFactors f;
    f.code = LoadCombinationCodeName(lknorm);
    if (f.code.empty()) {
        f.message = TrF("Die Lastkombinationsnorm Nr. %d ist unbekannt.", lknorm);
        return f;
    }
    // Opened only after the code is known, and closed before the last check, so no return leaves a
    // session open.
    const int s = VEMDAL_StartSession();
    VEMDAL_SetNorm(s, f.code);
    VEMDAL_GetGamma(s, 0, kGammaIndexPersistent, &f.gammaGinf, &f.gammaGsup);
    double fav = 0.0;
    VEMDAL_GetGamma(s, 1, kGammaIndexPersistent, &fav, &f.gammaQ);
    VEMDAL_GetPsi(s, kGruppeVeraenderlich, kKategorieA, &f.psi0, &f.psi1, &f.psi2);
    VEMDAL_SetLastGruppe(s, VEMDAL_GetLastGruppe(s, kGruppeVeraenderlich));
    f.category = VEMDAL_GetLastKat(s, kKategorieA);

    VEMDAL_SetLastfall(s, kLastfallG, 1);
    VEMDAL_SetLastfall(s, kLastfallQ, 2);
    VEMDAL_DefEinw(s, 1, kGruppeStaendig, 0, 0);
    VEMDAL_DefEinw(s, 2, kGruppeVeraenderlich, kKategorieA, 0);
    for (int slot = 0; slot < kSlots; ++slot) VEMDAL_EnableNachweis(s, slot, 1);
    VEMDAL_Calc(s);
    const int n = VEMDAL_GetNumOfKombi(s);
    const int nf = VEMDAL_GetNumOfFaktoren(s);
    // At least two elements, so both reads below stay in range even if fewer factors are reported.
    std::vector<double> factors(static_cast<std::size_t>(std::max(nf, kLastfallQ)), 0.0);
    for (int i = 0; i < n; ++i) {
        Combination c;
        c.kind = VEMDAL_GetKombiTypStr(s, i);
        c.rule = VEMDAL_GetKombiStr(s, i);
        // Keeps factors of the previous combination from leaking into this one.
        std::fill(factors.begin(), factors.end(), 0.0);
        VEMDAL_GetKombi(s, i, factors.data());
        c.fG = factors[kLastfallG - 1];
        c.fQ = factors[kLastfallQ - 1];
        // Combinations of any other kind are dropped.
        if (c.kind == "Ed")
            f.ultimate.push_back(c);
        else if (c.kind == "Ed,perm")
            f.quasiPermanent.push_back(c);
        else if (c.kind == "Ed,fi")
            f.fire.push_back(c);
    }
    VEMDAL_CloseSession(s);
    if (f.ultimate.empty()) {
        f.message = TrF("Die Lastkombinationsnorm %s liefert keine Grundkombination.", f.code);
        return f;
    }
    f.ok = true;
    return f;
}

}  // namespace stovcalc
