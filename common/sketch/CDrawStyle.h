#pragma once
// The drawing state through which every sketch draws: current colours, line
// and fill styles, font and sizes, a saved copy to put back after one figure,
// and the 3D outlines defined for extrusions. A setter stores and at once sends
// the complete 2D pen or 3D colour, so that the control and the record agree.
#include <string>
#include <vector>

#include "sketch/drawing/Charts.h"
#include "sketch/drawing/SketchItems.h"
#include "helpers/XYRecords.h"

class CGVEbene;
class CGVGerade;
class CGVPolygon;
class CGVPunkt;
class CGVVieleck;
namespace graph2d {
class Canvas;
}
namespace graph3d {
class Canvas;
}

struct DrawStyleRecord {
    int penFlag = 1;            // fourth argument of the 2D pen
    bool reflective = true;     // 3D material
    bool profileDetail = true;  // 3D extrusions: all segments, profile numbers positive
    int colour = 0;             // colour reference 0x00BBGGRR: pen in 2D, colour in 3D
    int lineStyle = 0;
    int fillColour = 0;
    int fillStyle = 3;  // 3: outline only
    const char* fontName = "Arial";
    float textHeight = 1.0f;  // world units
    int fontSize = 16;        // points
    double symbolSize = 0.0;  // world units; 0 or less: textHeight
    int highlightColour = 0xC04040;
    int shadeColour = 0x4040C0;
    int accentColour = 0xC04040;

    DrawStyleRecord() = default;
    DrawStyleRecord(const DrawStyleRecord&) = default;
    // Copies every field except the font name, which the target keeps.
    DrawStyleRecord& operator=(const DrawStyleRecord& other);
};

// One point of a 3D value diagram with its value (made by MakeXYZValue).
using ValuePoint3D = XYZValue;

// An outline defined in the 3D control, by the number the control gave it.
struct DefinedProfile3D {
    int number = 0;
    XYVector outline;
};

class CDrawStyle {
public:
    CDrawStyle();

    std::vector<DefinedProfile3D> profiles;
    DrawStyleRecord current;
    DrawStyleRecord saved;

    // Send the complete pen or 3D colour of the current record; nothing without a control.
    void ApplyPen(graph2d::Canvas* view);
    void ApplyColour3D(graph3d::Canvas* view);

    void SaveStyle();
    // Put the saved record back and apply it; without a control nothing changes.
    void RestoreStyle(graph2d::Canvas* view);
    void RestoreStyle3D(graph3d::Canvas* view);

    // Setters: store into the current record (also without a control), then apply.
    void SetColour(graph2d::Canvas* view, int colour, bool alsoFill);
    void SetColour3D(graph3d::Canvas* view, int colour, bool alsoFill);
    void SetColourAndLineStyle(graph2d::Canvas* view, int colour, int lineStyle);
    void SetColourAndLineStyle3D(graph3d::Canvas* view, int colour, int lineStyle);
    void SetLineStyle(graph2d::Canvas* view, int lineStyle);
    void SetLineStyle3D(graph3d::Canvas* view, int lineStyle);
    void SetFillColour(graph2d::Canvas* view, int fillColour);
    void SetFillColour3D(graph3d::Canvas* view, int fillColour);
    void SetFillStyle(graph2d::Canvas* view, int fillStyle);
    void SetFillStyle3D(graph3d::Canvas* view, int fillStyle);
    void SetFill(graph2d::Canvas* view, int fillColour, int fillStyle);
    void SetFill3D(graph3d::Canvas* view, int fillColour, int fillStyle);
    void SetPenAndFill(graph2d::Canvas* view, int colour, int lineStyle, int fillColour, int fillStyle);
    void SetPenAndFill3D(graph3d::Canvas* view, int colour, int lineStyle, int fillColour, int fillStyle);
    // The name is kept as a pointer: the text must live as long as the style.
    void SetFont(graph2d::Canvas* view, const char* fontName);
    void SetFont3D(graph3d::Canvas* view, const char* fontName);
    void SetFontAndHeight(graph2d::Canvas* view, const char* fontName, float textHeight);
    void SetFontAndHeight3D(graph3d::Canvas* view, const char* fontName, float textHeight);
    void SetTextSize(graph2d::Canvas* view, float textHeight, int fontSize);
    void SetTextSize3D(graph3d::Canvas* view, float textHeight, int fontSize);
    void SetPenFlag(graph2d::Canvas* view, int penFlag);
    void SetReflective3D(graph3d::Canvas* view, bool reflective);
    void SetProfileDetail3D(graph3d::Canvas* view, bool profileDetail);

