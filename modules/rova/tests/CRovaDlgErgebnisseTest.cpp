// The results page hosted in a plain window that plays the main dialog's
// part: its tree by the collectives' check switches, and the result text of
// a selected leaf, built from the template of the check kind, design code
// and section mode. The expected texts are written out from the templates
// as the page is to show them.
#include "rova/CRovaDlgErgebnisse.h"

#include <gtest/gtest.h>

#include <map>

#include "frame/CProgDB.h"
#include "frame/CalcOutcome.h"
#include "rova/CRovaData.h"
#include "rovacalc/tests/RovaTestPositions.h"
#include "windowhelpers/TreePath.h"
#include "win/msgbox.h"

namespace {

using rova_test::Collective;
const std::string kLine(78, '-');

CRovaData::RovaErg Record(int number) {
    CRovaData::RovaErg e;
    e.m_Nummer = number;
    e.m_Eps1b = -3.5;
    e.m_Eps2b = 0.25;
    e.m_Eps2s = 12.0;
    e.m_HebelZ = 41.5;
    e.m_HebelB0 = 30.0;
    e.m_MaxSigB = 1.5;
    e.m_MinSigB = -17.25;
    e.m_MaxSigS = 310.0;
    e.m_MinSigS = -20.0;
    return e;
}

class CRovaDlgErgebnisseTest : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 1000, 400), "Pos 1", WS_VISIBLE));
        rova_test::Rectangle(data);
        data.rec.ein.m_RovaLastdaten = {Collective(1, 0, "A", {}, {1, 1, 0, 0, 0, 0}),
                                        Collective(2, 3, "B", {}, {0, 0, 0, 0, 0, 1})};
    }
    void TearDown() override {
        if (page.m_hWnd) page.DestroyWindow();
        win::test::Reset();
    }
    void Open() {
        page.AttachData(&data);
        ASSERT_TRUE(page.Create(CRovaDlgErgebnisse::IDD, &host));
        page.ShowWindow(SW_SHOW);
        page.UpdatePage(FALSE);
    }
    std::string Shown() { return page.GetDlgItem(CRovaDlgErgebnisse::kText)->GetWindowText(); }
    // The text the page builds for a record under the data's code and mode.
    std::string Text(const CRovaData::RovaErg& e) {
        data.rec.erg.m_Nachweis = {e};
        page.FormatResult(e.m_Nummer);
        return page.m_strErgebnis;
    }

    CWnd host;
    CRovaData data;
    CRovaDlgErgebnisse page;
};

struct Item {
    std::string text;
    DWORD_PTR data;
    std::vector<Item> children;
    bool operator==(const Item& o) const { return text == o.text && data == o.data && children == o.children; }
};

std::vector<Item> Items(CTreeCtrl& tree, HTREEITEM parent) {
    std::vector<Item> out;
    for (HTREEITEM i = parent ? tree.GetChildItem(parent) : tree.GetRootItem(); i; i = tree.GetNextSiblingItem(i))
        out.push_back({tree.GetItemText(i), tree.GetItemData(i), Items(tree, i)});
    return out;
}

}  // namespace

// Two collectives, the first with M+N and V+T, the second (Ed,frequ) with
// the crack check: leaves 101, 102 and 206 under their nodes. A group-1
// collective reads "Ed A"; a collective of an unknown kind gets a node of
// its own named by its number; one without checks gets none.
TEST_F(CRovaDlgErgebnisseTest, TreeFollowsTheCheckSwitches) {
    data.rec.ein.m_RovaLastdaten.push_back(Collective(3, 1, "C", {}, {0, 0, 1, 0, 0, 0}));
    data.rec.ein.m_RovaLastdaten.push_back(Collective(4, 9, "D", {}, {1, 0, 0, 0, 0, 0}));
    data.rec.ein.m_RovaLastdaten.push_back(Collective(5, 0, "E", {}, {0, 0, 0, 0, 0, 0}));
    Open();
    const std::vector<Item> expected = {
        {"LK[1] Ed ", 0, {{"Bruchsicherheit (M+N)", 101, {}}, {"Schubnachweis (Q+T)", 102, {}}}},
        {"LK[2] Ed,frequ ", 0, {{"Rissnachweis", 206, {}}}},
        {"LK[3] Ed A ", 0, {{"Bemessung", 303, {}}}},
        {"LK[4] ", 0, {{"Bruchsicherheit (M+N)", 401, {}}}},
    };
    const std::vector<Item> items = Items(page.m_tree, nullptr);
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i].text, expected[i].text);
        EXPECT_TRUE(items[i] == expected[i]);
    }
}

