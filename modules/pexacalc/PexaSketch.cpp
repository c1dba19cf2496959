// The punching-shear sketch as a whole: the steps from preparing the targets
// to the openings, the column and its head by case, the 3D slab, and the
// stored outline table with its scale.
#include "pexacalc/PexaSketch.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "kernel/DrawColors.h"
#include "kernel/KernelDraw.h"
#include "kernel/KernelSketch.h"
#include "pexacalc/PexaGeometry.h"
#include "pexacalc/PexaSketchTargets.h"

using namespace pexa_sketch;

POINT PexaSketchCentres[kSketchCentres] = {};
PexaStoredOutlines PexaStoredOutlineTable;

namespace {

constexpr double kPi = std::numbers::pi;
// What a position without a calculation is shown with (cm).
constexpr double kDefaultDm = 22.0;
constexpr double kDefaultColumn = 45.0;
constexpr double kDefaultSlab = 26.0;
// The shown extent in multiples of dm, doubled with a column head.
constexpr double kExtentDm = 12.0;
// Columns reach 7 slab thicknesses from the slab (circular ones 8 to their texts).
constexpr double kColumnHeight = 7.0;
constexpr double kCircleTextHeight = 8.0;
// Outline table lines in the device context.
constexpr int kOutlineWidth = 2;
// The shear reinforcement kind (IbTyp) of stud rails.
constexpr int kDuebelleisten = 3;

bool isCircle(int fall) { return fall >= kFallKreisInnen && fall <= kFallKreisEcke; }
bool isWall(int fall) { return fall == kFallWandecke || fall == kFallWandende; }

// One dimension of the column or its head: between two points at an offset,
// as a 2D dimension and as a 3D text at the column's text level.
struct Mass {
    double x1, y1, x2, y2, dx, dy, value;
    short side;
    bool vertical;
};

// A dimension along a shape whose middle is (mx, my): horizontal ones about
// a tenth of the area above it, vertical ones a tenth left of it.
Mass horizontal(double x1, double x2, double y, double my, int yc, int bottom, double value, short side) {
    return Mass{x1, y, x2, y, 0.0, my - y - yc - 0.1 * bottom, value, side, false};
}
Mass vertical(double x, double y1, double y2, double mx, int xc, int right, double value, short side) {
    return Mass{x, y1, x, y2, mx - x - xc - 0.1 * right, 0.0, value, side, true};
}

void prepare2D(const PexaSketchSurfaces& on) {
    graph2d::Canvas* g = on.view2D;
    if (!g) return;
    g->Clear();
    g->SetCaption(" ", 9, kFontSize);
    // y downward, so that the drawing area's coordinates serve as they are.
    g->SetCoordinateSystem(0, 0, 1, 0, 0, -1);
    if (on.setUp2D) on.setUp2D(*g);
    g->ShowAxes(TRUE, FALSE, "X", FALSE, "Y");
}

void prepare3D(graph3d::Canvas* g) {
    if (!g) return;
    g->Clear(TRUE, TRUE, TRUE);
    g->SetBackground(static_cast<LONG>(ColorWhite));
    Colour3D(g, kDefault3D);
}

// The four corners of the rectangular opening i, or the 36 points of the
// circular one, in drawing units.
struct Loch {
    bool kreis = false;
    double cx = 0.0, cy = 0.0, radius = 0.0;  // circle
    int left = 0, top = 0, right = 0, bottom = 0;  // rectangle
    std::vector<float> ring(float z) const {
        std::vector<float> p;
        if (kreis) {
            for (int j = 0; j < 36; ++j) {
                const double a = j * 10.0 * kPi / 180.0;
                p.insert(p.end(), {float(cx + radius * std::cos(a)), float(cy + radius * std::sin(a)), z});
            }
        } else {
            p = {float(left), float(top), z, float(right), float(top), z, float(right), float(bottom), z,
                 float(left), float(bottom), z};
        }
        return p;
    }
};

Loch lochOf(const PexaCalcRecord& r, int i, int xc, int yc) {
    const double s = DrawScale;
    Loch l;
    l.kreis = r.ein.Typaus[i] != 0;
    const int px = xc + Round(r.ein.Xaus[i].GetValue() / s), py = yc - Round(r.ein.Yaus[i].GetValue() / s);
    if (l.kreis) {
        l.cx = px, l.cy = py, l.radius = Round(r.ein.Baus[i].GetValue() / 2.0 / s);
    } else {
        const int hb = Round(r.ein.Baus[i].GetValue() / 2.0 / s), hd = Round(r.ein.Daus[i].GetValue() / 2.0 / s);
        l.left = px - hb, l.right = px + hb, l.top = py - hd, l.bottom = py + hd;
    }
    return l;
}

// A quadrilateral between two points of a ring through the slab: black
// outline, face in the slab's colour.
void wall3D(graph3d::Canvas* g, const float* a, const float* b, float st) {
    const std::vector<float> quad = {a[0], a[1], 0.0f, b[0], b[1], 0.0f, b[0], b[1], st, a[0], a[1], st};
    Colour3D(g, ColorBlack);
    Polyline3D(g, quad);
    Colour3D(g, kSlabFace3D);
    Polygon3D(g, quad);
}

// Step 6: the slab as a body, with its openings as holes.
void slab3D(const PexaCalcRecord& r, graph3d::Canvas* g, int left, int top, int right, int bottom, int xc, int yc,
            const Sizes& z) {
    if (!g) return;
    const float st = float(z.S * z.T);
    TextStyle3D(g);
    // Across the slab at the middle of its right side, written along that
    // side outside the slab and below its face (a black text on the dark
    // face could not be read): at a corner, which the fitted view puts at
    // the window's border, the text would run out of the window.
    const float p[3] = {float(right), float(yc), 0.0f}, d1[3] = {float(right), float(yc), st};
    const float aussen[3] = {2.0f, 0.0f, -3.0f * float(z.S)}, d3[3] = {0.0f, 1.0f, 0.0f};
    MeasureText3D(g, p, d1, aussen, d3, Value1(r.ein.Plattendicke.GetValue()));
    const int n = r.ein.AussparungAnzahl();
    if (n == 0) {
        Colour3D(g, kSlabFace3D);
        const float box[6] = {float(left), float(top), 0.0f, float(right), float(bottom), st};
        g->DrawBox(box, TRUE, TRUE);
        return;
    }
    const float corners[4][2] = {{float(left), float(top)}, {float(right), float(top)}, {float(right), float(bottom)},
                                 {float(left), float(bottom)}};
    for (int k = 0; k < 4; ++k) wall3D(g, corners[k], corners[(k + 1) % 4], st);
    std::vector<Loch> loecher;
    for (int i = 0; i < n; ++i) loecher.push_back(lochOf(r, i, xc, yc));
    Colour3D(g, kSlabFace3D);
    for (float level : {0.0f, st}) {
        std::vector<LONG> counts = {4};
        std::vector<float> points;
        for (const auto& c : corners) points.insert(points.end(), {c[0], c[1], level});
        for (const Loch& l : loecher) {
            const std::vector<float> ring = l.ring(level);
            counts.push_back(static_cast<LONG>(ring.size() / 3));
            points.insert(points.end(), ring.begin(), ring.end());
        }
        g->DrawPolygons(static_cast<LONG>(counts.size()), counts.data(), points.data(), TRUE);
    }
    for (int i = 0; i < n; ++i) {
        const Loch& l = loecher[i];
        const std::vector<float> ring = l.ring(0.0f);
        const std::size_t m = ring.size() / 3;
        for (std::size_t k = 0; k < m; ++k) wall3D(g, &ring[3 * k], &ring[3 * ((k + 1) % m)], st);
        if (l.kreis) {
            TextStyle3D(g);
            const double a10 = 10.0 * kPi / 180.0;
            const float tp[3] = {float(l.cx - l.radius), float(l.cy), 0.0f};
            const float t1[3] = {float(l.cx + l.radius * std::cos(a10)), float(l.cy + l.radius * std::sin(a10)), 0.0f};
            const float seite[3] = {0.0f, -1.0f, 0.0f}, t3[3] = {1.0f, 0.0f, 0.0f};
            MeasureText3D(g, tp, t1, seite, t3, Value1(r.ein.Baus[i].GetValue()));
        } else {
            TextStyle3D(g);
            const float bp[3] = {float(l.left), float(l.top), 0.0f}, b1[3] = {float(l.right), float(l.top), 0.0f};
            // The width along the opening's upper side, the depth along its right side, outside it.
            const float oben[3] = {0.0f, -1.0f, 0.0f}, b3[3] = {1.0f, 0.0f, 0.0f};
            MeasureText3D(g, bp, b1, oben, b3, Value1(r.ein.Baus[i].GetValue()));
            TextStyle3D(g);
            const float dp[3] = {float(l.right), float(l.top), 0.0f}, e1[3] = {float(l.right), float(l.bottom), 0.0f};
            const float rechts[3] = {1.0f, 0.0f, 0.0f}, e3[3] = {0.0f, 1.0f, 0.0f};
            MeasureText3D(g, dp, e1, rechts, e3, Value1(r.ein.Daus[i].GetValue()));
        }
    }
}

// Device units between a side of the column and its dimension line in a picture.
constexpr double kMassAbstand = 12.0;

// The dimensions of the column and its head in 2D, in a picture (a chain
// above the side it measures, or left of it, with its value in cm), and as
// texts in 3D at the level z, each at the side it measures, on the side of
// its 2D dimension, or, with `vorn` (the middle's x), a side left of it moved
// to the right side, which faces the viewer: a low text behind the column
// would be covered by it.
void masse(const PexaCalcRecord& r, const PexaSketchSurfaces& on, const std::vector<Mass>& liste, float z,
           std::optional<int> vorn = {}) {
    for (const Mass& m : liste) Dimension2D(on.view2D, m.x1, m.y1, m.x2, m.y2, m.dx, m.dy, m.value, m.side);
    if (on.hdc)
        for (const Mass& m : liste) {
            const double length = m.vertical ? std::fabs(m.y2 - m.y1) : std::fabs(m.x2 - m.x1);
            if (length < 1.0 || !(m.value > 0.0)) continue;
            if (m.vertical)
                DrawScaledDimensionChain(on.hdc, Round(m.x1 - kMassAbstand), Round(std::max(m.y1, m.y2)), &m.value, 1,
                                         1, length / m.value);
            else
                DrawScaledDimensionChain(on.hdc, Round(std::min(m.x1, m.x2)), Round(m.y1 - kMassAbstand), &m.value, 1,
                                         0, length / m.value);
        }
    graph3d::Canvas* g = on.view3D;
    if (!g) return;
    for (Mass m : liste) {
        if (vorn && m.vertical && m.dx < 0.0) {
            m.x1 = m.x2 = 2.0 * *vorn - m.x1;
            m.dx = -m.dx;
        }
        TextStyle3D(g);
        const float p[3] = {float(m.x1), float(m.y1), z}, d1[3] = {float(m.x2), float(m.y2), z};
        const float seite[3] = {m.vertical ? (m.dx < 0.0 ? -1.0f : 1.0f) : 0.0f,
                                m.vertical ? 0.0f : (m.dy < 0.0 ? -1.0f : 1.0f), 0.0f};
        const float d3[3] = {m.vertical ? 0.0f : 1.0f, m.vertical ? 1.0f : 0.0f, 0.0f};
        MeasureText3D(g, p, d1, seite, d3, Value1(m.value));
    }
}

// The text of the head height up the head's edge at the point (x, y) of its
// outline, from the slab (z0) to the head's end (z1), outside the head
// (`aussen`, a unit vector in the plan).
void kopfHoehe3D(const PexaCalcRecord& r, graph3d::Canvas* g, double x, double y, double z0, double z1,
                 const float aussen[3], const Sizes& z) {
    if (!g) return;
    TextStyle3D(g);
    const float p[3] = {float(x), float(y), float(z0)}, d1[3] = {float(x), float(y), float(z1)};
    const float d3[3] = {0.0f, 0.0f, float(z.S)};
    MeasureText3D(g, p, d1, aussen, d3, Value1(r.ein.KopfHoehe.GetValue()));
}

void box3D(graph3d::Canvas* g, int x1, int y1, int x2, int y2, double z1, double z2) {
    const float box[6] = {float(x1), float(y1), float(z1), float(x2), float(y2), float(z2)};
    g->DrawBox(box, TRUE, TRUE);
}

// Step 11 for rectangular columns (cases 0 to 3); a column the position does
// not give yet (drawn with the shown defaults) carries no dimensions.
void rechteckStuetze(const PexaCalcRecord& r, const PexaSketchSurfaces& on, int xc, int yc, int right, int bottom,
                     const Sizes& z, bool dimensioned) {
    const double s = z.s;
    const double D = r.ein.Dicke.GetValue(), B = r.ein.Breite.GetValue();
    const bool kopf = r.ein.Verstaerkung != 0;
    const int cw = Round(D / 2.0 / s), ch = Round(B / 2.0 / s);
    const int hx = Round((r.ein.KopfBreite.GetValue() + D / 2.0) / s),
              hy = Round((r.ein.KopfDicke.GetValue() + B / 2.0) / s);
    std::vector<Mass> liste, stuetze;  // the head's dimensions, the column's
    if (kopf) {
        FilledSolidRectangle(on.hdc, on.view2D, xc - hx, yc - hy, xc + hx, yc + hy, ColorLightGreen);
        const int kb = Round(r.ein.KopfBreite.GetValue() / s), kd = Round(r.ein.KopfDicke.GetValue() / s);
        const double lsx = r.ein.KopfBreite.GetValue(), lsy = r.ein.KopfDicke.GetValue();
        liste.push_back(horizontal(xc - hx, xc - hx + kb, yc - hy, yc, yc, bottom, lsx, -1));
        liste.push_back(horizontal(xc + hx - kb, xc + hx, yc - hy, yc, yc, bottom, lsx, 1));
        liste.push_back(vertical(xc - hx, yc - hy, yc - hy + kd, xc, xc, right, lsy, 1));
        liste.push_back(vertical(xc - hx, yc + hy - kd, yc + hy, xc, xc, right, lsy, -1));
    }
    FilledSolidRectangle(on.hdc, on.view2D, xc - cw, yc - ch, xc + cw, yc + ch, ColorGreen);
    if (dimensioned) {
        stuetze.push_back(vertical(xc - cw, yc - ch, yc + ch, xc, xc, right, B, 0));
        stuetze.push_back(horizontal(xc - cw, xc + cw, yc - ch, yc, yc, bottom, D, 0));
    }

    const double hh = Round(r.ein.KopfHoehe.GetValue() / s);
    const double S = z.S, T = z.T;
    if (graph3d::Canvas* g = on.view3D) {
        Colour3D(g, ColorGrey192);
        if (!kopf) {
            box3D(g, xc - cw, yc - ch, xc + cw, yc + ch, S * T, kColumnHeight * S * T);
        } else {
            if (!r.ein.voute) {
                box3D(g, xc - hx, yc - hy, xc + hx, yc + hy, S * T, S * (T + hh));
            } else {
                // The haunch blends from the head's outline at the slab to the column's.
                const float kopfUmriss[8] = {float(xc - hx), float(yc - hy), float(xc + hx), float(yc - hy),
                                             float(xc + hx), float(yc + hy), float(xc - hx), float(yc + hy)};
                const float stuetze[8] = {float(xc - cw), float(yc - ch), float(xc + cw), float(yc - ch),
                                          float(xc + cw), float(yc + ch), float(xc - cw), float(yc + ch)};
                const LONG pk = g->DefineProfile(4, kopfUmriss), ps = g->DefineProfile(4, stuetze);
                const float a[3] = {0.0f, 0.0f, float(S * T)}, b[3] = {0.0f, 0.0f, float(S * (T + hh))};
                if (S > 0)
                    g->ExtrudeProfile(a, b, pk, ps, 0.0f);
                else
                    g->ExtrudeProfile(b, a, ps, pk, 0.0f);
            }
            box3D(g, xc - cw, yc - ch, xc + cw, yc + ch, S * (T + hh), kColumnHeight * S * T);
        }
    }
    // The head's sides at the head's top, the column's at the column's top:
    // at the column's foot the column itself would stand over the texts
    // written behind it.
    masse(r, on, liste, float(S * (T + hh)), xc);
    masse(r, on, stuetze, float(kColumnHeight * S * T));
    const float ecke[3] = {0.7071f, 0.7071f, 0.0f};
    if (kopf) kopfHoehe3D(r, on.view3D, xc + hx, yc + hy, S * T, S * (T + hh), ecke, z);
}

// Step 11 for circular columns (cases 4 to 6); likewise without dimensions
// for a column not given yet.
void kreisStuetze(const PexaCalcRecord& r, const PexaSketchSurfaces& on, int xc, int yc, int bottom, const Sizes& z,
                  bool dimensioned) {
    const double s = z.s;
    const double D = r.ein.Dicke.GetValue();
    const bool kopf = r.ein.Verstaerkung != 0;
    const int rc = Round(D / 2.0 / s), rh = Round((r.ein.KopfBreite.GetValue() + D / 2.0) / s);
    std::vector<Mass> liste, stuetze;  // the head's dimensions, the column's
    if (kopf) {
        FilledCircle(on.hdc, on.view2D, xc, yc, rh, ColorLightGreen);
        const int kb = Round(r.ein.KopfBreite.GetValue() / s);
        const double rand = D / 2.0 / s;  // the column's edge, not rounded
        liste.push_back(horizontal(xc - rand, xc - rand - kb, yc, yc, yc, bottom, r.ein.KopfBreite.GetValue(), -1));
        liste.push_back(horizontal(xc + rand, xc + rand + kb, yc, yc, yc, bottom, r.ein.KopfBreite.GetValue(), 1));
    }
    FilledCircle(on.hdc, on.view2D, xc, yc, rc, ColorGreen);
    if (dimensioned) stuetze.push_back(horizontal(xc - rc, xc + rc, yc, yc, yc, bottom, D, 0));

    const double th = Round(r.ein.Plattendicke.GetValue() / s), hh = Round(r.ein.KopfHoehe.GetValue() / s);
    const double S = z.S;
    if (graph3d::Canvas* g = on.view3D) {
        Colour3D(g, ColorGrey192);
        const float fuss[3] = {float(xc), float(yc), float(S * th)};
        if (!kopf) {
            const float achse[3] = {0.0f, 0.0f, float(kColumnHeight * S * th)};
            g->DrawColumnBody(fuss, achse, float(rc), float(rc));
        } else {
            const float achse[3] = {0.0f, 0.0f, float(S * hh)};
            g->DrawColumnBody(fuss, achse, float(rh), float(r.ein.voute ? rc : rh));
            const float unten[3] = {float(xc), float(yc), float(S * (th + hh))};
            const float rest[3] = {0.0f, 0.0f, float(kColumnHeight * S * th - S * (th + hh))};
            g->DrawColumnBody(unten, rest, float(rc), float(rc));
        }
    }
    masse(r, on, liste, float(S * (th + hh)));
    masse(r, on, stuetze, float(kCircleTextHeight * S * th));
    const float ecke[3] = {0.7071f, 0.7071f, 0.0f};
    if (kopf) kopfHoehe3D(r, on.view3D, xc + 0.7071 * rh, yc + 0.7071 * rh, S * th, S * (th + hh), ecke, z);
}

// The two rays from the column centre that bound an opening's shadow.
void strahlen(const PexaCalcRecord& r, const PexaSketchSurfaces& on, POINT centre, const POINT ends[2]) {
    for (int k = 0; k < 2; ++k) Line(on.hdc, on.view2D, centre.x, centre.y, ends[k].x, ends[k].y, ColorRed);
    if (graph3d::Canvas* g = on.view3D) {
        Colour3D(g, ColorRed);
        for (int k = 0; k < 2; ++k)
            Polyline3D(g, {float(centre.x), float(centre.y), 0.0f, float(ends[k].x), float(ends[k].y), 0.0f});
    }
}

// Step 15: every opening with its dimensions and the rays of its shadow.
// A and B are the column extents whose halves count as inside the column.
void oeffnungen(const PexaCalcRecord& r, const PexaSketchSurfaces& on, POINT c, int right, int bottom, double A,
                double B) {
    const double s = DrawScale;
    for (int i = 0; i < r.ein.AussparungAnzahl(); ++i) {
        const double X = r.ein.Xaus[i].GetValue(), Y = r.ein.Yaus[i].GetValue();
        const double b = r.ein.Baus[i].GetValue(), h = r.ein.Daus[i].GetValue();
        const Loch l = lochOf(r, i, c.x, c.y);
        POINT ends[2] = {}, opposite[2] = {};
        double winkel = 0.0;  // radians; 0: the rays are not defined
        if (l.kreis) {
            const int px = int(l.cx), py = int(l.cy), rr = int(l.radius);
            FilledCircle(on.hdc, on.view2D, px, py, rr, ColorWhite);
            Dimension2D(on.view2D, px - rr, py, px + rr, py, 0.0, -rr - 0.01 * bottom, b, 0);
            // Tangents from the column centre; none when the circle reaches it.
            const double d = std::hypot(X, Y);
            if (d > 0.0 && b / 2.0 < d) {
                const double phi = std::atan2(Y, X), alpha = std::asin(b / 2.0 / d);
                for (int k = 0; k < 2; ++k) {
                    const double a = k == 0 ? phi + alpha : phi - alpha;
                    const int ox = Round(d * std::cos(a) / s), oy = Round(d * std::sin(a) / s);
                    ends[k] = POINT{c.x + ox, c.y - oy};
                    opposite[k] = POINT{c.x - ox, c.y + oy};
                }
                winkel = 2.0 * alpha;
            }
        } else {
            FilledOpenRectangle(on.hdc, on.view2D, l.left, l.top, l.right, l.bottom, ColorWhite);
            Dimension2D(on.view2D, l.left, l.top, l.left, l.bottom, -0.01 * right, 0.0, h, 0);
            Dimension2D(on.view2D, l.left, l.top, l.right, l.top, 0.0, -0.01 * bottom, b, 0);
            double xs[2] = {0.0, 0.0}, ys[2] = {0.0, 0.0};
            // y downward, as the column centre sees the corners.
            const double grad = OpeningShadowAngle(xs, ys, X - b / 2.0, -Y - h / 2.0, X + b / 2.0, -Y + h / 2.0,
                                                   A / 2.0, B / 2.0);
            if (grad > 0.0) {
                for (int k = 0; k < 2; ++k) {
                    const int ox = Round(xs[k] / s), oy = Round(ys[k] / s);
                    ends[k] = POINT{c.x + ox, c.y + oy};
                    opposite[k] = POINT{c.x - ox, c.y - oy};
                }
                winkel = grad * kPi / 180.0;
            }
        }
        if (!(winkel > 0.0)) continue;
        strahlen(r, on, c, ends);
        // SIA 262: an opening that shadows more than 2 d of an inner column's
        // perimeter also takes the opposite side.
        const bool innen = r.ein.Fall == kFallRechteckInnen || r.ein.Fall == kFallKreisInnen;
        if (r.ein.Norm == kPexaSia262 && innen &&
            (r.erg.kcrit * r.erg.dm + 0.5 * std::sqrt(PexaStuetzenBreite(r.ein) * r.ein.Dicke.GetValue())) * winkel >
                2.0 * r.erg.dm)
            strahlen(r, on, c, opposite);
    }
}

}  // namespace