    // Texts on a background colour (0: none) get the fixed highlight pen; the record stays.
    void SetTextHighlight(graph2d::Canvas* view, int backgroundColour);

    // Fits the view to the drawing and widens the frame to the window's aspect
    // ratio; with markCorners the frame's corners are marked with white points,
    // so that the next fit shows that frame. (0, 0) twice without a control.
    void ZoomToFit(graph2d::Canvas* view, XY& minCorner, XY& maxCorner, bool markCorners);

    // Text height for a sketch of the frame p1-p2: percent of the fitted view's
    // height. With clearView the drawing is only measured; with
    // storeTextHeight the height becomes the style's text height at font size
    // 16. The pen stays white and invisible (line style 4).
    // Returns 0 and writes nothing when the view is null.
    double PrepareView(graph2d::Canvas* view, XY p1, XY p2, double percent, double* outHeight, bool storeTextHeight,
                       bool clearView);

    // The corners, width and height of the widened frame of ZoomToFit with
    // marked corners (which draws the two white corner points); 0 without a control.
    XY GetViewMinCorner(graph2d::Canvas* view);
    XY GetViewMaxCorner(graph2d::Canvas* view);
    double GetViewHeight(graph2d::Canvas* view);
    double GetViewWidth(graph2d::Canvas* view);

    // --- texts and captions ---------------------------------------------------------
    // A horizontal text at the point, height textHeight, in colour; on a
    // background colour (0: none) opaque and in highlightColour. The control
    // keeps that pen afterwards; penFlag comes back as 0 or 1.
    void DrawText(graph2d::Canvas* view, XY point, std::string text, int backgroundColour);
    void DrawRotatedText(graph2d::Canvas* view, double angle, XY point, std::string text, int backgroundColour);
    // Bit 0x02: the text ends at the point; bit 0x20: it is centred on it (both add up).
    void DrawAlignedText(graph2d::Canvas* view, XY point, int alignFlags, std::string text, int backgroundColour);
    // The sketch's caption over an invisible degenerate rectangle that gives
    // the drawing an extent; size -1 takes fontSize. The white pen stays set.
    void SetSketchTitle(graph2d::Canvas* view, std::string text, int positionCode, bool repaint, int size);
    // Width of the text in world units at the height (exactly -1: textHeight); 0 without a control.
    double GetTextWidth(graph2d::Canvas* view, std::string text, float height);
    double MeasureText(graph2d::Canvas* view, std::string text);

    // --- 2D primitives ----------------------------------------------------------------
    // Points of ParabolaPoints(p1, p2, p3, n) joined by lines; the style is not touched.
    void DrawParabola(graph2d::Canvas* view, XY p1, XY p2, XY p3, int n);
    // A full circle filled in fillColour, then outlined in colour; the style is left as found.
    void DrawCircle(graph2d::Canvas* view, double cx, double cy, double diameter);
    // A closed polygon of any number of points: filled (unless fill style 3),
    // then outlined; the control keeps the outline pen.
    void DrawPolygon(graph2d::Canvas* view, XYVector points);
    // An axis-parallel rectangle, filled and outlined; the style pen is sent again at the end.
    void DrawRectangle(graph2d::Canvas* view, XY corner1, XY corner2);

    // --- 3D primitives ------------------------------------------------------------------
    // A face in the current 3D colour, or with edgesOnly its edges (not closed).
    void DrawPolygon3D(graph3d::Canvas* view, XYZVector points, BOOL edgesOnly);
    void DrawOutline3D(graph3d::Canvas* view, XYZVectorVector faces);
    void DrawGVPolygon3D(graph3d::Canvas* view, CGVPolygon polygon);
    // The outline mirrored in x as a profile, extruded along z from the higher
    // to the lower level; a closing point that repeats the first is dropped.
    void ExtrudeOutlineZ3D(graph3d::Canvas* view, XYVector outline, double z1, double z2);
    // A prism in shadeColour at the corner along the axes the selector names.
    void DrawPrism3D(graph3d::Canvas* view, XYZ corner, XYZ selector, double depth);
    // Defines the outline (unchanged) as a profile of the control, remembers
    // it in profiles and returns the control's number. Needs a control.
    int DefineProfile3D(graph3d::Canvas* view, XYVector outline);

