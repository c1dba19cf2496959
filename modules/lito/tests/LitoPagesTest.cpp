// The system, loads and control-values pages of the watertight-concrete
// main dialog, in the main dialog as the host makes it, on positions read
// as the host reads them. Grid choices are made as the grid reports them
// (the cell set, then its hook); clicks go through the window layer; the
// modal dialogs are answered by scripts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../../litocalc/tests/LitoTestPositions.h"
#include "../../litocalc/tests/LitoRecordingRtfOutput.h"
#include "TempDir.h"
#include "dialogkit/CDlgAllg.h"
#include "dialogs/CDlgSimpleImportVal.h"
#include "exchange/CVarDef.h"
#include "graph2d/Control.h"
#include "lito/CLitoAusDlgs.h"
#include "lito/CLitoDlg.h"
#include "lito/CLitoPreviewDlg.h"
#include "lito/LitoEntry.h"
#include "materials/CMateHandler.h"
#include "qvdom/qvdom.h"
#include "ui/CRovaExpoDlg.h"
#include "win/Input.h"
#include "win/msgbox.h"
#include "frame/tests/ToldToCaller.h"

using lito_test::MakePosition;
using lito_test::Position;

namespace {

class LitoPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        kostra::testing::ForgetToldAndShown();
        ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 1400, 500), "Host", WS_VISIBLE));
        dlg = std::make_unique<CLitoDlg>();
        ASSERT_TRUE(dlg->Create(CLitoDlg::IDD, nullptr));
        dlg->SetParent(&host);
        dlg->ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        for (QVDOMHANDLE doc : docs) QVDOM_CloseDoc(doc);
        dlg.reset();
        host.DestroyWindow();
        win::test::Reset();
    }
    // The position read and every page filled, as "SetData" does.
    void Load(const Position& p) {
        const QVDOMHANDLE doc = MakePosition(p);
        docs.push_back(doc);
        data().m_hDoc = doc;
        data().ReadData(doc);
        dlg->UpdateAllPages(FALSE);
    }
    void Reload() { dlg->UpdateAllPages(FALSE); }
    // The tab chosen as the user chooses it: the page shown and filled.
    void ShowTab(int tab) {
        dlg->m_tab.SetCurSel(tab);
        dlg->OnTabChanged();
    }
    // The window's own visibility (the page it sits on may be hidden).
    static bool Shown(CWnd& wnd) { return (wnd.GetStyle() & WS_VISIBLE) != 0; }
    void Save() { dlg->UpdateAllPages(TRUE); }
    CLitoData& data() { return dlg->m_data; }
    CRissBem& riss() { return dlg->m_data.m_rissBem; }
    CLitoSysDlg& sys() { return dlg->m_sysPage; }
    CLitoLastDlgGrid& loads() { return dlg->m_lastPage.m_grid; }
    static void Pick(CQVIGridCtrl& grid, int row, int option) {
        grid.SetComboIndex(row, 1, option);
        grid.OnComboSelChanged(row, 1, option);
    }
    static void Type(CQVIGridCtrl& grid, int row, double value) {
        grid.SetCellCDouble(row, 1, CDouble(value));
        grid.OnCellChanged(row, 1, CQVIGridCtrl::kCDouble);
    }
    static void Click(CWnd& page, int id) {
        CWnd* c = page.GetDlgItem(id);
        ASSERT_NE(c, nullptr) << id;
        CRect r;
        c->GetClientRect(&r);
        win::test::Click(c->m_hWnd, CPoint(4, r.Height() / 2));
    }
    std::vector<std::string> Messages() {
        // What the routine told its caller, then the message boxes shown.
        return kostra::testing::ToldAndShown();
    }
    std::string Xml() {
        const QVDOMHANDLE doc = QVDOM_CreateDoc("");
        data().WriteData(doc);
        std::string xml = QVDOM_ToXml(doc);
        QVDOM_CloseDoc(doc);
        return xml;
    }

    CWnd host;
    std::unique_ptr<CLitoDlg> dlg;
    std::vector<QVDOMHANDLE> docs;
};

Position Slab(std::map<std::string, double> riss) {
    Position p = lito_test::SlabPosition();
    for (const auto& [k, v] : riss) p.riss[k] = v;
    return p;
}

Position Wall(std::map<std::string, double> riss) {
    Position p = lito_test::WallPosition();
    for (const auto& [k, v] : riss) p.riss[k] = v;
    return p;
}

// A standard material database with only the four weakest concretes of
// DIN 1045-1 (and the bars), for the length of a test.
class ShortConcreteList {
public:
    ShortConcreteList() : m_oldRoot(std::getenv("KOSTRA_ROOT") ? std::getenv("KOSTRA_ROOT") : "") {
        std::string concretes;
        int priority = 0;
        for (const char* name : {"C12/15", "C16/20", "C20/25", "C25/30"})
            concretes += "<Objekt Name=\"" + std::string(name) + "\" Prioritaet=\"" + std::to_string(priority++) +
                         "\"/>";
        std::string bars;
        priority = 0;
        for (const char* name : {"6", "8", "10", "12", "14", "16"})
            bars += "<Objekt Name=\"" + std::string(name) + "\" Prioritaet=\"" + std::to_string(priority++) + "\"/>";
        m_root.write("standard.material.dat",
                     "<root><Kategorie Name=\"Beton\" Prioritaet=\"0\"><Unterkategorie Name=\"Normalbeton\" "
                     "Prioritaet=\"0\"><Norm Name=\"DIN 1045-1\" Prioritaet=\"0\">" +
                         concretes +
                         "</Norm></Unterkategorie></Kategorie><Kategorie Name=\"Bewehrung\" Prioritaet=\"1\">"
                         "<Unterkategorie Name=\"Betonstahl\" Prioritaet=\"0\"><Norm Name=\"DIN 488\" "
                         "Prioritaet=\"0\">" +
                         bars + "</Norm></Unterkategorie></Kategorie></root>");
        setenv("KOSTRA_ROOT", m_root.path().c_str(), 1);
        Reopen();
    }
    ~ShortConcreteList() {
        setenv("KOSTRA_ROOT", m_oldRoot.c_str(), 1);
        Reopen();
    }

private:
    static void Reopen() {
        mateHandler.OpenStandardDb(FALSE);
        mateHandler.OpenStandardDb(TRUE);
    }
    kostra::testing::TempDir m_root;
    std::string m_oldRoot;
};

}  // namespace

// --- system page ------------------------------------------------------------------------------------------------

