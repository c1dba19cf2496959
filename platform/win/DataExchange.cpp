// Data exchange between dialog controls and members, with the checks and
// messages of the framework.
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "win/WindowState.h"
#include "winsys/numbertext.h"
#include "win/msgbox.h"

namespace {

// The framework's own messages, in the language of the system.
constexpr const char* kParseInt = "Geben Sie eine ganze Zahl ein.";
constexpr const char* kParseUInt = "Geben Sie eine positive ganze Zahl ein.";
constexpr const char* kParseReal = "Geben Sie eine Zahl ein.";
constexpr const char* kIntRange = "Geben Sie eine ganze Zahl zwischen %1 und %2 ein.";
constexpr const char* kRealRange = "Geben Sie eine Zahl zwischen %1 und %2 ein.";
constexpr const char* kStringSize = "Geben Sie nicht mehr als %1 Zeichen ein.";

// Each mark is two characters long, hence the 2 in replace, and only its first occurrence is
// filled. A mark that is not in the text is passed over, so a message with %1 alone leaves b at
// its default. With "1" and "10", kIntRange reads "... zwischen 1 und 10 ein."
std::string Fill(std::string text, const std::string& a, const std::string& b = "") {
    const auto put = [&text](const char* mark, const std::string& value) {
        const std::size_t at = text.find(mark);
        if (at != std::string::npos) text.replace(at, 2, value);
    };
    put("%1", a);
    put("%2", b);
    return text;
}

// %g counts significant digits. Callers pass DBL_DIG or FLT_DIG, the digits the type surely holds,
// so 0.1 shows as "0.1" and not with its binary tail.
std::string Real(double v, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    return buf;
}

// Leading and trailing blanks allowed, nothing else around the number.
bool ParseLong(const std::string& text, long long& out) {
    const char* s = text.c_str();
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an older ERANGE would
    // make a good number fail.
    errno = 0;
    out = std::strtoll(s, &end, 10);
    // end == s means that no digit was read, which covers the empty field. out has been written by
    // then, so a caller must not use it after FALSE.
    if (end == s || errno == ERANGE) return false;
    while (*end == ' ' || *end == '\t') ++end;
    return *end == '\0';
}

// A number as the documents read one (a decimal comma allowed, "0x10" or
// "5abc" none); an empty field holds none.
bool ParseDouble(const std::string& text, double& out) {
    return text.find_first_not_of(" \t\r\n") != std::string::npos && win::ReadNumberText(text, out);
}

// The message comes first and Fail after it, so the focus is set once the box is closed. Fail also
// sets m_failed, and with it the DDX and DDV calls that follow return at once: one pass shows one
// message at most.
void Complain(CDataExchange* dx, const std::string& message) {
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    dx->Fail();
}

// A control without a window object reads as empty text, which the number readers then reject.
std::string ControlText(HWND h) {
    CWnd* w = CWnd::FromHandle(h);
    return w ? w->GetWindowText() : std::string();
}

void SetControlText(HWND h, const std::string& text) {
    if (CWnd* w = CWnd::FromHandle(h)) w->SetWindowText(text);
}

// The check runs on the long long, before the cast, so the cast cannot cut anything off. For a
// short, "40000" parses but lies above 32767: the user gets the message and value keeps what it
// had.
template <class T>
void TextInteger(CDataExchange* dx, int id, T& value, long long low, long long high, const char* error) {
    if (dx->m_failed) return;
    const HWND h = dx->PrepareEditCtrl(id);
    if (dx->m_bSaveAndValidate) {
        long long v = 0;
        if (!ParseLong(ControlText(h), v) || v < low || v > high) return Complain(dx, error);
        value = static_cast<T>(v);
    } else {
        SetControlText(h, std::to_string(value));
    }
}

// As TextInteger, but without limits; a range is left to DDV_MinMaxDouble. A text that is no
// number leaves value as it was.
template <class T>
void TextReal(CDataExchange* dx, int id, T& value, int digits) {
    if (dx->m_failed) return;
    const HWND h = dx->PrepareEditCtrl(id);
    if (dx->m_bSaveAndValidate) {
        double v = 0;
        if (!ParseDouble(ControlText(h), v)) return Complain(dx, kParseReal);
        value = static_cast<T>(v);
    } else {
        SetControlText(h, Real(value, digits));
    }
}

}  // namespace

