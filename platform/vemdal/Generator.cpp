/*
 * Turns a session's actions and load cases into rule texts for the enabled check slots. Generate
 * first refuses unusable input, then sorts the actions that have load cases into permanent,
 * variable and accidental ones, with ranks by ascending number. For an enabled slot a
 * SlotGenerator prepares the terms once, then walks permanent variants, accidental actions and
 * variable choices, pointing m_present at the chosen terms and joining them in Emit. The slots
 * append to one shared list, and those of the same kind share a RuleSet, so a repeated rule stays
 * with the earliest slot.
 */
#include "vemdal/Generator.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <unordered_set>

namespace vemdal {

namespace {

// The arguments go through C varargs, so each must match its conversion in the format; a
// std::string cannot be passed. Text beyond 511 bytes is cut off.
template <class... A>
std::string Format(const char* format, A... args) {
    char buf[512];
    std::snprintf(buf, sizeof buf, format, args...);
    return buf;
}

// One action's contribution with a given factor: "1.5*(2+4)", empty when the
// factor rounds to 0.
struct Term {
    std::string text;
};

Term MakeTerm(double factor, const std::vector<int>& loadCases) {
    Term t;
    // An empty text stands for the factor 0: Emit skips it, so an accompanying action with ψ = 0
    // yields the same rule as one that is absent.
    if (RoundFactor(factor) != 0.0) t.text = FormatTerm(factor, loadCases);
    return t;
}

struct PermanentAction {
    int rank = 0;         // position among all actions, by number
    bool single = false;  // group 4
    bool flag = false;
    std::vector<int> loadCases;
};

struct VariableAction {
    int rank = 0;
    std::vector<std::vector<int>> alternatives;  // group 1: one with every load case; group 2: one per load case
    PsiValues psi{};
};

struct AccidentalAction {
    int rank = 0;
    std::vector<int> loadCases;
};

// The actions that take part, ordered by number.
struct Actions {
    int count = 0;  // ranks 0 … count-1
    std::vector<PermanentAction> permanent;
    std::vector<VariableAction> variable;
    std::vector<AccidentalAction> accidental;
};

double PsiOf(Psi which, const PsiValues& p) {
    switch (which) {
        case Psi::One:
            return 1.0;
        case Psi::Psi0:
            return p.psi0;
        case Psi::Psi1:
            return p.psi1;
        case Psi::Psi2:
            return p.psi2;
    }
    return 1.0;
}

// The factors of one check, ready to combine.
struct CheckFactors {
    double gSup = 1.0, gInf = 1.0, gQ = 1.0, gA = 1.0;
};

// A factor without an entry in the code stays 1.0, and noGammaPsi leaves all four at 1.0. The
// check's index selects γG and γQ, while γA has one fixed index.
CheckFactors FactorsOf(const Code& code, const Check& check, const GeneratorInput& in) {
    CheckFactors f;
    if (in.noGammaPsi) return f;
    if (const Gamma* g = FindGamma(code, kGammaPermanent, check.gammaIndex)) {
        f.gInf = g->favourable;
        // GInfFactor scales γG,sup, not γG,inf, and just for the persistent situation: an
        // unfavourable 1.35 with a factor of 1.1 becomes 1.485.
        f.gSup = g->unfavourable * (check.gammaIndex == kGammaPersistent ? in.variables.gInfFactor : 1.0);
    }
    if (const Gamma* g = FindGamma(code, kGammaVariable, check.gammaIndex)) f.gQ = g->unfavourable;
    if (const Gamma* g = FindGamma(code, kGammaAccidental, kGammaAccidentalSituation)) f.gA = g->unfavourable;
    return f;
}

// Candidates one check gives before equal rules are dropped.
double CandidateCount(const Code& code, const Check& check, const Actions& a) {
    // A ceiling for what Run can form, computed without forming it: a flag counts double even when
    // γG,inf and γG,sup round to the same value, and equal rules are counted repeatedly.
    double permanent = 1.0;
    bool anyFlaggedAll = false;
    for (const PermanentAction& p : a.permanent) {
        if (p.single && p.flag) permanent *= 2.0;
        if (!p.single && p.flag) anyFlaggedAll = true;
    }
    // All flagged actions of group 0 switch together, so they double the count once, while a
    // flagged action of group 4 doubles it by itself.
    if (anyFlaggedAll) permanent *= 2.0;
    double variable = 1.0;
    if (code.style == RuleStyle::Din18800) {
        for (const VariableAction& v : a.variable) variable *= 1.0 + v.alternatives.size();
    } else {
        // Empty set, plus each action leading with every choice of the others.
        double all = 1.0;
        for (const VariableAction& v : a.variable) all *= 1.0 + v.alternatives.size();
        variable = 1.0;
        for (const VariableAction& v : a.variable) {
            const double n = static_cast<double>(v.alternatives.size());
            // all / (1 + n) is the number of choices for the other actions. Two actions with one
            // alternative each give all = 4 and 1 + 2 + 2 = 5: none, A, B, A leading B, B leading
            // A.
            variable += n * all / (1.0 + n);
        }
    }
    const double accidental = check.withAccidental ? std::max<double>(1.0, a.accidental.size()) : 1.0;
    return permanent * variable * accidental;
}

// The rules already formed for one kind, as positions in the combination
// list, found by their text.
class RuleSet {
public:
    // The hash and the comparison read the texts through a pointer to the list, so the list object
    // must outlive the set's use and stay at its address. Growth of its storage does no harm,
    // because the entries are positions. The rule of a stored entry must not change.
    explicit RuleSet(const std::vector<Combination>& list) : m_set(256, Hash{&list}, Equal{&list}) {}
    auto find(std::string_view rule) const { return m_set.find(rule); }
    auto end() const { return m_set.end(); }
    // The combination must already be in the list, because hashing the position reads its rule.
    void insert(std::size_t position) { m_set.insert(position); }

private:
    struct Hash {
        using is_transparent = void;
        const std::vector<Combination>* list;
        std::size_t operator()(std::string_view rule) const { return std::hash<std::string_view>{}(rule); }
        std::size_t operator()(std::size_t i) const { return (*this)(std::string_view((*list)[i].rule)); }
    };
    struct Equal {
        using is_transparent = void;
        const std::vector<Combination>* list;
        std::string_view Rule(std::size_t i) const { return (*list)[i].rule; }
        bool operator()(std::size_t a, std::size_t b) const { return Rule(a) == Rule(b); }
        bool operator()(std::string_view a, std::size_t b) const { return a == Rule(b); }
        bool operator()(std::size_t a, std::string_view b) const { return Rule(a) == b; }
    };
    std::unordered_set<std::size_t, Hash, Equal> m_set;
};

// Forms the combinations of one check. The constructor builds the terms, after which the term
// vectors must not change: m_present and the permanent variants hold pointers into them.
class SlotGenerator {
public:
    // `seen` holds the rules already formed for the check's kind.
    SlotGenerator(const Code& code, const Check& check, const GeneratorInput& in, const Actions& actions, RuleSet& seen,
                  std::vector<Combination>& out)
        : m_code(code),
          m_check(check),
          m_actions(actions),
          m_seen(seen),
          m_out(out),
          m_f(FactorsOf(code, check, in)),
          m_present(actions.count, nullptr),
          m_noGammaPsi(in.noGammaPsi) {
        PrepareTerms();
    }

