// The message queue and loop: posting, taking messages with their paint and
// timer messages, translation of keys into characters, dispatch after the
// pre-translation walk, timers on the tick count, and modal loops.
#include <algorithm>

#include "win/Input.h"
#include "win/WindowState.h"

using namespace win::detail;

namespace {

// Windows never lets a timer run faster than this.
constexpr UINT kMinimumTimerInterval = 10;

bool InRange(UINT message, UINT first, UINT last) {
    return (first == 0 && last == 0) || (message >= first && message <= last);
}

bool IsMouseDown(UINT m) {
    return m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_MBUTTONDOWN || m == WM_LBUTTONDBLCLK ||
           m == WM_RBUTTONDBLCLK;
}

// What taking a message from the queue changes: the key state, the message
// position, and the cursor shape for mouse messages outside a capture.
void Took(const MSG& m) {
    State& s = St();
    s.lastMessage = m;
    auto& keys = s.keys;
    switch (m.message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: {
            BYTE& k = keys[m.wParam & 0xFF];
            if (!(k & 0x80) && m.wParam == VK_CAPITAL) k ^= 1;
            k |= 0x80;
            break;
        }
        case WM_KEYUP:
        case WM_SYSKEYUP: keys[m.wParam & 0xFF] &= ~0x80; break;
        // The button's state, whether it went down on the client area or on
        // the frame (a scroll bar, the caption).
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_NCLBUTTONDOWN:
        case WM_NCLBUTTONDBLCLK: keys[VK_LBUTTON] |= 0x80; break;
        case WM_LBUTTONUP:
        case WM_NCLBUTTONUP: keys[VK_LBUTTON] &= ~0x80; break;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK: keys[VK_RBUTTON] |= 0x80; break;
        case WM_RBUTTONUP: keys[VK_RBUTTON] &= ~0x80; break;
        case WM_MBUTTONDOWN: keys[VK_MBUTTON] |= 0x80; break;
        case WM_MBUTTONUP: keys[VK_MBUTTON] &= ~0x80; break;
        default: break;
    }
    RelayToToolTips(m);
    if (!s.capture && Find(m.hwnd)) {
        if (m.message == WM_MOUSEMOVE || IsMouseDown(m.message))
            SendSetCursor(m.hwnd, HTCLIENT, m.message);
        else if (m.message == WM_NCMOUSEMOVE || m.message == WM_NCLBUTTONDOWN || m.message == WM_NCRBUTTONDOWN)
            SendSetCursor(m.hwnd, static_cast<int>(m.wParam), m.message);
    }
}

// A window that needs painting, parents before children.
HWND FindPaint(HWND filter) {
    std::function<HWND(const std::vector<HWND>&)> search = [&](const std::vector<HWND>& list) -> HWND {
        for (HWND h : list) {
            const Window* w = Find(h);
            if (!w || !(w->style & WS_VISIBLE)) continue;
            if ((!filter || filter == h) && NeedsPaint(*w)) return h;
            if (HWND inner = search(w->children)) return inner;
        }
        return nullptr;
    };
    return search(St().topLevels);
}

Timer* DueTimer(HWND filter, DWORD now) {
    Timer* best = nullptr;
    for (Timer& t : St().timers)
        if ((!filter || t.hwnd == filter) && static_cast<std::int32_t>(now - t.due) >= 0 &&
            (!best || static_cast<std::int32_t>(t.due - best->due) < 0))
            best = &t;
    return best;
}

bool PreTranslate(MSG& m) {
    for (HWND h = m.hwnd; h;) {
        if (CWnd* o = CWnd::FromHandle(h))
            if (o->PreTranslateMessage(&m)) return true;
        const Window* w = Find(h);
        if (!w || !w->parent) break;
        h = w->parent;
    }
    return false;
}

// One message from the queue (or a paint or timer), pre-translated,
// translated and dispatched. Counts in delivered what was a message.
bool ProcessOne(int& delivered) {
    MSG m;
    if (!PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) return false;
    if (m.message != WM_PAINT) ++delivered;
    if (!PreTranslate(m)) {
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
    return true;
}

}  // namespace

namespace win::detail {

DWORD Now() { return win::CurrentBackend().Now(); }

void ForgetWindow(HWND h) {
    State& s = St();
    std::erase_if(s.timers, [h](const Timer& t) { return t.hwnd == h; });
    // Keys typed while the window had the focus and not yet read go, as in
    // Windows, to the window that has the focus when they are read: an
    // in-place editor that gives way to another in its cell (a refused
    // value) leaves the Escape typed behind the Enter to the new one.
    const bool focusLives = s.focus && s.focus != h && Find(s.focus);
    // The keys themselves; a character TranslateMessage posted for the
    // window was its own and goes with it.
    auto keyboard = [](UINT message) {
        return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN || message == WM_SYSKEYUP;
    };
    for (MSG& m : s.queue)
        if (m.hwnd == h && focusLives && keyboard(m.message)) m.hwnd = s.focus;
    std::erase_if(s.queue, [h](const MSG& m) { return m.hwnd == h; });
    if (s.focus == h) s.focus = nullptr;
    if (s.focusWhileInactive == h) s.focusWhileInactive = nullptr;
    if (s.capture == h) {
        s.capture = nullptr;
        win::CurrentBackend().CaptureChanged(nullptr);
    }
    if (s.active == h) s.active = nullptr;
    if (s.caret.owner == h) s.caret = Caret{};
    if (s.lastClick.hwnd == h) s.lastClick = ClickMemory{};
    for (auto& [k, w] : s.windows)
        if (w->savedFocus == h) w->savedFocus = nullptr;
}

}  // namespace win::detail

BOOL PostMessage(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (h && !Find(h)) return FALSE;
    MSG m;
    m.hwnd = h;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    m.time = Now();
    m.pt = St().cursorPos;
    St().queue.push_back(m);
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    St().quit = true;
    St().quitCode = exitCode;
}

BOOL PeekMessage(MSG* msg, HWND h, UINT first, UINT last, UINT remove) {
    if (!msg) return FALSE;
    State& s = St();
    for (auto it = s.queue.begin(); it != s.queue.end(); ++it) {
        if ((h && it->hwnd != h) || !InRange(it->message, first, last)) continue;
        *msg = *it;
        if (remove & PM_REMOVE) {
            s.queue.erase(it);
            Took(*msg);
        }
        return TRUE;
    }
    // With the queue empty: paints, then timers.
    if (InRange(WM_PAINT, first, last))
        if (HWND p = FindPaint(h)) {
            *msg = MSG{};
            msg->hwnd = p;
            msg->message = WM_PAINT;
            msg->time = Now();
            msg->pt = s.cursorPos;
            return TRUE;
        }
    if (InRange(WM_TIMER, first, last)) {
        const DWORD now = Now();
        if (Timer* t = DueTimer(h, now)) {
            *msg = MSG{};
            msg->hwnd = t->hwnd;
            msg->message = WM_TIMER;
            msg->wParam = t->id;
            msg->lParam = reinterpret_cast<LPARAM>(t->proc);
            msg->time = now;
            msg->pt = s.cursorPos;
            if (remove & PM_REMOVE) {
                t->due = now + std::max(t->interval, kMinimumTimerInterval);
                Took(*msg);
            }
            return TRUE;
        }
    }
    return FALSE;
}

BOOL TranslateMessage(const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    const UINT vk = static_cast<UINT>(msg->wParam) & 0xFF;
    const auto typed = St().typedByKey.find(vk);
    const char32_t c = typed != St().typedByKey.end() ? typed->second : win::input::CharacterOfKey(vk);
    if (!c) return FALSE;
    MSG ch = *msg;
    ch.message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : c < 128 ? WM_CHAR : WM_IME_CHAR;
    ch.wParam = c;
    // The character comes before anything else queued, as Windows' posted
    // characters do before the next key.
    St().queue.push_front(ch);
    return TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
    if (!msg || !msg->hwnd || !Find(msg->hwnd)) return 0;
    if (msg->message == WM_PAINT) {
        DeliverPaint(msg->hwnd);
        return 0;
    }
    if (msg->message == WM_TIMER && msg->lParam) {
        reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
        return 0;
    }
    return ::SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

DWORD GetMessagePos() {
    const POINT& p = St().lastMessage.pt;
    return MAKELONG(WORD(p.x), WORD(p.y));
}

DWORD GetMessageTime() { return St().lastMessage.time; }

// --- timers -----------------------------------------------------------------------------------

UINT_PTR SetTimer(HWND h, UINT_PTR id, UINT elapse_ms, TIMERPROC proc) {
    if (!Find(h)) return 0;
    auto& timers = St().timers;
    std::erase_if(timers, [&](const Timer& t) { return t.hwnd == h && t.id == id; });
    Timer t;
    t.hwnd = h;
    t.id = id;
    t.interval = elapse_ms;
    t.due = Now() + std::max(elapse_ms, kMinimumTimerInterval);
    t.proc = proc;
    timers.push_back(t);
    return id ? id : 1;
}

BOOL KillTimer(HWND h, UINT_PTR id) {
    auto& timers = St().timers;
    const auto n = std::erase_if(timers, [&](const Timer& t) { return t.hwnd == h && t.id == id; });
    return h && n ? TRUE : FALSE;
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse_ms, TIMERPROC proc) { return ::SetTimer(m_hWnd, id, elapse_ms, proc); }
BOOL CWnd::KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }

// --- loops -----------------------------------------------------------------------------------------

namespace win {

int PumpMessages() {
    CurrentBackend().Step(false, 0);
    int delivered = 0;
    // Bounded, so that a window that invalidates itself while painting cannot hang the loop.
    for (int guard = 0; guard < 100000 && ProcessOne(delivered); ++guard) {
    }
    return delivered;
}

namespace test {

bool FireTimer(HWND hWnd, UINT_PTR id) {
    const auto& timers = St().timers;
    const auto it = std::find_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.hwnd == hWnd && t.id == id; });
    if (it == timers.end()) return false;
    const TIMERPROC proc = it->proc;
    if (proc)
        proc(hWnd, WM_TIMER, id, Now());
    else
        ::SendMessage(hWnd, WM_TIMER, id, 0);
    return true;
}

UINT TimerInterval(HWND hWnd, UINT_PTR id) {
    for (const Timer& t : St().timers)
        if (t.hwnd == hWnd && t.id == id) return t.interval;
    return 0;
}

void AdvanceClock(UINT ms) {
    State& s = St();
    PumpMessages();
    if (std::string(CurrentBackend().Name()) != "headless") return;
    const DWORD target = s.clock + ms;
    for (int guard = 0; guard < 1000000; ++guard) {
        const Timer* next = nullptr;
        for (const Timer& t : s.timers)
            if (static_cast<std::int32_t>(target - t.due) >= 0 &&
                (!next || static_cast<std::int32_t>(t.due - next->due) < 0))
                next = &t;
        if (!next) break;
        if (static_cast<std::int32_t>(next->due - s.clock) > 0) s.clock = next->due;
        PumpMessages();
    }
    s.clock = target;
    PumpMessages();
}

}  // namespace test

}  // namespace win

int CWnd::RunModalLoop(DWORD) {
    win::Backend& backend = win::CurrentBackend();
    while (ContinueModal()) {
        int delivered = 0;
        bool busy = false;
        while (ContinueModal() && ProcessOne(delivered)) busy = true;
        if (!ContinueModal()) break;
        if (!backend.Interactive()) break;  // nobody to wait for
        if (!busy) {
            // Sleep until the screen has input or the next timer is due.
            DWORD wait = 100;
            const DWORD now = Now();
            for (const Timer& t : St().timers)
                wait = std::min<DWORD>(wait, static_cast<std::int32_t>(t.due - now) > 0 ? t.due - now : 0);
            backend.Step(true, wait);
        } else {
            backend.Step(false, 0);
        }
    }
    return m_nModalResult;
}

BOOL CWnd::ContinueModal() { return m_modalLoop && Find(m_hWnd) ? TRUE : FALSE; }

void CWnd::EndModalLoop(int result) {
    m_nModalResult = result;
    m_modalLoop = false;
}
