/*
 * Keeps menus in memory as lists of items, reached through handles that are keys into one shared
 * table. The free functions and CMenu both work on a menu through its handle, and a menu remembers
 * the CMenu attached to it, so destroying the menu also empties that object. Tracking a popup lets
 * the owner update the items, takes a snapshot, gets a choice from an interactive backend or from
 * the queue of scripted answers, logs it, and then returns or posts the command. Destroying a menu
 * destroys the submenus its items hold.
 */
#include <deque>
#include <map>
#include <memory>
#include <variant>

#include "win/CMenu.h"
#include "win/WindowState.h"

using namespace win::detail;

namespace {

struct Item {
    UINT flags = 0;
    UINT id = 0;
    std::string text;
    // Null for a plain item. A popup item holds its submenu here and keeps id 0.
    HMENU sub = nullptr;
};

struct MenuData {
    std::vector<Item> items;
    // The attached CMenu, not owned; null while no object holds the menu.
    CMenu* object = nullptr;
};

struct Menus {
    std::map<std::uintptr_t, std::unique_ptr<MenuData>> all;
    // Only ever counts up, so the handle of a destroyed menu is never given to a new one and stale
    // handles simply fail the lookup.
    std::uintptr_t next = 0xA000;
    // Scripted answers: an id, a path, or nothing for dismissal.
    std::deque<std::variant<std::monostate, UINT, std::string>> script;
    std::vector<win::test::TrackedMenu> log;
};

Menus& M() {
    static Menus m;
    return m;
}

// Null for a handle that is null, unknown or already destroyed; the callers rely on this as their
// validity test. The pointer stays good while other menus come and go, because the table owns each
// menu separately.
MenuData* Data(HMENU h) {
    const auto it = M().all.find(reinterpret_cast<std::uintptr_t>(h));
    return it == M().all.end() ? nullptr : it->second.get();
}

HMENU Make() {
    const auto h = reinterpret_cast<HMENU>(M().next++);
    M().all[reinterpret_cast<std::uintptr_t>(h)] = std::make_unique<MenuData>();
    return h;
}

// The item by command (searching submenus too) or by position.
Item* Locate(HMENU h, UINT item, UINT flags) {
    MenuData* d = Data(h);
    if (!d) return nullptr;
    // A position counts in this menu only; submenus are searched just for commands.
    if (flags & MF_BYPOSITION) return item < d->items.size() ? &d->items[item] : nullptr;
    for (Item& i : d->items) {
        if (!i.sub && !(i.flags & MF_SEPARATOR) && i.id == item) return &i;
        if (i.sub)
            if (Item* found = Locate(i.sub, item, flags)) return found;
    }
    return nullptr;
}

Item MakeItem(UINT flags, UINT_PTR idOrSub, const char* text) {
    Item i;
    // MF_BYPOSITION says how the caller addressed the item and is no state of it, so it is not
    // stored.
    i.flags = flags & ~MF_BYPOSITION;
    if (flags & MF_POPUP)
        i.sub = reinterpret_cast<HMENU>(idOrSub);
    else
        i.id = static_cast<UINT>(idOrSub);
    i.text = text ? text : "";
    return i;
}

// Lets the owner grey or check the items by its update handlers.
void UpdateItems(HMENU h, CWnd* owner) {
    MenuData* d = Data(h);
    if (!d) return;
    for (Item& i : d->items) {
        if (i.sub) {
            UpdateItems(i.sub, owner);
            continue;
        }
        if (i.flags & MF_SEPARATOR) continue;
        CCmdUI ui;
        ui.m_nID = i.id;
        // Null if no CMenu is attached to this menu, as can be the case for a submenu.
        ui.m_pMenu = CMenu::FromHandle(h);
        if (!owner->OnCmdMsg(i.id, CN_UPDATE_COMMAND_UI, &ui, nullptr) || !ui.m_handled) continue;
        // The enabled state changes only if the handler set it, but the check mark below follows
        // m_check after every handled update.
        if (ui.m_bEnableChanged) i.flags = ui.m_enabled ? (i.flags & ~(MF_GRAYED | MF_DISABLED)) : (i.flags | MF_GRAYED);
        i.flags = ui.m_check ? (i.flags | MF_CHECKED) : (i.flags & ~MF_CHECKED);
        if (ui.m_textSet) i.text = ui.m_text;
    }
}

// An id of 0 stands for dismissal, so it cannot be chosen. This also rules out a popup with an
// empty submenu, which has no children but has id 0.
bool Choosable(const win::MenuEntry& e) {
    return e.children.empty() && !(e.flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED)) && e.id != 0;
}

