#pragma once
// The clipboard (text, CF_TEXT, in UTF-8) and the global memory blocks that
// carry its data. What is put on the clipboard stays there until it is
// emptied, whatever becomes of the window that put it there.
#include <cstddef>
#include <string>

#include "win/winuser.h"

WIN_API BOOL OpenClipboard(HWND owner);
WIN_API BOOL CloseClipboard();
// Empties it; the window that opened it becomes its owner. Only while open.
WIN_API BOOL EmptyClipboard();
// The clipboard takes the block (it is no longer the caller's); null on failure.
WIN_API HANDLE SetClipboardData(UINT format, HGLOBAL data);
// The block of that format while the clipboard is open; it stays the clipboard's.
WIN_API HGLOBAL GetClipboardData(UINT format);
WIN_API BOOL IsClipboardFormatAvailable(UINT format);
WIN_API HWND GetClipboardOwner();
WIN_API int CountClipboardFormats();
// The number of a named format ("Rich Text Format"), the same for every
// call with that name (case ignored); 0 for an empty name.
WIN_API UINT RegisterClipboardFormat(const char* name);

WIN_API HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes);
WIN_API HGLOBAL GlobalReAlloc(HGLOBAL block, std::size_t bytes, UINT flags);
WIN_API void* GlobalLock(HGLOBAL block);
WIN_API BOOL GlobalUnlock(HGLOBAL block);
WIN_API std::size_t GlobalSize(HGLOBAL block);
// Null when freed; the block itself when it cannot be (unknown, or the clipboard's).
WIN_API HGLOBAL GlobalFree(HGLOBAL block);

namespace win {
// The whole text exchange in one call each; false when the clipboard is
// busy or holds no text.
WIN_API bool SetClipboardText(HWND owner, const std::string& text);
WIN_API bool GetClipboardText(std::string& text);
namespace test {
WIN_API void ResetClipboard();
// Number of global blocks that exist.
WIN_API int GlobalBlockCount();
}  // namespace test
}  // namespace win
