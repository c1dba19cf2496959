#pragma once
// The 3D graph control's drawing: plane faces, polylines and texts in world
// coordinates, a camera, and the picture of them as drawing primitives:
// projected parallel onto the window and painted from the back to the front.
#include <string>
#include <vector>

#include "draw/Recording.h"

#define GRAPH3D_API __attribute__((visibility("default")))

namespace graph3d {

struct Vec3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

GRAPH3D_API Vec3 operator+(Vec3 a, Vec3 b);
GRAPH3D_API Vec3 operator-(Vec3 a, Vec3 b);
GRAPH3D_API Vec3 operator*(Vec3 a, double k);
GRAPH3D_API double Dot(Vec3 a, Vec3 b);
GRAPH3D_API Vec3 Cross(Vec3 a, Vec3 b);
GRAPH3D_API double Length(Vec3 a);
GRAPH3D_API Vec3 Unit(Vec3 a);  // the zero vector stays zero
GRAPH3D_API Vec3 Normal(const std::vector<Vec3>& points);  // of a plane outline, its length twice the area

struct EdgeStyle {
    COLORREF colour = RGB(128, 128, 128);
    bool show = true;
    int width = 1;
};

struct Face {
    std::vector<Vec3> points;
    COLORREF colour = 0;
    bool reflective = true;  // shaded by its angle to the viewer
    EdgeStyle edges;
    // A face with holes is one outline that runs into each hole and back
    // (a slit of no width); its edges are then these rings, not the outline.
    std::vector<std::vector<Vec3>> rings;
};

struct Line {
    std::vector<Vec3> points;
    COLORREF colour = 0;
};

struct Label {
    Vec3 at;
    std::string text;
    COLORREF colour = 0;
    double height = 0.0;  // world units; 0: fontSize points on the screen
    int fontSize = 16;
    bool oriented = false;
    Vec3 direction;  // along the baseline when oriented
    // The distance an oriented label measures: the text stands wholly on the
    // side of it where its point lies, whichever way the view turns.
    bool measures = false;
    Vec3 from, to;
};

// Where the viewer stands: angles in degrees (azimuth about z from the x axis,
// elevation above the x-y plane), a zoom factor on the fitted view and a
// shift in fractions of the window.
struct Camera {
    double azimuth = -60.0;
    double elevation = 30.0;
    double zoom = 1.0;
    double panX = 0.0;
    double panY = 0.0;
};

struct Projected {
    double x = 0.0;  // pixels
    double y = 0.0;
    double depth = 0.0;  // towards the viewer: larger is nearer
};

// Parallel projection of the scene's extent, fitted into the window.
class GRAPH3D_API Projection {
public:
    Projection(const Camera& camera, const std::vector<Vec3>& extent, int width, int height);
    Projected Project(Vec3 p) const;
    Vec3 ViewDirection() const { return m_toViewer; }  // from the scene towards the viewer
    double Scale() const { return m_scale; }           // pixels per world unit
    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    Vec3 m_right, m_up, m_toViewer;
    double m_scale = 1.0;
    double m_cx = 0.0, m_cy = 0.0;
    double m_offsetX = 0.0, m_offsetY = 0.0;
    int m_width, m_height;
};

class GRAPH3D_API Scene {
public:
    std::vector<Face>& Faces() { return m_faces; }
    const std::vector<Face>& Faces() const { return m_faces; }
    std::vector<Line>& Lines() { return m_lines; }
    const std::vector<Line>& Lines() const { return m_lines; }
    std::vector<Label>& Labels() { return m_labels; }
    const std::vector<Label>& Labels() const { return m_labels; }
    void Clear();

    // Every point of the scene (faces, lines, text anchors).
    std::vector<Vec3> Points() const;
    Projection Project(const Camera& camera, int width, int height) const;

    // Faces and line segments ordered from the back to the front, then the texts.
    void Render(draw::Surface& target, const Projection& view) const;

    // One line per face, line and text, world coordinates to 0.0001.
    std::string Dump() const;

private:
    std::vector<Face> m_faces;
    std::vector<Line> m_lines;
    std::vector<Label> m_labels;
};

// Triangles covering a plane polygon (three points each, in the polygon's
// turning sense): ear clipping in the polygon's plane, which takes concave
// outlines; repeated and collinear points are dropped. Fewer than three
// distinct points, or points on one line, give none.
GRAPH3D_API std::vector<Vec3> Triangulate(const std::vector<Vec3>& polygon);

}  // namespace graph3d
