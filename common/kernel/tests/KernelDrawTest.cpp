// The drawing primitives on a recording context: what each one draws, in
// which pen, brush and font, what it leaves set in the context, and the
// same primitives written as DXF.
#include "kernel/KernelDraw.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "draw/CDC.h"
#include "draw/Fonts.h"
#include "kernel/DrawColors.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

// The em size of the labels' font: a cell height of 15.
std::string Size15() {
    // The size is formatted with two decimals because it is pasted into expected dump lines such
    // as "size=... angle=45.00", which are compared as whole strings. It is computed from the cell
    // height, so the expectations follow the conversion in draw::EmForCellHeight.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", draw::EmForCellHeight(15.0));
    return buf;
}

// Runs one drawing function on a fresh recording context and returns the recording as text. A new
// context per call keeps the colour and alignment that a text leaves behind out of the next case.
// InitDrawColors comes first; the lambdas in the tables name their colours inside their bodies, so
// these are read only when the function runs here.
std::string Drawn(const std::function<void(HDC)>& draw) {
    InitDrawColors();
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    draw(dc.GetSafeHdc());
    return dc.GetRecording().Dump();
}

}  // namespace

// Each case compares the complete dump, so an extra primitive, another order or another number
// format fails as well as a wrong coordinate. The sign of n decides whether a polyline is closed:
// with three points, -3 adds the segment (5,8) to (0,0), while 3 stops after two segments. A
// number label compares its x with the centre: 40 < 100 puts the text at 40 - 4 = 36,
// right-aligned, and x = 100, equal to the centre, counts as right of it and gives 100 + 8 = 108.
TEST(KernelDraw, PrimitivesDrawWhatTheyName) {
    const POINT triangle[3] = {{0, 0}, {10, 0}, {5, 8}};
    const std::string s15 = Size15();
    const struct Case {
        const char* what;
        std::function<void(HDC)> draw;
        // The exact dump, one line per primitive; an empty string here means that nothing may be
        // drawn.
        std::string expected;
    } cases[] = {
        {"closed polyline, n = -3: three segments, one pen each",
         [&](HDC dc) { DrawPolyline(dc, triangle, -3, RGB(255, 0, 0), kLineSolid); },
         "polyline pen=solid,1.00,#FF0000 (0.00,0.00) (10.00,0.00)\n"
         "polyline pen=solid,1.00,#FF0000 (10.00,0.00) (5.00,8.00)\n"
         "polyline pen=solid,1.00,#FF0000 (5.00,8.00) (0.00,0.00)\n"},
        {"open polyline, n = 3: two segments", [&](HDC dc) { DrawPolyline(dc, triangle, 3, ColorBlue, kLineDot); },
         "polyline pen=dot,1.00,#0000FF (0.00,0.00) (10.00,0.00)\n"
         "polyline pen=dot,1.00,#0000FF (10.00,0.00) (5.00,8.00)\n"},
        {"polyline, n = 0: nothing", [&](HDC dc) { DrawPolyline(dc, triangle, 0, ColorBlue, kLineSolid); }, ""},
        {"style 7 draws solid", [](HDC dc) { DrawLine(dc, 1, 2, 30, 2, ColorGreen, 7); },
         "polyline pen=solid,1.00,#009B00 (1.00,2.00) (30.00,2.00)\n"},
        {"style 1 draws dashed", [](HDC dc) { DrawLine(dc, 1, 2, 30, 2, ColorBlack, kLineDash); },
         "polyline pen=dash,1.00,#000000 (1.00,2.00) (30.00,2.00)\n"},
        {"a line of width 2", [](HDC dc) { DrawLineEx(dc, 5, 5, 5, 40, 2, ColorBlue, kLineSolid); },
         "polyline pen=solid,2.00,#0000FF (5.00,5.00) (5.00,40.00)\n"},
        {"text at 44.6 degrees turns by 45",
         [](HDC dc) { DrawRotatedText(dc, 50, 60, TA_LEFT, 44.6, 15, "Mz", ColorBlack); },
         "text \"Mz\" at (50.00,60.00) size=" + s15 + " angle=45.00 align=0x08 colour=#000000 background=#FFFFFF\n"},
        {"text at 44.4 degrees turns by 44",
         [](HDC dc) { DrawRotatedText(dc, 50, 60, kAlignCentre, 44.4, 15, "Mz", ColorRed); },
         "text \"Mz\" at (50.00,60.00) size=" + s15 + " angle=44.00 align=0x0E colour=#FF0000 background=#FFFFFF\n"},
        {"number 0: no label", [](HDC dc) { DrawNumberLabel(dc, 10, 10, 0, 100, 4); }, ""},
        {"number left of the centre: right-aligned before the point",
         [](HDC dc) { DrawNumberLabel(dc, 40, 30, 7, 100, 4); },
         "text \"7\" at (36.00,30.00) size=" + s15 + " angle=0.00 align=0x0A colour=#000000 background=#FFFFFF\n"},
        {"number right of the centre: left-aligned after the point",
         [](HDC dc) { DrawNumberLabel(dc, 100, 30, 12, 100, 8); },
         "text \"12\" at (108.00,30.00) size=" + s15 + " angle=0.00 align=0x08 colour=#000000 background=#FFFFFF\n"},
        {"filled polygon: the context's pen around it",
         [&](HDC dc) { FillPolygon(dc, triangle, 3, ColorGrey192); },
         "polygon pen=solid,1.00,#000000 brush=solid,#C0C0C0 (0.00,0.00) (10.00,0.00) (5.00,8.00)\n"},
        {"filled circle: the box around the centre", [](HDC dc) { FillCircle(dc, 20, 30, 2, ColorRed); },
         "ellipse pen=solid,1.00,#000000 brush=solid,#FF0000 [18.00,28.00,22.00,32.00]\n"},
        {"filled rectangle", [](HDC dc) { FillRectangle(dc, 1, 2, 11, 12, ColorGrey247); },
         "rectangle pen=solid,1.00,#000000 brush=solid,#F7F7F7 [1.00,2.00,11.00,12.00]\n"},
        {"solid rectangle: pen and brush of its colour",
         [](HDC dc) { DrawSolidRectangle(dc, 1, 2, 11, 12, ColorSkyBlue); },
         "rectangle pen=solid,1.00,#0080FF brush=solid,#0080FF [1.00,2.00,11.00,12.00]\n"},
        {"end pixels of a rectangle's diagonal", [](HDC dc) { DrawEndPixels(dc, 0, 0, 430, 330); },
         "polyline pen=solid,1.00,#000000 (0.00,0.00) (1.00,0.00)\n"
         "polyline pen=solid,1.00,#000000 (429.00,330.00) (430.00,330.00)\n"},
    };
    // The table is walked with one context per case, and the trace names the case whose dump
    // differs.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Drawn(c.draw), c.expected);
    }
}

