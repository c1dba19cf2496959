// The checks page hosted in a plain window that plays the main dialog's
// part (exchange on show and on leave), with its actions dialog beside it:
// which checks each collective allows, the crack-width group by design
// code, and the switches stored as they are toggled.
#include "rova/CRovaDlgAuflager.h"

#include <gtest/gtest.h>

#include <array>

#include "rova/CRovaData.h"
#include "rovacalc/tests/RovaTestPositions.h"
#include "rova/CRovaDlgEinwirkung.h"
#include "win/Input.h"
#include "win/msgbox.h"

namespace {

using rova_test::Collective;

class CRovaDlgAuflagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 1500, 400), "Pos 1", WS_VISIBLE));
        rova_test::Rectangle(data);
    }
    void TearDown() override {
        if (page.m_hWnd) page.DestroyWindow();
        win::test::Reset();
    }
    void Open() {
        page.AttachData(&data);
        ASSERT_TRUE(page.Create(CRovaDlgAuflager::IDD, &host));
        page.MoveWindow(0, 0, 1480, 360);
        page.ShowWindow(SW_SHOW);
        page.UpdatePage(FALSE);
    }
    bool Visible(int id) { return page.GetDlgItem(id)->IsWindowVisible() != FALSE; }
    std::string Text(int id) { return page.GetDlgItem(id)->GetWindowText(); }
    CRovaDlgAuflagerGrid& grid() { return page.m_grid; }

    CWnd host;
    CRovaData data;
    CRovaDlgAuflager page;
};

}  // namespace

// No collectives: the title row only, no crack-width group.
TEST_F(CRovaDlgAuflagerTest, NoCollectivesHideTheCrackGroup) {
    data.rec.ein.m_RovaLastdaten.clear();
    Open();
    EXPECT_EQ(grid().GetRowCount(), 1);
    EXPECT_EQ(grid().GetTextAt(0, 3), "Bruchsicherheit(M+N)");
    EXPECT_FALSE(Visible(CRovaDlgAuflager::kCrackGroup));
    EXPECT_FALSE(Visible(CRovaDlgAuflager::kWidth02));
}

// What a collective's design situation allows, beam and plate: the
// forbidden switches are cleared in the data on the refresh and shown
// unchecked and read-only; a kind outside the six leaves every box free.
TEST_F(CRovaDlgAuflagerTest, ChecksFollowTheDesignSituation) {
    struct Case {
        int gruppe;
        int flaebem;
        const char* kind;
        std::array<bool, 6> editable;
        rova_test::Schalter after;
    };
    const Case cases[] = {
        {0, 0, "Ed", {true, true, true, false, false, false}, {1, 1, 1, 0, 0, 0}},
        {1, 0, "Ed,A", {true, true, true, false, false, false}, {1, 1, 1, 0, 0, 0}},
        {2, 0, "Ed,perm", {false, false, false, true, true, true}, {0, 0, 0, 1, 1, 1}},
        {5, 0, "Ed,rare", {false, false, false, true, true, true}, {0, 0, 0, 1, 1, 1}},
        {0, 1, "Ed", {false, true, true, false, false, false}, {1, 1, 1, 0, 0, 0}},
        {3, 1, "Ed,frequ", {false, false, false, false, false, false}, {0, 0, 0, 1, 1, 1}},
        {7, 0, "", {true, true, true, true, true, true}, {1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gruppe * 10 + c.flaebem);
        TearDown();
        SetUp();
        data.rec.ein.m_Flaebem = c.flaebem;
        data.rec.ein.m_RovaLastdaten = {Collective(1, c.gruppe, "LK 1", {}, {1, 1, 1, 1, 1, 1})};
        Open();
        ASSERT_EQ(grid().GetRowCount(), 2);
        EXPECT_EQ(grid().GetTextAt(1, 1), c.kind);
        EXPECT_EQ(grid().GetTextAt(1, 2), "LK 1");
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(grid().IsCellEditable(1, 3 + i) != FALSE, c.editable[static_cast<std::size_t>(i)]) << i;
            EXPECT_EQ(grid().GetCheck(1, 3 + i), c.after[static_cast<std::size_t>(i)]) << i;
            EXPECT_EQ(*data.rec.ein.m_RovaLastdaten[0].Schalter()[static_cast<std::size_t>(i)],
                      c.after[static_cast<std::size_t>(i)])
                << i;
        }
    }
}

// A crack check ticked shows the group at once, clearing the last hides it;
// the page stores nothing else on leaving.
TEST_F(CRovaDlgAuflagerTest, CrackCheckShowsItsGroup) {
    data.rec.ein.m_RovaLastdaten = {Collective(1, 3, "quasi", {}, {0, 0, 0, 0, 0, 0}),
                                    Collective(2, 3, "selten", {}, {0, 0, 0, 0, 0, 0})};
    Open();
    EXPECT_FALSE(Visible(CRovaDlgAuflager::kCrackGroup));
    grid().SetCheck(2, 8, 1);
    grid().OnCheckChanged(2, 8);
    EXPECT_EQ(data.rec.ein.m_RovaLastdaten[1].Nach_RISS, 1);
    EXPECT_TRUE(Visible(CRovaDlgAuflager::kCrackGroup));
    grid().SetCheck(1, 6, 1);
    grid().OnCheckChanged(1, 6);
    EXPECT_EQ(data.rec.ein.m_RovaLastdaten[0].Nach_ZI, 1);
    grid().SetCheck(2, 8, 0);
    grid().OnCheckChanged(2, 8);
    EXPECT_FALSE(Visible(CRovaDlgAuflager::kCrackGroup));
    page.UpdatePage(TRUE);
    EXPECT_EQ(data.rec.ein.m_RovaLastdaten[0].Nach_ZI, 1);
    EXPECT_EQ(data.rec.ein.m_RovaLastdaten[1].Nach_RISS, 0);
}

