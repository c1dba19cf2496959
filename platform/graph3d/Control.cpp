#include "graph3d/Control.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <numbers>

#include "draw/CDC.h"
#include "draw/CallLog.h"
#include "draw/Fonts.h"
#include "draw/Pictures.h"
#include "win/ItemMenu.h"
#include "winsys/paths.h"

namespace graph3d {

namespace {

constexpr int kViewParamCount = 5;
constexpr int kRoundSegments = 24;

using draw::calllog::Arg;
using draw::calllog::Colour;
struct Floats {  // n consecutive floats of a caller's buffer
    const float* p;
    long n;
};

std::string Arg(const Floats& f) {
    if (!f.p) return "null";
    std::string s = "[";
    for (long i = 0; i < f.n; ++i) s += (i ? " " : "") + Arg(f.p[i]);
    return s + "]";
}

Floats Triple(const float* p) { return Floats{p, 3}; }

int g_liveControls = 0;

// Two directions across an axis, right-handed with it: the frame in which
// outlines are extruded along the axis.
void CrossFrame(Vec3 axis, Vec3& u, Vec3& v) {
    const Vec3 w = Unit(axis);
    const Vec3 helper = std::fabs(w.z) < 0.9 ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
    u = Unit(Cross(helper, w));
    v = Cross(w, u);
}

// The frame in which a profile lies across an extrusion axis: v is the
// world's y axis (its z axis for an axis along y) made square to the axis and
// u = v x axis. An outline extruded along +z keeps its x and y; extruded along
// -z its x is mirrored, which is why the owner defines such outlines mirrored.
void ProfileFrame(Vec3 axis, Vec3& u, Vec3& v) {
    const Vec3 w = Unit(axis);
    const Vec3 up = std::fabs(w.y) < 0.9 ? Vec3{0, 1, 0} : Vec3{0, 0, 1};
    v = Unit(up - w * Dot(up, w));
    u = Cross(v, w);
}

// The outer outline of a plane face run into each hole and back, so that
// one outline encloses the face and leaves the holes open: each hole, turned
// against the outer outline, is joined at its point nearest to the outline
// so far by a slit of no width to the nearest point there.
std::vector<Vec3> WithHoles(const std::vector<std::vector<Vec3>>& rings) {
    const std::vector<Vec3>& outer = rings.front();
    const Vec3 normal = Normal(outer);
    std::vector<Vec3> out = outer;
    for (std::size_t r = 1; r < rings.size(); ++r) {
        std::vector<Vec3> hole = rings[r];
        if (hole.size() < 3) continue;
        if (Dot(Normal(hole), normal) > 0) std::reverse(hole.begin(), hole.end());  // turned against the outline
        std::size_t at = 0, from = 0;
        double best = std::numeric_limits<double>::max();
        for (std::size_t i = 0; i < out.size(); ++i)
            for (std::size_t k = 0; k < hole.size(); ++k)
                if (const double d = Length(out[i] - hole[k]); d < best) best = d, at = i, from = k;
        std::vector<Vec3> joined(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(at) + 1);
        for (std::size_t k = 0; k <= hole.size(); ++k) joined.push_back(hole[(from + k) % hole.size()]);
        joined.insert(joined.end(), out.begin() + static_cast<std::ptrdiff_t>(at), out.end());
        out = std::move(joined);
    }
    return out;
}

std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string s;
    for (std::string_view p : parts)
        if (!p.empty()) s += (s.empty() ? "" : " ") + std::string(p);
    return s;
}

}  // namespace

template <class... A>
void Control::Log(const char* name, const A&... args) {
    std::string call = std::string(name) + "(";
    bool first = true;
    ((call += (first ? "" : ", ") + Arg(args), first = false), ...);
    m_calls.push_back(call + ")");
}

Control::Control(HWND window) : m_window(window) { ++g_liveControls; }

Vec3 Control::World(const float* p) const {
    if (!p) return m_origin;
    return m_origin + m_xAxis * p[0] + m_yAxis * p[1] + m_zAxis * p[2];
}

Vec3 Control::WorldVector(const float* v) const {
    if (!v) return {};
    return m_xAxis * v[0] + m_yAxis * v[1] + m_zAxis * v[2];
}

