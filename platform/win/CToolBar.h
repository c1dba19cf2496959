#pragma once
// Toolbars: a row of buttons (push buttons and check buttons that stay
// pressed) and separators; a separator may be widened to hold another
// control, such as a combo box. A click sends WM_COMMAND with the button's
// command id to the toolbar's parent; with tool tips on, resting the mouse
// on a button asks the parent for the tip's text (TTN_NEEDTEXTA, the
// command id as idFrom). Buttons show short glyph texts for want of bitmaps.
// Control bars are stacked at the top of their parent by RepositionBars.
#include <string>

#include "win/CToolTipCtrl.h"
#include "win/CWnd.h"

constexpr const char* TOOLBARCLASSNAME = "ToolbarWindow32";

constexpr UINT TB_ENABLEBUTTON = WM_USER + 1;
constexpr UINT TB_CHECKBUTTON = WM_USER + 2;
constexpr UINT TB_PRESSBUTTON = WM_USER + 3;
constexpr UINT TB_HIDEBUTTON = WM_USER + 4;
constexpr UINT TB_ISBUTTONENABLED = WM_USER + 9;
constexpr UINT TB_ISBUTTONCHECKED = WM_USER + 10;
constexpr UINT TB_SETSTATE = WM_USER + 17;
constexpr UINT TB_GETSTATE = WM_USER + 18;
constexpr UINT TB_ADDBUTTONS = WM_USER + 20;  // wParam count, lParam const TBBUTTON*
constexpr UINT TB_DELETEBUTTON = WM_USER + 22;
constexpr UINT TB_GETBUTTON = WM_USER + 23;   // wParam index, lParam TBBUTTON*
constexpr UINT TB_BUTTONCOUNT = WM_USER + 24;
constexpr UINT TB_COMMANDTOINDEX = WM_USER + 25;
constexpr UINT TB_GETITEMRECT = WM_USER + 29;  // wParam index, lParam RECT*
constexpr UINT TB_BUTTONSTRUCTSIZE = WM_USER + 30;
constexpr UINT TB_SETBUTTONSIZE = WM_USER + 31;  // lParam MAKELONG(width, height) of the images
constexpr UINT TB_GETTOOLTIPS = WM_USER + 35;
constexpr UINT TB_GETBUTTONINFO = WM_USER + 63;  // wParam index, lParam TBBUTTON*
constexpr UINT TB_SETBUTTONINFO = WM_USER + 64;  // wParam index, lParam const TBBUTTON*
constexpr UINT TB_SETGLYPH = WM_USER + 0x6F0;    // wParam index, lParam const char*: the text a button shows

constexpr BYTE TBSTATE_CHECKED = 0x01;
constexpr BYTE TBSTATE_PRESSED = 0x02;
constexpr BYTE TBSTATE_ENABLED = 0x04;
constexpr BYTE TBSTATE_HIDDEN = 0x08;
constexpr BYTE TBSTYLE_BUTTON = 0x00;
constexpr BYTE TBSTYLE_SEP = 0x01;
constexpr BYTE TBSTYLE_CHECK = 0x02;
constexpr BYTE TBSTYLE_GROUP = 0x04;
constexpr DWORD TBSTYLE_TOOLTIPS = 0x0100;
constexpr DWORD TBSTYLE_FLAT = 0x0800;

// A button; for a separator iBitmap is its width (0: the default 8 pixels).
struct TBBUTTON {
    int iBitmap = 0;
    int idCommand = 0;
    BYTE fsState = TBSTATE_ENABLED;
    BYTE fsStyle = TBSTYLE_BUTTON;
    DWORD_PTR dwData = 0;
    INT_PTR iString = 0;
};

// Button styles as the bar classes give them (style in the low byte, state above).
constexpr UINT TBBS_BUTTON = TBSTYLE_BUTTON;
constexpr UINT TBBS_SEPARATOR = TBSTYLE_SEP;
constexpr UINT TBBS_CHECKBOX = TBSTYLE_CHECK;
constexpr UINT TBBS_GROUP = TBSTYLE_GROUP;
constexpr UINT TBBS_CHECKED = TBSTATE_CHECKED << 8;
constexpr UINT TBBS_DISABLED = 0x0400;  // not TBSTATE_ENABLED

