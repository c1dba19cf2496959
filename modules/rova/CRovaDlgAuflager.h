#pragma once
// "Nachweise" (page 9010 of the cross-section main dialog): for every load
// collective the checks the calculation runs (bending with axial force,
// shear and torsion, design, stresses in states I and II, crack check),
// and the crack-width limit or, for SIA 262, the requirement class. The
// check switches live in the collective records of the data object.
#include "grid/CQVIGridCtrl.h"
#include "windowhelpers/CResizeCtrl.h"
#include "ui/CDlgBase.h"

class CRovaData;
class CRovaDlgAuflager;

// The checks grid (control 22057): one row per collective, its number,
// design situation and text, and a check box per check kind. A toggled box
// is stored at once; a refresh clears the checks the collective's design
// situation does not allow.
class CRovaDlgAuflagerGrid : public CQVIGridCtrl {
    DECLARE_DYNCREATE(CRovaDlgAuflagerGrid)
public:
    enum { kCols = 9, kFirstCheck = 3 };

    CRovaDlgAuflagerGrid();
    ~CRovaDlgAuflagerGrid() override;

    void OnCheckChanged(int row, int col) override;
    void OnCellKeyDown(int, int, UINT) override {}
    void InitGrid() override;
    void OnCellChanged(int, int, int) override {}
    void InitRow(int row) override;
    // FALSE: the collectives into the rows (forbidden checks cleared in the
    // data first), the crack-width group shown when a crack check is set.
    // TRUE: nothing written (toggles are stored at once), the group hidden.
    virtual BOOL ExchangeData(BOOL bSave);
    void SetColumnTitles();

    CRovaData* m_pData = nullptr;
    // The page whose crack-width group follows the crack checks; the page
    // sets it after the grid's first load (not owned).
    CRovaDlgAuflager* m_pPage = nullptr;

private:
    void ShowCrackGroupByChecks();
};

class CRovaDlgAuflager : public CDlgBase {
    DECLARE_DYNAMIC(CRovaDlgAuflager)
public:
    static constexpr UINT IDD = 9010;
    enum { kGrid = 22057, kCrackGroup = 22299, kWidth02 = 22296, kWidth03 = 22297, kWidth04 = 22298 };

    explicit CRovaDlgAuflager(CWnd* parent = nullptr);
    ~CRovaDlgAuflager() override;

    // The data object must be a CRovaData; any other is ignored.
    void AttachData(CBaseData* data) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The grid over the page's width, the crack-width box under it.
    void LayoutControls();

    // The main dialog's exchange: the grid, then the radio group.
    BOOL UpdatePage(BOOL bSave);
    // The crack-width group with the texts of the position's design code.
    void ShowCrackWidthGroup(BOOL bShow);
    void OnWidth02();
    void OnWidth03();
    void OnWidth04();

    CRovaDlgAuflagerGrid m_grid;
    int m_nWidth = -1;  // the radio group 22296-22298
    CResizeCtrl m_layout;
    CRovaData* m_pData = nullptr;

private:
    void Show(int id, bool visible);
};
