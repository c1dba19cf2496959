#pragma once
// The main dialog of a module that owns its data object: the table of tabs
// (CTabTableDlg) with the data object and the variable page, which every
// such module has on its first tab, and the answers the data object asks of
// its main dialog (ModuleMainDialog, or the module's interface derived from
// it): the window, the selected tab, a tab selected as a click would, the
// variable page and every page exchanged with the data. The data object
// knows the dialog while it stands; a dialog that shows a document
// (ShowsDocument) is forgotten when it goes.
//
// The data object is a member of this base, so that it is made before and
// goes after the module's pages, which point to it. The data object keeps
// m_pMainDlg, a pointer to the module's main-dialog interface.
#include "dialogkit/CTabTableDlg.h"
#include "dialogkit/DialogLinks.h"
#include "dialogs/CDlgVarDef.h"

template <class Data, class MainLink = ModuleMainDialog>
class CModuleMainDlg : public CTabTableDlg, public MainLink {
public:
    ~CModuleMainDlg() override {
        if (m_data.m_pMainDlg == this) m_data.m_pMainDlg = nullptr;
        ShowsDocument(this, 0);
    }

    // MainLink
    CWnd* MainWindow() override { return this; }
    int GetCurrentTab() const override { return CTabTableDlg::GetCurrentTab(); }
    void SelectTab(int tab) override { CMainDlgBase::SelectTab(tab, &m_tab); }
    void UpdateVariablePage(int save) override {
        if (m_varPage.m_hWnd) m_varPage.UpdatePage(save);
    }
    int ExchangeAllPages(int save) override { return ExchangeEveryPage(save); }

    // m_tab and m_layout are the tabbed shell's.
    Data m_data;
    CDlgVarDef m_varPage;

protected:
    explicit CModuleMainDlg(const TabTableShape& shape) : CTabTableDlg(shape) {
        BindData(m_data);
        m_varPage.SetData(&m_data);
        m_data.m_pMainDlg = this;
    }
};
