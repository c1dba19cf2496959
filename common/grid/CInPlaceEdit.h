#pragma once
// The edit window a text cell opens over itself for in-place editing. It
// reports the end of editing to the grid (WM_NOTIFY -106 with the text and
// the key that ended it), closes and deletes its own object.
#include <string>

#include "win/CEdit.h"

class CGridCtrl;

class CInPlaceEdit : public CEdit {
    DECLARE_DYNAMIC(CInPlaceEdit)
public:
    // Makes the edit over the rectangle (grid client coordinates) with the
    // alignment style (ES_LEFT, ES_CENTER or ES_RIGHT). The first character
    // decides the start: VK_LBUTTON or Enter keep the text with the caret at
    // its end, Backspace deletes its last character, Tab, space and the
    // navigation keys select it, any other character replaces it. An editor
    // a key opened (Return moving on, Tab, an arrow) takes the first click
    // into it, before anything was typed, as the person's choice of the
    // cell: the whole text stays selected and what is typed replaces it.
    CInPlaceEdit(CGridCtrl* grid, const CRect& rect, DWORD style, UINT id, int row, int column,
                 const std::string& initialText, UINT firstCharacter);
    ~CInPlaceEdit() override;

    // Reports the end of editing to the grid and closes the window (which
    // deletes this object). A call while one runs does nothing.
    void EndEditing();

    int GetRow() const { return m_row; }
    int GetColumn() const { return m_column; }
    UINT GetLastKey() const { return m_lastKey; }
    // The window's rectangle in the grid's client coordinates.
    const CRect& GetRect() const { return m_rect; }

    BOOL PreTranslateMessage(MSG* msg) override;
    void OnChar(UINT character, UINT repeat, UINT flags) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnKillFocus(CWnd* newWnd) override;
    UINT OnGetDlgCode() override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;

protected:
    void PostNcDestroy() override;
    // Ends editing with the key: the focus goes back to the grid.
    void LeaveWith(UINT key);

    int m_row;
    int m_column;
    CGridCtrl* m_grid;
    std::string m_initialText;
    UINT m_lastKey = 0;
    BOOL m_exitOnArrows = FALSE;
    // Opened by a key and neither typed into nor clicked since.
    BOOL m_openedByKey = FALSE;
    CRect m_rect;
};
