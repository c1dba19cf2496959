#pragma once
// "Belastung" (page 9022 of the cross-section main dialog): the loads of the
// position in the load grid, for characteristic loads beside it the
// load-case grid (which load case belongs to which action) and the list of
// load collectives formed by the load-combination generator, of which the
// engineer selects those to check. With design loads every row is a
// collective of its own and the load-case grid and list are hidden.
#include "dialogs/CLKDlg.h"
#include "grid/CQVIGridCtrl.h"
#include "helpers/CDouble.h"
#include "windowhelpers/CResizeCtrl.h"
#include "rova/CRovaData.h"
#include "ui/CDlgBase.h"
#include "win/CListBox.h"

class CRovaDlgLasten;

// The load grid (control 22070): number, load case or design situation,
// text and six (beams) or eight (plates) formula values per load; a last
// empty row takes a new load. A finished edit is stored at once.
class CRovaDlgLastenGrid : public CQVIGridCtrl {
    DECLARE_DYNCREATE(CRovaDlgLastenGrid)
public:
    enum { kCols = 12, kFirstValue = 4 };
    // Context-menu commands.
    enum { kDeleteLoad = 1, kCopyLoad = 2, kTakeOver = 3 };

    CRovaDlgLastenGrid();
    ~CRovaDlgLastenGrid() override;

    // Remembers the cell's value; the row's collective becomes current.
    void OnCellSelected(int row, int col) override;
    void OnCellKeyDown(int, int, UINT) override {}
    void InitGrid() override;
    // A changed cell stores its whole row as the load of its number (a new
    // load from the entry row); then the grid is filled again.
    void OnCellChanged(int row, int col, int type) override;
    void InitRow(int row) override;
    // "Last löschen", "Last kopieren", "Lastübernahme".
    void OnMenuCommand(int row, int col, int id) override;
    // FALSE: titles, columns and formats by load kind and section mode, the
    // loads into the rows. TRUE: the load-case grid is committed (the rows
    // are stored as each edit ends).
    virtual BOOL ExchangeData(BOOL bSave);
    void SetColumnTitles();

    CRovaDlgLasten* m_pPage = nullptr;
    CRovaData* m_pData = nullptr;
    int m_nRemembered = 0;
    std::string m_strRemembered;
    CDouble m_remembered;
    int m_nAktKollektiv = -1;

private:
    // The names a refusal gives the row's cells: quantity, symbol and load
    // ("Biegemoment My der Last 2", "Lastfall der Last 2").
    void NameRow(int row);
    void BuildMenu();
    // The grid's row as a load record.
    CRovaData::GridLasten RowRecord(int row);
    // Characteristic loads: the load cases counted again and the load-case grid told.
    void RecountLoadCases();
};

// The load-case grid (control 22071): an action chosen for a load case
// forms the collectives anew where the generator formed them
// (CRovaCalcData::FollowLoadCaseActions) and the page shows them.
class CRovaDlgLastfallGrid : public CLKDlg::CLKLastfallGrid {
public:
    // The kit's grid, its action column the wider: an action's name is read
    // whole beside the load case's number.
    void InitGrid() override;
    // An action picked from a load case's list is stored and followed
    // (CRovaDlgLasten::FollowLoadCases) at the pick, before the cell is left.
    void OnComboSelChanged(int row, int column, int option) override;
    void OnCellChanged(int row, int column, int type) override;

    CRovaDlgLasten* m_pPage = nullptr;
};

class CRovaDlgLasten : public CDlgBase {
    DECLARE_DYNAMIC(CRovaDlgLasten)
public:
    static constexpr UINT IDD = 9022;
    enum {
        kGrid = 22070,
        kLoadCaseGrid = 22071,
        kShowCombo = 22072,
        kList = 22073,
        kListLabel = 22074,
        kForm = 22075,
        // The title of the load-case grid: the table the input check names.
        kLoadCaseLabel = 22076,
        kShowLabel = 22245,
        kHint = 22285,
    };

    explicit CRovaDlgLasten(CWnd* parent = nullptr);
    ~CRovaDlgLasten() override;

    // The data object must be a CRovaData; any other is ignored.
    void AttachData(CBaseData* data) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The main dialog's exchange on each tab change.
    BOOL UpdatePage(BOOL bSave);
    // The list of the generated combinations from the load-combination
    // data, nothing selected.
    void FillCollectiveList();
    // As FillCollectiveList, keeping the selection when the count is the same.
    void RefillCollectiveList();
    // The list as the data holds it ("Formel", "Name", "Aktiv"), not formed anew.
    void ShowCollectiveList();
    // After a load case changed its action or went with its last load: the
    // collectives formed anew where the generator formed them
    // (CRovaCalcData::FollowLoadCaseActions), the list and sketches shown.
    void FollowLoadCases();
    // "Einwirkungskomb. bilden": the actions dialog, then the
    // load-combination dialog; on OK the combinations are listed anew and a
    // collective whose combination is formed again stays chosen with its
    // checks (CRovaData::KeepCollectivesFormedAgain); the others go.
    void OnFormCombinations();
    // An entry of the list toggled: its collective built or removed.
    void OnCollectiveSelChange();
    void OnShowSelChange();
    void LayoutControls();

    CRovaData* m_pData = nullptr;
    CRovaDlgLastenGrid m_grid;
    CRovaDlgLastfallGrid m_lfGrid;
    CResizeCtrl m_layout;
    CSize m_templateSize;  // the client area as the template made it

private:
    void ShowCharacteristicControls(bool show);
    CListBox* List();
    // A text's width in pixels in the font of the page's control.
    int TextWidth(int id, const std::string& text);
};

// The kind code of a generated combination's kind text ("Ed" 1 ... "Ed,rare" 6, else 0).
int RovaCombinationType(const std::string& kind);
