#pragma once
// The section of a cross-section position as its sketches take it, without
// drawing anything: the dimensions of the standard kinds (unset ones
// estimated from the set ones), the outline the 2D sketch draws and the
// calculation uses, the lengths of its edges and its centroid. Also the line
// clipping of the plate body's bars and the edge bars as the sketches draw
// them. Everything here reads or writes the position's input only.
#include <array>
#include <string>
#include <vector>

#include "rovacalc/RovaRecord.h"
#include "winsys/windef.h"

struct RovaSectionOutline {
    // The kind as drawn: kRechteck (also for every kind without a sketch of
    // its own), kPlattenbalken, kKreis, kKreisring or kPlatte.
    int kind = RovaInput::kRechteck;
    // Rectangle and plate: height and width (cm).
    double h = 0.0, b = 0.0;
    // T-beam: the twelve dimensions in the order of their names (hpl, hvl,
    // hs, bpl, bvl, bsl, bs, bsr, bvr, bpr, hvr, hpr) and the sums the
    // outline is built from: A = bpl + bvl, B = A + bsl, C = B + bs,
    // F = C + bsr, H = F + bvr, W = H + bpr (total width), D = hpl + hvl,
    // E = D + hs (total height), G = hvr + hpr, K = max(D, G).
    std::array<double, 12> t{};
    double A = 0, B = 0, C = 0, F = 0, H = 0, W = 0, D = 0, E = 0, G = 0, K = 0;
    // Circle: radius; ring: outer radius and wall thickness (cm).
    double r = 0.0, wall = 0.0;
    // The outline (n points, section coordinates y to the right, z down),
    // the length of edge i from point i to point i + 1 (the last edge closes
    // it) and the centroid (0, 0 for an outline without area).
    std::vector<double> y, z;
    std::vector<double> edges;
    double xs = 0.0, ys = 0.0;
};

// The T-beam's dimension names in their order.
enum TBeamDimension { kHpl, kHvl, kHs, kBpl, kBvl, kBsl, kBs, kBsr, kBvr, kBpr, kHvr, kHpr, kTBeamDimensions };

// The kind a section is drawn as (any kind without a sketch of its own as rectangle).
int SketchKind(int querschnitt);

// Draws the section through the sketch's routine of its kind (TBeam, Circle,
// Ring, Plate, Rectangle), as the 2D and the 3D sketch both do; false when
// the routine could not draw it.
template <class Sketch>
bool DrawSectionOfKind(Sketch& sketch, int kind) {
    switch (kind) {
        case RovaInput::kPlattenbalken: return sketch.TBeam();
        case RovaInput::kKreis: return sketch.Circle();
        case RovaInput::kKreisring: return sketch.Ring();
        case RovaInput::kPlatte: return sketch.Plate();
        default: return sketch.Rectangle();
    }
}

// Gives a position without any open-dimension names the names of its kind
// and an edge-value list of the kind's size (as every sketch does): the
// rectangle and the plate "Höhe", "Breite" and 4 values, the circle
// "Durchmesser" and 21, the ring "Außendurchmesser", "Innendurchmesser" and
// 22. True when the position had names or has them now; false for a kind
// without defaults (the T-beam's page makes its names), left as it is.
bool RovaFillDefaultNames(RovaInput& in);

// Fills the unset dimensions from the set ones: values[n], ratios[n x n]
// row by row, ratios[i][k] = value i / value k, the diagonal +1 for a set
// and -1 for an unset dimension. All unset: dimension 0 takes the default
// and counts as set. An unset dimension takes its ratio to the next set
// dimension after it whose value is above 0, one after the last such its
// ratio to that last; a set value of 0 or less is never a reference.
void RovaEstimateDimensions(float* values, float* ratios, int n, float defaultValue);

// Builds the outline of the position's kind from its names and edge values
// as they stand (a position without names has none: RovaFillDefaultNames
// first). False, with nothing built, when the position's lists are shorter
// than the kind needs; the T-beam's edge values are needed only for edge
// picking (withEdgeValues).
bool BuildSectionOutline(const RovaInput& in, RovaSectionOutline& out, bool withEdgeValues);

// The edge values a section's edge reinforcement is laid along, as edge
// picking stores them: the lengths of the outline's edges from the kind's
// first edge value on (T-beam 0, circle 1, ring 2; the rectangle's and the
// plate's edge values are their dimensions). Only a section whose every
// dimension is entered is measured; false, with nothing stored, otherwise.
bool StoreEdgeLengths(RovaInput& in);

// The first edge value the outline's edge lengths are stored from: T-beam
// 0, circle 1, ring 2; -1 for the kinds whose edge values are their
// dimensions.
int FirstEdgeValue(int kind);

// n points of a circle of radius r: (r sin a, r cos a), a from 0 in steps.
void CirclePoints(double r, int n, double step, std::vector<double>& y, std::vector<double>& z);

// The lengths of the closed outline's edges and its centroid, into out.
void MeasureOutline(RovaSectionOutline& out);

// Entry and exit point (outX, outY) of the line through (xa, ya) and
// (xb, yb) with the rectangle from (-margin, -margin) to (width + margin,
// height + margin), found by stepping along x (ClipLineToRectX) or y
// (ClipLineToRectY) in hundredths and testing each point against the
// rectangle as a region; coordinates are truncated to hundredths. A line
// that leaves only with the last step leaves at the last point tested.
// FALSE when no point tested lies inside.
BOOL ClipLineToRectX(float xa, float ya, float xb, float yb, float width, float height, float margin, float outX[2],
                     float outY[2]);
BOOL ClipLineToRectY(float xa, float ya, float xb, float yb, float width, float height, float margin, float outX[2],
                     float outY[2]);

// One bar of the edge reinforcement as the sketches draw it: its centre in
// the outline's coordinates and its radius (cm).
struct RovaSketchBar {
    double y = 0.0, z = 0.0, r = 0.0;
};

// The bars of the position's edge reinforcement where the calculation lays
// them (RovaPlaceEdgeBars on the section the kernel builds from the
// position's dimensions), moved into the outline's coordinates: the
// kernel's section is the outline mirrored in y, its first point on the
// outline's first. None where the kernel cannot build the section (a
// dimension still open) or lays no bar for a record; the start and end
// points a record stores are not read.
std::vector<RovaSketchBar> RovaSketchBars(const RovaInput& in, const RovaSectionOutline& outline);
