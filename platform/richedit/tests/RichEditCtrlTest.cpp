// The rich-edit control: stream-in through a callback, the text it keeps
// and answers, its background, and what it draws.
#include <gtest/gtest.h>

#include <variant>

#include "TempDir.h"
#include "draw/Pictures.h"
#include "richedit/CRichEditCtrl.h"
#include "win/Screen.h"
#include "win/commctrl.h"

namespace {

struct Source {
    std::string text;
    std::size_t at = 0;
    LONG chunk = 7;  // at most this many bytes per call
};

DWORD CALLBACK Hand(DWORD_PTR cookie, BYTE* buffer, LONG bytes, LONG* done) {
    auto* s = reinterpret_cast<Source*>(cookie);
    const auto n = static_cast<LONG>(std::min<std::size_t>({static_cast<std::size_t>(bytes),
                                                             static_cast<std::size_t>(s->chunk), s->text.size() - s->at}));
    std::copy_n(s->text.data() + s->at, n, buffer);
    s->at += static_cast<std::size_t>(n);
    *done = n;
    return 0;
}

DWORD CALLBACK Fail(DWORD_PTR, BYTE*, LONG, LONG* done) {
    *done = 0;
    return 5;
}

std::vector<draw::Text> Texts(HWND h) {
    std::vector<draw::Text> texts;
    const draw::Recording picture = win::WindowPicture(h);
    for (const auto& p : picture.Items())
        if (const auto* t = std::get_if<draw::Text>(&p)) texts.push_back(*t);
    return texts;
}

const std::string kDoc =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman\\fcharset0 Tahoma;}{\\f2\\froman\\fcharset2 Symbol;}}"
    "{\\colortbl;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}\\pard\\plain\\f0\\fs16\\cf1";

class RichEditCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        parent.CreateWnd(nullptr, 0, CRect(0, 0, 300, 200), "", WS_VISIBLE);
        ASSERT_TRUE(rich.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 40), &parent, 0xFFFF));
    }
    void TearDown() override {
        rich.DestroyWindow();
        parent.DestroyWindow();
        win::test::Reset();
    }
    long Stream(const std::string& text, int format = SF_RTF | SFF_SELECTION) {
        Source source{text};
        EDITSTREAM es;
        es.dwCookie = reinterpret_cast<DWORD_PTR>(&source);
        es.pfnCallback = &Hand;
        return rich.StreamIn(format, es);
    }
    CWnd parent;
    CRichEditCtrl rich;
};

}  // namespace

TEST_F(RichEditCtrlTest, StreamedRtfIsKeptAndAnsweredAsPlainText) {
    const std::string rtf = kDoc + " \\qc n\\sub \\fs20 xx\\par }";
    EXPECT_EQ(Stream(rtf), static_cast<long>(rtf.size()));  // read in pieces of 7 bytes
    EXPECT_EQ(*richedit::RtfOf(rich.m_hWnd), rtf);
    EXPECT_EQ(rich.GetWindowText(), "nxx");
    EXPECT_EQ(rich.GetTextLength(), 3);
    const richedit::Document* doc = richedit::DocumentOf(rich.m_hWnd);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->paragraphs[0].alignment, richedit::kAlignCenter);
    // clearing the text, then plain text
    rich.SetWindowText("");
    EXPECT_TRUE(richedit::DocumentOf(rich.m_hWnd)->IsEmpty());
    Stream("a\r\nb", SF_TEXT);
    EXPECT_EQ(rich.GetWindowText(), "a\r\nb");
    EXPECT_EQ(richedit::DocumentOf(nullptr), nullptr);
}

TEST_F(RichEditCtrlTest, AFailingCallbackKeepsWhatCameBefore) {
    Stream(kDoc + " x}");
    Source none;
    EDITSTREAM es;
    es.dwCookie = reinterpret_cast<DWORD_PTR>(&none);
    es.pfnCallback = &Fail;
    EXPECT_EQ(rich.StreamIn(SF_RTF, es), 0);
    EXPECT_EQ(es.dwError, 5u);
}

