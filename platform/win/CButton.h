#pragma once
// Buttons: push buttons (the default one framed), check boxes, three-state
// boxes, radio buttons (the automatic ones check themselves and clear the
// others of their group) and group boxes. A click, the space key or BM_CLICK
// sends BN_CLICKED to the parent.
#include "win/CWnd.h"

class WIN_API CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    BOOL Create(const char* caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetCheck() const;  // BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE
    void SetCheck(int check);
    UINT GetState() const;  // the check with BST_PUSHED and BST_FOCUS
    void SetState(BOOL pushed);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
    void Click() { SendMessage(BM_CLICK); }
};
