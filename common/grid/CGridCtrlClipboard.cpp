// The grid's exchange of cell texts as plain text: the clipboard (copy,
// cut, paste), drag and drop between grids, and separated text files.
// Every text written into a cell on the user's behalf goes through
// SetTextByUser, so the parent can refuse it.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "grid/CGridCtrl.h"
#include "lingora/lingora.h"
#include "win/Clipboard.h"
#include "win/msgbox.h"

namespace {

std::string Translate(std::string_view text) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "GridCtrl", text);
}

// Only the two ends are cut: "  a b \r" becomes "a b", and the blank inside stays. A text of
// nothing but blanks becomes an empty string, which PasteText then writes like any other text.
std::string Trimmed(const std::string& text) {
    const char* space = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

}  // namespace

// --- the selection as text ------------------------------------------------------------------

COleDataSource* CGridCtrl::CreateSelectionData() {
    const CCellBlock block = GetSelectionBlock();
    if (!IsValidBlock(block)) return nullptr;
    std::string text;
    for (int row = block.minRow; row <= block.maxRow; ++row) {
        if (GetRowHeight(row) == 0) continue;  // hidden rows go with their separators
        std::string line;
        for (int column = block.minColumn; column <= block.maxColumn; ++column) {
            // A hidden column leaves neither a text nor a tab. PasteText passes over hidden
            // columns of the target in the same way, so a copy pasted onto the same columns lines
            // up again.
            if (GetColumnWidth(column) == 0) continue;
            // The block can hold cells that are not selected. They give no text but keep their
            // tab, so the columns stay aligned: with the first and third of three cells selected,
            // "A" and "C" become "A", two tabs, "C".
            if (IsSelectedAt(row, column)) line += GetTextAt(row, column);
            if (column != block.maxColumn) line += '\t';
        }
        // The line feed stands between rows; the last row of the block gets none.
        if (row != block.maxRow) line += '\n';
        text += line;
    }
    return win::NewTextSource(text);  // the text and its zero byte; null without memory
}

// Both a cut and a drag that ends as a move finish here. The cells stay in place and only their
// texts are emptied, one call of SetTextByUser per selected cell.
void CGridCtrl::ClearSelectedText() {
    if (!IsEditable()) return;
    const auto selection = m_selection;  // the parent may change the selection while it is told
    for (const auto& [key, cell] : selection) SetTextByUser(cell.row, cell.column, "");
}

// Line k of the text goes to row + k and its field f to column + f, each moved on past hidden rows
// and columns. FALSE means that nothing was written; TRUE also covers a text of which some fields
// fell outside the grid.
BOOL CGridCtrl::PasteText(int row, int column, COleDataObject* data, BOOL selectPasted) {
    if (!IsValidCell(row, column) || !CanEditCell(row, column) || !data || !data->IsDataAvailable(CF_TEXT))
        return FALSE;
    std::string text;
    if (!win::GetText(*data, text)) return FALSE;
    // The far corner starts at -1 and grows only with fields that land in a valid cell, so what is
    // dropped beyond the grid does not widen the selection made at the end.
    CCellBlock pasted(row, column, -1, -1);
    // Fields are separated by tabs only: a decimal comma ("2,5") stays one
    // field, so the grid's own copies paste back as they were.
    int skippedRows = 0;
    std::size_t lineStart = 0;
    // A text that ends in a line feed yields one more, empty line. It has no fields and writes
    // nothing, and the break below then ends the loop.
    for (int k = 0; lineStart <= text.size(); ++k) {
        std::size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string::npos) lineEnd = text.size();
        const std::string line = text.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        int targetRow = row + k + skippedRows;
        while (targetRow < GetRowCount() && GetRowHeight(targetRow) == 0) {
            ++skippedRows;
            ++targetRow;
        }
        // Unlike the rows, this count starts again with each line, since each line begins at the
        // start column.
        int skippedColumns = 0;
        std::size_t fieldStart = 0;
        // An empty field at the start or in the middle of a line empties its cell. One after the
        // last tab is not visited, so "a" and a tab write a single cell, and an empty line leaves
        // its row as it is.
        for (int f = 0; fieldStart < line.size(); ++f) {
            std::size_t fieldEnd = line.find('\t', fieldStart);
            if (fieldEnd == std::string::npos) fieldEnd = line.size();
            const std::string field = line.substr(fieldStart, fieldEnd - fieldStart);
            fieldStart = fieldEnd + 1;
            int targetColumn = column + f + skippedColumns;
            while (targetColumn < GetColumnCount() && GetColumnWidth(targetColumn) == 0) {
                ++skippedColumns;
                ++targetColumn;
            }
            if (!IsValidCell(targetRow, targetColumn)) continue;  // beyond the grid: dropped
            // Lines are cut at the line feed alone, so the last field of a CR LF line still
            // carries its CR; the trimming takes it off.
            SetTextByUser(targetRow, targetColumn, Trimmed(field).c_str());
            SetStateAt(targetRow, targetColumn, GetStateAt(targetRow, targetColumn) & ~grid::kStateSelected);
            pasted.maxRow = std::max(pasted.maxRow, targetRow);
            pasted.maxColumn = std::max(pasted.maxColumn, targetColumn);
        }
        if (lineEnd == text.size()) break;
    }
    if (selectPasted) {
        SelectBlock(pasted.minRow, pasted.minColumn, pasted.maxRow, pasted.maxColumn, TRUE, TRUE);
    } else {
        ClearSelection();
        RefreshAll();
    }
    return TRUE;
}