    // --- 2D symbols (drawing/Symbols2D.cpp) ---------------------------------------------
    // Angles in degrees. A filled triangle whose tip is the point, pointing along the angle.
    void DrawArrowHead(graph2d::Canvas* view, XY tip, double angle, double length, double width);
    void DrawArrowHead(graph2d::Canvas* view, XY tip, double angle, double size);
    // Kind 0 draws nothing; 1 starts the arrow at the point, 2 ends it there,
    // any other kind centres it. The control keeps the pen the label left.
    void DrawLoadArrow(graph2d::Canvas* view, XY point, int kind, double angle, std::string label);
    // A cross in the colour; with coordinates also "(x,y) label" at a quarter of halfSize.
    void MarkPoint(graph2d::Canvas* view, XY point, double halfSize, bool withCoordinates, int colour, std::string label);
    void MarkPoints(graph2d::Canvas* view, XYVector points, double halfSize, bool withCoordinates, int colour,
                    std::string label);
    // Running-bond bricks on the joint colour, outlined; brickLength 0 or less: 2 x brickHeight.
    void DrawMasonry(graph2d::Canvas* view, XY corner1, XY corner2, int brickColour, int jointColour, int outlineColour,
                     double brickHeight, double brickLength);

    // --- 3D symbols (drawing/Symbols3D.cpp) ---------------------------------------------
    // A round bar of |diameter|; segments halved without profileDetail. Nothing for diameter 0.
    void DrawRoundBar3D(graph3d::Canvas* view, XYZ from, XYZ to, float diameter, int segments);
    // A square bar along z below the middle of its top edge (x, y).
    void DrawSquareBar3D(graph3d::Canvas* view, double x, double y, double z1, double z2, double side, bool visible);
    // Kind 0 nothing; a prism of symbolSize in shadeColour, for kind 1 with a plate
    // across the first named axis of z, y, x. The shade colour stays set.
    void DrawSupport3D(graph3d::Canvas* view, double x, double y, double z, int kind, double dirX, double dirY, double dirZ);
    // The polygon area's corners as one filled face.
    void DrawVieleck3D(graph3d::Canvas* view, CGVVieleck polygon);
    void MarkPoint3D(graph3d::Canvas* view, XYZ point, double halfSize, bool colouredAxes, bool withCoordinates, int colour,
                     std::string label);
    void MarkPoints3D(graph3d::Canvas* view, XYZVector points, double halfSize, bool colouredAxes, bool withCoordinates,
                      int colour, std::string label);
    // Half size 5 x textHeight, coloured axes, no coordinates.
    void MarkPoint3DDefault(graph3d::Canvas* view, XYZ point, std::string label);
    // A wall of brick boxes around a core, the box p1-p2 from z1 to z2; (ax, ay, az)
    // names the face that carries the bricks. -1 takes the defaults for inset
    // (0.15 t), joint (0.1 t) and brickLength (2 t). An opening o1-o2 cuts the
    // core of a wall whose bricks lie in the plane of p1-p2.
    void DrawMasonryWall3D(graph3d::Canvas* view, XY p1, XY p2, double z1, double z2, XY o1, XY o2, int brickColour,
                           int coreColour, double brickHeight, double tolerance, double ax, double ay, double az,
                           double brickLength, double joint, double inset, bool mirrored);
    void DrawMasonryWall3D(graph3d::Canvas* view, XY p1, XY p2, double z1, double z2, int brickColour, int coreColour,
                           double brickHeight, double tolerance, double ax, double ay, double az, double brickLength,
                           double joint, double inset, bool mirrored);
    // The control's triangles of the polygon, each closed (4 points); returns
    // their number. Only whole triangles are taken; 0 without a control.
    int TriangulatePolygon3D(graph3d::Canvas* view, XYZVector polygon, XYZVectorVector& out);
    int TriangulatePolygons3D(graph3d::Canvas* view, XYZVectorVector polygons, XYZVectorVector& out);

