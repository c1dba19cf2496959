#pragma once
// The plausible range of every number and choice of a watertight-concrete
// position (its "Rissdaten"), one table: the input check, the cells of the
// pages and the tests take the bounds from it.
#include <span>

#include "helpers/FieldRange.h"

std::span<const FieldRange> LitoFieldRanges();
