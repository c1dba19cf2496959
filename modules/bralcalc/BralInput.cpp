/*
 * Reads a corbel position into a BralInput and looks for the first reason not to design it.
 * ReadInput fills the record and rejects nothing; FirstInputFault and FirstRangeFault then examine
 * the filled record and return a German message, or an empty string when they find no fault. Two
 * static tables drive the checks, one with the need of each geometry field and one with the room
 * the bars take. Both address the geometry through member pointers, which GeomFieldOf turns back
 * into labels and symbols for the messages.
 */
#include "bralcalc/BralInput.h"

#include <cassert>
#include <cmath>
#include <optional>
#include <string_view>

#include "frame/InputFaults.h"
#include "frame/InputRange.h"
#include "helpers/MaterialValues.h"
#include "system/FormatText.h"

namespace bralcalc {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Each pattern passed here holds one conversion, for the one double.
std::string format(const char* pattern, double value) { return FormatTextV(pattern, value); }

// The embedded copy of a material: the "Eigenschaft" whose "Kurzname" is the
// property, its value in "Wert01".
BralMaterial readMaterial(QVDOMHANDLE mate, const char* reference, const char* property) {
    // Reference and property are set before the lookup, so that even a material that is not found
    // can be named in the message of materialFault.
    BralMaterial m;
    m.reference = reference;
    m.property = property;
    const QVDOMHANDLE ref = QVDOM_FindFirstChild(mate, reference);
    const QVDOMHANDLE object = QVDOM_FindFirstChild(ref, "objekt");
    if (!ref || !object) return m;
    m.present = true;
    m.name = QVDOM_GetString(object, "Name");
    // The copy's own name comes first; the text in "spez" of the reference stands in when that is
    // empty.
    if (m.name.empty()) m.name = QVDOM_GetString(ref, "spez");
    m.normName = QVDOM_GetString(ref, "din");
    // The loop runs on after a match, so if several properties carry the same short name the last
    // one counts.
    for (QVDOMHANDLE p = QVDOM_FindFirstChild(object, "Eigenschaft"); p; p = QVDOM_FindNextChild(p, "Eigenschaft"))
        if (QVDOM_GetString(p, "Kurzname") == property) {
            m.hasStrength = true;
            // The raw text is kept beside the number because materialFault judges the value as it
            // was written, not as it was converted.
            m.strengthText = QVDOM_GetString(p, "Wert01");
            m.strength = QVDOM_GetDouble(p, "Wert01");
        }
    return m;
}

// Why the embedded material cannot be designed with, naming the copy the
// position holds (the database's values as they were taken over): missing
// whole, its strength missing, or that value no number of the code tables'
// range; empty when it can.
std::string materialFault(const BralMaterial& m, const char* kind, const char* part) {
    // Presence is tested first, since name and strength are filled in only for a material that was
    // found.
    if (!m.present) return std::string("Material fehlt: ") + kind + " " + part + " (" + m.reference + ").";
    const std::string source = "Materialkopie der Position, mate\\" + m.reference;
    if (!m.hasStrength)
        return "Der Materialwert " + m.property + " von \"" + m.name + "\" (" + source + ") fehlt.";
    // The value exists; whether it is a number within the tables' range is decided by the shared
    // check, whose empty answer means no fault.
    return MaterialValueMessage(m.name, m.property, m.strengthText, source);
}

// An unknown variant would read as the beam end here; FirstInputFault returns on it before this
// text is needed.
const char* variantName(Variant v) { return v == Variant::Corbel ? "der Konsole" : "des Trägerendes"; }

}  // namespace

