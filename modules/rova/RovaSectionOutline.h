#pragma once
// The section outline (rovacalc/RovaSectionOutline.h) of the module's data
// object, as its dialogs build it: a position without any open-dimension
// names first takes the names of its kind, as the sketches give them.
#include "rova/CRovaData.h"
#include "rovacalc/RovaSectionOutline.h"

// The kind's default names for a position without names, then its outline;
// false, with nothing built, when its lists are shorter than the kind needs.
inline bool BuildSectionOutline(CRovaData& data, RovaSectionOutline& out, bool withEdgeValues) {
    RovaFillDefaultNames(data.rec.ein);
    return BuildSectionOutline(data.rec.ein, out, withEdgeValues);
}

// The position's edge lengths as edge picking stores them (StoreEdgeLengths).
inline bool StoreEdgeLengths(CRovaData& data) { return StoreEdgeLengths(data.rec.ein); }
