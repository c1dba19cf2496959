/*
 * One table, indexed by code, turns design-code numbers into names, and a stored text becomes a
 * number only after its value has been checked against the table's bounds. The two directions
 * treat unknown codes differently: the name lookup falls back to a default, while the text reader
 * returns a marker that the display name tests for. Codes 1 and 29 share a name, so a name does
 * not always lead back to one number.
 */
#include "helpers/NormCode.h"

#include <cmath>

#include "qvdom/qvdom.h"

namespace {

// Index = code; null where the default name applies.
const char* const kNames[33] = {
    "EC2",          "DIN 1045-1",   "SIA 162",      "EC5",          "DIN 1052 Neu", "DIN 1052",     "DIN 1045",
    "DIN 18800",    "EC 3",         "DIN 1053",     "DIN 1053 100", "SIA 161",      "SIA 262:2003", "SIA 263:2003",
    "SIA 265:2003", "SIA 266:2003", "SIA 264:2003", "SIA 267:2003", "DIN 1054",     "DIN 1054-1",   "DIN 4017",
    "DIN 4017-1",   "SIA 163",      "SIA 164",      "SIA 165",      "SIA 166",      "SIA 167",      "SIA 261:2003",
    "EC7",          "DIN 1045-1",   "EC2 NA (DE)",  "EC3 NA (DE)",  "EC5 NA (DE)"};

}  // namespace

std::string NormCodeToName(NormCode code, int plain) {
    // Compared unsigned, so negative codes fall into the default as well.
    const auto index = static_cast<unsigned>(code);
    if (index > 32) return "DIN 1045-1";
    // With plain set, 30 gives "EC2", 31 gives "EC 3" (entry 8, with its blank) and 32 gives
    // "EC5".
    if (plain && index >= 30) return kNames[index == 30 ? 0 : index == 31 ? 8 : 3];
    return kNames[index];
}

std::string GetNormName(NormCode code, int plain) { return NormCodeToName(code, plain); }

bool IsKnownNormCode(long long code) { return code >= 0 && code <= 32; }

NormCode NormCodeFromText(std::string_view text) {
    // Read as the document layer reads every number ("30.0", "30,0" and
    // " 1 " are codes 30 and 1); a blank text names none.
    double code = 0.0;
    // Blank text is caught first because the parser accepts empty text as 0, which would read as
    // EC2.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos || !QVDOM_ParseNumber(text, code))
        return kUnknownNormCode;
    // The negated range test also rejects NaN, and it runs before the cast, which is undefined for
    // a double beyond int. A fraction such as 30.5 fails the floor test.
    if (!(code >= 0.0 && code <= 32.0) || code != std::floor(code)) return kUnknownNormCode;
    return static_cast<NormCode>(code);
}

std::string NormDisplayName(std::string_view text, int plain) {
    const NormCode code = NormCodeFromText(text);
    if (code == kUnknownNormCode) return "unbekannt (" + std::string(text) + ")";
    return NormCodeToName(code, plain);
}

bool IsTimberNormCode(NormCode code) {
    return code == kNormEc5 || code == kNormDin1052Neu || code == kNormDin1052 || code == kNormEc5De;
}

bool IsEc5NormCode(NormCode code) { return code == kNormEc5 || code == kNormEc5De; }

bool IsMasonryNormCode(NormCode code) { return code == kNormDin1053 || code == kNormDin1053_100; }
