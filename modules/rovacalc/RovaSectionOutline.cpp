/*
 * Turns a position's section dimensions into a closed outline polygon for a sketch, substituting
 * plausible values where a dimension is still only a name. BuildSectionOutline picks a builder by
 * SketchKind; the builder checks the list lengths, completes the dimensions and lays out the
 * points, and MeasureOutline then derives edge lengths and centroid from them. StoreEdgeLengths
 * writes those lengths back to the position once no dimension is a name. RovaSketchBars needs an
 * outline that is already built, since it aligns the kernel's bars to its first point. The two
 * line clippers stand apart and work on plain coordinates.
 */
#include "rovacalc/RovaSectionOutline.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "draw/CGdiObject.h"
#include "rovacalc/RovaText.h"
#include "rovacalc/RovaEdgeBars.h"
#include "rovacalc/RovaKernelInput.h"

namespace {

std::string T(std::string_view german) {
    return RovaTranslate("CRovaData", german);
}

// The angle step of the 2D circle outlines (pi / 10, as a decimal).
constexpr double kCircleStep = 0.3141592653589793;
// Twenty steps of pi / 10 make one full turn, so the edge from the last point back to the first is
// as long as the others. The list sizes 21 and 22 used for circle and ring are these 20 edges plus
// one or two diameters, so they have to change together.
constexpr int kCirclePoints = 20;

// Ratios of the rectangle's (height, width) and its default height.
constexpr float kHeightPerWidth = 1.4f;
constexpr float kWidthPerHeight = 0.71428573f;
constexpr float kRectangleDefault = 50.0f;

// Ratios of the T-beam's dimensions, the lower triangle (value of row i
// divided by value of column k < i); the upper triangle holds the
// reciprocals. They follow 1 : 0.5 : 1.5 : 2.5 : 0.5 : 0.25 : 1.5 : 0.25 :
// 0.5 : 2.5 : 0.5 : 1 for hpl ... hpr.
constexpr float kTBeamRatios[kTBeamDimensions][kTBeamDimensions] = {
    {},
    {0.5f},
    {1.5f, 3.0f},
    {2.5f, 5.0f, 1.666666f},
    {0.5f, 1.0f, 0.333333f, 0.2f},
    {0.25f, 0.5f, 0.166666f, 0.1f, 0.5f},
    {1.5f, 3.0f, 1.0f, 0.6f, 3.0f, 6.0f},
    {0.25f, 0.5f, 0.166666f, 0.1f, 0.5f, 1.0f, 0.166666f},
    {0.5f, 1.0f, 0.333333f, 0.2f, 1.0f, 2.0f, 0.333333f, 2.0f},
    {2.5f, 5.0f, 1.666666f, 1.0f, 5.0f, 10.0f, 1.666666f, 10.0f, 5.0f},
    {0.5f, 1.0f, 0.333333f, 0.2f, 1.0f, 2.0f, 0.333333f, 2.0f, 1.0f, 0.2f},
    {1.0f, 2.0f, 0.666666f, 0.4f, 2.0f, 4.0f, 0.666666f, 4.0f, 2.0f, 0.4f, 2.0f},
};
constexpr float kTBeamDefault = 20.0f;

// An empty name means that the dimension has a numeric value; a non-empty one is a label standing
// in for a value not given yet. The index must lie within m_Namen, which the builders check first.
bool Set(const RovaInput& in, std::size_t name) { return in.m_Namen[name].empty(); }

// The point order makes edges[0] the height and edges[1] the width, the same order as the first
// two entries of m_Liniendaten.
void Rectangle(RovaSectionOutline& o) {
    o.y = {o.b, o.b, 0.0, 0.0};
    o.z = {o.h, 0.0, 0.0, o.h};
}

}  // namespace

int SketchKind(int querschnitt) {
    switch (querschnitt) {
        case RovaInput::kPlattenbalken:
        case RovaInput::kKreis:
        case RovaInput::kKreisring:
        case RovaInput::kPlatte: return querschnitt;
        default: return RovaInput::kRechteck;
    }
}

