// The system page and its four grids hosted in a plain window, worked as a
// user would: column cases clicked, values typed into cells and fields,
// openings deleted through the context menu.
#include "pexa/CPexaSysDlg.h"

#include <gtest/gtest.h>

#include "PexaPageHands.h"
#include "PexaTestSupport.h"
#include "RangeBounds.h"
#include "RecordingRtfOutput.h"
#include "TempDir.h"
#include "pexa/CPexaData.h"
#include "pexa/PexaEntry.h"
#include "pexacalc/PexaFields.h"
#include "win/CButton.h"
#include "win/CComboBox.h"
#include "win/CMenu.h"
#include "win/Input.h"
#include "win/msgbox.h"
#include "frame/tests/ToldToCaller.h"

namespace {

class SystemPage : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        kostra::testing::ForgetToldAndShown();
        ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 1100, 700), "Host", WS_VISIBLE));
        page.SetData(&data);
        PexaCalcRecord& r = R();
        r.ein.Norm = kPexaDin1045_1;
        r.ein.Fall = kFallRechteckInnen;
        r.ein.Plattendicke = 25.0;
        r.ein.Dicke = 30.0;
        r.ein.Breite = 40.0;
        r.ein.cx = 4.0;
        r.ein.cy = 5.0;
        r.ein.Asx = 10.0;
        r.ein.Asy = 12.0;
    }
    void TearDown() override {
        if (page.m_hWnd) page.DestroyWindow();
        host.DestroyWindow();
        win::test::Reset();
    }
    void Open() {
        ASSERT_TRUE(page.Create(CPexaSysDlg::IDD, &host));
        page.MoveWindow(0, 0, 1100, 700);
        page.ShowWindow(SW_SHOW);
        page.ExchangeAll(FALSE);
        win::PumpMessages();
    }
    void Click(int id) { pexa_test::ClickControl(page, id); }
    CPoint Centre(CQVIGridCtrl& g, int row, int col) { return pexa_test::CentreOf(g, row, col); }
    void TypeIn(CQVIGridCtrl& g, int row, int col, const std::string& text) {
        pexa_test::TypeInCell(g, row, col, text);
    }
    void Pick(CQVIGridCtrl& g, int row, int col, int entry) {
        win::test::Click(g.m_hWnd, Centre(g, row, col));
        for (int i = 0; i < 8; ++i) win::test::Key(VK_UP);
        for (int i = 0; i < entry; ++i) win::test::Key(VK_DOWN);
        win::test::Key(VK_RETURN);
        win::PumpMessages();
    }
    void Menu(CQVIGridCtrl& g, int row, int col, int command) { pexa_test::MenuOnCell(g, row, col, command); }
    bool Visible(int id) { return (page.GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0; }
    std::vector<std::string> Patterns() {
        auto* typ = static_cast<CComboBox*>(page.GetDlgItem(CPexaSysDlg::kTypId));
        std::vector<std::string> out;
        for (int i = 0; i < typ->GetCount(); ++i) out.push_back(typ->GetLBText(i));
        return out;
    }
    PexaCalcRecord& R() { return *data.m_pRecord; }

    CWnd host;
    CPexaData data;
    CPexaSysDlg page;
};

}  // namespace

