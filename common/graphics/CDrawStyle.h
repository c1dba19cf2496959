#pragma once
// The drawing state through which every sketch draws: current colours, line
// and fill styles, font and sizes, a saved copy to put back after one figure,
// and the 3D outlines defined for extrusions. A setter stores and at once sends
// the complete 2D pen or 3D colour, so that the control and the record agree.
#include <vector>

#include "helpers/XYRecords.h"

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
};
