#pragma once
// The codes the generator knows: load groups, load categories with their
// combination factors ψ, partial factors γ per (kind, index) and the check
// behind each check slot. Every value names the code table it comes from.
#include <string>
#include <string_view>
#include <vector>

namespace vemdal {

// Load-group types; in every code the group with index i has type i.
enum GroupType : int {
    kGroupPermanent = 0,
    kGroupVariable = 1,
    kGroupVariableAlternative = 2,
    kGroupAccidental = 3,
    kGroupPermanentSingle = 4,
};
constexpr int kGroupCount = 5;

// Kinds of the partial factors.
enum GammaKind : int { kGammaPermanent = 0, kGammaVariable = 1, kGammaAccidental = 3 };

// Indices of the partial factors; a check names the one it uses.
enum GammaIndex : int {
    kGammaPersistent = 0,
    kGammaAccidentalSituation = 1,
    kGammaQuasiPermanent = 2,
    kGammaFrequent = 3,
    kGammaInfrequent = 4,
    kGammaCharacteristic = 5,
    kGammaEquilibrium1 = 6,  // 7, 8: situations 2 and 3
    kGammaStructure1 = 9,    // 10, 11: situations 2 and 3
    kGammaGround = 12,
    kGammaFire = 13,
    kGammaEarthquake = 14,
};

// Where a category's ψ come from besides its table.
enum class PsiRule {
    Fixed,
    Crane,           // ψ2 is the variable "psi2_kran"
    SnowByAltitude,  // above 1000 m ("h") the second set of ψ applies
};

struct Category {
    const char* name;
    double psi0, psi1, psi2;
    const char* source;
    PsiRule rule = PsiRule::Fixed;
    double highPsi0 = 0, highPsi1 = 0, highPsi2 = 0;  // SnowByAltitude above 1000 m
};

struct Gamma {
    int kind;
    int index;
    double favourable;
    double unfavourable;
    const char* source;
};

// Multiplier of a variable action's characteristic value.
enum class Psi { One, Psi0, Psi1, Psi2 };

enum class RuleStyle {
    Standard,  // EN 1990 and DIN 1055-100: γQ·ψ0 on accompanying actions
    Sia,       // SIA 260: ψ0 without γQ on accompanying actions
    Din18800,  // DIN 18800-1: one action with ψ = 1.0, several each with ψ = 0.9
};

// What one check slot forms.
struct Check {
    const char* kind;   // kind text of its combinations
    const char* title;  // the design situation or check in words
    int gammaIndex;
    Psi leading;
    Psi accompanying;
    bool accompanyingWithGamma;  // γQ multiplies the accompanying actions too
    bool withAccidental;         // one accidental action per combination
    const char* rule;            // the rule as the code writes it
    const char* source;
};

struct Code {
    const char* name;   // as SetNorm takes it
    const char* title;  // edition, for the protocol
    RuleStyle style;
    std::vector<Category> categories;
    std::vector<Gamma> gammas;
    std::vector<Check> slots;          // check of slot 0, 1, …
    std::vector<const char*> choices;  // what the code leaves open and how it is taken
};

// The values the session's variables give.
struct Variables {
    double altitude_m = 0.0;  // "h"
    double psi2Crane = 1.0;   // "psi2_kran"; on the safe side while unset
    double gInfFactor = 1.0;  // "GInfFactor"
};

const std::vector<Code>& Codes();
const Code* FindCode(std::string_view name);
const char* GroupName(int group);

struct PsiValues {
    double psi0, psi1, psi2;
};
PsiValues CategoryPsi(const Category& category, const Variables& variables);
// Null when the code has no such pair. GInfFactor is applied by the caller.
const Gamma* FindGamma(const Code& code, int kind, int index);

}  // namespace vemdal
