// The tool tip control, and the tool tips a window shows for its controls
// once EnableToolTips switched them on.
#include <algorithm>
#include <map>
#include <utility>

#include "win/CToolTipCtrl.h"
#include "win/ControlKit.h"

using namespace win::detail;

namespace {

// Shows tool tips by tracking the tool under the mouse and running two timers. Mouse messages come
// from RelayToToolTips for windows listed in Watched, from CWnd::PreTranslateMessage for windows
// with their own tips, or from RelayEvent, and they meet in Relay. Relay picks the tool and starts
// the show timer; Show takes the text from the tool or asks its window for it, then starts the
// hide timer. Hide stops both timers and reports TTN_POP. Watched and Hosts are shared between the
// tips and keyed by window.
constexpr UINT_PTR kShowTimer = 1;
constexpr UINT_PTR kHideTimer = 2;

// id is a number chosen by the owner or, with TTF_IDISHWND, the handle of the window that is the
// tool. rect is in client coordinates of hwnd and counts only without that flag. With callback
// set, the text is asked for when the tip is about to show.
struct Tool {
    UINT flags = 0;
    HWND hwnd = nullptr;
    UINT_PTR id = 0;
    RECT rect;
    std::string text;
    bool callback = false;
};

struct TipData : ClassData {
    std::vector<Tool> tools;
    bool active = true;
    // Index of the tool under the mouse, -1 for none. It stays set after the tip hides, which
    // keeps the same tool from popping up again while the mouse moves on within it.
    int current = -1;
    bool shown = false;
    // Milliseconds: the wait before a first tip, the time it stays, and the shorter wait when
    // another tip was just showing.
    UINT initial = 500, autopop = 5000, reshow = 100;
    // Above 0 the text wraps at this width, otherwise it stays on one line.
    int maxWidth = -1;
    std::string text;
};

TipData& D(HWND h) { return DataOf<TipData>(h); }

// Tools that watch a window's mouse themselves (TTF_SUBCLASS): window to tool tip.
std::multimap<std::uintptr_t, HWND>& Watched() {
    // Holds one entry per tool added, so the same window and tip can appear several times.
    static std::multimap<std::uintptr_t, HWND> m;
    return m;
}

HWND ToolWindow(const Tool& t) { return (t.flags & TTF_IDISHWND) ? reinterpret_cast<HWND>(t.id) : t.hwnd; }

// Stops the show timer even when nothing is visible, which cancels a tip still waiting to appear.
// TTN_POP is sent only for a tip that was showing.
void Hide(HWND h) {
    TipData& d = D(h);
    ::KillTimer(h, kShowTimer);
    ::KillTimer(h, kHideTimer);
    if (d.shown) {
        // Cleared before the notification, so that a handler leading back here sends no second
        // TTN_POP.
        d.shown = false;
        ::ShowWindow(h, SW_HIDE);
        if (d.current >= 0 && d.current < static_cast<int>(d.tools.size())) {
            NMHDR nm;
            nm.hwndFrom = h;
            nm.idFrom = d.tools[static_cast<std::size_t>(d.current)].id;
            nm.code = TTN_POP;
            const HWND to = d.tools[static_cast<std::size_t>(d.current)].hwnd;
            if (Find(to)) ::SendMessage(to, WM_NOTIFY, nm.idFrom, reinterpret_cast<LPARAM>(&nm));
        }
    }
}

// The first tool that fits wins, -1 for none. A window tool takes messages from its window and
// those inside it, whatever the position. A rectangle tool needs the message to be from its own
// hwnd, because lParam is in that window's coordinates.
int ToolAt(HWND h, const MSG& m) {
    const TipData& d = D(h);
    for (std::size_t i = 0; i < d.tools.size(); ++i) {
        const Tool& t = d.tools[i];
        if (t.flags & TTF_IDISHWND) {
            if (m.hwnd == reinterpret_cast<HWND>(t.id) || ::IsChild(reinterpret_cast<HWND>(t.id), m.hwnd))
                return static_cast<int>(i);
            continue;
        }
        if (m.hwnd != t.hwnd) continue;
        CPoint p(GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam));
        if (CRect(t.rect).PtInRect(p)) return static_cast<int>(i);
    }
    return -1;
}

