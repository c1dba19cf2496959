// The results page as a user works it: the page sits in a main dialog beside
// the preview's result control; the test clicks tree items and the button and
// reads the tree, the value list, the texts and what the data object and the
// host were told.
#include "dialogkit/CCommonResultsDlg.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "PictureFolder.h"
#include "ResultTreeDump.h"
#include "ScopedEnv.h"
#include "TempDir.h"
#include "basedata/CBaseData.h"
#include "frame/CProgDB.h"
#include "graph2d/Control.h"
#include "graphics/CQuorvis2D.h"
#include "windowhelpers/TreePath.h"
#include "lingora/lingora.h"
#include "stov/StovResultTree.h"
#include "win/Input.h"
#include "win/Screen.h"

namespace {

// A data object that notes what the page asks of it.
class CPageData : public CBaseData {
public:
    bool CheckInput(std::vector<std::string>&, int) override { return true; }
    void Redraw(int) override { log.push_back("Redraw"); }
    void Draw2D(int) override { log.push_back("Draw2D"); }
    void Draw3D(int) override { log.push_back("Draw3D"); }
    void BeforeCreateOutput() override { log.push_back("BeforeCreateOutput"); }
    // As a calculation does, the output changes the current result.
    void OpenOutput() override {
        log.push_back("OpenOutput " + std::to_string(m_nCurResult));
        m_nCurResult = 4711;
    }
    std::vector<std::string> log;
};

const std::vector<std::string> kRedraw = {"Redraw", "Draw2D", "Draw3D"};

std::vector<std::string> g_tips;
void noteTip(const char* file) { g_tips.emplace_back(file); }

ResultEntry entry(std::int32_t id, std::string path, int icon, std::vector<ResultRow> rows = {},
                  std::string tip = "") {
    ResultEntry e;
    e.id = id;
    e.path = std::move(path);
    e.icon = icon;
    e.rows = std::move(rows);
    e.tip = std::move(tip);
    return e;
}

std::string hex(DWORD_PTR v) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(v));
    return text;
}

class ResultsPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        g_tips.clear();
        ASSERT_TRUE(m_host.CreateWnd(nullptr, 0, CRect(0, 0, 1400, 500), "Treppe", WS_VISIBLE));
        ASSERT_TRUE(m_graph.Create("", "", WS_CHILD | WS_VISIBLE, CRect(0, 300, 400, 500), &m_host, 25512));
        // The main dialog gives every page its data through the page base.
        ASSERT_TRUE(m_page.IsKindOf(RUNTIME_CLASS(CDlgBase)));
        static_cast<CDlgBase&>(m_page).AttachData(&m_data);
        m_page.SetResultTree(&m_results);
        m_page.SetResultGraph(&m_graph);
        m_page.SetShowTip(&m_tipRoutine);
        m_page.SetFollowSelection(TRUE);
        ASSERT_TRUE(m_page.Create(&m_host));
        m_page.ShowWindow(SW_SHOW);
    }
    void TearDown() override { win::test::Reset(); }

    // Reads the position's result element into the result tree.
    void readResults(const std::string& xml) {
        const stov_test::XmlDoc doc(xml);
        m_results.ReadStovResults(doc.root());
    }

    HTREEITEM itemAt(const std::string& path) {
        HTREEITEM item = nullptr;
        EXPECT_TRUE(TreeFindItem(item, nullptr, path, &m_page.m_tree, FALSE)) << path;
        return item;
    }
    // Clicks the item of the path as a user would.
    void click(const std::string& path) {
        const HTREEITEM item = itemAt(path);
        ASSERT_NE(item, nullptr);
        m_page.m_tree.EnsureVisible(item);
        CRect r;
        ASSERT_TRUE(m_page.m_tree.GetItemRect(item, &r, TRUE));
        win::test::Click(m_page.m_tree.m_hWnd, CPoint(r.right - 4, r.CenterPoint().y));
        ASSERT_EQ(m_page.m_tree.GetSelectedItem(), item) << path;
    }
    std::string selectedPath() {
        std::string path;
        TreeGetItemPath(path, m_page.m_tree.GetSelectedItem(), &m_page.m_tree);
        return path;
    }
    // The tree control in pre-order: path, data, image, bold, expanded.
    std::vector<std::string> treeItems() {
        std::vector<HTREEITEM> items;
        TreeCollectItems(nullptr, &m_page.m_tree, items, TRUE);
        std::vector<std::string> out;
        for (HTREEITEM i : items) {
            std::string path;
            TreeGetItemPath(path, i, &m_page.m_tree);
            int image = 0, selected = 0;
            m_page.m_tree.GetItemImage(i, image, selected);
            TVITEM state;
            state.mask = TVIF_STATE;
            state.hItem = i;
            state.stateMask = TVIS_BOLD;
            m_page.m_tree.GetItem(&state);
            out.push_back(path + " " + hex(m_page.m_tree.GetItemData(i)) + " " + std::to_string(image) +
                          (selected == image ? "" : "/" + std::to_string(selected)) +
                          ((state.state & TVIS_BOLD) ? " bold" : "") +
                          (m_page.m_tree.GetItemState(i, TVIS_EXPANDED) ? " open" : ""));
        }
        return out;
    }
    std::vector<std::string> headings() {
        std::vector<std::string> out;
        for (int c = 0; c < m_page.m_list.GetColumnCount(); ++c) {
            char text[64];
            LVCOLUMN col;
            col.mask = LVCF_TEXT | LVCF_WIDTH;
            col.pszText = text;
            col.cchTextMax = sizeof text;
            m_page.m_list.GetColumn(c, &col);
            out.push_back(std::string(text) + " " + std::to_string(col.cx));
        }
        return out;
    }
    std::vector<std::string> listRows() {
        std::vector<std::string> out;
        for (int i = 0; i < m_page.m_list.GetItemCount(); ++i) {
            std::string row;
            for (int c = 0; c < m_page.m_list.GetColumnCount(); ++c)
                row += (c ? " | " : "") + m_page.m_list.GetItemText(i, c);
            out.push_back(row);
        }
        return out;
    }
    std::string text(int id) { return m_page.GetDlgItemText(id); }
    bool visible(int id) { return m_page.GetDlgItem(id)->IsWindowVisible() != 0; }
    int image(int iconId) { return g_ProgDB.GetIconIndex(iconId); }
    std::string img(int iconId) { return std::to_string(image(iconId)); }

    CWnd m_host;
    CQuorvis2D m_graph;
    CPageData m_data;
    StovResultTree m_results;
    TYPE_SHOWRTFTIP m_tipRoutine = &noteTip;
    CCommonResultsDlg m_page;
};

