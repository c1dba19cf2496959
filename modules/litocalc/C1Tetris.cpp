/*
 * PlaceLabel converts the line and the interval to whole placement units, gets the band's corners
 * from ComputeBandCorners and tests the band as a C1Rect against the stored bands of the same
 * level, moving outward one step after each hit. Corners are computed on the fine grid and
 * coarsened by C1Rect before a GDI region is made from them. m_bands and m_levels run in parallel,
 * with only the first m_count entries in use, so a result depends on the order of the earlier
 * calls.
 */
#include "litocalc/C1Tetris.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Truncation toward zero into an int; values beyond the int range are held at
// its ends so that no conversion overflows.
int TruncToInt(double v) {
    // NaN would pass through clamp unchanged, and converting it to int is undefined.
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::trunc(std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX))));
}

// Drawing units to placement units.
constexpr double kPlacementUnits = 10000.0;

}  // namespace

int ComputeBandCorners(int x1, int y1, int x2, int y2, int style, int side, int offset, int width1, int width2,
                       POINT& out0, POINT& out1, POINT& out2, POINT& out3) {
    if (style != 1) return 0;
    // With the y difference reversed, (c, -s) points along the line and (-s, -c) is the normal for
    // side 1. A line running right along y = 0 has s = 0 and c = 1, so offset 0 and width 500 span
    // y from 0 to -500.
    const double theta = std::atan2(static_cast<double>(y1) - y2, static_cast<double>(x2) - x1);
    const double s = std::sin(theta), c = std::cos(theta);
    const double t = static_cast<double>(side) * offset;
    const double a = static_cast<double>(side) * (static_cast<double>(offset) + width1);
    const double cc = static_cast<double>(side) * (static_cast<double>(offset) + width2);
    out0 = {TruncToInt(x1 - t * s), TruncToInt(y1 - t * c)};
    out1 = {TruncToInt(x1 - a * s), TruncToInt(y1 - a * c)};
    out2 = {TruncToInt(x2 - t * s), TruncToInt(y2 - t * c)};
    out3 = {TruncToInt(x2 - cc * s), TruncToInt(y2 - cc * c)};
    // After the exchange out0 and out2 are the far corners on side -1, while on side 1 they are
    // the near ones.
    if (side == -1) {
        std::swap(out0, out1);
        std::swap(out2, out3);
    }
    return 1;
}

C1Tetris::C1Rect::C1Rect(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3) {
    const int in[8] = {x0, y0, x1, y1, x2, y2, x3, y3};
    for (int i = 0; i < 4; ++i)
        m_corners[i] = {TruncToInt(in[2 * i] * m_scale), TruncToInt(in[2 * i + 1] * m_scale)};
    BuildRegion();
}

// m_region is left empty because a CRgn owns its handle. Growing m_bands copies through here as
// well, so the bands rebuild their regions afterwards.
C1Tetris::C1Rect::C1Rect(const C1Rect& other) : m_scale(other.m_scale) {
    std::copy(std::begin(other.m_corners), std::end(other.m_corners), std::begin(m_corners));
}

C1Tetris::C1Rect& C1Tetris::C1Rect::operator=(const C1Rect& other) {
    if (this == &other) return *this;
    std::copy(std::begin(other.m_corners), std::end(other.m_corners), std::begin(m_corners));
    m_scale = other.m_scale;
    // BuildRegion keeps an existing handle, so without this the band would go on being compared
    // with its former corners.
    m_region.DeleteObject();
    return *this;
}

bool C1Tetris::C1Rect::IsDegenerate() const {
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (m_corners[i].x == m_corners[j].x && m_corners[i].y == m_corners[j].y) return true;
    return false;
}

// Looking in one direction is enough only because Overlaps has already ruled out repeated corners
// in both bands.
bool C1Tetris::C1Rect::SameCornersAs(const C1Rect& other) const {
    return std::all_of(std::begin(m_corners), std::end(m_corners), [&](const POINT& p) {
        return std::any_of(std::begin(other.m_corners), std::end(other.m_corners),
                           [&](const POINT& q) { return p.x == q.x && p.y == q.y; });
    });
}

void C1Tetris::C1Rect::BuildRegion() const {
    if (!m_region.GetSafeHandle()) m_region.CreatePolygonRgn(m_corners, 4, ALTERNATE);
}

