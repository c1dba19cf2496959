// The OLE start-up of a thread. Nothing outside the process takes part, so
// starting succeeds unless a test asked for a failure.
#include "win/Ole.h"

#include <map>

#include "win/CWnd.h"

namespace {

std::map<HWND, COleDropTarget*>& DropTargets() {
    static std::map<HWND, COleDropTarget*> targets;
    return targets;
}

// A window that goes takes its registration with it.
void ForgetDropTarget(HWND hWnd) {
    auto& targets = DropTargets();
    auto it = targets.find(hWnd);
    if (it == targets.end()) return;
    COleDropTarget* target = it->second;
    targets.erase(it);
    target->Revoke();
}

struct OleState {
    bool started = false;
    bool failNext = false;
};

OleState& Ole() {
    thread_local OleState state;
    return state;
}

}  // namespace

BOOL AfxOleInit() {
    OleState& s = Ole();
    if (s.started) return TRUE;
    if (s.failNext) {
        s.failNext = false;
        return FALSE;
    }
    s.started = true;
    return TRUE;
}

COleDropTarget::COleDropTarget() = default;

COleDropTarget::~COleDropTarget() {
    if (m_registeredWindow) DropTargets().erase(m_registeredWindow);
    m_registeredWindow = nullptr;
}

BOOL COleDropTarget::Register(CWnd* wnd) {
    if (!wnd || !::IsWindow(wnd->m_hWnd) || !Ole().started || m_registeredWindow) return FALSE;
    auto& targets = DropTargets();
    if (targets.count(wnd->m_hWnd)) return FALSE;
    win::WatchWindowDestruction(ForgetDropTarget);
    targets[wnd->m_hWnd] = this;
    m_registeredWindow = wnd->m_hWnd;
    return TRUE;
}

void COleDropTarget::Revoke() {
    if (!m_registeredWindow) return;
    auto& targets = DropTargets();
    auto it = targets.find(m_registeredWindow);
    if (it != targets.end() && it->second == this) targets.erase(it);
    m_registeredWindow = nullptr;
}

DROPEFFECT COleDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint) { return DROPEFFECT_NONE; }
DROPEFFECT COleDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint) { return DROPEFFECT_NONE; }
BOOL COleDropTarget::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint) { return FALSE; }
void COleDropTarget::OnDragLeave(CWnd*) {}

namespace win {

bool OleStarted() { return Ole().started; }

COleDropTarget* DropTargetOf(HWND hWnd) {
    auto& targets = DropTargets();
    auto it = targets.find(hWnd);
    return it == targets.end() ? nullptr : it->second;
}

namespace test {
void FailNextOleStart() { Ole().failNext = true; }
void ResetOle();
}  // namespace test

}  // namespace win

// --- data sources and data objects ------------------------------------------------------------

#include <cstring>

#include "win/Clipboard.h"

namespace {

HGLOBAL CopyBlock(HGLOBAL block) {
    const std::size_t size = ::GlobalSize(block);
    if (size == 0) return nullptr;
    const void* from = ::GlobalLock(block);
    HGLOBAL copy = ::GlobalAlloc(GMEM_MOVEABLE, size);
    void* to = copy ? ::GlobalLock(copy) : nullptr;
    if (from && to) std::memcpy(to, from, size);
    if (to) ::GlobalUnlock(copy);
    if (from) ::GlobalUnlock(block);
    if (!from || !to) {
        if (copy) ::GlobalFree(copy);
        return nullptr;
    }
    return copy;
}

struct DragState {
    std::vector<win::test::DragStep> script;
    std::vector<DROPEFFECT> results;
};

DragState& Drag() {
    static DragState state;
    return state;
}

}  // namespace

COleDataSource::COleDataSource() = default;

COleDataSource::~COleDataSource() {
    for (const auto& [format, block] : m_blocks) ::GlobalFree(block);
}

