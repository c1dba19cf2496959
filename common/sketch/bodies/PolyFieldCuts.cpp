// Cuts of polygon bodies: faces split into the 3D control's triangles, each
// triangle clipped against a plane, the open cut closed by cap faces chained
// from the face edges that lie in the plane, and cuts by the face planes of
// another body.
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "graphscene/Canvas3D.h"
#include "sketch/bodies/CPolyField.h"
#include "helpers/PointTransforms.h"
#include "helpers/Trigonometry.h"
#include "helpers/XYGeometry.h"

namespace {

// Above this many faces a cut by another body removes repeated faces.
constexpr int kDuplicateCheckFaces = 150;
// Tolerance of an edge meeting the cut line.
constexpr double kCutLineTolerance = 1e-4;
// Segment ends match when they agree at this many decimals.
constexpr int kSegmentDecimals = 3;

// Each coordinate of b differs from a's by less than a's tolerance.
bool Coincide(const XYZ& a, const XYZ& b) {
    return std::fabs(b.x - a.x) < a.eps && std::fabs(b.y - a.y) < a.eps && std::fabs(b.z - a.z) < a.eps;
}

bool SameEnd(const XYZ& a, const XYZ& b) {
    return IsEqualRounded(a.x, b.x, kSegmentDecimals) && IsEqualRounded(a.y, b.y, kSegmentDecimals) &&
           IsEqualRounded(a.z, b.z, kSegmentDecimals);
}

struct Segment {
    XYZ a;
    XYZ b;
};

// The triangulation of one face as float triples: through the field's view,
// or, when the view answers with none (a window wrapper never created as a
// window answers nothing), through a scene canvas of its own.
class Triangulator {
public:
    explicit Triangulator(graph3d::Canvas* view) : m_view(view) {}

    std::vector<float> Triangles(const std::vector<float>& polygon, LONG n) {
        graph3d::Canvas* through = m_view;
        LONG k = through ? through->TriangulatePolygon(n, polygon.data()) : 0;
        if (k <= 0) {
            through = &m_own;
            k = m_own.TriangulatePolygon(n, polygon.data());
        }
        std::vector<float> buffer(k > 0 ? static_cast<std::size_t>(k) : 0u);
        if (k > 0) through->GetTriangulation(buffer.data());
        return buffer;
    }

private:
    graph3d::Canvas* m_view;
    graph3d::SceneCanvas m_own;
};

}  // namespace

int CPolyField::Triangulate() {
    Triangulator triangulator(m_pView);
    XYZVectorVector triangles;
    for (XYZVector face : m_Polygons) {
        // Coincident neighbours go, a last point repeating the first included.
        for (std::size_t i = 0; i < face.size();) {
            const std::size_t next = (i + 1) % face.size();
            if (Coincide(face[i], face[next]))
                face.erase(face.begin() + static_cast<std::ptrdiff_t>(next));
            else
                ++i;
        }
        std::vector<float> floats;
        const int n = XYZVectorToFloatArray(face, floats);
        if (n < 3) continue;
        XYZVector points;
        const int m = FloatArrayToXYZVector(triangulator.Triangles(floats, n), points);
        // Whole triangles only: a group of one or two points over is no triangle.
        for (int h = 0; h + 2 < m; h += 3)
            triangles.push_back(MakeXYZVector4(points[h], points[h + 1], points[h + 2], points[h]));
    }
    m_Polygons = std::move(triangles);
    m_bTriangulated = true;
    return GetPolygonCount();
}

void CPolyField::RemoveCollinearPoints(XYZVector& points) {
    const std::size_t n = points.size();
    if (n < 3) return;
    std::vector<bool> marked(n, false);
    std::size_t prev = 0, c = 1, next = 2;
    for (std::size_t round = 0; round < n; ++round) {
        const CGVGerade line = GeradeFromXYZ(points[prev], points[next]);
        if (PunktFromXYZ(points[c]).IsOnSegment(line))
            marked[c] = true;
        else
            prev = c;
        c = (c + 1) % n;
        next = (c + 1) % n;
    }
    for (std::size_t i = n; i-- > 0;)
        if (marked[i]) points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
}

XYZVector CPolyField::ClipTriangle(CGVEbene triangle, CGVEbene plane, CutSide side) {
    CGVPunkt a = triangle.m_Origin;
    CGVPunkt b = triangle.m_Origin + triangle.m_U;
    CGVPunkt c = triangle.m_Origin + triangle.m_V;
    const CGVPunkt r(side.x, side.y, side.z);
    const auto inside = [&](const CGVPunkt& x) { return (plane.MissesSegment(x, r) != FALSE) == side.keep; };
    const bool insideA = inside(a), insideB = inside(b), insideC = inside(c);
    // The result starts at a kept corner; only the points change places.
    if (!insideA) {
        if (insideB)
            SwapPunkte(a, b);
        else if (insideC)
            SwapPunkte(a, c);
        else
            return {};
    }
    const CGVGerade ab(a, b), ac(a, c), bc(b, c);
    CGVGerade cut;
    const bool haveCut = triangle.CutWithPlane(plane, cut) != FALSE;
    const auto crossing = [&](const CGVGerade& edge, CGVPunkt& x) {
        return haveCut && edge.Intersect(cut, x, kCutLineTolerance) && x.IsOnSegment(edge);
    };
    CGVPunkt xab, xac, xbc;
    const bool countsAB = crossing(ab, xab), countsAC = crossing(ac, xac), countsBC = crossing(bc, xbc);
    XYZVector out{XYZFromPunkt(a)};
    out.push_back(XYZFromPunkt(countsAB ? xab : b));
    if (countsBC) out.push_back(XYZFromPunkt(xbc));
    out.push_back(XYZFromPunkt(countsAC ? xac : c));
    return out;
}

