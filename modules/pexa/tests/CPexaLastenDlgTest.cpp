// The loads page hosted in a plain window: load cases typed into the grid,
// deleted and taken over through the context menu as a user would.
#include "pexa/CPexaLastenDlg.h"

#include <gtest/gtest.h>

#include "PexaPageHands.h"
#include "RangeBounds.h"
#include "dialogs/CDlgSimpleImportVal.h"
#include "pexa/CPexaData.h"
#include "win/CMenu.h"
#include "win/Input.h"
#include "win/msgbox.h"

namespace {

class LoadsPage : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 1000, 600), "Host", WS_VISIBLE));
        page.SetData(&data);
    }
    void TearDown() override {
        if (page.m_hWnd) page.DestroyWindow();
        host.DestroyWindow();
        win::test::Reset();
    }
    void Open() {
        ASSERT_TRUE(page.Create(CPexaLastenDlg::IDD, &host));
        page.MoveWindow(0, 0, 1000, 600);
        page.ShowWindow(SW_SHOW);
        win::PumpMessages();
    }
    CPoint Centre(int row, int col) { return pexa_test::CentreOf(grid(), row, col); }
    void TypeIn(int row, int col, const std::string& text) { pexa_test::TypeInCell(grid(), row, col, text); }
    void Menu(int row, int col, int command) { pexa_test::MenuOnCell(grid(), row, col, command); }
    // Load case i with the punching load v [kN].
    void Case(int i, double v, const char* text = "") {
        PexaCalcRecord& r = *data.m_pRecord;
        r.ein.AnzLf = std::max(r.ein.AnzLf, i + 1);
        r.ein.Ved[i] = v;
        r.ein.Lasttext[i] = text;
    }
    CPexaLastenGrid& grid() { return page.m_grid; }
    PexaCalcRecord& R() { return *data.m_pRecord; }

    CWnd host;
    CPexaData data;
    CPexaLastenDlg page;
};

}  // namespace

// The load increase offered in the empty grid, by column case and code.
TEST(CPexaLastenGrid, DefaultLoadIncreaseByCaseAndCode) {
    struct Row {
        int fall;
        double din1045_1, ec2, sia, naDe, naF, naGb, din1045;
    };
    const Row rows[] = {
        {0, 5, 15, 15, 10, 10, 10, 0}, {4, 5, 15, 15, 10, 15, 15, 0}, {1, 40, 40, 40, 40, 40, 40, 0},
        {2, 40, 40, 40, 40, 40, 40, 0}, {5, 40, 40, 40, 40, 40, 40, 0}, {3, 50, 50, 50, 50, 50, 50, 0},
        {6, 50, 50, 50, 50, 50, 50, 0}, {7, 20, 20, 20, 20, 20, 20, 0}, {8, 35, 35, 35, 35, 35, 35, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.fall);
        EXPECT_EQ(CPexaLastenGrid::DefaultLoadIncrease(r.fall, StoredDesignCode(1)), r.din1045_1);
        EXPECT_EQ(CPexaLastenGrid::DefaultLoadIncrease(r.fall, StoredDesignCode(2)), r.ec2);
        EXPECT_EQ(CPexaLastenGrid::DefaultLoadIncrease(r.fall, StoredDesignCode(3)), r.sia);
        EXPECT_EQ(CPexaLastenGrid::DefaultLoadIncrease(r.fall, StoredDesignCode(11)), r.naDe);
        EXPECT_EQ(CPexaLastenGrid::DefaultLoadIncrease(r.fall, StoredDesignCode(12)), r.naF);
        EXPECT_EQ(CPexaLastenGrid::DefaultLoadIncrease(r.fall, StoredDesignCode(13)), r.naGb);
        EXPECT_EQ(CPexaLastenGrid::DefaultLoadIncrease(r.fall, StoredDesignCode(0)), r.din1045);
    }
}

// Twenty load cases leave no free row; fewer leave one.
TEST_F(LoadsPage, FreeRowOnlyBelowTwentyLoadCases) {
    for (int i = 0; i < 19; ++i) Case(i, 100.0 + i);
    Open();
    EXPECT_EQ(grid().GetRowCount(), 21);  // header, 19 cases, the free row
    TypeIn(20, CPexaLastenGrid::kColVed, "300");
    EXPECT_EQ(R().ein.AnzLf, 20);
    EXPECT_EQ(R().ein.Ved[19].GetValue(), 300.0);
    EXPECT_EQ(grid().GetRowCount(), 21);  // no row for a 21st
    EXPECT_EQ(grid().GetCellInt(20, CPexaLastenGrid::kColNr), 20);
}

