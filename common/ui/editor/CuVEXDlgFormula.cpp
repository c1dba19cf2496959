#include "ui/editor/CuVEXDlgFormula.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "lingora/lingora.h"
#include "system/FormatText.h"
#include "ui/editor/CuVEXSubDlg.h"
#include "ui/editor/FormulaEvaluation.h"

namespace {

enum Column { kDescription, kVariable, kExpression, kResult, kUnit, kExport, kInput };
constexpr int kTypeText = 0, kTypeDouble = 2, kTypeCheck = 3;

std::string Header(const char* text) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_uVEX", "FormulaGrid", text);
}

}  // namespace

void RegisterFormulaDialogResources() {
    static bool done = false;
    if (done) return;
    done = true;
    win::DialogTemplate f;
    f.caption = "Übersicht Formeln";
    f.cx = 497;
    f.cy = 234;
    f.style |= WS_THICKFRAME;
    f.items = {win::Control("", CuVEXDlgFormula::kGrid, "MFCGridCtrl", WS_TABSTOP | WS_BORDER, 7, 7, 483, 200),
               win::DefPushButton("OK", IDOK, 380, 213, 50, 14), win::PushButton("Abbrechen", IDCANCEL, 440, 213, 50, 14)};
    win::RegisterDialogTemplate(nullptr, CuVEXDlgFormula::IDD, f);
    win::DialogTemplate i;
    i.caption = "Eingabeparameter";
    i.cx = 272;
    i.cy = 145;
    i.items = {win::Control("", CuVEXDlgInputVal::kGrid, "MFCGridCtrl", WS_TABSTOP | WS_BORDER, 7, 7, 258, 110),
               win::DefPushButton("OK", IDOK, 155, 124, 50, 14), win::PushButton("Abbrechen", IDCANCEL, 215, 124, 50, 14)};
    win::RegisterDialogTemplate(nullptr, CuVEXDlgInputVal::IDD, i);
}

// --- the grid of the overview ----------------------------------------------------------------------------

void CFormulaGrid::InitGrid() {
    Init(1, 7, 1, 0);
    const int widths[] = {20, 10, 20, 5, 5, 5, 5};
    const char* const headers[] = {"Bezeichnung", "Variable", "Ausdruck", "Ergebnis", "Einheit", "Export", "Eingabe"};
    for (int c = 0; c < 7; ++c) {
        SetColumnWidthPercent(c, widths[c]);
        SetCellTextCentered(0, c, Header(headers[c]).c_str());
    }
    AdjustLayout();
}

void CFormulaGrid::EnableTexts(int row) {
    const BOOL marked = GetCheck(row, kExport) || GetCheck(row, kInput);
    SetCellReadOnly(row, kDescription, !marked);
    SetCellReadOnly(row, kUnit, !marked);
}

void CFormulaGrid::OnCheckChanged(int row, int column) {
    CQVIGridCtrl::OnCheckChanged(row, column);
    EnableTexts(row);
    InvalidateAll(TRUE);
}

void CFormulaGrid::ExchangeData(BOOL bSave) {
    if (!formulas || !exportValues || !inputValues) return;
    if (!bSave) {
        ChangeRowCount(static_cast<int>(formulas->size()) + 1);
        for (std::size_t i = 0; i < formulas->size(); ++i) {
            const CuVEXRichEditCtrl::CFormula& f = (*formulas)[i];
            const int row = static_cast<int>(i) + 1;
            for (int c : {kDescription, kVariable, kExpression, kUnit}) SetCellType(row, c, kTypeText);
            SetCellType(row, kResult, kTypeDouble);
            SetCellType(row, kExport, kTypeCheck);
            SetCellType(row, kInput, kTypeCheck);
            SetCellReadOnly(row, kVariable, TRUE);
            SetCellReadOnly(row, kExpression, TRUE);
            SetCellReadOnly(row, kResult, TRUE);
            if (f.kind == CuVEXRichEditCtrl::CFormula::kExpression) {
                SetCellReadOnly(row, kExport, TRUE);
                SetCellReadOnly(row, kDescription, TRUE);
                SetCellReadOnly(row, kUnit, TRUE);
            } else {
                SetCellText(row, kVariable, f.variable);
                for (const auto* list : {exportValues, inputValues}) {
                    for (const CuVEXSubData::CVariableDef& v : *list) {
                        if (v.varName != f.variable) continue;
                        SetCheck(row, list == exportValues ? kExport : kInput, 1);
                        SetCellText(row, kDescription, v.desc);
                        SetCellText(row, kUnit, v.unit);
                    }
                }
                EnableTexts(row);
            }
            SetCellText(row, kExpression, f.expression);
            SetCellDouble(row, kResult, std::atof(f.result.c_str()));
        }
        InvalidateAll(TRUE);
        return;
    }
    exportValues->clear();
    inputValues->clear();
    for (int row = 1; row < GetRowCount(); ++row) {
        CuVEXSubData::CVariableDef v;
        v.desc = GetCellText(row, kDescription);
        v.varName = GetCellText(row, kVariable);
        v.val = GetCellDouble(row, kResult);
        v.unit = GetCellText(row, kUnit);
        if (GetCheck(row, kExport)) exportValues->push_back(v);
        if (GetCheck(row, kInput)) inputValues->push_back(v);
    }
}

