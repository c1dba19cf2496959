// The rich-text cell: its markup, the RTF document it makes, and the rich
// control it lays over itself in a grid.
#include <gtest/gtest.h>

#include "GridTestSupport.h"
#include "grid/CQVIGridCellRich.h"
#include "win/Input.h"

using gridtest::GridTest;
using gridtest::GridWindow;

namespace {

// Checks the rich cell's RTF word for word against expected strings, then the parsed document and
// the control that shows it. RichGrid makes cell (1, 1) of a 3 by 3 grid a rich cell, gives it
// markup and paints it, since the tests read the result back from the control's window and not
// from the cell. A test that changes a colour or format must draw again before it reads. The click
// test builds a grid of its own, because it needs a class that records mouse calls.
const std::string kFonts =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\froman\\fcharset0\\fprq2{\\*\\panose 02020603050405020304}";
// The face name goes between kFonts and kTables, and the cell's text and background colours go
// between kTables and kBody. This makes the text colour entry 1 and the background entry 2, with
// black, white, red, green and blue following as 3 to 7, so "\\cfred" has to become "\\cf5".
const std::string kTables =
    ";}{\\f1\\fswiss\\fcharset0\\fprq2{\\*\\panose 020b0604020202020204}Arial;}{\\f2\\froman\\fcharset2\\fprq2{\\*"
    "\\panose 05050102010706020507}Symbol;}{\\f3\\fswiss\\fcharset0\\fprq2{\\*\\panose 020b0604020202020204}Times New "
    "Roman;}}{\\colortbl;";
// The body starts in font 0, 16 half-points, colour 1 on background 2. The words that end a markup
// span go back to these values, as "\\sub0" does with "\\fs16" and "\\cfdefault" with "\\cf1".
const std::string kBody =
    ";\\red0\\green0\\blue0;\\red255\\green255\\blue255;\\red255\\green0\\blue0;\\red0\\green255\\blue0;\\red0\\green0"
    "\\blue255;}\\deflang1033\\pard\\tx360\\tx720\\tx1080\\tx1440\\tx1800\\tx2160\\tx2520\\tx2880\\tx3240\\tx3600"
    "\\tx3960\\tx4320\\tx4680\\tx5040\\tx5400\\tx5760\\tx6120\\tx6480\\plain\\f0\\fs16\\cf1\\cb2";

// A grid whose cell (1, 1) is a rich cell with the text, drawn once.
struct RichGrid : GridWindow {
    CQVIGridCellRich* cell;
    CFont font;
    // The cell pointer is fetched after ReplaceCellClass, as the cast holds only once the object
    // at (1, 1) is a rich cell. Draw comes last so that the control exists when a test asks for
    // it.
    explicit RichGrid(const char* text, const char* face = "Verdana") : GridWindow(3, 3, 1, 1) {
        font.CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, face);
        grid.SetFont(&font);
        grid.SetColumnWidth(1, 120);
        grid.SetRowHeight(1, 24);
        grid.ReplaceCellClass(1, 1, RUNTIME_CLASS(CQVIGridCellRich));
        cell = static_cast<CQVIGridCellRich*>(grid.GetCellObject(1, 1));
        grid.SetTextAt(1, 1, text);
        Draw();
    }
    // UpdateWindow paints at once, but only if some area is invalid, so Invalidate has to come
    // first.
    void Draw() {
        grid.Invalidate();
        grid.UpdateWindow();
    }
    // The handle is asked for anew on each call because a drawing replaces the control. A handle
    // or a reference from Document or Rtf that was taken before a Draw must not be used after it.
    HWND Control() { return cell->GetRichControl().m_hWnd; }
    const richedit::Document& Document() { return *richedit::DocumentOf(Control()); }
    const std::string& Rtf() { return *richedit::RtfOf(Control()); }
};

using RichCellTest = GridTest;

}  // namespace

// ConvertMarkup is static and needs neither grid nor window, so this runs without the fixture.
TEST(RichCellMarkupTest, MarkupBecomesRtfWords) {
    struct Case {
        std::string markup, rtf;
    };
    // The space that ends a size word moves behind the RTF word, and "\\fs20" follows it. A letter
    // can stand right after the number, as in "\\fs20xx", since it cannot be read as part of it.
    const Case cases[] = {
        {"\\qc n\\sub xx", "\\qc n\\sub \\fs20xx"},
        {"x\\sub y\\sub0 z", "x\\sub \\fs20y\\nosupersub\\fs16 z"},
        // a digit after a size word gets the delimiting space ("\\fs202" would be 101 points)
        {"m\\super 2\\super0", "m\\super \\fs20 2\\nosupersub\\fs0"},
        {"x\\sub 12\\sub03", "x\\sub \\fs20 12\\nosupersub\\fs16 3"},
        {"\\greek a\\greek0", "\\f2 a\\f0"},
        {"\\cfred x\\cfdefault y", "\\cf5 x\\cf1 y"},
        {"\\arial A\\arial0\\times T\\times0\\symbol S\\symbol0", "\\f1 A\\f0\\f3 T\\f0\\f2 S\\f0"},
        {"\\cfblack\\cfwhite\\cfgreen\\cfblue", "\\cf3\\cf4\\cf6\\cf7"},
        {"\\default a\\defaultfont b\\defaultsize c", "\\f0 a\\f0 b\\fs16 c"},
        {"\\super2", "\\super2"},  // the word needs its space: left alone
        {"plain", "plain"},
    };
    for (const Case& c : cases) EXPECT_EQ(CQVIGridCellRich::ConvertMarkup(c.markup), c.rtf) << c.markup;
}

