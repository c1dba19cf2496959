// The typed grid's set-up and layout: Init, column widths in percent,
// hidden rows and columns, the header strip of grouped column titles, and
// the looks of cells (read-only, disabled, highlighted row, fonts).
#include <algorithm>
#include <cstring>

#include "grid/CQVIGridCells.h"
#include "grid/CQVIGridCtrl.h"
#include "win/winuser.h"

// --- set-up ------------------------------------------------------------------------------------------

void CQVIGridCtrl::Init(int rows, int cols, int fixedRows, int fixedCols) {
    // Without a window there is no parent, and every step below that needs one is skipped: the
    // font is not taken over and no header strip is created. Row, column and state set-up still
    // runs in that case.
    CWnd* parent = GetSafeHwnd() ? GetParent() : nullptr;
    if (parent) SetFont(parent->GetFont(), TRUE);
    if (GetSafeHwnd()) {
        ModifyStyle(WS_BORDER, 0);
        ModifyStyleEx(WS_EX_CLIENTEDGE, 0);
    }
    GetDefaultCell(FALSE, FALSE)->SetBackColour(kNormalBack);
    m_nRows = rows;
    m_nCols = cols;
    m_nFixedRows = fixedRows;
    m_nFixedCols = fixedCols;
    m_enterReplacement = VK_TAB;
    // The per-column and per-row vectors are sized here, and the setters further down check their
    // index against these sizes. A negative count is raised to 0 first, because converted to
    // size_t it would become a huge length. Each call resets percentages to 0, makes all columns
    // visible and, further down, empties the titles, so callers must set these after Init.
    m_columnPercent.assign(static_cast<size_t>(std::max(cols, 0)), 0);
    m_columnVisible.assign(static_cast<size_t>(std::max(cols, 0)), 1);
    m_rowHeight.assign(static_cast<size_t>(std::max(rows, 0)), 0);
    SetRows(rows);
    SetColumns(cols);
    SetFixedRows(fixedRows);
    SetFixedColumns(fixedCols);
    SetHeaderHighlighting(FALSE);
    ClearSelection();
    EnableSelection(FALSE);
    ClearSelection();
    m_rowsResizable = FALSE;
    m_columnsResizable = FALSE;
    // The starting heights are remembered so that SetRowVisible can bring a row back after hiding
    // it, since hiding overwrites the grid's own height with 0.
    for (int r = 0; r < rows; ++r) m_rowHeight[static_cast<size_t>(r)] = GetRowHeight(r);
    for (int r = fixedRows; r < rows; ++r) InitRow(r);
    m_columnTitles.assign(static_cast<size_t>(std::max(cols, 0)), std::string());

    if (m_bHeaderStrip && parent) {
        CRect rect;
        GetWindowRect(&rect);
        parent->ScreenToClient(&rect);
        // The strip takes the top of the grid's rectangle and the grid moves down to make room.
        // With a top of 100 and fixed rows 20 high, the strip spans 100 to 120 and the grid starts
        // at 121. After this step m_headerRect holds the rectangle of the grid, not of the strip.
        m_headerRect = rect;
        const int height = GetFixedRowsHeight();
        const CRect strip(rect.left, rect.top, rect.right, rect.top + height);
        m_headerRect.top += height + 1;
        // A grid that starts hidden (shown later, as a page decides) keeps its strip hidden too.
        const DWORD shown = (GetStyle() & WS_VISIBLE) ? WS_VISIBLE : 0;
        m_header.Create(strip, parent, 0, WS_CHILD | shown | WS_BORDER | WS_TABSTOP);
        m_header.SetFont(parent->GetFont(), TRUE);
        m_header.ModifyStyle(WS_BORDER, 0);
        m_header.ModifyStyleEx(WS_EX_CLIENTEDGE, 0);
        m_header.SetHeaderHighlighting(FALSE);
        m_header.ClearSelection();
        m_header.EnableSelection(FALSE);
        m_header.ClearSelection();
        m_header.SetBackgroundColour(::GetSysColor(COLOR_MENU));
        SetWindowPos(nullptr, m_headerRect.left, m_headerRect.top, m_headerRect.right - m_headerRect.left,
                     m_headerRect.bottom - m_headerRect.top, SWP_NOZORDER);
    }
    // AdjustLayout returns at once until this is set, so a layout request made during set-up does
    // nothing. The caller has to run AdjustLayout after Init to get its widths applied.
    m_bInitialised = TRUE;
}

