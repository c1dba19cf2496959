// The control-values page in the corbel main dialog: the
// design code shown and chosen, its picture and country list, what a new
// code does to the input fingerprint and the materials, and the output
// switches of the grid.
#include "bral/CBralSteuDlg.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "BralDialogs.h"
#include "BralTestPositions.h"
#include "GridHand.h"
#include "dialogkit/CDlgAllg.h"
#include "materials/CMateHandler.h"
#include "win/CButton.h"
#include "win/CComboBox.h"
#include "win/Input.h"
#include "win/msgbox.h"

using namespace bral_test;
using namespace gridhand;

namespace {

std::vector<unsigned char> fingerprint(QVDOMHANDLE doc) {
    return QVDOM_GetBinDataVector(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "info"), "input_fingerprint");
}

const std::vector<unsigned char> kCleared(16, 0);

std::vector<std::string> objects(const std::string& category, const std::string& group, const std::string& code) {
    std::vector<std::string> names;
    mateHandler.GetObjectNames(category, group, code, names);
    return names;
}

const int kRadios[] = {CBralSteuDlg::kCodeEc2, CBralSteuDlg::kCodeDin, CBralSteuDlg::kCodeSia,
                       CBralSteuDlg::kCodeEc2Na};
const int kPictures[] = {CBralSteuDlg::kPicDin, CBralSteuDlg::kPicEc2, CBralSteuDlg::kPicSia,
                         CBralSteuDlg::kPicNaDe};

class CBralSteuDlgTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host.Made()); }
    CBralSteuDlg& page() { return host.steu; }
    CBralData& data() { return host.data; }
    // The position read with its input fingerprint stored, the page shown.
    void open(Position p) {
        doc = std::make_unique<Doc>(MakePosition(p));
        host.Read(doc->handle);
        data().StoreInputFingerprint();
        host.OpenSteu();
        host.Forget();
    }
    // The tab left, which stores the page, and shown again, as the user
    // comes back to see it or to click on it.
    void leaveAndReturn() {
        host.LeaveSteu();
        host.OpenSteu();
    }
    // The sketches redrawn into the preview's 2D tab since the last Forget.
    int redraws() { return host.Drawings2D(); }
    bool checked(int id) {
        auto* button = dynamic_cast<CButton*>(page().GetDlgItem(id));
        return button && button->GetCheck() == BST_CHECKED;
    }
    // The one picture shown (0 none; -1 more than one).
    int shownPicture() {
        int shown = 0;
        for (int id : kPictures)
            if (IsShown(page(), id)) shown = shown ? -1 : id;
        return shown;
    }
    ResetWindows reset;
    BralPagesDialogs host;
    std::unique_ptr<Doc> doc;
};

}  // namespace

// The stored code selects its button; "SIA 262" stays disabled also when it
// is the stored code; a code outside the four selects none.
TEST_F(CBralSteuDlgTest, TheStoredCodeSelectsItsButton) {
    struct Case {
        int norm;
        int button;  // 0: none
    };
    const Case cases[] = {{0, CBralSteuDlg::kCodeEc2},
                          {1, CBralSteuDlg::kCodeDin},
                          {12, CBralSteuDlg::kCodeSia},
                          {30, CBralSteuDlg::kCodeEc2Na},
                          {7, 0}};
    host.OpenSteu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.norm);
        data().m_norm = DocumentCode::FromNumber(c.norm);
        page().ExchangePage(FALSE);
        for (int id : kRadios) EXPECT_EQ(checked(id), id == c.button) << id;
        EXPECT_FALSE(IsEnabled(page(), CBralSteuDlg::kCodeSia));
    }
}

