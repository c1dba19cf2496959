#pragma once
// The formula overview of the editor page, where the user marks formula
// variables as exported values and as input values, and the dialog in
// which the input values are set.
#include <vector>

#include "grid/CQVIGridCtrl.h"
#include "grid/CSimpleGrid.h"
#include "ui/CuVEXSubData.h"
#include "ui/editor/CFormula.h"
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

class CuVEXDlgInputVal : public CDialog {
    DECLARE_DYNAMIC(CuVEXDlgInputVal)
public:
    static constexpr UINT IDD = 11622;
    static constexpr UINT kGrid = 11622;
    explicit CuVEXDlgInputVal(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;

    CSimpleGrid grid;
    std::vector<CuVEXSubData::CVariableDef>* inputValues = nullptr;

private:
    std::vector<std::string> m_formats;  // the grid keeps pointers to them
};

void RegisterFormulaDialogResources();
