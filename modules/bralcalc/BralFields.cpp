#include "bralcalc/BralFields.h"

#include <vector>

namespace bralcalc {

namespace {

constexpr auto N = FieldRange::kNumber;

// A number's row for either kind of record.
template <class R>
typename RecordBinder<R>::Field Row(CDouble R::*member, const FieldRange& d) {
    return RecordBinder<R>::Number(member, d);
}
template <class R>
typename RecordBinder<R>::Field Row(double R::*member, const FieldRange& d) {
    return RecordBinder<R>::Real(member, d);
}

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

}  // namespace

// Plausible ranges, none from a code clause (units as the pages enter
// them): dimensions up to 50 m (5000 cm), far beyond any corbel, notch or
// column; strut inclinations within a right angle; safety and load factors up to 10; forces up to
// 10^5 kN and moments up to 10^5 kNm (a hundred times the largest corbel
// loads); bar diameters up to 50 mm (the largest bars of EN 1992-1-1) and
// reinforcement areas up to 1000 cm². The sign of the column's offset and
// height above, the suspension share (per cent) and the notch's load
// distance and haunch is not checked. A key without a declaration (a text,
// a switch) is only stored; a key the element lacks reads as 0 or "".
template <class Number>
const RecordBinder<GeomRecord<Number>>& GeomRows() {
    using R = GeomRecord<Number>;
    using B = RecordBinder<R>;
    static const B rows{
        B::Int("mitkonsole", &R::mitkonsole),
        B::Int("mitbalken", &R::mitbalken),
        B::Text("bral_bez", &R::bral_bez),
        B::Text("balk_bez", &R::balk_bez),
        Row(&R::breite_s, {"geom", "breite_s", "Wert \"breite_s\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound}),
        Row(&R::dicke_s, {"geom", "dicke_s", "Wert \"dicke_s\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound}),
        Row(&R::delta_s, {"geom", "delta_s", "Wert \"delta_s\"", -5000.0, 5000.0, "cm", N, kCm, kPlausibilityBound}),
        Row(&R::hno_s, {"geom", "hno_s", "Wert \"hno_s\"", -5000.0, 5000.0, "cm", N, kCm, kPlausibilityBound}),
        Row(&R::aufh, {"geom", "aufh", "Wert \"aufh\"", -5000.0, 5000.0, "%", N, kPercent, kPlausibilityBound}),
        Row(&R::hoehea_k, {"geom", "hoehea_k", "Wert \"hoehea_k\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound}),
        Row(&R::hoehev_k, {"geom", "hoehev_k", "Wert \"hoehev_k\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound}),
        Row(&R::dicke_k, {"geom", "dicke_k", "Wert \"dicke_k\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound}),
        Row(&R::ausk_k, {"geom", "ausk_k", "Wert \"ausk_k\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound}),
        Row(&R::dicke_l, {"geom", "dicke_l", "Wert \"dicke_l\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound}),
        Row(&R::breite_l, {"geom", "breite_l", "Wert \"breite_l\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound}),
        Row(&R::hoehe_l, {"geom", "hoehe_l", "Wert \"hoehe_l\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound}),
        Row(&R::a_k, {"geom", "a_k", "Wert \"a_k\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound}),
        Row(&R::a_b, {"geom", "a_b", "Wert \"a_b\"", -5000.0, 5000.0, "cm", N, kCm, kPlausibilityBound}),
        Row(&R::breite_b, {"geom", "breite_b", "Wert \"breite_b\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound}),
        Row(&R::hoehe_t, {"geom", "hoehe_t", "Wert \"hoehe_t\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound}),
        Row(&R::hoehe_b, {"geom", "hoehe_b", "Wert \"hoehe_b\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound}),
        Row(&R::ausk_b, {"geom", "ausk_b", "Wert \"ausk_b\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound}),
        Row(&R::voute_b, {"geom", "voute_b", "Wert \"voute_b\"", -5000.0, 5000.0, "cm", N, kCm, kPlausibilityBound}),
        Row(&R::hso_k, {"geom", "hso_k", "Wert \"hso_k\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound}),
        Row(&R::hss_k, {"geom", "hss_k", "Wert \"hss_k\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound}),
        Row(&R::hs_s, {"geom", "hs_s", "Wert \"hs_s\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound}),
        Row(&R::hs_b, {"geom", "hs_b", "Wert \"hs_b\"", 0.0, 5000.0, "cm", N, kCm, kPlausibilityBound}),
        Row(&R::dsn_k, {"geom", "dsn_k", "Wert \"dsn_k\"", 0.0, 90.0, "°", N, kDegree, kPlausibilityBound}),
        Row(&R::dsn_b, {"geom", "dsn_b", "Wert \"dsn_b\"", 0.0, 90.0, "°", N, kDegree, kPlausibilityBound}),
        Row(&R::sap, {"geom", "sap", "Wert \"sap\"", 0.0, 10.0, "", N, kFactor3, kPlausibilityBound}),
        Row(&R::sdsn, {"geom", "sdsn", "Wert \"sdsn\"", 0.0, 10.0, "", N, kFactor3, kPlausibilityBound}),
    };
    return rows;
}

template <class Number>
const RecordBinder<LastRecord<Number>>& LastRows() {
    using R = LastRecord<Number>;
    using B = RecordBinder<R>;
    static const B rows{
        B::Int("nr", &R::nr),
        B::Text("nameg", &R::nameg),
        B::Text("nameq", &R::nameq),
        Row(&R::gamg, {"last", "gamg", "Wert \"gamg\"", -10.0, 10.0, "", N, kFactor2, kPlausibilityBound}),
        Row(&R::gamq, {"last", "gamq", "Wert \"gamq\"", -10.0, 10.0, "", N, kFactor2, kPlausibilityBound}),
        Row(&R::fvg, {"last", "fvg", "Wert \"fvg\"", -1e5, 1e5, "kN", N, kKN, kPlausibilityBound}),
        Row(&R::fhg, {"last", "fhg", "Wert \"fhg\"", -1e5, 1e5, "kN", N, kKN, kPlausibilityBound}),
        Row(&R::fvq, {"last", "fvq", "Wert \"fvq\"", -1e5, 1e5, "kN", N, kKN, kPlausibilityBound}),
        Row(&R::fhq, {"last", "fhq", "Wert \"fhq\"", -1e5, 1e5, "kN", N, kKN, kPlausibilityBound}),
        B::Text("snameg", &R::snameg),
        B::Text("snameq", &R::snameq),
        Row(&R::sfvg, {"last", "sfvg", "Wert \"sfvg\"", -1e5, 1e5, "kN", N, kKN, kPlausibilityBound}),
        Row(&R::smg, {"last", "smg", "Wert \"smg\"", -1e5, 1e5, "kNm", N, kKNm, kPlausibilityBound}),
        Row(&R::sfvq, {"last", "sfvq", "Wert \"sfvq\"", -1e5, 1e5, "kN", N, kKN, kPlausibilityBound}),
        Row(&R::smq, {"last", "smq", "Wert \"smq\"", -1e5, 1e5, "kNm", N, kKNm, kPlausibilityBound}),
    };
    return rows;
}

template <class Number>
const RecordBinder<BeweRecord<Number>>& BeweRows() {
    using R = BeweRecord<Number>;
    using B = RecordBinder<R>;
    static const B rows{
        B::Int("vb", &R::vb),
        B::Int("bewe_aus", &R::bewe_aus),
        Row(&R::doz, {"bewe", "doz", "Wert \"doz\"", 0.0, 50.0, "mm", N, kMm, kPlausibilityBound}),
        Row(&R::asoz, {"bewe", "asoz", "Wert \"asoz\"", 0.0, 1000.0, "cm²", N, kCm2, kPlausibilityBound}),
        Row(&R::duz, {"bewe", "duz", "Wert \"duz\"", 0.0, 50.0, "mm", N, kMm, kPlausibilityBound}),
        Row(&R::asuz, {"bewe", "asuz", "Wert \"asuz\"", 0.0, 1000.0, "cm²", N, kCm2, kPlausibilityBound}),
        Row(&R::ds, {"bewe", "ds", "Wert \"ds\"", 0.0, 50.0, "mm", N, kMm, kPlausibilityBound}),
        Row(&R::ass, {"bewe", "ass", "Wert \"ass\"", 0.0, 1000.0, "cm²", N, kCm2, kPlausibilityBound}),
        Row(&R::dv, {"bewe", "dv", "Wert \"dv\"", 0.0, 50.0, "mm", N, kMm, kPlausibilityBound}),
        Row(&R::asv, {"bewe", "asv", "Wert \"asv\"", 0.0, 1000.0, "cm²", N, kCm2, kPlausibilityBound}),
        Row(&R::dh, {"bewe", "dh", "Wert \"dh\"", 0.0, 50.0, "mm", N, kMm, kPlausibilityBound}),
        Row(&R::ash, {"bewe", "ash", "Wert \"ash\"", 0.0, 1000.0, "cm²", N, kCm2, kPlausibilityBound}),
        Row(&R::dhs, {"bewe", "dhs", "Wert \"dhs\"", 0.0, 50.0, "mm", N, kMm, kPlausibilityBound}),
        Row(&R::ashs, {"bewe", "ashs", "Wert \"ashs\"", 0.0, 1000.0, "cm²", N, kCm2, kPlausibilityBound}),
    };
    return rows;
}

template const RecordBinder<GeomRecord<CDouble>>& GeomRows<CDouble>();
template const RecordBinder<GeomRecord<double>>& GeomRows<double>();
template const RecordBinder<LastRecord<CDouble>>& LastRows<CDouble>();
template const RecordBinder<LastRecord<double>>& LastRows<double>();
template const RecordBinder<BeweRecord<CDouble>>& BeweRows<CDouble>();
template const RecordBinder<BeweRecord<double>>& BeweRows<double>();

std::span<const FieldRange> BralFields() {
    static const std::vector<FieldRange> all = [] {
        std::vector<FieldRange> d;
        for (std::span<const FieldRange> rows :
             {GeomRows<double>().Declarations(), LastRows<double>().Declarations(), BeweRows<double>().Declarations()})
            d.insert(d.end(), rows.begin(), rows.end());
        return d;
    }();
    return all;
}

}  // namespace bralcalc
