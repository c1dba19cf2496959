#pragma once
// The edge reinforcement of a cross-section as the design kernel takes it:
// the names of the edges, the outline the kernel builds from the position's
// dimensions, the bars it places along an edge, and the records a
// calculation refuses because their bars would not lie in the concrete as
// the engineer described them (outside the section, fewer than stated,
// lying on one another, or no bar at all).
#include <optional>
#include <string>
#include <vector>

#include "rovacalc/RovaRecord.h"

// A circle or a ring: its edge records are one bar each (one to a segment),
// and its design groups are compared bar by bar.
bool RovaRoundSection(int querschnitt);

// The name of an edge in the edge reinforcement dialog (its caption, the
// German key) and the property a new record on it takes; a null name for an
// edge the kind does not name. Circles and rings name each quarter of their
// 20 segments.
struct RovaEdgeName {
    const char* name;
    int eigenschaft;
};
RovaEdgeName RovaEdgeNameOf(int querschnitt, int edge);

// The edge as a message names it: its name in quotes, translated as the
// dialog shows it, for a circle or ring with the segment (1 to 20), for an
// unnamed edge "Nr." and its number counted from 1.
std::string RovaEdgeLabel(int querschnitt, int edge);

// The section as the kernel builds it from the values of the kernel input,
// in the kernel's coordinates (cm): the outline with points closer than
// 0.001 cm to their predecessor dropped, and the holes.
struct RovaKernelSection {
    std::vector<double> y, z;
    std::vector<std::vector<double>> holeY, holeZ;
};
// False when the position lacks a value its kind needs, or the kind has no
// kernel input.
bool RovaBuildKernelSection(const RovaInput& d, RovaKernelSection& s);

// The bar centres the kernel places for record r written as edge row row of
// the section (the row runs from outline point row to the next, the last
// back to point 0), in the kernel's coordinates; as the kernel does it: at
// the axis distance c + ds/2 from the edge and along it, one bar at the start,
// middle or end, two at the corners, or spread at the spacing over the
// edge. Empty where the kernel places none (an edge shorter than 0.001 cm,
// an area below 0.1 cm², spread bars without a spacing).
struct RovaBarPoint {
    double y, z;
};
std::vector<RovaBarPoint> RovaPlaceEdgeBars(const RovaKernelSection& s, int row,
                                            const CRovaCalcData::QData::S_Rand& r);

// The spacing (cm) of the bars the crack check compares with its largest
// spacing, for the layer of design group g (1 the bottom, the records of
// property 1; 2 the top, property 2), as the kernel lays the bars: on a
// section of straight edges the group's last edge row in edge order, whose
// diameter and axis distance the check takes too (spread bars their step
// D / (n - 1), the two at the corners their distance D); on a circle or ring
// the largest arc on the bar circle between neighbouring bars of the
// section one of which is of the group. Not determined (nullopt) where that
// row or the whole section has fewer than two bars, the group none, or the
// section cannot be built.
std::optional<double> RovaLayerSpacing(const RovaInput& d, int gruppe);

// The spacing handed to the kernel for a layer whose spacing is not
// determined (cm): beyond every largest spacing of the codes' tables, so
// that the spacing never proves the crack check (the report says it was
// not determined).
constexpr double kRovaAbstandUnbestimmt_cm = 1.0e4;

// Why record r cannot be calculated as it stands, naming its edge; empty
// when it can: a value that is no finite number (named before any reckoning
// with it), fewer than one bar, an area not above 0 or below the 0.1 cm²
// the kernel lays as bars, a bar diameter not above 0, a bar-list row the
// kernel's list (DIN 488) lacks or whose bar is of another diameter, a
// spacing not above 0 for bars spread over the edge, a distribution the
// kernel does not know, an edge the section does not have, fewer bars on
// the edge than the record holds, bars lying on one another, a bar not
// wholly inside the concrete, more bars than the record holds, an area of
// "Berechne As" that is not its bars' of the diameter (as many bars as the
// kernel lays, each area to two decimals), or then a field outside its
// declared range (RovaEdgeFields.h). A spacing counts within its rounding
// (StabAnzahl), and bars lie side by side down to their diameter less the
// same rounding. Where the bars lie is not judged for a section the kernel
// cannot build (the input check names what it lacks).
std::string RovaEdgeRecordMessage(const RovaInput& d, const CRovaCalcData::QData::S_Rand& r);
// The first part of it, what the record's own values say without the
// section: a value that is no finite number, its count, area, bar, bar-list
// row and distribution.
std::string RovaEdgeRecordValuesMessage(const RovaInput& d, const CRovaCalcData::QData::S_Rand& r);

// The first refused edge reinforcement of the position (the records in
// their order), or, with records present, edge rows that no longer match
// the outline's edges; empty when every record can be calculated.
std::string RovaEdgeReinforcementMessage(const RovaInput& d);

// In beam mode: the hollow box for shear and torsion the calculation
// designs with (RovaDesignShearBox) when a point of its centre line lies
// outside the section (the box of an earlier geometry) or, under SIA 262,
// the wall d_m / 8 would put it in a ring's hole; empty otherwise.
std::string RovaHollowBoxMessage(const RovaInput& d);