// One CDataExchange lives for one pass and carries the direction, the last control and the failure
// through all calls made by DoDataExchange. When a check fails, members read before it have
// already taken their new values; nothing is rolled back.
BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return dx.m_failed ? FALSE : TRUE;
}

// The control is remembered because the DDV calls get no id: Fail and DDV_MaxChars act on
// whichever control was prepared last.
HWND CDataExchange::PrepareCtrl(int id) {
    m_hWndLastControl = m_pDlgWnd ? ::GetDlgItem(m_pDlgWnd->m_hWnd, id) : nullptr;
    // Cleared for each control, or Fail would send EM_SETSEL to a button or list prepared after an
    // edit.
    m_bEditLastControl = FALSE;
    return m_hWndLastControl;
}

// The flag has to be set after PrepareCtrl, which clears it.
HWND CDataExchange::PrepareEditCtrl(int id) {
    const HWND h = PrepareCtrl(id);
    m_bEditLastControl = TRUE;
    return h;
}

// A second failure in the same pass changes nothing, so the focus stays on the first control at
// fault.
void CDataExchange::Fail() {
    if (m_failed) return;
    m_failed = true;
    // The control that failed gets the focus, an edit with its text selected.
    if (m_hWndLastControl && ::IsWindow(m_hWndLastControl)) {
        ::SetFocus(m_hWndLastControl);
        if (m_bEditLastControl) ::SendMessage(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
}

void DDX_Text(CDataExchange* dx, int id, int& value) { TextInteger(dx, id, value, INT32_MIN, INT32_MAX, kParseInt); }
void DDX_Text(CDataExchange* dx, int id, UINT& value) { TextInteger(dx, id, value, 0, UINT32_MAX, kParseUInt); }
// long is held to 32 bits, even on platforms where the type is wider.
void DDX_Text(CDataExchange* dx, int id, long& value) { TextInteger(dx, id, value, INT32_MIN, INT32_MAX, kParseInt); }
void DDX_Text(CDataExchange* dx, int id, short& value) { TextInteger(dx, id, value, INT16_MIN, INT16_MAX, kParseInt); }
void DDX_Text(CDataExchange* dx, int id, double& value) { TextReal(dx, id, value, DBL_DIG); }
void DDX_Text(CDataExchange* dx, int id, float& value) { TextReal(dx, id, value, FLT_DIG); }

// Any text is accepted, the empty one too; a length limit is the task of DDV_MaxChars.
void DDX_Text(CDataExchange* dx, int id, std::string& value) {
    if (dx->m_failed) return;
    const HWND h = dx->PrepareEditCtrl(id);
    if (dx->m_bSaveAndValidate)
        value = ControlText(h);
    else
        SetControlText(h, value);
}

// The button's state is passed through as a number, so a three-state box can give 2
// (BST_INDETERMINATE) as well as 0 and 1.
void DDX_Check(CDataExchange* dx, int id, int& value) {
    if (dx->m_failed) return;
    const HWND h = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessage(h, BM_GETCHECK, 0, 0));
    else
        ::SendMessage(h, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

// value is the position among the radio buttons of the group, starting at 0, or -1 when none is
// checked. With the buttons A, B, C and C checked it becomes 2; writing -1 unchecks all three. id
// must be that of the group's first button.
void DDX_Radio(CDataExchange* dx, int id, int& value) {
    if (dx->m_failed) return;
    HWND h = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) value = -1;
    // The group: this button and the radio buttons after it up to the next WS_GROUP.
    int index = 0;
    for (HWND b = h; b; b = ::GetWindow(b, GW_HWNDNEXT)) {
        // The first button normally carries WS_GROUP itself, so it is left out of the test. Any
        // other kind of control with WS_GROUP ends the group too, as this test comes before the
        // one for radio buttons.
        if (b != h && (::GetWindowLongPtr(b, GWL_STYLE) & WS_GROUP)) break;
        // Labels and edits between the buttons are stepped over without being counted, so they do
        // not shift the index.
        if (!(::SendMessage(b, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)) continue;
        if (dx->m_bSaveAndValidate) {
            if (::SendMessage(b, BM_GETCHECK, 0, 0) == BST_CHECKED) value = index;
        } else {
            ::SendMessage(b, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++index;
    }
}

// No selection is CB_ERR, which is -1, in both directions: it is read as -1, and writing -1 clears
// the selection.
void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
    if (dx->m_failed) return;
    const HWND h = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessage(h, CB_GETCURSEL, 0, 0));
    else
        ::SendMessage(h, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// CB_SELECTSTRING takes the first item that begins with the text, so "Ber" can select "Berlin".
// DDX_CBStringExact is the one to use where only the whole item may match. The start index -1
// searches from the top of the list.
void DDX_CBString(CDataExchange* dx, int id, std::string& value) {
    if (dx->m_failed) return;
    const HWND h = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) {
        value = ControlText(h);
    } else if (::SendMessage(h, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.c_str())) ==
               CB_ERR) {
        SetControlText(h, value);  // not in the list: the edit part shows it
    }
}

void DDX_CBStringExact(CDataExchange* dx, int id, std::string& value) {
    if (dx->m_failed) return;
    const HWND h = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) {
        value = ControlText(h);
        return;
    }
    // Finding and selecting are two steps here, since the exact search only returns the index.
    const auto i = ::SendMessage(h, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.c_str()));
    if (i == CB_ERR)
        SetControlText(h, value);
    else
        ::SendMessage(h, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index) {
    if (dx->m_failed) return;
    const HWND h = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessage(h, LB_GETCURSEL, 0, 0));
    else
        ::SendMessage(h, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// Without a selection the value becomes empty. In the other direction a text that no item begins
// with has nowhere to go, as a list box has no edit part to show it.
void DDX_LBString(CDataExchange* dx, int id, std::string& value) {
    if (dx->m_failed) return;
    const HWND h = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) {
        const auto i = ::SendMessage(h, LB_GETCURSEL, 0, 0);
        value.clear();
        if (i != LB_ERR) {
            const auto n = ::SendMessage(h, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
            // LB_GETTEXT writes a terminating null after the n characters, so the buffer has one
            // more, which the resize below cuts off.
            std::string text(static_cast<std::size_t>(n) + 1, '\0');
            ::SendMessage(h, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
            text.resize(static_cast<std::size_t>(n));
            value = text;
        }
    } else {
        ::SendMessage(h, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.c_str()));
    }
}

// Runs in both directions but attaches only once: when control already has a window the call does
// nothing, so later UpdateData passes are harmless. It does not go through PrepareCtrl, so the
// last control stays the one prepared before.
void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    if (dx->m_failed || control.m_hWnd || !dx->m_pDlgWnd) return;
    control.SubclassDlgItem(static_cast<UINT>(id), dx->m_pDlgWnd);
}

// Both limits are allowed values. The call must come right after the DDX call for the same
// control, because a failure sends the focus to the last control prepared.
void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue) {
    if (!dx->m_bSaveAndValidate || dx->m_failed) return;
    if (value < minValue || value > maxValue)
        Complain(dx, Fill(kIntRange, std::to_string(minValue), std::to_string(maxValue)));
}

void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minValue, UINT maxValue) {
    if (!dx->m_bSaveAndValidate || dx->m_failed) return;
    if (value < minValue || value > maxValue)
        Complain(dx, Fill(kIntRange, std::to_string(minValue), std::to_string(maxValue)));
}

