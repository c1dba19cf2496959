#pragma once
// The radio-button cell: built like the check-box cell, with a radio button
// instead of the box. A click on it toggles it (a checked one becomes
// unchecked); keeping one radio of a group checked is the grid's work in
// its OnCheckChanged.
#include "grid/CGridCell.h"

class CQVIGridCellRadio : public CGridCell {
    DECLARE_DYNCREATE(CQVIGridCellRadio)
public:
    CQVIGridCellRadio();
    ~CQVIGridCellRadio() override;

    BOOL IsEditable() const override { return m_inactive ? FALSE : TRUE; }
    BOOL HandleSpaceKey() override;
    BOOL DrawCell(CDC* dc, int row, int column, CRect rect, BOOL erase = TRUE) override;
    BOOL GetTextArea(CRect* rect) override;
    CSize MeasureCell(CDC* dc) override;
    void LeftClicked(CPoint point) override;

    BOOL SetCheck(BOOL checked = TRUE);
    BOOL GetCheck() const { return m_checked; }
    BOOL SetInactive(BOOL inactive = TRUE);
    BOOL IsInactive() const { return m_inactive; }

protected:
    void InvalidateRemembered();

    BOOL m_checked = FALSE;
    BOOL m_inactive = FALSE;
    CRect m_cellRect;  // the cell's rectangle at its last drawing
};