    // --- 3D bars and marks (drawing/Bars3D.cpp) -----------------------------------------
    // A round bar of 28 segments.
    void DrawBar3D(graph3d::Canvas* view, XYZ a, XYZ b, double diameter);
    // Diameter 0 or more: a round bar along the segment; below 0: one edge.
    void DrawGerade3D(graph3d::Canvas* view, CGVGerade line, double diameter);
    // The outline as a remembered profile, extruded from one point to the other.
    void ExtrudeOutline3D(graph3d::Canvas* view, XYVector outline, XYZ from, XYZ to);
    void MarkPunkt3D(graph3d::Canvas* view, CGVPunkt point);

    // --- arrows, dimensions and angle marks (sketches/Annotations.cpp) ------------------
    // Clears, draws the frame line p1-p2 and fits the view to it; colour and
    // line style (4 for white, else 3) stay set.
    void ClearAndFit(graph2d::Canvas* view, XY p1, XY p2, int colour);
    // A line with a filled head of headLength; background 0: none.
    void DrawArrow(graph2d::Canvas* view, XY tail, XY tip, double headLength, int backgroundColour);
    // A dimension of the points at the offset (dx, dy); dx < 0 puts it |dx|
    // to the left. arrowSize 0 or less: half the text height.
    void DrawDimension(graph2d::Canvas* view, double x1, double y1, double x2, double y2, double dx, double dy,
                       const std::string& text, int backgroundColour, double arrowSize, int side);
    void DrawDimensionOnLine(graph2d::Canvas* view, double x1, double y1, double x2, double y2, const std::string& text,
                             int backgroundColour, double arrowSize, int side);
    // Arms from the apex (x1, y1), the first to (x2, y2), the second turned by
    // the angle (radians); an empty text shows the angle in degrees. Nothing
    // below half a degree.
    void DrawAngleMark(graph2d::Canvas* view, double x1, double y1, double x2, double y2, double angle,
                       const std::string& text, int backgroundColour);
    // An arc about the centre from the start, sweepDegrees long, ending in a
    // head of headPercent of its radius (below 0: 60). Background -1: left alone.
    void DrawMomentArc(graph2d::Canvas* view, XY centre, XY start, double sweepDegrees, double headPercent,
                       int backgroundColour);
    // Two grey arrows at a corner (0x01 left, 0x02 right, 0x04 ymax, 0x08 ymin)
    // or middle (0x20 of x, 0x10 of y) of the fitted view, sizePercent of its
    // smaller side long.
    void DrawAxisSymbol(graph2d::Canvas* view, unsigned placeFlags, bool xReversed, const std::string& xLabel,
                        bool yReversed, const std::string& yLabel, int sizePercent);

    // --- value scale and bars (sketches/ValueLabels.cpp, ValueBars.cpp) -----------------
    // Scale kinds 1 to 4 (other kinds draw nothing); entries of value 0 or
    // less are left out. fontSize 16 and the text height stay set.
    void DrawValueLabels(graph2d::Canvas* view, XY p1, XY p2, int scaleKind, double textHeight, double maxValue,
                         std::vector<SketchValueItem> items, std::string unit, std::string title);
    // Bars of ratios on the base line y2, the ratio 1 at the unit line. fontSize
    // 16 and the text height stay set.
    void DrawValueBars(graph2d::Canvas* view, XY p1, XY p2, double textHeight, double scale,
                       std::vector<SketchBarItem> items, std::string title, std::string sideTitle, double barWidth,
                       double gap, bool showOverload, bool showUnitLine);

    // --- member strip and section symbols (sketches/MemberSymbols.cpp) ------------------
    // Placement flags of the sections: 0x02 right, 0x04 bottom, 0x20 centred in
    // x, 0x10 centred in y; none: at p1.
    void DrawHatchedShape(graph2d::Canvas* view, XY p1, XY p2, double toothDepth, double teethPerSide, double stirrupCount);
    void DrawRoundSection(graph2d::Canvas* view, XY p1, XY p2, double unit, int placeFlags, int barCount);
    void DrawRectSection(graph2d::Canvas* view, double x1, double y1, double x2, double y2, double width, double depth,
                         int placeFlags, int barRows);
    void DrawCircleAt(graph2d::Canvas* view, XY centre, double diameter);
    // Edge 1 left, 2 right, 4 bottom (y2), 8 top (y1); other values no edge.
    void DrawBlockWithEdge(graph2d::Canvas* view, XY p1, XY p2, int edge);

