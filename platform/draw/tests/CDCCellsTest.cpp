// The context calls table cells and controls paint with: text in a
// rectangle, fills, edges, frame controls, clipping and device
// capabilities.
#include <gtest/gtest.h>

#include <string>

#include "draw/CDC.h"

namespace {

// A memory context with the 8-point interface font selected.
struct Context {
    CDC dc;
    CFont font;
    Context() {
        dc.CreateCompatibleDC(nullptr);
        font.CreatePointFont(80, "DejaVu Sans");
        dc.SelectObject(&font);
    }
    std::string Dump() const { return dc.GetRecording().Dump(); }
};

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

// Where DrawText puts a line in a 100 x 30 box, by its format.
TEST(CDCCells, DrawTextPlacesALineByItsFormat) {
    Context probe;
    const CSize size = probe.dc.GetTextExtent("Wand");
    const auto at = [](const char* text, long x, long y) {
        return "text \"" + std::string(text) + "\" at (" + std::to_string(x) + ".00," + std::to_string(y) + ".00)";
    };
    struct Case {
        UINT format;
        const char* text;
        std::string expected;  // the start of the text primitive
    };
    const Case cases[] = {
        {DT_LEFT | DT_TOP | DT_SINGLELINE, "Wand", at("Wand", 0, 0)},
        {DT_RIGHT | DT_SINGLELINE, "Wand", at("Wand", 100 - size.cx, 0)},
        {DT_CENTER | DT_VCENTER | DT_SINGLELINE, "Wand", at("Wand", (100 - size.cx) / 2, (30 - size.cy) / 2)},
        {DT_LEFT | DT_BOTTOM | DT_SINGLELINE, "Wand", at("Wand", 0, 30 - size.cy)},
        {DT_SINGLELINE, "&Wand", at("Wand", 0, 0)},  // the prefix is not drawn
        {DT_SINGLELINE | DT_NOPREFIX, "&Wand", at("&Wand", 0, 0)},
        {DT_SINGLELINE | DT_END_ELLIPSIS, "Bewehrungsstahl B500B", "..."},
    };
    for (const Case& k : cases) {
        Context c;
        CRect box(0, 0, 100, 30);
        EXPECT_GT(c.dc.DrawText(k.text, &box, k.format), 0) << k.text;
        const std::string dump = c.Dump();
        EXPECT_NE(dump.find(k.expected), std::string::npos) << k.expected << "\n" << dump;
        EXPECT_EQ(box, CRect(0, 0, 100, 30)) << k.text;  // the box stays as it was
        if (k.format & DT_END_ELLIPSIS) {
            // What is shown, the ellipsis included, fits the box.
            const std::size_t open = dump.find('"'), close = dump.find('"', open + 1);
            const std::string shown = dump.substr(open + 1, close - open - 1);
            EXPECT_EQ(shown.substr(shown.size() - 3), "...");
            EXPECT_LE(c.dc.GetTextExtent(shown).cx, 100) << shown;
        }
    }
}

// Word breaks make lines; DT_CALCRECT measures them without drawing.
TEST(CDCCells, DrawTextBreaksWordsAndMeasures) {
    Context c;
    CRect box(0, 0, 60, 0);
    const int height = c.dc.DrawText("Stütze Wand Platte", &box, DT_WORDBREAK | DT_CALCRECT);
    EXPECT_EQ(c.Dump(), "");
    EXPECT_LE(box.Width(), 60);
    const int line = c.dc.GetTextExtent("W").cy;
    EXPECT_EQ(height, box.Height());
    EXPECT_GE(height, 2 * line);
    c.dc.DrawText("Stütze Wand Platte", &box, DT_WORDBREAK);
    EXPECT_GE(Count(c.Dump(), "text "), 2);
    // Tabs expand to stops of eight average characters.
    Context t;
    CRect wide(0, 0, 400, 20);
    t.dc.DrawText("a\tb", &wide, DT_SINGLELINE | DT_EXPANDTABS);
    EXPECT_EQ(Count(t.Dump(), "text "), 2);
}

// FillSolidRect fills and leaves its colour as the background colour, as
// MFC's does; ExtTextOut with ETO_OPAQUE fills the box behind the text and
// ETO_CLIPPED keeps it inside.
TEST(CDCCells, FillsAndOpaqueText) {
    Context c;
    c.dc.SetBkColor(RGB(255, 255, 255));
    c.dc.FillSolidRect(0, 0, 10, 10, RGB(1, 2, 3));
    EXPECT_EQ(c.dc.GetBkColor(), RGB(1, 2, 3));
    c.dc.SetBkColor(RGB(255, 255, 0));
    CRect box(20, 0, 60, 15);
    c.dc.ExtTextOut(22, 1, ETO_OPAQUE | ETO_CLIPPED, &box, "Lastfall 1");
    const std::string dump = c.Dump();
    EXPECT_NE(dump.find("rectangle pen=none brush=solid,#010203 [0.00,0.00,10.00,10.00]"), std::string::npos) << dump;
    EXPECT_NE(dump.find("rectangle pen=none brush=solid,#FFFF00 [20.00,0.00,60.00,15.00]"), std::string::npos) << dump;
    EXPECT_NE(dump.find("clip [20.00,0.00,60.00,15.00]"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"Lastfall 1\""), std::string::npos);
}

// The edges: a sunken edge is two pixels on each side; BF_ADJUST leaves
// the rectangle inside them.
TEST(CDCCells, EdgesAndFrames) {
    struct Case {
        UINT edge, flags;
        CRect after;
    };
    const Case cases[] = {
        {EDGE_SUNKEN, BF_RECT | BF_ADJUST, CRect(2, 2, 48, 18)},
        {BDR_SUNKENOUTER, BF_RECT | BF_ADJUST, CRect(1, 1, 49, 19)},
        {EDGE_RAISED, BF_LEFT | BF_TOP | BF_ADJUST, CRect(2, 2, 50, 20)},
        {EDGE_ETCHED, BF_RECT, CRect(0, 0, 50, 20)},  // without BF_ADJUST the rectangle stays
    };
    for (const Case& k : cases) {
        Context c;
        CRect r(0, 0, 50, 20);
        EXPECT_TRUE(c.dc.DrawEdge(&r, k.edge, k.flags));
        EXPECT_EQ(r, k.after) << k.edge << " " << k.flags;
        EXPECT_FALSE(c.Dump().empty());
    }
    Context d;
    d.dc.Draw3dRect(0, 0, 10, 10, RGB(255, 255, 255), RGB(128, 128, 128));
    EXPECT_EQ(Count(d.Dump(), "rectangle"), 4);
    Context f;
    CRect check(0, 0, 13, 13);
    EXPECT_TRUE(f.dc.DrawFrameControl(&check, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED));
    EXPECT_NE(f.Dump().find("polyline"), std::string::npos);  // the tick
    Context focus;
    CRect cell(0, 0, 30, 10);
    focus.dc.DrawFocusRect(&cell);
    EXPECT_NE(focus.Dump().find("invert frame [0.00,0.00,30.00,10.00]"), std::string::npos) << focus.Dump();
}

// Clipping: a rectangle cut out makes a complex region; GetClipBox answers
// its bounds in logical units; what lies outside is not visible.
TEST(CDCCells, ClipRegions) {
    Context c;
    CRect box;
    EXPECT_EQ(c.dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(c.dc.IntersectClipRect(0, 0, 100, 50), SIMPLEREGION);
    EXPECT_EQ(c.dc.ExcludeClipRect(40, 0, 60, 50), COMPLEXREGION);
    EXPECT_EQ(c.dc.GetClipBox(&box), COMPLEXREGION);
    EXPECT_EQ(box, CRect(0, 0, 100, 50));
    EXPECT_TRUE(c.dc.PtVisible(10, 10));
    EXPECT_FALSE(c.dc.PtVisible(50, 10));
    CRect inside(45, 5, 55, 10);
    EXPECT_FALSE(c.dc.RectVisible(&inside));
    c.dc.SetWindowOrg(10, 0);  // logical units move, the clip stays on the device
    c.dc.GetClipBox(&box);
    EXPECT_EQ(box, CRect(10, 0, 110, 50));
    CRgn round;
    round.CreateRectRgn(0, 0, 20, 20);
    EXPECT_EQ(c.dc.SelectClipRgn(&round, RGN_OR), COMPLEXREGION);
    EXPECT_EQ(c.dc.SelectClipRgn(nullptr), SIMPLEREGION);
    c.dc.FillSolidRect(0, 0, 5, 5, RGB(0, 0, 0));
    EXPECT_NE(c.Dump().find("clip off"), std::string::npos);
}

// Device capabilities: the screen at 96 pixels per inch with true colour,
// the test printers at their resolutions; a printer's own context answers
// as the printer.
TEST(CDCCells, DeviceCapabilities) {
    Context screen;
    EXPECT_EQ(screen.dc.GetDeviceCaps(LOGPIXELSX), 96);
    EXPECT_EQ(screen.dc.GetDeviceCaps(LOGPIXELSY), 96);
    EXPECT_EQ(screen.dc.GetDeviceCaps(NUMCOLORS), -1);
    EXPECT_EQ(screen.dc.GetDeviceCaps(TECHNOLOGY), DT_RASDISPLAY);
    HDC colour = ::CreateDC(nullptr, "Test Printer (colour)", nullptr, nullptr);
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(::GetDeviceCaps(colour, LOGPIXELSX), 600);
    EXPECT_EQ(::GetDeviceCaps(colour, TECHNOLOGY), DT_RASPRINTER);
    EXPECT_GT(::GetDeviceCaps(colour, PHYSICALWIDTH), ::GetDeviceCaps(colour, HORZRES));  // the margins
    EXPECT_TRUE(::DeleteDC(colour));
    EXPECT_EQ(::CreateDC(nullptr, "No Such Printer", nullptr, nullptr), nullptr);
}

// Two objects on one handle draw alike: attached, a context shares the
// other's selection and drawing; detached, the owner keeps it.
TEST(CDCCells, AttachedContextsShareTheDevice) {
    Context c;
    CDC other;
    ASSERT_TRUE(other.Attach(c.dc.GetSafeHdc()));
    EXPECT_EQ(other.GetCurrentFont(), &c.font);
    other.SetTextColor(RGB(9, 9, 9));
    EXPECT_EQ(c.dc.GetTextColor(), RGB(9, 9, 9));
    other.TextOut(0, 0, "geteilt");
    EXPECT_NE(c.Dump().find("\"geteilt\""), std::string::npos);
    EXPECT_EQ(other.Detach(), c.dc.GetSafeHdc());
    EXPECT_EQ(CDC::FromHandle(c.dc.GetSafeHdc()), &c.dc);
}

// A picture played into a rectangle is scaled to it and cut to it.
TEST(CDCCells, PicturesPlayScaledIntoARectangle) {
    draw::Recording picture(100, 50);
    CDC source;
    source.CreateCompatibleDC(nullptr);
    source.Rectangle(0, 0, 100, 50);
    picture = source.GetRecording();
    picture.SetSize(100, 50);
    Context c;
    CRect target(10, 10, 60, 35);
    EXPECT_TRUE(c.dc.PlayPicture(picture, &target));
    const std::string dump = c.Dump();
    EXPECT_NE(dump.find("clip [10.00,10.00,60.00,35.00]"), std::string::npos) << dump;
    EXPECT_NE(dump.find("[10.00,10.00,60.00,35.00]", dump.find("rectangle")), std::string::npos) << dump;
}
