#include "litocalc/LitoRecord.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

#include "frame/InputRange.h"
#include "materials/MaterialChecks.h"
#include "helpers/DesignCodes.h"
#include "helpers/MaterialValues.h"
#include "litocalc/LitoText.h"
#include "litocalc/RissTables.h"
#include "materials/CMateHandler.h"

namespace {

constexpr const char* kContext = "CRissBem";

double ToNumber(const std::string& text) { return MaterialNumber(text); }

bool IndexIn(int index, std::size_t count) { return index >= 0 && static_cast<std::size_t>(index) < count; }

}  // namespace

std::string LitoMaterialNorm(DesignCode norm) {
    switch (norm) {
        case DesignCode::Din1045_1: return "DIN 1045-I";
        case DesignCode::Ec2: return "EC2";
        case DesignCode::Sia262: return "SIA 262:2003";
        default: return {};
    }
}

CRissBem::CRissBem() { ResetInput(); }

void CRissBem::Reset() {
    // A part assigned anew evaluates with the global parser; the position's stays.
    std::vector<CQVIParser*> parsers;
    for (CDouble* number : FormulaNumbers()) parsers.push_back(number->m_parser);
    ein = {};
    aus = {};
    erg = {};
    meldungen = {};
    ResetInput();
    std::size_t i = 0;
    for (CDouble* number : FormulaNumbers()) number->m_parser = parsers[i++];
}

void CRissBem::ClearResults() {
    CQVIParser* const parser = erg.Acteff.m_parser;
    erg = {};
    erg.Acteff.m_parser = parser;
}

int CRissBem::BarDiameter_mm() const { return BarDiameter_mm(ein); }

int CRissBem::BarDiameter_mm(const RissEingabe& in) {
    std::vector<std::string> bars;
    mateHandler.GetObjectNames("Bewehrung", "Betonstahl", "DIN 488", bars);
    return IndexIn(in.DurchmesserID, bars.size()) ? std::atoi(bars[static_cast<std::size_t>(in.DurchmesserID)].c_str())
                                                  : 0;
}

double CRissBem::Interpolate(const double* values, const double* abscissae, int count, double x) {
    if (!values || !abscissae || count < 1) return 0;
    if (count == 1) return values[0];
    const double* a = abscissae;
    const double* y = values;
    const int n = count;
    if (a[1] > a[0]) {
        if (x <= a[0]) return y[0];
        if (x >= a[n - 1]) return y[n - 1];
        for (int i = 0; i + 1 < n; ++i)
            if (a[i] <= x && x <= a[i + 1])
                return a[i + 1] == a[i] ? y[i] : y[i] + (y[i + 1] - y[i]) * (x - a[i]) / (a[i + 1] - a[i]);
    } else {
        if (x >= a[0]) return y[0];
        if (x <= a[n - 1]) return y[n - 1];
        for (int i = 0; i + 1 < n; ++i)
            if (a[i] >= x && x >= a[i + 1])
                return a[i + 1] == a[i] ? y[i] : y[i] - (y[i + 1] - y[i]) * (a[i] - x) / (a[i + 1] - a[i]);
    }
    return 0;
}

bool CRissBem::Stop(std::string_view german, const std::vector<FormatArg>& args) {
    meldungen.m_stopMessage = FormatText(LitoTranslate(kContext, german), args);
    meldungen.m_told.push_back(meldungen.m_stopMessage);
    ClearResults();
    return false;
}

