// The one design-code chooser on a page of its own, as a person works it:
// the buttons in their order, a click choosing a code, the country of the
// annex, the codes a page does not design by greyed, and a code without a
// button choosing none.
#include "dialogkit/CDesignCodeChooser.h"

#include <gtest/gtest.h>

#include "GridHand.h"
#include "win/CComboBox.h"
#include "win/DialogBuilder.h"

namespace {

constexpr UINT kPage = 47120;
const CDesignCodeChooser::Ids kIds = [] {
    CDesignCodeChooser::Ids ids;
    ids.group = 1300;
    ids.buttons[0] = 1301;
    ids.buttons[1] = 1302;
    ids.buttons[2] = 1303;
    ids.buttons[3] = 1304;
    ids.country = 1305;
    ids.pictures[0] = 1310;  // DIN 1045-1
    ids.pictures[1] = 1311;  // EC2
    ids.pictures[2] = 1312;  // SIA 262
    ids.annexPictures[0] = 1313;
    ids.annexPictures[1] = 1314;  // France and Great Britain share a picture
    ids.annexPictures[2] = 1314;
    return ids;
}();

class CChooserPage : public CDialog {
public:
    explicit CChooserPage(std::vector<DesignCode> offered) : CDialog(kPage), codes(kIds, std::move(offered)) {}
    void DoDataExchange(CDataExchange* dx) override { codes.DoDataExchange(dx); }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (HIWORD(wParam) == BN_CLICKED && codes.IsButton(LOWORD(wParam))) {
            UpdateData(TRUE);
            codes.ShowChoice();
            return TRUE;
        }
        return CDialog::OnCommand(wParam, lParam);
    }
    // The code shown: its button and country selected, its picture shown.
    void Show(DesignCode code) {
        codes.Choose(code);
        UpdateData(FALSE);
        codes.ShowChoice();
    }
    CDesignCodeChooser codes;
};

class DesignCodeChooser : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        win::DialogTemplate t = win::DialogBuilder("", 300, 120).Style(WS_POPUP | WS_VISIBLE | DS_SETFONT).Build();
        CDesignCodeChooser::AddToTemplate(t, kIds, CDesignCodeChooser::Layout());
        win::RegisterDialogTemplate(nullptr, kPage, t);
    }
    void TearDown() override { win::test::Reset(); }

    static std::unique_ptr<CChooserPage> open(std::vector<DesignCode> offered) {
        auto page = std::make_unique<CChooserPage>(std::move(offered));
        EXPECT_TRUE(page->Create(kPage));
        page->codes.Attach(page.get(), {"Deutschland", "Frankreich", "Großbritannien"});
        return page;
    }
    static int shownPicture(CChooserPage& page) {
        int shown = 0, count = 0;
        for (int id : {1310, 1311, 1312, 1313, 1314})
            if (gridhand::IsShown(page, id)) shown = id, ++count;
        return count > 1 ? -1 : shown;
    }
};

}  // namespace

// The template holds the buttons in the one order with their texts, each
// code's picture once, and the list below the buttons.
TEST_F(DesignCodeChooser, TheButtonsStandInTheOneOrder) {
    auto page = open({std::begin(CDesignCodeChooser::kChoices), std::end(CDesignCodeChooser::kChoices)});
    const char* const texts[] = {"DIN 1045-1", "DIN EN 1992", "SIA 262", "DIN EN 1992 / NA"};
    int above = -1;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(gridhand::TextOf(*page, kIds.buttons[i]), texts[i]);
        CRect r;
        page->GetDlgItem(kIds.buttons[i])->GetWindowRect(&r);
        EXPECT_GT(r.top, above);
        above = r.top;
    }
    CRect list;
    page->GetDlgItem(kIds.country)->GetWindowRect(&list);
    EXPECT_GT(list.top, above);
}

