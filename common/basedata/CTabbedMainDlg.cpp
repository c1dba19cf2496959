/*
 * Runs a dialog in which a tab control shows one of several page windows at a time. Bind hands
 * over the data object and the pages and has to come before OnInitDialog, which creates the pages,
 * fills the tabs and shows the selected one. After that, a tab change goes through OnNotify to
 * OnTabChanged, and a size change goes through OnSize to RecalcLayout. The index of a tab is also
 * the index of its page in m_pages.
 */
#include "basedata/CTabbedMainDlg.h"

#include <vector>

#include "frame/CRegSettings.h"
#include "lingora/lingora.h"

IMPLEMENT_DYNAMIC(CTabbedMainDlg, CMainDlgBase)

namespace {

constexpr const char* kSection = "QVI Eingabe";

}  // namespace

CTabbedMainDlg::CTabbedMainDlg(const char* dictionary, const char* context)
    : CMainDlgBase(IDD), m_dictionary(dictionary), m_context(context) {}

void CTabbedMainDlg::RegisterTemplate(int cx, int cy) {
    // The first registration stands; sizes passed later have no effect.
    if (win::FindDialogTemplate(IDD)) return;
    win::DialogTemplate t;
    t.cx = cx;
    t.cy = cy;
    t.style = WS_CHILD | DS_CONTROL | DS_SETFONT;
    t.fontFace = "MS Sans Serif";
    // Never shown: RecalcLayout hands this control to the layout as the area for the pages.
    win::DialogItem frame = win::LText("", kFrameId, 8, 22, cx - 16, cy - 28);
    frame.hidden = true;
    t.items = {
        frame,
        win::Control("", kTabId, "SysTabControl32", WS_TABSTOP, 4, 4, cx - 8, cy - 8),
    };
    win::RegisterDialogTemplate(AfxGetResourceHandle(), IDD, std::move(t));
}

void CTabbedMainDlg::Bind(CBaseData& data, const std::array<CWnd*, kTabs>& pages) {
    // Only pointers are kept, so the data object and the pages must outlive their use here.
    m_pBaseData = &data;
    m_pages = pages;
}

void CTabbedMainDlg::DoDataExchange(CDataExchange* dx) {
    CMainDlgBase::DoDataExchange(dx);
    DDX_Control(dx, kTabId, m_tab);
}

// Null for an index out of range, such as the -1 of a tab control without selection; a slot may be
// null too, so callers test the result.
CWnd* CTabbedMainDlg::PageOf(int tab) { return tab >= 0 && tab < kTabs ? m_pages[tab] : nullptr; }

BOOL CTabbedMainDlg::OnInitDialog() {
    CMainDlgBase::OnInitDialog();
    LINGORA_HWNDTranslate(kSection, m_dictionary, m_context, m_hWnd);
    if (CWnd* frame = GetDlgItem(kFrameId)) frame->ShowWindow(SW_HIDE);
    CreatePages();
    // The pages lie above the tab control.
    for (int t = 0; t < kTabs; ++t)
        if (CWnd* page = PageOf(t); page && page->m_hWnd)
            ::SetWindowPos(page->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    m_tab.InsertItem(kTabVar, m_pBaseData ? m_pBaseData->GetVarTableTitle().c_str() : "");
    const char* texts[] = {"Steuerwerte", "System", "Belastung", "Ergebnisse"};
    // Inserted at i + 1, behind the variable table's tab, to match the page order.
    for (int i = 0; i < 4; ++i)
        m_tab.InsertItem(i + 1, LINGORA_Translate(kSection, m_dictionary, m_context, texts[i]).c_str());
    // Inserting tabs sends no TCN_SELCHANGE, so the first page is shown by this call.
    OnTabChanged();
    RecalcLayout();
    AfterInitDialog();
    return TRUE;
}

void CTabbedMainDlg::OnTabChanged() {
    if (!m_tab.m_hWnd) return;
    const int tab = m_tab.GetCurSel();
    if (tab < 0) return;
    for (int t = 0; t < kTabs; ++t)
        if (CWnd* page = PageOf(t); page && page->m_hWnd) page->ShowWindow(t == tab ? SW_SHOW : SW_HIDE);
    EnterTab(tab);
}

void CTabbedMainDlg::RecalcLayout() {
    CWnd* system = PageOf(kTabSystem);
    // WM_SIZE can arrive before the pages exist; the system page's window serves as the sign that
    // they do.
    if (!system || !system->m_hWnd) return;
    CWnd* area = GetDlgItem(kFrameId);
    if (!area) return;
    const std::vector<CWnd*> pages(m_pages.begin(), m_pages.end());
    m_layout.Recalc(*this, m_tab, *area, pages);
}

void CTabbedMainDlg::OnSize(UINT type, int cx, int cy) {
    CMainDlgBase::OnSize(type, cx, cy);
    RecalcLayout();
}

BOOL CTabbedMainDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->idFrom == static_cast<UINT_PTR>(kTabId) && header->code == TCN_SELCHANGE) {
        OnTabChanged();
        if (result) *result = 0;
        return TRUE;
    }
    return CMainDlgBase::OnNotify(wParam, lParam, result);
}

BOOL CTabbedMainDlg::OnHelpInfo() {
    const HelpPlace help = HelpOf(m_tab.m_hWnd ? m_tab.GetCurSel() : -1);
    if (!help.file.empty()) OpenFileInExeFolder(help.file, help.topic);
    return TRUE;
}

BOOL CTabbedMainDlg::PreTranslateMessage(MSG* msg) {
    // F1 is handled here and goes no further, whichever child has the focus.
    if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_F1) return OnHelpInfo();
    return CMainDlgBase::PreTranslateMessage(msg);
}
