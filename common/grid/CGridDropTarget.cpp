// The grid's drop target: registration of a grid window and the events it
// hands to the grid.
#include "grid/CGridDropTarget.h"

#include "grid/CGridCtrl.h"

// Ties a grid window to OLE drag and drop. RegisterGrid stores the grid and registers its window;
// from then on each event is passed to that grid if it comes from its window, and is otherwise
// answered with no effect. OnDragScroll alone decides for itself, from the Ctrl key.
IMPLEMENT_DYNAMIC(CGridDropTarget, CObject)

namespace {

// Set while a drop target registers (one for all of them).
bool g_registering = false;

}  // namespace

CGridDropTarget::CGridDropTarget() = default;
CGridDropTarget::~CGridDropTarget() = default;

BOOL CGridDropTarget::RegisterGrid(CWnd* wnd) {
    if (m_registered || g_registering) return FALSE;
    g_registering = true;
    // This check is what makes the cast below valid.
    if (!wnd || !wnd->IsKindOf(RUNTIME_CLASS(CGridCtrl))) {
        g_registering = false;
        return FALSE;
    }
    // The grid is stored before registering, so it is in place for the first event.
    m_grid = static_cast<CGridCtrl*>(wnd);
    m_registered = Register(wnd);
    g_registering = false;
    return m_registered;
}

void CGridDropTarget::Revoke() {
    m_registered = FALSE;
    COleDropTarget::Revoke();
}

DROPEFFECT CGridDropTarget::OnDragEnter(CWnd* wnd, COleDataObject* data, DWORD keyState, CPoint point) {
    if (!m_grid || wnd != m_grid) return DROPEFFECT_NONE;
    return m_grid->OnDragEnter(data, keyState, point);
}

DROPEFFECT CGridDropTarget::OnDragOver(CWnd* wnd, COleDataObject* data, DWORD keyState, CPoint point) {
    if (!m_grid || wnd != m_grid) return DROPEFFECT_NONE;
    return m_grid->OnDragOver(data, keyState, point);
}

BOOL CGridDropTarget::OnDrop(CWnd* wnd, COleDataObject* data, DROPEFFECT effect, CPoint point) {
    // DROPEFFECT_NONE is 0 and so reads as FALSE here.
    if (!m_grid || wnd != m_grid) return DROPEFFECT_NONE;
    return m_grid->OnDrop(data, effect, point);
}

void CGridDropTarget::OnDragLeave(CWnd* wnd) {
    if (m_grid && wnd == m_grid) m_grid->OnDragLeave();
}

DROPEFFECT CGridDropTarget::OnDragScroll(CWnd* wnd, DWORD keyState, CPoint) {
    if (!m_grid || wnd != m_grid) return DROPEFFECT_NONE;
    return (keyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}
