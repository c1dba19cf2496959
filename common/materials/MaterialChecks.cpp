#include "materials/MaterialChecks.h"

#include "lingora/lingora.h"
#include "materials/CMateHandler.h"
#include "qvmate/qvmate.h"
#include "system/FormatText.h"

std::string EmptyMaterialListMessage(int count, const std::string& category, const std::string& subcategory,
                                     const std::string& norm) {
    if (count > 0) return {};
    if (std::string problem = mateHandler.StandardDatabaseProblem(); !problem.empty()) return problem;
    return FormatTextV(LINGORA_Translate("QVI Eingabe", "kostra_i_common", "MateHandler",
                                         "Die Materialdatenbank %s enthält keine Materialien \"%s / %s / %s\"."),
                       qvmate::StandardDatabasePath(), category, subcategory, norm);
}

std::string MaterialSource(const CMateObj& object) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "MateHandler", "Materialdatenbank") + " " +
           (object.bUser ? qvmate::UserDatabasePath() : qvmate::StandardDatabasePath());
}

std::string MaterialRangesMessage(const CMateObj& object, const std::string& name) {
    for (const QVDOMHANDLE p : object.properties) {
        const std::string shortName = QVDOM_GetString(p, "Kurzname");
        const std::string* text = object.values.Find(shortName);
        if (!text) continue;
        if (std::string bad = RangedMaterialValueMessage(name, shortName, *text, MaterialSource(object)); !bad.empty())
            return bad;
    }
    return {};
}
