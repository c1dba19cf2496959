/*
 * Turns a cell position or control id into mouse and key input and pumps messages before
 * returning. Typing and picking start with ClickCell, and their keys name no window, so they rely
 * on the focus that click leaves.
 */
#include "GridHand.h"

#include "win/CMenu.h"
#include "win/Input.h"

namespace gridhand {

namespace {

// Scrolls first, as scrolling can move the cell and the bounds must be those of its final place.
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
    // Selects from the start to the end, so that Delete leaves nothing of the old text.
    win::test::Key(VK_END, MK_SHIFT);
    win::test::Key(VK_DELETE);
    win::test::Type(text);
    win::test::Key(VK_RETURN);
    win::PumpMessages();
}

void PickInCell(CGridCtrl& grid, int row, int col, int entry) {
    ClickCell(grid, row, col);
    // Reaches the first entry from index 24 at most; entry 2 is then two steps down.
    for (int i = 0; i < 24; ++i) win::test::Key(VK_UP);
    for (int i = 0; i < entry; ++i) win::test::Key(VK_DOWN);
    win::test::Key(VK_RETURN);
    CWnd* focus = CWnd::GetFocus();
    if (focus && focus != &grid && focus->GetParent() == &grid) win::test::Key(VK_ESCAPE);
    win::PumpMessages();
}

void MenuOnCell(CGridCtrl& grid, int row, int col, int command) {
    // Set before the click that opens the menu.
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

// A missing control reads like an empty one.
std::string TextOf(CWnd& page, int id) {
    CWnd* c = page.GetDlgItem(id);
    return c ? c->GetWindowText() : std::string();
}

}  // namespace gridhand