void CQVIGridCtrl::AdjustLayout() {
    // The percentages are weights relative to the sum over the visible columns and need not add up
    // to 100. With weights 50, 30 and 20, a client width of 400 and the middle column hidden, the
    // total is 70 and the first column gets 50 * 400 / 70 + 0.5, cut to 286. The last visible
    // column's weight counts in the total, but its width comes from stretching.
    if (!m_bInitialised || GetRowCount() == 0) return;
    const int cols = std::min(GetColumnCount(), static_cast<int>(m_columnPercent.size()));
    int total = 0;
    for (int c = 0; c < cols; ++c)
        if (m_columnVisible[static_cast<size_t>(c)]) total += m_columnPercent[static_cast<size_t>(c)];
    CRect client;
    GetClientRect(&client);
    const int width = client.Width();
    int lastVisible = -1;
    for (int c = cols - 1; c >= 0 && lastVisible < 0; --c)
        if (m_columnVisible[static_cast<size_t>(c)]) lastVisible = c;
    // Hidden columns get width 0 and the last visible one starts at 1, to be widened by
    // StretchLastColumn instead of by its share. If all visible weights are 0, the other columns
    // keep the width they have, which also avoids dividing by zero.
    for (int c = 0; c < cols; ++c) {
        if (!m_columnVisible[static_cast<size_t>(c)])
            SetColumnWidth(c, 0);
        else if (c == lastVisible)
            SetColumnWidth(c, 1);
        else if (total > 0)
            SetColumnWidth(c, static_cast<int>(m_columnPercent[static_cast<size_t>(c)] * static_cast<double>(width) /
                                                   total +
                                               0.5));
    }
    if (lastVisible >= 0) StretchLastColumn();
    InvalidateAll(TRUE);
    // The strip comes last because its group widths are read back from the column widths just set.
    if (m_bHeaderStrip) LayoutHeaderStrip();
}

void CQVIGridCtrl::LayoutHeaderStrip() {
    CWnd* parent = GetParent();
    if (!parent || !m_header.GetSafeHwnd()) return;
    CRect rect;
    GetWindowRect(&rect);
    parent->ScreenToClient(&rect);
    // The first row with a height stands in for the header height when the grid has no fixed rows.
    // With all rows hidden there is no height to use, and the strip stays as it is.
    int firstVisible = -1;
    for (int r = 0; r < GetRowCount() && firstVisible < 0; ++r)
        if (GetRowHeight(r) != 0) firstVisible = r;
    if (firstVisible < 0) return;
    int h = GetFixedRowsHeight();
    if (h == 0) h = GetRowHeight(firstVisible);
    // The strip is placed directly above the grid and ends where the grid begins. For a grid top
    // of 121 and h of 20 it starts at 100 and is 21 high, which matches the gap that Init left.
    m_header.SetWindowPos(nullptr, rect.left, rect.top - h - 1, rect.Width(), h + 1, SWP_NOZORDER);

    // Groups: a titled column starts one, an untitled one widens the group on its left.
    std::vector<std::string> titles;
    std::vector<int> widths;
    const int cols = std::min(GetColumnCount(), static_cast<int>(m_columnTitles.size()));
    for (int c = 0; c < cols; ++c) {
        const std::string& title = m_columnTitles[static_cast<size_t>(c)];
        // The first column opens a group even when it has no title, so widths.back() below always
        // has an element. Titles "A", "", "B" over widths 50, 60 and 70 give two groups, 110 and
        // 70 wide.
        if (!title.empty() || titles.empty()) {
            titles.push_back(title);
            widths.push_back(GetColumnWidth(c));
        } else {
            widths.back() += GetColumnWidth(c);
        }
    }
    const int groups = static_cast<int>(titles.size());
    // Columns and titles of the strip are written only while it has no columns. Later calls just
    // update the widths, so a title changed through SetColumnTitle after that does not reach the
    // strip; SetHeaderText writes to it directly.
    if (m_header.GetColumnCount() == 0) {
        m_header.SetRows(1);
        m_header.SetFixedRows(1);
        m_header.SetColumns(groups);
        for (int g = 0; g < groups; ++g) {
            m_header.SetFormatAt(0, g, kCentredFormat);
            m_header.SetTextAt(0, g, titles[static_cast<size_t>(g)].c_str());
            m_header.SetColumnWidth(g, widths[static_cast<size_t>(g)]);
        }
        // With several groups the last one is stretched to fill the strip, while a single group
        // keeps its summed width.
        if (groups > 1) {
            m_header.SetColumnWidth(groups - 1, 1);
            m_header.StretchLastColumn();
        }
    } else {
        for (int g = 0; g < groups && g < m_header.GetColumnCount(); ++g)
            m_header.SetColumnWidth(g, widths[static_cast<size_t>(g)]);
    }
    m_header.Invalidate(TRUE);
}

