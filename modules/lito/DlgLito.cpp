// The entry points of DlgLito: the host's commands through interfaceFunc and
// the calculation routine calcFunc that the module's program record names.
//
// The dialog commands (main dialog, preview, "SetData", "GetData",
// "CreateEmptyDoc", "Annotation", "PosAnnotation", "PreTranslateMessage") are
// not offered yet: until the module's dialogs exist they are answered as
// commands the module does not handle.
#include <cstdint>

#include "basedata/DataCommands.h"
#include "lito/CLitoData.h"
#include "lito/LitoCalc.h"
#include "lito/LitoText.h"

namespace {

// The host's tip routine; stored, never called: the module shows no help tips.
TYPE_SHOWRTFTIP g_showRtfTip = nullptr;

const ModuleCommandTable& commands() {
    static const ModuleCommandTable table{
        SilentCalcCommand<CLitoData>(),
        RegisterShowRtfTipCommand(g_showRtfTip),
        CanExportToCommand({}),
        ExportRefusedCommand([] { return LitoTranslate("DlgLito", kExportNotSupported); }),
    };
    return table;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) std::int64_t interfaceFunc(std::int64_t callDoc) {
    return commands().Dispatch(callDoc);
}

extern "C" __attribute__((visibility("default"))) std::int64_t calcFunc(std::int64_t doc, int withOutput) {
    return LitoCalcFunc(doc, withOutput);
}
