/*
 * Drives a tabbed dialog from a table with one entry per tab, which gives the page, its exchange
 * with the data, an optional step, the tip and the help topic. A tab change shows the page of the
 * selected tab, stores the other pages, loads the selected one and runs its step, with flags in
 * the entry shifting that order. Help and notes are looked up by the same tab index.
 */
#include "dialogkit/CTabTableDlg.h"

#include "dialogkit/DialogLinks.h"
#include "dialogkit/ShowTip.h"
#include "frame/CRegSettings.h"
#include "grid/CQVIGridCtrl.h"
#include "lingora/lingora.h"

namespace {

TabbedShellShape shellOf(const TabTableShape& shape) {
    return {shape.templateId, static_cast<int>(shape.tabs.size()), shape.tabControl, shape.area,
            shape.dictionary, shape.context, nullptr};
}

}  // namespace

CTabTableDlg::CTabTableDlg(const TabTableShape& shape)
    : CTabbedShellDlg(shellOf(shape), shape.insets), m_table(shape) {}

// Null for an index outside the table, including the -1 a tab control gives when nothing is
// selected; the lookups below turn that into an empty result.
const TabTableEntry* CTabTableDlg::EntryOf(int tab) const {
    if (tab < 0 || static_cast<std::size_t>(tab) >= m_table.tabs.size()) return nullptr;
    return &m_table.tabs[static_cast<std::size_t>(tab)];
}

const char* CTabTableDlg::TabTitle(int tab) const {
    const TabTableEntry* entry = EntryOf(tab);
    return entry && entry->title ? entry->title : "";
}

CWnd* CTabTableDlg::PageOf(int tab) {
    const TabTableEntry* entry = EntryOf(tab);
    return entry && entry->page ? entry->page(*this) : nullptr;
}

void CTabTableDlg::ExchangePage(int tab, BOOL save) {
    const TabTableEntry* entry = EntryOf(tab);
    if (entry && entry->exchange) entry->exchange(*this, save);
}

// The result is that of the dialog's own UpdateData alone. Without a window it is FALSE, yet the
// pages are still exchanged through their table entries.
BOOL CTabTableDlg::ExchangeEveryPage(BOOL save) {
    const BOOL result = m_hWnd ? UpdateData(save) : FALSE;
    for (int t = 0; t < TabCount(); ++t)
        if (!(EntryOf(t)->flags & TabTableEntry::kTabChangeOnly)) ExchangePage(t, save);
    return result;
}

// TRUE means the first tab was entered like a tab change, step included; FALSE means all pages
// stay hidden and nothing was exchanged.
BOOL CTabTableDlg::AfterPagesMade() {
    if (!m_table.enterOnStart) {
        for (int t = 0; t < TabCount(); ++t)
            if (CWnd* page = PageOf(t); page && page->m_hWnd) page->ShowWindow(SW_HIDE);
        RecalcLayout();
        return FALSE;
    }
    OnTabChanged();
    RecalcLayout();
    AfterInitDialog();
    return TRUE;
}

void CTabTableDlg::OnTabChanged() {
    if (!m_tab.m_hWnd) return;
    const int tab = m_tab.GetCurSel();
    const TabTableEntry* entry = EntryOf(tab);
    if (!entry) return;
    showOnly(tab);
    // An entry with kStepBeforeLoad has its page loaded after the step, so that the page shows
    // what the step put into the data. The other pages are stored before the step either way,
    // unless kStepExchanges leaves the whole exchange to it.
    const bool loadLast = entry->flags & TabTableEntry::kStepBeforeLoad;
    if (!(entry->flags & TabTableEntry::kStepExchanges)) exchangeOnTabChange(tab, !loadLast);
    if (entry->step) entry->step(*this);
    if (loadLast) ExchangePage(tab, FALSE);
    // A step may have calculated, and a document given to the dialog ends
    // in a tab change: the preview shows the output as it now stands.
    if (CBaseData* data = BoundData()) OutputMayHaveChanged(*data);
}

void CTabTableDlg::ShowPageOf(int tab) {
    if (!EntryOf(tab)) return;
    showOnly(tab);
    exchangeOnTabChange(tab, true);
}

