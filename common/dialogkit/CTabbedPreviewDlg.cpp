/*
 * Runs a preview whose three views share one rectangle, so that only the selected one is seen.
 * OnInitDialog attaches the two graph views, creates the document view and fills the tabs;
 * afterwards a click, through OnNotify, and SelectPage both end in ShowCurrentPage. That method
 * keeps no state of its own: it passes the current selection and the module's current data object
 * to PreviewLayout. The template has to be registered before the dialog is created.
 */
#include "dialogkit/CTabbedPreviewDlg.h"

#include "graph2d/Control.h"
#include "graph3d/Control.h"
#include "lingora/lingora.h"

IMPLEMENT_DYNAMIC(CTabbedPreviewDlg, CDialog)

namespace {

constexpr const char* kSection = "QVI Eingabe";

}  // namespace

CTabbedPreviewDlg::CTabbedPreviewDlg(const Texts& texts, CWnd* parent) : CDialog(IDD, parent), m_texts(texts) {}

void CTabbedPreviewDlg::RegisterTemplate(int cx, int cy) {
    if (win::FindDialogTemplate(IDD)) return;
    // The graph window classes must exist before a dialog is created from this template, as two of
    // its controls are of these classes.
    graph2d::RegisterWindowClass();
    graph3d::RegisterWindowClass();
    win::DialogTemplate t;
    t.cx = cx;
    t.cy = cy;
    t.style = WS_CHILD | DS_CONTROL | DS_SETFONT;
    t.fontFace = "MS Sans Serif";
    // For 300 by 200 units both views get 284 by 170 at (8, 22), inside a tab control of 292 by
    // 192 at (4, 4).
    t.items = {
        // The views above the tab control that covers the dialog.
        win::Control("", kView2DId, graph2d::kClassId, 0, 8, 22, cx - 16, cy - 30),
        win::Control("", kView3DId, graph3d::kClassId, 0, 8, 22, cx - 16, cy - 30),
        win::Control("", kTabId, "SysTabControl32", WS_TABSTOP, 4, 4, cx - 8, cy - 8),
    };
    win::RegisterDialogTemplate(AfxGetResourceHandle(), IDD, std::move(t));
}

void CTabbedPreviewDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kTabId, m_tab);
    DDX_Control(dx, kView2DId, m_view2D);
    DDX_Control(dx, kView3DId, m_view3D);
}

BOOL CTabbedPreviewDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate(kSection, m_texts.dictionary, m_texts.context, m_hWnd);
    CRect place;
    m_view3D.GetWindowRect(&place);
    // GetWindowRect answers in screen coordinates, but a child window is placed in its parent's
    // client coordinates.
    ScreenToClient(&place);
    m_rtf.Create(WS_TABSTOP, place, this, kRtfId);
    ::SetWindowPos(m_rtf.m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    for (int i = 0; i < 3; ++i)
        m_tab.InsertItem(i, LINGORA_Translate(kSection, m_texts.dictionary, m_texts.context, m_texts.tabs[i]).c_str());
    m_tab.SetCurSel(kTab2D);
    // The module's hook runs before the first page is shown, so whatever it sets up on the views
    // is in place by then.
    OnViewsCreated();
    ShowCurrentPage();
    RecalcLayout();
    return TRUE;
}

BOOL CTabbedPreviewDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->idFrom == static_cast<UINT_PTR>(kTabId) && header->code == TCN_SELCHANGE) {
        ShowCurrentPage();
        if (result) *result = 0;
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

void CTabbedPreviewDlg::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    RecalcLayout();
}

void CTabbedPreviewDlg::OnDestroy() {
    // Unlinking comes first, while the view windows still exist. A module's destructor may call
    // Unlink again, so it must bear a second call.
    Unlink();
    CDialog::OnDestroy();
}

void CTabbedPreviewDlg::ShowCurrentPage() {
    if (!m_tab.m_hWnd) return;
    PreviewLayout::ShowPage(m_tab.GetCurSel(), m_view2D, m_view3D, m_rtf, ShownData());
}

void CTabbedPreviewDlg::SelectPage(int tab) {
    if (!m_tab.m_hWnd) return;
    // Selecting a tab from code sends no TCN_SELCHANGE, so the page has to be switched explicitly.
    m_tab.SetCurSel(tab);
    ShowCurrentPage();
}

void CTabbedPreviewDlg::RecalcLayout() { m_layout.Recalc(*this, m_tab, m_view2D, m_view3D, m_rtf); }
