// The trackbar as a user works it, and the bitmap a push button shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/Pictures.h"
#include "win/CButton.h"
#include "win/CSliderCtrl.h"
#include "win/Input.h"
#include "win/Screen.h"

namespace {

using win::test::Click;
using win::test::Drag;
using win::test::Key;

// The parent notes what the trackbar tells it: "scroll:code:pos" and "released".
struct CHost : CWnd {
    std::vector<std::string> heard;
    void OnHScroll(UINT code, UINT pos, CScrollBar*) override {
        heard.push_back("scroll:" + std::to_string(code) + ":" + std::to_string(pos));
    }
    BOOL OnNotify(WPARAM w, LPARAM l, LRESULT* result) override {
        const auto* n = reinterpret_cast<const NMHDR*>(l);
        if (n->code == NM_RELEASEDCAPTURE) heard.push_back("released:" + std::to_string(n->idFrom));
        return CWnd::OnNotify(w, l, result);
    }
};

class TrackbarTest : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(100, 100, 500, 300), "Host", WS_VISIBLE));
        ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE | TBS_HORZ, CRect(10, 10, 210, 40), &host, 70));
    }
    void TearDown() override { win::test::Reset(); }
    // The client point of the thumb's centre at a position.
    CPoint ThumbAt(int pos) {
        const int old = slider.GetPos();
        slider.SetPos(pos);
        CRect r;
        slider.GetThumbRect(&r);
        slider.SetPos(old);
        return r.CenterPoint();
    }
    CHost host;
    CSliderCtrl slider;
};

}  // namespace

// Windows' defaults: range 0 to 100, position 0, line 1, page 20; a position
// outside the range is cut to it, and so is the position when the range shrinks.
TEST_F(TrackbarTest, PositionStaysWithinTheRange) {
    EXPECT_EQ(slider.GetRangeMin(), 0);
    EXPECT_EQ(slider.GetRangeMax(), 100);
    EXPECT_EQ(slider.GetLineSize(), 1);
    EXPECT_EQ(slider.GetPageSize(), 20);
    const struct {
        int min, max, set, expected;
    } cases[] = {{0, 100, 50, 50}, {0, 100, 130, 100}, {0, 100, -4, 0}, {10, 20, 50, 20}, {-5, 5, -9, -5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        slider.SetRange(c.min, c.max);
        slider.SetPos(c.set);
        EXPECT_EQ(slider.GetPos(), c.expected);
    }
    slider.SetRange(0, 100);
    slider.SetPos(80);
    slider.SetRange(0, 60);
    EXPECT_EQ(slider.GetPos(), 60);
}

// Dragging the thumb follows the mouse (TB_THUMBTRACK), ends with
// TB_THUMBPOSITION and TB_ENDTRACK, and the release is told with
// NM_RELEASEDCAPTURE; a press and release on the thumb without moving tells
// only the end and the release.
TEST_F(TrackbarTest, DraggingTheThumbTellsTheParentAndTheRelease) {
    slider.SetPos(50);
    Drag(slider.m_hWnd, ThumbAt(50), ThumbAt(47), 0, 1);
    EXPECT_EQ(slider.GetPos(), 47);
    EXPECT_EQ(host.heard, (std::vector<std::string>{"scroll:5:47", "scroll:4:47", "scroll:8:47", "released:70"}));
    host.heard.clear();
    Click(slider.m_hWnd, ThumbAt(47));
    EXPECT_EQ(slider.GetPos(), 47);
    EXPECT_EQ(host.heard, (std::vector<std::string>{"scroll:4:47", "scroll:8:47", "released:70"}));
}

// A click beside the thumb pages towards it; the keys move by line and page
// size and to the ends.
TEST_F(TrackbarTest, ChannelClicksAndKeysMoveByPageAndLine) {
    slider.SetPos(50);
    CRect client;
    slider.GetClientRect(&client);
    Click(slider.m_hWnd, CPoint(client.right - 3, client.Height() / 2));
    EXPECT_EQ(slider.GetPos(), 70);
    EXPECT_EQ(host.heard, (std::vector<std::string>{"scroll:3:70", "scroll:8:70", "released:70"}));
    const struct {
        UINT key;
        int expected;
    } keys[] = {{VK_LEFT, 69}, {VK_RIGHT, 70}, {VK_PRIOR, 50}, {VK_NEXT, 70}, {VK_HOME, 0}, {VK_END, 100}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        Key(k.key);
        EXPECT_EQ(slider.GetPos(), k.expected);
    }
    EXPECT_EQ(host.heard.back(), "scroll:8:100");
}

// A push button shows the bitmap it is given: alone with BS_BITMAP, centred;
// the bitmap comes from the resources of the current module before the
// process's.
TEST(ButtonImage, ShowsTheBitmapFromTheResources) {
    win::test::Reset();
    CWnd host;
    ASSERT_TRUE(host.CreateWnd(nullptr, 0, CRect(0, 0, 200, 100), "Host", WS_VISIBLE));
    const HINSTANCE module = reinterpret_cast<HINSTANCE>(static_cast<std::uintptr_t>(0x4711));
    win::RegisterBitmapResource(nullptr, 180, {4, 4, std::vector<std::uint32_t>(16, 0x0000FF)});
    win::RegisterBitmapResource(module, 180, {4, 4, std::vector<std::uint32_t>(16, 0xFF0000)});
    CBitmap process, fromModule, none, bad;
    ASSERT_TRUE(LoadBitmapResource(&process, 180));
    EXPECT_EQ(process.Pixels().front(), 0x0000FFu);
    const HINSTANCE before = AfxGetResourceHandle();
    AfxSetResourceHandle(module);
    ASSERT_TRUE(LoadBitmapResource(&fromModule, 180));
    AfxSetResourceHandle(before);
    EXPECT_EQ(fromModule.Pixels().front(), 0xFF0000u);
    EXPECT_FALSE(LoadBitmapResource(&none, 181));
    EXPECT_FALSE(LoadBitmapResource(&fromModule, 180));  // holds one already
    win::RegisterBitmapResource(nullptr, 182, {4, 4, std::vector<std::uint32_t>(15, 0)});
    EXPECT_FALSE(LoadBitmapResource(&bad, 182));  // fewer pixels than its size

    CButton button;
    ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_BITMAP, CRect(10, 10, 50, 40), &host, 5));
    EXPECT_EQ(button.SetBitmap(fromModule), nullptr);
    EXPECT_EQ(button.GetBitmap(), static_cast<HBITMAP>(fromModule));
    EXPECT_EQ(button.SetBitmap(process), static_cast<HBITMAP>(fromModule));
    EXPECT_EQ(button.SendMessage(BM_GETIMAGE, IMAGE_ICON, 0), 0);
    win::PumpMessages();
    const draw::Recording picture = win::WindowPicture(button.m_hWnd);
    const std::vector<std::uint32_t> pixels = draw::Rasterize(picture);
    const int w = picture.PictureWidth();
    // The 4 x 4 bitmap sits in the middle of the 40 x 30 button: pixels 18..21, 13..16.
    EXPECT_EQ(pixels[static_cast<std::size_t>(15 * w + 19)] & 0xFFFFFF, 0x0000FFu);
    EXPECT_NE(pixels[static_cast<std::size_t>(5 * w + 5)] & 0xFFFFFF, 0x0000FFu);
    win::test::Reset();
}
