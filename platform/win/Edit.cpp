// The edit control: its window procedure (real editing) and CEdit.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>
#include <vector>

#include "draw/Fonts.h"
#include "win/CEdit.h"
#include "win/Clipboard.h"
#include "win/ControlKit.h"
#include "win/InputChange.h"

using namespace win::detail;

namespace {

// The margin is taken off on both sides, so a client area 100 pixels wide leaves 96 for text.
constexpr int kMargin = 2;  // pixels between the frame and the text
// Counted in bytes of UTF-8, not characters. Insert is where the limit is enforced; text set
// through WM_SETTEXT is not measured against it.
constexpr std::size_t kDefaultLimit = 30000;

// The state one edit keeps between messages, fetched with DataOf<EditData>(h). The text itself
// lives in the Window, so offsets stored here must be reset or snapped whenever that text is
// replaced.
struct EditData : ClassData {
    // Byte offsets into the text. The selection lies between them, the caret being the end that
    // moves; either may be the larger, and equal values mean nothing is selected.
    std::size_t anchor = 0, caret = 0;
    std::size_t limit = kDefaultLimit;
    bool modified = false;
    // Guards the three undo fields below, whose contents mean nothing while this is false.
    bool canUndo = false;
    // The whole text as it was before the last change. There is one level only: each successful
    // Insert overwrites it, and EM_UNDO swaps it with the current text.
    std::string undoText;
    std::size_t undoAnchor = 0, undoCaret = 0;
    // A multi-line edit with ES_AUTOHSCROLL uses this too, as one offset shared by all its lines.
    int scrollX = 0;    // pixels the single line is scrolled left
    int firstLine = 0;  // lines of a multi-line edit scrolled off the top
    // Follows WM_SETFOCUS and WM_KILLFOCUS. It decides whether PlaceCaret may move the caret and
    // whether the selection is painted without ES_NOHIDESEL.
    bool focus = false;
    std::vector<int> tabStops;  // dialog template units; empty: every kDefaultTabStop
};

constexpr int kDefaultTabStop = 32;  // dialog template units

// One displayed line in byte offsets. "ab\r\ncd" gives [0,2) and [4,6), leaving the break in
// neither. Where a long line is wrapped, the end of one part equals the start of the next.
struct Line {
    std::size_t start, end;  // [start, end) without the line break
};

bool Multi(HWND h) { return (Get(h).style & ES_MULTILINE) != 0; }
std::string& Text(HWND h) { return Get(h).text; }

// Steps over a whole UTF-8 character: one byte, then any continuation bytes (10xxxxxx). For a
// two-byte character at 0 it returns 2. At the end of the text it stays there.
std::size_t NextChar(const std::string& t, std::size_t i) {
    if (i >= t.size()) return t.size();
    ++i;
    while (i < t.size() && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) ++i;
    return i;
}

// The mirror of NextChar: it backs up until it stands on a byte that is not a continuation byte,
// or on 0.
std::size_t PrevChar(const std::string& t, std::size_t i) {
    if (i == 0) return 0;
    --i;
    while (i > 0 && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) --i;
    return i;
}

// Makes any offset usable: past the end becomes the end, and one inside a character moves back to
// that character's first byte. The result is therefore never larger than the argument, which
// Insert relies on when it cuts text to the limit.
std::size_t Snap(const std::string& t, std::size_t i) {
    i = std::min(i, t.size());
    while (i > 0 && i < t.size() && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) --i;
    return i;
}

// Every byte of a non-ASCII character counts as part of a word, so accented letters do not split
// one. The cast matters because isalnum is undefined for negative char values.
bool IsWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) || (static_cast<unsigned char>(c) & 0x80); }

// A memory context with the edit's font, for measuring. Widths are taken
// from the start of a line, where a multi-line edit's tab stops count from.
struct Measure {
    // Style, font and tab stops are read once here, so a Measure is meant to live for one
    // operation and not across a change to any of them.
    explicit Measure(HWND h) {
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(ControlFont(h));
        TEXTMETRIC tm;
        dc.GetTextMetrics(&tm);
        lineHeight = tm.tmHeight;
        password = (Get(h).style & ES_PASSWORD) != 0;
        // A password edit shows a tab as one more star, so tab stops play no part there.
        tabs = Multi(h) && !password;
        if (tabs) {
            stops = DataOf<EditData>(h).tabStops;
            unitsOf = CWnd::FromHandle(::GetParent(h));
        }
    }
    // Returns the width of s as it would be drawn from the start of a line. Passing a piece from
    // the middle of a line gives a wrong answer once tabs are involved, so callers pass the prefix
    // up to the position they want.
    int Width(std::string_view s) {
        // One star for each decoded character, not for each byte, so that caret positions match
        // what DrawRun paints.
        if (password) return dc.GetTextExtent(std::string(draw::DecodeUtf8(s).size(), '*')).cx;
        if (!tabs || s.find('\t') == std::string_view::npos) return dc.GetTextExtent(s).cx;
        int x = 0;
        // Adds up the runs between tabs. After each run x jumps to the next stop, so the width of
        // a tab depends on all that stands before it.
        for (std::size_t from = 0;;) {
            const std::size_t tab = s.find('\t', from);
            x += dc.GetTextExtent(s.substr(from, tab == std::string_view::npos ? s.size() - from : tab - from)).cx;
            if (tab == std::string_view::npos) return x;
            x = NextStop(x);
            from = tab + 1;
        }
    }
    // Dialog template units in pixels, as the dialog holding the edit maps them.
    int Pixels(int units) const {
        CRect r(0, 0, units, 0);
        // Without a parent the system's base units serve instead: a horizontal unit is a quarter
        // of the base width, so 32 units at a base width of 8 make 64 pixels.
        if (unitsOf)
            unitsOf->MapDialogRect(&r);
        else
            r.right = units * LOWORD(GetDialogBaseUnits()) / 4;
        return r.right;
    }
    // The first tab stop right of x, in pixels from the line's start.
    int NextStop(int x) const {
        auto pixels = [this](int units) { return Pixels(units); };
        int last = 0, step = kDefaultTabStop;
        // A single stop is an interval, not a position: 40 means stops at 40, 80, 120 and so on. A
        // value of zero or less keeps the default step, without which the loop below would not
        // end.
        if (stops.size() == 1 && stops[0] > 0) step = stops[0];
        // Several stops are positions, tried in order. Past the last one the default interval
        // carries on from there: after {20, 50} come 82 and 114.
        if (stops.size() > 1) {
            for (int stop : stops)
                if (pixels(stop) > x) return pixels(stop);
            last = stops.back();
        }
        // Compares in pixels but steps in units, so rounding does not add up from stop to stop.
        // The result is strictly right of x, which gives each tab some width.
        int stop = last + step;
        while (pixels(stop) <= x) stop += step;
        return pixels(stop);
    }
    CDC dc;
    int lineHeight = 0;
    bool password = false;
    bool tabs = false;
    std::vector<int> stops;
    CWnd* unitsOf = nullptr;
};

