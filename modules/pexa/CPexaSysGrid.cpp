#include "pexa/CPexaSysGrid.h"

#include <algorithm>
#include <cmath>

#include "lingora/lingora.h"
#include "materials/CMateHandler.h"
#include "pexa/CPexaData.h"
#include "dialogkit/ModuleGridCells.h"
#include "pexacalc/PexaFields.h"

namespace {

std::string translate(const char* context, const char* german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_pexa", context, german);
}

// --- the system grid's rows -------------------------------------------------------------------------

using Number = CDouble PexaEingabe::*;
using Cell = ModuleNumberCell<PexaEingabe>;

// A row of a column case: the field it shows, or the list of the edge's or
// corner's place (`Lage`) where it has none. Format, unit and range of a
// number row are its field's declared ones; the label is the row's own,
// which names the field as the case has it ("Stützendurchmesser").
struct RowDef {
    const char* label;
    Number field;  // null: the list row of `Lage`
};

const char* const kRand2OU[] = {"oben", "unten"};
const char* const kRand2LR[] = {"links", "rechts"};
const char* const kRand4[] = {"links", "rechts", "oben", "unten"};
const char* const kEcken[] = {"links/oben", "rechts/oben", "links/unten", "rechts/unten"};

struct CaseDef {
    std::vector<RowDef> rows;
    std::vector<const char*> lage;  // the choices of the list row, when the case has one
};

const CaseDef& caseDef(int fall) {
    using E = PexaEingabe;
    // The column's sides as the report and the geometry name them: the width
    // d_St ("Dicke") runs along x, the thickness b_St ("Breite") along y; an
    // edge column "Rand || d" has its width along the edge.
    const RowDef platte{"Plattendicke", &E::Plattendicke}, sb{"Stützenbreite", &E::Dicke},
        sd{"Stützendicke", &E::Breite}, rb{"Randabstand b", &E::Rb}, rd{"Randabstand d", &E::Rd},
        dx{"Schwerachsabst. dx", &E::cx}, dy{"Schwerachsabst. dy", &E::cy}, asx{"vorh. Bewehrung as,x", &E::Asx},
        asy{"vorh. Bewehrung as,y", &E::Asy}, dm{"Stützendurchmesser", &E::Dicke}, wand{"Wanddicke", &E::Dicke};
    static const CaseDef cases[9] = {
        {{platte, sb, sd, dx, dy, asx, asy}, {}},
        {{platte, sb, sd, rb, dx, dy, asx, asy, {"Lage des Randes", nullptr}}, {kRand2OU[0], kRand2OU[1]}},
        {{platte, sb, sd, rd, dx, dy, asx, asy, {"Lage des Randes", nullptr}}, {kRand2LR[0], kRand2LR[1]}},
        {{platte, sb, sd, rb, rd, dx, dy, asx, asy, {"Lage der Ecke", nullptr}},
         {kEcken[0], kEcken[1], kEcken[2], kEcken[3]}},
        {{platte, dm, dx, dy, asx, asy}, {}},
        {{platte, dm, rb, dx, dy, asx, asy, {"Lage des Randes", nullptr}},
         {kRand4[0], kRand4[1], kRand4[2], kRand4[3]}},
        {{platte, dm, rd, rb, dx, dy, asx, asy, {"Lage der Ecke", nullptr}},
         {kEcken[0], kEcken[1], kEcken[2], kEcken[3]}},
        {{platte, wand, dx, dy, asx, asy, {"Lage der Wandecke", nullptr}},
         {kEcken[0], kEcken[1], kEcken[2], kEcken[3]}},
        {{platte, wand, dx, dy, asx, asy, {"Lage des Wandendes", nullptr}},
         {kRand4[0], kRand4[1], kRand4[2], kRand4[3]}},
    };
    return cases[std::clamp(fall, 0, 8)];
}

// The number cells of a column case (column 1 of each number row).
std::vector<Cell> numberCells(const CaseDef& def) {
    std::vector<Cell> cells;
    for (std::size_t row = 0; row < def.rows.size(); ++row)
        if (def.rows[row].field) cells.push_back({static_cast<int>(row), 1, def.rows[row].field});
    return cells;
}

// A slab or column size, an axis distance or a reinforcement not yet given
// (0) is shown open, empty, as the cross-section shows its open sizes: the
// input check names an open size or axis distance at Berechnen, and the
// calculation takes open bars as 0.5 % of the effective depth and writes
// them in. The edge distances are shown as they are.
bool shownOpen(Number field) { return field != &PexaEingabe::Rb && field != &PexaEingabe::Rd; }

}  // namespace

