// Popup menus from item paths: submenus per level, first item wins, the
// chosen command or 0 when dismissed.
#include "windowhelpers/CMenuCreator.h"

#include <gtest/gtest.h>

#include "win/CMenu.h"
#include "win/Input.h"
#include "win/winuser.h"

namespace {

// One menu entry cut down to the compared fields. Children is only a count, so each deeper level
// needs its own Level call.
struct Shown {
    std::string text;
    UINT id;
    UINT flags;
    size_t children;
};

// Masks the flags down to separator and checked, so any other bit in an entry cannot fail a
// comparison.
std::vector<Shown> Level(const std::vector<win::MenuEntry>& entries) {
    std::vector<Shown> out;
    for (const auto& e : entries) out.push_back({e.text, e.id, e.flags & (MF_SEPARATOR | MF_CHECKED), e.children.size()});
    return out;
}

// Comparing two vectors of Shown needs this operator, which is found because it stands in the same
// namespace as the type.
bool operator==(const Shown& a, const Shown& b) {
    return a.text == b.text && a.id == b.id && a.flags == b.flags && a.children == b.children;
}

class CMenuCreatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        ASSERT_TRUE(owner.CreateWnd(nullptr, 0, CRect(0, 0, 200, 200), "Owner", WS_VISIBLE));
    }
    void TearDown() override { win::test::Reset(); }
    CWnd owner;
};

}  // namespace

TEST_F(CMenuCreatorTest, BuildsSubmenusFromPathsInTheOrderFirstAdded) {
    CMenuCreator menu;
    menu.AddItem("Lasten\\Eigengewicht", 1, FALSE, FALSE);
    menu.AddItem("Anzeigen", 2, FALSE, TRUE);
    menu.AddItem("Lasten\\Verkehr", 3, FALSE, FALSE);
    menu.AddItem("Lasten\\Eigengewicht", 4, FALSE, TRUE);  // same path: the first stays
    menu.AddItem("Sep", 5, TRUE, FALSE);
    menu.AddItem("Sep", 6, TRUE, FALSE);                   // one separator per text
    menu.AddItem("", 7, FALSE, FALSE);                     // nothing
    menu.AddItem("Lasten\\Wind\\Sog", 8, FALSE, FALSE);

    // The answer is scripted before TrackMenu, which returns the chosen command; an entry can be
    // named by its path or, as further down, by its id.
    win::test::ScriptMenuChoice("Lasten\\Wind\\Sog");
    EXPECT_EQ(menu.TrackMenu(30, 40, owner.GetSafeHwnd()), 8);
    ASSERT_EQ(win::test::MenuLog().size(), 1u);
    const win::test::TrackedMenu& shown = win::test::MenuLog().back();
    EXPECT_EQ(shown.flags, TPM_RETURNCMD | TPM_NONOTIFY);
    EXPECT_EQ(shown.at.x, 30);
    EXPECT_EQ(shown.at.y, 40);
    EXPECT_EQ(shown.owner, owner.GetSafeHwnd());
    // Eight calls leave three top entries: ids 4, 6 and 7 are dropped, and 1, 3 and 8 lie below
    // Lasten. A submenu carries id 0, and a separator loses both its text and its id.
    const std::vector<Shown> top = {{"Lasten", 0, 0, 3}, {"Anzeigen", 2, MF_CHECKED, 0}, {"", 0, MF_SEPARATOR, 0}};
    EXPECT_EQ(Level(shown.items), top);
    // Eigengewicht with id 1 and no check mark shows that the later call with id 4 and a check
    // changed nothing.
    const std::vector<Shown> lasten = {{"Eigengewicht", 1, 0, 0}, {"Verkehr", 3, 0, 0}, {"Wind", 0, 0, 1}};
    EXPECT_EQ(Level(shown.items[0].children), lasten);

    // A leaf that gets an item below it becomes a submenu.
    menu.AddItem("Anzeigen\\2D", 9, FALSE, FALSE);
    win::test::ScriptMenuChoice(9);
    EXPECT_EQ(menu.TrackMenu(0, 0, owner.GetSafeHwnd()), 9);
    // Anzeigen keeps its place at index 1 when it turns into a submenu.
    EXPECT_EQ(win::test::MenuLog().back().items[1].children.size(), 1u);
}

TEST_F(CMenuCreatorTest, ADismissedMenuGivesZeroAndTheItemsStay) {
    CMenuCreator menu;
    menu.AddItem("Eins", 1, FALSE, FALSE);
    win::test::ScriptMenuDismiss();
    EXPECT_EQ(menu.TrackMenu(0, 0, owner.GetSafeHwnd()), 0);
    win::test::ScriptMenuChoice(1);
    // No item is added between the two calls, so the second menu is built from what the first one
    // left.
    EXPECT_EQ(menu.TrackMenu(0, 0, owner.GetSafeHwnd()), 1);
    EXPECT_EQ(menu.Entries().size(), 1u);
}
