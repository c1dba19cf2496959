// The window table: creation and destruction, the tree of parents, owners
// and children, text, styles, visibility, position and the window functions
// by handle.
#include <algorithm>
#include <cstring>
#include <utility>

#include "win/WindowState.h"
#include "winsys/windowdisposal.h"
#include "winsys/windowtexts.h"

namespace win::detail {

// Built on the first call, so code that runs during static initialisation can already use it. The
// functions here reach windows, classes, focus, capture and activation through this one object.
State& St() {
    static State s;
    return s;
}

// The table is keyed by the number inside the handle. CreateWindowFor takes that number from a
// counter, so a handle is not an address and must not be dereferenced.
std::uintptr_t Key(HWND h) { return reinterpret_cast<std::uintptr_t>(h); }

// Null, unknown and already destroyed handles give nullptr. A handler can destroy its own window,
// so callers look the handle up again after sending a message. The pointer is to a heap record the
// table owns: it survives the creation of other windows and ends when Free drops the record.
Window* Find(HWND h) {
    if (!h) return nullptr;
    auto& w = St().windows;
    const auto it = w.find(Key(h));
    return it == w.end() ? nullptr : it->second.get();
}

// For handles known to be live, such as a linked parent or child. There is no null check, so use
// Find where the window may be gone.
Window& Get(HWND h) { return *Find(h); }

// Changes only ASCII A to Z, whatever the locale, and leaves other bytes alone: "Edit" becomes
// "edit". Class keys go through here both when stored and when looked up, which makes class names
// case-insensitive.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool IsTopLevel(const Window& w) { return w.parent == nullptr; }

HWND TopLevelOf(HWND h) {
    // Climbs parent links only, not owner links, so an owned dialog is its own top level.
    Window* w = Find(h);
    while (w && w->parent) w = Find(w->parent);
    return w ? w->handle : nullptr;
}

// The system classes are registered before the lookup, so the first window of a program can
// already name one. Windows keep the returned pointer, which is why UnregisterClass refuses a
// class in use.
const WindowClass* FindClass(std::string_view name) {
    RegisterSystemClasses();
    auto& classes = St().classes;
    const auto it = classes.find(Lower(name));
    return it == classes.end() ? nullptr : &it->second;
}

void RegisterControlClass(WindowClass cls) {
    // Marks the class so that UnregisterClass will not remove it.
    cls.system = true;
    // The key is made before cls is moved from, since the move may empty its name. An entry
    // already under that key is overwritten.
    const std::string key = Lower(cls.name);
    St().classes[key] = std::move(cls);
}

// --- geometry -------------------------------------------------------------------

int FrameWidth(const Window& w) {
    // The three frame styles exclude each other and the first match wins, while the two edge
    // styles add to it. A WS_THICKFRAME window with WS_EX_CLIENTEDGE gets SM_CXFRAME plus
    // SM_CXEDGE. The result is used for all four sides.
    int f = 0;
    if (w.style & WS_THICKFRAME)
        f += GetSystemMetrics(SM_CXFRAME);
    else if ((w.style & WS_DLGFRAME) || (w.exStyle & WS_EX_DLGMODALFRAME))
        f += GetSystemMetrics(SM_CXDLGFRAME);
    else if (w.style & WS_BORDER)
        f += GetSystemMetrics(SM_CXBORDER);
    if (w.exStyle & WS_EX_CLIENTEDGE) f += GetSystemMetrics(SM_CXEDGE);
    if (w.exStyle & WS_EX_STATICEDGE) f += GetSystemMetrics(SM_CXBORDER);
    return f;
}

// Judged by the style bit alone, not by scroll range. A bar value other than SB_VERT counts as
// horizontal.
bool HasVisibleScrollBar(const Window& w, int bar) {
    return (w.style & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL)) != 0;
}

// Measured from the window's own upper left corner, not from the parent or the screen. Hit tests,
// painting offsets and WM_SIZE values here must agree on it, so change the frame arithmetic only
// in this place.
CRect ClientRectInWindow(const Window& w) {
    const int f = FrameWidth(w);
    // WS_CAPTION consists of two bits, one of them WS_BORDER, so the whole mask is compared. A
    // plain non-zero test would give a caption to a window that merely has a border.
    const int caption = (w.style & WS_CAPTION) == WS_CAPTION ? GetSystemMetrics(SM_CYCAPTION) : 0;
    // With a frame of 4, a caption of 20 and a window of 200 by 100, this is (4, 24, 196, 96): a
    // client area of 192 by 72. Scroll bars are then taken off the right and bottom.
    CRect c(f, f + caption, w.rect.Width() - f, w.rect.Height() - f);
    if (HasVisibleScrollBar(w, SB_VERT)) c.right -= GetSystemMetrics(SM_CXVSCROLL);
    if (HasVisibleScrollBar(w, SB_HORZ)) c.bottom -= GetSystemMetrics(SM_CYHSCROLL);
    // A window smaller than its frame gets an empty client area, not a negative one: at width 6
    // and frame 4, left is 4 and right would be 2, so right becomes 4.
    c.right = std::max(c.right, c.left);
    c.bottom = std::max(c.bottom, c.top);
    return c;
}

// A child's rect is relative to its parent's client area, so this and ClientOrigin call each other
// up the parent chain until a top-level window, whose rect is already in screen coordinates. If
// the parent's client area starts at (104, 124) on the screen, a child at (10, 10) lands at (114,
// 134).
CRect ScreenRect(const Window& w) {
    CRect r = w.rect;
    if (w.parent) {
        const Window& p = Get(w.parent);
        r.OffsetRect(ClientOrigin(p));
    }
    return r;
}

CPoint ClientOrigin(const Window& w) {
    const CRect s = ScreenRect(w);
    const CRect c = ClientRectInWindow(w);
    return CPoint(s.left + c.left, s.top + c.top);
}