// From the rectangular to the circular inner column the slab values stay
// and the former "Stützenbreite" is the diameter; a wall end is a case the
// load factors change for, answered Yes: 35 % under DIN 1045-1.
TEST_F(SystemPage, ColumnCaseKeepsTheSlabValues) {
    Open();
    EXPECT_EQ(page.m_sysGrid.GetRowCount(), 7);
    Click(CPexaSysDlg::kFallId + kFallKreisInnen);
    EXPECT_EQ(R().ein.Fall, kFallKreisInnen);
    ASSERT_EQ(page.m_sysGrid.GetRowCount(), 6);
    EXPECT_EQ(page.m_sysGrid.GetCellText(1, 0), "Stützendurchmesser");
    EXPECT_EQ(page.m_sysGrid.GetCellCDouble(1, 1).GetValue(), 30.0);
    // A refused value is named as the row names it for the case.
    EXPECT_EQ(page.m_sysGrid.CheckTypedValue(1, 1, "-1").rfind("Stützendurchmesser: \"-1\"", 0), 0u)
        << page.m_sysGrid.CheckTypedValue(1, 1, "-1");
    EXPECT_EQ(R().ein.Breite.GetValue(), 30.0);
    EXPECT_EQ(R().ein.Plattendicke.GetValue(), 25.0);
    EXPECT_EQ(R().ein.cx.GetValue(), 4.0);
    EXPECT_EQ(R().ein.cy.GetValue(), 5.0);
    EXPECT_EQ(R().ein.Asx.GetValue(), 10.0);
    EXPECT_EQ(R().ein.Asy.GetValue(), 12.0);
    EXPECT_TRUE(kostra::testing::ToldAndShown().empty());  // no load case: no question

    R().ein.AnzLf = 2;
    R().ein.fakt[0] = 5.0;
    R().ein.fakt[1] = CDouble("2+3");
    win::test::ScriptMessageBoxAnswer(IDNO);
    Click(CPexaSysDlg::kFallId + kFallWandende);
    EXPECT_EQ(R().ein.fakt[0].GetValue(), 5.0);
    EXPECT_EQ(std::string(R().ein.fakt[1].GetText()), "2+3");
    win::test::ScriptMessageBoxAnswer(IDYES);
    Click(CPexaSysDlg::kFallId + kFallRechteckRandD);
    ASSERT_EQ(kostra::testing::ToldAndShown().size(), 2u);
    EXPECT_EQ(kostra::testing::ToldAndShown()[1], "Sollen die Lastfaktoren automatisch angepasst werden?");
    EXPECT_EQ(R().ein.fakt[0].GetValue(), 40.0);
    EXPECT_EQ(std::string(R().ein.fakt[1].GetText()), "40");  // a plain number now
    EXPECT_EQ(page.m_sysGrid.GetCellText(8, 0), "Lage des Randes");
}

// Stud patterns by the column's proportions: 30 x 50 is elongated
// (50 > 1.5 x 30 = 45), 30 x 40 is not.
TEST_F(SystemPage, StudPatternsFollowTheColumn) {
    struct Case {
        int fall;
        double dicke, breite;
        std::vector<std::string> patterns;
    };
    const Case cases[] = {
        {0, 30, 50, {"B10", "B14", "B18"}},
        {0, 30, 40, {"A8", "A12", "A16", "A20"}},
        {0, 50, 30, {"B10", "B14", "B18"}},
        {1, 30, 30, {"D5", "D6", "D7", "D8"}},
        {3, 30, 30, {"F3", "F4", "F5"}},
        {4, 30, 30, {"C6", "C8", "C10", "C12", "C14", "C16"}},
        {5, 30, 30, {"E5", "E6", "E7", "E8"}},
        {6, 30, 30, {"G3", "G4", "G5"}},
    };
    R().ein.IbTyp = 3;
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fall);
        R().ein.Fall = c.fall;
        R().ein.Dicke = c.dicke;
        R().ein.Breite = c.breite;
        R().ein.Verstaerkung = 1;
        page.ExchangeAll(FALSE);
        EXPECT_TRUE(Visible(CPexaSysDlg::kTypId));
        EXPECT_EQ(Patterns(), c.patterns);
        EXPECT_EQ(R().ein.Verstaerkung, c.fall == 0 || c.fall == 4 ? 1 : 0);
    }
}

