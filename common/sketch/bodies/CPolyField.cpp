// The polygon body itself: construction and copying, the list operations,
// moves of all points, the document element and the two ways of drawing.
#include "sketch/bodies/CPolyField.h"

#include <cstdint>

#include "geometry/CGVMatrix.h"
#include "graphscene/Canvas3D.h"
#include "helpers/CDebugDump.h"
#include "helpers/PointTransforms.h"
#include "helpers/XYGeometry.h"
#include "system/UserDialogue.h"

namespace {

// The colours of DrawMultiColour, face i taking entry i mod 9 (0x00BBGGRR).
constexpr COLORREF kPalette[9] = {0x000080, 0x008000, 0x800000, 0x40C0C0, 0x0064B4,
                                  0xC0C0C0, 0x3CA0FC, 0xFFFF00, 0xFF3787};

void ToFloats(const XYZ& p, float* out) {
    out[0] = static_cast<float>(p.x);
    out[1] = static_cast<float>(p.y);
    out[2] = static_cast<float>(p.z);
}

}  // namespace

CPolyField::CPolyField(graph3d::Canvas* view, LONG colour, bool reflective)
    : m_nColor(static_cast<COLORREF>(colour)), m_bReflective(reflective) {
    TakeView(view);
}

CPolyField::CPolyField(const CPolyField& other) = default;

CPolyField& CPolyField::operator=(const CPolyField& other) {
    if (this == &other) return *this;
    m_placeholder = other.m_placeholder;
    m_pView = other.m_pView;
    m_bTriangulated = other.m_bTriangulated;
    m_nColor = other.m_nColor;
    m_bReflective = other.m_bReflective;
    m_Polygons.clear();
    for (const XYZVector& face : other.m_Polygons) m_Polygons.push_back(face);
    return *this;
}

CPolyField::~CPolyField() = default;

void CPolyField::TakeView(graph3d::Canvas* view) {
    if (view) {
        if (view != m_placeholder.get()) m_placeholder.reset();
        m_pView = view;
        return;
    }
    m_placeholder = std::make_shared<graph3d::SceneCanvas>();
    m_pView = m_placeholder.get();
}

void CPolyField::SetView(graph3d::Canvas* view) { TakeView(view); }

void CPolyField::SetColor(LONG colour) { m_nColor = static_cast<COLORREF>(colour); }

COLORREF CPolyField::GetColor() const { return m_nColor; }

int CPolyField::GetPolygonCount() const { return static_cast<int>(m_Polygons.size()); }

BOOL CPolyField::IsEmpty() const { return m_Polygons.empty() ? TRUE : FALSE; }

BOOL CPolyField::IsTriangulated() const { return m_bTriangulated ? TRUE : FALSE; }

XYZVectorVector CPolyField::GetPolygons() const { return m_Polygons; }

void CPolyField::Clear() {
    m_Polygons.clear();
    m_bTriangulated = false;
}

void CPolyField::AddPolygon(XYZVector face) {
    m_Polygons.push_back(std::move(face));
    m_bTriangulated = false;
}

void CPolyField::AddPolygons(XYZVectorVector faces) {
    for (XYZVector& face : faces) m_Polygons.push_back(std::move(face));
    m_bTriangulated = false;
}

void CPolyField::AddField(CPolyField other) {
    for (XYZVector& face : other.m_Polygons) m_Polygons.push_back(std::move(face));
    m_bTriangulated = m_bTriangulated && other.m_bTriangulated;
}

void CPolyField::AddFieldShifted(CPolyField other, XYZ offset) {
    for (XYZVector& face : other.m_Polygons) {
        TranslateXYZ(face, offset);
        m_Polygons.push_back(std::move(face));
    }
    m_bTriangulated = m_bTriangulated && other.m_bTriangulated;
}

void CPolyField::RemovePolygon(int i) {
    if (static_cast<unsigned>(i) < m_Polygons.size()) m_Polygons.erase(m_Polygons.begin() + i);
}

void CPolyField::RemovePolygons(int from, int to) {
    if (from < 0 || to >= GetPolygonCount() || to < from) return;
    for (int i = to; i >= from; --i) m_Polygons.erase(m_Polygons.begin() + i);
}

int CPolyField::Translate(XYZ offset) {
    for (XYZVector& face : m_Polygons) TranslateXYZ(face, offset);
    return GetPolygonCount();
}

int CPolyField::Scale(XYZ factors) {
    for (XYZVector& face : m_Polygons) ScaleXYZAbout(face, MakeXYZ(0, 0, 0), factors);
    return GetPolygonCount();
}

void CPolyField::Rotate(double ax, double ay, double az) {
    CGVMatrix mx, my, mz;
    mx.Rotate(ax, 0, 0);
    my.Rotate(0, ay, 0);
    mz.Rotate(0, 0, az);
    for (XYZVector& face : m_Polygons)
        for (XYZ& p : face) p = XYZFromPunkt(mz.Transform(my.Transform(mx.Transform(PunktFromXYZ(p)))));
}

