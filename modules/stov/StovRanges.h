#pragma once
// The declarations of every number and choice of a stairs position, as the
// rows of its records declare them (stovcalc/StovFields.h): the flights
// ("laufgruppe") with their fire block, the landings ("podegruppe") with
// theirs and the crack input ("rissenachweis"). The input check, the cells
// of the pages and the tests take the bounds from them.
#include <span>

#include "helpers/FieldRange.h"

std::span<const FieldRange> StovFieldRanges();
