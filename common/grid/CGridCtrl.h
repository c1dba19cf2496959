#pragma once
// The grid control: a child window that shows a table of cell objects,
// whose first rows and columns may be fixed (headers that never scroll).
// Every table of the system is this grid or derives from it. It keeps the
// cells with their row heights and column widths, paints them double
// buffered, keeps one focus cell and a selection of cells, and tells its
// parent what happens through WM_NOTIFY (GridCellNotify). Derived grids
// react through the virtual hooks.
//
// Keys move the focus cell and extend the selection, the mouse selects,
// sizes rows and columns by their borders and starts in-place editing, and
// the window scrolls its non-fixed area in pixels. In callback mode the
// cells are not stored but asked of the parent on demand. The grid sorts
// its rows, exchanges text through the clipboard, drag and drop and text
// files, and prints itself.
#include <cstdarg>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "draw/CDC.h"
#include "grid/CCellID.h"
#include "grid/CGridCell.h"
#include "grid/CGridDefaultCell.h"
#include "grid/CGridDropTarget.h"
#include "grid/CTitleTip.h"
#include "grid/GridItemInfo.h"
#include "win/CImageList.h"
#include "win/CPrintDialog.h"
#include "win/CWnd.h"
#include "win/Ole.h"

// The parent's supplier of cells in callback mode: fills the request record.
using GRIDCALLBACK = BOOL(CALLBACK*)(GridNotifyInfo* request, LPARAM parameter);
// Orders two cells (either may be null): negative, 0 or positive.
using GRIDCOMPARE = int(CALLBACK*)(CGridCellBase* a, CGridCellBase* b, LPARAM data);

namespace grid {

// Grid-line modes (SetLineMode).
constexpr int kLinesNone = 0;
constexpr int kLinesHorizontal = 1;
constexpr int kLinesVertical = 2;
constexpr int kLinesBoth = 3;

// Fit scope (FitColumnToContent): which rows are measured.
constexpr int kFitFixedRows = 0x01;
constexpr int kFitBodyRows = 0x02;

// FindCell: the low byte is a state mask (kState bits; kFindModified stands
// for the modified bit), the rest the direction.
constexpr UINT kFindModified = 0x20;
constexpr UINT kFindAbove = 0x100;
constexpr UINT kFindBelow = 0x200;
constexpr UINT kFindToLeft = 0x400;
constexpr UINT kFindToRight = 0x800;
constexpr UINT kFindAll = kFindBelow | kFindToLeft | kFindToRight;
constexpr UINT kFindAllBelow = kFindBelow | kFindToRight;

// Mouse modes: what the mouse is doing (the first ones also decide how
// ExtendSelection extends a selection).
constexpr int kMouseNothing = 0;
constexpr int kMouseSelectAll = 1;
constexpr int kMouseSelectColumns = 2;
constexpr int kMouseSelectRows = 3;
constexpr int kMouseSelectCells = 4;
constexpr int kMouseOverRowBorder = 6;
constexpr int kMouseSizingRow = 7;
constexpr int kMouseOverColumnBorder = 8;
constexpr int kMouseSizingColumn = 9;
constexpr int kMousePrepareEdit = 10;
constexpr int kMousePrepareDrag = 11;
constexpr int kMouseDragging = 12;

// The timer that scrolls while a selection is dragged out of the window.
constexpr UINT_PTR kSelectionTimer = 513;

// Scroll bars shown (bits of the remembered state).
constexpr UINT kHorizontalBar = 0x01;
constexpr UINT kVerticalBar = 0x02;

}  // namespace grid

class CGridCtrl : public CWnd {
    DECLARE_DYNCREATE(CGridCtrl)
public:
    // Registers the window class, starts OLE for the thread (a failure is
    // reported and the grid goes on without clipboard and drag and drop) and
    // sets rows, columns, fixed rows and fixed columns in this order.
    explicit CGridCtrl(int rows = 0, int columns = 0, int fixedRows = 0, int fixedColumns = 0);
    // Removes every cell and destroys the window.
    ~CGridCtrl() override;

    // --- window --------------------------------------------------------------------------
    // The class "MFCGridCtrl" of the module, registered when it is missing; FALSE when that fails.
    static BOOL RegisterGridClass();
    using CWnd::Create;
    // Makes the window; every row gets the default height and every column
    // the default width of the ordinary default cell. FALSE when the window
    // cannot be made.
    BOOL Create(const RECT& rect, CWnd* parent, UINT id, DWORD style = WS_CHILD | WS_BORDER | WS_TABSTOP | WS_VISIBLE);
    void PreSubclassWindow() override;
    // The title tip belongs to this grid.
    void LinkTitleTip();