void DDV_MinMaxLong(CDataExchange* dx, long value, long minValue, long maxValue) {
    if (!dx->m_bSaveAndValidate || dx->m_failed) return;
    if (value < minValue || value > maxValue)
        Complain(dx, Fill(kIntRange, std::to_string(minValue), std::to_string(maxValue)));
}

void DDV_MinMaxDouble(CDataExchange* dx, double value, double minValue, double maxValue) {
    if (!dx->m_bSaveAndValidate || dx->m_failed) return;
    if (value < minValue || value > maxValue)
        Complain(dx, Fill(kRealRange, Real(minValue, DBL_DIG), Real(maxValue, DBL_DIG)));
}

// Works in both directions: loading sets the limit in the edit, saving checks the text that came
// back. With a count of 5, five pass and six give the message.
void DDV_MaxChars(CDataExchange* dx, const std::string& value, int count) {
    if (dx->m_failed) return;
    if (!dx->m_bSaveAndValidate) {
        // The edit itself takes no more.
        if (dx->m_hWndLastControl) ::SendMessage(dx->m_hWndLastControl, EM_LIMITTEXT, static_cast<WPARAM>(count), 0);
        return;
    }
    if (static_cast<int>(value.size()) > count) Complain(dx, Fill(kStringSize, std::to_string(count)));
}
