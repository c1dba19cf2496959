/*
 * Runs the page on which loads are entered: a load grid, a table of load cases with their actions,
 * and a list of collectives, working on one CRovaData record. Selecting a cell remembers its
 * value; if it then changes, the whole row goes into the record, the collectives are formed again
 * and the grid is refilled, so the record leads and the cells follow. With m_Belastungsart 0 the
 * rows are loads of load cases; otherwise each row stands for a collective and the grid has the
 * page alone. Data must be attached before OnInitDialog, which hands it to the grids.
 */
#include "rova/CRovaDlgLasten.h"

#include <algorithm>
#include <cstdio>

#include "dialogs/CDlgSimpleImportVal.h"
#include "lingora/lingora.h"
#include "rova/CRovaDlg.h"
#include "rova/CRovaDlgEinwirkung.h"
#include "rovacalc/RovaFields.h"
#include "system/FormatText.h"
#include "win/CComboBox.h"
#include "win/CListBox.h"
#include "win/CPaintDC.h"
#include "win/CStatic.h"
#include "win/DialogBuilder.h"
#include "win/InputChange.h"
#include "win/commctrl.h"

namespace {

std::string PageText(std::string_view german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_rova", "CRovaDlgLasten", german);
}
std::string GridText(std::string_view german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_rova", "CRovaDlgLastenGrid", german);
}

using G = CRovaDlgLastenGrid;

// The index is the grid column in this table and the ones below. A beam shows columns 0 to 9 only,
// so its last two titles belong to hidden columns.
const char* const kBeamTitles[G::kCols] = {"Nr", "LF", "Einwirkung", "Bezeichnung", "N",   "Vy",
                                           "Vz", "T",  "My",         "Mz",          "myy", "mxy"};
const char* const kPlateTitles[G::kCols] = {"Nr",  "LF",  "Einwirkung", "Bezeichnung", "vx",  "vy",
                                            "nxx", "nyy", "nxy",        "mxx",         "myy", "mxy"};
// What a value column holds, as a refused value is named ("Biegemoment My").
const char* const kBeamQuantities[G::kCols] = {"",           "",           "",           "",
                                               "Normalkraft", "Querkraft",  "Querkraft",  "Torsionsmoment",
                                               "Biegemoment", "Biegemoment", "Biegemoment", "Drillmoment"};
// Must stay in step with kPlateTitles, since NameRow joins the two by column: column 6 becomes
// "Normalkraft nxx".
const char* const kPlateQuantities[G::kCols] = {"",          "",           "",           "",
                                                "Querkraft", "Querkraft",  "Normalkraft", "Normalkraft",
                                                "Schubkraft", "Biegemoment", "Biegemoment", "Drillmoment"};
// ExchangeData applies these for beams; for plates it overrides column 4 onward with its own
// widths.
const int kBeamWidths[G::kCols] = {5, 5, 15, 10, 10, 10, 10, 12, 12, 12, 12, 12};
// The position in this list is what a load record keeps as Gruppe, through the combo index.
// Reordering the names would change the group of loads already entered.
const std::vector<std::string> kGroups = {"Ed", "Ed A", "Ed,perm", "Ed,frequ", "Ed,inf r", "Ed,rare"};

// Print formats of the value columns: beams (and the plate's entry row) in
// kN and kNm, filled plate rows per metre.
const char* BeamFormat(int col) { return col <= 6 ? "%.2lf [kN]" : "%.2lf [kNm]"; }
// The unit changes after column 8: nxy is the last force per metre, mxx in column 9 the first
// moment per metre. For beams the change comes after column 6, between Vz and T.
const char* PlateFormat(int col) { return col <= 8 ? "%.2lf [kN/m]" : "%.2lf [kNm/m]"; }

// Called from the page's constructor, so it must be harmless when repeated: a template already
// registered under this IDD is left as it is.
void RegisterTemplate() {
    if (win::FindDialogTemplate(CRovaDlgLasten::IDD)) return;
    win::DialogTemplate t = win::DialogBuilder::Page(519, 133).Build();
    using C = CRovaDlgLasten;
    t.items = {
        win::Control("Lasten", C::kGrid, "MFCGridCtrl", WS_TABSTOP | WS_GROUP, 7, 7, 400, 100),
        win::LText("Einwirkungen:", C::kLoadCaseLabel, 420, 7, 92, 8),
        win::Control("Einwirkungen", C::kLoadCaseGrid, "MFCGridCtrl", WS_TABSTOP | WS_GROUP, 420, 17, 92, 42),
        win::PushButton("Einwirkungskomb. bilden", C::kForm, 330, 112, 77, 14, WS_TABSTOP | WS_GROUP),
        win::LText("Lastkollektive:", C::kListLabel, 420, 62, 92, 8),
        win::ListBox(C::kList, 420, 72, 92, 54, LBS_MULTIPLESEL | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP),
        win::LText("Bei Eingabe von charak. Lasten müssen LK gebildet und min. 1 LK für die Nachweise in der Liste "
                   "ausgewählt werden.",
                   C::kHint, 170, 110, 155, 20),
        win::LText("LF/LK darstellen:", C::kShowLabel, 7, 114, 60, 8),
        win::ComboBox(C::kShowCombo, 70, 112, 60, 40, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
    };
    // The two controls stay in the template but hidden, so looking the combo up by its id still
    // finds it.
    for (win::DialogItem& item : t.items)
        if (item.id == C::kShowLabel || item.id == C::kShowCombo) item.hidden = true;
    win::RegisterDialogTemplate(AfxGetResourceHandle(), CRovaDlgLasten::IDD, std::move(t));
}

}  // namespace

int RovaCombinationType(const std::string& kind) { return CRovaCalcData::CombinationType(kind); }

// --- the load-case grid -----------------------------------------------------------------------------

void CRovaDlgLastfallGrid::InitGrid() {
    // The base class sets up the table first; widths set before it could be overwritten.
    CLKDlg::CLKLastfallGrid::InitGrid();
    // "2: Veränderliche Einwirkungen" was cut at a column of three fifths.
    SetColumnWidthPercent(1, 6);
    // Against the 6 of column 1, 19 gives the action column 19/25, or 76 percent of the two.
    // LayoutControls relies on about three quarters when it widens the name's width by 4/3.
    SetColumnWidthPercent(2, 19);
    AdjustLayout();
}

// Takes an action over while its drop-down list is still open, by writing it straight into the
// load case; OnCellChanged does the follow-up again once the cell is finished.
void CRovaDlgLastfallGrid::OnComboSelChanged(int row, int column, int option) {
    CLKDlg::CLKLastfallGrid::OnComboSelChanged(row, column, option);
    if (column != 2 || !m_pPage || !m_pPage->m_pData || !pLKData) return;
    // The pick is the load case's action at once, while its list is still
    // open (the cells are not read: that would end the editing under it):
    // the collectives show what it forms before the cell is left.
    std::vector<CLKData::LK_LastfallType>& cases = pLKData->lastfaelle;
    // Row 0 holds the titles, so row 1 belongs to cases[0]. The test for less than 1 must come
    // first, because the cast would turn a negative row into a huge index.
    if (row < 1 || static_cast<std::size_t>(row) > cases.size()) return;
    // The option is only a position in the offered list; OfferedEinwirkung turns it into the
    // action that the load case stores.
    cases[static_cast<std::size_t>(row - 1)].einw = OfferedEinwirkung(option);
    if (m_hWnd) win::input::PersonChangedInput(m_hWnd);
    m_pPage->FollowLoadCases();
}

void CRovaDlgLastfallGrid::OnCellChanged(int row, int column, int type) {
    CLKDlg::CLKLastfallGrid::OnCellChanged(row, column, type);
    if (column != 2 || !m_pPage || !m_pPage->m_pData) return;
    // Another action is another input than the one last calculated.
    if (m_hWnd) win::input::PersonChangedInput(m_hWnd);
    m_pPage->FollowLoadCases();
}

// --- the load grid --------------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CRovaDlgLastenGrid, CQVIGridCtrl)

CRovaDlgLastenGrid::CRovaDlgLastenGrid() { EnableHeaderStrip(TRUE); }
CRovaDlgLastenGrid::~CRovaDlgLastenGrid() = default;

// Sets the beam layout as a starting state. ExchangeData writes titles and widths again once it
// knows whether the section is a beam or a plate.
void CRovaDlgLastenGrid::SetColumnTitles() {
    for (int c = 0; c < kCols; ++c) {
        SetCellTextCentered(0, c, GridText(kBeamTitles[c]).c_str());
        SetColumnWidthPercent(c, kBeamWidths[c]);
    }
    SetColumnTitle(0, GridText("Struktur").c_str());
    SetColumnTitle(4, GridText("Schnittgrößen bezogen auf Schwerpunkt").c_str());
}

void CRovaDlgLastenGrid::InitGrid() {
    EnableRowHighlight(TRUE);
    Init(2, kCols, 1, 0);
    SetColumnTitles();
    AdjustLayout();
}

// Gives a row the state of a new load, with its number, a load case of its own, the first group
// and blank values. Row 0 is refused because it holds the titles.
void CRovaDlgLastenGrid::InitRow(int row) {
    if (row < 1 || row >= GetRowCount()) return;
    CQVIParser* parser = m_pData ? &m_pData->GetFormulaParser() : nullptr;
    SetCellType(row, 0, kInt);
    SetCellReadOnly(row, 0, TRUE);
    SetCellType(row, 1, kInt);
    SetCellType(row, 2, kDropList);
    std::vector<std::string> groups;
    for (const std::string& g : kGroups) groups.push_back(GridText(g));
    SetComboItems(row, 2, groups);
    SetComboIndex(row, 2, 0);
    SetCellType(row, 3, kText);
    // The value columns' fields in column order, as GridLasten::Werte lists them.
    using G = RovaInput::GridLasten;
    static constexpr CDouble G::*kFields[] = {&G::N, &G::Vy, &G::Vz, &G::Mt, &G::My, &G::Mz, &G::myy, &G::mxy};
    for (int c = kFirstValue; c < kCols; ++c) {
        SetCellType(row, c, kCDouble);
        SetCellFormat(row, c, "%lf", BeamFormat(c), 1.0);
        // The zero brings the formula parser into the cell, and the empty text set after it leaves
        // the cell blank. The order matters: the other way round the new row would show zeros.
        SetCellCDouble(row, c, CDouble(0.0, parser));
        SetTextAt(row, c, "");
        // The permitted range comes from the declaration of the record field behind the column, so
        // grid and record share one limit. Column 4 takes kFields[0], which is N.
        SetCellRange(row, c, *RovaLoadRowFields().DeclarationOf(kFields[c - kFirstValue]), "");
    }
    // The number is the key by which OnCellChanged finds a row's load, so it must not be taken
    // yet. Deleting renumbers the loads from 1 without gaps, so with three loads 4 is free.
    SetCellInt(row, 0, m_pData ? static_cast<int>(m_pData->rec.ein.m_GridLastdaten.size()) + 1 : row);
    // A new load starts in a load case of its own, the next number after the
    // loads' highest (the first in load case 1): it never joins the case of
    // the row above unless the person types that case, and a load of no
    // load case would be in no combination.
    int highest = 0;
    if (m_pData)
        for (const CRovaData::GridLasten& load : m_pData->rec.ein.m_GridLastdaten)
            highest = std::max(highest, load.Lastfall);
    // Loads in cases 1, 1 and 4 give 5 here; the gaps 2 and 3 are not filled. Without loads the
    // result is 1.
    SetCellInt(row, 1, highest + 1);
}

// Builds the names under which a refused value is reported, such as "Biegemoment My der Last 3"
// for column 8 of a beam. It reads the number from column 0, so it has to run after the rows are
// filled.
void CRovaDlgLastenGrid::NameRow(int row) {
    const bool characteristic = !m_pData || m_pData->rec.ein.m_Belastungsart == 0;
    const bool plate = m_pData && m_pData->rec.ein.m_Flaebem != 0;
    const int number = GetCellInt(row, 0);
    // The load a row holds: a load of a load case, or a collective of its own.
    const std::string of = FormatTextV(GridText(characteristic ? "der Last %d" : "des Lastkollektivs %d"), number);
    SetCellField(row, 1, GridText("Lastfall") + " " + of);
    const char* const* quantities = plate ? kPlateQuantities : kBeamQuantities;
    const char* const* titles = plate ? kPlateTitles : kBeamTitles;
    for (int c = kFirstValue; c < kCols; ++c)
        SetCellField(row, c, GridText(quantities[c]) + " " + GridText(titles[c]) + " " + of);
}

// Rebuilt at each refill because the row ranges depend on the number of loads. Delete and copy
// cover rows 1 to n, while taking a value over also works in the entry row n + 1, but only in
// value columns.
void CRovaDlgLastenGrid::BuildMenu() {
    RemoveAllMenuItems();
    const int n = m_pData ? static_cast<int>(m_pData->rec.ein.m_GridLastdaten.size()) : 0;
    if (n > 0) {
        AddMenuItem(1, 0, n, kCols - 1, GridText("Last löschen").c_str(), kDeleteLoad);
        AddMenuItem(1, 0, n, kCols - 1, GridText("Last kopieren").c_str(), kCopyLoad);
    }
    AddMenuItem(1, kFirstValue, n + 1, kCols - 1, "Separator", -1);
    AddMenuItem(1, kFirstValue, n + 1, kCols - 1, GridText("Lastübernahme").c_str(), kTakeOver);
}

// Brings the load-case table in line with the loads after one was added, deleted or moved to
// another case. The count goes into the record first, then the table is resized, and only then is
// it read back. With design values there are no load cases and nothing happens.
void CRovaDlgLastenGrid::RecountLoadCases() {
    if (!m_pData || m_pData->rec.ein.m_Belastungsart != 0) return;
    m_pData->CountLoadCases();
    if (m_pPage && m_pPage->m_lfGrid.GetSafeHwnd()) {
        m_pPage->m_lfGrid.SetNumOfLastfaelle(m_pData->rec.ein.m_nLastfaelle);
        m_pPage->m_lfGrid.ExchangeData(TRUE);
        // A load case gone with its last load leaves the actions and the
        // collectives formed with it.
        m_pPage->FollowLoadCases();
    }
}

// With bSave the load rows are not read, because OnCellChanged has already stored each edit; only
// the load-case table is read back. Without bSave the whole grid is rebuilt from the record.
BOOL CRovaDlgLastenGrid::ExchangeData(BOOL bSave) {
    if (!m_pData || !GetSafeHwnd()) return FALSE;
    CRovaData& d = *m_pData;
    if (bSave) {
        if (m_pPage && m_pPage->m_lfGrid.GetSafeHwnd()) m_pPage->m_lfGrid.ExchangeData(TRUE);
        BuildMenu();
        InvalidateAll(TRUE);
        return TRUE;
    }
    const bool characteristic = d.rec.ein.m_Belastungsart == 0;
    const bool plate = d.rec.ein.m_Flaebem != 0;
    if (characteristic) {
        SetCellTextCentered(0, 0, GridText("Nr").c_str());
        SetColumnVisible(2, FALSE, FALSE);
        SetColumnVisible(1, TRUE, FALSE);
        // The load cases are counted before their table is refilled, so that the table shows the
        // cases the loads use now.
        d.CountLoadCases();
        if (m_pPage && m_pPage->m_lfGrid.GetSafeHwnd()) m_pPage->m_lfGrid.ExchangeData(FALSE);
    } else {
        SetCellTextCentered(0, 0, GridText("LK Nr").c_str());
        SetColumnVisible(1, FALSE, FALSE);
        SetColumnVisible(2, TRUE, FALSE);
    }
    const char* const* titles = plate ? kPlateTitles : kBeamTitles;
    // Starts at column 1 because the title of column 0 depends on the kind of loads and was set
    // above. For beams it ends before the hidden columns 10 and 11.
    for (int c = 1; c < (plate ? kCols : 10); ++c) SetCellTextCentered(0, c, GridText(titles[c]).c_str());
    SetColumnVisible(10, plate ? TRUE : FALSE, FALSE);
    SetColumnVisible(11, plate ? TRUE : FALSE, FALSE);
    if (plate) {
        SetColumnWidthPercent(4, 10);
        SetColumnWidthPercent(5, 10);
        for (int c = 6; c < kCols; ++c) SetColumnWidthPercent(c, 12);
    } else {
        for (int c = 0; c < 10; ++c) SetColumnWidthPercent(c, kBeamWidths[c]);
    }
    // Going back to the title row first drops the old load rows, so that no content of a former
    // load remains when the count grows again.
    ChangeRowCount(1);
    const int n = static_cast<int>(d.rec.ein.m_GridLastdaten.size());
    // Without loads the grid still offers one entry row, numbered 1 and in load case 1. It becomes
    // a load only when one of its cells is changed.
    if (n == 0) {
        ChangeRowCount(2);
        SetCellInt(1, 0, 1);
        SetCellInt(1, 1, 1);
        SetComboIndex(1, 2, 0);
        for (int c = 3; c < (plate ? kCols : 10); ++c) SetTextAt(1, c, "");
        if (m_pPage) m_pPage->FillCollectiveList();
    } else {
        // Load values can be formulas of variables, so the variables are brought up to date before
        // the cells take the values.
        d.UpdateVariables();
        // One title row, n loads and one entry row: three loads make five rows, with the entry row
        // at index 4.
        ChangeRowCount(n + 2);
        for (int k = 0; k < n; ++k) {
            CRovaData::GridLasten& g = d.rec.ein.m_GridLastdaten[static_cast<std::size_t>(k)];
            const int row = k + 1;
            // Formulas are evaluated through the parser each value points to, so the values are
            // tied to this record's parser before they are handed to the cells.
            for (CDouble* v : g.Werte()) v->m_parser = &d.GetFormulaParser();
            SetCellInt(row, 0, g.Nummer);
            SetCellInt(row, 1, g.Lastfall);
            SetComboIndex(row, 2, g.Gruppe);
            SetTextAt(row, 3, g.Lasttext.c_str());
            const auto values = g.Werte();
            for (int c = kFirstValue; c < (plate ? kCols : 10); ++c) {
                if (plate) SetCellFormat(row, c, "%lf", PlateFormat(c), 1.0);
                SetCellCDouble(row, c, *values[static_cast<std::size_t>(c - kFirstValue)]);
            }
        }
    }
    // Comes after the filling because the names contain the numbers in column 0. The entry row is
    // named too, as its values can be refused as well.
    for (int row = 1; row < GetRowCount(); ++row) NameRow(row);
    AdjustLayout();
    BuildMenu();
    InvalidateAll(TRUE);
    return TRUE;
}

// Keeps the cell's value as it was before editing, in the member that fits the column's type, for
// OnCellChanged to compare with. It also makes the row's collective the current one and redraws
// both views if that differs from before.
void CRovaDlgLastenGrid::OnCellSelected(int row, int col) {
    CQVIGridCtrl::OnCellSelected(row, col);
    if (col <= 1)
        m_nRemembered = GetCellInt(row, col);
    else if (col == 2)
        m_nRemembered = GetComboIndex(row, col);
    else if (col == 3)
        m_strRemembered = GetTextAt(row, col);
    else
        m_remembered = GetCellCDouble(row, col);
    if (!m_pData) return;
    if (row - 1 == m_pData->rec.view.m_nAktKollektiv) return;
    int current = row - 1;
    // Rows without a collective, such as the entry row, fall back to the first: with two
    // collectives, row 3 gives index 2 and so 0. The size is cast before 1 is subtracted, so an
    // empty list gives -1 and not a huge unsigned number.
    if (current < 0 || current > static_cast<int>(m_pData->rec.ein.m_RovaLastdaten.size()) - 1) current = 0;
    m_pData->rec.view.m_nAktKollektiv = current;
    m_nAktKollektiv = current;
    m_pData->Draw2D(0);
    m_pData->Draw3D(0);
}

// Reads a complete load from the cells of a row. Werte() returns pointers to the members of g, so
// writing through them fills the record that is returned.
CRovaData::GridLasten CRovaDlgLastenGrid::RowRecord(int row) {
    CRovaData::GridLasten g;
    g.Nummer = GetCellInt(row, 0);
    g.Lastfall = GetCellInt(row, 1);
    // A combo without a pick reports -1, which must not be stored as a group; it becomes the first
    // group.
    g.Gruppe = std::max(0, GetComboIndex(row, 2));
    g.Lasttext = GetTextAt(row, 3);
    const auto values = g.Werte();
    for (int c = kFirstValue; c < kCols; ++c) {
        CDouble v = GetCellCDouble(row, c);
        if (m_pData) v.m_parser = &m_pData->GetFormulaParser();
        *values[static_cast<std::size_t>(c - kFirstValue)] = v;
    }
    return g;
}

// Turns a finished edit into a change of the record: compare with the remembered value, store the
// row, update its collective, form the combinations and rebuild the grid. A load is found by its
// number, and a number not yet known means that the entry row has become a new load.
void CRovaDlgLastenGrid::OnCellChanged(int row, int col, int type) {
    CQVIGridCtrl::OnCellChanged(row, col, type);
    if (!m_pData || row < 1) return;
    CRovaData& d = *m_pData;
    bool changed;
    if (col <= 1)
        changed = GetCellInt(row, col) != m_nRemembered;
    else if (col == 2)
        changed = GetComboIndex(row, col) != m_nRemembered;
    else if (col == 3)
        changed = GetTextAt(row, col) != m_strRemembered;
    else
        changed = GetCellCDouble(row, col) != m_remembered;
    // Leaving a cell unchanged must not store anything. In the entry row it would otherwise create
    // an empty load just by passing through.
    if (!changed) {
        SelectCell(row, col);
        return;
    }
    const CRovaData::GridLasten record = RowRecord(row);
    auto found = std::find_if(d.rec.ein.m_GridLastdaten.begin(), d.rec.ein.m_GridLastdaten.end(),
                              [&](const CRovaData::GridLasten& g) { return g.Nummer == record.Nummer; });
    if (found != d.rec.ein.m_GridLastdaten.end()) {
        *found = record;
        const int i = static_cast<int>(found - d.rec.ein.m_GridLastdaten.begin());
        // With design values, row i and collective i belong together, so the update needs a
        // collective at that index. Loads of load cases are not tied to the list this way and are
        // always passed on.
        if (d.rec.ein.m_Belastungsart == 0 || i < static_cast<int>(d.rec.ein.m_RovaLastdaten.size()))
            d.UpdateCollectiveFromRow(i);
        // A load case typed anew stands in the load-case table at once, for
        // its action to be chosen there.
        if (col == 1) RecountLoadCases();
    } else {
        // The load is appended before the call with -1, which here and in the copy command goes
        // with a load just added at the end.
        d.rec.ein.m_GridLastdaten.push_back(record);
        d.UpdateCollectiveFromRow(-1);
        d.UpdateVariables();
        RecountLoadCases();
        if (row + 1 < GetRowCount()) SetCellInt(row + 1, 0, row + 1);
    }
    // The selected combinations follow the rows at once.
    d.FormCollectives();
    // The rebuild starts from the record, so the record and the collectives have to be complete by
    // now.
    InvalidateAll(TRUE);
    ExchangeData(FALSE);
    d.Draw2D(0);
    d.Draw3D(0);
    // The rebuild may have changed the number of rows, so the cell is selected again only if its
    // row still exists.
    if (row < GetRowCount()) SelectCell(row, col);
}

// Carries out the context menu's commands on the load in the clicked row. Each one changes the
// record first, then the collectives and then the display, and reports the changed input last.
void CRovaDlgLastenGrid::OnMenuCommand(int row, int col, int id) {
    if (!m_pData) return;
    CRovaData& d = *m_pData;
    const int i = row - 1;
    const int n = static_cast<int>(d.rec.ein.m_GridLastdaten.size());
    // A load deleted, copied or taken over is a change of the input the
    // last calculation was made with.
    auto toldChanged = [this] {
        if (m_hWnd) win::input::PersonChangedInput(m_hWnd);
    };
    // Keeps the numbers running from 1 without gaps: after load 2 of 4 is deleted, loads 3 and 4
    // become 2 and 3. InitRow and the copy command depend on this when they hand out n + 1.
    auto renumber = [](auto& list) {
        int number = 1;
        for (auto& r : list) r.Nummer = number++;
    };
    switch (id) {
        case kDeleteLoad:
            // The entry row has i equal to n and no load behind it, so there is nothing to delete.
            if (i < 0 || i >= n) return;
            d.rec.ein.m_GridLastdaten.erase(d.rec.ein.m_GridLastdaten.begin() + i);
            renumber(d.rec.ein.m_GridLastdaten);
            if (d.rec.ein.m_Belastungsart == 0) {
                RecountLoadCases();
            } else {
                // The two lists run in parallel for design values, so the collective at the same
                // index has to go with its load, or later rows would point to the wrong one.
                if (i < static_cast<int>(d.rec.ein.m_RovaLastdaten.size()))
                    d.rec.ein.m_RovaLastdaten.erase(d.rec.ein.m_RovaLastdaten.begin() + i);
                renumber(d.rec.ein.m_RovaLastdaten);
                // Keeps the current index inside the shortened list: if the last of three is
                // deleted while index 2 is current, it becomes 1. An empty list gives -1, meaning
                // none.
                if (d.rec.view.m_nAktKollektiv >= static_cast<int>(d.rec.ein.m_RovaLastdaten.size()))
                    d.rec.view.m_nAktKollektiv = static_cast<int>(d.rec.ein.m_RovaLastdaten.size()) - 1;
            }
            d.FormCollectives();
            ExchangeData(FALSE);
            toldChanged();
            break;
        case kCopyLoad: {
            if (i < 0 || i >= n) return;
            CRovaData::GridLasten copy = d.rec.ein.m_GridLastdaten[static_cast<std::size_t>(i)];
            // Only the number is new. Unlike a load typed into the entry row, the copy stays in
            // the load case of its original.
            copy.Nummer = n + 1;
            d.rec.ein.m_GridLastdaten.push_back(copy);
            d.UpdateCollectiveFromRow(-1);
            RecountLoadCases();
            d.FormCollectives();
            ExchangeData(FALSE);
            toldChanged();
            break;
        }
        case kTakeOver: {
            if (col < kFirstValue || col >= kCols || row < 1) return;
            CDlgSimpleImportVal dlg;
            if (dlg.DoModal() != IDOK) return;
            ExchangeData(TRUE);
            // The variable has to exist in the record before a cell refers to it by name.
            dlg.AddValueTo(d);
            // The cell becomes a formula of the new variable.
            CDouble value = GetCellCDouble(row, col);
            value.m_parser = &d.GetFormulaParser();
            value.SetText(dlg.picked.varName.c_str());
            SetCellCDouble(row, col, value);
            SelectCell(row, col);
            if (d.m_pMainDlg) d.m_pMainDlg->UpdateVariablePage(FALSE);
            // OnCellChanged ignores a cell that equals the remembered value, so -1 replaces the
            // old content for the comparison. This has to follow SelectCell, since selecting a
            // value cell overwrites m_remembered.
            m_remembered = CDouble(-1.0);
            // Called directly because nobody typed the value; it stores the row as after an edit,
            // and in the entry row this creates the load.
            OnCellChanged(row, col, kCDouble);
            toldChanged();
            break;
        }
        default: break;
    }
}

// --- the page -------------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CRovaDlgLasten, CDlgBase)

CRovaDlgLasten::CRovaDlgLasten(CWnd* parent) : CDlgBase(IDD, parent) { RegisterTemplate(); }

CRovaDlgLasten::~CRovaDlgLasten() = default;

// Data of another type leaves a null pointer, which the page's methods check for. The load grid
// receives its copy of the pointer in OnInitDialog, not here.
void CRovaDlgLasten::AttachData(CBaseData* data) { m_pData = dynamic_cast<CRovaData*>(data); }

// Binds the two grid members to their windows. Until this has run their handles are null, which
// other methods use as the sign that the page is not ready.
void CRovaDlgLasten::DoDataExchange(CDataExchange* dx) {
    CDlgBase::DoDataExchange(dx);
    DDX_Control(dx, kGrid, m_grid);
    DDX_Control(dx, kLoadCaseGrid, m_lfGrid);
}

// Returns null as long as the control does not exist, so callers have to test the result.
CListBox* CRovaDlgLasten::List() { return dynamic_cast<CListBox*>(GetDlgItem(kList)); }

// Order matters here: the base class creates the grid windows, then the grids get their page and
// data pointers, then they are set up, and UpdatePage finally fills them. InitRow takes the parser
// from the grid's data pointer, so that has to be set before rows are made.
BOOL CRovaDlgLasten::OnInitDialog() {
    CDlgBase::OnInitDialog();
    {
        CRect client;
        GetClientRect(&client);
        // Taken before the page is laid out here; LayoutControls passes this size on when it asks
        // which part of the page is visible.
        m_templateSize = client.Size();
    }
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_rova", "CRovaDlgLasten", m_hWnd);
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(kShowCombo))) {
        combo->ResetContent();
        combo->InsertString(0, PageText("alle").c_str());
        combo->SendMessage(CB_SETCURSEL, 1, 0);
    }
    m_grid.m_pPage = this;
    m_grid.m_pData = m_pData;
    m_lfGrid.m_pPage = this;
    FillCollectiveList();
    m_grid.InitGrid();
    if (m_pData) {
        // The load-case table works on this pointer, so it is set before the table is initialised
        // and filled.
        m_lfGrid.pLKData = &m_pData->m_lkData;
        m_lfGrid.InitGrid();
        m_lfGrid.ExchangeData(FALSE);
        m_lfGrid.SetNumOfLastfaelle(m_pData->rec.ein.m_nLastfaelle);
    }
    UpdatePage(FALSE);
    m_grid.SetFocus();
    return TRUE;
}

