#pragma once
// The main dialog the stairs and the corbel module share, written once over
// the module's data type on the tabbed shell: the data object, the variable
// page first and the results page last, with the module's own pages between
// them. A tab change shows the page of the tab chosen and stores the others,
// and hands each page's help tip to the host. What a module adds comes
// through three hooks: its pages made, its page of a tab, and that page's
// exchange.
#include "dialogkit/CTabbedShellDlg.h"
#include "dialogs/CDlgVarDef.h"
#include "frame/InterfaceCallDoc.h"
#include "lingora/lingora.h"
#include "dialogkit/CCommonResultsDlg.h"

class CQVIGridCtrl;

// What tells one module's main dialog from the other's: the shell's shape
// (the results tab last) and the help tips.
struct ModuleMainDlgShape {
    TabbedShellShape shell;
    const char* const* tips;   // the help tip of each tab, in tab order
    TYPE_SHOWRTFTIP* showTip;  // the module's help-tip routine
};

// The cell of the grid selected and the grid focused; a grid without a window is left alone.
void FocusModuleGridCell(CQVIGridCtrl* grid, int row, int column);

template <class Data>
class CModuleMainDlg : public CTabbedShellDlg {
public:
    // The tab control keeps 2 pixels from every side of the dialog, the page
    // area 4 from the sides and the bottom and 23 from the top.
    static constexpr MainDlgInsets kInsets = {2, 4, 23};

    explicit CModuleMainDlg(const ModuleMainDlgShape& shape)
        : CTabbedShellDlg(shape.shell, kInsets), m_tips(shape.tips), m_showTip(shape.showTip) {
        BindData(m_data);
        m_varPage.SetData(&m_data);
        static_cast<CDlgBase&>(m_resuPage).AttachData(&m_data);
        m_resuPage.SetShowTip(shape.showTip);
    }

    void OnOK() override {}
    void OnCancel() override {}
    // The page of a tab; null for none of the dialog's tabs.
    CWnd* PageOf(int tab) override {
        if (tab == 0) return &m_varPage;
        if (tab == ResultsTab()) return &m_resuPage;
        return ModulePage(tab);
    }

    Data m_data;  // first of the members here, so that it goes after the pages
    CDlgVarDef m_varPage;
    CCommonResultsDlg m_resuPage;

protected:
    // The variable page, the module's pages and the results page made.
    void CreatePages() override {
        m_varPage.Create(CDlgVarDef::IDD, this);
        CreateModulePages();
        m_resuPage.Create(this);
    }
    // Every page hidden until its tab is shown, and the layout made; no
    // control takes the focus.
    BOOL AfterPagesMade() override {
        for (int t = 0; t < TabCount(); ++t)
            if (CWnd* page = PageOf(t); page && page->m_hWnd) page->ShowWindow(SW_HIDE);
        RecalcLayout();
        return FALSE;
    }
    // The module's pages between the variable page and the results page made.
    virtual void CreateModulePages() = 0;
    // The module's page of a tab between the first and the last; null for another tab.
    virtual CWnd* ModulePage(int tab) = 0;
    // The module's page of such a tab with the data (TRUE: the controls into
    // the data); a page without a window does nothing.
    virtual void ExchangeModulePage(int tab, BOOL save) = 0;

    int ResultsTab() const { return TabCount() - 1; }
    // One page with the data; a page without a window does nothing.
    void ExchangePage(int tab, BOOL save) {
        if (tab == 0) {
            if (m_varPage.m_hWnd) m_varPage.UpdatePage(save);
        } else if (tab == ResultsTab()) {
            if (m_resuPage.m_hWnd) m_resuPage.UpdateData(save);
        } else {
            ExchangeModulePage(tab, save);
        }
    }
    // The dialog's own controls and every page with the data; the dialog's result.
    BOOL ExchangeEveryPage(BOOL save) {
        const BOOL result = m_hWnd ? UpdateData(save) : FALSE;
        for (int t = 0; t < TabCount(); ++t) ExchangePage(t, save);
        return result;
    }
    // The page of the tab shown and loaded, its tip handed on unless it is
    // the results tab (the results hand theirs on once calculated); every
    // other page hidden and stored.
    void ShowPageOf(int tab) {
        for (int t = 0; t < TabCount(); ++t) {
            CWnd* page = PageOf(t);
            if (t == tab) {
                if (t != ResultsTab()) ShowTip(t);
                if (page->m_hWnd) page->ShowWindow(SW_SHOW);
                ExchangePage(t, FALSE);
            } else {
                if (page->m_hWnd) page->ShowWindow(SW_HIDE);
                ExchangePage(t, TRUE);
            }
        }
    }
    void ShowTip(int tab) const {
        if (m_showTip && *m_showTip)
            (*m_showTip)(
                LINGORA_Translate("QVI Eingabe", Shape().dictionary, Shape().context, m_tips[tab]).c_str());
    }
    static bool Shown(const CWnd& page) { return page.m_hWnd && (page.GetStyle() & WS_VISIBLE); }

private:
    const char* const* m_tips;
    TYPE_SHOWRTFTIP* m_showTip;
};
