#pragma once
// The corbel main dialog and its preview as the host makes them
// ("CreateInputDlg", "CreatePreviewDlg" on a host window), for the tests of
// the pages and the sketches: the data object is the main dialog's, the
// graph controls are the preview's pages' (2D, 3D, result), and the preview
// shows its 2D tab as after "SetData". Helpers read the controls' logged
// calls since the dialogs were made or last forgotten.
#include <cstdint>
#include <string>
#include <vector>

#include "CallLog.h"
#include "bral/BralInterface.h"
#include "bral/CBralDlg.h"
#include "bral/CBralPreviewDlg.h"
#include "frame/InterfaceCallDoc.h"
#include "graph2d/Control.h"
#include "graph3d/Control.h"
#include "qvdom/qvdom.h"
#include "win/CWnd.h"

namespace bral_test {

// A fixture member before the dialogs: the window layer as a process starts
// with it (no windows, empty message-box and menu logs) before they are made.
struct ResetWindows {
    ResetWindows() { win::test::Reset(); }
};

class BralDialogs {
public:
    // With keptSizes the graph controls take the sizes the kept call logs
    // were drawn at; without, they keep the preview's layout.
    explicit BralDialogs(bool keptSizes = true) {
        host.CreateWnd(nullptr, 0, CRect(0, 0, 1280, 750), "Pos 1 - Konsole", WS_VISIBLE);
        dlg = reinterpret_cast<CBralDlg*>(static_cast<std::uintptr_t>(call("CreateInputDlg", {address(&host)})));
        if (!dlg) return;
        dlg->MoveWindow(0, 0, 760, 480);  // both on a screen 1280 wide
        dlg->ShowWindow(SW_SHOW);
        preview = reinterpret_cast<CBralPreviewDlg*>(static_cast<std::uintptr_t>(
            call("CreatePreviewDlg", {address(&host), address(static_cast<CWnd*>(dlg)), 1})));
        if (!preview) return;
        preview->MoveWindow(760, 0, 520, 750);
        preview->SelectTab(BralPreviewWindow::kTab2D, 0);
        // The controls at the sizes the kept call logs and pictures were
        // drawn at (the views fit the sketch to their control's shape).
        if (keptSizes) {
            View2D().MoveWindow(0, 0, 1000, 560);
            View3D().MoveWindow(0, 0, 900, 640);
            Result().MoveWindow(0, 0, 640, 420);
        }
        Forget();  // the drawings of the making
    }
    ~BralDialogs() {
        if (preview) preview->DestroyWindow();
        delete preview;
        if (dlg) dlg->DestroyWindow();
        delete dlg;
        host.DestroyWindow();
    }
    BralDialogs(const BralDialogs&) = delete;
    BralDialogs& operator=(const BralDialogs&) = delete;

    bool Made() const { return dlg && preview; }
    CBralData& Data() { return dlg->m_data; }
    CQuorvis2D& View2D() { return preview->m_page2D.m_view; }
    CQuorvis3D& View3D() { return preview->m_page3D.m_view; }
    CQuorvis2D& Result() { return preview->m_pageResu.m_view; }
    // The preview's tab as the user picks it; the main dialog is not moved.
    void ShowPreviewTab(int tab) { preview->SelectTab(tab, 0); }

    void Forget() {
        View2D().GetControl()->ClearCalls();
        View3D().GetControl()->ClearCalls();
        Result().GetControl()->ClearCalls();
    }
    const std::vector<std::string>& Calls2D() { return View2D().GetControl()->Calls(); }
    const std::vector<std::string>& Calls3D() { return View3D().GetControl()->Calls(); }
    const std::vector<std::string>& CallsResult() { return Result().GetControl()->Calls(); }
    // The 2D sketches drawn since the last Forget: a drawing ends by
    // refreshing the control once (a highlighted dimension only restyles).
    int Drawings2D() { return static_cast<int>(calllog::Named(Calls2D(), "Refresh").size()); }

    CWnd host;
    CBralDlg* dlg = nullptr;
    CBralPreviewDlg* preview = nullptr;

protected:
    template <class T>
    static std::int64_t address(T* p) {
        return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(p));
    }
    static std::int64_t call(const char* action, const std::vector<std::int64_t>& values,
                             const std::vector<const char*>& types = {"CWnd*", "CWnd*", "BOOL"}) {
        const QVDOMHANDLE doc = CreateInterfaceDoc(action, 1);
        for (std::size_t i = 0; i < values.size(); ++i) AddInterfaceParam(doc, types[i], values[i]);
        const std::int64_t result = BralInterface(doc);
        QVDOM_CloseDoc(doc);
        return result;
    }
};

// The same dialogs for the tests of the input pages: the document read as
// the host hands it over ("SetData"), a page's tab selected as the user
// selects it (shown anew when it is the selected one), and left for the
// geometry tab as the user leaves it.
class BralPagesDialogs : public BralDialogs {
public:
    BralPagesDialogs() : BralDialogs(false) {}
    void Read(QVDOMHANDLE doc) {
        call("SetData", {address(static_cast<CWnd*>(dlg)), static_cast<std::int64_t>(doc)}, {"CWnd*", "int"});
    }
    void Open(int tab) {
        if (dlg->GetCurrentTab() == tab)
            dlg->OnTabChanged();
        else
            dlg->SelectTab(tab);
    }
    void Leave(int tab) { Open(tab == CBralData::kTabGeom ? CBralData::kTabLast : CBralData::kTabGeom); }
    void OpenGeom() { Open(CBralData::kTabGeom); }
    void OpenLast() { Open(CBralData::kTabLast); }
    void OpenSteu() { Open(CBralData::kTabSteu); }
    void OpenBewe() { Open(CBralData::kTabBewe); }
    void LeaveGeom() { Leave(CBralData::kTabGeom); }
    void LeaveLast() { Leave(CBralData::kTabLast); }
    void LeaveSteu() { Leave(CBralData::kTabSteu); }
    void LeaveBewe() { Leave(CBralData::kTabBewe); }

    CBralGeomDlg& geom = dlg->m_geomPage;
    CBralLastDlg& last = dlg->m_lastPage;
    CBralSteuDlg& steu = dlg->m_steuPage;
    CBralBeweDlg& bewe = dlg->m_bewePage;
    CBralData& data = dlg->m_data;
};

using calllog::Joined;
using calllog::Named;
using calllog::Numbers;
using calllog::Texts;

}  // namespace bral_test