CPexaSysGrid::CPexaSysGrid() { EnableHeaderStrip(TRUE); }
CPexaSysGrid::~CPexaSysGrid() = default;

void CPexaSysGrid::InitTitle() {
    SetColumnTitle(0, translate("CPexaSysGrid", "Geometriedefinition").c_str());
    SetColumnWidthPercent(0, 60);
    SetColumnWidthPercent(1, 40);
}

void CPexaSysGrid::InitGrid() {
    Init(7, 2, 0, 0);
    InitTitle();
    SetColumnReadOnly(0, TRUE);
    AdjustLayout();
    Exchange(FALSE);
}

void CPexaSysGrid::InitRow(int row) {
    SetCellType(row, 0, kText);
    SetCellType(row, 1, kCDouble);
}

void CPexaSysGrid::InitCaseRows(int fall) {
    if (!m_pData) return;
    PexaCalcRecord& r = *m_pData->m_pRecord;
    const CaseDef& def = caseDef(fall);
    const int n = static_cast<int>(def.rows.size());
    // Made again, so that no cell keeps the type of another case.
    ChangeRowCount(0);
    ChangeRowCount(n);
    if (fall == 0 || fall == 4)
        r.ein.Lage = 0;
    else if ((fall == 1 || fall == 2) && (r.ein.Lage < 0 || r.ein.Lage > 1))
        r.ein.Lage = 0;
    else if (r.ein.Lage < 0)
        r.ein.Lage = 0;
    const std::vector<Cell> cells = numberCells(def);
    for (int row = 0; row < n; ++row) {
        const RowDef& d = def.rows[static_cast<std::size_t>(row)];
        SetCellText(row, 0, translate("CPexaSysGrid", d.label));
        SetCellReadOnly(row, 0, TRUE);
        if (!d.field) {
            SetCellType(row, 1, kDropList);
            std::vector<std::string> items;
            for (const char* c : def.lage) items.push_back(translate("CPexaSysGrid", c));
            SetComboItems(row, 1, items);
            SetComboIndex(row, 1, std::min(r.ein.Lage, static_cast<int>(items.size()) - 1));
            continue;
        }
        ModuleSetNumberFormats<PexaEingabe>(*this, cells, row);
        // A refusal names the value as the row does ("Stützendurchmesser").
        SetCellField(row, 1, translate("CPexaSysGrid", d.label));
    }
    ModuleShowNumbers<PexaEingabe>(*this, cells, r.ein);
    for (const Cell& c : cells) {
        const CDouble& v = r.ein.*(c.field);
        if (shownOpen(c.field) && v.m_plain && !(v.GetValue() > 0.0)) SetTextAt(c.row, c.column, "");
    }
    AdjustLayout();
}

void CPexaSysGrid::ReadCaseRows(int fall) {
    if (!m_pData) return;
    PexaCalcRecord& r = *m_pData->m_pRecord;
    const CaseDef& def = caseDef(fall);
    const int n = std::min(static_cast<int>(def.rows.size()), GetRowCount());
    std::vector<Cell> cells = numberCells(def);
    std::erase_if(cells, [n](const Cell& c) { return c.row >= n; });
    for (int row = 0; row < n; ++row)
        if (!def.rows[static_cast<std::size_t>(row)].field) r.ein.Lage = std::max(GetComboIndex(row, 1), 0);
    ModuleSaveNumbers<PexaEingabe>(*this, cells, r.ein, false);
    // Circular columns and walls have one size.
    if (fall >= 4 && n > 1) r.ein.Breite = r.ein.Dicke;
    if (fall == 0 || fall == 4) r.ein.Lage = 0;
}

