/*
 * Builds a position document from a data object and hands it over open, so that the caller has to
 * close it.
 */
#include "PexaTestSupport.h"

#include "ModuleHere.h"
#include "pexa/PexaEntry.h"

namespace pexa_test {

void CalculateInThisProcess() { kostra::testing::CalculateInThisProcess("PEXA", "B1", &PexaCalcFunc); }

QVDOMHANDLE MakePosition(CPexaData& data, const std::string& path, const std::string& module) {
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    QVDOM_SetString(root, "progname", "PEXA");
    QVDOM_SetString(root, "modulename", module);
    QVDOM_SetString(root, "version", "3.00");
    const QVDOMHANDLE info = QVDOM_AddChildElement(root, "info");
    QVDOM_SetInt(info, "norm", KernelCodeOf(data.m_record.ein.Norm));
    const QVDOMHANDLE input = QVDOM_AddChildElement(root, "input");
    QVDOM_SetInt(input, "nPage", 1);
    // The caller's object keeps this module name after the call.
    data.m_moduleName = module;
    data.WriteData(doc);
    // An empty path skips saving; a failed save closes the document here, so a returned 0 leaves
    // nothing to close.
    if (!path.empty() && !QVDOM_SaveDocAs(doc, path)) {
        QVDOM_CloseDoc(doc);
        return 0;
    }
    return doc;
}

}  // namespace pexa_test
