// The in-place edit: how it starts from the first character, the keys that
// end it, widening to its text, and the report to the grid.
#include "grid/CInPlaceEdit.h"

#include <algorithm>

#include "grid/CGridCtrl.h"

IMPLEMENT_DYNAMIC(CInPlaceEdit, CEdit)

namespace {

// Set while an in-place edit reports its end (one for all of them).
bool g_ending = false;

bool IsNavigationKey(UINT key) { return key >= VK_PRIOR && key <= VK_DOWN; }

}  // namespace

CInPlaceEdit::CInPlaceEdit(CGridCtrl* grid, const CRect& rect, DWORD style, UINT id, int row, int column,
                           const std::string& initialText, UINT firstCharacter)
    : m_row(row), m_column(column), m_grid(grid), m_initialText(initialText), m_rect(rect) {
    if (!Create(style | WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, rect, grid, id)) return;
    SetFont(grid->GetFont());
    SetWindowText(initialText);
    SetFocus();
    const int length = static_cast<int>(initialText.size());
    // A key that opens the editor without typing leaves the cell's value to
    // be replaced, also by a click that chooses the cell after it.
    m_openedByKey = firstCharacter == VK_RETURN || firstCharacter == VK_TAB || firstCharacter == VK_SPACE ||
                    IsNavigationKey(firstCharacter);
    if (firstCharacter == VK_LBUTTON || firstCharacter == VK_RETURN) {
        SetSel(length, -1);
    } else if (firstCharacter == VK_BACK) {
        SetSel(length, -1);
        SendMessage(WM_CHAR, VK_BACK);
    } else if (firstCharacter == VK_TAB || firstCharacter == VK_SPACE || IsNavigationKey(firstCharacter)) {
        SetSel(0, -1);
    } else {
        // Typing replaces the text. The key that opened the editor is taken
        // at once: posted, it could come after the keys typed behind it,
        // which reach the editor straight from the screen ("45" read "54").
        SetSel(0, -1);
        SendMessage(firstCharacter > 127 ? WM_IME_CHAR : WM_CHAR, firstCharacter);
    }
}

CInPlaceEdit::~CInPlaceEdit() = default;

void CInPlaceEdit::PostNcDestroy() { delete this; }

BOOL CInPlaceEdit::PreTranslateMessage(MSG* msg) {
    if (msg->message == WM_SYSCHAR) return TRUE;
    return CEdit::PreTranslateMessage(msg);
}

void CInPlaceEdit::LeaveWith(UINT key) {
    m_lastKey = key;
    // The grid takes the focus; the kill-focus step ends the edit and this
    // object is gone afterwards.
    if (CWnd* parent = GetParent()) parent->SetFocus();
}

void CInPlaceEdit::OnChar(UINT character, UINT, UINT) {
    m_openedByKey = FALSE;
    if (character == VK_ESCAPE) {
        SetWindowText(m_initialText);
        LeaveWith(character);
        return;
    }
    if (character == VK_TAB || character == VK_RETURN) {
        LeaveWith(character);
        return;
    }
    Default();

    // The window widens to its text (plus two spaces), up to the grid's right edge.
    CDC* dc = GetDC();
    if (!dc) return;
    CFont* old = dc->SelectObject(GetFont());
    const CSize size = dc->GetTextExtent(GetWindowText() + "  ");
    dc->SelectObject(old);
    ReleaseDC(dc);
    if (size.cx <= m_rect.Width()) return;
    CRect parentClient;
    GetParent()->GetClientRect(&parentClient);
    m_rect.right = std::min(m_rect.left + size.cx, parentClient.right);
    MoveWindow(m_rect, TRUE);
}

void CInPlaceEdit::OnKeyDown(UINT key, UINT, UINT) {
    m_openedByKey = FALSE;
    const bool ctrl = ::GetKeyState(VK_CONTROL) < 0;
    if (key == VK_UP || key == VK_DOWN ||
        ((key == VK_PRIOR || key == VK_NEXT || key == VK_LEFT || key == VK_RIGHT) && (m_exitOnArrows || ctrl))) {
        LeaveWith(key);
        return;
    }
    Default();
}

void CInPlaceEdit::OnKillFocus(CWnd*) {
    Default();
    EndEditing();
}

void CInPlaceEdit::OnLButtonDown(UINT, CPoint) {
    if (m_openedByKey) {
        // The click chooses the cell whose editor a key has just opened (its
        // value "0.00" selected): the value is replaced by what is typed, never
        // typed into where the click placed the caret ("40" made "400.00").
        m_openedByKey = FALSE;
        SetFocus();
        SetSel(0, -1);
        return;
    }
    Default();
}

UINT CInPlaceEdit::OnGetDlgCode() { return DLGC_WANTALLKEYS; }

void CInPlaceEdit::OnRButtonUp(UINT flags, CPoint point) {
    if (!m_grid) return;
    MapWindowPoints(m_grid, &point, 1);
    m_grid->OnRButtonUp(flags, point);
}

void CInPlaceEdit::EndEditing() {
    if (g_ending) return;
    g_ending = true;
    GridNotifyInfo info;
    info.hdr.hwndFrom = m_hWnd;
    info.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    info.hdr.code = static_cast<UINT>(grid::kEndEdit);
    info.item.row = m_row;
    info.item.column = m_column;
    info.item.mask = grid::kItemText | grid::kItemData;
    info.item.data = static_cast<LPARAM>(m_lastKey);
    if (m_hWnd) info.item.text = GetWindowText();
    const HWND self = m_hWnd;
    CWnd* owner = GetOwner();
    if (!owner) owner = GetParent();
    if (owner && owner->m_hWnd)
        owner->SendMessage(WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info));
    // The report may have closed the window already; closing it deletes this object.
    if (::IsWindow(self)) ::SendMessage(self, WM_CLOSE, 0, 0);
    g_ending = false;
}