// Bar styles.
constexpr DWORD CBRS_TOOLTIPS = 0x0010;
constexpr DWORD CBRS_FLYBY = 0x0020;
constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;

constexpr UINT AFX_IDW_CONTROLBAR_FIRST = 0xE800;
constexpr UINT AFX_IDW_CONTROLBAR_LAST = 0xE8FF;
constexpr UINT AFX_IDW_TOOLBAR = 0xE800;

// Tool-tip text requests in both character sets.
constexpr UINT TTN_NEEDTEXTA = TTN_NEEDTEXT;
constexpr UINT TTN_NEEDTEXTW = TTN_FIRST - 10;
struct NMTTDISPINFOW {
    NMHDR hdr;
    const wchar_t* lpszText = nullptr;
    wchar_t szText[80] = {};
    HINSTANCE hinst = nullptr;
    UINT uFlags = 0;
    LPARAM lParam = 0;
};
using TOOLTIPTEXTA = NMTTDISPINFO;
using TOOLTIPTEXTW = NMTTDISPINFOW;

// The toolbar control by command id and index.
class WIN_API CToolBarCtrl : public CWnd {
    DECLARE_DYNAMIC(CToolBarCtrl)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    BOOL AddButtons(int count, const TBBUTTON* buttons);
    BOOL CheckButton(int id, BOOL check = TRUE);
    BOOL IsButtonChecked(int id) const;
    BOOL EnableButton(int id, BOOL enable = TRUE);
    BOOL IsButtonEnabled(int id) const;
    BOOL PressButton(int id, BOOL press = TRUE);
    BOOL HideButton(int id, BOOL hide = TRUE);
    int GetButtonCount() const;
    BOOL GetButton(int index, TBBUTTON* button) const;
    BOOL GetItemRect(int index, RECT* rect) const;
    int CommandToIndex(UINT id) const;  // -1 when no button has it
    // The tool-tip window of the toolbar; null without tool tips.
    CToolTipCtrl* GetToolTips() const;
};

// A bar docked at an edge of its parent.
class WIN_API CControlBar : public CToolBarCtrl {
    DECLARE_DYNAMIC(CControlBar)
public:
    DWORD GetBarStyle() const { return m_dwStyle; }
    // CBRS_TOOLTIPS switches the tool tips on (or off).
    virtual void SetBarStyle(DWORD style);
    // The height the bar takes at the top of its parent.
    int BarHeight() const;

protected:
    DWORD m_dwStyle = CBRS_ALIGN_TOP;
};

class WIN_API CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    // Creates the bar as a child of the parent; the control style takes
    // TBSTYLE_ flags, the window style WS_ and CBRS_ flags.
    BOOL CreateEx(CWnd* parent, DWORD controlStyle = TBSTYLE_FLAT,
                  DWORD style = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect borders = CRect(0, 0, 0, 0),
                  UINT id = AFX_IDW_TOOLBAR);
    // Replaces the buttons by those of a registered toolbar resource; FALSE when there is none.
    BOOL LoadToolBar(UINT resourceId);
    // Buttons by command id (0: a separator).
    BOOL SetButtons(const UINT* ids, int count);
    int CommandToIndex(UINT id) const { return CToolBarCtrl::CommandToIndex(id); }
    UINT GetItemID(int index) const;
    void GetItemRect(int index, RECT* rect) const { CToolBarCtrl::GetItemRect(index, rect); }
    // Style TBBS_SEPARATOR with image the width makes the button a separator of that width.
    void SetButtonInfo(int index, UINT id, UINT style, int image);
    void GetButtonInfo(int index, UINT& id, UINT& style, int& image) const;
    UINT GetButtonStyle(int index) const;
    void SetButtonStyle(int index, UINT style);
    CToolBarCtrl& GetToolBarCtrl() { return *this; }
};

// Stacks the visible control bars of the parent whose ids lie in
// [first, last] along its top edge, each as wide as the parent's client
// area; returns the height they take.
WIN_API int RepositionBars(CWnd* parent, UINT first, UINT last);