void CPexaSysGrid::Exchange(BOOL save) {
    if (!m_pData) return;
    if (save)
        ReadCaseRows(m_pData->m_pRecord->ein.Fall);
    else
        InitCaseRows(m_pData->m_pRecord->ein.Fall);
    Invalidate();
}

void CPexaSysGrid::OnCellChanged(int, int, int) {
    if (!m_pData) return;
    ReadCaseRows(m_pData->m_pRecord->ein.Fall);
    m_pData->Redraw(0);
}

void CPexaSysGrid::OnComboSelChanged(int row, int col, int) { OnCellChanged(row, col, kDropList); }

// --- column head ----------------------------------------------------------------------------------------

namespace {
const char* const kKopfLabels[] = {"Verstärkung", "gevoutet", "Höhe", "zusatz Breite", "zusatz Dicke"};
}

CPexaSysGridKopf::CPexaSysGridKopf() { EnableHeaderStrip(TRUE); }
CPexaSysGridKopf::~CPexaSysGridKopf() = default;

void CPexaSysGridKopf::InitTitle() {
    SetColumnTitle(0, translate("CPexaSysGridKopf", "Stützenkopfverstärkung").c_str());
    SetColumnWidthPercent(0, 50);
    SetColumnWidthPercent(1, 50);
}

void CPexaSysGridKopf::InitGrid() {
    Init(5, 2, 0, 0);
    InitTitle();
    AdjustLayout();
    Exchange(FALSE);
}

namespace {
// The head's sizes; a circular head (case 4) has no thickness of its own.
const Cell kKopfCells[] = {{CPexaSysGridKopf::kRowHoehe, 1, &PexaEingabe::KopfHoehe},
                           {CPexaSysGridKopf::kRowBreite, 1, &PexaEingabe::KopfBreite},
                           {CPexaSysGridKopf::kRowDicke, 1, &PexaEingabe::KopfDicke}};
std::span<const Cell> kopfCells(int fall) { return std::span<const Cell>(kKopfCells).first(fall == 4 ? 2 : 3); }
}  // namespace

void CPexaSysGridKopf::InitCase(int fall) {
    if (!m_pData) return;
    PexaCalcRecord& r = *m_pData->m_pRecord;
    const bool inner = fall == 0 || fall == 4;
    const int rows = fall == 4 ? 4 : 5;
    ChangeRowCount(0);
    ChangeRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        SetCellText(row, 0, translate("CPexaSysGridKopf", kKopfLabels[row]));
        SetCellReadOnly(row, 0, TRUE);
        if (row <= kRowVoute) {
            SetCellType(row, 1, kCheck);
            SetCheck(row, 1, inner ? (row == kRowVerstaerkung ? r.ein.Verstaerkung : r.ein.voute) : 0);
            SetCellEnabled(row, 1, inner ? TRUE : FALSE);
            continue;
        }
        // Format, unit and range as the field declares them.
        ModuleSetNumberFormats<PexaEingabe>(*this, kopfCells(fall), row);
        SetCellField(row, 1, translate("CPexaSysGridKopf", kKopfLabels[row]));
        if (!inner) {
            WriteCellCDouble(row, 1, CDouble(0.0), TRUE);
            SetCellText(row, 1, "");
        }
        SetCellReadOnly(row, 1, inner ? FALSE : TRUE);
    }
    if (inner) ModuleShowNumbers<PexaEingabe>(*this, kopfCells(fall), r.ein);
    AdjustLayout();
}

void CPexaSysGridKopf::ToRecord(int fall) {
    PexaCalcRecord& r = *m_pData->m_pRecord;
    if (fall == 0 || fall == 4) {
        r.ein.Verstaerkung = GetCheck(kRowVerstaerkung, 1);
        r.ein.voute = GetCheck(kRowVoute, 1);
        ModuleSaveNumbers<PexaEingabe>(*this, kopfCells(fall), r.ein, false);
        if (fall == 4) r.ein.KopfDicke = r.ein.KopfBreite;
    } else {
        r.ein.Verstaerkung = r.ein.voute = 0;
        r.ein.KopfHoehe = r.ein.KopfBreite = r.ein.KopfDicke = 0.0;
    }
}

