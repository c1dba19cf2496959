// Tree items addressed by backslash paths: finding, inserting with the
// missing parents, paths of items, selecting, deleting, collecting.
#include "windowhelpers/TreePath.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "TempDir.h"
#include "win/Input.h"

namespace {

// Gives each test an empty tree in a host window; the host is created first because the tree needs
// it as parent.
class TreePathTest : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 400, 400), "Host", WS_VISIBLE));
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, CRect(0, 0, 300, 300), &host, 1));
    }
    void TearDown() override { win::test::Reset(); }

    // A failed insertion is reported but does not stop the test, and the caller then gets whatever
    // the call left in item, which starts as null.
    HTREEITEM insert(const std::string& path) {
        HTREEITEM item = nullptr;
        EXPECT_TRUE(TreeFindOrInsertPath(item, path, &tree));
        return item;
    }
    // Turns items into paths so that collected lists compare as text. An item without a path would
    // show up as an empty string.
    std::vector<std::string> paths(const std::vector<HTREEITEM>& items) {
        std::vector<std::string> out;
        for (HTREEITEM i : items) {
            std::string p;
            TreeGetItemPath(p, i, &tree);
            out.push_back(p);
        }
        return out;
    }

    CWnd host;
    CTreeCtrl tree;
};

}  // namespace

TEST_F(TreePathTest, InsertsMissingLevelsOnceAndFindsThemAgain) {
    const HTREEITEM r = insert("P\\Q\\R");
    ASSERT_NE(r, nullptr);
    // One item for each of the three levels, and the returned item is the deepest.
    EXPECT_EQ(tree.GetCount(), 3u);
    EXPECT_EQ(tree.GetItemText(r), "R");
    const HTREEITEM q = tree.GetParentItem(r);
    EXPECT_EQ(tree.GetItemText(q), "Q");
    EXPECT_EQ(tree.GetItemText(tree.GetParentItem(q)), "P");
    EXPECT_EQ(tree.GetParentItem(tree.GetParentItem(q)), nullptr);
    EXPECT_EQ(insert("P\\Q\\R"), r);  // found, nothing inserted
    EXPECT_EQ(tree.GetCount(), 3u);
    // P exists already, so only S is added, at the end of P's children.
    const HTREEITEM s = insert("P\\S");  // a sibling of Q after it
    EXPECT_EQ(tree.GetNextSiblingItem(q), s);
    std::string path;
    EXPECT_TRUE(TreeGetItemPath(path, r, &tree));
    EXPECT_EQ(path, "P\\Q\\R");
    // A null item fails and also empties the path, which still held the previous result.
    EXPECT_FALSE(TreeGetItemPath(path, nullptr, &tree));
    EXPECT_EQ(path, "");

    HTREEITEM item = nullptr;
    EXPECT_FALSE(TreeFindOrInsertPath(item, "", &tree));
    CTreeCtrl none;  // no window
    EXPECT_FALSE(TreeFindOrInsertPath(item, "A", &none));
    // Neither an empty path nor a tree without a window yields an item.
    EXPECT_EQ(item, nullptr);
    // New items go after the given one among their siblings.
    EXPECT_TRUE(TreeFindOrInsertPath(item, "Y", &tree, TVI_FIRST));
    EXPECT_EQ(tree.GetRootItem(), item);
    EXPECT_EQ(tree.GetItemText(tree.GetNextSiblingItem(item)), "P");
}

