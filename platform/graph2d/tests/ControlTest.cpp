#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <variant>
#include <vector>

#include "Golden.h"
#include "PictureFolder.h"
#include "TempDir.h"
#include "draw/Fonts.h"
#include "draw/Pictures.h"
#include "graph2d/Control.h"

using graph2d::Control;
using graph2d::Event;

namespace {

// A control of 400 x 300 pixels with the callers' world axes: y runs down.
void Prepare(Control& c) {
    c.SetWindowRect(0, 0, 400, 300);
    c.SetCoordinateSystem(0, 0, 1, 0, 0, -1);
    c.Clear();
}

// A section 10 x 5 with a reinforcement bar, a dimension, a label and an arrow.
void DrawSection(Control& c) {
    c.SetPen(0xD4D4D4, 0, 0, 1);
    const double x[] = {0, 10, 10, 0}, y[] = {0, 0, 5, 5};
    c.DrawPolygon(4, x, y);
    c.SetPen(0, 0, 3, 1);
    c.DrawPolygon(4, x, y);
    c.SetPen(0, 0, 0, 1);
    c.DrawArc(2, 4, 2.4, 4, 2.4, 4);
    c.SetPen(0xC04040, 0, 3, 1);
    c.DrawDimension(0, 5, 10, 5, 0, 1, 0.4, 0.25, "", 2, 0, 1);
    c.SetPen(0, 0, 3, 1);
    c.DrawText(0.2, 0.2, 0, 0.5, "Feld 1");
    c.DrawArc(7, 2.5, 8, 2.5, 7, 1.5);  // three quarters, counter-clockwise in world axes
    c.SetPen(0x4040C0, 0, 0, 1);
    c.DrawArrowVector(5, 1, 0, -2, -1, -1, 0, 1);
    c.SetCaption("Schnitt A-A", 8, 12);
    c.FitView();
}

struct Recorder {
    std::vector<Event> events;
    graph2d::EventSink Sink() {
        return [this](const Event& e) {
            events.push_back(e);
            return TRUE;
        };
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const Event& e : events) ids.push_back(e.id);
        return ids;
    }
};

CPoint Pixel(const Control& c, double x, double y) {
    const draw::Point p = c.View().ToScreen({x, y});
    return CPoint(static_cast<LONG>(std::lround(p.x)), static_cast<LONG>(std::lround(p.y)));
}

}  // namespace

TEST(Graph2D, SectionSceneAndWhatTheScreenShowsAsGolden) {
    Control c;
    Prepare(c);
    DrawSection(c);
    c.Refresh();
    EXPECT_EQ(c.RefreshCount(), 1);
    const std::string text = "--- objects\n" + c.GetScene().Dump() + "--- screen\n" + c.Screen().Dump();
    EXPECT_TRUE(kostra::testing::MatchesGolden(text, KOSTRA_TEST_DATA "/section_scene.txt"));
}

// The view window after a fit is the drawing's extent; the screen shows all
// of it, undistorted, whatever the window's shape.
TEST(Graph2D, FitViewShowsTheWholeDrawing) {
    const CSize windows[] = {{400, 100}, {100, 400}, {400, 300}};
    for (const CSize& w : windows) {
        SCOPED_TRACE(testing::Message() << w.cx << " x " << w.cy);
        Control c;
        c.SetWindowRect(0, 0, static_cast<short>(w.cx), static_cast<short>(w.cy));
        c.SetCoordinateSystem(0, 0, 1, 0, 0, -1);
        c.SetPen(0, 0, 3, 1);
        c.DrawLine(0, 0, 10, 5);
        c.DrawText(4, 4, 0, 0.5, "Stütze");    // its box ends at y = 4.5, inside
        c.DrawArc(12, 2.5, 13, 2.5, 13, 2.5);  // a circle out to x = 13
        c.FitView();
        double x0, y0, x1, y1;
        c.GetViewWindow(&x0, &y0, &x1, &y1);
        EXPECT_DOUBLE_EQ(x0, 0.0);
        EXPECT_DOUBLE_EQ(y0, 0.0);
        EXPECT_DOUBLE_EQ(x1, 13.0);
        EXPECT_DOUBLE_EQ(y1, 5.0);
        const draw::Recording screen = c.Render();
        const draw::Box b = screen.Bounds();
        EXPECT_GE(b.left, 0.0);
        EXPECT_GE(b.top, 0.0);
        EXPECT_LE(b.right, w.cx);
        EXPECT_LE(b.bottom, w.cy);
        const auto& circle = std::get<draw::Ellipse>(screen.Items()[2]);
        EXPECT_NEAR(circle.box.Width(), circle.box.Height(), 1e-9);
    }
}

