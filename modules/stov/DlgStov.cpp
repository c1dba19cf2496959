// The entry point of DlgStov: the host's commands through interfaceFunc.
// A stairs position is calculated by the outside library its program record
// names; this module reads, checks, writes and converts it.
//
// The dialog commands (main dialog, preview, "SetData", "GetData",
// "CreateEmptyDoc", "Annotation", "PosAnnotation", "PreTranslateMessage")
// come with the main dialog; until then they are answered as commands the
// module does not handle.
#include <cctype>
#include <cstdint>
#include <memory>

#include "basedata/DataCommands.h"
#include "stov/CStovData.h"
#include "stov/StovText.h"
#include "win/CDialog.h"

namespace {

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The one edition a stairs position converts to.
constexpr const char* kExportProgram = "STOV";
constexpr const char* kExportModule = "B1";

// Writes the source position as one of the target edition into a new
// document saved under the path. A target other than "STOV"/"B1" (any case)
// writes nothing: FALSE.
BOOL exportPosition(QVDOMHANDLE source, const std::string& program, const std::string& module, const std::string& path) {
    if (upper(program) + upper(module) != std::string(kExportProgram) + kExportModule) return FALSE;
    if (!QVDOM_GetRootElement(source)) return FALSE;
    const QVDOMHANDLE target = QVDOM_CreateDoc(path);
    if (!target) return FALSE;
    auto data = std::make_unique<CStovData>();
    data->m_hDoc = target;
    data->ReadData(source);
    data->m_moduleName = kExportModule;
    data->WriteData(target);
    const int saved = QVDOM_SaveDocAs(target, path);
    QVDOM_CloseDoc(target);
    return saved ? TRUE : FALSE;
}

const ModuleCommandTable& commands() {
    static const ModuleCommandTable table{
        SilentCalcCommand<CStovData>(),
        RegisterShowRtfTipCommand(g_pfnShowRtfTip),
        CanExportToCommand({{kExportProgram, kExportModule}}),
        ExportCommand(exportPosition),
    };
    return table;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) std::int64_t interfaceFunc(std::int64_t callDoc) {
    const win::ResourceScope resources(win::ModuleResources(reinterpret_cast<const void*>(&interfaceFunc)));
    return commands().Dispatch(callDoc);
}
