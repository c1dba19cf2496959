#pragma once
// The small modeless window of the 2D preview page for typing the
// coordinates of a point, globally or as a difference to the last point,
// and handing them to the page with "Setzen". It reappears where the
// engineer left it: its screen position is kept in the registry.
#include <string>

#include "win/CWnd.h"

class CRovaPreviewDlg2D;

class CRovaDlgCoord : public CDialog {
    DECLARE_DYNAMIC(CRovaDlgCoord)
public:
    static constexpr UINT IDD = 9051;
    enum { kX = 22183, kY = 22182, kGlobal = 22184, kDelta = 22185, kSet = 22156 };
    // The registry subkey and values of the window position (screen pixels).
    static constexpr const char* kRegKey = "QV-ROVA\\DlgCoord";

    CRovaDlgCoord();
    ~CRovaDlgCoord() override;

    BOOL OnInitDialog() override;
    // Keeps the window's top-left screen position, then destroys it.
    BOOL DestroyWindow() override;
    // Enter and Escape do not close the window.
    void OnOK() override {}
    void OnCancel() override {}
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // "Setzen": both texts read as numbers (a decimal comma allowed) and
    // handed to the owner with the mode; a text that is no number is named
    // in a message and nothing is handed over.
    void OnSet();

    std::string m_strX;
    std::string m_strY;
    int m_nMode = -1;  // 0 "Global", 1 "Delta"
    CRovaPreviewDlg2D* m_pOwner = nullptr;
};