// The spans: shown under "Stützweiten" for SIA 262, as foundation size for
// an EC2 base slab, not at all for an EC2 floor slab; an empty span is 6 m;
// a text that is no number is refused and the span stays.
TEST_F(SystemPage, SpansByCodeAndSlab) {
    R().ein.Norm = kPexaSia262;
    R().ein.Lx = 0.0;
    R().ein.Ly = 7.25;
    Open();
    EXPECT_TRUE(Visible(CPexaSysDlg::kLxId));
    EXPECT_EQ(page.GetDlgItem(CPexaSysDlg::kSpanGroupId)->GetWindowText(), "Stützweiten");
    EXPECT_EQ(page.GetDlgItem(CPexaSysDlg::kLxId)->GetWindowText(), "6.00");
    EXPECT_EQ(page.GetDlgItem(CPexaSysDlg::kLyId)->GetWindowText(), "7.25");
    EXPECT_EQ(R().ein.Lx.GetValue(), 6.0);

    CWnd* ly = page.GetDlgItem(CPexaSysDlg::kLyId);
    auto typeSpan = [&](const char* text) {
        Click(CPexaSysDlg::kLyId);
        win::test::Key(VK_HOME);
        win::test::Key(VK_END, MK_SHIFT);
        win::test::Type(text);
        Click(CPexaSysDlg::kLxId);  // the focus leaves the field
    };
    typeSpan("8,5");
    EXPECT_EQ(R().ein.Ly.GetValue(), 8.5);
    EXPECT_EQ(ly->GetWindowText(), "8.50");
    typeSpan("abc");
    ASSERT_EQ(kostra::testing::ToldAndShown().size(), 1u);
    EXPECT_EQ(kostra::testing::ToldAndShown()[0], "Die Stützweite muss eine Zahl sein.");
    EXPECT_EQ(R().ein.Ly.GetValue(), 8.5);
    EXPECT_EQ(ly->GetWindowText(), "8.50");

    R().ein.Norm = kPexaEc2;
    data.m_Typ = 0;
    page.ExchangeAll(FALSE);
    EXPECT_FALSE(Visible(CPexaSysDlg::kLxId));
    EXPECT_FALSE(Visible(CPexaSysDlg::kSpanGroupId));
    data.m_Typ = 1;
    page.ExchangeAll(FALSE);
    EXPECT_TRUE(Visible(CPexaSysDlg::kLxId));
    EXPECT_EQ(page.GetDlgItem(CPexaSysDlg::kSpanGroupId)->GetWindowText(), "Fundamentabmessungen");
}

// EC2 and SIA 262 have no wall cases: both buttons hidden, a stored wall
// corner or wall end read as a rectangular inner column.
TEST_F(SystemPage, WallCasesUnderEc2AndSia) {
    struct Case {
        int norm, stored, shown;
        bool walls;
    };
    const Case cases[] = {{2, 7, 0, false}, {2, 8, 0, false}, {3, 7, 0, false}, {1, 7, 7, true}, {11, 8, 8, true}};
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.norm * 10 + c.stored);
        R().ein.Norm = StoredDesignCode(c.norm);
        R().ein.Fall = c.stored;
        page.ExchangeAll(FALSE);
        EXPECT_EQ(R().ein.Fall, c.shown);
        EXPECT_EQ(page.m_fall, c.shown);
        EXPECT_EQ(Visible(CPexaSysDlg::kWandeckeId), c.walls);
        EXPECT_EQ(Visible(CPexaSysDlg::kWandendeId), c.walls);
    }
}

