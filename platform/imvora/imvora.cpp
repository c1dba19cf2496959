/*
 * Keeps a process-wide table from small integer handles to pairs of windows, an unshown popup
 * parent and the graph control inside it. Creation stores a pair only once both windows exist,
 * lookup reads the control's window from the table, and destruction drops the entry, so the handle
 * is unknown again afterwards.
 */
#include "imvora/imvora.h"

#include <map>

#include "graph2d/Control.h"

namespace {

struct OffScreen {
    HWND parent = nullptr;
    HWND control = nullptr;
};

std::map<int, OffScreen>& table() {
    static std::map<int, OffScreen> controls;
    return controls;
}

int g_nextHandle = 1;

constexpr const char* kParentClass = "ImvoraHiddenParent";

bool registerParentClass() {
    WNDCLASS wc{};
    // A class registered by an earlier call counts as success, so later controls do not register
    // it twice.
    if (::GetClassInfo(nullptr, kParentClass, &wc)) return true;
    wc.lpfnWndProc = ::DefWindowProc;
    wc.lpszClassName = kParentClass;
    return ::RegisterClass(&wc) != FALSE;
}

}  // namespace

int Imvora_Create2D(int width, int height, int flags) {
    if (flags != 1 || width <= 0 || height <= 0) return 0;
    graph2d::RegisterWindowClass();
    if (!registerParentClass()) return 0;
    OffScreen o;
    // Neither window is ever shown: the parent has no WS_VISIBLE.
    o.parent = ::CreateWindowEx(0, kParentClass, "Imvora", WS_POPUP, 0, 0, width, height, nullptr, 0, nullptr, nullptr);
    if (!o.parent) return 0;
    o.control = ::CreateWindowEx(0, graph2d::kWindowClass, "", WS_CHILD | WS_VISIBLE, 0, 0, width, height, o.parent, 1,
                                 nullptr, nullptr);
    if (!o.control || !graph2d::FromWindow(o.control)) {
        ::DestroyWindow(o.parent);
        return 0;
    }
    const int handle = g_nextHandle++;
    table()[handle] = o;
    return handle;
}

HWND Imvora_GetQuorvis2DPtr(int handle) {
    const auto it = table().find(handle);
    return it == table().end() ? nullptr : it->second.control;
}

void Imvora_Destroy(int handle) {
    const auto it = table().find(handle);
    if (it == table().end()) return;
    // The parent may already be gone; the entry is erased either way.
    if (::IsWindow(it->second.parent)) ::DestroyWindow(it->second.parent);
    table().erase(it);
}
