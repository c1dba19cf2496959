#pragma once
// Pieces the flight and the landing sketch share: their colours, a line and
// a dimension in the sketches' manner, the view titles, and the pair of
// sections "Stützung" and "Feld" with depth h and effective depth d.
#include <string>

#include "sketch/CDrawStyle.h"
#include "stovcalc/StovSketch.h"

namespace stov_sketch {

constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;
// Pickable elements and dimensions: RGB(64, 64, 192).
constexpr int kPickable = 0xC04040;
// The base lines of the landing's overall dimensions: RGB(64, 192, 64).
constexpr int kBaseLine = 0x40C040;
// Where and how large the empty sketches write their message across a view.
constexpr short kCaptionPosition = 4;
constexpr short kCaptionSize = 30;

std::string draft(const std::string& german);
// A line with the pen the control holds.
void line(graph2d::Canvas* view, XY a, XY b);

// Clears a view for a sketch, with the caption the empty sketches write
// across it (which clearing the drawing keeps).
void clearView(graph2d::Canvas* view);

// Pickable elements. The control numbers its objects by drawing order until
// a call names a number (the value of its text-background switch with mode
// 0); from then on every object reports the number named last. Each view
// starts the numbering right after it is cleared, so that whatever is no
// element reports 0, which leads to no input; an element is numbered with
// mode 0, never with mode 2, which would put a background of that colour
// behind its label.
void startElementNumbers(graph2d::Canvas* view);
// A dimension from a to b just off the line (below a horizontal, right of a
// vertical one), its label at the style's text height, in the highlight
// colour as element number (0: none).
void dimension(CDrawStyle& style, graph2d::Canvas* view, XY a, XY b, const std::string& label, int number, bool vertical);
// A text at the style's text height in the highlight colour, as element number.
void elementText(CDrawStyle& style, graph2d::Canvas* view, XY at, const std::string& text, int number);
// A flight load of the value 1 on the reference 1 from a to b, a band of
// depth size labelled with the text as the drawing style draws it, and its
// outline in the highlight colour as element number.
void elementLoad(CDrawStyle& style, graph2d::Canvas* view, XY a, XY b, double size, const std::string& label, int number);
// The 3D sketches draw in metres with y up and z across (the flight's
// width, the landing's length, from the front face backwards); the control
// has its z axis up on the screen: its axes turned so that the stairs stand
// upright, their rise and depth upwards.
void standUpright(graph3d::Canvas* view);
// A black title at the height.
void drawTitle(CDrawStyle& style, graph2d::Canvas* view, XY at, const std::string& text, double height);

// The two sections of a slab h deep with its reinforcement d from the
// tension face: "Stützung" at the left, "Feld" beside it (a flight) or
// below it (a landing).
struct SectionPair {
    double h = 0, d = 0;  // m
    int stripColour = 0;
    bool fieldBelow = false;
    double textFactor = 0.12, titleFactor = 0.13;  // of the fitted view's height
    std::string hLabel, dLabel, fieldHLabel, fieldDLabel;
    int hNumber = 0, dNumber = 0;
};
// Draws into a cleared view and refreshes it; the record takes the text and title heights.
void drawSections(graph2d::Canvas* view, stovcalc::SketchRecord& record, const SectionPair& pair);

}  // namespace stov_sketch