// In the free row a text alone stores nothing; mxx 0.00002 stores the row
// with its text.
TEST_F(LoadsPage, ARowBecomesALoadCaseWithAValue) {
    Case(0, 100.0);
    Case(1, 200.0);
    Open();
    TypeIn(3, CPexaLastenGrid::kColText, "wind");
    EXPECT_EQ(R().ein.AnzLf, 2);
    TypeIn(3, CPexaLastenGrid::kColMxx, "0.00002");
    EXPECT_EQ(R().ein.AnzLf, 3);
    EXPECT_DOUBLE_EQ(R().ein.mx[2].GetValue(), 0.00002);
    EXPECT_EQ(R().ein.Lasttext[2], "wind");
    EXPECT_EQ(grid().GetRowCount(), 5);
}

// The empty grid offers the default increase (15 % for a circular inner
// column under EC2), which counts as a value: a text in the row stores load
// case 1 with that increase.
TEST_F(LoadsPage, DefaultIncreaseInTheEmptyGridCountsAsAValue) {
    R().ein.Fall = kFallKreisInnen;
    R().ein.Norm = kPexaEc2;
    R().ein.AnzLf = 0;
    Open();
    ASSERT_EQ(grid().GetRowCount(), 2);
    EXPECT_EQ(grid().GetCellCDouble(1, CPexaLastenGrid::kColFakt).GetValue(), 15.0);
    TypeIn(1, CPexaLastenGrid::kColText, "g");
    EXPECT_EQ(R().ein.AnzLf, 1);
    EXPECT_EQ(R().ein.fakt[0].GetValue(), 15.0);
    EXPECT_EQ(R().ein.Lasttext[0], "g");
}

// Deleting load case 2 of 3 moves case 3 up and numbers the rows 1 and 2;
// deleting the rest leaves the empty grid with the default increase.
TEST_F(LoadsPage, DeletingALoadCaseMovesTheNextUp) {
    R().ein.Fall = kFallRechteckInnen;
    R().ein.Norm = kPexaDin1045_1;
    Case(0, 100.0, "a");
    Case(1, 200.0, "b");
    Case(2, 300.0, "c");
    R().ein.NeubemLf[2] = 1;
    Open();
    Menu(2, CPexaLastenGrid::kColText, CPexaLastenGrid::kMenuDelete);
    EXPECT_EQ(R().ein.AnzLf, 2);
    EXPECT_EQ(R().ein.Ved[1].GetValue(), 300.0);
    EXPECT_EQ(R().ein.Lasttext[1], "c");
    EXPECT_EQ(R().ein.NeubemLf[1], 1);
    EXPECT_EQ(R().ein.Ved[2].GetValue(), 0.0);
    EXPECT_EQ(R().ein.Lasttext[2], "");
    EXPECT_EQ(grid().GetRowCount(), 4);
    EXPECT_EQ(grid().GetCellInt(1, CPexaLastenGrid::kColNr), 1);
    EXPECT_EQ(grid().GetCellInt(2, CPexaLastenGrid::kColNr), 2);
    EXPECT_EQ(grid().GetCellText(2, CPexaLastenGrid::kColText), "c");

    Menu(1, CPexaLastenGrid::kColText, CPexaLastenGrid::kMenuDelete);
    Menu(1, CPexaLastenGrid::kColText, CPexaLastenGrid::kMenuDelete);
    EXPECT_EQ(R().ein.AnzLf, 0);
    EXPECT_EQ(grid().GetRowCount(), 2);
    EXPECT_EQ(grid().GetCellCDouble(1, CPexaLastenGrid::kColVed).GetValue(), 0.0);
    EXPECT_EQ(grid().GetCellCDouble(1, CPexaLastenGrid::kColFakt).GetValue(), 5.0);
    EXPECT_EQ(grid().GetCheck(1, CPexaLastenGrid::kColNeubem), 0);
}

// "nur Schubbewehrung" clears and locks every redesign check; a floor slab
// hides the ground pressure and clears it; a base slab shows it and stores it.
TEST_F(LoadsPage, ShearOnlyAndFloorSlab) {
    R().ein.IbTyp = 1;
    data.m_Typ = 0;
    Case(0, 100.0);
    Case(1, 200.0);
    R().ein.NeubemLf[0] = R().ein.NeubemLf[1] = 1;
    R().ein.Pressung[0] = 50.0;
    Open();
    EXPECT_EQ(R().ein.NeubemLf[0], 0);
    EXPECT_EQ(R().ein.NeubemLf[1], 0);
    EXPECT_FALSE(grid().IsCellEditable(1, CPexaLastenGrid::kColNeubem));
    EXPECT_FALSE(grid().IsCellEditable(2, CPexaLastenGrid::kColNeubem));
    EXPECT_FALSE(grid().IsColumnVisible(CPexaLastenGrid::kColPressung));
    EXPECT_EQ(R().ein.Pressung[0].GetValue(), 0.0);
}