// One flight with bending, supports and shear, and one landing, as the
// calculation writes them.
const char* const kStairs = R"(<root><result>
    <lauf><laufgruppe bezeichnung="L1">
        <biegung><feld as1="5.237" as2="1.13"/><einspannung_unten as1="0" as2="0"/>
            <einspannung_oben as1="0" as2="0"/></biegung>
        <auflager><unten g="14.3125" q="8.75"/><oben g="13.9" q="8.1"/></auflager>
    </laufgruppe></lauf>
    <podest><podestgruppe bezeichnung="P1">
        <biegung><mit_lauf as1="3" as2="0"/><mx_rand as1="1" as2="0"/></biegung>
    </podestgruppe></podest></result></root>)";

}  // namespace

TEST_F(ResultsPageTest, AnEmptyResultTreeGivesAnEmptyTreeAndList) {
    m_page.FillTree(TRUE);
    EXPECT_EQ(m_page.m_tree.GetCount(), 0u);
    EXPECT_EQ(m_page.m_tree.GetSelectedItem(), nullptr);
    EXPECT_EQ(m_page.m_list.GetItemCount(), 0);
    EXPECT_EQ(m_page.m_list.GetColumnCount(), 0);
    EXPECT_EQ(text(CCommonResultsDlg::kPath), "");
    EXPECT_EQ(m_data.m_nCurResult, -1);
    EXPECT_TRUE(m_data.log.empty());
    // The page's fixed parts: the button's text, the hidden ones.
    EXPECT_EQ(text(CCommonResultsDlg::kCreateDocument), "Ergebnisdokument erzeugen");
    EXPECT_TRUE(visible(CCommonResultsDlg::kCreateDocument));
    EXPECT_FALSE(visible(CCommonResultsDlg::kSinglePoints));
    EXPECT_FALSE(visible(CCommonResultsDlg::kMessage));
    EXPECT_EQ(m_page.m_tree.GetBkColor(), 0xFFFFFFu);
}

