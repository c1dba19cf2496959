#pragma once
// A popup menu made from a list of items as the graph controls keep them
// (texts with "\" between submenu levels, separators as dashes under 2048),
// tracked at a screen point: the chosen command id, 0 when dismissed.
#include <vector>

#include "draw/ContextMenu.h"
#include "win/CWnd.h"

namespace win {

WIN_API UINT TrackItemMenu(const std::vector<draw::MenuItem>& items, HWND owner, POINT screen);

}  // namespace win
