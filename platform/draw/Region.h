#pragma once
// An area of the device made of rectangles: the clip of a device context,
// the update region of a window, the region a GDI region object holds.
// Kept in one canonical form (disjoint boxes in bands from the top, each band
// from the left, neighbouring bands with equal spans merged), so two regions
// covering the same area compare equal.
#include <vector>

#include "draw/Surface.h"

namespace draw {

class DRAW_API Region {
public:
    Region() = default;  // empty
    // One rectangle; an empty or inverted box gives the empty region.
    explicit Region(const Box& box);
    // The pixels whose centres lie inside the closed polygon through the
    // points (whole device coordinates): pixel (x, y) belongs to it when
    // (x + 0.5, y + 0.5) is inside by the even-odd rule or, with winding, by
    // the non-zero rule. So two shapes that only touch share no pixel. Fewer
    // than three points give the empty region.
    static Region Polygon(const POINT* points, int count, bool winding);

    bool IsEmpty() const { return m_boxes.empty(); }
    const std::vector<Box>& Boxes() const { return m_boxes; }
    // The smallest box holding the region; a zero box for the empty region.
    Box Bounds() const;
    bool Contains(Point p) const;
    bool Intersects(const Box& box) const;
    // Whether the box lies wholly inside the region.
    bool Covers(const Box& box) const;
    bool IsSimple() const { return m_boxes.size() == 1; }

    // mode: RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF (this minus other) or RGN_COPY
    // (this); any other mode gives this region unchanged.
    Region Combine(const Region& other, int mode) const;
    void Offset(double dx, double dy);

    bool operator==(const Region& o) const;
    bool operator!=(const Region& o) const { return !(*this == o); }

private:
    std::vector<Box> m_boxes;
};

}  // namespace draw
