#pragma once
// The range and print format of a record's value on the cell of a page that
// shows it, from the row of the record that declares it (CRissBem::DeclarationOf).
#include <string>
#include <string_view>

class CDouble;
class CQVIGridCtrl;
class CRissBem;

// The cell showing a value of the record takes the value's range from the
// table (and the label as the field's name); a value the table lacks only its name.
void SetLitoCellRange(CQVIGridCtrl& grid, int row, int col, CRissBem& record, const CDouble& value,
                      const std::string& label);

// The print format the table declares for the cells of the key ("%.2lf [m]").
const char* LitoCellFormat(std::string_view key);
