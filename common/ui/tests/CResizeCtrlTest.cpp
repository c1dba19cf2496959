/*
 * Checks how child windows are placed from a percentage of the page's size plus a pixel offset for
 * each edge. Resize works from the rectangle it is given, not from the page's real size, so one
 * page serves for several sizes. The stored anchors and the helpers for a child's position and
 * size are checked on the same windows.
 */
#include "windowhelpers/CResizeCtrl.h"

#include <gtest/gtest.h>

// Placements of the anchoring examples: (left, top, width, height) in the
// page's client coordinates.
TEST(CResizeCtrl, PlacesControlsByShareAndOffset) {
    win::test::Reset();
    CWnd page, a, b;
    ASSERT_TRUE(page.CreateWnd(nullptr, 0, CRect(0, 0, 600, 400), "Seite", WS_VISIBLE));
    ASSERT_TRUE(a.CreateWnd(&page, 1, CRect(0, 0, 10, 10), "", WS_CHILD | WS_VISIBLE));
    ASSERT_TRUE(b.CreateWnd(&page, 2, CRect(0, 0, 10, 10), "", WS_CHILD | WS_VISIBLE));
    CResizeCtrl resize;
    resize.Add(a.m_hWnd, 0, 0, 100, 100, 5, 5, -5, -5);
    // Shares and offsets both run left, top, right, bottom. At 500 x 300 the left edge is 80 % of
    // 500 + 10 = 410 and the right 98 % of 500 = 490, so the width is 80; top 5 and bottom 23 give
    // height 18.
    resize.Add(b.m_hWnd, 80, 0, 98, 0, 10, 5, 0, 23);
    auto placeOf = [&](CWnd& w) {
        CRect r;
        w.GetWindowRect(&r);
        page.ScreenToClient(&r);
        return std::vector<int>{r.left, r.top, r.Width(), r.Height()};
    };
    resize.Resize(CRect(0, 0, 500, 300));
    EXPECT_EQ(placeOf(a), (std::vector<int>{5, 5, 490, 290}));
    EXPECT_EQ(placeOf(b), (std::vector<int>{410, 5, 80, 18}));
    resize.Resize(CRect(0, 0, 0, 300));  // a minimised page moves nothing
    EXPECT_EQ(placeOf(a), (std::vector<int>{5, 5, 490, 290}));

    // Shares are truncated: 33 % of 100 and of 101 pixels are 33.
    CResizeCtrl third;
    third.Add(a.m_hWnd, 33, 0, 100, 100, 0, 0, 0, 0);
    third.Resize(CRect(0, 0, 100, 50));
    EXPECT_EQ(placeOf(a)[0], 33);
    third.Resize(CRect(0, 0, 101, 50));
    EXPECT_EQ(placeOf(a)[0], 33);

    int l = -1, t = -1, r = -1, bo = -1, lo = -1, to = -1, ro = -1, bot = -1;
    EXPECT_EQ(resize.GetEntry(b.m_hWnd, l, t, r, bo, lo, to, ro, bot), 1);
    EXPECT_EQ((std::vector<int>{l, t, r, bo, lo, to, ro, bot}), (std::vector<int>{80, 0, 98, 0, 10, 5, 0, 23}));
    EXPECT_EQ(resize.SetAnchors(b.m_hWnd, 0, 0, 50, 50, 1, 2, 3, 4), 1);
    // An unknown handle returns 0 and writes nothing: l keeps the 80 read earlier, although the
    // left share has since been set to 0.
    EXPECT_EQ(resize.GetEntry(nullptr, l, t, r, bo, lo, to, ro, bot), 0);
    EXPECT_EQ(l, 80);  // left as they were

    int x = -1, y = -1;
    GetChildPos(page.m_hWnd, a.m_hWnd, x, y);
    CRect pw;
    page.GetWindowRect(&pw);
    CRect aw;
    a.GetWindowRect(&aw);
    // The position counts from the outer corner of the page's window, not from its client area.
    EXPECT_EQ(x, aw.left - pw.left);
    EXPECT_EQ(GetChildWidth(page.m_hWnd, a.m_hWnd), aw.Width());
    EXPECT_EQ(GetChildHeight(nullptr, a.m_hWnd), 0);
    page.DestroyWindow();
    win::test::Reset();
}