// Every number and choice within its range of the module's table; a choice
// only where the member takes it (the slab's kind of tension, fixed point,
// bedding and load kind, the wall's cement, the soil of a yielding sub-base).
std::vector<std::string> CRissBem::RangeMessages() const {
    // The dimensions whose value of 0 or below the input check names ("muss
    // größer als 0 sein") where the member takes them; above 0 below their
    // least value (0.004 m, printed 0.00 m) they are the range's.
    const auto ruledAtZero = [](std::string_view key) {
        for (const char* k : {"PlattenDicke", "PlattenLaenge", "PlattenBreite", "WandDicke", "WandLaenge", "WandHoehe",
                              "deckung"})
            if (key == k) return true;
        return false;
    };
    std::vector<std::string> messages;
    for (const FieldRange& f : Declarations())
        if (f.kind == FieldRange::kIndex && !Takes(f.key)) continue;
        else if (const std::optional<double> value = StoredValue(f.key))
            if (!(*value <= 0.0 && ruledAtZero(f.key)))
                if (std::string message = FieldOutOfRange(f, LitoTranslate(kContext, f.label), *value);
                    !message.empty())
                    messages.push_back(std::move(message));
    return messages;
}

// The inputs a calculation cannot take, each named in its message: numbers
// that are not finite, dimensions that are not positive, bars that do not
// lie inside the member (BarsOutsideMessage), a crack width the
// limiting-diameter table does not cover, and choices outside their lists.
bool CRissBem::CheckInput(bool slab) {
    // Each value named as its row declares it.
    const auto name = [](const FieldRange* f) { return LitoTranslate(kContext, f->label); };
    // Every number the member takes.
    for (const FieldRange& f : Declarations())
        if (f.kind == FieldRange::kNumber && Takes(f.key) && !std::isfinite(*StoredValue(f.key)))
            return Stop("%s: der Wert ist keine endliche Zahl. Bitte ändern.", {name(&f)});

    // The member's dimensions and the bar axis.
    std::vector<CDouble RissEingabe::*> positive;
    if (slab) {
        positive = {&RissEingabe::PlattenDicke, &RissEingabe::PlattenLaenge};
        if (ein.bUnterBoden == 1) positive.push_back(&RissEingabe::PlattenBreite);
    } else {
        positive = {&RissEingabe::WandDicke, &RissEingabe::WandLaenge, &RissEingabe::WandHoehe};
    }
    positive.push_back(&RissEingabe::deckung);
    for (CDouble RissEingabe::*member : positive)
        if (!((ein.*member).GetValue() > 0))
            return Stop("%s muss größer als 0 sein. Bitte ändern.", {name(DeclarationOf(member))});

    if (const std::vector<std::string> outside = RangeMessages(); !outside.empty())
        return Stop("%s Bitte ändern.", {outside.front()});

    if (const std::string outside = BarsOutsideMessage(slab); !outside.empty())
        return Stop("%s Bitte ändern.", {outside});

    if (!IndexIn(ein.AnfKlasse, 5)) return Stop("Anforderungsklasse nicht vorhanden. Bitte ändern.");
    if (slab) {
        if (!IndexIn(ein.ZugArt, 3)) return Stop("Zugbeanspruchung nicht vorhanden. Bitte ändern.");
        if (!IndexIn(ein.LagerungID, 8)) return Stop("Auflagerung nicht vorhanden. Bitte ändern.");
        if (ein.bUnterBoden == 1 && !IndexIn(ein.UnterBodenID, 17))
            return Stop("Bodenart nicht vorhanden. Bitte ändern.");
    }
    return true;
}