void CPolyField::MirrorX(double x0) {
    for (XYZVector& face : m_Polygons)
        for (XYZ& p : face) p.x -= 2 * (p.x - x0);
}

void CPolyField::MirrorY(double y0) {
    for (XYZVector& face : m_Polygons)
        for (XYZ& p : face) p.y -= 2 * (p.y - y0);
}

// --- the document element -------------------------------------------------------------

void CPolyField::WriteDom(QVDOMHANDLE parent, const std::string& name) {
    QVDOM_DeleteAllElements(parent, name);
    const QVDOMHANDLE e = QVDOM_AddChildElement(parent, name);
    if (!e) return;
    QVDOM_SetInt(e, "istriangulated", m_bTriangulated ? 1 : 0);
    QVDOM_SetInt(e, "rgbcolor", static_cast<std::int32_t>(m_nColor));  // no colour: -16777217
    QVDOM_SetInt(e, "reflective", m_bReflective ? 1 : 0);
    for (const XYZVector& face : m_Polygons) {
        const QVDOMHANDLE f = QVDOM_AddChildElement(e, "polygon");
        if (!f) continue;
        for (const XYZ& p : face) {
            const QVDOMHANDLE q = QVDOM_AddChildElement(f, "p");
            QVDOM_SetDouble(q, "x", p.x);
            QVDOM_SetDouble(q, "y", p.y);
            QVDOM_SetDouble(q, "z", p.z);
        }
    }
}

void CPolyField::ReadDom(QVDOMHANDLE element, const std::string& name) {
    m_Polygons.clear();
    const QVDOMHANDLE e = QVDOM_FindFirstChild(element, name);
    if (!e) return;
    m_bTriangulated = QVDOM_GetInt(e, "istriangulated") != 0;
    m_nColor = static_cast<COLORREF>(static_cast<std::uint32_t>(QVDOM_GetInt(e, "rgbcolor")));
    m_bReflective = QVDOM_GetInt(e, "reflective") != 0;
    for (QVDOMHANDLE f = QVDOM_FindFirstChild(e, "polygon"); f; f = QVDOM_FindNextChild(f, "polygon")) {
        XYZVector face;
        for (QVDOMHANDLE q = QVDOM_FindFirstChild(f, "p"); q; q = QVDOM_FindNextChild(q, "p"))
            face.push_back(MakeXYZ(QVDOM_GetDouble(q, "x"), QVDOM_GetDouble(q, "y"), QVDOM_GetDouble(q, "z")));
        m_Polygons.push_back(std::move(face));
    }
}

// --- drawing ------------------------------------------------------------------------

void CPolyField::Draw(graph3d::Canvas* view, bool edgesOnly, bool debug) {
    if (m_Polygons.empty()) return;
    graph3d::Canvas* target = view ? view : m_pView;
    if (!target) return;
    if (m_nColor != kPolyFieldNoColour)
        target->SetColor(static_cast<LONG>(m_nColor), m_bReflective ? TRUE : FALSE, "", 0, 0.0f);
    if (edgesOnly) {
        for (const XYZVector& face : m_Polygons)
            for (std::size_t i = 0; i + 1 < face.size(); ++i) {
                float edge[6];
                ToFloats(face[i], edge);
                ToFloats(face[i + 1], edge + 3);
                target->DrawPolyline(2, edge);
            }
        return;
    }
    for (std::size_t i = 0; i < m_Polygons.size(); ++i) {
        std::vector<float> floats;
        const int n = XYZVectorToFloatArray(m_Polygons[i], floats);
        if (n < 1) continue;
        try {
            target->DrawPolygon(static_cast<short>(n), floats.data(), TRUE);
        } catch (...) {
            if (!debug) continue;
            ScreenDialogue().Tell("DEBUG-MESSAGE: CPolyField::Draw(..) ==> Fehler in der Methode DrawPolygonPtr bei "
                                  "Polygon Nr. " +
                                      std::to_string(i) + "\nNachfolgend das Polygon!",
                                  UserDialogue::Tone::Stop);
            CDebugDump dump;
            dump.SetModeMessageBox();
            dump.DumpXYZVector(m_Polygons[i]);
        }
    }
}

void CPolyField::DrawMultiColour(graph3d::Canvas* view) {
    graph3d::Canvas* target = view ? view : m_pView;
    if (!target) return;
    for (std::size_t i = 0; i < m_Polygons.size(); ++i) {
        std::vector<float> floats;
        const int n = XYZVectorToFloatArray(m_Polygons[i], floats);
        target->SetColor(static_cast<LONG>(kPalette[i % 9]), m_bReflective ? TRUE : FALSE, "", 0, 0.0f);
        if (n >= 1) target->DrawPolygon(static_cast<short>(n), floats.data(), TRUE);
    }
}

// --- free helpers -------------------------------------------------------------------

void AssignPolygonList(XYZVectorVector source, XYZVectorVector* target) {
    if (!target) return;
    target->clear();
    for (const XYZVector& face : source) target->push_back(face);
}

void SwapPunkte(CGVPunkt& a, CGVPunkt& b) {
    const CGVPunkt t(a);
    a.Set(b);
    b.Set(t);
}
