// Dialogs: templates and their controls, the dialog manager (default
// button, focus kept across activation, Tab order, groups, Enter and
// Escape, mnemonics), dialog items, and modeless and modal runs.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <memory>

#include "draw/CDC.h"
#include "win/DialogTemplateTesting.h"
#include "win/WindowState.h"

using namespace win::detail;

namespace {

// What the dialog manager keeps per dialog window.
struct DialogData : ClassData {
    // The button that Enter presses when the focus is not on a push button. CreateFromTemplate
    // sets it from the template's default button, DM_SETDEFID changes it later.
    UINT defId = IDOK;
    // Owned here because WM_SETFONT hands the controls no more than the handle; the font has to
    // live as long as they use it.
    std::unique_ptr<CFont> font;
    // Zero until CreateFromTemplate has measured the font; MapDialogRect then falls back on the
    // system's base units.
    int baseX = 0, baseY = 0;  // pixels per 4 (x) and 8 (y) dialog units
};

// Only looks: a window that is gone or holds other data gives null, and nothing is created.
DialogData* DataOf(HWND h) {
    Window* w = Find(h);
    return w ? dynamic_cast<DialogData*>(w->data.get()) : nullptr;
}

// Data of another type on the window is replaced, so this is for dialog windows only.
DialogData& EnsureData(HWND h) {
    Window& w = Get(h);
    if (!dynamic_cast<DialogData*>(w.data.get())) w.data = std::make_unique<DialogData>();
    return *static_cast<DialogData*>(w.data.get());
}

// Whether the keyboard may reach a control. Only its own style bits are tested; TabOrder covers
// hidden or disabled embedded dialogs by not going into them.
bool Usable(const Window& w) { return (w.style & WS_VISIBLE) && !(w.style & WS_DISABLED) && !w.destroying; }

// The controls of a dialog in tab order; children that are control parents
// (embedded dialogs) give their own controls in their place.
void TabOrder(HWND root, std::vector<HWND>& out, bool tabStopsOnly) {
    const Window* w = Find(root);
    if (!w) return;
    for (HWND c : w->children) {
        const Window& k = Get(c);
        if (!Usable(k)) continue;
        // The embedded dialog itself is not put in the list, just its controls, so Tab passes from
        // the outer controls into the page and out again.
        if (k.exStyle & WS_EX_CONTROLPARENT)
            TabOrder(c, out, tabStopsOnly);
        else if (!tabStopsOnly || (k.style & WS_TABSTOP))
            out.push_back(c);
    }
}

// The dialog whose keyboard a message is: up through embedded dialogs.
HWND NavigationRoot(HWND dialog) {
    // Climbs as long as the window is a control parent and has a parent, and ends at the first one
    // that is not. Starting there lets Tab, Enter and mnemonics in an embedded page work on the
    // whole dialog around it.
    HWND root = dialog;
    for (const Window* w = Find(root); w && w->parent && (w->exStyle & WS_EX_CONTROLPARENT); w = Find(root))
        root = w->parent;
    return root;
}

// Wraps at both ends. With three tab stops, forward from index 2 gives (2 + 1) % 3 = 0, and back
// from 0 gives (0 + 3 - 1) % 3 = 2; adding n first keeps the unsigned value from going below zero.
// Null comes back only when there is no tab stop at all.
HWND NextTab(HWND root, HWND from, bool previous) {
    std::vector<HWND> order;
    TabOrder(root, order, true);
    if (order.empty()) return nullptr;
    // The control itself, or the one it belongs to (an edit inside a combo box).
    HWND at = from;
    while (at && std::find(order.begin(), order.end(), at) == order.end()) {
        const Window* w = Find(at);
        at = w ? w->parent : nullptr;
        // Focus on the dialog itself counts as being on no control; the search ends here and does
        // not climb out of the dialog.
        if (at == root) at = nullptr;
    }
    auto it = std::find(order.begin(), order.end(), at);
    // No starting point: Tab begins with the first control, Shift+Tab with the last.
    if (it == order.end()) return previous ? order.back() : order.front();
    const auto i = static_cast<std::size_t>(it - order.begin());
    const std::size_t n = order.size();
    return order[previous ? (i + n - 1) % n : (i + 1) % n];
}

// The group of a control: from the nearest sibling at or before it with
// WS_GROUP up to the next one with WS_GROUP.
std::vector<HWND> GroupOf(HWND control) {
    // Hidden and disabled controls are in the result too; NextInGroup skips them. Without any
    // WS_GROUP before the control, the group starts at the parent's first child.
    const Window* w = Find(control);
    if (!w || !w->parent) return {};
    const auto& sibs = Get(w->parent).children;
    auto it = std::find(sibs.begin(), sibs.end(), control);
    if (it == sibs.end()) return {};
    auto start = it;
    while (start != sibs.begin() && !(Get(*start).style & WS_GROUP)) --start;
    std::vector<HWND> group;
    for (auto g = start; g != sibs.end(); ++g) {
        // The control at start usually has WS_GROUP itself and must not end its own group.
        if (g != start && (Get(*g).style & WS_GROUP)) break;
        group.push_back(*g);
    }
    return group;
}

// Arrow key movement, wrapping inside the group. From index 0 of 4, back gives (0 + 4 - 1) % 4 =
// 3. The last step, k = n, is the control itself, so a lone usable control is returned as its own
// neighbour, and DialogKey then moves nothing.
HWND NextInGroup(HWND control, bool previous) {
    const std::vector<HWND> group = GroupOf(control);
    if (group.empty()) return nullptr;
    auto it = std::find(group.begin(), group.end(), control);
    const std::size_t n = group.size(), start = static_cast<std::size_t>(it - group.begin());
    for (std::size_t k = 1; k <= n; ++k) {
        const HWND h = group[previous ? (start + n - k) % n : (start + k) % n];
        if (Usable(Get(h))) return h;
    }
    return control;
}

// With a message the control can answer for that very key; with null it only tells its kind.
UINT DlgCode(HWND h, MSG* msg) {
    return static_cast<UINT>(::SendMessage(h, WM_GETDLGCODE, msg ? msg->wParam : 0, reinterpret_cast<LPARAM>(msg)));
}

void FocusControl(HWND h) {
    ::SetFocus(h);
    // Selects the whole text of an edit, so that typing after a Tab replaces it.
    if (DlgCode(h, nullptr) & DLGC_HASSETSEL) ::SendMessage(h, EM_SETSEL, 0, -1);
}

// The control whose text marks c with "&", if any (texts compared without case).
HWND MnemonicControl(HWND root, char32_t c) {
    // Both sides are brought to lower case, for the letters A to Z only: "&Speichern" answers to s
    // and S.
    if (c >= 'A' && c <= 'Z') c = c - 'A' + 'a';
    std::vector<HWND> all;
    // Labels have no tab stop but do carry mnemonics, so the list is taken without that filter.
    // Hidden and disabled controls are not in it, and of two controls with the same mark the first
    // in order wins.
    TabOrder(root, all, false);
    for (HWND h : all) {
        const std::string& t = Get(h).text;
        for (std::size_t i = 0; i + 1 < t.size(); ++i) {
            if (t[i] != '&') continue;
            // "&&" stands for a plain ampersand. Both characters are skipped, so in "A && &B" the
            // mark is the B.
            if (t[i + 1] == '&') {
                ++i;
                continue;
            }
            char m = t[i + 1];
            if (m >= 'A' && m <= 'Z') m = static_cast<char>(m - 'A' + 'a');
            if (static_cast<char32_t>(static_cast<unsigned char>(m)) == c) return h;
            // The first mark decides; a further "&" in the same text is not looked at.
            break;
        }
    }
    return nullptr;
}

// control must come from MnemonicControl with the same root. PressMnemonic looks it up in the same
// unfiltered order and steps past it without testing for the end.
void PressMnemonic(HWND root, HWND control) {
    const UINT code = DlgCode(control, nullptr);
    if (code & DLGC_STATIC) {
        // A label leads to the control after it.
        std::vector<HWND> order;
        // The full order is needed because the label itself has to be found in it; the tab stop is
        // tested afterwards, which also steps over further labels. If no tab stop follows, nothing
        // happens.
        TabOrder(root, order, false);
        auto it = std::find(order.begin(), order.end(), control);
        for (++it; it != order.end(); ++it)
            if (Get(*it).style & WS_TABSTOP) return FocusControl(*it);
        return;
    }
    // A button is pressed as well as focused, so a mnemonic on a check box or push button acts at
    // once.
    if (code & DLGC_BUTTON || code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON | DLGC_RADIOBUTTON)) {
        ::SetFocus(control);
        ::SendMessage(control, BM_CLICK, 0, 0);
        return;
    }
    FocusControl(control);
}