void CRovaDlgLasten::ShowCharacteristicControls(bool show) {
    for (int id : {kForm, kLoadCaseGrid, kList, kListLabel, kLoadCaseLabel, kHint})
        if (CWnd* c = GetDlgItem(id)) c->ShowWindow(show ? SW_SHOW : SW_HIDE);
    // Design values have no load cases beside them: their table takes the
    // page's width, so that each column keeps the width its values need.
    LayoutControls();
}

// Moves data between the record and the page in the usual direction of bSave. The load-case table
// and the list take part only when loads are entered by load case.
BOOL CRovaDlgLasten::UpdatePage(BOOL bSave) {
    if (!m_pData) return UpdateData(bSave);
    CRovaData& d = *m_pData;
    if (d.rec.ein.m_Belastungsart != 0) {
        ShowCharacteristicControls(false);
        m_grid.ExchangeData(bSave);
    } else {
        ShowCharacteristicControls(true);
        m_grid.ExchangeData(bSave);
        m_lfGrid.pLKData = &d.m_lkData;
        if (bSave) {
            m_lfGrid.ExchangeData(TRUE);
            if (CListBox* list = List())
                for (std::size_t i = 0; i < d.rec.ein.m_Aktiv.size(); ++i)
                    d.rec.ein.m_Aktiv[i] = list->GetSel(static_cast<int>(i)) > 0 ? 1 : 0;
        } else {
            m_lfGrid.InitGrid();
            // The table needs its number of rows before the exchange fills them.
            m_lfGrid.SetNumOfLastfaelle(d.rec.ein.m_nLastfaelle);
            m_lfGrid.ExchangeData(FALSE);
            // The refilling variant is used so that showing the page again does not lose the
            // person's selection.
            RefillCollectiveList();
        }
    }
    return UpdateData(bSave);
}

