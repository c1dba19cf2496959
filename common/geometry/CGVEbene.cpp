/*
 * Keeps a plane as origin, U and V and derives from them a pair of matrices for an orthonormal
 * local frame. The setters, the reads and Transform all end in ComputeFrame, so code that writes
 * the three public vectors directly must see to the matrices itself. Distances and projections
 * work in local coordinates, where the plane is z = 0; intersections are solved from U and V as
 * stored. Most queries refuse a degenerate plane first, because its matrices are only the
 * identity.
 */
#include "geometry/CGVEbene.h"

#include <cmath>
#include <numbers>

CGVEbene::CGVEbene() { m_nType = TypeCode; }

CGVEbene::CGVEbene(const CGVEbene& P) : CGVGeoObjekt(P) {
    m_nType = TypeCode;
    // The base copies nothing, and the matrices are recomputed from the three vectors, not copied.
    Set(P);
}

CGVEbene& CGVEbene::operator=(const CGVEbene& P) {
    Set(P);
    return *this;
}

CGVEbene::CGVEbene(const CGVPunkt& p1, const CGVPunkt& p2, const CGVPunkt& p3) {
    m_nType = TypeCode;
    SetThroughPoints(p1, p2, p3);
}

CGVEbene::CGVEbene(const CGVPunkt& origin, const CGVVektor& u, const CGVVektor& v) {
    m_nType = TypeCode;
    Set(origin, u, v);
}

CGVEbene::CGVEbene(int code, const CGVPunkt& origin) {
    m_nType = TypeCode;
    SetCoordinatePlane(code, origin);
}

CGVEbene::~CGVEbene() = default;

BOOL CGVEbene::ReadFile(FILE* file) {
    const BOOL ok = m_Origin.ReadFile(file) && m_U.ReadFile(file) && m_V.ReadFile(file);
    // Runs after a short read too, so that the matrices fit whatever mixture of old and new
    // vectors is left. The result speaks of the transfer alone: a complete record of a degenerate
    // plane still gives TRUE.
    ComputeFrame();
    return ok;
}

BOOL CGVEbene::Read(std::istream& in) {
    const BOOL ok = m_Origin.Read(in) && m_U.Read(in) && m_V.Read(in);
    ComputeFrame();
    return ok;
}

BOOL CGVEbene::WriteFile(FILE* file) const {
    return m_Origin.WriteFile(file) && m_U.WriteFile(file) && m_V.WriteFile(file);
}

BOOL CGVEbene::Write(std::ostream& out) const { return m_Origin.Write(out) && m_U.Write(out) && m_V.Write(out); }

void CGVEbene::Set(const CGVEbene& P) { Set(P.m_Origin, P.m_U, P.m_V); }

// The fields are overwritten while the points are still being read, so the arguments must not
// refer to this plane's own U or V. On FALSE the new vectors stay in place.
BOOL CGVEbene::SetThroughPoints(const CGVPunkt& p1, const CGVPunkt& p2, const CGVPunkt& p3) {
    m_Origin.Set(p1);
    m_U.Set(p2 - p1);
    m_V.Set(p3 - p1);
    return ComputeFrame();
}

void CGVEbene::Set(const CGVPunkt& origin, const CGVPunkt& u, const CGVPunkt& v) {
    m_Origin.Set(origin);
    m_U.Set(u);
    m_V.Set(v);
    ComputeFrame();
}

// The order of the two axes fixes the normal: Z × X is +Y, while X × Z would be -Y and turn the
// sign of GetDistance.
void CGVEbene::SetCoordinatePlane(int code, const CGVPunkt& origin) {
    switch (code) {
    case 0:
        Set(origin, CGVPunkt(1, 0, 0), CGVPunkt(0, 1, 0));
        break;
    case 1:
        Set(origin, CGVPunkt(0, 0, 1), CGVPunkt(1, 0, 0));
        break;
    default:
        Set(origin, CGVPunkt(0, 1, 0), CGVPunkt(0, 0, 1));
        break;
    }
}

