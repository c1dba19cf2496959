#pragma once
// The push-button cell: its text on a button face; a click on the face or
// the space key is reported to the grid's OnButtonClicked, also for a
// read-only cell. It has no pressed look.
#include "grid/CGridCell.h"

class CGridCellButton : public CGridCell {
    DECLARE_DYNCREATE(CGridCellButton)
public:
    CGridCellButton();
    ~CGridCellButton() override;

    BOOL IsEditable() const override { return TRUE; }
    BOOL HandleSpaceKey() override;
    BOOL DrawCell(CDC* dc, int row, int column, CRect rect, BOOL erase = TRUE) override;
    BOOL GetTextArea(CRect* rect) override;
    CSize MeasureCell(CDC* dc) override;
    void LeftClicked(CPoint point) override;

protected:
    CRect m_buttonRect;  // the cell's rectangle at its last drawing
};
