#pragma once
// The stored fields of a stairs position, one row each: the key, the member
// it fills and, for a number or a choice the user enters, its declaration
// (label, bounds with their source, unit, print format). The rows are
// written once here over the record's member names, so that the dialog's
// records (formula numbers) and the calculation's reading (plain numbers)
// take the same keys, labels, units and bounds: the flights
// ("laufgruppe"), the landings ("podegruppe"), their fire block and the
// crack input ("rissenachweis"), each in document order.
//
// Plausible ranges (units as the pages enter them), each from the least
// value that means something (below): slab depths up to 2 m, lengths and
// widths up to 100 m, risers and treads up to 1 m; finishes and imposed
// loads up to 100 kN/m² (the heaviest imposed loads of the codes, for plant
// and storage, are about a third of that) and line loads at the ends up to
// 1000 kN/m; chosen reinforcement 0 (none chosen) or up to 1000 cm²/m; the
// unloaded and loaded lengths at the ends, the landing parts of a flight and
// a landing's edge distance 0 (none) or from a centimetre; the degree of
// fixity up to 100 %. The crack input: the three crack widths of the
// limiting-diameter table's rows (DIN 1045-1 Tabelle 20, EN 1992-1-1 Table
// 7.2N), an estimated bar diameter 0 (none estimated) or from the least bar
// of the bar table up to 50 mm (the largest bar of EN 1992-1-1), and the
// effective tensile strength f_ct,eff, which may stand in for f_ctm (0:
// f_ctm itself), at most the largest f_ctm of the code tables, 5.2 N/mm²
// (DIN 1045-1 Tabelle 9, C100/115). The choices have the entries
// of their lists: end loads from a flight, given or none; the five fire
// resistance classes F 30 to F 180; a landing on two or three sides.
#include "frame/RecordBinder.h"
#include "helpers/FieldRange.h"

namespace stovrows {

inline constexpr auto I = FieldRange::kIndex;
inline constexpr auto N = FieldRange::kNumber;

// The pages' print formats, with their units.
inline constexpr const char* kCm = "%.1lf cm";
inline constexpr const char* kM = "%.3lf m";
inline constexpr const char* kKNm2 = "%.2lf kN/m\xC2\xB2";
inline constexpr const char* kKN = "%.2lf kN/m";
inline constexpr const char* kPercent = "%.0lf";
// A reinforcement per metre of slab width.
inline constexpr const char* kCm2m = "%.2lf cm\xC2\xB2/m";

// The least values that mean something, each the least step the pages or
// the report print: a value that prints as 0.00 is none. Depths, risers and
// treads a millimetre (0.1 cm); lengths and widths a centimetre (the report
// prints metres with two decimals); loads and reinforcement 0.01.
inline constexpr double kLeastCm = 0.1;
inline constexpr double kLeastM = 0.01;
inline constexpr double kLeastKNm2 = 0.01;
inline constexpr double kLeastCm2m = 0.01;
// The least bar of the bar table (DIN 488-2, the material database's bars 6 to 40 mm).
inline constexpr double kLeastBar_mm = 6.0;

// The flights' final creep coefficient, held in per mille and stored as the
// plain ratio in "epsL" of "beton_lauf" (its own reading, not a row). Up
// to 10 ‰, twenty times the value of a new position (0.5 ‰): 1e308 as the
// stored ratio is infinite in per mille and was saved back as "inf".
inline constexpr FieldRange kEpsLField{"beton_lauf", "epsL", "Endkriechzahl", 0.0, 10.0, "\xE2\x80\xB0", N,
                                       nullptr, kPlausibilityBound, 0.5};

}  // namespace stovrows

