/*
 * Turns markers in loaded text into formatting, collects embedded "$C_" commands and wraps
 * selections in comment markers. OnStreamInDone replaces the formatting markers first and then
 * passes the resulting text to ParseCommands, which rebuilds the commands list through AddCommand.
 * The symbol button edits a separate target control, into which it inserts its own caption.
 */
#include "ui/editor/CuVEXRichEditCtrl.h"

#include "calcdoc/RtfPlainText.h"
#include "richedit/RtfReader.h"
#include "win/msgbox.h"

namespace {

constexpr unsigned char kDiameterSign = 198;  // the Symbol font's empty set, shown as the diameter

}  // namespace

CuVEXRichEditCtrl::CuVEXRichEditCtrl() { InitFormulaTables(); }

CuVEXRichEditCtrl::~CuVEXRichEditCtrl() = default;

// Every pass deletes the marker it found, which is what ends the loops. The old selection is
// restored only if there was no marker, since replacements shift the positions behind them.
void CuVEXRichEditCtrl::OnStreamInDone() {
    long selStart = 0, selEnd = 0;
    GetSel(selStart, selEnd);
    bool marked = false;
    // each marker wherever it stands in the text, not only behind the selection
    SetSel(0, 0);
    while (Find("$SYMBOL_D$", TRUE)) {
        // The face is set while the marker is still selected, so that the character replacing it
        // takes on the Symbol font.
        SetFaceName("Symbol", FALSE);
        ReplaceSelection(richedit::SymbolCharacter(kDiameterSign));
        marked = true;
    }
    SetSel(0, 0);
    while (Find("$FC2$", TRUE)) {
        long s1 = 0, end = 0;
        GetSel(s1, end);
        // With the marker gone, s1 is where the coloured text begins. "a$FC2$bc$FC0$d" gives s1 =
        // 1 and, once the end marker is deleted, s2 = 3, so "bc" is coloured and "abcd" remains.
        ReplaceSelection("");
        marked = true;
        if (!Find("$FC0$", TRUE)) continue;  // no end: nothing is coloured
        ReplaceSelection("");
        long s2 = 0;
        GetSel(s2, end);
        SetSel(s1, s2);
        SetTextColor(formulaColour, FALSE);
        SetFocus();
        SetSel(s2, s2);
    }
    SetSel(0, 0);
    while (Find("$R$", TRUE)) {
        ReplaceSelection("");
        SetAlignment(PFA_RIGHT);
        marked = true;
    }
    if (!marked) SetSel(selStart, selEnd);
    ParseCommands(GetWindowText());
}

// Reads $C_name("a","b") into the descriptor "name|a|b". What stands between the quoted arguments
// is skipped unchecked.
void CuVEXRichEditCtrl::ParseCommands(const std::string& text) {
    commands.clear();
    std::size_t pos = 0;
    for (std::size_t at = text.find("$C_"); at != std::string::npos; at = text.find("$C_", pos)) {
        const std::size_t nameStart = at + 3;
        // Set before the checks, so a rejected command resumes the search right behind its "$C_"
        // and the loop keeps advancing.
        pos = nameStart;
        const std::size_t open = text.find('(', nameStart);
        // With no "(" in the rest of the text, no later command can be complete either.
        if (open == std::string::npos) break;
        const std::string name = text.substr(nameStart, open - nameStart);
        if (name.size() >= kMaxCommandName) continue;
        std::vector<std::string> arguments;
        std::size_t q = open + 1;
        bool closed = false;
        std::size_t close = std::string::npos;
        for (;;) {
            const std::size_t quote = text.find('"', q);
            close = text.find(')', q);
            // A ")" ends the command only if it comes before the next quote; in ("a)b") the first
            // one belongs to the argument.
            if (close != std::string::npos && (quote == std::string::npos || close < quote)) {
                closed = true;
                break;
            }
            if (quote == std::string::npos) break;  // no ")": the command is dropped
            const std::size_t endQuote = text.find('"', quote + 1);
            if (endQuote == std::string::npos) break;  // no closing quote
            arguments.push_back(text.substr(quote + 1, endQuote - quote - 1));
            q = endQuote + 1;
        }
        if (!closed) continue;
        AddCommand(name, arguments);
        // Continuing behind the ")" keeps a "$C_" inside an argument from being read as a command
        // of its own.
        pos = close + 1;
    }
}

