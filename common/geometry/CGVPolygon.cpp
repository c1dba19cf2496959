/*
 * Keeps a polyline of straight and circular segments as plane-local vertices with bulges and
 * answers geometric queries about it in global coordinates. GetArc is the hub: it builds an arc
 * object from one stored bulge, and the length, point, point list and extension queries try it
 * first and fall back to the chord when it returns FALSE. The nearest-segment query uses it the
 * other way round, to pass over arcs. The record methods handle the plane first, then the count,
 * then the vertices, so readers and writers must be changed together.
 */
#include "geometry/CGVPolygon.h"

#include "geometry/CGVKreisbogen.h"
#include "geometry/GeoConstants.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>
#include <utility>

namespace {
// Turns a direction from the plane's local frame to global coordinates: the
// rotation part of the local-to-global matrix, without its translation.
CGVPunkt DirectionToGlobal(const CGVMatrix& m, const CGVPunkt& d) {
    return CGVPunkt(m.m_d[0] * d.m_x + m.m_d[1] * d.m_y + m.m_d[2] * d.m_z,
                    m.m_d[4] * d.m_x + m.m_d[5] * d.m_y + m.m_d[6] * d.m_z,
                    m.m_d[8] * d.m_x + m.m_d[9] * d.m_y + m.m_d[10] * d.m_z);
}

// Vertex counts above this are not trusted to preallocate from a record.
constexpr int kReserveLimit = 1 << 16;

// Reads the vertex count and the vertices through the given stream; the
// vertices are replaced only when the whole list was read.
template <typename Stream>
BOOL ReadVertices(Stream in, std::vector<CGVDPunkt>& vertices) {
    // The callers name the stream type explicitly, because deduction would pass an istream by
    // value and it cannot be copied. FILE* is a pointer and selects ReadFile below; std::istream&
    // is not and selects Read.
    int count = 0;
    if (!geo_io::ReadInt32(in, count) || count < 0)
        return FALSE;
    std::vector<CGVDPunkt> read;
    // A count of 1,000,000 reserves room for 65,536 vertices and push_back grows the rest as they
    // arrive, so a false count in a short record does not cause a huge allocation first.
    read.reserve(static_cast<std::size_t>(std::min(count, kReserveLimit)));
    for (int i = 0; i < count; ++i) {
        CGVDPunkt v;
        BOOL ok = FALSE;
        if constexpr (std::is_pointer_v<Stream>)
            ok = v.ReadFile(in);
        else
            ok = v.Read(in);
        if (!ok)
            return FALSE;
        read.push_back(v);
    }
    vertices = std::move(read);
    return TRUE;
}
}  // namespace

CGVPolygon::CGVPolygon() { m_nType = TypeCode; }

CGVPolygon::CGVPolygon(const CGVEbene& P) : CGVEbene(P) { m_nType = TypeCode; }

CGVPolygon::CGVPolygon(const CGVPunkt& p1, const CGVPunkt& p2, const CGVPunkt& p3) : CGVEbene(p1, p2, p3) {
    m_nType = TypeCode;
}

CGVPolygon::CGVPolygon(const CGVPunkt& origin, const CGVVektor& u, const CGVVektor& v) : CGVEbene(origin, u, v) {
    m_nType = TypeCode;
}

// The code passed in goes to the plane constructor alone; the object's own type is still 7.
CGVPolygon::CGVPolygon(int code, const CGVPunkt& origin) : CGVEbene(code, origin) { m_nType = TypeCode; }

CGVPolygon::CGVPolygon(const CGVPolygon& p) : CGVEbene(p), m_Vertices(p.m_Vertices) { m_nType = TypeCode; }

CGVPolygon& CGVPolygon::operator=(const CGVPolygon& p) {
    Set(p);
    return *this;
}

CGVPolygon::~CGVPolygon() = default;

// The plane is read before the vertex list, so a refused list leaves the polygon with the new
// plane and its old vertices.
BOOL CGVPolygon::ReadFile(FILE* file) { return CGVEbene::ReadFile(file) && ReadVertices<FILE*>(file, m_Vertices); }

BOOL CGVPolygon::Read(std::istream& in) { return CGVEbene::Read(in) && ReadVertices<std::istream&>(in, m_Vertices); }

// A failure part way returns FALSE with the earlier part of the record already written.
BOOL CGVPolygon::WriteFile(FILE* file) const {
    if (!CGVEbene::WriteFile(file) || !geo_io::WriteInt32(file, GetVertexCount()))
        return FALSE;
    for (const CGVDPunkt& v : m_Vertices)
        if (!v.WriteFile(file))
            return FALSE;
    return TRUE;
}

BOOL CGVPolygon::Write(std::ostream& out) const {
    if (!CGVEbene::Write(out) || !geo_io::WriteInt32(out, GetVertexCount()))
        return FALSE;
    for (const CGVDPunkt& v : m_Vertices)
        if (!v.Write(out))
            return FALSE;
    return TRUE;
}