// Openings: Y is stored with the other sign; a circle has no height; the
// second of three deleted moves the third up; five leave no free row.
TEST_F(SystemPage, Openings) {
    Open();
    CPexaSysGridLoch& g = page.m_lochGrid;
    // Without openings the free row is empty, not an opening 0 x 0 at 0 / 0.
    ASSERT_EQ(R().ein.AnzAus, 0);
    ASSERT_EQ(g.GetRowCount(), 2);
    for (int c = CPexaSysGridLoch::kColBreite; c < CPexaSysGridLoch::kColumns; ++c)
        EXPECT_EQ(g.GetTextAt(1, c), "") << c;
    TypeIn(g, 1, CPexaSysGridLoch::kColBreite, "20");
    EXPECT_EQ(R().ein.AnzAus, 1);  // counted, not yet stored without a height
    TypeIn(g, 1, CPexaSysGridLoch::kColHoehe, "10");
    TypeIn(g, 1, CPexaSysGridLoch::kColX, "50");
    TypeIn(g, 1, CPexaSysGridLoch::kColY, "20");
    EXPECT_EQ(R().ein.Baus[0].GetValue(), 20.0);
    EXPECT_EQ(R().ein.Daus[0].GetValue(), 10.0);
    EXPECT_EQ(R().ein.Xaus[0].GetValue(), 50.0);
    EXPECT_EQ(R().ein.Yaus[0].GetValue(), -20.0);
    EXPECT_EQ(g.GetCellCDouble(1, CPexaSysGridLoch::kColY).GetValue(), 20.0);

    Pick(g, 1, CPexaSysGridLoch::kColTyp, 1);  // "Kreis"
    EXPECT_EQ(R().ein.Typaus[0], 1);
    EXPECT_EQ(R().ein.Daus[0].GetValue(), 0.0);
    EXPECT_FALSE(g.IsCellEditable(1, CPexaSysGridLoch::kColHoehe));

    for (int i = 1; i < 5; ++i) {
        R().ein.Typaus[i] = 0;
        R().ein.Baus[i] = 10.0 * (i + 1);
        R().ein.Daus[i] = 5.0;
        R().ein.Xaus[i] = 40.0;
        R().ein.Yaus[i] = -10.0 * i;
    }
    R().ein.AnzAus = 5;
    g.Exchange(FALSE);
    EXPECT_EQ(g.GetRowCount(), 6);  // header and five openings: no sixth

    R().ein.AnzAus = 3;
    g.Exchange(FALSE);
    Menu(g, 2, CPexaSysGridLoch::kColBreite, CPexaSysGridLoch::kMenuDelete);
    EXPECT_EQ(R().ein.AnzAus, 2);
    EXPECT_EQ(R().ein.Baus[1].GetValue(), 30.0);
    EXPECT_EQ(R().ein.Yaus[1].GetValue(), -20.0);
    EXPECT_EQ(g.GetCellCDouble(2, CPexaSysGridLoch::kColY).GetValue(), 20.0);
    EXPECT_EQ(g.GetRowCount(), 4);
}

// Switching the strengthening off clears the haunch and the three lengths.
TEST_F(SystemPage, HeadStrengtheningOffClearsTheHead) {
    R().ein.Verstaerkung = 1;
    R().ein.voute = 1;
    R().ein.KopfHoehe = 20.0;
    R().ein.KopfBreite = 15.0;
    R().ein.KopfDicke = 10.0;
    Open();
    CPexaSysGridKopf& g = page.m_kopfGrid;
    ASSERT_EQ(g.GetCheck(CPexaSysGridKopf::kRowVerstaerkung, 1), 1);
    win::test::Click(g.m_hWnd, Centre(g, CPexaSysGridKopf::kRowVerstaerkung, 1));
    win::PumpMessages();
    EXPECT_EQ(R().ein.Verstaerkung, 0);
    EXPECT_EQ(R().ein.voute, 0);
    EXPECT_EQ(R().ein.KopfHoehe.GetValue(), 0.0);
    EXPECT_EQ(R().ein.KopfBreite.GetValue(), 0.0);
    EXPECT_EQ(R().ein.KopfDicke.GetValue(), 0.0);
    EXPECT_EQ(g.GetCheck(CPexaSysGridKopf::kRowVoute, 1), 0);
}

// A concrete outside the list shows as the third of the code's concretes and
// is stored so; the steel falls back to the second.
TEST_F(SystemPage, MaterialOutsideTheListFallsBack) {
    R().ein.BetonID = 99;
    R().ein.BetontahlID = -1;
    Open();
    CPexaSysGridMate& g = page.m_mateGrid;
    std::vector<std::string> beton;
    g.GetComboItems(CPexaSysGridMate::kRowBeton, 1, beton);
    ASSERT_GE(beton.size(), 3u);  // the concretes of DIN 1045-1 in the standard database
    EXPECT_EQ(R().ein.BetonID, 2);
    EXPECT_EQ(g.GetComboText(CPexaSysGridMate::kRowBeton, 1), beton[2]);
    EXPECT_EQ(R().ein.BetontahlID, 1);
    EXPECT_EQ(CPexaSysGridMate::NormText(StoredDesignCode(12)), "EC2 NA (DE)");
    EXPECT_EQ(CPexaSysGridMate::NormText(StoredDesignCode(0)), "");
}

