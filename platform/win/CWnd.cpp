/*
 * Keeps a window system in memory: CreateWnd gives an object a handle and enters it in one shared
 * State, which also holds child lists, timers, fonts and posted messages. SendMessage runs the
 * object's WindowProc at once, which passes the message on to the handlers, while PostMessage
 * queues it until PumpMessages runs. DoModal has no message loop: a queued script or the default
 * action answers the dialog, and one left open is cancelled. The functions in win::test queue
 * those scripts, fire timers and read the log of modal runs.
 */
#include "win/CWnd.h"

#include <algorithm>
#include <deque>
#include <map>
#include <tuple>

#include "win/font.h"

namespace {

struct Posted {
    HWND hWnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

struct State {
    // The pointers do not own their objects; DestroyWindow and the destructor take the entry out,
    // so FromHandle finds live windows.
    std::map<std::uintptr_t, CWnd*> windows;
    std::map<std::uintptr_t, std::vector<HWND>> children;  // z-order: first is top
    // Handles count up and are not reused, so an old handle finds no window instead of a newer
    // one.
    std::uintptr_t next = 0x100;
    std::deque<Posted> posted;
    std::map<std::string, std::deque<win::test::ModalScript>> modalScripts;
    std::vector<win::test::ModalRun> modalLog;
    std::map<std::pair<std::uintptr_t, UINT_PTR>, UINT> timers;  // (window, id) -> interval in ms
    std::map<std::uintptr_t, HFONT> fonts;
};

State& state() {
    static State s;
    return s;
}

std::uintptr_t key(HWND h) { return reinterpret_cast<std::uintptr_t>(h); }

}  // namespace

const CRuntimeClass CWnd::classCWnd = {"CWnd", nullptr};
const CRuntimeClass* CWnd::GetRuntimeClass() const { return &classCWnd; }

CWnd::CWnd() = default;

CWnd::~CWnd() {
    if (m_hWnd) {
        // The object goes first: the window dies with it, without calling back
        // into handlers of a class already destroyed.
        State& s = state();
        // The children keep their handles and entries but become windows without a parent; unlike
        // in DestroyWindow, they are not destroyed.
        for (HWND child : s.children[key(m_hWnd)])
            if (CWnd* c = CWnd::FromHandle(child)) c->m_parent = nullptr;
        s.children.erase(key(m_hWnd));
        if (m_parent) {
            auto& list = s.children[key(m_parent)];
            list.erase(std::remove(list.begin(), list.end(), m_hWnd), list.end());
        }
        s.windows.erase(key(m_hWnd));
        m_hWnd = nullptr;
    }
}

BOOL CWnd::CreateWnd(CWnd* parent, UINT id, const CRect& rect, std::string_view text, DWORD style) {
    if (m_hWnd) return FALSE;
    State& s = state();
    m_hWnd = reinterpret_cast<HWND>(s.next++);
    s.windows[key(m_hWnd)] = this;
    m_parent = parent ? parent->m_hWnd : nullptr;
    if (m_parent) s.children[key(m_parent)].push_back(m_hWnd);
    m_id = id;
    m_rect = rect;
    m_text = text;
    m_style = style;
    // The window is registered with all its fields set before WM_CREATE, so OnCreate can already
    // send messages and create children. An answer of -1 undoes it all through DestroyWindow,
    // which also calls PostNcDestroy.
    if (SendMessage(WM_CREATE) == -1) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::DestroyWindow() {
    if (!m_hWnd) return FALSE;
    State& s = state();
    const HWND self = m_hWnd;
    // Children first, as the system does.
    const std::vector<HWND> kids = s.children[key(self)];
    for (HWND child : kids)
        if (CWnd* c = CWnd::FromHandle(child)) c->DestroyWindow();
    // Sent while the handle is still registered, so OnDestroy can still use the window, its timers
    // and its font; its children are gone by then.
    SendMessage(WM_DESTROY);
    s.children.erase(key(self));
    if (m_parent) {
        auto& list = s.children[key(m_parent)];
        list.erase(std::remove(list.begin(), list.end(), self), list.end());
    }
    s.windows.erase(key(self));
    s.fonts.erase(key(self));
    std::erase_if(s.timers, [self](const auto& t) { return t.first.first == key(self); });
    // Posted messages die with their window, so PumpMessages does not count or deliver them.
    s.posted.erase(std::remove_if(s.posted.begin(), s.posted.end(), [self](const Posted& p) { return p.hWnd == self; }),
                   s.posted.end());
    m_hWnd = nullptr;
    m_parent = nullptr;
    // Comes last, after the handle is cleared, because an override may delete the object, as is
    // usual in MFC; no member may be touched after it.
    PostNcDestroy();
    return TRUE;
}

CWnd* CWnd::FromHandle(HWND hWnd) {
    auto& w = state().windows;
    auto it = w.find(key(hWnd));
    return it == w.end() ? nullptr : it->second;
}

CWnd* CWnd::GetParent() const { return FromHandle(m_parent); }

CWnd* CWnd::SetParent(CWnd* newParent) {
    CWnd* old = GetParent();
    if (!m_hWnd) return old;
    State& s = state();
    if (m_parent) {
        auto& list = s.children[key(m_parent)];
        list.erase(std::remove(list.begin(), list.end(), m_hWnd), list.end());
    }
    m_parent = newParent ? newParent->m_hWnd : nullptr;
    // The window joins at the end of the list, the bottom of the z-order. A null parent leaves it
    // without one.
    if (m_parent) s.children[key(m_parent)].push_back(m_hWnd);
    return old;
}

std::vector<CWnd*> CWnd::GetChildren() const {
    std::vector<CWnd*> out;
    if (!m_hWnd) return out;
    auto& c = state().children;
    // Looks up with find, as the index operator would add an empty list for each window asked
    // about.
    auto it = c.find(key(m_hWnd));
    if (it != c.end())
        for (HWND h : it->second)
            if (CWnd* w = FromHandle(h)) out.push_back(w);
    return out;
}

// Searches direct children only, from the top of the z-order; the first with the id wins.
CWnd* CWnd::GetDlgItem(int id) const {
    for (CWnd* c : GetChildren())
        if (c->GetDlgCtrlID() == id) return c;
    return nullptr;
}

void CWnd::SetWindowText(std::string_view text) { m_text = text; }

BOOL CWnd::ShowWindow(int cmd) {
    const BOOL was = (m_style & WS_VISIBLE) != 0;
    if (cmd == SW_HIDE)
        m_style &= ~WS_VISIBLE;
    else
        m_style |= WS_VISIBLE;
    return was;
}

// A window shows only if its whole chain of parents does: a child with WS_VISIBLE in a hidden
// dialog gives FALSE.
BOOL CWnd::IsWindowVisible() const {
    for (const CWnd* w = this; w; w = w->GetParent())
        if (!(w->m_style & WS_VISIBLE)) return FALSE;
    return TRUE;
}

BOOL CWnd::EnableWindow(BOOL enable) {
    const BOOL wasDisabled = !IsWindowEnabled();
    if (enable)
        m_style &= ~WS_DISABLED;
    else
        m_style |= WS_DISABLED;
    return wasDisabled;
}

void CWnd::MoveWindow(const CRect& rect, BOOL) {
    m_rect = rect;
    // Height goes in the high word and width in the low one, as WM_SIZE has it: 200 by 50 becomes
    // 0x003200C8. Before creation the rectangle is merely stored, and CreateWnd replaces it.
    if (m_hWnd) SendMessage(WM_SIZE, 0, (LPARAM(rect.Height()) << 16) | (rect.Width() & 0xffff));
}

void CWnd::GetWindowRect(CRect* rect) const {
    if (!rect) return;
    *rect = m_rect;
    // Each rectangle is relative to its parent, so the origins add up: a child at (10, 20) in a
    // dialog at (100, 50) starts at (110, 70).
    for (const CWnd* p = GetParent(); p; p = p->GetParent()) rect->OffsetRect(p->m_rect.left, p->m_rect.top);
}

void CWnd::GetClientRect(CRect* rect) const {
    if (rect) *rect = CRect(0, 0, m_rect.Width(), m_rect.Height());
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_hWnd ? WindowProc(message, wParam, lParam) : 0;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse_ms, void*) {
    if (!m_hWnd) return 0;
    // Setting an id again replaces its interval. The interval is only recorded here; FireTimer is
    // what sends WM_TIMER.
    state().timers[{key(m_hWnd), id}] = elapse_ms;
    return id ? id : 1;
}

BOOL CWnd::KillTimer(UINT_PTR id) { return m_hWnd && state().timers.erase({key(m_hWnd), id}) ? TRUE : FALSE; }

void CWnd::SetFont(CFont* font, BOOL redraw) {
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->GetSafeHandle() : nullptr), redraw);
}