// The requirement class chosen: a stored concrete below the class's
// minimum position is raised to it with the message naming that concrete
// of the code's list (C12/15, C16/20, C20/25, C25/30, C30/37, ...); the
// minimum goes to "AnfBetonID" in every case. A slab below class 1B keeps
// no water height and hides its row.
TEST_F(LitoPagesTest, RequirementClassRaisesTheConcrete) {
    struct Case {
        int beton, klasse;
        const char* named;  // nullptr: no message
        int betonAfter, anfAfter;
        bool waterRow;
    };
    const Case cases[] = {
        {2, 4, "C30/37", 4, 4, true},  // 1A: position 4, the fifth concrete
        {5, 1, nullptr, 5, 3, false},  // 2B: position 3, C35/45 is stronger already
        {0, 3, "C30/37", 4, 4, true},  // 1B
        {1, 2, "C25/30", 3, 3, false}, // 2A
        {3, 0, nullptr, 3, 0, false},  // no requirement
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.klasse);
        Position p = Slab({{"HoeheWasser", 2.0}});
        p.beton = c.beton;
        Load(p);
        kostra::testing::ForgetToldAndShown();
        Pick(sys().m_anfGrid, CLitoSysAnfGrid::kRowKlasse, c.klasse);
        EXPECT_EQ(riss().ein.AnfKlasse, c.klasse);
        EXPECT_EQ(data().m_nBetonID, c.betonAfter);
        EXPECT_EQ(riss().ein.AnfBetonID, c.anfAfter);
        const std::vector<std::string> shown = Messages();
        if (c.named) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0], std::string("gem. WU Richtlinie ist min, ") + c.named +
                                    " zu wählen. Betongüte wird automatisch gesetzt.");
        } else {
            EXPECT_TRUE(shown.empty());
        }
        EXPECT_EQ(sys().m_anfGrid.IsRowVisible(CLitoSysAnfGrid::kRowWasser) != FALSE, c.waterRow);
        Save();
        EXPECT_DOUBLE_EQ(riss().ein.HoeheWasser.GetValue(), c.waterRow ? 2.0 : 0.0);
        // The page shows the raised concrete.
        EXPECT_EQ(sys().m_mateGrid.GetComboIndex(CLitoSysMateGrid::kRowBeton, 1), c.betonAfter);
    }
}

// A code whose list ends before the class's minimum: the message names the
// list's last concrete, and both ids point at it.
TEST_F(LitoPagesTest, AShortConcreteListNamesItsLastConcrete) {
    ShortConcreteList four;
    Position p = Slab({});
    p.beton = 1;
    Load(p);
    kostra::testing::ForgetToldAndShown();
    Pick(sys().m_anfGrid, CLitoSysAnfGrid::kRowKlasse, 4);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "gem. WU Richtlinie ist min, C25/30 zu wählen. Betongüte wird automatisch gesetzt.");
    EXPECT_EQ(data().m_nBetonID, 3);
    EXPECT_EQ(riss().ein.AnfBetonID, 3);
}

// The permissible crack width of a slab in class 1A: 0.3 for the exposure
// classes, capped by q = water height / thickness (0.25 m): up to 10 at
// 0.2 mm (0.15 with an XD, XS, XF, XA or XM class), above 15 at 0.1, between
// at 0.15. The wall in class 1B: t = (6 - 0.25 * 2) / 2 = 2.75 gives 0.15.
// Opened, the position shows the width it stores (0.4 here, whatever the
// rule gives); the person's choice of the requirement class derives it, and
// a chosen width of 0 takes the permissible one.
TEST_F(LitoPagesTest, PermissibleCrackWidthFollowsWaterAndClasses) {
    struct Case {
        bool wall;
        int klasse;
        double water;
        int exposure;  // 0 none, else the group: 1 XD, 2 XS, 3 XF, 4 XA, 5 XM
        double zulwk;
    };
    const Case cases[] = {
        {false, 4, 3.0, 0, 0.15},  {false, 4, 4.5, 0, 0.1},   {false, 4, 2.5, 0, 0.2},
        {false, 4, 2.5, 1, 0.15},  {false, 4, 2.5, 2, 0.15},  {false, 4, 2.5, 3, 0.15},
        {false, 4, 2.5, 4, 0.15},  {false, 4, 2.5, 5, 0.15},  {false, 4, 3.75, 0, 0.15},
        {false, 0, 0.0, 0, 0.3},   {false, 1, 0.0, 0, 0.2},   {true, 3, 6.0, 0, 0.15},
        {true, 3, 5.0, 0, 0.2},    {true, 3, 11.0, 0, 0.1},   {true, 0, 6.0, 0, 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wall << " " << c.klasse << " " << c.water << " " << c.exposure);
        std::map<std::string, double> values = {{"AnfKlasse", c.klasse}, {"HoeheWasser", c.water}, {"wk", 0},
                                                {"zulwk", 0.4}};
        if (c.wall)
            values["WandHoehe"] = 2.0;
        else
            values["PlattenDicke"] = 0.25;
        Load(c.wall ? Wall(values) : Slab(values));
        EXPECT_DOUBLE_EQ(riss().ein.zulwk.GetValue(), 0.4);
        EXPECT_EQ(sys().m_sysGrid.GetTextAt(c.wall ? CLitoSysGrid::kWallZulwk : CLitoSysGrid::kSlabZulwk, 1),
                  "0.40 [mm]");
        CExpositionsKlassen& x = data().m_expositionsKlassen;
        int* groups[] = {nullptr, &x.XD, &x.XS, &x.XF, &x.XA, &x.XM};
        if (c.exposure) *groups[c.exposure] = 1;
        riss().ein.wk = CDouble(0.0);
        Pick(sys().m_anfGrid, CLitoSysAnfGrid::kRowKlasse, c.klasse);
        EXPECT_DOUBLE_EQ(riss().ein.zulwk.GetValue(), c.zulwk);
        EXPECT_DOUBLE_EQ(riss().ein.wk.GetValue(), c.zulwk);
        Save();
        EXPECT_DOUBLE_EQ(riss().ein.zulwk.GetValue(), c.zulwk);
    }
}

