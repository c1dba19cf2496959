#pragma once
// The title tip of the grid control: a borderless top-most pop-up (class
// "ZTitleTip") that shows the whole text of a cell too narrow for it, while
// the application has the focus. Clicks and keys on the tip go on to the
// window under it.
#include <string>

#include "win/CWnd.h"

class CTitleTip : public CWnd {
    DECLARE_DYNAMIC(CTitleTip)
public:
    // Registers the window class when it is missing.
    CTitleTip();
    ~CTitleTip() override;

    // The grid whose cells the tip shows.
    void SetParentWnd(CWnd* parent) { m_parent = parent; }
    CWnd* GetParentWnd() const { return m_parent; }

    // Makes the tip window (once); FALSE when it cannot be made.
    BOOL CreateTipWindow(CWnd* parent);
    // Shows the text over the title rectangle (the parent's client
    // coordinates) when it does not fit there. The tip closes when the mouse
    // leaves the hover rectangle (null: the title rectangle).
    void ShowTip(CRect title, const char* text, int xOffset = 0, const RECT* hover = nullptr,
                 const LOGFONT* font = nullptr, COLORREF textColour = CLR_DEFAULT, COLORREF backColour = CLR_DEFAULT);
    void HideTip();
    BOOL DestroyWindow() override;
    BOOL IsCreated() const { return m_created; }

    BOOL PreTranslateMessage(MSG* msg) override;
    void OnMouseMove(UINT flags, CPoint point) override;

protected:
    CWnd* m_parent = nullptr;
    CRect m_hover;  // where the mouse may move without closing the tip (tip's client coordinates)
    DWORD m_lastClickTime = 0xFFFFFFFF;
    UINT m_doubleClickTime = 0;
    BOOL m_created = FALSE;
};
