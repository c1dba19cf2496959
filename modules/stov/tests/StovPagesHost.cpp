#include "StovPagesHost.h"

#include "grid/CGridCtrl.h"
#include "win/CMenu.h"
#include "win/Input.h"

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
    for (CWnd* page : {static_cast<CWnd*>(&lauf), static_cast<CWnd*>(&pode), static_cast<CWnd*>(&steu)})
        if (page->m_hWnd) page->DestroyWindow();
    data.SetMainDlg(nullptr);
    data.SetPreviewDlg(nullptr);
}

void CStovPagesHost::UpdateLaufPage(int save) {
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

namespace {

CPoint centreOf(CGridCtrl& grid, int row, int col) {
    grid.ScrollCellIntoView(row, col);
    CRect r;
    grid.GetCellBounds(row, col, &r);
    return r.CenterPoint();
}

}  // namespace

void ClickCell(CGridCtrl& grid, int row, int col) {
    win::test::Click(grid.m_hWnd, centreOf(grid, row, col));
    win::PumpMessages();
}

void TypeInCell(CGridCtrl& grid, int row, int col, const std::string& text) {
    ClickCell(grid, row, col);
    // An editor opens with the caret behind the text: the text goes first.
    win::test::Key(VK_HOME);
    win::test::Key(VK_END, MK_SHIFT);
    win::test::Key(VK_DELETE);
    win::test::Type(text);
    win::test::Key(VK_RETURN);
    win::PumpMessages();
}

void PickInCell(CGridCtrl& grid, int row, int col, int entry) {
    ClickCell(grid, row, col);
    for (int i = 0; i < 24; ++i) win::test::Key(VK_UP);
    for (int i = 0; i < entry; ++i) win::test::Key(VK_DOWN);
    win::test::Key(VK_RETURN);
    // Enter went on to the next cell; an editor it opened there is left
    // unchanged (Escape outside an editor would close a modal dialog).
    CWnd* focus = CWnd::GetFocus();
    if (focus && focus != &grid && focus->GetParent() == &grid) win::test::Key(VK_ESCAPE);
    win::PumpMessages();
}

void MenuOnCell(CGridCtrl& grid, int row, int col, int command) {
    win::test::ScriptMenuChoice(static_cast<UINT>(command));
    win::test::RightClick(grid.m_hWnd, centreOf(grid, row, col));
    win::PumpMessages();
    win::test::ResetMenus();
}

void ClickButton(CWnd& page, int id) {
    CWnd* c = page.GetDlgItem(id);
    if (!c) return;
    CRect r;
    c->GetClientRect(&r);
    win::test::Click(c->m_hWnd, CPoint(4, r.Height() / 2));
    win::PumpMessages();
}

bool IsEnabled(CWnd& page, int id) {
    CWnd* c = page.GetDlgItem(id);
    return c && c->IsWindowEnabled();
}

bool IsShown(CWnd& page, int id) {
    CWnd* c = page.GetDlgItem(id);
    return c && c->IsWindowVisible();
}

}  // namespace stov_test
