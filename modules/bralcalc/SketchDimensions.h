#pragma once
// The sizes the corbel sketches are drawn with: the seventeen geometry values
// with the labels written at their dimension lines, proportional values for
// what the user has not entered yet, the drawing sizes derived from them, the
// colours of the bodies, and the point table built from them. Lengths are in
// the unit of the geometry input (cm).
#include <array>
#include <cstddef>
#include <string>

#include "helpers/XYRecords.h"

// One dimension: the value drawn and the text at its dimension line.
struct SketchEntry {
    double value = 0;
    std::string label;
};

struct SketchDimensions {
    // What each entry stands for: its geometry key, its proportion in the
    // proportional filling, its symbol (the label of an unset value) and the
    // item number under which the 2D sketch draws and picks it.
    struct EntryInfo {
        const char* name;
        const char* key;
        double proportion;
        const char* symbol;
        int item;
        SketchEntry SketchDimensions::*entry;
    };
    static const std::array<EntryInfo, 17> kEntries;

    // Colours 0x00BBGGRR: 0 to 6 the 2D bodies, 7 to 10 the 3D bodies.
    std::array<int, 11> colours{};

    SketchEntry bxs, bys, dy, bxl, byl, hl, hc, byk, hv, lk, ac, hb, byb, aa, ha, la, lv;

    double stda = 0;           // column length above and below the corbel, cut-off length of the beam
    double stdb = 0;           // overhang of break lines, gaps
    double halfStdb = 0;       // gap between corbel and beam, above the bearing plate
    double beamLift = 0;       // notch bottom above the corbel top
    double beamCutLength = 0;  // beam drawn behind the haunch
    double viewGap = 0;        // between side view and front view
    double sectionGap = 0;     // between column or corbel and the beam section in the front view
    double dimOffset = 0;      // of dimension lines from the body and from each other
    double captionOffset = 0;  // of the view captions above the drawing
    double arrowLength = 0;    // of the load arrows
    double arrowHead = 0;      // head size of the load arrows

    SketchEntry& Entry(std::size_t i) { return this->*kEntries[i].entry; }
    const SketchEntry& Entry(std::size_t i) const { return this->*kEntries[i].entry; }
};

// Where the point construction puts each point of the sketches in the point
// table: the frame's corners, then the outlines in drawing order.
enum SketchPoint : int {
    kFrameMin = 0,
    kFrameMax = 1,
    kSideColumn = 2,     // 4 points
    kSideCorbel = 6,     // 4
    kSidePlate = 10,     // 4
    kSideBeam = 14,      // 6
    kFrontColumn = 20,   // 4
    kFrontLower = 24,    // 4: lower band of the corbel
    kFrontFace = 28,     // 4: front face band of the corbel
    kFrontPlate = 32,    // 4
    kSectionLower = 36,  // 4: lower band of the beam section
    kSectionNotch = 40,  // 4: notch band of the beam section
    kSketchPointsUsed = 44,
};

using SketchPointTable = std::array<XY, 100>;

// The places both sketches are drawn by, read back from a point table: column
// and corbel (H, yB, yT, xC), beam (xN, yN, yTop, yBot, xE), front view (x0,
// xK, xL, xB) and the dimension offset d.
struct SketchPlaces {
    double H, yB, yT, xC;
    double xN, yN, yTop, yBot, xE;
    double x0, xK, xL, xB;
    double d;
    // yM, half-way up the notch, and yD, the level of the beam's length dimensions.
    double yM() const { return (yN + yTop) / 2; }
    double yD() const { return H > yTop + d ? H : yTop + d; }

    static SketchPlaces Of(const SketchPointTable& points, const SketchDimensions& dims);
};
