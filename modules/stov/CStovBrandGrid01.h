#pragma once
// The grid of the fire-protection dialog: whether the fire resistance of a
// flight or landing is checked ("Nachweis führen"), whether the part lies
// inside or outside ("Innen-/Außenbauteil") and its fire-resistance class
// ("Feuerwiderstandsklasse"). It edits one fire record; the location can be
// chosen only while the check is on, and the class is read-only while it is
// off. Switching the check off keeps both values in the record.
#include "helpers/CValueList.h"
#include "stov/CDlgBaseStov.h"

class CStovBrandGrid01 : public CQVIGridCtrlStov {
    DECLARE_DYNAMIC(CStovBrandGrid01)
public:
    // Rows of the grid (row 0 is the hidden header row); the values stand in column 1.
    enum Row { kRowBrand = 1, kRowOrt = 2, kRowFwk = 3 };
    static constexpr int kValueColumn = 1;

    // 4 rows, 2 columns (60 and 40 percent), the titles, both choice lists
    // translated, the row states, the record shown.
    void InitGrid() override;
    // The check cell of "brand" and the two drop-down lists.
    void InitRow(int row) override;
    // TRUE: the check into "brand", the chosen entries into "ort" and "fwk"
    // (a value stays when its cell takes no input or shows no entry), then
    // the row states. FALSE: the record into the cells (entry 0 for a key
    // the list lacks); the read-only class cell shows a blank, the disabled
    // location cell its value greyed. Nothing without a record.
    void ExchangeData(BOOL save) override;
    // The check was toggled: saved and shown again, so the row states follow at once.
    void OnCheckChanged(int row, int column) override;

    CStovData::StovBrand* m_pBrand = nullptr;  // the record edited; not owned
    CValueList m_ortList;                      // 0 "innen", 1 "außen"
    CValueList m_fwkList;                      // 0 "F 30-A" ... 4 "F 180-A"

private:
    // The location is enabled only with the check on ("brand" 1); the class
    // is read-only with the check off ("brand" 0).
    void setRowStates();
};