// Existing names are left alone, so repeated calls change nothing. A T-beam without names gets
// none here and yields false.
bool RovaFillDefaultNames(RovaInput& in) {
    if (!in.m_Namen.empty()) return true;
    switch (SketchKind(in.m_Querschnitt)) {
        case RovaInput::kRechteck:
        case RovaInput::kPlatte:
            in.m_Namen = {T("Höhe"), T("Breite")};
            in.m_Liniendaten.resize(4);
            return true;
        case RovaInput::kKreis:
            in.m_Namen = {T("Durchmesser")};
            in.m_Liniendaten.resize(21);
            return true;
        case RovaInput::kKreisring:
            in.m_Namen = {T("Außendurchmesser"), T("Innendurchmesser")};
            in.m_Liniendaten.resize(22);
            return true;
        default: return false;
    }
}

// Fills the unset entries of values from the set ones. ratios is a row-major n x n matrix: off the
// diagonal, M(i, k) is value i divided by value k; on the diagonal, 1 marks a set entry and -1 an
// unset one.
void RovaEstimateDimensions(float* values, float* ratios, int n, float defaultValue) {
    if (!values || !ratios || n <= 0) return;
    const auto M = [ratios, n](int i, int k) -> float& {
        return ratios[static_cast<std::size_t>(i) * static_cast<std::size_t>(n) + static_cast<std::size_t>(k)];
    };
    // The flags are whole numbers, so their float sum is exact and can be compared with ==: n
    // means everything is set, -n means nothing is.
    float sum = 0.0f;
    for (int i = 0; i < n; ++i) sum += M(i, i);
    if (sum == static_cast<float>(n)) return;
    if (sum == -static_cast<float>(n)) {
        // With nothing set, the first entry takes the default and the others follow from it; a
        // rectangle becomes 50 high and about 35.7 wide. The caller's matrix is changed too, as
        // the first flag turns to set.
        values[0] = defaultValue;
        M(0, 0) = 1.0f;
    }
    const auto isSet = [&M](int i) { return M(i, i) > 0.0f; };
    int j = 0;
    // Each gap is scaled from the next set entry after it. With T-beam entries 0 and 3 given as 10
    // and 100, entry 1 becomes 0.2 * 100 = 20 and entry 2 about 60, both from entry 3. A set entry
    // that is zero or negative keeps its value but is not used as a source here.
    for (int k = 0; k < n; ++k) {
        if (!isSet(k) || !(values[k] > 0.0f)) continue;
        for (int i = j; i < k; ++i)
            if (!isSet(i)) values[i] = M(i, k) * values[k];
        j = k;
    }
    // Entries behind the last source have no later one to scale from, so they use that last
    // source.
    for (int i = j + 1; i < n; ++i)
        if (!isSet(i)) values[i] = M(i, j) * values[j];
}

// The points start at (0, r) and the first is not repeated at the end; the polygon is closed by
// whoever walks it.
void CirclePoints(double r, int n, double step, std::vector<double>& y, std::vector<double>& z) {
    y.clear();
    z.clear();
    double a = 0.0;
    for (int i = 0; i < n; ++i, a += step) {
        y.push_back(r * std::sin(a));
        z.push_back(r * std::cos(a));
    }
}

// edges[a] runs from point a to the next one, the last edge back to point 0 through i % n.
void MeasureOutline(RovaSectionOutline& o) {
    const std::size_t n = o.y.size();
    o.edges.assign(n, 0.0);
    o.xs = o.ys = 0.0;
    double area2 = 0.0, sy = 0.0, sz = 0.0;
    for (std::size_t i = 1; i <= n; ++i) {
        const std::size_t a = i - 1, b = i % n;
        o.edges[a] = std::hypot(o.y[b] - o.y[a], o.z[b] - o.z[a]);
        // The cross product is signed by the direction of travel, but the sign cancels in the
        // division below. A rectangle 2 wide and 4 high gives area2 = -16 and sy = -48, hence xs =
        // -48 / -48 = 1. An outline without area keeps its centroid at 0, 0.
        const double c = o.y[a] * o.z[b] - o.y[b] * o.z[a];
        area2 += c;
        sy += (o.y[a] + o.y[b]) * c;
        sz += (o.z[a] + o.z[b]) * c;
    }
    // The centroid of a polygon: sum((y_a + y_b) c) / (6 A), A = sum(c) / 2.
    if (area2 != 0.0) {
        o.xs = sy / (area2 * 0.5 * 6.0);
        o.ys = sz / (area2 * 0.5 * 6.0);
    }
}

