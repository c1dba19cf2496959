// The stairs data and the results in its position document: reading a
// position fills the result tree, a position without results empties it, and
// the tree goes with resets and copies of the data.
#include <gtest/gtest.h>

#include <memory>

#include "ResultTreeDump.h"
#include "StovTestPositions.h"
#include "windowhelpers/TreePath.h"
#include "stov/CStovData.h"
#include "stov/StovText.h"
#include "dialogkit/CCommonResultsDlg.h"
#include "win/msgbox.h"

using namespace stov_test;

namespace {

// One flight and one landing with a few results, and the frame's attributes.
const char* const kResult = R"(<result abbruch="0" message="Berechnung beendet" nNode="0" nElem="0">
    <lauf><laufgruppe bezeichnung="Lauf 1"><biegung><feld as1="5.5" as2="0"/></biegung></laufgruppe></lauf>
    <podest><podestgruppe bezeichnung="Podest 1"><biegung><mit_lauf as1="3" as2="1"/></biegung>
    </podestgruppe></podest></result>)";

// The fixture position with the result element added under its root.
std::string positionWithResult(const std::string& result) {
    const QVDOMHANDLE doc = MakePosition(FullPosition());
    std::string xml = QVDOM_ToXml(doc);
    QVDOM_CloseDoc(doc);
    const std::size_t end = xml.rfind("</root>");
    return xml.substr(0, end) + result + xml.substr(end);
}

}  // namespace

TEST(CStovDataResults, ReadingAPositionFillsTheResultTree) {
    win::test::ResetMessageBoxes();
    const XmlDoc doc(positionWithResult(kResult));
    ASSERT_NE(doc.doc(), 0);
    auto data = std::make_unique<CStovData>();
    data->m_hDoc = doc.doc();
    data->ReadData(doc.doc());

    EXPECT_EQ(data->m_resultMessage, "Berechnung beendet");  // the frame's part of "result"
    const StovResultTree& tree = data->m_resultTree;
    ASSERT_EQ(tree.m_laufResults.size(), 1u);
    ASSERT_EQ(tree.m_podeResults.size(), 1u);
    EXPECT_EQ(tree.m_laufResults[0].feld_as1, 5.5);
    EXPECT_TRUE(tree.m_podeResults[0].bMitLauf);
    ASSERT_EQ(tree.m_entries.size(), 8u);
    EXPECT_EQ(tree.m_entries[3].path, "Läufe\\Lauf 1\\Biegebewehrung\\Feld");
    EXPECT_EQ(tree.m_entries.back().path, "Podeste\\Podest 1\\Biegebewehrung\\mit Lauf");
    // The input was read as well.
    EXPECT_EQ(data->m_lauf.size(), 2u);

    // A copy carries the tree; a reset empties it.
    CStovData copy;
    copy = *data;
    EXPECT_EQ(DumpResultTree(copy.m_resultTree), DumpResultTree(tree));
    data->Reset();
    EXPECT_TRUE(data->m_resultTree.m_entries.empty());
    EXPECT_TRUE(data->m_resultTree.m_laufResults.empty() && data->m_resultTree.m_podeResults.empty());
    EXPECT_EQ(copy.m_resultTree.m_entries.size(), 8u);
}

TEST(CStovDataResults, ResultsReadAgainReplaceTheTree) {
    win::test::ResetMessageBoxes();
    const XmlDoc with(positionWithResult(kResult));
    const XmlDoc without(positionWithResult(""));
    CStovData data;
    data.ReadResults(with.doc());
    ASSERT_EQ(data.m_resultTree.m_entries.size(), 8u);
    // As after a calculation that left no result element: nothing remains.
    data.ReadResults(without.doc());
    EXPECT_TRUE(data.m_resultTree.m_entries.empty());
    EXPECT_TRUE(data.m_resultTree.m_laufResults.empty());
    EXPECT_EQ(data.m_resultMessage, "");
    // No document at all leaves an empty tree too.
    data.ReadResults(with.doc());
    data.ReadResults(0);
    EXPECT_TRUE(data.m_resultTree.m_entries.empty());
}

// The results page on the stairs data: it shows the data's result tree,
// hands a chosen check to the data as its current result and the entry's
// tip to the routine the host registered with the module.
TEST(CStovDataResults, TheResultsPageShowsTheTreeAndTellsTheData) {
    win::test::Reset();
    win::test::ResetMessageBoxes();
    const XmlDoc doc(positionWithResult(kResult));
    CStovData data;
    data.ReadResults(doc.doc());
    {
        CWnd host;
        ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 1400, 400), "Treppe", WS_VISIBLE));
        CCommonResultsDlg page;
        page.AttachData(&data);
        page.SetResultTree(&data.m_resultTree);
        page.SetShowTip(&g_showRtfTip);
        ASSERT_TRUE(page.Create(&host));
        static std::vector<std::string> tips;
        tips.clear();
        g_showRtfTip = [](const char* file) { tips.emplace_back(file); };
        page.FillTree(TRUE);
        EXPECT_EQ(page.m_tree.GetCount(), 8u);
        EXPECT_EQ(data.m_nCurResult, MakeResultId(0x10, 0, 0));
        HTREEITEM item = nullptr;
        ASSERT_TRUE(TreeFindItem(item, nullptr, "Podeste\\Podest 1\\Biegebewehrung\\mit Lauf", &page.m_tree, FALSE));
        page.m_tree.SelectItem(item);
        EXPECT_EQ(data.m_nCurResult, MakeResultId(0x21, 4, 0));
        EXPECT_EQ(page.m_list.GetItemText(0, 1), "3.00 cm²/m");
        EXPECT_EQ(tips.size(), 2u);
        g_showRtfTip = nullptr;
    }
    win::test::Reset();
}