TEST_F(RichEditCtrlTest, BackgroundIsTheSystemColourUntilSet) {
    EXPECT_EQ(richedit::BackgroundOf(rich.m_hWnd), ::GetSysColor(COLOR_WINDOW));
    rich.SetBackgroundColor(FALSE, RGB(1, 2, 3));
    EXPECT_EQ(richedit::BackgroundOf(rich.m_hWnd), RGB(1, 2, 3));
    EXPECT_EQ(rich.SetBackgroundColor(TRUE, 0), RGB(1, 2, 3));
    rich.SetBackgroundColor(FALSE, RGB(1, 2, 3));
    const draw::Recording picture = win::WindowPicture(rich.m_hWnd);
    bool filled = false;
    for (const auto& p : picture.Items())
        if (const auto* r = std::get_if<draw::Rectangle>(&p)) filled = filled || r->brush.colour == RGB(1, 2, 3);
    EXPECT_TRUE(filled);
    rich.SetReadOnly();
    EXPECT_TRUE(rich.GetStyle() & ES_READONLY);
}

TEST_F(RichEditCtrlTest, RunsAreDrawnInTheirFontsColoursAndPlaces) {
    Stream(kDoc + " \\qc n\\sub \\fs20 xx\\nosupersub\\fs16  \\cf2 r\\f2 a\\f0\\super 2}");
    const auto texts = Texts(rich.m_hWnd);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0].text, "n");
    EXPECT_EQ(texts[0].font.face, "Tahoma");
    EXPECT_EQ(texts[0].colour, RGB(0, 0, 255));
    EXPECT_EQ(texts[1].text, "xx");
    EXPECT_GT(texts[1].font.size, texts[0].font.size);  // 10 points against 8
    EXPECT_GT(texts[1].at.y, texts[0].at.y);            // lowered
    EXPECT_EQ(texts[2].text, "r");
    EXPECT_EQ(texts[2].colour, RGB(255, 0, 0));
    EXPECT_EQ(texts[3].text, "α");
    EXPECT_EQ(texts[3].font.face, "Symbol");
    EXPECT_EQ(texts[4].text, "2");
    EXPECT_LT(texts[4].at.y, texts[0].at.y);  // raised
    // centred: as much room left of the first run as right of the last
    const double left = texts[0].at.x - 1;
    EXPECT_GT(left, 40.0);
    EXPECT_LT(texts[4].at.x, 200 - left);
}

TEST_F(RichEditCtrlTest, AlignmentsPlaceTheLine) {
    struct Case {
        const char* word;
        double minX, maxX;
    };
    const Case cases[] = {{"\\ql", 0, 4}, {"\\qr", 170, 199}, {"\\qc", 80, 110}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        rich.SetWindowText("");
        Stream(kDoc + c.word + " wide}");
        const auto texts = Texts(rich.m_hWnd);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_GE(texts[0].at.x, c.minX);
        EXPECT_LE(texts[0].at.x, c.maxX);
    }
}

TEST_F(RichEditCtrlTest, MultiLineControlsBreakBetweenWords) {
    CRichEditCtrl box;
    ASSERT_TRUE(box.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(0, 50, 60, 150), &parent, 2));
    box.SetWindowText("{\\rtf1 one two three four\\par five}");
    const auto texts = Texts(box.m_hWnd);
    ASSERT_GE(texts.size(), 5u);
    EXPECT_GT(texts.back().at.y, texts.front().at.y);
    EXPECT_EQ(box.GetWindowText(), "one two three four\r\nfive");
    int lines = 1;
    for (std::size_t i = 1; i < texts.size(); ++i) lines += texts[i].at.y > texts[i - 1].at.y;
    EXPECT_GE(lines, 3);  // the first paragraph does not fit 60 pixels
    box.DestroyWindow();
}

namespace {

std::string Hex(const std::vector<unsigned char>& bytes) {
    static const char* kDigits = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % 64 == 0) out += '\n';
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 15];
    }
    return out;
}

// A small picture: a red square with a word in it.
draw::Recording Sketch() {
    draw::Recording r(80, 40);
    draw::Brush red;
    red.kind = draw::Brush::Solid;
    red.colour = RGB(255, 0, 0);
    r.Draw(draw::Rectangle{{10, 5, 50, 35}, draw::Pen{}, red});
    draw::Text t;
    t.at = {55, 10};
    t.text = "Bild";
    r.Draw(t);
    return r;
}

}  // namespace

