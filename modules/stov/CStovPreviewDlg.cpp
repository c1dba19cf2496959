#include "stov/CStovPreviewDlg.h"

#include <string>

#include "frame/CRegSettings.h"
#include "lingora/lingora.h"
#include "stov/CStovData.h"
#include "stov/StovText.h"
#include "ui/ResultDocuments.h"

namespace {

const char* const kTips[PreviewTabs::kTabs] = {"Stov3DDlg.RTF", "Stov2DDlg.RTF", "StovRtfDlg.RTF", "StovResuDlg.RTF"};
constexpr const char* kContext = "StovPreview";

using C = CStovPreviewDlg;

void registerTemplate() {
    if (win::FindDialogTemplate(C::IDD)) return;
    win::DialogTemplate t;
    t.style = WS_CHILD | DS_SETFONT;
    t.fontFace = "MS Sans Serif";
    t.fontPointSize = 8;
    t.cx = 507;
    t.cy = 216;
    win::DialogItem area = win::LText("", C::kArea, 13, 23, 398, 181);
    area.hidden = true;
    t.items = {
        win::PushButton("bearbeiten", C::kEdit, 256, 2, 75, 11),
        win::PushButton("drucken", C::kPrint, 337, 2, 75, 11),
        win::Control("Tab1", C::kTab, WC_TABCONTROL, WS_TABSTOP, 7, 7, 493, 202),
        area,
    };
    win::RegisterDialogTemplate(AfxGetResourceHandle(), C::IDD, std::move(t));
}

}  // namespace

IMPLEMENT_DYNAMIC(CStovPreviewDlg, CDlgBaseStov)

CStovPreviewDlg::CStovPreviewDlg() : CDlgBaseStov(IDD), m_tabs(kTips) { registerTemplate(); }

CStovPreviewDlg::~CStovPreviewDlg() { forgetLinks(); }

void CStovPreviewDlg::forgetLinks() {
    if (!m_pData || m_pData->m_pPreviewDlg != this) return;
    m_pData->m_pPreviewDlg = nullptr;
    m_pData->m_pResultGraph = nullptr;
    m_pData->m_p3DHeaderGraph = nullptr;
    m_pData->m_p3DGraph = nullptr;
    for (CQuorvis2D*& graph : m_pData->m_p2DGraphs) graph = nullptr;
}

void CStovPreviewDlg::AttachData(CBaseData* data) {
    if (!data) forgetLinks();
    CDlgBaseStov::AttachData(data);
    m_page2D.AttachData(data);
    m_page3D.AttachData(data);
    m_pageRTF.AttachData(data);
    m_pageResu.AttachData(data);
}

void CStovPreviewDlg::RegisterControls() {
    if (!m_pData) return;
    m_pData->m_pResultGraph = &m_pageResu.m_view;
    m_pData->m_p3DHeaderGraph = &m_page3D.m_header;
    m_pData->m_p3DGraph = &m_page3D.m_view;
    for (int i = 0; i < 6; ++i) m_pData->m_p2DGraphs[i] = &m_page2D.m_views[i];
    m_pData->SetPreviewDlg(this);
}

void CStovPreviewDlg::DoDataExchange(CDataExchange* dx) {
    CDlgBaseStov::DoDataExchange(dx);
    DDX_Control(dx, kTab, m_tab);
    DDX_Control(dx, kPrint, m_btnPrint);
    DDX_Control(dx, kEdit, m_btnEdit);
}

