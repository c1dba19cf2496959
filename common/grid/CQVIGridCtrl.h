#pragma once
// The typed grid of every input page: each cell has a type (text, integer,
// double, check box, combo, drop-down list, button, formula number, radio
// button, rich text) with a descriptor holding its number formats, its
// display factor and, for formula numbers, its CDouble. On top come typed
// getters and setters, reading and writing cells against program variables,
// change tests, set-up with column widths in percent, hidden rows and
// columns, an optional header strip of grouped column titles, cell looks,
// in-place editing with the decimal comma, context menus per cell range
// (offering the formula parser's variables on formula cells) and the Tab
// hand-over between the controls of a dialog. Module grids derive from it
// and override its hooks.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "grid/CGridCtrl.h"
#include "helpers/CDouble.h"
#include "helpers/FieldRange.h"

class CQVIGridCtrl : public CGridCtrl {
    DECLARE_DYNCREATE(CQVIGridCtrl)
public:
    // Cell types (stored in the descriptor). 8 is no cell type here: the
    // property grid uses it for section titles.
    enum preDefCellType {
        kText = 0,
        kInt = 1,
        kDouble = 2,
        kCheck = 3,
        kCombo = 4,      // editable drop-down
        kDropList = 5,   // pick-only drop-down list
        kButton = 6,
        kCDouble = 7,    // formula number
        kSectionTitle = 8,
        kRadio = 9,
        kRich = 10,
    };

    struct cellInfo {
        int row = 0;
        int col = 0;
        int type = kText;
        std::string scanFormat;   // sscanf format of the number in the text
        std::string printFormat;  // printf format of the number written
        double factor = 1.0;      // a double cell shows value * factor
        std::unique_ptr<CDouble> value;  // formula numbers only
        // What a typed value may be (integer, double and formula cells): the
        // field's name in the message of a refused value (empty: the row's
        // title) and, when limited, its bounds in the record's unit.
        std::string field;
        bool limited = false;
        bool zeroAllowed = false;  // 0 ("none") is taken besides min to max
        double min = 0.0, max = 0.0;
        std::string unit;
    };

    struct menuItem {
        int minRow, minCol, maxRow, maxCol;  // inclusive
        std::string path;                    // levels separated by "\"
        int id;
        BOOL checked;
    };

    // Colours of the cell looks (0x00BBGGRR).
    static constexpr COLORREF kNormalBack = RGB(255, 255, 255);
    static constexpr COLORREF kReadOnlyBack = 0xE0E0E0;
    static constexpr COLORREF kDisabledText = 0x808080;
    static constexpr COLORREF kHighlightBack = RGB(128, 192, 255);
    static constexpr COLORREF kHighlightReadOnlyBack = RGB(120, 160, 200);
    static constexpr COLORREF kDefaultColour = 0xFF000000;
    // Text formats: centred single line, and the base of SetCellAlignment.
    static constexpr UINT kCentredFormat = 37;
    static constexpr UINT kAlignmentBase = 0x8824;
    // Commands of the default row menu.
    static constexpr int kDeleteRow = 1;
    static constexpr int kCopyRow = 2;
    static constexpr int kInsertRow = 3;
    static constexpr int kDuplicateRow = 4;
    static constexpr int kInsertEmptyRow = 5;

    CQVIGridCtrl();
    ~CQVIGridCtrl() override;

    // --- types and formats ------------------------------------------------------------------------
    // The type now recorded (0 for a text cell; for a code that is no type,
    // the type recorded before).
    int SetCellType(int row, int col, int type);
    int GetCellType(int row, int col) const;
    // Integer, double and formula cells only.
    void SetCellFormat(int row, int col, const char* scan, const char* print, double factor);
    // SetCellType, the print format when given, and the alignment by type.
    void SetCellTypeFormat(int row, int col, int type, const std::string& print);
    const cellInfo* GetCellInfoOf(int row, int col) const;

