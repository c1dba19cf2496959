#include "lito/LitoInterface.h"

#include <memory>
#include <string>

#include "basedata/DataCommands.h"
#include "lito/CLitoDlg.h"
#include "lito/CLitoPreviewDlg.h"
#include "lito/LitoText.h"

namespace {

// The host's tip routine; stored, never called: the module's pages show no tips.
TYPE_SHOWRTFTIP g_showRtfTip = nullptr;

constexpr const char* kMainDialog = "CLitoDlg";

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
    auto dlg = std::make_unique<CLitoDlg>();
    if (!dlg->Create(CLitoDlg::IDD, nullptr)) return 0;
    dlg->SetParent(a.Pointer<CWnd>(0));
    return windowAnswer(dlg.release());
}

// The preview for the data object of the main dialog given second; none for
// any other window. It draws nothing itself: the drawings come with the next tab change.
std::int64_t createPreviewDlg(const CommandArgs& a) {
    CLitoDlg* main = a.MainDialog<CLitoDlg>(1, kMainDialog);
    if (!main) return 0;
    auto preview = std::make_unique<CLitoPreviewDlg>();
    preview->Link(&main->m_data);
    if (!preview->Create(CLitoPreviewDlg::IDD, nullptr)) return 0;
    preview->SetParent(a.Pointer<CWnd>(0));
    preview->ShowWindow(SW_SHOWNORMAL);
    return windowAnswer(preview.release());
}

// Reads a document other than the current one; refreshes the imported
// values and the variable page in every case.
void setData(CLitoDlg& dlg, QVDOMHANDLE doc) {
    CLitoData& data = dlg.m_data;
    if (data.m_hDoc != doc) {
        data.m_hDoc = doc;
        if (doc) {
            data.ReadData(doc);
            dlg.UpdateAllPages(FALSE);
            if (dlg.m_tab.m_hWnd) dlg.m_tab.SetCurSel(data.GetStartPage(CLitoDlg::kTabSystem));
            dlg.OnTabChanged();
        }
    }
    data.m_varDef.RefreshImportedValues();
    if (dlg.m_varPage.m_hWnd) dlg.m_varPage.UpdatePage(FALSE);
    dlg.OnTabChanged();
}

void getData(CLitoDlg& dlg, QVDOMHANDLE doc) {
    CLitoData& data = dlg.m_data;
    if (!doc || data.m_hDoc != doc) return;
    dlg.UpdateAllPages(TRUE);
    data.WriteData(doc);
    data.SetStartPage(dlg.m_tab.m_hWnd ? dlg.m_tab.GetCurSel() : CLitoDlg::kTabSystem);
}

std::int64_t createEmptyDoc(CLitoDlg& dlg) {
    CLitoData& data = dlg.m_data;
    data.Reset();
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    if (!doc) return 0;
    data.m_hDoc = doc;
    data.WriteData(doc);
    return doc;
}

void annotation(CLitoDlg& dlg, std::string& text, bool store) {
    const int tab = dlg.m_tab.m_hWnd ? dlg.m_tab.GetCurSel() : -1;
    if (tab < 0 || static_cast<std::size_t>(tab) >= dlg.m_data.m_anmerkungen.size()) return;
    std::string& stored = dlg.m_data.m_anmerkungen[static_cast<std::size_t>(tab)];
    if (store)
        stored = text;
    else
        text = stored;
}

}  // namespace

const ModuleCommandTable& LitoCommands() {
    static const ModuleCommandTable table{
        {"PreTranslateMessage", {"MSG*"}, [](const CommandArgs& a) { return preTranslate(a.Pointer<MSG>(0)); }},
        {"CreateInputDlg", {"CWnd*"}, createInputDlg},
        {"CreatePreviewDlg", {"CWnd*", "CWnd*", "BOOL"}, createPreviewDlg},
        {"SetData", {"CWnd*", "int"},
         [](const CommandArgs& a) -> std::int64_t {
             if (CLitoDlg* dlg = a.MainDialog<CLitoDlg>(0, kMainDialog)) setData(*dlg, a.Document(1));
             return 1;
         }},
        {"GetData", {"CWnd*", "int"},
         [](const CommandArgs& a) -> std::int64_t {
             if (CLitoDlg* dlg = a.MainDialog<CLitoDlg>(0, kMainDialog)) getData(*dlg, a.Document(1));
             return 1;
         }},
        {"CreateEmptyDoc", {"CWnd*"},
         [](const CommandArgs& a) -> std::int64_t {
             CLitoDlg* dlg = a.MainDialog<CLitoDlg>(0, kMainDialog);
             return dlg ? createEmptyDoc(*dlg) : 0;
         }},
        SilentCalcCommand<CLitoData>(),
        {"Annotation", {"CWnd*", "CString*", "BOOL"},
         [](const CommandArgs& a) -> std::int64_t {
             CLitoDlg* dlg = a.MainDialog<CLitoDlg>(0, kMainDialog);
             if (std::string* text = a.Pointer<std::string>(1); dlg && text) annotation(*dlg, *text, a.Value(2) != 0);
             return 1;
         }},
        {"PosAnnotation", {"CWnd*", "CString*", "BOOL"},
         [](const CommandArgs& a) -> std::int64_t {
             CLitoDlg* dlg = a.MainDialog<CLitoDlg>(0, kMainDialog);
             if (std::string* text = a.Pointer<std::string>(1); dlg && text) {
                 if (a.Value(2))
                     dlg->m_data.m_posDesc = *text;
                 else
                     *text = dlg->m_data.m_posDesc;
             }
             return 1;
         }},
        RegisterShowRtfTipCommand(g_showRtfTip),
        CanExportToCommand({}),
        ExportRefusedCommand([] { return LitoTranslate("DlgLito", kExportNotSupported); }),
    };
    return table;
}

std::int64_t LitoInterface(std::int64_t callDoc) { return LitoCommands().Dispatch(callDoc); }