// A report's pictures show in the control as they were drawn, a metafile's
// primitives and a PNG's pixels, at the size the document gives them; an
// object it cannot draw stays a framed box.
TEST_F(RichEditCtrlTest, PicturesAreDrawnFromTheirData) {
    rich.MoveWindow(10, 10, 280, 180);
    const draw::Recording sketch = Sketch();
    kostra::testing::TempDir dir;
    ASSERT_TRUE(draw::WritePng(sketch, dir.file("bild.png")));
    const std::string png = kostra::testing::ReadFileBytes(dir.file("bild.png"));
    Stream(kDoc + " Oben\\par {\\pict\\emfblip\\picwgoal1200\\pichgoal600 " + Hex(draw::EmfBytes(sketch)) +
           "}\\par {\\*\\shppict{\\pict\\pngblip\\picwgoal1200\\pichgoal600 " +
           Hex(std::vector<unsigned char>(png.begin(), png.end())) + "}}\\par {\\pict\\jpegblip\\picwgoal600\\pichgoal300 ffd8}}");
    const draw::Recording picture = win::WindowPicture(rich.m_hWnd);
    int words = 0, reds = 0, bitmaps = 0;
    double bitmapWidth = 0;
    for (const auto& p : picture.Items()) {
        if (const auto* t = std::get_if<draw::Text>(&p); t && t->text == "Bild") ++words;
        if (const auto* r = std::get_if<draw::Rectangle>(&p); r && r->brush.colour == RGB(255, 0, 0)) {
            ++reds;
            // 1200 twips are 80 pixels at 96 dpi: the picture is drawn about its own size
            // (the metafile spans what was drawn).
            EXPECT_GT(r->box.Width(), 36.0);
            EXPECT_LT(r->box.Width(), 80.0);
        }
        if (const auto* b = std::get_if<draw::Bitmap>(&p)) {
            ++bitmaps;
            bitmapWidth = b->dest.Width();
            // The PNG's pixels: red where the square is, white beside it.
            ASSERT_EQ(b->width, 80);
            EXPECT_EQ(b->pixels[20 * 80 + 30], 0xFF0000u);
            EXPECT_EQ(b->pixels[20 * 80 + 5], 0xFFFFFFu);
        }
    }
    EXPECT_EQ(words, 1);  // the metafile's text; the PNG's is pixels
    EXPECT_EQ(reds, 1);
    EXPECT_EQ(bitmaps, 1);
    EXPECT_NEAR(bitmapWidth, 80.0, 1.0);
    // The JPEG is no picture the control draws: a framed grey box of its size.
    bool box = false;
    for (const auto& p : picture.Items())
        if (const auto* r = std::get_if<draw::Rectangle>(&p); r && r->brush.colour == 0xF0F0F0) box = true;
    EXPECT_TRUE(box);
}