// Forms the list of combinations anew and takes the selection as ListCombinations leaves it;
// RefillCollectiveList is the variant that keeps the earlier one.
void CRovaDlgLasten::FillCollectiveList() {
    if (!m_pData) {
        if (CListBox* list = List()) list->ResetContent();
        return;
    }
    m_pData->ListCombinations();
    ShowCollectiveList();
}

// Only displays what the record holds and changes nothing in it. Names and formulas are read with
// the same index, so m_Name must be at least as long as m_Formel.
void CRovaDlgLasten::ShowCollectiveList() {
    CListBox* list = List();
    if (!list) return;
    list->ResetContent();
    if (!m_pData) return;
    const CRovaData& d = *m_pData;
    const std::size_t n = d.rec.ein.m_Formel.size();
    // This text is used as a printf format, so a translation has to keep %d and %s in this order.
    // The first entry then begins with "LK[0],".
    const std::string format = PageText("LK[%d],%s, = ");
    for (std::size_t i = 0; i < n; ++i) {
        char head[256];
        // A long name is cut at 255 characters and still terminated. The formula is appended
        // outside the buffer and therefore stays whole.
        std::snprintf(head, sizeof head, format.c_str(), static_cast<int>(i), d.rec.ein.m_Name[i].c_str());
        list->InsertString(static_cast<int>(i), (head + d.rec.ein.m_Formel[i]).c_str());
    }
    // Selecting by code sends no LBN_SELCHANGE, so restoring the selection does not add the
    // collectives a second time.
    for (std::size_t i = 0; i < n && i < d.rec.ein.m_Aktiv.size(); ++i)
        if (d.rec.ein.m_Aktiv[i]) list->SetSel(static_cast<int>(i), TRUE);
    if (n > 0) list->SetCaretIndex(0);
}

