#pragma once
// "Belastung" (page 6533 of the corbel main dialog): the loads the beam puts
// on the corbel (grid 1) and, for a corbel, the loads in the column above it (grid 2),
// permanent and variable, each a designation and formula numbers. A force
// or moment can be taken over from another position cell by cell (the
// context menu's "Lastübernahme"), or many at once with the button
// "Lastübernahme".
#include "bral/CDlgBaseBral.h"

// Grid 1 (53055): per row ("ständige Last", "veränderliche Last") the
// designation, the vertical and horizontal force (kN) and the partial
// safety factor.
class CBralLastGrid : public CQVIGridCtrlBral {
    DECLARE_DYNAMIC(CBralLastGrid)
public:
    static constexpr int kTakeOver = 6;
    void InitGrid() override;
    void InitRow(int row) override;
    // TRUE stores every cell without comparing and redraws nothing.
    void ExchangeData(BOOL save) override;
    void OnMenuCommand(int row, int column, int command) override;
};

// Grid 2 (53056): per row the designation, the vertical force (kN) and the
// moment (kNm) in the column.
class CBralLastGrid2 : public CQVIGridCtrlBral {
    DECLARE_DYNAMIC(CBralLastGrid2)
public:
    static constexpr int kTakeOver = 6;
    void InitGrid() override;
    void InitRow(int row) override;
    void ExchangeData(BOOL save) override;
    void OnMenuCommand(int row, int column, int command) override;
};

class CBralLastDlg : public CDlgBaseBral {
    DECLARE_DYNAMIC(CBralLastDlg)
public:
    enum { IDD = 6533 };
    enum Control { kGrid1 = 53055, kGrid2 = 53056, kLastuebernahme = 13355, kColumnGroup = 53057 };

    explicit CBralLastDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnSize(UINT type, int cx, int cy) override;

    // Grid 1, grid 2, then the page's own controls, all in the direction;
    // shown, the column's loads only for a corbel: a notched beam end has
    // no column above it.
    void ExchangeData(BOOL save);
    // The takeover dialog of many values; on OK every input page is shown
    // anew from the data and the sketches are redrawn.
    void OnLastuebernahme();

    CBralLastGrid m_grid1;
    CBralLastGrid2 m_grid2;
};
