// The shear parameters dialog run modally as "3. Schubquerschnitt" opens
// it, its fields typed and left as a user would. The expected sizes are
// worked by hand from the section (dm = min(height, width) of a rectangle,
// the outer diameter of a ring) and the box's centre line at t = teff / 2.
#include "rova/CRovaDlgSchubPara.h"

#include <gtest/gtest.h>

#include <functional>

#include "rova/CRovaData.h"
#include "rovacalc/tests/RovaTestPositions.h"
#include "win/msgbox.h"

namespace {

using C = CRovaDlgSchubPara;

struct User {
    CRovaDlgSchubPara& d;
    void Type(int id, const std::string& text) {
        d.GetDlgItem(id)->SetWindowText(text.c_str());
        d.SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS), reinterpret_cast<LPARAM>(d.GetDlgItem(id)->m_hWnd));
    }
    std::string Text(int id) { return d.GetDlgItem(id)->GetWindowText(); }
};

class CRovaDlgSchubParaTest : public ::testing::Test {
protected:
    void SetUp() override { win::test::Reset(); }
    void TearDown() override { win::test::Reset(); }
    INT_PTR Open(const std::function<void(User&)>& script) {
        win::test::ScriptModal("CRovaDlgSchubPara", [&](CDialog& dlg) {
            User u{dynamic_cast<CRovaDlgSchubPara&>(dlg)};
            script(u);
        });
        CRovaDlgSchubPara dlg;
        dlg.m_pData = &data;
        return dlg.DoModal();
    }
    std::vector<std::string> Boxes() {
        std::vector<std::string> texts;
        for (const auto& b : win::test::MessageBoxLog()) texts.push_back(b.text);
        return texts;
    }
    CRovaData data;
};

const char* const kTheta = "Druckfeldneigung nicht im zulässigen Bereich.\nDruckfeldneigung wird auf 1.0 gesetzt.";

}  // namespace

// 30 x 60: dm = 30, n = 6 gives teff 5.0; OK stores t = 2.5 and the box
// (-12.5, -2.5), (-12.5, -57.5), (12.5, -57.5), (12.5, -2.5). Typing 7
// instead gives n = int(30 / 7 + 0.5) = 4.
TEST_F(CRovaDlgSchubParaTest, RectangleProposesItsHollowBox) {
    rova_test::Rectangle(data, 30.0, 60.0);
    data.rec.ein.m_Schub = 0;
    Open([](User& u) {
        EXPECT_EQ(u.Text(C::kTeiler), "6");
        EXPECT_EQ(u.Text(C::kWanddicke), "5.0");
        EXPECT_EQ(u.Text(C::kCotTheta), "1.0");
        u.d.OnOK();
    });
    EXPECT_EQ(data.rec.ein.m_Schub, 1);
    EXPECT_EQ(data.rec.ein.m_SchubDm, 6);
    EXPECT_NEAR(data.rec.ein.m_SchubTeff, 5.0, 1e-12);
    EXPECT_EQ(data.rec.ein.m_SchubPX, (std::vector<double>{-12.5, -12.5, 12.5, 12.5}));
    EXPECT_EQ(data.rec.ein.m_SchubPY, (std::vector<double>{-2.5, -57.5, -57.5, -2.5}));

    data.rec.ein.m_Schub = 0;
    Open([](User& u) {
        u.Type(C::kWanddicke, "7");
        EXPECT_EQ(u.Text(C::kTeiler), "4");
        u.d.OnOK();
    });
    EXPECT_EQ(data.rec.ein.m_SchubDm, 4);
    EXPECT_NEAR(data.rec.ein.m_SchubTeff, 7.0, 1e-12);
}