float ComputeSketchScale(double extentX, double extentY, int left, int top, int right, int bottom, int margin) {
    const float x = float(extentX) / float(right - 2 * margin - left);
    const float y = float(extentY) / float(bottom - 2 * margin - top);
    return std::max(x, y);
}

namespace {

// The drawing area and the column centre in it.
struct Flaeche {
    int left, top, right, bottom;
    int xc, yc;
};

// The slab shown around the column: 12 dm (24 with a column head), more
// where the outer perimeter the calculation found lies farther out, so that
// no perimeter is drawn past the slab's edge (the margin stays beside it).
double shownExtent(const PexaCalcRecord& w) {
    const double usual = (w.ein.Verstaerkung ? 2.0 : 1.0) * kExtentDm * w.erg.dm;
    const double column = std::max(w.ein.Dicke.GetValue(), isCircle(w.ein.Fall) ? 0.0 : w.ein.Breite.GetValue());
    const double outer = std::max(w.erg.lReihe[kPexaReihen - 1], PexaKcrit(w.ein.Norm) * w.erg.dm);
    return std::max(usual, column + 2.0 * outer);
}

// What the position does not give yet is shown with a default: the depth
// before a calculation, and each size not entered. A size entered is drawn
// as entered, also before the first calculation.
void standardwerte(PexaCalcRecord& w) {
    if (!(w.erg.dm > 0.0)) w.erg.dm = kDefaultDm;
    if (!(w.ein.Dicke.GetValue() > 0.0)) w.ein.Dicke = kDefaultColumn;
    if (!(w.ein.Breite.GetValue() > 0.0)) w.ein.Breite = kDefaultColumn;
    if (!(w.ein.Plattendicke.GetValue() > 0.0)) w.ein.Plattendicke = kDefaultSlab;
}

// The silver background, the slab (3D), its disc and, for DIN 1045, the
// circle of its critical perimeter.
void platte(const PexaCalcRecord& w, const PexaSketchSurfaces& on, const Flaeche& f, const Sizes& z) {
    graph2d::Canvas* g2 = on.view2D;
    graph3d::Canvas* g3 = on.view3D;
    if (on.hdc) DrawSolidRectangle(on.hdc, f.left, f.top, f.right, f.bottom, ColorGrey192);
    if (g2) {
        Pen2D(g2, ColorGrey192, kLineSolid2D, kFillSolid2D);
        g2->DrawRectangle(f.left, f.top, f.right, f.bottom);
    }
    slab3D(w, g3, f.left, f.top, f.right, f.bottom, f.xc, f.yc, z);
    // The disc marks the slab around the column and ends at the slab shown:
    // a thin slab with a large cover (a base slab on soil) would otherwise
    // reach past its edges.
    const int disc = std::min({z.R, f.xc - f.left, f.right - f.xc, f.yc - f.top, f.bottom - f.yc});
    FilledCircle(on.hdc, g2, f.xc, f.yc, disc, ColorGrey244);
    if (g3) {
        Colour3D(g3, kSlabDisc3D);
        DrawReinforcementDisc3D(w, g3, f.xc, f.yc, disc);
    }
    if (w.ein.Norm == kPexaDin1045) {
        const double d = w.ein.Dicke.GetValue(), b = w.ein.Breite.GetValue();
        FilledCircle(on.hdc, g2, f.xc, f.yc, Round((0.5 * std::sqrt(b * d) + 1.5 * w.erg.dm) / z.s), ColorGrey244);
    }
}

// The critical perimeter filled, the outer one (when the calculation stored
// its distance) as its counted segments; the copy keeps the outer outline.
void rundschnitte(PexaCalcRecord& w, const PexaSketchSurfaces& on, const Flaeche& f) {
    const double D = w.ein.Dicke.GetValue(), B = w.ein.Breite.GetValue();
    DrawPerimeter(w, on, f.xc, f.yc, D, B, w.erg.dm, 0.0, ColorGrey128);
    const double aussen = w.erg.lReihe[kPexaReihen - 1];
    if (aussen > 0.0 && w.erg.dm > 0.0) {
        RechneRundschnitt(w, 0.0, aussen / w.erg.dm, 0);
        DrawPerimeter(w, on, f.xc, f.yc, D, B, w.erg.dm, aussen / w.erg.dm, kPerimeterSegments);
    }
}

// The column or wall by case, then the centre cross.
void stuetze(const PexaCalcRecord& w, const PexaSketchSurfaces& on, const Flaeche& f, const Sizes& z,
             bool dimensioned) {
    const double D = w.ein.Dicke.GetValue();
    const bool kreis = isCircle(w.ein.Fall);
    if (kreis)
        kreisStuetze(w, on, f.xc, f.yc, f.bottom, z, dimensioned);
    else if (w.ein.Fall == kFallWandecke)
        DrawWallCorner(w, on, w.ein.Lage, f.xc, f.yc, D);
    else if (w.ein.Fall == kFallWandende)
        DrawWallEnd(w, on, w.ein.Lage, f.xc, f.yc, D);
    else
        rechteckStuetze(w, on, f.xc, f.yc, f.right, f.bottom, z, dimensioned);
    DrawCentreCross(w, on, f.xc, f.yc, Round(0.25 * std::min(D, kreis ? D : w.ein.Breite.GetValue()) / z.s));
}

// The free slab edges of edge and corner columns.
void raender(const PexaCalcRecord& w, const PexaSketchSurfaces& on, const Flaeche& f) {
    const double Rb = w.ein.Rb.GetValue(), Rd = w.ein.Rd.GetValue();
    auto kante = [&](int kind, double dx, double dy) {
        DrawSlabEdges(w, on, kind, f.left, f.top, f.right, f.bottom, f.xc, f.yc, dx, dy);
    };
    switch (w.ein.Fall) {
        case kFallRechteckRandD: kante(kEdgeAcrossY, Rb, Rb); break;
        case kFallRechteckRandB: kante(kEdgeAcrossX, Rd, Rd); break;
        case kFallRechteckEcke:
        case kFallKreisEcke: kante(kEdgeCorner, Rd, Rb); break;
        case kFallKreisRand: kante(kEdgeCircle, Rb, Rb); break;
        default: break;
    }
}

}  // namespace