void Relay(HWND h, const MSG& m) {
    TipData& d = D(h);
    if (m.message == WM_MOUSEMOVE) {
        const int tool = ToolAt(h, m);
        if (tool == d.current) return;
        const bool wasShown = d.shown;
        // Hide must follow the reading of shown, which it clears, and precede the new index, since
        // TTN_POP names the old tool. Going straight from a tool with its tip up to the next waits
        // 100 ms by default, not 500.
        Hide(h);
        d.current = tool;
        if (tool >= 0 && d.active) ::SetTimer(h, kShowTimer, wasShown ? d.reshow : d.initial, nullptr);
        return;
    }
    if (m.message == WM_LBUTTONDOWN || m.message == WM_RBUTTONDOWN || m.message == WM_MBUTTONDOWN ||
        m.message == WM_MOUSEWHEEL || m.message == WM_NCMOUSEMOVE)
        Hide(h);
}

void Show(HWND h) {
    TipData& d = D(h);
    if (d.current < 0 || d.current >= static_cast<int>(d.tools.size()) || !d.active) return;
    const Tool& t = d.tools[static_cast<std::size_t>(d.current)];
    std::string text = t.text;
    if (t.callback) {
        NMTTDISPINFO info;
        info.uFlags = t.flags;
        const Window* tw = Find(t.hwnd);
        if (!tw) return;
        info.hdr.hwndFrom = h;
        info.hdr.idFrom = t.id;
        info.hdr.code = TTN_NEEDTEXT;
        ::SendMessage(t.hwnd, WM_NOTIFY, t.id, reinterpret_cast<LPARAM>(&info));
        // The handler may have destroyed the tip, and its data with it.
        if (!Find(h)) return;
        // The owner answers with a pointer or by filling szText.
        text = info.lpszText ? info.lpszText : info.szText;
    }
    if (text.empty()) return;
    d.text = text;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(ControlFont(h));
    // DT_CALCRECT only measures. Without a maximum width, 10000 pixels leave room for one long
    // line.
    CRect need(0, 0, d.maxWidth > 0 ? d.maxWidth : 10000, 0);
    dc.DrawText(text, &need, DT_CALCRECT | DT_NOPREFIX | (d.maxWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE));
    POINT at;
    ::GetCursorPos(&at);
    // Leaves a margin: text of 50 by 13 gives a window of 56 by 17.
    const int w = need.Width() + 6, hgt = need.Height() + 4;
    ::SetWindowPos(h, HWND_TOPMOST, at.x, at.y + 20, w, hgt, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    ::InvalidateRect(h, nullptr, TRUE);
    d.shown = true;
    NMHDR nm;
    nm.hwndFrom = h;
    nm.idFrom = t.id;
    nm.code = TTN_SHOW;
    ::SendMessage(t.hwnd, WM_NOTIFY, t.id, reinterpret_cast<LPARAM>(&nm));
    if (Find(h)) ::SetTimer(h, kHideTimer, d.autopop, nullptr);
}

// Copies the text, so the caller's string need not outlive the call. LPSTR_TEXTCALLBACK is a
// marker, not a string, and has to be tested before the pointer is read.
Tool FromInfo(const TOOLINFO& ti) {
    Tool t;
    t.flags = ti.uFlags;
    t.hwnd = ti.hwnd;
    t.id = ti.uId;
    t.rect = ti.rect;
    t.callback = ti.lpszText == LPSTR_TEXTCALLBACK;
    if (!t.callback && ti.lpszText) t.text = ti.lpszText;
    return t;
}

// A null window takes the tip out for whatever window it watches, as WM_DESTROY needs. erase
// returns the following entry, which keeps the loop valid.
void Unwatch(HWND tip, HWND window) {
    auto& w = Watched();
    for (auto it = w.begin(); it != w.end();)
        it = (it->second == tip && (!window || it->first == Key(window))) ? w.erase(it) : std::next(it);
}

LRESULT TipProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    TipData& d = D(h);
    const auto info = [lParam] { return reinterpret_cast<const TOOLINFO*>(lParam); };
    // A tool is known by hwnd and uId together, as given to TTM_ADDTOOL; -1 if none matches or ti
    // is null.
    auto find = [&](const TOOLINFO* ti) {
        for (std::size_t i = 0; i < d.tools.size(); ++i)
            if (ti && d.tools[i].hwnd == ti->hwnd && d.tools[i].id == ti->uId) return static_cast<int>(i);
        return -1;
    };
    switch (message) {
        case TTM_ADDTOOL: {
            if (!info()) return FALSE;
            const Tool t = FromInfo(*info());
            d.tools.push_back(t);
            if (t.flags & TTF_SUBCLASS) Watched().emplace(Key(ToolWindow(t)), h);
            return TRUE;
        }
        case TTM_DELTOOL: {
            const int i = find(info());
            if (i < 0) return 0;
            if (i == d.current) {
                // Done while the tool is still in the list, since TTN_POP takes its id and hwnd
                // from there.
                Hide(h);
                d.current = -1;
            } else if (i < d.current) {
                // Tools behind the deleted one move up: with current 3 and tool 1 deleted, 2 now
                // means the same tool.
                --d.current;
            }
            Unwatch(h, ToolWindow(d.tools[static_cast<std::size_t>(i)]));
            d.tools.erase(d.tools.begin() + i);
            return 0;
        }
        case TTM_NEWTOOLRECT: {
            const int i = find(info());
            if (i >= 0) d.tools[static_cast<std::size_t>(i)].rect = info()->rect;
            return 0;
        }
        case TTM_UPDATETIPTEXT: {
            const int i = find(info());
            if (i < 0) return 0;
            Tool& t = d.tools[static_cast<std::size_t>(i)];
            t.callback = info()->lpszText == LPSTR_TEXTCALLBACK;
            t.text = !t.callback && info()->lpszText ? info()->lpszText : "";
            if (d.shown && i == d.current) {
                d.text = t.text;
                ::InvalidateRect(h, nullptr, TRUE);
            }
            return 0;
        }
        case TTM_GETTOOLINFO: {
            auto* ti = reinterpret_cast<TOOLINFO*>(lParam);
            const int i = find(ti);
            if (i < 0) return FALSE;
            ti->uFlags = d.tools[static_cast<std::size_t>(i)].flags;
            ti->rect = d.tools[static_cast<std::size_t>(i)].rect;
            return TRUE;
        }
        case TTM_GETTOOLCOUNT: return static_cast<LRESULT>(d.tools.size());
        case TTM_ACTIVATE:
            d.active = wParam != 0;
            if (!d.active) Hide(h);
            return 0;
        case TTM_SETDELAYTIME: {
            // The word is read as signed, and a negative one such as -1 gives 500. TTDT_AUTOMATIC
            // derives the three times from one: 500 gives 500, 5000 and 100, the defaults in
            // TipData.
            const UINT ms = static_cast<UINT>(static_cast<short>(LOWORD(lParam)) < 0 ? 500 : LOWORD(lParam));
            if (wParam == TTDT_INITIAL || wParam == TTDT_AUTOMATIC) d.initial = ms;
            if (wParam == TTDT_AUTOPOP || wParam == TTDT_AUTOMATIC) d.autopop = wParam == TTDT_AUTOMATIC ? ms * 10 : ms;
            if (wParam == TTDT_RESHOW || wParam == TTDT_AUTOMATIC) d.reshow = wParam == TTDT_AUTOMATIC ? ms / 5 : ms;
            return 0;
        }
        case TTM_SETMAXTIPWIDTH: return std::exchange(d.maxWidth, static_cast<int>(lParam));
        case TTM_RELAYEVENT:
            if (lParam) Relay(h, *reinterpret_cast<const MSG*>(lParam));
            return 0;
        case TTM_POP: Hide(h); return 0;
        // Timers repeat until stopped, so stopping comes first and each start fires once.
        case WM_TIMER:
            ::KillTimer(h, wParam);
            if (wParam == kShowTimer) Show(h);
            if (wParam == kHideTimer) Hide(h);
            return 0;
        // Lets the mouse through to the window below, so the tip does not take its moves and
        // clicks.
        case WM_NCHITTEST: return HTTRANSPARENT;
        case WM_DESTROY: Unwatch(h, nullptr); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_PAINT:
            PaintWith(h, [&](CDC& dc, const CRect& client) {
                dc.FillSolidRect(&client, GetSysColor(COLOR_INFOBK));
                dc.SetTextColor(GetSysColor(COLOR_INFOTEXT));
                dc.SetBkMode(TRANSPARENT);
                CRect t = client;
                t.DeflateRect(2, 1);
                // Wrapping must be the same as when Show measured the text, or it would not fit
                // the window.
                dc.DrawText(d.text, &t, DT_LEFT | DT_NOPREFIX | (d.maxWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE));
            });
            return 0;
        default: return ::DefWindowProc(h, message, wParam, lParam);
    }
}

