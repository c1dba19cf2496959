#pragma once
// Windows as MFC's CWnd wraps them. A window is an entry of the process-wide
// window table: handle, class, parent and owner, id, rectangle, text, styles,
// children in z-order, font, scroll bars and the area that needs painting.
// Messages reach the window's object through WindowProc, which hands them to
// the virtual handlers with the MFC names; what a handler leaves to Default
// goes to the window class's procedure (the standard controls' behaviour) and
// finally to the system's default. Nothing here needs a screen: a backend
// (headless, or GTK when asked for) shows top-level windows and feeds input
// back as the same messages.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "draw/CGdiObject.h"
#include "win/CObject.h"
#include "win/commctrl.h"

class CDC;
class CMenu;
class CScrollBar;
class CWnd;
class CDataExchange;
struct CCreateContext {};


// Command routing: OnCmdMsg is asked with CN_COMMAND to carry a command out
// and with CN_UPDATE_COMMAND_UI (and a CCmdUI) to say whether it is enabled,
// checked or has a text.
constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;
// What OnCmdMsg gets as extra for a notification (code MAKELONG(code, WM_NOTIFY)).
struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

class WIN_API CCmdUI {
public:
    virtual ~CCmdUI() = default;
    UINT m_nID = 0;
    UINT m_nIndex = 0;
    CMenu* m_pMenu = nullptr;
    CWnd* m_pOther = nullptr;
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;
    virtual void Enable(BOOL on = TRUE);
    virtual void SetCheck(int check = 1);
    virtual void SetRadio(BOOL on = TRUE) { SetCheck(on ? 1 : 0); }
    virtual void SetText(const char* text);
    // What the handlers answered; enabled unless one disabled it.
    bool m_enabled = true;
    int m_check = 0;
    bool m_handled = false;
    std::string m_text;
    bool m_textSet = false;
};

class WIN_API CWnd : public CObject {
public:
    static const CRuntimeClass classCWnd;
    const CRuntimeClass* GetRuntimeClass() const override;

    CWnd();
    // Destroys a window still attached; its handlers are not called any more.
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    operator HWND() const { return m_hWnd; }  // NOLINT: MFC passes a CWnd where an HWND is asked
    HWND GetSafeHwnd() const { return m_hWnd; }

