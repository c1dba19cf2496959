// The OLE start-up of a thread. Nothing outside the process takes part, so
// starting succeeds unless a test asked for a failure.
#include "win/Ole.h"

#include <map>

#include "win/CWnd.h"

namespace {

// One target per window, shared by all threads; the targets are not owned.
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
    // The entry goes first, so Revoke finds nothing to erase and only clears the target's own
    // window.
    targets.erase(it);
    target->Revoke();
}

struct OleState {
    bool started = false;
    bool failNext = false;
};

OleState& Ole() {
    // Each thread has to start OLE for itself, and a requested failure hits only the thread that
    // asked for it.
    thread_local OleState state;
    return state;
}

}  // namespace

BOOL AfxOleInit() {
    OleState& s = Ole();
    // Checked before failNext, so a failure requested after starting stays pending and is not used
    // up here.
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
    // Otherwise the table would keep a pointer to a destroyed target.
    if (m_registeredWindow) DropTargets().erase(m_registeredWindow);
    m_registeredWindow = nullptr;
}

BOOL COleDropTarget::Register(CWnd* wnd) {
    // Needs a live window, OLE started on this thread, and a target not registered elsewhere;
    // Revoke first to move it.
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
    // Erases the entry only if it is still this target's.
    if (it != targets.end() && it->second == this) targets.erase(it);
    m_registeredWindow = nullptr;
}

// The defaults refuse every drag and drop; a derived target overrides what it accepts.
DROPEFFECT COleDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint) { return DROPEFFECT_NONE; }
DROPEFFECT COleDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint) { return DROPEFFECT_NONE; }
BOOL COleDropTarget::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint) { return FALSE; }
void COleDropTarget::OnDragLeave(CWnd*) {}
DROPEFFECT COleDropTarget::OnDragScroll(CWnd*, DWORD, CPoint) { return DROPEFFECT_NONE; }

namespace win {

bool OleStarted() { return Ole().started; }

COleDropTarget* DropTargetOf(HWND hWnd) {
    auto& targets = DropTargets();
    auto it = targets.find(hWnd);
    return it == targets.end() ? nullptr : it->second;
}

namespace test {
void FailNextOleStart() { Ole().failNext = true; }
// Also clears a pending failure, for this thread only; registered targets stay in the table.
void ResetOle() { Ole() = OleState{}; }
}  // namespace test

}  // namespace win
