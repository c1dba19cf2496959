// In-place editing of the grid: beginning an edit with the parent's consent,
// taking the edited text back, going on in the next cell, texts set on the
// user's behalf, and callback mode, in which the parent supplies the cells.
#include "grid/CGridCtrl.h"
#include "win/InputChange.h"

namespace {

// The request record and the cell that callback mode fills for each read;
// both are reused, so a supplied cell is valid until the next request.
GridNotifyInfo& CallbackRequest() {
    static GridNotifyInfo request;
    return request;
}

// The cell is shared between grids as well as between reads, so SupplyCell has to set the grid and
// the position anew for each request.
CGridCell& CallbackCell() {
    static CGridCell cell;
    return cell;
}

// The keys that carry an edit on into the next cell.
bool MovesOn(UINT key) { return key == VK_TAB || (key >= VK_PRIOR && key <= VK_DOWN); }

}  // namespace

// --- editing --------------------------------------------------------------------------------------

void CGridCtrl::OnEditCell(int row, int column, CPoint point, UINT character) {
    m_titleTip.HideTip();
    if (!IsValidCell(row, column) || !CanEditCell(row, column)) return;
    // Scrolling comes before GetCellBounds, because the editor opens in the bounds measured there
    // and a later scroll would put them out of date.
    ScrollCellIntoView(row, column);
    CRect bounds;
    if (!IsCellOnScreen(row, column) || !GetCellBounds(row, column, &bounds)) return;
    // A negative reply refuses the edit. The cell object is looked up only afterwards, as the
    // parent's handler runs in between.
    if (SendNotification(row, column, grid::kBeginEdit) < 0) return;
    if (CGridCellBase* cell = GetCellObject(row, column))
        cell->BeginEditing(row, column, bounds, point, grid::kInPlaceEditorId, character);
}

// Writes the new text into the cell first and asks afterwards, so AcceptEditAt and the parent's
// handler find it in the grid; if either refuses, the old text is put back. An unchanged text asks
// nobody, but EditingEnded is still called.
void CGridCtrl::OnEndEditCell(int row, int column, std::string text) {
    const std::string old = GetTextAt(row, column);
    if (text != old) {
        SetTextAt(row, column, text.c_str());
        if (AcceptEditAt(row, column, text.c_str()) && SendNotification(row, column, grid::kEndEdit) >= 0) {
            SetModifiedAt(TRUE, row, column);
            RepaintCell(row, column);
            if (m_hWnd) win::input::PersonChangedInput(m_hWnd);
        } else {
            SetTextAt(row, column, old.c_str());  // the cell stays marked modified
        }
    }
    if (CGridCellBase* cell = GetCellObject(row, column)) cell->EditingEnded();
}

// Stores the text through OnEndEditCell, then lets m_stayInCell choose between reopening the same
// cell and moving on by the closing key. The flag is cleared first, so that only a request made
// during this call counts.
LRESULT CGridCtrl::OnEndInPlaceEdit(const GridNotifyInfo* info) {
    if (!m_hWnd || m_destroying || !info) return 0;
    m_stayInCell = FALSE;
    OnEndEditCell(info->item.row, info->item.column, info->item.text);
    if (m_stayInCell) {
        // A refused text: the person types again where it was refused.
        m_stayInCell = FALSE;
        // Checked again, since handlers run by OnEndEditCell may have closed the window or removed
        // the row.
        if (m_hWnd && !m_destroying && IsWindowVisible() && IsValidCell(info->item.row, info->item.column)) {
            SetFocus();
            MoveFocusTo(info->item.row, info->item.column);
            OnEditCell(info->item.row, info->item.column, CPoint(-1, -1), VK_LBUTTON);
        }
        return 0;
    }
    // The editor reports the key that closed it in item.data. Return is exchanged for
    // m_enterReplacement, which is then used without passing MovesOn.
    UINT key = static_cast<UINT>(info->item.data);
    if (key == VK_RETURN)
        key = m_enterReplacement;
    else if (!MovesOn(key))
        return 0;  // Escape, or the focus went elsewhere
    // KeyDownStep changes m_focusCell, so the edit must be opened after it: Tab in cell (2,3)
    // moves the focus to (2,4) if that cell takes input, and the edit goes on there.
    KeyDownStep(key);
    OnEditCell(m_focusCell.row, m_focusCell.column, CPoint(-1, -1), key);
    return 0;
}

BOOL CGridCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    // Both the control id and the code must match, because the cast below relies on the longer
    // GridNotifyInfo record standing behind the header.
    if (hdr && hdr->idFrom == grid::kInPlaceEditorId && static_cast<int>(hdr->code) == grid::kEndEdit) {
        *result = OnEndInPlaceEdit(reinterpret_cast<const GridNotifyInfo*>(lParam));
        return TRUE;
    }
    return CWnd::OnNotify(wParam, lParam, result);
}

