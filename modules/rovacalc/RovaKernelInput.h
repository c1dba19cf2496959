#pragma once
// The kernel input of a cross-section calculation: one section record in the
// kernel's text format ("RovaInput.dat"), written from the data object, and
// the checks of the input that must hold before it is written.
#include <cstdio>
#include <string>
#include <vector>

class CRovaCalcData;
struct RovaInput;
struct RovaKeptInput;
class CLKData;

// What one pass of the calculation carries: whether it is the pass with the
// maximum required reinforcement fixed, what the design groups of the edge
// records of property 1 (bottom) and 2 (top) hold in the pass, -1 when there
// is none (the sum of the areas written; a circle's or ring's, one bar to a
// record, its largest record's), and the required bottom and top
// reinforcement of the last pass (cm², a circle's or ring's per bar).
struct RovaPassState {
    bool maxPass = false;
    double maxUnten = -1.0;
    double maxOben = -1.0;
    double erfUnten = 0.0;
    double erfOben = 0.0;
};

// The first reason the position cannot be calculated, as the message to
// show; empty when it can. Checked: the section kind (double-T and general
// sections have no kernel input), the stored dimensions and edge values the
// kind needs, open dimensions, a damaged document, the hollow-box points in
// beam mode, one edge reinforcement per edge, at least one selected check,
// the ranges of RovaRangeMessages, a section too small for its bars and
// every edge reinforcement whose bars the kernel would not place as recorded
// (RovaSectionBarsMessage), and a hollow box outside the section
// (RovaEdgeBars.h).
std::string RovaCheckInput(const CRovaCalcData& data);
// Characteristic loads: every load row belongs to a load case and every
// load case to an action of the position (its load-combination data lk), or it would be left out of every
// combination the generator forms; one message for each that does not,
// naming the row or the load case (empty for design loads). A load case
// whose action is not the one the collectives were formed with is named as
// well (RovaFormedWithMessage).
std::vector<std::string> RovaLoadCaseMessages(const RovaInput& data, const CLKData& lk);
// Characteristic loads with collectives: the refusal of a load case of
// action einw that the combinations were formed with in another action, or
// without (the actions' lists of load cases as forming wrote them); empty
// when they were formed with it in that action alone, and for design loads.
std::string RovaFormedWithMessage(const RovaInput& data, const CLKData& lk, int lf, int einw);
// Every index, dimension and load of the position outside its range, one
// message each (empty when all lie within): the module's input check refuses
// such a position before anything is calculated.
std::vector<std::string> RovaRangeMessages(const RovaInput& data, const RovaKeptInput& kept);

// The edges written to the kernel, in order: the four of a rectangle or
// plate, the twenty of a circle or ring, the T-beam's ten candidates whose
// edge value exceeds 1e-7.
std::vector<int> RovaKernelEdges(const RovaInput& data);

// Writes the section record of the input, its hollow box as the
// calculation designs it (RovaDesignShearBox) with the struts' cot theta of
// the kept input; what the state's design
// groups hold follows the edge groups written. The pass with the maximum
// required reinforcement writes no area to be designed and raises a group
// that holds less than it needs: every record of it by the same factor, so
// that the group holds what it needs; a circle's or ring's bars each to the
// area a bar needs. False when the file could not be written.
bool RovaWriteKernelInput(const RovaInput& data, const RovaKeptInput& kept, FILE* file, RovaPassState& state);
