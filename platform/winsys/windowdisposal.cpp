/*
 * Hands a window object to the one registered function; a null window or an empty slot does
 * nothing.
 */
#include "winsys/windowdisposal.h"

namespace win {

namespace {

WindowDisposer& disposer() {
    static WindowDisposer d = nullptr;
    return d;
}

}  // namespace

void DisposeWindowObject(CWnd* window) {
    if (window && disposer()) disposer()(window);
}

void SetWindowDisposer(WindowDisposer d) { disposer() = d; }

}  // namespace win