// Window procedure of the dialog class. It keeps the default button and the focus; the keys
// themselves are handled in DialogKey, which comes back here with DM_GETDEFID.
LRESULT CALLBACK_DialogProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case DM_GETDEFID: {
            const DialogData* d = DataOf(h);
            // The id is in the low word and DC_HASDEFID in the high one. A dialog without data, or
            // with id 0, answers IDOK.
            return d && d->defId ? MAKELONG(WORD(d->defId), DC_HASDEFID) : MAKELONG(WORD(IDOK), DC_HASDEFID);
        }
        case DM_SETDEFID: {
            DialogData& d = EnsureData(h);
            const UINT old = d.defId;
            d.defId = static_cast<UINT>(wParam);
            // The old button is made plain before the new one gets the default look. When both are
            // the same button, it ends up as the default again. The type tests keep check boxes
            // and other kinds from being turned into push buttons by their id.
            if (HWND b = ::GetDlgItem(h, static_cast<int>(old)))
                if ((Get(b).style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) ::SendMessage(b, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
            if (HWND b = ::GetDlgItem(h, static_cast<int>(wParam)))
                if ((Get(b).style & BS_TYPEMASK) == BS_PUSHBUTTON) ::SendMessage(b, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
            return TRUE;
        }
        case WM_CLOSE:
            // Closing a dialog is pressing its cancel button.
            ::SendMessage(h, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                          reinterpret_cast<LPARAM>(::GetDlgItem(h, IDCANCEL)));
            // Not passed on to DefWindowProc, which would destroy the window; whether the dialog
            // closes is decided by the handler of IDCANCEL.
            return 0;
        case WM_ACTIVATE: {
            Window& w = Get(h);
            const HWND focus = St().focus;
            if (LOWORD(wParam) == WA_INACTIVE) {
                // Only a control inside this dialog is remembered; focus that has already moved
                // elsewhere leaves the older entry in place.
                if (focus && ::IsChild(h, focus)) w.savedFocus = focus;
            } else if (!(focus && ::IsChild(h, focus))) {
                // The saved control may have been destroyed in the meantime, hence Find. No
                // EM_SETSEL is sent on this path, unlike in FocusControl, as the user is coming
                // back to a field and not entering it. A dialog without tab stops takes the focus
                // itself.
                HWND target = w.savedFocus && Find(w.savedFocus) ? w.savedFocus : NextTab(h, nullptr, false);
                if (target)
                    ::SetFocus(target);
                else if (focus != h)
                    ::SetFocus(h);
            }
            return 0;
        }
        // The dialog window hands the focus on as soon as it gets it, to the control last used or
        // else the first tab stop.
        case WM_SETFOCUS: {
            Window& w = Get(h);
            HWND target = w.savedFocus && Find(w.savedFocus) ? w.savedFocus : NextTab(h, nullptr, false);
            if (target) FocusControl(target);
            return 0;
        }
        case WM_NEXTDLGCTL: {
            // lParam decides how wParam is read: non-zero means it is the window to focus, zero
            // means it is a direction, where non-zero goes back. NextDlgCtrl, PrevDlgCtrl and
            // GotoDlgCtrl send these forms.
            HWND target = lParam ? reinterpret_cast<HWND>(wParam) : NextTab(NavigationRoot(h), St().focus, wParam != 0);
            if (target) FocusControl(target);
            return 0;
        }
        // The dialog wants no key for itself, so with the focus on it DialogKey handles them all.
        case WM_GETDLGCODE: return 0;
        default: return ::DefWindowProc(h, message, wParam, lParam);
    }
}

// A template id as a key of the modal scripts.
std::string Decimal(UINT id) { return std::to_string(id); }

}  // namespace