// Draws the characters [from, to) of a line whose start lies at x0, each
// run between tabs where the tab stops put it.
void DrawRun(CDC& dc, Measure& m, const std::string& t, std::size_t lineStart, std::size_t from, std::size_t to,
             int x0, int y) {
    // Without tabs the run goes out in one call. Its x comes from measuring the line up to from,
    // so a selected part lands on the same pixels as when the whole line is drawn.
    if (!m.tabs) {
        std::string shown = t.substr(from, to - from);
        if (m.password) shown = std::string(draw::DecodeUtf8(shown).size(), '*');
        dc.TextOut(x0 + m.Width(std::string_view(t).substr(lineStart, from - lineStart)), y, shown);
        return;
    }
    for (std::size_t s = from; s < to;) {
        std::size_t e = t.find('\t', s);
        // A tab beyond the run must not stretch it, so the piece ends at to at the latest.
        if (e == std::string::npos || e > to) e = to;
        // Measured from the line's start because the tab stops count from there. The tab itself is
        // not drawn; it is simply the gap before the next piece.
        if (e > s) dc.TextOut(x0 + m.Width(std::string_view(t).substr(lineStart, s - lineStart)), y, t.substr(s, e - s));
        s = e + 1;
    }
}

// Splits the text into displayed lines. The result always holds at least one line, [0,0) for empty
// text, and callers index it without checking. Nothing is cached, so a result is out of date once
// the text, font, style or width changes.
std::vector<Line> Lines(HWND h, Measure& m) {
    const std::string& t = Text(h);
    std::vector<Line> lines;
    if (!Multi(h)) return {{0, t.size()}};
    // In a multi-line edit ES_AUTOHSCROLL means long lines run on sideways; without it they wrap
    // at the client width.
    const bool wrap = !(Get(h).style & ES_AUTOHSCROLL);
    CRect client;
    ::GetClientRect(h, &client);
    const int width = client.Width() - 2 * kMargin;
    std::size_t start = 0;
    while (true) {
        std::size_t end = t.find('\n', start);
        if (end == std::string::npos) end = t.size();
        // The break is "\n", with a "\r" right before it counted in, so both kinds of line ending
        // leave the same line contents.
        std::size_t stop = end;
        if (stop > start && t[stop - 1] == '\r') --stop;
        // Long lines break between words when the edit does not scroll sideways.
        std::size_t from = start;
        // Each pass emits one wrapped part and moves from on; what still remains when the rest
        // fits is pushed after the loop.
        while (wrap && from < stop && m.Width(std::string_view(t).substr(from, stop - from)) > width) {
            std::size_t cut = from, lastSpace = std::string::npos;
            while (cut < stop) {
                const std::size_t next = NextChar(t, cut);
                if (m.Width(std::string_view(t).substr(from, next - from)) > width) break;
                // Remembers the offset after the space, so the space stays at the end of the upper
                // line and the next line opens with a word.
                if (t[cut] == ' ') lastSpace = next;
                cut = next;
            }
            // Take at least one character even when the edit is narrower than that; otherwise from
            // would not advance and the loop would run forever.
            if (cut == from) cut = NextChar(t, from);
            // Goes back to the last space, if there was one. With room for five equal characters,
            // "aaa bbb" fills up to 5, returns to 4 and becomes [0,4) and [4,7).
            if (lastSpace != std::string::npos && lastSpace > from && cut < stop) cut = lastSpace;
            lines.push_back({from, cut});
            from = cut;
        }
        lines.push_back({from, stop});
        // Tested after the push, so text ending in a line break yields a last empty line where the
        // caret can stand.
        if (end >= t.size()) break;
        start = end + 1;
    }
    return lines;
}

std::size_t LineOf(const std::vector<Line>& lines, std::size_t pos) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (pos <= lines[i].end && (i + 1 == lines.size() || pos < lines[i + 1].start)) return i;
    return lines.empty() ? 0 : lines.size() - 1;
}

// Pixels to shift a single line for ES_CENTER or ES_RIGHT. With 100 pixels of room and text 40
// wide that is 30 centred and 60 right-aligned.
int AlignOffset(HWND h, Measure& m, const Line& line) {
    if (Multi(h)) return 0;
    const DWORD align = Get(h).style & (ES_CENTER | ES_RIGHT);
    if (!align) return 0;
    CRect client;
    ::GetClientRect(h, &client);
    const int room = client.Width() - 2 * kMargin;
    const int w = m.Width(std::string_view(Text(h)).substr(line.start, line.end - line.start));
    // Text that fills the edit starts at the left, so that sideways scrolling works from a fixed
    // origin.
    if (w >= room) return 0;
    return align & ES_RIGHT ? room - w : (room - w) / 2;
}

// The client point of a position (top of its line).
CPoint PointOf(HWND h, Measure& m, std::size_t pos) {
    const EditData& d = DataOf<EditData>(h);
    const std::vector<Line> lines = Lines(h, m);
    const std::size_t i = LineOf(lines, pos);
    const Line& line = lines[i];
    // Margin, alignment and scroll offset are combined here, and PositionAt undoes the same sum;
    // change one and the other must follow.
    const int x = kMargin + AlignOffset(h, m, line) +
                  m.Width(std::string_view(Text(h)).substr(line.start, std::min(pos, line.end) - line.start)) -
                  d.scrollX;
    const int y = Multi(h) ? kMargin + (static_cast<int>(i) - d.firstLine) * m.lineHeight : 1;
    return CPoint(x, y);
}

// The position nearest to a client point.
std::size_t PositionAt(HWND h, Measure& m, CPoint p) {
    const EditData& d = DataOf<EditData>(h);
    const std::vector<Line> lines = Lines(h, m);
    // The row comes from the height of the point plus the lines scrolled off; max guards the
    // division against a font height of zero.
    int row = Multi(h) ? (p.y - kMargin) / std::max(1, m.lineHeight) + d.firstLine : 0;
    // A point above or below the text picks the first or last line, which lets a drag leave the
    // window.
    row = std::clamp(row, 0, static_cast<int>(lines.size()) - 1);
    const Line& line = lines[static_cast<std::size_t>(row)];
    const std::string& t = Text(h);
    const int x = p.x - kMargin - AlignOffset(h, m, line) + d.scrollX;
    std::size_t best = line.start;
    // Starts from the distance to the line's start and tries the boundary after each character. At
    // 8 pixels a character, x = 13 is 5 from the first boundary and 3 from the second, so offset 2
    // wins. On a tie the earlier position stays.
    int bestDistance = std::abs(x);
    for (std::size_t i = line.start; i < line.end;) {
        i = NextChar(t, i);
        const int w = m.Width(std::string_view(t).substr(line.start, i - line.start));
        if (std::abs(w - x) < bestDistance) best = i, bestDistance = std::abs(w - x);
    }
    return best;
}

void PlaceCaret(HWND h) {
    EditData& d = DataOf<EditData>(h);
    // The caret is shared between windows, so an edit without the focus must leave it where its
    // present owner put it.
    if (!d.focus) return;
    Measure m(h);
    const CPoint p = PointOf(h, m, d.caret);
    ::SetCaretPos(p.x, p.y);
}

