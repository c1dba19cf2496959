#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Golden.h"
#include "TempDir.h"
#include "graph3d/Control.h"

using graph3d::Control;

namespace {

// A slab on a column with a load arrow, as the sketch routines start a view.
void DrawSlab(Control& c) {
    c.SetWindowRect(0, 0, 320, 240);
    c.Clear(0, 1, 1);
    const float o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
    c.SetCoordinateSystem(o, x, y, z, 1);
    c.SetEdgeStyle(0x808080, 1, 2, 1.0f);
    c.SetColor(0xD4D4D4, 1, "Arial", 16, 0.3f);
    const float slab[6] = {-2, -2, 0, 2, 2, 0.25f};
    c.DrawBox(slab, 1, 1);
    c.SetColor(0x4040C0, 1, "Arial", 16, 0.3f);
    const float foot[3] = {0, 0, -2}, axis[3] = {0, 0, 2};
    c.DrawColumnBody(foot, axis, 0.4f, 0.4f);
    c.SetColor(0, 0, "Arial", 12, 0.25f);
    const float edge[6] = {-2, -2, 0.25f, 2, -2, 0.25f};
    c.DrawPolyline(2, edge);
    const float at[3] = {-2, -2.4f, 0};
    c.DrawText(at, "Platte");
    c.SetCaption(8, "Durchstanzen");
}

}  // namespace

TEST(Graph3D, SlabSceneAndItsPictureAsGolden) {
    Control c;
    DrawSlab(c);
    c.Refresh();
    const std::string text = "--- objects\n" + c.GetScene().Dump() + "--- screen\n" + c.Screen().Dump();
    EXPECT_TRUE(kostra::testing::MatchesGolden(text, KOSTRA_TEST_DATA "/slab_scene.txt"));
}

// The owner hands a plane polygon over and reads the triangles back: an
// L-shape of six corners gives four triangles of three points of three floats.
TEST(Graph3D, TriangulationIsHandedBackInFloats) {
    Control c;
    const float l[] = {0, 0, 1, 3, 0, 1, 3, 1, 1, 1, 1, 1, 1, 3, 1, 0, 3, 1};
    const LONG count = c.TriangulatePolygon(6, l);
    ASSERT_EQ(count, 36);
    std::vector<float> buffer(count);
    EXPECT_EQ(c.GetTriangulation(buffer.data()), 36);
    for (std::size_t i = 2; i < buffer.size(); i += 3) EXPECT_EQ(buffer[i], 1.0f);  // all in the plane z = 1
    EXPECT_EQ(c.TriangulatePolygon(2, l), 0);
    EXPECT_EQ(c.GetTriangulation(buffer.data()), 0);
}

// "Perspektive merken" and "wiederherstellen": the stored parameters bring a
// turned and zoomed view back; clearing with the first flag starts afresh.
TEST(Graph3D, ViewParametersRestoreTheView) {
    Control c;
    DrawSlab(c);
    const LONG n = c.GetViewParamCount();
    ASSERT_EQ(n, 5);
    std::vector<float> stored(n);
    c.Drag(CPoint(100, 100), CPoint(140, 80));
    c.Wheel(240);
    c.GetViewParams(stored.data());
    const graph3d::Camera turned = c.GetCamera();
    EXPECT_NEAR(turned.azimuth, -80.0, 1e-9);
    EXPECT_NEAR(turned.elevation, 20.0, 1e-9);
    EXPECT_NEAR(turned.zoom, 1.5625, 1e-9);
    const std::string picture = c.Render().Dump();

    c.Clear(0, 1, 1);  // the sketches keep the user's view
    EXPECT_NEAR(c.GetCamera().azimuth, -80.0, 1e-9);
    c.Clear(1, 1, 1);
    EXPECT_NEAR(c.GetCamera().azimuth, -60.0, 1e-9);
    DrawSlab(c);
    EXPECT_NE(c.Render().Dump(), picture);
    c.SetViewParams(stored.data());
    EXPECT_EQ(c.Render().Dump(), picture);
}

