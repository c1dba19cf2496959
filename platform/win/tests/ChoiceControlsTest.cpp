// The file dialogs as scripts answer them, bitmap resources loaded with a
// transparent background for push buttons, the context menu of a tree and
// its scrolling sideways.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "win/CFileDialog.h"
#include "win/CTreeCtrl.h"
#include "win/Input.h"
#include "win/CWnd.h"
#include "win/LoadImage.h"

namespace {

class ChoiceControlsTest : public ::testing::Test {
protected:
    void SetUp() override { win::test::Reset(); }
    void TearDown() override { win::test::Reset(); }
};

}  // namespace

// A choice is taken as it was scripted and taken apart into its name, its
// extension and its title; Cancel, an empty choice and a dialog nobody
// answers choose nothing. The log keeps what the caller asked for.
TEST_F(ChoiceControlsTest, AnswersFromTheScriptAndLogsWhatWasAsked) {
    CWnd owner;
    owner.CreateWnd(nullptr, 0, CRect(0, 0, 200, 100), "Eigner", WS_VISIBLE);
    struct Case {
        std::optional<std::string> choice;
        bool scripted;
        INT_PTR result;
        const char* path;
        const char* name;
        const char* ext;
        const char* title;
    };
    const Case kCases[] = {
        {std::string("C:\\Abbildungen\\Schnitt A.emf"), true, IDOK, "C:\\Abbildungen\\Schnitt A.emf",
         "Schnitt A.emf", "emf", "Schnitt A"},
        {std::string("/tmp/bild.v2.bmp"), true, IDOK, "/tmp/bild.v2.bmp", "bild.v2.bmp", "bmp", "bild.v2"},
        {std::string("ohne"), true, IDOK, "ohne", "ohne", "", "ohne"},
        {std::nullopt, true, IDCANCEL, "vorschlag.emf", "vorschlag.emf", "emf", "vorschlag"},
        {std::string(""), true, IDCANCEL, "vorschlag.emf", "vorschlag.emf", "emf", "vorschlag"},
        {std::nullopt, false, IDCANCEL, "vorschlag.emf", "vorschlag.emf", "emf", "vorschlag"},
    };
    for (const Case& c : kCases)
        if (c.scripted) win::test::ScriptFileChoice(c.choice);
    const char* filter = "emf Dateien (*.emf)|*.emf|Alle Dateien (*.*)|*.*||";
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.path);
        CFileDialog dlg(TRUE, "*.emf", "vorschlag.emf", OFN_HIDEREADONLY | OFN_NOCHANGEDIR, filter, &owner);
        dlg.m_ofn.lpstrInitialDir = "C:\\Programme\\Abbildungen";
        EXPECT_EQ(dlg.DoModal(), c.result);
        EXPECT_EQ(dlg.GetPathName(), c.path);
        EXPECT_EQ(dlg.GetFileName(), c.name);
        EXPECT_EQ(dlg.GetFileExt(), c.ext);
        EXPECT_EQ(dlg.GetFileTitle(), c.title);
    }
    const auto& log = win::test::FileDialogLog();
    ASSERT_EQ(log.size(), std::size(kCases));
    EXPECT_TRUE(log[0].open);
    EXPECT_EQ(log[0].owner, owner.m_hWnd);
    EXPECT_EQ(log[0].filter, filter);
    EXPECT_EQ(log[0].defaultExtension, "*.emf");
    EXPECT_EQ(log[0].initialDir, "C:\\Programme\\Abbildungen");
    EXPECT_EQ(log[0].flags & (OFN_HIDEREADONLY | OFN_NOCHANGEDIR), OFN_HIDEREADONLY | OFN_NOCHANGEDIR);
    EXPECT_FALSE(log[3].choice.has_value());
    EXPECT_FALSE(log[5].scripted);

    CFileDialog save(FALSE, "rtf", nullptr, OFN_OVERWRITEPROMPT, nullptr, nullptr);
    EXPECT_EQ(save.DoModal(), IDCANCEL);
    EXPECT_FALSE(win::test::FileDialogLog().back().open);
    win::test::ResetFileDialogs();
    EXPECT_TRUE(win::test::FileDialogLog().empty());
}

// A pictogram drawn on a background of its own: with LR_LOADTRANSPARENT the
// background takes the window colour, with LR_LOADMAP3DCOLORS as well the
// buttons' face; the picture stays. Without the flag nothing changes; an
// unknown id loads nothing.
TEST_F(ChoiceControlsTest, TransparentBitmapsTakeTheBackgroundOfTheirControl) {
    constexpr std::uint32_t kKey = 0xFF00FF, kArrow = 0x008000;
    win::BitmapResource arrow{3, 2, {kKey, kArrow, kKey, kArrow, kArrow, kArrow}};
    win::RegisterBitmapResource(nullptr, 4711, arrow);
    const auto rgb = [](COLORREF c) {
        return static_cast<std::uint32_t>((GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c));
    };
    struct Case {
        UINT flags;
        std::uint32_t background;
    };
    const Case kCases[] = {
        {LR_DEFAULTCOLOR, kKey},
        {LR_LOADTRANSPARENT, rgb(::GetSysColor(COLOR_WINDOW))},
        {LR_LOADTRANSPARENT | LR_LOADMAP3DCOLORS, rgb(::GetSysColor(COLOR_3DFACE))},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.flags);
        CBitmap bitmap;
        ASSERT_TRUE(LoadBitmapResource(&bitmap, 4711, c.flags));
        const std::vector<std::uint32_t> expected{c.background, kArrow, c.background, kArrow, kArrow, kArrow};
        EXPECT_EQ(bitmap.Pixels(), expected);
    }
    CBitmap none;
    EXPECT_FALSE(LoadBitmapResource(&none, 4712, LR_LOADTRANSPARENT));

    // The push button shows it.
    CWnd parent;
    parent.CreateWnd(nullptr, 0, CRect(0, 0, 200, 100), "Seite", WS_VISIBLE);
    CButton button;
    ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | BS_BITMAP, CRect(10, 10, 40, 35), &parent, 7));
    CBitmap picture;
    ASSERT_TRUE(LoadBitmapResource(&picture, 4711, LR_LOADTRANSPARENT));
    EXPECT_EQ(button.SetBitmap(picture), nullptr);
    EXPECT_EQ(button.GetBitmap(), static_cast<HBITMAP>(picture));
}

