/*
 * Implements the exported calls on a process-wide table of sessions, looked up by handle. Setters
 * only store input in the session; VEMDAL_Calc hands that input to the generator and keeps the
 * result, which the combination getters then read until the next Calc or an edit by hand. Each
 * exported call also leaves one line in a shared log: setters write it before they act, getters
 * afterwards so that the answer can be appended. Faulty input ends in a message box and a neutral
 * answer, not in an error code, so callers see a refusal only as zero, -1 or an empty string.
 */
#include "vemdal/vemdal.h"

#include <cmath>
#include <cstdio>
#include <deque>
#include <fstream>
#include <map>

#include "vemdal/Protocol.h"
#include "vemdal/Session.h"
#include "winsys/notice.h"
#include "winsys/paths.h"

using vemdal::Session;

namespace {

constexpr std::size_t kMaxLogLines = 200000;
constexpr int kMaxHandCombinations = 2000000;

struct LogLine {
    int session;
    std::string text;
};

struct State {
    // A std::map keeps its elements in place, so a Session pointer from Open stays valid while
    // other sessions start or close.
    std::map<int, Session> sessions;
    // Counts up and is not wound back on close, so an old handle is refused and cannot reach a
    // newer session.
    int next = 1;
    std::deque<LogLine> log;
};

// Built on first use, so a call made while another file's static objects are being constructed
// already finds it.
State& state() {
    static State s;
    return s;
}

// --- call log ---------------------------------------------------------------------

void Append(std::string& line, int v) { line += std::to_string(v); }
// %g keeps six significant digits: 1.35 is logged as 1.35, 1234567.0 as 1.23457e+06. Tests that
// compare log lines depend on this form.
void Append(std::string& line, double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    line += buf;
}
// The quotes make an empty string visible in the log as "".
void Append(std::string& line, std::string_view s) {
    line += '"';
    line += s;
    line += '"';
}
std::string Arg(int v) { return std::to_string(v); }
std::string Arg(double v) {
    std::string s;
    Append(s, v);
    return s;
}
std::string Arg(std::string_view s) {
    std::string out;
    Append(out, s);
    return out;
}

// Joins the arguments with ", " through the Append overloads. An overload for a built-in type must
// stand above this template: argument-dependent lookup finds nothing for int or double, so one
// declared further down would not be considered.
template <class... A>
std::string Call(const char* name, const A&... args) {
    std::string line;
    line.reserve(64);
    line += name;
    line += '(';
    bool first = true;
    ((line += first ? "" : ", ", Append(line, args), first = false), ...);
    line += ')';
    return line;
}

void Log(int session, std::string line) {
    std::deque<LogLine>& log = state().log;
    // At the limit the oldest 100000 lines go in one erase before the new line is added, so the
    // next 100000 calls append without trimming.
    if (log.size() >= kMaxLogLines) log.erase(log.begin(), log.begin() + kMaxLogLines / 2);
    log.push_back({session, std::move(line)});
}

// --- refusals ---------------------------------------------------------------------

template <class... A>
std::string Text(const char* format, A... args) {
    // Text beyond 511 bytes is cut. The arguments pass through C varargs, so a string has to come
    // as a char pointer, not as a std::string or string_view.
    char buf[512];
    std::snprintf(buf, sizeof buf, format, args...);
    return buf;
}

// The library's own box, shown by the window layer (winsys/notice.h).
void Refuse(const std::string& text) { win::ShowNotice(text, "Vemdal", MB_OK | MB_ICONSTOP); }

// The open session, or null after a message.
Session* Open(int session) {
    // The pointer is good until this session is closed; callers fetch it anew in each call and do
    // not keep it.
    auto it = state().sessions.find(session);
    if (it != state().sessions.end()) return &it->second;
    Refuse(Text("Die Sitzung %d ist nicht geöffnet.", session));
    return nullptr;
}

// Checks against the present list, whose length changes with VEMDAL_Calc and VEMDAL_SetNumOfKombi,
// so an index accepted once can be refused later.
bool IsCombination(const Session& s, int index) {
    const int count = static_cast<int>(s.combinations.size());
    if (index >= 0 && index < count) return true;
    Refuse(Text("Die Kombination %d gibt es nicht (%d Kombinationen).", index, count));
    return false;
}

bool IsGroup(const Session& s, int group) {
    if (!s.input.code) return false;  // no code: nothing to answer, nothing to refuse
    if (group >= 0 && group < vemdal::kGroupCount) return true;
    Refuse(Text("Die Lastgruppe %d gibt es nicht (0 bis %d).", group, vemdal::kGroupCount - 1));
    return false;
}

bool HasCategories(int group) { return group == vemdal::kGroupVariable || group == vemdal::kGroupVariableAlternative; }

int CategoryCount(const Session& s, int group) {
    // A group of -1, the mark for no selection, also gives 0 here.
    return s.input.code && HasCategories(group) ? static_cast<int>(s.input.code->categories.size()) : 0;
}

// Keeps the first fault only, so the message at Calc names the input that went wrong first.
void SetFault(Session& s, std::string text) {
    if (s.inputFault.empty()) s.inputFault = std::move(text);
}

}  // namespace