// A primitive leaves the context's pen, brush and font as it found them and
// deletes its own objects; a turned text leaves its colour and alignment set.
TEST(KernelDraw, PrimitivesRestoreTheContextButTextKeepsColourAndAlignment) {
    InitDrawColors();
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    const HDC h = dc.GetSafeHdc();
    // The addresses of the selected objects are kept, not their properties: a primitive that
    // selected an equal but different pen on its way out would still fail the comparison below.
    CPen* pen = dc.GetCurrentPen();
    CBrush* brush = dc.GetCurrentBrush();
    CFont* font = dc.GetCurrentFont();
    // The count is taken after the context exists and before the first primitive, so that only
    // objects left over by the primitives can change it.
    const int objects = draw::GdiObjectCount();
    const POINT square[4] = {{0, 0}, {9, 0}, {9, 9}, {0, 9}};
    DrawLineEx(h, 0, 0, 5, 5, 3, ColorRed, kLineDashDot);
    FillPolygon(h, square, 4, ColorGreen);
    FillCircle(h, 4, 4, 3, ColorBlue);
    DrawSolidRectangle(h, 0, 0, 3, 3, ColorOrange);
    // The last call before the checks is the text, because colour and alignment are expected to
    // stay as this call set them: red and TA_RIGHT.
    DrawRotatedText(h, 20, 20, TA_RIGHT, 90.0, 15, "N", ColorRed);
    EXPECT_EQ(dc.GetCurrentPen(), pen);
    EXPECT_EQ(dc.GetCurrentBrush(), brush);
    EXPECT_EQ(dc.GetCurrentFont(), font);
    EXPECT_EQ(draw::GdiObjectCount(), objects);
    EXPECT_EQ(dc.GetTextColor(), RGB(255, 0, 0));
    // The caller passes only the horizontal alignment; the primitive adds TA_BOTTOM itself. The
    // cast gives both sides of the comparison the same unsigned type.
    EXPECT_EQ(dc.GetTextAlign(), static_cast<UINT>(TA_RIGHT | TA_BOTTOM));

    // A further line keeps them; the next text sets its own.
    DrawLine(h, 0, 0, 1, 1, ColorBlack, kLineSolid);
    EXPECT_EQ(dc.GetTextColor(), RGB(255, 0, 0));
    // x = 10 is not left of the centre 0, so this label is left-aligned. That replaces both the
    // red and the TA_RIGHT kept from the turned text.
    DrawNumberLabel(h, 10, 10, 3, 0, 0);
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetTextAlign(), static_cast<UINT>(TA_LEFT | TA_BOTTOM));

    // Without a context nothing happens.
    DrawLine(nullptr, 0, 0, 1, 1, ColorBlack, kLineSolid);
    // These calls have no expectation of their own: the test passes if they return without
    // touching the null context.
    FillCircle(nullptr, 0, 0, 1, ColorBlack);
    DrawRotatedText(nullptr, 0, 0, TA_LEFT, 0.0, 15, "x", ColorBlack);
}