// Lines a multi-line edit shows whole (at least one).
int VisibleLines(HWND h, const Measure& m) {
    CRect client;
    ::GetClientRect(h, &client);
    // A line cut off at the bottom does not count: a client height of 100 with lines of 16 gives
    // 96 / 16 = 6.
    return std::max(1, (client.Height() - 2 * kMargin) / std::max(1, m.lineHeight));
}

// The widest line of a multi-line edit that scrolls sideways, in pixels.
int WidestLine(HWND h, Measure& m, const std::vector<Line>& lines) {
    int widest = 0;
    for (const Line& line : lines)
        widest = std::max(widest, m.Width(std::string_view(Text(h)).substr(line.start, line.end - line.start)));
    return widest;
}

// A multi-line edit's own scroll bars (WS_VSCROLL, WS_HSCROLL) follow its
// lines and its sideways offset; a bar with nothing to scroll stays and greys.
void UpdateScrollBars(HWND h) {
    if (!Multi(h)) return;
    const DWORD style = Get(h).style;
    if (!(style & (WS_VSCROLL | WS_HSCROLL))) return;
    EditData& d = DataOf<EditData>(h);
    Measure m(h);
    const std::vector<Line> lines = Lines(h, m);
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    // SIF_DISABLENOSCROLL is what greys a bar with nothing to scroll instead of hiding it, which
    // would change the client width and with it the wrapping.
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    if (style & WS_VSCROLL) {
        si.nMin = 0;
        // The range includes its end, so the bar's furthest position is nMax - nPage + 1. With 20
        // lines and 6 visible that is 19 - 6 + 1 = 14, the same bound ClampScroll keeps.
        si.nMax = std::max(0, static_cast<int>(lines.size()) - 1);
        si.nPage = static_cast<UINT>(VisibleLines(h, m));
        si.nPos = d.firstLine;
        ::SetScrollInfo(h, SB_VERT, &si, TRUE);
    }
    if (style & WS_HSCROLL) {
        CRect client;
        ::GetClientRect(h, &client);
        si.nMin = 0;
        // Again one less than the full width, so the bar's furthest position agrees with the bound
        // on scrollX in ClampScroll.
        si.nMax = std::max(0, WidestLine(h, m, lines) + 2 * kMargin - 1);
        si.nPage = static_cast<UINT>(std::max(1, static_cast<int>(client.Width())));
        si.nPos = d.scrollX;
        ::SetScrollInfo(h, SB_HORZ, &si, TRUE);
    }
}

// The first line and the sideways offset kept where there is something to
// show: no line scrolled off beyond the last one that fills the edit, no
// offset beyond the widest line.
void ClampScroll(HWND h) {
    if (!Multi(h)) return;
    EditData& d = DataOf<EditData>(h);
    Measure m(h);
    const std::vector<Line> lines = Lines(h, m);
    // With 20 lines and 6 visible, firstLine may reach 14. When everything fits, the bound is 0
    // and the text returns to the top.
    d.firstLine = std::clamp(d.firstLine, 0, std::max(0, static_cast<int>(lines.size()) - VisibleLines(h, m)));
    if (Get(h).style & ES_AUTOHSCROLL) {
        CRect client;
        ::GetClientRect(h, &client);
        d.scrollX = std::clamp(d.scrollX, 0, std::max(0, WidestLine(h, m, lines) + 2 * kMargin - client.Width()));
    } else {
        // Wrapped lines have nothing to the side, so no offset may survive from elsewhere.
        d.scrollX = 0;
    }
}

// Scrolls so that the caret can be seen.
void ShowCaretPosition(HWND h) {
    // Runs after changes to the text, the selection or the size. The offsets are settled first,
    // then the caret is placed and the bars set from them, so that order must stay.
    EditData& d = DataOf<EditData>(h);
    Measure m(h);
    CRect client;
    ::GetClientRect(h, &client);
    if (Multi(h)) {
        const std::vector<Line> lines = Lines(h, m);
        const std::size_t i = LineOf(lines, d.caret);
        const int row = static_cast<int>(i);
        const int visible = VisibleLines(h, m);
        // Scrolls just far enough: up to put the caret's row first, down to put it last. Row 9
        // with 6 visible lines gives firstLine 4.
        if (row < d.firstLine) d.firstLine = row;
        if (row >= d.firstLine + visible) d.firstLine = row - visible + 1;
        if (Get(h).style & ES_AUTOHSCROLL) {
            const int room = client.Width() - 2 * kMargin;
            const int x = m.Width(std::string_view(Text(h)).substr(lines[i].start, d.caret - lines[i].start));
            // Goes a third further than needed so that typing does not scroll at each character.
            // With room 90 and the caret at 100, scrollX becomes 40 and the caret shows at 60.
            if (x - d.scrollX > room) d.scrollX = x - room + room / 3;
            if (x < d.scrollX) d.scrollX = std::max(0, x - room / 3);
        }
        // The steps above may overshoot the widest line or the last page; this pulls them back.
        ClampScroll(h);
    } else if (Get(h).style & ES_AUTOHSCROLL) {
        const int room = client.Width() - 2 * kMargin;
        const int x = m.Width(std::string_view(Text(h)).substr(0, d.caret));
        // Scroll by a third of the width at a time, as Windows does.
        if (x - d.scrollX > room) d.scrollX = x - room + room / 3;
        if (x < d.scrollX) d.scrollX = std::max(0, x - room / 3);
        // Limits the empty space right of the text, for instance after deleting its end: with room
        // 90 and text 100 wide, scrollX is at most 100 - 45 = 55.
        d.scrollX = std::max(0, std::min(d.scrollX, std::max(0, m.Width(Text(h)) - room / 2)));
    }
    PlaceCaret(h);
    UpdateScrollBars(h);
}

// A multi-line edit scrolled by lines and pixels, as its scroll bars, the
// wheel and EM_LINESCROLL ask; the caret stays where it is in the text.
void ScrollBy(HWND h, int lines, int pixels) {
    if (!Multi(h)) return;
    EditData& d = DataOf<EditData>(h);
    // Remembered so that a request that ClampScroll cancels, such as scrolling up at the top,
    // costs no repaint.
    const int first = d.firstLine, x = d.scrollX;
    d.firstLine += lines;
    d.scrollX += pixels;
    ClampScroll(h);
    if (d.firstLine == first && d.scrollX == x) return;
    ::InvalidateRect(h, nullptr, TRUE);
    PlaceCaret(h);
    UpdateScrollBars(h);
}

// The new position a scroll bar's request names: lines, or pixels sideways.
int ScrollTarget(HWND h, int bar, WPARAM request, int pos, int line, int page, int end) {
    // The result may lie out of range; ScrollBy bounds it through ClampScroll.
    switch (LOWORD(request)) {
        case SB_LINEUP: return pos - line;
        case SB_LINEDOWN: return pos + line;
        case SB_PAGEUP: return pos - page;
        case SB_PAGEDOWN: return pos + page;
        case SB_TOP: return 0;
        case SB_BOTTOM: return end;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            // The message carries the thumb position in 16 bits only, so the full one is asked
            // for, and the message's value serves only if that fails.
            SCROLLINFO si{};
            si.cbSize = sizeof si;
            si.fMask = SIF_TRACKPOS;
            if (::GetScrollInfo(h, bar, &si)) return si.nTrackPos;
            return static_cast<short>(HIWORD(request));
        }
        // Other requests, such as the end of a scroll, leave the position alone.
        default: return pos;
    }
}

