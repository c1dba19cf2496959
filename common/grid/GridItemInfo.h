#pragma once
// What the grid and its cells tell each other and the grid's parent: the
// state bits of a cell, the item record of a cell's attributes, and the
// WM_NOTIFY records with their codes.
#include <string>

#include "grid/CCellID.h"
#include "win/CWnd.h"

namespace grid {

// State bits of a cell (GetState).
constexpr UINT kStateFocused = 0x01;
constexpr UINT kStateSelected = 0x02;
constexpr UINT kStateDropHighlighted = 0x04;
constexpr UINT kStateReadOnly = 0x08;
constexpr UINT kStateFixed = 0x10;
constexpr UINT kStateFixedRow = 0x20;
constexpr UINT kStateFixedColumn = 0x40;
constexpr UINT kStateModified = 0x80;

// Which fields of a GridItemInfo are valid.
constexpr UINT kItemText = 0x001;
constexpr UINT kItemImage = 0x002;
constexpr UINT kItemData = 0x004;
constexpr UINT kItemState = 0x008;
constexpr UINT kItemBackColour = 0x010;
constexpr UINT kItemTextColour = 0x020;
constexpr UINT kItemFormat = 0x040;
constexpr UINT kItemFont = 0x080;
constexpr UINT kItemMargin = 0x100;

// Notification codes the grid sends its parent (NMHDR::code), besides
// NM_CLICK, NM_DBLCLK and NM_RCLICK.
constexpr int kSelectionChanging = -100;
constexpr int kSelectionChanged = -101;
constexpr int kBeginEdit = -105;
constexpr int kEndEdit = -106;
constexpr int kBeginDrag = -109;
constexpr int kCacheHint = -113;
constexpr int kCellDataRequest = -150;

// The control id of a cell's in-place editor.
constexpr UINT kInPlaceEditorId = 8;

}  // namespace grid

// A cell's attributes, as the grid reads and writes them in one go.
struct GridItemInfo {
    int row = 0;
    int column = 0;
    UINT mask = 0;  // grid::kItem bits
    UINT state = 0;
    UINT format = 0;
    int image = -1;
    COLORREF backColour = CLR_DEFAULT;
    COLORREF textColour = CLR_DEFAULT;
    LPARAM data = 0;
    LOGFONT font;
    UINT margin = 0;
    std::string text;
};

// The record of an editor's end of editing and of a cell-data request.
struct GridNotifyInfo {
    NMHDR hdr;
    GridItemInfo item;
};

// The record of the grid's own notifications: the cell concerned, -1 for none.
struct GridCellNotify {
    NMHDR hdr;
    int row = -1;
    int column = -1;
};

// The block of cells about to be read in callback mode; (-1, -1, -1, -1) when reading ends.
struct GridCacheHint {
    NMHDR hdr;
    CCellBlock block;
};
