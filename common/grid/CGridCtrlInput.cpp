// The grid's keys and mouse: moving the focus cell by keys, the mouse-action
// state machine (selecting, sizing rows and columns by their borders,
// pending edits and drags), the selection timer, header clicks, the cursor
// and the right button.
#include <algorithm>

#include "grid/CGridCtrl.h"

namespace {

// GetKeyState sets the high bit of its SHORT result while the key is down, which makes the value
// negative.
bool Held(int key) { return ::GetKeyState(key) < 0; }

void SetStandardCursor(UINT_PTR id) { ::SetCursor(::LoadCursor(nullptr, id)); }

// Inverts the sizing tracker (a band two pixels wide or high) on the window.
void InvertBand(CWnd* wnd, const CRect& band) {
    CDC* dc = wnd->GetDC();
    if (!dc) return;
    // Inverting the same rectangle twice restores the pixels, so drawing and erasing are one call.
    // Every band drawn must be inverted once more at exactly the same place, or a stripe stays on
    // the window.
    dc->InvertRect(&band);
    wnd->ReleaseDC(dc);
}

// Shows the hourglass for the length of a scope and puts the former cursor back on leaving it.
// Copying is disabled so that the restoring happens once.
class WaitCursor {
public:
    WaitCursor() : m_old(::SetCursor(::LoadCursor(nullptr, IDC_WAIT))) {}
    ~WaitCursor() { ::SetCursor(m_old); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    HCURSOR m_old;
};

}  // namespace

// --- keys -------------------------------------------------------------------------------------------

UINT CGridCtrl::OnGetDlgCode() {
    // Tells a dialog which keys the grid keeps. Tab is claimed only when the grid handles it and
    // Ctrl is up, so Ctrl+Tab stays with the dialog.
    UINT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
    if (m_tabHandled && !Held(VK_CONTROL)) code |= DLGC_WANTTAB;
    return code;
}

void CGridCtrl::OnKeyDown(UINT key, UINT, UINT) { KeyDownStep(key); }

// Works out the target cell in next, then selects, moves the focus and scrolls if next differs
// from the focus cell. OnKeyDown calls it for typed keys and OnEndInPlaceEdit for the key that
// closed an editor.
void CGridCtrl::KeyDownStep(UINT key) {
    // Default processing only for a real key message (the step also runs for
    // the key that ended an edit).
    auto defaultProcessing = [this] {
        if (m_current.message == WM_KEYDOWN) Default();
    };
    if (!IsValidCell(m_focusCell)) {
        defaultProcessing();
        return;
    }
    const bool ctrl = Held(VK_CONTROL);
    const bool shift = Held(VK_SHIFT);
    // The clipboard commands do not return: a letter then reaches the default case of the second
    // switch and ends there, while Ctrl+Home and Ctrl+End pass through here untouched and are
    // handled below.
    if (ctrl) {
        switch (key) {
            case VK_INSERT:
            case 'C': OnEditCopy(); break;
            case 'A': OnEditSelectAll(); break;
            case 'V': OnEditPaste(); break;
            case 'X': OnEditCut(); break;
            default: break;
        }
    }
    if (shift && key == VK_INSERT) {
        OnEditPaste();
        defaultProcessing();
        return;
    }

    CCellID next = m_focusCell;
    bool hScrolled = false;
    bool vScrolled = false;
    // A step to the next cell accepting input, else to the next shown one.
    auto step = [this](int rowStep, int columnStep) {
        CCellID found;
        if (!StepCell(m_focusCell, rowStep, columnStep, found, TRUE))
            StepCell(m_focusCell, rowStep, columnStep, found, FALSE);
        return found;
    };
    switch (key) {
        case VK_TAB: {
            // When OnTabOut takes the key, the focus cell stays as it is and OnCellKeyDown is not
            // called.
            if (m_tabHandOver && OnTabOut(m_focusCell.row, m_focusCell.column, shift ? TRUE : FALSE)) return;
            next = step(0, shift ? -1 : 1);
            break;
        }
        case VK_RIGHT:
        // Only the column is taken from the found cell, and only the row for the vertical keys, so
        // an arrow key changes a single coordinate.
        case VK_LEFT: next.column = step(0, key == VK_RIGHT ? 1 : -1).column; break;
        case VK_DOWN:
        case VK_UP: next.row = step(key == VK_DOWN ? 1 : -1, 0).row; break;
        case VK_SPACE:
            if (CGridCellBase* cell = GetCellObject(m_focusCell.row, m_focusCell.column)) cell->HandleSpaceKey();
            defaultProcessing();
            return;
        case VK_PRIOR:
        case VK_NEXT: {
            // The focus moves by as many rows as the page scroll really moved the view. If the
            // first visible row goes from 10 to 30, a focus in row 12 goes to row 32, capped at
            // the last row. If nothing scrolled, the focus jumps to the first unfixed or the last
            // row.
            const int before = GetFirstVisibleCell().row;
            SendMessage(WM_VSCROLL, key == VK_PRIOR ? SB_PAGEUP : SB_PAGEDOWN);
            vScrolled = true;
            const int moved = GetFirstVisibleCell().row - before;
            if (key == VK_PRIOR)
                next.row = moved != 0 ? std::max(m_focusCell.row + moved, m_fixedRows) : m_fixedRows;
            else
                next.row = moved != 0 ? std::min(m_focusCell.row + moved, m_rows - 1) : m_rows - 1;
            break;
        }
        case VK_END: {
            if (ctrl) {
                SendMessage(WM_VSCROLL, SB_BOTTOM);
                SendMessage(WM_HSCROLL, SB_RIGHT);
                next.row = m_rows - 1;
                vScrolled = true;
            } else {
                SendMessage(WM_HSCROLL, SB_RIGHT);
            }
            // Steps back over hidden columns. With eight columns, one of them fixed, and columns 6
            // and 7 hidden, End lands on column 5.
            next.column = m_columns - 1;
            while (GetColumnWidth(next.column) == 0 && next.column > m_fixedColumns + 1) --next.column;
            while (next.row > m_fixedRows + 1 && GetRowHeight(next.row) == 0) --next.row;
            hScrolled = true;
            break;
        }
        case VK_HOME: {
            if (ctrl) {
                SendMessage(WM_VSCROLL, SB_TOP);
                SendMessage(WM_HSCROLL, SB_LEFT);
                next.row = m_fixedRows;
                vScrolled = true;
            } else {
                SendMessage(WM_HSCROLL, SB_LEFT);
            }
            // Starts at the first unfixed column and steps forward over hidden ones. The row loop
            // also runs without Ctrl, but then it starts from the focus row.
            next.column = m_fixedColumns;
            while (GetColumnWidth(next.column) == 0 && next.column < m_columns - 1) ++next.column;
            while (GetRowHeight(next.row) == 0 && next.row < m_rows - 1) ++next.row;
            hScrolled = true;
            break;
        }
        case VK_DELETE: ClearSelectedText(); break;
        // F2 and Delete leave next equal to the focus cell, so the block below is skipped and only
        // OnCellKeyDown follows.
        case VK_F2: OnEditCell(m_focusCell.row, m_focusCell.column, CPoint(-1, -1), VK_LBUTTON); break;
        default: defaultProcessing(); return;
    }

    if (next != m_focusCell) {
        // While a mouse selection is running, the keys come from AutoScrollStep, which extends the
        // selection itself. The anchor and the mode of that selection must then stay untouched,
        // and only the focus moves.
        if (m_mouseMode == grid::kMouseNothing) {
            m_rememberedSelection.clear();
            // ExtendSelection is given just a cell, so the mode is set around the call to tell
            // rows from cells, and is reset before the focus moves.
            m_mouseMode = m_rowSelectMode ? grid::kMouseSelectRows : grid::kMouseSelectCells;
            // With Shift held the anchor stays and the selection grows from it. Shift+Tab is
            // excepted, because there Shift only reverses the direction.
            if (!shift || key == VK_TAB) m_selectionAnchor = next;
            SendNotification(next.row, next.column, grid::kSelectionChanging);
            ExtendSelection(next);
            SendNotification(next.row, next.column, grid::kSelectionChanged);
            m_mouseMode = grid::kMouseNothing;
        }
        MoveFocusTo(next.row, next.column);
        // One line step goes through the scroll handlers in the direction of the key;
        // ScrollCellIntoView then covers whatever distance is left.
        if (!IsCellOnScreen(next.row, next.column)) {
            switch (key) {
                case VK_TAB:
                    SendMessage(WM_HSCROLL, shift ? SB_LINELEFT : SB_LINERIGHT);
                    hScrolled = true;
                    break;
                case VK_LEFT:
                case VK_RIGHT:
                    SendMessage(WM_HSCROLL, key == VK_LEFT ? SB_LINELEFT : SB_LINERIGHT);
                    hScrolled = true;
                    break;
                case VK_UP:
                case VK_DOWN:
                    SendMessage(WM_VSCROLL, key == VK_UP ? SB_LINEUP : SB_LINEDOWN);
                    vScrolled = true;
                    break;
                default: break;
            }
            ScrollCellIntoView(next);
            Invalidate();
        }
        ScrollCellIntoView(next);
        // SB_ENDSCROLL closes the scrolling requests sent above, as a scroll bar does when it is
        // released.
        if (hScrolled) SendMessage(WM_HSCROLL, SB_ENDSCROLL);
        if (vScrolled) SendMessage(WM_VSCROLL, SB_ENDSCROLL);
    }
    OnCellKeyDown(next.row, next.column, key);
}

void CGridCtrl::OnChar(UINT character, UINT, UINT) {
    // Typing a character opens the editor with it. Ctrl combinations arrive as control characters
    // and are kept out, as is Escape; Tab is kept out where KeyDownStep has already used it to
    // move.
    if (!Held(VK_CONTROL) && m_mouseMode == grid::kMouseNothing && character != VK_ESCAPE &&
        !(m_tabHandled && character == VK_TAB))
        OnEditCell(m_focusCell.row, m_focusCell.column, CPoint(-1, -1), character);
    Default();
}

LRESULT CGridCtrl::OnImeChar(WPARAM character) {
    if (!Held(VK_CONTROL) && m_mouseMode == grid::kMouseNothing && character != VK_ESCAPE)
        OnEditCell(m_focusCell.row, m_focusCell.column, CPoint(-1, -1), static_cast<UINT>(character));
    // Default processing is left out on purpose: it would turn the character into WM_CHAR
    // messages, and OnChar would receive it a second time.
    return 0;
}

// --- the left button ------------------------------------------------------------------------------

BOOL CGridCtrl::IsInCellText(const CCellID& cell, CPoint point) {
    CGridCellBase* object = GetCellObject(cell.row, cell.column);
    CRect area;
    if (!object || !GetCellBounds(cell.row, cell.column, &area)) return FALSE;
    // The cell narrows its full bounds to the part that holds text, so a click on the rest of the
    // cell does not count as a click in the text.
    object->GetTextArea(&area);
    return area.PtInRect(point);
}

// Decides what the press begins and leaves it in m_mouseMode, m_leftClickCell and
// m_lastMousePoint, from which OnMouseMove and OnLButtonUp carry on. Selecting starts at once,
// whereas editing and dragging are only prepared here.
void CGridCtrl::OnLButtonDown(UINT flags, CPoint point) {
    SetFocus();
    m_leftClickPoint = point;
    m_leftButtonDown = TRUE;
    m_leftClickCell = HitTestCell(point, TRUE);
    if (!IsValidCell(m_leftClickCell)) return;
    const bool ctrl = (flags & MK_CONTROL) != 0;
    // A plain press sets a new anchor. With Shift the old one is kept, and if there is none the
    // focus cell takes its place.
    if (!(flags & MK_SHIFT))
        m_selectionAnchor = m_leftClickCell;
    else if (!IsValidCell(m_selectionAnchor))
        m_selectionAnchor = m_focusCell;
    StopEditing();

    BOOL inText = FALSE;
    if (CGridCellBase* cell = GetCellObject(m_leftClickCell.row, m_leftClickCell.column)) {
        cell->LeftButtonPressed(ToCellPoint(m_leftClickCell.row, m_leftClickCell.column, point));
        inText = IsInCellText(m_leftClickCell, point);
    }
    // A second press in the text of the focused cell may become an edit, but only when the button
    // is released; OnMouseMove turns it into a drag if the pointer moves first.
    if (m_leftClickCell == m_focusCell && !ctrl && inText && CanEditCell(m_leftClickCell)) {
        m_mouseMode = grid::kMousePrepareEdit;
        return;
    }
    if (IsSelectedAt(m_leftClickCell)) {
        if (ctrl) {
            MoveFocusTo(m_leftClickCell.row, m_leftClickCell.column);
            if (m_rowSelectMode)
                SelectToRow(m_leftClickCell, TRUE, FALSE);
            else
                SelectToCell(m_leftClickCell, TRUE, FALSE);
            return;
        }
        // The selection is left alone here, since a drag has to carry all of it. If no drag
        // follows, OnLButtonUp treats the press as a click.
        if (m_dragAndDrop) m_mouseMode = grid::kMousePrepareDrag;
    } else if (m_mouseMode != grid::kMouseOverColumnBorder && m_mouseMode != grid::kMouseOverRowBorder) {
        // A fixed cell cannot hold the focus in this way, so pressing one leaves the grid without
        // a focus cell. A press on a border does not reach this branch and keeps the focus.
        if (!IsFixedCell(m_leftClickCell.row, m_leftClickCell.column))
            MoveFocusTo(m_leftClickCell.row, m_leftClickCell.column);
        else
            MoveFocusTo(-1, -1);
    }
    // Capture brings the release to the grid even when the pointer has left the window;
    // OnLButtonUp depends on it to stop the timer.
    SetCapture();

    // The border mode normally comes from hovering. It is tested again here because a release
    // resets the mode, and the next press may come without a move in between.
    if (m_mouseMode == grid::kMouseNothing) {
        if (m_columnsResizable && IsOverColumnBorder(point)) {
            SetStandardCursor(IDC_SIZEWE);
            m_mouseMode = grid::kMouseOverColumnBorder;
        } else if (m_rowsResizable && IsOverRowBorder(point)) {
            SetStandardCursor(IDC_SIZENS);
            m_mouseMode = grid::kMouseOverRowBorder;
        }
    }

    if (m_mouseMode == grid::kMouseOverColumnBorder) {
        StartSizingColumn(point);
    } else if (m_mouseMode == grid::kMouseOverRowBorder) {
        StartSizingRow(point);
    } else if (m_mouseMode != grid::kMousePrepareDrag) {
        SendNotification(m_leftClickCell.row, m_leftClickCell.column, grid::kSelectionChanging);
        // With Ctrl the present selection is remembered so that the new block can be joined to it;
        // otherwise it starts from nothing.
        m_rememberedSelection.clear();
        if (ctrl) m_rememberedSelection = m_selection;
        // The row is tested first, so the corner cell, fixed in both directions, goes to
        // OnColumnHeaderClick.
        if (m_leftClickCell.row < m_fixedRows) {
            OnColumnHeaderClick(m_leftClickCell);
        } else if (m_leftClickCell.column < m_fixedColumns) {
            OnRowHeaderClick(m_leftClickCell);
        } else {
            m_mouseMode = m_rowSelectMode ? grid::kMouseSelectRows : grid::kMouseSelectCells;
            ExtendSelection(m_leftClickCell);
            // Mouse moves outside the client area are ignored by OnMouseMove; this timer runs
            // AutoScrollStep, which goes on selecting there.
            m_timer = SetTimer(grid::kSelectionTimer, m_timerPeriod_ms);
        }
    }
    // A sizing band has just been drawn at this point, and the next move erases it from here.
    m_lastMousePoint = point;
}

void CGridCtrl::StartSizingColumn(CPoint point) {
    CRect client;
    GetClientRect(&client);
    CRect drawn;
    GetVisibleBlock(&drawn);
    const int range = m_resizeCaptureRange;
    const int last = m_columns - 1;
    // A reference into m_leftClickCell: whatever column is settled on here is the one OnLButtonUp
    // gives its new width.
    int& column = m_leftClickCell.column;
    // A last column narrower than the capture range can hardly be hit itself, so a press close to
    // the right edge of the drawn block is taken to mean it. This lets a hidden last column be
    // pulled open.
    if (GetColumnWidth(last) < range && std::abs(point.x - drawn.right) < range) column = last;
    CPoint start;
    if (!GetCellCorner(0, column, &start)) return;
    if (!m_hiddenColumnsReappear) {
        const bool nearLeft = point.x - start.x < range;
        if (!(column == last && !nearLeft)) {
            // Finds the shown column that owns the border. Near the left edge of column 4, with
            // column 3 hidden, sized goes from 3 to 2 and column becomes 3; the decrement further
            // down then arrives at 2.
            int sized = nearLeft ? column - 1 : column;
            while (sized >= 0 && GetColumnWidth(sized) == 0) --sized;
            if (sized < 0) return;
            column = nearLeft ? sized + 1 : sized;
            if (!GetCellCorner(0, column, &start)) return;
        }
    }
    InvertBand(this, CRect(point.x, client.top, point.x + 2, client.bottom));
    // A border near the left edge belongs to the column before it, and start must follow, as the
    // new width is measured from it. Column 0 has no predecessor, and a very narrow last column is
    // meant itself.
    if (point.x - start.x < range && column > 0 && (column != last || GetColumnWidth(last) >= range)) {
        --column;
        GetCellCorner(0, column, &start);
    }
    // Keeps the pointer to the right of the column's left edge and limits the width. With a client
    // width of 600, fixed columns of 80 and start.x at 200, x runs from 201 to 720, which allows
    // at most 520.
    CRect confine(start.x + 1, client.top, start.x + client.Width() - GetFixedColumnsWidth() + 1, client.bottom);
    ClientToScreen(&confine);
    ::ClipCursor(&confine);
    // Set last, so that an early return above leaves the sizing unstarted.
    m_mouseMode = grid::kMouseSizingColumn;
}

// The counterpart of StartSizingColumn with heights and top edges; a change to one of them usually
// has to be made in the other.
void CGridCtrl::StartSizingRow(CPoint point) {
    CRect client;
    GetClientRect(&client);
    CRect drawn;
    GetVisibleBlock(&drawn);
    const int range = m_resizeCaptureRange;
    const int last = m_rows - 1;
    int& row = m_leftClickCell.row;
    if (GetRowHeight(last) < range && std::abs(point.y - drawn.bottom) < range) row = last;
    CPoint start;
    if (!GetCellCorner(row, 0, &start)) return;
    if (!m_hiddenRowsReappear) {
        const bool nearTop = point.y - start.y < range;
        if (!(row == last && !nearTop)) {
            // Near the top of row 7, with rows 5 and 6 hidden, sized runs from 6 to 4 and row
            // becomes 5. The decrement below then settles on row 4, the shown row above the
            // border.
            int sized = nearTop ? row - 1 : row;
            while (sized >= 0 && GetRowHeight(sized) == 0) --sized;
            if (sized < 0) return;
            row = nearTop ? sized + 1 : sized;
            if (!GetCellCorner(row, 0, &start)) return;
        }
    }
    InvertBand(this, CRect(client.left, point.y, client.right, point.y + 2));
    if (point.y - start.y < range && row > 0 && (row != last || GetRowHeight(last) >= range)) {
        --row;
        GetCellCorner(row, 0, &start);
    }
    // ClipCursor works in screen coordinates, hence the conversion. OnLButtonUp lifts the
    // restriction again.
    CRect confine(client.left, start.y + 1, client.right, start.y + client.Height() - GetFixedRowsHeight() + 1);
    ClientToScreen(&confine);
    ::ClipCursor(&confine);
    m_mouseMode = grid::kMouseSizingRow;
}

void CGridCtrl::OnMouseMove(UINT, CPoint point) {
    CRect client;
    GetClientRect(&client);
    // A sizing band or a selection does not follow the pointer outside the client area; only a
    // running drag is still handled there.
    if (m_mouseMode != grid::kMouseDragging && !client.PtInRect(point)) return;

    if (!m_leftButtonDown || m_mouseMode == grid::kMouseNothing) {
        // Hovering: the cursor over borders, the cell under the pointer, the title tip.
        if (m_columnsResizable && IsOverColumnBorder(point)) {
            if (m_mouseMode != grid::kMouseOverColumnBorder) {
                SetStandardCursor(IDC_SIZEWE);
                m_mouseMode = grid::kMouseOverColumnBorder;
            }
        } else if (m_rowsResizable && IsOverRowBorder(point)) {
            if (m_mouseMode != grid::kMouseOverRowBorder) {
                SetStandardCursor(IDC_SIZENS);
                m_mouseMode = grid::kMouseOverRowBorder;
            }
        } else {
            if (m_mouseMode != grid::kMouseNothing) {
                SetStandardCursor(IDC_ARROW);
                m_mouseMode = grid::kMouseNothing;
            }
            // In callback mode looking up a cell means having it supplied by the parent, so this
            // is avoided on each move unless title tips need the cell.
            if (!m_callbackMode || m_titleTips) {
                const CCellID cell = HitTestCell(point, TRUE);
                if (CGridCellBase* object = GetCellObject(cell.row, cell.column)) {
                    object->MouseHovering();
                    if (m_titleTips) OfferTitleTip(cell);
                }
            }
        }
        m_lastMousePoint = point;
        return;
    }

    if (!IsValidCell(m_leftClickCell)) {
        m_lastMousePoint = point;
        return;
    }
    switch (m_mouseMode) {
        case grid::kMouseSelectColumns:
        case grid::kMouseSelectRows:
        case grid::kMouseSelectCells: {
            const CCellID cell = HitTestCell(point, TRUE);
            if (!IsValidCell(cell)) return;
            // The focus cell doubles as the record of the last cell reached, which keeps moves
            // inside one cell from extending the selection again.
            if (cell != m_focusCell) {
                ExtendSelection(cell);
                // A fixed cell takes the focus only while whole rows or columns are being
                // selected, where the pointer runs along the headers.
                if (!IsFixedCell(cell.row, cell.column) || m_mouseMode == grid::kMouseSelectColumns ||
                    m_mouseMode == grid::kMouseSelectRows)
                    MoveFocusTo(cell.row, cell.column);
            }
            break;
        }
        case grid::kMouseSizingRow:
            // The first call erases the band at the previous point and the second draws it at the
            // new one, so m_lastMousePoint must be updated after both.
            InvertBand(this, CRect(client.left, m_lastMousePoint.y, client.right, m_lastMousePoint.y + 2));
            InvertBand(this, CRect(client.left, point.y, client.right, point.y + 2));
            break;
        case grid::kMouseSizingColumn:
            InvertBand(this, CRect(m_lastMousePoint.x, client.top, m_lastMousePoint.x + 2, client.bottom));
            InvertBand(this, CRect(point.x, client.top, point.x + 2, client.bottom));
            break;
        case grid::kMousePrepareEdit:
        case grid::kMousePrepareDrag:
            // Moving after the press cancels a pending edit; with drag and drop a drag starts.
            m_mouseMode = grid::kMousePrepareDrag;
            // As long as the mode stays kMousePrepareDrag, the release is treated as a click, so a
            // press that moved no longer opens the editor.
            OnBeginDrag();
            break;
        default: break;
    }
    m_lastMousePoint = point;
}

void CGridCtrl::OnLButtonUp(UINT flags, CPoint point) {
    // Default processing belongs to a real message only; this method also calls itself for
    // single-click editing.
    if (m_current.message == WM_LBUTTONUP) Default();
    m_leftButtonDown = FALSE;
    ::ClipCursor(nullptr);
    if (GetCapture() == this) {
        ::ReleaseCapture();
        KillTimer(m_timer);
        m_timer = 0;
    }
    // Taken after the capture is released, because OnCaptureChanged may reset the mode, and kept
    // in a local because the handlers called below may change it.
    const int mode = m_mouseMode;
    const CPoint inFocusCell = ToCellPoint(m_focusCell.row, m_focusCell.column, point);
    CGridCellBase* focusCell = GetCellObject(m_focusCell.row, m_focusCell.column);
    CRect client;
    GetClientRect(&client);
    switch (mode) {
        case grid::kMousePrepareEdit:
            OnEditCell(m_focusCell.row, m_focusCell.column, inFocusCell, VK_LBUTTON);
            break;
        case grid::kMousePrepareDrag:
            // Released without dragging: the click selects the cell alone.
            if (focusCell) focusCell->LeftClicked(inFocusCell);
            SendNotification(m_leftClickCell.row, m_leftClickCell.column, NM_CLICK);
            SendNotification(m_leftClickCell.row, m_leftClickCell.column, grid::kSelectionChanging);
            ClearSelection();
            SendNotification(m_focusCell.row, m_focusCell.column, grid::kSelectionChanged);
            break;
        case grid::kMouseSizingColumn: {
            // Removes the last band before the layout changes; afterwards the inversion would meet
            // different pixels.
            InvertBand(this, CRect(m_lastMousePoint.x, client.top, m_lastMousePoint.x + 2, client.bottom));
            CPoint start;
            if (point != m_leftClickPoint && (point.x != 0 || point.y != 0) &&
                GetCellCorner(0, m_leftClickCell.column, &start)) {
                // The width is the distance from the column's left edge: a release at 260 with the
                // edge at 200 gives 60. A release at or left of the edge gives 0, which hides the
                // column, or 1 where hiding is not allowed.
                const int width = std::max(static_cast<int>(point.x - start.x), m_columnsMayHide ? 0 : 1);
                SetColumnWidth(m_leftClickCell.column, width);
                UpdateScrollBars();
                Invalidate();
            }
            break;
        }
        case grid::kMouseSizingRow: {
            InvertBand(this, CRect(client.left, m_lastMousePoint.y, client.right, m_lastMousePoint.y + 2));
            CPoint start;
            if (point != m_leftClickPoint && (point.x != 0 || point.y != 0) &&
                GetCellCorner(m_leftClickCell.row, 0, &start)) {
                // With the row's top at 100, a release at 95 gives -5, which becomes 0 or 1
                // depending on m_rowsMayHide.
                const int height = std::max(static_cast<int>(point.y - start.y), m_rowsMayHide ? 0 : 1);
                SetRowHeight(m_leftClickCell.row, height);
                UpdateScrollBars();
                Invalidate();
            }
            break;
        }
        default:
            SendNotification(m_focusCell.row, m_focusCell.column, grid::kSelectionChanged);
            if (focusCell) focusCell->LeftClicked(inFocusCell);
            SendNotification(m_leftClickCell.row, m_leftClickCell.column, NM_CLICK);
            break;
    }

    // Single-click editing: the press and release once more, so that the
    // second press finds the cell focused and the second release edits it.
    if (m_singleClickEditing && mode != grid::kMousePrepareEdit && IsValidCell(m_leftClickCell) &&
        CanEditCell(m_leftClickCell) && !IsFixedCell(m_leftClickCell.row, m_leftClickCell.column)) {
        // Switched off for the two calls, or the inner OnLButtonUp would start the same round
        // again without end. The mode is cleared so that the repeated press is judged afresh.
        m_singleClickEditing = FALSE;
        m_mouseMode = grid::kMouseNothing;
        OnLButtonDown(flags, point);
        OnLButtonUp(flags, point);
        m_singleClickEditing = TRUE;
    }

    m_mouseMode = grid::kMouseNothing;
    SetStandardCursor(IDC_ARROW);
    if (IsValidCell(m_leftClickCell)) {
        CWnd* owner = GetOwner();
        if (!owner) owner = GetParent();
        // Posted rather than sent, so the owner receives it after this handler is done and can
        // change the grid freely. The notification code is 0.
        if (owner && owner->m_hWnd)
            owner->PostMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), 0), reinterpret_cast<LPARAM>(m_hWnd));
    }
}

