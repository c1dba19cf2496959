/*
 * Builds regions as lists of horizontal bands, each a range of rows that share the same spans of
 * pixels, and intersects and queries them. Rectangles, scanned polygons and intersections all add
 * their bands through AppendBand, which drops empty ones and joins equal neighbours. Bands run
 * from top to bottom without overlap and spans from left to right, an order on which the
 * intersection and the queries rely. All ranges are half-open, so right and bottom ends lie
 * outside.
 */
#include "draw/CRgn.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

using Spans = std::vector<std::pair<int, int>>;

// Keeps the end points in drawing order, which gives the direction that winding counts.
struct Edge {
    double x0, y0, x1, y1;
    int direction;  // +1 downward, -1 upward
    bool vertical;
    double top() const { return std::min(y0, y1); }
    double bottom() const { return std::max(y0, y1); }
};

// Limits the value before the cast, because converting a double outside the range of int is
// undefined. NaN is caught first, since clamping would not remove it.
int ToPixel(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// Pixels whose centres lie in [xa, xb): from ceil(xa - 0.5) up to, not
// including, ceil(xb - 0.5).
void AddInterval(Spans& spans, double xa, double xb) {
    // From 1.2 to 3.5 gives ceil(0.7) = 1 and ceil(3.0) = 3, so pixels 1 and 2: the centre of
    // pixel 3 lies on the open end.
    const int left = ToPixel(std::ceil(xa - 0.5));
    const int right = ToPixel(std::ceil(xb - 0.5));
    if (left < right) spans.emplace_back(left, right);
}

// Sorts the spans and joins those that overlap or touch: [1, 3) and [3, 5) become [1, 5). Equal
// rows thus get equal spans, which AppendBand needs to join them.
Spans Normalised(Spans spans) {
    std::sort(spans.begin(), spans.end());
    Spans merged;
    for (const auto& s : spans) {
        if (!merged.empty() && s.first <= merged.back().second)
            merged.back().second = std::max(merged.back().second, s.second);
        else
            merged.push_back(s);
    }
    return merged;
}

// The spans of the row whose pixel centres lie at height yc. Vertices have
// whole coordinates and yc is a half, so no vertex lies on the row.
Spans RowSpans(const std::vector<const Edge*>& edges, double yc, int fillMode) {
    std::vector<std::pair<double, int>> crossings;
    for (const Edge* e : edges) {
        if (yc <= e->top() || yc >= e->bottom()) continue;
        // An edge from (0, 0) to (4, 8) crosses height 2.5 at 0 + 2.5 * 4 / 8 = 1.25. The divisor
        // is not zero, as horizontal edges were left out.
        const double x = e->vertical ? e->x0 : e->x0 + (yc - e->y0) * (e->x1 - e->x0) / (e->y1 - e->y0);
        crossings.emplace_back(x, e->direction);
    }
    std::sort(crossings.begin(), crossings.end());
    Spans spans;
    if (fillMode == ALTERNATE) {
        // Crossings pair up: 1, 4, 6, 9 fill 1 to 4 and 6 to 9.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
            AddInterval(spans, crossings[i].first, crossings[i + 1].first);
    } else {
        // An interval lasts while the count is not zero: directions +1, +1, -1, -1 at 1, 4, 6, 9
        // fill 1 to 9 without a gap.
        int winding = 0;
        double start = 0;
        for (const auto& [x, direction] : crossings) {
            const int before = winding;
            winding += direction;
            if (before == 0 && winding != 0) start = x;
            if (before != 0 && winding == 0) AddInterval(spans, start, x);
        }
    }
    return Normalised(std::move(spans));
}

// Moves past whichever span ends first, as the other may still meet the next one: [0, 5), [8, 12)
// with [3, 10) gives [3, 5), [8, 10).
Spans Intersection(const Spans& a, const Spans& b) {
    Spans out;
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const int left = std::max(a[i].first, b[j].first);
        const int right = std::min(a[i].second, b[j].second);
        if (left < right) out.emplace_back(left, right);
        if (a[i].second < b[j].second)
            ++i;
        else
            ++j;
    }
    return out;
}

}  // namespace

// Bands must arrive from top to bottom. Joining keeps a rectangle that was built in strips as one
// band, so that Kind can call it simple.
void CRgn::AppendBand(Band band) {
    if (band.spans.empty() || band.top >= band.bottom) return;
    if (!m_bands.empty() && m_bands.back().bottom == band.top && m_bands.back().spans == band.spans) {
        m_bands.back().bottom = band.bottom;
        return;
    }
    m_bands.push_back(std::move(band));
}

BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2) {
    if (GetSafeHandle()) return FALSE;
    m_bands.clear();
    // A rectangle without width or height gives a region that is created but empty; AppendBand
    // drops the case of equal y values.
    if (x1 != x2) AppendBand({std::min(y1, y2), std::max(y1, y2), {{std::min(x1, x2), std::max(x1, x2)}}});
    MarkCreated();
    return TRUE;
}

BOOL CRgn::CreatePolygonRgn(const POINT* points, int count, int fillMode) {
    if (GetSafeHandle() || !points || count < 2 || (fillMode != ALTERNATE && fillMode != WINDING)) return FALSE;
    std::vector<Edge> edges;
    std::vector<long long> ys;
    for (int i = 0; i < count; ++i) {
        const POINT& a = points[i];
        // The remainder leads from the last point back to the first and closes the polygon.
        const POINT& b = points[(i + 1) % count];
        ys.push_back(a.y);
        if (a.y == b.y) continue;  // a horizontal edge crosses no row centre
        edges.push_back({static_cast<double>(a.x), static_cast<double>(a.y), static_cast<double>(b.x),
                         static_cast<double>(b.y), b.y > a.y ? 1 : -1, a.x == b.x});
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    m_bands.clear();
    // Between two vertex heights the same edges are crossed; when all of them
    // are vertical every row there has the same spans.
    for (std::size_t k = 0; k + 1 < ys.size(); ++k) {
        const long long ya = ys[k], yb = ys[k + 1];
        std::vector<const Edge*> active;
        bool allVertical = true;
        // No vertex lies between two neighbouring heights, so an edge either spans the whole strip
        // or stays out of it.
        for (const Edge& e : edges)
            if (e.top() <= static_cast<double>(ya) && e.bottom() >= static_cast<double>(yb)) {
                active.push_back(&e);
                allVertical = allVertical && e.vertical;
            }
        if (allVertical) {
            // One row stands for the whole strip, so a tall rectangle costs a single scan.
            AppendBand({static_cast<int>(ya), static_cast<int>(yb), RowSpans(active, static_cast<double>(ya) + 0.5, fillMode)});
            continue;
        }
        // Slanted edges move from row to row, so each row is scanned on its own.
        for (long long y = ya; y < yb; ++y)
            AppendBand({static_cast<int>(y), static_cast<int>(y + 1), RowSpans(active, static_cast<double>(y) + 0.5, fillMode)});
    }
    MarkCreated();
    return TRUE;
}

int CRgn::CombineRgn(const CRgn* src1, const CRgn* src2, int mode) {
    // RGN_AND is the one mode taken here; a refused call leaves this region unchanged.
    if (!GetSafeHandle() || !src1 || !src2 || !src1->GetSafeHandle() || !src2->GetSafeHandle() || mode != RGN_AND)
        return ERROR_REGION;
    const std::vector<Band> a = src1->m_bands, b = src2->m_bands;  // either may be this region
    m_bands.clear();
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const int top = std::max(a[i].top, b[j].top);
        const int bottom = std::min(a[i].bottom, b[j].bottom);
        if (top < bottom) AppendBand({top, bottom, Intersection(a[i].spans, b[j].spans)});
        // The band that ends first is done; the other may reach into the next one. Rows 0 to 10
        // and 5 to 20 give 5 to 10.
        if (a[i].bottom < b[j].bottom)
            ++i;
        else
            ++j;
    }
    return Kind();
}

int CRgn::Kind() const {
    if (m_bands.empty()) return NULLREGION;
    return m_bands.size() == 1 && m_bands.front().spans.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

BOOL CRgn::PtInRegion(int x, int y) const {
    if (!GetSafeHandle()) return FALSE;
    for (const Band& band : m_bands) {
        if (y < band.top || y >= band.bottom) continue;
        for (const auto& [left, right] : band.spans)
            if (x >= left && x < right) return TRUE;
        // Bands do not overlap, so no later one can hold this row.
        return FALSE;
    }
    return FALSE;
}

int CRgn::GetRgnBox(RECT* rect) const {
    if (!GetSafeHandle()) return ERROR_REGION;
    RECT box;
    if (!m_bands.empty()) {
        box.top = m_bands.front().top;
        box.bottom = m_bands.back().bottom;
        // Start values that the first span replaces. Since spans are sorted and no stored band is
        // empty, the first and last span of each band give its outer ends.
        box.left = INT_MAX;
        box.right = INT_MIN;
        for (const Band& band : m_bands) {
            box.left = std::min<LONG>(box.left, band.spans.front().first);
            box.right = std::max<LONG>(box.right, band.spans.back().second);
        }
    }
    if (rect) *rect = box;
    return Kind();
}
