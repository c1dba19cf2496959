#pragma once
// Static controls: texts (left, centred, right, with or without line
// breaks, with the end ellipsis), frames, filled rectangles, etched lines and
// icons and pictures (SS_BITMAP: the bitmap resource the text "#<id>"
// names, or one set by the program). With SS_NOTIFY a click sends STN_CLICKED; otherwise a static lets
// the mouse through to what lies below.
#include "win/CDialog.h"
#include "win/CWnd.h"

constexpr DWORD SS_BITMAP = 0x000E;  // a picture: the item's text "#<id>" names its bitmap resource
constexpr UINT STM_SETIMAGE = 0x0172;  // wParam: IMAGE_BITMAP, lParam: the bitmap; returns the previous one
constexpr UINT STM_GETIMAGE = 0x0173;

namespace win {
// A picture for a dialog template: a static control showing bitmap resource bitmapId.
WIN_API DialogItem Picture(UINT bitmapId, int id, int x, int y, int cx, int cy, DWORD style = 0);
}  // namespace win

class WIN_API CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    BOOL Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xffff);
    HICON SetIcon(HICON icon);
    HICON GetIcon() const;
    // The picture shown (kept by the caller); the previous one. A bitmap
    // set here replaces the one the resource id named.
    HBITMAP SetBitmap(HBITMAP bitmap);
    // The picture shown: one set by the program, else the named resource's
    // (null when there is none).
    HBITMAP GetBitmap() const;
};
