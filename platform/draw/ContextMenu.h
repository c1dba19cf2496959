#pragma once
// The context menu both graph controls offer their owner: items added one by
// one, a separator added as dashes under the command id 2048, and the choice
// of an item, which only a present, enabled item that is no separator allows.
#include <string>
#include <vector>

#include "draw/wintypes.h"

namespace draw {

constexpr LONG kMenuSeparatorId = 2048;

struct MenuItem {
    std::string text;  // "\" separates submenu levels
    LONG id = 0;
    BOOL enabled = TRUE;
    BOOL checked = FALSE;
    bool IsSeparator() const { return id == kMenuSeparatorId && text.find_first_not_of('-') == std::string::npos; }
};

// The item a user's choice of the command id picks; nullptr for a missing or
// disabled item and for a separator.
inline const MenuItem* ChoosableMenuItem(const std::vector<MenuItem>& menu, LONG id) {
    for (const MenuItem& item : menu)
        if (item.id == id && item.enabled && !item.IsSeparator()) return &item;
    return nullptr;
}

}  // namespace draw