int VEMDAL_StartSession() {
    State& st = state();
    const int handle = st.next++;
    // The subscript alone creates the default session under the new handle.
    st.sessions[handle];
    Log(handle, Call("VEMDAL_StartSession") + " -> " + Arg(handle));
    return handle;
}

void VEMDAL_CloseSession(int session) {
    // Logged before the look-up, so closing an unknown handle leaves a line too.
    Log(session, Call("VEMDAL_CloseSession", session));
    if (Open(session)) state().sessions.erase(session);
}

void VEMDAL_SetNorm(int session, std::string_view norm) {
    Log(session, Call("VEMDAL_SetNorm", session, norm));
    Session* s = Open(session);
    if (!s) return;
    // The selected group is left alone: group names do not depend on the code, and the category
    // count is worked out from the current code at each query.
    s->input.code = vemdal::FindCode(norm);
    // The string copy supplies the terminating null that a string_view need not have; the
    // temporary lives until Text has formatted it.
    if (!s->input.code) Refuse(Text("Die Norm \"%s\" ist unbekannt.", std::string(norm).c_str()));
}

void VEMDAL_SetNoGammaPsi(int session, int flag) {
    Log(session, Call("VEMDAL_SetNoGammaPsi", session, flag));
    // Stored for the generator; VEMDAL_GetPsi and VEMDAL_GetGamma do not look at this flag.
    if (Session* s = Open(session)) s->input.noGammaPsi = flag != 0;
}

void VEMDAL_SetVariable(int session, std::string_view name, double value) {
    Log(session, Call("VEMDAL_SetVariable", session, name, value));
    Session* s = Open(session);
    if (!s) return;
    const std::string n(name);
    if (n.empty()) {
        Refuse("Eine Variable ohne Namen wird nicht gesetzt.");
        return;
    }
    // Infinity and NaN stop here. The range tests below would let NaN through, because each
    // comparison with it is false.
    if (!std::isfinite(value)) {
        Refuse(Text("Die Variable \"%s\" erhält keinen Zahlenwert.", n.c_str()));
        return;
    }
    vemdal::Variables& v = s->input.variables;
    // The three names the generator uses are also copied into its typed input. A refused value
    // returns before either place is written, so psi2_kran = 1.2 leaves the earlier value in both.
    if (n == "psi2_kran") {
        if (value < 0.0 || value > 1.0) {
            Refuse(Text("psi2_kran = %g ist unzulässig: ψ2 liegt zwischen 0 und 1.", value));
            return;
        }
        v.psi2Crane = value;
    } else if (n == "GInfFactor") {
        if (value <= 0.0) {
            Refuse(Text("GInfFactor = %g ist unzulässig: der Faktor muss größer als 0 sein.", value));
            return;
        }
        v.gInfFactor = value;
    } else if (n == "h") {
        v.altitude_m = value;
    }
    // Replaces in place, so a name keeps its first position: h = 300 followed by h = 500 leaves
    // one entry with 500.
    for (auto& [known, old] : s->variables) {
        if (known == n) {
            old = value;
            return;
        }
    }
    s->variables.emplace_back(n, value);
}

void VEMDAL_EnableNachweis(int session, int slot, int flag) {
    Log(session, Call("VEMDAL_EnableNachweis", session, slot, flag));
    Session* s = Open(session);
    if (!s) return;
    if (slot < 0 || slot >= vemdal::kSlotCount) {
        Refuse(Text("Den Nachweis-Platz %d gibt es nicht (0 bis %d).", slot, vemdal::kSlotCount - 1));
        return;
    }
    // Takes effect at the next Calc; combinations already formed stay as they are.
    s->input.slots[slot] = flag != 0;
}

