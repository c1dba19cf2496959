// The drop target of a grid: registration and the events it hands on.
#include "grid/CGridDropTarget.h"

#include "grid/CGridCtrl.h"

IMPLEMENT_DYNAMIC(CGridDropTarget, CObject)

namespace {
// Set while a drop target registers (one for all drop targets of the library).
bool g_registering = false;
}  // namespace

CGridDropTarget::CGridDropTarget() = default;
CGridDropTarget::~CGridDropTarget() = default;

BOOL CGridDropTarget::RegisterGrid(CWnd* window) {
    if (m_registered || g_registering) return FALSE;
    g_registering = true;
    if (!window || !window->IsKindOf(RUNTIME_CLASS(CGridCtrl))) {
        g_registering = false;
        return FALSE;
    }
    m_grid = static_cast<CGridCtrl*>(window);
    m_registered = Register(window);
    g_registering = false;
    return m_registered;
}

void CGridDropTarget::Revoke() {
    COleDropTarget::Revoke();
    m_registered = FALSE;
}

bool CGridDropTarget::IsGrid(const CWnd* window) const {
    return m_grid && window && window->m_hWnd && window->m_hWnd == m_grid->m_hWnd;
}

DROPEFFECT CGridDropTarget::OnDragEnter(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point) {
    return IsGrid(window) ? m_grid->OnDragEnter(data, keyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT CGridDropTarget::OnDragOver(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point) {
    return IsGrid(window) ? m_grid->OnDragOver(data, keyState, point) : DROPEFFECT_NONE;
}

void CGridDropTarget::OnDragLeave(CWnd* window) {
    if (IsGrid(window)) m_grid->OnDragLeave();
}

BOOL CGridDropTarget::OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT effect, CPoint point) {
    return IsGrid(window) ? m_grid->OnDrop(data, effect, point) : DROPEFFECT_NONE;
}

DROPEFFECT CGridDropTarget::OnDragScroll(CWnd* window, DWORD keyState, CPoint) {
    if (!IsGrid(window)) return DROPEFFECT_NONE;
    return (keyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}