// While the DXF output is open the primitives write entities (y negated, a
// circle as 16 chords, a filled shape as its outline) and draw nothing; the
// end pixels are left out.
TEST(KernelDraw, DxfOutputTakesThePrimitivesInstead) {
    InitDrawColors();
    TempDir dir;
    const std::string path = dir.file("skizze.dxf");
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    const HDC h = dc.GetSafeHdc();
    // With no output open, closing reports false instead of writing anything.
    EXPECT_FALSE(DxfClose());
    ASSERT_TRUE(DxfOpen(path));
    EXPECT_TRUE(DxfIsOpen());
    // A second output is refused while one is open. The first stays the target, as the entities
    // found in skizze.dxf below show.
    EXPECT_FALSE(DxfOpen(dir.file("zweite.dxf")));
    DrawLine(h, 10, 20, 30, 20, ColorRed, kLineDash);
    DrawEndPixels(h, 0, 0, 100, 100);
    // One text covers two conversions: the angle 30.4 is written as 30.00, and the character ² as
    // the escape \U+00B2.
    DrawRotatedText(h, 5, 6, TA_LEFT, 30.4, 15, "Spannungen in MN/m²", ColorBlack);
    FillCircle(h, 50, 50, 10, ColorRed);
    const POINT triangle[3] = {{0, 0}, {10, 0}, {5, 8}};
    FillPolygon(h, triangle, 3, ColorGrey192);
    ASSERT_TRUE(DxfClose());
    EXPECT_FALSE(DxfIsOpen());
    // The context was passed to every primitive, yet its recording stays empty, so each call went
    // to the file alone.
    EXPECT_TRUE(dc.GetRecording().IsEmpty());

    const std::string dxf = ReadFileBytes(path);
    // rfind with start position 0 can match only at the beginning of the string, so this tests a
    // prefix without searching the rest of the file.
    EXPECT_EQ(dxf.rfind("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n", 0), 0u);
    // The line from (10,20) to (30,20) has y = -20 in the file, because device y grows downwards
    // and DXF y upwards. Group 62, the colour number, is 7 for this red line just as for the black
    // text below.
    EXPECT_NE(dxf.find("0\nLINE\n8\n1\n62\n7\n10\n10.00000\n20\n-20.00000\n30\n0.\n11\n30.00000\n21\n-20.00000\n31\n0.\n"),
              std::string::npos);
    EXPECT_NE(dxf.find("0\nTEXT\n8\n1\n62\n7\n40\n15.00000\n50\n30.00\n1\nSpannungen in MN/m\\U+00B2\n7\nSTANDARD\n"
                       "72\n0\n10\n5.000\n20\n-6.000\n30\n0.\n"),
              std::string::npos);
    // Only LINE entities are counted, each found by its name on a line of its own. The total of 20
    // also shows that the end pixels were left out, since their two strokes would have made it 22.
    std::size_t entities = 0;
    for (std::size_t at = dxf.find("\nLINE\n"); at != std::string::npos; at = dxf.find("\nLINE\n", at + 1))
        ++entities;
    EXPECT_EQ(entities, 1u + 16u + 3u);  // the line, the circle's chords, the triangle's sides
    // The first chord of the circle starts at angle 0 and ends at 22.5 degrees.
    EXPECT_NE(dxf.find("10\n60.00000\n20\n-50.00000\n30\n0.\n11\n59.23880\n21\n-53.82683\n"), std::string::npos);
    // The expected tail is 15 characters long, newlines included; a changed tail needs the offset
    // changed with it.
    EXPECT_EQ(dxf.substr(dxf.size() - 15), "0\nENDSEC\n0\nEOF\n");
    // What a CAD program reads: pairs of a group code (an integer) and a value,
    // sections opened and closed in turn, every entity inside ENTITIES.
    std::vector<std::string> lines;
    // Splits at each newline and drops whatever follows the last one. Nothing is lost here,
    // because the tail checked above ends in a newline.
    for (std::size_t from = 0, to; (to = dxf.find('\n', from)) != std::string::npos; from = to + 1)
        lines.push_back(dxf.substr(from, to - from));
    // This has to stop the test: the loop below reads lines[i + 1] for every i it visits, which
    // needs an even number of lines.
    ASSERT_EQ(lines.size() % 2, 0u);
    std::string section;
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(lines[i].empty());
        EXPECT_EQ(lines[i].find_first_not_of("0123456789"), std::string::npos);
        // Only group code 0 starts an entity or a section mark; the other pairs are data of the
        // entity before them and need no check of the section.
        if (lines[i] != "0") continue;
        const std::string& what = lines[i + 1];
        if (what == "SECTION") {
            EXPECT_EQ(section, "");
            // The section's name is the value of the following pair: lines[i + 2] is the group
            // code 2 and lines[i + 3] the name, such as ENTITIES.
            section = lines[i + 3];
        } else if (what == "ENDSEC") {
            EXPECT_NE(section, "");
            section.clear();
        } else if (what == "LINE" || what == "TEXT") {
            EXPECT_EQ(section, "ENTITIES");
        } else {
            EXPECT_EQ(what, "EOF");
            // EOF must be the last pair, so its index plus 2 is the number of lines.
            EXPECT_EQ(i + 2, lines.size());
        }
    }

    // The earlier output is closed by now, so this refusal comes from the folder that does not
    // exist and not from an output still open.
    EXPECT_FALSE(DxfOpen(dir.file("no/such/folder.dxf")));
}

