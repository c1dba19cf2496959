#pragma once
// The preview every module gives the host as its second window, built from
// the module's table of tabs (PreviewTabs): a tab control over the page
// area, one page per tab laid on that area, the page of the selected tab
// shown and loaded and the others stored, and what the table says showing a
// tab does (the main dialog's pages stored, the output document loaded and
// focused, the main dialog moved to its results, the sketches redrawn).
// Hidden tabs load when they are shown; the tab shown loads anew when the
// output of the data object changes (a calculation, a document read).
// Where the module's template has them, "bearbeiten" and "drucken" open and
// print the output document; they are shown on the output tab only.
//
// Written once over the module's page base (which keeps its data object)
// and its preview interface (which the data object and the main dialog
// reach it through). The module gives its pages, the output viewer, its
// main dialog, and drops its links with the data object when the window
// goes, so that nothing draws into a destroyed window.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "basedata/CBaseData.h"
#include "dialogkit/PreviewTabs.h"
#include "dialogkit/ShowTip.h"
#include "dialogkit/TabbedDlgLayout.h"
#include "frame/CRegSettings.h"
#include "frame/ModuleText.h"
#include "frame/ResultDocuments.h"
#include "graphics/CQuorvis2D.h"
#include "graphics/CQuorvis3D.h"
#include "lingora/lingora.h"
#include "ui/CButtonST.h"
#include "ui/CDlgBase.h"
#include "ui/CRichTextViewer.h"
#include "win/CTabCtrl.h"

// What tells one module's preview from another's beside its pages.
struct PreviewShape {
    UINT templateId;
    int tab;                 // control id of the tab control
    int area;                // control id of the control that marks the page area (hidden unless it is a page)
    int edit, print;         // control ids of "bearbeiten" and "drucken"; 0 where the template has none
    const char* dictionary;  // the module's translation dictionary, e.g. "kostra_i_stov"
    const char* context;     // the preview's translation context
    std::span<const PreviewTab> tabs;     // in tab order
    std::optional<MainDlgInsets> insets;  // fixed pixel insets; none: measured from the template (MainDlgLayout)
    int mainResultsTab;      // the main dialog's tab a kMainToResults tab moves it to
    bool focusFirstPage;     // the page of the first tab takes the focus when the preview opens
    bool pagesInTabControl = false;  // the pages are children of the tab control, not of the preview
};

// The pictures of the output buttons, where the module registers them.
inline constexpr UINT kPreviewEditBitmap = 180;
inline constexpr UINT kPreviewPrintBitmap = 181;

// A preview's dialog template with "bearbeiten", "drucken" and the tab
// control at the places given (x, y, width, height in dialog units) and the
// hidden page area: a child of cx by 216 units in "MS Sans Serif" 8.
// Registered once.
struct PreviewBox {
    int x, y, cx, cy;
};
void RegisterButtonsPreviewTemplate(const PreviewShape& shape, int cx, PreviewBox edit, PreviewBox print,
                                    PreviewBox tab, PreviewBox area);

// The pages of a preview whose pages are its views, held directly: the
// sketch in plan, the sketch in 3D and the output document, all three on
// the 3D view's place, which marks the page area.
struct PreviewSketchViews {
    static constexpr int kTabId = 26005;
    static constexpr int kView2DId = 3500;
    static constexpr int kView3DId = 3501;
    static constexpr int kRtfId = 3502;

    // The template, cx by cy dialog units: the tab control 4 units inside,
    // the two views below its tab strip. Registered once, with the window
    // classes of the graph controls.
    static void RegisterTemplate(UINT templateId, int cx, int cy);
    void Exchange(CDataExchange* dx);
    // The document view made on the 3D view's place, above the others.
    void MakeDocument(CWnd& preview);
    // The view of a tab's kind; null for a kind without one.
    CWnd* PageOf(ModulePreviewDialog::Tab kind);
    // The graph controls told their rectangles; the 3D control is told the
    // document's too, as the three share it.
    void TellRects(CWnd& preview);

    CQuorvis2D m_view2D;
    CQuorvis3D m_view3D;
    CRichTextViewer m_rtf;
};

template <class PageBase, class Window>
class CPreviewTabsDlg : public PageBase, public Window {
public:
    explicit CPreviewTabsDlg(const PreviewShape& shape, CWnd* parent = nullptr)
        : PageBase(shape.templateId, parent), m_tabs(shape.tabs), m_shape(shape) {}
    ~CPreviewTabsDlg() override { ListPreview(this, false); }

