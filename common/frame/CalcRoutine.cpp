/*
 * Runs a calculation body and settles what the document and its report hold afterwards.
 * RunCalcRoutine opens a CalcRun, which collects messages, and runBody copies the old results,
 * calls the body, checks the new numbers, puts the report in place and stores the unmet checks, in
 * that order. A stop leaves a record of its reason, a failure brings the copies back. The messages
 * leave in the outcome, and AnswerCaller passes them on once the run is closed. Other functions
 * word why a position is not calculated, from number and formula faults in its document.
 */
#include "frame/CalcRoutine.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>
#include <vector>

#include "frame/CalcOutcome.h"
#include "helpers/CDouble.h"
#include "helpers/TextFunctions.h"
#include "frame/ModuleText.h"
#include "frame/OutputDocument.h"
#include "winsys/paths.h"

namespace {

// A value as a message names it: a long one (a number of thousands of
// digits, which filled the message) by its beginning and its length.
std::string echoed(const std::string& text) {
    // A text of up to 40 bytes is shown whole; for one of 5000 a beginning of 32 is asked for,
    // followed by "(5000 Zeichen)".
    constexpr std::size_t kWhole = 40;
    if (text.size() <= kWhole) return text;
    return TranslateFormat(CommonTexts("BaseData"), "%s (%ld Zeichen)", TextBeginning(text, kWhole - 8),
                           static_cast<long>(text.size()));
}

}  // namespace

namespace {

namespace fs = std::filesystem;

constexpr const char* kResultNames[] = {"result", "results"};

void deleteResults(QVDOMHANDLE root) {
    for (const char* name : kResultNames)
        while (const QVDOMHANDLE e = QVDOM_FindFirstChild(root, name)) QVDOM_DeleteElement(e);
}

// The result a stopped body leaves: the one it wrote in this run, marked,
// or else a new one in place of whatever stood there before.
void writeStopRecord(QVDOMHANDLE root, QVDOMHANDLE resultBefore, const std::string& reason) {
    QVDOMHANDLE result = QVDOM_FindFirstChild(root, "result");
    // The same handle as before the run means the body made no new result, so the old numbers must
    // go, and with them anything the body wrote into that element.
    if (!result || result == resultBefore) {
        deleteResults(root);
        result = QVDOM_AddChildElement(root, "result");
    }
    QVDOM_SetInt(result, "abbruch", 1);
    QVDOM_SetString(result, "message", reason);
}

std::string routineFailedText() { return Translate(CommonTexts("CalcDLL"), "Fehler in der Rechenroutine."); }

}  // namespace

// The copies live in a document of their own, so deleting results from the position's document
// leaves them intact. They keep their element names, which Restore uses to rebuild them.
ResultSnapshot::ResultSnapshot(QVDOMHANDLE doc) : m_doc(doc), m_copies(QVDOM_CreateDoc("")) {
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    const QVDOMHANDLE store = QVDOM_GetRootElement(m_copies);
    for (QVDOMHANDLE e = QVDOM_GetFirstChild(root); e; e = QVDOM_GetNextChild(e)) {
        const std::string name = QVDOM_GetElementName(e);
        if (name == "result" || name == "results") QVDOM_CloneElementTree(e, QVDOM_AddChildElement(store, name));
    }
}

ResultSnapshot::~ResultSnapshot() { QVDOM_CloseDoc(m_copies); }

void ResultSnapshot::Restore() const {
    const QVDOMHANDLE root = QVDOM_GetRootElement(m_doc);
    if (!root) return;
    // What the run wrote goes first, or the copies would stand beside it as duplicates. The
    // restored elements are new ones: a handle to a result taken before this call must not be used
    // again.
    deleteResults(root);
    const QVDOMHANDLE store = QVDOM_GetRootElement(m_copies);
    for (QVDOMHANDLE e = QVDOM_GetFirstChild(store); e; e = QVDOM_GetNextChild(e))
        QVDOM_CloneElementTree(e, QVDOM_AddChildElement(root, QVDOM_GetElementName(e)));
}

// The message collector is the first member, so it is already open while the draft is made.
// Without output there is no draft to ask Report() for.
CalcRun::CalcRun(QVDOMHANDLE doc, int withOutput)
    : m_doc(doc), m_withOutput(withOutput != 0), m_report(withOutput ? std::make_unique<ReportDraft>(doc) : nullptr) {}

