// A small fixed picture drawn from a centre and a size: overlapping circles
// in a fixed order (two black ears, an orange face, a red disc for the mouth,
// an orange disc over its part towards the eyes, two blue eyes), flat in 2D
// or as stacked round discs in 3D.
#include "sketch/sketches/FaceSymbol.h"

#include "sketch/CDrawStyle.h"
#include "graphscene/Canvas2D.h"
#include "graphscene/Canvas3D.h"
#include "sketch/Primitives.h"
#include "sketch/sketches/Annotations.h"

namespace {

constexpr int kBlack = 0x000000;
constexpr int kOrange = 0x3CA0FC;  // RGB(252, 160, 60)
constexpr int kRed = 0x4040C0;     // RGB(192, 64, 64)
constexpr int kBlue = 0xC04040;    // RGB(64, 64, 192)
constexpr int kSolid = 0;
constexpr int kDiscSegments = 28;

// One circle of the face, in face diameters from the centre; the discs of
// the 3D form reach from the front offset to the back level.
struct Element {
    double dx, dy, diameter;
};

struct Group {
    int colour;
    std::vector<Element> elements;
    double front, back;  // z in face diameters from the centre
};

const std::vector<Group>& Layout() {
    static const std::vector<Group> groups{
        {kBlack, {{-0.34, 0.34, 0.45}, {0.34, 0.34, 0.45}}, 0.003, 0.337},
        {kOrange, {{0, 0, 1}}, 0, 0.34},
        {kRed, {{0, -0.1, 0.6}}, -0.003, 0.343},
        {kOrange, {{0, 0.07, 0.7}}, -0.006, 0.346},
        {kBlue, {{-0.24, 0.2, 0.2}, {0.24, 0.2, 0.2}}, -0.009, 0.349},
    };
    return groups;
}

}  // namespace

void DrawFaceSymbol2D(graph2d::Canvas* view, double x, double y, double size, bool clear, bool refresh) {
    if (!view) return;
    CDrawStyle style;
    if (clear) view->Clear();
    for (const Group& g : Layout()) {
        style.SetPenAndFill(view, g.colour, kSolid, g.colour, kSolid);
        for (const Element& e : g.elements)
            style.DrawCircle(view, x + e.dx * size, y + e.dy * size, static_cast<float>(e.diameter * size));
    }
    if (refresh) RefreshGraph2D(view);
}

// The back levels are measured from the centre's z like every other
// coordinate (at z = 0 the face disc reaches from 0 to 0.34 size).
void CDrawStyle::DrawFaceSymbol3D(graph3d::Canvas* view, XYZ centre, double size, bool clear, bool refresh) {
    if (!view) return;
    if (clear) {
        ClearGraph3D(view, 0, 1, 1);
        SetGraph3DBackground(view, -1);
    }
    for (const Group& g : Layout()) {
        SetColour3D(view, g.colour, false);
        for (const Element& e : g.elements) {
            const double ex = centre.x + e.dx * size, ey = centre.y + e.dy * size;
            DrawRoundBar3D(view, MakeXYZ(ex, ey, centre.z + g.front * size), MakeXYZ(ex, ey, centre.z + g.back * size),
                           static_cast<float>(e.diameter * size), kDiscSegments);
        }
    }
    if (refresh) RefreshGraph3D(view);
}
