// The system's settings as the window layer keeps them: colours, metrics,
// parameters and the clock, one table a test may change and reset.
#include "draw/Clock.h"
#include <array>
#include <cstring>
#include <memory>

#include "draw/CDC.h"
#include "win/Clipboard.h"
#include "win/Ole.h"
#include "win/CMenu.h"
#include "win/CFileDialog.h"
#include "win/CPrintDialog.h"
#include "win/WindowState.h"
#include "win/msgbox.h"

using namespace win::detail;

namespace {

// The classic desktop at 96 pixels per inch.
struct Metric {
    // The index is an SM_ constant and also the place in the metrics vector. Most values are
    // pixels, but some are counts or flags, such as the number of mouse buttons.
    int index, value;
};
constexpr Metric kMetrics[] = {
    {SM_CXSCREEN, 1280},    {SM_CYSCREEN, 1024},  {SM_CXVSCROLL, 17},     {SM_CYHSCROLL, 17},
    {SM_CYCAPTION, 19},     {SM_CXBORDER, 1},     {SM_CYBORDER, 1},       {SM_CXDLGFRAME, 3},
    {SM_CYDLGFRAME, 3},     {SM_CYVTHUMB, 17},    {SM_CXHTHUMB, 17},      {SM_CXICON, 32},
    {SM_CYICON, 32},        {SM_CXCURSOR, 32},    {SM_CYCURSOR, 32},      {SM_CYMENU, 19},
    {SM_CXFULLSCREEN, 1280}, {SM_CYFULLSCREEN, 985}, {SM_CYVSCROLL, 17},   {SM_CXHSCROLL, 17},
    {SM_SWAPBUTTON, 0},     {SM_CXFRAME, 4},      {SM_CYFRAME, 4},        {SM_CXDOUBLECLK, 4},
    {SM_CYDOUBLECLK, 4},    {SM_CXEDGE, 2},       {SM_CYEDGE, 2},         {SM_CXSMICON, 16},
    {SM_CYSMICON, 16},      {SM_CXMENUCHECK, 13}, {SM_CYMENUCHECK, 13},   {SM_CXDRAG, 4},
    {SM_CYDRAG, 4},         {SM_MOUSEWHEELPRESENT, 1}, {SM_CMOUSEBUTTONS, 3},
};

LOGFONT DefaultMessageFont() {
    LOGFONT lf;
    // Negative, so it gives the height of the characters without internal leading: 8 points at 96
    // pixels per inch are 8 * 96 / 72, rounded to 11.
    lf.lfHeight = -11;  // 8 points
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    std::strcpy(lf.lfFaceName, "Tahoma");
    return lf;
}

// Returned by reference because SetMessageFont and Reset write through it. It lives outside State,
// so Reset has to restore it separately.
LOGFONT& MessageFont() {
    static LOGFONT lf = DefaultMessageFont();
    return lf;
}

// One brush per system colour; its colour follows the table.
CBrush& SystemBrush(int index) {
    static std::array<std::unique_ptr<CBrush>, kSystemColourCount> brushes;
    auto& b = brushes[static_cast<std::size_t>(index)];
    if (!b) {
        b = std::make_unique<CBrush>();
        b->CreateSysColorBrush(index);
    }
    return *b;
}

}  // namespace

namespace win::detail {

std::vector<int> DefaultMetrics() {
    // Metrics missing from the table stay 0.
    std::vector<int> m(kSystemMetricCount, 0);
    for (const Metric& x : kMetrics) m[static_cast<std::size_t>(x.index)] = x.value;
    return m;
}

int DefaultWheelLines() { return 3; }

}  // namespace win::detail

DWORD GetSysColor(int index) { return draw::SystemColour(index); }

// The brush is shared between callers and remains owned here, so a caller must not delete it.
HBRUSH GetSysColorBrush(int index) {
    if (index < 0 || index >= kSystemColourCount) return nullptr;
    return SystemBrush(index);
}

