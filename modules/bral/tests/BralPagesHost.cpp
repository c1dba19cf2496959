/*
 * Stands up the four pages on one data object and passes requests between them. The constructor
 * wires data, graph and pages together, but a page gets its window only at its first Open call.
 * Callbacks may therefore arrive for a page that has no window yet, so they test m_hWnd before
 * touching controls. Each Open call sets the tab, makes the window if needed, shows that page
 * alone and then fills it from the data.
 */
#include "BralPagesHost.h"

#include "graph2d/Control.h"

namespace bral_test {

CBralPagesHost::CBralPagesHost() {
    // The frame comes first, since the 2D view and later the pages are created as its children.
    frame.CreateWnd(nullptr, 0, CRect(0, 0, 1000, 480), "Pos 1 - Konsole", WS_VISIBLE);
    view2D.Create(nullptr, "", WS_CHILD, CRect(0, 0, 600, 400), &frame, 25606);
    data.m_p2DGraph = &view2D;
    data.SetMainDlg(this);
    data.SetPreviewDlg(this);
    // The pages share this one data object, attached before any of them has a window.
    for (CDlgBaseBral* page : {static_cast<CDlgBaseBral*>(&geom), static_cast<CDlgBaseBral*>(&last),
                               static_cast<CDlgBaseBral*>(&steu), static_cast<CDlgBaseBral*>(&bewe)})
        page->AttachData(&data);
}

CBralPagesHost::~CBralPagesHost() {
    // Only pages that were opened have a window to destroy; this runs while the frame and the data
    // still exist.
    for (CWnd* page : {static_cast<CWnd*>(&geom), static_cast<CWnd*>(&last), static_cast<CWnd*>(&steu),
                       static_cast<CWnd*>(&bewe)})
        if (page->m_hWnd) page->DestroyWindow();
    data.SetMainDlg(nullptr);
    data.SetPreviewDlg(nullptr);
    data.m_p2DGraph = nullptr;
}

CQVIGridCtrl* CBralPagesHost::Grid(BralGrid grid) {
    switch (grid) {
        case BralGrid::Geom01: return &geom.m_grid01;
        case BralGrid::Geom02: return &geom.m_grid02;
        case BralGrid::Geom03: return &geom.m_grid03;
        case BralGrid::Geom04: return &geom.m_grid04;
        case BralGrid::Geom05: return &geom.m_grid05;
        case BralGrid::Geom06: return &geom.m_grid06;
        case BralGrid::Last: return &last.m_grid1;
    }
    // Reached by a value without a case above; SelectGridCell then does nothing.
    return nullptr;
}

void CBralPagesHost::SelectGridCell(BralGrid grid, int row, int column) {
    if (CQVIGridCtrl* g = Grid(grid); g && g->m_hWnd) g->SelectCell(row, column);
}

void CBralPagesHost::ShowOutputSwitches() {
    if (steu.m_hWnd) steu.m_grid.ExchangeData(FALSE);
}

void CBralPagesHost::UpdateSteuPage(int save) {
    // Recorded before the window test, so a request counts even while the page was never opened.
    steuPageUpdates.push_back(save);
    if (steu.m_hWnd) steu.ExchangePage(save);
}

void CBralPagesHost::UpdateGeomPage(int save) {
    geomPageUpdates.push_back(save);
    if (geom.m_hWnd) geom.ExchangeData(save);
}

namespace {

void showOnly(CBralPagesHost& host, CWnd& page) {
    for (CWnd* p : {static_cast<CWnd*>(&host.geom), static_cast<CWnd*>(&host.last), static_cast<CWnd*>(&host.steu),
                    static_cast<CWnd*>(&host.bewe)})
        if (p->m_hWnd) p->ShowWindow(p == &page ? SW_SHOW : SW_HIDE);
}

}  // namespace

void CBralPagesHost::OpenGeom() {
    tab = CBralData::kTabGeom;
    if (!geom.m_hWnd) geom.Create(CBralGeomDlg::IDD, &frame);
    showOnly(*this, geom);
    geom.ExchangeData(FALSE);
    geom.UpdateControls();
}

void CBralPagesHost::OpenLast() {
    tab = CBralData::kTabLast;
    if (!last.m_hWnd) last.Create(CBralLastDlg::IDD, &frame);
    showOnly(*this, last);
    last.ExchangeData(FALSE);
}

void CBralPagesHost::OpenSteu() {
    tab = CBralData::kTabSteu;
    if (!steu.m_hWnd) steu.Create(CBralSteuDlg::IDD, &frame);
    showOnly(*this, steu);
    steu.ExchangePage(FALSE);
}

void CBralPagesHost::OpenBewe() {
    tab = CBralData::kTabBewe;
    if (!bewe.m_hWnd) bewe.Create(CBralBeweDlg::IDD, &frame);
    showOnly(*this, bewe);
    bewe.ExchangeData(FALSE);
}

void CBralPagesHost::Read(QVDOMHANDLE doc) {
    data.m_hDoc = doc;
    data.ReadData(doc);
    if (steu.m_hWnd) steu.RefreshFromData();
}

}  // namespace bral_test
