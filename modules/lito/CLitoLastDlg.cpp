/*
 * Fills and reads a two-column grid of loading inputs, labels on the left and values on the right,
 * with separate rows for slab and wall that are shown according to Bauteil. The grid's handlers
 * write each edit straight into m_rissBem.ein, so there is no separate save step;
 * ExchangeData(FALSE) rebuilds the rows from that data. The kind of loading and the time of
 * restraint decide which cells are open, so a change to either goes through that full refresh. The
 * page around the grid hands it the data pointer and lets it show data only once it has been
 * initialised.
 */
#include "lito/CLitoLastDlg.h"

#include "dialogkit/DialogLinks.h"
#include "dialogs/CDlgImportVal.h"
#include "dialogs/CDlgSimpleImportVal.h"
#include "lingora/lingora.h"
#include "lito/CLitoData.h"
#include "lito/LitoRangeCells.h"
#include "win/DialogBuilder.h"
#include "win/msgbox.h"

IMPLEMENT_DYNCREATE(CLitoLastDlgGrid, CQVIGridCtrl)
IMPLEMENT_DYNAMIC(CLitoLastDlg, CDialog)

namespace {

std::string T(std::string_view german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_lito", "CLitoLastDlgGrid", german);
}

// Column 1 holds the inputs; the change handlers ignore edits reported for any other column.
constexpr int kValue = 1;

std::vector<std::string> Options(std::initializer_list<const char*> texts) {
    std::vector<std::string> out;
    for (const char* t : texts) out.push_back(T(t));
    return out;
}

using Cell = LitoNumberCell;
using R = RissEingabe;
using G = CLitoLastDlgGrid;

// The slab's surcharges and, in their place, its contact pressure; the
// time factor of each member's rows; the wall's temperatures.
const Cell kSlabLoads[] = {{G::kLastG, kValue, &R::LastG}, {G::kLastP, kValue, &R::LastP}};
const Cell kSlabPressure[] = {{G::kPress, kValue, &R::Press}};
// Both rows point at the same kzt. ShowKzt names the row it wants, so only the cell of the member
// being shown is filled.
const Cell kTimeFactors[] = {{G::kSlabKzt, kValue, &R::kzt}, {G::kWallKzt, kValue, &R::kzt}};
const Cell kWallTemperatures[] = {{G::kTempPlatte, kValue, &R::TempPlatte}, {G::kTempBeton, kValue, &R::TempBeton}};

// The position in this list is what gets stored as kztid and what KztOf switches on, so reordering
// the entries would change the meaning of stored data.
std::vector<std::string> TimeOptions() {
    return Options({"Früher Zwang", "Hydratationszwang", "Später Zwang", "Eigene Angabe"});
}

void RegisterTemplate() {
    // Every page constructed calls this; the template is registered by the first one and found by
    // the rest.
    if (win::FindDialogTemplate(CLitoLastDlg::IDD)) return;
    win::DialogBuilder::Page(392, 147)
        .Controls({
            win::Control("", CLitoLastDlg::kGrid, "MFCGridCtrl", WS_TABSTOP | WS_GROUP, 7, 22, 180, 99),
            win::PushButton("Lastübernahme", CLitoLastDlg::kTakeoverButton, 7, 125, 83, 15, WS_TABSTOP | WS_GROUP),
        })
        .Register(CLitoLastDlg::IDD);
}

}  // namespace

// --- the grid ----------------------------------------------------------------------------------------------------

double CLitoLastDlgGrid::KztOf(int kztid) {
    switch (kztid) {
        case 0: return 0.2;
        case 1: return 0.5;
        case 2: return 1.0;
        // The negative value tells ShowKzt to leave the stored kzt alone, because here the user
        // enters it.
        default: return -1.0;
    }
}

void CLitoLastDlgGrid::InitGrid() {
    EnableHeaderStrip(TRUE);
    // All twelve rows exist from the start, for slab and wall together. ExchangeData hides those
    // of the other member instead of rebuilding the grid, so the enum values stay valid row
    // numbers.
    Init(kRows, 2, 0, 0);
    SetColumnTitle(0, T("Belastungsdaten").c_str());
    SetColumnTitle(1, "");
    for (int r = 0; r < kRows; ++r) {
        SetCellType(r, 0, kText);
        SetCellReadOnly(r, 0, TRUE);
    }
    // The cells become drop-downs here, before ExchangeData gives them their entries and
    // selection.
    for (int r : {kLastTyp, kZugArt, kSlabZeit, kWallZeit}) SetCellType(r, kValue, kDropList);
    SetCellType(kEigengewicht, kValue, kCheck);
    LitoSetNumberFormats(*this, kSlabLoads);
    LitoSetNumberFormats(*this, kSlabPressure);
    LitoSetNumberFormats(*this, kTimeFactors);
    LitoSetNumberFormats(*this, kWallTemperatures);
    SetColumnWidthPercent(0, 50);
    SetColumnWidthPercent(1, 50);
    AdjustLayout();
}

