#pragma once
// The plausible range of every number and choice of a watertight-concrete
// position (its "Rissdaten"), one table: the input check, the cells of the
// pages and the tests take the bounds from it.
#include <span>
#include <string>

#include "helpers/FieldRange.h"

class CDouble;
class CQVIGridCtrl;
class CRissBem;

std::span<const FieldRange> LitoFieldRanges();
// The cell showing a value of the record takes the value's range from the
// table (and the label as the field's name); a value the table lacks only its name.
void SetLitoCellRange(CQVIGridCtrl& grid, int row, int col, CRissBem& record, const CDouble& value,
                      const std::string& label);
