#pragma once
// The window layer's process-wide state: the window table and its records,
// window classes, the message queue, timers and clock, focus, capture,
// caret, cursor, key state, system settings and the test logs. Used inside
// the window library only.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "draw/Recording.h"
#include "draw/Region.h"
#include "win/Backend.h"
#include "win/CWnd.h"
#include "win/Screen.h"

class CDC;

namespace win::detail {

// State a window class's procedure keeps per window (an edit's text buffer,
// a list's items).
struct ClassData {
    virtual ~ClassData() = default;
};

struct WindowClass {
    std::string name;
    UINT style = 0;
    WNDPROC proc = nullptr;  // null: the system's default
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;  // a brush, or (HBRUSH)(COLOR_ index + 1)
    HINSTANCE instance = nullptr;
    // The object of a window of this class that was made without one.
    std::function<CWnd*()> makeObject;
    bool system = false;  // the system's classes stay registered through a reset
};

struct ScrollBarState {
    int min = 0, max = 0;
    UINT page = 0;
    int pos = 0, trackPos = 0;
    bool disabled = false;
};

// What a paint drew: its primitives and the area they may cover (client
// coordinates). A paint of the update region covers it: earlier layers
// wholly inside it are dropped. What was drawn into the client area shows
// only within the client area the window has now (a scroll bar that came
// since takes its place).
struct Layer {
    draw::Region clip;
    draw::Recording picture;
    bool covers = false;
    bool wholeWindow = false;  // drawn through the window's context (GetWindowDC), frame included
};

struct Window {
    HWND handle = nullptr;
    const WindowClass* cls = nullptr;
    CWnd* object = nullptr;
    bool objectOwned = false;  // made by the system for this window, deleted with it
    HWND parent = nullptr;     // child windows
    HWND owner = nullptr;      // top-level windows
    // The resources current when the window was made (a module's own, or
    // null for the process): its messages are handled with them current, so
    // what its handlers load comes from the module that made it.
    HINSTANCE resources = nullptr;
    std::vector<HWND> children;  // z-order, the top one first
    UINT id = 0;
    DWORD style = 0, exStyle = 0;
    CRect rect;  // children: parent's client coordinates; top-level windows: the screen
    std::string text;
    HFONT font = nullptr;
    std::unique_ptr<ClassData> data;
    ScrollBarState hscroll, vscroll;
    draw::Region update;  // client coordinates
    bool erase = false;
    std::vector<Layer> layers;
    std::map<std::string, HANDLE> props;
    std::int64_t userData = 0;
    bool created = false;     // WM_CREATE went through
    bool destroying = false;  // WM_DESTROY has been sent
    bool redraw = true;       // WM_SETREDRAW
    bool toolTips = false;    // EnableToolTips
    HWND savedFocus = nullptr;  // dialogs: the control that had the focus
};

struct Timer {
    HWND hwnd = nullptr;
    UINT_PTR id = 0;
    UINT interval = 0;
    DWORD due = 0;
    TIMERPROC proc = nullptr;
};

struct Caret {
    HWND owner = nullptr;
    int width = 0, height = 0;
    POINT pos;
    int hideCount = 1;  // shown while 0
};

struct ClickMemory {
    HWND hwnd = nullptr;
    UINT button = 0;  // the down message
    DWORD time = 0;
    POINT pt;
    bool wasDouble = false;
};

struct State {
    std::map<std::uintptr_t, std::unique_ptr<Window>> windows;
    std::vector<HWND> topLevels;  // z-order, the top one first
    std::uintptr_t nextHandle = 0x10000;
    std::map<std::string, WindowClass> classes;  // by lower-case name
    std::deque<MSG> queue;
    std::vector<Timer> timers;
    DWORD clock = 0;  // the headless tick count
    MSG lastMessage;
    HWND focus = nullptr, capture = nullptr, active = nullptr;
    bool appActive = true;
    HWND focusWhileInactive = nullptr;
    Caret caret;
    HCURSOR cursor = nullptr;
    POINT cursorPos;
    std::optional<RECT> cursorClip;
    BYTE keys[256] = {};
    // The character the screen's keyboard layout gives for a key held down
    // (absent: the US layout decides); 0 for none.
    std::map<UINT, char32_t> typedByKey;
    ClickMemory lastClick;
    UINT doubleClickTime = 500;
    std::vector<int> metrics;
    int wheelLines = 3;
    std::vector<test::Invalidation> invalidations;
    std::vector<test::Paint> paints;
    std::vector<test::Drawing> drawings;
    std::map<std::string, std::deque<test::ModalScript>> modalScripts;
    std::vector<test::ModalRun> modalLog;
    std::map<UINT, std::map<std::uintptr_t, win::DialogTemplate>> templates;  // by id, then resources
    HINSTANCE resources = nullptr;
    int quitCode = 0;
    bool quit = false;
    bool placedByScreen = false;  // a move the screen made is not handed back to it
};

State& St();
Window* Find(HWND hWnd);
Window& Get(HWND hWnd);  // the window must exist
std::uintptr_t Key(HWND hWnd);
HWND TopLevelOf(HWND hWnd);
bool IsTopLevel(const Window& w);
// The class's procedure, or the system's default.
LRESULT CallClassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// A WindowProc running on an object. The object's destructor marks it, so
// that a window deleting its own object while it handles a message (in
// PostNcDestroy) is not touched afterwards.
struct RunningProc {
    CWnd* object;
    bool deleted;
};
std::vector<RunningProc*>& RunningProcs();
// Makes a window with the object attached (null: one of the class's own).
HWND CreateWindowFor(CWnd* object, DWORD exStyle, const char* className, const char* windowName, DWORD style, int x,
                     int y, int width, int height, HWND parent, UINT_PTR idOrMenu, void* param);
// The whole client area, whatever its size.
inline draw::Region Everything() { return draw::Region(draw::Box{-1.0e6, -1.0e6, 1.0e6, 1.0e6}); }
// Registers the system's window classes (the plain window, dialogs and the controls).
void RegisterSystemClasses();
const WindowClass* FindClass(std::string_view name);
void RegisterControlClass(WindowClass cls);

// Geometry: the client area inside the frame, caption and scroll bars.
CRect ClientRectInWindow(const Window& w);  // window coordinates
CPoint ClientOrigin(const Window& w);       // screen coordinates
CRect ScreenRect(const Window& w);
int FrameWidth(const Window& w);
bool HasVisibleScrollBar(const Window& w, int bar);

// The parts of the system used across files.
void InvalidateClient(Window& w, const draw::Region& area, bool erase);
void ForgetWindow(HWND hWnd);  // drops its timers, queued messages, focus, capture and caret
void DeliverPaint(HWND hWnd);
bool NeedsPaint(const Window& w);
void SendSetCursor(HWND target, int hit, UINT mouseMessage);
void MoveFocus(HWND to);
void Activate(HWND topLevel);
int DefaultWheelLines();
std::vector<int> DefaultMetrics();
DWORD Now();
// The dialog manager's keyboard work for a dialog; TRUE when it used the message.
BOOL DialogKey(HWND dialog, MSG* msg);
// The scroll bar of a window (SB_HORZ, SB_VERT) or a scroll-bar control (SB_CTL).
ScrollBarState* ScrollBarOf(HWND hWnd, int bar);
// Mouse in a window's non-client scroll bars; TRUE when the click was theirs.
BOOL ScrollBarMouse(HWND hWnd, UINT message, int hit, POINT screen);
// Draws a window's scroll bars (window coordinates).
void DrawScrollBars(const Window& w, CDC& dc);
// Draws the non-client parts (frame, caption, scroll bars) in window coordinates.
void DrawNonClient(const Window& w, draw::Recording& out);
// Tool tips that watch the mouse of the message's window see the message.
void RelayToToolTips(const MSG& m);
// The keys held while input is posted.
void ResetInputKeys();
// Lower-case ASCII.
std::string Lower(std::string_view s);

}  // namespace win::detail