Label Control::TextAt(Vec3 at, std::string text) const {
    Label label;
    label.at = at;
    label.text = std::move(text);
    label.colour = m_colour;
    label.height = m_textHeight;
    label.fontSize = m_fontSize;
    return label;
}

void Control::AddFace(std::vector<Vec3> points) {
    if (points.size() < 3) return;
    m_scene.Faces().push_back(Face{std::move(points), m_colour, m_reflective, m_edges, {}});
}

// The base outline, the same outline shifted, and the sides between them.
void Control::AddPrism(const std::vector<Vec3>& base, Vec3 shift) {
    const std::size_t n = base.size();
    if (n < 3) return;
    std::vector<Vec3> top;
    for (const Vec3& p : base) top.push_back(p + shift);
    AddFace(base);
    for (std::size_t i = 0; i < n; ++i) AddFace({base[i], base[(i + 1) % n], top[(i + 1) % n], top[i]});
    AddFace(top);
}

// A pointed head of four faces: tip, then a square base behind it.
void Control::AddCone(Vec3 tip, Vec3 direction, double length, double radius) {
    if (Length(direction) <= 0 || length <= 0) return;
    Vec3 u, v;
    CrossFrame(direction, u, v);
    const Vec3 base = tip - Unit(direction) * length;
    const Vec3 corners[4] = {base + u * radius, base + v * radius, base - u * radius, base - v * radius};
    for (int i = 0; i < 4; ++i) AddFace({tip, corners[i], corners[(i + 1) % 4]});
    AddFace({corners[3], corners[2], corners[1], corners[0]});
}

// --- methods ------------------------------------------------------------------

void Control::AboutBox() { Log("AboutBox"); }

void Control::Refresh() {
    Log("Refresh");
    m_screen = Render();
    ++m_refreshCount;
    if (m_window && ::IsWindow(m_window)) ::InvalidateRect(m_window, nullptr, FALSE);
}

void Control::DrawPolyline(short n, const float* points) {
    Log("DrawPolyline", n, Floats{points, 3L * std::max<short>(n, 0)});
    if (n < 2 || !points) return;
    Line line{{}, m_colour};
    for (int i = 0; i < n; ++i) line.points.push_back(World(points + 3 * i));
    m_scene.Lines().push_back(line);
}

void Control::DrawPolygon(short n, const float* points, BOOL filled) {
    Log("DrawPolygon", n, Floats{points, 3L * std::max<short>(n, 0)}, filled);
    if (n < 2 || !points) return;
    std::vector<Vec3> pts;
    for (int i = 0; i < n; ++i) pts.push_back(World(points + 3 * i));
    if (filled && n >= 3) {
        AddFace(pts);
    } else {
        pts.push_back(pts.front());
        m_scene.Lines().push_back(Line{pts, m_colour});
    }
}

void Control::DrawBox(const float* box, BOOL a, BOOL b) {
    Log("DrawBox", Floats{box, 6}, a, b);
    if (!box) return;
    const float lo[3] = {std::min(box[0], box[3]), std::min(box[1], box[4]), std::min(box[2], box[5])};
    const float hi[3] = {std::max(box[0], box[3]), std::max(box[1], box[4]), std::max(box[2], box[5])};
    const float c[4][3] = {{lo[0], lo[1], lo[2]}, {hi[0], lo[1], lo[2]}, {hi[0], hi[1], lo[2]}, {lo[0], hi[1], lo[2]}};
    std::vector<Vec3> base;
    for (const auto& p : c) base.push_back(World(p));
    AddPrism(base, m_zAxis * (hi[2] - lo[2]));
}

LONG Control::DefineProfile(LONG n, const float* planePoints) {
    Log("DefineProfile", n, Floats{planePoints, 2L * std::max<LONG>(n, 0)});
    if (n <= 0 || !planePoints) return 0;
    std::vector<std::pair<double, double>> outline;
    for (LONG i = 0; i < n; ++i) outline.emplace_back(planePoints[2 * i], planePoints[2 * i + 1]);
    m_profiles.push_back(std::move(outline));
    return static_cast<LONG>(m_profiles.size());
}

