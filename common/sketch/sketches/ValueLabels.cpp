// The value scale beside a member: an axis with three ticks at a third, two
// thirds and the whole of a maximum value, and a coloured line across the
// member for every value of a list.
#include <algorithm>
#include <cmath>

#include "sketch/CDrawStyle.h"
#include "graphscene/Canvas2D.h"
#include "helpers/TextFunctions.h"

namespace {

// Scale kinds: the axis along y1 with values growing towards x1 (1) or x2 (2),
// along x1 with values growing towards y2 (3) or y1 (4).
constexpr int kTowardsX1 = 1;
constexpr int kTowardsX2 = 2;
constexpr int kTowardsY2 = 3;
constexpr int kTowardsY1 = 4;

constexpr int kThick = 1;
constexpr int kSolid = 0;
// The tick labels read 0.666 and 0.333 of the maximum, as the sketches always showed them.
constexpr double kTickFactors[3] = {0.333, 0.666, 1.0};

}  // namespace

void CDrawStyle::DrawValueLabels(graph2d::Canvas* view, XY p1, XY p2, int scaleKind, double textHeight, double maxValue,
                                 std::vector<SketchValueItem> items, std::string unit, std::string title) {
    if (!view || scaleKind < kTowardsX1 || scaleKind > kTowardsY1) return;
    const bool vertical = scaleKind == kTowardsY2 || scaleKind == kTowardsY1;
    const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
    const double w = std::fabs(x1 - x2), h = std::fabs(y1 - y2);
    const double g = 0.02 * std::max(w, h);     // tick length and overhang
    const double m = (vertical ? h : w) / 3.5;  // tick spacing
    const double th = textHeight;

    SetTextSize(view, static_cast<float>(th), 16);
    const double maxWidth = GetTextWidth(view, FormatDouble(maxValue, 2), current.textHeight);
    const double unitWidth = GetTextWidth(view, unit, current.textHeight);
    const double titleWidth = GetTextWidth(view, title, current.textHeight);

    SaveStyle();
    SetColourAndLineStyle(view, 0, kThick);
    SetFill(view, 0, kSolid);

    // Value 0 lies at the base; values grow by `sign` towards the arrow.
    double base = 0, sign = 1;
    switch (scaleKind) {
        case kTowardsX1:
            DrawArrow(view, XY{x2 + g, y1}, XY{x1, y1}, 1.2 * g, 0);
            base = x2, sign = -1;
            break;
        case kTowardsX2:
            DrawArrow(view, XY{x1 - g, y1}, XY{x2, y1}, 1.2 * g, 0);
            base = x1, sign = 1;
            break;
        case kTowardsY2:
            DrawArrow(view, XY{x1, y1 - g}, XY{x1, y2}, 1.2 * g, 0);
            base = y1, sign = 1;
            break;
        default:
            DrawArrow(view, XY{x1, y2 + g}, XY{x1, y1}, 1.2 * g, 0);
            base = y2, sign = -1;
            break;
    }
    const auto tick = [&](int k) { return base + sign * k * m; };
    if (vertical) {
        view->DrawLine(x1 - g, base, x2, base);
        for (int k = 1; k <= 3; ++k) view->DrawLine(x1 - g, tick(k), x1, tick(k));
    } else {
        view->DrawLine(base, y1 - g, base, y2);
        for (int k = 1; k <= 3; ++k) view->DrawLine(tick(k), y1 - g, tick(k), y1);
    }

    const double labelAngle = vertical ? 0.0 : 90.0;
    for (int k = 3; k >= 1; --k) {
        const std::string label = FormatDouble(maxValue * kTickFactors[k - 1], 2);
        const XY at = vertical ? XY{x1 - g - maxWidth, tick(k) - th / 2} : XY{tick(k) + th / 2, y1 - g - maxWidth};
        DrawRotatedText(view, labelAngle, at, label, 0);
    }

    XY unitAt;
    switch (scaleKind) {
        case kTowardsX1:
            unitAt = XY{x1 - unitWidth - 0.3 * th, y1 - g};
            break;
        case kTowardsX2:
            unitAt = XY{x2 + 0.3 * th, y1 - g};
            break;
        case kTowardsY2:
            unitAt = XY{x1 - unitWidth / 2, y2 + 0.2 * th};
            break;
        default:
            unitAt = XY{x1 - unitWidth / 2, y1 - 1.2 * th};
            break;
    }
    DrawRotatedText(view, 0.0, unitAt, unit, 0);
    if (vertical)
        DrawRotatedText(view, 90.0, XY{x1 - 2 * g - maxWidth, y1 + (h - titleWidth) / 2}, title, 0);
    else
        DrawRotatedText(view, 0.0, XY{x1 + (w - titleWidth) / 2, y1 - g - maxWidth - 1.2 * th}, title, 0);

    // Each entry's text ends at the far side of the member, along its line.
    // Texts of near values would lie on one another: a text whose band
    // across the scale meets one already written moves along its line to
    // end a small gap before that one starts.
    struct Written {
        double band, start, end;  // where its band across the scale begins; where the text begins and ends
    };
    std::vector<Written> written;
    const double gap = 0.5 * th;
    const auto endBefore = [&](double band, double end, double width) {
        for (bool moved = true; moved;) {
            moved = false;
            for (const Written& o : written)
                if (std::fabs(o.band - band) < 1.1 * th && end - width < o.end + gap && end > o.start - gap) {
                    end = o.start - gap;
                    moved = true;
                }
        }
        return end;
    };
    // Where each entry's line lies across the scale: a text of one entry
    // that another entry's line would cross stands on the other side of its
    // own line where no line crosses it there.
    std::vector<double> lines;
    for (const SketchValueItem& item : items)
        if (item.value > 0) lines.push_back(base + sign * 3 * m * item.value / maxValue);
    const auto crossedBetween = [&lines, th](double from, double to, double own) {
        const double slack = 0.05 * th;
        return std::any_of(lines.begin(), lines.end(), [&](double q) {
            return std::fabs(q - own) > 1e-9 * th && q > from + slack && q < to - slack;
        });
    };
    for (const SketchValueItem& item : items) {
        if (!(item.value > 0)) continue;
        const double p = base + sign * 3 * m * item.value / maxValue;
        SetColourAndLineStyle(view, item.colour, kThick);
        if (vertical)
            view->DrawLine(x1, p, x2, p);
        else
            view->DrawLine(p, y1, p, y2);
        const double textWidth = view->GetTextWidth(th, item.text);
        XY at;
        switch (scaleKind) {
            case kTowardsX1:
                at = XY{p + 1.2 * th, y2 - textWidth};
                break;
            case kTowardsX2:
                at = XY{p - 0.2 * th, y2 - textWidth};
                break;
            case kTowardsY2:
                at = XY{x2 - textWidth, p - 1.2 * th};
                break;
            default:
                at = XY{x2 - textWidth, p + 0.2 * th};
                break;
        }
        // The text's band across the scale: [at.y, at.y + th] for a scale
        // along y, [at.x - th, at.x] for one along x (texts turned upright).
        const auto crossed = [&](const XY& a) {
            return vertical ? crossedBetween(a.y, a.y + th, p) : crossedBetween(a.x - th, a.x, p);
        };
        if (crossed(at)) {
            XY other = at;
            switch (scaleKind) {
                case kTowardsX1: other.x = p - 0.2 * th; break;
                case kTowardsX2: other.x = p + 1.2 * th; break;
                case kTowardsY2: other.y = p + 0.2 * th; break;
                default: other.y = p - 1.2 * th; break;
            }
            if (!crossed(other)) at = other;
        }
        // Across the scale the text's band begins at `band`; along its line it
        // runs from `start` to the member's far side.
        double& band = vertical ? at.y : at.x;
        double& start = vertical ? at.x : at.y;
        start = endBefore(band, start + textWidth, textWidth) - textWidth;
        written.push_back({band, start, start + textWidth});
        view->SetTextBackground(0, 0);
        ApplyPen(view);
        view->DrawText(at.x, at.y, labelAngle, th, item.text);
        view->SetTextBackground(0, 0);
    }
    RestoreAndApply(view);
}