void CPexaSysGridKopf::Exchange(BOOL save) {
    if (!m_pData) return;
    if (save)
        ToRecord(m_pData->m_pRecord->ein.Fall);
    else
        InitCase(m_pData->m_pRecord->ein.Fall);
    Invalidate();
}

void CPexaSysGridKopf::OnCellChanged(int, int, int) {
    if (!m_pData) return;
    ToRecord(m_pData->m_pRecord->ein.Fall);
    m_pData->Redraw(0);
}

void CPexaSysGridKopf::OnCheckChanged(int row, int col) {
    if (!m_pData) return;
    OnCellChanged(row, col, kCheck);
    Exchange(TRUE);
    PexaCalcRecord& r = *m_pData->m_pRecord;
    if (row == kRowVerstaerkung && !r.ein.Verstaerkung) {
        // No strengthening: nothing of it stays.
        r.ein.voute = 0;
        r.ein.KopfHoehe = r.ein.KopfBreite = r.ein.KopfDicke = 0.0;
        InitCase(r.ein.Fall);
        m_pData->Redraw(0);
    } else if (row == kRowVerstaerkung) {
        ToRecord(r.ein.Fall);
    } else if (row == kRowVoute) {
        ToRecord(r.ein.Fall);
        m_pData->Redraw(0);
    }
}

// --- openings ----------------------------------------------------------------------------------------

namespace {
const char* const kLochTitles[] = {"Nr.", "Typ", "Breite", "Höhe", "X-Abst.", "Y-Abst."};
constexpr double kNoWidth = 0.000001;
constexpr double kNoHeight = 0.00001;
// The opening's numbers by column, row r the opening r - 1; format, unit
// and range come from the opening's row (PexaOpeningFields). The Y distance
// last: it is shown with the other sign than it is stored, so it is shown
// and read by hand (a formula cannot be turned).
using LochCell = ModuleRowCell<PexaEingabe, kPexaMaxAussparungen>;
using L = CPexaSysGridLoch;
const LochCell kLochCells[] = {{L::kColBreite, &PexaEingabe::Baus},
                               {L::kColHoehe, &PexaEingabe::Daus},
                               {L::kColX, &PexaEingabe::Xaus},
                               {L::kColY, &PexaEingabe::Yaus}};
const std::span<const LochCell> kLochStored = std::span<const LochCell>(kLochCells).first(3);
}  // namespace

CPexaSysGridLoch::CPexaSysGridLoch() { EnableHeaderStrip(TRUE); }
CPexaSysGridLoch::~CPexaSysGridLoch() = default;

void CPexaSysGridLoch::InitTitle() {
    SetColumnTitle(0, translate("CPexaSysGridLoch", "Deckendurchbrüche (max. Anzahl = 5)").c_str());
    SetColumnWidthPercent(0, 10);
    for (int c = 1; c < kColumns; ++c) SetColumnWidthPercent(c, 18);
    for (int c = 0; c < kColumns; ++c) SetCellTextCentered(0, c, translate("CPexaSysGridLoch", kLochTitles[c]).c_str());
}

void CPexaSysGridLoch::InitGrid() {
    Init(2, kColumns, 1, 0);
    InitTitle();
    AdjustLayout();
    Exchange(FALSE);
}

void CPexaSysGridLoch::InitRow(int row) {
    SetCellType(row, kColNr, kInt);
    SetCellInt(row, kColNr, row);
    SetCellReadOnly(row, kColNr, TRUE);
    SetCellType(row, kColTyp, kDropList);
    SetComboItems(row, kColTyp,
                  {translate("CPexaSysGridLoch", "Rechteck"), translate("CPexaSysGridLoch", "Kreis")});
    SetComboIndex(row, kColTyp, 0);
    // Y is shown with the sign turned: its range is symmetric.
    ModuleSetRowFormats<PexaEingabe, kPexaMaxAussparungen>(
        *this, kLochCells, row, [](int, int c) { return translate("CPexaSysGridLoch", kLochTitles[c]); });
}

