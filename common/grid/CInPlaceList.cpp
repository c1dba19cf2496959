// The in-place list of a combo-box cell and its edit part: creation with the
// dropped lines and width, the keys that end editing, a choice from the
// list, and the report to the grid.
#include "grid/CInPlaceList.h"

#include <algorithm>

#include "grid/CGridCtrl.h"

// Runs a combo box over one grid cell, from its creation until it deletes itself. The constructor
// fills and opens the list and acts on the key that opened it; later the ending keys reach
// LeaveWith, which records the key and gives the focus to the parent. That focus loss leads to
// EndEditing, through the edit part of an editable list and through the list itself when it is
// pick-only. EndEditing notifies the owner and posts the close, and PostNcDestroy deletes the
// object. A choice from the dropped list goes another way: OnChildNotify writes it to the grid at
// close-up.
IMPLEMENT_DYNAMIC(CComboEdit, CEdit)
IMPLEMENT_DYNAMIC(CInPlaceList, CComboBox)

namespace {

constexpr int kMinDroppedLines = 4;
constexpr int kMaxDroppedLines = 15;
constexpr int kMaxDroppedWidth_px = 200;

// Home and End are left out, so with Ctrl they still move the caret instead of ending the edit.
// The range test in the constructor does include them.
bool IsNavigationKey(UINT key) {
    return key == VK_PRIOR || key == VK_NEXT || key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN;
}

// The combo-box kinds are values in the two low bits, not separate flags: CBS_DROPDOWN is 2 and
// CBS_DROPDOWNLIST is 3, so both bits must be compared.
bool PickOnly(DWORD style) { return (style & 0x3) == CBS_DROPDOWNLIST; }

}  // namespace

// --- the edit part ------------------------------------------------------------------------------

CComboEdit::CComboEdit() = default;
CComboEdit::~CComboEdit() = default;

CWnd* CComboEdit::ListWindow() const {
    CWnd* owner = GetOwner();
    return owner ? owner : GetParent();
}

BOOL CComboEdit::PreTranslateMessage(MSG* msg) {
    if (msg->message == WM_KEYDOWN || msg->message == WM_KEYUP) {
        // Straight to the edit, past any dialog's key handling.
        ::TranslateMessage(msg);
        ::DispatchMessage(msg);
        // TRUE tells the message loop that the key is dealt with; otherwise it would be dispatched
        // a second time.
        return TRUE;
    }
    if (msg->message == WM_SYSCHAR) return TRUE;
    return CEdit::PreTranslateMessage(msg);
}

void CComboEdit::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    // With Ctrl held the list gets the key and leaves the cell with it; its OnKeyDown reads the
    // Ctrl state again. Without Ctrl the key keeps its usual effect in the edit.
    if (IsNavigationKey(key) && ::GetKeyState(VK_CONTROL) < 0 && GetDlgCtrlID() == static_cast<int>(CInPlaceList::kEditPartId)) {
        if (CWnd* list = ListWindow()) list->SendMessage(WM_KEYDOWN, key, static_cast<LPARAM>(MAKELONG(WORD(repeat), WORD(flags))));
        return;
    }
    Default();
}

void CComboEdit::OnKeyUp(UINT key, UINT repeat, UINT flags) {
    // These keys are handed on at their release; the list's OnKeyUp turns them into OnChar, which
    // ends the edit.
    if (key == VK_ESCAPE || key == VK_TAB || key == VK_RETURN) {
        if (CWnd* list = ListWindow()) list->SendMessage(WM_KEYUP, key, static_cast<LPARAM>(MAKELONG(WORD(repeat), WORD(flags))));
        return;
    }
    Default();
}

void CComboEdit::OnKillFocus(CWnd*) {
    Default();
    // For an editable list this is where editing ends, since the list's own OnKillFocus reports
    // only for a pick-only one.
    if (auto* list = dynamic_cast<CInPlaceList*>(ListWindow())) list->EndEditing();
}

// --- the list -------------------------------------------------------------------------------------

