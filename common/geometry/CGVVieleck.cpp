/*
 * Keeps a polygon as flat pairs of plane-local coordinates and answers point, line, area and
 * centroid questions about it. The corner constructors and Set store the plane and the corners and
 * then run Validate, which cleans the outline and decides m_bValid. The containment, boundary and
 * line queries ask IsEmpty first, whereas GetArea and GetCentre work on the stored corners
 * whatever the flag says. Code that writes to m_Outline directly must call Validate again, because
 * the flag and the counter-clockwise order are established there.
 */
#include "geometry/CGVVieleck.h"

#include <cassert>
#include <cmath>
#include <utility>

CGVVieleck::CGVVieleck() { m_nType = TypeCode; }

CGVVieleck::CGVVieleck(const CGVVieleck& a) : CGVFlaeche() {
    m_nType = TypeCode;
    Set(a);
}

CGVVieleck& CGVVieleck::operator=(const CGVVieleck& a) {
    Set(a);
    return *this;
}

CGVVieleck::CGVVieleck(const CGVEbene& P, const std::vector<CGVDPunkt>& points) {
    m_nType = TypeCode;
    // The slicing copy is needed because SetCorners walks an array of CGVPunkt, and an array of a
    // derived type cannot be stepped through as one of its base.
    const std::vector<CGVPunkt> corners(points.begin(), points.end());
    SetCorners(P, corners.data(), corners.size());
}

CGVVieleck::CGVVieleck(const CGVEbene& P, const std::vector<CGVPunkt>& points) {
    m_nType = TypeCode;
    SetCorners(P, points.data(), points.size());
}

CGVVieleck::CGVVieleck(const CGVEbene& P, const CGVPunkt* points, int count) {
    m_nType = TypeCode;
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge
    // unsigned size.
    SetCorners(P, points, count > 0 ? static_cast<std::size_t>(count) : 0);
}

CGVVieleck::CGVVieleck(const CGVEbene& P, const double* xs, const double* ys, int count) {
    m_nType = TypeCode;
    CGVEbene::Set(P);
    for (int i = 0; i < count; ++i) {
        m_Outline.push_back(xs[i]);
        m_Outline.push_back(ys[i]);
    }
    Validate();
}

CGVVieleck::~CGVVieleck() = default;

void CGVVieleck::SetCorners(const CGVEbene& P, const CGVPunkt* points, std::size_t count) {
    // The plane has to be in place before the loop, since ToLocal measures against it. On a
    // degenerate plane ToLocal fails, and Validate then leaves the area empty.
    CGVEbene::Set(P);
    m_Outline.assign(2 * count, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        CGVPunkt local;
        ToLocal(points[i], local);
        m_Outline[2 * i] = local.m_x;
        m_Outline[2 * i + 1] = local.m_y;
    }
    Validate();
}

void CGVVieleck::Set(const CGVVieleck& a) {
    CGVEbene::Set(a);
    m_Outline = a.m_Outline;
    Validate();
}

int CGVVieleck::GetPointCount() const { return static_cast<int>(m_Outline.size() / 2); }

CGVPunkt CGVVieleck::GetLocalVertex(int i) const {
    assert(i >= 0);
    const int n = GetPointCount();
    if (n == 0)
        return CGVPunkt(0.0, 0.0, 0.0);
    // Index n falls back to corner 0, so loops that build an edge from corners i and i + 1 close
    // the outline without a modulo of their own.
    if (i < 0 || i >= n)
        i = 0;
    return CGVPunkt(m_Outline[2 * i], m_Outline[2 * i + 1], 0.0);
}

CGVPunkt CGVVieleck::GetVertex(int i) const {
    CGVPunkt p = GetLocalVertex(i);
    ToGlobal(p);
    return p;
}

