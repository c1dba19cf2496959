#include "pexacalc/PexaCalcRecord.h"

#include <algorithm>

// Reset and BindParser go by the tables of the record's rows (PexaRanges.cpp).
PexaCalcRecord::PexaCalcRecord() { Reset(); }

int PexaCalcRecord::LastfallAnzahl() const { return std::clamp(AnzLf, 0, kPexaMaxLastfaelle); }

int PexaCalcRecord::AussparungAnzahl() const { return std::clamp(AnzAus, 0, kPexaMaxAussparungen); }