// The tool tip of a window whose tool tips EnableToolTips switched on, and
// the tool it shows last.
struct Host {
    HWND tip = nullptr;
    // Last result of OnToolHitTest, -1 for no tool. A different result means that the tip's tool
    // has to be replaced.
    INT_PTR lastHit = -1;
};

std::map<std::uintptr_t, Host>& Hosts() {
    static std::map<std::uintptr_t, Host> hosts;
    return hosts;
}

}  // namespace

namespace win::detail {

void RegisterToolTipClass() {
    WindowClass c;
    c.name = TOOLTIPS_CLASS;
    c.style = CS_SAVEBITS;
    c.proc = &TipProc;
    c.cursor = LoadCursor(nullptr, IDC_ARROW);
    c.makeObject = [] { return new CToolTipCtrl; };
    RegisterControlClass(std::move(c));
}

// Gives a mouse message to the tips that watch its window or a parent of it; other messages end
// here.
void RelayToToolTips(const MSG& m) {
    if (m.message < WM_MOUSEFIRST || m.message > WM_MOUSELAST) {
        if (m.message != WM_NCMOUSEMOVE) return;
    }
    // Collected before relaying, because Relay sends notifications whose handlers may add or
    // delete tools and so change Watched during the walk. A tip with several tools on a window is
    // taken once, and one destroyed meanwhile is skipped below.
    std::vector<HWND> tips;
    // The window itself and the windows it lies in may have tools covering it.
    for (HWND w = m.hwnd; w; w = Find(w) ? Get(w).parent : nullptr) {
        const auto range = Watched().equal_range(Key(w));
        for (auto it = range.first; it != range.second; ++it)
            if (std::find(tips.begin(), tips.end(), it->second) == tips.end()) tips.push_back(it->second);
    }
    for (HWND tip : tips)
        if (Find(tip)) Relay(tip, m);
}

}  // namespace win::detail

