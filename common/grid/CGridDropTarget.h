#pragma once
// The drop target that hands drag-and-drop events over a grid control to
// the grid. A grid registers it when it switches drag and drop on and
// revokes it when it switches it off; every grid of the system keeps drag
// and drop off.
#include "win/Ole.h"

class CGridCtrl;

class CGridDropTarget : public COleDropTarget {
    DECLARE_DYNAMIC(CGridDropTarget)
public:
    CGridDropTarget();
    ~CGridDropTarget() override;
    // FALSE when already registered, while another registration runs, or
    // for a window that is no grid control.
    BOOL RegisterGrid(CWnd* window);
    void Revoke();
    BOOL IsRegistered() const { return m_registered; }

    DROPEFFECT OnDragEnter(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point) override;
    void OnDragLeave(CWnd* window) override;
    BOOL OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT effect, CPoint point) override;
    // Copy with Ctrl, else move, over the grid; nothing over another window.
    DROPEFFECT OnDragScroll(CWnd* window, DWORD keyState, CPoint point) override;

protected:
    CGridCtrl* m_grid = nullptr;
    BOOL m_registered = FALSE;

private:
    bool IsGrid(const CWnd* window) const;
};