void CGridCtrl::OnLButtonDblClk(UINT, CPoint point) {
    const CCellID cell = HitTestCell(point, TRUE);
    if (!IsValidCell(cell)) return;
    const int range = m_resizeCaptureRange;
    CPoint corner;
    switch (m_mouseMode) {
        case grid::kMouseOverColumnBorder: {
            int column = cell.column;
            // Close to the left edge the border belongs to the previous column, and hidden columns
            // are passed over: at the left of column 4 with column 3 hidden, column 2 is fitted.
            if (GetCellCorner(cell.row, column, &corner) && point.x - corner.x < range) --column;
            while (column >= 0 && GetColumnWidth(column) == 0) --column;
            if (column < 0) return;
            FitColumnToContent(column, m_fitScope, TRUE);
            Invalidate();
            break;
        }
        case grid::kMouseOverRowBorder: {
            // Works like the column case: near the top edge the row above is meant, and hidden
            // rows are skipped.
            int row = cell.row;
            if (GetCellCorner(row, cell.column, &corner) && point.y - corner.y < range) --row;
            while (row >= 0 && GetRowHeight(row) == 0) --row;
            if (row < 0) return;
            FitRowToContent(row, TRUE);
            Invalidate();
            break;
        }
        case grid::kMouseNothing: {
            const CPoint inCell = ToCellPoint(cell.row, cell.column, point);
            const BOOL inText = IsInCellText(cell, point);
            const bool fixed = IsFixedCell(cell.row, cell.column) != FALSE;
            // OnEditCell tests CanEditCell for the cell it is given, so the second branch, for row
            // selection, still cannot open a cell that refuses editing.
            if (!fixed && inText && IsValidCell(m_leftClickCell) && CanEditCell(m_leftClickCell))
                OnEditCell(cell.row, cell.column, inCell, VK_LBUTTON);
            else if (m_rowSelectMode && !fixed && inText)
                OnEditCell(cell.row, cell.column, inCell, VK_LBUTTON);
            if (CGridCellBase* object = GetCellObject(cell.row, cell.column)) object->DoubleClicked(inCell);
            SendNotification(cell.row, cell.column, NM_DBLCLK);
            break;
        }
        default: break;
    }
    Default();
}

