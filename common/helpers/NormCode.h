#pragma once
// Design-code numbers of positions and their names. The names are also the
// design-code keys of the material databases, so they are kept character for
// character.
#include <climits>
#include <string>
#include <string_view>

using NormCode = int;

// The numbers of the table that the system names in its code. They stand at
// the document's edge only: a position's header keeps them, the material
// databases know their names; inside, a concrete design code is a DesignCode
// (helpers/DesignCodes.h).
enum NormNumber : NormCode {
    kNormEc2 = 0,            // "EC2"
    kNormDin1045_1 = 1,      // "DIN 1045-1"
    kNormEc5 = 3,            // "EC5"
    kNormDin1052Neu = 4,     // "DIN 1052 Neu"
    kNormDin1052 = 5,        // "DIN 1052"
    kNormDin1045 = 6,        // "DIN 1045"
    kNormDin1053 = 9,        // "DIN 1053"
    kNormDin1053_100 = 10,   // "DIN 1053 100"
    kNormSia262 = 12,        // "SIA 262:2003"
    kNormEc2De = 30,         // "EC2 NA (DE)"
    kNormEc5De = 32,         // "EC5 NA (DE)"
};

// The timber design codes: EC5, DIN 1052 Neu, DIN 1052 and EC5 NA (DE).
bool IsTimberNormCode(NormCode code);
// EC5, with or without the German annex.
bool IsEc5NormCode(NormCode code);
// The masonry design codes: DIN 1053 and DIN 1053 100.
bool IsMasonryNormCode(NormCode code);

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
