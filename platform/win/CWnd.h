#pragma once
// Windows without a screen: a window keeps its handle, parent, id, rectangle,
// text, style bits and children, and answers the messages a user's actions
// would send. CWnd and CDialog carry the MFC names the system is written in.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "win/windef.h"

class CFont;

// Messages
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_SETFONT = 0x0030;  // wParam: HFONT, lParam: redraw flag
constexpr UINT WM_GETFONT = 0x0031;  // returns the HFONT, 0 for none
constexpr UINT WM_NOTIFY = 0x004E;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_TIMER = 0x0113;  // wParam: timer id
constexpr UINT WM_USER = 0x0400;
// Control messages: lParam is the const char* text to add.
constexpr UINT CB_ADDSTRING = 0x0143;
constexpr UINT LB_ADDSTRING = 0x0180;

// Style bits
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_POPUP = 0x80000000;

struct CPoint : POINT {
    CPoint() = default;
    CPoint(LONG x_, LONG y_) { x = x_, y = y_; }
};

struct CSize : SIZE {
    CSize() = default;
    CSize(LONG cx_, LONG cy_) { cx = cx_, cy = cy_; }
};

struct CRect : RECT {
    CRect() = default;
    CRect(LONG l, LONG t, LONG r, LONG b) { left = l, top = t, right = r, bottom = b; }
    LONG Width() const { return right - left; }
    LONG Height() const { return bottom - top; }
    bool IsRectEmpty() const { return Width() <= 0 || Height() <= 0; }
    bool PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    void OffsetRect(LONG dx, LONG dy) { left += dx, right += dx, top += dy, bottom += dy; }
    bool operator==(const CRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

// Run-time class information, as MFC keeps it: the host and modules check a
// window's class by name.
struct CRuntimeClass {
    const char* m_lpszClassName;
    const CRuntimeClass* m_pBaseClass;
    bool IsDerivedFrom(const CRuntimeClass* base) const {
        for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
            if (c == base) return true;
        return false;
    }
};

#define DECLARE_DYNAMIC(name)                 \
public:                                       \
    static const CRuntimeClass class##name;   \
    const CRuntimeClass* GetRuntimeClass() const override;

#define IMPLEMENT_DYNAMIC(name, base)                                             \
    const CRuntimeClass name::class##name = {#name, &base::class##base};          \
    const CRuntimeClass* name::GetRuntimeClass() const { return &name::class##name; }

// For a class nested in another: IMPLEMENT_DYNAMIC_NESTED(COuter, CInner, CBase).
#define IMPLEMENT_DYNAMIC_NESTED(outer, name, base)                                     \
    const CRuntimeClass outer::name::class##name = {#name, &base::class##base};          \
    const CRuntimeClass* outer::name::GetRuntimeClass() const { return &outer::name::class##name; }

#define RUNTIME_CLASS(name) (&name::class##name)

class WIN_API CWnd {
public:
    static const CRuntimeClass classCWnd;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    bool IsKindOf(const CRuntimeClass* c) const { return GetRuntimeClass()->IsDerivedFrom(c); }

    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;

    // Makes the window: a handle, a place among the parent's children, WM_CREATE.
    BOOL CreateWnd(CWnd* parent, UINT id, const CRect& rect, std::string_view text, DWORD style);
    virtual BOOL DestroyWindow();
    static CWnd* FromHandle(HWND hWnd);
    HWND GetSafeHwnd() const { return m_hWnd; }

    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* newParent);  // returns the old parent
    std::vector<CWnd*> GetChildren() const;
    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const { return static_cast<int>(m_id); }
    void SetDlgCtrlID(UINT id) { m_id = id; }

    void SetWindowText(std::string_view text);
    std::string GetWindowText() const { return m_text; }
    BOOL ShowWindow(int cmd);
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL enable = TRUE);  // returns TRUE when it was disabled before
    BOOL IsWindowEnabled() const { return (m_style & WS_DISABLED) == 0; }
    DWORD GetStyle() const { return m_style; }
    void ModifyStyle(DWORD remove, DWORD add) { m_style = (m_style & ~remove) | add; }
    void MoveWindow(const CRect& rect, BOOL repaint = TRUE);
    void GetWindowRect(CRect* rect) const;
    void GetClientRect(CRect* rect) const;

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // Timers: nothing runs by itself; a timer set here is due when a test
    // fires it (win::test::FireTimer), which sends WM_TIMER. The id, or 0
    // without a window. A timer goes with KillTimer or its window.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse_ms, void* proc = nullptr);
    BOOL KillTimer(UINT_PTR id);

    // The window's font (WM_SETFONT, WM_GETFONT); null when it has none.
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;

protected:
    // Message dispatch; derived windows override the handlers.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual int OnCreate() { return 0; }
    virtual void OnDestroy() {}
    virtual void OnSize(UINT, int, int) {}
    virtual void OnClose() { DestroyWindow(); }
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM, LPARAM, LRESULT*) { return FALSE; }
    virtual void OnTimer(UINT_PTR) {}
    // Last call for a window that is gone; objects that delete themselves do it here.
    virtual void PostNcDestroy() {}

private:
    friend LRESULT SendMessage(HWND, UINT, WPARAM, LPARAM);
    HWND m_parent = nullptr;
    UINT m_id = 0;
    CRect m_rect;
    std::string m_text;
    DWORD m_style = 0;
};

WIN_API BOOL IsWindow(HWND hWnd);
WIN_API HWND GetParent(HWND hWnd);
WIN_API LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
WIN_API BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

class CDataExchange;

// A dialog: modeless through Create, modal through DoModal. A modal run takes
// what a user would do from the test script; without one it takes the
// dialog's default action (OnDefaultModalAction) and says so in the log.
class WIN_API CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    explicit CDialog(UINT templateId = 0, CWnd* parent = nullptr);
    ~CDialog() override;