void CQVIGridCtrl::ChangeRowCount(int n) {
    // A negative count is ignored. Shrinking drops the info records and remembered heights of the
    // removed rows, so rows added again later start fresh. Growing treats new rows as Init does,
    // remembering the height and then calling InitRow.
    if (n < 0) return;
    const int old = GetRowCount();
    m_nRows = n;
    SetRows(n);
    m_rowHeight.resize(static_cast<size_t>(n), 0);
    for (int r = n; r < old; ++r)
        for (int c = 0; c < GetColumnCount(); ++c) DeleteInfo(r, c);
    // An unchanged count needs no new layout. Any real change ends in AdjustLayout.
    if (n == old) return;
    if (n > old) {
        for (int r = old; r < n; ++r) {
            m_rowHeight[static_cast<size_t>(r)] = GetRowHeight(r);
            InitRow(r);
        }
    }
    AdjustLayout();
}

void CQVIGridCtrl::SetColumnWidthPercent(int col, int percent) {
    // Only the weight is stored here; the width changes at the next AdjustLayout. An index outside
    // the range given to Init is ignored.
    if (col < 0 || col >= static_cast<int>(m_columnPercent.size())) return;
    m_columnPercent[static_cast<size_t>(col)] = percent;
}

void CQVIGridCtrl::SetColumnVisible(int col, BOOL visible, BOOL relayout) {
    // With relayout FALSE only the flag changes, so a caller can switch several columns and then
    // run AdjustLayout once. Setting the state a column already has returns early and triggers no
    // layout, even with relayout TRUE.
    if (col < 0 || col >= static_cast<int>(m_columnVisible.size())) return;
    const int flag = visible ? 1 : 0;
    if (m_columnVisible[static_cast<size_t>(col)] == flag) return;
    m_columnVisible[static_cast<size_t>(col)] = flag;
    if (relayout) AdjustLayout();
}

BOOL CQVIGridCtrl::IsColumnVisible(int col) const {
    if (col < 0 || col >= static_cast<int>(m_columnVisible.size())) return FALSE;
    return m_columnVisible[static_cast<size_t>(col)];
}

void CQVIGridCtrl::SetRowVisible(int row, BOOL visible) {
    if (row < 0 || row >= GetRowCount()) return;
    // Both sides are reduced to TRUE or FALSE, because a BOOL may carry any non-zero value. The
    // early return keeps a visible row from being set back to its remembered height when it is
    // shown again.
    if ((IsRowVisible(row) ? TRUE : FALSE) == (visible ? TRUE : FALSE)) return;
    // The height comes from m_rowHeight, recorded when the row was set up. Hiding a row leaves
    // that entry alone, which is what makes showing it again possible.
    const int stored = row < static_cast<int>(m_rowHeight.size()) ? m_rowHeight[static_cast<size_t>(row)] : 0;
    SetRowHeight(row, visible ? stored : 0);
    InvalidateAll(TRUE);
}

