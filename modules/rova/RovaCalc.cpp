/*
 * Calculates one position and either stores its results or marks it as stopped. RovaCalcPosition
 * checks the input, writes the kernel's input file into a scratch folder, runs the checks from
 * that file and, where asked, repeats the round with the reinforcement found in the first.
 * RovaCalcFunc wraps this for a document: it reads the position, writes it back only on success
 * and turns exceptions into a message. The kernel's work buffer is published through a global
 * pointer, so two calculations must not overlap.
 */
#include "rova/RovaCalc.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <system_error>

#include "basedata/CBaseData.h"
#include "system/ScratchFolder.h"
#include "kernel/DrawColors.h"
#include "kernel/KernelGlobals.h"
#include "lingora/lingora.h"
#include "rova/CRovaData.h"
#include "rova/RovaChecks.h"
#include "rova/RovaKernelInput.h"
#include "rova/RovaReport.h"
#include "system/FormatText.h"
#include "win/msgbox.h"
#include "win/paths.h"

namespace {

// Closes the file on each early return and when an exception is thrown.
struct FileCloser {
    void operator()(FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<FILE, FileCloser>;

// The kernel's plate work buffer for one pass, zero-filled. calloc leaves the
// zeroing of its 4 MB to the pages the plate design touches; filling it
// cost a tenth of a whole calculation of the T-beam.
class WorkBuffer {
public:
    WorkBuffer() : m_values(static_cast<double*>(std::calloc(kKernelWorkDoubles, sizeof(double)))) {
        if (!m_values) throw std::bad_alloc();
        // The kernel finds the buffer through this global, so the object has to live until
        // RovaRunChecks returns; the destructor resets the pointer.
        g_kernelWorkDoubles = m_values.get();
    }
    ~WorkBuffer() { g_kernelWorkDoubles = nullptr; }
    WorkBuffer(const WorkBuffer&) = delete;
    WorkBuffer& operator=(const WorkBuffer&) = delete;

private:
    // Memory from calloc has to go back through free; the default delete[] of unique_ptr would not
    // match it.
    struct Free {
        void operator()(double* p) const { std::free(p); }
    };
    std::unique_ptr<double[], Free> m_values;
};

// Drops the check results held in the data object, shows the message and returns it, so that
// RovaCalcFunc can store the same text in the document.
RovaCalcResult refuse(CRovaData& data, const std::string& message) {
    data.m_Nachweis.clear();
    AfxMessageBox(message, MB_OK);
    return {false, message};
}

// An existing "result" element is reused: only its "Nachweis" children are deleted, then the flag
// and the message are set.
void markStopped(QVDOMHANDLE doc, const std::string& message) {
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    QVDOMHANDLE result = QVDOM_FindFirstChild(root, "result");
    if (!result) result = QVDOM_AddChildElement(root, "result");
    QVDOM_DeleteAllElements(result, "Nachweis");
    QVDOM_SetInt(result, "abbruch", 1);
    QVDOM_SetString(result, "message", message);
}

// A report of earlier results must not stand beside a position that has none.
void removeReport(QVDOMHANDLE doc) {
    // Without an output name there is nothing to delete. The error code overload keeps a missing
    // or locked file from throwing.
    const std::string name = GetOutputDocumentName(QVDOM_GetCompleteFileName(doc));
    if (name.empty()) return;
    std::error_code ec;
    std::filesystem::remove(win::ToNativePath(name), ec);
}

}  // namespace

RovaCalcResult RovaCalcPosition(CRovaData& data, int withOutput, CRtfOutput* out) {
    if (const std::string message = RovaCheckInput(data); !message.empty()) return refuse(data, message);
    const ScratchFolder work;
    if (!work.IsValid()) return refuse(data, RovaText("Die Eingabedatei der Bemessung konnte nicht angelegt werden."));
    const std::string path = work.File("RovaInput.dat");

    RovaPassState state;
    // Runs at most twice: the only continue requires maxPass to be false and sets it first. The
    // state outlives the round, so the second input file is written with the values found in the
    // first.
    for (;;) {
        {
            File file(std::fopen(path.c_str(), "w"));
            if (!file) return refuse(data, RovaText("Die Eingabedatei der Bemessung konnte nicht angelegt werden."));
            const bool written = RovaWriteKernelInput(data, file.get(), state);
            if (data.m_BiegeStahlID != data.m_SchubStahlID)
                AfxMessageBox(RovaText("Zur Zeit wird für die Bemessung immer die Stahlgüte\nder Biegebewehrung "
                                       "verwendet!"),
                              MB_OK);
            // Buffered data may fail to reach the disk only at closing, so the result of fclose
            // counts too. release() gives up the handle so that it isn't closed twice; after a
            // failed write it stays with the guard, which closes it.
            if (!written || std::fclose(file.release()) != 0)
                return refuse(data, RovaText("Die Eingabedatei der Bemessung konnte nicht geschrieben werden."));
        }
        // Each round gets a fresh zeroed buffer, so nothing of the first round is left in the
        // second.
        const WorkBuffer buffer;
        File input(std::fopen(path.c_str(), "r"));
        if (!input) return refuse(data, RovaText("Die Eingabedatei der Bemessung konnte nicht geöffnet werden."));
        std::string fehler;
        // A negative count is an error explained in fehler, zero means that no check was selected,
        // and a positive count is the number of results.
        const int count = RovaRunChecks(data, input.get(), &fehler);
        if (count < 0)
            return refuse(data, FormatTextV(RovaText("Der Querschnitt kann nicht bemessen werden: %s"), fehler));
        if (count == 0) return refuse(data, RovaText("Bitte mindestens einen Nachweis auswählen."));
        if (data.m_Flaebem == 0) {
            RovaMaxReinforcement(data, count, state.maxUnten, state.maxOben, state.erfUnten, state.erfOben);
            // Maximum reinforcement is determined in beam mode only; m_Berechnung decides whether
            // it is then fixed for another round.
            if (data.m_Berechnung && !state.maxPass) {
                state.maxPass = true;
                continue;
            }
        }
        // Only the final round gets here, so the report is written once and from the last results.
        if (withOutput) {
            InitDrawColors();
            RovaWriteReport(data, count, state.maxUnten, state.maxOben, state.maxPass,
                            out ? *out : CRtfOutput::Library());
        }
        return {true, {}};
    }
}

std::int64_t RovaCalcFunc(std::int64_t doc, int withOutput, CRtfOutput* out) {
    try {
        // Without a root element there is no place to record a stop, so this leaves with 0 and no
        // message.
        if (!QVDOM_GetRootElement(doc)) return 0;
        CRovaData data;
        data.m_hDoc = doc;
        data.ReadData(doc);
        const RovaCalcResult result = RovaCalcPosition(data, withOutput, out);
        if (result.calculated) {
            data.WriteData(doc);
            return 1;
        }
        // Nothing was calculated: the position stays as it is, with no results.
        markStopped(doc, result.message);
        if (withOutput) removeReport(doc);
        return 0;
    } catch (...) {
        // What was written so far is no result.
        try {
            // These steps can throw themselves; the inner handler swallows that, so no exception
            // crosses the C interface of the library.
            const std::string message =
                LINGORA_Translate("QVI Eingabe", "kostra_i_common", "CalcDLL", "Fehler in der Rechenroutine.");
            AfxMessageBox(message, MB_OK);
            markStopped(doc, message);
            if (withOutput) removeReport(doc);
        } catch (...) {
        }
        return 0;
    }
}
