/*
 * Carries out the fixed opening sequence of a module's main dialog and leaves the variable parts
 * to virtual methods. OnInitDialog calls CreatePages, raises what PageOf returns, titles the tabs
 * and ends in AfterPagesMade. Later, size changes go to RecalcLayout and tab clicks to
 * OnTabChanged. The flag m_pagesMade separates the two phases, and the bound data object supplies
 * the first title and the default notes.
 */
#include "dialogkit/CTabbedShellDlg.h"

#include <vector>

#include "lingora/lingora.h"
#include "win/DialogBuilder.h"

namespace {

constexpr const char* kSection = "QVI Eingabe";

}  // namespace

void RegisterTabbedShellTemplate(const TabbedShellShape& shape, int cx, int cy, TabbedShellBox tab,
                                 TabbedShellBox area) {
    // The first registration under an id wins; a later call with another size or other boxes
    // changes nothing.
    if (win::FindDialogTemplate(shape.templateId)) return;
    win::DialogBuilder::Page(cx, cy)
        .Controls({
            win::Control("", shape.tabControl, "SysTabControl32", WS_TABSTOP, tab.x, tab.y, tab.cx, tab.cy),
            win::Hidden(win::LText("", shape.area, area.x, area.y, area.cx, area.cy)),
        })
        .Register(shape.templateId);
}

// The shape is copied, but its texts and title array are only pointed to, so they must outlive the
// dialog.
CTabbedShellDlg::CTabbedShellDlg(const TabbedShellShape& shape, std::optional<MainDlgInsets> insets)
    : CMainDlgBase(shape.templateId), m_shape(shape), m_insets(insets) {}

void CTabbedShellDlg::DoDataExchange(CDataExchange* dx) {
    CMainDlgBase::DoDataExchange(dx);
    DDX_Control(dx, m_shape.tabControl, m_tab);
}

BOOL CTabbedShellDlg::OnInitDialog() {
    CMainDlgBase::OnInitDialog();
    LINGORA_HWNDTranslate(kSection, m_shape.dictionary, m_shape.context, m_hWnd);
    // Hiding the area leaves its rectangle intact, and RecalcLayout still hands it to the layout.
    if (CWnd* area = GetDlgItem(m_shape.area)) area->ShowWindow(SW_HIDE);
    CreatePages();
    // Size messages may arrive before this point; RecalcLayout ignores them until the flag is set.
    m_pagesMade = true;
    // The pages lie above the tab control.
    for (int t = 0; t < m_shape.tabs; ++t)
        if (CWnd* page = PageOf(t); page && page->m_hWnd)
            ::SetWindowPos(page->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The title is read just once here, so BindData must come before the dialog is created, or tab
    // 0 stays blank.
    m_tab.InsertItem(0, m_pBaseData ? m_pBaseData->GetVarTableTitle().c_str() : "");
    for (int t = 1; t < m_shape.tabs; ++t)
        m_tab.InsertItem(t, LINGORA_Translate(kSection, m_shape.dictionary, m_shape.context, TabTitle(t)).c_str());
    return AfterPagesMade();
}

const char* CTabbedShellDlg::TabTitle(int tab) const {
    // The array starts at tab 1: tab 3 reads titles[2], and tab 0 gets an empty text.
    return m_shape.titles && tab >= 1 && tab < m_shape.tabs ? m_shape.titles[tab - 1] : "";
}

std::optional<std::string> CTabbedShellDlg::TabNote(int tab) {
    if (!m_pBaseData) return std::nullopt;
    return m_pBaseData->GetAnnotation(tab);
}

void CTabbedShellDlg::SetTabNote(int tab, const std::string& text) {
    if (m_pBaseData) m_pBaseData->SetAnnotation(tab, text);
}

void CTabbedShellDlg::RecalcLayout() {
    if (!m_pagesMade) return;
    CWnd* area = GetDlgItem(m_shape.area);
    if (!area) return;
    std::vector<CWnd*> pages;
    // Null pages stay in the list, so that a page's position remains its tab number.
    for (int t = 0; t < m_shape.tabs; ++t) pages.push_back(PageOf(t));
    m_layout.Recalc(*this, m_tab, *area, pages, m_insets ? &*m_insets : nullptr);
}

void CTabbedShellDlg::OnSize(UINT type, int cx, int cy) {
    CMainDlgBase::OnSize(type, cx, cy);
    RecalcLayout();
}

BOOL CTabbedShellDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // The id is compared as well as the code, so a selection change in another tab control goes to
    // the base class.
    if (header && header->idFrom == static_cast<UINT_PTR>(m_shape.tabControl) && header->code == TCN_SELCHANGE) {
        OnTabChanged();
        if (result) *result = 0;
        return TRUE;
    }
    return CMainDlgBase::OnNotify(wParam, lParam, result);
}
