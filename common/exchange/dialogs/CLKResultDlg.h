#pragma once
// Dialog 511 "erzeugte Lastkollektive": the combinations of a position, one
// row each with its number, its check and its rule. Read-only unless the
// combinations are edited by hand (kombiManuell); then rows may be changed,
// deleted, copied and typed into the empty last row, and OK writes them
// back as the position's combinations.
#include "exchange/CLKData.h"
#include "grid/CQVIGridCtrl.h"
#include "win/CWnd.h"

class CLKResultDlg : public CDialog {
    DECLARE_DYNAMIC(CLKResultDlg)
public:
    static constexpr UINT IDD = 511;
    static constexpr int kGridId = 11057;

    class CLKResultGrid : public CQVIGridCtrl {
    public:
        static constexpr int kDeleteRow = 1;  // "Einwirkung löschen"
        static constexpr int kCopyRow = 2;    // "Einwirkung kopieren"
        ~CLKResultGrid() override;
        void InitGrid() override;
        // A value typed into the empty last row adds a row; the rows are
        // then written into the data, a row with a "Nachweis" as a combination.
        void OnCellChanged(int row, int col, int type) override;
        void InitRow(int row) override;
        void OnMenuCommand(int row, int col, int id) override;
        // Load: one row per combination and the empty row. Save (only with
        // kombiManuell): every row with a "Nachweis" becomes a combination
        // without factors.
        virtual void ExchangeData(BOOL save);
        virtual void ReservedHook() {}

        CLKData* pLKData = nullptr;
    };

    // Registers template 511 on first use.
    explicit CLKResultDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;

    CLKResultGrid grid;
};