namespace win::detail {

// TRUE means the key is used up and the message must not be dispatched any more; FALSE lets it
// take its normal way. The control with the focus is asked before Tab, arrows, Enter and Escape
// are taken from it, and commands go to the outermost dialog.
BOOL DialogKey(HWND dialog, MSG* msg) {
    if (!msg || !(msg->hwnd == dialog || ::IsChild(dialog, msg->hwnd))) return FALSE;
    const HWND root = NavigationRoot(dialog);
    switch (msg->message) {
        case WM_KEYDOWN: {
            // Asked with the message, so a control can claim a single key, such as Escape while
            // its list is open.
            const UINT code = DlgCode(msg->hwnd, msg);
            if (code & DLGC_WANTMESSAGE) return FALSE;
            const bool shift = GetKeyState(VK_SHIFT) < 0, control = GetKeyState(VK_CONTROL) < 0;
            switch (msg->wParam) {
                case VK_TAB: {
                    // Ctrl+Tab is left alone, so something else can use it. A plain Tab is taken
                    // even when there is no control to go to.
                    if ((code & DLGC_WANTTAB) || control) return FALSE;
                    if (HWND next = NextTab(root, msg->hwnd, shift)) FocusControl(next);
                    return TRUE;
                }
                case VK_LEFT:
                case VK_UP:
                case VK_RIGHT:
                case VK_DOWN: {
                    if (code & DLGC_WANTARROWS) return FALSE;
                    const bool previous = msg->wParam == VK_LEFT || msg->wParam == VK_UP;
                    HWND next = NextInGroup(msg->hwnd, previous);
                    if (next && next != msg->hwnd) {
                        ::SetFocus(next);
                        // Moving onto a radio button with an arrow also checks it, through the
                        // same click a mouse would give; other controls just get the focus.
                        if (DlgCode(next, nullptr) & DLGC_RADIOBUTTON) ::SendMessage(next, BM_CLICK, 0, 0);
                    }
                    return TRUE;
                }
                case VK_RETURN: {
                    if (code & DLGC_WANTALLKEYS) return FALSE;
                    UINT id = IDOK;
                    HWND button = nullptr;
                    // A push button with the focus is the one that Enter presses, whatever the
                    // default is. From any other control the root's default button is taken, with
                    // IDOK if the root names none.
                    if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
                        button = msg->hwnd;
                        id = static_cast<UINT>(Get(button).id);
                    } else {
                        const auto def = static_cast<DWORD>(::SendMessage(root, DM_GETDEFID, 0, 0));
                        if (HIWORD(def) == DC_HASDEFID) id = LOWORD(def);
                        button = ::GetDlgItem(root, static_cast<int>(id));
                    }
                    // A disabled button swallows Enter. A button that does not exist does not: the
                    // command is still sent with a null handle, so a dialog without an OK button
                    // can be confirmed.
                    if (!button || ::IsWindowEnabled(button))
                        ::SendMessage(root, WM_COMMAND, MAKEWPARAM(WORD(id), BN_CLICKED), reinterpret_cast<LPARAM>(button));
                    return TRUE;
                }
                case VK_ESCAPE: {
                    // An open drop-down list or an edit that wants all keys keeps its Escape;
                    // otherwise the cancel command is sent even if the dialog has no such button.
                    if (code & DLGC_WANTALLKEYS) return FALSE;
                    ::SendMessage(root, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                                  reinterpret_cast<LPARAM>(::GetDlgItem(root, IDCANCEL)));
                    return TRUE;
                }
                default: return FALSE;
            }
        }
        case WM_CHAR: {
            const UINT code = DlgCode(msg->hwnd, msg);
            // Where typed characters are wanted, a letter is text and not a mnemonic; Alt with the
            // letter still works through WM_SYSCHAR.
            if (code & (DLGC_WANTCHARS | DLGC_WANTMESSAGE)) return FALSE;
            // A control that took the key takes its character too.
            if (msg->wParam == '\t' && (code & DLGC_WANTTAB)) return FALSE;
            if ((msg->wParam == '\r' || msg->wParam == 0x1b) && (code & DLGC_WANTALLKEYS)) return FALSE;
            // The key itself was dealt with as WM_KEYDOWN, so its character is dropped and does
            // not reach the control.
            if (msg->wParam == '\t' || msg->wParam == '\r' || msg->wParam == 0x1b) return TRUE;
            if (HWND m = MnemonicControl(root, static_cast<char32_t>(msg->wParam))) {
                PressMnemonic(root, m);
                return TRUE;
            }
            return FALSE;
        }
        // With Alt held the control is not asked, so mnemonics work from inside an edit too.
        case WM_SYSCHAR:
            if (HWND m = MnemonicControl(root, static_cast<char32_t>(msg->wParam))) {
                PressMnemonic(root, m);
                return TRUE;
            }
            return FALSE;
        default: return FALSE;
    }
}

