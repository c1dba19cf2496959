// The soil modulus chooser: the 17 menu texts and the value of a choice.
#include "windowhelpers/SoilModulus.h"

#include <gtest/gtest.h>

#include "win/CMenu.h"
#include "win/CWnd.h"
#include "win/Input.h"

// The chooser takes only the owner window, so the menu's place has to come from the mouse position
// set here.
TEST(SoilModulus, OffersTheSoilKindsAtTheMouseAndGivesTheChosenValue) {
    win::test::Reset();
    CWnd owner;
    ASSERT_TRUE(owner.CreateWnd(nullptr, 0, CRect(0, 0, 200, 200), "Owner", WS_VISIBLE));
    ::SetCursorPos(120, 80);

    struct Case {
        int id;  // 0: dismissed
        double value;
    };
    // The value is the middle of the range in the menu text: id 16 gives (100 + 200) / 2 = 150, id
    // 1 gives (0.4 + 1.0) / 2 = 0.7 and id 17 gives (150 + 300) / 2 = 225. A dismissed menu gives
    // 0.
    const Case cases[] = {{0, 0.0}, {16, 150.0}, {15, 150.0}, {1, 0.7}, {3, 0.7}, {17, 225.0}};
    for (const Case& c : cases) {
        // Each call shows a menu of its own and needs its answer scripted first.
        if (c.id)
            win::test::ScriptMenuChoice(static_cast<UINT>(c.id));
        else
            win::test::ScriptMenuDismiss();
        EXPECT_DOUBLE_EQ(ChooseSoilModulus(owner.GetSafeHwnd()), c.value) << c.id;
    }
    // This refers into the log, so the final Reset must wait until the last text has been
    // compared.
    const win::test::TrackedMenu& shown = win::test::MenuLog().back();
    EXPECT_EQ(shown.at.x, 120);
    EXPECT_EQ(shown.at.y, 80);
    EXPECT_EQ(shown.owner, owner.GetSafeHwnd());
    // The order counts: the text at index i belongs to command i + 1, which keeps 0 free for a
    // dismissed menu.
    const char* texts[] = {
        "Torf \t(0.4-1.0 MN/m²)",
        "Schlick Klei, org. fett \t(0.5-3.0 MN/m²)",
        "Ton, breiig \t(0.4-1.0 MN/m²)",
        "Ton, leicht knetbar,weich \t(1.5-3.0 MN/m²)",
        "Schlick Klei, org. mager \t(2.0-5.0 MN/m²)",
        "Ton, leicht knetbar, steif \t(3.0-6.0 MN/m²)",
        "Schluff \t(3.0-8.0 MN/m²)",
        "Lehm, weich Lößlehm \t(4.0-8.0 MN/m²)",
        "Ton, halbfest \t(6.0-20.0 MN/m²)",
        "Lehm, Geschiebemergel, fest \t(6.0-50.0 MN/m²)",
        "Ton, hart \t(8.0-50.0 MN/m²)",
        "Sand, locker, rund \t(40.0-80.0 MN/m²)",
        "Sand, locker, eckig \t(50.0-100.0 MN/m²)",
        "Sand, mitteldicht, rund \t(80.0-160.0 MN/m²)",
        "Sand, mitteldicht, eckig \t(100.0-200.0 MN/m²)",
        "Kies, ohne Sand, hart \t(100.0-200.0 MN/m²)",
        "Naturschotter, scharfkantig \t(150.0-300.0 MN/m²)",
    };
    // A wrong count ends the test here, before the loop indexes past the end.
    ASSERT_EQ(shown.items.size(), 17u);
    for (size_t i = 0; i < 17; ++i) {
        EXPECT_EQ(shown.items[i].text, texts[i]);
        EXPECT_EQ(shown.items[i].id, i + 1);
    }
    win::test::Reset();
}
