#pragma once
// Design-code numbers of positions and their names. The names are also the
// design-code keys of the material databases, so they are kept character for
// character.
#include <climits>
#include <string>
#include <string_view>

using NormCode = int;

// What a position whose "norm" names no design code of the table holds.
constexpr NormCode kUnknownNormCode = INT_MIN;

// Name of a design code; codes 30 to 32 (German national annexes) give the
// base code's name when plain is non-zero. Unknown codes give "DIN 1045-1".
std::string NormCodeToName(NormCode code, int plain);
// The same; the entry the module frame uses.
std::string GetNormName(NormCode code, int plain);

// True for the codes the table names (0 to 32); any other number is no
// design code, although NormCodeToName gives it the default name.
bool IsKnownNormCode(long long code);
// The design code a stored text names ("norm" of a position's "info"): the
// number when the whole text is one of the table, else kUnknownNormCode (a
// number beyond an int is never cut down to one that happens to be known).
NormCode NormCodeFromText(std::string_view text);
// The name shown to a user: the table's name of a known code, else
// "unbekannt (<text>)" with the text as stored.
std::string NormDisplayName(std::string_view text, int plain);
