#include "dialogkit/PreviewTabs.h"

#include <gtest/gtest.h>

namespace {
const char* const kTips[PreviewTabs::kTabs] = {"Stov3DDlg.RTF", "Stov2DDlg.RTF", "StovRtfDlg.RTF", "StovResuDlg.RTF"};
}

// The walk of the main dialog's results tab: into the result tab and back
// returns to the tab shown before; the result tab twice keeps it; the tab
// already shown changes nothing.
TEST(PreviewTabs, RemembersTheTabLeftForTheResultTab) {
    PreviewTabs tabs(kTips);
    EXPECT_EQ(tabs.LastTab(), PreviewTabs::kTab3D);
    EXPECT_FALSE(tabs.Select(1, 1));
    EXPECT_EQ(tabs.LastTab(), PreviewTabs::kTab3D);
    EXPECT_TRUE(tabs.Select(1, PreviewTabs::kTabResult));
    EXPECT_EQ(tabs.LastTab(), 1);
    EXPECT_FALSE(tabs.Select(3, PreviewTabs::kTabResult));  // twice in a row
    EXPECT_EQ(tabs.LastTab(), 1);
    EXPECT_TRUE(tabs.Select(3, tabs.LastTab()));             // leaving the result tab
    EXPECT_EQ(tabs.LastTab(), 1);
    EXPECT_TRUE(tabs.Select(1, 2));
    EXPECT_EQ(tabs.LastTab(), 1);
    EXPECT_TRUE(tabs.Select(2, 0));
    EXPECT_EQ(tabs.LastTab(), 2);
}

TEST(PreviewTabs, TipsAndButtonsByTab) {
    PreviewTabs tabs(kTips);
    EXPECT_EQ(tabs.Tip(0), "Stov3DDlg.RTF");
    EXPECT_EQ(tabs.Tip(3), "StovResuDlg.RTF");
    EXPECT_EQ(tabs.Tip(4), "");
    EXPECT_EQ(tabs.Tip(-1), "");
    for (int t = -1; t <= 4; ++t) EXPECT_EQ(PreviewTabs::ShowsOutputButtons(t), t == 2) << t;
}
