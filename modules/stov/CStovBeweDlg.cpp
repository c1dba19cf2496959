/*
 * Shows required beside chosen reinforcement for the active flight or landing and stores the
 * chosen values on OK. Tables of member pointers tie each grid row to its record fields, and the
 * templates initGrid, initRow, show and save walk these tables for both record types. On opening,
 * a dialog first copies the required values from the results into the records, then attaches its
 * grid, which displays the active record. Results and records are matched by position in their
 * lists.
 */
#include "stov/CStovBeweDlg.h"

#include <span>
#include <utility>

#include "lingora/lingora.h"
#include "stov/CStovLaufGrid01.h"
#include "stov/CStovPodeGrid01.h"
#include "stov/StovText.h"
#include "win/DialogBuilder.h"

namespace {

using Lauf = CStovData::StovLauf;
using Pode = CStovData::StovPode;

// The loops over the value columns run from kRequired1 to kChosen2, so these four must stay
// adjacent.
enum Column { kLabel = 0, kRequired1 = 1, kChosen1 = 2, kRequired2 = 3, kChosen2 = 4, kColumns = 5 };

// Grid row n shows entry n - 1. The second pair is either complete or entirely null: show tests
// only chosen2 before it reads required2 as well.
const std::vector<StovBeweRow<Lauf>> kLaufRows = {
    {"unten", &Lauf::bewe_unten_erf_as1, &Lauf::bewe_unten_gew_as1, &Lauf::bewe_unten_erf_as2, &Lauf::bewe_unten_gew_as2},
    {"Feld", &Lauf::bewe_mitte_erf_as1, &Lauf::bewe_mitte_gew_as1, &Lauf::bewe_mitte_erf_as2, &Lauf::bewe_mitte_gew_as2},
    {"oben", &Lauf::bewe_oben_erf_as1, &Lauf::bewe_oben_gew_as1, &Lauf::bewe_oben_erf_as2, &Lauf::bewe_oben_gew_as2},
    {"Duktilität", &Lauf::bewe_erf_as_min, &Lauf::bewe_gew_as_min, nullptr, nullptr},
};
const std::vector<StovBeweRow<Pode>> kPodeSlabRows = {
    {"mxr", &Pode::bewe_mxr_erf_as1, &Pode::bewe_mxr_gew_as1, &Pode::bewe_mxr_erf_as2, &Pode::bewe_mxr_gew_as2},
    {"mxm", &Pode::bewe_mxm_erf_as1, &Pode::bewe_mxm_gew_as1, &Pode::bewe_mxm_erf_as2, &Pode::bewe_mxm_gew_as2},
    {"mym", &Pode::bewe_mym_erf_as1, &Pode::bewe_mym_gew_as1, &Pode::bewe_mym_erf_as2, &Pode::bewe_mym_gew_as2},
    {"mdrill1", &Pode::bewe_md1_erf_as1, &Pode::bewe_md1_gew_as1, &Pode::bewe_md1_erf_as2, &Pode::bewe_md1_gew_as2},
    {"mdrill2", &Pode::bewe_md2_erf_as1, &Pode::bewe_md2_gew_as1, &Pode::bewe_md2_erf_as2, &Pode::bewe_md2_gew_as2},
    {"Duktilität", &Pode::bewe_erf_as_min, &Pode::bewe_gew_as_min, nullptr, nullptr},
};
// The two flight rows reuse the mxr and mxm fields of the slab layout.
// StovFillRequiredReinforcement has to put the matching results there whenever bMitLauf is set.
const std::vector<StovBeweRow<Pode>> kPodeFlightRows = {
    {"mit Lauf", &Pode::bewe_mxr_erf_as1, &Pode::bewe_mxr_gew_as1, &Pode::bewe_mxr_erf_as2, &Pode::bewe_mxr_gew_as2},
    {"ohne Lauf", &Pode::bewe_mxm_erf_as1, &Pode::bewe_mxm_gew_as1, &Pode::bewe_mxm_erf_as2, &Pode::bewe_mxm_gew_as2},
    {"Duktilität", &Pode::bewe_erf_as_min, &Pode::bewe_gew_as_min, nullptr, nullptr},
};

// Builds the dialog template in code under the given id. The constructors call it each time, so an
// id that is already registered is left alone.
void registerTemplate(UINT id, const char* caption, int grid) {
    if (win::FindDialogTemplate(id)) return;
    win::DialogBuilder::Modal(caption, 300, 150)
        .Controls({
            win::Control("", grid, "MFCGridCtrl", WS_TABSTOP, 7, 7, 286, 116),
            win::DefPushButton("OK", IDOK, 186, 129, 50, 14),
            win::PushButton("Abbrechen", IDCANCEL, 243, 129, 50, 14),
        })
        .Register(id);
}

template <class Record>
void initGrid(CQVIGridCtrlStov& grid, const std::vector<StovBeweRow<Record>>& rows, const char* context) {
    // One row more than the table has, for the headings in row 0; four flight rows make a grid of
    // five.
    grid.Init(static_cast<int>(rows.size()) + 1, kColumns, 1, 0);
    for (int c = 0; c < kColumns; ++c) grid.SetColumnWidthPercent(c, 20);
    const char* heads[kColumns] = {"Stelle", "as1", "gewählt", "as2", "gewählt"};
    for (int c = 0; c < kColumns; ++c) grid.SetCellTextCentered(0, c, StovTranslate(context, heads[c]).c_str());
    for (std::size_t r = 0; r < rows.size(); ++r)
        grid.SetCellText(static_cast<int>(r) + 1, kLabel, StovTranslate(context, rows[r].label));
}

template <class Record>
void initRow(CQVIGridCtrlStov& grid, const std::vector<StovBeweRow<Record>>& rows, int row) {
    // The heading row and rows beyond the table have no entry, and row - 1 would index outside it.
    if (row < 1 || row > static_cast<int>(rows.size())) return;
    grid.SetCellReadOnly(row, kLabel, TRUE);
    const StovBeweRow<Record>& r = rows[static_cast<std::size_t>(row - 1)];
    // The required areas in the chosen area's format and unit (cm²/m).
    if (const FieldRange* chosen = Record::DeclarationOf(r.chosen1); chosen && chosen->format)
        for (int c = kRequired1; c <= kChosen2; ++c)
            grid.SetCellTypeFormat(row, c, CQVIGridCtrl::kCDouble, chosen->format);
    grid.SetCellReadOnly(row, kRequired1, TRUE);
    grid.SetCellReadOnly(row, kRequired2, TRUE);
    // The ductility row has a single pair, so there is no field to receive an input here.
    if (!r.chosen2) grid.SetCellReadOnly(row, kChosen2, TRUE);
    // The chosen areas show their declared format and refuse what the input check refuses.
    for (const auto& [column, field] : {std::pair{kChosen1, r.chosen1}, std::pair{kChosen2, r.chosen2}})
        if (const FieldRange* declared = field ? Record::DeclarationOf(field) : nullptr) {
            if (declared->format) grid.SetCellTypeFormat(row, column, CQVIGridCtrl::kCDouble, declared->format);
            grid.SetCellRange(row, column, *declared, {});
        }
}

// The record into the cells; the required columns empty when the member has no result.
template <class Record>
void show(CQVIGridCtrlStov& grid, const std::vector<StovBeweRow<Record>>& rows, const Record& record, bool hasResult) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        const StovBeweRow<Record>& b = rows[r];
        // A missing result must stay distinguishable from a required area of 0: the record holds 0
        // in both cases, so only this flag decides between number and blank.
        if (hasResult)
            grid.SetCellCDouble(row, kRequired1, record.*(b.required1));
        else
            grid.SetCellText(row, kRequired1, "");
        grid.SetCellCDouble(row, kChosen1, record.*(b.chosen1));
        // Dereferencing a null member pointer is undefined, so the row without a second pair gets
        // blank cells instead.
        if (b.chosen2) {
            if (hasResult)
                grid.SetCellCDouble(row, kRequired2, record.*(b.required2));
            else
                grid.SetCellText(row, kRequired2, "");
            grid.SetCellCDouble(row, kChosen2, record.*(b.chosen2));
        } else {
            grid.SetCellText(row, kRequired2, "");
            grid.SetCellText(row, kChosen2, "");
        }
    }
    grid.InvalidateAll(TRUE);
}

