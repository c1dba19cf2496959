/*
 * Tables of label, symbol, record field and dimension code drive all six grids; the derived
 * classes only choose a table, the column widths and whether the sketch highlights. InitGrid
 * writes the fixed texts and InitRow declares the value cell from its field. ExchangeData moves
 * the numbers between cells and record, and an edited cell leads back to it through OnCellChanged.
 * BralGeomCellOf goes the other way, from a field's key to its grid and row. Table row n is grid
 * row n + 1 throughout, counting from 0, since grid row 0 is hidden.
 */
#include "bral/CBralGeomGrids.h"

#include "bral/BralText.h"
#include "dialogkit/ModuleGridCells.h"

namespace {

using Geom = CBralData::BralGeom;
using Cell = ModuleNumberCell<Geom>;

// A COLORREF holds blue, green, red from the high byte down: blue 0xC0 over green and red 0x40, a
// medium blue.
constexpr COLORREF kDimensionColour = 0xC04040;

// The position in a table fixes the grid row. The dimension codes 1 to 17 each occur once across
// all the tables, so a code names one dimension of the sketch.
const BralGeomRow kStuetze[] = {
    {"Breite in X", "bxS", &Geom::breite_s, 1},
    {"Breite in Y", "byS", &Geom::dicke_s, 14},
    {"Abrückung", "dy", &Geom::delta_s, 12},
    {"Höhe oberhalb", "hoS", &Geom::hno_s, 0},
    {"Aufhängung", "", &Geom::aufh, 0},
    {"stat. Ergänzungshöhe", "d1", &Geom::hs_s, 0},
    {"Druckstrebenneigung", "th", &Geom::dsn_k, 0},
};
const BralGeomRow kKonsole[] = {
    {"Höhe Anschnitt", "hc", &Geom::hoehea_k, 5},
    {"Breite in Y", "byK", &Geom::dicke_k, 13},
    {"stat.Erg.-höhe oben", "d2", &Geom::hso_k, 0},
    {"Höhe freies Ende", "hv", &Geom::hoehev_k, 6},
    {"Auskragung", "lk", &Geom::ausk_k, 2},
    {"stat.Erg.-höhe seitlich", "d3", &Geom::hss_k, 0},
    {"Lastabstand Stützenrand", "ac", &Geom::a_k, 4},
};
const BralGeomRow kLagerplatte[] = {
    {"Breite in X", "bxL", &Geom::breite_l, 3},
    {"Breite in Y", "byL", &Geom::dicke_l, 17},
    {"Dicke", "hL", &Geom::hoehe_l, 7},
};
const BralGeomRow kSicherheit[] = {
    {"für Auflagerpressung", "nya", &Geom::sap, 0},
    {"für Druckstrebennachweis", "nyd", &Geom::sdsn, 0},
};
// The symbols d1 and th also occur in the column's table but stand for other fields there, so a
// symbol does not identify a number; the field does.
const BralGeomRow kBalken[] = {
    {"Höhe", "hB", &Geom::hoehe_t, 11},
    {"Breite in Y", "byB", &Geom::breite_b, 15},
    {"stat. Ergänzungshöhe", "d1", &Geom::hs_b, 0},
    {"Druckstrebenneigung", "th", &Geom::dsn_b, 0},
};
// The field names mislead: hoehe_b is the height of the notch, while the beam's own height is
// hoehe_t in the table above.
const BralGeomRow kAusklinkung[] = {
    {"Lastabstand", "aA", &Geom::a_b, 16},
    {"Höhe", "hA", &Geom::hoehe_b, 10},
    {"Länge", "lA", &Geom::ausk_b, 8},
    {"Länge Voute", "lV", &Geom::voute_b, 9},
};

// Percentages for label, symbol and value column; each set adds up to 100.
const int kWide[] = {58, 12, 30};    // grids 1 and 3
const int kNarrow[] = {61, 11, 28};  // grids 2, 4, 5 and 6

std::string translate(const char* german) { return BralTranslate("BralGeom", german); }

// The value cells of the table, row n of the table in grid row n + 1.
std::vector<Cell> cellsOf(std::span<const BralGeomRow> rows) {
    std::vector<Cell> cells;
    // Only the value column is exchanged; labels and symbols never reach the record.
    for (std::size_t i = 0; i < rows.size(); ++i)
        cells.push_back({static_cast<int>(i) + 1, CBralGeomGrid::kValueColumn, rows[i].field});
    return cells;
}

}  // namespace

std::optional<BralGeomCell> BralGeomCellOf(std::string_view key) {
    const struct {
        BralGrid grid;
        std::span<const BralGeomRow> rows;
    } grids[] = {{BralGrid::Geom01, kStuetze}, {BralGrid::Geom02, kKonsole}, {BralGrid::Geom03, kLagerplatte},
                 {BralGrid::Geom04, kSicherheit}, {BralGrid::Geom05, kBalken}, {BralGrid::Geom06, kAusklinkung}};
    // Compares the key with the one declared for each row's field and skips fields without a
    // declaration. The key of ausk_k, fifth in the corbel's table, gives grid Geom02 and row 5.
    for (const auto& g : grids)
        for (std::size_t i = 0; i < g.rows.size(); ++i)
            if (const FieldRange* declared = Geom::DeclarationOf(g.rows[i].field); declared && key == declared->key)
                return BralGeomCell{g.grid, static_cast<int>(i) + 1};
    return std::nullopt;
}