CInPlaceList::CInPlaceList(CGridCtrl* grid, CRect rect, DWORD style, UINT id, int row, int column,
                           COLORREF textColour, COLORREF backColour, const std::vector<std::string>& options,
                           const std::string& initialText, UINT firstCharacter)
    : m_initialText(initialText),
      m_row(row),
      m_column(column),
      m_textColour(textColour),
      m_backColour(backColour),
      m_grid(grid),
      m_style(style) {
    // Two options still give 4 lines, 9 give 9, and 30 give 15 with the rest reached by scrolling.
    m_droppedLines = std::min(std::max(kMinDroppedLines, static_cast<int>(options.size())), kMaxDroppedLines);
    const int cellHeight = rect.Height();
    // The height given to a combo box at creation includes its dropped part. A cell 20 pixels high
    // with 4 lines adds 80 pixels and the height of a scroll bar.
    rect.bottom += ::GetSystemMetrics(SM_CYHSCROLL) + m_droppedLines * cellHeight;
    if (!Create(style | WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | CBS_AUTOHSCROLL, rect, grid, id)) return;

    for (const std::string& option : options) AddString(option.c_str());
    SetFont(grid->GetFont());
    // Index -1 sets the height of the closed field, not of the entries, so that it fits the cell;
    // the minimum of 1 covers a cell without height.
    SetItemHeight(-1, static_cast<UINT>(std::max(cellHeight, 1)));
    SetDroppedWidth(static_cast<UINT>(MeasureDroppedWidth()));
    SetHorizontalExtent(0);
    if (SelectString(-1, initialText.c_str()) == CB_ERR) SetWindowText(initialText);
    // Dropped only after the entry is selected, because CBN_DROPDOWN records the current selection
    // as the one a cancel is compared with.
    ShowDropDown(TRUE);

    if (PickOnly(style)) {
        SetFocus();
        return;
    }
    // A pick-only list has no edit child, hence the return above. Here the edit is subclassed
    // before it gets the focus, so that CComboEdit sees its keys and its focus loss.
    m_edit.SubclassDlgItem(kEditPartId, this);
    SetFocus();
    const int length = static_cast<int>(GetWindowText().size());
    if (firstCharacter == VK_LBUTTON || firstCharacter == VK_RETURN) {
        SetEditSel(length, -1);
    } else if (firstCharacter == VK_BACK) {
        SetEditSel(length, -1);
        SendMessage(WM_CHAR, VK_BACK);
    } else if (firstCharacter == VK_TAB || (firstCharacter >= VK_PRIOR && firstCharacter <= VK_DOWN)) {
        // Tab (the Enter replacement that carried the edit here) only selects:
        // sent on, it would end this edit at once and open the next for ever.
        SetEditSel(0, -1);
    } else {
        SetEditSel(0, -1);
        SendMessage(WM_CHAR, firstCharacter);
    }
}

CInPlaceList::~CInPlaceList() = default;

// The object must therefore come from new, and no member may be used once the window is destroyed.
void CInPlaceList::PostNcDestroy() { delete this; }

// Each option counts with the arrow's width, and one "0" is added at the end: a widest text of 60,
// an arrow of 17 and a "0" of 6 give 83 pixels, while a text of 250 is cut to 200. Without a
// device context the result is 0.
int CInPlaceList::MeasureDroppedWidth() {
    CDC* dc = GetDC();
    if (!dc) return 0;
    CFont* old = dc->SelectObject(GetFont());
    const int arrow = ::GetSystemMetrics(SM_CXVSCROLL);
    int widest = 0;
    for (int i = 0; i < GetCount(); ++i)
        widest = std::max(widest, static_cast<int>(dc->GetTextExtent(GetLBText(i)).cx) + arrow);
    widest += dc->GetTextExtent("0").cx;
    dc->SelectObject(old);
    ReleaseDC(dc);
    return std::min(widest, kMaxDroppedWidth_px);
}

void CInPlaceList::EndEditing() {
    GridNotifyInfo info;
    info.hdr.hwndFrom = m_hWnd;
    info.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    info.hdr.code = static_cast<UINT>(grid::kEndEdit);
    info.item.row = m_row;
    info.item.column = m_column;
    info.item.mask = grid::kItemText | grid::kItemData;
    info.item.data = static_cast<LPARAM>(m_lastKey);
    if (m_hWnd) info.item.text = GetWindowText();
    // Cleared before the report goes out, so that a later report does not repeat this key.
    m_lastKey = 0;
    const HWND self = m_hWnd;
    CWnd* owner = GetOwner();
    if (!owner) owner = GetParent();
    if (owner && owner->m_hWnd)
        owner->SendMessage(WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info));
    // Only locals are used after the notification, because its handler may have destroyed the
    // window and this object with it. The close is posted, not sent: the call may come from a
    // handler of m_edit, a member that would be deleted while still running.
    if (::IsWindow(self)) ::PostMessage(self, WM_CLOSE, 0, 0);
}