int VEMDAL_GetNumOfLastGruppen(int session) {
    const Session* s = Open(session);
    const int n = s && s->input.code ? vemdal::kGroupCount : 0;
    Log(session, Call("VEMDAL_GetNumOfLastGruppen", session) + " -> " + Arg(n));
    return n;
}

std::string VEMDAL_GetLastGruppe(int session, int group) {
    std::string name;
    if (const Session* s = Open(session); s && IsGroup(*s, group)) name = vemdal::GroupName(group);
    Log(session, Call("VEMDAL_GetLastGruppe", session, group) + " -> " + Arg(name));
    return name;
}

int VEMDAL_GetLastGruppeType(int session, int group) {
    int type = -1;
    // The type equals the index, so the range check is all that is needed.
    if (const Session* s = Open(session); s && IsGroup(*s, group)) type = group;
    Log(session, Call("VEMDAL_GetLastGruppeType", session, group) + " -> " + Arg(type));
    return type;
}

void VEMDAL_SetLastGruppe(int session, std::string_view name) {
    Log(session, Call("VEMDAL_SetLastGruppe", session, name));
    Session* s = Open(session);
    if (!s) return;
    // Deselects first, so an unknown name or a session without a code ends with no group selected,
    // not with the previous one.
    s->selectedGroup = -1;
    if (name.empty() || !s->input.code) return;
    for (int g = 0; g < vemdal::kGroupCount; ++g)
        if (name == vemdal::GroupName(g)) s->selectedGroup = g;
    if (s->selectedGroup < 0) Refuse(Text("Die Lastgruppe \"%s\" gibt es nicht.", std::string(name).c_str()));
}

int VEMDAL_GetNumOfLastKat(int session) {
    const Session* s = Open(session);
    const int n = s ? CategoryCount(*s, s->selectedGroup) : 0;
    Log(session, Call("VEMDAL_GetNumOfLastKat", session) + " -> " + Arg(n));
    return n;
}

std::string VEMDAL_GetLastKat(int session, int category) {
    std::string name;
    if (const Session* s = Open(session); s && s->input.code) {
        // Without a selected group the count is 0 and no category passes the range test, which is
        // why the second branch can tell that case apart for its message.
        const int count = CategoryCount(*s, s->selectedGroup);
        if (category >= 0 && category < count)
            name = s->input.code->categories[category].name;
        else if (s->selectedGroup < 0)
            Refuse(Text("Die Kategorie %d gibt es nicht: es ist keine Lastgruppe gewählt.", category));
        else
            Refuse(Text("Die Kategorie %d gibt es in der Lastgruppe \"%s\" nicht (%d Kategorien).", category,
                        vemdal::GroupName(s->selectedGroup), count));
    }
    Log(session, Call("VEMDAL_GetLastKat", session, category) + " -> " + Arg(name));
    return name;
}

void VEMDAL_GetPsi(int session, int group, int category, double* psi0, double* psi1, double* psi2) {
    // The zeros remain for every refusal and for a session without a code, and are written to the
    // caller's pointers in those cases too.
    vemdal::PsiValues p{0.0, 0.0, 0.0};
    if (const Session* s = Open(session); s && IsGroup(*s, group)) {
        const int count = CategoryCount(*s, group);
        if (category >= 0 && category < count)
            p = vemdal::CategoryPsi(s->input.code->categories[category], s->input.variables);
        else if (count == 0)
            Refuse(Text("Die Lastgruppe %d hat keine Kategorien und keine Kombinationsbeiwerte.", group));
        else
            Refuse(Text("Die Kategorie %d gibt es in der Lastgruppe \"%s\" nicht (%d Kategorien).", category,
                        vemdal::GroupName(group), count));
    }
    if (psi0) *psi0 = p.psi0;
    if (psi1) *psi1 = p.psi1;
    if (psi2) *psi2 = p.psi2;
    Log(session, Call("VEMDAL_GetPsi", session, group, category) + " -> " + Arg(p.psi0) + ", " + Arg(p.psi1) + ", " +
                     Arg(p.psi2));
}