CFont* CWnd::GetFont() const {
    return CFont::FromHandle(reinterpret_cast<HFONT>(const_cast<CWnd*>(this)->SendMessage(WM_GETFONT)));
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            return OnCreate();
        case WM_DESTROY:
            OnDestroy();
            return 0;
        case WM_SIZE:
            OnSize(static_cast<UINT>(wParam), static_cast<int>(lParam & 0xffff), static_cast<int>((lParam >> 16) & 0xffff));
            return 0;
        case WM_CLOSE:
            OnClose();
            return 0;
        case WM_SETTEXT:
            m_text = lParam ? reinterpret_cast<const char*>(lParam) : "";
            return TRUE;
        case WM_COMMAND:
            return OnCommand(wParam, lParam);
        case WM_TIMER:
            OnTimer(static_cast<UINT_PTR>(wParam));
            return 0;
        case WM_SETFONT:
            state().fonts[key(m_hWnd)] = reinterpret_cast<HFONT>(wParam);
            return 0;
        case WM_GETFONT: {
            const auto it = state().fonts.find(key(m_hWnd));
            return it == state().fonts.end() ? 0 : reinterpret_cast<LRESULT>(it->second);
        }
        case WM_NOTIFY: {
            // Stays 0 when OnNotify leaves it alone, so the sender reads an unhandled notification
            // as 0.
            LRESULT result = 0;
            OnNotify(wParam, lParam, &result);
            return result;
        }
        default:
            return 0;
    }
}