// The geometry fields in the order FirstInputFault tests them, so the order decides which of
// several missing dimensions is named. Symbols are not unique: "d1" and "th" occur for the corbel
// and for the beam end, which is why fields are looked up by member and not by symbol.
const std::vector<GeomField>& GeomFields() {
    using R = GeomRecord<double>;
    // Built once on the first call. The entries give member, symbol, variant and need; the
    // pointers to the row stay null until the loop below sets them.
    static const std::vector<GeomField> fields = [] {
        std::vector<GeomField> f = {
            {&R::breite_s, "bxS", Variant::Corbel, GeomField::Positive},
            {&R::dicke_s, "byS", Variant::Corbel, GeomField::NonNegative},
            {&R::delta_s, "dy", Variant::Corbel, GeomField::NonNegative},
            {&R::hno_s, "hoS", Variant::Corbel, GeomField::NonNegative},
            {&R::aufh, "", Variant::Corbel, GeomField::OwnCheck},
            {&R::hs_s, "d1", Variant::Corbel, GeomField::Positive},
            {&R::dsn_k, "th", Variant::Corbel, GeomField::OwnCheck},
            {&R::hoehea_k, "hc", Variant::Corbel, GeomField::Positive},
            {&R::dicke_k, "byK", Variant::Corbel, GeomField::Positive},
            {&R::hso_k, "d2", Variant::Corbel, GeomField::Positive},
            {&R::hoehev_k, "hv", Variant::Corbel, GeomField::Positive},
            {&R::ausk_k, "lk", Variant::Corbel, GeomField::Positive},
            {&R::hss_k, "d3", Variant::Corbel, GeomField::Positive},
            {&R::a_k, "ac", Variant::Corbel, GeomField::Positive},
            {&R::breite_l, "bxL", Variant::Corbel, GeomField::Positive},
            {&R::dicke_l, "byL", Variant::Corbel, GeomField::Positive},
            {&R::hoehe_l, "hL", Variant::Corbel, GeomField::NonNegative},
            {&R::hoehe_t, "hB", Variant::BeamEnd, GeomField::Positive},
            {&R::breite_b, "byB", Variant::BeamEnd, GeomField::Positive},
            {&R::hs_b, "d1", Variant::BeamEnd, GeomField::Positive},
            {&R::dsn_b, "th", Variant::BeamEnd, GeomField::OwnCheck},
            {&R::a_b, "aA", Variant::BeamEnd, GeomField::OwnCheck},
            {&R::hoehe_b, "hA", Variant::BeamEnd, GeomField::Positive},
            {&R::ausk_b, "lA", Variant::BeamEnd, GeomField::Positive},
            {&R::voute_b, "lV", Variant::BeamEnd, GeomField::NonNegative},
            {&R::sap, "nya", Variant::Unknown, GeomField::OwnCheck},
            {&R::sdsn, "nyd", Variant::Unknown, GeomField::OwnCheck},
        };
        // Takes key, label and unit from the row of the same member, so they are written once. The
        // row pointer is used at once, so each member listed above needs its row in GeomRows. The
        // pointers lead into that function's static table, which outlives this one because it is
        // completed first.
        for (GeomField& g : f) {
            g.row = GeomRows<double>().DeclarationOf(g.value);
            g.key = g.row->key;
            g.label = g.row->label;
            g.unit = g.row->unit;
        }
        return f;
    }();
    return fields;
}

// Finds a field by comparing member pointers.
const GeomField& GeomFieldOf(double GeomRecord<double>::*value) {
    for (const GeomField& f : GeomFields())
        if (f.value == value) return f;
    // A member without an entry is a programming error and stops a debug build. With NDEBUG the
    // first field is returned, so that the reference still refers to something.
    assert(false && "a geometry member without its field");
    return GeomFields().front();
}