// Lists the combinations again and puts the former selection back if their number is unchanged.
// The flags go by position, so after a change from six to eight entries they would mark other
// combinations, and those of ListCombinations stand.
void CRovaDlgLasten::RefillCollectiveList() {
    if (!m_pData) return;
    const std::vector<int> aktiv = m_pData->rec.ein.m_Aktiv;
    m_pData->ListCombinations();
    if (aktiv.size() == m_pData->rec.ein.m_Aktiv.size()) m_pData->rec.ein.m_Aktiv = aktiv;
    ShowCollectiveList();
}

// Called by both grids when an action or the set of load cases changes. List and drawings are
// refreshed only if FollowLoadCaseActions reports that the collectives were adapted.
void CRovaDlgLasten::FollowLoadCases() {
    if (!m_pData) return;
    CRovaData& d = *m_pData;
    // The collectives follow the actions of the load cases, where the
    // generator formed them; otherwise the calculation names the load case.
    if (!d.FollowLoadCaseActions()) return;
    ShowCollectiveList();
    d.Draw2D(0);
    d.Draw3D(0);
}

// Adds or removes the collective of the entry just clicked. In a multiple-selection list the caret
// marks that entry, as there is no single current selection to ask for.
void CRovaDlgLasten::OnCollectiveSelChange() {
    CListBox* list = List();
    if (!list || !m_pData) return;
    CRovaData& d = *m_pData;
    const int i = list->GetCaretIndex();
    if (i < 0 || i >= static_cast<int>(d.rec.ein.m_Aktiv.size())) return;
    const bool selected = list->GetSel(i) > 0;
    if (selected) {
        // AddCollective shows a refusal only by leaving the list as long as it was, so the size is
        // noted beforehand.
        const std::size_t before = d.rec.ein.m_RovaLastdaten.size();
        const int index = d.AddCollective(i);
        if (d.rec.ein.m_RovaLastdaten.size() == before) {
            // Refused (over 100 load cases, or a formula that cannot be
            // read): the entry must not look checked.
            list->SetSel(i, FALSE);
            // Flag and list entry are both reset so that they agree. The return also skips the
            // report of changed input, since nothing was added.
            d.rec.ein.m_Aktiv[static_cast<std::size_t>(i)] = 0;
            return;
        }
        d.rec.view.m_nAktKollektiv = index;
        d.Draw2D(0);
        d.Draw3D(0);
    } else {
        // Only an entry recorded as active has a collective to remove. The flag must still hold
        // its old value here, which is why it is written after this branch.
        if (d.rec.ein.m_Aktiv[static_cast<std::size_t>(i)] == 1) d.RemoveCollective(i);
        d.rec.view.m_nAktKollektiv = -1;
    }
    d.rec.ein.m_Aktiv[static_cast<std::size_t>(i)] = selected ? 1 : 0;
    // A collective picked or dropped is a change of the input the last
    // calculation was made with.
    win::input::PersonChangedInput(list->m_hWnd);
}

