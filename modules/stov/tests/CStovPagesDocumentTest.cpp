// A position with two flights and two landings edited on all four pages of
// the main dialog as a user edits it, then got back as the host gets it:
// the document is kept as a golden file (what the pages wrote, key by key),
// and a few of its values are checked against what was typed.
#include <gtest/gtest.h>

#include "Golden.h"
#include "StovDialogs.h"
#include "StovTestPositions.h"
#include "stov/CStovMateDlg.h"
#include "win/CComboBox.h"
#include "win/msgbox.h"

using namespace stov_test;

namespace {

// The document as text, without the embedded copies of the material
// objects, which belong to the material database, not to the pages, and
// without the program's description, which is there only once the program
// records were read in the process.
std::string documentXml(QVDOMHANDLE doc) {
    QVDOM_DeleteAttr(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "info"), "progDesc");
    const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
    const QVDOMHANDLE mate = QVDOM_FindFirstChild(input, "mate");
    for (const char* ref : {"beton_lauf", "beton_pode", "betonstahl_lauf", "betonstahl_pode"})
        QVDOM_DeleteAllElements(QVDOM_FindFirstChild(mate, ref), "objekt");
    return QVDOM_ToXml(doc);
}

}  // namespace

TEST(CStovPagesDocument, FlightsAndLandingsEditedOnAllFourPagesWriteTheGoldenDocument) {
    win::test::Reset();
    struct Doc {
        QVDOMHANDLE handle = MakePosition(FullPosition());
        ~Doc() { QVDOM_CloseDoc(handle); }
    } position;
    const QVDOMHANDLE doc = position.handle;
    {
        StovDialogs host;
        ASSERT_NE(host.preview, nullptr);
        CStovData& data = host.data();
        host.dlg->SetDocument(doc);

        // Flights: a third flight from the entry row, its total length and
        // its top's loaded length changed, then it rests at its foot on L2.
        host.Open(CStovData::kTabLauf);
        CStovLaufDlg& lauf = host.lauf();
        TypeInCell(lauf.m_grid01, 3, CStovLaufGrid01::kNameColumn, "L3");
        TypeInCell(lauf.m_grid05, 1, 1, "4,25");
        TypeInCell(lauf.m_grid06, CStovLaufGrid06::kLaenge, 1, "0.6");
        TypeInCell(lauf.m_grid06, CStovLaufGrid06::kPodest, 1, "0.9");
        PickInCell(lauf.m_grid02, CStovLaufGrid02::kUnten, CStovLaufGrid02::kTypColumn, CStovData::kAuflager);
        PickInCell(lauf.m_grid02, CStovLaufGrid02::kUnten, CStovLaufGrid02::kLaufColumn, 1);
        PickInCell(lauf.m_grid02, CStovLaufGrid02::kUnten, CStovLaufGrid02::kAuflagerColumn, 1);
        const int risseBefore = data.m_lauf[2].risse;
        ClickButton(lauf, CStovLaufDlg::kRisse);
        // L1 deleted: L3's reference to L2 moves down.
        MenuOnCell(lauf.m_grid01, 1, CStovLaufGrid01::kRadioColumn, CQVIGridCtrl::kDeleteRow);

        // Landings: the second supported on two sides, its stairs 1.10 m wide,
        // its right edge on the new flight's top.
        host.Open(CStovData::kTabPode);
        CStovPodeDlg& pode = host.pode();
        auto* kinds = dynamic_cast<CComboBox*>(pode.GetDlgItem(CStovPodeDlg::kLagerungsart));
        ASSERT_NE(kinds, nullptr);
        kinds->SetCurSel(0);
        pode.SendMessage(WM_COMMAND, MAKEWPARAM(CStovPodeDlg::kLagerungsart, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(kinds->m_hWnd));
        TypeInCell(pode.m_grid05, 3, 1, "1.1");
        PickInCell(pode.m_grid02, CStovPodeGrid02::kRechts, CStovPodeGrid02::kLaufColumn, 1);
        PickInCell(pode.m_grid02, CStovPodeGrid02::kRechts, CStovPodeGrid02::kAuflagerColumn, 1);

        // Materials: the flights' creep coefficient.
        win::test::ScriptModal("CStovMateDlg", [](CDialog& d) {
            auto& dlg = dynamic_cast<CStovMateDlg&>(d);
            TypeInCell(dlg.m_grid01, 1, CStovMateGrid01::kCreepColumn, "2");
            ClickCell(dlg.m_grid01, 1, 0);
            ClickButton(dlg, IDOK);
        });
        ClickButton(pode, CStovPodeDlg::kMaterial);

        // Control values: Eurocode with the German annex.
        host.Open(CStovData::kTabSteu);
        CStovSteuDlg& steu = host.steu();
        ClickButton(steu, CStovSteuDlg::kCodeEc2Na);
        auto* countries = dynamic_cast<CComboBox*>(steu.GetDlgItem(CStovSteuDlg::kCountry));
        ASSERT_NE(countries, nullptr);
        countries->SetCurSel(0);
        steu.SendMessage(WM_COMMAND, MAKEWPARAM(CStovSteuDlg::kCountry, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(countries->m_hWnd));

        // What was typed, as the data holds it.
        ASSERT_EQ(data.m_lauf.size(), 2u);
        EXPECT_EQ(data.m_lauf[1].bezeichnung, "L3");
        EXPECT_DOUBLE_EQ(data.m_lauf[1].geom_laenge.GetValue(), 4.25);
        EXPECT_NEAR(data.m_lauf[1].geom_u_c_be.GetValue(), 0.9 - 0.1, 1e-12);
        EXPECT_EQ(data.m_lauf[1].lauf_u_lauf, 0);  // L2, first since L1 went
        EXPECT_EQ(data.m_lauf[1].risse, 1 - risseBefore);
        EXPECT_EQ(data.m_pode[1].lagerungsart, 0);
        EXPECT_EQ(data.m_pode[1].rand_r_lauf, 1);
        EXPECT_DOUBLE_EQ(data.m_mate.epsL.GetValue(), 2.0);
        EXPECT_EQ(data.m_norm.Number(), 30);
        EXPECT_EQ(data.m_countryCode, 0);
        EXPECT_TRUE(win::test::MessageBoxLog().empty());

        host.dlg->GetDocument(doc);
    }
    EXPECT_TRUE(kostra::testing::MatchesGolden(documentXml(doc), KOSTRA_TEST_DATA "/pages_edited_position.xml"));
    win::test::Reset();
}
