#pragma once
// Vemdal: the load-combination generator. A session holds a code, named
// variables, load cases, actions and the enabled check slots; Calc forms every
// combination the code's rules give and keeps them with their kind, rule text
// and factor per load case. The same session answers the code's load groups,
// categories, combination factors ψ and partial factors γ, and writes two RTF
// protocols.
//
// Codes: "DIN 1055-100", "DIN 18800", "SIA 260:2003", "EC" (EN 1990, the
// recommended values), "EC_NAD" (German annex), "EC_NAF" (French annex).
// Load groups, in every code: index = type = 0 permanent (one factor for all
// its actions), 1 variable (an action's load cases together), 2 variable (an
// action's load cases as alternatives), 3 accidental, 4 permanent (each
// action on its own). Groups 1 and 2 share the code's category list; the
// others have none, and the category given with their actions is not used.
//
// Faulty input is refused with a message box (caption "Vemdal"): a look-up
// with an index outside its list at once, a faulty load case or action at
// Calc, which then forms no combinations. A session without a code answers
// every look-up with nothing, silently.
#include <string>
#include <string_view>
#include <vector>

#define VEMDAL_API __attribute__((visibility("default")))

// Highest load-case number a session takes.
constexpr int VEMDAL_MAX_LASTFAELLE = 256;

VEMDAL_API int VEMDAL_StartSession();  // handle > 0
VEMDAL_API void VEMDAL_CloseSession(int session);

// One of the code names above; an unknown name is refused and leaves the
// session without a code.
VEMDAL_API void VEMDAL_SetNorm(int session, std::string_view norm);
// Non-zero: every present action enters its combinations with the factor 1.
VEMDAL_API void VEMDAL_SetNoGammaPsi(int session, int flag);
// The generator's own variables: "h" (altitude above sea level in m, SIA snow
// factors), "psi2_kran" (ψ2 of crane loads, 0 … 1), "GInfFactor" (factor on
// γG,sup of the persistent and transient situation, > 0). Other names are kept
// and listed in the protocol.
VEMDAL_API void VEMDAL_SetVariable(int session, std::string_view name, double value);
// Check slots 0 … 15; what a slot forms depends on the code (see the protocol).
// A fresh session has every slot off.
VEMDAL_API void VEMDAL_EnableNachweis(int session, int slot, int flag);

VEMDAL_API int VEMDAL_GetNumOfLastGruppen(int session);
VEMDAL_API std::string VEMDAL_GetLastGruppe(int session, int group);
VEMDAL_API int VEMDAL_GetLastGruppeType(int session, int group);  // -1 for none
// Selects the group the category calls answer for; an empty name selects none.
VEMDAL_API void VEMDAL_SetLastGruppe(int session, std::string_view name);
VEMDAL_API int VEMDAL_GetNumOfLastKat(int session);
VEMDAL_API std::string VEMDAL_GetLastKat(int session, int category);
// ψ0, ψ1, ψ2 of a category of a group; zeros when refused. Null pointers are skipped.
VEMDAL_API void VEMDAL_GetPsi(int session, int group, int category, double* psi0, double* psi1, double* psi2);
// Partial factor of a kind (0 permanent, 1 variable, 3 accidental) for an
// index (0 persistent and transient, 1 accidental, 2 … 5 serviceability,
// 6 … 8 equilibrium, 9 … 11 structure and ground in the situations 1 … 3,
// 12 ground, set C, 13 fire, 14 earthquake): favourable, unfavourable.
VEMDAL_API void VEMDAL_GetGamma(int session, int kind, int index, double* favourable, double* unfavourable);

// Forgets load cases and actions (and a fault found in them).
VEMDAL_API void VEMDAL_ClearLFEW(int session);
// Load case 1 … VEMDAL_MAX_LASTFAELLE belongs to an action; a later call for
// the same load case replaces the earlier one.
VEMDAL_API void VEMDAL_SetLastfall(int session, int loadCase, int action);
// Action number > 0, load group, category of the group; flag 1 on a permanent
// action: combine it with γG,inf too (other groups keep the flag unused).
VEMDAL_API void VEMDAL_DefEinw(int session, int action, int group, int category, int flag);
// Forms the combinations of every enabled slot.
VEMDAL_API void VEMDAL_Calc(int session);

VEMDAL_API int VEMDAL_GetNumOfKombi(int session);
VEMDAL_API std::string VEMDAL_GetKombiTypStr(int session, int index);
VEMDAL_API std::string VEMDAL_GetKombiStr(int session, int index);
// Factors per combination: the highest load-case number of the last Calc.
VEMDAL_API int VEMDAL_GetNumOfFaktoren(int session);
// Fills VEMDAL_GetNumOfFaktoren values: entry lf - 1 is the factor of load case
// lf as the rule states it; zeros for a rule set by hand that is no rule text.
VEMDAL_API void VEMDAL_GetKombi(int session, int index, double* factors);
// Combinations edited by hand: the count, then kind and rule of each; the
// factors are read from the rule ("1.35*(1)+1.5*(2+4)").
VEMDAL_API void VEMDAL_SetNumOfKombi(int session, int count);
VEMDAL_API void VEMDAL_SetKombiStr(int session, int index, std::string_view rule);
VEMDAL_API void VEMDAL_SetKombiTypStr(int session, int index, std::string_view kind);

// Writes an RTF protocol at the path: the partial and combination factors of
// the code (gammaPsi ≠ 0) and/or the rules, actions and combinations (rules ≠ 0).
VEMDAL_API void VEMDAL_Protokoll(int session, int gammaPsi, int rules, std::string_view path);

namespace vemdal::test {

// Every call, one line each in the order made, with its arguments and, where
// the call answers, " -> " and the answer: `VEMDAL_SetLastfall(1, 3, 2)`,
// `VEMDAL_GetNumOfKombi(1) -> 12`. The oldest half is dropped past 200000 lines.
VEMDAL_API std::vector<std::string> CallLog();
// The lines of one session.
VEMDAL_API std::vector<std::string> CallLog(int session);
VEMDAL_API void ClearCallLog();
// Sessions started and not yet closed.
VEMDAL_API int OpenSessionCount();

}  // namespace vemdal::test