    // --- creation and destruction ------------------------------------------------
    // Makes the window of a registered class (null: the plain window class)
    // with this object attached: WM_NCCREATE, WM_CREATE, the first WM_SIZE and
    // WM_MOVE, and WM_SHOWWINDOW when it is visible. A child's rectangle is in
    // its parent's client coordinates, a top-level window's on the screen; a
    // top-level window made with a parent is owned by it.
    virtual BOOL Create(const char* className, const char* windowName, DWORD style, const RECT& rect, CWnd* parent,
                        UINT id, CCreateContext* context = nullptr);
    virtual BOOL CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, const RECT& rect,
                          CWnd* parent, UINT id, void* param = nullptr);
    BOOL CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, UINT_PTR idOrMenu, void* param = nullptr);
    // A plain window: Create with the plain class.
    BOOL CreateWnd(CWnd* parent, UINT id, const CRect& rect, std::string_view text, DWORD style);
    // WM_DESTROY reaches the window first, then its children (which still
    // exist meanwhile); owned windows go before. FALSE for no window or one
    // already being destroyed.
    virtual BOOL DestroyWindow();
    // Attaches this object to an existing window (its messages come here
    // first, then to the window's class); PreSubclassWindow runs.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow();
    BOOL Attach(HWND hWnd) { return SubclassWindow(hWnd); }
    HWND Detach() { return UnsubclassWindow(); }
    // The object of a window: the one attached, or one the system made for a
    // window without (of the class the window class names).
    static CWnd* FromHandle(HWND hWnd);
    // Only an object attached by the program; null otherwise.
    static CWnd* FromHandlePermanent(HWND hWnd);

    // --- the window tree -----------------------------------------------------------
    // A child's parent; a top-level window's owner (as Windows answers).
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* newParent);  // returns the old parent
    CWnd* GetOwner() const;
    void SetOwner(CWnd* owner);
    CWnd* GetTopLevelParent() const;
    CWnd* GetWindow(UINT command) const;  // GW_
    CWnd* GetNextWindow(UINT command = GW_HWNDNEXT) const { return GetWindow(command); }
    std::vector<CWnd*> GetChildren() const;  // in z-order, the top one first
    BOOL IsChild(const CWnd* window) const;  // a descendant
    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int id);  // returns the old id
    // The next (or previous) control with WS_TABSTOP that is visible and
    // enabled, wrapping; the next in the group of ctl (up to WS_GROUP).
    CWnd* GetNextDlgTabItem(CWnd* ctl, BOOL previous = FALSE) const;
    CWnd* GetNextDlgGroupItem(CWnd* ctl, BOOL previous = FALSE) const;
    CWnd* ChildWindowFromPoint(POINT clientPoint) const;

    // --- text, styles, state ---------------------------------------------------------
    void SetWindowText(std::string_view text);
    std::string GetWindowText() const;
    int GetWindowText(char* buffer, int size) const;
    int GetWindowTextLength() const;
    BOOL ShowWindow(int command);  // returns whether it was visible before
    BOOL IsWindowVisible() const;  // it and all its parents
    BOOL EnableWindow(BOOL enable = TRUE);  // returns TRUE when it was disabled before
    BOOL IsWindowEnabled() const;
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);

    // --- geometry ------------------------------------------------------------------------
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(const RECT& rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    void GetWindowRect(RECT* rect) const;  // screen coordinates
    void GetClientRect(RECT* rect) const;  // (0, 0, width, height) of the client area
    void ClientToScreen(POINT* point) const;
    void ClientToScreen(RECT* rect) const;
    void ScreenToClient(POINT* point) const;
    void ScreenToClient(RECT* rect) const;
    void MapWindowPoints(CWnd* to, POINT* points, UINT count) const;
    void MapWindowPoints(CWnd* to, RECT* rect) const;

    // --- messages ---------------------------------------------------------------------------
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL deep = TRUE);
    // The message being handled goes on to the window class's procedure.
    LRESULT Default();
    // Sees a queued message before it is dispatched; TRUE keeps it from dispatch.
    virtual BOOL PreTranslateMessage(MSG* msg);
    // Tab, Shift+Tab, arrows, Enter and Escape as a dialog takes them.
    BOOL IsDialogMessage(MSG* msg);

    // --- timers, font, focus, capture, caret ---------------------------------------------------
    // The timer fires WM_TIMER (or calls proc) from the message loop every
    // elapse milliseconds of the tick count. Returns the id, 0 without a window.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse_ms, TIMERPROC proc = nullptr);
    BOOL KillTimer(UINT_PTR id);
    // The window's font (WM_SETFONT, WM_GETFONT); null when it has none.
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;
    CWnd* SetFocus();  // returns the window that had it
    static CWnd* GetFocus();
    CWnd* SetCapture();
    static CWnd* GetCapture();
    static CWnd* GetActiveWindow();
    CWnd* SetActiveWindow();
    void CreateSolidCaret(int width, int height);
    void ShowCaret();
    void HideCaret();
    static void SetCaretPos(POINT point);
    static CPoint GetCaretPos();

    // --- painting --------------------------------------------------------------------------------
    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(const RECT* rect, BOOL erase = TRUE);
    void InvalidateRgn(CRgn* region, BOOL erase = TRUE);
    void ValidateRect(const RECT* rect);
    void UpdateWindow();
    BOOL RedrawWindow(const RECT* rect = nullptr, CRgn* region = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    BOOL GetUpdateRect(RECT* rect, BOOL erase = FALSE);
    int GetUpdateRgn(CRgn* region, BOOL erase = FALSE);
    void SetRedraw(BOOL redraw = TRUE);
    // A context on the client area (drawn at once, on top of the window's
    // painting); give it back with ReleaseDC. Without a window, the screen's
    // context (it measures; its drawing is not shown).
    CDC* GetDC();
    CDC* GetWindowDC();
    int ReleaseDC(CDC* dc);

    // --- scroll bars -------------------------------------------------------------------------------
    BOOL SetScrollInfo(int bar, SCROLLINFO* info, BOOL redraw = TRUE);
    BOOL GetScrollInfo(int bar, SCROLLINFO* info, UINT mask = SIF_ALL);
    int GetScrollPos(int bar) const;
    int SetScrollPos(int bar, int pos, BOOL redraw = TRUE);
    void SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw = TRUE);
    void GetScrollRange(int bar, int* minPos, int* maxPos) const;
    int GetScrollLimit(int bar);
    void ShowScrollBar(UINT bar, BOOL show = TRUE);
    BOOL EnableScrollBar(int bar, UINT arrows = ESB_ENABLE_BOTH);
    // Window scroll bars are part of the window, never controls: null.
    CScrollBar* GetScrollBarCtrl(int) const { return nullptr; }
    // Moves the painting by (dx, dy) and invalidates what comes into view.
    void ScrollWindow(int dx, int dy, const RECT* rect = nullptr, const RECT* clip = nullptr);

    // --- dialog items and data exchange -------------------------------------------------------------
    void CheckDlgButton(int id, UINT check);
    void CheckRadioButton(int firstId, int lastId, int checkId);
    int GetCheckedRadioButton(int firstId, int lastId);
    UINT IsDlgButtonChecked(int id) const;
    void SetDlgItemText(int id, std::string_view text);
    std::string GetDlgItemText(int id) const;
    int GetDlgItemText(int id, char* buffer, int size) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    // Runs DoDataExchange in one direction; FALSE when a check failed (its
    // message has been shown and its control has the focus).
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    // Dialog units of the window's dialog font to pixels.
    void MapDialogRect(RECT* rect) const;

    // --- tool tips, commands, modal loops ----------------------------------------------------------
    // Child controls show tool tips; their texts are asked for with TTN_NEEDTEXT.
    BOOL EnableToolTips(BOOL enable = TRUE);
    // The tool under a client point: by default the child control there
    // (TTF_IDISHWND). -1 for none.
    virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFO* info) const;
    // Carries out (CN_COMMAND) or updates (CN_UPDATE_COMMAND_UI, extra is
    // the CCmdUI*) a command; FALSE when nobody handles it.
    virtual BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo);
    // Runs the message loop until EndModalLoop; returns its result.
    int RunModalLoop(DWORD flags = 0);
    virtual BOOL ContinueModal();
    virtual void EndModalLoop(int result);

    // --- handlers; each default leaves the message to Default ---------------------------------------
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // A control's chance at the notification it sent its parent
    // (reflection); TRUE when it took it.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // The reflected WM_CTLCOLOR: a brush, or null to let the parent decide.
    virtual HBRUSH CtlColor(CDC* dc, UINT ctlColor);
    virtual void DoDataExchange(CDataExchange* dx);
    // Runs when the object is attached to a window: by SubclassWindow, and by
    // creation before the window's first message.
    virtual void PreSubclassWindow() {}
    virtual BOOL PreCreateWindow(CREATESTRUCT&) { return TRUE; }
    // Last call for a window that is gone; objects that delete themselves do it here.
    virtual void PostNcDestroy() {}

    virtual int OnCreate(LPCREATESTRUCT createStruct);
    virtual void OnDestroy();
    virtual void OnNcDestroy();
    virtual void OnSize(UINT type, int cx, int cy);
    virtual void OnMove(int x, int y);
    virtual void OnPaint();
    virtual BOOL OnEraseBkgnd(CDC* dc);
    virtual void OnClose();
    virtual void OnTimer(UINT_PTR id);
    virtual void OnSetFocus(CWnd* oldWnd);
    virtual void OnKillFocus(CWnd* newWnd);
    virtual void OnActivate(UINT state, CWnd* other, BOOL minimized);
    virtual void OnEnable(BOOL enable);
    virtual void OnShowWindow(BOOL show, UINT status);
    virtual void OnKeyDown(UINT nChar, UINT repeat, UINT flags);
    virtual void OnKeyUp(UINT nChar, UINT repeat, UINT flags);
    virtual void OnChar(UINT nChar, UINT repeat, UINT flags);
    virtual void OnSysKeyDown(UINT nChar, UINT repeat, UINT flags);
    virtual void OnSysKeyUp(UINT nChar, UINT repeat, UINT flags);
    virtual void OnSysChar(UINT nChar, UINT repeat, UINT flags);
    virtual void OnLButtonDown(UINT flags, CPoint point);
    virtual void OnLButtonUp(UINT flags, CPoint point);
    virtual void OnLButtonDblClk(UINT flags, CPoint point);
    virtual void OnRButtonDown(UINT flags, CPoint point);
    virtual void OnRButtonUp(UINT flags, CPoint point);
    virtual void OnRButtonDblClk(UINT flags, CPoint point);
    virtual void OnMButtonDown(UINT flags, CPoint point);
    virtual void OnMButtonUp(UINT flags, CPoint point);
    virtual void OnMouseMove(UINT flags, CPoint point);
    virtual BOOL OnMouseWheel(UINT flags, short delta, CPoint screenPoint);
    virtual BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    virtual void OnCaptureChanged(CWnd* window);
    virtual LRESULT OnNcHitTest(CPoint screenPoint);
    virtual void OnNcLButtonDown(UINT hitTest, CPoint screenPoint);
    virtual void OnNcLButtonUp(UINT hitTest, CPoint screenPoint);
    virtual void OnNcLButtonDblClk(UINT hitTest, CPoint screenPoint);
    virtual void OnNcRButtonDown(UINT hitTest, CPoint screenPoint);
    virtual void OnNcMouseMove(UINT hitTest, CPoint screenPoint);
    virtual UINT OnGetDlgCode();
    virtual void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
    virtual void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
    virtual void OnSysColorChange();
    virtual HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor);
    virtual void OnContextMenu(CWnd* window, CPoint screenPoint);
    virtual void OnWindowPosChanged(WINDOWPOS* pos);

