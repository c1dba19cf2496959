/*
 * Holds a constant table of design codes, each with its load categories, partial factors,
 * combination rules and notes, and offers lookups into it. One builder per code fills a GammaSets,
 * which MakeGammas flattens into entries keyed by kind and index, while a separate function lists
 * the checks; both sides use the same kGamma index constants, so a check and its factors belong
 * together through that index alone. The table is built on the first call of Codes(), and FindCode
 * and FindGamma return pointers into existing entries. CategoryPsi settles the ψ values that
 * depend on user variables.
 */
#include "vemdal/Codes.h"

namespace vemdal {

namespace {

// --- partial factors ------------------------------------------------------------

// One set of partial factors: permanent favourable and unfavourable, variable
// unfavourable (favourable variable actions are left out: 0).
struct Set {
    double gInf, gSup, q;
    const char* source;
};

// Builders start from `GammaSets g{}`, so a member they forget keeps factors of 0 and a null
// source, and MakeGammas passes it on without notice. A new builder therefore has to assign each
// member.
struct GammaSets {
    Set persistent, accidental, serviceability;
    // Position i becomes index kGammaEquilibrium1 + i, and likewise for structure, so the array
    // order is the order of the situations.
    Set equilibrium[3];  // situations 1, 2, 3
    Set structure[3];
    Set ground, fire, earthquake;
    double gammaA;
    const char* gammaASource;
};

// Writes two entries per set and index, one for permanent and one for variable actions, and a last
// one for the accidental action. FindGamma later searches this list by kind and index.
std::vector<Gamma> MakeGammas(const GammaSets& s) {
    std::vector<Gamma> out;
    auto add = [&out](int index, const Set& set) {
        out.push_back({kGammaPermanent, index, set.gInf, set.gSup, set.source});
        // The favourable factor is fixed at 0.0, so a variable action that helps drops out instead
        // of being reduced.
        out.push_back({kGammaVariable, index, 0.0, set.q, set.source});
    };
    add(kGammaPersistent, s.persistent);
    add(kGammaAccidentalSituation, s.accidental);
    // All serviceability combinations share one set. The loop needs their index constants to be
    // consecutive; an index moved out of this range would end up without factors.
    for (int i = kGammaQuasiPermanent; i <= kGammaCharacteristic; ++i) add(i, s.serviceability);
    // Adding i to the first constant works only while the three equilibrium indices follow one
    // another; the structure indices below need the same.
    for (int i = 0; i < 3; ++i) add(kGammaEquilibrium1 + i, s.equilibrium[i]);
    for (int i = 0; i < 3; ++i) add(kGammaStructure1 + i, s.structure[i]);
    add(kGammaGround, s.ground);
    add(kGammaFire, s.fire);
    add(kGammaEarthquake, s.earthquake);
    // The accidental action has one factor for both directions and is stored for the accidental
    // situation only, so looking it up under another index finds nothing.
    out.push_back({kGammaAccidental, kGammaAccidentalSituation, s.gammaA, s.gammaA, s.gammaASource});
    return out;
}

// --- checks ---------------------------------------------------------------------

// Sources of the rules of one code, in the order of the checks below.
struct RuleSources {
    // These members are filled by position and share one type. Two swapped strings would still
    // compile and would attach the wrong clause to a check, so new members and initialisers must
    // keep the same order.
    const char* persistent;
    const char* accidental;
    const char* quasiPermanent;
    const char* frequent;
    const char* infrequent;
    const char* characteristic;
    const char* equilibrium;
    const char* structure;
    const char* ground;
    const char* fire;
    const char* earthquake;
};

// The rule texts are not evaluated here. The factors a check asks for are in its Psi fields and
// flags, so a change to one side has to be carried over to the other.
const char kRuleBasic[] = "Σ γG,j·Gk,j + γQ,1·Qk,1 + Σ γQ,i·ψ0,i·Qk,i";
const char kRuleAccidental[] = "Σ γGA,j·Gk,j + Ad + ψ1,1·Qk,1 + Σ ψ2,i·Qk,i";
const char kRuleQuasiPermanent[] = "Σ Gk,j + Σ ψ2,i·Qk,i";
const char kRuleFrequent[] = "Σ Gk,j + ψ1,1·Qk,1 + Σ ψ2,i·Qk,i";
const char kRuleInfrequent[] = "Σ Gk,j + ψ1,infq,1·Qk,1 + Σ ψ1,i·Qk,i, ψ1,infq = ψ0";
const char kRuleCharacteristic[] = "Σ Gk,j + Qk,1 + Σ ψ0,i·Qk,i";
const char kRuleEquilibrium[] = "Σ γG,dst/stb·Gk,j + γQ,dst·Qk,1 + Σ γQ,dst·ψ0,i·Qk,i";
const char kRuleFireLeadingPsi1[] = "Σ Gk,j + Ad,fi + ψ1,1·Qk,1 + Σ ψ2,i·Qk,i";
const char kRuleFireAllPsi2[] = "Σ Gk,j + Ad,fi + Σ ψ2,i·Qk,i";
const char kRuleEarthquake[] = "Σ Gk,j + AEd + Σ ψ2,i·Qk,i";

// The checks of EN 1990 and DIN 1055-100; `situations` names situations 1 … 3.
struct SituationNames {
    const char* equilibrium[3];
    const char* structure[3];
    const char* ground;
};

// Leading action with factor 1, accompanying ones with ψ0. The first flag is true where the rule
// text puts γQ on the accompanying actions too. With G = 100, Q1 = 40, Q2 = 20 and ψ0 = 0.7 the
// text gives 1.35·100 + 1.5·40 + 1.5·0.7·20 = 216.
Check Basic(const char* kind, const char* title, int gammaIndex, const char* rule, const char* source) {
    return {kind, title, gammaIndex, Psi::One, Psi::Psi0, true, false, rule, source};
}

// Gives 16 checks with both options on, and one less for each option switched off. The options
// drop only the check: the factors for its index come from MakeGammas and are in the code's list
// regardless.
std::vector<Check> StandardChecks(const RuleSources& src, const SituationNames& n, bool withInfrequent,
                                  bool withGround) {
    std::vector<Check> c;
    c.push_back(
        Basic("Ed", "ständige und vorübergehende Bemessungssituation", kGammaPersistent, kRuleBasic, src.persistent));
    // ψ1 for the leading action and ψ2 for the rest. The second flag is true only for the "Ed,A"
    // checks, whose rule text contains the accidental action.
    c.push_back({"Ed,A", "außergewöhnliche Bemessungssituation", kGammaAccidentalSituation, Psi::Psi1, Psi::Psi2, false,
                 true, kRuleAccidental, src.accidental});
    c.push_back({"Ed,perm", "quasi-ständige Kombination", kGammaQuasiPermanent, Psi::Psi2, Psi::Psi2, false, false,
                 kRuleQuasiPermanent, src.quasiPermanent});
    c.push_back({"Ed,frequ", "häufige Kombination", kGammaFrequent, Psi::Psi1, Psi::Psi2, false, false, kRuleFrequent,
                 src.frequent});
    // The leading action takes Psi0 here because ψ1,infq is set equal to ψ0; the accompanying ones
    // take ψ1 rather than ψ2.
    if (withInfrequent)
        c.push_back({"Ed,inf r", "nicht häufige Kombination", kGammaInfrequent, Psi::Psi0, Psi::Psi1, false, false,
                     kRuleInfrequent, src.infrequent});
    c.push_back({"Ed,rare", "seltene (charakteristische) Kombination", kGammaCharacteristic, Psi::One, Psi::Psi0, false,
                 false, kRuleCharacteristic, src.characteristic});
    static const char* const kEquKinds[] = {"Ed,EQU,1", "Ed,EQU,2", "Ed,EQU,3"};
    static const char* const kStrKinds[] = {"Ed,STR/GEO,1", "Ed,STR/GEO,2", "Ed,STR/GEO,3"};
    // Kind, title and factor index advance together: i = 1 pairs "Ed,EQU,2" with n.equilibrium[1]
    // and the factors at kGammaEquilibrium1 + 1.
    for (int i = 0; i < 3; ++i)
        c.push_back(Basic(kEquKinds[i], n.equilibrium[i], kGammaEquilibrium1 + i, kRuleEquilibrium, src.equilibrium));
    for (int i = 0; i < 3; ++i)
        c.push_back(Basic(kStrKinds[i], n.structure[i], kGammaStructure1 + i, kRuleBasic, src.structure));
    if (withGround) c.push_back(Basic("Ed,GEO", n.ground, kGammaGround, kRuleBasic, src.ground));
    // The two fire checks share the kind "Ed,fi" and the factor index and differ only in the ψ of
    // the leading action. The kind is therefore not a unique key within a code.
    c.push_back({"Ed,fi", "Brand, Leiteinwirkung mit ψ1,1", kGammaFire, Psi::Psi1, Psi::Psi2, false, false,
                 kRuleFireLeadingPsi1, src.fire});
    c.push_back({"Ed,fi", "Brand, alle veränderlichen Einwirkungen mit ψ2", kGammaFire, Psi::Psi2, Psi::Psi2, false,
                 false, kRuleFireAllPsi2, src.fire});
    c.push_back(
        {"Ed,AE", "Erdbeben", kGammaEarthquake, Psi::Psi2, Psi::Psi2, false, false, kRuleEarthquake, src.earthquake});
    return c;
}

// SIA 260: accompanying actions enter with ψ0 alone, the accidental and fire
// situations take ψ2 for every variable action.
std::vector<Check> SiaChecks() {
    const char* src = "SIA 260:2003, 4.4.3";
    const char* srcSls = "SIA 260:2003, 4.4.4";
    // With the numbers G = 100, Q1 = 40, Q2 = 20 and ψ0 = 0.7 this rule gives 1.35·100 + 1.5·40 +
    // 0.7·20 = 209, because γQ stays off the accompanying action.
    const char* kRuleSia = "γG·Gk + γQ,1·Qk,1 + Σ ψ0,i·Qk,i";
    const char* kRuleSiaA = "Gk + Ad + Σ ψ2,i·Qk,i";
    // Like Basic but with the first flag false, which is what keeps γQ away from the accompanying
    // actions. It also serves the stability, structure and ground checks below, so they all follow
    // the same rule and differ only in their factors.
    auto sia = [&](const char* kind, const char* title, int gammaIndex) {
        return Check{kind, title, gammaIndex, Psi::One, Psi::Psi0, false, false, kRuleSia, src};
    };
    std::vector<Check> c;
    c.push_back(sia("Ed", "ständige und vorübergehende Bemessungssituation (Typ 2)", kGammaPersistent));
    c.push_back({"Ed,A", "aussergewöhnliche Bemessungssituation", kGammaAccidentalSituation, Psi::Psi2, Psi::Psi2,
                 false, true, kRuleSiaA, src});
    c.push_back({"Ed,perm", "quasi-ständige Kombination", kGammaQuasiPermanent, Psi::Psi2, Psi::Psi2, false, false,
                 kRuleQuasiPermanent, srcSls});
    c.push_back(
        {"Ed,frequ", "häufige Kombination", kGammaFrequent, Psi::Psi1, Psi::Psi2, false, false, kRuleFrequent, srcSls});
    c.push_back({"Ed,rare", "seltene Kombination", kGammaCharacteristic, Psi::One, Psi::Psi0, false, false,
                 kRuleCharacteristic, srcSls});
    c.push_back(sia("Ed,EQU,1", "Gesamtstabilität (Typ 1), ständig", kGammaEquilibrium1));
    c.push_back(sia("Ed,EQU,2", "Gesamtstabilität (Typ 1), vorübergehend", kGammaEquilibrium1 + 1));
    // The factor of 1.0 named in the title is not set here; it comes from equilibrium[2] in
    // Sia260(), so title and factors have to change together.
    c.push_back(sia("Ed,EQU,3", "Gesamtstabilität, aussergewöhnlich (γ = 1,0)", kGammaEquilibrium1 + 2));
    c.push_back(sia("Ed,STR/GEO,1", "Tragwerkswiderstand (Typ 2), ständig", kGammaStructure1));
    c.push_back(sia("Ed,STR/GEO,2", "Tragwerkswiderstand (Typ 2), vorübergehend", kGammaStructure1 + 1));
    c.push_back(sia("Ed,STR/GEO,3", "Tragwerkswiderstand, aussergewöhnlich (γ = 1,0)", kGammaStructure1 + 2));
    c.push_back(sia("Ed,GEO", "Baugrund (Typ 3)", kGammaGround));
    c.push_back(
        {"Ed,fi", "Brand (aussergewöhnlich)", kGammaFire, Psi::Psi2, Psi::Psi2, false, false, kRuleFireAllPsi2, src});
    // Equal to the entry before it, since the SIA rule gives ψ2 to the leading action as well. The
    // list thus has two "Ed,fi" checks, as the other codes do.
    c.push_back(
        {"Ed,fi", "Brand (aussergewöhnlich)", kGammaFire, Psi::Psi2, Psi::Psi2, false, false, kRuleFireAllPsi2, src});
    c.push_back({"Ed,AE", "Erdbeben", kGammaEarthquake, Psi::Psi2, Psi::Psi2, false, false, kRuleEarthquake, src});
    return c;
}

// DIN 18800-1: its one rule, with the factors of each situation.
std::vector<Check> Din18800Checks() {
    // One leading and ψ0 combination serves all six checks. The single category of this code
    // stores 0.9 as its ψ0, which is how the 0.9 of the rule text gets into the data.
    const char* src = "DIN 18800-1:1990-11, 7.2";
    // By this text a single Q of 20 counts as 1.5·20 = 30, while 10 and 20 acting together count
    // as 1.5·0.9·(10 + 20) = 40.5: with several actions the largest one is reduced as well.
    const char* rule = "γF·G + γF·Q (eine veränderliche Einwirkung) bzw. γF·G + Σ γF·0,9·Qi (mehrere)";
    const char* ruleA = "γF·G + FA + Q bzw. Σ 0,9·Qi, γF = 1,0";
    return {
        {"Ed", "Grundkombination", kGammaPersistent, Psi::One, Psi::Psi0, true, false, rule, src},
        {"Ed,A", "außergewöhnliche Kombination", kGammaAccidentalSituation, Psi::One, Psi::Psi0, true, true, ruleA,
         src},
        {"Ed,rare", "Gebrauchstauglichkeit (γF = 1,0)", kGammaCharacteristic, Psi::One, Psi::Psi0, true, false, rule,
         src},
        {"Ed,fi", "Brand (γF = 1,0)", kGammaFire, Psi::One, Psi::Psi0, true, false, rule, src},
        {"Ed,fi", "Brand (γF = 1,0)", kGammaFire, Psi::One, Psi::Psi0, true, false, rule, src},
        {"Ed,AE", "Erdbeben (γF = 1,0)", kGammaEarthquake, Psi::One, Psi::Psi0, true, false, rule, src},
    };
}

// --- categories -----------------------------------------------------------------

// The category list of DIN 1055-100 and, with their own values, of the German
// and French annexes: snow below 1000 m at 6, wind at 7, snow above at 8.
std::vector<Category> DinStyleCategories(const char* src, double windPsi1, const char* openSrc) {
    // Each row holds ψ0, ψ1 and ψ2 in this order. The codes differ only in ψ1 for wind, 0.5 or
    // 0.2, and in the source of the last two rows, which is passed separately because the French
    // annex has no values for them. Positions count from 0, so new categories belong at the end.
    return {
        {"Kategorie A, B: Wohn- und Aufenthaltsräume, Büros", 0.7, 0.5, 0.3, src},
        {"Kategorie C, D: Versammlungs- und Verkaufsräume", 0.7, 0.7, 0.6, src},
        {"Kategorie E: Lagerräume", 1.0, 0.9, 0.8, src},
        {"Kategorie F: Verkehrsflächen, Fahrzeuglast ≤ 30 kN", 0.7, 0.7, 0.6, src},
        {"Kategorie G: Verkehrsflächen, Fahrzeuglast 30 kN bis 160 kN", 0.7, 0.5, 0.3, src},
        {"Kategorie H: Dächer", 0.0, 0.0, 0.0, src},
        {"Schnee- und Eislasten, Orte bis NN + 1000 m", 0.5, 0.2, 0.0, src},
        {"Windlasten", 0.6, windPsi1, 0.0, src},
        {"Schnee- und Eislasten, Orte über NN + 1000 m", 0.7, 0.5, 0.2, src},
        {"Temperatureinwirkungen (nicht Brand)", 0.6, 0.5, 0.0, src},
        {"Baugrundsetzungen", 1.0, 1.0, 1.0, openSrc},
        {"Sonstige Einwirkungen", 0.8, 0.7, 0.5, openSrc},
    };
}

// The ψ2 of 1.0 stored here is not what CategoryPsi returns: PsiRule::Crane makes it take ψ2 from
// the variables instead.
Category Crane(const char* src) { return {"Kranlasten", 1.0, 0.9, 1.0, src, PsiRule::Crane}; }

// Splits A/B and C/D into separate rows and adds a Nordic snow row, so positions differ from the
// DIN style list: wind is at 11 here and at 7 there. A category position is meaningful only
// together with its code.
std::vector<Category> EcCategories() {
    const char* src = "EN 1990 Tab. A1.1";
    const char* na = "EN 1990 ohne Wert; DIN EN 1990/NA Tab. NA.A.1.1";
    return {
        {"Kategorie A: Wohnflächen", 0.7, 0.5, 0.3, src},
        {"Kategorie B: Büroflächen", 0.7, 0.5, 0.3, src},
        {"Kategorie C: Versammlungsflächen", 0.7, 0.7, 0.6, src},
        {"Kategorie D: Verkaufsflächen", 0.7, 0.7, 0.6, src},
        {"Kategorie E: Lagerflächen", 1.0, 0.9, 0.8, src},
        {"Kategorie F: Verkehrsflächen, Fahrzeuglast ≤ 30 kN", 0.7, 0.7, 0.6, src},
        {"Kategorie G: Verkehrsflächen, Fahrzeuglast 30 kN bis 160 kN", 0.7, 0.5, 0.3, src},
        {"Kategorie H: Dächer", 0.0, 0.0, 0.0, src},
        {"Schnee, Orte bis NN + 1000 m", 0.5, 0.2, 0.0, src},
        {"Schnee, Finnland, Island, Norwegen, Schweden", 0.7, 0.5, 0.2, src},
        {"Schnee, Orte über NN + 1000 m", 0.7, 0.5, 0.2, src},
        {"Wind", 0.6, 0.2, 0.0, src},
        {"Temperatur (nicht Brand)", 0.6, 0.5, 0.0, src},
        Crane("EN 1991-3 Tab. A.2"),
        {"Maschinenlasten", 0.8, 0.7, 0.5, "EN 1990 ohne Wert; wie Sonstige Einwirkungen"},
        {"Baugrundsetzungen", 1.0, 1.0, 1.0, na},
        {"Sonstige Einwirkungen", 0.8, 0.7, 0.5, na},
    };
}

std::vector<Category> SiaCategories() {
    const char* src = "SIA 260:2003 Tab. 2, Kategorien nach SIA 261";
    // One snow category covers both altitude ranges. The first three values apply up to 1000 m,
    // the last three above it, and CategoryPsi chooses between them.
    Category snow{"Schnee", 0.6, 0.2, 0.0, "SIA 260:2003 Tab. 2", PsiRule::SnowByAltitude, 0.6, 0.5, 0.2};
    return {
        {"Kategorie A, B: Wohn- und Büroflächen", 0.7, 0.5, 0.3, src},
        {"Kategorie C, D: Versammlungs- und Verkaufsflächen", 0.7, 0.7, 0.6, src},
        {"Kategorie E: Lagerflächen", 1.0, 0.9, 0.8, src},
        {"Kategorie F: Fahrzeuge bis 3,5 t", 0.7, 0.7, 0.6, src},
        {"Kategorie G: Fahrzeuge 3,5 t bis 16 t", 0.7, 0.5, 0.3, src},
        {"Kategorie H: nicht zugängliche Dächer", 0.0, 0.0, 0.0, src},
        snow,
        {"Wind", 0.6, 0.5, 0.0, "SIA 260:2003 Tab. 2"},
        {"Temperatur", 0.6, 0.5, 0.0, "SIA 260:2003 Tab. 2"},
    };
}

// --- the codes ------------------------------------------------------------------

const Set kOne{1.0, 1.0, 1.0, ""};

// Takes the set by value, so the shared kOne stays unchanged and each use carries its own clause.
Set With(Set s, const char* source) {
    s.source = source;
    return s;
}

// DIN 1054:2005-01 Tab. 2: GZ 1A and GZ 1B in the load cases LF 1, 2, 3; GZ 1C in LF 1.
void Din1054Of2005(GammaSets& g) {
    // Fills only the equilibrium, structure and ground sets; the caller has to assign the rest.
    // Din1055() and Din18800() share it, so a changed value here affects both codes.
    const char* a = "DIN 1054:2005-01 Tab. 2, GZ 1A";
    const char* b = "DIN 1054:2005-01 Tab. 2, GZ 1B";
    // Order is favourable permanent, unfavourable permanent, variable. In LF 1 a stabilising dead
    // load of 100 counts as 90, a driving one as 100, and a variable load of 20 as 30.
    g.equilibrium[0] = {0.90, 1.00, 1.50, a};
    g.equilibrium[1] = {0.90, 1.00, 1.30, a};
    g.equilibrium[2] = {0.95, 1.00, 1.00, a};
    g.structure[0] = {1.00, 1.35, 1.50, b};
    g.structure[1] = {1.00, 1.20, 1.30, b};
    g.structure[2] = {1.00, 1.10, 1.10, b};
    g.ground = {1.00, 1.00, 1.30, "DIN 1054:2005-01 Tab. 2, GZ 1C, LF 1"};
}

// The names follow the load case order of Din1054Of2005(): LF n stands at position n - 1 in both
// places.
const SituationNames kDin1054Of2005{
    {"Lagesicherheit GZ 1A, LF 1", "Lagesicherheit GZ 1A, LF 2", "Lagesicherheit GZ 1A, LF 3"},
    {"Tragwerk und Baugrund GZ 1B, LF 1", "Tragwerk und Baugrund GZ 1B, LF 2", "Tragwerk und Baugrund GZ 1B, LF 3"},
    "Baugrund GZ 1C, LF 1"};

Code Din1055() {
    GammaSets g{};
    g.persistent = {1.00, 1.35, 1.50, "DIN 1055-100 Tab. A.3"};
    g.accidental = With(kOne, "DIN 1055-100 Tab. A.3");
    g.serviceability = With(kOne, "DIN 1055-100, 10.4");
    Din1054Of2005(g);
    g.fire = With(kOne, "DIN 1055-100, 9.4");
    g.earthquake = With(kOne, "DIN 1055-100, 9.4");
    g.gammaA = 1.0;
    g.gammaASource = "DIN 1055-100 Tab. A.3";
    // An entry starting with "Festlegung" marks a value or rule settled by convention in this
    // program, as opposed to a clause of the standard.
    const RuleSources src{"DIN 1055-100, 9.4",     "DIN 1055-100, 9.4",         "DIN 1055-100, 10.4",
                          "DIN 1055-100, 10.4",    "Festlegung (ψ1,infq = ψ0)", "DIN 1055-100, 10.4",
                          "DIN 1054:2005-01, 6.3", "DIN 1054:2005-01, 6.3",     "DIN 1054:2005-01, 6.3",
                          "DIN 1055-100, 9.4",     "DIN 1055-100, 9.4"};
    return {
        "DIN 1055-100",
        "DIN 1055-100:2001-03",
        RuleStyle::Standard,
        DinStyleCategories("DIN 1055-100 Tab. A.2", 0.5, "DIN 1055-100 Tab. A.2"),
        MakeGammas(g),
        StandardChecks(src, kDin1054Of2005, true, true),
        {"Nicht häufige Kombination: für den Hochbau ohne Regel; ψ1,infq = ψ0 der Leiteinwirkung (Festlegung).",
         "Lagesicherheit, Tragwerk und Baugrund (Indizes 6 bis 12): Teilsicherheitsbeiwerte von DIN 1054:2005-01 "
         "in den Lastfällen LF 1, 2, 3.",
         "Brand: zwei Nachweise, Leiteinwirkung mit ψ1,1 und alle veränderlichen Einwirkungen mit ψ2 (Festlegung)."}};
}

Code Din18800() {
    GammaSets g{};
    g.persistent = {1.00, 1.35, 1.50, "DIN 18800-1:1990-11, 7.2"};
    g.accidental = With(kOne, "DIN 18800-1:1990-11, 7.2");
    g.serviceability = With(kOne, "DIN 18800-1:1990-11, 7.2");
    // These factors get into the list of this code although Din18800Checks() has no equilibrium,
    // structure or ground check; they can be reached through FindGamma.
    Din1054Of2005(g);
    g.fire = With(kOne, "DIN 18800-1:1990-11, 7.2");
    g.earthquake = With(kOne, "DIN 18800-1:1990-11, 7.2");
    g.gammaA = 1.0;
    g.gammaASource = "DIN 18800-1:1990-11, 7.2";
    // The inner braces hold the one category of this code. Its ψ1 and ψ2 are 1.0, so a combination
    // that asks for them leaves the action unreduced.
    return {"DIN 18800",
            "DIN 18800-1:1990-11",
            RuleStyle::Din18800,
            {{"Veränderliche Einwirkung", 0.9, 1.0, 1.0, "DIN 18800-1:1990-11, 7.2 (ψ = 0,9)"}},
            MakeGammas(g),
            Din18800Checks(),
            {"Eine veränderliche Einwirkung allein mit ψ = 1,0, mehrere zugleich jede mit ψ = 0,9.",
             "ψ1 und ψ2 kennt DIN 18800 nicht: 1,0 (Festlegung).",
             "Platz 2 bildet die Gebrauchstauglichkeit mit γF = 1,0 als Art \"Ed,rare\" (Festlegung).",
             "Lagesicherheit, Tragwerk und Baugrund (Indizes 6 bis 12): DIN 1054:2005-01 (Festlegung)."}};
}

Code Sia260() {
    GammaSets g{};
    // A favourable permanent action is reduced here, unlike in the other codes: 100 counts as 80
    // when it helps and as 135 when it acts against the structure.
    g.persistent = {0.80, 1.35, 1.50, "SIA 260:2003 Tab. 1, Typ 2"};
    g.accidental = With(kOne, "SIA 260:2003, 4.4.3");
    g.serviceability = With(kOne, "SIA 260:2003, 4.4.4");
    // Permanent and transient situations use the same factors, so one set fills both places; only
    // the third situation drops to 1.0.
    const Set type1{0.90, 1.10, 1.50, "SIA 260:2003 Tab. 1, Typ 1"};
    g.equilibrium[0] = type1;
    g.equilibrium[1] = type1;
    g.equilibrium[2] = With(kOne, "SIA 260:2003, 4.4.3");
    // Copies the persistent set, source included, so that set must be assigned before this line;
    // otherwise zero factors would be copied.
    g.structure[0] = g.persistent;
    g.structure[1] = g.persistent;
    g.structure[2] = With(kOne, "SIA 260:2003, 4.4.3");
    g.ground = {1.00, 1.00, 1.30, "SIA 260:2003 Tab. 1, Typ 3"};
    g.fire = With(kOne, "SIA 260:2003, 4.4.3");
    g.earthquake = With(kOne, "SIA 260:2003, 4.4.3");
    g.gammaA = 1.0;
    g.gammaASource = "SIA 260:2003, 4.4.3";
    return {"SIA 260:2003",
            "SIA 260:2003",
            RuleStyle::Sia,
            SiaCategories(),
            MakeGammas(g),
            SiaChecks(),
            {"Begleiteinwirkungen mit ψ0 ohne γQ; aussergewöhnlich, Brand und Erdbeben alle mit ψ2.",
             "Schnee: bis 1000 m ü. M. ψ = 0,6 / 0,2 / 0, darüber 0,6 / 0,5 / 0,2; die Höhe ist die Variable h "
             "(Höhengrenze 1000 m: Festlegung).",
             "Situationen 1, 2, 3 der Nachweise EQU und STR/GEO: ständig, vorübergehend (gleiche Beiwerte), "
             "aussergewöhnlich (γ = 1,0)."}};
}

// Used by both Ec() and EcNaf(). Ec() leaves out the ground check, so the last name appears only
// in the French code.
const SituationNames kEn1997{
    {"Lagesicherheit EQU, ständig", "Lagesicherheit EQU, vorübergehend", "Lagesicherheit EQU, außergewöhnlich"},
    {"Tragwerk und Baugrund STR/GEO, ständig", "Tragwerk und Baugrund STR/GEO, vorübergehend",
     "Tragwerk und Baugrund STR/GEO, außergewöhnlich"},
    "Baugrund GEO, Satz C"};

// The recommended values of EN 1990 and EN 1997-1; the French annex takes them over.
GammaSets EnGammas(const char* a12a, const char* a12b, const char* a12c, const char* a13, const char* a14) {
    // The parameters carry just the table names; the factors are the same for both callers. The
    // clauses for the accidental equilibrium and structure sets, fire and earthquake are fixed
    // here and so read alike in both codes.
    GammaSets g{};
    g.persistent = {1.00, 1.35, 1.50, a12b};
    g.accidental = With(kOne, a13);
    g.serviceability = With(kOne, a14);
    const char* acc = "EN 1997-1, 2.4.7.1 (3)";
    g.equilibrium[0] = {0.90, 1.10, 1.50, a12a};
    // Transient equals permanent in these values, so the copies here and in the structure sets
    // rely on their source being filled first.
    g.equilibrium[1] = g.equilibrium[0];
    g.equilibrium[2] = With(kOne, acc);
    g.structure[0] = g.persistent;
    g.structure[1] = g.persistent;
    g.structure[2] = With(kOne, acc);
    g.ground = {1.00, 1.00, 1.30, a12c};
    g.fire = With(kOne, "EN 1991-1-2, 4.3.1");
    g.earthquake = With(kOne, "EN 1990, 6.4.3.4");
    g.gammaA = 1.0;
    g.gammaASource = a13;
    return g;
}

const char kNoteInfrequent[] =
    "Nicht häufige Kombination: EN 1990 kennt ψ1,infq nur für Brücken (Anhang A2); für den Hochbau ψ1,infq = ψ0 "
    "(Festlegung).";
const char kNoteCrane[] = "Kranlasten: ψ2 ist die Variable psi2_kran (EN 1991-3 Tab. A.2); ohne Angabe 1,0.";
const char kNoteFire[] =
    "Brand: zwei Nachweise, Leiteinwirkung mit ψ1,1 und alle veränderlichen Einwirkungen mit ψ2 (EN 1991-1-2, 4.3.1).";

Code Ec() {
    const RuleSources src{"EN 1990 (6.10)",
                          "EN 1990 (6.11b)",
                          "EN 1990 (6.16b)",
                          "EN 1990 (6.15b)",
                          "Festlegung (ψ1,infq = ψ0)",
                          "EN 1990 (6.14b)",
                          "EN 1990 (6.10), Tab. A1.2(A)",
                          "EN 1990 (6.10), EN 1997-1 Tab. A.3",
                          "EN 1990 (6.10), EN 1997-1 Tab. A.3",
                          "EN 1991-1-2, 4.3.1",
                          "EN 1990 (6.12b)"};
    // The last argument of StandardChecks is false, so this code has no "Ed,GEO" check, although
    // EnGammas still supplies ground factors and `src` still names a clause for them.
    return {"EC",
            "EN 1990:2002 + A1:2005, empfohlene Werte",
            RuleStyle::Standard,
            EcCategories(),
            MakeGammas(EnGammas("EN 1990 Tab. A1.2(A)", "EN 1990 Tab. A1.2(B)", "EN 1990 Tab. A1.2(C)",
                                "EN 1990 Tab. A1.3", "EN 1990 Tab. A1.4")),
            StandardChecks(src, kEn1997, true, false),
            {kNoteInfrequent, "Außergewöhnliche Kombination: EN 1990 6.4.3.3 lässt ψ1,1 oder ψ2,1 offen; gewählt ψ1,1.",
             "STR/GEO mit Gleichung (6.10), nicht (6.10a)/(6.10b).",
             "Maschinenlasten, Baugrundsetzungen und Sonstige Einwirkungen: EN 1990 gibt keine ψ; die Werte von "
             "DIN EN 1990/NA Tab. NA.A.1.1 (Festlegung).",
             kNoteCrane, kNoteFire}};
}

Code EcNad() {
    const char* src = "DIN EN 1990/NA Tab. NA.A.1.1";
    // The same source is passed twice because the German annex has its own values for settlement
    // and other actions, too.
    std::vector<Category> cats = DinStyleCategories(src, 0.2, src);
    // Appended after the shared rows, so positions 0 to 11 match DIN 1055-100 and the crane
    // category gets 12.
    cats.push_back(Crane("DIN EN 1991-3 Tab. A.2"));
    GammaSets g{};
    g.persistent = {1.00, 1.35, 1.50, "DIN EN 1990/NA Tab. NA.A.1.2(B)"};
    g.accidental = With(kOne, "DIN EN 1990/NA Tab. NA.A.1.3");
    g.serviceability = With(kOne, "DIN EN 1990, A1.4.1");
    const char* t = "DIN 1054:2010-12 Tab. A 2.1";
    g.equilibrium[0] = {0.90, 1.10, 1.50, t};
    // The three situations have different factors here, which is why this builder does not use
    // EnGammas. A variable load of 20 counts as 30 in BS-P, as 25 in BS-T and as 20 in BS-A.
    g.equilibrium[1] = {0.90, 1.05, 1.25, t};
    g.equilibrium[2] = {0.95, 1.00, 1.00, t};
    g.structure[0] = {1.00, 1.35, 1.50, t};
    g.structure[1] = {1.00, 1.20, 1.30, t};
    g.structure[2] = {1.00, 1.10, 1.10, t};
    g.ground = {1.00, 1.00, 1.30, "DIN 1054:2010-12 Tab. A 2.1, GEO-3, BS-P"};
    g.fire = With(kOne, "DIN EN 1991-1-2, 4.3.1");
    g.earthquake = With(kOne, "DIN EN 1990, 6.4.3.4");
    g.gammaA = 1.0;
    g.gammaASource = "DIN EN 1990/NA Tab. NA.A.1.3";
    const RuleSources rs{"DIN EN 1990 (6.10)",      "DIN EN 1990 (6.11b)",       "DIN EN 1990 (6.16b)",
                         "DIN EN 1990 (6.15b)",     "Festlegung (ψ1,infq = ψ0)", "DIN EN 1990 (6.14b)",
                         "DIN 1054:2010-12, 2.4.7", "DIN 1054:2010-12, 2.4.7",   "DIN 1054:2010-12, 2.4.7",
                         "DIN EN 1991-1-2, 4.3.1",  "DIN EN 1990 (6.12b)"};
    const SituationNames names{{"Lagesicherheit EQU, BS-P", "Lagesicherheit EQU, BS-T", "Lagesicherheit EQU, BS-A"},
                               {"Tragwerk und Baugrund STR/GEO-2, BS-P", "Tragwerk und Baugrund STR/GEO-2, BS-T",
                                "Tragwerk und Baugrund STR/GEO-2, BS-A"},
                               "Baugrund GEO-3, BS-P"};
    return {"EC_NAD",
            "DIN EN 1990:2010-12 mit DIN EN 1990/NA:2010-12",
            RuleStyle::Standard,
            cats,
            MakeGammas(g),
            StandardChecks(rs, names, true, true),
            {kNoteInfrequent, "Außergewöhnliche Kombination: Leiteinwirkung mit ψ1,1 (wie DIN 1055-100).",
             "Lagesicherheit, Tragwerk und Baugrund: DIN 1054:2010-12 in den Bemessungssituationen BS-P, BS-T, BS-A.",
             kNoteCrane, kNoteFire}};
}

Code EcNaf() {
    const char* src = "NF EN 1990/NA Tab. A1.1(F)";
    // Wind gets the same ψ1 of 0.2 as in the German annex, and the last two rows name the German
    // annex as the origin of their values.
    std::vector<Category> cats = DinStyleCategories(src, 0.2, "NF EN 1990/NA ohne Wert; DIN EN 1990/NA Tab. NA.A.1.1");
    cats.push_back(Crane("NF EN 1991-3 Tab. A.2"));
    const RuleSources rs{"NF EN 1990 (6.10)",
                         "NF EN 1990 (6.11b)",
                         "NF EN 1990 (6.16b)",
                         "NF EN 1990 (6.15b)",
                         "Festlegung (ψ1,infq = ψ0)",
                         "NF EN 1990 (6.14b)",
                         "NF EN 1990 (6.10), Tab. A1.2(A)(F)",
                         "NF EN 1990 (6.10), EN 1997-1 Tab. A.3",
                         "NF EN 1990 (6.10), EN 1997-1 Tab. A.3",
                         "NF EN 1991-1-2, 4.3.1",
                         "NF EN 1990 (6.12b)"};
    return {"EC_NAF",
            "NF EN 1990 mit NF EN 1990/NA (Annexe nationale)",
            RuleStyle::Standard,
            cats,
            MakeGammas(EnGammas("NF EN 1990/NA Tab. A1.2(A)(F)", "NF EN 1990/NA Tab. A1.2(B)(F)",
                                "NF EN 1990/NA Tab. A1.2(C)(F)", "NF EN 1990/NA Tab. A1.3(F)", "NF EN 1990, A1.4.1")),
            StandardChecks(rs, kEn1997, true, true),
            {kNoteInfrequent, "Außergewöhnliche Kombination: Leiteinwirkung mit ψ1,1 (Festlegung).",
             "Baugrundsetzungen und Sonstige Einwirkungen: die Werte von DIN EN 1990/NA (Festlegung).", kNoteCrane,
             kNoteFire}};
}

}  // namespace

// The local static is built once, on the first call, and C++ makes that initialisation
// thread-safe. The vector is constant afterwards, so references and pointers into it stay valid
// until the program ends.
const std::vector<Code>& Codes() {
    static const std::vector<Code> codes{Din1055(), Din18800(), Sia260(), Ec(), EcNad(), EcNaf()};
    return codes;
}

// Compares the whole name with case, so "EC" does not find "EC_NAD" and "ec" finds nothing. An
// unknown name gives nullptr, which the caller has to test for.
const Code* FindCode(std::string_view name) {
    for (const Code& c : Codes())
        if (name == c.name) return &c;
    return nullptr;
}

// The order of the names must follow the group numbers. The array is sized by kGroupCount: too
// many names fail to compile, but a group added without a name leaves a null pointer that the
// range test lets through.
const char* GroupName(int group) {
    static const char* const kNames[kGroupCount] = {
        "Ständige Einwirkungen",
        "Veränderliche Einwirkungen",
        "Veränderliche Einwirkungen, Lastfälle alternativ",
        "Außergewöhnliche Einwirkungen",
        "Ständige Einwirkungen, einzeln",
    };
    return group >= 0 && group < kGroupCount ? kNames[group] : "";
}

// Returns the stored values unless the category's rule overrides them; cranes replace only ψ2,
// snow by altitude replaces all three.
PsiValues CategoryPsi(const Category& category, const Variables& variables) {
    switch (category.rule) {
        case PsiRule::Crane:
            return {category.psi0, category.psi1, variables.psi2Crane};
        case PsiRule::SnowByAltitude:
            // The limit itself belongs to the lower range: SIA snow at exactly 1000 m gives 0.6 /
            // 0.2 / 0, and at 1001 m it gives 0.6 / 0.5 / 0.2. At or below the limit the break
            // leads to the common return.
            if (variables.altitude_m > 1000.0) return {category.highPsi0, category.highPsi1, category.highPsi2};
            break;
        case PsiRule::Fixed:
            break;
    }
    return {category.psi0, category.psi1, category.psi2};
}

// Linear search that needs both kind and index to match; for "EC", kGammaVariable with
// kGammaGround gives 0.0 and 1.30. The pointer refers into code.gammas, so it must not outlive the
// Code passed in, and it is null when no entry fits.
const Gamma* FindGamma(const Code& code, int kind, int index) {
    for (const Gamma& g : code.gammas)
        if (g.kind == kind && g.index == index) return &g;
    return nullptr;
}

}  // namespace vemdal
