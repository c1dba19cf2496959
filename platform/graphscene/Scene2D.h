#pragma once
// The 2D graph control's drawing: objects in world coordinates as the owner
// drew them (lines, polygons, rectangles, arcs, points, texts, dimensions,
// arrows), the view that maps them onto the control's pixels, and what that
// view shows as drawing primitives. Pictures, the screen and tests all come
// from the same objects.
#include <string>
#include <vector>

#include "draw/Recording.h"

#define GRAPH2D_API __attribute__((visibility("default")))

namespace graph2d {

using draw::Point;

// The control's pen: colour; line style 0 thin, 1 thick, 2 dashed, 3 dotted,
// 4 invisible (still there for the extent and for picking); fill style 0
// solid, 1 hatched, 2 cross-hatched, 3 none; and whether what is drawn with it
// can be picked.
struct Pen {
    COLORREF colour = 0;
    LONG lineStyle = 0;
    LONG fillStyle = 3;
    BOOL pickable = TRUE;
};

enum class Kind {
    Line,
    Polygon,
    Rectangle,
    Arc,
    Point,
    Text,
    TextPt,
    TextInRect,
    Dimension,
    DimensionPt,
    DimensionTwoTexts,
    Arrow,
    ArrowVector,
};

// One drawn object. The fields a kind does not use stay at their defaults.
struct Object {
    Kind kind = Kind::Line;
    LONG number = 0;         // what picking reports
    bool draggable = false;  // drags on it come back as moves
    Pen pen;
    std::vector<Point> points;  // world coordinates: ends, corners, centre and arc ends
    std::string text;
    std::string text2;
    double angle = 0.0;   // degrees, from the world x axis towards the world y axis
    double height = 0.0;  // text height in world units (points for TextPt, DimensionPt)
    double height2 = 0.0;
    double size = 0.0;    // arrow head or point size in world units
    Point offset;         // dimension line offset
    int code = 0;         // dimension kind, arrow position code
    int side = 0;         // dimension text side
    bool filled = true;   // arrow head
    bool opaque = false;  // texts on a background
    COLORREF background = 0;
};

// World axes in the control's own frame (x right, y up): a world point (u, v)
// lies at origin + u * xAxis + v * yAxis.
struct Axes {
    Point origin{0, 0};
    Point xAxis{1, 0};
    Point yAxis{0, 1};
};

// The mapping of world coordinates onto a window of pixels (y down) that
// shows the view rectangle whole and undistorted, centred, inside a margin.
class GRAPH2D_API ViewTransform {
public:
    ViewTransform(const Axes& axes, const draw::Box& view, int width, int height);
    Point ToScreen(Point world) const;
    Point ToWorld(Point screen) const;
    Point ScreenVector(Point worldVector) const;
    Point WorldVector(Point screenVector) const;
    double Scale() const { return m_scale; }  // pixels per world unit
    bool YDown() const;                       // world y runs down the screen
    bool Mirrored() const;                    // world counter-clockwise is clockwise on the screen
    // The world rectangle the whole window shows.
    draw::Box VisibleWorld() const;
    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    double m_a, m_b, m_c, m_d;  // screen = [a b; c d] * world + (e, f)
    double m_e, m_f;
    double m_scale;
    int m_width, m_height;
};

// Overlays of the view, drawn on top in pixels.
struct Caption {
    std::string text;
    int position = 0;  // keypad: 7 8 9 top, 4 5 6 middle, 1 2 3 bottom
    int size = 0;      // points
};

struct AxisDisplay {
    bool show = false;
    bool xReversed = false;
    std::string xLabel;
    bool yReversed = false;
    std::string yLabel;
};

class GRAPH2D_API Scene {
public:
    std::vector<Object>& Objects() { return m_objects; }
    const std::vector<Object>& Objects() const { return m_objects; }
    Axes& GetAxes() { return m_axes; }
    const Axes& GetAxes() const { return m_axes; }

    // World box of everything drawn, invisible objects included; all zero
    // when nothing is drawn.
    draw::Box Extent() const;

    // The primitives the view shows on a window of the given size.
    void Render(draw::Surface& target, const ViewTransform& view, const Caption& caption,
                const AxisDisplay& axes) const;

    // Number of the topmost pickable object (drawn with a pickable pen, or a
    // handle) within a few pixels of the screen point; -1 for none.
    int PickIndex(const ViewTransform& view, Point screen) const;

    // One line per object, world coordinates to 0.0001: the test side's view.
    std::string Dump() const;

private:
    std::vector<Object> m_objects;
    Axes m_axes;
};

// Cell height in pixels of a text of a point size (96 pixels per inch).
constexpr double PointsToPixels(double points) { return points * 96.0 / 72.0; }

}  // namespace graph2d