BOOL CQVIGridCtrl::IsRowVisible(int row) const { return GetRowHeight(row) > 0 ? TRUE : FALSE; }

void CQVIGridCtrl::SetColumnTitle(int col, const char* title) {
    if (col < 0 || col >= static_cast<int>(m_columnTitles.size())) return;
    m_columnTitles[static_cast<size_t>(col)] = title ? title : "";
}

void CQVIGridCtrl::SetHeaderText(int col, const char* text) {
    // The column counts the strip's own columns, that is title groups and not grid columns. If
    // grid columns 0 and 1 share a title, the title over column 2 is number 1 here.
    m_header.SetTextAt(0, col, text);
    if (m_header.GetSafeHwnd()) m_header.Invalidate(TRUE);
}

int CQVIGridCtrl::GetHeaderHeight() const {
    // This follows the same choice as LayoutHeaderStrip, fixed rows first and then the first row
    // with a height, but without the extra pixel the strip is given. A grid without a strip
    // reports 0.
    if (!m_bHeaderStrip) return 0;
    if (GetFixedRowCount() > 0) return GetFixedRowsHeight();
    for (int r = 0; r < GetRowCount(); ++r)
        if (GetRowHeight(r) != 0) return GetRowHeight(r);
    return 0;
}

int CQVIGridCtrl::GetTotalRowHeight() const {
    int total = 0;
    for (int r = 0; r < GetRowCount(); ++r) total += GetRowHeight(r);
    return total;
}

void CQVIGridCtrl::InvalidateAll(BOOL erase) {
    // The strip is a window of its own, so repainting the grid does not cover it. The handle
    // checks allow a call before either window exists.
    if (m_bHeaderStrip && m_header.GetSafeHwnd()) m_header.Invalidate(erase);
    if (GetSafeHwnd()) Invalidate(erase);
}

// --- cell access -------------------------------------------------------------------------------------

BOOL CQVIGridCtrl::GetFocusCell(int& row, int& col) const {
    const CCellID cell = CGridCtrl::GetFocusCell();
    // On FALSE, row and col keep whatever the caller had in them.
    if (!IsValidCell(cell)) return FALSE;
    row = cell.row;
    col = cell.column;
    return TRUE;
}

int CQVIGridCtrl::GetFocusRow() const {
    const CCellID cell = CGridCtrl::GetFocusCell();
    return IsValidCell(cell) ? cell.row : -1;
}

int CQVIGridCtrl::GetFocusColumn() const {
    const CCellID cell = CGridCtrl::GetFocusCell();
    return IsValidCell(cell) ? cell.column : -1;
}

BOOL CQVIGridCtrl::FindEditableCell(CCellID& cell, BOOL editable, bool forwards) {
    const int first = GetFixedRowCount(), firstCol = GetFixedColumnCount();
    const int rows = GetRowCount(), cols = GetColumnCount();
    // The non-fixed cells are numbered row by row and k is split back into row and column. With 5
    // rows, 4 columns and one fixed row and column there are 12 cells; k = 4 gives row 1 + 4 / 3 =
    // 2 and column 1 + 4 % 3 = 2. Searching backwards starts at k = 11, which is cell (4, 3).
    // Without non-fixed rows or columns the loop does not run, so the division by zero columns is
    // never reached.
    for (int i = 0; i < (rows - first) * (cols - firstCol); ++i) {
        const int k = forwards ? i : (rows - first) * (cols - firstCol) - 1 - i;
        const int r = first + k / (cols - firstCol);
        const int c = firstCol + k % (cols - firstCol);
        if (IsCellHidden(CCellID(r, c))) continue;
        if (editable) {
            CGridCellBase* object = GetCellObject(r, c);
            if (!object || !object->IsEditable()) continue;
        }
        cell = CCellID(r, c);
        return TRUE;
    }
    // When no editable cell exists, the search runs again for one that is merely not hidden, and
    // if that fails too the result is (0, 0). The outer call still returns FALSE, so the caller
    // can tell a substitute from a real hit.
    if (editable) {
        FindEditableCell(cell, FALSE, forwards);
    } else {
        cell = CCellID(0, 0);
    }
    return FALSE;
}