protected:
    // The message being handled, for Default.
    struct CurrentMessage {
        UINT message = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
    };
    CurrentMessage m_current;
    int m_nModalResult = -1;
    bool m_modalLoop = false;  // a modal loop runs for the window
};

// The window functions of the system, by handle.
WIN_API BOOL IsWindow(HWND hWnd);
WIN_API HWND GetParent(HWND hWnd);
WIN_API HWND GetWindow(HWND hWnd, UINT command);
WIN_API BOOL IsChild(HWND parent, HWND hWnd);
WIN_API HWND GetDlgItem(HWND dialog, int id);
WIN_API int GetDlgCtrlID(HWND hWnd);
WIN_API HWND GetAncestorTopLevel(HWND hWnd);
WIN_API LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
WIN_API BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
WIN_API LRESULT DefWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
WIN_API LRESULT CallWindowProc(WNDPROC proc, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
WIN_API BOOL DestroyWindow(HWND hWnd);
WIN_API BOOL ShowWindow(HWND hWnd, int command);
WIN_API BOOL IsWindowVisible(HWND hWnd);
WIN_API BOOL EnableWindow(HWND hWnd, BOOL enable);
WIN_API BOOL IsWindowEnabled(HWND hWnd);
WIN_API BOOL MoveWindow(HWND hWnd, int x, int y, int width, int height, BOOL repaint);
WIN_API BOOL SetWindowPos(HWND hWnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
WIN_API BOOL GetWindowRect(HWND hWnd, RECT* rect);
WIN_API BOOL GetClientRect(HWND hWnd, RECT* rect);
WIN_API BOOL ClientToScreen(HWND hWnd, POINT* point);
WIN_API BOOL ScreenToClient(HWND hWnd, POINT* point);
WIN_API int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count);
WIN_API HWND WindowFromPoint(POINT screenPoint);
WIN_API HWND ChildWindowFromPoint(HWND parent, POINT clientPoint);
WIN_API std::int64_t GetWindowLongPtr(HWND hWnd, int index);
WIN_API std::int64_t SetWindowLongPtr(HWND hWnd, int index, std::int64_t value);
WIN_API BOOL SetProp(HWND hWnd, const char* name, HANDLE value);
WIN_API HANDLE GetProp(HWND hWnd, const char* name);
WIN_API HANDLE RemoveProp(HWND hWnd, const char* name);
// The name of the window's class ("Edit", "#32770", ...); 0 for no window.
WIN_API int GetClassName(HWND hWnd, char* buffer, int size);
WIN_API BOOL RegisterClass(const WNDCLASS* wc);
WIN_API BOOL GetClassInfo(HINSTANCE instance, const char* className, WNDCLASS* wc);
WIN_API BOOL UnregisterClass(const char* className, HINSTANCE instance);
WIN_API HWND CreateWindowEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y,
                            int width, int height, HWND parent, UINT_PTR idOrMenu, HINSTANCE instance, void* param);

