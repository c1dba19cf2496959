#pragma once
// What the stairs data asks of its main dialog and its preview: the main
// dialog's current tab, a move to the grid cell where a value is entered,
// the exchange of its pages with the data,
// the preview's selected tab, its edit buttons and view visibility. The
// main dialog and the preview implement these.

// The grids of the flights and landings pages that a picked sketch element
// leads to.
enum class StovGrid {
    kLaufGrid04,  // flights page: "Gesamthöhe h", "statische Höhe d"
    kLaufGrid05,  // flights page: "Gesamtlänge", "Breite", "Steigung", "Auftritt"
    kLaufGrid06,  // flights page: the part lengths, "unten" and "oben"
    kPodeGrid04,  // landings page: "Gesamthöhe h", "statische Höhe d"
    kPodeGrid05,  // landings page: "Länge", "Breite", "Treppenbreite", "Randabstand"
    kLaufGrid03,  // flights page: area loads
    kPodeGrid03,  // landings page: area loads
};

class CQVIGridCtrl;
class CTabCtrl;
class CWnd;

class StovMainDialog {
public:
    virtual ~StovMainDialog() = default;
    // The selected tab of the main dialog's tab control (0 variables to 4 results).
    virtual int GetCurrentTab() const = 0;
    // Selects the page of the tab; the page change may redraw the sketches.
    virtual void SelectTab(int tab) = 0;
    // Gives the grid of the current page the focus on the cell; row 0 is the
    // header row, column 0 the column of row titles.
    virtual void SelectGridCell(StovGrid grid, int row, int column) = 0;
    // The variable page, the flights page and the landings page exchange
    // with the data (TRUE: the controls into the data, FALSE: the data into
    // the controls). A main dialog without such a page does nothing.
    virtual void UpdateVariablePage(int save) { (void)save; }
    virtual void UpdateLaufPage(int save) { (void)save; }
    virtual void UpdatePodePage(int save) { (void)save; }
    // Every page with the data in the direction given (TRUE: the controls
    // into the data); the preview asks for it before its output and result tabs.
    virtual void ExchangeAllPages(int save) { (void)save; }
    // What a plausibility message leads to: the main dialog's window, its tab
    // control and the grid of a page; null where there is none.
    virtual CWnd* MainWindow() { return nullptr; }
    virtual CTabCtrl* MainTabControl() { return nullptr; }
    virtual CQVIGridCtrl* GridOf(StovGrid grid) { (void)grid; return nullptr; }
};

class StovPreviewDialog {
public:
    // The preview's tabs.
    enum Tab { kTab3D = 0, kTab2D = 1, kTabOutput = 2, kTabResult = 3 };

    virtual ~StovPreviewDialog() = default;
    // The selected tab of the preview's tab control (Tab).
    virtual int SelectedTab() const = 0;
    // Mode 2 shows the buttons "bearbeiten" and "drucken", any other hides
    // them; then the 2D page shows the views of the main dialog's tab.
    virtual void ShowEditButtons(int mode) = 0;
    // Selects a tab as the main dialog asks for it: nothing for the tab shown;
    // with the flag the result tab may switch the main dialog to its results.
    virtual void SelectTab(int tab, int flag) { (void)tab, (void)flag; }
    // The tab the preview last left for its result tab.
    virtual int LastTab() const { return kTab3D; }
    // The 2D page shows the flight views or the landing views of the main
    // dialog's tab.
    virtual void ShowControls() {}
    // The stored 3D view into the 3D control, the 3D sketch redrawn on tab 0.
    virtual void RestorePerspective3D() {}
};
