#pragma once
// What the standard controls' window procedures share: notifying the
// parent, the control's font and colours, and a paint with its context.
// Used inside the window library only.
#include <functional>
#include <string>

#include "draw/CDC.h"
#include "win/WindowState.h"

namespace win::detail {

// Messages between a combo box and its parts.
constexpr UINT kListPick = WM_USER + 0x700;    // list to combo: the item clicked (wParam)
constexpr UINT kListCancel = WM_USER + 0x701;  // list to combo: a click outside
constexpr UINT kListAttach = WM_USER + 0x702;  // combo to list: wParam is the combo
constexpr UINT kEditKey = WM_USER + 0x703;     // edit to combo: wParam the key; TRUE when taken
constexpr const char* kComboListClass = "ComboLBox";
// A spin button's buddy carries it under this property; its arrow keys step it.
constexpr const char* kUpDownBuddyProp = "KostraUpDown";
constexpr UINT kUpDownKey = WM_USER + 0x704;  // buddy to spin: wParam VK_UP or VK_DOWN

// WM_COMMAND with the control's id and the code to its parent.
void NotifyParent(HWND control, WORD code);
// WM_NOTIFY with the record (its header filled in) to the parent; the answer.
LRESULT NotifyParent(HWND control, NMHDR& header, UINT code);
// The control's font, or the stock one.
CFont* ControlFont(HWND control);
// Asks the parent for the control's colours (WM_CTLCOLOR...) and sets them
// on the context; returns the background brush.
CBrush* ControlColours(HWND control, UINT ctlColorMessage, CDC& dc);
// Runs a paint: BeginPaint, the drawing with the client rectangle, EndPaint.
void PaintWith(HWND control, const std::function<void(CDC&, const CRect&)>& draw);
// The per-window state of a control, made on first use.
template <class T>
T& DataOf(HWND h) {
    Window& w = Get(h);
    if (!dynamic_cast<T*>(w.data.get())) w.data = std::make_unique<T>();
    return *static_cast<T*>(w.data.get());
}
// A system icon (IDI_ERROR, IDI_WARNING, IDI_INFORMATION, IDI_QUESTION,
// IDI_APPLICATION) drawn into the rectangle.
void DrawSystemIcon(CDC& dc, HICON icon, const CRect& rect);
// Text of a control with "&" marks dropped.
std::string WithoutPrefix(const std::string& text);
// Registration of each control's window class (called once for all).
void RegisterButtonClass();
void RegisterStaticClass();
void RegisterEditClass();
void RegisterListBoxClass();
void RegisterComboBoxClass();
void RegisterUpDownClass();
void RegisterTabClass();
void RegisterTreeClass();
void RegisterListViewClass();
void RegisterToolTipClass();
void RegisterScrollBarClass();
void RegisterProgressClass();
void RegisterTrackbarClass();
void RegisterDialogClass();
void RegisterToolBarClass();

}  // namespace win::detail
