// The 3D system sketch of a flight: the slab with its steps and landing
// parts extruded across the width, the supports coloured by their degree of
// fixity, the wall blocks, the boundaries of the load zones, the dimensions
// and fixities on the front face, and the flight loads on the landing portions.
#include <string>

#include "graphics/CDrawStyle.h"
#include "graphics/CQuorvis3D.h"
#include "graphics/Primitives.h"
#include "graphics/sketches/Annotations.h"
#include "helpers/SmallHelpers.h"
#include "helpers/TextFunctions.h"
#include "stov/CStovData.h"

namespace {

using Skizze = CStovData::StovSkizze;

constexpr int kBlack = 0x000000;
// The report's picture writes its texts at this share of the screen's height.
constexpr double kDocumentTextFactor = 0.6;
// The boundaries of the load zones stand out of the slab by this share of its depth.
constexpr double kBoundaryMargin = 0.04;

XYVector points(const XY* p, int first, int last) { return XYVector(p + first, p + last + 1); }

int fixityColour(double percent) { return static_cast<int>(ColorGreenToRed(static_cast<int>(percent))); }

// A dimension on the front face, from a to b.
void dimension3D(CDrawStyle& style, CQuorvis3D* g, XY a, XY b, const std::string& label) {
    style.DrawOrientedText3D(g, XYToXYZ(a, 0), XYToXYZ(b, 0), label);
}

// A flight load over the landing portion from a to b, across the whole width:
// the diagram stands the support width high and points down.
void flightLoad(CDrawStyle& style, CQuorvis3D* g, XY a, XY b, double width, double size, const std::string& label) {
    const std::vector<ValuePoint3D> values{MakeXYZValue(XYToXYZ(a, 0), 1.0f), MakeXYZValue(XYToXYZ(a, -width), 1.0f),
                                           MakeXYZValue(XYToXYZ(b, -width), 1.0f), MakeXYZValue(XYToXYZ(b, 0), 1.0f)};
    style.DrawValueDiagram3D(g, values, 1.0, size, MakeXYZ(0, -1, 0), label, -1);
}

}  // namespace

void CStovData::DrawLauf3D(bool forDocument) {
    CQuorvis3D* g = m_p3DGraph;
    if (!g || !m_p3DHeaderGraph) return;
    if (m_nActiveLauf < 0 || m_nActiveLauf >= static_cast<int>(m_lauf.size())) {
        DrawEmptySketches();
        return;
    }
    BuildSketchRecord(m_skizze);
    StovLaufGeometrie geometry;
    ComputeLaufGeometry(m_skizze, geometry);
    const Skizze& k = m_skizze;
    const XY* P = geometry.P;
    const double W = k.lb;
    // The report's smaller texts are this drawing's only: the record keeps its height.
    const double textHeight = forDocument ? k.textHeight3D * kDocumentTextFactor : k.textHeight3D;
    DrawSketchHeader(m_p3DHeaderGraph, 0.9, m_lauf[static_cast<std::size_t>(m_nActiveLauf)].bezeichnung);

    CDrawStyle style;
    ClearGraph3D(g, FALSE, TRUE, TRUE);
    AttachSketchMenu3D(g);
    SetGraph3DBackground(g, Graph3DBackgroundColour());

    // Bodies, each extruded from the front face (z = 0) to the back (z = -W).
    XYVector slab{P[0], P[1], P[2]};
    slab.insert(slab.end(), geometry.steps.begin(), geometry.steps.end());
    slab.insert(slab.end(), {P[3], P[4], P[5], P[6], P[7]});
    style.SetColour3D(g, static_cast<int>(k.colours[Skizze::kLauf3D]), false);
    style.DrawExtrudedOutline3D(g, slab, 0, -W);
    style.SetColour3D(g, fixityColour(k.geom_u_einsp), false);
    style.DrawExtrudedOutline3D(g, points(P, 8, 11), 0, -W);
    style.SetColour3D(g, fixityColour(k.geom_o_einsp), false);
    style.DrawExtrudedOutline3D(g, points(P, 12, 15), 0, -W);
    style.SetColour3D(g, static_cast<int>(k.colours[Skizze::kWand3D]), false);
    style.DrawExtrudedOutline3D(g, points(P, 16, 19), 0, -W);
    style.SetColour3D(g, static_cast<int>(k.colours[Skizze::kWand3D]), false);
    style.DrawExtrudedOutline3D(g, points(P, 20, 23), 0, -W);

    // The boundaries of the load zones: a plane a little larger than the slab's section.
    const double m = kBoundaryMargin * k.lh;
    style.SetColour3D(g, static_cast<int>(k.colours[Skizze::kLastzone3D]), false);
    for (int bottom : {24, 28}) {
        const double x = P[bottom].x, y1 = P[bottom].y, y2 = P[bottom + 1].y;
        style.DrawPolygon3D(g,
                            {MakeXYZ(x, y1 - m, m), MakeXYZ(x, y1 - m, -W - m), MakeXYZ(x, y2 + m, -W - m),
                             MakeXYZ(x, y2 + m, m)},
                            FALSE);
    }

    if (m_steu.bemassung3d != 0) {
        style.SetTextSize3D(g, static_cast<float>(textHeight), 16);
        dimension3D(style, g, P[32], P[33], k.labels[Skizze::kLuu]);
        dimension3D(style, g, P[36], P[37], k.labels[Skizze::kLl]);
        dimension3D(style, g, P[38], P[39], k.labels[Skizze::kLuo]);
        dimension3D(style, g, P[42], P[43], k.labels[Skizze::kHoehe]);
        dimension3D(style, g, P[44], P[45], k.labels[Skizze::kLs]);
        dimension3D(style, g, P[46], P[47], k.labels[Skizze::kLa]);
        style.SetColour3D(g, kBlack, false);
        DrawText3D(g, XYToXYZ(k.lowerFixityLabel, 0), IntToString(static_cast<int>(k.geom_u_einsp), 10) + "%");
        DrawText3D(g, XYToXYZ(k.upperFixityLabel, 0), IntToString(static_cast<int>(k.geom_o_einsp), 10) + "%");
        dimension3D(style, g, P[49], P[50], k.labels[Skizze::kLpu]);
        dimension3D(style, g, P[51], P[52], k.labels[Skizze::kLpo]);
        dimension3D(style, g, P[53], P[54], k.labels[Skizze::kAlu]);
        dimension3D(style, g, P[55], P[56], k.labels[Skizze::kAlo]);
    }

    // Flight loads whatever the load switches say, in the colour set last.
    if (k.geom_u_cl != 0) flightLoad(style, g, P[57], P[58], W, k.std, k.labels[Skizze::kClUnten]);
    if (k.geom_o_cl != 0) flightLoad(style, g, P[59], P[60], W, k.std, k.labels[Skizze::kClOben]);

    ShowAxes3D(g, TRUE, "X", "-Z", "Y");
    RefreshGraph3D(g);
}
