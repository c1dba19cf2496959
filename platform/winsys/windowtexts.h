#pragma once
// Rewriting the texts of a window and of the windows inside it, for code
// below the windows that changes texts without knowing windows (the
// translation library turns a dialog's texts into the user's language). The
// window layer does the work once it is loaded (win/WindowCore.cpp puts
// itself in place); in a process without it there is no window to rewrite.
#include <functional>
#include <string>

#include "winsys/windef.h"

namespace win {

using TextRewrite = std::function<std::string(const std::string&)>;

// Every window from this one down, the window first, then its children in
// z-order, each with its own below it: a window with a text gets the text
// the rewrite makes of it. Nothing happens for a handle of no window.
WIN_API void RewriteWindowTexts(HWND window, const TextRewrite& rewrite);

using WindowTextRewriter = void (*)(HWND window, const TextRewrite& rewrite);
WIN_API void SetWindowTextRewriter(WindowTextRewriter rewriter);

}  // namespace win