const std::vector<BarRoom>& BarRooms() {
    using R = GeomRecord<double>;
    // The order decides which rule is reported first. The number is the count of faces, the flag
    // whether an exact fit is accepted. With d1 = 5 cm a beam 10 cm wide passes, as its bars may
    // meet at the centre line, but a nib 10 cm high fails, because no height is left for the
    // strut.
    static const std::vector<BarRoom> rules = {
        {Variant::Corbel, &R::breite_s, &R::hs_s, 2, true},
        {Variant::Corbel, &R::dicke_s, &R::hs_s, 2, true},
        {Variant::Corbel, &R::hoehev_k, &R::hso_k, 2, true},
        // The effective depth at the column's face, hc - d2.
        {Variant::Corbel, &R::hoehea_k, &R::hso_k, 1, false},
        // The side cover d3 lies in the corbel's own width.
        {Variant::Corbel, &R::dicke_k, &R::hss_k, 2, true},
        {Variant::BeamEnd, &R::hoehe_t, &R::hs_b, 2, true},
        {Variant::BeamEnd, &R::breite_b, &R::hs_b, 2, true},
        // The nib holds its tie d1 above its soffit and the chord d1 below
        // its top, with the strut between them.
        {Variant::BeamEnd, &R::hoehe_b, &R::hs_b, 2, false},
    };
    return rules;
}

// Compares one dimension with the room its bars take, faces times depth. The early return is
// written with negated comparisons, so a NaN counts as missing just as 0 does.
std::string BarRoomFault(const BarRoom& rule, const GeomRecord<double>& geom) {
    const double dimension = geom.*rule.dimension, need = rule.faces * (geom.*rule.depth);
    // A depth or a dimension of 0 or less is missing: its own check names it.
    if (!(geom.*rule.depth > 0) || !(dimension > 0)) return {};
    // With an exact fit allowed the rule breaks below the need, otherwise at the need as well. For
    // hc = 5 cm and d2 = 5 cm the need is 1 × 5 cm, and 5 > 5 is false, so the message follows;
    // 5.1 cm would fit.
    if (rule.equalFits ? !(dimension < need) : dimension > need) return {};
    const GeomField& dim = GeomFieldOf(rule.dimension);
    const GeomField& depth = GeomFieldOf(rule.depth);
    const std::string depthName = std::string(depth.label) + " " + depth.symbol;
    // Twice the depth says the depth itself as well: "2 × d1 = 2 × 5 cm".
    const std::string what = rule.faces == 2 ? "2 × " + depthName + " = 2 × " + RangeNumberText(geom.*rule.depth) + " " +
                                                   depth.unit
                                             : depthName;
    // The message gets the dimension, the expression and its result: for a column 8 cm wide with
    // d1 = 5 cm these are 8, "2 × ... = 2 × 5 cm" and 10.
    return TooSmallForItsBars(std::string(dim.label) + " " + dim.symbol, dimension, what, need, dim.unit);
}

