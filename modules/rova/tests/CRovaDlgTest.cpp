// The main dialog as the host makes it and an engineer works it: tabs,
// their help tips and the exchange of the pages, the road to the results
// (default bars and hollow box, the reinforcement conditions, the
// calculation), the current collective and the help file by section kind.
#include "rova/CRovaDlg.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Expectations.h"
#include "PictureFolder.h"
#include "RovaPreviewHost.h"
#include "helpers/TreePath.h"
#include "win/Screen.h"
#include "win/msgbox.h"
#include "win/shell.h"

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
        EXPECT_EQ(Data().m_nAktKollektiv, tab == CRovaDlg::kTabLasten ? 0 : -1) << tab;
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
    EXPECT_FALSE(Data().m_Nachweis.empty());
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
             d.m_Rand.clear();
         }, "", 2},
        {"circle with 5 bottom bars",
         [](CRovaData& d) {
             rova_test::FilledCircle(d);
             d.m_Rand.resize(5);
             for (Rand& r : d.m_Rand) r.eigenschaft = 1;
         },
         kTextA, 5},
        {"circle with 6 bottom bars",
         [](CRovaData& d) {
             rova_test::FilledCircle(d);
             d.m_Rand.resize(6);
             for (Rand& r : d.m_Rand) r.eigenschaft = 1;
         },
         "", 6},
        {"base bars only",
         [](CRovaData& d) {
             rova_test::Rectangle(d, 30, 60);
             for (Rand& r : d.m_Rand) r.eigenschaft = 0;
         },
         "", 2},
        {"base and variable top under design",
         [](CRovaData& d) {
             rova_test::Rectangle(d, 30, 60);
             d.m_Rand[0].eigenschaft = 0;
             d.m_Rand[1].eigenschaft = 2;
         },
         kTextB, 2},
        {"base and variable top without shear or design",
         [](CRovaData& d) {
             rova_test::Rectangle(d, 30, 60);
             d.m_Rand[0].eigenschaft = 0;
             d.m_Rand[1].eigenschaft = 2;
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
        Data().m_Nachweis = {CRovaData::RovaErg{}};
        win::test::ResetMessageBoxes();
        Main().SelectTab(CRovaDlg::kTabErgebnisse);
        EXPECT_EQ(Data().m_Rand.size(), c.bars);
        EXPECT_EQ(Data().m_nInteraktion, 0);
        if (c.message.empty()) {
            EXPECT_TRUE(Messages().empty()) << Messages().front();
            EXPECT_FALSE(Data().m_Nachweis.empty());
            EXPECT_NE(Data().m_Nachweis.front().m_Nummer, 0);
        } else {
            EXPECT_EQ(Messages(), Texts{c.message});
            EXPECT_TRUE(Data().m_Nachweis.empty());
        }
    }
}

// The default bars of a rectangle: edge 1 on top (property 2) and edge 3 at
// the bottom (property 1), two 6 mm bars of 0.56 cm², c = 3 cm, spread over
// the edge: 30 - 6 - 0.6 = 23.4 cm of length, spacing 22.8 cm.
TEST_F(RovaMainDialog, DefaultEdgeBarsOfARectangle) {
    CRovaData position;
    rova_test::Rectangle(position, 30, 60);
    position.m_Rand.clear();
    Open(position);
    ASSERT_TRUE(Main().CheckReinforcement());
    ASSERT_EQ(Data().m_Rand.size(), 2u);
    const int kanten[] = {1, 3}, eigenschaften[] = {2, 1};
    for (int i = 0; i < 2; ++i) {
        const CRovaData::QData::S_Rand& r = Data().m_Rand[static_cast<std::size_t>(i)];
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
    EXPECT_DOUBLE_EQ(Data().m_Rand[0].y1, Data().m_Punkte[1].y);
    EXPECT_DOUBLE_EQ(Data().m_Rand[0].y2, Data().m_Punkte[2].y);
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
    EXPECT_EQ(Data().m_Schub, 1);
    EXPECT_EQ(Data().m_SchubDm, 6);
    EXPECT_DOUBLE_EQ(Data().m_SchubTeff, 5.0);
    EXPECT_DOUBLE_EQ(Data().m_SchubTheta, 1.0);
    EXPECT_EQ(Data().m_SchubPX, (std::vector<double>{-12.5, -12.5, 12.5, 12.5}));
    EXPECT_EQ(Data().m_SchubPY, (std::vector<double>{-2.5, -57.5, -57.5, -2.5}));

    Data().m_Querschnitt = CRovaData::kKreisring;
    Data().m_Liniendaten = {CDouble(60.0), CDouble(40.0)};
    Main().SetDefaultShearSection();
    EXPECT_DOUBLE_EQ(Data().m_SchubTeff, 5.0);
    EXPECT_EQ(Data().m_SchubDm, 12);
    ASSERT_EQ(Data().m_SchubPX.size(), 20u);
    EXPECT_NEAR(Data().m_SchubPX[5], 27.5, 1e-12);  // sin(pi/2) x 27.5
    EXPECT_NEAR(Data().m_SchubPY[0], 27.5, 1e-12);

    // A position without a box gets it on the way to the results.
    Data().m_Querschnitt = CRovaData::kRechteck;
    Data().m_Liniendaten = {CDouble(60.0), CDouble(30.0), CDouble(60.0), CDouble(30.0)};
    Data().m_SchubPX.clear();
    Data().m_SchubPY.clear();
    Main().SelectTab(CRovaDlg::kTabErgebnisse);
    EXPECT_EQ(Data().m_SchubPX.size(), 4u);
}

// No collective: the message, nothing calculated, the results page loaded.
TEST_F(RovaMainDialog, NoCollectiveCalculatesNothing) {
    CRovaData position;
    rova_test::Rectangle(position, 30, 60);
    position.m_RovaLastdaten.clear();
    position.m_GridLastdaten.clear();
    Open(position);
    Main().SelectTab(CRovaDlg::kTabErgebnisse);
    EXPECT_EQ(Messages(), Texts{"Für die Bemessung muss mindestens eine Belastung eingegeben werden!"});
    EXPECT_TRUE(Data().m_Nachweis.empty());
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
        Data().m_Querschnitt = c.kind;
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