// --- the right button ------------------------------------------------------------------------------

void CGridCtrl::RightButtonDownStep(UINT, CPoint) {
    if (m_current.message == WM_RBUTTONDOWN) Default();
    // The press is only noted; focus, selection and notification follow in OnRButtonUp.
    m_rightButtonDown = TRUE;
}

void CGridCtrl::OnRButtonUp(UINT, CPoint point) {
    if (m_current.message == WM_RBUTTONUP) Default();
    m_rightButtonDown = FALSE;
    const CCellID cell = HitTestCell(point, TRUE);
    StopEditing();
    if (!IsValidCell(cell)) {
        SendNotification(-1, -1, NM_RCLICK);
        return;
    }
    MoveFocusTo(-1, -1);
    // Focus and selection go to the nearest unfixed cell, while the click is reported for the cell
    // really hit. With one fixed row, a click on (0,3) selects (1,3), but RightClicked and
    // NM_RCLICK concern (0,3).
    const CCellID target(std::max(cell.row, m_fixedRows), std::max(cell.column, m_fixedColumns));
    ExtendSelection(target);
    MoveFocusTo(target.row, target.column);
    if (CGridCellBase* object = GetCellObject(cell.row, cell.column))
        object->RightClicked(ToCellPoint(cell.row, cell.column, point));
    SendNotification(cell.row, cell.column, NM_RCLICK);
}

