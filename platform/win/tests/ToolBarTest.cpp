// Toolbars with check buttons, separators that hold a combo box and tool
// tips, the stacking of bars, and accelerator tables.
#include <gtest/gtest.h>

#include "win/CComboBox.h"
#include "win/CToolBar.h"
#include "win/Input.h"
#include "win/Resources.h"

namespace {

constexpr UINT kBar = 900;
// Command ids of the buttons. In the resource registered by SetUp they stand at index 1, 2, 6 and
// 4, with separators at 0, 3 and 5.
constexpr UINT kBold = 11503, kItalic = 11504, kFind = 11539, kSize = 11524;

// A page that keeps what its toolbars tell it.
class Page : public CWnd {
public:
    std::vector<UINT> commands;
    std::vector<UINT> asked;  // tool-tip ids
    // Keeps the command id from the low word and returns TRUE, so the command counts as handled
    // and goes no further.
    BOOL OnCommand(WPARAM wParam, LPARAM) override {
        commands.push_back(LOWORD(wParam));
        return TRUE;
    }
    // Answers a tool tip's request for text: idFrom holds the button's command id, and only kBold
    // has a text. Other notifications go on to CWnd.
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
        auto* n = reinterpret_cast<NMHDR*>(lParam);
        if (n->code == TTN_NEEDTEXTA) {
            auto* tip = reinterpret_cast<TOOLTIPTEXTA*>(lParam);
            asked.push_back(static_cast<UINT>(n->idFrom));
            const std::string text = n->idFrom == kBold ? "[Strg-F] Markierung Fett" : "";
            // The text goes into the fixed buffer inside the structure; snprintf cuts it to fit
            // and always terminates it.
            std::snprintf(tip->szText, sizeof tip->szText, "%s", text.c_str());
            *result = 0;
            return TRUE;
        }
        return CWnd::OnNotify(0, lParam, result);
    }
};

class ToolBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        // Images of 16 by 15 pixels, then the ids in order, where 0 makes a separator, then one
        // text for each entry.
        win::RegisterToolBar(nullptr, kBar, {16, 15, {0, kBold, kItalic, 0, kSize, 0, kFind}, {"", "F", "K", "", "", "", "S"}});
        page.CreateWnd(nullptr, 0, CRect(0, 0, 400, 300), "", WS_VISIBLE);
    }
    // The page is destroyed while the test state it was created under still stands; only then is
    // that state reset.
    void TearDown() override {
        page.DestroyWindow();
        win::test::Reset();
    }
    Page page;
};

// Gives the point to click or hover for a button, in the bar's own coordinates. The id must be on
// the bar, since CommandToIndex returns -1 for an unknown one.
POINT Centre(CToolBar& bar, UINT id) {
    CRect r;
    bar.GetItemRect(bar.CommandToIndex(id), &r);
    return r.CenterPoint();
}

}  // namespace