namespace {

// A parent that answers the tree's right click as told and notes the
// context-menu requests that reach it.
class CMenuParent : public CWnd {
public:
    LRESULT answer = 0;
    int rightClicks = 0;
    std::vector<HWND> menus;
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
        if (reinterpret_cast<NMHDR*>(lParam)->code != NM_RCLICK) return FALSE;
        ++rightClicks;
        *result = answer;
        return TRUE;
    }
    void OnContextMenu(CWnd* window, CPoint) override { menus.push_back(window ? window->m_hWnd : nullptr); }
};

}  // namespace

// A right click answered with 0 asks the parent for the context menu, with
// the tree as the window clicked; a non-zero answer keeps it back.
TEST_F(ChoiceControlsTest, ATreesRightClickLeadsToTheContextMenuUnlessTheParentTakesIt) {
    CMenuParent parent;
    parent.CreateWnd(nullptr, 0, CRect(0, 0, 300, 200), "Seite", WS_VISIBLE);
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES, CRect(10, 10, 200, 150), &parent, 11159));
    const HTREEITEM item = tree.InsertItem("P1");
    CRect r;
    tree.GetItemRect(item, &r, TRUE);
    for (LRESULT answer : {LRESULT(0), LRESULT(1)}) {
        SCOPED_TRACE(answer);
        parent.answer = answer;
        parent.menus.clear();
        win::test::RightClick(tree.m_hWnd, r.CenterPoint());
        EXPECT_EQ(parent.menus, answer ? std::vector<HWND>{} : std::vector<HWND>{tree.m_hWnd});
    }
    EXPECT_EQ(parent.rightClicks, 2);
}

// A row wider than the tree brings the bar below it (the messages of the
// input check's list were cut at its edge, with no way to read the rest);
// the bar reaches to the widest row's end, scrolling moves the rows, and a
// click lands on the row under the pointer wherever the tree is scrolled
// to. Narrow rows alone leave the tree without it.
TEST_F(ChoiceControlsTest, ATreeWithAWideRowScrollsSideways) {
    CWnd parent;
    parent.CreateWnd(nullptr, 0, CRect(0, 0, 400, 300), "Seite", WS_VISIBLE);
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_LINESATROOT, CRect(10, 10, 210, 160), &parent, 12));
    tree.InsertItem("kurz");
    SCROLLINFO bar;
    bar.fMask = SIF_ALL;
    ASSERT_TRUE(tree.GetScrollInfo(SB_HORZ, &bar));
    CRect client;
    tree.GetClientRect(&client);
    EXPECT_LT(bar.nMax, client.Width());  // nothing to scroll

    const std::string wide(60, 'W');
    const HTREEITEM second = tree.InsertItem(wide.c_str());
    ASSERT_TRUE(tree.GetScrollInfo(SB_HORZ, &bar));
    tree.GetClientRect(&client);
    EXPECT_GT(bar.nMax + 1, client.Width());
    EXPECT_EQ(static_cast<int>(bar.nPage), client.Width());
    EXPECT_EQ(bar.nPos, 0);

    // To the end: the position stops where the widest row's end is seen.
    tree.SendMessage(WM_HSCROLL, static_cast<WPARAM>(SB_PAGERIGHT), 0);
    tree.SendMessage(WM_HSCROLL, static_cast<WPARAM>(SB_PAGERIGHT), 0);
    tree.SendMessage(WM_HSCROLL, static_cast<WPARAM>(SB_PAGERIGHT), 0);
    ASSERT_TRUE(tree.GetScrollInfo(SB_HORZ, &bar));
    EXPECT_EQ(bar.nPos, bar.nMax + 1 - static_cast<int>(bar.nPage));
    // The second row is hit at the tree's left edge: its text lies there now.
    CRect row;
    ASSERT_TRUE(tree.GetItemRect(second, &row, FALSE));
    UINT flags = 0;
    EXPECT_EQ(tree.HitTest(CPoint(2, row.CenterPoint().y), &flags), second);
    EXPECT_EQ(flags, static_cast<UINT>(TVHT_ONITEMLABEL));
    // Back to the start.
    tree.SendMessage(WM_HSCROLL, static_cast<WPARAM>(SB_THUMBPOSITION), 0);
    ASSERT_TRUE(tree.GetScrollInfo(SB_HORZ, &bar));
    EXPECT_EQ(bar.nPos, 0);
    EXPECT_NE(tree.HitTest(CPoint(2, row.CenterPoint().y), &flags), nullptr);
    EXPECT_EQ(flags, static_cast<UINT>(TVHT_ONITEMINDENT));
}