    // --- 3D sketch operations (sketches/Sketch3D.cpp) -----------------------------------
    void DrawExtrudedOutline3D(graph3d::Canvas* view, XYVector outline, double z1, double z2);
    // A text along p-q in highlightColour; colour and line style 0 stay set.
    void DrawOrientedText3D(graph3d::Canvas* view, XYZ p, XYZ q, std::string text);
    // Values scaled by scale / reference (reference above 0), each at least
    // 1.5 times the base length scale x percent / 100 (percent below 0: 20).
    void DrawValueDiagram3D(graph3d::Canvas* view, std::vector<ValuePoint3D> values, double reference, double scale,
                            XYZ direction, std::string text, double percent);
    // Nothing with fewer than one segment after halving.
    void DrawTaperedBar3D(graph3d::Canvas* view, XYZ p1, XYZ p2, float diameter1, float diameter2, int segments);
    void DrawPlane3D(graph3d::Canvas* view, CGVEbene plane, bool edgesOnly, bool parallelogram);
    // Direction 2 slants the strips the other way; strips below 2: 5.
    void DrawHatchedPanel3D(graph3d::Canvas* view, XYZ p1, XYZ p2, int direction, int strips);
    // A box standing on y between the levels of p1 and p2, its plan centred at
    // (p2.x, p2.z) and turned by the angle (radians); label i only where value i is not 0.
    void DrawLabelledPrism3D(graph3d::Canvas* view, XYZ p1, XYZ p2, double angle, double width, double depth,
                             double labelOffset, double value1, std::string label1, double value2, std::string label2,
                             double value3, std::string label3);

    // --- load symbols (sketches/LoadSymbols.cpp) ----------------------------------------
    // pct: head size in percent of size, below 0 the routine's default. ref must not be 0.
    void DrawLineLoad(graph2d::Canvas* view, XY p1, XY p2, double ref, double size, double q1, double q2, double inclination,
                      int backgroundColour, std::string text1, std::string text2, double pct);
    // Angle in degrees, -1: along p1-p2.
    void DrawLineLoadSymbol(graph2d::Canvas* view, XY p1, XY p2, double ref, double size, double q1, double q2, double angle,
                            int backgroundColour, std::string text1, std::string text2, double pct);
    // Angle in radians. ref must not be 0.
    void DrawScaledLoadArrow(graph2d::Canvas* view, XY point, double ref, double size, double value, double angle,
                             int backgroundColour, std::string text, double pct);
    // Angle in degrees, -1: 0. Nothing unless value > 0.
    void DrawPointLoad(graph2d::Canvas* view, XY point, double ref, double size, double value, double angle,
                       int backgroundColour, std::string text, double pct, BOOL doubleArrow, int alignFlags);

    // --- bolts (sketches/BoltDrawing.cpp) ------------------------------------------------
    // A hexagon bolt with nut and washers from P1 (bearing face of the head)
    // to P2 (bearing face on the nut side). size: 12, 16, 20, 22, 24, 27, 30
    // or 36, or the table row 0 to 7; any other size draws nothing. set 0:
    // one thick washer under the nut; otherwise thin washers under head and
    // nut. diameter > 0 scales the table (mm) so that the shank gets that
    // diameter. 2D: grey filled outlines in the program-wide bolt colour, the
    // style left as found; 3D: a polygon body in the current colour.
    void DrawBolt2D(graph2d::Canvas* view, int size, BOOL set, XY P1, XY P2, double diameter);
    void DrawBolt3D(graph3d::Canvas* view, int size, BOOL set, XYZ P1, XYZ P2, double diameter);

