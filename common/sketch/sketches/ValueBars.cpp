// A small bar chart of ratios: bars standing on a base line, a grey line at
// the ratio 1, the part of a bar above 1 in a second colour, a value text over
// each bar and one or two text lines under it.
#include <algorithm>
#include <cmath>

#include "sketch/CDrawStyle.h"
#include "graphscene/Canvas2D.h"

namespace {

constexpr int kBlack = 0;
constexpr int kGrey = 0xC0C0C0;
constexpr int kSolid = 0;

}  // namespace

void CDrawStyle::DrawValueBars(graph2d::Canvas* view, XY p1, XY p2, double textHeight, double scale,
                               std::vector<SketchBarItem> items, std::string title, std::string sideTitle,
                               double barWidth, double gap, bool showOverload, bool showUnitLine) {
    if (!view) return;
    const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
    const double width = x2 - x1, height = std::fabs(y1 - y2);
    const double th = textHeight;
    SetTextSize(view, static_cast<float>(th), 16);

    // Below a scale of 1 the values are scaled down with it and the unit line stays at the top.
    double unit = height / scale;
    if (1 / scale > 1) {
        for (SketchBarItem& item : items) item.value *= scale;
        unit = height;
    }
    const double yUnit = y2 - unit;

    const auto widthOf = [&](const std::string& text) { return view->GetTextWidth(th, text); };
    const XY titleAt{x1 + (width - widthOf(title)) / 2, y2 + 2 * th};
    const XY zeroAt{x1 - widthOf("0") - th / 2, y2 - th / 2};
    const XY oneAt{x1 - widthOf("1") - th / 2, yUnit - th / 2};

    const double n = static_cast<double>(items.size());
    const double bw = barWidth > 0 ? barWidth : (width - (n + 1) * gap) / n;
    const double firstX = x1 + (width - (n * (bw + gap) - gap)) / 2;

    SaveStyle();
    SetColourAndLineStyle(view, kBlack, 0);
    SetFill(view, kBlack, kSolid);
    view->DrawLine(x1, y2, x2, y2);
    if (showOverload && showUnitLine) {
        SetColour(view, kGrey, false);
        view->DrawLine(x1, yUnit, x2, yUnit);
        SetColour(view, kBlack, false);
        DrawText(view, zeroAt, "0", 0);
        DrawText(view, oneAt, "1", 0);
    }
    DrawText(view, titleAt, title, 0);

    // With a unit line under any bar the text lines go half a text height lower.
    const bool twoLines =
        std::any_of(items.begin(), items.end(), [](const SketchBarItem& item) { return !item.unitText.empty(); });
    const auto barText = [&](double x, double y, const std::string& text) {
        view->SetTextBackground(0, 0);
        ApplyPen(view);
        view->DrawText(x, y, 0.0, th, text);
        view->SetTextBackground(0, 0);
    };
    double x = firstX;
    for (const SketchBarItem& item : items) {
        double v = item.value;
        if (v < 0.01 * scale) v = 0;
        const double top = y2 - v / scale * height;
        SetPenAndFill(view, item.colour, 0, item.colour, kSolid);
        DrawRectangle(view, XY{x, y2}, XY{x + bw, top});
        if (v > 1 && showOverload) {
            SetColour(view, item.secondColour, true);
            DrawRectangle(view, XY{x, yUnit}, XY{x + bw, top});
        }
        SetColour(view, kBlack, false);
        const double textY = twoLines ? y2 + th : y2 + th / 2;
        barText(x + (bw - widthOf(item.valueText)) / 2, top - 1.2 * th, item.valueText);
        barText(x + (bw - widthOf(item.text)) / 2, textY, item.text);
        barText(x + (bw - widthOf(item.unitText)) / 2, textY - th, item.unitText);
        x += bw + gap;
    }

    SetColourAndLineStyle(view, kBlack, 0);
    view->DrawLine(x1, y2, x2, y2);
    SetTextSize(view, static_cast<float>(0.9 * th), 16);
    const double sideWidth = view->GetTextWidth(current.textHeight, sideTitle);
    DrawRotatedText(view, 90.0, XY{x1 - 1.1 * current.textHeight, y1 + (height - sideWidth) / 2}, sideTitle, 0);
    SetTextSize(view, static_cast<float>(th), 16);
    RestoreAndApply(view);
}