// --- header clicks and borders ------------------------------------------------------------------------

void CGridCtrl::OnRowHeaderClick(CCellID& cell) {
    if (!IsValidCell(cell) || !m_fixedColumnSelectsRows) return;
    // The mode is set before ExtendSelection and stays in force until the release, so OnMouseMove
    // goes on selecting whole rows.
    m_mouseMode = cell.row < m_fixedRows ? grid::kMouseSelectAll : grid::kMouseSelectRows;
    ExtendSelection(cell);
}

void CGridCtrl::OnColumnHeaderClick(CCellID& cell) {
    if (!IsValidCell(cell)) return;
    if (m_sortOnHeaderClick) {
        WaitCursor wait;
        // A second click on the sort column reverses the order. The sort
        // itself is the grid's sorting (placeholder until it comes): the
        // order is only remembered here.
        m_sortAscending = (cell.column == m_sortColumn && m_sortAscending) ? FALSE : TRUE;
        Invalidate();
    }
    if (m_fixedRowSelectsColumns) {
        // The corner selects everything. OnMouseMove has no case for kMouseSelectAll, so moving on
        // afterwards does not reduce that selection.
        m_mouseMode = cell.column < m_fixedColumns ? grid::kMouseSelectAll : grid::kMouseSelectColumns;
        ExtendSelection(cell);
    }
}

