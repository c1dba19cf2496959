// The edge reinforcement dialog run modally as the 2D preview opens it, its
// controls worked as a user would: texts typed and left, lists chosen,
// buttons clicked. Bar areas are the nominal ones of DIN 488-2 (10 mm
// 0.785 cm², 12 mm 1.13 cm²).
#include "rova/CRovaDlgKantenBew.h"

#include <gtest/gtest.h>

#include <functional>

#include "Expectations.h"
#include "rova/CRovaData.h"
#include "rovacalc/RovaEdgeBars.h"
#include "rovacalc/tests/RovaTestPositions.h"
#include "win/CComboBox.h"
#include "win/Input.h"
#include "win/msgbox.h"

namespace {

using C = CRovaDlgKantenBew;
using Texts = std::vector<std::string>;
Texts Messages() { return kostra::testing::TextsOf(win::test::MessageBoxLog()); }

// What a user does to the dialog's controls.
struct User {
    CRovaDlgKantenBew& d;
    void Type(int id, const std::string& text) {
        d.GetDlgItem(id)->SetWindowText(text.c_str());
        d.SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS), reinterpret_cast<LPARAM>(d.GetDlgItem(id)->m_hWnd));
    }
    void Choose(int id, const std::string& text) {
        auto* list = dynamic_cast<CComboBox*>(d.GetDlgItem(id));
        ASSERT_NE(list, nullptr);
        ASSERT_GE(list->SelectString(-1, text.c_str()), 0) << text;
        d.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_KILLFOCUS), reinterpret_cast<LPARAM>(list->m_hWnd));
    }
    void Click(int id) {
        CWnd* c = d.GetDlgItem(id);
        CRect r;
        c->GetClientRect(&r);
        win::test::Click(c->m_hWnd, CPoint(4, r.Height() / 2));
    }
    std::string Text(int id) { return d.GetDlgItem(id)->GetWindowText(); }
    bool Visible(int id) { return d.GetDlgItem(id)->IsWindowVisible() != FALSE; }
};

class CRovaDlgKantenBewTest : public ::testing::Test {
protected:
    void SetUp() override { win::test::Reset(); }
    void TearDown() override { win::test::Reset(); }
    // Opens the dialog on the edge; the script acts in it and answers.
    INT_PTR Open(int edge, const std::function<void(User&)>& script) {
        win::test::ScriptModal("CRovaDlgKantenBew", [&](CDialog& dlg) {
            User u{dynamic_cast<CRovaDlgKantenBew&>(dlg)};
            script(u);
        });
        CRovaDlgKantenBew dlg;
        dlg.m_pData = &data;
        dlg.m_nKante = edge;
        return dlg.DoModal();
    }
    CRovaData data;
};

}  // namespace