// A negative water height of a wall, typed, is replaced by 1.0 m with its
// message; a stored one is shown as it stands.
TEST_F(LitoPagesTest, ANegativeWaterHeightOfAWallBecomesOneMetre) {
    Load(Wall({{"AnfKlasse", 3}, {"HoeheWasser", -2.0}}));
    EXPECT_DOUBLE_EQ(riss().ein.HoeheWasser.GetValue(), -2.0);
    EXPECT_TRUE(Messages().empty());
    Type(sys().m_anfGrid, CLitoSysAnfGrid::kRowWasser, -3.0);
    EXPECT_DOUBLE_EQ(riss().ein.HoeheWasser.GetValue(), 1.0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Negative Wasserhöhe nicht zulässig. Höhe wird auf 1.0m gesetzt"});
}

// The nominal cover c,nom = c,min + 15 mm with c,min the bar diameter when
// no exposure class asks more (DIN 1045-1 6.3): the 8 mm bar gives 23 mm,
// the 14 mm bar 29 mm. A stored bar outside the list, negative or beyond,
// shows as the fifth bar (14 mm). Opened, the position shows the cover it
// stores (20 mm here); the person's choice of a bar derives it, and a
// position that stores none gets it derived on reading, as its calculation does.
TEST_F(LitoPagesTest, NominalCoverOfTheBar) {
    struct Case {
        int stored, shown, picked;
        double cnom;
    };
    for (const Case& c : {Case{1, 1, 1, 23.0}, Case{-1, 4, 4, 29.0}, Case{11, 4, 4, 29.0}, Case{200, 4, 1, 23.0}}) {
        SCOPED_TRACE(c.stored);
        Load(Slab({{"DurchmesserID", c.stored}}));
        EXPECT_EQ(riss().ein.DurchmesserID, c.stored);
        EXPECT_DOUBLE_EQ(riss().ein.cnom.GetValue(), 20.0);
        EXPECT_EQ(sys().m_sysGrid.GetComboIndex(CLitoSysGrid::kSlabDurchmesser, 1), c.shown);
        Pick(sys().m_sysGrid, CLitoSysGrid::kSlabDurchmesser, c.picked);
        EXPECT_EQ(riss().ein.DurchmesserID, c.picked);
        EXPECT_DOUBLE_EQ(riss().ein.cnom.GetValue(), c.cnom);
        EXPECT_EQ(sys().m_sysGrid.GetTextAt(CLitoSysGrid::kSlabCnom, 1), c.cnom == 23.0 ? "23 [mm]" : "29 [mm]");
    }
    // Without a stored cover: derived on reading for the fifth bar (14 mm).
    Position p = Slab({});
    p.riss["cnom"] = -1;  // marker: written, then removed below
    const QVDOMHANDLE doc = MakePosition(p);
    docs.push_back(doc);
    const QVDOMHANDLE riss0 = QVDOM_FindFirstChild(
        QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "system"), "Rissdaten");
    QVDOM_DeleteAttr(riss0, "cnom");
    data().m_hDoc = doc;
    data().ReadData(doc);
    dlg->UpdateAllPages(FALSE);
    EXPECT_DOUBLE_EQ(riss().ein.cnom.GetValue(), 29.0);
}

// Friction by bedding; "Eigene Angabe" takes the user's value, and a
// negative one is refused: the cell shows the stored value again and the
// next save keeps it. So does a formula in the cell that the cell's own
// check never saw and that gives a negative friction at the save ("mu -
// 0.6" with the position's variable mu = 0.5: -0.1).
TEST_F(LitoPagesTest, FrictionByBeddingAndARefusedOwnValue) {
    Load(Slab({{"LagerungID", 7}, {"Reibung", 0.9}}));
    auto mu = std::make_unique<CVarDef::CVarDefVariable>();
    mu->varName = "mu";
    mu->val = 0.5;
    data().m_varDef.Append(std::move(mu));
    Reload();  // the variable page shows it (and so keeps it)
    data().UpdateVariables();
    CLitoSysGrid& grid = sys().m_sysGrid;
    EXPECT_TRUE(grid.IsCellEditable(CLitoSysGrid::kReibung, 1));
    Type(grid, CLitoSysGrid::kReibung, -0.5);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Reibungsbeiwert muß >= 0.0 sein. Bitte ändern."});
    EXPECT_DOUBLE_EQ(grid.GetCellCDouble(CLitoSysGrid::kReibung, 1).GetValue(), 0.9);
    Save();
    EXPECT_DOUBLE_EQ(riss().ein.Reibung.GetValue(), 0.9);
    Type(grid, CLitoSysGrid::kReibung, 0.45);
    EXPECT_DOUBLE_EQ(riss().ein.Reibung.GetValue(), 0.45);
    CDouble negative(0.0, &data().GetFormulaParser());
    negative.SetText("mu-0.6");
    ASSERT_DOUBLE_EQ(negative.GetValue(), -0.1);
    grid.SetCellCDouble(CLitoSysGrid::kReibung, 1, negative);
    Save();
    EXPECT_DOUBLE_EQ(riss().ein.Reibung.GetValue(), 0.45);
    EXPECT_STREQ(riss().ein.Reibung.GetText(), "0.45");
    EXPECT_DOUBLE_EQ(grid.GetCellCDouble(CLitoSysGrid::kReibung, 1).GetValue(), 0.45);

    const double table[] = {0.5, 1.75, 1.0, 0.6, 1.1, 0.8, 1.15};
    for (int bedding = 0; bedding < 7; ++bedding) {
        Pick(grid, CLitoSysGrid::kLagerung, bedding);
        EXPECT_EQ(riss().ein.LagerungID, bedding);
        EXPECT_DOUBLE_EQ(riss().ein.Reibung.GetValue(), table[bedding]);
        EXPECT_FALSE(grid.IsCellEditable(CLitoSysGrid::kReibung, 1));
    }
}

// The soil check box for a slab on "Kies" 0.25 m thick: soil 15 with
// 150000 kN/m², 15 K and width 0; off again: 0, 11 and 0. Beddings 4 to 6
// show the blinding-concrete rows; any other hides them and resets them.
TEST_F(LitoPagesTest, SubsoilSwitchAndBlindingRows) {
    Load(Slab({{"LagerungID", 1}, {"PlattenDicke", 0.25}, {"PlattenBreite", 3}}));
    ShowTab(CLitoDlg::kTabSystem);
    EXPECT_FALSE(Shown(sys().m_nachGrid));
    Click(sys(), CLitoSysDlg::kSoil);
    EXPECT_EQ(riss().ein.bUnterBoden, 1);
    EXPECT_EQ(riss().ein.UnterBodenID, 15);
    EXPECT_DOUBLE_EQ(riss().ein.UnterBodenEs.GetValue(), 150000.0);
    EXPECT_DOUBLE_EQ(riss().ein.UnterDeltaT.GetValue(), 15.0);
    EXPECT_DOUBLE_EQ(riss().ein.PlattenBreite.GetValue(), 0.0);
    EXPECT_TRUE(Shown(sys().m_nachGrid));

    CLitoSysNachGrid& nach = sys().m_nachGrid;
    for (int bedding = 0; bedding < 8; ++bedding) {
        SCOPED_TRACE(bedding);
        riss().ein.UnterBetonID = 5;
        riss().ein.UnterBetonHoehe = CDouble(0.1);
        Pick(sys().m_sysGrid, CLitoSysGrid::kLagerung, bedding);
        const bool blinding = bedding >= 4 && bedding <= 6;
        EXPECT_EQ(nach.IsRowVisible(CLitoSysNachGrid::kUnterBeton) != FALSE, blinding);
        EXPECT_EQ(nach.IsRowVisible(CLitoSysNachGrid::kUnterBetonHoehe) != FALSE, blinding);
        EXPECT_EQ(riss().ein.UnterBetonID, blinding ? 5 : 3);
        EXPECT_DOUBLE_EQ(riss().ein.UnterBetonHoehe.GetValue(), blinding ? 0.1 : 0.0);
    }
    // A soil picked: its stiffness the mean of its range, (400 + 1000) / 2.
    Pick(nach, CLitoSysNachGrid::kBoden, 0);
    EXPECT_DOUBLE_EQ(riss().ein.UnterBodenEs.GetValue(), 700.0);
    Pick(nach, CLitoSysNachGrid::kBoden, 16);
    EXPECT_DOUBLE_EQ(riss().ein.UnterBodenEs.GetValue(), 225000.0);

    Click(sys(), CLitoSysDlg::kSoil);
    EXPECT_EQ(riss().ein.bUnterBoden, 0);
    EXPECT_EQ(riss().ein.UnterBodenID, 11);
    EXPECT_DOUBLE_EQ(riss().ein.UnterBodenEs.GetValue(), 0.0);
    EXPECT_DOUBLE_EQ(riss().ein.UnterDeltaT.GetValue(), 0.0);
    EXPECT_FALSE(Shown(sys().m_nachGrid));
}