BOOL CStovPreviewDlg::OnInitDialog() {
    CDlgBaseStov::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_stov", kContext, m_hWnd);
    if (CWnd* area = GetDlgItem(kArea)) area->ShowWindow(SW_HIDE);
    m_page3D.Create(CStovPreviewDlg3D::IDD, this);
    m_page2D.Create(CStovPreviewDlg2D::IDD, this);
    m_pageRTF.Create(CStovPreviewDlgRTF::IDD, this);
    m_pageResu.Create(CStovPreviewDlgResu::IDD, this);
    // The pages and the buttons lie above the tab control.
    for (CWnd* w : {static_cast<CWnd*>(&m_page3D), static_cast<CWnd*>(&m_page2D), static_cast<CWnd*>(&m_pageRTF),
                    static_cast<CWnd*>(&m_pageResu), static_cast<CWnd*>(&m_btnEdit), static_cast<CWnd*>(&m_btnPrint)})
        if (w->m_hWnd) ::SetWindowPos(w->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    const char* texts[PreviewTabs::kTabs] = {"3D - Ansicht", "2D - Ansicht", "Vorschau Ausgabe", "Ergebnis Ausgabe"};
    for (int t = 0; t < PreviewTabs::kTabs; ++t) m_tab.InsertItem(t, StovTranslate(kContext, texts[t]).c_str());
    m_tab.SetCurSel(PreviewTabs::kTab3D);
    RecalcLayout();
    ShowCurrentPage(TRUE);
    m_page3D.SetFocus();
    if (LoadBitmapResource(&m_editBitmap, kEditBitmap)) m_btnEdit.SetBitmap(m_editBitmap);
    if (LoadBitmapResource(&m_printBitmap, kPrintBitmap)) m_btnPrint.SetBitmap(m_printBitmap);
    m_btnEdit.SetWindowText(StovTranslate(kContext, "bearbeiten").c_str());
    m_btnPrint.SetWindowText(StovTranslate(kContext, "drucken").c_str());
    return TRUE;
}

int CStovPreviewDlg::SelectedTab() const { return m_tab.m_hWnd ? m_tab.GetCurSel() : -1; }

void CStovPreviewDlg::SelectTab(int tab, int flag) {
    if (!m_tab.m_hWnd || !m_tabs.Select(m_tab.GetCurSel(), tab)) return;
    m_tab.SetCurSel(tab);
    ShowCurrentPage(flag);
}

void CStovPreviewDlg::ShowCurrentPage(BOOL flag) {
    const int tab = SelectedTab();
    if (g_pfnShowRtfTip) {
        const std::string tip = m_tabs.Tip(tab);
        if (!tip.empty()) g_pfnShowRtfTip(StovTranslate(kContext, tip).c_str());
    }
    CDlgBaseStov* pages[PreviewTabs::kTabs] = {&m_page3D, &m_page2D, &m_pageRTF, &m_pageResu};
    for (int t = 0; t < PreviewTabs::kTabs; ++t) {
        if (!pages[t]->m_hWnd) continue;
        pages[t]->ShowWindow(t == tab ? SW_SHOW : SW_HIDE);
        pages[t]->UpdateData(t == tab ? FALSE : TRUE);
    }
    StovMainDialog* main = m_pData ? m_pData->m_pMainDlg : nullptr;
    if (tab == PreviewTabs::kTabOutput) {
        if (main) main->ExchangeAllPages(TRUE);
        int colour = 0xFFFFFF;
        g_RegSettings.GetRegInt("", "rgb3", colour, 0xFFFFFF);
        m_pageRTF.m_viewer.SetBackColor(static_cast<COLORREF>(colour));
        if (m_pData) m_pData->ShowOutput(&m_pageRTF.m_viewer);
        if (m_pageRTF.m_viewer.m_hWnd) m_pageRTF.m_viewer.SetFocus();
    } else if (tab == PreviewTabs::kTabResult) {
        if (main) {
            main->ExchangeAllPages(TRUE);
            if (flag) main->SelectTab(CStovData::kTabResu);
        }
    }
    UpdateButtons(tab);
    Invalidate(TRUE);
    UpdateWindow();
    if (m_pData) m_pData->Redraw(0);
}

void CStovPreviewDlg::UpdateButtons(int tab) {
    const int show = PreviewTabs::ShowsOutputButtons(tab) ? SW_SHOW : SW_HIDE;
    if (m_btnEdit.m_hWnd) m_btnEdit.ShowWindow(show);
    if (m_btnPrint.m_hWnd) m_btnPrint.ShowWindow(show);
    m_page2D.ShowControls();
}

void CStovPreviewDlg::RecalcLayout() {
    CWnd* const pages[PreviewTabs::kTabs] = {&m_page3D, &m_page2D, &m_pageRTF, &m_pageResu};
    PreviewTabs::Layout(*this, m_resizer, m_tab, GetDlgItem(kArea), pages);
}

void CStovPreviewDlg::OnSize(UINT type, int cx, int cy) {
    CDlgBaseStov::OnSize(type, cx, cy);
    RecalcLayout();
}

void CStovPreviewDlg::OnDestroy() {
    forgetLinks();
    CDlgBaseStov::OnDestroy();
}

BOOL CStovPreviewDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kEdit) {
        OnEdit();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kPrint) {
        OnPrint();
        return TRUE;
    }
    return CDlgBaseStov::OnCommand(wParam, lParam);
}

BOOL CStovPreviewDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->idFrom == static_cast<UINT_PTR>(kTab) && header->code == TCN_SELCHANGE) {
        // A click changes the tab without touching the last tab.
        ShowCurrentPage(TRUE);
        if (result) *result = 0;
        return TRUE;
    }
    return CDlgBaseStov::OnNotify(wParam, lParam, result);
}

void CStovPreviewDlg::OnEdit() {
    if (m_pData) OpenResultDocument(m_pData->GetOutputFileName());
}

void CStovPreviewDlg::OnPrint() {
    if (m_pData) PrintDocument(m_pData->GetOutputFileName().c_str());
}