// The end of the line for a message: the class's own procedure if it has one, else DefWindowProc.
// The record is not touched after the call, as the procedure may have destroyed the window.
LRESULT CallClassProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(h);
    if (!w) return 0;
    // A named local, so it stays in force until the procedure below has returned.
    const win::ResourceScope resources(w->resources);
    if (w->cls && w->cls->proc) return w->cls->proc(h, message, wParam, lParam);
    return ::DefWindowProc(h, message, wParam, lParam);
}

}  // namespace win::detail

using namespace win::detail;

namespace {

// Function-local, so a listener can be registered from another file's static initialiser before
// this file's own have run.
std::vector<win::DestroyListener>& Listeners() {
    static std::vector<win::DestroyListener> listeners;
    return listeners;
}

// Messages to a window: its object first, else its class.
LRESULT Deliver(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(h);
    if (!w) return 0;
    // The object is null while ~CWnd is taking its window down; messages then go to the class, not
    // to a half-destroyed object.
    if (w->object) {
        const win::ResourceScope resources(w->resources);
        return w->object->WindowProc(message, wParam, lParam);
    }
    return CallClassProc(h, message, wParam, lParam);
}

// The list is the stacking order with the topmost window in front. The reference is to the live
// list, so editing it edits the tree, and it depends on w.parent: fetch it before the parent
// changes.
std::vector<HWND>& SiblingsOf(const Window& w) {
    return w.parent ? Get(w.parent).children : St().topLevels;
}

// Leaves w.parent and w.owner as they are; a caller that keeps the window must set them and link
// it in again.
void Unlink(const Window& w) {
    auto& list = SiblingsOf(w);
    list.erase(std::remove(list.begin(), list.end(), w.handle), list.end());
}

// The area a window covers in its parent's client area (or on the screen).
void ExposeBelow(const Window& w) {
    // A top-level window has no parent here to repaint. For a child, rect is already in the
    // parent's client coordinates and needs no conversion.
    if (!w.parent) return;
    if (Window* p = Find(w.parent)) InvalidateClient(*p, draw::Region(draw::Box{double(w.rect.left), double(w.rect.top),
                                                                          double(w.rect.right), double(w.rect.bottom)}),
                                                     true);
}

// First pass of destruction, parent before children: during WM_DESTROY a window can still reach
// its children. Nothing is removed from the table yet; Free does that in the second pass.
void SendDestroy(HWND h) {
    Window* w = Find(h);
    if (!w) return;
    // Set before the message, so a handler that calls DestroyWindow on this window again gets
    // FALSE and does not recurse.
    w->destroying = true;
    Deliver(h, WM_DESTROY, 0, 0);
    w = Find(h);
    if (!w) return;
    // A copy, because handlers may destroy or reorder children while the loop runs. A child
    // already gone is simply not found by the nested call.
    const std::vector<HWND> kids = w->children;
    for (HWND child : kids) SendDestroy(child);
}

// Second pass, children before parent: WM_NCDESTROY arrives from the leaves upward, and a window's
// record goes only after those of its children.
void Free(HWND h) {
    Window* w = Find(h);
    if (!w) return;
    const std::vector<HWND> kids = w->children;
    for (HWND child : kids) Free(child);
    Deliver(h, WM_NCDESTROY, 0, 0);
    w = Find(h);
    if (!w) return;
    ForgetWindow(h);
    // Noted here, while the record still stands among its siblings, for the backend call further
    // down.
    const bool topLevel = IsTopLevel(*w);
    Unlink(*w);
    CWnd* object = w->object;
    const bool owned = w->objectOwned;
    // Taking the record out of the map before erasing the entry keeps it alive to the end of this
    // function, while Find no longer sees it. Listeners and PostNcDestroy therefore find the
    // handle already dead.
    auto node = std::move(St().windows[Key(h)]);
    St().windows.erase(Key(h));
    if (topLevel) win::CurrentBackend().WindowDestroyed(h);
    // A listener may stop watching while it is told.
    const std::vector<win::DestroyListener> listeners = Listeners();
    for (win::DestroyListener listener : listeners) listener(h);
    if (object) {
        // Cleared before PostNcDestroy, which may delete the object: ~CWnd then sees no window and
        // stops early. Afterwards the object is touched only if the table owns it, and then it is
        // deleted here.
        object->m_hWnd = nullptr;
        object->PostNcDestroy();
        if (owned) delete object;
    }
}

bool Contains(const CRect& r, POINT p) { return r.PtInRect(p); }

}  // namespace

// --- creation -------------------------------------------------------------------------