// A flight ("laufgruppe") after "bezeichnung" and the four sketch switches.
template <class L>
RecordBinder<L> StovLaufRows() {
    using namespace stovrows;
    using B = RecordBinder<L>;
    constexpr const char* e = "laufgruppe";
    constexpr const char* p = kPlausibilityBound;
    return B{
        B::Int("risse", &L::risse),
        B::Int("durch", &L::durch),
        B::Int(&L::lauf_u_typ, {e, "lauf_u_typ", "Auflagerlast unten", 0, 2, "", I, nullptr, kListEntries}),
        B::Row(&L::lauf_u_g, {e, "lauf_u_g", "Linienlast unten g", -1000.0, 1000.0, "kN/m", N, kKN, p}),
        B::Row(&L::lauf_u_q, {e, "lauf_u_q", "Linienlast unten q", -1000.0, 1000.0, "kN/m", N, kKN, p}),
        B::Int("lauf_u_lauf", &L::lauf_u_lauf),
        B::Int("lauf_u_auflager", &L::lauf_u_auflager),
        B::Int(&L::lauf_o_typ, {e, "lauf_o_typ", "Auflagerlast oben", 0, 2, "", I, nullptr, kListEntries}),
        B::Row(&L::lauf_o_g, {e, "lauf_o_g", "Linienlast oben g", -1000.0, 1000.0, "kN/m", N, kKN, p}),
        B::Row(&L::lauf_o_q, {e, "lauf_o_q", "Linienlast oben q", -1000.0, 1000.0, "kN/m", N, kKN, p}),
        B::Int("lauf_o_lauf", &L::lauf_o_lauf),
        B::Int("lauf_o_auflager", &L::lauf_o_auflager),
        B::Row(&L::last_putz_lauf, {e, "last_putz_lauf", "Putz&Belag auf Lauf", kLeastKNm2, 100.0, "kN/m²", N, kKNm2, p}),
        B::Row(&L::last_putz_podest,
               {e, "last_putz_podest", "Putz&Belag auf Podest", kLeastKNm2, 100.0, "kN/m²", N, kKNm2, p}),
        B::Row(&L::last_nutz_lauf, {e, "last_nutz_lauf", "Nutzlast auf Lauf", kLeastKNm2, 100.0, "kN/m²", N, kKNm2, p}),
        B::Row(&L::last_nutz_podest, {e, "last_nutz_podest", "Nutzlast auf Podest", kLeastKNm2, 100.0, "kN/m²", N, kKNm2, p}),
        B::Row(&L::quer_h, {e, "quer_h", "Gesamthöhe h", kLeastCm, 200.0, "cm", N, kCm, p}),
        B::Row(&L::quer_d, {e, "quer_d", "statische Nutzhöhe d", kLeastCm, 200.0, "cm", N, kCm, p}),
        B::Row(&L::geom_laenge, {e, "geom_laenge", "Gesamtlänge", kLeastM, 100.0, "m", N, kM, p}),
        B::Row(&L::geom_breite, {e, "geom_breite", "Breite", kLeastM, 100.0, "m", N, kM, p}),
        B::Row(&L::geom_steigung, {e, "geom_steigung", "Steigung", kLeastCm, 100.0, "cm", N, kCm, p}),
        B::Row(&L::geom_auftritt, {e, "geom_auftritt", "Auftritt", kLeastCm, 100.0, "cm", N, kCm, p}),
        B::Row(&L::geom_u_c_unbe, ZeroOr({e, "geom_u_c_unbe", "Auflagerlänge unten", kLeastM, 100.0, "m", N, kM, p})),
        B::Row(&L::geom_u_cl, ZeroOr({e, "geom_u_cl", "Lastlänge unten", kLeastM, 100.0, "m", N, kM, p})),
        B::Row(&L::geom_u_c_be, ZeroOr({e, "geom_u_c_be", "belastete Länge unten", kLeastM, 100.0, "m", N, kM, p})),
        B::Row(&L::geom_u_einsp, {e, "geom_u_einsp", "Einspannungsgrad unten", 0.0, 100.0, "%", N, kPercent, p}),
        B::Row(&L::geom_o_c_unbe, ZeroOr({e, "geom_o_c_unbe", "Auflagerlänge oben", kLeastM, 100.0, "m", N, kM, p})),
        B::Row(&L::geom_o_cl, ZeroOr({e, "geom_o_cl", "Lastlänge oben", kLeastM, 100.0, "m", N, kM, p})),
        B::Row(&L::geom_o_c_be, ZeroOr({e, "geom_o_c_be", "belastete Länge oben", kLeastM, 100.0, "m", N, kM, p})),
        B::Row(&L::geom_o_einsp, {e, "geom_o_einsp", "Einspannungsgrad oben", 0.0, 100.0, "%", N, kPercent, p}),
        B::Row(&L::lpu, ZeroOr({e, "lpu", "Podestlänge unten", kLeastM, 100.0, "m", N, kM, p})),
        B::Row(&L::lpo, ZeroOr({e, "lpo", "Podestlänge oben", kLeastM, 100.0, "m", N, kM, p})),
        B::Stored("alu", &L::alu),
        B::Stored("alo", &L::alo),
        B::Row(&L::bewe_unten_gew_as1,
               ZeroOr({e, "bewe_unten_gew_as1", "gewählte Bewehrung unten as1", kLeastCm2m, 1000.0, "cm²/m", N, kCm2m, p})),
        B::Row(&L::bewe_unten_gew_as2,
               ZeroOr({e, "bewe_unten_gew_as2", "gewählte Bewehrung unten as2", kLeastCm2m, 1000.0, "cm²/m", N, kCm2m, p})),
        B::Row(&L::bewe_mitte_gew_as1,
               ZeroOr({e, "bewe_mitte_gew_as1", "gewählte Bewehrung Mitte as1", kLeastCm2m, 1000.0, "cm²/m", N, kCm2m, p})),
        B::Row(&L::bewe_mitte_gew_as2,
               ZeroOr({e, "bewe_mitte_gew_as2", "gewählte Bewehrung Mitte as2", kLeastCm2m, 1000.0, "cm²/m", N, kCm2m, p})),
        B::Row(&L::bewe_oben_gew_as1,
               ZeroOr({e, "bewe_oben_gew_as1", "gewählte Bewehrung oben as1", kLeastCm2m, 1000.0, "cm²/m", N, kCm2m, p})),
        B::Row(&L::bewe_oben_gew_as2,
               ZeroOr({e, "bewe_oben_gew_as2", "gewählte Bewehrung oben as2", kLeastCm2m, 1000.0, "cm²/m", N, kCm2m, p})),
        B::Row(&L::bewe_gew_as_min,
               ZeroOr({e, "bewe_gew_as_min", "gewählte Mindestbewehrung", kLeastCm2m, 1000.0, "cm²/m", N, kCm2m, p})),
    };
}

