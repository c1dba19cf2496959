#pragma once
// The system sketches of the stairs, as functions of a flight's and a
// landing's input and the canvases they draw on: the sketch record every
// sketch draws from (colours, the member in metres with proportional
// defaults for what was not entered, the stair geometry, the dimension
// texts and the text heights), the points of the views, the 2D sketches
// (header strip, a flight's side view, plan and sections, a landing's plan
// and sections) and the 3D sketches of a flight and of a landing.
//
// The preview draws them into its graph controls, the report's pictures are
// drawn into canvases off the screen; both call these functions, so that a
// report picture is the sketch the person saw.
#include <functional>
#include <string>

#include "helpers/XYRecords.h"
#include "stovcalc/StovRecord.h"

namespace graph2d {
class Canvas;
}
namespace graph3d {
class Canvas;
}

namespace stovcalc {

// What every system sketch draws from: colours, the active flight and
// landing in metres with proportional defaults for what was not entered,
// the stair geometry, the dimension texts and the text heights.
struct SketchRecord {
    // Colours 1 to 14 of the element kinds (index 0 to 13).
    enum Colour {
        kLaufKoerper = 0,     // flight body, side view
        kStufenPodest = 1,    // step lines of the flight stubs in the landing plan
        kWand = 2,            // wall blocks beyond the supports
        kPodestKoerper = 3,   // landing body in plan
        kLaufQuerschnitt = 4, // concrete strip of the flight sections
        kPodestQuerschnitt = 5,
        kPodestAuflager = 6,  // support strips of the landing plan
        kLauf3D = 7,          // flight body, 3D: the colour scheme's "rgb7"
        kWand3D = 8,          // wall blocks, 3D: colour 8 marked secondary
        kLastzone3D = 9,
        kPodest3D = 10,
        kSteigung3D = 11,
        kPodestAuflager3D = 12,
        kLaufstutzen3D = 13,
    };
    // The dimension texts, in field order.
    enum Label {
        kLuu, kLastUnten, kLbu, kLl, kLuo, kLastOben, kLbo, kHoehe, kLs, kLa, kLb, kNeigung, kLh, kLd,
        kLpu, kLpo, kAlu, kAlo, kClUnten, kClOben, kPar, kPbt, kPl, kPb, kPh, kPd, kLabelCount
    };

    // The 14 colours as every build sets them.
    void SetDefaultColours();

    COLORREF colours[14] = {};
    // Lengths m, fixity %.
    double ll = 0, lb = 0, ls = 0, la = 0, luu = 0, luo = 0, lbu = 0, lbo = 0;
    double geom_u_einsp = 0, geom_o_einsp = 0;
    double lh = 0, ld = 0, lpu = 0, lpo = 0, alu = 0, alo = 0, geom_u_cl = 0, geom_o_cl = 0;
    double pl = 0, pb = 0, pbt = 0, par = 0, ph = 0, pd = 0;
    int edgeCount = 0;  // supported landing edges: 2 or 3; 0 without a landing
    double std = 0;     // width of the support blocks, spacing unit of the sketches
    double textHeight = 0, titleHeight = 0;
    double lht = 0;     // total rise
    double run = 0;     // horizontal length of the steps: total length less both landing portions
    int stepCount = 0;
    double slope = 0;   // radians
    // Until a 2D sketch sets it: 1.1 x the 2D text height 0.07.
    double textHeight3D = 0.077;
    double inclinedWidth = 0, cotPart = 0, soffitOffset = 0;
    std::string labels[kLabelCount];
    XY lowerFixityLabel, upperFixityLabel;
};

// The points of a flight's side view (P) and plan (R), metres; the step
// lists hold 2 points per step.
struct FlightSketchGeometry {
    XY P[71];
    XYVector steps;
    XY R[36];
    XYVector planSteps;
};
struct LandingSketchGeometry {
    XY Q[40];
};

// The canvases a sketch draws on: the 2D views in the preview's order
// (header strip, flight side view, flight plan, flight sections, landing
// plan, landing sections), the 3D view's header strip, which also measures
// the 3D texts, and the 3D view. A sketch needs its own views; the others
// may be null.
struct SketchViews {
    graph2d::Canvas* views2D[6] = {};
    graph2d::Canvas* header3D = nullptr;
    graph3d::Canvas* view3D = nullptr;
};

// How a sketch is drawn beyond the member's input.
struct SketchOptions {
    // The report's picture: a flight's side-view texts at 60 %, the 3D
    // texts of a flight at 60 % and of a landing at 80 %.
    bool forDocument = false;
    // The support blocks scale with the flight (its length and rise); else
    // with the landing (its length and width).
    bool scaleToFlight = false;
    // The 3D sketches' dimensions ("bemassung3d").
    bool dimensions3D = true;
    // Called for each view right after it is cleared, before it is drawn
    // (the preview attaches its context menus there); may be empty.
    std::function<void(graph2d::Canvas*)> prepare2D;
    std::function<void(graph3d::Canvas*)> prepare3D;
};

// The text of a value at a dimension line: with the decimals given, or
// as many more (up to four) as the value needs to be written as it is.
std::string SketchValueLabel(double value, int decimals);
// Fills the record from the flight and the landing (either may be null).
// Without steps (a run below 0.95 treads) the entered tread stays, the rise
// and slope are 0 and the soffit is not offset. What the record held of
// text heights and label places stays.
void BuildSketchRecord(const Flight* flight, const Landing* landing, bool scaleToFlight, SketchRecord& record);
// The lists of the geometry must be empty.
void ComputeFlightGeometry(SketchRecord record, FlightSketchGeometry& geometry);
void ComputeLandingGeometry(SketchRecord record, LandingSketchGeometry& geometry);

// The name centred in the header strip, at factor x the view height.
void DrawSketchHeader(graph2d::Canvas* view, double factor, const std::string& text);
// Every view cleared, the message as the caption of the side view and the
// landing's plan and as the 3D view's text, the header strips empty; null
// views are passed over.
void DrawEmptySketches(const SketchViews& views, const std::string& message);

// Side view, plan and the sections "Stützung" and "Feld" of the flight into
// views 0 to 3, which must be there; the record is built from the flight and
// the landing and keeps the text heights and the fixity labels' places the
// 3D sketch takes.
void DrawFlightSketch2D(const Flight& flight, const Landing* landing, SketchRecord& record, const SketchViews& views,
                        const SketchOptions& options);
// Plan and sections of the landing into views 0, 4 and 5, which must be
// there; the record as for a flight.
void DrawLandingSketch2D(const Flight* flight, const Landing& landing, SketchRecord& record, const SketchViews& views,
                         const SketchOptions& options);
// The flight as a solid into the 3D view, its name into the 3D header, both
// of which must be there: slab, supports coloured by fixity, wall blocks,
// load-zone boundaries, dimensions and flight loads. The record is built
// afresh but keeps what the 2D sketch left in it (the 3D text height and the
// fixity labels' places).
void DrawFlightSketch3D(const Flight& flight, const Landing* landing, SketchRecord& record, const SketchViews& views,
                        const SketchOptions& options);
// The landing as a solid: slab, supports, two flight stubs of a fixed size
// with their pitch planes, dimensions.
void DrawLandingSketch3D(const Flight* flight, const Landing& landing, SketchRecord& record, const SketchViews& views,
                         const SketchOptions& options);

}  // namespace stovcalc
