// The test printers and the log of what was printed on them.
#include <algorithm>

#include "draw/CDC.h"
#include "draw/DeviceState.h"
#include "draw/Pictures.h"

namespace draw {

namespace {

// A4 sheets: 210 x 297 mm. The colour printer prints at 600 dots per inch
// with a margin of 100 dots it cannot print on; the black-and-white one at
// 300 dots per inch with 50 dots, and knows two colours.
DeviceCaps Sheet(int dpi, int margin, int colours) {
    DeviceCaps c;
    c.technology = DT_RASPRINTER;
    // An inch is 25.4 mm, kept whole as 254 / 10. Multiplying first saves the precision: 210 mm at
    // 600 dots gives 1260000 / 254 = 4960 dots, rounded down.
    c.physicalWidth = 210 * dpi * 10 / 254;
    c.physicalHeight = 297 * dpi * 10 / 254;
    c.physicalOffsetX = c.physicalOffsetY = margin;
    c.horzRes = c.physicalWidth - 2 * margin;
    c.vertRes = c.physicalHeight - 2 * margin;
    // The printable width back in whole millimetres: 4960 - 200 = 4760 dots at 600 per inch give
    // 201.
    c.horzSize = c.horzRes * 254 / (dpi * 10);
    c.vertSize = c.vertRes * 254 / (dpi * 10);
    c.logPixelsX = c.logPixelsY = dpi;
    c.numColours = colours;
    c.bitsPixel = colours == 2 ? 1 : 24;
    return c;
}

// The jobs in the order they were logged, and the names of calls that are still to fail.
struct Log {
    std::vector<PrintJob> jobs;
    std::vector<std::string> failing;
};

Log& TheLog() {
    static Log log;
    return log;
}

}  // namespace

std::vector<Printer> StandardPrinters() {
    return {
        {"Test Printer (colour)", Sheet(600, 100, -1)},
        {"Test Printer (black and white)", Sheet(300, 50, 2)},
    };
}

// The one list that lookups and the test functions share. Adding or resetting may move its
// entries, so a pointer from FindPrinter or a reference from DefaultPrinter holds only until the
// list changes.
std::vector<Printer>& PrinterList() {
    static std::vector<Printer> printers = StandardPrinters();
    return printers;
}

const std::vector<Printer>& Printers() { return PrinterList(); }

// The name must match exactly, case included; of two printers with one name the first is found.
// Null when there is none.
const Printer* FindPrinter(std::string_view name) {
    for (const Printer& p : Printers())
        if (p.name == name) return &p;
    return nullptr;
}

// A PDF holds all pages in one file. Any other path gives one PNG per page: "out.png" and "out"
// both become "out-1.png", "out-2.png" and so on. A job without pages writes nothing and returns
// false.
bool WritePrintJob(const PrintJob& job, const std::string& path) {
    if (job.pages.empty()) return false;
    const auto endsWith = [&path](std::string_view end) {
        return path.size() >= end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0;
    };
    if (endsWith(".pdf")) return WritePdf(job.pages, job.caps.logPixelsX, job.caps.logPixelsY, path);
    const std::string stem = endsWith(".png") ? path.substr(0, path.size() - 4) : path;
    // The write stands before "&& ok" in the loop, so a page that fails does not keep the later
    // ones from being written.
    bool ok = true;
    for (std::size_t i = 0; i < job.pages.size(); ++i)
        ok = WritePng(job.pages[i], stem + "-" + std::to_string(i + 1) + ".png") && ok;
    return ok;
}

// Needs a list that is not empty. Printers added by a test go to the end and do not become the
// default.
const Printer& DefaultPrinter() { return Printers().front(); }

// Each hit uses up one entry, so a name queued twice fails two calls and the next one succeeds.
bool PrintCallFails(const char* call) {
    auto& failing = TheLog().failing;
    const auto it = std::find(failing.begin(), failing.end(), call);
    if (it == failing.end()) return false;
    failing.erase(it);
    return true;
}

// The file is written before the job is moved into the log, which leaves it without its pages. A
// job that did not end, or has no output path, is only logged.
void LogPrintJob(PrintJob job) {
    if (job.ended && !job.output.empty()) WritePrintJob(job, job.output);
    TheLog().jobs.push_back(std::move(job));
}

namespace test {
const std::vector<PrintJob>& PrintJobs() { return TheLog().jobs; }
// Also forgets the failures still queued.
void ResetPrintJobs() { TheLog() = Log{}; }
void FailNextPrintCall(std::string call) { TheLog().failing.push_back(std::move(call)); }

// Such a printer has no margin: its printable area is the whole sheet. The resolution divides and
// must not be zero; 6000 pixels at 600 per inch give 254 mm.
void AddPrinter(const std::string& name, int widthPx, int heightPx, int dotsPerInch, int colours) {
    DeviceCaps c;
    c.technology = DT_RASPRINTER;
    c.physicalWidth = c.horzRes = widthPx;
    c.physicalHeight = c.vertRes = heightPx;
    c.horzSize = widthPx * 254 / (dotsPerInch * 10);
    c.vertSize = heightPx * 254 / (dotsPerInch * 10);
    c.logPixelsX = c.logPixelsY = dotsPerInch;
    c.numColours = colours;
    c.bitsPixel = colours == 2 ? 1 : 24;
    PrinterList().push_back({name, c});
}

void ResetPrinters() { PrinterList() = StandardPrinters(); }
}  // namespace test

}  // namespace draw