void CInPlaceList::LeaveWith(UINT key) {
    // The key must be stored first: SetFocus runs the kill-focus handlers before it returns, and
    // EndEditing reads m_lastKey there.
    m_lastKey = key;
    if (CWnd* parent = GetParent()) parent->SetFocus();
}

void CInPlaceList::OnChar(UINT character, UINT, UINT) {
    if (character == VK_ESCAPE) {
        // The text goes back before the focus moves, since EndEditing reports what the window
        // shows at that moment.
        SetWindowText(m_initialText);
        LeaveWith(VK_ESCAPE);
        return;
    }
    if (character == VK_TAB || character == VK_RETURN) {
        // Tab is reported as Return too, so the grid cannot tell the two apart.
        LeaveWith(VK_RETURN);
        return;
    }
    Default();
}

void CInPlaceList::OnKeyUp(UINT key, UINT, UINT) {
    // The edit part of an editable list hands on the keys that end editing
    // as WM_KEYUP (a pick-only list has ended at their character already).
    if (!PickOnly(m_style) && (key == VK_ESCAPE || key == VK_TAB || key == VK_RETURN)) {
        OnChar(key, 1, 0);
        return;
    }
    Default();
}

void CInPlaceList::OnKeyDown(UINT key, UINT, UINT) {
    if (IsNavigationKey(key) && (m_exitOnArrows || ::GetKeyState(VK_CONTROL) < 0)) {
        LeaveWith(key);
        return;
    }
    Default();
}

void CInPlaceList::OnKillFocus(CWnd* newWnd) {
    Default();
    // In an editable list the focus also passes from the list to its own edit part, which must not
    // end the edit.
    if (newWnd != this && PickOnly(m_style)) EndEditing();
}

void CInPlaceList::OnRButtonUp(UINT flags, CPoint point) {
    if (!m_grid) return;
    MapWindowPoints(m_grid, &point, 1);
    m_grid->OnRButtonUp(flags, point);
}

UINT CInPlaceList::OnGetDlgCode() { return DLGC_WANTALLKEYS; }

BOOL CInPlaceList::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message != WM_COMMAND) return CComboBox::OnChildNotify(message, wParam, lParam, result);
    switch (HIWORD(wParam)) {
        case CBN_DROPDOWN:
            m_cancelled = false;
            m_selectionAtDrop = GetCurSel();
            SetDroppedWidth(static_cast<UINT>(MeasureDroppedWidth()));
            return TRUE;
        // Escape on the open list cancels the choice: the list has gone back
        // to the entry it had when it dropped, and nothing is chosen. A list
        // that loses the focus with another entry picked keeps that choice.
        case CBN_SELENDCANCEL:
            // Dropped at entry 2 and cancelled at 2, the close-up below writes nothing; cancelled
            // with entry 5 current, it still stores entry 5.
            m_cancelled = GetCurSel() == m_selectionAtDrop;
            return TRUE;
        case CBN_CLOSEUP: {
            if (m_cancelled) {
                m_cancelled = false;
                return TRUE;
            }
            if (!m_grid || !::IsWindow(m_grid->m_hWnd)) return TRUE;
            const int selected = GetCurSel();
            if (selected == CB_ERR) return TRUE;
            // The text is stored before the grid is told, so that OnComboSelChanged can already
            // find the new value in the cell.
            m_grid->SetTextAt(m_row, m_column, GetLBText(selected).c_str());
            m_grid->OnComboSelChanged(m_row, m_column, selected);
            return TRUE;
        }
        default: return CComboBox::OnChildNotify(message, wParam, lParam, result);
    }
}

HBRUSH CInPlaceList::CtlColor(CDC*, UINT) { return nullptr; }