// Follows each edit of the text made by Insert or undo. The caret offsets must be valid for the
// new text before it is called.
void Changed(HWND h) {
    ::InvalidateRect(h, nullptr, TRUE);
    ShowCaretPosition(h);
    NotifyParent(h, EN_UPDATE);
    // The parent's EN_UPDATE handler has run by now and may have destroyed the edit, so the window
    // is looked up again.
    if (Find(h)) NotifyParent(h, EN_CHANGE);
}

// The way the selection is moved without changing text. Both ends are clamped and snapped, so
// callers may pass raw offsets; the parent is not notified.
void SetSelection(HWND h, std::size_t anchor, std::size_t caret) {
    EditData& d = DataOf<EditData>(h);
    const std::string& t = Text(h);
    d.anchor = Snap(t, anchor);
    d.caret = Snap(t, caret);
    ::InvalidateRect(h, nullptr, TRUE);
    ShowCaretPosition(h);
}

// The caret stands before the anchor when a selection was made leftwards, so code that needs text
// order asks these two.
std::size_t SelStart(const EditData& d) { return std::min(d.anchor, d.caret); }
std::size_t SelEnd(const EditData& d) { return std::max(d.anchor, d.caret); }

// Replaces the selection with text as typing would; FALSE when nothing could go in.
bool Insert(HWND h, std::string text, bool fromUser) {
    Window& w = Get(h);
    EditData& d = DataOf<EditData>(h);
    // Read-only stops the person at the keyboard, not the program: EM_REPLACESEL passes false and
    // goes through.
    if (fromUser && (w.style & ES_READONLY)) return false;
    if (!Multi(h)) {
        // One line: nothing after a line break.
        const std::size_t nl = text.find_first_of("\r\n");
        // Pasting "one\r\ntwo" into a single line inserts "one".
        if (nl != std::string::npos) text.resize(nl);
    }
    // Case changes byte by byte, so the length stays the same and the limit below is still
    // computed correctly.
    if (w.style & ES_UPPERCASE)
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (w.style & ES_LOWERCASE)
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string& t = w.text;
    const std::size_t a = SelStart(d), b = SelEnd(d);
    // The limit cuts what is inserted, at a character's start.
    const std::size_t room = d.limit > t.size() - (b - a) ? d.limit - (t.size() - (b - a)) : 0;
    bool cut = false;
    if (text.size() > room) {
        // Snap looks for the start of a character at or before the limit, so no half character
        // enters the text and slightly less than room may go in.
        text.resize(Snap(text, room));
        cut = true;
    }
    // Built aside, so a refusal below leaves the text, the selection and the undo state untouched.
    std::string after = t.substr(0, a) + text + t.substr(b);
    // Without sideways scrolling a single line takes no more than the edit shows.
    if (!Multi(h) && !(w.style & ES_AUTOHSCROLL)) {
        Measure m(h);
        CRect client;
        ::GetClientRect(h, &client);
        // An insertion that would be too wide is refused whole. Deleting, where text is empty,
        // goes through even if the remainder is still too wide.
        if (m.Width(after) > client.Width() - 2 * kMargin && !text.empty()) return false;
    }
    // Neither anything to add nor anything to remove, so no undo step is spent. If the limit took
    // all of the new text, the parent still hears of it.
    if (text.empty() && a == b) {
        if (cut) NotifyParent(h, EN_MAXTEXT);
        return false;
    }
    // The snapshot must be taken before t is overwritten, together with the offsets that belong to
    // it.
    d.undoText = t;
    d.undoAnchor = d.anchor;
    d.undoCaret = d.caret;
    d.canUndo = true;
    t = std::move(after);
    // The selection collapses behind what went in; with empty text that is the place where the
    // selection stood.
    d.anchor = d.caret = a + text.size();
    d.modified = true;
    Changed(h);
    // Changed has notified the parent, which may have destroyed the window, so from here h is used
    // only after Find. Text put in by the program is not reported as a person's input.
    if (fromUser && Find(h)) win::input::PersonChangedInput(h);
    if (cut && Find(h)) NotifyParent(h, EN_MAXTEXT);
    return true;
}

void DeleteSelection(HWND h) {
    EditData& d = DataOf<EditData>(h);
    // Deleting is inserting nothing over the selection, which brings the read-only check, undo and
    // notifications along. Without a selection nothing happens.
    if (d.anchor != d.caret) Insert(h, "", true);
}

void CopySelection(HWND h) {
    const EditData& d = DataOf<EditData>(h);
    // With nothing selected the clipboard keeps its contents, and a password is not copied out at
    // all.
    if (d.anchor == d.caret || (Get(h).style & ES_PASSWORD)) return;
    win::SetClipboardText(h, Text(h).substr(SelStart(d), SelEnd(d) - SelStart(d)));
}

void Paste(HWND h) {
    std::string text;
    // Goes in as user input, so read-only, the single-line cut, case styles and the limit apply as
    // they do to typing.
    if (win::GetClipboardText(text)) Insert(h, text, true);
}

// Caret keys; shift extends the selection.
void MoveCaret(HWND h, UINT vk) {
    EditData& d = DataOf<EditData>(h);
    const std::string& t = Text(h);
    const bool shift = GetKeyState(VK_SHIFT) < 0, control = GetKeyState(VK_CONTROL) < 0;
    Measure m(h);
    const std::vector<Line> lines = Lines(h, m);
    const std::size_t row = LineOf(lines, d.caret);
    std::size_t to = d.caret;
    switch (vk) {
        case VK_LEFT:
            // A plain Left with a selection drops it and goes to its start, without moving a
            // further character.
            if (!shift && d.anchor != d.caret && !control) {
                to = SelStart(d);
            } else if (control) {
                // Back over what is not a word, then over the word. In "ab  cd" from offset 4 the
                // first loop stops at 1 and the second at 0.
                to = PrevChar(t, to);
                while (to > 0 && !IsWord(t[to])) to = PrevChar(t, to);
                while (to > 0 && IsWord(t[PrevChar(t, to)])) to = PrevChar(t, to);
            } else {
                to = PrevChar(t, to);
                // A "\r\n" pair is one step; the caret must not rest between its two bytes.
                if (to > 0 && t[to] == '\n' && t[to - 1] == '\r') --to;
            }
            break;
        case VK_RIGHT:
            if (!shift && d.anchor != d.caret && !control) {
                to = SelEnd(d);
            } else if (control) {
                while (to < t.size() && IsWord(t[to])) to = NextChar(t, to);
                while (to < t.size() && !IsWord(t[to])) to = NextChar(t, to);
            } else {
                // Steps over the "\r" first, so that NextChar then passes the "\n" and the pair
                // counts as one.
                if (to < t.size() && t[to] == '\r' && to + 1 < t.size() && t[to + 1] == '\n') ++to;
                to = NextChar(t, to);
            }
            break;
        // Works on displayed lines, so in a wrapped paragraph Home goes to the start of the
        // wrapped part.
        case VK_HOME: to = control ? 0 : lines[row].start; break;
        case VK_END: to = control ? t.size() : lines[row].end; break;
        case VK_UP:
        case VK_DOWN: {
            // A single line has no row above or below, so Up and Down act as left and right by one
            // character.
            if (!Multi(h)) {
                to = vk == VK_UP ? PrevChar(t, to) : NextChar(t, to);
                break;
            }
            if ((vk == VK_UP && row == 0) || (vk == VK_DOWN && row + 1 >= lines.size())) break;
            const CPoint p = PointOf(h, m, d.caret);
            // Aims one line height away at the same x, one pixel into the row, and takes the
            // nearest character there. The column is not remembered, so passing a short line can
            // shift it.
            to = PositionAt(h, m, CPoint(p.x, p.y + (vk == VK_UP ? -1 : 1) * m.lineHeight + 1));
            break;
        }
        // A key not handled here must leave the selection as it is.
        default: return;
    }
    // Without shift the anchor goes along, which leaves no selection.
    SetSelection(h, shift ? d.anchor : to, to);
}

