// The entry points of DlgPexa: the host's commands through interfaceFunc and
// the calculation routine calcFunc that the module's program records name.
//
// The dialog commands (main dialog, preview, "SetData", "GetData",
// "CreateEmptyDoc", "Annotation", "PosAnnotation", "PreTranslateMessage") are
// not offered yet: until the module's dialogs exist they are answered as
// commands the module does not handle.
#include <cstdint>
#include <memory>

#include "frame/InterfaceCallDoc.h"
#include "pexa/CPexaData.h"
#include "pexa/PexaEntry.h"
#include "win/msgbox.h"

namespace {

// The host's tip routine; stored, never called: the module shows no help tips.
TYPE_SHOWRTFTIP g_showRtfTip = nullptr;

template <class T>
T* fromValue(std::int64_t value) {
    return reinterpret_cast<T*>(static_cast<std::uintptr_t>(value));
}

std::int64_t dispatch(QVDOMHANDLE doc) {
    const std::string action = GetInterfaceAction(doc);
    std::vector<std::int64_t> v;
    if (action == "SilentCalc") {
        if (!CheckInterfaceParams(doc, {"int"}, v)) return 0;
        if (!QVDOM_GetRootElement(v[0])) return 0;
        auto data = std::make_unique<CPexaData>();
        data->m_hDoc = v[0];
        data->ReadData(v[0]);
        // The frame's answer: 1 when the position was calculated.
        return data->SilentCalc() ? 1 : 0;
    }
    if (action == "RegisterShowRtfTip") {
        if (!CheckInterfaceParams(doc, {"TYPE_SHOWRTFTIP"}, v)) return 0;
        g_showRtfTip = reinterpret_cast<TYPE_SHOWRTFTIP>(static_cast<std::uintptr_t>(v[0]));
        return 1;
    }
    if (action == "CanExportTo") {
        if (!CheckInterfaceParams(doc, {"vecExportToStruct*", ""}, v, true)) return 0;
        // The module offers no export target.
        if (auto* targets = fromValue<vecExportToStruct>(v[0])) targets->clear();
        return 1;
    }
    if (action == "Export") {
        if (!CheckInterfaceParams(doc, {"int", "CString*", "CString*", "CString*"}, v)) return 0;
        AfxMessageBox("Export wird von diesem Modul in der vorliegenden Version nicht unterstützt.", MB_OK);
        return 0;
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

extern "C" __attribute__((visibility("default"))) std::int64_t calcFunc(std::int64_t doc, int withOutput) {
    return PexaCalcFunc(doc, withOutput);
}
