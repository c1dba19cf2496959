/*
 * Lets the person edit the load cases of the record in a grid, with the record as the one source
 * of what is shown. A changed cell sends its whole row into the record, the formula numbers are
 * evaluated, and the grid is built again from the record. Deleting a load case and taking over a
 * value into a cell end in the same rebuild, so row count, free row and menu ranges follow from
 * the number of load cases. Check marks alone go straight into the record. The page around the
 * grid adds a takeover dialog for the whole data object.
 */
#include "pexa/CPexaLastenDlg.h"

#include <algorithm>
#include <cmath>

#include "dialogkit/ModuleGridCells.h"
#include "dialogs/CDlgImportVal.h"
#include "dialogs/CDlgSimpleImportVal.h"
#include "lingora/lingora.h"
#include "pexa/CPexaData.h"
#include "pexacalc/PexaFields.h"
#include "system/FormatText.h"
#include "win/DialogBuilder.h"

IMPLEMENT_DYNAMIC(CPexaLastenDlg, CDialog)

namespace {

constexpr const char* kContext = "CPexaLastenDlg";

std::string translate(const char* german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_pexa", kContext, german);
}

// A row counts as a load case once one of its numbers exceeds this.
constexpr double kNoValue = 0.00001;

struct ColumnLook {
    const char* strip;
    const char* title;
    int percent;
};
// The widths from the number to the new-design column add up to 100 percent (6 + 10 + 7 x 12). The
// ground pressure adds 14 on top and is hidden unless the slab is a base slab.
const ColumnLook kColumnsLook[CPexaLastenGrid::kColumns] = {
    {"Max. Anzahl = 20", "Einw.", 6},
    {"", "Lasttext", 10},
    {"Moment", "mxx", 12},
    {"", "myy", 12},
    {"", "mxy", 12},
    {"Durch-", "stanzlast", 12},
    {"Laster-", "höhung", 12},
    {"Laster-", "höhung dyn.", 12},
    {"Neu-", "bemessung", 12},
    {"Boden-", "spannung", 14},
};

// The load case's numbers by column, row r the load case r - 1; format,
// unit and range come from the load case's row (PexaLoadCaseFields). The
// ground pressure last: only a base slab has one.
using LoadCell = ModuleRowCell<PexaEingabe, kPexaMaxLastfaelle>;
using G = CPexaLastenGrid;
const LoadCell kLoadCells[] = {
    {G::kColMxx, &PexaEingabe::mx},      {G::kColMyy, &PexaEingabe::my},
    {G::kColMxy, &PexaEingabe::mxy},     {G::kColVed, &PexaEingabe::Ved},
    {G::kColFakt, &PexaEingabe::fakt},   {G::kColFaktDyn, &PexaEingabe::faktdyn},
    {G::kColPressung, &PexaEingabe::Pressung},
};
// Cuts off the last entry for other slabs, so seven cells become six and the hidden pressure
// column is not read back. This works only while the pressure stays at the end of the table.
std::span<const LoadCell> loadCells(bool baseSlab) {
    return std::span<const LoadCell>(kLoadCells).first(baseSlab ? std::size(kLoadCells) : std::size(kLoadCells) - 1);
}

// Each page constructed calls this, so a template already registered under the id ends it at once.
void registerTemplate() {
    if (win::FindDialogTemplate(CPexaLastenDlg::IDD)) return;
    win::DialogBuilder::Page(400, 230)
        .Controls({
            win::Control("Belastung", CPexaLastenDlg::kGridId, "MFCGridCtrl", WS_TABSTOP, 7, 7, 386, 194),
            win::PushButton("Lastübernahme", CPexaLastenDlg::kTakeoverId, 7, 208, 90, 14),
        })
        .Register(CPexaLastenDlg::IDD);
}

}  // namespace

// --- the grid ---------------------------------------------------------------------------------------

CPexaLastenGrid::CPexaLastenGrid() { EnableHeaderStrip(TRUE); }

CPexaLastenGrid::~CPexaLastenGrid() = default;