void COleDataSource::CacheGlobalData(CLIPFORMAT format, HGLOBAL data) {
    const auto it = m_blocks.find(format);
    if (it != m_blocks.end() && it->second != data) ::GlobalFree(it->second);
    m_blocks[format] = data;
}

void COleDataSource::SetClipboard() {
    if (::OpenClipboard(nullptr)) {
        ::EmptyClipboard();
        for (auto& [format, block] : m_blocks)
            if (::SetClipboardData(format, block)) block = nullptr;  // the clipboard's now
        ::CloseClipboard();
        for (auto it = m_blocks.begin(); it != m_blocks.end();)
            it = it->second ? std::next(it) : m_blocks.erase(it);
    }
    delete this;
}

void COleDataSource::FlushClipboard() {}

COleDataSource* COleDataSource::GetClipboardOwner() { return nullptr; }

HGLOBAL COleDataSource::PeekGlobalData(CLIPFORMAT format) const {
    const auto it = m_blocks.find(format);
    return it == m_blocks.end() ? nullptr : it->second;
}

void COleDataObject::Attach(const COleDataSource* source) {
    Release();
    m_source = source;
}

BOOL COleDataObject::AttachClipboard() {
    Release();
    m_clipboard = true;
    return TRUE;
}

void COleDataObject::Release() {
    m_source = nullptr;
    m_clipboard = false;
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT format) const {
    if (m_source) return m_source->HasFormat(format);
    return m_clipboard && ::IsClipboardFormatAvailable(format);
}

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT format) const {
    if (m_source) {
        const HGLOBAL block = m_source->PeekGlobalData(format);
        return block ? CopyBlock(block) : nullptr;
    }
    if (!m_clipboard || !::OpenClipboard(nullptr)) return nullptr;
    const HGLOBAL block = ::GetClipboardData(format);
    HGLOBAL copy = block ? CopyBlock(block) : nullptr;
    ::CloseClipboard();
    return copy;
}

// --- drop targets ---------------------------------------------------------------------------------