namespace win::detail {

// Puts the record into the table and the tree first, then sends WM_NCCREATE, WM_CREATE, WM_SIZE
// and WM_MOVE, and shows the window last. Handlers can destroy the window at each stage, hence the
// repeated Find calls. With a null object the table makes one and owns it; otherwise the caller
// keeps ownership.
HWND CreateWindowFor(CWnd* object, DWORD exStyle, const char* className, const char* windowName, DWORD style, int x,
                     int y, int width, int height, HWND parent, UINT_PTR idOrMenu, void* param) {
    // A null or empty class name selects "AfxWnd"; an unregistered name makes the creation fail
    // before anything is stored.
    const WindowClass* cls = FindClass(className && *className ? className : "AfxWnd");
    if (!cls) return nullptr;
    // A child without a parent is let through as a window of its own.
    if ((style & WS_CHILD) && !Find(parent)) parent = nullptr;
    State& s = St();
    auto w = std::make_unique<Window>();
    const HWND h = reinterpret_cast<HWND>(s.nextHandle++);
    w->handle = h;
    w->cls = cls;
    w->resources = s.resources;
    // Visibility is held back until the ShowWindow call at the end. Were the bit set here,
    // ShowWindow would see no change and return without WM_SHOWWINDOW, the backend call or
    // activation.
    w->style = style & ~WS_VISIBLE;
    w->exStyle = exStyle;
    if (style & DS_CONTROL) w->exStyle |= WS_EX_CONTROLPARENT;
    w->text = windowName ? windowName : "";
    // A negative size counts as zero: x 10 with width -5 gives left and right both 10.
    w->rect = CRect(x, y, x + std::max(0, width), y + std::max(0, height));
    // The argument has two meanings. For a child it is the control id; for other windows it is a
    // menu handle and is only passed on in the CREATESTRUCT.
    if (style & WS_CHILD) w->id = static_cast<UINT>(idOrMenu);
    // A window has a parent or an owner, not both. The owner is raised to its top level, so a
    // popup created with a button as parent is owned by the dialog around that button.
    if ((style & WS_CHILD) && parent)
        w->parent = parent;
    else
        w->owner = parent ? TopLevelOf(parent) : nullptr;
    if (object) {
        w->object = object;
        object->m_hWnd = h;
    } else {
        // A class can supply its own kind of object. Either way objectOwned makes the table
        // responsible for deleting it, in Free or when SubclassWindow replaces it.
        w->object = cls->makeObject ? cls->makeObject() : new CWnd;
        w->objectOwned = true;
        w->object->m_hWnd = h;
    }
    // Still valid after the move below: only the unique_ptr moves, the record stays where it is.
    Window& ref = *w;
    s.windows[Key(h)] = std::move(w);
    if (ref.parent)
        Get(ref.parent).children.push_back(h);  // a new child goes to the bottom: tab order is creation order
    else
        s.topLevels.insert(s.topLevels.begin(), h);

    // Handlers get the style as requested, WS_VISIBLE included, although the record does not carry
    // that bit yet.
    CREATESTRUCT cs;
    cs.lpCreateParams = param;
    cs.hInstance = cls->instance;
    cs.hMenu = reinterpret_cast<HMENU>(idOrMenu);
    cs.hwndParent = parent;
    cs.x = x, cs.y = y, cs.cx = width, cs.cy = height;
    cs.style = static_cast<LONG>(style);
    cs.lpszName = windowName;
    cs.lpszClass = cls->name.c_str();
    cs.dwExStyle = exStyle;
    // As MFC's creation hook: the program's object sees the window before its
    // first message, as it does when it subclasses a window that exists.
    if (object) object->PreSubclassWindow();
    // Zero from WM_NCCREATE or -1 from WM_CREATE cancels the creation. The Find calls cover a
    // handler that destroys the window yet reports success. A cancelled window takes the normal
    // way out through DestroyWindow, so its object still gets PostNcDestroy.
    if (!Find(h) || !Deliver(h, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) || !Find(h) ||
        Deliver(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        ::DestroyWindow(h);
        return nullptr;
    }
    Window* made = Find(h);
    if (!made) return nullptr;
    // From here on DestroyWindow repaints what lies behind the window; one cancelled earlier was
    // not on show and exposes nothing.
    made->created = true;
    if (IsTopLevel(*made)) win::CurrentBackend().WindowCreated(h);
    // Windows tells a new window its size and place at once.
    const CRect client = ClientRectInWindow(*made);
    // Width goes in the low word and height in the high word: 192 by 72 is sent as 72 * 65536 +
    // 192.
    Deliver(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(WORD(client.Width()), WORD(client.Height())));
    if (!Find(h)) return nullptr;
    Deliver(h, WM_MOVE, 0, MAKELPARAM(WORD(made->rect.left + client.left), WORD(made->rect.top + client.top)));
    if (!Find(h)) return nullptr;
    if (style & WS_VISIBLE) ::ShowWindow(h, SW_SHOW);
    // Showing can run handlers too, so the handle is returned only if the window survived.
    return Find(h) ? h : nullptr;
}

}  // namespace win::detail

// No object is passed, so the table makes and owns one. A program object can take its place later
// through SubclassWindow.
HWND CreateWindowEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, UINT_PTR idOrMenu, HINSTANCE, void* param) {
    return CreateWindowFor(nullptr, exStyle, className, windowName, style, x, y, width, height, parent, idOrMenu, param);
}

// Works in a fixed order: owned windows, then focus, capture and activation, then the repaint of
// what was covered, then WM_DESTROY downward and WM_NCDESTROY upward. FALSE means the handle is
// unknown or its destruction is already under way.
BOOL DestroyWindow(HWND h) {
    Window* w = Find(h);
    if (!w || w->destroying) return FALSE;
    // Owned windows go first, whole.
    std::vector<HWND> owned;
    // Collected first and destroyed afterwards, because each destruction removes an entry from the
    // list being walked.
    for (HWND t : St().topLevels)
        if (Window* o = Find(t); o && o->owner == h) owned.push_back(t);
    for (HWND o : owned) ::DestroyWindow(o);
    // Handlers of the owned windows may have destroyed this one, or begun to, in the meantime.
    w = Find(h);
    if (!w || w->destroying) return FALSE;
    State& s = St();
    // Focus and capture leave it before it goes; an active window hands on to its owner.
    if (s.focus && (s.focus == h || ::IsChild(h, s.focus))) MoveFocus(w->parent && !Get(w->parent).destroying ? w->parent : nullptr);
    if (s.capture && (s.capture == h || ::IsChild(h, s.capture))) ReleaseCapture();
    w = Find(h);
    if (!w) return FALSE;
    // Activation goes to the owner only if it still exists and is not being destroyed itself.
    if (s.active == h) {
        s.active = nullptr;
        if (w->owner && Find(w->owner) && !Get(w->owner).destroying) Activate(w->owner);
    }
    if ((w->style & WS_VISIBLE) && w->created) ExposeBelow(*w);
    SendDestroy(h);
    Free(h);
    return TRUE;
}

// --- the object side --------------------------------------------------------------------

const CRuntimeClass CWnd::classCWnd = {"CWnd", &CObject::classCObject};
const CRuntimeClass* CWnd::GetRuntimeClass() const { return &classCWnd; }

CWnd::CWnd() = default;

