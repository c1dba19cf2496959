#pragma once
// What the corbel data object and its pages ask of the main dialog: the
// grids its input checks point at, bringing a tab and a grid cell before
// the user when a dimension of the 2D sketch is clicked, and pages shown
// anew after a takeover of values. The main dialog implements it; the data
// object holds it without owning it. The kit's main-dialog interface is
// its base.
#include "dialogkit/DialogLinks.h"

class CQVIGridCtrl;
class CTabCtrl;

// The input grids of the main dialog: the six grids of the geometry page
// ("Stütze", "Konsole", "Lagerplatte", "Sicherheitsbeiwert", "Balken",
// "Ausklinkung") and the grid of the loads page.
enum class BralGrid { Geom01 = 1, Geom02, Geom03, Geom04, Geom05, Geom06, Last };

class BralMainDialog : public ModuleMainDialog {
public:
    // The grid's control; null while the page has none.
    virtual CQVIGridCtrl* Grid(BralGrid grid) = 0;
    // The tab control of the pages, through which a message of the input
    // checks brings its page before the user; null without one.
    virtual CTabCtrl* MainTabControl() { return nullptr; }
    // Focuses the cell of the grid and scrolls it into view.
    virtual void SelectGridCell(BralGrid grid, int row, int column) = 0;
    // The control-values page shows the three output switches ("2D Skizze
    // ausgeben", "3D Skizze ausgeben", "Bewehrung ausgeben") as the data holds
    // them, after a sketch's context menu toggled one.
    virtual void ShowOutputSwitches() = 0;
    // The control-values and geometry pages exchange with the data (TRUE:
    // the controls into the data, FALSE: the data into the controls), as
    // the loads page asks after a takeover of values. A main dialog without
    // such a page does nothing.
    virtual void UpdateSteuPage(int save) { (void)save; }
    virtual void UpdateGeomPage(int save) { (void)save; }
};
