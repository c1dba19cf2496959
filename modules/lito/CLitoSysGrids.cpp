/*
 * Fills, reads and answers four grids that edit one CLitoData: the requirement class, the member's
 * parameters, the materials and the subsoil. Small tables pair a cell with a member of
 * RissEingabe, and the same table serves formatting, showing and saving. ExchangeData(FALSE) loads
 * the cells, ExchangeData(TRUE) stores them, except in the subsoil grid, whose handlers store
 * changes themselves. A choice in a list is written to the data from its handler, then dependent
 * values are derived and shown again, through the page where other grids are affected. Derivations
 * read the data, not the cells, so typed values have to be saved before them.
 */
#include "lito/CLitoSysGrids.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "lingora/lingora.h"
#include "lito/CLitoData.h"
#include "lito/CLitoSysDlg.h"
#include "lito/LitoRangeCells.h"
#include "litocalc/LitoDerivedValues.h"
#include "materials/CMateHandler.h"
#include "system/FormatText.h"
#include "win/msgbox.h"

IMPLEMENT_DYNCREATE(CLitoSysAnfGrid, CQVIGridCtrl)
IMPLEMENT_DYNCREATE(CLitoSysGrid, CQVIGridCtrl)
IMPLEMENT_DYNCREATE(CLitoSysMateGrid, CSimpleGrid)
IMPLEMENT_DYNCREATE(CLitoSysNachGrid, CQVIGridCtrl)

