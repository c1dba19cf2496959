/*
 * Builds and combines areas made of rectangles by sweeping them from top to bottom. Polygon turns
 * pixel rows into spans through RowPixels, while Combine cuts both operands at their box tops and
 * bottoms and merges the spans of each slab with CombineSpans. Both append boxes band by band and
 * lengthen the band above when its spans repeat, which keeps the order that BandWalk and
 * operator== depend on. Combine compares coordinates exactly, which works because it copies them
 * from its operands and never computes new ones.
 */
#include "draw/Region.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace draw {

namespace {

struct Span {
    double left, right;
    bool operator==(const Span& o) const { return left == o.left && right == o.right; }
};

bool Takes(bool a, bool b, int mode) {
    switch (mode) {
        case RGN_AND: return a && b;
        case RGN_OR: return a || b;
        case RGN_XOR: return a != b;
        case RGN_DIFF: return a && !b;
        default: return a;
    }
}

// Walks a region's boxes band by band from the top, as the canonical form
// keeps them (bands in order, each from the left): the spans of the band
// that covers [y0, y1), asked for with rising y0, so a combination takes
// time in proportion to the boxes.
class BandWalk {
public:
    // Keeps a reference, so the boxes must outlive the walk and stay unchanged during it.
    explicit BandWalk(const std::vector<Box>& boxes) : m_boxes(boxes) {}

    // m_at only moves forward, so a band passed once is never seen again; a smaller y0 in a later
    // call would miss boxes. The slab must not straddle a band edge, which Combine ensures by
    // cutting at each top and bottom.
    std::vector<Span> SpansIn(double y0, double y1) {
        while (m_at < m_boxes.size() && m_boxes[m_at].bottom <= y0) ++m_at;
        std::vector<Span> spans;
        // Starts at m_at without moving it, because a tall band can cover several slabs in a row.
        for (std::size_t i = m_at; i < m_boxes.size() && m_boxes[i].top <= y0; ++i)
            if (m_boxes[i].bottom >= y1) spans.push_back({m_boxes[i].left, m_boxes[i].right});
        return spans;
    }

private:
    const std::vector<Box>& m_boxes;
    std::size_t m_at = 0;
};

// The interval lies between neighbouring cut points, so a span either holds it whole or misses it;
// partial overlap cannot occur.
bool Inside(const std::vector<Span>& spans, double x0, double x1) {
    for (const Span& s : spans)
        if (s.left <= x0 && s.right >= x1) return true;
    return false;
}

// Cuts the line at the ends of all spans and decides slice by slice. With a = [0, 10), b = [4, 6)
// and RGN_DIFF the cuts are 0, 4, 6, 10; the middle slice is dropped, leaving [0, 4) and [6, 10).
// RGN_OR keeps all three slices and joins them back into [0, 10).
std::vector<Span> CombineSpans(const std::vector<Span>& a, const std::vector<Span>& b, int mode) {
    std::vector<double> xs;
    for (const Span& s : a) xs.insert(xs.end(), {s.left, s.right});
    for (const Span& s : b) xs.insert(xs.end(), {s.left, s.right});
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::vector<Span> out;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        if (!Takes(Inside(a, xs[i], xs[i + 1]), Inside(b, xs[i], xs[i + 1]), mode)) continue;
        // Joining neighbours here gives equal areas equal spans, which the band merge in Combine
        // compares.
        if (!out.empty() && out.back().right == xs[i])
            out.back().right = xs[i + 1];
        else
            out.push_back({xs[i], xs[i + 1]});
    }
    return out;
}

// Polygons

struct Edge {
    double x0, y0, x1, y1;
    int direction;  // +1 downward, -1 upward
    // Set when both ends share x, so that Polygon can handle a run of rows at once.
    bool vertical;
    double Top() const { return std::min(y0, y1); }
    double Bottom() const { return std::max(y0, y1); }
};

using PixelSpans = std::vector<std::pair<int, int>>;

