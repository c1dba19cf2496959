#pragma once
// What the corbel data object and its pages ask of the main dialog: the
// grids its input checks point at, bringing a tab and a grid cell before
// the user when a dimension of the 2D sketch is clicked, and pages shown
// anew after a takeover of values. The main dialog implements it; the data
// object holds it without owning it.
class CQVIGridCtrl;
class CWnd;

// The input grids of the main dialog: the six grids of the geometry page
// ("Stütze", "Konsole", "Lagerplatte", "Sicherheitsbeiwert", "Balken",
// "Ausklinkung") and the grid of the loads page.
enum class BralGrid { Geom01 = 1, Geom02, Geom03, Geom04, Geom05, Geom06, Last };

class BralMainDialog {
public:
    virtual ~BralMainDialog() = default;
    // The dialog's window, which the plausibility list leads back to.
    virtual CWnd* Window() = 0;
    // The grid's control; null while the page has none.
    virtual CQVIGridCtrl* Grid(BralGrid grid) = 0;
    // Selects the tab as a click on it would (CBralData::Tab).
    virtual void SelectTab(int tab) = 0;
    // Focuses the cell of the grid and scrolls it into view.
    virtual void SelectGridCell(BralGrid grid, int row, int column) = 0;
    // The control-values page shows the three output switches ("2D Skizze
    // ausgeben", "3D Skizze ausgeben", "Bewehrung ausgeben") as the data holds
    // them, after a sketch's context menu toggled one.
    virtual void ShowOutputSwitches() = 0;
    // The pages exchange with the data (TRUE: the controls into the data,
    // FALSE: the data into the controls), as the loads page asks after a
    // takeover of values. A main dialog without such a page does nothing.
    virtual void UpdateVariablePage(int save) { (void)save; }
    virtual void UpdateSteuPage(int save) { (void)save; }
    virtual void UpdateGeomPage(int save) { (void)save; }
    // Every page with the data in the direction given (TRUE: the controls
    // into the data); the preview asks for it before its output and result
    // tabs and before it redraws a sketch.
    virtual int ExchangeAllPages(int save) {
        (void)save;
        return 1;
    }
};