// The openings' cells refuse what the input check refuses: the bound is
// taken, the value just beyond it refused with the range (sizes 0 or 0.1 cm to 100 m,
// places within 100 m either way, as the module's range test states them);
// an opening is shown in the declared print format.
TEST_F(SystemPage, OpeningCellsRefuseWhatTheInputCheckRefuses) {
    using G = CPexaSysGridLoch;
    R().ein.AnzAus = 1;
    R().ein.Baus[0] = 20.0;
    R().ein.Daus[0] = 10.0;
    R().ein.Xaus[0] = 50.0;
    R().ein.Yaus[0] = -20.0;
    Open();
    CPexaSysGridLoch& g = page.m_lochGrid;
    EXPECT_EQ(g.GetTextAt(1, G::kColBreite), "20.00 [cm]");
    // Sizes 0 (not given) or from a millimetre: none printed 0.00 cm passes.
    const struct {
        int col;
        double min, max;
        bool zero;
    } columns[] = {{G::kColBreite, 0.1, 1e4, true},
                   {G::kColHoehe, 0.1, 1e4, true},
                   {G::kColX, -1e4, 1e4, false},
                   {G::kColY, -1e4, 1e4, false}};
    for (const auto& c : columns) {
        SCOPED_TRACE(c.col);
        std::vector<kostra::testing::BoundCase> cases = kostra::testing::BoundCases(c.min, c.max, false);
        if (c.zero) {
            const auto zero = kostra::testing::ZeroCases();
            cases.insert(cases.end(), zero.begin(), zero.end());
        }
        for (const auto& b : cases) {
            SCOPED_TRACE(b.which);
            const std::string refusal = g.CheckTypedValue(1, c.col, kostra::testing::NumberText(b.value));
            if (b.taken)
                EXPECT_EQ(refusal, "");
            else
                EXPECT_NE(refusal.find(kostra::testing::RangeWords(c.zero) + kostra::testing::BoundText(c.min) +
                                       " und " + kostra::testing::BoundText(c.max)),
                          std::string::npos)
                    << refusal;
        }
    }
}

// A slab or column size, an axis distance or a reinforcement not given yet
// (0 in a new position, which none of them can be) is shown open, empty,
// not as "0.00 [cm]" (the input check names it at Berechnen); a given value
// shows as given. The open size stays 0 in the record when another cell is
// typed, and a size typed into it is shown as entered.
TEST_F(SystemPage, OpenSizesShowEmpty) {
    R().ein.Plattendicke = 0.0;
    R().ein.Breite = 0.0;
    R().ein.Dicke = 0.0;
    R().ein.cx = 0.0;
    R().ein.cy = 3.5;
    R().ein.Asx = 0.0;
    R().ein.Asy = 8.0;
    Open();
    CPexaSysGrid& g = page.m_sysGrid;
    ASSERT_EQ(g.GetCellText(0, 0), "Plattendicke");
    ASSERT_EQ(g.GetCellText(1, 0), "Stützenbreite");
    ASSERT_EQ(g.GetCellText(2, 0), "Stützendicke");
    ASSERT_EQ(g.GetCellText(3, 0), "Schwerachsabst. dx");
    ASSERT_EQ(g.GetCellText(5, 0), "vorh. Bewehrung as,x");
    for (int row : {0, 1, 2, 3, 5}) EXPECT_EQ(g.GetTextAt(row, 1), "") << row;
    EXPECT_EQ(g.GetTextAt(4, 1), "3.50 [cm]");
    EXPECT_EQ(g.GetTextAt(6, 1), "8.00 [cm²/m]");
    TypeIn(g, 1, 1, "40");
    EXPECT_EQ(R().ein.Dicke.GetValue(), 40.0);
    EXPECT_EQ(R().ein.Plattendicke.GetValue(), 0.0);
    EXPECT_EQ(R().ein.Breite.GetValue(), 0.0);
    EXPECT_EQ(g.GetTextAt(1, 1), "40.00 [cm]");
    EXPECT_EQ(g.GetTextAt(0, 1), "");
}