// --- the window's own tool tips --------------------------------------------------------------

BOOL CWnd::EnableToolTips(BOOL enable) {
    Window* w = Find(m_hWnd);
    if (!w) return FALSE;
    const BOOL was = w->toolTips ? TRUE : FALSE;
    // Switching on creates nothing yet: PreTranslateMessage makes the tip at the first mouse
    // message. Switching off destroys the tip and drops its entry.
    w->toolTips = enable != 0;
    if (!enable) {
        const auto it = Hosts().find(Key(m_hWnd));
        if (it != Hosts().end()) {
            if (Find(it->second.tip)) ::DestroyWindow(it->second.tip);
            Hosts().erase(it);
        }
    }
    return was;
}

INT_PTR CWnd::OnToolHitTest(CPoint point, TOOLINFO* info) const {
    // The first visible child with an id under the point, as the framework finds it.
    const Window* w = Find(m_hWnd);
    if (!w) return -1;
    CPoint screen = point;
    ::ClientToScreen(m_hWnd, &screen);
    for (HWND c : w->children) {
        const Window& k = Get(c);
        // An id of -1 marks a control with no id of its own. Comparing as WORD catches it whether
        // stored as -1 or 65535.
        if (static_cast<WORD>(k.id) == static_cast<WORD>(-1) || !(k.style & WS_VISIBLE)) continue;
        if (!ScreenRect(k).PtInRect(screen)) continue;
        if (info) {
            info->hwnd = m_hWnd;
            info->uId = reinterpret_cast<UINT_PTR>(c);
            info->uFlags |= TTF_IDISHWND | TTF_NOTBUTTON | TTF_CENTERTIP;
            info->lpszText = LPSTR_TEXTCALLBACK;
        }
        return static_cast<INT_PTR>(k.id);
    }
    return -1;
}