// --- the clipboard commands --------------------------------------------------------------------

void CGridCtrl::OnEditCopy() {
    // Without a valid selection block, or without memory, there is no source and the clipboard is
    // not touched.
    if (COleDataSource* source = CreateSelectionData()) source->SetClipboard();  // the clipboard's now
}

void CGridCtrl::OnEditCut() {
    if (!IsEditable()) return;
    // The copy has to come first, because it reads the very texts that are emptied next.
    OnEditCopy();
    ClearSelectedText();
}

void CGridCtrl::OnEditPaste() {
    if (!IsEditable()) return;
    // The paste starts at the top left of the selection, failing that at the focus cell, and
    // failing that at the first visible cell. A grid without body cells may have none of these,
    // hence the check that follows.
    const CCellBlock block = GetSelectionBlock();
    CCellID start;
    if (IsValidBlock(block) && block.minRow <= block.maxRow && block.minColumn <= block.maxColumn)
        start = block.TopLeft();
    else if (IsValidCell(m_focusCell))
        start = m_focusCell;
    else
        start = GetFirstVisibleCell();
    if (!IsValidCell(start)) return;
    // an open editor of the start cell takes the text itself
    if (CGridCellBase* cell = GetCellObject(start.row, start.column); cell && cell->IsEditing()) {
        CWnd* editor = cell->GetEditorWindow();
        char className[32] = {};
        // Only a window of class "Edit" gets WM_PASTE, which inserts the text at its caret. With
        // an editor of another class the text goes into the cells as if no editor were open.
        if (editor && editor->m_hWnd && ::GetClassName(editor->m_hWnd, className, sizeof className) &&
            std::strcmp(className, "Edit") == 0) {
            editor->SendMessage(WM_PASTE, 0, 0);
            return;
        }
    }
    COleDataObject data;
    if (data.AttachClipboard()) PasteText(start.row, start.column, &data, TRUE);
}

// --- drag and drop --------------------------------------------------------------------------------

void CGridCtrl::OnBeginDrag() {
    if (!m_dragAndDrop) return;
    // DoDragDrop does not take the source over as the clipboard does, so it stays owned here and
    // is freed on return.
    std::unique_ptr<COleDataSource> source(CreateSelectionData());
    if (!source) return;
    const CCellBlock block = GetSelectionBlock();
    SendNotification(block.minRow, block.minColumn, grid::kBeginDrag);
    // The mode has to be set before DoDragDrop, which returns only when the drag has ended; OnDrop
    // sets it back.
    m_mouseMode = grid::kMouseDragging;
    m_leftButtonDown = FALSE;
    const DROPEFFECT effect = source->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE);
    // A move empties the source cells only now, after the target has reported the effect. A copy
    // leaves them alone.
    if (effect & DROPEFFECT_MOVE) ClearSelectedText();
}