int C1Tetris::C1Rect::Overlaps(const C1Rect& other) const {
    // This has to come before the corner comparison, or two identical bands without width would
    // count as overlapping.
    if (IsDegenerate() || other.IsDegenerate()) return 0;
    if (SameCornersAs(other)) return 1;
    BuildRegion();
    other.BuildRegion();
    CRgn common;
    // CombineRgn needs a destination region that already exists, even if it is empty.
    common.CreateRectRgn(0, 0, 0, 0);
    const int kind = common.CombineRgn(&m_region, &other.m_region, RGN_AND);
    return kind == SIMPLEREGION || kind == COMPLEXREGION ? 1 : 0;
}

C1Tetris::C1Tetris() : m_bands(kInitialSize), m_levels(kInitialSize, 0) {}

C1Tetris::~C1Tetris() = default;

// a and b are distances from the left end of the line, in either order. With a = 5, b = 2 and
// width = 1 the interval is 1.5 to 5.5; with step 0.5 the result is 0, or 0.5 if only the first
// level is blocked.
double C1Tetris::PlaceInterval(double x1, double x2, double a, double b, double step, double width) {
    return PlaceLabel(1, x1, 0, x2, 0, std::fabs(x2 - x1), std::min(a, b) - width / 2, std::max(a, b) + width / 2,
                      step, 1, 0);
}

double C1Tetris::PlaceLabel(int style, double x1, double y1, double x2, double y2, double length, double lo,
                            double hi, double step, int side, double start) {
    if (lo > hi) std::swap(lo, hi);
    // Ordering the ends keeps the cosine from being negative and makes lo and hi count from the
    // left point.
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int X1 = TruncToInt(x1 * kPlacementUnits), Y1 = TruncToInt(y1 * kPlacementUnits);
    const int X2 = TruncToInt(x2 * kPlacementUnits), Y2 = TruncToInt(y2 * kPlacementUnits);
    const int S = TruncToInt(step * kPlacementUnits);
    const double theta = std::atan2(static_cast<double>(Y1) - Y2, static_cast<double>(X2) - X1);
    const double lineLength = std::hypot(static_cast<double>(X2) - X1, static_cast<double>(Y2) - Y1);
    // A line without length has no scale; its bands have no width and never overlap.
    const double k = length > 0 ? lineLength / length : 0.0;
    // k is placement units per unit of length: a line from 0 to 10 with length 10 gives 100000 /
    // 10 = 10000, so lo = 1.5 lands at Xs = 15000.
    const int Xs = TruncToInt(X1 + std::cos(theta) * k * lo), Ys = TruncToInt(Y1 - std::sin(theta) * k * lo);
    const int Xe = TruncToInt(X1 + std::cos(theta) * k * hi), Ye = TruncToInt(Y1 - std::sin(theta) * k * hi);

    int level = 1;
    double distance = 0;
    int offset = 0;
    C1Rect band;
    // A hit raises level and distance together and restarts the scan, since bands checked earlier
    // may lie on the new level. The loop ends at the latest on a level above all stored ones,
    // where nothing is left to compare.
    for (bool placed = false; !placed;) {
        offset = TruncToInt(distance + start);
        POINT c0, c1, c2, c3;
        // For an unknown style all corners become zero, which makes the band degenerate, so it
        // stays on level 1.
        if (!ComputeBandCorners(Xs, Ys, Xe, Ye, style, side, offset, S, S, c0, c1, c2, c3)) c0 = c1 = c2 = c3 = {};
        // c3 goes before c2 so that the outline runs round the band; in the order returned its
        // sides would cross.
        band = C1Rect(c0.x, c0.y, c1.x, c1.y, c3.x, c3.y, c2.x, c2.y);
        placed = true;
        for (int i = 0; i < m_count; ++i) {
            if (m_levels[static_cast<std::size_t>(i)] == level && band.Overlaps(m_bands[static_cast<std::size_t>(i)])) {
                ++level;
                distance += S;
                placed = false;
                break;
            }
        }
    }
    // Both vectors grow by the same amount, which keeps m_count a valid index into each.
    if (m_count >= static_cast<int>(m_bands.size())) {
        m_bands.resize(m_bands.size() + kGrowth);
        m_levels.resize(m_levels.size() + kGrowth, 0);
    }
    m_bands[static_cast<std::size_t>(m_count)] = band;
    m_levels[static_cast<std::size_t>(m_count)] = level;
    ++m_count;
    return offset / kPlacementUnits;
}