const win::MenuEntry* ById(const std::vector<win::MenuEntry>& menu, UINT id) {
    for (const auto& e : menu) {
        // Depth first, and an unchoosable entry is passed over: if a greyed item and a later
        // enabled one share an id, the later one is found.
        if (Choosable(e) && e.id == id) return &e;
        if (const auto* found = ById(e.children, id)) return found;
    }
    return nullptr;
}

const win::MenuEntry* ByPath(const std::vector<win::MenuEntry>& menu, const std::string& path) {
    // "File\Open" is cut at 4: "File" is matched here and "Open" among its children. Texts must
    // match exactly, and the first entry with the text decides, even if the rest of the path then
    // fails.
    const std::size_t cut = path.find('\\');
    const std::string head = path.substr(0, cut);
    for (const auto& e : menu)
        if (e.text == head) {
            if (cut == std::string::npos) return Choosable(e) ? &e : nullptr;
            return ByPath(e.children, path.substr(cut + 1));
        }
    return nullptr;
}

}  // namespace

HMENU CreateMenu() { return Make(); }
HMENU CreatePopupMenu() { return Make(); }
BOOL IsMenu(HMENU menu) { return Data(menu) ? TRUE : FALSE; }

BOOL DestroyMenu(HMENU h) {
    MenuData* d = Data(h);
    if (!d) return FALSE;
    // Submenus go first, while the item list that names them still exists. The attached object is
    // then emptied, so its destructor does not destroy the menu again.
    for (const Item& i : d->items)
        if (i.sub) ::DestroyMenu(i.sub);
    if (d->object) d->object->m_hMenu = nullptr;
    M().all.erase(reinterpret_cast<std::uintptr_t>(h));
    return TRUE;
}

// With MF_POPUP the submenu passes to this menu. A CMenu holding that submenu should be detached,
// or its destructor destroys the submenu under the parent.
BOOL AppendMenu(HMENU h, UINT flags, UINT_PTR idOrSub, const char* text) {
    MenuData* d = Data(h);
    if (!d) return FALSE;
    d->items.push_back(MakeItem(flags, idOrSub, text));
    return TRUE;
}

namespace win {

// A deep copy, so later changes to the menu do not alter what was logged or shown. An unknown
// handle gives an empty list.
std::vector<MenuEntry> MenuEntries(HMENU h) {
    std::vector<MenuEntry> out;
    const MenuData* d = Data(h);
    if (!d) return out;
    for (const Item& i : d->items) {
        MenuEntry e;
        e.text = i.text;
        e.id = i.id;
        e.flags = i.flags & (MF_SEPARATOR | MF_CHECKED | MF_GRAYED | MF_DISABLED);
        if (i.sub) e.children = MenuEntries(i.sub);
        out.push_back(std::move(e));
    }
    return out;
}

namespace test {
void ScriptMenuChoice(UINT id) { M().script.emplace_back(id); }
void ScriptMenuChoice(std::string path) { M().script.emplace_back(std::move(path)); }
void ScriptMenuDismiss() { M().script.emplace_back(std::monostate{}); }
const std::vector<TrackedMenu>& MenuLog() { return M().log; }

// Drops pending answers and the log, but leaves the menus themselves alive.
void ResetMenus() {
    M().script.clear();
    M().log.clear();
}

UINT ScriptedMenuChoice(const std::vector<MenuEntry>& menu, bool& scripted) {
    scripted = !M().script.empty();
    if (!scripted) return 0;  // nobody chooses: dismissed
    // Each tracking uses up one answer. A dismissal matches neither type below and gives 0, as
    // does an answer naming a missing or greyed item; scripted tells these from an empty queue.
    const auto answer = M().script.front();
    M().script.pop_front();
    const MenuEntry* e = nullptr;
    if (const auto* id = std::get_if<UINT>(&answer)) e = ById(menu, *id);
    if (const auto* path = std::get_if<std::string>(&answer)) e = ByPath(menu, *path);
    return e ? e->id : 0;
}
}  // namespace test

}  // namespace win