// Fills the input in an order that matters: the variant has to be known before the materials,
// because it selects which copies are read.
BralInput ReadInput(QVDOMHANDLE doc) {
    BralInput in;
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    in.moduleName = QVDOM_GetString(root, "modulename");
    in.version = QVDOM_GetDouble(root, "version");
    const QVDOMHANDLE info = QVDOM_FindFirstChild(root, "info");
    // No design code is assumed for a position without the attribute; it is marked unknown with an
    // empty text.
    in.norm = QVDOM_HasAttr(info, "norm") ? DocumentCode::FromText(QVDOM_GetString(info, "norm")) : DocumentCode::Unknown("");
    in.code = in.norm.Code();
    // Kept as a flag for FirstInputFault, which tests it before anything asks for the values of
    // the code.
    in.codeKnown = DesignsBy(in.code);
    // The variant follows the module name exactly, as the module sets its flags.
    in.variant = in.moduleName == "B1" ? Variant::Corbel : in.moduleName == "B2" ? Variant::BeamEnd : Variant::Unknown;

    const QVDOMHANDLE input = QVDOM_FindFirstChild(root, "input");

    // The records through the rows the module's pages store them by.
    GeomRows<double>().Read(QVDOM_FindFirstChild(input, "geom"), in);
    LastRows<double>().Read(QVDOM_FindFirstChild(input, "last"), in);
    BeweRows<double>().Read(QVDOM_FindFirstChild(input, "bewe"), in);

    const QVDOMHANDLE mate = QVDOM_FindFirstChild(input, "mate");
    const bool beam = in.variant == Variant::BeamEnd;
    // Anything but a beam end reads the corbel's materials, an unknown variant included;
    // FirstInputFault turns that one away before it looks at them.
    in.concrete = readMaterial(mate, beam ? "beton_balken" : "beton_konsole", "fck");
    in.steel = readMaterial(mate, beam ? "betonstahl_balken" : "betonstahl_konsole", "fyk");

    const QVDOMHANDLE steu = QVDOM_FindFirstChild(input, "steu");
    // A key missing from "steu" reads as 1, unlike the records above, where a missing number is 0.
    in.skizze2d = QVDOM_GetInt32WithDefault(steu, "skizze2d", 1);
    in.skizze3d = QVDOM_GetInt32WithDefault(steu, "skizze3d", 1);
    in.schriftgrad2d = QVDOM_GetDoubleWithDefault(steu, "schriftgrad2d", 1.0, 0);
    in.schriftgrad3d = QVDOM_GetDoubleWithDefault(steu, "schriftgrad3d", 1.0, 0);
    in.bemassung3d = QVDOM_GetInt32WithDefault(steu, "bemassung3d", 1);
    // The view as the preview stored it, read as the preview reads it.
    in.perspektive3d = ReadFloatRecords(steu, "perspektive3d");
    return in;
}