void RegisterDialogClass() {
    WindowClass c;
    c.name = WC_DIALOG;
    c.proc = &CALLBACK_DialogProc;
    c.cursor = LoadCursor(nullptr, IDC_ARROW);
    // A system colour given as a class brush is its index plus one, so that index 0 differs from
    // no brush.
    c.background = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_3DFACE + 1));
    c.makeObject = [] { return new CWnd; };
    RegisterControlClass(std::move(c));
}

}  // namespace win::detail

BOOL IsDialogMessage(HWND dialog, MSG* msg) { return DialogKey(dialog, msg); }
BOOL CWnd::IsDialogMessage(MSG* msg) { return DialogKey(m_hWnd, msg); }

// --- templates -------------------------------------------------------------------------------------

namespace win {

namespace {

// Positions and sizes are in dialog units; CreateFromTemplate turns them into pixels and adds
// WS_CHILD and WS_VISIBLE, so neither is needed here.
DialogItem Item(std::string cls, std::string text, int id, int x, int y, int cx, int cy, DWORD style,
                DWORD exStyle = 0) {
    DialogItem i;
    i.className = std::move(cls);
    i.text = std::move(text);
    i.id = id;
    i.x = x, i.y = y, i.cx = cx, i.cy = cy;
    i.style = style;
    i.exStyle = exStyle;
    return i;
}

}  // namespace

DialogItem PushButton(std::string text, int id, int x, int y, int cx, int cy, DWORD style) {
    return Item(WC_BUTTON, std::move(text), id, x, y, cx, cy, BS_PUSHBUTTON | style);
}
// CreateFromTemplate recognises this type and makes the id the one Enter presses. The button type
// sits in the low style bits, so style must not bring a second type along.
DialogItem DefPushButton(std::string text, int id, int x, int y, int cx, int cy, DWORD style) {
    return Item(WC_BUTTON, std::move(text), id, x, y, cx, cy, BS_DEFPUSHBUTTON | style);
}
DialogItem EditText(int id, int x, int y, int cx, int cy, DWORD style) {
    return Item(WC_EDIT, "", id, x, y, cx, cy, style, WS_EX_CLIENTEDGE);
}
DialogItem LText(std::string text, int id, int x, int y, int cx, int cy, DWORD style) {
    return Item(WC_STATIC, std::move(text), id, x, y, cx, cy, SS_LEFT | style);
}
DialogItem RText(std::string text, int id, int x, int y, int cx, int cy, DWORD style) {
    return Item(WC_STATIC, std::move(text), id, x, y, cx, cy, SS_RIGHT | style);
}
DialogItem GroupBox(std::string text, int id, int x, int y, int cx, int cy, DWORD style) {
    return Item(WC_BUTTON, std::move(text), id, x, y, cx, cy, BS_GROUPBOX | style);
}
DialogItem AutoCheckBox(std::string text, int id, int x, int y, int cx, int cy, DWORD style) {
    return Item(WC_BUTTON, std::move(text), id, x, y, cx, cy, BS_AUTOCHECKBOX | style);
}
// The first button of a set needs WS_GROUP in style: GroupOf and DDX_Radio find the ends of a set
// by it.
DialogItem AutoRadioButton(std::string text, int id, int x, int y, int cx, int cy, DWORD style) {
    return Item(WC_BUTTON, std::move(text), id, x, y, cx, cy, BS_AUTORADIOBUTTON | style);
}
DialogItem ComboBox(int id, int x, int y, int cx, int cy, DWORD style) {
    return Item(WC_COMBOBOX, "", id, x, y, cx, cy, style | WS_VSCROLL);
}
DialogItem ListBox(int id, int x, int y, int cx, int cy, DWORD style) {
    return Item(WC_LISTBOX, "", id, x, y, cx, cy, style | WS_VSCROLL, WS_EX_CLIENTEDGE);
}
// Nothing is added here: the type bits and the edge must come from the caller, unlike with the
// functions above.
DialogItem Control(std::string text, int id, std::string className, DWORD style, int x, int y, int cx, int cy,
                   DWORD exStyle) {
    return Item(std::move(className), std::move(text), id, x, y, cx, cy, style, exStyle);
}

// Keyed by id and then by module, so two modules can use the same id. A second registration for
// the same pair replaces the first. The handle serves only as a key.
void RegisterDialogTemplate(HINSTANCE resources, UINT id, DialogTemplate dialogTemplate) {
    St().templates[id][Key(reinterpret_cast<HWND>(resources))] = std::move(dialogTemplate);
}

// The current module's template goes before one registered with a null handle, which serves every
// module. The pointer leads into the table, so it must not be kept past ForgetDialogTemplate for
// that id.
const DialogTemplate* FindDialogTemplate(UINT id) {
    const auto it = St().templates.find(id);
    if (it == St().templates.end()) return nullptr;
    for (HINSTANCE r : {St().resources, HINSTANCE{nullptr}}) {
        const auto t = it->second.find(Key(reinterpret_cast<HWND>(r)));
        if (t != it->second.end()) return &t->second;
    }
    return nullptr;
}

namespace test {
// Drops the id for all modules at once.
void ForgetDialogTemplate(UINT id) { St().templates.erase(id); }

// The key is a dialog's class name or its template id in decimal. Scripts under one key queue up,
// and each DoModal run takes one from the front.
void ScriptModal(std::string key, ModalScript script) { St().modalScripts[std::move(key)].push_back(std::move(script)); }
const std::vector<ModalRun>& ModalLog() { return St().modalLog; }
void ResetModals() {
    St().modalScripts.clear();
    St().modalLog.clear();
}
}  // namespace test

}  // namespace win