// Showing the factor also stores it: kztid 1 writes 0.5 into the data and locks the cell. With
// kztid 3 the stored number stays, for instance the 0.5 of the previous choice, and the cell opens
// for editing.
void CLitoLastDlgGrid::ShowKzt(int row) {
    CRissBem& r = m_pData->m_rissBem;
    const double kzt = KztOf(r.ein.kztid);
    if (kzt > 0) r.ein.kzt = CDouble(kzt, &m_pData->GetFormulaParser());
    LitoShowNumberAt(*this, kTimeFactors, row, r);
    SetCellReadOnly(row, kValue, r.ein.kztid == 3 ? FALSE : TRUE);
}

void CLitoLastDlgGrid::Menu() {
    // This runs on every refresh, so the old items go first or they would pile up. The new ones
    // cover the value cells from kLastG to kPress, rows 2 to 4.
    RemoveAllMenuItems();
    AddMenuItem(kLastG, kValue, kPress, kValue, "Separator", -1);
    AddMenuItem(kLastG, kValue, kPress, kValue, T("Lastübernahme").c_str(), kTakeover);
    if (GetSafeHwnd()) Invalidate();
}

void CLitoLastDlgGrid::ExchangeData(BOOL save) {
    if (!m_pData) return;
    if (save) {
        Menu();
        return;
    }
    CRissBem& r = m_pData->m_rissBem;
    if (r.ein.Bauteil == 0) {
        SetCellReadOnly(kSlabKzt, kValue, FALSE);
        // A number may be a formula of variables, so these are brought up to date before the cells
        // are filled.
        m_pData->UpdateVariables();
        const char* labels[] = {"Beanspruchung",    "Eigengewicht", "Ständig",        "Veränderlich",
                                "Bodenpressung",    "Zugbeanspruchung", "Zeitpunkt", "Zeitbeiwert kzt"};
        // The row number indexes the labels directly, which works because kLastTyp is 0 and the
        // eight texts follow the enum's order up to kSlabKzt.
        for (int row = kLastTyp; row <= kSlabKzt; ++row) SetTextAt(row, 0, T(labels[row]).c_str());
        SetComboItems(kLastTyp, kValue, Options({"Belastung (design)", "Bodenpressung (design)"}));
        // Any stored value other than 0 counts as soil pressure, both here and in the branches
        // below.
        SetComboIndex(kLastTyp, kValue, r.ein.LastTyp == 0 ? 0 : 1);
        if (r.ein.LastTyp == 0) {
            SetCheck(kEigengewicht, kValue, r.ein.Eigengewicht);
            ModuleShowNumbers<RissEingabe>(*this, kSlabLoads, r.ein);
            SetCellEnabled(kEigengewicht, kValue, TRUE);
            SetCellReadOnly(kLastG, kValue, FALSE);
            SetCellReadOnly(kLastP, kValue, FALSE);
            SetTextAt(kPress, kValue, "");
            SetCellReadOnly(kPress, kValue, TRUE);
        } else {
            // Only the display is blanked here. The stored loads are set to zero by the handlers
            // when the kind of loading or a slab cell changes.
            SetCheck(kEigengewicht, kValue, 0);
            SetTextAt(kLastG, kValue, "");
            SetTextAt(kLastP, kValue, "");
            SetCellEnabled(kEigengewicht, kValue, FALSE);
            SetCellReadOnly(kLastG, kValue, TRUE);
            SetCellReadOnly(kLastP, kValue, TRUE);
            ModuleShowNumbers<RissEingabe>(*this, kSlabPressure, r.ein);
            SetCellReadOnly(kPress, kValue, FALSE);
        }
        SetComboItems(kZugArt, kValue, Options({"zentrisch", "Biegezug unten", "Biegezug oben"}));
        SetComboIndex(kZugArt, kValue, r.ein.ZugArt);
        SetComboItems(kSlabZeit, kValue, TimeOptions());
        SetComboIndex(kSlabZeit, kValue, r.ein.kztid);
        ShowKzt(kSlabKzt);
        // A slab keeps rows 0 to 7; the wall branch keeps rows 8 to 11.
        for (int row = 0; row < kRows; ++row) SetRowVisible(row, row <= kSlabKzt ? TRUE : FALSE);
    } else {
        SetCellReadOnly(kWallKzt, kValue, FALSE);
        for (int row = 0; row < kRows; ++row) SetRowVisible(row, row >= kTempPlatte ? TRUE : FALSE);
        m_pData->UpdateVariables();
        SetTextAt(kTempPlatte, 0, T("Temperatur Sohlplatte").c_str());
        SetTextAt(kTempBeton, 0, T("Frischbetontemperatur").c_str());
        SetTextAt(kWallZeit, 0, T("Zeitpunkt").c_str());
        SetTextAt(kWallKzt, 0, T("Zeitbeiwert kzt").c_str());
        ModuleShowNumbers<RissEingabe>(*this, kWallTemperatures, r.ein);
        SetComboItems(kWallZeit, kValue, TimeOptions());
        SetComboIndex(kWallZeit, kValue, r.ein.kztid);
        ShowKzt(kWallKzt);
    }
    AdjustLayout();
    Menu();
}