// Outlines lie across the axis from `from` to `to`, turned about it by the
// last value in degrees; a negative number names the same outline (drawn with
// fewer segments by its maker). Different point counts extrude the first.
void Control::ExtrudeProfile(const float* from, const float* to, LONG startProfile, LONG endProfile, float turn) {
    Log("ExtrudeProfile", Triple(from), Triple(to), startProfile, endProfile, turn);
    const auto profile = [this](LONG number) -> const std::vector<std::pair<double, double>>* {
        const LONG k = std::abs(number);
        return k >= 1 && k <= static_cast<LONG>(m_profiles.size()) ? &m_profiles[k - 1] : nullptr;
    };
    const auto* first = profile(startProfile);
    const auto* last = profile(endProfile);
    if (!first || !from || !to) return;
    if (!last || last->size() != first->size()) last = first;
    const Vec3 a = World(from), b = World(to);
    if (Length(b - a) <= 0) return;
    // The profile's axes follow the extrusion in the owner's coordinates and
    // turn with them: a turned coordinate system turns the body as a whole.
    Vec3 u, v;
    ProfileFrame(Vec3{to[0] - from[0], to[1] - from[1], to[2] - from[2]}, u, v);
    const auto turned = [this](Vec3 w) { return m_xAxis * w.x + m_yAxis * w.y + m_zAxis * w.z; };
    u = turned(u), v = turned(v);
    const double t = turn * std::numbers::pi / 180.0, c = std::cos(t), s = std::sin(t);
    const auto place = [&](Vec3 at, const std::pair<double, double>& p) {
        return at + u * (p.first * c - p.second * s) + v * (p.first * s + p.second * c);
    };
    std::vector<Vec3> ring0, ring1;
    for (std::size_t i = 0; i < first->size(); ++i) {
        ring0.push_back(place(a, (*first)[i]));
        ring1.push_back(place(b, (*last)[i]));
    }
    const std::size_t n = ring0.size();
    if (n < 2) return;
    AddFace(ring0);
    for (std::size_t i = 0; i < n; ++i) AddFace({ring0[i], ring0[(i + 1) % n], ring1[(i + 1) % n], ring1[i]});
    AddFace(ring1);
}

void Control::SetWindowRect(short x, short y, short width, short height) {
    Log("SetWindowRect", x, y, width, height);
    m_size = CSize(std::max<LONG>(0, width), std::max<LONG>(0, height));
    if (CWnd* w = CWnd::FromHandle(m_window)) w->MoveWindow(CRect(x, y, x + width, y + height));
}

void Control::Dispatch8(short a) { Log("Dispatch8", a); }
void Control::Dispatch9(float* a, std::string_view text) { Log("Dispatch9", a, text); }
void Control::Dispatch10(LONG a, float* b, LONG c, float d) { Log("Dispatch10", a, b, c, d); }

void Control::SetCoordinateSystem(const float* origin, const float* xAxis, const float* yAxis, const float* zAxis,
                                  BOOL flag) {
    Log("SetCoordinateSystem", Triple(origin), Triple(xAxis), Triple(yAxis), Triple(zAxis), flag);
    auto vec = [](const float* p, Vec3 fallback) { return p ? Vec3{p[0], p[1], p[2]} : fallback; };
    m_origin = vec(origin, {0, 0, 0});
    m_xAxis = vec(xAxis, {1, 0, 0});
    m_yAxis = vec(yAxis, {0, 1, 0});
    m_zAxis = vec(zAxis, {0, 0, 1});
}

void Control::SetBackground(LONG colour) {
    Log("SetBackground", Colour{colour});
    m_background = static_cast<COLORREF>(colour) & 0xFFFFFF;
}

// A shaft along the vector from the point and a pointed head of a fifth of
// its length, the head's half-width the width times the head's length; the
// label sits at the tail.
void Control::DrawArrow(const float* point, const float* vector, float head, float width, std::string_view text) {
    Log("DrawArrow", Triple(point), Triple(vector), head, width, text);
    if (!point || !vector) return;
    const Vec3 tail = World(point), d = WorldVector(vector);
    const Vec3 tip = tail + d;
    m_scene.Lines().push_back(Line{{tail, tip}, m_colour});
    const double length = 0.2 * Length(d);
    AddCone(tip, d, length, length * std::max(0.05f, width));
    if (!text.empty()) m_scene.Labels().push_back(TextAt(tail, std::string(text)));
}

