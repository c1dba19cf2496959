/*
 * Runs the modal dialog in which the crack-width settings of the flights and of the landings are
 * edited, each in a grid bound to its own record of the stairs data. The caller sets the data
 * pointer after construction and before the dialog runs. On opening, each grid is bound to its
 * record, laid out and then loaded, in that order, since layout and loading work on the bound
 * entries. The grids' change handlers are then called directly to set which rows can be edited,
 * and OK writes the grids back through the same bindings.
 */
#include "stov/CStovGebrDlg.h"

#include <utility>

#include "lingora/lingora.h"
#include "stov/StovText.h"
#include "win/DialogBuilder.h"

namespace {

constexpr const char* kContext = "StovGebr";

std::string translate(const char* german) { return StovTranslate(kContext, german); }

void registerTemplate() {
    // Runs for every dialog constructed, so a template already registered under this number is
    // kept and not registered again.
    if (win::FindDialogTemplate(CStovGebrDlg::IDD)) return;
    win::DialogBuilder::Modal("Rissesicherheitsnachweise", 420, 150)
        .Controls({
            win::Control("Risse Läufe", CStovGebrDlg::kGridLauf, "MFCGridCtrl", WS_TABSTOP, 7, 7, 200, 116),
            win::Control("Risse Podeste", CStovGebrDlg::kGridPode, "MFCGridCtrl", WS_TABSTOP, 213, 7, 200, 116),
            win::DefPushButton("OK", IDOK, 306, 129, 50, 14),
            win::PushButton("Abbrechen", IDCANCEL, 363, 129, 50, 14),
        })
        .Register(CStovGebrDlg::IDD);
}

}  // namespace

IMPLEMENT_DYNAMIC(CStovRisseGrid, CSimpleGrid)
IMPLEMENT_DYNAMIC(CStovGebrDlg, CDialog)

void CStovRisseGrid::Bind(CStovData::StovRisse& r, const std::string& title, bool sia,
                          const std::vector<std::string>& requirements, const std::vector<std::string>& kinds) {
    // Starts from an empty list, so a second Bind does not append to the first and entry numbers
    // begin at 0 again.
    RemoveAllEntries();
    // The strip above the grid names it: the flights' or the landings'.
    EnableHeaderStrip(TRUE);
    SetHeaderTitle(title);
    // The entries must be added in the order of the Row enum, because the other methods address
    // them by those numbers. The code changes only the label and the choices, not the field: the
    // second choice reads "erhöht" under SIA 262 and "0.3 mm" otherwise.
    AddDropListEntry(translate(sia ? "Anforderung" : "Rechenwert der Rissbreite"), &r.rissweite, requirements);
    AddIntEntry(translate("Anzahl der Stäbe bei Stabbündel(1,2,3)"), &r.stabbuendel);
    AddCheckEntry(translate("Rissenachweis infolge Last"), &r.last);
    AddCheckEntry(translate("Rissenachweis infolge Zwang"), &r.zwang);
    AddCDoubleEntry(translate("geschätzter Stabdurchmesser"), &r.stabdurchmessergeschaetzt, "%1.0lf mm");
    AddCDoubleEntry(translate("wirksame Zugfestigkeit fct-eff"), &r.fcteff, "%6.2lf MN/m\xC2\xB2");
    AddDropListEntry(translate("Zwangsart"), &r.kc, kinds);
    AddCheckEntry(translate("Ursache Hydratation (fct_eff wird halbiert)"), &r.hydratation);
}

void CStovRisseGrid::InitGrid() {
    CSimpleGrid::InitGrid();
    // Before Bind there are fewer than the eight entries, and asking for the cells of rows 4 and 5
    // would make no sense.
    if (GetEntryCount() < kRows) return;
    using R = CStovData::StovRisse;
    const std::pair<int, CDouble R::*> limited[] = {{kStabdurchmesser, &R::stabdurchmessergeschaetzt},
                                                    {kFcteff, &R::fcteff}};
    for (const auto& [entry, field] : limited) {
        int tr = 0, tc = 0, vr = 0, vc = 0;
        // Yields the cell of the label and the cell of the value. The range goes on the value
        // cell, with the translated label as its name.
        GetEntryCells(entry, tr, tc, vr, vc);
        SetCellRange(vr, vc, *R::DeclarationOf(field), GetTextAt(tr, tc));
    }
}

