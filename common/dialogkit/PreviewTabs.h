#pragma once
// A module preview's tabs as a table: what each tab shows (the sketch in 3D
// or in plan, the output document, the result sketch), its title, its help
// tip and what showing it does beyond showing its page. The selection
// remembers the tab it left unless that was the result tab, so that leaving
// the main dialog's results tab returns the preview to where it was; the
// output tab is the one that offers the buttons for the output document.
#include <span>
#include <string>

#include "dialogkit/DialogLinks.h"

// One tab of a preview.
struct PreviewTab {
    // What showing the tab does beyond showing its page and storing the others.
    enum Action : unsigned {
        kNothing = 0,
        kStoresMainPages = 1u << 0,  // the main dialog's pages into the data first
        kColoursDocument = 1u << 1,  // the output viewer on the background "rgb3" (white unless set)
        kLoadsDocument = 1u << 2,    // the output document loaded, calculated with output when needed
        kFocusesDocument = 1u << 3,  // the output viewer takes the focus
        kMainToResults = 1u << 4,    // asked with the flag: the main dialog to its results tab
        kEnabledOnlyShown = 1u << 5, // the page is enabled while shown, disabled while hidden
        kRedraws = 1u << 6,          // the preview repainted and the data's sketches redrawn
    };

    ModulePreviewDialog::Tab kind;
    const char* title;  // German, translated in the preview's context
    const char* tip;    // the help tip file; null: none
    unsigned onShow;    // Action flags
};

class PreviewTabs {
public:
    // The table, in tab order; it outlives this object.
    explicit PreviewTabs(std::span<const PreviewTab> table) : m_table(table) {}

    int Count() const { return static_cast<int>(m_table.size()); }
    // The tab at the index; null outside the table.
    const PreviewTab* At(int tab) const;
    // The index of the tab of the kind; -1 for a kind the table lacks.
    int IndexOf(ModulePreviewDialog::Tab kind) const;
    // The kind of the tab at the index; -1 outside the table.
    int KindAt(int tab) const;
    // Whether showing the tab at the index does the action.
    bool Does(int tab, PreviewTab::Action action) const;

    // A selection of the tab from the one shown (indices): FALSE when it is
    // the one shown (nothing is to happen); otherwise TRUE, and the one
    // shown is remembered as the last tab unless it is the result tab.
    bool Select(int shown, int tab);
    // The index of the tab last left by Select other than the result tab; 0 at start.
    int LastTab() const { return m_lastTab; }
    // The tip file of a tab; "" for a tab without one or an index outside the table.
    std::string Tip(int tab) const;
    // "bearbeiten" and "drucken" are offered on the output tab only.
    bool ShowsOutputButtons(int tab) const { return KindAt(tab) == ModulePreviewDialog::kTabOutput; }

private:
    std::span<const PreviewTab> m_table;
    int m_lastTab = 0;
};
