#pragma once
// The shell of the preview the stairs and the corbel module share, written
// once over the module's page base and its preview interface: the tab
// control with its four pages (3D view, 2D view, output document, result
// sketch) over the hidden page area, the buttons that open and print the
// output document, shown on the output tab only, and the tab logic of
// PreviewTabs. The page of the selected tab is shown and loaded, the others
// stored; the output tab stores the main dialog's pages and loads the output
// document, the result tab stores them and, when asked, moves the main
// dialog to its results. The module gives its pages, the output viewer and
// the graph controls it registers with the data object, and lets them go.
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "basedata/CBaseData.h"
#include "dialogkit/PreviewTabs.h"
#include "frame/CRegSettings.h"
#include "frame/InterfaceCallDoc.h"
#include "frame/ResultDocuments.h"
#include "helpers/CResizeCtrl.h"
#include "lingora/lingora.h"
#include "ui/CButtonST.h"
#include "ui/CRichTextViewer.h"
#include "win/CTabCtrl.h"

// What tells one module's preview from the other's.
struct ModulePreviewShape {
    UINT templateId;
    int edit, print, tab, area;  // control ids: the two buttons, the tab control, the hidden page area
    const char* textModule;      // the module's translation dictionary, e.g. "kostra_i_stov"
    const char* context;         // the preview's translation context
    std::string (*translate)(std::string_view context, std::string_view german);
    TYPE_SHOWRTFTIP* showTip;    // the module's help-tip routine
};

// The preview's dialog template, registered once: a child of cx by 216
// units, the two buttons and the tab control at the places given (x, y,
// width, height in dialog units) and the hidden page area.
struct ModulePreviewBox {
    int x, y, cx, cy;
};
void RegisterModulePreviewTemplate(const ModulePreviewShape& shape, int cx, ModulePreviewBox edit,
                                   ModulePreviewBox print, ModulePreviewBox tab);

template <class PageBase, class Window>
class CModulePreviewDlg : public PageBase, public Window {
    // The module's data type, as the page base holds it.
    using Data = std::remove_pointer_t<decltype(std::declval<PageBase&>().m_pData)>;

public:
    static constexpr UINT kEditBitmap = 180;
    static constexpr UINT kPrintBitmap = 181;

    // The tips of the four tabs, in tab order, before translation.
    CModulePreviewDlg(const ModulePreviewShape& shape, const char* const tips[PreviewTabs::kTabs])
        : PageBase(shape.templateId), m_tabs(tips), m_shape(shape) {}

    // Stores the data object and hands it to the four pages; null lets go
    // of the data (its links to this preview go too).
    void AttachData(CBaseData* data) override {
        if (!data) ForgetLinks();
        PageBase::AttachData(data);
        for (int t = 0; t < PreviewTabs::kTabs; ++t) PreviewPage(t)->AttachData(data);
    }