CWnd::~CWnd() {
    // Flags the entries for calls still running on this object, as when a handler deletes it, so
    // that they record that the object is gone.
    for (RunningProc* running : RunningProcs())
        if (running->object == this) running->deleted = true;
    if (!m_hWnd) return;
    // The object goes first: the window dies with it, without calling back
    // into handlers of a class already destroyed.
    const HWND h = m_hWnd;
    if (Window* w = Find(h); w && w->object == this) {
        // With the link cut, Free finds no object: it neither calls PostNcDestroy on this one nor
        // deletes it a second time.
        w->object = nullptr;
        ::DestroyWindow(h);
    }
    m_hWnd = nullptr;
}

BOOL CWnd::Create(const char* className, const char* windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  CCreateContext*) {
    return CreateEx(0, className, windowName, style, rect, parent, id);
}

// Turns edges into position and size: (10, 20, 110, 70) becomes x 10, y 20, width 100, height 50.
BOOL CWnd::CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, void* param) {
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr, id, param);
}

BOOL CWnd::CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, UINT_PTR idOrMenu, void* param) {
    // An object stands for one window at a time; the old one must be destroyed or unsubclassed
    // first.
    if (m_hWnd) return FALSE;
    CREATESTRUCT cs;
    cs.style = static_cast<LONG>(style);
    cs.dwExStyle = exStyle;
    cs.x = x, cs.y = y, cs.cx = width, cs.cy = height;
    cs.hwndParent = parent;
    cs.lpszClass = className;
    cs.lpszName = windowName;
    cs.hMenu = reinterpret_cast<HMENU>(idOrMenu);
    cs.lpCreateParams = param;
    // May veto the creation or change the class, name, styles, place, parent and id; the call
    // below therefore reads those from cs, not from the arguments.
    if (!PreCreateWindow(cs)) return FALSE;
    const HWND h = CreateWindowFor(this, cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x,
                                   cs.y, cs.cx, cs.cy, cs.hwndParent, reinterpret_cast<UINT_PTR>(cs.hMenu), param);
    return h ? TRUE : FALSE;
}

BOOL CWnd::CreateWnd(CWnd* parent, UINT id, const CRect& rect, std::string_view text, DWORD style) {
    // A string_view need not end in a zero byte, which the C-style creation call requires.
    const std::string name(text);
    return CreateEx(0, nullptr, name.c_str(), style, rect, parent, id);
}

BOOL CWnd::DestroyWindow() { return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE; }

// Also returns objects the table made for itself. Such a pointer dies with the window or when
// another object subclasses it, so don't keep it; FromHandlePermanent leaves these out.
CWnd* CWnd::FromHandle(HWND hWnd) {
    Window* w = Find(hWnd);
    return w ? w->object : nullptr;
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
    Window* w = Find(hWnd);
    return w && !w->objectOwned ? w->object : nullptr;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    Window* w = Find(hWnd);
    // Refused if this object already has a window, or if the window already belongs to another
    // program object. An object made by the table may be replaced.
    if (m_hWnd || !w || (w->object && !w->objectOwned)) return FALSE;
    if (w->objectOwned) {
        // Without this, ~CWnd would see a handle still attached to it and destroy the window being
        // taken over.
        w->object->m_hWnd = nullptr;
        delete w->object;
    }
    w->object = this;
    w->objectOwned = false;
    m_hWnd = hWnd;
    // Called once the object and the handle are linked, so an override can already use the window.
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    return parent ? SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id))) : FALSE;
}

HWND CWnd::UnsubclassWindow() {
    Window* w = Find(m_hWnd);
    const HWND h = m_hWnd;
    if (!w || w->object != this) return nullptr;
    // The window lives on, so it gets a new object owned by the table, chosen as at creation.
    // Clearing m_hWnd afterwards keeps this object's destructor away from the window.
    w->object = w->cls && w->cls->makeObject ? w->cls->makeObject() : new CWnd;
    w->objectOwned = true;
    w->object->m_hWnd = h;
    m_hWnd = nullptr;
    return h;
}

// --- the tree -----------------------------------------------------------------------------

BOOL IsWindow(HWND hWnd) { return Find(hWnd) != nullptr; }

// For a top-level window this is its owner, so a dialog reports the window it belongs to. Use
// w->parent where only real nesting counts.
HWND GetParent(HWND hWnd) {
    const Window* w = Find(hWnd);
    if (!w) return nullptr;
    return w->parent ? w->parent : w->owner;
}

// True at whatever depth. A window is not its own child, and ownership does not count.
BOOL IsChild(HWND parent, HWND hWnd) {
    for (const Window* w = Find(hWnd); w && w->parent; w = Find(w->parent))
        if (w->parent == parent) return TRUE;
    return FALSE;
}

HWND GetAncestorTopLevel(HWND hWnd) { return TopLevelOf(hWnd); }