BOOL CQVIGridCtrl::GetFirstEditableCell(CCellID& cell, BOOL editable) { return FindEditableCell(cell, editable, true); }

BOOL CQVIGridCtrl::GetLastEditableCell(CCellID& cell, BOOL editable) { return FindEditableCell(cell, editable, false); }

CCellID CQVIGridCtrl::GetFirstEditableCell(BOOL editable) {
    // This form drops the success flag, so the returned cell may be the substitute chosen by
    // FindEditableCell and need not be editable.
    CCellID cell;
    GetFirstEditableCell(cell, editable);
    return cell;
}

CCellID CQVIGridCtrl::GetLastEditableCell(BOOL editable) {
    CCellID cell;
    GetLastEditableCell(cell, editable);
    return cell;
}

BOOL CQVIGridCtrl::IsCellShown(int row, int col) {
    // A row of height 0 counts as not shown, even if IsCellOnScreen accepts the cell.
    return IsCellOnScreen(row, col) && GetRowHeight(row) != 0 ? TRUE : FALSE;
}

// --- looks -------------------------------------------------------------------------------------------

BOOL CQVIGridCtrl::IsCheckOrRadio(int row, int col) const {
    const int type = TypeOf(row, col);
    return type == kCheck || type == kRadio ? TRUE : FALSE;
}

BOOL CQVIGridCtrl::IsButton(int row, int col) const { return TypeOf(row, col) == kButton ? TRUE : FALSE; }

void CQVIGridCtrl::SetCellReadOnly(int row, int col, BOOL readOnly) {
    // The cell type decides how read-only is expressed. Checks and radios carry it in the cell
    // object as an inactive flag, buttons only change their text colour, and other cells get a
    // grey or normal background together with the read-only state. IsCellEditable has the matching
    // branch for checks and radios.
    if (IsCheckOrRadio(row, col)) {
        qvicells::SetInactive(GetCellObject(row, col), readOnly);
    } else if (IsButton(row, col)) {
        SetBackColourAt(row, col, kDefaultColour);
        SetTextColourAt(row, col, readOnly ? kDisabledText : RGB(0, 0, 0));
    } else {
        SetBackColourAt(row, col, readOnly ? kReadOnlyBack : kNormalBack);
        SetStateAt(row, col, readOnly ? grid::kStateReadOnly : 0);
    }
}

void CQVIGridCtrl::SetColumnReadOnly(int col, BOOL readOnly) {
    for (int r = GetFixedRowCount(); r < GetRowCount(); ++r) SetCellReadOnly(r, col, readOnly);
}

BOOL CQVIGridCtrl::IsCellEditable(int row, int col) const {
    if (IsCheckOrRadio(row, col)) return qvicells::IsInactive(GetCellObject(row, col)) ? FALSE : TRUE;
    return (GetStateAt(row, col) & grid::kStateReadOnly) ? FALSE : TRUE;
}

void CQVIGridCtrl::SetCellEnabled(int row, int col, BOOL enable) {
    // Checks, radios and buttons have no separate disabled look, so this becomes a read-only
    // change. For other cells, disabling differs from read-only only in that the text colour
    // changes as well.
    if (IsCheckOrRadio(row, col) || IsButton(row, col)) {
        SetCellReadOnly(row, col, enable ? FALSE : TRUE);
        return;
    }
    SetBackColourAt(row, col, enable ? kNormalBack : kReadOnlyBack);
    SetTextColourAt(row, col, enable ? RGB(0, 0, 0) : kDisabledText);
    SetStateAt(row, col, enable ? 0 : grid::kStateReadOnly);
}

void CQVIGridCtrl::SetCellEnabled(int row, int col, BOOL enable, BOOL clear) {
    SetCellEnabled(row, col, enable);
    // Text is cleared only on disabling; enabling the cell again does not bring it back.
    if (!enable && clear) SetTextAt(row, col, "");
}

