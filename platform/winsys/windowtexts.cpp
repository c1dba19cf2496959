/*
 * Passes a window and a rewrite to the one registered function, and does nothing while none is
 * registered.
 */
#include "winsys/windowtexts.h"

namespace win {

namespace {

WindowTextRewriter& rewriter() {
    static WindowTextRewriter r = nullptr;
    return r;
}

}  // namespace

void RewriteWindowTexts(HWND window, const TextRewrite& rewrite) {
    if (rewriter()) rewriter()(window, rewrite);
}

void SetWindowTextRewriter(WindowTextRewriter r) { rewriter() = r; }

}  // namespace win
