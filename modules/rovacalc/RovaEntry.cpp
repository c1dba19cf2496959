/*
 * Takes a position from its entered data to results: it completes and checks the input, writes it
 * to a kernel input file, runs the checks from that file and derives maxima, verdicts and the
 * optional report. In beam mode the write and run steps may be repeated once with the maxima of
 * the first pass. Every refusal on the way goes through one helper, which empties the result
 * records. The routine at the end wraps this with reading the document, passing on the messages
 * and writing the data back.
 */
#include "rovacalc/RovaEntry.h"

#include <cstdio>
#include <memory>

#include "frame/CalcRoutine.h"
#include "kernel/DrawColors.h"
#include "kernel/KernelGlobals.h"
#include "rovacalc/RovaRecord.h"
#include "rovacalc/RovaChecks.h"
#include "rovacalc/RovaKernelInput.h"
#include "rovacalc/RovaReport.h"
#include "rovacalc/RovaStartReinforcement.h"
#include "rovacalc/RovaText.h"
#include "system/FormatText.h"
#include "system/ScratchFolder.h"

namespace {

// Closes the file on the early returns; where the outcome of closing matters, the code releases
// the pointer and calls fclose itself.
struct FileCloser {
    void operator()(FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<FILE, FileCloser>;

// Not calculated: the message is the refusal, told after what was told before.
RovaCalcResult refuse(CRovaCalcData& data, std::vector<std::string>& told, const std::string& message) {
    // A refusal can come in the second pass, when the first has already filled the records, so
    // they are emptied here. The caller's list is moved into the result and is not to be used
    // afterwards.
    data.rec.erg.m_Nachweis.clear();
    RovaCalcResult result;
    result.message = message;
    result.told = std::move(told);
    result.told.push_back(message);
    return result;
}

}  // namespace

RovaCalcResult RovaCalcPosition(CRovaCalcData& data, ReportDraft* report, CRtfOutput* out) {
    std::vector<std::string> told;
    // The collectives are designed for the loads the rows hold now, not for
    // sums a position kept from an earlier state.
    if (const std::string message = data.FormCollectives(); !message.empty()) return refuse(data, told, message);
    // A position that reaches the calculation without the bars and the
    // hollow box its dialog lays (a new one filled in by editing its file)
    // gets them as the dialog gives them, and is told so.
    if (const std::string message = RovaTakeEnteredDimensions(data.rec.ein); !message.empty())
        return refuse(data, told, message);
    // Comes after the entered dimensions are taken over and before the input check, so that the
    // check judges the bars laid here as well. The notes go into the list at once, and a later
    // refusal still carries them.
    for (std::string& laid : RovaLayStartReinforcement(data.rec.ein, data.rec.kept)) told.push_back(std::move(laid));
    if (const std::string message = RovaCheckInput(data); !message.empty()) return refuse(data, told, message);
    const ScratchFolder work;
    const std::string notMade = RovaText("Die Eingabedatei der Bemessung konnte nicht angelegt werden.");
    if (!work.IsValid()) return refuse(data, told, notMade);
    const std::string path = work.File("RovaInput.dat");

    // Declared outside the loop because the second pass needs the maxima of the first, and because
    // maxPass is what ends the loop.
    RovaPassState state;
    for (;;) {
        {
            // The inner block ends the writing before the same path is opened for reading. Mode
            // "w" empties the file, so a second pass leaves nothing of the first.
            File file(std::fopen(path.c_str(), "w"));
            if (!file) return refuse(data, told, notMade);
            const bool written = RovaWriteKernelInput(data.rec.ein, data.rec.kept, file.get(), state);
            if (data.rec.ein.m_BiegeStahlID != data.rec.ein.m_SchubStahlID)
                told.push_back(RovaText("Zur Zeit wird für die Bemessung immer die Stahlgüte\nder Biegebewehrung "
                                        "verwendet!"));
            // Buffered data may fail to reach the disk only on closing, hence the test of fclose.
            // release() gives up ownership first, otherwise the deleter would close the file a
            // second time. If writing already failed, fclose is skipped and the deleter closes the
            // file.
            if (!written || std::fclose(file.release()) != 0)
                return refuse(data, told, RovaText("Die Eingabedatei der Bemessung konnte nicht geschrieben werden."));
        }
        // Lives for one pass: destroyed on continue and on each return, and built anew before the
        // next run of the checks.
        const KernelWorkArrays workArrays;
        File input(std::fopen(path.c_str(), "r"));
        if (!input)
            return refuse(data, told, RovaText("Die Eingabedatei der Bemessung konnte nicht geöffnet werden."));
        std::string fehler;
        // A negative count means the section could not be designed, with the reason in fehler; 0
        // means no check was chosen. A positive count is handed on to the maxima, the verdicts and
        // the report.
        const int count = RovaRunChecks(data.rec.ein, data.rec.erg, input.get(), &fehler, &told);
        if (count < 0)
            return refuse(data, told, FormatTextV(RovaText("Der Querschnitt kann nicht bemessen werden: %s"), fehler));
        if (count == 0) return refuse(data, told, RovaText(kNoCheckChosen));
        if (data.rec.ein.m_Flaebem == 0) {
            RovaMaxReinforcement(data.rec.ein, data.rec.erg, count, state.maxUnten, state.maxOben, state.erfUnten,
                                 state.erfOben);
            // With m_Berechnung set, the first pass finds maxPass false, sets it and starts over,
            // so the input is written again from the state holding the maxima. The second pass
            // finds it true and falls through to the result: two runs at most.
            if (data.rec.ein.m_Berechnung && !state.maxPass) {
                state.maxPass = true;
                continue;
            }
        }
        RovaCalcResult result;
        result.calculated = true;
        // The list is moved before the report is written, so the report must add its messages to
        // result.told and no longer to told.
        result.told = std::move(told);
        result.unsatisfied = RovaStoredVerdict(
            data.rec.erg,
            RovaCheckVerdicts(data.rec.ein, data.rec.erg, count, state.maxUnten, state.maxOben, state.maxPass));
        if (report) {
            InitDrawColors();
            result.reported = RovaWriteReport(data, *report, count, state.maxUnten, state.maxOben, state.maxPass,
                                              out ? *out : CRtfOutput::Library(), &result.told);
        }
        return result;
    }
}

// Messages are passed on before the outcome is judged, so the user sees them after a refusal or a
// failed report too. Both of those return ahead of WriteData; the data object is written back only
// after a calculation whose report, if asked for, succeeded.
std::int64_t RovaCalcFunc(std::int64_t doc, int withOutput, CRtfOutput* out) {
    return AnswerCaller(RunCalcRoutine(doc, withOutput, [out](CalcRun& run) {
        CRovaCalcData data;
        data.m_hDoc = run.Document();
        data.ReadData(run.Document());
        const RovaCalcResult result = RovaCalcPosition(data, run.WithOutput() ? &run.Report() : nullptr, out);
        for (const std::string& message : result.told) run.Tell(message);
        if (!result.calculated) return RoutineResult::Stopped(result.message);
        if (!result.reported) return RoutineResult::Failed();
        data.WriteData(run.Document());
        for (std::string& message : data.TakeMessages()) run.Tell(std::move(message));
        return RoutineResult::Calculated(result.unsatisfied);
    }));
}