HWND GetWindow(HWND hWnd, UINT command) {
    const Window* w = Find(hWnd);
    if (!w) return nullptr;
    if (command == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
    if (command == GW_OWNER) return w->owner;
    // The remaining commands work on the sibling list: GW_HWNDNEXT goes toward the bottom of the
    // stack, GW_HWNDPREV toward the top, and both give null past the end.
    const auto& list = SiblingsOf(*w);
    const auto it = std::find(list.begin(), list.end(), hWnd);
    switch (command) {
        case GW_HWNDFIRST: return list.empty() ? nullptr : list.front();
        case GW_HWNDLAST: return list.empty() ? nullptr : list.back();
        case GW_HWNDNEXT: return it == list.end() || it + 1 == list.end() ? nullptr : *(it + 1);
        case GW_HWNDPREV: return it == list.begin() || it == list.end() ? nullptr : *(it - 1);
        default: return nullptr;
    }
}

HWND GetDlgItem(HWND dialog, int id) {
    const Window* w = Find(dialog);
    if (!w) return nullptr;
    // Looks at direct children only. If ids repeat, the topmost in the stacking order wins. Ids
    // are stored unsigned, and the cast lets a control created with -1 be found by -1.
    for (HWND c : w->children)
        if (static_cast<int>(Get(c).id) == id) return c;
    return nullptr;
}

int GetDlgCtrlID(HWND hWnd) {
    const Window* w = Find(hWnd);
    return w ? static_cast<int>(w->id) : 0;
}

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

CWnd* CWnd::SetParent(CWnd* newParent) {
    CWnd* old = GetParent();
    Window* w = Find(m_hWnd);
    if (!w) return old;
    const bool wasTop = IsTopLevel(*w);
    // Must come before the parent changes, since the parent decides which list the window is
    // removed from.
    Unlink(*w);
    w->parent = newParent ? newParent->m_hWnd : nullptr;
    if (w->parent) {
        w->owner = nullptr;
        // The moved window goes on top of its new siblings, unlike a newly created child, which
        // goes to the bottom.
        Get(w->parent).children.insert(Get(w->parent).children.begin(), m_hWnd);
        // The backend deals with top-level windows only, so one that becomes a child is reported
        // as destroyed, and one that leaves its parent as created, though the record and handle
        // stay the same.
        if (wasTop) win::CurrentBackend().WindowDestroyed(m_hWnd);
        InvalidateClient(*w, Everything(), true);
    } else {
        St().topLevels.insert(St().topLevels.begin(), m_hWnd);
        if (!wasTop) win::CurrentBackend().WindowCreated(m_hWnd);
    }
    return old;
}

CWnd* CWnd::GetOwner() const {
    const Window* w = Find(m_hWnd);
    if (!w) return nullptr;
    return FromHandle(w->owner ? w->owner : w->parent);
}

void CWnd::SetOwner(CWnd* owner) {
    if (Window* w = Find(m_hWnd)) w->owner = owner ? owner->m_hWnd : nullptr;
}

CWnd* CWnd::GetTopLevelParent() const { return FromHandle(TopLevelOf(m_hWnd)); }

CWnd* CWnd::GetWindow(UINT command) const { return FromHandle(::GetWindow(m_hWnd, command)); }

// A copy, so callers may create or destroy windows while walking it. A child without an object is
// left out.
std::vector<CWnd*> CWnd::GetChildren() const {
    std::vector<CWnd*> out;
    if (const Window* w = Find(m_hWnd))
        for (HWND h : w->children)
            if (CWnd* c = FromHandle(h)) out.push_back(c);
    return out;
}

BOOL CWnd::IsChild(const CWnd* window) const { return window ? ::IsChild(m_hWnd, window->m_hWnd) : FALSE; }

CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }

int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

// Returns the former id, or 0 if there is no window.
int CWnd::SetDlgCtrlID(int id) {
    Window* w = Find(m_hWnd);
    if (!w) return 0;
    return static_cast<int>(std::exchange(w->id, static_cast<UINT>(id)));
}

HWND ChildWindowFromPoint(HWND parent, POINT clientPoint) {
    const Window* w = Find(parent);
    if (!w) return nullptr;
    // Direct children only, topmost first. Hidden ones are passed over, disabled ones are not.
    for (HWND c : w->children) {
        const Window& k = Get(c);
        if ((k.style & WS_VISIBLE) && Contains(k.rect, clientPoint)) return c;
    }
    // A point on no child belongs to the parent if it lies in the client area, here moved to start
    // at (0, 0). Outside it the answer is null.
    return CRect(0, 0, ClientRectInWindow(*w).Width(), ClientRectInWindow(*w).Height()).PtInRect(clientPoint) ? parent
                                                                                                                 : nullptr;
}

CWnd* CWnd::ChildWindowFromPoint(POINT clientPoint) const {
    return FromHandle(::ChildWindowFromPoint(m_hWnd, clientPoint));
}

HWND WindowFromPoint(POINT screen) {
    // The deepest visible window under the point; a disabled one keeps its
    // children from it, and one that calls itself transparent (group boxes,
    // static texts) lets the point through to what lies below.
    auto hit = [&](HWND h) {
        return static_cast<int>(::SendMessage(h, WM_NCHITTEST, 0, MAKELPARAM(WORD(screen.x), WORD(screen.y))));
    };
    // A std::function, because the search calls itself for the children of each hit.
    std::function<HWND(const std::vector<HWND>&)> search = [&](const std::vector<HWND>& list) -> HWND {
        for (HWND h : list) {
            Window* w = Find(h);
            // A window that misses the point is dropped with its whole subtree, so a child
            // reaching beyond its parent is not hit out there.
            if (!w || !(w->style & WS_VISIBLE) || w->destroying || !ScreenRect(*w).PtInRect(screen)) continue;
            if (w->style & WS_DISABLED) return nullptr;  // the parent, or nobody at the top
            if (w->parent && hit(h) == HTTRANSPARENT) continue;
            // When the search inside finds nothing, or stops at a disabled child, this window is
            // the answer: a click on a disabled button goes to the dialog around it.
            if (HWND inner = search(w->children)) return inner;
            return h;
        }
        return nullptr;
    };
    return search(St().topLevels);
}

// --- text, styles, state -----------------------------------------------------------------

void CWnd::SetWindowText(std::string_view text) {
    // Copied to gain the ending zero byte. The text travels as WM_SETTEXT, not straight into the
    // record, so a control can react to it.
    const std::string t(text);
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(t.c_str()));
}

