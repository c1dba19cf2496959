#include "graphscene/Scene3D.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <queue>

#include "draw/Fonts.h"

namespace graph3d {

namespace {

constexpr double kMargin = 10.0;  // pixels kept free around the fitted view

COLORREF Shade(COLORREF c, double f) {
    auto ch = [f](int v) { return static_cast<int>(std::lround(std::clamp(v * f, 0.0, 255.0))); };
    return RGB(ch(GetRValue(c)), ch(GetGValue(c)), ch(GetBValue(c)));
}

std::string Num(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

std::string PointText(Vec3 p) { return " (" + Num(p.x) + "," + Num(p.y) + "," + Num(p.z) + ")"; }

std::string ColourText(COLORREF c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%06X", c & 0xFFFFFF);
    return buf;
}

// Whether two convex outlines (in pixels) share area: no separating axis
// among the normals of their edges; touching is not sharing.
bool Overlap(const std::vector<draw::Point>& p, const std::vector<draw::Point>& q) {
    for (const auto* poly : {&p, &q})
        for (std::size_t i = 0; i < poly->size(); ++i) {
            const draw::Point a = (*poly)[i], b = (*poly)[(i + 1) % poly->size()];
            const double nx = b.y - a.y, ny = a.x - b.x;
            double plo = std::numeric_limits<double>::max(), phi = -plo, qlo = plo, qhi = -plo;
            for (const draw::Point& x : p) plo = std::min(plo, x.x * nx + x.y * ny), phi = std::max(phi, x.x * nx + x.y * ny);
            for (const draw::Point& x : q) qlo = std::min(qlo, x.x * nx + x.y * ny), qhi = std::max(qhi, x.x * nx + x.y * ny);
            if (phi <= qlo + 1e-9 || qhi <= plo + 1e-9) return false;
        }
    return true;
}

// A label's place on the screen: where it stands, or, where that overlaps a
// label placed before it (or comes closer to it along its line than a third
// of its height) or reaches beyond the window, the nearest free place
// a text height or two across its baseline and up to half its length along
// it; false when there is none.
bool FreePlace(draw::Text& text, const std::vector<std::vector<draw::Point>>& placed, double width, double height,
               double cell) {
    const double a = text.angle * std::numbers::pi / 180.0;
    const draw::Point along{std::cos(a), -std::sin(a)}, across{-std::sin(a), -std::cos(a)};
    const std::vector<draw::Point> corners = draw::TextCorners(text);
    const double length = corners.size() >= 2 ? std::hypot(corners[1].x - corners[0].x, corners[1].y - corners[0].y) : 0;
    const draw::Point at = text.at;
    for (double k : {0.0, 1.0, -1.0, 2.0, -2.0})
        for (double m : {0.0, 0.5, -0.5}) {
            text.at = {at.x + across.x * k * cell + along.x * m * length, at.y + across.y * k * cell + along.y * m * length};
            const std::vector<draw::Point> box = draw::TextCorners(text);
            const bool inside = std::all_of(box.begin(), box.end(), [&](const draw::Point& c) {
                return c.x >= 0 && c.y >= 0 && c.x <= width && c.y <= height;
            });
            // Two values on one line need a space between them: "1.25" and
            // "0.10" written end to end read as "1.250.10".
            std::vector<draw::Point> spaced = box;
            if (spaced.size() == 4) {
                const double gap = 0.3 * cell;
                for (int i : {0, 3}) spaced[i] = {spaced[i].x - along.x * gap, spaced[i].y - along.y * gap};
                for (int i : {1, 2}) spaced[i] = {spaced[i].x + along.x * gap, spaced[i].y + along.y * gap};
            }
            if (inside &&
                std::none_of(placed.begin(), placed.end(), [&spaced](const auto& b) { return Overlap(spaced, b); }))
                return true;
        }
    text.at = at;
    return false;
}

// A text laid from its lower left corner grows up from its point. Where the
// point lies below the distance it measures (as the text is turned on the
// screen), the text would grow across that distance's line: it is moved down
// by its height so that it stands wholly on its point's side. A point on the
// line (closer than a fifth of the height) leaves the text as it is.
void BesideTheMeasure(draw::Text& text, const Projected& from, const Projected& to, double cell) {
    const double dx = to.x - from.x, dy = to.y - from.y, length = std::hypot(dx, dy);
    if (length < 1e-9) return;
    const double a = text.angle * std::numbers::pi / 180.0;
    const draw::Point up{-std::sin(a), -std::cos(a)};
    // The point's distance from the measured line, counted along the text's up.
    const draw::Point normal{-dy / length, dx / length};
    const double off = (text.at.x - from.x) * normal.x + (text.at.y - from.y) * normal.y;
    const double facing = normal.x * up.x + normal.y * up.y;
    if (std::fabs(facing) < 0.3) return;  // the text runs across the line, not along it
    if (off * facing < -0.2 * cell) text.at = {text.at.x - up.x * cell, text.at.y - up.y * cell};
}

}  // namespace

Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(Vec3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Length(Vec3 a) { return std::sqrt(Dot(a, a)); }
Vec3 Unit(Vec3 a) {
    const double l = Length(a);
    return l > 0 ? a * (1.0 / l) : Vec3{};
}

// Newell's method: also for slightly warped faces.
Vec3 Normal(const std::vector<Vec3>& pts) {
    Vec3 n;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const Vec3& a = pts[i];
        const Vec3& b = pts[(i + 1) % pts.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n;
}

// --- projection ---------------------------------------------------------------

Projection::Projection(const Camera& camera, const std::vector<Vec3>& extent, int width, int height)
    : m_width(std::max(1, width)), m_height(std::max(1, height)) {
    const double az = camera.azimuth * std::numbers::pi / 180.0,
                 el = std::clamp(camera.elevation, -89.9, 89.9) * std::numbers::pi / 180.0;
    m_toViewer = {std::cos(el) * std::cos(az), std::cos(el) * std::sin(az), std::sin(el)};
    m_right = Unit(Vec3{-m_toViewer.y, m_toViewer.x, 0.0});  // z is up on the screen
    m_up = Cross(m_toViewer, m_right);
    double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const Vec3& p : extent) {
        const double sx = Dot(p, m_right), sy = Dot(p, m_up);
        x0 = std::min(x0, sx), x1 = std::max(x1, sx), y0 = std::min(y0, sy), y1 = std::max(y1, sy);
    }
    if (extent.empty()) x0 = x1 = y0 = y1 = 0.0;
    const double bw = x1 - x0, bh = y1 - y0;
    const double aw = std::max(1.0, m_width - 2 * kMargin), ah = std::max(1.0, m_height - 2 * kMargin);
    double fit = 1.0;
    if (bw > 1e-12 && bh > 1e-12)
        fit = std::min(aw / bw, ah / bh);
    else if (bw > 1e-12)
        fit = aw / bw;
    else if (bh > 1e-12)
        fit = ah / bh;
    m_scale = fit * (camera.zoom > 0 ? camera.zoom : 1.0);
    m_cx = (x0 + x1) / 2.0, m_cy = (y0 + y1) / 2.0;
    m_offsetX = m_width / 2.0 + camera.panX * m_width;
    m_offsetY = m_height / 2.0 + camera.panY * m_height;
}

Projected Projection::Project(Vec3 p) const {
    return {m_offsetX + (Dot(p, m_right) - m_cx) * m_scale, m_offsetY - (Dot(p, m_up) - m_cy) * m_scale,
            Dot(p, m_toViewer)};
}

// --- scene ----------------------------------------------------------------------

void Scene::Clear() {
    m_faces.clear();
    m_lines.clear();
    m_labels.clear();
}

std::vector<Vec3> Scene::Points() const {
    std::vector<Vec3> pts;
    for (const Face& f : m_faces) pts.insert(pts.end(), f.points.begin(), f.points.end());
    for (const Line& l : m_lines) pts.insert(pts.end(), l.points.begin(), l.points.end());
    for (const Label& t : m_labels) pts.push_back(t.at);
    return pts;
}

Projection Scene::Project(const Camera& camera, int width, int height) const {
    return Projection(camera, Points(), width, height);
}

// The painter's order: what lies farther from the viewer is painted first. A
// line on a face is lifted a little towards the viewer, so that it stays
// visible on the face it bounds. Where two faces overlap on the screen and one
// lies wholly behind the other's plane, that one goes first: the depths of the
// centres alone misorder a large face behind small ones (the core of a wall
// behind its bricks).
void Scene::Render(draw::Surface& target, const Projection& view) const {
    struct Item {
        double depth;
        std::size_t order;
        draw::Primitive primitive;
        const Face* face = nullptr;
        draw::Box box{};
    };
    std::vector<Item> items;
    double radius = 0.0;
    for (const Vec3& p : Points()) radius = std::max(radius, Length(p));
    const double lift = 1e-4 * std::max(radius, 1e-9) + 1e-9;
    const Vec3 eye = view.ViewDirection();

    for (const Face& f : m_faces) {
        if (f.points.size() < 3) continue;
        draw::Polygon poly;
        double depth = 0.0;
        for (const Vec3& p : f.points) {
            const Projected q = view.Project(p);
            poly.points.push_back({q.x, q.y});
            depth += q.depth;
        }
        depth /= f.points.size();
        double shade = 1.0;
        if (f.reflective) shade = 0.55 + 0.45 * std::fabs(Dot(Unit(Normal(f.points)), eye));
        poly.brush.kind = draw::Brush::Solid;
        poly.brush.colour = Shade(f.colour & 0xFFFFFF, shade);
        poly.pen.style = f.edges.show && f.rings.empty() ? draw::LineStyle::Solid : draw::LineStyle::None;
        poly.pen.colour = f.edges.colour & 0xFFFFFF;
        poly.pen.width = std::max(1, f.edges.width);
        draw::Box box{poly.points[0].x, poly.points[0].y, poly.points[0].x, poly.points[0].y};
        for (const draw::Point& q : poly.points) {
            box.left = std::min(box.left, q.x), box.right = std::max(box.right, q.x);
            box.top = std::min(box.top, q.y), box.bottom = std::max(box.bottom, q.y);
        }
        items.push_back({depth, items.size(), poly, &f, box});
    }
    for (const Line& l : m_lines)
        for (std::size_t i = 1; i < l.points.size(); ++i) {
            const Projected a = view.Project(l.points[i - 1]), b = view.Project(l.points[i]);
            draw::Polyline seg{{{a.x, a.y}, {b.x, b.y}}, draw::Pen{draw::LineStyle::Solid, 1.0, l.colour & 0xFFFFFF}};
            items.push_back({(a.depth + b.depth) / 2.0 + lift, items.size(), seg});
        }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });

    const double eps = 1e-6 * std::max(radius, 1e-9);
    const auto behind = [&](const Face& a, const Face& b) {  // a wholly behind b's plane
        Vec3 n = Unit(Normal(b.points));
        if (Length(n) == 0) return false;
        if (Dot(n, eye) < 0) n = n * -1.0;
        for (const Vec3& p : a.points)
            if (Dot(p - b.points[0], n) > eps) return false;
        return true;
    };
    // Two outlines on the screen overlap by more than half a pixel: no edge of
    // either separates them (exact for convex outlines, cautious for others).
    const auto separates = [](const std::vector<draw::Point>& edges, const std::vector<draw::Point>& other) {
        for (std::size_t i = 0; i < edges.size(); ++i) {
            const draw::Point p = edges[i], q = edges[(i + 1) % edges.size()];
            const double nx = q.y - p.y, ny = p.x - q.x, len = std::hypot(nx, ny);
            if (len < 1e-9) continue;
            double lo = std::numeric_limits<double>::max(), hi = -lo, mine = -lo, mineLo = lo;
            for (const draw::Point& r : edges) {
                const double d = (nx * (r.x - p.x) + ny * (r.y - p.y)) / len;
                mine = std::max(mine, d), mineLo = std::min(mineLo, d);
            }
            for (const draw::Point& r : other) {
                const double d = (nx * (r.x - p.x) + ny * (r.y - p.y)) / len;
                lo = std::min(lo, d), hi = std::max(hi, d);
            }
            if (lo >= mine - 0.5 || hi <= mineLo + 0.5) return true;
        }
        return false;
    };
    const auto overlap = [&](const Item& a, const Item& b) {
        const draw::Box& p = a.box;
        const draw::Box& q = b.box;
        if (!(p.left < q.right - 0.5 && q.left < p.right - 0.5 && p.top < q.bottom - 0.5 && q.top < p.bottom - 0.5))
            return false;
        const auto& pa = std::get<draw::Polygon>(a.primitive).points;
        const auto& pb = std::get<draw::Polygon>(b.primitive).points;
        return !separates(pa, pb) && !separates(pb, pa);
    };
    // Faces that must go before others, then the painter's order that keeps
    // to them, otherwise to the depths (in a cycle the farthest face goes first).
    const std::size_t n = items.size();
    std::vector<std::vector<std::size_t>> later(n);
    std::vector<int> earlier(n, 0);
    for (std::size_t a = 0; a < n; ++a) {
        if (!items[a].face) continue;
        for (std::size_t b = a + 1; b < n; ++b) {
            if (!items[b].face || !overlap(items[a], items[b])) continue;
            const bool ab = behind(*items[a].face, *items[b].face), ba = behind(*items[b].face, *items[a].face);
            if (ab == ba) continue;
            const std::size_t first = ab ? a : b, second = ab ? b : a;
            later[first].push_back(second);
            ++earlier[second];
        }
    }
    std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> ready;
    for (std::size_t k = 0; k < n; ++k)
        if (earlier[k] == 0) ready.push(k);
    std::vector<bool> painted(n, false);
    std::size_t count = 0, next = 0;
    while (count < n) {
        if (ready.empty()) {
            while (painted[next]) ++next;
            ready.push(next);
        }
        const std::size_t k = ready.top();
        ready.pop();
        if (painted[k]) continue;
        painted[k] = true;
        ++count;
        target.Draw(items[k].primitive);
        // A face with holes: its rings' edges, not the slits into the holes.
        if (const Face* f = items[k].face; f && f->edges.show)
            for (const auto& ring : f->rings) {
                draw::Polyline edge;
                for (const Vec3& p : ring) {
                    const Projected q = view.Project(p);
                    edge.points.push_back({q.x, q.y});
                }
                if (edge.points.empty()) continue;
                edge.points.push_back(edge.points.front());
                edge.pen = draw::Pen{draw::LineStyle::Solid, static_cast<double>(std::max(1, f->edges.width)),
                                     f->edges.colour & 0xFFFFFF};
                target.Draw(edge);
            }
        for (std::size_t m : later[k])
            if (--earlier[m] == 0 && !painted[m]) ready.push(m);
    }