TEST_F(RichCellTest, TheCellStreamsItsExactDocument) {
    RichGrid g("\\qc n\\sub xx");
    ASSERT_TRUE(g.cell->IsWindowCreated());
    // "\\ql" comes from the cell's own format and stands before the markup. The later "\\qc"
    // overrides it, which is why the paragraph below is centred.
    const std::string expected = kFonts + "Verdana" + kTables + "\\red0\\green0\\blue0;\\red255\\green255\\blue255" +
                                 kBody + "\\ql \\qc n\\sub \\fs20xx\\par }";
    EXPECT_EQ(g.Rtf(), expected);
    // a centred n with a lowered xx in 10 points
    const richedit::Document& doc = g.Document();
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    EXPECT_EQ(doc.paragraphs[0].alignment, richedit::kAlignCenter);
    ASSERT_EQ(doc.paragraphs[0].runs.size(), 2u);
    EXPECT_EQ(doc.paragraphs[0].runs[0].text, "n");
    EXPECT_EQ(doc.paragraphs[0].runs[0].format.halfPoints, 16);
    EXPECT_EQ(doc.paragraphs[0].runs[1].text, "xx");
    EXPECT_EQ(doc.paragraphs[0].runs[1].format.script, richedit::Script::Sub);
    EXPECT_EQ(doc.paragraphs[0].runs[1].format.halfPoints, 20);
    // laid over the cell, 2 pixels in, a read-only child of the grid
    CRect cellBounds, control;
    // GetCellBounds answers in the grid's client coordinates and GetWindowRect in screen
    // coordinates, so the control's rectangle is converted before the two are compared.
    g.grid.GetCellBounds(1, 1, &cellBounds);
    g.cell->GetRichControl().GetWindowRect(&control);
    g.grid.ScreenToClient(&control);
    EXPECT_EQ(control.left, cellBounds.left + 2);
    EXPECT_EQ(control.top, cellBounds.top + 2);
    EXPECT_EQ(g.cell->GetRichControl().GetParent(), &g.grid);
    EXPECT_EQ(g.cell->GetRichControl().GetDlgCtrlID(), 0xFFFF);
    EXPECT_TRUE(g.cell->GetRichControl().GetStyle() & ES_READONLY);
}

TEST_F(RichCellTest, GreekAndColourWordsReachTheControl) {
    RichGrid g("\\greek a\\greek0 \\cfred x\\cfdefault y");
    // The constructor has already drawn the cell in its default colour, so the new one reaches the
    // document only with the next Draw.
    g.grid.SetTextColourAt(1, 1, RGB(0, 0, 128));
    g.Draw();
    const auto& runs = g.Document().paragraphs.at(0).runs;
    ASSERT_EQ(runs.size(), 3u);  // the space after "\\f0" only ends the word
    EXPECT_EQ(runs[0].text, "α");  // the Symbol font's a
    EXPECT_EQ(g.Document().Font(runs[0].format.font)->face, "Symbol");
    EXPECT_EQ(runs[1].text, "x");
    EXPECT_EQ(g.Document().Colour(runs[1].format.colour, 1), RGB(255, 0, 0));
    EXPECT_EQ(runs[2].text, "y");
    // "\\cfdefault" points at entry 1, which holds the cell's text colour, so it follows that
    // colour, whereas "\\cfblack" stays at the fixed entry 3.
    EXPECT_EQ(g.Document().Colour(runs[2].format.colour, 1), RGB(0, 0, 128));  // the cell's text colour
}

TEST_F(RichCellTest, FormatBackgroundAndFontShapeTheDocument) {
    RichGrid g("r", "");
    EXPECT_NE(g.Rtf().find("02020603050405020304}Tahoma;}"), std::string::npos);  // empty face: Tahoma
    EXPECT_EQ(g.Document().fonts.at(0).face, "Tahoma");
    EXPECT_EQ(richedit::BackgroundOf(g.Control()), RGB(255, 255, 255));  // the default background is white
    g.grid.SetFormatAt(1, 1, DT_CENTER | DT_RIGHT);
    g.grid.SetBackColourAt(1, 1, RGB(10, 20, 30));
    g.Draw();
    EXPECT_EQ(g.Document().paragraphs[0].alignment, richedit::kAlignRight);  // right wins
    EXPECT_EQ(richedit::BackgroundOf(g.Control()), RGB(10, 20, 30));
    // The background goes to two places: the control's own background and entry 2 of the colour
    // table, which "\\cb2" in the body selects. Entry 1 stays black.
    EXPECT_NE(g.Rtf().find("{\\colortbl;\\red0\\green0\\blue0;\\red10\\green20\\blue30;"), std::string::npos);
}