TEST(Graph3D, SaveBitmapWritesTheViewAtWindowSize) {
    kostra::testing::TempDir dir;
    Control c;
    DrawSlab(c);
    c.SaveBitmap(dir.file("3D.bmp"));
    const std::string b = kostra::testing::ReadFileBytes(dir.file("3D.bmp"));
    ASSERT_EQ(b.size(), 54u + 320u * 3u * 240u);
    EXPECT_EQ(b.substr(0, 2), "BM");
    std::int32_t size[2];
    std::memcpy(size, b.data() + 18, sizeof size);
    EXPECT_EQ(size[0], 320);
    EXPECT_EQ(size[1], 240);
}

TEST(Graph3D, MenuChoiceComesBackAsEventOne) {
    Control c;
    std::vector<LONG> chosen;
    c.SetEventSink([&](const graph3d::Event& e) {
        EXPECT_EQ(e.id, graph3d::kEventMenuCommand);
        chosen.push_back(e.number);
        return TRUE;
    });
    c.AddMenuItem("Achsen", 1100, TRUE, FALSE);
    c.AddMenuItem("-------", 2048, TRUE, FALSE);
    c.AddMenuItem("Texte", 1101, FALSE, FALSE);
    EXPECT_TRUE(c.ChooseMenuItem(1100));
    EXPECT_FALSE(c.ChooseMenuItem(2048));  // separator: no command
    EXPECT_FALSE(c.ChooseMenuItem(1101));  // disabled
    EXPECT_FALSE(c.ChooseMenuItem(9999));
    EXPECT_EQ(chosen, std::vector<LONG>{1100});
    c.Clear(0, 0, 1);
    EXPECT_TRUE(c.MenuItems().empty());
}

// A control made for a plain window goes with the window, whoever destroys it.