// The order of the checks is part of the logic. Code and variant come first because the later
// steps choose their fields, materials and limits by them, and the dimensions are known to be
// finite before they are compared with each other.
std::string FirstInputFault(const BralInput& in) {
    if (!in.codeKnown)
        return "Die Bemessungsnorm " + in.norm.Described() +
               " wird nicht unterstützt (EC2, EC2 NA (DE), DIN 1045-1, SIA 262).";
    if (in.variant == Variant::Unknown)
        return "Unbekannte Variante \"" + in.moduleName + "\": erwartet B1 (Konsole) oder B2 (Ausklinkung).";

    const bool corbel = in.variant == Variant::Corbel;
    for (const GeomField& f : GeomFields()) {
        // The other variant's dimensions may be empty and are passed over. The two safety factors
        // belong to both variants, match neither here, and are tested further down.
        if (f.variant != in.variant || f.need == GeomField::OwnCheck) continue;
        const double v = in.*f.value;
        const bool positive = f.need == GeomField::Positive;
        // The test for a finite value is needed because a NaN is neither below nor equal to 0 and
        // would slip through the other two. A plate thickness of 0 passes, as that field may be 0,
        // while a corbel height of 0 is reported.
        if (!std::isfinite(v) || v < 0 || (positive && v == 0))
            return std::string("Geometrie ") + variantName(in.variant) + " fehlt: " + f.label + " (" + f.key +
                   ") = " + format("%.2f", v) + " " + f.unit + (positive ? " <= 0." : " < 0.");
    }
    // Runs after the loop above, so the dimensions and depths compared here are positive, except
    // dicke_s, which may be 0 and then leaves its rule silent.
    for (const BarRoom& rule : BarRooms())
        if (rule.variant == in.variant)
            if (std::string fault = BarRoomFault(rule, in); !fault.empty()) return fault;
    if (!corbel && !(in.a_b > 0))
        return "Lastabstand der Ausklinkung aA = " + format("%.2f", in.a_b) + " cm <= 0.";
    // Equality is refused too: a notch 40 cm high in a beam of 40 cm would leave no step.
    if (!corbel && in.hoehe_b >= in.hoehe_t)
        return "Geometrie des Trägerendes: Höhe der Ausklinkung hA nicht kleiner als Balkenhöhe hB.";

    const double fEd = in.FEd(), hEd = in.HEd();
    // Judges the sum, not its parts: with the formula of the message, 1.35 × 100 + 1.5 × (-50) =
    // 60 kN is accepted. The horizontal force has to be finite but may be 0 or negative.
    if (!std::isfinite(fEd) || !std::isfinite(hEd) || fEd <= 0)
        return "Keine Belastung: FEd = gamma_g Fv,g + gamma_q Fv,q = " + format("%.2f", fEd) + " kN <= 0.";
    // These two tests refuse a factor of 0 or less and a NaN. A factor of 0.9 gets past them and
    // is caught by the range of its row, which starts at 1.0.
    if (!(in.sdsn > 0)) return "Sicherheitsbeiwert für den Druckstrebennachweis <= 0.";
    if (!(in.sap > 0)) return "Sicherheitsbeiwert für die Auflagerpressung <= 0.";
    // Narrower than the row's range of -5000 to 5000 %: both ends, 0 and 100, are allowed, and the
    // negated comparison catches a NaN.
    if (corbel && (!(in.aufh >= 0) || in.aufh > 100))
        return "Anteil der Schrägaufhängung " + format("%.2f", in.aufh) + " % liegt nicht zwischen 0 und 100 %.";

    const char* part = corbel ? "der Konsole" : "des Balkens";
    // A strength beyond the code tables (a damaged database copied into the
    // position) is never designed with.
    if (std::string bad = materialFault(in.concrete, "Beton", part); !bad.empty()) return bad;
    if (std::string bad = materialFault(in.steel, "Betonstahl", part); !bad.empty()) return bad;

    // The limits of the strut inclination depend on the code, which is known to be supported at
    // this point.
    const CodeValues& code = ValuesOf(in.code);
    const double theta = corbel ? in.dsn_k : in.dsn_b;
    // The limits are kept as tangents, so the angle is converted for the comparison and the limits
    // are turned back into degrees for the message. The tangent alone is not enough: 225° has the
    // tangent 1 just as 45° has, hence the separate test for an angle between 0 and 90°.
    const double tanTheta = std::tan(theta * kPi / 180.0);
    // A hair of tolerance, so that 45° (tan 0.99999...) counts as 1.
    if (!(theta > 0 && theta < 90) || tanTheta < code.tanThetaMin * (1 - 1e-9) ||
        tanTheta > code.tanThetaMax * (1 + 1e-9))
        return "Druckstrebenneigung " + format("%.2f", theta) + "° liegt außerhalb der Grenzen " +
               format("%.2f", std::atan(code.tanThetaMin) * 180.0 / kPi) + "° bis " +
               format("%.2f", std::atan(code.tanThetaMax) * 180.0 / kPi) + "° (" + code.thetaClause + ").";
    return {};
}

// Follows the rows' order, not that of GeomFields, and finds each row's field by comparing the
// text of the keys. The safety factors, marked as belonging to both variants, are looked at in
// either case.
std::string FirstRangeFault(const BralInput& in) {
    // The geometry of the position's variant, then the loads and the bars,
    // each in the order of its rows.
    for (const FieldRange& f : GeomRows<double>().Declarations())
        for (const GeomField& g : GeomFields())
            if (g.row->key == std::string_view(f.key) && (g.variant == Variant::Unknown || g.variant == in.variant))
                if (std::string fault = FieldOutOfRange(f, f.label, in.*g.value); !fault.empty()) return fault;
    std::string fault;
    // Keeps the first message: once one is set, later numbers out of range no longer replace it.
    const auto first = [&fault](const FieldRange& f, double value) {
        if (fault.empty()) fault = FieldOutOfRange(f, f.label, value);
    };
    LastRows<double>().OutOfRange(in, first);
    // The bars are looked at only if the loads gave no message, which keeps the promised order.
    if (fault.empty()) BeweRows<double>().OutOfRange(in, first);
    return fault;
}

}  // namespace bralcalc
