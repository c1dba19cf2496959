#include "rova/CDlgRovaApp.h"

#include <cstring>
#include <vector>

#include "richedit/CRichEditCtrl.h"
#include "win/msgbox.h"

namespace {

// The windows the library hands the host; every other window of the
// library lives inside one of them or runs a message loop of its own.
bool isLibraryTop(CWnd* w) {
    const CRuntimeClass* c = w ? w->GetRuntimeClass() : nullptr;
    if (!c || !c->m_lpszClassName) return false;
    return std::strcmp(c->m_lpszClassName, "CRovaDlg") == 0 || std::strcmp(c->m_lpszClassName, "CRovaPreviewDlg") == 0;
}

}  // namespace

CDlgRovaApp::CDlgRovaApp() {
    if (!AfxInitRichEdit()) AfxMessageBox("Could not load the RichControl Dll.", MB_OK | MB_ICONWARNING);
}

BOOL CDlgRovaApp::PreTranslateMessage(MSG* msg) {
    if (!msg || !msg->hwnd) return FALSE;
    std::vector<CWnd*> chain;
    bool ours = false;
    for (HWND h = msg->hwnd; h && !ours; h = ::GetParent(h)) {
        CWnd* w = CWnd::FromHandlePermanent(h);
        if (w) chain.push_back(w);
        ours = isLibraryTop(w);
    }
    if (!ours) return FALSE;
    for (CWnd* w : chain)
        if (w->PreTranslateMessage(msg)) return TRUE;
    return FALSE;
}