void DrawPunchingSketch(const PexaEingabe& ein, const PexaErgebnis& erg, const PexaSketchSurfaces& on, int left,
                        int top, int right, int bottom, int margin, int centreIndex) {
    // The drawing works on a copy: the geometry step rewrites outlines and
    // depths, a fresh position takes shown defaults, and none of it may
    // reach the record. The geometry step's message belongs to the calculation.
    PexaCalcRecord w = PexaCalcRecord::Leer();
    w.ein = ein;
    w.erg = erg;
    w.erg.kopfMeldungGezeigt = true;
    prepare2D(on);
    prepare3D(on.view3D);

    RechneRundschnitt(w, 0.0, 0.0, 0);
    // The column's extents, whose halves count as inside it for the shadows.
    const double D0 = w.ein.Dicke.GetValue(), B0 = w.ein.Breite.GetValue();
    const double A = D0, B = isCircle(w.ein.Fall) ? D0 : isWall(w.ein.Fall) ? 2.0 * D0 : B0;

    if (centreIndex >= 0 && centreIndex < kSketchCentres) {
        // Only the openings around a point of the table, at the last scale.
        if (DrawScale > 0.0f && std::isfinite(DrawScale))
            oeffnungen(w, on, PexaSketchCentres[centreIndex], right, bottom, A, B);
    } else {
        // The column's sizes as the position gives them: shown defaults carry no dimensions.
        const bool columnGiven =
            w.ein.Dicke.GetValue() > 0.0 && (isCircle(w.ein.Fall) || w.ein.Breite.GetValue() > 0.0);
        standardwerte(w);
        const double extent = shownExtent(w);
        DrawScale = ComputeSketchScale(extent, extent, left, top, right, bottom, margin);
        if (DrawScale > 0.0f && std::isfinite(DrawScale)) {
            const Flaeche f{left, top, right, bottom, right / 2, bottom / 2};
            const Sizes z = SizesOf(w);
            platte(w, on, f, z);
            rundschnitte(w, on, f);
            stuetze(w, on, f, z, columnGiven);
            raender(w, on, f);
            if (w.ein.IbTyp == kDuebelleisten)
                DrawStudRails(w, on, f.xc, f.yc, w.ein.Dicke.GetValue(),
                              isCircle(w.ein.Fall) ? w.ein.Dicke.GetValue() : w.ein.Breite.GetValue());
            if (w.ein.Norm == kPexaSia262) DrawSiaArea(w, on, f.xc, f.yc, w.ein.Dicke.GetValue());
            oeffnungen(w, on, POINT{f.xc, f.yc}, right, bottom, A, B);
        }
    }
    if (on.view2D) on.view2D->Refresh();
    if (on.view3D) on.view3D->Refresh();
}