    // --- structure ------------------------------------------------------------------------
    int GetRowCount() const { return m_rows; }
    int GetColumnCount() const { return m_columns; }
    int GetFixedRowCount() const { return m_fixedRows; }
    int GetFixedColumnCount() const { return m_fixedColumns; }
    // FALSE only when memory runs out (the rows made so far stay).
    BOOL SetRows(int rows);
    BOOL SetColumns(int columns);
    // Grows the grid first when it has fewer rows (columns).
    BOOL SetFixedRows(int fixedRows);
    BOOL SetFixedColumns(int fixedColumns);
    // Column -1 (or the column count) appends. Row 0 gets the heading, the
    // column the heading's width and every cell of it the format. The new
    // column's index, -1 for a place among the fixed columns or beyond the grid.
    int InsertColumnAt(const char* heading, UINT format, int column = -1);
    // Row -1 appends; otherwise the row is inserted before an existing
    // non-fixed row. The new row's index, or -1.
    int InsertRowAt(const char* heading, int row = -1);
    BOOL RemoveColumn(int column);
    BOOL RemoveRow(int row);
    BOOL RemoveNonFixedRows();
    BOOL RemoveAll();
    // Pixels; 0 hides. FALSE for an invalid index or a negative size.
    BOOL SetRowHeight(int row, int height_px);
    BOOL SetColumnWidth(int column, int width_px);
    // -1 for an invalid index.
    int GetRowHeight(int row) const;
    int GetColumnWidth(int column) const;
    void SetLineMode(int mode);
    int GetLineMode() const { return m_gridLines; }
    void SetRedrawEnabled(BOOL allow, BOOL updateScrollBars = FALSE);
    BOOL IsRedrawEnabled() const { return m_drawingAllowed; }
    void SetRowSelectMode(BOOL on);
    BOOL IsRowSelectMode() const { return m_rowSelectMode; }

    // --- settings ---------------------------------------------------------------------------
    COLORREF GetBackgroundColour() const { return m_backgroundColour; }
    void SetBackgroundColour(COLORREF colour) { m_backgroundColour = colour; }
    COLORREF GetGridLineColour() const { return m_gridLineColour; }
    void SetGridLineColour(COLORREF colour) { m_gridLineColour = colour; }
    BOOL IsEditable() const { return m_editable; }
    void SetEditable(BOOL editable) { m_editable = editable; }
    BOOL IsSelectionEnabled() const { return m_selectionEnabled; }
    void EnableSelection(BOOL enable) { m_selectionEnabled = enable; }
    BOOL GetSingleRowSelection() const { return m_singleRowSelection; }
    void SetSingleRowSelection(BOOL single) { m_singleRowSelection = single; }
    BOOL GetSingleColumnSelection() const { return m_singleColumnSelection; }
    void SetSingleColumnSelection(BOOL single) { m_singleColumnSelection = single; }
    // Fixed cells in the focus cell's row and column drawn sunken.
    BOOL IsHeaderHighlighting() const { return m_headerHighlighting; }
    void SetHeaderHighlighting(BOOL on) { m_headerHighlighting = on; }
    // The focus cell framed in its text colour.
    BOOL IsFocusFrame() const { return m_focusFrame; }
    void SetFocusFrame(BOOL on) { m_focusFrame = on; }
    BOOL IsDoubleBuffering() const { return m_doubleBuffer; }
    void SetDoubleBuffering(BOOL on) { m_doubleBuffer = on; }
    int GetFitScope() const { return m_fitScope; }
    void SetFitScope(int scope) { m_fitScope = scope; }
    // Cells printed in their colours (else black text, nothing filled).
    BOOL IsPrintInColour() const { return m_printInColour; }
    void SetPrintInColour(BOOL on) { m_printInColour = on; }
    BOOL IsCallbackMode() const { return m_callbackMode; }
    // Empties the grid; on, the cells are asked of the parent (-150) or of the
    // cell-data callback whenever they are read, and editing, sorting and
    // selection by header clicks are switched off.
    void SetCallbackMode(BOOL on);
    void SetCellDataCallback(GRIDCALLBACK callback, LPARAM parameter = 0) {
        m_cellDataCallback = callback;
        m_callbackParameter = parameter;
    }
    // The key that takes Enter's place when Enter ends an edit (VK_TAB).
    UINT GetEnterReplacement() const { return m_enterReplacement; }
    void SetEnterReplacement(UINT key) { m_enterReplacement = key; }
    // One click on an editable cell opens its editor.
    BOOL GetSingleClickEditing() const { return m_singleClickEditing; }
    void SetSingleClickEditing(BOOL on) { m_singleClickEditing = on; }
    // Tab moves between the cells (else the dialog takes it).
    BOOL GetHandleTabKey() const { return m_tabHandled; }
    void SetHandleTabKey(BOOL on) { m_tabHandled = on; }
    // 1: Tab first asks OnTabOut whether it leaves the grid.
    BYTE GetTabHandOver() const { return m_tabHandOver; }
    void SetTabHandOver(BYTE on) { m_tabHandOver = on; }
    BOOL GetRowResize() const { return m_rowsResizable; }
    void SetRowResize(BOOL on) { m_rowsResizable = on; }
    BOOL GetColumnResize() const { return m_columnsResizable; }
    void SetColumnResize(BOOL on) { m_columnsResizable = on; }
    // Whether a border dragged shut hides a column (row), and whether hidden
    // ones may be pulled open again.
    void SetColumnsMayHide(BOOL on) { m_columnsMayHide = on; }
    void SetRowsMayHide(BOOL on) { m_rowsMayHide = on; }
    void SetHiddenColumnsReappear(BOOL on) { m_hiddenColumnsReappear = on; }
    void SetHiddenRowsReappear(BOOL on) { m_hiddenRowsReappear = on; }
    BOOL GetFixedColumnSelection() const { return m_fixedColumnSelectsRows; }
    void SetFixedColumnSelection(BOOL on) { m_fixedColumnSelectsRows = on; }
    BOOL GetFixedRowSelection() const { return m_fixedRowSelectsColumns; }
    void SetFixedRowSelection(BOOL on) { m_fixedRowSelectsColumns = on; }
    BOOL GetHeaderSort() const { return m_sortOnHeaderClick; }
    void SetHeaderSort(BOOL on) { m_sortOnHeaderClick = on; }
    BOOL GetTitleTips() const { return m_titleTips; }
    void EnableTitleTips(BOOL on) { m_titleTips = on; }
    void SetTitleTipColours(COLORREF back, COLORREF text) {
        m_titleTipBackColour = back;
        m_titleTipTextColour = text;
    }
    BOOL IsDragAndDrop() const { return m_dragAndDrop; }
    // Registers the grid's drop target (on) or revokes it.
    void EnableDragAndDrop(BOOL on);
    int GetMouseMode() const { return m_mouseMode; }
    CTitleTip& GetTitleTip() { return m_titleTip; }
    CGridDropTarget& GetDropTarget() { return m_dropTarget; }
    // Images drawn in cells; the grid does not own the list (none is set).
    CImageList* GetImageList() const { return m_imageList; }
    int GetWheelScrollLines() const { return m_wheelScrollLines; }

