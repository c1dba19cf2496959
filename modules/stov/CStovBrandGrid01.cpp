/*
 * Shows one fire record as a check and two drop-down lists and reads the cells back into it.
 * InitGrid fills the lists before it calls ExchangeData, which looks up the entries by key. The
 * record is edited in place through m_pBrand, so it has to outlive the grid's use of it.
 */
#include "stov/CStovBrandGrid01.h"

#include "stov/StovText.h"

namespace {

std::string translate(const std::string& german) { return StovTranslate("StovBrand", german); }

}  // namespace

IMPLEMENT_DYNAMIC(CStovBrandGrid01, CQVIGridCtrlStov)

void CStovBrandGrid01::InitGrid() {
    Init(4, 2, 1, 0);
    SetColumnWidthPercent(0, 60);
    SetColumnWidthPercent(kValueColumn, 40);
    SetCellText(kRowBrand, 0, translate("Nachweis führen"));
    SetCellText(kRowOrt, 0, translate("Innen-/Außenbauteil"));
    SetCellText(kRowFwk, 0, translate("Feuerwiderstandsklasse"));
    SetColumnReadOnly(0, TRUE);
    SetRowVisible(0, FALSE);
    SetColumnTitle(0, translate("Brandschutznachweis").c_str());

    // Cleared first so that a second InitGrid does not double the entries.
    m_ortList.Clear();
    m_ortList.Add(0, translate("innen"));
    m_ortList.Add(1, translate("außen"));
    m_fwkList.Clear();
    const char* const classes[] = {"F 30-A", "F 60-A", "F 90-A", "F 120-A", "F 180-A"};
    // The position in the array is the key held in fwk, for example 2 for "F 90-A", so reordering
    // the names would change what existing records mean.
    for (int key = 0; key < 5; ++key) m_fwkList.Add(key, translate(classes[key]));
    m_ortList.FillGridCombo(this, kRowOrt, kValueColumn, -1);
    m_fwkList.FillGridCombo(this, kRowFwk, kValueColumn, -1);

    ExchangeData(FALSE);  // with the row states
    AdjustLayout();
    Invalidate();
}

void CStovBrandGrid01::InitRow(int row) {
    switch (row) {
        case kRowBrand: SetCellTypeFormat(kRowBrand, kValueColumn, kCheck, ""); break;
        case kRowOrt: SetCellTypeFormat(kRowOrt, kValueColumn, kDropList, ""); break;
        case kRowFwk: SetCellTypeFormat(kRowFwk, kValueColumn, kDropList, ""); break;
        default: break;
    }
}

void CStovBrandGrid01::setRowStates() {
    if (!m_pBrand) return;
    SetCellEnabled(kRowOrt, kValueColumn, m_pBrand->brand == 1);
    SetCellReadOnly(kRowFwk, kValueColumn, m_pBrand->brand == 0);
}

void CStovBrandGrid01::ExchangeData(BOOL save) {
    if (!m_pBrand) return;
    if (save) {
        ReadCheck(kRowBrand, kValueColumn, m_pBrand->brand);
        m_ortList.ReadGridCell(this, kRowOrt, kValueColumn, &m_pBrand->ort);
        m_fwkList.ReadGridCell(this, kRowFwk, kValueColumn, &m_pBrand->fwk);
        // Comes after the reads because the states depend on the brand just taken from the check.
        setRowStates();
    } else {
        // The states first, so that a record changed from outside shows as it should.
        setRowStates();
        WriteCheck(kRowBrand, kValueColumn, m_pBrand->brand);
        const int ort = m_ortList.GetComboIndexByKey(m_pBrand->ort, 0);
        m_ortList.WriteGridCell(this, kRowOrt, kValueColumn, m_pBrand->ort,
                                m_ortList.GetTextByComboIndex(ort, ""));
        m_fwkList.WriteGridCell(this, kRowFwk, kValueColumn, m_pBrand->fwk, "");
    }
    Invalidate();
}

void CStovBrandGrid01::OnCheckChanged(int, int) {
    // Saving comes first: writing the cells first would put the old brand over the check just
    // toggled. Switched from 0 to 1, brand becomes 1, the location is enabled and the class is no
    // longer read-only.
    ExchangeData(TRUE);
    ExchangeData(FALSE);
}