int ToPixel(double v) {
    // A NaN would pass through clamp unchanged, and casting it or an out-of-range double to int is
    // undefined.
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// Pixels whose centres lie in [xa, xb): from ceil(xa - 0.5) up to, not
// including, ceil(xb - 0.5).
void AddPixels(PixelSpans& spans, double xa, double xb) {
    // For xa = 1.5 and xb = 3.5 this gives 1 and 3, so pixels 1 and 2: the centre 1.5 counts as
    // inside, the centre 3.5 does not. A span holding no centre gives left == right and adds
    // nothing.
    const int left = ToPixel(std::ceil(xa - 0.5));
    const int right = ToPixel(std::ceil(xb - 0.5));
    if (left < right) spans.emplace_back(left, right);
}

// Sorted, with overlapping and touching spans joined.
PixelSpans Joined(PixelSpans spans) {
    std::sort(spans.begin(), spans.end());
    PixelSpans joined;
    for (const auto& s : spans) {
        if (!joined.empty() && s.first <= joined.back().second)
            joined.back().second = std::max(joined.back().second, s.second);
        else
            joined.push_back(s);
    }
    return joined;
}

// The spans of the pixel row whose centres lie at height yc. Corners have
// whole coordinates and yc is a half, so no corner lies on the row.
PixelSpans RowPixels(const std::vector<const Edge*>& edges, double yc, bool winding) {
    std::vector<std::pair<double, int>> crossings;
    for (const Edge* e : edges) {
        if (yc <= e->Top() || yc >= e->Bottom()) continue;
        // Interpolates along the edge: from (0, 0) to (4, 8) at yc = 2.5, x is 0 + 2.5 * 4 / 8 =
        // 1.25. The division is never by zero, as level edges are left out by Polygon.
        const double x = e->vertical ? e->x0 : e->x0 + (yc - e->y0) * (e->x1 - e->x0) / (e->y1 - e->y0);
        crossings.emplace_back(x, e->direction);
    }
    std::sort(crossings.begin(), crossings.end());
    PixelSpans spans;
    if (!winding) {
        // Even-odd: a closed outline crosses the row an even number of times, so the sorted
        // crossings pair up as enter and leave.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
            AddPixels(spans, crossings[i].first, crossings[i + 1].first);
    } else {
        // Non-zero: directions +1, +1, -1, -1 count 1, 2, 1, 0 and give one span from the first
        // crossing to the last, where even-odd would leave out the middle. If the count touches
        // zero between two crossings at the same x, the two spans meet there and Joined closes
        // them.
        int number = 0;
        double start = 0;
        for (const auto& [x, direction] : crossings) {
            const int before = number;
            number += direction;
            if (before == 0 && number != 0) start = x;
            if (before != 0 && number == 0) AddPixels(spans, start, x);
        }
    }
    return Joined(std::move(spans));
}

}  // namespace