    // --- cells and their attributes -----------------------------------------------------------
    // Null for an invalid position or an empty slot.
    CGridCellBase* GetCellObject(int row, int column) const;
    // Stores a cell (the old object is not deleted); FALSE for an invalid position.
    BOOL PutCellObject(int row, int column, CGridCellBase* cell);
    // A cell of another class that keeps text, colours, format and state.
    BOOL ReplaceCellClass(int row, int column, const CRuntimeClass* cellClass);
    // The class of the cells the grid makes; FALSE unless it derives from CGridCellBase.
    BOOL SetCellClass(const CRuntimeClass* cellClass);
    const CRuntimeClass* GetCellClass() const { return m_cellClass; }
    // The defaults of a family of cells.
    CGridDefaultCell* GetDefaultCell(BOOL fixedRow, BOOL fixedColumn);
    const CGridDefaultCell* GetDefaultCell(BOOL fixedRow, BOOL fixedColumn) const;

    // The setters return FALSE without cell; text, data and image mark the cell modified.
    BOOL SetTextAt(int row, int column, const char* text);
    BOOL SetDataAt(int row, int column, LPARAM data);
    BOOL SetImageAt(int row, int column, int image);
    BOOL SetFormatAt(int row, int column, UINT format);
    BOOL SetBackColourAt(int row, int column, COLORREF colour);
    BOOL SetTextColourAt(int row, int column, COLORREF colour);
    BOOL SetFontAt(int row, int column, const LOGFONT* font);
    // Keeps the selection in step with bit 0x02.
    BOOL SetStateAt(int row, int column, UINT state);
    BOOL FormatTextAt(int row, int column, const char* format, ...) __attribute__((format(printf, 4, 5)));
    // The format is a string resource of the current resources.
    BOOL FormatTextResAt(int row, int column, UINT stringId, ...);
    std::string GetTextAt(int row, int column) const;
    UINT GetStateAt(int row, int column) const;
    int GetImageAt(int row, int column) const;
    UINT GetFormatAt(int row, int column) const;
    LPARAM GetDataAt(int row, int column) const;
    COLORREF GetBackColourAt(int row, int column) const;
    COLORREF GetTextColourAt(int row, int column) const;
    // Without cell the font of the position's family.
    const LOGFONT* GetFontAt(int row, int column) const;
    BOOL SetCellInfo(const GridItemInfo* info);
    BOOL GetCellInfo(GridItemInfo* info) const;
    // Row or column -1: the grid as a whole. Clearing the grid's flag clears every cell's.
    void SetModifiedAt(BOOL modified = TRUE, int row = -1, int column = -1);
    BOOL IsModifiedAt(int row = -1, int column = -1) const;