namespace {

// Expects a document with a root. The kind the body returns is not final: Calculated can still
// turn into Failed while numbers and report are checked, and the kind left at the end decides what
// stands.
std::int64_t runBody(QVDOMHANDLE doc, CalcRun& run, const std::function<RoutineResult(CalcRun&)>& body) {
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    try {
        const ResultSnapshot before(doc);
        const QVDOMHANDLE resultBefore = QVDOM_FindFirstChild(root, "result");
        RoutineResult found = RoutineResult::Failed();
        try {
            found = body(run);
        } catch (...) {
            run.Tell(routineFailedText());
            found = RoutineResult::Failed();
        }
        if (found.kind == RoutineResult::Kind::Calculated) {
            QVDOMHANDLE result = QVDOM_FindFirstChild(root, "result");
            if (!result) result = QVDOM_FindFirstChild(root, "results");
            // The numbers are checked ahead of the report, so a result with an infinite value
            // leaves the old output document in place. A missing result gives an empty text here
            // and passes this test.
            if (const std::string bad = FirstNonFiniteNumber(result); !bad.empty()) {
                // Infinity or "not a number" is no result.
                TellNoFiniteResult(bad);
                found = RoutineResult::Failed();
            } else if (run.WithOutput() && !run.Report().PutInPlace()) {
                // A full disk names itself, as it does for the position's save.
                const std::string noRoom = ReportNoRoomMessage(run.Report().Target());
                run.Tell(!noRoom.empty() ? noRoom
                                         : TranslateFormat(CommonTexts("CalcDLL"),
                                                           "Das Ausgabedokument %s konnte nicht geschrieben werden.",
                                                           run.Report().Target()));
                found = RoutineResult::Failed();
            } else if (!result) {
                // A module that keeps its results to itself still says that it calculated.
                QVDOM_SetInt(QVDOM_AddChildElement(root, "result"), "abbruch", 0);
            }
            // Asked again because the branches above may have turned the run into a failure. It
            // follows the branch that creates a missing "result", as the checks are stored only
            // below one.
            if (found.kind == RoutineResult::Kind::Calculated) StoreUnsatisfiedChecks(root, found.unsatisfied);
        }
        switch (found.kind) {
            case RoutineResult::Kind::Calculated: return 1;
            case RoutineResult::Kind::Stopped:
                writeStopRecord(root, resultBefore, found.reason);
                // A report of earlier results must not stand beside a position that has none.
                RemoveOutputDocument(doc);
                return 0;
            case RoutineResult::Kind::Failed: before.Restore(); return 0;
        }
        return 0;
    } catch (...) {
        return 0;
    }
}

}  // namespace

CalcRoutineOutcome RunCalcRoutine(QVDOMHANDLE doc, int withOutput, const std::function<RoutineResult(CalcRun&)>& body) {
    CalcRoutineOutcome outcome;
    if (!QVDOM_GetRootElement(doc)) return outcome;
    try {
        CalcRun run(doc, withOutput);
        outcome.answer = runBody(doc, run, body);
        // Taken while the run is still open: its collector, on closing, hands what it still holds
        // to the outer collector or the waiting list, and the outcome would lack it.
        outcome.messages = run.TakeTold();
    } catch (...) {
        outcome.answer = 0;
    }
    return outcome;
}

std::int64_t AnswerCaller(CalcRoutineOutcome outcome) {
    // The run's collector is closed by now, so the messages reach the one around it, or wait when
    // none is open.
    for (std::string& message : outcome.messages) TellCaller(std::move(message));
    return outcome.answer;
}

std::string NoFiniteResultMessage(const std::string& which) {
    return TranslateFormat(CommonTexts("BaseData"),
                           "Die Berechnung hat kein endliches Ergebnis geliefert (%s).\n"
                           "Es wird kein Ergebnis gespeichert.",
                           which);
}

void TellNoFiniteResult(const std::string& which) { TellCaller(NoFiniteResultMessage(which)); }