void Paint(HWND h) {
    PaintWith(h, [h](CDC& dc, const CRect& client) {
        const Window& w = Get(h);
        const EditData& d = DataOf<EditData>(h);
        const bool enabled = !(w.style & WS_DISABLED), readOnly = (w.style & ES_READONLY) != 0;
        // A disabled or read-only edit asks its colours as a static control does, which gives it
        // the dialog's look instead of an input field's.
        CBrush* back = ControlColours(h, enabled && !readOnly ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC, dc);
        if (back) dc.FillRect(&client, back);
        // Set after ControlColours, so grey wins over a text colour chosen there.
        if (!enabled) dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
        dc.SetBkMode(TRANSPARENT);
        Measure m(h);
        const std::string& t = w.text;
        const bool showSelection = d.anchor != d.caret && (d.focus || (w.style & ES_NOHIDESEL));
        // Keeps text scrolled sideways from being drawn over the outermost pixel column on either
        // side.
        dc.IntersectClipRect(client.left + 1, client.top, client.right - 1, client.bottom);
        const std::vector<Line> lines = Lines(h, m);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Line& line = lines[i];
            const CPoint p = PointOf(h, m, line.start);
            // Lines run downwards, so once one starts below the client area no later one can show.
            if (p.y > client.bottom) break;
            if (p.y + m.lineHeight < client.top) continue;
            // The line is drawn whole first; its selected part is then filled and drawn again on
            // top.
            DrawRun(dc, m, t, line.start, line.start, line.end, p.x, p.y);
            if (showSelection) {
                // The part of the selection on this line. Line breaks lie outside each Line, so
                // they get no highlight.
                const std::size_t a = std::max(SelStart(d), line.start), b = std::min(SelEnd(d), line.end);
                if (a < b) {
                    const CPoint pa = PointOf(h, m, a), pb = PointOf(h, m, b);
                    CRect sel(pa.x, pa.y, pb.x, pa.y + m.lineHeight);
                    dc.FillSolidRect(&sel, GetSysColor(COLOR_HIGHLIGHT));
                    dc.SetBkMode(TRANSPARENT);
                    const COLORREF old = dc.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
                    DrawRun(dc, m, t, line.start, a, b, p.x, pa.y);
                    // Put back for the lines still to come.
                    dc.SetTextColor(old);
                }
            }
        }
    });
}

// The edit part of a combo box hands the combo's keys to it.
HWND ComboOf(HWND h) {
    const Window& w = Get(h);
    // The id alone is not enough, since an ordinary edit could bear the same one; the parent must
    // be a combo box as well.
    if (!w.parent || w.id != static_cast<UINT>(kComboEditId)) return nullptr;
    return Lower(Get(w.parent).cls->name) == "combobox" ? w.parent : nullptr;
}

// A spin button that steps with the arrow keys in this edit.
HWND SpinOf(HWND h) { return reinterpret_cast<HWND>(::GetProp(h, kUpDownBuddyProp)); }

UINT DlgCode(HWND h, const MSG* msg) {
    UINT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    // While the list is dropped down, keys such as Enter and Escape must reach the combo rather
    // than the dialog.
    if (HWND combo = ComboOf(h); combo && ::SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0)) code |= DLGC_WANTALLKEYS;
    if (Multi(h)) {
        code |= DLGC_WANTALLKEYS;
        // The dialog may ask in general, with no message; then the answer stays that all keys are
        // wanted.
        if (msg && msg->message == WM_KEYDOWN) {
            // Enter goes to the dialog unless the edit wants it; Escape and Tab always do.
            if ((msg->wParam == VK_RETURN && !(Get(h).style & ES_WANTRETURN)) || msg->wParam == VK_ESCAPE ||
                msg->wParam == VK_TAB)
                code &= ~DLGC_WANTALLKEYS;
        }
    }
    return code;
}

