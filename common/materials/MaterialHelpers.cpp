/*
 * Gives the reduction factor of a timber kind per design code, and swaps a material name its level
 * does not hold for the level's default.
 */
#include "materials/MaterialHelpers.h"

#include <cassert>
#include <cmath>
#include <vector>

#include "materials/CMateHandler.h"

double TimberKindFactor(const std::string& kind, double v, NormCode code, double w) {
    if (IsEc5NormCode(code)) {
        // Used where no fixed step applies, and not capped: BS with v = 200 and w = 2 gives 0.65 *
        // 1.5 * 1 = 0.975.
        const double formula = 0.65 * std::sqrt(450.0 / v) * std::sqrt(20.0 / (10.0 * w));
        const bool high = v >= 450.0;
        const bool middle = !high && v >= 290.0;
        if (kind == "NH") return high || middle ? 0.8 : formula;
        if (kind == "BS" || kind == "LH") return high ? 0.55 : middle ? 0.7 : formula;
        if (kind == "FSH") return high ? 0.7 : formula;
        return formula;
    }
    if (kind == "NH") return 0.8;
    if (kind == "BS") return 0.7;
    if (kind == "LH") return v > 450.0 ? 0.7 : 0.5;
    // Kinds without a value outside EC5, FSH among them, give 0.
    return 0.0;
}

BOOL ReplaceMissingMaterialName(const std::string& norm, const std::string& category, const std::string& subcategory,
                                std::string* name) {
    assert(name);
    if (!mateHandler.GetObject(category, subcategory, norm, *name).values.Empty()) return FALSE;
    std::vector<std::string> names;
    // An empty level has no material to offer, so the name is not replaced.
    if (mateHandler.GetObjectNames(category, subcategory, norm, names) == 0) return FALSE;
    *name = mateHandler.GetDefaultObjectName(category, subcategory, norm);
    return TRUE;
}
