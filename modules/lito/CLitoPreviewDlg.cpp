#include "lito/CLitoPreviewDlg.h"

#include "graph2d/Control.h"
#include "graph3d/Control.h"
#include "lingora/lingora.h"
#include "lito/CLitoData.h"

IMPLEMENT_DYNAMIC(CLitoPreviewDlg, CDialog)

namespace {

constexpr const char* kContext = "CLitoPreviewDlg";

void registerTemplate() {
    if (win::FindDialogTemplate(CLitoPreviewDlg::IDD)) return;
    graph2d::RegisterWindowClass();
    graph3d::RegisterWindowClass();
    using P = CLitoPreviewDlg;
    win::DialogTemplate t;
    t.cx = 336;
    t.cy = 196;
    t.style = WS_CHILD | DS_CONTROL | DS_SETFONT;
    t.fontFace = "MS Sans Serif";
    t.items = {
        // The views above the tab control that covers the dialog.
        win::Control("", P::kView2DId, graph2d::kClassId, 0, 8, 22, 320, 166),
        win::Control("", P::kView3DId, graph3d::kClassId, 0, 8, 22, 320, 166),
        win::Control("", P::kTabId, "SysTabControl32", WS_TABSTOP, 4, 4, 328, 188),
    };
    win::RegisterDialogTemplate(AfxGetResourceHandle(), CLitoPreviewDlg::IDD, std::move(t));
}

}  // namespace

CLitoPreviewDlg::CLitoPreviewDlg(CWnd* parent) : CDialog(IDD, parent) { registerTemplate(); }

CLitoPreviewDlg::~CLitoPreviewDlg() { Unlink(); }

void CLitoPreviewDlg::Unlink() {
    if (m_pData && m_pData->m_pPreviewDlg == this) m_pData->m_pPreviewDlg = nullptr;
    m_pData = nullptr;
}

void CLitoPreviewDlg::Link(CLitoData* data) {
    Unlink();
    m_pData = data;
    if (data) data->m_pPreviewDlg = this;
}

void CLitoPreviewDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kTabId, m_tab);
    DDX_Control(dx, kView2DId, m_view2D);
    DDX_Control(dx, kView3DId, m_view3D);
}

BOOL CLitoPreviewDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_lito", kContext, m_hWnd);
    CRect place;
    m_view3D.GetWindowRect(&place);
    ScreenToClient(&place);
    m_rtf.Create(WS_TABSTOP, place, this, kRtfId);
    ::SetWindowPos(m_rtf.m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    const char* tabs[] = {"2D - Ansicht", "3D - Ansicht", "Vorschau Ausgabe"};
    for (int i = 0; i < 3; ++i)
        m_tab.InsertItem(i, LINGORA_Translate("QVI Eingabe", "kostra_i_lito", kContext, tabs[i]).c_str());
    SelectPage(kTab2D);
    RecalcLayout();
    return TRUE;
}

BOOL CLitoPreviewDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->idFrom == static_cast<UINT_PTR>(kTabId) && header->code == TCN_SELCHANGE) {
        ShowCurrentPage();
        if (result) *result = 0;
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

void CLitoPreviewDlg::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    RecalcLayout();
}

void CLitoPreviewDlg::OnDestroy() {
    Unlink();
    CDialog::OnDestroy();
}

void CLitoPreviewDlg::ShowCurrentPage() {
    if (!m_tab.m_hWnd) return;
    PreviewLayout::ShowPage(m_tab.GetCurSel(), m_view2D, m_view3D, m_rtf, m_pData);
}

void CLitoPreviewDlg::SelectPage(int tab) {
    if (!m_tab.m_hWnd) return;
    m_tab.SetCurSel(tab);
    ShowCurrentPage();
}

void CLitoPreviewDlg::RecalcLayout() { m_layout.Recalc(*this, m_tab, m_view2D, m_view3D, m_rtf); }