// The subsoil's defaults by bedding and thickness: gravel 15 with
// 150000 kN/m², any other bedding 11 with 60000; the hydration warming 15 K
// below 0.3 m, 20 K below 0.6 m, else 25 K.
TEST_F(LitoPagesTest, SubsoilDefaultsByBeddingAndThickness) {
    struct Case {
        int bedding;
        double h;
        int soil;
        double es, deltaT;
    };
    const Case cases[] = {{1, 0.29, 15, 150000, 15}, {1, 0.3, 15, 150000, 20}, {0, 0.59, 11, 60000, 20},
                          {4, 0.6, 11, 60000, 25},   {7, 1.2, 11, 60000, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bedding << " " << c.h);
        Load(Slab({{"LagerungID", c.bedding}, {"PlattenDicke", c.h}, {"UnterBetonID", 6}, {"UnterBetonHoehe", 0.1}}));
        ShowTab(CLitoDlg::kTabSystem);
        Click(sys(), CLitoSysDlg::kSoil);
        EXPECT_EQ(riss().ein.UnterBodenID, c.soil);
        EXPECT_DOUBLE_EQ(riss().ein.UnterBodenEs.GetValue(), c.es);
        EXPECT_DOUBLE_EQ(riss().ein.UnterDeltaT.GetValue(), c.deltaT);
        EXPECT_EQ(riss().ein.UnterBetonID, 3);
        EXPECT_DOUBLE_EQ(riss().ein.UnterBetonHoehe.GetValue(), 0.0);
    }
}

// A position with the subsoil considered shows its grid; a wall has the box
// disabled and stores no subsoil. Either member can be chosen.
TEST_F(LitoPagesTest, SubsoilGridOfALoadedPositionAndOfAWall) {
    Load(Slab({{"bUnterBoden", 1}}));
    EXPECT_TRUE(Shown(sys().m_nachGrid));
    EXPECT_TRUE(sys().GetDlgItem(CLitoSysDlg::kSoil)->IsWindowEnabled());
    EXPECT_TRUE(sys().GetDlgItem(CLitoSysDlg::kWall)->IsWindowEnabled());
    Load(Wall({{"bUnterBoden", 1}}));
    EXPECT_FALSE(sys().GetDlgItem(CLitoSysDlg::kSoil)->IsWindowEnabled());
    EXPECT_TRUE(sys().GetDlgItem(CLitoSysDlg::kSlab)->IsWindowEnabled());
    EXPECT_FALSE(Shown(sys().m_nachGrid));
    Save();
    EXPECT_EQ(riss().ein.bUnterBoden, 0);
    // The wall's rows only, and the cement rows of the material grid.
    EXPECT_FALSE(sys().m_sysGrid.IsRowVisible(CLitoSysGrid::kPlattenDicke));
    EXPECT_TRUE(sys().m_sysGrid.IsRowVisible(CLitoSysGrid::kWandHoehe));
    EXPECT_TRUE(sys().m_mateGrid.IsRowVisible(CLitoSysMateGrid::kRowZement));
}

// Indexes a document holds beyond their lists are shown, and saved, as 0.
TEST_F(LitoPagesTest, IndexesBeyondTheirListsReadAsZero) {
    Position p = Slab({{"ZementID", 9}, {"UnterBodenID", 40}, {"UnterBetonID", 40}, {"LagerungID", 4},
                       {"bUnterBoden", 1}});
    p.beton = 99;
    p.stahl = 99;
    Load(p);
    Save();
    EXPECT_EQ(data().m_nBetonID, 0);
    EXPECT_EQ(data().m_nBiegeStahlID, 0);
    EXPECT_EQ(riss().ein.ZementID, 0);
    EXPECT_EQ(riss().ein.UnterBodenID, 0);
    EXPECT_EQ(riss().ein.UnterBetonID, 0);
}

// --- loads page ------------------------------------------------------------------------------------------------------

// "Bodenpressung (design)" clears self-weight and both loads and locks
// their cells, the pressure opens; back to loads clears and locks the pressure.
TEST_F(LitoPagesTest, KindOfLoadingLocksItsCells) {
    Load(Slab({{"LastG", 5}, {"LastP", 3}, {"Eigengewicht", 1}}));
    CLitoLastDlgGrid& g = loads();
    EXPECT_TRUE(g.IsCellEditable(CLitoLastDlgGrid::kLastG, 1));
    EXPECT_FALSE(g.IsCellEditable(CLitoLastDlgGrid::kPress, 1));
    Pick(g, CLitoLastDlgGrid::kLastTyp, 1);
    EXPECT_EQ(riss().ein.LastTyp, 1);
    EXPECT_EQ(riss().ein.Eigengewicht, 0);
    EXPECT_DOUBLE_EQ(riss().ein.LastG.GetValue(), 0.0);
    EXPECT_DOUBLE_EQ(riss().ein.LastP.GetValue(), 0.0);
    for (int row : {CLitoLastDlgGrid::kEigengewicht, CLitoLastDlgGrid::kLastG, CLitoLastDlgGrid::kLastP})
        EXPECT_FALSE(g.IsCellEditable(row, 1)) << row;
    EXPECT_TRUE(g.IsCellEditable(CLitoLastDlgGrid::kPress, 1));
    Type(g, CLitoLastDlgGrid::kPress, 40.0);
    EXPECT_DOUBLE_EQ(riss().ein.Press.GetValue(), 40.0);

    Pick(g, CLitoLastDlgGrid::kLastTyp, 0);
    EXPECT_DOUBLE_EQ(riss().ein.Press.GetValue(), 0.0);
    for (int row : {CLitoLastDlgGrid::kEigengewicht, CLitoLastDlgGrid::kLastG, CLitoLastDlgGrid::kLastP})
        EXPECT_TRUE(g.IsCellEditable(row, 1)) << row;
    EXPECT_FALSE(g.IsCellEditable(CLitoLastDlgGrid::kPress, 1));
    Type(g, CLitoLastDlgGrid::kLastG, 7.5);
    EXPECT_DOUBLE_EQ(riss().ein.LastG.GetValue(), 7.5);

    // A document with loads after one with soil pressure opens the loads again.
    Load(Slab({{"LastTyp", 1}, {"Press", 20}}));
    EXPECT_FALSE(g.IsCellEditable(CLitoLastDlgGrid::kLastG, 1));
    Load(Slab({{"LastTyp", 0}}));
    EXPECT_TRUE(g.IsCellEditable(CLitoLastDlgGrid::kLastG, 1));
    EXPECT_TRUE(g.IsCellEditable(CLitoLastDlgGrid::kEigengewicht, 1));
    EXPECT_FALSE(g.IsCellEditable(CLitoLastDlgGrid::kPress, 1));
}