void Control::DrawDimension(const float* p1, const float* p2, const float* p3, float a, float b, float c, LONG kind,
                            std::string_view text1, std::string_view text2) {
    Log("DrawDimension", Triple(p1), Triple(p2), Triple(p3), a, b, c, kind, text1, text2);
    if (!p1 || !p2) return;
    const Vec3 q1 = World(p1), q2 = World(p2);
    m_scene.Lines().push_back(Line{{q1, q2}, m_colour});
    // End marks across the line, towards the label point, a twentieth of the line long.
    const Vec3 across = p3 ? Unit(World(p3) - q1 - Unit(q2 - q1) * Dot(World(p3) - q1, Unit(q2 - q1))) : Vec3{};
    const double mark = 0.05 * Length(q2 - q1);
    for (const Vec3& q : {q1, q2}) m_scene.Lines().push_back(Line{{q - across * mark, q + across * mark}, m_colour});
    const std::string label = Joined({text1, text2});
    if (!label.empty()) m_scene.Labels().push_back(TextAt(p3 ? World(p3) : (q1 + q2) * 0.5, label));
}

void Control::DrawValueDiagram(LONG n, const float* points, const float* values, float scale, const float* direction,
                               std::string_view text) {
    Log("DrawValueDiagram", n, Floats{points, 3L * std::max<LONG>(n, 0)}, Floats{values, std::max<LONG>(n, 0)}, scale,
        Triple(direction), text);
    if (n < 2 || !points || !values || !direction) return;
    const Vec3 d = WorldVector(direction);
    std::vector<Vec3> base, tip;
    LONG largest = 0;
    for (LONG i = 0; i < n; ++i) {
        base.push_back(World(points + 3 * i));
        tip.push_back(base.back() + d * (values[i] * scale));
        if (std::fabs(values[i]) > std::fabs(values[largest])) largest = i;
    }
    for (LONG i = 1; i < n; ++i) AddFace({base[i - 1], base[i], tip[i], tip[i - 1]});
    m_scene.Lines().push_back(Line{tip, m_colour});
    if (!text.empty()) m_scene.Labels().push_back(TextAt(tip[largest], std::string(text)));
}

void Control::SetColor(LONG colour, BOOL reflective, std::string_view fontName, short fontSize, float textHeight) {
    Log("SetColor", Colour{colour}, reflective, fontName, fontSize, textHeight);
    m_colour = static_cast<COLORREF>(colour) & 0xFFFFFF;
    m_reflective = reflective != FALSE;
    m_fontName = fontName;
    m_fontSize = fontSize;
    m_textHeight = textHeight;
}

void Control::DrawText(const float* point, std::string_view text) {
    Log("DrawText", Triple(point), text);
    if (!point) return;
    m_scene.Labels().push_back(TextAt(World(point), std::string(text)));
}

// The label of a measured distance: the first two points are its ends, the
// text stands at the third point and runs along the fourth, a direction.
void Control::DrawTextOriented(const float* point, const float* d1, const float* d2, const float* d3,
                               std::string_view text) {
    Log("DrawTextOriented", Triple(point), Triple(d1), Triple(d2), Triple(d3), text);
    const float* at = d2 ? d2 : point;
    if (!at) return;
    Label label = TextAt(World(at), std::string(text));
    if (d3) {
        label.oriented = true;
        label.direction = WorldVector(d3);
    }
    if (d2 && point && d1) {
        label.measures = true;
        label.from = World(point);
        label.to = World(d1);
    }
    m_scene.Labels().push_back(label);
}

void Control::SetEdgeStyle(LONG colour, BOOL show, short width, float value) {
    Log("SetEdgeStyle", Colour{colour}, show, width, value);
    m_edges = EdgeStyle{static_cast<COLORREF>(colour) & 0xFFFFFF, show != FALSE, std::max<int>(1, width)};
}

void Control::SetCaption(short position, std::string_view text) {
    Log("SetCaption", position, text);
    m_captionPosition = position;
    m_caption = text;
}