// Edits to the text go through Insert, and moves of the caret or selection through SetSelection;
// both end in ShowCaretPosition. Handlers invalidate the window and leave the drawing to WM_PAINT.
// Two cases change the text without Insert, WM_SETTEXT and undo, and each sets the offsets itself.
LRESULT EditProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    EditData& d = DataOf<EditData>(h);
    switch (message) {
        case WM_GETDLGCODE: return DlgCode(h, reinterpret_cast<const MSG*>(lParam));
        case WM_SETTEXT: {
            ::DefWindowProc(h, message, wParam, lParam);
            // Old offsets could lie beyond the new text, and the old undo snapshot no longer fits
            // it, so all are reset before anything measures or paints.
            d.anchor = d.caret = 0;
            d.scrollX = 0;
            d.firstLine = 0;
            d.modified = false;
            d.canUndo = false;
            ::InvalidateRect(h, nullptr, TRUE);
            PlaceCaret(h);
            UpdateScrollBars(h);
            // As in Windows, a multi-line edit does not notify its parent of text set this way.
            if (!Multi(h)) {
                NotifyParent(h, EN_UPDATE);
                if (Find(h)) NotifyParent(h, EN_CHANGE);
            }
            return TRUE;
        }
        case EM_GETSEL: {
            const auto a = static_cast<DWORD>(SelStart(d)), b = static_cast<DWORD>(SelEnd(d));
            if (wParam) *reinterpret_cast<DWORD*>(wParam) = a;
            if (lParam) *reinterpret_cast<DWORD*>(lParam) = b;
            // The return value has 16 bits for each end, so larger offsets are capped: 70000 reads
            // 65535. The pointers receive the full values.
            return MAKELONG(WORD(std::min<DWORD>(a, 0xFFFF)), WORD(std::min<DWORD>(b, 0xFFFF)));
        }
        case EM_SETSEL: {
            // The cast through int brings back -1 from a value widened without its sign.
            const auto start = static_cast<std::int64_t>(static_cast<int>(wParam));
            const auto end = static_cast<std::int64_t>(static_cast<int>(lParam));
            const std::size_t size = Text(h).size();
            // A negative start only drops the selection at the caret.
            if (start < 0) {
                SetSelection(h, d.caret, d.caret);
                return 0;
            }
            const std::size_t a = std::min<std::size_t>(static_cast<std::size_t>(start), size);
            // A negative end means the end of the text, so (0, -1) selects everything.
            const std::size_t b = end < 0 ? size : std::min<std::size_t>(static_cast<std::size_t>(end), size);
            SetSelection(h, a, b);
            return 0;
        }
        case EM_REPLACESEL:
            // Not from the user, so it works on a read-only edit too. A null pointer counts as
            // empty text and deletes the selection.
            Insert(h, lParam ? reinterpret_cast<const char*>(lParam) : "", false);
            if (!wParam) d.canUndo = false;
            return 0;
        case EM_LIMITTEXT:
            // Zero lifts the limit to nearly the largest int. Text already longer than a new limit
            // is not shortened.
            d.limit = wParam ? static_cast<std::size_t>(wParam) : 0x7FFFFFFE;
            return 0;
        case EM_GETLIMITTEXT: return static_cast<LRESULT>(d.limit);
        case EM_GETMODIFY: return d.modified ? TRUE : FALSE;
        case EM_SETMODIFY: d.modified = wParam != 0; return 0;
        case EM_SETREADONLY: {
            Window& w = Get(h);
            if (wParam)
                w.style |= ES_READONLY;
            else
                w.style &= ~ES_READONLY;
            ::InvalidateRect(h, nullptr, TRUE);
            return TRUE;
        }
        case EM_CANUNDO: return d.canUndo ? TRUE : FALSE;
        case EM_EMPTYUNDOBUFFER: d.canUndo = false; return 0;
        case EM_UNDO:
        case WM_UNDO: {
            if (!d.canUndo) return FALSE;
            std::string& t = Text(h);
            // Swapping rather than copying keeps the undone state, so a second undo brings it
            // back. The offsets are swapped with it because they belong to that text.
            std::swap(t, d.undoText);
            std::swap(d.anchor, d.undoAnchor);
            std::swap(d.caret, d.undoCaret);
            d.modified = true;
            Changed(h);
            if (Find(h)) win::input::PersonChangedInput(h);
            return TRUE;
        }
        case EM_GETLINECOUNT: {
            Measure m(h);
            return static_cast<LRESULT>(Lines(h, m).size());
        }
        case EM_LINEINDEX: {
            Measure m(h);
            const auto lines = Lines(h, m);
            const int line = static_cast<int>(wParam);
            // A negative number means the caret's line; one past the last line is answered with
            // -1.
            const std::size_t i = line < 0 ? LineOf(lines, d.caret) : static_cast<std::size_t>(line);
            return i < lines.size() ? static_cast<LRESULT>(lines[i].start) : -1;
        }
        case EM_LINEFROMCHAR: {
            Measure m(h);
            const int pos = static_cast<int>(wParam);
            return static_cast<LRESULT>(LineOf(Lines(h, m), pos < 0 ? d.caret : static_cast<std::size_t>(pos)));
        }
        // wParam is a character position, not a line number. The length is that of the displayed
        // line, in bytes without its break.
        case EM_LINELENGTH: {
            Measure m(h);
            const auto lines = Lines(h, m);
            const int pos = static_cast<int>(wParam);
            const Line& line = lines[LineOf(lines, pos < 0 ? d.caret : static_cast<std::size_t>(pos))];
            return static_cast<LRESULT>(line.end - line.start);
        }
        case EM_GETLINE: {
            Measure m(h);
            const auto lines = Lines(h, m);
            auto* buffer = reinterpret_cast<char*>(lParam);
            if (!buffer || wParam >= lines.size()) return 0;
            WORD room;
            // The caller leaves the buffer's size in its first two bytes, which the text then
            // overwrites. It must be read before the copy; memcpy makes no demand on the buffer's
            // alignment.
            std::memcpy(&room, buffer, sizeof room);
            const Line& line = lines[wParam];
            const std::size_t n = std::min<std::size_t>(room, line.end - line.start);
            std::memcpy(buffer, Text(h).data() + line.start, n);
            // No terminating zero is written, so this count is the caller's only way to find the
            // end.
            return static_cast<LRESULT>(n);
        }
        case EM_SETTABSTOPS: {
            const auto* stops = reinterpret_cast<const int*>(lParam);
            if (wParam > 0 && !stops) return FALSE;
            // The stops are copied, so the caller's array need not outlive the call. A count of
            // zero restores the default spacing.
            d.tabStops.assign(stops, stops + wParam);
            ::InvalidateRect(h, nullptr, TRUE);
            return TRUE;
        }
        case EM_SCROLLCARET: ShowCaretPosition(h); return TRUE;
        case EM_POSFROMCHAR: {
            Measure m(h);
            const CPoint p = PointOf(h, m, Snap(Text(h), static_cast<std::size_t>(wParam)));
            return MAKELONG(WORD(p.x), WORD(p.y));
        }
        case EM_CHARFROMPOS: {
            Measure m(h);
            const std::size_t pos = PositionAt(h, m, CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
            // Position in the low word, line in the high word, 16 bits each.
            return MAKELONG(WORD(pos), WORD(LineOf(Lines(h, m), pos)));
        }
        case WM_COPY: CopySelection(h); return 0;
        case WM_CUT:
            if (!(Get(h).style & ES_READONLY)) {
                CopySelection(h);
                DeleteSelection(h);
            }
            return 0;
        case WM_PASTE: Paste(h); return 0;
        case WM_CLEAR: DeleteSelection(h); return 0;
        case WM_CHAR: {
            const auto c = static_cast<char32_t>(wParam);
            switch (c) {
                case 1: SetSelection(h, 0, Text(h).size()); return 0;  // Ctrl+A
                case 3: CopySelection(h); return 0;                   // Ctrl+C
                case 22: Paste(h); return 0;                          // Ctrl+V
                case 24: ::SendMessage(h, WM_CUT, 0, 0); return 0;    // Ctrl+X
                case 26: ::SendMessage(h, EM_UNDO, 0, 0); return 0;   // Ctrl+Z
                case '\b': {
                    if (Get(h).style & ES_READONLY) return 0;
                    // With nothing selected, the character before the caret is selected first and
                    // then deleted as a selection, a "\r\n" pair as one. At the start of the text
                    // the selection stays empty and nothing happens.
                    if (d.anchor == d.caret) {
                        std::size_t from = PrevChar(Text(h), d.caret);
                        if (from > 0 && Text(h)[from] == '\n' && Text(h)[from - 1] == '\r') --from;
                        d.anchor = from;
                    }
                    DeleteSelection(h);
                    return 0;
                }
                case '\r':
                    // Breaks are stored as "\r\n", the pair the caret keys and deletion treat as
                    // one step.
                    if (Multi(h)) Insert(h, "\r\n", true);
                    return 0;
                case '\t':
                    if (Multi(h)) Insert(h, "\t", true);
                    return 0;
                default:
                    // Drops the control characters not handled above.
                    if (c < 32) return 0;
                    if ((Get(h).style & ES_NUMBER) && (c < '0' || c > '9')) return 0;
                    Insert(h, draw::EncodeUtf8({c}), true);
                    return 0;
            }
        }
        case WM_IME_CHAR: {
            const auto c = static_cast<char32_t>(wParam);
            if (c >= 32 && !(Get(h).style & ES_NUMBER)) Insert(h, draw::EncodeUtf8({c}), true);
            return 0;
        }
        case WM_SYSKEYDOWN:
            // Alt with an arrow is offered to the combo with lParam 1, where plain keys send 0. A
            // nonzero answer means it used the key.
            if (HWND combo = ComboOf(h); combo && (wParam == VK_UP || wParam == VK_DOWN) &&
                                         ::SendMessage(combo, kEditKey, wParam, 1))
                return 0;
            return ::DefWindowProc(h, message, wParam, lParam);
        case WM_KEYDOWN:
            // The combo is asked before the edit acts; keys it declines go on to the edit's own
            // handling.
            if (HWND combo = ComboOf(h)) {
                switch (wParam) {
                    case VK_UP:
                    case VK_DOWN:
                    case VK_F4:
                    case VK_RETURN:
                    case VK_ESCAPE:
                    case VK_PRIOR:
                    case VK_NEXT:
                        if (::SendMessage(combo, kEditKey, wParam, 0)) return 0;
                        break;
                    default: break;
                }
            }
            // With a spin button attached, the arrows step its value and do not move the caret.
            if (HWND spin = SpinOf(h); spin && (wParam == VK_UP || wParam == VK_DOWN)) {
                ::SendMessage(spin, kUpDownKey, wParam, 0);
                return 0;
            }
            switch (wParam) {
                case VK_LEFT:
                case VK_RIGHT:
                case VK_UP:
                case VK_DOWN:
                case VK_HOME:
                case VK_END: MoveCaret(h, static_cast<UINT>(wParam)); return 0;
                case VK_DELETE:
                    if (GetKeyState(VK_SHIFT) < 0) {
                        ::SendMessage(h, WM_CUT, 0, 0);
                    } else if (!(Get(h).style & ES_READONLY)) {
                        // Selects the next character and deletes it as a selection, stepping twice
                        // at a "\r" to take the "\n" along. At the end of the text NextChar stays
                        // put, so nothing is deleted.
                        if (d.anchor == d.caret) {
                            std::size_t to = NextChar(Text(h), d.caret);
                            if (d.caret < Text(h).size() && Text(h)[d.caret] == '\r') to = NextChar(Text(h), to);
                            d.anchor = to;
                        }
                        DeleteSelection(h);
                    }
                    return 0;
                case VK_INSERT:
                    if (GetKeyState(VK_CONTROL) < 0) CopySelection(h);
                    if (GetKeyState(VK_SHIFT) < 0) Paste(h);
                    return 0;
                default: return ::DefWindowProc(h, message, wParam, lParam);
            }
        case WM_LBUTTONDOWN: {
            ::SetFocus(h);
            // Moving the focus runs other handlers, which may have destroyed this edit.
            if (!Find(h)) return 0;
            Measure m(h);
            const std::size_t pos = PositionAt(h, m, CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
            // Shift keeps the old anchor and so extends the selection to the click. The capture
            // that follows lets the drag go on outside the window.
            SetSelection(h, (wParam & MK_SHIFT) ? d.anchor : pos, pos);
            ::SetCapture(h);
            return 0;
        }
        case WM_MOUSEMOVE:
            if (::GetCapture() == h) {
                Measure m(h);
                // The anchor stays where the press put it; only the caret follows the pointer.
                SetSelection(h, d.anchor, PositionAt(h, m, CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))));
            }
            return 0;
        case WM_LBUTTONUP:
            if (::GetCapture() == h) ::ReleaseCapture();
            return 0;
        case WM_LBUTTONDBLCLK: {
            // The word under the pointer.
            const std::string& t = Text(h);
            Measure m(h);
            // Both ends start at the nearest boundary and grow outwards over word characters; with
            // none on either side the selection is empty.
            std::size_t a = PositionAt(h, m, CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))), b = a;
            while (a > 0 && IsWord(t[PrevChar(t, a)])) a = PrevChar(t, a);
            while (b < t.size() && IsWord(t[b])) b = NextChar(t, b);
            SetSelection(h, a, b);
            return 0;
        }
        case WM_SETFOCUS: {
            // Must be set before PlaceCaret, which does nothing without the focus; the caret must
            // likewise exist before it is placed.
            d.focus = true;
            Measure m(h);
            ::CreateCaret(h, nullptr, 1, m.lineHeight);
            PlaceCaret(h);
            ::ShowCaret(h);
            ::InvalidateRect(h, nullptr, TRUE);
            NotifyParent(h, EN_SETFOCUS);
            return 0;
        }
        case WM_KILLFOCUS:
            d.focus = false;
            // The window gaining the focus may have made its own caret already; that one must not
            // be destroyed.
            if (St().caret.owner == h) ::DestroyCaret();
            ::InvalidateRect(h, nullptr, TRUE);
            NotifyParent(h, EN_KILLFOCUS);
            return 0;
        case WM_SIZE:
            // Wrapping, visible lines and scroll bounds all depend on the size, so everything is
            // worked out again.
            ShowCaretPosition(h);
            return 0;
        case WM_VSCROLL: {
            if (!Multi(h)) return 0;
            Measure m(h);
            const int visible = VisibleLines(h, m);
            const int lines = static_cast<int>(Lines(h, m).size());
            ScrollBy(h, ScrollTarget(h, SB_VERT, wParam, d.firstLine, 1, visible, lines) - d.firstLine, 0);
            return 0;
        }
        case WM_HSCROLL: {
            if (!Multi(h)) return 0;
            Measure m(h);
            CRect client;
            ::GetClientRect(h, &client);
            // Sideways steps are the width of a "0", here and for the wheel and EM_LINESCROLL.
            const int step = std::max(1, m.Width("0"));
            const int end = WidestLine(h, m, Lines(h, m));
            ScrollBy(h, 0, ScrollTarget(h, SB_HORZ, wParam, d.scrollX, step, client.Width(), end) - d.scrollX);
            return 0;
        }
        case WM_MOUSEWHEEL: {
            if (!Multi(h)) return ::DefWindowProc(h, message, wParam, lParam);
            Measure m(h);
            // Stands if the system call does not fill in a value.
            UINT lines = 3;
            ::SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
            // The high word is signed. One notch towards the user is -120, or -1 notch, which the
            // minus below turns into 3 lines down.
            const int notches = static_cast<short>(HIWORD(wParam)) / WHEEL_DELTA;
            const int step = lines == WHEEL_PAGESCROLL ? VisibleLines(h, m) : static_cast<int>(lines);
            // Shift with the wheel scrolls sideways, as the frame's scrolled part does.
            if (LOWORD(wParam) & MK_SHIFT)
                ScrollBy(h, 0, -notches * step * std::max(1, m.Width("0")));
            else
                ScrollBy(h, -notches * step, 0);
            return 0;
        }
        case EM_GETFIRSTVISIBLELINE: return Multi(h) ? d.firstLine : 0;
        case EM_LINESCROLL: {
            Measure m(h);
            // lParam counts lines and wParam characters, the latter turned into pixels.
            ScrollBy(h, static_cast<int>(lParam), static_cast<int>(wParam) * std::max(1, m.Width("0")));
            return Multi(h) ? TRUE : FALSE;
        }
        case WM_SETFONT:
            ::DefWindowProc(h, message, wParam, lParam);
            ::InvalidateRect(h, nullptr, TRUE);
            PlaceCaret(h);
            return 0;
        case WM_ENABLE: ::InvalidateRect(h, nullptr, TRUE); return 0;
        // Answered here so that the default handling does not pass the request on to the parent.
        case WM_CONTEXTMENU: return 0;
        // Paint fills the whole client area itself; erasing first would only flicker.
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: Paint(h); return 0;
        default: return ::DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace

namespace win::detail {
// Ties the class name to EditProc and to CEdit as its object type. It has to run before an edit
// can be created by that name.
void RegisterEditClass() {
    WindowClass c;
    c.name = WC_EDIT;
    // Without this style Windows sends no WM_LBUTTONDBLCLK, and selecting a word by double click
    // would not work.
    c.style = CS_DBLCLKS;
    c.proc = &EditProc;
    c.cursor = LoadCursor(nullptr, IDC_IBEAM);
    c.makeObject = [] { return new CEdit; };
    RegisterControlClass(std::move(c));
}
}  // namespace win::detail

IMPLEMENT_DYNAMIC(CEdit, CWnd)

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_EDIT, "", style, rect, parent, id);
}

// Passes pointers to get full 32-bit offsets; the overload without arguments returns both ends in
// 16 bits each.
void CEdit::GetSel(int& start, int& end) const {
    DWORD a = 0, b = 0;
    ::SendMessage(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
    start = static_cast<int>(a), end = static_cast<int>(b);
}

DWORD CEdit::GetSel() const { return static_cast<DWORD>(::SendMessage(m_hWnd, EM_GETSEL, 0, 0)); }

void CEdit::SetSel(int start, int end, BOOL noScroll) {
    ::SendMessage(m_hWnd, EM_SETSEL, static_cast<WPARAM>(static_cast<std::uint32_t>(start)), end);
    if (!noScroll) ::SendMessage(m_hWnd, EM_SCROLLCARET, 0, 0);
}

void CEdit::ReplaceSel(const char* text, BOOL canUndo) {
    ::SendMessage(m_hWnd, EM_REPLACESEL, static_cast<WPARAM>(canUndo), reinterpret_cast<LPARAM>(text));
}

void CEdit::LimitText(int count) { ::SendMessage(m_hWnd, EM_LIMITTEXT, static_cast<WPARAM>(count), 0); }
UINT CEdit::GetLimitText() const { return static_cast<UINT>(::SendMessage(m_hWnd, EM_GETLIMITTEXT, 0, 0)); }
BOOL CEdit::GetModify() const { return static_cast<BOOL>(::SendMessage(m_hWnd, EM_GETMODIFY, 0, 0)); }
void CEdit::SetModify(BOOL modified) { ::SendMessage(m_hWnd, EM_SETMODIFY, static_cast<WPARAM>(modified), 0); }
BOOL CEdit::SetReadOnly(BOOL readOnly) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, EM_SETREADONLY, static_cast<WPARAM>(readOnly), 0));
}
BOOL CEdit::Undo() { return static_cast<BOOL>(::SendMessage(m_hWnd, EM_UNDO, 0, 0)); }
BOOL CEdit::CanUndo() const { return static_cast<BOOL>(::SendMessage(m_hWnd, EM_CANUNDO, 0, 0)); }
void CEdit::EmptyUndoBuffer() { ::SendMessage(m_hWnd, EM_EMPTYUNDOBUFFER, 0, 0); }
int CEdit::GetLineCount() const { return static_cast<int>(::SendMessage(m_hWnd, EM_GETLINECOUNT, 0, 0)); }
// -1 asks for the caret's line; the result is -1 when the line does not exist.
int CEdit::LineIndex(int line) const {
    return static_cast<int>(::SendMessage(m_hWnd, EM_LINEINDEX, static_cast<WPARAM>(line), 0));
}
// Takes a character position, so a line number must go through LineIndex first, as GetLine does.
int CEdit::LineLength(int charIndex) const {
    return static_cast<int>(::SendMessage(m_hWnd, EM_LINELENGTH, static_cast<WPARAM>(charIndex), 0));
}
int CEdit::LineFromChar(int charIndex) const {
    return static_cast<int>(::SendMessage(m_hWnd, EM_LINEFROMCHAR, static_cast<WPARAM>(charIndex), 0));
}