// A prism spans the parallelogram of its edges and is pushed out by the
// depth; edges on one line (the drawing style's support prism) give a cube
// of the depth's size along their direction.
TEST(Graph3D, PrismsHaveSixFacesEvenWhenTheirEdgesLieOnOneLine) {
    struct Case {
        const char* name;
        float e1[3], e2[3], depth;
        double volumeSide[3];  // extent along x, y, z
    };
    const Case cases[] = {
        {"box", {2, 0, 0}, {0, 1, 0}, 0.5f, {2, 1, 0.5}},
        {"support symbol", {0, -1, 0}, {0, 1, 0}, -0.3f, {0.3, 0.3, 0.3}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Control c;
        const float origin[3] = {1, 1, 1};
        c.DrawPrism(origin, k.e1, k.e2, k.depth, TRUE);
        ASSERT_EQ(c.GetScene().Faces().size(), 6u);
        double lo[3] = {1e9, 1e9, 1e9}, hi[3] = {-1e9, -1e9, -1e9};
        for (const graph3d::Vec3& p : c.GetScene().Points()) {
            const double q[3] = {p.x, p.y, p.z};
            for (int i = 0; i < 3; ++i) lo[i] = std::min(lo[i], q[i]), hi[i] = std::max(hi[i], q[i]);
        }
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(hi[i] - lo[i], k.volumeSide[i], 1e-6);
    }
    Control c;
    const float origin[3] = {0, 0, 0}, zero[3] = {0, 0, 0};
    c.DrawPrism(origin, zero, zero, 1.0f, TRUE);  // no direction at all: nothing
    EXPECT_TRUE(c.GetScene().Faces().empty());
}

// An outline handed over with x negated and extruded downward lies at its
// own x and y; upward, as given. A column body is round, its radius size1 at
// the point and size2 at the far end (a haunched head tapers).
TEST(Graph3D, ExtrusionsAndColumnBodiesLieWhereTheSketchesPutThem) {
    Control c;
    const float negated[6] = {-1, 2, -4, 2, -4, 5};
    const LONG p = c.DefineProfile(3, negated);
    const float high[3] = {0, 0, 8}, low[3] = {0, 0, 3};
    c.ExtrudeProfile(high, low, p, p, 0.0f);
    const auto& down = c.GetScene().Faces().front().points;
    ASSERT_EQ(down.size(), 3u);
    EXPECT_NEAR(down[0].x, 1.0, 1e-9);
    EXPECT_NEAR(down[0].y, 2.0, 1e-9);
    EXPECT_NEAR(down[2].x, 4.0, 1e-9);
    EXPECT_NEAR(down[2].y, 5.0, 1e-9);
    EXPECT_NEAR(down[0].z, 8.0, 1e-9);

    c.Clear(0, 1, 1);
    const float plain[6] = {1, 2, 4, 2, 4, 5};
    const LONG q = c.DefineProfile(3, plain);
    c.ExtrudeProfile(low, high, q, q, 0.0f);
    const auto& up = c.GetScene().Faces().front().points;
    EXPECT_NEAR(up[2].x, 4.0, 1e-9);
    EXPECT_NEAR(up[2].y, 5.0, 1e-9);

    c.Clear(0, 1, 1);
    const float foot[3] = {10, 20, 0}, axis[3] = {0, 0, 5};
    c.DrawColumnBody(foot, axis, 3.0f, 1.0f);
    const auto& faces = c.GetScene().Faces();
    ASSERT_FALSE(faces.empty());
    for (const auto& v : faces.front().points) EXPECT_NEAR(std::hypot(v.x - 10, v.y - 20), 3.0, 1e-9);
    for (const auto& v : faces.back().points) {
        EXPECT_NEAR(std::hypot(v.x - 10, v.y - 20), 1.0, 1e-9);
        EXPECT_NEAR(v.z, 5.0, 1e-9);
    }
}

namespace {

// The texts of a picture with their boxes.
std::vector<std::pair<std::string, std::vector<draw::Point>>> TextBoxes(const draw::Recording& r) {
    std::vector<std::pair<std::string, std::vector<draw::Point>>> out;
    for (const draw::Primitive& p : r.Items())
        if (const auto* t = std::get_if<draw::Text>(&p)) out.emplace_back(t->text, draw::TextCorners(*t));
    return out;
}

bool BoxesOverlap(const std::vector<draw::Point>& a, const std::vector<draw::Point>& b) {
    double ax0 = 1e300, ax1 = -1e300, ay0 = 1e300, ay1 = -1e300, bx0 = 1e300, bx1 = -1e300, by0 = 1e300, by1 = -1e300;
    for (const draw::Point& p : a) ax0 = std::min(ax0, p.x), ax1 = std::max(ax1, p.x), ay0 = std::min(ay0, p.y), ay1 = std::max(ay1, p.y);
    for (const draw::Point& p : b) bx0 = std::min(bx0, p.x), bx1 = std::max(bx1, p.x), by0 = std::min(by0, p.y), by1 = std::max(by1, p.y);
    return ax0 < bx1 - 1e-9 && bx0 < ax1 - 1e-9 && ay0 < by1 - 1e-9 && by0 < ay1 - 1e-9;
}

}  // namespace

// Labels are read, not printed over one another: two labels written at one
// point of a slab stand apart, a label at the slab's corner stays clear of
// the slab's name written there before, and each lies inside the window; a
// caption wider than the window is written smaller, so that the title is
// read whole.
TEST(Graph3D, LabelsStandClearOfOneAnotherAndTheCaptionIsReadWhole) {
    Control c;
    DrawSlab(c);
    c.SetColor(0, 0, "Arial", 16, 0.2f);
    const float middle[3] = {0, 0, 0.25f}, edge[3] = {-2, -2, 0};
    c.DrawText(middle, "4.00 m");
    c.DrawText(middle, "2.50 m");
    c.DrawText(edge, "Rand links");
    c.SetCaption(8, "Durchstanzen an der Randstütze mit Öffnung");
    c.Refresh();
    const auto boxes = TextBoxes(c.Screen());
    ASSERT_EQ(boxes.size(), 5u);  // "Platte", three labels, the caption
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(boxes[i].first);
        for (const draw::Point& p : boxes[i].second) {
            EXPECT_GE(p.x, 0.0);
            EXPECT_LE(p.x, 320.0);
            EXPECT_GE(p.y, 0.0);
            EXPECT_LE(p.y, 240.0);
        }
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(BoxesOverlap(boxes[i].second, boxes[j].second)) << boxes[j].first;
    }
    const auto named = [&boxes](const std::string& text) {
        return std::count_if(boxes.begin(), boxes.end(), [&text](const auto& b) { return b.first == text; });
    };
    EXPECT_EQ(named("4.00 m"), 1);
    EXPECT_EQ(named("2.50 m"), 1);
    EXPECT_EQ(named("Durchstanzen an der Randstütze mit Öffnung"), 1);
}