void CLitoLastDlgGrid::Redraw() {
    m_pData->Draw2D(FALSE);
    m_pData->Draw3D(TRUE);
}

void CLitoLastDlgGrid::OnCheckChanged(int row, int column) {
    CQVIGridCtrl::OnCheckChanged(row, column);
    // Self-weight counts only with surcharges. Under soil pressure the box is merely shown
    // unticked, and that state must not be written back.
    if (!m_pData || row != kEigengewicht || column != kValue || m_pData->m_rissBem.ein.LastTyp != 0) return;
    m_pData->m_rissBem.ein.Eigengewicht = GetCheck(row, column);
    Redraw();
}

void CLitoLastDlgGrid::OnComboSelChanged(int row, int column, int option) {
    CQVIGridCtrl::OnComboSelChanged(row, column, option);
    // A negative option means that no entry is selected, so nothing is stored.
    if (!m_pData || column != kValue || option < 0) return;
    CRissBem& r = m_pData->m_rissBem;
    CQVIParser* parser = &m_pData->GetFormulaParser();
    switch (row) {
        case kLastTyp:
            r.ein.LastTyp = option;
            // The two kinds of loading exclude each other, so the values of the one left behind
            // are cleared. Choosing "Bodenpressung (design)" gives option 1: self-weight and both
            // loads become 0, then the refresh blanks and locks their cells and opens kPress.
            // Switching back clears Press in the same way.
            if (option != 0) {
                r.ein.Eigengewicht = 0;
                r.ein.LastG = CDouble(0.0, parser);
                r.ein.LastP = CDouble(0.0, parser);
            } else {
                r.ein.Press = CDouble(0.0, parser);
            }
            ExchangeData(FALSE);
            Redraw();
            break;
        case kZugArt:
            r.ein.ZugArt = option;
            ExchangeData(FALSE);
            break;
        case kSlabZeit:
        case kWallZeit:
            r.ein.kztid = option;
            // The refresh reaches ShowKzt, which derives kzt from the new kztid and locks or opens
            // its cell.
            ExchangeData(FALSE);
            break;
        default: break;
    }
}

