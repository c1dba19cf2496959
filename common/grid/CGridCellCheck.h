#pragma once
// The check-box cell: a check box left of the text that a click on the box
// or the space key toggles, reported to the grid's OnCheckChanged. An
// inactive cell draws its box greyed and cannot be toggled by the user.
#include "grid/CGridCell.h"

class CGridCellCheck : public CGridCell {
    DECLARE_DYNCREATE(CGridCellCheck)
public:
    CGridCellCheck();
    ~CGridCellCheck() override;

    BOOL IsEditable() const override { return m_inactive ? FALSE : TRUE; }
    BOOL HandleSpaceKey() override;
    BOOL DrawCell(CDC* dc, int row, int column, CRect rect, BOOL erase = TRUE) override;
    BOOL GetTextArea(CRect* rect) override;
    CSize MeasureCell(CDC* dc) override;
    void LeftClicked(CPoint point) override;

    // The previous state; repaints the cell when it has been drawn.
    BOOL SetCheck(BOOL checked = TRUE);
    BOOL GetCheck() const { return m_checked; }
    BOOL SetInactive(BOOL inactive = TRUE);
    BOOL IsInactive() const { return m_inactive; }

    // The box (a square of the scroll-arrow width) in a cell's rectangle:
    // at the margin, moved right to the middle when the cell is wider.
    static CRect BoxRect(const CRect& cell, UINT margin_px);
    // A toggle by the person (of this cell or a radio cell): the grid's
    // OnCheckChanged, and the window layer told of a changed input.
    static void ToggledByPerson(CGridCtrl* grid, int row, int column);

protected:
    // The remembered rectangle, repainted (erasing) in the grid window.
    void InvalidateRemembered();

    BOOL m_checked = FALSE;
    BOOL m_inactive = FALSE;
    CRect m_cellRect;  // the cell's rectangle at its last drawing
};
