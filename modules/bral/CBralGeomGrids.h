#pragma once
// The six grids of the corbel geometry page, each a table of rows on the
// geometry record: a translated label, the symbol and a formula number
// with its unit. Row 0 is hidden; the title stands in the header strip
// over the three columns. A value cell that gets the focus highlights its
// dimension in the 2D sketch (not in grid 4, which has none); an edit is
// stored only when a value differs, and then the sketches are redrawn.
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "bral/CDlgBaseBral.h"

// One row of a geometry grid.
struct BralGeomRow {
    const char* label;   // German, translated with "BralGeom"
    const char* symbol;  // shown as it stands
    CDouble CBralData::BralGeom::*field;  // format, unit and range: the field's declared ones
    int dimension;  // the 2D sketch's dimension code; 0 none
};

// The grid and row of the geometry page a number is entered in, found by
// its key; nothing for a key the page does not show.
struct BralGeomCell {
    BralGrid grid;
    int row;
};
std::optional<BralGeomCell> BralGeomCellOf(std::string_view key);

class CBralGeomGrid : public CQVIGridCtrlBral {
    DECLARE_DYNAMIC(CBralGeomGrid)
public:
    static constexpr int kValueColumn = 2;

    CBralGeomGrid(const char* title, std::span<const BralGeomRow> rows, std::span<const int> widths,
                  bool highlights);

    void InitGrid() override;
    void InitRow(int row) override;
    // FALSE: the record into the cells. TRUE: the cells into the record only
    // when one differs, then a redraw. Both repaint the grid and its strip.
    void ExchangeData(BOOL save) override;
    void OnCellChanged(int row, int column, int type) override;
    // The row's dimension highlighted in the 2D sketch for the value column
    // (code 0 only releases the former highlight); grid 4 leaves the sketch alone.
    void OnCellSelected(int row, int column) override;

    // The dimension code of a row; 0 for none or a row outside the table.
    int DimensionOf(int row) const;
    const char* Title() const { return m_title; }
    std::span<const BralGeomRow> Rows() const { return m_rows; }

private:
    const char* m_title;
    std::span<const BralGeomRow> m_rows;
    std::span<const int> m_widths;
    bool m_bHighlights;
};

// "Stütze" (25767): widths, offset, height above, suspension share, d1, strut inclination.
class CBralGeomGrid01 : public CBralGeomGrid {
    DECLARE_DYNAMIC(CBralGeomGrid01)
public:
    CBralGeomGrid01();
};
// "Konsole" (25768): heights at the face and the free end, width, d2, d3, projection, load distance.
class CBralGeomGrid02 : public CBralGeomGrid {
    DECLARE_DYNAMIC(CBralGeomGrid02)
public:
    CBralGeomGrid02();
};
// "Lagerplatte" (25769): widths in X and Y, thickness.
class CBralGeomGrid03 : public CBralGeomGrid {
    DECLARE_DYNAMIC(CBralGeomGrid03)
public:
    CBralGeomGrid03();
};
// "Sicherheitsbeiwert" (25770): bearing pressure and strut; no dimensions.
class CBralGeomGrid04 : public CBralGeomGrid {
    DECLARE_DYNAMIC(CBralGeomGrid04)
public:
    CBralGeomGrid04();
};
// "Balken" (25771): height, width, d1, strut inclination.
class CBralGeomGrid05 : public CBralGeomGrid {
    DECLARE_DYNAMIC(CBralGeomGrid05)
public:
    CBralGeomGrid05();
};
// "Ausklinkung" (25772): load distance, height, length, haunch length.
class CBralGeomGrid06 : public CBralGeomGrid {
    DECLARE_DYNAMIC(CBralGeomGrid06)
public:
    CBralGeomGrid06();
};