BOOL CGVEbene::ComputeFrame() {
    m_ToGlobal.SetIdentity();
    m_ToLocal.SetIdentity();
    if (IsDegenerate())
        return FALSE;
    const CGVVektor n = m_U.Cross(m_V);
    // (U×V)×U is the part of V at right angles to U, scaled by |U|². With U = (2,0,0) and V =
    // (1,1,0), n is (0,0,2) and w is (0,4,0), so the local y axis becomes (0,1,0) although V is
    // oblique.
    const CGVVektor w = n.Cross(m_U);
    const double lu = m_U.Length(), ln = n.Length(), lw = w.Length();
    // Guards the three divisions below in case a product still comes out as exactly zero.
    if (lu == 0.0 || ln == 0.0 || lw == 0.0)
        return FALSE;
    // Columns e1 = U/|U|, e2 = ((U×V)×U)/|..|, n = (U×V)/|U×V|, origin: the
    // direction cosines of the local axes against the global ones.
    const CGVPunkt e1 = m_U * (1.0 / lu), e2 = w * (1.0 / lw), e3 = n * (1.0 / ln);
    const CGVPunkt* columns[4] = {&e1, &e2, &e3, &m_Origin};
    // c is the column and each row takes four elements, so the origin lands in elements 3, 7 and
    // 11. The loop writes only elements 0 to 11.
    for (int c = 0; c < 4; ++c) {
        m_ToGlobal.m_d[c] = columns[c]->m_x;
        m_ToGlobal.m_d[4 + c] = columns[c]->m_y;
        m_ToGlobal.m_d[8 + c] = columns[c]->m_z;
    }
    return m_ToGlobal.Invert(m_ToLocal);
}

BOOL CGVEbene::IsDegenerate() const {
    double k = 0.0;
    return m_U.IsZero() || m_V.IsZero() || m_U.IsParallel(m_V, k);
}

BOOL CGVEbene::ToLocal(const CGVPunkt& p, CGVPunkt& l) const {
    if (IsDegenerate())
        return FALSE;
    l.Set(m_ToLocal.Transform(p));
    return TRUE;
}

// The copy keeps the input apart from the target, which are the same object here.
BOOL CGVEbene::ToLocal(CGVPunkt& p) const { return ToLocal(CGVPunkt(p), p); }

BOOL CGVEbene::ToGlobal(const CGVPunkt& l, CGVPunkt& p) const {
    if (IsDegenerate())
        return FALSE;
    p.Set(m_ToGlobal.Transform(l));
    return TRUE;
}

BOOL CGVEbene::ToGlobal(CGVPunkt& l) const { return ToGlobal(CGVPunkt(l), l); }

// u and v count in multiples of U and V, not in lengths: with U = (2,0,0), u = 1.5 moves 3 along
// x. Local coordinates would move 1.5.
CGVPunkt CGVEbene::PlanePoint(double u, double v) const {
    return CGVPunkt(m_Origin) + CGVPunkt(m_U) * u + CGVPunkt(m_V) * v;
}

BOOL CGVEbene::GetPlaneCoordinates(const CGVPunkt& p, double& u, double& v) const {
    if (IsDegenerate())
        return FALSE;
    // Walks from the origin along U and from p back along V; the lines meet at origin + u·U = p -
    // v·V. For U = (2,0,0), V = (0,4,0) and p = (3,2,0) at origin zero they meet at (3,0,0),
    // giving u = 1.5 and v = 0.5. From a point off the plane they cannot meet.
    const CGVGerade a(m_Origin, m_U);
    const CGVGerade b(p, m_V * -1.0);
    CGVPunkt x;
    if (!a.Intersect(b, x))
        return FALSE;
    double tu = 0.0, tv = 0.0;
    if (!a.IntersectParam(b, tu) || !b.IntersectParam(a, tv))
        return FALSE;
    u = tu;
    v = tv;
    return TRUE;
}

BOOL CGVEbene::GetDistance(const CGVPunkt& p, double& d) const {
    CGVPunkt l;
    if (!ToLocal(p, l))
        return FALSE;
    d = l.m_z;
    return TRUE;
}

