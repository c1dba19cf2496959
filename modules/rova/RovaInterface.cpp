#include "rova/RovaInterface.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "frame/InterfaceCallDoc.h"
#include "rova/CRovaData.h"
#include "rova/CRovaDlg.h"
#include "rova/CRovaPreviewDlg.h"
#include "win/msgbox.h"

namespace {

// The host's tip routine; the preview's pages call it, the main dialog's
// pages will on every tab change.
TYPE_SHOWRTFTIP g_showRtfTip = nullptr;

template <class T>
T* fromValue(std::int64_t value) {
    return reinterpret_cast<T*>(static_cast<std::uintptr_t>(value));
}

// The window when its run-time class is the module's main dialog, else null.
CRovaDlg* mainDialog(std::int64_t value) {
    CWnd* wnd = fromValue<CWnd>(value);
    if (!wnd || std::strcmp(wnd->GetRuntimeClass()->m_lpszClassName, "CRovaDlg") != 0) return nullptr;
    return static_cast<CRovaDlg*>(wnd);
}

std::int64_t annotation(CRovaDlg* dlg, std::string* text, std::int64_t store) {
    if (!dlg || !text) return 1;
    const int tab = dlg->GetCurSel();
    if (tab < 0 || tab >= static_cast<int>(dlg->m_data.m_Anmerkungen.size())) return 1;
    std::string& stored = dlg->m_data.m_Anmerkungen[static_cast<std::size_t>(tab)];
    if (store)
        stored = *text;
    else
        *text = stored;
    return 1;
}

}  // namespace

void ShowRovaRtfTip(const char* path) {
    if (g_showRtfTip) g_showRtfTip(path);
}

std::int64_t RovaInterface(std::int64_t doc) {
    const std::string action = GetInterfaceAction(doc);
    std::vector<std::int64_t> v;
    if (action == "PreTranslateMessage") {
        if (!CheckInterfaceParams(doc, {"MSG*"}, v)) return 0;
        return 0;
    }
    if (action == "CreateInputDlg") {
        if (!CheckInterfaceParams(doc, {"CWnd*"}, v)) return 0;
        auto dlg = std::make_unique<CRovaDlg>();
        dlg->Create(CRovaDlg::kTemplate, nullptr);
        dlg->SetParent(fromValue<CWnd>(v[0]));
        return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(dlg.release()));
    }
    if (action == "CreatePreviewDlg") {
        if (!CheckInterfaceParams(doc, {"CWnd*", "CWnd*", "BOOL"}, v)) return 0;
        // The preview shows the data object of the main dialog it is given;
        // any other window gets none.
        CRovaDlg* main = mainDialog(v[1]);
        if (!main) return 0;
        CRovaData& data = main->m_data;
        auto preview = std::make_unique<CRovaPreviewDlg>();
        preview->AttachData(&data);
        preview->Create(CRovaPreviewDlg::IDD, nullptr);
        preview->SetParent(fromValue<CWnd>(v[0]));
        data.m_pPreviewDlg = preview.get();
        data.m_pGraph2D = &preview->m_page2D.m_view;
        data.m_pGraph2DAux = &preview->m_page2D.m_viewAux;
        data.m_pGraph3D = &preview->m_page3D.m_view;
        data.m_pGraph3DAux = &preview->m_page3D.m_viewAux;
        preview->ShowWindow(SW_SHOWNORMAL);
        data.Draw2D(0);
        data.Draw3D(0);
        return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(preview.release()));
    }
    if (action == "SetData") {
        if (!CheckInterfaceParams(doc, {"CWnd*", "int"}, v)) return 0;
        if (CRovaDlg* dlg = mainDialog(v[0])) dlg->SetData(v[1]);
        return 1;
    }
    if (action == "GetData") {
        if (!CheckInterfaceParams(doc, {"CWnd*", "int"}, v)) return 0;
        if (CRovaDlg* dlg = mainDialog(v[0])) dlg->GetData(v[1]);
        return 1;
    }
    if (action == "CreateEmptyDoc") {
        if (!CheckInterfaceParams(doc, {"CWnd*"}, v)) return 0;
        return mainDialog(v[0]) ? QVDOM_CreateDoc("") : 0;
    }
    if (action == "SilentCalc") {
        if (!CheckInterfaceParams(doc, {"int"}, v)) return 0;
        auto data = std::make_unique<CRovaData>();
        data->m_hDoc = v[0];
        data->ReadData(v[0]);
        data->SilentCalc();
        return 1;
    }
    if (action == "Annotation") {
        if (!CheckInterfaceParams(doc, {"CWnd*", "CString*", "BOOL"}, v)) return 0;
        return annotation(mainDialog(v[0]), fromValue<std::string>(v[1]), v[2]);
    }
    if (action == "PosAnnotation") {
        if (!CheckInterfaceParams(doc, {"CWnd*", "CString*", "BOOL"}, v)) return 0;
        CRovaDlg* dlg = mainDialog(v[0]);
        std::string* text = fromValue<std::string>(v[1]);
        if (dlg && text) {
            if (v[2])
                dlg->m_data.m_posDesc = *text;
            else
                *text = dlg->m_data.m_posDesc;
        }
        return 1;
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
