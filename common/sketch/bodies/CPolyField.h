#pragma once
// A solid of the 3D sketches as an ordered list of plane faces with one
// colour: built from extruded outlines and standard shapes (bolts, rods,
// rollers), cut by planes and by other bodies, moved, kept in a document
// element and drawn face by face through the 3D graph control.
#include <memory>
#include <string>
#include <vector>

#include "geometry/CGVEbene.h"
#include "helpers/XYRecords.h"
#include "qvdom/qvdom.h"

namespace graph3d {
class Canvas;
class SceneCanvas;
}

// The colour reference that means "no colour": drawing keeps the control's colour.
constexpr COLORREF kPolyFieldNoColour = 0xFEFFFFFF;

// Which part of a cut face stays: the reference point marks one side of
// each cutting plane; keep TRUE keeps that side, FALSE the other one. A
// reference point on a cutting plane puts every corner on the other side.
struct CutSide {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    bool keep = true;
};

class CPolyField {
public:
    // No faces, not triangulated. A null view is replaced by a placeholder
    // scene canvas that nothing shows: such a field builds, cuts, reads and
    // writes as any other, and what it draws is seen nowhere. The field (and
    // every copy of it) owns that placeholder.
    CPolyField(graph3d::Canvas* view, LONG colour, bool reflective);
    CPolyField(const CPolyField& other);
    // Copies view, flag, colour and reflective, then the other's faces.
    CPolyField& operator=(const CPolyField& other);
    ~CPolyField();

    void SetView(graph3d::Canvas* view);
    void SetColor(LONG colour);
    COLORREF GetColor() const;
    int GetPolygonCount() const;
    BOOL IsEmpty() const;
    BOOL IsTriangulated() const;
    XYZVectorVector GetPolygons() const;

    // List operations; appending faces of unknown shape clears the triangulated flag.
    void Clear();
    void AddPolygon(XYZVector face);
    void AddPolygons(XYZVectorVector faces);
    // Appends the other's faces; triangulated only when both fields were.
    void AddField(CPolyField other);
    // The same with every appended face moved by the offset.
    void AddFieldShifted(CPolyField other, XYZ offset);
    // Out-of-range indices change nothing.
    void RemovePolygon(int i);
    // Faces from to to (both included), when 0 <= from <= to < count.
    void RemovePolygons(int from, int to);

    // Moves of all points; the first two return the number of faces.
    int Translate(XYZ offset);
    // Per-axis factors about the origin.
    int Scale(XYZ factors);
    // About the global x axis, then y, then z, through the origin (radians).
    void Rotate(double ax, double ay, double az);
    // Mirror in the plane x = x0 (y = y0).
    void MirrorX(double x0);
    void MirrorY(double y0);

    // The element "name" below parent ("istriangulated", "rgbcolor",
    // "reflective", "polygon" > "p" with "x", "y", "z"); an existing element of
    // that name is replaced.
    void WriteDom(QVDOMHANDLE parent, const std::string& name);
    // From the first child "name" of element; the faces are emptied first, the
    // rest stays when there is no such child.
    void ReadDom(QVDOMHANDLE element, const std::string& name);

    // Every face filled in the field's colour (none: the control's colour),
    // or only the edges between consecutive points; a null view draws into
    // the field's own. Neither clears nor refreshes the control. A face whose
    // drawing fails is skipped; with debug a message box says which.
    void Draw(graph3d::Canvas* view, bool edgesOnly, bool debug);
    // Every face filled, face i in colour i mod 9 of a fixed palette.
    void DrawMultiColour(graph3d::Canvas* view);

