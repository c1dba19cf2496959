// The corbel's 2D sketch: the sketch record with its proportional filling,
// the point construction both sketches share, and the side and front views
// with their numbered dimensions.
#include <algorithm>
#include <string>
#include <utility>

#include "bralcalc/BralSketch.h"
#include "bralcalc/BralTranslate.h"
#include "graphscene/Canvas2D.h"
#include "helpers/CValueList.h"
#include "helpers/TextFunctions.h"
#include "sketch/CDrawStyle.h"
#include "sketch/Primitives.h"

const std::array<SketchDimensions::EntryInfo, 17> SketchDimensions::kEntries = {{
    {"bxs", "breite_s", 50, "bxS", 1, &SketchDimensions::bxs},
    {"bys", "dicke_s", 34, "byS", 14, &SketchDimensions::bys},
    {"dy", "delta_s", 0, "dy", 12, &SketchDimensions::dy},
    {"bxl", "breite_l", 24, "bxL", 3, &SketchDimensions::bxl},
    {"byl", "dicke_l", 10, "byL", 17, &SketchDimensions::byl},
    {"hl", "hoehe_l", 1, "hL", 7, &SketchDimensions::hl},
    {"hc", "hoehea_k", 50, "hc", 5, &SketchDimensions::hc},
    {"byk", "dicke_k", 34, "byK", 13, &SketchDimensions::byk},
    {"hv", "hoehev_k", 30, "hv", 6, &SketchDimensions::hv},
    {"lk", "ausk_k", 45, "lk", 2, &SketchDimensions::lk},
    {"ac", "a_k", 25, "ac", 4, &SketchDimensions::ac},
    {"hb", "hoehe_t", 40, "hB", 11, &SketchDimensions::hb},
    {"byb", "breite_b", 30, "byB", 15, &SketchDimensions::byb},
    {"aa", "a_b", 10, "aA", 16, &SketchDimensions::aa},
    {"ha", "hoehe_b", 20, "hA", 10, &SketchDimensions::ha},
    {"la", "ausk_b", 20, "lA", 8, &SketchDimensions::la},
    {"lv", "voute_b", 0, "lV", 9, &SketchDimensions::lv},
}};

SketchPlaces SketchPlaces::Of(const SketchPointTable& p, const SketchDimensions& dims) {
    SketchPlaces s{};
    s.H = p[kSideColumn + 1].y;
    s.yT = p[kSideCorbel].y;
    s.yB = p[kSideCorbel + 3].y;
    s.xC = (p[kSidePlate].x + p[kSidePlate + 3].x) / 2;
    s.xN = p[kSideBeam].x;
    s.yN = p[kSideBeam].y;
    s.yTop = p[kSideBeam + 1].y;
    s.xE = p[kSideBeam + 2].x;
    s.yBot = p[kSideBeam + 3].y;
    s.x0 = p[kFrontColumn].x;
    s.xK = p[kFrontLower].x;
    s.xL = p[kFrontPlate].x;
    s.xB = p[kSectionLower].x;
    s.d = dims.dimOffset;
    return s;
}