BOOL CGridCtrl::IsOverColumnBorder(POINT point) {
    // Columns are sized only within the fixed rows; in a grid without them this is FALSE
    // everywhere inside the window.
    if (point.y >= GetFixedRowsHeight()) return FALSE;
    const CCellID cell = HitTestCell(point, TRUE);
    CPoint corner;
    if (!GetCellCorner(cell.row, cell.column, &corner)) return FALSE;
    // Either edge counts, except the left one of column 0. With a range of 5 and a column from 100
    // to 160, the hits are x 100 to 104 and 156 to 159.
    if (point.x - corner.x < m_resizeCaptureRange && cell.column != 0) return TRUE;
    return corner.x + GetColumnWidth(cell.column) - point.x < m_resizeCaptureRange ? TRUE : FALSE;
}

BOOL CGridCtrl::IsOverRowBorder(POINT point) {
    if (point.x >= GetFixedColumnsWidth()) return FALSE;
    const CCellID cell = HitTestCell(point, TRUE);
    CPoint corner;
    if (!GetCellCorner(cell.row, cell.column, &corner)) return FALSE;
    // The top edge of row 0 is left out, as there is no row above it to size.
    if (point.y - corner.y < m_resizeCaptureRange && cell.row != 0) return TRUE;
    return corner.y + GetRowHeight(cell.row) - point.y < m_resizeCaptureRange ? TRUE : FALSE;
}