// The library's routines that nothing calls yet: what each draws.
TEST(KernelDraw, LibraryRoutinesWithoutCaller) {
    InitDrawColors();
    const std::string s15 = Size15();
    const POINT square[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // Two lengths with a sum of 350; at 5 units per device unit the chain is 20 + 50 = 70 long,
    // which is the value the routine returns.
    const double lengths[2] = {100, 250};
    const struct Case {
        const char* what;
        std::function<void(HDC)> draw;
        std::string expected;
    } cases[] = {
        {"solid line", [](HDC dc) { DrawSolidLine(dc, 0, 0, 5, 0, ColorRed); },
         "polyline pen=solid,1.00,#FF0000 (0.00,0.00) (5.00,0.00)\n"},
        {"closed polyline of width 3", [&](HDC dc) { DrawPolylineEx(dc, square, -2, 3, ColorBlue, kLineSolid); },
         "polyline pen=solid,3.00,#0000FF (0.00,0.00) (10.00,0.00)\n"
         "polyline pen=solid,3.00,#0000FF (10.00,0.00) (0.00,0.00)\n"},
        {"hatched polygon", [&](HDC dc) { FillHatchedPolygon(dc, square, 4, HS_CROSS, ColorGreen); },
         "polygon pen=solid,1.00,#000000 brush=hatch4,#009B00 (0.00,0.00) (10.00,0.00) (10.00,10.00) (0.00,10.00)\n"},
        {"text with the arguments in the other order",
         [](HDC dc) { DrawRotatedTextAlt(dc, 5, 6, "q", 15, 90.0, TA_LEFT, ColorBlack); },
         "text \"q\" at (5.00,6.00) size=" + s15 + " angle=90.00 align=0x08 colour=#000000 background=#FFFFFF\n"},
        {"dimension chain at 5 units per device unit",
         [&](HDC dc) {
             EXPECT_EQ(DrawDimensionChain(dc, 10, 50, lengths, 2, 0), 70);
         },
         ""},
        {"scaled shape of at most 100 points",
         [](HDC dc) {
             // 150 points exceed the limit of 100 on purpose. Here the call only has to run
             // through; the number of points kept is checked further down.
             std::vector<float> x(150), y(150);
             for (int i = 0; i < 150; ++i) x[i] = static_cast<float>(i), y[i] = static_cast<float>(i % 7);
             DrawScaledShape(dc, x.data(), y.data(), 150, 2.0f, 3, 4, 0, ColorOrange);
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string drawn = Drawn(c.draw);
        // In this table an empty expectation means that the dump is not compared, unlike in the
        // first test, where it stands for an empty drawing. The chain and the shape are checked in
        // detail below.
        if (!c.expected.empty()) EXPECT_EQ(drawn, c.expected);
    }

    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    const HDC h = dc.GetSafeHdc();
    FillHatchedPolygon(h, square, 4, HS_CROSS, ColorGreen);
    // The hatched fill leaves the background mode transparent. In GDI this mode keeps the gaps
    // between the hatch lines unpainted, so what lies beneath shows through.
    EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);

    // The chain: a tick at each point, the lengths above their segments.
    dc.GetRecording().Clear();
    DrawDimensionChain(h, 10, 50, lengths, 2, 0);
    std::vector<std::string> texts;
    std::vector<double> at;
    // The recording holds ticks and lines beside the texts, so the variants are filtered by type.
    // Text and position are pushed together and keep the same index.
    for (const draw::Primitive& p : dc.GetRecording().Items())
        if (const auto* t = std::get_if<draw::Text>(&p)) texts.push_back(t->text), at.push_back(t->at.x);
    EXPECT_EQ(texts, (std::vector<std::string>{"100", "250"}));
    // Each length stands at the middle of its segment: the first runs from 10 to 30, middle 20,
    // the second from 30 to 80, middle 55.
    EXPECT_EQ(at, (std::vector<double>{20, 55}));
    // Turned to 90 degrees the rotated chain runs up the screen.
    dc.GetRecording().Clear();
    // Here the last argument multiplies the lengths: 100 * 0.5 = 50. The chain starts at (10,100)
    // and ends at (10,50), a smaller y being higher on the screen.
    EXPECT_EQ(DrawRotatedDimensionChain(h, 10, 100, lengths, 1, 90.0, 0.5), 50);
    bool up = false;
    // One matching polyline is enough, since the chain may record others, such as its ticks,
    // before or after it.
    for (const draw::Primitive& p : dc.GetRecording().Items())
        if (const auto* l = std::get_if<draw::Polyline>(&p))
            up = up || (l->points[0].x == 10 && l->points[0].y == 100 && l->points[1].x == 10 && l->points[1].y == 50);
    EXPECT_TRUE(up);

    // A bolt row: a cross and an unfilled circle per bolt at the spacings.
    dc.GetRecording().Clear();
    // Three bolts need two spacings. The centres add up from x = 10: 10, 10 + 30 = 40, 40 + 40 =
    // 80.
    const int spacings[2] = {30, 40};
    DrawBoltRow(h, 10, 20, spacings, 3, 5);
    std::vector<double> centres;
    for (const draw::Primitive& p : dc.GetRecording().Items())
        if (const auto* e = std::get_if<draw::Ellipse>(&p)) {
            EXPECT_EQ(e->brush.kind, draw::Brush::None);
            centres.push_back((e->box.left + e->box.right) / 2);
        }
    EXPECT_EQ(centres, (std::vector<double>{10, 40, 80}));

    // Labels: "%2d %s" at the leader's end, a flag, a number turned on its span, a text in a corner.
    dc.GetRecording().Clear();
    DrawLeaderLabel(h, 0, 0, 30, 30, 7, "Bügel");
    DrawDirectedLabel(h, 100, 100, 180.0, 20, 12);
    DrawPositionFlag(h, 0, 100, 10, 3);
    DrawSpanNumber(h, 0, 100, 40, 5, 1);
    DrawMarginText(h, RECT{0, 0, 200, 100}, 10, 2, "M 1:50");
    // Six routines are called but only five texts are expected below, as the span mark writes no
    // label.
    DrawSpanMark(h, 0, 100, 60, 4);
    std::vector<std::string> labels;
    std::vector<UINT> aligns;
    for (const draw::Primitive& p : dc.GetRecording().Items())
        if (const auto* t = std::get_if<draw::Text>(&p)) {
            labels.push_back(t->text);
            aligns.push_back(t->align);
            if (t->text == "5") EXPECT_EQ(t->angle, 90.0);
            // The text sits 10 inside the right edge of the rectangle: 200 - 10 = 190.
            if (t->text == "M 1:50") EXPECT_EQ(t->at.x, 190);
        }
    EXPECT_EQ(labels, (std::vector<std::string>{" 7 Bügel", "12", " 3", "5", "M 1:50"}));
    EXPECT_EQ(aligns[1], static_cast<UINT>(TA_RIGHT | TA_BOTTOM));  // pointing left

    // The shape keeps 100 of its 150 points; an ellipse takes the box of the first two.
    dc.GetRecording().Clear();
    std::vector<float> x(150, 1.0f), y(150, 2.0f);
    // Only the first two points matter for the ellipse: (1,2) and (5,4), scaled by 2 and moved by
    // (3,4), span the box from (5,8) to (13,12).
    x[1] = 5.0f, y[1] = 4.0f;
    DrawScaledShape(h, x.data(), y.data(), 150, 2.0f, 3, 4, 0, ColorOrange);
    DrawScaledShape(h, x.data(), y.data(), 2, 2.0f, 3, 4, 1, ColorOrange);
    const auto& items = dc.GetRecording().Items();
    // The count must hold before the items are indexed. std::get then also checks the kind, as it
    // throws if the item is another primitive: flag 0 gives a polygon, flag 1 an ellipse.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(std::get<draw::Polygon>(items[0]).points.size(), 100u);
    EXPECT_EQ(std::get<draw::Ellipse>(items[1]).box.left, 5.0);
    EXPECT_EQ(std::get<draw::Ellipse>(items[1]).box.bottom, 12.0);
}

// Turning a point: x' = cos x + sin y, y' = cos y - sin x, rounded half away from zero.
TEST(KernelDraw, RotatePointAndTheLibrarysObjects) {
    // With y pointing down, a positive angle turns counter-clockwise on the screen: (10,0) turned
    // by 90 degrees is (0,-10), above the origin. The two cases at 45 degrees, 7.07 and -7.07,
    // show that rounding treats both signs alike.
    const struct {
        POINT p;
        double angle;
        POINT expected;
    } cases[] = {
        {{10, 0}, 90.0, {0, -10}}, {{3, 4}, 180.0, {-3, -4}}, {{10, 0}, 45.0, {7, -7}}, {{-10, 0}, 45.0, {-7, 7}},
    };
    for (const auto& c : cases) {
        // RotatePoint changes its argument in place, so it works on a copy of the constant table
        // entry.
        POINT p = c.p;
        RotatePoint(p, c.angle);
        EXPECT_EQ(p.x, c.expected.x) << c.angle;
        EXPECT_EQ(p.y, c.expected.y) << c.angle;
    }

    CFont font;
    ASSERT_TRUE(CreateArialFont(font, 15, 450, 1));
    // A font object that already holds a font refuses another. The values read below are those of
    // the first call, with its angle of 450 tenths of a degree and its bold weight.
    EXPECT_FALSE(CreateArialFont(font, 15, 0, 0));
    LOGFONT lf;
    font.GetLogFont(&lf);
    EXPECT_STREQ(lf.lfFaceName, "Arial");
    EXPECT_EQ(lf.lfHeight, 15);
    EXPECT_EQ(lf.lfEscapement, 450);
    EXPECT_EQ(lf.lfOrientation, 450);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);

    // The colours must be set before CreateDrawObjects, which builds brushes from them.
    InitDrawColors();
    auto objects = std::make_unique<KernelDrawObjects>();
    CreateDrawObjects(*objects);
    LOGBRUSH lb;
    objects->brushes[KernelDrawObjects::kLightGreen].GetLogBrush(&lb);
    EXPECT_EQ(lb.lbColor, ColorLightGreen);
    LOGPEN lp;
    objects->pens[2].GetLogPen(&lp);
    EXPECT_EQ(lp.lopnWidth.x, 3);
    objects->turned.GetLogFont(&lf);
    EXPECT_EQ(lf.lfEscapement, 900);
    EXPECT_EQ(lf.lfHeight, KernelDrawObjects::kTextHeight);
    CreateDrawObjects(*objects);  // again: the objects are made anew

    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    // Five kinds are drawn but only three rectangles are expected, so some kinds draw nothing.
    for (int kind = 0; kind <= 4; ++kind) DrawRectangleStyled(dc.GetSafeHdc(), *objects, 0, 0, 10, 10, kind);
    std::vector<COLORREF> fills;
    for (const draw::Primitive& p : dc.GetRecording().Items())
        fills.push_back(std::get<draw::Rectangle>(p).brush.colour);
    EXPECT_EQ(fills, (std::vector<COLORREF>{ColorGrey244, ColorGrey192, ColorGrey128}));
}