void VEMDAL_GetGamma(int session, int kind, int index, double* favourable, double* unfavourable) {
    double fav = 0.0, unfav = 0.0;
    if (const Session* s = Open(session); s && s->input.code) {
        if (const vemdal::Gamma* g = vemdal::FindGamma(*s->input.code, kind, index)) {
            fav = g->favourable;
            unfav = g->unfavourable;
            // GInfFactor acts on this one value alone: a table value of 1.35 with a factor of 1.1
            // is answered as 1.485. The table itself stays unchanged.
            if (kind == vemdal::kGammaPermanent && index == vemdal::kGammaPersistent)
                unfav *= s->input.variables.gInfFactor;
        } else {
            Refuse(Text("Einen Teilsicherheitsbeiwert der Art %d mit dem Index %d gibt es nicht.", kind, index));
        }
    }
    if (favourable) *favourable = fav;
    if (unfavourable) *unfavourable = unfav;
    Log(session, Call("VEMDAL_GetGamma", session, kind, index) + " -> " + Arg(fav) + ", " + Arg(unfav));
}

void VEMDAL_ClearLFEW(int session) {
    Log(session, Call("VEMDAL_ClearLFEW", session));
    Session* s = Open(session);
    if (!s) return;
    // Code, variables, slots and the combinations of the last Calc survive. This is also the only
    // call that lifts a stored input fault; repeating the faulty call with a good number does not.
    s->input.loadCases.clear();
    s->input.actions.clear();
    s->inputFault.clear();
}

void VEMDAL_SetLastfall(int session, int loadCase, int action) {
    Log(session, Call("VEMDAL_SetLastfall", session, loadCase, action));
    Session* s = Open(session);
    if (!s) return;
    // A bad number is remembered, not reported here; VEMDAL_Calc shows it and forms nothing.
    if (loadCase < 1 || loadCase > VEMDAL_MAX_LASTFAELLE) {
        SetFault(
            *s, Text("Lastfall %d: Die Nummer liegt außerhalb 1 bis %d; mehr als %d Lastfälle werden nicht kombiniert.",
                     loadCase, VEMDAL_MAX_LASTFAELLE, VEMDAL_MAX_LASTFAELLE));
        return;
    }
    // The action need not be defined yet, since the two tables are only brought together at Calc.
    s->input.loadCases[loadCase] = action;
}

void VEMDAL_DefEinw(int session, int action, int group, int category, int flag) {
    Log(session, Call("VEMDAL_DefEinw", session, action, group, category, flag));
    Session* s = Open(session);
    if (!s) return;
    if (action < 1) {
        SetFault(*s, Text("Einwirkung %d: Die Nummer muss größer als 0 sein.", action));
        return;
    }
    // Group and category are stored as given; only the action number is checked at this point. A
    // second definition under the same number replaces the first.
    s->input.actions[action] = {group, category, flag};
}

void VEMDAL_Calc(int session) {
    Log(session, Call("VEMDAL_Calc", session));
    Session* s = Open(session);
    if (!s) return;
    // Old results go before anything can fail, so a refused Calc leaves an empty list;
    // combinations edited by hand are lost as well.
    s->combinations.clear();
    s->notes.clear();
    s->calculated = true;
    // The highest load-case number, not how many there are: load cases 1, 2 and 7 give 7 factors,
    // so that entry lf - 1 always belongs to load case lf. It is set even when the calculation is
    // refused.
    s->factorCount = s->input.loadCases.empty() ? 0 : s->input.loadCases.rbegin()->first;
    if (!s->inputFault.empty()) {
        // Copied, not moved, so the fault blocks each further Calc until VEMDAL_ClearLFEW.
        s->refusal = s->inputFault;
    } else {
        vemdal::GeneratorResult r = vemdal::Generate(s->input);
        s->refusal = std::move(r.refusal);
        s->combinations = std::move(r.combinations);
        s->notes = std::move(r.notes);
    }
    if (!s->refusal.empty()) Refuse("Es werden keine Kombinationen gebildet. " + s->refusal);
}

int VEMDAL_GetNumOfKombi(int session) {
    const Session* s = Open(session);
    const int n = s ? static_cast<int>(s->combinations.size()) : 0;
    Log(session, Call("VEMDAL_GetNumOfKombi", session) + " -> " + Arg(n));
    return n;
}

std::string VEMDAL_GetKombiTypStr(int session, int index) {
    std::string kind;
    if (const Session* s = Open(session); s && IsCombination(*s, index)) kind = s->combinations[index].kind;
    Log(session, Call("VEMDAL_GetKombiTypStr", session, index) + " -> " + Arg(kind));
    return kind;
}

std::string VEMDAL_GetKombiStr(int session, int index) {
    std::string rule;
    if (const Session* s = Open(session); s && IsCombination(*s, index)) rule = s->combinations[index].rule;
    Log(session, Call("VEMDAL_GetKombiStr", session, index) + " -> " + Arg(rule));
    return rule;
}