// Reads back the chosen columns only; the required ones belong to the calculation. For a flight
// these are seven values, 3 x 2 plus one for ductility.
template <class Record>
void save(CQVIGridCtrlStov& grid, const std::vector<StovBeweRow<Record>>& rows, Record& record) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        grid.ReadCellCDouble(row, kChosen1, record.*(rows[r].chosen1), FALSE);
        if (rows[r].chosen2) grid.ReadCellCDouble(row, kChosen2, record.*(rows[r].chosen2), FALSE);
    }
}

// The result list can be shorter than the list of flights, for instance before a calculation. A
// negative index is ruled out before the cast to an unsigned type.
bool hasLaufResult(const CStovData& data, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < data.m_resultTree.m_laufResults.size();
}
bool hasPodeResult(const CStovData& data, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < data.m_resultTree.m_podeResults.size();
}

// The two-row layout: the landing's result holds "mit_lauf".
bool flightLayout(const CStovData& data) {
    // The first test guards the access in the second; without a result the slab layout applies.
    return hasPodeResult(data, data.m_nActivePode) &&
           data.m_resultTree.m_podeResults[static_cast<std::size_t>(data.m_nActivePode)].bMitLauf;
}

}  // namespace

// Runs over all members and not just the active one, so the records agree with the results
// whichever is opened next.
void StovFillRequiredReinforcement(CStovData& data) {
    const auto& laufResults = data.m_resultTree.m_laufResults;
    for (std::size_t i = 0; i < data.m_lauf.size(); ++i) {
        Lauf& l = data.m_lauf[i];
        const StovLaufResult none;
        // A flight beyond the results reads from the empty record, which overwrites values left
        // from an earlier calculation.
        const StovLaufResult& r = i < laufResults.size() ? laufResults[i] : none;
        l.bewe_unten_erf_as1 = r.einspannung_unten_as1;
        l.bewe_unten_erf_as2 = r.einspannung_unten_as2;
        l.bewe_mitte_erf_as1 = r.feld_as1;
        l.bewe_mitte_erf_as2 = r.feld_as2;
        l.bewe_oben_erf_as1 = r.einspannung_oben_as1;
        l.bewe_oben_erf_as2 = r.einspannung_oben_as2;
        l.bewe_erf_as_min = r.as_min;
    }
    const auto& podeResults = data.m_resultTree.m_podeResults;
    for (std::size_t i = 0; i < data.m_pode.size(); ++i) {
        Pode& p = data.m_pode[i];
        const StovPodeResult none;
        const StovPodeResult& r = i < podeResults.size() ? podeResults[i] : none;
        // In the flight layout only the mxr and mxm pairs are written; the mym and drill fields
        // keep their content, as that layout has no rows for them.
        if (r.bMitLauf) {
            p.bewe_mxr_erf_as1 = r.mit_lauf_as1;
            p.bewe_mxr_erf_as2 = r.mit_lauf_as2;
            p.bewe_mxm_erf_as1 = r.ohne_lauf_as1;
            p.bewe_mxm_erf_as2 = r.ohne_lauf_as2;
        } else {
            // The two arrays are paired by position, so a change in one needs the same change in
            // the other: entry 4 takes my_mitte_as1 to bewe_mym_erf_as1.
            const double values[10] = {r.mx_rand_as1, r.mx_rand_as2, r.mx_mitte_as1, r.mx_mitte_as2, r.my_mitte_as1,
                                       r.my_mitte_as2, r.m1_drill_as1, r.m1_drill_as2, r.m2_drill_as1, r.m2_drill_as2};
            CDouble* fields[10] = {&p.bewe_mxr_erf_as1, &p.bewe_mxr_erf_as2, &p.bewe_mxm_erf_as1, &p.bewe_mxm_erf_as2,
                                   &p.bewe_mym_erf_as1, &p.bewe_mym_erf_as2, &p.bewe_md1_erf_as1, &p.bewe_md1_erf_as2,
                                   &p.bewe_md2_erf_as1, &p.bewe_md2_erf_as2};
            for (int k = 0; k < 10; ++k) *fields[k] = values[k];
        }
        p.bewe_erf_as_min = r.as_min;
    }
}