std::string CWnd::GetWindowText() const {
    if (!m_hWnd) return {};
    const auto n = static_cast<std::size_t>(::SendMessage(m_hWnd, WM_GETTEXTLENGTH, 0, 0));
    // One byte more than the length, for the terminator: for "OK" n is 2 and the buffer 3. The
    // final resize drops the terminator and follows the text if fewer bytes were written than
    // announced.
    std::string text(n + 1, '\0');
    const auto got = static_cast<std::size_t>(
        ::SendMessage(m_hWnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    text.resize(std::min(got, n));
    return text;
}

int CWnd::GetWindowText(char* buffer, int size) const {
    if (!m_hWnd || !buffer || size <= 0) return 0;
    return static_cast<int>(::SendMessage(m_hWnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int CWnd::GetWindowTextLength() const {
    return m_hWnd ? static_cast<int>(::SendMessage(m_hWnd, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

// Returns whether the window was visible before, not whether the call worked.
BOOL ShowWindow(HWND h, int command) {
    Window* w = Find(h);
    if (!w) return FALSE;
    const BOOL was = (w->style & WS_VISIBLE) ? TRUE : FALSE;
    const bool show = command != SW_HIDE;
    // No change means no message, repaint or activation: SW_SHOW does not bring an already visible
    // window forward.
    if (show == static_cast<bool>(was)) return was;
    // Sent while the style still holds the old state, so a handler that checks visibility sees the
    // window as it was.
    Deliver(h, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    w = Find(h);
    if (!w) return was;
    if (show) {
        w->style |= WS_VISIBLE;
        InvalidateClient(*w, Everything(), true);
        if (w->parent) ExposeBelow(*w);
        if (IsTopLevel(*w)) {
            win::CurrentBackend().WindowShown(h, true);
            // These commands, and windows marked WS_EX_NOACTIVATE, appear without taking
            // activation.
            const bool quiet = command == SW_SHOWNA || command == SW_SHOWNOACTIVATE ||
                               command == SW_SHOWMINNOACTIVE || (w->exStyle & WS_EX_NOACTIVATE);
            if (!quiet && !(w->style & WS_DISABLED)) Activate(h);
        }
    } else {
        w->style &= ~WS_VISIBLE;
        if (w->parent) ExposeBelow(*w);
        if (IsTopLevel(*w)) {
            win::CurrentBackend().WindowShown(h, false);
            // A hidden window can't stay active, so activation passes to its owner, or to no
            // window if it has none.
            if (St().active == h) {
                St().active = nullptr;
                if (w->owner) Activate(w->owner);
            }
        }
    }
    return was;
}

BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }

BOOL IsWindowVisible(HWND h) {
    // A window counts as visible only if it and its ancestors up to the top level have the bit. A
    // hidden owner makes no difference.
    for (const Window* w = Find(h); w; w = Find(w->parent)) {
        if (!(w->style & WS_VISIBLE)) return FALSE;
        if (!w->parent) return TRUE;
    }
    return FALSE;
}

BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }

BOOL EnableWindow(HWND h, BOOL enable) {
    Window* w = Find(h);
    if (!w) return FALSE;
    const BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
    // Nothing to do if the state already fits: enabling with wasDisabled FALSE compares true with
    // true. The result is the former disabled state, so 0 means the window was enabled.
    if (static_cast<bool>(enable) == !wasDisabled) return wasDisabled;
    if (enable) {
        w->style &= ~WS_DISABLED;
    } else {
        w->style |= WS_DISABLED;
        State& s = St();
        // A disabled window must not keep the keyboard or the mouse, whether it holds them itself
        // or through a child.
        if (s.focus && (s.focus == h || ::IsChild(h, s.focus)) && w->parent) MoveFocus(nullptr);
        if (s.capture && (s.capture == h || ::IsChild(h, s.capture))) ReleaseCapture();
    }
    ::SendMessage(h, WM_ENABLE, enable ? TRUE : FALSE, 0);
    if (Window* again = Find(h)) InvalidateClient(*again, Everything(), true);
    return wasDisabled;
}

BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }

BOOL IsWindowEnabled(HWND h) {
    const Window* w = Find(h);
    // Looks at the window's own bit only; a control in a disabled dialog still reports itself
    // enabled.
    return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }

DWORD CWnd::GetStyle() const {
    const Window* w = Find(m_hWnd);
    return w ? w->style : 0;
}

DWORD CWnd::GetExStyle() const {
    const Window* w = Find(m_hWnd);
    return w ? w->exStyle : 0;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) {
    Window* w = Find(m_hWnd);
    if (!w) return FALSE;
    const DWORD old = w->style;
    // Removal comes before addition, so a bit named in both ends up set. FALSE can mean that the
    // style was already as asked, not just that there is no window.
    w->style = (old & ~remove) | add;
    if (old == w->style) return FALSE;
    // The added flags make the zero coordinates and the null neighbour meaningless; a caller
    // passes SWP_FRAMECHANGED, say, to have the new frame take effect.
    if (flags) ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, flags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateClient(*w, Everything(), true);
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags) {
    Window* w = Find(m_hWnd);
    if (!w) return FALSE;
    const DWORD old = w->exStyle;
    w->exStyle = (old & ~remove) | add;
    if (old == w->exStyle) return FALSE;
    if (flags) ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, flags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

std::int64_t GetWindowLongPtr(HWND h, int index) {
    const Window* w = Find(h);
    if (!w) return 0;
    switch (index) {
        case GWL_STYLE: return w->style;
        case GWL_EXSTYLE: return w->exStyle;
        case GWLP_ID: return w->id;
        case GWLP_USERDATA: return w->userData;
        case GWLP_HWNDPARENT: return static_cast<std::int64_t>(Key(w->parent ? w->parent : w->owner));
        default: return 0;
    }
}

// Returns the former value, or 0 for a missing window or unknown index, which looks the same as a
// former value of 0. Only the record changes: no message or repaint follows.
std::int64_t SetWindowLongPtr(HWND h, int index, std::int64_t value) {
    Window* w = Find(h);
    if (!w) return 0;
    const std::int64_t old = GetWindowLongPtr(h, index);
    switch (index) {
        case GWL_STYLE: w->style = static_cast<DWORD>(value); break;
        case GWL_EXSTYLE: w->exStyle = static_cast<DWORD>(value); break;
        case GWLP_ID: w->id = static_cast<UINT>(value); break;
        case GWLP_USERDATA: w->userData = value; break;
        case GWLP_HWNDPARENT:
            // Sets the owner of a top-level window. For a child the value is ignored; its place in
            // the tree changes through CWnd::SetParent.
            if (!w->parent) w->owner = reinterpret_cast<HWND>(value);
            break;
        default: return 0;
    }
    return old;
}

BOOL SetProp(HWND h, const char* name, HANDLE value) {
    Window* w = Find(h);
    if (!w || !name) return FALSE;
    // Replaces an earlier value of the same name without releasing it; the handle remains the
    // caller's business.
    w->props[name] = value;
    return TRUE;
}

HANDLE GetProp(HWND h, const char* name) {
    const Window* w = Find(h);
    if (!w || !name) return nullptr;
    const auto it = w->props.find(name);
    return it == w->props.end() ? nullptr : it->second;
}

HANDLE RemoveProp(HWND h, const char* name) {
    Window* w = Find(h);
    if (!w || !name) return nullptr;
    const auto it = w->props.find(name);
    if (it == w->props.end()) return nullptr;
    const HANDLE v = it->second;
    w->props.erase(it);
    return v;
}

int GetClassName(HWND h, char* buffer, int size) {
    const Window* w = Find(h);
    if (!w || !buffer || size <= 0) return 0;
    const std::string& n = w->cls->name;
    // One byte is kept for the terminator: "Button" into a buffer of 4 gives "But" and returns 3.
    // The name keeps the spelling it was registered with.
    const int count = std::min<int>(static_cast<int>(n.size()), size - 1);
    std::memcpy(buffer, n.data(), static_cast<std::size_t>(count));
    buffer[count] = '\0';
    return count;
}

BOOL RegisterClass(const WNDCLASS* wc) {
    if (!wc || !wc->lpszClassName || !*wc->lpszClassName) return FALSE;
    // Done first so that the built-in names are taken and a program can't register a class over
    // them, in whatever case it writes them.
    RegisterSystemClasses();
    const std::string key = Lower(wc->lpszClassName);
    if (St().classes.count(key)) return FALSE;  // already registered
    WindowClass c;
    c.name = wc->lpszClassName;
    c.style = wc->style;
    c.proc = wc->lpfnWndProc;
    c.cursor = wc->hCursor;
    c.background = wc->hbrBackground;
    c.instance = wc->hInstance;
    St().classes[key] = std::move(c);
    return TRUE;
}

BOOL GetClassInfo(HINSTANCE, const char* className, WNDCLASS* wc) {
    const WindowClass* c = className ? FindClass(className) : nullptr;
    if (!c || !wc) return FALSE;
    wc->style = c->style;
    wc->lpfnWndProc = c->proc;
    wc->hCursor = c->cursor;
    wc->hbrBackground = c->background;
    wc->hInstance = c->instance;
    // Points into the class entry, so it is valid only until the class is unregistered.
    wc->lpszClassName = c->name.c_str();
    return TRUE;
}

BOOL UnregisterClass(const char* className, HINSTANCE) {
    if (!className) return FALSE;
    const std::string key = Lower(className);
    auto& classes = St().classes;
    const auto it = classes.find(key);
    if (it == classes.end() || it->second.system) return FALSE;
    // Windows hold a pointer to this entry, and erasing it would leave them with a dangling one.
    for (const auto& [k, w] : St().windows)
        if (w->cls == &it->second) return FALSE;  // still in use
    classes.erase(it);
    return TRUE;
}

// --- position -----------------------------------------------------------------------------

BOOL SetWindowPos(HWND h, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    Window* w = Find(h);
    if (!w) return FALSE;
    if (!(flags & SWP_NOZORDER)) {
        auto& list = SiblingsOf(*w);
        // Taken out first, then put back in its new place. In A, B, C, placing C after A goes
        // through A, B to A, C, B. A neighbour that is not in the list sends the window to the
        // bottom.
        list.erase(std::remove(list.begin(), list.end(), h), list.end());
        if (insertAfter == HWND_BOTTOM) {
            list.push_back(h);
        } else if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
            list.insert(list.begin(), h);
        } else {
            auto it = std::find(list.begin(), list.end(), insertAfter);
            list.insert(it == list.end() ? list.end() : it + 1, h);
        }
    }
    const CRect old = w->rect;
    CRect now = old;
    if (!(flags & SWP_NOMOVE)) now.MoveToXY(x, y);
    if (!(flags & SWP_NOSIZE)) {
        now.right = now.left + std::max(0, cx);
        now.bottom = now.top + std::max(0, cy);
    }
    const bool moved = now.TopLeft() != old.TopLeft();
    const bool sized = now.Size() != old.Size();
    if (flags & SWP_SHOWWINDOW) ::ShowWindow(h, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    if (flags & SWP_HIDEWINDOW) ::ShowWindow(h, SW_HIDE);
    w = Find(h);
    if (!w) return FALSE;
    // A change of stacking order, or a call that alters nothing, ends here without
    // WM_WINDOWPOSCHANGED.
    if (!moved && !sized && !(flags & SWP_FRAMECHANGED)) return TRUE;
    // ExposeBelow uses the stored rect, so it is called once before the rect changes, for the area
    // left behind, and once after, for the area now covered.
    if ((w->style & WS_VISIBLE) && !(flags & SWP_NOREDRAW)) ExposeBelow(*w);
    w->rect = now;
    WINDOWPOS pos;
    pos.hwnd = h;
    pos.hwndInsertAfter = insertAfter;
    pos.x = now.left, pos.y = now.top, pos.cx = now.Width(), pos.cy = now.Height();
    // Tells the receiver what really changed: a call that repeats the present position is reported
    // with SWP_NOMOVE although the caller did not pass it.
    pos.flags = flags | (moved ? 0u : SWP_NOMOVE) | (sized ? 0u : SWP_NOSIZE);
    ::SendMessage(h, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    w = Find(h);
    // The move did take place, so the call succeeds even if a handler then destroyed the window.
    if (!w) return TRUE;
    if (!(flags & SWP_NOREDRAW)) {
        if (sized || (flags & SWP_FRAMECHANGED)) InvalidateClient(*w, Everything(), true);
        if (w->style & WS_VISIBLE) ExposeBelow(*w);
    }
    // Sends the rect as it stands after the handlers have run. Only top-level windows are
    // reported, and not while placedByScreen is set.
    if (IsTopLevel(*w) && !St().placedByScreen) win::CurrentBackend().WindowMoved(h, w->rect);
    return TRUE;
}

BOOL MoveWindow(HWND h, int x, int y, int width, int height, BOOL repaint) {
    return ::SetWindowPos(h, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(const RECT& rect, BOOL repaint) {
    ::MoveWindow(m_hWnd, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
    // A null neighbour means the top of the stack; pass SWP_NOZORDER to leave the order alone.
    return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : HWND_TOP, x, y, cx, cy, flags);
}

BOOL GetWindowRect(HWND h, RECT* rect) {
    const Window* w = Find(h);
    if (!w || !rect) return FALSE;
    *rect = ScreenRect(*w);
    return TRUE;
}

BOOL GetClientRect(HWND h, RECT* rect) {
    const Window* w = Find(h);
    if (!w || !rect) return FALSE;
    // Only the size is passed on; the client rectangle starts at (0, 0) by definition, and
    // ClientToScreen gives its place.
    const CRect c = ClientRectInWindow(*w);
    *rect = CRect(0, 0, c.Width(), c.Height());
    return TRUE;
}

void CWnd::GetWindowRect(RECT* rect) const {
    // A missing window yields an empty rectangle, so the caller does not read what the variable
    // held before.
    if (rect && !::GetWindowRect(m_hWnd, rect)) *rect = RECT{};
}

void CWnd::GetClientRect(RECT* rect) const {
    if (rect && !::GetClientRect(m_hWnd, rect)) *rect = RECT{};
}

BOOL ClientToScreen(HWND h, POINT* p) {
    const Window* w = Find(h);
    if (!w || !p) return FALSE;
    const CPoint o = ClientOrigin(*w);
    p->x += o.x, p->y += o.y;
    return TRUE;
}

BOOL ScreenToClient(HWND h, POINT* p) {
    const Window* w = Find(h);
    if (!w || !p) return FALSE;
    const CPoint o = ClientOrigin(*w);
    p->x -= o.x, p->y -= o.y;
    return TRUE;
}

int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
    const Window* a = Find(from);
    const Window* b = Find(to);
    // A null or unknown handle stands for the screen, with origin (0, 0). From origin (104, 124)
    // to (50, 60) the shift is (54, 64), and the point (1, 2) becomes (55, 66). The shift is
    // returned even when no points are given.
    const CPoint oa = a ? ClientOrigin(*a) : CPoint(0, 0), ob = b ? ClientOrigin(*b) : CPoint(0, 0);
    const LONG dx = oa.x - ob.x, dy = oa.y - ob.y;
    for (UINT i = 0; points && i < count; ++i) points[i].x += dx, points[i].y += dy;
    return MAKELONG(WORD(dx), WORD(dy));
}

void CWnd::ClientToScreen(POINT* point) const { ::ClientToScreen(m_hWnd, point); }
void CWnd::ScreenToClient(POINT* point) const { ::ScreenToClient(m_hWnd, point); }

// A RECT is four LONGs in a row, so left and top form one POINT and right and bottom another. Both
// get the same shift, which keeps the size.
void CWnd::ClientToScreen(RECT* rect) const {
    if (!rect) return;
    ::ClientToScreen(m_hWnd, reinterpret_cast<POINT*>(&rect->left));
    ::ClientToScreen(m_hWnd, reinterpret_cast<POINT*>(&rect->right));
}

void CWnd::ScreenToClient(RECT* rect) const {
    if (!rect) return;
    ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&rect->left));
    ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&rect->right));
}

void CWnd::MapWindowPoints(CWnd* to, POINT* points, UINT count) const {
    ::MapWindowPoints(m_hWnd, to ? to->m_hWnd : nullptr, points, count);
}

void CWnd::MapWindowPoints(CWnd* to, RECT* rect) const {
    ::MapWindowPoints(m_hWnd, to ? to->m_hWnd : nullptr, reinterpret_cast<POINT*>(rect), 2);
}

namespace win {
int WindowCount() { return static_cast<int>(detail::St().windows.size()); }

void WatchWindowDestruction(DestroyListener listener) {
    auto& all = Listeners();
    // Null and repeated listeners are ignored, so each is told once per window and one call to
    // UnwatchWindowDestruction removes it.
    if (listener && std::find(all.begin(), all.end(), listener) == all.end()) all.push_back(listener);
}

void UnwatchWindowDestruction(DestroyListener listener) {
    auto& all = Listeners();
    all.erase(std::remove(all.begin(), all.end(), listener), all.end());
}
}  // namespace win

namespace {

// The texts of a window and of those inside it, rewritten for the code below
// the windows that asks for it (winsys/windowtexts.h).
void rewriteTexts(HWND window, const win::TextRewrite& rewrite) {
    CWnd* w = CWnd::FromHandle(window);
    if (!w) return;
    // Reads and writes through the window messages, so a control that keeps its own text is
    // covered. Empty texts are not passed to the rewriter. Children are visited at all depths,
    // owned windows are not.
    const std::string text = w->GetWindowText();
    if (!text.empty()) w->SetWindowText(rewrite(text));
    for (CWnd* c : w->GetChildren()) rewriteTexts(c->m_hWnd, rewrite);
}

// Exists for its initialiser, which installs the function while the program loads; the comma
// expression then supplies the value true.
const bool g_rewritesTexts = (win::SetWindowTextRewriter(rewriteTexts), true);

// A window object handed over by code below the windows (winsys/windowdisposal.h).
void disposeWindow(CWnd* w) {
    // The window goes while the object is still whole, so its handlers see WM_DESTROY; left to
    // ~CWnd they would not. The delete below requires an object that does not delete itself in
    // PostNcDestroy.
    if (w->GetSafeHwnd()) w->DestroyWindow();
    delete w;
}

const bool g_disposesWindows = (win::SetWindowDisposer(disposeWindow), true);

}  // namespace
