#include "kernel/DrawAxis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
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

    if (orientation == kAxisHorizontal) {
        const int y = bottom + tickLength - 3;
        const int xs = origin + RoundToInt(scale * wmin) * D;
        const int xe = origin + RoundToInt(scale * wmax) * D;
        Tick(hdc, xs, y, xe, y, ColorBlack);
        if (xs <= xe) {
            int c = RoundToInt(wmin) * D;
            int x = origin + RoundToInt(c * scale);
            for (int n = 0; x <= xe && x <= right && n < kMaxTicks; ++n) {
                if (c % H != 0) {
                    Tick(hdc, x, y, x, y - q, ColorGrey192);
                } else {
                    Record(points, cap, recorded, x, y);
                    const double v = c * direction * labelFactor;
                    std::string text;
                    if (std::fabs(labelFactor) < 0.1) {
                        char buf[32];
                        std::snprintf(buf, sizeof buf, "%.1f", v);
                        text = buf;
                    } else {
                        text = IntText("%d", RoundToInt(v) / D);
                    }
                    const bool dropped = S == 1 && RoundToInt(v) % 20 != 0 && amax > 100.0;
                    if (c % L == 0) {
                        Tick(hdc, x, y, x, y - 2 * q, ColorBlack);
                        if (!dropped) Label(hdc, x, y - 2 * q, kAlignCentre, text);
                    } else {
                        Tick(hdc, x, y, x, y - RoundToInt(1.5 * q), ColorBlack);
                    }
                }
                c += S;
                x = origin + RoundToInt(c * scale);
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
        if (yStart >= yEnd) {
            int y = yStart;
            for (int n = 0; y >= yEnd && y >= top && n < kMaxTicks; ++n) {
                if (c % H != 0) {
                    Tick(hdc, x, y, x + q, y, everyTick ? ColorBlack : ColorGrey192);
                } else {
                    Record(points, cap, recorded, x, y);
                    if (c % L == 0) {
                        Tick(hdc, x, y, x + 2 * q, y, ColorBlack);
                        if (!everyTick) Label(hdc, x + 2 * q + 1, y + 7, kAlignLeft, IntText("%d", c / D));
                    } else {
                        Tick(hdc, x, y, x + RoundToInt(1.5 * q), y, ColorBlack);
                    }
                }
                if (everyTick) Label(hdc, x + q + 1, y + 7, kAlignLeft, IntText(c >= 0 ? " %d" : "%d", c / D));
                if (direction < 0) {
                    c -= S;
                    y = origin + RoundToInt(c * scale);
                } else {
                    c += S;
                    y = base - RoundToInt(c * scale);
                }
            }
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