void Control::DrawMomentArrow(const float* point, const float* vector, float size, std::string_view text1,
                              std::string_view text2, std::string_view text3) {
    Log("DrawMomentArrow", Triple(point), Triple(vector), size, text1, text2, text3);
    if (!point || !vector) return;
    const Vec3 tail = World(point), d = WorldVector(vector), tip = tail + d;
    m_scene.Lines().push_back(Line{{tail, tip}, m_colour});
    const double length = 0.15 * Length(d);
    AddCone(tip, d, length, length * 0.3);  // the double head of a moment vector
    AddCone(tip - Unit(d) * length, d, length, length * 0.3);
    const std::string label = Joined({text1, text2, text3});
    if (!label.empty()) m_scene.Labels().push_back(TextAt(tip, label));
}

void Control::DrawPrism(const float* origin, const float* edge1, const float* edge2, float depth, BOOL flag) {
    Log("DrawPrism", Triple(origin), Triple(edge1), Triple(edge2), depth, flag);
    if (!origin || !edge1 || !edge2) return;
    const Vec3 o = World(origin), e1 = WorldVector(edge1), e2 = WorldVector(edge2);
    if (Length(Cross(e1, e2)) > 1e-9) {
        AddPrism({o, o + e1, o + e1 + e2, o + e2}, Unit(Cross(e1, e2)) * depth);
        return;
    }
    // Edges on one line (a support symbol) span no face: a cube of the
    // depth's size stands at the corner, along the edges' direction.
    const Vec3 along = Length(e1) > 1e-9 ? e1 : e2;
    const double size = std::fabs(depth);
    if (Length(along) <= 1e-9 || size <= 0) return;
    Vec3 u, v;
    CrossFrame(along, u, v);
    const Vec3 a = Unit(along) * size, b = u * size;
    AddPrism({o, o + a, o + a + b, o + b}, v * size);
}

void Control::Clear(BOOL resetView, BOOL removeObjects, BOOL removeMenu) {
    Log("Clear", resetView, removeObjects, removeMenu);
    if (resetView) m_camera = Camera{};
    if (removeObjects) {
        m_scene.Clear();
        m_profiles.clear();
    }
    if (removeMenu) m_menu.clear();
}

void Control::Dispatch24(LONG a, float* b, LONG* c, float* d) { Log("Dispatch24", a, b, c, d); }

// One plane face of several outlines, the first the outer one and the
// others holes in it (a slab with its openings): filled, the holes are left
// open; not filled, every outline is a line.
void Control::DrawPolygons(LONG n, const LONG* counts, const float* points, BOOL filled) {
    Log("DrawPolygons", n, counts, points, filled);
    if (n <= 0 || !counts || !points) return;
    std::vector<std::vector<Vec3>> rings;
    const float* p = points;
    for (LONG i = 0; i < n; ++i) {
        if (counts[i] < 0) return;
        std::vector<Vec3> ring;
        for (LONG k = 0; k < counts[i]; ++k) ring.push_back(World(p + 3 * k));
        p += 3 * counts[i];
        if (!ring.empty()) rings.push_back(std::move(ring));
    }
    if (rings.empty()) return;
    if (!filled || rings.front().size() < 3) {
        for (std::vector<Vec3> ring : rings) {
            ring.push_back(ring.front());
            m_scene.Lines().push_back(Line{std::move(ring), m_colour});
        }
        return;
    }
    if (rings.size() == 1) {
        AddFace(rings.front());
        return;
    }
    m_scene.Faces().push_back(Face{WithHoles(rings), m_colour, m_reflective, m_edges, rings});
}

LONG Control::Dispatch26(LONG a, LONG* b, float* c) {
    Log("Dispatch26", a, b, c);
    return 0;
}

void Control::Dispatch27(LONG a, float* b, float c, float d, LONG e, LONG f) { Log("Dispatch27", a, b, c, d, e, f); }

void Control::Dispatch28(LONG a, double* b, double c, double d, LONG e, LONG f, std::string_view text, double g) {
    Log("Dispatch28", a, b, c, d, e, f, text, g);
}

void Control::Dispatch29(float* a, std::string_view text, BOOL b) { Log("Dispatch29", a, text, b); }

LONG Control::GetViewParamCount() {
    Log("GetViewParamCount");
    return kViewParamCount;
}

// Azimuth and elevation in degrees, zoom, and the shift of the view.
void Control::GetViewParams(float* buffer) {
    Log("GetViewParams");
    if (!buffer) return;
    buffer[0] = static_cast<float>(m_camera.azimuth);
    buffer[1] = static_cast<float>(m_camera.elevation);
    buffer[2] = static_cast<float>(m_camera.zoom);
    buffer[3] = static_cast<float>(m_camera.panX);
    buffer[4] = static_cast<float>(m_camera.panY);
}

