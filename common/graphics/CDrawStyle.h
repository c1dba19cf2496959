#pragma once
// The drawing state through which every sketch draws: current colours, line
// and fill styles, font and sizes, a saved copy to put back after one figure,
// and the 3D outlines defined for extrusions. A setter stores and at once sends
// the complete 2D pen or 3D colour, so that the control and the record agree.
#include <string>
#include <vector>

#include "helpers/XYRecords.h"

class CGVPolygon;
class CWnd;
class CQuorvis2D;
class CQuorvis3D;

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
    void ApplyPen(CQuorvis2D* view);
    void ApplyColour3D(CQuorvis3D* view);

    void SaveStyle();
    // Put the saved record back and apply it; without a control nothing changes.
    void RestoreStyle(CQuorvis2D* view);
    void RestoreStyle3D(CQuorvis3D* view);

    // Setters: store into the current record (also without a control), then apply.
    void SetColour(CQuorvis2D* view, int colour, bool alsoFill);
    void SetColour3D(CQuorvis3D* view, int colour, bool alsoFill);
    void SetColourAndLineStyle(CQuorvis2D* view, int colour, int lineStyle);
    void SetColourAndLineStyle3D(CQuorvis3D* view, int colour, int lineStyle);
    void SetLineStyle(CQuorvis2D* view, int lineStyle);
    void SetLineStyle3D(CQuorvis3D* view, int lineStyle);
    void SetFillColour(CQuorvis2D* view, int fillColour);
    void SetFillColour3D(CQuorvis3D* view, int fillColour);
    void SetFillStyle(CQuorvis2D* view, int fillStyle);
    void SetFillStyle3D(CQuorvis3D* view, int fillStyle);
    void SetFill(CQuorvis2D* view, int fillColour, int fillStyle);
    void SetFill3D(CQuorvis3D* view, int fillColour, int fillStyle);
    void SetPenAndFill(CQuorvis2D* view, int colour, int lineStyle, int fillColour, int fillStyle);
    void SetPenAndFill3D(CQuorvis3D* view, int colour, int lineStyle, int fillColour, int fillStyle);
    // The name is kept as a pointer: the text must live as long as the style.
    void SetFont(CQuorvis2D* view, const char* fontName);
    void SetFont3D(CQuorvis3D* view, const char* fontName);
    void SetFontAndHeight(CQuorvis2D* view, const char* fontName, float textHeight);
    void SetFontAndHeight3D(CQuorvis3D* view, const char* fontName, float textHeight);
    void SetTextSize(CQuorvis2D* view, float textHeight, int fontSize);
    void SetTextSize3D(CQuorvis3D* view, float textHeight, int fontSize);
    void SetPenFlag(CQuorvis2D* view, int penFlag);
    void SetReflective3D(CQuorvis3D* view, bool reflective);
    void SetProfileDetail3D(CQuorvis3D* view, bool profileDetail);

    // Texts on a background colour (0: none) get the fixed highlight pen; the record stays.
    void SetTextHighlight(CQuorvis2D* view, int backgroundColour);

    // Fits the view to the drawing and widens the frame to the window's aspect
    // ratio; with markCorners the frame's corners are marked with white points,
    // so that the next fit shows that frame. (0, 0) twice without a control.
    void ZoomToFit(CQuorvis2D* view, XY& minCorner, XY& maxCorner, bool markCorners);

    // Text height for a sketch of the frame p1-p2: percent of the fitted view's
    // height (the view a 2D graph control). With clearView the drawing is only
    // measured; with storeTextHeight the height becomes the style's text height
    // at font size 16. The pen stays white and invisible (line style 4).
    // Returns 0 and writes nothing when the view is null or no 2D graph control.
    double PrepareView(CWnd* view, XY p1, XY p2, double percent, double* outHeight, bool storeTextHeight,
                       bool clearView);

    // The corners, width and height of the widened frame of ZoomToFit with
    // marked corners (which draws the two white corner points); 0 without a control.
    XY GetViewMinCorner(CQuorvis2D* view);
    XY GetViewMaxCorner(CQuorvis2D* view);
    double GetViewHeight(CQuorvis2D* view);
    double GetViewWidth(CQuorvis2D* view);

    // --- texts and captions ---------------------------------------------------------
    // A horizontal text at the point, height textHeight, in colour; on a
    // background colour (0: none) opaque and in highlightColour. The control
    // keeps that pen afterwards; penFlag comes back as 0 or 1.
    void DrawText(CQuorvis2D* view, XY point, std::string text, int backgroundColour);
    void DrawRotatedText(CQuorvis2D* view, double angle, XY point, std::string text, int backgroundColour);
    // Bit 0x02: the text ends at the point; bit 0x20: it is centred on it (both add up).
    void DrawAlignedText(CQuorvis2D* view, XY point, int alignFlags, std::string text, int backgroundColour);
    // The sketch's caption over an invisible degenerate rectangle that gives
    // the drawing an extent; size -1 takes fontSize. The white pen stays set.
    void SetSketchTitle(CQuorvis2D* view, std::string text, int positionCode, bool repaint, int size);
    // Width of the text in world units at the height (exactly -1: textHeight); 0 without a control.
    double GetTextWidth(CQuorvis2D* view, std::string text, float height);
    double MeasureText(CQuorvis2D* view, std::string text);

    // --- 2D primitives ----------------------------------------------------------------
    // Points of ParabolaPoints(p1, p2, p3, n) joined by lines; the style is not touched.
    void DrawParabola(CQuorvis2D* view, XY p1, XY p2, XY p3, int n);
    // A full circle filled in fillColour, then outlined in colour; the style is left as found.
    void DrawCircle(CQuorvis2D* view, double cx, double cy, double diameter);
    // A closed polygon of any number of points: filled (unless fill style 3),
    // then outlined; the control keeps the outline pen.
    void DrawPolygon(CQuorvis2D* view, XYVector points);
    // An axis-parallel rectangle, filled and outlined; the style pen is sent again at the end.
    void DrawRectangle(CQuorvis2D* view, XY corner1, XY corner2);

    // --- 3D primitives ------------------------------------------------------------------
    // A face in the current 3D colour, or with edgesOnly its edges (not closed).
    void DrawPolygon3D(CQuorvis3D* view, XYZVector points, BOOL edgesOnly);
    void DrawOutline3D(CQuorvis3D* view, XYZVectorVector faces);
    void DrawGVPolygon3D(CQuorvis3D* view, CGVPolygon polygon);
    // The outline mirrored in x as a profile, extruded along z from the higher
    // to the lower level; a closing point that repeats the first is dropped.
    void ExtrudeOutlineZ3D(CQuorvis3D* view, XYVector outline, double z1, double z2);
    // A prism in shadeColour at the corner along the axes the selector names.
    void DrawPrism3D(CQuorvis3D* view, XYZ corner, XYZ selector, double depth);
    // Defines the outline (unchanged) as a profile of the control, remembers
    // it in profiles and returns the control's number. Needs a control.
    int DefineProfile3D(CQuorvis3D* view, XYVector outline);

    // --- bolts (sketches/BoltDrawing.cpp) ------------------------------------------------
    // A hexagon bolt with nut and washers from P1 (bearing face of the head)
    // to P2 (bearing face on the nut side). size: 12, 16, 20, 22, 24, 27, 30
    // or 36, or the table row 0 to 7; any other size draws nothing. set 0:
    // one thick washer under the nut; otherwise thin washers under head and
    // nut. diameter > 0 scales the table (mm) so that the shank gets that
    // diameter. 2D: grey filled outlines in the program-wide bolt colour, the
    // style left as found; 3D: a polygon body in the current colour.
    void DrawBolt2D(CQuorvis2D* view, int size, BOOL set, XY P1, XY P2, double diameter);
    void DrawBolt3D(CQuorvis3D* view, int size, BOOL set, XYZ P1, XYZ P2, double diameter);
};
