// How a user leaves the editor of a typed grid's text cell: a click on
// another cell, on the cell being edited or on a header, Tab and Enter. The
// edited text is stored with the parent's -105/-106 as ever, and the module
// grid's selection hook hears only the cell that the user goes to.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "GridTestSupport.h"
#include "grid/CQVIGridCtrl.h"
#include "win/Input.h"

using gridtest::CentreOf;
using gridtest::EditorOf;
using gridtest::GridTest;
using gridtest::Notification;

namespace gridtest {
// Readable failures: the notification as code (row, column).
inline void PrintTo(const Notification& n, std::ostream* os) {
    *os << n.code << " (" << n.row << ", " << n.column << ")";
}
}  // namespace gridtest

namespace {

// A module grid that records its selection hook, as a name list follows it.
class CHookGrid : public CQVIGridCtrl {
public:
    std::vector<CCellID> selected;
    void OnCellSelected(int row, int column) override {
        selected.emplace_back(row, column);
        CQVIGridCtrl::OnCellSelected(row, column);
    }
};

// A typed grid of 4 rows and 3 columns (one fixed row and column) with empty
// text cells in a parent that records the notifications. The user has
// clicked (1, 1), which opened its editor at once, and typed "7".
struct EditingWindow {
    gridtest::CRecordingParent parent;
    CHookGrid grid;
    EditingWindow() {
        parent.CreateWnd(nullptr, 0, CRect(0, 0, 500, 400), "Seite", WS_VISIBLE);
        grid.Create(CRect(10, 40, 310, 240), &parent, 100, WS_CHILD | WS_VISIBLE | WS_TABSTOP);
        grid.SetWindowText("Tabelle");
        grid.Init(4, 3, 1, 1);
        grid.EnableRowHighlight(TRUE);
        win::PumpMessages();
        win::test::Click(grid.m_hWnd, CentreOf(grid, 1, 1));
        win::test::Type("7");
        grid.selected.clear();
        parent.Clear();
    }
};

using CQVIGridCtrlEditEndTest = GridTest;

}  // namespace

TEST_F(CQVIGridCtrlEditEndTest, LeavingTheEditorSelectsOnlyTheCellTheUserGoesTo) {
    const CCellID none(-1, -1);
    const int kClick = static_cast<int>(NM_CLICK);
    struct Case {
        const char* what;
        std::function<void(EditingWindow&)> act;
        std::string stored;               // the edited cell's text afterwards
        CCellID focus;                    // the focus cell afterwards
        CCellID editor;                   // the cell whose editor is open afterwards
        std::vector<CCellID> hook;        // OnCellSelected calls, in order
        std::vector<Notification> notes;  // what the parent heard, in order
    };
    const std::vector<Case> cases = {
        // The click ends the edit, selects (2, 2) and, one click editing, opens its editor.
        {"click on another cell",
         [](EditingWindow& w) { win::test::Click(w.grid.m_hWnd, CentreOf(w.grid, 2, 2)); },
         "7",
         {2, 2},
         {2, 2},
         {{2, 2}},
         {{grid::kEndEdit, 1, 1},
          {grid::kSelectionChanging, 2, 2},
          {grid::kSelectionChanged, 2, 2},
          {kClick, 2, 2},
          {grid::kBeginEdit, 2, 2}}},
        // The click lands in the editor: the user goes on typing there.
        {"click on the cell being edited",
         [](EditingWindow& w) { win::test::Click(w.grid.m_hWnd, CentreOf(w.grid, 1, 1)); },
         "",
         {1, 1},
         {1, 1},
         {},
         {}},
        // A header ends the edit, takes the focus cell away and selects its column.
        {"click on a fixed cell",
         [](EditingWindow& w) { win::test::Click(w.grid.m_hWnd, CentreOf(w.grid, 0, 2)); },
         "7",
         none,
         none,
         {{0, 2}},
         {{grid::kEndEdit, 1, 1},
          {grid::kSelectionChanging, 0, 2},
          {grid::kSelectionChanged, -1, -1},
          {kClick, 0, 2}}},
        {"Tab",
         [](EditingWindow&) { win::test::Key(VK_TAB); },
         "7",
         {1, 2},
         {1, 2},
         {{1, 2}},
         {{grid::kEndEdit, 1, 1},
          {grid::kSelectionChanging, 1, 2},
          {grid::kSelectionChanged, 1, 2},
          {grid::kBeginEdit, 1, 2}}},
        {"Enter",
         [](EditingWindow&) { win::test::Key(VK_RETURN); },
         "7",
         {1, 2},
         {1, 2},
         {{1, 2}},
         {{grid::kEndEdit, 1, 1},
          {grid::kSelectionChanging, 1, 2},
          {grid::kSelectionChanged, 1, 2},
          {grid::kBeginEdit, 1, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        win::test::Reset();
        EditingWindow w;
        ASSERT_NE(EditorOf(w.grid, 1, 1), nullptr);
        ASSERT_EQ(CWnd::GetFocus(), EditorOf(w.grid, 1, 1));

        c.act(w);
        EXPECT_EQ(w.grid.GetTextAt(1, 1), c.stored);
        EXPECT_EQ(w.grid.GetFocusCell(), c.focus);
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 3; ++column)
                EXPECT_EQ(EditorOf(w.grid, row, column) != nullptr, CCellID(row, column) == c.editor)
                    << row << "," << column;
        EXPECT_EQ(w.grid.selected, c.hook);
        std::vector<Notification> heard;
        for (const Notification& n : w.parent.notifications)
            if (n.code != grid::kCacheHint && n.code != grid::kCellDataRequest) heard.push_back(n);
        EXPECT_EQ(heard, c.notes);
    }
}

// A page that is closed while a cell is being edited and opened again
// creates its grid's window anew on the same grid object: the editor ends
// as the focus leaves the old window (its text is stored), so the cell no
// longer edits, and ending or starting an edit in the new window touches
// nothing of the old editor.
TEST_F(CQVIGridCtrlEditEndTest, AGridWhoseWindowIsMadeAgainForgetsTheEditorThatWentWithTheOld) {
    EditingWindow w;
    ASSERT_NE(EditorOf(w.grid, 1, 1), nullptr);
    w.grid.DestroyWindow();
    EXPECT_EQ(w.grid.GetTextAt(1, 1), "7");
    EXPECT_FALSE(w.grid.GetCellObject(1, 1)->IsEditing());
    EXPECT_EQ(w.grid.GetCellObject(1, 1)->GetEditorWindow(), nullptr);

    ASSERT_TRUE(w.grid.Create(CRect(10, 40, 310, 240), &w.parent, 100, WS_CHILD | WS_VISIBLE | WS_TABSTOP));
    win::PumpMessages();
    EXPECT_EQ(w.grid.GetCellText(1, 2), "");  // ends a pending edit of the focus cell: there is none
    win::test::Click(w.grid.m_hWnd, CentreOf(w.grid, 3, 2));
    ASSERT_NE(EditorOf(w.grid, 3, 2), nullptr);
    win::test::Type("5");
    win::test::Key(VK_RETURN);
    EXPECT_EQ(w.grid.GetTextAt(3, 2), "5");
    EXPECT_EQ(w.grid.GetTextAt(1, 1), "7");
}
