/*
 * Shows a position's variables either in the variable grid or in the editor page, which share one
 * place on the dialog. The setting "buVEX" decides which of the two UpdatePage exchanges and
 * shows. SetData binds both to the same data object, and OnInitDialog creates the editor page and
 * gives it two callbacks that run the value takeover dialogs on that object.
 */
#include "dialogs/CDlgVarDef.h"

#include "basedata/CBaseData.h"
#include "dialogs/CDlgImportVal.h"
#include "dialogs/CDlgSimpleImportVal.h"
#include "frame/CRegSettings.h"
#include "lingora/lingora.h"
#include "win/DialogBuilder.h"

IMPLEMENT_DYNAMIC(CDlgVarDef, CDialog)

namespace {

void registerTemplate() {
    if (win::FindDialogTemplate(CDlgVarDef::IDD)) return;
    win::DialogTemplate t = win::DialogBuilder::Page(432, 124).Build();
    t.items = {win::Control("", CDlgVarDef::kGridId, "MFCGridCtrl", WS_TABSTOP, 5, 5, 420, 115)};
    win::RegisterDialogTemplate(AfxGetResourceHandle(), CDlgVarDef::IDD, std::move(t));
}

}  // namespace

bool IsCalculationDocumentOn() {
    int on = 0;
    g_RegSettings.GetRegInt("", "buVEX", on, 0);
    // Any value but 0 counts as on. The setting is asked for at each call, so callers that need
    // one consistent answer keep it in a local.
    return on != 0;
}

CDlgVarDef::CDlgVarDef(CWnd* parent) : CDialog(IDD, parent) { registerTemplate(); }

CDlgVarDef::~CDlgVarDef() = default;

void CDlgVarDef::SetData(CBaseData* d) {
    data = d;
    grid.data = d;
    // The editor page gets the address of a member of the data object, so the object must outlive
    // the binding; a null object unbinds grid and editor page.
    editorPage.data = d ? &d->m_uVEXData : nullptr;
    if (d) d->m_uVEXData.m_pPage = &editorPage;
}

BOOL CDlgVarDef::UpdatePage(BOOL save) {
    // Asked once, so that the exchange and the switch of visibility below follow the same answer.
    const bool document = IsCalculationDocumentOn();
    if (document) {
        if (editorPage.m_hWnd) editorPage.ExchangeData(save);
    } else {
        grid.ExchangeData(save);
    }
    if (!save) {
        if (grid.m_hWnd) grid.ShowWindow(document ? SW_HIDE : SW_SHOW);
        if (editorPage.m_hWnd) editorPage.ShowWindow(document ? SW_SHOW : SW_HIDE);
    }
    return UpdateData(save);
}

BOOL CDlgVarDef::OnInitDialog() {
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_common", "DlgVarDef", m_hWnd);
    // The base call above has attached the grid to its control through DoDataExchange; before that
    // there is no window to set up.
    grid.InitGrid();
    editorPage.Create(CuVEXSubDlg::IDD, this);
    // the editor's value takeover runs the two takeover dialogs on the position
    editorPage.valueTakeoverDialog = [this](CWnd* parent) {
        // The callback reads data when it runs, not when it is installed, so SetData may come
        // before or after this method.
        if (!data) return FALSE;
        CDlgImportVal dlg(parent);
        dlg.data = data;
        return dlg.DoModal() == IDOK ? TRUE : FALSE;
    };
    editorPage.singleValueDialog = [this](CWnd* parent, std::string& variableName) {
        if (!data) return FALSE;
        CDlgSimpleImportVal dlg(parent);
        if (dlg.DoModal() != IDOK) return FALSE;
        // The name is the one the dialog's OnOK made for the import, not the exported name, so it
        // matches the entry AddValueTo creates.
        variableName = dlg.picked.varName;
        dlg.AddValueTo(*data);
        return TRUE;
    };
    return TRUE;
}

void CDlgVarDef::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kGridId, grid);
}

void CDlgVarDef::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    if (!m_hWnd) return;
    // Size messages can arrive before both children exist. They are registered once, on the first
    // call that finds both windows; the count of 0 prevents a second registration.
    if (resizer.GetCount() == 0 && grid.m_hWnd && editorPage.m_hWnd) {
        resizer.Add(grid.m_hWnd, 0, 0, 100, 100, 5, 5, -5, -5);
        resizer.Add(editorPage.m_hWnd, 0, 0, 100, 100, 5, 1, -5, -5);
    }
    CRect client;
    GetClientRect(&client);
    resizer.Resize(client);
    if (grid.m_hWnd) grid.AdjustLayout();
}

void CDlgVarDef::OnShowWindow(BOOL show, UINT status) {
    CDialog::OnShowWindow(show, status);
    if (IsCalculationDocumentOn() && editorPage.m_hWnd) editorPage.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CDlgVarDef::OnDestroy() {
    if (grid.m_hWnd) grid.DestroyWindow();
    if (editorPage.m_hWnd) editorPage.DestroyWindow();
    CDialog::OnDestroy();
}