// The stairs tree on the page: every entry an item at its path with its id
// and icon; the headers bold and open, so that the members, which are to be
// seen, are; the first entry selected, which shows its (empty) rows and makes
// it the current result.
TEST_F(ResultsPageTest, TheStairsTreeFillsThePageAndItsFirstEntryIsSelected) {
    readResults(kStairs);
    m_page.FillTree(TRUE);
    EXPECT_EQ(treeItems(), (std::vector<std::string>{
                               "Läufe 0x10000000 " + img(519) + " bold open",
                               "Läufe\\L1 0x10000000 " + img(519),
                               "Läufe\\L1\\Biegebewehrung 0x11000000 " + img(519),
                               "Läufe\\L1\\Biegebewehrung\\Feld 0x11010000 " + img(520),
                               "Läufe\\L1\\Auflager 0x12000000 " + img(520),
                               "Podeste 0x20000000 " + img(519) + " bold open",
                               "Podeste\\P1 0x20000000 " + img(519),
                               // Both models' group entries share one item, which keeps the later's data.
                               "Podeste\\P1\\Biegebewehrung 0x21000000 " + img(519),
                               "Podeste\\P1\\Biegebewehrung\\mit Lauf 0x21040000 " + img(520),
                               "Podeste\\P1\\Biegebewehrung\\M.x Rand 0x21060000 " + img(520),
                           }));
    EXPECT_EQ(selectedPath(), "Läufe");
    EXPECT_EQ(m_data.m_nCurResult, 0x10000000);
    EXPECT_EQ(m_data.log, kRedraw);
    EXPECT_EQ(text(CCommonResultsDlg::kPath), "Läufe");
    EXPECT_EQ(m_page.m_list.GetColumnCount(), 0);  // an entry without rows: a list without columns

    // Without the flag the top-level items stay closed (the members are made visible all the same).
    m_page.m_tree.DeleteAllItems();
    m_page.FillTree(FALSE);
    EXPECT_TRUE(m_page.m_tree.GetItemState(itemAt("Läufe"), TVIS_EXPANDED));  // opened for the member
    EXPECT_FALSE(m_page.m_tree.GetItemState(itemAt("Läufe\\L1"), TVIS_EXPANDED));
}

TEST_F(ResultsPageTest, AFolderEntryAfterItsChecksTakesTheirFolderItem) {
    // As the corbel module adds them: the checks first, then their folder.
    m_results.AddEntry(entry(0x10001, "Konsole\\Zugband", 520, {MakeSTRVector("As", "4.02 cm²")}));
    m_results.AddEntry(entry(0x10002, "Konsole\\Druckstrebe", 520));
    m_results.AddEntry(entry(0x10000, "Konsole", 519));
    m_page.FillTree(TRUE);
    EXPECT_EQ(treeItems(), (std::vector<std::string>{"Konsole 0x00010000 " + img(519) + " bold open",
                                                     "Konsole\\Zugband 0x00010001 " + img(520),
                                                     "Konsole\\Druckstrebe 0x00010002 " + img(520)}));
    EXPECT_EQ(selectedPath(), "Konsole\\Zugband");  // the first entry's item
    EXPECT_EQ(listRows(), (std::vector<std::string>{"As | 4.02 cm²"}));
}

// Selecting a check lists its rows under "Größe" and "Wert", each with the
// check icon, shows its path, makes it the current result, redraws and
// hands its tip to the host.
TEST_F(ResultsPageTest, SelectingACheckListsItsRowsAndTellsDataAndHost) {
    readResults(kStairs);
    m_page.FillTree(TRUE);
    m_data.log.clear();
    g_tips.clear();
    click("Läufe\\L1\\Auflager");
    EXPECT_EQ(headings(), (std::vector<std::string>{"Größe 170", "Wert 150"}));
    EXPECT_EQ(listRows(), (std::vector<std::string>{"g unten | 14.31 kN/m", "q unten | 8.75 kN/m",
                                                    "g oben | 13.90 kN/m", "q oben | 8.10 kN/m"}));
    LVITEM it;
    it.mask = LVIF_IMAGE;
    it.iItem = 3;
    ASSERT_TRUE(m_page.m_list.GetItem(&it));
    EXPECT_EQ(it.iImage, image(519));
    EXPECT_EQ(text(CCommonResultsDlg::kPath), "Läufe\\L1\\Auflager");
    EXPECT_EQ(m_data.m_nCurResult, 0x12000000);
    EXPECT_EQ(m_data.log, kRedraw);
    EXPECT_EQ(g_tips, (std::vector<std::string>{""}));  // the stairs entries have no tip
    // For a person to look at: the page as the screen shows it.
    EXPECT_TRUE(win::WriteWindowPng(m_page.m_hWnd, kostra::testing::PicturePath("results_page.png")));

    // A check without rows gives a list without columns.
    click("Läufe\\L1");
    EXPECT_EQ(m_page.m_list.GetColumnCount(), 0);
    EXPECT_EQ(m_page.m_list.GetItemCount(), 0);
}

