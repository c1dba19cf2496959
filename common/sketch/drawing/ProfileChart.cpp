// Two chart drawings of the 2D sketches: value profiles side by side over a
// shared list of heights (the profile chart), and the band between two value
// curves along an axis that may be turned and run either way (the envelope
// diagram), with the extremes labelled and marked.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "sketch/CDrawStyle.h"
#include "graphscene/Canvas2D.h"
#include "helpers/PointTransforms.h"
#include "helpers/SmallMaths.h"
#include "helpers/TextFunctions.h"

namespace {

constexpr int kBlack = 0;
constexpr int kGrey = 0x808080;
constexpr int kLightGrey = 0xD4D4D4;
constexpr int kWhite = 0xFFFFFF;
constexpr int kSolid = 0;
constexpr int kThick = 1;
constexpr int kNoFill = 3;

// Mode of the envelope diagram that runs the axis the other way.
constexpr int kReversed = 2;
// Values of at most this size at the ends of a curve are no extremes.
constexpr double kEndValueLimit = 0.01;
// Labels closer than this share of the frame to the previous one get no text.
constexpr double kLabelCrowding = 0.05;

// The indices of a curve's extremes: the ends unless their values are about
// 0, and every inner peak and trough.
std::vector<std::size_t> Extremes(const std::vector<double>& v) {
    std::vector<std::size_t> out;
    if (v.empty()) return out;
    if (std::fabs(v.front()) > kEndValueLimit) out.push_back(0);
    for (std::size_t i = 1; i + 1 < v.size(); ++i)
        if ((v[i] > v[i - 1] && v[i] > v[i + 1]) || (v[i] < v[i - 1] && v[i] < v[i + 1])) out.push_back(i);
    if (std::fabs(v.back()) > kEndValueLimit) out.push_back(v.size() - 1);
    return out;
}

}  // namespace

ChartEntry::ChartEntry(int group, std::string label, std::vector<double> values, double scale)
    : group(group), label(std::move(label)), scale(scale) {
    if (!values.empty()) {
        minValue = *std::min_element(values.begin(), values.end());
        maxValue = *std::max_element(values.begin(), values.end());
        range = minValue >= 0 ? maxValue : maxValue - minValue;
    }
    for (double& v : values) v *= scale;
    this->values = std::move(values);
}

void CDrawStyle::DrawProfileChart(graph2d::Canvas* view, XY p1, XY p2, std::vector<ChartEntry> entries, double ref1,
                                  double ref2, double ref3, double ref4, XY, double textHeight) {
    if (!view) return;
    const std::size_t n = entries.size();
    // Refused: no slot width without a second entry, a profile with more
    // values than there are heights, and a group without a scale.
    if (n < 2) return;
    int groups = 0;
    for (const ChartEntry& e : entries) {
        if (e.group < 0 || e.values.size() > entries[0].values.size()) return;
        groups = std::max(groups, e.group + 1);
    }
    const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
    const double W = std::fabs(x1 - x2), H = std::fabs(y1 - y2);
    const double step = W / static_cast<double>(n - 1);
    const double gap = 0.1 * step, width = 0.9 * step;

    std::vector<double> maxRange(groups, 0.0), maxMax(groups, 0.0);
    for (const ChartEntry& e : entries) {
        maxRange[e.group] = std::max(maxRange[e.group], e.range);
        maxMax[e.group] = std::max(maxMax[e.group], e.maxValue);
    }
    for (int g = 0; g < groups; ++g)
        if (maxRange[g] == 0) maxRange[g] = maxMax[g];
    for (const ChartEntry& e : entries)
        if (maxRange[e.group] == 0) return;
    if (maxMax[0] == 0) return;  // no heights to place the reference lines on

    for (ChartEntry& e : entries) {
        const double divisor = maxRange[e.group];
        e.range /= divisor;
        e.minValue /= divisor;
        for (double& v : e.values) v = v / divisor * (e.group == 0 ? H : width);
    }

    SetTextSize(view, static_cast<float>(textHeight), 16);
    SetColourAndLineStyle(view, kBlack, kSolid);
    for (double ref : {ref1, ref2, ref3, ref4}) {
        const double y = y2 - ref / maxMax[0] * H;
        view->DrawLine(x1, y, x2, y);
    }

    const std::vector<double>& heights = entries[0].values;
    double u = x1 + gap / 2;
    for (std::size_t i = 1; i < n; ++i) {
        const ChartEntry& e = entries[i];
        double x0 = u + (1 - e.range) * 0.5 * width + (1 - e.scale) * 0.5 * width;
        if (e.minValue < 0) x0 += -e.minValue * width;
        XYVector outline{XY{x0, y2}};
        for (std::size_t j = 0; j < e.values.size(); ++j) outline.push_back(XY{x0 + e.values[j], y2 - heights[j]});
        outline.push_back(XY{x0, y1});
        SetPenAndFill(view, kGrey, kSolid, kLightGrey, kSolid);
        DrawPolygon(view, std::move(outline));
        SetColour(view, kBlack, false);
        const double w = GetTextWidth(view, e.label, current.textHeight);
        DrawText(view, XY{u + width / 2 - w / 2, y2 + current.textHeight / 2}, e.label, 0);
        u += gap + width;
    }
}