int VEMDAL_GetNumOfFaktoren(int session) {
    const Session* s = Open(session);
    // Set by Calc alone; changing load cases or editing rules afterwards does not alter it.
    const int n = s ? s->factorCount : 0;
    Log(session, Call("VEMDAL_GetNumOfFaktoren", session) + " -> " + Arg(n));
    return n;
}

void VEMDAL_GetKombi(int session, int index, double* factors) {
    std::string answer = "{";
    if (const Session* s = Open(session); s && IsCombination(*s, index)) {
        // The caller's array must hold factorCount values. A refused index leaves it untouched,
        // while a null pointer still gets the factors logged.
        if (factors)
            for (int i = 0; i < s->factorCount; ++i) factors[i] = 0.0;
        // Factors are not stored but read from the rule text on each call, so a rule set by hand
        // takes effect at once.
        const vemdal::ParsedRule parsed = vemdal::ParseRule(s->combinations[index].rule);
        for (const auto& [lf, f] : parsed.factors) {
            // Keeps the write inside the caller's array. With a factor count of 3,
            // "1.35*(1)+1.5*(2+4)" fills 1.35, 1.5, 0 and drops load case 4, from the log line as
            // well.
            if (lf > s->factorCount) continue;
            if (factors) factors[lf - 1] = f;
            answer += (answer.size() > 1 ? ", " : "") + Arg(lf) + ": " + Arg(f);
        }
    }
    Log(session, Call("VEMDAL_GetKombi", session, index) + " -> " + answer + "}");
}

void VEMDAL_SetNumOfKombi(int session, int count) {
    Log(session, Call("VEMDAL_SetNumOfKombi", session, count));
    Session* s = Open(session);
    if (!s) return;
    if (count < 0 || count > kMaxHandCombinations) {
        Refuse(Text("Die Anzahl %d der Kombinationen ist unzulässig (0 bis %d).", count, kMaxHandCombinations));
        return;
    }
    // Keeps the combinations that still fit and adds blank ones at the end, so kind and rule can
    // be set by index only after this call.
    s->combinations.resize(count);
}

void VEMDAL_SetKombiStr(int session, int index, std::string_view rule) {
    Log(session, Call("VEMDAL_SetKombiStr", session, index, rule));
    Session* s = Open(session);
    if (!s || !IsCombination(*s, index)) return;
    // The text is stored unchecked; it is parsed when VEMDAL_GetKombi asks for its factors.
    s->combinations[index].rule = std::string(rule);
}

void VEMDAL_SetKombiTypStr(int session, int index, std::string_view kind) {
    Log(session, Call("VEMDAL_SetKombiTypStr", session, index, kind));
    Session* s = Open(session);
    if (!s || !IsCombination(*s, index)) return;
    s->combinations[index].kind = std::string(kind);
}

void VEMDAL_Protokoll(int session, int gammaPsi, int rules, std::string_view path) {
    Log(session, Call("VEMDAL_Protokoll", session, gammaPsi, rules, path));
    const Session* s = Open(session);
    if (!s) return;
    const std::string text = vemdal::ProtocolRtf(*s, gammaPsi != 0, rules != 0);
    bool written = false;
    // An empty path skips the file and falls through to the same refusal as a failed write.
    if (!path.empty()) {
        // Binary mode keeps the RTF bytes as they were built; an existing file is replaced.
        std::ofstream file(win::ToNativePath(path), std::ios::binary | std::ios::trunc);
        // The flush pushes buffered data out now, so a write error counts here and does not pass
        // unnoticed when the stream closes.
        written = file && file.write(text.data(), static_cast<std::streamsize>(text.size())) && file.flush();
    }
    if (!written) Refuse(Text("Das Protokoll \"%s\" kann nicht geschrieben werden.", std::string(path).c_str()));
}

namespace vemdal::test {

std::vector<std::string> CallLog() {
    std::vector<std::string> out;
    out.reserve(state().log.size());
    for (const LogLine& l : state().log) out.push_back(l.text);
    return out;
}

std::vector<std::string> CallLog(int session) {
    std::vector<std::string> out;
    // Filters by the handle passed to the call, so lines outlive the session and include calls on
    // handles that were not open.
    for (const LogLine& l : state().log)
        if (l.session == session) out.push_back(l.text);
    return out;
}

void ClearCallLog() { state().log.clear(); }

int OpenSessionCount() { return static_cast<int>(state().sessions.size()); }

}  // namespace vemdal::test