std::string CRissBem::BarsOutsideMessage(bool slab) const {
    CDouble RissEingabe::*const thicknessMember = slab ? &RissEingabe::PlattenDicke : &RissEingabe::WandDicke;
    const double t = (ein.*thicknessMember).GetValue();  // m
    const double d1 = ein.deckung.GetValue();             // mm
    const int ds = BarDiameter_mm();                      // mm
    if (!(t > 0) || !std::isfinite(t) || !(d1 > 0) || !std::isfinite(d1) || ds <= 0) return {};
    const std::string dsText = RangeNumberText(ds / 2.0);
    // The near face: the bar's half diameter within d1.
    if (!(d1 > ds / 2.0))
        return FormatTextV(LitoTranslate(kContext, "Der Randabstand d1 = %s mm ist nicht größer als der halbe "
                                                   "Stabdurchmesser ds/2 = %s mm (Ø%d): die Stäbe lägen nicht im Beton."),
                           RangeNumberText(d1), dsText, ds);
    // The far face: both layers apart, or the one layer inside, in mm
    // summed before the metres are taken, so that the need prints whole.
    const bool bothFaces = !slab || ein.ZugArt == 0;
    const std::string label = LitoTranslate(kContext, DeclarationOf(thicknessMember)->label);
    if (bothFaces)
        return TooSmallForItsBars(label, t,
                                  FormatTextV(LitoTranslate(kContext, "2 × Randabstand d1 + Stabdurchmesser ds "
                                                                      "(2 × %s mm + Ø%d)"),
                                              RangeNumberText(d1), ds),
                                  (2 * d1 + ds) / 1000, "m");
    return TooSmallForItsBars(label, t,
                              FormatTextV(LitoTranslate(kContext, "Randabstand d1 + ds/2 (%s mm + %s mm)"),
                                          RangeNumberText(d1), dsText),
                              (d1 + ds / 2.0) / 1000, "m");
}

std::string CRissBem::MaterialMessage(bool slab) const {
    const std::string norm = LitoMaterialNorm(ein.Norm);
    if (norm.empty()) return {};
    std::vector<std::string> concretes, steels, bars;
    mateHandler.GetObjectNames("Beton", "Normalbeton", norm, concretes);
    mateHandler.GetObjectNames("Stahl", "Betonstahl", norm, steels);
    mateHandler.GetObjectNames("Bewehrung", "Betonstahl", "DIN 488", bars);
    // An empty list names the database and its damage.
    for (const auto& [list, category, subcategory, level] :
         {std::tuple{&concretes, "Beton", "Normalbeton", norm.c_str()},
          std::tuple{&steels, "Stahl", "Betonstahl", norm.c_str()},
          std::tuple{&bars, "Bewehrung", "Betonstahl", "DIN 488"}})
        if (std::string empty = EmptyMaterialListMessage(static_cast<int>(list->size()), category, subcategory, level);
            !empty.empty())
            return empty;
    // The databases as a whole, before any of their materials is taken.
    if (std::string damaged = MaterialDatabaseMessage(); !damaged.empty()) return damaged;
    // An index outside a list has a message of its own (LookupMaterials).
    if (!IndexIn(ein.BetonID, concretes.size()) || !IndexIn(ein.StahlID, steels.size()) ||
        !IndexIn(ein.DurchmesserID, bars.size()))
        return {};
    // Every value the calculation takes or the report shows is a positive
    // number of the code tables' range: a damaged database is never used.
    const std::string& concreteName = concretes[static_cast<std::size_t>(ein.BetonID)];
    // Each named with the database it was read from; then every other value
    // of the material outside its range in the code tables.
    const auto check = [](const CMateObj& object, const std::string& name,
                          std::initializer_list<const char*> needed) -> std::string {
        for (const char* key : needed)
            if (std::string bad = MaterialValueMessage(name, key, object.GetValue(key), MaterialSource(object));
                !bad.empty())
                return bad;
        return MaterialRangesMessage(object, name);
    };
    const CMateObj concrete = mateHandler.GetObject("Beton", "Normalbeton", norm, concreteName);
    if (std::string bad = check(concrete, concreteName, {"fck", "gamma", "fctm", "Ec0m"}); !bad.empty()) return bad;
    const std::string& steelName = steels[static_cast<std::size_t>(ein.StahlID)];
    const CMateObj steel = mateHandler.GetObject("Stahl", "Betonstahl", norm, steelName);
    if (std::string bad = check(steel, steelName, {"E", "fyk"}); !bad.empty()) return bad;
    const std::string& bar = bars[static_cast<std::size_t>(ein.DurchmesserID)];
    if (std::string bad = check(mateHandler.GetObject("Bewehrung", "Betonstahl", "DIN 488", bar), bar, {"As"});
        !bad.empty())
        return bad;
    if (slab && ein.bUnterBoden == 1 && IndexIn(ein.UnterBetonID, concretes.size())) {
        const std::string& name = concretes[static_cast<std::size_t>(ein.UnterBetonID)];
        if (std::string bad = check(mateHandler.GetObject("Beton", "Normalbeton", norm, name), name, {"Ec0m"});
            !bad.empty())
            return bad;
    }
    return {};
}

