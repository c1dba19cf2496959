// A modeless dialog of its own on the screen: where it opens and where it is
// moved to, in screen pixels.
#include <gtest/gtest.h>

#include "win/CWnd.h"

namespace {

constexpr UINT kTemplate = 9911;

void RegisterPopup() {
    win::DialogTemplate t;
    t.caption = "Koordinaten";
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT;
    t.fontFace = "MS Sans Serif";
    t.cx = 128;
    t.cy = 71;
    win::RegisterDialogTemplate(nullptr, kTemplate, t);
}

}  // namespace

// Without a place of its own (0, 0 in the template) the dialog opens in the
// middle of the screen; moved without a size, it keeps its size; its window
// rectangle is in screen pixels, also under a host window that is elsewhere.
TEST(ModelessDialog, OpensCentredAndMovesToScreenPoints) {
    win::test::Reset();
    RegisterPopup();
    CWnd host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(300, 200, 700, 500), "Host", WS_VISIBLE));
    CDialog dlg(kTemplate);
    ASSERT_TRUE(dlg.Create(kTemplate, &host));
    dlg.ShowWindow(SW_SHOW);
    CRect r;
    dlg.GetWindowRect(&r);
    const CSize size(r.Width(), r.Height());
    EXPECT_GT(size.cx, 0);
    // Centred on the host, the window that owns it.
    EXPECT_NEAR(r.CenterPoint().x, 500, 1);
    EXPECT_NEAR(r.CenterPoint().y, 350, 1);

    const struct {
        int x, y;
    } places[] = {{0, 0}, {120, 80}, {-30, 15}};
    for (const auto& p : places) {
        dlg.SetWindowPos(nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        dlg.GetWindowRect(&r);
        EXPECT_EQ(r.TopLeft(), CPoint(p.x, p.y));
        EXPECT_EQ(r.Size(), size);
    }
    EXPECT_TRUE(dlg.DestroyWindow());
    win::test::Reset();
}
