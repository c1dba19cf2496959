/*
 * Runs the formula overview and the input value dialog, and the two page operations that open
 * them. The overview evaluates the editor's current text, lists the formulas in a grid and on OK
 * rebuilds the export and input lists from its check boxes. The input dialog changes the values of
 * the input list, after which AskInputValues writes them into the matching definition lines of the
 * document's RTF. Because the value cells show two decimals, the typed text travels beside the
 * double all the way to that line. The lists are handed over as pointers and must be set before
 * DoModal, since OnInitDialog reads them.
 */
#include "ui/editor/CuVEXDlgFormula.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "calcdoc/FormulaEvaluation.h"
#include "lingora/lingora.h"
#include "system/FormatText.h"
#include "ui/editor/CuVEXSubDlg.h"
#include "win/DialogBuilder.h"

namespace {

// The values are grid column indexes, so their order has to agree with the widths and headers in
// InitGrid.
enum Column { kDescription, kVariable, kExpression, kResult, kUnit, kExport, kInput };
constexpr int kTypeText = 0, kTypeDouble = 2, kTypeCheck = 3;

std::string Header(const char* text) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_uVEX", "FormulaGrid", text);
}

// The number a cell's text is when it is one whole (blanks around it, a
// decimal comma for the point): the text with the point; empty otherwise.
std::string WholeNumber(std::string text) {
    // Every comma becomes a point, so "1,5" reads as 1.5, while "1,234.5" turns into "1.234.5" and
    // is refused because reading stops at the second point.
    std::replace(text.begin(), text.end(), ',', '.');
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    // std::from_chars takes no leading plus. It is skipped for reading but stays in the returned
    // text, which is why NumberOf skips it again.
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    double value = 0;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    // Anything left behind the number, as in "12 kN", refuses the text. The finite check is needed
    // because std::from_chars also reads "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return {};
    return text;
}

double NumberOf(const std::string& number) {
    // Stays 0 when the text cannot be read; callers pass text that WholeNumber has accepted.
    double value = 0;
    const char* begin = number.data() + (!number.empty() && number[0] == '+' ? 1 : 0);
    std::from_chars(begin, number.data() + number.size(), value);
    return value;
}

}  // namespace

void RegisterFormulaDialogResources() {
    // Both dialog constructors call this function, and the flag keeps the templates from being
    // registered again.
    static bool done = false;
    if (done) return;
    done = true;
    win::DialogTemplate f = win::DialogBuilder("Übersicht Formeln", 497, 234).Build();
    f.style |= WS_THICKFRAME;
    f.items = {win::Control("", CuVEXDlgFormula::kGrid, "MFCGridCtrl", WS_TABSTOP | WS_BORDER, 7, 7, 483, 200),
               win::DefPushButton("OK", IDOK, 380, 213, 50, 14), win::PushButton("Abbrechen", IDCANCEL, 440, 213, 50, 14)};
    win::RegisterDialogTemplate(nullptr, CuVEXDlgFormula::IDD, f);
    win::DialogTemplate i = win::DialogBuilder("Eingabeparameter", 272, 145).Build();
    i.items = {win::Control("", CuVEXDlgInputVal::kGrid, "MFCGridCtrl", WS_TABSTOP | WS_BORDER, 7, 7, 258, 110),
               win::DefPushButton("OK", IDOK, 155, 124, 50, 14), win::PushButton("Abbrechen", IDCANCEL, 215, 124, 50, 14)};
    win::RegisterDialogTemplate(nullptr, CuVEXDlgInputVal::IDD, i);
}

std::string InputValueText(double value, int minDecimals) {
    // Fixed notation writes large and tiny values out in full, over 300 characters for the
    // extremes of a double, hence the size. If the conversion failed, the text would start out
    // empty.
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string text(buffer, result.ec == std::errc() ? result.ptr : buffer);
    const int decimals = DecimalsOf(text);
    // Pads but never shortens: with two decimals asked for, 12 becomes "12.00" and 3.14159 stays
    // as it is. The point is added only where the number has none.
    if (decimals < minDecimals) text += std::string(decimals == 0 ? "." : "") + std::string(minDecimals - decimals, '0');
    return text;
}

int DecimalsOf(const std::string& number) {
    // Counting the characters behind the point would take the exponent along, giving 4 for
    // "1.5e-3".
    if (number.find_first_of("eE") != std::string::npos) return 0;
    const std::size_t point = number.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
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
    // Description and unit are stored with the export and input entries, so they can be edited
    // only while the row is marked as at least one of the two.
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
    // All three pointers are needed in both directions; with one missing, neither the rows nor the
    // lists are touched.
    if (!formulas || !exportValues || !inputValues) return;
    if (!bSave) {
        // Row 0 holds the headers, so formula i sits in row i + 1.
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
                // Entries are matched by variable name. For a variable in both lists the input
                // list comes second, so its description and unit are the ones shown.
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
            // The result is held as text; one that does not begin with a number shows as 0.
            SetCellDouble(row, kResult, std::atof(f.result.c_str()));
        }
        InvalidateAll(TRUE);
        return;
    }
    // The lists are rebuilt from the rows alone, so an entry whose variable no longer appears in a
    // row is dropped. Its value becomes the number in the result column.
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
    // The grid object must be attached to the dialog's control before InitGrid and ExchangeData
    // work on its cells.
    grid.SubclassDlgItem(kGrid, this);
    grid.InitGrid();
    grid.ExchangeData(FALSE);
    return TRUE;
}