// Reading a document: its code shown and kept, exactly its picture, the
// country list enabled for the national annex only, the fingerprint
// cleared; "SIA 262" selected though disabled shows picture 19738. A code
// outside the four shows no picture.
TEST_F(CBralSteuDlgTest, ADocumentShowsItsCodesPicture) {
    struct Case {
        int norm;
        int picture;
    };
    const Case cases[] = {{1, CBralSteuDlg::kPicDin},
                          {0, CBralSteuDlg::kPicEc2},
                          {12, CBralSteuDlg::kPicSia},
                          {30, CBralSteuDlg::kPicNaDe},
                          {7, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.norm);
        Position p = Konsole();
        p.norm = c.norm;
        open(p);
        data().StoreInputFingerprint();
        page().RefreshFromData();
        EXPECT_EQ(data().m_norm.Number(), c.norm);
        EXPECT_EQ(shownPicture(), c.picture);
        EXPECT_EQ(IsEnabled(page(), CBralSteuDlg::kCountry), c.norm == 30);
        EXPECT_EQ(fingerprint(doc->handle), kCleared);
    }
    auto* countries = dynamic_cast<CComboBox*>(page().GetDlgItem(CBralSteuDlg::kCountry));
    ASSERT_NE(countries, nullptr);
    EXPECT_EQ(countries->GetCount(), 1);
    EXPECT_EQ(countries->GetCurSel(), 0);
}

// A code chosen on the page, then the tab left: the new "norm" stored, its
// picture shown, the input fingerprint cleared, and a material the database
// lacks under the new code replaced by the first of its kind under it (the
// expected names are read from the database). Clicking alone changes
// nothing yet; leaving with the same code clears nothing.
TEST_F(CBralSteuDlgTest, ACodeChosenOnThePageRunsTheRefreshSteps) {
    std::vector<std::string> groups;
    ASSERT_GE(mateHandler.GetSubcategoryNames("Beton", groups), 1);
    const std::string group = groups[0];
    const std::vector<std::string> ec2 = objects("Beton", group, "EC2");
    const std::vector<std::string> din = objects("Beton", group, "DIN 1045-1");
    const std::vector<std::string> ec2Steels = objects("Stahl", "Betonstahl", "EC2");
    const std::vector<std::string> dinSteels = objects("Stahl", "Betonstahl", "DIN 1045-1");
    ASSERT_FALSE(ec2.empty());
    ASSERT_FALSE(ec2Steels.empty());
    ASSERT_FALSE(dinSteels.empty());
    const auto lacks = [](const std::vector<std::string>& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) == list.end();
    };
    std::string onlyDin;  // a grade DIN 1045-1 has and EC2 lacks (C100/115)
    for (const std::string& g : din)
        if (lacks(ec2, g)) onlyDin = g;
    ASSERT_FALSE(onlyDin.empty());
    ASSERT_TRUE(lacks(ec2Steels, dinSteels.back()));

    Position p = Konsole();
    p.norm = 1;
    Material m;
    m.betonGruppe = group;
    m.betonKonsole = onlyDin;
    m.betonBalken = ec2.back();  // held under both codes
    m.stahlKonsole = m.stahlBalken = dinSteels.back();
    p.mate = m;
    open(p);
    ASSERT_EQ(data().mate.beton_konsole, onlyDin);
    ASSERT_EQ(shownPicture(), CBralSteuDlg::kPicDin);

    // Leaving with the same code clears nothing.
    leaveAndReturn();
    EXPECT_NE(fingerprint(doc->handle), kCleared);

    // "DIN EN 1992": the concrete and the steels EC2 lacks are replaced.
    ClickButton(page(), CBralSteuDlg::kCodeEc2);
    EXPECT_EQ(data().m_norm.Number(), 1);
    leaveAndReturn();
    EXPECT_EQ(data().m_norm.Number(), 0);
    EXPECT_EQ(shownPicture(), CBralSteuDlg::kPicEc2);
    EXPECT_FALSE(IsEnabled(page(), CBralSteuDlg::kCountry));
    EXPECT_EQ(fingerprint(doc->handle), kCleared);
    EXPECT_EQ(data().mate.beton_konsole, ec2.front());
    EXPECT_EQ(data().mate.beton_balken, ec2.back());
    // A steel the material database names alike under both codes is taken
    // under its EC2 name; either way it is one EC2 holds.
    EXPECT_FALSE(lacks(ec2Steels, data().mate.betonstahl_konsole)) << data().mate.betonstahl_konsole;
    EXPECT_FALSE(lacks(ec2Steels, data().mate.betonstahl_balken)) << data().mate.betonstahl_balken;

    // "DIN 1045 - 1" again: the EC2 steel DIN 1045-1 lacks is replaced, the concrete stays.
    data().StoreInputFingerprint();
    ClickButton(page(), CBralSteuDlg::kCodeDin);
    leaveAndReturn();
    EXPECT_EQ(data().m_norm.Number(), 1);
    EXPECT_EQ(shownPicture(), CBralSteuDlg::kPicDin);
    EXPECT_EQ(fingerprint(doc->handle), kCleared);
    EXPECT_EQ(data().mate.beton_konsole, ec2.front());
    EXPECT_FALSE(lacks(dinSteels, data().mate.betonstahl_konsole)) << data().mate.betonstahl_konsole;

    // The national annex enables the country list.
    ClickButton(page(), CBralSteuDlg::kCodeEc2Na);
    leaveAndReturn();
    EXPECT_EQ(data().m_norm.Number(), 30);
    EXPECT_EQ(shownPicture(), CBralSteuDlg::kPicNaDe);
    EXPECT_TRUE(IsEnabled(page(), CBralSteuDlg::kCountry));
}

