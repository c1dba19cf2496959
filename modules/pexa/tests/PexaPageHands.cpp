/*
 * Plays a user's mouse and keyboard on a page and its grid; the two cell helpers turn row and
 * column into a client point, click there and pump messages before returning.
 */
#include "PexaPageHands.h"

#include <gtest/gtest.h>

#include "win/CMenu.h"
#include "win/Input.h"

namespace pexa_test {

void ClickControl(CWnd& page, int id) {
    CWnd* c = page.GetDlgItem(id);
    // A failed ASSERT leaves only this function; the calling test runs on.
    ASSERT_NE(c, nullptr) << id;
    CRect r;
    c->GetClientRect(&r);
    win::test::Click(c->m_hWnd, r.CenterPoint());
}

CPoint CentreOf(CQVIGridCtrl& grid, int row, int col) {
    // Scrolling moves the cell, so its bounds are read afterwards.
    grid.ScrollCellIntoView(row, col);
    CRect r;
    grid.GetCellBounds(row, col, &r);
    return r.CenterPoint();
}

void TypeInCell(CQVIGridCtrl& grid, int row, int col, const std::string& text) {
    win::test::Click(grid.m_hWnd, CentreOf(grid, row, col));
    // The editor opens with the caret behind the text: the text is selected first.
    win::test::Key(VK_HOME);
    win::test::Key(VK_END, MK_SHIFT);
    win::test::Key(VK_DELETE);
    win::test::Type(text);
    win::test::Key(VK_RETURN);
    win::PumpMessages();
}

void MenuOnCell(CQVIGridCtrl& grid, int row, int col, int command) {
    // The choice is set before the right click that brings up the menu.
    win::test::ScriptMenuChoice(static_cast<UINT>(command));
    win::test::RightClick(grid.m_hWnd, CentreOf(grid, row, col));
    win::PumpMessages();
    win::test::ResetMenus();
}

}  // namespace pexa_test