XYZVectorVector CPolyField::GetSectionOutlines(CGVEbene plane) {
    const auto inPlane = [&](const XYZ& p) {
        double u = 0.0, v = 0.0;
        return plane.GetPlaneCoordinates(PunktFromXYZ(p), u, v) != FALSE;
    };
    std::vector<Segment> segments;
    for (const XYZVector& face : m_Polygons)
        for (std::size_t i = 0; i < face.size(); ++i) {
            const XYZ& a = face[i];
            const XYZ& b = face[(i + 1) % face.size()];
            if (inPlane(a) && inPlane(b)) segments.push_back(Segment{a, b});
        }

    XYZVectorVector outlines;
    while (segments.size() >= 2) {
        const std::size_t count = segments.size();
        XYZVector outline{segments[0].a};
        XYZ end = segments[0].b;
        std::vector<int> used{0};
        std::size_t current = 0, idx = 0;
        for (std::size_t round = 0; round < count; ++round) {
            for (std::size_t step = 0; step < count; ++step) {
                idx = (idx + 1) % count;
                if (idx == current) continue;
                const bool atA = SameEnd(segments[idx].a, end), atB = SameEnd(segments[idx].b, end);
                if (!atA && !atB) continue;
                current = idx;
                used.push_back(static_cast<int>(idx));
                outline.push_back(end);
                end = atA && !atB ? segments[idx].b : segments[idx].a;  // both ends matching: a
                break;
            }
        }
        RemoveDuplicateInts(&used);
        SortInts(&used, false);
        for (int i : used) segments.erase(segments.begin() + i);
        RemoveDuplicatePoints(&outline);
        RemoveCollinearPoints(outline);
        outlines.push_back(std::move(outline));
    }
    return outlines;
}

void CPolyField::CutByPlane(CGVEbene plane, CutSide side, bool addCaps) {
    if (!m_bTriangulated) Triangulate();
    XYZVectorVector pieces;
    for (const XYZVector& face : m_Polygons) {
        if (face.size() < 3) continue;
        XYZVector piece = ClipTriangle(EbeneFromXYZ(face[0], face[1], face[2]), plane, side);
        if (!piece.empty()) pieces.push_back(std::move(piece));
    }
    m_Polygons = std::move(pieces);
    if (addCaps)
        for (XYZVector& cap : GetSectionOutlines(plane)) m_Polygons.push_back(std::move(cap));
    m_bTriangulated = false;
}

void CPolyField::CutByField(CPolyField cutter, CutSide side, bool addCaps, bool separate) {
    CPolyField original(m_pView, static_cast<LONG>(kPolyFieldNoColour), true);
    original = *this;
    CPolyField piece(m_pView, static_cast<LONG>(kPolyFieldNoColour), true);
    cutter.Triangulate();
    Clear();
    if (!separate) piece = original;
    for (const XYZVector& face : cutter.m_Polygons) {
        if (face.size() < 3) continue;
        if (separate) piece = original;
        piece.CutByPlane(EbeneFromXYZ(face[0], face[1], face[2]), side, addCaps);
        if (separate) AddField(piece);
    }
    if (!separate) AddField(piece);
    if (GetPolygonCount() > kDuplicateCheckFaces) RemoveDuplicatePolygons();
}

void CPolyField::CutByPolygon(XYZVector face, CutSide side, bool addCaps) {
    CPolyField cutter(m_pView, static_cast<LONG>(kPolyFieldNoColour), true);
    cutter.AddPolygon(std::move(face));
    CutByField(cutter, side, addCaps, true);
}

void CPolyField::RemoveDuplicatePolygons() {
    if (m_Polygons.size() < 2) return;
    for (std::size_t i = 0; i + 1 < m_Polygons.size(); ++i) {
        for (std::size_t j = m_Polygons.size(); j-- > i + 1;)
            if (IsSamePolygonXYZ(m_Polygons[i], m_Polygons[j]))
                m_Polygons.erase(m_Polygons.begin() + static_cast<std::ptrdiff_t>(j));
    }
}

// --- free helpers -------------------------------------------------------------------

void RemoveDuplicatePoints(XYZVector* points) {
    if (!points) return;
    for (std::size_t i = 0; i < points->size(); ++i)
        for (std::size_t j = i + 1; j < points->size();) {
            const XYZ& a = (*points)[i];
            const XYZ& b = (*points)[j];
            if (std::fabs(a.x - b.x) < b.eps && std::fabs(a.y - b.y) < b.eps && std::fabs(a.z - b.z) < b.eps)
                points->erase(points->begin() + static_cast<std::ptrdiff_t>(j));
            else
                ++j;
        }
}

void RemoveDuplicateInts(std::vector<int>* values) {
    if (!values) return;
    for (std::size_t i = 0; i < values->size(); ++i)
        for (std::size_t j = i + 1; j < values->size();) {
            if ((*values)[j] == (*values)[i])
                values->erase(values->begin() + static_cast<std::ptrdiff_t>(j));
            else
                ++j;
        }
}

void SortInts(std::vector<int>* values, bool ascending) {
    if (!values) return;
    if (ascending)
        std::sort(values->begin(), values->end());
    else
        std::sort(values->begin(), values->end(), std::greater<int>());
}
