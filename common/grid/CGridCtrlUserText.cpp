// Setting a cell's text as the user would, with the parent's consent
// (-105 before, -106 after): the step of the edit protocol that the
// clipboard, drag and drop and Delete write through.
#include "grid/CGridCtrl.h"

void CGridCtrl::SetTextByUser(int row, int column, const char* text) {
    if (!CanEditCell(row, column) || SendNotification(row, column, grid::kBeginEdit) < 0) return;
    const std::string old = GetTextAt(row, column);
    const std::string now = text ? text : "";
    if (now == old) return;
    SetTextAt(row, column, now.c_str());
    if (AcceptEditAt(row, column, now.c_str()) && SendNotification(row, column, grid::kEndEdit) >= 0) {
        SetModifiedAt(TRUE, row, column);
        RepaintCell(row, column);
    } else {
        SetTextAt(row, column, old.c_str());
    }
}