// Index in m_Liniendaten where the edge lengths begin, behind the diameters stored there. The
// T-beam starts at 0 because its dimensions live in m_MassLiniendaten; -1 means that no edge
// lengths are stored.
int FirstEdgeValue(int kind) {
    switch (kind) {
        case RovaInput::kPlattenbalken: return 0;
        case RovaInput::kKreis: return 1;
        case RovaInput::kKreisring: return 2;
        default: return -1;
    }
}

bool StoreEdgeLengths(RovaInput& in) {
    if (in.m_Namen.empty()) return false;
    // One remaining name is enough to refuse, since the outline would then rest on estimated
    // dimensions.
    for (const std::string& name : in.m_Namen)
        if (!name.empty()) return false;
    RovaSectionOutline o;
    if (!BuildSectionOutline(in, o, true)) return false;
    const int first = FirstEdgeValue(o.kind);
    if (first < 0) return true;
    // Checked before the first write, so a list that is too short stays untouched.
    if (in.m_Liniendaten.size() < static_cast<std::size_t>(first) + o.edges.size()) return false;
    for (std::size_t a = 0; a < o.edges.size(); ++a)
        in.m_Liniendaten[static_cast<std::size_t>(first) + a] = o.edges[a];
    return true;
}

namespace {

// The outlines of each kind from the position's names and edge values; false
// when its lists are shorter than the kind needs.
bool BuildRectangle(const RovaInput& in, RovaSectionOutline& o) {
    const std::vector<CDouble>& ev = in.m_Liniendaten;
    if (in.m_Namen.size() < 2 || ev.size() < 4) return false;
    float v[2] = {static_cast<float>(ev[0].GetValue()), static_cast<float>(ev[1].GetValue())};
    // Row-major: the second entry gives height from width, the third width from height. A width of
    // 70 alone gives a height of 1.4 * 70 = 98.
    float m[4] = {Set(in, 0) ? 1.0f : -1.0f, kHeightPerWidth, kWidthPerHeight, Set(in, 1) ? 1.0f : -1.0f};
    RovaEstimateDimensions(v, m, 2, kRectangleDefault);
    o.h = v[0];
    o.b = v[1];
    Rectangle(o);
    return true;
}

bool BuildTBeam(const RovaInput& in, RovaSectionOutline& o, bool withEdgeValues) {
    if (in.m_Namen.size() < kTBeamDimensions || in.m_MassLiniendaten.size() < kTBeamDimensions) return false;
    // The ten edge values matter only to a caller that will store lengths; a plain sketch does
    // without them.
    if (withEdgeValues && in.m_Liniendaten.size() < 10) return false;
    float v[kTBeamDimensions];
    float m[kTBeamDimensions * kTBeamDimensions];
    for (int i = 0; i < kTBeamDimensions; ++i) {
        v[i] = static_cast<float>(in.m_MassLiniendaten[static_cast<std::size_t>(i)].GetValue());
        for (int k = 0; k < i; ++k) {
            m[i * kTBeamDimensions + k] = kTBeamRatios[i][k];
            // The upper triangle is derived here, so kTBeamRatios needs only its lower half, with
            // no zero in it.
            m[k * kTBeamDimensions + i] = 1.0f / kTBeamRatios[i][k];
        }
        m[i * kTBeamDimensions + i] = Set(in, static_cast<std::size_t>(i)) ? 1.0f : -1.0f;
    }
    RovaEstimateDimensions(v, m, kTBeamDimensions, kTBeamDefault);
    for (int i = 0; i < kTBeamDimensions; ++i) o.t[static_cast<std::size_t>(i)] = v[i];
    const auto& t = o.t;
    // A to W are running sums across the width, D and E depths down the left side and the web, G
    // the depth on the right. The ten points below combine them, starting at the web's end and
    // with z = 0 along the plate's straight edge.
    o.A = t[kBpl] + t[kBvl];
    o.B = o.A + t[kBsl];
    o.C = o.B + t[kBs];
    o.F = o.C + t[kBsr];
    o.H = o.F + t[kBvr];
    o.W = o.H + t[kBpr];
    o.D = t[kHpl] + t[kHvl];
    o.E = o.D + t[kHs];
    o.G = t[kHvr] + t[kHpr];
    o.K = std::max(o.D, o.G);
    o.y = {o.C, o.F, o.H, o.W, o.W, 0.0, 0.0, t[kBpl], o.A, o.B};
    o.z = {o.E, o.G, t[kHpr], t[kHpr], 0.0, 0.0, t[kHpl], t[kHpl], o.D, o.E};
    return true;
}

bool BuildCircle(const RovaInput& in, RovaSectionOutline& o) {
    if (in.m_Namen.empty() || in.m_Liniendaten.size() < 21) return false;
    o.r = Set(in, 0) ? 0.5 * in.m_Liniendaten[0].GetValue() : 20.0;
    CirclePoints(o.r, kCirclePoints, kCircleStep, o.y, o.z);
    return true;
}

// Only the outer circle becomes points; the inner one is expressed by the wall thickness.
bool BuildRing(const RovaInput& in, RovaSectionOutline& o) {
    const std::vector<CDouble>& ev = in.m_Liniendaten;
    if (in.m_Namen.size() < 2 || ev.size() < 22) return false;
    const bool outer = Set(in, 0), inner = Set(in, 1);
    if (outer) {
        o.r = 0.5 * ev[0].GetValue();
        // A missing inner diameter gives a wall of a fifth of the radius: outer 100 leads to r =
        // 50 and wall = 10.
        o.wall = inner ? o.r - 0.5 * ev[1].GetValue() : 0.2 * o.r;
    } else if (inner) {
        // The same proportion backwards, as 0.5 / 0.8 = 0.625: inner 80 gives r = 50 and wall = 50
        // - 40 = 10.
        o.r = 0.625 * ev[1].GetValue();
        o.wall = o.r - 0.5 * ev[1].GetValue();
    } else {
        o.r = 20.0;
        o.wall = 4.0;
    }
    CirclePoints(o.r, kCirclePoints, kCircleStep, o.y, o.z);
    return true;
}

}  // namespace

