#pragma once
// The check runs of a cross-section calculation: per load collective and
// selected check one result record, in beam mode through a design record of
// the kernel, in plate mode through the plate design at a node; then, in
// beam mode, the records completed from the design records and the maximum
// required reinforcement.
#include <cstdio>
#include <string>
#include <vector>

#include "kernel/CMquer.h"
#include "kernel/CSPANNBETONBEMESSUNG.h"

struct RovaInput;
struct RovaResults;

// The design records and the section record the runs work in: beam check j
// of a run uses record j; in plate mode record 0 is prepared for the report.
// The report reads the records where the run left them.
constexpr int kRovaBemessungen = 200;
extern CSPANNBETONBEMESSUNG g_RovaBemessung[kRovaBemessungen];
extern CMquer g_RovaQuerschnitt;

// The most checks one position calculates.
constexpr int kRovaMaxNachweise = 199;

// Runs every selected check of every collective from the kernel input file
// (open for reading) and fills the result records in place of those erg
// held; the number of records. -1 when the file's section cannot be read (the reason in fehler).
// The run stops at kRovaMaxNachweise checks and says so in told, for the
// caller to show.
int RovaRunChecks(const RovaInput& data, RovaResults& erg, FILE* input, std::string* fehler = nullptr,
                  std::vector<std::string>* told = nullptr);

// Beam mode: completes the result records (erg) from their design records and
// raises erfUnten, erfOben (cm²) to the required bottom and top
// reinforcement; maxUnten, maxOben are what the design groups 1 and 2 hold
// (the edge records of property 1 and 2; -1 when there is none): the sum of
// their areas, for a circle or ring one bar's, the largest record's (the
// group's areas and its crack reinforcement are then per bar). Adds 1e-5 to
// both at the end.
void RovaMaxReinforcement(const RovaInput& data, RovaResults& erg, int count, double maxUnten, double maxOben,
                          double& erfUnten, double& erfOben);

// The value i of a design record's shear block: the shear results from
// their second value on, then the crack results (29 to 38). The first shear
// result, just before the block, tells whether torsion acts (positive).
double RovaSchubBlock(const CSPANNBETONBEMESSUNG& record, int i);
double RovaTorsionsAnzeiger(const CSPANNBETONBEMESSUNG& record);

// The number of the design record's bars in design group g (1 bottom, 2 top).
int RovaGroupBars(const CSPANNBETONBEMESSUNG& record, int gruppe);

// Plate post-processing of the node results R (40 values). Shear: vx, vy of
// the collective. Design: the membrane forces and moments nxx, nyy, nxy,
// mxx, myy, mxy.
void RovaPlateShearResults(double* r, double vx, double vy);
void RovaPlateDesignResults(double* r, const double* forces6);
