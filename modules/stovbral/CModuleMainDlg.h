#pragma once
// The shell of the tabbed main dialog the stairs and the corbel module
// share, written once over the module's data type: the data object, the tab
// control, the variable page first and the results page last, with the
// module's own pages between them. The shell lays the pages over the hidden
// page area, follows the dialog's size, turns a click on a tab into
// OnTabChanged, shows the page of the tab chosen and stores the others, and
// hands each page's help tip to the host. What a module adds comes through
// three hooks: its pages made, its page of a tab, and that page's exchange.
#include <string>
#include <string_view>

#include "dialogs/CDlgVarDef.h"
#include "frame/InterfaceCallDoc.h"
#include "helpers/CResizeCtrl.h"
#include "lingora/lingora.h"
#include "stovbral/CCommonResultsDlg.h"
#include "ui/CMainDlgBase.h"
#include "win/CTabCtrl.h"

class CQVIGridCtrl;

// What tells one module's main dialog from the other's.
struct ModuleMainDlgShape {
    UINT templateId;
    int tabs;                  // the number of tabs, the results tab last
    int tabControl;            // control id of the tab control
    int area;                  // control id of the hidden page area
    const char* textModule;    // the module's translation dictionary, e.g. "kostra_i_stov"
    const char* context;       // the dialog's translation context
    const char* const* tips;   // the help tip of each tab, in tab order
    const char* const* titles; // the titles of tabs 1 to tabs - 1; tab 0 is the variable table's
    std::string (*translate)(std::string_view context, std::string_view german);
    TYPE_SHOWRTFTIP* showTip;  // the module's help-tip routine
};

// The dialog template of a main dialog, registered once: a child in "MS Sans
// Serif" of cx by cy units, the tab control and the hidden page area at the
// places given (x, y, width, height in dialog units).
struct ModuleMainDlgBox {
    int x, y, cx, cy;
};
void RegisterModuleMainDlgTemplate(const ModuleMainDlgShape& shape, int cx, int cy, ModuleMainDlgBox tab,
                                   ModuleMainDlgBox area);

// The cell of the grid selected and the grid focused; a grid without a window is left alone.
void FocusModuleGridCell(CQVIGridCtrl* grid, int row, int column);

template <class Data>
class CModuleMainDlg : public CMainDlgBase {
public:
    explicit CModuleMainDlg(const ModuleMainDlgShape& shape) : CMainDlgBase(shape.templateId), m_shape(shape) {
        m_varPage.SetData(&m_data);
        static_cast<CDlgBase&>(m_resuPage).AttachData(&m_data);
        m_resuPage.SetShowTip(shape.showTip);
    }

    void DoDataExchange(CDataExchange* dx) override {
        CMainDlgBase::DoDataExchange(dx);
        DDX_Control(dx, m_shape.tabControl, m_tab);
    }

    // The texts translated, the pages made and laid above the tab control,
    // hidden until their tab is shown, and the tabs titled.
    BOOL OnInitDialog() override {
        CMainDlgBase::OnInitDialog();
        LINGORA_HWNDTranslate("QVI Eingabe", m_shape.textModule, m_shape.context, m_hWnd);
        m_varPage.Create(CDlgVarDef::IDD, this);
        CreatePages();
        m_resuPage.Create(this);
        for (int t = 0; t < m_shape.tabs; ++t)
            if (CWnd* page = PageOf(t); page->m_hWnd) {
                ::SetWindowPos(page->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
                page->ShowWindow(SW_HIDE);
            }
        m_tab.InsertItem(0, m_data.GetVarTableTitle().c_str());
        for (int t = 1; t < m_shape.tabs; ++t)
            m_tab.InsertItem(t, m_shape.translate(m_shape.context, m_shape.titles[t - 1]).c_str());
        RecalcLayout();
        return FALSE;
    }
    void OnOK() override {}
    void OnCancel() override {}
    void OnSize(UINT type, int cx, int cy) override {
        CMainDlgBase::OnSize(type, cx, cy);
        RecalcLayout();
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header && header->idFrom == static_cast<UINT_PTR>(m_shape.tabControl) && header->code == TCN_SELCHANGE) {
            OnTabChanged();
            if (result) *result = 0;
            return TRUE;
        }
        return CMainDlgBase::OnNotify(wParam, lParam, result);
    }
    // The tab control and the page area follow the dialog; the pages lie on the area.
    void RecalcLayout() {
        if (!m_tab.m_hWnd) return;
        CWnd* area = GetDlgItem(m_shape.area);
        if (!area) return;
        if (m_resizer.GetCount() == 0) {
            m_resizer.Add(m_tab.m_hWnd, 0, 0, 100, 100, 2, 2, -2, -2);
            m_resizer.Add(area->m_hWnd, 0, 0, 100, 100, 4, 23, -4, -4);
        }
        CRect client;
        GetClientRect(&client);
        m_resizer.Resize(client);
        CRect place;
        GetChildRect(m_hWnd, area->m_hWnd, &place);
        for (int t = 0; t < m_shape.tabs; ++t)
            if (CWnd* page = PageOf(t); page->m_hWnd)
                page->SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(),
                                   SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The selected tab; -1 without the tab control.
    int GetCurrentTab() const { return m_tab.m_hWnd ? m_tab.GetCurSel() : -1; }

    Data m_data;  // first, so that it goes last
    CTabCtrl m_tab;
    CDlgVarDef m_varPage;
    CCommonResultsDlg m_resuPage;
    CResizeCtrl m_resizer;

protected:
    // The module's pages between the variable page and the results page made.
    virtual void CreatePages() = 0;
    // The module's page of a tab between the first and the last; null for another tab.
    virtual CWnd* ModulePage(int tab) = 0;
    // The module's page of such a tab with the data (TRUE: the controls into
    // the data); a page without a window does nothing.
    virtual void ExchangeModulePage(int tab, BOOL save) = 0;

    int ResultsTab() const { return m_shape.tabs - 1; }
    // The page of a tab; null for none of the dialog's tabs.
    CWnd* PageOf(int tab) {
        if (tab == 0) return &m_varPage;
        if (tab == ResultsTab()) return &m_resuPage;
        return ModulePage(tab);
    }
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
        for (int t = 0; t < m_shape.tabs; ++t) ExchangePage(t, save);
        return result;
    }
    // The page of the tab shown and loaded, its tip handed on unless it is
    // the results tab (the results hand theirs on once calculated); every
    // other page hidden and stored.
    void ShowPageOf(int tab) {
        for (int t = 0; t < m_shape.tabs; ++t) {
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
        if (m_shape.showTip && *m_shape.showTip)
            (*m_shape.showTip)(m_shape.translate(m_shape.context, m_shape.tips[tab]).c_str());
    }
    static bool Shown(const CWnd& page) { return page.m_hWnd && (page.GetStyle() & WS_VISIBLE); }

private:
    const ModuleMainDlgShape m_shape;
};