    // Stores the data object and hands it to the pages that take one; null
    // lets go of the data (its links to this preview go too).
    void AttachData(CBaseData* data) override {
        if (!data) ForgetLinks();
        PageBase::AttachData(data);
        ForEachPage([data](CWnd& page, int) {
            if (auto* p = dynamic_cast<CDlgBase*>(&page)) p->AttachData(data);
        });
    }

    BOOL OnInitDialog() override {
        PageBase::OnInitDialog();
        ListPreview(this, true);
        LINGORA_HWNDTranslate("QVI Eingabe", m_shape.dictionary, m_shape.context, this->m_hWnd);
        CreatePages();
        CWnd* const area = this->GetDlgItem(m_shape.area);
        bool areaIsPage = false;
        ForEachPage([&](CWnd& page, int) { areaIsPage = areaIsPage || (area && page.m_hWnd == area->m_hWnd); });
        if (area && !areaIsPage) area->ShowWindow(SW_HIDE);
        // The pages and the buttons lie above the tab control.
        std::vector<CWnd*> above;
        ForEachPage([&](CWnd& page, int) { above.push_back(&page); });
        if (m_shape.edit) above.push_back(&m_btnEdit);
        if (m_shape.print) above.push_back(&m_btnPrint);
        for (CWnd* w : above)
            if (w->m_hWnd) ::SetWindowPos(w->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        for (int t = 0; t < m_tabs.Count(); ++t) m_tab.InsertItem(t, Translate(m_tabs.At(t)->title).c_str());
        m_tab.SetCurSel(0);
        OnPagesMade();
        RecalcLayout();
        ShowCurrentPage(TRUE);
        if (m_shape.focusFirstPage)
            if (CWnd* first = PageOf(static_cast<ModulePreviewDialog::Tab>(m_tabs.KindAt(0)))) first->SetFocus();
        if (m_shape.edit) {
            if (LoadBitmapResource(&m_editBitmap, kPreviewEditBitmap)) m_btnEdit.SetBitmap(m_editBitmap);
            m_btnEdit.SetWindowText(Translate("bearbeiten").c_str());
        }
        if (m_shape.print) {
            if (LoadBitmapResource(&m_printBitmap, kPreviewPrintBitmap)) m_btnPrint.SetBitmap(m_printBitmap);
            m_btnPrint.SetWindowText(Translate("drucken").c_str());
        }
        return TRUE;
    }
    void DoDataExchange(CDataExchange* dx) override {
        PageBase::DoDataExchange(dx);
        DDX_Control(dx, m_shape.tab, m_tab);
        if (m_shape.edit) DDX_Control(dx, m_shape.edit, m_btnEdit);
        if (m_shape.print) DDX_Control(dx, m_shape.print, m_btnPrint);
    }
    void OnOK() override {}
    void OnCancel() override {}
    void OnSize(UINT type, int cx, int cy) override {
        PageBase::OnSize(type, cx, cy);
        RecalcLayout();
    }
    void OnDestroy() override {
        ListPreview(this, false);
        ForgetLinks();
        PageBase::OnDestroy();
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (HIWORD(wParam) == BN_CLICKED && m_shape.edit && LOWORD(wParam) == m_shape.edit) {
            OnEdit();
            return TRUE;
        }
        if (HIWORD(wParam) == BN_CLICKED && m_shape.print && LOWORD(wParam) == m_shape.print) {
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

    // The preview's interface, by the kinds of the tabs: the kind shown, a
    // selection the main dialog asks for (nothing for the tab shown or a
    // kind the table lacks), the kind last left for the result tab, and the
    // data object that goes.
    int SelectedTab() const override { return m_tabs.KindAt(CurrentTab()); }
    void SelectTab(int kind, int flag) override {
        const int tab = m_tabs.IndexOf(static_cast<ModulePreviewDialog::Tab>(kind));
        if (!m_tab.m_hWnd || tab < 0 || !m_tabs.Select(m_tab.GetCurSel(), tab)) return;
        m_tab.SetCurSel(tab);
        ShowCurrentPage(flag);
    }
    int LastTab() const override { return m_tabs.KindAt(m_tabs.LastTab()); }
    void ForgetData(const CBaseData* data) override {
        if (data && this->m_pData == data) this->m_pData = nullptr;
    }
    // The tab shown, when the output of the data object it shows changed
    // since the tab was shown: the output document loaded anew, the
    // sketches of a tab that redraws redrawn. The main dialog's pages are
    // not stored first: they show the data as it was read or calculated.
    void OutputChanged(const CBaseData& data) override {
        CBaseData* const shown = this->m_pData;
        if (shown != &data || !m_tab.m_hWnd || data.OutputChanges() == m_shownChanges) return;
        const int tab = CurrentTab();
        CRichTextViewer& viewer = OutputViewer();
        if (m_tabs.Does(tab, PreviewTab::kLoadsDocument) && viewer.m_hWnd) shown->ShowOutput(&viewer);
        if (m_tabs.Does(tab, PreviewTab::kRedraws)) {
            this->Invalidate(TRUE);
            this->UpdateWindow();
            shown->Redraw(0);
        }
        m_shownChanges = shown->OutputChanges();
    }

    // The page of the selected tab shown and loaded, the others stored, its
    // tip handed on; then what the table says showing the tab does.
    void ShowCurrentPage(BOOL flag = TRUE) {
        const int tab = CurrentTab();
        if (g_showRtfTip) {
            const std::string tip = m_tabs.Tip(tab);
            if (!tip.empty()) g_showRtfTip(Translate(tip).c_str());
        }
        // Every other page stores what it shows before the page of the tab
        // loads, so that it shows what the page left holds.
        ForEachPage([&](CWnd& page, int t) {
            if (!page.m_hWnd || t == tab) return;
            page.ShowWindow(SW_HIDE);
            if (auto* dialog = dynamic_cast<CDialog*>(&page)) dialog->UpdateData(TRUE);
            if (m_tabs.Does(t, PreviewTab::kEnabledOnlyShown)) page.EnableWindow(FALSE);
        });
        ForEachPage([&](CWnd& page, int t) {
            if (!page.m_hWnd || t != tab) return;
            page.ShowWindow(SW_SHOW);
            if (auto* dialog = dynamic_cast<CDialog*>(&page)) dialog->UpdateData(FALSE);
            if (m_tabs.Does(t, PreviewTab::kEnabledOnlyShown)) page.EnableWindow(TRUE);
        });
        OnPagesShown(tab);
        CBaseData* const data = this->m_pData;
        ModuleMainDialog* const main = MainDialog();
        if (m_tabs.Does(tab, PreviewTab::kStoresMainPages) && main) main->ExchangeAllPages(TRUE);
        CRichTextViewer& viewer = OutputViewer();
        if (m_tabs.Does(tab, PreviewTab::kColoursDocument) && viewer.m_hWnd) {
            int colour = kDefaultColour;
            g_RegSettings.GetRegInt("", kColourName, colour, kDefaultColour);
            viewer.SetBackColor(static_cast<COLORREF>(colour));
        }
        if (m_tabs.Does(tab, PreviewTab::kLoadsDocument) && viewer.m_hWnd && data) data->ShowOutput(&viewer);
        if (m_tabs.Does(tab, PreviewTab::kFocusesDocument) && viewer.m_hWnd) viewer.SetFocus();
        if (m_tabs.Does(tab, PreviewTab::kMainToResults) && flag && main) main->SelectTab(m_shape.mainResultsTab);
        UpdateButtons(tab);
        if (m_tabs.Does(tab, PreviewTab::kRedraws)) {
            this->Invalidate(TRUE);
            this->UpdateWindow();
            if (data) data->Redraw(0);
        }
        // What the tab shows now belongs to the data's output as it stands.
        if (data) m_shownChanges = data->OutputChanges();
    }
    // Selects the tab at the index and shows its page, also when it is shown already.
    void SelectPage(int tab) {
        if (!m_tab.m_hWnd) return;
        m_tab.SetCurSel(tab);
        ShowCurrentPage(TRUE);
    }
    // "bearbeiten" and "drucken" shown only for the output tab.
    virtual void UpdateButtons(int tab) {
        const int show = m_tabs.ShowsOutputButtons(tab) ? SW_SHOW : SW_HIDE;
        if (m_btnEdit.m_hWnd) m_btnEdit.ShowWindow(show);
        if (m_btnPrint.m_hWnd) m_btnPrint.ShowWindow(show);
    }
    // The tab control and the page area follow the preview's size; every
    // page lies on the area.
    void RecalcLayout() {
        CWnd* const area = this->GetDlgItem(m_shape.area);
        if (!area) return;
        std::vector<CWnd*> pages;
        ForEachPage([&](CWnd& page, int) { pages.push_back(&page); });
        const MainDlgInsets* const insets = m_shape.insets ? &*m_shape.insets : nullptr;
        if (!m_shape.pagesInTabControl) {
            m_layout.Recalc(*this, m_tab, *area, pages, insets);
        } else {
            // The area's place inside the tab control.
            m_layout.Recalc(*this, m_tab, *area, {}, insets);
            if (!m_tab.m_hWnd || !area->m_hWnd) return;
            CRect place;
            GetChildRect(m_tab.m_hWnd, area->m_hWnd, &place);
            for (CWnd* page : pages)
                if (page->m_hWnd)
                    page->SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(),
                                       SWP_NOZORDER | SWP_NOACTIVATE);
        }
        OnPagesPlaced();
    }
    // The output document shown opened in its program, or printed: the one
    // the look at the position wrote (LookingAtPosition).
    void OnEdit() {
        if (!this->m_pData) return;
        const LookingAtPosition looking(*this->m_pData);
        OpenResultDocument(this->m_pData->GetOutputFileName());
    }
    void OnPrint() {
        if (!this->m_pData) return;
        const LookingAtPosition looking(*this->m_pData);
        PrintDocument(this->m_pData->GetOutputFileName().c_str());
    }

    // The background of the output document: the colour setting "rgb3"
    // (0x00BBGGRR) under the product key, white when there is none.
    static constexpr const char* kColourName = "rgb3";
    static constexpr int kDefaultColour = 0xFFFFFF;

    CTabCtrl m_tab;
    CButtonST m_btnEdit;
    CButtonST m_btnPrint;
    PreviewTabs m_tabs;
    MainDlgLayout m_layout;

protected:
    // The pages made (the ones that are not controls of the template).
    virtual void CreatePages() = 0;
    // The page of a tab's kind; null for a kind without one.
    virtual CWnd* PageOf(ModulePreviewDialog::Tab kind) = 0;
    // The viewer of the output document.
    virtual CRichTextViewer& OutputViewer() = 0;
    // The main dialog of the data object shown; null where there is none.
    virtual ModuleMainDialog* MainDialog() const { return nullptr; }
    // This preview's windows taken from the data object, when they are the
    // data object's, so that nothing draws into a destroyed window; the
    // module's destructor calls it too.
    virtual void ForgetLinks() = 0;
    // The pages exist and the first tab is selected; nothing is shown yet.
    virtual void OnPagesMade() {}
    // The pages lie on the page area.
    virtual void OnPagesPlaced() {}
    // The page of the tab (index) is shown and the others hidden; what the
    // table says showing it does comes next.
    virtual void OnPagesShown(int tab) { (void)tab; }

    // The selected tab's index; -1 without the tab control.
    int CurrentTab() const { return m_tab.m_hWnd ? m_tab.GetCurSel() : -1; }
    std::string Translate(std::string_view german) const {
        return ::Translate({"QVI Eingabe", m_shape.dictionary, m_shape.context}, german);
    }
    const PreviewShape& Shape() const { return m_shape; }

private:
    // The page of every tab that has one, with the tab's index.
    template <class Fn>
    void ForEachPage(Fn fn) {
        for (int t = 0; t < m_tabs.Count(); ++t)
            if (CWnd* page = PageOf(static_cast<ModulePreviewDialog::Tab>(m_tabs.KindAt(t)))) fn(*page, t);
    }

    const PreviewShape m_shape;
    // The data's count of output changes when the tab shown was shown or loaded.
    unsigned long m_shownChanges = 0;
    CBitmap m_editBitmap;
    CBitmap m_printBitmap;
};

// A preview whose pages are its views (PreviewSketchViews), on its
// template of cx by cy dialog units: the views exchanged with the
// preview, the document made, each tab's view and the views told their
// rectangles once laid out. The module links its data object and takes
// its views from it again (ForgetLinks).
template <class PageBase, class Window>
class CSketchViewsPreviewDlg : public CPreviewTabsDlg<PageBase, Window>, public PreviewSketchViews {
public:
    CSketchViewsPreviewDlg(const PreviewShape& shape, int cx, int cy, CWnd* parent)
        : CPreviewTabsDlg<PageBase, Window>(shape, parent) {
        RegisterTemplate(shape.templateId, cx, cy);
    }

    void DoDataExchange(CDataExchange* dx) override {
        CPreviewTabsDlg<PageBase, Window>::DoDataExchange(dx);
        Exchange(dx);
    }

protected:
    void CreatePages() override { MakeDocument(*this); }
    CWnd* PageOf(ModulePreviewDialog::Tab kind) override { return PreviewSketchViews::PageOf(kind); }
    CRichTextViewer& OutputViewer() override { return m_rtf; }
    void OnPagesPlaced() override { TellRects(*this); }
};