std::vector<std::string> CRissBem::MaterialIndexMessages(bool slab) const {
    std::vector<std::string> m;
    const std::string norm = LitoMaterialNorm(ein.Norm);
    if (norm.empty()) return m;
    std::vector<std::string> concretes, steels, bars;
    mateHandler.GetObjectNames("Beton", "Normalbeton", norm, concretes);
    mateHandler.GetObjectNames("Stahl", "Betonstahl", norm, steels);
    mateHandler.GetObjectNames("Bewehrung", "Betonstahl", "DIN 488", bars);
    const struct {
        bool taken;
        const char* what;
        int index;
        std::size_t count;
    } choices[] = {
        {true, "Der Beton \"BetonID\"", ein.BetonID, concretes.size()},
        {true, "Der Betonstahl \"BiegeStahlID\"", ein.StahlID, steels.size()},
        {true, "Die Mindestbetongüte \"AnfBetonID\"", ein.AnfBetonID, concretes.size()},
        {true, "Der Stabdurchmesser \"DurchmesserID\"", ein.DurchmesserID, bars.size()},
        {slab && ein.bUnterBoden == 1, "Der Unterbeton \"UnterBetonID\"", ein.UnterBetonID, concretes.size()},
    };
    // An empty list is the database's problem (MaterialMessage).
    for (const auto& c : choices)
        if (c.taken && c.count > 0 && !IndexIn(c.index, c.count))
            m.push_back(FormatTextV(LitoTranslate(kContext, "%s %d ist in der Liste der Norm nicht vorhanden (0 bis %d)."),
                                    LitoTranslate(kContext, c.what), c.index, static_cast<int>(c.count) - 1));
    return m;
}

// Concrete, steel and bar values of the code's lists (the lists the report
// shows), in kN and m; the blinding concrete's modulus in the same units as
// the slab's, since both enter one stiffness ratio.
bool CRissBem::LookupMaterials(bool slab, Materials& m) {
    const std::string norm = LitoMaterialNorm(ein.Norm);
    if (norm.empty()) return Stop("Bemessungsnorm nicht vorhanden. Bitte ändern.");
    if (const std::string bad = MaterialMessage(slab); !bad.empty()) return Stop("%s", {bad});
    std::vector<std::string> concretes, steels, bars;
    mateHandler.GetObjectNames("Beton", "Normalbeton", norm, concretes);
    if (!IndexIn(ein.BetonID, concretes.size())) return Stop("Betonauswahl nicht vorhanden. Bitte ändern.");
    if (!IndexIn(ein.AnfBetonID, concretes.size())) return Stop("Mindestbetongüte nicht vorhanden. Bitte ändern.");
    if (slab && ein.bUnterBoden == 1) {
        if (!IndexIn(ein.UnterBetonID, concretes.size()))
            return Stop("Betonauswahl Unterboden nicht vorhanden. Bitte ändern.");
        const CMateObj blinding =
            mateHandler.GetObject("Beton", "Normalbeton", norm, concretes[static_cast<std::size_t>(ein.UnterBetonID)]);
        m.EcU = ToNumber(blinding.GetValue("Ec0m")) * 1000;
    }
    mateHandler.GetObjectNames("Stahl", "Betonstahl", norm, steels);
    if (!IndexIn(ein.StahlID, steels.size())) return Stop("Betonstahl nicht vorhanden. Bitte ändern.");

    const CMateObj concrete =
        mateHandler.GetObject("Beton", "Normalbeton", norm, concretes[static_cast<std::size_t>(ein.BetonID)]);
    const CMateObj steel =
        mateHandler.GetObject("Stahl", "Betonstahl", norm, steels[static_cast<std::size_t>(ein.StahlID)]);
    m.gamma = ToNumber(concrete.GetValue("gamma"));
    m.fctm = ToNumber(concrete.GetValue("fctm")) * 1000;
    m.Ec = ToNumber(concrete.GetValue("Ec0m")) * 1000;
    m.Es = ToNumber(steel.GetValue("E")) * 1000;
    m.fyk = ToNumber(steel.GetValue("fyk")) * 1000;

    mateHandler.GetObjectNames("Bewehrung", "Betonstahl", "DIN 488", bars);
    if (!IndexIn(ein.DurchmesserID, bars.size())) return Stop("Durchmesser nicht vorhanden. Bitte ändern.");
    const std::string& bar = bars[static_cast<std::size_t>(ein.DurchmesserID)];
    m.ds = std::atoi(bar.c_str()) / 1000.0;
    m.AsBar = ToNumber(mateHandler.GetObject("Bewehrung", "Betonstahl", "DIN 488", bar).GetValue("As"));
    // A bar without a diameter or an area cannot be laid.
    if (!(m.ds > 0) || !(m.AsBar > 0)) return Stop("Durchmesser nicht vorhanden. Bitte ändern.");
    return true;
}

