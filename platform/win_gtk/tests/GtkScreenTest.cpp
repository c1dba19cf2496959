#include <gtest/gtest.h>

#include <cstdlib>
#include <cstdint>
#include <string>
#include <vector>

#include "PictureFolder.h"
#include "SampleDialog.h"
#include "draw/Pictures.h"
#include "win/Backend.h"
#include "win/Screen.h"
#include "win_gtk/GtkBackend.h"

namespace {

using namespace sample;
using kostra::testing::PicturePath;

constexpr UINT_PTR kLook = 77;
constexpr UINT kLookEvery = 20;
// Each run gives up after this many looks (about two seconds), so that a
// screen that never shows the dialog fails instead of hanging.
constexpr int kPatience = 100;

// The sample dialog on the screen: once the screen has drawn it, it takes
// what the screen shows and then does what the test asks through the X
// server, as a user would.
class CWatchedDlg : public CSampleDlg {
public:
    enum class Act { Click, Keys };
    explicit CWatchedDlg(Act act) : m_act(act) {}
    std::vector<std::uint32_t> m_shot;
    int m_width = 0, m_height = 0;
    int m_looks = 0;

    BOOL OnInitDialog() override {
        const BOOL focus = CSampleDlg::OnInitDialog();
        SetTimer(kLook, kLookEvery);
        return focus;
    }

    void OnTimer(UINT_PTR id) override {
        if (id != kLook) return CSampleDlg::OnTimer(id);
        if (++m_looks > kPatience) return EndDialog(IDABORT);
        if (!m_shot.empty() || !win::gtk::IsDrawn(m_hWnd)) return;
        m_shot = win::gtk::Screenshot(m_hWnd, m_width, m_height);
        if (m_shot.empty()) return;
        if (m_act == Act::Click) {
            CRect window;
            GetWindowRect(&window);
            CPoint ok = CentreOf(*this, IDOK);
            ClientToScreen(&ok);
            win::gtk::SimulateClick(m_hWnd, ok.x - window.left, ok.y - window.top);
        } else {
            for (UINT vk : {UINT('W'), UINT('A'), UINT('N'), UINT('D'), UINT(VK_RETURN)}) win::gtk::SimulateKey(m_hWnd, vk);
        }
    }

private:
    Act m_act;
};

class GtkScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        win::test::Reset();
        RegisterTemplate();
    }
    void TearDown() override {
        win::test::Reset();
        win::SetBackend(nullptr);
    }

    static win::Backend& Gtk() {
        std::string error;
        win::Backend* gtk = win::LoadGtkBackend(error);
        EXPECT_NE(gtk, nullptr) << error;
        return *gtk;
    }
};

// Pixels that differ clearly in any channel (text smoothing may differ a little).
int Differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        for (int shift : {0, 8, 16})
            if (std::abs(int((a[i] >> shift) & 0xFF) - int((b[i] >> shift) & 0xFF)) > 64) {
                ++n;
                break;
            }
    return n;
}

}  // namespace

TEST_F(GtkScreenTest, TheDisplayVariableChoosesTheScreen) {
    EXPECT_STREQ(win::CurrentBackend().Name(), "gtk");
    EXPECT_TRUE(win::CurrentBackend().Interactive());
}

// The screen shows the picture the headless layer composes, and a click on
// OK sent through the X server ends the modal run as a user's click does.
TEST_F(GtkScreenTest, ADialogLooksAsHeadlessAndTakesAClick) {
    win::SetBackend(nullptr);
    draw::Recording headless;
    win::test::ScriptModal("CSampleDlg", [&](CDialog& d) {
        headless = win::WindowPicture(d.m_hWnd);
        d.EndDialog(IDCANCEL);
    });
    CSampleDlg().DoModal();

    win::SetBackend(&Gtk());
    CWatchedDlg dlg(CWatchedDlg::Act::Click);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_LE(dlg.m_looks, kPatience);
    ASSERT_EQ(dlg.m_width, headless.PictureWidth());
    ASSERT_EQ(dlg.m_height, headless.PictureHeight());
    draw::Recording shot(dlg.m_width, dlg.m_height);
    shot.Draw(draw::Bitmap{{0, 0, double(dlg.m_width), double(dlg.m_height)}, dlg.m_width, dlg.m_height, dlg.m_shot});
    draw::WritePng(shot, PicturePath("gtk_sample_dialog.png"));
    const std::vector<std::uint32_t> expected = draw::Rasterize(headless);
    EXPECT_LT(Differing(dlg.m_shot, expected), dlg.m_width * dlg.m_height / 100);
    EXPECT_EQ(dlg.m_name, "Stütze");  // data exchange ran on OK
    EXPECT_EQ(win::WindowCount(), 0);
}

// Keys sent through the X server type into the focused edit and Enter
// presses the default button.
TEST_F(GtkScreenTest, KeysFromTheScreenTypeIntoTheFocus) {
    win::SetBackend(&Gtk());
    CWatchedDlg dlg(CWatchedDlg::Act::Keys);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_name, "wand");
}