// A click chooses the button's code; the annex takes the country of the
// list; exactly the picture of the choice is shown and the list is enabled
// exactly for the annex.
TEST_F(DesignCodeChooser, AClickChoosesTheCodeOfItsButton) {
    auto page = open({std::begin(CDesignCodeChooser::kChoices), std::end(CDesignCodeChooser::kChoices)});
    page->Show(DesignCode::Din1045_1);
    const struct {
        int button;  // index of the button clicked
        int country;
        DesignCode chosen;
        int picture;
    } kClicks[] = {
        {1, 0, DesignCode::Ec2, 1311},   {2, 0, DesignCode::Sia262, 1312}, {3, 0, DesignCode::Ec2De, 1313},
        {3, 1, DesignCode::Ec2F, 1314},  {3, 2, DesignCode::Ec2Gb, 1314},  {0, 2, DesignCode::Din1045_1, 1310},
    };
    for (const auto& c : kClicks) {
        SCOPED_TRACE(KernelCodeOf(c.chosen));
        dynamic_cast<CComboBox*>(page->GetDlgItem(kIds.country))->SetCurSel(c.country);
        gridhand::ClickButton(*page, kIds.buttons[c.button]);
        EXPECT_EQ(page->codes.Chosen(), c.chosen);
        EXPECT_EQ(shownPicture(*page), c.picture);
        EXPECT_EQ(gridhand::IsEnabled(*page, kIds.country), c.button == 3);
    }
}

// Showing a code selects its button and country; a code without a button
// (DIN 1045 of older positions, a stored number that is no code, 29 among
// them) selects none and shows no picture, so the page keeps what the
// position holds.
TEST_F(DesignCodeChooser, ACodeWithoutAButtonChoosesNone) {
    auto page = open({std::begin(CDesignCodeChooser::kChoices), std::end(CDesignCodeChooser::kChoices)});
    const struct {
        DesignCode code;
        int button, country;
        DesignCode chosen;
    } kShown[] = {
        {DesignCode::Din1045_1, 0, 0, DesignCode::Din1045_1}, {DesignCode::Ec2, 1, 0, DesignCode::Ec2},
        {DesignCode::Sia262, 2, 0, DesignCode::Sia262},       {DesignCode::Ec2De, 3, 0, DesignCode::Ec2De},
        {DesignCode::Ec2F, 3, 1, DesignCode::Ec2F},           {DesignCode::Ec2Gb, 3, 2, DesignCode::Ec2Gb},
        {DesignCode::Din1045, -1, 2, DesignCode::Unknown},    {StoredDesignCode(29), -1, 2, DesignCode::Unknown},
        {DesignCodeOfNorm(29), -1, 2, DesignCode::Unknown},
    };
    for (const auto& s : kShown) {
        SCOPED_TRACE(KernelCodeOf(s.code));
        page->Show(s.code);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(page->IsDlgButtonChecked(kIds.buttons[i]) != 0, i == s.button) << i;
        page->UpdateData(TRUE);
        EXPECT_EQ(page->codes.m_country, s.country);
        EXPECT_EQ(page->codes.Chosen(), s.chosen);
        if (s.button < 0) EXPECT_EQ(shownPicture(*page), 0);
    }
}

// A page offers the codes it designs by; the others' buttons stand greyed,
// and the list stays greyed where the annex is not offered.
TEST_F(DesignCodeChooser, CodesAPageDoesNotOfferAreGreyed) {
    const struct {
        std::vector<DesignCode> offered;
        bool enabled[4];
    } kPages[] = {
        {{DesignCode::Din1045_1}, {true, false, false, false}},
        {{DesignCode::Din1045_1, DesignCode::Ec2, DesignCode::Ec2De}, {true, true, false, true}},
    };
    for (const auto& p : kPages) {
        auto page = open(p.offered);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(gridhand::IsEnabled(*page, kIds.buttons[i]), p.enabled[i]) << i;
        page->Show(DesignCode::Ec2De);
        EXPECT_EQ(gridhand::IsEnabled(*page, kIds.country), p.enabled[3]);
        page->DestroyWindow();
    }
}
