#pragma once
// What the kit's tests give their dialogs as a module would: a data object
// that checks nothing and draws nothing, a blank child page on a template of
// its own; and a click on a tab as a person makes it.
#include <string>
#include <vector>

#include "basedata/CBaseData.h"
#include "win/CTabCtrl.h"
#include "win/CWnd.h"
#include "win/DialogBuilder.h"
#include "win/Input.h"

class CKitData : public CBaseData {
public:
    bool CheckInput(std::vector<std::string>&, int) override { return true; }
};

template <UINT Idd>
class CKitPage : public CDialog {
public:
    CKitPage() : CDialog(Idd) {
        if (win::FindDialogTemplate(Idd)) return;
        win::DialogBuilder("", 100, 50).Style(WS_CHILD | DS_CONTROL | DS_SETFONT).Register(Idd);
    }
};

inline void ClickTab(CTabCtrl& tab, int index) {
    CRect r;
    tab.GetItemRect(index, &r);
    win::test::Click(tab.m_hWnd, r.CenterPoint());
}