void Control::SetViewParams(const float* values) {
    Log("SetViewParams", Floats{values, kViewParamCount});
    if (!values) return;
    m_camera = Camera{values[0], std::clamp<double>(values[1], -89.9, 89.9), values[2] > 0 ? values[2] : 1.0, values[3],
                      values[4]};
}

void Control::SaveBitmap(std::string_view path) {
    Log("SaveBitmap", path);
    draw::WriteBmp(Render(), win::ToNativePath(path));
}

void Control::Dispatch34(float* a, float* b, float* c, float* d, BOOL e) { Log("Dispatch34", a, b, c, d, e); }
void Control::Dispatch35(LONG a, BOOL b, BOOL c) { Log("Dispatch35", a, b, c); }

void Control::AddMenuItem(std::string_view text, LONG id, BOOL enabled, BOOL checked) {
    Log("AddMenuItem", text, id, enabled, checked);
    m_menu.push_back(MenuItem{std::string(text), id, enabled, checked});
}

// A round column from the point along the axis: radius size1 at the point,
// size2 at the far end (a haunched column head tapers), size1 throughout when
// size2 is not above 0.
void Control::DrawColumnBody(const float* point, const float* axis, float size1, float size2) {
    Log("DrawColumnBody", Triple(point), Triple(axis), size1, size2);
    if (!point || !axis) return;
    const Vec3 a = World(point), d = WorldVector(axis);
    if (Length(d) <= 0) return;
    Vec3 u, v;
    ProfileFrame(d, u, v);
    const double r0 = size1, r1 = size2 > 0 ? size2 : size1;
    std::vector<Vec3> base, top;
    for (int i = 0; i < kRoundSegments; ++i) {
        const double t = 2 * std::numbers::pi * i / kRoundSegments, c = std::cos(t), s = std::sin(t);
        base.push_back(a + u * (r0 * c) + v * (r0 * s));
        top.push_back(a + d + u * (r1 * c) + v * (r1 * s));
    }
    AddFace(base);
    for (int i = 0; i < kRoundSegments; ++i) {
        const int k = (i + 1) % kRoundSegments;
        AddFace({base[i], base[k], top[k], top[i]});
    }
    AddFace(top);
}

void Control::ShowAxes(BOOL show, std::string_view xLabel, std::string_view yLabel, std::string_view zLabel) {
    Log("ShowAxes", show, xLabel, yLabel, zLabel);
    m_showAxes = show != FALSE;
    m_axisLabels[0] = xLabel;
    m_axisLabels[1] = yLabel;
    m_axisLabels[2] = zLabel;
}

LONG Control::TriangulatePolygon(LONG n, const float* points) {
    Log("TriangulatePolygon", n, Floats{points, 3L * std::max<LONG>(n, 0)});
    m_triangulation.clear();
    if (m_scriptedTriangulation) {
        m_triangulation = std::move(*m_scriptedTriangulation);
        m_scriptedTriangulation.reset();
        return static_cast<LONG>(m_triangulation.size());
    }
    if (n < 3 || !points) return 0;
    std::vector<Vec3> polygon;
    for (LONG i = 0; i < n; ++i) polygon.push_back({points[3 * i], points[3 * i + 1], points[3 * i + 2]});
    for (const Vec3& p : Triangulate(polygon)) {
        m_triangulation.push_back(static_cast<float>(p.x));
        m_triangulation.push_back(static_cast<float>(p.y));
        m_triangulation.push_back(static_cast<float>(p.z));
    }
    return static_cast<LONG>(m_triangulation.size());
}

LONG Control::GetTriangulation(float* buffer) {
    Log("GetTriangulation");
    if (!buffer) return 0;
    std::copy(m_triangulation.begin(), m_triangulation.end(), buffer);
    return static_cast<LONG>(m_triangulation.size());
}

void Control::Dispatch41(float* a, float* b, float c, std::string_view text, BOOL d) {
    Log("Dispatch41", a, b, c, text, d);
}
void Control::Dispatch42(LONG a, LONG b) { Log("Dispatch42", a, b); }