void CGVVieleck::Validate() {
    // The flag drops first, so each early return below leaves the area empty. Corners already
    // erased stay erased even when a later check refuses the outline.
    m_bValid = FALSE;
    if (IsDegenerate() || GetPointCount() <= 2)
        return;

    // Repeated corners, the last one compared with the first.
    for (int i = 0; i < GetPointCount();) {
        const int n = GetPointCount();
        if (GetLocalVertex(i) == GetLocalVertex((i + 1) % n)) {
            m_Outline.erase(m_Outline.begin() + 2 * i, m_Outline.begin() + 2 * i + 2);
            if (GetPointCount() < 3)
                return;
        } else {
            ++i;
        }
    }

    // Edge k runs from corner k - 1 to corner k; edge n closes the outline.
    const int n = GetPointCount();
    auto edge = [this, n](int k) { return CGVGerade(GetLocalVertex(k - 1), GetLocalVertex(k % n)); };
    for (int q = 1; q <= n - 1; ++q) {
        const CGVGerade e1 = edge(q);
        for (int r = q + 1; r <= n; ++r) {
            const CGVGerade e2 = edge(r);
            CGVGerade merged;
            // Edges that merely continue each other merge to the sum of their lengths and pass. An
            // edge of 4 followed by one of 3 straight back merges to 4, which is 3 short of the
            // sum, and is refused. Neighbours are tested here too.
            if (e1.Merge(e2, &merged) && merged.Length() - e1.Length() - e2.Length() < -GEO_EPS)
                return;  // collinear edges overlap
            // Edges 1 and n share corner 0 and are neighbours too.
            const bool neighbours = (r == q + 1) || (q == 1 && r == n);
            CGVPunkt x;
            double t = 0.0;
            if (!neighbours && e1.Intersect(e2, x) && e1.ContainsPoint(x, t, TRUE) && e2.ContainsPoint(x, t, TRUE))
                return;  // edges cross or touch
        }
    }

    const double A = GetArea();
    if (std::fabs(A) <= GEO_EPS)
        return;
    // Reversing the corner pairs flips the sign of the area and also renumbers the corners: 0 1 2
    // 3 becomes 3 2 1 0. Callers cannot rely on the indices they passed in.
    if (A < 0.0) {
        for (int i = 0; i < n / 2; ++i) {
            std::swap(m_Outline[2 * i], m_Outline[2 * (n - 1 - i)]);
            std::swap(m_Outline[2 * i + 1], m_Outline[2 * (n - 1 - i) + 1]);
        }
    }
    m_bValid = TRUE;
}

// Shoelace sum over the edges, with the modulo closing the outline. The unit square from (0, 0)
// counter-clockwise gives terms 0, 1, 1, 0 and so 2 / 2 = 1.
double CGVVieleck::GetArea() const {
    const int n = GetPointCount();
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        sum += m_Outline[2 * i] * m_Outline[2 * j + 1] - m_Outline[2 * j] * m_Outline[2 * i + 1];
    }
    return sum / 2.0;
}

BOOL CGVVieleck::IsEmpty() const { return !m_bValid; }

BOOL CGVVieleck::ContainsPlanePoint(double x, double y) const {
    if (IsEmpty())
        return FALSE;
    const int n = GetPointCount();
    const CGVPunkt P(x, y, 0.0);
    double t = 0.0;
    // Boundary points are settled before the winding count, which puts ties in the lower or left
    // quadrant and could not place them reliably.
    for (int i = 0; i < n; ++i)
        if (CGVGerade(GetLocalVertex(i), GetLocalVertex((i + 1) % n)).ContainsPoint(P, t, TRUE))
            return TRUE;

    // Winding number counted in quarter turns of the corners about P.
    auto quadrant = [x, y](double cx, double cy) {
        if (cy <= y)
            return cx <= x ? 0 : 1;
        return cx > x ? 2 : 3;
    };
    // Starting from the last corner makes the closing edge the first one counted.
    double px = m_Outline[2 * (n - 1)], py = m_Outline[2 * (n - 1) + 1];
    int w = 0;
    for (int i = 0; i < n; ++i) {
        const double cx = m_Outline[2 * i], cy = m_Outline[2 * i + 1];
        const int d = ((quadrant(cx, cy) - quadrant(px, py)) % 4 + 4) % 4;
        if (d == 1) {
            ++w;
        } else if (d == 3) {
            --w;
        } else if (d == 2) {
            // The edge jumps to the opposite quadrant: which way round
            // depends on the side of P on which it crosses P's level.
            if (std::fabs(cy - py) <= GEO_EPS)
                return FALSE;
            const double xi = (cx - px) * (y - py) / (cy - py) + px;
            if (x == xi)
                return TRUE;
            // For P = (0, 0), an edge from (1, -1) to (-1, 2) crosses P's level at xi = 1/3. It
            // passes upward on the right, which is a counter-clockwise half turn, so w grows by 2.
            const bool s1 = xi < x, s2 = py < cy;
            w += (s1 == s2) ? -2 : 2;
        }
        px = cx;
        py = cy;
    }
    return w != 0 && w % 4 == 0;
}