DROPEFFECT CGridCtrl::OnDragEnter(COleDataObject* data, DWORD keyState, CPoint point) {
    if (!m_dragAndDrop || !data || !data->IsDataAvailable(CF_TEXT)) return DROPEFFECT_NONE;
    // FALSE leaves out the fixed cells: over them a coordinate comes back as -1, so they are no
    // drop target.
    m_dragOverCell = HitTestCell(point, FALSE);
    if (!IsValidCell(m_dragOverCell) || !CanEditCell(m_dragOverCell)) return DROPEFFECT_NONE;
    SetStateAt(m_dragOverCell.row, m_dragOverCell.column,
               GetStateAt(m_dragOverCell.row, m_dragOverCell.column) | grid::kStateDropHighlighted);
    RepaintCell(m_dragOverCell);
    return (keyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

DROPEFFECT CGridCtrl::OnDragOver(COleDataObject* data, DWORD keyState, CPoint point) {
    if (!m_dragAndDrop || !IsEditable() || !data || !data->IsDataAvailable(CF_TEXT)) return DROPEFFECT_NONE;
    const CCellID cell = HitTestCell(point, FALSE);
    if (!IsValidCell(cell)) {
        // OnDragLeave takes the mark away but keeps m_dragOverCell. Resetting it afterwards makes
        // a return to the same cell count as a change, so that the cell is marked again.
        OnDragLeave();
        m_dragOverCell = CCellID();
        return DROPEFFECT_NONE;
    }
    if (!CanEditCell(cell)) return DROPEFFECT_NONE;
    // This runs over and over during a drag, so marks are changed and cells repainted only when
    // the pointer has reached another cell.
    if (cell != m_dragOverCell) {
        if (IsValidCell(m_dragOverCell)) {
            SetStateAt(m_dragOverCell.row, m_dragOverCell.column,
                       GetStateAt(m_dragOverCell.row, m_dragOverCell.column) & ~grid::kStateDropHighlighted);
            RepaintCell(m_dragOverCell);
        }
        m_dragOverCell = cell;
        SetStateAt(cell.row, cell.column, GetStateAt(cell.row, cell.column) | grid::kStateDropHighlighted);
        RepaintCell(cell);
    }
    return (keyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

// m_dragOverCell must keep its value here, because OnDrop calls this method first and then pastes
// at that cell.
void CGridCtrl::OnDragLeave() {
    if (!IsValidCell(m_dragOverCell)) return;
    SetStateAt(m_dragOverCell.row, m_dragOverCell.column,
               GetStateAt(m_dragOverCell.row, m_dragOverCell.column) & ~grid::kStateDropHighlighted);
    RepaintCell(m_dragOverCell);
}

// The drop point is not used. The text goes to the cell that OnDragEnter or OnDragOver remembered
// last, which is the one the user saw highlighted.
BOOL CGridCtrl::OnDrop(COleDataObject* data, DROPEFFECT, CPoint) {
    m_mouseMode = grid::kMouseNothing;
    if (!m_dragAndDrop || !CanEditCell(m_dragOverCell)) return FALSE;
    OnDragLeave();
    return PasteText(m_dragOverCell.row, m_dragOverCell.column, data, FALSE);
}

// Draws the focus cell into a bitmap and returns it as an image list that the caller owns. The
// result is null when the cell has no bounds, as when it is scrolled away, or when one of the
// drawing objects cannot be made.
CImageList* CGridCtrl::MakeDragImage(POINT* hotSpot) {
    CDC* dc = GetDC();
    if (!dc) return nullptr;
    CRect bounds;
    const CCellID cell = GetFocusCell();
    if (!GetCellBounds(cell, &bounds)) {
        ReleaseDC(dc);
        return nullptr;
    }
    const int width = bounds.right - bounds.left;
    const int height = bounds.bottom - bounds.top;
    if (hotSpot) *hotSpot = CPoint(width, height);
    auto list = std::make_unique<CImageList>();
    CImageList* result = nullptr;
    if (list->Create(width, height, ILC_MASK, 1, 1)) {
        CDC memory;
        CBitmap bitmap;
        if (memory.CreateCompatibleDC(dc) && bitmap.CreateCompatibleBitmap(dc, width, height)) {
            CBitmap* old = memory.SelectObject(&bitmap);
            if (CGridCellBase* c = GetCellObject(cell.row, cell.column))
                c->DrawCell(&memory, cell.row, cell.column, CRect(0, 0, width, height), FALSE);
            // The bitmap has to leave the memory context before the image list can take it.
            memory.SelectObject(old);
            // Pixels in the default cell's background colour become the transparent part of the
            // image.
            list->Add(&bitmap, GetDefaultCell(FALSE, FALSE)->GetBackColour());
            result = list.release();
        }
    }
    ReleaseDC(dc);
    return result;
}

// --- text files ---------------------------------------------------------------------------------

BOOL CGridCtrl::SaveText(const char* path, char separator) {
    std::FILE* file = path ? std::fopen(path, "w") : nullptr;
    if (!file) {
        AfxReportFileError(path ? errno : EINVAL, path ? path : "");
        return FALSE;
    }
    bool failed = false;
    for (int row = 0; row < GetRowCount() && !failed; ++row)
        for (int column = 0; column < GetColumnCount() && !failed; ++column) {
            // Texts are written as they are, without quotes. LoadText finds the same columns again
            // only if no cell contains the separator or a line end.
            const std::string text = GetTextAt(row, column);
            failed = std::fputs(text.c_str(), file) < 0;
            // text mode on the system this grid comes from: line ends as CR LF
            if (!failed) failed = std::fputs(column == GetColumnCount() - 1 ? "\r\n" : std::string(1, separator).c_str(), file) < 0;
        }
    // fclose stands first so that it runs after a failed write too. Its own result counts, because
    // buffered text may reach the disk only at this point.
    failed = std::fclose(file) != 0 || failed;
    if (failed) {
        AfxMessageBox(Translate("Unable to save grid list"), MB_OK);
        return FALSE;
    }
    return TRUE;
}

BOOL CGridCtrl::LoadText(const char* path, char separator) {
    if (m_callbackMode) return FALSE;
    std::FILE* file = path ? std::fopen(path, "r") : nullptr;
    if (!file) {
        AfxReportFileError(path ? errno : EINVAL, path ? path : "");
        return FALSE;
    }
    // The grid is emptied only once the file is open, so a wrong path leaves its contents alone.
    RemoveAll();
    // Whole lines, however long: a line is one row.
    auto readLine = [file](std::string& line) {
        line.clear();
        char buffer[1024];
        // Each read brings at most 1023 characters; a line of 3000 is put together from 1023, 1023
        // and 954.
        while (std::fgets(buffer, sizeof buffer, file)) {
            line += buffer;
            if (!line.empty() && line.back() == '\n') break;
        }
        // At this point an empty line of the file still holds its line feed, so an empty string
        // means that nothing more could be read.
        if (line.empty()) return false;
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        return true;
    };
    // There is at least one field, even for an empty line, so parts.front() below is valid. Two
    // separators in a row give an empty field between them.
    auto fields = [separator](const std::string& line) {
        std::vector<std::string> out;
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = line.find(separator, start);
            out.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return out;
    };
    std::string line;
    // The first line supplies the columns and the others the rows. The columns must exist before
    // the cells of a row can be filled.
    if (readLine(line))
        for (const std::string& heading : fields(line))
            InsertColumnAt(heading.c_str(), DT_CENTER | DT_VCENTER | DT_SINGLELINE, -1);
    while (readLine(line)) {
        const std::vector<std::string> parts = fields(line);
        const int row = InsertRowAt(parts.front().c_str(), -1);
        for (std::size_t f = 1; f < parts.size(); ++f) SetTextAt(row, static_cast<int>(f), parts[f].c_str());
    }
    FitColumnsToContent(GetFitScope());
    // fgets ends the loop alike at the end of the file and on an error; ferror tells them apart
    // and has to be asked before the stream is closed. After an error the rows read so far stay in
    // the grid.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        AfxMessageBox(Translate("Unable to load grid data"), MB_OK);
        return FALSE;
    }
    return TRUE;
}