    // --- what a typed value may be -----------------------------------------------------------------
    // A number cell's text is checked when its editor is left: a text that is
    // not wholly a number (nor, in a formula cell, a formula the cell's parser
    // evaluates without a warning), an integer cell's number with a fraction,
    // or a value outside the cell's range is refused in a message naming the
    // field and what was typed, and the cell keeps its value. The field's name
    // (translated) and the range in the record's unit come from the module's
    // table; a cell without a name is named by its row's title.
    void SetCellRange(int row, int col, const FieldRange& range, const std::string& label);
    void SetCellField(int row, int col, const std::string& label);
    // A formula-number cell of a declared field: the declaration's print
    // format (when it has one), its bounds and unit, the label naming it.
    void SetCellDeclared(int row, int col, const FieldRange& field, const std::string& label);
    // Why the text would be refused in that cell; empty when it is taken.
    std::string CheckTypedValue(int row, int col, const std::string& text);

    // --- typed getters: each ends a pending edit first; the neutral value for another type ----------
    std::string GetCellText(int row, int col);  // cells without descriptor
    int GetCellInt(int row, int col);
    double GetCellDouble(int row, int col);  // decimal comma accepted; divided by the factor
    CDouble GetCellCDouble(int row, int col);
    int GetCheck(int row, int col);
    int GetRadio(int row, int col);
    std::string GetComboText(int row, int col);
    int GetComboIndex(int row, int col);  // the last option equal to the text; -1 when none is
    std::string GetButtonText(int row, int col);
    std::string GetRichText(int row, int col);
    void GetComboItems(int row, int col, std::vector<std::string>& out);

    // --- typed setters: the previous value -----------------------------------------------------------
    std::string SetCellText(int row, int col, const std::string& text);
    int SetCellInt(int row, int col, int n);
    double SetCellDouble(int row, int col, double x);
    CDouble SetCellCDouble(int row, int col, const CDouble& v);
    int SetCheck(int row, int col, int n);
    int SetRadio(int row, int col, int n);
    std::string SetComboText(int row, int col, const std::string& text);
    // 0 <= n < options: option n; -1: empty text; any other n: nothing.
    int SetComboIndex(int row, int col, int n);
    void SetComboItems(int row, int col, const std::vector<std::string>& items);
    std::string SetButtonText(int row, int col, const std::string& text);
    std::string SetRichText(int row, int col, const std::string& text);

    // --- variables: read leaves the variable alone for a cell without input when onlyEditable ---------
    std::string ReadCellText(int row, int col, std::string& var, BOOL onlyEditable = FALSE);
    int ReadCellInt(int row, int col, int& var, BOOL onlyEditable = FALSE);
    double ReadCellDouble(int row, int col, double& var, BOOL onlyEditable = FALSE);
    CDouble ReadCellCDouble(int row, int col, CDouble& var, BOOL onlyEditable = FALSE);
    // The cell's value when it takes input, else the value passed.
    CDouble ReadCellCDouble(int row, int col, CDouble value);
    int ReadCheck(int row, int col, int& var, BOOL onlyEditable = FALSE);
    bool ReadCheck(int row, int col, bool& var, BOOL onlyEditable = FALSE);
    int ReadRadio(int row, int col, int& var, BOOL onlyEditable = FALSE);
    bool ReadRadio(int row, int col, bool& var, BOOL onlyEditable = FALSE);
    int ReadComboIndex(int row, int col, int& var, BOOL onlyEditable = FALSE);
    std::string ReadComboText(int row, int col, std::string& var, BOOL onlyEditable = FALSE);

