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

#include "frame/InterfaceCallDoc.h"
#include "stov/CStovData.h"
#include "stov/StovModule.h"

namespace {

template <class T>
T* fromValue(std::int64_t value) {
    return reinterpret_cast<T*>(static_cast<std::uintptr_t>(value));
}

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
std::int64_t exportPosition(QVDOMHANDLE source, const std::string& program, const std::string& module,
                            const std::string& path) {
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

std::int64_t dispatch(QVDOMHANDLE doc) {
    const std::string action = GetInterfaceAction(doc);
    std::vector<std::int64_t> v;
    if (action == "SilentCalc") {
        if (!CheckInterfaceParams(doc, {"int"}, v)) return 0;
        if (!QVDOM_GetRootElement(v[0])) return 0;
        auto data = std::make_unique<CStovData>();
        data->m_hDoc = v[0];
        data->ReadData(v[0]);
        data->SilentCalc();
        return 1;
    }
    if (action == "RegisterShowRtfTip") {
        if (!CheckInterfaceParams(doc, {"TYPE_SHOWRTFTIP"}, v)) return 0;
        g_pfnShowRtfTip = reinterpret_cast<TYPE_SHOWRTFTIP>(static_cast<std::uintptr_t>(v[0]));
        return 1;
    }
    if (action == "CanExportTo") {
        // The second argument is neither typed nor used.
        if (!CheckInterfaceParams(doc, {"vecExportToStruct*", ""}, v, true)) return 0;
        if (auto* targets = fromValue<vecExportToStruct>(v[0])) {
            targets->clear();
            targets->emplace_back(kExportProgram, kExportModule);
        }
        return 1;
    }
    if (action == "Export") {
        if (!CheckInterfaceParams(doc, {"int", "CString*", "CString*", "CString*"}, v)) return 0;
        const auto* program = fromValue<std::string>(v[1]);
        const auto* module = fromValue<std::string>(v[2]);
        const auto* path = fromValue<std::string>(v[3]);
        if (!program || !module || !path) return FALSE;
        return exportPosition(v[0], *program, *module, *path);
    }
    return ReportNotImplemented(doc);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) std::int64_t interfaceFunc(std::int64_t callDoc) {
    try {
        return dispatch(callDoc);
    } catch (...) {
        return 0;
    }
}
