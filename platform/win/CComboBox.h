#pragma once
// The combo box: a list of items that drops down under a selection field,
// editable (CBS_DROPDOWN: an edit of id 1001 inside) or pick-only
// (CBS_DROPDOWNLIST); keys (arrows, F4, Alt+Down, Enter, Escape), typing
// ahead, the mouse, and CBN_ notifications to the parent.
#include <string>

#include "win/CWnd.h"

class WIN_API CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int AddString(const char* text);
    int InsertString(int index, const char* text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    int GetLBText(int index, std::string& text) const;
    std::string GetLBText(int index) const;
    int GetLBTextLen(int index) const;
    int FindString(int startAfter, const char* text) const;
    int FindStringExact(int startAfter, const char* text) const;
    int SelectString(int startAfter, const char* text);
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    void ShowDropDown(BOOL show = TRUE);
    BOOL GetDroppedState() const;
    void GetDroppedControlRect(RECT* rect) const;
    int SetDroppedWidth(UINT width);
    int GetDroppedWidth() const;
    void SetHorizontalExtent(UINT extent);
    UINT GetHorizontalExtent() const;
    BOOL LimitText(int count);
    BOOL SetEditSel(int start, int end);
    DWORD GetEditSel() const;
    int SetItemHeight(int index, UINT height);
    int GetItemHeight(int index) const;
};