// Walks the element and everything below it, parents before children, without recursion. With
// handle 0 the loop never starts and the text is empty, as for finite numbers.
std::string FirstNonFiniteNumber(QVDOMHANDLE result) {
    for (QVDOMHANDLE e = result; e;) {
        for (QVDOMHANDLE a = QVDOM_GetFirstAttrHandle(e); a; a = QVDOM_GetNextAttrHandle(a)) {
            const std::string name = QVDOM_GetAttrNameByHandle(a);
            if (name == "data") {
                std::vector<unsigned char> bytes(static_cast<std::size_t>(QVDOM_GetBinDataByHandle(a, nullptr)));
                QVDOM_GetBinDataByHandle(a, bytes.data());
                // Takes whole floats only: of 10 bytes those at 0 and 4 are checked and the last 2
                // ignored. The copy avoids reading a float from an unaligned address.
                for (std::size_t i = 0; i + sizeof(float) <= bytes.size(); i += sizeof(float)) {
                    float v;
                    std::memcpy(&v, bytes.data() + i, sizeof v);
                    if (!std::isfinite(v)) return QVDOM_GetString(e, "title") + ": " + name;
                }
                continue;
            }
            // Only the attributes written as numbers: a name or a message
            // ("Info", "Nantes", "Infolge ...") is never read as one.
            if (!QVDOM_IsNumberAttr(a)) continue;
            const std::string text = QVDOM_GetStringByHandle(a);
            double d = 0.0;
            if (!QVDOM_ParseNumber(text, d)) return name + " = " + echoed(text);
        }
        if (const QVDOMHANDLE c = QVDOM_GetFirstChild(e)) {
            e = c;
            continue;
        }
        while (e && e != result && !QVDOM_GetNextChild(e)) e = QVDOM_GetParentElement(e);
        // The climb above ends at the nearest element with a next sibling, or at the start. If the
        // start holds a and c, and a holds b, the order is a, b, back up to a, then c; from c it
        // reaches the start and ends, so the start's own siblings are not visited.
        e = e && e != result ? QVDOM_GetNextChild(e) : 0;
    }
    return {};
}



std::string UnreadableNumbersMessage(QVDOMHANDLE doc) {
    std::string text;
    for (const QVDOM_NumberFault& f : QVDOM_GetNumberFaults(doc)) {
        // The first name of the path: "input\podest" gives "input". A path without a separator is
        // taken whole, since find then returns npos.
        const std::string top = f.elementPath.substr(0, f.elementPath.find('\\'));
        // What the calculation writes itself, and rewrites before it runs.
        if (top == "result" || top == "results" || top == "rtfFiles" || top == "exports") continue;
        std::string line;
        switch (f.kind) {
            case QVDOM_FaultKind::BeyondInt:
                line = TranslateFormat(CommonTexts("BaseData"),
                                       "Der Wert \"%s\" von \"%s\" in \"%s\" ist keine ganze Zahl zwischen %d und %d.",
                                       echoed(f.text), f.attribute, f.elementPath, std::numeric_limits<int>::min(),
                                       std::numeric_limits<int>::max());
                break;
            case QVDOM_FaultKind::NotWhole:
                line = TranslateFormat(CommonTexts("BaseData"),
                                       "Der Wert \"%s\" von \"%s\" in \"%s\" ist keine ganze Zahl.", echoed(f.text),
                                       f.attribute, f.elementPath);
                break;
            case QVDOM_FaultKind::NotBase64:
                // The text may be long: it is not repeated.
                line = TranslateFormat(CommonTexts("BaseData"),
                                       "Die Daten \"%s\" in \"%s\" sind beschädigt (kein gültiges Base64).",
                                       f.attribute, f.elementPath);
                break;
            case QVDOM_FaultKind::NotANumber:
                line = TranslateFormat(CommonTexts("BaseData"), "Der Wert \"%s\" von \"%s\" in \"%s\" ist keine Zahl.",
                                       echoed(f.text), f.attribute, f.elementPath);
                break;
        }
        text += line + "\n";
    }
    if (text.empty()) return text;
    return text + Translate(CommonTexts("BaseData"), "Die Position wird nicht gerechnet.");
}

namespace {

// The names of the elements from below the root down to the element, joined by "\".
std::string elementPath(QVDOMHANDLE element) {
    // Built from the element upwards, each name set before the path so far: a "row" in "input"
    // gives "row", then "input\row". The root itself gives an empty path.
    std::string path;
    const QVDOMHANDLE root = QVDOM_GetRootElement(QVDOM_GetDocument(element));
    for (QVDOMHANDLE e = element; e && e != root; e = QVDOM_GetParentElement(e))
        path = QVDOM_GetElementName(e) + (path.empty() ? "" : "\\") + path;
    return path;
}

}  // namespace

std::string FormulaFaultsMessage(QVDOMHANDLE doc) {
    std::string text;
    for (const FormulaFault& f : FormulaFaults(doc)) {
        const std::string path = elementPath(f.element);
        // Only faults in or below "input" count; the path can be tested by its first name because
        // the root's is left out.
        if (path.substr(0, path.find('\\')) != "input") continue;
        // A formula can be long: it is named by its beginning.
        text += TranslateFormat(CommonTexts("BaseData"),
                                "Die Formel \"%s\" von \"%s\" in \"%s\" ergibt keinen Wert: %s",
                                TextBeginning(f.formula, 80), f.name,
                                path, f.reason) +
                "\n";
    }
    if (text.empty()) return text;
    return text + Translate(CommonTexts("BaseData"), "Die Position wird nicht gerechnet.");
}
