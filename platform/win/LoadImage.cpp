/*
 * Loads a bitmap resource and, under LR_LOADTRANSPARENT, replaces its background with a system
 * colour by editing a pixel copy and writing it back.
 */
#include "win/LoadImage.h"

#include <cstdint>
#include <vector>

BOOL LoadBitmapResource(CBitmap* bitmap, UINT id, UINT loadFlags) {
    if (!LoadBitmapResource(bitmap, id)) return FALSE;
    if (!(loadFlags & LR_LOADTRANSPARENT)) return TRUE;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(bitmap->Width()) * bitmap->Height());
    if (pixels.empty()) return TRUE;
    const DWORD bytes = static_cast<DWORD>(pixels.size() * sizeof(std::uint32_t));
    // The bitmap is already loaded, so a short read, as from 24-bit pixels, still returns success
    // with colours unchanged.
    if (bitmap->GetBitmapBits(bytes, pixels.data()) != bytes) return TRUE;
    // The pixels are 0x00RRGGBB, system colours 0x00BBGGRR.
    const COLORREF c = ::GetSysColor((loadFlags & LR_LOADMAP3DCOLORS) ? COLOR_3DFACE : COLOR_WINDOW);
    // Red and blue trade places: 0x00C8D0D4 becomes 0xD4D0C8.
    const std::uint32_t background = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    // The first pixel picks the colour to replace; the mask keeps the top byte out of the match.
    const std::uint32_t key = pixels.front() & 0xFFFFFF;
    for (std::uint32_t& p : pixels)
        if ((p & 0xFFFFFF) == key) p = background;
    bitmap->SetBitmapBits(bytes, pixels.data());
    return TRUE;
}