void CTabTableDlg::showOnly(int tab) {
    for (int t = 0; t < TabCount(); ++t)
        if (CWnd* page = PageOf(t); page && page->m_hWnd) page->ShowWindow(t == tab ? SW_SHOW : SW_HIDE);
}

void CTabTableDlg::exchangeOnTabChange(int tab, bool load) {
    const bool tipHere = !(EntryOf(tab)->flags & TabTableEntry::kStepShowsTip);
    auto each = [this](auto&& routine) {
        // A table with its own order exchanges only the tabs listed there; a tab left out is not
        // stored here.
        if (m_table.order.empty())
            for (int t = 0; t < TabCount(); ++t) routine(t);
        else
            for (int t : m_table.order) routine(t);
    };
    // In place, the selected page loads at its turn. With three tabs in table order and tab 1
    // selected, that is store 0, load 1, store 2, so page 1 does not see what page 2 stores. The
    // other way runs store 0, store 2, load 1.
    if (m_table.exchange == TabTableShape::Exchange::kInPlace) {
        each([&](int t) {
            if (t != tab)
                ExchangePage(t, TRUE);
            else {
                if (tipHere) ShowTip(t);
                if (load) ExchangePage(t, FALSE);
            }
        });
        return;
    }
    each([&](int t) {
        if (t != tab) ExchangePage(t, TRUE);
    });
    if (tipHere) ShowTip(tab);
    if (load) ExchangePage(tab, FALSE);
}

void CTabTableDlg::ShowTip(int tab) const {
    const TabTableEntry* entry = EntryOf(tab);
    if (!entry || !entry->tip) return;
    ShowRtfTip(LINGORA_Translate("QVI Eingabe", Shape().dictionary, Shape().context, entry->tip).c_str());
}

const char* CTabTableDlg::HelpTopic(int tab) const {
    const TabTableEntry* entry = EntryOf(tab);
    return entry && entry->topic ? entry->topic : "";
}

CTabTableDlg::HelpPlace CTabTableDlg::HelpOf(int tab) const { return {HelpFile(tab), HelpTopic(tab)}; }

BOOL CTabTableDlg::OnHelpInfo() {
    const HelpPlace help = HelpOf(m_tab.m_hWnd ? m_tab.GetCurSel() : -1);
    if (!help.file.empty()) OpenFileInExeFolder(help.file, help.topic);
    return TRUE;
}

BOOL CTabTableDlg::PreTranslateMessage(MSG* msg) {
    bool topics = false;
    for (const TabTableEntry& entry : m_table.tabs) topics = topics || entry.topic;
    // F1 is taken only when at least one entry has a topic; otherwise it goes on to the shell like
    // any other key.
    if (topics && msg && msg->message == WM_KEYDOWN && msg->wParam == VK_F1) return OnHelpInfo();
    return CTabbedShellDlg::PreTranslateMessage(msg);
}

std::optional<std::string> CTabTableDlg::TabNote(int tab) {
    const std::optional<std::span<std::string>> notes = NoteList();
    // No list at all leaves the notes to the shell, while a list too short for the tab gives no
    // note.
    if (!notes) return CTabbedShellDlg::TabNote(tab);
    if (tab < 0 || static_cast<std::size_t>(tab) >= notes->size()) return std::nullopt;
    return (*notes)[static_cast<std::size_t>(tab)];
}

void CTabTableDlg::SetTabNote(int tab, const std::string& text) {
    const std::optional<std::span<std::string>> notes = NoteList();
    if (!notes) {
        CTabbedShellDlg::SetTabNote(tab, text);
        return;
    }
    // Text for a tab beyond the list is dropped, as the span cannot grow.
    if (tab >= 0 && static_cast<std::size_t>(tab) < notes->size()) (*notes)[static_cast<std::size_t>(tab)] = text;
}

void FocusGridCell(CQVIGridCtrl* grid, int row, int column) {
    if (!grid || !grid->m_hWnd) return;
    grid->SelectCell(row, column);
    grid->SetFocus();
}