void CDrawStyle::DrawEnvelopeDiagram(graph2d::Canvas* view, XY p1, XY p2, double angle, std::vector<DiagramPoint> points,
                                     int mode, int fillColour) {
    if (!view || points.empty()) return;
    const double L = std::fabs(p1.x - p2.x), H = std::fabs(p1.y - p2.y);
    const XY origin{std::min(p1.x, p2.x), std::min(p1.y, p2.y) + H / 2};
    const std::size_t count = points.size();

    double minPos = points[0].position, maxPos = points[0].position, vmax = 0;
    for (const DiagramPoint& p : points) {
        minPos = std::min<double>(minPos, p.position);
        maxPos = std::max<double>(maxPos, p.position);
        vmax = std::max({vmax, std::fabs(static_cast<double>(p.value1)), std::fabs(static_cast<double>(p.value2))});
    }
    // Refused: positions that are all equal or values that are all 0 give no scale.
    if (maxPos == minPos || vmax == 0) return;
    const double xScale = L / (maxPos - minPos), yScale = H / vmax * 0.5;

    // The drawn copy: values negated, in mode 2 reversed and mirrored.
    struct Scaled {
        double position, value1, value2;
    };
    std::vector<Scaled> copy;
    for (const DiagramPoint& p : points) copy.push_back(Scaled{p.position, -p.value1, -p.value2});
    if (mode == kReversed) {
        std::reverse(copy.begin(), copy.end());
        for (Scaled& c : copy) c.position = maxPos + minPos - c.position;
    }

    std::vector<double> first, second;
    for (const DiagramPoint& p : points) {
        first.push_back(p.value1);
        second.push_back(p.value2);
    }
    const std::vector<std::size_t> extremes1 = Extremes(first), extremes2 = Extremes(second);

    for (Scaled& c : copy) {
        c.position = (c.position - minPos) * xScale;
        c.value1 *= yScale;
        c.value2 *= yScale;
    }

    struct Label {
        XY at;
        std::string text;
    };
    std::vector<Label> labels;
    const auto addLabels = [&](const std::vector<std::size_t>& extremes, const std::vector<double>& values,
                               bool firstCurve) {
        XY previous{0, -H / 2};
        for (std::size_t index : extremes) {
            const Scaled& c = copy[mode == kReversed ? count - 1 - index : index];
            const XY at{c.position, firstCurve ? c.value1 : c.value2};
            std::string text = FormatDouble(values[index], 2);
            if (std::fabs(at.x - previous.x) < kLabelCrowding * L && std::fabs(at.y - previous.y) < kLabelCrowding * H)
                text.clear();
            previous = at;
            labels.push_back(Label{at, std::move(text)});
        }
    };
    addLabels(extremes1, first, true);
    addLabels(extremes2, second, false);

    XYVector band{XY{0, 0}};
    for (const Scaled& c : copy) band.push_back(XY{c.position, c.value1});
    band.push_back(XY{L, 0});
    for (auto c = copy.rbegin(); c != copy.rend(); ++c) band.push_back(XY{c->position, c->value2});
    XYVector axis{XY{0, 0}, XY{L, 0}};
    XYVector labelPoints;
    for (const Label& l : labels) labelPoints.push_back(l.at);
    for (XYVector* list : {&band, &axis, &labelPoints}) {
        if (mode == kReversed) TranslatePoints(*list, -L, 0);
        RotateTranslate(*list, angle, origin.x, origin.y);
        if (mode == kReversed) TranslatePoints(*list, L, 0);
    }

    // The marks save and restore the style themselves: the caller's is kept here.
    const DrawStyleRecord entry = current;
    SetPenAndFill(view, kBlack, kSolid, fillColour, kSolid);
    DrawPolygon(view, std::move(band));
    SetPenAndFill(view, kBlack, kThick, kWhite, kNoFill);
    view->DrawLine(axis[0].x, axis[0].y, axis[1].x, axis[1].y);
    SetLineStyle(view, kSolid);
    const double degrees = RadToDeg(angle);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        DrawRotatedText(view, degrees, labelPoints[i], labels[i].text, 0);
        MarkPoint(view, labelPoints[i], current.textHeight / 3, false, kBlack, "");
    }
    current = entry;
    ApplyPen(view);
    ApplyPen(view);
}