// A document wider than the control (a table row of 6 cm in a window of
// 200 pixels) scrolls sideways: its horizontal bar spans the row's width,
// the bar's requests and Shift with the wheel move the text left, never
// beyond the row's right edge nor before its left one.
TEST_F(RichEditCtrlTest, AWideDocumentScrollsSideways) {
    rich.DestroyWindow();
    ASSERT_TRUE(rich.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE, CRect(10, 10, 210, 110),
                            &parent, 0xFFFF));
    // Two cells ending at 1.5 and 6 cm (850 and 3400 twips): 3400 twips are
    // 3400 x 96 / 1440 = 226.7 pixels.
    Stream(std::string(kDoc) + "\\trowd\\cellx850\\cellx3400\\intbl links\\cell rechts\\cell\\row Text\\par}");
    auto xOf = [&](const std::string& word) {
        for (const draw::Text& t : Texts(rich.m_hWnd))
            if (t.text == word) return t.at.x;
        return -1e9;
    };
    const double right0 = xOf("rechts");
    ASSERT_GT(right0, 0);
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    ASSERT_TRUE(::GetScrollInfo(rich.m_hWnd, SB_HORZ, &si));
    EXPECT_EQ(si.nPos, 0);
    EXPECT_GE(si.nMax + 1, 227);
    EXPECT_LT(static_cast<int>(si.nPage), si.nMax + 1);

    rich.SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
    ASSERT_TRUE(::GetScrollInfo(rich.m_hWnd, SB_HORZ, &si));
    EXPECT_GT(si.nPos, 0);
    EXPECT_DOUBLE_EQ(xOf("rechts"), right0 - si.nPos);
    // To the right end: the row's edge at the window's right, no further.
    rich.SendMessage(WM_HSCROLL, SB_RIGHT, 0);
    ASSERT_TRUE(::GetScrollInfo(rich.m_hWnd, SB_HORZ, &si));
    EXPECT_EQ(si.nPos + static_cast<int>(si.nPage), si.nMax + 1);
    const int end = si.nPos;
    rich.SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
    ASSERT_TRUE(::GetScrollInfo(rich.m_hWnd, SB_HORZ, &si));
    EXPECT_EQ(si.nPos, end);
    // Shift with the wheel turned away from the user goes back to the left.
    for (int i = 0; i < 20; ++i) rich.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, static_cast<WORD>(WHEEL_DELTA)), 0);
    ASSERT_TRUE(::GetScrollInfo(rich.m_hWnd, SB_HORZ, &si));
    EXPECT_EQ(si.nPos, 0);
    EXPECT_DOUBLE_EQ(xOf("rechts"), right0);
    // The wheel alone still scrolls down, not sideways.
    rich.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
    ASSERT_TRUE(::GetScrollInfo(rich.m_hWnd, SB_HORZ, &si));
    EXPECT_EQ(si.nPos, 0);
}

// A document taller than the control scrolls: the scroll bar's requests,
// the wheel and the page keys move it, never beyond its ends.
TEST_F(RichEditCtrlTest, ALongDocumentScrolls) {
    rich.DestroyWindow();
    ASSERT_TRUE(rich.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE, CRect(10, 10, 210, 110), &parent, 0xFFFF));
    std::string doc = kDoc;
    for (int i = 1; i <= 40; ++i) doc += " Zeile " + std::to_string(i) + "\\par";
    Stream(doc + "}");
    auto firstShown = [&] {
        for (const draw::Text& t : Texts(rich.m_hWnd))
            if (t.at.y >= 0) return t.text;
        return std::string();
    };
    EXPECT_EQ(firstShown(), "Zeile");
    auto topLine = [&] {
        // The number of the line whose text is drawn highest at or below the top.
        const auto texts = Texts(rich.m_hWnd);
        double best = 1e9;
        std::string number;
        for (std::size_t i = 0; i + 1 < texts.size(); ++i)
            if (texts[i].text == "Zeile" && texts[i].at.y >= 0 && texts[i].at.y < best)
                best = texts[i].at.y, number = texts[i + 1].text;
        return number.empty() ? 0 : std::stoi(number);
    };
    EXPECT_EQ(topLine(), 1);
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    ASSERT_TRUE(::GetScrollInfo(rich.m_hWnd, SB_VERT, &si));
    EXPECT_EQ(si.nPos, 0);
    EXPECT_GT(si.nMax, static_cast<int>(si.nPage));

    rich.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    const int afterPage = topLine();
    EXPECT_GT(afterPage, 4);
    rich.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
    EXPECT_GT(topLine(), afterPage);
    rich.SendMessage(WM_KEYDOWN, VK_PRIOR, 0);
    rich.SendMessage(WM_KEYDOWN, VK_PRIOR, 0);
    rich.SendMessage(WM_KEYDOWN, VK_PRIOR, 0);
    EXPECT_EQ(topLine(), 1);
    rich.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    ASSERT_TRUE(::GetScrollInfo(rich.m_hWnd, SB_VERT, &si));
    EXPECT_EQ(si.nPos + static_cast<int>(si.nPage), si.nMax + 1);
    bool lastShown = false;
    for (const draw::Text& t : Texts(rich.m_hWnd))
        if (t.text == "40" && t.at.y > 0 && t.at.y < 100) lastShown = true;
    EXPECT_TRUE(lastShown);
}