double CPexaLastenGrid::DefaultLoadIncrease(int fall, DesignCode norm) {
    // Columns: DIN 1045-1; EC2 and SIA 262; German annex; French and British annexes.
    int column = -1;
    // A code without a column returns 0 before the column case is looked at. Edge and corner
    // columns, whose increase is the same under all listed codes, therefore get none under such a
    // code.
    switch (norm) {
        case kPexaDin1045_1: column = 0; break;
        case kPexaEc2:
        case kPexaSia262: column = 1; break;
        case kPexaEc2De: column = 2; break;
        case kPexaEc2F:
        case kPexaEc2Gb: column = 3; break;
        default: return 0.0;
    }
    // The two tables differ only in the last column: an inner rectangular column under kPexaEc2Gb
    // gets 10 percent, an inner circular one 15.
    static const double kInner[4] = {5, 15, 10, 10};
    static const double kCircularInner[4] = {5, 15, 10, 15};
    switch (fall) {
        case kFallRechteckInnen: return kInner[column];
        case kFallKreisInnen: return kCircularInner[column];
        case kFallRechteckRandD:
        case kFallRechteckRandB:
        case kFallKreisRand: return 40.0;
        case kFallRechteckEcke:
        case kFallKreisEcke: return 50.0;
        case kFallWandecke: return 20.0;
        case kFallWandende: return 35.0;
        default: return 0.0;
    }
}

// Any type other than 0 counts as a base slab; without data the answer is no.
bool CPexaLastenGrid::BaseSlab() const { return m_pData && m_pData->m_Typ != 0; }

void CPexaLastenGrid::InitGrid() {
    Init(2, kColumns, 1, 0);
    for (int c = 0; c < kColumns; ++c) {
        SetColumnWidthPercent(c, kColumnsLook[c].percent);
        SetColumnTitle(c, translate(kColumnsLook[c].strip).c_str());
        SetCellTextCentered(0, c, translate(kColumnsLook[c].title).c_str());
    }
    // The rows are filled only when the data object is already set; without it the grid shows just
    // its titles.
    AdjustLayout();
    if (m_pData) Rebuild();
}

void CPexaLastenGrid::InitRow(int row) {
    SetCellType(row, kColNr, kInt);
    SetCellInt(row, kColNr, row);
    SetCellReadOnly(row, kColNr, TRUE);
    SetCellType(row, kColText, kText);
    SetCellType(row, kColNeubem, kCheck);
    // The field as the two header lines name it ("Durch-" "stanzlast": "Durchstanzlast").
    const auto field = [](int r, int c) {
        // The hyphen is looked for after translation; a strip without one is set before the title
        // with a blank. The strip over mxx is left out because it heads all three moment columns:
        // row 2 gives "mxx der Einwirkung 2".
        std::string strip = c == kColMxx ? std::string() : translate(kColumnsLook[c].strip);
        if (!strip.empty() && strip.back() == '-') strip.pop_back();
        else if (!strip.empty()) strip += ' ';
        return strip + translate(kColumnsLook[c].title) + " " + FormatTextV(translate("der Einwirkung %d"), r);
    };
    // Takes the full table, ground pressure included, since that column exists for each slab type
    // and is only hidden.
    ModuleSetRowFormats<PexaEingabe, kPexaMaxLastfaelle>(*this, kLoadCells, row, field);
}

void CPexaLastenGrid::Exchange(BOOL save) {
    if (save) {
        m_bTakeover = false;
        Invalidate();
        return;
    }
    Rebuild();
}

// Called after each rebuild, because the row ranges depend on the number of load cases. The old
// items are removed first, or they would pile up. Deleting is offered on filled rows only, the
// takeover also on the free row below them, and only from the moments to the punching load.
void CPexaLastenGrid::InitMenu() {
    if (!m_pData) return;
    const int n = m_pData->m_pRecord->ein.LastfallAnzahl();
    RemoveAllMenuItems();
    if (n > 0) AddMenuItem(1, 0, n, kColumns - 1, translate("Einwirkung löschen").c_str(), kMenuDelete);
    AddMenuItem(1, kColMxx, n + 1, kColVed, "Separator", 0);
    AddMenuItem(1, kColMxx, n + 1, kColVed, translate("Lastübernahme").c_str(), kMenuTakeover);
}