std::string CEdit::GetLine(int line) const {
    const int index = LineIndex(line);
    if (index < 0) return {};
    const int n = LineLength(index);
    // At least three bytes, because even for an empty line EM_GETLINE reads the size from the
    // first two.
    std::string buffer(static_cast<std::size_t>(std::max(n, 2)) + 1, '\0');
    const WORD room = static_cast<WORD>(n);
    std::memcpy(buffer.data(), &room, sizeof room);
    const auto got = ::SendMessage(m_hWnd, EM_GETLINE, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(buffer.data()));
    // Cuts off the spare bytes, and for an empty line the size word too.
    buffer.resize(static_cast<std::size_t>(got));
    return buffer;
}

int CEdit::GetLine(int line, char* buffer, int size) const {
    // The size is handed over inside the buffer, which takes two bytes. The text comes back
    // without a terminating zero, so callers go by the returned count.
    if (!buffer || size < 2) return 0;
    const WORD room = static_cast<WORD>(size);
    std::memcpy(buffer, &room, sizeof room);
    return static_cast<int>(::SendMessage(m_hWnd, EM_GETLINE, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(buffer)));
}

BOOL CEdit::SetTabStops() { return static_cast<BOOL>(::SendMessage(m_hWnd, EM_SETTABSTOPS, 0, 0)); }
// One value is sent as a list of one, which EM_SETTABSTOPS keeps and NextStop reads as an
// interval.
BOOL CEdit::SetTabStops(const int& eachStop) {
    return static_cast<BOOL>(::SendMessage(m_hWnd, EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&eachStop)));
}
BOOL CEdit::SetTabStops(int count, const int* stops) {
    return static_cast<BOOL>(
        ::SendMessage(m_hWnd, EM_SETTABSTOPS, static_cast<WPARAM>(std::max(0, count)), reinterpret_cast<LPARAM>(stops)));
}

CPoint CEdit::PosFromChar(UINT charIndex) const {
    const auto r = static_cast<DWORD>(::SendMessage(m_hWnd, EM_POSFROMCHAR, charIndex, 0));
    // The casts to short bring back the sign, since positions scrolled off to the left or top have
    // negative coordinates.
    return CPoint(static_cast<short>(LOWORD(r)), static_cast<short>(HIWORD(r)));
}

// Returns the packed answer unchanged: the position in the low word and the line in the high word.
int CEdit::CharFromPos(CPoint point) const {
    return static_cast<int>(::SendMessage(m_hWnd, EM_CHARFROMPOS, 0, MAKELPARAM(WORD(point.x), WORD(point.y))));
}
