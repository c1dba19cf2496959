#pragma once
// The file dialog through which the editor page inserts another position's
// calculation document: beside the files a read-only preview of the chosen
// position's document, in which the user may select the part to import. On
// "Importieren" that part, or the whole document after its input values
// were asked for, goes to the clipboard, from where the page pastes it.
#include <string>

#include "qvdom/qvdom.h"
#include "ui/editor/CuVEXRichEditCtrl.h"
#include "win/CFileDialog.h"

class CuVEXSubDlg;

class CuVEXDlgImportDoc : public CFileDialog {
    DECLARE_DYNAMIC(CuVEXDlgImportDoc)
public:
    static constexpr UINT kPreview = 4677;
    CuVEXDlgImportDoc(BOOL bOpenFileDialog, const char* defExt = nullptr, const char* fileName = nullptr,
                      DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                      CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnFileNameChange() override;
    BOOL OnFileNameOK() override;

    // The element that holds a position's calculation document: "uVEX"
    // below "input", or "input" itself for a position of the calculation-
    // document module saved below version 2.099; 0 when there is none.
    static QVDOMHANDLE FindDocumentElement(QVDOMHANDLE doc);

    std::string chosenPath;
    CuVEXRichEditCtrl preview;
    int selectOnly = 0;
    CuVEXSubDlg* page = nullptr;
    // The accepted file's document went to the clipboard (a file without one copies nothing).
    BOOL copied = FALSE;
};
