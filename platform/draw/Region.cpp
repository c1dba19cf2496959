#include "draw/Region.h"

#include <algorithm>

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

// The spans of a region's boxes that cover the whole band [y0, y1).
std::vector<Span> SpansIn(const std::vector<Box>& boxes, double y0, double y1) {
    std::vector<Span> spans;
    for (const Box& b : boxes)
        if (b.top <= y0 && b.bottom >= y1) spans.push_back({b.left, b.right});
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.left < b.left; });
    return spans;
}

bool Inside(const std::vector<Span>& spans, double x0, double x1) {
    for (const Span& s : spans)
        if (s.left <= x0 && s.right >= x1) return true;
    return false;
}

std::vector<Span> CombineSpans(const std::vector<Span>& a, const std::vector<Span>& b, int mode) {
    std::vector<double> xs;
    for (const Span& s : a) xs.insert(xs.end(), {s.left, s.right});
    for (const Span& s : b) xs.insert(xs.end(), {s.left, s.right});
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::vector<Span> out;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        if (!Takes(Inside(a, xs[i], xs[i + 1]), Inside(b, xs[i], xs[i + 1]), mode)) continue;
        if (!out.empty() && out.back().right == xs[i])
            out.back().right = xs[i + 1];
        else
            out.push_back({xs[i], xs[i + 1]});
    }
    return out;
}

}  // namespace

Region::Region(const Box& box) {
    if (box.right > box.left && box.bottom > box.top) m_boxes.push_back(box);
}

Box Region::Bounds() const {
    if (m_boxes.empty()) return Box{};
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

bool Region::Intersects(const Box& box) const {
    for (const Box& b : m_boxes)
        if (std::max(b.left, box.left) < std::min(b.right, box.right) &&
            std::max(b.top, box.top) < std::min(b.bottom, box.bottom))
            return true;
    return false;
}

bool Region::Covers(const Box& box) const { return Region(box).Combine(*this, RGN_DIFF).IsEmpty(); }

Region Region::Combine(const Region& other, int mode) const {
    if (mode == RGN_COPY || mode < RGN_AND || mode > RGN_DIFF) return *this;
    std::vector<double> ys;
    for (const Box& b : m_boxes) ys.insert(ys.end(), {b.top, b.bottom});
    for (const Box& b : other.m_boxes) ys.insert(ys.end(), {b.top, b.bottom});
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    Region out;
    std::vector<Span> previous;
    std::size_t previousStart = 0;  // first box of the band above
    double previousBottom = 0.0;
    for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
        const double y0 = ys[i], y1 = ys[i + 1];
        const std::vector<Span> spans = CombineSpans(SpansIn(m_boxes, y0, y1), SpansIn(other.m_boxes, y0, y1), mode);
        if (spans.empty()) {
            previous.clear();
            continue;
        }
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
    for (Box& b : m_boxes) b.left += dx, b.right += dx, b.top += dy, b.bottom += dy;
}

bool Region::operator==(const Region& o) const {
    if (m_boxes.size() != o.m_boxes.size()) return false;
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        const Box &a = m_boxes[i], &b = o.m_boxes[i];
        if (a.left != b.left || a.top != b.top || a.right != b.right || a.bottom != b.bottom) return false;
    }
    return true;
}

}  // namespace draw
