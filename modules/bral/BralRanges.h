#pragma once
// The plausible range of every number of a corbel position: the fields as
// the calculation declares them (bralcalc/BralFields.h), one table for the
// geometry ("geom"), the loads ("last") and the chosen reinforcement
// ("bewe"). The input check, the cells of the pages and the tests take the
// bounds from it.
#include "bralcalc/BralFields.h"

inline std::span<const FieldRange> BralFieldRanges() { return bralcalc::BralFields(); }