// kzt by the time of restraint: fixed and read-only for the first three,
// the user's for "Eigene Angabe", where a value outside 0.1 to 1.0 becomes
// 1.0 with the message.
TEST_F(LitoPagesTest, TimeCoefficientByTimeOfRestraint) {
    Load(Slab({{"kztid", 3}, {"kzt", 0.7}}));
    CLitoLastDlgGrid& g = loads();
    EXPECT_DOUBLE_EQ(riss().ein.kzt.GetValue(), 0.7);
    EXPECT_TRUE(g.IsCellEditable(CLitoLastDlgGrid::kSlabKzt, 1));
    for (double bad : {0.05, 1.2}) {
        kostra::testing::ForgetToldAndShown();
        Type(g, CLitoLastDlgGrid::kSlabKzt, bad);
        EXPECT_DOUBLE_EQ(riss().ein.kzt.GetValue(), 1.0);
        EXPECT_EQ(Messages(), std::vector<std::string>{"Bitte 0.1<kzt<1.0 eingeben"});
    }
    Type(g, CLitoLastDlgGrid::kSlabKzt, 0.4);
    EXPECT_DOUBLE_EQ(riss().ein.kzt.GetValue(), 0.4);
    const double fixed[] = {0.2, 0.5, 1.0};
    for (int id = 0; id < 3; ++id) {
        Pick(g, CLitoLastDlgGrid::kSlabZeit, id);
        EXPECT_DOUBLE_EQ(riss().ein.kzt.GetValue(), fixed[id]);
        EXPECT_FALSE(g.IsCellEditable(CLitoLastDlgGrid::kSlabKzt, 1));
    }
    Load(Slab({{"kztid", 1}, {"kzt", 0.9}}));
    EXPECT_DOUBLE_EQ(riss().ein.kzt.GetValue(), 0.5);
}

// A wall shows rows 8 to 11 only, also after a slab; its cells write the
// temperatures.
TEST_F(LitoPagesTest, AWallShowsItsRowsOnly) {
    Load(Slab({}));
    Load(Wall({{"kztid", 3}, {"kzt", 0.6}}));
    CLitoLastDlgGrid& g = loads();
    for (int row = 0; row < CLitoLastDlgGrid::kRows; ++row)
        EXPECT_EQ(g.IsRowVisible(row) != FALSE, row >= CLitoLastDlgGrid::kTempPlatte) << row;
    EXPECT_TRUE(g.IsCellEditable(CLitoLastDlgGrid::kWallKzt, 1));
    Type(g, CLitoLastDlgGrid::kTempPlatte, 12.0);
    Type(g, CLitoLastDlgGrid::kTempBeton, 25.0);
    EXPECT_DOUBLE_EQ(riss().ein.TempPlatte.GetValue(), 12.0);
    EXPECT_DOUBLE_EQ(riss().ein.TempBeton.GetValue(), 25.0);
    Pick(g, CLitoLastDlgGrid::kWallZeit, 0);
    EXPECT_DOUBLE_EQ(riss().ein.kzt.GetValue(), 0.2);
}

// "Lastübernahme" is offered on rows 2 to 4 of the value column only; a
// picked value makes the cell a formula of its variable, a cancelled
// takeover changes nothing.
TEST_F(LitoPagesTest, TakeoverInTheContextMenu) {
    Load(Slab({{"LastG", 5}}));
    CLitoLastDlgGrid& g = loads();
    int takeovers = 0;
    for (const auto& item : g.MenuItems()) {
        EXPECT_EQ(item.minRow, 2);
        EXPECT_EQ(item.maxRow, 4);
        EXPECT_EQ(item.minCol, 1);
        EXPECT_EQ(item.maxCol, 1);
        takeovers += item.id == CLitoLastDlgGrid::kTakeover && item.path == "Lastübernahme";
    }
    EXPECT_EQ(takeovers, 1);

    const std::string before = Xml();
    win::test::ScriptModal("CDlgSimpleImportVal", [](CDialog& d) { d.EndDialog(IDCANCEL); });
    g.OnMenuCommand(CLitoLastDlgGrid::kLastG, 1, CLitoLastDlgGrid::kTakeover);
    EXPECT_EQ(Xml(), before);

    win::test::ScriptModal("CDlgSimpleImportVal", [](CDialog& d) {
        auto& pick = dynamic_cast<CDlgSimpleImportVal&>(d);
        pick.picked.varPath = "Pos 2\\Auflager A\\g";
        pick.picked.varName = "Pos2_g";
        pick.picked.value = 12.5;
        pick.picked.unit = "kN/m";
        d.EndDialog(IDOK);
    });
    g.OnMenuCommand(CLitoLastDlgGrid::kLastP, 1, CLitoLastDlgGrid::kTakeover);
    EXPECT_STREQ(riss().ein.LastP.GetText(), "Pos2_g");
    EXPECT_DOUBLE_EQ(riss().ein.LastP.GetValue(), 12.5);
    EXPECT_DOUBLE_EQ(riss().ein.LastG.GetValue(), 5.0);

    // The page's button: a cancelled value takeover changes nothing either.
    ShowTab(CLitoDlg::kTabLasten);
    const std::string taken = Xml();
    win::test::ScriptModal("CDlgImportVal", [](CDialog& d) { d.EndDialog(IDCANCEL); });
    Click(dlg->m_lastPage, CLitoLastDlg::kTakeoverButton);
    EXPECT_EQ(win::test::ModalLog().back().className, "CDlgImportVal");
    EXPECT_EQ(Xml(), taken);
}

