#pragma once
// The combo-box cell: a text cell with a list of options that opens as an
// in-place drop-down list (CInPlaceList) when the cell is edited; a choice
// is reported to the grid's OnComboSelChanged.
#include <string>
#include <vector>

#include "grid/CGridCell.h"

class CGridCellCombo : public CGridCell {
    DECLARE_DYNCREATE(CGridCellCombo)
public:
    CGridCellCombo();
    ~CGridCellCombo() override;

    // The list's edit part for editable styles; none for a pick-only list.
    CWnd* GetEditorWindow() const override;
    BOOL DrawCell(CDC* dc, int row, int column, CRect rect, BOOL erase = TRUE) override;
    CSize MeasureCell(CDC* dc) override;
    // Opens the in-place list (TRUE in every case).
    BOOL BeginEditing(int row, int column, CRect rect, CPoint point, UINT controlId, UINT character) override;
    void FinishEditing() override;

    void SetOptions(const std::vector<std::string>& options) { m_options = options; }
    // The count; the array is emptied and filled with the options.
    int GetOptions(std::vector<std::string>& options) const;
    // CBS_DROPDOWN (editable) or CBS_DROPDOWNLIST (pick only).
    void SetStyle(DWORD style) { m_style = style; }
    DWORD GetStyle() const { return m_style; }
    // The open list itself (null when none is open).
    CWnd* GetListWindow() const { return m_editor; }

protected:
    std::vector<std::string> m_options;
    DWORD m_style = CBS_DROPDOWN;
};
