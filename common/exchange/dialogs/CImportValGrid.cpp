/*
 * Keeps the values taken over in m_values and mirrors them in a grid in which only the variable
 * name can be edited. Row i shows m_values[i - 1], since row 0 holds the titles.
 * ExchangeData(TRUE) brings typed names into the vector, and ExchangeData(FALSE) builds the rows
 * from it. A value's path is its key for Add and Remove.
 */
#include "dialogs/CImportValGrid.h"

#include "dialogs/CDlgImportVal.h"
#include "lingora/lingora.h"
#include "system/FormatText.h"

IMPLEMENT_DYNAMIC(CImportValGrid, CQVIGridCtrl)

namespace {

std::string translate(const char* german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "ImportValGrid", german);
}

}  // namespace

CImportValGrid::~CImportValGrid() { m_values.clear(); }

void CImportValGrid::InitGrid() {
    Init(1, 3, 1, 0);
    const char* titles[] = {"Beschreibung", "Variable", "Wert/Einheit"};
    const int widths[] = {60, 20, 20};
    for (int c = 0; c < 3; ++c) {
        SetCellTextCentered(0, c, translate(titles[c]).c_str());
        SetColumnWidthPercent(c, widths[c]);
    }
    AdjustLayout();
}

void CImportValGrid::InitRow(int row) {
    for (int c = 0; c < 3; ++c) SetCellType(row, c, kText);
    SetCellReadOnly(row, 0, TRUE);
    SetCellReadOnly(row, 2, TRUE);
}

void CImportValGrid::ExchangeData(BOOL save) {
    if (save) {
        // Stops at the shorter of grid and vector, so a row without a value behind it is ignored.
        for (int i = 1; i < GetRowCount() && static_cast<std::size_t>(i) <= m_values.size(); ++i)
            m_values[static_cast<std::size_t>(i - 1)].varName = GetCellText(i, 1);
        return;
    }
    const int count = static_cast<int>(m_values.size());
    // One row more than values, for the titles: 3 values give 4 rows, and an empty vector leaves
    // the title row alone.
    ChangeRowCount(count + 1);
    for (int i = 1; i <= count; ++i) {
        const CImportData::ImpVal& v = m_values[static_cast<std::size_t>(i - 1)];
        SetCellText(i, 0, v.varPath);
        SetCellText(i, 1, v.varName);
        // A value of 12.5 with unit "kN" reads "12.50 kN". The rounding is for display only,
        // because saving never reads this column.
        SetCellText(i, 2, FormatTextV("%.2lf %s", v.value, v.unit));
    }
    // The menu item covers the rows 1 to count, so it is set anew whenever the count may have
    // changed.
    RemoveAllMenuItems();
    AddMenuItem(1, 0, count, 3, translate("Wert löschen").c_str(), kRemoveValue);
    Invalidate();
}

void CImportValGrid::OnMenuCommand(int row, int, int id) {
    if (id != kRemoveValue || row < 1 || static_cast<std::size_t>(row) > m_values.size()) return;
    m_values.erase(m_values.begin() + (row - 1));
    ExchangeData(FALSE);
    if (owner) {
        // The owner must take over the shortened set first; OnPositionChanged then shows the
        // position again, with the bold marks following the chosen values.
        owner->UpdateValues(TRUE);
        owner->OnPositionChanged();
    }
}

void CImportValGrid::Add(const CImportData::ImpVal& value) {
    // Only the path decides whether a value is already there, so two values with equal names but
    // different paths both stay.
    for (CImportData::ImpVal& v : m_values)
        if (v.varPath == value.varPath) {
            v = value;
            return;
        }
    m_values.push_back(value);
    ExchangeData(FALSE);
}

void CImportValGrid::Remove(const CImportData::ImpVal& value) {
    std::erase_if(m_values, [&](const CImportData::ImpVal& v) { return v.varPath == value.varPath; });
    ExchangeData(FALSE);
}

void CImportValGrid::RemoveAll() {
    m_values.clear();
    ExchangeData(FALSE);
}

void CImportValGrid::GetValues(std::vector<CImportData::ImpVal>& out) {
    ExchangeData(TRUE);
    out.assign(m_values.begin(), m_values.end());
}