void CuVEXDlgFormula::OnOK() {
    // The lists are written here and not while editing, so cancelling the overview leaves them as
    // they were.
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
        // The grid keeps pointers into these strings, so all formats are built before the first
        // entry is added; a vector growing later could move them. For the same reason m_formats
        // must not change while the grid is in use.
        m_formats.reserve(inputValues->size());
        for (CuVEXSubData::CVariableDef& v : *inputValues) {
            // "%.2lf [unit]": the value with two decimals and its unit; a "%" of the unit stays a character
            std::string unit;
            for (char c : v.unit) unit += c == '%' ? std::string("%%") : std::string(1, c);
            m_formats.push_back("%.2lf [" + unit + "]");
        }
        // Each entry is bound to the address of val, so the input list must not grow or shrink
        // while the dialog is open.
        for (std::size_t i = 0; i < inputValues->size(); ++i)
            grid.AddDoubleEntry((*inputValues)[i].desc, &(*inputValues)[i].val, m_formats[i].c_str(), 1.0);
    }
    grid.InitGrid();
    grid.ExchangeData(FALSE);
    // Taken after the grid has been filled, as the reference by which OnOK recognises a cell
    // nobody changed.
    m_shown.clear();
    for (int i = 0; i < grid.GetEntryCount(); ++i) {
        int tr = 0, tc = 0, vr = 0, vc = 0;
        grid.GetEntryCells(i, tr, tc, vr, vc);
        m_shown.push_back(grid.GetTextAt(vr, vc));
    }
    grid.SetColumnWidthPercent(0, 75);
    grid.SetColumnWidthPercent(1, 25);
    grid.AdjustLayout();
    return TRUE;
}

void CuVEXDlgInputVal::OnOK() {
    std::vector<double> before;
    // ExchangeData writes the cells back into the bound values, so the full values are saved
    // first.
    if (inputValues)
        for (const CuVEXSubData::CVariableDef& v : *inputValues) before.push_back(v.val);
    grid.ExchangeData(TRUE);
    // Kept at the length of the input list, with empty texts where nothing was typed, because
    // AskInputValues reads both by the same index.
    typedNumbers.assign(before.size(), std::string());
    for (std::size_t i = 0; i < before.size(); ++i) {
        int tr = 0, tc = 0, vr = 0, vc = 0;
        grid.GetEntryCells(static_cast<int>(i), tr, tc, vr, vc);
        double& value = (*inputValues)[i].val;
        // With 3.14159 shown as "3.14 [m]", an untouched cell gets 3.14159 back from before.
        // Typing "2,71828" sets 2.71828 and hands on the text "2.71828". In the remaining case the
        // value stays what ExchangeData read from the cell.
        if (std::string typed = grid.TypedNumber(vr, vc); !typed.empty()) {
            value = NumberOf(typed);
            typedNumbers[i] = std::move(typed);
        } else if (i < m_shown.size() && grid.GetTextAt(vr, vc) == m_shown[i]) {
            value = before[i];
        }
    }
    CDialog::OnOK();
}

std::string CInputValueGrid::TypedNumber(int row, int col) {
    // A stored number counts only while the cell shows the text recorded with it; once the cell
    // has been changed some other way, the number is out of date.
    const auto it = m_typed.find({row, col});
    return it != m_typed.end() && GetTextAt(row, col) == it->second.shown ? it->second.number : std::string();
}

void CInputValueGrid::OnEditCell(int row, int column, CPoint point, UINT character) {
    for (int i = 0; i < GetEntryCount(); ++i) {
        int tr = 0, tc = 0, vr = 0, vc = 0;
        GetEntryCells(i, tr, tc, vr, vc);
        const auto at = static_cast<std::size_t>(i);
        // Only the value cell of a double entry with a bound variable gets its text replaced;
        // other cells open on what they show.
        if (vr != row || vc != column || m_types[at] != kDouble || !m_vars[at]) continue;
        // The cell's text read as its number is what the editor opens on.
        const std::string typed = TypedNumber(row, column);
        // Has to happen before the base class opens the editor. A cell showing "3.14 [m]" then
        // opens on "3.14159", or on the number typed there earlier.
        SetTextAt(row, column, typed.empty() ? InputValueText(*static_cast<double*>(m_vars[at]), 0).c_str()
                                             : typed.c_str());
        break;
    }
    CSimpleGrid::OnEditCell(row, column, point, character);
    // OnEndEditCell compares with this text to tell an edit from an editor merely opened and
    // closed.
    m_opened[{row, column}] = GetTextAt(row, column);
}