    // Labels stand clear of one another and inside the window (FreePlace);
    // one without a free place is left out rather than printed over another.
    std::vector<std::vector<draw::Point>> placed;
    for (const Label& t : m_labels) {
        if (t.text.empty()) continue;
        const Projected at = view.Project(t.at);
        draw::Text text;
        text.at = {at.x, at.y};
        text.text = t.text;
        const double cell = t.height > 0 ? t.height * view.Scale() : t.fontSize * 96.0 / 72.0;
        text.font.size = draw::EmForCellHeight(cell);
        text.align = TA_LEFT | TA_BOTTOM;
        text.colour = t.colour & 0xFFFFFF;
        if (t.oriented) {
            const Projected end = view.Project(t.at + t.direction);
            if (std::hypot(end.x - at.x, end.y - at.y) > 1e-9)
                text.angle = std::atan2(-(end.y - at.y), end.x - at.x) * 180.0 / std::numbers::pi;
            if (t.measures) BesideTheMeasure(text, view.Project(t.from), view.Project(t.to), cell);
        }
        if (!FreePlace(text, placed, view.Width(), view.Height(), cell)) continue;
        placed.push_back(draw::TextCorners(text));
        target.Draw(text);
    }
}

std::string Scene::Dump() const {
    std::string out;
    for (const Face& f : m_faces) {
        out += "face " + ColourText(f.colour) + (f.reflective ? " reflective" : "");
        if (f.edges.show) out += " edges(" + ColourText(f.edges.colour) + "," + std::to_string(f.edges.width) + ")";
        for (const Vec3& p : f.points) out += PointText(p);
        out += "\n";
    }
    for (const Line& l : m_lines) {
        out += "line " + ColourText(l.colour);
        for (const Vec3& p : l.points) out += PointText(p);
        out += "\n";
    }
    for (const Label& t : m_labels) {
        out += "text \"" + t.text + "\"" + PointText(t.at) + " " + ColourText(t.colour);
        out += t.height > 0 ? " height=" + Num(t.height) : " size=" + std::to_string(t.fontSize);
        if (t.oriented) out += " along" + PointText(t.direction);
        out += "\n";
    }
    return out;
}

// --- triangulation ------------------------------------------------------------------

std::vector<Vec3> Triangulate(const std::vector<Vec3>& polygon) {
    std::vector<Vec3> out;
    // Distinct points in order, the closing repetition dropped.
    double size = 0.0;
    for (const Vec3& p : polygon) size = std::max({size, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
    const double same = 1e-12 * std::max(size, 1.0);
    std::vector<Vec3> pts;
    for (const Vec3& p : polygon)
        if (pts.empty() || Length(p - pts.back()) > same) pts.push_back(p);
    while (pts.size() > 1 && Length(pts.front() - pts.back()) <= same) pts.pop_back();
    // Points on a straight stretch of the outline are no corners.
    for (bool dropped = true; dropped && pts.size() >= 3;) {
        dropped = false;
        for (std::size_t i = 0; i < pts.size() && !dropped; ++i) {
            const Vec3 a = pts[(i + pts.size() - 1) % pts.size()], b = pts[i], c = pts[(i + 1) % pts.size()];
            if (Length(Cross(b - a, c - b)) <= 1e-9 * Length(b - a) * Length(c - b)) {
                pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
                dropped = true;
            }
        }
    }
    if (pts.size() < 3) return out;

    // The polygon in the coordinate plane it shows most of, turning counter-clockwise.
    const Vec3 n = Normal(pts);
    const double ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
    const double area2 = std::max({ax, ay, az});
    if (area2 <= 1e-12 * std::max(size * size, 1e-300)) return out;  // all on one line
    struct P2 {
        double u, v;
    };
    std::vector<P2> flat;
    double sign = 1.0;
    for (const Vec3& p : pts) {
        if (az >= ax && az >= ay)
            flat.push_back({p.x, p.y}), sign = n.z > 0 ? 1.0 : -1.0;
        else if (ax >= ay)
            flat.push_back({p.y, p.z}), sign = n.x > 0 ? 1.0 : -1.0;
        else
            flat.push_back({p.z, p.x}), sign = n.y > 0 ? 1.0 : -1.0;
    }
    const double eps = 1e-12 * area2;
    auto cross = [&](int a, int b, int c) {
        return sign *
               ((flat[b].u - flat[a].u) * (flat[c].v - flat[b].v) - (flat[b].v - flat[a].v) * (flat[c].u - flat[b].u));
    };
    auto inside = [&](int p, int a, int b, int c) {  // in the triangle or on its edges
        auto side = [&](int i, int j) {
            return sign * ((flat[j].u - flat[i].u) * (flat[p].v - flat[i].v) -
                           (flat[j].v - flat[i].v) * (flat[p].u - flat[i].u));
        };
        return side(a, b) >= -eps && side(b, c) >= -eps && side(c, a) >= -eps;
    };
    auto emit = [&](int a, int b, int c) {
        out.push_back(pts[a]);
        out.push_back(pts[b]);
        out.push_back(pts[c]);
    };

    std::vector<int> idx(pts.size());
    for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<int>(i);
    while (idx.size() > 3) {
        const std::size_t m = idx.size();
        bool clipped = false;
        for (std::size_t i = 0; i < m && !clipped; ++i) {
            const int a = idx[(i + m - 1) % m], b = idx[i], c = idx[(i + 1) % m];
            if (cross(a, b, c) <= eps) continue;  // reflex or flat corner
            bool ear = true;
            for (int p : idx) {
                if (p == a || p == b || p == c) continue;
                const bool coincident = Length(pts[p] - pts[a]) <= same || Length(pts[p] - pts[b]) <= same ||
                                        Length(pts[p] - pts[c]) <= same;
                if (!coincident && inside(p, a, b, c)) {
                    ear = false;
                    break;
                }
            }
            if (ear) {
                emit(a, b, c);
                idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
            }
        }
        if (clipped) continue;
        // No ear: drop a corner on a straight stretch, or, for an outline that
        // crosses itself, cover the rest as a fan rather than loop for ever.
        bool dropped = false;
        for (std::size_t i = 0; i < m && !dropped; ++i)
            if (std::fabs(cross(idx[(i + m - 1) % m], idx[i], idx[(i + 1) % m])) <= eps) {
                idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
                dropped = true;
            }
        if (dropped) continue;
        for (std::size_t i = 1; i + 1 < m; ++i) emit(idx[0], idx[i], idx[i + 1]);
        return out;
    }
    if (cross(idx[0], idx[1], idx[2]) > eps) emit(idx[0], idx[1], idx[2]);
    return out;
}

}  // namespace graph3d
