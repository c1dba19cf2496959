/*
 * Keeps the items as a tree with one level for each path part and turns it into a native menu anew
 * for each tracking call.
 */
#include "windowhelpers/CMenuCreator.h"

#include "win/CMenu.h"
#include "win/winuser.h"

void CMenuCreator::AddItem(const char* path, int id, BOOL bSeparator, BOOL bChecked) {
    if (!path || !*path) return;
    const std::string full(path);
    std::vector<std::unique_ptr<CEntry>>* level = &m_entries;
    CEntry* parent = nullptr;
    size_t begin = 0;
    // "Lasten\Eigengewicht\anzeigen" takes three rounds: the first two find or create a level and
    // step into its children, the third handles the leaf and returns.
    for (;;) {
        const size_t cut = full.find('\\', begin);
        const bool last = cut == std::string::npos;
        const std::string text = full.substr(begin, last ? std::string::npos : cut - begin);
        CEntry* found = nullptr;
        for (const auto& entry : *level) {
            // Separators are matched by text too, so two in the same submenu need different texts.
            if (entry->text == text) {
                found = entry.get();
                break;
            }
        }
        if (!found) {
            auto entry = std::make_unique<CEntry>();
            entry->text = text;
            entry->parent = parent;
            if (last) {
                entry->id = id;
                entry->flags = (bSeparator ? MF_SEPARATOR : 0u) | (bChecked ? MF_CHECKED : 0u);
            }
            found = entry.get();
            level->push_back(std::move(entry));
        }
        if (last) return;
        parent = found;
        level = &found->children;
        begin = cut + 1;
    }
}

namespace {

// Appends the entries of one level to the menu; submenus belong to it.
void AppendEntries(HMENU menu, const std::vector<std::unique_ptr<CMenuCreator::CEntry>>& entries) {
    for (const auto& entry : entries) {
        // An entry with children becomes a submenu whatever id and flags it was given as a leaf.
        if (!entry->children.empty()) {
            HMENU sub = CreatePopupMenu();
            AppendEntries(sub, entry->children);
            AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), entry->text.c_str());
        } else if (entry->flags & MF_SEPARATOR) {
            AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
        } else {
            // Going through UINT keeps a negative id from being sign-extended to 64 bits.
            AppendMenu(menu, MF_STRING | entry->flags, static_cast<UINT_PTR>(static_cast<UINT>(entry->id)),
                       entry->text.c_str());
        }
    }
}

}  // namespace

int CMenuCreator::TrackMenu(int x, int y, HWND owner) {
    HMENU menu = CreatePopupMenu();
    if (!menu) return 0;
    AppendEntries(menu, m_entries);
    // The flags return the id directly instead of sending the owner a command, so an item with id
    // 0 looks like a dismissed menu.
    const int chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY, x, y, 0, owner, nullptr);
    DestroyMenu(menu);  // with its submenus
    return chosen;
}
