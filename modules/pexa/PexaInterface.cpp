#include "pexa/PexaInterface.h"

#include <memory>
#include <string>

#include "basedata/DataCommands.h"
#include "pexa/CDlgPexaPreview.h"
#include "pexa/CPexaData.h"
#include "pexa/CPexaDlg.h"

namespace {

// The host's tip routine; stored, never called: the module's pages show no tips.
TYPE_SHOWRTFTIP g_showRtfTip = nullptr;

constexpr const char* kMainDialog = "CPexaDlg";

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
    auto dlg = std::make_unique<CPexaDlg>();
    if (!dlg->Create(CPexaDlg::IDD, nullptr)) return 0;
    dlg->SetParent(a.Pointer<CWnd>(0));
    return windowAnswer(dlg.release());
}

// The preview bound to the data object of the main dialog given second; for
// any other window none is made.
std::int64_t createPreviewDlg(const CommandArgs& a) {
    CPexaDlg* main = a.MainDialog<CPexaDlg>(1, kMainDialog);
    if (!main) return 0;
    auto preview = std::make_unique<CDlgPexaPreview>();
    preview->Link(&main->m_data);
    if (!preview->Create(CDlgPexaPreview::IDD, nullptr)) return 0;
    preview->SetParent(a.Pointer<CWnd>(0));
    preview->ShowWindow(SW_SHOW);
    main->m_data.Draw2D(0);
    main->m_data.Draw3D(0);
    return windowAnswer(preview.release());
}

// Reads the document only when it is not the current one already.
void setData(CPexaDlg& dlg, QVDOMHANDLE doc) {
    CPexaData& data = dlg.m_data;
    if (data.m_hDoc == doc) return;
    data.m_hDoc = doc;
    if (!doc) return;
    data.ReadData(doc);
    dlg.UpdateAllPages(FALSE);
    if (dlg.m_tab.m_hWnd) dlg.m_tab.SetCurSel(data.GetStartPage(CPexaDlg::kTabSystem));
    dlg.OnTabChanged();
}

// Writes only into the current document.
void getData(CPexaDlg& dlg, QVDOMHANDLE doc) {
    CPexaData& data = dlg.m_data;
    if (data.m_hDoc != doc) return;
    dlg.UpdateAllPages(TRUE);
    data.WriteData(doc);
    data.SetStartPage(dlg.m_tab.m_hWnd ? dlg.m_tab.GetCurSel() : CPexaDlg::kTabSystem);
}

std::int64_t createEmptyDoc(CPexaDlg& dlg) {
    CPexaData& data = dlg.m_data;
    data.Reset();
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    if (!doc) return 0;
    data.m_hDoc = doc;
    data.WriteData(doc);
    return doc;
}

// The annotation of the selected tab into or out of the text; nothing
// without a selected tab.
void annotation(CPexaDlg& dlg, std::string& text, bool store) {
    const int tab = dlg.m_tab.m_hWnd ? dlg.m_tab.GetCurSel() : -1;
    if (tab < 0 || tab >= CPexaData::kAnmerkungen) return;
    std::string& stored = dlg.m_data.m_anmerkungen[tab];
    if (store)
        stored = text;
    else
        text = stored;
}

}  // namespace

const ModuleCommandTable& PexaCommands() {
    static const ModuleCommandTable table{
        {"PreTranslateMessage", {"MSG*"}, [](const CommandArgs& a) { return preTranslate(a.Pointer<MSG>(0)); }},
        {"CreateInputDlg", {"CWnd*"}, createInputDlg},
        {"CreatePreviewDlg", {"CWnd*", "CWnd*", "BOOL"}, createPreviewDlg},
        {"SetData", {"CWnd*", "int"},
         [](const CommandArgs& a) -> std::int64_t {
             if (CPexaDlg* dlg = a.MainDialog<CPexaDlg>(0, kMainDialog)) setData(*dlg, a.Document(1));
             return 1;
         }},
        {"GetData", {"CWnd*", "int"},
         [](const CommandArgs& a) -> std::int64_t {
             if (CPexaDlg* dlg = a.MainDialog<CPexaDlg>(0, kMainDialog)) getData(*dlg, a.Document(1));
             return 1;
         }},
        {"CreateEmptyDoc", {"CWnd*"},
         [](const CommandArgs& a) -> std::int64_t {
             CPexaDlg* dlg = a.MainDialog<CPexaDlg>(0, kMainDialog);
             return dlg ? createEmptyDoc(*dlg) : 0;
         }},
        SilentCalcCommand<CPexaData>(),
        {"Annotation", {"CWnd*", "CString*", "BOOL"},
         [](const CommandArgs& a) -> std::int64_t {
             CPexaDlg* dlg = a.MainDialog<CPexaDlg>(0, kMainDialog);
             if (std::string* text = a.Pointer<std::string>(1); dlg && text) annotation(*dlg, *text, a.Value(2) != 0);
             return 1;
         }},
        PosAnnotationCommand<CPexaDlg>(kMainDialog),
        RegisterShowRtfTipCommand(g_showRtfTip),
        CanExportToCommand({}),
        ExportRefusedCommand([] { return std::string(kExportNotSupported); }),
    };
    return table;
}

std::int64_t PexaInterface(std::int64_t callDoc) { return PexaCommands().Dispatch(callDoc); }
