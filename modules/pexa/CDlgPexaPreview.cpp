#include "pexa/CDlgPexaPreview.h"

#include "graph2d/Control.h"
#include "graph3d/Control.h"
#include "lingora/lingora.h"
#include "pexa/CPexaData.h"

IMPLEMENT_DYNAMIC(CDlgPexaPreview, CDialog)

namespace {

constexpr const char* kContext = "CDlgPexaPreview";

void registerTemplate() {
    if (win::FindDialogTemplate(CDlgPexaPreview::IDD)) return;
    graph2d::RegisterWindowClass();
    graph3d::RegisterWindowClass();
    using P = CDlgPexaPreview;
    win::DialogTemplate t;
    t.cx = 300;
    t.cy = 240;
    t.style = WS_CHILD | DS_CONTROL | DS_SETFONT;
    t.fontFace = "MS Sans Serif";
    t.items = {
        // The views above the tab control.
        win::Control("", P::kView2DId, graph2d::kClassId, 0, 8, 22, 284, 210),
        win::Control("", P::kView3DId, graph3d::kClassId, 0, 8, 22, 284, 210),
        win::Control("", P::kTabId, "SysTabControl32", WS_TABSTOP, 4, 4, 292, 232),
    };
    win::RegisterDialogTemplate(AfxGetResourceHandle(), CDlgPexaPreview::IDD, std::move(t));
}

void rectOf(CWnd& parent, CWnd& child, CRect& r) {
    child.GetWindowRect(&r);
    parent.ScreenToClient(&r);
}

}  // namespace

CDlgPexaPreview::CDlgPexaPreview(CWnd* parent) : CDialog(IDD, parent) { registerTemplate(); }

CDlgPexaPreview::~CDlgPexaPreview() { Unlink(); }

void CDlgPexaPreview::Unlink() {
    if (!m_pData) return;
    PexaCalcRecord& r = *m_pData->m_pRecord;
    if (r.pGraph2D == &m_view2D) r.pGraph2D = nullptr;
    if (r.pGraph3D == &m_view3D) r.pGraph3D = nullptr;
    if (m_pData->m_pPreview == this) m_pData->m_pPreview = nullptr;
    m_pData = nullptr;
}

void CDlgPexaPreview::Link(CPexaData* data) {
    Unlink();
    m_pData = data;
    if (!data) return;
    data->m_pPreview = this;
    if (m_view2D.m_hWnd) data->m_pRecord->pGraph2D = &m_view2D;
    if (m_view3D.m_hWnd) data->m_pRecord->pGraph3D = &m_view3D;
}

void CDlgPexaPreview::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kTabId, m_tab);
    DDX_Control(dx, kView2DId, m_view2D);
    DDX_Control(dx, kView3DId, m_view3D);
}

BOOL CDlgPexaPreview::OnInitDialog() {
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_pexa", kContext, m_hWnd);
    CRect place;
    rectOf(*this, m_view3D, place);
    m_rtf.Create(WS_TABSTOP, place, this, kRtfId);
    ::SetWindowPos(m_rtf.m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    const char* tabs[] = {"2D-Ansicht", "3D-Ansicht", "Vorschau Ausgabe"};
    for (int i = 0; i < 3; ++i)
        m_tab.InsertItem(i, LINGORA_Translate("QVI Eingabe", "kostra_i_pexa", kContext, tabs[i]).c_str());
    m_tab.SetCurSel(kTab2D);
    if (m_pData) Link(m_pData);  // the views exist now
    ShowCurrentPage();
    RecalcLayout();
    return TRUE;
}

BOOL CDlgPexaPreview::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->idFrom == static_cast<UINT_PTR>(kTabId) && header->code == TCN_SELCHANGE) {
        ShowCurrentPage();
        if (result) *result = 0;
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

void CDlgPexaPreview::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    RecalcLayout();
}

void CDlgPexaPreview::OnDestroy() {
    Unlink();
    CDialog::OnDestroy();
}

void CDlgPexaPreview::ShowCurrentPage() {
    if (!m_tab.m_hWnd) return;
    PreviewLayout::ShowPage(m_tab.GetCurSel(), m_view2D, m_view3D, m_rtf, m_pData);
}

void CDlgPexaPreview::RecalcLayout() { m_layout.Recalc(*this, m_tab, m_view2D, m_view3D, m_rtf); }
