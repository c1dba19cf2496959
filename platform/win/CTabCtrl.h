#pragma once
// The tab control: a row of tabs with texts, images and data words; a click
// or the arrow keys select a tab, asking the parent first (TCN_SELCHANGING,
// which it may refuse) and telling it after (TCN_SELCHANGE); TCM_SETCURSEL
// selects without telling.
#include <string>

#include "win/CWnd.h"

class CImageList;

class WIN_API CTabCtrl : public CWnd {
    DECLARE_DYNAMIC(CTabCtrl)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    LONG InsertItem(int index, const char* text);
    LONG InsertItem(int index, const char* text, int image);
    LONG InsertItem(int index, TCITEM* item);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL GetItem(int index, TCITEM* item) const;
    BOOL SetItem(int index, TCITEM* item);
    std::string GetItemText(int index) const;
    int GetCurSel() const;
    int SetCurSel(int index);  // returns the previous selection
    int GetCurFocus() const;
    void SetCurFocus(int index);
    BOOL GetItemRect(int index, RECT* rect) const;
    int HitTest(TCHITTESTINFO* info) const;
    // TRUE: from a display area to the window around it; FALSE: the other way.
    void AdjustRect(BOOL larger, RECT* rect);
    int GetRowCount() const;
    CImageList* SetImageList(CImageList* list);
    CImageList* GetImageList() const;
};
