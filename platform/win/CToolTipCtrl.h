#pragma once
// The tool tip: tools are areas of windows (or whole windows); when the
// mouse rests on one for the initial delay, a small window near the pointer
// shows the tool's text, asked of the tool's window with TTN_NEEDTEXT when
// it is LPSTR_TEXTCALLBACK. It sees the mouse through TTM_RELAYEVENT, or by
// itself for tools added with TTF_SUBCLASS. Its times run on the tick count.
#include <string>

#include "win/CWnd.h"

class WIN_API CToolTipCtrl : public CWnd {
    DECLARE_DYNAMIC(CToolTipCtrl)
public:
    BOOL Create(CWnd* parent, DWORD style = 0);
    BOOL AddTool(CWnd* window, const char* text = LPSTR_TEXTCALLBACK, const RECT* rect = nullptr, UINT_PTR id = 0);
    void DelTool(CWnd* window, UINT_PTR id = 0);
    void Activate(BOOL active);
    void RelayEvent(MSG* msg);
    void UpdateTipText(const char* text, CWnd* window, UINT_PTR id = 0);
    int GetToolCount() const;
    void SetDelayTime(UINT which, int ms);
    int SetMaxTipWidth(int width);
    void Pop();
    // Test side: whether the tip shows and what.
    bool IsShowing() const;
    std::string ShownText() const;
};
