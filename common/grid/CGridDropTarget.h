#pragma once
// The drop target that hands drag-and-drop events over a grid control to
// the grid's virtual operations. One per grid, registered when the grid
// switches drag and drop on (every grid of the system keeps it off).
#include "win/Ole.h"

class CGridCtrl;

class CGridDropTarget : public COleDropTarget {
    DECLARE_DYNAMIC(CGridDropTarget)
public:
    CGridDropTarget();
    ~CGridDropTarget() override;

    // Registers a grid control's window; FALSE for another window, when
    // already registered, or while another registration runs.
    BOOL RegisterGrid(CWnd* wnd);
    void Revoke() override;
    BOOL IsRegistered() const { return m_registered; }
    CGridCtrl* GetGrid() const { return m_grid; }

    // Events over the grid go to the grid; over another window nothing is dropped.
    DROPEFFECT OnDragEnter(CWnd* wnd, COleDataObject* data, DWORD keyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* wnd, COleDataObject* data, DWORD keyState, CPoint point) override;
    BOOL OnDrop(CWnd* wnd, COleDataObject* data, DROPEFFECT effect, CPoint point) override;
    void OnDragLeave(CWnd* wnd) override;
    // Copy with Ctrl held, else move; nothing over another window.
    DROPEFFECT OnDragScroll(CWnd* wnd, DWORD keyState, CPoint point) override;

protected:
    CGridCtrl* m_grid = nullptr;
    BOOL m_registered = FALSE;
};
