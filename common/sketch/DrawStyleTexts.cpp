// Texts and captions of the drawing style.
#include "sketch/CDrawStyle.h"
#include "graphscene/Canvas2D.h"
#include "graphscene/Canvas3D.h"
#include "sketch/Primitives.h"

namespace {

constexpr int kOpaque = 2;
constexpr int kWhite = 0xFFFFFF;
constexpr int kInvisible = 4;
constexpr int kNoFill = 3;
// The alignment values are separate bits, tested one by one; with neither set the text starts at
// the point.
constexpr int kAlignEnd = 0x02;
constexpr int kAlignCentre = 0x20;

}  // namespace

void CDrawStyle::DrawText(graph2d::Canvas* view, XY point, std::string text, int backgroundColour) {
    DrawRotatedText(view, 0.0, point, std::move(text), backgroundColour);
}

// A background colour of 0 means no background, so black cannot be asked for as one. With a
// background the text takes highlightColour instead of the normal colour.
void CDrawStyle::DrawRotatedText(graph2d::Canvas* view, double angle, XY point, std::string text, int backgroundColour) {
    if (!view) return;
    const int remembered = current.penFlag;
    int colour = current.colour;
    if (backgroundColour != 0) {
        view->SetTextBackground(backgroundColour, kOpaque);
        // SetPen below reads penFlag from the style, so it is switched on here and put back after
        // the text is drawn.
        current.penFlag = 1;
        colour = current.highlightColour;
    } else {
        view->SetTextBackground(0, 0);
    }
    view->SetPen(colour, current.lineStyle, current.fillStyle, current.penFlag);
    view->DrawText(point.x, point.y, angle, current.textHeight, text);
    // The background is a setting of the control, so it is cleared here to keep it from showing
    // behind later texts.
    view->SetTextBackground(0, 0);
    // The flag comes back as 0 or 1: any other non-zero value is reduced to 1.
    current.penFlag = remembered != 0 ? 1 : 0;
}

void CDrawStyle::DrawAlignedText(graph2d::Canvas* view, XY point, int alignFlags, std::string text, int backgroundColour) {
    if (!view) return;
    // Measured at current.textHeight, the height DrawRotatedText draws with, so the shift fits the
    // drawn text. For x = 100 and a width of 40, end alignment starts at 60 and centring at 80.
    const double width = view->GetTextWidth(current.textHeight, text);
    if (alignFlags & kAlignEnd) point.x -= width;
    if (alignFlags & kAlignCentre) point.x -= width / 2;
    DrawText(view, point, std::move(text), backgroundColour);
}

void CDrawStyle::SetSketchTitle(graph2d::Canvas* view, std::string text, int positionCode, bool repaint, int size) {
    if (!view) return;
    // A size of -1 stands for the style's own font size.
    if (size == -1) size = current.fontSize;
    // This pen must be set before the rectangle, which would otherwise be drawn with whatever pen
    // was in use.
    view->SetPen(kWhite, kInvisible, kNoFill, 0);
    view->DrawRectangle(0, 0, 1.0, 0);  // gives the drawing an extent even when nothing else is drawn
    view->SetCaption(text, static_cast<short>(positionCode), static_cast<short>(size));
    if (repaint) view->Refresh();
}

double CDrawStyle::GetTextWidth(graph2d::Canvas* view, std::string text, float height) {
    if (!view) return 0.0;
    // Comparing floats exactly works here because -1 has an exact float representation. The
    // replacement is the style's text height.
    if (height == -1.0f) height = current.textHeight;
    return view->GetTextWidth(static_cast<double>(height), text);
}

double CDrawStyle::MeasureText(graph2d::Canvas* view, std::string text) {
    return GetTextWidth(view, std::move(text), current.textHeight);
}

void DrawText3D(graph3d::Canvas* view, XYZ point, const std::string& text) {
    if (!view) return;
    const float p[3] = {static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(point.z)};
    view->DrawText(p, text);
}
