#pragma once
// What the stairs data asks of its main dialog and its preview: the main
// dialog's current tab, a move to the grid cell where a value is entered,
// the exchange of its pages with the data,
// the preview's selected tab, its edit buttons and view visibility: the
// kit's interfaces and what the stairs add to them. The main dialog and the
// preview implement these.
#include "dialogkit/DialogLinks.h"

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

class StovMainDialog : public ModuleMainDialog {
public:
    // Gives the grid of the current page the focus on the cell; row 0 is the
    // header row, column 0 the column of row titles.
    virtual void SelectGridCell(StovGrid grid, int row, int column) = 0;
    // The flights page and the landings page exchange with the data (TRUE:
    // the controls into the data, FALSE: the data into the controls). A main
    // dialog without such a page does nothing.
    virtual void UpdateLaufPage(int save) { (void)save; }
    virtual void UpdatePodePage(int save) { (void)save; }
    // What a plausibility message leads to: the main dialog's tab control
    // and the grid of a page; null where there is none.
    virtual CTabCtrl* MainTabControl() { return nullptr; }
    virtual CQVIGridCtrl* GridOf(StovGrid grid) { (void)grid; return nullptr; }
};

class StovPreviewDialog : public ModulePreviewDialog {
public:
    // Mode 2 shows the buttons "bearbeiten" and "drucken", any other hides
    // them; then the 2D page shows the views of the main dialog's tab.
    virtual void ShowEditButtons(int mode) = 0;
    // The 2D page shows the flight views or the landing views of the main
    // dialog's tab.
    virtual void ShowControls() {}
};
