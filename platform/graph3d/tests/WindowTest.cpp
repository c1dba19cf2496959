// The 3D control as a window of the window layer: made in code or from a
// dialog template, painted through the window's paint, turned and zoomed by
// the window's mouse messages, its menu on the right button, gone with its window.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "graph3d/Control.h"
#include "win/CDialog.h"
#include "win/CMenu.h"
#include "win/Input.h"
#include "win/Screen.h"

using graph3d::Control;

namespace {

void DrawBlock(Control& c) {
    c.Clear(0, 1, 1);
    c.SetColor(0xD4D4D4, 1, "Arial", 16, 0.3f);
    const float box[6] = {0, 0, 0, 2, 1, 0.5f};
    c.DrawBox(box, 1, 1);
    c.Refresh();
}

std::string Drawn(const draw::Recording& r) {
    std::string out, line;
    std::istringstream in(r.Dump());
    while (std::getline(in, line))
        if (line.rfind("clip", 0) != 0) out += line + "\n";
    return out;
}

class Window3DTest : public ::testing::Test {
protected:
    void TearDown() override { win::test::Reset(); }
};

}  // namespace

TEST_F(Window3DTest, ControlsMadeInCodeAndFromATemplateTakeTheMouseAndGoWithTheirWindows) {
    const int before = graph3d::LiveControls();
    CWnd host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 700, 400), "", WS_VISIBLE));
    const HWND inCode = ::CreateWindowEx(0, graph3d::kWindowClass, "", WS_CHILD | WS_VISIBLE, 400, 10, 280, 200,
                                         host.m_hWnd, 5, nullptr, nullptr);
    win::DialogTemplate t;
    t.style = WS_CHILD | WS_VISIBLE | DS_CONTROL;
    t.cx = 200;
    t.cy = 120;
    t.items.push_back(win::Control("", 1102, graph3d::kClassId, WS_VISIBLE, 5, 5, 150, 100));
    CDialog page;
    ASSERT_TRUE(page.CreateIndirect(t, &host));
    const HWND fromTemplate = ::GetDlgItem(page.m_hWnd, 1102);
    ASSERT_NE(inCode, nullptr);
    ASSERT_NE(fromTemplate, nullptr);
    EXPECT_EQ(graph3d::LiveControls(), before + 2);

    for (HWND h : {inCode, fromTemplate}) {
        Control* c = graph3d::FromWindow(h);
        ASSERT_NE(c, nullptr);
        DrawBlock(*c);
        const double azimuth = c->GetCamera().azimuth, zoom = c->GetCamera().zoom;
        win::test::Drag(h, POINT{40, 40}, POINT{80, 40});  // 40 pixels to the right: half a degree each
        EXPECT_NEAR(c->GetCamera().azimuth, azimuth - 20.0, 1e-9);
        win::test::Wheel(h, 120);
        EXPECT_NEAR(c->GetCamera().zoom, zoom * 1.25, 1e-9);

        std::vector<LONG> chosen;
        c->SetEventSink([&](const graph3d::Event& e) {
            chosen.push_back(e.number);
            return TRUE;
        });
        c->AddMenuItem("Perspektive\\merken", 401, TRUE, FALSE);
        win::test::ScriptMenuChoice("Perspektive\\merken");
        win::test::RightClick(h, POINT{30, 30});
        EXPECT_EQ(chosen, std::vector<LONG>{401});
        c->SetEventSink(nullptr);

        // What the window shows is the control's picture.
        win::PumpMessages();
        const std::string shown = Drawn(win::WindowPicture(h)), drawn = Drawn(c->Render());
        ASSERT_GE(shown.size(), drawn.size());
        EXPECT_EQ(shown.substr(shown.size() - drawn.size()), drawn);  // after the ground
    }

    host.DestroyWindow();
    EXPECT_EQ(graph3d::FromWindow(inCode), nullptr);
    EXPECT_EQ(graph3d::FromWindow(fromTemplate), nullptr);
    EXPECT_EQ(graph3d::LiveControls(), before);
}