namespace {

// Points of the outline table in use.
int storedPoints() {
    const PexaStoredOutlines& t = PexaStoredOutlineTable;
    int total = 0;
    for (int k = 0; k < std::clamp(t.outlines, 0, kStoredOutlinePoints); ++k) total += std::max(t.counts[k], 0);
    return std::min(total, kStoredOutlinePoints);
}

}  // namespace

void GetStoredOutlineExtent(double& rangeX, double& rangeY) {
    const PexaStoredOutlines& t = PexaStoredOutlineTable;
    const int total = storedPoints();
    rangeX = rangeY = 0.0;
    if (total == 0) return;
    const auto [x0, x1] = std::minmax_element(t.x, t.x + total);
    const auto [y0, y1] = std::minmax_element(t.y, t.y + total);
    rangeX = double(*x1) - double(*x0);
    rangeY = double(*y1) - double(*y0);
}

void DrawStoredOutlines(const PexaSketchSurfaces& on, int left, int top, int right, int bottom, int margin) {
    const PexaStoredOutlines& t = PexaStoredOutlineTable;
    const int total = storedPoints();
    if (total == 0) return;
    double rx = 0.0, ry = 0.0;
    GetStoredOutlineExtent(rx, ry);
    // The table holds metres.
    DrawScale = ComputeSketchScale(100.0 * rx, 100.0 * ry, left, top, right, bottom, margin);
    if (!(DrawScale > 0.0f) || !std::isfinite(DrawScale)) return;
    const float xmin = *std::min_element(t.x, t.x + total), ymin = *std::min_element(t.y, t.y + total);
    auto point = [&](int i) {
        return POINT{left + margin + Round(100.0 * (t.x[i] - xmin) / DrawScale),
                     bottom - margin - Round(100.0 * (t.y[i] - ymin) / DrawScale)};
    };
    graph2d::Canvas* g = on.view2D;
    int first = 0;
    for (int k = 0; k < std::clamp(t.outlines, 0, kStoredOutlinePoints) && first < total; ++k) {
        const int n = std::clamp(t.counts[k], 0, total - first);
        for (int i = 0; i < n; ++i) {
            const POINT a = point(first + i), b = point(first + (i + 1) % n);
            if (on.hdc) DrawLineEx(on.hdc, a.x, a.y, b.x, b.y, kOutlineWidth, ColorGrey192, kLineSolid);
            if (g) {
                Pen2D(g, ColorGrey192, kLineSolid2D, kFillSolid2D);
                g->DrawLine(a.x, a.y, b.x, b.y);
            }
        }
        first += n;
    }
}
