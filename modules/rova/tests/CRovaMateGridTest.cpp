// The material grid on a plain page playing the system page's part: lists
// by the position's design code from the installed standard database, a
// choice stored at once, a stored position beyond its list, and the
// editor button.
#include "rova/CRovaMateGrid.h"

#include <gtest/gtest.h>

#include "rova/CRovaData.h"
#include "rovacalc/tests/RovaTestPositions.h"
#include "materials/CMateHandler.h"
#include "win/msgbox.h"

namespace {

class CRovaMateGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        ASSERT_TRUE(page.CreateWnd(nullptr, 0, CRect(0, 0, 500, 300), "System", WS_VISIBLE));
        rova_test::Rectangle(data);
    }
    void TearDown() override { win::test::Reset(); }
    void Open() {
        grid.m_pData = &data;
        ASSERT_TRUE(grid.Create(CRect(10, 10, 410, 150), &page, 22032, WS_CHILD | WS_VISIBLE | WS_TABSTOP));
        grid.InitGrid();
        grid.ExchangeData(FALSE);
    }
    std::vector<std::string> Names(const char* category, const char* subcategory, const char* norm) {
        std::vector<std::string> names;
        mateHandler.GetObjectNames(category, subcategory, norm, names);
        return names;
    }
    CWnd page;
    CRovaData data;
    CRovaMateGrid grid;
};

}  // namespace

// "Norm" names the database's code: 11 lists as 10 does, "EC2 NA (DE)".
TEST_F(CRovaMateGridTest, ListsFollowTheDesignCode) {
    struct Case {
        int norm;
        const char* code;
    };
    for (const Case& c : {Case{11, "EC2 NA (DE)"}, Case{10, "EC2 NA (DE)"}, Case{1, "EC2"}, Case{0, "DIN 1045-I"}}) {
        SCOPED_TRACE(c.norm);
        CRovaMateGrid g;
        data.rec.ein.m_Norm = RovaCodeOf(c.norm);
        data.rec.ein.m_BetonID = 0;
        g.m_pData = &data;
        ASSERT_TRUE(g.Create(CRect(10, 10, 410, 150), &page, 22032, WS_CHILD | WS_VISIBLE));
        g.InitGrid();
        g.ExchangeData(FALSE);
        EXPECT_EQ(g.m_strNorm, c.code);
        const auto concretes = Names("Beton", "Normalbeton", c.code);
        ASSERT_FALSE(concretes.empty());
        EXPECT_EQ(g.m_Betone, concretes);
        EXPECT_EQ(g.m_BiegeStaehle, Names("Stahl", "Betonstahl", c.code));
        EXPECT_EQ(g.GetTextAt(0, 1), concretes[0]);
        EXPECT_EQ(g.GetTextAt(3, 0), "Materialeditor");
        g.DestroyWindow();
    }
    EXPECT_TRUE(win::test::MessageBoxLog().empty());
}

// A steel chosen in row 2 reaches "SchubStahlID" at once; loading and
// storing again leaves the document as it was.
TEST_F(CRovaMateGridTest, AChoiceIsStoredAtOnce) {
    data.rec.ein.m_BetonID = 1;
    data.rec.ein.m_BiegeStahlID = 0;
    data.rec.ein.m_SchubStahlID = 0;
    Open();
    ASSERT_GE(grid.m_SchubStaehle.size(), 2u);
    grid.SetTextAt(2, 1, grid.m_SchubStaehle[1].c_str());
    grid.OnComboSelChanged(2, 1, 1);
    EXPECT_EQ(data.rec.ein.m_SchubStahlID, 1);
    EXPECT_EQ(data.rec.ein.m_BetonID, 1);
    EXPECT_EQ(data.rec.ein.m_BiegeStahlID, 0);
    grid.ExchangeData(FALSE);
    grid.ExchangeData(TRUE);
    EXPECT_EQ(data.rec.ein.m_SchubStahlID, 1);
    EXPECT_EQ(data.rec.ein.m_BetonID, 1);
}

// A stored concrete beyond the list would silently become another one: the
// first is shown, one message names the row and the material now chosen,
// and storing writes 0.
TEST_F(CRovaMateGridTest, AStoredPositionBeyondTheListIsNamed) {
    data.rec.ein.m_Norm = RovaCodeOf(1);
    data.rec.ein.m_BetonID = 70;
    data.rec.ein.m_SchubStahlID = 50;
    Open();
    const auto concretes = Names("Beton", "Normalbeton", "EC2");
    const auto steels = Names("Stahl", "Betonstahl", "EC2");
    ASSERT_LT(concretes.size(), 70u);
    ASSERT_LT(steels.size(), 50u);
    EXPECT_EQ(grid.GetTextAt(0, 1), concretes[0]);
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(win::test::MessageBoxLog()[0].text,
              "Gespeichertes Material nicht in der Liste, gewählt ist jetzt:\nBeton: " + concretes[0] +
                  "\nSchubbewehrung: " + steels[0]);
    grid.ExchangeData(TRUE);
    EXPECT_EQ(data.rec.ein.m_BetonID, 0);
    EXPECT_EQ(data.rec.ein.m_SchubStahlID, 0);
}

// The editor button stores the choices first, runs the editor (here none is
// set up, which the handler says) and lists again.
TEST_F(CRovaMateGridTest, EditorButtonStoresThenListsAgain) {
    data.rec.ein.m_Norm = RovaCodeOf(1);
    data.rec.ein.m_BetonID = 0;
    Open();
    grid.SetTextAt(0, 1, grid.m_Betone[2].c_str());
    grid.OnButtonClicked(3, 1);
    EXPECT_EQ(data.rec.ein.m_BetonID, 2);
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    EXPECT_NE(win::test::MessageBoxLog()[0].text.find("Es ist kein Materialeditor eingerichtet."), std::string::npos);
    EXPECT_EQ(grid.GetTextAt(0, 1), grid.m_Betone[2]);
    EXPECT_EQ(grid.m_Betone, Names("Beton", "Normalbeton", "EC2"));
}