    BOOL IsValidCell(int row, int column) const;
    BOOL IsValidCell(const CCellID& cell) const { return IsValidCell(cell.row, cell.column); }
    BOOL IsValidBlock(const CCellBlock& block) const;
    BOOL IsFixedCell(int row, int column) const;
    // Its row or its column has size 0.
    BOOL IsCellHidden(const CCellID& cell) const;
    // The grid is editable and the cell is not read-only.
    BOOL CanEditCell(int row, int column) const;
    BOOL CanEditCell(const CCellID& cell) const { return CanEditCell(cell.row, cell.column); }
    BOOL IsCellEditing(int row, int column) const;
    BOOL IsCellOfClass(int row, int column, const char* className) const;

    // --- geometry (client pixels) ----------------------------------------------------------------
    int GetFixedRowsHeight() const;
    int GetFixedColumnsWidth() const;
    int GetTotalHeight() const;
    int GetTotalWidth() const;
    // The top-left non-fixed cell shown (cached; force recomputes it).
    CCellID GetFirstVisibleCell(BOOL force = FALSE);
    // The non-fixed cells at least partly in the client area; drawn gets
    // {0, 0, right, bottom} of what they cover.
    CCellBlock GetVisibleBlock(RECT* drawn = nullptr, BOOL force = FALSE);
    CCellBlock GetFullyVisibleBlock(BOOL force = FALSE);
    CCellBlock GetAllCellsBlock() const;
    // FALSE for a cell scrolled away.
    BOOL GetCellCorner(int row, int column, POINT* corner);
    // right and bottom are the cell's last pixels.
    BOOL GetCellBounds(int row, int column, RECT* bounds);
    BOOL GetCellBounds(const CCellID& cell, RECT* bounds) { return GetCellBounds(cell.row, cell.column, bounds); }
    BOOL GetBlockBounds(const CCellBlock& block, RECT* bounds);
    BOOL GetCellTextBounds(int row, int column, RECT* bounds);
    BOOL GetCellTextBounds(const CCellID& cell, RECT* bounds) { return GetCellTextBounds(cell.row, cell.column, bounds); }
    // (0, 0) without cell.
    CSize MeasureTextAt(int row, int column, const char* text);
    // The cell under a client point; fixed cells only when asked for. A
    // coordinate that meets no row or column is -1.
    CCellID HitTestCell(POINT point, BOOL fixedCellsToo);
    CPoint ToCellPoint(int row, int column, POINT point);
    BOOL IsCellOnScreen(int row, int column);

    // --- drawing ------------------------------------------------------------------------------
    void PaintBackground(CDC* dc);
    // Draws one cell at once (through the window's context when none is given).
    BOOL RepaintCell(int row, int column, CDC* dc = nullptr);
    BOOL RepaintCell(const CCellID& cell, CDC* dc = nullptr) { return RepaintCell(cell.row, cell.column, dc); }
    BOOL RepaintRow(int row);
    BOOL RepaintColumn(int column);
    BOOL InvalidateCell(int row, int column);
    BOOL InvalidateCell(const CCellID& cell) { return InvalidateCell(cell.row, cell.column); }
    BOOL InvalidateBlock(const CCellBlock& block);
    void RefreshAll();

    // --- sizing to content and to the window -------------------------------------------------------
    // Scope 0: the grid's fit scope.
    BOOL FitColumnToContent(int column, int scope = 0, BOOL updateScrollBars = TRUE);
    void FitColumnsToContent(int scope = 0);
    BOOL FitRowToContent(int row, BOOL updateScrollBars = TRUE);
    void FitRowsToContent();
    void FitAllToContent(int scope = 0);
    void StretchColumnsToWidth(BOOL includeFixed);
    void StretchRowsToHeight(BOOL includeFixed);
    void StretchToClient(BOOL includeFixed);
    void StretchLastColumn();
    void FillClientWithCells();

