#pragma once
// One calculation of a punching-shear record: what it came to and why, and
// the check log that is open while it runs. The calculation shows nothing
// itself: each message it has for the user goes to the teller the caller
// opened the log with (the module's message box), and the one that stops it
// comes back as the reason.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "frame/CalcOutcome.h"

struct PexaCalcRecord;

// What the calculation of a record came to: Calculated, Stopped (the input
// was refused or a check could not be made) or Failed (a result the report
// prints is no finite number); the reason is the message that says why.
struct PexaCalcResult {
    CalcOutcome outcome = CalcOutcome::Failed;
    std::string reason;
};

// Calculates the record; the check log must be open. The results stay in the record.
PexaCalcResult PexaCalculateRecord(PexaCalcRecord& record);

// The check log: opened for every calculation. Its warning lines go to the
// process's error stream, where the host prints the questions nobody
// answers, unless a test names another file (null: the error stream again).
void PexaSetCheckLogFile(FILE* file);

// Who is told a message while no check log is open or the open one has no
// teller (the sketch's perimeters, a test calling one check alone): every
// message, as it comes; nobody while null, as at the start.
using PexaUnscopedTeller = void (*)(const std::string&);
void PexaSetUnscopedTeller(PexaUnscopedTeller teller);

// Opens the check log for its lifetime and restores the kernel's log after;
// keeps the messages the calculation had for the user, each told once to the
// teller (none: the unscoped teller).
class PexaCheckLogScope {
public:
    using Teller = std::function<void(const std::string&)>;

    explicit PexaCheckLogScope(Teller teller = {});
    ~PexaCheckLogScope();
    PexaCheckLogScope(const PexaCheckLogScope&) = delete;
    PexaCheckLogScope& operator=(const PexaCheckLogScope&) = delete;

    const std::string& LastMessage() const { return m_lastMessage; }
    // A message for the user: told to the teller of the scope that is open
    // and kept there; while no scope is open, told to the unscoped teller.
    static void Told(const std::string& text);
    // Whether the scope that is open has shown this text already: a check
    // repeated for the governing load case says nothing new.
    static bool AlreadyTold(const std::string& text);

private:
    FILE* m_previous;
    int m_previousCount;
    PexaCheckLogScope* m_outer;
    Teller m_teller;
    std::string m_lastMessage;
    std::vector<std::string> m_told;
};