CRissBem::TensionZone CRissBem::EffectiveTensionZone(bool central, bool friction, double h, double d1,
                                                     DesignCode norm) {
    using namespace riss_tables;
    TensionZone z;
    if (CrackSpacingRuleOf(norm) == CrackSpacingRule::En1992_1_1) {
        // EN 1992-1-1 7.3.2 (3), 7.3.4 (2), Figure 7.1: h_c,ef = min(2.5 (h -
        // d), (h - x)/3, h/2); a member in tension has no (h - x)/3 (Figure
        // 7.1 d).
        z.ratio = h / d1;
        z.factor = 2.5;
        z.cap = central ? h / 2 : std::min((h - 0.6 * (h - d1)) / 3, h / 2);
        z.heff = z.factor * d1;
        z.depth = std::min(z.heff, z.cap);
        return z;
    }
    if (central) {
        z.ratio = h / d1;
        z.factor = Interpolate(kEffectiveRatio, kThicknessRatioCentral, 3, z.ratio);
        z.cap = h / 2;
    } else {
        z.ratio = friction ? h / d1 : 0.5 * h / d1;
        z.factor = Interpolate(kEffectiveRatio, kThicknessRatioBending, 3, z.ratio);
        z.cap = 0.5 * (h - 0.6 * (h - d1));
    }
    z.heff = z.factor * d1;
    z.depth = std::min(z.heff, z.cap);
    return z;
}

double CRissBem::HeatReduction(double d) { return Interpolate(riss_tables::kRt, riss_tables::kRtThickness, 5, d); }

double CRissBem::PeakAge_days(double d, int zementId) {
    using namespace riss_tables;
    const int cement = zementId >= 1 && zementId <= 3 ? zementId : 0;
    return d >= 1.0 ? 0.8 * d + 1 : Interpolate(kPeakHours[cement], kWallThickness, 4, d) / 24;
}

double CRissBem::ModulusFactor(double age_h) {
    return Interpolate(riss_tables::kModulusFactor, riss_tables::kAge_h, 7, age_h);
}

double CRissBem::ConcreteUnitWeight_kNm3() const { return ConcreteUnitWeight_kNm3(ein); }

double CRissBem::ConcreteUnitWeight_kNm3(const RissEingabe& in) {
    const std::string norm = LitoMaterialNorm(in.Norm);
    if (norm.empty()) return 0;
    std::vector<std::string> concretes;
    mateHandler.GetObjectNames("Beton", "Normalbeton", norm, concretes);
    if (!IndexIn(in.BetonID, concretes.size())) return 0;
    return ToNumber(mateHandler.GetObject("Beton", "Normalbeton", norm, concretes[static_cast<std::size_t>(in.BetonID)])
                        .GetValue("gamma"));
}