// Selecting a leaf shows its text with CR LF line ends; a collective's node
// shows nothing new; leaving and coming back shows a single blank.
TEST_F(CRovaDlgErgebnisseTest, SelectedLeafShowsItsText) {
    data.rec.erg.m_Nachweis = {Record(101)};
    Open();
    EXPECT_EQ(Shown(), " ");
    HTREEITEM leaf = nullptr;
    ASSERT_TRUE(TreeFindItem(leaf, nullptr, "LK[1] Ed \\Bruchsicherheit (M+N)", &page.m_tree, FALSE));
    ASSERT_NE(leaf, nullptr);
    page.m_tree.SelectItem(leaf);
    page.OnSelChanged();
    EXPECT_EQ(page.m_strPath, "LK[1] Ed \\Bruchsicherheit (M+N)");
    EXPECT_EQ(Shown().substr(0, 23), "Bruchsicherheit (M+N)\r\n");
    EXPECT_EQ(Shown().find("\r\neps 1,b \t= -3.500 mm/m\r\n"), 22u + kLine.size() + 1);
    EXPECT_GT(page.m_nTabStop, 0);
    page.UpdatePage(TRUE);
    page.UpdatePage(FALSE);
    EXPECT_EQ(Shown(), " ");
    EXPECT_EQ(page.m_strErgebnis, " ");
}

// The whole text of the ultimate limit state check (template T1) with its
// nine values in order.
TEST_F(CRovaDlgErgebnisseTest, UltimateLimitStateText) {
    Open();
    CRovaData::RovaErg e = Record(101);
    e.m_Nu = -250.0;
    e.m_Myu = 310.25;
    e.m_Mzu = 0.0;
    e.m_BruchSicherheit = 1.75;
    EXPECT_EQ(Text(e), "Bruchsicherheit (M+N)\n" + kLine +
                           "\neps 1,b \t= -3.500 mm/m\neps 2,b \t=0.250 mm/m\neps 2,s \t= 12.000 mm/m\nz \t\t= 41.500 "
                           "cm\nb0 \t\t= 30.000cm\nNu \t\t= -250.000 kN\nMyu \t= 310.250 kNm\nMzu \t= 0.000kNm\nnue "
                           "\t= 1.750\n");
}

