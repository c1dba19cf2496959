/*
 * Runs the message loop for tests on the GTK backend and looks at what the screen shows. Pump and
 * PumpUntil alternate between dispatching messages and stepping the backend. WhenReady keeps a
 * condition and an action in a map under a timer id, and Tick polls them, so a step can still run
 * while a modal loop holds the caller; AnswerBoxes is built on this. The comparing functions count
 * pixels in the Shot values that the screenshot functions return.
 */
#include "ScreenTest.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <thread>

#include "PictureFolder.h"
#include "draw/Pictures.h"
#include "win/Backend.h"
#include "win_gtk/GtkBackend.h"

namespace kostra::screen {

namespace {

struct Waiting {
    std::function<bool()> ready;
    std::function<void()> act;
};
std::map<UINT_PTR, Waiting>& waiting() {
    static std::map<UINT_PTR, Waiting> w;
    return w;
}
UINT_PTR g_nextTimer = 0x4B00;

void CALLBACK Tick(HWND window, UINT, UINT_PTR id, DWORD) {
    auto it = waiting().find(id);
    if (it == waiting().end()) {
        ::KillTimer(window, id);
        return;
    }
    // The timer stays, so the condition is asked again at the next tick.
    if (!it->second.ready()) return;
    ::KillTimer(window, id);
    // The action is moved out and its entry erased before it runs, because it may open a nested
    // loop or call WhenReady itself.
    const std::function<void()> act = std::move(it->second.act);
    waiting().erase(it);
    act();
}

DWORD Now() { return ::GetTickCount(); }

int Channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

bool Clearly(std::uint32_t a, std::uint32_t b) {
    // The top byte is ignored, and a channel has to differ by more than 64: 0x404040 against black
    // is not clearly different, 0x410000 is.
    for (int shift : {0, 8, 16})
        if (std::abs(Channel(a, shift) - Channel(b, shift)) > 64) return true;
    return false;
}

}  // namespace

bool UseScreen(std::string& why) {
    if (!std::getenv("DISPLAY")) {
        why = "no X display";
        return false;
    }
    win::Backend* gtk = win::LoadGtkBackend(why);
    if (!gtk) return false;
    win::SetBackend(gtk);
    return true;
}

bool WindowManagerThere() {
    // At most 40 rounds of 50 ms, so about 2 s.
    for (int i = 0; i < 40 && !win::gtk::HasWindowManager(); ++i) Pump(50);
    return win::gtk::HasWindowManager();
}

void Pump(int ms) {
    // The signed difference survives the wrap of the tick count: with end = 5 and now = 0xFFFFFFFB
    // it is still 10 ms.
    const DWORD end = Now() + static_cast<DWORD>(ms);
    do {
        win::PumpMessages();
        win::CurrentBackend().Step(true, 10);
    } while (static_cast<std::int32_t>(end - Now()) > 0);
    win::PumpMessages();
}

bool PumpUntil(const std::function<bool()>& done, int ms) {
    const DWORD end = Now() + static_cast<DWORD>(ms);
    for (;;) {
        win::PumpMessages();
        // Asked before the time is checked, so the condition is tested at least once, even with ms
        // = 0, and once more after the last step.
        if (done()) return true;
        if (static_cast<std::int32_t>(end - Now()) <= 0) return false;
        win::CurrentBackend().Step(true, 10);
    }
}

bool UntilDrawn(HWND topLevel, int ms) {
    const bool drawn = PumpUntil([&] { return win::gtk::IsDrawn(topLevel); }, ms);
    Pump(50);  // what came with the first drawing settles
    return drawn;
}

void WhenReady(HWND on, std::function<bool()> ready, std::function<void()> act) {
    const UINT_PTR id = ++g_nextTimer;
    waiting()[id] = Waiting{std::move(ready), std::move(act)};
    ::SetTimer(on, id, 20, &Tick);
}

HWND ActiveOtherThan(HWND window) {
    const HWND active = ::GetActiveWindow();
    return active && active != window && ::IsWindowVisible(active) ? active : nullptr;
}

std::shared_ptr<std::vector<HWND>> AnswerBoxes(HWND on, UINT key, int count) {
    auto answered = std::make_shared<std::vector<HWND>>();
    // One watcher per box, all polling at the same time; watcher k holds back until k boxes have
    // been answered, which keeps them in order.
    for (int k = 0; k < count; ++k)
        WhenReady(
            on,
            [on, answered, k] {
                const HWND box = ActiveOtherThan(on);
                // A box already answered can still be up for a moment; the search keeps the next
                // watcher from answering it again.
                return static_cast<int>(answered->size()) == k && box && win::gtk::IsDrawn(box) &&
                       std::find(answered->begin(), answered->end(), box) == answered->end();
            },
            [on, answered, key] {
                const HWND box = ActiveOtherThan(on);
                // Tick calls this straight after the condition held, so the box is still the
                // active one. It is recorded before the key goes out, so that the next watcher
                // already knows it.
                answered->push_back(box);
                win::gtk::SimulateKey(box, key);
            });
    return answered;
}

Shot Screenshot(HWND topLevel) {
    Shot s;
    s.pixels = win::gtk::Screenshot(topLevel, s.width, s.height);
    return s;
}

Shot ScreenshotOfArea(const RECT& screen) {
    Shot s;
    s.pixels = win::gtk::ScreenshotOfArea(screen, s.width, s.height);
    return s;
}

bool KeepPicture(const Shot& shot, const std::string& name) {
    if (shot.pixels.empty()) return false;
    draw::Recording picture(shot.width, shot.height);
    picture.Draw(draw::Bitmap{{0, 0, double(shot.width), double(shot.height)}, shot.width, shot.height, shot.pixels});
    return draw::WritePng(picture, kostra::testing::PicturePath(name));
}

int PixelsNotLike(const Shot& shot, const RECT& area, std::uint32_t colour) {
    int n = 0;
    // The area is clipped to the shot, since At does not check its range; an area wholly outside
    // counts 0.
    for (int y = std::max(0, int(area.top)); y < std::min(shot.height, int(area.bottom)); ++y)
        for (int x = std::max(0, int(area.left)); x < std::min(shot.width, int(area.right)); ++x)
            n += Clearly(shot.At(x, y), colour);
    return n;
}

int Differing(const Shot& a, const Shot& b, const RECT& area) {
    // -1 sets shots of different sizes apart from equal ones, which give 0.
    if (a.width != b.width || a.height != b.height) return -1;
    int n = 0;
    for (int y = std::max(0, int(area.top)); y < std::min(a.height, int(area.bottom)); ++y)
        for (int x = std::max(0, int(area.left)); x < std::min(a.width, int(area.right)); ++x)
            n += Clearly(a.At(x, y), b.At(x, y));
    return n;
}

RECT InTopLevel(HWND window, const RECT& client) {
    const HWND top = ::GetAncestorTopLevel(window);
    CRect r(client);
    ::ClientToScreen(window, reinterpret_cast<POINT*>(&r.left));
    ::ClientToScreen(window, reinterpret_cast<POINT*>(&r.right));
    RECT frame;
    ::GetWindowRect(top, &frame);
    r.OffsetRect(-frame.left, -frame.top);
    // For a client area starting at screen (110, 130), a frame at (100, 100) and scale 2, the
    // client rectangle (0, 0, 20, 10) becomes (20, 60, 60, 80).
    const int scale = win::gtk::ScreenScale();
    return RECT{r.left * scale, r.top * scale, r.right * scale, r.bottom * scale};
}

}  // namespace kostra::screen
