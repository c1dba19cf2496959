// The in-place edit (how typing starts it, characters above 127, widening
// to its text, the keys that end it) and the title tip (shown only for a
// text that does not fit and while the application has the focus; clicks
// on it reach the cell below).
#include <gtest/gtest.h>

#include "GridTestSupport.h"
#include "grid/CInPlaceEdit.h"
#include "win/Input.h"
#include "win/Screen.h"

#include <algorithm>

using gridtest::CentreOf;
using gridtest::CTestGrid;
using gridtest::EditorOf;
using gridtest::GridTest;
using gridtest::GridWindow;

namespace {

// 4 x 4 with one fixed row and column, rows of 20 and columns of 60 pixels,
// in a grid of 300 x 200; the focus on (1, 1) whose text is "alt".
struct EditorGrid : GridWindow {
    EditorGrid() : GridWindow(4, 4, 1, 1) {
        for (int row = 0; row < 4; ++row) grid.SetRowHeight(row, 20);
        for (int column = 0; column < 4; ++column) grid.SetColumnWidth(column, 60);
        grid.SetTextAt(1, 1, "alt");
        grid.SetFocus();
        grid.MoveFocusTo(1, 1);
        win::PumpMessages();
        parent.Clear();
    }
    CInPlaceEdit* Editor(int row = 1, int column = 1) {
        return dynamic_cast<CInPlaceEdit*>(EditorOf(grid, row, column));
    }
};

}  // namespace

using CInPlaceEditTest = GridTest;

// A letter starts an edit holding that letter alone; a character above 127
// comes as WM_IME_CHAR and starts it the same way; Backspace (as the first
// key) deletes the last character of the kept text.
TEST_F(CInPlaceEditTest, TheFirstKeyDecidesWhatTheEditHolds) {
    struct Case {
        const char* typed;
        const char* text;
    };
    const Case cases[] = {{"a", "a"}, {"\xC3\xA4", "\xC3\xA4"}, {"\b", "al"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        win::test::Reset();
        EditorGrid w;
        win::test::Type(c.typed);
        CInPlaceEdit* editor = w.Editor();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->GetWindowText(), c.text);
        EXPECT_EQ(editor->GetDlgCtrlID(), static_cast<int>(grid::kInPlaceEditorId));
    }
    // A click (F2 alike) keeps the text with the caret at its end.
    EditorGrid w;
    win::test::Key(VK_F2);
    ASSERT_NE(w.Editor(), nullptr);
    int start = 0, end = 0;
    w.Editor()->GetSel(start, end);
    EXPECT_EQ(start, 3);
    EXPECT_EQ(end, 3);
}