TEST_F(TreePathTest, FindsByTextWithOrWithoutCaseAndByData) {
    const HTREEITEM x = insert("A\\X");
    insert("B");
    HTREEITEM item = nullptr;
    EXPECT_TRUE(TreeFindItem(item, nullptr, "A\\X", &tree, FALSE));
    EXPECT_EQ(item, x);
    // B exists but has no child X. The failed search sets item to null, although it held x before.
    EXPECT_FALSE(TreeFindItem(item, nullptr, "B\\X", &tree, FALSE));
    EXPECT_EQ(item, nullptr);
    EXPECT_FALSE(TreeFindItem(item, nullptr, "a\\x", &tree, FALSE));
    EXPECT_TRUE(TreeFindItem(item, nullptr, "a\\x", &tree, TRUE));
    EXPECT_EQ(item, x);
    // Below a start item the path starts with its children.
    EXPECT_TRUE(TreeFindItem(item, tree.GetRootItem(), "X", &tree, FALSE));

    // Leading blanks go; on the first level the data matches too.
    const HTREEITEM a = tree.GetRootItem();
    // With 77 as its data, A can be found by a first level whose text does not match; the next
    // level, X, is then matched by text.
    tree.SetItemData(a, 77);
    EXPECT_TRUE(TreeFindItemByTextOrData(item, nullptr, "   A", 0, &tree, FALSE));
    EXPECT_EQ(item, a);
    EXPECT_TRUE(TreeFindItemByTextOrData(item, nullptr, "anders\\X", 77, &tree, FALSE));
    EXPECT_EQ(item, x);
    tree.SetItemData(x, 78);
    // A matches by text, but on the second level the data 78 of X does not stand in for the wrong
    // text.
    EXPECT_FALSE(TreeFindItemByTextOrData(item, nullptr, "A\\anders", 78, &tree, FALSE));  // first level only
    // A path of blanks alone is refused even though the data 77 would match A.
    EXPECT_FALSE(TreeFindItemByTextOrData(item, nullptr, "   ", 77, &tree, FALSE));

    // Of two siblings with one text only the first is followed.
    const HTREEITEM second = tree.InsertItem("A");
    // Y lies below the second A. The search goes into the first A, finds no Y there and does not
    // try the next sibling.
    tree.InsertItem("Y", second);
    EXPECT_FALSE(TreeFindItem(item, nullptr, "A\\Y", &tree, FALSE));
}

TEST_F(TreePathTest, InsertsWithDataAndImage) {
    HTREEITEM item = nullptr;
    // The leading blanks are dropped before the missing levels are made. Data and image are
    // checked on the last item, where one image number serves both the normal and the selected
    // state.
    EXPECT_TRUE(TreeInsertPathWithData(item, "  Läufe\\L1", 0x10000000, 7, &tree));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(tree.GetItemText(tree.GetRootItem()), "Läufe");
    EXPECT_EQ(tree.GetItemData(item), 0x10000000u);
    int image = 0, selected = 0;
    tree.GetItemImage(item, image, selected);
    EXPECT_EQ(image, 7);
    EXPECT_EQ(selected, 7);
}

TEST_F(TreePathTest, SelectsDeletesAndCollects) {
    insert("A\\X\\X1");
    insert("A\\Y");
    insert("B\\Z");
    HTREEITEM item = nullptr;
    EXPECT_TRUE(TreeSelectPath(item, "A\\X\\X1", &tree, FALSE));
    EXPECT_EQ(tree.GetSelectedItem(), item);
    EXPECT_TRUE(tree.GetItemState(tree.GetParentItem(item), TVIS_EXPANDED));  // made visible
    // A path not found does not keep the old selection: item becomes null and the first visible
    // item is selected.
    EXPECT_FALSE(TreeSelectPath(item, "C", &tree, FALSE));
    EXPECT_EQ(item, nullptr);
    EXPECT_EQ(tree.GetSelectedItem(), tree.GetFirstVisibleItem());

    std::vector<HTREEITEM> items;
    TreeCollectItems(nullptr, &tree, items, TRUE);
    // With TRUE each item is followed at once by everything below it.
    EXPECT_EQ(paths(items), (std::vector<std::string>{"A", "A\\X", "A\\X\\X1", "A\\Y", "B", "B\\Z"}));
    items.clear();
    TreeCollectItems(nullptr, &tree, items, FALSE);
    // With FALSE all siblings of a level come first, then the levels below each of them in turn.
    // This is not strictly level by level: A\X\X1 comes before B\Z, because A is finished before B
    // is entered.
    EXPECT_EQ(paths(items), (std::vector<std::string>{"A", "B", "A\\X", "A\\Y", "A\\X\\X1", "B\\Z"}));

    kostra::testing::TempDir dir;
    const std::string log = dir.path() + "/tree.log";
    TreeDumpToLog(&tree, log);
    std::ifstream in(log);
    std::vector<std::string> lines;
    // Each log line has a prefix that ends in "] "; only the path after it is compared.
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(line.find("] ") + 2));
    // The dump lists siblings first, like the FALSE order above, and contains neither A itself nor
    // anything of B.
    EXPECT_EQ(lines, (std::vector<std::string>{"A\\X", "A\\Y", "A\\X\\X1"}));  // below the first top-level item

    EXPECT_TRUE(TreeDeletePath("A\\X", &tree, FALSE));
    // Of the six items A\X and its child X1 are gone, so a second deletion finds nothing and
    // returns FALSE.
    EXPECT_EQ(tree.GetCount(), 4u);
    EXPECT_FALSE(TreeDeletePath("A\\X", &tree, FALSE));
}
