#pragma once
// Buttons: push buttons (the default one framed), check boxes, three-state
// boxes, radio buttons (the automatic ones check themselves and clear the
// others of their group) and group boxes. A click, the space key or BM_CLICK
// sends BN_CLICKED to the parent. A push button may show a bitmap
// (BM_SETIMAGE): alone with BS_BITMAP, else before its text.
#include <cstdint>
#include <vector>

#include "win/CWnd.h"

constexpr DWORD BS_ICON = 0x0040;
constexpr DWORD BS_BITMAP = 0x0080;
constexpr DWORD BS_MULTILINE = 0x2000;
constexpr UINT BM_GETIMAGE = 0x00F6;  // wParam: IMAGE_BITMAP; returns the bitmap
constexpr UINT BM_SETIMAGE = 0x00F7;  // wParam: IMAGE_BITMAP, lParam: the bitmap; returns the previous one
constexpr WPARAM IMAGE_BITMAP = 0;
constexpr WPARAM IMAGE_ICON = 1;

class WIN_API CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    BOOL Create(const char* caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetCheck() const;  // BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE
    void SetCheck(int check);
    UINT GetState() const;  // the check with BST_PUSHED and BST_FOCUS
    void SetState(BOOL pushed);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
    void Click() { SendMessage(BM_CLICK); }
    // The bitmap shown on the button (kept by the caller); the previous one.
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const;
};

namespace win {
// A bitmap resource of a module (its instance; null for the process):
// pixels 0x00RRGGBB, rows from the top.
struct BitmapResource {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};
WIN_API void RegisterBitmapResource(HINSTANCE resources, UINT id, BitmapResource bitmap);
}  // namespace win

// Makes the bitmap from the resource of that id, looked for in the current
// resources first, then in the process's (as dialog templates are). FALSE
// when there is none or the bitmap object holds one already.
WIN_API BOOL LoadBitmapResource(CBitmap* bitmap, UINT id);