// The same code twice redraws once: the header and the first member share
// their code, as do the group entries of a landing's two models; the page
// shows the rows of the first entry with the code.
TEST_F(ResultsPageTest, TheSameCheckSelectedTwiceRedrawsOnce) {
    readResults(kStairs);
    m_page.FillTree(TRUE);
    m_data.log.clear();
    click("Läufe\\L1");  // the same code as "Läufe", selected by FillTree
    EXPECT_TRUE(m_data.log.empty());
    click("Podeste\\P1\\Biegebewehrung");
    EXPECT_EQ(m_data.log, kRedraw);
    EXPECT_EQ(listRows(), (std::vector<std::string>{"As1 mit Lauf | 3.00 cm²/m", "As2 mit Lauf | 0.00 cm²/m"}));
    click("Podeste\\P1\\Biegebewehrung\\mit Lauf");
    click("Podeste\\P1\\Biegebewehrung");
    EXPECT_EQ(m_data.log.size(), 3u * kRedraw.size());
}

TEST_F(ResultsPageTest, WithoutFollowingTheListAndTheCodeStillChange) {
    readResults(kStairs);
    m_page.FillTree(TRUE);
    m_page.SetFollowSelection(FALSE);
    m_data.log.clear();
    click("Läufe\\L1\\Biegebewehrung\\Feld");
    EXPECT_EQ(m_data.m_nCurResult, 0x11010000);
    EXPECT_EQ(listRows(), (std::vector<std::string>{"As1 Feld | 5.24 cm²/m", "As2 Feld | 1.13 cm²/m"}));
    EXPECT_TRUE(m_data.log.empty());
}

// The note text beside the list: its line breaks made CR LF, in the tree
// too; hidden while empty.
TEST_F(ResultsPageTest, TheNoteTextIsShownBesideTheListWhenThereIsOne) {
    readResults(kStairs);
    m_results.m_message = "Warnung 1\nWarnung 2{\\par \\pard}Warnung 3\r\n";
    m_page.FillTree(TRUE);
    EXPECT_TRUE(visible(CCommonResultsDlg::kMessage));
    EXPECT_EQ(text(CCommonResultsDlg::kMessage), "Warnung 1\r\nWarnung 2\r\nWarnung 3\r\n");
    EXPECT_EQ(m_results.m_message, "Warnung 1\r\nWarnung 2\r\nWarnung 3\r\n");
    click("Läufe\\L1\\Auflager");  // normalised once only
    EXPECT_EQ(text(CCommonResultsDlg::kMessage), "Warnung 1\r\nWarnung 2\r\nWarnung 3\r\n");
    m_results.m_message.clear();
    click("Läufe\\L1\\Biegebewehrung");
    EXPECT_FALSE(visible(CCommonResultsDlg::kMessage));
}

// "Ergebnisdokument erzeugen" calculates with output and keeps the selected
// check: the current result comes back and the sketches follow it again.
TEST_F(ResultsPageTest, CreatingTheDocumentKeepsTheSelection) {
    readResults(kStairs);
    m_page.FillTree(TRUE);
    click("Läufe\\L1\\Auflager");
    m_data.log.clear();
    win::test::Click(m_page.GetDlgItem(CCommonResultsDlg::kCreateDocument)->m_hWnd, CPoint(10, 10));
    EXPECT_EQ(m_data.log, (std::vector<std::string>{"BeforeCreateOutput", "OpenOutput " + std::to_string(0x12000000),
                                                    "Redraw", "Draw2D", "Draw3D"}));
    EXPECT_EQ(m_data.m_nCurResult, 0x12000000);
    EXPECT_EQ(selectedPath(), "Läufe\\L1\\Auflager");
    EXPECT_EQ(listRows().size(), 4u);

    // Nothing selected: nothing to put back, and no redraw.
    m_data.m_nCurResult = -1;
    m_data.log.clear();
    m_page.OnCreateResultDocument();
    EXPECT_EQ(m_data.log, (std::vector<std::string>{"BeforeCreateOutput", "OpenOutput -1"}));
    EXPECT_EQ(m_data.m_nCurResult, -1);
}