namespace bralcalc {

namespace {

using Geom = GeomRecord<double>;

// The geometry numbers the entries are read from, in the entries' order.
const double Geom::*const kGeometryOf[17] = {
    &Geom::breite_s, &Geom::dicke_s, &Geom::delta_s, &Geom::breite_l, &Geom::dicke_l, &Geom::hoehe_l,
    &Geom::hoehea_k, &Geom::dicke_k, &Geom::hoehev_k, &Geom::ausk_k,  &Geom::a_k,     &Geom::hoehe_t,
    &Geom::breite_b, &Geom::a_b,     &Geom::hoehe_b,  &Geom::ausk_b,  &Geom::voute_b,
};

constexpr int kDefaultColours[11] = {0x4040C0, 0x40C040, 0x000000, 0x40C0C0, 0x40C040, 0x808080,
                                     0x40C0C0, 0x4040C0, 0x40C040, 0x000000, 0x40C0C0};

constexpr int kBlack = 0;
constexpr int kWhite = 0xFFFFFF;
// Line styles of the control: solid, dashed (break lines), dotted (hidden
// edges), invisible (filled areas whose visible edges are drawn apart).
constexpr int kSolid = 0;
constexpr int kDashed = 2;
constexpr int kDotted = 3;
constexpr int kInvisible = 4;
// Fill styles: solid and hatched.
constexpr int kFilled = 0;
constexpr int kHatched = 1;
constexpr double kOnPoints = 0.0001;  // an offset that keeps a dimension line on its points
constexpr int kTitlePosition = 36;
constexpr int kTitleSize = 25;
constexpr int kDimensionKind = 2;

std::string draftText(const std::string& german) { return BralTranslate("BralDraft", german); }

XYVector range(const SketchPointTable& p, int first, int count) {
    return XYVector(p.begin() + first, p.begin() + first + count);
}

void put(SketchPointTable& p, int first, std::initializer_list<XY> points) {
    int i = first;
    for (const XY& q : points) p[static_cast<std::size_t>(i++)] = q;
}

void line(graph2d::Canvas* g, double x1, double y1, double x2, double y2) { DrawLine2D(g, x1, y1, x2, y2); }

// The control numbers its objects by drawing order until a call names a
// number; from then on every object reports the number named last. A picked
// object that is no dimension reports 0, which selects no input.
void numberFollowing(graph2d::Canvas* g, int item) { g->SetTextBackground(item, 0); }

// Where a dimension's number stands: beside its line, above a horizontal
// line or left of a vertical one (kAbove), below it or right of it
// (kBelow), on the side where no body, line or other number is; or on the
// line's course beyond its second point (kBeyond), for the last of a chain
// whose number is wider than its room between the ticks. A number on the
// line itself would be struck through by it.
constexpr short kAbove = 1;
constexpr short kLeft = kAbove;
constexpr short kBelow = -1;
constexpr short kRight = kBelow;
constexpr short kBeyond = 0;

// One numbered dimension whose line lies on its two points, drawn as the
// drawing style draws a dimension (its highlight colour, half the text
// height as arrow size, a line |dx| to the left drawn through points moved
// there at the offset 1), but with the item as the number its objects report
// when picked instead of as a text background: a background of the colour
// value 1 to 17 would hide the label in a black box, and the pick would
// report the drawing order.
void dimension(CDrawStyle& style, graph2d::Canvas* g, XY from, XY to, const SketchEntry& entry, int item,
               short side) {
    if (from.x == to.x && from.y == to.y) return;
    const bool horizontal = from.y == to.y;
    double x1 = from.x, x2 = to.x, dx = horizontal ? 0.0 : -kOnPoints;
    const double dy = horizontal ? -kOnPoints : 0.0;
    if (dx < 0) {
        const double shift = -dx + 1;
        x1 -= shift;
        x2 -= shift;
        dx = 1.0;
    }
    style.SaveStyle();
    numberFollowing(g, item);
    style.SetColourAndLineStyle(g, style.current.highlightColour, kSolid);
    g->DrawDimension(x1, from.y, x2, to.y, dx, dy, style.current.textHeight, style.current.textHeight * 0.5,
                     entry.label, kDimensionKind, FALSE, side);
    numberFollowing(g, 0);
    style.RestoreStyle(g);
}

std::string memberTitle(const std::string& name, const char* fallback) {
    return name.empty() ? draftText(fallback) : " " + name + " ";
}

// What the 2D sketch's steps share: the drawing style, the control, the
// points, the scaled dimensions and the places read from the points.
struct Sketch2D {
    CDrawStyle& style;
    graph2d::Canvas* g;
    const SketchPointTable& p;
    const SketchDimensions& dims;
    const SketchPlaces& s;