HINSTANCE AfxGetResourceHandle() { return St().resources; }
void AfxSetResourceHandle(HINSTANCE resources) { St().resources = resources; }

namespace win {

// dladdr finds the loaded module that contains the address and gives its base. Every address in
// one module leads to the same base, which makes it usable as the module's handle. Null means the
// address belongs to no module.
HINSTANCE ModuleResources(const void* addressInModule) {
    Dl_info info{};
    if (!addressInModule || !dladdr(addressInModule, &info) || !info.dli_fbase) return nullptr;
    return static_cast<HINSTANCE>(info.dli_fbase);
}

// The module set before is put back by the destructor, also when an exception leaves the scope.
// Nested scopes have to end in reverse order, or an older handle is restored too late.
ResourceScope::ResourceScope(HINSTANCE resources) : m_before(St().resources) { St().resources = resources; }
ResourceScope::~ResourceScope() { St().resources = m_before; }

}  // namespace win

// --- dialog items ----------------------------------------------------------------------------------

void CWnd::CheckDlgButton(int id, UINT check) { SendDlgItemMessage(id, BM_SETCHECK, check, 0); }

// The ids from firstId to lastId must be consecutive, both ends included. A checkId outside the
// range unchecks them all.
void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) {
    for (int id = firstId; id <= lastId; ++id) CheckDlgButton(id, id == checkId ? BST_CHECKED : BST_UNCHECKED);
}

// Returns the lowest checked id, or 0 when none is checked, so 0 cannot serve as an id here.
int CWnd::GetCheckedRadioButton(int firstId, int lastId) {
    for (int id = firstId; id <= lastId; ++id)
        if (IsDlgButtonChecked(id) == BST_CHECKED) return id;
    return 0;
}

UINT CWnd::IsDlgButtonChecked(int id) const {
    return static_cast<UINT>(::SendMessage(::GetDlgItem(m_hWnd, id), BM_GETCHECK, 0, 0));
}

void CWnd::SetDlgItemText(int id, std::string_view text) {
    if (CWnd* item = GetDlgItem(id)) item->SetWindowText(text);
}

std::string CWnd::GetDlgItemText(int id) const {
    const CWnd* item = GetDlgItem(id);
    return item ? item->GetWindowText() : std::string();
}

// For a missing control the buffer is still made an empty string, provided it has room for the
// null.
int CWnd::GetDlgItemText(int id, char* buffer, int size) const {
    const CWnd* item = GetDlgItem(id);
    if (!item) {
        if (buffer && size > 0) buffer[0] = '\0';
        return 0;
    }
    return item->GetWindowText(buffer, size);
}

// The same bits read in two ways: 0xFFFFFFFF is written as "-1" when signed and as "4294967295"
// when not.
void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
    SetDlgItemText(id, isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value));
}

// A result of 0 is either the number or a failure; only translated tells them apart, so it is set
// to TRUE at the very end.
UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
    if (translated) *translated = FALSE;
    const std::string text = GetDlgItemText(id);
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos) return 0;
    bool negative = false;
    // The character is compared first and then stepped over; a plus is accepted but leaves
    // negative false. Without isSigned a sign counts as a wrong character.
    if (isSigned && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    const std::size_t digits = i;
    long long v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        v = v * 10 + (text[i] - '0');
        // Tested after each digit, so v stays far below the limit of long long however long the
        // text is.
        if (v > 0xFFFFFFFFLL) return 0;  // too large
    }
    // No digit at all, or something other than blanks after them, is a failure: "12 " gives 12,
    // "12a" gives 0.
    if (i == digits || text.find_first_not_of(" \t", i) != std::string::npos) return 0;
    if (negative) v = -v;
    // The test above allows the unsigned range. "3000000000" gets past it but is too large here
    // when signed. A negative result such as -5 is returned as 0xFFFFFFFB, to be cast back to int.
    if (isSigned && (v > 0x7FFFFFFF || v < -0x80000000LL)) return 0;
    if (translated) *translated = TRUE;
    return static_cast<UINT>(v);
}

