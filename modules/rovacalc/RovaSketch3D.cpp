// The 3D sketch of a cross-section position: the section extruded along the
// negative x axis with its dimension labels, the edge reinforcement as bar
// bodies, the loads of the current collective, and for plates a plate
// element of 1 x 1 m with its four reinforcement layers. A section point
// (y, z) lies at (0, -y, z); profiles are given as (y, z) pairs. The loads
// stand at the centroid and scale with the outline the 2D sketch left in the
// position.
#include <cmath>
#include <cstdio>
#include <numbers>

#include "helpers/DrawColours.h"
#include "rovacalc/RovaText.h"
#include "rovacalc/RovaSectionOutline.h"
#include "rovacalc/RovaSketch.h"

namespace {

std::string T(std::string_view german) {
    return RovaTranslate("CRovaData", german);
}

constexpr int kSectionColour = 5;
constexpr int kBarColour = 1;
constexpr LONG kEdgeGrey = 0x808080;
constexpr LONG kWhite = 0xFFFFFF;
constexpr const char* kFont = "Arial";

// The plate element's colours: body, faces, background, u and v bars.
constexpr LONG kPlateBody = 0x4B4B4B;
constexpr LONG kPlateFaces = 0x14B4B4B;
constexpr LONG kPlateBackground = 0xF5F5F5;
constexpr LONG kPlateBarsU = 0x640000;
constexpr LONG kPlateBarsV = 0x64;

// The element is 1 x 1 m; lines of bars are clipped to it with this margin.
constexpr float kElementSize = 1.0f;
constexpr float kClipMargin = 0.1f;

struct P3 {
    float v[3];
};

P3 Pt(double x, double y, double z) { return P3{{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}}; }

LONG SectionColour() { return static_cast<LONG>(g_DrawColors[kSectionColour]); }
LONG BarColour() { return static_cast<LONG>(g_DrawColors[kBarColour]); }

// The common steps of a section body: the profile extruded from x = 0 to
// x = -length, then the pen of the labels.
void Body(graph3d::Canvas& v, const std::vector<float>& profile, double length, double bodyText, double labelText) {
    v.SetColor(SectionColour(), 1, kFont, 15, static_cast<float>(bodyText));
    v.SetEdgeStyle(kEdgeGrey, 1, 2, 1.0f);
    const LONG p = v.DefineProfile(static_cast<LONG>(profile.size() / 2), profile.data());
    const P3 from = Pt(0, 0, 0), to = Pt(-length, 0, 0);
    v.ExtrudeProfile(from.v, to.v, p, p, 0);
    v.SetColor(0, 1, kFont, 15, static_cast<float>(labelText));
    v.SetEdgeStyle(0, 1, 2, 1.0f);
}

void Label(graph3d::Canvas& v, P3 from, P3 to, P3 anchor, P3 direction, const std::string& name) {
    v.DrawTextOriented(from.v, to.v, anchor.v, direction.v, name);
}

const P3 kAlongY = {{0, 1, 0}};
const P3 kAlongZ = {{0, 0, 1}};

std::vector<float> Pairs(const std::vector<double>& y, const std::vector<double>& z) {
    std::vector<float> out;
    for (std::size_t i = 0; i < y.size(); ++i) {
        out.push_back(static_cast<float>(y[i]));
        out.push_back(static_cast<float>(z[i]));
    }
    return out;
}

// Points of a circle of radius r from angle a0 by step (floats, as the
// profiles are): (r sin a, r cos a).
void AddCircle(std::vector<float>& out, float r, int n, float a0, float step) {
    float a = a0;
    for (int i = 0; i < n; ++i, a += step) {
        out.push_back(r * std::sin(a));
        out.push_back(r * std::cos(a));
    }
}

std::string Format(const char* format, double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

// The sketch of one kind and what stands with it; false when the
// position's lists are shorter than the kind needs (the sketch stopped
// there).
struct Sketch3D {
    const RovaInput& in;
    const RovaKeptInput& kept;
    const RovaViewState& view;
    graph3d::Canvas& v;

    bool Rectangle();
    bool TBeam();
    bool Circle();
    bool Ring();
    bool Plate();
    void PlateLayers(float t);
    bool EdgeBars();
    bool Loads();
    void PlateLoads(double c);
    void BeamLoads(double c);
};

bool Sketch3D::Rectangle() {
    RovaSectionOutline o;
    if (!BuildSectionOutline(in, o, false)) return false;
    const double h = static_cast<float>(o.h), b = static_cast<float>(o.b);
    Body(v, Pairs(o.y, o.z), in.m_Flaebem ? b : 0.5 * b, h / 10, b / 10);
    Label(v, Pt(0, -b, h), Pt(0, 0, h), Pt(0.5 * b, 0.5 * b, h), kAlongY, in.m_Namen[1]);
    Label(v, Pt(0, -b, 0), Pt(0, -b, h), Pt(0.5 * b, -b, 0.5 * h), kAlongZ, in.m_Namen[0]);
    v.SetCaption(2, T(in.m_Flaebem ? "Plattenquerschnitt" : "Rechteckquerschnitt"));
    return true;
}

bool Sketch3D::TBeam() {
    RovaSectionOutline o;
    if (!BuildSectionOutline(in, o, false)) return false;
    const auto& t = o.t;
    const double hpl = t[kHpl], x = 0.5 * hpl;
    Body(v, Pairs(o.y, o.z), 5 * hpl, 0.35 * hpl, 0.35 * hpl);
    struct L {
        TBeamDimension dimension;
        P3 from, to;
        double ay, az;
        bool vertical;
    };
    const double W = o.W, H = o.H, F = o.F, C = o.C, B = o.B, A = o.A, D = o.D, E = o.E, G = o.G;
    const L labels[] = {
        {kHpl, Pt(0, 0, 0), Pt(0, 0, hpl), 0, 0.5 * hpl, true},
        {kHvl, Pt(0, 0, hpl), Pt(0, 0, D), 0, hpl + 0.5 * t[kHvl], true},
        {kHs, Pt(0, 0, D), Pt(0, 0, E), 0, D + 0.5 * t[kHs], true},
        {kBpr, Pt(0, -W, D), Pt(0, -H, D), -W + 0.5 * t[kBpr], D, false},
        {kBvr, Pt(0, -H, D), Pt(0, -F, D), -H + 0.5 * t[kBvr], D, false},
        {kBsr, Pt(0, -F, E), Pt(0, -C, E), -F + 0.5 * t[kBsr], E, false},
        {kBs, Pt(0, -C, E), Pt(0, -B, E), -C + 0.5 * t[kBs], E, false},
        {kBsl, Pt(0, -B, E), Pt(0, -A, E), -B + 0.5 * t[kBsl], E, false},
        {kBvl, Pt(0, -A, D), Pt(0, -t[kBpl], D), -A + 0.5 * t[kBvl], D, false},
        {kBpl, Pt(0, -t[kBpl], D), Pt(0, 0, D), -0.5 * t[kBpl], D, false},
        {kHvr, Pt(0, -W, t[kHpr]), Pt(0, -W, G), -W, t[kHpr] + 0.5 * t[kHvr], true},
        {kHpr, Pt(0, -W, 0), Pt(0, -W, t[kHpr]), -W, 0.5 * t[kHpr], true},
    };
    for (const L& l : labels)
        if (t[l.dimension] > 0.0)
            Label(v, l.from, l.to, Pt(x, l.ay, l.az), l.vertical ? kAlongZ : kAlongY,
                  in.m_Namen[static_cast<std::size_t>(l.dimension)]);
    v.SetCaption(2, T("Plattenbalken"));
    return true;
}

bool Sketch3D::Circle() {
    RovaSectionOutline o;
    if (!BuildSectionOutline(in, o, false)) return false;
    const float r = static_cast<float>(o.r);
    std::vector<float> profile;
    AddCircle(profile, r, 40, 0.0f, std::numbers::pi_v<float> / 20.0f);
    Body(v, profile, r, r / 10, r / 10);
    Label(v, Pt(0, -r, r), Pt(0, r, r), Pt(0.5 * r, 0, r), kAlongY, in.m_Namen[0]);
    v.SetCaption(2, T("Kreisquerschnitt"));
    return true;
}

bool Sketch3D::Ring() {
    RovaSectionOutline o;
    if (!BuildSectionOutline(in, o, false)) return false;
    const float R = static_cast<float>(o.r), inner = static_cast<float>(o.r - o.wall);
    const float step = std::numbers::pi_v<float> / 20.0f;
    // One outline with a slit at the top: round outside, back to its first
    // point, round inside the other way.
    std::vector<float> profile;
    AddCircle(profile, R, 40, 0.0f, step);
    profile.push_back(profile[0]);
    profile.push_back(profile[1]);
    AddCircle(profile, inner, 41, 2.0f * std::numbers::pi_v<float>, -step);
    profile[profile.size() - 2] = 0.001f;
    Body(v, profile, R, R / 10, R / 10);
    Label(v, Pt(0, -R, R), Pt(0, R, R), Pt(0.6 * R, 0, R), kAlongY, in.m_Namen[0]);
    Label(v, Pt(0, -inner, R), Pt(0, inner, R), Pt(0.3 * R, 0, R), kAlongY, in.m_Namen[1]);
    v.SetCaption(2, T("Kreisringquerschnitt"));
    return true;
}

bool Sketch3D::Plate() {
    RovaSectionOutline o;
    if (!BuildSectionOutline(in, o, false)) return false;
    const P3 origin = Pt(0, 0, 0), ex = Pt(1, 0, 0), ey = Pt(0, 1, 0), ez = Pt(0, 0, 1);
    v.SetCoordinateSystem(origin.v, ex.v, ey.v, ez.v, 1);
    v.Clear(0, 1, 1);
    v.SetColor(kPlateBody, 0, kFont, 16, 0);
    v.SetBackground(kPlateBackground);
    v.SetColor(kPlateFaces, 0, kFont, 16, 0);

    // The body: top, bottom and the four sides (m).
    const float t = static_cast<float>(in.m_Liniendaten[0].GetValue() * 0.01 * 0.5);
    const float faces[6][12] = {
        {0, 0, t, 1, 0, t, 1, 1, t, 0, 1, t},           {0, 0, -t, 1, 0, -t, 1, 1, -t, 0, 1, -t},
        {0, 0, t, 0, 0, -t, 1, 0, -t, 1, 0, t},         {1, 0, t, 1, 0, -t, 1, 1, -t, 1, 1, t},
        {1, 1, t, 1, 1, -t, 0, 1, -t, 0, 1, t},         {0, 1, t, 0, 1, -t, 0, 0, -t, 0, 0, t},
    };
    for (const auto& face : faces) v.DrawPolygon(4, face, 1);
    PlateLayers(t);
    v.Refresh();
    return true;
}

// The layers' bars of a plate element of half thickness t (m): lines in plan
// across the element at the layer's height, u layers along alfa_u, v layers
// along alfa_u + alfa_v.
void Sketch3D::PlateLayers(float t) {
    const double alfaU = in.m_alfa_u.GetValue() * std::numbers::pi / 180.0;
    const double alfaUV = (in.m_alfa_u.GetValue() + in.m_alfa_v.GetValue()) * std::numbers::pi / 180.0;
    struct Layer {
        int diameterIndex;
        const CDouble* spacing;
        const CDouble* cover;
        bool top, u, lastOneEarlier;
    };
    const Layer layers[] = {
        {in.m_durch_oben_u, &in.m_abst_oben_u, &in.m_deck_oben_u, true, true, false},
        {in.m_durch_unten_u, &in.m_abst_unten_u, &in.m_deck_unten_u, false, true, true},
        {in.m_durch_oben_v, &in.m_abst_oben_v, &in.m_deck_oben_v, true, false, false},
        {in.m_durch_unten_v, &in.m_abst_unten_v, &in.m_deck_unten_v, false, false, false},
    };
    for (std::size_t k = 0; k < 4; ++k) {
        const Layer& layer = layers[k];
        if (k == 0) v.SetColor(kPlateBarsU, 0, kFont, 16, 0);
        if (k == 2) v.SetColor(kPlateBarsV, 0, kFont, 16, 0);
        const float s = static_cast<float>(layer.spacing->GetValue() * 0.01);
        if (!(s > 0.0f)) continue;  // the bar count divides by the spacing
        const float radius = static_cast<float>((2.0 * layer.diameterIndex + 6.0) * 0.0005);
        std::vector<float> profile;
        for (int i = 0; i < 18; ++i) {
            profile.push_back(radius * static_cast<float>(std::cos(i * std::numbers::pi / 9.0)));
            profile.push_back(radius * static_cast<float>(std::sin(i * std::numbers::pi / 9.0)));
        }
        const LONG p = v.DefineProfile(18, profile.data());
        const float cover = static_cast<float>(layer.cover->GetValue() * 0.01);
        const float height = layer.top ? cover - t : t - cover;
        const int last = 2 * static_cast<int>(1.0f / s) - (layer.lastOneEarlier ? 1 : 0);
        for (int l = 0; l <= last; ++l) {
            const float at = static_cast<float>(l) * s;
            float xs[2], ys[2];
            const BOOL meets =
                layer.u ? ClipLineToRectX(-0.1f, at - 1.1f * static_cast<float>(std::sin(alfaU)), 1.1f, at,
                                          kElementSize, kElementSize, kClipMargin, xs, ys)
                        : ClipLineToRectY(at - 1.1f * static_cast<float>(std::cos(alfaUV)), -0.1f, at, 1.1f,
                                          kElementSize, kElementSize, kClipMargin, xs, ys);
            if (!meets) continue;
            const P3 from = Pt(xs[0], ys[0], height), to = Pt(xs[1], ys[1], height);
            v.ExtrudeProfile(from.v, to.v, p, p, 0);
        }
    }
}

bool Sketch3D::EdgeBars() {
    RovaSectionOutline o;
    if (!BuildSectionOutline(in, o, false)) return false;
    // The rods reach a little beyond both ends of the body: a tenth of the
    // section's size in front, a tenth of the body's length behind it.
    double x0 = 0.0, x1 = 0.0, size = 0.0;
    switch (o.kind) {
        case RovaInput::kPlattenbalken: size = o.t[kHpl], x0 = size, x1 = -6.0 * size; break;
        case RovaInput::kKreis:
        case RovaInput::kKreisring: size = 2.0 * o.r, x0 = 0.1 * size, x1 = -0.6 * size; break;
        default: size = o.b, x0 = 0.1 * size, x1 = -0.6 * size; break;
    }
    v.SetColor(BarColour(), 1, kFont, 15, static_cast<float>(size / 10));
    const P3 from = Pt(x0, 0, 0), to = Pt(x1, 0, 0);
    for (const RovaSketchBar& bar : RovaSketchBars(in, o)) {
        std::vector<float> profile;
        for (int k = 0; k < 24; ++k) {
            profile.push_back(static_cast<float>(bar.y + bar.r * std::cos(k * std::numbers::pi / 12.0)));
            profile.push_back(static_cast<float>(bar.z + bar.r * std::sin(k * std::numbers::pi / 12.0)));
        }
        const LONG p = v.DefineProfile(24, profile.data());
        v.ExtrudeProfile(from.v, to.v, p, p, 0);
    }
    return true;
}

// The current collective's values, k from 0 to 7 in the order of its grid.
double CollectiveValue(const RovaInput& in, const RovaViewState& view, int k) {
    const auto values = in.m_RovaLastdaten[static_cast<std::size_t>(view.m_nAktKollektiv)].Werte();
    return values[static_cast<std::size_t>(k)]->GetValue();
}

bool Sketch3D::Loads() {
    if (in.m_Punkte.size() < 3 || view.m_nAktKollektiv < 0 ||
        view.m_nAktKollektiv >= static_cast<int>(in.m_RovaLastdaten.size()))
        return false;
    const double c = std::hypot(in.m_Punkte[2].y - in.m_Punkte[1].y, in.m_Punkte[2].z - in.m_Punkte[1].z);
    if (in.m_Flaebem)
        PlateLoads(c);
    else
        BeamLoads(c);
    return true;
}

// Plate forces at fixed places round the unit element, whatever the
// section's size; c sets only the height of the force texts.
void Sketch3D::PlateLoads(double c) {
    struct Arrow {
        int value;
        const char* format;
        P3 point, vector;
        int momentPlace;  // 0 a force, else the text place of a moment
    };
    const Arrow arrows[] = {
        {2, "nxx=%.2lf kN/m", Pt(1.4, 0.5, 0), Pt(1, 0, 0), 0},
        {4, "nxy=%.2lf kN/m", Pt(1.1, 0.8, 0), Pt(0, 1, 0), 0},
        {5, "mxx=%.2lf kNm/m", Pt(1.1, 0.9, 0), Pt(0, 0.3, 0), 2},
        {7, "mxy=%.2lf kNm/m", Pt(1.5, 0.5, 0), Pt(-0.3, 0, 0), 1},
        {0, "vx=%.2lf kN/m", Pt(1.1, 0.5, 0.3), Pt(0, 0, 1), 0},
        {3, "nyy=%.2lf kN/m", Pt(0.5, 1.4, 0), Pt(0, 1, 0), 0},
        {4, "nxy=%.2lf kN/m", Pt(0.8, 1.1, 0), Pt(1, 0, 0), 0},
        {6, "myy=%.2lf kNm/m", Pt(0.9, 1.1, 0), Pt(0.3, 0, 0), 1},
        {7, "mxy=%.2lf kNm/m", Pt(0.5, 1.5, 0), Pt(0, -0.3, 0), 2},
        {1, "vy=%.2lf kN/m", Pt(0.5, 1.1, 0.3), Pt(0, 0, 1), 0},
    };
    for (const Arrow& a : arrows) {
        const std::string text = Format(a.format, CollectiveValue(in, view, a.value));
        if (a.momentPlace == 0) {
            v.DrawArrow(a.point.v, a.vector.v, 0.03f, 0.3f, "");
            v.SetColor(0, 1, kFont, 10, static_cast<float>(0.0005 * c));
            v.DrawText(a.point.v, text);
        } else {
            v.DrawMomentArrow(a.point.v, a.vector.v, 0.03f, a.momentPlace == 1 ? text : "",
                              a.momentPlace == 2 ? text : "", "");
        }
    }
}

// Beam forces at the centroid, scaled by the outline's second edge c.
void Sketch3D::BeamLoads(double c) {
    const auto value = [this](int k) { return CollectiveValue(in, view, k); };
    struct Force {
        int value;
        const char* format;
        P3 point, vector;
    };
    const Force forces[] = {
        {0, "N=%.2lf kN", Pt(0.7 * c, -kept.m_xs, kept.m_ys), Pt(1, 0, 0)},
        {1, "Vy=%.2lf kN", Pt(0.2 * c, 0.5 * c - kept.m_xs, kept.m_ys), Pt(0, 1, 0)},
        {2, "Vz=%.2lf kN", Pt(0.2 * c, -kept.m_xs, 0.5 * c + kept.m_ys), Pt(0, 0, 1)},
    };
    for (const Force& f : forces) {
        v.DrawArrow(f.point.v, f.vector.v, static_cast<float>(0.1 * c), static_cast<float>(0.5 * c), "");
        v.SetColor(0, 1, kFont, 15, static_cast<float>(0.1 * c));
        v.DrawText(f.point.v, Format(f.format, value(f.value)));
    }
    const P3 at = Pt(0.2 * c, -kept.m_xs, kept.m_ys), axes = Pt(c, c, c);
    v.DrawMomentArrow(at.v, axes.v, static_cast<float>(0.1 * c), Format("T=%.2lf kNm", value(3)),
                      Format("My=%.2lf kNm", value(4)), Format("Mz=%.2lf kNm", value(5)));
}

}  // namespace

bool RovaDrawSketch3D(const RovaInput& in, const RovaKeptInput& kept, const RovaViewState& view,
                      graph3d::Canvas& canvas) {
    if (in.m_Namen.empty()) {
        RovaInput named = in;
        if (RovaFillDefaultNames(named)) return RovaDrawSketch3D(named, kept, view, canvas);
    }
    canvas.Clear(1, 1, 1);
    canvas.SetBackground(kWhite);
    Sketch3D sketch{in, kept, view, canvas};
    const int kind = SketchKind(in.m_Querschnitt);
    if (!DrawSectionOfKind(sketch, kind)) return false;
    // A plate's layers are drawn with it; edge bars its record may still
    // hold (in centimetres round a section's edges) would stand as a rod
    // seventy times the plate's unit element beside it.
    if (!in.m_Rand.empty() && kind != RovaInput::kPlatte && !sketch.EdgeBars()) return false;
    if (!in.m_RovaLastdaten.empty() && view.m_nAktKollektiv >= 0 && !sketch.Loads()) return false;
    canvas.Refresh();
    return true;
}
