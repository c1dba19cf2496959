#include "lito/LitoRangeCells.h"

#include <cassert>

#include "grid/CQVIGridCtrl.h"
#include "litocalc/CRissBem.h"

void SetLitoCellRange(CQVIGridCtrl& grid, int row, int col, CRissBem& record, const CDouble& value,
                      const std::string& label) {
    for (const auto& [key, number] : record.FormulaNumbers())
        if (number == &value)
            if (const FieldRange* f = CRissBem::DeclarationOf(key)) {
                grid.SetCellRange(row, col, *f, label);
                return;
            }
    grid.SetCellField(row, col, label);
}

const char* LitoCellFormat(std::string_view key) {
    const FieldRange* f = CRissBem::DeclarationOf(key);
    assert(f && f->format && "a number the table declares no cell format for");
    return f && f->format ? f->format : "";
}