// --- control values and output --------------------------------------------------------------------------------------

// The stored code's radio and picture; a click on the minimum-restraint
// box writes "bFmin" at once.
TEST_F(LitoPagesTest, ControlValuesShowTheCodeAndWriteTheSwitch) {
    CLitoSteuerDlg& page = dlg->m_steuerPage;
    struct Case {
        int norm, picture;
    };
    for (const Case& c : {Case{2, CLitoSteuerDlg::kPicEc2}, Case{1, CLitoSteuerDlg::kPicDin},
                          Case{3, CLitoSteuerDlg::kPicSia}}) {
        SCOPED_TRACE(c.norm);
        Position p = Slab({});
        p.norm = c.norm;
        Load(p);
        EXPECT_EQ(page.m_codes.m_button, c.norm - 1);
        const int radios[] = {CLitoSteuerDlg::kCodeDin, CLitoSteuerDlg::kCodeEc2, CLitoSteuerDlg::kCodeSia};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(page.IsDlgButtonChecked(radios[i]) == BST_CHECKED, i == c.norm - 1) << i;
        for (int pic : {CLitoSteuerDlg::kPicDin, CLitoSteuerDlg::kPicEc2, CLitoSteuerDlg::kPicSia})
            EXPECT_EQ(Shown(*page.GetDlgItem(pic)), pic == c.picture) << pic;
        EXPECT_EQ(KernelCodeOf(data().m_nNorm), c.norm);
    }
    EXPECT_FALSE(page.GetDlgItem(CLitoSteuerDlg::kCodeEc2)->IsWindowEnabled());
    ShowTab(CLitoDlg::kTabSteuer);
    // The preview, into which every redraw draws.
    CLitoPreviewDlg preview;
    preview.Link(&data());
    ASSERT_TRUE(preview.Create(CLitoPreviewDlg::IDD, nullptr));
    auto clears = [&] {
        int n = 0;
        for (const std::string& call : preview.m_view2D.GetControl()->Calls()) n += call == "Clear()";
        return n;
    };
    const int drawn = clears();
    const int before = riss().ein.bFmin;
    Click(page, CLitoSteuerDlg::kFmin);
    EXPECT_EQ(riss().ein.bFmin, before ? 0 : 1);
    EXPECT_GT(clears(), drawn);
    Click(page, CLitoSteuerDlg::kFmin);
    EXPECT_EQ(riss().ein.bFmin, before);
}

// "globale Bildbreite": 0 stays, below 0 or above 16 cm becomes 16; the
// switches reach the record on OK.
TEST_F(LitoPagesTest, GraphicOutputBoundsThePictureWidth) {
    Load(Slab({}));
    ShowTab(CLitoDlg::kTabSteuer);
    for (const auto& [typed, stored] : {std::pair{0.0, 0.0}, {-1.0, 16.0}, {20.0, 16.0}, {12.5, 12.5}}) {
        SCOPED_TRACE(typed);
        win::test::ScriptModal("CLitoAusGraf", [typed = typed](CDialog& d) {
            auto& g = dynamic_cast<CLitoAusGraf&>(d);
            g.m_grid.SetCellCDouble(5, 1, CDouble(typed));
            g.m_grid.SetCheck(1, 1, 0);
            g.OnOK();
        });
        Click(dlg->m_steuerPage, CLitoSteuerDlg::kGraphic);
        EXPECT_DOUBLE_EQ(riss().aus.BildBreite.GetValue(), stored);
        EXPECT_EQ(riss().aus.graf_System, 0);
    }
    win::test::ScriptModal("CLitoAusNum", [](CDialog& d) {
        auto& n = dynamic_cast<CLitoAusNum&>(d);
        n.m_grid.SetCheck(2, 1, 0);  // "Anforderung"
        n.m_grid.SetCheck(9, 1, 0);  // "Rissbreite"
        n.OnOK();
    });
    Click(dlg->m_steuerPage, CLitoSteuerDlg::kNumeric);
    EXPECT_EQ(riss().aus.num_Anforderung, 0);
    EXPECT_EQ(riss().aus.num_wk, 0);
    EXPECT_EQ(riss().aus.num_System, 1);
}

// With no exposure class chosen, every group stands at its first option.
TEST_F(LitoPagesTest, ExposureDialogShowsEveryGroupAtItsFirstOption) {
    Load(Slab({}));
    ShowTab(CLitoDlg::kTabSteuer);
    int rows = 0;
    win::test::ScriptModal("CLitoExpoDlg", [&](CDialog& d) {
        auto& e = dynamic_cast<CLitoExpoDlg&>(d);
        rows = e.m_grid.GetEntryCount();
        for (int i = 0; i < rows; ++i) {
            int titleRow, titleCol, valueRow, valueCol;
            e.m_grid.GetEntryCells(i, titleRow, titleCol, valueRow, valueCol);
            EXPECT_EQ(e.m_grid.GetComboIndex(valueRow, valueCol), 0) << i;
        }
        d.EndDialog(IDCANCEL);
    });
    Click(dlg->m_steuerPage, CLitoSteuerDlg::kExposure);
    EXPECT_EQ(rows, 7);
}

// Cancel in any of the four dialogs leaves the data object as it was, even
// after changes in the dialog.
TEST_F(LitoPagesTest, CancelInEveryDialogChangesNothing) {
    Load(Slab({}));
    ShowTab(CLitoDlg::kTabSteuer);
    const std::string before = Xml();
    win::test::ScriptModal("CLitoAusNum", [](CDialog& d) {
        dynamic_cast<CLitoAusNum&>(d).m_grid.SetCheck(1, 1, 0);
        d.EndDialog(IDCANCEL);
    });
    win::test::ScriptModal("CLitoAusGraf", [](CDialog& d) {
        dynamic_cast<CLitoAusGraf&>(d).m_grid.SetCellCDouble(5, 1, CDouble(3.0));
        d.EndDialog(IDCANCEL);
    });
    win::test::ScriptModal("CLitoExpoDlg", [](CDialog& d) {
        auto& e = dynamic_cast<CLitoExpoDlg&>(d);
        int titleRow, titleCol, valueRow, valueCol;
        e.m_grid.GetEntryCells(1, titleRow, titleCol, valueRow, valueCol);
        e.m_grid.SetComboIndex(valueRow, valueCol, 2);
        d.EndDialog(IDCANCEL);
    });
    win::test::ScriptModal("CDlgAllg", [](CDialog& d) { d.EndDialog(IDCANCEL); });
    for (int id : {CLitoSteuerDlg::kNumeric, CLitoSteuerDlg::kGraphic, CLitoSteuerDlg::kExposure,
                   CLitoSteuerDlg::kGeneral})
        Click(dlg->m_steuerPage, id);
    EXPECT_EQ(win::test::ModalLog().size(), 4u);
    EXPECT_EQ(Xml(), before);
}