BOOL SetSysColors(int count, const int* indices, const COLORREF* colours) {
    // Null arrays are accepted with a count of 0; the call then changes no colour but still sends
    // the messages and repaints.
    if (count < 0 || (count && (!indices || !colours))) return FALSE;
    for (int i = 0; i < count; ++i) draw::SetSystemColour(indices[i], colours[i]);
    // Every window learns of it, its controls included.
    std::vector<HWND> all;
    // A std::function because the lambda calls itself for the children, which it can do by name
    // only through a declared variable. Parents land in the list before their children.
    std::function<void(const std::vector<HWND>&)> collect = [&](const std::vector<HWND>& list) {
        for (HWND h : list) {
            all.push_back(h);
            if (const Window* w = Find(h)) collect(w->children);
        }
    };
    // The handles are gathered before a message goes out, since handlers may create or destroy
    // windows and so change the lists being walked. For the same reason the loops below look each
    // handle up again.
    collect(St().topLevels);
    for (HWND h : all)
        if (Find(h)) ::SendMessage(h, WM_SYSCOLORCHANGE, 0, 0);
    // A second pass, so the windows have all had the chance to renew what depends on the colours
    // before repaints are requested.
    for (HWND h : all)
        if (Find(h)) ::InvalidateRect(h, nullptr, TRUE);
    return TRUE;
}

int GetSystemMetrics(int index) {
    State& s = St();
    // Filled on first use, and ahead of the screen branch, which needs the caption height from the
    // table.
    if (s.metrics.empty()) s.metrics = DefaultMetrics();
    // A real screen tells its own size.
    if (index == SM_CXSCREEN || index == SM_CYSCREEN || index == SM_CXFULLSCREEN || index == SM_CYFULLSCREEN) {
        RECT screen, work;
        // When the backend reports a screen, its size overrides the table for these four metrics,
        // including values set through SetSystemMetric.
        if (win::CurrentBackend().ScreenArea(screen, work)) {
            switch (index) {
                case SM_CXSCREEN: return screen.right - screen.left;
                case SM_CYSCREEN: return screen.bottom - screen.top;
                case SM_CXFULLSCREEN: return work.right - work.left;
                // The work area less a caption: 1000 pixels of height and a caption of 19 leave
                // 981.
                default: return work.bottom - work.top - s.metrics[static_cast<std::size_t>(SM_CYCAPTION)];
            }
        }
    }
    // An unknown index gives 0, as in Windows.
    return index >= 0 && index < kSystemMetricCount ? s.metrics[static_cast<std::size_t>(index)] : 0;
}

BOOL SystemParametersInfo(UINT action, UINT uParam, void* pParam, UINT) {
    switch (action) {
        case SPI_GETWHEELSCROLLLINES:
            // A negative wheelLines stands for scrolling by pages and is handed out as
            // WHEEL_PAGESCROLL; the setter below translates the other way.
            if (!pParam) return FALSE;
            *static_cast<UINT*>(pParam) = St().wheelLines < 0 ? WHEEL_PAGESCROLL : static_cast<UINT>(St().wheelLines);
            return TRUE;
        case SPI_SETWHEELSCROLLLINES:
            St().wheelLines = uParam == WHEEL_PAGESCROLL ? -1 : static_cast<int>(uParam);
            return TRUE;
        case SPI_GETWORKAREA: {
            auto* r = static_cast<RECT*>(pParam);
            if (!r) return FALSE;
            RECT screen;
            // The work area is written straight into the caller's rectangle. In the fallback the
            // default table gives 1280 by 985 + 19, that is 1004.
            if (!win::CurrentBackend().ScreenArea(screen, *r)) {
                // Without a screen of its own: what a maximised window's caption and client area cover.
                *r = RECT{0, 0, GetSystemMetrics(SM_CXFULLSCREEN),
                          GetSystemMetrics(SM_CYFULLSCREEN) + GetSystemMetrics(SM_CYCAPTION)};
            }
            return TRUE;
        }
        case SPI_GETNONCLIENTMETRICS: {
            auto* m = static_cast<NONCLIENTMETRICS*>(pParam);
            if (!m) return FALSE;
            NONCLIENTMETRICS n;
            n.iScrollWidth = GetSystemMetrics(SM_CXVSCROLL);
            n.iScrollHeight = GetSystemMetrics(SM_CYHSCROLL);
            n.iCaptionHeight = GetSystemMetrics(SM_CYCAPTION) - 1;
            n.lfMessageFont = MessageFont();
            n.lfStatusFont = MessageFont();
            n.lfMenuFont = MessageFont();
            n.lfSmCaptionFont = MessageFont();
            n.lfCaptionFont = MessageFont();
            // Set after the copy, so the caption font is the message font in bold and follows a
            // font set by SetMessageFont.
            n.lfCaptionFont.lfWeight = FW_BOLD;
            *m = n;
            return TRUE;
        }
        default: return FALSE;
    }
}

