#include "pexacalc/PexaRecord.h"

#include <algorithm>

// Reset and BindParser go by the tables of the record's rows (PexaFields.cpp).
PexaCalcRecord::PexaCalcRecord() { Reset(); }

int PexaEingabe::LastfallAnzahl() const { return std::clamp(AnzLf, 0, kPexaMaxLastfaelle); }

int PexaEingabe::AussparungAnzahl() const { return std::clamp(AnzAus, 0, kPexaMaxAussparungen); }