// A position whose record names another concrete and steel than its system
// ("Rissdaten" BetonID 3, StahlID 0 under "system" 4 and 1) is refused by the
// input check, naming both, and written back as it was read; the concrete
// and the steel picked anew on the system page are the ones calculated and
// stored in both places.
TEST_F(LitoPagesTest, DisagreeingCopiesAreRefusedUntilChosenAnew) {
    Position p = Slab({{"BetonID", 3}, {"StahlID", 0}});
    p.beton = 4, p.stahl = 1;
    Load(p);
    std::vector<std::string> messages;
    EXPECT_FALSE(data().CheckInput(messages, 0));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "Der Beton der Rissdaten \"BetonID\" 3 (C25/30) und der des Systems \"BetonID\" 4 (C30/37) "
                           "stimmen nicht überein. Bitte den Beton auf der Seite System wählen.");
    EXPECT_EQ(messages[1], "Der Betonstahl der Rissdaten \"StahlID\" 0 (BSt 500 SA) und der des Systems \"BiegeStahlID\" "
                           "1 (BSt 500 SB) stimmen nicht überein. Bitte den Betonstahl auf der Seite System wählen.");
    Save();
    const std::string xml = Xml();
    EXPECT_NE(xml.find("<system Norm=\"1\" BetonID=\"4\" BiegeStahlID=\"1\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("<Rissdaten Norm=\"1\" BetonID=\"3\" AnfBetonID=\"3\" StahlID=\"0\""), std::string::npos) << xml;

    ShowTab(CLitoDlg::kTabSystem);
    Pick(sys().m_mateGrid, CLitoSysMateGrid::kRowBeton, 5);
    messages.clear();
    EXPECT_FALSE(data().CheckInput(messages, 0));
    ASSERT_EQ(messages.size(), 1u);  // the steel still disagrees
    Pick(sys().m_mateGrid, CLitoSysMateGrid::kRowStahl, 1);
    messages.clear();
    EXPECT_TRUE(data().CheckInput(messages, 0)) << (messages.empty() ? "" : messages[0]);
    Save();
    const std::string chosen = Xml();
    EXPECT_NE(chosen.find("<system Norm=\"1\" BetonID=\"5\" BiegeStahlID=\"1\""), std::string::npos) << chosen;
    EXPECT_NE(chosen.find("<Rissdaten Norm=\"1\" BetonID=\"5\" AnfBetonID=\"3\" StahlID=\"1\""), std::string::npos)
        << chosen;
}

// A requirement class chosen sets the crack width it demands for the chosen
// value too: a chosen width above what the class allows follows it down
// (class 1B allows 0.20 mm: a chosen 0.30 becomes 0.20), one below stays.
// Choosing the member does the same for the member's rule (a wall of class
// 1B with a water column of 11 m on 2 m: t = (11 - 0.5)/2 = 5.25, 0.1 mm).
TEST_F(LitoPagesTest, AChosenRequirementClassSetsTheChosenCrackWidth) {
    const struct {
        double chosen, zulwk, after;
    } cases[] = {{0.3, 0.2, 0.2}, {0.15, 0.2, 0.15}, {0.2, 0.2, 0.2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        win::test::ScriptMessageBoxAnswer(IDOK);
        Load(Slab({{"wk", c.chosen}, {"zulwk", 0.3}}));
        ShowTab(CLitoDlg::kTabSystem);
        Pick(sys().m_anfGrid, CLitoSysAnfGrid::kRowKlasse, 3);
        EXPECT_DOUBLE_EQ(riss().ein.zulwk.GetValue(), c.zulwk);
        EXPECT_DOUBLE_EQ(riss().ein.wk.GetValue(), c.after);
        kostra::testing::ForgetToldAndShown();
    }
    win::test::ScriptMessageBoxAnswer(IDOK);
    Load(Slab({{"wk", 0.2}, {"zulwk", 0.3}, {"HoeheWasser", 11}, {"WandHoehe", 2}, {"AnfKlasse", 3}}));
    ShowTab(CLitoDlg::kTabSystem);
    sys().CheckRadioButton(CLitoSysDlg::kSlab, CLitoSysDlg::kWall, CLitoSysDlg::kWall);
    sys().OnMemberChosen();
    EXPECT_EQ(riss().ein.Bauteil, 1);
    EXPECT_DOUBLE_EQ(riss().ein.zulwk.GetValue(), 0.1);
    EXPECT_DOUBLE_EQ(riss().ein.wk.GetValue(), 0.1);
    EXPECT_EQ(sys().m_sysGrid.GetTextAt(CLitoSysGrid::kWallWk, 1), "0.10 [mm]");
    // Back to the slab: its rows as they were typed.
    sys().CheckRadioButton(CLitoSysDlg::kSlab, CLitoSysDlg::kWall, CLitoSysDlg::kSlab);
    sys().OnMemberChosen();
    EXPECT_EQ(riss().ein.Bauteil, 0);
    EXPECT_DOUBLE_EQ(riss().ein.PlattenDicke.GetValue(), 0.3);
    EXPECT_TRUE(sys().m_sysGrid.IsRowVisible(CLitoSysGrid::kPlattenDicke));
    kostra::testing::ForgetToldAndShown();
}

// One field walked from its row to the report: the variable surcharge p of a
// base slab ("LastP") is a load per area of the slab, kN/m², bounded at
// ±10^4 kN/m² (about a 400 m column of earth). Its cell shows and checks the
// row's format, unit and bounds, the input check names it by the row's
// label, the calculation reads the value the page stored, and the report's
// load table prints it under the row's unit (12.5 kN/m² as "12.50").
class FieldRow : public LitoPagesTest {};

TEST_F(FieldRow, TheVariableSurchargeFromItsRowToTheReportLine) {
    const FieldRange* row = CRissBem::DeclarationOf("LastP");
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->label, "veränderliche Last p");
    EXPECT_STREQ(row->unit, "kN/m²");
    EXPECT_STREQ(row->format, "%.2lf [kN/m²]");
    EXPECT_EQ(row->min, -1e4);
    EXPECT_EQ(row->max, 1e4);

    kostra::testing::TempDir dir;
    const QVDOMHANDLE doc = MakePosition(Slab({{"LastTyp", 0}, {"LastG", 5}, {"LastP", 10}}), dir.file("pos.qvx"));
    docs.push_back(doc);
    data().m_hDoc = doc;
    data().ReadData(doc);
    dlg->UpdateAllPages(FALSE);

    // The page's cell: the row's format, unit and bounds.
    CLitoLastDlgGrid& g = loads();
    const CQVIGridCtrl::cellInfo* cell = g.GetCellInfoOf(CLitoLastDlgGrid::kLastP, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->printFormat, "%.2lf [kN/m²]");
    EXPECT_EQ(cell->unit, "kN/m²");
    EXPECT_TRUE(cell->limited);
    EXPECT_EQ(g.CheckTypedValue(CLitoLastDlgGrid::kLastP, 1, "10000"), "");
    EXPECT_NE(g.CheckTypedValue(CLitoLastDlgGrid::kLastP, 1, "10000.5")
                  .find("liegt nicht zwischen -10000 und 10000 kN/m²."),
              std::string::npos);

    // The input check refuses a stored value beyond the row's bounds by its label.
    riss().ein.LastP = 10000.5;
    std::vector<std::string> messages;
    EXPECT_FALSE(data().CheckInput(messages, 0));
    EXPECT_EQ(messages, std::vector<std::string>{
                            "veränderliche Last p = 10000.5 kN/m² liegt nicht zwischen -10000 und 10000 kN/m²."});

    // Typed on the page and stored: the calculation reads what was typed.
    Type(g, CLitoLastDlgGrid::kLastP, 12.5);
    EXPECT_DOUBLE_EQ(riss().ein.LastP.GetValue(), 12.5);
    Save();
    data().WriteData(doc);
    const QVDOMHANDLE system = QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "system");
    CRissBem read;
    read.ReadInput(QVDOM_FindFirstChild(system, "Rissdaten"), 2.0);
    EXPECT_DOUBLE_EQ(read.ein.LastP.GetValue(), 12.5);

    // The report's load table: the column's unit from the row, the value printed.
    LitoRecordingRtfOutput out;
    ASSERT_EQ(LitoCalcPosition(doc, 1, &out), 1);
    const std::string calls = out.Dump();
    EXPECT_NE(calls.find("18 p\n18  \n18  \n18  \n18 [kN/m³]\n18 [kN/m²]\n"), std::string::npos) << calls;
    EXPECT_NE(calls.find("18 Streckenlast\n18 veränderlich additiv\n18 1.00\n18  \n17 @2 12.5\n"),
              std::string::npos)
        << calls;
    const std::string report = kostra::testing::ReadFileBytes(dir.file("pos.rtf"));
    EXPECT_NE(report.find("[kN/m\\'b2]\\cell"), std::string::npos);
    EXPECT_NE(report.find("12.50"), std::string::npos);
}