LONG Control::Dispatch43(LONG* a) {
    Log("Dispatch43", a);
    return 0;
}

void Control::Dispatch44(LONG a, LONG* b) { Log("Dispatch44", a, b); }

LONG Control::Dispatch45(LONG a) {
    Log("Dispatch45", a);
    return 0;
}

// --- owner and test side ------------------------------------------------------------

CSize Control::PixelSize() const {
    if (const CWnd* w = CWnd::FromHandle(m_window)) {
        CRect r;
        w->GetClientRect(&r);
        if (!r.IsRectEmpty()) return CSize(r.Width(), r.Height());
    }
    return m_size.cx > 0 && m_size.cy > 0 ? m_size : CSize(640, 480);
}

Projection Control::View() const {
    const CSize size = PixelSize();
    return m_scene.Project(m_camera, size.cx, size.cy);
}

draw::Recording Control::Render() const {
    const CSize size = PixelSize();
    draw::Recording r(size.cx, size.cy);
    r.SetBackground(m_background);
    const Projection view = View();
    m_scene.Render(r, view);
    const draw::Pen grey{draw::LineStyle::Solid, 1.0, RGB(128, 128, 128)};
    if (m_showAxes) {
        // The three axes as seen, from a corner of the window.
        const draw::Point o{45, size.cy - 45.0};
        const Vec3 axes[3] = {m_xAxis, m_yAxis, m_zAxis};
        const Projected zero = view.Project({0, 0, 0});
        for (int i = 0; i < 3; ++i) {
            const Projected e = view.Project(Unit(axes[i]));
            double dx = e.x - zero.x, dy = e.y - zero.y;
            const double l = std::hypot(dx, dy);
            if (l <= 1e-9) continue;
            dx *= 30.0 / l, dy *= 30.0 / l;
            r.Draw(draw::Polyline{{o, {o.x + dx, o.y + dy}}, grey});
            draw::Text t;
            t.at = {o.x + dx * 1.3, o.y + dy * 1.3};
            t.text = m_axisLabels[i];
            t.font.size = draw::EmForCellHeight(12.0);
            t.align = TA_CENTER | TA_BASELINE;
            t.colour = grey.colour;
            if (!t.text.empty()) r.Draw(t);
        }
    }
    if (!m_caption.empty()) {
        draw::Text t;
        t.text = m_caption;
        t.font.size = draw::EmForCellHeight(m_fontSize * 96.0 / 72.0);
        // A caption wider than the window is written smaller, so that it is read whole.
        if (const double wide = draw::TextWidth(t.font, t.text), room = size.cx - 12.0; wide > room && wide > 0)
            t.font.size *= std::max(0.0, room) / wide;
        const int pos = m_captionPosition >= 1 && m_captionPosition <= 9 ? m_captionPosition : 8;
        const int column = (pos - 1) % 3, rowFromTop = 2 - (pos - 1) / 3;
        t.at = {column == 0   ? 6.0
                : column == 1 ? size.cx / 2.0
                              : size.cx - 6.0,
                rowFromTop == 0   ? 6.0
                : rowFromTop == 1 ? size.cy / 2.0
                                  : size.cy - 6.0};
        t.align = (column == 0   ? TA_LEFT
                   : column == 1 ? TA_CENTER
                                 : TA_RIGHT) |
                  (rowFromTop == 0   ? TA_TOP
                   : rowFromTop == 1 ? TA_BASELINE
                                     : TA_BOTTOM);
        r.Draw(t);
    }
    return r;
}

bool Control::SavePng(const std::string& path) const { return draw::WritePng(Render(), path); }

void Control::Drag(CPoint from, CPoint to) {
    m_camera.azimuth -= (to.x - from.x) * 0.5;
    m_camera.elevation = std::clamp(m_camera.elevation + (to.y - from.y) * 0.5, -89.9, 89.9);
}

void Control::Wheel(int delta) { m_camera.zoom *= std::pow(1.25, delta / 120.0); }

BOOL Control::ChooseMenuItem(LONG id) {
    if (!draw::ChoosableMenuItem(m_menu, id)) return FALSE;
    Fire(Event{kEventMenuCommand, id});
    return TRUE;
}

