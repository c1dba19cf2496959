#pragma once
// The document settings and macro dialogs of the editor page: the user's
// settings of the formula engine and of the takeover protocol with the
// document's first page number, and the two macro files with the
// document's own VBScript functions.
#include <cstdint>
#include <string>

#include "calcdoc/CuVEXSubData.h"
#include "win/CDialog.h"

class CuVEXDlgSettings : public CDialog {
    DECLARE_DYNAMIC(CuVEXDlgSettings)
public:
    static constexpr UINT IDD = 103;
    CuVEXDlgSettings(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    int bGenErrors = 0;            // "bGenErrors"
    int bVariableOverwritten = 0;  // "bVariableOverwritten"
    int bUnknownVar = 0;           // "bUnknownVar"
    int ltCmd = 0;                 // "ltCmd"
    int ltHide = 0;                // "ltHide"
    int firstPage = 0;             // the document's first page number
    int bDocumentMacros = 0;       // "bDocumentMacros": a page's own macro functions are loaded

private:
    void EnableDependents();
};

class CuVEXDlgVBS : public CDialog {
    DECLARE_DYNAMIC(CuVEXDlgVBS)
public:
    static constexpr UINT IDD = 104;
    CuVEXDlgVBS(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    std::string sharedMacroFile;  // edit 1009, read-only
    std::string userMacroFile;    // edit 1010
    std::string vbScript;         // the document's own functions
    std::int64_t session = 0;     // the document's macro session
};

void RegisterSettingsDialogResources();