// A stored code outside the four with no button chosen stays; the button
// the user then selects is stored.
TEST_F(CBralSteuDlgTest, AnUnknownCodeStaysUntilTheUserChooses) {
    Position p = Konsole();
    p.norm = 7;
    open(p);
    leaveAndReturn();
    EXPECT_EQ(data().m_norm.Number(), 7);
    ClickButton(page(), CBralSteuDlg::kCodeEc2);
    host.LeaveSteu();
    EXPECT_EQ(data().m_norm.Number(), 0);
}

// The three output switches: shown from "skizze2d", "skizze3d" and
// "bewe_aus"; a tick stores and redraws, ticking back restores the stored
// value; a save with every check as stored redraws nothing.
TEST_F(CBralSteuDlgTest, OutputSwitchesStoreOnlyChanges) {
    open(Konsole());
    CBralSteuGrid01& grid = page().m_grid;
    EXPECT_EQ(grid.GetTextAt(1, 0), "2D Skizze ausgeben");
    EXPECT_EQ(grid.GetTextAt(3, 0), "Bewehrung ausgeben");
    EXPECT_FALSE(grid.IsRowVisible(0));
    const int before[] = {data().steu.skizze2d, data().steu.skizze3d, data().bewe.bewe_aus};
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(grid.GetCheck(r, 1) != 0, before[r - 1] != 0) << r;

    leaveAndReturn();
    EXPECT_EQ(redraws(), 0);

    ClickCell(grid, 3, 1);  // the box is at the left of the cell: the click ticks it
    if (grid.GetCheck(3, 1) == (before[2] != 0)) win::test::Key(VK_SPACE);
    win::PumpMessages();
    EXPECT_EQ(data().bewe.bewe_aus, before[2] ? 0 : 1);
    const int afterTick = redraws();
    EXPECT_EQ(afterTick, 1);
    win::test::Key(VK_SPACE);  // ticked back in the same cell
    win::PumpMessages();
    EXPECT_EQ(data().bewe.bewe_aus, before[2]);
    EXPECT_EQ(data().steu.skizze2d, before[0]);
    EXPECT_EQ(data().steu.skizze3d, before[1]);
    host.LeaveSteu();
    EXPECT_EQ(redraws(), afterTick + 1);
}

// "Allgemeines" opens the general output settings on the position.
TEST_F(CBralSteuDlgTest, AllgemeinesOpensTheOutputSettings) {
    open(Konsole());
    bool ran = false;
    win::test::ScriptModal("CDlgAllg", [&](CDialog& d) {
        ran = true;
        EXPECT_EQ(dynamic_cast<CDlgAllg&>(d).m_pData, &data());
        d.EndDialog(IDCANCEL);
    });
    ClickButton(page(), CBralSteuDlg::kAllgemeines);
    EXPECT_TRUE(ran);
}