// The shear text by design code, lever arm and check type: with z < 0 the
// stirrups are "nicht berechnet" and the torsion lines follow for type 0;
// SIA 262 has its own; plates by SIA 262 show taucd.
TEST_F(CRovaDlgErgebnisseTest, ShearTextByCodeAndLeverArm) {
    Open();
    CRovaData::RovaErg e = Record(102);
    e.m_Schub_Vrct = 85.0;
    e.m_Schub_Vrdmax = 420.0;
    e.m_Schub_Alfa = 1.2;
    e.m_Schub_Fyd = 435.0;
    e.m_Schub_Asw = 3.35;
    e.m_Schub_Trdmax = 7.0;
    e.m_Schub_Aswb = 8.0;
    e.m_Schub_Aswl = 9.0;
    e.m_Schub_Vrdc = 95.0;
    const std::string torsion =
        " \n2.Bemessung für Torsion\n" + kLine + "\nTrdmax \t\t= 7.00 kN\nasw \t\t= 8.00 cm²/m\nasl \t\t\t= 9.00 cm²/m";
    struct Case {
        DesignCode norm;
        int typ;
        double z;
        int plate;
        std::string contains, ends;
    };
    const Case cases[] = {
        {DesignCode::Din1045_1, 0, -2.0, 0, "asw \t\t= nicht berechnet da z<0\n", torsion},
        {DesignCode::Din1045_1, 1, -2.0, 0, "cot theta \t= 1.20 ", "asw \t\t= nicht berechnet da z<0\n"},
        {DesignCode::Ec2, 0, 41.5, 0, "VRd,ct \t\t= 85.00 kN\nVRd,max \t= 420.00 kN\n", "asw \t\t= 3.35 cm²/m\n" + torsion},
        {DesignCode::Ec2De, 1, 41.5, 0, "f,yd \t\t\t= 435.00 MN/m²\n", "asw \t\t= 3.35 cm²/m\n"},
        {DesignCode::Sia262, 1, -2.0, 0, "V,Rd \t\t= 85.00 kN\nV,d \t\t\t= 95.00 kN\n",
         "V,Rdt \t\t= 85.00 kN\nV,di \t\t= 7.00 kN\nasw \t\t= 8.00 cm²/m"},
        {DesignCode::Sia262, 0, 1.0, 1, "taucd \t= 85.00 MN/m²\n", "as,vl \t= 0.00 cm²/m\n"},
        {DesignCode::Ec2, 0, 1.0, 1, "Vrct \t= 85.00 kN/m\n", "as,vl \t= 0.00 cm²/m\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contains);
        data.rec.ein.m_Norm = c.norm;
        data.rec.ein.m_SchubNachweisTyp = c.typ;
        data.rec.ein.m_Flaebem = c.plate;
        e.m_HebelZ = c.z;
        const std::string text = Text(e);
        EXPECT_NE(text.find(c.contains), std::string::npos) << text;
        ASSERT_GE(text.size(), c.ends.size());
        EXPECT_EQ(text.substr(text.size() - c.ends.size()), c.ends);
    }
}

// The design text's group lines: a factor above 1 says the bars fall short,
// one up to 1 (1.0 included) that they suffice, 0 gives no line. A group
// short of its bars says so only beside a design that does not hold (its
// leaf crossed); where the design holds (ticked) it raised the bars, and
// the line says so as the report does.
TEST_F(CRovaDlgErgebnisseTest, DesignGroupLines) {
    data.rec.ein.m_RovaLastdaten[0] = Collective(1, 0, "A", {}, {0, 0, 1, 0, 0, 0});
    Open();
    struct Case {
        double f1, f2;
        bool fails;
        std::string lines;
    };
    const Case cases[] = {
        {1.0, 0.0, false, "vorh As > erf As in Gruppe 1\nFaktor = 1.00\nerf. As = 4.50 cm²\n"},
        {1.0, 0.0, true, "vorh As > erf As in Gruppe 1\nFaktor = 1.00\nerf. As = 4.50 cm²\n"},
        {1.25, 0.5, true,
         "vorh As < erf As in Gruppe 1\nFaktor = 1.25\nerf. As = 4.50 cm²\nvorh As > erf As in Gruppe 2\nFaktor = "
         "0.50\nerf. As = 2.00 cm²\n"},
        {1.25, 0.5, false,
         "Bewehrung bemessen in Gruppe 1 (vorh As wird auf erf As erhöht)\nFaktor = 1.25\nerf. As = 4.50 "
         "cm²\nvorh As > erf As in Gruppe 2\nFaktor = 0.50\nerf. As = 2.00 cm²\n"},
        {0.0, 2.0, true, "vorh As < erf As in Gruppe 2\nFaktor = 2.00\nerf. As = 2.00 cm²\n"},
        {0.0, 2.0, false,
         "Bewehrung bemessen in Gruppe 2 (vorh As wird auf erf As erhöht)\nFaktor = 2.00\nerf. As = 2.00 cm²\n"},
    };
    const std::string head = "Bemessung\n" + kLine +
                             "\neps 1,b \t= -3.500 mm/m\neps 2,b \t=0.250 mm/m\neps 2,s \t= 12.000 mm/m\nz \t\t= "
                             "41.500 cm\nb0 \t\t= 30.000cm\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.f1 << " " << c.f2 << (c.fails ? " fails" : " holds"));
        const QVDOMHANDLE doc = QVDOM_CreateDoc("");
        QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "result");
        if (c.fails)
            StoreUnsatisfiedChecks(QVDOM_GetRootElement(doc), {{"Bemessung für LastKollektiv 1: nicht erfüllt", "103"}});
        data.m_hDoc = doc;
        CRovaData::RovaErg e = Record(103);
        e.m_G1bwfk = c.f1;
        e.m_G1erfAs = 4.5;
        e.m_G2bwfk = c.f2;
        e.m_G2erfAs = 2.0;
        EXPECT_EQ(Text(e), head + c.lines);
        // The leaf beside the text: a shortfall never stands beside a tick.
        EXPECT_EQ(CRovaDlgErgebnisse::LeafIcon(data, 103), c.fails ? kIconNotMet : kIconCheck);
        data.m_hDoc = 0;
        QVDOM_CloseDoc(doc);
    }
}

// SIA 262 crack check by "m_Riss_AsRand": 0.5 bottom spacing only, 1.5 and
// 2.0 top only, 2.5 both; the other codes show bar size, spacing and As.
TEST_F(CRovaDlgErgebnisseTest, CrackTextByEdgeReinforcement) {
    Open();
    struct Case {
        DesignCode norm;
        double asRand;
        std::string ends;
    };
    const Case cases[] = {
        {DesignCode::Sia262, 0.5, "min. Sig. S \t= -20.00 MN/m²\nabst unten \t= 150 mm"},
        {DesignCode::Sia262, 1.5, "min. Sig. S \t= -20.00 MN/m²\nabst oben \t= 150 mm"},
        {DesignCode::Sia262, 2.0, "min. Sig. S \t= -20.00 MN/m²\nabst oben \t= 150 mm"},
        {DesignCode::Sia262, 2.5, "min. Sig. S \t= -20.00 MN/m²\nabst unten \t= 200 mm\nabst oben \t= 150 mm"},
        {DesignCode::Ec2, 2.5, "max. ds \t\t= 16 mm\nmax. abst. \t= 150 mm\nAs \t\t\t= 3.14 cm²"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asRand);
        data.rec.ein.m_Norm = c.norm;
        CRovaData::RovaErg e = Record(206);
        e.m_Riss_AsRand = c.asRand;
        e.m_Riss_D = 150;
        e.m_Riss_Fy = 200;
        e.m_Riss_Alfa = 16;
        e.m_Riss_Asmin = 3.14;
        const std::string text = Text(e);
        ASSERT_GE(text.size(), c.ends.size());
        EXPECT_EQ(text.substr(text.size() - c.ends.size()), c.ends);
        EXPECT_EQ(text.rfind("Rissnachweis\n", 0), 0u);
    }
}