// One field from its row to the report: the slab thickness "Plattendicke"
// (cm, plausible up to the 5 m of the thickest foundation slabs). Its page
// cell shows the row's format with the unit, refuses 500.5 cm by the row's
// label, the input check refuses a stored 600 cm by the same label, the
// value stored reads back through the calculation's reader, and the report's
// input section prints it with the row's unit.
class FieldRow : public SystemPage {};

TEST_F(FieldRow, SlabThicknessFromItsRowToTheReport) {
    const FieldRange* row = PexaSystemFields().DeclarationOf(&PexaEingabe::Plattendicke);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->key, "Plattendicke");
    EXPECT_STREQ(row->label, "Plattendicke");
    EXPECT_STREQ(row->unit, "cm");
    EXPECT_EQ(row->max, 500.0);
    EXPECT_EQ(PexaField("system", "Plattendicke"), row);

    // The page cell: the row's format with its unit.
    Open();
    CPexaSysGrid& g = page.m_sysGrid;
    ASSERT_EQ(g.GetCellText(0, 0), "Plattendicke");
    EXPECT_EQ(g.GetTextAt(0, 1), "25.00 [cm]");
    TypeIn(g, 0, 1, "32");
    EXPECT_EQ(R().ein.Plattendicke.GetValue(), 32.0);
    EXPECT_EQ(g.GetTextAt(0, 1), "32.00 [cm]");
    const std::string refused = g.CheckTypedValue(0, 1, "500.5");
    EXPECT_EQ(refused, "Plattendicke: \"500.5\" ist weder 0 noch zwischen 0.1 und 500 cm.");
    // 0 is a thickness not given, which the calculation names; a thickness
    // printed 0.00 cm is none.
    EXPECT_EQ(g.CheckTypedValue(0, 1, "0.004"), "Plattendicke: \"0.004\" ist weder 0 noch zwischen 0.1 und 500 cm.");
    EXPECT_EQ(g.CheckTypedValue(0, 1, "500"), "");

    // The input check: a stored value beyond the row's range, named by its label.
    R().ein.Plattendicke = 600.0;
    std::vector<std::string> messages;
    EXPECT_FALSE(data.CheckInput(messages, 0));
    EXPECT_EQ(messages, std::vector<std::string>{"Plattendicke = 600 cm ist weder 0 noch zwischen 0.1 und 500 cm."});
    R().ein.Plattendicke = 32.0;

    // Stored under the row's key, read by the calculation's reader.
    PexaCalcRecord& r = R();
    r.ein.BetonID = 4, r.ein.IbTyp = 1, r.ein.Sauf = 2, r.ein.Lx = 6.0, r.ein.Ly = 6.5;
    r.ein.AnzLf = 1, r.ein.Lasttext[0] = "G+Q", r.ein.Ved[0] = 300.0, r.ein.mx[0] = -100.0, r.ein.my[0] = -90.0;
    data.Ausgabe_Eingabe = data.Ausgabe_Ergebnis = 1;
    kostra::testing::TempDir dir;
    const QVDOMHANDLE doc = pexa_test::MakePosition(data, dir.file("pos.qvx"));
    const QVDOMHANDLE system = QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "system");
    EXPECT_EQ(QVDOM_GetDouble(system, row->key), 32.0);
    PexaCalcRecord read;
    PexaReadSystem(system, read.ein);
    EXPECT_EQ(read.ein.Plattendicke.GetValue(), 32.0);

    // The report of the calculation that read the position: "32.0 cm".
    RecordingRtfOutput out;
    EXPECT_EQ(PexaCalcPosition(doc, 1, &out), 1);
    QVDOM_CloseDoc(doc);
    EXPECT_NE(out.Dump().find(std::string("Plattendicke\t\td{\\sub Pl} = 32.0 ") + row->unit + "}"), std::string::npos)
        << out.Dump();
}