// An editor a key opened (Return moving on, Tab, an arrow), its value
// selected: the first click into it, before anything was typed, chooses
// the cell, and what is typed replaces the value ("40" made "400.00" of
// "0.00" where the click had put the caret before the "0"). A click into an
// editor typed into, or opened by the mouse or F2, places the caret.
TEST_F(CInPlaceEditTest, AClickIntoAnEditorAKeyOpenedReplacesItsValue) {
    struct Case {
        const char* what;
        UINT opener;         // 0: F2
        const char* before;  // typed before the click
        const char* text;    // after the click and "40"
    };
    const Case cases[] = {
        {"Tab", VK_TAB, "", "40"},
        {"Down", VK_DOWN, "", "40"},
        {"Return", VK_RETURN, "", "40"},
        {"F2", 0, "", "40alt"},
        {"typed first", VK_TAB, "1", "401"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        win::test::Reset();
        EditorGrid w;
        if (c.opener)
            w.grid.OnEditCell(1, 1, CPoint(-1, -1), c.opener);
        else
            win::test::Key(VK_F2);
        CInPlaceEdit* editor = w.Editor();
        ASSERT_NE(editor, nullptr);
        win::test::Type(c.before);
        // The click at the editor's left edge, before the first character.
        win::test::Click(editor->m_hWnd, POINT{2, 5});
        ASSERT_EQ(w.Editor(), editor);
        win::test::Type("40");
        EXPECT_EQ(editor->GetWindowText(), c.text);
    }
    // The second click places the caret, for a change of one digit.
    EditorGrid w;
    w.grid.OnEditCell(1, 1, CPoint(-1, -1), VK_TAB);
    CInPlaceEdit* editor = w.Editor();
    ASSERT_NE(editor, nullptr);
    win::test::Click(editor->m_hWnd, POINT{2, 5});
    win::test::Click(editor->m_hWnd, POINT{2, 5});
    win::test::Type("k");
    EXPECT_EQ(editor->GetWindowText(), "kalt");
}

// Typing beyond the edit's width widens it up to the grid's right client
// edge, never beyond.
TEST_F(CInPlaceEditTest, TypingWidensTheEditUpToTheClientEdge) {
    EditorGrid w;
    win::test::Type("x");
    CInPlaceEdit* editor = w.Editor();
    ASSERT_NE(editor, nullptr);
    const CRect start = editor->GetRect();
    EXPECT_EQ(start.Width(), 59);
    win::test::Type("xxxxxxxxxxxxxx");
    const CRect wider = editor->GetRect();
    EXPECT_GT(wider.Width(), start.Width());
    EXPECT_EQ(wider.left, start.left);
    CRect window;
    editor->GetWindowRect(&window);
    w.grid.ScreenToClient(&window);
    EXPECT_EQ(window.right, wider.right);
    win::test::Type(std::string(60, 'x'));
    EXPECT_EQ(editor->GetRect().right, 300);
}

// Left and Right move the caret inside the edit; with Ctrl they end it and
// carry on into the next cell. Up and Down always end it.
TEST_F(CInPlaceEditTest, CtrlArrowsEndTheEdit) {
    EditorGrid w;
    win::test::Key(VK_F2);
    ASSERT_NE(w.Editor(), nullptr);
    win::test::Key(VK_LEFT);
    ASSERT_NE(w.Editor(), nullptr);
    int start = 0, end = 0;
    w.Editor()->GetSel(start, end);
    EXPECT_EQ(start, 2);
    win::test::Type("n");
    win::test::Key(VK_LEFT, MK_CONTROL);
    EXPECT_EQ(w.grid.GetTextAt(1, 1), "alnt");
    EXPECT_EQ(w.grid.GetFocusCell(), CCellID(1, 3));  // Left wraps within the row
    ASSERT_NE(w.Editor(1, 3), nullptr);
    win::test::Key(VK_UP);
    EXPECT_EQ(w.Editor(1, 3), nullptr);
    EXPECT_EQ(w.grid.GetFocusCell(), CCellID(3, 3));  // Up wraps within the column
}

// The title tip shows a text too wide for its cell, not one that fits, and
// not while another application has the focus.
TEST_F(CInPlaceEditTest, TheTitleTipShowsTextsThatDoNotFit) {
    EditorGrid w;
    w.grid.SetTextAt(2, 2, "a text far too wide for sixty pixels");
    w.grid.SetTextAt(2, 1, "fits");
    CTitleTip& tip = w.grid.GetTitleTip();
    win::test::MouseTo(w.grid.m_hWnd, CentreOf(w.grid, 2, 1));
    EXPECT_FALSE(tip.m_hWnd && tip.IsWindowVisible());
    win::test::MouseTo(w.grid.m_hWnd, CentreOf(w.grid, 2, 2));
    ASSERT_TRUE(tip.m_hWnd);
    EXPECT_TRUE(tip.IsWindowVisible());
    char className[32] = {};
    ::GetClassName(tip.m_hWnd, className, sizeof className);
    EXPECT_STREQ(className, "ZTitleTip");
    EXPECT_TRUE(tip.GetExStyle() & WS_EX_TOPMOST);
    CRect tipRect, cell;
    tip.GetWindowRect(&tipRect);
    w.grid.GetCellBounds(2, 2, &cell);
    w.grid.ClientToScreen(&cell);
    EXPECT_EQ(tipRect.left, cell.left);
    EXPECT_EQ(tipRect.top, cell.top);
    EXPECT_GT(tipRect.Width(), cell.Width());
    // What the tip shows holds the whole text, also once the paint that
    // followed its showing is done.
    win::PumpMessages();
    const draw::Recording shown = win::WindowPicture(tip.m_hWnd);
    EXPECT_TRUE(std::any_of(shown.Items().begin(), shown.Items().end(), [](const draw::Primitive& p) {
        const auto* t = std::get_if<draw::Text>(&p);
        return t && t->text.find("a text far too wide for sixty pixels") != std::string::npos;
    }));
    // Leaving the cell hides it.
    win::test::MouseTo(w.grid.m_hWnd, CentreOf(w.grid, 3, 1));
    EXPECT_FALSE(tip.IsWindowVisible());

    win::test::SetApplicationActive(false);
    win::test::MouseTo(w.grid.m_hWnd, CentreOf(w.grid, 2, 2));
    EXPECT_FALSE(tip.IsWindowVisible());
}

// A click on a visible tip reaches the cell below it; a second click soon
// after (the tip shown again under the resting pointer) reaches it as a
// double click, which edits the cell.
TEST_F(CInPlaceEditTest, ClicksOnTheTipReachTheCellBelow) {
    EditorGrid w;
    w.grid.SetTextAt(2, 2, "a text far too wide for sixty pixels");
    const CPoint p = CentreOf(w.grid, 2, 2);
    CTitleTip& tip = w.grid.GetTitleTip();
    win::test::MouseTo(w.grid.m_hWnd, p);
    ASSERT_TRUE(tip.IsWindowVisible());
    gridtest::Press(w.grid.m_hWnd, p);
    EXPECT_FALSE(tip.IsWindowVisible());
    gridtest::Release(w.grid.m_hWnd, p);
    EXPECT_EQ(w.grid.GetFocusCell(), CCellID(2, 2));
    EXPECT_EQ(w.parent.notifications.back().code, static_cast<int>(NM_CLICK));

    win::test::MouseTo(w.grid.m_hWnd, p);
    ASSERT_TRUE(tip.IsWindowVisible());
    w.parent.Clear();
    gridtest::Press(w.grid.m_hWnd, p);
    gridtest::Release(w.grid.m_hWnd, p);
    const std::vector<int> codes = w.parent.Codes();
    EXPECT_NE(std::find(codes.begin(), codes.end(), static_cast<int>(NM_DBLCLK)), codes.end());
    EXPECT_NE(w.Editor(2, 2), nullptr);
}

namespace {

// A grid that answers every drag event, to see which reach it.
class CDropGrid : public CTestGrid {
public:
    using CTestGrid::CTestGrid;
    int enters = 0;
    int leaves = 0;
    DROPEFFECT OnDragEnter(COleDataObject*, DWORD, CPoint) override {
        ++enters;
        return DROPEFFECT_COPY;
    }
    void OnDragLeave() override { ++leaves; }
};

}  // namespace

// Switching drag and drop on registers the grid's drop target, off revokes
// it; the target takes only grid windows and hands only the grid's events
// on; drag scroll answers copy with Ctrl held, else move.
TEST_F(CInPlaceEditTest, TheDropTargetServesItsGridOnly) {
    CWnd parent;
    parent.CreateWnd(nullptr, 0, CRect(0, 0, 400, 300), "", WS_VISIBLE);
    CDropGrid grid(3, 3, 1, 1);
    grid.Create(CRect(0, 0, 200, 100), &parent, 100, WS_CHILD | WS_VISIBLE);
    CGridDropTarget& target = grid.GetDropTarget();
    EXPECT_FALSE(target.IsRegistered());
    grid.EnableDragAndDrop(TRUE);
    EXPECT_TRUE(grid.IsDragAndDrop());
    EXPECT_TRUE(target.IsRegistered());
    EXPECT_EQ(win::DropTargetOf(grid.m_hWnd), &target);
    EXPECT_FALSE(target.RegisterGrid(&grid));  // already registered

    EXPECT_EQ(target.OnDragEnter(&grid, nullptr, 0, CPoint(5, 5)), DROPEFFECT_COPY);
    EXPECT_EQ(target.OnDragEnter(&parent, nullptr, 0, CPoint(5, 5)), DROPEFFECT_NONE);
    target.OnDragLeave(&parent);
    target.OnDragLeave(&grid);
    EXPECT_EQ(grid.enters, 1);
    EXPECT_EQ(grid.leaves, 1);
    EXPECT_EQ(target.OnDragScroll(&grid, MK_CONTROL, CPoint()), DROPEFFECT_COPY);
    EXPECT_EQ(target.OnDragScroll(&grid, 0, CPoint()), DROPEFFECT_MOVE);
    EXPECT_EQ(target.OnDragScroll(&parent, MK_CONTROL, CPoint()), DROPEFFECT_NONE);

    grid.EnableDragAndDrop(FALSE);
    EXPECT_FALSE(target.IsRegistered());
    EXPECT_EQ(win::DropTargetOf(grid.m_hWnd), nullptr);
    CGridDropTarget other;
    EXPECT_FALSE(other.RegisterGrid(&parent));  // not a grid
    EXPECT_FALSE(other.RegisterGrid(nullptr));
    EXPECT_TRUE(other.RegisterGrid(&grid));
    other.Revoke();
}

// The hover rectangle belongs to where the tip is shown: a tip moved from
// one cell to another stays while the pointer moves within the new cell.
TEST_F(CInPlaceEditTest, TheTipStaysWhileThePointerRestsInItsCell) {
    EditorGrid w;
    w.grid.SetTextAt(1, 2, "a text far too wide for sixty pixels");
    w.grid.SetTextAt(3, 3, "another text far too wide for sixty pixels");
    CTitleTip& tip = w.grid.GetTitleTip();
    win::test::MouseTo(w.grid.m_hWnd, CentreOf(w.grid, 1, 2));
    ASSERT_TRUE(tip.IsWindowVisible());
    win::test::MouseTo(w.grid.m_hWnd, CentreOf(w.grid, 3, 3));
    ASSERT_TRUE(tip.IsWindowVisible());
    CRect cell;
    w.grid.GetCellBounds(3, 3, &cell);
    win::test::MouseTo(w.grid.m_hWnd, CPoint(cell.left + 2, cell.bottom - 2));
    EXPECT_TRUE(tip.IsWindowVisible());
    CRect tipRect;
    tip.GetWindowRect(&tipRect);
    w.grid.ScreenToClient(&tipRect);
    EXPECT_EQ(tipRect.TopLeft(), cell.TopLeft());
}