    BOOL OnInitDialog() override {
        PageBase::OnInitDialog();
        LINGORA_HWNDTranslate("QVI Eingabe", m_shape.textModule, m_shape.context, this->m_hWnd);
        if (CWnd* area = this->GetDlgItem(m_shape.area)) area->ShowWindow(SW_HIDE);
        CreatePages();
        // The pages and the buttons lie above the tab control.
        for (CWnd* w : {static_cast<CWnd*>(PreviewPage(0)), static_cast<CWnd*>(PreviewPage(1)),
                        static_cast<CWnd*>(PreviewPage(2)), static_cast<CWnd*>(PreviewPage(3)),
                        static_cast<CWnd*>(&m_btnEdit), static_cast<CWnd*>(&m_btnPrint)})
            if (w->m_hWnd) ::SetWindowPos(w->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        const char* texts[PreviewTabs::kTabs] = {"3D - Ansicht", "2D - Ansicht", "Vorschau Ausgabe",
                                                 "Ergebnis Ausgabe"};
        for (int t = 0; t < PreviewTabs::kTabs; ++t) m_tab.InsertItem(t, translate(texts[t]).c_str());
        m_tab.SetCurSel(PreviewTabs::kTab3D);
        RecalcLayout();
        ShowCurrentPage(TRUE);
        PreviewPage(PreviewTabs::kTab3D)->SetFocus();
        if (LoadBitmapResource(&m_editBitmap, kEditBitmap)) m_btnEdit.SetBitmap(m_editBitmap);
        if (LoadBitmapResource(&m_printBitmap, kPrintBitmap)) m_btnPrint.SetBitmap(m_printBitmap);
        m_btnEdit.SetWindowText(translate("bearbeiten").c_str());
        m_btnPrint.SetWindowText(translate("drucken").c_str());
        return TRUE;
    }
    void DoDataExchange(CDataExchange* dx) override {
        PageBase::DoDataExchange(dx);
        DDX_Control(dx, m_shape.tab, m_tab);
        DDX_Control(dx, m_shape.edit, m_btnEdit);
        DDX_Control(dx, m_shape.print, m_btnPrint);
    }
    void OnOK() override {}
    void OnCancel() override {}
    void OnSize(UINT type, int cx, int cy) override {
        PageBase::OnSize(type, cx, cy);
        RecalcLayout();
    }
    void OnDestroy() override {
        ForgetLinks();
        PageBase::OnDestroy();
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == m_shape.edit) {
            OnEdit();
            return TRUE;
        }
        if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == m_shape.print) {
            OnPrint();
            return TRUE;
        }
        return PageBase::OnCommand(wParam, lParam);
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header && header->idFrom == static_cast<UINT_PTR>(m_shape.tab) && header->code == TCN_SELCHANGE) {
            // A click changes the tab without touching the last tab.
            ShowCurrentPage(TRUE);
            if (result) *result = 0;
            return TRUE;
        }
        return PageBase::OnNotify(wParam, lParam, result);
    }

    // The preview's interface: a selection the main dialog asks for, and the
    // tab the preview last left for its result tab.
    void SelectTab(int tab, int flag) override {
        if (!m_tab.m_hWnd || !m_tabs.Select(m_tab.GetCurSel(), tab)) return;
        m_tab.SetCurSel(tab);
        ShowCurrentPage(flag);
    }
    int LastTab() const override { return m_tabs.LastTab(); }

    // The page of the selected tab shown and loaded, the others stored, its
    // tip handed on; the output tab loads the output document, the result
    // tab with the flag set moves the main dialog to its results; the data
    // redraws.
    void ShowCurrentPage(BOOL flag) {
        const int tab = CurrentTab();
        if (m_shape.showTip && *m_shape.showTip) {
            const std::string tip = m_tabs.Tip(tab);
            if (!tip.empty()) (*m_shape.showTip)(translate(tip).c_str());
        }
        for (int t = 0; t < PreviewTabs::kTabs; ++t) {
            PageBase* page = PreviewPage(t);
            if (!page->m_hWnd) continue;
            page->ShowWindow(t == tab ? SW_SHOW : SW_HIDE);
            page->UpdateData(t == tab ? FALSE : TRUE);
        }
        Data* const data = this->m_pData;
        auto* const main = data ? data->m_pMainDlg : nullptr;
        if (tab == PreviewTabs::kTabOutput) {
            if (main) main->ExchangeAllPages(TRUE);
            int colour = 0xFFFFFF;
            g_RegSettings.GetRegInt("", "rgb3", colour, 0xFFFFFF);
            CRichTextViewer& viewer = OutputViewer();
            viewer.SetBackColor(static_cast<COLORREF>(colour));
            if (data) data->ShowOutput(&viewer);
            if (viewer.m_hWnd) viewer.SetFocus();
        } else if (tab == PreviewTabs::kTabResult && main) {
            main->ExchangeAllPages(TRUE);
            if (flag) main->SelectTab(Data::kTabResu);
        }
        UpdateButtons(tab);
        this->Invalidate(TRUE);
        this->UpdateWindow();
        if (data) data->Redraw(0);
    }
    // "bearbeiten" and "drucken" shown only for the output tab.
    virtual void UpdateButtons(int tab) {
        const int show = PreviewTabs::ShowsOutputButtons(tab) ? SW_SHOW : SW_HIDE;
        if (m_btnEdit.m_hWnd) m_btnEdit.ShowWindow(show);
        if (m_btnPrint.m_hWnd) m_btnPrint.ShowWindow(show);
    }
    void RecalcLayout() {
        CWnd* const pages[PreviewTabs::kTabs] = {PreviewPage(0), PreviewPage(1), PreviewPage(2), PreviewPage(3)};
        PreviewTabs::Layout(*this, m_resizer, m_tab, this->GetDlgItem(m_shape.area), pages);
    }
    // The output document opened in its program, or printed.
    void OnEdit() {
        if (this->m_pData) OpenResultDocument(this->m_pData->GetOutputFileName());
    }
    void OnPrint() {
        if (this->m_pData) PrintDocument(this->m_pData->GetOutputFileName().c_str());
    }

    CTabCtrl m_tab;
    CButtonST m_btnEdit;
    CButtonST m_btnPrint;
    PreviewTabs m_tabs;
    CResizeCtrl m_resizer;

protected:
    // The four pages made, in tab order.
    virtual void CreatePages() = 0;
    // The page of a tab (PreviewTabs::Tab).
    virtual PageBase* PreviewPage(int tab) = 0;
    // The viewer of the output page.
    virtual CRichTextViewer& OutputViewer() = 0;
    // The module's own graph controls taken from the data object.
    virtual void ForgetModuleLinks() {}

    // The selected tab; -1 without the tab control.
    int CurrentTab() const { return m_tab.m_hWnd ? m_tab.GetCurSel() : -1; }
    // This preview's controls taken from the data object, when it is the
    // data object's preview, so that nothing draws into a destroyed window.
    void ForgetLinks() {
        Data* const data = this->m_pData;
        if (!data || data->m_pPreviewDlg != static_cast<Window*>(this)) return;
        data->m_pPreviewDlg = nullptr;
        data->m_pResultGraph = nullptr;
        data->m_p3DGraph = nullptr;
        ForgetModuleLinks();
    }
    std::string translate(std::string_view german) const { return m_shape.translate(m_shape.context, german); }

private:
    const ModulePreviewShape m_shape;
    CBitmap m_editBitmap;
    CBitmap m_printBitmap;
};