    // --- scroll state ------------------------------------------------------------------------------
    // Ranges, pages and visibility of both bars from the sizes.
    void UpdateScrollBars();
    // SB_HORZ, SB_VERT or SB_BOTH; shows or hides only what changes.
    void EnableScrollBarPart(int bar, BOOL show);
    // Pixels into the non-fixed area; 0 when it cannot be read.
    int GetScrollPosition(int bar, BOOL track = FALSE);
    BOOL SetScrollPosition(int bar, int position, BOOL redraw = TRUE);
    // Lines per wheel notch (-1: a page).
    static int ReadWheelScrollLines();
    // Scrolls (line by line, as the user would) until the cell is shown.
    void ScrollCellIntoView(int row, int column);
    void ScrollCellIntoView(const CCellID& cell) { ScrollCellIntoView(cell.row, cell.column); }

    // --- selection and focus -------------------------------------------------------------------------
    BOOL IsSelectedAt(int row, int column) const;
    BOOL IsSelectedAt(const CCellID& cell) const { return IsSelectedAt(cell.row, cell.column); }
    int GetSelectedCount() const { return static_cast<int>(m_selection.size()); }
    // The selected cells' bounding block; {rows, columns, -1, -1} for none.
    CCellBlock GetSelectionBlock() const;
    // Select TRUE replaces the selection by the block (plus the remembered
    // selection); FALSE de-selects the block only. Bounds -1: no block.
    void SelectBlock(int minRow, int minColumn, int maxRow, int maxColumn, BOOL repaintNow = FALSE,
                     BOOL select = TRUE);
    void SelectAll();
    void SelectToCell(const CCellID& cell, BOOL repaintNow, BOOL select);
    void SelectToColumn(const CCellID& cell, BOOL repaintNow, BOOL select);
    void SelectToRow(const CCellID& cell, BOOL repaintNow, BOOL select);
    // Also clears the remembered selection and the focus.
    void ClearSelection();
    // The one path by which mouse and keys move the selection (by the mouse mode).
    void ExtendSelection(const CCellID& cell);
    // Returns the previous focus cell.
    CCellID MoveFocusTo(int row, int column);
    CCellID GetFocusCell() const { return m_focusCell; }
    // The first cell in a direction whose state matches (grid::kFind flags); (-1, -1) for none.
    CCellID FindCell(const CCellID& start, UINT flags);
    // Steps with wrap-around to the next shown cell (accepting input, when
    // asked); FALSE, with result = from, when it comes back to the start.
    BOOL StepCell(const CCellID& from, int rowStep, int columnStep, CCellID& result, BOOL onlyAcceptingInput);

    // --- notifications and sorting -------------------------------------------------------------------
    // WM_NOTIFY with a GridCellNotify to the owner (else the parent); its answer, 0 without one.
    LRESULT SendNotification(int row, int column, int code);
    // The -150 request for a cell's data, sent like a notification.
    LRESULT RequestCellData(GridNotifyInfo* request);
    // The -113 hint of the block about to be read (-1, -1, -1, -1: reading ends).
    LRESULT SendCacheHint(const CCellBlock& block);
    // Sets a text as the user would: asks the parent before (-105) and after
    // (-106) and marks the cell modified; a refusal keeps the old text.
    void SetTextByUser(int row, int column, const char* text);
    // Empties every shown cell of the block through SetTextByUser.
    void ClearCellsText(int minRow, int minColumn, int maxRow, int maxColumn);
    // Moves the sort mark (drawn in row 0) to a column; -1 removes it.
    void MarkSortColumn(int column);
    int GetSortColumn() const { return m_sortColumn; }
    BOOL IsSortAscending() const { return m_sortAscending; }

    // --- sorting ----------------------------------------------------------------------------------
    // Marks the column, clears selection and focus, and orders the non-fixed
    // rows by the column's cells: with the grid's comparison (else by text),
    // by text, or with the comparison given. FALSE when nothing was sorted.
    BOOL SortByColumn(int column, BOOL ascending = TRUE, LPARAM data = 0);
    BOOL SortByText(int column, BOOL ascending = TRUE, LPARAM data = 0);
    BOOL SortByColumnWith(GRIDCOMPARE compare, int column, BOOL ascending = TRUE, LPARAM data = 0);
    // Quicksort of whole rows from low to high (-1: the last row); rows whose
    // cells compare equal are not exchanged. FALSE for a column beyond the
    // grid or fewer than two rows.
    BOOL SortRows(GRIDCOMPARE compare, int column, BOOL ascending, LPARAM data, int low = 0, int high = -1);
    // The comparison SortByColumn uses; none: by text.
    void SetRowComparer(GRIDCOMPARE compare);
    // By the texts' character codes (case-sensitive); 0 when a cell is missing.
    static int CALLBACK CompareCellText(CGridCellBase* a, CGridCellBase* b, LPARAM data);
    // By the texts' leading integers (atol): -1, 0 or 1; 0 when a cell is missing.
    static int CALLBACK CompareCellNumber(CGridCellBase* a, CGridCellBase* b, LPARAM data);