int TrackPopupMenu(HMENU h, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    if (!Data(h)) return 0;
    CWnd* target = CWnd::FromHandle(owner);
    // The owner hears of the popup before its items are updated, so it can still rebuild the menu.
    // Both must precede the snapshot, or the changes would not show.
    if (target && !(flags & TPM_NONOTIFY)) {
        ::SendMessage(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(h), 0);
        UpdateItems(h, target);
    }
    const std::vector<win::MenuEntry> entries = win::MenuEntries(h);
    win::Backend& backend = win::CurrentBackend();
    bool scripted = false;
    UINT chosen = 0;
    if (backend.Interactive()) {
        chosen = backend.TrackMenu(entries, POINT{x, y}, owner);
        // The backend's answer counts only if it names a choosable entry of the snapshot.
        if (!ById(entries, chosen)) chosen = 0;
    } else {
        chosen = win::test::ScriptedMenuChoice(entries, scripted);
    }
    M().log.push_back({entries, POINT{x, y}, owner, flags, chosen, scripted});
    // For a chosen id 101, TPM_RETURNCMD returns 101 and posts nothing; otherwise WM_COMMAND with
    // 101 is queued, if the owner still exists, and the result is TRUE.
    if (flags & TPM_RETURNCMD) return static_cast<int>(chosen);
    if (chosen && Find(owner)) ::PostMessage(owner, WM_COMMAND, chosen, 0);
    return chosen ? TRUE : FALSE;
}

// --- CMenu --------------------------------------------------------------------------------------------

CMenu::~CMenu() { DestroyMenu(); }

CMenu* CMenu::FromHandle(HMENU menu) {
    MenuData* d = Data(menu);
    return d ? d->object : nullptr;
}

BOOL CMenu::CreateMenu() { return Attach(::CreateMenu()); }
BOOL CMenu::CreatePopupMenu() { return Attach(::CreatePopupMenu()); }

BOOL CMenu::DestroyMenu() {
    if (!m_hMenu) return FALSE;
    const HMENU h = m_hMenu;
    m_hMenu = nullptr;
    return ::DestroyMenu(h);
}

// Refuses if this object already has a menu or the handle is unknown. On success the object owns
// the menu, and its destructor destroys it.
BOOL CMenu::Attach(HMENU menu) {
    MenuData* d = Data(menu);
    if (m_hMenu || !d) return FALSE;
    m_hMenu = menu;
    d->object = this;
    return TRUE;
}

HMENU CMenu::Detach() {
    const HMENU h = m_hMenu;
    // Another CMenu may have attached to the same menu since; its link is left alone. The caller
    // now owns the returned handle.
    if (MenuData* d = Data(h); d && d->object == this) d->object = nullptr;
    m_hMenu = nullptr;
    return h;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrSub, const char* text) { return ::AppendMenu(m_hMenu, flags, idOrSub, text); }

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR idOrSub, const char* text) {
    MenuData* d = Data(m_hMenu);
    if (!d) return FALSE;
    std::size_t at = d->items.size();
    if (flags & MF_BYPOSITION) {
        // Position -1 or one past the end appends: 9 in a menu of three items inserts at 3.
        at = position == static_cast<UINT>(-1) ? d->items.size() : std::min<std::size_t>(position, d->items.size());
    } else {
        // By command only this menu's own items are searched, the last match wins, and without a
        // match the item is appended.
        for (std::size_t i = 0; i < d->items.size(); ++i)
            if (d->items[i].id == position) at = i;
    }
    d->items.insert(d->items.begin() + static_cast<std::ptrdiff_t>(at), MakeItem(flags, idOrSub, text));
    return TRUE;
}

// Replaces the whole item, so a check or grey state not repeated in flags is lost.
BOOL CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR idOrSub, const char* text) {
    Item* i = Locate(m_hMenu, position, flags);
    if (!i) return FALSE;
    *i = MakeItem(flags, idOrSub, text);
    return TRUE;
}

