/*
 * Records the dialog's size at start-up and changes tabs for both kinds of tab control, by id or
 * by item index. SelectTab sets the tab first and calls OnTabChanged last, so the hook finds the
 * new tab current.
 */
#include "ui/CMainDlgBase.h"

#include <cstring>

#include "ui/CQVITabCtrl.h"

IMPLEMENT_DYNCREATE(CMainDlgBase, CDialog)

BOOL CMainDlgBase::OnInitDialog() {
    CDialog::OnInitDialog();
    CRect r;
    GetWindowRect(&r);
    m_initialWidth = r.Width();
    m_initialHeight = r.Height();
    return FALSE;
}

void CMainDlgBase::GetInitialSize(int* width, int* height) const {
    if (width) *width = m_initialWidth;
    if (height) *height = m_initialHeight;
}

void CMainDlgBase::SelectTab(int tab, CTabCtrl* tabCtrl) {
    if (tabCtrl) {
        // Recognised by its class name, as a module's own subclass is a plain tab control here.
        if (std::strcmp(tabCtrl->GetRuntimeClass()->m_lpszClassName, "CQVITabCtrl") == 0) {
            auto* tabs = static_cast<CQVITabCtrl*>(tabCtrl);
            if (tab == tabs->GetCurTabId() && tab != 0) return;
            tabs->SelectTab(tab);
        } else {
            if (tab == static_cast<int>(tabCtrl->SendMessage(TCM_GETCURSEL)) && tab != 0) return;
            tabCtrl->SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(tab));
        }
    }
    // Called directly, because setting the selection by message sends no change notification. It
    // also runs when there is no tab control.
    OnTabChanged();
}
