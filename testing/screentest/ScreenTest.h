#pragma once
// Tests on the GTK screen under a virtual X server: the screen, the loop
// run for a while or until something holds (input from the X server is
// handled meanwhile), a step done from within a modal run once something
// holds (the question a window asks, a message box), and what the screen
// shows, kept as a PNG in the review pictures.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "win/CWnd.h"

namespace kostra::screen {

// The GTK screen put in place for the windows; false (the reason in why)
// without an X display or the screen's library.
bool UseScreen(std::string& why);
// Whether a window manager runs on the display; it is given a moment to start.
bool WindowManagerThere();

// Runs the loop for the time; until the condition holds, at most for the
// time (true when it held).
void Pump(int ms);
bool PumpUntil(const std::function<bool()>& done, int ms = 4000);
// Until the top-level window has been drawn on the screen.
bool UntilDrawn(HWND topLevel, int ms = 4000);

// Once ready holds (asked every 20 ms, also while a modal run waits),
// act runs, one time; the timer hangs on the window and goes with it.
void WhenReady(HWND on, std::function<bool()> ready, std::function<void()> act);
// The top-level window that is active when it is not the one given: a
// message box or a modal dialog that came up over it; null when none.
HWND ActiveOtherThan(HWND window);
// The boxes that come up over the window in the next steps (up to count,
// one after the other), each answered with the key once the screen shows
// it; the boxes answered, as they were.
std::shared_ptr<std::vector<HWND>> AnswerBoxes(HWND on, UINT key, int count);

// What the screen shows of a top-level window, written as a PNG in the
// review pictures under the name; false when it shows nothing.
struct Shot {
    std::vector<std::uint32_t> pixels;
    int width = 0, height = 0;
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
Shot Screenshot(HWND topLevel);
// What the screen shows in a rectangle (screen coordinates), windows over
// windows as a person sees them.
Shot ScreenshotOfArea(const RECT& screen);
bool KeepPicture(const Shot& shot, const std::string& name);
// Pixels of a rectangle (the shot's pixels) whose colour differs clearly
// from the given one in any channel.
int PixelsNotLike(const Shot& shot, const RECT& area, std::uint32_t colour);
// Pixels that differ clearly between two shots of the same size, inside the area.
int Differing(const Shot& a, const Shot& b, const RECT& area);

// A client rectangle of a window as a rectangle of its top-level window
// (what Screenshot and SimulateClick take), in the screen's pixels.
RECT InTopLevel(HWND window, const RECT& client);

}  // namespace kostra::screen
