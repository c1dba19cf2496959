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

#include "bral/BralModule.h"
#include "bral/CBralData.h"
#include "frame/InterfaceCallDoc.h"

namespace {

template <class T>
T* fromValue(std::int64_t value) {
    return reinterpret_cast<T*>(static_cast<std::uintptr_t>(value));
}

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
std::int64_t exportPosition(QVDOMHANDLE source, const std::string& program, const std::string& module,
                            const std::string& path) {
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

std::int64_t dispatch(QVDOMHANDLE doc) {
    const std::string action = GetInterfaceAction(doc);
    std::vector<std::int64_t> v;
    if (action == "SilentCalc") {
        if (!CheckInterfaceParams(doc, {"int"}, v)) return 0;
        if (!QVDOM_GetRootElement(v[0])) return 0;
        auto data = std::make_unique<CBralData>();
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
        if (auto* targets = fromValue<vecExportToStruct>(v[0])) *targets = kExportTargets;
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