    // --- clipboard, drag and drop, text files ------------------------------------------------------
    // (Drag and drop is switched with EnableDragAndDrop; text goes into cells through SetTextByUser.)
    CCellID GetDragOverCell() const { return m_dragOverCell; }
    // Every row and column, the separator between fields and CR LF after
    // each row. FALSE (with the message shown) when the file cannot be written.
    BOOL SaveText(const char* path, char separator = ',');
    // Replaces the grid: the first line gives the column headings, each
    // further line a row. FALSE (with the message shown) when the file cannot be read.
    BOOL LoadText(const char* path, char separator = ',');

    // --- printing ---------------------------------------------------------------------------------
    // Prints the whole grid on the dialog's printer; without one, a print
    // dialog asks first (nothing is printed unless it ends with OK).
    void PrintGrid(CPrintDialog* dialog = nullptr);
    // Header and footer lines, left and right margins (characters), top and
    // bottom margins (kept only), gap lines; negative values leave a value.
    void SetPrintLayout(int headerLines, int footerLines, int leftMargin, int rightMargin, int topMargin,
                        int bottomMargin, int gapLines);
    void GetPrintLayout(int* headerLines, int* footerLines, int* leftMargin, int* rightMargin, int* topMargin,
                        int* bottomMargin, int* gapLines) const;
    // Screen-scale printing: the paper in screen pixels at three quarters,
    // columns split over pages; else the whole grid width fits the paper.
    void SetScreenScalePrinting(BOOL on) { m_screenScalePrinting = on; }
    BOOL GetScreenScalePrinting() const { return m_screenScalePrinting; }

    // --- virtual operations, in this order --------------------------------------------------------
    // SetTextByUser with "" for every selected cell of an editable grid.
    virtual void ClearSelectedText();
    // The selection's bounding block as CF_TEXT: rows at "\n", fields at
    // "\t", unselected cells empty, hidden rows and columns left out; null
    // without a selection or memory.
    virtual COleDataSource* CreateSelectionData();
    // Writes the data's lines and tab-separated fields from the cell on
    // (hidden rows and columns passed over, fields beyond the grid dropped)
    // through SetTextByUser; then selects what was pasted or clears the selection.
    virtual BOOL PasteText(int row, int column, COleDataObject* data, BOOL selectPasted);
    // Drags the selection (drag and drop on); a move empties the source cells.
    virtual void OnBeginDrag();
    // The drop side: the cell under the drag is highlighted; copy with Ctrl, else move.
    virtual DROPEFFECT OnDragEnter(COleDataObject* data, DWORD keyState, CPoint point);
    virtual DROPEFFECT OnDragOver(COleDataObject* data, DWORD keyState, CPoint point);
    virtual void OnDragLeave();
    virtual BOOL OnDrop(COleDataObject* data, DROPEFFECT effect, CPoint point);
    // The commands cut, copy and paste (paste into an open editor of the start cell goes to it).
    virtual void OnEditCut();
    virtual void OnEditCopy();
    virtual void OnEditPaste();
    // Selects every non-fixed cell, telling the parent before and after.
    virtual void OnEditSelectAll();
    // The steps of printing (PrintGrid): metrics and page count, one page, the end.
    virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info);
    virtual void OnPrint(CDC* dc, CPrintInfo* info);
    virtual void OnEndPrinting(CDC* dc, CPrintInfo* info);
    virtual void PrintRowCells(int firstColumn, int endColumn, int& row, CRect& rect, CDC* dc, BOOL& firstColumnFlag);
    virtual void PrintFixedRows(CDC* dc, CPrintInfo* info);
    virtual void PrintPageHeader(CDC* dc, CPrintInfo* info);
    virtual void PrintPageFooter(CDC* dc, CPrintInfo* info);
    virtual void PrintFixedColumns(CDC* dc, CPrintInfo* info);
    // A picture of the focus cell (the hot spot gets its size); null without one.
    virtual CImageList* MakeDragImage(POINT* hotSpot);
    // A click in a fixed column selects the row (fixed row and column: everything).
    virtual void OnRowHeaderClick(CCellID& cell);
    // A click in a fixed row sorts by the column (when asked for) and selects it.
    virtual void OnColumnHeaderClick(CCellID& cell);
    // Hooks for derived grids; they do nothing here.
    virtual void OnCheckChanged(int row, int column);
    virtual void OnComboSelChanged(int row, int column, int option);
    virtual void OnButtonClicked(int row, int column);
    virtual void OnCellSelected(int row, int column);
    virtual void OnCellKeyDown(int row, int column, UINT key);
    // "" lets the cell's own title-tip text be used.
    virtual const char* GetCellToolTip(int row, int column);
    // Opens the cell's editor when the grid, the cell and the parent (-105)
    // allow it; point (-1, -1) for keys, the character the key typed or VK_LBUTTON.
    virtual void OnEditCell(int row, int column, CPoint point, UINT character);
    // Takes an edited text when the cell and the parent (-106) accept it.
    virtual void OnEndEditCell(int row, int column, std::string text);
    // The cell's AcceptEditText; TRUE without cell.
    virtual BOOL AcceptEditAt(int row, int column, const char* text);
    // Asks the focus cell's open editor to end.
    virtual void StopEditing();
    // Hook: Tab leaving the grid; TRUE lets it go.
    virtual BOOL OnTabOut(int row, int column, BOOL backwards);
    // Draws the part of the grid in the context's clip box.
    virtual void OnDraw(CDC* dc);
    // A new cell of the cell class for the position, with the grid, its
    // position, its fixed bits and its family's format; null when none can be made.
    virtual CGridCellBase* CreateCellObject(int row, int column);
    // Deletes the cell (leaving the selection first); nothing for an empty slot.
    virtual void DeleteCellObject(int row, int column);

    // --- messages -------------------------------------------------------------------------------
    BOOL IsOverColumnBorder(POINT point);
    BOOL IsOverRowBorder(POINT point);
    void OnRButtonUp(UINT flags, CPoint point) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnChar(UINT character, UINT repeat, UINT flags) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message) override;
    void OnCaptureChanged(CWnd* window) override;
    void OnTimer(UINT_PTR id) override;
    UINT OnGetDlgCode() override;
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override;
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint screenPoint) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnSysColorChange() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) override;