    // The beam's lengths stand two offsets above its top (the bearing's
    // distance one offset above it, below them), or level with the column's
    // top where that is higher; the captions stand above them.
    double beamLengthLevel() const { return std::max(s.H, s.yTop + 2 * s.d); }
    // The drawing with the room its dimensions' numbers take beside their
    // lines: one offset beyond the lowest and the outermost lines on the
    // left and the right, the captions above the beam's lengths.
    XY frameMin() const { return MakeXY(p[kFrameMin].x - s.d, p[kFrameMin].y - s.d); }
    XY frameMax() const {
        return MakeXY(p[kFrameMax].x + s.d, p[kFrameMax].y + beamLengthLevel() - std::max(s.H, s.yTop));
    }
};

// Reads the frame points and the lettering scale; writes the view (text
// height, extent), the empty dimension that starts every sketch and, in a
// window, the sketch menu. Returns the text height.
double prepareView2D(const Sketch2D& k, const SketchOptions& options) {
    graph2d::Canvas* const g = k.g;
    double h = 0;
    const double percent = options.fontScale2D * 4;
    const XY lo = k.frameMin(), hi = k.frameMax();
    k.style.PrepareView(g, lo, hi, percent, &h, true, true);
    // The text height follows the view's height, which a tall, narrow
    // window (the preview beside the dialog) makes far larger than the
    // drawing: texts three times the height of a report picture's stood on
    // the outlines. It is the height it has in a window of 4:3 (the report's
    // picture) at most.
    const double frameWidth = hi.x - lo.x, frameHeight = hi.y - lo.y;
    const double largest = percent * 0.01 * std::max(frameHeight, 0.75 * frameWidth);
    if (h > largest) {
        h = largest;
        k.style.SetTextSize(g, static_cast<float>(h), 16);
    }
    k.style.ClearAndFit(g, lo, MakeXY(hi.x, hi.y + h), kWhite);
    g->SetViewFlag(TRUE);
    // From here on a picked object reports 0 and a dimension its item: the
    // control numbers by drawing order until a call names a number other
    // than 0, so one is named before 0.
    numberFollowing(g, 1);
    numberFollowing(g, 0);
    g->DrawDimension(lo.x, lo.y, lo.x, lo.y, 0, 0, 0, 0, " ", kDimensionKind, FALSE, 0);
    if (options.menu2D) options.menu2D(*g);
    return h;
}

// Reads the members' names; writes nothing. Returns the sketch's title.
std::string sketchTitle(const Geom& geom, bool konsole, bool balken) {
    std::string title;
    if (konsole) title += memberTitle(geom.bral_bez, " Konsole ");
    if (konsole && balken) title += "/";
    if (balken) title += memberTitle(geom.balk_bez, " Balken ");
    return title;
}

// Reads the side view's column, corbel and plate points; writes the filled
// column and corbel, their edges and break lines, the plate and the load arrows.
void drawSideCorbel(const Sketch2D& k) {
    CDrawStyle& style = k.style;
    graph2d::Canvas* const g = k.g;
    const SketchDimensions& dims = k.dims;
    const SketchPlaces& s = k.s;
    const double bxs = dims.bxs.value, lk = dims.lk.value, hv = dims.hv.value, hl = dims.hl.value;
    const double stdb = dims.stdb;
    style.SetColourAndLineStyle(g, kBlack, kInvisible);
    style.SetFill(g, dims.colours[0], kFilled);
    style.DrawPolygon(g, range(k.p, kSideColumn, 4));
    style.SetFill(g, dims.colours[1], kFilled);
    style.DrawPolygon(g, range(k.p, kSideCorbel, 4));
    style.SetColourAndLineStyle(g, kBlack, kSolid);
    line(g, 0, 0, 0, s.H);
    line(g, bxs, s.H, bxs, s.yT);
    line(g, bxs, s.yT, bxs + lk, s.yT);
    line(g, bxs + lk, s.yT, bxs + lk, s.yT - hv);
    line(g, bxs + lk, s.yT - hv, bxs, s.yB);
    line(g, bxs, s.yB, bxs, 0);
    style.SetColourAndLineStyle(g, kBlack, kDashed);
    line(g, -stdb, 0, bxs + stdb, 0);
    line(g, -stdb, s.H, bxs + stdb, s.H);
    if (dims.dy.value > 0) {
        style.SetColourAndLineStyle(g, kBlack, kDotted);
        line(g, bxs, s.yT, bxs, s.yB);
    }
    style.SetColourAndLineStyle(g, kBlack, kSolid);
    style.SetFill(g, dims.colours[2], kFilled);
    style.DrawPolygon(g, range(k.p, kSidePlate, 4));
    style.SetPenAndFill(g, kBlack, kSolid, kBlack, kFilled);
    const double top = s.yT + hl;
    style.DrawArrow(g, XY{s.xC, top + stdb + dims.arrowLength}, XY{s.xC, top + stdb}, dims.arrowHead, 0);
    style.DrawArrow(g, XY{s.xC + stdb / 2, top + stdb / 2}, XY{s.xC + stdb / 2 + dims.arrowLength, top + stdb / 2},
                    dims.arrowHead, 0);
}

// Reads the side view's beam points; writes the filled beam end, its edges,
// the break line at its cut end and the support force arrow.
void drawSideBeam(const Sketch2D& k) {
    CDrawStyle& style = k.style;
    graph2d::Canvas* const g = k.g;
    const SketchDimensions& dims = k.dims;
    const SketchPlaces& s = k.s;
    const double la = dims.la.value, lv = dims.lv.value, aa = dims.aa.value, stdb = dims.stdb;
    style.SetColourAndLineStyle(g, kBlack, kInvisible);
    style.SetFill(g, dims.colours[3], kFilled);
    style.DrawPolygon(g, range(k.p, kSideBeam, 6));
    style.SetColourAndLineStyle(g, kBlack, kSolid);
    line(g, s.xN, s.yN, s.xN, s.yTop);
    line(g, s.xN, s.yTop, s.xE, s.yTop);
    line(g, s.xE, s.yBot, s.xN + la + lv, s.yBot);
    line(g, s.xN + la + lv, s.yBot, s.xN + la, s.yN);
    line(g, s.xN + la, s.yN, s.xN, s.yN);
    style.SetColourAndLineStyle(g, kBlack, kDashed);
    line(g, s.xE, s.yBot - stdb, s.xE, s.yTop + stdb);
    style.SetPenAndFill(g, kBlack, kSolid, kBlack, kFilled);
    style.DrawArrow(g, XY{s.xN + la - aa, s.yM()}, XY{s.xN + la - aa, s.yN}, dims.arrowHead, 0);
}

// Reads the side view's corbel places; writes its numbered dimensions.
void dimensionSideCorbel(const Sketch2D& k) {
    CDrawStyle& style = k.style;
    graph2d::Canvas* const g = k.g;
    const SketchDimensions& dims = k.dims;
    const SketchPlaces& s = k.s;
    const double bxs = dims.bxs.value, lk = dims.lk.value, hv = dims.hv.value, hl = dims.hl.value, d = s.d;
    dimension(style, g, {0, -d}, {bxs, -d}, dims.bxs, 1, kBelow);
    // The corbel's length one offset further down: in one chain with the
    // column's width, a number wider than its room stood on its neighbour's line.
    dimension(style, g, {bxs, -2 * d}, {bxs + lk, -2 * d}, dims.lk, 2, kBelow);
    dimension(style, g, {s.xC - dims.bxl.value / 2, 0}, {s.xC + dims.bxl.value / 2, 0}, dims.bxl, 3, kAbove);
    dimension(style, g, {bxs, s.H}, {s.xC, s.H}, dims.ac, 4, kAbove);
    dimension(style, g, {-d, s.yB}, {-d, s.yT}, dims.hc, 5, kLeft);
    // The haunch's number between its line and the end face: right of the
    // line stands the plate's height, or the beam.
    dimension(style, g, {bxs + lk + d, s.yT - hv}, {bxs + lk + d, s.yT}, dims.hv, 6, kLeft);
    // The plate's height one offset further out: a thin plate's value
    // would stand on the haunch's below it.
    dimension(style, g, {bxs + lk + 2 * d, s.yT}, {bxs + lk + 2 * d, s.yT + hl}, dims.hl, 7, kRight);
}

// Reads the side view's beam places; writes its numbered dimensions.
void dimensionSideBeam(const Sketch2D& k) {
    CDrawStyle& style = k.style;
    graph2d::Canvas* const g = k.g;
    const SketchDimensions& dims = k.dims;
    const SketchPlaces& s = k.s;
    const double la = dims.la.value, lv = dims.lv.value, aa = dims.aa.value, d = s.d;
    // The bearing's distance above the nib (in the nib, half its height
    // leaves no room for a number beside the line), its number below the
    // line: above it, a number wider than the distance reached the tick of
    // the nib's length.
    dimension(style, g, {s.xN + la - aa, s.yTop + d}, {s.xN + la, s.yTop + d}, dims.aa, 16, kBelow);
    const double y = k.beamLengthLevel();
    dimension(style, g, {s.xN, y}, {s.xN + la, y}, dims.la, 8, kAbove);
    // The haunch's length, the last of the chain, is often shorter than
    // its number: the number then follows the line beyond its end.
    const bool roomy = style.MeasureText(g, dims.lv.label) <= lv - 1.2 * style.current.textHeight;
    dimension(style, g, {s.xN + la, y}, {s.xN + la + lv, y}, dims.lv, 9, roomy ? kAbove : kBeyond);
    // The notch's height beside the nib's end face, where the notch is:
    // at the beam's cut end no edge marks its underside. Its number
    // between the line and the face: left of the line stand the corbel's
    // load arrows.
    dimension(style, g, {s.xN - d, s.yN}, {s.xN - d, s.yTop}, dims.ha, 10, kRight);
    dimension(style, g, {s.xE + d, s.yBot}, {s.xE + d, s.yTop}, dims.hb, 11, kRight);
}

// Reads the front view's column, corbel and plate points; writes the filled
// column with its edges and break lines, the hatched corbel, its face and the plate.
void drawFrontCorbel(const Sketch2D& k) {
    CDrawStyle& style = k.style;
    graph2d::Canvas* const g = k.g;
    const SketchDimensions& dims = k.dims;
    const SketchPlaces& s = k.s;
    const double bys = dims.bys.value, stdb = dims.stdb;
    style.SetColourAndLineStyle(g, kBlack, kInvisible);
    style.SetFill(g, dims.colours[0], kFilled);
    style.DrawPolygon(g, range(k.p, kFrontColumn, 4));
    style.SetColourAndLineStyle(g, kBlack, kSolid);
    line(g, s.x0, 0, s.x0, s.H);
    line(g, s.x0 + bys, s.H, s.x0 + bys, 0);
    style.SetColourAndLineStyle(g, kBlack, kDashed);
    line(g, s.x0 - stdb, 0, s.x0 + bys + stdb, 0);
    line(g, s.x0 - stdb, s.H, s.x0 + bys + stdb, s.H);
    style.SetColourAndLineStyle(g, kBlack, kSolid);
    style.SetFill(g, dims.colours[1], kFilled);
    style.DrawPolygon(g, range(k.p, kFrontLower, 4));
    style.SetFill(g, dims.colours[5], kHatched);
    style.DrawPolygon(g, range(k.p, kFrontLower, 4));
    style.SetFill(g, dims.colours[4], kFilled);
    style.DrawPolygon(g, range(k.p, kFrontFace, 4));
    style.SetColourAndLineStyle(g, kBlack, kSolid);
    style.SetFill(g, dims.colours[2], kFilled);
    style.DrawPolygon(g, range(k.p, kFrontPlate, 4));
}

// Reads the beam section's points; writes the hatched section below the
// notch and the notch above it.
void drawBeamSection(const Sketch2D& k) {
    CDrawStyle& style = k.style;
    graph2d::Canvas* const g = k.g;
    style.SetColourAndLineStyle(g, kBlack, kSolid);
    style.SetFill(g, k.dims.colours[1], kFilled);
    style.DrawPolygon(g, range(k.p, kSectionLower, 4));
    style.SetFill(g, k.dims.colours[5], kHatched);
    style.DrawPolygon(g, range(k.p, kSectionLower, 4));
    style.SetFill(g, k.dims.colours[6], kFilled);
    style.DrawPolygon(g, range(k.p, kSectionNotch, 4));
}

// Reads the front view's corbel places; writes its numbered dimensions.
void dimensionFrontCorbel(const Sketch2D& k) {
    CDrawStyle& style = k.style;
    graph2d::Canvas* const g = k.g;
    const SketchDimensions& dims = k.dims;
    const SketchPlaces& s = k.s;
    const double hv = dims.hv.value, hl = dims.hl.value, bys = dims.bys.value, byk = dims.byk.value;
    const double byl = dims.byl.value, d = s.d;
    dimension(style, g, {s.xK, -d}, {s.xK + byk, -d}, dims.byk, 13, kBelow);
    dimension(style, g, {s.x0, -2 * d}, {s.x0 + bys, -2 * d}, dims.bys, 14, kBelow);
    dimension(style, g, {s.x0 - d, s.yT - hv}, {s.x0 - d, s.yT}, dims.hv, 6, kLeft);
    dimension(style, g, {s.x0 - 2 * d, s.yB}, {s.x0 - 2 * d, s.yT}, dims.hc, 5, kLeft);
    if (dims.dy.value > 0) dimension(style, g, {s.x0, s.H + 0.2 * d}, {s.xK, s.H + 0.2 * d}, dims.dy, 12, kAbove);
    // The plate's width on its top, the number above it on the column:
    // across the corbel's face it stood on the column's edge.
    dimension(style, g, {s.xL, s.yT + hl}, {s.xL + byl, s.yT + hl}, dims.byl, 17, kAbove);
}

// Reads the beam section's places; writes its numbered dimensions.
void dimensionBeamSection(const Sketch2D& k) {
    CDrawStyle& style = k.style;
    graph2d::Canvas* const g = k.g;
    const SketchDimensions& dims = k.dims;
    const SketchPlaces& s = k.s;
    const double byb = dims.byb.value, d = s.d;
    dimension(style, g, {s.xB, s.yBot - d}, {s.xB + byb, s.yBot - d}, dims.byb, 15, kBelow);
    // The notch's number between the section and its line: right of it,
    // it reached the ticks of the beam's height at the same top.
    dimension(style, g, {s.xB + byb + d, s.yN}, {s.xB + byb + d, s.yTop}, dims.ha, 10, kLeft);
    dimension(style, g, {s.xB + byb + 2 * d, s.yBot}, {s.xB + byb + 2 * d, s.yTop}, dims.hb, 11, kRight);
}

// Reads the places and the text height h; writes the two views' captions
// and their axis symbols. Each caption stands over its own view: the side
// view's from its left edge to the front view's dimensions, the front
// view's from there to the drawing's right edge. A caption wider than its
// room at 1.1 times the text height (a large lettering scale, a narrow
// drawing) is set smaller, so that the two never meet.
void drawViewCaptions(const Sketch2D& k, double h) {
    CDrawStyle& style = k.style;
    graph2d::Canvas* const g = k.g;
    const std::string side = draftText("Seitenansicht (XZ-Ebene)");
    const std::string front = draftText("Frontansicht (YZ-Ebene)");
    const double gap = h;
    const double sideLeft = -k.dims.stdb, frontLeft = k.s.x0 - 2 * k.s.d;
    const double sideRoom = frontLeft - gap - sideLeft, frontRoom = k.frameMax().x - frontLeft;
    // Widths grow with the text height.
    double height = 1.1 * h;
    for (const auto& [text, room] : {std::pair{side, sideRoom}, std::pair{front, frontRoom}})
        if (const double w = style.MeasureText(g, text); w > 0 && room > 0) height = std::min(height, h * room / w);
    const XY a{sideLeft, k.beamLengthLevel() + k.dims.captionOffset};
    const XY b{frontLeft, a.y};
    style.SetTextSize(g, static_cast<float>(height), 16);
    style.SetColourAndLineStyle(g, kBlack, kSolid);
    style.DrawText(g, a, side, 0);
    style.DrawText(g, b, front, 0);
    style.DrawAxisSymbol(g, 9, false, "X", true, "Z", 10);
    style.DrawAxisSymbol(g, 10, true, "Y", true, "Z", 10);
}

}  // namespace

void FillSketchDimensions(const Geom& geom, SketchDimensions& dims) {
    std::copy(std::begin(kDefaultColours), std::end(kDefaultColours), dims.colours.begin());
    for (std::size_t i = 0; i < SketchDimensions::kEntries.size(); ++i) {
        SketchEntry& e = dims.Entry(i);
        e.value = geom.*kGeometryOf[i];
        e.label = e.value != 0 ? FormatDouble(e.value, 1) : SketchDimensions::kEntries[i].symbol;
    }

    CScaledValueList list;
    for (std::size_t i = 0; i < SketchDimensions::kEntries.size(); ++i)
        list.Add(SketchDimensions::kEntries[i].name, SketchDimensions::kEntries[i].proportion, dims.Entry(i).value);
    list.Add("stda", 50, 0);
    list.Add("stdb", 5, 0);
    list.SetReference("lk");
    list.SetUnsetMarker(0);
    for (std::size_t i = 0; i < SketchDimensions::kEntries.size(); ++i)
        dims.Entry(i).value = list.GetValue(SketchDimensions::kEntries[i].name, FALSE);

    dims.stda = list.GetValueMaxRef("stda", "bxs", "hc");
    dims.stdb = list.GetValueMaxRef("stdb", "bxs", "hc");
    dims.halfStdb = dims.stdb * 0.5;
    dims.beamLift = std::max(1.5 * dims.stdb, 3 * dims.hl.value);
    dims.beamCutLength = dims.stda;
    dims.viewGap = 2.5 * dims.stda;
    dims.sectionGap = dims.beamLift;
    dims.dimOffset = 0.33 * dims.stda;
    dims.captionOffset = 1.5 * dims.dimOffset;
    dims.arrowLength = 1.25 * dims.dimOffset;
    dims.arrowHead = 0.33 * dims.arrowLength;
}

void BuildSketchPoints(SketchPointTable& p, const SketchDimensions& s) {
    const double bxs = s.bxs.value, lk = s.lk.value, hc = s.hc.value, hv = s.hv.value, hl = s.hl.value;
    const double bxl = s.bxl.value, la = s.la.value, lv = s.lv.value, ha = s.ha.value, hb = s.hb.value;
    const double bys = s.bys.value, byk = s.byk.value, byl = s.byl.value, byb = s.byb.value;

    const double H = 2 * s.stda + hc, yB = s.stda, yT = s.stda + hc, xC = bxs + s.ac.value;
    const double xN = bxs + lk + s.stdb / 2, yN = yT + s.beamLift, yTop = yN + ha, yBot = yTop - hb;
    const double xE = xN + la + lv + s.beamCutLength;
    const double x0 = xE + s.viewGap, xK = x0 + s.dy.value, xL = xK + (byk - byl) / 2;
    const double xB = std::max(x0 + bys, xK + byk) + s.sectionGap;
    const double d = s.dimOffset;

    p.fill(XY{});
    p[kFrameMin] = MakeXY(std::min(-d, -s.stdb), std::min(-d, -2 * d));
    p[kFrameMax] = MakeXY(xB + byb + 2 * d, 2 * s.captionOffset + std::max(H, yTop));
    put(p, kSideColumn, {{0, 0}, {0, H}, {bxs, H}, {bxs, 0}});
    put(p, kSideCorbel, {{bxs, yT}, {bxs + lk, yT}, {bxs + lk, yT - hv}, {bxs, yB}});
    put(p, kSidePlate, {{xC - bxl / 2, yT}, {xC - bxl / 2, yT + hl}, {xC + bxl / 2, yT + hl}, {xC + bxl / 2, yT}});
    put(p, kSideBeam, {{xN, yN}, {xN, yTop}, {xE, yTop}, {xE, yBot}, {xN + la + lv, yBot}, {xN + la, yN}});
    put(p, kFrontColumn, {{x0, 0}, {x0, H}, {x0 + bys, H}, {x0 + bys, 0}});
    put(p, kFrontLower, {{xK, yB}, {xK, yT - hv}, {xK + byk, yT - hv}, {xK + byk, yB}});
    put(p, kFrontFace, {{xK, yT - hv}, {xK, yT}, {xK + byk, yT}, {xK + byk, yT - hv}});
    put(p, kFrontPlate, {{xL, yT}, {xL, yT + hl}, {xL + byl, yT + hl}, {xL + byl, yT}});
    put(p, kSectionLower, {{xB, yBot}, {xB, yN}, {xB + byb, yN}, {xB + byb, yBot}});
    put(p, kSectionNotch, {{xB, yN}, {xB, yTop}, {xB + byb, yTop}, {xB + byb, yN}});
}

void DrawSketch2D(const Geom& geom, const SketchOptions& options, graph2d::Canvas& canvas) {
    SketchDimensions dims;
    FillSketchDimensions(geom, dims);
    SketchPointTable p;
    BuildSketchPoints(p, dims);
    graph2d::Canvas* const g = &canvas;
    const SketchPlaces s = SketchPlaces::Of(p, dims);
    const bool konsole = geom.mitkonsole != 0, balken = geom.mitbalken != 0;

    CDrawStyle style;
    const Sketch2D k{style, g, p, dims, s};
    const double h = prepareView2D(k, options);
    style.SetSketchTitle(g, sketchTitle(geom, konsole, balken), kTitlePosition, false, kTitleSize);

    if (konsole) drawSideCorbel(k);
    if (balken) drawSideBeam(k);
    FitGraph2D(g);
    style.SetLineStyle(g, kSolid);
    if (konsole) dimensionSideCorbel(k);
    if (balken) dimensionSideBeam(k);

    if (konsole) drawFrontCorbel(k);
    if (balken) drawBeamSection(k);
    FitGraph2D(g);
    style.SetLineStyle(g, kSolid);
    if (konsole) dimensionFrontCorbel(k);
    if (balken) dimensionBeamSection(k);

    if (konsole || balken) drawViewCaptions(k, h);
    RefreshGraph2D(g);
}

}  // namespace bralcalc
