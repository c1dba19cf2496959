/*
 * Builds a nested popup menu from the flat list, creating a submenu when an item first needs it,
 * then shows the menu and returns the chosen id.
 */
#include "win/ItemMenu.h"

#include <map>
#include <string>

#include "win/CMenu.h"

namespace win {

UINT TrackItemMenu(const std::vector<draw::MenuItem>& items, HWND owner, POINT screen) {
    if (items.empty()) return 0;
    const HMENU root = ::CreatePopupMenu();
    std::map<std::string, HMENU> submenus;  // by the path of texts that leads to them
    for (const draw::MenuItem& item : items) {
        HMENU menu = root;
        std::string path;
        std::string text = item.text;
        for (std::size_t cut = text.find('\\'); cut != std::string::npos; cut = text.find('\\')) {
            const std::string level = text.substr(0, cut);
            text.erase(0, cut + 1);
            // The key is the whole path, so equal names under different parents stay apart:
            // "A\B\C" uses the keys "A\" and "A\B\", and its own text is "C".
            path += level + '\\';
            auto it = submenus.find(path);
            if (it == submenus.end()) {
                const HMENU sub = ::CreatePopupMenu();
                ::AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), level.c_str());
                it = submenus.emplace(path, sub).first;
            }
            menu = it->second;
        }
        if (item.IsSeparator()) {
            ::AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        const UINT flags = MF_STRING | (item.enabled ? 0u : MF_GRAYED) | (item.checked ? MF_CHECKED : 0u);
        ::AppendMenu(menu, flags, static_cast<UINT_PTR>(item.id), text.c_str());
    }
    // TPM_RETURNCMD makes the call give back the id itself instead of sending WM_COMMAND to the
    // owner.
    const int chosen = ::TrackPopupMenu(root, TPM_RETURNCMD | TPM_NONOTIFY, screen.x, screen.y, 0, owner, nullptr);
    ::DestroyMenu(root);
    return chosen > 0 ? static_cast<UINT>(chosen) : 0u;
}

}  // namespace win
