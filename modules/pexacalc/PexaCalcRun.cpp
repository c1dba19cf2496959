/*
 * Runs one punching-shear calculation and sorts its end into stopped, failed or calculated, with
 * the reason as text. While a scope object lives, the kernel's log globals point at the check log
 * and messages collect in that scope. Scopes nest through one global pointer, so they must end in
 * reverse order of opening.
 */
#include "pexacalc/PexaCalcRun.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "frame/CalcRoutine.h"
#include "kernel/KernelGlobals.h"
#include "pexacalc/PexaCalc.h"
#include "pexacalc/PexaRecord.h"
#include "system/FormatText.h"

namespace {

FILE* g_checkLogFile = nullptr;
PexaCheckLogScope* g_openLog = nullptr;
PexaUnscopedTeller g_unscopedTeller = nullptr;

// The first result of the record the report prints that is no finite number, as "name = value".
std::string firstNonFiniteResult(const PexaErgebnis& erg) {
    // The order decides which name is reported when several values are infinite or NaN, since the
    // search ends at the first.
    const std::pair<const char*, double> results[] = {
        {"vEd", erg.vEd},   {"vEdMax", erg.vEdMax}, {"vRdc", erg.vRdc},     {"vRdmax", erg.vRdmax},
        {"beta", erg.beta}, {"ucrit", erg.ucrit},   {"asxErf", erg.asxErf}, {"asyErf", erg.asyErf},
        {"Asw", erg.Asw},   {"rhol", erg.rhol},     {"kappa", erg.kappa},   {"vEdL", erg.vEdL},
    };
    for (const auto& [name, value] : results)
        if (!std::isfinite(value)) return FormatTextV("%s = %g", name, value);
    return {};
}

}  // namespace

void PexaSetCheckLogFile(FILE* file) { g_checkLogFile = file; }

void PexaSetUnscopedTeller(PexaUnscopedTeller teller) { g_unscopedTeller = teller; }

PexaCheckLogScope::PexaCheckLogScope(Teller teller)
    : m_previous(g_kernelLog), m_previousCount(g_kernelLogCount), m_outer(g_openLog), m_teller(std::move(teller)) {
    // The file is chosen here, so a later PexaSetCheckLogFile takes effect only with the next
    // scope.
    g_kernelLog = g_checkLogFile ? g_checkLogFile : stderr;
    g_kernelLogCount = 0;
    g_openLog = this;
}

PexaCheckLogScope::~PexaCheckLogScope() {
    // Flushed before the restore, because afterwards the pointer names the outer log.
    if (g_kernelLog) std::fflush(g_kernelLog);
    g_kernelLog = m_previous;
    g_kernelLogCount = m_previousCount;
    g_openLog = m_outer;
}

void PexaCheckLogScope::Told(const std::string& text) {
    // The teller runs before the text is stored, so AlreadyTold is still false for a new text
    // inside it.
    if (g_openLog && g_openLog->m_teller)
        g_openLog->m_teller(text);
    else if (g_unscopedTeller)
        g_unscopedTeller(text);
    if (!g_openLog) return;
    g_openLog->m_lastMessage = text;
    g_openLog->m_told.push_back(text);
}

bool PexaCheckLogScope::AlreadyTold(const std::string& text) {
    // Compares whole texts, and only within the innermost scope.
    return g_openLog && std::find(g_openLog->m_told.begin(), g_openLog->m_told.end(), text) != g_openLog->m_told.end();
}

PexaCalcResult PexaCalculateRecord(PexaCalcRecord& record) {
    if (RechneDurchstanzen(record) != 0) {
        // Copied, since the scope's last message changes with the next one told.
        const std::string reason = g_openLog ? g_openLog->LastMessage() : std::string();
        return {CalcOutcome::Stopped, reason};
    }
    // The results stay in the record: the shell cannot see them, so the
    // calculation looks at the ones the report prints.
    if (const std::string bad = firstNonFiniteResult(record.erg); !bad.empty()) {
        const std::string reason = NoFiniteResultMessage(bad);
        PexaCheckLogScope::Told(reason);
        return {CalcOutcome::Failed, reason};
    }
    return {CalcOutcome::Calculated, {}};
}
