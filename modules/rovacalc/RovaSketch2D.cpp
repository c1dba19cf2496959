// The 2D sketch of a cross-section position: the section of its kind with
// dimension lines and caption, the edge reinforcement as bar circles. The
// section's outline, edge lengths and centroid come from its outline
// (RovaSectionOutline), which draws nothing; RovaKeepSketchOutline stores
// them in the position.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "helpers/DrawColours.h"
#include "rovacalc/RovaText.h"
#include "rovacalc/RovaSectionOutline.h"
#include "rovacalc/RovaSketch.h"

namespace {

std::string T(std::string_view german) {
    return RovaTranslate("CRovaData", german);
}

// Colour-table entries of the sketches and the fixed colours.
constexpr int kSectionColour = 5;
constexpr int kBarColour = 1;
constexpr LONG kPickedEdgePen = 0x4040C0;
constexpr LONG kWhite = 0xFFFFFF;

// Caption places and sizes.
constexpr short kCaptionPlace = 8;
constexpr short kCaptionSize = 15;
constexpr short kPromptSize = 20;

LONG SectionColour() { return static_cast<LONG>(g_DrawColors[kSectionColour]); }
LONG BarColour() { return static_cast<LONG>(g_DrawColors[kBarColour]); }

// A dimension line; its text on the line (side 0), above it or left of a
// vertical one (1), below it or right of a vertical one (-1).
void Dimension(graph2d::Canvas& v, double y1, double z1, double y2, double z2, double dy, double dz, double size,
               const std::string& name, short side = 0) {
    v.DrawDimension(y1, z1, y2, z2, dy, dz, size, size, name, 1, 0, side);
}

void BarCircle(graph2d::Canvas& v, double y, double z, double r) { v.DrawArc(y, z, y + r, z + r, y + r, z + r); }

// The common steps of a section sketch: the filled outline, in edge picking
// its tagged edges, then the pen for the dimension lines.
void DrawOutline(graph2d::Canvas& v, const RovaSectionOutline& o, bool picking) {
    const LONG n = static_cast<LONG>(o.y.size());
    v.SetPen(SectionColour(), 0, 0, 0);
    v.DrawPolygon(n, o.y.data(), o.z.data());
    if (picking) {
        v.SetPen(kPickedEdgePen, 1, 0, 0);
        for (LONG i = 1; i <= n; ++i) {
            const std::size_t a = static_cast<std::size_t>(i - 1), b = static_cast<std::size_t>(i % n);
            v.SetTextBackground(2 * i - 1, 3);  // the preview maps a picked tag t to edge t / 2
            v.DrawLine(o.y[a], o.z[a], o.y[b], o.z[b]);
        }
    }
    v.SetPen(0, 0, 0, 0);
    v.SetTextBackground(0, 0);
}

void Caption(graph2d::Canvas& v, bool picking, const char* title) {
    if (picking)
        v.SetCaption(T("Bitte Kante per Mausklick auswählen"), kCaptionPlace, kPromptSize);
    else
        v.SetCaption(T(title), kCaptionPlace, kCaptionSize);
}

// A row of plate bars: circles of size s from y0 in steps while y < b; a row
// whose step is not positive would never end and is left out.
void PlateRow(graph2d::Canvas& v, int diameterIndex, double y0, double z, double step, double b) {
    if (!(step > 0.0)) return;
    const double s = (2.0 * diameterIndex + 6.0) * 0.05;
    for (double y = y0; y < b; y += step) BarCircle(v, y, z, s);
}

// The sketch of one kind; false when the position's lists are shorter than
// the kind needs (the sketch stopped there).
struct Sketch {
    const RovaInput& in;
    bool picking;
    graph2d::Canvas& v;

