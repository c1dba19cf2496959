#pragma once
// What a cross-section starts from while the engineer has given it nothing
// else: the default edge bars of its kind, marked to be increased (2 Ø 6 at
// the top and at the bottom, a circle's or ring's 6 Ø 6 spread over its
// edge), and the substitute hollow box for shear and torsion. The main
// dialog lays them on entering the results or handing its data over; the
// calculation lays them the same way in a position that reaches it without
// them (a new position filled in by editing its file), so that both design
// the same section.
#include <string>
#include <vector>

#include "rovacalc/RovaRecord.h"

// A dimension whose name still stands as open but whose value the file
// gives (a new position filled in by editing its file, where the open
// dimensions hold -1) is entered: every
// stored copy of it (the rectangle's and plate's height are edge values 0
// and 2 and dimension value 0, their width edge values 1 and 3 and
// dimension value 1; a circle's or ring's diameters their edge value and
// dimension value; a T-beam's its dimension value) is set to the value
// given, and its name cleared. A copy holding -1 or 0 is not given (a
// T-beam's haunch of 0 is entered by clearing its name). Copies given with
// different values are refused, naming the dimension by its number (empty
// when nothing is refused); a dimension none of whose copies is given stays
// open, and an entered one (its name empty) is left as typed.
std::string RovaTakeEnteredDimensions(RovaInput& d);

// The default bars of a kind: the count or mode AddDefaultEdgeBars takes and
// the edges they go on (rectangle 2 on the edges 1 and 3, T-beam 2 on 4 and
// 9, circle and ring 6 on 0, 3, 7, 10, 13 and 17); none for the other kinds.
struct RovaDefaultBars {
    int count = 0;
    std::vector<int> edges;
};
RovaDefaultBars RovaDefaultBarsOfKind(int querschnitt);

// Appends the default records to "Rand": count 1 one top record (property 2)
// on edges[0], -1 one bottom record (property 1), 2 a top record on the
// first edge and a bottom one on the second, each 2 Ø 6 (0.56 cm²) spread
// over the edge; any other count one bottom record of 1 Ø 6 (0.28 cm²) in the
// middle of each edge. Every record: c = 3.0 cm, bar-list entry 0, "Berechne
// As". outline holds the section's points (edge i from point i to the next),
// the start and end points of the records; the length of an edge is its
// edge value (circle and ring from the value after the diameters). An edge
// the outline or the edge values do not reach gets no record.
void RovaAddDefaultEdgeBars(RovaInput& d, int count, const std::vector<int>& edges,
                            const std::vector<CRovaCalcData::CRovaPoint>& outline);

// The outline of a section whose every dimension is entered, as the 2D
// sketch builds it (y to the right, z down, from the first corner the
// sketch takes): rectangle (b, h), (b, 0), (0, 0), (0, h); T-beam its ten
// corners; circle and ring 20 points on the outer circle, (r sin a, r cos a)
// for a = i π/10. False, with no points, for another kind or a dimension
// still open or not above 0.
bool RovaEnteredOutline(const RovaInput& d, std::vector<CRovaCalcData::CRovaPoint>& outline);

// The default hollow box of the kind (the wall d_m / 6, a ring's a quarter
// of its wall, under SIA 262 at most d_m / 8; cot θ 1.0, check type "Balken")
// into "SchubPX", "SchubPY" and the shear fields, cot θ into the kept input. False, with nothing
// changed, where the section has no reference size yet.
bool RovaSetDefaultShearSection(RovaInput& d, RovaKeptInput& kept);

// In beam mode, a position without any edge reinforcement record gets the
// default bars of its kind, and one without a hollow box the default box;
// a T-beam's, circle's or ring's edge lengths, when none is stored, are
// measured from its outline first, as edge picking measures them. What was laid, as the
// calculation tells it; empty when nothing was.
std::vector<std::string> RovaLayStartReinforcement(RovaInput& d, RovaKeptInput& kept);

// Whether the calculation will lay the default bars itself: a new section
// (a dimension still named as open, or no edge length stored yet) that has
// none and whose dimensions are all given. A designed position that has
// lost its bars is not one: its file is damaged and is refused by name.
bool RovaLaysDefaultBarsOnNewSection(const RovaInput& d);

// Whether all the edge reinforcement and the hollow box a beam section holds
// are what RovaLayStartReinforcement lays on it when it has none: the
// default bars of its kind on its edges as they stand, and the default box
// (either of them may be absent). Such bars and box were made by the
// program, not by a person: dropping them loses nothing.
bool RovaHoldsStartReinforcementOnly(const RovaInput& d);
