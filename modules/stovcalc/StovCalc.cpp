#include "stovcalc/StovCalc.h"

#include <filesystem>
#include <system_error>

#include "basedata/CBaseData.h"
#include "stovcalc/StovReport.h"
#include "stovcalc/StovResultWriter.h"
#include "stovcalc/StovText.h"
#include "win/msgbox.h"
#include "win/paths.h"

namespace stovcalc {
namespace {

void removeReport(QVDOMHANDLE doc) {
    const std::string position = QVDOM_GetCompleteFileName(doc);
    if (position.empty()) return;
    std::error_code ec;
    std::filesystem::remove(win::ToNativePath(GetOutputDocumentName(position)), ec);
}

void markStopped(QVDOMHANDLE doc, const std::string& message) {
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    if (!root) return;
    StovResult stopped;
    stopped.abbruch = true;
    stopped.message = message;
    WriteResult(root, stopped);
}

}  // namespace

int CalcPosition(QVDOMHANDLE doc, int withOutput, StovRtfOutput* output) {
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    if (!root) return 0;
    Position position;
    if (!ReadPosition(root, position)) {
        markStopped(doc, Tr("Die Position enthält keine Eingabe (\"input\")."));
        if (withOutput) removeReport(doc);
        return 0;
    }
    const StovResult result = Calculate(position);
    WriteResult(root, result);
    if (result.abbruch) {
        // A report of earlier results must not stand beside a position that has none.
        if (withOutput) removeReport(doc);
        return 0;
    }
    if (withOutput) StovReport(output).Write(doc, result);
    return 1;
}

std::int64_t CalcFunc(std::int64_t doc, int withOutput) {
    try {
        return CalcPosition(doc, withOutput);
    } catch (...) {
        // What was written so far is no result.
        try {
            const std::string message = Tr("Fehler in der Rechenroutine.");
            AfxMessageBox(message, MB_OK);
            markStopped(doc, message);
        } catch (...) {
        }
        return 0;
    }
}

}  // namespace stovcalc