double CRissBem::ThicknessFactor(double h, DesignCode norm) {
    // EN 1992-1-1 7.3.2 (2), recommended values: 1.0 for h <= 300 mm, 0.65 for h >= 800 mm.
    if (CrackSpacingRuleOf(norm) == CrackSpacingRule::En1992_1_1) return h < 0.3 ? 1.0 : h > 0.8 ? 0.65 : 1.0 - 0.7 * (h - 0.3);
    // DIN 1045-1 11.2.2 (5): 0.8 for h <= 300 mm, 0.5 for h >= 800 mm.
    return h < 0.3 ? 0.8 : h > 0.8 ? 0.5 : 0.8 - 0.6 * (h - 0.3);
}

double CRissBem::StressDistributionFactor(int zugArt) { return zugArt == 0 ? 1.0 : 0.4; }

double CRissBem::MinimumRestraintForce(double kc, double k, double fcteff, double h) { return kc * k * fcteff * h / 2; }

double CRissBem::BendingShare(double M, double F, double h, double d1) {
    return (std::fabs(M) - (h / 2 - d1) * F) / (h - d1);
}

bool CRissBem::SlabHasFriction() const { return SlabHasFriction(ein, erg); }

bool CRissBem::SlabHasFriction(const RissEingabe& in, const RissErgebnis& erg) {
    return std::fabs(erg.Fnue * (in.ZugArt == 0 ? 2 : 1)) >= 0.001;
}

double CRissBem::SlabRestraintForce() const {
    return ein.bUnterBoden == 1 && erg.Fnue > erg.Funter ? erg.Funter : erg.Fnue;
}

double CRissBem::BarSpacing(double erfAs_cm2, double AsBar_cm2) {
    if (!(erfAs_cm2 > 0) || !(AsBar_cm2 > 0)) return 0;
    // The bar count per metre is taken in single precision.
    const float bars = static_cast<float>(erfAs_cm2 / AsBar_cm2);
    return std::trunc(200.0 / static_cast<double>(bars)) * 0.5;
}