// Focus, capture, activation.
WIN_API HWND SetFocus(HWND hWnd);
WIN_API HWND GetFocus();
WIN_API HWND SetCapture(HWND hWnd);
WIN_API BOOL ReleaseCapture();
WIN_API HWND GetCapture();
WIN_API HWND GetActiveWindow();
WIN_API HWND SetActiveWindow(HWND hWnd);
WIN_API short GetKeyState(int virtualKey);  // high bit: down; low bit: toggled
WIN_API short GetAsyncKeyState(int virtualKey);

// Timers: WM_TIMER (or the procedure) every elapse milliseconds of the tick count.
WIN_API UINT_PTR SetTimer(HWND hWnd, UINT_PTR id, UINT elapse_ms, TIMERPROC proc);
WIN_API BOOL KillTimer(HWND hWnd, UINT_PTR id);

// The message queue and loop.
WIN_API BOOL PeekMessage(MSG* msg, HWND hWnd, UINT first, UINT last, UINT remove);
WIN_API BOOL TranslateMessage(const MSG* msg);
WIN_API LRESULT DispatchMessage(const MSG* msg);
WIN_API BOOL IsDialogMessage(HWND dialog, MSG* msg);
WIN_API DWORD GetMessagePos();  // screen point of the last message taken from the queue
WIN_API DWORD GetMessageTime();
WIN_API void PostQuitMessage(int exitCode);