bool BuildSectionOutline(const RovaInput& in, RovaSectionOutline& o, bool withEdgeValues) {
    // Reset first, so nothing from an earlier outline survives, even when building fails.
    o = RovaSectionOutline();
    o.kind = SketchKind(in.m_Querschnitt);
    bool built = false;
    switch (o.kind) {
        case RovaInput::kRechteck:
        case RovaInput::kPlatte: built = BuildRectangle(in, o); break;
        case RovaInput::kPlattenbalken: built = BuildTBeam(in, o, withEdgeValues); break;
        case RovaInput::kKreis: built = BuildCircle(in, o); break;
        case RovaInput::kKreisring: built = BuildRing(in, o); break;
        default: break;
    }
    if (!built) return false;
    MeasureOutline(o);
    return true;
}

namespace {

// Clipping by stepping one coordinate (the "along" axis) through the
// rectangle in hundredths and testing each point against it as a region.
// at(step) gives the point of the line at the along coordinate (hundredths,
// whole) and says whether the other coordinate could be computed.
template <class PointAt>
BOOL ClipByStepping(float width, float height, float margin, int steps, int start, PointAt at, float outX[2],
                    float outY[2]) {
    // The region is the rectangle widened by the margin on all sides, in hundredths because GDI
    // regions take whole coordinates.
    const int m = static_cast<int>(margin * 100.0f);
    const int right = static_cast<int>((width + margin) * 100.0f);
    const int bottom = static_cast<int>((height + margin) * 100.0f);
    const POINT corners[4] = {{-m, -m}, {right, -m}, {right, bottom}, {-m, bottom}};
    CRgn region;
    region.CreatePolygonRgn(corners, 4, WINDING);
    bool entered = false, left = false;
    POINT entry{0, 0}, exit{0, 0};
    for (int i = 0; i < steps && !left; ++i) {
        POINT p{0, 0};
        const bool valid = at(i - start, p);
        const bool inside = valid && region.PtInRegion(p.x, p.y);
        if (!entered && inside) {
            entered = true;
            entry = p;
        } else if (entered && !inside) {
            // The exit is the first point tested outside, so it lies one step beyond the last
            // inside one.
            left = true;
            exit = p;
        }
        // Steps that end inside leave at the last point tested.
        if (entered && !left && i == steps - 1) exit = p;
    }
    region.DeleteObject();
    // The output arrays are left unwritten when no tested point lies inside.
    if (!entered) return FALSE;
    outX[0] = static_cast<float>(entry.x) / 100.0f;
    outY[0] = static_cast<float>(entry.y) / 100.0f;
    outX[1] = static_cast<float>(exit.x) / 100.0f;
    outY[1] = static_cast<float>(exit.y) / 100.0f;
    return TRUE;
}

// A coordinate in whole hundredths, truncated; false for a value that is no
// number or beyond the integers (a line parallel to the stepping).
bool Hundredths(float v, LONG& out) {
    const float h = v * 100.0f;
    // INT_MAX rounds up to 2147483648 as a float, so >= is needed to keep that value out of the
    // cast.
    if (!std::isfinite(h) || h <= static_cast<float>(INT_MIN) || h >= static_cast<float>(INT_MAX)) return false;
    out = static_cast<LONG>(h);
    return true;
}

}  // namespace