DROPEFFECT COleDropTarget::OnDragScroll(CWnd* window, DWORD keyState, CPoint point) {
    constexpr int kInset = 11;
    if (!window || !window->m_hWnd) return DROPEFFECT_NONE;
    const DWORD style = window->GetStyle();
    CRect client;
    window->GetClientRect(&client);
    UINT vertical = 0xFFFF, horizontal = 0xFFFF;
    if (style & WS_VSCROLL) {
        if (point.y < client.top + kInset) vertical = SB_LINEUP;
        else if (point.y >= client.bottom - kInset) vertical = SB_LINEDOWN;
    }
    if (style & WS_HSCROLL) {
        if (point.x < client.left + kInset) horizontal = SB_LINELEFT;
        else if (point.x >= client.right - kInset) horizontal = SB_LINERIGHT;
    }
    if (vertical == 0xFFFF && horizontal == 0xFFFF) return DROPEFFECT_NONE;
    if (vertical != 0xFFFF) window->SendMessage(WM_VSCROLL, static_cast<WPARAM>(vertical), 0);
    if (horizontal != 0xFFFF) window->SendMessage(WM_HSCROLL, static_cast<WPARAM>(horizontal), 0);
    return DROPEFFECT_SCROLL | ((keyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE);
}

// --- the drag ----------------------------------------------------------------------------------

namespace {

// The registered target for a point of a window: the window's or its
// nearest ancestor's, the point moved into that window.
COleDropTarget* TargetAt(HWND window, POINT& point, HWND& targetWindow) {
    for (HWND h = window; h && ::IsWindow(h); h = ::GetParent(h)) {
        if (COleDropTarget* target = win::DropTargetOf(h)) {
            ::MapWindowPoints(window, h, &point, 1);
            targetWindow = h;
            return target;
        }
    }
    return nullptr;
}

}  // namespace

DROPEFFECT COleDataSource::DoDragDrop(DWORD allowedEffects, const RECT*) {
    std::vector<win::test::DragStep> steps = std::move(Drag().script);
    Drag().script.clear();
    COleDataObject data;
    data.Attach(this);
    COleDropTarget* current = nullptr;
    HWND currentWindow = nullptr;
    DROPEFFECT effect = DROPEFFECT_NONE;
    DROPEFFECT result = DROPEFFECT_NONE;
    auto leave = [&] {
        if (current && ::IsWindow(currentWindow)) current->OnDragLeave(CWnd::FromHandle(currentWindow));
        current = nullptr;
        currentWindow = nullptr;
    };
    POINT lastPoint{};
    for (const win::test::DragStep& step : steps) {
        if (step.kind == win::test::DragStep::Cancel) break;
        if (step.kind == win::test::DragStep::Drop) {
            // OLE calls the drop in place of the leave, whatever the drop answers
            if (current && effect != DROPEFFECT_NONE) {
                POINT p = lastPoint;
                HWND h = nullptr;
                if (step.window) {
                    p = step.point;
                    TargetAt(step.window, p, h);
                }
                if (current->OnDrop(CWnd::FromHandle(currentWindow), &data, effect, CPoint(p))) result = effect;
                current = nullptr;
            }
            break;
        }
        POINT p = step.point;
        HWND h = nullptr;
        COleDropTarget* target = TargetAt(step.window, p, h);
        lastPoint = p;
        if (target != current || h != currentWindow) {
            leave();
            current = target;
            currentWindow = h;
            if (current) {
                CWnd* w = CWnd::FromHandle(h);
                const DROPEFFECT scroll = current->OnDragScroll(w, step.keyState, CPoint(p));
                effect = current->OnDragEnter(w, &data, step.keyState, CPoint(p));
                if (scroll & DROPEFFECT_SCROLL) effect = scroll & ~DROPEFFECT_SCROLL;
            }
        } else if (current) {
            CWnd* w = CWnd::FromHandle(h);
            const DROPEFFECT scroll = current->OnDragScroll(w, step.keyState, CPoint(p));
            effect = (scroll & DROPEFFECT_SCROLL) ? (scroll & ~DROPEFFECT_SCROLL)
                                                  : current->OnDragOver(w, &data, step.keyState, CPoint(p));
        }
        // only what the source allows; copy wins over move when both remain
        effect &= allowedEffects;
        if ((effect & DROPEFFECT_COPY) && (effect & DROPEFFECT_MOVE)) effect = DROPEFFECT_COPY;
        if (!current) effect = DROPEFFECT_NONE;
    }
    leave();
    Drag().results.push_back(result);
    return result;
}

namespace win {

COleDataSource* NewTextSource(const std::string& text) {
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 1);
    char* bytes = block ? static_cast<char*>(::GlobalLock(block)) : nullptr;
    if (!bytes) {
        if (block) ::GlobalFree(block);
        return nullptr;
    }
    std::memcpy(bytes, text.data(), text.size());
    bytes[text.size()] = '\0';
    ::GlobalUnlock(block);
    auto* source = new COleDataSource;
    source->CacheGlobalData(CF_TEXT, block);
    return source;
}

bool GetText(const COleDataObject& data, std::string& text) {
    const HGLOBAL block = data.GetGlobalData(CF_TEXT);
    if (!block) return false;
    const std::size_t size = ::GlobalSize(block);
    const char* bytes = static_cast<const char*>(::GlobalLock(block));
    if (bytes) text.assign(bytes, strnlen(bytes, size));
    ::GlobalUnlock(block);
    ::GlobalFree(block);
    return bytes != nullptr;
}

namespace test {
void ScriptDrag(std::vector<DragStep> steps) { Drag().script = std::move(steps); }
const std::vector<DROPEFFECT>& DragResults() { return Drag().results; }
}  // namespace test

}  // namespace win

namespace win::test {
void ResetOle() {
    Ole() = OleState{};
    Drag().script.clear();
    Drag().results.clear();
}
}  // namespace win::test