// Leads through two modal dialogs, first the actions and then the combinations formed from them.
// The actions are edited in a copy, so cancelling the first dialog leaves the record's actions
// alone but still opens the second.
void CRovaDlgLasten::OnFormCombinations() {
    if (!m_pData) return;
    CRovaData& d = *m_pData;
    CRovaDlgEinwirkung actions(this);
    actions.CopyFrom(d);
    if (actions.DoModal() == IDOK) actions.CopyTo(d);
    d.SetLoadCombinationOfCode();
    // Reads the load-case table into the record so that the dialog starts from the actions chosen
    // on the page.
    m_lfGrid.ExchangeData(TRUE);
    CLKDlg dlg(this);  // modal over the frame, as the actions dialog before it
    dlg.pLKData = &d.m_lkData;
    *dlg.pSicherung = d.m_lkData;
    // Record and dialog each carry the switch for manual combinations, and both are set from the
    // same stored value so that they start out equal.
    d.m_lkData.kombiManuell = d.rec.kept.m_LKManuell != 0;
    dlg.manuell = d.rec.kept.m_LKManuell != 0;
    d.m_lkData.CreateSimplifiedEinwirkungen();
    const INT_PTR answer = dlg.DoModal();
    // The load cases' actions as the dialog left them: an action defined
    // there is offered by its name, no longer as a new one.
    m_lfGrid.ExchangeData(FALSE);
    // The table above is refreshed after either answer, but the collectives are taken over only
    // after OK.
    if (answer != IDOK) return;
    d.KeepCollectivesFormedAgain();
    ShowCollectiveList();
    win::input::PersonChangedInput(m_hWnd);
}

