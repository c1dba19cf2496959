// The results page of a calculated stairs position on the GTK screen: a
// check with more rows than the list has room for shows the list's scroll
// bar, and the wheel scrolls it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "basedata/CBaseData.h"
#include "ScreenTest.h"
#include "TempDir.h"
#include "graphics/CQuorvis2D.h"
#include "windowhelpers/TreePath.h"
#include "qvdom/qvdom.h"
#include "dialogkit/CCommonResultsDlg.h"
#include "stov/StovResultTree.h"
#include "win/Input.h"
#include "win_gtk/GtkBackend.h"

namespace fs = std::filesystem;
using namespace kostra::screen;

namespace {

class CNoData : public CBaseData {
public:
    bool CheckInput(std::vector<std::string>&, int) override { return true; }
};

class ResultsOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        std::string why;
        if (!UseScreen(why)) GTEST_SKIP() << why;
    }
    void TearDown() override {
        win::test::Reset();
        win::SetBackend(nullptr);
    }
};

}  // namespace

TEST_F(ResultsOnScreen, AListLongerThanItsWindowShowsAScrollBar) {
    // The stairwell example, calculated by the host: exit 0, every check holds.
    kostra::testing::TempDir dir;
    const std::string position = dir.file("treppenhaus.qvx");
    fs::copy_file(KOSTRA_SOURCE_DIR "/examples/stov/treppenhaus.qvx", position);
    const std::string calc = "'" + fs::canonical(KOSTRA_BIN_DIR).string() + "/kostra' calc '" + position + "' >/dev/null";
    const int status = std::system(calc.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << status;
    ASSERT_EQ(WEXITSTATUS(status), 0);
    StovResultTree results;
    const QVDOMHANDLE doc = QVDOM_OpenDoc(position);
    results.ReadStovResults(QVDOM_GetRootElement(doc));
    QVDOM_CloseDoc(doc);
    ASSERT_FALSE(results.m_entries.empty());

    CWnd host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(40, 40, 900, 560), "Treppe", WS_VISIBLE));
    CQuorvis2D graph;
    ASSERT_TRUE(graph.Create("", "", WS_CHILD | WS_VISIBLE, CRect(500, 300, 860, 500), &host, 25512));
    CNoData data;
    TYPE_SHOWRTFTIP tip = nullptr;
    CCommonResultsDlg page;
    static_cast<CDlgBase&>(page).AttachData(&data);
    page.SetResultTree(&results);
    page.SetResultGraph(&graph);
    page.SetShowTip(&tip);
    ASSERT_TRUE(page.Create(&host));
    page.ShowWindow(SW_SHOW);
    page.FillTree(TRUE);
    ASSERT_TRUE(UntilDrawn(host.m_hWnd));

    // The check with the most rows, selected as a user clicks it.
    const ResultEntry* longest = &results.m_entries.front();
    for (const ResultEntry& e : results.m_entries)
        if (e.rows.size() > longest->rows.size()) longest = &e;
    HTREEITEM item = nullptr;
    ASSERT_TRUE(TreeFindItem(item, nullptr, longest->path, &page.m_tree, FALSE)) << longest->path;
    page.m_tree.EnsureVisible(item);
    page.m_tree.SelectItem(item);
    Pump(100);
    const int rows = page.m_list.GetItemCount();
    const int room = page.m_list.GetCountPerPage();
    ASSERT_GT(rows, room) << "the list holds all of " << longest->path;
    EXPECT_TRUE(page.m_list.GetStyle() & WS_VSCROLL);
    SCROLLINFO si;
    si.fMask = SIF_ALL;
    ASSERT_TRUE(page.m_list.GetScrollInfo(SB_VERT, &si));
    EXPECT_EQ(si.nMax, rows - 1);
    EXPECT_EQ(static_cast<int>(si.nPage), room);

    // The bar is on the screen beside the rows.
    ASSERT_TRUE(UntilDrawn(host.m_hWnd));
    CRect list, client;
    page.m_list.GetWindowRect(&list);
    page.m_list.GetClientRect(&client);
    const Shot shot = Screenshot(host.m_hWnd);
    KeepPicture(shot, "results_list_scroll_bar.png");
    const RECT bar = InTopLevel(page.m_list.m_hWnd, RECT{client.right, client.top, client.right + GetSystemMetrics(SM_CXVSCROLL),
                                                           client.bottom});
    EXPECT_GT(PixelsNotLike(shot, bar, 0xFFFFFF), 100);  // the bar, not the white of the rows

    // The wheel over the list scrolls it.
    ASSERT_TRUE(win::gtk::PointerMove(list.CenterPoint()));
    const int top = page.m_list.GetTopIndex();
    win::input::MouseWheel(list.CenterPoint(), -WHEEL_DELTA);
    win::PumpMessages();
    EXPECT_GT(page.m_list.GetTopIndex(), top);
}