IMPLEMENT_DYNAMIC(CStovLaufBeweGrid, CQVIGridCtrlStov)
IMPLEMENT_DYNAMIC(CStovPodeBeweGrid, CQVIGridCtrlStov)
IMPLEMENT_DYNAMIC(CStovLaufBeweDlg, CDlgBaseStov)
IMPLEMENT_DYNAMIC(CStovPodeBeweDlg, CDlgBaseStov)

// --- flight ---

void CStovLaufBeweGrid::InitGrid() {
    // The grid has to be set up before it is filled, because ExchangeData returns at once on a
    // grid that is not initialised.
    initGrid<Lauf>(*this, kLaufRows, "StovLauf");
    ExchangeData(FALSE);
    AdjustLayout();
    InvalidateAll(TRUE);
}

void CStovLaufBeweGrid::InitRow(int row) { initRow<Lauf>(*this, kLaufRows, row); }

void CStovLaufBeweGrid::ExchangeData(BOOL saveCells) {
    if (!m_pData || !IsInitialised()) return;
    Lauf* active = CStovLaufGrid01::ActiveFlight(m_pData);
    if (saveCells) {
        // With no active flight there is no target, and the input is dropped.
        if (active) save<Lauf>(*this, kLaufRows, *active);
        return;
    }
    // Built once and only read, it supplies the values to display when no flight is active.
    static const Lauf reset = CStovLaufGrid01::ResetFlight();
    show<Lauf>(*this, kLaufRows, active ? *active : reset, active && hasLaufResult(*m_pData, m_pData->m_nActiveLauf));
}

