// Detail figures of a beam: a bundle of up to nine bars about a point, a
// section of two blocks (a wider one over a narrower one) scaled into a box
// with bundles in columns from both sides, and the side view of a bolt with
// washer and nut along a line.
#include <algorithm>
#include <cmath>

#include "sketch/CDrawStyle.h"
#include "graphscene/Canvas2D.h"

namespace {

constexpr int kBlack = 0;
constexpr int kConcrete = 0xC0C0C0;
constexpr int kSolid = 0;
constexpr int kInvisible = 4;

struct Offset {
    double dx, dy;  // in bar diameters
};

// Bar centres of a bundle relative to its centre, row by row from the top,
// left to right; any count but 1 to 8 is the 3 x 3 grid.
std::vector<Offset> BundleLayout(int barCount) {
    switch (barCount) {
        case 1:
            return {{0, 0}};
        case 2:
            return {{-1, 0}, {1, 0}};
        case 3:
            return {{-1, -1}, {1, -1}, {0, 1}};
        case 4:
            return {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
        case 5:
            return {{-1.5, -1}, {0, -1}, {1.5, -1}, {-1, 1}, {1, 1}};
        case 6:
            return {{-1.5, -1}, {0, -1}, {1.5, -1}, {-1.5, 1}, {0, 1}, {1.5, 1}};
        case 7:
            return {{-1, -1.5}, {1, -1.5}, {-1.5, 0}, {0, 0}, {1.5, 0}, {-1, 1.5}, {1, 1.5}};
        case 8:
            return {{-1.5, -1.5}, {0, -1.5}, {1.5, -1.5}, {-1.5, 0}, {0, 0}, {1.5, 0}, {-1, 1.5}, {1, 1.5}};
        default: {
            std::vector<Offset> grid;
            for (double dy : {-1.5, 0.0, 1.5})
                for (double dx : {-1.5, 0.0, 1.5}) grid.push_back({dx, dy});
            return grid;
        }
    }
}

// A quadrilateral from start to end along the unit direction u, halfWidth to
// both sides of the axis.
XYVector Strip(XY start, XY end, XY u, double halfWidth) {
    const XY n{-u.y * halfWidth, u.x * halfWidth};
    return XYVector{XY{start.x + n.x, start.y + n.y}, XY{start.x - n.x, start.y - n.y}, XY{end.x - n.x, end.y - n.y},
                    XY{end.x + n.x, end.y + n.y}};
}

}  // namespace

// DrawCircle saves and restores the record itself, so the style found at
// entry is kept here.
void CDrawStyle::DrawBarBundle(graph2d::Canvas* view, XY centre, int barCount, double barDiameter) {
    if (!view) return;
    const DrawStyleRecord entry = current;
    current.colour = kBlack;
    current.fillColour = kBlack;
    current.fillStyle = kSolid;
    ApplyPen(view);
    const double d = barDiameter;
    for (const Offset& o : BundleLayout(barCount)) DrawCircle(view, centre.x + o.dx * d, centre.y + o.dy * d, d);
    current = entry;
    ApplyPen(view);
}

void CDrawStyle::DrawBeamSection(graph2d::Canvas* view, XY p1, XY p2, double upperWidth, double upperHeight,
                                 double lowerWidth, double lowerHeight, int barsPerBundle, int pairCount,
                                 int rowsPerColumn, double spacing, double barDiameter, double cover) {
    if (!view) return;
    const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
    const double w = x2 - x1, h = y2 - y1;
    // Each block fits the box on its own; together they may reach below it.
    const double s = std::min({h / upperHeight, h / lowerHeight, w / upperWidth, w / lowerWidth});
    const double xm = (x1 + x2) / 2;
    const double L1 = xm - s * upperWidth / 2, R1 = xm + s * upperWidth / 2;
    const double L2 = xm - s * lowerWidth / 2, R2 = xm + s * lowerWidth / 2;
    const double ym = y1 + s * upperHeight, yb = ym + s * lowerHeight;

    const DrawStyleRecord entry = current;
    SetPenAndFill(view, kBlack, kInvisible, kConcrete, kSolid);
    DrawPolygon(
        view, XYVector{XY{L1, y1}, XY{L1, ym}, XY{L2, ym}, XY{L2, yb}, XY{R2, yb}, XY{R2, ym}, XY{R1, ym}, XY{R1, y1}});
    SetColourAndLineStyle(view, kBlack, kSolid);
    view->DrawLine(L1, y1, L1, ym);
    view->DrawLine(L1, ym, L2, ym);
    view->DrawLine(L2, ym, L2, yb);
    view->DrawLine(R2, yb, R2, ym);
    view->DrawLine(R2, ym, R1, ym);
    view->DrawLine(R1, ym, R1, y1);
    view->DrawLine(R1, y1, L1, y1);

    // Fewer than one row a column has no layout: no bundle is placed.
    if (rowsPerColumn >= 1) {
        const double a = s * std::min(2.5 * barDiameter + cover, spacing);
        const double t = s * spacing;
        for (int k = 0; k < pairCount; ++k) {
            const int column = k / rowsPerColumn, row = k % rowsPerColumn;
            const double y = y1 + a + row * t;
            DrawBarBundle(view, XY{L1 + a + column * t, y}, barsPerBundle, s * barDiameter);
            DrawBarBundle(view, XY{R1 - a - column * t, y}, barsPerBundle, s * barDiameter);
        }
    }
    current = entry;
    ApplyPen(view);
}

void CDrawStyle::DrawBoltSide(graph2d::Canvas* view, XY p1, XY p2, double boltDiameter, double nutLength) {
    if (!view || boltDiameter <= 0) return;
    const double length = std::hypot(p1.x - p2.x, p1.y - p2.y);
    if (length == 0) return;  // no direction to lay the bolt along
    const XY u{(p1.x - p2.x) / length, (p1.y - p2.y) / length};
    const double d = boltDiameter, e = nutLength;
    const auto along = [&](double k) { return XY{p1.x + k * e * u.x, p1.y + k * e * u.y}; };
    DrawPolygon(view, Strip(p2, along(1.0), u, d / 2));
    DrawPolygon(view, Strip(p1, along(0.2), u, 0.85 * d));
    DrawPolygon(view, Strip(along(0.2), along(0.7), u, 0.7 * d));
}