void CGVPolygon::Set(const CGVPolygon& p) {
    CGVEbene::Set(p);
    m_Vertices = p.m_Vertices;
}

int CGVPolygon::GetVertexCount() const { return static_cast<int>(m_Vertices.size()); }

// An empty polygon gives -1 and a single vertex 0; in both cases IsSegmentIndex refuses every
// index and the segment loops do not run.
int CGVPolygon::GetSegmentCount() const { return GetVertexCount() - 1; }

bool CGVPolygon::IsSegmentIndex(int i) const { return i >= 0 && i < GetSegmentCount(); }

// Reads vertices i and i + 1 without a check, so callers must test IsSegmentIndex first.
CGVGerade CGVPolygon::LocalChord(int i) const {
    return CGVGerade(CGVPunkt(m_Vertices[i]), CGVPunkt(m_Vertices[i + 1]));
}

// Works out centre and radius in local coordinates, then builds the arc in global ones. After a
// late failure a may already hold the full circle, so it is valid only on TRUE.
BOOL CGVPolygon::GetArc(int i, CGVKreisbogen& a) const {
    if (!IsSegmentIndex(i))
        return FALSE;
    const double b = m_Vertices[i].m_dValue;
    if (std::fabs(b) <= GEO_EPS)
        return FALSE;
    const CGVGerade chord = LocalChord(i);
    const double h = chord.Length() / 2.0;
    // The sagitta stands on the chord's midpoint, |b|·h long, to the right
    // of the chord for b > 0.
    CGVGerade sagitta;
    if (!chord.PerpendicularAt(0.5, -b * h, sagitta, g_GeoPlaneXY))
        return FALSE;
    const double s = sagitta.Length();
    // From R² = h² + (R - s)². With a chord of 4 and a bulge of 0.5, h = 2, s = 1 and R = (4 + 1)
    // / 2 = 2.5; the angle is 4·atan(0.5), about 106.3°.
    const double R = (h * h / s + s) / 2.0;
    CGVVektor towardChord(sagitta.GetOrigin() - sagitta.GetEnd());
    towardChord.SetLength(R);
    // Going back from the arc's tip by R, not from the chord, also fits arcs above a half turn,
    // where s exceeds R and the centre lies between chord and tip.
    CGVPunkt c = sagitta.GetEnd() + towardChord;
    if (!ToGlobal(c))
        return FALSE;
    // The centre is already global, so the axes are added to it as pure directions; converting
    // them as points would add the plane's origin a second time.
    const CGVPunkt chordDir = DirectionToGlobal(m_ToGlobal, chord.m_Direction);
    const CGVPunkt sagittaDir = DirectionToGlobal(m_ToGlobal, sagitta.m_Direction);
    // The full circle comes first so that both end vertices can be located on it, whatever their
    // angles; the real start and sweep are set afterwards.
    a.Set(c, c + chordDir, c + sagittaDir, R, 0.0, 2.0 * std::numbers::pi);
    CGVPunkt start(m_Vertices[i + 1]), end(m_Vertices[i]);
    ToGlobal(start);
    ToGlobal(end);
    double aStart = 0.0, aEnd = 0.0;
    if (!a.IsOnBoundary(start, &aStart, FALSE) || !a.IsOnBoundary(end, &aEnd, FALSE))
        return FALSE;
    // The arc runs counter-clockwise about its own normal from vertex i + 1
    // through the sagitta's tip to vertex i.
    a.SetArc(R, aStart, aEnd - aStart);
    return TRUE;
}

// Changes the bulge of vertex i alone. For a chord of 8 and r = 5, h = 4, f = 3 and the bulge is
// (5 - 3) / 4 = 0.5, stored as -0.5 because r is positive.
BOOL CGVPolygon::SetArcByRadius(int i, double r) {
    if (!IsSegmentIndex(i) || std::fabs(r) <= GEO_EPS)
        return FALSE;
    const CGVGerade chord = LocalChord(i);
    if (chord.IsDegenerate())
        return FALSE;
    const double h = chord.Length() / 2.0;
    // f is the distance from centre to chord; the test keeps the root's argument from going
    // negative.
    const double f = std::fabs(r) - h > 0.0 ? std::sqrt(r * r - h * h) : 0.0;
    const double bulge = (std::fabs(r) - f) / h;
    m_Vertices[i].m_dValue = r >= 0.0 ? -bulge : bulge;
    return TRUE;
}

int CGVPolygon::GetSegmentType(int i) const {
    if (!IsSegmentIndex(i) || LocalChord(i).IsDegenerate())
        return 0;
    // The same threshold as in GetArc, so both agree on which segments count as curved.
    return std::fabs(m_Vertices[i].m_dValue) > GEO_EPS ? CGVKreisbogen::TypeCode : CGVGerade::TypeCode;
}