void CuVEXRichEditCtrl::AddCommand(const std::string& name, const std::vector<std::string>& arguments) {
    std::string descriptor = name;
    for (const std::string& a : arguments) descriptor += "|" + a;
    commands.push_back(descriptor);
}

void CuVEXRichEditCtrl::EncloseSelection(const char* message, const std::string& startMarker,
                                         const std::string& endMarker) {
    long start = 0, end = 0;
    if (!GetSelection(start, end)) {
        ::MessageBox(m_hWnd, TranslateEditorText("RichEditCtrl", message), kEditorCaption, MB_OK);
        return;
    }
    // The end marker goes in first; the other way round, the start marker would shift the position
    // in end.
    SetSel(end, end);
    ReplaceSelection(endMarker);
    SetSel(start, start);
    ReplaceSelection(startMarker);
    SetSel(start, end + static_cast<long>(startMarker.size() + endMarker.size()));
}

void CuVEXRichEditCtrl::HideSelection() {
    EncloseSelection("Bitte markieren Sie zunächst den zu verbergenden Text", "/*", "*/");
}

// Each marker is a closed comment in itself, so the text between them stays outside the comments,
// unlike in HideSelection.
void CuVEXRichEditCtrl::MarkSumRange() {
    EncloseSelection("Bitte markieren Sie zunächst den Bereich, der aufsummiert werden soll", "/*S+*/", "/*S-*/");
}

void CuVEXRichEditCtrl::SetFormulaColor(BOOL on) {
    // Colour 0 is black as a COLORREF.
    SetTextColor(on ? formulaColour : 0, FALSE);
    SetFocus();
}

void CuVEXRichEditCtrl::SelectAfterEquals() {
    long start = 0, end = 0;
    GetSel(start, end);
    CRtfBuffer rtf;
    StreamOutRtf(rtf, FALSE);
    const std::string text = rtf.GetText();
    const std::size_t equals = text.find('=', static_cast<std::size_t>(end) + 1);
    // Without a further "=" the selection stays as it was.
    if (equals == std::string::npos) return;
    // The last line may have no line break, in which case the text's end is the limit.
    const std::size_t lineEnd = text.find('\n', equals);
    SetSel(static_cast<long>(equals), static_cast<long>(lineEnd == std::string::npos ? text.size() : lineEnd));
}

// --- the symbol button -----------------------------------------------------------------------------------

CBtnInsertSymbol::CBtnInsertSymbol() = default;

// Handles the click in the button itself, through the WM_COMMAND reflected by the parent; TRUE
// marks it as done.
BOOL CBtnInsertSymbol::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        OnClicked();
        if (result) *result = 0;
        return TRUE;
    }
    return CButton::OnChildNotify(message, wParam, lParam, result);
}

void CBtnInsertSymbol::OnClicked() {
    if (!target) return;
    DWORD mask = 0, effects = 0;
    COLORREF colour = 0, back = 0;
    std::string face;
    LONG height = 0;
    target->GetCharFormat(mask, effects, colour, back, face, height, FALSE);
    int increase = 0;
    // Brings the typed increase into the variable behind sizeIncrease before it is read.
    if (dialog) dialog->UpdateData(TRUE);
    if (sizeIncrease) increase = *sizeIncrease;
    long start = 0, end = 0;
    target->GetSelection(start, end);
    target->ReplaceSelection(GetWindowText());
    // Just one character is formatted, so the caption is expected to be a single one.
    target->SetSelection(start, start + 1);
    target->SetFaceName("Symbol", FALSE);
    // Rich edit heights are in twips, 20 to the point: 200 with an increase of 2 becomes 240, from
    // 10 to 12 points.
    target->SetHeight(height + increase * 20, FALSE);
    // Resets the format at the caret behind the symbol, so that further typing is in Arial at the
    // former height.
    target->SetSelection(start + 1, start + 1);
    target->SetFaceName("Arial", FALSE);
    target->SetHeight(height, FALSE);
}