BOOL CGVEbene::IntersectLine(const CGVGerade& g, CGVPunkt& x) const {
    if (IsDegenerate() || g.IsDegenerate())
        return FALSE;
    const CGVPunkt mu = m_U * -1.0, mv = m_V * -1.0;
    // Cramer's rule for g.origin + t·d = origin + u·U + v·V, solved for t alone. D is zero when d
    // runs parallel to the plane. In the XY plane, a line from (1,1,5) along (0,0,-1) gives t = 5
    // and x = (1,1,0).
    const double D = Determinant(g.m_Direction, mu, mv);
    if (std::fabs(D) <= GEO_EPS)
        return FALSE;
    const double t = Determinant(m_Origin - g.m_Origin, mu, mv) / D;
    x = g.PointAt(t);
    return TRUE;
}

BOOL CGVEbene::GetDistanceToLine(const CGVGerade& g, double& d) const {
    if (IsDegenerate() || g.IsDegenerate())
        return FALSE;
    CGVPunkt x;
    if (IntersectLine(g, x)) {
        d = 0.0;
        return TRUE;
    }
    // The line is parallel here, so its origin stands for all its points. The distance keeps its
    // sign.
    return GetDistance(g.m_Origin, d);
}

BOOL CGVEbene::ProjectLine(const CGVGerade& g, CGVGerade& h) const {
    if (g.IsDegenerate() || IsDegenerate())
        return FALSE;
    CGVPunkt a, b;
    ToLocal(g.GetOrigin(), a);
    ToLocal(g.GetEnd(), b);
    a.m_z = 0.0;
    b.m_z = 0.0;
    ToGlobal(a);
    ToGlobal(b);
    h.SetThrough(a, b);
    return !h.IsDegenerate();
}

BOOL CGVEbene::ProjectAndMergeLines(std::vector<CGVGerade>& lines) const {
    if (IsDegenerate())
        return FALSE;
    for (CGVGerade& line : lines) {
        // A line along the normal shrinks to a point; the separate target leaves such a line as it
        // was.
        CGVGerade projected;
        if (ProjectLine(line, projected))
            line = projected;
    }
    std::size_t p = 0;
    while (p + 1 < lines.size()) {
        bool merged = false;
        for (std::size_t q = p + 1; q < lines.size(); ++q) {
            const CGVGerade& a = lines[p];
            const CGVGerade& b = lines[q];
            CGVGerade m;
            // Overlapping or touching: the cover is no longer than both.
            if (a.Merge(b, &m) && m.Length() - (a.Length() + b.Length()) <= GEO_EPS) {
                // a and b refer into the vector, so m is finished before anything in it changes.
                // The search then starts again at p + 1, as the longer segment may reach lines
                // passed over before: of 0-1, 2-3 and 1-2 the first takes in 1-2, then 2-3.
                lines[p] = m;
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(q));
                merged = true;
                break;
            }
        }
        if (!merged)
            ++p;
    }
    return TRUE;
}

BOOL CGVEbene::PerpendicularFrom(const CGVPunkt& p, CGVGerade& h) const {
    if (IsDegenerate())
        return FALSE;
    CGVPunkt f;
    if (!IntersectLine(CGVGerade(p, m_U.Cross(m_V)), f))
        return FALSE;
    h.SetThrough(p, f);
    return TRUE;
}

BOOL CGVEbene::NormalAt(double u, double v, CGVGerade& h) const {
    if (IsDegenerate())
        return FALSE;
    h.Set(PlanePoint(u, v), m_U.Cross(m_V));
    return TRUE;
}

BOOL CGVEbene::GetOutline(std::vector<CGVGerade>& edges) const {
    const CGVPunkt o = m_Origin, u = o + m_U, v = o + m_V, uv = u + m_V;
    edges.clear();
    edges.emplace_back(o, u);
    edges.emplace_back(o, v);
    edges.emplace_back(u, uv);
    edges.emplace_back(v, uv);
    return TRUE;
}