BOOL CWnd::OnCommand(WPARAM, LPARAM) { return FALSE; }

BOOL IsWindow(HWND hWnd) { return CWnd::FromHandle(hWnd) != nullptr; }

HWND GetParent(HWND hWnd) {
    CWnd* w = CWnd::FromHandle(hWnd);
    CWnd* p = w ? w->GetParent() : nullptr;
    return p ? p->m_hWnd : nullptr;
}

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* w = CWnd::FromHandle(hWnd);
    return w ? w->SendMessage(message, wParam, lParam) : 0;
}

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // A handle without a window is refused here, so the caller learns of it at once.
    if (!IsWindow(hWnd)) return FALSE;
    state().posted.push_back({hWnd, message, wParam, lParam});
    return TRUE;
}

// --- dialogs ----------------------------------------------------------------

const CRuntimeClass CDialog::classCDialog = {"CDialog", &CWnd::classCWnd};
const CRuntimeClass* CDialog::GetRuntimeClass() const { return &CDialog::classCDialog; }

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_parentWnd(parent) {}

CDialog::~CDialog() = default;

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    m_templateId = templateId;
    m_parentWnd = parent;
    if (!CreateWnd(parent, 0, CRect(), "", parent ? WS_CHILD : WS_POPUP)) return FALSE;
    SendMessage(WM_INITDIALOG);
    // CWnd::WindowProc has no case for WM_INITDIALOG, so OnInitDialog is called directly. FALSE
    // from it destroys the window and fails the call, whereas DoModal ignores that answer.
    if (!OnInitDialog()) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

