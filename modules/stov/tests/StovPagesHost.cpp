/*
 * Wires three pages to one data object, then makes a page's window only when its tab is first
 * opened. Opening sets the tab, creates the window if missing, hides the other pages and fills the
 * shown one, so a reopened page keeps its window.
 */
#include "StovPagesHost.h"

namespace stov_test {

CStovPagesHost::CStovPagesHost() {
    frame.CreateWnd(nullptr, 0, CRect(0, 0, 1000, 480), "Pos 1 - Treppe", WS_VISIBLE);
    data.SetMainDlg(this);
    preview.Attach(data);
    lauf.AttachData(&data);
    pode.AttachData(&data);
    steu.AttachData(&data);
}

CStovPagesHost::~CStovPagesHost() {
    // The casts give the braced list one element type, which the loop needs to compile. The data
    // still points to this host while the windows go.
    for (CWnd* page : {static_cast<CWnd*>(&lauf), static_cast<CWnd*>(&pode), static_cast<CWnd*>(&steu)})
        if (page->m_hWnd) page->DestroyWindow();
    data.SetMainDlg(nullptr);
    data.SetPreviewDlg(nullptr);
}

void CStovPagesHost::UpdateLaufPage(int save) {
    // Does nothing until OpenLauf has created the window.
    if (lauf.m_hWnd) lauf.UpdatePage(save);
}

void CStovPagesHost::UpdatePodePage(int save) {
    if (pode.m_hWnd) pode.UpdatePage(save);
}

namespace {

void showOnly(CStovPagesHost& host, CWnd& page) {
    for (CWnd* p : {static_cast<CWnd*>(&host.lauf), static_cast<CWnd*>(&host.pode), static_cast<CWnd*>(&host.steu)})
        if (p->m_hWnd) p->ShowWindow(p == &page ? SW_SHOW : SW_HIDE);
}

}  // namespace

void CStovPagesHost::OpenLauf() {
    // Set first, so GetCurrentTab already names this page while it is created and filled.
    tab = CStovData::kTabLauf;
    if (!lauf.m_hWnd) lauf.Create(CStovLaufDlg::IDD, &frame);
    showOnly(*this, lauf);
    lauf.UpdatePage(FALSE);
}

void CStovPagesHost::OpenPode() {
    tab = CStovData::kTabPode;
    if (!pode.m_hWnd) pode.Create(CStovPodeDlg::IDD, &frame);
    showOnly(*this, pode);
    pode.UpdatePage(FALSE);
}

void CStovPagesHost::OpenSteu() {
    tab = CStovData::kTabSteu;
    if (!steu.m_hWnd) steu.Create(CStovSteuDlg::IDD, &frame);
    showOnly(*this, steu);
    steu.PrepareForDocument();
}

}  // namespace stov_test
