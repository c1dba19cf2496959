/*
 * Keeps a current and a saved style record and passes the current one on to a 2D or 3D canvas.
 * Setters write their fields first and then go through ApplyPen or ApplyColour3D, which send a
 * fixed set of values, so some fields are merely stored for later drawing. Restoring copies the
 * saved record back and sends it. PrepareView builds on ZoomToFit: it draws an invisible diagonal,
 * has the view fitted and widened to the window's shape, and derives a text height from the
 * result.
 */
#include "sketch/CDrawStyle.h"

#include <cmath>

#include "graphscene/Canvas2D.h"
#include "graphscene/Canvas3D.h"

namespace {

constexpr int kWhite = 0xFFFFFF;
constexpr int kInvisible = 4;            // line style that gives extent without showing
constexpr int kHighlightPen = 0xC04040;  // texts on a background
constexpr double kCornerPointSize = 0.0001;

}  // namespace

// Because the font name stays behind, SaveStyle and RestoreStyle do not cover it: a font set
// between the two is still current afterwards. The defaulted copy constructor does take the name.
// A field added to the record must be added here by hand, or saving and restoring will lose it.
DrawStyleRecord& DrawStyleRecord::operator=(const DrawStyleRecord& other) {
    const char* keep = fontName;
    penFlag = other.penFlag;
    reflective = other.reflective;
    profileDetail = other.profileDetail;
    colour = other.colour;
    lineStyle = other.lineStyle;
    fillColour = other.fillColour;
    fillStyle = other.fillStyle;
    textHeight = other.textHeight;
    fontSize = other.fontSize;
    symbolSize = other.symbolSize;
    highlightColour = other.highlightColour;
    shadeColour = other.shadeColour;
    accentColour = other.accentColour;
    fontName = keep;
    return *this;
}

CDrawStyle::CDrawStyle() = default;

// Neither the fill colour nor the font and text sizes are part of this call; code that fills or
// writes text has to read them from the record.
void CDrawStyle::ApplyPen(graph2d::Canvas* view) {
    if (view) view->SetPen(current.colour, current.lineStyle, current.fillStyle, current.penFlag);
}

// Line style, fill colour, fill style and profileDetail are not sent. Their 3D setters therefore
// repeat the same colour call and take effect only where drawing code reads the record.
void CDrawStyle::ApplyColour3D(graph3d::Canvas* view) {
    if (view)
        view->SetColor(current.colour, current.reflective ? TRUE : FALSE, current.fontName,
                       static_cast<short>(current.fontSize), current.textHeight);
}

// There is one saved record and no stack: a second save before the restore overwrites the first.
// Before any save it holds the default style.
void CDrawStyle::SaveStyle() { saved = current; }

void CDrawStyle::RestoreStyle(graph2d::Canvas* view) {
    // The test comes before the copy, so a null view leaves the record as it is, whereas the
    // setters store their values even then.
    if (!view) return;
    current = saved;
    ApplyPen(view);
}

void CDrawStyle::RestoreStyle3D(graph3d::Canvas* view) {
    if (!view) return;
    current = saved;
    ApplyColour3D(view);
}

void CDrawStyle::RestoreAndApply(graph2d::Canvas* view) {
    RestoreStyle(view);
    ApplyPen(view);
}

void CDrawStyle::RestoreAndApply3D(graph3d::Canvas* view) {
    RestoreStyle3D(view);
    ApplyColour3D(view);
}

void CDrawStyle::SetColour(graph2d::Canvas* view, int colour, bool alsoFill) {
    current.colour = colour;
    if (alsoFill) current.fillColour = colour;
    ApplyPen(view);
}

// With alsoFill false the fill colour keeps its earlier value, so outline and fill can differ.
void CDrawStyle::SetColour3D(graph3d::Canvas* view, int colour, bool alsoFill) {
    current.colour = colour;
    if (alsoFill) current.fillColour = colour;
    ApplyColour3D(view);
}

void CDrawStyle::SetColourAndLineStyle(graph2d::Canvas* view, int colour, int lineStyle) {
    current.colour = colour;
    current.lineStyle = lineStyle;
    ApplyPen(view);
}

void CDrawStyle::SetColourAndLineStyle3D(graph3d::Canvas* view, int colour, int lineStyle) {
    current.colour = colour;
    current.lineStyle = lineStyle;
    ApplyColour3D(view);
}

