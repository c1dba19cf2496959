// Anchoring controls by percentages of the client size plus offsets.
#include "windowhelpers/CResizeCtrl.h"

#include <gtest/gtest.h>

#include "win/CWnd.h"
#include "win/Input.h"
#include "win/winuser.h"

namespace {

class CResizeCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        ASSERT_TRUE(page.CreateWnd(nullptr, 0, CRect(100, 50, 700, 450), "Seite", WS_VISIBLE));
        ASSERT_TRUE(control.CreateWnd(&page, 1, CRect(1, 2, 3, 4), "", WS_CHILD | WS_VISIBLE));
    }
    void TearDown() override { win::test::Reset(); }
    CRect Placed() const {
        RECT rc{};
        GetChildRect(page.GetSafeHwnd(), control.GetSafeHwnd(), &rc);
        RECT client{};
        ::GetWindowRect(page.GetSafeHwnd(), &client);
        POINT origin{0, 0};
        ::ClientToScreen(page.GetSafeHwnd(), &origin);
        // Window rectangle relative to the parent's window; back to client coordinates.
        const int dx = origin.x - client.left, dy = origin.y - client.top;
        return CRect(rc.left - dx, rc.top - dy, rc.right - dx, rc.bottom - dy);
    }
    CWnd page;
    CWnd control;
};

}  // namespace

TEST_F(CResizeCtrlTest, PlacesEdgesByShareAndOffset) {
    struct Case {
        int pct[4];
        int off[4];
        RECT client;
        CRect expected;
    };
    const Case cases[] = {
        {{0, 0, 100, 100}, {5, 5, -5, -5}, {0, 0, 500, 300}, CRect(5, 5, 495, 295)},   // fills with a margin
        {{80, 0, 98, 0}, {10, 5, 0, 23}, {0, 0, 500, 300}, CRect(410, 5, 490, 23)},    // right-hand strip
        {{33, 0, 66, 100}, {0, 0, 0, 0}, {0, 0, 100, 100}, CRect(33, 0, 66, 100)},     // shares truncated
        {{33, 0, 66, 100}, {0, 0, 0, 0}, {0, 0, 101, 101}, CRect(33, 0, 66, 101)},
        {{0, 100, 100, 100}, {0, -20, 0, 0}, {0, 0, 200, 100}, CRect(0, 80, 200, 100)}, // sticks to the bottom
    };
    for (const Case& c : cases) {
        CResizeCtrl resize;
        resize.Add(control.GetSafeHwnd(), c.pct[0], c.pct[1], c.pct[2], c.pct[3], c.off[0], c.off[1], c.off[2],
                   c.off[3]);
        resize.Resize(c.client);
        EXPECT_EQ(Placed(), c.expected) << c.pct[0] << " " << c.off[0];
    }
}

// A control registered where it lies stays there at the page's present
// size, and each edge takes its share of a change: the page's client is
// 600 x 400, the control at (60, 40) to (240, 200); the page grown to
// 1000 x 800 moves an edge of share 30 by 0.3 x 400 = 120 pixels and one
// of share 100 by the whole 400.
TEST_F(CResizeCtrlTest, AControlAddedWhereItLiesGrowsByTheSharesOfItsEdges) {
    struct Case {
        int pct[4];
        RECT client;
        CRect expected;
    };
    CRect client;
    page.GetClientRect(&client);
    ASSERT_EQ(client.Size(), CSize(600, 400));
    const Case cases[] = {
        {{0, 0, 30, 100}, {0, 0, 600, 400}, CRect(60, 40, 240, 200)},     // kept at the present size
        {{0, 0, 30, 100}, {0, 0, 1000, 800}, CRect(60, 40, 360, 600)},    // grows right by 120, down by 400
        {{100, 100, 100, 100}, {0, 0, 1000, 800}, CRect(460, 440, 640, 600)},  // moves with the corner
        {{0, 0, 0, 0}, {0, 0, 1000, 800}, CRect(60, 40, 240, 200)},       // stays with the top left
    };
    for (const Case& c : cases) {
        control.MoveWindow(60, 40, 180, 160, FALSE);
        CResizeCtrl resize;
        resize.AddAsPlaced(page.GetSafeHwnd(), control.GetSafeHwnd(), c.pct[0], c.pct[1], c.pct[2], c.pct[3]);
        resize.Resize(c.client);
        EXPECT_EQ(Placed(), c.expected) << c.pct[0] << " " << c.pct[2] << " " << c.client.right;
    }
}

TEST_F(CResizeCtrlTest, AnEmptyClientMovesNothingAndEntriesAreCounted) {
    CResizeCtrl resize;
    resize.Add(control.GetSafeHwnd(), 0, 0, 100, 100, 5, 5, -5, -5);
    resize.Resize(RECT{0, 0, 500, 300});
    const CRect before = Placed();
    resize.Resize(RECT{0, 0, 0, 300});
    resize.Resize(RECT{0, 0, 500, 0});
    EXPECT_EQ(Placed(), before);

    resize.Add(control.GetSafeHwnd(), 1, 2, 3, 4, 5, 6, 7, 8);
    int v[8] = {};
    EXPECT_EQ(resize.GetEntry(control.GetSafeHwnd(), v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]), 2);
    EXPECT_EQ(std::vector<int>(v, v + 8), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));  // the last one
    int w[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    EXPECT_EQ(resize.GetEntry(page.GetSafeHwnd(), w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]), 0);
    EXPECT_EQ(w[0], 9);
}

TEST_F(CResizeCtrlTest, ChildRectanglesAreRelativeToTheParentWindow) {
    control.MoveWindow(10, 20, 30, 40);
    int x = -1, y = -1;
    GetChildPos(page.GetSafeHwnd(), control.GetSafeHwnd(), x, y);
    RECT pw{}, cw{};
    ::GetWindowRect(page.GetSafeHwnd(), &pw);
    ::GetWindowRect(control.GetSafeHwnd(), &cw);
    EXPECT_EQ(x, cw.left - pw.left);
    EXPECT_EQ(y, cw.top - pw.top);
    EXPECT_EQ(GetChildWidth(page.GetSafeHwnd(), control.GetSafeHwnd()), 30);
    EXPECT_EQ(GetChildHeight(page.GetSafeHwnd(), control.GetSafeHwnd()), 40);
    EXPECT_EQ(GetChildWidth(page.GetSafeHwnd(), nullptr), 0);
    RECT untouched{1, 2, 3, 4};
    GetChildRect(nullptr, control.GetSafeHwnd(), &untouched);
    EXPECT_EQ(untouched.right, 3);
}