TEST_F(ToolBarTest, ButtonsComeFromTheResourceAndClicksReachTheParent) {
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&page, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP));
    // A missing resource makes the load fail, yet the same bar can still load the right one
    // afterwards.
    EXPECT_FALSE(bar.LoadToolBar(kBar + 1));
    ASSERT_TRUE(bar.LoadToolBar(kBar));
    // Separators count as buttons, hence 7 for four commands and three separators, and kItalic at
    // index 2.
    EXPECT_EQ(bar.GetToolBarCtrl().GetButtonCount(), 7);
    EXPECT_EQ(bar.CommandToIndex(kItalic), 2);
    EXPECT_EQ(bar.CommandToIndex(4711), -1);
    EXPECT_EQ(bar.GetItemID(6), kFind);
    EXPECT_EQ(bar.GetButtonStyle(0), TBBS_SEPARATOR);

    win::test::Click(bar, Centre(bar, kFind));
    ASSERT_EQ(page.commands, std::vector<UINT>{kFind});
    EXPECT_FALSE(bar.GetToolBarCtrl().IsButtonChecked(kFind));  // a push button springs back

    // a check button stays down until clicked again
    bar.SetButtonStyle(bar.CommandToIndex(kBold), TBBS_CHECKBOX);
    win::test::Click(bar, Centre(bar, kBold));
    EXPECT_TRUE(bar.GetToolBarCtrl().IsButtonChecked(kBold));
    win::test::Click(bar, Centre(bar, kBold));
    EXPECT_FALSE(bar.GetToolBarCtrl().IsButtonChecked(kBold));
    // Setting the check from code changes the state, which shows up as TBBS_CHECKED in the style,
    // but sends the page no command.
    bar.GetToolBarCtrl().CheckButton(kBold, TRUE);
    EXPECT_EQ(bar.GetButtonStyle(bar.CommandToIndex(kBold)), TBBS_CHECKBOX | TBBS_CHECKED);

    // a disabled button takes no click
    bar.GetToolBarCtrl().EnableButton(kFind, FALSE);
    EXPECT_FALSE(bar.GetToolBarCtrl().IsButtonEnabled(kFind));
    win::test::Click(bar, Centre(bar, kFind));
    // One command from kFind and two from kBold; neither CheckButton nor the click on the disabled
    // button added a fourth.
    EXPECT_EQ(page.commands.size(), 3u);
}

// Turns the button at kSize into a separator 40 pixels wide and places a combo box over it.
TEST_F(ToolBarTest, ASeparatorWidensToHoldAComboBox) {
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&page));
    ASSERT_TRUE(bar.LoadToolBar(kBar));
    const int index = bar.CommandToIndex(kSize);
    CRect before;
    bar.GetItemRect(bar.CommandToIndex(kFind), &before);
    // For a separator the last argument is its width in pixels, not an image index.
    bar.SetButtonInfo(index, kSize, TBBS_SEPARATOR, 40);
    CRect item;
    bar.GetItemRect(index, &item);
    EXPECT_EQ(item.Width(), 40);
    CRect after;
    bar.GetItemRect(bar.CommandToIndex(kFind), &after);
    // The entry was 23 pixels wide as a button, 16 of image and 7 around it, so kFind moves right
    // by 17.
    EXPECT_EQ(after.left - before.left, 40 - 23);  // the buttons behind move on
    CComboBox box;
    item.top += 2;
    // The height given to a drop-down combo box includes its opened list, so the rectangle reaches
    // far below the bar.
    item.bottom += 800;
    ASSERT_TRUE(box.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, item, &bar, kSize));
    EXPECT_EQ(box.GetParent(), &bar);
    // Box and separator share the id kSize, so a lookup by id still finds the place reserved for
    // the box.
    EXPECT_EQ(bar.CommandToIndex(kSize), index);  // the separator keeps the control's id
}

TEST_F(ToolBarTest, ToolTipsAskTheParentForTheButtonsText) {
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&page));
    ASSERT_TRUE(bar.LoadToolBar(kBar));
    // The tool tip control does not exist until the bar gets the CBRS_TOOLTIPS style.
    EXPECT_EQ(bar.GetToolBarCtrl().GetToolTips(), nullptr);
    bar.SetBarStyle(bar.GetBarStyle() | CBRS_TOOLTIPS);
    CToolTipCtrl* tips = bar.GetToolBarCtrl().GetToolTips();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->GetToolCount(), 4);  // the buttons, not the separators
    win::test::MouseTo(bar, Centre(bar, kBold));
    // A tip appears only after the mouse has rested for a while, so the test clock is moved on
    // instead of waiting.
    win::test::AdvanceClock(1000);
    // The page is asked once, and only for the button under the mouse.
    EXPECT_EQ(page.asked, std::vector<UINT>{kBold});
    EXPECT_TRUE(tips->IsShowing());
    EXPECT_EQ(tips->ShownText(), "[Strg-F] Markierung Fett");
}

