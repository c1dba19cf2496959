#pragma once
// OLE as the grid's drag and drop starts it: the start-up call of a thread,
// the vocabulary of drop effects, and drop targets registered for windows.
// Data sources, data objects and the drag loop come with drag and drop itself.
#include "win/CObject.h"
#include "win/windef.h"

class CWnd;

using DROPEFFECT = DWORD;
constexpr DROPEFFECT DROPEFFECT_NONE = 0;
constexpr DROPEFFECT DROPEFFECT_COPY = 1;
constexpr DROPEFFECT DROPEFFECT_MOVE = 2;
constexpr DROPEFFECT DROPEFFECT_LINK = 4;
constexpr DROPEFFECT DROPEFFECT_SCROLL = 0x80000000;

class COleDataSource;
class COleDataObject;

// The drop side of drag and drop for one window: registered, the window's
// drag events reach the virtual operations. A target is revoked when its
// window goes or when it is destroyed.
class WIN_API COleDropTarget : public CObject {
public:
    COleDropTarget();
    ~COleDropTarget() override;
    COleDropTarget(const COleDropTarget&) = delete;
    COleDropTarget& operator=(const COleDropTarget&) = delete;

    // FALSE without a window, before OLE is started, or when the window has a target.
    BOOL Register(CWnd* wnd);
    virtual void Revoke();
    // The registered window's handle; null when not registered.
    HWND GetRegisteredWindow() const { return m_registeredWindow; }

    virtual DROPEFFECT OnDragEnter(CWnd* wnd, COleDataObject* data, DWORD keyState, CPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* wnd, COleDataObject* data, DWORD keyState, CPoint point);
    virtual BOOL OnDrop(CWnd* wnd, COleDataObject* data, DROPEFFECT effect, CPoint point);
    virtual void OnDragLeave(CWnd* wnd);
    virtual DROPEFFECT OnDragScroll(CWnd* wnd, DWORD keyState, CPoint point);

private:
    HWND m_registeredWindow = nullptr;
};

// Starts OLE for the calling thread, as MFC's AfxOleInit; TRUE when it runs
// afterwards (also when it ran before).
WIN_API BOOL AfxOleInit();

namespace win {

// Whether OLE has been started in the calling thread.
WIN_API bool OleStarted();
// The drop target registered for a window; null for none.
WIN_API COleDropTarget* DropTargetOf(HWND hWnd);

namespace test {
// The next start-up fails, as on a system with broken OLE libraries.
WIN_API void FailNextOleStart();
// OLE not started, nothing set to fail (the calling thread).
WIN_API void ResetOle();
}  // namespace test

}  // namespace win
