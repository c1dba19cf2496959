/*
 * Ties the number cells of a grid to the crack-width record. Formats are set for a whole table at
 * once, while showing and saving handle one row, as a change of a single cell needs.
 */
#include "lito/LitoRangeCells.h"

#include <cassert>

#include "grid/CQVIGridCtrl.h"
#include "litocalc/LitoText.h"

void LitoSetNumberFormats(CQVIGridCtrl& grid, std::span<const LitoNumberCell> cells) {
    for (const LitoNumberCell& c : cells) {
        ModuleSetNumberFormats<RissEingabe>(grid, std::span(&c, 1), c.row);
        const FieldRange* f = CRissBem::DeclarationOf(c.field);
        // With NDEBUG the assert is gone; the test below then leaves such a cell without a field
        // name.
        assert(f && "a number of the record that no row declares");
        if (f) grid.SetCellField(c.row, c.column, LitoTranslate("CRissBem", f->label));
        grid.SetCellAlignment(c.row, c.column, 0);
    }
}

bool LitoShowNumberAt(CQVIGridCtrl& grid, std::span<const LitoNumberCell> cells, int row, const CRissBem& record) {
    for (const LitoNumberCell& c : cells)
        if (c.row == row) {
            ModuleShowNumbers<RissEingabe>(grid, std::span(&c, 1), record.ein);
            return true;
        }
    return false;
}

// The first cell with the row wins, so a table should hold a row once; false leaves the record
// unchanged.
bool LitoSaveNumberAt(CQVIGridCtrl& grid, std::span<const LitoNumberCell> cells, int row, CRissBem& record) {
    for (const LitoNumberCell& c : cells)
        if (c.row == row) {
            ModuleSaveNumbers<RissEingabe>(grid, std::span(&c, 1), record.ein, false);
            return true;
        }
    return false;
}