void CQVIGridCtrl::SetColumnEnabled(int col, BOOL enable) {
    // Only cells with an info record are touched; the others keep their look and state.
    for (int r = GetFixedRowCount(); r < GetRowCount(); ++r)
        if (FindInfo(r, col)) SetCellEnabled(r, col, enable);
    InvalidateAll(TRUE);
}

void CQVIGridCtrl::SetRowEnabled(int row, BOOL enable) {
    for (int c = GetFixedColumnCount(); c < GetColumnCount(); ++c)
        if (FindInfo(row, c)) SetCellEnabled(row, c, enable);
    InvalidateAll(TRUE);
}

void CQVIGridCtrl::SetDefaultTextColour(COLORREF text) {
    // These three are the default cells of the fixed areas. The default for ordinary cells,
    // (FALSE, FALSE), is left out, since their text colour is set cell by cell.
    GetDefaultCell(FALSE, TRUE)->SetTextColour(text);
    GetDefaultCell(TRUE, FALSE)->SetTextColour(text);
    GetDefaultCell(TRUE, TRUE)->SetTextColour(text);
    if (m_bHeaderStrip) {
        m_header.GetDefaultCell(FALSE, TRUE)->SetTextColour(text);
        m_header.GetDefaultCell(TRUE, FALSE)->SetTextColour(text);
        m_header.GetDefaultCell(TRUE, TRUE)->SetTextColour(text);
    }
}

void CQVIGridCtrl::EnableGrid(BOOL enable) {
    SetDefaultTextColour(enable ? RGB(0, 0, 0) : kDisabledText);
    for (int r = GetFixedRowCount(); r < GetRowCount(); ++r)
        for (int c = GetFixedColumnCount(); c < GetColumnCount(); ++c)
            if (!FindInfo(r, c)) SetCellEnabled(r, c, enable);
    if (GetSafeHwnd()) EnableWindow(enable);
    InvalidateAll(TRUE);
}

void CQVIGridCtrl::EnableGrid(int leadCols, BOOL enable) {
    SetDefaultTextColour(enable ? RGB(0, 0, 0) : kDisabledText);
    // The leading columns are included whether or not they have an info record, and so are cells
    // with a record further right.
    for (int r = GetFixedRowCount(); r < GetRowCount(); ++r)
        for (int c = GetFixedColumnCount(); c < GetColumnCount(); ++c)
            if (FindInfo(r, c) || c < leadCols) SetCellEnabled(r, c, enable);
    // The leading columns were enabled by the loop above, so they must be made read-only after it;
    // the other order would leave them open for input.
    if (enable)
        for (int c = 0; c < leadCols; ++c) SetColumnReadOnly(c, TRUE);
    if (GetSafeHwnd()) EnableWindow(enable);
    InvalidateAll(TRUE);
}

void CQVIGridCtrl::RestoreRowLooks(int row) {
    // Backgrounds are worked out again from type and state, not remembered from before the
    // highlight. A background set through SetCellColors is therefore lost once the row has been
    // highlighted. Buttons are skipped here and in HighlightRow alike.
    for (int c = GetFixedColumnCount(); c < GetColumnCount(); ++c) {
        if (IsButton(row, c)) continue;
        if (IsCheckOrRadio(row, c))
            SetBackColourAt(row, c, kReadOnlyBack);
        else
            SetBackColourAt(row, c, (GetStateAt(row, c) & grid::kStateReadOnly) ? kReadOnlyBack : kNormalBack);
    }
}

void CQVIGridCtrl::HighlightRow(int row) {
    const auto nonFixed = [this](int r) { return r >= GetFixedRowCount() && r < GetRowCount(); };
    // The old row is restored before the new one is coloured, so highlighting the same row twice
    // leaves it highlighted. The range check covers a remembered row that has gone since the grid
    // shrank. Passing -1 just removes the highlight.
    if (nonFixed(m_highlightRow)) RestoreRowLooks(m_highlightRow);
    if (nonFixed(row)) {
        for (int c = GetFixedColumnCount(); c < GetColumnCount(); ++c) {
            if (IsButton(row, c)) continue;
            const bool readOnly = (GetStateAt(row, c) & grid::kStateReadOnly) != 0;
            SetBackColourAt(row, c, readOnly ? kHighlightReadOnlyBack : kHighlightBack);
        }
    }
    m_highlightRow = row;
    InvalidateAll(TRUE);
}