INT_PTR CDialog::DoModal() {
    if (!CreateWnd(m_parentWnd, 0, CRect(), "", WS_POPUP | WS_VISIBLE)) return -1;
    // Set before OnInitDialog, so that an EndDialog from there on records a result instead of
    // destroying the window. A result of -1 means still open.
    m_inModal = true;
    m_modalResult = -1;
    SendMessage(WM_INITDIALOG);
    OnInitDialog();

    State& s = state();
    const std::string byName = GetRuntimeClass()->m_lpszClassName;
    const std::string byId = std::to_string(m_templateId);
    win::test::ModalScript script;
    // A script under the class name goes before one under the template id, such as "120". It
    // leaves the queue before it runs, so a nested dialog with the same key takes the next one.
    for (const std::string& k : {byName, byId}) {
        auto it = s.modalScripts.find(k);
        if (it != s.modalScripts.end() && !it->second.empty()) {
            script = std::move(it->second.front());
            it->second.pop_front();
            break;
        }
    }
    const bool scripted = static_cast<bool>(script);
    if (scripted)
        script(*this);
    else
        OnDefaultModalAction();
    // If an override of OnCancel does not call EndDialog, the result stays -1 and the window is
    // destroyed all the same.
    if (m_modalResult < 0) OnCancel();  // a script that leaves the dialog open closes it
    const INT_PTR result = m_modalResult;
    m_inModal = false;
    DestroyWindow();
    // Logged when the run is over, so a dialog opened from within another appears before it.
    s.modalLog.push_back({byName, m_templateId, result, scripted});
    return result;
}

void CDialog::EndDialog(int result) {
    if (m_inModal)
        m_modalResult = result;
    else
        DestroyWindow();
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    // FALSE loads the controls from the fields and TRUE saves them back; DoDataExchange serves
    // both directions, and a failed check shows in m_failed.
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return dx.m_failed ? FALSE : TRUE;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // A failed check leaves the dialog open. In a modal run with nothing else ending it, DoModal
    // then cancels it.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The low word is the command id; the notification code in the high word is not looked at.
    switch (wParam & 0xffff) {
        case IDOK:
            OnOK();
            return TRUE;
        case IDCANCEL:
            OnCancel();
            return TRUE;
        default:
            return CWnd::OnCommand(wParam, lParam);
    }
}

namespace win {

int PumpMessages() {
    int n = 0;
    State& s = state();
    while (!s.posted.empty()) {
        // Copied and removed before delivery, because the handler may post more or destroy
        // windows, which changes the queue. Messages posted meanwhile are delivered in this same
        // call, so a handler that reposts each time keeps it from returning.
        const Posted p = s.posted.front();
        s.posted.pop_front();
        ::SendMessage(p.hWnd, p.message, p.wParam, p.lParam);
        ++n;
    }
    return n;
}

int WindowCount() { return static_cast<int>(state().windows.size()); }

namespace test {
// The key is a class name or a template id in decimal; scripts under one key are used once each,
// in the order queued.
void ScriptModal(std::string key, ModalScript script) { state().modalScripts[std::move(key)].push_back(std::move(script)); }
const std::vector<ModalRun>& ModalLog() { return state().modalLog; }
bool FireTimer(HWND hWnd, UINT_PTR id) {
    // A timer that was killed or never set sends nothing. One that fires stays set and can be
    // fired again.
    if (!state().timers.count({key(hWnd), id})) return false;
    ::SendMessage(hWnd, WM_TIMER, id, 0);
    return true;
}

UINT TimerInterval(HWND hWnd, UINT_PTR id) {
    const auto it = state().timers.find({key(hWnd), id});
    return it == state().timers.end() ? 0 : it->second;
}

// Windows, timers and posted messages stay as they are.
void ResetModals() {
    state().modalScripts.clear();
    state().modalLog.clear();
}
}  // namespace test

}  // namespace win
