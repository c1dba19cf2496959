#include "bralcalc/BralCalc.h"

#include <filesystem>
#include <system_error>

#include "bralcalc/BralInput.h"
#include "bralcalc/BralModels.h"
#include "bralcalc/BralReport.h"
#include "bralcalc/BralResult.h"
#include "win/paths.h"

namespace bralcalc {

namespace {

void removeReport(QVDOMHANDLE doc) {
    const std::string position = QVDOM_GetCompleteFileName(doc);
    if (position.empty()) return;
    std::error_code ec;
    std::filesystem::remove(win::ToNativePath(OutputDocumentName(position)), ec);
}

int calculate(QVDOMHANDLE doc, int withOutput) {
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    if (!root) return 0;
    const BralInput input = ReadInput(doc);
    BralDesign design;
    const std::string fault = Design(input, &design);
    if (!fault.empty()) {
        WriteStopped(root, fault);
        // A report of earlier results must not stand beside a position that has none.
        if (withOutput) removeReport(doc);
        return 0;
    }
    WriteResult(root, design);
    if (withOutput) {
        std::string failure;
        if (!WriteReport(doc, input, design, &failure)) {
            const QVDOMHANDLE result = QVDOM_FindFirstChild(root, "result");
            QVDOM_SetString(result, "message", QVDOM_GetString(result, "message") + "; " + failure);
        }
    }
    return 1;
}

}  // namespace

int Calculate(QVDOMHANDLE doc, int withOutput) {
    try {
        return calculate(doc, withOutput);
    } catch (...) {
        // What was written so far is no result.
        try {
            if (const QVDOMHANDLE root = QVDOM_GetRootElement(doc)) WriteStopped(root, "Fehler in der Rechenroutine.");
        } catch (...) {
        }
        return 0;
    }
}

}  // namespace bralcalc
