/*
 * Keeps one clipboard and the memory blocks behind it in a single Board, where a handle is a
 * number looked up in a map and not an address. The calls depend on order: OpenClipboard first,
 * then EmptyClipboard, SetClipboardData or GetClipboardData, then CloseClipboard. A block accepted
 * by SetClipboardData belongs to the clipboard, which erases it when it is emptied or another
 * block replaces it under that format. The text functions at the end run the whole sequence in one
 * call.
 */
#include "win/Clipboard.h"

#include <cctype>
#include <cstring>
#include <string>
#include <map>
#include <vector>

#include "win/WindowState.h"

namespace {

struct Block {
    std::vector<char> bytes;
    // GlobalLock calls not yet undone; above zero, GlobalReAlloc refuses the block.
    int locks = 0;
};

struct Board {
    std::map<std::uintptr_t, Block> blocks;
    std::uintptr_t next = 0x7000;
    bool open = false;
    // Becomes the owner only if EmptyClipboard runs before the clipboard is closed.
    HWND opener = nullptr;
    HWND owner = nullptr;
    std::map<UINT, HGLOBAL> data;
};

Board& B() {
    static Board b;
    return b;
}

std::uintptr_t Key(HGLOBAL h) { return reinterpret_cast<std::uintptr_t>(h); }

bool HeldByClipboard(HGLOBAL h) {
    for (const auto& [format, block] : B().data)
        if (block == h) return true;
    return false;
}

void FreeClipboardData() {
    for (const auto& [format, block] : B().data) B().blocks.erase(Key(block));
    B().data.clear();
}

}  // namespace

UINT RegisterClipboardFormat(const char* name) {
    if (!name || !*name) return 0;
    static std::map<std::string, UINT> names;
    std::string key(name);
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto it = names.find(key);
    if (it != names.end()) return it->second;
    // The first name gets 0xC000, the second 0xC001; names are never removed, so no number is
    // given out twice.
    const UINT format = 0xC000 + static_cast<UINT>(names.size());
    names[key] = format;
    return format;
}

HGLOBAL GlobalAlloc(UINT, std::size_t bytes) {
    Board& b = B();
    const auto h = reinterpret_cast<HGLOBAL>(b.next++);
    b.blocks[Key(h)].bytes.assign(bytes, '\0');  // blocks start zeroed, GMEM_ZEROINIT or not
    return h;
}

HGLOBAL GlobalReAlloc(HGLOBAL block, std::size_t bytes, UINT) {
    const auto it = B().blocks.find(Key(block));
    // Resizing may move the bytes and leave a pointer from GlobalLock dangling, so a locked block
    // is refused.
    if (it == B().blocks.end() || it->second.locks > 0) return nullptr;
    it->second.bytes.resize(bytes, '\0');
    return block;
}

void* GlobalLock(HGLOBAL block) {
    const auto it = B().blocks.find(Key(block));
    if (it == B().blocks.end() || it->second.bytes.empty()) return nullptr;
    ++it->second.locks;
    return it->second.bytes.data();
}

BOOL GlobalUnlock(HGLOBAL block) {
    const auto it = B().blocks.find(Key(block));
    if (it == B().blocks.end() || it->second.locks == 0) return FALSE;
    // After two locks the first unlock gives TRUE and the second FALSE, so FALSE here means fully
    // unlocked, not failed.
    return --it->second.locks > 0 ? TRUE : FALSE;
}

std::size_t GlobalSize(HGLOBAL block) {
    const auto it = B().blocks.find(Key(block));
    return it == B().blocks.end() ? 0 : it->second.bytes.size();
}

HGLOBAL GlobalFree(HGLOBAL block) {
    if (!block) return nullptr;
    if (HeldByClipboard(block) || !B().blocks.erase(Key(block))) return block;
    return nullptr;
}

BOOL OpenClipboard(HWND owner) {
    Board& b = B();
    if (b.open) return FALSE;
    b.open = true;
    b.opener = owner;
    return TRUE;
}

BOOL CloseClipboard() {
    Board& b = B();
    if (!b.open) return FALSE;
    b.open = false;
    b.opener = nullptr;
    return TRUE;
}

BOOL EmptyClipboard() {
    Board& b = B();
    if (!b.open) return FALSE;
    FreeClipboardData();
    b.owner = b.opener;
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HGLOBAL data) {
    Board& b = B();
    if (!b.open || !data || !b.blocks.count(Key(data))) return nullptr;
    const auto old = b.data.find(format);
    // The replaced block is freed, but setting the same handle again must not erase the block just
    // handed in.
    if (old != b.data.end() && old->second != data) b.blocks.erase(Key(old->second));
    b.data[format] = data;
    return reinterpret_cast<HANDLE>(data);
}

HGLOBAL GetClipboardData(UINT format) {
    Board& b = B();
    if (!b.open) return nullptr;
    const auto it = b.data.find(format);
    return it == b.data.end() ? nullptr : it->second;
}

BOOL IsClipboardFormatAvailable(UINT format) { return B().data.count(format) ? TRUE : FALSE; }

HWND GetClipboardOwner() {
    const HWND owner = B().owner;
    // The owner may have been destroyed since, while its data stays.
    return IsWindow(owner) ? owner : nullptr;
}

int CountClipboardFormats() { return static_cast<int>(B().data.size()); }

namespace win {

bool SetClipboardText(HWND owner, const std::string& text) {
    if (!::OpenClipboard(owner)) return false;
    ::EmptyClipboard();
    // The extra byte holds the terminating zero, so even an empty text makes a block that
    // GlobalLock accepts.
    const HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 1);
    if (auto* p = static_cast<char*>(::GlobalLock(h))) {
        std::memcpy(p, text.c_str(), text.size() + 1);
        ::GlobalUnlock(h);
    }
    const bool ok = ::SetClipboardData(CF_TEXT, h) != nullptr;
    // Only a refused block is still ours to free.
    if (!ok) ::GlobalFree(h);
    ::CloseClipboard();
    return ok;
}

bool GetClipboardText(std::string& text) {
    if (!::IsClipboardFormatAvailable(CF_TEXT) || !::OpenClipboard(nullptr)) return false;
    const HGLOBAL h = ::GetClipboardData(CF_TEXT);
    const std::size_t size = ::GlobalSize(h);
    bool ok = false;
    if (const auto* p = static_cast<const char*>(::GlobalLock(h))) {
        text.assign(p, strnlen(p, size));  // up to the first zero byte
        ::GlobalUnlock(h);
        ok = true;
    }
    ::CloseClipboard();
    return ok;
}

namespace test {
// Handle numbers start again at 0x7000, but registered format names live outside the Board and
// stay.
void ResetClipboard() { B() = Board{}; }
int GlobalBlockCount() { return static_cast<int>(B().blocks.size()); }
}  // namespace test

}  // namespace win
