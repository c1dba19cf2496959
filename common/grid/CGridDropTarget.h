#pragma once
// The drop target that hands drag-and-drop events over a grid control to
// the grid.
// Placeholder: registration with OLE and the events come with drag and
// drop; until then a grid's drop target is never registered (every grid of
// the system keeps drag and drop off).
#include "win/CObject.h"

class CGridCtrl;

class CGridDropTarget : public CObject {
    DECLARE_DYNAMIC(CGridDropTarget)
public:
    CGridDropTarget();
    ~CGridDropTarget() override;
    BOOL IsRegistered() const { return m_registered; }

protected:
    CGridCtrl* m_grid = nullptr;
    BOOL m_registered = FALSE;
};
