/*
 * Fills the page on which the loads on a corbel are entered: two grids on one load record, a
 * button for taking over many values, and the layout that follows the geometry. Tables of row,
 * column and field drive the number formats as well as reading and showing, so a number's place is
 * stated once. ExchangeData(TRUE) carries the cells to the record and FALSE carries them back. A
 * takeover of many values stores the page first and shows it again afterwards, because the
 * takeover dialog is given the record and not the cells.
 */
#include "bral/CBralLastDlg.h"

#include "bral/BralText.h"
#include "dialogs/CDlgImportVal.h"
#include "lingora/lingora.h"
#include "dialogkit/ModuleGridCells.h"
#include "win/DialogBuilder.h"

namespace {

using Last = CBralData::BralLast;
using Cell = ModuleNumberCell<Last>;

std::string translate(const char* german) { return BralTranslate("BralLast", german); }

// Format, unit and range of each cell are the field's declared ones.
const Cell kBeamLoads[] = {{1, 2, &Last::fvg}, {1, 3, &Last::fhg}, {1, 4, &Last::gamg},
                           {2, 2, &Last::fvq}, {2, 3, &Last::fhq}, {2, 4, &Last::gamq}};
// An entry is row, column and field: {2, 3, &Last::smq} puts smq in the row "veränderliche Last"
// under "Moment". Column 1 is missing from the tables because it holds text, which the grids
// exchange separately.
const Cell kColumnLoads[] = {{1, 2, &Last::sfvg}, {1, 3, &Last::smg}, {2, 2, &Last::sfvq}, {2, 3, &Last::smq}};

// The fixed row and column of both grids, centred.
void headers(CQVIGridCtrl& grid, std::initializer_list<const char*> columns) {
    // Titles start at column 1, since column 0 belongs to the row names.
    int c = 1;
    for (const char* title : columns) grid.SetCellTextCentered(0, c++, translate(title).c_str());
    grid.SetCellTextCentered(1, 0, translate("ständige Last").c_str());
    grid.SetCellTextCentered(2, 0, translate("veränderliche Last").c_str());
}

void widths(CQVIGridCtrl& grid, std::initializer_list<int> percents) {
    int c = 0;
    for (int p : percents) grid.SetColumnWidthPercent(c++, p);
}

// Forces and moments (columns 2 and 3 of rows 1 and 2) offer the takeover.
void takeOverEntry(CQVIGridCtrl& grid) {
    grid.AddMenuItem(1, 2, 2, 3, translate("Lastübernahme").c_str(), CBralLastGrid::kTakeOver);
}

// Repeats the cell range given to the menu item, so a command for another cell is ignored: row 1,
// column 4, the safety factor, yields false. Grid 2 asks here too, although the command compared
// is grid 1's, so the two kTakeOver constants have to stay equal.
bool takesOver(int row, int column, int command) {
    return command == CBralLastGrid::kTakeOver && row >= 1 && row <= 2 && column >= 2 && column <= 3;
}

// The callback shows the variable page again from the data. It tests m_pMainDlg because the data
// can exist without a main dialog.
void takeOver(CQVIGridCtrlBral& grid, CBralData& data, int row, int column) {
    ModuleTakeOverValue<CBralData>(grid, data, row, column, [&data] {
        if (data.m_pMainDlg) data.m_pMainDlg->UpdateVariablePage(FALSE);
    });
}

// The takeover button (dialog units): below the column's loads, or, where
// a notched beam end has none, where their group stands.
constexpr int kButtonLeft = 14, kButtonWidth = 84, kButtonHeight = 14;
// Both tops follow the column group, which starts at 69 and ends at 69 + 57 = 126. The corbel
// position lies 2 units below that edge and ends at 128 + 14 = 142, still inside the page height
// of 146; the other is the group's own top.
constexpr int kButtonTopCorbel = 128, kButtonTopBeam = 69;

// Template 6533.
void registerTemplate() {
    // Each construction of the page comes through here, but a template already known under this id
    // is kept.
    if (win::FindDialogTemplate(CBralLastDlg::IDD)) return;
    using C = CBralLastDlg;
    win::DialogBuilder::Page(410, 146)
        .Controls({
            win::GroupBox("Lasten zwischen Balken und Konsole", IDC_STATIC, 13, 8, 391, 57),
            win::Control("BralLastGrid", C::kGrid1, "MFCGridCtrl", WS_TABSTOP, 18, 21, 377, 38),
            win::GroupBox("Lasten in der Stütze über der Konsole", C::kColumnGroup, 14, 69, 391, 57),
            win::Control("BralLastGrid", C::kGrid2, "MFCGridCtrl", WS_TABSTOP, 18, 82, 377, 38),
            win::PushButton("Lastübernahme", C::kLastuebernahme, kButtonLeft, kButtonTopCorbel, kButtonWidth,
                            kButtonHeight),
        })
        .Register(CBralLastDlg::IDD);
}

}  // namespace