void CWnd::MapDialogRect(RECT* rect) const {
    if (!rect) return;
    int bx = LOWORD(GetDialogBaseUnits()), by = HIWORD(GetDialogBaseUnits());
    if (const DialogData* d = DataOf(m_hWnd); d && d->baseX) bx = d->baseX, by = d->baseY;
    // Subtracting 0.01 makes an exact half round down: 3 units at a base of 6 are 4.5 pixels, 4.49
    // after the subtraction, and so 4. CreateFromTemplate rounds the same way, so a rectangle
    // mapped here fits the controls placed there.
    auto mx = [bx](LONG v) { return static_cast<LONG>(std::lround(v * bx / 4.0 - 0.01)); };
    auto my = [by](LONG v) { return static_cast<LONG>(std::lround(v * by / 8.0 - 0.01)); };
    *rect = RECT{mx(rect->left), my(rect->top), mx(rect->right), my(rect->bottom)};
}

// A null ctl gives the first tab stop, or the last one when previous is set.
CWnd* CWnd::GetNextDlgTabItem(CWnd* ctl, BOOL previous) const {
    return FromHandle(NextTab(m_hWnd, ctl ? ctl->m_hWnd : nullptr, previous != 0));
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* ctl, BOOL previous) const {
    return ctl ? FromHandle(NextInGroup(ctl->m_hWnd, previous != 0)) : nullptr;
}

// --- CDialog -------------------------------------------------------------------------------------------

const CRuntimeClass CDialog::classCDialog = {"CDialog", &CWnd::classCWnd};
const CRuntimeClass* CDialog::GetRuntimeClass() const { return &CDialog::classCDialog; }

CDialog::CDialog() = default;

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_parentWnd(parent) {}

CDialog::~CDialog() = default;

