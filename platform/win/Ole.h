#pragma once
// OLE as the grid's clipboard and drag and drop use it: the start-up call of
// a thread, the drop effects, data sources that offer global memory blocks
// by clipboard format, data objects that read them (from a source or from
// the clipboard), drop targets registered for windows, and the drag itself.
//
// A drag runs inside COleDataSource::DoDragDrop as a user's mouse would
// drive it; here the test scripts the steps beforehand (win::test::ScriptDrag:
// moves over windows with their key states, then a drop or a cancel). With
// nothing scripted a drag is cancelled at once.
#include <map>
#include <string>
#include <vector>

#include "win/CObject.h"
#include "win/CWnd.h"
#include "winsys/windef.h"

using DROPEFFECT = DWORD;
constexpr DROPEFFECT DROPEFFECT_NONE = 0;
constexpr DROPEFFECT DROPEFFECT_COPY = 1;
constexpr DROPEFFECT DROPEFFECT_MOVE = 2;
constexpr DROPEFFECT DROPEFFECT_LINK = 4;
constexpr DROPEFFECT DROPEFFECT_SCROLL = 0x80000000;

using CLIPFORMAT = UINT;

// Offers data by format; the blocks it caches are its own until the source
// goes (or the clipboard takes them).
class WIN_API COleDataSource : public CObject {
public:
    COleDataSource();
    ~COleDataSource() override;
    COleDataSource(const COleDataSource&) = delete;
    COleDataSource& operator=(const COleDataSource&) = delete;
    // The source takes the block (a block already cached for the format is freed).
    void CacheGlobalData(CLIPFORMAT format, HGLOBAL data);
    // Empties the clipboard and hands it every block; the clipboard renders
    // them at once, so nothing here stays tied to the source, which is
    // deleted (as OLE releases it). Nothing happens when the clipboard is busy.
    void SetClipboard();
    // The data stays on the clipboard after its source is gone; it always
    // does here (see SetClipboard).
    static void FlushClipboard();
    // The source that holds the clipboard: never one here (see SetClipboard).
    static COleDataSource* GetClipboardOwner();
    // Runs a drag of this data with the effects allowed; the effect the drop
    // target took (DROPEFFECT_NONE when refused or cancelled).
    DROPEFFECT DoDragDrop(DWORD allowedEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE, const RECT* startRect = nullptr);
    BOOL HasFormat(CLIPFORMAT format) const { return m_blocks.count(format) != 0; }
    HGLOBAL PeekGlobalData(CLIPFORMAT format) const;

private:
    std::map<CLIPFORMAT, HGLOBAL> m_blocks;
};

// Reads data: from a source during a drag, or from the clipboard.
class WIN_API COleDataObject {
public:
    COleDataObject() = default;
    ~COleDataObject() { Release(); }
    COleDataObject(const COleDataObject&) = delete;
    COleDataObject& operator=(const COleDataObject&) = delete;
    // Reads from the source (which stays the caller's).
    void Attach(const COleDataSource* source);
    // Reads from the clipboard; FALSE when it cannot be opened.
    BOOL AttachClipboard();
    void Release();
    BOOL IsDataAvailable(CLIPFORMAT format) const;
    // A copy of the block, which the caller frees (GlobalFree); null when the
    // format is not there.
    HGLOBAL GetGlobalData(CLIPFORMAT format) const;

private:
    const COleDataSource* m_source = nullptr;
    bool m_clipboard = false;
};

// The drop side of drag and drop for one window: registered, the window's
// drag events reach the virtual operations. A target is revoked when its
// window goes or when it is destroyed. The defaults accept nothing; the
// default drag scroll scrolls a window with scroll bars when the point lies
// within 11 pixels of its client edge.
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

// A new source offering the text as CF_TEXT (with its zero byte); null when
// no memory can be had.
WIN_API COleDataSource* NewTextSource(const std::string& text);
// The CF_TEXT of a data object up to its first zero byte; false without one.
WIN_API bool GetText(const COleDataObject& data, std::string& text);

// The drop target registered for a window; null for none.
WIN_API COleDropTarget* DropTargetOf(HWND hWnd);

namespace test {
// One step of a scripted drag: the mouse over a window (a point in its
// client coordinates) with a key state (MK_CONTROL for a copy), the drop
// there, or Escape.
struct DragStep {
    enum Kind { Over, Drop, Cancel } kind = Over;
    HWND window = nullptr;
    POINT point{};
    DWORD keyState = 0;
};
// The steps of the next drag (DoDragDrop); steps left when it ends are dropped.
WIN_API void ScriptDrag(std::vector<DragStep> steps);
// What each drag ended with, in order.
WIN_API const std::vector<DROPEFFECT>& DragResults();
// The next start-up fails, as on a system with broken OLE libraries.
WIN_API void FailNextOleStart();
// OLE not started, nothing set to fail (the calling thread), no drag
// scripted, the drag results forgotten.
WIN_API void ResetOle();
}  // namespace test

}  // namespace win