// --- cursor, capture, timer --------------------------------------------------------------------------

BOOL CGridCtrl::OnSetCursor(CWnd* window, UINT hitTest, UINT message) {
    if (hitTest != HTCLIENT) return CWnd::OnSetCursor(window, hitTest, message);
    switch (m_mouseMode) {
        case grid::kMouseOverRowBorder: SetStandardCursor(IDC_SIZENS); return TRUE;
        case grid::kMouseOverColumnBorder: SetStandardCursor(IDC_SIZEWE); return TRUE;
        // TRUE without setting a cursor leaves the one shown during the drag in place.
        case grid::kMouseDragging: return TRUE;
        default: break;
    }
    // Cursor messages come with nearly each mouse move, so callback mode uses the plain arrow
    // rather than having a cell supplied for them.
    if (!m_callbackMode) {
        const DWORD pos = ::GetMessagePos();
        // GetMessagePos gives screen coordinates, which are negative on a monitor left of or above
        // the primary one; these macros keep the sign.
        CPoint point(GET_X_LPARAM(pos), GET_Y_LPARAM(pos));
        ScreenToClient(&point);
        const CCellID cell = HitTestCell(point, TRUE);
        if (CGridCellBase* object = GetCellObject(cell.row, cell.column)) return object->SetCellCursor();
    }
    SetStandardCursor(IDC_ARROW);
    return TRUE;
}