// The row is an entry number from Row, which GetEntryCells turns into grid cells. Only the value
// cell changes; the label is left alone.
void CStovRisseGrid::SetRowEditable(int row, bool editable) {
    int tr = 0, tc = 0, vr = 0, vc = 0;
    GetEntryCells(row, tr, tc, vr, vc);
    SetCellReadOnly(vr, vc, editable ? FALSE : TRUE);
}

void CStovRisseGrid::OnCheckChanged(int row, int column) {
    CSimpleGrid::OnCheckChanged(row, column);
    // Column 1 holds the values. The other checks, such as "Rissenachweis infolge Last", have no
    // dependent rows and end with the base class.
    if (row != kZwang || column != 1) return;
    const bool on = GetCheck(kZwang, 1) != 0;
    // Relies on the dependent rows standing together in the enum, from kStabdurchmesser (4) to
    // kHydratation (7). A row inserted between them would be switched as well.
    for (int r = kStabdurchmesser; r <= kHydratation; ++r) SetRowEditable(r, on);
    InvalidateAll(TRUE);
}

void CStovRisseGrid::OnComboSelChanged(int row, int column, int option) {
    CSimpleGrid::OnComboSelChanged(row, column, option);
    if (row != kKc || column != 1) return;
    // The option counts from 0 in the order of m_kinds: 0 is "Biegezwang", 1 is "zentrischer
    // Zwang".
    SetRowEditable(kHydratation, option != 0);
    InvalidateAll(TRUE);
}

CStovGebrDlg::CStovGebrDlg(CWnd* parent) : CDialog(IDD, parent) { registerTemplate(); }

void CStovGebrDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kGridLauf, m_gridLauf);
    DDX_Control(dx, kGridPode, m_gridPode);
}

BOOL CStovGebrDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_stov", kContext, m_hWnd);
    if (!m_pData) return FALSE;
    // Decides both the texts of the requirement list and, further down, which rows are hidden.
    const bool sia = IsSia262(m_pData->m_norm.Code());
    // The millimetre texts are not translated.
    m_requirements = sia ? std::vector<std::string>{translate("normal"), translate("erhöht"), translate("hoch")}
                         : std::vector<std::string>{"0.2 mm", "0.3 mm", "0.4 mm"};
    m_kinds = {translate("Biegezwang"), translate("zentrischer Zwang")};
    m_gridLauf.Bind(m_pData->m_risseLauf, translate("Rissbreiten Läufe"), sia, m_requirements, m_kinds);
    m_gridPode.Bind(m_pData->m_rissePode, translate("Rissbreiten Podeste"), sia, m_requirements, m_kinds);
    m_gridLauf.InitGrid();
    m_gridPode.InitGrid();
    m_gridLauf.ExchangeData(FALSE);
    m_gridPode.ExchangeData(FALSE);
    UpdateData(FALSE);
    for (CStovRisseGrid* grid : {&m_gridLauf, &m_gridPode}) {
        CStovData::StovRisse& record = grid == &m_gridLauf ? m_pData->m_risseLauf : m_pData->m_rissePode;
        // Must follow ExchangeData(FALSE), as the handler reads the check back from the grid and
        // not from the record.
        grid->OnCheckChanged(CStovRisseGrid::kZwang, 1);
        grid->OnComboSelChanged(CStovRisseGrid::kKc, 1, record.kc);
        // Hiding only sets the row height to 0. The entries stay bound, so the Row numbers remain
        // valid under SIA 262 too.
        if (sia)
            for (int row : {CStovRisseGrid::kStabbuendel, CStovRisseGrid::kFcteff, CStovRisseGrid::kKc,
                            CStovRisseGrid::kHydratation})
                grid->HideRow(row);
    }
    // FALSE tells the dialog manager not to set the default focus itself.
    return FALSE;
}

void CStovGebrDlg::OnOK() {
    m_gridLauf.ExchangeData(TRUE);
    m_gridPode.ExchangeData(TRUE);
    // A failed exchange leaves the dialog open instead of ending it with IDOK.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}