    void Run() {
        for (const std::vector<const Term*>& permanent : PermanentVariants()) {
            // Each variant fills the ranks of all permanent actions, so nothing from the previous
            // variant remains and no reset is needed.
            for (std::size_t i = 0; i < permanent.size(); ++i) m_present[m_actions.permanent[i].rank] = permanent[i];
            if (m_check.withAccidental && !m_accidentalTerms.empty()) {
                for (std::size_t k = 0; k < m_accidentalTerms.size(); ++k) {
                    const int rank = m_actions.accidental[k].rank;
                    m_present[rank] = &m_accidentalTerms[k];
                    EnumerateVariables();
                    m_present[rank] = nullptr;
                }
            } else {
                EnumerateVariables();
            }
        }
    }

private:
    struct VariableTerms {
        std::vector<Term> leading, accompanying;  // per alternative
        bool leadMatters = false;
    };

    void PrepareTerms() {
        m_sup.reserve(m_actions.permanent.size());
        for (const PermanentAction& p : m_actions.permanent) {
            m_sup.push_back(MakeTerm(m_f.gSup, p.loadCases));
            m_inf.push_back(MakeTerm(m_f.gInf, p.loadCases));
        }
        for (const AccidentalAction& a : m_actions.accidental)
            m_accidentalTerms.push_back(MakeTerm(m_f.gA, a.loadCases));
        for (const VariableAction& v : m_actions.variable) {
            VariableTerms t;
            double lead, accompany;
            if (m_noGammaPsi) {
                lead = accompany = 1.0;
            } else if (m_code.style == RuleStyle::Din18800) {
                // One action alone with ψ = 1.0 ("leading"), several each with ψ0 = 0.9.
                lead = m_f.gQ;
                accompany = m_f.gQ * v.psi.psi0;
            } else {
                // With γQ = 1.5, leading ψ = 1.0 and accompanying ψ0 = 0.7 the factors are 1.5 and
                // 1.05, or 1.5 and 0.7 when accompanyingWithGamma is false.
                lead = m_f.gQ * PsiOf(m_check.leading, v.psi);
                accompany = PsiOf(m_check.accompanying, v.psi) * (m_check.accompanyingWithGamma ? m_f.gQ : 1.0);
            }
            for (const std::vector<int>& alt : v.alternatives) {
                t.leading.push_back(MakeTerm(lead, alt));
                t.accompanying.push_back(MakeTerm(accompany, alt));
            }
            t.leadMatters = RoundFactor(lead) != RoundFactor(accompany);
            m_variableTerms.push_back(std::move(t));
        }
    }