TEST_F(ResultsPageTest, TheHostsTipRoutineGetsTheEntrysTip) {
    m_results.AddEntry(entry(0x10000, "Konsole", 519, {}, "BralResuDlg.rtf"));
    m_results.AddEntry(entry(0x10001, "Konsole\\Zugband", 520, {MakeSTRVector("As", "1")}, "Zugband.rtf"));
    m_results.AddEntry(entry(0x10002, "Konsole\\Druckstrebe", 520));  // takes the tip before it
    m_page.FillTree(TRUE);
    click("Konsole\\Zugband");
    click("Konsole\\Druckstrebe");
    EXPECT_EQ(g_tips, (std::vector<std::string>{"BralResuDlg.rtf", "Zugband.rtf", "Zugband.rtf"}));
    // A host that registered none is not called.
    m_tipRoutine = nullptr;
    click("Konsole");
    EXPECT_EQ(g_tips.size(), 3u);
}

TEST_F(ResultsPageTest, NoResultsShowOneItemAndThePreviewsMessage) {
    readResults(kStairs);
    m_page.FillTree(TRUE);
    m_page.ShowNoResults();
    EXPECT_EQ(treeItems(), (std::vector<std::string>{"Keine Rechenergebnisse 0x00000000 0"}));
    const auto& calls = m_graph.GetControl()->Calls();
    EXPECT_NE(std::find_if(calls.begin(), calls.end(),
                           [](const std::string& c) {
                               return c.find("Es liegen keine Rechenergebnisse vor...") != std::string::npos;
                           }),
              calls.end());

    // A page without the preview's result control leaves everything as it is.
    m_page.FillTree(TRUE);
    m_page.SetResultGraph(nullptr);
    m_page.ShowNoResults();
    EXPECT_EQ(m_page.m_tree.GetCount(), 10u);
    // Without a result tree the page fills nothing and hears no selection.
    m_page.SetResultTree(nullptr);
    m_page.FillTree(TRUE);
    EXPECT_EQ(m_page.m_tree.GetCount(), 10u);
    m_data.log.clear();
    click("Läufe\\L1\\Auflager");
    EXPECT_TRUE(m_data.log.empty());
}

TEST_F(ResultsPageTest, EnterAndEscapeLeaveThePageAlone) {
    m_page.GetDlgItem(CCommonResultsDlg::kPath)->SetFocus();
    win::test::Key(VK_RETURN);
    win::test::Key(VK_ESCAPE);
    EXPECT_TRUE(::IsWindow(m_page.m_hWnd));
    EXPECT_TRUE(m_page.IsWindowVisible());
}

// The page's texts in another language: the button, the headings, the
// no-results item (module "kostra_i_common", context "CommonResultsDlg").
TEST(ResultsPageTranslation, ThePagesTextsAreTranslated) {
    win::test::Reset();
    kostra::testing::TempDir root;
    root.write("lingora/en.txt",
               "QVI Eingabe\tkostra_i_common\tCommonResultsDlg\tErgebnisdokument erzeugen\tCreate result document\n"
               "QVI Eingabe\tkostra_i_common\tCommonResultsDlg\tGröße\tQuantity\n"
               "QVI Eingabe\tkostra_i_common\tCommonResultsDlg\tWert\tValue\n"
               "QVI Eingabe\tkostra_i_common\tCommonResultsDlg\tKeine Rechenergebnisse\tNo results\n");
    kostra::testing::ScopedEnv env("KOSTRA_ROOT", root.path());
    lingora::SetLanguage("en");
    {
        CWnd host;
        ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 1400, 500), "Treppe", WS_VISIBLE));
        CQuorvis2D graph;
        ASSERT_TRUE(graph.Create("", "", WS_CHILD | WS_VISIBLE, CRect(0, 300, 400, 500), &host, 25512));
        ResultTree results;
        results.AddEntry(entry(0x10001, "Konsole", 520, {MakeSTRVector("As", "1")}));
        CCommonResultsDlg page;
        page.SetResultTree(&results);
        page.SetResultGraph(&graph);
        ASSERT_TRUE(page.Create(&host));
        EXPECT_EQ(page.GetDlgItemText(CCommonResultsDlg::kCreateDocument), "Create result document");
        page.FillTree(TRUE);
        char heading[32];
        LVCOLUMN col;
        col.mask = LVCF_TEXT;
        col.pszText = heading;
        col.cchTextMax = sizeof heading;
        ASSERT_TRUE(page.m_list.GetColumn(0, &col));
        EXPECT_STREQ(heading, "Quantity");
        ASSERT_TRUE(page.m_list.GetColumn(1, &col));
        EXPECT_STREQ(heading, "Value");
        page.ShowNoResults();
        EXPECT_EQ(page.m_tree.GetItemText(page.m_tree.GetRootItem()), "No results");
    }
    lingora::SetLanguage("de");
    win::test::Reset();
}
