#include "lito/LitoRangeCells.h"

#include <cassert>

#include "grid/CQVIGridCtrl.h"
#include "litocalc/LitoText.h"

void SetLitoCellRange(CQVIGridCtrl& grid, int row, int col, CDouble CRissBem::*member) {
    const FieldRange* f = CRissBem::DeclarationOf(member);
    assert(f && "a number of the record that no row declares");
    if (f) grid.SetCellRange(row, col, *f, LitoTranslate("CRissBem", f->label));
}

const char* LitoCellFormat(CDouble CRissBem::*member) {
    const FieldRange* f = CRissBem::DeclarationOf(member);
    assert(f && f->format && "a number the table declares no cell format for");
    return f && f->format ? f->format : "";
}