// Treats the two points as an endless line, not a segment. With xa == xb the division gives no
// finite y, so no point counts as inside and the result is FALSE; ClipLineToRectY handles such
// lines. For width 10 and margin 1, x runs from -100 to 1099 hundredths.
BOOL ClipLineToRectX(float xa, float ya, float xb, float yb, float width, float height, float margin, float outX[2],
                     float outY[2]) {
    const int steps = static_cast<int>((2.0f * margin + width) * 100.0f);
    const int start = static_cast<int>(margin * 100.0f);
    return ClipByStepping(width, height, margin, steps, start,
                          [&](int x, POINT& p) {
                              p.x = x;
                              const float y = (static_cast<float>(x) / 100.0f - xa) * (yb - ya) / (xb - xa) + ya;
                              return Hundredths(y, p.y);
                          },
                          outX, outY);
}

// The counterpart stepping along y; here it is a line with ya == yb that yields FALSE.
BOOL ClipLineToRectY(float xa, float ya, float xb, float yb, float width, float height, float margin, float outX[2],
                     float outY[2]) {
    const int steps = static_cast<int>((2.0f * margin + height) * 100.0f);
    const int start = static_cast<int>(margin * 100.0f);
    return ClipByStepping(width, height, margin, steps, start,
                          [&](int y, POINT& p) {
                              p.y = y;
                              const float x = (static_cast<float>(y) / 100.0f - ya) * (xb - xa) / (yb - ya) + xa;
                              return Hundredths(x, p.x);
                          },
                          outX, outY);
}

std::vector<RovaSketchBar> RovaSketchBars(const RovaInput& in, const RovaSectionOutline& outline) {
    std::vector<RovaSketchBar> bars;
    RovaKernelSection section;
    if (outline.y.empty() || !RovaBuildKernelSection(in, section) || section.y.empty()) return bars;
    // Kernel (y, z) to outline: y mirrored, both shifted so that the first
    // points meet.
    const double cy = outline.y[0] + section.y[0], cz = outline.z[0] - section.z[0];
    const std::vector<int> edges = RovaKernelEdges(in);
    for (std::size_t row = 0; row < edges.size(); ++row)
        for (const RovaInput::QData::S_Rand& r : in.m_Rand) {
            // kante is compared with the edge number in the list, while the placement is given the
            // row, the position within that list.
            if (r.kante != edges[row]) continue;
            for (const RovaBarPoint& p : RovaPlaceEdgeBars(section, static_cast<int>(row), r))
                bars.push_back({cy - p.y, cz + p.z, r.durchmesser * 0.05});
        }
    return bars;
}
