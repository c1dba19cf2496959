#pragma once
// The formula-number cells of the watertight-concrete pages, bound to the
// numbers of the crack-width record as the kit's cell tables
// (dialogkit/ModuleGridCells.h): each cell takes print format, bounds, unit
// and name from the row of the record that declares its number
// (RissEingabe::DeclarationOf), found by the number's member; the cells
// show and take the record's input.
#include <span>

#include "dialogkit/ModuleGridCells.h"
#include "litocalc/LitoRecord.h"

class CQVIGridCtrl;

using LitoNumberCell = ModuleNumberCell<RissEingabe>;

// Every cell of the table a formula-number cell with its row's format and
// bounds (ModuleSetNumberFormats); a value typed outside them is refused
// naming the row's label, translated. The numbers stand at the left of
// their cells, as the pages have always shown them.
void LitoSetNumberFormats(CQVIGridCtrl& grid, std::span<const LitoNumberCell> cells);

// The cell of the table in that row shown from the record
// (ModuleShowNumbers); false when the table has no cell there.
bool LitoShowNumberAt(CQVIGridCtrl& grid, std::span<const LitoNumberCell> cells, int row, const CRissBem& record);

// The cell of the table in that row into the record (ModuleSaveNumbers);
// false when the table has no cell there.
bool LitoSaveNumberAt(CQVIGridCtrl& grid, std::span<const LitoNumberCell> cells, int row, CRissBem& record);
