// Bitmap resources of modules, as the pictures of push buttons take them.
#include <map>
#include <utility>

#include "win/CButton.h"
#include "win/WindowState.h"

using namespace win::detail;

namespace {

// By id, then by the resources (module instance) that hold them.
std::map<UINT, std::map<std::uintptr_t, win::BitmapResource>>& Bitmaps() {
    static std::map<UINT, std::map<std::uintptr_t, win::BitmapResource>> bitmaps;
    return bitmaps;
}

}  // namespace

namespace win {
void RegisterBitmapResource(HINSTANCE resources, UINT id, BitmapResource bitmap) {
    Bitmaps()[id][Key(reinterpret_cast<HWND>(resources))] = std::move(bitmap);
}
}  // namespace win

BOOL LoadBitmapResource(CBitmap* bitmap, UINT id) {
    if (!bitmap || bitmap->GetSafeHandle()) return FALSE;
    const auto it = Bitmaps().find(id);
    if (it == Bitmaps().end()) return FALSE;
    for (HINSTANCE r : {AfxGetResourceHandle(), HINSTANCE{nullptr}}) {
        const auto found = it->second.find(Key(reinterpret_cast<HWND>(r)));
        if (found == it->second.end()) continue;
        const win::BitmapResource& b = found->second;
        if (b.width <= 0 || b.height <= 0 ||
            b.pixels.size() != static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height))
            return FALSE;
        return bitmap->CreateBitmap(b.width, b.height, 1, 32, b.pixels.data());
    }
    return FALSE;
}
