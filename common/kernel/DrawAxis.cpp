#include "kernel/DrawAxis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "kernel/DrawColors.h"
#include "kernel/KernelHelpers.h"

namespace {

// Tick step S and label period L (in units of 1/D) by the reduced scale.
struct TickStep {
    double below;  // applies when the scale lies below this
    int step;
    int period;
};
constexpr TickStep kSteps[] = {
    {0.01, 500, 5000}, {0.05, 250, 2500}, {0.1, 100, 1000}, {0.25, 25, 250}, {0.5, 10, 100}, {1.0, 2, 20},
};

// The scale is divided by 10 at most this often.
constexpr int kMaxReductions = 9;
// Ticks one axis draws at most: a guard against a scale so small that the
// ticks would never leave the axis.
constexpr int kMaxTicks = 100000;
// Values and device coordinates stay well inside the range of an int.
constexpr double kLimit = 1.0e8;
// Half-period ticks DrawAxisGrid records on each axis.
constexpr int kGridPoints = 250;

void Tick(HDC hdc, int x1, int y1, int x2, int y2, COLORREF colour) {
    DrawLineEx(hdc, x1, y1, x2, y2, 1, colour, kLineSolid);
}

void Label(HDC hdc, int x, int y, UINT align, const std::string& text) {
    DrawRotatedText(hdc, x, y, align, 0.0, kLabelHeight, text, ColorBlack);
}

std::string IntText(const char* format, int v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

// One tick of an axis: where it stands along the axis (device units), its
// counter, whether it is a half-period and a period tick, and the label a
// period tick may carry (empty: none).
struct AxisTick {
    int at;
    int c;
    bool half;
    bool labelled;
    std::string text;
};

// Device units labels keep apart along their axis.
constexpr int kLabelGap = 3;
// The label period grows through these multiples of the tick period until
// neighbouring labels stand apart.
constexpr int kLabelMultiples[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000};

// The label period (in counter units): the smallest multiple of the base
// whose labels stand at least `needed` device units apart at the scale.
int LabelPeriod(int base, double scale, int needed) {
    for (const int m : kLabelMultiples)
        if (base * m * scale >= needed) return base * m;
    return base * kLabelMultiples[std::size(kLabelMultiples) - 1];
}

// Records a point while there is room.
void Record(POINT* points, int capacity, int& recorded, int x, int y) {
    if (points && recorded < capacity) points[recorded++] = POINT{x, y};
}

}  // namespace

void DrawAxisWithTicks(HDC hdc, int left, int top, int right, int bottom, int origin, int orientation, double wmin,
                       double wmax, double scale, double labelFactor, int tickLength, int direction, POINT* points,
                       int* count, int capacity) {
    if (!(std::fabs(wmax - wmin) >= 0.001)) return;
    // A scale or range that cannot be drawn in device units draws nothing.
    if (!(scale > 0.0) || !(scale * std::max(std::fabs(wmin), std::fabs(wmax)) < kLimit) ||
        !(std::max(std::fabs(wmin), std::fabs(wmax)) < kLimit))
        return;
    const double amax = std::max(std::fabs(wmin), std::fabs(wmax));
    const int q = tickLength / 4;
    int D = 1;
    if ((amax <= 1.0 || amax >= 20.0) && scale > 2.0) {
        for (int i = 0; i < kMaxReductions; ++i) {
            scale /= 10.0;
            D *= 10;
            if (scale < 2.0) break;
        }
    }
    int S = 1, L = 10;
    for (const TickStep& t : kSteps)
        if (scale < t.below) {
            S = t.step, L = t.period;
            break;
        }
    const int H = L / 2;
    int recorded = 0;
    const int cap = std::max(0, capacity);
    std::vector<AxisTick> ticks;

    if (orientation == kAxisHorizontal) {
        const int y = bottom + tickLength - 3;
        const int xs = origin + RoundToInt(scale * wmin) * D;
        const int xe = origin + RoundToInt(scale * wmax) * D;
        Tick(hdc, xs, y, xe, y, ColorBlack);
        if (xs <= xe) {
            int c = RoundToInt(wmin) * D;
            int x = origin + RoundToInt(c * scale);
            for (int n = 0; x <= xe && x <= right && n < kMaxTicks; ++n) {
                AxisTick t{x, c, c % H == 0, c % L == 0, {}};
                if (t.labelled) {
                    const double v = c * direction * labelFactor;
                    if (std::fabs(labelFactor) < 0.1) {
                        char buf[32];
                        std::snprintf(buf, sizeof buf, "%.1f", v);
                        t.text = buf;
                    } else {
                        t.text = IntText("%d", RoundToInt(v) / D);
                    }
                    if (S == 1 && RoundToInt(v) % 20 != 0 && amax > 100.0) t.text.clear();
                }
                ticks.push_back(std::move(t));
                c += S;
                x = origin + RoundToInt(c * scale);
            }
        }
        // Labels are centred on their ticks: neighbours stand a label's width and a gap apart.
        int widest = 0;
        for (const AxisTick& t : ticks)
            if (!t.text.empty()) widest = std::max(widest, MeasureTextWidth(hdc, kLabelHeight, t.text));
        const int period = LabelPeriod(L, scale, widest + kLabelGap);
        for (const AxisTick& t : ticks) {
            if (!t.half) {
                Tick(hdc, t.at, y, t.at, y - q, ColorGrey192);
                continue;
            }
            Record(points, cap, recorded, t.at, y);
            if (t.labelled) {
                Tick(hdc, t.at, y, t.at, y - 2 * q, ColorBlack);
                if (!t.text.empty() && t.c % period == 0) Label(hdc, t.at, y - 2 * q, kAlignCentre, t.text);
            } else {
                Tick(hdc, t.at, y, t.at, y - RoundToInt(1.5 * q), ColorBlack);
            }
        }
    } else {
        const int x = left - tickLength + 3;
        int yStart, yEnd, c;
        if (direction < 0) {
            yStart = origin + RoundToInt(scale * wmax) * D;
            yEnd = origin + RoundToInt(scale * wmin) * D;
            c = RoundToInt(wmax) * D;
        } else {
            yStart = bottom;
            yEnd = bottom - RoundToInt(scale * (wmax - wmin)) * D;
            c = RoundToInt(wmin) * D;
        }
        c -= c % S;
        Tick(hdc, x, yStart, x, yEnd, ColorBlack);
        // Between 1 and 20 every tick carries its value.
        const bool everyTick = amax > 1.0 && amax < 20.0;
        const int base = RoundToInt(scale * wmin) * D + bottom;
        // Every tick, the first included, stands where its value lies: the
        // axis line's rounded end may lie a few units beyond it.
        auto at = [&](int counter) {
            return direction < 0 ? origin + RoundToInt(counter * scale) : base - RoundToInt(counter * scale);
        };
        if (yStart >= yEnd) {
            for (int n = 0, y = at(c); y >= yEnd && y >= top && n < kMaxTicks; ++n) {
                ticks.push_back({y, c, c % H == 0, c % L == 0, {}});
                c += direction < 0 ? -S : S;
                y = at(c);
            }
        }
        // Labels stand one above the other: neighbours a label's height and a gap apart.
        const int period = LabelPeriod(everyTick ? S : L, scale, kLabelHeight + kLabelGap);
        for (const AxisTick& t : ticks) {
            if (!t.half) {
                Tick(hdc, x, t.at, x + q, t.at, everyTick ? ColorBlack : ColorGrey192);
            } else {
                Record(points, cap, recorded, x, t.at);
                if (t.labelled) {
                    Tick(hdc, x, t.at, x + 2 * q, t.at, ColorBlack);
                    if (!everyTick && t.c % period == 0)
                        Label(hdc, x + 2 * q + 1, t.at + 7, kAlignLeft, IntText("%d", t.c / D));
                } else {
                    Tick(hdc, x, t.at, x + RoundToInt(1.5 * q), t.at, ColorBlack);
                }
            }
            if (everyTick && t.c % period == 0)
                Label(hdc, x + q + 1, t.at + 7, kAlignLeft, IntText(t.c >= 0 ? " %d" : "%d", t.c / D));
        }
    }
    if (count) *count = recorded;
}

void DrawAxisGrid(HDC hdc, int left, int top, int right, int bottom, int originX, int originY, double xmin,
                  double xmax, double ymin, double ymax, double scaleX, double scaleY, int tickLength) {
    std::vector<POINT> points(kGridPoints);
    int n = 0;
    DrawAxisWithTicks(hdc, left, top, right, bottom, originX, kAxisHorizontal, xmin, xmax, scaleX, 0.01, tickLength,
                      1, points.data(), &n, kGridPoints);
    for (int i = 0; i < n; ++i)
        DrawLine(hdc, points[static_cast<std::size_t>(i)].x, top, points[static_cast<std::size_t>(i)].x, bottom,
                 ColorGrey192, kLineDash);
    n = 0;
    DrawAxisWithTicks(hdc, left, top, right, bottom, originY, kAxisVertical, ymin, ymax, scaleY, 1.0, tickLength, 1,
                      points.data(), &n, kGridPoints);
    for (int i = 0; i < n; ++i)
        DrawLine(hdc, left, points[static_cast<std::size_t>(i)].y, right, points[static_cast<std::size_t>(i)].y,
                 ColorGrey192, kLineDash);
}