void CPexaLastenGrid::Rebuild() {
    if (!m_pData) return;
    PexaCalcRecord& r = *m_pData->m_pRecord;
    const bool base = BaseSlab();
    const int n = r.ein.LastfallAnzahl();
    // Without load cases row 1 shows zeros and the default load increase for the present column
    // case and code. These are in the cells only; the record gets them when StoreRow takes the
    // row.
    if (n < 1) {
        ChangeRowCount(1);  // the row made again holds nothing of before
        ChangeRowCount(2);
        for (int c : {kColMxx, kColMyy, kColMxy, kColVed, kColFaktDyn, kColPressung})
            WriteCellCDouble(1, c, CDouble(0.0));
        WriteCellCDouble(1, kColFakt, CDouble(DefaultLoadIncrease(r.ein.Fall, r.ein.Norm)));
        SetCheck(1, kColNeubem, 0);
        SetCellReadOnly(1, kColNeubem, r.ein.IbTyp == 1 ? TRUE : FALSE);
    } else {
        // A free row only below the limit; made again so that it is empty.
        ChangeRowCount(n + 1);
        // With 3 load cases the count goes to 4 (header and rows) and then to 5, which adds an
        // empty row 4. With 20 it stays at 21 and no free row appears.
        if (n < kPexaMaxLastfaelle) ChangeRowCount(n + 2);
        for (int i = 0; i < n; ++i) {
            const int row = i + 1;
            // Rebuilding also puts the record in order: reinforcement kind 1 permits no new
            // design, so its flag is cleared and its box locked, and a slab that is no base slab
            // loses its ground pressure.
            if (r.ein.IbTyp == 1) r.ein.NeubemLf[i] = 0;
            if (!base) r.ein.Pressung[i] = 0.0;
            SetCellInt(row, kColNr, row);
            SetCellText(row, kColText, r.ein.Lasttext[i]);
            ModuleShowRow<PexaEingabe, kPexaMaxLastfaelle>(*this, kLoadCells, row, r.ein);
            SetCheck(row, kColNeubem, r.ein.NeubemLf[i] ? 1 : 0);
            SetCellReadOnly(row, kColNeubem, r.ein.IbTyp == 1 ? TRUE : FALSE);
        }
    }
    SetColumnVisible(kColPressung, base ? TRUE : FALSE, TRUE);
    InitMenu();
    Invalidate();
}

// Needs a data object and a row from 1 to 20; OnCellChanged checks both before it calls.
void CPexaLastenGrid::StoreRow(int row) {
    PexaCalcRecord& r = *m_pData->m_pRecord;
    const int i = row - 1;
    // The count only grows here: with 2 load cases, storing row 3 makes it 3, while storing row 1
    // leaves it at 2.
    r.ein.AnzLf = std::max(r.ein.LastfallAnzahl(), row);
    r.ein.Lasttext[i] = GetCellText(row, kColText);
    ModuleSaveRow<PexaEingabe, kPexaMaxLastfaelle>(*this, loadCells(BaseSlab()), row, r.ein);
    r.ein.NeubemLf[i] = GetCheck(row, kColNeubem);
}

void CPexaLastenGrid::OnCellChanged(int row, int col, int) {
    if (!m_pData || row < 1 || row > kPexaMaxLastfaelle) return;
    bool value = m_bTakeover;
    // The absolute value is compared, so a negative moment makes a load case too. The search ends
    // at the first number found.
    for (int c = kColMxx; c <= kColFaktDyn && !value; ++c) value = std::fabs(GetCellCDouble(row, c).GetValue()) > kNoValue;
    // A row with only a text, or only zeros, is no load case.
    if (value) {
        // The order matters: the cells must be in the record before its formula numbers are bound
        // to the parser, and both before the rebuild shows the values again.
        StoreRow(row);
        m_pData->UpdateVariables();
        Rebuild();
        m_pData->Redraw(0);
    }
    Invalidate();
    // The rebuild may have made rows again, so the cell just edited is selected afterwards.
    SelectCell(row, col);
}

