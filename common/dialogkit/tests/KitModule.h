#pragma once
// What the kit's tests give their dialogs as a module would: a data object
// that checks nothing and draws nothing, and a blank child page on a
// template of its own.
#include <string>
#include <vector>

#include "basedata/CBaseData.h"
#include "win/CWnd.h"

class CKitData : public CBaseData {
public:
    bool CheckInput(std::vector<std::string>&, int) override { return true; }
};

template <UINT Idd>
class CKitPage : public CDialog {
public:
    CKitPage() : CDialog(Idd) {
        if (win::FindDialogTemplate(Idd)) return;
        win::DialogTemplate t;
        t.cx = 100;
        t.cy = 50;
        t.style = WS_CHILD | DS_CONTROL | DS_SETFONT;
        win::RegisterDialogTemplate(AfxGetResourceHandle(), Idd, std::move(t));
    }
};