    // Group 0 takes one factor for all its actions; group 4 one per action.
    std::vector<std::vector<const Term*>> PermanentVariants() const {
        const std::size_t n = m_actions.permanent.size();
        const bool infDiffers = RoundFactor(m_f.gInf) != RoundFactor(m_f.gSup);
        // The first variant has group 0 at γG,sup; its group 4 entries stay null until the last
        // loop fills them.
        std::vector<std::vector<const Term*>> variants{std::vector<const Term*>(n)};
        for (std::size_t i = 0; i < n; ++i)
            if (!m_actions.permanent[i].single) variants[0][i] = &m_sup[i];
        bool groupInf = false;
        for (std::size_t i = 0; i < n; ++i)
            if (!m_actions.permanent[i].single && m_actions.permanent[i].flag) groupInf = infDiffers;
        if (groupInf) {
            // In the second variant unflagged actions of group 0 keep γG,sup. One flagged action
            // of group 0 and two flagged ones of group 4, with differing factors, give 2·2·2 = 8
            // variants.
            std::vector<const Term*> v = variants[0];
            for (std::size_t i = 0; i < n; ++i)
                if (!m_actions.permanent[i].single && m_actions.permanent[i].flag) v[i] = &m_inf[i];
            variants.push_back(v);
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (!m_actions.permanent[i].single) continue;
            const std::size_t before = variants.size();
            // The existing variants take γG,sup first and are then copied with γG,inf, so both
            // passes must stop at the count taken before the copies.
            for (std::size_t k = 0; k < before; ++k) variants[k][i] = &m_sup[i];
            if (m_actions.permanent[i].flag && infDiffers) {
                for (std::size_t k = 0; k < before; ++k) {
                    std::vector<const Term*> v = variants[k];
                    v[i] = &m_inf[i];
                    variants.push_back(std::move(v));
                }
            }
        }
        return variants;
    }

    // Every choice of the variable actions: absent or one of its alternatives
    // (mixed-radix counter, the last action fastest), then every leading one.
    void EnumerateVariables() {
        const std::size_t n = m_actions.variable.size();
        // State 0 means absent and k means alternative k. With 1 and 2 alternatives the states run
        // 00, 01, 02, 10, 11, 12, and 00 gives the rule without variable actions.
        std::vector<std::size_t> state(n, 0);
        std::vector<std::size_t> present;
        while (true) {
            present.clear();
            for (std::size_t i = 0; i < n; ++i)
                if (state[i]) present.push_back(i);
            if (present.empty()) {
                Emit();
            } else if (m_code.style == RuleStyle::Din18800) {
                const bool alone = present.size() == 1;
                for (std::size_t i : present) Place(i, state[i], alone);
                Emit();
            } else {
                bool leadMatters = false;
                for (std::size_t i : present) leadMatters = leadMatters || m_variableTerms[i].leadMatters;
                for (std::size_t l : present) {
                    for (std::size_t i : present) Place(i, state[i], i == l);
                    Emit();
                    // If no present action's factor depends on leading, every other leader would
                    // repeat this rule, so one suffices.
                    if (!leadMatters) break;
                }
            }
            // Clears just the variable ranks; the permanent and accidental terms set by Run stay
            // for the next state.
            for (std::size_t i : present) m_present[m_actions.variable[i].rank] = nullptr;
            // Next state.
            std::size_t i = n;
            while (i > 0) {
                --i;
                if (++state[i] <= m_actions.variable[i].alternatives.size()) break;
                state[i] = 0;
                if (i == 0) return;
            }
            if (n == 0) return;
        }
    }

    void Place(std::size_t action, std::size_t alternative, bool leading) {
        const VariableTerms& t = m_variableTerms[action];
        m_present[m_actions.variable[action].rank] =
            leading ? &t.leading[alternative - 1] : &t.accompanying[alternative - 1];
    }

    void Emit() {
        m_rule.clear();
        // Terms are joined by rank, not in the order they were chosen, so the same selection gives
        // the same text and the duplicate search can work on text alone.
        for (const Term* t : m_present) {
            if (!t || t->text.empty()) continue;
            if (!m_rule.empty()) m_rule += '+';
            m_rule += t->text;
        }
        if (m_rule.empty()) return;
        if (m_seen.find(std::string_view(m_rule)) != m_seen.end()) return;
        m_out.push_back({m_check.kind, m_rule});
        m_seen.insert(m_out.size() - 1);
    }