DWORD GetTickCount() { return Now(); }
UINT GetDoubleClickTime() { return St().doubleClickTime; }

BOOL SetDoubleClickTime(UINT ms) {
    // 0 restores the default of 500 milliseconds, as in Windows.
    St().doubleClickTime = ms ? ms : 500;
    return TRUE;
}

// The system font's average character width and height.
int GetDialogBaseUnits() { return MAKELONG(8, 16); }

namespace win::test {

void SetSystemMetric(int index, int value) {
    // Called for its side effect: it fills the table if that is still empty, so the write below
    // has an element to hit.
    GetSystemMetrics(0);
    if (index >= 0 && index < kSystemMetricCount) St().metrics[static_cast<std::size_t>(index)] = value;
}

// A negative number stands for scrolling by pages.
void SetWheelScrollLines(int lines) { St().wheelLines = lines; }

void SetMessageFont(const LOGFONT& font) { MessageFont() = font; }

// Puts the window layer back to its starting state, so that one test leaves nothing behind for the
// next.
void Reset() {
    State& s = St();
    // Windows first: their handlers may still want the rest.
    for (int guard = 0; guard < 10000 && !s.topLevels.empty(); ++guard) {
        const HWND h = s.topLevels.front();
        // A window that refuses to be destroyed is dropped from the list by hand, or the loop
        // would keep meeting it at the front.
        if (!::DestroyWindow(h)) s.topLevels.erase(s.topLevels.begin());
    }
    // Cleared after the loop, because DestroyWindow and the handlers it runs still look windows
    // up.
    s.windows.clear();
    s.queue.clear();
    s.timers.clear();
    s.clock = 0;
    s.lastMessage = MSG{};
    // These handles would otherwise name windows that no longer exist.
    s.focus = s.capture = s.active = s.focusWhileInactive = nullptr;
    s.appActive = true;
    s.caret = Caret{};
    s.cursor = nullptr;
    s.cursorPos = POINT{};
    s.cursorClip.reset();
    std::memset(s.keys, 0, sizeof s.keys);
    s.typedByKey.clear();
    s.lastClick = ClickMemory{};
    s.doubleClickTime = 500;
    s.metrics = DefaultMetrics();
    s.wheelLines = DefaultWheelLines();
    s.invalidations.clear();
    s.paints.clear();
    s.drawings.clear();
    s.quit = false;
    s.quitCode = 0;
    // From here on the state lies outside State, so its own reset functions have to be called.
    ResetInputKeys();
    MessageFont() = DefaultMessageFont();
    draw::ResetSystemColours();
    ResetModals();
    ResetMenus();
    ResetClipboard();
    ResetOle();
    ResetPrintDialogs();
    ResetFileDialogs();
    ResetMessageBoxes();
    draw::test::ResetPrintJobs();
    draw::test::ResetPrinters();
    draw::test::ResetClock();
}

}  // namespace win::test
