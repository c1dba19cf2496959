#include "bral/BralInterface.h"

#include <cctype>
#include <cstdint>
#include <memory>

#include "basedata/DataCommands.h"
#include "dialogkit/DialogCommands.h"
#include "bral/BralText.h"
#include "bral/CBralData.h"
#include "bral/CBralDlg.h"
#include "bral/CBralPreviewDlg.h"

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

// Every command that takes a window checks it for this run-time class.
constexpr const char* kMainDialog = "CBralDlg";

// The preview just made: its first page showed before the data knew it,
// so it is drawn now; the results page draws into its result view.
void previewShown(CBralDlg& main) {
    main.m_data.Redraw(0);
    if (CBralPreviewDlg* preview = main.GetPreview()) main.m_resuPage.SetResultGraph(&preview->m_pageResu.m_view);
    main.m_resuPage.SetResultTree(&main.m_data.result.tree);
}

// A reset position. It names no variant, so it names no program either:
// the host names program and module ("B1" corbel, "B2" beam end) and hands
// it to the dialog, which reads the variant from the module name. Named
// "BRAL" without a module it could be neither opened as one of the two nor
// calculated.
std::int64_t createEmptyDoc(CBralDlg& dlg) {
    dlg.m_data.Reset();
    dlg.m_data.SetNewPositionDefaults();
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    if (!doc) return 0;
    dlg.m_data.WriteData(doc);
    if (dlg.m_data.m_moduleName.empty()) QVDOM_SetString(QVDOM_GetRootElement(doc), "progname", "");
    return doc;
}

}  // namespace

const ModuleCommandTable& BralCommands() {
    static const ModuleCommandTable table{
        PreTranslateMessageCommand(),
        CreateInputDlgCommand<CBralDlg>(),
        CreatePreviewDlgCommand<CBralDlg, CBralPreviewDlg>(kMainDialog, SW_SHOW, previewShown),
        DocumentCommand<CBralDlg>("SetData", kMainDialog, [](CBralDlg& dlg, QVDOMHANDLE doc) { dlg.SetDocument(doc); }),
        DocumentCommand<CBralDlg>("GetData", kMainDialog, [](CBralDlg& dlg, QVDOMHANDLE doc) { dlg.GetDocument(doc); }),
        {"CreateEmptyDoc", {"CWnd*"},
         [](const CommandArgs& a) -> std::int64_t {
             CBralDlg* dlg = a.MainDialog<CBralDlg>(0, kMainDialog);
             return dlg ? createEmptyDoc(*dlg) : 0;
         }},
        SilentCalcCommand<CBralData>(),
        AnnotationCommand<CBralDlg>(kMainDialog),
        PosAnnotationCommand<CBralDlg>(kMainDialog),
        RegisterShowRtfTipCommand(g_showRtfTip),
        CanExportToCommand(kExportTargets),
        ExportCommand(exportPosition),
    };
    return table;
}

std::int64_t BralInterface(std::int64_t callDoc) { return BralCommands().Dispatch(callDoc); }
