#include "pexacalc/PexaRanges.h"

#include "frame/InputRange.h"
#include "pexacalc/PexaCalcRecord.h"

namespace {

constexpr auto I = FieldRange::kIndex;

// Plausible ranges (units of the record): a slab up to 5 m thick (the
// thickest foundation slabs), columns, walls and heads up to 20 m, cover to
// the bar axes up to 1 m, edge distances, openings and their places up to
// 100 m, spans up to 100 m; reinforcement up to 1000 cm²/m; moments up to
// 10^5 kNm/m, the punching load up to 10^6 kN (about ten times the largest
// column loads of high-rise buildings), ground pressure up to 10^5 kN/m² and
// the load factors up to 1000. The choices have the entries of their lists:
// the nine column kinds, the four kinds of reinforcement, the three bend-up
// angles, the six stud diameters, a floor or a base slab, the sides and
// corners of an edge or corner column, the head switches, the counts of
// load cases and openings the record holds, a rectangular or circular
// opening and the redesign switch of a load case.
const FieldRange kRanges[] = {
    {"system", "AnzLf", "Die Anzahl der Einwirkungen", 0, kPexaMaxLastfaelle, "", I},
    {"system", "AnzAus", "Die Anzahl der Aussparungen", 0, kPexaMaxAussparungen, "", I},
    {"system", "Fall", "Der Stützentyp \"Fall\"", 0, 8, "", I},
    {"system", "IbTyp", "Die Bewehrungsart \"IbTyp\"", 0, 3, "", I},
    {"system", "Sauf", "Der Aufbiegewinkel \"Sauf\"", 0, 2, "", I},
    {"system", "Bdur", "Der Ankerdurchmesser \"Bdur\"", 0, kPexaDuebel - 1, "", I},
    {"system", "Typ", "Die Plattenart \"Typ\"", 0, 1, "", I},
    {"system", "Lage", "Die Lage des Randes \"Lage\"", 0, 3, "", I},
    {"system", "Verstaerkung", "Die Stützenkopfverstärkung \"Verstaerkung\"", 0, 1, "", I},
    {"system", "voute", "Die Voute \"voute\"", 0, 1, "", I},
    {"system", "Plattendicke", "Plattendicke", 0.0, 500.0, "cm"},
    {"system", "cx", "Schwerachsabstand cx", 0.0, 100.0, "cm"},
    {"system", "cy", "Schwerachsabstand cy", 0.0, 100.0, "cm"},
    {"system", "Breite", "Stützenbreite", 0.0, 2000.0, "cm"},
    {"system", "Dicke", "Stützendicke", 0.0, 2000.0, "cm"},
    {"system", "KopfHoehe", "Höhe des Stützenkopfs", 0.0, 2000.0, "cm"},
    {"system", "KopfBreite", "Breite des Stützenkopfs", 0.0, 2000.0, "cm"},
    {"system", "KopfDicke", "Dicke des Stützenkopfs", 0.0, 2000.0, "cm"},
    {"system", "Asx", "Bewehrung as,x", 0.0, 1000.0, "cm²/m"},
    {"system", "Asy", "Bewehrung as,y", 0.0, 1000.0, "cm²/m"},
    {"system", "Rd", "Randabstand Rd", -10000.0, 10000.0, "cm"},
    {"system", "Rb", "Randabstand Rb", -10000.0, 10000.0, "cm"},
    {"system", "Lx", "Stützweite lx", 0.0, 100.0, "m"},
    {"system", "Ly", "Stützweite ly", 0.0, 100.0, "m"},
    {"Belastung", "mx", "mx", -1e5, 1e5, "kNm/m"},
    {"Belastung", "my", "my", -1e5, 1e5, "kNm/m"},
    {"Belastung", "mxy", "mxy", -1e5, 1e5, "kNm/m"},
    {"Belastung", "Ved", "VEd", -1e6, 1e6, "kN"},
    {"Belastung", "fakt", "fakt", -1e3, 1e3, ""},
    {"Belastung", "faktdyn", "faktdyn", -1e3, 1e3, ""},
    {"Belastung", "Pressung", "Bodenpressung", -1e5, 1e5, "kN/m²"},
    {"Belastung", "Neubem", "Neubemessung", 0, 1, "", I},
    {"Aussparung", "Typaus", "Art", 0, 1, "", I},
    {"Aussparung", "Baus", "Breite", 0.0, 10000.0, "cm"},
    {"Aussparung", "Daus", "Dicke", 0.0, 10000.0, "cm"},
    {"Aussparung", "Xaus", "Lage x", -10000.0, 10000.0, "cm"},
    {"Aussparung", "Yaus", "Lage y", -10000.0, 10000.0, "cm"},
};

}  // namespace

