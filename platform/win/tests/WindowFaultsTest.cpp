// Faults of the earlier window table, each kept from coming back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/CDC.h"
#include "win/CPaintDC.h"
#include "win/CWnd.h"
#include "win/Screen.h"

namespace {

class WindowFaultsTest : public ::testing::Test {
protected:
    void SetUp() override { win::test::Reset(); }
    void TearDown() override { win::test::Reset(); }
};

// Writes what each window of a tree sees while it is destroyed.
struct CLoggingWnd : CWnd {
    std::string name;
    std::vector<std::string>* log = nullptr;
    CLoggingWnd* child = nullptr;  // whose existence the window checks in OnDestroy
    void OnDestroy() override {
        std::string line = name + " destroy";
        if (child) line += child->m_hWnd && ::IsWindow(child->m_hWnd) ? " (child there)" : " (child gone)";
        log->push_back(line);
        if (DestroyWindow()) log->push_back(name + " destroyed again");
    }
    void OnNcDestroy() override {
        log->push_back(name + " ncdestroy");
        CWnd::OnNcDestroy();
    }
};

}  // namespace

// The window and the font class of the drawing layer are one: a window's
// font is the object given, a context takes it, and both headers go in one
// file.
TEST_F(WindowFaultsTest, OneFontClassServesWindowsAndContexts) {
    CWnd w;
    ASSERT_TRUE(w.CreateWnd(nullptr, 0, CRect(0, 0, 100, 50), "", WS_VISIBLE));
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(90, "Tahoma"));
    w.SetFont(&font);
    ASSERT_EQ(w.GetFont(), &font);
    EXPECT_EQ(reinterpret_cast<HFONT>(w.SendMessage(WM_GETFONT)), static_cast<HFONT>(font));
    CClientDC dc(&w);
    dc.SelectObject(w.GetFont());
    LOGFONT fromWindow{}, fromContext{};
    ASSERT_NE(w.GetFont()->GetLogFont(&fromWindow), 0);
    ASSERT_NE(dc.GetCurrentFont()->GetLogFont(&fromContext), 0);
    EXPECT_EQ(fromWindow.lfHeight, fromContext.lfHeight);
    EXPECT_STREQ(fromContext.lfFaceName, "Tahoma");
    EXPECT_EQ(CFont::FromHandle(static_cast<HFONT>(font)), &font);
}

// WM_DESTROY reaches the parent first while its children still exist; the
// children then go, and the last word (WM_NCDESTROY) comes from the bottom
// up. DestroyWindow from OnDestroy is refused instead of recursing.
TEST_F(WindowFaultsTest, DestructionGoesParentFirstAndDoesNotRecurse) {
    std::vector<std::string> log;
    CLoggingWnd parent, child, grandchild;
    parent.name = "parent";
    child.name = "child";
    grandchild.name = "grandchild";
    for (CLoggingWnd* w : {&parent, &child, &grandchild}) w->log = &log;
    parent.child = &child;
    ASSERT_TRUE(parent.CreateWnd(nullptr, 0, CRect(0, 0, 200, 100), "", WS_VISIBLE));
    ASSERT_TRUE(child.CreateWnd(&parent, 1, CRect(0, 0, 50, 50), "", WS_CHILD | WS_VISIBLE));
    ASSERT_TRUE(grandchild.CreateWnd(&child, 2, CRect(0, 0, 10, 10), "", WS_CHILD | WS_VISIBLE));
    EXPECT_TRUE(parent.DestroyWindow());
    const std::vector<std::string> expected = {
        "parent destroy (child there)", "child destroy", "grandchild destroy",
        "grandchild ncdestroy",         "child ncdestroy", "parent ncdestroy",
    };
    EXPECT_EQ(log, expected);
    EXPECT_EQ(win::WindowCount(), 0);
    EXPECT_EQ(parent.m_hWnd, nullptr);
}

// A CWnd deleted with its window takes the window's timers and posted
// messages along and lets go of its font.
TEST_F(WindowFaultsTest, ADeletedWindowLeavesNothingBehind) {
    struct CCounting : CWnd {
        int* messages;
        explicit CCounting(int* m) : messages(m) {}
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            if (message == WM_APP) ++*messages;
            return CWnd::WindowProc(message, wParam, lParam);
        }
    };
    int messages = 0;
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(80, "Tahoma"));
    auto* w = new CCounting(&messages);
    ASSERT_TRUE(w->CreateWnd(nullptr, 0, CRect(0, 0, 10, 10), "", 0));
    const HWND h = w->m_hWnd;
    w->SetTimer(3, 50);
    w->SetFont(&font);
    w->PostMessage(WM_APP);
    delete w;
    EXPECT_FALSE(::IsWindow(h));
    EXPECT_FALSE(win::test::FireTimer(h, 3));
    EXPECT_EQ(win::test::TimerInterval(h, 3), 0u);
    EXPECT_EQ(win::PumpMessages(), 0);
    win::test::AdvanceClock(200);
    EXPECT_EQ(messages, 0);
    EXPECT_EQ(win::WindowCount(), 0);
}

// Moving a window tells it where it went and how big it is; a new window
// learns its size and place before anything else happens to it.
TEST_F(WindowFaultsTest, WindowsHearOfTheirSizeAndPlace) {
    struct CGeometry : CWnd {
        std::vector<std::string> log;
        void OnSize(UINT, int cx, int cy) override { log.push_back("size " + std::to_string(cx) + "x" + std::to_string(cy)); }
        void OnMove(int x, int y) override { log.push_back("move " + std::to_string(x) + "," + std::to_string(y)); }
    };
    CWnd host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(100, 100, 500, 400), "", WS_VISIBLE));
    CGeometry w;
    ASSERT_TRUE(w.CreateWnd(&host, 5, CRect(10, 20, 110, 70), "", WS_CHILD | WS_VISIBLE));
    EXPECT_EQ(w.log, (std::vector<std::string>{"size 100x50", "move 10,20"}));
    w.log.clear();
    w.MoveWindow(30, 40, 60, 50);
    EXPECT_EQ(w.log, (std::vector<std::string>{"move 30,40", "size 60x50"}));
    w.log.clear();
    w.MoveWindow(30, 40, 60, 50);  // nothing changed: nothing said
    w.SetWindowPos(nullptr, 0, 0, 80, 20, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(w.log, (std::vector<std::string>{"size 80x20"}));
}

// The test reset returns the process to how it started: no windows,
// messages, timers, focus or capture; system settings back.
TEST_F(WindowFaultsTest, TheResetClearsEverythingProcessWide) {
    auto* w = new CWnd;
    ASSERT_TRUE(w->CreateWnd(nullptr, 0, CRect(0, 0, 50, 50), "", WS_VISIBLE));
    w->SetTimer(1, 10);
    w->PostMessage(WM_APP);
    w->SetFocus();
    w->SetCapture();
    win::test::SetSystemMetric(SM_CXVSCROLL, 30);
    win::test::SetWheelScrollLines(7);
    const COLORREF before = GetSysColor(COLOR_WINDOW);
    const int index = COLOR_WINDOW;
    const COLORREF pink = RGB(255, 200, 200);
    SetSysColors(1, &index, &pink);
    win::test::AdvanceClock(1000);

    win::test::Reset();
    EXPECT_EQ(win::WindowCount(), 0);
    EXPECT_EQ(w->m_hWnd, nullptr);  // the object is told its window is gone
    EXPECT_EQ(win::PumpMessages(), 0);
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(GetTickCount(), 0u);
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 17);
    UINT lines = 0;
    SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    EXPECT_EQ(lines, 3u);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), before);
    delete w;
}