    // Write: with onlyEditable a cell without input is emptied (texts and
    // numbers) or left alone (check, radio, combo index).
    std::string WriteCellText(int row, int col, const std::string& var, BOOL onlyEditable = FALSE);
    int WriteCellInt(int row, int col, const int& var, BOOL onlyEditable = FALSE);
    double WriteCellDouble(int row, int col, const double& var, BOOL onlyEditable = FALSE);
    CDouble WriteCellCDouble(int row, int col, const CDouble& var, BOOL onlyEditable = FALSE);
    std::string WriteComboText(int row, int col, const std::string& var, BOOL onlyEditable = FALSE);
    int WriteCheck(int row, int col, const int& var, BOOL onlyEditable = FALSE);
    int WriteCheck(int row, int col, const bool& var, BOOL onlyEditable = FALSE);
    int WriteRadio(int row, int col, const int& var, BOOL onlyEditable = FALSE);
    int WriteRadio(int row, int col, const bool& var, BOOL onlyEditable = FALSE);
    int WriteComboIndex(int row, int col, const int& var, BOOL onlyEditable = FALSE);
    CDouble WriteEditableCDouble(int row, int col, const CDouble& v, BOOL clear);

    // Change tests: TRUE when the cell differs from the value held.
    BOOL ReadIntValue(int row, int col, int old, BOOL onlyEditable = FALSE);
    BOOL ReadDoubleValue(int row, int col, double old, BOOL onlyEditable = FALSE);
    BOOL ReadCDoubleValue(int row, int col, CDouble old, BOOL onlyEditable = FALSE);
    BOOL ReadTextValue(int row, int col, std::string old, BOOL onlyEditable = FALSE);

    // --- set-up and layout ---------------------------------------------------------------------------
    void Init(int rows, int cols, int fixedRows, int fixedCols);
    void AdjustLayout();
    void ChangeRowCount(int n);
    void AddRow() { ChangeRowCount(m_nRows + 1); }
    void RemoveLastRow() { ChangeRowCount(m_nRows - 1); }
    void SetColumnWidthPercent(int col, int percent);
    void SetColumnVisible(int col, BOOL visible, BOOL relayout);
    BOOL IsColumnVisible(int col) const;
    void SetRowVisible(int row, BOOL visible);
    BOOL IsRowVisible(int row) const;
    // A column outside the title table is ignored.
    void SetColumnTitle(int col, const char* title);
    void SetHeaderText(int col, const char* text);
    int GetHeaderHeight() const;
    int GetTotalRowHeight() const;
    void InvalidateAll(BOOL erase);
    CGridCtrl& HeaderStrip() { return m_header; }
    void EnableHeaderStrip(BOOL on) { m_bHeaderStrip = on; }
    void EnableRowHighlight(BOOL on) { m_bRowHighlight = on; }
    BOOL IsInitialised() const { return m_bInitialised; }

    // --- cell access -----------------------------------------------------------------------------------
    BOOL GetFocusCell(int& row, int& col) const;
    using CGridCtrl::GetFocusCell;
    int GetFocusRow() const;
    int GetFocusColumn() const;
    // Row by row from the first non-fixed cell (last: backwards), skipping
    // hidden cells; with editable only cells that take input. Not found:
    // with editable the answer without, otherwise (0, 0); FALSE.
    BOOL GetFirstEditableCell(CCellID& cell, BOOL editable);
    BOOL GetLastEditableCell(CCellID& cell, BOOL editable);
    CCellID GetFirstEditableCell(BOOL editable);
    CCellID GetLastEditableCell(BOOL editable);
    BOOL IsCellShown(int row, int col);

