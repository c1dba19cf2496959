// Accelerator tables and toolbar resources.
#include "win/Resources.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <memory>

#include "win/CDialog.h"

// Keeps registered accelerator tables and toolbar templates in one store, by resource id and then
// by module. Loading a table copies the registered entries into a new table that the store owns
// and whose address is the handle. Copying and translating look that address up among the live
// tables before they follow it.
struct HACCEL__ {
    std::vector<ACCEL> entries;
};

namespace {

template <class T>
using ByModule = std::map<UINT, std::map<HINSTANCE, T>>;

struct Store {
    ByModule<std::vector<ACCEL>> accelerators;
    ByModule<win::ToolBarTemplate> toolBars;
    std::map<HACCEL, std::unique_ptr<HACCEL__>> tables;
};

// Built on the first call, so static initialisers elsewhere may register resources before main.
Store& S() {
    static Store s;
    return s;
}

// The result points into the store; registering the same id and module again changes what it
// points to.
template <class T>
const T* Lookup(const ByModule<T>& store, UINT id) {
    const auto it = store.find(id);
    if (it == store.end()) return nullptr;
    for (HINSTANCE r : {AfxGetResourceHandle(), HINSTANCE{nullptr}}) {
        const auto found = it->second.find(r);
        if (found != it->second.end()) return &found->second;
    }
    return nullptr;
}

bool Down(int key) { return ::GetKeyState(key) < 0; }

}  // namespace

HACCEL CreateAcceleratorTable(const ACCEL* entries, int count) {
    if (!entries || count <= 0) return nullptr;
    auto table = std::make_unique<HACCEL__>();
    table->entries.assign(entries, entries + count);
    // Taken before the move, which leaves table null.
    const HACCEL h = table.get();
    S().tables[h] = std::move(table);
    return h;
}

BOOL DestroyAcceleratorTable(HACCEL table) { return S().tables.erase(table) ? TRUE : FALSE; }

int CopyAcceleratorTable(HACCEL table, ACCEL* entries, int size) {
    if (!S().tables.count(table)) return 0;
    const std::vector<ACCEL>& all = table->entries;
    if (!entries) return static_cast<int>(all.size());
    const int n = std::min(size, static_cast<int>(all.size()));
    std::copy_n(all.begin(), n, entries);
    return n;
}

// Each call makes a separate table, to be destroyed on its own. A table registered without entries
// gives null.
HACCEL LoadAccelerators(HINSTANCE, UINT id) {
    const std::vector<ACCEL>* found = Lookup(S().accelerators, id);
    return found ? CreateAcceleratorTable(found->data(), static_cast<int>(found->size())) : nullptr;
}

int TranslateAccelerator(HWND hWnd, HACCEL table, MSG* msg) {
    if (!hWnd || !msg || !S().tables.count(table)) return 0;
    const bool keyDown = msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN;
    const bool character = msg->message == WM_CHAR || msg->message == WM_SYSCHAR;
    if (!keyDown && !character) return 0;
    const bool shift = Down(VK_SHIFT), control = Down(VK_CONTROL), alt = Down(VK_MENU);
    for (const ACCEL& a : table->entries) {
        if (a.fVirt & FVIRTKEY) {
            if (!keyDown || msg->wParam != a.key) continue;
            // Modifiers must match exactly: an entry for Ctrl+S does not fire on Ctrl+Shift+S.
            if (((a.fVirt & FSHIFT) != 0) != shift || ((a.fVirt & FCONTROL) != 0) != control ||
                ((a.fVirt & FALT) != 0) != alt)
                continue;
        } else {
            if (!character || msg->wParam != a.key) continue;
            // Shift is not compared, as the character already reflects it ('a' or 'A').
            if (((a.fVirt & FALT) != 0) != alt) continue;
        }
        ::SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(a.cmd, 1), 0);
        // Leaves without touching the table again, since the command's handler may have destroyed
        // it.
        return 1;
    }
    return 0;
}

namespace win {

// Tables loaded earlier keep their own copies of the entries.
void RegisterAcceleratorTable(HINSTANCE resources, UINT id, std::vector<ACCEL> entries) {
    S().accelerators[id][resources] = std::move(entries);
}

void RegisterToolBar(HINSTANCE resources, UINT id, ToolBarTemplate toolBar) {
    S().toolBars[id][resources] = std::move(toolBar);
}

const ToolBarTemplate* FindToolBar(UINT id) { return Lookup(S().toolBars, id); }

}  // namespace win