// A grey box from the origin to (4, y, 1) in a window of 400 x 300, for the
// labels of the tests below.
static void GreyBox(Control& c, float y) {
    c.SetWindowRect(0, 0, 400, 300);
    c.Clear(1, 1, 1);
    c.SetColor(0xC0C0C0, 1, "Arial", 16, 0.3f);
    const float box[6] = {0, 0, 0, 4, y, 1};
    c.DrawBox(box, 1, 1);
}

// The value of a measured edge stands wholly on the side of the edge where
// its point was put, however the text is turned on the screen: a text laid
// from its lower left corner whose point lies below the edge would otherwise
// grow across it. Each of a box's four top edges is labelled outside the box,
// the view from above and from below; no corner of a label's text lies on
// the other side of its edge's line, and a label put on the edge itself
// keeps its point.
TEST(Graph3D, AMeasuredValueStandsOnItsPointsSideOfTheEdge) {
    struct Edge {
        float from[3], to[3], out[3], along[3];
        const char* text;
    };
    const Edge edges[] = {
        {{0, 0, 1}, {4, 0, 1}, {0, -1, 0}, {1, 0, 0}, "4.00"},  // front: the text grows towards the edge
        {{0, 3, 1}, {4, 3, 1}, {0, 1, 0}, {1, 0, 0}, "4.01"},   // back
        {{0, 0, 1}, {0, 3, 1}, {-1, 0, 0}, {0, 1, 0}, "3.00"},  // left
        {{4, 0, 1}, {4, 3, 1}, {1, 0, 0}, {0, 1, 0}, "3.01"},   // right
    };
    for (const int drag : {0, -110}) {
        SCOPED_TRACE(drag);
        Control c;
        GreyBox(c, 3);
        for (const Edge& e : edges) {
            float at[3];
            for (int i = 0; i < 3; ++i) at[i] = (e.from[i] + e.to[i]) / 2 + 0.15f * e.out[i] - 0.4f * e.along[i];
            c.DrawTextOriented(e.from, e.to, at, e.along, e.text);
        }
        if (drag) c.Drag(CPoint(200, 150), CPoint(200, 150 + drag));
        c.Refresh();
        const graph3d::Projection view = c.View();
        const auto boxes = TextBoxes(c.Screen());
        ASSERT_EQ(boxes.size(), 4u);
        for (const Edge& e : edges) {
            SCOPED_TRACE(e.text);
            const auto it = std::find_if(boxes.begin(), boxes.end(), [&e](const auto& b) { return b.first == e.text; });
            ASSERT_NE(it, boxes.end());
            const graph3d::Vec3 a{e.from[0], e.from[1], e.from[2]}, b{e.to[0], e.to[1], e.to[2]};
            const graph3d::Vec3 o{e.from[0] + e.out[0], e.from[1] + e.out[1], e.from[2] + e.out[2]};
            const graph3d::Projected pa = view.Project(a), pb = view.Project(b), po = view.Project(o);
            const auto side = [&](double x, double y) {
                return (pb.x - pa.x) * (y - pa.y) - (pb.y - pa.y) * (x - pa.x);
            };
            const double outside = side(po.x, po.y);
            ASSERT_NE(outside, 0.0);
            for (const draw::Point& p : it->second) EXPECT_GT(side(p.x, p.y) * outside, 0.0) << p.x << ", " << p.y;
        }
    }
    // A label put on its edge is where it was put: its lower left corner at
    // the projected point.
    Control c;
    GreyBox(c, 3);
    const float from[3] = {0, 0, 1}, to[3] = {4, 0, 1}, at[3] = {1.6f, 0, 1}, along[3] = {1, 0, 0};
    c.DrawTextOriented(from, to, at, along, "4.00");
    c.Refresh();
    const graph3d::Projected p = c.View().Project(graph3d::Vec3{1.6, 0, 1});
    const auto boxes = TextBoxes(c.Screen());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NEAR(boxes[0].second[3].x, p.x, 0.5);
    EXPECT_NEAR(boxes[0].second[3].y, p.y, 0.5);
}