// Bars, steel stress, limiting diameter, crack spacing and crack width, the
// same for slab and wall (DIN 1045-1 11.2.4, Gl. (135) to (137)).
bool CRissBem::FinalSteps(const FinalInput& in) {
    using namespace riss_tables;
    if (std::isnan(erg.erfAs) || std::isinf(erg.erfAs)) return CheckResultsFinite();
    if (!(erg.erfAs > 0)) {
        // No tension to carry: no bars, no stress, no crack.
        erg.erfAs = 0;
        return true;
    }
    const float bars = static_cast<float>(erg.erfAs / in.AsBar);  // per metre
    if (bars > 200.0f)
        return Stop("Je Meter wären %.1lf Stäbe erforderlich, mehr als 200. Bitte einen größeren Durchmesser wählen.",
                    {static_cast<double>(bars)});
    erg.AsAbst = BarSpacing(erg.erfAs, in.AsBar);
    erg.vorhAs = in.AsBar * 100 / erg.AsAbst;
    // The bars must fit at that spacing (EN 1992-1-1 8.2 (2)); the diameter is
    // the person's choice, so a bar too thick or too thin for it fails the
    // check instead of being changed here.
    const double ds_mm = in.ds * 1000;
    erg.aLicht = erg.AsAbst * 10 - ds_mm;
    erg.aLichtMin = MinClearSpacing_mm(ds_mm);
    erg.vorhSigmaS = in.Fs * 10 / erg.vorhAs;

    if (in.rule == CrackSpacingRule::En1992_1_1) {
        // The crack width is calculated directly (EN 1992-1-1 7.3.4): no
        // limiting diameter of a table.
        erg.dsStern = 0;
    } else if (erg.vorhSigmaS > 450) {
        // Beyond the table: no limiting diameter.
        erg.dsStern = 0;
        meldungen.m_told.push_back(FormatTextV(LitoTranslate(kContext,
                                                             "Die Stahlspannung σs = %.1lf N/mm² liegt über 450 N/mm². "
                                                             "Der Grenzdurchmesser ds* ist dafür nicht bestimmt."),
                                               erg.vorhSigmaS));
    } else {
        int row = 0;  // the lower row of the band holding wk
        while (row < 3 && in.wk_mm > kCrackWidths[row + 1]) ++row;
        const double a = Interpolate(kLimitDiameter[row], kSteelStress, 8, erg.vorhSigmaS);
        const double b = Interpolate(kLimitDiameter[row + 1], kSteelStress, 8, erg.vorhSigmaS);
        erg.dsStern = a + (b - a) * (in.wk_mm - kCrackWidths[row]) / (kCrackWidths[row + 1] - kCrackWidths[row]);
    }

    const double rho = erg.vorhAs * 0.0001 / in.Act;
    const double alphaE = in.Es / in.EcAlpha;
    // Mean strain difference, never below 0.6 sigma_s/E_s whatever kt (DIN
    // 1045-1 Gl. (137), EN 1992-1-1 (7.9)): kt lowers only the formula.
    erg.vorhDeltaEps = (erg.vorhSigmaS * 1000 - in.kt * in.fcteff / rho * (1 + alphaE * rho)) / in.Es;
    erg.zulDeltaEps = kStrainBoundFactor * 1000 * erg.vorhSigmaS / in.Es;
    erg.vorhDeltaEps = std::max(erg.vorhDeltaEps, erg.zulDeltaEps);
    erg.kt = in.kt;
    if (in.rule == CrackSpacingRule::En1992_1_1) {
        // EN 1992-1-1 (7.11), with the bars at most 5 (c + d_s/2) apart; it
        // knows no bound by the stress.
        erg.vorhRissAbst = EnCrackSpacing_mm(in.c * 1000, in.k2, ds_mm, rho);
        erg.zulRissAbst = erg.vorhRissAbst;
    } else {
        // Crack spacing (DIN 1045-1 Gl. (136)), bounded by the one the stress allows.
        erg.zulRissAbst = erg.vorhSigmaS * 1e6 * in.ds / (3.6 * in.fcteff);
        erg.vorhRissAbst = std::min(in.ds * 1000 / (3.6 * rho), erg.zulRissAbst);
    }
    erg.vorhRiss = erg.vorhDeltaEps * erg.vorhRissAbst;
    return true;
}

CRissBem::CrackSpacingRule CRissBem::CrackSpacingRuleOf(DesignCode norm) {
    return IsEc2Recommended(norm) ? CrackSpacingRule::En1992_1_1 : CrackSpacingRule::Din1045_1;
}

double CRissBem::EnStrainDistributionFactor(bool pureTension) { return pureTension ? 1.0 : 0.5; }

double CRissBem::EnCrackSpacing_mm(double c_mm, double k2, double ds_mm, double rho) {
    return kEnK3 * c_mm + kEnK1 * k2 * kEnK4 * ds_mm / rho;
}

double CRissBem::EnMaxBarSpacing_mm(double c_mm, double ds_mm) { return 5 * (c_mm + ds_mm / 2); }

