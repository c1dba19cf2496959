#pragma once
// The main dialog of every module, on the tabbed shell, with its tabs
// declared as a table: one entry per tab with its title, its help tip and
// help topic, its page, how the page exchanges with the data and what
// entering the tab does beyond that (calculate, draw). The layer shows the
// page of the tab entered, stores the pages left and loads the page shown,
// hands the tip to the host, opens the help on F1 and keeps the tab notes.
// The module owns its data object and its pages and names them in its table.
#include <optional>
#include <span>
#include <string>

#include "dialogkit/CTabbedShellDlg.h"

class CQVIGridCtrl;
class CTabTableDlg;

// One tab of a main dialog.
struct TabTableEntry {
    // What the step of an entry takes over from the layer.
    enum Flags : unsigned {
        kStepExchanges = 1,  // the step stores and loads the pages itself
        kStepShowsTip = 2,   // the step hands the tip on (once it has calculated)
        kTabChangeOnly = 4,  // the page exchanges on a tab change only, not with every page
        kStepBeforeLoad = 8,  // the step runs before the page shown is loaded (after the others are stored)
    };
    const char* title;  // German, translated in the dialog's context; tab 0 takes the variable table's title
    const char* tip;    // the help tip handed to the host on entering the tab; null: none
    const char* topic;  // the help topic F1 opens; null: none
    CWnd* (*page)(CTabTableDlg&);  // the tab's page; null: a tab without a page
    // The page with the data (TRUE: the controls into the data); null: a
    // page that does not exchange. It decides what a page without a window does.
    void (*exchange)(CTabTableDlg&, BOOL save) = nullptr;
    // What entering the tab does after the pages are exchanged; null: nothing.
    void (*step)(CTabTableDlg&) = nullptr;
    unsigned flags = 0;
};

// The owner class of a member pointer.
template <class M>
struct TabMemberOwner;
template <class T, class C>
struct TabMemberOwner<T C::*> {
    using type = C;
};

// A page of the table as a member of the module's dialog: TabPage<&CModDlg::m_sysPage>.
template <auto Page>
CWnd* TabPage(CTabTableDlg& dlg) {
    using Dlg = typename TabMemberOwner<decltype(Page)>::type;
    return &(static_cast<Dlg&>(dlg).*Page);
}
// A routine of the module's dialog as a page's exchange: TabExchange<&CModDlg::ExchangeSys>.
template <auto Routine>
void TabExchange(CTabTableDlg& dlg, BOOL save) {
    using Dlg = typename TabMemberOwner<decltype(Routine)>::type;
    (static_cast<Dlg&>(dlg).*Routine)(save);
}
// A routine of the module's dialog as the step of a tab: TabStep<&CModDlg::EnterResults>.
template <auto Routine>
void TabStep(CTabTableDlg& dlg) {
    using Dlg = typename TabMemberOwner<decltype(Routine)>::type;
    (static_cast<Dlg&>(dlg).*Routine)();
}

// What tells one main dialog from another besides its table.
struct TabTableShape {
    // How a tab change exchanges the pages: every other page stored, then
    // the page shown loaded; or each page in turn, the page shown loaded at
    // its place.
    enum class Exchange { kOthersFirst, kInPlace };
    UINT templateId;
    int tabControl;          // control id of the tab control
    int area;                // control id of the hidden page area
    const char* dictionary;  // the module's translation dictionary, e.g. "kostra_i_stov"
    const char* context;     // the dialog's translation context
    std::span<const TabTableEntry> tabs;
    Exchange exchange = Exchange::kOthersFirst;
    // The order in which a tab change exchanges the pages; empty: tab order.
    std::span<const int> order = {};
    // TRUE: the dialog opens on its first tab, entered; FALSE: every page
    // stays hidden until the module selects the start tab of a document.
    bool enterOnStart = true;
    // Fixed pixel insets of the tab control and the page area; none: measured from the template.
    std::optional<MainDlgInsets> insets = std::nullopt;
};

class CTabTableDlg : public CTabbedShellDlg {
public:
    // The page of the selected tab shown, the others hidden, the pages
    // exchanged, the tip handed on and the tab's step run. Nothing without
    // a selection.
    void OnTabChanged() override;
    // F1 opens the help of the selected tab where the table names topics;
    // other keys and tables without topics pass the message on.
    BOOL PreTranslateMessage(MSG* msg) override;
    // The help file at the topic of the selected tab; nothing where the module names no file.
    BOOL OnHelpInfo();
    CWnd* PageOf(int tab) override;
    // The notes are the module's list (NoteList) where it keeps one, one per
    // tab, nullopt and nothing kept beyond it; else the data's, as the shell keeps them.
    std::optional<std::string> TabNote(int tab) override;
    void SetTabNote(int tab, const std::string& text) override;

    struct HelpPlace {
        std::string file;  // empty: no help
        std::string topic;
    };
    // The help of a tab: the module's file (HelpFile) at the table's topic.
    virtual HelpPlace HelpOf(int tab) const;
    // The table's help topic of a tab; "" outside the tabs or for none.
    const char* HelpTopic(int tab) const;
    // The dialog's own controls and every page that exchanges with every
    // page, in table order, with the data; the dialog's result.
    BOOL ExchangeEveryPage(BOOL save);
    // One page with the data by its entry; nothing for a tab without an exchange.
    void ExchangePage(int tab, BOOL save);

protected:
    explicit CTabTableDlg(const TabTableShape& shape);

    // The template of a main dialog with a tab control and page area at the
    // places given, cx by cy dialog units; registered once.
    void RegisterTemplate(int cx, int cy, TabbedShellBox tab, TabbedShellBox area) const {
        RegisterTabbedShellTemplate(Shape(), cx, cy, tab, area);
    }

    // The page of the tab shown and loaded, every other page hidden and
    // stored as the shape says, the tip handed on unless the step hands it on.
    void ShowPageOf(int tab);
    // The tab's tip, translated, handed to the host's tip routine.
    void ShowTip(int tab) const;
    // The help file of a tab; "" for none.
    virtual std::string HelpFile(int tab) const {
        (void)tab;
        return {};
    }
    // The module's list of notes, one per tab; nullopt: the data keeps them.
    virtual std::optional<std::span<std::string>> NoteList() { return std::nullopt; }
    // The last step of OnInitDialog, after the first layout.
    virtual void AfterInitDialog() {}

    BOOL AfterPagesMade() override;
    const char* TabTitle(int tab) const override;
    const TabTableEntry* EntryOf(int tab) const;
    static bool Shown(const CWnd& page) { return page.m_hWnd && (page.GetStyle() & WS_VISIBLE); }

private:
    void showOnly(int tab);
    void exchangeOnTabChange(int tab, bool load);
    const TabTableShape m_table;
};

// The cell of the grid selected and the grid focused; a grid without a window is left alone.
void FocusGridCell(CQVIGridCtrl* grid, int row, int column);