// A wall thickness typed gives the divisor n = d_m / t_eff rounded to the
// nearest whole number: for the rectangle 30 x 60 (d_m = 30) 4 cm gives
// 7.5, n = 8 (7 were it cut off), 4.5 cm 6.67, n = 7, 6 cm n = 5 exactly;
// OK stores the divisor with the wall as typed.
TEST_F(CRovaDlgSchubParaTest, ATypedWallGivesTheRoundedDivisor) {
    const struct {
        const char* typed;
        int n;
        double teff;
    } cases[] = {{"4", 8, 4.0}, {"4.5", 7, 4.5}, {"6", 5, 6.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        rova_test::Rectangle(data, 30.0, 60.0);
        data.rec.ein.m_Schub = 0;
        Open([&](User& u) {
            u.Type(C::kWanddicke, c.typed);
            EXPECT_EQ(u.Text(C::kTeiler), std::to_string(c.n));
            u.d.OnOK();
        });
        EXPECT_EQ(data.rec.ein.m_SchubDm, c.n);
        EXPECT_NEAR(data.rec.ein.m_SchubTeff, c.teff, 1e-12);
    }
}

// A ring 100/60 without a shear section starts at (100 - 60) / 4 = 10 cm,
// n = 100 / 10 = 10. A ring 100/90 with 20 cm: r = 50 - 10 = 40 < 45, the
// box lies in the hole: its message, and the dialog stays open.
TEST_F(CRovaDlgSchubParaTest, RingStartsFromItsWallAndRefusesABoxInTheHole) {
    rova_test::Ring(data, 100.0, 60.0);
    data.rec.ein.m_Schub = 0;
    Open([](User& u) {
        EXPECT_EQ(u.Text(C::kWanddicke), "10.0");
        EXPECT_EQ(u.Text(C::kTeiler), "10");
        u.d.OnOK();
    });
    ASSERT_EQ(data.rec.ein.m_SchubPX.size(), 20u);
    EXPECT_NEAR(data.rec.ein.m_SchubPY[0], 45.0, 1e-12);  // r = 50 - 5 at phi 0
    EXPECT_NEAR(data.rec.ein.m_SchubPX[5], 45.0, 1e-12);  // phi = pi / 2

    rova_test::Ring(data, 100.0, 90.0);
    bool open = false;
    Open([&](User& u) {
        u.Type(C::kWanddicke, "20");
        u.d.OnOK();
        open = u.d.IsModalRunning();
        u.d.EndDialog(IDCANCEL);
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(Boxes(), std::vector<std::string>{
                           "Achtung:Ersatzhohlkasten innerhalb des Innendurchmessers!\nBitte Wanddicke reduzieren."});
}

// The code's limits: SIA 262 wants n >= 8 and cot theta 1.0 to 2.1445;
// DIN 1045-1 0.58 to 3.0, and its box names the 1.0 it stores; 0 passes.
TEST_F(CRovaDlgSchubParaTest, CodeLimitsCorrectWithABox) {
    struct Case {
        int norm;
        const char* n;
        const char* theta;
        int storedN;
        double storedTheta;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {2, "6", "2.2", 8, 1.0,
         {"Wanddicke des Ersatzholkasten muss mind. dm/8 betragen.\n dm wird auf 8.0 gesetzt.", kTheta}},
        {2, "8", "0", 8, 0.0, {}},
        {0, "6", "0.58", 6, 0.58, {}},
        {0, "6", "3.0", 6, 3.0, {}},
        {0, "6", "3.5", 6, 1.0, {kTheta}},
        {1, "6", "2,5", 6, 2.5, {}},
        {11, "6", "9", 6, 9.0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.norm) + " " + c.theta);
        win::test::ResetMessageBoxes();
        rova_test::Rectangle(data, 30.0, 60.0);
        data.rec.ein.m_Norm = RovaCodeOf(c.norm);
        Open([&](User& u) {
            u.Type(C::kTeiler, c.n);
            u.Type(C::kCotTheta, c.theta);
            u.d.OnOK();
        });
        EXPECT_EQ(data.rec.ein.m_SchubDm, c.storedN);
        EXPECT_NEAR(data.rec.kept.m_SchubTheta, c.storedTheta, 1e-12);
        EXPECT_EQ(Boxes(), c.boxes);
    }
}

// Cancel removes the shear section: "Schub" 0, no polygon, n 6 (8 under
// SIA 262), teff 0; cot theta stays.
TEST_F(CRovaDlgSchubParaTest, CancelRemovesTheShearSection) {
    for (int norm : {1, 2}) {
        rova_test::Rectangle(data, 30.0, 60.0);
        data.rec.ein.m_Norm = RovaCodeOf(norm);
        data.rec.ein.m_Schub = 1;
        data.rec.ein.m_SchubPX = {1, 2, 3, 4};
        data.rec.ein.m_SchubPY = {1, 2, 3, 4};
        data.rec.kept.m_SchubTheta = 1.5;
        Open([](User& u) { u.d.OnCancel(); });
        EXPECT_EQ(data.rec.ein.m_Schub, 0);
        EXPECT_TRUE(data.rec.ein.m_SchubPX.empty() && data.rec.ein.m_SchubPY.empty());
        EXPECT_EQ(data.rec.ein.m_SchubDm, norm == 2 ? 8 : 6);
        EXPECT_EQ(data.rec.ein.m_SchubTeff, 0.0);
        EXPECT_EQ(data.rec.kept.m_SchubTheta, 1.5);
    }
}

// A divisor or a thickness of 0 or less would divide by zero: refused with
// a message, the previous value kept. A plate has no reference sizes: no
// proposal and no hollow box.
TEST_F(CRovaDlgSchubParaTest, ZeroDivisorAndPlateAreGuarded) {
    rova_test::Rectangle(data, 30.0, 60.0);
    data.rec.ein.m_Schub = 0;
    Open([](User& u) {
        u.Type(C::kTeiler, "0");
        EXPECT_EQ(u.Text(C::kTeiler), "6");
        EXPECT_EQ(u.Text(C::kWanddicke), "5.0");
        u.Type(C::kWanddicke, "0");
        EXPECT_EQ(u.Text(C::kWanddicke), "5.0");
        EXPECT_EQ(u.Text(C::kTeiler), "6");
        u.d.OnOK();
    });
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Der Teiler muss größer als 0 sein.",
                                                 "Die Wanddicke muss größer als 0 sein."}));
    EXPECT_EQ(data.rec.ein.m_SchubDm, 6);

    rova_test::Plate(data);
    data.rec.ein.m_Schub = 0;
    data.rec.ein.m_SchubTeff = 0.0;
    Open([](User& u) {
        EXPECT_EQ(u.Text(C::kWanddicke), "0.0");
        u.Type(C::kWanddicke, "4");
        EXPECT_EQ(u.Text(C::kTeiler), "6");
        u.d.OnOK();
    });
    EXPECT_EQ(data.rec.ein.m_Schub, 1);
    EXPECT_TRUE(data.rec.ein.m_SchubPX.empty());
}