// Title, rows and widths are kept as pointers and spans, not copied, so they must outlive the
// grid; the literals and the constant tables here do.
CBralGeomGrid::CBralGeomGrid(const char* title, std::span<const BralGeomRow> rows, std::span<const int> widths,
                             bool highlights)
    : m_title(title), m_rows(rows), m_widths(widths), m_bHighlights(highlights) {
    EnableHeaderStrip(TRUE);
}

void CBralGeomGrid::InitGrid() {
    // One row more than the table for the hidden row 0: the column's seven entries make eight
    // rows.
    Init(static_cast<int>(m_rows.size()) + 1, 3, 0, 0);
    SetRowVisible(0, FALSE);
    SetColumnTitle(0, translate(m_title).c_str());
    for (std::size_t c = 0; c < m_widths.size(); ++c) SetColumnWidthPercent(static_cast<int>(c), m_widths[c]);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        SetCellText(row, 0, translate(m_rows[i].label));
        SetCellText(row, 1, m_rows[i].symbol);
    }
    AdjustLayout();
}

void CBralGeomGrid::InitRow(int row) {
    // Row 0 and rows past the table have no entry, and the index row - 1 would leave the table.
    if (row < 1 || row > static_cast<int>(m_rows.size())) return;
    const BralGeomRow& r = m_rows[static_cast<std::size_t>(row - 1)];
    if (const FieldRange* declared = Geom::DeclarationOf(r.field))
        SetCellDeclared(row, kValueColumn, *declared, translate(r.label));
    SetColumnReadOnly(0, TRUE);
    SetColumnReadOnly(1, TRUE);
    AdjustLayout();
}

void CBralGeomGrid::ExchangeData(BOOL save) {
    if (!m_pData || !IsInitialised()) return;
    const std::vector<Cell> cells = cellsOf(m_rows);
    if (save) {
        // The whole grid is stored, but the sketches are redrawn only if a number really changed.
        if (ModuleSaveNumbers<Geom>(*this, cells, m_pData->geom, true)) m_pData->Redraw(0);
    } else {
        ModuleShowNumbers<Geom>(*this, cells, m_pData->geom);
    }
    InvalidateAll(TRUE);
    // The header strip is a window of its own, so repainting the grid does not cover it.
    if (HeaderStrip().GetSafeHwnd()) HeaderStrip().Invalidate(TRUE);
}

// The position of the edit does not matter, since the save compares all value cells.
void CBralGeomGrid::OnCellChanged(int, int, int) { ExchangeData(TRUE); }

int CBralGeomGrid::DimensionOf(int row) const {
    if (row < 1 || row > static_cast<int>(m_rows.size())) return 0;
    return m_rows[static_cast<std::size_t>(row - 1)].dimension;
}

void CBralGeomGrid::OnCellSelected(int row, int column) {
    CQVIGridCtrlBral::OnCellSelected(row, column);
    if (!m_bHighlights || column != kValueColumn || !m_pData) return;
    // Code 0 is passed on as well: row 2 of the column grid sends 14, row 4 sends 0 and so drops
    // the highlight of the row before.
    m_pData->HighlightGraphElement(m_pData->m_p2DGraph, DimensionOf(row), false, kDimensionColour);
}

IMPLEMENT_DYNAMIC(CBralGeomGrid, CQVIGridCtrlBral)
IMPLEMENT_DYNAMIC(CBralGeomGrid01, CBralGeomGrid)
IMPLEMENT_DYNAMIC(CBralGeomGrid02, CBralGeomGrid)
IMPLEMENT_DYNAMIC(CBralGeomGrid03, CBralGeomGrid)
IMPLEMENT_DYNAMIC(CBralGeomGrid04, CBralGeomGrid)
IMPLEMENT_DYNAMIC(CBralGeomGrid05, CBralGeomGrid)
IMPLEMENT_DYNAMIC(CBralGeomGrid06, CBralGeomGrid)

CBralGeomGrid01::CBralGeomGrid01() : CBralGeomGrid("Stütze", kStuetze, kWide, true) {}
CBralGeomGrid02::CBralGeomGrid02() : CBralGeomGrid("Konsole", kKonsole, kNarrow, true) {}
CBralGeomGrid03::CBralGeomGrid03() : CBralGeomGrid("Lagerplatte", kLagerplatte, kWide, true) {}
// Both rows have code 0, so highlighting is off; otherwise selecting a factor would clear the
// dimension another grid has highlighted.
CBralGeomGrid04::CBralGeomGrid04() : CBralGeomGrid("Sicherheitsbeiwert", kSicherheit, kNarrow, false) {}
CBralGeomGrid05::CBralGeomGrid05() : CBralGeomGrid("Balken", kBalken, kNarrow, true) {}
CBralGeomGrid06::CBralGeomGrid06() : CBralGeomGrid("Ausklinkung", kAusklinkung, kNarrow, true) {}
