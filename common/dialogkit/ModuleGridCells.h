#pragma once
// The formula-number cells of a module grid bound to the fields of a record,
// as a table: their formats set, shown, compared and saved; the same for
// grids of one row per element of the record's arrays (load cases,
// openings); and the takeover of a value of another position into such a
// cell ("Lastübernahme"). Written once over the record and the data type.
#include <cstddef>
#include <functional>
#include <span>
#include <string>

#include "dialogs/CDlgSimpleImportVal.h"
#include "grid/CQVIGridCtrl.h"
#include "helpers/CDouble.h"
#include "dialogkit/ModuleDlgBases.h"

template <class Record>
struct ModuleNumberCell {
    int row, column;
    CDouble Record::*field;
    const char* format = nullptr;  // print format with the unit; null: the field's declared one
};

// The formula-number type and print format of the table's cells in the row;
// a record that declares its fields (Record::DeclarationOf) gives each cell
// its declared format, unit and range, the cell's row title naming it in a
// refusal.
template <class Record>
void ModuleSetNumberFormats(CQVIGridCtrl& grid, std::span<const ModuleNumberCell<Record>> cells, int row) {
    for (const ModuleNumberCell<Record>& c : cells) {
        if (c.row != row) continue;
        const FieldRange* declared = nullptr;
        if constexpr (requires(CDouble Record::*field) { Record::DeclarationOf(field); })
            declared = Record::DeclarationOf(c.field);
        if (declared && !c.format)
            grid.SetCellDeclared(c.row, c.column, *declared, {});
        else {
            grid.SetCellTypeFormat(c.row, c.column, CQVIGridCtrl::kCDouble, c.format ? c.format : "");
            if (declared) grid.SetCellRange(c.row, c.column, *declared, {});
        }
    }
}

template <class Record>
void ModuleShowNumbers(CQVIGridCtrl& grid, std::span<const ModuleNumberCell<Record>> cells, const Record& record) {
    for (const ModuleNumberCell<Record>& c : cells) grid.SetCellCDouble(c.row, c.column, record.*(c.field));
}

// All cells into the record; with compare only when one of them differs
// from the record (plain flag, value or formula text). TRUE when written.
template <class Record>
bool ModuleSaveNumbers(CQVIGridCtrl& grid, std::span<const ModuleNumberCell<Record>> cells, Record& record,
                       bool compare) {
    bool differs = !compare;
    for (const ModuleNumberCell<Record>& c : cells)
        if (!differs && grid.ReadCDoubleValue(c.row, c.column, record.*(c.field))) differs = true;
    if (!differs) return false;
    for (const ModuleNumberCell<Record>& c : cells) grid.ReadCellCDouble(c.row, c.column, record.*(c.field), FALSE);
    return true;
}

// A number grid's exchange with the active record. TRUE: the cells into
// it (none without one), with compare only when one of them differs; TRUE
// when written. FALSE: shown from it, or from reset without one, and the
// grid repainted.
template <class Record>
bool ModuleExchangeNumbers(CQVIGridCtrl& grid, std::span<const ModuleNumberCell<Record>> cells, Record* active,
                           const Record& reset, BOOL save, bool compare) {
    if (save) return active && ModuleSaveNumbers<Record>(grid, cells, *active, compare);
    ModuleShowNumbers<Record>(grid, cells, active ? *active : reset);
    grid.InvalidateAll(TRUE);
    return false;
}

// A column of a grid of one row per element: the record's array it shows,
// the element chosen by the row. The grid's fixed rows come first; the row
// below them is element 0.
template <class Record, std::size_t N>
struct ModuleRowCell {
    int column;
    CDouble (Record::*field)[N];
    const char* format = nullptr;  // print format with the unit; null: the field's declared one
};

// The element a grid row shows; -1 for a fixed row or one beyond the arrays.
template <std::size_t N>
int ModuleRowElement(const CQVIGridCtrl& grid, int row) {
    const int i = row - grid.GetFixedRowCount();
    return i >= 0 && i < static_cast<int>(N) ? i : -1;
}

// The formula-number type, print format and range of the table's cells in
// the row, each from its field's declaration (Record::DeclarationOf of the
// array). A refusal names the cell by name(row, column) where the page gives
// one (empty function or text: the declared name). The cells keep the
// grid's alignment.
template <class Record, std::size_t N>
void ModuleSetRowFormats(CQVIGridCtrl& grid, std::span<const ModuleRowCell<Record, N>> cells, int row,
                         const std::function<std::string(int row, int column)>& name = {}) {
    for (const ModuleRowCell<Record, N>& c : cells) {
        grid.SetCellType(row, c.column, CQVIGridCtrl::kCDouble);
        const FieldRange* declared = nullptr;
        if constexpr (requires(CDouble(Record::*field)[N]) { Record::DeclarationOf(field); })
            declared = Record::DeclarationOf(c.field);
        const char* format = c.format ? c.format : declared ? declared->format : nullptr;
        if (format) grid.SetCellFormat(row, c.column, "%lf", format, 1.0);
        if (declared) grid.SetCellRange(row, c.column, *declared, name ? name(row, c.column) : std::string());
    }
}

// The row's element into its cells; FALSE (nothing shown) for a row that
// shows none.
template <class Record, std::size_t N>
bool ModuleShowRow(CQVIGridCtrl& grid, std::span<const ModuleRowCell<Record, N>> cells, int row,
                   const Record& record) {
    const int i = ModuleRowElement<N>(grid, row);
    if (i < 0) return false;
    for (const ModuleRowCell<Record, N>& c : cells) grid.SetCellCDouble(row, c.column, (record.*(c.field))[i]);
    return true;
}

// The row's cells into its element (value, formula text and plain flag);
// FALSE (nothing written) for a row that shows none.
template <class Record, std::size_t N>
bool ModuleSaveRow(CQVIGridCtrl& grid, std::span<const ModuleRowCell<Record, N>> cells, int row, Record& record) {
    const int i = ModuleRowElement<N>(grid, row);
    if (i < 0) return false;
    for (const ModuleRowCell<Record, N>& c : cells) (record.*(c.field))[i] = grid.GetCellCDouble(row, c.column);
    return true;
}

// "Lastübernahme" on a cell: the single-value takeover dialog; any answer
// but OK changes nothing. On OK the grid is saved, the value becomes a
// variable of the position and the cell that variable's formula (the
// page's next save stores it); the cell is selected, the variable page shown
// anew (showVariables, may be empty) and the data redrawn.
template <class Data>
void ModuleTakeOverValue(CQVIGridCtrlModule<Data>& grid, Data& data, int row, int column,
                         const std::function<void()>& showVariables) {
    CDlgSimpleImportVal dlg;
    if (dlg.DoModal() != IDOK) return;
    grid.ExchangeData(TRUE);
    dlg.AddValueTo(data);
    CDouble value = grid.GetCellCDouble(row, column);
    value.m_parser = &data.GetFormulaParser();
    value.SetText(dlg.picked.varName.c_str());
    grid.SetCellCDouble(row, column, value);
    grid.SelectCell(row, column);
    if (showVariables) showVariables();
    data.Redraw(0);
}
