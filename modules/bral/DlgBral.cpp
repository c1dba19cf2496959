// The entry point of DlgBral: the host's commands through interfaceFunc. A
// corbel position is calculated by the outside library its program record
// names; this module reads, checks, writes and converts it between its two
// variants, the corbel on a column ("B1") and the notched beam end ("B2").
//
// The dialog commands (main dialog, preview, "SetData", "GetData",
// "CreateEmptyDoc", "Annotation", "PosAnnotation", "PreTranslateMessage")
// come with the main dialog; until then they are answered as commands the
// module does not handle.
#include <cctype>
#include <cstdint>
#include <memory>

#include "bral/BralText.h"
#include "bral/CBralData.h"
#include "basedata/DataCommands.h"
#include "win/CDialog.h"

namespace {

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The two editions a corbel position converts to, in the order offered.
const vecExportToStruct kExportTargets = {{CBralData::kProgName, CBralData::kModuleKonsole},
                                          {CBralData::kProgName, CBralData::kModuleBalken}};

// Writes the source position as one of the target variant into a new
// document saved under the path. The variant follows the module name when
// the position is read again. An unknown target writes nothing: FALSE.
BOOL exportPosition(QVDOMHANDLE source, const std::string& program, const std::string& module, const std::string& path) {
    const std::string target = upper(program) + upper(module);
    const bool toKonsole = target == std::string(CBralData::kProgName) + CBralData::kModuleKonsole;
    const bool toBalken = target == std::string(CBralData::kProgName) + CBralData::kModuleBalken;
    if (!toKonsole && !toBalken) return FALSE;
    if (!QVDOM_GetRootElement(source)) return FALSE;
    const QVDOMHANDLE doc = QVDOM_CreateDoc(path);
    if (!doc) return FALSE;
    auto data = std::make_unique<CBralData>();
    data->m_hDoc = doc;
    data->ReadData(source);
    if (toKonsole) {
        data->geom.mitkonsole = 1;
        data->m_moduleName = CBralData::kModuleKonsole;
    } else {
        data->geom.mitbalken = 1;
        data->m_moduleName = CBralData::kModuleBalken;
    }
    data->WriteData(doc);
    const int saved = QVDOM_SaveDocAs(doc, path);
    QVDOM_CloseDoc(doc);
    return saved ? TRUE : FALSE;
}

const ModuleCommandTable& commands() {
    static const ModuleCommandTable table{
        SilentCalcCommand<CBralData>(),
        RegisterShowRtfTipCommand(g_pfnShowRtfTip),
        CanExportToCommand(kExportTargets),
        ExportCommand(exportPosition),
    };
    return table;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) std::int64_t interfaceFunc(std::int64_t callDoc) {
    const win::ResourceScope resources(win::ModuleResources(reinterpret_cast<const void*>(&interfaceFunc)));
    return commands().Dispatch(callDoc);
}