    // --- profile chart and envelope diagram (drawing/ProfileChart.cpp) ------------------
    // Profiles of the entries 1.. side by side over the heights of entry 0 in
    // the rectangle p1-p2, with four reference lines at heights and a label
    // under each profile. Leaves colour 0, fillColour 0xD4D4D4, fillStyle 0,
    // fontSize 16 and the text height set. Draws nothing for fewer than two
    // entries, a negative group, a group without scale or heights, or heights
    // fewer than another entry's values.
    void DrawProfileChart(graph2d::Canvas* view, XY p1, XY p2, std::vector<ChartEntry> entries, double ref1, double ref2,
                          double ref3, double ref4, XY unused, double textHeight);
    // The band between the two value curves around an axis through the
    // middle of p1-p2, turned by the angle (radians); mode 2 runs it the other
    // way. Extremes are labelled and marked. Nothing for an empty list, equal
    // positions or values that are all 0.
    void DrawEnvelopeDiagram(graph2d::Canvas* view, XY p1, XY p2, double angle, std::vector<DiagramPoint> points, int mode,
                             int fillColour);

    // --- beam section, bar bundles and bolt side view (sketches/BeamSection.cpp) --------
    // Up to nine black bars of the diameter about the centre; other counts: 3 x 3.
    void DrawBarBundle(graph2d::Canvas* view, XY centre, int barCount, double barDiameter);
    // Two blocks scaled into the box p1-p2 (the lower one may reach below it),
    // with pairs of bundles in columns from both sides, rowsPerColumn a
    // column. No bundle when rowsPerColumn is below 1.
    void DrawBeamSection(graph2d::Canvas* view, XY p1, XY p2, double upperWidth, double upperHeight, double lowerWidth,
                         double lowerHeight, int barsPerBundle, int pairCount, int rowsPerColumn, double spacing,
                         double barDiameter, double cover);
    // Shank from p2 to beyond p1, washer and nut at p1, in the style's pen and
    // fill. Nothing for a diameter of 0 or less or for p1 equal to p2.
    void DrawBoltSide(graph2d::Canvas* view, XY p1, XY p2, double boltDiameter, double nutLength);

    // --- dimensioned outlines (sketches/DimensionedOutlines.cpp) -----------------------
    // A rectangle turned by the angle (radians) about its centre; annotated,
    // with its width, depth and angle where their background colour is above
    // 0 and their text not empty.
    void DrawRotatedRectangle(graph2d::Canvas* view, XY centre, double angle, double width, double depth);
    void DrawRotatedRectangle(graph2d::Canvas* view, XY centre, double angle, double width, double depth, bool annotate,
                              double offset, std::string widthText, int widthBackground, std::string depthText,
                              int depthBackground, std::string angleText, int angleBackground);
    // A section with a vertical right face and inclined left faces in the box
    // p1 (top left) - p2 (bottom right), its lower part and upper layer
    // shaded, with the two widths and the two heights (metres) dimensioned.
    // Nothing when both inclinations are 0 or a height is 0.
    void DrawTaperedSection(graph2d::Canvas* view, XY p1, XY p2, double bottomInclination, double topInclination,
                            double lowerHeight, double totalHeight, std::string bottomText, std::string topText,
                            double textHeight);

    // --- inclined scheme (sketches/InclinedScheme.cpp) ----------------------------------
    // Clears the control, fits the view to the scheme, takes textPercent x 4 %
    // of the view's height as text height and draws bodies, dimensions and
    // loads; returns the frame's corners. The style keeps what was set last.
    XYPair DrawInclinedScheme(graph2d::Canvas* view, double a, double h1, double h2, double alpha, double beta, double q1,
                              double q2, double L, int background1, int background2, int unused, int angleBackground,
                              int load1Background, int load2Background, bool showDimensions, bool showLoads,
                              double textPercent);

