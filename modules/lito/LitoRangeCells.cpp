#include "lito/LitoRangeCells.h"

#include "frame/InputRange.h"
#include "grid/CQVIGridCtrl.h"
#include "litocalc/CRissBem.h"
#include "litocalc/LitoRanges.h"

void SetLitoCellRange(CQVIGridCtrl& grid, int row, int col, CRissBem& record, const CDouble& value,
                      const std::string& label) {
    for (const auto& [key, number] : record.FormulaNumbers())
        if (number == &value)
            if (const FieldRange* f = FindField(LitoFieldRanges(), "Rissdaten", key)) {
                grid.SetCellRange(row, col, *f, label);
                return;
            }
    grid.SetCellField(row, col, label);
}