    // --- looks -----------------------------------------------------------------------------------------
    void SetCellReadOnly(int row, int col, BOOL readOnly);
    void SetColumnReadOnly(int col, BOOL readOnly);
    // Check and radio cells while not inactive, other cells while not read-only.
    BOOL IsCellEditable(int row, int col) const;
    BOOL IsCellReadOnly(int row, int col) const { return !IsCellEditable(row, col); }
    void SetCellEnabled(int row, int col, BOOL enable);
    void SetCellEnabled(int row, int col, BOOL enable, BOOL clear);
    void SetColumnEnabled(int col, BOOL enable);
    void SetRowEnabled(int row, BOOL enable);
    void EnableGrid(BOOL enable);
    void EnableGrid(int leadCols, BOOL enable);
    // -1 removes the highlight.
    void HighlightRow(int row);
    int GetHighlightedRow() const { return m_highlightRow; }
    void SetCellAlignment(int row, int col, int align);
    void SetCellFont(int row, int col, const char* face, BOOL italic, BOOL underline, int height, int weight);
    void SetCellFontStyle(int row, int col, BOOL italic, BOOL underline, BOOL bold);
    void SetCellColors(int row, int col, COLORREF text, COLORREF back);
    void SetCellTextColor(int row, int col, COLORREF text);
    BOOL SetCellTextCentered(int row, int col, const char* text);
    std::string SetCellSymbolText(int row, int col, const char* text, BOOL symbol);
    std::string SetCellSymbolTextCentered(int row, int col, const char* text, BOOL symbol);
    void SetFixedRichCell(int row, int col, const char* text);

    // --- context menus, focus ---------------------------------------------------------------------------
    void AddMenuItem(int minRow, int minCol, int maxRow, int maxCol, const char* path, int id, BOOL checked = FALSE);
    void AddMenuItem(const char* path, int id, BOOL checked = FALSE);
    void RemoveAllMenuItems() { m_menuItems.clear(); }
    const std::vector<menuItem>& MenuItems() const { return m_menuItems; }
    void SetDefaultRowMenu();
    void SetDefaultRowMenu(int lastCol);
    void SelectCell(int row, int col);
    void EnableTabOut(BOOL on) { m_tabHandOver = on ? 1 : 0; }
    // A typed text the cell refuses keeps the editor in that cell, its text
    // selected, instead of moving on with the key that ended it: the
    // correction is typed where the refused value was (moved on, it went
    // into the next field). On in every grid; off only for a grid whose
    // refused cell may be left.
    void KeepRefusedCell(BOOL on) { m_keepRefusedCell = on; }
    BYTE IsEnteredBackwards() const { return m_bEnteredBackwards; }
    void SetEnteredBackwards(BYTE backwards) { m_bEnteredBackwards = backwards; }
    BOOL IsEntered() const { return m_bEntered; }

    // --- linked grids: of the grids of one page only one shows a selection -----------------------------
    // Appends a grid to this grid's list of linked grids (a grid linked twice
    // stands twice; null and the grid itself are not linked). A grid that is
    // destroyed leaves every list it stands in.
    void AddLinkedGrid(CQVIGridCtrl* grid);
    // The linked grids, in the order they were linked.
    const std::vector<CQVIGridCtrl*>& GetLinkedGrids() const { return m_linkedGrids; }
    // Every linked grid drops its row highlight and its cell selection (with
    // its focus cell). OnCellSelected does this whenever a cell of this grid
    // becomes selected.
    void DropLinkedSelections();

    // --- hooks of the grid control, overridden -----------------------------------------------------
    void OnCheckChanged(int row, int column) override;
    void OnComboSelChanged(int row, int column, int option) override;
    void OnButtonClicked(int row, int column) override;
    // Highlights the row when row highlighting is on; the linked grids drop their selections.
    void OnCellSelected(int row, int column) override;
    void OnCellKeyDown(int row, int column, UINT key) override;
    const char* GetCellToolTip(int row, int column) override;
    void OnEditCell(int row, int column, CPoint point, UINT character) override;
    void OnEndEditCell(int row, int column, std::string text) override;
    BOOL OnTabOut(int row, int column, BOOL backwards) override;
    void OnDraw(CDC* dc) override;
    void OnRButtonUp(UINT flags, CPoint point) override;