Region Region::Polygon(const POINT* points, int count, bool winding) {
    Region out;
    if (!points || count < 1) return out;
    std::vector<Edge> edges;
    std::vector<long long> ys;
    for (int i = 0; i < count; ++i) {
        const POINT& a = points[i];
        // The modulo closes the outline by leading the last point back to the first.
        const POINT& b = points[(i + 1) % count];
        // Recorded before level edges are skipped, so every corner height becomes a cut.
        ys.push_back(a.y);
        if (a.y == b.y) continue;  // a level edge crosses no row centre
        edges.push_back({static_cast<double>(a.x), static_cast<double>(a.y), static_cast<double>(b.x),
                         static_cast<double>(b.y), b.y > a.y ? 1 : -1, a.x == b.x});
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    // Rows go in from the top; a row with the same spans as the one right
    // above it lengthens that band (the canonical form).
    PixelSpans previous;
    std::size_t previousStart = 0;
    double previousBottom = 0.0;
    const auto addRows = [&](double top, double bottom, PixelSpans spans) {
        if (spans.empty()) {
            // Forgetting the spans keeps a later row from lengthening a band across the gap.
            previous.clear();
            return;
        }
        if (!previous.empty() && previousBottom == top && spans == previous) {
            for (std::size_t k = previousStart; k < out.m_boxes.size(); ++k) out.m_boxes[k].bottom = bottom;
        } else {
            // Taken before the boxes are appended, so that it marks the first box of the new band.
            previousStart = out.m_boxes.size();
            for (const auto& [left, right] : spans) out.m_boxes.push_back({double(left), top, double(right), bottom});
            previous = std::move(spans);
        }
        previousBottom = bottom;
    };
    // Between two corner heights the same edges are crossed; when all of them
    // are vertical every row there has the same spans.
    for (std::size_t k = 0; k + 1 < ys.size(); ++k) {
        const long long ya = ys[k], yb = ys[k + 1];
        std::vector<const Edge*> active;
        bool allVertical = true;
        for (const Edge& e : edges)
            if (e.Top() <= static_cast<double>(ya) && e.Bottom() >= static_cast<double>(yb)) {
                // The pointers stay valid because edges no longer grows. As each corner height is
                // a cut, an edge either spans the whole slab or stays out of it.
                active.push_back(&e);
                allVertical = allVertical && e.vertical;
            }
        if (allVertical) {
            // One row stands for the slab, so an upright rectangle takes one step whatever its
            // height. With no active edges this also runs, and the empty row ends the band.
            addRows(double(ya), double(yb), RowPixels(active, double(ya) + 0.5, winding));
            continue;
        }
        for (long long y = ya; y < yb; ++y)
            addRows(double(y), double(y + 1), RowPixels(active, double(y) + 0.5, winding));
    }
    return out;
}

Region::Region(const Box& box) {
    if (box.right > box.left && box.bottom > box.top) m_boxes.push_back(box);
}

Box Region::Bounds() const {
    if (m_boxes.empty()) return Box{};
    // Starts from a real box, since a zero box would pull the origin into the result.
    Box b = m_boxes.front();
    for (const Box& x : m_boxes) {
        b.left = std::min(b.left, x.left), b.top = std::min(b.top, x.top);
        b.right = std::max(b.right, x.right), b.bottom = std::max(b.bottom, x.bottom);
    }
    return b;
}

bool Region::Contains(Point p) const {
    for (const Box& b : m_boxes)
        if (p.x >= b.left && p.x < b.right && p.y >= b.top && p.y < b.bottom) return true;
    return false;
}

// Strict comparison asks for shared area: boxes that only touch do not intersect, and an empty box
// intersects nothing.
bool Region::Intersects(const Box& box) const {
    for (const Box& b : m_boxes)
        if (std::max(b.left, box.left) < std::min(b.right, box.right) &&
            std::max(b.top, box.top) < std::min(b.bottom, box.bottom))
            return true;
    return false;
}

// Takes the region away from the box and checks that nothing remains. An empty box therefore
// counts as covered, even by an empty region.
bool Region::Covers(const Box& box) const { return Region(box).Combine(*this, RGN_DIFF).IsEmpty(); }

Region Region::Combine(const Region& other, int mode) const {
    if (mode == RGN_COPY || mode < RGN_AND || mode > RGN_DIFF) return *this;
    std::vector<double> ys;
    for (const Box& b : m_boxes) ys.insert(ys.end(), {b.top, b.bottom});
    for (const Box& b : other.m_boxes) ys.insert(ys.end(), {b.top, b.bottom});
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    Region out;
    BandWalk mine(m_boxes), theirs(other.m_boxes);
    std::vector<Span> previous;
    std::size_t previousStart = 0;  // first box of the band above
    double previousBottom = 0.0;
    for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
        const double y0 = ys[i], y1 = ys[i + 1];
        // Both walks are asked for every slab in rising order, as SpansIn requires.
        const std::vector<Span> spans = CombineSpans(mine.SpansIn(y0, y1), theirs.SpansIn(y0, y1), mode);
        if (spans.empty()) {
            previous.clear();
            continue;
        }
        // Boxes (0, 0, 10, 10) and (0, 10, 10, 20) under RGN_OR give slabs [0, 10) and [10, 20)
        // with the same span, so the second only moves the bottom to 20 and one box results.
        if (!previous.empty() && previousBottom == y0 && spans == previous) {
            for (std::size_t k = previousStart; k < out.m_boxes.size(); ++k) out.m_boxes[k].bottom = y1;
        } else {
            previousStart = out.m_boxes.size();
            for (const Span& s : spans) out.m_boxes.push_back({s.left, y0, s.right, y1});
        }
        previous = spans;
        previousBottom = y1;
    }
    return out;
}

void Region::Offset(double dx, double dy) {
    // All boxes shift alike, so the bands are not rebuilt.
    for (Box& b : m_boxes) b.left += dx, b.right += dx, b.top += dy, b.bottom += dy;
}

// Comparing box by box in order is enough only because equal areas are stored as the same list.
bool Region::operator==(const Region& o) const {
    if (m_boxes.size() != o.m_boxes.size()) return false;
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        const Box &a = m_boxes[i], &b = o.m_boxes[i];
        if (a.left != b.left || a.top != b.top || a.right != b.right || a.bottom != b.bottom) return false;
    }
    return true;
}

}  // namespace draw
