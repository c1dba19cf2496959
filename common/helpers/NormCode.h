#pragma once
// Design-code numbers of positions and their names. The names are also the
// design-code keys of the material databases, so they are kept character for
// character.
#include <string>

using NormCode = int;

// Name of a design code; codes 30 to 32 (German national annexes) give the
// base code's name when plain is non-zero. Unknown codes give "DIN 1045-1".
std::string NormCodeToName(NormCode code, int plain);
// The same; the entry the module frame uses.
std::string GetNormName(NormCode code, int plain);