BOOL CGVEbene::CutWithPlane(const CGVEbene& P, CGVGerade& h) const {
    std::vector<CGVGerade> edges;
    GetOutline(edges);
    std::vector<CGVPunkt> hits;
    std::vector<const CGVGerade*> hitEdges;
    for (const CGVGerade& edge : edges) {
        CGVPunkt x;
        // The edges count as endless lines here, so a hit may lie outside the parallelogram.
        if (P.IntersectLine(edge, x)) {
            hits.push_back(x);
            hitEdges.push_back(&edge);
        }
    }
    if (hits.size() < 2)
        return FALSE;
    if (hits.size() == 4) {
        std::vector<CGVPunkt> onEdge;
        for (std::size_t i = 0; i < hits.size(); ++i)
            if (hits[i].IsOnSegment(*hitEdges[i]))
                onEdge.push_back(hits[i]);
        // For the unit square cut by x + y = 1.5 the hits (1.5,0) and (0,1.5) drop out, leaving
        // (1,0.5) and (0.5,1). With any other number on the edges, the first two hits give the
        // line.
        if (onEdge.size() == 2)
            hits = onEdge;
    }
    h.SetThrough(hits[0], hits[1]);
    return TRUE;
}

BOOL CGVEbene::IntersectPlane(const CGVEbene& P, CGVGerade& h) const {
    if (IsDegenerate() || P.IsDegenerate())
        return FALSE;
    // Moves P's two axes to this plane's origin. If both ends lie in this plane, the planes are
    // parallel and have no meeting direction.
    const CGVPunkt a = m_Origin + P.m_U, b = m_Origin + P.m_V;
    double u = 0.0, v = 0.0;
    if (GetPlaneCoordinates(a, u, v) && GetPlaneCoordinates(b, u, v))
        return FALSE;
    const CGVGerade L(a, b);
    CGVPunkt x;
    if (IntersectLine(L, x)) {
        h.SetThrough(m_Origin, x);
        return TRUE;
    }
    return ProjectLine(L, h);
}

BOOL CGVEbene::GetAngle(const CGVEbene& P, double& a) const {
    if (IsDegenerate() || P.IsDegenerate())
        return FALSE;
    const CGVVektor n1 = m_U.Cross(m_V), n2 = P.m_U.Cross(P.m_V);
    double alpha = 0.0;
    const double half = std::numbers::pi / 2.0;
    if (!n1.GetAngle(n2, alpha))
        a = 0.0;
    else if (alpha - half >= GEO_EPS)
        a = alpha - half;
    else if (alpha > 0.0)
        a = alpha + half;
    else
        a = -half;
    return TRUE;
}

BOOL CGVEbene::GetAngle(const CGVGerade& g, double& a) const {
    if (IsDegenerate() || g.IsDegenerate())
        return FALSE;
    CGVPunkt x;
    if (!IntersectLine(g, x)) {
        a = 0.0;
        return TRUE;
    }
    double d = 0.0;
    // One direction vector beyond the piercing point, the distance is |d|·sin of the angle:
    // (1,0,1) against the XY plane gives 1/√2, hence π/4.
    GetDistance(x + g.m_Direction, d);
    // Rounding may put |d| a hair above the direction's length.
    a = std::asin(std::min(1.0, std::fabs(d) / g.Length()));
    return TRUE;
}

BOOL CGVEbene::MissesSegment(const CGVPunkt& p1, const CGVPunkt& p2) const {
    CGVPunkt x;
    if (!IntersectLine(CGVGerade(p1, p2), x))
        return TRUE;
    return !x.IsOnSegment(p1, p2);
}

void CGVEbene::Rotate(double ax, double ay, double az) {
    CGVMatrix M;
    M.Rotate(ax, ay, az);
    Transform(M);
}

void CGVEbene::Scale(double sx, double sy, double sz) {
    CGVMatrix M;
    M.Scale(sx, sy, sz);
    Transform(M);
}

void CGVEbene::Translate(double tx, double ty, double tz) {
    CGVMatrix M;
    M.Translate(tx, ty, tz);
    Transform(M);
}

void CGVEbene::Translate(const CGVPunkt& t) { Translate(t.m_x, t.m_y, t.m_z); }

BOOL CGVEbene::Transform(const CGVMatrix& M) {
    // Maps the three points rather than the vectors, so that a translation reaches the origin but
    // cancels out of U and V. All are computed before the plane changes.
    const CGVPunkt qv = M.Transform(m_Origin + m_V);
    const CGVPunkt qu = M.Transform(m_Origin + m_U);
    const CGVPunkt qo = M.Transform(m_Origin);
    return SetThroughPoints(qo, qu, qv);
}
