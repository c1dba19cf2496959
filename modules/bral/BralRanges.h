#pragma once
// The plausible range of every number of a corbel position, one table: the
// geometry ("geom"), the loads ("last") and the chosen reinforcement
// ("bewe"). The input check, the cells of the pages and the tests take the
// bounds from it.
#include <span>

#include "helpers/FieldRange.h"

std::span<const FieldRange> BralFieldRanges();
