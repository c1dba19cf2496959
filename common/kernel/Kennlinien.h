#pragma once
// Parameters of the design stress-strain curves per design code, from the
// same material objects as the single values: strengths in kN/m² (the
// characteristic steel strength stays in MN/m²), moduli in MN/m², strains in
// per mille with compression negative.

// Concrete: f_ck, f_cd, the two limit strains, E_cm and the exponent n (the
// grade's "n" for curves 0 and 1 of codes 1 to 3 and 11 to 13, below 2 above
// C50/60; 1.0 for code 0 with curves 1 and 2; else 2.0). Curve 2 takes
// epsilon_c1/epsilon_c1u and the parabola.
// Returns 0; -1 when a partial factor or modulus the result divides by is
// not positive (message shown, outputs except n left as they were). An
// undefined code writes nothing but n.
int HoleBetonKennlinie(int norm, int fertigteil, int form, int kurve, int ibeton, double& fck, double& fcd,
                       double& epsc2, double& epsc2u, double& ecm, double& n, double k, int aussergewoehnlich);
// The variant with other rules for the accidental situation (no caller).
int HoleBetonKennlinie2(int norm, int fertigteil, int form, int kurve, int ibeton, double& fck, double& fcd,
                        double& epsc2, double& epsc2u, double& ecm, double& n, double k, int aussergewoehnlich);

// Reinforcing steel: f_yd (kN/m²), eps_yd, eps_su, E_s, f_yk (MN/m², not
// written for code 0). Returns 0; -1 as for the concrete.
int HoleStahlKennlinie(int norm, int istahl, double& fyd, double& epsyd, double& epssu, double& es, double& fyk,
                       double k, int aussergewoehnlich);
int HoleStahlKennlinie2(int norm, int istahl, double& fyd, double& epsyd, double& epssu, double& es, double& fyk,
                        double k, int aussergewoehnlich);

// The limit strain of the reinforcing steel (per mille) the section design
// takes: 25 per mille (DIN 1045-1 9.2.4, German annex to EC2 3.2.7 (2); EC2
// needs none on the horizontal branch it designs with, 3.2.7 (2) b), or
// the steel's own design limit epssu where that is smaller.
double StahlGrenzdehnungBemessung(double epssu);

// The linear-elastic law of the serviceability limit state, gamma_M = 1.0
// (EN 1992-1-1 2.4.2.4 (2), 7.1 (2), 7.2; DIN 1045-1 11.1): concrete with
// the secant modulus E_cm (DIN 1045: "E"), under creep the effective modulus
// E_cm / (1 + phi), straight up to the code's ultimate strain stretched by
// 1 + phi as in the design law; steel with E_s up to f_yk (DIN 1045:
// beta_S). Concrete: f (kN/m², the stress the line reaches at eps1), eps1
// (per mille, negative), the modulus used (MN/m²). Steel: f_yk (kN/m²),
// eps_yk = -f_yk / E_s (per mille, negative), E_s (MN/m²). Returns 0; -1
// for a code without materials or a modulus that is not positive (message
// shown), the outputs then as they were.
int HoleBetonGebrauch(int norm, int ibeton, double phi, double& f, double& eps1, double& ec);
int HoleStahlGebrauch(int norm, int istahl, double& fyk, double& epsyk, double& es);
