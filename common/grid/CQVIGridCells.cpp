/*
 * Links the typed grid's type codes to cell classes and reaches the class-specific calls of a cell
 * held as CGridCellBase. ClassOf picks the class a cell object should have; the other functions
 * ask the object itself, by dynamic_cast, what it is. A cell of another class, or a null one, is
 * left alone and answers 0, FALSE or false. No state is kept here: check state, options and
 * windows live in the cells.
 */
#include "grid/CQVIGridCells.h"

#include "grid/CGridCell.h"
#include "grid/CGridCellButton.h"
#include "grid/CGridCellCheck.h"
#include "grid/CGridCellCombo.h"
#include "grid/CQVIGridCellRadio.h"
#include "grid/CQVIGridCellRich.h"
#include "grid/CQVIGridCtrl.h"

namespace qvicells {

const CRuntimeClass* ClassOf(int type) {
    switch (type) {
        case CQVIGridCtrl::kCheck: return RUNTIME_CLASS(CGridCellCheck);
        case CQVIGridCtrl::kCombo:
        // Both combo types share one class, so the type code alone does not reach the object:
        // SetComboStyle has to follow.
        case CQVIGridCtrl::kDropList: return RUNTIME_CLASS(CGridCellCombo);
        case CQVIGridCtrl::kButton: return RUNTIME_CLASS(CGridCellButton);
        case CQVIGridCtrl::kRadio: return RUNTIME_CLASS(CQVIGridCellRadio);
        case CQVIGridCtrl::kRich: return RUNTIME_CLASS(CQVIGridCellRich);
        // Text, integer, double and formula cells are all plain cells; what sets them apart is the
        // grid's descriptor.
        default: return RUNTIME_CLASS(CGridCell);
    }
}

int GetCheck(CGridCellBase* cell) {
    if (auto* check = dynamic_cast<CGridCellCheck*>(cell)) return check->GetCheck();
    if (auto* radio = dynamic_cast<CQVIGridCellRadio*>(cell)) return radio->GetCheck();
    return 0;
}

int SetCheck(CGridCellBase* cell, int n) {
    if (auto* check = dynamic_cast<CGridCellCheck*>(cell)) return check->SetCheck(n ? TRUE : FALSE);
    if (auto* radio = dynamic_cast<CQVIGridCellRadio*>(cell)) return radio->SetCheck(n ? TRUE : FALSE);
    return 0;
}

BOOL IsInactive(CGridCellBase* cell) {
    if (auto* check = dynamic_cast<CGridCellCheck*>(cell)) return check->IsInactive();
    if (auto* radio = dynamic_cast<CQVIGridCellRadio*>(cell)) return radio->IsInactive();
    return FALSE;
}

void SetInactive(CGridCellBase* cell, BOOL inactive) {
    if (auto* check = dynamic_cast<CGridCellCheck*>(cell)) check->SetInactive(inactive);
    if (auto* radio = dynamic_cast<CQVIGridCellRadio*>(cell)) radio->SetInactive(inactive);
}

bool GetOptions(CGridCellBase* cell, std::vector<std::string>& out) {
    auto* combo = dynamic_cast<CGridCellCombo*>(cell);
    if (!combo) return false;
    combo->GetOptions(out);
    return true;
}

void SetOptions(CGridCellBase* cell, const std::vector<std::string>& options) {
    if (auto* combo = dynamic_cast<CGridCellCombo*>(cell)) combo->SetOptions(options);
}

void SetComboStyle(CGridCellBase* cell, DWORD style) {
    if (auto* combo = dynamic_cast<CGridCellCombo*>(cell)) combo->SetStyle(style);
}

void DestroyRichWindow(CGridCellBase* cell) {
    auto* rich = dynamic_cast<CQVIGridCellRich*>(cell);
    // The window handle is tested because a rich cell that was not drawn yet has no window.
    if (rich && rich->GetRichControl().m_hWnd) rich->GetRichControl().DestroyWindow();
}

}  // namespace qvicells