// A new edge "Breite unten" of a 30 cm wide rectangle: length 30 - 6 - 1 =
// 23.00, c 3.50, spacing 10.00, bars spread over the edge, property "As
// unten". With 12 mm bars n = int((23.00 - 1.2) / 10 + 1) = 3 and As =
// 3 x 1.13 = 3.39; OK writes that record with the edge's end points.
TEST_F(CRovaDlgKantenBewTest, NewRectangleEdgeTakesItsDefaults) {
    rova_test::Rectangle(data, 30.0, 50.0);
    data.rec.ein.m_Rand.clear();
    int bars = 0;
    const INT_PTR result = Open(3, [&](User& u) {
        EXPECT_EQ(u.d.GetWindowText(), "Breite unten");
        EXPECT_EQ(u.Text(C::kLaenge), "23.00");
        EXPECT_EQ(u.Text(C::kRandabstand), "3.50");
        EXPECT_EQ(u.Text(C::kAbstand), "10.00");
        EXPECT_EQ(u.d.IsDlgButtonChecked(C::kVerteilung + C::kVerteilt), 1u);
        EXPECT_EQ(dynamic_cast<CComboBox*>(u.d.GetDlgItem(C::kEigenschaft))->GetCurSel(), 1);
        EXPECT_TRUE(u.Visible(C::kAbstand));
        EXPECT_FALSE(u.Visible(C::kAnzahl));
        EXPECT_FALSE(u.Visible(C::kKanteLoeschen));
        EXPECT_FALSE(u.Visible(C::kGleichmaessig));
        u.Choose(C::kDurchmesser, "12");
        EXPECT_EQ(u.Text(C::kAs), "3.39");
        bars = u.d.Recalculate();
        u.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(bars, 3);
    ASSERT_EQ(data.rec.ein.m_Rand.size(), 1u);
    const CRovaData::QData::S_Rand& r = data.rec.ein.m_Rand[0];
    EXPECT_EQ(r.kante, 3);
    EXPECT_EQ(r.durchmesser, 12);
    EXPECT_EQ(r.anzahl, 3);
    EXPECT_NEAR(r.as, 3.39, 1e-9);
    EXPECT_NEAR(r.c, 3.5, 1e-9);
    EXPECT_NEAR(r.laenge, 23.0, 1e-9);
    EXPECT_NEAR(r.abstand, 10.0, 1e-9);
    EXPECT_EQ(r.eigenschaft, 1);
    EXPECT_EQ(r.verteilung, C::kVerteilt);
    EXPECT_EQ(r.modus, 0);
    EXPECT_EQ(r.y1, data.rec.ein.m_Punkte[3].y);
    EXPECT_EQ(r.z2, data.rec.ein.m_Punkte[0].z);  // the last edge ends at the first point
}

// 20 mm bars on the 25 cm bottom edge at c = 3 cm: room 25 - 6 - 2.0 = 17 cm.
// At 5.67 cm (17/3 to two decimals) four bars fit, 3 x 5.67 = 17.01 cm
// missing by less than the spacing's rounding (3 x 0.005 cm): As = 4 x
// 3.14 = 12.56 cm², stored as the kernel lays it, which the calculation
// accepts. At 5.68 cm (17.04 cm) three fit: 9.42 cm².
TEST_F(CRovaDlgKantenBewTest, BarsAtASpacingOfTwoDecimalsAreCountedAsTheKernelLaysThem) {
    const struct {
        const char* spacing;
        int n;
        const char* as;
    } cases[] = {{"5.67", 4, "12.56"}, {"5.68", 3, "9.42"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spacing);
        rova_test::Rectangle(data, 25.0, 50.0);
        data.rec.ein.m_Rand.clear();
        Open(3, [&](User& u) {
            u.Type(C::kRandabstand, "3");
            EXPECT_EQ(u.Text(C::kLaenge), "19.00");
            u.Choose(C::kDurchmesser, "20");
            u.Type(C::kAbstand, c.spacing);
            EXPECT_EQ(u.Text(C::kAs), c.as);
            u.Click(IDOK);
        });
        EXPECT_TRUE(Messages().empty()) << Messages().front();
        ASSERT_EQ(data.rec.ein.m_Rand.size(), 1u);
        EXPECT_EQ(data.rec.ein.m_Rand[0].anzahl, c.n);
        EXPECT_EQ(RovaEdgeRecordMessage(data.rec.ein, data.rec.ein.m_Rand[0]), "");
    }
}

// Edge distance and length follow each other on an edge of 30: c 5 gives
// 30 - 2 x 5 = 20.00, length 26 gives (30 - 26) / 2 = 2.00. Cancel keeps
// the data as it was.
TEST_F(CRovaDlgKantenBewTest, LengthAndEdgeDistanceFollowEachOther) {
    rova_test::Rectangle(data, 30.0, 50.0);
    const auto before = data.rec.ein.m_Rand.size();
    Open(1, [](User& u) {
        u.Type(C::kRandabstand, "5");
        EXPECT_EQ(u.Text(C::kLaenge), "20.00");
        u.Type(C::kLaenge, "26");
        EXPECT_EQ(u.Text(C::kRandabstand), "2.00");
        u.Click(IDCANCEL);
    });
    EXPECT_EQ(data.rec.ein.m_Rand.size(), before);
}

// "Setze As" spread over the edge: the list shows "variabel" (0.6 cm) and is
// disabled, the number row is editable; one bar counts as two, spacing
// trunc(23 - 0.6) = 22.00. Stored with diameter 6 and index 0.
TEST_F(CRovaDlgKantenBewTest, SetAsWithOneBarSpreadUsesTwo) {
    rova_test::Rectangle(data, 30.0, 50.0);
    data.rec.ein.m_Rand.clear();
    Open(3, [](User& u) {
        u.Click(C::kSetzeAs);
        auto* list = dynamic_cast<CComboBox*>(u.d.GetDlgItem(C::kDurchmesser));
        EXPECT_EQ(list->GetLBText(list->GetCurSel()), "variabel");
        EXPECT_FALSE(list->IsWindowEnabled());
        EXPECT_TRUE(u.Visible(C::kAnzahl));
        EXPECT_TRUE(u.d.GetDlgItem(C::kAnzahl)->IsWindowEnabled());
        u.Type(C::kAnzahl, "1");
        u.Type(C::kAs, "5.00");
        EXPECT_EQ(u.Text(C::kAbstand), "22.00");
        u.Click(IDOK);
    });
    ASSERT_EQ(data.rec.ein.m_Rand.size(), 1u);
    EXPECT_EQ(data.rec.ein.m_Rand[0].anzahl, 2);
    EXPECT_EQ(data.rec.ein.m_Rand[0].durchmesser, 6);
    EXPECT_EQ(data.rec.ein.m_Rand[0].durchmesserIndex, 0);
    EXPECT_EQ(data.rec.ein.m_Rand[0].modus, 1);
    EXPECT_NEAR(data.rec.ein.m_Rand[0].as, 5.0, 1e-9);
    EXPECT_NEAR(data.rec.ein.m_Rand[0].abstand, 22.0, 1e-9);
}

// The number of bars is read as every number field reads it: "3abc" is no
// number (it once became 3 through %d), "2,5" and "0" are no count of bars;
// each is refused by the field's name, the dialog stays and stores nothing,
// and the count typed next is the one stored.
TEST_F(CRovaDlgKantenBewTest, ANumberOfBarsThatIsNoWholeNumberIsRefusedByItsName) {
    rova_test::Rectangle(data, 30.0, 50.0);
    const struct {
        const char* typed;
        const char* box;
    } cases[] = {
        {"3abc", "Anzahl Eisen: \"3abc\" ist keine Zahl."},
        {"2,5", "Anzahl Eisen: \"2,5\" ist keine ganze Zahl ab 1."},
        {"0", "Anzahl Eisen: \"0\" ist keine ganze Zahl ab 1."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        data.rec.ein.m_Rand.clear();
        win::test::ResetMessageBoxes();
        Open(3, [&](User& u) {
            u.Click(C::kSetzeAs);
            u.Type(C::kAs, "5.00");
            u.Type(C::kAnzahl, c.typed);
            win::test::ResetMessageBoxes();
            u.Click(IDOK);
            EXPECT_EQ(Messages(), Texts{c.box});
            EXPECT_TRUE(data.rec.ein.m_Rand.empty());
            u.Type(C::kAnzahl, "3");
            u.Click(IDOK);
        });
        ASSERT_EQ(data.rec.ein.m_Rand.size(), 1u);
        EXPECT_EQ(data.rec.ein.m_Rand[0].anzahl, 3);
        EXPECT_NEAR(data.rec.ein.m_Rand[0].as, 5.0, 1e-9);
    }
}

// A circle with "Eisen gleichmäßig auf Querschnitt verteilen" and "8" writes
// the segments 1, 3, 6, 8, 11, 13, 16, 18, each one 10 mm bar (0.785 cm²,
// shown and stored as 0.79).
TEST_F(CRovaDlgKantenBewTest, CircleSpreadsBarsOverItsSegments) {
    rova_test::Circle(data, 40.0);
    data.rec.ein.m_Rand.clear();
    Open(4, [](User& u) {
        EXPECT_EQ(u.d.GetWindowText(), "Unten rechts");
        EXPECT_TRUE(u.Visible(C::kLaengeKreis));
        EXPECT_FALSE(u.Visible(C::kLaengeRechteck));
        EXPECT_FALSE(u.d.GetDlgItem(C::kLaenge)->IsWindowEnabled());
        EXPECT_EQ(u.d.IsDlgButtonChecked(C::kGleichmaessig), 1u);
        u.Choose(C::kKreisEisen, "8");
        u.Click(IDOK);
    });
    std::vector<int> segments;
    for (const auto& r : data.rec.ein.m_Rand) {
        segments.push_back(r.kante);
        EXPECT_NEAR(r.as, 0.79, 1e-9) << r.kante;  // As as the dialog shows it, to two places
        EXPECT_EQ(r.anzahl, 1);
        EXPECT_EQ(r.eigenschaft, 1);
    }
    EXPECT_EQ(segments, (std::vector<int>{1, 3, 6, 8, 11, 13, 16, 18}));
}

// An edge with a record shows both delete buttons; "Aktivierte Kanten-
// bewehrung löschen" removes only that record, "Alle ..." every one.
TEST_F(CRovaDlgKantenBewTest, DeletingTheShownEdgeKeepsTheOthers) {
    rova_test::Rectangle(data, 30.0, 50.0);
    ASSERT_EQ(data.rec.ein.m_Rand.size(), 2u);  // edges 3 and 1
    Open(3, [](User& u) {
        EXPECT_TRUE(u.Visible(C::kKanteLoeschen));
        EXPECT_TRUE(u.Visible(C::kAlleLoeschen));
        u.Click(C::kKanteLoeschen);
    });
    ASSERT_EQ(data.rec.ein.m_Rand.size(), 1u);
    EXPECT_EQ(data.rec.ein.m_Rand[0].kante, 1);
    Open(1, [](User& u) { u.Click(C::kAlleLoeschen); });
    EXPECT_TRUE(data.rec.ein.m_Rand.empty());
}

// A spacing of 0 or less would count bars by a division by zero: it is
// refused with a message and the previous spacing stays. A stored record
// with spacing 0 opens with one bar.
TEST_F(CRovaDlgKantenBewTest, SpacingOfZeroIsRefused) {
    rova_test::Rectangle(data, 30.0, 50.0);
    data.rec.ein.m_Rand.clear();
    for (const char* typed : {"0", "-5"}) {
        SCOPED_TRACE(typed);
        win::test::ResetMessageBoxes();
        Open(3, [&](User& u) {
            u.Type(C::kAbstand, typed);
            EXPECT_EQ(u.Text(C::kAbstand), "10.00");
            EXPECT_NEAR(std::stod(u.Text(C::kAs)), 3 * 0.785, 0.0051);  // n = int(21.0 / 10 + 1) = 3
            u.Click(IDCANCEL);
        });
        ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
        EXPECT_EQ(win::test::MessageBoxLog()[0].text, "Der Bewehrungsabstand muss größer als 0 sein.");
    }
    data.rec.ein.m_Rand = {rova_test::Edge(3, 1, C::kVerteilt, 2, 10, 1.0, 3.5, 0.0)};
    Open(3, [](User& u) {
        EXPECT_EQ(u.d.m_strAnzahl, "1");
        u.Click(IDCANCEL);
    });
}

// An edge distance that leaves no room for a bar is refused with a message
// and the previous distance and length stay. By hand on the rectangle's
// 30 cm bottom edge with 10 mm bars: a bar needs 30 - 2c >= 1.0 cm, so
// 0 <= c <= 14.5 cm; "35" once gave the length -40, n = -3 and As = -2.35.
// Typing the length L sets c = (30 - L) / 2 under the same limit. On a
// circle of 40 cm the bar of a segment lies a = c + 0.5 cm inside the chord
// 20 cos 9° = 19.75 cm from the centre: c = 40 puts it 20.75 cm beyond.
TEST_F(CRovaDlgKantenBewTest, EdgeDistanceThatLeavesNoRoomIsRefused) {
    const std::string rangeOfBottom = "(Länge 30.00 cm): für Stäbe Ø 10 mm muss c zwischen 0 und 14.50 cm liegen.";
    const struct {
        bool circle;
        int field;
        const char* typed;
        const char* c;       // the edge distance shown afterwards
        const char* length;  // the length shown afterwards
        std::string message;  // empty: taken
    } cases[] = {
        {false, C::kRandabstand, "35", "3.50", "23.00",
         "Der Randabstand c = 35.00 cm passt nicht zur Kante \"Breite unten\" " + rangeOfBottom},
        {false, C::kRandabstand, "15", "3.50", "23.00",
         "Der Randabstand c = 15.00 cm passt nicht zur Kante \"Breite unten\" " + rangeOfBottom},
        {false, C::kRandabstand, "-1", "3.50", "23.00",
         "Der Randabstand c = -1.00 cm passt nicht zur Kante \"Breite unten\" " + rangeOfBottom},
        {false, C::kRandabstand, "14,5", "14,5", "1.00", ""},
        {false, C::kLaenge, "-2", "3.50", "23.00",
         "Der Randabstand c = 16.00 cm passt nicht zur Kante \"Breite unten\" " + rangeOfBottom},
        {false, C::kLaenge, "0.5", "3.50", "23.00",
         "Der Randabstand c = 14.75 cm passt nicht zur Kante \"Breite unten\" " + rangeOfBottom},
        {false, C::kLaenge, "1", "14.50", "1", ""},
        {true, C::kRandabstand, "40", "3.50", "6.26",
         "Mit dem Randabstand c = 40.00 cm läge der Stab Ø 10 mm der Kante \"Unten rechts\", Segment 5 nicht ganz im "
         "Querschnitt."},
        {true, C::kRandabstand, "5", "5", "6.26", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        win::test::ResetMessageBoxes();
        if (c.circle)
            rova_test::Circle(data, 40.0);
        else
            rova_test::Rectangle(data, 30.0, 50.0);
        data.rec.ein.m_Rand.clear();
        std::string asBefore, asAfter;
        Open(c.circle ? 4 : 3, [&](User& u) {
            asBefore = u.Text(C::kAs);
            u.Type(c.field, c.typed);
            EXPECT_EQ(u.Text(C::kRandabstand), c.c);
            EXPECT_EQ(u.Text(C::kLaenge), c.length);
            asAfter = u.Text(C::kAs);
            u.Click(IDCANCEL);
        });
        EXPECT_TRUE(data.rec.ein.m_Rand.empty());
        if (c.message.empty()) {
            EXPECT_TRUE(Messages().empty()) << Messages().front();
            continue;
        }
        EXPECT_EQ(Messages(), Texts{c.message});
        EXPECT_EQ(asAfter, asBefore);
    }
}

// A record the calculation would refuse is not stored: c = 14.5 leaves room
// for one 10 mm bar (n = int((1.0 - 1.0) / 10 + 1) = 1, As 0.79); with
// 12 mm bars chosen afterwards n = int((1.0 - 1.2) / 10 + 1) = 0. Leaving
// the edge distance for OK names its limit for 12 mm bars ((30 - 1.2) / 2
// = 14.4 cm), and OK shows why it stores nothing and keeps the dialog open
// with what was entered.
TEST_F(CRovaDlgKantenBewTest, OkStoresNoRecordWithoutABar) {
    rova_test::Rectangle(data, 30.0, 50.0);
    data.rec.ein.m_Rand.clear();
    bool open = false;
    const INT_PTR result = Open(3, [&](User& u) {
        u.Type(C::kRandabstand, "14.5");
        EXPECT_EQ(u.Text(C::kAs), "0.79");
        u.Choose(C::kDurchmesser, "12");
        EXPECT_EQ(u.Text(C::kAs), "0.00");
        u.Click(IDOK);
        open = u.d.IsModalRunning();
        EXPECT_EQ(u.Text(C::kRandabstand), "14.5");
        u.Click(IDCANCEL);
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(data.rec.ein.m_Rand.empty());
    EXPECT_EQ(Messages(),
              (Texts{"Der Randabstand c = 14.50 cm passt nicht zur Kante \"Breite unten\" (Länge 30.00 cm): für Stäbe "
                     "Ø 12 mm muss c zwischen 0 und 14.40 cm liegen.",
                     "Die Randbewehrung der Kante \"Breite unten\" hat 0 Stäbe; es muss mindestens ein Stab sein."}));
}