// Keeps the tip's tool in step with the mouse and relays the message. The result is FALSE on each
// path, so the message is still dispatched as usual.
BOOL CWnd::PreTranslateMessage(MSG* msg) {
    Window* w = Find(m_hWnd);
    if (!w || !w->toolTips || !msg) return FALSE;
    const bool mouse = (msg->message >= WM_MOUSEFIRST && msg->message <= WM_MOUSELAST) || msg->message == WM_NCMOUSEMOVE;
    if (!mouse || !(msg->hwnd == m_hWnd || ::IsChild(m_hWnd, msg->hwnd))) return FALSE;
    Host& host = Hosts()[Key(m_hWnd)];
    // Made on first use, and again if the earlier tip window is gone. A new tip has no tools, so
    // lastHit starts over.
    if (!Find(host.tip)) {
        host.tip = ::CreateWindowEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, TOOLTIPS_CLASS, "",
                                    WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0, m_hWnd, 0, nullptr, nullptr);
        host.lastHit = -1;
    }
    if (msg->message == WM_MOUSEMOVE) {
        // pt is in screen coordinates, so it also serves for messages of child windows, whose
        // lParam is relative to the child.
        CPoint p = msg->pt;
        ::ScreenToClient(m_hWnd, &p);
        TOOLINFO ti;
        const INT_PTR hit = OnToolHitTest(p, &ti);
        if (hit != host.lastHit) {
            // One tool at a time: the one under the mouse.
            while (::SendMessage(host.tip, TTM_GETTOOLCOUNT, 0, 0) > 0) {
                TOOLINFO old;
                // TTM_DELTOOL removes the first match, which is this front tool, so the list
                // shrinks each round and the loop ends.
                old.hwnd = D(host.tip).tools.front().hwnd;
                old.uId = D(host.tip).tools.front().id;
                ::SendMessage(host.tip, TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&old));
            }
            if (hit != -1) ::SendMessage(host.tip, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&ti));
            host.lastHit = hit;
        }
    }
    // A disabled control gets no mouse messages; its parent does. Putting the tool's handle into a
    // copy lets ToolAt match the tool all the same, while msg itself stays unchanged for dispatch.
    MSG relay = *msg;
    if (!D(host.tip).tools.empty() && (D(host.tip).tools.front().flags & TTF_IDISHWND))
        relay.hwnd = reinterpret_cast<HWND>(D(host.tip).tools.front().id);
    ::SendMessage(host.tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relay));
    return FALSE;
}