BOOL CGVVieleck::Contains(const CGVPunkt& p) const {
    double u = 0.0, v = 0.0;
    // GetPlaneCoordinates serves here just as the in-plane test. Its u and v count multiples of
    // the plane's axes, not lengths, so the outline test needs the ToLocal coordinates instead.
    if (IsEmpty() || !GetPlaneCoordinates(p, u, v))
        return FALSE;
    CGVPunkt local;
    ToLocal(p, local);
    return ContainsPlanePoint(local.m_x, local.m_y);
}

BOOL CGVVieleck::IsOnBoundary(const CGVPunkt& p, double* param, BOOL) const {
    double u = 0.0, v = 0.0;
    if (IsEmpty() || !GetPlaneCoordinates(p, u, v))
        return FALSE;
    // The first edge that holds p wins, so corner 1 is reported as parameter 1 of edge 0, not as 0
    // of edge 1.
    for (int i = 0; i < GetPointCount(); ++i) {
        double t = 0.0;
        if (CGVGerade(GetVertex(i), GetVertex(i + 1)).ContainsPoint(p, t, TRUE)) {
            if (param)
                *param = t;
            return TRUE;
        }
    }
    return FALSE;
}

int CGVVieleck::IntersectLine(const CGVGerade& g, std::vector<CGVPunkt>& pts) const {
    if (IsEmpty() || g.IsDegenerate())
        return 0;
    pts.clear();
    for (int i = 0; i < GetPointCount(); ++i) {
        const CGVGerade edge(GetVertex(i), GetVertex(i + 1));
        CGVPunkt x;
        double t = 0.0;
        if (edge.Intersect(g, x) && edge.ContainsPoint(x, t, TRUE))
            pts.push_back(x);
    }
    // A line through a corner is found by both edges meeting there. Running j from the back keeps
    // the first hit and lets erase shift only entries already compared.
    for (std::size_t i = 0; i < pts.size(); ++i)
        for (std::size_t j = pts.size(); j-- > i + 1;)
            if (pts[j] == pts[i])
                pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(j));
    return static_cast<int>(pts.size());
}

CGVPunkt CGVVieleck::GetCentre() const {
    const double A = GetArea();
    if (std::fabs(A) <= GEO_EPS)
        return CGVPunkt(0.0, 0.0, 0.0);
    const int n = GetPointCount();
    double cx = 0.0, cy = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const double xi = m_Outline[2 * i], yi = m_Outline[2 * i + 1];
        const double xj = m_Outline[2 * j], yj = m_Outline[2 * j + 1];
        // f is twice the signed area of the triangle formed with the local origin, which weights
        // each edge's share. Dividing by 6A cancels the sign, so the corner order does not matter.
        // For the unit square cx sums to 3, giving 0.5.
        const double f = xi * yj - xj * yi;
        cx += (xi + xj) * f;
        cy += (yi + yj) * f;
    }
    CGVPunkt c(cx / (6.0 * A), cy / (6.0 * A), 0.0);
    ToGlobal(c);
    return c;
}