void CPexaSysGridLoch::InitMenu() {
    RemoveAllMenuItems();
    if (!m_pData) return;
    const int n = m_pData->m_pRecord->ein.AussparungAnzahl();
    if (n > 0) AddMenuItem(1, 0, n, kColumns - 1, translate("CPexaSysGridLoch", "Aussparung löschen").c_str(), kMenuDelete);
}

void CPexaSysGridLoch::Rebuild() {
    if (!m_pData) return;
    PexaCalcRecord& r = *m_pData->m_pRecord;
    const int n = r.ein.AussparungAnzahl();
    // The rows made again, so that the free row is empty.
    ChangeRowCount(1);
    ChangeRowCount(n < kPexaMaxAussparungen ? n + 2 : n + 1);
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        const bool kreis = r.ein.Typaus[i] == 1;
        SetComboIndex(row, kColTyp, kreis ? 1 : 0);
        ModuleShowRow<PexaEingabe, kPexaMaxAussparungen>(*this, kLochStored, row, r.ein);
        if (kreis) SetCellText(row, kColHoehe, "");
        SetCellReadOnly(row, kColHoehe, kreis ? TRUE : FALSE);
        WriteCellCDouble(row, kColY, CDouble(-r.ein.Yaus[i].GetValue()));
    }
    // The free row stays empty: a person adds an opening by typing it, and
    // 0 x 0 is none.
    InitMenu();
    Invalidate();
}

void CPexaSysGridLoch::Exchange(BOOL save) {
    if (!m_pData) return;
    if (!save) Rebuild();
    Invalidate();
}

void CPexaSysGridLoch::OnComboSelChanged(int row, int col, int) { OnCellChanged(row, col, kDropList); }

void CPexaSysGridLoch::OnCellChanged(int row, int col, int) {
    if (!m_pData || row < 1 || row > kPexaMaxAussparungen) return;
    PexaCalcRecord& r = *m_pData->m_pRecord;
    const int i = row - 1;
    if (col == kColTyp) {
        if (GetComboIndex(row, kColTyp) == 1) {
            r.ein.Typaus[i] = 1;
            r.ein.Daus[i] = 0.0;
        } else {
            r.ein.Typaus[i] = 0;
        }
        Rebuild();
        m_pData->Redraw(0);
        return;
    }
    if (col < kColBreite) return;
    r.ein.AnzAus = std::max(r.ein.AussparungAnzahl(), row);
    const bool kreis = GetComboIndex(row, kColTyp) == 1;
    if (kreis && col == kColHoehe) return;
    const double b = GetCellCDouble(row, kColBreite).GetValue();
    const double h = GetCellCDouble(row, kColHoehe).GetValue();
    // An opening once it has a width, and a rectangle a height too.
    if (!(b > kNoWidth && (kreis || h > kNoHeight))) {
        Invalidate();
        SelectCell(row, col);
        return;
    }
    r.ein.Typaus[i] = kreis ? 1 : 0;
    ModuleSaveRow<PexaEingabe, kPexaMaxAussparungen>(*this, kLochStored, row, r.ein);
    if (kreis) r.ein.Daus[i] = 0.0;
    r.ein.Yaus[i] = -GetCellCDouble(row, kColY).GetValue();
    Rebuild();
    m_pData->Redraw(0);
}

void CPexaSysGridLoch::OnMenuCommand(int row, int, int id) {
    if (!m_pData || id != kMenuDelete) return;
    PexaCalcRecord& r = *m_pData->m_pRecord;
    const int n = r.ein.AussparungAnzahl();
    if (n < 1 || row < 1 || row > n) return;
    // Every field of the row as the opening's table names them.
    const PexaOpeningBinder& felder = PexaOpeningFields();
    for (int i = row - 1; i < n - 1; ++i)
        felder.CopyRow(r.ein, static_cast<std::size_t>(i), static_cast<std::size_t>(i + 1));
    r.ein.AnzAus = n - 1;
    felder.ClearRow(r.ein, static_cast<std::size_t>(n - 1));
    Rebuild();
    m_pData->Redraw(0);
}