// --- CToolTipCtrl ----------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
    // Starts with no size; Show sets place and size each time, once the text is known.
    return CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, TOOLTIPS_CLASS, "", WS_POPUP | style, 0, 0, 0,
                    0, parent ? parent->m_hWnd : nullptr, 0);
}

// With rect, the tool is that part of window, known by id. Without it the whole window is the
// tool, known by its handle, and the parent, if there is one, gets the notifications.
BOOL CToolTipCtrl::AddTool(CWnd* window, const char* text, const RECT* rect, UINT_PTR id) {
    if (!window) return FALSE;
    TOOLINFO ti;
    ti.hwnd = window->m_hWnd;
    ti.uFlags = TTF_SUBCLASS;
    if (rect) {
        ti.rect = *rect;
        ti.uId = id;
    } else {
        ti.uFlags |= TTF_IDISHWND;
        ti.hwnd = window->GetParent() ? window->GetParent()->m_hWnd : window->m_hWnd;
        ti.uId = reinterpret_cast<UINT_PTR>(window->m_hWnd);
    }
    // The cast only suits the type of the field; FromInfo copies the text and does not write to
    // it.
    ti.lpszText = const_cast<char*>(text);
    return static_cast<BOOL>(SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&ti)));
}

// On a child window, id 0 selects the whole-window tool, so a rectangle tool there needs another
// id to be found again.
void CToolTipCtrl::DelTool(CWnd* window, UINT_PTR id) {
    if (!window) return;
    TOOLINFO ti;
    ti.hwnd = window->m_hWnd;
    ti.uId = id;
    // A tool added for the whole window is known by its parent and its handle.
    if (!id && window->GetParent()) {
        ti.hwnd = window->GetParent()->m_hWnd;
        ti.uId = reinterpret_cast<UINT_PTR>(window->m_hWnd);
    }
    SendMessage(TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&ti));
}

// Switching off also hides a showing tip. After switching on, a tip appears only when the mouse
// reaches another tool.
void CToolTipCtrl::Activate(BOOL active) { SendMessage(TTM_ACTIVATE, static_cast<WPARAM>(active)); }
// For a window already watched, a repeated move has no effect, as Relay finds the tool unchanged.
void CToolTipCtrl::RelayEvent(MSG* msg) { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg)); }

// Finds the tool by the same rule as DelTool, so id 0 on a child window means the whole window
// here too.
void CToolTipCtrl::UpdateTipText(const char* text, CWnd* window, UINT_PTR id) {
    if (!window) return;
    TOOLINFO ti;
    ti.hwnd = window->m_hWnd;
    ti.uId = id;
    if (!id && window->GetParent()) {
        ti.hwnd = window->GetParent()->m_hWnd;
        ti.uId = reinterpret_cast<UINT_PTR>(window->m_hWnd);
    }
    ti.lpszText = const_cast<char*>(text);
    SendMessage(TTM_UPDATETIPTEXT, 0, reinterpret_cast<LPARAM>(&ti));
}

int CToolTipCtrl::GetToolCount() const {
    return static_cast<int>(::SendMessage(m_hWnd, TTM_GETTOOLCOUNT, 0, 0));
}
// ms is cut to 16 bits; -1 still arrives as a negative word and gives 500.
void CToolTipCtrl::SetDelayTime(UINT which, int ms) { SendMessage(TTM_SETDELAYTIME, which, MAKELPARAM(WORD(ms), 0)); }
int CToolTipCtrl::SetMaxTipWidth(int width) { return static_cast<int>(SendMessage(TTM_SETMAXTIPWIDTH, 0, width)); }
void CToolTipCtrl::Pop() { SendMessage(TTM_POP); }
// Find comes first because the data may be read only while the window exists.
bool CToolTipCtrl::IsShowing() const { return Find(m_hWnd) && D(m_hWnd).shown; }
// The stored text outlasts the tip's hiding, hence the test for whether it is showing.
std::string CToolTipCtrl::ShownText() const { return IsShowing() ? D(m_hWnd).text : std::string(); }
