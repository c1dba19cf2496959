#pragma once
// The special-character palette of the editor page: a modeless dialog
// beside the page with one button per Greek letter and symbol of the Symbol
// font; a click inserts the character at the page's selection, its height
// raised by the points the palette's spin sets. It opens where it was last
// closed and remembers the height increase.
#include "ui/editor/CuVEXRichEditCtrl.h"
#include "win/CDialog.h"
#include "win/CSpinButtonCtrl.h"

class CuVEXSubDlg;

class CuVEXDlgSymbol : public CDialog {
    DECLARE_DYNAMIC(CuVEXDlgSymbol)
public:
    static constexpr UINT IDD = 11513;
    static constexpr UINT kFirstButton = 11570;
    static constexpr int kButtonCount = 145;

    CuVEXDlgSymbol();
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}  // Enter does not close the palette
    void OnCancel() override;
    void OnDestroy() override;

    // The character of button i (0 to 144) as text: Latin letters and the
    // codes 0xA1 to 0xFC and 0x5E of the Symbol font.
    static std::string Character(int index);

    CSpinButtonCtrl spin;
    int heightIncrease = 2;  // points
    CBtnInsertSymbol symbolButtons[kButtonCount];
    CuVEXSubDlg* page = nullptr;
};

void RegisterSymbolDialogResources();
