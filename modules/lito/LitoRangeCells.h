#pragma once
// The cells of a page that show a formula number of the crack-width record
// take its print format, bounds, unit and name from the row of the record
// that declares it (CRissBem::DeclarationOf), found by the number's member.
#include "litocalc/CRissBem.h"

class CQVIGridCtrl;

// The cell's bounds and unit are the row's, and a value typed outside them
// is refused naming the row's label.
void SetLitoCellRange(CQVIGridCtrl& grid, int row, int col, CDouble CRissBem::*member);

// The print format the row declares for the cells of the number ("%.2lf [m]").
const char* LitoCellFormat(CDouble CRissBem::*member);