    // --- support symbols and details (sketches/Supports.cpp) ---------------------------
    // A black dot on a black triangle below the hinge point.
    void DrawPinnedSupport(graph2d::Canvas* view, XY hinge, double size);
    // Four side faces in the current 3D colour from the apex down to a square
    // base s below it (towards -y).
    void DrawSupportPyramid3D(graph3d::Canvas* view, XYZ apex, double size);
    // A black bar along z from z1 to z2 at (x, y) on a pyramid at each end.
    void DrawLineSupport3D(graph3d::Canvas* view, XY position, double z1, double z2, double size);
    // Black reaction arrows at the point and moment arcs, with the labels P, H
    // and M when asked; -1 takes the defaults (th: textHeight, L: 2 th, h: 0.75 th).
    void DrawReactionArrows(graph2d::Canvas* view, XY point, double arrowLength, double headSize, double textHeight,
                            BOOL labels, BOOL fromMinusX, BOOL fromPlusY, BOOL arcHeadAtStart, BOOL fromPlusX,
                            BOOL fromMinusY, BOOL arcHeadAtEnd);
    // Wall and slab with a bearing pad under the outline; kinds 0 and 16 stand,
    // 1 and 17 hang, bit 0x10 mirrors. The style is left as the outline's.
    void DrawBearingDetail(graph2d::Canvas* view, int kind, int colour, XY point, double height, double length,
                           double slabThickness, double bearingWidth, double wallThickness, XYVector outline);
    // Bar sections at the spacings from the point under a plate at level a;
    // kind 1 turns it upside down. The style is left as the plate's.
    void DrawBarRowDetail(graph2d::Canvas* view, int kind, int colour, XY point, std::vector<double> spacings,
                          double plateLevel, double plateThickness, double barDiameter, double leftOverhang,
                          double rightOverhang);

    // --- utilisation bars and edge-value trapezoid (sketches/UtilisationBars.cpp) -------
    // One bar per item on y2, coloured by the band of its value against the
    // two levels; th -1: textHeight, barWidth -1 and gap 0: automatic.
    // Nothing when neither the items nor level2 give a largest value.
    void DrawUtilisationBars(graph2d::Canvas* view, XY p1, XY p2, double th, double level1, double level2,
                             std::vector<SketchValueTextItem> items, std::string text1, std::string text2,
                             double barWidth, double gap);
    // A grey trapezoid on y2 of the two edge values; an edge value of 0 or
    // less moves its corner inwards. fontSize 16 and the text height stay
    // set. Nothing for k = 0.
    void DrawEdgeValueTrapezoid(graph2d::Canvas* view, XY p1, XY p2, double e1, double e2, double a, double k, double th);

    // --- hooked panels (sketches/HookedPanels.cpp) -------------------------------------
    // A panel from y1 (bottom) to y2 (top) with hooks and rows of arrows:
    // end-zone arrows when d > 0, middle arrows when e > 0, the middle lines
    // when e >= 0; innerLayer adds the second bar layer. Leaves black, line
    // style 0 and fill style 0.
    void DrawHookedPanel(graph2d::Canvas* view, XY p1, XY p2, double a, double b, double c, double d, double e,
                         BOOL innerLayer);
    void DrawHookedPanelInset(graph2d::Canvas* view, XY p1, XY p2, double a, double b, double c, double d, double e,
                              double inset);
    // Two panels side by side, scaled from the values.
    void DrawHookedPanelPair(graph2d::Canvas* view, double x1, double y1, double x2, double y2, double va1, double va2,
                             double vb1, double vb2, double w1, double w2, double n, double r, BOOL endArrows,
                             BOOL middleArrows);
    void DrawHookedPanelPairInset(graph2d::Canvas* view, double x1, double y1, double x2, double y2, double va1, double va2,
                                  double vb1, double vb2, double w1, double w2, double n, double r, BOOL endArrows,
                                  BOOL middleArrows, double inset);

    // --- stepped bodies (sketches/SteppedBodies.cpp) ------------------------------------
    // Up to six bodies from T towards F in halving pieces, sections from the
    // two sizes. Nothing for steps below 1 or a segment count that leaves no
    // profile point.
    void DrawSteppedRod3D(graph3d::Canvas* view, XYZ from, XYZ to, float d1, float d2, int segments, int steps);
    void DrawSteppedBar3D(graph3d::Canvas* view, XYZ from, XYZ to, float height, float w1, float w2, int steps);

    // --- face symbol (sketches/FaceSymbol.cpp) ------------------------------------------
    // Stacked discs along z from the centre's z; the style keeps the eye colour.
    void DrawFaceSymbol3D(graph3d::Canvas* view, XYZ centre, double size, bool clear, bool refresh);

private:
    // Puts the saved record back and sends its pen (colour) once more.
    void RestoreAndApply(graph2d::Canvas* view);
    void RestoreAndApply3D(graph3d::Canvas* view);
};