// A landing ("podegruppe") after "bezeichnung" and the four sketch switches.
template <class P>
RecordBinder<P> StovPodeRows() {
    using namespace stovrows;
    using B = RecordBinder<P>;
    constexpr const char* e = "podegruppe";
    constexpr const char* p = kPlausibilityBound;
    return B{
        B::Int("risse", &P::risse),
        B::Int(&P::lagerungsart, {e, "lagerungsart", "Lagerungsart", 0, 1, "", I, nullptr, kListEntries}),
        B::Int(&P::rand_l_typ, {e, "rand_l_typ", "Randlast links", 0, 2, "", I, nullptr, kListEntries}),
        B::Row(&P::rand_l_g, {e, "rand_l_g", "Linienlast links g", -1000.0, 1000.0, "kN/m", N, kKN, p}),
        B::Row(&P::rand_l_q, {e, "rand_l_q", "Linienlast links q", -1000.0, 1000.0, "kN/m", N, kKN, p}),
        B::Int("rand_l_lauf", &P::rand_l_lauf),
        B::Int("rand_l_auflager", &P::rand_l_auflager),
        B::Int(&P::rand_r_typ, {e, "rand_r_typ", "Randlast rechts", 0, 2, "", I, nullptr, kListEntries}),
        B::Row(&P::rand_r_g, {e, "rand_r_g", "Linienlast rechts g", -1000.0, 1000.0, "kN/m", N, kKN, p}),
        B::Row(&P::rand_r_q, {e, "rand_r_q", "Linienlast rechts q", -1000.0, 1000.0, "kN/m", N, kKN, p}),
        B::Int("rand_r_lauf", &P::rand_r_lauf),
        B::Int("rand_r_auflager", &P::rand_r_auflager),
        B::Row(&P::last_putz, {e, "last_putz", "Putz&Belag", kLeastKNm2, 100.0, "kN/m²", N, kKNm2, p}),
        B::Row(&P::last_nutz, {e, "last_nutz", "Nutzlast", kLeastKNm2, 100.0, "kN/m²", N, kKNm2, p}),
        B::Row(&P::quer_h, {e, "quer_h", "Gesamthöhe h", kLeastCm, 200.0, "cm", N, kCm, p}),
        B::Row(&P::quer_d, {e, "quer_d", "statische Nutzhöhe d", kLeastCm, 200.0, "cm", N, kCm, p}),
        B::Row(&P::geom_laenge, {e, "geom_laenge", "Länge", kLeastM, 100.0, "m", N, kM, p}),
        B::Row(&P::geom_breite, {e, "geom_breite", "Breite", kLeastM, 100.0, "m", N, kM, p}),
        B::Row(&P::geom_stov_breite, {e, "geom_stov_breite", "Treppenbreite", kLeastM, 100.0, "m", N, kM, p}),
        B::Row(&P::geom_abst, ZeroOr({e, "geom_abst", "Randabstand", kLeastM, 100.0, "m", N, kM, p})),
        B::Row(&P::bewe_mxr_gew_as1,
               ZeroOr({e, "bewe_mxr_gew_as1", "gewählte Bewehrung mx,Rand as1", kLeastCm2m, 1000.0, "cm²/m", N, kCm2m, p})),
        B::Row(&P::bewe_mxr_gew_as2,
               ZeroOr({e, "bewe_mxr_gew_as2", "gewählte Bewehrung mx,Rand as2", kLeastCm2m, 1000.0, "cm²/m", N, kCm2m, p})),
        B::Row(&P::bewe_mxm_gew_as1,
               ZeroOr({e, "bewe_mxm_gew_as1", "gewählte Bewehrung mx,Mitte as1", kLeastCm2m, 1000.0, "cm²/m", N, kCm2m, p})),
        B::Row(&P::bewe_mxm_gew_as2,
               ZeroOr({e, "bewe_mxm_gew_as2", "gewählte Bewehrung mx,Mitte as2", kLeastCm2m, 1000.0, "cm²/m", N, kCm2m, p})),
        B::Row(&P::bewe_mym_gew_as1,
               ZeroOr({e, "bewe_mym_gew_as1", "gewählte Bewehrung my,Mitte as1", kLeastCm2m, 1000.0, "cm²/m", N, kCm2m, p})),
        B::Row(&P::bewe_mym_gew_as2,
               ZeroOr({e, "bewe_mym_gew_as2", "gewählte Bewehrung my,Mitte as2", kLeastCm2m, 1000.0, "cm²/m", N, kCm2m, p})),
        B::Row(&P::bewe_md1_gew_as1,
               ZeroOr({e, "bewe_md1_gew_as1", "gewählte Bewehrung md1 as1", kLeastCm2m, 1000.0, "cm²/m", N, kCm2m, p})),
        B::Row(&P::bewe_md1_gew_as2,
               ZeroOr({e, "bewe_md1_gew_as2", "gewählte Bewehrung md1 as2", kLeastCm2m, 1000.0, "cm²/m", N, kCm2m, p})),
        B::Row(&P::bewe_md2_gew_as1,
               ZeroOr({e, "bewe_md2_gew_as1", "gewählte Bewehrung md2 as1", kLeastCm2m, 1000.0, "cm²/m", N, kCm2m, p})),
        B::Row(&P::bewe_md2_gew_as2,
               ZeroOr({e, "bewe_md2_gew_as2", "gewählte Bewehrung md2 as2", kLeastCm2m, 1000.0, "cm²/m", N, kCm2m, p})),
        B::Row(&P::bewe_gew_as_min,
               ZeroOr({e, "bewe_gew_as_min", "gewählte Mindestbewehrung", kLeastCm2m, 1000.0, "cm²/m", N, kCm2m, p})),
    };
}

