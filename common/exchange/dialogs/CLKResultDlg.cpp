/*
 * Moves the combinations held in CLKData between the data and a grid in a modal dialog. The owner
 * sets grid.pLKData before the dialog opens; without it the grid keeps just its title row.
 * OnInitDialog sizes and loads the grid; later edits, menu commands and OK go through
 * ExchangeData, which rebuilds either the grid from the results or the results from the grid.
 * After a load, row r shows results[r - 1], and the last row is left empty for typing.
 */
#include "dialogs/CLKResultDlg.h"

#include "lingora/lingora.h"
#include "win/DialogBuilder.h"

IMPLEMENT_DYNAMIC(CLKResultDlg, CDialog)

namespace {

std::string translate(const char* german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "LKDlg", german);
}

// Looks the template up first, so a second dialog object finds the one already registered and does
// not build it again.
void registerTemplate() {
    if (win::FindDialogTemplate(CLKResultDlg::IDD)) return;
    win::DialogBuilder::Modal("erzeugte Lastkollektive", 362, 231)
        .Controls({
            win::DefPushButton("OK", IDOK, 305, 210, 50, 14),
            win::PushButton("Abbrechen", IDCANCEL, 245, 210, 50, 14),
            win::Control("Lastkollektive", CLKResultDlg::kGridId, "MFCGridCtrl", WS_TABSTOP, 7, 7, 348, 191),
        })
        .Register(CLKResultDlg::IDD);
}

bool manual(const CLKData* data) { return data && data->kombiManuell; }

}  // namespace

// --- the grid ----------------------------------------------------------------------------------------

CLKResultDlg::CLKResultGrid::~CLKResultGrid() = default;

// Sizes the grid for the titles and the combinations alone: two combinations give 3 rows here, and
// the load that follows makes them 4 with the empty row. Without data just the title row remains.
void CLKResultDlg::CLKResultGrid::InitGrid() {
    const int n = pLKData ? static_cast<int>(pLKData->results.size()) : 0;
    Init(n + 1, 4, 1, 1);
    const int widths[] = {0, 10, 15, 60};
    const char* titles[] = {"", "Kollektiv", "Nachweis", "Bildungsvorschrift"};
    for (int c = 0; c < 4; ++c) {
        SetColumnWidthPercent(c, widths[c]);
        if (c > 0) SetCellTextCentered(0, c, translate(titles[c]).c_str());
    }
    AdjustLayout();
}

void CLKResultDlg::CLKResultGrid::InitRow(int row) {
    SetCellType(row, 1, kInt);
    SetCellType(row, 2, kText);
    SetCellType(row, 3, kText);
    const BOOL readOnly = manual(pLKData) ? FALSE : TRUE;
    for (int c = 1; c <= 3; ++c) SetCellReadOnly(row, c, readOnly);
    AdjustLayout();
    if (!manual(pLKData)) return;
    // Runs for one row after another, so the old menu has to go first; otherwise each row would
    // add the same two items again.
    RemoveAllMenuItems();
    AddMenuItem(1, 0, GetRowCount(), 3, translate("Einwirkung löschen").c_str(), kDeleteRow);
    AddMenuItem(1, 0, GetRowCount(), 3, translate("Einwirkung kopieren").c_str(), kCopyRow);
}

void CLKResultDlg::CLKResultGrid::ExchangeData(BOOL save) {
    if (!pLKData) return;
    std::vector<CLKData::LK_ResultType>& results = pLKData->results;
    if (save) {
        if (!pLKData->kombiManuell) return;
        // The list is rebuilt from the cells. The number in column 1 is not read: the order of the
        // rows alone decides the order of the combinations.
        results.clear();
        for (int row = 1; row < GetRowCount(); ++row) {
            CLKData::LK_ResultType r;
            r.art = GetCellText(row, 2);
            // One cell feeds both fields, so after a save regel and regelUser are equal.
            r.regel = r.regelUser = GetCellText(row, 3);
            if (!r.art.empty()) results.push_back(r);
        }
        Invalidate();
        return;
    }
    const int n = static_cast<int>(results.size());
    ChangeRowCount(n + 2);
    for (int i = 0; i < n; ++i) {
        SetCellInt(i + 1, 1, i + 1);
        SetCellText(i + 1, 2, results[static_cast<std::size_t>(i)].art);
        SetCellText(i + 1, 3, results[static_cast<std::size_t>(i)].regelUser);
    }
    // This row may have shown a combination before: when three shrink to two, row 3 still holds
    // the third one's texts until they are cleared here.
    for (int c = 1; c <= 3; ++c) SetCellText(n + 1, c, "");
    Invalidate();
}

void CLKResultDlg::CLKResultGrid::OnMenuCommand(int row, int, int id) {
    if (!manual(pLKData)) return;
    const int index = row - 1;
    std::vector<CLKData::LK_ResultType>& results = pLKData->results;
    if (index < 0 || static_cast<std::size_t>(index) >= results.size()) return;
    if (id == kDeleteRow) {
        // Saving first brings the cells' present texts into the results, so the reload below does
        // not undo them. The save drops rows without a "Nachweis" and can shorten the list, hence
        // the second check of the index.
        ExchangeData(TRUE);
        if (static_cast<std::size_t>(index) < results.size()) results.erase(results.begin() + index);
        ExchangeData(FALSE);
    } else if (id == kCopyRow) {
        ExchangeData(TRUE);
        if (static_cast<std::size_t>(index) < results.size()) {
            const CLKData::LK_ResultType copy = results[static_cast<std::size_t>(index)];
            results.insert(results.begin() + index + 1, copy);
        }
        ExchangeData(FALSE);
    }
}

// What is typed into the empty last row stays in its row: the grid gets a
// new empty row, and the save that follows keeps the typed row as a
// combination once it has a "Nachweis".
void CLKResultDlg::CLKResultGrid::OnCellChanged(int row, int col, int) {
    if (!pLKData) return;
    if (row == GetRowCount() - 1) {
        const bool typed = (col == 1 && GetCellInt(row, 1) != 0) ||
                           ((col == 2 || col == 3) && !GetCellText(row, col).empty());
        if (typed) AddRow();
    }
    ExchangeData(TRUE);
}

// --- the dialog -----------------------------------------------------------------------------------

CLKResultDlg::CLKResultDlg(CWnd* parent) : CDialog(IDD, parent) { registerTemplate(); }

void CLKResultDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kGridId, grid);
}

BOOL CLKResultDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The base class call has to come before this, as it runs DoDataExchange, which binds the grid
    // to its control.
    grid.InitGrid();
    grid.ExchangeData(FALSE);
    return TRUE;
}

void CLKResultDlg::OnOK() {
    grid.ExchangeData(TRUE);
    EndDialog(IDOK);
}

void CLKResultDlg::OnCancel() { EndDialog(IDCANCEL); }
