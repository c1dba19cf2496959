#pragma once
// The fixture of the screen tests of the module dialogs and pages: on the
// GTK screen the test's environment chose (KOSTRA_DISPLAY=gtk), skipped
// without an X display; with what these tests share to wait for the
// screen, click as a person would and keep what the screen shows.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "win/CWnd.h"

namespace kostra::screentest {

class DialogScreenTest : public ::testing::Test {
protected:
    // Skips without an X display; the window core reset, its backend the GTK screen; then Prepare.
    void SetUp() override;
    void TearDown() override;
    // What the test needs once the screen is there, e.g. the calculation in this process.
    virtual void Prepare() {}
};

// The loop runs for a while, so that the screen shows what the windows drew.
void Settle(int ms = 400);
// Until the top-level window has been drawn (at most 3 s), then settled;
// false when it was not drawn.
bool WaitDrawn(HWND topLevel);
// What the screen shows of a top-level window, kept as a review picture
// under the name; the number of pixels that are not the plain face colour
// (the colour at the middle of the left edge); 0 when it shows nothing.
int Shot(HWND topLevel, const std::string& name);
// A click through the X server at a point of a window's client area, or at
// its middle; then settled.
void ClickOn(CWnd& window, POINT client);
void ClickCentre(CWnd& window);
// Keys pressed through the X server, one a character of the text (letters,
// digits, '-', '.', ',' and blanks), into the top-level window of the
// window, as a person types; then settled.
void TypeKeys(CWnd& window, std::string_view text);
// A key pressed through the X server into the window's top-level window; then settled.
void PressKey(CWnd& window, UINT virtualKey);

}  // namespace kostra::screentest