// Every number cell of the system and loads pages is its record row's: the
// row's print format, unit and bounds, and the row's label names it in a
// refusal, for a slab on a yielding sub-base with blinding concrete (bedding
// 4) under surcharges, and for a wall. The water level of the requirement
// grid is bounded by its row too: 150 m is refused by the row's label; so is
// a wall's cement content in the materials' property list.
TEST_F(FieldRow, EveryNumberCellOfThePagesIsItsRows) {
    using R = RissEingabe;
    struct Case {
        const char* what;
        CQVIGridCtrl* grid;
        int row;
        CDouble RissEingabe::*member;
    };
    const auto check = [](const Case& c) {
        SCOPED_TRACE(c.what);
        const FieldRange* declared = CRissBem::DeclarationOf(c.member);
        ASSERT_NE(declared, nullptr);
        const CQVIGridCtrl::cellInfo* cell = c.grid->GetCellInfoOf(c.row, 1);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->type, CQVIGridCtrl::kCDouble);
        EXPECT_EQ(cell->printFormat, declared->format);
        EXPECT_EQ(cell->unit, declared->unit);
        EXPECT_TRUE(cell->limited);
        EXPECT_EQ(cell->min, declared->min);
        EXPECT_EQ(cell->max, declared->max);
        EXPECT_EQ(cell->field, declared->label);
    };

    Load(Slab({{"bUnterBoden", 1}, {"LagerungID", 4}, {"LastTyp", 0}, {"AnfKlasse", 3}, {"HoeheWasser", 2.0}}));
    CLitoSysGrid& s = sys().m_sysGrid;
    CLitoSysNachGrid& n = sys().m_nachGrid;
    CLitoLastDlgGrid& l = loads();
    using G = CLitoSysGrid;
    using N = CLitoSysNachGrid;
    using L = CLitoLastDlgGrid;
    const Case slab[] = {
        {"water", &sys().m_anfGrid, CLitoSysAnfGrid::kRowWasser, &R::HoeheWasser},
        {"h", &s, G::kPlattenDicke, &R::PlattenDicke},
        {"L", &s, G::kPlattenLaenge, &R::PlattenLaenge},
        {"mu", &s, G::kReibung, &R::Reibung},
        {"cnom", &s, G::kSlabCnom, &R::cnom},
        {"d1", &s, G::kSlabDeckung, &R::deckung},
        {"zul wk", &s, G::kSlabZulwk, &R::zulwk},
        {"wk", &s, G::kSlabWk, &R::wk},
        {"B", &n, N::kBreite, &R::PlattenBreite},
        {"dT", &n, N::kDeltaT, &R::UnterDeltaT},
        {"Es", &n, N::kEs, &R::UnterBodenEs},
        {"hu", &n, N::kUnterBetonHoehe, &R::UnterBetonHoehe},
        {"g", &l, L::kLastG, &R::LastG},
        {"p", &l, L::kLastP, &R::LastP},
        {"pressure", &l, L::kPress, &R::Press},
        {"kzt slab", &l, L::kSlabKzt, &R::kzt},
    };
    for (const Case& c : slab) check(c);
    EXPECT_NE(sys().m_anfGrid.CheckTypedValue(CLitoSysAnfGrid::kRowWasser, 1, "150")
                  .find("Höhe Wassersäule: \"150\""),
              std::string::npos);
    EXPECT_EQ(sys().m_anfGrid.CheckTypedValue(CLitoSysAnfGrid::kRowWasser, 1, "-5"), "");

    Load(Wall({}));
    const Case wall[] = {
        {"d", &s, G::kWandDicke, &R::WandDicke},
        {"L wall", &s, G::kWandLaenge, &R::WandLaenge},
        {"H", &s, G::kWandHoehe, &R::WandHoehe},
        {"cnom wall", &s, G::kWallCnom, &R::cnom},
        {"d1 wall", &s, G::kWallDeckung, &R::deckung},
        {"zul wk wall", &s, G::kWallZulwk, &R::zulwk},
        {"wk wall", &s, G::kWallWk, &R::wk},
        {"slab temperature", &l, L::kTempPlatte, &R::TempPlatte},
        {"concrete temperature", &l, L::kTempBeton, &R::TempBeton},
        {"kzt wall", &l, L::kWallKzt, &R::kzt},
        {"cement", &sys().m_mateGrid, CLitoSysMateGrid::kRowZementgehalt, &R::Zement},
    };
    for (const Case& c : wall) check(c);
}