void CQVIGridCtrl::SetCellAlignment(int row, int col, int align) {
    // The values 0 to 2 are added to kAlignmentBase; anything else is ignored and the format
    // stays.
    if (align < 0 || align > 2) return;
    SetFormatAt(row, col, kAlignmentBase + static_cast<UINT>(align));
}

void CQVIGridCtrl::SetCellFont(int row, int col, const char* face, BOOL italic, BOOL underline, int height,
                               int weight) {
    CGridCellBase* cell = GetCellObject(row, col);
    if (!cell || !cell->GetFont()) return;
    // The font is changed in a copy and then handed back to the cell, so fields not named here
    // carry over. A height of -1 keeps the present one.
    LOGFONT font = *cell->GetFont();
    // The name buffer holds 32 characters. Clearing it and copying at most 31 keeps the closing
    // zero, which strncpy does not write for a longer name.
    std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
    std::strncpy(font.lfFaceName, face ? face : "", 31);
    font.lfItalic = italic ? 1 : 0;
    font.lfUnderline = underline ? 1 : 0;
    font.lfWeight = weight;
    if (height != -1) font.lfHeight = height;
    cell->SetFont(&font);
}

void CQVIGridCtrl::SetCellFontStyle(int row, int col, BOOL italic, BOOL underline, BOOL bold) {
    CGridCellBase* cell = GetCellObject(row, col);
    if (!cell || !cell->GetFont()) return;
    // The present face is passed back in and -1 keeps the height, so only italic, underline and
    // weight change.
    const std::string face = cell->GetFont()->lfFaceName;
    SetCellFont(row, col, face.c_str(), italic, underline, -1, bold ? FW_BOLD : FW_NORMAL);
}

void CQVIGridCtrl::SetCellColors(int row, int col, COLORREF text, COLORREF back) {
    SetTextColourAt(row, col, text);
    SetBackColourAt(row, col, back);
}

void CQVIGridCtrl::SetCellTextColor(int row, int col, COLORREF text) { SetTextColourAt(row, col, text); }

BOOL CQVIGridCtrl::SetCellTextCentered(int row, int col, const char* text) {
    SetFormatAt(row, col, kCentredFormat);
    return SetTextAt(row, col, text);
}

std::string CQVIGridCtrl::SetCellSymbolText(int row, int col, const char* text, BOOL symbol) {
    SetCellFont(row, col, symbol ? "Symbol" : "Verdana", FALSE, FALSE, -1, FW_NORMAL);
    return SetCellText(row, col, text ? text : "");
}

std::string CQVIGridCtrl::SetCellSymbolTextCentered(int row, int col, const char* text, BOOL symbol) {
    SetCellFont(row, col, symbol ? "Symbol" : "Verdana", FALSE, FALSE, -1, FW_NORMAL);
    // The old text is read before it is overwritten, because SetCellTextCentered returns a BOOL
    // and not the former text.
    std::string before = GetTextAt(row, col);
    SetCellTextCentered(row, col, text);
    return before;
}

void CQVIGridCtrl::SetFixedRichCell(int row, int col, const char* text) {
    SetCellType(row, col, kRich);
    // The fixed flags are added to the state already there, so a read-only flag is kept.
    SetStateAt(row, col, GetStateAt(row, col) | grid::kStateFixed | grid::kStateFixedRow);
    // Colours are copied from the fixed-row default cell at this moment. A later
    // SetDefaultTextColour changes that default but not the colour stored by this call.
    const CGridDefaultCell* fixedRow = GetDefaultCell(TRUE, FALSE);
    SetBackColourAt(row, col, fixedRow->GetBackColour());
    SetTextColourAt(row, col, fixedRow->GetTextColour());
    SetFormatAt(row, col, kCentredFormat);
    SetTextAt(row, col, text);
}
