#pragma once
// "Rissesicherheitsnachweise" (dialog 5568): the crack-width input of the
// stairs, one grid for all flights and one for all landings, opened by the
// control-values page. Each grid edits one crack record of the data; OK
// writes both, "Abbrechen" leaves them. Under SIA 262 the requirement reads
// "normal", "erhöht", "hoch" and the rows of the bundle, fct-eff, the kind
// of restraint and hydration are hidden. The restraint rows are editable
// only with "Rissenachweis infolge Zwang"; hydration only for "zentrischer
// Zwang".
#include <string>
#include <vector>

#include "grid/CSimpleGrid.h"
#include "stov/CStovData.h"
#include "win/CDialog.h"

class CStovRisseGrid : public CSimpleGrid {
    DECLARE_DYNAMIC(CStovRisseGrid)
public:
    // The rows of the entries, in order.
    enum Row { kRissweite = 0, kStabbuendel, kLast, kZwang, kStabdurchmesser, kFcteff, kKc, kHydratation, kRows };

    // The eight entries bound to the record, under the title; row 0 is
    // "Anforderung" under SIA 262, else "Rechenwert der Rissbreite".
    void Bind(CStovData::StovRisse& record, const std::string& title, bool sia,
              const std::vector<std::string>& requirements, const std::vector<std::string>& kinds);
    // Rows 4 to 7 editable with the check of row 3; row 7 then follows the kind of row 6.
    void OnCheckChanged(int row, int column) override;
    void OnComboSelChanged(int row, int column, int option) override;
    // The row's value cell editable or read-only.
    void SetRowEditable(int row, bool editable);
    void HideRow(int row) { SetRowHeight(row, 0); }
    // The entries laid out; the estimated diameter and f_ct,eff take their
    // ranges from the module's table.
    void InitGrid() override;
};

class CStovGebrDlg : public CDialog {
    DECLARE_DYNAMIC(CStovGebrDlg)
public:
    enum { IDD = 5568 };
    enum Control { kGridLauf = 21048, kGridPode = 21049 };

    explicit CStovGebrDlg(CWnd* parent = nullptr);
    // Translates, builds both grids for the position's code, fills them, sets
    // the enabling as a toggle of row 3 and a choice of the stored kind would.
    // FALSE.
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Both grids into the records, then closes.
    void OnOK() override;
    void OnDefaultModalAction() override { OnCancel(); }

    CStovRisseGrid m_gridLauf;
    CStovRisseGrid m_gridPode;
    std::vector<std::string> m_requirements;  // the list of row 0 for the code
    std::vector<std::string> m_kinds;         // "Biegezwang", "zentrischer Zwang"
    CStovData* m_pData = nullptr;             // set before the dialog runs; not owned
};