void CGridCtrl::OnCaptureChanged(CWnd* window) {
    if (window == this) return;
    // Once the capture is lost, the release may go to another window, so the selection timer has
    // to be stopped here too.
    if (m_timer != 0) {
        KillTimer(m_timer);
        m_timer = 0;
    }
    if (m_mouseMode == grid::kMouseDragging) m_mouseMode = grid::kMouseNothing;
}

void CGridCtrl::OnTimer(UINT_PTR id) {
    if (id == grid::kSelectionTimer) AutoScrollStep();
}

void CGridCtrl::AutoScrollStep() {
    CPoint point;
    if (!::GetCursorPos(&point)) return;
    ScreenToClient(&point);
    CRect client;
    GetClientRect(&client);
    const int fixedHeight = GetFixedRowsHeight();
    const int fixedWidth = GetFixedColumnsWidth();
    // Clamping gives HitTestCell a point on the grid even with the pointer far outside. The casts
    // are needed because std::clamp wants one type for its three arguments.
    const int x = std::clamp(static_cast<int>(point.x), static_cast<int>(client.left), static_cast<int>(client.right));
    const int y = std::clamp(static_cast<int>(point.y), static_cast<int>(client.top), static_cast<int>(client.bottom));
    auto extendTo = [this](CPoint at) {
        const CCellID cell = HitTestCell(at, TRUE);
        if (IsValidCell(cell)) ExtendSelection(cell);
    };
    if (point.y > client.bottom) {
        // The arrow key moves the focus one cell and scrolls as needed, but KeyDownStep leaves the
        // selection alone while a mouse mode is set; extendTo then stretches it to the edge.
        SendMessage(WM_KEYDOWN, VK_DOWN);
        extendTo(CPoint(x, client.bottom));
    } else if (point.y < fixedHeight) {
        SendMessage(WM_KEYDOWN, VK_UP);
        // One pixel below the fixed rows lies the first scrolling row: with a fixed height of 20,
        // the test is made at y 21.
        extendTo(CPoint(x, fixedHeight + 1));
    }
    // Tested separately from the vertical direction, so a pointer beyond a corner scrolls both
    // ways in one tick.
    if (point.x > client.right) {
        SendMessage(WM_KEYDOWN, VK_RIGHT);
        extendTo(CPoint(client.right, y));
    } else if (point.x < fixedWidth) {
        SendMessage(WM_KEYDOWN, VK_LEFT);
        extendTo(CPoint(fixedWidth + 1, y));
    }
}
