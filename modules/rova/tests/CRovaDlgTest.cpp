// The main dialog as the host makes it and an engineer works it: tabs,
// their help tips and the exchange of the pages, the road to the results
// (default bars and hollow box, the reinforcement conditions, the
// calculation), the current collective and the help file by section kind.
#include "rova/CRovaDlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstdio>
#include <regex>
#include <filesystem>
#include <memory>

#include "Expectations.h"
#include "GridHand.h"
#include "Golden.h"
#include "PictureFolder.h"
#include "RovaPreviewHost.h"
#include "windowhelpers/TreePath.h"
#include "dialogs/CLKDlg.h"
#include "dialogs/CVarDefGrid.h"
#include "rova/CRovaDlgKantenBew.h"
#include "rova/CRovaDlgSystem.h"
#include "rova/CRovaDlgEinwirkung.h"
#include "win/CListBox.h"
#include "win/Input.h"
#include "win/Screen.h"
#include "win/msgbox.h"
#include "winsys/shell.h"

namespace {

using rova_test::Call;
using rova_test::Collective;
using rova_test::Value;
using Texts = std::vector<std::string>;
Texts Messages() { return kostra::testing::TextsOf(win::test::MessageBoxLog()); }

Texts g_tips;
void RecordTip(const char* path) { g_tips.emplace_back(path); }

const char* const kTextA =
    "Es müssen beim Kreis bzw. Kreisring min. 6 Eisen\nüber dem Rand verteilt sein!. Bitte Randbewehrung erhöhen.";
const char* const kTextB =
    "Achtung! Es muss für eine Bemessung min.\neine veränderliche untere Kantenbewehrung angegeben werden.";

class RovaMainDialog : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        win::test::ResetShellExecute();
        g_tips.clear();
        rova_test::CalculateInThisProcess();
        ASSERT_TRUE(m_host.CreateWnd(nullptr, 0, CRect(0, 0, 1200, 520), "Host", WS_VISIBLE));
        Call("RegisterShowRtfTip", {{"TYPE_SHOWRTFTIP", Value(&RecordTip)}});
    }
    void TearDown() override {
        m_opened.Close();
        Call("RegisterShowRtfTip", {{"TYPE_SHOWRTFTIP", 0}});
        win::test::Reset();
    }
    void Open(CRovaData& position) {
        ASSERT_TRUE(m_opened.Open(m_host, position));
        m_opened.m_main->MoveWindow(0, 0, 1150, 400);
        m_opened.m_main->ShowWindow(SW_SHOW);
    }
    CRovaDlg& Main() { return *m_opened.m_main; }
    CRovaData& Data() { return Main().m_data; }
    // The preview below the main dialog (the host places both at its top
    // left), so that a click on either finds the window it is meant for.
    void PreviewBelow() {
        m_host.MoveWindow(0, 0, 1200, 830);
        m_opened.m_preview->MoveWindow(0, 410, 1150, 400);
        win::PumpMessages();
    }

    CWnd m_host;
    rova_test::PreviewHost m_opened;
};

}  // namespace