// No text is carried over from another leaf: a missing record, a design
// code the module does not know and a number that names no check kind each
// show an empty text.
TEST_F(CRovaDlgErgebnisseTest, LeafWithoutTemplateShowsNothing) {
    data.rec.erg.m_Nachweis = {Record(101), Record(202)};
    Open();
    page.ShowResult(101);
    EXPECT_FALSE(Shown().empty());
    page.ShowResult(102);  // no record
    EXPECT_EQ(Shown(), "");
    page.ShowResult(101);
    data.rec.ein.m_Norm = RovaCodeOf(7);
    page.ShowResult(202);
    EXPECT_EQ(Shown(), "");
    data.rec.ein.m_Norm = DesignCode::Ec2;
    page.ShowResult(101);
    page.ShowResult(107);
    EXPECT_EQ(Shown(), "");
}

// The filler writes each floating conversion with the next value and leaves
// whatever else stands in a (translated) template alone.
TEST(FillRovaTemplate, FillsFloatConversionsOnly) {
    EXPECT_EQ(FillRovaTemplate("a %.2lf b %.0lf c", {1.234, 15.6}), "a 1.23 b 16 c");
    EXPECT_EQ(FillRovaTemplate("%s %d %.1lf%%", {2.25}), "%s %d 2.2%");
    EXPECT_EQ(FillRovaTemplate("%.3lf %.3lf", {1.0}), "1.000 %.3lf");
}

// Each leaf's icon is the verdict the calculation stored for its record: the
// second check of the first collective does not hold, the first does; the
// crack check of the second has no record (not made), so it is never ticked;
// each collective's node carries the worst mark of its leaves.
TEST_F(CRovaDlgErgebnisseTest, EachLeafShowsTheStoredVerdictOfItsRecord) {
    const QVDOMHANDLE doc = QVDOM_CreateDoc("");
    QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "result");
    StoreUnsatisfiedChecks(QVDOM_GetRootElement(doc),
                           {{"Schubnachweis für LastKollektiv 1: nicht erfüllt", "102"}});
    data.m_hDoc = doc;
    data.rec.erg.m_Nachweis = {Record(101), Record(102)};
    const ResultTree tree = CRovaDlgErgebnisse::BuildResultTree(data);
    std::map<std::int32_t, int> icons;
    for (const ResultEntry& e : tree.m_entries) icons[e.id] = e.icon;
    EXPECT_EQ(icons[101], kIconCheck);
    EXPECT_EQ(icons[102], kIconNotMet);
    EXPECT_EQ(icons[206], kIconNotMade);
    // The page's tree shows them: its leaves carry the pictures of the icons.
    Open();
    HTREEITEM leaf = nullptr;
    ASSERT_TRUE(TreeFindItem(leaf, nullptr, "LK[1] Ed \\Schubnachweis (Q+T)", &page.m_tree, FALSE));
    int image = -1, selected = -1;
    ASSERT_TRUE(page.m_tree.GetItemImage(leaf, image, selected));
    EXPECT_EQ(image, g_ProgDB.GetIconIndex(kIconNotMet));
    // Each collective's node carries the worst mark below it, so that the
    // tree collapsed to its collectives never looks clean.
    const struct {
        const char* node;
        int icon;
    } nodes[] = {{"LK[1] Ed ", kIconNotMet}, {"LK[2] Ed,frequ ", kIconNotMade}};
    for (const auto& n : nodes) {
        SCOPED_TRACE(n.node);
        HTREEITEM item = nullptr;
        ASSERT_TRUE(TreeFindItem(item, nullptr, n.node, &page.m_tree, FALSE));
        ASSERT_TRUE(page.m_tree.GetItemImage(item, image, selected));
        EXPECT_EQ(image, g_ProgDB.GetIconIndex(n.icon));
    }
    data.m_hDoc = 0;
    QVDOM_CloseDoc(doc);
}