// The one way to a dialog window, for modal and modeless runs alike: measure the font, work out
// the size and place, make the window hidden, then its controls, send WM_INITDIALOG, and only then
// show it. FALSE means there is no window at the end.
BOOL CDialog::CreateFromTemplate(const win::DialogTemplate& t, CWnd* parent, bool modal) {
    DWORD style = t.style;
    // A modal dialog needs a window of its own, even if its template describes an embedded page.
    if (modal) style = (style & ~WS_CHILD) | WS_POPUP;
    const bool child = (style & WS_CHILD) != 0;
    // The dialog font gives the dialog units: a quarter of its average
    // character width and an eighth of its height. They are measured in the
    // regular face of its size, the grid the templates were laid out on; the
    // faces of dialog templates are set condensed (draw::FaceOf), so that
    // their texts fit that grid as they did in the faces they were drawn with.
    const int pixels = -static_cast<int>(std::lround(t.fontPointSize * 96.0 / 72.0));
    auto font = std::make_unique<CFont>();
    font->CreateFont(pixels, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, t.fontFace);
    // Declared before the context it is selected into, so the context is destroyed first. It
    // serves the measuring only; the controls get the other font.
    CFont grid;
    grid.CreateFont(pixels, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "DejaVu Sans");
    CDC measure;
    measure.CreateCompatibleDC(nullptr);
    measure.SelectObject(&grid);
    TEXTMETRIC tm;
    measure.GetTextMetrics(&tm);
    // The 52 letters divided by 26 give twice the average width, and adding 1 before halving
    // rounds it. A width of 338 gives 13, then 14 / 2 = 7.
    const int baseX = (measure.GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz").cx / 26 + 1) / 2;
    const int baseY = tm.tmHeight;
    auto px = [baseX](int v) { return static_cast<int>(std::lround(v * baseX / 4.0 - 0.01)); };
    auto py = [baseY](int v) { return static_cast<int>(std::lround(v * baseY / 8.0 - 0.01)); };

    // The template gives the client area; the frame and caption come around it.
    Window probe;
    // FrameWidth takes a window, and there is none yet, so a stand-alone record with just the
    // styles is passed.
    probe.style = style;
    probe.exStyle = t.exStyle;
    const int f = FrameWidth(probe);
    // WS_CAPTION consists of two bits, one of which is WS_BORDER; comparing with the whole mask
    // keeps a plain border from counting as a caption.
    const int caption = (style & WS_CAPTION) == WS_CAPTION ? GetSystemMetrics(SM_CYCAPTION) : 0;
    const int width = px(t.cx) + 2 * f, height = py(t.cy) + 2 * f + caption;
    int x = px(t.x), y = py(t.y);
    // A top-level dialog is centred on its owner (or the screen's work area)
    // and kept on the work area, its caption first where it is too large.
    CRect screen(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)), work;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    if (win::CurrentBackend().ScreenArea(screen, work)) screen = work;
    // A template position of 0, 0 is taken as none given and centred like DS_CENTER. Any other
    // position is relative to the client area of the owner's top-level window, if there is an
    // owner.
    if (!child && ((style & DS_CENTER) || (t.x == 0 && t.y == 0))) {
        CRect around = screen;
        if (parent && parent->m_hWnd) ::GetWindowRect(TopLevelOf(parent->m_hWnd), &around);
        x = around.left + (around.Width() - width) / 2;
        y = around.top + (around.Height() - height) / 2;
    } else if (!child && parent && parent->m_hWnd) {
        CPoint o(0, 0);
        ::ClientToScreen(TopLevelOf(parent->m_hWnd), &o);
        x += o.x, y += o.y;
    }
    if (!child) {
        // The right edge is applied first and the left one last, so the left wins when the dialog
        // is too wide. With a work area from 0 to 800 and a width of 1000, x becomes at most -200
        // and then 0.
        x = std::max<int>(work.left, std::min<int>(x, work.right - width));
        y = std::max<int>(work.top, std::min<int>(y, work.bottom - height));
    }
    // WS_VISIBLE is held back so that the dialog does not appear before its controls exist and
    // OnInitDialog has filled them.
    const HWND h = CreateWindowFor(this, t.exStyle, WC_DIALOG, t.caption.c_str(), style & ~WS_VISIBLE, x, y, width,
                                   height, parent ? parent->m_hWnd : nullptr, 0, nullptr);
    if (!h) return FALSE;
    DialogData& d = EnsureData(h);
    d.baseX = baseX;
    d.baseY = baseY;
    // The handle is read before the move, after which font is empty.
    const HFONT hfont = *font;
    d.font = std::move(font);
    ::SendMessage(h, WM_SETFONT, reinterpret_cast<WPARAM>(hfont), FALSE);
    for (const win::DialogItem& item : t.items) {
        // hidden leaves out WS_VISIBLE and nothing else; the control exists and can be shown
        // later.
        const DWORD itemStyle = item.style | WS_CHILD | (item.hidden ? 0 : WS_VISIBLE);
        const HWND c = CreateWindowFor(nullptr, item.exStyle, item.className.c_str(), item.text.c_str(), itemStyle,
                                       px(item.x), py(item.y), px(item.cx), py(item.cy), h,
                                       static_cast<UINT_PTR>(static_cast<UINT>(item.id)), nullptr);
        if (!c) {
            // A control the template names cannot be made: no dialog.
            DestroyWindow();
            return FALSE;
        }
        ::SendMessage(c, WM_SETFONT, reinterpret_cast<WPARAM>(hfont), FALSE);
        // The class has to be compared too, as the low style bits mean something else for other
        // classes: in a static the value of BS_DEFPUSHBUTTON is SS_CENTER. With several default
        // buttons the last one counts.
        if ((itemStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON && item.className == WC_BUTTON)
            d.defId = static_cast<UINT>(item.id);
    }
    // WM_INITDIALOG is the only road to OnInitDialog; TRUE asks for the focus on the first control.
    const HWND first = NextTab(h, nullptr, false);
    // Zero as the answer means that the handler has placed the focus itself, and it is then left
    // there.
    const LRESULT focus = ::SendMessage(h, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), 0);
    // OnInitDialog may have destroyed the window, so the handle is looked up again before each
    // further use.
    if (!Find(h)) return FALSE;
    // A modeless dialog whose template lacks WS_VISIBLE stays hidden until its owner shows it.
    if (modal || (t.style & WS_VISIBLE)) ::ShowWindow(h, SW_SHOW);
    if (focus && first && Find(first)) FocusControl(first);
    return Find(h) ? TRUE : FALSE;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    // An object holds one window at a time; a second Create changes nothing.
    if (m_hWnd) return FALSE;
    m_templateId = templateId;
    m_parentWnd = parent;
    const win::DialogTemplate* t = win::FindDialogTemplate(templateId);
    // An id that is not registered gives a dialog from default values, without controls.
    const win::DialogTemplate empty;
    return CreateFromTemplate(t ? *t : empty, parent, false);
}

BOOL CDialog::CreateIndirect(const win::DialogTemplate& dialogTemplate, CWnd* parent) {
    if (m_hWnd) return FALSE;
    m_parentWnd = parent;
    return CreateFromTemplate(dialogTemplate, parent, false);
}

// Makes no window yet. The template is copied, so the caller's may go away before DoModal, which
// prefers this copy to the template id. A null parent keeps the one given to the constructor.
BOOL CDialog::InitModalIndirect(const win::DialogTemplate& dialogTemplate, CWnd* parent) {
    if (m_hWnd) return FALSE;
    m_modalIndirect = std::make_shared<const win::DialogTemplate>(dialogTemplate);
    if (parent) m_parentWnd = parent;
    return TRUE;
}

