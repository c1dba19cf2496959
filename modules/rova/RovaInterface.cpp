/*
 * Answers the host's commands by looking them up in a table and running the handler stored there.
 * Each entry names its command and argument types, and the handler fetches the arguments by
 * position; windows travel as pointers cast to 64-bit integers. The main dialog must exist before
 * the preview, because the preview shows the dialog's data object, which in turn is given plain
 * pointers to the preview's views.
 */
#include "rova/RovaInterface.h"

#include <memory>
#include <string>

#include "basedata/DataCommands.h"
#include "dialogkit/DialogCommands.h"
#include "dialogkit/ShowTip.h"
#include "rova/CRovaData.h"
#include "rova/CRovaDlg.h"
#include "rova/CRovaPreviewDlg.h"

namespace {

constexpr const char* kMainDialog = "CRovaDlg";

}  // namespace

const ModuleCommandTable& RovaCommands() {
    // A function-local static is built at the first call and shared by all later ones.
    static const ModuleCommandTable table{
        {"PreTranslateMessage", {"MSG*"},
         [](const CommandArgs& a) -> std::int64_t { return RovaApp().PreTranslateMessage(a.Pointer<MSG>(0)); }},
        {"CreateInputDlg", {"CWnd*"},
         [](const CommandArgs& a) -> std::int64_t {
             auto dlg = std::make_unique<CRovaDlg>();
             dlg->Create(CRovaDlg::kTemplate, nullptr);
             dlg->SetParent(a.Pointer<CWnd>(0));
             // release() ends the local ownership: from here the returned pointer is the handle to
             // the dialog. An exception before this point would still delete it.
             return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(dlg.release()));
         }},
        {"CreatePreviewDlg", {"CWnd*", "CWnd*", "BOOL"},
         [](const CommandArgs& a) -> std::int64_t {
             // The preview shows the data object of the main dialog it is
             // given; any other window gets none.
             CRovaDlg* main = a.MainDialog<CRovaDlg>(1, kMainDialog);
             if (!main) return 0;
             CRovaData& data = main->m_data;
             auto preview = std::make_unique<CRovaPreviewDlg>();
             // Attached before Create, so that the data object is already in place while the
             // window is being initialised.
             preview->AttachData(&data);
             preview->Create(CRovaPreviewDlg::IDD, nullptr);
             preview->SetParent(a.Pointer<CWnd>(0));
             // The data object gets plain pointers to members of the preview, valid only as long
             // as the preview lives. They are set before the two drawing calls below, which are
             // meant for these views.
             data.m_pPreviewDlg = preview.get();
             data.m_pGraph2D = &preview->m_page2D.m_view;
             data.m_pGraph2DAux = &preview->m_page2D.m_viewAux;
             data.m_pGraph3D = &preview->m_page3D.m_view;
             data.m_pGraph3DAux = &preview->m_page3D.m_viewAux;
             preview->ShowWindow(SW_SHOWNORMAL);
             data.Draw2D(0);
             data.Draw3D(0);
             return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(preview.release()));
         }},
        {"SetData", {"CWnd*", "int"},
         [](const CommandArgs& a) -> std::int64_t {
             // A window that is not this module's main dialog is passed over, and the command
             // still answers 1.
             if (CRovaDlg* dlg = a.MainDialog<CRovaDlg>(0, kMainDialog)) dlg->SetData(a.Document(1));
             return 1;
         }},
        {"GetData", {"CWnd*", "int"},
         [](const CommandArgs& a) -> std::int64_t {
             if (CRovaDlg* dlg = a.MainDialog<CRovaDlg>(0, kMainDialog)) dlg->GetData(a.Document(1));
             return 1;
         }},
        {"CreateEmptyDoc", {"CWnd*"},
         [](const CommandArgs& a) -> std::int64_t {
             // Only a main dialog gets a new document; for another window the answer is 0.
             return a.MainDialog<CRovaDlg>(0, kMainDialog) ? QVDOM_CreateDoc("") : 0;
         }},
        SilentCalcCommand<CRovaData>(),
        AnnotationCommand<CRovaDlg>(kMainDialog),
        PosAnnotationCommand<CRovaDlg>(kMainDialog),
        RegisterShowRtfTipCommand(g_showRtfTip),
        CanExportToCommand({}),
        ExportRefusedCommand([] { return std::string(kExportNotSupported); }),
    };
    return table;
}

CDlgRovaApp& RovaApp() {
    // Being made at first use, the object can be requested during static initialisation, whatever
    // the order in which source files are initialised.
    static CDlgRovaApp app;
    return app;
}

std::int64_t RovaInterface(std::int64_t callDoc) { return RovaCommands().Dispatch(callDoc); }
