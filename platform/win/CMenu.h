#pragma once
// Menus: items with texts, command ids, check marks and grey, separators and
// submenus, tracked as popup menus at a point. A tracked menu is shown by
// the screen; headless, a test's script chooses (an item by id or by the
// path of its texts) or dismisses it, and without a script it is dismissed
// (0). Every tracked menu is logged.
#include <string>
#include <vector>

#include "win/Backend.h"
#include "win/CWnd.h"

class WIN_API CMenu {
public:
    CMenu() = default;
    // Destroys a menu it holds.
    virtual ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;
    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }  // NOLINT
    static CMenu* FromHandle(HMENU menu);

    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    BOOL DestroyMenu();
    BOOL Attach(HMENU menu);
    HMENU Detach();

    // idOrSubmenu is a command id, or with MF_POPUP the HMENU of a submenu
    // (which then belongs to this menu).
    BOOL AppendMenu(UINT flags, UINT_PTR idOrSubmenu = 0, const char* text = nullptr);
    BOOL InsertMenu(UINT position, UINT flags, UINT_PTR idOrSubmenu = 0, const char* text = nullptr);
    BOOL ModifyMenu(UINT position, UINT flags, UINT_PTR idOrSubmenu = 0, const char* text = nullptr);
    BOOL RemoveMenu(UINT position, UINT flags);
    BOOL DeleteMenu(UINT position, UINT flags);
    // Each returns the state before, -1 (as UINT) for an unknown item.
    UINT CheckMenuItem(UINT item, UINT check);
    UINT EnableMenuItem(UINT item, UINT enable);
    int GetMenuItemCount() const;
    UINT GetMenuItemID(int position) const;  // -1 for a submenu, 0 for a separator
    UINT GetMenuState(UINT item, UINT flags) const;
    int GetMenuString(UINT item, std::string& text, UINT flags) const;
    CMenu* GetSubMenu(int position) const;
    // TPM_RETURNCMD: returns the chosen command (0 for none); otherwise the
    // command goes to the owner as WM_COMMAND and the result says whether one
    // was chosen. Without TPM_NONOTIFY the owner first updates the items
    // (WM_INITMENUPOPUP and its OnCmdMsg update handlers).
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const RECT* rect = nullptr);
};

WIN_API HMENU CreateMenu();
WIN_API HMENU CreatePopupMenu();
WIN_API BOOL DestroyMenu(HMENU menu);
WIN_API BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrSubmenu, const char* text);
WIN_API int TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* rect);
WIN_API BOOL IsMenu(HMENU menu);

namespace win {
// The entries of a menu as a backend shows them.
WIN_API std::vector<MenuEntry> MenuEntries(HMENU menu);
namespace test {
// The answers of the next tracked menus, first in first out: the item with
// that command id, the item at the end of a path of texts ("Schriftgröße
// (100%)\\(+) erhöhen"), or none (dismissed).
WIN_API void ScriptMenuChoice(UINT id);
WIN_API void ScriptMenuChoice(std::string path);
WIN_API void ScriptMenuDismiss();
struct TrackedMenu {
    std::vector<MenuEntry> items;
    POINT at;
    HWND owner;
    UINT flags;
    UINT chosen;  // 0: dismissed
    bool scripted;
};
WIN_API const std::vector<TrackedMenu>& MenuLog();
WIN_API void ResetMenus();
// The choice a headless screen makes for a tracked menu (the scripts above).
WIN_API UINT ScriptedMenuChoice(const std::vector<MenuEntry>& menu, bool& scripted);
}  // namespace test
}  // namespace win
