#pragma once
// The in-place drop-down list a combo-box cell opens over itself, with its
// edit part for editable styles. It reports the end of editing to the grid
// (WM_NOTIFY -106 with the text and the key that ended it), a choice from
// the list as the cell's text and OnComboSelChanged, closes and deletes its
// own object.
#include <string>
#include <vector>

#include "win/CComboBox.h"
#include "win/CEdit.h"

class CGridCtrl;

// The edit part of an editable in-place list (the combo box's edit, id 1001):
// it hands the keys that end editing to the list.
class CComboEdit : public CEdit {
    DECLARE_DYNAMIC(CComboEdit)
public:
    CComboEdit();
    ~CComboEdit() override;

    BOOL PreTranslateMessage(MSG* msg) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
    void OnKillFocus(CWnd* newWnd) override;

private:
    // The list (owner or parent) the keys go to.
    CWnd* ListWindow() const;
};

class CInPlaceList : public CComboBox {
    DECLARE_DYNAMIC(CInPlaceList)
public:
    // The edit of an editable combo box.
    static constexpr UINT kEditPartId = 1001;

    // Makes the list over the rectangle (grid client coordinates), taller by
    // the dropped lines, with the options, opens it and selects the option
    // the initial text starts (else shows the text as typed). The first
    // character decides the start as in the in-place edit.
    CInPlaceList(CGridCtrl* grid, CRect rect, DWORD style, UINT id, int row, int column, COLORREF textColour,
                 COLORREF backColour, const std::vector<std::string>& options, const std::string& initialText,
                 UINT firstCharacter);
    ~CInPlaceList() override;

    // Reports the end of editing to the grid and closes the window (posted).
    void EndEditing();

    int GetDroppedLines() const { return m_droppedLines; }
    CComboEdit& GetEditPart() { return m_edit; }
    int GetRow() const { return m_row; }
    int GetColumn() const { return m_column; }
    DWORD GetListStyle() const { return m_style; }
    // The widest option (plus the arrow and a "0"), at most 200 pixels.
    int MeasureDroppedWidth();

    void OnChar(UINT character, UINT repeat, UINT flags) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
    void OnKillFocus(CWnd* newWnd) override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    UINT OnGetDlgCode() override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    HBRUSH CtlColor(CDC* dc, UINT ctlColor) override;

protected:
    void PostNcDestroy() override;
    // Ends editing with the key: the focus goes back to the grid.
    void LeaveWith(UINT key);

    CComboEdit m_edit;
    int m_droppedLines = 4;
    std::string m_initialText;
    int m_row;
    int m_column;
    UINT m_lastKey = 0;
    bool m_cancelled = false;   // the dropped list was closed without a choice
    int m_selectionAtDrop = -1;
    BOOL m_exitOnArrows = FALSE;
    COLORREF m_textColour;
    COLORREF m_backColour;
    CGridCtrl* m_grid;
    DWORD m_style;
};
