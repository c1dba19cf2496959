#pragma once
// The input pages of the watertight-concrete dialog that are shells as yet:
// control values (dialog 26005), system (26001) and loads (26012). Each is
// its template with a frame and a line saying that the page is not built;
// ExchangeData exchanges nothing. Placeholders: their controls and their
// exchange with the data object are not built (README).
#include "win/CDialog.h"

class CLitoData;

class CLitoPageShell : public CDialog {
    DECLARE_DYNAMIC(CLitoPageShell)
public:
    CLitoPageShell(UINT templateId, const char* title);

    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    // Controls to the data (TRUE) or back (FALSE): nothing yet.
    void ExchangeData(BOOL save);

    CLitoData* m_pData = nullptr;  // the main dialog's; not owned
};

class CLitoSteuerDlg : public CLitoPageShell {
public:
    static constexpr UINT IDD = 26005;
    CLitoSteuerDlg() : CLitoPageShell(IDD, "Steuerwerte") {}
};

class CLitoSysDlg : public CLitoPageShell {
public:
    static constexpr UINT IDD = 26001;
    CLitoSysDlg() : CLitoPageShell(IDD, "System") {}
};

class CLitoLastDlg : public CLitoPageShell {
public:
    static constexpr UINT IDD = 26012;
    CLitoLastDlg() : CLitoPageShell(IDD, "Belastung") {}
};
