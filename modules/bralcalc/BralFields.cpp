/*
 * Builds the tables that tie the members of the geometry, load and reinforcement records to their
 * keys, and derives from them the flat list of declarations and the plain copy of the geometry.
 * Each table is a function template around a static binder, so there is one table per number type,
 * built on the first call and handed out by reference afterwards. The flat list is drawn from the
 * double tables. PlainGeometry crosses from formula numbers to plain ones and keeps its own list
 * of member pairs, which has to grow together with the geometry rows.
 */
#include "bralcalc/BralFields.h"

#include <utility>
#include <vector>

namespace bralcalc {

namespace {

constexpr auto N = FieldRange::kNumber;
// The source given to rows whose range is merely plausible. Rows backed by a clause name kBarBound
// or kFactorBound instead, so a message can tell the two kinds apart.
constexpr const char* P = kPlausibilityBound;

// The pages' print formats.
constexpr const char* kCm = "%.2lf cm";
constexpr const char* kPercent = "%.2lf %%";
// The escapes are the UTF-8 bytes of the degree sign. A hex escape takes in all hex digits that
// follow it, so text added behind it belongs in a separate literal.
constexpr const char* kDegree = "%.2lf \xC2\xB0";
constexpr const char* kFactor3 = "%.3lf";
constexpr const char* kFactor2 = "%.2lf";
constexpr const char* kKN = "%.2lf kN";
constexpr const char* kKNm = "%.2lf kNm";
constexpr const char* kMm = "%.1lf mm";
// The escapes are the UTF-8 bytes of the superscript two.
constexpr const char* kCm2 = "%.2lf cm\xC2\xB2";

// The least length that means something: a millimetre, printed as 0.10 cm.
constexpr double kLeastCm = 0.1;
// The least bar of the bar table (DIN 488-2, the material database's bars 6 to 40 mm).
constexpr double kLeastBar_mm = 6.0;
// The 6 mm stands here as text and in kLeastBar_mm as a number; a change of one needs the other.
constexpr const char* kBarBound = "DIN 488-2: the least bar of the bar table, 6 mm";
// A safety factor below 1 makes the action or resistance smaller than its
// characteristic value (EN 1990 6.4.3, EN 1992-1-1 2.4.2.4).
constexpr const char* kFactorBound = "EN 1990 6.4.3 and EN 1992-1-1 2.4.2.4: partial factors of at least 1.0";

}  // namespace

// Plausible ranges (units as the pages enter them): dimensions from a
// millimetre (a width printed 0.00 cm is none) up to 50 m (5000 cm), far
// beyond any corbel, notch or column; strut inclinations within a right
// angle; safety and load factors from 1.0 (a smaller one reduces the load or
// raises the resistance) up to 10; forces up to 10^5 kN and moments up to
// 10^5 kNm (a hundred times the largest corbel loads); bar diameters 0 (none
// chosen) or from the least bar of the bar table, 6 mm, up to 50 mm (the
// largest bars of EN 1992-1-1), and reinforcement areas 0 (none) or from
// 0.01 cm² (the least printed) up to 1000 cm². The sign of the column's
// offset and height above, the suspension share (per cent) and the notch's
// load distance and haunch is not checked. A key without a declaration (a text,
// a switch) is only stored; a key the element lacks reads as 0 or "".
template <class Number>
const RecordBinder<GeomRecord<Number>>& GeomRows() {
    using R = GeomRecord<Number>;
    using B = RecordBinder<R>;
    // Built once per Number on the first call and kept until the program ends, which GeomFields
    // relies on when it stores pointers to these declarations. The row order is also the order in
    // which FirstRangeFault looks at the geometry. These ranges are wider than what a design
    // needs: delta_s = -5 cm lies within its row, yet FirstInputFault refuses it for a corbel,
    // where the field must not be negative.
    static const B rows{
        B::Int("mitkonsole", &R::mitkonsole),
        B::Int("mitbalken", &R::mitbalken),
        B::Text("bral_bez", &R::bral_bez),
        B::Text("balk_bez", &R::balk_bez),
        B::Row(&R::breite_s, {"geom", "breite_s", "Stütze Breite in X", kLeastCm, 5000.0, "cm", N, kCm, P}),
        B::Row(&R::dicke_s, {"geom", "dicke_s", "Stütze Breite in Y", kLeastCm, 5000.0, "cm", N, kCm, P}),
        B::Row(&R::delta_s, {"geom", "delta_s", "Stütze Abrückung", -5000.0, 5000.0, "cm", N, kCm, P}),
        B::Row(&R::hno_s, {"geom", "hno_s", "Stütze Höhe oberhalb", -5000.0, 5000.0, "cm", N, kCm, P}),
        B::Row(&R::aufh, {"geom", "aufh", "Aufhängung", -5000.0, 5000.0, "%", N, kPercent, P}),
        B::Row(&R::hoehea_k, {"geom", "hoehea_k", "Konsole Höhe Anschnitt", kLeastCm, 5000.0, "cm", N, kCm, P}),
        B::Row(&R::hoehev_k, {"geom", "hoehev_k", "Konsole Höhe freies Ende", kLeastCm, 5000.0, "cm", N, kCm, P}),
        B::Row(&R::dicke_k, {"geom", "dicke_k", "Konsole Breite in Y", kLeastCm, 5000.0, "cm", N, kCm, P}),
        B::Row(&R::ausk_k, {"geom", "ausk_k", "Konsole Auskragung", kLeastCm, 5000.0, "cm", N, kCm, P}),
        B::Row(&R::dicke_l, {"geom", "dicke_l", "Lagerplatte Breite in Y", kLeastCm, 5000.0, "cm", N, kCm, P}),
        B::Row(&R::breite_l, {"geom", "breite_l", "Lagerplatte Breite in X", kLeastCm, 5000.0, "cm", N, kCm, P}),
        B::Row(&R::hoehe_l, {"geom", "hoehe_l", "Lagerplatte Dicke", kLeastCm, 5000.0, "cm", N, kCm, P}),
        B::Row(&R::a_k, {"geom", "a_k", "Konsole Lastabstand Stützenrand", kLeastCm, 5000.0, "cm", N, kCm, P}),
        B::Row(&R::a_b, {"geom", "a_b", "Ausklinkung Lastabstand", -5000.0, 5000.0, "cm", N, kCm, P}),
        B::Row(&R::breite_b, {"geom", "breite_b", "Balken Breite in Y", kLeastCm, 5000.0, "cm", N, kCm, P}),
        B::Row(&R::hoehe_t, {"geom", "hoehe_t", "Balken Höhe", kLeastCm, 5000.0, "cm", N, kCm, P}),
        B::Row(&R::hoehe_b, {"geom", "hoehe_b", "Ausklinkung Höhe", kLeastCm, 5000.0, "cm", N, kCm, P}),
        B::Row(&R::ausk_b, {"geom", "ausk_b", "Ausklinkung Länge", kLeastCm, 5000.0, "cm", N, kCm, P}),
        B::Row(&R::voute_b, {"geom", "voute_b", "Ausklinkung Länge Voute", -5000.0, 5000.0, "cm", N, kCm, P}),
        B::Row(&R::hso_k, {"geom", "hso_k", "Konsole stat. Erg.-höhe oben", kLeastCm, 5000.0, "cm", N, kCm, P}),
        B::Row(&R::hss_k, {"geom", "hss_k", "Konsole stat. Erg.-höhe seitlich", kLeastCm, 5000.0, "cm", N, kCm, P}),
        B::Row(&R::hs_s, {"geom", "hs_s", "Stütze stat. Ergänzungshöhe", kLeastCm, 5000.0, "cm", N, kCm, P}),
        B::Row(&R::hs_b, {"geom", "hs_b", "Balken stat. Ergänzungshöhe", kLeastCm, 5000.0, "cm", N, kCm, P}),
        B::Row(&R::dsn_k, {"geom", "dsn_k", "Druckstrebenneigung Konsole", 0.0, 90.0, "°", N, kDegree, P}),
        B::Row(&R::dsn_b, {"geom", "dsn_b", "Druckstrebenneigung Balken", 0.0, 90.0, "°", N, kDegree, P}),
        B::Row(&R::sap, {"geom", "sap", "Sicherheitsbeiwert für Auflagerpressung", 1.0, 10.0, "", N, kFactor3, kFactorBound}),
        B::Row(&R::sdsn,
               {"geom", "sdsn", "Sicherheitsbeiwert für Druckstrebennachweis", 1.0, 10.0, "", N, kFactor3, kFactorBound}),
    };
    return rows;
}

// The loads. Forces and moments may carry either sign, so a lifting force of -20 kN lies within
// its row; whether the design force comes out positive is a matter for FirstInputFault. The two
// partial factors start at 1.0, so 0.9 is out of range.
template <class Number>
const RecordBinder<LastRecord<Number>>& LastRows() {
    using R = LastRecord<Number>;
    using B = RecordBinder<R>;
    // The number and the four names are bound without a range, so no range check speaks of them.
    static const B rows{
        B::Int("nr", &R::nr),
        B::Text("nameg", &R::nameg),
        B::Text("nameq", &R::nameq),
        B::Row(&R::gamg, {"last", "gamg", "ständige Last Teilsicherheitsbeiwert", 1.0, 10.0, "", N, kFactor2, kFactorBound}),
        B::Row(&R::gamq,
               {"last", "gamq", "veränderliche Last Teilsicherheitsbeiwert", 1.0, 10.0, "", N, kFactor2, kFactorBound}),
        B::Row(&R::fvg, {"last", "fvg", "Konsole ständige Last vertikal", -1e5, 1e5, "kN", N, kKN, P}),
        B::Row(&R::fhg, {"last", "fhg", "Konsole ständige Last horizontal", -1e5, 1e5, "kN", N, kKN, P}),
        B::Row(&R::fvq, {"last", "fvq", "Konsole veränderliche Last vertikal", -1e5, 1e5, "kN", N, kKN, P}),
        B::Row(&R::fhq, {"last", "fhq", "Konsole veränderliche Last horizontal", -1e5, 1e5, "kN", N, kKN, P}),
        B::Text("snameg", &R::snameg),
        B::Text("snameq", &R::snameq),
        B::Row(&R::sfvg, {"last", "sfvg", "Stütze ständige Last vertikal", -1e5, 1e5, "kN", N, kKN, P}),
        B::Row(&R::smg, {"last", "smg", "Stütze ständige Last Moment", -1e5, 1e5, "kNm", N, kKNm, P}),
        B::Row(&R::sfvq, {"last", "sfvq", "Stütze veränderliche Last vertikal", -1e5, 1e5, "kN", N, kKN, P}),
        B::Row(&R::smq, {"last", "smq", "Stütze veränderliche Last Moment", -1e5, 1e5, "kNm", N, kKNm, P}),
    };
    return rows;
}

// The chosen bars. ZeroOr admits 0 beside the stated range, because a bar that was not chosen is
// stored as 0: a diameter of 0 or 12 mm passes, 4 mm does not.
template <class Number>
const RecordBinder<BeweRecord<Number>>& BeweRows() {
    using R = BeweRecord<Number>;
    using B = RecordBinder<R>;
    // Corbel and beam end share these members, so one label carries both readings, the corbel's
    // before the slash and the beam's behind it. The range check goes through these rows for
    // either variant, and the label has to fit both.
    static const B rows{
        B::Int("vb", &R::vb),
        B::Int("bewe_aus", &R::bewe_aus),
        B::Row(&R::doz,
               ZeroOr({"bewe", "doz", "oberes Zugband / unteres Zugband in der Ausklinkung Durchmesser", kLeastBar_mm, 50.0, "mm", N, kMm, kBarBound})),
        B::Row(&R::asoz,
               ZeroOr({"bewe", "asoz", "oberes Zugband / unteres Zugband in der Ausklinkung gewählt: As", 0.01, 1000.0, "cm²", N, kCm2, P})),
        B::Row(&R::duz, ZeroOr({"bewe", "duz", "unteres Zugband / Zugband im Balken Durchmesser", kLeastBar_mm, 50.0, "mm", N, kMm, kBarBound})),
        B::Row(&R::asuz,
               ZeroOr({"bewe", "asuz", "unteres Zugband / Zugband im Balken gewählt: As", 0.01, 1000.0, "cm²", N, kCm2, P})),
        B::Row(&R::ds, ZeroOr({"bewe", "ds", "Schrägaufhängung / Aufhängung Durchmesser", kLeastBar_mm, 50.0, "mm", N, kMm, kBarBound})),
        B::Row(&R::ass, ZeroOr({"bewe", "ass", "Schrägaufhängung / Aufhängung gewählt: As", 0.01, 1000.0, "cm²", N, kCm2, P})),
        B::Row(&R::dv, ZeroOr({"bewe", "dv", "vertikale Bügel Durchmesser", kLeastBar_mm, 50.0, "mm", N, kMm, kBarBound})),
        B::Row(&R::asv, ZeroOr({"bewe", "asv", "vertikale Bügel gewählt: As", 0.01, 1000.0, "cm²", N, kCm2, P})),
        B::Row(&R::dh, ZeroOr({"bewe", "dh", "horizontale Bügel Durchmesser", kLeastBar_mm, 50.0, "mm", N, kMm, kBarBound})),
        B::Row(&R::ash, ZeroOr({"bewe", "ash", "horizontale Bügel gewählt: As", 0.01, 1000.0, "cm²", N, kCm2, P})),
        B::Row(&R::dhs,
               ZeroOr({"bewe", "dhs", "hor. Bügel über Konsole / oberes Zugband in der Ausklinkung Durchmesser", kLeastBar_mm, 50.0, "mm", N, kMm, kBarBound})),
        B::Row(&R::ashs,
               ZeroOr({"bewe", "ashs", "hor. Bügel über Konsole / oberes Zugband in der Ausklinkung gewählt: As", 0.01, 1000.0, "cm²", N, kCm2, P})),
    };
    return rows;
}

// The template bodies stand in this source file, so the header alone cannot instantiate them. A
// further number type would compile against the header and fail at link time until it gets its
// three lines here.
template const RecordBinder<GeomRecord<CDouble>>& GeomRows<CDouble>();
template const RecordBinder<GeomRecord<double>>& GeomRows<double>();
template const RecordBinder<LastRecord<CDouble>>& LastRows<CDouble>();
template const RecordBinder<LastRecord<double>>& LastRows<double>();
template const RecordBinder<BeweRecord<CDouble>>& BeweRows<CDouble>();
template const RecordBinder<BeweRecord<double>>& BeweRows<double>();

// The double tables stand for both number types, since the declarations are built from the same
// literals whichever Number is used.
std::span<const FieldRange> BralFields() {
    // Filled once by the lambda and constant afterwards, so the returned span stays valid and
    // callers may keep it.
    static const std::vector<FieldRange> all = [] {
        std::vector<FieldRange> d;
        // The order of this list is the promised table order: geometry, loads, reinforcement.
        for (std::span<const FieldRange> rows :
             {GeomRows<double>().Declarations(), LastRows<double>().Declarations(), BeweRows<double>().Declarations()})
            d.insert(d.end(), rows.begin(), rows.end());
        return d;
    }();
    return all;
}

// Copies the geometry member by member, because the two instantiations of GeomRecord are unrelated
// types that cannot be assigned to each other.
GeomRecord<double> PlainGeometry(const GeomRecord<CDouble>& geom) {
    GeomRecord<double> plain;
    // Switches and texts have the same type in both records and are assigned directly; the numbers
    // go through the pairs below.
    plain.mitkonsole = geom.mitkonsole;
    plain.mitbalken = geom.mitbalken;
    plain.bral_bez = geom.bral_bez;
    plain.balk_bez = geom.balk_bez;
    using C = GeomRecord<CDouble>;
    using D = GeomRecord<double>;
    using Numbers = std::pair<CDouble C::*, double D::*>;
    // Each pair joins a member of the formula record to its namesake in the plain one. The 27
    // pairs cover all numbers of GeomRecord. A number added to the record but not here would
    // compile and stay 0 in the copy, and two swapped names would go unnoticed as well, since all
    // members on one side have the same type.
    static const Numbers kNumbers[] = {
        {&C::breite_s, &D::breite_s}, {&C::dicke_s, &D::dicke_s},
        {&C::delta_s, &D::delta_s}, {&C::hno_s, &D::hno_s},
        {&C::aufh, &D::aufh}, {&C::hoehea_k, &D::hoehea_k},
        {&C::hoehev_k, &D::hoehev_k}, {&C::dicke_k, &D::dicke_k},
        {&C::ausk_k, &D::ausk_k}, {&C::dicke_l, &D::dicke_l},
        {&C::breite_l, &D::breite_l}, {&C::hoehe_l, &D::hoehe_l},
        {&C::a_k, &D::a_k}, {&C::a_b, &D::a_b},
        {&C::breite_b, &D::breite_b}, {&C::hoehe_t, &D::hoehe_t},
        {&C::hoehe_b, &D::hoehe_b}, {&C::ausk_b, &D::ausk_b},
        {&C::voute_b, &D::voute_b}, {&C::hso_k, &D::hso_k},
        {&C::hss_k, &D::hss_k}, {&C::hs_s, &D::hs_s},
        {&C::hs_b, &D::hs_b}, {&C::dsn_k, &D::dsn_k},
        {&C::dsn_b, &D::dsn_b}, {&C::sap, &D::sap},
        {&C::sdsn, &D::sdsn},
    };
    // Just the value crosses over; the plain record keeps no trace of the formula behind it.
    for (const auto& [from, to] : kNumbers) plain.*to = (geom.*from).GetValue();
    return plain;
}

}  // namespace bralcalc