// An event goes to the window as a message, so that the object attached to
// it (the owner's wrapper) hears it first; the class procedure hands what
// reaches it to the sink. A control without a window calls the sink itself.
BOOL Control::Fire(const Event& e) {
    if (m_window && ::IsWindow(m_window))
        return static_cast<BOOL>(::SendMessage(m_window, kEventMessage, 0, reinterpret_cast<LPARAM>(&e)));
    return DeliverToSink(e);
}

BOOL Control::DeliverToSink(const Event& e) { return m_sink ? m_sink(e) : FALSE; }

Control::~Control() { --g_liveControls; }

// --- the control's window ---------------------------------------------------------

namespace {

constexpr const char* kControlProp = "Quorvis3D.Control";

// Where the left button went down, while it is held: a drag turns the view.
std::map<HWND, CPoint>& Presses() {
    static std::map<HWND, CPoint> presses;
    return presses;
}

CPoint PointOf(LPARAM l) { return CPoint(GET_X_LPARAM(l), GET_Y_LPARAM(l)); }

void Paint(HWND h, Control& c) {
    PAINTSTRUCT ps;
    const HDC hdc = ::BeginPaint(h, &ps);
    if (CDC* dc = CDC::FromHandle(hdc)) {
        CRect client;
        ::GetClientRect(h, &client);
        dc->FillSolidRect(&client, c.Background());
        dc->PlayPicture(c.Render(), &client);
    }
    ::EndPaint(h, &ps);
}

LRESULT CALLBACK ControlProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    Control* c = FromWindow(h);
    switch (message) {
        case WM_NCCREATE:
            if (!c) ::SetProp(h, kControlProp, reinterpret_cast<HANDLE>(new Control(h)));
            break;
        case WM_NCDESTROY:
            ::RemoveProp(h, kControlProp);
            Presses().erase(h);
            delete c;
            c = nullptr;
            break;
        default: break;
    }
    if (!c) return ::DefWindowProc(h, message, wParam, lParam);
    switch (message) {
        case kEventMessage: return c->DeliverToSink(*reinterpret_cast<const Event*>(lParam));
        case WM_SIZE: ::InvalidateRect(h, nullptr, FALSE); return 0;
        case WM_ERASEBKGND: return 1;  // the paint covers the whole client area
        case WM_PAINT: Paint(h, *c); return 0;
        case WM_LBUTTONDOWN:
            ::SetCapture(h);
            Presses()[h] = PointOf(lParam);
            return 0;
        case WM_MOUSEMOVE: {
            auto it = Presses().find(h);
            if (it == Presses().end()) return 0;
            const CPoint at = PointOf(lParam);
            c->Drag(it->second, at);
            it->second = at;
            ::InvalidateRect(h, nullptr, FALSE);
            return 0;
        }
        case WM_LBUTTONUP:
            Presses().erase(h);
            if (::GetCapture() == h) ::ReleaseCapture();
            return 0;
        case WM_CAPTURECHANGED:
            if (reinterpret_cast<HWND>(lParam) != h) Presses().erase(h);
            return 0;
        case WM_MOUSEWHEEL:
            c->Wheel(GET_WHEEL_DELTA_WPARAM(wParam));
            ::InvalidateRect(h, nullptr, FALSE);
            return 0;
        case WM_CONTEXTMENU: {
            POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            if (at.x == -1 && at.y == -1) {  // from the keyboard: at the window's corner
                at = POINT{0, 0};
                ::ClientToScreen(h, &at);
            }
            if (const UINT id = win::TrackItemMenu(c->MenuItems(), h, at)) c->ChooseMenuItem(static_cast<LONG>(id));
            return 0;
        }
        default: return ::DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace

void RegisterWindowClass() {
    for (const char* name : {kWindowClass, kClassId}) {
        WNDCLASS wc;
        if (::GetClassInfo(nullptr, name, &wc)) continue;
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = &ControlProc;
        wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
        wc.lpszClassName = name;
        ::RegisterClass(&wc);
    }
}

Control* FromWindow(HWND window) {
    return window && ::IsWindow(window) ? reinterpret_cast<Control*>(::GetProp(window, kControlProp)) : nullptr;
}

int LiveControls() { return g_liveControls; }

namespace {
// The classes are there as soon as the library is: templates may name them.
const bool g_registered = (RegisterWindowClass(), true);
}  // namespace

}  // namespace graph3d