// Values written along one line keep a space between them: four values
// spaced a twentieth of their length further apart than their length, which
// as placed would read as one number ("0.100.100.10..."), stand a quarter of
// their height apart or more.
TEST(Graph3D, ValuesAlongALineKeepASpaceBetweenThem) {
    const auto scene = [](Control& c, int count, float step) {
        GreyBox(c, 6);
        c.SetColor(0, 0, "Arial", 16, 0.3f);
        const float along[3] = {0, 1, 0};
        for (int i = 0; i < count; ++i) {
            const float from[3] = {0, 0.2f + step * i, 1}, to[3] = {0, 0.2f + step * (i + 1), 1};
            c.DrawTextOriented(from, to, from, along, "0.10");
        }
        c.Refresh();
    };
    // One value alone: its length on the screen, in world units along y.
    Control one;
    scene(one, 1, 0.0f);
    const auto first = TextBoxes(one.Screen());
    ASSERT_EQ(first.size(), 1u);
    const graph3d::Projected p0 = one.View().Project(graph3d::Vec3{0, 0, 1}), p1 = one.View().Project(graph3d::Vec3{0, 1, 1});
    const double perUnit = std::hypot(p1.x - p0.x, p1.y - p0.y);
    const double length = std::hypot(first[0].second[1].x - first[0].second[0].x, first[0].second[1].y - first[0].second[0].y);
    const float step = static_cast<float>(1.05 * length / perUnit);
    ASSERT_LT(0.2f + 4 * step, 6.0f);  // within the box: the view is fitted as for one value

    Control c;
    scene(c, 4, step);
    const auto boxes = TextBoxes(c.Screen());
    ASSERT_EQ(boxes.size(), 4u);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = 0; j < boxes.size(); ++j) {
            if (i == j) continue;
            // Box i grown by a quarter of its height at both ends of its baseline.
            std::vector<draw::Point> grown = boxes[i].second;
            const std::vector<draw::Point>& other = boxes[j].second;
            const double height = std::hypot(grown[3].x - grown[0].x, grown[3].y - grown[0].y);
            const double lx = grown[1].x - grown[0].x, ly = grown[1].y - grown[0].y, l = std::hypot(lx, ly);
            const double gx = 0.25 * height * lx / l, gy = 0.25 * height * ly / l;
            for (int k : {0, 3}) grown[k] = {grown[k].x - gx, grown[k].y - gy};
            for (int k : {1, 2}) grown[k] = {grown[k].x + gx, grown[k].y + gy};
            // Some axis among the two boxes' edge normals separates them.
            bool separated = false;
            for (const std::vector<draw::Point>* poly : {static_cast<const std::vector<draw::Point>*>(&grown), &other})
                for (std::size_t e = 0; e < 4 && !separated; ++e) {
                    const draw::Point a = (*poly)[e], b = (*poly)[(e + 1) % 4];
                    const double nx = b.y - a.y, ny = a.x - b.x;
                    double plo = 1e300, phi = -1e300, qlo = 1e300, qhi = -1e300;
                    for (const draw::Point& x : grown)
                        plo = std::min(plo, x.x * nx + x.y * ny), phi = std::max(phi, x.x * nx + x.y * ny);
                    for (const draw::Point& x : other)
                        qlo = std::min(qlo, x.x * nx + x.y * ny), qhi = std::max(qhi, x.x * nx + x.y * ny);
                    separated = phi <= qlo + 1e-6 || qhi <= plo + 1e-6;
                }
            EXPECT_TRUE(separated) << i << " and " << j;
        }
}