void CRovaDlgLasten::OnShowSelChange() {
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(kShowCombo))) combo->SetCurSel(0);
    if (m_pData) {
        m_pData->Draw2D(0);
        m_pData->Draw3D(0);
    }
}

// Measures a text in pixels in the font of the given control. A device context starts with a
// default font, so the control's font has to be selected first; the old one is put back before the
// context is released. Without the control the width is 0.
int CRovaDlgLasten::TextWidth(int id, const std::string& text) {
    CWnd* c = GetDlgItem(id);
    if (!c) return 0;
    CClientDC dc(c);
    CFont* old = dc.SelectObject(c->GetFont());
    const int width = static_cast<int>(dc.GetTextExtent(text).cx);
    dc.SelectObject(old);
    return width;
}

// Computes the positions of all controls from the visible area and the kind of loads. It can be
// reached by OnSize before the grids have windows, and then does nothing.
void CRovaDlgLasten::LayoutControls() {
    if (!m_grid.GetSafeHwnd()) return;
    const bool characteristic = !m_pData || m_pData->rec.ein.m_Belastungsart == 0;
    // Laid out in what the frame shows of the page: the right column stood
    // beyond the frame's edge where the dialog is wider than the screen
    // leaves beside the preview.
    const CRect client = SeenClientRect(m_hWnd, m_templateSize);
    constexpr int kGap = 5;
    // The right column, the load cases' table over the collectives, is a
    // quarter of the page and never narrower than an action's name read
    // whole in the table's action column (three quarters of it, beside the
    // list's button): "2: Veränderliche Einwirkungen" was cut. The load
    // grid takes the rest; its columns scroll sideways where they need
    // more than that.
    const int named = TextWidth(kLoadCaseLabel, GridText("2: Veränderliche Einwirkungen"));
    // For a page of 1000 pixels and a name of 160, 28 percent gives 280 and the name needs (160 +
    // 30) * 4 / 3 = 253, so 280 is used. At 800 pixels the share is only 224 and the name's 253
    // applies. Design values need no column.
    const int column = characteristic ? std::max(static_cast<int>(client.Width()) * 28 / 100, (named + 30) * 4 / 3) : 0;
    // The button as wide as its label, the hint left of it, both under the
    // grid, as tall as their template makes them (14 and 20 units).
    CRect heights(0, 0, 0, 20);
    // Converts the 20 dialog units into pixels of the dialog's font, so the heights follow the
    // font size.
    MapDialogRect(&heights);
    const int hintHeight = heights.Height();
    const int buttonHeight = hintHeight * 14 / 20;
    const int buttonWidth = TextWidth(kForm, GetDlgItemText(kForm)) + 4 * kGap;
    // Height kept free below the grid for button and hint; with both hidden for design values, the
    // grid reaches down to the margin.
    const int bar = characteristic ? hintHeight + kGap : 0;
    auto place = [this](int id, int l, int t, int r, int b, int lo, int to, int ro, int bo) {
        CWnd* c = GetDlgItem(id);
        if (!c) return;
        // SetAnchors returns 0 for a control the layout does not know yet, and only then is it
        // added. Repeated calls thus move the entry and do not create a second one.
        if (m_layout.SetAnchors(c->m_hWnd, l, t, r, b, lo, to, ro, bo) == 0) m_layout.Add(c->m_hWnd, l, t, r, b, lo, to, ro, bo);
    };
    // Offsets count from the right edge of the page. A column of 280 ends the grid 295 pixels
    // before that edge and starts the column at 285, which leaves 10 pixels between them.
    const int gridRight = -column - (characteristic ? 3 * kGap : kGap);
    // The top offset leaves room for the header strip above the grid's own area.
    place(kGrid, 0, 0, 100, 100, kGap, kGap + m_grid.GetHeaderHeight(), gridRight, -kGap - bar);
    place(kForm, 100, 100, 100, 100, gridRight - buttonWidth, -kGap - buttonHeight, gridRight, -kGap);
    place(kHint, 0, 100, 100, 100, kGap, -kGap - hintHeight, gridRight - buttonWidth - kGap, -kGap);
    // Each label stands over what it names.
    const int left = -column - kGap;
    place(kLoadCaseLabel, 100, 0, 100, 0, left, kGap, -kGap, kGap + 18);
    // The load-case table ends at 48 percent of the height, where the label and list of the
    // collectives begin.
    place(kLoadCaseGrid, 100, 0, 100, 48, left, kGap + 20, -kGap, 0);
    place(kListLabel, 100, 48, 100, 48, left, 4, -kGap, 22);
    place(kList, 100, 48, 100, 100, left, 24, -kGap, -kGap);
    // The controls move only now, after the anchors are set. The grids adjust their columns
    // afterwards because the widths are shares of the new size.
    m_layout.Resize(client);
    m_grid.AdjustLayout();
    if (m_lfGrid.GetSafeHwnd()) m_lfGrid.AdjustLayout();
}

void CRovaDlgLasten::OnSize(UINT type, int cx, int cy) {
    CDlgBase::OnSize(type, cx, cy);
    LayoutControls();
}

// Handles three notifications by control and code together; other codes from the same controls go
// on to the base class. The list sends its selection changes only because the template gives it
// LBS_NOTIFY.
BOOL CRovaDlgLasten::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == kForm && code == BN_CLICKED) {
        OnFormCombinations();
        return TRUE;
    }
    if (id == kList && code == LBN_SELCHANGE) {
        OnCollectiveSelChange();
        return TRUE;
    }
    if (id == kShowCombo && code == CBN_SELCHANGE) {
        OnShowSelChange();
        return TRUE;
    }
    return CDlgBase::OnCommand(wParam, lParam);
}
