#include "bral/BralRanges.h"

namespace {

// Plausible ranges (units as the pages enter them): dimensions up to 50 m
// (5000 cm), far beyond any corbel, notch or column; strut inclinations
// within a right angle; safety and load factors up to 10; forces up to
// 10^5 kN and moments up to 10^5 kNm (a hundred times the largest corbel
// loads); bar diameters up to 50 mm (the largest bars of EN 1992-1-1) and
// reinforcement areas up to 1000 cm². The sign of the column's offset and
// height above, the suspension share and the notch's load distance and
// haunch is not checked.
const FieldRange kRanges[] = {
    {"geom", "breite_s", "Wert \"breite_s\"", 0.0, 5000.0, "cm"},
    {"geom", "dicke_s", "Wert \"dicke_s\"", 0.0, 5000.0, "cm"},
    {"geom", "delta_s", "Wert \"delta_s\"", -5000.0, 5000.0, "cm"},
    {"geom", "hno_s", "Wert \"hno_s\"", -5000.0, 5000.0, "cm"},
    {"geom", "aufh", "Wert \"aufh\"", -5000.0, 5000.0, "cm"},
    {"geom", "hoehea_k", "Wert \"hoehea_k\"", 0.0, 5000.0, "cm"},
    {"geom", "hoehev_k", "Wert \"hoehev_k\"", 0.0, 5000.0, "cm"},
    {"geom", "dicke_k", "Wert \"dicke_k\"", 0.0, 5000.0, "cm"},
    {"geom", "ausk_k", "Wert \"ausk_k\"", 0.0, 5000.0, "cm"},
    {"geom", "dicke_l", "Wert \"dicke_l\"", 0.0, 5000.0, "cm"},
    {"geom", "breite_l", "Wert \"breite_l\"", 0.0, 5000.0, "cm"},
    {"geom", "hoehe_l", "Wert \"hoehe_l\"", 0.0, 5000.0, "cm"},
    {"geom", "a_k", "Wert \"a_k\"", 0.0, 5000.0, "cm"},
    {"geom", "a_b", "Wert \"a_b\"", -5000.0, 5000.0, "cm"},
    {"geom", "breite_b", "Wert \"breite_b\"", 0.0, 5000.0, "cm"},
    {"geom", "hoehe_t", "Wert \"hoehe_t\"", 0.0, 5000.0, "cm"},
    {"geom", "hoehe_b", "Wert \"hoehe_b\"", 0.0, 5000.0, "cm"},
    {"geom", "ausk_b", "Wert \"ausk_b\"", 0.0, 5000.0, "cm"},
    {"geom", "voute_b", "Wert \"voute_b\"", -5000.0, 5000.0, "cm"},
    {"geom", "hso_k", "Wert \"hso_k\"", 0.0, 5000.0, "cm"},
    {"geom", "hss_k", "Wert \"hss_k\"", 0.0, 5000.0, "cm"},
    {"geom", "hs_s", "Wert \"hs_s\"", 0.0, 5000.0, "cm"},
    {"geom", "hs_b", "Wert \"hs_b\"", 0.0, 5000.0, "cm"},
    {"geom", "dsn_k", "Wert \"dsn_k\"", 0.0, 90.0, "°"},
    {"geom", "dsn_b", "Wert \"dsn_b\"", 0.0, 90.0, "°"},
    {"geom", "sap", "Wert \"sap\"", 0.0, 10.0, ""},
    {"geom", "sdsn", "Wert \"sdsn\"", 0.0, 10.0, ""},
    {"last", "gamg", "Wert \"gamg\"", -10.0, 10.0, ""},
    {"last", "gamq", "Wert \"gamq\"", -10.0, 10.0, ""},
    {"last", "fvg", "Wert \"fvg\"", -1e5, 1e5, "kN"},
    {"last", "fhg", "Wert \"fhg\"", -1e5, 1e5, "kN"},
    {"last", "fvq", "Wert \"fvq\"", -1e5, 1e5, "kN"},
    {"last", "fhq", "Wert \"fhq\"", -1e5, 1e5, "kN"},
    {"last", "sfvg", "Wert \"sfvg\"", -1e5, 1e5, "kN"},
    {"last", "smg", "Wert \"smg\"", -1e5, 1e5, "kNm"},
    {"last", "sfvq", "Wert \"sfvq\"", -1e5, 1e5, "kN"},
    {"last", "smq", "Wert \"smq\"", -1e5, 1e5, "kNm"},
    {"bewe", "doz", "Wert \"doz\"", 0.0, 50.0, "mm"},
    {"bewe", "asoz", "Wert \"asoz\"", 0.0, 1000.0, "cm²"},
    {"bewe", "duz", "Wert \"duz\"", 0.0, 50.0, "mm"},
    {"bewe", "asuz", "Wert \"asuz\"", 0.0, 1000.0, "cm²"},
    {"bewe", "ds", "Wert \"ds\"", 0.0, 50.0, "mm"},
    {"bewe", "ass", "Wert \"ass\"", 0.0, 1000.0, "cm²"},
    {"bewe", "dv", "Wert \"dv\"", 0.0, 50.0, "mm"},
    {"bewe", "asv", "Wert \"asv\"", 0.0, 1000.0, "cm²"},
    {"bewe", "dh", "Wert \"dh\"", 0.0, 50.0, "mm"},
    {"bewe", "ash", "Wert \"ash\"", 0.0, 1000.0, "cm²"},
    {"bewe", "dhs", "Wert \"dhs\"", 0.0, 50.0, "mm"},
    {"bewe", "ashs", "Wert \"ashs\"", 0.0, 1000.0, "cm²"},
};

}  // namespace

std::span<const FieldRange> BralFieldRanges() { return kRanges; }