IMPLEMENT_DYNAMIC(CuVEXDlgFormula, CDialog)

CuVEXDlgFormula::CuVEXDlgFormula(CWnd* parent) : CDialog(IDD, parent) { RegisterFormulaDialogResources(); }

BOOL CuVEXDlgFormula::OnInitDialog() {
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_uVEX", "DlgFormula", m_hWnd);
    grid.SubclassDlgItem(kGrid, this);
    grid.InitGrid();
    grid.ExchangeData(FALSE);
    return TRUE;
}

void CuVEXDlgFormula::OnOK() {
    grid.ExchangeData(TRUE);
    CDialog::OnOK();
}

IMPLEMENT_DYNAMIC(CuVEXDlgInputVal, CDialog)

CuVEXDlgInputVal::CuVEXDlgInputVal(CWnd* parent) : CDialog(IDD, parent) { RegisterFormulaDialogResources(); }

BOOL CuVEXDlgInputVal::OnInitDialog() {
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_uVEX", "DlgInputVal", m_hWnd);
    grid.SubclassDlgItem(kGrid, this);
    if (inputValues) {
        m_formats.clear();
        m_formats.reserve(inputValues->size());
        for (CuVEXSubData::CVariableDef& v : *inputValues) {
            // "%.2lf [unit]": the value with two decimals and its unit; a "%" of the unit stays a character
            std::string unit;
            for (char c : v.unit) unit += c == '%' ? std::string("%%") : std::string(1, c);
            m_formats.push_back("%.2lf [" + unit + "]");
        }
        for (std::size_t i = 0; i < inputValues->size(); ++i)
            grid.AddDoubleEntry((*inputValues)[i].desc, &(*inputValues)[i].val, m_formats[i].c_str(), 1.0);
    }
    grid.InitGrid();
    grid.ExchangeData(FALSE);
    grid.SetColumnWidthPercent(0, 75);
    grid.SetColumnWidthPercent(1, 25);
    grid.AdjustLayout();
    return TRUE;
}

void CuVEXDlgInputVal::OnOK() {
    grid.ExchangeData(TRUE);
    CDialog::OnOK();
}

// --- the page's operations --------------------------------------------------------------------------------

void CuVEXSubDlg::ShowFormulaOverview() {
    if (!data || !data->m_pOwner) return;
    CQVIParser& parser = data->m_pOwner->GetFormulaParser();
    parser.RemoveAllVariables();
    data->UpdateVariables(TRUE);
    CRtfBuffer rtf;
    edit.StreamOutRtf(rtf, FALSE);
    std::vector<CuVEXRichEditCtrl::CFormula> formulas;
    EvaluateFormulas(rtf, edit.formulaColour, formulas, data->MacroSession(), nullptr, &parser, nullptr);
    // a stretch in the formula colour that holds no formula is no line of the overview
    formulas.erase(std::remove_if(formulas.begin(), formulas.end(),
                                  [](const CuVEXRichEditCtrl::CFormula& f) {
                                      return f.kind == CuVEXRichEditCtrl::CFormula::kNone;
                                  }),
                   formulas.end());
    CuVEXDlgFormula dlg(this);
    dlg.grid.formulas = &formulas;
    dlg.grid.exportValues = &data->m_exportValues;
    dlg.grid.inputValues = &data->m_inputValues;
    dlg.DoModal();
    edit.SetFocus();
}

BOOL CuVEXSubDlg::AskInputValues(CuVEXSubData& document) {
    if (document.m_inputValues.empty()) return FALSE;
    CuVEXDlgInputVal dlg(this);
    dlg.inputValues = &document.m_inputValues;
    if (dlg.DoModal() != IDOK) return FALSE;
    std::vector<CuVEXRichEditCtrl::CFormula> formulas;
    ScanFormulas(document.m_rtf, formulas, edit.formulaColour);
    for (CuVEXRichEditCtrl::CFormula& f : formulas) SplitFormula(f);
    std::unique_ptr<CQVIParser> own;
    CQVIParser* parser = nullptr;
    if (document.m_pOwner) {
        parser = &document.m_pOwner->GetFormulaParser();
    } else {
        own = std::make_unique<CQVIParser>();
        parser = own.get();
    }
    const std::int64_t session = data ? data->MacroSession() : document.MacroSession();
    for (const CuVEXSubData::CVariableDef& v : document.m_inputValues) {
        for (std::size_t i = 0; i < formulas.size(); ++i) {
            CuVEXRichEditCtrl::CFormula& f = formulas[i];
            if (f.kind != CuVEXRichEditCtrl::CFormula::kDefinition || f.resultPos < 0 || f.variable != v.varName)
                continue;
            char number[64];
            std::snprintf(number, sizeof number, "%.*lf", f.precision, v.val);
            f.expression = number;
            f.result = number;
            EvaluateFormula(formulas, static_cast<int>(i), session, parser, nullptr);
        }
    }
    SpliceFormulas(document.m_rtf, formulas);
    return TRUE;
}
