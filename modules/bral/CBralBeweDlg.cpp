/*
 * Edits the bar diameters and chosen areas of six reinforcement rows in a grid, with the bond zone
 * as a text field above it. The page's constructor makes sure its template is registered; when the
 * page opens, the grid is attached to the position data. From then on the page's ExchangeData
 * moves values both ways, first the grid's, then the text field's, directly to or from the record
 * "bewe". Required areas are only displayed, and the row labels follow the variant.
 */
#include "bral/CBralBeweDlg.h"

#include "bral/BralText.h"
#include "helpers/TextFunctions.h"
#include "lingora/lingora.h"
#include "dialogkit/ModuleGridCells.h"
#include "win/DialogBuilder.h"

namespace {

using Bewe = CBralData::BralBewe;
using Cell = ModuleNumberCell<Bewe>;

std::string translate(const char* german) { return BralTranslate("BralBewe", german); }

// Format, unit and range of each cell are the field's declared ones.
const Cell kCells[] = {
    {1, 1, &Bewe::doz}, {1, 2, &Bewe::asoz}, {2, 1, &Bewe::duz}, {2, 2, &Bewe::asuz},
    {3, 1, &Bewe::ds},  {3, 2, &Bewe::ass},  {4, 1, &Bewe::dv},  {4, 2, &Bewe::asv},
    {5, 1, &Bewe::dh},  {5, 2, &Bewe::ash},  {6, 1, &Bewe::dhs}, {6, 2, &Bewe::ashs},
};

// Labels of rows 1 to 6: of a corbel, of a beam end.
const char* const kLabels[6][2] = {
    {"oberes Zugband", "unteres Zugband in der Ausklinkung"},
    {"unteres Zugband", "Zugband im Balken"},
    {"Schrägaufhängung", "Aufhängung"},
    {"vertikale Bügel", "vertikale Bügel"},
    {"horizontale Bügel", "horizontale Bügel"},
    {"hor. Bügel über Konsole", "oberes Zugband in der Ausklinkung"},
};

// Template 6575.
void registerTemplate() {
    // Runs for every page constructed, so a template already registered under the id is kept.
    if (win::FindDialogTemplate(CBralBeweDlg::IDD)) return;
    using C = CBralBeweDlg;
    // Wider than the four columns' texts need: the label column holds
    // "unteres Zugband in der Ausklinkung" beside three columns of areas.
    win::DialogBuilder::Page(290, 154)
        .Controls({
            win::Control("", C::kGrid, "MFCGridCtrl", WS_TABSTOP, 7, 24, 276, 123),
            win::LText("Verbundbereich", IDC_STATIC, 13, 10, 51, 8),
            win::EditText(C::kVerbundbereich, 69, 8, 22, 14),
        })
        .Register(CBralBeweDlg::IDD);
}

}  // namespace

IMPLEMENT_DYNAMIC(CBralBeweGrid, CQVIGridCtrlBral)

void CBralBeweGrid::InitGrid() {
    // Row 0 holds the titles and column 0 the labels, leaving rows 1 to 6 and columns 1 to 3 for
    // numbers.
    Init(7, 4, 1, 1);
    SetCellTextCentered(0, 0, translate("Bezeichnung").c_str());
    SetCellTextCentered(0, 1, translate("Durchmesser").c_str());
    SetCellTextCentered(0, 2, translate("gewählt: As").c_str());
    SetCellTextCentered(0, kRequiredColumn, translate("erforderlich: As").c_str());
    SetColumnWidthPercent(0, 43);
    SetColumnWidthPercent(1, 18);
    SetColumnWidthPercent(2, 19);
    // The four widths share out 100 percent: 43 + 18 + 19 + 20.
    SetColumnWidthPercent(kRequiredColumn, 20);
    AdjustLayout();
}

void CBralBeweGrid::InitRow(int row) {
    if (row < 1 || row > 6) return;
    ModuleSetNumberFormats<Bewe>(*this, kCells, row);
    // What the calculation requires is its value, never an input.
    SetCellType(row, kRequiredColumn, kText);
    SetCellReadOnly(row, kRequiredColumn, TRUE);
    SetCellAlignment(row, kRequiredColumn, 1);  // centred, as the numbers beside it
    AdjustLayout();
}

// The areas the input as it stands requires.
void CBralBeweGrid::showRequired() {
    const std::array<std::optional<double>, 6> required = m_pData->RequiredAreas();
    for (int row = 1; row <= 6; ++row) {
        // The array counts from 0: row 1 shows index 0, row 6 index 5.
        const std::optional<double>& area = required[static_cast<std::size_t>(row - 1)];
        // No required area gives an empty cell, not a zero.
        SetCellText(row, kRequiredColumn, area ? ::FormatDouble(*area, 2) + " cm\xC2\xB2" : std::string());
    }
}

void CBralBeweGrid::ExchangeData(BOOL save) {
    // Also protects showRequired, which uses m_pData unchecked.
    if (!m_pData || !IsInitialised()) return;
    if (save) {
        // kCells names columns 1 and 2 only, so the required areas never reach the record.
        ModuleSaveNumbers<Bewe>(*this, kCells, m_pData->bewe, false);
    } else {
        ModuleShowNumbers<Bewe>(*this, kCells, m_pData->bewe);
        showRequired();
    }
    // Any value of mitkonsole other than 1 selects the beam end's labels.
    const int variant = m_pData->geom.mitkonsole == 1 ? 0 : 1;
    for (int row = 1; row <= 6; ++row) SetCellTextCentered(row, 0, translate(kLabels[row - 1][variant]).c_str());
    // Replaces the title "Bezeichnung" set by InitGrid.
    SetCellTextCentered(0, 0, translate(variant == 0 ? "Konsole" : "Balken").c_str());
    InvalidateAll(TRUE);
}

IMPLEMENT_DYNAMIC(CBralBeweDlg, CDlgBaseBral)

CBralBeweDlg::CBralBeweDlg(CWnd* parent) : CDlgBaseBral(IDD, parent) { registerTemplate(); }

void CBralBeweDlg::DoDataExchange(CDataExchange* dx) {
    CDlgBaseBral::DoDataExchange(dx);
    DDX_Control(dx, kGrid, m_grid);
    if (m_pData) DDX_Text(dx, kVerbundbereich, m_pData->bewe.vb);
}

BOOL CBralBeweDlg::OnInitDialog() {
    CDlgBaseBral::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_bral", "BralBewe", m_hWnd);
    AttachGrid(&m_grid, m_pData);
    // FALSE keeps Windows from setting the default focus.
    return FALSE;
}

void CBralBeweDlg::ExchangeData(BOOL save) {
    // UpdateData needs an existing window.
    if (!m_hWnd) return;
    m_grid.ExchangeData(save);
    UpdateData(save);
}