protected:
    using Row = std::vector<CGridCellBase*>;
    static DWORD SelectionKey(int row, int column) {
        return (static_cast<DWORD>(column) << 16) | (static_cast<DWORD>(row) & 0xFFFF);
    }
    void ForgetFirstVisibleCell() { m_firstVisibleCell = CCellID(); }
    CGridDefaultCell& DefaultCellFor(int row, int column);
    // Draws a raster of cells of one band into the context (OnDraw's steps).
    void DrawBand(CDC* dc, const CRect& clip, int firstRow, int lastRow, int top, int firstColumn, int lastColumn,
                  int left, bool useClip);
    void DrawGridLines(CDC* dc, const CCellBlock& visible, const CRect& drawn);
    BOOL FormatTextVa(int row, int column, const char* format, va_list args);
    LRESULT OnSetFont(WPARAM font, LPARAM redraw);
    LRESULT OnGetFont();
    // The right-button-down step for derived grids that take WM_RBUTTONDOWN.
    void RightButtonDownStep(UINT flags, CPoint point);
    LRESULT OnImeChar(WPARAM character);
    // The editor's end of editing (WM_NOTIFY -106 from control id 8).
    LRESULT OnEndInPlaceEdit(const GridNotifyInfo* info);
    // The key-down step; scroll messages it sends are noted for SB_ENDSCROLL.
    void KeyDownStep(UINT key);
    void AutoScrollStep();
    // Mouse modes 8 and 6 become sizing (9 and 7): the tracker and the confined cursor.
    void StartSizingColumn(CPoint point);
    void StartSizingRow(CPoint point);
    // Offers the title tip for the cell under the pointer.
    void OfferTitleTip(const CCellID& cell);
    // The cell a callback-mode grid supplies (a temporary one).
    CGridCellBase* SupplyCell(int row, int column) const;
    // The stored cell; null in callback mode.
    CGridCellBase* StoredCellAt(int row, int column) const;
    // Whether the point lies in the cell's text area.
    BOOL IsInCellText(const CCellID& cell, CPoint point);
    // Swaps two rows' cells (telling them their places) and heights.
    void ExchangeRows(int first, int second);
    // The text of the nearest parent window that has one.
    std::string NearestParentText() const;

    COLORREF m_backgroundColour;
    COLORREF m_gridLineColour = RGB(192, 192, 192);
    COLORREF m_windowTextColour;
    COLORREF m_windowColour;
    COLORREF m_buttonFaceColour;
    COLORREF m_titleTipBackColour = CLR_DEFAULT;
    COLORREF m_titleTipTextColour = CLR_DEFAULT;
    BOOL m_callbackMode = FALSE;
    LPARAM m_callbackParameter = 0;
    GRIDCALLBACK m_cellDataCallback = nullptr;
    int m_gridLines = grid::kLinesBoth;
    BOOL m_editable = TRUE;
    BOOL m_modified = FALSE;
    BOOL m_dragAndDrop = FALSE;
    BOOL m_rowSelectMode = FALSE;
    BOOL m_singleRowSelection = FALSE;
    BOOL m_singleColumnSelection = FALSE;
    BOOL m_drawingAllowed = TRUE;
    BOOL m_selectionEnabled = TRUE;
    BOOL m_fixedColumnSelectsRows = TRUE;
    BOOL m_fixedRowSelectsColumns = TRUE;
    BOOL m_sortOnHeaderClick = FALSE;
    BOOL m_tabHandled = TRUE;
    BOOL m_doubleBuffer = TRUE;
    BOOL m_titleTips = TRUE;
    UINT m_scrollBarsShown = 0;  // grid::kHorizontalBar, grid::kVerticalBar
    BOOL m_screenScalePrinting = FALSE;
    BOOL m_hiddenColumnsReappear = TRUE;
    BOOL m_hiddenRowsReappear = TRUE;
    BOOL m_columnsMayHide = TRUE;
    BOOL m_rowsMayHide = TRUE;
    BOOL m_headerHighlighting = TRUE;
    BOOL m_focusFrame = TRUE;
    int m_fitScope = grid::kFitFixedRows | grid::kFitBodyRows;
    BYTE m_tabHandOver = 1;
    // Set by an end of editing that refused the text: the editor opens
    // again in that cell instead of going on.
    BOOL m_stayInCell = FALSE;
    int m_rows = 0;
    int m_fixedRows = 0;
    int m_columns = 0;
    int m_fixedColumns = 0;
    std::vector<UINT> m_rowHeights;
    std::vector<UINT> m_columnWidths;
    int m_vScrollLimit = 0;
    int m_hScrollLimit = 0;
    UINT m_enterReplacement = VK_TAB;
    BOOL m_singleClickEditing = FALSE;
    const CRuntimeClass* m_cellClass = RUNTIME_CLASS(CGridCell);
    CGridDefaultCell m_cellDefault;
    CGridDefaultCell m_cellFixedColumnDefault;
    CGridDefaultCell m_cellFixedRowDefault;
    CGridDefaultCell m_cellFixedRowColumnDefault;
    CFont m_printerFont;
    CImageList* m_imageList = nullptr;
    std::vector<std::unique_ptr<Row>> m_rowData;
    int m_mouseMode = grid::kMouseNothing;
    BOOL m_destroying = FALSE;
    BOOL m_leftButtonDown = FALSE;
    BOOL m_rightButtonDown = FALSE;
    CPoint m_leftClickPoint;
    CPoint m_lastMousePoint;
    CCellID m_leftClickCell;
    CCellID m_selectionAnchor;
    CCellID m_focusCell;
    CCellID m_firstVisibleCell;
    UINT_PTR m_timer = 0;
    UINT m_timerPeriod_ms = 25;
    int m_resizeCaptureRange = 3;
    BOOL m_rowsResizable = TRUE;
    BOOL m_columnsResizable = TRUE;
    int m_wheelScrollLines = 3;
    std::map<DWORD, CCellID> m_selection;
    std::map<DWORD, CCellID> m_rememberedSelection;
    CTitleTip m_titleTip;
    CCellID m_dragOverCell;
    CGridDropTarget m_dropTarget;
    int m_printCharWidth = 0;
    int m_printCharHeight = 0;
    int m_printPageBodyHeight = 0;
    int m_printPageWidth = 0;
    int m_printPageHeight = 0;
    int m_printDeviceWidth = 0;
    int m_printDeviceHeight = 0;
    int m_printPageBodyWidth = 0;
    int m_printFirstRow = 0;
    int m_printFirstColumn = 0;
    int m_printPageCount = 0;
    int m_printHorizontalPageCount = 1;
    BOOL m_sortAscending = TRUE;
    int m_sortColumn = -1;
    GRIDCOMPARE m_compareFunction = nullptr;
    BOOL m_printInColour = TRUE;
    int m_printHeaderLines = 2;
    int m_printFooterLines = 2;
    int m_printLeftMargin = 4;
    int m_printRightMargin = 4;
    int m_printTopMargin = 1;
    int m_printBottomMargin = 1;
    int m_printGap = 1;
};
