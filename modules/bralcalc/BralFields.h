#pragma once
// The fields of a corbel position, declared once: the geometry ("geom"), the
// loads ("last") and the chosen reinforcement ("bewe"), each with its key,
// name, unit, the print format of the pages' cells, its plausible range and
// where the range comes from. The module's records are bound to it (reading,
// writing, the pages' cells, the input check) and the calculation reads its
// input through it.
#include <span>

#include "helpers/FieldRange.h"

namespace bralcalc {

std::span<const FieldRange> BralFields();

}  // namespace bralcalc