    // --- cuts and triangulation ------------------------------------------------------
    // Every face becomes the triangles of the 3D control's triangulation;
    // faces with fewer than three distinct points vanish. Returns the count.
    int Triangulate();
    // Removes every point that lies on the segment between its neighbours.
    void RemoveCollinearPoints(XYZVector& points);
    // The part of the triangle (a plane through its three corners) on the
    // kept side of the cutting plane: 0, 3 or 4 points, starting at a kept corner.
    XYZVector ClipTriangle(CGVEbene triangle, CGVEbene plane, CutSide side);
    // Outlines chained from the face edges that lie in the plane.
    XYZVectorVector GetSectionOutlines(CGVEbene plane);
    // Keeps the chosen side of every face; with addCaps the section outlines
    // close the cut. The field ends untriangulated.
    void CutByPlane(CGVEbene plane, CutSide side, bool addCaps);
    // Cuts by every face plane of the cutter: one after the other (the part on
    // the kept side of all), or with separate each on a fresh copy, the pieces
    // collected. View, colour and reflective stay.
    void CutByField(CPolyField cutter, CutSide side, bool addCaps, bool separate);
    void CutByPolygon(XYZVector face, CutSide side, bool addCaps);
    // Removes every face that equals an earlier one (same points, cyclic, either way).
    void RemoveDuplicatePolygons();

    // --- extruded bodies --------------------------------------------------------------
    // The start outline placed at p1 and the end outline at p2, both across
    // the axis p1-p2, joined by side faces, with both as closed end faces.
    // Returns the number of faces; 0 (no face) when the point counts do not
    // fit together (different and neither 1) or exactly one outline is empty.
    int ExtrudeOutlines(XYZ p1, XYZ p2, XYVector start, XYVector end);
    int ExtrudeOutline(XYZ p1, XYZ p2, XYVector outline);
    // A bar of width (local x) by height (local y) from p1 to p2: 6 faces.
    int BuildBox(XYZ p1, XYZ p2, double width, double height);
    // Side faces between the two point lists and both lists closed as end
    // faces; 0 when the counts do not fit together or a list is empty.
    int Loft(XYZVector a, XYZVector b);

    // --- standard bodies ------------------------------------------------------------
    // Square pyramid of side size with its apex at apex and its base at
    // apex - size * direction; kind 1 adds a plate, kind 0 builds nothing.
    int BuildPyramid(XYZ apex, XYZ direction, int kind, double size);
    // Rod from p2 through a washer and a hexagon nut at p1 (h: their height).
    // 0, faces unchanged, without a view, for d <= 0 or p1 equal to p2.
    int BuildRodWithNut(XYZ p1, XYZ p2, double d, double h);
    // Hexagon bolt M12 to M36 (size 12 ... 36, or the table row 0 ... 7) with
    // its head beyond p1 and nut beyond p2; diameter > 0 scales the table so
    // that the shaft gets that diameter. setB: the table with thin washers.
    // 0, faces unchanged, for an unknown size, without a view, or for p1 equal to p2.
    int BuildBolt(int size, bool setB, XYZ p1, XYZ p2, double diameter);
    // Roller with two flanges along the global x axis through centre, sized
    // from the profile name of the series "Rollen" (flanges) and the name with
    // " rolle" (tread), divided by scale; n points round.
    int BuildRoller(XYZ centre, std::string name, int segments, double scale);
    // The same with one flange, from the series "Spurkranz".
    int BuildFlangedWheel(XYZ centre, std::string name, int segments, double scale);

    graph3d::Canvas* m_pView = nullptr;  // not owned, unless it is the placeholder
    bool m_bTriangulated = false;
    XYZVectorVector m_Polygons;
    COLORREF m_nColor = kPolyFieldNoColour;
    bool m_bReflective = true;

private:
    // Replaces a null view by the shared placeholder of this field.
    void TakeView(graph3d::Canvas* view);
    // The extrusion's side and end faces once the lists are placed.
    int LoftPlaced(XYZVector a, XYZVector b);
    int BuildRollerParts(XYZ centre, const std::string& series, const std::string& name, int segments, double scale,
                         bool secondFlange);

    std::shared_ptr<graph3d::SceneCanvas> m_placeholder;
};

// The target emptied, then copies of the source's faces appended in order.
void AssignPolygonList(XYZVectorVector source, XYZVectorVector* target);
// Exchanges the coordinates of the two points.
void SwapPunkte(CGVPunkt& a, CGVPunkt& b);
// Removes later points that coincide with an earlier one (within the later point's eps).
void RemoveDuplicatePoints(XYZVector* points);
// Removes later repeats of every value.
void RemoveDuplicateInts(std::vector<int>* values);
void SortInts(std::vector<int>* values, bool ascending);