// Painting.
WIN_API BOOL InvalidateRect(HWND hWnd, const RECT* rect, BOOL erase);
WIN_API BOOL ValidateRect(HWND hWnd, const RECT* rect);
WIN_API BOOL UpdateWindow(HWND hWnd);
WIN_API BOOL RedrawWindow(HWND hWnd, const RECT* rect, HRGN region, UINT flags);
WIN_API BOOL GetUpdateRect(HWND hWnd, RECT* rect, BOOL erase);
WIN_API HDC BeginPaint(HWND hWnd, PAINTSTRUCT* paint);
WIN_API BOOL EndPaint(HWND hWnd, const PAINTSTRUCT* paint);
WIN_API HDC GetDC(HWND hWnd);
WIN_API HDC GetWindowDC(HWND hWnd);
WIN_API int ReleaseDC(HWND hWnd, HDC hDC);
WIN_API HWND WindowFromDC(HDC hDC);

// Scroll bars.
WIN_API int SetScrollInfo(HWND hWnd, int bar, const SCROLLINFO* info, BOOL redraw);
WIN_API BOOL GetScrollInfo(HWND hWnd, int bar, SCROLLINFO* info);
WIN_API BOOL ShowScrollBar(HWND hWnd, int bar, BOOL show);

// Caret and cursor.
WIN_API BOOL CreateCaret(HWND hWnd, HBITMAP bitmap, int width, int height);
WIN_API BOOL DestroyCaret();
WIN_API BOOL ShowCaret(HWND hWnd);
WIN_API BOOL HideCaret(HWND hWnd);
WIN_API BOOL SetCaretPos(int x, int y);
WIN_API BOOL GetCaretPos(POINT* point);
WIN_API HCURSOR LoadCursor(HINSTANCE instance, UINT_PTR id);
WIN_API HCURSOR SetCursor(HCURSOR cursor);
WIN_API HCURSOR GetCursor();
WIN_API BOOL GetCursorPos(POINT* point);
WIN_API BOOL SetCursorPos(int x, int y);
WIN_API BOOL ClipCursor(const RECT* rect);  // null frees the cursor
WIN_API BOOL GetClipCursor(RECT* rect);
WIN_API HICON LoadIcon(HINSTANCE instance, UINT_PTR id);
// A system icon at its full size (SM_CXICON).
WIN_API BOOL DrawIcon(HDC hdc, int x, int y, HICON icon);