double CRissBem::EnRequiredArea(const EnDesign& in) {
    if (!(in.Fs > 0)) return 0;
    // With u = 1/A_s: s_r,max = a + b u (a = k3 c, b = k1 k2 k4 d_s A_ct,eff),
    // sigma_s = Fs u, and the strain difference either 0.6 Fs u/E_s or
    // (Fs - kt f_ct,eff A_ct,eff) u/E_s - kt f_ct,eff/E_c (alpha_e = E_s/E_c).
    // Each (a + b u) eps(u) <= w is A u² + B u + C <= 0 with A > 0 and C < 0:
    // u at most its positive root, -2C/(B + sqrt(B² - 4AC)).
    const double a = kEnK3 * in.c;
    const double b = kEnK1 * in.k2 * kEnK4 * in.ds * in.Act;
    const auto largestU = [](double A, double B, double C) { return -2 * C / (B + std::sqrt(B * B - 4 * A * C)); };
    const double bound = kStrainBoundFactor * in.Fs / in.Es;
    double area = 1 / largestU(bound * b, bound * a, -in.w);
    const double P = (in.Fs - in.kt * in.fcteff * in.Act) / in.Es;
    if (P > 0) {
        const double q = in.kt * in.fcteff / in.EcAlpha;
        area = std::max(area, 1 / largestU(b * P, a * P - b * q, -(a * q + in.w)));
    }
    return area;
}

double CRissBem::EnDesignArea(const EnDesign& in, double AsBar_cm2) {
    const double crack = EnRequiredArea(in);
    if (!(crack > 0)) return 0;
    // The bars at most 5 (c + d_s/2) apart, so that (7.11) holds for them.
    const double spacing_m = EnMaxBarSpacing_mm(in.c * 1000, in.ds * 1000) / 1000;
    return std::max(crack, AsBar_cm2 * 1e-4 / spacing_m);
}

const char* CRissBem::BarSpacingClause(DesignCode norm) {
    return IsEc2(norm) ? "EN 1992-1-1 8.2 (2)" : "DIN 1045-1 12.2";
}

double CRissBem::MinClearSpacing_mm(double ds_mm) { return std::max({ds_mm, kMaxAggregate_mm + 5, 20.0}); }

bool CRissBem::ReinforcementSuffices() const { return ReinforcementSuffices(erg); }

bool CRissBem::CrackWidthHolds() const { return CrackWidthHolds(ein, erg); }

bool CRissBem::BarsFit() const { return BarsFit(erg); }

bool CRissBem::ReinforcementSuffices(const RissErgebnis& erg) {
    return !(erg.erfAs > 0) || erg.erfAs <= erg.vorhAs + 0.005;
}

bool CRissBem::CrackWidthHolds(const RissEingabe& in, const RissErgebnis& erg) {
    return !(erg.erfAs > 0) || erg.vorhRiss <= in.zulwk.GetValue() + 1e-9;
}

bool CRissBem::BarsFit(const RissErgebnis& erg) { return !(erg.erfAs > 0) || erg.aLicht >= erg.aLichtMin; }

std::vector<std::string> CRissBem::UnsatisfiedChecks() const {
    std::vector<std::string> checks;
    auto add = [&checks](const char* german, const std::vector<FormatArg>& args) {
        checks.push_back(FormatText(LitoTranslate(kContext, german), args));
    };
    if (!ReinforcementSuffices())
        add("Bewehrung: erf. As = %.2lf cm²/m > vorh. As = %.2lf cm²/m", {erg.erfAs, erg.vorhAs});
    if (!CrackWidthHolds())
        add("Rissbreite: wk,rechn. = %.2lf mm > wk,zul. = %.2lf mm", {erg.vorhRiss, ein.zulwk.GetValue()});
    if (!BarsFit())
        add("Stababstand: Ø%d in s = %.1lf cm, lichter Abstand a = %.0lf mm < min a = %.0lf mm "
            "(%s): der gewählte Durchmesser passt nicht in den erforderlichen Abstand, "
            "ein größerer ist zu wählen",
            {static_cast<long long>(BarDiameter_mm()), erg.AsAbst, erg.aLicht, erg.aLichtMin,
             std::string(BarSpacingClause(ein.Norm))});
    return checks;
}

bool CRissBem::CheckResultsFinite() {
    for (const auto& [name, value] : ResultNumbers())
        if (!std::isfinite(value))
            return Stop("Die Eingaben ergeben für %s keinen endlichen Wert. Bitte Eingaben prüfen.", {name});
    return true;
}