// Returns what EndModalLoop was given, or -1 if a window already exists or none could be made. The
// owner is disabled for the length of the run and enabled on both ways out.
INT_PTR CDialog::DoModal() {
    if (m_hWnd) return -1;
    const win::DialogTemplate* found =
        m_modalIndirect ? m_modalIndirect.get() : win::FindDialogTemplate(m_templateId);
    const win::DialogTemplate empty;
    const win::DialogTemplate& t = found ? *found : empty;
    // The owner: the parent's top-level window, else the active one; it is
    // disabled while the dialog runs.
    HWND owner = m_parentWnd && m_parentWnd->m_hWnd ? TopLevelOf(m_parentWnd->m_hWnd) : ::GetActiveWindow();
    // Only a run that disabled the owner enables it again. If it was disabled before, as by an
    // outer modal dialog, it stays so.
    const bool ownerWasEnabled = owner && ::IsWindowEnabled(owner);
    if (ownerWasEnabled) ::EnableWindow(owner, FALSE);
    // Set before the window is made, so that EndDialog called from OnInitDialog ends the run and
    // does not destroy the window under CreateFromTemplate.
    m_modalLoop = true;
    m_inModalRun = true;
    m_nModalResult = -1;
    if (!CreateFromTemplate(t, CWnd::FromHandle(owner), true)) {
        m_modalLoop = false;
        m_inModalRun = false;
        if (ownerWasEnabled && Find(owner)) ::EnableWindow(owner, TRUE);
        return -1;
    }
    const std::string byName = GetRuntimeClass()->m_lpszClassName;
    bool scripted = false;
    if (win::CurrentBackend().Interactive()) {
        RunModalLoop();
    } else {
        // Nobody to wait for: what the user does comes from the test's
        // script, else the dialog's default action; posted messages and
        // timers keep arriving meanwhile.
        win::PumpMessages();
        if (ContinueModal()) {
            win::test::ModalScript script;
            // A script under the class name goes before one under the template id.
            for (const std::string& k : {byName, Decimal(m_templateId)}) {
                auto it = St().modalScripts.find(k);
                if (it != St().modalScripts.end() && !it->second.empty()) {
                    // Taken off the queue before it runs, so a script that opens the same dialog
                    // again gets the next entry.
                    script = std::move(it->second.front());
                    it->second.pop_front();
                    break;
                }
            }
            scripted = static_cast<bool>(script);
            if (scripted)
                script(*this);
            else
                OnDefaultModalAction();
            if (ContinueModal()) win::PumpMessages();
            if (ContinueModal()) OnCancel();  // a run left open is cancelled
            // An OnCancel of a derived dialog may refuse to close; the run is ended here in any
            // case.
            if (ContinueModal()) EndModalLoop(IDCANCEL);
        }
    }
    const INT_PTR result = m_nModalResult;
    m_modalLoop = false;
    m_inModalRun = false;
    // The owner is enabled before the dialog is destroyed. Destroying first would leave the system
    // no enabled owner to activate, and another program's window could come to the front.
    if (ownerWasEnabled && Find(owner)) ::EnableWindow(owner, TRUE);
    if (m_hWnd) DestroyWindow();
    if (owner && Find(owner) && ::IsWindowVisible(owner)) ::SetActiveWindow(owner);
    // Runs that never got a window returned earlier and are not in the log.
    St().modalLog.push_back({byName, m_templateId, result, scripted});
    return result;
}

// In a modal run the window is only hidden, because DoModal is still waiting further up the stack
// and destroys it itself. A modeless dialog is destroyed at once, and result is not used.
void CDialog::EndDialog(int result) {
    if (m_inModalRun) {
        EndModalLoop(result);
        if (m_hWnd) ::ShowWindow(m_hWnd, SW_HIDE);
    } else {
        DestroyWindow();
    }
}

BOOL CDialog::ContinueModal() { return CWnd::ContinueModal(); }
void CDialog::EndModalLoop(int result) { CWnd::EndModalLoop(result); }

// Loads the members into the controls. TRUE lets CreateFromTemplate focus the first control; an
// override that sets the focus itself returns FALSE.
BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // When a check fails the dialog stays open, and CDataExchange::Fail has already put the focus
    // on the control concerned.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// The answer of OnInitDialog goes back through result to the SendMessage in CreateFromTemplate,
// which decides about the focus by it.
BOOL CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_INITDIALOG) {
        *result = OnInitDialog();
        return TRUE;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, result);
}

// Enter, Escape, WM_CLOSE and the buttons all send the same two commands, which end here. They are
// taken before the base class is asked, so OnOK and OnCancel are the places to change what they
// do.
BOOL CDialog::OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) {
    if (code == CN_COMMAND) {
        if (id == IDOK) {
            OnOK();
            return TRUE;
        }
        if (id == IDCANCEL) {
            OnCancel();
            return TRUE;
        }
    }
    return CWnd::OnCmdMsg(id, code, extra, handlerInfo);
}

// The base class gets the message first. After that only keyboard messages for this dialog or a
// window inside it go to the dialog manager; mouse and other messages are dispatched as usual.
BOOL CDialog::PreTranslateMessage(MSG* msg) {
    if (CWnd::PreTranslateMessage(msg)) return TRUE;
    if (!msg || msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST) return FALSE;
    if (msg->hwnd != m_hWnd && !::IsChild(m_hWnd, msg->hwnd)) return FALSE;
    return ::IsDialogMessage(m_hWnd, msg);
}

void CDialog::NextDlgCtrl() const { ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
void CDialog::PrevDlgCtrl() const { ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 1, 0); }

// The 1 in lParam marks wParam as a window handle; with 0 it would be read as a direction.
void CDialog::GotoDlgCtrl(CWnd* control) {
    if (control) ::SendMessage(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->m_hWnd), 1);
}

void CDialog::SetDefID(UINT id) { ::SendMessage(m_hWnd, DM_SETDEFID, id, 0); }
// The id is in the low word; the high word holds DC_HASDEFID, so the whole value must not be
// compared with an id.
DWORD CDialog::GetDefID() const { return static_cast<DWORD>(::SendMessage(m_hWnd, DM_GETDEFID, 0, 0)); }