// The base class receives just the id, so registering the template in the body is early enough: it
// is needed when the dialog opens.
CStovLaufBeweDlg::CStovLaufBeweDlg(CWnd* parent) : CDlgBaseStov(IDD, parent) {
    registerTemplate(IDD, "Bewehrung des Laufes", kGrid);
}

void CStovLaufBeweDlg::DoDataExchange(CDataExchange* dx) {
    CDlgBaseStov::DoDataExchange(dx);
    DDX_Control(dx, kGrid, m_grid);
}

BOOL CStovLaufBeweDlg::OnInitDialog() {
    CDlgBaseStov::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_stov", "StovLauf", m_hWnd);
    // Must precede AttachGrid, so that the grid starts with the required values of the current
    // results.
    if (m_pData) StovFillRequiredReinforcement(*m_pData);
    AttachGrid(&m_grid, m_pData);
    // FALSE tells the framework not to set the focus to the first control.
    return FALSE;
}

void CStovLaufBeweDlg::OnOK() {
    // If the data exchange fails, the dialog stays open and nothing is stored.
    if (!UpdateData(TRUE)) return;
    m_grid.ExchangeData(TRUE);
    EndDialog(IDOK);
}

// --- landing ---

const std::vector<StovBeweRow<Pode>>& CStovPodeBeweGrid::Rows() const {
    // Decides by the row count noted in InitGrid and not by the results, so that reading, writing
    // and formatting use the rows the grid was built with.
    return m_nDuktilRow == 3 ? kPodeFlightRows : kPodeSlabRows;
}

void CStovPodeBeweGrid::InitGrid() {
    // Set before the first call of Rows(), which depends on it. It is the row of "Duktilität": 3
    // after two flight rows, 6 after five slab rows, and 6 also without data or result.
    m_nDuktilRow = m_pData && flightLayout(*m_pData) ? 3 : 6;
    initGrid<Pode>(*this, Rows(), "StovPode");
    ExchangeData(FALSE);
    AdjustLayout();
    InvalidateAll(TRUE);
}

void CStovPodeBeweGrid::InitRow(int row) { initRow<Pode>(*this, Rows(), row); }

void CStovPodeBeweGrid::ExchangeData(BOOL saveCells) {
    if (!m_pData || !IsInitialised()) return;
    Pode* active = CStovPodeGrid01::ActiveLanding(m_pData);
    if (saveCells) {
        // Rows() limits the writing to the layout on display; chosen values of rows that are not
        // shown remain untouched.
        if (active) save<Pode>(*this, Rows(), *active);
        return;
    }
    static const Pode reset = CStovPodeGrid01::ResetLanding();
    // The active test comes first, so the reset record is shown with blank required cells.
    show<Pode>(*this, Rows(), active ? *active : reset, active && hasPodeResult(*m_pData, m_pData->m_nActivePode));
}

CStovPodeBeweDlg::CStovPodeBeweDlg(CWnd* parent) : CDlgBaseStov(IDD, parent) {
    registerTemplate(IDD, "Bewehrung des Podestes", kGrid);
}

void CStovPodeBeweDlg::DoDataExchange(CDataExchange* dx) {
    CDlgBaseStov::DoDataExchange(dx);
    DDX_Control(dx, kGrid, m_grid);
}

BOOL CStovPodeBeweDlg::OnInitDialog() {
    CDlgBaseStov::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_stov", "StovPode", m_hWnd);
    // Fills the records of flights and landings alike, before the grid picks its layout and reads
    // them.
    if (m_pData) StovFillRequiredReinforcement(*m_pData);
    AttachGrid(&m_grid, m_pData);
    return FALSE;
}

void CStovPodeBeweDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    // The cells are read while the grid window still exists, before the dialog ends.
    m_grid.ExchangeData(TRUE);
    EndDialog(IDOK);
}
