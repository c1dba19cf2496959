/*
 * Fits the tabbed shell to modules with five fixed pages. The constructor hands the shell its
 * shape, and Bind stores the data object and the page pointers that PageOf gives out; until then
 * each page is null and is skipped. OnTabChanged serves both the opening of the dialog and each
 * later click: it switches the page windows, then passes control to the module's EnterTab.
 */
#include "dialogkit/CTabbedMainDlg.h"

#include "frame/CRegSettings.h"

IMPLEMENT_DYNAMIC(CTabbedMainDlg, CMainDlgBase)

namespace {

const char* const kTitles[CTabbedMainDlg::kTabs - 1] = {"Steuerwerte", "System", "Belastung", "Ergebnisse"};

TabbedShellShape shapeOf(const char* dictionary, const char* context) {
    return {CTabbedMainDlg::IDD, CTabbedMainDlg::kTabs, CTabbedMainDlg::kTabId, CTabbedMainDlg::kFrameId,
            dictionary, context, kTitles};
}

}  // namespace

CTabbedMainDlg::CTabbedMainDlg(const char* dictionary, const char* context)
    : CTabbedShellDlg(shapeOf(dictionary, context)) {}

void CTabbedMainDlg::RegisterTemplate(int cx, int cy) {
    // Registration reads only the ids, so empty texts suffice. For 300 by 200 units the tab
    // control gets 292 by 192, the page area 284 by 172.
    RegisterTabbedShellTemplate(shapeOf("", ""), cx, cy, {4, 4, cx - 8, cy - 8}, {8, 22, cx - 16, cy - 28});
}

void CTabbedMainDlg::Bind(CBaseData& data, const std::array<CWnd*, kTabs>& pages) {
    BindData(data);
    m_pages = pages;
}

CWnd* CTabbedMainDlg::PageOf(int tab) { return tab >= 0 && tab < kTabs ? m_pages[tab] : nullptr; }

std::optional<std::string> CTabbedMainDlg::TabNote(int tab) {
    const std::span<std::string> notes = NoteList();
    // The list may be shorter than the tabs: with 3 notes, tab 3 gets nullopt, as does -1.
    if (tab < 0 || static_cast<std::size_t>(tab) >= notes.size()) return std::nullopt;
    return notes[static_cast<std::size_t>(tab)];
}

void CTabbedMainDlg::SetTabNote(int tab, const std::string& text) {
    const std::span<std::string> notes = NoteList();
    if (tab >= 0 && static_cast<std::size_t>(tab) < notes.size()) notes[static_cast<std::size_t>(tab)] = text;
}

BOOL CTabbedMainDlg::AfterPagesMade() {
    // Nothing is selected here; without a selection OnTabChanged returns early and EnterTab is not
    // called.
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

BOOL CTabbedMainDlg::OnHelpInfo() {
    // HelpOf can receive -1, so a module's override must cope with it.
    const HelpPlace help = HelpOf(m_tab.m_hWnd ? m_tab.GetCurSel() : -1);
    if (!help.file.empty()) OpenFileInExeFolder(help.file, help.topic);
    return TRUE;
}

BOOL CTabbedMainDlg::PreTranslateMessage(MSG* msg) {
    if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_F1) return OnHelpInfo();
    return CMainDlgBase::PreTranslateMessage(msg);
}