// The crack-width group by design code: SIA 262 asks for the requirement
// class and "C (Tab 16)" stores "wkid" 2; DIN 1045-1 with DIN FB-102 offers
// 0.2 and 0.3 mm only; Eurocode all three widths.
TEST_F(CRovaDlgAuflagerTest, CrackWidthGroupByDesignCode) {
    struct Case {
        DesignCode norm;
        int fb102;
        const char* title;
        const char* first;
        const char* last;
        bool lastShown;
    };
    const Case cases[] = {
        {DesignCode::Sia262, 0, "Anforderung", "A (Tab 16)", "C (Tab 16)", true},
        {DesignCode::Din1045_1, 1, "Rissbreite wk", "0.2 mm", "0.4 mm", false},
        {DesignCode::Din1045_1, 0, "Rissbreite wk", "0.2 mm", "0.4 mm", true},
        {DesignCode::Ec2De, 0, "Rissbreite wk", "0.2 mm", "0.4 mm", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(KernelCodeOf(c.norm) * 10 + c.fb102);
        TearDown();
        SetUp();
        data.rec.ein.m_Norm = c.norm;
        data.rec.ein.m_Nachweis_FB102 = c.fb102;
        data.rec.ein.m_wkid = 1;
        data.rec.ein.m_RovaLastdaten = {Collective(1, 2, "quasi", {}, {0, 0, 0, 0, 0, 1})};
        Open();
        ASSERT_TRUE(Visible(CRovaDlgAuflager::kCrackGroup));
        EXPECT_EQ(Text(CRovaDlgAuflager::kCrackGroup), c.title);
        EXPECT_EQ(Text(CRovaDlgAuflager::kWidth02), c.first);
        EXPECT_EQ(Text(CRovaDlgAuflager::kWidth04), c.last);
        EXPECT_EQ(Visible(CRovaDlgAuflager::kWidth04), c.lastShown);
        EXPECT_EQ(page.IsDlgButtonChecked(CRovaDlgAuflager::kWidth03), 1u);
        if (c.lastShown) {
            CWnd* radio = page.GetDlgItem(CRovaDlgAuflager::kWidth04);
            win::test::Click(radio->m_hWnd, CPoint(4, 4));
            EXPECT_EQ(data.rec.ein.m_wkid, 2);
        }
    }
}

// The actions dialog: the opener's copy of the seven switches; Cancel keeps
// the data as it was whatever was ticked, a new position ticks only the
// first switch, OK takes the boxes over.
TEST(CRovaDlgEinwirkung, CancelKeepsTheSwitchesAndOkTakesThem) {
    win::test::Reset();
    CRovaData fresh;
    std::vector<int> shown;
    win::test::ScriptModal("CRovaDlgEinwirkung", [&](CDialog& d) {
        for (int id : {CRovaDlgEinwirkung::kTragSV, CRovaDlgEinwirkung::kTragA, CRovaDlgEinwirkung::kStaendig,
                       CRovaDlgEinwirkung::kHaeufig, CRovaDlgEinwirkung::kNichtHaeufig, CRovaDlgEinwirkung::kSelten,
                       CRovaDlgEinwirkung::kManuell})
            shown.push_back(static_cast<int>(d.IsDlgButtonChecked(id)));
        d.CheckDlgButton(CRovaDlgEinwirkung::kSelten, BST_CHECKED);
        d.CheckDlgButton(CRovaDlgEinwirkung::kManuell, BST_CHECKED);
        d.EndDialog(IDCANCEL);
    });
    CRovaDlgEinwirkung dlg;
    dlg.CopyFrom(fresh);
    if (dlg.DoModal() == IDOK) dlg.CopyTo(fresh);
    EXPECT_EQ(shown, (std::vector<int>{1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(fresh.rec.ein.m_selten, 0);
    EXPECT_EQ(fresh.rec.kept.m_LKManuell, 0);
    EXPECT_EQ(fresh.rec.ein.m_TragSV, 1);

    win::test::ScriptModal("CRovaDlgEinwirkung", [&](CDialog& d) {
        d.CheckDlgButton(CRovaDlgEinwirkung::kSelten, BST_CHECKED);
        d.CheckDlgButton(CRovaDlgEinwirkung::kTragSV, BST_UNCHECKED);
        d.OnOK();
    });
    CRovaDlgEinwirkung again;
    again.CopyFrom(fresh);
    if (again.DoModal() == IDOK) again.CopyTo(fresh);
    EXPECT_EQ(fresh.rec.ein.m_selten, 1);
    EXPECT_EQ(fresh.rec.ein.m_TragSV, 0);
    win::test::Reset();
}
