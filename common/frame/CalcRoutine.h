#pragma once
// The shell every calculation routine of the modules and calculation
// libraries runs its body in. The body calculates the position and writes
// its results and, with output, its report into a draft; the shell decides
// what stands afterwards:
// - calculated: the results with the checks that do not hold, and the
//   report put in place of the output document whole; the routine returns 1;
// - stopped (the body says why): a result with "abbruch" 1 and the reason
//   stands in place of the results, and no report beside it;
// - failed (an exception, a report that could not be finished or put in
//   place, a result number that is not finite): the message, and the
//   document's results and the report as they were before the call.
// A routine returns 0 for the last two and never lets an exception out.
// The shell shows nothing: what the run has to tell the user (the body's
// messages, the kernel's, the failure's) comes back in the outcome, and the
// routine's entry hands it to its caller (AnswerCaller), whose window shows it.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/CalcOutcome.h"
#include "frame/ReportDraft.h"
#include "qvdom/qvdom.h"
#include "system/CallerMessages.h"

// The "result" and "results" elements of a document as they are now, to be
// put back when a calculation fails.
class ResultSnapshot {
public:
    explicit ResultSnapshot(QVDOMHANDLE doc);
    ~ResultSnapshot();
    ResultSnapshot(const ResultSnapshot&) = delete;
    ResultSnapshot& operator=(const ResultSnapshot&) = delete;
    // The document's result elements replaced by the ones taken.
    void Restore() const;

private:
    QVDOMHANDLE m_doc;
    QVDOMHANDLE m_copies;  // a document of its own holding the copies
};

// What a calculation body found.
struct RoutineResult {
    enum class Kind { Calculated, Stopped, Failed };
    Kind kind = Kind::Failed;
    std::string reason;  // Stopped: why, stored as the result's "message"
    // Calculated: the checks that do not hold or were not made, in the
    // module's words and each with the result it belongs to; the shell
    // stores them with the results (StoreUnsatisfiedChecks).
    std::vector<UnsatisfiedCheck> unsatisfied;

    static RoutineResult Calculated(std::vector<UnsatisfiedCheck> unsatisfied = {}) {
        return {Kind::Calculated, {}, std::move(unsatisfied)};
    }
    // Checks known by their texts alone (a template, so that a braced list
    // of texts takes the overload above).
    template <class Text>
        requires std::same_as<Text, std::string>
    static RoutineResult Calculated(const std::vector<Text>& texts) {
        return Calculated(std::vector<UnsatisfiedCheck>(texts.begin(), texts.end()));
    }
    static RoutineResult Stopped(std::string reason) { return {Kind::Stopped, std::move(reason), {}}; }
    // The body has told the user already, or has told the run (CalcRun::Tell).
    static RoutineResult Failed() { return {Kind::Failed, {}, {}}; }
};

// One run of a routine as the body sees it.
class CalcRun {
public:
    CalcRun(QVDOMHANDLE doc, int withOutput);
    QVDOMHANDLE Document() const { return m_doc; }
    QVDOMHANDLE Root() const { return QVDOM_GetRootElement(m_doc); }
    bool WithOutput() const { return m_withOutput; }
    // The draft of the report; only with output.
    ReportDraft& Report() { return *m_report; }
    // A message for the user, in the module's words; it comes back in the
    // outcome, in the order told, with what the kernel told while the run was
    // open (a calculation library opens no window of its own).
    void Tell(std::string message) { TellCaller(std::move(message)); }
    // What was told so far, the kernel's messages among it.
    const std::vector<std::string>& Told() const { return m_told.Messages(); }
    std::vector<std::string> TakeTold() { return m_told.Take(); }

private:
    CallerMessages m_told;  // open for the run: the body's and the kernel's messages
    QVDOMHANDLE m_doc;
    bool m_withOutput;
    std::unique_ptr<ReportDraft> m_report;
};

// What a run of a routine came to.
struct CalcRoutineOutcome {
    std::int64_t answer = 0;  // 1: the position was calculated; 0: it was not
    // What the user must read, in the order told: the body's messages, the
    // kernel's, and why the run failed.
    std::vector<std::string> messages;
};

// Runs the body as the routine (document, output flag). The answer is 1 when
// the position was calculated, else 0; a document without root is not touched.
CalcRoutineOutcome RunCalcRoutine(QVDOMHANDLE doc, int withOutput, const std::function<RoutineResult(CalcRun&)>& body);

// The routine's answer to its caller: the outcome's messages told to it
// (TellCaller), the answer returned.
std::int64_t AnswerCaller(CalcRoutineOutcome outcome);

// Tells the caller that the calculation gave no finite result (which: the
// first number that is none, "name = text"); a body that finds one in
// results it keeps to itself then fails.
void TellNoFiniteResult(const std::string& which);
// The words of that message, for a calculation that leaves telling to its caller.
std::string NoFiniteResultMessage(const std::string& which);

// The first number of a result element that is not finite, as "name = text"
// (an attribute whose whole text is a number, such as A = inf, or "title:
// data" for an item's float data); empty when every number is finite.
std::string FirstNonFiniteNumber(QVDOMHANDLE result);


// Why a position is not calculated when a number attribute of its document
// was not read whole, an integer had a fraction or stored bytes were damaged
// (outside its results, exports and stored files, which the calculation
// writes itself): one line per attribute naming the element, the attribute
// and the text, then that the position is not calculated; empty when
// everything was read whole.
std::string UnreadableNumbersMessage(QVDOMHANDLE doc);

// Why a position is not calculated when a formula of its input gave no value
// as it was written (helpers/CDouble.h, FormulaFaults): one line per formula
// naming the element, the input and the formula with the parser's reason,
// then that the position is not calculated; empty when every formula has a value.
std::string FormulaFaultsMessage(QVDOMHANDLE doc);