// --- materials -----------------------------------------------------------------------------------------

CPexaSysGridMate::CPexaSysGridMate() { EnableHeaderStrip(TRUE); }
CPexaSysGridMate::~CPexaSysGridMate() = default;

std::string CPexaSysGridMate::NormText(DesignCode norm) {
    switch (norm) {
        case kPexaDin1045_1: return "DIN 1045-I";
        case kPexaEc2: return "EC2";
        case kPexaSia262: return "SIA 262:2003";
        case kPexaEc2De:
        case kPexaEc2F:
        case kPexaEc2Gb: return "EC2 NA (DE)";
        default: return "";
    }
}

void CPexaSysGridMate::InitTitle() {
    SetColumnTitle(0, translate("CPexaSysGridMate", "Material").c_str());
    SetColumnWidthPercent(0, 50);
    SetColumnWidthPercent(1, 50);
}

void CPexaSysGridMate::InitGrid() {
    Init(3, 2, 0, 0);
    InitTitle();
    SetCellText(kRowBeton, 0, translate("CPexaSysGridMate", "Beton"));
    SetCellText(kRowStahl, 0, translate("CPexaSysGridMate", "Betonstahl"));
    SetCellText(kRowEditor, 0, translate("CPexaSysGridMate", "Materialeditor"));
    SetColumnReadOnly(0, TRUE);
    SetCellType(kRowBeton, 1, kDropList);
    SetCellType(kRowStahl, 1, kDropList);
    SetCellType(kRowEditor, 1, kButton);
    SetButtonText(kRowEditor, 1, translate("CPexaSysGridMate", "Materialeditor"));
    AdjustLayout();
    Exchange(FALSE);
}

void CPexaSysGridMate::FillLists() {
    PexaCalcRecord& r = *m_pData->m_pRecord;
    const std::string norm = NormText(r.ein.Norm);
    std::vector<std::string> beton, stahl;
    if (!norm.empty()) {
        mateHandler.GetObjectNames("Beton", "Normalbeton", norm, beton);
        mateHandler.GetObjectNames("Stahl", "Betonstahl", norm, stahl);
        if (r.ein.BetonID < 0 || r.ein.BetonID >= static_cast<int>(beton.size())) r.ein.BetonID = 2;
        if (r.ein.BetontahlID < 0 || r.ein.BetontahlID >= static_cast<int>(stahl.size())) r.ein.BetontahlID = 1;
    }
    SetComboItems(kRowBeton, 1, beton);
    SetComboItems(kRowStahl, 1, stahl);
    SetComboIndex(kRowBeton, 1, norm.empty() ? -1 : r.ein.BetonID);
    SetComboIndex(kRowStahl, 1, norm.empty() ? -1 : r.ein.BetontahlID);
}

void CPexaSysGridMate::Exchange(BOOL save) {
    if (!m_pData) return;
    PexaCalcRecord& r = *m_pData->m_pRecord;
    if (save) {
        const int beton = GetComboIndex(kRowBeton, 1), stahl = GetComboIndex(kRowStahl, 1);
        if (beton >= 0) r.ein.BetonID = beton;
        if (stahl >= 0) r.ein.BetontahlID = stahl;
    } else {
        FillLists();
    }
    Invalidate();
}

void CPexaSysGridMate::OnButtonClicked(int row, int) {
    if (!m_pData || row != kRowEditor) return;
    const std::string norm = NormText(m_pData->m_pRecord->ein.Norm);
    if (!norm.empty()) {
        std::string shown = GetComboText(kRowBeton, 1);
        mateHandler.EditObject("Beton", "Normalbeton", norm, shown, ScreenDialogue());
    }
    FillLists();
}