// The fire block at the end of a flight's or a landing's element: the
// switch ("Nachweis führen"), then the place and the class.
template <class F>
RecordBinder<F> StovFireRows(const char* element) {
    using namespace stovrows;
    using B = RecordBinder<F>;
    return B{
        B::Int("brand", &F::brand),
        B::Int(&F::ort, {element, "ort", "Lage des Bauteils", 0, 1, "", I, nullptr, kListEntries}),
        B::Int(&F::fwk, {element, "fwk", "Feuerwiderstandsklasse", 0, 4, "", I, nullptr, kListEntries}),
    };
}

// The crack input of the flights or of the landings ("rissenachweis").
template <class C>
RecordBinder<C> StovRisseRows() {
    using namespace stovrows;
    using B = RecordBinder<C>;
    constexpr const char* e = "rissenachweis";
    return B{
        B::Int("last", &C::last),
        B::Int("zwang", &C::zwang),
        B::Int(&C::rissweite, {e, "rissweite", "Rissbreite", 0, 2, "", I, nullptr,
                               "the three crack widths of DIN 1045-1 Tabelle 20 and EN 1992-1-1 Table 7.2N"}),
        B::Int("stabbuendel", &C::stabbuendel),
        B::Row(&C::stabdurchmessergeschaetzt,
               ZeroOr({e, "stabdurchmessergeschaetzt", "geschätzter Stabdurchmesser", kLeastBar_mm, 50.0, "mm", N, nullptr,
                kPlausibilityBound})),
        B::Row(&C::fcteff, ZeroOr({e, "fcteff", "wirksame Zugfestigkeit fct,eff", 0.01, 5.2, "N/mm²", N, nullptr,
                            "DIN 1045-1 Tabelle 9: the largest f_ctm, 5.2 N/mm\xC2\xB2 (C100/115)"})),
        B::Int(&C::kc, {e, "kc", "Zwangart", 0, 1, "", I, nullptr, kListEntries}),
        B::Int("hydratation", &C::hydratation),
    };
}