    UINT GetTemplateId() const { return m_templateId; }
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    virtual INT_PTR DoModal();
    void EndDialog(int result);
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    bool IsModalRunning() const { return m_modalResult < 0 && m_inModal; }

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // What an unattended modal run does when no script says otherwise: press
    // the default button (OK).
    virtual void OnDefaultModalAction() { OnOK(); }

protected:
    virtual void DoDataExchange(CDataExchange*) {}
    // The buttons IDOK and IDCANCEL (and Enter and Escape) reach OnOK and OnCancel.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    UINT m_templateId = 0;
    CWnd* m_parentWnd = nullptr;
    bool m_inModal = false;
    int m_modalResult = -1;
};

// Data exchange between a dialog's controls and its members.
class WIN_API CDataExchange {
public:
    CDataExchange(CDialog* dlg, BOOL saveAndValidate) : m_pDlgWnd(dlg), m_bSaveAndValidate(saveAndValidate) {}
    CDialog* m_pDlgWnd;
    BOOL m_bSaveAndValidate;
    bool m_failed = false;
    void Fail() { m_failed = true; }
};

namespace win {

// Delivers the queued posted messages; returns how many were delivered.
WIN_API int PumpMessages();
// Number of windows that exist.
WIN_API int WindowCount();

namespace test {
// What a user does in the next modal run of a dialog: the handler gets the
// running dialog and ends it (EndDialog, OnOK, OnCancel). The key is the
// dialog's run-time class name, or its template id as decimal text.
using ModalScript = std::function<void(CDialog&)>;
WIN_API void ScriptModal(std::string key, ModalScript script);
struct ModalRun {
    std::string className;
    UINT templateId;
    INT_PTR result;
    bool scripted;
};
WIN_API const std::vector<ModalRun>& ModalLog();
WIN_API void ResetModals();

// Fires a timer the window has set: sends WM_TIMER with the id. False when
// no such timer is set.
WIN_API bool FireTimer(HWND hWnd, UINT_PTR id);
// The interval of a timer that is set, in milliseconds; 0 when none is.
WIN_API UINT TimerInterval(HWND hWnd, UINT_PTR id);
}  // namespace test

}  // namespace win