// Takes out the first match only. A removed popup's submenu stays alive for the caller, unlike in
// DeleteMenu.
BOOL CMenu::RemoveMenu(UINT position, UINT flags) {
    MenuData* d = Data(m_hMenu);
    if (!d) return FALSE;
    for (std::size_t k = 0; k < d->items.size(); ++k)
        if (((flags & MF_BYPOSITION) && k == position) || (!(flags & MF_BYPOSITION) && d->items[k].id == position &&
                                                          !d->items[k].sub)) {
            d->items.erase(d->items.begin() + static_cast<std::ptrdiff_t>(k));
            return TRUE;
        }
    return FALSE;
}

BOOL CMenu::DeleteMenu(UINT position, UINT flags) {
    MenuData* d = Data(m_hMenu);
    if (!d) return FALSE;
    // The submenu is destroyed before the removal, since the item holds its only handle here.
    if ((flags & MF_BYPOSITION) && position < d->items.size() && d->items[position].sub)
        ::DestroyMenu(d->items[position].sub);
    return RemoveMenu(position, flags);
}

UINT CMenu::CheckMenuItem(UINT item, UINT check) {
    // The check argument carries both the new state and whether item is a position. The result is
    // the old state, or -1 if there is no such item.
    Item* i = Locate(m_hMenu, item, check);
    if (!i) return static_cast<UINT>(-1);
    const UINT old = i->flags & MF_CHECKED;
    i->flags = (check & MF_CHECKED) ? (i->flags | MF_CHECKED) : (i->flags & ~MF_CHECKED);
    return old;
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable) {
    Item* i = Locate(m_hMenu, item, enable);
    if (!i) return static_cast<UINT>(-1);
    const UINT old = i->flags & (MF_GRAYED | MF_DISABLED);
    // MF_ENABLED is 0, so passing it just clears both bits.
    i->flags = (i->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return old;
}

int CMenu::GetMenuItemCount() const {
    const MenuData* d = Data(m_hMenu);
    return d ? static_cast<int>(d->items.size()) : -1;
}

UINT CMenu::GetMenuItemID(int position) const {
    const MenuData* d = Data(m_hMenu);
    if (!d || position < 0 || position >= static_cast<int>(d->items.size())) return static_cast<UINT>(-1);
    const Item& i = d->items[static_cast<std::size_t>(position)];
    // A popup answers -1 like a bad position, while a separator answers 0.
    if (i.sub) return static_cast<UINT>(-1);
    return (i.flags & MF_SEPARATOR) ? 0 : i.id;
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const {
    Item* i = Locate(m_hMenu, item, flags);
    if (!i) return static_cast<UINT>(-1);
    return (i->flags & (MF_CHECKED | MF_GRAYED | MF_DISABLED | MF_SEPARATOR)) | (i->sub ? MF_POPUP : 0);
}

int CMenu::GetMenuString(UINT item, std::string& text, UINT flags) const {
    Item* i = Locate(m_hMenu, item, flags);
    // A missing item and one without text both give an empty string and 0.
    text = i ? i->text : std::string();
    return static_cast<int>(text.size());
}

CMenu* CMenu::GetSubMenu(int position) const {
    const MenuData* d = Data(m_hMenu);
    if (!d || position < 0 || position >= static_cast<int>(d->items.size())) return nullptr;
    const HMENU sub = d->items[static_cast<std::size_t>(position)].sub;
    MenuData* s = Data(sub);
    if (!s) return nullptr;
    if (!s->object) {
        // A wrapper that lives as long as the submenu, as the framework's temporary one.
        static std::map<std::uintptr_t, std::unique_ptr<CMenu>> wrappers;
        auto& w = wrappers[reinterpret_cast<std::uintptr_t>(sub)];
        // Attached by hand and recorded in the submenu, so the next call returns the same object.
        // Destroying the submenu empties the wrapper.
        w = std::make_unique<CMenu>();
        w->m_hMenu = sub;
        s->object = w.get();
    }
    return s->object;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const RECT* rect) {
    return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner ? owner->m_hWnd : nullptr, rect);
}