    // --- hooks of the typed grid ---------------------------------------------------------------------
    // The owning dialog initialises its controls: module grids set themselves up here.
    virtual void InitGrid() {}
    // An edit ended or a variable was inserted from the context menu.
    virtual void OnCellChanged(int row, int col, int type);
    // Editing started: the cell becomes the focus cell.
    virtual void OnBeginEdit(int row, int col, int type);
    virtual void OnCellClicked(int row, int col);
    // Init or ChangeRowCount made a non-fixed row.
    virtual void InitRow(int row);
    // A context-menu entry (not a variable) was chosen.
    virtual void OnMenuCommand(int row, int col, int id);

    // --- messages --------------------------------------------------------------------------------------
    void OnSetFocus(CWnd* oldWnd) override;
    void OnKillFocus(CWnd* newWnd) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnShowWindow(BOOL show, UINT status) override;

protected:
    static DWORD InfoKey(int row, int col) { return (static_cast<DWORD>(row) << 16) + static_cast<DWORD>(col); }
    cellInfo* FindInfo(int row, int col) const;
    cellInfo* MakeInfo(int row, int col);
    void DeleteInfo(int row, int col);
    int TypeOf(int row, int col) const;
    // The cell object as the class of its type, null for another class.
    template <class Cell>
    Cell* CellAs(int row, int col) const {
        CGridCellBase* cell = GetCellObject(row, col);
        return cell && cell->IsKindOf(RUNTIME_CLASS(Cell)) ? static_cast<Cell*>(cell) : nullptr;
    }
    void ExchangeCellClass(int row, int col, const CRuntimeClass* cellClass);
    void SetUnderline(int row, int col, BOOL underline);
    std::string FormatInt(const cellInfo& info, long n) const;
    std::string FormatDouble(const std::string& format, double x) const;
    BOOL IsCheckOrRadio(int row, int col) const;
    BOOL IsButton(int row, int col) const;
    void RestoreRowLooks(int row);
    // The text colour of the default cells, the header strip's included.
    void SetDefaultTextColour(COLORREF text);
    BOOL FindEditableCell(CCellID& cell, BOOL editable, bool forwards);
    // The field a cell holds as messages name it.
    std::string FieldNameOf(int row, int col);
    void LayoutHeaderStrip();
    CWnd* NextCaptionedControl(BOOL previous);

    std::unordered_map<DWORD, std::unique_ptr<cellInfo>> m_cellInfo;
    std::vector<menuItem> m_menuItems;
    int m_nRows = -1;
    int m_nCols = -1;
    int m_nFixedRows = -1;
    int m_nFixedCols = -1;
    int m_highlightRow = -1;
    std::vector<int> m_columnPercent;
    std::vector<int> m_columnVisible;
    std::vector<int> m_rowHeight;
    CGridCtrl m_header;
    std::vector<std::string> m_columnTitles;
    RECT m_headerRect{};
    BOOL m_bInitialised = FALSE;
    BOOL m_bHeaderStrip = FALSE;
    BOOL m_bRowHighlight = FALSE;
    BOOL m_bEndEditGuard = FALSE;
    BOOL m_keepRefusedCell = TRUE;
    std::string m_textBeforeEdit;   // the edited cell's text as it was shown before its editor opened
    std::string m_editorStartText;  // the text its editor opened with
    CCellID m_editCell{-1, -1};     // the cell those two belong to
    CCellID m_refusedCell{-1, -1};  // the cell whose value was refused, its editor kept open
    BYTE m_bEntered = 0;
    BYTE m_bEnteredBackwards = 0;
    BYTE m_bClickInProgress = 0;
    BYTE m_bClickEndsEdit = 0;  // the click came while this grid's editor had the focus
    std::map<int, std::string> m_variableCommands;  // context-menu ids of the parser's variables
    std::vector<CQVIGridCtrl*> m_linkedGrids;  // whose selections a selection here drops
    std::vector<CQVIGridCtrl*> m_linkedFrom;   // the grids whose lists name this one
};