namespace {

// Translates the texts written in this code; names read from the material database are shown as
// they come.
std::string T(const char* context, std::string_view german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_lito", context, german);
}

// Column 0 holds the read-only titles, column 1 the values.
constexpr int kValue = 1;

// LagerungID stores the position in this list, so a new order would change the meaning of stored
// data. Positions 4 to 6, the foils on blinding concrete, are the ones for which the subsoil grid
// shows its blinding rows.
const char* const kBeddings[] = {"Gleitlager",
                                 "Kies",
                                 "Sandbett",
                                 "PE-Folie auf Sandbett",
                                 "PE-Folie auf Unterbeton",
                                 "2x PE-Folie auf Unterbeton",
                                 "PTFE-beschichtete Folie auf Unterbeton",
                                 "Eigene Angabe"};

// AnfKlasse stores the position. For a slab, positions 3 and 4 are the classes that keep a water
// level.
const char* const kClasses[] = {"Kein wasserundurchlässiges Bauteil",
                                "WU-Bauteil bei Bodenfeuchte, Feuchtstellen zulässig (2B)",
                                "WU-Bauteil bei Bodenfeuchte, Feuchtstellen nicht zulässig (2A)",
                                "WU-Bauteil, Feuchtstellen zulässig (1B)",
                                "WU-Bauteil, Feuchtstellen nicht zulässig (1A)"};

struct Soil {
    const char* name;
    const char* range;
};
// UnterBodenID stores the position, and the page's soil switch picks entries 11 and 15 by number,
// so new soils belong at the end. The range is both shown to the user and parsed by
// LitoSoilStiffness; it has to stay two whole numbers joined by a dash.
constexpr Soil kSoils[] = {
    {"Torf", "400-1000"},
    {"Schlick; Klei, org. fett", "500-3000"},
    {"Ton, breiig", "400-1000"},
    {"Ton, leicht knetbar,weich", "1500-3000"},
    {"Schlick; Klei, org. mager", "2000-5000"},
    {"Ton, leicht knetbar, steif", "3000-6000"},
    {"Schluff", "3000-8000"},
    {"Lehm, weich; Lößlehm", "4000-8000"},
    {"Ton, halbfest", "6000-20000"},
    {"Lehm, Geschiebemergel, fest", "6000-50000"},
    {"Ton, hart", "8000-50000"},
    {"Sand, locker, rund", "40000-80000"},
    {"Sand, locker, eckig", "50000-100000"},
    {"Sand, mitteldicht, rund", "80000-160000"},
    {"Sand, mitteldicht, eckig", "100000-200000"},
    {"Kies, ohne Sand, hart", "100000-200000"},
    {"Naturschotter, scharfkantig", "150000-300000"},
};
constexpr int kSoilCount = static_cast<int>(sizeof kSoils / sizeof kSoils[0]);

const char* const kCements[] = {"CEM I 32,5 R", "CEM III/A 42,5 N", "CEM III/A 32,5 N", "CEM III/B 32,5 N"};

// Rejects -1, which stands for a list without a choice, as well as positions past the end. With an
// empty list no index passes, so callers need a fallback that does not read the list.
bool In(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

// The code's concrete list ("Beton"/"Normalbeton").
std::vector<std::string> Concretes(DesignCode norm) {
    std::vector<std::string> names;
    mateHandler.OpenStandardDb(TRUE);
    // A code without a material set leaves the list empty, and the caller has to cope with that.
    const std::string set = LitoMaterialNorm(norm);
    if (!set.empty()) mateHandler.GetObjectNames("Beton", "Normalbeton", set, names);
    return names;
}

}  // namespace

// Takes the mean of the soil's range: atoi stops at the dash, so "400-1000" gives 400 and 1000,
// and the result is 700. An unknown id gives 0.
double LitoSoilStiffness(int id) {
    if (id < 0 || id >= kSoilCount) return 0;
    const char* range = kSoils[id].range;
    const char* dash = std::strchr(range, '-');
    return (std::atoi(range) + (dash ? std::atoi(dash + 1) : 0)) / 2.0;
}

// --- requirement ------------------------------------------------------------------------------------------

namespace {

using Cell = LitoNumberCell;
using R = RissEingabe;

// The water level, asked of a wall and of the two upper classes.
const Cell kWaterCell[] = {{CLitoSysAnfGrid::kRowWasser, kValue, &R::HoeheWasser}};

}  // namespace

void CLitoSysAnfGrid::InitGrid() {
    EnableHeaderStrip(TRUE);
    Init(2, 2, 0, 0);
    SetColumnTitle(0, T("CLitoSysAnfGrid", "Anforderung").c_str());
    SetColumnTitle(1, "");
    for (int r = 0; r < 2; ++r) {
        SetCellType(r, 0, kText);
        SetCellReadOnly(r, 0, TRUE);
    }
    SetCellType(kRowKlasse, kValue, kDropList);
    LitoSetNumberFormats(*this, kWaterCell);
    SetColumnWidthPercent(0, 27);
    SetColumnWidthPercent(1, 73);
    AdjustLayout();
}

void CLitoSysAnfGrid::ExchangeData(BOOL save) {
    if (!m_pData) return;
    m_pData->UpdateVariables();
    CRissBem& r = m_pData->m_rissBem;
    if (save) {
        // The class is read before the water level because for a slab it decides whether the level
        // is kept. A slab in class 2 has its level set to 0, while a wall in class 2 keeps the one
        // typed. A negative index leaves the stored class.
        const int k = GetComboIndex(kRowKlasse, kValue);
        if (k >= 0) r.ein.AnfKlasse = k;
        if (r.ein.Bauteil != 0 || r.ein.AnfKlasse >= 3)
            ModuleSaveNumbers<RissEingabe>(*this, kWaterCell, r.ein, false);
        else
            r.ein.HoeheWasser = CDouble(0.0, &m_pData->GetFormulaParser());
    } else {
        SetTextAt(kRowKlasse, 0, T("CLitoSysAnfGrid", "Anforderungsklasse").c_str());
        std::vector<std::string> options;
        for (const char* c : kClasses) options.push_back(T("CLitoSysAnfGrid", c));
        SetComboItems(kRowKlasse, kValue, options);
        // A stored class outside the list is shown as the first entry; the data itself is not
        // corrected by this.
        SetComboIndex(kRowKlasse, kValue, In(r.ein.AnfKlasse, options.size()) ? r.ein.AnfKlasse : 0);
        const bool water = r.ein.Bauteil != 0 || r.ein.AnfKlasse > 2;
        if (water) {
            SetTextAt(kRowWasser, 0, T("CLitoSysAnfGrid", "Höhe Wassersäule").c_str());
            ModuleShowNumbers<RissEingabe>(*this, kWaterCell, r.ein);
        }
        // Hides the row again when a slab moves to a class without a water level, and brings it
        // back for a wall.
        SetRowVisible(kRowWasser, water ? TRUE : FALSE);
    }
    SetColumnWidthPercent(0, 27);
    SetColumnWidthPercent(1, 73);
    AdjustLayout();
    if (GetSafeHwnd()) Invalidate();
}

// Stores the class, raises the concrete to the class's minimum, derives the crack widths and
// reloads the whole page, because the concrete and the widths are shown in other grids.
void CLitoSysAnfGrid::OnComboSelChanged(int row, int column, int option) {
    CQVIGridCtrl::OnComboSelChanged(row, column, option);
    if (!m_pData || row != kRowKlasse || column != kValue || option < 0) return;
    CRissBem& r = m_pData->m_rissBem;
    r.ein.AnfKlasse = option;
    // The minimum is a position in the concrete list, comparable with m_nBetonID because the list
    // is taken to rise in strength. With five names and a minimum of 7, the position is lowered to
    // 4.
    int m = LitoMinConcreteOfClass(option);
    const std::vector<std::string> names = Concretes(m_pData->m_nNorm);
    // A list shorter than the class demands: its strongest concrete is the
    // nearest the class can have.
    if (!names.empty() && !In(m, names.size())) m = static_cast<int>(names.size()) - 1;
    // Concrete is raised, not lowered: a stored position 5 stays when the class asks for 3. With
    // an empty list the message appears with a blank name.
    if (m_pData->m_nBetonID < m) {
        const std::string name = In(m, names.size()) ? names[static_cast<std::size_t>(m)] : std::string();
        AfxMessageBox(FormatText(T("CLitoSysAnfGrid",
                                   "gem. WU Richtlinie ist min, %s zu wählen. Betongüte wird automatisch gesetzt."),
                                 {name}),
                      MB_OK | MB_ICONINFORMATION);
        m_pData->m_nBetonID = m;
    }
    // Records the class's minimum even when a stronger concrete stays chosen.
    r.ein.AnfBetonID = m;
    // The same rule as when saving: a slab in classes 0 to 2 has no water level. It has to be
    // cleared before the crack width is derived from the data.
    if (r.ein.Bauteil == 0 && option < 3) r.ein.HoeheWasser = CDouble(0.0, &m_pData->GetFormulaParser());
    LitoDeriveAfterChange(*m_pData, false);
    // The class chosen sets the crack width it demands for the chosen one too.
    LitoChosenCrackWidthFollows(*m_pData, m_pData->GetFormulaParser());
    // Loads without saving first. A save would let the material grid write its old choice over the
    // concrete position just raised.
    if (m_pPage) m_pPage->ExchangeData(FALSE);
    m_pData->Redraw(FALSE);
}

void CLitoSysAnfGrid::OnCellChanged(int row, int col, int type) {
    CQVIGridCtrl::OnCellChanged(row, col, type);
    if (!m_pData || row != kRowWasser) return;
    if (m_pPage) {
        // The typed level has to be in the data before the derivation reads it; loading afterwards
        // shows the new permissible width and a level that the derivation replaced.
        m_pPage->ExchangeData(TRUE);
        LitoDeriveAfterChange(*m_pData, false);
        m_pPage->ExchangeData(FALSE);
    }
    m_pData->Redraw(FALSE);
}

// --- system parameters ---------------------------------------------------------------------------------------

namespace {

using G = CLitoSysGrid;

// The page's row titles, shorter than the labels of the rows that the
// refusals of a cell name ("Plattenlänge" for "Plattenlänge L").
const char* const kSysTitles[G::kRows] = {
    // the slab's rows
    "Plattendicke", "Plattenlänge", "Festpunkt", "Auflagerung", "Reibungsbeiwert", "gew. Stabdurchmesser",
    "Betondeckung c,nom", "Bewehrungslage d1", "Zul. Rissbreite wk", "Gew. Rissbreite wk",
    // the wall's
    "Wanddicke", "Wandlänge", "Wandhöhe", "gew. Stabdurchmesser", "Betondeckung c,nom", "Bewehrungslage d1",
    "Zul. Rissbreite wk", "Gew. Rissbreite wk"};

// The numbers of each member saved from the page. The nominal cover is
// derived from the bar and the exposure classes and only shown; so is the
// friction, which a bedding of the table sets and an own one stores only
// once accepted (SaveSlab).
const Cell kSlabSaved[] = {{G::kPlattenDicke, kValue, &R::PlattenDicke},
                           {G::kPlattenLaenge, kValue, &R::PlattenLaenge},
                           {G::kSlabDeckung, kValue, &R::deckung},
                           {G::kSlabZulwk, kValue, &R::zulwk},
                           {G::kSlabWk, kValue, &R::wk}};
// These cells are locked by ShowRows. The friction entry also serves SaveSlab, which stores an own
// friction through this table.
const Cell kSlabShown[] = {{G::kReibung, kValue, &R::Reibung}, {G::kSlabCnom, kValue, &R::cnom}};
// Cover and both crack widths use the same members of RissEingabe as the slab's table, so they
// carry over when the member changes. The dimensions are held separately for slab and wall.
const Cell kWallSaved[] = {{G::kWandDicke, kValue, &R::WandDicke},
                           {G::kWandLaenge, kValue, &R::WandLaenge},
                           {G::kWandHoehe, kValue, &R::WandHoehe},
                           {G::kWallDeckung, kValue, &R::deckung},
                           {G::kWallZulwk, kValue, &R::zulwk},
                           {G::kWallWk, kValue, &R::wk}};
const Cell kWallShown[] = {{G::kWallCnom, kValue, &R::cnom}};

}  // namespace

// Sets up the rows of both members at once. Titles, value types and visibility wait for ShowRows,
// since they depend on the member stored at that time.
void CLitoSysGrid::InitGrid() {
    EnableHeaderStrip(TRUE);
    Init(kRows, 2, 0, 0);
    SetColumnTitle(0, T("CLitoSysGrid", "Systemparameter").c_str());
    SetColumnTitle(1, "");
    for (int r = 0; r < kRows; ++r) {
        SetCellType(r, 0, kText);
        SetCellReadOnly(r, 0, TRUE);
    }
    SetColumnWidthPercent(0, 45);
    SetColumnWidthPercent(1, 55);
    AdjustLayout();
}

// Shows the rows from first to last, both included, and hides the rest of the grid. It also resets
// the locks of the number cells, so a caller that wants an exception, such as the permissible
// crack width, has to lock that cell after this call.
void CLitoSysGrid::ShowRows(int first, int last, std::span<const LitoNumberCell> saved,
                            std::span<const LitoNumberCell> shown) {
    for (int row = first; row <= last; ++row) {
        SetTextAt(row, 0, T("CLitoSysGrid", kSysTitles[row]).c_str());
        SetCellReadOnly(row, 0, TRUE);
    }
    const CRissBem& r = m_pData->m_rissBem;
    LitoSetNumberFormats(*this, saved);
    LitoSetNumberFormats(*this, shown);
    ModuleShowNumbers<RissEingabe>(*this, saved, r.ein);
    ModuleShowNumbers<RissEingabe>(*this, shown, r.ein);
    for (const LitoNumberCell& c : saved) SetCellReadOnly(c.row, c.column, FALSE);
    for (const LitoNumberCell& c : shown) SetCellReadOnly(c.row, c.column, TRUE);
    for (int row = 0; row < kRows; ++row) SetRowVisible(row, row >= first && row <= last ? TRUE : FALSE);
}

// An index outside the options shows the first entry and leaves the data alone at this point.
void CLitoSysGrid::List(int row, const std::vector<std::string>& options, int index) {
    SetCellType(row, kValue, kDropList);
    SetComboItems(row, kValue, options);
    SetComboIndex(row, kValue, In(index, options.size()) ? index : 0);
    SetCellReadOnly(row, kValue, FALSE);
}

// Works on the data alone: callers save before it and reload after it, or the cells keep the old
// numbers. The cover is derived on request, the crack width on each call. A false result of the
// crack width means a negative water level and is reported to the user.
void LitoDeriveAfterChange(CLitoData& d, bool cover) {
    if (cover) LitoDeriveCover(d, d.GetFormulaParser());
    if (!LitoDeriveCrackWidth(d, d.GetFormulaParser()))
        AfxMessageBox(T("CLitoSysGrid", "Negative Wasserhöhe nicht zulässig. Höhe wird auf 1.0m gesetzt"),
                      MB_OK | MB_ICONWARNING);
}

void CLitoSysGrid::LoadSlab() {
    const CRissBem& r = m_pData->m_rissBem;
    ShowRows(kPlattenDicke, kSlabWk, kSlabSaved, kSlabShown);
    // The order is the meaning of FestPunktID: 0 for none, 1 for one side.
    List(kFestPunkt, {T("CLitoSysGrid", "ohne"), T("CLitoSysGrid", "einseitig")}, r.ein.FestPunktID);
    std::vector<std::string> beddings;
    for (const char* b : kBeddings) beddings.push_back(T("CLitoSysGrid", b));
    List(kLagerung, beddings, r.ein.LagerungID);
    // The friction as stored: a bedding of the table shows it read-only.
    SetCellReadOnly(kReibung, kValue, r.ein.LagerungID == CRissBem::kOwnBedding ? FALSE : TRUE);
    List(kSlabDurchmesser, LitoBarNames(), LitoShownBar(r.ein.DurchmesserID));
    // The permissible crack width follows the class and the member; it is
    // saved as the cell holds it.
    SetCellReadOnly(kSlabZulwk, kValue, TRUE);
}

// A wall has one list, the bar; fixed point, bedding and friction belong to the slab's rows.
void CLitoSysGrid::LoadWall() {
    const CRissBem& r = m_pData->m_rissBem;
    ShowRows(kWandDicke, kWallWk, kWallSaved, kWallShown);
    List(kWallDurchmesser, LitoBarNames(), LitoShownBar(r.ein.DurchmesserID));
    SetCellReadOnly(kWallZulwk, kValue, TRUE);
}

void CLitoSysGrid::SaveSlab() {
    CRissBem& r = m_pData->m_rissBem;
    ModuleSaveNumbers<RissEingabe>(*this, kSlabSaved, r.ein, false);
    if (const int n = GetComboIndex(kFestPunkt, kValue); n >= 0) r.ein.FestPunktID = n;
    if (const int n = GetComboIndex(kLagerung, kValue); n >= 0) r.ein.LagerungID = n;
    // Decides by the bedding just read from the list, not the one stored before. The limit leaves
    // room for rounding: -0.0005 is accepted, while -0.5 is replaced in the cell by the stored
    // friction.
    if (r.ein.LagerungID == CRissBem::kOwnBedding) {
        SetCellReadOnly(kReibung, kValue, FALSE);
        // Only an accepted friction is stored; a refused one gives way to the stored.
        if (GetCellCDouble(kReibung, kValue).GetValue() >= -0.001)
            LitoSaveNumberAt(*this, kSlabShown, kReibung, r);
        else
            LitoShowNumberAt(*this, kSlabShown, kReibung, r);
    } else {
        // A bedding of the table: the friction stays as stored (the choice of
        // a bedding sets it, OnComboSelChanged).
        SetCellReadOnly(kReibung, kValue, TRUE);
    }
    // Compares with the bar as shown, not with the stored id. An id that LitoShownBar displays
    // under another position thus survives a save in which the bar was not changed.
    if (const int n = GetComboIndex(kSlabDurchmesser, kValue); n >= 0 && n != LitoShownBar(r.ein.DurchmesserID))
        r.ein.DurchmesserID = n;
}

// Leaves the slab's fixed point, bedding and friction in the data untouched, so they are still
// there when the member changes back.
void CLitoSysGrid::SaveWall() {
    CRissBem& r = m_pData->m_rissBem;
    ModuleSaveNumbers<RissEingabe>(*this, kWallSaved, r.ein, false);
    if (const int n = GetComboIndex(kWallDurchmesser, kValue); n >= 0 && n != LitoShownBar(r.ein.DurchmesserID))
        r.ein.DurchmesserID = n;
}

void CLitoSysGrid::ExchangeData(BOOL save) {
    if (!m_pData) return;
    m_pData->UpdateVariables();
    // Zero selects the slab's rows and other values the wall's. The member has to be the same as
    // at the last load, otherwise a save would read rows that are hidden.
    const bool slab = m_pData->m_rissBem.ein.Bauteil == 0;
    if (save) {
        if (slab)
            SaveSlab();
        else
            SaveWall();
    } else {
        if (slab)
            LoadSlab();
        else
            LoadWall();
        SetColumnWidthPercent(0, 45);
        SetColumnWidthPercent(1, 55);
        AdjustLayout();
    }
    if (GetSafeHwnd()) Invalidate();
}

// Stores the choice and refreshes just the cells that depend on it. A full save or load of this
// grid would touch the list whose editor is still open.
void CLitoSysGrid::OnComboSelChanged(int row, int column, int option) {
    CQVIGridCtrl::OnComboSelChanged(row, column, option);
    if (!m_pData || column != kValue || option < 0) return;
    m_pData->UpdateVariables();
    // The choice is taken from the hook: the list's editor is still open,
    // and reading the cells now would end it with the old entry.
    CRissBem& r = m_pData->m_rissBem;
    const bool slab = r.ein.Bauteil == 0;
    if (slab && row == kFestPunkt) r.ein.FestPunktID = option;
    if ((slab && row == kSlabDurchmesser) || (!slab && row == kWallDurchmesser)) {
        // Another bar: the nominal cover follows it.
        r.ein.DurchmesserID = option;
        // Derived after the new bar is stored, because the derivation takes the bar from the data.
        // One cell is then shown again: the nominal cover of the member on display.
        LitoDeriveCover(*m_pData, m_pData->GetFormulaParser());
        if (slab)
            LitoShowNumberAt(*this, kSlabShown, kSlabCnom, r);
        else
            LitoShowNumberAt(*this, kWallShown, kWallCnom, r);
    }
    if (slab && row == kLagerung) {
        r.ein.LagerungID = option;
        // An own bedding keeps the friction stored, a bedding of the table gives its own.
        if (option != CRissBem::kOwnBedding) LitoDeriveFriction(*m_pData, m_pData->GetFormulaParser());
        // Shows the friction for both outcomes, the derived one or the one kept, and opens the
        // cell for typing when the bedding is the user's own.
        LitoShowNumberAt(*this, kSlabShown, kReibung, r);
        SetCellReadOnly(kReibung, kValue, option == CRissBem::kOwnBedding ? FALSE : TRUE);
    }
    if (GetSafeHwnd()) Invalidate();
    // The bedding decides whether the subsoil grid has blinding rows. Going from position 5 to 2,
    // for example, hides them and sets the blinding height to 0.
    if (slab && row == kLagerung && m_pPage) m_pPage->m_nachGrid.ExchangeData(FALSE);
}

void CLitoSysGrid::OnCellChanged(int row, int col, int type) {
    CQVIGridCtrl::OnCellChanged(row, col, type);
    if (!m_pData) return;
    CRissBem& r = m_pData->m_rissBem;
    // Catches a negative friction while the user is at the cell and explains it; SaveSlab applies
    // the same limit silently. A value that passes is stored by the next save, not by this branch.
    if (r.ein.Bauteil == 0 && row == kReibung && r.ein.LagerungID == CRissBem::kOwnBedding) {
        CDouble entered = GetCellCDouble(kReibung, kValue);
        entered.m_parser = &m_pData->GetFormulaParser();
        if (entered.GetValue() < -0.001) {
            AfxMessageBox(T("CLitoSysGrid", "Reibungsbeiwert muß >= 0.0 sein. Bitte ändern."),
                          MB_OK | MB_ICONWARNING);
            // The refused value leaves the cell: it shows the stored friction again.
            LitoShowNumberAt(*this, kSlabShown, kReibung, r);
            if (GetSafeHwnd()) Invalidate();
            return;
        }
    }
    // The member's size and the water pressure set the permissible crack width.
    if ((r.ein.Bauteil == 0 && row == kPlattenDicke) || (r.ein.Bauteil != 0 && row == kWandHoehe)) {
        SaveAndDerive();
    }
    m_pData->Redraw(FALSE);
}

// The new size goes into the data first, the permissible width is derived from it, and the reload
// shows it in its locked cell. This grid alone is exchanged, not the whole page.
void CLitoSysGrid::SaveAndDerive() {
    ExchangeData(TRUE);
    LitoDeriveAfterChange(*m_pData, false);
    ExchangeData(FALSE);
}

// --- materials ------------------------------------------------------------------------------------------------

namespace {

// A wall's cement content, the property list's only number: its entry binds
// no variable, the table shows and saves it with its row's format and bounds.
const Cell kCementCell[] = {{CLitoSysMateGrid::kRowZementgehalt, kValue, &R::Zement}};

}  // namespace

// Falls back to a fixed set when the code has no material norm, so the material lists are still
// queried with a name. Concretes, used for the class's minimum, returns an empty list in that
// case.
void CLitoSysMateGrid::UpdateNormName() {
    if (!m_pData) return;
    const std::string set = LitoMaterialNorm(m_pData->m_nNorm);
    m_strNorm = set.empty() ? "DIN 1045-I" : set;
}

void CLitoSysMateGrid::InitGrid() {
    EnableHeaderStrip(TRUE);
    SetHeaderTitle(T("CLitoSysMateGrid", "Material"));
    // Starts from an empty list, so that a second initialisation does not append the entries
    // twice. The entries then have to be added in the order of the kRow constants, by which the
    // rest of the class addresses them.
    RemoveAllEntries();
    m_strEditor = T("CLitoSysMateGrid", "Materialeditor");
    AddDropListEntry(T("CLitoSysMateGrid", "Beton"), &m_nBeton, m_Betone);
    AddDropListEntry(T("CLitoSysMateGrid", "Betonstahl"), &m_nStahl, m_Staehle);
    AddButtonEntry(T("CLitoSysMateGrid", "Materialeditor"), &m_strEditor);
    // Bound directly to the stored cement, unlike concrete and steel, which go through m_nBeton
    // and m_nStahl. Without data the entry stays unbound until ExchangeData(FALSE) sets it.
    AddDropListEntry(T("CLitoSysMateGrid", "Zement"), m_pData ? &m_pData->m_rissBem.ein.ZementID : nullptr, m_Zemente);
    AddCDoubleEntry(T("CLitoSysMateGrid", "Zementgehalt"), nullptr, nullptr);
    CSimpleGrid::InitGrid();
    LitoSetNumberFormats(*this, kCementCell);
    SetColumnWidthPercent(0, 45);
    SetColumnWidthPercent(1, 55);
    AdjustLayout();
    // The norm name has to be set before the lists are filled, because the concrete and steel
    // queries use it.
    UpdateNormName();
    FillConcreteCombo();
    FillSteelCombo();
    FillCementCombo();
}

// Loads the names for the current norm and also enforces the minimum concrete of the exposure
// classes, so showing the list can change m_nBetonID. Before the grid has a window and its rows,
// the member variables are filled and the cells left alone.
void CLitoSysMateGrid::FillConcreteCombo() {
    if (!m_pData) return;
    m_nBeton = m_pData->m_nBetonID;
    mateHandler.OpenStandardDb(TRUE);
    m_Betone.clear();
    mateHandler.GetObjectNames("Beton", "Normalbeton", m_strNorm, m_Betone);
    // Keeps -1 as "no choice"; another position outside the list falls back to the first concrete.
    if (m_nBeton != -1 && !In(m_nBeton, m_Betone.size())) m_nBeton = 0;
    const std::string minimum = m_pData->m_expositionsKlassen.GetMinBetonguete(m_pData->HeaderNorm(), "Normalbeton", 0);
    for (std::size_t i = 0; i < m_Betone.size(); ++i)
        if (!minimum.empty() && m_Betone[i] == minimum) {
            // Raises the choice and the stored position together. With the minimum at position 4,
            // a stored 2 becomes 4 and a stored 6 stays.
            if (static_cast<int>(i) > m_nBeton) m_nBeton = m_pData->m_nBetonID = static_cast<int>(i);
            break;
        }
    if (GetSafeHwnd() && kRowBeton < GetRowCount()) {
        SetComboItems(kRowBeton, kValue, m_Betone);
        SetComboIndex(kRowBeton, kValue, m_nBeton);
        Invalidate();
    }
}

void CLitoSysMateGrid::FillSteelCombo() {
    if (!m_pData) return;
    m_nStahl = m_pData->m_nBiegeStahlID;
    mateHandler.OpenStandardDb(TRUE);
    m_Staehle.clear();
    mateHandler.GetObjectNames("Stahl", "Betonstahl", m_strNorm, m_Staehle);
    // Here -1 also becomes the first steel, unlike with concrete. The stored position changes with
    // the next save, not now.
    if (!In(m_nStahl, m_Staehle.size())) m_nStahl = 0;
    if (GetSafeHwnd() && kRowStahl < GetRowCount()) {
        SetComboItems(kRowStahl, kValue, m_Staehle);
        SetComboIndex(kRowStahl, kValue, m_nStahl);
    }
}

void CLitoSysMateGrid::FillCementCombo() {
    if (!m_pData) return;
    m_Zemente.clear();
    for (const char* c : kCements) m_Zemente.push_back(T("CLitoSysMateGrid", c));
    // A reference into the data, so an index outside the list is corrected in the stored value
    // itself and not just in the display.
    int& id = m_pData->m_rissBem.ein.ZementID;
    if (!In(id, m_Zemente.size())) id = 0;
    if (GetSafeHwnd() && kRowZement < GetRowCount()) {
        SetComboItems(kRowZement, kValue, m_Zemente);
        SetComboIndex(kRowZement, kValue, id);
    }
}

BOOL CLitoSysMateGrid::ExchangeData(BOOL save) {
    if (!m_pData) return TRUE;
    if (save) {
        // The base class brings the cells into the bound variables, so it has to run before
        // m_nBeton and m_nStahl are copied to the data. The cement needs no copy, being bound to
        // the data.
        CSimpleGrid::ExchangeData(TRUE);
        ModuleSaveNumbers<RissEingabe>(*this, kCementCell, m_pData->m_rissBem.ein, false);
        // A list without a choice leaves the stored position.
        if (m_nBeton >= 0) m_pData->m_nBetonID = m_nBeton;
        if (m_nStahl >= 0) m_pData->m_nBiegeStahlID = m_nStahl;
        return TRUE;
    }
    // The design code may differ from the last load, so its norm name comes first and both lists
    // are read again with it.
    UpdateNormName();
    FillConcreteCombo();
    FillSteelCombo();
    // The cement rows belong to a wall; a slab keeps them, hidden.
    const bool wall = m_pData->m_rissBem.ein.Bauteil == 1;
    FillCementCombo();
    // Binds the cement entry again, since m_pData may have been null or another object when
    // InitGrid ran.
    SetEntry(kRowZement, T("CLitoSysMateGrid", "Zement"), &m_pData->m_rissBem.ein.ZementID);
    SetRowVisible(kRowZement, wall ? TRUE : FALSE);
    SetRowVisible(kRowZementgehalt, wall ? TRUE : FALSE);
    CSimpleGrid::ExchangeData(FALSE);
    ModuleShowNumbers<RissEingabe>(*this, kCementCell, m_pData->m_rissBem.ein);
    if (GetSafeHwnd()) Invalidate();
    return TRUE;
}

void CLitoSysMateGrid::OnComboSelChanged(int row, int column, int option) {
    CSimpleGrid::OnComboSelChanged(row, column, option);
    if (!m_pData || option == -1 || column != kValue) return;
    // A concrete or steel chosen anew is the one calculated.
    if (row == kRowBeton) {
        // The position is checked against the list last loaded; one outside it selects the first
        // entry.
        m_nBeton = In(option, m_Betone.size()) ? option : 0;
        m_pData->ChosenAnew(CLitoData::Stored::Beton);
    } else if (row == kRowStahl) {
        m_nStahl = In(option, m_Staehle.size()) ? option : 0;
        m_pData->ChosenAnew(CLitoData::Stored::Stahl);
    } else if (row == kRowZement) {
        m_pData->m_rissBem.ein.ZementID = In(option, m_Zemente.size()) ? option : 0;
    } else {
        return;
    }
    // Reached for concrete, steel and cement; a choice in another row returns above without
    // saving.
    ExchangeData(TRUE);
}

void CLitoSysMateGrid::OnCellChanged(int row, int col, int type) {
    CSimpleGrid::OnCellChanged(row, col, type);
    // Stores the cement content as soon as its cell changes; the table holds no other number.
    if (m_pData && col == kValue) LitoSaveNumberAt(*this, kCementCell, row, m_pData->m_rissBem);
}

void CLitoSysMateGrid::OnButtonClicked(int row, int column) {
    if (row != kRowEditor || column != kValue || !m_pData) {
        CSimpleGrid::OnButtonClicked(row, column);
        return;
    }
    // Saves first so that m_nBeton is the current choice and its name can be handed to the editor.
    // Without a valid choice the name is empty.
    ExchangeData(TRUE);
    const std::string name = In(m_nBeton, m_Betone.size()) ? m_Betone[static_cast<std::size_t>(m_nBeton)] : "";
    mateHandler.EditObject("Beton", "Normalbeton", m_strNorm, name, ScreenDialogue());
    // The names are read again after the edit. The choice is kept by position, not by name.
    FillConcreteCombo();
    ExchangeData(FALSE);
    if (GetSafeHwnd()) Invalidate();
}

// --- subsoil -------------------------------------------------------------------------------------------------------

namespace {

using N = CLitoSysNachGrid;

// The subsoil grid's numbers, each written from the page as it is changed.
const Cell kSubsoilCells[] = {{N::kBreite, kValue, &R::PlattenBreite},
                              {N::kDeltaT, kValue, &R::UnterDeltaT},
                              {N::kEs, kValue, &R::UnterBodenEs},
                              {N::kUnterBetonHoehe, kValue, &R::UnterBetonHoehe}};

}  // namespace

void CLitoSysNachGrid::InitGrid() {
    EnableHeaderStrip(TRUE);
    Init(kRows, 2, 0, 0);
    SetColumnTitle(0, T("LitoSysNachGrid", "Daten für Nachgiebigkeit").c_str());
    SetColumnTitle(1, "");
    // Read by row number up to kRows, so the texts have to follow the order of the row constants,
    // and a new row needs its label here.
    const char* labels[] = {"Plattenbreite", "Hydrat. Wärme",  "Boden",
                            "Steifeziffer",  "Unterbeton", "Höhe Unterbeton"};
    for (int r = 0; r < kRows; ++r) {
        SetCellType(r, 0, kText);
        SetTextAt(r, 0, T("LitoSysNachGrid", labels[r]).c_str());
        SetCellReadOnly(r, 0, TRUE);
    }
    LitoSetNumberFormats(*this, kSubsoilCells);
    SetCellType(kBoden, kValue, kDropList);
    SetCellType(kUnterBeton, kValue, kDropList);
    SetColumnWidthPercent(0, 45);
    SetColumnWidthPercent(1, 55);
    AdjustLayout();
}

void CLitoSysNachGrid::ExchangeData(BOOL save) {
    // Saving does nothing because the two change handlers below write the values as they are
    // entered.
    if (!m_pData || save) return;
    CRissBem& r = m_pData->m_rissBem;
    SetRowVisible(kUnterBeton, TRUE);
    SetRowVisible(kUnterBetonHoehe, TRUE);
    std::vector<std::string> blinding;
    mateHandler.OpenStandardDb(TRUE);
    // The blinding concrete comes from one of two fixed sets, chosen by whether the code is SIA
    // 262, and not from the norm name the material grid uses.
    mateHandler.GetObjectNames("Beton", "Normalbeton", IsSia262(m_pData->m_nNorm) ? "SIA 262:2003" : "DIN 1045-I",
                               blinding);
    std::vector<std::string> soils;
    // The range follows the translated name, as in "Torf  400-1000", so the user can judge the
    // stiffness proposed.
    for (const Soil& s : kSoils) soils.push_back(T("LitoSysNachGrid", s.name) + "  " + s.range);
    SetComboItems(kBoden, kValue, soils);
    if (!In(r.ein.UnterBodenID, soils.size())) r.ein.UnterBodenID = 0;
    SetComboIndex(kBoden, kValue, r.ein.UnterBodenID);
    // Positions 4 to 6 of the bedding list lie on blinding concrete. An invalid stored blinding is
    // corrected to the first entry in the data.
    if (r.ein.LagerungID >= 4 && r.ein.LagerungID <= 6) {
        SetComboItems(kUnterBeton, kValue, blinding);
        if (!In(r.ein.UnterBetonID, blinding.size())) r.ein.UnterBetonID = 0;
        SetComboIndex(kUnterBeton, kValue, r.ein.UnterBetonID);
    } else {
        // A bedding without blinding concrete has none: its rows hidden, held at 0.
        SetRowVisible(kUnterBeton, FALSE);
        SetRowVisible(kUnterBetonHoehe, FALSE);
        r.ein.UnterBetonID = 3;
        r.ein.UnterBetonHoehe = CDouble(0.0, &m_pData->GetFormulaParser());
    }
    // Comes after the branches, so that a blinding height just set to 0 is the one shown.
    ModuleShowNumbers<RissEingabe>(*this, kSubsoilCells, r.ein);
    if (GetSafeHwnd()) Invalidate();
}

void CLitoSysNachGrid::OnComboSelChanged(int row, int column, int option) {
    CQVIGridCtrl::OnComboSelChanged(row, column, option);
    if (!m_pData || option < 0 || column != kValue) return;
    CRissBem& r = m_pData->m_rissBem;
    if (row == kBoden) {
        r.ein.UnterBodenID = option;
        // Replaces the stiffness, including one typed by hand, with the mean for the new soil:
        // position 13 with 80000-160000 gives 120000. The reload then shows it.
        r.ein.UnterBodenEs = CDouble(LitoSoilStiffness(option), &m_pData->GetFormulaParser());
        ExchangeData(FALSE);
    } else if (row == kUnterBeton) {
        r.ein.UnterBetonID = option;
    }
}

void CLitoSysNachGrid::OnCellChanged(int row, int col, int type) {
    CQVIGridCtrl::OnCellChanged(row, col, type);
    if (!m_pData || col != kValue) return;
    // Writes the changed cell straight to the data, which is why the page's save does not need to
    // ask this grid.
    LitoSaveNumberAt(*this, kSubsoilCells, row, m_pData->m_rissBem);
}