// "CreateInputDlg" makes the tabbed dialog: six tabs with their titles, the
// page of the tab shown alone, "Lastübernahme" only on the loads tab. A
// walk over the tabs hands the host the tab's tip each time and sets the
// current collective to 0 on the loads tab, -1 elsewhere.
TEST_F(RovaMainDialog, TabsTipsAndCurrentCollective) {
    CRovaData position;
    rova_test::TBeam(position);
    Open(position);
    CRovaDlg& m = Main();
    ASSERT_EQ(m.m_tab.GetItemCount(), 6);
    EXPECT_EQ(m.m_tab.GetItemText(1), "Steuerwerte");
    EXPECT_EQ(m.m_tab.GetItemText(5), "Ergebnisse");
    EXPECT_EQ(m.GetCurSel(), CRovaDlg::kTabSystem);
    EXPECT_TRUE(m.m_system.GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(m.m_loads.GetStyle() & WS_VISIBLE);
    EXPECT_EQ(m.m_system.m_sectionGrid.GetRowCount(), 12);

    g_tips.clear();
    for (int tab : {0, 1, 3, 4, 2}) {
        m.SelectTab(tab);
        EXPECT_EQ(Data().rec.view.m_nAktKollektiv, tab == CRovaDlg::kTabLasten ? 0 : -1) << tab;
        EXPECT_EQ(m.GetDlgItem(CRovaDlg::kValueTakeover)->IsWindowVisible() != FALSE, tab == CRovaDlg::kTabLasten);
    }
    EXPECT_EQ(g_tips, (Texts{"\\..\\rtftip\\rova_VortexteDlg.rtf", "\\..\\rtftip\\rova_SteuerwerteDlg.rtf",
                             "\\..\\rtftip\\rova_LastDlg.rtf", "\\..\\rtftip\\rova_NachweiseDlg.rtf",
                             "\\..\\rtftip\\rova_SystemDlg.rtf"}));
    EXPECT_EQ(m.m_checks.m_grid.GetRowCount(), 3);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

// The results tab on a T-beam with bars and box: the calculation runs, the
// tree shows the requested checks, a leaf shows its text.
TEST_F(RovaMainDialog, ResultsTabCalculatesAndShowsTheTree) {
    CRovaData position;
    rova_test::TBeam(position);
    Open(position);
    g_tips.clear();
    Main().SelectTab(CRovaDlg::kTabErgebnisse);
    EXPECT_EQ(g_tips, Texts{"\\..\\rtftip\\rova_ErgebnisDlg.rtf"});
    EXPECT_EQ(m_opened.m_preview->m_page2D.GetEditState(), CRovaPreviewDlg2D::kResults);
    EXPECT_FALSE(Data().rec.erg.m_Nachweis.empty());
    CTreeCtrl& tree = Main().m_results.m_tree;
    HTREEITEM leaf = nullptr;
    ASSERT_TRUE(TreeFindItem(leaf, nullptr, "LK[1] Ed \\Bruchsicherheit (M+N)", &tree, FALSE));
    ASSERT_TRUE(TreeFindItem(leaf, nullptr, "LK[2] Ed,frequ \\Rissnachweis", &tree, FALSE));
    EXPECT_EQ(tree.GetItemData(leaf), 206u);
    tree.SelectItem(leaf);
    Main().m_results.OnSelChanged();
    const std::string shown = Main().m_results.GetDlgItem(CRovaDlgErgebnisse::kText)->GetWindowText();
    EXPECT_EQ(shown.rfind("Rissnachweis\r\n", 0), 0u) << shown;
    win::PumpMessages();
    EXPECT_TRUE(win::WriteWindowPng(m_host.m_hWnd, kostra::testing::PicturePath("main_dialog_results.png")));
}

// The road to the results as a table: default bars by section kind, the
// reinforcement conditions (text A for rounds with fewer than 6 bars, text
// B for a variable top without bottom under shear or design), and what is
// calculated.
TEST_F(RovaMainDialog, ResultsRoadChecksTheEdgeReinforcement) {
    using Rand = CRovaData::QData::S_Rand;
    struct Case {
        const char* name;
        void (*fill)(CRovaData&);
        std::string message;  // empty: calculated
        std::size_t bars;     // edge records afterwards
    };
    const Case cases[] = {
        {"rectangle without bars", [](CRovaData& d) {
             rova_test::Rectangle(d, 30, 60);
             d.rec.ein.m_Rand.clear();
         }, "", 2},
        {"circle with 5 bottom bars",
         [](CRovaData& d) {
             rova_test::FilledCircle(d);
             d.rec.ein.m_Rand.resize(5);
             for (Rand& r : d.rec.ein.m_Rand) r.eigenschaft = 1;
         },
         kTextA, 5},
        {"circle with 6 bottom bars",
         [](CRovaData& d) {
             rova_test::FilledCircle(d);
             d.rec.ein.m_Rand.resize(6);
             for (Rand& r : d.rec.ein.m_Rand) r.eigenschaft = 1;
         },
         "", 6},
        {"base bars only",
         [](CRovaData& d) {
             rova_test::Rectangle(d, 30, 60);
             for (Rand& r : d.rec.ein.m_Rand) r.eigenschaft = 0;
         },
         "", 2},
        {"base and variable top under design",
         [](CRovaData& d) {
             rova_test::Rectangle(d, 30, 60);
             d.rec.ein.m_Rand[0].eigenschaft = 0;
             d.rec.ein.m_Rand[1].eigenschaft = 2;
         },
         kTextB, 2},
        {"base and variable top without shear or design",
         [](CRovaData& d) {
             rova_test::Rectangle(d, 30, 60);
             d.rec.ein.m_Rand[0].eigenschaft = 0;
             d.rec.ein.m_Rand[1].eigenschaft = 2;
             rova_test::SetCollectives(d, {Collective(1, 0, "M", {0, 0, 0, 0, 150, 0, 0, 0}, {1, 0, 0, 0, 0, 0})});
         },
         "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        CRovaData position;
        c.fill(position);
        Open(position);
        Data().rec.erg.m_Nachweis = {CRovaData::RovaErg{}};
        win::test::ResetMessageBoxes();
        Main().SelectTab(CRovaDlg::kTabErgebnisse);
        EXPECT_EQ(Data().rec.ein.m_Rand.size(), c.bars);
        EXPECT_EQ(Data().rec.view.m_nInteraktion, 0);
        if (c.message.empty()) {
            EXPECT_TRUE(Messages().empty()) << Messages().front();
            EXPECT_FALSE(Data().rec.erg.m_Nachweis.empty());
            EXPECT_NE(Data().rec.erg.m_Nachweis.front().m_Nummer, 0);
        } else {
            EXPECT_EQ(Messages(), Texts{c.message});
            EXPECT_TRUE(Data().rec.erg.m_Nachweis.empty());
        }
    }
}

// The default bars of a rectangle: edge 1 on top (property 2) and edge 3 at
// the bottom (property 1), two 6 mm bars of 0.56 cm², c = 3 cm, spread over
// the edge: 30 - 6 - 0.6 = 23.4 cm of length, spacing 22.8 cm.
TEST_F(RovaMainDialog, DefaultEdgeBarsOfARectangle) {
    CRovaData position;
    rova_test::Rectangle(position, 30, 60);
    position.rec.ein.m_Rand.clear();
    Open(position);
    ASSERT_TRUE(Main().CheckReinforcement());
    ASSERT_EQ(Data().rec.ein.m_Rand.size(), 2u);
    const int kanten[] = {1, 3}, eigenschaften[] = {2, 1};
    for (int i = 0; i < 2; ++i) {
        const CRovaData::QData::S_Rand& r = Data().rec.ein.m_Rand[static_cast<std::size_t>(i)];
        SCOPED_TRACE(i);
        EXPECT_EQ(r.kante, kanten[i]);
        EXPECT_EQ(r.eigenschaft, eigenschaften[i]);
        EXPECT_EQ(r.durchmesser, 6);
        EXPECT_EQ(r.anzahl, 2);
        EXPECT_DOUBLE_EQ(r.as, 0.56);
        EXPECT_DOUBLE_EQ(r.c, 3.0);
        EXPECT_EQ(r.verteilung, 4);
        EXPECT_NEAR(r.laenge, 23.4, 1e-12);
        EXPECT_NEAR(r.abstand, 22.8, 1e-12);
    }
    // Edge 1 runs along the top: from (-15, -60) to (15, -60) in the outline.
    EXPECT_DOUBLE_EQ(Data().rec.ein.m_Rand[0].y1, Data().rec.ein.m_Punkte[1].y);
    EXPECT_DOUBLE_EQ(Data().rec.ein.m_Rand[0].y2, Data().rec.ein.m_Punkte[2].y);
}

// "GetData" of a section with its edge lengths and a load but without edge
// reinforcement hands over the default bars that entering the results gives
// (a rectangle's edges 1 and 3, a T-beam's 4 and 9), so that the frame's
// Berechnen designs what the results tab would; without a load, with its
// dimensions still open or with bars of its own, the bars are handed over
// as they are. The dialog's own data stays as typed.
TEST_F(RovaMainDialog, GetDataHandsOverTheDefaultBarsOfALoadedSection) {
    struct Case {
        const char* what;
        void (*make)(CRovaData&);
        std::vector<int> edges;  // of the records handed over, in order
    };
    const Case cases[] = {
        {"rectangle with a load",
         [](CRovaData& d) {
             rova_test::Rectangle(d, 30, 60);
             d.rec.ein.m_Rand.clear();
         },
         {1, 3}},
        {"T-beam with a load",
         [](CRovaData& d) {
             rova_test::TBeam(d);
             d.rec.ein.m_Rand.clear();
         },
         {4, 9}},
        {"rectangle without a load",
         [](CRovaData& d) {
             rova_test::Rectangle(d, 30, 60);
             d.rec.ein.m_Rand.clear();
             rova_test::SetCollectives(d, {});
         },
         {}},
        {"dimensions still open",
         [](CRovaData& d) {
             rova_test::Rectangle(d, 30, 60);
             d.rec.ein.m_Rand.clear();
             d.rec.ein.m_Liniendaten = {CDouble(-1.0), CDouble(-1.0), CDouble(0.0), CDouble(0.0)};
             d.rec.ein.m_MassLiniendaten = {CDouble(-1.0), CDouble(-1.0)};
             d.rec.ein.m_Namen = {"Höhe", "Breite"};
         },
         {}},
        {"bars of its own", [](CRovaData& d) { rova_test::Rectangle(d, 30, 60); }, {3, 1}},
        // A new circle or ring knows its diameters only: the lengths of its
        // edges, which its bars are laid along, are measured from its
        // outline (they stayed 0, and the new circle went without bars).
        {"circle of a new position",
         [](CRovaData& d) {
             rova_test::Circle(d, 40);
             d.rec.ein.m_Namen = {""};  // the diameter entered
             d.rec.ein.m_Rand.clear();
             for (std::size_t i = 1; i < d.rec.ein.m_Liniendaten.size(); ++i) d.rec.ein.m_Liniendaten[i] = CDouble(0.0);
         },
         {0, 3, 7, 10, 13, 17}},
        {"ring of a new position",
         [](CRovaData& d) {
             rova_test::Ring(d, 60, 40);
             d.rec.ein.m_Namen = {"", ""};
             d.rec.ein.m_Rand.clear();
             for (std::size_t i = 2; i < d.rec.ein.m_Liniendaten.size(); ++i) d.rec.ein.m_Liniendaten[i] = CDouble(0.0);
         },
         {0, 3, 7, 10, 13, 17}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_opened.Close();
        CRovaData position;
        c.make(position);
        Open(position);
        ASSERT_EQ(Call("GetData", {{"CWnd*", Value(static_cast<CWnd*>(&Main()))}, {"int", m_opened.m_doc}}), 1);
        CRovaData handed;
        handed.ReadData(m_opened.m_doc);
        std::vector<int> edges;
        for (const CRovaData::QData::S_Rand& r : handed.rec.ein.m_Rand) edges.push_back(r.kante);
        EXPECT_EQ(edges, c.edges);
        // The dialog keeps what was typed: a calculation the module refuses
        // leaves no bars behind that nobody entered.
        EXPECT_EQ(Data().rec.ein.m_Rand.size(), position.rec.ein.m_Rand.size());
        EXPECT_EQ(Data().rec.ein.m_SchubPX.size(), position.rec.ein.m_SchubPX.size());
        // A round section's edge is the chord 2 r sin 9° (r = 20: 6.2574 cm)
        // and its single bar is laid along it: 0.6 cm short of it.
        if (c.edges.size() == 6u) {
            const double r = 0.5 * position.rec.ein.m_Liniendaten[0].GetValue();
            for (const CRovaData::QData::S_Rand& bar : handed.rec.ein.m_Rand) {
                EXPECT_NEAR(bar.laenge, 2.0 * r * std::sin(std::numbers::pi / 20.0), 1e-4);
                EXPECT_NEAR(bar.abstand, bar.laenge - 0.6, 1e-9);
                EXPECT_EQ(bar.anzahl, 1);
                EXPECT_EQ(bar.eigenschaft, 1);  // raised by the design
            }
        }
    }
    EXPECT_TRUE(Messages().empty());
}

// A position that reaches the calculation without bars and without a
// hollow box (a new one filled in by editing its file) gets what the dialog
// hands over for it: the same records on the same edges with the same
// lengths and points, and the same box.
TEST_F(RovaMainDialog, CalculationLaysTheDefaultsTheDialogHandsOver) {
    struct Case {
        const char* what;
        void (*make)(CRovaData&);
    };
    const Case cases[] = {
        {"rectangle 30 x 60", [](CRovaData& d) { rova_test::Rectangle(d, 30, 60); }},
        {"T-beam", [](CRovaData& d) { rova_test::TBeam(d); }},
        {"circle D 50",
         [](CRovaData& d) {
             rova_test::Circle(d, 50);
             d.rec.ein.m_Namen = {""};  // the diameter entered
             for (std::size_t i = 1; i < d.rec.ein.m_Liniendaten.size(); ++i) d.rec.ein.m_Liniendaten[i] = CDouble(0.0);
         }},
        {"ring 60/40",
         [](CRovaData& d) {
             rova_test::Ring(d, 60, 40);
             d.rec.ein.m_Namen = {"", ""};
             for (std::size_t i = 2; i < d.rec.ein.m_Liniendaten.size(); ++i) d.rec.ein.m_Liniendaten[i] = CDouble(0.0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_opened.Close();
        CRovaData position;
        c.make(position);
        position.rec.ein.m_Rand.clear();
        position.rec.ein.m_Punkte.clear();
        position.rec.ein.m_SchubPX.clear();
        position.rec.ein.m_SchubPY.clear();
        position.rec.ein.m_nSchubPunkte = 0;
        position.rec.ein.m_Schub = 0;
        CRovaData calculated;
        c.make(calculated);
        calculated.rec.ein.m_Rand.clear();
        calculated.rec.ein.m_Punkte.clear();
        calculated.rec.ein.m_SchubPX.clear();
        calculated.rec.ein.m_SchubPY.clear();
        calculated.rec.ein.m_nSchubPunkte = 0;
        calculated.rec.ein.m_Schub = 0;
        EXPECT_EQ(RovaLayStartReinforcement(calculated.rec.ein, calculated.rec.kept).size(), 2u);

        Open(position);
        ASSERT_EQ(Call("GetData", {{"CWnd*", Value(static_cast<CWnd*>(&Main()))}, {"int", m_opened.m_doc}}), 1);
        CRovaData handed;
        handed.ReadData(m_opened.m_doc);
        ASSERT_EQ(handed.rec.ein.m_Rand.size(), calculated.rec.ein.m_Rand.size());
        for (std::size_t i = 0; i < handed.rec.ein.m_Rand.size(); ++i) {
            const CRovaData::QData::S_Rand &a = handed.rec.ein.m_Rand[i], &b = calculated.rec.ein.m_Rand[i];
            EXPECT_EQ(a.kante, b.kante);
            EXPECT_EQ(a.eigenschaft, b.eigenschaft);
            EXPECT_EQ(a.anzahl, b.anzahl);
            EXPECT_EQ(a.verteilung, b.verteilung);
            EXPECT_EQ(a.durchmesser, b.durchmesser);
            EXPECT_EQ(a.durchmesserIndex, b.durchmesserIndex);
            EXPECT_EQ(a.modus, b.modus);
            EXPECT_EQ(a.as, b.as);
            EXPECT_EQ(a.c, b.c);
            // The dialog's outline is drawn in single precision.
            for (auto [x, y] : {std::pair{a.laenge, b.laenge}, {a.abstand, b.abstand}, {a.y1, b.y1}, {a.z1, b.z1},
                                {a.y2, b.y2}, {a.z2, b.z2}})
                EXPECT_NEAR(x, y, 1e-4);
        }
        EXPECT_EQ(handed.rec.ein.m_SchubDm, calculated.rec.ein.m_SchubDm);
        EXPECT_NEAR(handed.rec.ein.m_SchubTeff, calculated.rec.ein.m_SchubTeff, 1e-9);
        ASSERT_EQ(handed.rec.ein.m_SchubPX.size(), calculated.rec.ein.m_SchubPX.size());
        for (std::size_t i = 0; i < handed.rec.ein.m_SchubPX.size(); ++i) {
            EXPECT_NEAR(handed.rec.ein.m_SchubPX[i], calculated.rec.ein.m_SchubPX[i], 1e-9);
            EXPECT_NEAR(handed.rec.ein.m_SchubPY[i], calculated.rec.ein.m_SchubPY[i], 1e-9);
        }
    }
}

// The default hollow box: 30 x 60 (edge values 60 and 30): t = 30 / 6 = 5,
// divisor 6, corners at b/2 - t/2 = 12.5 and t/2 = 2.5 inside; a ring 60/40:
// t = (60 - 40) / 4 = 5, divisor int(60 / 5 + 0.5) = 12, 20 points on the
// radius 30 - 2.5.
TEST_F(RovaMainDialog, DefaultShearSection) {
    CRovaData position;
    rova_test::Rectangle(position, 30, 60);
    Open(position);
    Main().SetDefaultShearSection();
    EXPECT_EQ(Data().rec.ein.m_Schub, 1);
    EXPECT_EQ(Data().rec.ein.m_SchubDm, 6);
    EXPECT_DOUBLE_EQ(Data().rec.ein.m_SchubTeff, 5.0);
    EXPECT_DOUBLE_EQ(Data().rec.kept.m_SchubTheta, 1.0);
    EXPECT_EQ(Data().rec.ein.m_SchubPX, (std::vector<double>{-12.5, -12.5, 12.5, 12.5}));
    EXPECT_EQ(Data().rec.ein.m_SchubPY, (std::vector<double>{-2.5, -57.5, -57.5, -2.5}));

    Data().rec.ein.m_Querschnitt = CRovaData::kKreisring;
    Data().rec.ein.m_Liniendaten = {CDouble(60.0), CDouble(40.0)};
    Main().SetDefaultShearSection();
    EXPECT_DOUBLE_EQ(Data().rec.ein.m_SchubTeff, 5.0);
    EXPECT_EQ(Data().rec.ein.m_SchubDm, 12);
    ASSERT_EQ(Data().rec.ein.m_SchubPX.size(), 20u);
    EXPECT_NEAR(Data().rec.ein.m_SchubPX[5], 27.5, 1e-12);  // sin(pi/2) x 27.5
    EXPECT_NEAR(Data().rec.ein.m_SchubPY[0], 27.5, 1e-12);

    // A position without a box gets it on the way to the results.
    Data().rec.ein.m_Querschnitt = CRovaData::kRechteck;
    Data().rec.ein.m_Liniendaten = {CDouble(60.0), CDouble(30.0), CDouble(60.0), CDouble(30.0)};
    Data().rec.ein.m_SchubPX.clear();
    Data().rec.ein.m_SchubPY.clear();
    Main().SelectTab(CRovaDlg::kTabErgebnisse);
    EXPECT_EQ(Data().rec.ein.m_SchubPX.size(), 4u);
}

// No collective: the message, nothing calculated, the results page loaded.
TEST_F(RovaMainDialog, NoCollectiveCalculatesNothing) {
    CRovaData position;
    rova_test::Rectangle(position, 30, 60);
    position.rec.ein.m_RovaLastdaten.clear();
    position.rec.ein.m_GridLastdaten.clear();
    Open(position);
    Main().SelectTab(CRovaDlg::kTabErgebnisse);
    EXPECT_EQ(Messages(), Texts{"Für die Bemessung muss mindestens eine Belastung eingegeben werden!"});
    EXPECT_TRUE(Data().rec.erg.m_Nachweis.empty());
    EXPECT_FALSE(std::filesystem::exists(m_opened.m_dir.file("Pos 1.rtf")));
}

// F1: the help file by section kind, at the topic of the tab; a double T has none.
TEST_F(RovaMainDialog, HelpFileBySectionKind) {
    CRovaData position;
    rova_test::Rectangle(position);
    Open(position);
    struct Case {
        int kind, tab;
        const char* file;
        const char* topic;
    };
    const Case cases[] = {
        {CRovaData::kDoppelT, CRovaDlg::kTabSystem, "", "Systemb2.htm"},
        {CRovaData::kPlatte, CRovaDlg::kTabLasten, "rova_b4.chm", "Belastung.htm"},
        {CRovaData::kPlattenbalken, CRovaDlg::kTabSystem, "rova.chm", "Systemb1.htm"},
        {CRovaData::kKreis, CRovaDlg::kTabSystem, "rova.chm", "Systemb2.htm"},
        {CRovaData::kRechteck, CRovaDlg::kTabErgebnisse, "rova.chm", "Ergebnisse.htm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic);
        win::test::ResetShellExecute();
        Data().rec.ein.m_Querschnitt = c.kind;
        Main().SetCurSel(c.tab);
        EXPECT_EQ(Main().HelpFile(), c.file);
        EXPECT_EQ(Main().HelpTopic(), c.topic);
        Main().OnHelpInfo();
        const auto& runs = win::test::ShellExecuteLog();
        if (*c.file) {
            ASSERT_EQ(runs.size(), 1u);
            EXPECT_EQ(std::filesystem::path(runs[0].file).filename(), c.file);
        } else {
            EXPECT_TRUE(runs.empty());
        }
    }
    Main().SetCurSel(-1);
    EXPECT_EQ(Main().HelpTopic(), "Inhalt.htm");
}

// "PreTranslateMessage" offers a message to the library's windows from the
// one it is for up to the main dialog: Enter on the control-values page moves
// on as Tab does, F1 on the tab control opens the help of the section kind; a
// message for a window of the host is left alone.
TEST_F(RovaMainDialog, PreTranslateMessageWalksTheLibrarysWindows) {
    CRovaData position;
    rova_test::TBeam(position);
    Open(position);
    auto send = [](MSG& m) { return Call("PreTranslateMessage", {{"MSG*", Value(&m)}}); };

    Main().SelectTab(CRovaDlg::kTabSteuer);
    CWnd* exposure = Main().m_steuer.GetDlgItem(CRovaDlgSteuer::kExposure);
    exposure->SetFocus();
    MSG enter{};
    enter.hwnd = exposure->m_hWnd;
    enter.message = WM_KEYDOWN;
    enter.wParam = VK_RETURN;
    EXPECT_EQ(send(enter), 1);
    EXPECT_EQ(enter.wParam, static_cast<WPARAM>(VK_TAB));
    EXPECT_NE(::GetFocus(), exposure->m_hWnd);

    struct Case {
        HWND target;
        std::int64_t handled;
        std::size_t helpOpened;
    };
    const Case cases[] = {{Main().m_tab.m_hWnd, 1, 1}, {m_host.m_hWnd, 0, 0}};
    for (const Case& c : cases) {
        win::test::ResetShellExecute();
        MSG f1{};
        f1.hwnd = c.target;
        f1.message = WM_KEYDOWN;
        f1.wParam = VK_F1;
        EXPECT_EQ(send(f1), c.handled);
        ASSERT_EQ(win::test::ShellExecuteLog().size(), c.helpOpened);
        if (c.helpOpened) {
            EXPECT_EQ(std::filesystem::path(win::test::ShellExecuteLog()[0].file).filename(), "rova.chm");
        }
    }
    MSG none{};
    EXPECT_EQ(send(none), 0);
}

namespace {

// A cell typed into and left, as the grid's editor ends it.
void Type(CQVIGridCtrl& grid, int row, int col, const char* text) {
    grid.SelectCell(row, col);
    grid.OnEndEditCell(row, col, text);
}

// The document as text, as a golden file keeps it: the folder of the test's
// position cut out, the report's fingerprint named (the report has a test
// of its own), and the results to 6 significant digits with the rounding
// noise of the iterations (below 1e-6) as 0.
std::string Normalised(QVDOMHANDLE doc, const std::string& folder) {
    std::string xml = QVDOM_ToXml(doc);
    for (std::size_t at = xml.find(folder); at != std::string::npos; at = xml.find(folder, at))
        xml.replace(at, folder.size(), "{folder}");
    xml = std::regex_replace(xml, std::regex("output_fingerprint=\"[^\"]*\""), "output_fingerprint=\"{report}\"");
    const std::size_t results = xml.find("<result>");
    if (results == std::string::npos) return xml;
    std::string tail = xml.substr(results), rounded;
    static const std::regex number("=\"(-?[0-9.]+(e[-+][0-9]+)?)\"");
    std::size_t last = 0;
    for (std::sregex_iterator it(tail.begin(), tail.end(), number), end; it != end; ++it) {
        const double v = std::stod((*it)[1].str());
        char text[32];
        std::snprintf(text, sizeof text, "=\"%.6g\"", std::fabs(v) < 1e-6 ? 0.0 : v);
        rounded += tail.substr(last, static_cast<std::size_t>(it->position()) - last) + text;
        last = static_cast<std::size_t>(it->position() + it->length());
    }
    return xml.substr(0, results) + rounded + tail.substr(last);
}

}  // namespace

// The host's road through a T-beam position, start to end: tips of every
// tab in order; on the loads tab three characteristic loads in two load
// cases, the actions chosen (ultimate limit state and quasi-permanent),
// load case 1 permanent and 2 imposed, the combinations formed by the
// generator, two of them selected as collectives; the checks set; the
// results tab adds bars and box, calculates and shows its leaves; "GetData"
// gives the golden document.
//
// By hand (EN 1990 (6.10) with Table A1.2(B): gamma_G,sup 1.35,
// gamma_G,inf 1.00, gamma_Q 1.50; Table A1.1 category A: psi_2 0.3):
// load case 1 = loads 1 and 3: Vz 100 + 20 = 120 kN, My 150 + 30 = 180 kNm;
// load case 2 = load 2: Vz 50 kN, My 100 kNm.
// Ed       1.35 x (1) + 1.5 x (2): Vz 162 + 75 = 237 kN, My 243 + 150 = 393 kNm
// Ed,perm  1.00 x (1) + 0.3 x (2): Vz 120 + 15 = 135 kN, My 180 + 30 = 210 kNm
// (these two are selected; the others are G alone, 1.35 and 1.00, and
// 1.00 x (1) + 1.5 x (2)).
TEST_F(RovaMainDialog, HostScenarioFormsCombinationsAndGivesTheGoldenDocument) {
    CRovaData position;
    rova_test::TBeam(position);
    rova_test::SetCollectives(position, {});
    position.rec.ein.m_Belastungsart = 0;  // characteristic loads
    position.rec.ein.m_Rand.clear();
    position.rec.ein.m_SchubPX.clear();
    position.rec.ein.m_SchubPY.clear();
    position.rec.ein.m_nSchubPunkte = 0;
    g_tips.clear();
    Open(position);
    CRovaDlg& m = Main();
    for (int tab : {0, 1, 2, 4, 3}) m.SelectTab(tab);
    // The dialog's window opens on the first tab, "SetData" selects the
    // "System" tab, then the walk.
    EXPECT_EQ(g_tips, (Texts{"\\..\\rtftip\\rova_VortexteDlg.rtf", "\\..\\rtftip\\rova_SystemDlg.rtf",
                             "\\..\\rtftip\\rova_VortexteDlg.rtf", "\\..\\rtftip\\rova_SteuerwerteDlg.rtf", "\\..\\rtftip\\rova_SystemDlg.rtf",
                             "\\..\\rtftip\\rova_NachweiseDlg.rtf", "\\..\\rtftip\\rova_LastDlg.rtf"}));

    // Loads: load case, Vz and My of each.
    CRovaDlgLastenGrid& loads = m.m_loads.m_grid;
    const char* const typed[][3] = {{"1", "100", "150"}, {"2", "50", "100"}, {"1", "20", "30"}};
    for (int row = 1; row <= 3; ++row) {
        Type(loads, row, 1, typed[row - 1][0]);
        Type(loads, row, 6, typed[row - 1][1]);
        Type(loads, row, 8, typed[row - 1][2]);
    }
    ASSERT_EQ(Data().rec.ein.m_GridLastdaten.size(), 3u);
    EXPECT_EQ(Data().rec.ein.m_nLastfaelle, 2);
    // Load case 1 to action 1, load case 2 to action 2, chosen from the
    // actions the combinations will be formed with (none is defined yet:
    // the three of the simplified rules) and a new one.
    ASSERT_EQ(m.m_loads.m_lfGrid.GetRowCount(), 3);
    EXPECT_EQ(m.m_loads.m_lfGrid.GetTextAt(1, 2), "");
    Texts offered;
    m.m_loads.m_lfGrid.GetComboItems(1, 2, offered);
    ASSERT_EQ(offered.size(), 4u);
    EXPECT_EQ(offered[0].rfind("1: ", 0), 0u);
    EXPECT_EQ(offered[3], "4: neue Einwirkung");
    gridhand::PickInCell(m.m_loads.m_lfGrid, 1, 2, 0);
    gridhand::PickInCell(m.m_loads.m_lfGrid, 2, 2, 1);
    ASSERT_EQ(Data().m_lkData.lastfaelle.size(), 2u);
    EXPECT_EQ(Data().m_lkData.lastfaelle[0].einw, 1);
    EXPECT_EQ(Data().m_lkData.lastfaelle[1].einw, 2);

    win::test::ScriptModal("CRovaDlgEinwirkung", [](CDialog& d) {
        d.CheckDlgButton(CRovaDlgEinwirkung::kStaendig, BST_CHECKED);
        d.OnOK();
    });
    std::vector<std::string> groups;
    win::test::ScriptModal("CLKDlg", [&](CDialog& d) {
        auto& dlg = dynamic_cast<CLKDlg&>(d);
        groups = dlg.grid.gruppen;
        // Action 2 becomes imposed (category A, the first offered).
        const auto imposed = std::find(groups.begin(), groups.end(), "Veränderliche Einwirkungen");
        ASSERT_NE(imposed, groups.end());
        const int index = static_cast<int>(imposed - groups.begin());
        dlg.grid.SetComboIndex(2, 3, index);
        dlg.grid.OnComboSelChanged(2, 3, index);
        dlg.OnOK();
    });
    m.m_loads.OnFormCombinations();
    auto& list = *dynamic_cast<CListBox*>(m.m_loads.GetDlgItem(CRovaDlgLasten::kList));
    Texts entries;
    for (int i = 0; i < list.GetCount(); ++i) entries.push_back(list.GetText(i));
    // The variable action also stays away where it would relieve (its
    // favourable factor 0): each situation with and without it.
    EXPECT_EQ(entries, (Texts{"LK[0],Ed, = 1.35*(1)", "LK[1],Ed, = 1.35*(1)+1.5*(2)", "LK[2],Ed, = 1*(1)",
                              "LK[3],Ed, = 1*(1)+1.5*(2)", "LK[4],Ed,perm, = 1*(1)",
                              "LK[5],Ed,perm, = 1*(1)+0.3*(2)"}));
    EXPECT_EQ(Data().rec.ein.m_Typ, (std::vector<int>{1, 1, 1, 1, 3, 3}));
    for (int entry : {1, 5}) {
        list.SetSel(entry, TRUE);
        list.SetCaretIndex(entry);
        m.m_loads.OnCollectiveSelChange();
    }
    ASSERT_EQ(Data().rec.ein.m_RovaLastdaten.size(), 2u);
    const CRovaData::RovaLasten &ed = Data().rec.ein.m_RovaLastdaten[0], &perm = Data().rec.ein.m_RovaLastdaten[1];
    EXPECT_NEAR(ed.Vz.GetValue(), 237.0, 1e-9);
    EXPECT_NEAR(ed.My.GetValue(), 393.0, 1e-9);
    EXPECT_NEAR(perm.Vz.GetValue(), 135.0, 1e-9);
    EXPECT_NEAR(perm.My.GetValue(), 210.0, 1e-9);
    // Each collective keeps the number of its entry and its rule as its text.
    EXPECT_EQ(ed.Nummer, 1);
    EXPECT_EQ(ed.Gruppe, 0);
    EXPECT_EQ(perm.Nummer, 5);
    EXPECT_EQ(perm.Gruppe, 2);

    // Checks: M+N and Q+T of the first collective, the crack width of the second.
    m.SelectTab(CRovaDlg::kTabNachweise);
    for (auto [row, col] : {std::pair{1, 3}, std::pair{1, 4}, std::pair{2, 8}}) {
        m.m_checks.m_grid.SetCheck(row, col, 1);
        m.m_checks.m_grid.OnCheckChanged(row, col);
    }

    m.SelectTab(CRovaDlg::kTabErgebnisse);
    EXPECT_EQ(Data().rec.ein.m_Rand.size(), 2u);     // the default bars, top and bottom
    EXPECT_EQ(Data().rec.ein.m_SchubPX.size(), 4u);  // the default box
    EXPECT_FALSE(Data().rec.erg.m_Nachweis.empty());
    CTreeCtrl& tree = m.m_results.m_tree;
    const std::pair<const char*, DWORD_PTR> leaves[] = {{"LK[1] Ed \\Bruchsicherheit (M+N)", 101},
                                                        {"LK[1] Ed \\Schubnachweis (Q+T)", 102},
                                                        {"LK[5] Ed,perm \\Rissnachweis", 206}};
    HTREEITEM leaf = nullptr;
    for (const auto& [path, number] : leaves) {
        leaf = nullptr;
        ASSERT_TRUE(TreeFindItem(leaf, nullptr, path, &tree, FALSE)) << path;
        EXPECT_EQ(tree.GetItemData(leaf), number) << path;
    }
    tree.SelectItem(leaf);
    m.m_results.OnSelChanged();
    const std::string shown = m.m_results.GetDlgItem(CRovaDlgErgebnisse::kText)->GetWindowText();
    EXPECT_EQ(shown.rfind("Rissnachweis\r\n", 0), 0u) << shown;
    EXPECT_TRUE(Messages().empty()) << Messages().front();

    ASSERT_EQ(Call("GetData", {{"CWnd*", Value(static_cast<CWnd*>(&m))}, {"int", m_opened.m_doc}}), 1);
    EXPECT_TRUE(kostra::testing::MatchesGolden(Normalised(m_opened.m_doc, m_opened.m_dir.path()),
                                               std::string(KOSTRA_TEST_DATA) + "/host_scenario.GetData.xml"));
}

// A load case given another action after the collectives were formed: the
// collective chosen follows (DIN 1055-100 of the default code, gamma_G
// 1.35, gamma_Q 1.5). LF1 Vz 150, My 200 and LF2 Vz 100, My 120 in action 1,
// LF3 Vz 20, My 30 in action 2: "1.35*(1+2)+1.5*(3)" is Vz 1.35 x 250 + 1.5
// x 20 = 367.5 kN, My 1.35 x 320 + 1.5 x 30 = 477 kNm. LF2 picked into
// action 2: the entry reads "1.35*(1)+1.5*(2+3)", chosen still, and the
// collective is Vz 1.35 x 150 + 1.5 x 120 = 382.5 kN, My 1.35 x 200 + 1.5 x
// 150 = 495 kNm, which the results tab designs for. With combinations edited
// by hand ("LKManuell") nothing follows, and the results tab names the load
// case and "Einwirkungskomb. bilden" instead of calculating.
TEST_F(RovaMainDialog, ACollectiveFollowsTheActionsOfItsLoadCases) {
    for (const int manuell : {0, 1}) {
        SCOPED_TRACE(manuell);
        CRovaData position;
        rova_test::Rectangle(position);
        rova_test::SetCollectives(position, {});
        position.rec.ein.m_Belastungsart = 0;
        position.rec.kept.m_LKManuell = manuell;
        Open(position);
        CRovaDlg& m = Main();
        m.SelectTab(CRovaDlg::kTabLasten);
        CRovaDlgLastenGrid& loads = m.m_loads.m_grid;
        const char* const typed[][3] = {{"1", "150", "200"}, {"2", "100", "120"}, {"3", "20", "30"}};
        for (int row = 1; row <= 3; ++row) {
            Type(loads, row, 1, typed[row - 1][0]);
            Type(loads, row, 6, typed[row - 1][1]);
            Type(loads, row, 8, typed[row - 1][2]);
        }
        ASSERT_EQ(m.m_loads.m_lfGrid.GetRowCount(), 4);
        for (auto [row, entry] : {std::pair{1, 0}, std::pair{2, 0}, std::pair{3, 1}})
            gridhand::PickInCell(m.m_loads.m_lfGrid, row, 2, entry);
        win::test::ScriptModal("CRovaDlgEinwirkung", [](CDialog& d) { d.OnOK(); });
        // Formed as OK forms them, also where they may then be edited by hand.
        win::test::ScriptModal("CLKDlg", [](CDialog& d) {
            dynamic_cast<CLKDlg&>(d).pLKData->Generate();
            d.EndDialog(IDOK);
        });
        win::test::ScriptModal("CLKResultDlg", [](CDialog& d) { d.EndDialog(IDOK); });
        m.m_loads.OnFormCombinations();
        auto& list = *dynamic_cast<CListBox*>(m.m_loads.GetDlgItem(CRovaDlgLasten::kList));
        int chosen = -1;
        for (int i = 0; i < list.GetCount(); ++i)
            if (list.GetText(i).ends_with(",Ed, = 1.35*(1+2)+1.5*(3)")) chosen = i;
        ASSERT_GE(chosen, 0);
        list.SetSel(chosen, TRUE);
        list.SetCaretIndex(chosen);
        m.m_loads.OnCollectiveSelChange();
        ASSERT_EQ(Data().rec.ein.m_RovaLastdaten.size(), 1u);
        EXPECT_NEAR(Data().rec.ein.m_RovaLastdaten[0].Vz.GetValue(), 367.5, 1e-9);
        EXPECT_NEAR(Data().rec.ein.m_RovaLastdaten[0].My.GetValue(), 477.0, 1e-9);

        Texts offered;
        m.m_loads.m_lfGrid.GetComboItems(2, 2, offered);
        ASSERT_GE(offered.size(), 2u);
        EXPECT_EQ(offered[1].rfind("2: Veränderliche Einwirkungen", 0), 0u) << offered[1];
        gridhand::PickInCell(m.m_loads.m_lfGrid, 2, 2, 1);
        EXPECT_EQ(Data().m_lkData.lastfaelle.at(1).einw, 2);
        const CRovaData::RovaLasten& k = Data().rec.ein.m_RovaLastdaten.at(0);
        m.SelectTab(CRovaDlg::kTabNachweise);
        m.m_checks.m_grid.SetCheck(1, 5, 1);
        m.m_checks.m_grid.OnCheckChanged(1, 5);
        win::test::ResetMessageBoxes();
        if (manuell == 0) {
            EXPECT_TRUE(list.GetText(chosen).ends_with(",Ed, = 1.35*(1)+1.5*(2+3)")) << list.GetText(chosen);
            EXPECT_GT(list.GetSel(chosen), 0);
            EXPECT_EQ(k.Lasttext, "1.35*(1)+1.5*(2+3)");
            EXPECT_NEAR(k.Vz.GetValue(), 382.5, 1e-9);
            EXPECT_NEAR(k.My.GetValue(), 495.0, 1e-9);
            m.SelectTab(CRovaDlg::kTabErgebnisse);
            EXPECT_FALSE(Data().rec.erg.m_Nachweis.empty());
            EXPECT_TRUE(Messages().empty()) << Messages().front();
        } else {
            EXPECT_TRUE(list.GetText(chosen).ends_with(",Ed, = 1.35*(1+2)+1.5*(3)")) << list.GetText(chosen);
            EXPECT_NEAR(k.Vz.GetValue(), 367.5, 1e-9);
            m.SelectTab(CRovaDlg::kTabErgebnisse);
            EXPECT_TRUE(Data().rec.erg.m_Nachweis.empty());
            ASSERT_FALSE(Messages().empty());
            EXPECT_NE(Messages().front().find("Der Lastfall 2 gehört zur Einwirkung 2, die Lastkollektive sind aber "
                                              "mit ihm in der Einwirkung 1 gebildet: bitte \"Einwirkungskomb. "
                                              "bilden\" und die Lastkollektive neu wählen."),
                      std::string::npos)
                << Messages().front();
        }
        m_opened.Close();
    }
}

// An action chosen as new for a load case and then defined in the
// load-combination dialog is offered by what it was defined as: the
// load-case table reads "4: Veränderliche Einwirkungen ..." for it once the
// dialog is closed, no longer "4: neue Einwirkung".
TEST_F(RovaMainDialog, AnActionDefinedIsListedByItsName) {
    CRovaData position;
    rova_test::Rectangle(position);
    rova_test::SetCollectives(position, {});
    position.rec.ein.m_Belastungsart = 0;
    Open(position);
    CRovaDlg& m = Main();
    m.SelectTab(CRovaDlg::kTabLasten);
    CRovaDlgLastenGrid& loads = m.m_loads.m_grid;
    Type(loads, 1, 1, "1");
    Type(loads, 1, 6, "150");
    Type(loads, 2, 1, "2");
    Type(loads, 2, 6, "20");
    CQVIGridCtrl& cases = m.m_loads.m_lfGrid;
    ASSERT_EQ(cases.GetRowCount(), 3);
    Texts offered;
    cases.GetComboItems(2, 2, offered);
    ASSERT_EQ(offered.size(), 4u);
    ASSERT_EQ(offered[3], "4: neue Einwirkung");
    gridhand::PickInCell(cases, 1, 2, 0);
    gridhand::PickInCell(cases, 2, 2, 3);
    EXPECT_EQ(cases.GetTextAt(2, 2), "4: neue Einwirkung");

    win::test::ScriptModal("CRovaDlgEinwirkung", [](CDialog& d) { d.OnOK(); });
    win::test::ScriptModal("CLKDlg", [](CDialog& d) {
        auto& dlg = dynamic_cast<CLKDlg&>(d);
        const auto imposed = std::find(dlg.grid.gruppen.begin(), dlg.grid.gruppen.end(), "Veränderliche Einwirkungen");
        ASSERT_NE(imposed, dlg.grid.gruppen.end());
        const int index = static_cast<int>(imposed - dlg.grid.gruppen.begin());
        int row = 1;
        while (row < dlg.grid.GetRowCount() && dlg.grid.GetCellInt(row, 1) != 4) ++row;
        ASSERT_LT(row, dlg.grid.GetRowCount()) << "action 4 in the dialog";
        dlg.grid.SetComboIndex(row, 3, index);
        dlg.grid.OnComboSelChanged(row, 3, index);
        dlg.OnOK();
    });
    m.m_loads.OnFormCombinations();
    ASSERT_EQ(Data().m_lkData.lastfaelle.at(1).einw, 4);
    const std::string shown = cases.GetTextAt(2, 2);
    EXPECT_EQ(shown.rfind("4: Veränderliche Einwirkungen", 0), 0u) << shown;
    cases.GetComboItems(2, 2, offered);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "4: neue Einwirkung"), 0);
}

namespace {

// A number of the position's first load collective as the document holds it.
double StoredCollective(QVDOMHANDLE doc, const char* value) {
    const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
    const QVDOMHANDLE k = QVDOM_FindFirstChild(QVDOM_FindFirstChild(input, "Belastung"), "RovaLastdaten");
    return k ? QVDOM_GetDouble(k, value) : NAN;
}

// The first check result the document holds, or none.
QVDOMHANDLE FirstCheck(QVDOMHANDLE doc) {
    return QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result"), "Nachweis");
}

}  // namespace

// Load collectives of characteristic loads in the main dialog: the
// combination 1.35 x (1) + 1.50 x (2) is selected with load case 1 at My
// 150 kNm, Vz 100 kN and load case 2 at My 60 kNm, Vz 40 kN: 292.5 kNm and
// 195 kN (EN 1990 (6.10), gamma_G 1.35, gamma_Q 1.50). The engineer types
// 300 for load case 1's My on the loads page: the collective is 405 + 90 =
// 495 kNm at once, "GetData" saves it, and the results tab designs for it:
// the ultimate check's moment at failure over its safety factor is the
// 495 kNm of the combination, not 292.5.
TEST_F(RovaMainDialog, TypedLoadReachesTheSelectedCombination) {
    CRovaData position;
    rova_test::TBeam(position);
    rova_test::SetCollectives(position, {});
    position.rec.ein.m_Belastungsart = 0;
    CRovaData::GridLasten g1, g2;
    g1.Nummer = 1, g1.Lastfall = 1, g1.Vz = 100.0, g1.My = 150.0;
    g2.Nummer = 2, g2.Lastfall = 2, g2.Vz = 40.0, g2.My = 60.0;
    position.rec.ein.m_GridLastdaten = {g1, g2};
    rova_test::TwoActions(position);
    CLKData::LK_ResultType ed;
    ed.art = "Ed";
    ed.regel = "1.35*(1)+1.50*(2)";
    position.m_lkData.results = {ed};
    position.rec.ein.m_Formel = {ed.regel};
    position.rec.ein.m_Name = {ed.art};
    position.rec.ein.m_Typ = {1};
    position.rec.ein.m_Aktiv = {1};
    position.CountLoadCases();
    ASSERT_EQ(position.AddCollective(0), 0);
    position.rec.ein.m_RovaLastdaten[0].Nach_MN = 1;
    ASSERT_NEAR(position.rec.ein.m_RovaLastdaten[0].My.GetValue(), 292.5, 1e-9);
    Open(position);
    PreviewBelow();

    Main().SelectTab(CRovaDlg::kTabLasten);
    gridhand::TypeInCell(Main().m_loads.m_grid, 1, 8, "300");
    ASSERT_EQ(Data().rec.ein.m_RovaLastdaten.size(), 1u);
    EXPECT_NEAR(Data().rec.ein.m_GridLastdaten[0].My.GetValue(), 300.0, 1e-9);
    EXPECT_NEAR(Data().rec.ein.m_RovaLastdaten[0].My.GetValue(), 495.0, 1e-9);
    EXPECT_NEAR(Data().rec.ein.m_RovaLastdaten[0].Vz.GetValue(), 195.0, 1e-9);

    ASSERT_EQ(Call("GetData", {{"CWnd*", Value(static_cast<CWnd*>(&Main()))}, {"int", m_opened.m_doc}}), 1);
    EXPECT_NEAR(StoredCollective(m_opened.m_doc, "My"), 495.0, 1e-9);

    Main().SelectTab(CRovaDlg::kTabErgebnisse);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    ASSERT_EQ(Data().rec.erg.m_Nachweis.size(), 1u);
    const CRovaData::RovaErg& e = Data().rec.erg.m_Nachweis[0];
    EXPECT_EQ(e.m_Nummer, 101);
    ASSERT_GT(e.m_BruchSicherheit, 0.0);
    EXPECT_NEAR(e.m_Myu / e.m_BruchSicherheit, 495.0, 0.5);
}

namespace {

// A text typed into an edit of a modal dialog and left.
void TypeAndLeave(CDialog& d, int id, const char* text) {
    d.GetDlgItem(id)->SetWindowText(text);
    d.SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS), reinterpret_cast<LPARAM>(d.GetDlgItem(id)->m_hWnd));
}

}  // namespace

// Edge reinforcement in the main dialog: "1. Kantenbewehrung", the bottom
// edge picked in the preview, its edge distance typed. On the 30 cm edge
// with 20 mm bars a bar needs 30 - 2c >= 2.0 cm, so c <= 14 cm: "35" is
// refused and 3.50 stays (it once gave n = -3 and a negative As, and the
// report a steel stress of -10000000 "erfüllt"); "5" gives the length
// 30 - 10 = 20 cm, n = int((20 - 2.0) / 10 + 1) = 2 and As = 2 x 3.14 =
// 6.28 cm² (DIN 488 20 mm: 3.14 cm²). "GetData" saves the record and the
// results tab calculates with it.
TEST_F(RovaMainDialog, EdgeDistanceTypedInTheEdgeDialog) {
    CRovaData position;
    rova_test::Rectangle(position, 30, 50);
    Open(position);
    PreviewBelow();
    Main().SelectTab(CRovaDlg::kTabSystem);
    gridhand::ClickButton(Main().m_system, CRovaDlgSystem::kKantenbewehrung);
    ASSERT_EQ(Data().rec.view.m_nInteraktion, 2);
    std::vector<std::string> shown;
    win::test::ScriptModal("CRovaDlgKantenBew", [&](CDialog& d) {
        TypeAndLeave(d, CRovaDlgKantenBew::kRandabstand, "35");
        shown.push_back(d.GetDlgItem(CRovaDlgKantenBew::kRandabstand)->GetWindowText());
        TypeAndLeave(d, CRovaDlgKantenBew::kRandabstand, "5");
        shown.push_back(d.GetDlgItem(CRovaDlgKantenBew::kLaenge)->GetWindowText());
        shown.push_back(d.GetDlgItem(CRovaDlgKantenBew::kAs)->GetWindowText());
        d.OnOK();
    });
    // The bottom edge runs from outline point 3 back to point 0.
    const auto& p = Data().rec.ein.m_Punkte;
    ASSERT_EQ(p.size(), 4u);
    win::test::Click(m_opened.m_preview->m_page2D.m_view.m_hWnd,
                     rova_test::PixelOf(m_opened.m_preview->m_page2D.m_view, (p[3].y + p[0].y) / 2,
                                        (p[3].z + p[0].z) / 2));
    EXPECT_EQ(shown, (Texts{"3.50", "20.00", "6.28"}));
    EXPECT_EQ(Messages(), Texts{"Der Randabstand c = 35.00 cm passt nicht zur Kante \"Breite unten\" (Länge 30.00 cm): "
                                "für Stäbe Ø 20 mm muss c zwischen 0 und 14.00 cm liegen."});
    const auto bottom = std::find_if(Data().rec.ein.m_Rand.begin(), Data().rec.ein.m_Rand.end(),
                                     [](const auto& r) { return r.kante == 3; });
    ASSERT_NE(bottom, Data().rec.ein.m_Rand.end());
    EXPECT_DOUBLE_EQ(bottom->c, 5.0);
    EXPECT_EQ(bottom->anzahl, 2);
    EXPECT_NEAR(bottom->as, 6.28, 1e-9);

    ASSERT_EQ(Call("GetData", {{"CWnd*", Value(static_cast<CWnd*>(&Main()))}, {"int", m_opened.m_doc}}), 1);
    CRovaData saved;
    saved.ReadData(m_opened.m_doc);
    ASSERT_EQ(saved.rec.ein.m_Rand.size(), 2u);
    EXPECT_DOUBLE_EQ(saved.rec.ein.m_Rand[0].c, 5.0);
    win::test::ResetMessageBoxes();
    Main().SelectTab(CRovaDlg::kTabErgebnisse);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    // The checks page keeps the ultimate checks of the "Ed" collective.
    std::vector<int> numbers;
    for (const CRovaData::RovaErg& e : Data().rec.erg.m_Nachweis) numbers.push_back(e.m_Nummer);
    EXPECT_EQ(numbers, (std::vector<int>{101, 102, 103}));
}

// A position whose edge record an earlier dialog wrote with c = 35 cm on the
// 30 cm bottom edge (n = -3, As = -2.35 cm²), and one whose T-beam web a
// variable narrowed from 30 to 15 cm under four 25 mm bars at 6.8 cm (room
// 15 - 2 x 4.75 = 5.5 cm: one bar at 6.8 cm, where the kernel laid all
// 19.63 cm²): the results tab shows the input check's message naming the
// edge in the input check's list (the frame's refusal before the
// calculation), calculates nothing and writes no report. The web typed
// back to 30 cm calculates.
TEST_F(RovaMainDialog, EdgeReinforcementOutsideTheSectionIsRefused) {
    CRovaData damaged;
    rova_test::Rectangle(damaged, 30, 50);
    damaged.rec.ein.m_Rand[0] = rova_test::Edge(3, 1, 4, 2, 10, -2.35, 35.0, 10.0);
    damaged.rec.ein.m_Rand[0].anzahl = -3;
    damaged.rec.ein.m_Rand[0].laenge = -40.0;
    Open(damaged);
    Main().SelectTab(CRovaDlg::kTabErgebnisse);
    EXPECT_EQ(Messages(), Texts{"Plausibilitätskontrolle\nFehler: Die Randbewehrung der Kante \"Breite unten\" hat -3 "
                                "Stäbe; es muss mindestens ein Stab sein."});
    EXPECT_TRUE(Data().rec.erg.m_Nachweis.empty());
    EXPECT_EQ(FirstCheck(m_opened.m_doc), 0);
    EXPECT_FALSE(std::filesystem::exists(m_opened.m_dir.file("Pos 1.rtf")));

    TearDown();
    SetUp();
    CRovaData tbeam;
    rova_test::TBeam(tbeam);
    tbeam.rec.ein.m_Rand[0].anzahl = 4;
    auto web = std::make_unique<CVarDef::CVarDefVariable>();
    web->desc = "Stegbreite";
    web->varName = "bw";
    web->unit = "cm";
    web->val = 30.0;
    tbeam.m_varDef.Append(std::move(web));
    tbeam.rec.ein.m_MassLiniendaten[6].SetText("bw");
    Open(tbeam);
    PreviewBelow();
    Main().SelectTab(CRovaDlg::kTabVarDef);
    CVarDefGrid& variables = Main().m_varPage.grid;
    int row = -1;
    for (int r = 1; r < variables.GetRowCount(); ++r)
        if (variables.GetTextAt(r, 2) == "bw") row = r;
    ASSERT_GT(row, 0);
    gridhand::TypeInCell(variables, row, 3, "15");
    Main().SelectTab(CRovaDlg::kTabErgebnisse);
    EXPECT_NEAR(Data().rec.ein.m_MassLiniendaten[6].GetValue(), 15.0, 1e-12);
    EXPECT_EQ(Messages(), Texts{"Plausibilitätskontrolle\nFehler: Die 4 Stäbe Ø 25 mm der Kante \"Breite Steg unten\" "
                                "passen im Abstand 6.80 cm nicht auf die Kante: dort ist Platz für 1."});
    EXPECT_TRUE(Data().rec.erg.m_Nachweis.empty());
    EXPECT_FALSE(std::filesystem::exists(m_opened.m_dir.file("Pos 1.rtf")));

    win::test::ResetMessageBoxes();
    Main().SelectTab(CRovaDlg::kTabVarDef);
    gridhand::TypeInCell(variables, row, 3, "30");
    Main().SelectTab(CRovaDlg::kTabErgebnisse);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_FALSE(Data().rec.erg.m_Nachweis.empty());
}

// The hollow box the results tab writes for a SIA 262 position without one
// (SIA 262 4.3.6: wall at most d_m / 8): the rectangle 30 x 60 gets the wall
// 30 / 8 = 3.75 cm and the divisor 8, its centre line 1.875 cm inside; the
// torsion check then takes the box of A_k = 26.25 x 56.25 = 1476.56 cm²
// (with d_m / 6 it took 25 x 55 = 1375 cm²).
TEST_F(RovaMainDialog, SiaDefaultBoxHasTheWallOfItsDivisor) {
    CRovaData position;
    rova_test::Rectangle(position, 30, 60);
    position.rec.ein.m_Norm = RovaCodeOf(2);
    position.rec.ein.m_SchubPX.clear();
    position.rec.ein.m_SchubPY.clear();
    rova_test::SetCollectives(position, {Collective(1, 0, "Torsion", {0, 0, 100, 100, 150, 0, 0, 0}, {0, 1, 0, 0, 0, 0})});
    Open(position);
    Main().SelectTab(CRovaDlg::kTabErgebnisse);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(Data().rec.ein.m_SchubDm, 8);
    EXPECT_DOUBLE_EQ(Data().rec.ein.m_SchubTeff, 3.75);
    EXPECT_EQ(Data().rec.ein.m_SchubPX, (std::vector<double>{-13.125, -13.125, 13.125, 13.125}));
    EXPECT_EQ(Data().rec.ein.m_SchubPY, (std::vector<double>{-1.875, -58.125, -58.125, -1.875}));
    ASSERT_EQ(Data().rec.erg.m_Nachweis.size(), 1u);
    // Torsion stirrups T_d / (2 A_k f_sd cot theta) = 0.100 / (2 x 0.147656 x
    // 434.78 x 1.0) = 7.79 cm²/m (8.36 with the box of d_m / 6).
    EXPECT_NEAR(Data().rec.erg.m_Nachweis[0].m_Schub_Aswb, 7.79, 0.005);
}

// A SIA 262 position that stores the box of the wall d_m / 6 (made under
// another code, or by a file): the results tab designs with the wall d_m / 8,
// as "kostra calc" does (RovaDesignShearBox), and leaves the stored box as
// it is. T_d = 52 kNm: 0.052 / (2 x 0.147656 x 434.78 x 1.0) = 4.05 cm²/m;
// with the stored box 25 x 55 it was 0.052 / (2 x 0.1375 x 434.78) = 4.35
// cm²/m.
TEST_F(RovaMainDialog, SiaStoredThickWallIsDesignedWithItsBound) {
    CRovaData position;
    rova_test::SiaTorsionRectangle(position, 6, 5.0);
    Open(position);
    Main().SelectTab(CRovaDlg::kTabErgebnisse);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    ASSERT_EQ(Data().rec.erg.m_Nachweis.size(), 1u);
    EXPECT_NEAR(Data().rec.erg.m_Nachweis[0].m_Schub_Aswb, 4.05, 0.005);
    EXPECT_EQ(Data().rec.ein.m_SchubDm, 6);
    EXPECT_DOUBLE_EQ(Data().rec.ein.m_SchubTeff, 5.0);
}

// A position whose edge records are one byte short (191 of 2 x 96 bytes):
// the dialog says so once, shows the one whole record it could read and
// calculates what it shows; without the dialog the position is refused.
TEST_F(RovaMainDialog, DamagedRecordsAreShownAsReadAfterSayingSo) {
    CRovaData position;
    rova_test::Rectangle(position, 30, 50);
    Open(position);
    const QVDOMHANDLE system =
        QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(m_opened.m_doc), "input"), "system");
    std::vector<unsigned char> bytes = QVDOM_GetBinDataVector(system, "Rand");
    ASSERT_EQ(bytes.size(), 192u);
    bytes.pop_back();
    QVDOM_SetBinData(system, "Rand", static_cast<long>(bytes.size()), bytes.data(), 1);
    CRovaData refused;
    refused.ReadData(m_opened.m_doc);
    std::vector<std::string> messages;
    EXPECT_FALSE(refused.CheckInput(messages, 0));
    win::test::ResetMessageBoxes();
    Main().SetData(m_opened.m_doc);
    EXPECT_EQ(Messages(), Texts{"Die Querschnittsdaten der Position sind beschädigt: \"Rand\" in \"input\\system\" hat "
                                "191 Bytes, kein Vielfaches der 96 Bytes einer Randbewehrung.\nDie Eingabe zeigt, was "
                                "gelesen werden konnte; bitte prüfen."});
    ASSERT_EQ(Data().rec.ein.m_Rand.size(), 1u);
    EXPECT_EQ(Data().rec.ein.m_Rand[0].kante, 3);
    messages.clear();
    EXPECT_TRUE(Data().CheckInput(messages, 0)) << messages.front();
}

// The default box by section kind under SIA 262 (wall at most d_m / 8) and
// under EC2 (d_m / 6): rectangle 30 x 60 and T-beam (web 30, height 70):
// d_m = 30; circle 40: d_m = 40; ring 60/40: a quarter of the wall, 5 cm,
// is thinner than 60 / 8 and keeps its divisor int(60 / 5 + 0.5) = 12; ring
// 100/20: 20 cm is thicker than 100 / 8 = 12.5 and becomes it.
TEST_F(RovaMainDialog, DefaultShearSectionWallByCode) {
    struct Case {
        const char* what;
        void (*fill)(CRovaData&);
        int norm;
        int divisor;
        double teff;
    };
    const Case cases[] = {
        {"rectangle", [](CRovaData& d) { rova_test::Rectangle(d, 30, 60); }, 2, 8, 3.75},
        {"rectangle EC2", [](CRovaData& d) { rova_test::Rectangle(d, 30, 60); }, 1, 6, 5.0},
        {"T-beam", [](CRovaData& d) { rova_test::TBeam(d); }, 2, 8, 3.75},
        {"circle", [](CRovaData& d) { rova_test::Circle(d, 40); }, 2, 8, 5.0},
        {"ring 60/40", [](CRovaData& d) { rova_test::Ring(d, 60, 40); }, 2, 12, 5.0},
        {"ring 100/20", [](CRovaData& d) { rova_test::Ring(d, 100, 20); }, 2, 8, 12.5},
    };
    CRovaData position;
    rova_test::Rectangle(position, 30, 60);
    Open(position);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Data().Reset();
        c.fill(Data());
        Data().rec.ein.m_Norm = RovaCodeOf(c.norm);
        Main().SetDefaultShearSection();
        EXPECT_EQ(Data().rec.ein.m_SchubDm, c.divisor);
        EXPECT_DOUBLE_EQ(Data().rec.ein.m_SchubTeff, c.teff);
        EXPECT_EQ(Data().rec.ein.m_Schub, 1);
    }
    // The circle's 20 points on the radius 20 - 5 / 2 = 17.5 (phi 0 and pi / 2).
    Data().Reset();
    rova_test::Circle(Data(), 40);
    Data().rec.ein.m_Norm = RovaCodeOf(2);
    Main().SetDefaultShearSection();
    ASSERT_EQ(Data().rec.ein.m_SchubPY.size(), 20u);
    EXPECT_NEAR(Data().rec.ein.m_SchubPY[0], 17.5, 1e-12);
    EXPECT_NEAR(Data().rec.ein.m_SchubPX[5], 17.5, 1e-12);
}