    bool Rectangle();
    bool TBeam();
    bool Circle();
    bool Ring();
    bool Plate();
    void PlateStrip(const RovaSectionOutline& o, double top, double s, double side);
    bool EdgeBars();
};

bool Sketch::Rectangle() {
    v.SetTextBackground(0, 0);
    RovaSectionOutline o;
    if (!BuildSectionOutline(in, o, false)) return false;
    DrawOutline(v, o, picking);
    const double h = o.h, b = o.b, s = 0.1 * h;
    // The numbers stand beside their lines, away from the section: on the
    // line they were struck through by it (the sketch draws texts without a
    // background).
    Dimension(v, 0, 1.2 * h, b, 1.2 * h, 0, -0.1 * h, s, in.m_Namen[1], -1);
    Dimension(v, b, 0, b, h, 0.1 * h, 0, s, in.m_Namen[0], -1);
    // The view reaches past those numbers (a fifth of a text's height off the
    // line, a text's height deep) by half a text's height.
    v.SetViewWindow(-10, -10, std::max(1.1 * (b + 0.1 * b), b + 0.1 * h + 1.7 * s),
                    std::max(1.1 * (h + 0.2 * b), 1.1 * h + 1.7 * s));
    Caption(v, picking, "Rechteckquerschnitt");
    v.Refresh();
    return true;
}

bool Sketch::TBeam() {
    v.SetTextBackground(0, 0);
    RovaSectionOutline o;
    if (!BuildSectionOutline(in, o, picking)) return false;
    DrawOutline(v, o, picking);
    const auto& t = o.t;
    const double W = o.W, E = o.E, K = o.K, s = 0.1 * E;
    // The numbers stand beside their lines, away from the section (on the
    // line they were struck through by it): left of the left heights, right
    // of the right ones, below the widths. One longer than its line (a
    // haunch's) is placed where the drawing leaves it room: beyond an end of
    // its line or beside it, clear of its neighbours' numbers.
    constexpr short kLeft = 1, kRight = -1, kBelow = -1;
    struct Line {
        TBeamDimension dimension;
        double y1, z1, y2, z2, dy, dz;
        short side;
    };
    const Line lines[] = {
        {kHpl, -0.025 * W, 0, -0.025 * W, t[kHpl], -0.05 * W, 0, kLeft},
        {kHvl, -0.025 * W, t[kHpl], -0.025 * W, o.D, -0.05 * W, 0, kLeft},
        {kHs, -0.025 * W, o.D, -0.025 * W, E, -0.05 * W, 0, kLeft},
        {kBpr, o.H, 1.2 * K, W, 1.2 * K, 0, -0.1 * K, kBelow},
        {kBvr, o.F, 1.2 * K, o.H, 1.2 * K, 0, -0.1 * K, kBelow},
        {kBsr, o.C, 1.3 * E, o.F, 1.3 * E, 0, -0.15 * E, kBelow},
        {kBs, o.B, 1.3 * E, o.C, 1.3 * E, 0, -0.15 * E, kBelow},
        {kBsl, o.A, 1.3 * E, o.B, 1.3 * E, 0, -0.15 * E, kBelow},
        {kBvl, t[kBpl], 1.2 * K, o.A, 1.2 * K, 0, -0.1 * K, kBelow},
        {kBpl, 0, 1.2 * K, t[kBpl], 1.2 * K, 0, -0.1 * K, kBelow},
        {kHpr, 1.025 * W, 0, 1.025 * W, t[kHpr], 0.05 * W, 0, kRight},
        {kHvr, 1.025 * W, t[kHpr], 1.025 * W, o.G, 0.05 * W, 0, kRight},
    };
    for (const Line& l : lines) {
        if (!(t[l.dimension] > 0.0)) continue;
        const std::string& name = in.m_Namen[static_cast<std::size_t>(l.dimension)];
        // Beside its line a number stands between the arrowheads (each a
        // text's height long), a fifth of a text's height clear of each; a
        // line without a name shows its length.
        const double length = std::hypot(l.y2 - l.y1, l.z2 - l.z1);
        char shown[32];
        std::snprintf(shown, sizeof shown, "%.2f", length);
        const bool fits = v.GetTextWidth(s, name.empty() ? shown : name) + 2.4 * s < length;
        Dimension(v, l.y1, l.z1, l.y2, l.z2, l.dy, l.dz, s, name, fits ? l.side : 0);
    }
    // The view reaches past those numbers (a fifth of a text's height off
    // their lines, drawn at the points moved by the offsets, and a text's
    // height deep) by half a text's height.
    v.SetViewWindow(std::min(-0.15 * W, -0.075 * W - 1.7 * s), -10, std::max(1.21 * W, 1.075 * W + 1.7 * s),
                    std::max(1.32 * E, 1.15 * E + 1.7 * s));
    Caption(v, picking, "Plattenbalken");  // the whole sketch is shown at its end
    return true;
}

bool Sketch::Circle() {
    RovaSectionOutline o;
    if (!BuildSectionOutline(in, o, true)) return false;
    DrawOutline(v, o, picking);
    const double r = o.r;
    // The diameter below the circle, its text under the line (on it, a
    // tenth of the radius, it was 5 pixels high in the preview and struck
    // through): 0.18 r are about 11 pixels in the preview's 240.
    const double size = 0.18 * r;
    Dimension(v, o.y[5], 1.2 * r, o.y[15], 1.2 * r, 0, -0.1 * r, size, in.m_Namen[0], -1);
    v.SetViewWindow(1.2 * o.y[15], 1.3 * r + 1.5 * size, 1.2 * o.y[5], 1.2 * o.z[10]);
    Caption(v, picking, "Kreisquerschnitt");
    v.Refresh();
    return true;
}

bool Sketch::Ring() {
    RovaSectionOutline o;
    if (!BuildSectionOutline(in, o, true)) return false;
    DrawOutline(v, o, picking);
    const double R = o.r;
    Dimension(v, o.y[5], 1.43 * R, o.y[15], 1.43 * R, 0, -0.13 * R, 0.1 * R, in.m_Namen[0]);
    v.SetViewWindow(1.4 * o.y[15], 1.4 * o.z[0], 1.4 * o.y[5], 1.4 * o.z[10]);
    Caption(v, picking, "Kreisquerschnitt");
    // The hole, filled white over the outer face.
    std::vector<double> y, z;
    CirclePoints(R - o.wall, static_cast<int>(o.y.size()), 0.3141592653589793, y, z);
    v.SetPen(kWhite, 0, 0, 0);
    v.DrawPolygon(static_cast<LONG>(y.size()), y.data(), z.data());
    v.SetTextBackground(0, 0);
    v.SetPen(0, 0, 0, 0);
    Dimension(v, y[5], 1.21 * R, y[15], 1.21 * R, 0, -0.11 * R, 0.1 * R, in.m_Namen[1]);
    v.Refresh();
    return true;
}

// The strip of the v direction, from top down by the plate's thickness,
// with its dimensions and its two rows of bars.
void Sketch::PlateStrip(const RovaSectionOutline& o, double top, double s, double side) {
    const double h = o.h, b = o.b, bottom = top + h;
    const double y2[4] = {b, b, 0, 0}, z2[4] = {bottom, top, top, bottom};
    v.SetPen(SectionColour(), 0, 0, 0);
    v.DrawPolygon(4, y2, z2);
    v.SetPen(0, 0, 0, 0);
    Dimension(v, 0, bottom + 0.2 * h, b, bottom + 0.2 * h, 0, -0.1 * h, s, in.m_Namen[1], -1);
    Dimension(v, b, top, b, bottom, side, 0, s, in.m_Namen[0]);
    v.SetPen(BarColour(), 0, 0, 0);
    const double deckObenV = in.m_deck_oben_v.GetValue();
    PlateRow(v, in.m_durch_oben_v, deckObenV, top + deckObenV, in.m_abst_oben_v.GetValue(), b);
    PlateRow(v, in.m_durch_unten_v, deckObenV, bottom - in.m_deck_unten_v.GetValue(), in.m_abst_unten_v.GetValue(),
             b);
}

bool Sketch::Plate() {
    v.SetTextBackground(0, 0);
    RovaSectionOutline o;
    if (!BuildSectionOutline(in, o, false)) return false;
    const double h = o.h, b = o.b;
    // The view's width; the dimension texts are a share of it, which the
    // view fits to the window: a tenth of the thickness wrote them about 7
    // pixels high in a view 640 pixels wide, and 3 % of the width as much in
    // the preview's view of 240 pixels at 1280 x 1024; 5.5 % drew digits of
    // 7 pixels there, 7.5 % about 10.
    const double width = 1.1 * (b + 0.1 * h);
    const double s = std::max(0.1 * h, 0.09 * width);
    // The thicknesses are dimensioned a text's height right of the strips,
    // so that a text beside its line stands clear of the strip's edge (on it
    // they were cut by the strip and by the view's edge).
    const double side = 0.1 * h + s;
    const double right = std::max(width, b + side + 2.0 * s);
    // The first strip's width is dimensioned above it: below it the value
    // met the caption, which stands between the strips.
    const double above = -0.2 * h - s;
    // The strip of the u direction; its outline and centroid are the section's.
    v.SetPen(SectionColour(), 0, 0, 0);
    v.DrawPolygon(4, o.y.data(), o.z.data());
    v.SetPen(0, 0, 0, 0);
    Dimension(v, 0, above, b, above, 0, 0.1 * h, s, in.m_Namen[1], 1);
    Dimension(v, b, 0, b, h, side, 0, s, in.m_Namen[0]);
    v.SetPen(BarColour(), 0, 0, 0);
    const double deckObenU = in.m_deck_oben_u.GetValue();
    PlateRow(v, in.m_durch_oben_u, deckObenU, deckObenU, in.m_abst_oben_u.GetValue(), b);
    // The bottom rows start at the top cover, as the top rows do.
    PlateRow(v, in.m_durch_unten_u, deckObenU, h - in.m_deck_unten_u.GetValue(), in.m_abst_unten_u.GetValue(), b);
    // The strip of the v direction, below the first.
    const double top = h + 0.2 * b, bottom = top + h;
    PlateStrip(o, top, s, side);
    // The caption stands in the view's middle: the view reaches as far
    // below the gap between the strips as above it.
    const double viewTop = std::min(-10.0, above - 2.0 * s), gap = h + 0.1 * b;
    v.SetViewWindow(-10, viewTop, right, std::max(1.1 * bottom + 1.5 * s, 2.0 * gap - viewTop));
    v.SetCaption(T("Plattenquerschnitt x-z"), 4, kCaptionSize);
    v.Refresh();
    return true;
}

bool Sketch::EdgeBars() {
    // The bars where the calculation lays them, not where a record's stored
    // edge points would put them: the report's picture shows the same.
    RovaSectionOutline o;
    if (!BuildSectionOutline(in, o, false)) return false;
    v.SetPen(BarColour(), 0, 0, 0);
    for (const RovaSketchBar& bar : RovaSketchBars(in, o)) BarCircle(v, bar.y, bar.z, bar.r);
    return true;
}

}  // namespace

