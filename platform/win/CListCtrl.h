#pragma once
// The list view in report style: a header of columns and rows of items, each
// with its text, its sub-items' texts in the further columns, an image of the
// small image list and a data word. Items are selected and focused by mouse
// and keys (one at a time with LVS_SINGLESEL); the parent hears of state
// changes (LVN_ITEMCHANGING, which it may refuse, and LVN_ITEMCHANGED),
// clicks and double clicks (NM_CLICK, NM_DBLCLK, NM_RCLICK, LVN_ITEMACTIVATE),
// Enter (NM_RETURN), keys (LVN_KEYDOWN), header clicks (LVN_COLUMNCLICK) and
// inserted and deleted items. The icon, small-icon and list views are shown
// as the report view; columns are not dragged or sized with the mouse.
#include <string>

#include "win/CWnd.h"

class CImageList;

class WIN_API CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // --- columns -----------------------------------------------------------------
    // Returns the new column's index, -1 on failure. A column without a
    // sub-item index shows the sub-item of its position; without a width it
    // is as wide as its heading.
    int InsertColumn(int column, const LVCOLUMN* info);
    int InsertColumn(int column, const char* heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
    BOOL DeleteColumn(int column);
    BOOL GetColumn(int column, LVCOLUMN* info) const;
    BOOL SetColumn(int column, const LVCOLUMN* info);
    int GetColumnWidth(int column) const;
    BOOL SetColumnWidth(int column, int width);
    // The number of columns (MFC asks GetHeaderCtrl()->GetItemCount()).
    int GetColumnCount() const;

    // --- items ---------------------------------------------------------------------
    int GetItemCount() const;
    // Returns the new item's index, -1 on failure.
    int InsertItem(const LVITEM* item);
    int InsertItem(int index, const char* text);
    int InsertItem(int index, const char* text, int image);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    BOOL GetItem(LVITEM* item) const;
    BOOL SetItem(const LVITEM* item);
    std::string GetItemText(int index, int subItem) const;
    BOOL SetItemText(int index, int subItem, const char* text);
    DWORD_PTR GetItemData(int index) const;
    BOOL SetItemData(int index, DWORD_PTR data);

    // --- selection and focus -------------------------------------------------------------
    UINT GetItemState(int index, UINT mask) const;
    // index -1: every item.
    BOOL SetItemState(int index, UINT state, UINT mask);
    // The next item after start (-1: from the first) with the LVNI_ flags; -1 for none.
    int GetNextItem(int start, int flags) const;
    UINT GetSelectedCount() const;
    int GetSelectionMark() const;
    int SetSelectionMark(int index);

    // --- look and place ------------------------------------------------------------------
    CImageList* SetImageList(CImageList* list, int kind);
    CImageList* GetImageList(int kind) const;
    DWORD SetExtendedStyle(DWORD styles);  // returns the previous ones
    DWORD GetExtendedStyle() const;
    BOOL SetBkColor(COLORREF colour);
    COLORREF GetBkColor() const;
    BOOL EnsureVisible(int index, BOOL partialOk);
    int GetTopIndex() const;
    int GetCountPerPage() const;
    // code: LVIR_BOUNDS (the whole row), LVIR_ICON, LVIR_LABEL (the first column's text).
    BOOL GetItemRect(int index, RECT* rect, UINT code) const;
    int HitTest(CPoint point, UINT* flags = nullptr) const;
    int HitTest(LVHITTESTINFO* info) const;
    // Also fills the column (iSubItem) under the point.
    int SubItemHitTest(LVHITTESTINFO* info);
};
