// A corbel and a beam end, each edited on all four pages as a user edits
// them, then written back: the documents are kept as golden files (what the
// pages wrote, key by key), and a few values are checked against what was
// typed.
#include <gtest/gtest.h>

#include "BralDialogs.h"
#include "GridHand.h"
#include "BralTestPositions.h"
#include "Golden.h"
#include "bral/CBralMateDlg.h"
#include "dialogs/CDlgSimpleImportVal.h"
#include "win/msgbox.h"

using namespace bral_test;
using namespace gridhand;

namespace {

// The document as text, without the embedded copies of the material
// objects, which belong to the material database, not to the pages, and
// without the program's description, which is there only once the program
// records were read in the process.
std::string documentXml(QVDOMHANDLE doc) {
    QVDOM_DeleteAttr(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "info"), "progDesc");
    const QVDOMHANDLE mate = QVDOM_FindFirstChild(Input(doc), "mate");
    for (const char* ref : {"beton_konsole", "beton_balken", "betonstahl_konsole", "betonstahl_balken"})
        QVDOM_DeleteAllElements(QVDOM_FindFirstChild(mate, ref), "objekt");
    return QVDOM_ToXml(doc);
}

// The value picked in the single-value takeover.
void pick(const char* name, double value) {
    win::test::ScriptModal("CDlgSimpleImportVal", [=](CDialog& d) {
        auto& dlg = dynamic_cast<CDlgSimpleImportVal&>(d);
        dlg.picked.varPath = std::string("Pos 7\\Auflager\\") + name;
        dlg.picked.varName = name;
        dlg.picked.value = value;
        dlg.picked.unit = "kN";
        d.EndDialog(IDOK);
    });
}

// The steps both positions share: loads with a takeover, the beam's steel
// on the material page, the code and an output switch, the reinforcement.
void editLoadsControlsReinforcement(BralPagesDialogs& host, CBralGeomDlg& geom) {
    // Loads: the permanent vertical force typed, the variable one taken over,
    // a corbel's column moment a formula (a beam end shows no column loads).
    host.OpenLast();
    TypeInCell(host.last.m_grid1, 1, 2, "230");
    TypeInCell(host.last.m_grid1, 1, 1, "Eigengewicht Decke");
    pick("P7_Av", 180.0);
    MenuOnCell(host.last.m_grid1, 2, 2, CBralLastGrid::kTakeOver);
    EXPECT_EQ(host.last.m_grid2.IsWindowVisible() != FALSE, host.data.geom.mitkonsole == 1);
    if (host.data.geom.mitkonsole == 1) TypeInCell(host.last.m_grid2, 1, 3, "15+10");
    host.LeaveLast();

    // Materials: the beam's steel becomes the second of the list.
    host.OpenGeom();
    win::test::ScriptModal("CBralMateDlg", [](CDialog& d) {
        auto& dlg = dynamic_cast<CBralMateDlg&>(d);
        PickInCell(dlg.m_grid02, 2, 1, 1);
        ClickButton(dlg, IDOK);
    });
    ClickButton(geom, CBralGeomDlg::kMaterial);
    host.LeaveGeom();

    // Control values: Eurocode with the German annex, the reinforcement into the output.
    host.OpenSteu();
    ClickButton(host.steu, CBralSteuDlg::kCodeEc2Na);
    if (!host.data.bewe.bewe_aus) ClickCell(host.steu.m_grid, 3, 1);
    host.LeaveSteu();

    // Reinforcement: the suspension's diameter and area, the bond zone.
    host.OpenBewe();
    TypeInCell(host.bewe.m_grid, 3, 1, "12");
    TypeInCell(host.bewe.m_grid, 3, 2, "2*1.13");
    host.bewe.GetDlgItem(CBralBeweDlg::kVerbundbereich)->SetWindowText("2");
    host.LeaveBewe();
}

}  // namespace

TEST(CBralPagesDocument, ACorbelEditedOnAllFourPagesWritesTheGoldenDocument) {
    win::test::Reset();
    Doc position(MakePosition(Konsole()));
    {
        BralPagesDialogs host;
        ASSERT_TRUE(host.Made());
        CBralData& data = host.data;
        host.Read(position.handle);

        // Geometry: the corbel's projection, its free end as a formula, the designation.
        host.OpenGeom();
        TypeInCell(host.geom.m_grid02, 5, 2, "40");
        TypeInCell(host.geom.m_grid02, 4, 2, "60-25");
        host.geom.GetDlgItem(CBralGeomDlg::kBralBez)->SetWindowText("K2 Achse B");
        win::PumpMessages();
        host.LeaveGeom();
        editLoadsControlsReinforcement(host, host.geom);

        EXPECT_DOUBLE_EQ(data.geom.ausk_k.GetValue(), 40.0);
        EXPECT_STREQ(data.geom.hoehev_k.GetText(), "60-25");
        EXPECT_EQ(data.geom.bral_bez, "K2 Achse B");
        EXPECT_DOUBLE_EQ(data.last.fvg.GetValue(), 230.0);
        EXPECT_STREQ(data.last.fvq.GetText(), "P7_Av");
        EXPECT_DOUBLE_EQ(data.last.smg.GetValue(), 25.0);
        EXPECT_EQ(data.m_norm.Number(), 30);
        EXPECT_EQ(data.bewe.bewe_aus, 1);
        EXPECT_STREQ(data.bewe.ass.GetText(), "2*1.13");
        EXPECT_EQ(data.bewe.vb, 2);
        EXPECT_TRUE(win::test::MessageBoxLog().empty());
        data.WriteData(position.handle);
    }
    EXPECT_TRUE(kostra::testing::MatchesGolden(documentXml(position.handle),
                                               KOSTRA_TEST_DATA "/pages_edited_konsole.xml"));
    win::test::Reset();
}

TEST(CBralPagesDocument, ABeamEndEditedOnAllFourPagesWritesTheGoldenDocument) {
    win::test::Reset();
    Doc position(MakePosition(Balken()));
    {
        BralPagesDialogs host;
        ASSERT_TRUE(host.Made());
        CBralData& data = host.data;
        host.Read(position.handle);

        // Geometry: the notch's height and haunch, the designation.
        host.OpenGeom();
        TypeInCell(host.geom.m_grid06, 2, 2, "38");
        TypeInCell(host.geom.m_grid06, 4, 2, "5*3");
        host.geom.GetDlgItem(CBralGeomDlg::kBalkBez)->SetWindowText("A2 Achse 4");
        win::PumpMessages();
        host.LeaveGeom();
        editLoadsControlsReinforcement(host, host.geom);

        EXPECT_DOUBLE_EQ(data.geom.hoehe_b.GetValue(), 38.0);
        EXPECT_STREQ(data.geom.voute_b.GetText(), "5*3");
        EXPECT_EQ(data.geom.balk_bez, "A2 Achse 4");
        EXPECT_STREQ(data.last.fvq.GetText(), "P7_Av");
        EXPECT_EQ(data.m_norm.Number(), 30);
        EXPECT_STREQ(data.bewe.ass.GetText(), "2*1.13");
        EXPECT_TRUE(win::test::MessageBoxLog().empty());
        data.WriteData(position.handle);
    }
    EXPECT_TRUE(kostra::testing::MatchesGolden(documentXml(position.handle),
                                               KOSTRA_TEST_DATA "/pages_edited_balken.xml"));
    win::test::Reset();
}
