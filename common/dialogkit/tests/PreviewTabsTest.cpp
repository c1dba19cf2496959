#include "dialogkit/PreviewTabs.h"

#include <gtest/gtest.h>

namespace {

using D = ModulePreviewDialog;

// The four tabs of the stairs preview and the three of the punching
// preview, whose plan comes first.
const PreviewTab kFour[] = {{D::kTab3D, "3D - Ansicht", "Stov3DDlg.RTF", PreviewTab::kRedraws},
                            {D::kTab2D, "2D - Ansicht", "Stov2DDlg.RTF", PreviewTab::kRedraws},
                            {D::kTabOutput, "Vorschau Ausgabe", "StovRtfDlg.RTF", PreviewTab::kLoadsDocument},
                            {D::kTabResult, "Ergebnis Ausgabe", "StovResuDlg.RTF", PreviewTab::kMainToResults}};
const PreviewTab kThree[] = {{D::kTab2D, "2D-Ansicht", nullptr, PreviewTab::kNothing},
                             {D::kTab3D, "3D-Ansicht", nullptr, PreviewTab::kNothing},
                             {D::kTabOutput, "Vorschau Ausgabe", nullptr,
                              PreviewTab::kLoadsDocument | PreviewTab::kEnabledOnlyShown}};

}  // namespace

// The walk of the main dialog's results tab: into the result tab and back
// returns to the tab shown before; the result tab twice keeps it; the tab
// already shown changes nothing.
TEST(PreviewTabs, RemembersTheTabLeftForTheResultTab) {
    PreviewTabs tabs(kFour);
    EXPECT_EQ(tabs.LastTab(), 0);
    EXPECT_FALSE(tabs.Select(1, 1));
    EXPECT_EQ(tabs.LastTab(), 0);
    EXPECT_TRUE(tabs.Select(1, 3));
    EXPECT_EQ(tabs.LastTab(), 1);
    EXPECT_FALSE(tabs.Select(3, 3));  // twice in a row
    EXPECT_EQ(tabs.LastTab(), 1);
    EXPECT_TRUE(tabs.Select(3, tabs.LastTab()));  // leaving the result tab
    EXPECT_EQ(tabs.LastTab(), 1);
    EXPECT_TRUE(tabs.Select(1, 2));
    EXPECT_EQ(tabs.LastTab(), 1);
    EXPECT_TRUE(tabs.Select(2, 0));
    EXPECT_EQ(tabs.LastTab(), 2);
}

TEST(PreviewTabs, TipsAndButtonsByTab) {
    PreviewTabs tabs(kFour);
    EXPECT_EQ(tabs.Tip(0), "Stov3DDlg.RTF");
    EXPECT_EQ(tabs.Tip(3), "StovResuDlg.RTF");
    EXPECT_EQ(tabs.Tip(4), "");
    EXPECT_EQ(tabs.Tip(-1), "");
    EXPECT_EQ(PreviewTabs(kThree).Tip(2), "");  // a tab without a tip
    for (int t = -1; t <= 4; ++t) EXPECT_EQ(tabs.ShowsOutputButtons(t), t == 2) << t;
}

// A table in its own order: the index of a kind and the kind of an index
// follow the table, a kind the table lacks has no index, and what showing a
// tab does is the tab's own.
TEST(PreviewTabs, KindsAndIndicesFollowTheTable) {
    struct Case {
        const char* name;
        PreviewTabs tabs;
        int indexOf3D, indexOfResult, kindAt0, kindAt2;
        bool outputEnabledOnlyShown;
    };
    const Case cases[] = {
        {"four", PreviewTabs(kFour), 0, 3, D::kTab3D, D::kTabOutput, false},
        {"three", PreviewTabs(kThree), 1, -1, D::kTab2D, D::kTabOutput, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.tabs.IndexOf(D::kTab3D), c.indexOf3D);
        EXPECT_EQ(c.tabs.IndexOf(D::kTabResult), c.indexOfResult);
        EXPECT_EQ(c.tabs.KindAt(0), c.kindAt0);
        EXPECT_EQ(c.tabs.KindAt(2), c.kindAt2);
        EXPECT_EQ(c.tabs.KindAt(c.tabs.Count()), -1);
        EXPECT_EQ(c.tabs.KindAt(-1), -1);
        EXPECT_EQ(c.tabs.Does(2, PreviewTab::kEnabledOnlyShown), c.outputEnabledOnlyShown);
        EXPECT_TRUE(c.tabs.Does(2, PreviewTab::kLoadsDocument));
        EXPECT_FALSE(c.tabs.Does(-1, PreviewTab::kLoadsDocument));
    }
}
