// The control as a window of the window layer: made in code or from a dialog
// template, painted through the window's paint, clicked and dragged through
// the window's messages, and gone with its window.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "graph2d/Control.h"
#include "win/CDialog.h"
#include "win/CMenu.h"
#include "win/Input.h"
#include "win/Screen.h"

using graph2d::Control;
using graph2d::Event;

namespace {

// A numbered 10 x 5 rectangle with y down, fitted.
void DrawPlate(Control& c) {
    c.SetCoordinateSystem(0, 0, 1, 0, 0, -1);
    c.Clear();
    c.SetTextBackground(42, 0);
    c.SetPen(0x808080, 0, 0, 1);
    c.DrawRectangle(0, 0, 10, 5);
    c.FitView();
    c.Refresh();
}

POINT Pixel(const Control& c, double x, double y) {
    const draw::Point p = c.View().ToScreen({x, y});
    return POINT{static_cast<LONG>(std::lround(p.x)), static_cast<LONG>(std::lround(p.y))};
}

// The events but the mouse moves that every move of the mouse over the window brings.
struct Recorder {
    std::vector<Event> events;
    graph2d::EventSink Sink() {
        return [this](const Event& e) {
            if (e.id != graph2d::kEventMouseMove) events.push_back(e);
            return TRUE;
        };
    }
};

// The drawing of a picture without its clipping.
std::string Drawn(const draw::Recording& r) {
    std::string out, line;
    std::istringstream in(r.Dump());
    while (std::getline(in, line))
        if (line.rfind("clip", 0) != 0) out += line + "\n";
    return out;
}

class WindowTest : public ::testing::Test {
protected:
    void TearDown() override { win::test::Reset(); }
};

}  // namespace

TEST_F(WindowTest, ControlsMadeInCodeAndFromATemplateTakeAClickAsAPick) {
    const int before = graph2d::LiveControls();
    CWnd host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 600, 400), "", WS_VISIBLE));
    const HWND inCode = ::CreateWindowEx(0, graph2d::kWindowClass, "", WS_CHILD | WS_VISIBLE, 330, 10, 250, 200,
                                         host.m_hWnd, 5, nullptr, nullptr);
    ASSERT_NE(inCode, nullptr);

    win::DialogTemplate t;
    t.style = WS_CHILD | WS_VISIBLE | DS_CONTROL;
    t.cx = 200;
    t.cy = 120;
    t.items.push_back(win::Control("", 1101, graph2d::kClassId, WS_VISIBLE, 5, 5, 150, 100));
    CDialog page;
    ASSERT_TRUE(page.CreateIndirect(t, &host));
    const HWND fromTemplate = ::GetDlgItem(page.m_hWnd, 1101);
    ASSERT_NE(fromTemplate, nullptr);
    EXPECT_EQ(graph2d::LiveControls(), before + 2);

    for (HWND h : {inCode, fromTemplate}) {
        Control* c = graph2d::FromWindow(h);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Window(), h);
        Recorder r;
        c->SetEventSink(r.Sink());
        DrawPlate(*c);
        win::test::Click(h, Pixel(*c, 5, 2.5));
        ASSERT_EQ(r.events.size(), 2u);
        EXPECT_EQ(r.events[0].id, graph2d::kEventMouseDown);
        EXPECT_EQ(r.events[1].id, graph2d::kEventObjectPicked);
        EXPECT_EQ(r.events[1].number, 42);
        EXPECT_NEAR(r.events[1].x, 5.0, 0.1);
        EXPECT_NEAR(r.events[1].y, 2.5, 0.1);
        c->SetEventSink(nullptr);
    }
    EXPECT_EQ(graph2d::FromWindow(host.m_hWnd), nullptr);  // a plain window is no control

    host.DestroyWindow();  // the page and both controls go with it
    EXPECT_EQ(graph2d::FromWindow(inCode), nullptr);
    EXPECT_EQ(graph2d::FromWindow(fromTemplate), nullptr);
    EXPECT_EQ(graph2d::LiveControls(), before);
}

// The owner numbers a handle as draggable; a drag of the mouse over the
// window reports how far in world units.
TEST_F(WindowTest, ADragOfTheMouseMovesAHandleByWorldUnits) {
    CWnd host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 600, 400), "", WS_VISIBLE));
    const HWND h = ::CreateWindowEx(0, graph2d::kWindowClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 400, 300, host.m_hWnd, 5,
                                    nullptr, nullptr);
    Control& c = *graph2d::FromWindow(h);
    c.SetCoordinateSystem(0, 0, 1, 0, 0, -1);
    c.SetPen(0, 0, 3, 1);
    c.DrawRectangle(0, 0, 10, 5);
    c.SetTextBackground(3, 3);
    c.DrawLine(5, 0, 5, 5);
    c.FitView();
    Recorder r;
    c.SetEventSink(r.Sink());
    win::test::Drag(h, Pixel(c, 5, 2.5), Pixel(c, 7, 2.5));
    ASSERT_EQ(r.events.size(), 3u);
    EXPECT_EQ(r.events[1].number, 3);
    EXPECT_EQ(r.events[2].id, graph2d::kEventObjectMoved);
    EXPECT_NEAR(r.events[2].x, 2.0, 0.05);
    EXPECT_NEAR(r.events[2].y, 0.0, 0.05);

    // The right button brings the context menu; the choice comes back as a command.
    c.AddMenuItem("Ansicht\\Bemaßung", 301, TRUE, TRUE);
    c.AddMenuItem("-------", 2048, TRUE, FALSE);
    c.AddMenuItem("Beschriftung", 302, FALSE, FALSE);
    r.events.clear();
    win::test::ScriptMenuChoice(301);
    win::test::RightClick(h, POINT{20, 20});
    ASSERT_EQ(r.events.size(), 1u);
    EXPECT_EQ(r.events[0].id, graph2d::kEventMenuCommand);
    EXPECT_EQ(r.events[0].number, 301);
    ASSERT_FALSE(win::test::MenuLog().empty());
    EXPECT_EQ(win::test::MenuLog().back().owner, h);
}

// Refresh invalidates the window; its paint shows the drawing, so the window's
// picture is the control's.
TEST_F(WindowTest, TheControlPaintsThroughItsWindow) {
    CWnd host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 500, 400), "", WS_VISIBLE));
    const HWND h = ::CreateWindowEx(0, graph2d::kWindowClass, "", WS_CHILD | WS_VISIBLE, 20, 20, 300, 200, host.m_hWnd,
                                    5, nullptr, nullptr);
    Control& c = *graph2d::FromWindow(h);
    DrawPlate(c);
    win::PumpMessages();
    const draw::Recording picture = win::WindowPicture(h);
    const draw::Recording own = c.Render();
    // The white ground, then the control's own drawing.
    const std::string shown = Drawn(picture), drawn = Drawn(own);
    ASSERT_GE(shown.size(), drawn.size());
    EXPECT_EQ(shown.substr(shown.size() - drawn.size()), drawn);
    EXPECT_NE(shown.find("brush=solid,#FFFFFF"), std::string::npos) << shown;
    // The screen shows the top-level window's composed picture: the control is in it.
    const std::string screen = win::WindowPicture(host.m_hWnd).Dump();
    EXPECT_NE(screen.find("brush=solid,#808080"), std::string::npos);
    EXPECT_FALSE(own.Items().empty());
}