// --- grid 1: between beam and corbel ----------------------------------------------------------------

IMPLEMENT_DYNAMIC(CBralLastGrid, CQVIGridCtrlBral)

void CBralLastGrid::InitGrid() {
    // Three rows by five columns, with one row and one column fixed for the titles and the row
    // names.
    Init(3, 5, 1, 1);
    headers(*this, {"Bezeichnung", "vertikal", "horizontal", "Teilsicherheitsbeiwerte"});
    widths(*this, {25, 38, 15, 15, 27});
    takeOverEntry(*this);
    AdjustLayout();
}

// Column 1 becomes text and the row's numbers take their formats from the table; the title row is
// left alone.
void CBralLastGrid::InitRow(int row) {
    if (row < 1 || row > 2) return;
    SetCellType(row, 1, kText);
    ModuleSetNumberFormats<Last>(*this, kBeamLoads, row);
    AdjustLayout();
}

// Without data or before the grid is set up nothing moves, so an early call can't overwrite the
// record with empty cells.
void CBralLastGrid::ExchangeData(BOOL save) {
    if (!m_pData || !IsInitialised()) return;
    Last& l = m_pData->last;
    if (save) {
        ReadCellText(1, 1, l.nameg);
        ReadCellText(2, 1, l.nameq);
        ModuleSaveNumbers<Last>(*this, kBeamLoads, l, false);
    } else {
        SetCellText(1, 1, l.nameg);
        SetCellText(2, 1, l.nameq);
        ModuleShowNumbers<Last>(*this, kBeamLoads, l);
    }
    InvalidateAll(TRUE);
}

// The data pointer is tested first because the takeover dereferences it.
void CBralLastGrid::OnMenuCommand(int row, int column, int command) {
    if (m_pData && takesOver(row, column, command)) takeOver(*this, *m_pData, row, column);
}

// --- grid 2: in the column above the corbel ---------------------------------------------------------

IMPLEMENT_DYNAMIC(CBralLastGrid2, CQVIGridCtrlBral)

void CBralLastGrid2::InitGrid() {
    // One column fewer than grid 1: no safety factor is entered here.
    Init(3, 4, 1, 1);
    headers(*this, {"Bezeichnung", "vertikal", "Moment"});
    widths(*this, {25, 38, 15, 15});
    takeOverEntry(*this);
    AdjustLayout();
}

void CBralLastGrid2::InitRow(int row) {
    if (row < 1 || row > 2) return;
    SetCellType(row, 1, kText);
    ModuleSetNumberFormats<Last>(*this, kColumnLoads, row);
    AdjustLayout();
}

// Works like grid 1's exchange but on the fields for the column. The two grids touch no common
// field of the record, so the order in which they are exchanged doesn't matter.
void CBralLastGrid2::ExchangeData(BOOL save) {
    if (!m_pData || !IsInitialised()) return;
    Last& l = m_pData->last;
    if (save) {
        ReadCellText(1, 1, l.snameg);
        ReadCellText(2, 1, l.snameq);
        ModuleSaveNumbers<Last>(*this, kColumnLoads, l, false);
    } else {
        SetCellText(1, 1, l.snameg);
        SetCellText(2, 1, l.snameq);
        ModuleShowNumbers<Last>(*this, kColumnLoads, l);
    }
    InvalidateAll(TRUE);
}

