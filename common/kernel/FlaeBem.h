#pragma once
// Design of a 100 cm wide strip of a plate in one reinforcement direction
// under a normal force and a moment per metre: the bending design, and the
// reinforcement that limits crack widths (minimum crack reinforcement from
// tables per bar diameter, raised by the crack check of every load case).

// Section data of one direction (twelve values): As bottom and top provided
// (cm²/m), axis distance bottom and top (cm), bar diameter bottom and top
// (cm), axis distance minus half the diameter bottom and top (cm), bar
// spacing bottom and top (cm), two zeros. Load cases: six values each, N
// (kN/m, tension positive) first and M (kNm/m, positive when it stretches the
// bottom face) fifth, the others 0.
constexpr int kFlaeBemQuerWerte = 12;
constexpr int kFlaeBemLastWerte = 6;
// Results of HoleMinbewehrung.
constexpr int kMinbewehrungWerte = 11;
// Out table of the AsRissPlatte operations: nine values, a gap, the same nine.
constexpr int kAsRissWerte = 19;

// Bending design of the strip of thickness t_cm: the front end's result code
// (0 = designed). On 0, as2 gets the bottom and the top reinforcement
// (cm²/m); otherwise it is not written.
int FlaeBem(int norm, int ibeton, int istahl, double t_cm, const double* quer, int nlf, const double* lastfaelle,
            double* as2);

// Crack reinforcement of the strip for crack row 1, 2 or 3 (wk 0.2, 0.3,
// 0.4 mm). Results (eleven values): running reinforcement bottom and top
// (cm²/m), bar diameter bottom and top (mm), bar spacing bottom and top (mm),
// steel stress bottom and top (MN/m²), tension-edge code of the last passed
// check + 0.1 (0.1 bottom, 1.1 top, 2.1 both), and the table minimum or the
// provided reinforcement, whichever is larger, bottom and top (cm²/m).
// Returns the result of the last crack check (0 passed, 1 failed; 0 when no
// load case reaches 0.001), -1 when the top and -2 when the bottom bar
// diameter is none of 6, 8, 10, 12, 14, 16, 20, 25, 28 mm.
int HoleMinbewehrung(int norm, int ibeton, int istahl, double t_cm, const double* quer, int nlf,
                     const double* lastfaelle, double* erg, const void* unbenutzt, int rissZeile);

// Minimum crack reinforcement (cm²/m) of a strip of thickness h_m under N
// (kN/m) for the nine bar diameters, into out[0..8] and again out[10..18].
// EC2 7.3.2 (codes 2, 12, 13), EC2 NA (DE) (11), DIN 1045-1 11.2.2 (1).
// Return 0.
int AsRissPlatteEC2(int norm, double n, int ibeton, double h_m, double* out, int auswahl);
int AsRissPlatteEC2NADE(int norm, double n, int ibeton, double h_m, double* out, int auswahl);
int AsRissPlatteDIN(int norm, double n, int ibeton, double h_m, double* out, int auswahl);
