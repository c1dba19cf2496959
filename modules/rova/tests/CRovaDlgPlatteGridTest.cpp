// The plate reinforcement grid on a plain page playing the system page's
// part: its rows and defaults, a diameter chosen and stored as its list
// position, and the exchange both ways leaving the plate position as it was.
#include "rova/CRovaDlgPlatteGrid.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "rova/CRovaData.h"
#include "rovacalc/tests/RovaTestPositions.h"
#include "win/msgbox.h"

namespace {

class CRovaDlgPlatteGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        ASSERT_TRUE(page.CreateWnd(nullptr, 0, CRect(0, 0, 600, 300), "System", WS_VISIBLE));
        rova_test::Plate(data);
        grid.m_pData = &data;
        ASSERT_TRUE(grid.Create(CRect(10, 10, 560, 150), &page, 22033, WS_CHILD | WS_VISIBLE | WS_TABSTOP));
        grid.InitGrid();
    }
    void TearDown() override { win::test::Reset(); }
    std::string Xml() {
        const QVDOMHANDLE doc = rova_test::MakeDocument(data);
        std::string xml = QVDOM_ToXml(doc);
        QVDOM_CloseDoc(doc);
        return xml;
    }
    CWnd page;
    CRovaData data;
    CRovaDlgPlatteGrid grid;
};

}  // namespace

TEST_F(CRovaDlgPlatteGridTest, RowsStartWithTheirDefaults) {
    ASSERT_EQ(grid.GetRowCount(), 4);
    ASSERT_EQ(grid.GetColumnCount(), 5);
    const char* titles[] = {"Lage 1 Rtg. u", "Lage 2 Rtg. u", "Lage 1 Rtg. v", "Lage 2 Rtg. v"};
    const char* angles[] = {"x-u", "0.00 [°]", "x-v", "90.00 [°]"};
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(grid.GetTextAt(r, 0), titles[r]);
        EXPECT_FALSE(grid.IsCellEditable(r, 0));
        EXPECT_EQ(grid.GetTextAt(r, 1), "10");
        EXPECT_EQ(grid.GetTextAt(r, 2), "20.00 [cm]");
        EXPECT_EQ(grid.GetTextAt(r, 3), "3.00 [cm]");
        EXPECT_EQ(grid.GetTextAt(r, 4), angles[r]);
        EXPECT_EQ(grid.IsCellEditable(r, 4) != FALSE, r % 2 == 1);
    }
    std::vector<std::string> strip;
    for (int c = 0; c < grid.HeaderStrip().GetColumnCount(); ++c) strip.push_back(grid.HeaderStrip().GetTextAt(0, c));
    EXPECT_EQ(strip.front(), "Lage u Rtg.");
    EXPECT_EQ(strip.back(), "Winkel");
    EXPECT_NE(std::find(strip.begin(), strip.end(), "Deckung"), strip.end());
}

// "12" chosen in row 0 is stored as its list position 3; a loaded and
// stored plate position stays as it was.
TEST_F(CRovaDlgPlatteGridTest, DiameterIsStoredAsItsListPosition) {
    data.rec.ein.m_alfa_v = CDouble(75.0);
    const std::string before = Xml();
    grid.ExchangeData(FALSE);
    EXPECT_EQ(grid.GetTextAt(3, 4), "75.00 [°]");
    grid.ExchangeData(TRUE);
    EXPECT_EQ(Xml(), before);

    grid.OnEndEditCell(1, 2, "15");  // typed into the spacing of layer 2 u
    EXPECT_DOUBLE_EQ(data.rec.ein.m_abst_oben_u.GetValue(), 15.0);
    grid.SetTextAt(0, 1, "12");
    grid.OnCellChanged(0, 1, CQVIGridCtrl::kDropList);
    EXPECT_EQ(data.rec.ein.m_durch_unten_u, 3);
    EXPECT_DOUBLE_EQ(data.rec.ein.m_abst_oben_u.GetValue(), 15.0);
    EXPECT_DOUBLE_EQ(data.rec.ein.m_alfa_v.GetValue(), 75.0);
}