void CBralLastGrid2::OnMenuCommand(int row, int column, int command) {
    if (m_pData && takesOver(row, column, command)) takeOver(*this, *m_pData, row, column);
}

// --- the page ---------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CBralLastDlg, CDlgBaseBral)

CBralLastDlg::CBralLastDlg(CWnd* parent) : CDlgBaseBral(IDD, parent) { registerTemplate(); }

void CBralLastDlg::DoDataExchange(CDataExchange* dx) {
    CDlgBaseBral::DoDataExchange(dx);
    // The first pass attaches the grid objects to the template's controls. Later passes, which
    // each UpdateData causes, find them attached already.
    DDX_Control(dx, kGrid1, m_grid1);
    DDX_Control(dx, kGrid2, m_grid2);
}

BOOL CBralLastDlg::OnInitDialog() {
    // The base call runs the data exchange that binds the grids, so it has to come before
    // AttachGrid. The final FALSE keeps the dialog manager from setting the default focus.
    CDlgBaseBral::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_bral", "BralLast", m_hWnd);
    AttachGrid(&m_grid1, m_pData);
    AttachGrid(&m_grid2, m_pData);
    return FALSE;
}

void CBralLastDlg::ExchangeData(BOOL save) {
    if (!m_hWnd) return;
    m_grid1.ExchangeData(save);
    m_grid2.ExchangeData(save);
    UpdateData(save);
    // Storing ends here, as visibility and button place change only on showing; without data there
    // is no geometry to decide them.
    if (save || !m_pData) return;
    // The stored column loads stay in the record either way; without them
    // the takeover button moves up to where their group stood.
    const bool corbel = m_pData->geom.mitkonsole == 1;
    for (int id : {static_cast<int>(kColumnGroup), static_cast<int>(kGrid2)})
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(corbel ? SW_SHOW : SW_HIDE);
    if (CWnd* button = GetDlgItem(kLastuebernahme)) {
        const int top = corbel ? kButtonTopCorbel : kButtonTopBeam;
        // The rectangle is in dialog units, (14, 128, 98, 142) for a corbel and (14, 69, 98, 83)
        // otherwise. MapDialogRect turns it into pixels for this page's font, which is what
        // MoveWindow takes.
        CRect place(kButtonLeft, top, kButtonLeft + kButtonWidth, top + kButtonHeight);
        MapDialogRect(&place);
        button->MoveWindow(place, TRUE);
    }
}

BOOL CBralLastDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kLastuebernahme) {
        OnLastuebernahme();
        return TRUE;
    }
    return CDlgBaseBral::OnCommand(wParam, lParam);
}

void CBralLastDlg::OnSize(UINT type, int cx, int cy) {
    CDlgBaseBral::OnSize(type, cx, cy);
    // WM_SIZE can arrive before the grids are bound or set up, hence both tests.
    for (CQVIGridCtrl* grid : {static_cast<CQVIGridCtrl*>(&m_grid1), static_cast<CQVIGridCtrl*>(&m_grid2)})
        if (grid->m_hWnd && grid->IsInitialised()) grid->AdjustLayout();
}

void CBralLastDlg::OnLastuebernahme() {
    if (!m_pData) return;
    // What stands in the cells is stored before the dialog opens. Otherwise showing the record
    // again after OK would drop entries not yet stored.
    m_grid1.ExchangeData(TRUE);
    m_grid2.ExchangeData(TRUE);
    UpdateData(TRUE);
    CDlgImportVal dlg;
    dlg.data = m_pData;
    if (dlg.DoModal() != IDOK) return;
    if (BralMainDialog* main = m_pData->m_pMainDlg) {
        // The variable page is filled from the data before it is read back; the other way round,
        // its old contents could overwrite the new values.
        main->UpdateVariablePage(FALSE);
        main->UpdateVariablePage(TRUE);
        main->UpdateSteuPage(FALSE);
        main->UpdateGeomPage(FALSE);
    }
    m_grid1.ExchangeData(FALSE);
    m_grid2.ExchangeData(FALSE);
    UpdateData(FALSE);
    // Drawing comes last, once pages and grids show the new values.
    m_pData->Redraw(0);
}