// A turned coordinate system turns an extruded body as a whole: the body
// drawn in turned axes (half a turn about x) lies where the same body drawn
// in plain axes lies once turned, point for point. (A profile's axes taken
// from the turned direction would swing the body to the other side: a water
// body in front of a wall ended up beside it.)
TEST(Graph3D, ATurnedCoordinateSystemTurnsAnExtrusionWhole) {
    const auto draw = [](Control& c, bool turned) {
        c.Clear(1, 1, 1);
        const float o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, turned ? -1.0f : 1.0f, 0},
                    z[3] = {0, 0, turned ? -1.0f : 1.0f};
        c.SetCoordinateSystem(o, x, y, z, 1);
        const float outline[10] = {0, 0, -8, 0, -8, -1, 0, -1, 0, 0};
        const LONG profile = c.DefineProfile(5, outline);
        const float from[3] = {0, 0, 0}, to[3] = {0, 0, -2};
        c.ExtrudeProfile(from, to, profile, profile, 0);
    };
    Control plain, turned;
    draw(plain, false);
    draw(turned, true);
    const auto& a = plain.GetScene().Faces();
    const auto& b = turned.GetScene().Faces();
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (std::size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].points.size(), b[i].points.size());
        for (std::size_t k = 0; k < a[i].points.size(); ++k) {
            EXPECT_NEAR(b[i].points[k].x, a[i].points[k].x, 1e-9);
            EXPECT_NEAR(b[i].points[k].y, -a[i].points[k].y, 1e-9);
            EXPECT_NEAR(b[i].points[k].z, -a[i].points[k].z, 1e-9);
        }
    }
}

// A slab with an opening, drawn as one face of two outlines (the slab's and
// the opening's), shows the opening: its middle is the background, the slab
// beside it the slab's colour. (Each outline was a filled face of its own,
// the opening filled like the slab.)
TEST(Graph3D, AFaceOfSeveralOutlinesLeavesItsHolesOpen) {
    Control c;
    c.SetWindowRect(0, 0, 320, 240);
    c.Clear(1, 1, 1);
    c.SetBackground(0xFFFFFF);
    c.SetEdgeStyle(0, 1, 1, 1.0f);
    c.SetColor(0x0000FF, 0, "Arial", 16, 0.3f);
    const LONG counts[2] = {4, 4};
    const float points[24] = {0, 0, 0, 4, 0, 0, 4, 4, 0, 0, 4, 0,   // the slab
                              1, 1, 0, 1, 3, 0, 3, 3, 0, 3, 1, 0};  // the opening
    c.DrawPolygons(2, counts, points, 1);
    kostra::testing::TempDir dir;
    c.SaveBitmap(dir.file("3D.bmp"));
    const std::string b = kostra::testing::ReadFileBytes(dir.file("3D.bmp"));
    ASSERT_EQ(b.size(), 54u + 320u * 3u * 240u);
    const graph3d::Projection view = c.View();
    const auto pixel = [&](double x, double y) {  // 0xRRGGBB of the picture at the world point (x, y, 0)
        const graph3d::Projected q = view.Project(graph3d::Vec3{x, y, 0});
        const std::size_t row = 239 - static_cast<std::size_t>(q.y), at = 54 + row * 320 * 3 + 3 * static_cast<std::size_t>(q.x);
        return (std::uint32_t(std::uint8_t(b[at + 2])) << 16) | (std::uint32_t(std::uint8_t(b[at + 1])) << 8) |
               std::uint8_t(b[at]);
    };
    EXPECT_EQ(pixel(2, 2), 0xFFFFFFu);        // the opening's middle
    EXPECT_NE(pixel(0.5, 2), 0xFFFFFFu);      // the slab beside it
    EXPECT_NE(pixel(3.5, 3.5), 0xFFFFFFu);
}