TEST_F(ToolBarTest, BarsAreStackedAtTheTopInTheOrderTheyWereMade) {
    CToolBar first, second;
    ASSERT_TRUE(first.CreateEx(&page));
    ASSERT_TRUE(first.LoadToolBar(kBar));
    ASSERT_TRUE(second.CreateEx(&page));
    ASSERT_TRUE(second.LoadToolBar(kBar));
    // Lays out the page's bars whose ids lie in the given range and returns the height they take
    // up together, here 2 * 26 = 52.
    const int height = RepositionBars(&page, AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST);
    CRect a, b;
    first.GetWindowRect(&a);
    second.GetWindowRect(&b);
    // GetWindowRect gives screen coordinates; they are converted so that the top edge can be
    // compared with 0.
    page.ScreenToClient(&a);
    page.ScreenToClient(&b);
    EXPECT_EQ(a.top, 0);
    EXPECT_EQ(b.top, a.bottom);
    EXPECT_EQ(a.Width(), 400);
    EXPECT_EQ(height, a.Height() + b.Height());
    EXPECT_EQ(a.Height(), 26);  // 15 pixel images, 7 pixels of button, 2 above and below
}

// Modifiers have to match exactly: F5 gives 11544 alone but 40052 with Shift, and S or Return
// without its modifier gives nothing. A key release is not translated either.
TEST(Accelerators, KeysWithTheirModifiersBecomeCommands) {
    win::test::Reset();
    win::RegisterAcceleratorTable(nullptr, 11511,
                                  {{FVIRTKEY, VK_F5, 11544},
                                   {FVIRTKEY | FSHIFT, VK_F5, 40052},
                                   {FVIRTKEY | FALT, 'S', 40051},
                                   {FVIRTKEY | FCONTROL, VK_RETURN, 40001}});
    EXPECT_EQ(LoadAccelerators(nullptr, 4711), nullptr);
    const HACCEL table = LoadAccelerators(nullptr, 11511);
    ASSERT_NE(table, nullptr);
    // With no buffer, the call only returns the number of entries.
    EXPECT_EQ(CopyAcceleratorTable(table, nullptr, 0), 4);
    Page target;
    target.CreateWnd(nullptr, 0, CRect(0, 0, 100, 100), "", WS_VISIBLE);
    target.SetFocus();
    struct Case {
        UINT message;
        WPARAM key;
        std::vector<UINT> held;
        UINT command;  // 0: not translated
    };
    const Case cases[] = {
        {WM_KEYDOWN, VK_F5, {}, 11544},
        {WM_KEYDOWN, VK_F5, {VK_SHIFT}, 40052},
        {WM_SYSKEYDOWN, 'S', {VK_MENU}, 40051},
        {WM_KEYDOWN, 'S', {}, 0},
        {WM_KEYDOWN, VK_RETURN, {VK_CONTROL}, 40001},
        {WM_KEYDOWN, VK_RETURN, {}, 0},
        {WM_KEYUP, VK_F5, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " held " << c.held.size());
        // Modifiers are not part of the message, so they are pressed as real input and pumped
        // through before the translation looks at the key state.
        for (UINT k : c.held) win::input::Key(k, true);
        win::PumpMessages();
        // Cleared after pumping, so that only commands from the translation itself are compared.
        target.commands.clear();
        MSG msg{};
        msg.hwnd = target.m_hWnd;
        msg.message = c.message;
        msg.wParam = c.key;
        EXPECT_EQ(TranslateAccelerator(target.m_hWnd, table, &msg), c.command ? 1 : 0);
        // Nothing is pumped in between: the command must have reached the window by the time
        // TranslateAccelerator returns.
        EXPECT_EQ(target.commands, c.command ? std::vector<UINT>{c.command} : std::vector<UINT>{});
        // Releases the modifiers again, or the next case would start with them held and match
        // another entry.
        for (UINT k : c.held) win::input::Key(k, false);
        win::PumpMessages();
    }
    EXPECT_TRUE(DestroyAcceleratorTable(table));
    target.DestroyWindow();
}
