#pragma once
// The formula overview of the editor page, where the user marks formula
// variables as exported values and as input values, and the dialog in
// which the input values are set.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "calcdoc/CFormula.h"
#include "calcdoc/CuVEXSubData.h"
#include "grid/CQVIGridCtrl.h"
#include "grid/CSimpleGrid.h"
#include "ui/editor/CuVEXRichEditCtrl.h"
#include "win/CDialog.h"

// One row per formula line: description, variable, expression, result,
// unit, and the two check boxes "Export" and "Eingabe".
class CFormulaGrid : public CQVIGridCtrl {
public:
    void InitGrid() override;
    void OnCheckChanged(int row, int column) override;
    // FALSE: the formulas and the two lists into the rows; TRUE: the rows into the lists.
    void ExchangeData(BOOL bSave);

    std::vector<CuVEXRichEditCtrl::CFormula>* formulas = nullptr;
    std::vector<CuVEXSubData::CVariableDef>* exportValues = nullptr;
    std::vector<CuVEXSubData::CVariableDef>* inputValues = nullptr;

private:
    void EnableTexts(int row);
};

class CuVEXDlgFormula : public CDialog {
    DECLARE_DYNAMIC(CuVEXDlgFormula)
public:
    static constexpr UINT IDD = 11505;
    static constexpr UINT kGrid = 11556;
    explicit CuVEXDlgFormula(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;

    CFormulaGrid grid;
};

// The grid of the input values: it keeps each number as it was typed, since
// its cells show two decimals only.
class CInputValueGrid : public CSimpleGrid {
public:
    // The number typed last into the cell (decimal comma as point), while the
    // cell still shows it; empty when nothing was typed there or the cell has
    // changed since.
    std::string TypedNumber(int row, int col);
    // The editor opens on the full value (the one typed, else the bound
    // variable's), not on the two decimals the cell shows.
    void OnEditCell(int row, int column, CPoint point, UINT character) override;
    // A number typed is kept as typed; an edit left with the text it opened
    // on changes nothing.
    void OnEndEditCell(int row, int column, std::string text) override;

private:
    struct Typed {
        std::string number;  // as typed
        std::string shown;   // the cell's text after the edit
    };
    std::map<std::pair<int, int>, Typed> m_typed;
    std::map<std::pair<int, int>, std::string> m_opened;  // the editor's text when it opened
};

class CuVEXDlgInputVal : public CDialog {
    DECLARE_DYNAMIC(CuVEXDlgInputVal)
public:
    static constexpr UINT IDD = 11622;
    static constexpr UINT kGrid = 11622;
    explicit CuVEXDlgInputVal(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    // The cells into the input values: a number typed as typed, at full
    // precision; a value whose cell was not changed as it was (not as its
    // two shown decimals); another changed cell as it shows.
    void OnOK() override;

    CInputValueGrid grid;
    std::vector<CuVEXSubData::CVariableDef>* inputValues = nullptr;
    // After OK: the number typed for each input value, in their order; empty
    // where none was typed.
    std::vector<std::string> typedNumbers;

private:
    std::vector<std::string> m_formats;  // the grid keeps pointers to them
    std::vector<std::string> m_shown;    // each value cell's text when the dialog opened
};

// The text an input value is written into a definition line with: the
// value at full precision (the shortest text that reads back as the same
// number), with at least minDecimals decimals.
std::string InputValueText(double value, int minDecimals);
// The decimals a number text shows ("12.50" 2, "12" 0, "1e-3" 0).
int DecimalsOf(const std::string& number);

void RegisterFormulaDialogResources();