double CGVPolygon::GetSegmentLength(int i) const {
    if (!IsSegmentIndex(i))
        return 0.0;
    CGVKreisbogen a;
    if (GetArc(i, a))
        return a.m_dRadius * a.m_dSweep;
    return LocalChord(i).Length();
}

BOOL CGVPolygon::GetPointOnSegment(int i, double f, CGVPunkt& p) const {
    if (!IsSegmentIndex(i))
        return FALSE;
    CGVKreisbogen a;
    if (GetArc(i, a)) {
        CGVPunkt first(m_Vertices[i]);
        ToGlobal(first);
        // GetArc runs from vertex i + 1 back to vertex i, so the fraction is mirrored when the arc
        // does not start at vertex i: f = 0.25 becomes 0.75 of the sweep.
        p = a.PointAtAngle(a.GetStartPoint() != first ? (1.0 - f) * a.m_dSweep : f * a.m_dSweep);
        return TRUE;
    }
    p = LocalChord(i).PointAt(f);
    ToGlobal(p);
    return TRUE;
}

// Points already in pts stay in place. A line followed by an arc that yields 5 points appends 2 +
// 5 - 1 = 6, since the shared vertex is listed once.
int CGVPolygon::GetPointList(std::vector<CGVPunkt>& pts, int n) const {
    if (IsDegenerate() || GetVertexCount() < 2)
        return 0;
    int count = 0;
    CGVPunkt prev(m_Vertices[0]);
    ToGlobal(prev);
    for (int i = 1; i < GetVertexCount(); ++i) {
        CGVPunkt cur(m_Vertices[i]);
        ToGlobal(cur);
        CGVKreisbogen a;
        if (!GetArc(i - 1, a)) {
            if (count == 0) {
                pts.push_back(prev);
                count = 1;
            }
            pts.push_back(cur);
            ++count;
        } else {
            const std::size_t first = pts.size();
            const int k = a.AppendPoints(pts, n);
            if (k > 0) {
                // Arcs run from vertex i + 1 back to vertex i: turn them
                // round so that the list follows the polyline.
                if (pts[first] != prev)
                    std::reverse(pts.begin() + static_cast<std::ptrdiff_t>(first), pts.end());
                int added = k;
                if (count > 0) {
                    // Must follow the reversal: only then is the first new point the vertex that
                    // the previous segment has already added.
                    pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(first));
                    --added;
                }
                count += added;
            }
        }
        prev = cur;
    }
    return count;
}

BOOL CGVPolygon::GetNearestSegment(const CGVPunkt& p, CGVGerade& s) const {
    if (IsDegenerate() || GetVertexCount() < 2)
        return FALSE;
    // A segment of zero length marks that nothing has been found yet; best has no meaning until s
    // is replaced.
    s.Set(g_GeoOrigin, g_GeoOrigin);
    double best = 0.0;
    for (int i = 0; i < GetSegmentCount(); ++i) {
        CGVKreisbogen a;
        if (GetArc(i, a))
            continue;
        CGVPunkt p1(m_Vertices[i]), p2(m_Vertices[i + 1]);
        ToGlobal(p1);
        ToGlobal(p2);
        const CGVGerade chord(p1, p2);
        CGVPunkt foot;
        double d = 0.0, t = 0.0;
        // A foot beyond the chord's ends does not count, so a point facing just a corner can end
        // with FALSE.
        if (!chord.FootPoint(p, foot, &d) || !chord.ContainsPoint(foot, t, TRUE))
            continue;
        if (s.IsDegenerate() || best > std::fabs(d)) {
            s = chord;
            best = std::fabs(d);
        }
    }
    return !s.IsDegenerate();
}

BOOL CGVPolygon::Extend(const CGVGerade& g, BOOL atEnd, CGVGerade& h) const {
    if (IsDegenerate() || GetVertexCount() < 2 || g.IsDegenerate())
        return FALSE;
    // h is reset before g is used, so the two must not be the same object. Its zero length then
    // means that no extension has been found.
    h.Set(g_GeoOrigin, g_GeoOrigin);
    for (int i = 0; i < GetSegmentCount(); ++i) {
        CGVGerade candidate;
        BOOL found = FALSE;
        CGVKreisbogen a;
        if (GetArc(i, a)) {
            found = a.Extend(g, atEnd, candidate);
        } else {
            CGVPunkt p1(m_Vertices[i]), p2(m_Vertices[i + 1]);
            ToGlobal(p1);
            ToGlobal(p2);
            found = CGVGerade(p1, p2).Extend(g, atEnd, candidate, TRUE);
        }
        // The strict comparison keeps the earlier segment when two extensions are equally long.
        if (found && (h.IsDegenerate() || candidate.Length() < h.Length()))
            h = candidate;
    }
    return !h.IsDegenerate();
}
