#pragma once
// Reinforcement of a plate or shell element at one node from its section
// forces per unit width: bending and membrane design of the four layers
// (bottom and top in two skew directions xsi and eta), shear design, or
// minimum and crack reinforcement.

// Most load cases one call takes: the work array holds 12 values per load
// case after 9 of its own, within its first 10000 doubles.
constexpr int kFlaeBemMaxLastfaelle = 832;
// Values per load case: nxx, nyy, nxy (kN/m), mxx, myy, mxy (kNm/m), vx, vy (kN/m).
constexpr int kFlaeBemSchnittgroessen = 8;
// Layers of the thickness for the design forces.
constexpr int kFlaeBemSchichten = 16;

// Modes.
constexpr int kFlaeBemBiegung = 0;
constexpr int kFlaeBemSchub = 1;
constexpr int kFlaeBemMindest = 3;

// Result codes beside those of the strip designs.
constexpr int kFlaeBemZuVieleLastfaelle = -2;
constexpr int kFlaeBemNichtsBemessen = -3;  // no load case, or an unknown mode

// norm: kernel design code; ibeton, istahl: grade and steel index;
// t_cm: plate thickness; achsabstand[4]: axis distance of the bars from the
// nearer face (cm) of xsi bottom, xsi top, eta bottom, eta top; alpha00[2]:
// directions of xsi and eta (degrees from x); nlf load cases of eight values;
// erg: results, 20 values in modes 0 and 1, 31 in mode 3 (xsi strip from 0,
// eta strip from 20); massgebend[4]: governing load case (from 1) per layer,
// or -1; zusatz -2 asks for results 10 to 19 of mode 0; stab[4]: bar index in
// the DIN 488 list and abstand[4]: bar spacing (cm), same order; rissZeile
// (crack row 1 to 3 of mode 3) and modus2 are handed to the front end.
// Returns the code of the last strip design (0 designed), -2 for more than
// 832 load cases, -3 when there is nothing to design, or the code of the
// design forces (253 to 255) when thickness or directions are not usable.
// The kernel's double work array must be allocated.
int FlaeBemKnoten(int norm, int ibeton, int istahl, double t_cm, const double* achsabstand, const double* alpha00,
                  int nlf, const double* schnittgroessen, double* erg, int* massgebend, int modus, int zusatz,
                  const int* stab, const double* abstand, int rissZeile, int modus2);
