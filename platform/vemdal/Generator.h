#pragma once
// Forms the combinations of one session: for every enabled check slot, every
// combination its rule gives with each variable action leading, accompanying
// or absent, the permanent actions at γG,sup and, where flagged, γG,inf, and
// in accidental checks one accidental action at a time. Equal rules of one
// kind are kept once.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "vemdal/Codes.h"
#include "vemdal/RuleText.h"

namespace vemdal {

constexpr int kSlotCount = 16;
constexpr int kMaxLoadCases = 256;
// More candidates than this are refused rather than formed: the work and the
// tables would grow without bound with the number of actions.
constexpr double kMaxCandidates = 2000000.0;

struct ActionDef {
    int group = 0;
    int category = 0;
    int flag = 0;
};

// The factors of a combination are those its rule states (ParseRule), so
// rule and factors never disagree; a rule set by hand that is no rule text
// has none.
struct Combination {
    std::string kind;
    std::string rule;
};

struct GeneratorInput {
    const Code* code = nullptr;
    Variables variables;
    bool noGammaPsi = false;
    std::array<bool, kSlotCount> slots{};
    std::map<int, int> loadCases;      // load case → action
    std::map<int, ActionDef> actions;  // action number → definition
};

struct GeneratorResult {
    std::vector<Combination> combinations;
    std::string refusal;             // not empty: nothing formed, and why
    std::vector<std::string> notes;  // load cases and actions left out, and why
};

GeneratorResult Generate(const GeneratorInput& input);

// Why an action cannot be used with the code; empty when it can.
std::string CheckAction(const Code& code, int number, const ActionDef& action);

}  // namespace vemdal
