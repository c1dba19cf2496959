#pragma once
// The one outcome of a request to calculate a position. A module answers the
// host's "SilentCalc" with it: a positive answer says the position's results
// belong to its input afterwards, any other that they do not.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "qvdom/qvdom.h"

enum class CalcOutcome : int {
    // The routine ran and left its results, and its report when one was asked for.
    Calculated = 1,
    // The input is as last calculated (and the report is there when one is
    // wanted): nothing ran, results and report stand.
    UpToDate = 2,
    // The routine or the road failed (it threw, a library or routine is
    // missing, a number came out not finite, the report could not be
    // written): the previous results and report stand as they were.
    Failed = 0,
    // The input checks, or a design code nobody knows, refused the position:
    // nothing ran, the previous results and report stand.
    Refused = -1,
    // The routine stopped and said why: a result with "abbruch" and the
    // reason stands in place of the results, and there is no report.
    Stopped = -2,
};

// The answer of "SilentCalc".
constexpr std::int64_t SilentCalcAnswer(CalcOutcome outcome) { return static_cast<std::int64_t>(outcome); }

// The outcome an answer of "SilentCalc" stands for; an answer no outcome has
// reads as calculated when it is positive (an older module's 1), else as failed.
constexpr CalcOutcome OutcomeOfSilentCalcAnswer(std::int64_t answer) {
    switch (answer) {
        case 1: return CalcOutcome::Calculated;
        case 2: return CalcOutcome::UpToDate;
        case -1: return CalcOutcome::Refused;
        case -2: return CalcOutcome::Stopped;
        default: return answer > 0 ? CalcOutcome::Calculated : CalcOutcome::Failed;
    }
}

// Whether the position's results belong to its input after the outcome.
constexpr bool ResultsBelongToInput(CalcOutcome outcome) {
    return outcome == CalcOutcome::Calculated || outcome == CalcOutcome::UpToDate;
}

// A check of a calculated position that does not hold, or that was not made
// (a check without what it needs is never read as met).
struct UnsatisfiedCheck {
    UnsatisfiedCheck() = default;
    // A check that does not hold, known only by its text.
    UnsatisfiedCheck(std::string checkText) : text(std::move(checkText)) {}  // NOLINT: a text is such a check
    UnsatisfiedCheck(const char* checkText) : text(checkText) {}            // NOLINT: as above
    UnsatisfiedCheck(std::string checkText, std::string checkNode, bool checkNotMade = false)
        : text(std::move(checkText)), node(std::move(checkNode)), notMade(checkNotMade) {}

    // The check as the module's report names it.
    std::string text;
    // Where in the position's results the check belongs: the module's key of
    // the result, its levels separated by "/" ("podest/0/brand/mxr"); empty
    // when the check belongs to no single result.
    std::string node;
    // The check was not made (its input or a table gave out), rather than
    // made and not met.
    bool notMade = false;

    bool operator==(const UnsatisfiedCheck&) const = default;
};

// The checks of a calculated position that do not hold, in the words of its
// module (the check as its report names it): stored with the results, as a
// "nichtErfuellt" element under "result" holding one "nachweis" element with
// the "text" per check, with the result it belongs to as "stelle" and, for a
// check not made, "nichtGemacht" 1. A calculated position without it
// satisfies every check. Storing an empty list removes the element; a
// document without "result" is not touched.
void StoreUnsatisfiedChecks(QVDOMHANDLE root, const std::vector<UnsatisfiedCheck>& checks);
// The checks the position's results say do not hold, in stored order; empty
// when every check holds or there is no result.
std::vector<UnsatisfiedCheck> StoredUnsatisfiedChecks(QVDOMHANDLE root);
// Their texts alone.
std::vector<std::string> UnsatisfiedChecks(QVDOMHANDLE root);
