/*
 * Lets a test handle dialogs as a person at the screen would: clicks and keys go in through the
 * GTK backend, and the picture comes back as a pixel count. The input functions end with Settle,
 * which runs the loop so that the windows get to handle the input before the test goes on.
 */
#include "DialogScreenTest.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "ScreenTest.h"
#include "win/Backend.h"
#include "win_gtk/GtkBackend.h"

namespace kostra::screentest {

void DialogScreenTest::SetUp() {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    win::test::Reset();
    // A failed ASSERT, like the skip above, returns from SetUp, so Prepare is not reached.
    ASSERT_STREQ(win::CurrentBackend().Name(), "gtk");
    Prepare();
}

void DialogScreenTest::TearDown() { win::test::Reset(); }

void Settle(int ms) { screen::Pump(ms); }

bool WaitDrawn(HWND topLevel) {
    if (!screen::UntilDrawn(topLevel, 3000)) return false;
    Settle();
    return true;
}

int Shot(HWND topLevel, const std::string& name) {
    const screen::Shot shot = screen::Screenshot(topLevel);
    if (shot.pixels.empty()) return 0;
    screen::KeepPicture(shot, name);
    const std::uint32_t face = shot.At(0, shot.height / 2) & 0xFFFFFF;
    int other = 0;
    for (std::uint32_t p : shot.pixels) other += (p & 0xFFFFFF) != face;
    return other;
}

void ClickOn(CWnd& window, POINT client) {
    CWnd* top = window.GetTopLevelParent();
    // The click is given relative to the frame: with the client area starting at screen (110, 130)
    // and the frame at (100, 100), client point (5, 5) becomes (15, 35).
    window.ClientToScreen(&client);
    CRect frame;
    top->GetWindowRect(&frame);
    win::gtk::SimulateClick(top->m_hWnd, client.x - frame.left, client.y - frame.top);
    Settle();
}

void ClickCentre(CWnd& window) {
    CRect r;
    window.GetClientRect(&r);
    ClickOn(window, r.CenterPoint());
}

void TypeKeys(CWnd& window, std::string_view text) {
    HWND top = window.GetTopLevelParent()->m_hWnd;
    for (const char c : text) {
        UINT key = 0;
        if (c >= '0' && c <= '9') key = static_cast<UINT>(c);
        // Both cases of a letter send the same virtual key, and no shift is pressed.
        if (c >= 'a' && c <= 'z') key = static_cast<UINT>(c - 'a' + 'A');
        if (c >= 'A' && c <= 'Z') key = static_cast<UINT>(c);
        if (c == '-') key = VK_OEM_MINUS;
        if (c == '.') key = VK_OEM_PERIOD;
        if (c == ',') key = VK_OEM_COMMA;
        if (c == ' ') key = VK_SPACE;
        if (key) win::gtk::SimulateKey(top, key);
    }
    Settle();
}

void PressKey(CWnd& window, UINT virtualKey) {
    win::gtk::SimulateKey(window.GetTopLevelParent()->m_hWnd, virtualKey);
    Settle();
}

}  // namespace kostra::screentest
