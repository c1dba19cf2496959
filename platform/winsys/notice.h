#pragma once
// A message that a stand-in for an outside library shows the person on its
// own, as the library it stands for does (a refused call, a hint): these
// libraries open no window, so the window layer shows the message for them
// as a message box once it is loaded (win/msgbox.cpp puts itself in place).
// In a process without the window layer it goes to the error stream, with
// its caption before it.
#include <string_view>

#include "winsys/windef.h"

namespace win {

// Shows the text in a message box of the type (MB_*) without an owner; an
// empty caption is the application's own, as the framework's boxes have it.
WIN_API void ShowNotice(std::string_view text, std::string_view caption, UINT type);

// The window layer's way of showing a notice (null: none).
using NoticeShower = void (*)(std::string_view text, std::string_view caption, UINT type);
WIN_API void SetNoticeShower(NoticeShower shower);

}  // namespace win