void CDrawStyle::SetLineStyle(graph2d::Canvas* view, int lineStyle) {
    current.lineStyle = lineStyle;
    ApplyPen(view);
}

void CDrawStyle::SetLineStyle3D(graph3d::Canvas* view, int lineStyle) {
    current.lineStyle = lineStyle;
    ApplyColour3D(view);
}

void CDrawStyle::SetFillColour(graph2d::Canvas* view, int fillColour) {
    current.fillColour = fillColour;
    ApplyPen(view);
}

void CDrawStyle::SetFillColour3D(graph3d::Canvas* view, int fillColour) {
    current.fillColour = fillColour;
    ApplyColour3D(view);
}

void CDrawStyle::SetFillStyle(graph2d::Canvas* view, int fillStyle) {
    current.fillStyle = fillStyle;
    ApplyPen(view);
}

void CDrawStyle::SetFillStyle3D(graph3d::Canvas* view, int fillStyle) {
    current.fillStyle = fillStyle;
    ApplyColour3D(view);
}

void CDrawStyle::SetFill(graph2d::Canvas* view, int fillColour, int fillStyle) {
    current.fillColour = fillColour;
    current.fillStyle = fillStyle;
    ApplyPen(view);
}

void CDrawStyle::SetFill3D(graph3d::Canvas* view, int fillColour, int fillStyle) {
    current.fillColour = fillColour;
    current.fillStyle = fillStyle;
    ApplyColour3D(view);
}

// All four fields are stored before the single ApplyPen, so the control never receives a mixture
// of old and new values.
void CDrawStyle::SetPenAndFill(graph2d::Canvas* view, int colour, int lineStyle, int fillColour, int fillStyle) {
    current.colour = colour;
    current.lineStyle = lineStyle;
    current.fillColour = fillColour;
    current.fillStyle = fillStyle;
    ApplyPen(view);
}

void CDrawStyle::SetPenAndFill3D(graph3d::Canvas* view, int colour, int lineStyle, int fillColour, int fillStyle) {
    current.colour = colour;
    current.lineStyle = lineStyle;
    current.fillColour = fillColour;
    current.fillStyle = fillStyle;
    ApplyColour3D(view);
}

// The 2D pen carries no font; the pen is sent all the same, and the name
// reaches the 3D control with its next colour.
void CDrawStyle::SetFont(graph2d::Canvas* view, const char* fontName) {
    current.fontName = fontName;
    ApplyPen(view);
}

void CDrawStyle::SetFont3D(graph3d::Canvas* view, const char* fontName) {
    current.fontName = fontName;
    ApplyColour3D(view);
}

void CDrawStyle::SetFontAndHeight(graph2d::Canvas* view, const char* fontName, float textHeight) {
    current.fontName = fontName;
    current.textHeight = textHeight;
    ApplyPen(view);
}

void CDrawStyle::SetFontAndHeight3D(graph3d::Canvas* view, const char* fontName, float textHeight) {
    current.fontName = fontName;
    current.textHeight = textHeight;
    ApplyColour3D(view);
}

// Neither value belongs to the 2D pen, so the control gets the same pen again; the new sizes
// matter to later text drawing and to the next 3D colour.
void CDrawStyle::SetTextSize(graph2d::Canvas* view, float textHeight, int fontSize) {
    current.textHeight = textHeight;
    current.fontSize = fontSize;
    ApplyPen(view);
}

void CDrawStyle::SetTextSize3D(graph3d::Canvas* view, float textHeight, int fontSize) {
    current.textHeight = textHeight;
    current.fontSize = fontSize;
    ApplyColour3D(view);
}

void CDrawStyle::SetPenFlag(graph2d::Canvas* view, int penFlag) {
    current.penFlag = penFlag;
    ApplyPen(view);
}

void CDrawStyle::SetReflective3D(graph3d::Canvas* view, bool reflective) {
    current.reflective = reflective;
    ApplyColour3D(view);
}

void CDrawStyle::SetProfileDetail3D(graph3d::Canvas* view, bool profileDetail) {
    current.profileDetail = profileDetail;
    ApplyColour3D(view);
}

