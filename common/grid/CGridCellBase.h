#pragma once
// The abstract cell of the grid control: the state word, and the virtual
// interface through which the grid draws, prints, measures, hit-tests and
// edits its cells. The drawing and measuring every cell shares is done here;
// the text cell (CGridCell) keeps the attributes.
#include <string>

#include "draw/CDC.h"
#include "grid/GridItemInfo.h"
#include "win/CObject.h"
#include "win/CWnd.h"

class CGridCtrl;
class CGridDefaultCell;

class CGridCellBase : public CObject {
    DECLARE_DYNAMIC(CGridCellBase)
public:
    CGridCellBase();
    ~CGridCellBase() override;
    CGridCellBase(const CGridCellBase&) = delete;
    // Assignment copies through CopyFrom; a cell assigned to itself stays.
    CGridCellBase& operator=(const CGridCellBase& other);

    virtual void SetText(const char* text) = 0;
    virtual void SetImage(int image) = 0;
    virtual void SetData(LPARAM data) = 0;
    virtual void SetState(UINT state);
    virtual void SetFormat(UINT format) = 0;
    virtual void SetTextColour(COLORREF colour) = 0;
    virtual void SetBackColour(COLORREF colour) = 0;
    // Null: the family's font (the default cell's) applies.
    virtual void SetFont(const LOGFONT* font) = 0;
    virtual void SetMargin(UINT margin_px) = 0;
    virtual void SetGrid(CGridCtrl* grid) = 0;
    virtual void SetPosition(int row, int column) = 0;

    // Never null; "" for an empty text.
    virtual const char* GetText() const = 0;
    virtual const char* GetTitleTipText() const;
    virtual int GetImage() const = 0;
    virtual LPARAM GetData() const = 0;
    virtual UINT GetState() const;
    // The effective format: the cell's own or, at -1, its default cell's.
    virtual UINT GetFormat() const = 0;
    // The stored colours, CLR_DEFAULT included.
    virtual COLORREF GetTextColour() const = 0;
    virtual COLORREF GetBackColour() const = 0;
    // The cell's own LOGFONT, else its default cell's; null when neither exists.
    virtual const LOGFONT* GetFont() const = 0;
    // A font object for drawing; a shared one is valid until the next request.
    virtual CFont* GetFontObject() const = 0;
    virtual CGridCtrl* GetGrid() const = 0;
    virtual CWnd* GetEditorWindow() const = 0;
    // The effective inner horizontal margin in pixels.
    virtual UINT GetMargin() const = 0;
    // The grid's default cell of this cell's family (fixed row, fixed column); null without grid.
    virtual CGridDefaultCell* GetDefaultCell() const;
    virtual BOOL UsesDefaultFont() const = 0;
    virtual BOOL IsEditing() const = 0;

    virtual BOOL IsFocused() const { return (GetState() & grid::kStateFocused) ? TRUE : FALSE; }
    virtual BOOL IsFixed() const { return (GetState() & grid::kStateFixed) ? TRUE : FALSE; }
    virtual BOOL IsFixedColumn() const { return (GetState() & grid::kStateFixedColumn) ? TRUE : FALSE; }
    virtual BOOL IsFixedRow() const { return (GetState() & grid::kStateFixedRow) ? TRUE : FALSE; }
    virtual BOOL IsSelected() const { return (GetState() & grid::kStateSelected) ? TRUE : FALSE; }
    virtual BOOL IsReadOnly() const { return (GetState() & grid::kStateReadOnly) ? TRUE : FALSE; }
    virtual BOOL IsModified() const { return (GetState() & grid::kStateModified) ? TRUE : FALSE; }
    virtual BOOL IsDropHighlighted() const { return (GetState() & grid::kStateDropHighlighted) ? TRUE : FALSE; }
    // Whether the cell takes input; Tab navigation skips cells that do not.
    virtual BOOL IsEditable() const { return IsReadOnly() ? FALSE : TRUE; }
    // The space key on the focus cell; TRUE when the cell used it.
    virtual BOOL HandleSpaceKey() { return FALSE; }

    // Takes grid, text, image, data, state, the effective format, the raw
    // colours, the font and the effective margin of the other cell.
    virtual void CopyFrom(const CGridCellBase& cell);
    virtual void ResetToDefaults();

    // Draws the cell into the rectangle (its bounds in the grid's client
    // coordinates); erase fills its background even where the cell has the
    // default one. FALSE, drawing nothing, without grid, context, default
    // cell or with an empty rectangle.
    virtual BOOL DrawCell(CDC* dc, int row, int column, CRect rect, BOOL erase = TRUE);
    // The part of the rectangle the text takes (right of the image); TRUE.
    virtual BOOL GetTextArea(CRect* rect);
    virtual BOOL GetTitleTipArea(CRect* rect);
    // Size of a text in the cell's font, with its margins (pixels). A null
    // text measures as the default cell's default size. Without a context
    // the grid window's is used.
    virtual CSize MeasureText(const char* text, CDC* dc = nullptr);
    // The cell's own text and image.
    virtual CSize MeasureCell(CDC* dc);
    // Opens an in-place editor over the rectangle; the first character is
    // the key typed, VK_LBUTTON for a click.
    virtual BOOL BeginEditing(int row, int column, CRect rect, CPoint point, UINT controlId, UINT character);
    virtual BOOL AcceptEditText(const char* text);
    virtual void FinishEditing();
    // The cell on a printer context (colours as the grid prints them).
    virtual BOOL DrawForPrinting(CDC* dc, int row, int column, CRect rect);
    virtual void EditingEnded();
    virtual void MouseEntered() {}
    virtual void MouseHovering() {}
    virtual void MouseLeft() {}
    // Points relative to the cell's top-left corner.
    virtual void LeftClicked(CPoint) {}
    virtual void LeftButtonPressed(CPoint) {}
    virtual void RightClicked(CPoint) {}
    virtual void DoubleClicked(CPoint) {}
    virtual BOOL SetCellCursor();

    // Sends a grid notification about a cell to the grid's parent; 0 without grid.
    LRESULT NotifyParent(int row, int column, int code);

protected:
    UINT m_state = 0;
};