TEST_F(LoadsPage, BaseSlabShowsAndStoresGroundPressure) {
    data.m_Typ = 1;
    Case(0, 100.0);
    Case(1, 200.0);
    R().ein.Pressung[1] = 80.0;
    Open();
    EXPECT_TRUE(grid().IsCellEditable(1, CPexaLastenGrid::kColNeubem));
    EXPECT_TRUE(grid().IsColumnVisible(CPexaLastenGrid::kColPressung));
    TypeIn(1, CPexaLastenGrid::kColPressung, "120");
    EXPECT_EQ(R().ein.Pressung[0].GetValue(), 120.0);
    EXPECT_EQ(R().ein.Pressung[1].GetValue(), 80.0);
}

// A value taken over into a cell of the free row makes it a load case even
// when the value is 0; the cell holds the variable's name as its formula.
TEST_F(LoadsPage, CellTakeoverStoresAZeroRow) {
    Case(0, 100.0);
    Open();
    win::test::ScriptModal("CDlgSimpleImportVal", [](CDialog& d) {
        auto& dlg = dynamic_cast<CDlgSimpleImportVal&>(d);
        dlg.picked.varName = "mWind";
        dlg.picked.desc = "Windmoment";
        dlg.picked.varPath = "Pos 2.qvx";
        dlg.picked.value = 0.0;
        dlg.EndDialog(IDOK);
    });
    Menu(2, CPexaLastenGrid::kColMxx, CPexaLastenGrid::kMenuTakeover);
    EXPECT_EQ(R().ein.AnzLf, 2);
    EXPECT_EQ(R().ein.mx[1].GetValue(), 0.0);
    EXPECT_EQ(std::string(R().ein.mx[1].GetText()), "mWind");
}

// Every number column refuses in the cell what the input check refuses: the
// bound is taken, the value just beyond it refused with the range (bounds as
// the module's range test states them: moments 10^5 kNm/m, VEd 0 to 10^6 kN
// (-5 kN printed V_Sd = -5.50 kN beside v_Ed = +6.69 kN/m and "erfüllt"), load
// increases 1000 %, ground pressure 10^5 kN/m²). The load increases took any
// number in the cell and were refused only by the calculation. A load case
// is shown in the declared print formats.
TEST_F(LoadsPage, CellsRefuseWhatTheInputCheckRefuses) {
    using G = CPexaLastenGrid;
    const struct {
        int col;
        double min, max;
    } columns[] = {
        {G::kColMxx, -1e5, 1e5}, {G::kColMyy, -1e5, 1e5},   {G::kColMxy, -1e5, 1e5},         {G::kColVed, 0, 1e6},
        {G::kColFakt, -1e3, 1e3}, {G::kColFaktDyn, -1e3, 1e3}, {G::kColPressung, -1e5, 1e5},
    };
    Case(0, 250.0);
    R().ein.mx[0] = -12.345;
    R().ein.fakt[0] = 10.0;
    R().ein.Pressung[0] = 120.0;
    data.m_Typ = 1;  // a base slab shows the ground pressure
    Open();
    EXPECT_EQ(grid().GetTextAt(1, G::kColMxx), "-12.35 [kNm/m]");
    EXPECT_EQ(grid().GetTextAt(1, G::kColVed), "250.0 [kN]");
    EXPECT_EQ(grid().GetTextAt(1, G::kColFakt), "10.0 [%]");
    for (const auto& c : columns) {
        SCOPED_TRACE(c.col);
        for (const auto& b : kostra::testing::BoundCases(c.min, c.max, false)) {
            SCOPED_TRACE(b.which);
            const std::string refusal = grid().CheckTypedValue(1, c.col, kostra::testing::NumberText(b.value));
            if (b.taken)
                EXPECT_EQ(refusal, "");
            else
                EXPECT_NE(refusal.find("liegt nicht zwischen " + kostra::testing::BoundText(c.min) + " und " +
                                       kostra::testing::BoundText(c.max)),
                          std::string::npos)
                    << refusal;
        }
    }
}
