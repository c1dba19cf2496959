#pragma once
// Device contexts on windows: the paint context of WM_PAINT (its drawing is
// limited to the area that needed painting), and the client-area and
// whole-window contexts that draw at once. What they draw becomes part of
// the window's picture (win/Screen.h). The client or window context of no
// window is the screen's: it measures text as a display does and shows nothing.
#include "draw/CDC.h"
#include "win/CWnd.h"

class WIN_API CPaintDC : public CDC {
public:
    // BeginPaint: sends WM_ERASEBKGND when the background is to be erased.
    explicit CPaintDC(CWnd* window);
    ~CPaintDC() override;  // EndPaint
    PAINTSTRUCT m_ps;

protected:
    HWND m_hWnd;
};

class WIN_API CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* window);
    ~CClientDC() override;

protected:
    HWND m_hWnd;
};

class WIN_API CWindowDC : public CDC {
public:
    explicit CWindowDC(CWnd* window);
    ~CWindowDC() override;

protected:
    HWND m_hWnd;
};
