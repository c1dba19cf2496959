#pragma once
// The main dialog of a module with five tabbed pages (variables, control
// values, system, loads, results) on one data object, on the tabbed shell:
// one template of its own size, the page of the selected tab shown and the
// help key. A module names its pages and data, creates its pages and says
// what entering a tab exchanges and calculates.
#include <array>
#include <optional>
#include <span>
#include <string>

#include "dialogkit/CTabbedShellDlg.h"

class CTabbedMainDlg : public CTabbedShellDlg {
    DECLARE_DYNAMIC(CTabbedMainDlg)
public:
    static constexpr UINT IDD = 26000;
    static constexpr int kTabId = 26000;
    static constexpr int kFrameId = 26006;  // never shown; marks the page area
    enum Tab { kTabVar = 0, kTabSteuer = 1, kTabSystem = 2, kTabLasten = 3, kTabErgebnis = 4, kTabs = 5 };

    // The page of the selected tab shown, the others hidden; then the
    // module's EnterTab. Nothing without a tab control or a selection.
    void OnTabChanged() override;
    // F1 opens the help of the selected tab.
    BOOL PreTranslateMessage(MSG* msg) override;
    // The module's help file at the topic of the selected tab; nothing where
    // the module names no file.
    BOOL OnHelpInfo();
    // The page of a tab; null outside the tabs.
    CWnd* PageOf(int tab) override;
    // The notes are the module's list (NoteList), one per tab; nullopt and
    // nothing kept for a tab beyond it.
    std::optional<std::string> TabNote(int tab) override;
    void SetTabNote(int tab, const std::string& text) override;

protected:
    // The translations of the dialog's texts come from the dictionary
    // ("kostra_i_<module>") under the context (the dialog's class name).
    CTabbedMainDlg(const char* dictionary, const char* context);

    // The dialog template of a module, cx by cy dialog units: the tab
    // control 4 units inside, the page area below its tab strip. Registered
    // once.
    static void RegisterTemplate(int cx, int cy);
    // The data object and the page of each tab, in tab order.
    void Bind(CBaseData& data, const std::array<CWnd*, kTabs>& pages);

    // The first tab shown and the layout made (the pages are made by the
    // module's CreatePages), then AfterInitDialog.
    BOOL AfterPagesMade() override;
    // What entering the tab exchanges, calculates and draws; its page is shown.
    virtual void EnterTab(int tab) = 0;
    // The last step of OnInitDialog, after the first layout.
    virtual void AfterInitDialog() {}
    struct HelpPlace {
        std::string file;  // empty: no help
        std::string topic;
    };
    virtual HelpPlace HelpOf(int tab) const = 0;
    // The data's notes, one per tab in tab order.
    virtual std::span<std::string> NoteList() = 0;

private:
    std::array<CWnd*, kTabs> m_pages{};
};