// SIA 262 4.3.6: the wall of the substitute box is at most d_m / 8. For the
// rectangle 30 x 60 (d_m = 30): 30 / 8 = 3.75 cm, the box's centre line
// 1.875 cm inside: (-13.125, -1.875), (-13.125, -58.125), (13.125,
// -58.125), (13.125, -1.875). A divisor below 8, or a wall typed above
// 3.75 whose divisor rounds to 8 (3.9: int(30 / 3.9 + 0.5) = 8), is
// corrected with the message to the divisor 8 and the wall 3.75; the wall
// followed the divisor only in the message before. A divisor of 10 keeps
// its wall of 3.0 cm.
TEST_F(CRovaDlgSchubParaTest, SiaWallFollowsTheCorrectedDivisor) {
    const std::string corrected = "Wanddicke des Ersatzholkasten muss mind. dm/8 betragen.\n dm wird auf 8.0 gesetzt.";
    const struct {
        int field;  // 0: nothing typed
        const char* typed;
        int n;
        double teff;
        bool message;
    } cases[] = {
        {0, "", 8, 3.75, true},
        {C::kTeiler, "7", 8, 3.75, true},
        {C::kWanddicke, "3.9", 8, 3.75, true},
        // 30 / 4 = 7.5 rounds to 8 (truncated it would be 7); 4 > 3.75 all the same.
        {C::kWanddicke, "4", 8, 3.75, true},
        {C::kTeiler, "8", 8, 3.75, false},
        {C::kTeiler, "10", 10, 3.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        win::test::ResetMessageBoxes();
        rova_test::Rectangle(data, 30.0, 60.0);
        data.rec.ein.m_Norm = RovaCodeOf(2);
        data.rec.ein.m_Schub = 0;
        Open([&](User& u) {
            if (c.field) u.Type(c.field, c.typed);
            u.d.OnOK();
        });
        EXPECT_EQ(data.rec.ein.m_SchubDm, c.n);
        EXPECT_NEAR(data.rec.ein.m_SchubTeff, c.teff, 1e-12);
        const double m = 15.0 - c.teff / 2, r = c.teff / 2;
        const std::vector<double> py = {-m, -m, m, m}, pz = {-r, r - 60.0, r - 60.0, -r};
        ASSERT_EQ(data.rec.ein.m_SchubPX.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(data.rec.ein.m_SchubPX[i], py[i], 1e-12) << i;
            EXPECT_NEAR(data.rec.ein.m_SchubPY[i], pz[i], 1e-12) << i;
        }
        EXPECT_EQ(Boxes(), c.message ? std::vector<std::string>{corrected} : std::vector<std::string>{});
    }
}