// The highlight pen goes straight to the view and bypasses the record, which is why a call with 0
// can bring the style's own pen back. Any setter called in between sends the normal pen again
// while the text background stays on. Since 0 means none, black cannot be used as a background.
void CDrawStyle::SetTextHighlight(graph2d::Canvas* view, int backgroundColour) {
    if (!view) return;
    if (backgroundColour != 0) {
        view->SetTextBackground(backgroundColour, 2);
        view->SetPen(kHighlightPen, 0, 3, 1);
    } else {
        view->SetTextBackground(0, 0);
        ApplyPen(view);
    }
}

void CDrawStyle::ZoomToFit(graph2d::Canvas* view, XY& minCorner, XY& maxCorner, bool markCorners) {
    if (!view) {
        minCorner = XY{};
        maxCorner = XY{};
        return;
    }
    // The fit has to come first, because the view window read below is the starting frame for the
    // widening.
    view->FitView();
    CRect client;
    view->GetClientRect(&client);
    view->SetViewFlag(FALSE);
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    view->GetViewWindow(&xmin, &ymin, &xmax, &ymax);
    const double w = std::fabs(xmin - xmax), h = std::fabs(ymin - ymax);
    // A window or a drawing without height or width has no ratio to keep: the
    // frame stays as the control fitted it.
    if (client.Height() != 0 && h != 0.0 && client.Width() != 0 && w != 0.0) {
        // The guards above keep both divisors from being 0: the client height here, and aspect
        // itself further down, which would be 0 for a window without width.
        const double aspect = static_cast<double>(client.right - client.left) / (client.bottom - client.top);
        const double ratio = w / h;
        double newWidth = w, newHeight = h;
        // Only one side grows, so nothing fitted is cut off. A client area of 800 x 400 has aspect
        // 2; a view of 100 x 100 has ratio 1, so the width becomes 100 x 2 = 200 and the height
        // stays 100.
        if (aspect > ratio)
            newWidth = h * aspect;
        else
            newHeight = w / aspect;
        // Half of the gain goes to each side, which keeps the centre: in that example dx is 50,
        // and x from 0 to 100 becomes -50 to 150.
        const double dx = (newWidth - w) * 0.5, dy = (newHeight - h) * 0.5;
        xmin -= dx, xmax += dx, ymin -= dy, ymax += dy;
    }
    if (markCorners) {
        // The two fields are kept in locals because SaveStyle would overwrite a record the caller
        // may have saved.
        const int colour = current.colour, lineStyle = current.lineStyle;
        current.colour = kWhite;
        current.lineStyle = kInvisible;
        view->SetPen(current.colour, current.lineStyle, current.fillStyle, current.penFlag);
        // Two opposite corners are enough to span the whole frame. The points stay in the drawing,
        // so each call with markCorners adds two more.
        view->DrawPoint(xmin, ymin, kCornerPointSize);
        view->DrawPoint(xmax, ymax, kCornerPointSize);
        current.colour = colour;
        current.lineStyle = lineStyle;
        ApplyPen(view);
    }
    minCorner = XY{xmin, ymin};
    maxCorner = XY{xmax, ymax};
}

double CDrawStyle::PrepareView(graph2d::Canvas* view, XY p1, XY p2, double percent, double* outHeight,
                               bool storeTextHeight, bool clearView) {
    if (!view) return 0.0;
    // Clearing first keeps earlier figures out of the measurement; without clearView they count
    // towards the fitted extent.
    if (clearView) view->Clear();
    current.colour = kWhite;
    current.lineStyle = kInvisible;
    ApplyPen(view);
    view->DrawLine(p1.x, p1.y, p2.x, p2.y);  // an invisible diagonal: the drawing's extent
    view->FitView();
    view->SetViewWindow(0, 0, 0, 0);
    XY minCorner, maxCorner;
    ZoomToFit(view, minCorner, maxCorner, true);
    // With a frame from y = -50 to y = 150 and percent 3, the height is 200 x 3 x 0.01 = 6 world
    // units. The absolute value makes the order of the corners irrelevant.
    const double height = std::fabs(minCorner.y - maxCorner.y) * percent * 0.01;
    if (clearView) view->Clear();  // only measured: frame line and corner points go again
    if (storeTextHeight) {
        // Text height and font size are set as a pair; without storeTextHeight both keep their
        // values and the caller just gets the number.
        current.fontSize = 16;
        current.textHeight = static_cast<float>(height);
        ApplyPen(view);
    }
    // The pointer is optional, as the same height is also returned.
    if (outHeight) *outHeight = height;
    return height;
}
