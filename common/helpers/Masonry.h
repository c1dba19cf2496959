#pragma once
// Compressive strength values of masonry from the tables of the masonry
// standards: the basic permissible stress sigma0 (DIN 1053-1) and the
// characteristic strength fk (DIN 1053-100), both in MN/m². 0 where the
// tables hold no value.
#include "helpers/NormCode.h"

// code: design code; 9 ("DIN 1053") reads DIN 1053-1 sigma0 values, every
//   other code DIN 1053-100 fk values divided by 2.67.
// method: 1 by the units' strength class, 0 strength given directly.
// strength: unit strength class, the given masonry strength, or for natural
//   stone the stone strength (MN/m²).
// mortarType: 0 normal, 1 thin-bed, 2 lightweight.
// mortarGroup: normal mortar 0..4 = MG I, II, IIa, III, IIIa; lightweight 0
//   = LM 21, 1 = LM 36; natural stone 0..3 = MG I, II, IIa, III.
// unitKind: 0 natural stone, anything else manufactured units (not for code 9).
// qualityClass: natural stone N1..N4 as 0..3.
// thinBedVariant: 0 or non-zero, one of the two thin-bed curves.
double GetMasonrySigma0(NormCode code, int method, double strength, int mortarType, int mortarGroup, int unitKind,
                        int qualityClass, int thinBedVariant);
// GetMasonrySigma0 * 2.67 (DIN 1053-100).
double GetMasonryFk(NormCode code, int method, double strength, int mortarType, int mortarGroup, int unitKind,
                    int qualityClass, int thinBedVariant);
