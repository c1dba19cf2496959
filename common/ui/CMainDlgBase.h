#pragma once
// The base of every module's tabbed main dialog: it records its initial
// size, selects tabs through one call that ends in an overridable hook, and
// never closes on Enter or Escape (it lives embedded in a host window).
#include "win/CTabCtrl.h"
#include "win/CWnd.h"

class CMainDlgBase : public CDialog {
    DECLARE_DYNCREATE(CMainDlgBase)
public:
    CMainDlgBase() = default;
    explicit CMainDlgBase(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) {}

    // Records the size of the window rectangle; FALSE: no default focus asked for.
    BOOL OnInitDialog() override;
    // Enter and Escape never close the embedded main dialog.
    void OnOK() override {}
    void OnCancel() override {}
    // Runs after every tab selection through SelectTab; modules show the page
    // of the current tab here and exchange its data.
    virtual void OnTabChanged() {}

    void GetInitialSize(int* width, int* height) const;
    // A tab id for a CQVITabCtrl, an item index for a plain tab control. The
    // tab that is already current is not selected again and runs no hook,
    // except tab 0, which always does.
    void SelectTab(int tab, CTabCtrl* tabCtrl);

protected:
    int m_initialWidth = 0;
    int m_initialHeight = 0;
};