// The system's settings: colours, metrics, parameters, clock.
WIN_API DWORD GetSysColor(int index);
WIN_API HBRUSH GetSysColorBrush(int index);
// Changes system colours and tells every window (WM_SYSCOLORCHANGE).
WIN_API BOOL SetSysColors(int count, const int* indices, const COLORREF* colours);
WIN_API int GetSystemMetrics(int index);
WIN_API BOOL SystemParametersInfo(UINT action, UINT uParam, void* pParam, UINT winIni);
WIN_API DWORD GetTickCount();
WIN_API UINT GetDoubleClickTime();
WIN_API BOOL SetDoubleClickTime(UINT ms);
WIN_API int GetDialogBaseUnits();  // horizontal (low) and vertical (high) of the system font

namespace win {

// Delivers the queued posted messages (and, when the queue is empty, paints
// and due timers); returns how many messages were delivered.
WIN_API int PumpMessages();
// Number of windows that exist.
WIN_API int WindowCount();
// Calls the listener with the handle of every window that is destroyed (after
// WM_NCDESTROY), so that what a library keeps for windows goes with them.
// A listener is added once however often it is given.
using DestroyListener = void (*)(HWND);
WIN_API void WatchWindowDestruction(DestroyListener listener);
// Stops calling the listener, for a library that may go before the windows.
WIN_API void UnwatchWindowDestruction(DestroyListener listener);

namespace test {
// Fires a timer the window has set at once: sends WM_TIMER with the id.
// False when no such timer is set.
WIN_API bool FireTimer(HWND hWnd, UINT_PTR id);
// The interval of a timer that is set, in milliseconds; 0 when none is.
WIN_API UINT TimerInterval(HWND hWnd, UINT_PTR id);
// Lets the clock of the headless screen run on: due timers fire through the
// loop, in order, as time passes.
WIN_API void AdvanceClock(UINT ms);
// Changes one system metric or the wheel's lines per notch (-1: pages) until the reset.
WIN_API void SetSystemMetric(int index, int value);
WIN_API void SetWheelScrollLines(int lines);
// The non-client metrics' message font (the font of message boxes and the
// default font of grid cells).
WIN_API void SetMessageFont(const LOGFONT& font);
// Whether the application is the one the user works in (GetFocus answers
// null while it is not).
WIN_API void SetApplicationActive(bool active);
// Destroys every window and clears the queue, timers, focus, capture,
// caret, cursor, clock, system settings, logs, scripts, menus, clipboard
// and print jobs: the state a process starts with.
WIN_API void Reset();
}  // namespace test

}  // namespace win

// The dialog classes belong with the windows; code that includes this header
// has them too.
#include "win/CDialog.h"
