/*
 * Checks the templates that the builder makes, from its plain result through to live windows. The
 * first test compares built templates field by field and registers nothing. The other two register
 * under an id and look the template up again: one goes on to create a page from it, the other
 * changes the current resources between registering and finding. Registration is state the tests
 * share, so the fixture clears it before and after each of them.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "win/CButton.h"
#include "win/DialogBuilder.h"
#include "win/DialogTemplateTesting.h"

namespace {

// The tests also use the next id, 47302, for a second template; an id added here needs its own
// line in forgetTemplates.
constexpr UINT kTemplate = 47301;
constexpr int kShown = 1201;
constexpr int kHidden = 1202;
constexpr int kLast = 1203;

// Each test starts without the templates of this file's ids and leaves
// none of them behind.
class DialogBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        forgetTemplates();
    }
    void TearDown() override {
        win::test::Reset();
        forgetTemplates();
    }
    // SetUp calls this before anything is registered, so ids without a template are passed here as
    // a matter of course.
    static void forgetTemplates() {
        win::test::ForgetDialogTemplate(kTemplate);
        win::test::ForgetDialogTemplate(kTemplate + 1);
    }
};

}  // namespace

// Each kind writes its prologue once: caption, styles, font and size as a
// resource script's dialog statement of that kind has them.
TEST_F(DialogBuilderTest, EachKindSetsItsCaptionStylesAndFont) {
    struct Case {
        const char* name;
        win::DialogTemplate made;
        const char* caption;
        DWORD style;
        const char* font;
        int points;
        int cx, cy;
    };
    // Style replaces the styles of the kind instead of adding to them: the page given WS_CHILD |
    // WS_CAPTION | DS_SETFONT is expected without the DS_CONTROL that Page sets. DS_CENTER is
    // expected from Modal but not from the plain constructor, which also differs in its font.
    const Case cases[] = {
        {"page", win::DialogBuilder::Page(410, 146).Build(), "", WS_CHILD | DS_CONTROL | DS_SETFONT, "MS Sans Serif", 8,
         410, 146},
        {"modal", win::DialogBuilder::Modal("Material", 300, 160).Build(), "Material",
         WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER, "MS Sans Serif", 8, 300, 160},
        {"window's defaults", win::DialogBuilder("Tabelle", 517, 340).Build(), "Tabelle",
         WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, "MS Shell Dlg", 8, 517, 340},
        {"no arguments", win::DialogBuilder().Build(), "",
         WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, "MS Shell Dlg", 8, 186, 95},
        {"page without DS_CONTROL, with a caption",
         win::DialogBuilder::Page(210, 120).Caption("Symbole").Style(WS_CHILD | WS_CAPTION | DS_SETFONT).Build(),
         "Symbole", WS_CHILD | WS_CAPTION | DS_SETFONT, "MS Sans Serif", 8, 210, 120},
        {"own font", win::DialogBuilder("", 100, 50).Font("Arial", 10).Build(), "",
         WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, "Arial", 10, 100, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.made.caption, c.caption);
        EXPECT_EQ(c.made.style, c.style);
        EXPECT_EQ(c.made.exStyle, 0u);
        EXPECT_EQ(c.made.fontFace, c.font);
        EXPECT_EQ(c.made.fontPointSize, c.points);
        EXPECT_EQ(c.made.x, 0);
        EXPECT_EQ(c.made.y, 0);
        EXPECT_EQ(c.made.cx, c.cx);
        EXPECT_EQ(c.made.cy, c.cy);
        EXPECT_TRUE(c.made.items.empty());
    }
}

// Controls come in tab order over several calls; a hidden one is made but
// not shown, and the others keep what they were given.
TEST_F(DialogBuilderTest, ARegisteredPageShowsItsControlsInOrderAndHidesTheHiddenOne) {
    // The second Controls call appends to the first, so "eins" is item 0 and the next two are
    // items 1 and 2.
    win::DialogBuilder::Page(200, 100)
        .Controls({win::PushButton("eins", kShown, 7, 7, 50, 14)})
        .Controls({
            win::Hidden(win::PushButton("zwei", kHidden, 7, 25, 50, 14, WS_TABSTOP | WS_DISABLED)),
            win::AutoCheckBox("drei", kLast, 7, 43, 80, 10),
        })
        .Register(kTemplate);
    const win::DialogTemplate* t = win::FindDialogTemplate(kTemplate);
    ASSERT_NE(t, nullptr);
    // The checks below index up to items[2], so a wrong count has to end the test here.
    ASSERT_EQ(t->items.size(), 3u);
    EXPECT_EQ(t->items[0].id, kShown);
    EXPECT_EQ(t->items[1].id, kHidden);
    // Hiding is kept in a flag of its own and leaves the style as it was given.
    EXPECT_EQ(t->items[1].style, DWORD(BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED));
    EXPECT_EQ(t->items[1].text, "zwei");
    EXPECT_EQ(t->items[2].id, kLast);
    EXPECT_FALSE(t->items[0].hidden);
    EXPECT_TRUE(t->items[1].hidden);
    EXPECT_FALSE(t->items[2].hidden);

    CWnd host;
    // IsWindowVisible also asks the parents, so the host must be visible for the checks on the
    // controls to hold.
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 500, 300), "", WS_VISIBLE));
    CDialog page;
    ASSERT_TRUE(page.Create(kTemplate, &host));
    // The page's style has no WS_VISIBLE, so it is shown explicitly.
    page.ShowWindow(SW_SHOW);
    ASSERT_NE(page.GetDlgItem(kHidden), nullptr);
    EXPECT_TRUE(page.GetDlgItem(kShown)->IsWindowVisible());
    EXPECT_FALSE(page.GetDlgItem(kHidden)->IsWindowVisible());
    EXPECT_TRUE(page.GetDlgItem(kLast)->IsWindowVisible());
    page.DestroyWindow();
    host.DestroyWindow();
}

// A template goes to the resources current when it is registered, unless
// the process's are named: another library's dialog of the same id is not
// taken for it.
TEST_F(DialogBuilderTest, RegistersUnderTheCurrentResourcesOrTheProcesses) {
    const HINSTANCE module = reinterpret_cast<HINSTANCE>(static_cast<std::uintptr_t>(0x4711));
    {
        // Makes the module's resources current up to the closing brace.
        const win::ResourceScope scope(module);
        win::DialogBuilder::Modal("Modul", 100, 50).Register(kTemplate);
        // The explicit nullptr names the process's resources, so this template is still found
        // after the scope ends.
        win::DialogBuilder("Prozess", 100, 50).Register(kTemplate + 1, nullptr);
        ASSERT_NE(win::FindDialogTemplate(kTemplate), nullptr);
        EXPECT_EQ(win::FindDialogTemplate(kTemplate)->caption, "Modul");
    }
    EXPECT_EQ(win::FindDialogTemplate(kTemplate), nullptr);
    ASSERT_NE(win::FindDialogTemplate(kTemplate + 1), nullptr);
    EXPECT_EQ(win::FindDialogTemplate(kTemplate + 1)->caption, "Prozess");
}
