#include "stov/StovInterface.h"

#include <cctype>
#include <cstdint>
#include <memory>

#include "basedata/DataCommands.h"
#include "dialogkit/DialogCommands.h"
#include "stov/CStovData.h"
#include "stov/CStovDlg.h"
#include "stov/CStovPreviewDlg.h"
#include "stov/StovText.h"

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

// Every command that takes a window checks it for this run-time class.
constexpr const char* kMainDialog = "CStovDlg";

// The preview just made: its first page (the 3D view) showed before the
// data knew it, so it is drawn now, not only once another tab is visited;
// the results page draws into its result view.
void previewShown(CStovDlg& main) {
    main.m_data.Redraw(0);
    main.m_resuPage.SetResultTree(&main.m_data.m_resultTree);
    if (CStovPreviewDlg* preview = main.GetPreview()) main.m_resuPage.SetResultGraph(&preview->m_pageResu.m_view);
}

std::int64_t createEmptyDoc(CStovDlg& dlg) {
    dlg.m_data.Reset();
    dlg.m_data.SetNewPositionDefaults();
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    if (!doc) return 0;
    dlg.m_data.WriteData(doc);
    return doc;
}

}  // namespace

const ModuleCommandTable& StovCommands() {
    static const ModuleCommandTable table{
        PreTranslateMessageCommand(),
        CreateInputDlgCommand<CStovDlg>(),
        CreatePreviewDlgCommand<CStovDlg, CStovPreviewDlg>(kMainDialog, SW_SHOW, previewShown),
        DocumentCommand<CStovDlg>("SetData", kMainDialog, [](CStovDlg& dlg, QVDOMHANDLE doc) { dlg.SetDocument(doc); }),
        DocumentCommand<CStovDlg>("GetData", kMainDialog, [](CStovDlg& dlg, QVDOMHANDLE doc) { dlg.GetDocument(doc); }),
        {"CreateEmptyDoc", {"CWnd*"},
         [](const CommandArgs& a) -> std::int64_t {
             CStovDlg* dlg = a.MainDialog<CStovDlg>(0, kMainDialog);
             return dlg ? createEmptyDoc(*dlg) : 0;
         }},
        AnnotationCommand<CStovDlg>(kMainDialog),
        PosAnnotationCommand<CStovDlg>(kMainDialog),
        SilentCalcCommand<CStovData>(),
        RegisterShowRtfTipCommand(g_showRtfTip),
        CanExportToCommand({{kExportProgram, kExportModule}}),
        ExportCommand(exportPosition),
    };
    return table;
}

std::int64_t StovInterface(std::int64_t callDoc) { return StovCommands().Dispatch(callDoc); }
