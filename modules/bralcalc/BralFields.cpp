#include "bralcalc/BralFields.h"

namespace bralcalc {

namespace {

constexpr auto N = FieldRange::kNumber;

// The pages' print formats.
constexpr const char* kCm = "%.2lf cm";
constexpr const char* kPercent = "%.2lf %%";
constexpr const char* kDegree = "%.2lf \xC2\xB0";
constexpr const char* kFactor3 = "%.3lf";
constexpr const char* kFactor2 = "%.2lf";
constexpr const char* kKN = "%.2lf kN";
constexpr const char* kKNm = "%.2lf kNm";
constexpr const char* kMm = "%.1lf mm";
constexpr const char* kCm2 = "%.2lf cm\xC2\xB2";

// Plausible ranges, none from a code clause (units as the pages enter them): dimensions up to 50 m
// (5000 cm), far beyond any corbel, notch or column; strut inclinations
// within a right angle; safety and load factors up to 10; forces up to
// 10^5 kN and moments up to 10^5 kNm (a hundred times the largest corbel
// loads); bar diameters up to 50 mm (the largest bars of EN 1992-1-1) and
// reinforcement areas up to 1000 cm². The sign of the column's offset and
// height above, the suspension share (per cent) and the notch's load
// distance and haunch is not checked.
const FieldRange kFields[] = {
    {"geom", "breite_s", "Wert \"breite_s\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound},
    {"geom", "dicke_s", "Wert \"dicke_s\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound},
    {"geom", "delta_s", "Wert \"delta_s\"", -5000.0, 5000.0, "cm", N, kCm, kPlausibilityBound},
    {"geom", "hno_s", "Wert \"hno_s\"", -5000.0, 5000.0, "cm", N, kCm, kPlausibilityBound},
    {"geom", "aufh", "Wert \"aufh\"", -5000.0, 5000.0, "%", N, kPercent, kPlausibilityBound},
    {"geom", "hoehea_k", "Wert \"hoehea_k\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound},
    {"geom", "hoehev_k", "Wert \"hoehev_k\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound},
    {"geom", "dicke_k", "Wert \"dicke_k\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound},
    {"geom", "ausk_k", "Wert \"ausk_k\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound},
    {"geom", "dicke_l", "Wert \"dicke_l\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound},
    {"geom", "breite_l", "Wert \"breite_l\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound},
    {"geom", "hoehe_l", "Wert \"hoehe_l\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound},
    {"geom", "a_k", "Wert \"a_k\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound},
    {"geom", "a_b", "Wert \"a_b\"", -5000.0, 5000.0, "cm", N, kCm, kPlausibilityBound},
    {"geom", "breite_b", "Wert \"breite_b\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound},
    {"geom", "hoehe_t", "Wert \"hoehe_t\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound},
    {"geom", "hoehe_b", "Wert \"hoehe_b\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound},
    {"geom", "ausk_b", "Wert \"ausk_b\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound},
    {"geom", "voute_b", "Wert \"voute_b\"", -5000.0, 5000.0, "cm", N, kCm, kPlausibilityBound},
    {"geom", "hso_k", "Wert \"hso_k\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound},
    {"geom", "hss_k", "Wert \"hss_k\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound},
    {"geom", "hs_s", "Wert \"hs_s\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound},
    {"geom", "hs_b", "Wert \"hs_b\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound},
    {"geom", "dsn_k", "Wert \"dsn_k\"", 0.0, 90.0, "°", N, kDegree, kPlausibilityBound},
    {"geom", "dsn_b", "Wert \"dsn_b\"", 0.0, 90.0, "°", N, kDegree, kPlausibilityBound},
    {"geom", "sap", "Wert \"sap\"", 0.0, 10.0, "", N, kFactor3, kPlausibilityBound},
    {"geom", "sdsn", "Wert \"sdsn\"", 0.0, 10.0, "", N, kFactor3, kPlausibilityBound},
    {"last", "gamg", "Wert \"gamg\"", -10.0, 10.0, "", N, kFactor2, kPlausibilityBound},
    {"last", "gamq", "Wert \"gamq\"", -10.0, 10.0, "", N, kFactor2, kPlausibilityBound},
    {"last", "fvg", "Wert \"fvg\"", -1e5, 1e5, "kN", N, kKN, kPlausibilityBound},
    {"last", "fhg", "Wert \"fhg\"", -1e5, 1e5, "kN", N, kKN, kPlausibilityBound},
    {"last", "fvq", "Wert \"fvq\"", -1e5, 1e5, "kN", N, kKN, kPlausibilityBound},
    {"last", "fhq", "Wert \"fhq\"", -1e5, 1e5, "kN", N, kKN, kPlausibilityBound},
    {"last", "sfvg", "Wert \"sfvg\"", -1e5, 1e5, "kN", N, kKN, kPlausibilityBound},
    {"last", "smg", "Wert \"smg\"", -1e5, 1e5, "kNm", N, kKNm, kPlausibilityBound},
    {"last", "sfvq", "Wert \"sfvq\"", -1e5, 1e5, "kN", N, kKN, kPlausibilityBound},
    {"last", "smq", "Wert \"smq\"", -1e5, 1e5, "kNm", N, kKNm, kPlausibilityBound},
    {"bewe", "doz", "Wert \"doz\"", 0.0, 50.0, "mm", N, kMm, kPlausibilityBound},
    {"bewe", "asoz", "Wert \"asoz\"", 0.0, 1000.0, "cm²", N, kCm2, kPlausibilityBound},
    {"bewe", "duz", "Wert \"duz\"", 0.0, 50.0, "mm", N, kMm, kPlausibilityBound},
    {"bewe", "asuz", "Wert \"asuz\"", 0.0, 1000.0, "cm²", N, kCm2, kPlausibilityBound},
    {"bewe", "ds", "Wert \"ds\"", 0.0, 50.0, "mm", N, kMm, kPlausibilityBound},
    {"bewe", "ass", "Wert \"ass\"", 0.0, 1000.0, "cm²", N, kCm2, kPlausibilityBound},
    {"bewe", "dv", "Wert \"dv\"", 0.0, 50.0, "mm", N, kMm, kPlausibilityBound},
    {"bewe", "asv", "Wert \"asv\"", 0.0, 1000.0, "cm²", N, kCm2, kPlausibilityBound},
    {"bewe", "dh", "Wert \"dh\"", 0.0, 50.0, "mm", N, kMm, kPlausibilityBound},
    {"bewe", "ash", "Wert \"ash\"", 0.0, 1000.0, "cm²", N, kCm2, kPlausibilityBound},
    {"bewe", "dhs", "Wert \"dhs\"", 0.0, 50.0, "mm", N, kMm, kPlausibilityBound},
    {"bewe", "ashs", "Wert \"ashs\"", 0.0, 1000.0, "cm²", N, kCm2, kPlausibilityBound},
};

}  // namespace

std::span<const FieldRange> BralFields() { return kFields; }

}  // namespace bralcalc