std::span<const FieldRange> PexaFieldRanges() { return kRanges; }

const FieldRange* PexaField(std::string_view element, std::string_view key) { return FindField(kRanges, element, key); }

std::optional<double> PexaStoredValue(const PexaCalcRecord& r, std::string_view element, std::string_view key,
                                      int i) {
    if (element == "system") {
        const struct {
            const char* key;
            int PexaCalcRecord::*member;
        } ints[] = {{"AnzLf", &PexaCalcRecord::AnzLf},   {"AnzAus", &PexaCalcRecord::AnzAus},
                    {"Fall", &PexaCalcRecord::Fall},     {"IbTyp", &PexaCalcRecord::IbTyp},
                    {"Sauf", &PexaCalcRecord::Sauf},     {"Bdur", &PexaCalcRecord::Bdur},
                    {"Typ", &PexaCalcRecord::Typ},       {"Lage", &PexaCalcRecord::Lage},
                    {"Verstaerkung", &PexaCalcRecord::Verstaerkung}, {"voute", &PexaCalcRecord::voute}};
        for (const auto& f : ints)
            if (key == f.key) return r.*f.member;
        const struct {
            const char* key;
            CDouble PexaCalcRecord::*member;
        } numbers[] = {{"Plattendicke", &PexaCalcRecord::Plattendicke}, {"cx", &PexaCalcRecord::cx},
                       {"cy", &PexaCalcRecord::cy},         {"Breite", &PexaCalcRecord::Breite},
                       {"Dicke", &PexaCalcRecord::Dicke},   {"KopfHoehe", &PexaCalcRecord::KopfHoehe},
                       {"KopfBreite", &PexaCalcRecord::KopfBreite}, {"KopfDicke", &PexaCalcRecord::KopfDicke},
                       {"Asx", &PexaCalcRecord::Asx},       {"Asy", &PexaCalcRecord::Asy},
                       {"Rd", &PexaCalcRecord::Rd},         {"Rb", &PexaCalcRecord::Rb},
                       {"Lx", &PexaCalcRecord::Lx},         {"Ly", &PexaCalcRecord::Ly}};
        for (const auto& f : numbers)
            if (key == f.key) return (r.*f.member).GetValue();
        return std::nullopt;
    }
    if (element == "Belastung" && i >= 0 && i < kPexaMaxLastfaelle) {
        if (key == "Neubem") return r.NeubemLf[i];
        const struct {
            const char* key;
            const CDouble* values;
        } loads[] = {{"mx", r.mx},   {"my", r.my},           {"mxy", r.mxy},          {"Ved", r.Ved},
                     {"fakt", r.fakt}, {"faktdyn", r.faktdyn}, {"Pressung", r.Pressung}};
        for (const auto& f : loads)
            if (key == f.key) return f.values[i].GetValue();
        return std::nullopt;
    }
    if (element == "Aussparung" && i >= 0 && i < kPexaMaxAussparungen) {
        if (key == "Typaus") return r.Typaus[i];
        const struct {
            const char* key;
            const CDouble* values;
        } openings[] = {{"Baus", r.Baus}, {"Daus", r.Daus}, {"Xaus", r.Xaus}, {"Yaus", r.Yaus}};
        for (const auto& f : openings)
            if (key == f.key) return f.values[i].GetValue();
    }
    return std::nullopt;
}