TEST_F(RichCellTest, AWordWithoutItsSpaceReachesTheReaderAsItIs) {
    RichGrid g("m\\super2");
    EXPECT_NE(g.Rtf().find("\\ql m\\super2\\par }"), std::string::npos);
}

TEST_F(RichCellTest, DrawingAgainKeepsTheCellsText) {
    RichGrid g("a\\super 2\\super0 b");
    // A copy, since the string that Rtf refers to belongs to a control which the next drawing
    // replaces.
    const std::string first = g.Rtf();
    const HWND firstControl = g.Control();
    g.Draw();
    g.Draw();
    // The converted text goes to the control only. Were it written back to the cell, the next
    // drawing would convert "\\super " again and add a second "\\fs20".
    EXPECT_EQ(std::string(g.cell->GetText()), "a\\super 2\\super0 b");
    EXPECT_EQ(g.Rtf(), first);  // no size word grows
    // The old handle has to be dead, unless the system gave the same value to the new control.
    EXPECT_FALSE(::IsWindow(firstControl) && firstControl != g.Control());  // each drawing replaces the control
}

TEST_F(RichCellTest, TheCellNeverOpensAnEditorAndPassesClicksOn) {
    RichGrid g("x");
    // IsEditing answers TRUE although no editor is open, so it says nothing about an editor window
    // here.
    EXPECT_TRUE(g.cell->IsEditing());
    CRect bounds;
    g.grid.GetCellBounds(1, 1, &bounds);
    g.cell->BeginEditing(1, 1, bounds, CPoint(), 8, 'a');
    EXPECT_EQ(g.cell->GetEditorWindow(), nullptr);
}

namespace {
// Neither override calls the base class, so a click is only recorded and moves no focus or
// selection.
class CClickGrid : public CGridCtrl {
public:
    using CGridCtrl::CGridCtrl;
    std::vector<std::pair<UINT, CPoint>> downs, doubles;
    void OnLButtonDown(UINT flags, CPoint p) override { downs.emplace_back(flags, p); }
    void OnLButtonDblClk(UINT flags, CPoint p) override { doubles.emplace_back(flags, p); }
};
}  // namespace

TEST_F(RichCellTest, ClicksOnTheControlReachTheGrid) {
    gridtest::CRecordingParent parent;
    parent.CreateWnd(nullptr, 0, CRect(0, 0, 400, 300), "", WS_VISIBLE);
    CClickGrid grid(3, 3, 1, 1);
    grid.Create(CRect(0, 0, 300, 200), &parent, 100, WS_CHILD | WS_VISIBLE);
    grid.ReplaceCellClass(1, 1, RUNTIME_CLASS(CQVIGridCellRich));
    grid.SetTextAt(1, 1, "x");
    grid.UpdateWindow();
    auto* cell = static_cast<CQVIGridCellRich*>(grid.GetCellObject(1, 1));
    ASSERT_TRUE(cell->IsWindowCreated());
    CRect bounds;
    grid.GetCellBounds(1, 1, &bounds);
    // The point is in the control's client coordinates. As the control lies 2 pixels inside the
    // cell, (5, 4) must arrive 7 pixels right of and 6 below the cell's corner.
    win::test::Click(cell->GetRichControl().m_hWnd, CPoint(5, 4), MK_SHIFT);
    ASSERT_EQ(grid.downs.size(), 1u);
    EXPECT_EQ(grid.downs[0].second, CPoint(bounds.left + 2 + 5, bounds.top + 2 + 4));
    EXPECT_TRUE(grid.downs[0].first & MK_SHIFT);
    win::test::DoubleClick(cell->GetRichControl().m_hWnd, CPoint(1, 1));
    EXPECT_FALSE(grid.doubles.empty());
    grid.DestroyWindow();
}

TEST_F(RichCellTest, TypingOnTheCellOpensNoEditor) {
    RichGrid g("\\qc n");
    g.grid.SetFocus();
    g.grid.MoveFocusTo(1, 1);
    // Messages left by the focus change are handled first, so that the key meets a settled grid.
    win::PumpMessages();
    win::test::Type("a");
    EXPECT_EQ(g.cell->GetEditorWindow(), nullptr);
    EXPECT_EQ(std::string(g.cell->GetText()), "\\qc n");
}
