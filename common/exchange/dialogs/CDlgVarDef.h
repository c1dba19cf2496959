#pragma once
// The variable-definition page, the first page of every module's main
// dialog: the position's variable table in the variable grid, or, with the
// setting "buVEX" on, the calculation-document editor page laid over the
// same place.
#include "dialogs/CVarDefGrid.h"
#include "windowhelpers/CResizeCtrl.h"
#include "ui/editor/CuVEXSubDlg.h"
#include "win/CWnd.h"

class CBaseData;

class CDlgVarDef : public CDialog {
    DECLARE_DYNAMIC(CDlgVarDef)
public:
    static constexpr UINT IDD = 509;
    static constexpr int kGridId = 11050;

    // Registers template 509 on first use.
    explicit CDlgVarDef(CWnd* parent = nullptr);
    ~CDlgVarDef() override;

    // Binds page, grid and editor page to the data object; the data object's
    // calculation document records the editor page.
    void SetData(CBaseData* data);
    // Exchanges the grid or, with "buVEX" on, the editor page with the data
    // object; loading shows the one and hides the other. Then the page's own
    // exchange, whose result it returns.
    BOOL UpdatePage(BOOL save);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Enter and Escape do not close the page.
    void OnOK() override {}
    void OnCancel() override {}
    void OnSize(UINT type, int cx, int cy) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

    CVarDefGrid grid;
    CuVEXSubDlg editorPage;
    CResizeCtrl resizer;
    CBaseData* data = nullptr;
};

// Whether the setting "buVEX" puts the calculation document in the place of
// the variable table.
bool IsCalculationDocumentOn();
