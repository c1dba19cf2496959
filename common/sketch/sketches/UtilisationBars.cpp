// Two small result charts: a row of bars coloured by the band their values
// fall into against two reference levels, and the distribution of a value
// between two edges as a grey trapezoid with the edge values along its edges.
#include <algorithm>
#include <cmath>

#include "sketch/CDrawStyle.h"
#include "graphscene/Canvas2D.h"
#include "helpers/TextFunctions.h"

namespace {

constexpr int kBlack = 0;
constexpr int kTrapezoidGrey = 0xD4D4D4;  // RGB(212, 212, 212)
constexpr int kSolid = 0;

// Automatic layout: a bar width of -1 and a gap of 0 are the caller's "none".
constexpr double kAutoBarWidth = -1;
constexpr double kAutoGap = 0;
// An edge value of 0 or less is drawn as this small value.
constexpr double kSmallEdgeValue = 0.001;

}  // namespace

void CDrawStyle::DrawUtilisationBars(graph2d::Canvas* view, XY p1, XY p2, double th, double level1, double level2,
                                     std::vector<SketchValueTextItem> items, std::string text1, std::string text2,
                                     double barWidth, double gap) {
    if (!view) return;
    const double x1 = p1.x, y2 = p2.y;
    const double W = std::fabs(p1.x - p2.x), H = std::fabs(p1.y - p2.y);
    const double n = static_cast<double>(items.size());
    double M = level2;
    for (const SketchValueTextItem& item : items) M = std::max(M, item.value);
    if (M == 0) return;  // no largest value to scale the bars by
    if (th == -1) th = current.textHeight;
    const double r1 = level1 / M, r2 = level2 / M;

    const double q = std::min(0.2 * W, W / n + 1);
    const double b = barWidth != kAutoBarWidth ? barWidth : 0.9 * q;
    const double g = gap != kAutoGap ? gap : 0.1 * q;
    const double pitch = b + g;
    const double margin = (W - n * pitch + g) / 2;

    const DrawStyleRecord entry = current;
    SetColourAndLineStyle(view, kBlack, kSolid);
    view->DrawLine(x1, y2 - r1 * H, p2.x, y2 - r1 * H);
    view->DrawLine(x1, y2 - r2 * H, p2.x, y2 - r2 * H);

    const auto text = [&](const std::string& s, double x, double y) {
        SetColour(view, kBlack, false);
        view->DrawText(x, y, 0, current.textHeight, s);
    };
    const auto centred = [&](const std::string& s, double xi, double y) {
        const double w = GetTextWidth(view, s, current.textHeight);
        text(s, xi + b / 2 - w / 2, y);
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        const SketchValueTextItem& item = items[i];
        const double xi = x1 + margin + static_cast<double>(i) * pitch;
        const double r = item.value / M;
        const double top = y2 - r * H;
        centred(item.text, xi, y2 + 0.25 * th);
        centred(item.valueText, xi, top - th);
        const int colour = r > r2 ? item.third : r < r1 ? item.first : item.second;
        SetPenAndFill(view, colour, kSolid, colour, kSolid);
        DrawRectangle(view, XY{xi, y2}, XY{xi + b, top});
    }
    if (text1.empty()) text1 = FormatDouble(level1, 2);
    if (text2.empty()) text2 = FormatDouble(level2, 2);
    text(text1, x1, y2 - r1 * H);
    text(text2, x1, y2 - r2 * H);
    current = entry;
    ApplyPen(view);
    ApplyPen(view);
}

void CDrawStyle::DrawEdgeValueTrapezoid(graph2d::Canvas* view, XY p1, XY p2, double e1, double e2, double a, double k,
                                        double th) {
    if (!view || k == 0) return;  // k divides the inward shifts
    const double x1 = p1.x, x2 = p2.x, y2 = p2.y;
    const double W = std::fabs(p1.x - p2.x), H = std::fabs(p1.y - p2.y);
    const std::string t1 = FormatDouble(e1, 2), t2 = FormatDouble(e2, 2);
    const auto shift = [&](double e) { return e <= 0 && k > a ? W / (2 * k) * std::fabs(a - k) : 0.0; };
    const double s1 = shift(e1), s2 = shift(e2);
    const double u1 = e1 <= 0 ? kSmallEdgeValue : e1, u2 = e2 <= 0 ? kSmallEdgeValue : e2;
    const double f = std::min(H / u1, H / u2);
    const double h1 = f * u1, h2 = f * u2;

    SetTextSize(view, static_cast<float>(th), 16);
    const DrawStyleRecord entry = current;  // with the text size, which stays
    SetPenAndFill(view, kBlack, kSolid, kTrapezoidGrey, kSolid);
    DrawPolygon(view, XYVector{XY{x1, y2}, XY{x2, y2}, XY{x2 - s2, y2 - h2}, XY{x1 + s1, y2 - h1}});
    // A text stands above its edge, turned along it, only where the edge is
    // more than the small value's height.
    if (h1 > 0.0011 * f) {
        const double w1 = GetTextWidth(view, t1, static_cast<float>(th));
        DrawRotatedText(view, 90, XY{x1 + s1 + th / 2, y2 - h1 - w1 - th / 2}, t1, 0);
    }
    if (h2 > 0.0011 * f) {
        const double w2 = GetTextWidth(view, t2, static_cast<float>(th));
        DrawRotatedText(view, 90, XY{x2 - s2 + th / 2, y2 - h2 - w2 - th / 2}, t2, 0);
    }
    current = entry;
    ApplyPen(view);
    ApplyPen(view);
}
