#pragma once
// A surface that keeps what was drawn: the list of primitives of one picture,
// its size in pixels, and a normalised text form for golden-file tests. Every
// picture writer takes a recording.
#include <string>
#include <vector>

#include "draw/Surface.h"

namespace draw {

class DRAW_API Recording : public Surface {
public:
    Recording() = default;
    Recording(int width, int height) : m_width(width), m_height(height) {}

    void Draw(const Primitive& primitive) override { m_items.push_back(primitive); }

    const std::vector<Primitive>& Items() const { return m_items; }
    std::vector<Primitive>& Items() { return m_items; }
    bool IsEmpty() const { return m_items.empty(); }
    void Clear() { m_items.clear(); }
    void Replay(Surface& target) const;

    // Size of the picture in pixels; 0 means "as far as the drawing reaches".
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetSize(int width, int height) { m_width = width, m_height = height; }
    // The size a writer uses: the set size, or the drawing's far corner.
    int PictureWidth() const;
    int PictureHeight() const;

    // Colour behind the drawing in raster and SVG pictures.
    COLORREF Background() const { return m_background; }
    void SetBackground(COLORREF colour) { m_background = colour; }

    // Smallest box holding every visible primitive (text boxes and pens wider
    // than one pixel included); an empty recording gives an empty box at the origin.
    Box Bounds() const;

    // One line per primitive, coordinates to 0.01 pixel, colours as #RRGGBB.
    std::string Dump() const;

private:
    std::vector<Primitive> m_items;
    int m_width = 0;
    int m_height = 0;
    COLORREF m_background = RGB(255, 255, 255);
};

// Where a picture goes when it is copied onto another: scaled, then moved.
struct Placement {
    double sx = 1.0, sy = 1.0;
    double dx = 0.0, dy = 0.0;
};
// The primitive as it lands at the placement; pen widths and text sizes scale along.
DRAW_API Primitive Placed(const Primitive& primitive, const Placement& placement);

// The four corners of a text's cell box (or its opaque background), in the
// order top-left, top-right, bottom-right, bottom-left of the unturned text.
DRAW_API std::vector<Point> TextCorners(const Text& text);

// Start of a text's baseline (where its first character sits), in device units.
DRAW_API Point TextOrigin(const Text& text);

// Point on the ellipse of box at an angle counter-clockwise on the screen.
DRAW_API Point EllipsePoint(const Box& box, double degrees);

}  // namespace draw