// A tick in the free row is not stored here, as no load case stands behind it yet; StoreRow reads
// the box when the row becomes one.
void CPexaLastenGrid::OnCheckChanged(int row, int col) {
    if (!m_pData || col != kColNeubem) return;
    if (row >= 1 && row <= m_pData->m_pRecord->ein.LastfallAnzahl())
        m_pData->m_pRecord->ein.NeubemLf[row - 1] = GetCheck(row, col);
}

void CPexaLastenGrid::DeleteLoadCase(int row) {
    PexaCalcRecord& r = *m_pData->m_pRecord;
    const int n = r.ein.LastfallAnzahl();
    if (n < 1 || row < 1 || row > n) return;
    // Every field of the row as the load case's table names them.
    const PexaLoadCaseBinder& felder = PexaLoadCaseFields();
    // The later load cases move up by one. Deleting row 2 of 4 copies index 2 to 1 and 3 to 2;
    // then the count becomes 3 and index 3 is cleared, so nothing of it returns when a new row is
    // added.
    for (int i = row - 1; i < n - 1; ++i)
        felder.CopyRow(r.ein, static_cast<std::size_t>(i), static_cast<std::size_t>(i + 1));
    r.ein.AnzLf = n - 1;
    felder.ClearRow(r.ein, static_cast<std::size_t>(n - 1));
    Rebuild();
    m_pData->Redraw(0);
}

void CPexaLastenGrid::TakeOver(int row, int col) {
    CDlgSimpleImportVal dlg(this);
    if (dlg.DoModal() != IDOK) return;
    Exchange(TRUE);
    // The value goes into the data object before the cell names it: the cell holds the variable's
    // name as a formula, not a copied number.
    dlg.AddValueTo(*m_pData);
    SetCellCDouble(row, col, CDouble(dlg.picked.varName.c_str()));
    SelectCell(row, col);
    if (m_refreshVariables) m_refreshVariables();
    // A taken-over value makes its row a load case even when it is 0.
    m_bTakeover = true;
    // Stores the row explicitly, through the same path as a typed value.
    OnCellChanged(row, col, kCDouble);
}

void CPexaLastenGrid::OnMenuCommand(int row, int col, int id) {
    if (!m_pData) return;
    if (id == kMenuDelete)
        DeleteLoadCase(row);
    else if (id == kMenuTakeover)
        TakeOver(row, col);
}

// --- the page -------------------------------------------------------------------------------------

CPexaLastenDlg::CPexaLastenDlg(CWnd* parent) : CDialog(IDD, parent) { registerTemplate(); }

// Page and grid must work on the same object. Set it before the window is created, because
// InitGrid builds the rows from it.
void CPexaLastenDlg::SetData(CPexaData* data) {
    m_pData = data;
    m_grid.m_pData = data;
}

BOOL CPexaLastenDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_pexa", kContext, m_hWnd);
    // The main dialog sets the page's callback after constructing the page, so it can be handed to
    // the grid only now.
    m_grid.m_refreshVariables = m_refreshVariables;
    m_grid.InitGrid();
    return TRUE;
}

void CPexaLastenDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kGridId, m_grid);
}

// Draws directly and not through the data object's Redraw, which would take the pages of the main
// dialog into the record first.
void CPexaLastenDlg::Redraw(BOOL) {
    if (!m_pData) return;
    m_pData->Draw2D(0);
    m_pData->Draw3D(0);
}

BOOL CPexaLastenDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kTakeoverId) {
        if (!m_pData) return TRUE;
        // The page is exchanged before the dialog opens on the same data object. After OK the
        // variable page is refreshed and the record's formula numbers are bound again; Cancel
        // skips both.
        UpdateData(TRUE);
        Redraw(TRUE);
        m_grid.Exchange(TRUE);
        CDlgImportVal dlg(this);
        dlg.data = m_pData;
        if (dlg.DoModal() == IDOK) {
            if (m_refreshVariables) m_refreshVariables();
            m_pData->UpdateVariables();
        }
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}
