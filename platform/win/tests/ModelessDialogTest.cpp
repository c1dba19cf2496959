// A modeless dialog of its own on the screen: where it opens and where it is
// moved to, in screen pixels.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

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

namespace {

// Two modules' templates of one id (their own resources) and a page whose
// button opens another template of theirs.
constexpr UINT kPage = 26002, kDetail = 26003, kOpen = 100, kLabel = 101;

void RegisterModule(HINSTANCE module, const std::string& name) {
    win::DialogTemplate page;
    page.style = WS_CHILD | DS_CONTROL;
    page.items = {win::LText(name, kLabel, 5, 5, 60, 10), win::PushButton("Details", kOpen, 5, 20, 60, 14)};
    win::RegisterDialogTemplate(module, kPage, page);
    win::DialogTemplate detail = page;
    detail.items = {win::LText(name + " Details", kLabel, 5, 5, 60, 10)};
    win::RegisterDialogTemplate(module, kDetail, detail);
}

class CDetailsPage : public CDialog {
public:
    CDetailsPage() : CDialog(kPage) {}
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) != kOpen) return CDialog::OnCommand(wParam, lParam);
        m_detail = std::make_unique<CDialog>(kDetail);
        m_detail->Create(kDetail, this);
        return TRUE;
    }
    std::unique_ptr<CDialog> m_detail;
};

int ModuleMarker() { return 1; }

std::string LabelOf(CWnd& dialog) {
    CWnd* label = dialog.GetDlgItem(kLabel);
    return label ? label->GetWindowText() : "(no template)";
}

}  // namespace

// Each plug-in library brings dialogs under ids another one uses too. A
// dialog made while a library's resources are current shows that library's
// template, and so does a dialog its handlers open later from a click, when
// the library's entry point has long returned.
TEST(ModuleResources, TwoModulesKeepTheirDialogsOfOneId) {
    win::test::Reset();
    // Two libraries of this process: the test program and the C library.
    const HINSTANCE first = win::ModuleResources(reinterpret_cast<const void*>(&ModuleMarker));
    const HINSTANCE second = win::ModuleResources(reinterpret_cast<const void*>(&std::strlen));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    int onTheStack = 0;
    EXPECT_EQ(win::ModuleResources(&onTheStack), nullptr);
    EXPECT_EQ(win::ModuleResources(nullptr), nullptr);
    RegisterModule(first, "Stütze");
    RegisterModule(second, "Platte");

    CWnd host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 400, 300), "Host", WS_VISIBLE));
    CDetailsPage pageOfFirst, pageOfSecond;
    {
        const win::ResourceScope scope(first);
        ASSERT_TRUE(pageOfFirst.Create(kPage, &host));
    }
    {
        const win::ResourceScope scope(second);
        EXPECT_EQ(AfxGetResourceHandle(), second);
        ASSERT_TRUE(pageOfSecond.Create(kPage, &host));
    }
    EXPECT_EQ(AfxGetResourceHandle(), nullptr);
    EXPECT_EQ(LabelOf(pageOfFirst), "Stütze");
    EXPECT_EQ(LabelOf(pageOfSecond), "Platte");

    // The buttons pressed with no library's resources current.
    for (CDetailsPage* page : {&pageOfSecond, &pageOfFirst})
        page->SendMessage(WM_COMMAND, MAKEWPARAM(kOpen, BN_CLICKED),
                          reinterpret_cast<LPARAM>(page->GetDlgItem(kOpen)->m_hWnd));
    ASSERT_TRUE(pageOfFirst.m_detail && pageOfSecond.m_detail);
    EXPECT_EQ(LabelOf(*pageOfFirst.m_detail), "Stütze Details");
    EXPECT_EQ(LabelOf(*pageOfSecond.m_detail), "Platte Details");
    EXPECT_EQ(AfxGetResourceHandle(), nullptr);
    // Without a library's resources current, neither library's template is taken.
    EXPECT_EQ(win::FindDialogTemplate(kPage), nullptr);
    win::test::Reset();
}