    const Code& m_code;
    const Check& m_check;
    const Actions& m_actions;
    RuleSet& m_seen;
    std::vector<Combination>& m_out;
    CheckFactors m_f;
    std::vector<const Term*> m_present;  // per rank: the term in the combination being built
    bool m_noGammaPsi;
    std::vector<Term> m_sup, m_inf, m_accidentalTerms;
    std::vector<VariableTerms> m_variableTerms;
    std::string m_rule;
};

}  // namespace

// The category matters for the variable groups alone and is ignored in the others. Generate
// indexes the categories without a further test, so this check has to come first.
std::string CheckAction(const Code& code, int number, const ActionDef& action) {
    if (action.group < 0 || action.group >= kGroupCount)
        return Format("Einwirkung %d: Die Lastgruppe %d gibt es nicht (0 bis 4).", number, action.group);
    if (action.group == kGroupVariable || action.group == kGroupVariableAlternative) {
        const int count = static_cast<int>(code.categories.size());
        if (action.category < 0 || action.category >= count)
            return Format("Einwirkung %d: Die Kategorie %d gibt es in der Lastgruppe \"%s\" nicht (0 bis %d).", number,
                          action.category, GroupName(action.group), count - 1);
    }
    return {};
}

GeneratorResult Generate(const GeneratorInput& in) {
    GeneratorResult result;
    if (!in.code) {
        result.refusal = "Es ist keine Norm gewählt.";
        return result;
    }
    const Code& code = *in.code;
    // Actions without load cases are checked too, although they are left out later. The first
    // unusable one, by number, ends the generation.
    for (const auto& [number, action] : in.actions) {
        std::string why = CheckAction(code, number, action);
        if (!why.empty()) {
            result.refusal = why;
            return result;
        }
    }

    std::map<int, std::vector<int>> loadCasesOf;
    for (const auto& [lf, action] : in.loadCases) {
        if (in.actions.count(action))
            loadCasesOf[action].push_back(lf);
        else
            result.notes.push_back(
                Format("Lastfall %d: Die Einwirkung %d ist nicht definiert; nicht kombiniert.", lf, action));
    }

    Actions actions;
    for (const auto& [number, def] : in.actions) {
        auto it = loadCasesOf.find(number);
        if (it == loadCasesOf.end()) {
            result.notes.push_back(Format("Einwirkung %d: ohne Lastfall; nicht kombiniert.", number));
            continue;
        }
        const std::vector<int>& lfs = it->second;  // ascending: the map is ordered
        // Skipped actions take no rank, so the ranks have no gaps and m_present needs exactly
        // count entries.
        const int rank = actions.count++;
        switch (def.group) {
            case kGroupPermanent:
            case kGroupPermanentSingle:
                actions.permanent.push_back({rank, def.group == kGroupPermanentSingle, def.flag != 0, lfs});
                break;
            case kGroupVariable:
            case kGroupVariableAlternative: {
                VariableAction v;
                v.rank = rank;
                // Load cases 4 and 5 give one alternative {4, 5} in group 1 but two, {4} and {5},
                // in group 2, which therefore never occur together in a rule.
                if (def.group == kGroupVariable)
                    v.alternatives.push_back(lfs);
                else
                    for (int lf : lfs) v.alternatives.push_back({lf});
                v.psi = CategoryPsi(code.categories[def.category], in.variables);
                actions.variable.push_back(std::move(v));
                break;
            }
            case kGroupAccidental:
                actions.accidental.push_back({rank, lfs});
                break;
        }
    }

    double candidates = 0.0;
    for (std::size_t s = 0; s < code.slots.size() && s < kSlotCount; ++s)
        if (in.slots[s]) candidates += CandidateCount(code, code.slots[s], actions);
    // Tested before anything is formed; it also bounds the reserve below.
    if (candidates > kMaxCandidates) {
        char buf[256];
        std::snprintf(buf, sizeof buf,
                      "Die Eingabe ergäbe %.0f Kombinationen, mehr als die %.0f, die gebildet werden; bitte weniger "
                      "Einwirkungen oder Nachweise wählen.",
                      candidates, kMaxCandidates);
        result.refusal = buf;
        return result;
    }

    // A rule repeated within a kind is kept once, but the same rule under two kinds appears twice.
    // The keys view the code's own strings, which must live as long as the map.
    std::map<std::string_view, RuleSet> seen;  // per kind
    result.combinations.reserve(static_cast<std::size_t>(candidates));
    for (std::size_t s = 0; s < code.slots.size() && s < kSlotCount; ++s) {
        if (!in.slots[s]) continue;
        const Check& check = code.slots[s];
        RuleSet& rules = seen.try_emplace(check.kind, result.combinations).first->second;
        SlotGenerator(code, check, in, actions, rules, result.combinations).Run();
    }
    return result;
}

}  // namespace vemdal