void CLitoLastDlgGrid::OnCellChanged(int row, int col, int type) {
    CQVIGridCtrl::OnCellChanged(row, col, type);
    if (!m_pData || col != kValue) return;
    CRissBem& r = m_pData->m_rissBem;
    CQVIParser* parser = &m_pData->GetFormulaParser();
    // Rows 1 to 6 belong to the slab's loading. Whichever cell changed, the whole group for the
    // current kind of loading is saved and the other group is reset to 0, so the data never holds
    // both after an edit.
    if (row >= kEigengewicht && row <= kSlabZeit) {
        if (r.ein.LastTyp != 0) {
            r.ein.Eigengewicht = 0;
            r.ein.LastG = CDouble(0.0, parser);
            r.ein.LastP = CDouble(0.0, parser);
            ModuleSaveNumbers<RissEingabe>(*this, kSlabPressure, r.ein, false);
        } else {
            ModuleSaveNumbers<RissEingabe>(*this, kSlabLoads, r.ein, false);
            r.ein.Press = CDouble(0.0, parser);
        }
        m_pData->UpdateVariables();
        Redraw();
    } else if (row == kSlabKzt || row == kWallKzt) {
        CDouble kzt = GetCellCDouble(row, col);
        // The parser is set before GetValue so that an entry written as a formula of variables can
        // be evaluated.
        kzt.m_parser = parser;
        const double value = kzt.GetValue();
        // The limits themselves are accepted. An entry of 1.5 brings the message and is replaced
        // by 1.0, and the refresh below then puts the corrected number into the cell.
        if (value < 0.1 || value > 1.0) {
            AfxMessageBox(T("Bitte 0.1<kzt<1.0 eingeben"), MB_OK | MB_ICONWARNING);
            kzt = CDouble(1.0, parser);
        }
        r.ein.kzt = kzt;
        ExchangeData(FALSE);
    } else {
        // This leaves the two temperatures, rows 8 and 9, and the drop-down rows 0 and 10, which
        // have no entry in the table because OnComboSelChanged stores them.
        LitoSaveNumberAt(*this, kWallTemperatures, row, r);
    }
}

void CLitoLastDlgGrid::OnMenuCommand(int row, int col, int id) {
    if (id != kTakeover || !m_pData) {
        CQVIGridCtrl::OnMenuCommand(row, col, id);
        return;
    }
    CDlgSimpleImportVal dlg;
    if (dlg.DoModal() != IDOK) return;
    ExchangeData(TRUE);
    // The variable goes into the data first, because the formula set below refers to it by name.
    dlg.AddValueTo(*m_pData);
    // The cell becomes a formula of the new variable.
    CDouble value = GetCellCDouble(row, col);
    value.m_parser = &m_pData->GetFormulaParser();
    value.SetText(dlg.picked.varName.c_str());
    SetCellCDouble(row, col, value);
    SelectCell(row, col);
    if (m_pData->m_pMainDlg) m_pData->m_pMainDlg->UpdateVariablePage(FALSE);
    // Setting the cell from code is followed by the same handler as a typed entry, which stores
    // the value and redraws the sketches.
    OnCellChanged(row, col, kCDouble);
}

// --- the page -------------------------------------------------------------------------------------------------------

CLitoLastDlg::CLitoLastDlg() : CDialog(IDD) { RegisterTemplate(); }

CLitoLastDlg::~CLitoLastDlg() = default;

void CLitoLastDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kGrid, m_grid);
}

BOOL CLitoLastDlg::OnInitDialog() {
    // The base call runs the data exchange that attaches m_grid to its control, so InitGrid has to
    // come after it. No values are shown yet; that waits for ExchangeData(FALSE).
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_lito", "CLitoLastDlg", m_hWnd);
    m_grid.m_pData = m_pData;
    m_grid.InitGrid();
    m_gridReady = true;
    return TRUE;
}

BOOL CLitoLastDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kTakeoverButton) {
        OnLoadTakeover();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CLitoLastDlg::ExchangeData(BOOL save) {
    // The pointer is passed on each time, as m_pData may have been set after the window was
    // created.
    m_grid.m_pData = m_pData;
    // Before InitGrid the rows do not exist, so a call that comes too early only hands over the
    // pointer.
    if (m_gridReady) m_grid.ExchangeData(save);
    if (m_hWnd) UpdateData(save);
}

void CLitoLastDlg::OnLoadTakeover() {
    if (!m_pData) return;
    ExchangeData(TRUE);
    CDlgImportVal dlg(this);
    dlg.data = m_pData;
    if (dlg.DoModal() != IDOK) return;
    // The variables taken over into the data, then every page of the main
    // dialog (this one among them) from the data.
    ModuleMainDialog* const main = m_pData->m_pMainDlg;
    if (main) {
        main->UpdateVariablePage(FALSE);
        main->UpdateVariablePage(TRUE);
    }
    // The variables are updated before any page is filled, so that formulas using them show
    // current values.
    m_pData->UpdateVariables();
    // Without a main dialog this page is the only one that can be refreshed.
    if (main)
        main->ExchangeAllPages(FALSE);
    else
        ExchangeData(FALSE);
    m_pData->Draw2D(FALSE);
    m_pData->Draw3D(TRUE);
}
