#pragma once
// The formula-aware editor control of the calculation document: the
// document control with the formula colour and the markers that texts from
// templates, the variable table or the formula engine carry, turned into
// formatting after every stream-in ("$SYMBOL_D$" the diameter sign,
// "$FC2$"..."$FC0$" the formula colour, "$R$" a right-aligned paragraph), the
// value-takeover commands ("$C_name(...)") found in the text, and the
// commands that hide a selection from the report, mark a range for sums and
// switch the formula colour. The records the formula engine and the
// header-table code work with are the calculation document's (calcdoc); the
// control names them as its own.
#include <string>
#include <vector>

#include "ui/editor/COleRichEditCtrl.h"
#include "win/CButton.h"

class CFormula;
class CRtfTableMap;
class CRtfColorTable;
class CRtfFontTable;
class CRtfStyleTable;

class CuVEXRichEditCtrl : public COleRichEditCtrl {
public:
    using CFormula = ::CFormula;              // one formula line (calcdoc/CFormula.h)
    using CRtfTableMap = ::CRtfTableMap;      // an RTF header table (calcdoc/CRtfTableMap.h)
    using CRtfColorTable = ::CRtfColorTable;
    using CRtfFontTable = ::CRtfFontTable;
    using CRtfStyleTable = ::CRtfStyleTable;

    static constexpr COLORREF kFormulaColour = 0xFF0D07;  // RGB(7, 13, 255)
    // Commands whose name is this long or longer are not collected.
    static constexpr std::size_t kMaxCommandName = 32;

    CuVEXRichEditCtrl();
    ~CuVEXRichEditCtrl() override;

    void OnStreamInDone() override;
    // Fills the command list from the "$C_" commands of the text.
    void ParseCommands(const std::string& text);
    // Appends the name followed by "|" and each argument.
    void AddCommand(const std::string& name, const std::vector<std::string>& arguments);
    // "/*" ... "*/" around the selection (hidden in the report); a message when nothing is selected.
    void HideSelection();
    // "/*S+*/" ... "/*S-*/" around the selection (a range for sums); a message when nothing is selected.
    void MarkSumRange();
    // The selection in the formula colour, or black.
    void SetFormulaColor(BOOL on);
    // Selects the rest of a formula line behind its "=".
    void SelectAfterEquals();

    std::vector<std::string> commands;  // "name|argument|..." of the last stream-in
    COLORREF formulaColour = kFormulaColour;

private:
    // Puts start and end markers around the selection; the message when it is empty.
    void EncloseSelection(const char* message, const std::string& startMarker, const std::string& endMarker);
};

// A button of the special-character dialog: its caption is one character of
// the Symbol font, which a click inserts into the editor, raised by the size
// increase the dialog holds; the text typed next is Arial again at the
// height it had.
class CBtnInsertSymbol : public CButton {
public:
    CBtnInsertSymbol();
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnClicked();

    COleRichEditCtrl* target = nullptr;  // the editor; set by the dialog
    CDialog* dialog = nullptr;           // the dialog whose fields are taken on every click
    const int* sizeIncrease = nullptr;   // the dialog's size increase in points (its field)
};