// A load band: the offset is the direction of its arrows, which point at
// the loaded line, so the band stands on the other side of the line, as a
// load drawn above a slab with its arrows pointing down; without an offset
// it stands to the left of the line's direction.
TEST(Graph2D, ALoadBandStandsAgainstItsArrows) {
    struct Case {
        const char* what;
        float x2, y2, dx, dy;
        double x0, y0, x1, y1;  // the band's extent: the view window after a fit
    };
    const Case cases[] = {
        {"arrows down onto a beam", 10, 0, 0, -0.5f, 0, 0, 10, 2},
        {"arrows up onto a beam", 10, 0, 0, 0.5f, 0, -2, 10, 0},
        {"arrows to the right onto a wall", 0, 10, 0.5f, 0, -2, 0, 0, 10},
        {"no offset: left of the line", 10, 0, 0, 0, 0, 0, 10, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Control c;
        c.SetWindowRect(0, 0, 400, 400);
        c.SetPen(0, 0, 3, 1);
        c.DrawDimensionTwoTexts(0, 0, k.x2, k.y2, k.dx, k.dy, 2, 2, "", "");
        c.FitView();
        double v[4];
        c.GetViewWindow(&v[0], &v[1], &v[2], &v[3]);
        EXPECT_NEAR(v[0], k.x0, 1e-9);
        EXPECT_NEAR(v[1], k.y0, 1e-9);
        EXPECT_NEAR(v[2], k.x1, 1e-9);
        EXPECT_NEAR(v[3], k.y1, 1e-9);
    }
}

// A dimension's text on its line stands between the two arrowheads where it
// fits; where the line is too short for it (a flange 15 cm high beside a
// section 40 m wide), it stands beyond the second end, clear of both heads:
// every corner of its box lies past the end, along the line.
TEST(Graph2D, ADimensionTextTooLongForItsLineStandsBeyondItsEnd) {
    struct Case {
        const char* what;
        double x1, y1, x2, y2, dx, dy;
        bool between;
    };
    const Case cases[] = {
        {"across the section: between the heads", 0, 0, 40, 0, 0, -2, true},
        {"a short height: beyond the upper end", 0, 0, 0, 0.15, -2, 0, false},
        {"a short width: beyond the right end", 10, 10, 10.2, 10, 0, 2, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Control c;
        Prepare(c);
        c.SetPen(0, 0, 3, 1);
        c.DrawRectangle(0, 0, 40, 30);
        c.DrawDimension(k.x1, k.y1, k.x2, k.y2, k.dx, k.dy, 1.0, 0.5, "15.00", 1, 0, 0);
        c.FitView();
        c.Refresh();
        const draw::Text* text = nullptr;
        for (const draw::Primitive& p : c.Screen().Items())
            if (const auto* t = std::get_if<draw::Text>(&p); t && t->text == "15.00") text = t;
        ASSERT_NE(text, nullptr);
        const draw::Point q1 = c.View().ToScreen({k.x1 + k.dx, k.y1 + k.dy});
        const draw::Point q2 = c.View().ToScreen({k.x2 + k.dx, k.y2 + k.dy});
        const double length = std::hypot(q2.x - q1.x, q2.y - q1.y);
        const double ux = (q2.x - q1.x) / length, uy = (q2.y - q1.y) / length;
        const double head = 0.5 * c.View().Scale();  // the arrowheads' length in pixels
        for (const draw::Point& corner : draw::TextCorners(*text)) {
            const double along = (corner.x - q1.x) * ux + (corner.y - q1.y) * uy;
            if (k.between) {
                EXPECT_GE(along, head);
                EXPECT_LE(along, length - head);
            } else {
                EXPECT_GE(along, length);
            }
        }
    }
}

namespace {

// Whether two convex outlines share area: no separating axis among the
// normals of their edges.
bool Overlap(const std::vector<draw::Point>& p, const std::vector<draw::Point>& q) {
    for (const auto* poly : {&p, &q})
        for (std::size_t i = 0; i < poly->size(); ++i) {
            const draw::Point a = (*poly)[i], b = (*poly)[(i + 1) % poly->size()];
            const double nx = b.y - a.y, ny = a.x - b.x;
            double plo = 1e300, phi = -1e300, qlo = 1e300, qhi = -1e300;
            for (const draw::Point& x : p) plo = std::min(plo, x.x * nx + x.y * ny), phi = std::max(phi, x.x * nx + x.y * ny);
            for (const draw::Point& x : q) qlo = std::min(qlo, x.x * nx + x.y * ny), qhi = std::max(qhi, x.x * nx + x.y * ny);
            if (phi <= qlo + 1e-9 || qhi <= plo + 1e-9) return false;
        }
    return true;
}

}  // namespace

// Dimensions in a chain along one line (a flange, a haunch and a web, one
// above the other): a text too long for its short line finds no room beyond
// its second end, where the next line's head stands, and takes the next free
// place (beyond its first end, or beside its line); no two texts share
// area, none covers an arrowhead, all stay in the window, and a text that
// fits stays between its heads.
TEST(Graph2D, DimensionTextsOfAChainStandClearOfOneAnotherAndOfTheHeads) {
    struct Case {
        const char* what;
        std::vector<double> stations;  // the chain's points down the left edge
    };
    const Case cases[] = {
        {"a short flange above a long web", {0, 4, 30}},
        {"two short parts above a long web", {0, 4, 7, 30}},
        {"a long part between two short ones", {0, 4, 26, 30}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Control c;
        Prepare(c);
        c.SetPen(0, 0, 3, 1);
        c.DrawRectangle(0, 0, 40, 30);
        for (std::size_t i = 0; i + 1 < k.stations.size(); ++i)
            c.DrawDimension(0, k.stations[i], 0, k.stations[i + 1], -3, 0, 2.0, 2.0, "", 1, 0, 0);
        c.FitView();
        c.Refresh();
        std::vector<std::vector<draw::Point>> texts, heads;
        for (const draw::Primitive& p : c.Screen().Items()) {
            if (const auto* t = std::get_if<draw::Text>(&p)) texts.push_back(draw::TextCorners(*t));
            if (const auto* g = std::get_if<draw::Polygon>(&p); g && g->points.size() == 3) heads.push_back(g->points);
        }
        ASSERT_EQ(texts.size(), k.stations.size() - 1);
        ASSERT_EQ(heads.size(), 2 * texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            SCOPED_TRACE(i);
            for (std::size_t j = i + 1; j < texts.size(); ++j) EXPECT_FALSE(Overlap(texts[i], texts[j])) << j;
            for (const auto& h : heads) EXPECT_FALSE(Overlap(texts[i], h));
            for (const draw::Point& corner : texts[i]) {
                EXPECT_GE(corner.x, 0.0);
                EXPECT_LE(corner.x, 400.0);
                EXPECT_GE(corner.y, 0.0);
                EXPECT_LE(corner.y, 300.0);
            }
        }
        // The long part's text stands on its line, between its heads.
        const std::size_t web = k.stations[2] == 26 ? 1 : texts.size() - 1;
        const double head = 2.0 * c.View().Scale();
        const double top = c.View().ToScreen({-3, k.stations[web]}).y + head;
        const double bottom = c.View().ToScreen({-3, k.stations[web + 1]}).y - head;
        for (const draw::Point& corner : texts[web]) {
            EXPECT_GT(corner.y, top);
            EXPECT_LT(corner.y, bottom);
        }
        c.SavePng(kostra::testing::PicturePath(std::string("chain_") + std::to_string(&k - cases) + ".png"));
    }
}

// A sketch's title (the caption) is read whole: one wider than the window
// (the prompt to pick an edge at 20 points beside a narrow preview) is
// written smaller until it fits between the insets; one that fits keeps its
// size (15 points: a cell of 20 pixels).
TEST(Graph2D, ACaptionWiderThanTheWindowIsWrittenSmallerToBeReadWhole) {
    struct Case {
        const char* text;
        short size;
        int width;
        bool keepsItsSize;
    };
    const Case cases[] = {
        {"Bitte Kante per Mausklick auswählen", 20, 240, false},
        {"Bitte Kante per Mausklick auswählen", 20, 640, true},
        {"Plattenbalken", 15, 240, true},
        {"Kreisringquerschnitt", 15, 120, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.text) + " " + std::to_string(k.width));
        Control c;
        c.SetWindowRect(0, 0, static_cast<short>(k.width), 300);
        c.SetCoordinateSystem(0, 0, 1, 0, 0, -1);
        c.Clear();
        c.DrawLine(0, 0, 10, 10);
        c.SetCaption(k.text, 8, k.size);
        c.Refresh();
        const draw::Text* caption = nullptr;
        for (const draw::Primitive& p : c.Screen().Items())
            if (const auto* t = std::get_if<draw::Text>(&p); t && t->text == k.text) caption = t;
        ASSERT_NE(caption, nullptr);
        for (const draw::Point& corner : draw::TextCorners(*caption)) {
            EXPECT_GE(corner.x, 0.0);
            EXPECT_LE(corner.x, double(k.width));
        }
        const double cell = k.size * 96.0 / 72.0;
        if (k.keepsItsSize)
            EXPECT_DOUBLE_EQ(caption->font.size, draw::EmForCellHeight(cell));
        else
            EXPECT_LT(caption->font.size, draw::EmForCellHeight(cell));
    }
}

// A view window set by the owner is shown as given; all zero is the whole drawing again.
TEST(Graph2D, ViewWindowZoomAndPan) {
    Control c;
    Prepare(c);
    c.DrawLine(0, 0, 100, 50);
    c.SetViewWindow(20, 10, 0, 0);
    double v[4];
    c.GetViewWindow(&v[0], &v[1], &v[2], &v[3]);
    EXPECT_EQ(std::vector<double>(v, v + 4), (std::vector<double>{0, 0, 20, 10}));
    c.SetViewWindow(0, 0, 0, 0);
    c.GetViewWindow(&v[0], &v[1], &v[2], &v[3]);
    EXPECT_EQ(v[2], 100.0);

    Recorder r;
    c.SetEventSink(r.Sink());
    c.Wheel(120, Pixel(c, 50, 25));  // navigation is off: nothing happens
    EXPECT_TRUE(r.events.empty());
    c.SetMouseNavigation(TRUE);
    c.Wheel(120, Pixel(c, 50, 25));  // one notch in about the middle: four fifths of the size
    c.GetViewWindow(&v[0], &v[1], &v[2], &v[3]);
    EXPECT_NEAR(v[0], 10.0, 1e-6);
    EXPECT_NEAR(v[2], 90.0, 1e-6);
    EXPECT_NEAR(v[1], 5.0, 1e-6);
    c.Drag(Pixel(c, 50, 25), Pixel(c, 40, 25));  // dragging the drawing left moves the view right
    c.GetViewWindow(&v[0], &v[1], &v[2], &v[3]);
    EXPECT_NEAR(v[0], 20.0, 0.1);
    EXPECT_EQ(r.Ids(),
              (std::vector<int>{graph2d::kEventViewChanged, graph2d::kEventMouseDown, graph2d::kEventViewChanged}));
}

// The editor's table preview numbers its groups itself and drags the column
// edges; the invisible column rectangle is what a click in the column hits.
TEST(Graph2D, PickingReportsTheObjectUnderThePoint) {
    Control c;
    Prepare(c);
    c.SetTextBackground(7, 0);  // grid lines, group 7
    c.SetPen(0xC0C0C0, 3, 0, 1);
    c.DrawLine(0, 1, 10, 1);
    c.SetTextBackground(1, 0);  // column 1: invisible rectangle
    c.SetPen(0, 4, 3, 1);
    c.DrawRectangle(0, 0, 5, 2);
    c.SetTextBackground(2, 0);  // column 2
    c.DrawRectangle(5, 0, 10, 2);
    c.SetTextBackground(3, 3);  // the edge between them: a draggable handle
    c.SetPen(0, 0, 3, 1);
    c.DrawLine(5, 0, 5, -1);
    c.SetTextBackground(0, 0);  // the dimension below cannot be picked
    c.SetPen(0, 0, 3, FALSE);
    c.DrawDimension(0, 3, 10, 3, 0, 1, 0.3, 0.1, "", 2, 0, 1);
    c.FitView();

    struct Case {
        double x, y;
        LONG number;
    };
    const Case cases[] = {
        {2.5, 1.5, 1},                    // inside column 1 (the grid line lies on top only near y = 1)
        {2.5, 1.0, 1},                    // the grid line was drawn first: the column rectangle covers it
        {7.5, 0.5, 2},   {5.0, -0.5, 3},  // the handle
        {5.0, 4.0, -1},                   // on the dimension line: not pickable
        {12.0, 5.0, -1},                  // nothing there
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.x << ", " << k.y);
        EXPECT_EQ(c.PickAt(Pixel(c, k.x, k.y)), k.number);
    }

    Recorder r;
    c.SetEventSink(r.Sink());
    c.Click(Pixel(c, 7.5, 0.5));
    ASSERT_EQ(r.Ids(), (std::vector<int>{graph2d::kEventMouseDown, graph2d::kEventObjectPicked}));
    EXPECT_EQ(r.events[1].number, 2);
    EXPECT_NEAR(r.events[1].x, 7.5, 0.05);
    r.events.clear();
    c.Drag(Pixel(c, 5.0, -0.5), Pixel(c, 6.0, -0.5));  // the handle one unit to the right
    ASSERT_EQ(r.Ids(),
              (std::vector<int>{graph2d::kEventMouseDown, graph2d::kEventObjectPicked, graph2d::kEventObjectMoved}));
    EXPECT_EQ(r.events[1].number, 3);
    EXPECT_NEAR(r.events[2].x, 1.0, 0.05);
    EXPECT_NEAR(r.events[2].y, 0.0, 1e-9);

    // Restyling an object by its number: the highlight of a picked object.
    c.SetObjectStyle(3, 0x404040, 1, 1);
    EXPECT_EQ(c.GetScene().Objects()[3].pen.colour, 0x404040u);
    EXPECT_EQ(c.GetScene().Objects()[3].pen.lineStyle, 1);
}

// A sketch tags the edges a user may pick as handles (mode 3) and draws them
// with a pen that does not pick: the handles are picked, the face under them
// and the lines after the tags end are not.
TEST(Graph2D, HandlesArePickedWhateverThePen) {
    Control c;
    Prepare(c);
    const double x[] = {0, 10, 10, 0}, y[] = {0, 0, 5, 5};
    c.SetPen(0x808080, 0, 0, 0);
    c.DrawPolygon(4, x, y);
    c.SetPen(0x4040C0, 1, 0, 0);
    c.SetTextBackground(1, 3);
    c.DrawLine(0, 0, 10, 0);
    c.SetTextBackground(3, 3);
    c.DrawLine(10, 0, 10, 5);
    c.SetTextBackground(0, 0);
    c.DrawLine(0, 5, 10, 5);
    c.FitView();
    struct Case {
        double x, y;
        LONG number;
    };
    const Case cases[] = {{5, 0, 1}, {10, 2.5, 3}, {5, 2.5, -1}, {5, 5, -1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.x << ", " << k.y);
        EXPECT_EQ(c.PickAt(Pixel(c, k.x, k.y)), k.number);
    }
}

TEST(Graph2D, ObjectsAreNumberedInDrawingOrderUntilTheOwnerNumbersThem) {
    Control c;
    Prepare(c);
    c.DrawLine(0, 0, 1, 1);
    c.SetTextBackground(0xFFFFFF, 2);  // a text background does not number anything
    c.DrawText(0, 0, 0, 1, "a");
    c.SetTextBackground(0, 0);  // switching it off neither
    c.DrawLine(1, 1, 2, 2);
    c.SetTextBackground(5, 3);
    c.DrawLine(2, 2, 3, 3);
    c.SetTextBackground(0, 0);  // from now on 0 is a number
    c.DrawLine(3, 3, 4, 4);
    std::vector<LONG> numbers;
    for (const auto& o : c.GetScene().Objects()) numbers.push_back(o.number);
    EXPECT_EQ(numbers, (std::vector<LONG>{0, 1, 2, 5, 0}));
    EXPECT_TRUE(c.GetScene().Objects()[1].opaque);
    EXPECT_TRUE(c.GetScene().Objects()[3].draggable);
    c.Clear();
    c.DrawLine(0, 0, 1, 1);
    EXPECT_EQ(c.GetScene().Objects()[0].number, 0);
}

// DejaVu Sans: "Hello" advances 5191 units, cell (ascent + descent) 2384 units.
TEST(Graph2D, TextWidthIsMeasuredWithTheBundledFont) {
    Control c;
    EXPECT_NEAR(c.GetTextWidth(2.5, "Hello"), 5191.0 / 2384.0 * 2.5, 1e-9);
    EXPECT_NEAR(c.GetTextWidth(1.0, "Hello") * 2.5, c.GetTextWidth(2.5, "Hello"), 1e-12);
    EXPECT_EQ(c.GetTextWidth(0.0, "Hello"), 0.0);
    EXPECT_EQ(c.Calls().back(), "GetTextWidth(0, \"Hello\")");
}

// A text angle turns from the world x axis towards the world y axis, so a
// text stands in the same world box whichever way the axes point: at 90
// degrees it runs along +y with its cell on the -x side of the point. With
// the callers' axes (y down) it then reads from top to bottom on the screen,
// with the control's own axes (y up) from bottom to top. The sketches' layout
// rests on this: a label at (t + h / 2, y) turned by 90 degrees is centred on
// the line x = t, and one at (x, (H - w) / 2) on the middle of a height H.
TEST(Graph2D, TextAnglesTurnInWorldAxes) {
    Control measure;
    const double w = measure.GetTextWidth(1.0, "Stütze");
    struct Case {
        const char* what;
        bool yDown;
        double angle;
        draw::Box world;     // the text's box in world units
        double screenAngle;  // counter-clockwise on the screen, degrees
    };
    const Case cases[] = {
        {"y down, 0 degrees: along x, the cell below the point", true, 0, {0, 0, w, 1}, 0},
        {"y down, 90 degrees: top to bottom", true, 90, {-1, 0, 0, w}, -90},
        {"y down, 180 degrees: upside down, to the left", true, 180, {-w, -1, 0, 0}, 180},
        {"y down, 270 degrees: bottom to top", true, 270, {0, -w, 1, 0}, 90},
        {"y up, 0 degrees", false, 0, {0, 0, w, 1}, 0},
        {"y up, 90 degrees: bottom to top", false, 90, {-1, 0, 0, w}, 90},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Control c;
        c.SetWindowRect(0, 0, 400, 300);
        c.SetCoordinateSystem(0, 0, 1, 0, 0, k.yDown ? -1 : 1);
        c.DrawText(0, 0, k.angle, 1.0, "Stütze");
        const draw::Box box = c.GetScene().Extent();
        EXPECT_NEAR(box.left, k.world.left, 1e-9);
        EXPECT_NEAR(box.top, k.world.top, 1e-9);
        EXPECT_NEAR(box.right, k.world.right, 1e-9);
        EXPECT_NEAR(box.bottom, k.world.bottom, 1e-9);
        c.FitView();
        const draw::Recording screen = c.Render();
        ASSERT_EQ(screen.Items().size(), 1u);
        const auto& text = std::get<draw::Text>(screen.Items()[0]);
        EXPECT_NEAR(std::remainder(text.angle - k.screenAngle, 360.0), 0.0, 1e-9);
    }
}

TEST(Graph2D, ContextMenuChoicesComeBackAsCommands) {
    Control c;
    Recorder r;
    c.SetEventSink(r.Sink());
    c.AddMenuItem("Darstellung\\Bemaßung", 1031, TRUE, TRUE);
    c.AddMenuItem("-------", 2048, TRUE, FALSE);
    c.AddMenuItem("Texte", 1032, FALSE, FALSE);
    EXPECT_TRUE(c.ChooseMenuItem(1031));
    EXPECT_FALSE(c.ChooseMenuItem(2048));  // separator
    EXPECT_FALSE(c.ChooseMenuItem(1032));  // disabled
    EXPECT_FALSE(c.ChooseMenuItem(9999));
    ASSERT_EQ(r.events.size(), 1u);
    EXPECT_EQ(r.events[0].id, graph2d::kEventMenuCommand);
    EXPECT_EQ(r.events[0].number, 1031);
    c.Clear();  // a new drawing brings its own menu
    EXPECT_TRUE(c.MenuItems().empty());
}

TEST(Graph2D, PicturesOfTheViewHaveTheWindowsSize) {
    kostra::testing::TempDir dir;
    Control c;
    Prepare(c);
    DrawSection(c);
    const std::string pngPath = kostra::testing::PicturePath("section.png");
    ASSERT_TRUE(c.SavePng(pngPath));
    const std::string png = kostra::testing::ReadFileBytes(pngPath);
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ((std::uint8_t(png[18]) << 8) | std::uint8_t(png[19]), 400);
    EXPECT_EQ((std::uint8_t(png[22]) << 8) | std::uint8_t(png[23]), 300);

    // The PNG shows what the scene holds: the label "Feld 1" is followed by an
    // arc, and nothing joins the end of the one to the start of the other
    // across the grey face of the section (the metafile never drew such a line).
    const draw::Recording picture = c.Render();
    const std::vector<std::uint32_t> px = draw::Rasterize(picture);
    ASSERT_EQ(px.size(), 400u * 300u);
    const draw::Text* label = nullptr;
    const draw::Arc* arc = nullptr;
    for (const draw::Primitive& item : picture.Items()) {
        if (auto* t = std::get_if<draw::Text>(&item); t && t->text == "Feld 1") label = t;
        if (auto* a = std::get_if<draw::Arc>(&item); a && label && !arc) arc = a;
    }
    ASSERT_TRUE(label && arc);
    const draw::Point origin = draw::TextOrigin(*label);
    const draw::Point from{origin.x + draw::TextWidth(label->font, label->text), origin.y};
    const draw::Point to = draw::EllipsePoint(arc->box, arc->start);
    for (double t : {0.25, 0.4, 0.6}) {
        const long x = std::lround(from.x + t * (to.x - from.x)), y = std::lround(from.y + t * (to.y - from.y));
        SCOPED_TRACE(testing::Message() << "probe at " << x << ", " << y);
        EXPECT_EQ(px[std::size_t(y) * 400 + std::size_t(x)], 0xD4D4D4u);
    }

    c.SaveMetafile(dir.file("2D.emf"));
    const std::string emf = kostra::testing::ReadFileBytes(dir.file("2D.emf"));
    ASSERT_GT(emf.size(), 108u);
    std::int32_t frame[4];
    std::memcpy(frame, emf.data() + 24, sizeof frame);
    EXPECT_EQ(frame[2], 10583);  // 400 pixels at 96 per inch, in 0.01 mm
    EXPECT_EQ(frame[3], 7938);
    std::uint32_t bytes;
    std::memcpy(&bytes, emf.data() + 48, 4);
    EXPECT_EQ(bytes, emf.size());
}
