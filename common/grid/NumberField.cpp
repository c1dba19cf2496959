/*
 * Moves numbers between edit controls and variables: both ways in the two DDX_Number overloads,
 * reading only in ReadNumberField. Each read goes through ReadTypedNumberField, which yields a
 * value or a refusal text, and the caller's variable is assigned only after a successful read.
 */
#include "grid/NumberField.h"

#include <cstdio>

#include "helpers/TypedNumber.h"
#include "win/CWnd.h"
#include "win/commctrl.h"
#include "win/msgbox.h"

namespace {

std::string controlText(HWND h) {
    CWnd* w = CWnd::FromHandle(h);
    return w ? w->GetWindowText() : std::string();
}

void setControlText(HWND h, const std::string& text) {
    if (CWnd* w = CWnd::FromHandle(h)) w->SetWindowText(text);
}

// What was typed, read; false (after the box, the exchange failed) when it is refused.
bool readTyped(CDataExchange* dx, HWND h, const std::string& field, CQVIParser* parser, std::string& text,
               TypedNumber& typed) {
    text = controlText(h);
    typed = ReadTypedNumberField(field, text, parser);
    if (typed.read) return true;
    AfxMessageBox(typed.refusal, MB_OK | MB_ICONEXCLAMATION);
    dx->Fail();
    return false;
}

}  // namespace

void DDX_Number(CDataExchange* dx, int id, CDouble& value, const std::string& field) {
    // Once a field has failed, the later ones in the same exchange are skipped, so the user gets
    // one box.
    if (dx->m_failed) return;
    const HWND h = dx->PrepareEditCtrl(id);
    if (!dx->m_bSaveAndValidate) {
        setControlText(h, value.GetText());
        return;
    }
    std::string text;
    TypedNumber typed;
    if (!readTyped(dx, h, field, value.m_parser ? value.m_parser : &g_GlobalParser, text, typed)) return;
    // A field left as it shows the number keeps it as it is (its full value,
    // not the six digits shown).
    if (text == value.GetText()) return;
    // A formula is handed over as text, not as its result.
    if (typed.formula)
        value.SetText(text.c_str());
    else
        value = typed.value;
}

bool ReadNumberField(CWnd& page, int id, const std::string& field, double& value) {
    CWnd* edit = page.GetDlgItem(id);
    // A missing control reads as empty text.
    const TypedNumber typed = ReadTypedNumberField(field, edit ? edit->GetWindowText() : std::string(), nullptr);
    if (typed.read) {
        value = typed.value;
        return true;
    }
    AfxMessageBox(typed.refusal, MB_OK | MB_ICONEXCLAMATION);
    // No exchange handles the focus here; 0 to -1 selects the whole text.
    if (edit) {
        edit->SetFocus();
        edit->SendMessage(EM_SETSEL, 0, -1);
    }
    return false;
}

void DDX_Number(CDataExchange* dx, int id, double& value, const std::string& field) {
    if (dx->m_failed) return;
    const HWND h = dx->PrepareEditCtrl(id);
    if (!dx->m_bSaveAndValidate) {
        char shown[64];
        // Fifteen digits show 0.1 as "0.1", where seventeen would give 0.10000000000000001.
        std::snprintf(shown, sizeof shown, "%.15g", value);
        setControlText(h, shown);
        return;
    }
    std::string text;
    TypedNumber typed;
    if (readTyped(dx, h, field, nullptr, text, typed)) value = typed.value;
}