void RovaStartSketch2D(graph2d::Canvas& view) {
    view.Clear();
    view.SetCoordinateSystem(0, 0, 1, 0, 0, -1);
}

bool RovaDrawSketch2D(const RovaInput& in, const RovaViewState& view, graph2d::Canvas& canvas) {
    if (in.m_Namen.empty()) {
        RovaInput named = in;
        if (RovaFillDefaultNames(named)) return RovaDrawSketch2D(named, view, canvas);
    }
    if (in.m_Flaebem == 0) canvas.ShowAxes(1, 1, "Y", 0, "Z");
    Sketch sketch{in, view.m_nInteraktion == kRovaEdgePicking, canvas};
    const int kind = SketchKind(in.m_Querschnitt);
    if (!DrawSectionOfKind(sketch, kind)) return false;
    // A plate is reinforced by its layers, drawn with it; edge bars a
    // plate's record still holds from a section it was (in centimetres, at
    // the section's edges) are not the plate's and are not drawn.
    if (!in.m_Rand.empty() && kind != RovaInput::kPlatte && !sketch.EdgeBars()) return false;
    canvas.Refresh();
    return true;
}

bool RovaKeepSketchOutline(RovaRecord& rec) {
    RovaFillDefaultNames(rec.ein);
    const bool picking = rec.view.m_nInteraktion == kRovaEdgePicking;
    RovaSectionOutline o;
    // The T-beam's edge lengths are stored only where its list holds them.
    if (!BuildSectionOutline(rec.ein, o, picking)) return false;
    rec.ein.m_Punkte.clear();
    for (std::size_t i = 0; i < o.y.size(); ++i) rec.ein.m_Punkte.push_back({o.y[i], o.z[i]});
    rec.kept.m_xs = o.xs;
    rec.kept.m_ys = o.ys;
    const int first = FirstEdgeValue(o.kind);
    if (picking && first >= 0 && rec.ein.m_Liniendaten.size() >= static_cast<std::size_t>(first) + o.edges.size())
        for (std::size_t a = 0; a < o.edges.size(); ++a)
            rec.ein.m_Liniendaten[static_cast<std::size_t>(first) + a] = o.edges[a];
    return true;
}
