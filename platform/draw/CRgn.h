#pragma once
// Regions as GDI keeps them: a set of whole pixels, made from a rectangle or a
// polygon and combined with other regions. A pixel (x, y) belongs to a polygon
// region when its centre (x + 0.5, y + 0.5) lies inside by the fill rule, so a
// rectangle region holds its left and top edges but not its right and bottom
// ones, and two shapes that only touch share no pixel.
#include <utility>
#include <vector>

#include "draw/CDC.h"

constexpr int COMPLEXREGION = 3;

// Combination modes; only "and" (the common part) is offered.
constexpr int RGN_AND = 1;

// Polygon fill modes: alternate (even-odd) and winding (non-zero).
constexpr int ALTERNATE = 1;
constexpr int WINDING = 2;

class DRAW_API CRgn : public CGdiObject {
public:
    CRgn() = default;

    // The rectangle between the corners, in either order. FALSE when the
    // region was created before.
    BOOL CreateRectRgn(int x1, int y1, int x2, int y2);
    // The closed polygon of the points with the fill mode. FALSE for fewer
    // than two points, an unknown fill mode or a region created before.
    BOOL CreatePolygonRgn(const POINT* points, int count, int fillMode);

    // Makes this region the combination of the two; this region must have
    // been created (as an empty rectangle, for example) and may be one of the
    // sources. Returns NULLREGION (empty), SIMPLEREGION (one rectangle),
    // COMPLEXREGION, or ERROR_REGION for an unknown mode or a region that was
    // not created (this one is then unchanged).
    int CombineRgn(const CRgn* src1, const CRgn* src2, int mode);

    BOOL PtInRegion(int x, int y) const;
    // The bounding rectangle (all zero when empty) and the kind of region as
    // CombineRgn gives it.
    int GetRgnBox(RECT* rect) const;

private:
    // Rows [top, bottom) that share the same spans [left, right), in order.
    struct Band {
        int top = 0;
        int bottom = 0;
        std::vector<std::pair<int, int>> spans;
    };

    int Kind() const;
    void AppendBand(Band band);

    std::vector<Band> m_bands;
};