void CInputValueGrid::OnEndEditCell(int row, int column, std::string text) {
    // The comparison and WholeNumber both need the text, which is moved away in the base call, so
    // they come first.
    const auto opened = m_opened.find({row, column});
    const bool unchanged = opened != m_opened.end() && opened->second == text;
    if (opened != m_opened.end()) m_opened.erase(opened);
    const std::string number = WholeNumber(text);
    CSimpleGrid::OnEndEditCell(row, column, std::move(text));
    // The cell may show a different text after closing, so shown is read again; otherwise
    // TypedNumber would take the earlier number for outdated.
    if (unchanged) {
        // Left as it opened (Escape, or nothing typed): the value stays as it was.
        if (auto it = m_typed.find({row, column}); it != m_typed.end()) it->second.shown = GetTextAt(row, column);
        return;
    }
    // Text that is no plain number also discards a number typed earlier. Otherwise the cell's text
    // is read after the base call, in the form TypedNumber will later find.
    if (number.empty())
        m_typed.erase({row, column});
    else
        m_typed[{row, column}] = {number, GetTextAt(row, column)};
}

// --- the page's operations --------------------------------------------------------------------------------

void CuVEXSubDlg::ShowFormulaOverview() {
    if (!data || !data->m_pOwner) return;
    CQVIParser& parser = data->m_pOwner->GetFormulaParser();
    // The parser belongs to the owner and is used beyond this call, so variables left in it must
    // go before the formulas are evaluated.
    parser.RemoveAllVariables();
    data->UpdateVariables(TRUE);
    CRtfBuffer rtf;
    // Evaluates what the editor holds now, not the RTF stored in data.
    edit.StreamOutRtf(rtf, FALSE);
    std::vector<CuVEXRichEditCtrl::CFormula> formulas;
    EvaluateFormulas(rtf, edit.formulaColour, formulas, data->MacroSession(), nullptr, &parser, nullptr);
    // a stretch in the formula colour that holds no formula is no line of the overview
    formulas.erase(std::remove_if(formulas.begin(), formulas.end(),
                                  [](const CuVEXRichEditCtrl::CFormula& f) {
                                      return f.kind == CuVEXRichEditCtrl::CFormula::kNone;
                                  }),
                   formulas.end());
    // The grid points at the local formulas, which therefore have to outlive DoModal. They serve
    // for display and are not written back to the text; only the two lists can change.
    CuVEXDlgFormula dlg(this);
    dlg.grid.formulas = &formulas;
    dlg.grid.exportValues = &data->m_exportValues;
    dlg.grid.inputValues = &data->m_inputValues;
    dlg.DoModal();
    edit.SetFocus();
}

BOOL CuVEXSubDlg::AskInputValues(CuVEXSubData& document) {
    // FALSE, here and after a cancel, tells the caller that m_rtf was not rewritten.
    if (document.m_inputValues.empty()) return FALSE;
    CuVEXDlgInputVal dlg(this);
    dlg.inputValues = &document.m_inputValues;
    if (dlg.DoModal() != IDOK) return FALSE;
    std::vector<CuVEXRichEditCtrl::CFormula> formulas;
    ScanFormulas(document.m_rtf, formulas, edit.formulaColour);
    for (CuVEXRichEditCtrl::CFormula& f : formulas) SplitFormula(f);
    // A document without owner, such as the one the import dialog loads, gets a parser of its own
    // that lives until the function returns; the raw pointer never owns anything.
    std::unique_ptr<CQVIParser> own;
    CQVIParser* parser = nullptr;
    if (document.m_pOwner) {
        parser = &document.m_pOwner->GetFormulaParser();
    } else {
        own = std::make_unique<CQVIParser>();
        parser = own.get();
    }
    // The page's macro session is preferred; the document's own is used only when the page has no
    // data.
    const std::int64_t session = data ? data->MacroSession() : document.MacroSession();
    for (std::size_t k = 0; k < document.m_inputValues.size(); ++k) {
        const CuVEXSubData::CVariableDef& v = document.m_inputValues[k];
        const int typedDecimals = k < dlg.typedNumbers.size() ? DecimalsOf(dlg.typedNumbers[k]) : 0;
        for (std::size_t i = 0; i < formulas.size(); ++i) {
            CuVEXRichEditCtrl::CFormula& f = formulas[i];
            // There is no break after a match: every definition line of the variable that has a
            // result position receives the value.
            if (f.kind != CuVEXRichEditCtrl::CFormula::kDefinition || f.resultPos < 0 || f.variable != v.varName)
                continue;
            // The value as typed, never cut to the decimals the line showed:
            // full precision, at least the decimals typed and the line's own.
            const std::string number = InputValueText(v.val, std::max(f.precision, typedDecimals));
            // Follows the number just written, so that precision, expression and result agree when
            // the line is evaluated.
            f.precision = DecimalsOf(number);
            f.expression = number;
            f.result = number;
            EvaluateFormula(formulas, static_cast<int>(i), session, parser, nullptr);
        }
    }
    // The formulas were located in m_rtf as it was scanned, so the text must stay unchanged until
    // this one call puts them all back.
    SpliceFormulas(document.m_rtf, formulas);
    return TRUE;
}
