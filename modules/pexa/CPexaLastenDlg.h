#pragma once
// The loads page "Belastung" of the punching-shear dialog: up to 20 load
// cases in one grid, each row one load case of the record, written as soon
// as one of its cells changes; and the takeover of values other positions
// export.
#include <functional>

#include "grid/CQVIGridCtrl.h"
#include "helpers/DesignCodes.h"
#include "win/CDialog.h"

class CPexaData;

// The load grid: a fixed header row; row r (1 to 20) is load case r - 1.
class CPexaLastenGrid : public CQVIGridCtrl {
public:
    enum Column {
        kColNr = 0,
        kColText = 1,
        kColMxx = 2,
        kColMyy = 3,
        kColMxy = 4,
        kColVed = 5,
        kColFakt = 6,
        kColFaktDyn = 7,
        kColNeubem = 8,
        kColPressung = 9,
        kColumns = 10,
    };
    static constexpr int kMenuDelete = 1;    // "Einwirkung löschen"
    static constexpr int kMenuTakeover = 3;  // "Lastübernahme"

    CPexaLastenGrid();
    ~CPexaLastenGrid() override;

    // One data row, ten columns with their titles.
    void InitGrid() override;
    // TRUE: rows are written as they change, so only the takeover flag is
    // cleared; FALSE: the rows are built from the record.
    void Exchange(BOOL save);
    // The context menu of the rows as the record stands.
    void InitMenu();
    void InitRow(int row) override;
    void OnCellChanged(int row, int col, int type) override;
    void OnCheckChanged(int row, int col) override;
    void OnMenuCommand(int row, int col, int id) override;

    // The load increase [%] the empty first row offers, by column case and
    // code; 0 where the table has none.
    static double DefaultLoadIncrease(int fall, DesignCode norm);

    CPexaData* m_pData = nullptr;  // not owned
    bool m_bTakeover = false;      // a taken-over value is being stored
    // What the takeover does after OK besides the grid: the variable page
    // refreshed from the data. Set by the main dialog.
    std::function<void()> m_refreshVariables;

private:
    void Rebuild();
    void StoreRow(int row);
    void DeleteLoadCase(int row);
    void TakeOver(int row, int col);
    bool BaseSlab() const;
};

class CPexaLastenDlg : public CDialog {
    DECLARE_DYNAMIC(CPexaLastenDlg)
public:
    static constexpr UINT IDD = 26010;
    static constexpr int kGridId = 26027;
    static constexpr int kTakeoverId = 26028;  // "Lastübernahme"

    explicit CPexaLastenDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    void OnCancel() override {}
    // The sketches drawn again.
    void Redraw(BOOL flag);
    void SetData(CPexaData* data);

    CPexaLastenGrid m_grid;
    CPexaData* m_pData = nullptr;  // the main dialog's; not owned
    std::function<void()> m_refreshVariables;  // as the grid's
};
