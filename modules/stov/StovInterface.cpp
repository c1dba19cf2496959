#include "stov/StovInterface.h"

#include <cctype>
#include <cstdint>
#include <memory>

#include "basedata/DataCommands.h"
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

std::int64_t windowAnswer(CWnd* wnd) { return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(wnd)); }

// The message offered to the windows it is meant for, from its own up
// through its parents, as the library's application object does.
std::int64_t preTranslate(MSG* msg) {
    if (!msg) return FALSE;
    for (HWND h = msg->hwnd; h; h = ::GetParent(h))
        if (CWnd* wnd = CWnd::FromHandle(h); wnd && wnd->PreTranslateMessage(msg)) return TRUE;
    return FALSE;
}

std::int64_t createInputDlg(const CommandArgs& a) {
    auto dlg = std::make_unique<CStovDlg>();
    if (!dlg->Create(CStovDlg::IDD, nullptr)) return 0;
    dlg->SetParent(a.Pointer<CWnd>(0));
    return windowAnswer(dlg.release());
}

// The preview on the data of the main dialog given second; for a window of
// any other class none is made.
std::int64_t createPreviewDlg(const CommandArgs& a) {
    CStovDlg* main = a.MainDialog<CStovDlg>(1, kMainDialog);
    if (!main) return 0;
    auto preview = std::make_unique<CStovPreviewDlg>();
    preview->AttachData(&main->m_data);
    if (!preview->Create(CStovPreviewDlg::IDD, nullptr)) return 0;
    preview->SetParent(a.Pointer<CWnd>(0));
    preview->RegisterControls();
    main->m_data.SetMainDlg(main);
    preview->ShowWindow(SW_SHOW);
    main->m_resuPage.SetResultTree(&main->m_data.m_resultTree);
    main->m_resuPage.SetResultGraph(&preview->m_pageResu.m_view);
    return windowAnswer(preview.release());
}

std::int64_t createEmptyDoc(CStovDlg& dlg) {
    dlg.m_data.Reset();
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    if (!doc) return 0;
    dlg.m_data.WriteData(doc);
    return doc;
}

// The annotation of the current tab into or out of the text.
void annotation(CStovDlg& dlg, std::string& text, bool store) {
    const int tab = dlg.GetCurrentTab();
    if (store)
        dlg.m_data.SetAnnotation(tab, text);
    else
        text = dlg.m_data.GetAnnotation(tab);
}

}  // namespace

const ModuleCommandTable& StovCommands() {
    static const ModuleCommandTable table{
        {"PreTranslateMessage", {"MSG*"}, [](const CommandArgs& a) { return preTranslate(a.Pointer<MSG>(0)); }},
        {"CreateInputDlg", {"CWnd*"}, createInputDlg},
        {"CreatePreviewDlg", {"CWnd*", "CWnd*", "BOOL"}, createPreviewDlg},
        {"SetData", {"CWnd*", "int"},
         [](const CommandArgs& a) -> std::int64_t {
             if (CStovDlg* dlg = a.MainDialog<CStovDlg>(0, kMainDialog)) dlg->SetDocument(a.Document(1));
             return 1;
         }},
        {"GetData", {"CWnd*", "int"},
         [](const CommandArgs& a) -> std::int64_t {
             if (CStovDlg* dlg = a.MainDialog<CStovDlg>(0, kMainDialog)) dlg->GetDocument(a.Document(1));
             return 1;
         }},
        {"CreateEmptyDoc", {"CWnd*"},
         [](const CommandArgs& a) -> std::int64_t {
             CStovDlg* dlg = a.MainDialog<CStovDlg>(0, kMainDialog);
             return dlg ? createEmptyDoc(*dlg) : 0;
         }},
        {"Annotation", {"CWnd*", "CString*", "BOOL"},
         [](const CommandArgs& a) -> std::int64_t {
             CStovDlg* dlg = a.MainDialog<CStovDlg>(0, kMainDialog);
             if (std::string* text = a.Pointer<std::string>(1); dlg && text) annotation(*dlg, *text, a.Value(2) != 0);
             return 1;
         }},
        {"PosAnnotation", {"CWnd*", "CString*", "BOOL"},
         [](const CommandArgs& a) -> std::int64_t {
             CStovDlg* dlg = a.MainDialog<CStovDlg>(0, kMainDialog);
             if (std::string* text = a.Pointer<std::string>(1); dlg && text) {
                 if (a.Value(2))
                     dlg->m_data.m_posDesc = *text;
                 else
                     *text = dlg->m_data.m_posDesc;
             }
             return 1;
         }},
        SilentCalcCommand<CStovData>(),
        RegisterShowRtfTipCommand(g_pfnShowRtfTip),
        CanExportToCommand({{kExportProgram, kExportModule}}),
        ExportCommand(exportPosition),
    };
    return table;
}

std::int64_t StovInterface(std::int64_t callDoc) { return StovCommands().Dispatch(callDoc); }