// Changes a text without opening an editor, yet puts the same two questions to the parent as an
// edit does, before and after the change. A null text counts as an empty one.
void CGridCtrl::SetTextByUser(int row, int column, const char* text) {
    if (!CanEditCell(row, column) || SendNotification(row, column, grid::kBeginEdit) < 0) return;
    const std::string old = GetTextAt(row, column);
    const std::string now = text ? text : "";
    if (now == old) return;
    SetTextAt(row, column, now.c_str());
    if (AcceptEditAt(row, column, now.c_str()) && SendNotification(row, column, grid::kEndEdit) >= 0) {
        SetModifiedAt(TRUE, row, column);
        RepaintCell(row, column);
        if (m_hWnd) win::input::PersonChangedInput(m_hWnd);
    } else {
        SetTextAt(row, column, old.c_str());
    }
}

void CGridCtrl::ClearCellsText(int minRow, int minColumn, int maxRow, int maxColumn) {
    for (int row = minRow; row <= maxRow; ++row) {
        // The bounds are inclusive. Hidden rows and columns have size 0 and keep their texts, so
        // nothing is erased that the person cannot see.
        if (GetRowHeight(row) <= 0) continue;
        for (int column = minColumn; column <= maxColumn; ++column)
            if (GetColumnWidth(column) > 0) SetTextByUser(row, column, "");
    }
    RefreshAll();
}

// --- callback mode ----------------------------------------------------------------------------------

void CGridCtrl::SetCallbackMode(BOOL on) {
    // The cells go both when the mode is switched on and when it is switched off. Switching off
    // does not bring back the settings changed below; the caller has to set them again.
    RemoveAll();
    m_callbackMode = on;
    if (!on) return;
    m_editable = FALSE;
    m_sortOnHeaderClick = FALSE;
    m_fitScope = grid::kFitFixedRows;
    m_fixedRowSelectsColumns = FALSE;
    m_fixedColumnSelectsRows = FALSE;
}

// Asks the owner, or the parent if there is no owner. With no window to ask, the result is 0 and
// the request keeps the values it came with.
LRESULT CGridCtrl::RequestCellData(GridNotifyInfo* request) {
    if (!m_hWnd || !request) return 0;
    request->hdr.hwndFrom = m_hWnd;
    request->hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    request->hdr.code = static_cast<UINT>(grid::kCellDataRequest);
    CWnd* target = GetOwner();
    if (!target) target = GetParent();
    if (!target || !target->m_hWnd) return 0;
    return target->SendMessage(WM_NOTIFY, request->hdr.idFrom, reinterpret_cast<LPARAM>(request));
}

LRESULT CGridCtrl::SendCacheHint(const CCellBlock& block) {
    if (!m_hWnd) return 0;
    // The record can live on the stack because SendMessage returns only after the hint is handled;
    // a receiver must copy the block, not keep its address.
    GridCacheHint hint;
    hint.hdr.hwndFrom = m_hWnd;
    hint.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    hint.hdr.code = static_cast<UINT>(grid::kCacheHint);
    hint.block = block;
    CWnd* target = GetOwner();
    if (!target) target = GetParent();
    if (!target || !target->m_hWnd) return 0;
    return target->SendMessage(WM_NOTIFY, hint.hdr.idFrom, reinterpret_cast<LPARAM>(&hint));
}

CGridCellBase* CGridCtrl::SupplyCell(int row, int column) const {
    auto* self = const_cast<CGridCtrl*>(this);
    const CGridDefaultCell& defaults = self->DefaultCellFor(row, column);
    GridNotifyInfo& request = CallbackRequest();
    GridItemInfo& item = request.item;
    // Clears what the previous request left behind, then fills in the defaults, so the parent
    // needs to set only what differs.
    item = GridItemInfo{};
    item.row = row;
    item.column = column;
    item.mask = static_cast<UINT>(-1);
    item.format = defaults.GetFormat();
    item.image = defaults.GetImage();
    item.backColour = defaults.GetBackColour();
    item.textColour = defaults.GetTextColour();
    item.data = defaults.GetData();
    if (const LOGFONT* font = defaults.GetFont()) item.font = *font;
    item.margin = defaults.GetMargin();
    item.text.clear();
    // The flags add up: with one fixed row and one fixed column, cell (0,0) gets kStateFixed
    // together with both the row and the column flag.
    item.state = IsSelectedAt(row, column) ? grid::kStateSelected : 0;
    if (row < m_fixedRows) item.state |= grid::kStateFixed | grid::kStateFixedRow;
    if (column < m_fixedColumns) item.state |= grid::kStateFixed | grid::kStateFixedColumn;
    if (CCellID(row, column) == m_focusCell) item.state |= grid::kStateFocused;

    // A registered callback takes the place of the notification; the two are not combined.
    if (m_cellDataCallback)
        m_cellDataCallback(&request, m_callbackParameter);
    else
        self->RequestCellData(&request);

    CGridCell& cell = CallbackCell();
    cell.SetGrid(self);
    cell.SetPosition(row, column);
    // The state is read back from the request, so the parent's changes to it count as much as its
    // text or colours.
    cell.SetState(item.state);
    cell.SetFormat(item.format);
    cell.SetImage(item.image);
    cell.SetBackColour(item.backColour);
    cell.SetTextColour(item.textColour);
    cell.SetData(item.data);
    cell.SetFont(&item.font);
    cell.SetMargin(item.margin);
    cell.SetText(item.text.c_str());
    return &cell;
}
