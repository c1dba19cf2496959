#pragma once
// The title tip of the grid control: a borderless pop-up that shows the
// whole text of a cell too narrow for it.
// Placeholder: the tip window ("ZTitleTip"), showing and hiding come with
// the grid's mouse handling; until then a tip only knows the grid it
// belongs to, has no window and never shows.
#include "win/CWnd.h"

class CTitleTip : public CWnd {
    DECLARE_DYNAMIC(CTitleTip)
public:
    CTitleTip();
    ~CTitleTip() override;

    // The grid whose cells the tip shows.
    void SetParentWnd(CWnd* parent) { m_parent = parent; }
    CWnd* GetParentWnd() const { return m_parent; }
    // Placeholder: there is no tip window yet, so nothing to hide.
    void HideTip() {}
    BOOL IsCreated() const { return m_created; }

protected:
    CWnd* m_parent = nullptr;
    RECT m_hover;  // where the mouse may move without closing the tip (tip's client coordinates)
    DWORD m_lastClickTime = 0xFFFFFFFF;
    UINT m_doubleClickTime = 0;
    BOOL m_created = FALSE;
};
